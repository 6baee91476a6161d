-- Schema of the display-control plug-in's resource database. The client reads
-- only the version; the plug-in keeps its own tables here.
PRAGMA page_size = 4096;
BEGIN TRANSACTION;
CREATE TABLE TInfo_Version (
    DatabaseVersion INTEGER NOT NULL DEFAULT 100000000
);
INSERT INTO TInfo_Version (DatabaseVersion) VALUES (100000000);
-- The plug-in's decoders. Passwords are not kept here: the plug-in's pages that
-- log in to decoders will keep them in protected form.
CREATE TABLE TInfo_HubDecoder (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,
    Name TEXT NOT NULL DEFAULT '',
    Address TEXT NOT NULL DEFAULT '',
    UserName TEXT NOT NULL DEFAULT '',
    Port INTEGER NOT NULL DEFAULT 8000,
    Identifier TEXT NOT NULL DEFAULT '',
    IPServerAddr TEXT NOT NULL DEFAULT '',
    LoginType INTEGER NOT NULL DEFAULT 0,
    BNCOutputNum INTEGER NOT NULL DEFAULT 0,
    VGAOutputNum INTEGER NOT NULL DEFAULT 0,
    HDMIOutputNum INTEGER NOT NULL DEFAULT 0,
    DVIOutputNum INTEGER NOT NULL DEFAULT 0,
    DecodingResolution INTEGER NOT NULL DEFAULT 1,
    IsGuard INTEGER NOT NULL DEFAULT 1
);
COMMIT;
