-- Schema of the display-control plug-in's resource database. The client reads
-- only the version; the plug-in keeps its own tables here.
PRAGMA page_size = 4096;
BEGIN TRANSACTION;
CREATE TABLE TInfo_Version (
    DatabaseVersion INTEGER NOT NULL DEFAULT 100000000
);
INSERT INTO TInfo_Version (DatabaseVersion) VALUES (100000000);
COMMIT;
