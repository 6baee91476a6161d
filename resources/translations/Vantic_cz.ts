<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="en_US">
<context>
    <name>AddDecoderWidget</name>
    <message>
        <source>Address:</source>
        <translation>Adresa:</translation>
    </message>
    <message>
        <source>DDNS</source>
        <translation>DDNS</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Název zařízení:</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>Sériové číslo zařízení:</translation>
    </message>
    <message>
        <source>IP Server</source>
        <translation>IP server</translation>
    </message>
    <message>
        <source>Import to group</source>
        <translation>Importovat do skupiny</translation>
    </message>
    <message>
        <source>Nick Name:</source>
        <translation>Přezdívka:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Heslo:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Private Domain</source>
        <translation>Privátní doména</translation>
    </message>
    <message>
        <source>Protocol Type:</source>
        <translation>Typ protokolu:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Uživatelské jméno:</translation>
    </message>
</context>
<context>
    <name>CAddDecoderDialog</name>
    <message>
        <source>Add failed!</source>
        <translation>Přidání se nezdařilo!</translation>
    </message>
    <message>
        <source>Add succeed!</source>
        <translation>Přidání proběhlo úspěšně!</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>Přidávání...</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresa:</translation>
    </message>
    <message>
        <source>DNS Address:</source>
        <translation>Adresa DNS:</translation>
    </message>
    <message>
        <source>DNS address cannot be empty.</source>
        <translation>Adresa DNS nesmí být prázdná.</translation>
    </message>
    <message>
        <source>DNS address cannot contain the following symbol (&apos;).</source>
        <translation>Adresa DNS nesmí obsahovat znak (&apos;).</translation>
    </message>
    <message>
        <source>Decoder serial cannot contain the following symbol (&apos;).</source>
        <translation>Sériové číslo dekodéru nesmí obsahovat znak (&apos;).</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>Byl dosažen maximální počet zařízení.</translation>
    </message>
    <message>
        <source>IP address cannot be empty.</source>
        <translation>IP adresa nesmí být prázdná.</translation>
    </message>
    <message>
        <source>IP address cannot contain the following symbol (&apos;).</source>
        <translation>IP adresa nesmí obsahovat znak (&apos;).</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>Přezdívka nesmí být prázdná.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Heslo nesmí být prázdné.</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Heslo nesmí obsahovat znak (&apos;).</translation>
    </message>
    <message>
        <source>Port No. ranges from 1 to 65535.</source>
        <translation>Číslo portu: 1 až 65535.</translation>
    </message>
    <message>
        <source>The failed device(s) are:</source>
        <translation>Nepřidaná zařízení:</translation>
    </message>
    <message>
        <source>This decoder already exist.</source>
        <translation>Tento dekodér již existuje.</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>Tato přezdívka již existuje.</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Uživatelské jméno nesmí být prázdné.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Uživatelské jméno nesmí obsahovat znak (&apos;).</translation>
    </message>
    <message>
        <source>Decoder number already achieved maximum.</source>
        <translation>Byl dosažen maximální počet dekodérů.</translation>
    </message>
</context>
<context>
    <name>CAlarmEvent</name>
    <message>
        <source>Clear Info</source>
        <translation>Vymazat</translation>
    </message>
    <message>
        <source>Open AutoPreview</source>
        <translation>Zapnout automatický náhled</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Zapnout zvuk</translation>
    </message>
    <message>
        <source>Auto Hide</source>
        <translation>Automaticky skrýt</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximalizovat</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Do you want to configure email?</source>
        <translation>Chcete nastavit e-mail?</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source> is not exist.</source>
        <translation> neexistuje.</translation>
    </message>
    <message>
        <source>Are you sure you want to clear alarm information?</source>
        <translation>Opravdu chcete vymazat informace o alarmech?</translation>
    </message>
    <message>
        <source>Are you sure you want to clear event information?</source>
        <translation>Opravdu chcete vymazat informace o událostech?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vymazat</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Vypnout zvuk</translation>
    </message>
    <message>
        <source>Close AutoPreview</source>
        <translation>Vypnout automatický náhled</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zobrazit</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Skrýt</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Zamknout</translation>
    </message>
</context>
<context>
    <name>CAlarmEventClass</name>
    <message>
        <source>Motion</source>
        <translation>Pohyb</translation>
    </message>
    <message>
        <source>Video Abnormal</source>
        <translation>Porucha videa</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Alarmový vstup</translation>
    </message>
    <message>
        <source>Device Abnormal</source>
        <translation>Porucha zařízení</translation>
    </message>
    <message>
        <source>Other Alarm</source>
        <translation>Ostatní alarmy</translation>
    </message>
    <message>
        <source>CAlarmEvent</source>
        <translation>Alarmy a události</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Událost</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>Zrušit alarm</translation>
    </message>
</context>
<context>
    <name>CAlarmModel</name>
    <message>
        <source>DVR</source>
        <translation>DVR</translation>
    </message>
    <message>
        <source>NVR</source>
        <translation>NVR</translation>
    </message>
    <message>
        <source>Decoder</source>
        <translation>Dekodér</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Alarm Time</source>
        <translation>Čas alarmu</translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation>Zdroj alarmu</translation>
    </message>
    <message>
        <source>Alarm Detail</source>
        <translation>Podrobnosti alarmu</translation>
    </message>
    <message>
        <source>Alarm Content</source>
        <translation>Obsah alarmu</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Náhled</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Odeslat e-mail</translation>
    </message>
    <message>
        <source>Show In TV Wall</source>
        <translation>Zobrazit na videostěně</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>Poznámka k alarmu</translation>
    </message>
    <message>
        <source>%1 Start</source>
        <translation>Začátek: %1</translation>
    </message>
    <message>
        <source>%1 Stop</source>
        <translation>Konec: %1</translation>
    </message>
</context>
<context>
    <name>CAlarmOut</name>
    <message>
        <source>No remote config privilege.</source>
        <translation>Chybí oprávnění ke vzdálené konfiguraci.</translation>
    </message>
    <message>
        <source>Analog Alarm Output %1</source>
        <translation>Analogový alarmový výstup %1</translation>
    </message>
    <message>
        <source>IP Alarm Output %1</source>
        <translation>IP alarmový výstup %1</translation>
    </message>
    <message>
        <source>Opening %1 failed.</source>
        <translation>Zapnutí výstupu %1 se nezdařilo.</translation>
    </message>
    <message>
        <source>Closing %1 failed.</source>
        <translation>Vypnutí výstupu %1 se nezdařilo.</translation>
    </message>
</context>
<context>
    <name>CAlarmPreview</name>
    <message>
        <source>Preview</source>
        <translation>Náhled</translation>
    </message>
</context>
<context>
    <name>CBaseDialog</name>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
</context>
<context>
    <name>CComplexCalendarTimePopup</name>
    <message>
        <source>Quick select</source>
        <translation>Rychlý výběr</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CControlPanelFrame</name>
    <message>
        <source>Main View: Live view and playback; realize video operations </source>
        <translation>Hlavní pohled: živý náhled a přehrávání; operace s videem </translation>
    </message>
    <message>
        <source>(e.g., picture capture, recording, PTZ control, etc.).</source>
        <translation>(např. snímek obrazu, záznam, ovládání PTZ atd.).</translation>
    </message>
    <message>
        <source>Emap View: Manage and display Emap and hot spots; realize Emap operations </source>
        <translation>E-mapa: správa a zobrazení map a aktivních bodů; operace s mapou </translation>
    </message>
    <message>
        <source>(e.g., operate map zoom in/out, view hot spot, display alarm, etc.).</source>
        <translation>(např. přiblížení a oddálení mapy, zobrazení aktivních bodů, zobrazení alarmů atd.).</translation>
    </message>
    <message>
        <source>Event Search: Search and play back event record files; realize playback operation.</source>
        <translation>Hledání událostí: vyhledání a přehrávání souborů záznamu podle událostí.</translation>
    </message>
    <message>
        <source>Playback: Search and play back remote record files; realize playback operation.</source>
        <translation>Přehrávání: vyhledání a přehrávání souborů záznamu v zařízeních.</translation>
    </message>
    <message>
        <source>Camera Import: Add, modify and delete groups; import/export camera.</source>
        <translation>Import kamer: přidání, úprava a odstranění skupin; import a export kamer.</translation>
    </message>
    <message>
        <source>Local Log Search: Search, view and backup of local logs (alarm, operation, system logs).</source>
        <translation>Hledání v místním logu: vyhledání, zobrazení a zálohování místních logů (alarmy, operace, systém).</translation>
    </message>
    <message>
        <source>User Management: Add, modify and delete the user.</source>
        <translation>Správa uživatelů: přidání, úprava a odstranění uživatelů.</translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation>Přidělení oprávnění jednotlivým uživatelům.</translation>
    </message>
    <message>
        <source>DVR Management: Add, modify and delete the encoding device; configure parameters </source>
        <translation>Správa DVR: přidání, úprava a odstranění kódovacích zařízení; nastavení parametrů </translation>
    </message>
    <message>
        <source>(e.g., network, alarm input/output, HDD, etc.) of the added device.</source>
        <translation>(např. síť, alarmové vstupy a výstupy, HDD atd.) přidaného zařízení.</translation>
    </message>
    <message>
        <source>Camera Config: Configure camera parameters </source>
        <translation>Konfigurace kamer: nastavení parametrů kamer </translation>
    </message>
    <message>
        <source>(e.g., image quality, record schedule, motion detection, etc.).</source>
        <translation>(např. kvalita obrazu, plán záznamu, detekce pohybu atd.).</translation>
    </message>
    <message>
        <source>Configure the general parameters </source>
        <translation>Nastavení obecných parametrů </translation>
    </message>
    <message>
        <source>(e.g., saving path of files, alarm sound, Email, etc.).</source>
        <translation>(např. cesty k ukládání souborů, zvuk alarmu, e-mail atd.).</translation>
    </message>
    <message>
        <source>NVR Management: Add, modify and delete NVR servers; configure their parameters.</source>
        <translation>Správa NVR: přidání, úprava a odstranění serverů NVR; nastavení jejich parametrů.</translation>
    </message>
    <message>
        <source>Stream Media Server Management: Add, modify and delete stream media servers; </source>
        <translation>Správa streamovacích serverů: přidání, úprava a odstranění streamovacích serverů; </translation>
    </message>
    <message>
        <source>choose the cameras that stream through each server.</source>
        <translation>výběr kamer, jejichž stream prochází jednotlivými servery.</translation>
    </message>
    <message>
        <source>TV Wall: Lay out the decoders&apos; outputs on the wall; decode cameras and groups on them.</source>
        <translation>Videostěna: rozmístění výstupů dekodérů na stěně; dekódování kamer a skupin na nich.</translation>
    </message>
</context>
<context>
    <name>CDBImportThread</name>
    <message>
        <source>Failed to import database, the database version is NOT valid. The database pathe: </source>
        <translation>Import databáze se nezdařil, verze databáze NENÍ platná. Cesta k databázi: </translation>
    </message>
    <message>
        <source>Failed to import database, the database version is higher than the benchmark database.</source>
        <translation>Import databáze se nezdařil, verze databáze je vyšší než verze referenční databáze.</translation>
    </message>
    <message>
        <source>Failed to import database, unable to copy database.</source>
        <translation>Import databáze se nezdařil, databázi nelze zkopírovat.</translation>
    </message>
    <message>
        <source>Failed to import database, error code:</source>
        <translation>Import databáze se nezdařil, kód chyby:</translation>
    </message>
    <message>
        <source>Failed to import database, the user passwords could not be protected.</source>
        <translation>Import databáze se nezdařil, hesla uživatelů nebylo možné ochránit.</translation>
    </message>
    <message>
        <source>No imported database. </source>
        <translation>Žádná importovaná databáze. </translation>
    </message>
    <message>
        <source>Invalid parameters: </source>
        <translation>Neplatné parametry: </translation>
    </message>
    <message>
        <source>Failed to import the database, failed to compress database files. Error Code: </source>
        <translation>Import databáze se nezdařil, soubory databáze se nepodařilo zkomprimovat. Kód chyby: </translation>
    </message>
    <message>
        <source>Unrecognized database: </source>
        <translation>Nerozpoznaná databáze: </translation>
    </message>
    <message>
        <source>No files can be imported.</source>
        <translation>Nelze importovat žádné soubory.</translation>
    </message>
</context>
<context>
    <name>CDecodeDevManage</name>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Add Decoder</source>
        <translation>Přidat dekodér</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected decoder?</source>
        <translation>Opravdu chcete odstranit vybraný dekodér?</translation>
    </message>
    <message>
        <source>Decoder Parameters</source>
        <translation>Parametry dekodéru</translation>
    </message>
    <message>
        <source>Decoder number already achieved maximum.</source>
        <translation>Byl dosažen maximální počet dekodérů.</translation>
    </message>
    <message>
        <source>Device Management</source>
        <translation>Správa zařízení</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Přihlášení se nezdařilo!</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Modify Decoder</source>
        <translation>Upravit dekodér</translation>
    </message>
    <message>
        <source>Remote setting</source>
        <translation>Vzdálené nastavení</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Remove Decoder</source>
        <translation>Odebrat dekodér</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Hledat...</translation>
    </message>
</context>
<context>
    <name>CDecoderConfig</name>
    <message>
        <source> IP Address</source>
        <translation> IP adresa</translation>
    </message>
    <message>
        <source> Physical Address</source>
        <translation> Fyzická adresa</translation>
    </message>
    <message>
        <source>(e.g., IP address, port, etc.).</source>
        <translation>(např. IP adresa, port atd.).</translation>
    </message>
    <message>
        <source>(e.g., alarm triggered actions, arming schedule of alarm input/output, etc.).</source>
        <translation>(např. akce při alarmu, plán zastřežení alarmových vstupů a výstupů atd.).</translation>
    </message>
    <message>
        <source>(e.g., device name, device number, etc.).</source>
        <translation>(např. název zařízení, číslo zařízení atd.).</translation>
    </message>
    <message>
        <source>1000M Full-Dup</source>
        <translation>1000M plný duplex</translation>
    </message>
    <message>
        <source>100M Full-Dup</source>
        <translation>100M plný duplex</translation>
    </message>
    <message>
        <source>100M Half-Dup</source>
        <translation>100M poloviční duplex</translation>
    </message>
    <message>
        <source>10M Full-Dup</source>
        <translation>10M plný duplex</translation>
    </message>
    <message>
        <source>10M Half-Dup</source>
        <translation>10M poloviční duplex</translation>
    </message>
    <message>
        <source>10M/100M/1000M Auto</source>
        <translation>10M/100M/1000M auto</translation>
    </message>
    <message>
        <source>10m</source>
        <translation>10 min</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10 s</translation>
    </message>
    <message>
        <source>1m</source>
        <translation>1 min</translation>
    </message>
    <message>
        <source>2m</source>
        <translation>2 min</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30 s</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5 min</translation>
    </message>
    <message>
        <source>5s</source>
        <translation>5 s</translation>
    </message>
    <message>
        <source>Add, modify and delete the user.</source>
        <translation>Přidání, úprava a odstranění uživatelů.</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Správce</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Vše</translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation>Přidělení oprávnění jednotlivým uživatelům.</translation>
    </message>
    <message>
        <source>By Time</source>
        <translation>Podle času</translation>
    </message>
    <message>
        <source>By Type</source>
        <translation>Podle typu</translation>
    </message>
    <message>
        <source>By Type and Time</source>
        <translation>Podle typu a času</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Název kanálu</translation>
    </message>
    <message>
        <source>Configure alarm input/output parameters </source>
        <translation>Nastavení parametrů alarmových vstupů a výstupů </translation>
    </message>
    <message>
        <source>Configure general parameters of device </source>
        <translation>Nastavení obecných parametrů zařízení </translation>
    </message>
    <message>
        <source>Configure network parameters </source>
        <translation>Nastavení parametrů sítě </translation>
    </message>
    <message>
        <source>Configure other parameters. </source>
        <translation>Nastavení ostatních parametrů. </translation>
    </message>
    <message>
        <source>Configure the device exception triggered actions for each exception type.</source>
        <translation>Nastavení akcí pro jednotlivé typy poruch zařízení.</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Ovládací panel</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Vlastní</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Device No. ranges from 1 to 255.</source>
        <translation>Číslo zařízení: 1 až 255.</translation>
    </message>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>Port zařízení: 2000 až 65535.</translation>
    </message>
    <message>
        <source>Display device information, </source>
        <translation>Zobrazení informací o zařízení, </translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Sudé</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardwarové</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>IP Address Conflict</source>
        <translation>Konflikt IP adres</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>Neoprávněný přístup</translation>
    </message>
    <message>
        <source>Local Operator</source>
        <translation>Místní operátor</translation>
    </message>
    <message>
        <source>Major Type</source>
        <translation>Hlavní typ</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ručně</translation>
    </message>
    <message>
        <source>Minor Type</source>
        <translation>Podtyp</translation>
    </message>
    <message>
        <source>NC</source>
        <translation>NC</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>Přerušení sítě</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žádné</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Liché</translation>
    </message>
    <message>
        <source>Open Upgrade File</source>
        <translation>Otevřít soubor aktualizace</translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation>Čas operace</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operátor</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorita</translation>
    </message>
    <message>
        <source>Remote Host Address</source>
        <translation>Adresa vzdáleného hostitele</translation>
    </message>
    <message>
        <source>Remote Operator</source>
        <translation>Vzdálený operátor</translation>
    </message>
    <message>
        <source>Search and view logs.</source>
        <translation>Vyhledání a zobrazení logů.</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Softwarové</translation>
    </message>
    <message>
        <source>Transparent Channel</source>
        <translation>Transparentní kanál</translation>
    </message>
    <message>
        <source>Upgrade Files</source>
        <translation>Soubory aktualizace</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <source>including device type, channel number, etc.</source>
        <translation>včetně typu zařízení, počtu kanálů atd.</translation>
    </message>
    <message>
        <source>Device name cannot contain the following symbol (&apos;).</source>
        <translation>Název zařízení nesmí obsahovat znak (&apos;).</translation>
    </message>
    <message>
        <source>Device NO. range is 1-255.</source>
        <translation>Číslo zařízení: 1–255.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>IP adresa není správná.</translation>
    </message>
    <message>
        <source>Device port ranges is 2000-65535.</source>
        <translation>Port zařízení: 2000–65535.</translation>
    </message>
    <message>
        <source>Subnet mask address is not correct.</source>
        <translation>Adresa masky podsítě není správná.</translation>
    </message>
    <message>
        <source>Default gateway is not correct.</source>
        <translation>Výchozí brána není správná.</translation>
    </message>
    <message>
        <source>Alarm name cannot contain the following symbol (&apos;).</source>
        <translation>Název alarmu nesmí obsahovat znak (&apos;).</translation>
    </message>
    <message>
        <source>General </source>
        <translation>Obecné </translation>
    </message>
    <message>
        <source>Network </source>
        <translation>Síť </translation>
    </message>
    <message>
        <source>NTP </source>
        <translation>NTP </translation>
    </message>
    <message>
        <source>DDNS </source>
        <translation>DDNS </translation>
    </message>
    <message>
        <source>Alarm In </source>
        <translation>Alarmové vstupy </translation>
    </message>
    <message>
        <source>Alarm Out </source>
        <translation>Alarmové výstupy </translation>
    </message>
    <message>
        <source>User </source>
        <translation>Uživatelé </translation>
    </message>
    <message>
        <source>Exception </source>
        <translation>Poruchy </translation>
    </message>
    <message>
        <source>Other </source>
        <translation>Ostatní </translation>
    </message>
    <message>
        <source>Alarm In Action Settings</source>
        <translation>Akce alarmového vstupu</translation>
    </message>
    <message>
        <source>User Parameters</source>
        <translation>Parametry uživatele</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Odstranit uživatele</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this user?</source>
        <translation>Opravdu chcete odstranit tohoto uživatele?</translation>
    </message>
    <message>
        <source>NTP Settings</source>
        <translation>Nastavení NTP</translation>
    </message>
    <message>
        <source>DDNS Settings</source>
        <translation>Nastavení DDNS</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Pokročilé nastavení</translation>
    </message>
    <message>
        <source>Save failed, Reason:User ID is error.</source>
        <translation>Uložení se nezdařilo, důvod: chybné ID uživatele.</translation>
    </message>
    <message>
        <source>Failed to save decoder, Reason:No privilege.</source>
        <translation>Uložení dekodéru se nezdařilo, důvod: chybí oprávnění.</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
        <translation>Uloženo. Parametry se projeví po restartu zařízení. Restartovat nyní?</translation>
    </message>
    <message>
        <source>Save failed! Error item:</source>
        <translation>Uložení se nezdařilo! Chybná položka:</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Restart se nezdařil!</translation>
    </message>
    <message>
        <source>Do you want to save the modified settings?</source>
        <translation>Chcete uložit změněná nastavení?</translation>
    </message>
    <message>
        <source>The settings of this page could not be read from the device.</source>
        <translation>Nastavení této stránky nelze ze zařízení načíst.</translation>
    </message>
    <message>
        <source>Read Again</source>
        <translation>Načíst znovu</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Místní</translation>
    </message>
    <message>
        <source>Off Line</source>
        <translation>Offline</translation>
    </message>
</context>
<context>
    <name>CDeviceManage</name>
    <message>
        <source>Get alarm output information failed.</source>
        <translation>Nepodařilo se načíst informace o alarmových výstupech.</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Hledat...</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>Byl dosažen maximální počet zařízení.</translation>
    </message>
    <message>
        <source>Add DVR</source>
        <translation>Přidat DVR</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Přidat zařízení</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Import se nezdařil!</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>Nepodařilo se připojit k zařízení.</translation>
    </message>
    <message>
        <source>Import Camera</source>
        <translation>Import kamer</translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation>Import proběhl úspěšně!</translation>
    </message>
    <message>
        <source>This group has maximum cameras.</source>
        <translation>Tato skupina má maximální počet kamer.</translation>
    </message>
    <message>
        <source>Already has maximum cameras.</source>
        <translation>Již je dosažen maximální počet kamer.</translation>
    </message>
    <message>
        <source>The failed channel(s) are:</source>
        <translation>Neimportované kanály:</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Nastavení připojení</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Modify Device</source>
        <translation>Upravit zařízení</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>There is some channel at preview or playback in this device. Are you sure to delete?</source>
        <translation>Některý kanál tohoto zařízení je v náhledu nebo přehrávání. Opravdu odstranit?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected device?</source>
        <translation>Opravdu chcete odstranit vybrané zařízení?</translation>
    </message>
    <message>
        <source>Remove Device</source>
        <translation>Odebrat zařízení</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Přihlášení se nezdařilo!</translation>
    </message>
    <message>
        <source>Device Parameters</source>
        <translation>Parametry zařízení</translation>
    </message>
    <message>
        <source>Remote setting</source>
        <translation>Vzdálené nastavení</translation>
    </message>
    <message>
        <source>No upgrade privilege.</source>
        <translation>Chybí oprávnění k aktualizaci.</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Alarmový výstup</translation>
    </message>
    <message>
        <source>No remote config privilege.</source>
        <translation>Chybí oprávnění ke vzdálené konfiguraci.</translation>
    </message>
    <message>
        <source>Create group failed!</source>
        <translation>Vytvoření skupiny se nezdařilo!</translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation>Byl dosažen maximální počet skupin.</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Přidat skupinu</translation>
    </message>
</context>
<context>
    <name>CDeviceSetalarm</name>
    <message>
        <source>All</source>
        <translation>Vše</translation>
    </message>
    <message>
        <source>Status of Guard</source>
        <translation>Stav střežení</translation>
    </message>
    <message>
        <source>On Guard</source>
        <translation>Zastřeženo</translation>
    </message>
    <message>
        <source>Off Guard</source>
        <translation>Odstřeženo</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>Zastřežení zařízení</translation>
    </message>
    <message>
        <source>DVR</source>
        <translation>DVR</translation>
    </message>
    <message>
        <source>NVR</source>
        <translation>NVR</translation>
    </message>
    <message>
        <source>Decoder</source>
        <translation>Dekodér</translation>
    </message>
    <message>
        <source>%1: arming failed</source>
        <translation>%1: zastřežení se nezdařilo</translation>
    </message>
    <message>
        <source>%1: disarming failed</source>
        <translation>%1: odstřežení se nezdařilo</translation>
    </message>
</context>
<context>
    <name>CDeviceTitleClass</name>
    <message>
        <source>Modify</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Import to Group</source>
        <translation>Importovat do skupiny</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Konfigurace</translation>
    </message>
</context>
<context>
    <name>CDeviceWriteEnd</name>
    <message>
        <source>Not sent: %1.</source>
        <translation>Neodesláno: %1.</translation>
    </message>
    <message>
        <source>The device did not answer. Nothing was sent to the device.</source>
        <translation>Zařízení neodpovědělo. Do zařízení nebylo nic odesláno.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1%2.</source>
        <translation>%1%2.</translation>
    </message>
</context>
<context>
    <name>CEventModel</name>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Device </source>
        <translation>Zařízení </translation>
    </message>
    <message>
        <source> synchronize time Successful.</source>
        <translation> – čas byl synchronizován.</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Synchronizovat čas</translation>
    </message>
    <message>
        <source> synchronize time failed.</source>
        <translation> – synchronizace času se nezdařila.</translation>
    </message>
</context>
<context>
    <name>CEventPlaybackPlayWnd</name>
    <message>
        <source>Download</source>
        <translation>Stáhnout</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Snímek</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Spustit záznam</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Zapnout zvuk</translation>
    </message>
    <message>
        <source>Switch a channel</source>
        <translation>Přepnout kanál</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Stáhnout</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Snímek</translation>
    </message>
    <message>
        <source>Select a channel</source>
        <translation>Vyberte kanál</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Celá obrazovka</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Okno</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Chybí oprávnění ke vzdálenému stahování.</translation>
    </message>
    <message>
        <source>No remote snapshot privilege.</source>
        <translation>Chybí oprávnění ke vzdálenému snímku.</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>Snímek se nezdařil.</translation>
    </message>
    <message>
        <source>No remote record privilege.</source>
        <translation>Chybí oprávnění ke vzdálenému záznamu.</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>spuštění záznamu se nezdařilo.</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>Zapnutí zvuku se nezdařilo.</translation>
    </message>
    <message>
        <source>Channel_</source>
        <translation>Kanál_</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Ukončit celou obrazovku</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Zastavit záznam</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Vypnout zvuk</translation>
    </message>
    <message>
        <source>Play complete.</source>
        <translation>Přehrávání dokončeno.</translation>
    </message>
    <message>
        <source>Network exception occurs during VOD, VOD is terminated.</source>
        <translation>Během přehrávání došlo k poruše sítě, přehrávání bylo ukončeno.</translation>
    </message>
    <message>
        <source>Synchronizing</source>
        <translation>Synchronizace</translation>
    </message>
    <message>
        <source>get stream timeout.</source>
        <translation>vypršel čas načtení streamu.</translation>
    </message>
</context>
<context>
    <name>CEventSearch</name>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Do you want to stop playback?</source>
        <translation>Chcete zastavit přehrávání?</translation>
    </message>
    <message>
        <source>The start time should be earlier than  end time.</source>
        <translation>Čas začátku musí být dříve než čas konce.</translation>
    </message>
    <message>
        <source>Do you want to stop playback and go on?</source>
        <translation>Chcete zastavit přehrávání a pokračovat?</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Hledat...</translation>
    </message>
    <message>
        <source>Zero channel does not support this function.</source>
        <translation>Nulový kanál tuto funkci nepodporuje.</translation>
    </message>
    <message>
        <source>Remote Recording Files Query</source>
        <translation>Hledání souborů záznamu v zařízení</translation>
    </message>
    <message>
        <source>No files to find.</source>
        <translation>Žádné soubory nenalezeny.</translation>
    </message>
    <message>
        <source>All channels are not available.</source>
        <translation>Žádný kanál není dostupný.</translation>
    </message>
    <message>
        <source>All channels no remote playback privilege.</source>
        <translation>Žádný kanál nemá oprávnění ke vzdálenému přehrávání.</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>Spustit vzdálené přehrávání</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>Spuštění vzdáleného přehrávání se nezdařilo!</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>Zastavit vzdálené přehrávání</translation>
    </message>
</context>
<context>
    <name>CEventSearchClass</name>
    <message>
        <source>CEventSearch</source>
        <translation>Hledání událostí</translation>
    </message>
    <message>
        <source>Motion Detection</source>
        <translation>Detekce pohybu</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Alarmový vstup</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Skupina:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Kamera:</translation>
    </message>
    <message>
        <source>IO:</source>
        <translation>V/V:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Začátek:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Konec:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>Výsledky hledání</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Přehrát</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pozastavit</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Sigle Frame Forword</source>
        <translation>Snímek vpřed</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Celá obrazovka</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Hlasitost</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
</context>
<context>
    <name>CEventSearchDownLoad</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Čas začátku</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Čas konce</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Files download</source>
        <translation>Stahování souborů</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Čekání</translation>
    </message>
    <message>
        <source>Please select download file.</source>
        <translation>Vyberte soubor ke stažení.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Chybí oprávnění ke vzdálenému stahování.</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>Spuštění vzdáleného stahování se nezdařilo!</translation>
    </message>
    <message>
        <source>Start Remote Files Download</source>
        <translation>Spustit vzdálené stahování souborů</translation>
    </message>
    <message>
        <source>Stop Remote Files Download</source>
        <translation>Zastavit vzdálené stahování souborů</translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation>Ručně zastaveno</translation>
    </message>
    <message>
        <source>Download Completed.</source>
        <translation>Stahování dokončeno.</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>Porucha stahování</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Stahování</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>Stahování dokončeno</translation>
    </message>
</context>
<context>
    <name>CEventSearchDownLoadClass</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Stáhnout</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>CEventSearchThread</name>
    <message>
        <source>Motion Detection</source>
        <translation>Detekce pohybu</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Alarmový vstup</translation>
    </message>
</context>
<context>
    <name>CFilterLineEdit</name>
    <message>
        <source>Filter</source>
        <translation>Filtr</translation>
    </message>
    <message>
        <source>Clear Text</source>
        <translation>Vymazat text</translation>
    </message>
</context>
<context>
    <name>CGroupComboBox</name>
    <message>
        <source>All Expand</source>
        <translation>Rozbalit vše</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Sbalit vše</translation>
    </message>
</context>
<context>
    <name>CGroupModel</name>
    <message>
        <source>All</source>
        <translation>Vše</translation>
    </message>
</context>
<context>
    <name>CInputInfoDlg</name>
    <message>
        <source>Name:</source>
        <translation>Název:</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Název nesmí být prázdný.</translation>
    </message>
</context>
<context>
    <name>CKBMsgProcThread</name>
    <message>
        <source>The joystick is currently switch window mode.</source>
        <translation>Joystick je v režimu přepínání oken.</translation>
    </message>
    <message>
        <source>The joystick is currently PTZ control mode.</source>
        <translation>Joystick je v režimu ovládání PTZ.</translation>
    </message>
    <message>
        <source>The keyboard is currently switch window mode.</source>
        <translation>Klávesnice je v režimu přepínání oken.</translation>
    </message>
    <message>
        <source>The keyboard is currently PTZ control mode.</source>
        <translation>Klávesnice je v režimu ovládání PTZ.</translation>
    </message>
</context>
<context>
    <name>CLoadLogFileUi</name>
    <message>
        <source>Log Type:</source>
        <translation>Typ logu:</translation>
    </message>
</context>
<context>
    <name>CLocalLogWidget</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Operation Time</source>
        <translation>Čas operace</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Obsah</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>Název serveru</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Název kanálu</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Akce</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>Poznámka k alarmu</translation>
    </message>
    <message>
        <source>The start time should be earlier than  end time.</source>
        <translation>Čas začátku musí být dříve než čas konce.</translation>
    </message>
    <message>
        <source>Only support the log query within one month period.</source>
        <translation>Hledání v logu je možné jen v rozmezí jednoho měsíce.</translation>
    </message>
    <message>
        <source>Local Log Search</source>
        <translation>Hledání v místním logu</translation>
    </message>
    <message>
        <source> is not exist.</source>
        <translation> neexistuje.</translation>
    </message>
    <message>
        <source>No log to backup.</source>
        <translation>Žádné logy k zálohování.</translation>
    </message>
    <message>
        <source>Please search the log again before backing it up.</source>
        <translation>Před zálohováním logy znovu vyhledejte.</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Zápis...</translation>
    </message>
    <message>
        <source>Local Log Backup</source>
        <translation>Záloha místního logu</translation>
    </message>
    <message>
        <source>Backup successful.</source>
        <translation>Záloha byla vytvořena.</translation>
    </message>
    <message>
        <source>Open file failed!</source>
        <translation>Otevření souboru se nezdařilo!</translation>
    </message>
    <message>
        <source>Write file failed!</source>
        <translation>Zápis souboru se nezdařil!</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Neznámá chyba.</translation>
    </message>
</context>
<context>
    <name>CLocalLogWidgetClass</name>
    <message>
        <source>Log Type:</source>
        <translation>Typ logu:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Uživatel:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Čas začátku:</translation>
    </message>
    <message>
        <source>Sub Type:</source>
        <translation>Podtyp:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Skupina:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Čas konce:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Kamera:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Zálohovat</translation>
    </message>
</context>
<context>
    <name>CLocationViewWidget</name>
    <message>
        <source>Use space to separate the keywords.</source>
        <translation>Klíčová slova oddělte mezerou.</translation>
    </message>
</context>
<context>
    <name>CLogBackup</name>
    <message>
        <source>File Path:</source>
        <translation>Cesta k souboru:</translation>
    </message>
    <message>
        <source>Backup Log</source>
        <translation>Zálohovat log</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Zálohovat</translation>
    </message>
    <message>
        <source>Select Log Backup File</source>
        <translation>Vyberte soubor pro zálohu logu</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>Cesta k souboru nesmí být prázdná.</translation>
    </message>
</context>
<context>
    <name>CLogSubTypeModel</name>
    <message>
        <source>All</source>
        <translation>Vše</translation>
    </message>
    <message>
        <source>Sensor Alarm</source>
        <translation>Alarm senzoru</translation>
    </message>
    <message>
        <source>HDD Full Alarm</source>
        <translation>Alarm: HDD plný</translation>
    </message>
    <message>
        <source>Video lost Alarm</source>
        <translation>Alarm: ztráta videa</translation>
    </message>
    <message>
        <source>Motion Detection Alarm</source>
        <translation>Alarm: detekce pohybu</translation>
    </message>
    <message>
        <source>HDD unFormatted Alarm</source>
        <translation>Alarm: HDD nenaformátován</translation>
    </message>
    <message>
        <source>HDD R/W error Alarm</source>
        <translation>Alarm: chyba čtení/zápisu HDD</translation>
    </message>
    <message>
        <source>Video tampering Alarm</source>
        <translation>Alarm: sabotáž videa</translation>
    </message>
    <message>
        <source>Video Standard Mismatch Alarm</source>
        <translation>Alarm: neshoda video standardu</translation>
    </message>
    <message>
        <source>Illegal Access Alarm</source>
        <translation>Alarm: neoprávněný přístup</translation>
    </message>
    <message>
        <source>Video Signal error Alarm</source>
        <translation>Alarm: chyba videosignálu</translation>
    </message>
    <message>
        <source>Alarm for record error Alarm</source>
        <translation>Alarm: chyba záznamu</translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch Alarm</source>
        <translation>Alarm: neshoda rozlišení vstupu a záznamu</translation>
    </message>
    <message>
        <source>Unknow Alarm</source>
        <translation>Neznámý alarm</translation>
    </message>
    <message>
        <source>Pir Alarm</source>
        <translation>Alarm PIR</translation>
    </message>
    <message>
        <source>Wireless Alarm</source>
        <translation>Bezdrátový alarm</translation>
    </message>
    <message>
        <source>Emergency Alarm</source>
        <translation>Nouzový alarm</translation>
    </message>
    <message>
        <source>Cross armed surface Alarm</source>
        <translation>Alarm: překročení střežené plochy</translation>
    </message>
    <message>
        <source>Enter Alarm</source>
        <translation>Alarm: vstup do oblasti</translation>
    </message>
    <message>
        <source>Leave Alarm</source>
        <translation>Alarm: opuštění oblasti</translation>
    </message>
    <message>
        <source>Intrusion Alarm</source>
        <translation>Alarm: narušení</translation>
    </message>
    <message>
        <source>Loitering Alarm</source>
        <translation>Alarm: potulování</translation>
    </message>
    <message>
        <source>Things take place Alarm</source>
        <translation>Alarm: incident</translation>
    </message>
    <message>
        <source>Parking Alarm</source>
        <translation>Alarm: parkování</translation>
    </message>
    <message>
        <source>Rapid motion Alarm</source>
        <translation>Alarm: rychlý pohyb</translation>
    </message>
    <message>
        <source>People Gathering Alarm</source>
        <translation>Alarm: shromažďování osob</translation>
    </message>
    <message>
        <source>Device Manage</source>
        <translation>Správa zařízení</translation>
    </message>
    <message>
        <source>Group Manage</source>
        <translation>Správa skupin</translation>
    </message>
    <message>
        <source>Network Preview</source>
        <translation>Síťový náhled</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Voice Talk</source>
        <translation>Hlasová komunikace</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Synchronizace</translation>
    </message>
    <message>
        <source>Channel Parameters Settings</source>
        <translation>Nastavení parametrů kanálu</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Přehrávání</translation>
    </message>
    <message>
        <source>Preview Snapshot File</source>
        <translation>Soubor snímku z náhledu</translation>
    </message>
    <message>
        <source>Local Playback</source>
        <translation>Místní přehrávání</translation>
    </message>
    <message>
        <source>Local File Backup</source>
        <translation>Záloha místních souborů</translation>
    </message>
    <message>
        <source>Device Parameters Settings</source>
        <translation>Nastavení parametrů zařízení</translation>
    </message>
    <message>
        <source>Log Search</source>
        <translation>Hledání v logu</translation>
    </message>
    <message>
        <source>Log Backup</source>
        <translation>Záloha logu</translation>
    </message>
    <message>
        <source>EMap Manage</source>
        <translation>Správa e-map</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Odeslat e-mail</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>Místní nastavení</translation>
    </message>
    <message>
        <source>User Manage</source>
        <translation>Správa uživatelů</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Vysílání</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>Zastřežení zařízení</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>Přihlášení uživatele</translation>
    </message>
    <message>
        <source>User Logout</source>
        <translation>Odhlášení uživatele</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Zamknout</translation>
    </message>
    <message>
        <source>UnLock</source>
        <translation>Odemknout</translation>
    </message>
</context>
<context>
    <name>CLogTypeModel</name>
    <message>
        <source>Alarm Log</source>
        <translation>Log alarmů</translation>
    </message>
    <message>
        <source>Operation Log</source>
        <translation>Log operací</translation>
    </message>
    <message>
        <source>System Log</source>
        <translation>Systémový log</translation>
    </message>
</context>
<context>
    <name>CMainWindow</name>
    <message>
        <source>Vantic</source>
        <translation>Vantic</translation>
    </message>
    <message>
        <source>No close software privilege.</source>
        <translation>Chybí oprávnění k zavření programu.</translation>
    </message>
</context>
<context>
    <name>CMainviewGroupModel</name>
    <message>
        <source>Local Clips</source>
        <translation>Místní klipy</translation>
    </message>
    <message>
        <source>SnapShots</source>
        <translation>Snímky</translation>
    </message>
</context>
<context>
    <name>CMainviewGroupView</name>
    <message>
        <source>Snapshot</source>
        <translation>Snímek</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Spustit záznam</translation>
    </message>
    <message>
        <source>Start Talking</source>
        <translation>Zahájit hovor</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>Stav kamery</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>Konfigurace kamery</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Synchronizovat čas</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>Hlavní stream</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>Vedlejší stream</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>Rozbalit vše</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Sbalit vše</translation>
    </message>
    <message>
        <source>All Main Stream</source>
        <translation>Vše – hlavní stream</translation>
    </message>
    <message>
        <source>All Sub Stream</source>
        <translation>Vše – vedlejší stream</translation>
    </message>
    <message>
        <source>Stop Talking</source>
        <translation>Ukončit hovor</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Zastavit záznam</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>Uloženo. Projeví se po opětovném připojení.</translation>
    </message>
    <message>
        <source>Setting succeed, it will take effect after reconnecting.</source>
        <translation>Nastavení proběhlo, projeví se po opětovném připojení.</translation>
    </message>
</context>
<context>
    <name>CNVRChannel</name>
    <message>
        <source>All</source>
        <translation>Vše</translation>
    </message>
</context>
<context>
    <name>CNVRConfig</name>
    <message>
        <source>Login failed!</source>
        <translation>Přihlášení se nezdařilo!</translation>
    </message>
    <message>
        <source>NVR Parameters</source>
        <translation>Parametry NVR</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Čekejte prosím...</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Načítání...</translation>
    </message>
    <message>
        <source>Save failed, Reason:User ID is error.</source>
        <translation>Uložení se nezdařilo, důvod: chybné ID uživatele.</translation>
    </message>
    <message>
        <source>Save failed! Reason:No privilege.</source>
        <translation>Uložení se nezdařilo! Důvod: chybí oprávnění.</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Ukládání...</translation>
    </message>
    <message>
        <source>Save failed! Error item:</source>
        <translation>Uložení se nezdařilo! Chybná položka:</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
        <translation>Uloženo. Parametry se projeví po restartu zařízení. Restartovat nyní?</translation>
    </message>
    <message>
        <source>Rebooting...</source>
        <translation>Restartování...</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Restart se nezdařil!</translation>
    </message>
    <message>
        <source>Do you want to save the modified settings?</source>
        <translation>Chcete uložit změněná nastavení?</translation>
    </message>
    <message>
        <source>No privilege to reboot NVR.</source>
        <translation>Chybí oprávnění k restartu NVR.</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot NVR?</source>
        <translation>Opravdu chcete restartovat NVR?</translation>
    </message>
    <message>
        <source>Reset NVR</source>
        <translation>Reset NVR</translation>
    </message>
    <message>
        <source>Are you sure you want to resume factory settings?</source>
        <translation>Opravdu chcete obnovit tovární nastavení?</translation>
    </message>
    <message>
        <source>No privilege to resume factory settings!</source>
        <translation>Chybí oprávnění k obnovení továrního nastavení!</translation>
    </message>
    <message>
        <source>Resume factory default failed!</source>
        <translation>Obnovení továrního nastavení se nezdařilo!</translation>
    </message>
    <message>
        <source>Resume factory default successful, reboot to make all changes take effect, reboot now?</source>
        <translation>Tovární nastavení obnoveno, změny se projeví po restartu. Restartovat nyní?</translation>
    </message>
    <message>
        <source>Please select one disk at least.</source>
        <translation>Vyberte alespoň jeden disk.</translation>
    </message>
    <message>
        <source>Format HDD</source>
        <translation>Formátovat HDD</translation>
    </message>
    <message>
        <source>Formatting erases all data on the selected disk. Continue?</source>
        <translation>Formátování smaže všechna data na vybraném disku. Pokračovat?</translation>
    </message>
    <message>
        <source>Format Completed</source>
        <translation>Formátování dokončeno</translation>
    </message>
    <message>
        <source>Format HDD successful, you need to reboot the NVR. Do you want to reboot it now?</source>
        <translation>HDD byl naformátován, je nutný restart NVR. Restartovat nyní?</translation>
    </message>
    <message>
        <source>Formatting HDD </source>
        <translation>Formátování disku </translation>
    </message>
    <message>
        <source>Display device information, </source>
        <translation>Zobrazení informací o zařízení, </translation>
    </message>
    <message>
        <source>including device type, channel number, etc.</source>
        <translation>včetně typu zařízení, počtu kanálů atd.</translation>
    </message>
    <message>
        <source>Configure general parameters of device </source>
        <translation>Nastavení obecných parametrů zařízení </translation>
    </message>
    <message>
        <source>(e.g., device name, device number, etc.).</source>
        <translation>(např. název zařízení, číslo zařízení atd.).</translation>
    </message>
    <message>
        <source>Configure channel parameters of a device </source>
        <translation>Nastavení parametrů kanálů zařízení </translation>
    </message>
    <message>
        <source>(e.g., add/delete IP camera, etc.).</source>
        <translation>(např. přidání a odstranění IP kamer atd.).</translation>
    </message>
    <message>
        <source>Configure record schedule.</source>
        <translation>Nastavení plánu záznamu.</translation>
    </message>
    <message>
        <source>Configure network parameters </source>
        <translation>Nastavení parametrů sítě </translation>
    </message>
    <message>
        <source>(e.g., IP address, port, etc.).</source>
        <translation>(např. IP adresa, port atd.).</translation>
    </message>
    <message>
        <source>Add, modify and delete the user.</source>
        <translation>Přidání, úprava a odstranění uživatelů.</translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation>Přidělení oprávnění jednotlivým uživatelům.</translation>
    </message>
    <message>
        <source>Configure HDD parameters.</source>
        <translation>Nastavení parametrů HDD.</translation>
    </message>
    <message>
        <source>Configure the device exception triggered actions for each exception type.</source>
        <translation>Nastavení akcí pro jednotlivé typy poruch zařízení.</translation>
    </message>
    <message>
        <source>Search the record files of a device.</source>
        <translation>Hledání souborů záznamu zařízení.</translation>
    </message>
    <message>
        <source>Search and view logs.</source>
        <translation>Vyhledání a zobrazení logů.</translation>
    </message>
    <message>
        <source>Device No. ranges from 1 to 255.</source>
        <translation>Číslo zařízení: 1 až 255.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>10M Half-Dup</source>
        <translation>10M poloviční duplex</translation>
    </message>
    <message>
        <source>10M Full-Dup</source>
        <translation>10M plný duplex</translation>
    </message>
    <message>
        <source>100M Half-Dup</source>
        <translation>100M poloviční duplex</translation>
    </message>
    <message>
        <source>100M Full-Dup</source>
        <translation>100M plný duplex</translation>
    </message>
    <message>
        <source>10M/100M/1000M Auto</source>
        <translation>10M/100M/1000M auto</translation>
    </message>
    <message>
        <source>1000M Full-Dup</source>
        <translation>1000M plný duplex</translation>
    </message>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>Port zařízení: 2000 až 65535.</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorita</translation>
    </message>
    <message>
        <source> IP Address</source>
        <translation> IP adresa</translation>
    </message>
    <message>
        <source> Physical Address</source>
        <translation> Fyzická adresa</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Vlastní</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>Přerušení sítě</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>Neoprávněný přístup</translation>
    </message>
    <message>
        <source>HDD No.</source>
        <translation>Č. HDD</translation>
    </message>
    <message>
        <source>Disk Driver</source>
        <translation>Disková jednotka</translation>
    </message>
    <message>
        <source>Capacity(MB)</source>
        <translation>Kapacita (MB)</translation>
    </message>
    <message>
        <source>Free Space(MB)</source>
        <translation>Volné místo (MB)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>NTP Settings</source>
        <translation>Nastavení NTP</translation>
    </message>
    <message>
        <source>DDNS Settings</source>
        <translation>Nastavení DDNS</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Pokročilé nastavení</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>IP Camera</source>
        <translation>IP kamera</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Kopírovat do</translation>
    </message>
    <message>
        <source>User Parameters</source>
        <translation>Parametry uživatele</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Odstranit uživatele</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this user?</source>
        <translation>Opravdu chcete odstranit tohoto uživatele?</translation>
    </message>
    <message>
        <source>Normal Status</source>
        <translation>Normální stav</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Nenaformátovaný</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>SMART State</source>
        <translation>Stav SMART</translation>
    </message>
    <message>
        <source>Unmatched</source>
        <translation>Neodpovídá</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Spánek</translation>
    </message>
    <message>
        <source>Off Line</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Místní</translation>
    </message>
    <message>
        <source>ESATA</source>
        <translation>ESATA</translation>
    </message>
    <message>
        <source>NAS</source>
        <translation>NAS</translation>
    </message>
    <message>
        <source>iSCSI</source>
        <translation>iSCSI</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operátor</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Správce</translation>
    </message>
    <message>
        <source>General </source>
        <translation>Obecné </translation>
    </message>
    <message>
        <source>Channels </source>
        <translation>Kanály </translation>
    </message>
    <message>
        <source>Network </source>
        <translation>Síť </translation>
    </message>
    <message>
        <source>NTP </source>
        <translation>NTP </translation>
    </message>
    <message>
        <source>DDNS </source>
        <translation>DDNS </translation>
    </message>
    <message>
        <source>User </source>
        <translation>Uživatelé </translation>
    </message>
    <message>
        <source>Exception </source>
        <translation>Poruchy </translation>
    </message>
    <message>
        <source>Schedule </source>
        <translation>Plán </translation>
    </message>
    <message>
        <source>Device NO. range is 1-255.</source>
        <translation>Číslo zařízení: 1–255.</translation>
    </message>
    <message>
        <source>IP Address cannot be empty.</source>
        <translation>IP adresa nesmí být prázdná.</translation>
    </message>
    <message>
        <source>IP Address is not correct.</source>
        <translation>IP adresa není správná.</translation>
    </message>
    <message>
        <source>Device Port range is 2000-65535.</source>
        <translation>Port zařízení: 2000–65535.</translation>
    </message>
    <message>
        <source>Subnet mask address cannot be empty.</source>
        <translation>Adresa masky podsítě nesmí být prázdná.</translation>
    </message>
    <message>
        <source>Subnet mask address is not correct.</source>
        <translation>Adresa masky podsítě není správná.</translation>
    </message>
    <message>
        <source>Default gateway cannot be empty.</source>
        <translation>Výchozí brána nesmí být prázdná.</translation>
    </message>
    <message>
        <source>Default Gateway is not correct.</source>
        <translation>Výchozí brána není správná.</translation>
    </message>
    <message>
        <source>IPC </source>
        <translation>IPC </translation>
    </message>
    <message>
        <source>Group Name:</source>
        <translation>Název skupiny:</translation>
    </message>
    <message>
        <source> Camera Name:</source>
        <translation> Název kamery:</translation>
    </message>
    <message>
        <source>No groups containing this camera are found.</source>
        <translation>Nebyly nalezeny skupiny s touto kamerou.</translation>
    </message>
    <message>
        <source>The groups containing this camera are:</source>
        <translation>Skupiny s touto kamerou:</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Odstranit kanál</translation>
    </message>
    <message>
        <source>Are you sure you want to delete channel?</source>
        <translation>Opravdu chcete odstranit kanál?</translation>
    </message>
    <message>
        <source>Add Channels</source>
        <translation>Přidat kanály</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Hledání...</translation>
    </message>
    <message>
        <source>No privilege to query files.</source>
        <translation>Chybí oprávnění k hledání souborů.</translation>
    </message>
    <message>
        <source>File search failed!</source>
        <translation>Hledání souborů se nezdařilo!</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Vše</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Odemčeno</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Zamčeno</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Název souboru</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Čas začátku</translation>
    </message>
    <message>
        <source>Stop Time</source>
        <translation>Čas konce</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Zobrazit</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Porucha</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operace</translation>
    </message>
    <message>
        <source>No query log privilege.</source>
        <translation>Chybí oprávnění k hledání v logu.</translation>
    </message>
    <message>
        <source>Log search failed!</source>
        <translation>Hledání v logu se nezdařilo!</translation>
    </message>
    <message>
        <source>No log found!</source>
        <translation>Nebyl nalezen žádný log!</translation>
    </message>
    <message>
        <source>By Type</source>
        <translation>Podle typu</translation>
    </message>
    <message>
        <source>By Time</source>
        <translation>Podle času</translation>
    </message>
    <message>
        <source>By Type and Time</source>
        <translation>Podle typu a času</translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation>Čas operace</translation>
    </message>
    <message>
        <source>Major Type</source>
        <translation>Hlavní typ</translation>
    </message>
    <message>
        <source>Minor Type</source>
        <translation>Podtyp</translation>
    </message>
    <message>
        <source>Remote Operator</source>
        <translation>Vzdálený operátor</translation>
    </message>
    <message>
        <source>Local Operator</source>
        <translation>Místní operátor</translation>
    </message>
    <message>
        <source>Remote Host Address</source>
        <translation>Adresa vzdáleného hostitele</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Název kanálu</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Alarmový vstup</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Alarmový výstup</translation>
    </message>
    <message>
        <source>Motion Detection Starts</source>
        <translation>Začátek pohybu</translation>
    </message>
    <message>
        <source>Motion Detection Stops</source>
        <translation>Konec pohybu</translation>
    </message>
    <message>
        <source>Video Tampering Starts</source>
        <translation>Začátek sabotáže videa</translation>
    </message>
    <message>
        <source>Video Tampering Stops</source>
        <translation>Konec sabotáže videa</translation>
    </message>
    <message>
        <source>Signal Lost</source>
        <translation>Ztráta signálu</translation>
    </message>
    <message>
        <source>HDD Full</source>
        <translation>HDD plný</translation>
    </message>
    <message>
        <source>HDD Fault</source>
        <translation>Závada HDD</translation>
    </message>
    <message>
        <source>DCD Lost</source>
        <translation>Ztráta DCD</translation>
    </message>
    <message>
        <source>IP Address Conflict</source>
        <translation>Konflikt IP adres</translation>
    </message>
    <message>
        <source>Record Fault</source>
        <translation>Chyba záznamu</translation>
    </message>
    <message>
        <source>IPC Link Disconnect</source>
        <translation>Odpojení IPC</translation>
    </message>
    <message>
        <source>Video Input Exception</source>
        <translation>Porucha videovstupu</translation>
    </message>
    <message>
        <source>IP camera has duplicated IP address</source>
        <translation>IP kamera má duplicitní IP adresu</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Zapnutí</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Vypnutí</translation>
    </message>
    <message>
        <source>Illegal Shutdown</source>
        <translation>Nesprávné vypnutí</translation>
    </message>
    <message>
        <source>Local Reboot Device</source>
        <translation>Místní restart zařízení</translation>
    </message>
    <message>
        <source>Local Login</source>
        <translation>Místní přihlášení</translation>
    </message>
    <message>
        <source>Local Logout</source>
        <translation>Místní odhlášení</translation>
    </message>
    <message>
        <source>Local Settings</source>
        <translation>Místní nastavení</translation>
    </message>
    <message>
        <source>Local Playback by File</source>
        <translation>Místní přehrávání podle souboru</translation>
    </message>
    <message>
        <source>Local Playback by Time</source>
        <translation>Místní přehrávání podle času</translation>
    </message>
    <message>
        <source>Local Start Recording</source>
        <translation>Místní spuštění záznamu</translation>
    </message>
    <message>
        <source>Local Stop Recording</source>
        <translation>Místní zastavení záznamu</translation>
    </message>
    <message>
        <source>Local PTZ Control</source>
        <translation>Místní ovládání PTZ</translation>
    </message>
    <message>
        <source>Local Preview</source>
        <translation>Místní náhled</translation>
    </message>
    <message>
        <source>Local Time Configuration</source>
        <translation>Místní nastavení času</translation>
    </message>
    <message>
        <source>Local Upgrade</source>
        <translation>Místní aktualizace</translation>
    </message>
    <message>
        <source>Local Export Recording Files</source>
        <translation>Místní export souborů záznamu</translation>
    </message>
    <message>
        <source>Local Formating HDD</source>
        <translation>Místní formátování HDD</translation>
    </message>
    <message>
        <source>Local Export Config File</source>
        <translation>Místní export konfiguračního souboru</translation>
    </message>
    <message>
        <source>Local Import Config File</source>
        <translation>Místní import konfiguračního souboru</translation>
    </message>
    <message>
        <source>Local Backup File</source>
        <translation>Místní záloha souboru</translation>
    </message>
    <message>
        <source>Local Lock Recording Files</source>
        <translation>Místní zamčení souborů záznamu</translation>
    </message>
    <message>
        <source>Local Unlock Recording Files</source>
        <translation>Místní odemčení souborů záznamu</translation>
    </message>
    <message>
        <source>Manually Clear and Trigger Alarm Locally</source>
        <translation>Místní ruční zrušení a vyvolání alarmu</translation>
    </message>
    <message>
        <source>Local Add IPC</source>
        <translation>Místní přidání IPC</translation>
    </message>
    <message>
        <source>Local Delete IPC</source>
        <translation>Místní odstranění IPC</translation>
    </message>
    <message>
        <source>Local Configure IPC</source>
        <translation>Místní konfigurace IPC</translation>
    </message>
    <message>
        <source>Local Start Backup</source>
        <translation>Místní spuštění zálohy</translation>
    </message>
    <message>
        <source>Local Stop Backup</source>
        <translation>Místní zastavení zálohy</translation>
    </message>
    <message>
        <source>Local Backup Start Time</source>
        <translation>Čas začátku místní zálohy</translation>
    </message>
    <message>
        <source>Local Backup End Time</source>
        <translation>Čas konce místní zálohy</translation>
    </message>
    <message>
        <source>Add Local Net Disk</source>
        <translation>Místní přidání síťového disku</translation>
    </message>
    <message>
        <source>Delete Local Net Disk</source>
        <translation>Místní odstranění síťového disku</translation>
    </message>
    <message>
        <source>Configure Local Net Disk</source>
        <translation>Místní konfigurace síťového disku</translation>
    </message>
    <message>
        <source>Remote Login</source>
        <translation>Vzdálené přihlášení</translation>
    </message>
    <message>
        <source>Remote Logout</source>
        <translation>Vzdálené odhlášení</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>Vzdálené spuštění záznamu</translation>
    </message>
    <message>
        <source>Stop Start Recording</source>
        <translation>Zastavení spuštěného záznamu</translation>
    </message>
    <message>
        <source>Establish Transparent Channel</source>
        <translation>Navázání transparentního kanálu</translation>
    </message>
    <message>
        <source>Disconnect Transparent Channel</source>
        <translation>Odpojení transparentního kanálu</translation>
    </message>
    <message>
        <source>Get Parameters Remotely</source>
        <translation>Vzdálené načtení parametrů</translation>
    </message>
    <message>
        <source>Set Parameters Remotely</source>
        <translation>Vzdálené nastavení parametrů</translation>
    </message>
    <message>
        <source>Get Status Remotely</source>
        <translation>Vzdálené načtení stavu</translation>
    </message>
    <message>
        <source>Arm Software Remotely</source>
        <translation>Vzdálené zastřežení</translation>
    </message>
    <message>
        <source>Disarm Software Remotely</source>
        <translation>Vzdálené odstřežení</translation>
    </message>
    <message>
        <source>Remote Reboot</source>
        <translation>Vzdálený restart</translation>
    </message>
    <message>
        <source>Voice Talking Starts</source>
        <translation>Začátek hlasové komunikace</translation>
    </message>
    <message>
        <source>Voice Talking Ends</source>
        <translation>Konec hlasové komunikace</translation>
    </message>
    <message>
        <source>Remote Upgrade</source>
        <translation>Vzdálená aktualizace</translation>
    </message>
    <message>
        <source>Playback by File Remotely</source>
        <translation>Vzdálené přehrávání podle souboru</translation>
    </message>
    <message>
        <source>Playback by Time Remotely</source>
        <translation>Vzdálené přehrávání podle času</translation>
    </message>
    <message>
        <source>PTZ Control Remotely</source>
        <translation>Vzdálené ovládání PTZ</translation>
    </message>
    <message>
        <source>Remote Format HDD</source>
        <translation>Vzdálené formátování HDD</translation>
    </message>
    <message>
        <source>Remote Shutdown</source>
        <translation>Vzdálené vypnutí</translation>
    </message>
    <message>
        <source>Remote Lock File</source>
        <translation>Vzdálené zamčení souboru</translation>
    </message>
    <message>
        <source>Remote Unlock File</source>
        <translation>Vzdálené odemčení souboru</translation>
    </message>
    <message>
        <source>Remote Export Config File</source>
        <translation>Vzdálený export konfiguračního souboru</translation>
    </message>
    <message>
        <source>Remote Import Config File</source>
        <translation>Vzdálený import konfiguračního souboru</translation>
    </message>
    <message>
        <source>Export Recording Files Remotely</source>
        <translation>Vzdálený export souborů záznamu</translation>
    </message>
    <message>
        <source>Remote Manual Alarm</source>
        <translation>Vzdálený ruční alarm</translation>
    </message>
    <message>
        <source>Remote Add IPC</source>
        <translation>Vzdálené přidání IPC</translation>
    </message>
    <message>
        <source>Remote Delete IPC</source>
        <translation>Vzdálené odstranění IPC</translation>
    </message>
    <message>
        <source>Remote Configure IPC</source>
        <translation>Vzdálená konfigurace IPC</translation>
    </message>
    <message>
        <source>Intelligent LIB Restart</source>
        <translation>Restart inteligentní knihovny</translation>
    </message>
    <message>
        <source>Add Net Disk Remotely</source>
        <translation>Vzdálené přidání síťového disku</translation>
    </message>
    <message>
        <source>Delete Net Disk Remotely</source>
        <translation>Vzdálené odstranění síťového disku</translation>
    </message>
    <message>
        <source>Configure Net Disk Remotely</source>
        <translation>Vzdálená konfigurace síťového disku</translation>
    </message>
    <message>
        <source>HDD Information</source>
        <translation>Informace o HDD</translation>
    </message>
    <message>
        <source>SMART Information</source>
        <translation>Informace SMART</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Spustit záznam</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Zastavit záznam</translation>
    </message>
    <message>
        <source>Recording Timeout</source>
        <translation>Časový limit záznamu</translation>
    </message>
    <message>
        <source>Device Connect the front-end(IPC,etc.)</source>
        <translation>Zařízení připojilo periferii (IPC atd.)</translation>
    </message>
    <message>
        <source>Device Disconnect the front-end(IPC,etc.)</source>
        <translation>Zařízení odpojilo periferii (IPC atd.)</translation>
    </message>
    <message>
        <source>Network HDD Information</source>
        <translation>Informace o síťovém HDD</translation>
    </message>
    <message>
        <source>Raid Information</source>
        <translation>Informace o RAID</translation>
    </message>
    <message>
        <source>The disks could not be read again.</source>
        <translation>Disky nelze znovu načíst.</translation>
    </message>
    <message>
        <source>The settings of this page could not be read from the device.</source>
        <translation>Nastavení této stránky nelze ze zařízení načíst.</translation>
    </message>
    <message>
        <source>Read Again</source>
        <translation>Načíst znovu</translation>
    </message>
</context>
<context>
    <name>CPacketSet</name>
    <message>
        <source>Position range is 0 to 255.</source>
        <translation>Pozice: 0 až 255.</translation>
    </message>
    <message>
        <source>Hex must be even number, please input again.</source>
        <translation>Počet šestnáctkových číslic musí být sudý, zadejte znovu.</translation>
    </message>
    <message>
        <source>Please input valid hex digit.</source>
        <translation>Zadejte platné šestnáctkové číslice.</translation>
    </message>
    <message>
        <source>Position cannot be empty.</source>
        <translation>Pozice nesmí být prázdná.</translation>
    </message>
</context>
<context>
    <name>CPacketSetClass</name>
    <message>
        <source>Packet Identification</source>
        <translation>Identifikace paketu</translation>
    </message>
    <message>
        <source>Start Identifier:</source>
        <translation>Počáteční identifikátor:</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>Stop Identifier:</source>
        <translation>Koncový identifikátor:</translation>
    </message>
    <message>
        <source>Data Packet Filter</source>
        <translation>Filtr datových paketů</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Povolit</translation>
    </message>
    <message>
        <source>Filter text:</source>
        <translation>Text filtru:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Pozice:</translation>
    </message>
</context>
<context>
    <name>CPageInfo</name>
    <message>
        <source>Previous</source>
        <translation>Předchozí</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Další</translation>
    </message>
</context>
<context>
    <name>CPathComboBox</name>
    <message>
        <source>Select Directory</source>
        <translation>Vybrat složku</translation>
    </message>
</context>
<context>
    <name>CPlayerForm</name>
    <message>
        <source>Play</source>
        <translation>Přehrát</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rychle</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Pomalu</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Snímek</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pozastavit</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Snímek</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Otevřít soubor</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Zapnout zvuk</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Vypnout zvuk</translation>
    </message>
</context>
<context>
    <name>CProgress</name>
    <message>
        <source>Progress</source>
        <translation>Průběh</translation>
    </message>
</context>
<context>
    <name>CQuitClass</name>
    <message>
        <source>CQuit</source>
        <translation>Ukončení</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Opravdu chcete program ukončit?</translation>
    </message>
</context>
<context>
    <name>CRankButton</name>
    <message>
        <source>Low</source>
        <translation>Níz.</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Stř.</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Vys.</translation>
    </message>
</context>
<context>
    <name>CRecordFileTypeModel</name>
    <message>
        <source>Alarm | Motion</source>
        <translation>Alarm | Pohyb</translation>
    </message>
    <message>
        <source>Motion | Alarm Input | PIR | Wireless | Emergency Record</source>
        <translation>Pohyb | Alarmový vstup | PIR | Bezdrátový | Nouzový záznam</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Vše</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Plán</translation>
    </message>
    <message>
        <source>Motion Detection</source>
        <translation>Detekce pohybu</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Approach Alarm</source>
        <translation>Alarm přiblížení</translation>
    </message>
    <message>
        <source>CashOut Alarm</source>
        <translation>Alarm výdeje hotovosti</translation>
    </message>
    <message>
        <source>Alarm &amp; Motion</source>
        <translation>Alarm a pohyb</translation>
    </message>
    <message>
        <source>CashIn Alarm</source>
        <translation>Alarm vkladu hotovosti</translation>
    </message>
    <message>
        <source>Manual Record</source>
        <translation>Ruční záznam</translation>
    </message>
    <message>
        <source>Intelligent Record</source>
        <translation>Inteligentní záznam</translation>
    </message>
    <message>
        <source>Vibration Alarm</source>
        <translation>Alarm vibrací</translation>
    </message>
    <message>
        <source>Environment Alarm</source>
        <translation>Alarm prostředí</translation>
    </message>
    <message>
        <source>Intelligent Alarm</source>
        <translation>Inteligentní alarm</translation>
    </message>
    <message>
        <source>PIR Record</source>
        <translation>Záznam PIR</translation>
    </message>
    <message>
        <source>Wireless Record</source>
        <translation>Bezdrátový záznam</translation>
    </message>
    <message>
        <source>Emergency Record</source>
        <translation>Nouzový záznam</translation>
    </message>
</context>
<context>
    <name>CSearchLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Hledat...</translation>
    </message>
</context>
<context>
    <name>CSplashScreen</name>
    <message>
        <source>Init Client...</source>
        <translation>Spouštění klienta...</translation>
    </message>
</context>
<context>
    <name>CStreamConfig</name>
    <message>
        <source>mic in</source>
        <translation>Mikrofonní vstup</translation>
    </message>
    <message>
        <source>line in</source>
        <translation>Linkový vstup</translation>
    </message>
    <message>
        <source>Configure video parameters </source>
        <translation>Nastavení parametrů videa </translation>
    </message>
    <message>
        <source>(e.g., brightness, hue, contrast, saturation, etc.).</source>
        <translation>(např. jas, odstín, kontrast, sytost atd.).</translation>
    </message>
    <message>
        <source>Configure image quality, resolution and other parameters for the video.</source>
        <translation>Nastavení kvality obrazu, rozlišení a dalších parametrů videa.</translation>
    </message>
    <message>
        <source>Configure record schedule.</source>
        <translation>Nastavení plánu záznamu.</translation>
    </message>
    <message>
        <source>Configure display parameters, including OSD, privacy mask, etc.</source>
        <translation>Nastavení parametrů zobrazení včetně OSD, masky soukromí atd.</translation>
    </message>
    <message>
        <source>Configure motion detection parameters </source>
        <translation>Nastavení parametrů detekce pohybu </translation>
    </message>
    <message>
        <source>(e.g., arming schedule, alarm triggered actions, detecting area, etc.).</source>
        <translation>(např. plán zastřežení, akce při alarmu, oblast detekce atd.).</translation>
    </message>
    <message>
        <source>Configure video tampering parameters </source>
        <translation>Nastavení parametrů sabotáže videa </translation>
    </message>
    <message>
        <source>Configure video loss detection parameters </source>
        <translation>Nastavení parametrů detekce ztráty videa </translation>
    </message>
    <message>
        <source>(e.g., arming time, alarm triggered actions, etc.).</source>
        <translation>(např. doba zastřežení, akce při alarmu atd.).</translation>
    </message>
    <message>
        <source>Configure PTZ parameters (e.g., baud rate, protocol, PTZ address, etc.).</source>
        <translation>Nastavení parametrů PTZ (např. přenosová rychlost, protokol, adresa PTZ atd.).</translation>
    </message>
    <message>
        <source>Configure connection parameters </source>
        <translation>Nastavení parametrů připojení </translation>
    </message>
    <message>
        <source>(e.g., protocol, stream type, enable/disable stream media server, etc.).</source>
        <translation>(např. protokol, typ streamu, zapnutí/vypnutí streamovacího serveru atd.).</translation>
    </message>
    <message>
        <source>The settings could not be read from the device. They are read again once it answers.</source>
        <translation>Nastavení se nepodařilo načíst ze zařízení. Načtou se znovu, jakmile zařízení odpoví.</translation>
    </message>
    <message>
        <source>Quality settings modified, do you want to save now?</source>
        <translation>Nastavení kvality bylo změněno. Uložit nyní?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Picture Settings: Brightness</source>
        <translation>Nastavení obrazu: jas</translation>
    </message>
    <message>
        <source>Picture Settings: Contrast</source>
        <translation>Nastavení obrazu: kontrast</translation>
    </message>
    <message>
        <source>Picture Settings: Saturation</source>
        <translation>Nastavení obrazu: sytost</translation>
    </message>
    <message>
        <source>Picture Settings: Hue</source>
        <translation>Nastavení obrazu: odstín</translation>
    </message>
    <message>
        <source>Picture Settings: Sharpness</source>
        <translation>Nastavení obrazu: ostrost</translation>
    </message>
    <message>
        <source>Picture Settings: Noise Reduction</source>
        <translation>Nastavení obrazu: redukce šumu</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standardní</translation>
    </message>
    <message>
        <source>Mode1</source>
        <translation>Režim 1</translation>
    </message>
    <message>
        <source>Mode2</source>
        <translation>Režim 2</translation>
    </message>
    <message>
        <source>Mode3</source>
        <translation>Režim 3</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Vlastní</translation>
    </message>
    <message>
        <source>Set camera parameters failed. </source>
        <translation>Nastavení parametrů kamery se nezdařilo. </translation>
    </message>
    <message>
        <source>OggVorbis</source>
        <translation>OggVorbis</translation>
    </message>
    <message>
        <source>G711_U</source>
        <translation>G711_U</translation>
    </message>
    <message>
        <source>G711_A</source>
        <translation>G711_A</translation>
    </message>
    <message>
        <source>G726</source>
        <translation>G726</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device.</source>
        <translation>Uloženo. Parametry se projeví po restartu zařízení.</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Uloženo.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Save failed! Failed Camera:</source>
        <translation>Uložení se nezdařilo! Kamery s chybou:</translation>
    </message>
    <message>
        <source>Set access camera info succeed.</source>
        <translation>Přístupové údaje kamery byly nastaveny.</translation>
    </message>
    <message>
        <source>Set access camera info failed.</source>
        <translation>Nastavení přístupových údajů kamery se nezdařilo.</translation>
    </message>
    <message>
        <source>Setting access camera info...</source>
        <translation>Nastavování přístupových údajů kamery...</translation>
    </message>
    <message>
        <source>Record settings modified, do you want to save now?</source>
        <translation>Nastavení záznamu bylo změněno. Uložit nyní?</translation>
    </message>
    <message>
        <source>Display settings modified, do you want to save now?</source>
        <translation>Nastavení zobrazení bylo změněno. Uložit nyní?</translation>
    </message>
    <message>
        <source>Motion settings modified, do you want to save now?</source>
        <translation>Nastavení pohybu bylo změněno. Uložit nyní?</translation>
    </message>
    <message>
        <source>Tampering settings modified, do you want to save now?</source>
        <translation>Nastavení sabotáže bylo změněno. Uložit nyní?</translation>
    </message>
    <message>
        <source>Video Loss settings modified, do you want to save now?</source>
        <translation>Nastavení ztráty videa bylo změněno. Uložit nyní?</translation>
    </message>
    <message>
        <source>Connection settings modified, do you want to save now?</source>
        <translation>Nastavení připojení bylo změněno. Uložit nyní?</translation>
    </message>
    <message>
        <source>PTZ settings modified, do you want to save now?</source>
        <translation>Nastavení PTZ bylo změněno. Uložit nyní?</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>Správa NVR</translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation>Správa streamovacích serverů</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>Hlavní stream</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>Vedlejší stream</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>UDP</source>
        <translation>UDP</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>Uloženo. Projeví se po opětovném připojení.</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>IP Camera</source>
        <translation>IP kamera</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Uložení se nezdařilo!</translation>
    </message>
    <message>
        <source>Sensitivity(%1) </source>
        <translation>Citlivost (%1) </translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Kopírovat do</translation>
    </message>
    <message>
        <source>No permission to configure, not copied to: %1</source>
        <translation>Chybí oprávnění ke konfiguraci, nezkopírováno do: %1</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Pokročilé nastavení</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>RRRR-MM-DD</translation>
    </message>
    <message>
        <source>MM-DD-YYYY</source>
        <translation>MM-DD-RRRR</translation>
    </message>
    <message>
        <source>YYYY MM DD</source>
        <translation>RRRR MM DD</translation>
    </message>
    <message>
        <source>MM DD YYYY</source>
        <translation>MM DD RRRR</translation>
    </message>
    <message>
        <source>DD-MM-YYYY</source>
        <translation>DD-MM-RRRR</translation>
    </message>
    <message>
        <source>DD MM YYYY</source>
        <translation>DD MM RRRR</translation>
    </message>
    <message>
        <source>24 hour</source>
        <translation>24hodinový</translation>
    </message>
    <message>
        <source>12 hour</source>
        <translation>12hodinový</translation>
    </message>
    <message>
        <source>Transparent,Flash</source>
        <translation>Průhledné, blikající</translation>
    </message>
    <message>
        <source>Transparent,not Flash</source>
        <translation>Průhledné, neblikající</translation>
    </message>
    <message>
        <source>Flash,not Transparent</source>
        <translation>Blikající, neprůhledné</translation>
    </message>
    <message>
        <source>not Transparent, not Flash</source>
        <translation>Neprůhledné, neblikající</translation>
    </message>
    <message>
        <source>small</source>
        <translation>malé</translation>
    </message>
    <message>
        <source>middle</source>
        <translation>střední</translation>
    </message>
    <message>
        <source>large</source>
        <translation>velké</translation>
    </message>
    <message>
        <source>Draw Privacy Zone</source>
        <translation>Nakreslit zónu soukromí</translation>
    </message>
    <message>
        <source>Draw OSD/Name/Text</source>
        <translation>Umístit OSD/název/text</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žádné</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Liché</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Sudé</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Softwarové</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardwarové</translation>
    </message>
    <message>
        <source>PTZ address ranges from 0 to 255.</source>
        <translation>Adresa PTZ: 0 až 255.</translation>
    </message>
    <message>
        <source>PTZ configuration</source>
        <translation>Konfigurace PTZ</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
        <translation>Uloženo. Parametry se projeví po restartu zařízení. Restartovat nyní?</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>Restart proběhl úspěšně.</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Restart se nezdařil!</translation>
    </message>
    <message>
        <source>Camera is not added in NVR</source>
        <translation>Kamera není přidána do NVR</translation>
    </message>
    <message>
        <source>Unsupported record type.</source>
        <translation>Nepodporovaný typ záznamu.</translation>
    </message>
    <message>
        <source>Record configuration</source>
        <translation>Konfigurace záznamu</translation>
    </message>
    <message>
        <source>Network anomalies, %1 fails to obtain capability set. Error code: %2.</source>
        <translation>Porucha sítě, %1 nezískal sadu schopností. Kód chyby: %2.</translation>
    </message>
    <message>
        <source>Network anomalies, %1 fails to obtain capability values.</source>
        <translation>Porucha sítě, %1 nezískal hodnoty parametrů.</translation>
    </message>
    <message>
        <source>CCD Parameters</source>
        <translation>Parametry CCD</translation>
    </message>
    <message>
        <source>Failed to initialize the intelligent configuration lib.</source>
        <translation>Inicializace knihovny inteligentní konfigurace se nezdařila.</translation>
    </message>
    <message>
        <source>Rebooting...</source>
        <translation>Restartování...</translation>
    </message>
</context>
<context>
    <name>CStreamConfigClass</name>
    <message>
        <source>CStreamConfig</source>
        <translation>Konfigurace kamery</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Kamera:</translation>
    </message>
    <message>
        <source>Sensitivity </source>
        <translation>Citlivost </translation>
    </message>
    <message>
        <source>Whole Area</source>
        <translation>Celá oblast</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Odstranit vše</translation>
    </message>
    <message>
        <source>Picture
Settings</source>
        <translation>Nastavení
obrazu</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kvalita</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Plán</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Zobrazení</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Pohyb</translation>
    </message>
    <message>
        <source>Tampering</source>
        <translation>Sabotáž</translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation>Ztráta videa</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Připojení</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Soukromí</translation>
    </message>
    <message>
        <source>Host Device</source>
        <translation>Hostitelské zařízení</translation>
    </message>
    <message>
        <source>Smart Device Setting</source>
        <translation>Nastavení inteligentního zařízení</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Režim:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Jas:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Kontrast:</translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation>Sytost:</translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation>Odstín:</translation>
    </message>
    <message>
        <source>Sharpness:</source>
        <translation>Ostrost:</translation>
    </message>
    <message>
        <source>Noise Reduction:</source>
        <translation>Redukce šumu:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Výchozí</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Pokročilé</translation>
    </message>
</context>
<context>
    <name>CStreamConfigConnectionPage</name>
    <message>
        <source>Copy to ...</source>
        <translation>Kopírovat do ...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>Protokol:</translation>
    </message>
    <message>
        <source>Camera Type:</source>
        <translation>Typ kamery:</translation>
    </message>
    <message>
        <source>Use Stream Media Server</source>
        <translation>Použít streamovací server</translation>
    </message>
    <message>
        <source>Stream Media Server:</source>
        <translation>Streamovací server:</translation>
    </message>
    <message>
        <source>Stream Media Servers</source>
        <translation>Streamovací servery</translation>
    </message>
</context>
<context>
    <name>CStreamConfigCoverPage</name>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>Plán zastřežení:</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Akce</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Zvukové upozornění</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>Reakce: e-mail</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Odeslat do centra</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>Upozornění na monitoru</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Spustit alarmový výstup</translation>
    </message>
    <message>
        <source>Enable Tampering Detection</source>
        <translation>Povolit detekci sabotáže</translation>
    </message>
</context>
<context>
    <name>CStreamConfigDisplayPage</name>
    <message>
        <source>Copy to ...</source>
        <translation>Kopírovat do ...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Display Camera Name</source>
        <translation>Zobrazit název kamery</translation>
    </message>
    <message>
        <source>Camera Name:</source>
        <translation>Název kamery:</translation>
    </message>
    <message>
        <source>Display Date</source>
        <translation>Zobrazit datum</translation>
    </message>
    <message>
        <source>Date Format:</source>
        <translation>Formát data:</translation>
    </message>
    <message>
        <source>Time Format:</source>
        <translation>Formát času:</translation>
    </message>
    <message>
        <source>Display Week</source>
        <translation>Zobrazit den v týdnu</translation>
    </message>
    <message>
        <source>OSD Attribute</source>
        <translation>Vlastnosti OSD</translation>
    </message>
    <message>
        <source>OSD Font Size:</source>
        <translation>Velikost písma OSD:</translation>
    </message>
    <message>
        <source>Enable Privacy Zones</source>
        <translation>Povolit zóny soukromí</translation>
    </message>
    <message>
        <source>Text display:</source>
        <translation>Zobrazení textu:</translation>
    </message>
</context>
<context>
    <name>CStreamConfigMotionPage</name>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Enable Motion Detection</source>
        <translation>Povolit detekci pohybu</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>Plán zastřežení:</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Akce</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Zvukové upozornění</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>Reakce: e-mail</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Odeslat do centra</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>Upozornění na monitoru</translation>
    </message>
    <message>
        <source>Upload Picture To FTP</source>
        <translation>Odeslat obraz na FTP</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Spustit alarmový výstup</translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation>Spustit záznam</translation>
    </message>
</context>
<context>
    <name>CStreamConfigPtzPage</name>
    <message>
        <source>Copy to ...</source>
        <translation>Kopírovat do ...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Bits per Second:</source>
        <translation>Přenosová rychlost (b/s):</translation>
    </message>
    <message>
        <source>Date Bits:</source>
        <translation>Datové bity:</translation>
    </message>
    <message>
        <source>Stop Bits:</source>
        <translation>Stop bity:</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>Parita:</translation>
    </message>
    <message>
        <source>Flow Control:</source>
        <translation>Řízení toku:</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>Protokol:</translation>
    </message>
    <message>
        <source>PTZ address:</source>
        <translation>Adresa PTZ:</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
</context>
<context>
    <name>CStreamConfigQualityPage</name>
    <message>
        <source>Advanced</source>
        <translation>Pokročilé</translation>
    </message>
    <message>
        <source>Video elements:</source>
        <translation>Video:</translation>
    </message>
    <message>
        <source>Camera Information:</source>
        <translation>Informace o kameře:</translation>
    </message>
    <message>
        <source>Interface Type:</source>
        <translation>Typ rozhraní:</translation>
    </message>
    <message>
        <source>Main Image Quality:</source>
        <translation>Kvalita hlavního obrazu:</translation>
    </message>
    <message>
        <source>Main Stream(Normal):</source>
        <translation>Hlavní stream (norm.):</translation>
    </message>
    <message>
        <source>File Size Per Day:</source>
        <translation>Velikost souborů za den:</translation>
    </message>
    <message>
        <source>Sub Image Quality:</source>
        <translation>Kvalita vedl. obrazu:</translation>
    </message>
    <message>
        <source>Sub Stream:</source>
        <translation>Vedlejší stream:</translation>
    </message>
    <message>
        <source>Enable event param</source>
        <translation>Povolit parametry události</translation>
    </message>
    <message>
        <source>Event Image Quality:</source>
        <translation>Kvalita při události:</translation>
    </message>
    <message>
        <source>Main Stream(Event):</source>
        <translation>Hlavní stream (událost):</translation>
    </message>
    <message>
        <source>Audio elements:</source>
        <translation>Audio:</translation>
    </message>
    <message>
        <source>Audio Encode Type:</source>
        <translation>Typ kódování zvuku:</translation>
    </message>
    <message>
        <source>Audio Input Type:</source>
        <translation>Typ zvukového vstupu:</translation>
    </message>
    <message>
        <source>Copy to ...</source>
        <translation>Kopírovat do ...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
</context>
<context>
    <name>CStreamConfigSchedulePage</name>
    <message>
        <source>Advanced</source>
        <translation>Pokročilé</translation>
    </message>
    <message>
        <source>Copy to ...</source>
        <translation>Kopírovat do ...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Záznam</translation>
    </message>
    <message>
        <source>Use DVR</source>
        <translation>Záznam na DVR</translation>
    </message>
    <message>
        <source>Record schedule:</source>
        <translation>Plán záznamu:</translation>
    </message>
    <message>
        <source>Use NVR</source>
        <translation>Záznam na NVR</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>Správa NVR</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Snímek</translation>
    </message>
    <message>
        <source>Snapshot schedule:</source>
        <translation>Plán snímků:</translation>
    </message>
</context>
<context>
    <name>CStreamConfigVideoLossPage</name>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>Plán zastřežení:</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Akce</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Zvukové upozornění</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>Reakce: e-mail</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Odeslat do centra</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>Upozornění na monitoru</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Spustit alarmový výstup</translation>
    </message>
    <message>
        <source>Enable Video Loss Detection</source>
        <translation>Povolit detekci ztráty videa</translation>
    </message>
</context>
<context>
    <name>CStreamConfigLogic</name>
    <message>
        <source>Quality configuration</source>
        <translation>Konfigurace kvality</translation>
    </message>
    <message>
        <source>Network Connection configuration</source>
        <translation>Konfigurace síťového připojení</translation>
    </message>
    <message>
        <source>Motion Detection configuration</source>
        <translation>Konfigurace detekce pohybu</translation>
    </message>
    <message>
        <source>Tampering Detection configuration</source>
        <translation>Konfigurace detekce sabotáže</translation>
    </message>
    <message>
        <source>Video Loss Detection configuration</source>
        <translation>Konfigurace detekce ztráty videa</translation>
    </message>
    <message>
        <source>OSD configuration</source>
        <translation>Konfigurace OSD</translation>
    </message>
    <message>
        <source>Text Display configuration</source>
        <translation>Konfigurace zobrazení textu</translation>
    </message>
    <message>
        <source>Privacy Zone configuration</source>
        <translation>Konfigurace zón soukromí</translation>
    </message>
    <message>
        <source>PTZ configuration</source>
        <translation>Konfigurace PTZ</translation>
    </message>
    <message>
        <source>Record configuration</source>
        <translation>Konfigurace záznamu</translation>
    </message>
</context>
<context>
    <name>CStreamPreviewWnd</name>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>Načtení streamu se nezdařilo, probíhá opětovné připojení.</translation>
    </message>
    <message>
        <source>Reconnect successful.</source>
        <translation>Opětovné připojení proběhlo úspěšně.</translation>
    </message>
    <message>
        <source>logins failed.</source>
        <translation>přihlášení se nezdařilo.</translation>
    </message>
</context>
<context>
    <name>CSystemOptionWidget</name>
    <message>
        <source>General</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Soubory</translation>
    </message>
    <message>
        <source>Alarm Sound</source>
        <translation>Zvuk alarmu</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>TV Wall Dwell Time:</source>
        <translation>Doba prodlevy videostěny:</translation>
    </message>
    <message>
        <source>Log Expire After:</source>
        <translation>Uchovávat log:</translation>
    </message>
    <message>
        <source>Display Scale:</source>
        <translation>Měřítko zobrazení:</translation>
    </message>
    <message>
        <source>Instant Playback Time:</source>
        <translation>Doba okamžitého přehrávání:</translation>
    </message>
    <message>
        <source>COM Joystick:</source>
        <translation>COM joystick:</translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation>Kvalita obrazu:</translation>
    </message>
    <message>
        <source>Network Performance:</source>
        <translation>Výkon sítě:</translation>
    </message>
    <message>
        <source>CPU Performance:</source>
        <translation>Výkon CPU:</translation>
    </message>
    <message>
        <source>Enable ToolBar</source>
        <translation>Panel nástrojů</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>Automatické přihlášení</translation>
    </message>
    <message>
        <source>NVR Playback Priority</source>
        <translation>Přednost přehrávání z NVR</translation>
    </message>
    <message>
        <source>Autostart</source>
        <translation>Automatické spuštění</translation>
    </message>
    <message>
        <source>Resume Preview</source>
        <translation>Obnovit náhled</translation>
    </message>
    <message>
        <source>Automatic Synchronize Time:</source>
        <translation>Automatická synchronizace času:</translation>
    </message>
    <message>
        <source>Switch Stream Automatically</source>
        <translation>Automaticky přepínat stream</translation>
    </message>
    <message>
        <source>Video Files Saved to:</source>
        <translation>Složka videosouborů:</translation>
    </message>
    <message>
        <source>Images Saved to:</source>
        <translation>Složka obrázků:</translation>
    </message>
    <message>
        <source>Remote Configuration File Saved to:</source>
        <translation>Složka souborů vzdálené konfigurace:</translation>
    </message>
    <message>
        <source>Motion:</source>
        <translation>Pohyb:</translation>
    </message>
    <message>
        <source>Video Abnormal:</source>
        <translation>Porucha videa:</translation>
    </message>
    <message>
        <source>Alarm Input:</source>
        <translation>Alarmový vstup:</translation>
    </message>
    <message>
        <source>Device Abnormal:</source>
        <translation>Porucha zařízení:</translation>
    </message>
    <message>
        <source>SMTP Server:</source>
        <translation>Server SMTP:</translation>
    </message>
    <message>
        <source>SMTP Port:</source>
        <translation>Port SMTP:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Uživatelské jméno:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Heslo:</translation>
    </message>
    <message>
        <source>Email From:</source>
        <translation>Odesílatel:</translation>
    </message>
    <message>
        <source>Email To:</source>
        <translation>Příjemce:</translation>
    </message>
    <message>
        <source>Enable SSL</source>
        <translation>Povolit SSL</translation>
    </message>
    <message>
        <source>Test Email</source>
        <translation>Test e-mailu</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Výchozí</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>System Option</source>
        <translation>Možnosti systému</translation>
    </message>
    <message>
        <source>Configure Email sending/receiving parameters.</source>
        <translation>Nastavení parametrů odesílání a příjmu e-mailu.</translation>
    </message>
    <message>
        <source>5s</source>
        <translation>5 s</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10 s</translation>
    </message>
    <message>
        <source>20s</source>
        <translation>20 s</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30 s</translation>
    </message>
    <message>
        <source>1m</source>
        <translation>1 min</translation>
    </message>
    <message>
        <source>2m</source>
        <translation>2 min</translation>
    </message>
    <message>
        <source>3m</source>
        <translation>3 min</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5 min</translation>
    </message>
    <message>
        <source>A Week</source>
        <translation>Týden</translation>
    </message>
    <message>
        <source>Hafe A Month</source>
        <translation>Půl měsíce</translation>
    </message>
    <message>
        <source>A Month</source>
        <translation>Měsíc</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Celá obrazovka</translation>
    </message>
    <message>
        <source>10m</source>
        <translation>10 min</translation>
    </message>
    <message>
        <source>Audio Files</source>
        <translation>Zvukové soubory</translation>
    </message>
    <message>
        <source>Open Audio File</source>
        <translation>Otevřít zvukový soubor</translation>
    </message>
    <message>
        <source>SMTP port No. ranges from 1 to 65535.</source>
        <translation>Port SMTP: 1 až 65535.</translation>
    </message>
    <message>
        <source>SMTP cannot contain the following symbol (&apos;).</source>
        <translation>SMTP nesmí obsahovat znak (&apos;).</translation>
    </message>
    <message>
        <source>Name cannot contain the following symbol (&apos;).</source>
        <translation>Název nesmí obsahovat znak (&apos;).</translation>
    </message>
    <message>
        <source>Password contain the following symbol (&apos;).</source>
        <translation>Heslo obsahuje znak (&apos;).</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>Adresa nesmí obsahovat znak (&apos;).</translation>
    </message>
    <message>
        <source>Video files directory space is not enough.</source>
        <translation>Ve složce videosouborů není dost místa.</translation>
    </message>
    <message>
        <source>Picture files directory space is not enough.</source>
        <translation>Ve složce obrázků není dost místa.</translation>
    </message>
    <message>
        <source>Do you still want to save the path(s)?</source>
        <translation>Chcete přesto uložit cesty?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Uložení se nezdařilo!</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Uloženo.</translation>
    </message>
    <message>
        <source>The video file path modified, please reboot the client.</source>
        <translation>Cesta k videosouborům byla změněna, restartujte klienta.</translation>
    </message>
    <message>
        <source>The CPU performance modified, please replay the videos.</source>
        <translation>Výkon CPU byl změněn, spusťte videa znovu.</translation>
    </message>
    <message>
        <source>The network performance modified, please re-preview.</source>
        <translation>Výkon sítě byl změněn, spusťte náhled znovu.</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>Místní nastavení</translation>
    </message>
    <message>
        <source>System configuration restore the default configuration.</source>
        <translation>Systémová konfigurace byla obnovena na výchozí.</translation>
    </message>
    <message>
        <source>Do you want to save the modified system settings?</source>
        <translation>Chcete uložit změněná systémová nastavení?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>You are required to use user name and password to log in next time</source>
        <translation>Příště se budete muset přihlásit uživatelským jménem a heslem</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>Soubor neexistuje.</translation>
    </message>
    <message>
        <source>Email Test</source>
        <translation>Test e-mailu</translation>
    </message>
    <message>
        <source>Email test send successful.</source>
        <translation>Testovací e-mail byl odeslán.</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Odesílání...</translation>
    </message>
    <message>
        <source>Configure general settings of Vantic (TV wall dwell time, log expired time, image quality, etc.).</source>
        <translation>Konfigurace obecných nastavení Vantic (doba prodlevy TV stěny, doba platnosti logů, kvalita obrazu atd.).</translation>
    </message>
    <message>
        <source>Configure the saving path for record files, captured images, remote configuration files, etc.</source>
        <translation>Konfigurace cesty pro ukládání souborů záznamů, zachycených snímků, souborů vzdálené konfigurace atd.</translation>
    </message>
    <message>
        <source>Configure alarm sound for motion detection, video abnormal, alarm input and device abnormal.</source>
        <translation>Konfigurace zvuku alarmu pro detekci pohybu, poruchu videa, alarmový vstup a poruchu zařízení.</translation>
    </message>
</context>
<context>
    <name>CTitleBar</name>
    <message>
        <source>Shrink</source>
        <translation>Sbalit</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Rozbalit</translation>
    </message>
</context>
<context>
    <name>CTransactionSet</name>
    <message>
        <source>Card NO.</source>
        <translation>Č. karty</translation>
    </message>
    <message>
        <source>Trade Action</source>
        <translation>Transakce</translation>
    </message>
    <message>
        <source>Trade amount</source>
        <translation>Částka</translation>
    </message>
    <message>
        <source>Serial NO.</source>
        <translation>Sériové č.</translation>
    </message>
    <message>
        <source>InCard</source>
        <translation>Vložení karty</translation>
    </message>
    <message>
        <source>OutCard</source>
        <translation>Vysunutí karty</translation>
    </message>
    <message>
        <source>Trigger Channel</source>
        <translation>Spouštěcí kanál</translation>
    </message>
    <message>
        <source>SetTime</source>
        <translation>Nastavení času</translation>
    </message>
    <message>
        <source>GetStatus</source>
        <translation>Zjištění stavu</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Dotaz</translation>
    </message>
    <message>
        <source>WithDraw</source>
        <translation>Výběr</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Vklad</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Změna hesla</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Převod</translation>
    </message>
    <message>
        <source>Multiplier range is 0 to 255.</source>
        <translation>Násobitel: 0 až 255.</translation>
    </message>
    <message>
        <source>Extra length range is 0 to 255.</source>
        <translation>Délka navíc: 0 až 255.</translation>
    </message>
    <message>
        <source>Fixed length range is 0 to 32.</source>
        <translation>Pevná délka: 0 až 32.</translation>
    </message>
    <message>
        <source>Min value range is 0 to 32.</source>
        <translation>Minimum: 0 až 32.</translation>
    </message>
    <message>
        <source>Max value range is 0 to 32.</source>
        <translation>Maximum: 0 až 32.</translation>
    </message>
    <message>
        <source>X-axis range is 0 to 704.</source>
        <translation>Osa X: 0 až 704.</translation>
    </message>
    <message>
        <source>Y-axis range is 0 to 544.</source>
        <translation>Osa Y: 0 až 544.</translation>
    </message>
    <message>
        <source>Hex must be even number, please input again.</source>
        <translation>Počet šestnáctkových číslic musí být sudý, zadejte znovu.</translation>
    </message>
    <message>
        <source>Please input valid hex digit.</source>
        <translation>Zadejte platné šestnáctkové číslice.</translation>
    </message>
    <message>
        <source>Fixed offset cannot be empty.</source>
        <translation>Pevný posun nesmí být prázdný.</translation>
    </message>
    <message>
        <source>Multiplier cannot be empty.</source>
        <translation>Násobitel nesmí být prázdný.</translation>
    </message>
    <message>
        <source>Extra character len cannot be empty.</source>
        <translation>Délka znaků navíc nesmí být prázdná.</translation>
    </message>
    <message>
        <source>Fixed cannot be empty.</source>
        <translation>Pevná hodnota nesmí být prázdná.</translation>
    </message>
    <message>
        <source>Min cannot be empty.</source>
        <translation>Minimum nesmí být prázdné.</translation>
    </message>
    <message>
        <source>Max cannot be empty.</source>
        <translation>Maximum nesmí být prázdné.</translation>
    </message>
    <message>
        <source>Length value cannot be empty.</source>
        <translation>Délka nesmí být prázdná.</translation>
    </message>
    <message>
        <source>Position cannot be empty.</source>
        <translation>Pozice nesmí být prázdná.</translation>
    </message>
    <message>
        <source>X-axis cannot be empty.</source>
        <translation>Osa X nesmí být prázdná.</translation>
    </message>
    <message>
        <source>Y-axis cannot be empty.</source>
        <translation>Osa Y nesmí být prázdná.</translation>
    </message>
    <message>
        <source>Variable max value should not be less than min value.</source>
        <translation>Maximum proměnné nesmí být menší než minimum.</translation>
    </message>
</context>
<context>
    <name>CTransactionSetClass</name>
    <message>
        <source>Main Type:</source>
        <translation>Hlavní typ:</translation>
    </message>
    <message>
        <source>Sub Type:</source>
        <translation>Podtyp:</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Umístění</translation>
    </message>
    <message>
        <source>Fixed Offset</source>
        <translation>Pevný posun</translation>
    </message>
    <message>
        <source>Token Offset</source>
        <translation>Posun podle značky</translation>
    </message>
    <message>
        <source>Token Value:</source>
        <translation>Hodnota značky:</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>Multiplier:</source>
        <translation>Násobitel:</translation>
    </message>
    <message>
        <source>Extra Character Len:</source>
        <translation>Délka znaků navíc:</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Délka</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Pevná</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Proměnná</translation>
    </message>
    <message>
        <source>Min:</source>
        <translation>Min.:</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>Max.:</translation>
    </message>
    <message>
        <source>Termination Character:</source>
        <translation>Ukončovací znak:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Length Value:</source>
        <translation>Délka:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Pozice:</translation>
    </message>
    <message>
        <source>Overlay Position</source>
        <translation>Pozice překryvu</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žádné</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Vlastní</translation>
    </message>
    <message>
        <source>X-axis:</source>
        <translation>Osa X:</translation>
    </message>
    <message>
        <source>Y-axis:</source>
        <translation>Osa Y:</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Ostatní</translation>
    </message>
    <message>
        <source>Display Prefix:</source>
        <translation>Zobrazit předponu:</translation>
    </message>
    <message>
        <source>Action Code:</source>
        <translation>Kód akce:</translation>
    </message>
</context>
<context>
    <name>CTriggerSet</name>
    <message>
        <source>All</source>
        <translation>Vše</translation>
    </message>
    <message>
        <source>Time delay range is 0 to 3600.</source>
        <translation>Zpoždění: 0 až 3600.</translation>
    </message>
    <message>
        <source>Analog </source>
        <translation>Analogový </translation>
    </message>
    <message>
        <source>Time delay cannot be empty.</source>
        <translation>Zpoždění nesmí být prázdné.</translation>
    </message>
</context>
<context>
    <name>CTriggerSetClass</name>
    <message>
        <source>Trigger Channel</source>
        <translation>Spouštěcí kanál</translation>
    </message>
    <message>
        <source>Enable Time Delay</source>
        <translation>Povolit zpoždění</translation>
    </message>
    <message>
        <source>Time delay:</source>
        <translation>Zpoždění:</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekundy</translation>
    </message>
</context>
<context>
    <name>CUserConfig</name>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Uživatelské jméno nesmí být prázdné.</translation>
    </message>
    <message>
        <source>This user name already exist.</source>
        <translation>Toto uživatelské jméno již existuje.</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>Zadaná hesla se neshodují.</translation>
    </message>
    <message>
        <source>Register failed!</source>
        <translation>Registrace se nezdařila!</translation>
    </message>
    <message>
        <source>Modify user level failed!</source>
        <translation>Změna úrovně uživatele se nezdařila!</translation>
    </message>
    <message>
        <source>Modify user name failed!</source>
        <translation>Změna uživatelského jména se nezdařila!</translation>
    </message>
    <message>
        <source>Modify user password failed!</source>
        <translation>Změna hesla uživatele se nezdařila!</translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation>Upravit uživatele</translation>
    </message>
    <message>
        <source>Save succeed!</source>
        <translation>Uloženo!</translation>
    </message>
</context>
<context>
    <name>CUserConfigWidget</name>
    <message>
        <source>Basic info</source>
        <translation>Základní údaje</translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation>Typ uživatele:</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Správce</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operátor</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Uživatelské jméno:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Heslo:</translation>
    </message>
    <message>
        <source>Verify:</source>
        <translation>Ověření:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Oprávnění</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Výchozí</translation>
    </message>
</context>
<context>
    <name>CUserLoginDialog</name>
    <message>
        <source>The user name &quot;%1&quot; is longer than the %2 bytes a user name may have (it comes from an older or imported database), so the login does not take it. A super user can give it a shorter name in User Management.</source>
        <translation>Uživatelské jméno „%1“ je delší než %2 bajtů, které uživatelské jméno smí mít (pochází ze starší nebo importované databáze), proto je přihlášení nepřijme. Superuživatel mu může ve Správě uživatelů dát kratší jméno.</translation>
    </message>
    <message>
        <source>Please create a super user for login.</source>
        <translation>Vytvořte superuživatele pro přihlášení.</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Uživatel:</translation>
    </message>
    <message>
        <source>Super User:</source>
        <translation>Uživatel:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Heslo:</translation>
    </message>
    <message>
        <source>Verification:</source>
        <translation>Ověření:</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>Automatické přihlášení</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Přihlásit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Register Administrator</source>
        <translation>Registrovat správce</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Vytvořit</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Odemknout</translation>
    </message>
    <message>
        <source>User Lock</source>
        <translation>Zamčení uživatele</translation>
    </message>
    <message>
        <source>User Switch</source>
        <translation>Přepnout uživatele</translation>
    </message>
    <message>
        <source>Please register super user.</source>
        <translation>Zaregistrujte superuživatele.</translation>
    </message>
    <message>
        <source>Password you typed do not match.</source>
        <translation>Zadaná hesla se neshodují.</translation>
    </message>
    <message>
        <source>Failed to register the super user.</source>
        <translation>Registrace superuživatele se nezdařila.</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>Přihlášení uživatele</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback, do you want to stop it.</source>
        <translation>Některá kamera je v náhledu nebo přehrávání, chcete ji zastavit?</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Uživatelské jméno nesmí být prázdné.</translation>
    </message>
    <message>
        <source>User does not exist.</source>
        <translation>Uživatel neexistuje.</translation>
    </message>
    <message>
        <source>Password is incorrect.</source>
        <translation>Heslo není správné.</translation>
    </message>
    <message>
        <source>Login failed.</source>
        <translation>Přihlášení se nezdařilo.</translation>
    </message>
    <message>
        <source>User Logout</source>
        <translation>Odhlášení uživatele</translation>
    </message>
    <message>
        <source>User Unlock</source>
        <translation>Odemčení uživatele</translation>
    </message>
</context>
<context>
    <name>CUserManagement</name>
    <message>
        <source>Add User</source>
        <translation>Přidat uživatele</translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation>Upravit uživatele</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Odstranit uživatele</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected user?</source>
        <translation>Opravdu chcete odstranit vybraného uživatele?</translation>
    </message>
</context>
<context>
    <name>CUserManagementClass</name>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
</context>
<context>
    <name>CUserPerModel</name>
    <message>
        <source>All</source>
        <translation>Vše</translation>
    </message>
</context>
<context>
    <name>CValidateLineEdit</name>
    <message>
        <source>Input cannot contain any of the following characters:</source>
        <translation>Vstup nesmí obsahovat žádný z těchto znaků:</translation>
    </message>
</context>
<context>
    <name>CValidateLineEditEx</name>
    <message>
        <source>Input cannot contain any of the following characters:</source>
        <translation>Vstup nesmí obsahovat žádný z těchto znaků:</translation>
    </message>
</context>
<context>
    <name>CVanticApplication</name>
    <message>
        <source>&quot;%1&quot; is missing from the application folder, where the client has run before.
%2</source>
        <translation>„%1“ chybí ve složce aplikace, ve které klient již dříve běžel.
%2</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>IPCamera</source>
        <translation>IP kamera</translation>
    </message>
    <message>
        <source>ZeroCamera</source>
        <translation>Nulová kamera</translation>
    </message>
    <message>
        <source>Failed to setup alarm, device name: %s, error code: %d.</source>
        <translation>Zapnutí příjmu alarmů se nezdařilo, zařízení: %s, kód chyby: %d.</translation>
    </message>
    <message>
        <source>Failed to setup alarm, NVR name: %s, error code: %d.</source>
        <translation>Zapnutí příjmu alarmů se nezdařilo, NVR: %s, kód chyby: %d.</translation>
    </message>
    <message>
        <source>Failed to setup alarm, decoder name: %s, error code: %d.</source>
        <translation>Zapnutí příjmu alarmů se nezdařilo, dekodér: %s, kód chyby: %d.</translation>
    </message>
    <message>
        <source>Vantic</source>
        <translation>Vantic</translation>
    </message>
    <message>
        <source>Database disk image is malformed, try to repair.</source>
        <translation>Obraz disku databáze je poškozen, pokus o opravu.</translation>
    </message>
    <message>
        <source>Take effect after reboot.</source>
        <translation>Projeví se po restartu.</translation>
    </message>
    <message>
        <source>Database exception occurs, please reinstall the database. code:</source>
        <translation>Došlo k poruše databáze, přeinstalujte databázi. Kód:</translation>
    </message>
    <message>
        <source>Capture a database exception, please restart the program. Error code: %1.</source>
        <translation>Došlo k poruše databáze, restartujte program. Kód chyby: %1.</translation>
    </message>
    <message>
        <source>Failed to allocate memory, please restart the program.</source>
        <translation>Přidělení paměti se nezdařilo, restartujte program.</translation>
    </message>
    <message>
        <source>Capture to an unknown error, please restart the program. The first level error code: %1. The second level error code: %2.</source>
        <translation>Došlo k neznámé chybě, restartujte program. Kód chyby první úrovně: %1. Kód chyby druhé úrovně: %2.</translation>
    </message>
    <message>
        <source>The copy waiting in &quot;maintain/&quot; took its place.</source>
        <translation>Jeho místo zaujala kopie čekající ve složce &quot;maintain/&quot;.</translation>
    </message>
    <message>
        <source>The empty database that comes with the client took its place: what was stored in it must be restored from a backup or entered again.</source>
        <translation>Jeho místo zaujala prázdná databáze dodávaná s klientem: co v něm bylo uloženo, je nutné obnovit ze zálohy nebo zadat znovu.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; %2
It was kept as &quot;%3&quot;.
%4</source>
        <translation>Soubor &quot;%1&quot; %2
Byl uchován jako &quot;%3&quot;.
%4</translation>
    </message>
    <message>
        <source>is not a database of this client, or part of it is missing.</source>
        <translation>není databází tohoto klienta nebo jeho část chybí.</translation>
    </message>
    <message>
        <source>is damaged.</source>
        <translation>je poškozen.</translation>
    </message>
    <message>
        <source>Database is not existed or read only.</source>
        <translation>Databáze neexistuje nebo je jen pro čtení.</translation>
    </message>
    <message>
        <source>Database is used by another program.</source>
        <translation>Databázi používá jiný program.</translation>
    </message>
    <message>
        <source>Database cannot be read from the disk.</source>
        <translation>Databázi nelze přečíst z disku.</translation>
    </message>
    <message>
        <source>Sensor Alarm</source>
        <translation>Alarm senzoru</translation>
    </message>
    <message>
        <source>HDD Full Alarm</source>
        <translation>Alarm: HDD plný</translation>
    </message>
    <message>
        <source>Video Lost Alarm</source>
        <translation>Alarm: ztráta videa</translation>
    </message>
    <message>
        <source>Motion Detection Alarm</source>
        <translation>Alarm: detekce pohybu</translation>
    </message>
    <message>
        <source>HDD Unformatted Alarm</source>
        <translation>Alarm: HDD nenaformátován</translation>
    </message>
    <message>
        <source>HDD Read/Write Error Alarm</source>
        <translation>Alarm: chyba čtení/zápisu HDD</translation>
    </message>
    <message>
        <source>Video Tampering Alarm</source>
        <translation>Alarm: sabotáž videa</translation>
    </message>
    <message>
        <source>Video Standard Mismatch Alarm</source>
        <translation>Alarm: neshoda video standardu</translation>
    </message>
    <message>
        <source>Illegal Access Alarm</source>
        <translation>Alarm: neoprávněný přístup</translation>
    </message>
    <message>
        <source>Video Signal Exception</source>
        <translation>Porucha videosignálu</translation>
    </message>
    <message>
        <source>Alarm For Record Error</source>
        <translation>Alarm: chyba záznamu</translation>
    </message>
    <message>
        <source>Array Exception</source>
        <translation>Porucha pole</translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch</source>
        <translation>Neshoda rozlišení vstupu a záznamu</translation>
    </message>
    <message>
        <source>Unknow alarm</source>
        <translation>Neznámý alarm</translation>
    </message>
    <message>
        <source>Pir alarm</source>
        <translation>Alarm PIR</translation>
    </message>
    <message>
        <source>Wireless alarm</source>
        <translation>Bezdrátový alarm</translation>
    </message>
    <message>
        <source>Emergency alarm</source>
        <translation>Nouzový alarm</translation>
    </message>
    <message>
        <source>Cross armed surface alarm</source>
        <translation>Alarm: překročení střežené plochy</translation>
    </message>
    <message>
        <source>Enter alarm</source>
        <translation>Alarm: vstup do oblasti</translation>
    </message>
    <message>
        <source>Leave alarm</source>
        <translation>Alarm: opuštění oblasti</translation>
    </message>
    <message>
        <source>Intrusion alarm</source>
        <translation>Alarm: narušení</translation>
    </message>
    <message>
        <source>Loitering alarm</source>
        <translation>Alarm: potulování</translation>
    </message>
    <message>
        <source>Things take place alarm</source>
        <translation>Alarm: odložení/odebrání předmětu</translation>
    </message>
    <message>
        <source>Parking alarm</source>
        <translation>Alarm: parkování</translation>
    </message>
    <message>
        <source>Rapid motion alarm</source>
        <translation>Alarm: rychlý pohyb</translation>
    </message>
    <message>
        <source>People gathering alarm</source>
        <translation>Alarm: shlukování osob</translation>
    </message>
</context>
<context>
    <name>CWindowTitle</name>
    <message>
        <source>Vantic</source>
        <translation>Vantic</translation>
    </message>
    <message>
        <source>1024*768</source>
        <translation>1024*768</translation>
    </message>
    <message>
        <source>1280*1024</source>
        <translation>1280*1024</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Celá obrazovka</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Soubor</translation>
    </message>
    <message>
        <source>Open Snapshot File</source>
        <translation>Otevřít soubor snímku</translation>
    </message>
    <message>
        <source>Open Video File</source>
        <translation>Otevřít videosoubor</translation>
    </message>
    <message>
        <source>Open Log File</source>
        <translation>Otevřít soubor logu</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>S&amp;ystém</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Zamknout</translation>
    </message>
    <message>
        <source>Switch User</source>
        <translation>Přepnout uživatele</translation>
    </message>
    <message>
        <source>System Option</source>
        <translation>Možnosti systému</translation>
    </message>
    <message>
        <source>Import Client Config File</source>
        <translation>Importovat konfigurační soubor klienta</translation>
    </message>
    <message>
        <source>Export Client Config File</source>
        <translation>Exportovat konfigurační soubor klienta</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Zobrazení</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Ovládací panel</translation>
    </message>
    <message>
        <source>Main View</source>
        <translation>Hlavní pohled</translation>
    </message>
    <message>
        <source>Emap View</source>
        <translation>E-mapa</translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation>Hledání událostí</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Přehrávání</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Nástroje</translation>
    </message>
    <message>
        <source>Camera Import</source>
        <translation>Import kamer</translation>
    </message>
    <message>
        <source>Camera Config</source>
        <translation>Konfigurace kamer</translation>
    </message>
    <message>
        <source>User Management</source>
        <translation>Správa uživatelů</translation>
    </message>
    <message>
        <source>DVR Management</source>
        <translation>Správa DVR</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Vysílání</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>Zastřežení zařízení</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Nápo&amp;věda</translation>
    </message>
    <message>
        <source>Open Guide</source>
        <translation>Otevřít průvodce</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>Uživatelská příručka</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programu</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>Správa NVR</translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation>Správa streamovacích serverů</translation>
    </message>
    <message>
        <source>TV Wall</source>
        <translation>Videostěna</translation>
    </message>
    <message>
        <source>Please Select A Database File</source>
        <translation>Vyberte soubor databáze</translation>
    </message>
    <message>
        <source>Database Files</source>
        <translation>Soubory databáze</translation>
    </message>
    <message>
        <source>Being Imported Into The Database</source>
        <translation>Probíhá import do databáze</translation>
    </message>
    <message>
        <source>Filed to Import the database, not allowed to import this file. </source>
        <translation>Import databáze se nezdařil, tento soubor nelze importovat. </translation>
    </message>
    <message>
        <source>Being imported into the database.</source>
        <translation>Probíhá import do databáze.</translation>
    </message>
    <message>
        <source>Import databases successful. Please restart the software.</source>
        <translation>Databáze byly importovány. Restartujte program.</translation>
    </message>
    <message>
        <source>No Export Configuration File privilege.</source>
        <translation>Chybí oprávnění k exportu konfiguračního souboru.</translation>
    </message>
    <message>
        <source>Export Database File</source>
        <translation>Exportovat soubor databáze</translation>
    </message>
    <message>
        <source>Config Files</source>
        <translation>Konfigurační soubory</translation>
    </message>
    <message>
        <source>Being Exported Database</source>
        <translation>Probíhá export databáze</translation>
    </message>
    <message>
        <source>Export databases successful.</source>
        <translation>Databáze byly exportovány.</translation>
    </message>
</context>
<context>
    <name>DataBase</name>
    <message>
        <source>The copy of &quot;%1&quot; waiting in &quot;maintain/&quot; is damaged and was not used.
It was kept as &quot;%2&quot;.</source>
        <translation>Kopie souboru &quot;%1&quot; čekající ve složce &quot;maintain/&quot; je poškozená a nebyla použita.
Byla uchována jako &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Failed to replace database, unable to copy database.</source>
        <translation>Nahrazení databáze se nezdařilo, databázi nelze zkopírovat.</translation>
    </message>
    <message>
        <source>Failed to upgrade database, unable to copy database.</source>
        <translation>Aktualizace databáze se nezdařila, databázi nelze zkopírovat.</translation>
    </message>
    <message>
        <source>Failed to upgrade database, error code:</source>
        <translation>Aktualizace databáze se nezdařila, kód chyby:</translation>
    </message>
    <message>
        <source>Failed to copy benchmark database, benchmark database is not existed.</source>
        <translation>Kopírování referenční databáze se nezdařilo, referenční databáze neexistuje.</translation>
    </message>
    <message>
        <source>Failed to copy benchmark database, benchmark database is damaged.</source>
        <translation>Kopírování referenční databáze se nezdařilo, referenční databáze je poškozená.</translation>
    </message>
    <message>
        <source>Failed to copy benchmark database, unable to copy database.</source>
        <translation>Kopírování referenční databáze se nezdařilo, databázi nelze zkopírovat.</translation>
    </message>
    <message>
        <source>Requires the application to repair a database.</source>
        <translation>Aplikace musí opravit databázi.</translation>
    </message>
    <message>
        <source>The database could not be repaired, please restore it from a backup.</source>
        <translation>Databázi se nepodařilo opravit, obnovte ji ze zálohy.</translation>
    </message>
</context>
<context>
    <name>DecodeDevModel</name>
    <message>
        <source>Nick Name</source>
        <translation>Přezdívka</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Sériové č.</translation>
    </message>
</context>
<context>
    <name>DecodeWndConfig</name>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Alarm Input Number:</source>
        <translation>Počet vstupů alarmu:</translation>
    </message>
    <message>
        <source>Alarm Output Number:</source>
        <translation>Počet výstupů alarmu:</translation>
    </message>
    <message>
        <source>Bits Per Second:</source>
        <translation>Rychlost (b/s):</translation>
    </message>
    <message>
        <source>Channel Number:</source>
        <translation>Počet kanálů:</translation>
    </message>
    <message>
        <source>Date Bits:</source>
        <translation>Datové bity:</translation>
    </message>
    <message>
        <source>DecodeConfig</source>
        <translation>Konfigurace dekodéru</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Výchozí</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>Sériové číslo zařízení:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Typ zařízení:</translation>
    </message>
    <message>
        <source>Encode Version:</source>
        <translation>Verze kódování:</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Porucha</translation>
    </message>
    <message>
        <source>Flow Control:</source>
        <translation>Řízení toku:</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>Hardware Version:</source>
        <translation>Verze hardwaru:</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Síť</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Ostatní</translation>
    </message>
    <message>
        <source>Panel Version:</source>
        <translation>Verze panelu:</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>Parita:</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>Průběh:</translation>
    </message>
    <message>
        <source>RS232 Settings</source>
        <translation>Nastavení RS232</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Stop Bits:</source>
        <translation>Stop bity:</translation>
    </message>
    <message>
        <source>Update Remotely</source>
        <translation>Vzdálená aktualizace</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aktualizace</translation>
    </message>
    <message>
        <source>Upgrade File:</source>
        <translation>Soubor aktualizace:</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Uživatel</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>Informace o verzi</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Verze:</translation>
    </message>
    <message>
        <source>Working Model:</source>
        <translation>Pracovní režim:</translation>
    </message>
</context>
<context>
    <name>DecoderConfigAlarmPage</name>
    <message>
        <source>Alarm Input Settings</source>
        <translation>Nastavení alarmového vstupu</translation>
    </message>
    <message>
        <source>Alarm Input:</source>
        <translation>Alarmový vstup:</translation>
    </message>
    <message>
        <source>IP Adress:</source>
        <translation>IP adresa:</translation>
    </message>
    <message>
        <source>Alarm Name:</source>
        <translation>Název alarmu:</translation>
    </message>
    <message>
        <source>Alarm Status:</source>
        <translation>Stav alarmu:</translation>
    </message>
    <message>
        <source>Enable Alarm Actions</source>
        <translation>Povolit akce při alarmu</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>Plán zastřežení:</translation>
    </message>
    <message>
        <source>Alarm Schedule settings,maximum 8 time frames pre day</source>
        <translation>Plán alarmů, nejvýše 8 časových úseků denně</translation>
    </message>
    <message>
        <source>Alarm Actions</source>
        <translation>Akce při alarmu</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Alarm trigger Mode,Trigger Recording.PTZ Linkage.</source>
        <translation>Reakce na alarm: spuštění záznamu, PTZ.</translation>
    </message>
    <message>
        <source>Alarm Output Settings</source>
        <translation>Nastavení alarmového výstupu</translation>
    </message>
    <message>
        <source>Alarm Output:</source>
        <translation>Alarmový výstup:</translation>
    </message>
    <message>
        <source>Delay:</source>
        <translation>Zpoždění:</translation>
    </message>
    <message>
        <source>There are 8time frames each day for arming,the alarm only valid during the time frames.</source>
        <translation>Každý den má 8 časových úseků zastřežení, alarm platí jen v těchto úsecích.</translation>
    </message>
</context>
<context>
    <name>DecoderConfigExceptionPage</name>
    <message>
        <source>Exception Type:</source>
        <translation>Typ poruchy:</translation>
    </message>
    <message>
        <source>Alarm handle Method</source>
        <translation>Způsob zpracování alarmu</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Zvukové upozornění</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Spustit alarmový výstup</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Odeslat do centra</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Alarmový výstup</translation>
    </message>
</context>
<context>
    <name>DecoderConfigGeneralPage</name>
    <message>
        <source>Device Infomation</source>
        <translation>Informace o zařízení</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Název zařízení:</translation>
    </message>
    <message>
        <source>Device No.</source>
        <translation>Č. zařízení</translation>
    </message>
</context>
<context>
    <name>DecoderConfigLogPage</name>
    <message>
        <source>Query Mode:</source>
        <translation>Režim hledání:</translation>
    </message>
    <message>
        <source>Main Type:</source>
        <translation>Hlavní typ:</translation>
    </message>
    <message>
        <source>Minor Type:</source>
        <translation>Podtyp:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Čas začátku:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Čas konce:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hledat</translation>
    </message>
</context>
<context>
    <name>DecoderConfigNetworkPage</name>
    <message>
        <source>Network Settings</source>
        <translation>Nastavení sítě</translation>
    </message>
    <message>
        <source>NIC Type:</source>
        <translation>Typ síťové karty:</translation>
    </message>
    <message>
        <source>Device IP Address:</source>
        <translation>IP adresa zařízení:</translation>
    </message>
    <message>
        <source>Device Port:</source>
        <translation>Port zařízení:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Maska podsítě:</translation>
    </message>
    <message>
        <source>Default Gateway:</source>
        <translation>Výchozí brána:</translation>
    </message>
    <message>
        <source>MAC:</source>
        <translation>MAC:</translation>
    </message>
    <message>
        <source>Obtain Auto</source>
        <translation>Získat automaticky</translation>
    </message>
    <message>
        <source>NTP:</source>
        <translation>NTP:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>DDNS:</source>
        <translation>DDNS:</translation>
    </message>
    <message>
        <source>Advanced:</source>
        <translation>Pokročilé:</translation>
    </message>
</context>
<context>
    <name>DecoderConfigUserPage</name>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
</context>
<context>
    <name>DeviceConfigAlarmPage</name>
    <message>
        <source>Alarm Input Settings</source>
        <translation>Nastavení alarmového vstupu</translation>
    </message>
    <message>
        <source>Alarm Input:</source>
        <translation>Alarmový vstup:</translation>
    </message>
    <message>
        <source>IP Adress:</source>
        <translation>IP adresa:</translation>
    </message>
    <message>
        <source>Alarm Name:</source>
        <translation>Název alarmu:</translation>
    </message>
    <message>
        <source>Alarm Status:</source>
        <translation>Stav alarmu:</translation>
    </message>
    <message>
        <source>Enable Alarm Actions</source>
        <translation>Povolit akce při alarmu</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>Plán zastřežení:</translation>
    </message>
    <message>
        <source>Alarm Schedule settings,maximum 8 time frames per day.</source>
        <translation>Plán alarmů, nejvýše 8 časových úseků denně.</translation>
    </message>
    <message>
        <source>Alarm Actions</source>
        <translation>Akce při alarmu</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Alarm trigger Mode,Trigger Recording.PTZ Linkage.</source>
        <translation>Reakce na alarm: spuštění záznamu, PTZ.</translation>
    </message>
    <message>
        <source>Other Alarm</source>
        <translation>Ostatní alarmy</translation>
    </message>
    <message>
        <source>Alarm Type:</source>
        <translation>Typ alarmu:</translation>
    </message>
    <message>
        <source>Alarm trigger Mode.</source>
        <translation>Reakce na alarm.</translation>
    </message>
    <message>
        <source>Alarm Output Settings</source>
        <translation>Alarmový výstup</translation>
    </message>
    <message>
        <source>Alarm Output:</source>
        <translation>Alarmový výstup:</translation>
    </message>
    <message>
        <source>Delay:</source>
        <translation>Zpoždění:</translation>
    </message>
    <message>
        <source>There are 8time frames each day for arming,the alarm only valid during the time frames.</source>
        <translation>Každý den má 8 časových úseků zastřežení, alarm platí jen v těchto úsecích.</translation>
    </message>
</context>
<context>
    <name>DeviceConfigAtmPage</name>
    <message>
        <source>ATM Settings</source>
        <translation>Nastavení ATM</translation>
    </message>
    <message>
        <source>ATM:</source>
        <translation>ATM:</translation>
    </message>
    <message>
        <source>Input Mode:</source>
        <translation>Režim vstupu:</translation>
    </message>
    <message>
        <source>Network Interception</source>
        <translation>Síťové zachytávání</translation>
    </message>
    <message>
        <source>IP Network</source>
        <translation>IP síť</translation>
    </message>
    <message>
        <source>Serial Interception</source>
        <translation>Sériové zachytávání</translation>
    </message>
    <message>
        <source>Serial Network</source>
        <translation>Sériová síť</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP adresa:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>ATM Type:</source>
        <translation>Typ ATM:</translation>
    </message>
    <message>
        <source>Packet Analysis:</source>
        <translation>Analýza paketů:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Transaction information:</source>
        <translation>Informace o transakcích:</translation>
    </message>
    <message>
        <source>Channel Trigger:</source>
        <translation>Spouštěcí kanál:</translation>
    </message>
    <message>
        <source>Enable ATM</source>
        <translation>Povolit ATM</translation>
    </message>
</context>
<context>
    <name>DeviceConfigChannelsPage</name>
    <message>
        <source>Analog Channels:</source>
        <translation>Analogové kanály:</translation>
    </message>
    <message>
        <source>En/Disable</source>
        <translation>Povolit/zakázat</translation>
    </message>
    <message>
        <source>Digital Channels:  </source>
        <translation>Digitální kanály:  </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Net Config</source>
        <translation>Síť</translation>
    </message>
    <message>
        <source>Password Config</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Custom Protocol Manage</source>
        <translation>Vlastní protokoly</translation>
    </message>
</context>
<context>
    <name>DeviceConfigExceptionPage</name>
    <message>
        <source>Exception Type:</source>
        <translation>Typ poruchy:</translation>
    </message>
    <message>
        <source>Alarm handle Method</source>
        <translation>Způsob zpracování alarmu</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Zvukové upozornění</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Spustit alarmový výstup</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Odeslat do centra</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>Reakce: e-mail</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Alarmový výstup</translation>
    </message>
</context>
<context>
    <name>DeviceConfigFilesPage</name>
    <message>
        <source>Record File</source>
        <translation>Soubor záznamu</translation>
    </message>
    <message>
        <source>Snapshot File</source>
        <translation>Soubor snímku</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Kanál:</translation>
    </message>
    <message>
        <source>Attribute:</source>
        <translation>Vlastnost:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Čas začátku:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Čas konce:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Export Picture</source>
        <translation>Exportovat obrázky</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Zálohovat</translation>
    </message>
</context>
<context>
    <name>DeviceConfigGeneralPage</name>
    <message>
        <source>Device Infomation</source>
        <translation>Informace o zařízení</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Název zařízení:</translation>
    </message>
    <message>
        <source>Device No.:</source>
        <translation>Č. zařízení:</translation>
    </message>
    <message>
        <source>Record Replace:</source>
        <translation>Přepisování záznamů:</translation>
    </message>
    <message>
        <source>Main BNC scale:</source>
        <translation>Měřítko hlavního BNC:</translation>
    </message>
    <message>
        <source>Spot BNC scale:</source>
        <translation>Měřítko pom. BNC:</translation>
    </message>
    <message>
        <source>Menu Output Mode:</source>
        <translation>Režim výstupu nabídky:</translation>
    </message>
    <message>
        <source>Synchronous IPC</source>
        <translation>Synchronizace IPC</translation>
    </message>
    <message>
        <source>IPC Plug and Play</source>
        <translation>Plug and Play pro IPC</translation>
    </message>
</context>
<context>
    <name>DeviceConfigHddPage</name>
    <message>
        <source>Disk Raid</source>
        <translation>RAID disků</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Průběh:</translation>
    </message>
    <message>
        <source>%p%</source>
        <translation>%p%</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formátovat</translation>
    </message>
    <message>
        <source>Storage Mode:</source>
        <translation>Režim úložiště:</translation>
    </message>
    <message>
        <source>HDD Group Attribute</source>
        <translation>Skupiny HDD</translation>
    </message>
    <message>
        <source>Quota</source>
        <translation>Kvóta</translation>
    </message>
    <message>
        <source>Draw Frame</source>
        <translation>Prořeďování</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>NFS Config</source>
        <translation>Konfigurace NFS</translation>
    </message>
    <message>
        <source>Raid Config</source>
        <translation>Konfigurace RAID</translation>
    </message>
    <message>
        <source>eSATA/miniSAS Config</source>
        <translation>Konfigurace eSATA/miniSAS</translation>
    </message>
    <message>
        <source>Delete Invalid Disk</source>
        <translation>Odstranit neplatný disk</translation>
    </message>
    <message>
        <source>Device Log Backup</source>
        <translation>Záloha logu zařízení</translation>
    </message>
</context>
<context>
    <name>DeviceConfigLogPage</name>
    <message>
        <source>Query Mode:</source>
        <translation>Režim hledání:</translation>
    </message>
    <message>
        <source>Main Type:</source>
        <translation>Hlavní typ:</translation>
    </message>
    <message>
        <source>Minor Type:</source>
        <translation>Podtyp:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Čas začátku:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Čas konce:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Zálohovat</translation>
    </message>
</context>
<context>
    <name>DeviceConfigNetworkPage</name>
    <message>
        <source>Network Settings</source>
        <translation>Nastavení sítě</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Režim:</translation>
    </message>
    <message>
        <source>NetWork Fault Tolerant</source>
        <translation>Odolnost proti poruchám</translation>
    </message>
    <message>
        <source>Load Balancing</source>
        <translation>Vyrovnávání zátěže</translation>
    </message>
    <message>
        <source>Multiple Settings</source>
        <translation>Více adres</translation>
    </message>
    <message>
        <source>NIC1</source>
        <translation>NIC1</translation>
    </message>
    <message>
        <source>NIC2</source>
        <translation>NIC2</translation>
    </message>
    <message>
        <source>NIC Type:</source>
        <translation>Typ síťové karty:</translation>
    </message>
    <message>
        <source>Device IP Address:</source>
        <translation>IP adresa zařízení:</translation>
    </message>
    <message>
        <source>Obtain Auto</source>
        <translation>Získat automaticky</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Maska podsítě:</translation>
    </message>
    <message>
        <source>Default Gateway:</source>
        <translation>Výchozí brána:</translation>
    </message>
    <message>
        <source>MAC:</source>
        <translation>MAC:</translation>
    </message>
    <message>
        <source>MTU(Byte):</source>
        <translation>MTU (bajty):</translation>
    </message>
    <message>
        <source>Device Port:</source>
        <translation>Port zařízení:</translation>
    </message>
    <message>
        <source>Multicast:</source>
        <translation>Multicast:</translation>
    </message>
    <message>
        <source>Http Port:</source>
        <translation>Port HTTP:</translation>
    </message>
    <message>
        <source>Default Route:</source>
        <translation>Výchozí trasa:</translation>
    </message>
    <message>
        <source>LAN1</source>
        <translation>LAN1</translation>
    </message>
    <message>
        <source>LAN2</source>
        <translation>LAN2</translation>
    </message>
    <message>
        <source>Main NIC:</source>
        <translation>Hlavní síťová karta:</translation>
    </message>
    <message>
        <source>Rtsp Port:</source>
        <translation>Port RTSP:</translation>
    </message>
    <message>
        <source>POE:</source>
        <translation>PoE:</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Pokročilé</translation>
    </message>
    <message>
        <source>NTP:</source>
        <translation>NTP:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>PPPOE:</source>
        <translation>PPPoE:</translation>
    </message>
    <message>
        <source>DDNS:</source>
        <translation>DDNS:</translation>
    </message>
    <message>
        <source>Wifi:</source>
        <translation>Wi-Fi:</translation>
    </message>
    <message>
        <source>FTP:</source>
        <translation>FTP:</translation>
    </message>
    <message>
        <source>SNMP:</source>
        <translation>SNMP:</translation>
    </message>
    <message>
        <source>UPnP:</source>
        <translation>UPnP:</translation>
    </message>
    <message>
        <source>Bonjour:</source>
        <translation>Bonjour:</translation>
    </message>
    <message>
        <source>SOCKS:</source>
        <translation>SOCKS:</translation>
    </message>
    <message>
        <source>Qos:</source>
        <translation>QoS:</translation>
    </message>
    <message>
        <source>HTTPS:</source>
        <translation>HTTPS:</translation>
    </message>
    <message>
        <source>Advanced:</source>
        <translation>Pokročilé:</translation>
    </message>
    <message>
        <source>DST:</source>
        <translation>Letní čas:</translation>
    </message>
</context>
<context>
    <name>DeviceConfigZeroChannelPage</name>
    <message>
        <source>Parameter Settings</source>
        <translation>Nastavení parametrů</translation>
    </message>
    <message>
        <source>Zero-channel Coding:</source>
        <translation>Nulový kanál:</translation>
    </message>
    <message>
        <source>Max Bitrate:</source>
        <translation>Max. datový tok:</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Snímková frekvence:</translation>
    </message>
    <message>
        <source>Split Screen settings</source>
        <translation>Rozdělení obrazovky</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Režim:</translation>
    </message>
    <message>
        <source>Dwell Time:</source>
        <translation>Doba prodlevy:</translation>
    </message>
    <message>
        <source>Camera Order:</source>
        <translation>Pořadí kamer:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
</context>
<context>
    <name>DeviceModel</name>
    <message>
        <source>Nick Name</source>
        <translation>Přezdívka</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Device Serial</source>
        <translation>Sériové č. zařízení</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aktualizace</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Zařízení</translation>
    </message>
    <message>
        <source>New firmware update is available!</source>
        <translation>Je dostupná nová aktualizace firmwaru!</translation>
    </message>
    <message>
        <source>Firmware upgrade might take 1 to 5 mins, Please wait...</source>
        <translation>Aktualizace firmwaru může trvat 1 až 5 minut, čekejte prosím...</translation>
    </message>
</context>
<context>
    <name>DlgAlarmOut</name>
    <message>
        <source>Alarm Output Control</source>
        <translation>Ovládání alarmových výstupů</translation>
    </message>
</context>
<context>
    <name>GroupComboModel</name>
    <message>
        <source>All Group</source>
        <translation>Všechny skupiny</translation>
    </message>
</context>
<context>
    <name>LoadLogFile</name>
    <message>
        <source>Log File</source>
        <translation>Soubor logu</translation>
    </message>
    <message>
        <source>Open Log File</source>
        <translation>Otevřít soubor logu</translation>
    </message>
    <message>
        <source>Log Files (*.xml)</source>
        <translation>Soubory logu (*.xml)</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Operation Time</source>
        <translation>Čas operace</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Obsah</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>Název serveru</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Název kanálu</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Akce</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>Poznámka k alarmu</translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation>Čas operace</translation>
    </message>
    <message>
        <source>Major Type</source>
        <translation>Hlavní typ</translation>
    </message>
    <message>
        <source>Minor Type</source>
        <translation>Podtyp</translation>
    </message>
    <message>
        <source>Remote Operator</source>
        <translation>Vzdálený operátor</translation>
    </message>
    <message>
        <source>Local Operator</source>
        <translation>Místní operátor</translation>
    </message>
    <message>
        <source>Remote Host Address</source>
        <translation>Adresa vzdáleného hostitele</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Log File is not match!</source>
        <translation>Soubor logu neodpovídá!</translation>
    </message>
    <message>
        <source>Remote Log</source>
        <translation>Vzdálený log</translation>
    </message>
    <message>
        <source>Local Log</source>
        <translation>Místní log</translation>
    </message>
    <message>
        <source> is not exist.</source>
        <translation> neexistuje.</translation>
    </message>
    <message>
        <source>The log file could not be read.</source>
        <translation>Soubor logu nelze přečíst.</translation>
    </message>
</context>
<context>
    <name>NVRChannel</name>
    <message>
        <source>Add Channels</source>
        <translation>Přidat kanály</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Skupina:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Kamera:</translation>
    </message>
</context>
<context>
    <name>NVRConfigChannelsPage</name>
    <message>
        <source>Digital Channels:  </source>
        <translation>Digitální kanály:  </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
</context>
<context>
    <name>NVRConfigExceptionPage</name>
    <message>
        <source>Exception Type:</source>
        <translation>Typ poruchy:</translation>
    </message>
    <message>
        <source>Alarm handle Method</source>
        <translation>Způsob zpracování alarmu</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Zvukové upozornění</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Odeslat do centra</translation>
    </message>
</context>
<context>
    <name>NVRConfigFilesPage</name>
    <message>
        <source>Channel:</source>
        <translation>Kanál:</translation>
    </message>
    <message>
        <source>Attribute:</source>
        <translation>Vlastnost:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Čas začátku:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Čas konce:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hledat</translation>
    </message>
</context>
<context>
    <name>NVRConfigGeneralPage</name>
    <message>
        <source>Device Infomation</source>
        <translation>Informace o zařízení</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Název zařízení:</translation>
    </message>
    <message>
        <source>Device No.</source>
        <translation>Č. zařízení</translation>
    </message>
    <message>
        <source>Record Replace:</source>
        <translation>Přepisování záznamů:</translation>
    </message>
</context>
<context>
    <name>NVRConfigHddPage</name>
    <message>
        <source>Format</source>
        <translation>Formátovat</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Průběh:</translation>
    </message>
    <message>
        <source>%p%</source>
        <translation>%p%</translation>
    </message>
</context>
<context>
    <name>NVRConfigLogPage</name>
    <message>
        <source>Query Mode:</source>
        <translation>Režim hledání:</translation>
    </message>
    <message>
        <source>Main Type:</source>
        <translation>Hlavní typ:</translation>
    </message>
    <message>
        <source>Minor Type:</source>
        <translation>Podtyp:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Čas začátku:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Čas konce:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hledat</translation>
    </message>
</context>
<context>
    <name>NVRConfigNetworkPage</name>
    <message>
        <source>Network Settings</source>
        <translation>Nastavení sítě</translation>
    </message>
    <message>
        <source>NIC Type:</source>
        <translation>Typ síťové karty:</translation>
    </message>
    <message>
        <source>Device IP Address:</source>
        <translation>IP adresa zařízení:</translation>
    </message>
    <message>
        <source>Obtain Auto</source>
        <translation>Získat automaticky</translation>
    </message>
    <message>
        <source>Device Port:</source>
        <translation>Port zařízení:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Maska podsítě:</translation>
    </message>
    <message>
        <source>Default Gateway:</source>
        <translation>Výchozí brána:</translation>
    </message>
    <message>
        <source>MAC:</source>
        <translation>MAC:</translation>
    </message>
    <message>
        <source>NTP:</source>
        <translation>NTP:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>DDNS:</source>
        <translation>DDNS:</translation>
    </message>
    <message>
        <source>Advanced:</source>
        <translation>Pokročilé:</translation>
    </message>
</context>
<context>
    <name>NVRConfigSchedulePage</name>
    <message>
        <source>Channel:</source>
        <translation>Kanál:</translation>
    </message>
    <message>
        <source>Schedule:</source>
        <translation>Plán:</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Kopírovat do</translation>
    </message>
</context>
<context>
    <name>NVRConfigUserPage</name>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
</context>
<context>
    <name>NVRModel</name>
    <message>
        <source>Nick Name</source>
        <translation>Přezdívka</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>NVR Serial</source>
        <translation>Sériové č. NVR</translation>
    </message>
</context>
<context>
    <name>NVRScheCopy</name>
    <message>
        <source>NVRScheCopy</source>
        <translation>Kopírování plánu</translation>
    </message>
    <message>
        <source>Copy to:</source>
        <translation>Kopírovat do:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Vše</translation>
    </message>
</context>
<context>
    <name>NVRWndConfig</name>
    <message>
        <source>NVRConfig</source>
        <translation>Konfigurace NVR</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanály</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Plán</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Síť</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Uživatel</translation>
    </message>
    <message>
        <source>HDD</source>
        <translation>HDD</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Porucha</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Soubory</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Typ zařízení:</translation>
    </message>
    <message>
        <source>Channel Number:</source>
        <translation>Počet kanálů:</translation>
    </message>
    <message>
        <source>HDD Number:</source>
        <translation>Počet HDD:</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>Sériové číslo zařízení:</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>Informace o verzi</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Verze:</translation>
    </message>
    <message>
        <source>Encode Version:</source>
        <translation>Verze kódování:</translation>
    </message>
    <message>
        <source>Panel Version:</source>
        <translation>Verze panelu:</translation>
    </message>
    <message>
        <source>Hardware Version:</source>
        <translation>Verze hardwaru:</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Výchozí</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
</context>
<context>
    <name>OperationLog</name>
    <message>
        <source>Start Preview</source>
        <translation>Spustit náhled</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>Zastavit náhled</translation>
    </message>
    <message>
        <source>Preview Snapshot</source>
        <translation>Snímek z náhledu</translation>
    </message>
    <message>
        <source>Start Preview Record</source>
        <translation>Spustit záznam náhledu</translation>
    </message>
    <message>
        <source>Stop Preview Record</source>
        <translation>Zastavit záznam náhledu</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>Ovládání PTZ</translation>
    </message>
    <message>
        <source>Start Voice Talk</source>
        <translation>Spustit hlasovou komunikaci</translation>
    </message>
    <message>
        <source>Stop Voice Talk</source>
        <translation>Zastavit hlasovou komunikaci</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Synchronizovat čas</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>Spustit vzdálené přehrávání</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>Zastavit vzdálené přehrávání</translation>
    </message>
    <message>
        <source>Start Playback</source>
        <translation>Spustit přehrávání</translation>
    </message>
    <message>
        <source>Stop Playback</source>
        <translation>Zastavit přehrávání</translation>
    </message>
    <message>
        <source>Start Playback Download</source>
        <translation>Spustit stahování přehrávaného záznamu</translation>
    </message>
    <message>
        <source>Stop Playback Download</source>
        <translation>Zastavit stahování přehrávaného záznamu</translation>
    </message>
    <message>
        <source>Playback Snapshot</source>
        <translation>Snímek z přehrávání</translation>
    </message>
    <message>
        <source>Add Map</source>
        <translation>Přidat mapu</translation>
    </message>
    <message>
        <source>Modify Map</source>
        <translation>Upravit mapu</translation>
    </message>
    <message>
        <source>Remove Map</source>
        <translation>Odebrat mapu</translation>
    </message>
    <message>
        <source>Add hotspot</source>
        <translation>Přidat aktivní bod</translation>
    </message>
    <message>
        <source>Modify hotspot</source>
        <translation>Upravit aktivní bod</translation>
    </message>
    <message>
        <source>Remove hotspot</source>
        <translation>Odebrat aktivní bod</translation>
    </message>
    <message>
        <source>Add HotZone</source>
        <translation>Přidat aktivní oblast</translation>
    </message>
    <message>
        <source>Modify HotZone</source>
        <translation>Upravit aktivní oblast</translation>
    </message>
    <message>
        <source>Remove HotZone</source>
        <translation>Odebrat aktivní oblast</translation>
    </message>
    <message>
        <source>Start auto turn</source>
        <translation>Spustit automatické otáčení</translation>
    </message>
    <message>
        <source>Stop auto turn</source>
        <translation>Zastavit automatické otáčení</translation>
    </message>
    <message>
        <source>PTZ Preset Operation</source>
        <translation>Operace s předvolbou PTZ</translation>
    </message>
    <message>
        <source>PTZ Track Operation</source>
        <translation>Operace s trasou PTZ</translation>
    </message>
    <message>
        <source>PTZ Cruise Operation</source>
        <translation>Operace s hlídkou PTZ</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 již existuje.
Chcete jej nahradit?</translation>
    </message>
    <message>
        <source>Database logic exceptions!</source>
        <translation>Logická chyba databáze!</translation>
    </message>
    <message>
        <source>Import the databse field!</source>
        <translation>Chyba importu pole databáze!</translation>
    </message>
    <message>
        <source>Compare databses field!</source>
        <translation>Chyba porovnání polí databáze!</translation>
    </message>
    <message>
        <source>Query the database field!</source>
        <translation>Chyba dotazu na pole databáze!</translation>
    </message>
    <message>
        <source>Device not logged in.</source>
        <translation>Zařízení není přihlášeno.</translation>
    </message>
    <message>
        <source>DNS of Device failure.</source>
        <translation>Chyba DNS zařízení.</translation>
    </message>
    <message>
        <source>Login the Device failed.</source>
        <translation>Přihlášení k zařízení se nezdařilo.</translation>
    </message>
    <message>
        <source>Invalid input parameters of Device.</source>
        <translation>Neplatné vstupní parametry zařízení.</translation>
    </message>
    <message>
        <source>Device name can not be repeated, or Device address and port number can not be repeated.</source>
        <translation>Název zařízení ani adresa a port zařízení se nesmí opakovat.</translation>
    </message>
    <message>
        <source>Device name can not be repeated, or Device identifier can not be repeated.</source>
        <translation>Název zařízení ani identifikátor zařízení se nesmí opakovat.</translation>
    </message>
    <message>
        <source>Channel index out of range.</source>
        <translation>Index kanálu je mimo rozsah.</translation>
    </message>
    <message>
        <source>Device index out of range.</source>
        <translation>Index zařízení je mimo rozsah.</translation>
    </message>
    <message>
        <source>The device is not encoding equipment.</source>
        <translation>Zařízení není kódovací.</translation>
    </message>
    <message>
        <source>The device already exists.</source>
        <translation>Zařízení již existuje.</translation>
    </message>
    <message>
        <source>Invalid input name of Channel.</source>
        <translation>Neplatný název kanálu.</translation>
    </message>
    <message>
        <source>Invalid PTZ Speed.</source>
        <translation>Neplatná rychlost PTZ.</translation>
    </message>
    <message>
        <source>Preset index out of range.</source>
        <translation>Index předvolby je mimo rozsah.</translation>
    </message>
    <message>
        <source>Channel is empty.</source>
        <translation>Kanál je prázdný.</translation>
    </message>
    <message>
        <source>Snapshot failure.</source>
        <translation>Snímek se nezdařil.</translation>
    </message>
    <message>
        <source>Channel does not exist.</source>
        <translation>Kanál neexistuje.</translation>
    </message>
    <message>
        <source>Camera exist.</source>
        <translation>Kamera již existuje.</translation>
    </message>
    <message>
        <source>Invalid input parameters of Group.</source>
        <translation>Neplatné vstupní parametry skupiny.</translation>
    </message>
    <message>
        <source>Group index can not same.</source>
        <translation>Indexy skupin nesmí být stejné.</translation>
    </message>
    <message>
        <source>Camera index out of range.</source>
        <translation>Index kamery je mimo rozsah.</translation>
    </message>
    <message>
        <source>Invalid input parameters of camera.</source>
        <translation>Neplatné vstupní parametry kamery.</translation>
    </message>
    <message>
        <source>Decoder not logged in.</source>
        <translation>Dekodér není přihlášen.</translation>
    </message>
    <message>
        <source>DNS of Decoder failure.</source>
        <translation>Chyba DNS dekodéru.</translation>
    </message>
    <message>
        <source>Login the Decoder failed.</source>
        <translation>Přihlášení k dekodéru se nezdařilo.</translation>
    </message>
    <message>
        <source>Invalid input parameters of Decoder.</source>
        <translation>Neplatné vstupní parametry dekodéru.</translation>
    </message>
    <message>
        <source>Decoder name can not be repeated, or Decoder address and port number can not be repeated.</source>
        <translation>Název dekodéru ani adresa a port dekodéru se nesmí opakovat.</translation>
    </message>
    <message>
        <source>Decoder name can not be repeated, or Decoder identifier can not be repeated.</source>
        <translation>Název dekodéru ani identifikátor dekodéru se nesmí opakovat.</translation>
    </message>
    <message>
        <source>Decoder channel index out of range.</source>
        <translation>Index kanálu dekodéru je mimo rozsah.</translation>
    </message>
    <message>
        <source>Decoder output index out of range.</source>
        <translation>Index výstupu dekodéru je mimo rozsah.</translation>
    </message>
    <message>
        <source>Decoder index out of range.</source>
        <translation>Index dekodéru je mimo rozsah.</translation>
    </message>
    <message>
        <source>The device is not decoder.</source>
        <translation>Zařízení není dekodér.</translation>
    </message>
    <message>
        <source>The decoder already exists.</source>
        <translation>Dekodér již existuje.</translation>
    </message>
    <message>
        <source>Invalid input parameters of decoder output.</source>
        <translation>Neplatné vstupní parametry výstupu dekodéru.</translation>
    </message>
    <message>
        <source>Obtain resolution failure.</source>
        <translation>Zjištění rozlišení se nezdařilo.</translation>
    </message>
    <message>
        <source>Invalid input parameters of emap.</source>
        <translation>Neplatné vstupní parametry e-mapy.</translation>
    </message>
    <message>
        <source>Invalid input parameters of hot spot.</source>
        <translation>Neplatné vstupní parametry aktivního bodu.</translation>
    </message>
    <message>
        <source>NVR not logged in.</source>
        <translation>NVR není přihlášen.</translation>
    </message>
    <message>
        <source>DNS of NVR failure.</source>
        <translation>Chyba DNS NVR.</translation>
    </message>
    <message>
        <source>Login the NVR failed.</source>
        <translation>Přihlášení k NVR se nezdařilo.</translation>
    </message>
    <message>
        <source>Invalid input parameters of NVR.</source>
        <translation>Neplatné vstupní parametry NVR.</translation>
    </message>
    <message>
        <source>NVR name can not be repeated, or NVR address and port number can not be repeated.</source>
        <translation>Název NVR ani adresa a port NVR se nesmí opakovat.</translation>
    </message>
    <message>
        <source>NVR name can not be repeated, or NVR identifier can not be repeated.</source>
        <translation>Název NVR ani identifikátor NVR se nesmí opakovat.</translation>
    </message>
    <message>
        <source>NVR index out of range.</source>
        <translation>Index NVR je mimo rozsah.</translation>
    </message>
    <message>
        <source>The device is not NVR.</source>
        <translation>Zařízení není NVR.</translation>
    </message>
    <message>
        <source>The NVR already exists.</source>
        <translation>NVR již existuje.</translation>
    </message>
    <message>
        <source>Invalid input parameters of stream media server.</source>
        <translation>Neplatné vstupní parametry streamovacího serveru.</translation>
    </message>
    <message>
        <source>Stream media server address and port number can not be repeated.</source>
        <translation>Adresa a port streamovacího serveru se nesmí opakovat.</translation>
    </message>
    <message>
        <source>Invalid setting in the SMTP server address.</source>
        <translation>Neplatná adresa serveru SMTP.</translation>
    </message>
    <message>
        <source>Invalid SMTP server login user name.</source>
        <translation>Neplatné uživatelské jméno pro přihlášení k serveru SMTP.</translation>
    </message>
    <message>
        <source>Invalid SMTP server password.</source>
        <translation>Neplatné heslo serveru SMTP.</translation>
    </message>
    <message>
        <source>Invalid email to address.</source>
        <translation>Neplatná adresa příjemce e-mailu.</translation>
    </message>
    <message>
        <source>Invalid email from address.</source>
        <translation>Neplatná adresa odesílatele e-mailu.</translation>
    </message>
    <message>
        <source>Invalid video file path.</source>
        <translation>Neplatná cesta k videosouborům.</translation>
    </message>
    <message>
        <source>Invalid snapshot file path.</source>
        <translation>Neplatná cesta k souborům snímků.</translation>
    </message>
    <message>
        <source>Invalid remote configuration file path.</source>
        <translation>Neplatná cesta k souborům vzdálené konfigurace.</translation>
    </message>
    <message>
        <source>Invalid motion detection sound file path.</source>
        <translation>Neplatná cesta ke zvukovému souboru detekce pohybu.</translation>
    </message>
    <message>
        <source>Invalid video abnormal alarm sound file path.</source>
        <translation>Neplatná cesta ke zvukovému souboru alarmu poruchy videa.</translation>
    </message>
    <message>
        <source>Invalid alarm input alarm sound file path.</source>
        <translation>Neplatná cesta ke zvukovému souboru alarmu alarmového vstupu.</translation>
    </message>
    <message>
        <source>Invalid device abnormal alarm sound file path.</source>
        <translation>Neplatná cesta ke zvukovému souboru alarmu poruchy zařízení.</translation>
    </message>
    <message>
        <source>Invalid user name.</source>
        <translation>Neplatné uživatelské jméno.</translation>
    </message>
    <message>
        <source>Invalid password.</source>
        <translation>Neplatné heslo.</translation>
    </message>
    <message>
        <source>Invalid input user permission.</source>
        <translation>Neplatné oprávnění uživatele.</translation>
    </message>
    <message>
        <source>Input user-level error.</source>
        <translation>Chybná úroveň uživatele.</translation>
    </message>
    <message>
        <source>Without the permission of the user-level.</source>
        <translation>Chybí oprávnění pro úroveň uživatele.</translation>
    </message>
    <message>
        <source>The camera does not exist.</source>
        <translation>Kamera neexistuje.</translation>
    </message>
    <message>
        <source>The device does not exist.</source>
        <translation>Zařízení neexistuje.</translation>
    </message>
    <message>
        <source>Delete the snapshot file failed!</source>
        <translation>Odstranění souboru snímku se nezdařilo!</translation>
    </message>
    <message>
        <source>Delete the download/clip file failed!</source>
        <translation>Odstranění staženého souboru nebo klipu se nezdařilo!</translation>
    </message>
    <message>
        <source>Need to stop playing.</source>
        <translation>Je nutné zastavit přehrávání.</translation>
    </message>
    <message>
        <source>Camera not available.</source>
        <translation>Kamera není dostupná.</translation>
    </message>
    <message>
        <source>DVR files lookup failure.</source>
        <translation>Hledání souborů v DVR se nezdařilo.</translation>
    </message>
    <message>
        <source>NVR files lookup failure.</source>
        <translation>Hledání souborů v NVR se nezdařilo.</translation>
    </message>
    <message>
        <source>NAS files lookup failure.</source>
        <translation>Hledání souborů v NAS se nezdařilo.</translation>
    </message>
    <message>
        <source>No play files.</source>
        <translation>Žádné soubory k přehrání.</translation>
    </message>
    <message>
        <source>The player is not initialized.</source>
        <translation>Přehrávač není inicializován.</translation>
    </message>
    <message>
        <source>Invalid input parameters of play.</source>
        <translation>Neplatné vstupní parametry přehrávání.</translation>
    </message>
    <message>
        <source>Did not start playing.</source>
        <translation>Přehrávání nebylo spuštěno.</translation>
    </message>
    <message>
        <source>Clip failure.</source>
        <translation>Vytvoření klipu se nezdařilo.</translation>
    </message>
    <message>
        <source>Get stream failure.</source>
        <translation>Načtení streamu se nezdařilo.</translation>
    </message>
    <message>
        <source>Download failure.</source>
        <translation>Stahování se nezdařilo.</translation>
    </message>
    <message>
        <source>Cannot find the file at this time.</source>
        <translation>Soubor nyní nelze najít.</translation>
    </message>
    <message>
        <source>Open file failed.</source>
        <translation>Otevření souboru se nezdařilo.</translation>
    </message>
    <message>
        <source>Init player failure.</source>
        <translation>Inicializace přehrávače se nezdařila.</translation>
    </message>
    <message>
        <source>Camera disable or not exists.</source>
        <translation>Kamera je zakázána nebo neexistuje.</translation>
    </message>
    <message>
        <source>Demuxa no resource.</source>
        <translation>Demultiplexor nemá prostředky.</translation>
    </message>
    <message>
        <source>Alarm Input dose not existed.</source>
        <translation>Alarmový vstup neexistuje.</translation>
    </message>
    <message>
        <source>The user to cancel the operation.</source>
        <translation>Uživatel operaci zrušil.</translation>
    </message>
    <message>
        <source>Do not find the record label.</source>
        <translation>Značka záznamu nebyla nalezena.</translation>
    </message>
    <message>
        <source>Insert the record label failed.</source>
        <translation>Vložení značky záznamu se nezdařilo.</translation>
    </message>
    <message>
        <source>Get Framedeck resource failed.</source>
        <translation>Získání prostředku Framedeck se nezdařilo.</translation>
    </message>
    <message>
        <source>Smart files lookup failed.</source>
        <translation>Inteligentní hledání souborů se nezdařilo.</translation>
    </message>
    <message>
        <source>DVR device is offline.</source>
        <translation>Zařízení DVR je offline.</translation>
    </message>
    <message>
        <source>NVR device is offline.</source>
        <translation>Zařízení NVR je offline.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Neznámá chyba.</translation>
    </message>
    <message>
        <source>Preview module is not inited.</source>
        <translation>Modul náhledu není inicializován.</translation>
    </message>
    <message>
        <source>Stream has not been setted to preview module.</source>
        <translation>Stream nebyl předán modulu náhledu.</translation>
    </message>
    <message>
        <source>The handle of the window is null.</source>
        <translation>Popisovač okna je prázdný.</translation>
    </message>
    <message>
        <source>This window has been previewing.</source>
        <translation>V tomto okně již probíhá náhled.</translation>
    </message>
    <message>
        <source>Channel or device is not exist.</source>
        <translation>Kanál nebo zařízení neexistuje.</translation>
    </message>
    <message>
        <source>Device is not login or the logining operation is failed.</source>
        <translation>Zařízení není přihlášeno nebo se přihlášení nezdařilo.</translation>
    </message>
    <message>
        <source>The address of device is error.</source>
        <translation>Adresa zařízení je chybná.</translation>
    </message>
    <message>
        <source>The head of stream data is error.</source>
        <translation>Hlavička dat streamu je chybná.</translation>
    </message>
    <message>
        <source>Finding the parameterof stream media is failed.</source>
        <translation>Nalezení parametrů mediálního streamu se nezdařilo.</translation>
    </message>
    <message>
        <source>Preview is started by channel mode.</source>
        <translation>Náhled je spuštěn v režimu kanálu.</translation>
    </message>
    <message>
        <source>Preview is started by stream mode.</source>
        <translation>Náhled je spuštěn v režimu streamu.</translation>
    </message>
    <message>
        <source>Getting data from media device is failed.</source>
        <translation>Získání dat z mediálního zařízení se nezdařilo.</translation>
    </message>
    <message>
        <source>The preview has not been started.</source>
        <translation>Náhled nebyl spuštěn.</translation>
    </message>
    <message>
        <source>The handle is error.</source>
        <translation>Popisovač je chybný.</translation>
    </message>
    <message>
        <source>The sound is playing.</source>
        <translation>Zvuk se již přehrává.</translation>
    </message>
    <message>
        <source>Starting play sound is failed.</source>
        <translation>Spuštění přehrávání zvuku se nezdařilo.</translation>
    </message>
    <message>
        <source>This stream has not been playing sound.</source>
        <translation>U tohoto streamu se zvuk nepřehrává.</translation>
    </message>
    <message>
        <source>Stopping playing sound failed.</source>
        <translation>Zastavení přehrávání zvuku se nezdařilo.</translation>
    </message>
    <message>
        <source>Record has been started.</source>
        <translation>Záznam již byl spuštěn.</translation>
    </message>
    <message>
        <source>Record has not been started.</source>
        <translation>Záznam nebyl spuštěn.</translation>
    </message>
    <message>
        <source>This operation is not supported by stream media.</source>
        <translation>Tuto operaci mediální stream nepodporuje.</translation>
    </message>
    <message>
        <source>The channel is unavailable.</source>
        <translation>Kanál není dostupný.</translation>
    </message>
    <message>
        <source>Do not get to the stream.</source>
        <translation>Stream nelze získat.</translation>
    </message>
    <message>
        <source>Device does not have picture capability set.</source>
        <translation>Zařízení nepodporuje snímání obrazu.</translation>
    </message>
    <message>
        <source>Construct mail failed.</source>
        <translation>Sestavení e-mailu se nezdařilo.</translation>
    </message>
    <message>
        <source>Add accessories failed.</source>
        <translation>Přidání příloh se nezdařilo.</translation>
    </message>
    <message>
        <source>Send email failed.</source>
        <translation>Odeslání e-mailu se nezdařilo.</translation>
    </message>
    <message>
        <source>The mail could not be built.</source>
        <translation>Sestavení e-mailu se nezdařilo.</translation>
    </message>
    <message>
        <source>The mail server could not be reached or broke the connection.</source>
        <translation>Poštovní server je nedostupný nebo přerušil spojení.</translation>
    </message>
    <message>
        <source>No encrypted connection to the mail server could be set up.</source>
        <translation>Navázání šifrovaného spojení s poštovním serverem se nezdařilo.</translation>
    </message>
    <message>
        <source>The mail server&apos;s certificate was not accepted.</source>
        <translation>Certifikát poštovního serveru nebyl přijat.</translation>
    </message>
    <message>
        <source>The mail server offers no encryption, so the password was not sent.</source>
        <translation>Poštovní server nenabízí šifrování, proto heslo nebylo odesláno.</translation>
    </message>
    <message>
        <source>The mail server refused the login.</source>
        <translation>Poštovní server odmítl přihlášení.</translation>
    </message>
    <message>
        <source>The mail server refused the mail.</source>
        <translation>Poštovní server e-mail odmítl.</translation>
    </message>
    <message>
        <source>The mail server did not answer in time.</source>
        <translation>Poštovní server neodpověděl včas.</translation>
    </message>
    <message>
        <source>The sending was cancelled.</source>
        <translation>Odesílání bylo zrušeno.</translation>
    </message>
    <message>
        <source>The mail server answered: %1</source>
        <translation>Poštovní server odpověděl: %1</translation>
    </message>
    <message>
        <source>The mail could not be sent.</source>
        <translation>Odeslání e-mailu se nezdařilo.</translation>
    </message>
    <message>
        <source>Input parameter is invalid.</source>
        <translation>Vstupní parametr je neplatný.</translation>
    </message>
    <message>
        <source>Allocate memory failed.</source>
        <translation>Přidělení paměti se nezdařilo.</translation>
    </message>
    <message>
        <source>Open the file failed.</source>
        <translation>Otevření souboru se nezdařilo.</translation>
    </message>
    <message>
        <source>Create thread or event failed.</source>
        <translation>Vytvoření vlákna nebo události se nezdařilo.</translation>
    </message>
    <message>
        <source>The file data is unknown.</source>
        <translation>Data souboru jsou neznámá.</translation>
    </message>
    <message>
        <source>The number of registration connections or the number of  preview connections exceeds the maximum number of SDK supports.</source>
        <translation>Počet registračních připojení nebo připojení náhledu překračuje maximum podporované SDK.</translation>
    </message>
    <message>
        <source>Read file failed.</source>
        <translation>Čtení souboru se nezdařilo.</translation>
    </message>
    <message>
        <source>Get file information failed.</source>
        <translation>Získání informací o souboru se nezdařilo.</translation>
    </message>
    <message>
        <source>No matching file found.</source>
        <translation>Nebyl nalezen odpovídající soubor.</translation>
    </message>
    <message>
        <source>Can&apos;t move to the specified position.</source>
        <translation>Nelze přejít na zadanou pozici.</translation>
    </message>
    <message>
        <source>Get stream size failed.</source>
        <translation>Zjištění velikosti streamu se nezdařilo.</translation>
    </message>
    <message>
        <source>Get stream header failed.</source>
        <translation>Získání hlavičky streamu se nezdařilo.</translation>
    </message>
    <message>
        <source>File dir error.</source>
        <translation>Chyba složky souboru.</translation>
    </message>
    <message>
        <source>No support version.</source>
        <translation>Nepodporovaná verze.</translation>
    </message>
    <message>
        <source>Stream media server init loading error.</source>
        <translation>Chyba načítání při inicializaci streamovacího serveru.</translation>
    </message>
    <message>
        <source>Stream media server error.</source>
        <translation>Chyba streamovacího serveru.</translation>
    </message>
    <message>
        <source>The session is ended.</source>
        <translation>Relace byla ukončena.</translation>
    </message>
    <message>
        <source>The query sql is error.</source>
        <translation>Dotaz SQL je chybný.</translation>
    </message>
    <message>
        <source>The database is locked.</source>
        <translation>Databáze je uzamčena.</translation>
    </message>
    <message>
        <source>Database error.</source>
        <translation>Chyba databáze.</translation>
    </message>
    <message>
        <source>Reboot stream media server failed.</source>
        <translation>Restart streamovacího serveru se nezdařil.</translation>
    </message>
    <message>
        <source>Get steam media server status failed.</source>
        <translation>Zjištění stavu streamovacího serveru se nezdařilo.</translation>
    </message>
    <message>
        <source>Network error.</source>
        <translation>Chyba sítě.</translation>
    </message>
    <message>
        <source>Create an index management object error.</source>
        <translation>Chyba vytvoření objektu správy indexu.</translation>
    </message>
    <message>
        <source>The index management object initialization error.</source>
        <translation>Chyba inicializace objektu správy indexu.</translation>
    </message>
    <message>
        <source>Need to repair the index.</source>
        <translation>Je nutné opravit index.</translation>
    </message>
    <message>
        <source>Disk detection of thread creation error.</source>
        <translation>Chyba vytvoření vlákna kontroly disku.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Disk je plný.</translation>
    </message>
    <message>
        <source>Not initialized.</source>
        <translation>Neinicializováno.</translation>
    </message>
    <message>
        <source>Frame analysis library error.</source>
        <translation>Chyba knihovny analýzy snímků.</translation>
    </message>
    <message>
        <source>Video channel in the video.</source>
        <translation>Videokanál ve videu.</translation>
    </message>
    <message>
        <source>Video file operation error.</source>
        <translation>Chyba operace s videosouborem.</translation>
    </message>
    <message>
        <source>Parameters are incorrect.</source>
        <translation>Parametry nejsou správné.</translation>
    </message>
    <message>
        <source>This name already exist.</source>
        <translation>Tento název již existuje.</translation>
    </message>
    <message>
        <source>The space of hard drive is not enough.</source>
        <translation>Na pevném disku není dost místa.</translation>
    </message>
    <message>
        <source>Get hard device information failed.</source>
        <translation>Získání informací o pevném disku zařízení se nezdařilo.</translation>
    </message>
    <message>
        <source>Can not get enable decode channel!</source>
        <translation>Nelze získat dostupný dekódovací kanál!</translation>
    </message>
    <message>
        <source>Some errors occur in Database module</source>
        <translation>V modulu databáze došlo k chybám</translation>
    </message>
    <message>
        <source>Some errors occur in Information Manager module</source>
        <translation>V modulu správy informací došlo k chybám</translation>
    </message>
    <message>
        <source>Some errors occur in Playback module</source>
        <translation>V modulu přehrávání došlo k chybám</translation>
    </message>
    <message>
        <source>Some errors occur in Preview module</source>
        <translation>V modulu náhledu došlo k chybám</translation>
    </message>
    <message>
        <source>Some errors occur in Tvwall module</source>
        <translation>V modulu videostěny došlo k chybám</translation>
    </message>
    <message>
        <source>Some errors occur in Email module</source>
        <translation>V modulu e-mailu došlo k chybám</translation>
    </message>
    <message>
        <source>Some errors occur in record module</source>
        <translation>V modulu záznamu došlo k chybám</translation>
    </message>
    <message>
        <source>Error code is %1.</source>
        <translation>Kód chyby: %1.</translation>
    </message>
    <message>
        <source>Username and password error. Please check the username or password.</source>
        <translation>Chybné uživatelské jméno nebo heslo. Zkontrolujte uživatelské jméno a heslo.</translation>
    </message>
    <message>
        <source>No privilege. The registered user has no permission to perform the current operation of the device.</source>
        <translation>Chybí oprávnění. Registrovaný uživatel nemá oprávnění k této operaci na zařízení.</translation>
    </message>
    <message>
        <source>SDK is uninitialized. Please call the DLK_Init() interface before calling other interfaces.</source>
        <translation>SDK není inicializováno. Před voláním ostatních rozhraní zavolejte DLK_Init().</translation>
    </message>
    <message>
        <source>Channel number error. The device doesn&apos;t have corresponded channel, or this channel has been disabled.</source>
        <translation>Chybné číslo kanálu. Zařízení nemá odpovídající kanál, nebo je kanál zakázán.</translation>
    </message>
    <message>
        <source>The number of users connected to the device exceeds the maximum.</source>
        <translation>Počet uživatelů připojených k zařízení překračuje maximum.</translation>
    </message>
    <message>
        <source>Version not match between SDK and device.</source>
        <translation>Verze SDK a zařízení se neshodují.</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>Nepodařilo se připojit k zařízení.</translation>
    </message>
    <message>
        <source>Failed to send data to the device.</source>
        <translation>Odeslání dat do zařízení se nezdařilo.</translation>
    </message>
    <message>
        <source>Failed to receive the data from the device.</source>
        <translation>Příjem dat ze zařízení se nezdařil.</translation>
    </message>
    <message>
        <source>Due to a busy device or network, response to the request timeout.</source>
        <translation>Zařízení nebo síť je zaneprázdněna, vypršel čas odpovědi.</translation>
    </message>
    <message>
        <source>The data transmitted is incorrect. The data send to equipment or received from the device error.</source>
        <translation>Přenášená data nejsou správná. Chyba dat odeslaných do zařízení nebo přijatých ze zařízení.</translation>
    </message>
    <message>
        <source>The called order error.</source>
        <translation>Chybné pořadí volání.</translation>
    </message>
    <message>
        <source>Device command time out.</source>
        <translation>Vypršel čas příkazu zařízení.</translation>
    </message>
    <message>
        <source>Serial port number error. When send data to the serial port, the specified serial port does not exist.</source>
        <translation>Chybné číslo sériového portu. Zadaný sériový port neexistuje.</translation>
    </message>
    <message>
        <source>Alarm port number error.</source>
        <translation>Chybné číslo alarmového portu.</translation>
    </message>
    <message>
        <source>Parameter error.</source>
        <translation>Chyba parametru.</translation>
    </message>
    <message>
        <source>Channel is in error status.</source>
        <translation>Kanál je v chybovém stavu.</translation>
    </message>
    <message>
        <source>There is no hard disk.</source>
        <translation>Není k dispozici pevný disk.</translation>
    </message>
    <message>
        <source>HDD number error. The HDD number does not exist when format the HDD.</source>
        <translation>Chybné číslo HDD. HDD s tímto číslem pro formátování neexistuje.</translation>
    </message>
    <message>
        <source>Device hark disk is full.</source>
        <translation>Pevný disk zařízení je plný.</translation>
    </message>
    <message>
        <source>Device HDD error.</source>
        <translation>Chyba HDD zařízení.</translation>
    </message>
    <message>
        <source>Device doesn&apos;t support this function.</source>
        <translation>Zařízení tuto funkci nepodporuje.</translation>
    </message>
    <message>
        <source>Device is busy. Multi-decoder-dedicated.</source>
        <translation>Zařízení je zaneprázdněno (používá se jako vícekanálový dekodér).</translation>
    </message>
    <message>
        <source>Failed to modify in the device.</source>
        <translation>Změna v zařízení se nezdařila.</translation>
    </message>
    <message>
        <source>The password inputting format is not correct.</source>
        <translation>Formát zadaného hesla není správný.</translation>
    </message>
    <message>
        <source>Hard disk is formatting, operation cannot be done.</source>
        <translation>Pevný disk se formátuje, operaci nelze provést.</translation>
    </message>
    <message>
        <source>Resources allocation error. Device&apos;s memory may be not enough.</source>
        <translation>Chyba přidělení prostředků. Zařízení možná nemá dost paměti.</translation>
    </message>
    <message>
        <source>Device operation failed.</source>
        <translation>Operace zařízení se nezdařila.</translation>
    </message>
    <message>
        <source>The software failed to capture voice or open audio output while doing voice talk or voice broadcasting.</source>
        <translation>Programu se nepodařilo zachytit zvuk nebo otevřít zvukový výstup při hlasové komunikaci nebo hlasovém vysílání.</translation>
    </message>
    <message>
        <source>Device is doing voice talk  with other client software.</source>
        <translation>Zařízení vede hlasovou komunikaci s jiným klientem.</translation>
    </message>
    <message>
        <source>Time input is not correct.</source>
        <translation>Zadaný čas není správný.</translation>
    </message>
    <message>
        <source>There is no appointed file when playback.</source>
        <translation>Pro přehrávání chybí určený soubor.</translation>
    </message>
    <message>
        <source>Failed to create a file.</source>
        <translation>Vytvoření souboru se nezdařilo.</translation>
    </message>
    <message>
        <source>Failed to open a file.</source>
        <translation>Otevření souboru se nezdařilo.</translation>
    </message>
    <message>
        <source>The last operation is not finished.</source>
        <translation>Předchozí operace není dokončena.</translation>
    </message>
    <message>
        <source>Failed to get the current play time.</source>
        <translation>Zjištění aktuálního času přehrávání se nezdařilo.</translation>
    </message>
    <message>
        <source>Failed to play.</source>
        <translation>Přehrávání se nezdařilo.</translation>
    </message>
    <message>
        <source>The file input format is not correct.</source>
        <translation>Formát vstupního souboru není správný.</translation>
    </message>
    <message>
        <source>The path is error.</source>
        <translation>Cesta je chybná.</translation>
    </message>
    <message>
        <source>Resources allocation error. PC&apos;s memory may be not enough.</source>
        <translation>Chyba přidělení prostředků. Počítač možná nemá dost paměti.</translation>
    </message>
    <message>
        <source>Sound card mode error. The audio play mode in use does not match the one in configuration.</source>
        <translation>Chyba režimu zvukové karty. Použitý režim přehrávání zvuku neodpovídá konfiguraci.</translation>
    </message>
    <message>
        <source>Buffer is not enough.</source>
        <translation>Nedostatečná vyrovnávací paměť.</translation>
    </message>
    <message>
        <source>Failed to establish socket.</source>
        <translation>Vytvoření soketu se nezdařilo.</translation>
    </message>
    <message>
        <source>Failed to set socket.</source>
        <translation>Nastavení soketu se nezdařilo.</translation>
    </message>
    <message>
        <source>The user does not exist. Registered User ID has written off or not available.</source>
        <translation>Uživatel neexistuje. ID registrovaného uživatele bylo zrušeno nebo není dostupné.</translation>
    </message>
    <message>
        <source>Failed to write on the device&apos;s flash during upgrade.</source>
        <translation>Zápis do paměti flash zařízení při aktualizaci se nezdařil.</translation>
    </message>
    <message>
        <source>Failed to upgrade device.</source>
        <translation>Aktualizace zařízení se nezdařila.</translation>
    </message>
    <message>
        <source>The decode card is initialed.</source>
        <translation>Dekódovací karta je inicializována.</translation>
    </message>
    <message>
        <source>The number of login users has reached the maximum number.</source>
        <translation>Počet přihlášených uživatelů dosáhl maxima.</translation>
    </message>
    <message>
        <source>Failed to get the local PC&apos;s IP or MAC.</source>
        <translation>Zjištění IP nebo MAC místního počítače se nezdařilo.</translation>
    </message>
    <message>
        <source>The channel of the device did not start coding.</source>
        <translation>Kanál zařízení nezahájil kódování.</translation>
    </message>
    <message>
        <source>IP address does not match.</source>
        <translation>IP adresa neodpovídá.</translation>
    </message>
    <message>
        <source>MAC address does not match.</source>
        <translation>MAC adresa neodpovídá.</translation>
    </message>
    <message>
        <source>Language mismatch. Language of the firmware does not match the language of the device.</source>
        <translation>Neshoda jazyka. Jazyk firmwaru neodpovídá jazyku zařízení.</translation>
    </message>
    <message>
        <source>The number of play channel has reached the maximum number.</source>
        <translation>Počet kanálů přehrávání dosáhl maxima.</translation>
    </message>
    <message>
        <source>There is no enough space to backup file.</source>
        <translation>Pro zálohu souboru není dost místa.</translation>
    </message>
    <message>
        <source>There is no backup device.</source>
        <translation>Není k dispozici zálohovací zařízení.</translation>
    </message>
    <message>
        <source>The bits of picture does not match.</source>
        <translation>Bitová hloubka obrazu neodpovídá.</translation>
    </message>
    <message>
        <source>The dimension is over 128*256.</source>
        <translation>Rozměr přesahuje 128*256.</translation>
    </message>
    <message>
        <source>The size of picture is over 100K.</source>
        <translation>Velikost obrázku přesahuje 100 kB.</translation>
    </message>
    <message>
        <source>Failed to load to the current directory Player SDK.</source>
        <translation>Načtení Player SDK z aktuální složky se nezdařilo.</translation>
    </message>
    <message>
        <source>Failed to load Cardkit.</source>
        <translation>Načtení Cardkit se nezdařilo.</translation>
    </message>
    <message>
        <source>Sound card is used exclusively by other application.</source>
        <translation>Zvukovou kartu výhradně používá jiná aplikace.</translation>
    </message>
    <message>
        <source>Failed to join the multicast group.</source>
        <translation>Připojení ke skupině multicast se nezdařilo.</translation>
    </message>
    <message>
        <source>Failed to create log file.</source>
        <translation>Vytvoření souboru logu se nezdařilo.</translation>
    </message>
    <message>
        <source>Failed to bind socket.</source>
        <translation>Navázání soketu se nezdařilo.</translation>
    </message>
    <message>
        <source>Socket is closed.</source>
        <translation>Soket je zavřený.</translation>
    </message>
    <message>
        <source>The user ID is operating.</source>
        <translation>ID uživatele právě provádí operaci.</translation>
    </message>
    <message>
        <source>Failed to listen.</source>
        <translation>Naslouchání se nezdařilo.</translation>
    </message>
    <message>
        <source>SDK program exception.</source>
        <translation>Porucha programu SDK.</translation>
    </message>
    <message>
        <source>Write file failed.</source>
        <translation>Zápis souboru se nezdařil.</translation>
    </message>
    <message>
        <source>Formating read-only HDD is forbidden.</source>
        <translation>Formátování HDD jen pro čtení je zakázáno.</translation>
    </message>
    <message>
        <source>There exist a user with the same name as in the remote user configuration structures.</source>
        <translation>V konfiguraci vzdálených uživatelů existuje uživatel se stejným jménem.</translation>
    </message>
    <message>
        <source>Device model does not match when importing parameters.</source>
        <translation>Model zařízení při importu parametrů neodpovídá.</translation>
    </message>
    <message>
        <source>The language does not match when importing parameters.</source>
        <translation>Jazyk při importu parametrů neodpovídá.</translation>
    </message>
    <message>
        <source>The software version does not match when importing parameter.</source>
        <translation>Verze softwaru při importu parametrů neodpovídá.</translation>
    </message>
    <message>
        <source>IP channel isn&apos;t online when previewing.</source>
        <translation>IP kanál při náhledu není online.</translation>
    </message>
    <message>
        <source>This record file insert the record label to limit.</source>
        <translation>Tento soubor záznamu dosáhl limitu značek záznamu.</translation>
    </message>
    <message>
        <source>Existing name.</source>
        <translation>Název již existuje.</translation>
    </message>
    <message>
        <source>Number of arrays has reached its limit.</source>
        <translation>Počet polí dosáhl limitu.</translation>
    </message>
    <message>
        <source>Number of virtual disks has reached its limit.</source>
        <translation>Počet virtuálních disků dosáhl limitu.</translation>
    </message>
    <message>
        <source>Virtual disk slot is full.</source>
        <translation>Sloty virtuálních disků jsou plné.</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is with error status.</source>
        <translation>Fyzický disk pro obnovu pole je v chybovém stavu.</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is specified as spare drive.</source>
        <translation>Fyzický disk pro obnovu pole je určen jako náhradní.</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is not idle.</source>
        <translation>Fyzický disk pro obnovu pole není volný.</translation>
    </message>
    <message>
        <source>Unable to migrate from the current array type to the new array type.</source>
        <translation>Migrace z aktuálního typu pole na nový typ pole není možná.</translation>
    </message>
    <message>
        <source>The migration operation has been paused.</source>
        <translation>Migrace byla pozastavena.</translation>
    </message>
    <message>
        <source>The migration operation has been canceled.</source>
        <translation>Migrace byla zrušena.</translation>
    </message>
    <message>
        <source>Operation failed! Please delete the virtual disk existed in the array first.</source>
        <translation>Operace se nezdařila! Nejprve odstraňte virtuální disk v poli.</translation>
    </message>
    <message>
        <source>Target physical disk is part of the virtual disk and is functional.</source>
        <translation>Cílový fyzický disk je součástí funkčního virtuálního disku.</translation>
    </message>
    <message>
        <source>Specified physical disk is assigned to a virtual disk.</source>
        <translation>Zadaný fyzický disk je přiřazen virtuálnímu disku.</translation>
    </message>
    <message>
        <source>Number of physical disks doesn&apos;t fit the specified RAID level.</source>
        <translation>Počet fyzických disků neodpovídá zadané úrovni RAID.</translation>
    </message>
    <message>
        <source>Specified virtual disk is functional.</source>
        <translation>Zadaný virtuální disk je funkční.</translation>
    </message>
    <message>
        <source>BGA is running.</source>
        <translation>Probíhá inicializace na pozadí (BGA).</translation>
    </message>
    <message>
        <source>Can not create virtual disk with ATAPI drive.</source>
        <translation>Na jednotce ATAPI nelze vytvořit virtuální disk.</translation>
    </message>
    <message>
        <source>Migration is not necessary.</source>
        <translation>Migrace není nutná.</translation>
    </message>
    <message>
        <source>Physical disks are not of the same type.</source>
        <translation>Fyzické disky nejsou stejného typu.</translation>
    </message>
    <message>
        <source>No virtual disk exist on the specified array.</source>
        <translation>V zadaném poli neexistuje žádný virtuální disk.</translation>
    </message>
    <message>
        <source>Disk space is too small to be assigned as spare drive.</source>
        <translation>Disk je příliš malý pro použití jako náhradní.</translation>
    </message>
    <message>
        <source>Disk is already assigned as a spare drive for an array.</source>
        <translation>Disk je již přiřazen jako náhradní disk pole.</translation>
    </message>
    <message>
        <source>Disk is missing from an array.</source>
        <translation>Disk v poli chybí.</translation>
    </message>
    <message>
        <source>The name is empty.</source>
        <translation>Název je prázdný.</translation>
    </message>
    <message>
        <source>Parameters Error.</source>
        <translation>Chyba parametrů.</translation>
    </message>
    <message>
        <source>The physical disk is not available.</source>
        <translation>Fyzický disk není dostupný.</translation>
    </message>
    <message>
        <source>The array is not available.</source>
        <translation>Pole není dostupné.</translation>
    </message>
    <message>
        <source>The physical disk number is wrong.</source>
        <translation>Číslo fyzického disku je chybné.</translation>
    </message>
    <message>
        <source>The size of virtual disk is too small.</source>
        <translation>Velikost virtuálního disku je příliš malá.</translation>
    </message>
    <message>
        <source>Not existed.</source>
        <translation>Neexistuje.</translation>
    </message>
    <message>
        <source>The operation is not valid.</source>
        <translation>Operace není platná.</translation>
    </message>
    <message>
        <source>The array doesn&apos;t work in normal status.</source>
        <translation>Pole nepracuje v normálním stavu.</translation>
    </message>
    <message>
        <source>The device node of the virtual disk doesn&apos;t exist.</source>
        <translation>Uzel zařízení virtuálního disku neexistuje.</translation>
    </message>
    <message>
        <source>No more slot can be added.</source>
        <translation>Další slot nelze přidat.</translation>
    </message>
    <message>
        <source>No virtual disk for the array.</source>
        <translation>Pole nemá virtuální disk.</translation>
    </message>
    <message>
        <source>Invalid slot for the virtual disk.</source>
        <translation>Neplatný slot virtuálního disku.</translation>
    </message>
    <message>
        <source>No enough space.</source>
        <translation>Nedostatek místa.</translation>
    </message>
    <message>
        <source>Only the array in the normal status can be moved.</source>
        <translation>Přesunout lze jen pole v normálním stavu.</translation>
    </message>
    <message>
        <source>Disk re-scanning or safe removing.</source>
        <translation>Probíhá nové skenování nebo bezpečné odebrání disku.</translation>
    </message>
    <message>
        <source>The array with size bigger than 16T is not supported.</source>
        <translation>Pole větší než 16 TB nejsou podporována.</translation>
    </message>
    <message>
        <source>Not enough permissions.</source>
        <translation>Nedostatečná oprávnění.</translation>
    </message>
    <message>
        <source>Super User</source>
        <translation>Superuživatel</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Správce</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operátor</translation>
    </message>
    <message>
        <source>Cannot find the user manual.</source>
        <translation>Uživatelskou příručku nelze najít.</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>Přihlášení uživatele</translation>
    </message>
    <message>
        <source>Database is being upgraded.</source>
        <translation>Databáze se aktualizuje.</translation>
    </message>
    <message>
        <source>Vantic</source>
        <translation>Vantic</translation>
    </message>
    <message>
        <source>Client is already running.</source>
        <translation>Klient již běží.</translation>
    </message>
    <message>
        <source>Display resolution less than 1024*768,are you sure to start the program?</source>
        <translation>Rozlišení obrazovky je menší než 1024*768. Opravdu chcete program spustit?</translation>
    </message>
    <message>
        <source>User Logout</source>
        <translation>Odhlášení uživatele</translation>
    </message>
    <message>
        <source>Initializing parameters,Please wait...</source>
        <translation>Inicializace parametrů, čekejte prosím...</translation>
    </message>
    <message>
        <source>Restore State...</source>
        <translation>Obnovení stavu...</translation>
    </message>
    <message>
        <source>Database disk image is malformed, try to repair.</source>
        <translation>Obraz disku databáze je poškozen, pokus o opravu.</translation>
    </message>
    <message>
        <source>Take effect after reboot.</source>
        <translation>Projeví se po restartu.</translation>
    </message>
    <message>
        <source>No email privilege.</source>
        <translation>Chybí oprávnění k e-mailu.</translation>
    </message>
    <message>
        <source>Remote Capture</source>
        <translation>Vzdálený snímek</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>Vzdálené spuštění záznamu</translation>
    </message>
    <message>
        <source>Remote Stop Recording</source>
        <translation>Vzdálené zastavení záznamu</translation>
    </message>
    <message>
        <source>Only support the Remote Recording Files query within one day period.</source>
        <translation>Hledání souborů záznamu v zařízení je možné jen v rozmezí jednoho dne.</translation>
    </message>
    <message>
        <source>Device not support NTP config.</source>
        <translation>Zařízení nepodporuje konfiguraci NTP.</translation>
    </message>
    <message>
        <source>Device not support Email config.</source>
        <translation>Zařízení nepodporuje konfiguraci e-mailu.</translation>
    </message>
    <message>
        <source>Device not support DDNS config.</source>
        <translation>Zařízení nepodporuje konfiguraci DDNS.</translation>
    </message>
    <message>
        <source>Device not support Wifi config.</source>
        <translation>Zařízení nepodporuje konfiguraci Wi-Fi.</translation>
    </message>
    <message>
        <source>Device not support Ftp config.</source>
        <translation>Zařízení nepodporuje konfiguraci FTP.</translation>
    </message>
    <message>
        <source>Device not support SNMP config.</source>
        <translation>Zařízení nepodporuje konfiguraci SNMP.</translation>
    </message>
    <message>
        <source>General Param Configuration</source>
        <translation>Konfigurace obecných parametrů</translation>
    </message>
    <message>
        <source>Scale Param Configuration</source>
        <translation>Konfigurace parametrů měřítka</translation>
    </message>
    <message>
        <source>Synchronous Param Configuration</source>
        <translation>Konfigurace parametrů synchronizace</translation>
    </message>
    <message>
        <source>Menu Output Mode Param Configuration</source>
        <translation>Konfigurace režimu výstupu nabídky</translation>
    </message>
    <message>
        <source>Channel Param Configuration</source>
        <translation>Konfigurace parametrů kanálů</translation>
    </message>
    <message>
        <source>Net Param Configuration</source>
        <translation>Konfigurace parametrů sítě</translation>
    </message>
    <message>
        <source>NTP Param Configuration</source>
        <translation>Konfigurace parametrů NTP</translation>
    </message>
    <message>
        <source>Email Param Configuration</source>
        <translation>Konfigurace parametrů e-mailu</translation>
    </message>
    <message>
        <source>DDNS Param Configuration</source>
        <translation>Konfigurace parametrů DDNS</translation>
    </message>
    <message>
        <source>WIFI Param Configuration</source>
        <translation>Konfigurace parametrů Wi-Fi</translation>
    </message>
    <message>
        <source>RTSP Param Configuration</source>
        <translation>Konfigurace parametrů RTSP</translation>
    </message>
    <message>
        <source>Alarm Out Param Configuration</source>
        <translation>Konfigurace parametrů alarmových výstupů</translation>
    </message>
    <message>
        <source>Alarm Out Holiday Param Configuration</source>
        <translation>Konfigurace svátků alarmových výstupů</translation>
    </message>
    <message>
        <source>Alarm In Param Configuration</source>
        <translation>Konfigurace parametrů alarmových vstupů</translation>
    </message>
    <message>
        <source>Alarm In Holiday Param Configuration</source>
        <translation>Konfigurace svátků alarmových vstupů</translation>
    </message>
    <message>
        <source>User Param Configuration</source>
        <translation>Konfigurace parametrů uživatelů</translation>
    </message>
    <message>
        <source>HDD Param Configuration</source>
        <translation>Konfigurace parametrů HDD</translation>
    </message>
    <message>
        <source>NFS Param Configuration</source>
        <translation>Konfigurace parametrů NFS</translation>
    </message>
    <message>
        <source>HDD Group Param Configuration</source>
        <translation>Konfigurace parametrů skupin HDD</translation>
    </message>
    <message>
        <source>HDD Quota Configuration</source>
        <translation>Konfigurace kvót HDD</translation>
    </message>
    <message>
        <source>Exception Param Configuration</source>
        <translation>Konfigurace parametrů poruch</translation>
    </message>
    <message>
        <source>Holiday Param Configuration</source>
        <translation>Konfigurace parametrů svátků</translation>
    </message>
    <message>
        <source>Other Param Configuration</source>
        <translation>Konfigurace ostatních parametrů</translation>
    </message>
    <message>
        <source>Zero Channel Param Configuration</source>
        <translation>Konfigurace parametrů nulového kanálu</translation>
    </message>
    <message>
        <source>Remote File Query</source>
        <translation>Hledání vzdálených souborů</translation>
    </message>
    <message>
        <source>Remote SnapshotFile Query</source>
        <translation>Hledání vzdálených souborů snímků</translation>
    </message>
    <message>
        <source>No Import Configuration File privilege.</source>
        <translation>Chybí oprávnění k importu konfiguračního souboru.</translation>
    </message>
    <message>
        <source>No Export Configuration File privilege.</source>
        <translation>Chybí oprávnění k exportu konfiguračního souboru.</translation>
    </message>
    <message>
        <source>User number already achieved maximum.</source>
        <translation>Byl dosažen maximální počet uživatelů.</translation>
    </message>
    <message>
        <source>Can not delete administrator.</source>
        <translation>Správce nelze odstranit.</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Zamčeno</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Odemčeno</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Alarmový vstup</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Alarmový výstup</translation>
    </message>
    <message>
        <source>Motion Detection Starts</source>
        <translation>Začátek pohybu</translation>
    </message>
    <message>
        <source>Motion Detection Stops</source>
        <translation>Konec pohybu</translation>
    </message>
    <message>
        <source>Video Tampering Starts</source>
        <translation>Začátek sabotáže videa</translation>
    </message>
    <message>
        <source>Video Tampering Stops</source>
        <translation>Konec sabotáže videa</translation>
    </message>
    <message>
        <source>VCA Alarm Starts</source>
        <translation>Začátek alarmu VCA</translation>
    </message>
    <message>
        <source>VCA Alarm Stops</source>
        <translation>Konec alarmu VCA</translation>
    </message>
    <message>
        <source>ITS Alarm Starts</source>
        <translation>Začátek alarmu ITS</translation>
    </message>
    <message>
        <source>ITS Alarm Stops</source>
        <translation>Konec alarmu ITS</translation>
    </message>
    <message>
        <source>Wireless Alarm Starts</source>
        <translation>Začátek bezdrátového alarmu</translation>
    </message>
    <message>
        <source>Wireless Alarm Stops</source>
        <translation>Konec bezdrátového alarmu</translation>
    </message>
    <message>
        <source>Pir Alarm Starts</source>
        <translation>Začátek alarmu PIR</translation>
    </message>
    <message>
        <source>Pir Alarm Stops</source>
        <translation>Konec alarmu PIR</translation>
    </message>
    <message>
        <source>Emergency Alarm Starts</source>
        <translation>Začátek nouzového alarmu</translation>
    </message>
    <message>
        <source>Emergency Alarm Stops</source>
        <translation>Konec nouzového alarmu</translation>
    </message>
    <message>
        <source>IP Channel Alarm Starts</source>
        <translation>Začátek alarmu IP kanálu</translation>
    </message>
    <message>
        <source>IP Channel Alarm Stops</source>
        <translation>Konec alarmu IP kanálu</translation>
    </message>
    <message>
        <source>Intelligent Device Exception</source>
        <translation>Porucha inteligentního zařízení</translation>
    </message>
    <message>
        <source>Custom Device Operation</source>
        <translation>Vlastní operace zařízení</translation>
    </message>
    <message>
        <source>Video Lost</source>
        <translation>Ztráta videa</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>Neoprávněný přístup</translation>
    </message>
    <message>
        <source>HDD Full</source>
        <translation>HDD plný</translation>
    </message>
    <message>
        <source>HDD Fault</source>
        <translation>Závada HDD</translation>
    </message>
    <message>
        <source>DCD Lost</source>
        <translation>Ztráta DCD</translation>
    </message>
    <message>
        <source>IP Address Conflict</source>
        <translation>Konflikt IP adres</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>Přerušení sítě</translation>
    </message>
    <message>
        <source>Record Fault</source>
        <translation>Chyba záznamu</translation>
    </message>
    <message>
        <source>IPC Link Disconnect</source>
        <translation>Odpojení IPC</translation>
    </message>
    <message>
        <source>Video Input Exception</source>
        <translation>Porucha videovstupu</translation>
    </message>
    <message>
        <source>IPC Address Conflict</source>
        <translation>Konflikt adres IPC</translation>
    </message>
    <message>
        <source>Capture Error</source>
        <translation>Chyba snímání</translation>
    </message>
    <message>
        <source>Video Out Standard Mismatch</source>
        <translation>Neshoda standardu videovýstupu</translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch</source>
        <translation>Neshoda rozlišení vstupu a záznamu</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Zapnutí</translation>
    </message>
    <message>
        <source>Trun Off</source>
        <translation>Vypnutí</translation>
    </message>
    <message>
        <source>Illegal Shutdown</source>
        <translation>Nesprávné vypnutí</translation>
    </message>
    <message>
        <source>Local Reboot Device</source>
        <translation>Místní restart zařízení</translation>
    </message>
    <message>
        <source>Local Login</source>
        <translation>Místní přihlášení</translation>
    </message>
    <message>
        <source>Local Logout</source>
        <translation>Místní odhlášení</translation>
    </message>
    <message>
        <source>Local Settings</source>
        <translation>Místní nastavení</translation>
    </message>
    <message>
        <source>Local Playback by File</source>
        <translation>Místní přehrávání podle souboru</translation>
    </message>
    <message>
        <source>Local Playback by Time</source>
        <translation>Místní přehrávání podle času</translation>
    </message>
    <message>
        <source>Local Start Recording</source>
        <translation>Místní spuštění záznamu</translation>
    </message>
    <message>
        <source>Local Stop Recording</source>
        <translation>Místní zastavení záznamu</translation>
    </message>
    <message>
        <source>Local PTZ Control</source>
        <translation>Místní ovládání PTZ</translation>
    </message>
    <message>
        <source>Local Preview</source>
        <translation>Místní náhled</translation>
    </message>
    <message>
        <source>Local Configuration Time</source>
        <translation>Místní nastavení času</translation>
    </message>
    <message>
        <source>Local Upgrade</source>
        <translation>Místní aktualizace</translation>
    </message>
    <message>
        <source>Local Export Recording Files</source>
        <translation>Místní export souborů záznamu</translation>
    </message>
    <message>
        <source>Local Formating HDD</source>
        <translation>Místní formátování HDD</translation>
    </message>
    <message>
        <source>Local Export Config File</source>
        <translation>Místní export konfiguračního souboru</translation>
    </message>
    <message>
        <source>Local Import Config File</source>
        <translation>Místní import konfiguračního souboru</translation>
    </message>
    <message>
        <source>Local Backup File</source>
        <translation>Místní záloha souboru</translation>
    </message>
    <message>
        <source>Local Lock Recording Files</source>
        <translation>Místní zamčení souborů záznamu</translation>
    </message>
    <message>
        <source>Local Unlock Recording Files</source>
        <translation>Místní odemčení souborů záznamu</translation>
    </message>
    <message>
        <source>Manually Clear and Trigger Alarm Locally</source>
        <translation>Místní ruční zrušení a vyvolání alarmu</translation>
    </message>
    <message>
        <source>Local Add IPC</source>
        <translation>Místní přidání IPC</translation>
    </message>
    <message>
        <source>Local Delete IPC</source>
        <translation>Místní odstranění IPC</translation>
    </message>
    <message>
        <source>Local Configure IPC</source>
        <translation>Místní konfigurace IPC</translation>
    </message>
    <message>
        <source>Local Start Backup</source>
        <translation>Místní spuštění zálohy</translation>
    </message>
    <message>
        <source>Local Stop Backup</source>
        <translation>Místní zastavení zálohy</translation>
    </message>
    <message>
        <source>Local Backup Start Time</source>
        <translation>Čas začátku místní zálohy</translation>
    </message>
    <message>
        <source>Local Backup End Time</source>
        <translation>Čas konce místní zálohy</translation>
    </message>
    <message>
        <source>Add Local Net Disk</source>
        <translation>Místní přidání síťového disku</translation>
    </message>
    <message>
        <source>Delete Local Net Disk</source>
        <translation>Místní odstranění síťového disku</translation>
    </message>
    <message>
        <source>Configure Local Net Disk</source>
        <translation>Místní konfigurace síťového disku</translation>
    </message>
    <message>
        <source>Local Operation: Restore Password</source>
        <translation>Místní operace: obnovení hesla</translation>
    </message>
    <message>
        <source>Remote Login</source>
        <translation>Vzdálené přihlášení</translation>
    </message>
    <message>
        <source>Remote Logout</source>
        <translation>Vzdálené odhlášení</translation>
    </message>
    <message>
        <source>Stop Start Recording</source>
        <translation>Zastavení spuštěného záznamu</translation>
    </message>
    <message>
        <source>Establish Transparent Channel</source>
        <translation>Navázání transparentního kanálu</translation>
    </message>
    <message>
        <source>Disconnect Transparent Channel</source>
        <translation>Odpojení transparentního kanálu</translation>
    </message>
    <message>
        <source>Get Parameters Remotely</source>
        <translation>Vzdálené načtení parametrů</translation>
    </message>
    <message>
        <source>Set Parameters Remotely</source>
        <translation>Vzdálené nastavení parametrů</translation>
    </message>
    <message>
        <source>Get Status Remotely</source>
        <translation>Vzdálené načtení stavu</translation>
    </message>
    <message>
        <source>Arm Software Remotely</source>
        <translation>Vzdálené zastřežení</translation>
    </message>
    <message>
        <source>Disarm Software Remotely</source>
        <translation>Vzdálené odstřežení</translation>
    </message>
    <message>
        <source>Remote Reboot</source>
        <translation>Vzdálený restart</translation>
    </message>
    <message>
        <source>Voice Talking Starts</source>
        <translation>Začátek hlasové komunikace</translation>
    </message>
    <message>
        <source>Voice Talking Ends</source>
        <translation>Konec hlasové komunikace</translation>
    </message>
    <message>
        <source>Remote Upgrade</source>
        <translation>Vzdálená aktualizace</translation>
    </message>
    <message>
        <source>Playback by File Remotely</source>
        <translation>Vzdálené přehrávání podle souboru</translation>
    </message>
    <message>
        <source>Playback by Time Remotely</source>
        <translation>Vzdálené přehrávání podle času</translation>
    </message>
    <message>
        <source>PTZ Control Remotely</source>
        <translation>Vzdálené ovládání PTZ</translation>
    </message>
    <message>
        <source>Remote Format HDD</source>
        <translation>Vzdálené formátování HDD</translation>
    </message>
    <message>
        <source>Remote Shutdown</source>
        <translation>Vzdálené vypnutí</translation>
    </message>
    <message>
        <source>Remote Lock File</source>
        <translation>Vzdálené zamčení souboru</translation>
    </message>
    <message>
        <source>Remote Unlock File</source>
        <translation>Vzdálené odemčení souboru</translation>
    </message>
    <message>
        <source>Remote Export Config File</source>
        <translation>Vzdálený export konfiguračního souboru</translation>
    </message>
    <message>
        <source>Remote Import Config File</source>
        <translation>Vzdálený import konfiguračního souboru</translation>
    </message>
    <message>
        <source>Export Recording Files Remotely</source>
        <translation>Vzdálený export souborů záznamu</translation>
    </message>
    <message>
        <source>Remote Manual Alarm</source>
        <translation>Vzdálený ruční alarm</translation>
    </message>
    <message>
        <source>Remote Add IPC</source>
        <translation>Vzdálené přidání IPC</translation>
    </message>
    <message>
        <source>Remote Delete IPC</source>
        <translation>Vzdálené odstranění IPC</translation>
    </message>
    <message>
        <source>Remote Configure IPC</source>
        <translation>Vzdálená konfigurace IPC</translation>
    </message>
    <message>
        <source>Intelligent LIB Restart</source>
        <translation>Restart inteligentní knihovny</translation>
    </message>
    <message>
        <source>Add Net Disk Remotely</source>
        <translation>Vzdálené přidání síťového disku</translation>
    </message>
    <message>
        <source>Delete Net Disk Remotely</source>
        <translation>Vzdálené odstranění síťového disku</translation>
    </message>
    <message>
        <source>Configure Net Disk Remotely</source>
        <translation>Vzdálená konfigurace síťového disku</translation>
    </message>
    <message>
        <source>Local Operation: Export Picture File</source>
        <translation>Místní operace: export souborů obrázků</translation>
    </message>
    <message>
        <source>Remote Operation: Export Picture File</source>
        <translation>Vzdálená operace: export souborů obrázků</translation>
    </message>
    <message>
        <source>Local Set Auto-Rebuild</source>
        <translation>Místní nastavení automatické obnovy</translation>
    </message>
    <message>
        <source>Local Config Hot-Spare Disk</source>
        <translation>Místní konfigurace náhradního disku</translation>
    </message>
    <message>
        <source>Local Create Array</source>
        <translation>Místní vytvoření pole</translation>
    </message>
    <message>
        <source>Local Delete Array</source>
        <translation>Místní odstranění pole</translation>
    </message>
    <message>
        <source>Local Migrate Array</source>
        <translation>Místní migrace pole</translation>
    </message>
    <message>
        <source>Local Rebuild Array</source>
        <translation>Místní obnova pole</translation>
    </message>
    <message>
        <source>Local Quick Config</source>
        <translation>Místní rychlá konfigurace</translation>
    </message>
    <message>
        <source>Local Create Virtual Disk</source>
        <translation>Místní vytvoření virtuálního disku</translation>
    </message>
    <message>
        <source>Local Delete Virtual Disk</source>
        <translation>Místní odstranění virtuálního disku</translation>
    </message>
    <message>
        <source>Local Repair Virtual Disk</source>
        <translation>Místní oprava virtuálního disku</translation>
    </message>
    <message>
        <source>Local Expand Virtual Disk</source>
        <translation>Místní rozšíření virtuálního disku</translation>
    </message>
    <message>
        <source>Local RAID Adapter Upgrade</source>
        <translation>Místní aktualizace adaptéru RAID</translation>
    </message>
    <message>
        <source>Remote Set Auto-Rebuild</source>
        <translation>Vzdálené nastavení automatické obnovy</translation>
    </message>
    <message>
        <source>Remote Config Hot-Spare Disk</source>
        <translation>Vzdálená konfigurace náhradního disku</translation>
    </message>
    <message>
        <source>Remote Create Array</source>
        <translation>Vzdálené vytvoření pole</translation>
    </message>
    <message>
        <source>Remote Delete Array</source>
        <translation>Vzdálené odstranění pole</translation>
    </message>
    <message>
        <source>Remote Migrate Array</source>
        <translation>Vzdálená migrace pole</translation>
    </message>
    <message>
        <source>Remote Rebuild Array</source>
        <translation>Vzdálená obnova pole</translation>
    </message>
    <message>
        <source>Remote Quick Config</source>
        <translation>Vzdálená rychlá konfigurace</translation>
    </message>
    <message>
        <source>Remote Create Virtual Disk</source>
        <translation>Vzdálené vytvoření virtuálního disku</translation>
    </message>
    <message>
        <source>Remote Delete Virtual Disk</source>
        <translation>Vzdálené odstranění virtuálního disku</translation>
    </message>
    <message>
        <source>Remote Repair Virtual Disk</source>
        <translation>Vzdálená oprava virtuálního disku</translation>
    </message>
    <message>
        <source>Remote Expand Virtual Disk</source>
        <translation>Vzdálené rozšíření virtuálního disku</translation>
    </message>
    <message>
        <source>Remote RAID Adapter Upgrade</source>
        <translation>Vzdálená aktualizace adaptéru RAID</translation>
    </message>
    <message>
        <source>Local Operation: Start Capture</source>
        <translation>Místní operace: spuštění snímání</translation>
    </message>
    <message>
        <source>Local Operation: Stop Capture</source>
        <translation>Místní operace: zastavení snímání</translation>
    </message>
    <message>
        <source>Local Operation: Operate Label</source>
        <translation>Místní operace: značka</translation>
    </message>
    <message>
        <source>Remote Operation: Start Capture</source>
        <translation>Vzdálená operace: spuštění snímání</translation>
    </message>
    <message>
        <source>Remote Operation: Stop Capture</source>
        <translation>Vzdálená operace: zastavení snímání</translation>
    </message>
    <message>
        <source>Remote Operation: Operate Tag</source>
        <translation>Vzdálená operace: značka</translation>
    </message>
    <message>
        <source>HDD Information</source>
        <translation>Informace o HDD</translation>
    </message>
    <message>
        <source>SMART Information</source>
        <translation>Informace SMART</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Spustit záznam</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Zastavit záznam</translation>
    </message>
    <message>
        <source>Recording Timeout</source>
        <translation>Časový limit záznamu</translation>
    </message>
    <message>
        <source>Device Connect the front-end(IPC,etc.)</source>
        <translation>Zařízení připojilo periferii (IPC atd.)</translation>
    </message>
    <message>
        <source>Device Disconnect the front-end(IPC,etc.)</source>
        <translation>Zařízení odpojilo periferii (IPC atd.)</translation>
    </message>
    <message>
        <source>Network HDD Information</source>
        <translation>Informace o síťovém HDD</translation>
    </message>
    <message>
        <source>Raid Information</source>
        <translation>Informace o RAID</translation>
    </message>
    <message>
        <source>Start Capture</source>
        <translation>Spustit snímání</translation>
    </message>
    <message>
        <source>Stop Capture</source>
        <translation>Zastavit snímání</translation>
    </message>
    <message>
        <source>Delete Expired Picture Files</source>
        <translation>Odstranit prošlé soubory obrázků</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Porucha</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operace</translation>
    </message>
    <message>
        <source>Holiday date error!</source>
        <translation>Chyba data svátku!</translation>
    </message>
    <message>
        <source>The start time should be earlier than  end time.</source>
        <translation>Čas začátku musí být dříve než čas konce.</translation>
    </message>
    <message>
        <source>The time cross.</source>
        <translation>Časové úseky se překrývají.</translation>
    </message>
    <message>
        <source>Test Email successful.</source>
        <translation>Testovací e-mail byl odeslán.</translation>
    </message>
    <message>
        <source>Please select backup device.</source>
        <translation>Vyberte zálohovací zařízení.</translation>
    </message>
    <message>
        <source>Backup is complete.</source>
        <translation>Záloha je dokončena.</translation>
    </message>
    <message>
        <source>Remote SnapshotFile Backup</source>
        <translation>Záloha vzdálených souborů snímků</translation>
    </message>
    <message>
        <source>Remote File Backup</source>
        <translation>Záloha vzdálených souborů</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Uloženo.</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>Restart proběhl úspěšně.</translation>
    </message>
    <message>
        <source>Digital Channels number already achieved maximum.</source>
        <translation>Byl dosažen maximální počet digitálních kanálů.</translation>
    </message>
    <message>
        <source>The start time should be earlier than end time.</source>
        <translation>Čas začátku musí být dříve než čas konce.</translation>
    </message>
    <message>
        <source>No file found!</source>
        <translation>Nebyl nalezen žádný soubor!</translation>
    </message>
    <message>
        <source>Start 3D position failed.</source>
        <translation>Spuštění 3D polohování se nezdařilo.</translation>
    </message>
    <message>
        <source>Start recording failed.</source>
        <translation>Spuštění záznamu se nezdařilo.</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>Zapnutí zvuku se nezdařilo.</translation>
    </message>
    <message>
        <source>The disk free space is not enough for recording.</source>
        <translation>Na disku není dost volného místa pro záznam.</translation>
    </message>
    <message>
        <source>Please select the physical disk.</source>
        <translation>Vyberte fyzický disk.</translation>
    </message>
    <message>
        <source>Array start to migrate, during the migrate process please do not pull out the physical disks.After migration completes, please reboot the device.</source>
        <translation>Začala migrace pole; během migrace nevytahujte fyzické disky. Po dokončení migrace restartujte zařízení.</translation>
    </message>
    <message>
        <source>Global Spare Disk</source>
        <translation>Globální náhradní disk</translation>
    </message>
    <message>
        <source>Array Spare Disk</source>
        <translation>Náhradní disk pole</translation>
    </message>
    <message>
        <source>Raid Disk</source>
        <translation>Disk RAID</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Běžný disk</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normální</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Disk Lost</source>
        <translation>Disk chybí</translation>
    </message>
    <message>
        <source>Out of Line</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Demotion</source>
        <translation>Degradované</translation>
    </message>
    <message>
        <source>Sub Normal</source>
        <translation>Částečně normální</translation>
    </message>
    <message>
        <source>Foreign</source>
        <translation>Cizí</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Odstraněno</translation>
    </message>
    <message>
        <source>Out off Line</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>No Task</source>
        <translation>Žádná úloha</translation>
    </message>
    <message>
        <source>Task Abort</source>
        <translation>Úloha přerušena</translation>
    </message>
    <message>
        <source>Task Pause</source>
        <translation>Úloha pozastavena</translation>
    </message>
    <message>
        <source>Rebuild</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Check Consistency and Fix</source>
        <translation>Kontrola konzistence a oprava</translation>
    </message>
    <message>
        <source>Check Consistency</source>
        <translation>Kontrola konzistence</translation>
    </message>
    <message>
        <source>Quick Init</source>
        <translation>Rychlá inicializace</translation>
    </message>
    <message>
        <source>Background Init</source>
        <translation>Inicializace na pozadí</translation>
    </message>
    <message>
        <source>Migrate</source>
        <translation>Migrovat</translation>
    </message>
    <message>
        <source>Foreground Init</source>
        <translation>Inicializace v popředí</translation>
    </message>
    <message>
        <source>Copy Back</source>
        <translation>Zpětné kopírování</translation>
    </message>
    <message>
        <source>Dynamic Decode configuration</source>
        <translation>Konfigurace dynamického dekódování</translation>
    </message>
    <message>
        <source>Start Cycle Decode</source>
        <translation>Spustit cyklické dekódování</translation>
    </message>
    <message>
        <source>Start Dynamic Decode</source>
        <translation>Spustit dynamické dekódování</translation>
    </message>
    <message>
        <source>Stop Dynamic Decode</source>
        <translation>Zastavit dynamické dekódování</translation>
    </message>
    <message>
        <source>Stop Cycle Decode</source>
        <translation>Zastavit cyklické dekódování</translation>
    </message>
    <message>
        <source>Open Decoding Sound</source>
        <translation>Zapnout zvuk dekódování</translation>
    </message>
    <message>
        <source>Stop Decoding Sound</source>
        <translation>Zastavit zvuk dekódování</translation>
    </message>
    <message>
        <source>The disk holding the application folder &quot;%1&quot; is full: %2 MB free, at least %3 MB are needed.
Free space on it. The client keeps running; the alarms and logs it cannot write are held
and written when there is room.</source>
        <translation>Disk se složkou programu „%1“ je plný: volno %2 MB, potřeba je alespoň %3 MB.
Uvolněte na něm místo. Klient běží dál; alarmy a logy, které nelze zapsat, jsou uchovány
a zapíší se, až bude místo.</translation>
    </message>
    <message>
        <source>The disk holding the application folder has room again; what was held is written now.</source>
        <translation>Na disku se složkou programu je opět místo; uchovaná data se nyní zapisují.</translation>
    </message>
    <message>
        <source>The device reported an error unknown to the client.</source>
        <translation>Zařízení hlásí chybu, kterou klient nezná.</translation>
    </message>
    <message>
        <source>The device did not finish the search in time.</source>
        <translation>Zařízení nedokončilo hledání včas.</translation>
    </message>
    <message>
        <source>The search stopped at the most entries the client takes.</source>
        <translation>Hledání se zastavilo na maximálním počtu položek, který klient přijme.</translation>
    </message>
    <message>
        <source>Please stop download tag first.</source>
        <translation>Nejprve zastavte stahování značek.</translation>
    </message>
    <message>
        <source>Start Remote Playback Record</source>
        <translation>Spustit záznam vzdáleného přehrávání</translation>
    </message>
    <message>
        <source>Stop Remote Playback Record</source>
        <translation>Zastavit záznam vzdáleného přehrávání</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Kamera:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Čas začátku:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Čas konce:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Some device is proceeding voice talk broadcast or voice talk, please stop first.</source>
        <translation>Některé zařízení provádí hlasové vysílání nebo hlasovou komunikaci, nejprve ji zastavte.</translation>
    </message>
    <message>
        <source>No import Configuration File privilege.</source>
        <translation>Chybí oprávnění k importu konfiguračního souboru.</translation>
    </message>
    <message>
        <source>Remote setting</source>
        <translation>Vzdálené nastavení</translation>
    </message>
    <message numerus="yes">
        <source>%n stored password(s) of devices and servers were sealed under another user account and cannot be read by this one. Enter them again in the device settings; until then those devices cannot log in. The stored passwords stay as they are until then.</source>
        <translation>
            <numerusform>%n uložené heslo zařízení nebo serveru bylo zapečetěno pod jiným uživatelským účtem a tento účet je nemůže přečíst. Zadejte je znovu v nastavení zařízení; do té doby se toto zařízení nemůže přihlásit. Uložené heslo do té doby zůstává beze změny.</numerusform>
            <numerusform>%n uložená hesla zařízení a serverů byla zapečetěna pod jiným uživatelským účtem a tento účet je nemůže přečíst. Zadejte je znovu v nastavení zařízení; do té doby se tato zařízení nemohou přihlásit. Uložená hesla do té doby zůstávají beze změny.</numerusform>
            <numerusform>%n uložených hesel zařízení a serverů bylo zapečetěno pod jiným uživatelským účtem a tento účet je nemůže přečíst. Zadejte je znovu v nastavení zařízení; do té doby se tato zařízení nemohou přihlásit. Uložená hesla do té doby zůstávají beze změny.</numerusform>
        </translation>
    </message>
    <message>
        <source>Email send success</source>
        <translation>E-mail byl odeslán</translation>
    </message>
    <message>
        <source>Email send failed</source>
        <translation>Odeslání e-mailu se nezdařilo</translation>
    </message>
    <message>
        <source>The e-mail address or account is longer than 63 bytes.</source>
        <translation>E-mailová adresa nebo účet je delší než 63 bajtů.</translation>
    </message>
    <message>
        <source>Email send successful.</source>
        <translation>E-mail byl odeslán.</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Odesílání...</translation>
    </message>
    <message>
        <source>These files of the application folder were missing and were put back from the installation:
%1</source>
        <translation>Tyto soubory ve složce aplikace chyběly a byly obnoveny z instalace:
%1</translation>
    </message>
    <message>
        <source>These files of the application folder are missing or damaged and could not be put back:
%1
Free space on its disk and start the client again.</source>
        <translation>Tyto soubory ve složce aplikace chybí nebo jsou poškozené a nebylo možné je obnovit:
%1
Uvolněte místo na tomto disku a spusťte klienta znovu.</translation>
    </message>
    <message>
        <source>%1 (the file found is kept as %2)</source>
        <translation>%1 (nalezený soubor je uschován jako %2)</translation>
    </message>
    <message>
        <source>These files of the application folder differed from the installation&apos;s and were replaced by its copies:
%1</source>
        <translation>Tyto soubory ve složce aplikace se lišily od souborů instalace a byly nahrazeny jejími kopiemi:
%1</translation>
    </message>
    <message>
        <source>These files of the application folder were cut short (shorter than the installation&apos;s, or ending in zeros:
a copy stopped by a full disk, or a power loss) and were put back from the installation:
%1</source>
        <translation>Tyto soubory ve složce aplikace byly zkrácené (kratší než v instalaci nebo zakončené nulami:
kopírování přerušené plným diskem nebo výpadkem napájení) a byly obnoveny z instalace:
%1</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; of the application folder is a link to &quot;%2&quot;.
The client writes nothing through it, so these of its files, missing or other than the installation&apos;s, were left as they are:
%3</source>
        <translation>Složka „%1“ ve složce aplikace je odkaz na „%2“.
Klient přes něj nic nezapisuje, proto tyto její soubory, chybějící nebo odlišné od souborů instalace, zůstaly beze změny:
%3</translation>
    </message>
    <message>
        <source>The installation&apos;s own copies of these files are damaged (they do not match its list of shipped files),
so the application folder&apos;s could not be put back from them:
%1
Install the client again.</source>
        <translation>Vlastní kopie těchto souborů v instalaci jsou poškozené (neodpovídají jejímu seznamu dodaných souborů),
proto z nich nebylo možné obnovit soubory ve složce aplikace:
%1
Nainstalujte klienta znovu.</translation>
    </message>
</context>
<context>
    <name>RightCheck</name>
    <message>
        <source>No preview privilege.</source>
        <translation>Chybí oprávnění k náhledu.</translation>
    </message>
    <message>
        <source>No PTZ control privilege.</source>
        <translation>Chybí oprávnění k ovládání PTZ.</translation>
    </message>
    <message>
        <source>No snapshot privilege.</source>
        <translation>Chybí oprávnění ke snímku.</translation>
    </message>
    <message>
        <source>No record privilege.</source>
        <translation>Chybí oprávnění k záznamu.</translation>
    </message>
    <message>
        <source>No camera configure privilege.</source>
        <translation>Chybí oprávnění ke konfiguraci kamer.</translation>
    </message>
    <message>
        <source>No remote playback privilege.</source>
        <translation>Chybí oprávnění ke vzdálenému přehrávání.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Chybí oprávnění ke vzdálenému stahování.</translation>
    </message>
    <message>
        <source>No playback video file privilege.</source>
        <translation>Chybí oprávnění k přehrávání videosouborů.</translation>
    </message>
    <message>
        <source>No voice talk privilege.</source>
        <translation>Chybí oprávnění k hlasové komunikaci.</translation>
    </message>
    <message>
        <source>No synchronize time privilege.</source>
        <translation>Chybí oprávnění k synchronizaci času.</translation>
    </message>
    <message>
        <source>No local snapshot file backup privilege.</source>
        <translation>Chybí oprávnění k zálohování místních souborů snímků.</translation>
    </message>
    <message>
        <source>No local record file backup privilege.</source>
        <translation>Chybí oprávnění k zálohování místních souborů záznamu.</translation>
    </message>
    <message>
        <source>No audio broadcast privilege.</source>
        <translation>Chybí oprávnění k hlasovému vysílání.</translation>
    </message>
    <message>
        <source>No Emap config privilege.</source>
        <translation>Chybí oprávnění ke konfiguraci e-mapy.</translation>
    </message>
    <message>
        <source>Some camera don&apos;t have preview privilege.</source>
        <translation>Některé kamery nemají oprávnění k náhledu.</translation>
    </message>
    <message>
        <source>Camera don&apos;t have preview privilege.</source>
        <translation>Kamera nemá oprávnění k náhledu.</translation>
    </message>
</context>
<context>
    <name>SMSConfigUi</name>
    <message>
        <source>Stream Media Server Config</source>
        <translation>Konfigurace streamovacího serveru</translation>
    </message>
    <message>
        <source>Port Config</source>
        <translation>Konfigurace portů</translation>
    </message>
    <message>
        <source>RTSP listen Port:</source>
        <translation>Port naslouchání RTSP:</translation>
    </message>
    <message>
        <source>Private Port:</source>
        <translation>Privátní port:</translation>
    </message>
    <message>
        <source>Port pool upper limit:</source>
        <translation>Horní mez fondu portů:</translation>
    </message>
    <message>
        <source>Port pool lower limit:</source>
        <translation>Dolní mez fondu portů:</translation>
    </message>
    <message>
        <source>Channel Config</source>
        <translation>Konfigurace kanálů</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Skupina:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Kamera:</translation>
    </message>
</context>
<context>
    <name>SMSModel</name>
    <message>
        <source>Nick Name</source>
        <translation>Přezdívka</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
</context>
<context>
    <name>ScheduleDaySelect</name>
    <message>
        <source>All</source>
        <translation>Vše</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Pondělí</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Pátek</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Úterý</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sobota</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Středa</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Neděle</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Čtvrtek</translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation>Svátek</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>ScheduleFrame</name>
    <message>
        <source>Holiday</source>
        <translation>Svátek</translation>
    </message>
</context>
<context>
    <name>ScheduleWidget</name>
    <message>
        <source>Template %1</source>
        <translation>Šablona %1</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Nepřetržitě</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Událost</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Příkaz</translation>
    </message>
    <message>
        <source>EventCommand</source>
        <translation>Událost a příkaz</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Ostatní</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Pohyb</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Templates Select</source>
        <translation>Výběr šablony</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Schedule Capture</source>
        <translation>Snímky podle plánu</translation>
    </message>
    <message>
        <source>Event Capture</source>
        <translation>Snímky při události</translation>
    </message>
    <message>
        <source>Day Template</source>
        <translation>Šablona dne</translation>
    </message>
    <message>
        <source>Business Day</source>
        <translation>Pracovní den</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Vlastní</translation>
    </message>
    <message>
        <source>Alarm Template</source>
        <translation>Šablona alarmů</translation>
    </message>
    <message>
        <source>Template%1</source>
        <translation>Šablona%1</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Odstranit vše</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Kopírovat do</translation>
    </message>
    <message>
        <source>Templates Edit</source>
        <translation>Úprava šablon</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Template name cannot be empty.</source>
        <translation>Název šablony nesmí být prázdný.</translation>
    </message>
    <message>
        <source>Template name already exist.</source>
        <translation>Název šablony již existuje.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Schedule template was modified, do you want to save now?</source>
        <translation>Šablona plánu byla změněna. Uložit nyní?</translation>
    </message>
    <message>
        <source>Do you want to change template?</source>
        <translation>Chcete změnit šablonu?</translation>
    </message>
</context>
<context>
    <name>Starters</name>
    <message>
        <source>starts preview failed.</source>
        <translation>spuštění náhledu se nezdařilo.</translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 playback, stop playback!</source>
        <translation>Při přehrávání kamery %1 došlo k poruše, přehrávání zastaveno!</translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 download, stop download!</source>
        <translation>Při stahování z kamery %1 došlo k poruše, stahování zastaveno!</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>Spuštění vzdáleného přehrávání se nezdařilo!</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>Snímek se nezdařil.</translation>
    </message>
</context>
<context>
    <name>StatusMoreWidget</name>
    <message>
        <source>User:</source>
        <translation>Uživatel:</translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation>Typ uživatele:</translation>
    </message>
    <message>
        <source>Login Time:</source>
        <translation>Čas přihlášení:</translation>
    </message>
</context>
<context>
    <name>StatusWidget</name>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Síť</translation>
    </message>
    <message>
        <source>System resource not enough, all preview will stopped.</source>
        <translation>Nedostatek systémových prostředků, veškerý náhled bude zastaven.</translation>
    </message>
</context>
<context>
    <name>StreamComboModel</name>
    <message>
        <source>All Camera</source>
        <translation>Všechny kamery</translation>
    </message>
</context>
<context>
    <name>UserModel</name>
    <message>
        <source>Super User</source>
        <translation>Superuživatel</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Správce</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operátor</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Č.</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>All User</source>
        <translation>Všichni uživatelé</translation>
    </message>
</context>
<context>
    <name>Vantic</name>
    <message>
        <source>Control
Panel</source>
        <translation>Ovládací
panel</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Ovládací panel</translation>
    </message>
    <message>
        <source>Main
View</source>
        <translation>Hlavní
pohled</translation>
    </message>
    <message>
        <source>Main View</source>
        <translation>Hlavní pohled</translation>
    </message>
    <message>
        <source>Main View(2)</source>
        <translation>Hlavní pohled (2)</translation>
    </message>
    <message>
        <source>Main View(3)</source>
        <translation>Hlavní pohled (3)</translation>
    </message>
    <message>
        <source>Main View(4)</source>
        <translation>Hlavní pohled (4)</translation>
    </message>
    <message>
        <source>Emap
View</source>
        <translation>Zobrazení
e-mapy</translation>
    </message>
    <message>
        <source>Emap View</source>
        <translation>E-mapa</translation>
    </message>
    <message>
        <source>Event
Search</source>
        <translation>Hledání
událostí</translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation>Hledání událostí</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Přehrávání</translation>
    </message>
    <message>
        <source>Camera
Import</source>
        <translation>Import
kamer</translation>
    </message>
    <message>
        <source>Camera Import</source>
        <translation>Import kamer</translation>
    </message>
    <message>
        <source>Local
Log Search</source>
        <translation>Hledání
v místním logu</translation>
    </message>
    <message>
        <source>Local Log Search</source>
        <translation>Hledání v místním logu</translation>
    </message>
    <message>
        <source>User
Management</source>
        <translation>Správa
uživatelů</translation>
    </message>
    <message>
        <source>User Management</source>
        <translation>Správa uživatelů</translation>
    </message>
    <message>
        <source>Device
Management</source>
        <translation>Správa
zařízení</translation>
    </message>
    <message>
        <source>Device Management</source>
        <translation>Správa zařízení</translation>
    </message>
    <message>
        <source>Camera
Configuration</source>
        <translation>Konfigurace
kamer</translation>
    </message>
    <message>
        <source>Camera Configuration</source>
        <translation>Konfigurace kamer</translation>
    </message>
    <message>
        <source>System
Option</source>
        <translation>Možnosti
systému</translation>
    </message>
    <message>
        <source>System Option</source>
        <translation>Možnosti systému</translation>
    </message>
    <message>
        <source>Alarm
Event</source>
        <translation>Alarmy
a události</translation>
    </message>
    <message>
        <source>Alarm Event</source>
        <translation>Alarmy a události</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>Zastavit náhled</translation>
    </message>
    <message>
        <source>Start Preview</source>
        <translation>Spustit náhled</translation>
    </message>
    <message>
        <source>Set Armed</source>
        <translation>Zastřežit</translation>
    </message>
    <message>
        <source>Set Unarmed</source>
        <translation>Odstřežit</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Náhled</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>Ovládání PTZ</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Snímek</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Záznam</translation>
    </message>
    <message>
        <source>Playback Remote File</source>
        <translation>Přehrávání vzdálených souborů</translation>
    </message>
    <message>
        <source>Download Remote File</source>
        <translation>Stahování vzdálených souborů</translation>
    </message>
    <message>
        <source>Remote Record</source>
        <translation>Vzdálený záznam</translation>
    </message>
    <message>
        <source>Voice Talk</source>
        <translation>Hlasová komunikace</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Synchronizovat čas</translation>
    </message>
    <message>
        <source>Backup Local Snapshot File</source>
        <translation>Záloha místních souborů snímků</translation>
    </message>
    <message>
        <source>Backup Local Record File</source>
        <translation>Záloha místních souborů záznamu</translation>
    </message>
    <message>
        <source>Device Parameter Configuration</source>
        <translation>Konfigurace parametrů zařízení</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Vysílání</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Odeslat e-mail</translation>
    </message>
    <message>
        <source>Set Record Schedule</source>
        <translation>Nastavení plánu záznamu</translation>
    </message>
    <message>
        <source>Group Management</source>
        <translation>Správa skupin</translation>
    </message>
    <message>
        <source>Close Software</source>
        <translation>Zavření programu</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>Místní nastavení</translation>
    </message>
    <message>
        <source>Emap Parameter Configuration</source>
        <translation>Konfigurace parametrů e-mapy</translation>
    </message>
    <message>
        <source>Import | Export Configuration File</source>
        <translation>Import | export konfiguračního souboru</translation>
    </message>
    <message>
        <source>Operator All Logs</source>
        <translation>Operátor: všechny logy</translation>
    </message>
    <message>
        <source>Operator All Users</source>
        <translation>Operátor: všichni uživatelé</translation>
    </message>
    <message>
        <source>Operate TVwall</source>
        <translation>Ovládání videostěny</translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation>Správa streamovacích serverů</translation>
    </message>
    <message>
        <source>Stream Media Server</source>
        <translation>Streamovací server</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>Správa NVR</translation>
    </message>
    <message>
        <source>Decoder Management</source>
        <translation>Správa dekodérů</translation>
    </message>
    <message>
        <source>TVwall Parameter Configuration</source>
        <translation>Konfigurace parametrů videostěny</translation>
    </message>
    <message>
        <source>NVR number already achieved maximum.</source>
        <translation>Byl dosažen maximální počet NVR.</translation>
    </message>
    <message>
        <source>NVR
Management</source>
        <translation>Správa
NVR</translation>
    </message>
    <message>
        <source>Stream Media
Server</source>
        <translation>Streamovací
server</translation>
    </message>
    <message>
        <source>TV
Wall</source>
        <translation>Video-
stěna</translation>
    </message>
    <message>
        <source>TV Wall</source>
        <translation>Videostěna</translation>
    </message>
</context>
<context>
    <name>Vantic::CDBExportThread</name>
    <message>
        <source>Failed to export the database, can not operate file. </source>
        <translation>Export databáze se nezdařil, se souborem nelze pracovat. </translation>
    </message>
    <message>
        <source>Failed to export the database, can not operate dir. </source>
        <translation>Export databáze se nezdařil, se složkou nelze pracovat. </translation>
    </message>
    <message>
        <source>Failed to export the database, database file does not exist. </source>
        <translation>Export databáze se nezdařil, soubor databáze neexistuje. </translation>
    </message>
    <message>
        <source>Failed to export the database, database file are not operated. </source>
        <translation>Export databáze se nezdařil, se soubory databáze nelze pracovat. </translation>
    </message>
    <message>
        <source>Failed to export the database, failed to compress database files. Error code: </source>
        <translation>Export databáze se nezdařil, komprese souborů databáze se nezdařila. Kód chyby: </translation>
    </message>
</context>
<context>
    <name>pControlPanelClass</name>
    <message>
        <source>ControlPanelFrame</source>
        <translation>Ovládací panel</translation>
    </message>
</context>
<context>
    <name>CDeviceCallQueue</name>
    <message>
        <source>The device did not answer.</source>
        <translation>Zařízení neodpovědělo.</translation>
    </message>
    <message>
        <source>The device is still busy with the cancelled request. Please try again later.</source>
        <translation>Zařízení ještě zpracovává zrušený požadavek. Zkuste to prosím později.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Zrušeno.</translation>
    </message>
    <message>
        <source>The device did not answer. The change may still take effect.</source>
        <translation>Zařízení neodpovědělo. Změna se může ještě projevit.</translation>
    </message>
    <message>
        <source>Cancelled before the device answered. The change may still take effect.</source>
        <translation>Zrušeno dříve, než zařízení odpovědělo. Změna se může ještě projevit.</translation>
    </message>
    <message>
        <source>The device is still busy with an earlier request. Nothing was sent.</source>
        <translation>Zařízení ještě zpracovává dřívější požadavek. Nic nebylo odesláno.</translation>
    </message>
    <message>
        <source>Cancelled. Nothing was sent to the device.</source>
        <translation>Zrušeno. Do zařízení nebylo nic odesláno.</translation>
    </message>
</context>
<context>
    <name>CDeviceConfig</name>
    <message>
        <source>Login failed!</source>
        <translation>Přihlášení se nezdařilo!</translation>
    </message>
    <message>
        <source>Device Parameters</source>
        <translation>Parametry zařízení</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Čekejte prosím...</translation>
    </message>
    <message>
        <source>PTZ Mode</source>
        <translation>Režim PTZ</translation>
    </message>
    <message>
        <source>Alarm Box Mode</source>
        <translation>Režim alarmové ústředny</translation>
    </message>
    <message>
        <source>HDD Fault</source>
        <translation>Závada HDD</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>Přerušení sítě</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>Neoprávněný přístup</translation>
    </message>
    <message>
        <source>Pir Alarm</source>
        <translation>Alarm PIR</translation>
    </message>
    <message>
        <source>Wireless Alarm</source>
        <translation>Bezdrátový alarm</translation>
    </message>
    <message>
        <source>Emergency Alarm</source>
        <translation>Nouzový alarm</translation>
    </message>
    <message>
        <source>Display device information, </source>
        <translation>Zobrazení informací o zařízení, </translation>
    </message>
    <message>
        <source>Configure general parameters of device </source>
        <translation>Nastavení obecných parametrů zařízení </translation>
    </message>
    <message>
        <source>Configure channel parameters of a device </source>
        <translation>Nastavení parametrů kanálů zařízení </translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Načítání...</translation>
    </message>
    <message>
        <source>Send:%1kbps</source>
        <translation>Odesl.:%1 kb/s</translation>
    </message>
    <message>
        <source>Rev:%1kbps</source>
        <translation>Přij.:%1 kb/s</translation>
    </message>
    <message>
        <source>Save failed, Reason:User ID is error.</source>
        <translation>Uložení se nezdařilo, důvod: chybné ID uživatele.</translation>
    </message>
    <message>
        <source>Save failed, Reason:No privilege.</source>
        <translation>Uložení se nezdařilo, důvod: chybí oprávnění.</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Ukládání...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Save failed! Error item:</source>
        <translation>Uložení se nezdařilo! Chybná položka:</translation>
    </message>
    <message>
        <source>IPC Password </source>
        <translation>Heslo IPC </translation>
    </message>
    <message>
        <source>IPC NetConfig </source>
        <translation>Síť IPC </translation>
    </message>
    <message>
        <source>Channels </source>
        <translation>Kanály </translation>
    </message>
    <message>
        <source>General </source>
        <translation>Obecné </translation>
    </message>
    <message>
        <source>Scaling parameters,device does not support</source>
        <translation>Parametry měřítka, zařízení nepodporuje</translation>
    </message>
    <message>
        <source>Scaling parameters</source>
        <translation>Parametry měřítka</translation>
    </message>
    <message>
        <source>Synronous </source>
        <translation>Synchronizace </translation>
    </message>
    <message>
        <source>Custom Protocol Manage</source>
        <translation>Správa vlastních protokolů</translation>
    </message>
    <message>
        <source>Poe IP</source>
        <translation>PoE IP</translation>
    </message>
    <message>
        <source>Network </source>
        <translation>Síť </translation>
    </message>
    <message>
        <source>RTSP</source>
        <translation>RTSP</translation>
    </message>
    <message>
        <source>NTP </source>
        <translation>NTP </translation>
    </message>
    <message>
        <source>DST </source>
        <translation>Letní čas </translation>
    </message>
    <message>
        <source>Email </source>
        <translation>E-mail </translation>
    </message>
    <message>
        <source>FTP </source>
        <translation>FTP </translation>
    </message>
    <message>
        <source>SNMP </source>
        <translation>SNMP </translation>
    </message>
    <message>
        <source>UPnP</source>
        <translation>UPnP</translation>
    </message>
    <message>
        <source>HDD Draw Frame</source>
        <translation>Prořeďování HDD</translation>
    </message>
    <message>
        <source>DDNS </source>
        <translation>DDNS </translation>
    </message>
    <message>
        <source>Alarm In </source>
        <translation>Alarmové vstupy </translation>
    </message>
    <message>
        <source>Alarm Out </source>
        <translation>Alarmové výstupy </translation>
    </message>
    <message>
        <source>Other Alarm</source>
        <translation>Ostatní alarmy</translation>
    </message>
    <message>
        <source>User </source>
        <translation>Uživatelé </translation>
    </message>
    <message>
        <source>HDD </source>
        <translation>HDD </translation>
    </message>
    <message>
        <source>eSATA/miniSAS Config </source>
        <translation>Konfigurace eSATA/miniSAS </translation>
    </message>
    <message>
        <source>Storage Mode </source>
        <translation>Režim úložiště </translation>
    </message>
    <message>
        <source>NFS </source>
        <translation>NFS </translation>
    </message>
    <message>
        <source>HDD Group </source>
        <translation>Skupina HDD </translation>
    </message>
    <message>
        <source>HDD Quota </source>
        <translation>Kvóta HDD </translation>
    </message>
    <message>
        <source>Exception </source>
        <translation>Poruchy </translation>
    </message>
    <message>
        <source>Other </source>
        <translation>Ostatní </translation>
    </message>
    <message>
        <source>Holiday </source>
        <translation>Svátky </translation>
    </message>
    <message>
        <source>ZeroCamera</source>
        <translation>Nulová kamera</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
        <translation>Uloženo. Parametry se projeví po restartu zařízení. Restartovat nyní?</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Uloženo.</translation>
    </message>
    <message>
        <source>The parameters will take effect after rebooting device, reboot now?</source>
        <translation>Parametry se projeví po restartu zařízení, restartovat nyní?</translation>
    </message>
    <message>
        <source>Save settings successful. Device is rebooting now...</source>
        <translation>Nastavení bylo uloženo. Zařízení se restartuje...</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Restart se nezdařil!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Rebooting...</source>
        <translation>Restartování...</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>Restart proběhl úspěšně.</translation>
    </message>
    <message>
        <source>Device No. range is 1-255.</source>
        <translation>Číslo zařízení: 1–255.</translation>
    </message>
    <message>
        <source>Device name cannot be empty.</source>
        <translation>Název zařízení nesmí být prázdný.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>IP adresa není správná.</translation>
    </message>
    <message>
        <source>Device port range is 2000-65535.</source>
        <translation>Port zařízení: 2000–65535.</translation>
    </message>
    <message>
        <source>Subnet mask address cannot be empty.</source>
        <translation>Adresa masky podsítě nesmí být prázdná.</translation>
    </message>
    <message>
        <source>Subnet mask address is not correct.</source>
        <translation>Adresa masky podsítě není správná.</translation>
    </message>
    <message>
        <source>Default gateway cannot be empty.</source>
        <translation>Výchozí brána nesmí být prázdná.</translation>
    </message>
    <message>
        <source>Default gateway is not correct.</source>
        <translation>Výchozí brána není správná.</translation>
    </message>
    <message>
        <source>Multicast address is not correct.</source>
        <translation>Adresa multicast není správná.</translation>
    </message>
    <message>
        <source>Http port range is 1-65535.</source>
        <translation>Port HTTP: 1–65535.</translation>
    </message>
    <message>
        <source>Rtsp port range should be 554 or 1024-65535.</source>
        <translation>Port RTSP musí být 554 nebo 1024–65535.</translation>
    </message>
    <message>
        <source>MTU ranges from 500 to 9676.</source>
        <translation>MTU: 500 až 9676.</translation>
    </message>
    <message>
        <source>The month of DST start time and end time are the same. Operation failed.</source>
        <translation>Měsíc začátku a konce letního času je stejný. Operace se nezdařila.</translation>
    </message>
    <message>
        <source>Do you want to exit the modified settings?</source>
        <translation>Chcete odejít bez uložení změn?</translation>
    </message>
    <message>
        <source>Do you want to save the modified settings?</source>
        <translation>Chcete uložit změněná nastavení?</translation>
    </message>
    <message>
        <source>Off Line</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Wireless Alarm %1</source>
        <translation>Bezdrátový alarm %1</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Místní</translation>
    </message>
    <message>
        <source>Device No. ranges from 1 to 255.</source>
        <translation>Číslo zařízení: 1 až 255.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Zakázat</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Povolit</translation>
    </message>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>Port zařízení: 2000 až 65535.</translation>
    </message>
    <message>
        <source>Http port ranges from 1 to 65535.</source>
        <translation>Port HTTP: 1 až 65535.</translation>
    </message>
    <message>
        <source>Rtsp port ranges from 1024 to 65535 or 554.</source>
        <translation>Port RTSP: 1024 až 65535 nebo 554.</translation>
    </message>
    <message>
        <source>10M Half-Dup</source>
        <translation>10M poloviční duplex</translation>
    </message>
    <message>
        <source>10M Full-Dup</source>
        <translation>10M plný duplex</translation>
    </message>
    <message>
        <source>100M Half-Dup</source>
        <translation>100M poloviční duplex</translation>
    </message>
    <message>
        <source>100M Full-Dup</source>
        <translation>100M plný duplex</translation>
    </message>
    <message>
        <source>10M/100M/1000M Auto</source>
        <translation>10M/100M/1000M auto</translation>
    </message>
    <message>
        <source>1000M Full-Dup</source>
        <translation>1000M plný duplex</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Vlastní</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>NC</source>
        <translation>NC</translation>
    </message>
    <message>
        <source>5s</source>
        <translation>5 s</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10 s</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30 s</translation>
    </message>
    <message>
        <source>1m</source>
        <translation>1 min</translation>
    </message>
    <message>
        <source>2m</source>
        <translation>2 min</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5 min</translation>
    </message>
    <message>
        <source>10m</source>
        <translation>10 min</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ručně</translation>
    </message>
    <message>
        <source>HDD Full</source>
        <translation>HDD plný</translation>
    </message>
    <message>
        <source>IP Address Conflict</source>
        <translation>Konflikt IP adres</translation>
    </message>
    <message>
        <source>Video Out Standard Mismatch</source>
        <translation>Neshoda standardu videovýstupu</translation>
    </message>
    <message>
        <source>Video Signal Exception</source>
        <translation>Porucha videosignálu</translation>
    </message>
    <message>
        <source>Record | Capture Exception</source>
        <translation>Porucha záznamu | snímání</translation>
    </message>
    <message>
        <source>Array Exception</source>
        <translation>Porucha pole</translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch</source>
        <translation>Neshoda rozlišení vstupu a záznamu</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Vše</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Odemčeno</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Zamčeno</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normální</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Pohyb</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Alarm | Motion</source>
        <translation>Alarm | Pohyb</translation>
    </message>
    <message>
        <source>Alarm &amp; Motion</source>
        <translation>Alarm a pohyb</translation>
    </message>
    <message>
        <source>Continuous Capture</source>
        <translation>Nepřetržité snímání</translation>
    </message>
    <message>
        <source>PIR Alarm</source>
        <translation>Alarm PIR</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Snímek</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Název souboru</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Vel.</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Čas začátku</translation>
    </message>
    <message>
        <source>Stop Time</source>
        <translation>Čas konce</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Zobrazit</translation>
    </message>
    <message>
        <source>By Type</source>
        <translation>Podle typu</translation>
    </message>
    <message>
        <source>By Time</source>
        <translation>Podle času</translation>
    </message>
    <message>
        <source>By Type and Time</source>
        <translation>Podle typu a času</translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation>Čas operace</translation>
    </message>
    <message>
        <source>Major Type</source>
        <translation>Hlavní typ</translation>
    </message>
    <message>
        <source>Minor Type</source>
        <translation>Podtyp</translation>
    </message>
    <message>
        <source>Remote Operator</source>
        <translation>Vzdálený operátor</translation>
    </message>
    <message>
        <source>Local Operator</source>
        <translation>Místní operátor</translation>
    </message>
    <message>
        <source>Remote Host Address</source>
        <translation>Adresa hostitele</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Název kanálu</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>30m</source>
        <translation>30 min</translation>
    </message>
    <message>
        <source>60m</source>
        <translation>60 min</translation>
    </message>
    <message>
        <source>90m</source>
        <translation>90 min</translation>
    </message>
    <message>
        <source>120m</source>
        <translation>120 min</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žádné</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Liché</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Sudé</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Softwarové</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardwarové</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Ovládací panel</translation>
    </message>
    <message>
        <source>Transparent Channel</source>
        <translation>Transparentní kanál</translation>
    </message>
    <message>
        <source>Open Upgrade File</source>
        <translation>Otevřít soubor aktualizace</translation>
    </message>
    <message>
        <source>Upgrade Files</source>
        <translation>Soubory aktualizace</translation>
    </message>
    <message>
        <source>HDD No.</source>
        <translation>Č. HDD</translation>
    </message>
    <message>
        <source>Disk Driver</source>
        <translation>Disková jednotka</translation>
    </message>
    <message>
        <source>Capacity(MB)</source>
        <translation>Kap. (MB)</translation>
    </message>
    <message>
        <source>Free Space(MB)</source>
        <translation>Volno (MB)</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>HDD Array No.</source>
        <translation>Č. skupiny HDD</translation>
    </message>
    <message>
        <source>Attribute</source>
        <translation>Vlastnost</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Uživatel</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorita</translation>
    </message>
    <message>
        <source> IP Address</source>
        <translation> IP adresa</translation>
    </message>
    <message>
        <source> Physical Address</source>
        <translation> Fyzická adresa</translation>
    </message>
    <message>
        <source>%1Kbps</source>
        <translation>%1 kb/s</translation>
    </message>
    <message>
        <source>Full Frame</source>
        <translation>Plný snímek</translation>
    </message>
    <message>
        <source>No Switch</source>
        <translation>Bez přepínání</translation>
    </message>
    <message>
        <source>20s</source>
        <translation>20 s</translation>
    </message>
    <message>
        <source>60s</source>
        <translation>60 s</translation>
    </message>
    <message>
        <source>120s</source>
        <translation>120 s</translation>
    </message>
    <message>
        <source>300s</source>
        <translation>300 s</translation>
    </message>
    <message>
        <source>Device port ranges from 0 to 65535.</source>
        <translation>Port zařízení: 0 až 65535.</translation>
    </message>
    <message>
        <source>including device type, channel number, HDD number, etc.</source>
        <translation>včetně typu zařízení, počtu kanálů, počtu HDD atd.</translation>
    </message>
    <message>
        <source>(e.g., device name, device number, etc.).</source>
        <translation>(např. název zařízení, číslo zařízení atd.).</translation>
    </message>
    <message>
        <source>(e.g., enable/disable analog camera, add/modify/delete IP camera, etc.).</source>
        <translation>(např. povolení a zakázání analogových kamer, přidání, úprava a odstranění IP kamer atd.).</translation>
    </message>
    <message>
        <source>Configure network parameters </source>
        <translation>Nastavení parametrů sítě </translation>
    </message>
    <message>
        <source>(e.g., IP address, port, etc.).</source>
        <translation>(např. IP adresa, port atd.).</translation>
    </message>
    <message>
        <source>Configure alarm input/output parameters </source>
        <translation>Nastavení parametrů alarmových vstupů a výstupů </translation>
    </message>
    <message>
        <source>(e.g., alarm triggered actions, arming schedule of alarm input/output, etc.).</source>
        <translation>(např. akce při alarmu, plán zastřežení alarmových vstupů a výstupů atd.).</translation>
    </message>
    <message>
        <source>Add, modify and delete the user.</source>
        <translation>Přidání, úprava a odstranění uživatelů.</translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation>Přidělení oprávnění jednotlivým uživatelům.</translation>
    </message>
    <message>
        <source>Configure HDD parameters.</source>
        <translation>Nastavení parametrů HDD.</translation>
    </message>
    <message>
        <source>Configure the device exception triggered actions for each exception type.</source>
        <translation>Nastavení akcí pro jednotlivé typy poruch zařízení.</translation>
    </message>
    <message>
        <source>Search and view the record files of a device.</source>
        <translation>Hledání a zobrazení souborů záznamu zařízení.</translation>
    </message>
    <message>
        <source>Search and view logs.</source>
        <translation>Vyhledání a zobrazení logů.</translation>
    </message>
    <message>
        <source>Configure other parameters. </source>
        <translation>Nastavení ostatních parametrů. </translation>
    </message>
    <message>
        <source>Zero channel settings.</source>
        <translation>Nastavení nulového kanálu.</translation>
    </message>
    <message>
        <source>Holiday settings.</source>
        <translation>Nastavení svátků.</translation>
    </message>
    <message>
        <source>Network Resource Usage.</source>
        <translation>Využití síťových prostředků.</translation>
    </message>
    <message>
        <source>Configure ATM parameters.</source>
        <translation>Nastavení parametrů ATM.</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Porucha</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operace</translation>
    </message>
    <message>
        <source>Normal Status</source>
        <translation>Normální stav</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Nenaformátovaný</translation>
    </message>
    <message>
        <source>SMART State</source>
        <translation>Stav SMART</translation>
    </message>
    <message>
        <source>Unmatched</source>
        <translation>Neodpovídá</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Spánek</translation>
    </message>
    <message>
        <source>Normal and Scalable</source>
        <translation>Normální a škálovatelný</translation>
    </message>
    <message>
        <source>No HDD Found </source>
        <translation>Nebyl nalezen HDD </translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktivní</translation>
    </message>
    <message>
        <source>Hibernation</source>
        <translation>Hibernace</translation>
    </message>
    <message>
        <source>Hibernation Error</source>
        <translation>Chyba hibernace</translation>
    </message>
    <message>
        <source>Formatting HDD </source>
        <translation>Formátování disku </translation>
    </message>
    <message>
        <source>Read-Write</source>
        <translation>Čtení a zápis</translation>
    </message>
    <message>
        <source>Redundant Disk</source>
        <translation>Redundantní disk</translation>
    </message>
    <message>
        <source>Read-only Disk</source>
        <translation>Disk jen pro čtení</translation>
    </message>
    <message>
        <source>ESATA</source>
        <translation>ESATA</translation>
    </message>
    <message>
        <source>NAS</source>
        <translation>NAS</translation>
    </message>
    <message>
        <source>iSCSI</source>
        <translation>iSCSI</translation>
    </message>
    <message>
        <source>Virtual Disk</source>
        <translation>Virtuální disk</translation>
    </message>
    <message>
        <source>HDD Group Attribute</source>
        <translation>Skupiny HDD</translation>
    </message>
    <message>
        <source>Quota</source>
        <translation>Kvóta</translation>
    </message>
    <message>
        <source>Draw Frame</source>
        <translation>Prořeďování</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Skupina</translation>
    </message>
    <message>
        <source>Raid Switch</source>
        <translation>Přepnutí RAID</translation>
    </message>
    <message>
        <source>Switch of the raid will take effect after rebooting device and it will close the config window, are you sure you want to continue?</source>
        <translation>Přepnutí RAID se projeví po restartu zařízení a zavře okno konfigurace. Opravdu chcete pokračovat?</translation>
    </message>
    <message>
        <source>Failed to save RAID information!</source>
        <translation>Uložení informací o RAID se nezdařilo!</translation>
    </message>
    <message>
        <source>Delete invalid disks failed.</source>
        <translation>Odstranění neplatných disků se nezdařilo.</translation>
    </message>
    <message>
        <source>Delete invalid disks successful.</source>
        <translation>Neplatné disky byly odstraněny.</translation>
    </message>
    <message>
        <source>Please select one disk at least.</source>
        <translation>Vyberte alespoň jeden disk.</translation>
    </message>
    <message>
        <source>Format HDD</source>
        <translation>Formátovat HDD</translation>
    </message>
    <message>
        <source>Are you sure you want to format selected HDD?</source>
        <translation>Opravdu chcete formátovat vybraný HDD?</translation>
    </message>
    <message>
        <source>Format Completed</source>
        <translation>Formátování dokončeno</translation>
    </message>
    <message>
        <source>HDD formatting succeed. This will take effect after rebooting device, reboot now?</source>
        <translation>HDD byl naformátován. Projeví se po restartu zařízení, restartovat nyní?</translation>
    </message>
    <message>
        <source>HDD formatting succeed.</source>
        <translation>HDD byl naformátován.</translation>
    </message>
    <message>
        <source>Device not support UPnP config.</source>
        <translation>Zařízení nepodporuje konfiguraci UPnP.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Main CVBS</source>
        <translation>Hlavní CVBS</translation>
    </message>
    <message>
        <source>HDMI</source>
        <translation>HDMI</translation>
    </message>
    <message>
        <source>HDMI/VGA</source>
        <translation>HDMI/VGA</translation>
    </message>
    <message>
        <source>VGA</source>
        <translation>VGA</translation>
    </message>
    <message>
        <source>Camera </source>
        <translation>Kamera </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>IP kamera </translation>
    </message>
    <message>
        <source>Channel number already achieved maximum.</source>
        <translation>Byl dosažen maximální počet kanálů.</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Odstranit kanál</translation>
    </message>
    <message>
        <source>Are you sure you want to delete channel?</source>
        <translation>Opravdu chcete odstranit kanál?</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Vlastní</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Alarmový vstup</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Alarmový výstup</translation>
    </message>
    <message>
        <source>Motion Detection Starts</source>
        <translation>Začátek pohybu</translation>
    </message>
    <message>
        <source>Motion Detection Stops</source>
        <translation>Konec pohybu</translation>
    </message>
    <message>
        <source>Video Tampering Starts</source>
        <translation>Začátek sabotáže videa</translation>
    </message>
    <message>
        <source>Video Tampering Stops</source>
        <translation>Konec sabotáže videa</translation>
    </message>
    <message>
        <source>Wireless Alarm Starts</source>
        <translation>Začátek bezdrátového alarmu</translation>
    </message>
    <message>
        <source>Wireless Alarm Stops</source>
        <translation>Konec bezdrátového alarmu</translation>
    </message>
    <message>
        <source>Pir Alarm Starts</source>
        <translation>Začátek alarmu PIR</translation>
    </message>
    <message>
        <source>Pir Alarm Stops</source>
        <translation>Konec alarmu PIR</translation>
    </message>
    <message>
        <source>Emergency Alarm Starts</source>
        <translation>Začátek nouzového alarmu</translation>
    </message>
    <message>
        <source>Emergency Alarm Stops</source>
        <translation>Konec nouzového alarmu</translation>
    </message>
    <message>
        <source>Intelligent Alarm Starts</source>
        <translation>Začátek inteligentního alarmu</translation>
    </message>
    <message>
        <source>Intelligent Alarm Stops</source>
        <translation>Konec inteligentního alarmu</translation>
    </message>
    <message>
        <source>IP Channel Alarm Starts</source>
        <translation>Začátek alarmu IP kanálu</translation>
    </message>
    <message>
        <source>IP Channel Alarm Stops</source>
        <translation>Konec alarmu IP kanálu</translation>
    </message>
    <message>
        <source>Signal Lost</source>
        <translation>Ztráta signálu</translation>
    </message>
    <message>
        <source>DCD Lost</source>
        <translation>Ztráta DCD</translation>
    </message>
    <message>
        <source>Record Fault</source>
        <translation>Chyba záznamu</translation>
    </message>
    <message>
        <source>IPC Link Disconnect</source>
        <translation>Odpojení IPC</translation>
    </message>
    <message>
        <source>Video Input Exception</source>
        <translation>Porucha videovstupu</translation>
    </message>
    <message>
        <source>IP camera has duplicated IP address</source>
        <translation>IP kamera má duplicitní IP adresu</translation>
    </message>
    <message>
        <source>Capture Error</source>
        <translation>Chyba snímání</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Zapnutí</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Vypnutí</translation>
    </message>
    <message>
        <source>Illegal Shutdown</source>
        <translation>Nesprávné vypnutí</translation>
    </message>
    <message>
        <source>Local Reboot Device</source>
        <translation>Místní restart zařízení</translation>
    </message>
    <message>
        <source>Local Login</source>
        <translation>Místní přihlášení</translation>
    </message>
    <message>
        <source>Local Logout</source>
        <translation>Místní odhlášení</translation>
    </message>
    <message>
        <source>Local Settings</source>
        <translation>Místní nastavení</translation>
    </message>
    <message>
        <source>Local Playback by File</source>
        <translation>Místní přehrávání podle souboru</translation>
    </message>
    <message>
        <source>Local Playback by Time</source>
        <translation>Místní přehrávání podle času</translation>
    </message>
    <message>
        <source>Local Start Recording</source>
        <translation>Místní spuštění záznamu</translation>
    </message>
    <message>
        <source>Local Stop Recording</source>
        <translation>Místní zastavení záznamu</translation>
    </message>
    <message>
        <source>Local PTZ Control</source>
        <translation>Místní ovládání PTZ</translation>
    </message>
    <message>
        <source>Local Preview</source>
        <translation>Místní náhled</translation>
    </message>
    <message>
        <source>Local Time Configuration</source>
        <translation>Místní nastavení času</translation>
    </message>
    <message>
        <source>Local Upgrade</source>
        <translation>Místní aktualizace</translation>
    </message>
    <message>
        <source>Local Export Recording Files</source>
        <translation>Místní export souborů záznamu</translation>
    </message>
    <message>
        <source>Local Formating HDD</source>
        <translation>Místní formátování HDD</translation>
    </message>
    <message>
        <source>Local Export Config File</source>
        <translation>Místní export konfiguračního souboru</translation>
    </message>
    <message>
        <source>Local Import Config File</source>
        <translation>Místní import konfiguračního souboru</translation>
    </message>
    <message>
        <source>Local Backup File</source>
        <translation>Místní záloha souboru</translation>
    </message>
    <message>
        <source>Local Lock Recording Files</source>
        <translation>Místní zamčení souborů záznamu</translation>
    </message>
    <message>
        <source>Local Unlock Recording Files</source>
        <translation>Místní odemčení souborů záznamu</translation>
    </message>
    <message>
        <source>Manually Clear and Trigger Alarm Locally</source>
        <translation>Místní ruční zrušení a vyvolání alarmu</translation>
    </message>
    <message>
        <source>Local Add IPC</source>
        <translation>Místní přidání IPC</translation>
    </message>
    <message>
        <source>Local Delete IPC</source>
        <translation>Místní odstranění IPC</translation>
    </message>
    <message>
        <source>Local Configure IPC</source>
        <translation>Místní konfigurace IPC</translation>
    </message>
    <message>
        <source>Local Start Backup</source>
        <translation>Místní spuštění zálohy</translation>
    </message>
    <message>
        <source>Local Stop Backup</source>
        <translation>Místní zastavení zálohy</translation>
    </message>
    <message>
        <source>Local Backup Start Time</source>
        <translation>Čas začátku místní zálohy</translation>
    </message>
    <message>
        <source>Local Backup End Time</source>
        <translation>Čas konce místní zálohy</translation>
    </message>
    <message>
        <source>Add Local Net Disk</source>
        <translation>Místní přidání síťového disku</translation>
    </message>
    <message>
        <source>Delete Local Net Disk</source>
        <translation>Místní odstranění síťového disku</translation>
    </message>
    <message>
        <source>Configure Local Net Disk</source>
        <translation>Místní konfigurace síťového disku</translation>
    </message>
    <message>
        <source>Local Set Auto-Rebuild</source>
        <translation>Místní nastavení automatické obnovy</translation>
    </message>
    <message>
        <source>Local Config Hot-Spare Disk</source>
        <translation>Místní konfigurace náhradního disku</translation>
    </message>
    <message>
        <source>Local Create Array</source>
        <translation>Místní vytvoření pole</translation>
    </message>
    <message>
        <source>Local Delete Array</source>
        <translation>Místní odstranění pole</translation>
    </message>
    <message>
        <source>Local Migrate Array</source>
        <translation>Místní migrace pole</translation>
    </message>
    <message>
        <source>Local Rebuild Array</source>
        <translation>Místní obnova pole</translation>
    </message>
    <message>
        <source>Local Quick Config</source>
        <translation>Místní rychlá konfigurace</translation>
    </message>
    <message>
        <source>Local Create Virtual Disk</source>
        <translation>Místní vytvoření virtuálního disku</translation>
    </message>
    <message>
        <source>Local Delete Virtual Disk</source>
        <translation>Místní odstranění virtuálního disku</translation>
    </message>
    <message>
        <source>Local Repair Virtual Disk</source>
        <translation>Místní oprava virtuálního disku</translation>
    </message>
    <message>
        <source>Local Expand Virtual Disk</source>
        <translation>Místní rozšíření virtuálního disku</translation>
    </message>
    <message>
        <source>Local RAID Adapter Upgrade</source>
        <translation>Místní aktualizace adaptéru RAID</translation>
    </message>
    <message>
        <source>Local Operation: Restore Password</source>
        <translation>Místní operace: obnovení hesla</translation>
    </message>
    <message>
        <source>Local Operation: Export Picture File</source>
        <translation>Místní operace: export souborů obrázků</translation>
    </message>
    <message>
        <source>Local Operation: Start Capture</source>
        <translation>Místní operace: spuštění snímání</translation>
    </message>
    <message>
        <source>Local Operation: Stop Capture</source>
        <translation>Místní operace: zastavení snímání</translation>
    </message>
    <message>
        <source>Local Operation: Operate Label</source>
        <translation>Místní operace: značka</translation>
    </message>
    <message>
        <source>Remote Login</source>
        <translation>Vzdálené přihlášení</translation>
    </message>
    <message>
        <source>Remote Logout</source>
        <translation>Vzdálené odhlášení</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>Vzdálené spuštění záznamu</translation>
    </message>
    <message>
        <source>Stop Start Recording</source>
        <translation>Zastavení spuštěného záznamu</translation>
    </message>
    <message>
        <source>Establish Transparent Channel</source>
        <translation>Navázání transparentního kanálu</translation>
    </message>
    <message>
        <source>Disconnect Transparent Channel</source>
        <translation>Odpojení transparentního kanálu</translation>
    </message>
    <message>
        <source>Get Parameters Remotely</source>
        <translation>Vzdálené načtení parametrů</translation>
    </message>
    <message>
        <source>Set Parameters Remotely</source>
        <translation>Vzdálené nastavení parametrů</translation>
    </message>
    <message>
        <source>Get Status Remotely</source>
        <translation>Vzdálené načtení stavu</translation>
    </message>
    <message>
        <source>Arm Software Remotely</source>
        <translation>Vzdálené zastřežení</translation>
    </message>
    <message>
        <source>Disarm Software Remotely</source>
        <translation>Vzdálené odstřežení</translation>
    </message>
    <message>
        <source>Remote Reboot</source>
        <translation>Vzdálený restart</translation>
    </message>
    <message>
        <source>Voice Talking Starts</source>
        <translation>Začátek hlasové komunikace</translation>
    </message>
    <message>
        <source>Voice Talking Ends</source>
        <translation>Konec hlasové komunikace</translation>
    </message>
    <message>
        <source>Remote Upgrade</source>
        <translation>Vzdálená aktualizace</translation>
    </message>
    <message>
        <source>Playback by File Remotely</source>
        <translation>Vzdálené přehrávání podle souboru</translation>
    </message>
    <message>
        <source>Playback by Time Remotely</source>
        <translation>Vzdálené přehrávání podle času</translation>
    </message>
    <message>
        <source>PTZ Control Remotely</source>
        <translation>Vzdálené ovládání PTZ</translation>
    </message>
    <message>
        <source>Remote Format HDD</source>
        <translation>Vzdálené formátování HDD</translation>
    </message>
    <message>
        <source>Remote Shutdown</source>
        <translation>Vzdálené vypnutí</translation>
    </message>
    <message>
        <source>Remote Lock File</source>
        <translation>Vzdálené zamčení souboru</translation>
    </message>
    <message>
        <source>Remote Unlock File</source>
        <translation>Vzdálené odemčení souboru</translation>
    </message>
    <message>
        <source>Remote Export Config File</source>
        <translation>Vzdálený export konfiguračního souboru</translation>
    </message>
    <message>
        <source>Remote Import Config File</source>
        <translation>Vzdálený import konfiguračního souboru</translation>
    </message>
    <message>
        <source>Export Recording Files Remotely</source>
        <translation>Vzdálený export souborů záznamu</translation>
    </message>
    <message>
        <source>Remote Manual Alarm</source>
        <translation>Vzdálený ruční alarm</translation>
    </message>
    <message>
        <source>Remote Add IPC</source>
        <translation>Vzdálené přidání IPC</translation>
    </message>
    <message>
        <source>Remote Delete IPC</source>
        <translation>Vzdálené odstranění IPC</translation>
    </message>
    <message>
        <source>Remote Configure IPC</source>
        <translation>Vzdálená konfigurace IPC</translation>
    </message>
    <message>
        <source>Intelligent LIB Restart</source>
        <translation>Restart inteligentní knihovny</translation>
    </message>
    <message>
        <source>Add Net Disk Remotely</source>
        <translation>Vzdálené přidání síťového disku</translation>
    </message>
    <message>
        <source>Delete Net Disk Remotely</source>
        <translation>Vzdálené odstranění síťového disku</translation>
    </message>
    <message>
        <source>Configure Net Disk Remotely</source>
        <translation>Vzdálená konfigurace síťového disku</translation>
    </message>
    <message>
        <source>Remote Set Auto-Rebuild</source>
        <translation>Vzdálené nastavení automatické obnovy</translation>
    </message>
    <message>
        <source>Remote Config Hot-Spare Disk</source>
        <translation>Vzdálená konfigurace náhradního disku</translation>
    </message>
    <message>
        <source>Remote Create Array</source>
        <translation>Vzdálené vytvoření pole</translation>
    </message>
    <message>
        <source>Remote Delete Array</source>
        <translation>Vzdálené odstranění pole</translation>
    </message>
    <message>
        <source>Remote Migrate Array</source>
        <translation>Vzdálená migrace pole</translation>
    </message>
    <message>
        <source>Remote Rebuild Array</source>
        <translation>Vzdálená obnova pole</translation>
    </message>
    <message>
        <source>Remote Quick Config</source>
        <translation>Vzdálená rychlá konfigurace</translation>
    </message>
    <message>
        <source>Remote Create Virtual Disk</source>
        <translation>Vzdálené vytvoření virtuálního disku</translation>
    </message>
    <message>
        <source>Remote Delete Virtual Disk</source>
        <translation>Vzdálené odstranění virtuálního disku</translation>
    </message>
    <message>
        <source>Remote Repair Virtual Disk</source>
        <translation>Vzdálená oprava virtuálního disku</translation>
    </message>
    <message>
        <source>Remote Expand Virtual Disk</source>
        <translation>Vzdálené rozšíření virtuálního disku</translation>
    </message>
    <message>
        <source>Remote RAID Adapter Upgrade</source>
        <translation>Vzdálená aktualizace adaptéru RAID</translation>
    </message>
    <message>
        <source>Remote Operation: Export Picture File</source>
        <translation>Vzdálená operace: export souborů obrázků</translation>
    </message>
    <message>
        <source>Remote Operation: Start Capture</source>
        <translation>Vzdálená operace: spuštění snímání</translation>
    </message>
    <message>
        <source>Remote Operation: Stop Capture</source>
        <translation>Vzdálená operace: zastavení snímání</translation>
    </message>
    <message>
        <source>Remote Operation: Operate Tag</source>
        <translation>Vzdálená operace: značka</translation>
    </message>
    <message>
        <source>HDD Information</source>
        <translation>Informace o HDD</translation>
    </message>
    <message>
        <source>SMART Information</source>
        <translation>Informace SMART</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Spustit záznam</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Zastavit záznam</translation>
    </message>
    <message>
        <source>Recording Timeout</source>
        <translation>Časový limit záznamu</translation>
    </message>
    <message>
        <source>Device Connect the front-end(IPC,etc.)</source>
        <translation>Zařízení připojilo periferii (IPC atd.)</translation>
    </message>
    <message>
        <source>Device Disconnect the front-end(IPC,etc.)</source>
        <translation>Zařízení odpojilo periferii (IPC atd.)</translation>
    </message>
    <message>
        <source>Network HDD Information</source>
        <translation>Informace o síťovém HDD</translation>
    </message>
    <message>
        <source>Raid Information</source>
        <translation>Informace o RAID</translation>
    </message>
    <message>
        <source>Start Capture</source>
        <translation>Spustit snímání</translation>
    </message>
    <message>
        <source>Stop Capture</source>
        <translation>Zastavit snímání</translation>
    </message>
    <message>
        <source>Delete Expired Picture Files</source>
        <translation>Odstranit prošlé soubory obrázků</translation>
    </message>
    <message>
        <source>The start time should be earlier than end time.</source>
        <translation>Čas začátku musí být dříve než čas konce.</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Hledání...</translation>
    </message>
    <message>
        <source>No query file privilege.</source>
        <translation>Chybí oprávnění k hledání souborů.</translation>
    </message>
    <message>
        <source>No file found!</source>
        <translation>Nebyl nalezen žádný soubor!</translation>
    </message>
    <message>
        <source>No file found.</source>
        <translation>Nebyl nalezen žádný soubor.</translation>
    </message>
    <message>
        <source>Query remote snapshot file failed!</source>
        <translation>Hledání vzdálených souborů snímků se nezdařilo!</translation>
    </message>
    <message>
        <source>No query log privilege.</source>
        <translation>Chybí oprávnění k hledání v logu.</translation>
    </message>
    <message>
        <source>No log found!</source>
        <translation>Nebyl nalezen žádný log!</translation>
    </message>
    <message>
        <source>Log search failed!</source>
        <translation>Hledání v logu se nezdařilo!</translation>
    </message>
    <message>
        <source>No log files can be backed up.</source>
        <translation>Žádné soubory logu k zálohování.</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Zápis...</translation>
    </message>
    <message>
        <source>Backup successful.</source>
        <translation>Záloha byla vytvořena.</translation>
    </message>
    <message>
        <source>Open file failed!</source>
        <translation>Otevření souboru se nezdařilo!</translation>
    </message>
    <message>
        <source>Writing the file failed!</source>
        <translation>Zápis souboru se nezdařil!</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Neznámá chyba.</translation>
    </message>
    <message>
        <source>bonding:</source>
        <translation>Svazování:</translation>
    </message>
    <message>
        <source>LAN1:</source>
        <translation>LAN1:</translation>
    </message>
    <message>
        <source> Mbps</source>
        <translation> Mb/s</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot device?</source>
        <translation>Opravdu chcete restartovat zařízení?</translation>
    </message>
    <message>
        <source>No device reboot privilege.</source>
        <translation>Chybí oprávnění k restartu zařízení.</translation>
    </message>
    <message>
        <source>Reboot failed.</source>
        <translation>Restart se nezdařil.</translation>
    </message>
    <message>
        <source>Reset Device</source>
        <translation>Reset zařízení</translation>
    </message>
    <message>
        <source>Are you sure you want to resume factory settings?</source>
        <translation>Opravdu chcete obnovit tovární nastavení?</translation>
    </message>
    <message>
        <source>No privilege to resume factory settings.</source>
        <translation>Chybí oprávnění k obnovení továrního nastavení.</translation>
    </message>
    <message>
        <source>Resume factory default failed!</source>
        <translation>Obnovení továrního nastavení se nezdařilo!</translation>
    </message>
    <message>
        <source>Resume factory default successful, reboot to make all changes take effect, reboot now?</source>
        <translation>Tovární nastavení obnoveno, změny se projeví po restartu. Restartovat nyní?</translation>
    </message>
    <message>
        <source>Config Files</source>
        <translation>Konfigurační soubory</translation>
    </message>
    <message>
        <source>Import Remote Config File</source>
        <translation>Importovat vzdálený konfigurační soubor</translation>
    </message>
    <message>
        <source>Import Remote config file failed!</source>
        <translation>Import vzdáleného konfiguračního souboru se nezdařil!</translation>
    </message>
    <message>
        <source>The file path is too long.</source>
        <translation>Cesta k souboru je příliš dlouhá.</translation>
    </message>
    <message>
        <source>Import Remote config file successful!The device is rebooting now!</source>
        <translation>Vzdálený konfigurační soubor byl importován! Zařízení se nyní restartuje!</translation>
    </message>
    <message>
        <source>Import Remote config file successful!Take effect after reboot</source>
        <translation>Vzdálený konfigurační soubor byl importován! Projeví se po restartu</translation>
    </message>
    <message>
        <source>Export Remote Config File</source>
        <translation>Exportovat vzdálený konfigurační soubor</translation>
    </message>
    <message>
        <source>Export Remote config file failed!</source>
        <translation>Export vzdáleného konfiguračního souboru se nezdařil!</translation>
    </message>
    <message>
        <source>Remove Remote config file failed!</source>
        <translation>Odebrání vzdáleného konfiguračního souboru se nezdařilo!</translation>
    </message>
    <message>
        <source>Export Remote config file successful!</source>
        <translation>Vzdálený konfigurační soubor byl exportován!</translation>
    </message>
    <message>
        <source>Update file path cannot be empty.</source>
        <translation>Cesta k souboru aktualizace nesmí být prázdná.</translation>
    </message>
    <message>
        <source>Upgrade failed!</source>
        <translation>Aktualizace se nezdařila!</translation>
    </message>
    <message>
        <source>Upgrade is successful. This will take effect after rebooting device, reboot now?</source>
        <translation>Aktualizace proběhla úspěšně. Projeví se po restartu zařízení, restartovat nyní?</translation>
    </message>
    <message>
        <source>Receive data from the device failure or other unknown errors.</source>
        <translation>Příjem dat ze zařízení se nezdařil nebo došlo k jiné neznámé chybě.</translation>
    </message>
    <message>
        <source>Document language upgrade version does not match.</source>
        <translation>Jazyk souboru aktualizace neodpovídá verzi.</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operátor</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Správce</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Odstranit uživatele</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this user ?</source>
        <translation>Opravdu chcete odstranit tohoto uživatele?</translation>
    </message>
    <message>
        <source>Quota Settings</source>
        <translation>Nastavení kvót</translation>
    </message>
    <message>
        <source>Alarm In Action Settings</source>
        <translation>Akce alarmového vstupu</translation>
    </message>
    <message>
        <source>PIR Alarm Action Settings</source>
        <translation>Nastavení akcí alarmu PIR</translation>
    </message>
    <message>
        <source>Wireless Alarm Action Settings</source>
        <translation>Nastavení akcí bezdrátového alarmu</translation>
    </message>
    <message>
        <source>Emergency Alarm Action Settings</source>
        <translation>Nastavení akcí nouzového alarmu</translation>
    </message>
    <message>
        <source>eSATA And miniSAS Usage</source>
        <translation>Využití eSATA a miniSAS</translation>
    </message>
    <message>
        <source>NTP Settings</source>
        <translation>Nastavení NTP</translation>
    </message>
    <message>
        <source>DDNS Settings</source>
        <translation>Nastavení DDNS</translation>
    </message>
    <message>
        <source>IPC Parameters</source>
        <translation>Parametry IPC</translation>
    </message>
    <message>
        <source>Custom Protocol Management</source>
        <translation>Správa vlastních protokolů</translation>
    </message>
    <message>
        <source>The channel is offline.</source>
        <translation>Kanál je offline.</translation>
    </message>
    <message>
        <source>IPC Net Parameter Config</source>
        <translation>Konfigurace síťových parametrů IPC</translation>
    </message>
    <message>
        <source>IPC Password Config</source>
        <translation>Konfigurace hesla IPC</translation>
    </message>
    <message>
        <source>User Privilege</source>
        <translation>Oprávnění uživatele</translation>
    </message>
    <message>
        <source>Channel sequence Settings</source>
        <translation>Nastavení pořadí kanálů</translation>
    </message>
    <message>
        <source>The NTP settings could not be read from the device.</source>
        <translation>Nastavení NTP nelze ze zařízení načíst.</translation>
    </message>
    <message>
        <source>The e-mail settings could not be read from the device.</source>
        <translation>Nastavení e-mailu nelze ze zařízení načíst.</translation>
    </message>
    <message>
        <source>The FTP settings could not be read from the device.</source>
        <translation>Nastavení FTP nelze ze zařízení načíst.</translation>
    </message>
    <message>
        <source>The UPnP settings could not be read from the device.</source>
        <translation>Nastavení UPnP nelze ze zařízení načíst.</translation>
    </message>
    <message>
        <source>The network settings could not be read from the device.</source>
        <translation>Nastavení sítě nelze ze zařízení načíst.</translation>
    </message>
    <message>
        <source>The SNMP settings could not be read from the device.</source>
        <translation>Nastavení SNMP nelze ze zařízení načíst.</translation>
    </message>
    <message>
        <source>The Wi-Fi settings could not be read from the device.</source>
        <translation>Nastavení Wi-Fi nelze ze zařízení načíst.</translation>
    </message>
    <message>
        <source>The DST settings could not be read from the device.</source>
        <translation>Nastavení DST nelze ze zařízení načíst.</translation>
    </message>
    <message>
        <source>The DDNS settings could not be read from the device.</source>
        <translation>Nastavení DDNS nelze ze zařízení načíst.</translation>
    </message>
    <message>
        <source>The settings of this page could not be read from the device.</source>
        <translation>Nastavení této stránky nelze ze zařízení načíst.</translation>
    </message>
    <message>
        <source>Read Again</source>
        <translation>Načíst znovu</translation>
    </message>
    <message>
        <source>File search failed!</source>
        <translation>Hledání souborů se nezdařilo!</translation>
    </message>
    <message>
        <source>Email Settings</source>
        <translation>Nastavení e-mailu</translation>
    </message>
    <message>
        <source>Ftp Settings</source>
        <translation>Nastavení FTP</translation>
    </message>
    <message>
        <source>UPnP Settings</source>
        <translation>Nastavení UPnP</translation>
    </message>
    <message>
        <source>PPPOE Settings</source>
        <translation>Nastavení PPPoE</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Pokročilé nastavení</translation>
    </message>
    <message>
        <source>HTTPS Settings</source>
        <translation>Nastavení HTTPS</translation>
    </message>
    <message>
        <source>Bonjour Settings</source>
        <translation>Nastavení Bonjour</translation>
    </message>
    <message>
        <source>Wi-Fi Settings</source>
        <translation>Nastavení Wi-Fi</translation>
    </message>
    <message>
        <source>SNMP Settings</source>
        <translation>Nastavení SNMP</translation>
    </message>
    <message>
        <source>SOCKS Settings</source>
        <translation>Nastavení SOCKS</translation>
    </message>
    <message>
        <source>Qos Settings</source>
        <translation>Nastavení QoS</translation>
    </message>
    <message>
        <source>DST Settings</source>
        <translation>Nastavení letního času</translation>
    </message>
    <message>
        <source>HDD Attribute Settings</source>
        <translation>Nastavení vlastností HDD</translation>
    </message>
    <message>
        <source>HDD Group Settings</source>
        <translation>Nastavení skupin HDD</translation>
    </message>
    <message>
        <source>Draw Frame Settings</source>
        <translation>Nastavení prořeďování</translation>
    </message>
    <message>
        <source>Net Disk Settings</source>
        <translation>Nastavení síťového disku</translation>
    </message>
    <message>
        <source>Backup Log</source>
        <translation>Zálohovat log</translation>
    </message>
    <message>
        <source>Only support select 50 files.</source>
        <translation>Lze vybrat nejvýše 50 souborů.</translation>
    </message>
    <message>
        <source>Only support select 20 files.</source>
        <translation>Lze vybrat nejvýše 20 souborů.</translation>
    </message>
    <message>
        <source>Please select one file at least.</source>
        <translation>Vyberte alespoň jeden soubor.</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Zálohovat</translation>
    </message>
    <message>
        <source>Remote Control Config</source>
        <translation>Konfigurace dálkového ovládání</translation>
    </message>
    <message>
        <source>Failed to get the information of RAID adapter!</source>
        <translation>Získání informací o adaptéru RAID se nezdařilo!</translation>
    </message>
    <message>
        <source>Array Settings</source>
        <translation>Nastavení pole</translation>
    </message>
    <message>
        <source>Entrance array setting will reset HDD parameters, are you sure you want to continue?</source>
        <translation>Vstup do nastavení pole resetuje parametry HDD. Opravdu chcete pokračovat?</translation>
    </message>
    <message>
        <source>Packet Analysis</source>
        <translation>Analýza paketů</translation>
    </message>
    <message>
        <source>Trading information Analysis</source>
        <translation>Analýza informací o transakcích</translation>
    </message>
    <message>
        <source>Trigger Channel</source>
        <translation>Spouštěcí kanál</translation>
    </message>
    <message>
        <source>The disks could not be read again.</source>
        <translation>Disky nelze znovu načíst.</translation>
    </message>
    <message>
        <source>The device gives only its older channel settings: its cameras are shown, but cannot be changed here.</source>
        <translation>Zařízení poskytuje pouze starší nastavení kanálů: jeho kamery se zobrazí, ale zde je nelze změnit.</translation>
    </message>
</context>
<context>
    <name>CHolidayTempModel</name>
    <message>
        <source>month</source>
        <translation>měsíc</translation>
    </message>
    <message>
        <source>Day2</source>
        <translation>Den 2</translation>
    </message>
    <message>
        <source> First Week </source>
        <translation> 1. týden </translation>
    </message>
    <message>
        <source> Second Week </source>
        <translation> 2. týden </translation>
    </message>
    <message>
        <source> Third Week </source>
        <translation> 3. týden </translation>
    </message>
    <message>
        <source> Fourth Week </source>
        <translation> 4. týden </translation>
    </message>
    <message>
        <source> The Last Week </source>
        <translation> poslední týden </translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Holiday Name</source>
        <translation>Název svátku</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Datum začátku</translation>
    </message>
    <message>
        <source>End Date</source>
        <translation>Datum konce</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Zapnuto</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Vypnuto</translation>
    </message>
</context>
<context>
    <name>DeviceWndConfig</name>
    <message>
        <source>DeviceConfig</source>
        <translation>Vzdálená konfigurace</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanály</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Síť</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Uživatel</translation>
    </message>
    <message>
        <source>HDD</source>
        <translation>HDD</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Porucha</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Soubory</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation>Svátek</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Ostatní</translation>
    </message>
    <message>
        <source>ZeroChannel</source>
        <translation>Nulový kanál</translation>
    </message>
    <message>
        <source>Resource User</source>
        <translation>Využití zdrojů</translation>
    </message>
    <message>
        <source>ATM</source>
        <translation>ATM</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Typ zařízení:</translation>
    </message>
    <message>
        <source>Channel Number:</source>
        <translation>Počet kanálů:</translation>
    </message>
    <message>
        <source>HDD Number:</source>
        <translation>Počet HDD:</translation>
    </message>
    <message>
        <source>Alarm Input Number:</source>
        <translation>Počet vstupů alarmu:</translation>
    </message>
    <message>
        <source>Alarm Output Number:</source>
        <translation>Počet výstupů alarmu:</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>Sériové číslo zařízení:</translation>
    </message>
    <message>
        <source>LAN1:</source>
        <translation>LAN1:</translation>
    </message>
    <message>
        <source>LAN2:</source>
        <translation>LAN2:</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>Informace o verzi</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Verze:</translation>
    </message>
    <message>
        <source>Encode/Decode Version:</source>
        <translation>Verze kodeku:</translation>
    </message>
    <message>
        <source>Panel Version:</source>
        <translation>Verze panelu:</translation>
    </message>
    <message>
        <source>Hardware Version:</source>
        <translation>Verze hardwaru:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>%p%</source>
        <translation>%p%</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Čas začátku:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Čas konce:</translation>
    </message>
    <message>
        <source>RS232 Settings</source>
        <translation>Nastavení RS232</translation>
    </message>
    <message>
        <source>Serial Port:</source>
        <translation>Sériový port:</translation>
    </message>
    <message>
        <source>Bits Per Second:</source>
        <translation>Přenosová rychlost (b/s):</translation>
    </message>
    <message>
        <source>Date Bits:</source>
        <translation>Datové bity:</translation>
    </message>
    <message>
        <source>Stop Bits:</source>
        <translation>Stop bity:</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>Parita:</translation>
    </message>
    <message>
        <source>Flow Control:</source>
        <translation>Řízení toku:</translation>
    </message>
    <message>
        <source>Working Model:</source>
        <translation>Pracovní režim:</translation>
    </message>
    <message>
        <source>Update and Control</source>
        <translation>Aktualizace a ovládání</translation>
    </message>
    <message>
        <source>Update Remotely</source>
        <translation>Vzdálená aktualizace</translation>
    </message>
    <message>
        <source>Upgrade File:</source>
        <translation>Soubor aktualizace:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aktualizace</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>Průběh:</translation>
    </message>
    <message>
        <source>Remote control Settings</source>
        <translation>Nastavení dálkového ovládání</translation>
    </message>
    <message>
        <source>Remote control Settings:</source>
        <translation>Nastavení dálkového ovládání:</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>DST Settings</source>
        <translation>Nastavení letního času</translation>
    </message>
    <message>
        <source>Enable DST</source>
        <translation>Povolit letní čas</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Leden</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Únor</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Březen</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Duben</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Květen</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Červen</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Červenec</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Srpen</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Září</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Říjen</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Listopad</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Prosinec</translation>
    </message>
    <message>
        <source>The first</source>
        <translation>První</translation>
    </message>
    <message>
        <source>The second</source>
        <translation>Druhý</translation>
    </message>
    <message>
        <source>The third</source>
        <translation>Třetí</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Čtvrtý</translation>
    </message>
    <message>
        <source>The last</source>
        <translation>Poslední</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Neděle</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Pondělí</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Úterý</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Středa</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Čtvrtek</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Pátek</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sobota</translation>
    </message>
    <message>
        <source>: 00</source>
        <translation>: 00</translation>
    </message>
    <message>
        <source>DST Bias:</source>
        <translation>Posun letního času:</translation>
    </message>
    <message>
        <source>Resource Usage Status</source>
        <translation>Stav využití prostředků</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Náhled:</translation>
    </message>
    <message>
        <source>Playback:</source>
        <translation>Přehrávání:</translation>
    </message>
    <message>
        <source>IPC Module:</source>
        <translation>Modul IPC:</translation>
    </message>
    <message>
        <source>Network Disk R/W:</source>
        <translation>Čtení/zápis síťového disku:</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Výchozí</translation>
    </message>
    <message>
        <source>Import Device Config</source>
        <translation>Import konf. zařízení</translation>
    </message>
    <message>
        <source>Export Device Config</source>
        <translation>Export konf. zařízení</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
</context>
<context>
    <name>RemoteLogSearchThread</name>
    <message>
        <source>Camera </source>
        <translation>Kamera </translation>
    </message>
</context>
<context>
    <name>UiHolidayConfig</name>
    <message>
        <source>Enable Holiday</source>
        <translation>Povolit svátek</translation>
    </message>
    <message>
        <source>Holiday Name:</source>
        <translation>Název svátku:</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Režim:</translation>
    </message>
    <message>
        <source>By Month</source>
        <translation>Podle měsíce</translation>
    </message>
    <message>
        <source>By Week</source>
        <translation>Podle týdne</translation>
    </message>
    <message>
        <source>By Day</source>
        <translation>Podle dne</translation>
    </message>
    <message>
        <source>Start Date:</source>
        <translation>Datum začátku:</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Leden</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Únor</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Březen</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Duben</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Květen</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Červen</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Červenec</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Srpen</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Září</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Říjen</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Listopad</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Prosinec</translation>
    </message>
    <message>
        <source>The first</source>
        <translation>První</translation>
    </message>
    <message>
        <source>The second</source>
        <translation>Druhý</translation>
    </message>
    <message>
        <source>The third</source>
        <translation>Třetí</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Čtvrtý</translation>
    </message>
    <message>
        <source>The last</source>
        <translation>Poslední</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Pondělí</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Úterý</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Středa</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Čtvrtek</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Pátek</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sobota</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Neděle</translation>
    </message>
    <message>
        <source>End Date:</source>
        <translation>Datum konce:</translation>
    </message>
</context>
<context>
    <name>CHolidayConfig</name>
    <message>
        <source>Holiday name cannot be empty.</source>
        <translation>Název svátku nesmí být prázdný.</translation>
    </message>
    <message>
        <source>Holiday name cannot contain the following symbol (&apos;).</source>
        <translation>Název svátku nesmí obsahovat znak (&apos;).</translation>
    </message>
    <message>
        <source>Holiday name is too long.</source>
        <translation>Název svátku je příliš dlouhý.</translation>
    </message>
    <message>
        <source>Edit Holiday</source>
        <translation>Upravit svátek</translation>
    </message>
</context>
<context>
    <name>CDiskQuotaCfgClass</name>
    <message>
        <source>Channel:</source>
        <translation>Kanál:</translation>
    </message>
    <message>
        <source>Total Space:</source>
        <translation>Celková kapacita:</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>Quota For Record:</source>
        <translation>Kvóta pro záznam:</translation>
    </message>
    <message>
        <source>Quota For Picture:</source>
        <translation>Kvóta pro obrázky:</translation>
    </message>
</context>
<context>
    <name>CDiskQuotaCfg</name>
    <message>
        <source>Camera </source>
        <translation>Kamera </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>IP kamera </translation>
    </message>
    <message>
        <source>Max record &amp; image capacity of all channels exceeds the total HDD capacity.</source>
        <translation>Maximální kapacita záznamů a obrázků všech kanálů přesahuje celkovou kapacitu HDD.</translation>
    </message>
</context>
<context>
    <name>DlgAlarmAction</name>
    <message>
        <source>PTZ Linkage</source>
        <translation>Reakce PTZ</translation>
    </message>
    <message>
        <source>Channel No.:</source>
        <translation>Č. kanálu:</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Předvolba</translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation>Hlídka</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Vzor</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Akce</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Zvukové upozornění</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>Reakce: e-mail</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Odeslat do centra</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>Upozornění na monitoru</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Spustit alarmový výstup</translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation>Spustit záznam</translation>
    </message>
    <message>
        <source>Upload Picture To FTP</source>
        <translation>Odeslat obraz na FTP</translation>
    </message>
</context>
<context>
    <name>CAddNvrDialog</name>
    <message>
        <source>Online Devices</source>
        <translation>Zařízení online</translation>
    </message>
    <message>
        <source>Port No. ranges from 1 to 65535.</source>
        <translation>Číslo portu: 1 až 65535.</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>Přidávání...</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Uživatelské jméno nesmí být prázdné.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Uživatelské jméno nesmí obsahovat znak (&apos;).</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Heslo nesmí být prázdné.</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Heslo nesmí obsahovat znak (&apos;).</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>Přezdívka nesmí být prázdná.</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>Tato přezdívka již existuje.</translation>
    </message>
    <message>
        <source>Address cannot be empty.</source>
        <translation>Adresa nesmí být prázdná.</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>Adresa nesmí obsahovat znak (&apos;).</translation>
    </message>
    <message>
        <source>This NVR already exist.</source>
        <translation>Tento NVR již existuje.</translation>
    </message>
    <message>
        <source>Device identification cannot be empty.</source>
        <translation>Identifikace zařízení nesmí být prázdná.</translation>
    </message>
</context>
<context>
    <name>CAddSMSDlg</name>
    <message>
        <source>Port No. ranges from 554 to 65535.</source>
        <translation>Číslo portu: 554 až 65535.</translation>
    </message>
    <message>
        <source>Modify stream media server failed!</source>
        <translation>Úprava streamovacího serveru se nezdařila!</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Název nesmí být prázdný.</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>Přezdívka nesmí být prázdná.</translation>
    </message>
    <message>
        <source>This name already exist.</source>
        <translation>Tento název již existuje.</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>Tato přezdívka již existuje.</translation>
    </message>
    <message>
        <source>IP cannot be empty.</source>
        <translation>IP nesmí být prázdná.</translation>
    </message>
    <message>
        <source>IP Address is not correct.</source>
        <translation>IP adresa není správná.</translation>
    </message>
    <message>
        <source>This IP already exist.</source>
        <translation>Tato IP již existuje.</translation>
    </message>
</context>
<context>
    <name>CAlarmAction</name>
    <message>
        <source>Camera </source>
        <translation>Kamera </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>IP kamera </translation>
    </message>
</context>
<context>
    <name>CAuxAlarmAction</name>
    <message>
        <source>Actions</source>
        <translation>Akce</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Zvukové upozornění</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>Reakce: e-mail</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Odeslat do centra</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>Upozornění na monitoru</translation>
    </message>
    <message>
        <source>Upload Picture To FTP</source>
        <translation>Odeslat obraz na FTP</translation>
    </message>
    <message>
        <source>Wireless Audible and Visual Alarm</source>
        <translation>Bezdrátový světelný a zvukový alarm</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Spustit alarmový výstup</translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation>Spustit záznam</translation>
    </message>
    <message>
        <source>Analog AlarmOut </source>
        <translation>Analogový alarmový výstup </translation>
    </message>
    <message>
        <source>Camera </source>
        <translation>Kamera </translation>
    </message>
</context>
<context>
    <name>ESATASASUsage</name>
    <message>
        <source>eSATA:</source>
        <translation>eSATA:</translation>
    </message>
    <message>
        <source>Record / Snapshot</source>
        <translation>Záznam / snímky</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Zálohovat</translation>
    </message>
    <message>
        <source>miniSAS:</source>
        <translation>miniSAS:</translation>
    </message>
    <message>
        <source>eSATA </source>
        <translation>eSATA </translation>
    </message>
    <message>
        <source>miniSAS </source>
        <translation>miniSAS </translation>
    </message>
</context>
<context>
    <name>CDDNSSettings</name>
    <message>
        <source>VelmarDDNS</source>
        <translation>VelmarDDNS</translation>
    </message>
    <message>
        <source>Failed to read the DDNS status.</source>
        <translation>Načtení stavu DDNS se nezdařilo.</translation>
    </message>
    <message>
        <source>Update Success!</source>
        <translation>Aktualizováno!</translation>
    </message>
    <message>
        <source>DDNS is updating!</source>
        <translation>DDNS se aktualizuje!</translation>
    </message>
    <message>
        <source>Reading the DDNS status...</source>
        <translation>Načítání stavu DDNS...</translation>
    </message>
    <message>
        <source>Dyndns</source>
        <translation>Dyndns</translation>
    </message>
    <message>
        <source>PeanutHull</source>
        <translation>PeanutHull</translation>
    </message>
    <message>
        <source>No-IP</source>
        <translation>No-IP</translation>
    </message>
    <message>
        <source>Server address cannot be empty.</source>
        <translation>Adresa serveru nesmí být prázdná.</translation>
    </message>
    <message>
        <source>Server address cannot contain the following symbol (&apos;).</source>
        <translation>Adresa serveru nesmí obsahovat znak (&apos;).</translation>
    </message>
</context>
<context>
    <name>CNTPSettings</name>
    <message>
        <source>NTP port ranges from 1 to 65535.</source>
        <translation>Port NTP: 1 až 65535.</translation>
    </message>
    <message>
        <source>NTP synchronization interval ranges from 1 to 10080.</source>
        <translation>Interval synchronizace NTP: 1 až 10080.</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Vlastní</translation>
    </message>
    <message>
        <source>(GMT-12:00)Eniwetok, Kwajalein</source>
        <translation>(GMT-12:00) Eniwetok, Kwajalein</translation>
    </message>
    <message>
        <source>(GMT-11:00) Midway Island, Samoa</source>
        <translation>(GMT-11:00) Midway, Samoa</translation>
    </message>
    <message>
        <source>(GMT-10:00) Hawaii</source>
        <translation>(GMT-10:00) Havaj</translation>
    </message>
    <message>
        <source>(GMT-09:00) Alaska</source>
        <translation>(GMT-09:00) Aljaška</translation>
    </message>
    <message>
        <source>(GMT-08:00) Pacific Time (US &amp; Canada), Tijuana</source>
        <translation>(GMT-08:00) Tichomořský čas (USA a Kanada), Tijuana</translation>
    </message>
    <message>
        <source>(GMT-07:00) Mountain Time (US &amp; Canada), Arizona</source>
        <translation>(GMT-07:00) Horský čas (USA a Kanada), Arizona</translation>
    </message>
    <message>
        <source>(GMT-06:00) Central Time (US &amp; Canada), Mexico City</source>
        <translation>(GMT-06:00) Centrální čas (USA a Kanada), Mexiko</translation>
    </message>
    <message>
        <source>(GMT-05:00) Eastern Time (US &amp; Canada), Bogota, Lima, Qto</source>
        <translation>(GMT-05:00) Východní čas (USA a Kanada), Bogota, Lima, Quito</translation>
    </message>
    <message>
        <source>(GMT-04:30) Caracas</source>
        <translation>(GMT-04:30) Caracas</translation>
    </message>
    <message>
        <source>(GMT-04:00) Atlantic Time (Canada), Caracas, La Paz</source>
        <translation>(GMT-04:00) Atlantický čas (Kanada), Caracas, La Paz</translation>
    </message>
    <message>
        <source>(GMT-03:30) Newfoundland</source>
        <translation>(GMT-03:30) Newfoundland</translation>
    </message>
    <message>
        <source>(GMT-03:00) Brassila, Buenos Aires, Georgetown, Falkland Is</source>
        <translation>(GMT-03:00) Brasília, Buenos Aires, Georgetown, Falklandy</translation>
    </message>
    <message>
        <source>(GMT-02:00) Mid-Atlantic, Ascension Is., St. Helena</source>
        <translation>(GMT-02:00) Středoatlantský čas, Ascension, Svatá Helena</translation>
    </message>
    <message>
        <source>(GMT-01:00) Azores, Cape Verde Islands</source>
        <translation>(GMT-01:00) Azory, Kapverdy</translation>
    </message>
    <message>
        <source>(GMT) Dublin, Edinburgh, London</source>
        <translation>(GMT) Dublin, Edinburgh, Londýn</translation>
    </message>
    <message>
        <source>(GMT) Casablanca, Monrovia, Lisbon</source>
        <translation>(GMT) Casablanca, Monrovia, Lisabon</translation>
    </message>
    <message>
        <source>(GMT+01:00) Amsterdam, Berlin, Brussels, Madrid, Paris, Rome</source>
        <translation>(GMT+01:00) Amsterdam, Berlín, Brusel, Madrid, Paříž, Řím</translation>
    </message>
    <message>
        <source>(GMT+02:00) Cairo, Helsinki, Kaliningrad, South Africa</source>
        <translation>(GMT+02:00) Káhira, Helsinky, Kaliningrad, Jižní Afrika</translation>
    </message>
    <message>
        <source>(GMT+03:00) Baghdad, Riyadh, Moscow, Nairobi</source>
        <translation>(GMT+03:00) Bagdád, Rijád, Moskva, Nairobi</translation>
    </message>
    <message>
        <source>(GMT+03:30) Teheran</source>
        <translation>(GMT+03:30) Teherán</translation>
    </message>
    <message>
        <source>(GMT+04:00) Abu Dhabi, Baku, Muscat, Tbilisi</source>
        <translation>(GMT+04:00) Abú Zabí, Baku, Maskat, Tbilisi</translation>
    </message>
    <message>
        <source>(GMT+04:30) Kabul</source>
        <translation>(GMT+04:30) Kábul</translation>
    </message>
    <message>
        <source>(GMT+05:00) Ekaterinburg, Islamabad, Karachi, Tashkent</source>
        <translation>(GMT+05:00) Jekatěrinburg, Islámábád, Karáčí, Taškent</translation>
    </message>
    <message>
        <source>(GMT+05:30) Madras, Bombay, New Delhi</source>
        <translation>(GMT+05:30) Madrás, Bombaj, Nové Dillí</translation>
    </message>
    <message>
        <source>(GMT+05:45) Kathmandu</source>
        <translation>(GMT+05:45) Káthmándú</translation>
    </message>
    <message>
        <source>(GMT+06:00) Almaty, Colombo, Dhaka, Novosibirsk</source>
        <translation>(GMT+06:00) Almaty, Kolombo, Dháka, Novosibirsk</translation>
    </message>
    <message>
        <source>(GMT+06:30) Rangoon</source>
        <translation>(GMT+06:30) Rangún</translation>
    </message>
    <message>
        <source>(GMT+07:00) Bangkok, Hanoi, Jakarta</source>
        <translation>(GMT+07:00) Bangkok, Hanoj, Jakarta</translation>
    </message>
    <message>
        <source>(GMT+08:00) Beijing, Hong Kong, Perth, Singapore, Taipei</source>
        <translation>(GMT+08:00) Peking, Hongkong, Perth, Singapur, Tchaj-pej</translation>
    </message>
    <message>
        <source>(GMT+09:00) Osaka, Sapporo, Seoul, Tokyo, Yakutsk</source>
        <translation>(GMT+09:00) Ósaka, Sapporo, Soul, Tokio, Jakutsk</translation>
    </message>
    <message>
        <source>(GMT+09:30) Darwin, Arteleku</source>
        <translation>(GMT+09:30) Darwin, Adelaide</translation>
    </message>
    <message>
        <source>(GMT+10:00) Canberra, Guam, Melbourne, Sydney, Vladivostok</source>
        <translation>(GMT+10:00) Canberra, Guam, Melbourne, Sydney, Vladivostok</translation>
    </message>
    <message>
        <source>(GMT+11:00) Magadan, New Caledonia, Solomon Islands</source>
        <translation>(GMT+11:00) Magadan, Nová Kaledonie, Šalamounovy ostrovy</translation>
    </message>
    <message>
        <source>(GMT+12:00) Auckland, Wellington, Fiji, Marshall Island</source>
        <translation>(GMT+12:00) Auckland, Wellington, Fidži, Marshallovy ostrovy</translation>
    </message>
    <message>
        <source>(GMT+13:00) Nuku&apos;alofa</source>
        <translation>(GMT+13:00) Nukuʻalofa</translation>
    </message>
    <message>
        <source>Server name cannot be empty.</source>
        <translation>Název serveru nesmí být prázdný.</translation>
    </message>
    <message>
        <source>Server name cannot contain the following symbol (&apos;).</source>
        <translation>Název serveru nesmí obsahovat znak (&apos;).</translation>
    </message>
    <message>
        <source>Port cannot be empty.</source>
        <translation>Port nesmí být prázdný.</translation>
    </message>
    <message>
        <source>Port range is 1 to 65535.</source>
        <translation>Port: 1 až 65535.</translation>
    </message>
    <message>
        <source>Interval cannot be empty.</source>
        <translation>Interval nesmí být prázdný.</translation>
    </message>
    <message>
        <source>Synchronization interval ranges from 1 to 10080.</source>
        <translation>Interval synchronizace: 1 až 10080.</translation>
    </message>
</context>
<context>
    <name>DlgDDNSSettings</name>
    <message>
        <source>Enable DDNS</source>
        <translation>Povolit DDNS</translation>
    </message>
    <message>
        <source>Protocol Type:</source>
        <translation>Typ protokolu:</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>Adresa serveru:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Uživatelské jméno:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Heslo:</translation>
    </message>
    <message>
        <source>Domain:</source>
        <translation>Doména:</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
</context>
<context>
    <name>DlgNTPSettings</name>
    <message>
        <source>Enable NTP</source>
        <translation>Povolit NTP</translation>
    </message>
    <message>
        <source>Server Adress:</source>
        <translation>Adresa serveru:</translation>
    </message>
    <message>
        <source>NTP Port:</source>
        <translation>Port NTP:</translation>
    </message>
    <message>
        <source>Synchronize Every:</source>
        <translation>Synchronizovat každých:</translation>
    </message>
    <message>
        <source>Minute(s)</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Select Time Zone:</source>
        <translation>Časové pásmo:</translation>
    </message>
    <message>
        <source>GMT:</source>
        <translation>GMT:</translation>
    </message>
    <message>
        <source>Hour(s)</source>
        <translation>h</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Upravit</translation>
    </message>
</context>
<context>
    <name>CIPCConfig</name>
    <message>
        <source>IP cannot be empty.</source>
        <translation>IP nesmí být prázdná.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>IP adresa není správná.</translation>
    </message>
    <message>
        <source>Port cannot be empty.</source>
        <translation>Port nesmí být prázdný.</translation>
    </message>
    <message>
        <source>Port numbers range from 2000 to 65535.</source>
        <translation>Čísla portů: 2000 až 65535.</translation>
    </message>
</context>
<context>
    <name>CIPCCustomProtocol</name>
    <message>
        <source>Custom Protocol:</source>
        <translation>Vlastní protokol:</translation>
    </message>
    <message>
        <source>Protocol name:</source>
        <translation>Název protokolu:</translation>
    </message>
    <message>
        <source>Main Stream Parameters:</source>
        <translation>Parametry hlavního streamu:</translation>
    </message>
    <message>
        <source>Protocol type:</source>
        <translation>Typ protokolu:</translation>
    </message>
    <message>
        <source>Transfer type:</source>
        <translation>Typ přenosu:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Resource Path:</source>
        <translation>Cesta k prostředku:</translation>
    </message>
    <message>
        <source>Sub Stream Parameters:</source>
        <translation>Parametry vedlejšího streamu:</translation>
    </message>
    <message>
        <source>Enable Sub Stream</source>
        <translation>Povolit vedlejší stream</translation>
    </message>
    <message>
        <source>Custom </source>
        <translation>Vlastní </translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>RTP over RTSP</source>
        <translation>RTP over RTSP</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>Custom Protocol </source>
        <translation>Vlastní protokol </translation>
    </message>
    <message>
        <source>Protocol name cannot be empty.</source>
        <translation>Název protokolu nesmí být prázdný.</translation>
    </message>
    <message>
        <source>Main stream port ranges from 1 to 65535.</source>
        <translation>Port hlavního streamu: 1 až 65535.</translation>
    </message>
    <message>
        <source>Sub stream port ranges from 1 to 65535.</source>
        <translation>Port vedlejšího streamu: 1 až 65535.</translation>
    </message>
    <message>
        <source>Protocol name already exist.</source>
        <translation>Název protokolu již existuje.</translation>
    </message>
</context>
<context>
    <name>CIPCParameter</name>
    <message>
        <source>IP Camera </source>
        <translation>IP kamera </translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP adresa</translation>
    </message>
    <message>
        <source>Domain Name</source>
        <translation>Doménové jméno</translation>
    </message>
    <message>
        <source>IP Server</source>
        <translation>IP server</translation>
    </message>
    <message>
        <source>QXDDNS</source>
        <translation>QXDDNS</translation>
    </message>
    <message>
        <source>Plug-and-Play</source>
        <translation>Plug-and-Play</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ručně</translation>
    </message>
    <message>
        <source>Address cannot be empty.</source>
        <translation>Adresa nesmí být prázdná.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>IP adresa není správná.</translation>
    </message>
    <message>
        <source>Domain name cannot contain the following symbol (&apos;).</source>
        <translation>Doménové jméno nesmí obsahovat znak (&apos;).</translation>
    </message>
    <message>
        <source>Port cannot be empty.</source>
        <translation>Port nesmí být prázdný.</translation>
    </message>
    <message>
        <source>Port range is 1 to 65535.</source>
        <translation>Port: 1 až 65535.</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Uživatelské jméno nesmí být prázdné.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Uživatelské jméno nesmí obsahovat znak (&apos;).</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Heslo nesmí být prázdné.</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Heslo nesmí obsahovat znak (&apos;).</translation>
    </message>
    <message>
        <source>Channel No. cannot be empty.</source>
        <translation>Číslo kanálu nesmí být prázdné.</translation>
    </message>
    <message>
        <source>Channel No. ranges from 1 to 64.</source>
        <translation>Číslo kanálu: 1 až 64.</translation>
    </message>
    <message>
        <source>Device name and serial cannot be both empty.</source>
        <translation>Název a sériové číslo zařízení nesmí být obojí prázdné.</translation>
    </message>
    <message>
        <source>Device name cannot be empty.</source>
        <translation>Název zařízení nesmí být prázdný.</translation>
    </message>
    <message>
        <source>Channel number already achieved maximum.</source>
        <translation>Byl dosažen maximální počet kanálů.</translation>
    </message>
    <message>
        <source>This IP channel already exist.</source>
        <translation>Tento IP kanál již existuje.</translation>
    </message>
    <message>
        <source>No free IP device entry is left.</source>
        <translation>Nezbývá žádná volná položka IP zařízení.</translation>
    </message>
    <message>
        <source>The adding method could not be read from the device.</source>
        <translation>Způsob přidání nelze ze zařízení načíst.</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Načítání...</translation>
    </message>
</context>
<context>
    <name>CIPCPawwsord</name>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Heslo nesmí obsahovat znak (&apos;).</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Heslo nesmí být prázdné.</translation>
    </message>
    <message>
        <source>The old password you typed do not match.</source>
        <translation>Zadané staré heslo neodpovídá.</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>Zadaná hesla se neshodují.</translation>
    </message>
</context>
<context>
    <name>CIPC_Config</name>
    <message>
        <source>Net Parameter</source>
        <translation>Síťové parametry</translation>
    </message>
    <message>
        <source>IP Channel Name:</source>
        <translation>Název IP kanálu:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP adresa:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
</context>
<context>
    <name>CIPC_Pawwsord</name>
    <message>
        <source>User Password</source>
        <translation>Heslo uživatele</translation>
    </message>
    <message>
        <source>IP Channel Name:</source>
        <translation>Název IP kanálu:</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>Staré heslo:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Nové heslo:</translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation>Potvrzení hesla:</translation>
    </message>
</context>
<context>
    <name>CRemoteUser</name>
    <message>
        <source>Administrator</source>
        <translation>Správce</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operátor</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Vše</translation>
    </message>
    <message>
        <source>Local PTZ Control</source>
        <translation>Místní ovládání PTZ</translation>
    </message>
    <message>
        <source>Local Manual Recording</source>
        <translation>Místní ruční záznam</translation>
    </message>
    <message>
        <source>Local Playback</source>
        <translation>Místní přehrávání</translation>
    </message>
    <message>
        <source>Local Parameter Settings</source>
        <translation>Místní nastavení parametrů</translation>
    </message>
    <message>
        <source>Local Log Query</source>
        <translation>Místní hledání v logu</translation>
    </message>
    <message>
        <source>Local Advanced Management</source>
        <translation>Místní pokročilá správa</translation>
    </message>
    <message>
        <source>Local Parameters View</source>
        <translation>Místní zobrazení parametrů</translation>
    </message>
    <message>
        <source>Local Channel Management</source>
        <translation>Místní správa kanálů</translation>
    </message>
    <message>
        <source>Local Backup</source>
        <translation>Místní záloha</translation>
    </message>
    <message>
        <source>Local Shutdown/Reboot</source>
        <translation>Místní vypnutí/restart</translation>
    </message>
    <message>
        <source>Remote PTZ Control</source>
        <translation>Vzdálené ovládání PTZ</translation>
    </message>
    <message>
        <source>Remote Manual Recording</source>
        <translation>Vzdálený ruční záznam</translation>
    </message>
    <message>
        <source>Remote Playback</source>
        <translation>Vzdálené přehrávání</translation>
    </message>
    <message>
        <source>Remote Parameter Settings</source>
        <translation>Vzdálené nastavení parametrů</translation>
    </message>
    <message>
        <source>Remote Log Query</source>
        <translation>Vzdálené hledání v logu</translation>
    </message>
    <message>
        <source>Remote Advanced Management</source>
        <translation>Vzdálená pokročilá správa</translation>
    </message>
    <message>
        <source>Remote Voice Talking</source>
        <translation>Vzdálená hlasová komunikace</translation>
    </message>
    <message>
        <source>Remote Preview</source>
        <translation>Vzdálený náhled</translation>
    </message>
    <message>
        <source>Remote Alarm Upload</source>
        <translation>Vzdálené odesílání alarmů</translation>
    </message>
    <message>
        <source>Remote Control Local Output</source>
        <translation>Vzdálené ovládání místního výstupu</translation>
    </message>
    <message>
        <source>Remote Control Serial Port</source>
        <translation>Vzdálené ovládání sériového portu</translation>
    </message>
    <message>
        <source>Remote Reservation</source>
        <translation>Vzdálená rezervace</translation>
    </message>
    <message>
        <source>Remote Channel Management</source>
        <translation>Vzdálená správa kanálů</translation>
    </message>
    <message>
        <source>Remote Shutdown/Reboot</source>
        <translation>Vzdálené vypnutí/restart</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Náhled</translation>
    </message>
    <message>
        <source>Camera </source>
        <translation>Kamera </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>IP kamera </translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Uživatelské jméno nesmí být prázdné.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Uživatelské jméno nesmí obsahovat znak (&apos;).</translation>
    </message>
    <message>
        <source>This user name already exist.</source>
        <translation>Toto uživatelské jméno již existuje.</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Heslo nesmí obsahovat znak (&apos;).</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>Zadaná hesla se neshodují.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>IP adresa není správná.</translation>
    </message>
    <message>
        <source>MAC address is not correct.</source>
        <translation>MAC adresa není správná.</translation>
    </message>
</context>
<context>
    <name>CZeroOrder</name>
    <message>
        <source>Camera </source>
        <translation>Kamera </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>IP kamera </translation>
    </message>
</context>
<context>
    <name>DlgZeroOrder</name>
    <message>
        <source>Default</source>
        <translation>Výchozí</translation>
    </message>
    <message>
        <source>Privious</source>
        <translation>Předchozí</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Další</translation>
    </message>
</context>
<context>
    <name>IPCParameter</name>
    <message>
        <source>IPChannel No.:</source>
        <translation>Č. IP kanálu:</translation>
    </message>
    <message>
        <source>Login Mode:</source>
        <translation>Režim přihlášení:</translation>
    </message>
    <message>
        <source>IP/Domain Name:</source>
        <translation>IP/doménové jméno:</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>Adresa serveru:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>8000</source>
        <translation>8000</translation>
    </message>
    <message>
        <source>Port range is 1 to 65535.</source>
        <translation>Port: 1 až 65535.</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Název zařízení:</translation>
    </message>
    <message>
        <source>Device Serial:</source>
        <translation>Sériové č. zařízení:</translation>
    </message>
    <message>
        <source>Device Domain Name:</source>
        <translation>Doménové jméno zařízení:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Uživatelské jméno:</translation>
    </message>
    <message>
        <source>admin</source>
        <translation>admin</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Heslo:</translation>
    </message>
    <message>
        <source>Channel No.:</source>
        <translation>Č. kanálu:</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Channel No. ranges from 1 to 64.</source>
        <translation>Číslo kanálu: 1 až 64.</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>Výrobce:</translation>
    </message>
    <message>
        <source>Adding Method:</source>
        <translation>Způsob přidání:</translation>
    </message>
</context>
<context>
    <name>RemoteUser</name>
    <message>
        <source>Basic info</source>
        <translation>Základní údaje</translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation>Typ uživatele:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Uživatelské jméno:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Heslo:</translation>
    </message>
    <message>
        <source>Verify:</source>
        <translation>Ověření:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP adresa:</translation>
    </message>
    <message>
        <source>MAC:</source>
        <translation>MAC:</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Oprávnění</translation>
    </message>
</context>
<context>
    <name>CEmailSettings</name>
    <message>
        <source>Email test failed! Please check the settings and network status.</source>
        <translation>Test e-mailu se nezdařil! Zkontrolujte nastavení a stav sítě.</translation>
    </message>
    <message>
        <source>The e-mail settings the device held could not be put back.</source>
        <translation>Původní nastavení e-mailu zařízení nelze vrátit.</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Zakázat</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Povolit</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Výchozí</translation>
    </message>
    <message>
        <source>%1min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>SMTP port ranges from 1 to 65535.</source>
        <translation>Port SMTP: 1 až 65535.</translation>
    </message>
    <message>
        <source>User Type</source>
        <translation>Typ uživatele</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Odesílatel</translation>
    </message>
    <message>
        <source>Receiver01</source>
        <translation>Příjemce01</translation>
    </message>
    <message>
        <source>Receiver02</source>
        <translation>Příjemce02</translation>
    </message>
    <message>
        <source>Receiver03</source>
        <translation>Příjemce03</translation>
    </message>
    <message>
        <source>Email Settings</source>
        <translation>Nastavení e-mailu</translation>
    </message>
    <message>
        <source>Email test timed out! Please check the settings and network status.</source>
        <translation>Vypršel čas testu e-mailu! Zkontrolujte nastavení a stav sítě.</translation>
    </message>
    <message>
        <source>Network exception.</source>
        <translation>Porucha sítě.</translation>
    </message>
    <message>
        <source>Stopping the e-mail test...</source>
        <translation>Zastavování testu e-mailu...</translation>
    </message>
    <message>
        <source>Range cannot be empty.</source>
        <translation>Rozsah nesmí být prázdný.</translation>
    </message>
    <message>
        <source>Port range is 1-65535.</source>
        <translation>Port: 1–65535.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Uživatelské jméno nesmí obsahovat znak (&apos;).</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Heslo nesmí obsahovat znak (&apos;).</translation>
    </message>
    <message>
        <source>SMTP cannot contain the following symbol (&apos;).</source>
        <translation>SMTP nesmí obsahovat znak (&apos;).</translation>
    </message>
</context>
<context>
    <name>CEmailUserSettings</name>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Uživatelské jméno nesmí obsahovat znak (&apos;).</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>Adresa nesmí obsahovat znak (&apos;).</translation>
    </message>
    <message>
        <source>Address is illegal.</source>
        <translation>Adresa je neplatná.</translation>
    </message>
</context>
<context>
    <name>DlgEmailSettings</name>
    <message>
        <source>Email:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Sender Email:</source>
        <translation>E-mail odesílatele:</translation>
    </message>
    <message>
        <source>Sender Password:</source>
        <translation>Heslo odesílatele:</translation>
    </message>
    <message>
        <source>Receiver Email:</source>
        <translation>E-mail příjemce:</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Send Interval:</source>
        <translation>Interval odesílání:</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Příloha</translation>
    </message>
    <message>
        <source>SMTP:</source>
        <translation>SMTP:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Enable SSL</source>
        <translation>Povolit SSL</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
</context>
<context>
    <name>DlgEmailUserSettings</name>
    <message>
        <source>User Name:</source>
        <translation>Uživatelské jméno:</translation>
    </message>
    <message>
        <source>Email Address:</source>
        <translation>E-mailová adresa:</translation>
    </message>
</context>
<context>
    <name>CFTPSettings</name>
    <message>
        <source>FTP port ranges from 0 to 65535.</source>
        <translation>Port FTP: 0 až 65535.</translation>
    </message>
    <message>
        <source>Save In Root Directory</source>
        <translation>Ukládat do kořenové složky</translation>
    </message>
    <message>
        <source>Enable Top Directory</source>
        <translation>Povolit nadřazenou složku</translation>
    </message>
    <message>
        <source>Enable Sub Two Directory</source>
        <translation>Povolit podsložku druhé úrovně</translation>
    </message>
    <message>
        <source>Enable Device Name</source>
        <translation>Název zařízení</translation>
    </message>
    <message>
        <source>Enable Device Number</source>
        <translation>Číslo zařízení</translation>
    </message>
    <message>
        <source>Enable Device Ip</source>
        <translation>IP zařízení</translation>
    </message>
    <message>
        <source>Enable Channel Name</source>
        <translation>Název kanálu</translation>
    </message>
    <message>
        <source>Enable Channel Number</source>
        <translation>Číslo kanálu</translation>
    </message>
    <message>
        <source>FTP Server cannot be empty.</source>
        <translation>Server FTP nesmí být prázdný.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>IP adresa není správná.</translation>
    </message>
    <message>
        <source>User Name cannot be empty.</source>
        <translation>Uživatelské jméno nesmí být prázdné.</translation>
    </message>
    <message>
        <source>User Name contain the following symbol (&apos;)!</source>
        <translation>Uživatelské jméno obsahuje znak (&apos;)!</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Heslo nesmí být prázdné.</translation>
    </message>
    <message>
        <source>Password contain the following symbol (&apos;).</source>
        <translation>Heslo obsahuje znak (&apos;).</translation>
    </message>
    <message>
        <source>FTP Port ranges from 0 to 65535.</source>
        <translation>Port FTP: 0 až 65535.</translation>
    </message>
</context>
<context>
    <name>DlgFTPSettings</name>
    <message>
        <source>Main FTP</source>
        <translation>Hlavní FTP</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Povolit</translation>
    </message>
    <message>
        <source>FTP Server:</source>
        <translation>Server FTP:</translation>
    </message>
    <message>
        <source>FTP Port:</source>
        <translation>Port FTP:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Uživatelské jméno:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Heslo:</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Složka:</translation>
    </message>
    <message>
        <source>Top Directory:</source>
        <translation>Nadřazená složka:</translation>
    </message>
    <message>
        <source>Sub Directory:</source>
        <translation>Podsložka:</translation>
    </message>
    <message>
        <source>Second FTP</source>
        <translation>Druhý FTP</translation>
    </message>
</context>
<context>
    <name>CNVRManage</name>
    <message>
        <source>Search...</source>
        <translation>Hledat...</translation>
    </message>
    <message>
        <source>Add NVR</source>
        <translation>Přidat NVR</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Nastavení připojení</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected NVR?</source>
        <translation>Opravdu chcete odstranit vybraný NVR?</translation>
    </message>
</context>
<context>
    <name>CNetAdvanceSettings</name>
    <message>
        <source>Alarm host port ranges from 0 to 65535.</source>
        <translation>Port alarmového hostitele: 0 až 65535.</translation>
    </message>
    <message>
        <source>DNS server1 address is not correct.</source>
        <translation>Adresa serveru DNS 1 není správná.</translation>
    </message>
    <message>
        <source>DDNS1 contain the following symbol (&apos;)!</source>
        <translation>DDNS1 obsahuje znak (&apos;)!</translation>
    </message>
    <message>
        <source>DNS Server2 address is not correct.</source>
        <translation>Adresa serveru DNS 2 není správná.</translation>
    </message>
    <message>
        <source>DDNS2 contain the following symbol (&apos;)!</source>
        <translation>DDNS2 obsahuje znak (&apos;)!</translation>
    </message>
    <message>
        <source>Alarm host IP address is not correct.</source>
        <translation>IP adresa alarmového hostitele není správná.</translation>
    </message>
    <message>
        <source>Alarm host IP address contain the following symbol (&apos;).</source>
        <translation>IP adresa alarmového hostitele obsahuje znak (&apos;).</translation>
    </message>
</context>
<context>
    <name>DlgAdvanceSettings</name>
    <message>
        <source>DNS Server Address1:</source>
        <translation>Adresa serveru DNS 1:</translation>
    </message>
    <message>
        <source>DNS Server Address2:</source>
        <translation>Adresa serveru DNS 2:</translation>
    </message>
    <message>
        <source>Alarm Host IP:</source>
        <translation>IP alarmového hostitele:</translation>
    </message>
    <message>
        <source>Alarm Host Port:</source>
        <translation>Port alarmového hostitele:</translation>
    </message>
</context>
<context>
    <name>CPPPOESettings</name>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Uživatelské jméno nesmí být prázdné.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Uživatelské jméno nesmí obsahovat znak (&apos;).</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Heslo nesmí být prázdné.</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Heslo nesmí obsahovat znak (&apos;).</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>Zadaná hesla se neshodují.</translation>
    </message>
</context>
<context>
    <name>DlgPPPOESettings</name>
    <message>
        <source>Enable PPPOE</source>
        <translation>Povolit PPPoE</translation>
    </message>
    <message>
        <source>PPPOE IP:</source>
        <translation>IP PPPoE:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Uživatelské jméno:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Heslo:</translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation>Potvrzení hesla:</translation>
    </message>
</context>
<context>
    <name>UPnPSettings</name>
    <message>
        <source>Enable UPnP</source>
        <translation>Povolit UPnP</translation>
    </message>
    <message>
        <source>Port Type:</source>
        <translation>Typ portu:</translation>
    </message>
    <message>
        <source>HTTP Port:</source>
        <translation>Port HTTP:</translation>
    </message>
    <message>
        <source>Server Port:</source>
        <translation>Port serveru:</translation>
    </message>
    <message>
        <source>RTSP Port:</source>
        <translation>Port RTSP:</translation>
    </message>
    <message>
        <source>Port Status:</source>
        <translation>Stav portu:</translation>
    </message>
    <message>
        <source>HTTP port ranges from 1 to 65535.</source>
        <translation>Port HTTP: 1 až 65535.</translation>
    </message>
    <message>
        <source>Server port ranges from 1 to 65535.</source>
        <translation>Port serveru: 1 až 65535.</translation>
    </message>
    <message>
        <source>RTSP port ranges from 1 to 65535.</source>
        <translation>Port RTSP: 1 až 65535.</translation>
    </message>
    <message>
        <source>Port Type</source>
        <translation>Typ portu</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Povolit</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>External IP</source>
        <translation>Externí IP</translation>
    </message>
    <message>
        <source>External Port</source>
        <translation>Externí port</translation>
    </message>
    <message>
        <source>Port Status</source>
        <translation>Stav portu</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>HTTP Port</source>
        <translation>Port HTTP</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>Port serveru</translation>
    </message>
    <message>
        <source>RTSP Port</source>
        <translation>Port RTSP</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>Not Valid</source>
        <translation>Neplatný</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>Platný</translation>
    </message>
    <message>
        <source>HTTP port range is 1-65535.</source>
        <translation>Port HTTP: 1–65535.</translation>
    </message>
    <message>
        <source>Server port range is 1-65535.</source>
        <translation>Port serveru: 1–65535.</translation>
    </message>
    <message>
        <source>RTSP port range is 1-65535.</source>
        <translation>Port RTSP: 1–65535.</translation>
    </message>
</context>
<context>
    <name>CHTTPSCfg</name>
    <message>
        <source>Enable HTTPS</source>
        <translation>Povolit HTTPS</translation>
    </message>
    <message>
        <source>HTTPS Port:</source>
        <translation>Port HTTPS:</translation>
    </message>
    <message>
        <source>Self-signed Certificate</source>
        <translation>Certifikát podepsaný sám sebou</translation>
    </message>
    <message>
        <source>Self-signed Certificate:</source>
        <translation>Certifikát podepsaný sám sebou:</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Vytvořit</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Subject Name:</source>
        <translation>Název subjektu:</translation>
    </message>
    <message>
        <source>Certificate Request</source>
        <translation>Žádost o certifikát</translation>
    </message>
    <message>
        <source>Certificate Request:</source>
        <translation>Žádost o certifikát:</translation>
    </message>
    <message>
        <source>Install Signed Certificate:</source>
        <translation>Instalovat podepsaný certifikát:</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Nahrát</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Stáhnout</translation>
    </message>
    <message>
        <source>Port ranges from 0 to 65535.</source>
        <translation>Port: 0 až 65535.</translation>
    </message>
</context>
<context>
    <name>CCreateCertificateDlg</name>
    <message>
        <source>Encryption Type:</source>
        <translation>Typ šifrování:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Heslo:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Země:</translation>
    </message>
    <message>
        <source>State or Province:</source>
        <translation>Kraj nebo provincie:</translation>
    </message>
    <message>
        <source>Locality:</source>
        <translation>Obec:</translation>
    </message>
    <message>
        <source>Organization:</source>
        <translation>Organizace:</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Útvar:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Common Name:</source>
        <translation>Běžný název:</translation>
    </message>
    <message>
        <source>Validity:</source>
        <translation>Platnost:</translation>
    </message>
    <message>
        <source>RSA</source>
        <translation>RSA</translation>
    </message>
    <message>
        <source>DSA</source>
        <translation>DSA</translation>
    </message>
    <message>
        <source>Validity ranges from 1 to 10000.</source>
        <translation>Platnost: 1 až 10000.</translation>
    </message>
</context>
<context>
    <name>CBonjourCfg</name>
    <message>
        <source>Enable Bonjour</source>
        <translation>Povolit Bonjour</translation>
    </message>
    <message>
        <source>Friendly Name:</source>
        <translation>Popisný název:</translation>
    </message>
    <message>
        <source>A friendly name begins with a letter and holds only letters, digits, &apos;-&apos; and &apos;_&apos;.</source>
        <translation>Popisný název začíná písmenem a obsahuje jen písmena, číslice, &apos;-&apos; a &apos;_&apos;.</translation>
    </message>
</context>
<context>
    <name>AddNvrWidgetClass</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>Private Domain</source>
        <translation>Privátní doména</translation>
    </message>
    <message>
        <source>Nick Name:</source>
        <translation>Přezdívka:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresa:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Název zařízení:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Uživatelské jméno:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Heslo:</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>Sériové číslo zařízení:</translation>
    </message>
    <message>
        <source>DNS Address:</source>
        <translation>Adresa DNS:</translation>
    </message>
</context>
<context>
    <name>AddSMSDlgUi</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>Nick Name:</source>
        <translation>Přezdívka:</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
</context>
<context>
    <name>CAddDvrDialog</name>
    <message>
        <source>The device is proceeding voice talk broadcast, please stop first.</source>
        <translation>Zařízení provádí hlasové vysílání, nejprve ho zastavte.</translation>
    </message>
    <message>
        <source>Online Devices</source>
        <translation>Zařízení online</translation>
    </message>
    <message>
        <source>Port No. ranges from 1 to 65535.</source>
        <translation>Číslo portu: 1 až 65535.</translation>
    </message>
    <message>
        <source>Channel No. ranges from 1 to 64.</source>
        <translation>Počet kanálů: 1 až 64.</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>Přezdívka nesmí být prázdná.</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>Tato přezdívka již existuje.</translation>
    </message>
    <message>
        <source>Address cannot be empty.</source>
        <translation>Adresa nesmí být prázdná.</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>Adresa nesmí obsahovat znak (&apos;).</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Uživatelské jméno nesmí být prázdné.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Uživatelské jméno nesmí obsahovat znak (&apos;).</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Heslo nesmí obsahovat znak (&apos;).</translation>
    </message>
    <message>
        <source>There is some channel at preview or recording in this device, please stop it before proceeding!</source>
        <translation>Některý kanál tohoto zařízení je v náhledu nebo záznamu, před pokračováním ho zastavte!</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Heslo nesmí být prázdné.</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>Přidávání...</translation>
    </message>
    <message>
        <source>Add succeed!</source>
        <translation>Přidání proběhlo úspěšně!</translation>
    </message>
    <message>
        <source>Add failed!</source>
        <translation>Přidání se nezdařilo!</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>Byl dosažen maximální počet zařízení.</translation>
    </message>
    <message>
        <source>The failed device(s) are:</source>
        <translation>Nepřidaná zařízení:</translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation>Import proběhl úspěšně!</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Import se nezdařil!</translation>
    </message>
    <message>
        <source>The import failed device(s) are:</source>
        <translation>Neimportovaná zařízení:</translation>
    </message>
</context>
<context>
    <name>CBusinessInterfaceMgr</name>
    <message>
        <source>Current connection is connected via relay, the connection will be disconnected in 10min.</source>
        <translation>Aktuální připojení vede přes relay, bude odpojeno za 10 minut.</translation>
    </message>
</context>
<context>
    <name>CDSTSettings</name>
    <message>
        <source>30m</source>
        <translation>30 min</translation>
    </message>
    <message>
        <source>60m</source>
        <translation>60 min</translation>
    </message>
    <message>
        <source>90m</source>
        <translation>90 min</translation>
    </message>
    <message>
        <source>120m</source>
        <translation>120 min</translation>
    </message>
</context>
<context>
    <name>CQosCfg</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>Enable Qos</source>
        <translation>Povolit QoS</translation>
    </message>
    <message>
        <source>Manage DSCP:</source>
        <translation>DSCP správy:</translation>
    </message>
    <message>
        <source>Alarm DSCP:</source>
        <translation>DSCP alarmů:</translation>
    </message>
    <message>
        <source>Video DSCP:</source>
        <translation>DSCP videa:</translation>
    </message>
    <message>
        <source>Audio DSCP:</source>
        <translation>DSCP zvuku:</translation>
    </message>
    <message>
        <source>DSCP ranges from 0 to 63.</source>
        <translation>DSCP: 0 až 63.</translation>
    </message>
</context>
<context>
    <name>CSMSConfigDlg</name>
    <message>
        <source>Stream Media Server Config</source>
        <translation>Konfigurace streamovacího serveru</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Vše</translation>
    </message>
    <message>
        <source>Save port pool parameters failed!</source>
        <translation>Uložení parametrů fondu portů se nezdařilo!</translation>
    </message>
    <message>
        <source>PortPool interval can not be less than 200.</source>
        <translation>Interval fondu portů nesmí být menší než 200.</translation>
    </message>
    <message>
        <source>Port No. ranges from 554 to 65535.</source>
        <translation>Číslo portu: 554 až 65535.</translation>
    </message>
    <message>
        <source>Port No. ranges from 0 to 65535.</source>
        <translation>Číslo portu: 0 až 65535.</translation>
    </message>
    <message>
        <source>Listen port cannot be same as private port.</source>
        <translation>Port naslouchání nesmí být stejný jako privátní port.</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>Uloženo. Projeví se po opětovném připojení.</translation>
    </message>
    <message>
        <source>Remote config failed!</source>
        <translation>Vzdálená konfigurace se nezdařila!</translation>
    </message>
    <message>
        <source>The cameras&apos; stream media server settings were saved.</source>
        <translation>Nastavení streamovacího serveru pro kamery byla uložena.</translation>
    </message>
</context>
<context>
    <name>CSMSManage</name>
    <message>
        <source>Search...</source>
        <translation>Hledat...</translation>
    </message>
    <message>
        <source>Stream Media Servers number already achieved maximum.</source>
        <translation>Byl dosažen maximální počet streamovacích serverů.</translation>
    </message>
    <message>
        <source>Add Stream Media Server</source>
        <translation>Přidat streamovací server</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>There is some camera at preview by this stream media server.</source>
        <translation>Některá kamera je v náhledu přes tento streamovací server.</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Nastavení připojení</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Modify Stream Media Server</source>
        <translation>Upravit streamovací server</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>There are some cameras at preview by Stream Media Server. Are you sure to delete?</source>
        <translation>Některé kamery jsou v náhledu přes streamovací server. Opravdu odstranit?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected Stream Media Server?</source>
        <translation>Opravdu chcete odstranit vybraný streamovací server?</translation>
    </message>
    <message>
        <source>Remove Stream Media Server</source>
        <translation>Odebrat streamovací server</translation>
    </message>
    <message>
        <source>Delete successful. It will take effect after reconnecting.</source>
        <translation>Odstraněno. Projeví se po opětovném připojení.</translation>
    </message>
</context>
<context>
    <name>CSMSManageClass</name>
    <message>
        <source>CSMSManage</source>
        <translation>Streamovací servery</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Konfigurace</translation>
    </message>
</context>
<context>
    <name>CSNMPSettings</name>
    <message>
        <source>SNMP port ranges from 1 to 65535.</source>
        <translation>Port SNMP: 1 až 65535.</translation>
    </message>
    <message>
        <source>Trap port ranges from 1 to 65535.</source>
        <translation>Port trap: 1 až 65535.</translation>
    </message>
    <message>
        <source>No check</source>
        <translation>Bez kontroly</translation>
    </message>
    <message>
        <source>No authorization check</source>
        <translation>Bez kontroly autorizace</translation>
    </message>
    <message>
        <source>Authorization check</source>
        <translation>Kontrola autorizace</translation>
    </message>
    <message>
        <source>Read and write user name cannot be empty.</source>
        <translation>Uživatelské jméno pro čtení a zápis nesmí být prázdné.</translation>
    </message>
    <message>
        <source>Read and write user name contain the following symbol (&apos;)!</source>
        <translation>Uživatelské jméno pro čtení a zápis obsahuje znak (&apos;)!</translation>
    </message>
    <message>
        <source>Read and write license password contain the following symbol (&apos;)!</source>
        <translation>Ověřovací heslo pro čtení a zápis obsahuje znak (&apos;)!</translation>
    </message>
    <message>
        <source>Read and write license password Confirm contain the following symbol (&apos;)!</source>
        <translation>Potvrzení ověřovacího hesla pro čtení a zápis obsahuje znak (&apos;)!</translation>
    </message>
    <message>
        <source>Read and write private password contain the following symbol (&apos;)!</source>
        <translation>Šifrovací heslo pro čtení a zápis obsahuje znak (&apos;)!</translation>
    </message>
    <message>
        <source>Read and write private password confirm contain the following symbol (&apos;)!</source>
        <translation>Potvrzení šifrovacího hesla pro čtení a zápis obsahuje znak (&apos;)!</translation>
    </message>
    <message>
        <source>Read only user name cannot be empty.</source>
        <translation>Uživatelské jméno jen pro čtení nesmí být prázdné.</translation>
    </message>
    <message>
        <source>Read only user name contain the following symbol (&apos;)!</source>
        <translation>Uživatelské jméno jen pro čtení obsahuje znak (&apos;)!</translation>
    </message>
    <message>
        <source>Read only license password contain the following symbol (&apos;)!</source>
        <translation>Ověřovací heslo jen pro čtení obsahuje znak (&apos;)!</translation>
    </message>
    <message>
        <source>Read only license password confirm contain the following symbol (&apos;)!</source>
        <translation>Potvrzení ověřovacího hesla jen pro čtení obsahuje znak (&apos;)!</translation>
    </message>
    <message>
        <source>Read only private password contain the following symbol (&apos;)!</source>
        <translation>Šifrovací heslo jen pro čtení obsahuje znak (&apos;)!</translation>
    </message>
    <message>
        <source>Read only private password confirm contain the following symbol (&apos;)!</source>
        <translation>Potvrzení šifrovacího hesla jen pro čtení obsahuje znak (&apos;)!</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>Zadaná hesla se neshodují.</translation>
    </message>
    <message>
        <source>Read community name cannot be empty.</source>
        <translation>Komunita pro čtení nesmí být prázdná.</translation>
    </message>
    <message>
        <source>Read community name contain the following symbol (&apos;)!</source>
        <translation>Komunita pro čtení obsahuje znak (&apos;)!</translation>
    </message>
    <message>
        <source>Write community name cannot be empty.</source>
        <translation>Komunita pro zápis nesmí být prázdná.</translation>
    </message>
    <message>
        <source>Write community name contain the following symbol (&apos;)!</source>
        <translation>Komunita pro zápis obsahuje znak (&apos;)!</translation>
    </message>
    <message>
        <source>Trap IP address contain the following symbol (&apos;).</source>
        <translation>IP adresa trap obsahuje znak (&apos;).</translation>
    </message>
</context>
<context>
    <name>CSocksCfg</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>Enable SOCKS</source>
        <translation>Povolit SOCKS</translation>
    </message>
    <message>
        <source>SOCKS Version:</source>
        <translation>Verze SOCKS:</translation>
    </message>
    <message>
        <source>Proxy Address:</source>
        <translation>Adresa proxy:</translation>
    </message>
    <message>
        <source>Proxy Port:</source>
        <translation>Port proxy:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Uživatelské jméno:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Heslo:</translation>
    </message>
    <message>
        <source>Local Address:</source>
        <translation>Místní adresa:</translation>
    </message>
    <message>
        <source>(use ; to separate local address)</source>
        <translation>(místní adresy oddělte znakem ;)</translation>
    </message>
    <message>
        <source>SOCKS Version 4</source>
        <translation>SOCKS verze 4</translation>
    </message>
    <message>
        <source>SOCKS Version 5</source>
        <translation>SOCKS verze 5</translation>
    </message>
    <message>
        <source>Port ranges from 1 to 65535.</source>
        <translation>Port: 1 až 65535.</translation>
    </message>
</context>
<context>
    <name>CWifiSelect</name>
    <message>
        <source>No.</source>
        <translation>Č.</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Working Mode</source>
        <translation>Pracovní režim</translation>
    </message>
    <message>
        <source>Encryption type</source>
        <translation>Typ šifrování</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanál</translation>
    </message>
    <message>
        <source>Signal intensity</source>
        <translation>Síla signálu</translation>
    </message>
    <message>
        <source>Rate(Mbps)</source>
        <translation>Rychlost (Mb/s)</translation>
    </message>
    <message>
        <source>Searching for wireless networks...</source>
        <translation>Hledání bezdrátových sítí...</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Infrastruktura</translation>
    </message>
    <message>
        <source>Ad-Hoc</source>
        <translation>Ad-Hoc</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žádné</translation>
    </message>
    <message>
        <source>WEP</source>
        <translation>WEP</translation>
    </message>
    <message>
        <source>WPA-PSK</source>
        <translation>WPA-PSK</translation>
    </message>
    <message>
        <source>WPA-Enterprise</source>
        <translation>WPA-Enterprise</translation>
    </message>
    <message>
        <source>WPA2_PSK</source>
        <translation>WPA2_PSK</translation>
    </message>
    <message>
        <source>WPA2-Enterprise</source>
        <translation>WPA2-Enterprise</translation>
    </message>
</context>
<context>
    <name>CWifiSettings</name>
    <message>
        <source>Open Certificate File</source>
        <translation>Otevřít soubor certifikátu</translation>
    </message>
    <message>
        <source>Certificate Files</source>
        <translation>Soubory certifikátů</translation>
    </message>
    <message>
        <source>Automatic Switch</source>
        <translation>Automatické přepnutí</translation>
    </message>
    <message>
        <source>Wired Mode</source>
        <translation>Drátový režim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>Private Key Password:</source>
        <translation>Heslo privátního klíče:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Heslo:</translation>
    </message>
    <message>
        <source>Wifi Select</source>
        <translation>Výběr Wi-Fi</translation>
    </message>
    <message>
        <source>Update device Pin code succeed.</source>
        <translation>PIN zařízení byl aktualizován.</translation>
    </message>
    <message>
        <source>Update device Pin code failed.</source>
        <translation>Aktualizace PIN zařízení se nezdařila.</translation>
    </message>
    <message>
        <source>Updating the device PIN...</source>
        <translation>Aktualizace PIN zařízení...</translation>
    </message>
    <message>
        <source>Correct successful.</source>
        <translation>Oprava proběhla úspěšně.</translation>
    </message>
    <message>
        <source>Correct failed.</source>
        <translation>Oprava se nezdařila.</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Připojování...</translation>
    </message>
    <message>
        <source>Certificate file path cannot be empty.</source>
        <translation>Cesta k souboru certifikátu nesmí být prázdná.</translation>
    </message>
    <message>
        <source>Certificate uploading failed.</source>
        <translation>Nahrání certifikátu se nezdařilo.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Stopping certificate uploading failed.</source>
        <translation>Zastavení nahrávání certifikátu se nezdařilo.</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Nahrát</translation>
    </message>
    <message>
        <source>Stopping certificate uploading completed.</source>
        <translation>Nahrávání certifikátu bylo zastaveno.</translation>
    </message>
    <message>
        <source>Certificate uploading completed.</source>
        <translation>Certifikát byl nahrán.</translation>
    </message>
    <message>
        <source>Network disconnected. Unknown status.</source>
        <translation>Síť odpojena. Stav neznámý.</translation>
    </message>
    <message>
        <source>Key 1 cannot be empty.</source>
        <translation>Klíč 1 nesmí být prázdný.</translation>
    </message>
    <message>
        <source>Key 2 cannot be empty.</source>
        <translation>Klíč 2 nesmí být prázdný.</translation>
    </message>
    <message>
        <source>Key 3 cannot be empty.</source>
        <translation>Klíč 3 nesmí být prázdný.</translation>
    </message>
    <message>
        <source>Key 4 cannot be empty.</source>
        <translation>Klíč 4 nesmí být prázdný.</translation>
    </message>
    <message>
        <source>Key 1 cannot contain the following symbols(like &apos;.).</source>
        <translation>Klíč 1 nesmí obsahovat znaky (např. &apos;.).</translation>
    </message>
    <message>
        <source>Key 2 cannot contain the following symbols(like &apos;.).</source>
        <translation>Klíč 2 nesmí obsahovat znaky (např. &apos;.).</translation>
    </message>
    <message>
        <source>Key 3 cannot contain the following symbols(like &apos;.).</source>
        <translation>Klíč 3 nesmí obsahovat znaky (např. &apos;.).</translation>
    </message>
    <message>
        <source>Key 4 cannot contain the following symbols(like &apos;.).</source>
        <translation>Klíč 4 nesmí obsahovat znaky (např. &apos;.).</translation>
    </message>
    <message>
        <source>SSID cannot be empty.</source>
        <translation>SSID nesmí být prázdné.</translation>
    </message>
    <message>
        <source>SSID cannot contain the following symbols(like &apos;.).</source>
        <translation>SSID nesmí obsahovat znaky (např. &apos;.).</translation>
    </message>
    <message>
        <source>Please input valid hex characters.</source>
        <translation>Zadejte platné šestnáctkové znaky.</translation>
    </message>
    <message>
        <source>Please input 10 Hex characters.</source>
        <translation>Zadejte 10 šestnáctkových znaků.</translation>
    </message>
    <message>
        <source>Please input 26 Hex characters.</source>
        <translation>Zadejte 26 šestnáctkových znaků.</translation>
    </message>
    <message>
        <source>Please input 5 ASCII characters.</source>
        <translation>Zadejte 5 znaků ASCII.</translation>
    </message>
    <message>
        <source>Please input 13 ASCII characters.</source>
        <translation>Zadejte 13 znaků ASCII.</translation>
    </message>
    <message>
        <source>Key length ranges from 0 to 63.</source>
        <translation>Délka klíče: 0 až 63.</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Uživatelské jméno nesmí být prázdné.</translation>
    </message>
    <message>
        <source>Identity cannot be empty.</source>
        <translation>Identita nesmí být prázdná.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Heslo nesmí být prázdné.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>IP adresa není správná.</translation>
    </message>
    <message>
        <source>Subnet mask is not correct.</source>
        <translation>Maska podsítě není správná.</translation>
    </message>
    <message>
        <source>Default gateway is not correct.</source>
        <translation>Výchozí brána není správná.</translation>
    </message>
    <message>
        <source>DNS 1 is not correct.</source>
        <translation>DNS 1 není správný.</translation>
    </message>
    <message>
        <source>DNS 2  is not correct.</source>
        <translation>DNS 2 není správný.</translation>
    </message>
    <message>
        <source>Pin code is not correct.</source>
        <translation>PIN není správný.</translation>
    </message>
    <message>
        <source>Old</source>
        <translation>Starý</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nový</translation>
    </message>
</context>
<context>
    <name>DlgDSTSettings</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>Enable DST</source>
        <translation>Povolit letní čas</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Čas začátku:</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Leden</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Únor</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Březen</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Duben</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Květen</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Červen</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Červenec</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Srpen</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Září</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Říjen</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Listopad</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Prosinec</translation>
    </message>
    <message>
        <source>First</source>
        <translation>První</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Druhý</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>Třetí</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Čtvrtý</translation>
    </message>
    <message>
        <source>The last</source>
        <translation>Poslední</translation>
    </message>
    <message>
        <source>Sun.</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Mon.</source>
        <translation>Po</translation>
    </message>
    <message>
        <source>Tue.</source>
        <translation>Út</translation>
    </message>
    <message>
        <source>Wed.</source>
        <translation>St</translation>
    </message>
    <message>
        <source>Thu.</source>
        <translation>Čt</translation>
    </message>
    <message>
        <source>Fri.</source>
        <translation>Pá</translation>
    </message>
    <message>
        <source>Sat.</source>
        <translation>So</translation>
    </message>
    <message>
        <source>: 00</source>
        <translation>: 00</translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation>Čas konce:</translation>
    </message>
    <message>
        <source>DST Bias:</source>
        <translation>Posun letního času:</translation>
    </message>
</context>
<context>
    <name>DlgSNMPSettings</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>SNMP Port:</source>
        <translation>Port SNMP:</translation>
    </message>
    <message>
        <source>SNMP v1/v2c</source>
        <translation>SNMP v1/v2c</translation>
    </message>
    <message>
        <source>Enable SNMP v1</source>
        <translation>Povolit SNMP v1</translation>
    </message>
    <message>
        <source>Enable SNMP v2c</source>
        <translation>Povolit SNMP v2c</translation>
    </message>
    <message>
        <source>Read Community Name:</source>
        <translation>Komunita pro čtení:</translation>
    </message>
    <message>
        <source>Write Community Name:</source>
        <translation>Komunita pro zápis:</translation>
    </message>
    <message>
        <source>Trap IP:</source>
        <translation>IP trap:</translation>
    </message>
    <message>
        <source>Trap Port:</source>
        <translation>Port trap:</translation>
    </message>
    <message>
        <source>SNMP v3</source>
        <translation>SNMP v3</translation>
    </message>
    <message>
        <source>Enable SNMP v3</source>
        <translation>Povolit SNMP v3</translation>
    </message>
    <message>
        <source>Read And Write</source>
        <translation>Čtení a zápis</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Uživatelské jméno:</translation>
    </message>
    <message>
        <source>Password Rank:</source>
        <translation>Úroveň hesla:</translation>
    </message>
    <message>
        <source>License Type:</source>
        <translation>Typ ověření:</translation>
    </message>
    <message>
        <source>MD5</source>
        <translation>MD5</translation>
    </message>
    <message>
        <source>SHA</source>
        <translation>SHA</translation>
    </message>
    <message>
        <source>License Password:</source>
        <translation>Ověřovací heslo:</translation>
    </message>
    <message>
        <source>License Password Confirm:</source>
        <translation>Potvrzení ověřovacího hesla:</translation>
    </message>
    <message>
        <source>Private Type:</source>
        <translation>Typ šifrování:</translation>
    </message>
    <message>
        <source>DES</source>
        <translation>DES</translation>
    </message>
    <message>
        <source>AES</source>
        <translation>AES</translation>
    </message>
    <message>
        <source>Private Password:</source>
        <translation>Šifrovací heslo:</translation>
    </message>
    <message>
        <source>Private Password Confirm:</source>
        <translation>Potvrzení šifrovacího hesla:</translation>
    </message>
    <message>
        <source>Read Only</source>
        <translation>Jen pro čtení</translation>
    </message>
</context>
<context>
    <name>DlgWifiSelect</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>Wireless networkresource</source>
        <translation>Bezdrátové sítě</translation>
    </message>
</context>
<context>
    <name>DlgWifiSettings</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>Wi-Fi Settings</source>
        <translation>Nastavení Wi-Fi</translation>
    </message>
    <message>
        <source>Wifi Settings</source>
        <translation>Nastavení Wi-Fi</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>SSID:</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Vybrat...</translation>
    </message>
    <message>
        <source>Working Mode:</source>
        <translation>Pracovní režim:</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Infrastruktura</translation>
    </message>
    <message>
        <source>Ad-Hoc</source>
        <translation>Ad-Hoc</translation>
    </message>
    <message>
        <source>Security Mode:</source>
        <translation>Režim zabezpečení:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žádné</translation>
    </message>
    <message>
        <source>WEP</source>
        <translation>WEP</translation>
    </message>
    <message>
        <source>WPA-PSK</source>
        <translation>WPA-PSK</translation>
    </message>
    <message>
        <source>WPA-enterprise</source>
        <translation>WPA-enterprise</translation>
    </message>
    <message>
        <source>WPA2-PSK</source>
        <translation>WPA2-PSK</translation>
    </message>
    <message>
        <source>WPA2-enterprise</source>
        <translation>WPA2-enterprise</translation>
    </message>
    <message>
        <source>Encryption Type:</source>
        <translation>Typ šifrování:</translation>
    </message>
    <message>
        <source>AES</source>
        <translation>AES</translation>
    </message>
    <message>
        <source>TKIP</source>
        <translation>TKIP</translation>
    </message>
    <message>
        <source>Certify Mode:</source>
        <translation>Režim ověření:</translation>
    </message>
    <message>
        <source>Open Mode</source>
        <translation>Otevřený režim</translation>
    </message>
    <message>
        <source>Shared Mode</source>
        <translation>Sdílený režim</translation>
    </message>
    <message>
        <source>Key Length:</source>
        <translation>Délka klíče:</translation>
    </message>
    <message>
        <source>64bit</source>
        <translation>64 bitů</translation>
    </message>
    <message>
        <source>128bit</source>
        <translation>128 bitů</translation>
    </message>
    <message>
        <source>152bit</source>
        <translation>152 bitů</translation>
    </message>
    <message>
        <source>Key Type:</source>
        <translation>Typ klíče:</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>Key 1</source>
        <translation>Klíč 1</translation>
    </message>
    <message>
        <source>Key 2</source>
        <translation>Klíč 2</translation>
    </message>
    <message>
        <source>Key 3</source>
        <translation>Klíč 3</translation>
    </message>
    <message>
        <source>Key 4</source>
        <translation>Klíč 4</translation>
    </message>
    <message>
        <source>Authentication Type:</source>
        <translation>Typ ověření:</translation>
    </message>
    <message>
        <source>EAP-TTLS</source>
        <translation>EAP-TTLS</translation>
    </message>
    <message>
        <source>EAP-TLS</source>
        <translation>EAP-TLS</translation>
    </message>
    <message>
        <source>EAP-PEAP</source>
        <translation>EAP-PEAP</translation>
    </message>
    <message>
        <source>Anonymous Identity:</source>
        <translation>Anonymní identita:</translation>
    </message>
    <message>
        <source>Identity:</source>
        <translation>Identita:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Uživatelské jméno:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Heslo:</translation>
    </message>
    <message>
        <source>EAPOL Version:</source>
        <translation>Verze EAPOL:</translation>
    </message>
    <message>
        <source>Inner Authentication Type:</source>
        <translation>Typ vnitřního ověření:</translation>
    </message>
    <message>
        <source>PEAP Version:</source>
        <translation>Verze PEAP:</translation>
    </message>
    <message>
        <source>PEAP Label:</source>
        <translation>Štítek PEAP:</translation>
    </message>
    <message>
        <source>CA Certificate:</source>
        <translation>Certifikát CA:</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Nahrát</translation>
    </message>
    <message>
        <source>User Certificate:</source>
        <translation>Certifikát uživatele:</translation>
    </message>
    <message>
        <source>Private key Certificate:</source>
        <translation>Certifikát privátního klíče:</translation>
    </message>
    <message>
        <source>WPS</source>
        <translation>WPS</translation>
    </message>
    <message>
        <source>Device PIN:</source>
        <translation>PIN zařízení:</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizovat</translation>
    </message>
    <message>
        <source>Connect Type:</source>
        <translation>Typ připojení:</translation>
    </message>
    <message>
        <source>PBC</source>
        <translation>PBC</translation>
    </message>
    <message>
        <source>AP PIN</source>
        <translation>PIN přístupového bodu</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Připojit</translation>
    </message>
    <message>
        <source>Router PIN Code:</source>
        <translation>PIN routeru:</translation>
    </message>
    <message>
        <source>Wlan Settings</source>
        <translation>Nastavení WLAN</translation>
    </message>
    <message>
        <source>NIC Mode:</source>
        <translation>Režim síťové karty:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP adresa:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Maska podsítě:</translation>
    </message>
    <message>
        <source>Default Gateway:</source>
        <translation>Výchozí brána:</translation>
    </message>
    <message>
        <source>MAC:</source>
        <translation>MAC:</translation>
    </message>
    <message>
        <source>DNS1 IP:</source>
        <translation>IP DNS1:</translation>
    </message>
    <message>
        <source>DNS2 IP:</source>
        <translation>IP DNS2:</translation>
    </message>
    <message>
        <source>Enable DHCP:</source>
        <translation>Povolit DHCP:</translation>
    </message>
    <message>
        <source>Obtain DNS Auto</source>
        <translation>Získat DNS automaticky</translation>
    </message>
</context>
<context>
    <name>CBackupDialogBase</name>
    <message>
        <source>Select backup device</source>
        <translation>Vyberte zálohovací zařízení</translation>
    </message>
</context>
<context>
    <name>CDeviceLogBackup</name>
    <message>
        <source>Disk List:</source>
        <translation>Seznam disků:</translation>
    </message>
    <message>
        <source>Free Space:1000M</source>
        <translation>Volné místo: 1000 MB</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>Průběh:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>No enough space, operation cannot continue.</source>
        <translation>Nedostatek místa, operaci nelze dokončit.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>Backup device not exist</source>
        <translation>Zálohovací zařízení neexistuje</translation>
    </message>
    <message>
        <source>Device do not have log</source>
        <translation>Zařízení nemá log</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Failed to backup files!</source>
        <translation>Zálohování souborů se nezdařilo!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Free Space(MB):</source>
        <translation>Volné místo (MB):</translation>
    </message>
    <message>
        <source>Failed to get available backup disk information!</source>
        <translation>Získání informací o dostupných zálohovacích discích se nezdařilo!</translation>
    </message>
    <message>
        <source>Please select backup device.</source>
        <translation>Vyberte zálohovací zařízení.</translation>
    </message>
    <message>
        <source>Backup is complete.</source>
        <translation>Záloha je dokončena.</translation>
    </message>
    <message>
        <source>File backup abnormal!</source>
        <translation>Porucha zálohování souborů!</translation>
    </message>
</context>
<context>
    <name>CExportPicture</name>
    <message>
        <source>File Path:</source>
        <translation>Cesta k souboru:</translation>
    </message>
    <message>
        <source>All selected files size:</source>
        <translation>Velikost všech vybraných souborů:</translation>
    </message>
    <message>
        <source>Export File:</source>
        <translation>Exportovaný soubor:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>Průběh:</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>Cesta k souboru nesmí být prázdná.</translation>
    </message>
    <message>
        <source>Process(%1%):</source>
        <translation>Průběh (%1%):</translation>
    </message>
    <message>
        <source>Export pictures successful:(%1), failed:(%2)</source>
        <translation>Export obrázků: úspěšně (%1), neúspěšně (%2)</translation>
    </message>
</context>
<context>
    <name>CHDDDrawFrame</name>
    <message>
        <source>Ordinary Record:</source>
        <translation>Běžný záznam:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Draw Frame Record:</source>
        <translation>Záznam s prořeďováním:</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Obraz:</translation>
    </message>
</context>
<context>
    <name>CHDDGroupAttribute</name>
    <message>
        <source>Camera </source>
        <translation>Kamera </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>IP kamera </translation>
    </message>
    <message>
        <source>HDD Group </source>
        <translation>Skupina HDD </translation>
    </message>
    <message>
        <source>All</source>
        <translation>Vše</translation>
    </message>
</context>
<context>
    <name>CNFSSettings</name>
    <message>
        <source>IP Address is not correct.</source>
        <translation>IP adresa není správná.</translation>
    </message>
    <message>
        <source>Please input file path.</source>
        <translation>Zadejte cestu k souboru.</translation>
    </message>
    <message>
        <source>NFS already exists.</source>
        <translation>NFS již existuje.</translation>
    </message>
    <message>
        <source>Please input the IP address</source>
        <translation>Zadejte IP adresu</translation>
    </message>
    <message>
        <source>File Path cannot contain the following symbol (&apos;).</source>
        <translation>Cesta k souboru nesmí obsahovat znak (&apos;).</translation>
    </message>
    <message>
        <source>Only support 1 IP SAN.</source>
        <translation>Podporován je jen 1 IP SAN.</translation>
    </message>
    <message>
        <source>NAS</source>
        <translation>NAS</translation>
    </message>
    <message>
        <source>IP SAN</source>
        <translation>IP SAN</translation>
    </message>
</context>
<context>
    <name>CRemoteBackup</name>
    <message>
        <source>Space required for backup:</source>
        <translation>Místo potřebné pro zálohu:</translation>
    </message>
    <message>
        <source>Device doesn&apos;t support this function.</source>
        <translation>Zařízení tuto funkci nepodporuje.</translation>
    </message>
    <message>
        <source>No enough space, operation cannot continue.</source>
        <translation>Nedostatek místa, operaci nelze dokončit.</translation>
    </message>
    <message>
        <source>Cannot find the disk.</source>
        <translation>Disk nelze najít.</translation>
    </message>
    <message>
        <source>File backup in progress.</source>
        <translation>Probíhá záloha souborů.</translation>
    </message>
    <message>
        <source>Failed to backup files!</source>
        <translation>Zálohování souborů se nezdařilo!</translation>
    </message>
    <message>
        <source>Free Space(MB):</source>
        <translation>Volné místo (MB):</translation>
    </message>
    <message>
        <source>Failed to get available backup disk information!</source>
        <translation>Získání informací o dostupných zálohovacích discích se nezdařilo!</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Zálohovat</translation>
    </message>
    <message>
        <source>The files size is bigger then free space, are you sure you want to continue?</source>
        <translation>Velikost souborů přesahuje volné místo, opravdu chcete pokračovat?</translation>
    </message>
    <message>
        <source>File backup abnormal!</source>
        <translation>Porucha zálohování souborů!</translation>
    </message>
</context>
<context>
    <name>CRemoteControlSet</name>
    <message>
        <source>Remote Control Arm/Disarm:</source>
        <translation>Zastřežení/odstřežení dálkovým ovladačem:</translation>
    </message>
    <message>
        <source>Delay Time:</source>
        <translation>Doba zpoždění:</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Remote Control Study:</source>
        <translation>Učení dálkového ovladače:</translation>
    </message>
    <message>
        <source>Remote control arm successful.</source>
        <translation>Zastřežení dálkovým ovladačem proběhlo úspěšně.</translation>
    </message>
    <message>
        <source>Remote control disarm successful.</source>
        <translation>Odstřežení dálkovým ovladačem proběhlo úspěšně.</translation>
    </message>
    <message>
        <source>Remote control study successful.</source>
        <translation>Učení dálkového ovladače proběhlo úspěšně.</translation>
    </message>
    <message>
        <source>Wireless magnetic door detector study successful.</source>
        <translation>Učení bezdrátového magnetického dveřního detektoru proběhlo úspěšně.</translation>
    </message>
    <message>
        <source>Remote control arm failed!</source>
        <translation>Zastřežení dálkovým ovladačem se nezdařilo!</translation>
    </message>
    <message>
        <source>Remote control disarm failed!</source>
        <translation>Odstřežení dálkovým ovladačem se nezdařilo!</translation>
    </message>
    <message>
        <source>Remote control study failed!</source>
        <translation>Učení dálkového ovladače se nezdařilo!</translation>
    </message>
    <message>
        <source>Wireless magnetic door detector study failed!</source>
        <translation>Učení bezdrátového magnetického dveřního detektoru se nezdařilo!</translation>
    </message>
    <message>
        <source>Remote Control Arm</source>
        <translation>Zastřežení dálkovým ovladačem</translation>
    </message>
    <message>
        <source>Remote Control Disarm</source>
        <translation>Odstřežení dálkovým ovladačem</translation>
    </message>
    <message>
        <source>0s</source>
        <translation>0 s</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10 s</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30 s</translation>
    </message>
    <message>
        <source>60s</source>
        <translation>60 s</translation>
    </message>
    <message>
        <source>180s</source>
        <translation>180 s</translation>
    </message>
    <message>
        <source>300s</source>
        <translation>300 s</translation>
    </message>
    <message>
        <source>self-define</source>
        <translation>vlastní</translation>
    </message>
    <message>
        <source>Remote Control Study</source>
        <translation>Učení dálkového ovladače</translation>
    </message>
    <message>
        <source>Wireless Magnetic Door Detector Study</source>
        <translation>Učení bezdrátového magnetického dveřního detektoru</translation>
    </message>
    <message>
        <source>Delay time ranges from 0 to 300.</source>
        <translation>Doba zpoždění: 0 až 300.</translation>
    </message>
    <message>
        <source>Delay time is empty.</source>
        <translation>Doba zpoždění není zadána.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
</context>
<context>
    <name>DlgNFSSettings</name>
    <message>
        <source>No.</source>
        <translation>Č.</translation>
    </message>
    <message>
        <source>Server IP</source>
        <translation>IP serveru</translation>
    </message>
    <message>
        <source>File Path</source>
        <translation>Cesta k souboru</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
</context>
<context>
    <name>HDDAttribute</name>
    <message>
        <source>HDD No.:</source>
        <translation>Č. HDD:</translation>
    </message>
    <message>
        <source>HDD Array No.:</source>
        <translation>Č. skupiny HDD:</translation>
    </message>
    <message>
        <source>Attribute:</source>
        <translation>Vlastnost:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Výchozí</translation>
    </message>
    <message>
        <source>Redundant</source>
        <translation>Redundantní</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Jen pro čtení</translation>
    </message>
</context>
<context>
    <name>HDDGroupAttribute</name>
    <message>
        <source>HDD Array No.</source>
        <translation>Č. skupiny HDD</translation>
    </message>
</context>
<context>
    <name>RemoteBackup</name>
    <message>
        <source>Backup Device:</source>
        <translation>Zálohovací zařízení:</translation>
    </message>
    <message>
        <source>Free Space:1000M</source>
        <translation>Volné místo: 1000 MB</translation>
    </message>
    <message>
        <source>Space required for backup:1000.00MB</source>
        <translation>Místo potřebné pro zálohu: 1000,00 MB</translation>
    </message>
    <message>
        <source>Backup Player</source>
        <translation>Přehrávač zálohy</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>Průběh:</translation>
    </message>
    <message>
        <source>Get Disk Info</source>
        <translation>Načíst informace o disku</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
</context>
<context>
    <name>CPlaybackWnd</name>
    <message>
        <source>No remote record privilege.</source>
        <translation>Chybí oprávnění ke vzdálenému záznamu.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Přehrát</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pozastavit</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Pomalu</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rychle</translation>
    </message>
    <message>
        <source>Single Frame</source>
        <translation>Jeden snímek</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Digitální zoom</translation>
    </message>
    <message>
        <source>Tag Control</source>
        <translation>Ovládání značek</translation>
    </message>
    <message>
        <source>Smart Search</source>
        <translation>Inteligentní hledání</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Snímek</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Spustit záznam</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Stáhnout</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Zapnout zvuk</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Stáhnout</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Snímek</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Celá obrazovka</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Okno</translation>
    </message>
    <message>
        <source>No remote playback privilege.</source>
        <translation>Chybí oprávnění ke vzdálenému přehrávání.</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Vypnout zvuk</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Zastavit záznam</translation>
    </message>
    <message>
        <source>Playback complete.</source>
        <translation>Přehrávání dokončeno.</translation>
    </message>
    <message>
        <source>Network exception occurs during VOD, VOD is terminated.</source>
        <translation>Během přehrávání došlo k poruše sítě, přehrávání bylo ukončeno.</translation>
    </message>
    <message>
        <source>Synchronizing</source>
        <translation>Synchronizace</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Ukončit celou obrazovku</translation>
    </message>
    <message>
        <source>Please stop download first.</source>
        <translation>Nejprve zastavte stahování.</translation>
    </message>
    <message>
        <source>Add Custom Tag</source>
        <translation>Přidat vlastní značku</translation>
    </message>
    <message>
        <source>Tag files edit</source>
        <translation>Úprava souborů značek</translation>
    </message>
    <message>
        <source>Draw the search area first.</source>
        <translation>Nejprve nakreslete oblast hledání.</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Hledat...</translation>
    </message>
</context>
<context>
    <name>CCameraNode</name>
    <message>
        <source>Camera01</source>
        <translation>Kamera01</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Náhled</translation>
    </message>
    <message>
        <source>Show Alarm History</source>
        <translation>Zobrazit historii alarmů</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>Zrušit alarm</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upravit</translation>
    </message>
</context>
<context>
    <name>CEMapAddHotspot</name>
    <message>
        <source>Associated Camera</source>
        <translation>Přiřazená kamera</translation>
    </message>
    <message>
        <source>Hotspot Name</source>
        <translation>Název aktivního bodu</translation>
    </message>
    <message>
        <source>Hotspot Color</source>
        <translation>Barva aktivního bodu</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zelená</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bílá</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Červená</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Žlutá</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Šedá</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Modrá</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Černá</translation>
    </message>
    <message>
        <source>Please select a camera.</source>
        <translation>Vyberte kameru.</translation>
    </message>
</context>
<context>
    <name>CEMapAddHotspotClass</name>
    <message>
        <source>Hotspot Name:</source>
        <translation>Název aktivního bodu:</translation>
    </message>
    <message>
        <source>Associated Camera:</source>
        <translation>Přiřazená kamera:</translation>
    </message>
    <message>
        <source>Hotspot Color:</source>
        <translation>Barva aktivního bodu:</translation>
    </message>
</context>
<context>
    <name>CEMapAddRegion</name>
    <message>
        <source>Associated Map</source>
        <translation>Přiřazená mapa</translation>
    </message>
    <message>
        <source>HotRegion Name</source>
        <translation>Název aktivní oblasti</translation>
    </message>
    <message>
        <source>HotRegion Color</source>
        <translation>Barva aktivní oblasti</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zelená</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bílá</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Červená</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Žlutá</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Šedá</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Modrá</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Černá</translation>
    </message>
    <message>
        <source>Please select a map.</source>
        <translation>Vyberte mapu.</translation>
    </message>
</context>
<context>
    <name>CEMapAddRegionClass</name>
    <message>
        <source>HotRegion Name:</source>
        <translation>Název aktivní oblasti:</translation>
    </message>
    <message>
        <source>Associated Map:</source>
        <translation>Přiřazená mapa:</translation>
    </message>
    <message>
        <source>HotRegion Color:</source>
        <translation>Barva aktivní oblasti:</translation>
    </message>
</context>
<context>
    <name>CEMapItemDialog</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Název nesmí být prázdný.</translation>
    </message>
</context>
<context>
    <name>CEMapAddMap</name>
    <message>
        <source>Map Information</source>
        <translation>Informace o mapě</translation>
    </message>
    <message>
        <source>Open Image File</source>
        <translation>Otevřít soubor obrázku</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.bmp)</source>
        <translation>Soubory obrázků (*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Název nesmí být prázdný.</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>Cesta k souboru nesmí být prázdná.</translation>
    </message>
    <message>
        <source>This file is not exist.</source>
        <translation>Tento soubor neexistuje.</translation>
    </message>
    <message>
        <source>Load map file failed.</source>
        <translation>Načtení souboru mapy se nezdařilo.</translation>
    </message>
    <message>
        <source>The map picture is too large.</source>
        <translation>Obrázek mapy je příliš velký.</translation>
    </message>
</context>
<context>
    <name>CEMapInputInfo</name>
    <message>
        <source>Map Name:</source>
        <translation>Název mapy:</translation>
    </message>
    <message>
        <source>Map Path:</source>
        <translation>Cesta k mapě:</translation>
    </message>
</context>
<context>
    <name>CEMapPreviewBottom</name>
    <message>
        <source>Snapshot</source>
        <translation>Snímek</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Záznam</translation>
    </message>
    <message>
        <source>Voice Talk</source>
        <translation>Hlasová komunikace</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Digitální zoom</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>Konfigurace kamery</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Hlas</translation>
    </message>
</context>
<context>
    <name>CEMapPreviewPlayDlg</name>
    <message>
        <source>Reconnect successful.</source>
        <translation>Opětovné připojení proběhlo úspěšně.</translation>
    </message>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>Načtení streamu se nezdařilo, probíhá opětovné připojení.</translation>
    </message>
    <message>
        <source>Voice talk exception.</source>
        <translation>Porucha hlasové komunikace.</translation>
    </message>
</context>
<context>
    <name>CElectronicMap</name>
    <message>
        <source>Use multiple keywords separated by spaces.</source>
        <translation>Více klíčových slov oddělte mezerami.</translation>
    </message>
    <message>
        <source>Search hotspot...</source>
        <translation>Hledat aktivní bod...</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>Rozbalit vše</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Sbalit vše</translation>
    </message>
    <message>
        <source>There is not the map file.</source>
        <translation>Soubor mapy neexistuje.</translation>
    </message>
    <message>
        <source>The map picture is too large.</source>
        <translation>Obrázek mapy je příliš velký.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>It will delete the hotspots and hotregions on this map.Are you sure you want to delete this map?</source>
        <translation>Budou odstraněny aktivní body a aktivní oblasti této mapy. Opravdu chcete tuto mapu odstranit?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this hotspot?</source>
        <translation>Opravdu chcete odstranit tento aktivní bod?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the hotregions?</source>
        <translation>Opravdu chcete odstranit aktivní oblasti?</translation>
    </message>
    <message>
        <source>There is no camera.</source>
        <translation>Není žádná kamera.</translation>
    </message>
    <message>
        <source>Add Hotspot</source>
        <translation>Přidat aktivní bod</translation>
    </message>
    <message>
        <source>There is no camera, or all cameras connected with the hotspots.</source>
        <translation>Není žádná kamera, nebo jsou všechny kamery připojeny k aktivním bodům.</translation>
    </message>
    <message>
        <source>Modify Hotspot</source>
        <translation>Upravit aktivní bod</translation>
    </message>
    <message>
        <source>There is no map.</source>
        <translation>Není žádná mapa.</translation>
    </message>
    <message>
        <source>Add HotRegion</source>
        <translation>Přidat aktivní oblast</translation>
    </message>
    <message>
        <source>There is no map, or all maps connected with the hotregions.</source>
        <translation>Není žádná mapa, nebo jsou všechny mapy připojeny k aktivním oblastem.</translation>
    </message>
    <message>
        <source>Modify HotRegion</source>
        <translation>Upravit aktivní oblast</translation>
    </message>
    <message>
        <source>Only the cameras of this map&apos;s group can be placed on it.</source>
        <translation>Na tuto mapu lze umístit pouze kamery skupiny této mapy.</translation>
    </message>
</context>
<context>
    <name>CElectronicMapClass</name>
    <message>
        <source>CElectronicMap</source>
        <translation>E-mapa</translation>
    </message>
    <message>
        <source>Most Appropriate</source>
        <translation>Nejvhodnější velikost</translation>
    </message>
    <message>
        <source>Add a map</source>
        <translation>Přidat mapu</translation>
    </message>
    <message>
        <source>There is not the map file.</source>
        <translation>Soubor mapy neexistuje.</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>Zrušit alarm</translation>
    </message>
    <message>
        <source>Return to Parent Map</source>
        <translation>Zpět na nadřazenou mapu</translation>
    </message>
    <message>
        <source>Map View</source>
        <translation>Zobrazení mapy</translation>
    </message>
    <message>
        <source>Edit Map</source>
        <translation>Upravit mapu</translation>
    </message>
    <message>
        <source>Modify Emap</source>
        <translation>Upravit e-mapu</translation>
    </message>
    <message>
        <source>Remove Emap</source>
        <translation>Odebrat e-mapu</translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation>Přidat kameru</translation>
    </message>
    <message>
        <source>Modify Camera</source>
        <translation>Upravit kameru</translation>
    </message>
    <message>
        <source>Remove Camera</source>
        <translation>Odebrat kameru</translation>
    </message>
    <message>
        <source>Add HotRegion</source>
        <translation>Přidat aktivní oblast</translation>
    </message>
    <message>
        <source>Modify HotRegion</source>
        <translation>Upravit aktivní oblast</translation>
    </message>
    <message>
        <source>Remove HotRegion</source>
        <translation>Odebrat aktivní oblast</translation>
    </message>
</context>
<context>
    <name>CHotRegionNode</name>
    <message>
        <source>HotRegion</source>
        <translation>Aktivní oblast</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Go to map</source>
        <translation>Přejít na mapu</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>Zrušit alarm</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upravit</translation>
    </message>
</context>
<context>
    <name>CArrayQuickConfigDlg</name>
    <message>
        <source>Failed to quick create array.</source>
        <translation>Rychlé vytvoření pole se nezdařilo.</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Název nesmí být prázdný.</translation>
    </message>
    <message>
        <source>Device is quick-creating array now...</source>
        <translation>Zařízení právě rychle vytváří pole...</translation>
    </message>
    <message>
        <source>Quick create array successfully.</source>
        <translation>Rychlé vytvoření pole bylo úspěšné.</translation>
    </message>
    <message>
        <source>Quick create array abnormally.</source>
        <translation>Rychlé vytvoření pole skončilo chybou.</translation>
    </message>
</context>
<context>
    <name>CArrayQuickConfigDlgClass</name>
    <message>
        <source>Array Name:</source>
        <translation>Název pole:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stav:</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Průběh:</translation>
    </message>
    <message>
        <source>%p%</source>
        <translation>%p%</translation>
    </message>
</context>
<context>
    <name>CCreateArrayDlg</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Název nesmí být prázdný.</translation>
    </message>
    <message>
        <source>Failed to create array!</source>
        <translation>Vytvoření pole se nezdařilo!</translation>
    </message>
    <message>
        <source>Create array succeed.</source>
        <translation>Pole bylo vytvořeno.</translation>
    </message>
    <message>
        <source>Failed to get the information of physical disk!</source>
        <translation>Získání informací o fyzickém disku se nezdařilo!</translation>
    </message>
    <message>
        <source>Quickly Initialize</source>
        <translation>Rychlá inicializace</translation>
    </message>
    <message>
        <source>Foreground Initialize</source>
        <translation>Inicializace v popředí</translation>
    </message>
    <message>
        <source>Background Initialize</source>
        <translation>Inicializace na pozadí</translation>
    </message>
    <message>
        <source>Not Initialized</source>
        <translation>Neinicializováno</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disk %1</translation>
    </message>
</context>
<context>
    <name>CCreateArrayDlgClass</name>
    <message>
        <source>Array Name:</source>
        <translation>Název pole:</translation>
    </message>
    <message>
        <source>Array Type:</source>
        <translation>Typ pole:</translation>
    </message>
    <message>
        <source>Initialize Type:</source>
        <translation>Typ inicializace:</translation>
    </message>
    <message>
        <source>Physical Disk:</source>
        <translation>Fyzický disk:</translation>
    </message>
    <message>
        <source>Array Capacity(GB):</source>
        <translation>Kapacita pole (GB):</translation>
    </message>
</context>
<context>
    <name>CCreateVirtualDiskDlg</name>
    <message>
        <source>Quickly Initialize</source>
        <translation>Rychlá inicializace</translation>
    </message>
    <message>
        <source>Foreground Initialize</source>
        <translation>Inicializace v popředí</translation>
    </message>
    <message>
        <source>Background Initialize</source>
        <translation>Inicializace na pozadí</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Capacity(GB)</source>
        <translation>Kapacita (GB)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Allocated</source>
        <translation>Přiděleno</translation>
    </message>
    <message>
        <source>Unallocated</source>
        <translation>Nepřiděleno</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Název nesmí být prázdný.</translation>
    </message>
    <message>
        <source>Capacity cannot be empty.</source>
        <translation>Kapacita nesmí být prázdná.</translation>
    </message>
    <message>
        <source>Failed to create virtual disk!</source>
        <translation>Vytvoření virtuálního disku se nezdařilo!</translation>
    </message>
    <message>
        <source>Create virtual disk succeed.</source>
        <translation>Virtuální disk byl vytvořen.</translation>
    </message>
    <message>
        <source>Delete Virtual Disk</source>
        <translation>Odstranit virtuální disk</translation>
    </message>
    <message>
        <source>Delete virtual disk will make all the data of the virtual disk lost,are you sure you want to continue?</source>
        <translation>Odstraněním virtuálního disku se ztratí všechna jeho data. Opravdu chcete pokračovat?</translation>
    </message>
    <message>
        <source>Failed to delete virtual disk!</source>
        <translation>Odstranění virtuálního disku se nezdařilo!</translation>
    </message>
    <message>
        <source>Delete virtual disk succeed.</source>
        <translation>Virtuální disk byl odstraněn.</translation>
    </message>
    <message>
        <source>Failed to get array capacity allocation information!</source>
        <translation>Získání informací o přidělení kapacity pole se nezdařilo!</translation>
    </message>
    <message>
        <source>Failed to get the information of virtual disk!</source>
        <translation>Získání informací o virtuálním disku se nezdařilo!</translation>
    </message>
</context>
<context>
    <name>CCreateVirtualDiskDlgClass</name>
    <message>
        <source>Array Name:</source>
        <translation>Název pole:</translation>
    </message>
    <message>
        <source>Virtual Disk Name:</source>
        <translation>Název virtuálního disku:</translation>
    </message>
    <message>
        <source>Capacity(GB):</source>
        <translation>Kapacita (GB):</translation>
    </message>
    <message>
        <source>Initialize Type:</source>
        <translation>Typ inicializace:</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Vytvořit</translation>
    </message>
</context>
<context>
    <name>CMigrateArrayDlg</name>
    <message>
        <source>Disk %1</source>
        <translation>Disk %1</translation>
    </message>
    <message>
        <source>Failed to migrate array!</source>
        <translation>Migrace pole se nezdařila!</translation>
    </message>
    <message>
        <source>This array cannot migrate to another RAID level.</source>
        <translation>Toto pole nelze migrovat na jinou úroveň RAID.</translation>
    </message>
</context>
<context>
    <name>CMigrateArrayDlgClass</name>
    <message>
        <source>Array Name:</source>
        <translation>Název pole:</translation>
    </message>
    <message>
        <source>Array Type:</source>
        <translation>Typ pole:</translation>
    </message>
    <message>
        <source>Array Disk:</source>
        <translation>Disky pole:</translation>
    </message>
    <message>
        <source>Physical Disk:</source>
        <translation>Fyzický disk:</translation>
    </message>
</context>
<context>
    <name>CRaidConfigDlg</name>
    <message>
        <source>HDD No.</source>
        <translation>Č. HDD</translation>
    </message>
    <message>
        <source>Capacity(GB)</source>
        <translation>Kapacita (GB)</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>Pole</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>Sériové č.</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Free Space(GB)/Capacity(GB)</source>
        <translation>Volné místo (GB)/kapacita (GB)</translation>
    </message>
    <message>
        <source>Physical Disk</source>
        <translation>Fyzický disk</translation>
    </message>
    <message>
        <source>Spare Disk</source>
        <translation>Náhradní disk</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Úloha</translation>
    </message>
    <message>
        <source>Open Upgrade File</source>
        <translation>Otevřít soubor aktualizace</translation>
    </message>
    <message>
        <source>Upgrade Files</source>
        <translation>Soubory aktualizace</translation>
    </message>
    <message>
        <source>Failure to obtain raid capability set! Error code:</source>
        <translation>Získání možností RAID se nezdařilo! Kód chyby:</translation>
    </message>
    <message>
        <source>Failed to get the information of physical disk!</source>
        <translation>Získání informací o fyzickém disku se nezdařilo!</translation>
    </message>
    <message>
        <source>Failed to get the information of array!</source>
        <translation>Získání informací o poli se nezdařilo!</translation>
    </message>
    <message>
        <source>Failed to get the information of virtual disk!</source>
        <translation>Získání informací o virtuálním disku se nezdařilo!</translation>
    </message>
    <message>
        <source>Non-Spare</source>
        <translation>Není náhradní</translation>
    </message>
    <message>
        <source>Set Spare</source>
        <translation>Nastavit jako náhradní</translation>
    </message>
    <message>
        <source>Quick Config</source>
        <translation>Rychlá konfigurace</translation>
    </message>
    <message>
        <source>Create Array</source>
        <translation>Vytvořit pole</translation>
    </message>
    <message>
        <source>Failed to set the disk as Non-spare disk!</source>
        <translation>Zrušení náhradního disku se nezdařilo!</translation>
    </message>
    <message>
        <source>Delete Array</source>
        <translation>Odstranit pole</translation>
    </message>
    <message>
        <source>Delete array will make all the data of the array lost,are you sure you want to continue?</source>
        <translation>Odstraněním pole se ztratí všechna jeho data. Opravdu chcete pokračovat?</translation>
    </message>
    <message>
        <source>Failed to delete array!</source>
        <translation>Odstranění pole se nezdařilo!</translation>
    </message>
    <message>
        <source>Delete array succeed.</source>
        <translation>Pole bylo odstraněno.</translation>
    </message>
    <message>
        <source>Rebuild Array</source>
        <translation>Obnovit pole</translation>
    </message>
    <message>
        <source>Migrate Array</source>
        <translation>Migrovat pole</translation>
    </message>
    <message>
        <source>Failed to get array capacity allocation information!</source>
        <translation>Získání informací o přidělení kapacity pole se nezdařilo!</translation>
    </message>
    <message>
        <source>Create Virtual Disk</source>
        <translation>Vytvořit virtuální disk</translation>
    </message>
    <message>
        <source>Failed to fix virtual disk!</source>
        <translation>Oprava virtuálního disku se nezdařila!</translation>
    </message>
    <message>
        <source>Fix virtual disk succeed.</source>
        <translation>Virtuální disk byl opraven.</translation>
    </message>
    <message>
        <source>Delete Virtual Disk</source>
        <translation>Odstranit virtuální disk</translation>
    </message>
    <message>
        <source>Delete virtual disk will make all the data of the virtual disk lost,are you sure you want to continue?</source>
        <translation>Odstraněním virtuálního disku se ztratí všechna jeho data. Opravdu chcete pokračovat?</translation>
    </message>
    <message>
        <source>Failed to delete virtual disk!</source>
        <translation>Odstranění virtuálního disku se nezdařilo!</translation>
    </message>
    <message>
        <source>Delete virtual disk succeed.</source>
        <translation>Virtuální disk byl odstraněn.</translation>
    </message>
    <message>
        <source>Failed to get the information of RAID adapter!</source>
        <translation>Získání informací o adaptéru RAID se nezdařilo!</translation>
    </message>
    <message>
        <source>Save RAID adapter information succeed.</source>
        <translation>Informace o adaptéru RAID byly uloženy.</translation>
    </message>
    <message>
        <source>Failed to save RAID adapter information!</source>
        <translation>Uložení informací o adaptéru RAID se nezdařilo!</translation>
    </message>
    <message>
        <source>Upgrade failed!</source>
        <translation>Aktualizace se nezdařila!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Upgrade is successful, please reboot remote device.</source>
        <translation>Aktualizace proběhla úspěšně, restartujte vzdálené zařízení.</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Restart se nezdařil!</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>Restart proběhl úspěšně.</translation>
    </message>
    <message>
        <source>Rescan raid succeed.</source>
        <translation>Opětovné prohledání RAID bylo úspěšné.</translation>
    </message>
    <message>
        <source>Rescan raid failed.</source>
        <translation>Opětovné prohledání RAID se nezdařilo.</translation>
    </message>
    <message>
        <source>Rescan raid, please don&apos;t close the window...</source>
        <translation>Probíhá opětovné prohledání RAID, nezavírejte okno...</translation>
    </message>
    <message>
        <source>The device is not support.</source>
        <translation>Zařízení tuto funkci nepodporuje.</translation>
    </message>
    <message>
        <source>Unplug disk succeed.</source>
        <translation>Disk byl bezpečně odebrán.</translation>
    </message>
    <message>
        <source>Unplug disk failed.</source>
        <translation>Bezpečné odebrání disku se nezdařilo.</translation>
    </message>
    <message>
        <source>Unplug disk, please don&apos;t close the window...</source>
        <translation>Probíhá bezpečné odebrání disku, nezavírejte okno...</translation>
    </message>
    <message>
        <source>The array is not exist.</source>
        <translation>Pole neexistuje.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Network is broken, unknown status.</source>
        <translation>Síť je přerušena, stav není znám.</translation>
    </message>
    <message>
        <source>Document language upgrade version does not match.</source>
        <translation>Jazyk souboru aktualizace neodpovídá verzi.</translation>
    </message>
</context>
<context>
    <name>CRaidConfigDlgClass</name>
    <message>
        <source>Physical Disk</source>
        <translation>Fyzický disk</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Znovu prohledat</translation>
    </message>
    <message>
        <source>Quick Config</source>
        <translation>Rychlá konfigurace</translation>
    </message>
    <message>
        <source>Create Array</source>
        <translation>Vytvořit pole</translation>
    </message>
    <message>
        <source>Set Spare</source>
        <translation>Nastavit jako náhradní</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>Pole</translation>
    </message>
    <message>
        <source>Unplug savely</source>
        <translation>Bezpečně odebrat</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>Rebuild</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Migrate</source>
        <translation>Migrovat</translation>
    </message>
    <message>
        <source>Create VD</source>
        <translation>Vytvořit virt. disk</translation>
    </message>
    <message>
        <source>Virtual Disk</source>
        <translation>Virtuální disk</translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Opravit</translation>
    </message>
    <message>
        <source>RAID Adapter</source>
        <translation>Adaptér RAID</translation>
    </message>
    <message>
        <source>Adapter Information</source>
        <translation>Informace o adaptéru</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Verze:</translation>
    </message>
    <message>
        <source>Interface Number:</source>
        <translation>Počet rozhraní:</translation>
    </message>
    <message>
        <source>Interface Type:</source>
        <translation>Typ rozhraní:</translation>
    </message>
    <message>
        <source>Array Number:</source>
        <translation>Počet polí:</translation>
    </message>
    <message>
        <source>Virtual Disk Number:</source>
        <translation>Počet virtuálních disků:</translation>
    </message>
    <message>
        <source>RAID Type:</source>
        <translation>Typ RAID:</translation>
    </message>
    <message>
        <source>Migrate Supported:</source>
        <translation>Podpora migrace:</translation>
    </message>
    <message>
        <source>Expand Supported:</source>
        <translation>Podpora rozšíření:</translation>
    </message>
    <message>
        <source>Auto Rebuild</source>
        <translation>Automatická obnova</translation>
    </message>
    <message>
        <source>Adapter Upgrade</source>
        <translation>Aktualizace adaptéru</translation>
    </message>
    <message>
        <source>Upgrade File:</source>
        <translation>Soubor aktualizace:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aktualizace</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Průběh:</translation>
    </message>
    <message>
        <source>%p%</source>
        <translation>%p%</translation>
    </message>
</context>
<context>
    <name>CRebuildArrayDlg</name>
    <message>
        <source>Disk %1</source>
        <translation>Disk %1</translation>
    </message>
    <message>
        <source>Failed to rebuild array!</source>
        <translation>Obnova pole se nezdařila!</translation>
    </message>
    <message>
        <source>Rebuild array succeed.</source>
        <translation>Pole bylo obnoveno.</translation>
    </message>
</context>
<context>
    <name>CRebuildArrayDlgClass</name>
    <message>
        <source>Array Name:</source>
        <translation>Název pole:</translation>
    </message>
    <message>
        <source>Array Type:</source>
        <translation>Typ pole:</translation>
    </message>
    <message>
        <source>Array Disk:</source>
        <translation>Disky pole:</translation>
    </message>
    <message>
        <source>Physical Disk:</source>
        <translation>Fyzický disk:</translation>
    </message>
</context>
<context>
    <name>CSetSpareDlg</name>
    <message>
        <source>Disk %1</source>
        <translation>Disk %1</translation>
    </message>
    <message>
        <source>Failed to set spare disk!</source>
        <translation>Nastavení náhradního disku se nezdařilo!</translation>
    </message>
    <message>
        <source>Set spare disk succeed.</source>
        <translation>Náhradní disk byl nastaven.</translation>
    </message>
</context>
<context>
    <name>CSetSpareDlgClass</name>
    <message>
        <source>Physical Disk:</source>
        <translation>Fyzický disk:</translation>
    </message>
    <message>
        <source>Spare Disk Type:</source>
        <translation>Typ náhradního disku:</translation>
    </message>
    <message>
        <source>Global Spare Disk</source>
        <translation>Globální náhradní disk</translation>
    </message>
</context>
<context>
    <name>CDecoderOutputDialog</name>
    <message>
        <source>Modify Decoder Output</source>
        <translation>Upravit výstup dekodéru</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>The output name cannot be empty.</source>
        <translation>Název výstupu nesmí být prázdný.</translation>
    </message>
</context>
<context>
    <name>DlgTVWallDecOut</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>Output Name:</source>
        <translation>Název výstupu:</translation>
    </message>
    <message>
        <source>Video Format:</source>
        <translation>Formát videa:</translation>
    </message>
    <message>
        <source>PAL</source>
        <translation>PAL</translation>
    </message>
    <message>
        <source>NTSC</source>
        <translation>NTSC</translation>
    </message>
    <message>
        <source>Display Format:</source>
        <translation>Formát zobrazení:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Rozlišení:</translation>
    </message>
</context>
<context>
    <name>Monitor</name>
    <message>
        <source>Start Decode</source>
        <translation>Spustit dekódování</translation>
    </message>
    <message>
        <source>Stop Decode</source>
        <translation>Zastavit dekódování</translation>
    </message>
    <message>
        <source>Start Cycle Decode</source>
        <translation>Spustit cyklické dekódování</translation>
    </message>
    <message>
        <source>Stop Cycle Decode</source>
        <translation>Zastavit cyklické dekódování</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Zapnout zvuk</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Vypnout zvuk</translation>
    </message>
</context>
<context>
    <name>TvwallModeConfig</name>
    <message>
        <source>BNC Mode</source>
        <translation>Režim BNC</translation>
    </message>
    <message>
        <source>VGA &amp;&amp; HDMI &amp;&amp; DVI Mode</source>
        <translation>Režim VGA &amp;&amp; HDMI &amp;&amp; DVI</translation>
    </message>
    <message>
        <source>Mixed Mode</source>
        <translation>Smíšený režim</translation>
    </message>
    <message>
        <source>Select Mode</source>
        <translation>Výběr režimu</translation>
    </message>
</context>
<context>
    <name>TvwallModeConfigDlg</name>
    <message>
        <source>TvwallModeConfig</source>
        <translation>Režim videostěny</translation>
    </message>
    <message>
        <source>RadioButton</source>
        <translation>RadioButton</translation>
    </message>
</context>
<context>
    <name>TvwallView</name>
    <message>
        <source>One Division</source>
        <translation>1 okno</translation>
    </message>
    <message>
        <source>Four Division</source>
        <translation>4 okna</translation>
    </message>
    <message>
        <source>3x3</source>
        <translation>3x3</translation>
    </message>
    <message>
        <source>4x4</source>
        <translation>4x4</translation>
    </message>
    <message>
        <source>Align Lefts</source>
        <translation>Zarovnat vlevo</translation>
    </message>
    <message>
        <source>Align Rights</source>
        <translation>Zarovnat vpravo</translation>
    </message>
    <message>
        <source>Align Tops</source>
        <translation>Zarovnat nahoru</translation>
    </message>
    <message>
        <source>Align Bottoms</source>
        <translation>Zarovnat dolů</translation>
    </message>
    <message>
        <source>Make Same Horizontal Space</source>
        <translation>Stejné vodorovné mezery</translation>
    </message>
    <message>
        <source>Make Same Vertical Space</source>
        <translation>Stejné svislé mezery</translation>
    </message>
    <message>
        <source>Make Same Width</source>
        <translation>Stejná šířka</translation>
    </message>
    <message>
        <source>Make Same Height</source>
        <translation>Stejná výška</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>Rozbalit vše</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Sbalit vše</translation>
    </message>
    <message>
        <source>The monitor existing.</source>
        <translation>Monitor již existuje.</translation>
    </message>
    <message>
        <source>No Available Decode Channels.</source>
        <translation>Žádné dostupné dekódovací kanály.</translation>
    </message>
    <message>
        <source>VQ7100RT only support output at the same time.</source>
        <translation>VQ7100RT podporuje jen současný výstup.</translation>
    </message>
    <message>
        <source>Dynamic decode configuration save failed!</source>
        <translation>Uložení konfigurace dynamického dekódování se nezdařilo!</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Ukládání...</translation>
    </message>
    <message>
        <source>The layout is still being saved. The wall can be edited again once the decoders answer.</source>
        <translation>Rozložení se stále ukládá. Stěnu bude možné znovu upravit, jakmile dekodéry odpoví.</translation>
    </message>
    <message>
        <source>Start Dynamic Decode</source>
        <translation>Spustit dynamické dekódování</translation>
    </message>
    <message>
        <source>Camera is not online.</source>
        <translation>Kamera není online.</translation>
    </message>
    <message>
        <source>Zero channel is not support.</source>
        <translation>Nulový kanál není podporován.</translation>
    </message>
    <message>
        <source>Start Cycle Decode</source>
        <translation>Spustit cyklické dekódování</translation>
    </message>
    <message>
        <source>Unknow error!</source>
        <translation>Neznámá chyba!</translation>
    </message>
    <message>
        <source>Can not get enable decode channel!</source>
        <translation>Nelze získat dostupný dekódovací kanál!</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Přihlášení se nezdařilo!</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Layout saved on %1; not sent to %2.</source>
        <translation>Rozložení uloženo na %1; na %2 neodesláno.</translation>
    </message>
</context>
<context>
    <name>TvwallViewClass</name>
    <message>
        <source>TvwallView</source>
        <translation>Videostěna</translation>
    </message>
    <message>
        <source>Decoder Management</source>
        <translation>Správa dekodérů</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Režim</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operátor</translation>
    </message>
    <message>
        <source>Preview Mode</source>
        <translation>Režim náhledu</translation>
    </message>
    <message>
        <source>Alarm Mode</source>
        <translation>Režim alarmů</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>Ovládání PTZ</translation>
    </message>
    <message>
        <source>Start Decode</source>
        <translation>Spustit dekódování</translation>
    </message>
    <message>
        <source>Stop Decode</source>
        <translation>Zastavit dekódování</translation>
    </message>
    <message>
        <source>Start Cycle Decode</source>
        <translation>Spustit cyklické dekódování</translation>
    </message>
    <message>
        <source>Stop Cycle Decode</source>
        <translation>Zastavit cyklické dekódování</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>AddDVRWidgetClass</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>Private Domain</source>
        <translation>Privátní doména</translation>
    </message>
    <message>
        <source>Add Thrid-Party IPC</source>
        <translation>Přidat IPC jiného výrobce</translation>
    </message>
    <message>
        <source>Nick Name:</source>
        <translation>Přezdívka:</translation>
    </message>
    <message>
        <source>Protocol Type:</source>
        <translation>Typ protokolu:</translation>
    </message>
    <message>
        <source>IP Server</source>
        <translation>IP server</translation>
    </message>
    <message>
        <source>OmDDNS</source>
        <translation>OmDDNS</translation>
    </message>
    <message>
        <source>Login Type:</source>
        <translation>Typ přihlášení:</translation>
    </message>
    <message>
        <source>IP/DDNS</source>
        <translation>IP/DDNS</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID zařízení</translation>
    </message>
    <message>
        <source>IP/DDNS:</source>
        <translation>IP/DDNS:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Název zařízení:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Uživatelské jméno:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Heslo:</translation>
    </message>
    <message>
        <source>Factroy Type:</source>
        <translation>Výrobce:</translation>
    </message>
    <message>
        <source>Channel Number:</source>
        <translation>Počet kanálů:</translation>
    </message>
    <message>
        <source>Import to Group</source>
        <translation>Importovat do skupiny</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>Sériové číslo zařízení:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>ID zařízení:</translation>
    </message>
    <message>
        <source>Device Name / Serial No.</source>
        <translation>Název zařízení / sériové č.</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>Adresa serveru:</translation>
    </message>
    <message>
        <source>Server Port:</source>
        <translation>Port serveru:</translation>
    </message>
    <message>
        <source>Device Domain Name:</source>
        <translation>Doménové jméno zařízení:</translation>
    </message>
</context>
<context>
    <name>CAddDeviceThread</name>
    <message>
        <source>Add Device</source>
        <translation>Přidat zařízení</translation>
    </message>
    <message>
        <source>Add Decoder</source>
        <translation>Přidat dekodér</translation>
    </message>
    <message>
        <source>Add NVR</source>
        <translation>Přidat NVR</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>Nepodařilo se připojit k zařízení.</translation>
    </message>
    <message>
        <source>Import Camera</source>
        <translation>Import kamer</translation>
    </message>
</context>
<context>
    <name>CAddDvrLoginThread</name>
    <message>
        <source>Please wait...</source>
        <translation>Čekejte prosím...</translation>
    </message>
</context>
<context>
    <name>CBasePlayWnd</name>
    <message>
        <source>Player</source>
        <translation>Přehrávač</translation>
    </message>
    <message>
        <source>Start Local Playback</source>
        <translation>Spustit místní přehrávání</translation>
    </message>
    <message>
        <source>Stop Local Playback</source>
        <translation>Zastavit místní přehrávání</translation>
    </message>
    <message>
        <source>Start playback failed!</source>
        <translation>Spuštění přehrávání se nezdařilo!</translation>
    </message>
    <message>
        <source>Select Video File</source>
        <translation>Vyberte videosoubor</translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation>Videosoubory</translation>
    </message>
    <message>
        <source>The video file does not support voice.</source>
        <translation>Videosoubor nepodporuje zvuk.</translation>
    </message>
    <message>
        <source>Snapshot failed!</source>
        <translation>Snímek se nezdařil!</translation>
    </message>
</context>
<context>
    <name>CBasePreviewPlayFrame</name>
    <message>
        <source>Start Preview Record</source>
        <translation>Spustit záznam náhledu</translation>
    </message>
    <message>
        <source>Stop Preview Record</source>
        <translation>Zastavit záznam náhledu</translation>
    </message>
</context>
<context>
    <name>CBroadCastThread</name>
    <message>
        <source>Stop Broadcast</source>
        <translation>Zastavit vysílání</translation>
    </message>
    <message>
        <source>No broadcast privilege.</source>
        <translation>Chybí oprávnění k vysílání.</translation>
    </message>
    <message>
        <source>Start broadcast failed!</source>
        <translation>Spuštění vysílání se nezdařilo!</translation>
    </message>
    <message>
        <source>Start Broadcast</source>
        <translation>Spustit vysílání</translation>
    </message>
</context>
<context>
    <name>CBroadCastWidget</name>
    <message>
        <source>Broadcast</source>
        <translation>Vysílání</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Zpracování...</translation>
    </message>
    <message>
        <source>Start broadcast succeed.</source>
        <translation>Vysílání bylo spuštěno.</translation>
    </message>
    <message>
        <source>Stop broadcast succeed.</source>
        <translation>Vysílání bylo zastaveno.</translation>
    </message>
</context>
<context>
    <name>CConfirmUpgradeDialog</name>
    <message>
        <source>Upgrade now?</source>
        <translation>Aktualizovat nyní?</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Heslo:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>Password mismatch!</source>
        <translation>Heslo neodpovídá!</translation>
    </message>
</context>
<context>
    <name>CDeviceManageClass</name>
    <message>
        <source>CDeviceManage</source>
        <translation>Správa zařízení</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Konfigurace</translation>
    </message>
    <message>
        <source>Show online devices</source>
        <translation>Zobrazit zařízení online</translation>
    </message>
</context>
<context>
    <name>CDevinfoMoreWidget</name>
    <message>
        <source>Get Device information failed.</source>
        <translation>Získání informací o zařízení se nezdařilo.</translation>
    </message>
    <message>
        <source>Get Disk Capacity information failed.</source>
        <translation>Získání informací o kapacitě disku se nezdařilo.</translation>
    </message>
    <message>
        <source>Total Disk Capacity(GB):</source>
        <translation>Celková kapacita disků (GB):</translation>
    </message>
    <message>
        <source>Total Free Space(GB):</source>
        <translation>Celkové volné místo (GB):</translation>
    </message>
</context>
<context>
    <name>CDisplayPicture</name>
    <message>
        <source>Local Snapshots</source>
        <translation>Místní snímky</translation>
    </message>
    <message>
        <source>The start time should be earlier than  end time.</source>
        <translation>Čas začátku musí být dříve než čas konce.</translation>
    </message>
    <message>
        <source>Only support the snapshot query within one month period.</source>
        <translation>Hledání snímků je možné jen v rozmezí jednoho měsíce.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Název:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Cesta:</translation>
    </message>
    <message>
        <source>Create Time:</source>
        <translation>Čas vytvoření:</translation>
    </message>
    <message>
        <source>Size(KB):</source>
        <translation>Velikost (kB):</translation>
    </message>
    <message>
        <source>The size of file(s) should be less than 5M.</source>
        <translation>Velikost souborů musí být menší než 5 MB.</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Snímek</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>Odstranit soubor</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected files?</source>
        <translation>Opravdu chcete odstranit vybrané soubory?</translation>
    </message>
    <message>
        <source>Remove file failed!</source>
        <translation>Odebrání souboru se nezdařilo!</translation>
    </message>
    <message>
        <source>No backup capture file privilege.</source>
        <translation>Chybí oprávnění k zálohování souborů snímků.</translation>
    </message>
    <message>
        <source>Please choose a picture.</source>
        <translation>Vyberte obrázek.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Some files are already exist, do you want overwrite them?</source>
        <translation>Některé soubory již existují, chcete je přepsat?</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Zápis...</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>Soubory obrázků</translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation>Videosoubory</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Uložit jako</translation>
    </message>
    <message>
        <source>Save as successed.</source>
        <translation>Uložení proběhlo úspěšně.</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>Soubory:</translation>
    </message>
    <message>
        <source>Save as failed!</source>
        <translation>Uložení se nezdařilo!</translation>
    </message>
</context>
<context>
    <name>CDisplayPlayBackVideo</name>
    <message>
        <source>Size(MB):</source>
        <translation>Velikost (MB):</translation>
    </message>
    <message>
        <source>Local Clips</source>
        <translation>Místní klipy</translation>
    </message>
    <message>
        <source>No backup record file privilege.</source>
        <translation>Chybí oprávnění k zálohování souborů záznamu.</translation>
    </message>
    <message>
        <source>Please choose a clip.</source>
        <translation>Vyberte klip.</translation>
    </message>
    <message>
        <source>The size of file(s) should be less then 5M.</source>
        <translation>Velikost souborů musí být menší než 5 MB.</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Záznam</translation>
    </message>
    <message>
        <source>clip</source>
        <translation>klip</translation>
    </message>
</context>
<context>
    <name>CGroupInfoWnd</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Název nesmí být prázdný.</translation>
    </message>
    <message>
        <source>This group name already exist.</source>
        <translation>Tento název skupiny již existuje.</translation>
    </message>
</context>
<context>
    <name>CGuideDialog</name>
    <message>
        <source>Guide</source>
        <translation>Průvodce</translation>
    </message>
    <message>
        <source>Entering Guide</source>
        <translation>Spuštění průvodce</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Předchozí</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Dokončeno</translation>
    </message>
</context>
<context>
    <name>CGuideDialogClass</name>
    <message>
        <source>Welcome to the Vantic monitoring camera add Wizard</source>
        <translation>Vítá vás průvodce přidáním kamer Vantic</translation>
    </message>
    <message>
        <source>This wizard helps you configure Vantic needed to run the monitoring camera are added,to ensure the normal operation of.</source>
        <translation>Tento průvodce vám pomůže přidat kamery, které Vantic potřebuje ke své činnosti, a zajistit tak normální provoz.</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Přidat zařízení</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Přidat skupinu</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importovat</translation>
    </message>
    <message>
        <source>Add Success</source>
        <translation>Přidáno</translation>
    </message>
    <message>
        <source>Device management or import camera all can add device</source>
        <translation>Zařízení lze přidat ve správě zařízení nebo při importu kamer</translation>
    </message>
    <message>
        <source>This software is a packet based on control camera management</source>
        <translation>Tento program spravuje kamery po skupinách</translation>
    </message>
    <message>
        <source>Please choose to import into group of monitoring camera are introduced</source>
        <translation>Vyberte skupinu, do které se mají kamery importovat</translation>
    </message>
    <message>
        <source>Add camera success!</source>
        <translation>Kamera byla přidána!</translation>
    </message>
</context>
<context>
    <name>CImportComboBoxModel</name>
    <message>
        <source>All</source>
        <translation>Vše</translation>
    </message>
</context>
<context>
    <name>CImportDevTree</name>
    <message>
        <source>Login failed!</source>
        <translation>Přihlášení se nezdařilo!</translation>
    </message>
</context>
<context>
    <name>CImportGroupWidget</name>
    <message>
        <source>No add group privilege.</source>
        <translation>Chybí oprávnění k přidání skupiny.</translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation>Byl dosažen maximální počet skupin.</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Přidat skupinu</translation>
    </message>
    <message>
        <source>No modify group privilege.</source>
        <translation>Chybí oprávnění k úpravě skupiny.</translation>
    </message>
    <message>
        <source>Modify Group</source>
        <translation>Upravit skupinu</translation>
    </message>
    <message>
        <source>No modify stream privilege.</source>
        <translation>Chybí oprávnění k úpravě streamu.</translation>
    </message>
    <message>
        <source>Modify Camera</source>
        <translation>Upravit kameru</translation>
    </message>
    <message>
        <source>No remove stream privilege.</source>
        <translation>Chybí oprávnění k odebrání streamu.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>This camera is at preview or playback. Are you sure want to delete?</source>
        <translation>Tato kamera je v náhledu nebo přehrávání. Opravdu ji chcete odstranit?</translation>
    </message>
    <message>
        <source>Remove Camera</source>
        <translation>Odebrat kameru</translation>
    </message>
    <message>
        <source>No remove group privilege.</source>
        <translation>Chybí oprávnění k odebrání skupiny.</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback in this group. Are you sure want to delete?</source>
        <translation>Některá kamera této skupiny je v náhledu nebo přehrávání. Opravdu ji chcete odstranit?</translation>
    </message>
    <message>
        <source>Are you sure want to delete?</source>
        <translation>Opravdu chcete odstranit?</translation>
    </message>
    <message>
        <source>Remove Group</source>
        <translation>Odebrat skupinu</translation>
    </message>
    <message>
        <source>No operate stream privilege.</source>
        <translation>Chybí oprávnění k práci se streamy.</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback in this group.</source>
        <translation>Některá kamera této skupiny je v náhledu nebo přehrávání.</translation>
    </message>
    <message>
        <source>Move cameras failed!</source>
        <translation>Přesun kamer se nezdařil!</translation>
    </message>
    <message>
        <source>This group has maximum cameras.</source>
        <translation>Tato skupina má maximální počet kamer.</translation>
    </message>
    <message>
        <source>The failed cameras(s) are:</source>
        <translation>Kamery s chybou:</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>Update Camera Name</source>
        <translation>Aktualizovat název kamery</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>Rozbalit vše</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Sbalit vše</translation>
    </message>
    <message>
        <source>Update camera name failed!</source>
        <translation>Aktualizace názvu kamery se nezdařila!</translation>
    </message>
</context>
<context>
    <name>CImportGroupWidgetClass</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
</context>
<context>
    <name>CImportStream</name>
    <message>
        <source>Please select a group.</source>
        <translation>Vyberte skupinu.</translation>
    </message>
    <message>
        <source>Please select a single group.</source>
        <translation>Vyberte jednu skupinu.</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Import se nezdařil!</translation>
    </message>
    <message>
        <source>Already has maximum cameras.</source>
        <translation>Již je dosažen maximální počet kamer.</translation>
    </message>
    <message>
        <source>This group has maximum cameras.</source>
        <translation>Tato skupina má maximální počet kamer.</translation>
    </message>
    <message>
        <source>The failed channel(s) are:</source>
        <translation>Neimportované kanály:</translation>
    </message>
    <message>
        <source>The selected channel(s) are already existed in the group.</source>
        <translation>Vybrané kanály již ve skupině existují.</translation>
    </message>
    <message>
        <source>All channel(s) of this device are already existed in the group.</source>
        <translation>Všechny kanály tohoto zařízení již ve skupině existují.</translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation>Import proběhl úspěšně!</translation>
    </message>
    <message>
        <source>Please select camera.</source>
        <translation>Vyberte kameru.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Some camera under this group is being previewed. Are you sure to stop?</source>
        <translation>Některá kamera této skupiny je v náhledu. Opravdu zastavit?</translation>
    </message>
    <message>
        <source>Import Camera</source>
        <translation>Import kamer</translation>
    </message>
    <message>
        <source>This Group is cycle previewing. Are you sure to stop?</source>
        <translation>Tato skupina má spuštěný cyklický náhled. Opravdu zastavit?</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>Nepodařilo se připojit k zařízení.</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>Byl dosažen maximální počet zařízení.</translation>
    </message>
    <message>
        <source>Add DVR</source>
        <translation>Přidat DVR</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Přidat zařízení</translation>
    </message>
    <message>
        <source>No modify device privilege.</source>
        <translation>Chybí oprávnění k úpravě zařízení.</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Nastavení připojení</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Modify Device</source>
        <translation>Upravit zařízení</translation>
    </message>
    <message>
        <source>No remove device privilege.</source>
        <translation>Chybí oprávnění k odebrání zařízení.</translation>
    </message>
    <message>
        <source>There is some channel at preview or playback in this device. Are you sure to delete?</source>
        <translation>Některý kanál tohoto zařízení je v náhledu nebo přehrávání. Opravdu odstranit?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected device?</source>
        <translation>Opravdu chcete odstranit vybrané zařízení?</translation>
    </message>
    <message>
        <source>Remove Device</source>
        <translation>Odebrat zařízení</translation>
    </message>
    <message>
        <source>No add group privilege.</source>
        <translation>Chybí oprávnění k přidání skupiny.</translation>
    </message>
    <message>
        <source>No remote config privilege.</source>
        <translation>Chybí oprávnění ke vzdálené konfiguraci.</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Přihlášení se nezdařilo!</translation>
    </message>
</context>
<context>
    <name>CImportStreamClass</name>
    <message>
        <source>CImportStream</source>
        <translation>Import kamer</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>Vybrat zařízení</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Přidat zařízení</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>Rozbalit vše</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Sbalit vše</translation>
    </message>
    <message>
        <source>Import Select</source>
        <translation>Importovat vybrané</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>Importovat vše</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Skupina</translation>
    </message>
</context>
<context>
    <name>CLineEditDialog</name>
    <message>
        <source>Edit Tag</source>
        <translation>Upravit značku</translation>
    </message>
    <message>
        <source>Tag Time:</source>
        <translation>Čas značky:</translation>
    </message>
    <message>
        <source>Tag Name:</source>
        <translation>Název značky:</translation>
    </message>
    <message>
        <source>Tag name cannot be empty.</source>
        <translation>Název značky nesmí být prázdný.</translation>
    </message>
</context>
<context>
    <name>CMainViewMulit</name>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>This operation will stop current group cycle, do you want continue?</source>
        <translation>Tato operace zastaví aktuální cyklus skupiny, chcete pokračovat?</translation>
    </message>
    <message>
        <source>This group is cycle preivewing. Are you sure to stop?</source>
        <translation>Tato skupina má spuštěný cyklický náhled. Opravdu zastavit?</translation>
    </message>
    <message>
        <source>This operation will stop preview, do you want continue?</source>
        <translation>Tato operace zastaví náhled, chcete pokračovat?</translation>
    </message>
    <message>
        <source>Search failed!</source>
        <translation>Hledání se nezdařilo!</translation>
    </message>
    <message>
        <source>Stop Cycling</source>
        <translation>Zastavit cyklus</translation>
    </message>
    <message>
        <source>Start Cycling</source>
        <translation>Spustit cyklus</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Zastavit záznam</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Spustit záznam</translation>
    </message>
    <message>
        <source>No email privilege.</source>
        <translation>Chybí oprávnění k e-mailu.</translation>
    </message>
    <message>
        <source>Do you want to configure email?</source>
        <translation>Chcete nastavit e-mail?</translation>
    </message>
    <message>
        <source>Synchronize time successful.</source>
        <translation>Čas byl synchronizován.</translation>
    </message>
    <message>
        <source>Get stream state failed.</source>
        <translation>Zjištění stavu streamu se nezdařilo.</translation>
    </message>
    <message>
        <source>Relay</source>
        <translation>Zprostředkované</translation>
    </message>
</context>
<context>
    <name>CMainViewMulitWndClass</name>
    <message>
        <source>Start Viewing</source>
        <translation>Spustit zobrazení</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Hlasitost</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Uložit jako</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Email(less 5M)</source>
        <translation>E-mail (do 5 MB)</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Celá obrazovka</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Obrazovka</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Snímek</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Spustit záznam</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Předchozí</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>Start Cycling</source>
        <translation>Spustit cyklus</translation>
    </message>
    <message>
        <source>P2P</source>
        <translation>P2P</translation>
    </message>
</context>
<context>
    <name>CMainviewStartButton</name>
    <message>
        <source>Start Playing</source>
        <translation>Spustit přehrávání</translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <translation>Zastavit přehrávání</translation>
    </message>
</context>
<context>
    <name>CModifyPasswordDialog</name>
    <message>
        <source>Current password is insecure, please change the password.</source>
        <translation>Aktuální heslo není bezpečné, změňte ho.</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Nové heslo:</translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation>Potvrzení hesla:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Heslo nesmí být prázdné.</translation>
    </message>
    <message>
        <source>Password can contain only letters, digits and ASCII symbols.</source>
        <translation>Heslo smí obsahovat jen písmena, číslice a symboly ASCII.</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>Zadaná hesla se neshodují.</translation>
    </message>
    <message>
        <source>Please do not use original password!</source>
        <translation>Nepoužívejte původní heslo!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Password changed successfully!</source>
        <translation>Heslo bylo změněno!</translation>
    </message>
    <message>
        <source>Password changed failed!</source>
        <translation>Změna hesla se nezdařila!</translation>
    </message>
</context>
<context>
    <name>CPTZAddPatrolPath</name>
    <message>
        <source>Patrol time ranges from 1 to 30.</source>
        <translation>Doba hlídky: 1 až 30.</translation>
    </message>
    <message>
        <source>Patrol speed ranges from 1 to 40.</source>
        <translation>Rychlost hlídky: 1 až 40.</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Předvolba:</translation>
    </message>
    <message>
        <source>Patrol Time:</source>
        <translation>Doba hlídky:</translation>
    </message>
    <message>
        <source>Patrol Speed:</source>
        <translation>Rychlost hlídky:</translation>
    </message>
</context>
<context>
    <name>CPTZControlClass</name>
    <message>
        <source>One-Touch Focus</source>
        <translation>Ostření jedním dotykem</translation>
    </message>
    <message>
        <source>3D Positioning</source>
        <translation>3D polohování</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Světlo</translation>
    </message>
    <message>
        <source>Wiper</source>
        <translation>Stěrač</translation>
    </message>
    <message>
        <source>Lens Initialization</source>
        <translation>Inicializace objektivu</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Předvolba</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Vzor</translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation>Hlídka</translation>
    </message>
</context>
<context>
    <name>CPTZControlWnd</name>
    <message>
        <source>controls PTZ failed.</source>
        <translation>ovládání PTZ se nezdařilo.</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Onekey focus failed.</source>
        <translation>Ostření jedním dotykem se nezdařilo.</translation>
    </message>
    <message>
        <source>Reset length failed.</source>
        <translation>Reset objektivu se nezdařil.</translation>
    </message>
    <message>
        <source>Preset </source>
        <translation>Předvolba </translation>
    </message>
    <message>
        <source>Call Preset</source>
        <translation>Vyvolat předvolbu</translation>
    </message>
    <message>
        <source>Add/Modify Preset</source>
        <translation>Přidat/upravit předvolbu</translation>
    </message>
    <message>
        <source>Remove Preset</source>
        <translation>Odebrat předvolbu</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Č.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Call Pattern</source>
        <translation>Vyvolat vzor</translation>
    </message>
    <message>
        <source>Stop Pattern</source>
        <translation>Zastavit vzor</translation>
    </message>
    <message>
        <source>Start Recording Pattern</source>
        <translation>Spustit záznam vzoru</translation>
    </message>
    <message>
        <source>Stop Recording Pattern</source>
        <translation>Zastavit záznam vzoru</translation>
    </message>
    <message>
        <source>Call Patrol</source>
        <translation>Vyvolat hlídku</translation>
    </message>
    <message>
        <source>Stop Patrol</source>
        <translation>Zastavit hlídku</translation>
    </message>
    <message>
        <source>Modify patrol point</source>
        <translation>Upravit bod hlídky</translation>
    </message>
    <message>
        <source>Add Preset</source>
        <translation>Přidat předvolbu</translation>
    </message>
    <message>
        <source>Modify Preset</source>
        <translation>Upravit předvolbu</translation>
    </message>
    <message>
        <source>This preset name already exist.</source>
        <translation>Tento název předvolby již existuje.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Are you sure want to delete?</source>
        <translation>Opravdu chcete odstranit?</translation>
    </message>
    <message>
        <source>Delete preset failed: </source>
        <translation>Odstranění předvolby se nezdařilo: </translation>
    </message>
    <message>
        <source>Delete preset success.</source>
        <translation>Předvolba byla odstraněna.</translation>
    </message>
    <message>
        <source>Please stop recording pattern!</source>
        <translation>Zastavte záznam vzoru!</translation>
    </message>
    <message>
        <source>Time can&apos;t be empty.</source>
        <translation>Čas nesmí být prázdný.</translation>
    </message>
    <message>
        <source>Speed can&apos;t be empty.</source>
        <translation>Rychlost nesmí být prázdná.</translation>
    </message>
    <message>
        <source>The total patrol path number has already achieved maximum.</source>
        <translation>Celkový počet tras hlídek již dosáhl maxima.</translation>
    </message>
    <message>
        <source>Add patrol point</source>
        <translation>Přidat bod hlídky</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>Trasa %1</translation>
    </message>
</context>
<context>
    <name>CPageMgr</name>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>This operation will stop all cycle preview, do you want continue?</source>
        <translation>Tato operace zastaví veškerý cyklický náhled, chcete pokračovat?</translation>
    </message>
</context>
<context>
    <name>CPicturePlayWnd</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Předchozí</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>Picture Player</source>
        <translation>Prohlížeč obrázků</translation>
    </message>
    <message>
        <source>The picture could not be downloaded.</source>
        <translation>Obrázek nelze stáhnout.</translation>
    </message>
</context>
<context>
    <name>CPlayBackWidget</name>
    <message>
        <source>Window</source>
        <translation>Okno</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>Rozbalit vše</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Sbalit vše</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Do you want to stop playback?</source>
        <translation>Chcete zastavit přehrávání?</translation>
    </message>
    <message>
        <source>Card cannot be empty.</source>
        <translation>Karta nesmí být prázdná.</translation>
    </message>
    <message>
        <source>Remote Recording Files Query</source>
        <translation>Hledání souborů záznamu v zařízení</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Značka</translation>
    </message>
    <message>
        <source>Smart Search</source>
        <translation>Inteligentní hledání</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Hledat...</translation>
    </message>
    <message>
        <source>Please select a camera to search.</source>
        <translation>Vyberte kameru pro hledání.</translation>
    </message>
    <message>
        <source>Set Synchronizing playback failed!</source>
        <translation>Nastavení synchronního přehrávání se nezdařilo!</translation>
    </message>
    <message>
        <source>Set volume failed!</source>
        <translation>Nastavení hlasitosti se nezdařilo!</translation>
    </message>
    <message>
        <source>Draw Area</source>
        <translation>Nakreslit oblast</translation>
    </message>
    <message>
        <source>All Area</source>
        <translation>Celá oblast</translation>
    </message>
    <message>
        <source>Clear Area</source>
        <translation>Vymazat oblast</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Previous Event</source>
        <translation>Předchozí událost</translation>
    </message>
    <message>
        <source>Next Event</source>
        <translation>Další událost</translation>
    </message>
    <message>
        <source>Close Analysis</source>
        <translation>Zavřít analýzu</translation>
    </message>
    <message>
        <source>P2P</source>
        <translation>P2P</translation>
    </message>
    <message>
        <source>Relay</source>
        <translation>Zprostředkované</translation>
    </message>
</context>
<context>
    <name>CPlayWndFrame</name>
    <message>
        <source>Digital Zoom</source>
        <translation>Digitální zoom</translation>
    </message>
</context>
<context>
    <name>CPlaybackDownLoad</name>
    <message>
        <source>Wait</source>
        <translation>Čekání</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Čas začátku</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Čas konce</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation>Název značky</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>Čas značky</translation>
    </message>
    <message>
        <source>Files download</source>
        <translation>Stahování souborů</translation>
    </message>
    <message>
        <source>The segment</source>
        <translation>Úsek</translation>
    </message>
    <message>
        <source>the start time should be earlier than end time.</source>
        <translation>čas začátku musí být dříve než čas konce.</translation>
    </message>
    <message>
        <source>The time cross.</source>
        <translation>Časové úseky se překrývají.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Neznámé</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>Spuštění vzdáleného stahování se nezdařilo!</translation>
    </message>
    <message>
        <source>Flow control set when downloading.</source>
        <translation>Omezení toku nastaveno při stahování.</translation>
    </message>
    <message>
        <source>Flow control set successful.</source>
        <translation>Omezení toku bylo nastaveno.</translation>
    </message>
    <message>
        <source>Flow control set failed.</source>
        <translation>Nastavení omezení toku se nezdařilo.</translation>
    </message>
    <message>
        <source>Start Remote Files Download</source>
        <translation>Spustit vzdálené stahování souborů</translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation>Ručně zastaveno</translation>
    </message>
    <message>
        <source>Stop Remote Files Download</source>
        <translation>Zastavit vzdálené stahování souborů</translation>
    </message>
    <message>
        <source>Download Completed.</source>
        <translation>Stahování dokončeno.</translation>
    </message>
    <message>
        <source>Download Exception.</source>
        <translation>Porucha stahování.</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>Porucha stahování</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Stahování</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>Stahování dokončeno</translation>
    </message>
</context>
<context>
    <name>CPlaybackDownloadClass</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>Download By File</source>
        <translation>Stáhnout podle souboru</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Čas začátku</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Čas konce</translation>
    </message>
    <message>
        <source>Time Period 1</source>
        <translation>Časový úsek 1</translation>
    </message>
    <message>
        <source>Time Period 2</source>
        <translation>Časový úsek 2</translation>
    </message>
    <message>
        <source>Time Period 3</source>
        <translation>Časový úsek 3</translation>
    </message>
    <message>
        <source>Time Period 4</source>
        <translation>Časový úsek 4</translation>
    </message>
    <message>
        <source>Download By Time</source>
        <translation>Stáhnout podle času</translation>
    </message>
    <message>
        <source>Download Tags</source>
        <translation>Stáhnout značky</translation>
    </message>
    <message>
        <source>All selected files size:</source>
        <translation>Velikost všech vybraných souborů:</translation>
    </message>
    <message>
        <source>The remaining disk space size:</source>
        <translation>Zbývající místo na disku:</translation>
    </message>
    <message>
        <source>Flow Control(kbps):</source>
        <translation>Omezení toku (kb/s):</translation>
    </message>
    <message>
        <source>ranges from 0 to 49152</source>
        <translation>rozsah 0 až 49152</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Nastavit</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Stáhnout</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>CPlaybackEditTag</name>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation>Název značky</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>Čas značky</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Umístění</translation>
    </message>
    <message>
        <source>Please stop download tag first.</source>
        <translation>Nejprve zastavte stahování značek.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the tag?</source>
        <translation>Opravdu chcete odstranit značku?</translation>
    </message>
</context>
<context>
    <name>CPlaybackSearchThread</name>
    <message>
        <source>Search for label files failed.</source>
        <translation>Hledání souborů značek se nezdařilo.</translation>
    </message>
    <message>
        <source>Searching completed.</source>
        <translation>Hledání dokončeno.</translation>
    </message>
    <message>
        <source>no smart file.</source>
        <translation>žádný inteligentní soubor.</translation>
    </message>
    <message>
        <source>Failed to find file camera(s) are:</source>
        <translation>Kamery, u kterých se nepodařilo najít soubory:</translation>
    </message>
</context>
<context>
    <name>CPlaybackTagToolBar</name>
    <message>
        <source>Quick Add Tag</source>
        <translation>Rychle přidat značku</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>Přidat vlastní značku</translation>
    </message>
    <message>
        <source>Edit Tag</source>
        <translation>Upravit značku</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>CPlaybackWidgetClass</name>
    <message>
        <source>CPlayBackWidget</source>
        <translation>Přehrávání</translation>
    </message>
    <message>
        <source>File Type:</source>
        <translation>Typ souboru:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Synchronous Playback</source>
        <translation>Synchronní přehrávání</translation>
    </message>
    <message>
        <source>Synchronous</source>
        <translation>Synchronně</translation>
    </message>
    <message>
        <source>Query By Card No.</source>
        <translation>Hledat podle čísla karty</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>StopAll</source>
        <translation>Zastavit vše</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Celá obrazovka</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Hlasitost</translation>
    </message>
    <message>
        <source>P2P</source>
        <translation>P2P</translation>
    </message>
</context>
<context>
    <name>CPreviewPlayBottom</name>
    <message>
        <source>Quick Add Tag</source>
        <translation>Rychle přidat značku</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>Přidat vlastní značku</translation>
    </message>
    <message>
        <source>DownLoad Tag</source>
        <translation>Stáhnout značku</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Snímek</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Spustit záznam</translation>
    </message>
    <message>
        <source>Start Talking</source>
        <translation>Zahájit hovor</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>Stav kamery</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>Konfigurace kamery</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>Zastavit náhled</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Přepnout</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Zapnout zvuk</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Digitální zoom</translation>
    </message>
    <message>
        <source>Open Voice</source>
        <translation>Zapnout hlas</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Přehrát</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rychle</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Pomalu</translation>
    </message>
    <message>
        <source>Single Frame</source>
        <translation>Jeden snímek</translation>
    </message>
    <message>
        <source>tracking zoom ratio</source>
        <translation>poměr zoomu sledování</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Zpět</translation>
    </message>
</context>
<context>
    <name>CPreviewPlayDlg</name>
    <message>
        <source>Preview</source>
        <translation>Náhled</translation>
    </message>
    <message>
        <source>Preview failed!</source>
        <translation>Náhled se nezdařil!</translation>
    </message>
</context>
<context>
    <name>CPreviewPlayWnd</name>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>Načtení streamu se nezdařilo, probíhá opětovné připojení.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Přehrát</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>No preview privilege.</source>
        <translation>Chybí oprávnění k náhledu.</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Zastavit záznam</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Spustit záznam</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Vypnout zvuk</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Zapnout zvuk</translation>
    </message>
    <message>
        <source>The disk free space is not enough for recording.</source>
        <translation>Na disku není dost volného místa pro záznam.</translation>
    </message>
    <message>
        <source>Reconnect successful.</source>
        <translation>Opětovné připojení proběhlo úspěšně.</translation>
    </message>
    <message>
        <source>start 3D position failed.</source>
        <translation>spuštění 3D polohování se nezdařilo.</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pozastavit</translation>
    </message>
    <message>
        <source>Normal Play</source>
        <translation>Normální přehrávání</translation>
    </message>
    <message>
        <source> No remote record privilege.</source>
        <translation> Chybí oprávnění ke vzdálenému záznamu.</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>spuštění záznamu se nezdařilo.</translation>
    </message>
    <message>
        <source>Add tag failed!</source>
        <translation>Přidání značky se nezdařilo!</translation>
    </message>
    <message>
        <source>Please stop download first.</source>
        <translation>Nejprve zastavte stahování.</translation>
    </message>
    <message>
        <source>Add Custom Tag</source>
        <translation>Přidat vlastní značku</translation>
    </message>
    <message>
        <source>Files download</source>
        <translation>Stahování souborů</translation>
    </message>
    <message>
        <source>Playback finished.</source>
        <translation>Přehrávání dokončeno.</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Zastavit záznam</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Spustit záznam</translation>
    </message>
    <message>
        <source>Close Voice</source>
        <translation>Vypnout hlas</translation>
    </message>
    <message>
        <source>Open Voice</source>
        <translation>Zapnout hlas</translation>
    </message>
    <message>
        <source>Download complete!</source>
        <translation>Stahování dokončeno!</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Snímek</translation>
    </message>
    <message>
        <source>Start Talking</source>
        <translation>Zahájit hovor</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>Ovládání PTZ</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>Stav kamery</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>Konfigurace kamery</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Synchronizovat čas</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>Zastavit náhled</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Přehrávání</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Ukončit celou obrazovku</translation>
    </message>
    <message>
        <source>Start intelligent analysis</source>
        <translation>Spustit inteligentní analýzu</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rychle</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Pomalu</translation>
    </message>
    <message>
        <source>Play Single Frame</source>
        <translation>Přehrát jeden snímek</translation>
    </message>
    <message>
        <source>Quick Add Tag</source>
        <translation>Rychle přidat značku</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>Přidat vlastní značku</translation>
    </message>
    <message>
        <source>Download Tag</source>
        <translation>Stáhnout značku</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Náhled</translation>
    </message>
    <message>
        <source>Stop Talking</source>
        <translation>Ukončit hovor</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Celá obrazovka</translation>
    </message>
    <message>
        <source>Get Intelligent State failed.</source>
        <translation>Zjištění inteligentního stavu se nezdařilo.</translation>
    </message>
    <message>
        <source>Start Record</source>
        <translation>Spustit záznam</translation>
    </message>
    <message>
        <source>This camera is recording, continue will stop recording first. Are you sure you want to continue?</source>
        <translation>Tato kamera nahrává; pokračování nejprve zastaví záznam. Opravdu chcete pokračovat?</translation>
    </message>
    <message>
        <source>Voice talk exception.</source>
        <translation>Porucha hlasové komunikace.</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>Zapnutí zvuku se nezdařilo.</translation>
    </message>
    <message>
        <source>Synchronize time successful.</source>
        <translation>Čas byl synchronizován.</translation>
    </message>
    <message>
        <source>Stop intelligent analysis</source>
        <translation>Zastavit inteligentní analýzu</translation>
    </message>
    <message>
        <source>Failed to start intelligent analysis.</source>
        <translation>Spuštění inteligentní analýzy se nezdařilo.</translation>
    </message>
    <message>
        <source>Failed to stop intelligent analysis</source>
        <translation>Zastavení inteligentní analýzy se nezdařilo</translation>
    </message>
    <message>
        <source>Failed to get the tracking zoom ratio value.</source>
        <translation>Získání hodnoty poměru zoomu sledování se nezdařilo.</translation>
    </message>
    <message>
        <source>Failed to get the tracking zoom ratio value </source>
        <translation>Získání hodnoty poměru zoomu sledování se nezdařilo </translation>
    </message>
    <message>
        <source>Failed to set the tracking zoom ratio value</source>
        <translation>Nastavení hodnoty poměru zoomu sledování se nezdařilo</translation>
    </message>
</context>
<context>
    <name>CRemotePlayWnd</name>
    <message>
        <source>Player</source>
        <translation>Přehrávač</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>Spustit vzdálené přehrávání</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>Zastavit vzdálené přehrávání</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>Spuštění vzdáleného přehrávání se nezdařilo!</translation>
    </message>
    <message>
        <source>The video file does not support voice.</source>
        <translation>Videosoubor nepodporuje zvuk.</translation>
    </message>
</context>
<context>
    <name>CRemoteSearchDownLoad</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation>Název značky</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>Čas značky</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Flow Control(kbps):</source>
        <translation>Omezení toku (kb/s):</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Nastavit</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Stáhnout</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Čekání</translation>
    </message>
    <message>
        <source>Please select download file.</source>
        <translation>Vyberte soubor ke stažení.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Chybí oprávnění ke vzdálenému stahování.</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>Spuštění vzdáleného stahování se nezdařilo!</translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation>Ručně zastaveno</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>Porucha stahování</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Stahování</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>Stahování dokončeno</translation>
    </message>
    <message>
        <source>Download Completed.</source>
        <translation>Stahování dokončeno.</translation>
    </message>
    <message>
        <source>Flow control set successful.</source>
        <translation>Omezení toku bylo nastaveno.</translation>
    </message>
    <message>
        <source>Flow control set failed.</source>
        <translation>Nastavení omezení toku se nezdařilo.</translation>
    </message>
</context>
<context>
    <name>CSCEServerCfgDlg</name>
    <message>
        <source>Resolution:</source>
        <translation>Rozlišení:</translation>
    </message>
    <message>
        <source>Max BitRate:</source>
        <translation>Max. datový tok:</translation>
    </message>
    <message>
        <source>Kbps</source>
        <translation>kb/s</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Snímková frekvence:</translation>
    </message>
    <message>
        <source>Max bitrate ranges from 32 to 16384.</source>
        <translation>Max. datový tok: 32 až 16384.</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Vlastní</translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation>Uložení se nezdařilo.</translation>
    </message>
    <message>
        <source>Max bit rate ranges from 32 to 16384.</source>
        <translation>Max. datový tok: 32 až 16384.</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Uloženo.</translation>
    </message>
</context>
<context>
    <name>CSoundTalkMgr</name>
    <message>
        <source>Start voice talking failed.</source>
        <translation>Spuštění hlasové komunikace se nezdařilo.</translation>
    </message>
</context>
<context>
    <name>CStreamStateClass</name>
    <message>
        <source>Group Name:</source>
        <translation>Název skupiny:</translation>
    </message>
    <message>
        <source>Camera Name:</source>
        <translation>Název kamery:</translation>
    </message>
</context>
<context>
    <name>CStreamStateWnd</name>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Record Status</source>
        <translation>Stav záznamu</translation>
    </message>
    <message>
        <source>Signal Status</source>
        <translation>Stav signálu</translation>
    </message>
    <message>
        <source>Hardware Status</source>
        <translation>Stav hardwaru</translation>
    </message>
    <message>
        <source>Bitrate(Kbps)</source>
        <translation>Datový tok (kb/s)</translation>
    </message>
    <message>
        <source>Connect Number</source>
        <translation>Počet připojení</translation>
    </message>
    <message>
        <source>Connected IP Camera</source>
        <translation>Připojená IP kamera</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>Stav kamery</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Záznam</translation>
    </message>
    <message>
        <source>No Record</source>
        <translation>Bez záznamu</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Ztráta</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normální</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Porucha</translation>
    </message>
</context>
<context>
    <name>CTagTimeSlider</name>
    <message>
        <source>Edit tag</source>
        <translation>Upravit značku</translation>
    </message>
    <message>
        <source>Delete tag</source>
        <translation>Odstranit značku</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the tag?</source>
        <translation>Opravdu chcete odstranit značku?</translation>
    </message>
</context>
<context>
    <name>CTimeSliderFilterPopup</name>
    <message>
        <source>All</source>
        <translation>Vše</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>CUiPlayerWndBottom</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
</context>
<context>
    <name>CyclePreviewCtrl</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>Single Window Cycle</source>
        <translation>Cyklus v jednom okně</translation>
    </message>
    <message>
        <source>More Windows Cycle</source>
        <translation>Cyklus ve více oknech</translation>
    </message>
    <message>
        <source>Dwell Time</source>
        <translation>Doba prodlevy</translation>
    </message>
    <message>
        <source>20s</source>
        <translation>20 s</translation>
    </message>
    <message>
        <source>40s</source>
        <translation>40 s</translation>
    </message>
    <message>
        <source>1m</source>
        <translation>1 min</translation>
    </message>
    <message>
        <source>3m</source>
        <translation>3 min</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5 min</translation>
    </message>
    <message>
        <source>Cannot config when previewing.</source>
        <translation>Během náhledu nelze konfigurovat.</translation>
    </message>
</context>
<context>
    <name>DeviceBroadCastModel</name>
    <message>
        <source>All</source>
        <translation>Vše</translation>
    </message>
    <message>
        <source>Start Broadcast</source>
        <translation>Spustit vysílání</translation>
    </message>
    <message>
        <source>Stop Broadcast</source>
        <translation>Zastavit vysílání</translation>
    </message>
    <message>
        <source>No broadcast privilege.</source>
        <translation>Chybí oprávnění k vysílání.</translation>
    </message>
    <message>
        <source>Start broadcast failed!</source>
        <translation>Spuštění vysílání se nezdařilo!</translation>
    </message>
</context>
<context>
    <name>MainViewBusiness</name>
    <message>
        <source>logins failed.</source>
        <translation>přihlášení se nezdařilo.</translation>
    </message>
    <message>
        <source>Synchronize time failed.</source>
        <translation>Synchronizace času se nezdařila.</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>Snímek se nezdařil.</translation>
    </message>
</context>
<context>
    <name>ModifyPasswordClass</name>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Heslo nesmí obsahovat znak (&apos;).</translation>
    </message>
</context>
<context>
    <name>QtDscv</name>
    <message>
        <source>return</source>
        <translation>zpět</translation>
    </message>
    <message>
        <source>Online Device Monitor</source>
        <translation>Monitor zařízení online</translation>
    </message>
    <message>
        <source>Basic Info</source>
        <translation>Základní údaje</translation>
    </message>
    <message>
        <source>Mac Address:</source>
        <translation>MAC adresa:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Verze softwaru:</translation>
    </message>
    <message>
        <source>Device Serial:</source>
        <translation>Sériové č. zařízení:</translation>
    </message>
    <message>
        <source>Network Info</source>
        <translation>Síťové údaje</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP adresa:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Maska podsítě:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>Port zařízení: 2000 až 65535.</translation>
    </message>
    <message>
        <source>Input Password to Modify Network Info:</source>
        <translation>Pro změnu síťových údajů zadejte heslo:</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Comeback Default Password</source>
        <translation>Obnovit výchozí heslo</translation>
    </message>
    <message>
        <source>Comeback</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Refresh(Dscv updates every 15 seconds)</source>
        <translation>Obnovit (vyhledávání se obnovuje každých 15 sekund)</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>Vybrat zařízení</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Please select a device.</source>
        <translation>Vyberte zařízení.</translation>
    </message>
    <message>
        <source>IP address cannot be empty.</source>
        <translation>IP adresa nesmí být prázdná.</translation>
    </message>
    <message>
        <source>IP Address not correct.</source>
        <translation>IP adresa není správná.</translation>
    </message>
    <message>
        <source>Subnet mask cannot be empty.</source>
        <translation>Maska podsítě nesmí být prázdná.</translation>
    </message>
    <message>
        <source>Subnet Mask not correct.</source>
        <translation>Maska podsítě není správná.</translation>
    </message>
    <message>
        <source>Modify network parameter failed!</source>
        <translation>Změna síťových parametrů se nezdařila!</translation>
    </message>
    <message>
        <source>Modify network parameter succeed.</source>
        <translation>Síťové parametry byly změněny.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Heslo nesmí být prázdné.</translation>
    </message>
    <message>
        <source>Restore default password succeed.</source>
        <translation>Výchozí heslo bylo obnoveno.</translation>
    </message>
    <message>
        <source>Restore default password failed!</source>
        <translation>Obnovení výchozího hesla se nezdařilo!</translation>
    </message>
    <message>
        <source>These devices already exist.</source>
        <translation>Tato zařízení již existují.</translation>
    </message>
    <message>
        <source>This device already exist.</source>
        <translation>Toto zařízení již existuje.</translation>
    </message>
    <message>
        <source>Are you sure you want to add these devices?</source>
        <translation>Opravdu chcete přidat tato zařízení?</translation>
    </message>
    <message>
        <source>Are you sure you want to add this device?</source>
        <translation>Opravdu chcete přidat toto zařízení?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Online Device</source>
        <translation>Zařízení online</translation>
    </message>
</context>
<context>
    <name>QtDscvItemModel</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Be Added</source>
        <translation>Přidáno</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Typ zařízení</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Sériové číslo</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Čas začátku</translation>
    </message>
</context>
<context>
    <name>SnapShotDialog</name>
    <message>
        <source>Snapshot</source>
        <translation>Snímek</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Vyberte soubor</translation>
    </message>
    <message>
        <source>Image Files(*.png *.jpg *jpeg *.bmp)</source>
        <translation>Soubory obrázků(*.png *.jpg *jpeg *.bmp)</translation>
    </message>
    <message>
        <source>Preview Snapshot File</source>
        <translation>Soubor snímku z náhledu</translation>
    </message>
</context>
<context>
    <name>pAboutWnd</name>
    <message>
        <source>About</source>
        <translation>O programu</translation>
    </message>
    <message>
        <source>Copyright (C) Vantic. All rights reserved.</source>
        <translation>Copyright (C) Vantic. Všechna práva vyhrazena.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Název:</translation>
    </message>
    <message>
        <source>Vantic</source>
        <translation>Vantic</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Verze:</translation>
    </message>
    <message>
        <source>v1.01.00.07</source>
        <translation>v1.01.00.07</translation>
    </message>
    <message>
        <source>Camera number for management:</source>
        <translation>Počet spravovaných kamer:</translation>
    </message>
    <message>
        <source>256</source>
        <translation>256</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CAlarmPreviewClass</name>
    <message>
        <source>Alarm Address:</source>
        <translation>Adresa alarmu:</translation>
    </message>
    <message>
        <source>Alarm Type:</source>
        <translation>Typ alarmu:</translation>
    </message>
    <message>
        <source>previous</source>
        <translation>předchozí</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Konec</translation>
    </message>
</context>
<context>
    <name>CBasePlayWndClass</name>
    <message>
        <source>CBasePlayWnd</source>
        <translation>Přehrávač</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>rychlost</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>time/time</source>
        <translation>čas/čas</translation>
    </message>
</context>
<context>
    <name>CRemotePlayWndClass</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>rychlost</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>time/time</source>
        <translation>čas/čas</translation>
    </message>
</context>
<context>
    <name>AdvancedRecordCfg</name>
    <message>
        <source>No PreRecord</source>
        <translation>Bez předzáznamu</translation>
    </message>
    <message>
        <source>5s</source>
        <translation>5 s</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10 s</translation>
    </message>
    <message>
        <source>15s</source>
        <translation>15 s</translation>
    </message>
    <message>
        <source>20s</source>
        <translation>20 s</translation>
    </message>
    <message>
        <source>25s</source>
        <translation>25 s</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30 s</translation>
    </message>
    <message>
        <source>No Limit</source>
        <translation>Bez omezení</translation>
    </message>
    <message>
        <source>1m</source>
        <translation>1 min</translation>
    </message>
    <message>
        <source>2m</source>
        <translation>2 min</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5 min</translation>
    </message>
    <message>
        <source>10m</source>
        <translation>10 min</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>Duration ranges from 0 to 60.</source>
        <translation>Doba trvání: 0 až 60.</translation>
    </message>
</context>
<context>
    <name>AdvancedRecordCfgClass</name>
    <message>
        <source>AdvancedRecordCfg</source>
        <translation>Pokročilé nastavení záznamu</translation>
    </message>
    <message>
        <source>Pre Record:</source>
        <translation>Předzáznam:</translation>
    </message>
    <message>
        <source>Post Record:</source>
        <translation>Dozáznam:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Doba trvání:</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Den</translation>
    </message>
    <message>
        <source>Redundant:</source>
        <translation>Redundantní:</translation>
    </message>
    <message>
        <source>Audio Record:</source>
        <translation>Záznam zvuku:</translation>
    </message>
    <message>
        <source>Enable CABAC:</source>
        <translation>Povolit CABAC:</translation>
    </message>
</context>
<context>
    <name>AdvancedResolutionCfg</name>
    <message>
        <source>Full Frame</source>
        <translation>Plný snímek</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Video &amp; Audio</source>
        <translation>Video a zvuk</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Proměnný</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>Konstantní</translation>
    </message>
    <message>
        <source>I frame interval ranges from 1 to 400.</source>
        <translation>Interval I-snímků: 1 až 400.</translation>
    </message>
    <message>
        <source>Max bitrate ranges from 32 to 16384.</source>
        <translation>Max. datový tok: 32 až 16384.</translation>
    </message>
    <message>
        <source>%1Kbps</source>
        <translation>%1 kb/s</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Nízká</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Střední</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Vysoká</translation>
    </message>
    <message>
        <source>self-define</source>
        <translation>vlastní</translation>
    </message>
    <message>
        <source>Max bitrate ranges from %1 to %2.</source>
        <translation>Max. datový tok: %1 až %2.</translation>
    </message>
    <message>
        <source>BBP</source>
        <translation>BBP</translation>
    </message>
    <message>
        <source>BP</source>
        <translation>BP</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>QOV_H264</source>
        <translation>QOV_H264</translation>
    </message>
    <message>
        <source>STD_H264</source>
        <translation>STD_H264</translation>
    </message>
    <message>
        <source>STD_MPEG4</source>
        <translation>STD_MPEG4</translation>
    </message>
    <message>
        <source>M_JPEG</source>
        <translation>M_JPEG</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Datový tok:</translation>
    </message>
    <message>
        <source>Max Bitrate:</source>
        <translation>Max. datový tok:</translation>
    </message>
    <message>
        <source>I frame interval cannot be empty.</source>
        <translation>Interval I-snímků nesmí být prázdný.</translation>
    </message>
    <message>
        <source>Max bit rate cannot be empty.</source>
        <translation>Max. datový tok nesmí být prázdný.</translation>
    </message>
    <message>
        <source>Max bit rate ranges from 32 to 16384.</source>
        <translation>Max. datový tok: 32 až 16384.</translation>
    </message>
</context>
<context>
    <name>AdvancedResolutionCfgClass</name>
    <message>
        <source>AdvancedResolutionCfg</source>
        <translation>Pokročilé nastavení streamu</translation>
    </message>
    <message>
        <source>Stream Type:</source>
        <translation>Typ streamu:</translation>
    </message>
    <message>
        <source>Bitrate Type:</source>
        <translation>Typ datového toku:</translation>
    </message>
    <message>
        <source>Max Bitrate:</source>
        <translation>Max. datový tok:</translation>
    </message>
    <message>
        <source>Kbps</source>
        <translation>kb/s</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Snímková frekvence:</translation>
    </message>
    <message>
        <source>Frame Type:</source>
        <translation>Typ snímků:</translation>
    </message>
    <message>
        <source>I Frame Interval:</source>
        <translation>Interval I-snímků:</translation>
    </message>
    <message>
        <source>Video Encode Type:</source>
        <translation>Typ kódování videa:</translation>
    </message>
    <message>
        <source>Video Encode Complexity:</source>
        <translation>Složitost kódování videa:</translation>
    </message>
    <message>
        <source>Enable Drawn Frame</source>
        <translation>Povolit prořeďování snímků</translation>
    </message>
</context>
<context>
    <name>AdvancedSnapshotCfg</name>
    <message>
        <source>%1s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Interval ranges from %1 to %2.</source>
        <translation>Interval: %1 až %2.</translation>
    </message>
    <message>
        <source>Count ranges from %1 to %2.</source>
        <translation>Počet: %1 až %2.</translation>
    </message>
</context>
<context>
    <name>AdvancedSnapshotCfgClass</name>
    <message>
        <source>AdvancedSnapshotCfg</source>
        <translation>Pokročilé nastavení snímků</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Nepřetržitě</translation>
    </message>
    <message>
        <source>Continuous:</source>
        <translation>Nepřetržitě:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Rozlišení:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Kvalita:</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>Interval:</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Událost</translation>
    </message>
    <message>
        <source>Event:</source>
        <translation>Událost:</translation>
    </message>
    <message>
        <source>Count:</source>
        <translation>Počet:</translation>
    </message>
</context>
<context>
    <name>CCDParam</name>
    <message>
        <source>Default.</source>
        <translation>Výchozí.</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Uloženo.</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Uložení se nezdařilo!</translation>
    </message>
    <message>
        <source>Input exposure time is not correct.</source>
        <translation>Zadaná doba expozice není správná.</translation>
    </message>
    <message>
        <source>Save successful!</source>
        <translation>Uloženo!</translation>
    </message>
    <message>
        <source> Network anomalies, %1 fails to obtain capability set. Error code: %2.</source>
        <translation> Porucha sítě, %1 nezískal sadu schopností. Kód chyby: %2.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Settings modified, do you want to save?</source>
        <translation>Nastavení bylo změněno, chcete je uložit?</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Nízká</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Střední</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Vysoká</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Zakázat</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Povolit</translation>
    </message>
    <message>
        <source>Auto * 8(320000us)</source>
        <translation>Auto * 8 (320000 µs)</translation>
    </message>
    <message>
        <source>Auto * 5(200000us)</source>
        <translation>Auto * 5 (200000 µs)</translation>
    </message>
    <message>
        <source>Auto * 4(160000us)</source>
        <translation>Auto * 4 (160000 µs)</translation>
    </message>
    <message>
        <source>Auto * 2(80000us)</source>
        <translation>Auto * 2 (80000 µs)</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ručně</translation>
    </message>
    <message>
        <source>AWB1</source>
        <translation>AWB1</translation>
    </message>
    <message>
        <source>AWB2</source>
        <translation>AWB2</translation>
    </message>
    <message>
        <source>Auto Ctrl</source>
        <translation>Automatické řízení</translation>
    </message>
    <message>
        <source>Auto Trace</source>
        <translation>Automatické sledování</translation>
    </message>
    <message>
        <source>One Push</source>
        <translation>Jedním stiskem</translation>
    </message>
    <message>
        <source>Indoor</source>
        <translation>Interiér</translation>
    </message>
    <message>
        <source>Outdoor</source>
        <translation>Exteriér</translation>
    </message>
    <message>
        <source>Outdoor Auto</source>
        <translation>Exteriér auto</translation>
    </message>
    <message>
        <source>SodiumLight Auto</source>
        <translation>Sodíkové světlo auto</translation>
    </message>
    <message>
        <source>Autotrace</source>
        <translation>Automatické sledování</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Vlastní</translation>
    </message>
    <message>
        <source>Auto Iris</source>
        <translation>Automatická clona</translation>
    </message>
    <message>
        <source>Manual Iris</source>
        <translation>Ruční clona</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Den</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Noc</translation>
    </message>
    <message>
        <source>2s</source>
        <translation>2 s</translation>
    </message>
    <message>
        <source>3s</source>
        <translation>3 s</translation>
    </message>
    <message>
        <source>5s</source>
        <translation>5 s</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10 s</translation>
    </message>
    <message>
        <source>15s</source>
        <translation>15 s</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30 s</translation>
    </message>
    <message>
        <source>45s</source>
        <translation>45 s</translation>
    </message>
    <message>
        <source>60s</source>
        <translation>60 s</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>Normální režim</translation>
    </message>
    <message>
        <source>Expert Mode</source>
        <translation>Expertní režim</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nahoru</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Dolů</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vlevo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Vpravo</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Vlastní</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Zapnuto</translation>
    </message>
    <message>
        <source>Left-Right</source>
        <translation>Vlevo-vpravo</translation>
    </message>
    <message>
        <source>Up-Down</source>
        <translation>Nahoru-dolů</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Střed</translation>
    </message>
    <message>
        <source>BNC Output</source>
        <translation>Výstup BNC</translation>
    </message>
    <message>
        <source>HDMI Disable</source>
        <translation>HDMI vypnuto</translation>
    </message>
</context>
<context>
    <name>CCDParamClass</name>
    <message>
        <source>CCDParam</source>
        <translation>Parametry obrazu</translation>
    </message>
    <message>
        <source>Video Parameters</source>
        <translation>Parametry videa</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>Vyvážení bílé</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Expozice</translation>
    </message>
    <message>
        <source>WDR</source>
        <translation>WDR</translation>
    </message>
    <message>
        <source>Day Night Filter</source>
        <translation>Filtr den/noc</translation>
    </message>
    <message>
        <source>Gamma Correction</source>
        <translation>Korekce gama</translation>
    </message>
    <message>
        <source>Digital Noise Reduction</source>
        <translation>Digitální redukce šumu</translation>
    </message>
    <message>
        <source>Back Light</source>
        <translation>Protisvětlo</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Ostatní</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Jas:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Kontrast:</translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation>Sytost:</translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation>Odstín:</translation>
    </message>
    <message>
        <source>Sharpness:</source>
        <translation>Ostrost:</translation>
    </message>
    <message>
        <source>Gain:</source>
        <translation>Zesílení:</translation>
    </message>
    <message>
        <source>White Balance Mode:</source>
        <translation>Režim vyvážení bílé:</translation>
    </message>
    <message>
        <source>White Balance R Gain:</source>
        <translation>Zesílení R vyvážení bílé:</translation>
    </message>
    <message>
        <source>White Balance B Gain:</source>
        <translation>Zesílení B vyvážení bílé:</translation>
    </message>
    <message>
        <source>Exposure Mode:</source>
        <translation>Režim expozice:</translation>
    </message>
    <message>
        <source>Exposure Time:</source>
        <translation>Doba expozice:</translation>
    </message>
    <message>
        <source>us</source>
        <translation>µs</translation>
    </message>
    <message>
        <source>Iris Mode:</source>
        <translation>Režim clony:</translation>
    </message>
    <message>
        <source>Auto Aperture Level:</source>
        <translation>Úroveň automatické clony:</translation>
    </message>
    <message>
        <source>WDR Mode:</source>
        <translation>Režim WDR:</translation>
    </message>
    <message>
        <source>WDR Level 1:</source>
        <translation>Úroveň WDR 1:</translation>
    </message>
    <message>
        <source>WDR Level 2:</source>
        <translation>Úroveň WDR 2:</translation>
    </message>
    <message>
        <source>WDR Contrast:</source>
        <translation>Kontrast WDR:</translation>
    </message>
    <message>
        <source>Filter Mode:</source>
        <translation>Režim filtru:</translation>
    </message>
    <message>
        <source>Day -&gt; Night:</source>
        <translation>Den -&gt; noc:</translation>
    </message>
    <message>
        <source>Night -&gt; Day:</source>
        <translation>Noc -&gt; den:</translation>
    </message>
    <message>
        <source>Filter Time:</source>
        <translation>Doba filtru:</translation>
    </message>
    <message>
        <source>Gamma Correction:</source>
        <translation>Korekce gama:</translation>
    </message>
    <message>
        <source>Correction level:</source>
        <translation>Úroveň korekce:</translation>
    </message>
    <message>
        <source>Digital Noise Reduction:</source>
        <translation>Digitální redukce šumu:</translation>
    </message>
    <message>
        <source>DNR Level:</source>
        <translation>Úroveň DNR:</translation>
    </message>
    <message>
        <source>DNR Spectral Level:</source>
        <translation>Prostorová úroveň DNR:</translation>
    </message>
    <message>
        <source>DNR Temporal Level:</source>
        <translation>Časová úroveň DNR:</translation>
    </message>
    <message>
        <source>Back Light Mode:</source>
        <translation>Režim protisvětla:</translation>
    </message>
    <message>
        <source>Back Light Level:</source>
        <translation>Úroveň protisvětla:</translation>
    </message>
    <message>
        <source>Power Line Frequency:</source>
        <translation>Frekvence elektrické sítě:</translation>
    </message>
    <message>
        <source>Mirror:</source>
        <translation>Zrcadlení:</translation>
    </message>
    <message>
        <source>Digital Zoom:</source>
        <translation>Digitální zoom:</translation>
    </message>
    <message>
        <source>Dead Pixel Detect:</source>
        <translation>Detekce vadných pixelů:</translation>
    </message>
    <message>
        <source>EPTZ:</source>
        <translation>EPTZ:</translation>
    </message>
    <message>
        <source>Local Output:</source>
        <translation>Místní výstup:</translation>
    </message>
    <message>
        <source>Line Encode:</source>
        <translation>Řádkové kódování:</translation>
    </message>
    <message>
        <source>Mode Trans:</source>
        <translation>Převod režimu:</translation>
    </message>
    <message>
        <source>Scene Mode:</source>
        <translation>Režim scény:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Výchozí</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
</context>
<context>
    <name>CDecoderLogSearch</name>
    <message>
        <source>Alarm Input</source>
        <translation>Alarmový vstup</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Alarmový výstup</translation>
    </message>
    <message>
        <source>Motion Detection Starts</source>
        <translation>Začátek pohybu</translation>
    </message>
    <message>
        <source>Motion Detection Stops</source>
        <translation>Konec pohybu</translation>
    </message>
    <message>
        <source>Video Tampering Starts</source>
        <translation>Začátek sabotáže videa</translation>
    </message>
    <message>
        <source>Video Tampering Stops</source>
        <translation>Konec sabotáže videa</translation>
    </message>
    <message>
        <source>Signal Lost</source>
        <translation>Ztráta signálu</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>Neoprávněný přístup</translation>
    </message>
    <message>
        <source>HDD Full</source>
        <translation>HDD plný</translation>
    </message>
    <message>
        <source>HDD Fault</source>
        <translation>Závada HDD</translation>
    </message>
    <message>
        <source>DCD Lost</source>
        <translation>Ztráta DCD</translation>
    </message>
    <message>
        <source>IP Address Conflict</source>
        <translation>Konflikt IP adres</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>Přerušení sítě</translation>
    </message>
    <message>
        <source>Record Fault</source>
        <translation>Chyba záznamu</translation>
    </message>
    <message>
        <source>IPC Link Disconnect</source>
        <translation>Odpojení IPC</translation>
    </message>
    <message>
        <source>Video Input Exception</source>
        <translation>Porucha videovstupu</translation>
    </message>
    <message>
        <source>IP camera has duplicated IP address</source>
        <translation>IP kamera má duplicitní IP adresu</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Zapnutí</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Vypnutí</translation>
    </message>
    <message>
        <source>Illegal Shutdown</source>
        <translation>Nesprávné vypnutí</translation>
    </message>
    <message>
        <source>Local Reboot Device</source>
        <translation>Místní restart zařízení</translation>
    </message>
    <message>
        <source>Local Login</source>
        <translation>Místní přihlášení</translation>
    </message>
    <message>
        <source>Local Logout</source>
        <translation>Místní odhlášení</translation>
    </message>
    <message>
        <source>Local Settings</source>
        <translation>Místní nastavení</translation>
    </message>
    <message>
        <source>Local Playback by File</source>
        <translation>Místní přehrávání podle souboru</translation>
    </message>
    <message>
        <source>Local Playback by Time</source>
        <translation>Místní přehrávání podle času</translation>
    </message>
    <message>
        <source>Local Start Recording</source>
        <translation>Místní spuštění záznamu</translation>
    </message>
    <message>
        <source>Local Stop Recording</source>
        <translation>Místní zastavení záznamu</translation>
    </message>
    <message>
        <source>Local PTZ Control</source>
        <translation>Místní ovládání PTZ</translation>
    </message>
    <message>
        <source>Local Preview</source>
        <translation>Místní náhled</translation>
    </message>
    <message>
        <source>Local Time Configuration</source>
        <translation>Místní nastavení času</translation>
    </message>
    <message>
        <source>Local Upgrade</source>
        <translation>Místní aktualizace</translation>
    </message>
    <message>
        <source>Local Export Recording Files</source>
        <translation>Místní export souborů záznamu</translation>
    </message>
    <message>
        <source>Local Formating HDD</source>
        <translation>Místní formátování HDD</translation>
    </message>
    <message>
        <source>Local Export Config File</source>
        <translation>Místní export konfiguračního souboru</translation>
    </message>
    <message>
        <source>Local Import Config File</source>
        <translation>Místní import konfiguračního souboru</translation>
    </message>
    <message>
        <source>Local Backup File</source>
        <translation>Místní záloha souboru</translation>
    </message>
    <message>
        <source>Local Lock Recording Files</source>
        <translation>Místní zamčení souborů záznamu</translation>
    </message>
    <message>
        <source>Local Unlock Recording Files</source>
        <translation>Místní odemčení souborů záznamu</translation>
    </message>
    <message>
        <source>Manually Clear and Trigger Alarm Locally</source>
        <translation>Místní ruční zrušení a vyvolání alarmu</translation>
    </message>
    <message>
        <source>Local Add IPC</source>
        <translation>Místní přidání IPC</translation>
    </message>
    <message>
        <source>Local Delete IPC</source>
        <translation>Místní odstranění IPC</translation>
    </message>
    <message>
        <source>Local Configure IPC</source>
        <translation>Místní konfigurace IPC</translation>
    </message>
    <message>
        <source>Local Start Backup</source>
        <translation>Místní spuštění zálohy</translation>
    </message>
    <message>
        <source>Local Stop Backup</source>
        <translation>Místní zastavení zálohy</translation>
    </message>
    <message>
        <source>Local Backup Start Time</source>
        <translation>Čas začátku místní zálohy</translation>
    </message>
    <message>
        <source>Local Backup End Time</source>
        <translation>Čas konce místní zálohy</translation>
    </message>
    <message>
        <source>Add Local Net Disk</source>
        <translation>Místní přidání síťového disku</translation>
    </message>
    <message>
        <source>Delete Local Net Disk</source>
        <translation>Místní odstranění síťového disku</translation>
    </message>
    <message>
        <source>Configure Local Net Disk</source>
        <translation>Místní konfigurace síťového disku</translation>
    </message>
    <message>
        <source>Remote Login</source>
        <translation>Vzdálené přihlášení</translation>
    </message>
    <message>
        <source>Remote Logout</source>
        <translation>Vzdálené odhlášení</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>Vzdálené spuštění záznamu</translation>
    </message>
    <message>
        <source>Stop Start Recording</source>
        <translation>Zastavení spuštěného záznamu</translation>
    </message>
    <message>
        <source>Establish Transparent Channel</source>
        <translation>Navázání transparentního kanálu</translation>
    </message>
    <message>
        <source>Disconnect Transparent Channel</source>
        <translation>Odpojení transparentního kanálu</translation>
    </message>
    <message>
        <source>Get Parameters Remotely</source>
        <translation>Vzdálené načtení parametrů</translation>
    </message>
    <message>
        <source>Set Parameters Remotely</source>
        <translation>Vzdálené nastavení parametrů</translation>
    </message>
    <message>
        <source>Get Status Remotely</source>
        <translation>Vzdálené načtení stavu</translation>
    </message>
    <message>
        <source>Arm Software Remotely</source>
        <translation>Vzdálené zastřežení</translation>
    </message>
    <message>
        <source>Disarm Software Remotely</source>
        <translation>Vzdálené odstřežení</translation>
    </message>
    <message>
        <source>Remote Reboot</source>
        <translation>Vzdálený restart</translation>
    </message>
    <message>
        <source>Voice Talking Starts</source>
        <translation>Začátek hlasové komunikace</translation>
    </message>
    <message>
        <source>Voice Talking Ends</source>
        <translation>Konec hlasové komunikace</translation>
    </message>
    <message>
        <source>Remote Upgrade</source>
        <translation>Vzdálená aktualizace</translation>
    </message>
    <message>
        <source>Playback by File Remotely</source>
        <translation>Vzdálené přehrávání podle souboru</translation>
    </message>
    <message>
        <source>Playback by Time Remotely</source>
        <translation>Vzdálené přehrávání podle času</translation>
    </message>
    <message>
        <source>PTZ Control Remotely</source>
        <translation>Vzdálené ovládání PTZ</translation>
    </message>
    <message>
        <source>Remote Format HDD</source>
        <translation>Vzdálené formátování HDD</translation>
    </message>
    <message>
        <source>Remote Shutdown</source>
        <translation>Vzdálené vypnutí</translation>
    </message>
    <message>
        <source>Remote Lock File</source>
        <translation>Vzdálené zamčení souboru</translation>
    </message>
    <message>
        <source>Remote Unlock File</source>
        <translation>Vzdálené odemčení souboru</translation>
    </message>
    <message>
        <source>Remote Export Config File</source>
        <translation>Vzdálený export konfiguračního souboru</translation>
    </message>
    <message>
        <source>Remote Import Config File</source>
        <translation>Vzdálený import konfiguračního souboru</translation>
    </message>
    <message>
        <source>Export Recording Files Remotely</source>
        <translation>Vzdálený export souborů záznamu</translation>
    </message>
    <message>
        <source>Remote Manual Alarm</source>
        <translation>Vzdálený ruční alarm</translation>
    </message>
    <message>
        <source>Remote Add IPC</source>
        <translation>Vzdálené přidání IPC</translation>
    </message>
    <message>
        <source>Remote Delete IPC</source>
        <translation>Vzdálené odstranění IPC</translation>
    </message>
    <message>
        <source>Remote Configure IPC</source>
        <translation>Vzdálená konfigurace IPC</translation>
    </message>
    <message>
        <source>Intelligent LIB Restart</source>
        <translation>Restart inteligentní knihovny</translation>
    </message>
    <message>
        <source>Add Net Disk Remotely</source>
        <translation>Vzdálené přidání síťového disku</translation>
    </message>
    <message>
        <source>Delete Net Disk Remotely</source>
        <translation>Vzdálené odstranění síťového disku</translation>
    </message>
    <message>
        <source>Configure Net Disk Remotely</source>
        <translation>Vzdálená konfigurace síťového disku</translation>
    </message>
    <message>
        <source>HDD Information</source>
        <translation>Informace o HDD</translation>
    </message>
    <message>
        <source>SMART Information</source>
        <translation>Informace SMART</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Spustit záznam</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Zastavit záznam</translation>
    </message>
    <message>
        <source>Recording Timeout</source>
        <translation>Časový limit záznamu</translation>
    </message>
    <message>
        <source>Device Connect the front-end(IPC,etc.)</source>
        <translation>Zařízení připojilo periferii (IPC atd.)</translation>
    </message>
    <message>
        <source>Device Disconnect the front-end(IPC,etc.)</source>
        <translation>Zařízení odpojilo periferii (IPC atd.)</translation>
    </message>
    <message>
        <source>Network HDD Information</source>
        <translation>Informace o síťovém HDD</translation>
    </message>
    <message>
        <source>Raid Information</source>
        <translation>Informace o RAID</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Vše</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Porucha</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operace</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>No query log privilege.</source>
        <translation>Chybí oprávnění k hledání v logu.</translation>
    </message>
    <message>
        <source>Log search failed!</source>
        <translation>Hledání v logu se nezdařilo!</translation>
    </message>
    <message>
        <source>No log found!</source>
        <translation>Nebyl nalezen žádný log!</translation>
    </message>
</context>
<context>
    <name>CSmartDevCfg</name>
    <message>
        <source>CSmartDevCfg</source>
        <translation>Inteligentní zařízení</translation>
    </message>
    <message>
        <source>Smart Device Config</source>
        <translation>Konfigurace inteligentního zařízení</translation>
    </message>
</context>
<context>
    <name>StreamCfgCopy</name>
    <message>
        <source>All</source>
        <translation>Vše</translation>
    </message>
</context>
<context>
    <name>StreamCfgCopyDlg</name>
    <message>
        <source>Copy to</source>
        <translation>Kopírovat do</translation>
    </message>
    <message>
        <source>Copy to:</source>
        <translation>Kopírovat do:</translation>
    </message>
</context>
<context>
    <name>rulecfg::CRuleEditor</name>
    <message>
        <source>Save failed</source>
        <translation>Uložení se nezdařilo</translation>
    </message>
    <message>
        <source>Line Crossing</source>
        <translation>Překročení čáry</translation>
    </message>
    <message>
        <source>Intrusion</source>
        <translation>Narušení</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Neuloženo</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Uloženo</translation>
    </message>
    <message>
        <source>The device did not answer. The change may still take effect.</source>
        <translation>Zařízení neodpovědělo. Změna se může ještě projevit.</translation>
    </message>
</context>
<context>
    <name>CDecoderUpkeep</name>
    <message>
        <source>Upgrade failed!</source>
        <translation>Aktualizace se nezdařila!</translation>
    </message>
    <message>
        <source>Receive data from the device failure or other unknown errors.</source>
        <translation>Příjem dat ze zařízení se nezdařil nebo došlo k jiné neznámé chybě.</translation>
    </message>
    <message>
        <source>Document language upgrade version does not match.</source>
        <translation>Jazyk souboru aktualizace neodpovídá verzi.</translation>
    </message>
    <message>
        <source>Decoder upgrade failed!</source>
        <translation>Aktualizace dekodéru se nezdařila!</translation>
    </message>
    <message>
        <source>The file path is too long.</source>
        <translation>Cesta k souboru je příliš dlouhá.</translation>
    </message>
    <message>
        <source>No privilege to upgrade decoder.</source>
        <translation>Chybí oprávnění k aktualizaci dekodéru.</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Čekejte prosím...</translation>
    </message>
    <message>
        <source>Upgrade is successful. This will take effect after rebooting device, reboot now?</source>
        <translation>Aktualizace proběhla úspěšně. Projeví se po restartu zařízení, restartovat nyní?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Restart se nezdařil!</translation>
    </message>
    <message>
        <source>Reboot Decoder</source>
        <translation>Restartovat dekodér</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot decoder?</source>
        <translation>Opravdu chcete restartovat dekodér?</translation>
    </message>
    <message>
        <source>No reboot decoder privilege.</source>
        <translation>Chybí oprávnění k restartu dekodéru.</translation>
    </message>
    <message>
        <source>Reset Decoder</source>
        <translation>Reset dekodéru</translation>
    </message>
    <message>
        <source>Are you sure you want to resume factory settings?</source>
        <translation>Opravdu chcete obnovit tovární nastavení?</translation>
    </message>
    <message>
        <source>No privilege to resume factory settings.</source>
        <translation>Chybí oprávnění k obnovení továrního nastavení.</translation>
    </message>
    <message>
        <source>Resume factory default failed!</source>
        <translation>Obnovení továrního nastavení se nezdařilo!</translation>
    </message>
    <message>
        <source>Resume factory default successful, reboot to make all changes take effect, reboot now?</source>
        <translation>Tovární nastavení obnoveno, změny se projeví po restartu. Restartovat nyní?</translation>
    </message>
    <message>
        <source>No privilege to reboot decoder.</source>
        <translation>Chybí oprávnění k restartu dekodéru.</translation>
    </message>
</context>
<context>
    <name>CBaseDialogClass</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Online Devices</source>
        <translation>Zařízení online</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>CDiskFormatRun</name>
    <message>
        <source>HDD formatting cancelled.</source>
        <translation>Formátování HDD bylo zrušeno.</translation>
    </message>
    <message>
        <source>HDD formatting stopped: the device did not answer.</source>
        <translation>Formátování HDD bylo zastaveno: zařízení neodpovědělo.</translation>
    </message>
    <message>
        <source>Hard disk %1 may still be formatted.</source>
        <translation>Pevný disk %1 může být ještě naformátován.</translation>
    </message>
    <message>
        <source>Hard disk %1</source>
        <translation>Pevný disk %1</translation>
    </message>
    <message>
        <source>Not formatted: %1.</source>
        <translation>Nenaformátováno: %1.</translation>
    </message>
    <message>
        <source>No privilege to format HDD.</source>
        <translation>Chybí oprávnění k formátování HDD.</translation>
    </message>
    <message>
        <source>Hard disk </source>
        <translation>Pevný disk </translation>
    </message>
    <message>
        <source> HDD formatting failed!</source>
        <translation> – formátování disku se nezdařilo!</translation>
    </message>
</context>
</TS>
