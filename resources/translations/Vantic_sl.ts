<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK" sourcelanguage="en_US">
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
        <translation>Názov zariadenia:</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>Sériové číslo zariadenia:</translation>
    </message>
    <message>
        <source>IP Server</source>
        <translation>IP server</translation>
    </message>
    <message>
        <source>Import to group</source>
        <translation>Importovať do skupiny</translation>
    </message>
    <message>
        <source>Nick Name:</source>
        <translation>Prezývka:</translation>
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
        <translation>Súkromná doména</translation>
    </message>
    <message>
        <source>Protocol Type:</source>
        <translation>Typ protokolu:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Používateľské meno:</translation>
    </message>
</context>
<context>
    <name>CAddDecoderDialog</name>
    <message>
        <source>Add failed!</source>
        <translation>Pridanie zlyhalo!</translation>
    </message>
    <message>
        <source>Add succeed!</source>
        <translation>Pridanie prebehlo úspešne!</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>Pridávanie...</translation>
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
        <translation>Adresa DNS nesmie byť prázdna.</translation>
    </message>
    <message>
        <source>DNS address cannot contain the following symbol (&apos;).</source>
        <translation>Adresa DNS nesmie obsahovať znak (&apos;).</translation>
    </message>
    <message>
        <source>Decoder serial cannot contain the following symbol (&apos;).</source>
        <translation>Sériové číslo dekodéra nesmie obsahovať znak (&apos;).</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>Bol dosiahnutý maximálny počet zariadení.</translation>
    </message>
    <message>
        <source>IP address cannot be empty.</source>
        <translation>IP adresa nesmie byť prázdna.</translation>
    </message>
    <message>
        <source>IP address cannot contain the following symbol (&apos;).</source>
        <translation>IP adresa nesmie obsahovať znak (&apos;).</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>Prezývka nesmie byť prázdna.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Heslo nesmie byť prázdne.</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Heslo nesmie obsahovať znak (&apos;).</translation>
    </message>
    <message>
        <source>Port No. ranges from 1 to 65535.</source>
        <translation>Číslo portu: 1 až 65535.</translation>
    </message>
    <message>
        <source>The failed device(s) are:</source>
        <translation>Nepridané zariadenia:</translation>
    </message>
    <message>
        <source>This decoder already exist.</source>
        <translation>Tento dekodér už existuje.</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>Táto prezývka už existuje.</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Používateľské meno nesmie byť prázdne.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Používateľské meno nesmie obsahovať znak (&apos;).</translation>
    </message>
    <message>
        <source>Decoder number already achieved maximum.</source>
        <translation>Bol dosiahnutý maximálny počet dekodérov.</translation>
    </message>
</context>
<context>
    <name>CAlarmEvent</name>
    <message>
        <source>Clear Info</source>
        <translation>Vymazať</translation>
    </message>
    <message>
        <source>Open AutoPreview</source>
        <translation>Zapnúť automatický náhľad</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Zapnúť zvuk</translation>
    </message>
    <message>
        <source>Auto Hide</source>
        <translation>Automaticky skryť</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximalizovať</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>Do you want to configure email?</source>
        <translation>Chcete nastaviť e-mail?</translation>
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
        <translation>Naozaj chcete vymazať informácie o alarmoch?</translation>
    </message>
    <message>
        <source>Are you sure you want to clear event information?</source>
        <translation>Naozaj chcete vymazať informácie o udalostiach?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vymazať</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Vypnúť zvuk</translation>
    </message>
    <message>
        <source>Close AutoPreview</source>
        <translation>Vypnúť automatický náhľad</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zobraziť</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Skryť</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Zamknúť</translation>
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
        <translation>Porucha zariadenia</translation>
    </message>
    <message>
        <source>Other Alarm</source>
        <translation>Ostatné alarmy</translation>
    </message>
    <message>
        <source>CAlarmEvent</source>
        <translation>Alarmy a udalosti</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Udalosť</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>Zrušiť alarm</translation>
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
        <translation>Náhľad</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Odoslať e-mail</translation>
    </message>
    <message>
        <source>Show In TV Wall</source>
        <translation>Zobraziť na videostene</translation>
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
        <translation>Začiatok: %1</translation>
    </message>
    <message>
        <source>%1 Stop</source>
        <translation>Koniec: %1</translation>
    </message>
</context>
<context>
    <name>CAlarmOut</name>
    <message>
        <source>No remote config privilege.</source>
        <translation>Chýba oprávnenie na vzdialenú konfiguráciu.</translation>
    </message>
    <message>
        <source>Analog Alarm Output %1</source>
        <translation>Analógový alarmový výstup %1</translation>
    </message>
    <message>
        <source>IP Alarm Output %1</source>
        <translation>IP alarmový výstup %1</translation>
    </message>
    <message>
        <source>Opening %1 failed.</source>
        <translation>Zapnutie výstupu %1 zlyhalo.</translation>
    </message>
    <message>
        <source>Closing %1 failed.</source>
        <translation>Vypnutie výstupu %1 zlyhalo.</translation>
    </message>
</context>
<context>
    <name>CAlarmPreview</name>
    <message>
        <source>Preview</source>
        <translation>Náhľad</translation>
    </message>
</context>
<context>
    <name>CBaseDialog</name>
    <message>
        <source>Yes</source>
        <translation>Áno</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
</context>
<context>
    <name>CComplexCalendarTimePopup</name>
    <message>
        <source>Quick select</source>
        <translation>Rýchly výber</translation>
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
        <translation>Hlavné zobrazenie: živý náhľad a prehrávanie; operácie s videom </translation>
    </message>
    <message>
        <source>(e.g., picture capture, recording, PTZ control, etc.).</source>
        <translation>(napr. snímka obrazu, záznam, ovládanie PTZ atď.).</translation>
    </message>
    <message>
        <source>Emap View: Manage and display Emap and hot spots; realize Emap operations </source>
        <translation>E-mapa: správa a zobrazenie máp a aktívnych bodov; operácie s mapou </translation>
    </message>
    <message>
        <source>(e.g., operate map zoom in/out, view hot spot, display alarm, etc.).</source>
        <translation>(napr. priblíženie a oddialenie mapy, zobrazenie aktívnych bodov, zobrazenie alarmov atď.).</translation>
    </message>
    <message>
        <source>Event Search: Search and play back event record files; realize playback operation.</source>
        <translation>Hľadanie udalostí: vyhľadanie a prehrávanie súborov záznamu podľa udalostí.</translation>
    </message>
    <message>
        <source>Playback: Search and play back remote record files; realize playback operation.</source>
        <translation>Prehrávanie: vyhľadanie a prehrávanie súborov záznamu v zariadeniach.</translation>
    </message>
    <message>
        <source>Camera Import: Add, modify and delete groups; import/export camera.</source>
        <translation>Import kamier: pridanie, úprava a odstránenie skupín; import a export kamier.</translation>
    </message>
    <message>
        <source>Local Log Search: Search, view and backup of local logs (alarm, operation, system logs).</source>
        <translation>Hľadanie v miestnom denníku: vyhľadanie, zobrazenie a zálohovanie miestnych denníkov (alarmy, operácie, systém).</translation>
    </message>
    <message>
        <source>User Management: Add, modify and delete the user.</source>
        <translation>Správa používateľov: pridanie, úprava a odstránenie používateľov.</translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation>Pridelenie oprávnení jednotlivým používateľom.</translation>
    </message>
    <message>
        <source>DVR Management: Add, modify and delete the encoding device; configure parameters </source>
        <translation>Správa DVR: pridanie, úprava a odstránenie kódovacích zariadení; nastavenie parametrov </translation>
    </message>
    <message>
        <source>(e.g., network, alarm input/output, HDD, etc.) of the added device.</source>
        <translation>(napr. sieť, alarmové vstupy a výstupy, HDD atď.) pridaného zariadenia.</translation>
    </message>
    <message>
        <source>Camera Config: Configure camera parameters </source>
        <translation>Konfigurácia kamier: nastavenie parametrov kamier </translation>
    </message>
    <message>
        <source>(e.g., image quality, record schedule, motion detection, etc.).</source>
        <translation>(napr. kvalita obrazu, plán záznamu, detekcia pohybu atď.).</translation>
    </message>
    <message>
        <source>Configure the general parameters </source>
        <translation>Nastavenie všeobecných parametrov </translation>
    </message>
    <message>
        <source>(e.g., saving path of files, alarm sound, Email, etc.).</source>
        <translation>(napr. cesty na ukladanie súborov, zvuk alarmu, e-mail atď.).</translation>
    </message>
    <message>
        <source>NVR Management: Add, modify and delete NVR servers; configure their parameters.</source>
        <translation>Správa NVR: pridanie, úprava a odstránenie serverov NVR; nastavenie ich parametrov.</translation>
    </message>
    <message>
        <source>Stream Media Server Management: Add, modify and delete stream media servers; </source>
        <translation>Správa streamovacích serverov: pridanie, úprava a odstránenie streamovacích serverov; </translation>
    </message>
    <message>
        <source>choose the cameras that stream through each server.</source>
        <translation>výber kamier, ktorých stream prechádza jednotlivými servermi.</translation>
    </message>
    <message>
        <source>TV Wall: Lay out the decoders&apos; outputs on the wall; decode cameras and groups on them.</source>
        <translation>Videostena: rozmiestnenie výstupov dekodérov na stene; dekódovanie kamier a skupín na nich.</translation>
    </message>
</context>
<context>
    <name>CDBImportThread</name>
    <message>
        <source>Failed to import database, the database version is NOT valid. The database pathe: </source>
        <translation>Import databázy zlyhal, verzia databázy NIE JE platná. Cesta k databáze: </translation>
    </message>
    <message>
        <source>Failed to import database, the database version is higher than the benchmark database.</source>
        <translation>Import databázy zlyhal, verzia databázy je vyššia ako verzia referenčnej databázy.</translation>
    </message>
    <message>
        <source>Failed to import database, unable to copy database.</source>
        <translation>Import databázy zlyhal, databázu nemožno skopírovať.</translation>
    </message>
    <message>
        <source>Failed to import database, error code:</source>
        <translation>Import databázy zlyhal, kód chyby:</translation>
    </message>
    <message>
        <source>Failed to import database, the user passwords could not be protected.</source>
        <translation>Import databázy zlyhal, heslá používateľov nebolo možné ochrániť.</translation>
    </message>
    <message>
        <source>No imported database. </source>
        <translation>Žiadna importovaná databáza. </translation>
    </message>
    <message>
        <source>Invalid parameters: </source>
        <translation>Neplatné parametre: </translation>
    </message>
    <message>
        <source>Failed to import the database, failed to compress database files. Error Code: </source>
        <translation>Import databázy zlyhal, súbory databázy sa nepodarilo skomprimovať. Kód chyby: </translation>
    </message>
    <message>
        <source>Unrecognized database: </source>
        <translation>Nerozpoznaná databáza: </translation>
    </message>
    <message>
        <source>No files can be imported.</source>
        <translation>Nedajú sa importovať žiadne súbory.</translation>
    </message>
</context>
<context>
    <name>CDecodeDevManage</name>
    <message>
        <source>Add</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>Add Decoder</source>
        <translation>Pridať dekodér</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected decoder?</source>
        <translation>Naozaj chcete odstrániť vybraný dekodér?</translation>
    </message>
    <message>
        <source>Decoder Parameters</source>
        <translation>Parametre dekodéra</translation>
    </message>
    <message>
        <source>Decoder number already achieved maximum.</source>
        <translation>Bol dosiahnutý maximálny počet dekodérov.</translation>
    </message>
    <message>
        <source>Device Management</source>
        <translation>Správa zariadení</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Prihlásenie zlyhalo!</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Modify Decoder</source>
        <translation>Upraviť dekodér</translation>
    </message>
    <message>
        <source>Remote setting</source>
        <translation>Vzdialené nastavenie</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odobrať</translation>
    </message>
    <message>
        <source>Remove Decoder</source>
        <translation>Odobrať dekodér</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Hľadať...</translation>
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
        <translation>(napr. IP adresa, port atď.).</translation>
    </message>
    <message>
        <source>(e.g., alarm triggered actions, arming schedule of alarm input/output, etc.).</source>
        <translation>(napr. akcie pri alarme, plán zastráženia alarmových vstupov a výstupov atď.).</translation>
    </message>
    <message>
        <source>(e.g., device name, device number, etc.).</source>
        <translation>(napr. názov zariadenia, číslo zariadenia atď.).</translation>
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
        <translation>100M polovičný duplex</translation>
    </message>
    <message>
        <source>10M Full-Dup</source>
        <translation>10M plný duplex</translation>
    </message>
    <message>
        <source>10M Half-Dup</source>
        <translation>10M polovičný duplex</translation>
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
        <translation>Pridanie, úprava a odstránenie používateľov.</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Správca</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Všetko</translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation>Pridelenie oprávnení jednotlivým používateľom.</translation>
    </message>
    <message>
        <source>By Time</source>
        <translation>Podľa času</translation>
    </message>
    <message>
        <source>By Type</source>
        <translation>Podľa typu</translation>
    </message>
    <message>
        <source>By Type and Time</source>
        <translation>Podľa typu a času</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Názov kanála</translation>
    </message>
    <message>
        <source>Configure alarm input/output parameters </source>
        <translation>Nastavenie parametrov alarmových vstupov a výstupov </translation>
    </message>
    <message>
        <source>Configure general parameters of device </source>
        <translation>Nastavenie všeobecných parametrov zariadenia </translation>
    </message>
    <message>
        <source>Configure network parameters </source>
        <translation>Nastavenie parametrov siete </translation>
    </message>
    <message>
        <source>Configure other parameters. </source>
        <translation>Nastavenie ostatných parametrov. </translation>
    </message>
    <message>
        <source>Configure the device exception triggered actions for each exception type.</source>
        <translation>Nastavenie akcií pre jednotlivé typy porúch zariadenia.</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Ovládací panel</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Vlastné</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Device No. ranges from 1 to 255.</source>
        <translation>Číslo zariadenia: 1 až 255.</translation>
    </message>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>Port zariadenia: 2000 až 65535.</translation>
    </message>
    <message>
        <source>Display device information, </source>
        <translation>Zobrazenie informácií o zariadení, </translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Párne</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Hosť</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardvérové</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>IP Address Conflict</source>
        <translation>Konflikt IP adries</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>Neoprávnený prístup</translation>
    </message>
    <message>
        <source>Local Operator</source>
        <translation>Miestny operátor</translation>
    </message>
    <message>
        <source>Major Type</source>
        <translation>Hlavný typ</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ručne</translation>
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
        <translation>Prerušenie siete</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žiadne</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Nepárne</translation>
    </message>
    <message>
        <source>Open Upgrade File</source>
        <translation>Otvoriť súbor aktualizácie</translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation>Čas operácie</translation>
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
        <translation>Adresa vzdialeného hostiteľa</translation>
    </message>
    <message>
        <source>Remote Operator</source>
        <translation>Vzdialený operátor</translation>
    </message>
    <message>
        <source>Search and view logs.</source>
        <translation>Vyhľadanie a zobrazenie denníkov.</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Softvérové</translation>
    </message>
    <message>
        <source>Transparent Channel</source>
        <translation>Transparentný kanál</translation>
    </message>
    <message>
        <source>Upgrade Files</source>
        <translation>Súbory aktualizácie</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Používateľské meno</translation>
    </message>
    <message>
        <source>including device type, channel number, etc.</source>
        <translation>vrátane typu zariadenia, počtu kanálov atď.</translation>
    </message>
    <message>
        <source>Device name cannot contain the following symbol (&apos;).</source>
        <translation>Názov zariadenia nesmie obsahovať znak (&apos;).</translation>
    </message>
    <message>
        <source>Device NO. range is 1-255.</source>
        <translation>Číslo zariadenia: 1–255.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>IP adresa nie je správna.</translation>
    </message>
    <message>
        <source>Device port ranges is 2000-65535.</source>
        <translation>Port zariadenia: 2000–65535.</translation>
    </message>
    <message>
        <source>Subnet mask address is not correct.</source>
        <translation>Adresa masky podsiete nie je správna.</translation>
    </message>
    <message>
        <source>Default gateway is not correct.</source>
        <translation>Predvolená brána nie je správna.</translation>
    </message>
    <message>
        <source>Alarm name cannot contain the following symbol (&apos;).</source>
        <translation>Názov alarmu nesmie obsahovať znak (&apos;).</translation>
    </message>
    <message>
        <source>General </source>
        <translation>Všeobecné </translation>
    </message>
    <message>
        <source>Network </source>
        <translation>Sieť </translation>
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
        <translation>Používatelia </translation>
    </message>
    <message>
        <source>Exception </source>
        <translation>Poruchy </translation>
    </message>
    <message>
        <source>Other </source>
        <translation>Ostatné </translation>
    </message>
    <message>
        <source>Alarm In Action Settings</source>
        <translation>Akcie alarmového vstupu</translation>
    </message>
    <message>
        <source>User Parameters</source>
        <translation>Parametre používateľa</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Odstrániť používateľa</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this user?</source>
        <translation>Naozaj chcete odstrániť tohto používateľa?</translation>
    </message>
    <message>
        <source>NTP Settings</source>
        <translation>Nastavenie NTP</translation>
    </message>
    <message>
        <source>DDNS Settings</source>
        <translation>Nastavenie DDNS</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Rozšírené nastavenie</translation>
    </message>
    <message>
        <source>Save failed, Reason:User ID is error.</source>
        <translation>Uloženie zlyhalo, dôvod: chybné ID používateľa.</translation>
    </message>
    <message>
        <source>Failed to save decoder, Reason:No privilege.</source>
        <translation>Uloženie dekodéra zlyhalo, dôvod: chýba oprávnenie.</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
        <translation>Uložené. Parametre sa prejavia po reštarte zariadenia. Reštartovať teraz?</translation>
    </message>
    <message>
        <source>Save failed! Error item:</source>
        <translation>Uloženie zlyhalo! Chybná položka:</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Reštart zlyhal!</translation>
    </message>
    <message>
        <source>Do you want to save the modified settings?</source>
        <translation>Chcete uložiť zmenené nastavenia?</translation>
    </message>
    <message>
        <source>The settings of this page could not be read from the device.</source>
        <translation>Nastavenia tejto stránky nemožno zo zariadenia načítať.</translation>
    </message>
    <message>
        <source>Read Again</source>
        <translation>Načítať znova</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Miestny</translation>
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
        <translation>Nepodarilo sa načítať informácie o alarmových výstupoch.</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Hľadať...</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>Bol dosiahnutý maximálny počet zariadení.</translation>
    </message>
    <message>
        <source>Add DVR</source>
        <translation>Pridať DVR</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Pridať zariadenie</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Import zlyhal!</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>Nepodarilo sa pripojiť k zariadeniu.</translation>
    </message>
    <message>
        <source>Import Camera</source>
        <translation>Import kamier</translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation>Import prebehol úspešne!</translation>
    </message>
    <message>
        <source>This group has maximum cameras.</source>
        <translation>Táto skupina má maximálny počet kamier.</translation>
    </message>
    <message>
        <source>Already has maximum cameras.</source>
        <translation>Už je dosiahnutý maximálny počet kamier.</translation>
    </message>
    <message>
        <source>The failed channel(s) are:</source>
        <translation>Neimportované kanály:</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Nastavenie pripojenia</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Modify Device</source>
        <translation>Upraviť zariadenie</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>There is some channel at preview or playback in this device. Are you sure to delete?</source>
        <translation>Niektorý kanál tohto zariadenia je v náhľade alebo prehrávaní. Naozaj odstrániť?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected device?</source>
        <translation>Naozaj chcete odstrániť vybrané zariadenie?</translation>
    </message>
    <message>
        <source>Remove Device</source>
        <translation>Odobrať zariadenie</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Prihlásenie zlyhalo!</translation>
    </message>
    <message>
        <source>Device Parameters</source>
        <translation>Parametre zariadenia</translation>
    </message>
    <message>
        <source>Remote setting</source>
        <translation>Vzdialené nastavenie</translation>
    </message>
    <message>
        <source>No upgrade privilege.</source>
        <translation>Chýba oprávnenie na aktualizáciu.</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Alarmový výstup</translation>
    </message>
    <message>
        <source>No remote config privilege.</source>
        <translation>Chýba oprávnenie na vzdialenú konfiguráciu.</translation>
    </message>
    <message>
        <source>Create group failed!</source>
        <translation>Vytvorenie skupiny zlyhalo!</translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation>Bol dosiahnutý maximálny počet skupín.</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Pridať skupinu</translation>
    </message>
</context>
<context>
    <name>CDeviceSetalarm</name>
    <message>
        <source>All</source>
        <translation>Všetko</translation>
    </message>
    <message>
        <source>Status of Guard</source>
        <translation>Stav stráženia</translation>
    </message>
    <message>
        <source>On Guard</source>
        <translation>Zastrážené</translation>
    </message>
    <message>
        <source>Off Guard</source>
        <translation>Odstrážené</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>Zastráženie zariadení</translation>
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
        <translation>%1: zastráženie zlyhalo</translation>
    </message>
    <message>
        <source>%1: disarming failed</source>
        <translation>%1: odstráženie zlyhalo</translation>
    </message>
</context>
<context>
    <name>CDeviceTitleClass</name>
    <message>
        <source>Modify</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odobrať</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Obnoviť</translation>
    </message>
    <message>
        <source>Import to Group</source>
        <translation>Importovať do skupiny</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Konfigurácia</translation>
    </message>
</context>
<context>
    <name>CDeviceWriteEnd</name>
    <message>
        <source>Not sent: %1.</source>
        <translation>Neodoslané: %1.</translation>
    </message>
    <message>
        <source>The device did not answer. Nothing was sent to the device.</source>
        <translation>Zariadenie neodpovedalo. Do zariadenia nebolo nič odoslané.</translation>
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
        <translation>Zariadenie </translation>
    </message>
    <message>
        <source> synchronize time Successful.</source>
        <translation> – čas bol synchronizovaný.</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Synchronizovať čas</translation>
    </message>
    <message>
        <source> synchronize time failed.</source>
        <translation> – synchronizácia času zlyhala.</translation>
    </message>
</context>
<context>
    <name>CEventPlaybackPlayWnd</name>
    <message>
        <source>Download</source>
        <translation>Stiahnuť</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Snímka</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Spustiť záznam</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Zapnúť zvuk</translation>
    </message>
    <message>
        <source>Switch a channel</source>
        <translation>Prepnúť kanál</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Stiahnuť</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Snímka</translation>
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
        <translation>Chýba oprávnenie na vzdialené sťahovanie.</translation>
    </message>
    <message>
        <source>No remote snapshot privilege.</source>
        <translation>Chýba oprávnenie na vzdialenú snímku.</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>Snímka zlyhala.</translation>
    </message>
    <message>
        <source>No remote record privilege.</source>
        <translation>Chýba oprávnenie na vzdialený záznam.</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>spustenie záznamu zlyhalo.</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>Zapnutie zvuku zlyhalo.</translation>
    </message>
    <message>
        <source>Channel_</source>
        <translation>Kanál_</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Ukončiť celú obrazovku</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Zastaviť záznam</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Vypnúť zvuk</translation>
    </message>
    <message>
        <source>Play complete.</source>
        <translation>Prehrávanie dokončené.</translation>
    </message>
    <message>
        <source>Network exception occurs during VOD, VOD is terminated.</source>
        <translation>Počas prehrávania došlo k poruche siete, prehrávanie bolo ukončené.</translation>
    </message>
    <message>
        <source>Synchronizing</source>
        <translation>Synchronizácia</translation>
    </message>
    <message>
        <source>get stream timeout.</source>
        <translation>vypršal čas načítania streamu.</translation>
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
        <translation>Informácie</translation>
    </message>
    <message>
        <source>Do you want to stop playback?</source>
        <translation>Chcete zastaviť prehrávanie?</translation>
    </message>
    <message>
        <source>The start time should be earlier than  end time.</source>
        <translation>Čas začiatku musí byť skôr ako čas konca.</translation>
    </message>
    <message>
        <source>Do you want to stop playback and go on?</source>
        <translation>Chcete zastaviť prehrávanie a pokračovať?</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Hľadať...</translation>
    </message>
    <message>
        <source>Zero channel does not support this function.</source>
        <translation>Nulový kanál túto funkciu nepodporuje.</translation>
    </message>
    <message>
        <source>Remote Recording Files Query</source>
        <translation>Hľadanie súborov záznamu v zariadení</translation>
    </message>
    <message>
        <source>No files to find.</source>
        <translation>Nenašli sa žiadne súbory.</translation>
    </message>
    <message>
        <source>All channels are not available.</source>
        <translation>Žiadny kanál nie je dostupný.</translation>
    </message>
    <message>
        <source>All channels no remote playback privilege.</source>
        <translation>Žiadny kanál nemá oprávnenie na vzdialené prehrávanie.</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>Spustiť vzdialené prehrávanie</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>Spustenie vzdialeného prehrávania zlyhalo!</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>Zastaviť vzdialené prehrávanie</translation>
    </message>
</context>
<context>
    <name>CEventSearchClass</name>
    <message>
        <source>CEventSearch</source>
        <translation>Hľadanie udalostí</translation>
    </message>
    <message>
        <source>Motion Detection</source>
        <translation>Detekcia pohybu</translation>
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
        <translation>Začiatok:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Koniec:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hľadať</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>Výsledky hľadania</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Prehrať</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pozastaviť</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Sigle Frame Forword</source>
        <translation>Snímka dopredu</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Celá obrazovka</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Hlasitosť</translation>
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
        <translation>Čas začiatku</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Čas konca</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Files download</source>
        <translation>Sťahovanie súborov</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Čakanie</translation>
    </message>
    <message>
        <source>Please select download file.</source>
        <translation>Vyberte súbor na stiahnutie.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Chýba oprávnenie na vzdialené sťahovanie.</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>Spustenie vzdialeného sťahovania zlyhalo!</translation>
    </message>
    <message>
        <source>Start Remote Files Download</source>
        <translation>Spustiť vzdialené sťahovanie súborov</translation>
    </message>
    <message>
        <source>Stop Remote Files Download</source>
        <translation>Zastaviť vzdialené sťahovanie súborov</translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation>Ručne zastavené</translation>
    </message>
    <message>
        <source>Download Completed.</source>
        <translation>Sťahovanie dokončené.</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>Porucha sťahovania</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Sťahovanie</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>Sťahovanie dokončené</translation>
    </message>
</context>
<context>
    <name>CEventSearchDownLoadClass</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Stiahnuť</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>CEventSearchThread</name>
    <message>
        <source>Motion Detection</source>
        <translation>Detekcia pohybu</translation>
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
        <translation>Filter</translation>
    </message>
    <message>
        <source>Clear Text</source>
        <translation>Vymazať text</translation>
    </message>
</context>
<context>
    <name>CGroupComboBox</name>
    <message>
        <source>All Expand</source>
        <translation>Rozbaliť všetko</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Zbaliť všetko</translation>
    </message>
</context>
<context>
    <name>CGroupModel</name>
    <message>
        <source>All</source>
        <translation>Všetko</translation>
    </message>
</context>
<context>
    <name>CInputInfoDlg</name>
    <message>
        <source>Name:</source>
        <translation>Názov:</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Názov nesmie byť prázdny.</translation>
    </message>
</context>
<context>
    <name>CKBMsgProcThread</name>
    <message>
        <source>The joystick is currently switch window mode.</source>
        <translation>Joystick je v režime prepínania okien.</translation>
    </message>
    <message>
        <source>The joystick is currently PTZ control mode.</source>
        <translation>Joystick je v režime ovládania PTZ.</translation>
    </message>
    <message>
        <source>The keyboard is currently switch window mode.</source>
        <translation>Klávesnica je v režime prepínania okien.</translation>
    </message>
    <message>
        <source>The keyboard is currently PTZ control mode.</source>
        <translation>Klávesnica je v režime ovládania PTZ.</translation>
    </message>
</context>
<context>
    <name>CLoadLogFileUi</name>
    <message>
        <source>Log Type:</source>
        <translation>Typ denníka:</translation>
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
        <translation>Čas operácie</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Obsah</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Používateľské meno</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>Názov servera</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Názov kanála</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Akcia</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>Poznámka k alarmu</translation>
    </message>
    <message>
        <source>The start time should be earlier than  end time.</source>
        <translation>Čas začiatku musí byť skôr ako čas konca.</translation>
    </message>
    <message>
        <source>Only support the log query within one month period.</source>
        <translation>Hľadanie v denníku je možné len v rozmedzí jedného mesiaca.</translation>
    </message>
    <message>
        <source>Local Log Search</source>
        <translation>Hľadanie v miestnom denníku</translation>
    </message>
    <message>
        <source> is not exist.</source>
        <translation> neexistuje.</translation>
    </message>
    <message>
        <source>No log to backup.</source>
        <translation>Žiadne denníky na zálohovanie.</translation>
    </message>
    <message>
        <source>Please search the log again before backing it up.</source>
        <translation>Pred zálohovaním denníka ho znova vyhľadajte.</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Zápis...</translation>
    </message>
    <message>
        <source>Local Log Backup</source>
        <translation>Záloha miestneho denníka</translation>
    </message>
    <message>
        <source>Backup successful.</source>
        <translation>Záloha bola vytvorená.</translation>
    </message>
    <message>
        <source>Open file failed!</source>
        <translation>Otvorenie súboru zlyhalo!</translation>
    </message>
    <message>
        <source>Write file failed!</source>
        <translation>Zápis súboru zlyhal!</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Neznáma chyba.</translation>
    </message>
</context>
<context>
    <name>CLocalLogWidgetClass</name>
    <message>
        <source>Log Type:</source>
        <translation>Typ denníka:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Používateľ:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Čas začiatku:</translation>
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
        <translation>Čas konca:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Kamera:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hľadať</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Zálohovať</translation>
    </message>
</context>
<context>
    <name>CLocationViewWidget</name>
    <message>
        <source>Use space to separate the keywords.</source>
        <translation>Kľúčové slová oddeľte medzerou.</translation>
    </message>
</context>
<context>
    <name>CLogBackup</name>
    <message>
        <source>File Path:</source>
        <translation>Cesta k súboru:</translation>
    </message>
    <message>
        <source>Backup Log</source>
        <translation>Zálohovať denník</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Zálohovať</translation>
    </message>
    <message>
        <source>Select Log Backup File</source>
        <translation>Vyberte súbor na zálohu denníka</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>Cesta k súboru nesmie byť prázdna.</translation>
    </message>
</context>
<context>
    <name>CLogSubTypeModel</name>
    <message>
        <source>All</source>
        <translation>Všetko</translation>
    </message>
    <message>
        <source>Sensor Alarm</source>
        <translation>Alarm senzora</translation>
    </message>
    <message>
        <source>HDD Full Alarm</source>
        <translation>Alarm: HDD plný</translation>
    </message>
    <message>
        <source>Video lost Alarm</source>
        <translation>Alarm: strata videa</translation>
    </message>
    <message>
        <source>Motion Detection Alarm</source>
        <translation>Alarm: detekcia pohybu</translation>
    </message>
    <message>
        <source>HDD unFormatted Alarm</source>
        <translation>Alarm: HDD nenaformátovaný</translation>
    </message>
    <message>
        <source>HDD R/W error Alarm</source>
        <translation>Alarm: chyba čítania/zápisu HDD</translation>
    </message>
    <message>
        <source>Video tampering Alarm</source>
        <translation>Alarm: sabotáž videa</translation>
    </message>
    <message>
        <source>Video Standard Mismatch Alarm</source>
        <translation>Alarm: nezhoda video štandardu</translation>
    </message>
    <message>
        <source>Illegal Access Alarm</source>
        <translation>Alarm: neoprávnený prístup</translation>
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
        <translation>Alarm: nezhoda rozlíšenia vstupu a záznamu</translation>
    </message>
    <message>
        <source>Unknow Alarm</source>
        <translation>Neznámy alarm</translation>
    </message>
    <message>
        <source>Pir Alarm</source>
        <translation>Alarm PIR</translation>
    </message>
    <message>
        <source>Wireless Alarm</source>
        <translation>Bezdrôtový alarm</translation>
    </message>
    <message>
        <source>Emergency Alarm</source>
        <translation>Núdzový alarm</translation>
    </message>
    <message>
        <source>Cross armed surface Alarm</source>
        <translation>Alarm: prekročenie stráženej plochy</translation>
    </message>
    <message>
        <source>Enter Alarm</source>
        <translation>Alarm: vstup do oblasti</translation>
    </message>
    <message>
        <source>Leave Alarm</source>
        <translation>Alarm: opustenie oblasti</translation>
    </message>
    <message>
        <source>Intrusion Alarm</source>
        <translation>Alarm: narušenie</translation>
    </message>
    <message>
        <source>Loitering Alarm</source>
        <translation>Alarm: potulovanie</translation>
    </message>
    <message>
        <source>Things take place Alarm</source>
        <translation>Alarm: incident</translation>
    </message>
    <message>
        <source>Parking Alarm</source>
        <translation>Alarm: parkovanie</translation>
    </message>
    <message>
        <source>Rapid motion Alarm</source>
        <translation>Alarm: rýchly pohyb</translation>
    </message>
    <message>
        <source>People Gathering Alarm</source>
        <translation>Alarm: zhromažďovanie osôb</translation>
    </message>
    <message>
        <source>Device Manage</source>
        <translation>Správa zariadení</translation>
    </message>
    <message>
        <source>Group Manage</source>
        <translation>Správa skupín</translation>
    </message>
    <message>
        <source>Network Preview</source>
        <translation>Sieťový náhľad</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Voice Talk</source>
        <translation>Hlasová komunikácia</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Synchronizácia</translation>
    </message>
    <message>
        <source>Channel Parameters Settings</source>
        <translation>Nastavenie parametrov kanála</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Prehrávanie</translation>
    </message>
    <message>
        <source>Preview Snapshot File</source>
        <translation>Súbor snímky z náhľadu</translation>
    </message>
    <message>
        <source>Local Playback</source>
        <translation>Miestne prehrávanie</translation>
    </message>
    <message>
        <source>Local File Backup</source>
        <translation>Záloha miestnych súborov</translation>
    </message>
    <message>
        <source>Device Parameters Settings</source>
        <translation>Nastavenie parametrov zariadenia</translation>
    </message>
    <message>
        <source>Log Search</source>
        <translation>Hľadanie v denníku</translation>
    </message>
    <message>
        <source>Log Backup</source>
        <translation>Záloha denníka</translation>
    </message>
    <message>
        <source>EMap Manage</source>
        <translation>Správa e-máp</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Odoslať e-mail</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>Miestne nastavenie</translation>
    </message>
    <message>
        <source>User Manage</source>
        <translation>Správa používateľov</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Vysielanie</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>Zastráženie zariadení</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>Prihlásenie používateľa</translation>
    </message>
    <message>
        <source>User Logout</source>
        <translation>Odhlásenie používateľa</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Zamknúť</translation>
    </message>
    <message>
        <source>UnLock</source>
        <translation>Odomknúť</translation>
    </message>
</context>
<context>
    <name>CLogTypeModel</name>
    <message>
        <source>Alarm Log</source>
        <translation>Denník alarmov</translation>
    </message>
    <message>
        <source>Operation Log</source>
        <translation>Denník operácií</translation>
    </message>
    <message>
        <source>System Log</source>
        <translation>Systémový denník</translation>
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
        <translation>Chýba oprávnenie na zatvorenie programu.</translation>
    </message>
</context>
<context>
    <name>CMainviewGroupModel</name>
    <message>
        <source>Local Clips</source>
        <translation>Miestne klipy</translation>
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
        <translation>Snímka</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Spustiť záznam</translation>
    </message>
    <message>
        <source>Start Talking</source>
        <translation>Začať hovor</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>Stav kamery</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>Konfigurácia kamery</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Synchronizovať čas</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>Hlavný stream</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>Vedľajší stream</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>Rozbaliť všetko</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Zbaliť všetko</translation>
    </message>
    <message>
        <source>All Main Stream</source>
        <translation>Všetko – hlavný stream</translation>
    </message>
    <message>
        <source>All Sub Stream</source>
        <translation>Všetko – vedľajší stream</translation>
    </message>
    <message>
        <source>Stop Talking</source>
        <translation>Ukončiť hovor</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Zastaviť záznam</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>Uložené. Prejaví sa po opätovnom pripojení.</translation>
    </message>
    <message>
        <source>Setting succeed, it will take effect after reconnecting.</source>
        <translation>Nastavenie prebehlo, prejaví sa po opätovnom pripojení.</translation>
    </message>
</context>
<context>
    <name>CNVRChannel</name>
    <message>
        <source>All</source>
        <translation>Všetko</translation>
    </message>
</context>
<context>
    <name>CNVRConfig</name>
    <message>
        <source>Login failed!</source>
        <translation>Prihlásenie zlyhalo!</translation>
    </message>
    <message>
        <source>NVR Parameters</source>
        <translation>Parametre NVR</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Čakajte, prosím...</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Načítava sa...</translation>
    </message>
    <message>
        <source>Save failed, Reason:User ID is error.</source>
        <translation>Uloženie zlyhalo, dôvod: chybné ID používateľa.</translation>
    </message>
    <message>
        <source>Save failed! Reason:No privilege.</source>
        <translation>Uloženie zlyhalo! Dôvod: chýba oprávnenie.</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Ukladá sa...</translation>
    </message>
    <message>
        <source>Save failed! Error item:</source>
        <translation>Uloženie zlyhalo! Chybná položka:</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
        <translation>Uložené. Parametre sa prejavia po reštarte zariadenia. Reštartovať teraz?</translation>
    </message>
    <message>
        <source>Rebooting...</source>
        <translation>Reštartuje sa...</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Reštart zlyhal!</translation>
    </message>
    <message>
        <source>Do you want to save the modified settings?</source>
        <translation>Chcete uložiť zmenené nastavenia?</translation>
    </message>
    <message>
        <source>No privilege to reboot NVR.</source>
        <translation>Chýba oprávnenie na reštart NVR.</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Reštart</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot NVR?</source>
        <translation>Naozaj chcete reštartovať NVR?</translation>
    </message>
    <message>
        <source>Reset NVR</source>
        <translation>Reset NVR</translation>
    </message>
    <message>
        <source>Are you sure you want to resume factory settings?</source>
        <translation>Naozaj chcete obnoviť výrobné nastavenia?</translation>
    </message>
    <message>
        <source>No privilege to resume factory settings!</source>
        <translation>Chýba oprávnenie na obnovenie výrobných nastavení!</translation>
    </message>
    <message>
        <source>Resume factory default failed!</source>
        <translation>Obnovenie výrobných nastavení zlyhalo!</translation>
    </message>
    <message>
        <source>Resume factory default successful, reboot to make all changes take effect, reboot now?</source>
        <translation>Výrobné nastavenia obnovené, zmeny sa prejavia po reštarte. Reštartovať teraz?</translation>
    </message>
    <message>
        <source>Please select one disk at least.</source>
        <translation>Vyberte aspoň jeden disk.</translation>
    </message>
    <message>
        <source>Format HDD</source>
        <translation>Formátovať HDD</translation>
    </message>
    <message>
        <source>Formatting erases all data on the selected disk. Continue?</source>
        <translation>Formátovanie vymaže všetky údaje na vybranom disku. Pokračovať?</translation>
    </message>
    <message>
        <source>Format Completed</source>
        <translation>Formátovanie dokončené</translation>
    </message>
    <message>
        <source>Format HDD successful, you need to reboot the NVR. Do you want to reboot it now?</source>
        <translation>HDD bol naformátovaný, je potrebný reštart NVR. Reštartovať teraz?</translation>
    </message>
    <message>
        <source>Formatting HDD </source>
        <translation>Formátovanie disku </translation>
    </message>
    <message>
        <source>Display device information, </source>
        <translation>Zobrazenie informácií o zariadení, </translation>
    </message>
    <message>
        <source>including device type, channel number, etc.</source>
        <translation>vrátane typu zariadenia, počtu kanálov atď.</translation>
    </message>
    <message>
        <source>Configure general parameters of device </source>
        <translation>Nastavenie všeobecných parametrov zariadenia </translation>
    </message>
    <message>
        <source>(e.g., device name, device number, etc.).</source>
        <translation>(napr. názov zariadenia, číslo zariadenia atď.).</translation>
    </message>
    <message>
        <source>Configure channel parameters of a device </source>
        <translation>Nastavenie parametrov kanálov zariadenia </translation>
    </message>
    <message>
        <source>(e.g., add/delete IP camera, etc.).</source>
        <translation>(napr. pridanie a odstránenie IP kamier atď.).</translation>
    </message>
    <message>
        <source>Configure record schedule.</source>
        <translation>Nastavenie plánu záznamu.</translation>
    </message>
    <message>
        <source>Configure network parameters </source>
        <translation>Nastavenie parametrov siete </translation>
    </message>
    <message>
        <source>(e.g., IP address, port, etc.).</source>
        <translation>(napr. IP adresa, port atď.).</translation>
    </message>
    <message>
        <source>Add, modify and delete the user.</source>
        <translation>Pridanie, úprava a odstránenie používateľov.</translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation>Pridelenie oprávnení jednotlivým používateľom.</translation>
    </message>
    <message>
        <source>Configure HDD parameters.</source>
        <translation>Nastavenie parametrov HDD.</translation>
    </message>
    <message>
        <source>Configure the device exception triggered actions for each exception type.</source>
        <translation>Nastavenie akcií pre jednotlivé typy porúch zariadenia.</translation>
    </message>
    <message>
        <source>Search the record files of a device.</source>
        <translation>Hľadanie súborov záznamu zariadenia.</translation>
    </message>
    <message>
        <source>Search and view logs.</source>
        <translation>Vyhľadanie a zobrazenie denníkov.</translation>
    </message>
    <message>
        <source>Device No. ranges from 1 to 255.</source>
        <translation>Číslo zariadenia: 1 až 255.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Áno</translation>
    </message>
    <message>
        <source>10M Half-Dup</source>
        <translation>10M polovičný duplex</translation>
    </message>
    <message>
        <source>10M Full-Dup</source>
        <translation>10M plný duplex</translation>
    </message>
    <message>
        <source>100M Half-Dup</source>
        <translation>100M polovičný duplex</translation>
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
        <translation>Port zariadenia: 2000 až 65535.</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Používateľské meno</translation>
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
        <translation>Vlastné</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>Prerušenie siete</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>Neoprávnený prístup</translation>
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
        <translation>Voľné miesto (MB)</translation>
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
        <translation>Nastavenie NTP</translation>
    </message>
    <message>
        <source>DDNS Settings</source>
        <translation>Nastavenie DDNS</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Rozšírené nastavenie</translation>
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
        <translation>Kopírovať do</translation>
    </message>
    <message>
        <source>User Parameters</source>
        <translation>Parametre používateľa</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Odstrániť používateľa</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this user?</source>
        <translation>Naozaj chcete odstrániť tohto používateľa?</translation>
    </message>
    <message>
        <source>Normal Status</source>
        <translation>Normálny</translation>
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
        <translation>Nezodpovedá</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Spánok</translation>
    </message>
    <message>
        <source>Off Line</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Miestny</translation>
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
        <translation>Hosť</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operátor</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Správca</translation>
    </message>
    <message>
        <source>General </source>
        <translation>Všeobecné </translation>
    </message>
    <message>
        <source>Channels </source>
        <translation>Kanály </translation>
    </message>
    <message>
        <source>Network </source>
        <translation>Sieť </translation>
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
        <translation>Používatelia </translation>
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
        <translation>Číslo zariadenia: 1–255.</translation>
    </message>
    <message>
        <source>IP Address cannot be empty.</source>
        <translation>IP adresa nesmie byť prázdna.</translation>
    </message>
    <message>
        <source>IP Address is not correct.</source>
        <translation>IP adresa nie je správna.</translation>
    </message>
    <message>
        <source>Device Port range is 2000-65535.</source>
        <translation>Port zariadenia: 2000–65535.</translation>
    </message>
    <message>
        <source>Subnet mask address cannot be empty.</source>
        <translation>Adresa masky podsiete nesmie byť prázdna.</translation>
    </message>
    <message>
        <source>Subnet mask address is not correct.</source>
        <translation>Adresa masky podsiete nie je správna.</translation>
    </message>
    <message>
        <source>Default gateway cannot be empty.</source>
        <translation>Predvolená brána nesmie byť prázdna.</translation>
    </message>
    <message>
        <source>Default Gateway is not correct.</source>
        <translation>Predvolená brána nie je správna.</translation>
    </message>
    <message>
        <source>IPC </source>
        <translation>IPC </translation>
    </message>
    <message>
        <source>Group Name:</source>
        <translation>Názov skupiny:</translation>
    </message>
    <message>
        <source> Camera Name:</source>
        <translation> Názov kamery:</translation>
    </message>
    <message>
        <source>No groups containing this camera are found.</source>
        <translation>Nenašli sa skupiny s touto kamerou.</translation>
    </message>
    <message>
        <source>The groups containing this camera are:</source>
        <translation>Skupiny s touto kamerou:</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Odstrániť kanál</translation>
    </message>
    <message>
        <source>Are you sure you want to delete channel?</source>
        <translation>Naozaj chcete odstrániť kanál?</translation>
    </message>
    <message>
        <source>Add Channels</source>
        <translation>Pridať kanály</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Hľadá sa...</translation>
    </message>
    <message>
        <source>No privilege to query files.</source>
        <translation>Chýba oprávnenie na hľadanie súborov.</translation>
    </message>
    <message>
        <source>File search failed!</source>
        <translation>Hľadanie súborov zlyhalo!</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Všetko</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Odomknuté</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Zamknuté</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Názov súboru</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Veľkosť</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Čas začiatku</translation>
    </message>
    <message>
        <source>Stop Time</source>
        <translation>Čas konca</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Zobraziť</translation>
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
        <translation>Operácia</translation>
    </message>
    <message>
        <source>No query log privilege.</source>
        <translation>Chýba oprávnenie na hľadanie v denníku.</translation>
    </message>
    <message>
        <source>Log search failed!</source>
        <translation>Hľadanie v denníku zlyhalo!</translation>
    </message>
    <message>
        <source>No log found!</source>
        <translation>Nenašiel sa žiadny záznam v denníku!</translation>
    </message>
    <message>
        <source>By Type</source>
        <translation>Podľa typu</translation>
    </message>
    <message>
        <source>By Time</source>
        <translation>Podľa času</translation>
    </message>
    <message>
        <source>By Type and Time</source>
        <translation>Podľa typu a času</translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation>Čas operácie</translation>
    </message>
    <message>
        <source>Major Type</source>
        <translation>Hlavný typ</translation>
    </message>
    <message>
        <source>Minor Type</source>
        <translation>Podtyp</translation>
    </message>
    <message>
        <source>Remote Operator</source>
        <translation>Vzdialený operátor</translation>
    </message>
    <message>
        <source>Local Operator</source>
        <translation>Miestny operátor</translation>
    </message>
    <message>
        <source>Remote Host Address</source>
        <translation>Adresa vzdialeného hostiteľa</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Názov kanála</translation>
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
        <translation>Začiatok pohybu</translation>
    </message>
    <message>
        <source>Motion Detection Stops</source>
        <translation>Koniec pohybu</translation>
    </message>
    <message>
        <source>Video Tampering Starts</source>
        <translation>Začiatok sabotáže videa</translation>
    </message>
    <message>
        <source>Video Tampering Stops</source>
        <translation>Koniec sabotáže videa</translation>
    </message>
    <message>
        <source>Signal Lost</source>
        <translation>Strata signálu</translation>
    </message>
    <message>
        <source>HDD Full</source>
        <translation>HDD plný</translation>
    </message>
    <message>
        <source>HDD Fault</source>
        <translation>Chyba HDD</translation>
    </message>
    <message>
        <source>DCD Lost</source>
        <translation>Strata DCD</translation>
    </message>
    <message>
        <source>IP Address Conflict</source>
        <translation>Konflikt IP adries</translation>
    </message>
    <message>
        <source>Record Fault</source>
        <translation>Chyba záznamu</translation>
    </message>
    <message>
        <source>IPC Link Disconnect</source>
        <translation>Odpojenie IPC</translation>
    </message>
    <message>
        <source>Video Input Exception</source>
        <translation>Porucha videovstupu</translation>
    </message>
    <message>
        <source>IP camera has duplicated IP address</source>
        <translation>IP kamera má duplicitnú IP adresu</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Zapnutie</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Vypnutie</translation>
    </message>
    <message>
        <source>Illegal Shutdown</source>
        <translation>Nesprávne vypnutie</translation>
    </message>
    <message>
        <source>Local Reboot Device</source>
        <translation>Miestny reštart zariadenia</translation>
    </message>
    <message>
        <source>Local Login</source>
        <translation>Miestne prihlásenie</translation>
    </message>
    <message>
        <source>Local Logout</source>
        <translation>Miestne odhlásenie</translation>
    </message>
    <message>
        <source>Local Settings</source>
        <translation>Miestne nastavenie</translation>
    </message>
    <message>
        <source>Local Playback by File</source>
        <translation>Miestne prehrávanie podľa súboru</translation>
    </message>
    <message>
        <source>Local Playback by Time</source>
        <translation>Miestne prehrávanie podľa času</translation>
    </message>
    <message>
        <source>Local Start Recording</source>
        <translation>Miestne spustenie záznamu</translation>
    </message>
    <message>
        <source>Local Stop Recording</source>
        <translation>Miestne zastavenie záznamu</translation>
    </message>
    <message>
        <source>Local PTZ Control</source>
        <translation>Miestne ovládanie PTZ</translation>
    </message>
    <message>
        <source>Local Preview</source>
        <translation>Miestny náhľad</translation>
    </message>
    <message>
        <source>Local Time Configuration</source>
        <translation>Miestne nastavenie času</translation>
    </message>
    <message>
        <source>Local Upgrade</source>
        <translation>Miestna aktualizácia</translation>
    </message>
    <message>
        <source>Local Export Recording Files</source>
        <translation>Miestny export súborov záznamu</translation>
    </message>
    <message>
        <source>Local Formating HDD</source>
        <translation>Miestne formátovanie HDD</translation>
    </message>
    <message>
        <source>Local Export Config File</source>
        <translation>Miestny export konfiguračného súboru</translation>
    </message>
    <message>
        <source>Local Import Config File</source>
        <translation>Miestny import konfiguračného súboru</translation>
    </message>
    <message>
        <source>Local Backup File</source>
        <translation>Miestna záloha súboru</translation>
    </message>
    <message>
        <source>Local Lock Recording Files</source>
        <translation>Miestne zamknutie súborov záznamu</translation>
    </message>
    <message>
        <source>Local Unlock Recording Files</source>
        <translation>Miestne odomknutie súborov záznamu</translation>
    </message>
    <message>
        <source>Manually Clear and Trigger Alarm Locally</source>
        <translation>Miestne ručné zrušenie a spustenie alarmu</translation>
    </message>
    <message>
        <source>Local Add IPC</source>
        <translation>Miestne pridanie IPC</translation>
    </message>
    <message>
        <source>Local Delete IPC</source>
        <translation>Miestne odstránenie IPC</translation>
    </message>
    <message>
        <source>Local Configure IPC</source>
        <translation>Miestna konfigurácia IPC</translation>
    </message>
    <message>
        <source>Local Start Backup</source>
        <translation>Miestne spustenie zálohy</translation>
    </message>
    <message>
        <source>Local Stop Backup</source>
        <translation>Miestne zastavenie zálohy</translation>
    </message>
    <message>
        <source>Local Backup Start Time</source>
        <translation>Čas začiatku miestnej zálohy</translation>
    </message>
    <message>
        <source>Local Backup End Time</source>
        <translation>Čas konca miestnej zálohy</translation>
    </message>
    <message>
        <source>Add Local Net Disk</source>
        <translation>Miestne pridanie sieťového disku</translation>
    </message>
    <message>
        <source>Delete Local Net Disk</source>
        <translation>Miestne odstránenie sieťového disku</translation>
    </message>
    <message>
        <source>Configure Local Net Disk</source>
        <translation>Miestna konfigurácia sieťového disku</translation>
    </message>
    <message>
        <source>Remote Login</source>
        <translation>Vzdialené prihlásenie</translation>
    </message>
    <message>
        <source>Remote Logout</source>
        <translation>Vzdialené odhlásenie</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>Vzdialené spustenie záznamu</translation>
    </message>
    <message>
        <source>Stop Start Recording</source>
        <translation>Zastavenie spusteného záznamu</translation>
    </message>
    <message>
        <source>Establish Transparent Channel</source>
        <translation>Nadviazanie transparentného kanála</translation>
    </message>
    <message>
        <source>Disconnect Transparent Channel</source>
        <translation>Odpojenie transparentného kanála</translation>
    </message>
    <message>
        <source>Get Parameters Remotely</source>
        <translation>Vzdialené načítanie parametrov</translation>
    </message>
    <message>
        <source>Set Parameters Remotely</source>
        <translation>Vzdialené nastavenie parametrov</translation>
    </message>
    <message>
        <source>Get Status Remotely</source>
        <translation>Vzdialené načítanie stavu</translation>
    </message>
    <message>
        <source>Arm Software Remotely</source>
        <translation>Vzdialené zastráženie</translation>
    </message>
    <message>
        <source>Disarm Software Remotely</source>
        <translation>Vzdialené odstráženie</translation>
    </message>
    <message>
        <source>Remote Reboot</source>
        <translation>Vzdialený reštart</translation>
    </message>
    <message>
        <source>Voice Talking Starts</source>
        <translation>Začiatok hlasovej komunikácie</translation>
    </message>
    <message>
        <source>Voice Talking Ends</source>
        <translation>Koniec hlasovej komunikácie</translation>
    </message>
    <message>
        <source>Remote Upgrade</source>
        <translation>Vzdialená aktualizácia</translation>
    </message>
    <message>
        <source>Playback by File Remotely</source>
        <translation>Vzdialené prehrávanie podľa súboru</translation>
    </message>
    <message>
        <source>Playback by Time Remotely</source>
        <translation>Vzdialené prehrávanie podľa času</translation>
    </message>
    <message>
        <source>PTZ Control Remotely</source>
        <translation>Vzdialené ovládanie PTZ</translation>
    </message>
    <message>
        <source>Remote Format HDD</source>
        <translation>Vzdialené formátovanie HDD</translation>
    </message>
    <message>
        <source>Remote Shutdown</source>
        <translation>Vzdialené vypnutie</translation>
    </message>
    <message>
        <source>Remote Lock File</source>
        <translation>Vzdialené zamknutie súboru</translation>
    </message>
    <message>
        <source>Remote Unlock File</source>
        <translation>Vzdialené odomknutie súboru</translation>
    </message>
    <message>
        <source>Remote Export Config File</source>
        <translation>Vzdialený export konfiguračného súboru</translation>
    </message>
    <message>
        <source>Remote Import Config File</source>
        <translation>Vzdialený import konfiguračného súboru</translation>
    </message>
    <message>
        <source>Export Recording Files Remotely</source>
        <translation>Vzdialený export súborov záznamu</translation>
    </message>
    <message>
        <source>Remote Manual Alarm</source>
        <translation>Vzdialený ručný alarm</translation>
    </message>
    <message>
        <source>Remote Add IPC</source>
        <translation>Vzdialené pridanie IPC</translation>
    </message>
    <message>
        <source>Remote Delete IPC</source>
        <translation>Vzdialené odstránenie IPC</translation>
    </message>
    <message>
        <source>Remote Configure IPC</source>
        <translation>Vzdialená konfigurácia IPC</translation>
    </message>
    <message>
        <source>Intelligent LIB Restart</source>
        <translation>Reštart inteligentnej knižnice</translation>
    </message>
    <message>
        <source>Add Net Disk Remotely</source>
        <translation>Vzdialené pridanie sieťového disku</translation>
    </message>
    <message>
        <source>Delete Net Disk Remotely</source>
        <translation>Vzdialené odstránenie sieťového disku</translation>
    </message>
    <message>
        <source>Configure Net Disk Remotely</source>
        <translation>Vzdialená konfigurácia sieťového disku</translation>
    </message>
    <message>
        <source>HDD Information</source>
        <translation>Informácie o HDD</translation>
    </message>
    <message>
        <source>SMART Information</source>
        <translation>Informácie SMART</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Spustiť záznam</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Zastaviť záznam</translation>
    </message>
    <message>
        <source>Recording Timeout</source>
        <translation>Časový limit záznamu</translation>
    </message>
    <message>
        <source>Device Connect the front-end(IPC,etc.)</source>
        <translation>Zariadenie pripojilo perifériu (IPC atď.)</translation>
    </message>
    <message>
        <source>Device Disconnect the front-end(IPC,etc.)</source>
        <translation>Zariadenie odpojilo perifériu (IPC atď.)</translation>
    </message>
    <message>
        <source>Network HDD Information</source>
        <translation>Informácie o sieťovom HDD</translation>
    </message>
    <message>
        <source>Raid Information</source>
        <translation>Informácie o RAID</translation>
    </message>
    <message>
        <source>The disks could not be read again.</source>
        <translation>Disky nemožno znova načítať.</translation>
    </message>
    <message>
        <source>The settings of this page could not be read from the device.</source>
        <translation>Nastavenia tejto stránky nemožno zo zariadenia načítať.</translation>
    </message>
    <message>
        <source>Read Again</source>
        <translation>Načítať znova</translation>
    </message>
</context>
<context>
    <name>CPacketSet</name>
    <message>
        <source>Position range is 0 to 255.</source>
        <translation>Pozícia: 0 až 255.</translation>
    </message>
    <message>
        <source>Hex must be even number, please input again.</source>
        <translation>Počet šestnástkových číslic musí byť párny, zadajte znova.</translation>
    </message>
    <message>
        <source>Please input valid hex digit.</source>
        <translation>Zadajte platné šestnástkové číslice.</translation>
    </message>
    <message>
        <source>Position cannot be empty.</source>
        <translation>Pozícia nesmie byť prázdna.</translation>
    </message>
</context>
<context>
    <name>CPacketSetClass</name>
    <message>
        <source>Packet Identification</source>
        <translation>Identifikácia paketu</translation>
    </message>
    <message>
        <source>Start Identifier:</source>
        <translation>Počiatočný identifikátor:</translation>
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
        <translation>Filter dátových paketov</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Povoliť</translation>
    </message>
    <message>
        <source>Filter text:</source>
        <translation>Text filtra:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Pozícia:</translation>
    </message>
</context>
<context>
    <name>CPageInfo</name>
    <message>
        <source>Previous</source>
        <translation>Predchádzajúci</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Ďalší</translation>
    </message>
</context>
<context>
    <name>CPathComboBox</name>
    <message>
        <source>Select Directory</source>
        <translation>Vybrať priečinok</translation>
    </message>
</context>
<context>
    <name>CPlayerForm</name>
    <message>
        <source>Play</source>
        <translation>Prehrať</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rýchlo</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Pomaly</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Snímka</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pozastaviť</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Snímka</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Otvoriť súbor</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Zapnúť zvuk</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Vypnúť zvuk</translation>
    </message>
</context>
<context>
    <name>CProgress</name>
    <message>
        <source>Progress</source>
        <translation>Priebeh</translation>
    </message>
</context>
<context>
    <name>CQuitClass</name>
    <message>
        <source>CQuit</source>
        <translation>Ukončenie</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Naozaj chcete program ukončiť?</translation>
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
        <translation>Str.</translation>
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
        <translation>Pohyb | Alarmový vstup | PIR | Bezdrôtový | Núdzový záznam</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Všetko</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Plán</translation>
    </message>
    <message>
        <source>Motion Detection</source>
        <translation>Detekcia pohybu</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Approach Alarm</source>
        <translation>Alarm priblíženia</translation>
    </message>
    <message>
        <source>CashOut Alarm</source>
        <translation>Alarm výdaja hotovosti</translation>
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
        <translation>Ručný záznam</translation>
    </message>
    <message>
        <source>Intelligent Record</source>
        <translation>Inteligentný záznam</translation>
    </message>
    <message>
        <source>Vibration Alarm</source>
        <translation>Alarm vibrácií</translation>
    </message>
    <message>
        <source>Environment Alarm</source>
        <translation>Alarm prostredia</translation>
    </message>
    <message>
        <source>Intelligent Alarm</source>
        <translation>Inteligentný alarm</translation>
    </message>
    <message>
        <source>PIR Record</source>
        <translation>Záznam PIR</translation>
    </message>
    <message>
        <source>Wireless Record</source>
        <translation>Bezdrôtový záznam</translation>
    </message>
    <message>
        <source>Emergency Record</source>
        <translation>Núdzový záznam</translation>
    </message>
</context>
<context>
    <name>CSearchLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Hľadať...</translation>
    </message>
</context>
<context>
    <name>CSplashScreen</name>
    <message>
        <source>Init Client...</source>
        <translation>Spúšťa sa klient...</translation>
    </message>
</context>
<context>
    <name>CStreamConfig</name>
    <message>
        <source>mic in</source>
        <translation>Mikrofónový vstup</translation>
    </message>
    <message>
        <source>line in</source>
        <translation>Linkový vstup</translation>
    </message>
    <message>
        <source>Configure video parameters </source>
        <translation>Nastavenie parametrov videa </translation>
    </message>
    <message>
        <source>(e.g., brightness, hue, contrast, saturation, etc.).</source>
        <translation>(napr. jas, odtieň, kontrast, sýtosť atď.).</translation>
    </message>
    <message>
        <source>Configure image quality, resolution and other parameters for the video.</source>
        <translation>Nastavenie kvality obrazu, rozlíšenia a ďalších parametrov videa.</translation>
    </message>
    <message>
        <source>Configure record schedule.</source>
        <translation>Nastavenie plánu záznamu.</translation>
    </message>
    <message>
        <source>Configure display parameters, including OSD, privacy mask, etc.</source>
        <translation>Nastavenie parametrov zobrazenia vrátane OSD, masky súkromia atď.</translation>
    </message>
    <message>
        <source>Configure motion detection parameters </source>
        <translation>Nastavenie parametrov detekcie pohybu </translation>
    </message>
    <message>
        <source>(e.g., arming schedule, alarm triggered actions, detecting area, etc.).</source>
        <translation>(napr. plán zastráženia, akcie pri alarme, oblasť detekcie atď.).</translation>
    </message>
    <message>
        <source>Configure video tampering parameters </source>
        <translation>Nastavenie parametrov sabotáže videa </translation>
    </message>
    <message>
        <source>Configure video loss detection parameters </source>
        <translation>Nastavenie parametrov detekcie straty videa </translation>
    </message>
    <message>
        <source>(e.g., arming time, alarm triggered actions, etc.).</source>
        <translation>(napr. čas zastráženia, akcie pri alarme atď.).</translation>
    </message>
    <message>
        <source>Configure PTZ parameters (e.g., baud rate, protocol, PTZ address, etc.).</source>
        <translation>Nastavenie parametrov PTZ (napr. prenosová rýchlosť, protokol, adresa PTZ atď.).</translation>
    </message>
    <message>
        <source>Configure connection parameters </source>
        <translation>Nastavenie parametrov pripojenia </translation>
    </message>
    <message>
        <source>(e.g., protocol, stream type, enable/disable stream media server, etc.).</source>
        <translation>(napr. protokol, typ streamu, zapnutie/vypnutie streamovacieho servera atď.).</translation>
    </message>
    <message>
        <source>The settings could not be read from the device. They are read again once it answers.</source>
        <translation>Nastavenia sa nepodarilo načítať zo zariadenia. Načítajú sa znova, keď zariadenie odpovie.</translation>
    </message>
    <message>
        <source>Quality settings modified, do you want to save now?</source>
        <translation>Nastavenie kvality bolo zmenené. Uložiť teraz?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>Picture Settings: Brightness</source>
        <translation>Nastavenie obrazu: jas</translation>
    </message>
    <message>
        <source>Picture Settings: Contrast</source>
        <translation>Nastavenie obrazu: kontrast</translation>
    </message>
    <message>
        <source>Picture Settings: Saturation</source>
        <translation>Nastavenie obrazu: sýtosť</translation>
    </message>
    <message>
        <source>Picture Settings: Hue</source>
        <translation>Nastavenie obrazu: odtieň</translation>
    </message>
    <message>
        <source>Picture Settings: Sharpness</source>
        <translation>Nastavenie obrazu: ostrosť</translation>
    </message>
    <message>
        <source>Picture Settings: Noise Reduction</source>
        <translation>Nastavenie obrazu: redukcia šumu</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Štandardný</translation>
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
        <translation>Vlastné</translation>
    </message>
    <message>
        <source>Set camera parameters failed. </source>
        <translation>Nastavenie parametrov kamery zlyhalo. </translation>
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
        <translation>Uložené. Parametre sa prejavia po reštarte zariadenia.</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Uložené.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Save failed! Failed Camera:</source>
        <translation>Uloženie zlyhalo! Kamery s chybou:</translation>
    </message>
    <message>
        <source>Set access camera info succeed.</source>
        <translation>Prístupové údaje kamery boli nastavené.</translation>
    </message>
    <message>
        <source>Set access camera info failed.</source>
        <translation>Nastavenie prístupových údajov kamery zlyhalo.</translation>
    </message>
    <message>
        <source>Setting access camera info...</source>
        <translation>Nastavujú sa prístupové údaje kamery...</translation>
    </message>
    <message>
        <source>Record settings modified, do you want to save now?</source>
        <translation>Nastavenie záznamu bolo zmenené. Uložiť teraz?</translation>
    </message>
    <message>
        <source>Display settings modified, do you want to save now?</source>
        <translation>Nastavenie zobrazenia bolo zmenené. Uložiť teraz?</translation>
    </message>
    <message>
        <source>Motion settings modified, do you want to save now?</source>
        <translation>Nastavenie pohybu bolo zmenené. Uložiť teraz?</translation>
    </message>
    <message>
        <source>Tampering settings modified, do you want to save now?</source>
        <translation>Nastavenie sabotáže bolo zmenené. Uložiť teraz?</translation>
    </message>
    <message>
        <source>Video Loss settings modified, do you want to save now?</source>
        <translation>Nastavenie straty videa bolo zmenené. Uložiť teraz?</translation>
    </message>
    <message>
        <source>Connection settings modified, do you want to save now?</source>
        <translation>Nastavenie pripojenia bolo zmenené. Uložiť teraz?</translation>
    </message>
    <message>
        <source>PTZ settings modified, do you want to save now?</source>
        <translation>Nastavenie PTZ bolo zmenené. Uložiť teraz?</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>Správa NVR</translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation>Správa streamovacích serverov</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>Hlavný stream</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>Vedľajší stream</translation>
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
        <translation>Uložené. Prejaví sa po opätovnom pripojení.</translation>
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
        <translation>Uloženie zlyhalo!</translation>
    </message>
    <message>
        <source>Sensitivity(%1) </source>
        <translation>Citlivosť (%1) </translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Kopírovať do</translation>
    </message>
    <message>
        <source>No permission to configure, not copied to: %1</source>
        <translation>Chýba oprávnenie na konfiguráciu, neskopírované do: %1</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Rozšírené nastavenie</translation>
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
        <translation>24-hodinový</translation>
    </message>
    <message>
        <source>12 hour</source>
        <translation>12-hodinový</translation>
    </message>
    <message>
        <source>Transparent,Flash</source>
        <translation>Priehľadné, blikajúce</translation>
    </message>
    <message>
        <source>Transparent,not Flash</source>
        <translation>Priehľadné, neblikajúce</translation>
    </message>
    <message>
        <source>Flash,not Transparent</source>
        <translation>Blikajúce, nepriehľadné</translation>
    </message>
    <message>
        <source>not Transparent, not Flash</source>
        <translation>Nepriehľ., neblikajúce</translation>
    </message>
    <message>
        <source>small</source>
        <translation>malé</translation>
    </message>
    <message>
        <source>middle</source>
        <translation>stredné</translation>
    </message>
    <message>
        <source>large</source>
        <translation>veľké</translation>
    </message>
    <message>
        <source>Draw Privacy Zone</source>
        <translation>Nakresliť zónu súkromia</translation>
    </message>
    <message>
        <source>Draw OSD/Name/Text</source>
        <translation>Umiestniť OSD/názov/text</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žiadne</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Nepárne</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Párne</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Softvérové</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardvérové</translation>
    </message>
    <message>
        <source>PTZ address ranges from 0 to 255.</source>
        <translation>Adresa PTZ: 0 až 255.</translation>
    </message>
    <message>
        <source>PTZ configuration</source>
        <translation>Konfigurácia PTZ</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
        <translation>Uložené. Parametre sa prejavia po reštarte zariadenia. Reštartovať teraz?</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>Reštart prebehol úspešne.</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Reštart zlyhal!</translation>
    </message>
    <message>
        <source>Camera is not added in NVR</source>
        <translation>Kamera nie je pridaná do NVR</translation>
    </message>
    <message>
        <source>Unsupported record type.</source>
        <translation>Nepodporovaný typ záznamu.</translation>
    </message>
    <message>
        <source>Record configuration</source>
        <translation>Konfigurácia záznamu</translation>
    </message>
    <message>
        <source>Network anomalies, %1 fails to obtain capability set. Error code: %2.</source>
        <translation>Porucha siete, %1 nezískal súbor schopností. Kód chyby: %2.</translation>
    </message>
    <message>
        <source>Network anomalies, %1 fails to obtain capability values.</source>
        <translation>Porucha siete, %1 nezískal hodnoty parametrov.</translation>
    </message>
    <message>
        <source>CCD Parameters</source>
        <translation>Parametre CCD</translation>
    </message>
    <message>
        <source>Failed to initialize the intelligent configuration lib.</source>
        <translation>Inicializácia knižnice inteligentnej konfigurácie zlyhala.</translation>
    </message>
    <message>
        <source>Rebooting...</source>
        <translation>Reštartuje sa...</translation>
    </message>
</context>
<context>
    <name>CStreamConfigClass</name>
    <message>
        <source>CStreamConfig</source>
        <translation>Konfigurácia kamery</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Kamera:</translation>
    </message>
    <message>
        <source>Sensitivity </source>
        <translation>Citlivosť </translation>
    </message>
    <message>
        <source>Whole Area</source>
        <translation>Celá oblasť</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Odstrániť všetko</translation>
    </message>
    <message>
        <source>Picture
Settings</source>
        <translation>Nastavenie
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
        <translation>Zobrazenie</translation>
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
        <translation>Strata videa</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Pripojenie</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Súkromie</translation>
    </message>
    <message>
        <source>Host Device</source>
        <translation>Hostiteľské zariadenie</translation>
    </message>
    <message>
        <source>Smart Device Setting</source>
        <translation>Nastavenie inteligentného zariadenia</translation>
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
        <translation>Sýtosť:</translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation>Odtieň:</translation>
    </message>
    <message>
        <source>Sharpness:</source>
        <translation>Ostrosť:</translation>
    </message>
    <message>
        <source>Noise Reduction:</source>
        <translation>Redukcia šumu:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predvolené</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Rozšírené</translation>
    </message>
</context>
<context>
    <name>CStreamConfigConnectionPage</name>
    <message>
        <source>Copy to ...</source>
        <translation>Kopírovať do ...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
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
        <translation>Použiť streamovací server</translation>
    </message>
    <message>
        <source>Stream Media Server:</source>
        <translation>Streamovací server:</translation>
    </message>
    <message>
        <source>Stream Media Servers</source>
        <translation>Streamovacie servery</translation>
    </message>
</context>
<context>
    <name>CStreamConfigCoverPage</name>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>Plán zastráženia:</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Akcie</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Zvukové upozornenie</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>Reakcia: e-mail</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Odoslať do centra</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>Upozornenie na monitore</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Spustiť alarmový výstup</translation>
    </message>
    <message>
        <source>Enable Tampering Detection</source>
        <translation>Povoliť detekciu sabotáže</translation>
    </message>
</context>
<context>
    <name>CStreamConfigDisplayPage</name>
    <message>
        <source>Copy to ...</source>
        <translation>Kopírovať do ...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Display Camera Name</source>
        <translation>Zobraziť názov kamery</translation>
    </message>
    <message>
        <source>Camera Name:</source>
        <translation>Názov kamery:</translation>
    </message>
    <message>
        <source>Display Date</source>
        <translation>Zobraziť dátum</translation>
    </message>
    <message>
        <source>Date Format:</source>
        <translation>Formát dátumu:</translation>
    </message>
    <message>
        <source>Time Format:</source>
        <translation>Formát času:</translation>
    </message>
    <message>
        <source>Display Week</source>
        <translation>Zobraziť deň v týždni</translation>
    </message>
    <message>
        <source>OSD Attribute</source>
        <translation>Vlastnosti OSD</translation>
    </message>
    <message>
        <source>OSD Font Size:</source>
        <translation>Veľkosť písma OSD:</translation>
    </message>
    <message>
        <source>Enable Privacy Zones</source>
        <translation>Povoliť zóny súkromia</translation>
    </message>
    <message>
        <source>Text display:</source>
        <translation>Zobrazenie textu:</translation>
    </message>
</context>
<context>
    <name>CStreamConfigMotionPage</name>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Enable Motion Detection</source>
        <translation>Povoliť detekciu pohybu</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>Plán zastráženia:</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Akcie</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Zvukové upozornenie</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>Reakcia: e-mail</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Odoslať do centra</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>Upozornenie na monitore</translation>
    </message>
    <message>
        <source>Upload Picture To FTP</source>
        <translation>Odoslať obraz na FTP</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Spustiť alarmový výstup</translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation>Spustiť záznam</translation>
    </message>
</context>
<context>
    <name>CStreamConfigPtzPage</name>
    <message>
        <source>Copy to ...</source>
        <translation>Kopírovať do ...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Bits per Second:</source>
        <translation>Prenosová rýchlosť (b/s):</translation>
    </message>
    <message>
        <source>Date Bits:</source>
        <translation>Dátové bity:</translation>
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
        <translation>Riadenie toku:</translation>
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
        <translation>Rozšírené</translation>
    </message>
    <message>
        <source>Video elements:</source>
        <translation>Video:</translation>
    </message>
    <message>
        <source>Camera Information:</source>
        <translation>Informácie o kamere:</translation>
    </message>
    <message>
        <source>Interface Type:</source>
        <translation>Typ rozhrania:</translation>
    </message>
    <message>
        <source>Main Image Quality:</source>
        <translation>Kvalita hlavného obrazu:</translation>
    </message>
    <message>
        <source>Main Stream(Normal):</source>
        <translation>Hlavný stream (norm.):</translation>
    </message>
    <message>
        <source>File Size Per Day:</source>
        <translation>Veľkosť súborov za deň:</translation>
    </message>
    <message>
        <source>Sub Image Quality:</source>
        <translation>Kvalita vedľ. obrazu:</translation>
    </message>
    <message>
        <source>Sub Stream:</source>
        <translation>Vedľajší stream:</translation>
    </message>
    <message>
        <source>Enable event param</source>
        <translation>Povoliť parametre udalosti</translation>
    </message>
    <message>
        <source>Event Image Quality:</source>
        <translation>Kvalita pri udalosti:</translation>
    </message>
    <message>
        <source>Main Stream(Event):</source>
        <translation>Hlavný stream (udalosť):</translation>
    </message>
    <message>
        <source>Audio elements:</source>
        <translation>Zvuk:</translation>
    </message>
    <message>
        <source>Audio Encode Type:</source>
        <translation>Typ kódovania zvuku:</translation>
    </message>
    <message>
        <source>Audio Input Type:</source>
        <translation>Typ zvukového vstupu:</translation>
    </message>
    <message>
        <source>Copy to ...</source>
        <translation>Kopírovať do ...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
</context>
<context>
    <name>CStreamConfigSchedulePage</name>
    <message>
        <source>Advanced</source>
        <translation>Rozšírené</translation>
    </message>
    <message>
        <source>Copy to ...</source>
        <translation>Kopírovať do ...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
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
        <translation>Snímka</translation>
    </message>
    <message>
        <source>Snapshot schedule:</source>
        <translation>Plán snímok:</translation>
    </message>
</context>
<context>
    <name>CStreamConfigVideoLossPage</name>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>Plán zastráženia:</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Akcie</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Zvukové upozornenie</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>Reakcia: e-mail</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Odoslať do centra</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>Upozornenie na monitore</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Spustiť alarmový výstup</translation>
    </message>
    <message>
        <source>Enable Video Loss Detection</source>
        <translation>Povoliť detekciu straty videa</translation>
    </message>
</context>
<context>
    <name>CStreamConfigLogic</name>
    <message>
        <source>Quality configuration</source>
        <translation>Konfigurácia kvality</translation>
    </message>
    <message>
        <source>Network Connection configuration</source>
        <translation>Konfigurácia sieťového pripojenia</translation>
    </message>
    <message>
        <source>Motion Detection configuration</source>
        <translation>Konfigurácia detekcie pohybu</translation>
    </message>
    <message>
        <source>Tampering Detection configuration</source>
        <translation>Konfigurácia detekcie sabotáže</translation>
    </message>
    <message>
        <source>Video Loss Detection configuration</source>
        <translation>Konfigurácia detekcie straty videa</translation>
    </message>
    <message>
        <source>OSD configuration</source>
        <translation>Konfigurácia OSD</translation>
    </message>
    <message>
        <source>Text Display configuration</source>
        <translation>Konfigurácia zobrazenia textu</translation>
    </message>
    <message>
        <source>Privacy Zone configuration</source>
        <translation>Konfigurácia zón súkromia</translation>
    </message>
    <message>
        <source>PTZ configuration</source>
        <translation>Konfigurácia PTZ</translation>
    </message>
    <message>
        <source>Record configuration</source>
        <translation>Konfigurácia záznamu</translation>
    </message>
</context>
<context>
    <name>CStreamPreviewWnd</name>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>Načítanie streamu zlyhalo, prebieha opätovné pripojenie.</translation>
    </message>
    <message>
        <source>Reconnect successful.</source>
        <translation>Opätovné pripojenie prebehlo úspešne.</translation>
    </message>
    <message>
        <source>logins failed.</source>
        <translation>prihlásenie zlyhalo.</translation>
    </message>
</context>
<context>
    <name>CSystemOptionWidget</name>
    <message>
        <source>General</source>
        <translation>Všeobecné</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Súbory</translation>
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
        <translation>Čas zotrvania na videostene:</translation>
    </message>
    <message>
        <source>Log Expire After:</source>
        <translation>Uchovávať denník:</translation>
    </message>
    <message>
        <source>Display Scale:</source>
        <translation>Mierka zobrazenia:</translation>
    </message>
    <message>
        <source>Instant Playback Time:</source>
        <translation>Čas okamžitého prehrávania:</translation>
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
        <translation>Výkon siete:</translation>
    </message>
    <message>
        <source>CPU Performance:</source>
        <translation>Výkon CPU:</translation>
    </message>
    <message>
        <source>Enable ToolBar</source>
        <translation>Panel nástrojov</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>Automatické prihlásenie</translation>
    </message>
    <message>
        <source>NVR Playback Priority</source>
        <translation>Prednosť prehrávania z NVR</translation>
    </message>
    <message>
        <source>Autostart</source>
        <translation>Automatické spustenie</translation>
    </message>
    <message>
        <source>Resume Preview</source>
        <translation>Obnoviť náhľad</translation>
    </message>
    <message>
        <source>Automatic Synchronize Time:</source>
        <translation>Automatická synchronizácia času:</translation>
    </message>
    <message>
        <source>Switch Stream Automatically</source>
        <translation>Automaticky prepínať stream</translation>
    </message>
    <message>
        <source>Video Files Saved to:</source>
        <translation>Priečinok videosúborov:</translation>
    </message>
    <message>
        <source>Images Saved to:</source>
        <translation>Priečinok obrázkov:</translation>
    </message>
    <message>
        <source>Remote Configuration File Saved to:</source>
        <translation>Priečinok súborov vzdialenej konfigurácie:</translation>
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
        <translation>Porucha zariadenia:</translation>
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
        <translation>Používateľské meno:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Heslo:</translation>
    </message>
    <message>
        <source>Email From:</source>
        <translation>Odosielateľ:</translation>
    </message>
    <message>
        <source>Email To:</source>
        <translation>Príjemca:</translation>
    </message>
    <message>
        <source>Enable SSL</source>
        <translation>Povoliť SSL</translation>
    </message>
    <message>
        <source>Test Email</source>
        <translation>Test e-mailu</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predvolené</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>System Option</source>
        <translation>Možnosti systému</translation>
    </message>
    <message>
        <source>Configure Email sending/receiving parameters.</source>
        <translation>Nastavenie parametrov odosielania a prijímania e-mailu.</translation>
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
        <translation>Týždeň</translation>
    </message>
    <message>
        <source>Hafe A Month</source>
        <translation>Pol mesiaca</translation>
    </message>
    <message>
        <source>A Month</source>
        <translation>Mesiac</translation>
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
        <translation>Zvukové súbory</translation>
    </message>
    <message>
        <source>Open Audio File</source>
        <translation>Otvoriť zvukový súbor</translation>
    </message>
    <message>
        <source>SMTP port No. ranges from 1 to 65535.</source>
        <translation>Port SMTP: 1 až 65535.</translation>
    </message>
    <message>
        <source>SMTP cannot contain the following symbol (&apos;).</source>
        <translation>SMTP nesmie obsahovať znak (&apos;).</translation>
    </message>
    <message>
        <source>Name cannot contain the following symbol (&apos;).</source>
        <translation>Názov nesmie obsahovať znak (&apos;).</translation>
    </message>
    <message>
        <source>Password contain the following symbol (&apos;).</source>
        <translation>Heslo obsahuje znak (&apos;).</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>Adresa nesmie obsahovať znak (&apos;).</translation>
    </message>
    <message>
        <source>Video files directory space is not enough.</source>
        <translation>V priečinku videosúborov nie je dosť miesta.</translation>
    </message>
    <message>
        <source>Picture files directory space is not enough.</source>
        <translation>V priečinku obrázkov nie je dosť miesta.</translation>
    </message>
    <message>
        <source>Do you still want to save the path(s)?</source>
        <translation>Chcete napriek tomu uložiť cesty?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Uloženie zlyhalo!</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Uložené.</translation>
    </message>
    <message>
        <source>The video file path modified, please reboot the client.</source>
        <translation>Cesta k videosúborom bola zmenená, reštartujte klienta.</translation>
    </message>
    <message>
        <source>The CPU performance modified, please replay the videos.</source>
        <translation>Výkon CPU bol zmenený, spustite videá znova.</translation>
    </message>
    <message>
        <source>The network performance modified, please re-preview.</source>
        <translation>Výkon siete bol zmenený, spustite náhľad znova.</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>Miestne nastavenie</translation>
    </message>
    <message>
        <source>System configuration restore the default configuration.</source>
        <translation>Systémová konfigurácia bola obnovená na predvolenú.</translation>
    </message>
    <message>
        <source>Do you want to save the modified system settings?</source>
        <translation>Chcete uložiť zmenené systémové nastavenia?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornenie</translation>
    </message>
    <message>
        <source>You are required to use user name and password to log in next time</source>
        <translation>Nabudúce sa budete musieť prihlásiť používateľským menom a heslom</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>Súbor neexistuje.</translation>
    </message>
    <message>
        <source>Email Test</source>
        <translation>Test e-mailu</translation>
    </message>
    <message>
        <source>Email test send successful.</source>
        <translation>Testovací e-mail bol odoslaný.</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Odosiela sa...</translation>
    </message>
    <message>
        <source>Configure general settings of Vantic (TV wall dwell time, log expired time, image quality, etc.).</source>
        <translation>Konfigurácia všeobecných nastavení Vantic (čas zotrvania TV steny, doba platnosti denníkov, kvalita obrazu atď.).</translation>
    </message>
    <message>
        <source>Configure the saving path for record files, captured images, remote configuration files, etc.</source>
        <translation>Konfigurácia cesty na ukladanie súborov záznamov, zachytených snímok, súborov vzdialenej konfigurácie atď.</translation>
    </message>
    <message>
        <source>Configure alarm sound for motion detection, video abnormal, alarm input and device abnormal.</source>
        <translation>Konfigurácia zvuku alarmu pre detekciu pohybu, poruchu videa, alarmový vstup a poruchu zariadenia.</translation>
    </message>
</context>
<context>
    <name>CTitleBar</name>
    <message>
        <source>Shrink</source>
        <translation>Zbaliť</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Rozbaliť</translation>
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
        <translation>Transakcia</translation>
    </message>
    <message>
        <source>Trade amount</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Serial NO.</source>
        <translation>Sériové č.</translation>
    </message>
    <message>
        <source>InCard</source>
        <translation>Vloženie karty</translation>
    </message>
    <message>
        <source>OutCard</source>
        <translation>Vysunutie karty</translation>
    </message>
    <message>
        <source>Trigger Channel</source>
        <translation>Spúšťací kanál</translation>
    </message>
    <message>
        <source>SetTime</source>
        <translation>Nastavenie času</translation>
    </message>
    <message>
        <source>GetStatus</source>
        <translation>Zistenie stavu</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Dopyt</translation>
    </message>
    <message>
        <source>WithDraw</source>
        <translation>Výber</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Vklad</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Zmena hesla</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Prevod</translation>
    </message>
    <message>
        <source>Multiplier range is 0 to 255.</source>
        <translation>Násobiteľ: 0 až 255.</translation>
    </message>
    <message>
        <source>Extra length range is 0 to 255.</source>
        <translation>Dĺžka navyše: 0 až 255.</translation>
    </message>
    <message>
        <source>Fixed length range is 0 to 32.</source>
        <translation>Pevná dĺžka: 0 až 32.</translation>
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
        <translation>Os X: 0 až 704.</translation>
    </message>
    <message>
        <source>Y-axis range is 0 to 544.</source>
        <translation>Os Y: 0 až 544.</translation>
    </message>
    <message>
        <source>Hex must be even number, please input again.</source>
        <translation>Počet šestnástkových číslic musí byť párny, zadajte znova.</translation>
    </message>
    <message>
        <source>Please input valid hex digit.</source>
        <translation>Zadajte platné šestnástkové číslice.</translation>
    </message>
    <message>
        <source>Fixed offset cannot be empty.</source>
        <translation>Pevný posun nesmie byť prázdny.</translation>
    </message>
    <message>
        <source>Multiplier cannot be empty.</source>
        <translation>Násobiteľ nesmie byť prázdny.</translation>
    </message>
    <message>
        <source>Extra character len cannot be empty.</source>
        <translation>Dĺžka znakov navyše nesmie byť prázdna.</translation>
    </message>
    <message>
        <source>Fixed cannot be empty.</source>
        <translation>Pevná hodnota nesmie byť prázdna.</translation>
    </message>
    <message>
        <source>Min cannot be empty.</source>
        <translation>Minimum nesmie byť prázdne.</translation>
    </message>
    <message>
        <source>Max cannot be empty.</source>
        <translation>Maximum nesmie byť prázdne.</translation>
    </message>
    <message>
        <source>Length value cannot be empty.</source>
        <translation>Dĺžka nesmie byť prázdna.</translation>
    </message>
    <message>
        <source>Position cannot be empty.</source>
        <translation>Pozícia nesmie byť prázdna.</translation>
    </message>
    <message>
        <source>X-axis cannot be empty.</source>
        <translation>Os X nesmie byť prázdna.</translation>
    </message>
    <message>
        <source>Y-axis cannot be empty.</source>
        <translation>Os Y nesmie byť prázdna.</translation>
    </message>
    <message>
        <source>Variable max value should not be less than min value.</source>
        <translation>Maximum premennej nesmie byť menšie ako minimum.</translation>
    </message>
</context>
<context>
    <name>CTransactionSetClass</name>
    <message>
        <source>Main Type:</source>
        <translation>Hlavný typ:</translation>
    </message>
    <message>
        <source>Sub Type:</source>
        <translation>Podtyp:</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Umiestnenie</translation>
    </message>
    <message>
        <source>Fixed Offset</source>
        <translation>Pevný posun</translation>
    </message>
    <message>
        <source>Token Offset</source>
        <translation>Posun podľa značky</translation>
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
        <translation>Násobiteľ:</translation>
    </message>
    <message>
        <source>Extra Character Len:</source>
        <translation>Dĺžka znakov navyše:</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Dĺžka</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Pevná</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Premenná</translation>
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
        <translation>Dĺžka:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Pozícia:</translation>
    </message>
    <message>
        <source>Overlay Position</source>
        <translation>Pozícia prekrytia</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žiadne</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Vlastné</translation>
    </message>
    <message>
        <source>X-axis:</source>
        <translation>Os X:</translation>
    </message>
    <message>
        <source>Y-axis:</source>
        <translation>Os Y:</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Ostatné</translation>
    </message>
    <message>
        <source>Display Prefix:</source>
        <translation>Zobraziť predponu:</translation>
    </message>
    <message>
        <source>Action Code:</source>
        <translation>Kód akcie:</translation>
    </message>
</context>
<context>
    <name>CTriggerSet</name>
    <message>
        <source>All</source>
        <translation>Všetko</translation>
    </message>
    <message>
        <source>Time delay range is 0 to 3600.</source>
        <translation>Oneskorenie: 0 až 3600.</translation>
    </message>
    <message>
        <source>Analog </source>
        <translation>Analógový </translation>
    </message>
    <message>
        <source>Time delay cannot be empty.</source>
        <translation>Oneskorenie nesmie byť prázdne.</translation>
    </message>
</context>
<context>
    <name>CTriggerSetClass</name>
    <message>
        <source>Trigger Channel</source>
        <translation>Spúšťací kanál</translation>
    </message>
    <message>
        <source>Enable Time Delay</source>
        <translation>Povoliť oneskorenie</translation>
    </message>
    <message>
        <source>Time delay:</source>
        <translation>Oneskorenie:</translation>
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
        <translation>Používateľské meno nesmie byť prázdne.</translation>
    </message>
    <message>
        <source>This user name already exist.</source>
        <translation>Toto používateľské meno už existuje.</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>Zadané heslá sa nezhodujú.</translation>
    </message>
    <message>
        <source>Register failed!</source>
        <translation>Registrácia zlyhala!</translation>
    </message>
    <message>
        <source>Modify user level failed!</source>
        <translation>Zmena úrovne používateľa zlyhala!</translation>
    </message>
    <message>
        <source>Modify user name failed!</source>
        <translation>Zmena používateľského mena zlyhala!</translation>
    </message>
    <message>
        <source>Modify user password failed!</source>
        <translation>Zmena hesla používateľa zlyhala!</translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation>Upraviť používateľa</translation>
    </message>
    <message>
        <source>Save succeed!</source>
        <translation>Uložené!</translation>
    </message>
</context>
<context>
    <name>CUserConfigWidget</name>
    <message>
        <source>Basic info</source>
        <translation>Základné údaje</translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation>Typ používateľa:</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Správca</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operátor</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Používateľ:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Heslo:</translation>
    </message>
    <message>
        <source>Verify:</source>
        <translation>Overenie:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Oprávnenia</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predvolené</translation>
    </message>
</context>
<context>
    <name>CUserLoginDialog</name>
    <message>
        <source>The user name &quot;%1&quot; is longer than the %2 bytes a user name may have (it comes from an older or imported database), so the login does not take it. A super user can give it a shorter name in User Management.</source>
        <translation>Meno používateľa „%1“ je dlhšie ako %2 bajtov, ktoré meno používateľa smie mať (pochádza zo staršej alebo importovanej databázy), preto ho prihlásenie neprijme. Superpoužívateľ mu môže v Správe používateľov dať kratšie meno.</translation>
    </message>
    <message>
        <source>Please create a super user for login.</source>
        <translation>Vytvorte superpoužívateľa na prihlásenie.</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Používateľ:</translation>
    </message>
    <message>
        <source>Super User:</source>
        <translation>Používateľ:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Heslo:</translation>
    </message>
    <message>
        <source>Verification:</source>
        <translation>Overenie:</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>Automatické prihlásenie</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Prihlásiť</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Register Administrator</source>
        <translation>Registrovať správcu</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Vytvoriť</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Odomknúť</translation>
    </message>
    <message>
        <source>User Lock</source>
        <translation>Zamknutie používateľa</translation>
    </message>
    <message>
        <source>User Switch</source>
        <translation>Prepnúť používateľa</translation>
    </message>
    <message>
        <source>Please register super user.</source>
        <translation>Zaregistrujte superpoužívateľa.</translation>
    </message>
    <message>
        <source>Password you typed do not match.</source>
        <translation>Zadané heslá sa nezhodujú.</translation>
    </message>
    <message>
        <source>Failed to register the super user.</source>
        <translation>Registrácia superpoužívateľa zlyhala.</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>Prihlásenie používateľa</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback, do you want to stop it.</source>
        <translation>Niektorá kamera je v náhľade alebo prehrávaní, chcete ju zastaviť?</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Používateľské meno nesmie byť prázdne.</translation>
    </message>
    <message>
        <source>User does not exist.</source>
        <translation>Používateľ neexistuje.</translation>
    </message>
    <message>
        <source>Password is incorrect.</source>
        <translation>Heslo nie je správne.</translation>
    </message>
    <message>
        <source>Login failed.</source>
        <translation>Prihlásenie zlyhalo.</translation>
    </message>
    <message>
        <source>User Logout</source>
        <translation>Odhlásenie používateľa</translation>
    </message>
    <message>
        <source>User Unlock</source>
        <translation>Odomknutie používateľa</translation>
    </message>
</context>
<context>
    <name>CUserManagement</name>
    <message>
        <source>Add User</source>
        <translation>Pridať používateľa</translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation>Upraviť používateľa</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Odstrániť používateľa</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected user?</source>
        <translation>Naozaj chcete odstrániť vybraného používateľa?</translation>
    </message>
</context>
<context>
    <name>CUserManagementClass</name>
    <message>
        <source>Add</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odobrať</translation>
    </message>
</context>
<context>
    <name>CUserPerModel</name>
    <message>
        <source>All</source>
        <translation>Všetko</translation>
    </message>
</context>
<context>
    <name>CValidateLineEdit</name>
    <message>
        <source>Input cannot contain any of the following characters:</source>
        <translation>Vstup nesmie obsahovať žiadny z týchto znakov:</translation>
    </message>
</context>
<context>
    <name>CValidateLineEditEx</name>
    <message>
        <source>Input cannot contain any of the following characters:</source>
        <translation>Vstup nesmie obsahovať žiadny z týchto znakov:</translation>
    </message>
</context>
<context>
    <name>CVanticApplication</name>
    <message>
        <source>&quot;%1&quot; is missing from the application folder, where the client has run before.
%2</source>
        <translation>„%1“ chýba v priečinku aplikácie, v ktorom klient už predtým bežal.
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
        <translation>Zapnutie príjmu alarmov zlyhalo, zariadenie: %s, kód chyby: %d.</translation>
    </message>
    <message>
        <source>Failed to setup alarm, NVR name: %s, error code: %d.</source>
        <translation>Zapnutie príjmu alarmov zlyhalo, NVR: %s, kód chyby: %d.</translation>
    </message>
    <message>
        <source>Failed to setup alarm, decoder name: %s, error code: %d.</source>
        <translation>Zapnutie príjmu alarmov zlyhalo, dekodér: %s, kód chyby: %d.</translation>
    </message>
    <message>
        <source>Vantic</source>
        <translation>Vantic</translation>
    </message>
    <message>
        <source>Database disk image is malformed, try to repair.</source>
        <translation>Obraz disku databázy je poškodený, pokus o opravu.</translation>
    </message>
    <message>
        <source>Take effect after reboot.</source>
        <translation>Prejaví sa po reštarte.</translation>
    </message>
    <message>
        <source>Database exception occurs, please reinstall the database. code:</source>
        <translation>Došlo k poruche databázy, preinštalujte databázu. Kód:</translation>
    </message>
    <message>
        <source>Capture a database exception, please restart the program. Error code: %1.</source>
        <translation>Došlo k poruche databázy, reštartujte program. Kód chyby: %1.</translation>
    </message>
    <message>
        <source>Failed to allocate memory, please restart the program.</source>
        <translation>Pridelenie pamäte zlyhalo, reštartujte program.</translation>
    </message>
    <message>
        <source>Capture to an unknown error, please restart the program. The first level error code: %1. The second level error code: %2.</source>
        <translation>Došlo k neznámej chybe, reštartujte program. Kód chyby prvej úrovne: %1. Kód chyby druhej úrovne: %2.</translation>
    </message>
    <message>
        <source>The copy waiting in &quot;maintain/&quot; took its place.</source>
        <translation>Jeho miesto zaujala kópia čakajúca v priečinku &quot;maintain/&quot;.</translation>
    </message>
    <message>
        <source>The empty database that comes with the client took its place: what was stored in it must be restored from a backup or entered again.</source>
        <translation>Jeho miesto zaujala prázdna databáza dodávaná s klientom: čo v ňom bolo uložené, treba obnoviť zo zálohy alebo zadať znova.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; %2
It was kept as &quot;%3&quot;.
%4</source>
        <translation>Súbor &quot;%1&quot; %2
Bol uchovaný ako &quot;%3&quot;.
%4</translation>
    </message>
    <message>
        <source>is not a database of this client, or part of it is missing.</source>
        <translation>nie je databázou tohto klienta alebo jeho časť chýba.</translation>
    </message>
    <message>
        <source>is damaged.</source>
        <translation>je poškodený.</translation>
    </message>
    <message>
        <source>Database is not existed or read only.</source>
        <translation>Databáza neexistuje alebo je len na čítanie.</translation>
    </message>
    <message>
        <source>Database is used by another program.</source>
        <translation>Databázu používa iný program.</translation>
    </message>
    <message>
        <source>Database cannot be read from the disk.</source>
        <translation>Databázu nemožno prečítať z disku.</translation>
    </message>
    <message>
        <source>Sensor Alarm</source>
        <translation>Alarm senzora</translation>
    </message>
    <message>
        <source>HDD Full Alarm</source>
        <translation>Alarm: HDD plný</translation>
    </message>
    <message>
        <source>Video Lost Alarm</source>
        <translation>Alarm: strata videa</translation>
    </message>
    <message>
        <source>Motion Detection Alarm</source>
        <translation>Alarm: detekcia pohybu</translation>
    </message>
    <message>
        <source>HDD Unformatted Alarm</source>
        <translation>Alarm: HDD nenaformátovaný</translation>
    </message>
    <message>
        <source>HDD Read/Write Error Alarm</source>
        <translation>Alarm: chyba čítania/zápisu HDD</translation>
    </message>
    <message>
        <source>Video Tampering Alarm</source>
        <translation>Alarm: sabotáž videa</translation>
    </message>
    <message>
        <source>Video Standard Mismatch Alarm</source>
        <translation>Alarm: nezhoda video štandardu</translation>
    </message>
    <message>
        <source>Illegal Access Alarm</source>
        <translation>Alarm: neoprávnený prístup</translation>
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
        <translation>Porucha poľa</translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch</source>
        <translation>Nezhoda rozlíšenia vstupu a záznamu</translation>
    </message>
    <message>
        <source>Unknow alarm</source>
        <translation>Neznámy alarm</translation>
    </message>
    <message>
        <source>Pir alarm</source>
        <translation>Alarm PIR</translation>
    </message>
    <message>
        <source>Wireless alarm</source>
        <translation>Bezdrôtový alarm</translation>
    </message>
    <message>
        <source>Emergency alarm</source>
        <translation>Núdzový alarm</translation>
    </message>
    <message>
        <source>Cross armed surface alarm</source>
        <translation>Alarm: prekročenie stráženej plochy</translation>
    </message>
    <message>
        <source>Enter alarm</source>
        <translation>Alarm: vstup do oblasti</translation>
    </message>
    <message>
        <source>Leave alarm</source>
        <translation>Alarm: opustenie oblasti</translation>
    </message>
    <message>
        <source>Intrusion alarm</source>
        <translation>Alarm: narušenie</translation>
    </message>
    <message>
        <source>Loitering alarm</source>
        <translation>Alarm: postávanie</translation>
    </message>
    <message>
        <source>Things take place alarm</source>
        <translation>Alarm: odloženie/odobratie predmetu</translation>
    </message>
    <message>
        <source>Parking alarm</source>
        <translation>Alarm: parkovanie</translation>
    </message>
    <message>
        <source>Rapid motion alarm</source>
        <translation>Alarm: rýchly pohyb</translation>
    </message>
    <message>
        <source>People gathering alarm</source>
        <translation>Alarm: zhromažďovanie osôb</translation>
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
        <translation>&amp;Súbor</translation>
    </message>
    <message>
        <source>Open Snapshot File</source>
        <translation>Otvoriť súbor snímky</translation>
    </message>
    <message>
        <source>Open Video File</source>
        <translation>Otvoriť videosúbor</translation>
    </message>
    <message>
        <source>Open Log File</source>
        <translation>Otvoriť súbor denníka</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>S&amp;ystém</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Zamknúť</translation>
    </message>
    <message>
        <source>Switch User</source>
        <translation>Prepnúť používateľa</translation>
    </message>
    <message>
        <source>System Option</source>
        <translation>Možnosti systému</translation>
    </message>
    <message>
        <source>Import Client Config File</source>
        <translation>Importovať konfiguračný súbor klienta</translation>
    </message>
    <message>
        <source>Export Client Config File</source>
        <translation>Exportovať konfiguračný súbor klienta</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Zobrazenie</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Ovládací panel</translation>
    </message>
    <message>
        <source>Main View</source>
        <translation>Hlavné zobrazenie</translation>
    </message>
    <message>
        <source>Emap View</source>
        <translation>E-mapa</translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation>Hľadanie udalostí</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Prehrávanie</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Nástroje</translation>
    </message>
    <message>
        <source>Camera Import</source>
        <translation>Import kamier</translation>
    </message>
    <message>
        <source>Camera Config</source>
        <translation>Konfigurácia kamier</translation>
    </message>
    <message>
        <source>User Management</source>
        <translation>Správa používateľov</translation>
    </message>
    <message>
        <source>DVR Management</source>
        <translation>Správa DVR</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Vysielanie</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>Zastráženie zariadení</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomocník</translation>
    </message>
    <message>
        <source>Open Guide</source>
        <translation>Otvoriť sprievodcu</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>Používateľská príručka</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programe</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>Správa NVR</translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation>Správa streamovacích serverov</translation>
    </message>
    <message>
        <source>TV Wall</source>
        <translation>Videostena</translation>
    </message>
    <message>
        <source>Please Select A Database File</source>
        <translation>Vyberte súbor databázy</translation>
    </message>
    <message>
        <source>Database Files</source>
        <translation>Súbory databázy</translation>
    </message>
    <message>
        <source>Being Imported Into The Database</source>
        <translation>Prebieha import do databázy</translation>
    </message>
    <message>
        <source>Filed to Import the database, not allowed to import this file. </source>
        <translation>Import databázy zlyhal, tento súbor nemožno importovať. </translation>
    </message>
    <message>
        <source>Being imported into the database.</source>
        <translation>Prebieha import do databázy.</translation>
    </message>
    <message>
        <source>Import databases successful. Please restart the software.</source>
        <translation>Databázy boli importované. Reštartujte program.</translation>
    </message>
    <message>
        <source>No Export Configuration File privilege.</source>
        <translation>Chýba oprávnenie na export konfiguračného súboru.</translation>
    </message>
    <message>
        <source>Export Database File</source>
        <translation>Exportovať súbor databázy</translation>
    </message>
    <message>
        <source>Config Files</source>
        <translation>Konfiguračné súbory</translation>
    </message>
    <message>
        <source>Being Exported Database</source>
        <translation>Prebieha export databázy</translation>
    </message>
    <message>
        <source>Export databases successful.</source>
        <translation>Databázy boli exportované.</translation>
    </message>
</context>
<context>
    <name>DataBase</name>
    <message>
        <source>The copy of &quot;%1&quot; waiting in &quot;maintain/&quot; is damaged and was not used.
It was kept as &quot;%2&quot;.</source>
        <translation>Kópia súboru &quot;%1&quot; čakajúca v priečinku &quot;maintain/&quot; je poškodená a nebola použitá.
Bola uchovaná ako &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Failed to replace database, unable to copy database.</source>
        <translation>Nahradenie databázy zlyhalo, databázu nemožno skopírovať.</translation>
    </message>
    <message>
        <source>Failed to upgrade database, unable to copy database.</source>
        <translation>Aktualizácia databázy zlyhala, databázu nemožno skopírovať.</translation>
    </message>
    <message>
        <source>Failed to upgrade database, error code:</source>
        <translation>Aktualizácia databázy zlyhala, kód chyby:</translation>
    </message>
    <message>
        <source>Failed to copy benchmark database, benchmark database is not existed.</source>
        <translation>Kopírovanie referenčnej databázy zlyhalo, referenčná databáza neexistuje.</translation>
    </message>
    <message>
        <source>Failed to copy benchmark database, benchmark database is damaged.</source>
        <translation>Kopírovanie referenčnej databázy zlyhalo, referenčná databáza je poškodená.</translation>
    </message>
    <message>
        <source>Failed to copy benchmark database, unable to copy database.</source>
        <translation>Kopírovanie referenčnej databázy zlyhalo, databázu nemožno skopírovať.</translation>
    </message>
    <message>
        <source>Requires the application to repair a database.</source>
        <translation>Aplikácia musí opraviť databázu.</translation>
    </message>
    <message>
        <source>The database could not be repaired, please restore it from a backup.</source>
        <translation>Databázu sa nepodarilo opraviť, obnovte ju zo zálohy.</translation>
    </message>
</context>
<context>
    <name>DecodeDevModel</name>
    <message>
        <source>Nick Name</source>
        <translation>Prezývka</translation>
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
        <translation>Počet vstupov alarmu:</translation>
    </message>
    <message>
        <source>Alarm Output Number:</source>
        <translation>Počet výstupov alarmu:</translation>
    </message>
    <message>
        <source>Bits Per Second:</source>
        <translation>Rýchlosť (b/s):</translation>
    </message>
    <message>
        <source>Channel Number:</source>
        <translation>Počet kanálov:</translation>
    </message>
    <message>
        <source>Date Bits:</source>
        <translation>Dátové bity:</translation>
    </message>
    <message>
        <source>DecodeConfig</source>
        <translation>Konfigurácia dekodéra</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predvolené</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>Sériové číslo zariadenia:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Typ zariadenia:</translation>
    </message>
    <message>
        <source>Encode Version:</source>
        <translation>Verzia kódovania:</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Porucha</translation>
    </message>
    <message>
        <source>Flow Control:</source>
        <translation>Riadenie toku:</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Všeobecné</translation>
    </message>
    <message>
        <source>Hardware Version:</source>
        <translation>Verzia hardvéru:</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Denník</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Sieť</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Ostatné</translation>
    </message>
    <message>
        <source>Panel Version:</source>
        <translation>Verzia panela:</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>Parita:</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>Priebeh:</translation>
    </message>
    <message>
        <source>RS232 Settings</source>
        <translation>Nastavenie RS232</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Reštart</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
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
        <translation>Vzdialená aktualizácia</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aktualizácia</translation>
    </message>
    <message>
        <source>Upgrade File:</source>
        <translation>Súbor aktualizácie:</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Používateľ</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>Informácie o verzii</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Verzia:</translation>
    </message>
    <message>
        <source>Working Model:</source>
        <translation>Pracovný režim:</translation>
    </message>
</context>
<context>
    <name>DecoderConfigAlarmPage</name>
    <message>
        <source>Alarm Input Settings</source>
        <translation>Nastavenie alarmového vstupu</translation>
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
        <translation>Názov alarmu:</translation>
    </message>
    <message>
        <source>Alarm Status:</source>
        <translation>Stav alarmu:</translation>
    </message>
    <message>
        <source>Enable Alarm Actions</source>
        <translation>Povoliť akcie pri alarme</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>Plán zastráženia:</translation>
    </message>
    <message>
        <source>Alarm Schedule settings,maximum 8 time frames pre day</source>
        <translation>Plán alarmov, najviac 8 časových úsekov denne</translation>
    </message>
    <message>
        <source>Alarm Actions</source>
        <translation>Akcie pri alarme</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavenie</translation>
    </message>
    <message>
        <source>Alarm trigger Mode,Trigger Recording.PTZ Linkage.</source>
        <translation>Reakcia na alarm: spustenie záznamu, PTZ.</translation>
    </message>
    <message>
        <source>Alarm Output Settings</source>
        <translation>Nastavenie alarmového výstupu</translation>
    </message>
    <message>
        <source>Alarm Output:</source>
        <translation>Alarmový výstup:</translation>
    </message>
    <message>
        <source>Delay:</source>
        <translation>Oneskorenie:</translation>
    </message>
    <message>
        <source>There are 8time frames each day for arming,the alarm only valid during the time frames.</source>
        <translation>Každý deň má 8 časových úsekov zastráženia, alarm platí len v týchto úsekoch.</translation>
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
        <translation>Spôsob spracovania alarmu</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Zvukové upozornenie</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Spustiť alarmový výstup</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Odoslať do centra</translation>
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
        <translation>Informácie o zariadení</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Názov zariadenia:</translation>
    </message>
    <message>
        <source>Device No.</source>
        <translation>Č. zariadenia</translation>
    </message>
</context>
<context>
    <name>DecoderConfigLogPage</name>
    <message>
        <source>Query Mode:</source>
        <translation>Režim hľadania:</translation>
    </message>
    <message>
        <source>Main Type:</source>
        <translation>Hlavný typ:</translation>
    </message>
    <message>
        <source>Minor Type:</source>
        <translation>Podtyp:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Čas začiatku:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Čas konca:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hľadať</translation>
    </message>
</context>
<context>
    <name>DecoderConfigNetworkPage</name>
    <message>
        <source>Network Settings</source>
        <translation>Nastavenie siete</translation>
    </message>
    <message>
        <source>NIC Type:</source>
        <translation>Typ sieťovej karty:</translation>
    </message>
    <message>
        <source>Device IP Address:</source>
        <translation>IP adresa zariadenia:</translation>
    </message>
    <message>
        <source>Device Port:</source>
        <translation>Port zariadenia:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Maska podsiete:</translation>
    </message>
    <message>
        <source>Default Gateway:</source>
        <translation>Predvolená brána:</translation>
    </message>
    <message>
        <source>MAC:</source>
        <translation>MAC:</translation>
    </message>
    <message>
        <source>Obtain Auto</source>
        <translation>Získať automaticky</translation>
    </message>
    <message>
        <source>NTP:</source>
        <translation>NTP:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavenie</translation>
    </message>
    <message>
        <source>DDNS:</source>
        <translation>DDNS:</translation>
    </message>
    <message>
        <source>Advanced:</source>
        <translation>Rozšírené:</translation>
    </message>
</context>
<context>
    <name>DecoderConfigUserPage</name>
    <message>
        <source>Add</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odobrať</translation>
    </message>
</context>
<context>
    <name>DeviceConfigAlarmPage</name>
    <message>
        <source>Alarm Input Settings</source>
        <translation>Nastavenie alarmového vstupu</translation>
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
        <translation>Názov alarmu:</translation>
    </message>
    <message>
        <source>Alarm Status:</source>
        <translation>Stav alarmu:</translation>
    </message>
    <message>
        <source>Enable Alarm Actions</source>
        <translation>Povoliť akcie pri alarme</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>Plán zastráženia:</translation>
    </message>
    <message>
        <source>Alarm Schedule settings,maximum 8 time frames per day.</source>
        <translation>Plán alarmov, najviac 8 časových úsekov denne.</translation>
    </message>
    <message>
        <source>Alarm Actions</source>
        <translation>Akcie pri alarme</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavenie</translation>
    </message>
    <message>
        <source>Alarm trigger Mode,Trigger Recording.PTZ Linkage.</source>
        <translation>Reakcia na alarm: spustenie záznamu, PTZ.</translation>
    </message>
    <message>
        <source>Other Alarm</source>
        <translation>Ostatné alarmy</translation>
    </message>
    <message>
        <source>Alarm Type:</source>
        <translation>Typ alarmu:</translation>
    </message>
    <message>
        <source>Alarm trigger Mode.</source>
        <translation>Reakcia na alarm.</translation>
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
        <translation>Oneskorenie:</translation>
    </message>
    <message>
        <source>There are 8time frames each day for arming,the alarm only valid during the time frames.</source>
        <translation>Každý deň má 8 časových úsekov zastráženia, alarm platí len v týchto úsekoch.</translation>
    </message>
</context>
<context>
    <name>DeviceConfigAtmPage</name>
    <message>
        <source>ATM Settings</source>
        <translation>Nastavenie ATM</translation>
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
        <translation>Sieťové zachytávanie</translation>
    </message>
    <message>
        <source>IP Network</source>
        <translation>IP sieť</translation>
    </message>
    <message>
        <source>Serial Interception</source>
        <translation>Sériové zachytávanie</translation>
    </message>
    <message>
        <source>Serial Network</source>
        <translation>Sériová sieť</translation>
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
        <translation>Analýza paketov:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavenie</translation>
    </message>
    <message>
        <source>Transaction information:</source>
        <translation>Informácie o transakciách:</translation>
    </message>
    <message>
        <source>Channel Trigger:</source>
        <translation>Spúšťací kanál:</translation>
    </message>
    <message>
        <source>Enable ATM</source>
        <translation>Povoliť ATM</translation>
    </message>
</context>
<context>
    <name>DeviceConfigChannelsPage</name>
    <message>
        <source>Analog Channels:</source>
        <translation>Analógové kanály:</translation>
    </message>
    <message>
        <source>En/Disable</source>
        <translation>Povoliť/zakázať</translation>
    </message>
    <message>
        <source>Digital Channels:  </source>
        <translation>Digitálne kanály:  </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odobrať</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Obnoviť</translation>
    </message>
    <message>
        <source>Net Config</source>
        <translation>Sieť</translation>
    </message>
    <message>
        <source>Password Config</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Custom Protocol Manage</source>
        <translation>Vlastné protokoly</translation>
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
        <translation>Spôsob spracovania alarmu</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Zvukové upozornenie</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Spustiť alarmový výstup</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Odoslať do centra</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>Reakcia: e-mail</translation>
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
        <translation>Súbor záznamu</translation>
    </message>
    <message>
        <source>Snapshot File</source>
        <translation>Súbor snímky</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Kanál:</translation>
    </message>
    <message>
        <source>Attribute:</source>
        <translation>Vlastnosť:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Čas začiatku:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Čas konca:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hľadať</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Export Picture</source>
        <translation>Exportovať obrázky</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Zálohovať</translation>
    </message>
</context>
<context>
    <name>DeviceConfigGeneralPage</name>
    <message>
        <source>Device Infomation</source>
        <translation>Informácie o zariadení</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Názov zariadenia:</translation>
    </message>
    <message>
        <source>Device No.:</source>
        <translation>Č. zariadenia:</translation>
    </message>
    <message>
        <source>Record Replace:</source>
        <translation>Prepis záznamov:</translation>
    </message>
    <message>
        <source>Main BNC scale:</source>
        <translation>Mierka hlavného BNC:</translation>
    </message>
    <message>
        <source>Spot BNC scale:</source>
        <translation>Mierka pom. BNC:</translation>
    </message>
    <message>
        <source>Menu Output Mode:</source>
        <translation>Režim výstupu ponuky:</translation>
    </message>
    <message>
        <source>Synchronous IPC</source>
        <translation>Synchronizácia IPC</translation>
    </message>
    <message>
        <source>IPC Plug and Play</source>
        <translation>Plug and Play pre IPC</translation>
    </message>
</context>
<context>
    <name>DeviceConfigHddPage</name>
    <message>
        <source>Disk Raid</source>
        <translation>RAID diskov</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Priebeh:</translation>
    </message>
    <message>
        <source>%p%</source>
        <translation>%p%</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formátovať</translation>
    </message>
    <message>
        <source>Storage Mode:</source>
        <translation>Režim úložiska:</translation>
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
        <translation>Preriedenie</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>NFS Config</source>
        <translation>Konfigurácia NFS</translation>
    </message>
    <message>
        <source>Raid Config</source>
        <translation>Konfigurácia RAID</translation>
    </message>
    <message>
        <source>eSATA/miniSAS Config</source>
        <translation>Konfigurácia eSATA/miniSAS</translation>
    </message>
    <message>
        <source>Delete Invalid Disk</source>
        <translation>Odstrániť neplatný disk</translation>
    </message>
    <message>
        <source>Device Log Backup</source>
        <translation>Záloha denníka zariadenia</translation>
    </message>
</context>
<context>
    <name>DeviceConfigLogPage</name>
    <message>
        <source>Query Mode:</source>
        <translation>Režim hľadania:</translation>
    </message>
    <message>
        <source>Main Type:</source>
        <translation>Hlavný typ:</translation>
    </message>
    <message>
        <source>Minor Type:</source>
        <translation>Podtyp:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Čas začiatku:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Čas konca:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hľadať</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Zálohovať</translation>
    </message>
</context>
<context>
    <name>DeviceConfigNetworkPage</name>
    <message>
        <source>Network Settings</source>
        <translation>Nastavenie siete</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Všeobecné</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Režim:</translation>
    </message>
    <message>
        <source>NetWork Fault Tolerant</source>
        <translation>Odolnosť voči poruchám</translation>
    </message>
    <message>
        <source>Load Balancing</source>
        <translation>Vyrovnávanie záťaže</translation>
    </message>
    <message>
        <source>Multiple Settings</source>
        <translation>Viac adries</translation>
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
        <translation>Typ sieťovej karty:</translation>
    </message>
    <message>
        <source>Device IP Address:</source>
        <translation>IP adresa zariadenia:</translation>
    </message>
    <message>
        <source>Obtain Auto</source>
        <translation>Získať automaticky</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Maska podsiete:</translation>
    </message>
    <message>
        <source>Default Gateway:</source>
        <translation>Predvolená brána:</translation>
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
        <translation>Port zariadenia:</translation>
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
        <translation>Predvolená trasa:</translation>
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
        <translation>Hlavná sieťová karta:</translation>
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
        <translation>Rozšírené</translation>
    </message>
    <message>
        <source>NTP:</source>
        <translation>NTP:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavenie</translation>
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
        <translation>Rozšírené:</translation>
    </message>
    <message>
        <source>DST:</source>
        <translation>Letný čas:</translation>
    </message>
</context>
<context>
    <name>DeviceConfigZeroChannelPage</name>
    <message>
        <source>Parameter Settings</source>
        <translation>Nastavenie parametrov</translation>
    </message>
    <message>
        <source>Zero-channel Coding:</source>
        <translation>Nulový kanál:</translation>
    </message>
    <message>
        <source>Max Bitrate:</source>
        <translation>Max. dátový tok:</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Snímková frekvencia:</translation>
    </message>
    <message>
        <source>Split Screen settings</source>
        <translation>Rozdelenie obrazovky</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Režim:</translation>
    </message>
    <message>
        <source>Dwell Time:</source>
        <translation>Čas zotrvania:</translation>
    </message>
    <message>
        <source>Camera Order:</source>
        <translation>Poradie kamier:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavenie</translation>
    </message>
</context>
<context>
    <name>DeviceModel</name>
    <message>
        <source>Nick Name</source>
        <translation>Prezývka</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Device Serial</source>
        <translation>Sériové č. zariadenia</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aktualizácia</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Zariadenie</translation>
    </message>
    <message>
        <source>New firmware update is available!</source>
        <translation>Je dostupná nová aktualizácia firmvéru!</translation>
    </message>
    <message>
        <source>Firmware upgrade might take 1 to 5 mins, Please wait...</source>
        <translation>Aktualizácia firmvéru môže trvať 1 až 5 minút, čakajte, prosím...</translation>
    </message>
</context>
<context>
    <name>DlgAlarmOut</name>
    <message>
        <source>Alarm Output Control</source>
        <translation>Ovládanie alarmových výstupov</translation>
    </message>
</context>
<context>
    <name>GroupComboModel</name>
    <message>
        <source>All Group</source>
        <translation>Všetky skupiny</translation>
    </message>
</context>
<context>
    <name>LoadLogFile</name>
    <message>
        <source>Log File</source>
        <translation>Súbor denníka</translation>
    </message>
    <message>
        <source>Open Log File</source>
        <translation>Otvoriť súbor denníka</translation>
    </message>
    <message>
        <source>Log Files (*.xml)</source>
        <translation>Súbory denníka (*.xml)</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Operation Time</source>
        <translation>Čas operácie</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Obsah</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Používateľské meno</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>Názov servera</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Názov kanála</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Akcia</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>Poznámka k alarmu</translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation>Čas operácie</translation>
    </message>
    <message>
        <source>Major Type</source>
        <translation>Hlavný typ</translation>
    </message>
    <message>
        <source>Minor Type</source>
        <translation>Podtyp</translation>
    </message>
    <message>
        <source>Remote Operator</source>
        <translation>Vzdialený operátor</translation>
    </message>
    <message>
        <source>Local Operator</source>
        <translation>Miestny operátor</translation>
    </message>
    <message>
        <source>Remote Host Address</source>
        <translation>Adresa vzdialeného hostiteľa</translation>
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
        <translation>Súbor denníka nezodpovedá!</translation>
    </message>
    <message>
        <source>Remote Log</source>
        <translation>Vzdialený denník</translation>
    </message>
    <message>
        <source>Local Log</source>
        <translation>Miestny denník</translation>
    </message>
    <message>
        <source> is not exist.</source>
        <translation> neexistuje.</translation>
    </message>
    <message>
        <source>The log file could not be read.</source>
        <translation>Súbor denníka sa nepodarilo prečítať.</translation>
    </message>
</context>
<context>
    <name>NVRChannel</name>
    <message>
        <source>Add Channels</source>
        <translation>Pridať kanály</translation>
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
        <translation>Digitálne kanály:  </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odobrať</translation>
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
        <translation>Spôsob spracovania alarmu</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Zvukové upozornenie</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Odoslať do centra</translation>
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
        <translation>Vlastnosť:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Čas začiatku:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Čas konca:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hľadať</translation>
    </message>
</context>
<context>
    <name>NVRConfigGeneralPage</name>
    <message>
        <source>Device Infomation</source>
        <translation>Informácie o zariadení</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Názov zariadenia:</translation>
    </message>
    <message>
        <source>Device No.</source>
        <translation>Č. zariadenia</translation>
    </message>
    <message>
        <source>Record Replace:</source>
        <translation>Prepisovanie záznamov:</translation>
    </message>
</context>
<context>
    <name>NVRConfigHddPage</name>
    <message>
        <source>Format</source>
        <translation>Formátovať</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Priebeh:</translation>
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
        <translation>Režim hľadania:</translation>
    </message>
    <message>
        <source>Main Type:</source>
        <translation>Hlavný typ:</translation>
    </message>
    <message>
        <source>Minor Type:</source>
        <translation>Podtyp:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Čas začiatku:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Čas konca:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hľadať</translation>
    </message>
</context>
<context>
    <name>NVRConfigNetworkPage</name>
    <message>
        <source>Network Settings</source>
        <translation>Nastavenie siete</translation>
    </message>
    <message>
        <source>NIC Type:</source>
        <translation>Typ sieťovej karty:</translation>
    </message>
    <message>
        <source>Device IP Address:</source>
        <translation>IP adresa zariadenia:</translation>
    </message>
    <message>
        <source>Obtain Auto</source>
        <translation>Získať automaticky</translation>
    </message>
    <message>
        <source>Device Port:</source>
        <translation>Port zariadenia:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Maska podsiete:</translation>
    </message>
    <message>
        <source>Default Gateway:</source>
        <translation>Predvolená brána:</translation>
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
        <translation>Nastavenie</translation>
    </message>
    <message>
        <source>DDNS:</source>
        <translation>DDNS:</translation>
    </message>
    <message>
        <source>Advanced:</source>
        <translation>Rozšírené:</translation>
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
        <translation>Kopírovať do</translation>
    </message>
</context>
<context>
    <name>NVRConfigUserPage</name>
    <message>
        <source>Add</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odobrať</translation>
    </message>
</context>
<context>
    <name>NVRModel</name>
    <message>
        <source>Nick Name</source>
        <translation>Prezývka</translation>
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
        <translation>Kopírovanie plánu</translation>
    </message>
    <message>
        <source>Copy to:</source>
        <translation>Kopírovať do:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Všetko</translation>
    </message>
</context>
<context>
    <name>NVRWndConfig</name>
    <message>
        <source>NVRConfig</source>
        <translation>Konfigurácia NVR</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Všeobecné</translation>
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
        <translation>Sieť</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Používateľ</translation>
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
        <translation>Súbory</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Denník</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Typ zariadenia:</translation>
    </message>
    <message>
        <source>Channel Number:</source>
        <translation>Počet kanálov:</translation>
    </message>
    <message>
        <source>HDD Number:</source>
        <translation>Počet HDD:</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>Sériové číslo zariadenia:</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>Informácie o verzii</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Verzia:</translation>
    </message>
    <message>
        <source>Encode Version:</source>
        <translation>Verzia kódovania:</translation>
    </message>
    <message>
        <source>Panel Version:</source>
        <translation>Verzia panela:</translation>
    </message>
    <message>
        <source>Hardware Version:</source>
        <translation>Verzia hardvéru:</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Reštart</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predvolené</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
</context>
<context>
    <name>OperationLog</name>
    <message>
        <source>Start Preview</source>
        <translation>Spustiť náhľad</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>Zastaviť náhľad</translation>
    </message>
    <message>
        <source>Preview Snapshot</source>
        <translation>Snímka z náhľadu</translation>
    </message>
    <message>
        <source>Start Preview Record</source>
        <translation>Spustiť záznam náhľadu</translation>
    </message>
    <message>
        <source>Stop Preview Record</source>
        <translation>Zastaviť záznam náhľadu</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>Ovládanie PTZ</translation>
    </message>
    <message>
        <source>Start Voice Talk</source>
        <translation>Spustiť hlasovú komunikáciu</translation>
    </message>
    <message>
        <source>Stop Voice Talk</source>
        <translation>Zastaviť hlasovú komunikáciu</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Synchronizovať čas</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>Spustiť vzdialené prehrávanie</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>Zastaviť vzdialené prehrávanie</translation>
    </message>
    <message>
        <source>Start Playback</source>
        <translation>Spustiť prehrávanie</translation>
    </message>
    <message>
        <source>Stop Playback</source>
        <translation>Zastaviť prehrávanie</translation>
    </message>
    <message>
        <source>Start Playback Download</source>
        <translation>Spustiť sťahovanie prehrávaného záznamu</translation>
    </message>
    <message>
        <source>Stop Playback Download</source>
        <translation>Zastaviť sťahovanie prehrávaného záznamu</translation>
    </message>
    <message>
        <source>Playback Snapshot</source>
        <translation>Snímka z prehrávania</translation>
    </message>
    <message>
        <source>Add Map</source>
        <translation>Pridať mapu</translation>
    </message>
    <message>
        <source>Modify Map</source>
        <translation>Upraviť mapu</translation>
    </message>
    <message>
        <source>Remove Map</source>
        <translation>Odobrať mapu</translation>
    </message>
    <message>
        <source>Add hotspot</source>
        <translation>Pridať aktívny bod</translation>
    </message>
    <message>
        <source>Modify hotspot</source>
        <translation>Upraviť aktívny bod</translation>
    </message>
    <message>
        <source>Remove hotspot</source>
        <translation>Odobrať aktívny bod</translation>
    </message>
    <message>
        <source>Add HotZone</source>
        <translation>Pridať aktívnu oblasť</translation>
    </message>
    <message>
        <source>Modify HotZone</source>
        <translation>Upraviť aktívnu oblasť</translation>
    </message>
    <message>
        <source>Remove HotZone</source>
        <translation>Odobrať aktívnu oblasť</translation>
    </message>
    <message>
        <source>Start auto turn</source>
        <translation>Spustiť automatické otáčanie</translation>
    </message>
    <message>
        <source>Stop auto turn</source>
        <translation>Zastaviť automatické otáčanie</translation>
    </message>
    <message>
        <source>PTZ Preset Operation</source>
        <translation>Operácia s predvoľbou PTZ</translation>
    </message>
    <message>
        <source>PTZ Track Operation</source>
        <translation>Operácia s trasou PTZ</translation>
    </message>
    <message>
        <source>PTZ Cruise Operation</source>
        <translation>Operácia s hliadkou PTZ</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 už existuje.
Chcete ho nahradiť?</translation>
    </message>
    <message>
        <source>Database logic exceptions!</source>
        <translation>Logická chyba databázy!</translation>
    </message>
    <message>
        <source>Import the databse field!</source>
        <translation>Chyba importu poľa databázy!</translation>
    </message>
    <message>
        <source>Compare databses field!</source>
        <translation>Chyba porovnania polí databázy!</translation>
    </message>
    <message>
        <source>Query the database field!</source>
        <translation>Chyba dopytu na pole databázy!</translation>
    </message>
    <message>
        <source>Device not logged in.</source>
        <translation>Zariadenie nie je prihlásené.</translation>
    </message>
    <message>
        <source>DNS of Device failure.</source>
        <translation>Chyba DNS zariadenia.</translation>
    </message>
    <message>
        <source>Login the Device failed.</source>
        <translation>Prihlásenie k zariadeniu zlyhalo.</translation>
    </message>
    <message>
        <source>Invalid input parameters of Device.</source>
        <translation>Neplatné vstupné parametre zariadenia.</translation>
    </message>
    <message>
        <source>Device name can not be repeated, or Device address and port number can not be repeated.</source>
        <translation>Názov zariadenia ani adresa a port zariadenia sa nesmú opakovať.</translation>
    </message>
    <message>
        <source>Device name can not be repeated, or Device identifier can not be repeated.</source>
        <translation>Názov zariadenia ani identifikátor zariadenia sa nesmú opakovať.</translation>
    </message>
    <message>
        <source>Channel index out of range.</source>
        <translation>Index kanála je mimo rozsahu.</translation>
    </message>
    <message>
        <source>Device index out of range.</source>
        <translation>Index zariadenia je mimo rozsahu.</translation>
    </message>
    <message>
        <source>The device is not encoding equipment.</source>
        <translation>Zariadenie nie je kódovacie.</translation>
    </message>
    <message>
        <source>The device already exists.</source>
        <translation>Zariadenie už existuje.</translation>
    </message>
    <message>
        <source>Invalid input name of Channel.</source>
        <translation>Neplatný názov kanála.</translation>
    </message>
    <message>
        <source>Invalid PTZ Speed.</source>
        <translation>Neplatná rýchlosť PTZ.</translation>
    </message>
    <message>
        <source>Preset index out of range.</source>
        <translation>Index predvoľby je mimo rozsahu.</translation>
    </message>
    <message>
        <source>Channel is empty.</source>
        <translation>Kanál je prázdny.</translation>
    </message>
    <message>
        <source>Snapshot failure.</source>
        <translation>Snímka zlyhala.</translation>
    </message>
    <message>
        <source>Channel does not exist.</source>
        <translation>Kanál neexistuje.</translation>
    </message>
    <message>
        <source>Camera exist.</source>
        <translation>Kamera už existuje.</translation>
    </message>
    <message>
        <source>Invalid input parameters of Group.</source>
        <translation>Neplatné vstupné parametre skupiny.</translation>
    </message>
    <message>
        <source>Group index can not same.</source>
        <translation>Indexy skupín nesmú byť rovnaké.</translation>
    </message>
    <message>
        <source>Camera index out of range.</source>
        <translation>Index kamery je mimo rozsahu.</translation>
    </message>
    <message>
        <source>Invalid input parameters of camera.</source>
        <translation>Neplatné vstupné parametre kamery.</translation>
    </message>
    <message>
        <source>Decoder not logged in.</source>
        <translation>Dekodér nie je prihlásený.</translation>
    </message>
    <message>
        <source>DNS of Decoder failure.</source>
        <translation>Chyba DNS dekodéra.</translation>
    </message>
    <message>
        <source>Login the Decoder failed.</source>
        <translation>Prihlásenie k dekodéru zlyhalo.</translation>
    </message>
    <message>
        <source>Invalid input parameters of Decoder.</source>
        <translation>Neplatné vstupné parametre dekodéra.</translation>
    </message>
    <message>
        <source>Decoder name can not be repeated, or Decoder address and port number can not be repeated.</source>
        <translation>Názov dekodéra ani adresa a port dekodéra sa nesmú opakovať.</translation>
    </message>
    <message>
        <source>Decoder name can not be repeated, or Decoder identifier can not be repeated.</source>
        <translation>Názov dekodéra ani identifikátor dekodéra sa nesmú opakovať.</translation>
    </message>
    <message>
        <source>Decoder channel index out of range.</source>
        <translation>Index kanála dekodéra je mimo rozsahu.</translation>
    </message>
    <message>
        <source>Decoder output index out of range.</source>
        <translation>Index výstupu dekodéra je mimo rozsahu.</translation>
    </message>
    <message>
        <source>Decoder index out of range.</source>
        <translation>Index dekodéra je mimo rozsahu.</translation>
    </message>
    <message>
        <source>The device is not decoder.</source>
        <translation>Zariadenie nie je dekodér.</translation>
    </message>
    <message>
        <source>The decoder already exists.</source>
        <translation>Dekodér už existuje.</translation>
    </message>
    <message>
        <source>Invalid input parameters of decoder output.</source>
        <translation>Neplatné vstupné parametre výstupu dekodéra.</translation>
    </message>
    <message>
        <source>Obtain resolution failure.</source>
        <translation>Zistenie rozlíšenia zlyhalo.</translation>
    </message>
    <message>
        <source>Invalid input parameters of emap.</source>
        <translation>Neplatné vstupné parametre e-mapy.</translation>
    </message>
    <message>
        <source>Invalid input parameters of hot spot.</source>
        <translation>Neplatné vstupné parametre aktívneho bodu.</translation>
    </message>
    <message>
        <source>NVR not logged in.</source>
        <translation>NVR nie je prihlásený.</translation>
    </message>
    <message>
        <source>DNS of NVR failure.</source>
        <translation>Chyba DNS NVR.</translation>
    </message>
    <message>
        <source>Login the NVR failed.</source>
        <translation>Prihlásenie k NVR zlyhalo.</translation>
    </message>
    <message>
        <source>Invalid input parameters of NVR.</source>
        <translation>Neplatné vstupné parametre NVR.</translation>
    </message>
    <message>
        <source>NVR name can not be repeated, or NVR address and port number can not be repeated.</source>
        <translation>Názov NVR ani adresa a port NVR sa nesmú opakovať.</translation>
    </message>
    <message>
        <source>NVR name can not be repeated, or NVR identifier can not be repeated.</source>
        <translation>Názov NVR ani identifikátor NVR sa nesmú opakovať.</translation>
    </message>
    <message>
        <source>NVR index out of range.</source>
        <translation>Index NVR je mimo rozsahu.</translation>
    </message>
    <message>
        <source>The device is not NVR.</source>
        <translation>Zariadenie nie je NVR.</translation>
    </message>
    <message>
        <source>The NVR already exists.</source>
        <translation>NVR už existuje.</translation>
    </message>
    <message>
        <source>Invalid input parameters of stream media server.</source>
        <translation>Neplatné vstupné parametre streamovacieho servera.</translation>
    </message>
    <message>
        <source>Stream media server address and port number can not be repeated.</source>
        <translation>Adresa a port streamovacieho servera sa nesmú opakovať.</translation>
    </message>
    <message>
        <source>Invalid setting in the SMTP server address.</source>
        <translation>Neplatná adresa servera SMTP.</translation>
    </message>
    <message>
        <source>Invalid SMTP server login user name.</source>
        <translation>Neplatné používateľské meno na prihlásenie k serveru SMTP.</translation>
    </message>
    <message>
        <source>Invalid SMTP server password.</source>
        <translation>Neplatné heslo servera SMTP.</translation>
    </message>
    <message>
        <source>Invalid email to address.</source>
        <translation>Neplatná adresa príjemcu e-mailu.</translation>
    </message>
    <message>
        <source>Invalid email from address.</source>
        <translation>Neplatná adresa odosielateľa e-mailu.</translation>
    </message>
    <message>
        <source>Invalid video file path.</source>
        <translation>Neplatná cesta k videosúborom.</translation>
    </message>
    <message>
        <source>Invalid snapshot file path.</source>
        <translation>Neplatná cesta k súborom snímok.</translation>
    </message>
    <message>
        <source>Invalid remote configuration file path.</source>
        <translation>Neplatná cesta k súborom vzdialenej konfigurácie.</translation>
    </message>
    <message>
        <source>Invalid motion detection sound file path.</source>
        <translation>Neplatná cesta k zvukovému súboru detekcie pohybu.</translation>
    </message>
    <message>
        <source>Invalid video abnormal alarm sound file path.</source>
        <translation>Neplatná cesta k zvukovému súboru alarmu poruchy videa.</translation>
    </message>
    <message>
        <source>Invalid alarm input alarm sound file path.</source>
        <translation>Neplatná cesta k zvukovému súboru alarmu alarmového vstupu.</translation>
    </message>
    <message>
        <source>Invalid device abnormal alarm sound file path.</source>
        <translation>Neplatná cesta k zvukovému súboru alarmu poruchy zariadenia.</translation>
    </message>
    <message>
        <source>Invalid user name.</source>
        <translation>Neplatné používateľské meno.</translation>
    </message>
    <message>
        <source>Invalid password.</source>
        <translation>Neplatné heslo.</translation>
    </message>
    <message>
        <source>Invalid input user permission.</source>
        <translation>Neplatné oprávnenie používateľa.</translation>
    </message>
    <message>
        <source>Input user-level error.</source>
        <translation>Chybná úroveň používateľa.</translation>
    </message>
    <message>
        <source>Without the permission of the user-level.</source>
        <translation>Chýba oprávnenie pre úroveň používateľa.</translation>
    </message>
    <message>
        <source>The camera does not exist.</source>
        <translation>Kamera neexistuje.</translation>
    </message>
    <message>
        <source>The device does not exist.</source>
        <translation>Zariadenie neexistuje.</translation>
    </message>
    <message>
        <source>Delete the snapshot file failed!</source>
        <translation>Odstránenie súboru snímky zlyhalo!</translation>
    </message>
    <message>
        <source>Delete the download/clip file failed!</source>
        <translation>Odstránenie stiahnutého súboru alebo klipu zlyhalo!</translation>
    </message>
    <message>
        <source>Need to stop playing.</source>
        <translation>Je potrebné zastaviť prehrávanie.</translation>
    </message>
    <message>
        <source>Camera not available.</source>
        <translation>Kamera nie je dostupná.</translation>
    </message>
    <message>
        <source>DVR files lookup failure.</source>
        <translation>Hľadanie súborov v DVR zlyhalo.</translation>
    </message>
    <message>
        <source>NVR files lookup failure.</source>
        <translation>Hľadanie súborov v NVR zlyhalo.</translation>
    </message>
    <message>
        <source>NAS files lookup failure.</source>
        <translation>Hľadanie súborov v NAS zlyhalo.</translation>
    </message>
    <message>
        <source>No play files.</source>
        <translation>Žiadne súbory na prehratie.</translation>
    </message>
    <message>
        <source>The player is not initialized.</source>
        <translation>Prehrávač nie je inicializovaný.</translation>
    </message>
    <message>
        <source>Invalid input parameters of play.</source>
        <translation>Neplatné vstupné parametre prehrávania.</translation>
    </message>
    <message>
        <source>Did not start playing.</source>
        <translation>Prehrávanie nebolo spustené.</translation>
    </message>
    <message>
        <source>Clip failure.</source>
        <translation>Vytvorenie klipu zlyhalo.</translation>
    </message>
    <message>
        <source>Get stream failure.</source>
        <translation>Načítanie streamu zlyhalo.</translation>
    </message>
    <message>
        <source>Download failure.</source>
        <translation>Sťahovanie zlyhalo.</translation>
    </message>
    <message>
        <source>Cannot find the file at this time.</source>
        <translation>Súbor teraz nemožno nájsť.</translation>
    </message>
    <message>
        <source>Open file failed.</source>
        <translation>Otvorenie súboru zlyhalo.</translation>
    </message>
    <message>
        <source>Init player failure.</source>
        <translation>Inicializácia prehrávača zlyhala.</translation>
    </message>
    <message>
        <source>Camera disable or not exists.</source>
        <translation>Kamera je zakázaná alebo neexistuje.</translation>
    </message>
    <message>
        <source>Demuxa no resource.</source>
        <translation>Demultiplexor nemá prostriedky.</translation>
    </message>
    <message>
        <source>Alarm Input dose not existed.</source>
        <translation>Alarmový vstup neexistuje.</translation>
    </message>
    <message>
        <source>The user to cancel the operation.</source>
        <translation>Používateľ operáciu zrušil.</translation>
    </message>
    <message>
        <source>Do not find the record label.</source>
        <translation>Značka záznamu sa nenašla.</translation>
    </message>
    <message>
        <source>Insert the record label failed.</source>
        <translation>Vloženie značky záznamu zlyhalo.</translation>
    </message>
    <message>
        <source>Get Framedeck resource failed.</source>
        <translation>Získanie prostriedku Framedeck zlyhalo.</translation>
    </message>
    <message>
        <source>Smart files lookup failed.</source>
        <translation>Inteligentné hľadanie súborov zlyhalo.</translation>
    </message>
    <message>
        <source>DVR device is offline.</source>
        <translation>Zariadenie DVR je offline.</translation>
    </message>
    <message>
        <source>NVR device is offline.</source>
        <translation>Zariadenie NVR je offline.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Neznáma chyba.</translation>
    </message>
    <message>
        <source>Preview module is not inited.</source>
        <translation>Modul náhľadu nie je inicializovaný.</translation>
    </message>
    <message>
        <source>Stream has not been setted to preview module.</source>
        <translation>Stream nebol odovzdaný modulu náhľadu.</translation>
    </message>
    <message>
        <source>The handle of the window is null.</source>
        <translation>Popisovač okna je prázdny.</translation>
    </message>
    <message>
        <source>This window has been previewing.</source>
        <translation>V tomto okne už prebieha náhľad.</translation>
    </message>
    <message>
        <source>Channel or device is not exist.</source>
        <translation>Kanál alebo zariadenie neexistuje.</translation>
    </message>
    <message>
        <source>Device is not login or the logining operation is failed.</source>
        <translation>Zariadenie nie je prihlásené alebo prihlásenie zlyhalo.</translation>
    </message>
    <message>
        <source>The address of device is error.</source>
        <translation>Adresa zariadenia je chybná.</translation>
    </message>
    <message>
        <source>The head of stream data is error.</source>
        <translation>Hlavička dát streamu je chybná.</translation>
    </message>
    <message>
        <source>Finding the parameterof stream media is failed.</source>
        <translation>Nájdenie parametrov mediálneho streamu zlyhalo.</translation>
    </message>
    <message>
        <source>Preview is started by channel mode.</source>
        <translation>Náhľad je spustený v režime kanála.</translation>
    </message>
    <message>
        <source>Preview is started by stream mode.</source>
        <translation>Náhľad je spustený v režime streamu.</translation>
    </message>
    <message>
        <source>Getting data from media device is failed.</source>
        <translation>Získanie dát z mediálneho zariadenia zlyhalo.</translation>
    </message>
    <message>
        <source>The preview has not been started.</source>
        <translation>Náhľad nebol spustený.</translation>
    </message>
    <message>
        <source>The handle is error.</source>
        <translation>Popisovač je chybný.</translation>
    </message>
    <message>
        <source>The sound is playing.</source>
        <translation>Zvuk sa už prehráva.</translation>
    </message>
    <message>
        <source>Starting play sound is failed.</source>
        <translation>Spustenie prehrávania zvuku zlyhalo.</translation>
    </message>
    <message>
        <source>This stream has not been playing sound.</source>
        <translation>Pri tomto streame sa zvuk neprehráva.</translation>
    </message>
    <message>
        <source>Stopping playing sound failed.</source>
        <translation>Zastavenie prehrávania zvuku zlyhalo.</translation>
    </message>
    <message>
        <source>Record has been started.</source>
        <translation>Záznam už bol spustený.</translation>
    </message>
    <message>
        <source>Record has not been started.</source>
        <translation>Záznam nebol spustený.</translation>
    </message>
    <message>
        <source>This operation is not supported by stream media.</source>
        <translation>Túto operáciu mediálny stream nepodporuje.</translation>
    </message>
    <message>
        <source>The channel is unavailable.</source>
        <translation>Kanál nie je dostupný.</translation>
    </message>
    <message>
        <source>Do not get to the stream.</source>
        <translation>Stream nemožno získať.</translation>
    </message>
    <message>
        <source>Device does not have picture capability set.</source>
        <translation>Zariadenie nepodporuje snímanie obrazu.</translation>
    </message>
    <message>
        <source>Construct mail failed.</source>
        <translation>Zostavenie e-mailu zlyhalo.</translation>
    </message>
    <message>
        <source>Add accessories failed.</source>
        <translation>Pridanie príloh zlyhalo.</translation>
    </message>
    <message>
        <source>Send email failed.</source>
        <translation>Odoslanie e-mailu zlyhalo.</translation>
    </message>
    <message>
        <source>The mail could not be built.</source>
        <translation>Zostavenie e-mailu zlyhalo.</translation>
    </message>
    <message>
        <source>The mail server could not be reached or broke the connection.</source>
        <translation>Poštový server je nedostupný alebo prerušil spojenie.</translation>
    </message>
    <message>
        <source>No encrypted connection to the mail server could be set up.</source>
        <translation>Nadviazanie šifrovaného spojenia s poštovým serverom zlyhalo.</translation>
    </message>
    <message>
        <source>The mail server&apos;s certificate was not accepted.</source>
        <translation>Certifikát poštového servera nebol prijatý.</translation>
    </message>
    <message>
        <source>The mail server offers no encryption, so the password was not sent.</source>
        <translation>Poštový server neponúka šifrovanie, preto heslo nebolo odoslané.</translation>
    </message>
    <message>
        <source>The mail server refused the login.</source>
        <translation>Poštový server odmietol prihlásenie.</translation>
    </message>
    <message>
        <source>The mail server refused the mail.</source>
        <translation>Poštový server e-mail odmietol.</translation>
    </message>
    <message>
        <source>The mail server did not answer in time.</source>
        <translation>Poštový server neodpovedal včas.</translation>
    </message>
    <message>
        <source>The sending was cancelled.</source>
        <translation>Odosielanie bolo zrušené.</translation>
    </message>
    <message>
        <source>The mail server answered: %1</source>
        <translation>Poštový server odpovedal: %1</translation>
    </message>
    <message>
        <source>The mail could not be sent.</source>
        <translation>Odoslanie e-mailu zlyhalo.</translation>
    </message>
    <message>
        <source>Input parameter is invalid.</source>
        <translation>Vstupný parameter je neplatný.</translation>
    </message>
    <message>
        <source>Allocate memory failed.</source>
        <translation>Pridelenie pamäte zlyhalo.</translation>
    </message>
    <message>
        <source>Open the file failed.</source>
        <translation>Otvorenie súboru zlyhalo.</translation>
    </message>
    <message>
        <source>Create thread or event failed.</source>
        <translation>Vytvorenie vlákna alebo udalosti zlyhalo.</translation>
    </message>
    <message>
        <source>The file data is unknown.</source>
        <translation>Dáta súboru sú neznáme.</translation>
    </message>
    <message>
        <source>The number of registration connections or the number of  preview connections exceeds the maximum number of SDK supports.</source>
        <translation>Počet registračných pripojení alebo pripojení náhľadu prekračuje maximum podporované SDK.</translation>
    </message>
    <message>
        <source>Read file failed.</source>
        <translation>Čítanie súboru zlyhalo.</translation>
    </message>
    <message>
        <source>Get file information failed.</source>
        <translation>Získanie informácií o súbore zlyhalo.</translation>
    </message>
    <message>
        <source>No matching file found.</source>
        <translation>Nenašiel sa zodpovedajúci súbor.</translation>
    </message>
    <message>
        <source>Can&apos;t move to the specified position.</source>
        <translation>Nemožno prejsť na zadanú pozíciu.</translation>
    </message>
    <message>
        <source>Get stream size failed.</source>
        <translation>Zistenie veľkosti streamu zlyhalo.</translation>
    </message>
    <message>
        <source>Get stream header failed.</source>
        <translation>Získanie hlavičky streamu zlyhalo.</translation>
    </message>
    <message>
        <source>File dir error.</source>
        <translation>Chyba priečinka súboru.</translation>
    </message>
    <message>
        <source>No support version.</source>
        <translation>Nepodporovaná verzia.</translation>
    </message>
    <message>
        <source>Stream media server init loading error.</source>
        <translation>Chyba načítania pri inicializácii streamovacieho servera.</translation>
    </message>
    <message>
        <source>Stream media server error.</source>
        <translation>Chyba streamovacieho servera.</translation>
    </message>
    <message>
        <source>The session is ended.</source>
        <translation>Relácia bola ukončená.</translation>
    </message>
    <message>
        <source>The query sql is error.</source>
        <translation>Dopyt SQL je chybný.</translation>
    </message>
    <message>
        <source>The database is locked.</source>
        <translation>Databáza je uzamknutá.</translation>
    </message>
    <message>
        <source>Database error.</source>
        <translation>Chyba databázy.</translation>
    </message>
    <message>
        <source>Reboot stream media server failed.</source>
        <translation>Reštart streamovacieho servera zlyhal.</translation>
    </message>
    <message>
        <source>Get steam media server status failed.</source>
        <translation>Zistenie stavu streamovacieho servera zlyhalo.</translation>
    </message>
    <message>
        <source>Network error.</source>
        <translation>Chyba siete.</translation>
    </message>
    <message>
        <source>Create an index management object error.</source>
        <translation>Chyba vytvorenia objektu správy indexu.</translation>
    </message>
    <message>
        <source>The index management object initialization error.</source>
        <translation>Chyba inicializácie objektu správy indexu.</translation>
    </message>
    <message>
        <source>Need to repair the index.</source>
        <translation>Je potrebné opraviť index.</translation>
    </message>
    <message>
        <source>Disk detection of thread creation error.</source>
        <translation>Chyba vytvorenia vlákna kontroly disku.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Disk je plný.</translation>
    </message>
    <message>
        <source>Not initialized.</source>
        <translation>Neinicializované.</translation>
    </message>
    <message>
        <source>Frame analysis library error.</source>
        <translation>Chyba knižnice analýzy snímok.</translation>
    </message>
    <message>
        <source>Video channel in the video.</source>
        <translation>Videokanál vo videu.</translation>
    </message>
    <message>
        <source>Video file operation error.</source>
        <translation>Chyba operácie s videosúborom.</translation>
    </message>
    <message>
        <source>Parameters are incorrect.</source>
        <translation>Parametre nie sú správne.</translation>
    </message>
    <message>
        <source>This name already exist.</source>
        <translation>Tento názov už existuje.</translation>
    </message>
    <message>
        <source>The space of hard drive is not enough.</source>
        <translation>Na pevnom disku nie je dosť miesta.</translation>
    </message>
    <message>
        <source>Get hard device information failed.</source>
        <translation>Získanie informácií o pevnom disku zariadenia zlyhalo.</translation>
    </message>
    <message>
        <source>Can not get enable decode channel!</source>
        <translation>Nemožno získať dostupný dekódovací kanál!</translation>
    </message>
    <message>
        <source>Some errors occur in Database module</source>
        <translation>V module databázy došlo k chybám</translation>
    </message>
    <message>
        <source>Some errors occur in Information Manager module</source>
        <translation>V module správy informácií došlo k chybám</translation>
    </message>
    <message>
        <source>Some errors occur in Playback module</source>
        <translation>V module prehrávania došlo k chybám</translation>
    </message>
    <message>
        <source>Some errors occur in Preview module</source>
        <translation>V module náhľadu došlo k chybám</translation>
    </message>
    <message>
        <source>Some errors occur in Tvwall module</source>
        <translation>V module videosteny došlo k chybám</translation>
    </message>
    <message>
        <source>Some errors occur in Email module</source>
        <translation>V module e-mailu došlo k chybám</translation>
    </message>
    <message>
        <source>Some errors occur in record module</source>
        <translation>V module záznamu došlo k chybám</translation>
    </message>
    <message>
        <source>Error code is %1.</source>
        <translation>Kód chyby: %1.</translation>
    </message>
    <message>
        <source>Username and password error. Please check the username or password.</source>
        <translation>Chybné používateľské meno alebo heslo. Skontrolujte používateľské meno a heslo.</translation>
    </message>
    <message>
        <source>No privilege. The registered user has no permission to perform the current operation of the device.</source>
        <translation>Chýba oprávnenie. Registrovaný používateľ nemá oprávnenie na túto operáciu v zariadení.</translation>
    </message>
    <message>
        <source>SDK is uninitialized. Please call the DLK_Init() interface before calling other interfaces.</source>
        <translation>SDK nie je inicializované. Pred volaním ostatných rozhraní zavolajte DLK_Init().</translation>
    </message>
    <message>
        <source>Channel number error. The device doesn&apos;t have corresponded channel, or this channel has been disabled.</source>
        <translation>Chybné číslo kanála. Zariadenie nemá zodpovedajúci kanál, alebo je kanál zakázaný.</translation>
    </message>
    <message>
        <source>The number of users connected to the device exceeds the maximum.</source>
        <translation>Počet používateľov pripojených k zariadeniu prekračuje maximum.</translation>
    </message>
    <message>
        <source>Version not match between SDK and device.</source>
        <translation>Verzie SDK a zariadenia sa nezhodujú.</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>Nepodarilo sa pripojiť k zariadeniu.</translation>
    </message>
    <message>
        <source>Failed to send data to the device.</source>
        <translation>Odoslanie dát do zariadenia zlyhalo.</translation>
    </message>
    <message>
        <source>Failed to receive the data from the device.</source>
        <translation>Príjem dát zo zariadenia zlyhal.</translation>
    </message>
    <message>
        <source>Due to a busy device or network, response to the request timeout.</source>
        <translation>Zariadenie alebo sieť je zaneprázdnená, vypršal čas odpovede.</translation>
    </message>
    <message>
        <source>The data transmitted is incorrect. The data send to equipment or received from the device error.</source>
        <translation>Prenášané dáta nie sú správne. Chyba dát odoslaných do zariadenia alebo prijatých zo zariadenia.</translation>
    </message>
    <message>
        <source>The called order error.</source>
        <translation>Chybné poradie volaní.</translation>
    </message>
    <message>
        <source>Device command time out.</source>
        <translation>Vypršal čas príkazu zariadenia.</translation>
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
        <translation>Chyba parametra.</translation>
    </message>
    <message>
        <source>Channel is in error status.</source>
        <translation>Kanál je v chybovom stave.</translation>
    </message>
    <message>
        <source>There is no hard disk.</source>
        <translation>Nie je k dispozícii pevný disk.</translation>
    </message>
    <message>
        <source>HDD number error. The HDD number does not exist when format the HDD.</source>
        <translation>Chybné číslo HDD. HDD s týmto číslom na formátovanie neexistuje.</translation>
    </message>
    <message>
        <source>Device hark disk is full.</source>
        <translation>Pevný disk zariadenia je plný.</translation>
    </message>
    <message>
        <source>Device HDD error.</source>
        <translation>Chyba HDD zariadenia.</translation>
    </message>
    <message>
        <source>Device doesn&apos;t support this function.</source>
        <translation>Zariadenie túto funkciu nepodporuje.</translation>
    </message>
    <message>
        <source>Device is busy. Multi-decoder-dedicated.</source>
        <translation>Zariadenie je zaneprázdnené (používa sa ako viackanálový dekodér).</translation>
    </message>
    <message>
        <source>Failed to modify in the device.</source>
        <translation>Zmena v zariadení zlyhala.</translation>
    </message>
    <message>
        <source>The password inputting format is not correct.</source>
        <translation>Formát zadaného hesla nie je správny.</translation>
    </message>
    <message>
        <source>Hard disk is formatting, operation cannot be done.</source>
        <translation>Pevný disk sa formátuje, operáciu nemožno vykonať.</translation>
    </message>
    <message>
        <source>Resources allocation error. Device&apos;s memory may be not enough.</source>
        <translation>Chyba pridelenia prostriedkov. Zariadenie možno nemá dosť pamäte.</translation>
    </message>
    <message>
        <source>Device operation failed.</source>
        <translation>Operácia zariadenia zlyhala.</translation>
    </message>
    <message>
        <source>The software failed to capture voice or open audio output while doing voice talk or voice broadcasting.</source>
        <translation>Programu sa nepodarilo zachytiť zvuk alebo otvoriť zvukový výstup pri hlasovej komunikácii alebo hlasovom vysielaní.</translation>
    </message>
    <message>
        <source>Device is doing voice talk  with other client software.</source>
        <translation>Zariadenie vedie hlasovú komunikáciu s iným klientom.</translation>
    </message>
    <message>
        <source>Time input is not correct.</source>
        <translation>Zadaný čas nie je správny.</translation>
    </message>
    <message>
        <source>There is no appointed file when playback.</source>
        <translation>Na prehrávanie chýba určený súbor.</translation>
    </message>
    <message>
        <source>Failed to create a file.</source>
        <translation>Vytvorenie súboru zlyhalo.</translation>
    </message>
    <message>
        <source>Failed to open a file.</source>
        <translation>Otvorenie súboru zlyhalo.</translation>
    </message>
    <message>
        <source>The last operation is not finished.</source>
        <translation>Predchádzajúca operácia nie je dokončená.</translation>
    </message>
    <message>
        <source>Failed to get the current play time.</source>
        <translation>Zistenie aktuálneho času prehrávania zlyhalo.</translation>
    </message>
    <message>
        <source>Failed to play.</source>
        <translation>Prehrávanie zlyhalo.</translation>
    </message>
    <message>
        <source>The file input format is not correct.</source>
        <translation>Formát vstupného súboru nie je správny.</translation>
    </message>
    <message>
        <source>The path is error.</source>
        <translation>Cesta je chybná.</translation>
    </message>
    <message>
        <source>Resources allocation error. PC&apos;s memory may be not enough.</source>
        <translation>Chyba pridelenia prostriedkov. Počítač možno nemá dosť pamäte.</translation>
    </message>
    <message>
        <source>Sound card mode error. The audio play mode in use does not match the one in configuration.</source>
        <translation>Chyba režimu zvukovej karty. Použitý režim prehrávania zvuku nezodpovedá konfigurácii.</translation>
    </message>
    <message>
        <source>Buffer is not enough.</source>
        <translation>Nedostatočná vyrovnávacia pamäť.</translation>
    </message>
    <message>
        <source>Failed to establish socket.</source>
        <translation>Vytvorenie soketu zlyhalo.</translation>
    </message>
    <message>
        <source>Failed to set socket.</source>
        <translation>Nastavenie soketu zlyhalo.</translation>
    </message>
    <message>
        <source>The user does not exist. Registered User ID has written off or not available.</source>
        <translation>Používateľ neexistuje. ID registrovaného používateľa bolo zrušené alebo nie je dostupné.</translation>
    </message>
    <message>
        <source>Failed to write on the device&apos;s flash during upgrade.</source>
        <translation>Zápis do pamäte flash zariadenia pri aktualizácii zlyhal.</translation>
    </message>
    <message>
        <source>Failed to upgrade device.</source>
        <translation>Aktualizácia zariadenia zlyhala.</translation>
    </message>
    <message>
        <source>The decode card is initialed.</source>
        <translation>Dekódovacia karta je inicializovaná.</translation>
    </message>
    <message>
        <source>The number of login users has reached the maximum number.</source>
        <translation>Počet prihlásených používateľov dosiahol maximum.</translation>
    </message>
    <message>
        <source>Failed to get the local PC&apos;s IP or MAC.</source>
        <translation>Zistenie IP alebo MAC miestneho počítača zlyhalo.</translation>
    </message>
    <message>
        <source>The channel of the device did not start coding.</source>
        <translation>Kanál zariadenia nezačal kódovanie.</translation>
    </message>
    <message>
        <source>IP address does not match.</source>
        <translation>IP adresa nezodpovedá.</translation>
    </message>
    <message>
        <source>MAC address does not match.</source>
        <translation>MAC adresa nezodpovedá.</translation>
    </message>
    <message>
        <source>Language mismatch. Language of the firmware does not match the language of the device.</source>
        <translation>Nezhoda jazyka. Jazyk firmvéru nezodpovedá jazyku zariadenia.</translation>
    </message>
    <message>
        <source>The number of play channel has reached the maximum number.</source>
        <translation>Počet kanálov prehrávania dosiahol maximum.</translation>
    </message>
    <message>
        <source>There is no enough space to backup file.</source>
        <translation>Na zálohu súboru nie je dosť miesta.</translation>
    </message>
    <message>
        <source>There is no backup device.</source>
        <translation>Nie je k dispozícii zálohovacie zariadenie.</translation>
    </message>
    <message>
        <source>The bits of picture does not match.</source>
        <translation>Bitová hĺbka obrazu nezodpovedá.</translation>
    </message>
    <message>
        <source>The dimension is over 128*256.</source>
        <translation>Rozmer presahuje 128*256.</translation>
    </message>
    <message>
        <source>The size of picture is over 100K.</source>
        <translation>Veľkosť obrázka presahuje 100 kB.</translation>
    </message>
    <message>
        <source>Failed to load to the current directory Player SDK.</source>
        <translation>Načítanie Player SDK z aktuálneho priečinka zlyhalo.</translation>
    </message>
    <message>
        <source>Failed to load Cardkit.</source>
        <translation>Načítanie Cardkit zlyhalo.</translation>
    </message>
    <message>
        <source>Sound card is used exclusively by other application.</source>
        <translation>Zvukovú kartu výhradne používa iná aplikácia.</translation>
    </message>
    <message>
        <source>Failed to join the multicast group.</source>
        <translation>Pripojenie do skupiny multicast zlyhalo.</translation>
    </message>
    <message>
        <source>Failed to create log file.</source>
        <translation>Vytvorenie súboru denníka zlyhalo.</translation>
    </message>
    <message>
        <source>Failed to bind socket.</source>
        <translation>Naviazanie soketu zlyhalo.</translation>
    </message>
    <message>
        <source>Socket is closed.</source>
        <translation>Soket je zatvorený.</translation>
    </message>
    <message>
        <source>The user ID is operating.</source>
        <translation>ID používateľa práve vykonáva operáciu.</translation>
    </message>
    <message>
        <source>Failed to listen.</source>
        <translation>Počúvanie zlyhalo.</translation>
    </message>
    <message>
        <source>SDK program exception.</source>
        <translation>Porucha programu SDK.</translation>
    </message>
    <message>
        <source>Write file failed.</source>
        <translation>Zápis súboru zlyhal.</translation>
    </message>
    <message>
        <source>Formating read-only HDD is forbidden.</source>
        <translation>Formátovanie HDD len na čítanie je zakázané.</translation>
    </message>
    <message>
        <source>There exist a user with the same name as in the remote user configuration structures.</source>
        <translation>V konfigurácii vzdialených používateľov existuje používateľ s rovnakým menom.</translation>
    </message>
    <message>
        <source>Device model does not match when importing parameters.</source>
        <translation>Model zariadenia pri importe parametrov nezodpovedá.</translation>
    </message>
    <message>
        <source>The language does not match when importing parameters.</source>
        <translation>Jazyk pri importe parametrov nezodpovedá.</translation>
    </message>
    <message>
        <source>The software version does not match when importing parameter.</source>
        <translation>Verzia softvéru pri importe parametrov nezodpovedá.</translation>
    </message>
    <message>
        <source>IP channel isn&apos;t online when previewing.</source>
        <translation>IP kanál pri náhľade nie je online.</translation>
    </message>
    <message>
        <source>This record file insert the record label to limit.</source>
        <translation>Tento súbor záznamu dosiahol limit značiek záznamu.</translation>
    </message>
    <message>
        <source>Existing name.</source>
        <translation>Názov už existuje.</translation>
    </message>
    <message>
        <source>Number of arrays has reached its limit.</source>
        <translation>Počet polí dosiahol limit.</translation>
    </message>
    <message>
        <source>Number of virtual disks has reached its limit.</source>
        <translation>Počet virtuálnych diskov dosiahol limit.</translation>
    </message>
    <message>
        <source>Virtual disk slot is full.</source>
        <translation>Sloty virtuálnych diskov sú plné.</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is with error status.</source>
        <translation>Fyzický disk na obnovu poľa je v chybovom stave.</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is specified as spare drive.</source>
        <translation>Fyzický disk na obnovu poľa je určený ako náhradný.</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is not idle.</source>
        <translation>Fyzický disk na obnovu poľa nie je voľný.</translation>
    </message>
    <message>
        <source>Unable to migrate from the current array type to the new array type.</source>
        <translation>Migrácia z aktuálneho typu poľa na nový typ poľa nie je možná.</translation>
    </message>
    <message>
        <source>The migration operation has been paused.</source>
        <translation>Migrácia bola pozastavená.</translation>
    </message>
    <message>
        <source>The migration operation has been canceled.</source>
        <translation>Migrácia bola zrušená.</translation>
    </message>
    <message>
        <source>Operation failed! Please delete the virtual disk existed in the array first.</source>
        <translation>Operácia zlyhala! Najprv odstráňte virtuálny disk v poli.</translation>
    </message>
    <message>
        <source>Target physical disk is part of the virtual disk and is functional.</source>
        <translation>Cieľový fyzický disk je súčasťou funkčného virtuálneho disku.</translation>
    </message>
    <message>
        <source>Specified physical disk is assigned to a virtual disk.</source>
        <translation>Zadaný fyzický disk je priradený virtuálnemu disku.</translation>
    </message>
    <message>
        <source>Number of physical disks doesn&apos;t fit the specified RAID level.</source>
        <translation>Počet fyzických diskov nezodpovedá zadanej úrovni RAID.</translation>
    </message>
    <message>
        <source>Specified virtual disk is functional.</source>
        <translation>Zadaný virtuálny disk je funkčný.</translation>
    </message>
    <message>
        <source>BGA is running.</source>
        <translation>Prebieha inicializácia na pozadí (BGA).</translation>
    </message>
    <message>
        <source>Can not create virtual disk with ATAPI drive.</source>
        <translation>Na jednotke ATAPI nemožno vytvoriť virtuálny disk.</translation>
    </message>
    <message>
        <source>Migration is not necessary.</source>
        <translation>Migrácia nie je potrebná.</translation>
    </message>
    <message>
        <source>Physical disks are not of the same type.</source>
        <translation>Fyzické disky nie sú rovnakého typu.</translation>
    </message>
    <message>
        <source>No virtual disk exist on the specified array.</source>
        <translation>V zadanom poli neexistuje žiadny virtuálny disk.</translation>
    </message>
    <message>
        <source>Disk space is too small to be assigned as spare drive.</source>
        <translation>Disk je príliš malý na použitie ako náhradný.</translation>
    </message>
    <message>
        <source>Disk is already assigned as a spare drive for an array.</source>
        <translation>Disk je už priradený ako náhradný disk poľa.</translation>
    </message>
    <message>
        <source>Disk is missing from an array.</source>
        <translation>Disk v poli chýba.</translation>
    </message>
    <message>
        <source>The name is empty.</source>
        <translation>Názov je prázdny.</translation>
    </message>
    <message>
        <source>Parameters Error.</source>
        <translation>Chyba parametrov.</translation>
    </message>
    <message>
        <source>The physical disk is not available.</source>
        <translation>Fyzický disk nie je dostupný.</translation>
    </message>
    <message>
        <source>The array is not available.</source>
        <translation>Pole nie je dostupné.</translation>
    </message>
    <message>
        <source>The physical disk number is wrong.</source>
        <translation>Číslo fyzického disku je chybné.</translation>
    </message>
    <message>
        <source>The size of virtual disk is too small.</source>
        <translation>Veľkosť virtuálneho disku je príliš malá.</translation>
    </message>
    <message>
        <source>Not existed.</source>
        <translation>Neexistuje.</translation>
    </message>
    <message>
        <source>The operation is not valid.</source>
        <translation>Operácia nie je platná.</translation>
    </message>
    <message>
        <source>The array doesn&apos;t work in normal status.</source>
        <translation>Pole nepracuje v normálnom stave.</translation>
    </message>
    <message>
        <source>The device node of the virtual disk doesn&apos;t exist.</source>
        <translation>Uzol zariadenia virtuálneho disku neexistuje.</translation>
    </message>
    <message>
        <source>No more slot can be added.</source>
        <translation>Ďalší slot nemožno pridať.</translation>
    </message>
    <message>
        <source>No virtual disk for the array.</source>
        <translation>Pole nemá virtuálny disk.</translation>
    </message>
    <message>
        <source>Invalid slot for the virtual disk.</source>
        <translation>Neplatný slot virtuálneho disku.</translation>
    </message>
    <message>
        <source>No enough space.</source>
        <translation>Nedostatok miesta.</translation>
    </message>
    <message>
        <source>Only the array in the normal status can be moved.</source>
        <translation>Presunúť možno len pole v normálnom stave.</translation>
    </message>
    <message>
        <source>Disk re-scanning or safe removing.</source>
        <translation>Prebieha nové skenovanie alebo bezpečné odobratie disku.</translation>
    </message>
    <message>
        <source>The array with size bigger than 16T is not supported.</source>
        <translation>Polia väčšie ako 16 TB nie sú podporované.</translation>
    </message>
    <message>
        <source>Not enough permissions.</source>
        <translation>Nedostatočné oprávnenia.</translation>
    </message>
    <message>
        <source>Super User</source>
        <translation>Superpoužívateľ</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Správca</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operátor</translation>
    </message>
    <message>
        <source>Cannot find the user manual.</source>
        <translation>Používateľskú príručku nemožno nájsť.</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>Prihlásenie používateľa</translation>
    </message>
    <message>
        <source>Database is being upgraded.</source>
        <translation>Databáza sa aktualizuje.</translation>
    </message>
    <message>
        <source>Vantic</source>
        <translation>Vantic</translation>
    </message>
    <message>
        <source>Client is already running.</source>
        <translation>Klient už je spustený.</translation>
    </message>
    <message>
        <source>Display resolution less than 1024*768,are you sure to start the program?</source>
        <translation>Rozlíšenie obrazovky je menšie ako 1024*768. Naozaj chcete program spustiť?</translation>
    </message>
    <message>
        <source>User Logout</source>
        <translation>Odhlásenie používateľa</translation>
    </message>
    <message>
        <source>Initializing parameters,Please wait...</source>
        <translation>Inicializácia parametrov, čakajte, prosím...</translation>
    </message>
    <message>
        <source>Restore State...</source>
        <translation>Obnovenie stavu...</translation>
    </message>
    <message>
        <source>Database disk image is malformed, try to repair.</source>
        <translation>Obraz disku databázy je poškodený, pokus o opravu.</translation>
    </message>
    <message>
        <source>Take effect after reboot.</source>
        <translation>Prejaví sa po reštarte.</translation>
    </message>
    <message>
        <source>No email privilege.</source>
        <translation>Chýba oprávnenie na e-mail.</translation>
    </message>
    <message>
        <source>Remote Capture</source>
        <translation>Vzdialená snímka</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>Vzdialené spustenie záznamu</translation>
    </message>
    <message>
        <source>Remote Stop Recording</source>
        <translation>Vzdialené zastavenie záznamu</translation>
    </message>
    <message>
        <source>Only support the Remote Recording Files query within one day period.</source>
        <translation>Hľadanie súborov záznamu v zariadení je možné len v rozmedzí jedného dňa.</translation>
    </message>
    <message>
        <source>Device not support NTP config.</source>
        <translation>Zariadenie nepodporuje konfiguráciu NTP.</translation>
    </message>
    <message>
        <source>Device not support Email config.</source>
        <translation>Zariadenie nepodporuje konfiguráciu e-mailu.</translation>
    </message>
    <message>
        <source>Device not support DDNS config.</source>
        <translation>Zariadenie nepodporuje konfiguráciu DDNS.</translation>
    </message>
    <message>
        <source>Device not support Wifi config.</source>
        <translation>Zariadenie nepodporuje konfiguráciu Wi-Fi.</translation>
    </message>
    <message>
        <source>Device not support Ftp config.</source>
        <translation>Zariadenie nepodporuje konfiguráciu FTP.</translation>
    </message>
    <message>
        <source>Device not support SNMP config.</source>
        <translation>Zariadenie nepodporuje konfiguráciu SNMP.</translation>
    </message>
    <message>
        <source>General Param Configuration</source>
        <translation>Konfigurácia všeobecných parametrov</translation>
    </message>
    <message>
        <source>Scale Param Configuration</source>
        <translation>Konfigurácia parametrov mierky</translation>
    </message>
    <message>
        <source>Synchronous Param Configuration</source>
        <translation>Konfigurácia parametrov synchronizácie</translation>
    </message>
    <message>
        <source>Menu Output Mode Param Configuration</source>
        <translation>Konfigurácia režimu výstupu ponuky</translation>
    </message>
    <message>
        <source>Channel Param Configuration</source>
        <translation>Konfigurácia parametrov kanálov</translation>
    </message>
    <message>
        <source>Net Param Configuration</source>
        <translation>Konfigurácia parametrov siete</translation>
    </message>
    <message>
        <source>NTP Param Configuration</source>
        <translation>Konfigurácia parametrov NTP</translation>
    </message>
    <message>
        <source>Email Param Configuration</source>
        <translation>Konfigurácia parametrov e-mailu</translation>
    </message>
    <message>
        <source>DDNS Param Configuration</source>
        <translation>Konfigurácia parametrov DDNS</translation>
    </message>
    <message>
        <source>WIFI Param Configuration</source>
        <translation>Konfigurácia parametrov Wi-Fi</translation>
    </message>
    <message>
        <source>RTSP Param Configuration</source>
        <translation>Konfigurácia parametrov RTSP</translation>
    </message>
    <message>
        <source>Alarm Out Param Configuration</source>
        <translation>Konfigurácia parametrov alarmových výstupov</translation>
    </message>
    <message>
        <source>Alarm Out Holiday Param Configuration</source>
        <translation>Konfigurácia sviatkov alarmových výstupov</translation>
    </message>
    <message>
        <source>Alarm In Param Configuration</source>
        <translation>Konfigurácia parametrov alarmových vstupov</translation>
    </message>
    <message>
        <source>Alarm In Holiday Param Configuration</source>
        <translation>Konfigurácia sviatkov alarmových vstupov</translation>
    </message>
    <message>
        <source>User Param Configuration</source>
        <translation>Konfigurácia parametrov používateľov</translation>
    </message>
    <message>
        <source>HDD Param Configuration</source>
        <translation>Konfigurácia parametrov HDD</translation>
    </message>
    <message>
        <source>NFS Param Configuration</source>
        <translation>Konfigurácia parametrov NFS</translation>
    </message>
    <message>
        <source>HDD Group Param Configuration</source>
        <translation>Konfigurácia parametrov skupín HDD</translation>
    </message>
    <message>
        <source>HDD Quota Configuration</source>
        <translation>Konfigurácia kvót HDD</translation>
    </message>
    <message>
        <source>Exception Param Configuration</source>
        <translation>Konfigurácia parametrov porúch</translation>
    </message>
    <message>
        <source>Holiday Param Configuration</source>
        <translation>Konfigurácia parametrov sviatkov</translation>
    </message>
    <message>
        <source>Other Param Configuration</source>
        <translation>Konfigurácia ostatných parametrov</translation>
    </message>
    <message>
        <source>Zero Channel Param Configuration</source>
        <translation>Konfigurácia parametrov nulového kanála</translation>
    </message>
    <message>
        <source>Remote File Query</source>
        <translation>Hľadanie vzdialených súborov</translation>
    </message>
    <message>
        <source>Remote SnapshotFile Query</source>
        <translation>Hľadanie vzdialených súborov snímok</translation>
    </message>
    <message>
        <source>No Import Configuration File privilege.</source>
        <translation>Chýba oprávnenie na import konfiguračného súboru.</translation>
    </message>
    <message>
        <source>No Export Configuration File privilege.</source>
        <translation>Chýba oprávnenie na export konfiguračného súboru.</translation>
    </message>
    <message>
        <source>User number already achieved maximum.</source>
        <translation>Bol dosiahnutý maximálny počet používateľov.</translation>
    </message>
    <message>
        <source>Can not delete administrator.</source>
        <translation>Správcu nemožno odstrániť.</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Zamknuté</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Odomknuté</translation>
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
        <translation>Začiatok pohybu</translation>
    </message>
    <message>
        <source>Motion Detection Stops</source>
        <translation>Koniec pohybu</translation>
    </message>
    <message>
        <source>Video Tampering Starts</source>
        <translation>Začiatok sabotáže videa</translation>
    </message>
    <message>
        <source>Video Tampering Stops</source>
        <translation>Koniec sabotáže videa</translation>
    </message>
    <message>
        <source>VCA Alarm Starts</source>
        <translation>Začiatok alarmu VCA</translation>
    </message>
    <message>
        <source>VCA Alarm Stops</source>
        <translation>Koniec alarmu VCA</translation>
    </message>
    <message>
        <source>ITS Alarm Starts</source>
        <translation>Začiatok alarmu ITS</translation>
    </message>
    <message>
        <source>ITS Alarm Stops</source>
        <translation>Koniec alarmu ITS</translation>
    </message>
    <message>
        <source>Wireless Alarm Starts</source>
        <translation>Začiatok bezdrôtového alarmu</translation>
    </message>
    <message>
        <source>Wireless Alarm Stops</source>
        <translation>Koniec bezdrôtového alarmu</translation>
    </message>
    <message>
        <source>Pir Alarm Starts</source>
        <translation>Začiatok alarmu PIR</translation>
    </message>
    <message>
        <source>Pir Alarm Stops</source>
        <translation>Koniec alarmu PIR</translation>
    </message>
    <message>
        <source>Emergency Alarm Starts</source>
        <translation>Začiatok núdzového alarmu</translation>
    </message>
    <message>
        <source>Emergency Alarm Stops</source>
        <translation>Koniec núdzového alarmu</translation>
    </message>
    <message>
        <source>IP Channel Alarm Starts</source>
        <translation>Začiatok alarmu IP kanála</translation>
    </message>
    <message>
        <source>IP Channel Alarm Stops</source>
        <translation>Koniec alarmu IP kanála</translation>
    </message>
    <message>
        <source>Intelligent Device Exception</source>
        <translation>Porucha inteligentného zariadenia</translation>
    </message>
    <message>
        <source>Custom Device Operation</source>
        <translation>Vlastná operácia zariadenia</translation>
    </message>
    <message>
        <source>Video Lost</source>
        <translation>Strata videa</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>Neoprávnený prístup</translation>
    </message>
    <message>
        <source>HDD Full</source>
        <translation>HDD plný</translation>
    </message>
    <message>
        <source>HDD Fault</source>
        <translation>Chyba HDD</translation>
    </message>
    <message>
        <source>DCD Lost</source>
        <translation>Strata DCD</translation>
    </message>
    <message>
        <source>IP Address Conflict</source>
        <translation>Konflikt IP adries</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>Prerušenie siete</translation>
    </message>
    <message>
        <source>Record Fault</source>
        <translation>Chyba záznamu</translation>
    </message>
    <message>
        <source>IPC Link Disconnect</source>
        <translation>Odpojenie IPC</translation>
    </message>
    <message>
        <source>Video Input Exception</source>
        <translation>Porucha videovstupu</translation>
    </message>
    <message>
        <source>IPC Address Conflict</source>
        <translation>Konflikt adries IPC</translation>
    </message>
    <message>
        <source>Capture Error</source>
        <translation>Chyba snímania</translation>
    </message>
    <message>
        <source>Video Out Standard Mismatch</source>
        <translation>Nezhoda štandardu videovýstupu</translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch</source>
        <translation>Nezhoda rozlíšenia vstupu a záznamu</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Zapnutie</translation>
    </message>
    <message>
        <source>Trun Off</source>
        <translation>Vypnutie</translation>
    </message>
    <message>
        <source>Illegal Shutdown</source>
        <translation>Nesprávne vypnutie</translation>
    </message>
    <message>
        <source>Local Reboot Device</source>
        <translation>Miestny reštart zariadenia</translation>
    </message>
    <message>
        <source>Local Login</source>
        <translation>Miestne prihlásenie</translation>
    </message>
    <message>
        <source>Local Logout</source>
        <translation>Miestne odhlásenie</translation>
    </message>
    <message>
        <source>Local Settings</source>
        <translation>Miestne nastavenie</translation>
    </message>
    <message>
        <source>Local Playback by File</source>
        <translation>Miestne prehrávanie podľa súboru</translation>
    </message>
    <message>
        <source>Local Playback by Time</source>
        <translation>Miestne prehrávanie podľa času</translation>
    </message>
    <message>
        <source>Local Start Recording</source>
        <translation>Miestne spustenie záznamu</translation>
    </message>
    <message>
        <source>Local Stop Recording</source>
        <translation>Miestne zastavenie záznamu</translation>
    </message>
    <message>
        <source>Local PTZ Control</source>
        <translation>Miestne ovládanie PTZ</translation>
    </message>
    <message>
        <source>Local Preview</source>
        <translation>Miestny náhľad</translation>
    </message>
    <message>
        <source>Local Configuration Time</source>
        <translation>Miestne nastavenie času</translation>
    </message>
    <message>
        <source>Local Upgrade</source>
        <translation>Miestna aktualizácia</translation>
    </message>
    <message>
        <source>Local Export Recording Files</source>
        <translation>Miestny export súborov záznamu</translation>
    </message>
    <message>
        <source>Local Formating HDD</source>
        <translation>Miestne formátovanie HDD</translation>
    </message>
    <message>
        <source>Local Export Config File</source>
        <translation>Miestny export konfiguračného súboru</translation>
    </message>
    <message>
        <source>Local Import Config File</source>
        <translation>Miestny import konfiguračného súboru</translation>
    </message>
    <message>
        <source>Local Backup File</source>
        <translation>Miestna záloha súboru</translation>
    </message>
    <message>
        <source>Local Lock Recording Files</source>
        <translation>Miestne zamknutie súborov záznamu</translation>
    </message>
    <message>
        <source>Local Unlock Recording Files</source>
        <translation>Miestne odomknutie súborov záznamu</translation>
    </message>
    <message>
        <source>Manually Clear and Trigger Alarm Locally</source>
        <translation>Miestne ručné zrušenie a spustenie alarmu</translation>
    </message>
    <message>
        <source>Local Add IPC</source>
        <translation>Miestne pridanie IPC</translation>
    </message>
    <message>
        <source>Local Delete IPC</source>
        <translation>Miestne odstránenie IPC</translation>
    </message>
    <message>
        <source>Local Configure IPC</source>
        <translation>Miestna konfigurácia IPC</translation>
    </message>
    <message>
        <source>Local Start Backup</source>
        <translation>Miestne spustenie zálohy</translation>
    </message>
    <message>
        <source>Local Stop Backup</source>
        <translation>Miestne zastavenie zálohy</translation>
    </message>
    <message>
        <source>Local Backup Start Time</source>
        <translation>Čas začiatku miestnej zálohy</translation>
    </message>
    <message>
        <source>Local Backup End Time</source>
        <translation>Čas konca miestnej zálohy</translation>
    </message>
    <message>
        <source>Add Local Net Disk</source>
        <translation>Miestne pridanie sieťového disku</translation>
    </message>
    <message>
        <source>Delete Local Net Disk</source>
        <translation>Miestne odstránenie sieťového disku</translation>
    </message>
    <message>
        <source>Configure Local Net Disk</source>
        <translation>Miestna konfigurácia sieťového disku</translation>
    </message>
    <message>
        <source>Local Operation: Restore Password</source>
        <translation>Miestna operácia: obnovenie hesla</translation>
    </message>
    <message>
        <source>Remote Login</source>
        <translation>Vzdialené prihlásenie</translation>
    </message>
    <message>
        <source>Remote Logout</source>
        <translation>Vzdialené odhlásenie</translation>
    </message>
    <message>
        <source>Stop Start Recording</source>
        <translation>Zastavenie spusteného záznamu</translation>
    </message>
    <message>
        <source>Establish Transparent Channel</source>
        <translation>Nadviazanie transparentného kanála</translation>
    </message>
    <message>
        <source>Disconnect Transparent Channel</source>
        <translation>Odpojenie transparentného kanála</translation>
    </message>
    <message>
        <source>Get Parameters Remotely</source>
        <translation>Vzdialené načítanie parametrov</translation>
    </message>
    <message>
        <source>Set Parameters Remotely</source>
        <translation>Vzdialené nastavenie parametrov</translation>
    </message>
    <message>
        <source>Get Status Remotely</source>
        <translation>Vzdialené načítanie stavu</translation>
    </message>
    <message>
        <source>Arm Software Remotely</source>
        <translation>Vzdialené zastráženie</translation>
    </message>
    <message>
        <source>Disarm Software Remotely</source>
        <translation>Vzdialené odstráženie</translation>
    </message>
    <message>
        <source>Remote Reboot</source>
        <translation>Vzdialený reštart</translation>
    </message>
    <message>
        <source>Voice Talking Starts</source>
        <translation>Začiatok hlasovej komunikácie</translation>
    </message>
    <message>
        <source>Voice Talking Ends</source>
        <translation>Koniec hlasovej komunikácie</translation>
    </message>
    <message>
        <source>Remote Upgrade</source>
        <translation>Vzdialená aktualizácia</translation>
    </message>
    <message>
        <source>Playback by File Remotely</source>
        <translation>Vzdialené prehrávanie podľa súboru</translation>
    </message>
    <message>
        <source>Playback by Time Remotely</source>
        <translation>Vzdialené prehrávanie podľa času</translation>
    </message>
    <message>
        <source>PTZ Control Remotely</source>
        <translation>Vzdialené ovládanie PTZ</translation>
    </message>
    <message>
        <source>Remote Format HDD</source>
        <translation>Vzdialené formátovanie HDD</translation>
    </message>
    <message>
        <source>Remote Shutdown</source>
        <translation>Vzdialené vypnutie</translation>
    </message>
    <message>
        <source>Remote Lock File</source>
        <translation>Vzdialené zamknutie súboru</translation>
    </message>
    <message>
        <source>Remote Unlock File</source>
        <translation>Vzdialené odomknutie súboru</translation>
    </message>
    <message>
        <source>Remote Export Config File</source>
        <translation>Vzdialený export konfiguračného súboru</translation>
    </message>
    <message>
        <source>Remote Import Config File</source>
        <translation>Vzdialený import konfiguračného súboru</translation>
    </message>
    <message>
        <source>Export Recording Files Remotely</source>
        <translation>Vzdialený export súborov záznamu</translation>
    </message>
    <message>
        <source>Remote Manual Alarm</source>
        <translation>Vzdialený ručný alarm</translation>
    </message>
    <message>
        <source>Remote Add IPC</source>
        <translation>Vzdialené pridanie IPC</translation>
    </message>
    <message>
        <source>Remote Delete IPC</source>
        <translation>Vzdialené odstránenie IPC</translation>
    </message>
    <message>
        <source>Remote Configure IPC</source>
        <translation>Vzdialená konfigurácia IPC</translation>
    </message>
    <message>
        <source>Intelligent LIB Restart</source>
        <translation>Reštart inteligentnej knižnice</translation>
    </message>
    <message>
        <source>Add Net Disk Remotely</source>
        <translation>Vzdialené pridanie sieťového disku</translation>
    </message>
    <message>
        <source>Delete Net Disk Remotely</source>
        <translation>Vzdialené odstránenie sieťového disku</translation>
    </message>
    <message>
        <source>Configure Net Disk Remotely</source>
        <translation>Vzdialená konfigurácia sieťového disku</translation>
    </message>
    <message>
        <source>Local Operation: Export Picture File</source>
        <translation>Miestna operácia: export súborov obrázkov</translation>
    </message>
    <message>
        <source>Remote Operation: Export Picture File</source>
        <translation>Vzdialená operácia: export súborov obrázkov</translation>
    </message>
    <message>
        <source>Local Set Auto-Rebuild</source>
        <translation>Miestne nastavenie automatickej obnovy</translation>
    </message>
    <message>
        <source>Local Config Hot-Spare Disk</source>
        <translation>Miestna konfigurácia náhradného disku</translation>
    </message>
    <message>
        <source>Local Create Array</source>
        <translation>Miestne vytvorenie poľa</translation>
    </message>
    <message>
        <source>Local Delete Array</source>
        <translation>Miestne odstránenie poľa</translation>
    </message>
    <message>
        <source>Local Migrate Array</source>
        <translation>Miestna migrácia poľa</translation>
    </message>
    <message>
        <source>Local Rebuild Array</source>
        <translation>Miestna obnova poľa</translation>
    </message>
    <message>
        <source>Local Quick Config</source>
        <translation>Miestna rýchla konfigurácia</translation>
    </message>
    <message>
        <source>Local Create Virtual Disk</source>
        <translation>Miestne vytvorenie virtuálneho disku</translation>
    </message>
    <message>
        <source>Local Delete Virtual Disk</source>
        <translation>Miestne odstránenie virtuálneho disku</translation>
    </message>
    <message>
        <source>Local Repair Virtual Disk</source>
        <translation>Miestna oprava virtuálneho disku</translation>
    </message>
    <message>
        <source>Local Expand Virtual Disk</source>
        <translation>Miestne rozšírenie virtuálneho disku</translation>
    </message>
    <message>
        <source>Local RAID Adapter Upgrade</source>
        <translation>Miestna aktualizácia adaptéra RAID</translation>
    </message>
    <message>
        <source>Remote Set Auto-Rebuild</source>
        <translation>Vzdialené nastavenie automatickej obnovy</translation>
    </message>
    <message>
        <source>Remote Config Hot-Spare Disk</source>
        <translation>Vzdialená konfigurácia náhradného disku</translation>
    </message>
    <message>
        <source>Remote Create Array</source>
        <translation>Vzdialené vytvorenie poľa</translation>
    </message>
    <message>
        <source>Remote Delete Array</source>
        <translation>Vzdialené odstránenie poľa</translation>
    </message>
    <message>
        <source>Remote Migrate Array</source>
        <translation>Vzdialená migrácia poľa</translation>
    </message>
    <message>
        <source>Remote Rebuild Array</source>
        <translation>Vzdialená obnova poľa</translation>
    </message>
    <message>
        <source>Remote Quick Config</source>
        <translation>Vzdialená rýchla konfigurácia</translation>
    </message>
    <message>
        <source>Remote Create Virtual Disk</source>
        <translation>Vzdialené vytvorenie virtuálneho disku</translation>
    </message>
    <message>
        <source>Remote Delete Virtual Disk</source>
        <translation>Vzdialené odstránenie virtuálneho disku</translation>
    </message>
    <message>
        <source>Remote Repair Virtual Disk</source>
        <translation>Vzdialená oprava virtuálneho disku</translation>
    </message>
    <message>
        <source>Remote Expand Virtual Disk</source>
        <translation>Vzdialené rozšírenie virtuálneho disku</translation>
    </message>
    <message>
        <source>Remote RAID Adapter Upgrade</source>
        <translation>Vzdialená aktualizácia adaptéra RAID</translation>
    </message>
    <message>
        <source>Local Operation: Start Capture</source>
        <translation>Miestna operácia: spustenie snímania</translation>
    </message>
    <message>
        <source>Local Operation: Stop Capture</source>
        <translation>Miestna operácia: zastavenie snímania</translation>
    </message>
    <message>
        <source>Local Operation: Operate Label</source>
        <translation>Miestna operácia: značka</translation>
    </message>
    <message>
        <source>Remote Operation: Start Capture</source>
        <translation>Vzdialená operácia: spustenie snímania</translation>
    </message>
    <message>
        <source>Remote Operation: Stop Capture</source>
        <translation>Vzdialená operácia: zastavenie snímania</translation>
    </message>
    <message>
        <source>Remote Operation: Operate Tag</source>
        <translation>Vzdialená operácia: značka</translation>
    </message>
    <message>
        <source>HDD Information</source>
        <translation>Informácie o HDD</translation>
    </message>
    <message>
        <source>SMART Information</source>
        <translation>Informácie SMART</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Spustiť záznam</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Zastaviť záznam</translation>
    </message>
    <message>
        <source>Recording Timeout</source>
        <translation>Časový limit záznamu</translation>
    </message>
    <message>
        <source>Device Connect the front-end(IPC,etc.)</source>
        <translation>Zariadenie pripojilo perifériu (IPC atď.)</translation>
    </message>
    <message>
        <source>Device Disconnect the front-end(IPC,etc.)</source>
        <translation>Zariadenie odpojilo perifériu (IPC atď.)</translation>
    </message>
    <message>
        <source>Network HDD Information</source>
        <translation>Informácie o sieťovom HDD</translation>
    </message>
    <message>
        <source>Raid Information</source>
        <translation>Informácie o RAID</translation>
    </message>
    <message>
        <source>Start Capture</source>
        <translation>Spustiť snímanie</translation>
    </message>
    <message>
        <source>Stop Capture</source>
        <translation>Zastaviť snímanie</translation>
    </message>
    <message>
        <source>Delete Expired Picture Files</source>
        <translation>Odstrániť staré súbory obrázkov</translation>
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
        <translation>Operácia</translation>
    </message>
    <message>
        <source>Holiday date error!</source>
        <translation>Chyba dátumu sviatku!</translation>
    </message>
    <message>
        <source>The start time should be earlier than  end time.</source>
        <translation>Čas začiatku musí byť skôr ako čas konca.</translation>
    </message>
    <message>
        <source>The time cross.</source>
        <translation>Časové úseky sa prekrývajú.</translation>
    </message>
    <message>
        <source>Test Email successful.</source>
        <translation>Testovací e-mail bol odoslaný.</translation>
    </message>
    <message>
        <source>Please select backup device.</source>
        <translation>Vyberte zálohovacie zariadenie.</translation>
    </message>
    <message>
        <source>Backup is complete.</source>
        <translation>Záloha je dokončená.</translation>
    </message>
    <message>
        <source>Remote SnapshotFile Backup</source>
        <translation>Záloha vzdialených súborov snímok</translation>
    </message>
    <message>
        <source>Remote File Backup</source>
        <translation>Záloha vzdialených súborov</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Uložené.</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>Reštart prebehol úspešne.</translation>
    </message>
    <message>
        <source>Digital Channels number already achieved maximum.</source>
        <translation>Bol dosiahnutý maximálny počet digitálnych kanálov.</translation>
    </message>
    <message>
        <source>The start time should be earlier than end time.</source>
        <translation>Čas začiatku musí byť skôr ako čas konca.</translation>
    </message>
    <message>
        <source>No file found!</source>
        <translation>Nenašiel sa žiadny súbor!</translation>
    </message>
    <message>
        <source>Start 3D position failed.</source>
        <translation>Spustenie 3D polohovania zlyhalo.</translation>
    </message>
    <message>
        <source>Start recording failed.</source>
        <translation>Spustenie záznamu zlyhalo.</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>Zapnutie zvuku zlyhalo.</translation>
    </message>
    <message>
        <source>The disk free space is not enough for recording.</source>
        <translation>Na disku nie je dosť voľného miesta na záznam.</translation>
    </message>
    <message>
        <source>Please select the physical disk.</source>
        <translation>Vyberte fyzický disk.</translation>
    </message>
    <message>
        <source>Array start to migrate, during the migrate process please do not pull out the physical disks.After migration completes, please reboot the device.</source>
        <translation>Začala sa migrácia poľa; počas migrácie nevyťahujte fyzické disky. Po dokončení migrácie reštartujte zariadenie.</translation>
    </message>
    <message>
        <source>Global Spare Disk</source>
        <translation>Globálny náhradný disk</translation>
    </message>
    <message>
        <source>Array Spare Disk</source>
        <translation>Náhradný disk poľa</translation>
    </message>
    <message>
        <source>Raid Disk</source>
        <translation>Disk RAID</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Bežný disk</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normálny</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Disk Lost</source>
        <translation>Disk chýba</translation>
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
        <translation>Čiastočne normálne</translation>
    </message>
    <message>
        <source>Foreign</source>
        <translation>Cudzí</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Odstránené</translation>
    </message>
    <message>
        <source>Out off Line</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>No Task</source>
        <translation>Žiadna úloha</translation>
    </message>
    <message>
        <source>Task Abort</source>
        <translation>Úloha prerušená</translation>
    </message>
    <message>
        <source>Task Pause</source>
        <translation>Úloha pozastavená</translation>
    </message>
    <message>
        <source>Rebuild</source>
        <translation>Obnoviť</translation>
    </message>
    <message>
        <source>Check Consistency and Fix</source>
        <translation>Kontrola konzistencie a oprava</translation>
    </message>
    <message>
        <source>Check Consistency</source>
        <translation>Kontrola konzistencie</translation>
    </message>
    <message>
        <source>Quick Init</source>
        <translation>Rýchla inicializácia</translation>
    </message>
    <message>
        <source>Background Init</source>
        <translation>Inicializácia na pozadí</translation>
    </message>
    <message>
        <source>Migrate</source>
        <translation>Migrovať</translation>
    </message>
    <message>
        <source>Foreground Init</source>
        <translation>Inicializácia v popredí</translation>
    </message>
    <message>
        <source>Copy Back</source>
        <translation>Spätné kopírovanie</translation>
    </message>
    <message>
        <source>Dynamic Decode configuration</source>
        <translation>Konfigurácia dynamického dekódovania</translation>
    </message>
    <message>
        <source>Start Cycle Decode</source>
        <translation>Spustiť cyklické dekódovanie</translation>
    </message>
    <message>
        <source>Start Dynamic Decode</source>
        <translation>Spustiť dynamické dekódovanie</translation>
    </message>
    <message>
        <source>Stop Dynamic Decode</source>
        <translation>Zastaviť dynamické dekódovanie</translation>
    </message>
    <message>
        <source>Stop Cycle Decode</source>
        <translation>Zastaviť cyklické dekódovanie</translation>
    </message>
    <message>
        <source>Open Decoding Sound</source>
        <translation>Zapnúť zvuk dekódovania</translation>
    </message>
    <message>
        <source>Stop Decoding Sound</source>
        <translation>Zastaviť zvuk dekódovania</translation>
    </message>
    <message>
        <source>The disk holding the application folder &quot;%1&quot; is full: %2 MB free, at least %3 MB are needed.
Free space on it. The client keeps running; the alarms and logs it cannot write are held
and written when there is room.</source>
        <translation>Disk s priečinkom programu „%1“ je plný: voľných %2 MB, potrebných je aspoň %3 MB.
Uvoľnite na ňom miesto. Klient beží ďalej; alarmy a denníky, ktoré nemožno zapísať, sa uchovávajú
a zapíšu sa, keď bude miesto.</translation>
    </message>
    <message>
        <source>The disk holding the application folder has room again; what was held is written now.</source>
        <translation>Na disku s priečinkom programu je opäť miesto; uchované údaje sa teraz zapisujú.</translation>
    </message>
    <message>
        <source>The device reported an error unknown to the client.</source>
        <translation>Zariadenie hlási chybu, ktorú klient nepozná.</translation>
    </message>
    <message>
        <source>The device did not finish the search in time.</source>
        <translation>Zariadenie nedokončilo hľadanie včas.</translation>
    </message>
    <message>
        <source>The search stopped at the most entries the client takes.</source>
        <translation>Hľadanie sa zastavilo na maximálnom počte položiek, ktorý klient prijme.</translation>
    </message>
    <message>
        <source>Please stop download tag first.</source>
        <translation>Najprv zastavte sťahovanie značiek.</translation>
    </message>
    <message>
        <source>Start Remote Playback Record</source>
        <translation>Spustiť záznam vzdialeného prehrávania</translation>
    </message>
    <message>
        <source>Stop Remote Playback Record</source>
        <translation>Zastaviť záznam vzdialeného prehrávania</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Kamera:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Čas začiatku:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Čas konca:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hľadať</translation>
    </message>
    <message>
        <source>Some device is proceeding voice talk broadcast or voice talk, please stop first.</source>
        <translation>Niektoré zariadenie vykonáva hlasové vysielanie alebo hlasovú komunikáciu, najprv ju zastavte.</translation>
    </message>
    <message>
        <source>No import Configuration File privilege.</source>
        <translation>Chýba oprávnenie na import konfiguračného súboru.</translation>
    </message>
    <message>
        <source>Remote setting</source>
        <translation>Vzdialené nastavenie</translation>
    </message>
    <message numerus="yes">
        <source>%n stored password(s) of devices and servers were sealed under another user account and cannot be read by this one. Enter them again in the device settings; until then those devices cannot log in. The stored passwords stay as they are until then.</source>
        <translation>
            <numerusform>%n uložené heslo zariadenia alebo servera bolo zapečatené pod iným používateľským účtom a tento účet ho nemôže prečítať. Zadajte ho znova v nastaveniach zariadenia; dovtedy sa toto zariadenie nemôže prihlásiť. Uložené heslo dovtedy zostáva bez zmeny.</numerusform>
            <numerusform>%n uložené heslá zariadení a serverov boli zapečatené pod iným používateľským účtom a tento účet ich nemôže prečítať. Zadajte ich znova v nastaveniach zariadení; dovtedy sa tieto zariadenia nemôžu prihlásiť. Uložené heslá dovtedy zostávajú bez zmeny.</numerusform>
            <numerusform>%n uložených hesiel zariadení a serverov bolo zapečatených pod iným používateľským účtom a tento účet ich nemôže prečítať. Zadajte ich znova v nastaveniach zariadení; dovtedy sa tieto zariadenia nemôžu prihlásiť. Uložené heslá dovtedy zostávajú bez zmeny.</numerusform>
        </translation>
    </message>
    <message>
        <source>Email send success</source>
        <translation>E-mail bol odoslaný</translation>
    </message>
    <message>
        <source>Email send failed</source>
        <translation>Odoslanie e-mailu zlyhalo</translation>
    </message>
    <message>
        <source>The e-mail address or account is longer than 63 bytes.</source>
        <translation>E-mailová adresa alebo účet je dlhší ako 63 bajtov.</translation>
    </message>
    <message>
        <source>Email send successful.</source>
        <translation>E-mail bol odoslaný.</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Odosiela sa...</translation>
    </message>
    <message>
        <source>These files of the application folder were missing and were put back from the installation:
%1</source>
        <translation>Tieto súbory v priečinku aplikácie chýbali a boli obnovené z inštalácie:
%1</translation>
    </message>
    <message>
        <source>These files of the application folder are missing or damaged and could not be put back:
%1
Free space on its disk and start the client again.</source>
        <translation>Tieto súbory v priečinku aplikácie chýbajú alebo sú poškodené a nebolo možné ich obnoviť:
%1
Uvoľnite miesto na tomto disku a spustite klienta znova.</translation>
    </message>
    <message>
        <source>%1 (the file found is kept as %2)</source>
        <translation>%1 (nájdený súbor je uschovaný ako %2)</translation>
    </message>
    <message>
        <source>These files of the application folder differed from the installation&apos;s and were replaced by its copies:
%1</source>
        <translation>Tieto súbory v priečinku aplikácie sa líšili od súborov inštalácie a boli nahradené jej kópiami:
%1</translation>
    </message>
    <message>
        <source>These files of the application folder were cut short (shorter than the installation&apos;s, or ending in zeros:
a copy stopped by a full disk, or a power loss) and were put back from the installation:
%1</source>
        <translation>Tieto súbory v priečinku aplikácie boli skrátené (kratšie ako v inštalácii alebo zakončené nulami:
kopírovanie prerušené plným diskom alebo výpadkom napájania) a boli obnovené z inštalácie:
%1</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; of the application folder is a link to &quot;%2&quot;.
The client writes nothing through it, so these of its files, missing or other than the installation&apos;s, were left as they are:
%3</source>
        <translation>Priečinok „%1“ v priečinku aplikácie je odkaz na „%2“.
Klient cezeň nič nezapisuje, preto tieto jeho súbory, chýbajúce alebo odlišné od súborov inštalácie, zostali bez zmeny:
%3</translation>
    </message>
    <message>
        <source>The installation&apos;s own copies of these files are damaged (they do not match its list of shipped files),
so the application folder&apos;s could not be put back from them:
%1
Install the client again.</source>
        <translation>Vlastné kópie týchto súborov v inštalácii sú poškodené (nezodpovedajú jej zoznamu dodaných súborov),
preto z nich nebolo možné obnoviť súbory v priečinku aplikácie:
%1
Nainštalujte klienta znova.</translation>
    </message>
</context>
<context>
    <name>RightCheck</name>
    <message>
        <source>No preview privilege.</source>
        <translation>Chýba oprávnenie na náhľad.</translation>
    </message>
    <message>
        <source>No PTZ control privilege.</source>
        <translation>Chýba oprávnenie na ovládanie PTZ.</translation>
    </message>
    <message>
        <source>No snapshot privilege.</source>
        <translation>Chýba oprávnenie na snímku.</translation>
    </message>
    <message>
        <source>No record privilege.</source>
        <translation>Chýba oprávnenie na záznam.</translation>
    </message>
    <message>
        <source>No camera configure privilege.</source>
        <translation>Chýba oprávnenie na konfiguráciu kamier.</translation>
    </message>
    <message>
        <source>No remote playback privilege.</source>
        <translation>Chýba oprávnenie na vzdialené prehrávanie.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Chýba oprávnenie na vzdialené sťahovanie.</translation>
    </message>
    <message>
        <source>No playback video file privilege.</source>
        <translation>Chýba oprávnenie na prehrávanie videosúborov.</translation>
    </message>
    <message>
        <source>No voice talk privilege.</source>
        <translation>Chýba oprávnenie na hlasovú komunikáciu.</translation>
    </message>
    <message>
        <source>No synchronize time privilege.</source>
        <translation>Chýba oprávnenie na synchronizáciu času.</translation>
    </message>
    <message>
        <source>No local snapshot file backup privilege.</source>
        <translation>Chýba oprávnenie na zálohovanie miestnych súborov snímok.</translation>
    </message>
    <message>
        <source>No local record file backup privilege.</source>
        <translation>Chýba oprávnenie na zálohovanie miestnych súborov záznamu.</translation>
    </message>
    <message>
        <source>No audio broadcast privilege.</source>
        <translation>Chýba oprávnenie na hlasové vysielanie.</translation>
    </message>
    <message>
        <source>No Emap config privilege.</source>
        <translation>Chýba oprávnenie na konfiguráciu e-mapy.</translation>
    </message>
    <message>
        <source>Some camera don&apos;t have preview privilege.</source>
        <translation>Niektoré kamery nemajú oprávnenie na náhľad.</translation>
    </message>
    <message>
        <source>Camera don&apos;t have preview privilege.</source>
        <translation>Kamera nemá oprávnenie na náhľad.</translation>
    </message>
</context>
<context>
    <name>SMSConfigUi</name>
    <message>
        <source>Stream Media Server Config</source>
        <translation>Konfigurácia streamovacieho servera</translation>
    </message>
    <message>
        <source>Port Config</source>
        <translation>Konfigurácia portov</translation>
    </message>
    <message>
        <source>RTSP listen Port:</source>
        <translation>Port počúvania RTSP:</translation>
    </message>
    <message>
        <source>Private Port:</source>
        <translation>Súkromný port:</translation>
    </message>
    <message>
        <source>Port pool upper limit:</source>
        <translation>Horná hranica fondu portov:</translation>
    </message>
    <message>
        <source>Port pool lower limit:</source>
        <translation>Dolná hranica fondu portov:</translation>
    </message>
    <message>
        <source>Channel Config</source>
        <translation>Konfigurácia kanálov</translation>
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
        <translation>Prezývka</translation>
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
        <translation>Všetko</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Pondelok</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Piatok</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Utorok</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sobota</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Streda</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Nedeľa</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Štvrtok</translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation>Sviatok</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>ScheduleFrame</name>
    <message>
        <source>Holiday</source>
        <translation>Sviatok</translation>
    </message>
</context>
<context>
    <name>ScheduleWidget</name>
    <message>
        <source>Template %1</source>
        <translation>Šablóna %1</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Nepretržite</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Udalosť</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Príkaz</translation>
    </message>
    <message>
        <source>EventCommand</source>
        <translation>Udalosť a príkaz</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Ostatné</translation>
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
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Templates Select</source>
        <translation>Výber šablóny</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Schedule Capture</source>
        <translation>Snímky podľa plánu</translation>
    </message>
    <message>
        <source>Event Capture</source>
        <translation>Snímky pri udalosti</translation>
    </message>
    <message>
        <source>Day Template</source>
        <translation>Šablóna dňa</translation>
    </message>
    <message>
        <source>Business Day</source>
        <translation>Pracovný deň</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Vlastné</translation>
    </message>
    <message>
        <source>Alarm Template</source>
        <translation>Šablóna alarmov</translation>
    </message>
    <message>
        <source>Template%1</source>
        <translation>Šablóna%1</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odobrať</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Odstrániť všetko</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Kopírovať do</translation>
    </message>
    <message>
        <source>Templates Edit</source>
        <translation>Úprava šablón</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Template name cannot be empty.</source>
        <translation>Názov šablóny nesmie byť prázdny.</translation>
    </message>
    <message>
        <source>Template name already exist.</source>
        <translation>Názov šablóny už existuje.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>Schedule template was modified, do you want to save now?</source>
        <translation>Šablóna plánu bola zmenená. Uložiť teraz?</translation>
    </message>
    <message>
        <source>Do you want to change template?</source>
        <translation>Chcete zmeniť šablónu?</translation>
    </message>
</context>
<context>
    <name>Starters</name>
    <message>
        <source>starts preview failed.</source>
        <translation>spustenie náhľadu zlyhalo.</translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 playback, stop playback!</source>
        <translation>Pri prehrávaní kamery %1 došlo k poruche, prehrávanie zastavené!</translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 download, stop download!</source>
        <translation>Pri sťahovaní z kamery %1 došlo k poruche, sťahovanie zastavené!</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>Spustenie vzdialeného prehrávania zlyhalo!</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>Snímka zlyhala.</translation>
    </message>
</context>
<context>
    <name>StatusMoreWidget</name>
    <message>
        <source>User:</source>
        <translation>Používateľ:</translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation>Typ používateľa:</translation>
    </message>
    <message>
        <source>Login Time:</source>
        <translation>Čas prihlásenia:</translation>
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
        <translation>Sieť</translation>
    </message>
    <message>
        <source>System resource not enough, all preview will stopped.</source>
        <translation>Nedostatok systémových prostriedkov, všetok náhľad bude zastavený.</translation>
    </message>
</context>
<context>
    <name>StreamComboModel</name>
    <message>
        <source>All Camera</source>
        <translation>Všetky kamery</translation>
    </message>
</context>
<context>
    <name>UserModel</name>
    <message>
        <source>Super User</source>
        <translation>Superpoužívateľ</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Správca</translation>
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
        <translation>Používateľské meno</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>All User</source>
        <translation>Všetci používatelia</translation>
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
        <translation>Hlavné
zobrazenie</translation>
    </message>
    <message>
        <source>Main View</source>
        <translation>Hlavné zobrazenie</translation>
    </message>
    <message>
        <source>Main View(2)</source>
        <translation>Hlavné zobrazenie (2)</translation>
    </message>
    <message>
        <source>Main View(3)</source>
        <translation>Hlavné zobrazenie (3)</translation>
    </message>
    <message>
        <source>Main View(4)</source>
        <translation>Hlavné zobrazenie (4)</translation>
    </message>
    <message>
        <source>Emap
View</source>
        <translation>Zobrazenie
e-mapy</translation>
    </message>
    <message>
        <source>Emap View</source>
        <translation>E-mapa</translation>
    </message>
    <message>
        <source>Event
Search</source>
        <translation>Hľadanie
udalostí</translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation>Hľadanie udalostí</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Prehrávanie</translation>
    </message>
    <message>
        <source>Camera
Import</source>
        <translation>Import
kamier</translation>
    </message>
    <message>
        <source>Camera Import</source>
        <translation>Import kamier</translation>
    </message>
    <message>
        <source>Local
Log Search</source>
        <translation>Hľadanie
v miestnom denníku</translation>
    </message>
    <message>
        <source>Local Log Search</source>
        <translation>Hľadanie v miestnom denníku</translation>
    </message>
    <message>
        <source>User
Management</source>
        <translation>Správa
používateľov</translation>
    </message>
    <message>
        <source>User Management</source>
        <translation>Správa používateľov</translation>
    </message>
    <message>
        <source>Device
Management</source>
        <translation>Správa
zariadení</translation>
    </message>
    <message>
        <source>Device Management</source>
        <translation>Správa zariadení</translation>
    </message>
    <message>
        <source>Camera
Configuration</source>
        <translation>Konfigurácia
kamier</translation>
    </message>
    <message>
        <source>Camera Configuration</source>
        <translation>Konfigurácia kamier</translation>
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
a udalosti</translation>
    </message>
    <message>
        <source>Alarm Event</source>
        <translation>Alarmy a udalosti</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>Zastaviť náhľad</translation>
    </message>
    <message>
        <source>Start Preview</source>
        <translation>Spustiť náhľad</translation>
    </message>
    <message>
        <source>Set Armed</source>
        <translation>Zastrážiť</translation>
    </message>
    <message>
        <source>Set Unarmed</source>
        <translation>Odstrážiť</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Náhľad</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>Ovládanie PTZ</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Snímka</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Záznam</translation>
    </message>
    <message>
        <source>Playback Remote File</source>
        <translation>Prehrávanie vzdialených súborov</translation>
    </message>
    <message>
        <source>Download Remote File</source>
        <translation>Sťahovanie vzdialených súborov</translation>
    </message>
    <message>
        <source>Remote Record</source>
        <translation>Vzdialený záznam</translation>
    </message>
    <message>
        <source>Voice Talk</source>
        <translation>Hlasová komunikácia</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Synchronizovať čas</translation>
    </message>
    <message>
        <source>Backup Local Snapshot File</source>
        <translation>Záloha miestnych súborov snímok</translation>
    </message>
    <message>
        <source>Backup Local Record File</source>
        <translation>Záloha miestnych súborov záznamu</translation>
    </message>
    <message>
        <source>Device Parameter Configuration</source>
        <translation>Konfigurácia parametrov zariadení</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Vysielanie</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Odoslať e-mail</translation>
    </message>
    <message>
        <source>Set Record Schedule</source>
        <translation>Nastavenie plánu záznamu</translation>
    </message>
    <message>
        <source>Group Management</source>
        <translation>Správa skupín</translation>
    </message>
    <message>
        <source>Close Software</source>
        <translation>Zatvorenie programu</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>Miestne nastavenie</translation>
    </message>
    <message>
        <source>Emap Parameter Configuration</source>
        <translation>Konfigurácia parametrov e-mapy</translation>
    </message>
    <message>
        <source>Import | Export Configuration File</source>
        <translation>Import | export konfiguračného súboru</translation>
    </message>
    <message>
        <source>Operator All Logs</source>
        <translation>Operátor: všetky denníky</translation>
    </message>
    <message>
        <source>Operator All Users</source>
        <translation>Operátor: všetci používatelia</translation>
    </message>
    <message>
        <source>Operate TVwall</source>
        <translation>Ovládanie videosteny</translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation>Správa streamovacích serverov</translation>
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
        <translation>Správa dekodérov</translation>
    </message>
    <message>
        <source>TVwall Parameter Configuration</source>
        <translation>Konfigurácia parametrov videosteny</translation>
    </message>
    <message>
        <source>NVR number already achieved maximum.</source>
        <translation>Bol dosiahnutý maximálny počet NVR.</translation>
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
stena</translation>
    </message>
    <message>
        <source>TV Wall</source>
        <translation>Videostena</translation>
    </message>
</context>
<context>
    <name>Vantic::CDBExportThread</name>
    <message>
        <source>Failed to export the database, can not operate file. </source>
        <translation>Export databázy zlyhal, so súborom nemožno pracovať. </translation>
    </message>
    <message>
        <source>Failed to export the database, can not operate dir. </source>
        <translation>Export databázy zlyhal, s priečinkom nemožno pracovať. </translation>
    </message>
    <message>
        <source>Failed to export the database, database file does not exist. </source>
        <translation>Export databázy zlyhal, súbor databázy neexistuje. </translation>
    </message>
    <message>
        <source>Failed to export the database, database file are not operated. </source>
        <translation>Export databázy zlyhal, so súbormi databázy nemožno pracovať. </translation>
    </message>
    <message>
        <source>Failed to export the database, failed to compress database files. Error code: </source>
        <translation>Export databázy zlyhal, kompresia súborov databázy zlyhala. Kód chyby: </translation>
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
        <translation>Zariadenie neodpovedalo.</translation>
    </message>
    <message>
        <source>The device is still busy with the cancelled request. Please try again later.</source>
        <translation>Zariadenie ešte spracúva zrušenú požiadavku. Skúste to neskôr.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Zrušené.</translation>
    </message>
    <message>
        <source>The device did not answer. The change may still take effect.</source>
        <translation>Zariadenie neodpovedalo. Zmena sa ešte môže prejaviť.</translation>
    </message>
    <message>
        <source>Cancelled before the device answered. The change may still take effect.</source>
        <translation>Zrušené skôr, ako zariadenie odpovedalo. Zmena sa ešte môže prejaviť.</translation>
    </message>
    <message>
        <source>The device is still busy with an earlier request. Nothing was sent.</source>
        <translation>Zariadenie ešte spracúva predchádzajúcu požiadavku. Nič nebolo odoslané.</translation>
    </message>
    <message>
        <source>Cancelled. Nothing was sent to the device.</source>
        <translation>Zrušené. Do zariadenia nebolo nič odoslané.</translation>
    </message>
</context>
<context>
    <name>CDeviceConfig</name>
    <message>
        <source>Login failed!</source>
        <translation>Prihlásenie zlyhalo!</translation>
    </message>
    <message>
        <source>Device Parameters</source>
        <translation>Parametre zariadenia</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Čakajte, prosím...</translation>
    </message>
    <message>
        <source>PTZ Mode</source>
        <translation>Režim PTZ</translation>
    </message>
    <message>
        <source>Alarm Box Mode</source>
        <translation>Režim alarmovej ústredne</translation>
    </message>
    <message>
        <source>HDD Fault</source>
        <translation>Chyba HDD</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>Prerušenie siete</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>Neoprávnený prístup</translation>
    </message>
    <message>
        <source>Pir Alarm</source>
        <translation>Alarm PIR</translation>
    </message>
    <message>
        <source>Wireless Alarm</source>
        <translation>Bezdrôtový alarm</translation>
    </message>
    <message>
        <source>Emergency Alarm</source>
        <translation>Núdzový alarm</translation>
    </message>
    <message>
        <source>Display device information, </source>
        <translation>Zobrazenie informácií o zariadení, </translation>
    </message>
    <message>
        <source>Configure general parameters of device </source>
        <translation>Nastavenie všeobecných parametrov zariadenia </translation>
    </message>
    <message>
        <source>Configure channel parameters of a device </source>
        <translation>Nastavenie parametrov kanálov zariadenia </translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Načítava sa...</translation>
    </message>
    <message>
        <source>Send:%1kbps</source>
        <translation>Odosl.:%1 kb/s</translation>
    </message>
    <message>
        <source>Rev:%1kbps</source>
        <translation>Prij.:%1 kb/s</translation>
    </message>
    <message>
        <source>Save failed, Reason:User ID is error.</source>
        <translation>Uloženie zlyhalo, dôvod: chybné ID používateľa.</translation>
    </message>
    <message>
        <source>Save failed, Reason:No privilege.</source>
        <translation>Uloženie zlyhalo, dôvod: chýba oprávnenie.</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Ukladá sa...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Save failed! Error item:</source>
        <translation>Uloženie zlyhalo! Chybná položka:</translation>
    </message>
    <message>
        <source>IPC Password </source>
        <translation>Heslo IPC </translation>
    </message>
    <message>
        <source>IPC NetConfig </source>
        <translation>Sieť IPC </translation>
    </message>
    <message>
        <source>Channels </source>
        <translation>Kanály </translation>
    </message>
    <message>
        <source>General </source>
        <translation>Všeobecné </translation>
    </message>
    <message>
        <source>Scaling parameters,device does not support</source>
        <translation>Parametre mierky, zariadenie nepodporuje</translation>
    </message>
    <message>
        <source>Scaling parameters</source>
        <translation>Parametre mierky</translation>
    </message>
    <message>
        <source>Synronous </source>
        <translation>Synchronizácia </translation>
    </message>
    <message>
        <source>Custom Protocol Manage</source>
        <translation>Správa vlastných protokolov</translation>
    </message>
    <message>
        <source>Poe IP</source>
        <translation>PoE IP</translation>
    </message>
    <message>
        <source>Network </source>
        <translation>Sieť </translation>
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
        <translation>Letný čas </translation>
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
        <translation>Preriedenie HDD</translation>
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
        <translation>Ostatné alarmy</translation>
    </message>
    <message>
        <source>User </source>
        <translation>Používatelia </translation>
    </message>
    <message>
        <source>HDD </source>
        <translation>HDD </translation>
    </message>
    <message>
        <source>eSATA/miniSAS Config </source>
        <translation>Konfigurácia eSATA/miniSAS </translation>
    </message>
    <message>
        <source>Storage Mode </source>
        <translation>Režim úložiska </translation>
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
        <translation>Ostatné </translation>
    </message>
    <message>
        <source>Holiday </source>
        <translation>Sviatky </translation>
    </message>
    <message>
        <source>ZeroCamera</source>
        <translation>Nulová kamera</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
        <translation>Uložené. Parametre sa prejavia po reštarte zariadenia. Reštartovať teraz?</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Uložené.</translation>
    </message>
    <message>
        <source>The parameters will take effect after rebooting device, reboot now?</source>
        <translation>Parametre sa prejavia po reštarte zariadenia, reštartovať teraz?</translation>
    </message>
    <message>
        <source>Save settings successful. Device is rebooting now...</source>
        <translation>Nastavenie bolo uložené. Zariadenie sa reštartuje...</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Reštart zlyhal!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>Rebooting...</source>
        <translation>Reštartuje sa...</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>Reštart prebehol úspešne.</translation>
    </message>
    <message>
        <source>Device No. range is 1-255.</source>
        <translation>Číslo zariadenia: 1–255.</translation>
    </message>
    <message>
        <source>Device name cannot be empty.</source>
        <translation>Názov zariadenia nesmie byť prázdny.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>IP adresa nie je správna.</translation>
    </message>
    <message>
        <source>Device port range is 2000-65535.</source>
        <translation>Port zariadenia: 2000–65535.</translation>
    </message>
    <message>
        <source>Subnet mask address cannot be empty.</source>
        <translation>Adresa masky podsiete nesmie byť prázdna.</translation>
    </message>
    <message>
        <source>Subnet mask address is not correct.</source>
        <translation>Adresa masky podsiete nie je správna.</translation>
    </message>
    <message>
        <source>Default gateway cannot be empty.</source>
        <translation>Predvolená brána nesmie byť prázdna.</translation>
    </message>
    <message>
        <source>Default gateway is not correct.</source>
        <translation>Predvolená brána nie je správna.</translation>
    </message>
    <message>
        <source>Multicast address is not correct.</source>
        <translation>Adresa multicast nie je správna.</translation>
    </message>
    <message>
        <source>Http port range is 1-65535.</source>
        <translation>Port HTTP: 1–65535.</translation>
    </message>
    <message>
        <source>Rtsp port range should be 554 or 1024-65535.</source>
        <translation>Port RTSP musí byť 554 alebo 1024–65535.</translation>
    </message>
    <message>
        <source>MTU ranges from 500 to 9676.</source>
        <translation>MTU: 500 až 9676.</translation>
    </message>
    <message>
        <source>The month of DST start time and end time are the same. Operation failed.</source>
        <translation>Mesiac začiatku a konca letného času je rovnaký. Operácia zlyhala.</translation>
    </message>
    <message>
        <source>Do you want to exit the modified settings?</source>
        <translation>Chcete odísť bez uloženia zmien?</translation>
    </message>
    <message>
        <source>Do you want to save the modified settings?</source>
        <translation>Chcete uložiť zmenené nastavenia?</translation>
    </message>
    <message>
        <source>Off Line</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Wireless Alarm %1</source>
        <translation>Bezdrôtový alarm %1</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Miestny</translation>
    </message>
    <message>
        <source>Device No. ranges from 1 to 255.</source>
        <translation>Číslo zariadenia: 1 až 255.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Áno</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Zakázať</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Povoliť</translation>
    </message>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>Port zariadenia: 2000 až 65535.</translation>
    </message>
    <message>
        <source>Http port ranges from 1 to 65535.</source>
        <translation>Port HTTP: 1 až 65535.</translation>
    </message>
    <message>
        <source>Rtsp port ranges from 1024 to 65535 or 554.</source>
        <translation>Port RTSP: 1024 až 65535 alebo 554.</translation>
    </message>
    <message>
        <source>10M Half-Dup</source>
        <translation>10M polovičný duplex</translation>
    </message>
    <message>
        <source>10M Full-Dup</source>
        <translation>10M plný duplex</translation>
    </message>
    <message>
        <source>100M Half-Dup</source>
        <translation>100M polovičný duplex</translation>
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
        <translation>Vlastné</translation>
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
        <translation>Ručne</translation>
    </message>
    <message>
        <source>HDD Full</source>
        <translation>HDD plný</translation>
    </message>
    <message>
        <source>IP Address Conflict</source>
        <translation>Konflikt IP adries</translation>
    </message>
    <message>
        <source>Video Out Standard Mismatch</source>
        <translation>Nezhoda štandardu videovýstupu</translation>
    </message>
    <message>
        <source>Video Signal Exception</source>
        <translation>Porucha videosignálu</translation>
    </message>
    <message>
        <source>Record | Capture Exception</source>
        <translation>Porucha záznamu | snímania</translation>
    </message>
    <message>
        <source>Array Exception</source>
        <translation>Porucha poľa</translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch</source>
        <translation>Nezhoda rozlíšenia vstupu a záznamu</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Všetko</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Odomknuté</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Zamknuté</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normálny</translation>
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
        <translation>Nepretržité snímanie</translation>
    </message>
    <message>
        <source>PIR Alarm</source>
        <translation>Alarm PIR</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Snímka</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Názov súboru</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Veľk.</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Čas začiatku</translation>
    </message>
    <message>
        <source>Stop Time</source>
        <translation>Čas konca</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Zobraziť</translation>
    </message>
    <message>
        <source>By Type</source>
        <translation>Podľa typu</translation>
    </message>
    <message>
        <source>By Time</source>
        <translation>Podľa času</translation>
    </message>
    <message>
        <source>By Type and Time</source>
        <translation>Podľa typu a času</translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation>Čas operácie</translation>
    </message>
    <message>
        <source>Major Type</source>
        <translation>Hlavný typ</translation>
    </message>
    <message>
        <source>Minor Type</source>
        <translation>Podtyp</translation>
    </message>
    <message>
        <source>Remote Operator</source>
        <translation>Vzdialený operátor</translation>
    </message>
    <message>
        <source>Local Operator</source>
        <translation>Miestny operátor</translation>
    </message>
    <message>
        <source>Remote Host Address</source>
        <translation>Adresa hostiteľa</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Názov kanála</translation>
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
        <translation>Žiadne</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Nepárne</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Párne</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Softvérové</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardvérové</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Ovládací panel</translation>
    </message>
    <message>
        <source>Transparent Channel</source>
        <translation>Transparentný kanál</translation>
    </message>
    <message>
        <source>Open Upgrade File</source>
        <translation>Otvoriť súbor aktualizácie</translation>
    </message>
    <message>
        <source>Upgrade Files</source>
        <translation>Súbory aktualizácie</translation>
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
        <translation>Voľné (MB)</translation>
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
        <translation>Vlastnosť</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Používateľ</translation>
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
        <translation>Plná snímka</translation>
    </message>
    <message>
        <source>No Switch</source>
        <translation>Bez prepínania</translation>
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
        <translation>Port zariadenia: 0 až 65535.</translation>
    </message>
    <message>
        <source>including device type, channel number, HDD number, etc.</source>
        <translation>vrátane typu zariadenia, počtu kanálov, počtu HDD atď.</translation>
    </message>
    <message>
        <source>(e.g., device name, device number, etc.).</source>
        <translation>(napr. názov zariadenia, číslo zariadenia atď.).</translation>
    </message>
    <message>
        <source>(e.g., enable/disable analog camera, add/modify/delete IP camera, etc.).</source>
        <translation>(napr. povolenie a zakázanie analógových kamier, pridanie, úprava a odstránenie IP kamier atď.).</translation>
    </message>
    <message>
        <source>Configure network parameters </source>
        <translation>Nastavenie parametrov siete </translation>
    </message>
    <message>
        <source>(e.g., IP address, port, etc.).</source>
        <translation>(napr. IP adresa, port atď.).</translation>
    </message>
    <message>
        <source>Configure alarm input/output parameters </source>
        <translation>Nastavenie parametrov alarmových vstupov a výstupov </translation>
    </message>
    <message>
        <source>(e.g., alarm triggered actions, arming schedule of alarm input/output, etc.).</source>
        <translation>(napr. akcie pri alarme, plán zastráženia alarmových vstupov a výstupov atď.).</translation>
    </message>
    <message>
        <source>Add, modify and delete the user.</source>
        <translation>Pridanie, úprava a odstránenie používateľov.</translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation>Pridelenie oprávnení jednotlivým používateľom.</translation>
    </message>
    <message>
        <source>Configure HDD parameters.</source>
        <translation>Nastavenie parametrov HDD.</translation>
    </message>
    <message>
        <source>Configure the device exception triggered actions for each exception type.</source>
        <translation>Nastavenie akcií pre jednotlivé typy porúch zariadenia.</translation>
    </message>
    <message>
        <source>Search and view the record files of a device.</source>
        <translation>Hľadanie a zobrazenie súborov záznamu zariadenia.</translation>
    </message>
    <message>
        <source>Search and view logs.</source>
        <translation>Vyhľadanie a zobrazenie denníkov.</translation>
    </message>
    <message>
        <source>Configure other parameters. </source>
        <translation>Nastavenie ostatných parametrov. </translation>
    </message>
    <message>
        <source>Zero channel settings.</source>
        <translation>Nastavenie nulového kanála.</translation>
    </message>
    <message>
        <source>Holiday settings.</source>
        <translation>Nastavenie sviatkov.</translation>
    </message>
    <message>
        <source>Network Resource Usage.</source>
        <translation>Využitie sieťových prostriedkov.</translation>
    </message>
    <message>
        <source>Configure ATM parameters.</source>
        <translation>Nastavenie parametrov ATM.</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Porucha</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operácia</translation>
    </message>
    <message>
        <source>Normal Status</source>
        <translation>Normálny</translation>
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
        <translation>Nezodpovedá</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Spánok</translation>
    </message>
    <message>
        <source>Normal and Scalable</source>
        <translation>Normálny a škálovateľný</translation>
    </message>
    <message>
        <source>No HDD Found </source>
        <translation>Nenašiel sa HDD </translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktívny</translation>
    </message>
    <message>
        <source>Hibernation</source>
        <translation>Hibernácia</translation>
    </message>
    <message>
        <source>Hibernation Error</source>
        <translation>Chyba hibernácie</translation>
    </message>
    <message>
        <source>Formatting HDD </source>
        <translation>Formátovanie disku </translation>
    </message>
    <message>
        <source>Read-Write</source>
        <translation>Čítanie a zápis</translation>
    </message>
    <message>
        <source>Redundant Disk</source>
        <translation>Redundantný disk</translation>
    </message>
    <message>
        <source>Read-only Disk</source>
        <translation>Disk len na čítanie</translation>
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
        <translation>Virtuálny disk</translation>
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
        <translation>Preriedenie</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Skupina</translation>
    </message>
    <message>
        <source>Raid Switch</source>
        <translation>Prepnutie RAID</translation>
    </message>
    <message>
        <source>Switch of the raid will take effect after rebooting device and it will close the config window, are you sure you want to continue?</source>
        <translation>Prepnutie RAID sa prejaví po reštarte zariadenia a zatvorí okno konfigurácie. Naozaj chcete pokračovať?</translation>
    </message>
    <message>
        <source>Failed to save RAID information!</source>
        <translation>Uloženie informácií o RAID zlyhalo!</translation>
    </message>
    <message>
        <source>Delete invalid disks failed.</source>
        <translation>Odstránenie neplatných diskov zlyhalo.</translation>
    </message>
    <message>
        <source>Delete invalid disks successful.</source>
        <translation>Neplatné disky boli odstránené.</translation>
    </message>
    <message>
        <source>Please select one disk at least.</source>
        <translation>Vyberte aspoň jeden disk.</translation>
    </message>
    <message>
        <source>Format HDD</source>
        <translation>Formátovať HDD</translation>
    </message>
    <message>
        <source>Are you sure you want to format selected HDD?</source>
        <translation>Naozaj chcete formátovať vybraný HDD?</translation>
    </message>
    <message>
        <source>Format Completed</source>
        <translation>Formátovanie dokončené</translation>
    </message>
    <message>
        <source>HDD formatting succeed. This will take effect after rebooting device, reboot now?</source>
        <translation>HDD bol naformátovaný. Prejaví sa po reštarte zariadenia, reštartovať teraz?</translation>
    </message>
    <message>
        <source>HDD formatting succeed.</source>
        <translation>HDD bol naformátovaný.</translation>
    </message>
    <message>
        <source>Device not support UPnP config.</source>
        <translation>Zariadenie nepodporuje konfiguráciu UPnP.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Main CVBS</source>
        <translation>Hlavný CVBS</translation>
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
        <translation>Bol dosiahnutý maximálny počet kanálov.</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Odstrániť kanál</translation>
    </message>
    <message>
        <source>Are you sure you want to delete channel?</source>
        <translation>Naozaj chcete odstrániť kanál?</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Vlastné</translation>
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
        <translation>Začiatok pohybu</translation>
    </message>
    <message>
        <source>Motion Detection Stops</source>
        <translation>Koniec pohybu</translation>
    </message>
    <message>
        <source>Video Tampering Starts</source>
        <translation>Začiatok sabotáže videa</translation>
    </message>
    <message>
        <source>Video Tampering Stops</source>
        <translation>Koniec sabotáže videa</translation>
    </message>
    <message>
        <source>Wireless Alarm Starts</source>
        <translation>Začiatok bezdrôtového alarmu</translation>
    </message>
    <message>
        <source>Wireless Alarm Stops</source>
        <translation>Koniec bezdrôtového alarmu</translation>
    </message>
    <message>
        <source>Pir Alarm Starts</source>
        <translation>Začiatok alarmu PIR</translation>
    </message>
    <message>
        <source>Pir Alarm Stops</source>
        <translation>Koniec alarmu PIR</translation>
    </message>
    <message>
        <source>Emergency Alarm Starts</source>
        <translation>Začiatok núdzového alarmu</translation>
    </message>
    <message>
        <source>Emergency Alarm Stops</source>
        <translation>Koniec núdzového alarmu</translation>
    </message>
    <message>
        <source>Intelligent Alarm Starts</source>
        <translation>Začiatok inteligentného alarmu</translation>
    </message>
    <message>
        <source>Intelligent Alarm Stops</source>
        <translation>Koniec inteligentného alarmu</translation>
    </message>
    <message>
        <source>IP Channel Alarm Starts</source>
        <translation>Začiatok alarmu IP kanála</translation>
    </message>
    <message>
        <source>IP Channel Alarm Stops</source>
        <translation>Koniec alarmu IP kanála</translation>
    </message>
    <message>
        <source>Signal Lost</source>
        <translation>Strata signálu</translation>
    </message>
    <message>
        <source>DCD Lost</source>
        <translation>Strata DCD</translation>
    </message>
    <message>
        <source>Record Fault</source>
        <translation>Chyba záznamu</translation>
    </message>
    <message>
        <source>IPC Link Disconnect</source>
        <translation>Odpojenie IPC</translation>
    </message>
    <message>
        <source>Video Input Exception</source>
        <translation>Porucha videovstupu</translation>
    </message>
    <message>
        <source>IP camera has duplicated IP address</source>
        <translation>IP kamera má duplicitnú IP adresu</translation>
    </message>
    <message>
        <source>Capture Error</source>
        <translation>Chyba snímania</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Zapnutie</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Vypnutie</translation>
    </message>
    <message>
        <source>Illegal Shutdown</source>
        <translation>Nesprávne vypnutie</translation>
    </message>
    <message>
        <source>Local Reboot Device</source>
        <translation>Miestny reštart zariadenia</translation>
    </message>
    <message>
        <source>Local Login</source>
        <translation>Miestne prihlásenie</translation>
    </message>
    <message>
        <source>Local Logout</source>
        <translation>Miestne odhlásenie</translation>
    </message>
    <message>
        <source>Local Settings</source>
        <translation>Miestne nastavenie</translation>
    </message>
    <message>
        <source>Local Playback by File</source>
        <translation>Miestne prehrávanie podľa súboru</translation>
    </message>
    <message>
        <source>Local Playback by Time</source>
        <translation>Miestne prehrávanie podľa času</translation>
    </message>
    <message>
        <source>Local Start Recording</source>
        <translation>Miestne spustenie záznamu</translation>
    </message>
    <message>
        <source>Local Stop Recording</source>
        <translation>Miestne zastavenie záznamu</translation>
    </message>
    <message>
        <source>Local PTZ Control</source>
        <translation>Miestne ovládanie PTZ</translation>
    </message>
    <message>
        <source>Local Preview</source>
        <translation>Miestny náhľad</translation>
    </message>
    <message>
        <source>Local Time Configuration</source>
        <translation>Miestne nastavenie času</translation>
    </message>
    <message>
        <source>Local Upgrade</source>
        <translation>Miestna aktualizácia</translation>
    </message>
    <message>
        <source>Local Export Recording Files</source>
        <translation>Miestny export súborov záznamu</translation>
    </message>
    <message>
        <source>Local Formating HDD</source>
        <translation>Miestne formátovanie HDD</translation>
    </message>
    <message>
        <source>Local Export Config File</source>
        <translation>Miestny export konfiguračného súboru</translation>
    </message>
    <message>
        <source>Local Import Config File</source>
        <translation>Miestny import konfiguračného súboru</translation>
    </message>
    <message>
        <source>Local Backup File</source>
        <translation>Miestna záloha súboru</translation>
    </message>
    <message>
        <source>Local Lock Recording Files</source>
        <translation>Miestne zamknutie súborov záznamu</translation>
    </message>
    <message>
        <source>Local Unlock Recording Files</source>
        <translation>Miestne odomknutie súborov záznamu</translation>
    </message>
    <message>
        <source>Manually Clear and Trigger Alarm Locally</source>
        <translation>Miestne ručné zrušenie a spustenie alarmu</translation>
    </message>
    <message>
        <source>Local Add IPC</source>
        <translation>Miestne pridanie IPC</translation>
    </message>
    <message>
        <source>Local Delete IPC</source>
        <translation>Miestne odstránenie IPC</translation>
    </message>
    <message>
        <source>Local Configure IPC</source>
        <translation>Miestna konfigurácia IPC</translation>
    </message>
    <message>
        <source>Local Start Backup</source>
        <translation>Miestne spustenie zálohy</translation>
    </message>
    <message>
        <source>Local Stop Backup</source>
        <translation>Miestne zastavenie zálohy</translation>
    </message>
    <message>
        <source>Local Backup Start Time</source>
        <translation>Čas začiatku miestnej zálohy</translation>
    </message>
    <message>
        <source>Local Backup End Time</source>
        <translation>Čas konca miestnej zálohy</translation>
    </message>
    <message>
        <source>Add Local Net Disk</source>
        <translation>Miestne pridanie sieťového disku</translation>
    </message>
    <message>
        <source>Delete Local Net Disk</source>
        <translation>Miestne odstránenie sieťového disku</translation>
    </message>
    <message>
        <source>Configure Local Net Disk</source>
        <translation>Miestna konfigurácia sieťového disku</translation>
    </message>
    <message>
        <source>Local Set Auto-Rebuild</source>
        <translation>Miestne nastavenie automatickej obnovy</translation>
    </message>
    <message>
        <source>Local Config Hot-Spare Disk</source>
        <translation>Miestna konfigurácia náhradného disku</translation>
    </message>
    <message>
        <source>Local Create Array</source>
        <translation>Miestne vytvorenie poľa</translation>
    </message>
    <message>
        <source>Local Delete Array</source>
        <translation>Miestne odstránenie poľa</translation>
    </message>
    <message>
        <source>Local Migrate Array</source>
        <translation>Miestna migrácia poľa</translation>
    </message>
    <message>
        <source>Local Rebuild Array</source>
        <translation>Miestna obnova poľa</translation>
    </message>
    <message>
        <source>Local Quick Config</source>
        <translation>Miestna rýchla konfigurácia</translation>
    </message>
    <message>
        <source>Local Create Virtual Disk</source>
        <translation>Miestne vytvorenie virtuálneho disku</translation>
    </message>
    <message>
        <source>Local Delete Virtual Disk</source>
        <translation>Miestne odstránenie virtuálneho disku</translation>
    </message>
    <message>
        <source>Local Repair Virtual Disk</source>
        <translation>Miestna oprava virtuálneho disku</translation>
    </message>
    <message>
        <source>Local Expand Virtual Disk</source>
        <translation>Miestne rozšírenie virtuálneho disku</translation>
    </message>
    <message>
        <source>Local RAID Adapter Upgrade</source>
        <translation>Miestna aktualizácia adaptéra RAID</translation>
    </message>
    <message>
        <source>Local Operation: Restore Password</source>
        <translation>Miestna operácia: obnovenie hesla</translation>
    </message>
    <message>
        <source>Local Operation: Export Picture File</source>
        <translation>Miestna operácia: export súborov obrázkov</translation>
    </message>
    <message>
        <source>Local Operation: Start Capture</source>
        <translation>Miestna operácia: spustenie snímania</translation>
    </message>
    <message>
        <source>Local Operation: Stop Capture</source>
        <translation>Miestna operácia: zastavenie snímania</translation>
    </message>
    <message>
        <source>Local Operation: Operate Label</source>
        <translation>Miestna operácia: značka</translation>
    </message>
    <message>
        <source>Remote Login</source>
        <translation>Vzdialené prihlásenie</translation>
    </message>
    <message>
        <source>Remote Logout</source>
        <translation>Vzdialené odhlásenie</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>Vzdialené spustenie záznamu</translation>
    </message>
    <message>
        <source>Stop Start Recording</source>
        <translation>Zastavenie spusteného záznamu</translation>
    </message>
    <message>
        <source>Establish Transparent Channel</source>
        <translation>Nadviazanie transparentného kanála</translation>
    </message>
    <message>
        <source>Disconnect Transparent Channel</source>
        <translation>Odpojenie transparentného kanála</translation>
    </message>
    <message>
        <source>Get Parameters Remotely</source>
        <translation>Vzdialené načítanie parametrov</translation>
    </message>
    <message>
        <source>Set Parameters Remotely</source>
        <translation>Vzdialené nastavenie parametrov</translation>
    </message>
    <message>
        <source>Get Status Remotely</source>
        <translation>Vzdialené načítanie stavu</translation>
    </message>
    <message>
        <source>Arm Software Remotely</source>
        <translation>Vzdialené zastráženie</translation>
    </message>
    <message>
        <source>Disarm Software Remotely</source>
        <translation>Vzdialené odstráženie</translation>
    </message>
    <message>
        <source>Remote Reboot</source>
        <translation>Vzdialený reštart</translation>
    </message>
    <message>
        <source>Voice Talking Starts</source>
        <translation>Začiatok hlasovej komunikácie</translation>
    </message>
    <message>
        <source>Voice Talking Ends</source>
        <translation>Koniec hlasovej komunikácie</translation>
    </message>
    <message>
        <source>Remote Upgrade</source>
        <translation>Vzdialená aktualizácia</translation>
    </message>
    <message>
        <source>Playback by File Remotely</source>
        <translation>Vzdialené prehrávanie podľa súboru</translation>
    </message>
    <message>
        <source>Playback by Time Remotely</source>
        <translation>Vzdialené prehrávanie podľa času</translation>
    </message>
    <message>
        <source>PTZ Control Remotely</source>
        <translation>Vzdialené ovládanie PTZ</translation>
    </message>
    <message>
        <source>Remote Format HDD</source>
        <translation>Vzdialené formátovanie HDD</translation>
    </message>
    <message>
        <source>Remote Shutdown</source>
        <translation>Vzdialené vypnutie</translation>
    </message>
    <message>
        <source>Remote Lock File</source>
        <translation>Vzdialené zamknutie súboru</translation>
    </message>
    <message>
        <source>Remote Unlock File</source>
        <translation>Vzdialené odomknutie súboru</translation>
    </message>
    <message>
        <source>Remote Export Config File</source>
        <translation>Vzdialený export konfiguračného súboru</translation>
    </message>
    <message>
        <source>Remote Import Config File</source>
        <translation>Vzdialený import konfiguračného súboru</translation>
    </message>
    <message>
        <source>Export Recording Files Remotely</source>
        <translation>Vzdialený export súborov záznamu</translation>
    </message>
    <message>
        <source>Remote Manual Alarm</source>
        <translation>Vzdialený ručný alarm</translation>
    </message>
    <message>
        <source>Remote Add IPC</source>
        <translation>Vzdialené pridanie IPC</translation>
    </message>
    <message>
        <source>Remote Delete IPC</source>
        <translation>Vzdialené odstránenie IPC</translation>
    </message>
    <message>
        <source>Remote Configure IPC</source>
        <translation>Vzdialená konfigurácia IPC</translation>
    </message>
    <message>
        <source>Intelligent LIB Restart</source>
        <translation>Reštart inteligentnej knižnice</translation>
    </message>
    <message>
        <source>Add Net Disk Remotely</source>
        <translation>Vzdialené pridanie sieťového disku</translation>
    </message>
    <message>
        <source>Delete Net Disk Remotely</source>
        <translation>Vzdialené odstránenie sieťového disku</translation>
    </message>
    <message>
        <source>Configure Net Disk Remotely</source>
        <translation>Vzdialená konfigurácia sieťového disku</translation>
    </message>
    <message>
        <source>Remote Set Auto-Rebuild</source>
        <translation>Vzdialené nastavenie automatickej obnovy</translation>
    </message>
    <message>
        <source>Remote Config Hot-Spare Disk</source>
        <translation>Vzdialená konfigurácia náhradného disku</translation>
    </message>
    <message>
        <source>Remote Create Array</source>
        <translation>Vzdialené vytvorenie poľa</translation>
    </message>
    <message>
        <source>Remote Delete Array</source>
        <translation>Vzdialené odstránenie poľa</translation>
    </message>
    <message>
        <source>Remote Migrate Array</source>
        <translation>Vzdialená migrácia poľa</translation>
    </message>
    <message>
        <source>Remote Rebuild Array</source>
        <translation>Vzdialená obnova poľa</translation>
    </message>
    <message>
        <source>Remote Quick Config</source>
        <translation>Vzdialená rýchla konfigurácia</translation>
    </message>
    <message>
        <source>Remote Create Virtual Disk</source>
        <translation>Vzdialené vytvorenie virtuálneho disku</translation>
    </message>
    <message>
        <source>Remote Delete Virtual Disk</source>
        <translation>Vzdialené odstránenie virtuálneho disku</translation>
    </message>
    <message>
        <source>Remote Repair Virtual Disk</source>
        <translation>Vzdialená oprava virtuálneho disku</translation>
    </message>
    <message>
        <source>Remote Expand Virtual Disk</source>
        <translation>Vzdialené rozšírenie virtuálneho disku</translation>
    </message>
    <message>
        <source>Remote RAID Adapter Upgrade</source>
        <translation>Vzdialená aktualizácia adaptéra RAID</translation>
    </message>
    <message>
        <source>Remote Operation: Export Picture File</source>
        <translation>Vzdialená operácia: export súborov obrázkov</translation>
    </message>
    <message>
        <source>Remote Operation: Start Capture</source>
        <translation>Vzdialená operácia: spustenie snímania</translation>
    </message>
    <message>
        <source>Remote Operation: Stop Capture</source>
        <translation>Vzdialená operácia: zastavenie snímania</translation>
    </message>
    <message>
        <source>Remote Operation: Operate Tag</source>
        <translation>Vzdialená operácia: značka</translation>
    </message>
    <message>
        <source>HDD Information</source>
        <translation>Informácie o HDD</translation>
    </message>
    <message>
        <source>SMART Information</source>
        <translation>Informácie SMART</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Spustiť záznam</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Zastaviť záznam</translation>
    </message>
    <message>
        <source>Recording Timeout</source>
        <translation>Časový limit záznamu</translation>
    </message>
    <message>
        <source>Device Connect the front-end(IPC,etc.)</source>
        <translation>Zariadenie pripojilo perifériu (IPC atď.)</translation>
    </message>
    <message>
        <source>Device Disconnect the front-end(IPC,etc.)</source>
        <translation>Zariadenie odpojilo perifériu (IPC atď.)</translation>
    </message>
    <message>
        <source>Network HDD Information</source>
        <translation>Informácie o sieťovom HDD</translation>
    </message>
    <message>
        <source>Raid Information</source>
        <translation>Informácie o RAID</translation>
    </message>
    <message>
        <source>Start Capture</source>
        <translation>Spustiť snímanie</translation>
    </message>
    <message>
        <source>Stop Capture</source>
        <translation>Zastaviť snímanie</translation>
    </message>
    <message>
        <source>Delete Expired Picture Files</source>
        <translation>Odstrániť staré súbory obrázkov</translation>
    </message>
    <message>
        <source>The start time should be earlier than end time.</source>
        <translation>Čas začiatku musí byť skôr ako čas konca.</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Hľadá sa...</translation>
    </message>
    <message>
        <source>No query file privilege.</source>
        <translation>Chýba oprávnenie na hľadanie súborov.</translation>
    </message>
    <message>
        <source>No file found!</source>
        <translation>Nenašiel sa žiadny súbor!</translation>
    </message>
    <message>
        <source>No file found.</source>
        <translation>Nenašiel sa žiadny súbor.</translation>
    </message>
    <message>
        <source>Query remote snapshot file failed!</source>
        <translation>Hľadanie vzdialených súborov snímok zlyhalo!</translation>
    </message>
    <message>
        <source>No query log privilege.</source>
        <translation>Chýba oprávnenie na hľadanie v denníku.</translation>
    </message>
    <message>
        <source>No log found!</source>
        <translation>Nenašiel sa žiadny záznam v denníku!</translation>
    </message>
    <message>
        <source>Log search failed!</source>
        <translation>Hľadanie v denníku zlyhalo!</translation>
    </message>
    <message>
        <source>No log files can be backed up.</source>
        <translation>Žiadne súbory denníka na zálohovanie.</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Zápis...</translation>
    </message>
    <message>
        <source>Backup successful.</source>
        <translation>Záloha bola vytvorená.</translation>
    </message>
    <message>
        <source>Open file failed!</source>
        <translation>Otvorenie súboru zlyhalo!</translation>
    </message>
    <message>
        <source>Writing the file failed!</source>
        <translation>Zápis súboru zlyhal!</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Neznáma chyba.</translation>
    </message>
    <message>
        <source>bonding:</source>
        <translation>Zväzovanie:</translation>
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
        <translation>Reštart</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot device?</source>
        <translation>Naozaj chcete reštartovať zariadenie?</translation>
    </message>
    <message>
        <source>No device reboot privilege.</source>
        <translation>Chýba oprávnenie na reštart zariadenia.</translation>
    </message>
    <message>
        <source>Reboot failed.</source>
        <translation>Reštart zlyhal.</translation>
    </message>
    <message>
        <source>Reset Device</source>
        <translation>Reset zariadenia</translation>
    </message>
    <message>
        <source>Are you sure you want to resume factory settings?</source>
        <translation>Naozaj chcete obnoviť výrobné nastavenia?</translation>
    </message>
    <message>
        <source>No privilege to resume factory settings.</source>
        <translation>Chýba oprávnenie na obnovenie výrobných nastavení.</translation>
    </message>
    <message>
        <source>Resume factory default failed!</source>
        <translation>Obnovenie výrobných nastavení zlyhalo!</translation>
    </message>
    <message>
        <source>Resume factory default successful, reboot to make all changes take effect, reboot now?</source>
        <translation>Výrobné nastavenia obnovené, zmeny sa prejavia po reštarte. Reštartovať teraz?</translation>
    </message>
    <message>
        <source>Config Files</source>
        <translation>Konfiguračné súbory</translation>
    </message>
    <message>
        <source>Import Remote Config File</source>
        <translation>Importovať vzdialený konfiguračný súbor</translation>
    </message>
    <message>
        <source>Import Remote config file failed!</source>
        <translation>Import vzdialeného konfiguračného súboru zlyhal!</translation>
    </message>
    <message>
        <source>The file path is too long.</source>
        <translation>Cesta k súboru je príliš dlhá.</translation>
    </message>
    <message>
        <source>Import Remote config file successful!The device is rebooting now!</source>
        <translation>Vzdialený konfiguračný súbor bol importovaný! Zariadenie sa teraz reštartuje!</translation>
    </message>
    <message>
        <source>Import Remote config file successful!Take effect after reboot</source>
        <translation>Vzdialený konfiguračný súbor bol importovaný! Prejaví sa po reštarte</translation>
    </message>
    <message>
        <source>Export Remote Config File</source>
        <translation>Exportovať vzdialený konfiguračný súbor</translation>
    </message>
    <message>
        <source>Export Remote config file failed!</source>
        <translation>Export vzdialeného konfiguračného súboru zlyhal!</translation>
    </message>
    <message>
        <source>Remove Remote config file failed!</source>
        <translation>Odobratie vzdialeného konfiguračného súboru zlyhalo!</translation>
    </message>
    <message>
        <source>Export Remote config file successful!</source>
        <translation>Vzdialený konfiguračný súbor bol exportovaný!</translation>
    </message>
    <message>
        <source>Update file path cannot be empty.</source>
        <translation>Cesta k súboru aktualizácie nesmie byť prázdna.</translation>
    </message>
    <message>
        <source>Upgrade failed!</source>
        <translation>Aktualizácia zlyhala!</translation>
    </message>
    <message>
        <source>Upgrade is successful. This will take effect after rebooting device, reboot now?</source>
        <translation>Aktualizácia prebehla úspešne. Prejaví sa po reštarte zariadenia, reštartovať teraz?</translation>
    </message>
    <message>
        <source>Receive data from the device failure or other unknown errors.</source>
        <translation>Príjem dát zo zariadenia zlyhal alebo došlo k inej neznámej chybe.</translation>
    </message>
    <message>
        <source>Document language upgrade version does not match.</source>
        <translation>Jazyk súboru aktualizácie nezodpovedá verzii.</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Hosť</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operátor</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Správca</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Odstrániť používateľa</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this user ?</source>
        <translation>Naozaj chcete odstrániť tohto používateľa?</translation>
    </message>
    <message>
        <source>Quota Settings</source>
        <translation>Nastavenie kvót</translation>
    </message>
    <message>
        <source>Alarm In Action Settings</source>
        <translation>Akcie alarmového vstupu</translation>
    </message>
    <message>
        <source>PIR Alarm Action Settings</source>
        <translation>Nastavenie akcií alarmu PIR</translation>
    </message>
    <message>
        <source>Wireless Alarm Action Settings</source>
        <translation>Nastavenie akcií bezdrôtového alarmu</translation>
    </message>
    <message>
        <source>Emergency Alarm Action Settings</source>
        <translation>Nastavenie akcií núdzového alarmu</translation>
    </message>
    <message>
        <source>eSATA And miniSAS Usage</source>
        <translation>Využitie eSATA a miniSAS</translation>
    </message>
    <message>
        <source>NTP Settings</source>
        <translation>Nastavenie NTP</translation>
    </message>
    <message>
        <source>DDNS Settings</source>
        <translation>Nastavenie DDNS</translation>
    </message>
    <message>
        <source>IPC Parameters</source>
        <translation>Parametre IPC</translation>
    </message>
    <message>
        <source>Custom Protocol Management</source>
        <translation>Správa vlastných protokolov</translation>
    </message>
    <message>
        <source>The channel is offline.</source>
        <translation>Kanál je offline.</translation>
    </message>
    <message>
        <source>IPC Net Parameter Config</source>
        <translation>Konfigurácia sieťových parametrov IPC</translation>
    </message>
    <message>
        <source>IPC Password Config</source>
        <translation>Konfigurácia hesla IPC</translation>
    </message>
    <message>
        <source>User Privilege</source>
        <translation>Oprávnenia používateľa</translation>
    </message>
    <message>
        <source>Channel sequence Settings</source>
        <translation>Nastavenie poradia kanálov</translation>
    </message>
    <message>
        <source>The NTP settings could not be read from the device.</source>
        <translation>Nastavenia NTP nemožno zo zariadenia načítať.</translation>
    </message>
    <message>
        <source>The e-mail settings could not be read from the device.</source>
        <translation>Nastavenia e-mailu nemožno zo zariadenia načítať.</translation>
    </message>
    <message>
        <source>The FTP settings could not be read from the device.</source>
        <translation>Nastavenia FTP nemožno zo zariadenia načítať.</translation>
    </message>
    <message>
        <source>The UPnP settings could not be read from the device.</source>
        <translation>Nastavenia UPnP nemožno zo zariadenia načítať.</translation>
    </message>
    <message>
        <source>The network settings could not be read from the device.</source>
        <translation>Nastavenia siete nemožno zo zariadenia načítať.</translation>
    </message>
    <message>
        <source>The SNMP settings could not be read from the device.</source>
        <translation>Nastavenia SNMP nemožno zo zariadenia načítať.</translation>
    </message>
    <message>
        <source>The Wi-Fi settings could not be read from the device.</source>
        <translation>Nastavenia Wi-Fi nemožno zo zariadenia načítať.</translation>
    </message>
    <message>
        <source>The DST settings could not be read from the device.</source>
        <translation>Nastavenia DST nemožno zo zariadenia načítať.</translation>
    </message>
    <message>
        <source>The DDNS settings could not be read from the device.</source>
        <translation>Nastavenia DDNS nemožno zo zariadenia načítať.</translation>
    </message>
    <message>
        <source>The settings of this page could not be read from the device.</source>
        <translation>Nastavenia tejto stránky nemožno zo zariadenia načítať.</translation>
    </message>
    <message>
        <source>Read Again</source>
        <translation>Načítať znova</translation>
    </message>
    <message>
        <source>File search failed!</source>
        <translation>Hľadanie súborov zlyhalo!</translation>
    </message>
    <message>
        <source>Email Settings</source>
        <translation>Nastavenie e-mailu</translation>
    </message>
    <message>
        <source>Ftp Settings</source>
        <translation>Nastavenie FTP</translation>
    </message>
    <message>
        <source>UPnP Settings</source>
        <translation>Nastavenie UPnP</translation>
    </message>
    <message>
        <source>PPPOE Settings</source>
        <translation>Nastavenie PPPoE</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Rozšírené nastavenie</translation>
    </message>
    <message>
        <source>HTTPS Settings</source>
        <translation>Nastavenie HTTPS</translation>
    </message>
    <message>
        <source>Bonjour Settings</source>
        <translation>Nastavenie Bonjour</translation>
    </message>
    <message>
        <source>Wi-Fi Settings</source>
        <translation>Nastavenie Wi-Fi</translation>
    </message>
    <message>
        <source>SNMP Settings</source>
        <translation>Nastavenie SNMP</translation>
    </message>
    <message>
        <source>SOCKS Settings</source>
        <translation>Nastavenie SOCKS</translation>
    </message>
    <message>
        <source>Qos Settings</source>
        <translation>Nastavenie QoS</translation>
    </message>
    <message>
        <source>DST Settings</source>
        <translation>Nastavenie letného času</translation>
    </message>
    <message>
        <source>HDD Attribute Settings</source>
        <translation>Nastavenie vlastností HDD</translation>
    </message>
    <message>
        <source>HDD Group Settings</source>
        <translation>Nastavenie skupín HDD</translation>
    </message>
    <message>
        <source>Draw Frame Settings</source>
        <translation>Nastavenie preriedenia</translation>
    </message>
    <message>
        <source>Net Disk Settings</source>
        <translation>Nastavenie sieťového disku</translation>
    </message>
    <message>
        <source>Backup Log</source>
        <translation>Zálohovať denník</translation>
    </message>
    <message>
        <source>Only support select 50 files.</source>
        <translation>Možno vybrať najviac 50 súborov.</translation>
    </message>
    <message>
        <source>Only support select 20 files.</source>
        <translation>Možno vybrať najviac 20 súborov.</translation>
    </message>
    <message>
        <source>Please select one file at least.</source>
        <translation>Vyberte aspoň jeden súbor.</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Zálohovať</translation>
    </message>
    <message>
        <source>Remote Control Config</source>
        <translation>Konfigurácia diaľkového ovládania</translation>
    </message>
    <message>
        <source>Failed to get the information of RAID adapter!</source>
        <translation>Získanie informácií o adaptéri RAID zlyhalo!</translation>
    </message>
    <message>
        <source>Array Settings</source>
        <translation>Nastavenie poľa</translation>
    </message>
    <message>
        <source>Entrance array setting will reset HDD parameters, are you sure you want to continue?</source>
        <translation>Vstup do nastavenia poľa resetuje parametre HDD. Naozaj chcete pokračovať?</translation>
    </message>
    <message>
        <source>Packet Analysis</source>
        <translation>Analýza paketov</translation>
    </message>
    <message>
        <source>Trading information Analysis</source>
        <translation>Analýza informácií o transakciách</translation>
    </message>
    <message>
        <source>Trigger Channel</source>
        <translation>Spúšťací kanál</translation>
    </message>
    <message>
        <source>The disks could not be read again.</source>
        <translation>Disky nemožno znova načítať.</translation>
    </message>
    <message>
        <source>The device gives only its older channel settings: its cameras are shown, but cannot be changed here.</source>
        <translation>Zariadenie poskytuje iba staršie nastavenia kanálov: jeho kamery sa zobrazia, ale tu ich nemožno zmeniť.</translation>
    </message>
</context>
<context>
    <name>CHolidayTempModel</name>
    <message>
        <source>month</source>
        <translation>mesiac</translation>
    </message>
    <message>
        <source>Day2</source>
        <translation>Deň 2</translation>
    </message>
    <message>
        <source> First Week </source>
        <translation> 1. týždeň </translation>
    </message>
    <message>
        <source> Second Week </source>
        <translation> 2. týždeň </translation>
    </message>
    <message>
        <source> Third Week </source>
        <translation> 3. týždeň </translation>
    </message>
    <message>
        <source> Fourth Week </source>
        <translation> 4. týždeň </translation>
    </message>
    <message>
        <source> The Last Week </source>
        <translation> posledný týždeň </translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Holiday Name</source>
        <translation>Názov sviatku</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Dátum začiatku</translation>
    </message>
    <message>
        <source>End Date</source>
        <translation>Dátum konca</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Zapnuté</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Vypnuté</translation>
    </message>
</context>
<context>
    <name>DeviceWndConfig</name>
    <message>
        <source>DeviceConfig</source>
        <translation>Vzdialená konfigurácia</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Všeobecné</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanály</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Sieť</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Používateľ</translation>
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
        <translation>Súbory</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Denník</translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation>Sviatok</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Ostatné</translation>
    </message>
    <message>
        <source>ZeroChannel</source>
        <translation>Nulový kanál</translation>
    </message>
    <message>
        <source>Resource User</source>
        <translation>Využitie zdrojov</translation>
    </message>
    <message>
        <source>ATM</source>
        <translation>ATM</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Typ zariadenia:</translation>
    </message>
    <message>
        <source>Channel Number:</source>
        <translation>Počet kanálov:</translation>
    </message>
    <message>
        <source>HDD Number:</source>
        <translation>Počet HDD:</translation>
    </message>
    <message>
        <source>Alarm Input Number:</source>
        <translation>Počet vstupov alarmu:</translation>
    </message>
    <message>
        <source>Alarm Output Number:</source>
        <translation>Počet výstupov alarmu:</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>Sériové číslo zariadenia:</translation>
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
        <translation>Informácie o verzii</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Verzia:</translation>
    </message>
    <message>
        <source>Encode/Decode Version:</source>
        <translation>Verzia kodeku:</translation>
    </message>
    <message>
        <source>Panel Version:</source>
        <translation>Verzia panela:</translation>
    </message>
    <message>
        <source>Hardware Version:</source>
        <translation>Verzia hardvéru:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odobrať</translation>
    </message>
    <message>
        <source>%p%</source>
        <translation>%p%</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Čas začiatku:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Čas konca:</translation>
    </message>
    <message>
        <source>RS232 Settings</source>
        <translation>Nastavenie RS232</translation>
    </message>
    <message>
        <source>Serial Port:</source>
        <translation>Sériový port:</translation>
    </message>
    <message>
        <source>Bits Per Second:</source>
        <translation>Prenosová rýchlosť (b/s):</translation>
    </message>
    <message>
        <source>Date Bits:</source>
        <translation>Dátové bity:</translation>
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
        <translation>Riadenie toku:</translation>
    </message>
    <message>
        <source>Working Model:</source>
        <translation>Pracovný režim:</translation>
    </message>
    <message>
        <source>Update and Control</source>
        <translation>Aktualizácia a ovládanie</translation>
    </message>
    <message>
        <source>Update Remotely</source>
        <translation>Vzdialená aktualizácia</translation>
    </message>
    <message>
        <source>Upgrade File:</source>
        <translation>Súbor aktualizácie:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aktualizácia</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>Priebeh:</translation>
    </message>
    <message>
        <source>Remote control Settings</source>
        <translation>Nastavenie diaľkového ovládania</translation>
    </message>
    <message>
        <source>Remote control Settings:</source>
        <translation>Nastavenie diaľkového ovládania:</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Nastavenie</translation>
    </message>
    <message>
        <source>DST Settings</source>
        <translation>Nastavenie letného času</translation>
    </message>
    <message>
        <source>Enable DST</source>
        <translation>Povoliť letný čas</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Január</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Február</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Marec</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Apríl</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Máj</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Jún</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Júl</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Október</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>December</translation>
    </message>
    <message>
        <source>The first</source>
        <translation>Prvý</translation>
    </message>
    <message>
        <source>The second</source>
        <translation>Druhý</translation>
    </message>
    <message>
        <source>The third</source>
        <translation>Tretí</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Štvrtý</translation>
    </message>
    <message>
        <source>The last</source>
        <translation>Posledný</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Nedeľa</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Pondelok</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Utorok</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Streda</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Štvrtok</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Piatok</translation>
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
        <translation>Posun letného času:</translation>
    </message>
    <message>
        <source>Resource Usage Status</source>
        <translation>Stav využitia prostriedkov</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Náhľad:</translation>
    </message>
    <message>
        <source>Playback:</source>
        <translation>Prehrávanie:</translation>
    </message>
    <message>
        <source>IPC Module:</source>
        <translation>Modul IPC:</translation>
    </message>
    <message>
        <source>Network Disk R/W:</source>
        <translation>Čítanie/zápis sieťového disku:</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Reštart</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predvolené</translation>
    </message>
    <message>
        <source>Import Device Config</source>
        <translation>Import konf. zariadenia</translation>
    </message>
    <message>
        <source>Export Device Config</source>
        <translation>Export konf. zariadenia</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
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
        <translation>Povoliť sviatok</translation>
    </message>
    <message>
        <source>Holiday Name:</source>
        <translation>Názov sviatku:</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Režim:</translation>
    </message>
    <message>
        <source>By Month</source>
        <translation>Podľa mesiaca</translation>
    </message>
    <message>
        <source>By Week</source>
        <translation>Podľa týždňa</translation>
    </message>
    <message>
        <source>By Day</source>
        <translation>Podľa dňa</translation>
    </message>
    <message>
        <source>Start Date:</source>
        <translation>Dátum začiatku:</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Január</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Február</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Marec</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Apríl</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Máj</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Jún</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Júl</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Október</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>December</translation>
    </message>
    <message>
        <source>The first</source>
        <translation>Prvý</translation>
    </message>
    <message>
        <source>The second</source>
        <translation>Druhý</translation>
    </message>
    <message>
        <source>The third</source>
        <translation>Tretí</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Štvrtý</translation>
    </message>
    <message>
        <source>The last</source>
        <translation>Posledný</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Pondelok</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Utorok</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Streda</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Štvrtok</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Piatok</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sobota</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Nedeľa</translation>
    </message>
    <message>
        <source>End Date:</source>
        <translation>Dátum konca:</translation>
    </message>
</context>
<context>
    <name>CHolidayConfig</name>
    <message>
        <source>Holiday name cannot be empty.</source>
        <translation>Názov sviatku nesmie byť prázdny.</translation>
    </message>
    <message>
        <source>Holiday name cannot contain the following symbol (&apos;).</source>
        <translation>Názov sviatku nesmie obsahovať znak (&apos;).</translation>
    </message>
    <message>
        <source>Holiday name is too long.</source>
        <translation>Názov sviatku je príliš dlhý.</translation>
    </message>
    <message>
        <source>Edit Holiday</source>
        <translation>Upraviť sviatok</translation>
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
        <translation>Kvóta pre záznam:</translation>
    </message>
    <message>
        <source>Quota For Picture:</source>
        <translation>Kvóta pre obrázky:</translation>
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
        <translation>Maximálna kapacita záznamov a obrázkov všetkých kanálov presahuje celkovú kapacitu HDD.</translation>
    </message>
</context>
<context>
    <name>DlgAlarmAction</name>
    <message>
        <source>PTZ Linkage</source>
        <translation>Reakcia PTZ</translation>
    </message>
    <message>
        <source>Channel No.:</source>
        <translation>Č. kanála:</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Predvoľba</translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation>Hliadka</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Vzor</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Akcie</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Zvukové upozornenie</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>Reakcia: e-mail</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Odoslať do centra</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>Upozornenie na monitore</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Spustiť alarmový výstup</translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation>Spustiť záznam</translation>
    </message>
    <message>
        <source>Upload Picture To FTP</source>
        <translation>Odoslať obraz na FTP</translation>
    </message>
</context>
<context>
    <name>CAddNvrDialog</name>
    <message>
        <source>Online Devices</source>
        <translation>Zariadenia online</translation>
    </message>
    <message>
        <source>Port No. ranges from 1 to 65535.</source>
        <translation>Číslo portu: 1 až 65535.</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>Pridávanie...</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Používateľské meno nesmie byť prázdne.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Používateľské meno nesmie obsahovať znak (&apos;).</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Heslo nesmie byť prázdne.</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Heslo nesmie obsahovať znak (&apos;).</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>Prezývka nesmie byť prázdna.</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>Táto prezývka už existuje.</translation>
    </message>
    <message>
        <source>Address cannot be empty.</source>
        <translation>Adresa nesmie byť prázdna.</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>Adresa nesmie obsahovať znak (&apos;).</translation>
    </message>
    <message>
        <source>This NVR already exist.</source>
        <translation>Tento NVR už existuje.</translation>
    </message>
    <message>
        <source>Device identification cannot be empty.</source>
        <translation>Identifikácia zariadenia nesmie byť prázdna.</translation>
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
        <translation>Úprava streamovacieho servera zlyhala!</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Názov nesmie byť prázdny.</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>Prezývka nesmie byť prázdna.</translation>
    </message>
    <message>
        <source>This name already exist.</source>
        <translation>Tento názov už existuje.</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>Táto prezývka už existuje.</translation>
    </message>
    <message>
        <source>IP cannot be empty.</source>
        <translation>IP nesmie byť prázdna.</translation>
    </message>
    <message>
        <source>IP Address is not correct.</source>
        <translation>IP adresa nie je správna.</translation>
    </message>
    <message>
        <source>This IP already exist.</source>
        <translation>Táto IP už existuje.</translation>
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
        <translation>Akcie</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Zvukové upozornenie</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>Reakcia: e-mail</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Odoslať do centra</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>Upozornenie na monitore</translation>
    </message>
    <message>
        <source>Upload Picture To FTP</source>
        <translation>Odoslať obraz na FTP</translation>
    </message>
    <message>
        <source>Wireless Audible and Visual Alarm</source>
        <translation>Bezdrôtový svetelný a zvukový alarm</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Spustiť alarmový výstup</translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation>Spustiť záznam</translation>
    </message>
    <message>
        <source>Analog AlarmOut </source>
        <translation>Analógový alarmový výstup </translation>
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
        <translation>Zálohovať</translation>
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
        <translation>Načítanie stavu DDNS zlyhalo.</translation>
    </message>
    <message>
        <source>Update Success!</source>
        <translation>Aktualizované!</translation>
    </message>
    <message>
        <source>DDNS is updating!</source>
        <translation>DDNS sa aktualizuje!</translation>
    </message>
    <message>
        <source>Reading the DDNS status...</source>
        <translation>Načítava sa stav DDNS...</translation>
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
        <translation>Adresa servera nesmie byť prázdna.</translation>
    </message>
    <message>
        <source>Server address cannot contain the following symbol (&apos;).</source>
        <translation>Adresa servera nesmie obsahovať znak (&apos;).</translation>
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
        <translation>Interval synchronizácie NTP: 1 až 10080.</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Vlastné</translation>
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
        <translation>(GMT-08:00) Tichomorský čas (USA a Kanada), Tijuana</translation>
    </message>
    <message>
        <source>(GMT-07:00) Mountain Time (US &amp; Canada), Arizona</source>
        <translation>(GMT-07:00) Horský čas (USA a Kanada), Arizona</translation>
    </message>
    <message>
        <source>(GMT-06:00) Central Time (US &amp; Canada), Mexico City</source>
        <translation>(GMT-06:00) Centrálny čas (USA a Kanada), Mexiko</translation>
    </message>
    <message>
        <source>(GMT-05:00) Eastern Time (US &amp; Canada), Bogota, Lima, Qto</source>
        <translation>(GMT-05:00) Východný čas (USA a Kanada), Bogota, Lima, Quito</translation>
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
        <translation>(GMT-02:00) Stredoatlantický čas, Ascension, Svätá Helena</translation>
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
        <translation>(GMT+01:00) Amsterdam, Berlín, Brusel, Madrid, Paríž, Rím</translation>
    </message>
    <message>
        <source>(GMT+02:00) Cairo, Helsinki, Kaliningrad, South Africa</source>
        <translation>(GMT+02:00) Káhira, Helsinki, Kaliningrad, Južná Afrika</translation>
    </message>
    <message>
        <source>(GMT+03:00) Baghdad, Riyadh, Moscow, Nairobi</source>
        <translation>(GMT+03:00) Bagdad, Rijád, Moskva, Nairobi</translation>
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
        <translation>(GMT+05:00) Jekaterinburg, Islamabad, Karáčí, Taškent</translation>
    </message>
    <message>
        <source>(GMT+05:30) Madras, Bombay, New Delhi</source>
        <translation>(GMT+05:30) Madras, Bombaj, Naí Dillí</translation>
    </message>
    <message>
        <source>(GMT+05:45) Kathmandu</source>
        <translation>(GMT+05:45) Káthmandu</translation>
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
        <translation>(GMT+09:00) Osaka, Sapporo, Soul, Tokio, Jakutsk</translation>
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
        <translation>(GMT+11:00) Magadan, Nová Kaledónia, Šalamúnove ostrovy</translation>
    </message>
    <message>
        <source>(GMT+12:00) Auckland, Wellington, Fiji, Marshall Island</source>
        <translation>(GMT+12:00) Auckland, Wellington, Fidži, Marshallove ostrovy</translation>
    </message>
    <message>
        <source>(GMT+13:00) Nuku&apos;alofa</source>
        <translation>(GMT+13:00) Nukuʻalofa</translation>
    </message>
    <message>
        <source>Server name cannot be empty.</source>
        <translation>Názov servera nesmie byť prázdny.</translation>
    </message>
    <message>
        <source>Server name cannot contain the following symbol (&apos;).</source>
        <translation>Názov servera nesmie obsahovať znak (&apos;).</translation>
    </message>
    <message>
        <source>Port cannot be empty.</source>
        <translation>Port nesmie byť prázdny.</translation>
    </message>
    <message>
        <source>Port range is 1 to 65535.</source>
        <translation>Port: 1 až 65535.</translation>
    </message>
    <message>
        <source>Interval cannot be empty.</source>
        <translation>Interval nesmie byť prázdny.</translation>
    </message>
    <message>
        <source>Synchronization interval ranges from 1 to 10080.</source>
        <translation>Interval synchronizácie: 1 až 10080.</translation>
    </message>
</context>
<context>
    <name>DlgDDNSSettings</name>
    <message>
        <source>Enable DDNS</source>
        <translation>Povoliť DDNS</translation>
    </message>
    <message>
        <source>Protocol Type:</source>
        <translation>Typ protokolu:</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>Adresa servera:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Používateľské meno:</translation>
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
        <translation>Povoliť NTP</translation>
    </message>
    <message>
        <source>Server Adress:</source>
        <translation>Adresa servera:</translation>
    </message>
    <message>
        <source>NTP Port:</source>
        <translation>Port NTP:</translation>
    </message>
    <message>
        <source>Synchronize Every:</source>
        <translation>Synchronizovať každých:</translation>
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
        <translation>Upraviť</translation>
    </message>
</context>
<context>
    <name>CIPCConfig</name>
    <message>
        <source>IP cannot be empty.</source>
        <translation>IP nesmie byť prázdna.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>IP adresa nie je správna.</translation>
    </message>
    <message>
        <source>Port cannot be empty.</source>
        <translation>Port nesmie byť prázdny.</translation>
    </message>
    <message>
        <source>Port numbers range from 2000 to 65535.</source>
        <translation>Čísla portov: 2000 až 65535.</translation>
    </message>
</context>
<context>
    <name>CIPCCustomProtocol</name>
    <message>
        <source>Custom Protocol:</source>
        <translation>Vlastný protokol:</translation>
    </message>
    <message>
        <source>Protocol name:</source>
        <translation>Názov protokolu:</translation>
    </message>
    <message>
        <source>Main Stream Parameters:</source>
        <translation>Parametre hlavného streamu:</translation>
    </message>
    <message>
        <source>Protocol type:</source>
        <translation>Typ protokolu:</translation>
    </message>
    <message>
        <source>Transfer type:</source>
        <translation>Typ prenosu:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Resource Path:</source>
        <translation>Cesta k prostriedku:</translation>
    </message>
    <message>
        <source>Sub Stream Parameters:</source>
        <translation>Parametre vedľajšieho streamu:</translation>
    </message>
    <message>
        <source>Enable Sub Stream</source>
        <translation>Povoliť vedľajší stream</translation>
    </message>
    <message>
        <source>Custom </source>
        <translation>Vlastný </translation>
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
        <translation>Upozornenie</translation>
    </message>
    <message>
        <source>Custom Protocol </source>
        <translation>Vlastný protokol </translation>
    </message>
    <message>
        <source>Protocol name cannot be empty.</source>
        <translation>Názov protokolu nesmie byť prázdny.</translation>
    </message>
    <message>
        <source>Main stream port ranges from 1 to 65535.</source>
        <translation>Port hlavného streamu: 1 až 65535.</translation>
    </message>
    <message>
        <source>Sub stream port ranges from 1 to 65535.</source>
        <translation>Port vedľajšieho streamu: 1 až 65535.</translation>
    </message>
    <message>
        <source>Protocol name already exist.</source>
        <translation>Názov protokolu už existuje.</translation>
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
        <translation>Doménové meno</translation>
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
        <translation>Ručne</translation>
    </message>
    <message>
        <source>Address cannot be empty.</source>
        <translation>Adresa nesmie byť prázdna.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>IP adresa nie je správna.</translation>
    </message>
    <message>
        <source>Domain name cannot contain the following symbol (&apos;).</source>
        <translation>Doménové meno nesmie obsahovať znak (&apos;).</translation>
    </message>
    <message>
        <source>Port cannot be empty.</source>
        <translation>Port nesmie byť prázdny.</translation>
    </message>
    <message>
        <source>Port range is 1 to 65535.</source>
        <translation>Port: 1 až 65535.</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Používateľské meno nesmie byť prázdne.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Používateľské meno nesmie obsahovať znak (&apos;).</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Heslo nesmie byť prázdne.</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Heslo nesmie obsahovať znak (&apos;).</translation>
    </message>
    <message>
        <source>Channel No. cannot be empty.</source>
        <translation>Číslo kanála nesmie byť prázdne.</translation>
    </message>
    <message>
        <source>Channel No. ranges from 1 to 64.</source>
        <translation>Číslo kanála: 1 až 64.</translation>
    </message>
    <message>
        <source>Device name and serial cannot be both empty.</source>
        <translation>Názov a sériové číslo zariadenia nesmú byť oba prázdne.</translation>
    </message>
    <message>
        <source>Device name cannot be empty.</source>
        <translation>Názov zariadenia nesmie byť prázdny.</translation>
    </message>
    <message>
        <source>Channel number already achieved maximum.</source>
        <translation>Bol dosiahnutý maximálny počet kanálov.</translation>
    </message>
    <message>
        <source>This IP channel already exist.</source>
        <translation>Tento IP kanál už existuje.</translation>
    </message>
    <message>
        <source>No free IP device entry is left.</source>
        <translation>Nezostáva žiadna voľná položka IP zariadenia.</translation>
    </message>
    <message>
        <source>The adding method could not be read from the device.</source>
        <translation>Spôsob pridania nemožno zo zariadenia načítať.</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Načítava sa...</translation>
    </message>
</context>
<context>
    <name>CIPCPawwsord</name>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Heslo nesmie obsahovať znak (&apos;).</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Heslo nesmie byť prázdne.</translation>
    </message>
    <message>
        <source>The old password you typed do not match.</source>
        <translation>Zadané staré heslo nezodpovedá.</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>Zadané heslá sa nezhodujú.</translation>
    </message>
</context>
<context>
    <name>CIPC_Config</name>
    <message>
        <source>Net Parameter</source>
        <translation>Sieťové parametre</translation>
    </message>
    <message>
        <source>IP Channel Name:</source>
        <translation>Názov IP kanála:</translation>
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
        <translation>Heslo používateľa</translation>
    </message>
    <message>
        <source>IP Channel Name:</source>
        <translation>Názov IP kanála:</translation>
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
        <translation>Potvrdenie hesla:</translation>
    </message>
</context>
<context>
    <name>CRemoteUser</name>
    <message>
        <source>Administrator</source>
        <translation>Správca</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Hosť</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operátor</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Všetko</translation>
    </message>
    <message>
        <source>Local PTZ Control</source>
        <translation>Miestne ovládanie PTZ</translation>
    </message>
    <message>
        <source>Local Manual Recording</source>
        <translation>Miestny ručný záznam</translation>
    </message>
    <message>
        <source>Local Playback</source>
        <translation>Miestne prehrávanie</translation>
    </message>
    <message>
        <source>Local Parameter Settings</source>
        <translation>Miestne nastavenie parametrov</translation>
    </message>
    <message>
        <source>Local Log Query</source>
        <translation>Miestne hľadanie v denníku</translation>
    </message>
    <message>
        <source>Local Advanced Management</source>
        <translation>Miestna rozšírená správa</translation>
    </message>
    <message>
        <source>Local Parameters View</source>
        <translation>Miestne zobrazenie parametrov</translation>
    </message>
    <message>
        <source>Local Channel Management</source>
        <translation>Miestna správa kanálov</translation>
    </message>
    <message>
        <source>Local Backup</source>
        <translation>Miestna záloha</translation>
    </message>
    <message>
        <source>Local Shutdown/Reboot</source>
        <translation>Miestne vypnutie/reštart</translation>
    </message>
    <message>
        <source>Remote PTZ Control</source>
        <translation>Vzdialené ovládanie PTZ</translation>
    </message>
    <message>
        <source>Remote Manual Recording</source>
        <translation>Vzdialený ručný záznam</translation>
    </message>
    <message>
        <source>Remote Playback</source>
        <translation>Vzdialené prehrávanie</translation>
    </message>
    <message>
        <source>Remote Parameter Settings</source>
        <translation>Vzdialené nastavenie parametrov</translation>
    </message>
    <message>
        <source>Remote Log Query</source>
        <translation>Vzdialené hľadanie v denníku</translation>
    </message>
    <message>
        <source>Remote Advanced Management</source>
        <translation>Vzdialená rozšírená správa</translation>
    </message>
    <message>
        <source>Remote Voice Talking</source>
        <translation>Vzdialená hlasová komunikácia</translation>
    </message>
    <message>
        <source>Remote Preview</source>
        <translation>Vzdialený náhľad</translation>
    </message>
    <message>
        <source>Remote Alarm Upload</source>
        <translation>Vzdialené odosielanie alarmov</translation>
    </message>
    <message>
        <source>Remote Control Local Output</source>
        <translation>Vzdialené ovládanie miestneho výstupu</translation>
    </message>
    <message>
        <source>Remote Control Serial Port</source>
        <translation>Vzdialené ovládanie sériového portu</translation>
    </message>
    <message>
        <source>Remote Reservation</source>
        <translation>Vzdialená rezervácia</translation>
    </message>
    <message>
        <source>Remote Channel Management</source>
        <translation>Vzdialená správa kanálov</translation>
    </message>
    <message>
        <source>Remote Shutdown/Reboot</source>
        <translation>Vzdialené vypnutie/reštart</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Náhľad</translation>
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
        <translation>Používateľské meno nesmie byť prázdne.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Používateľské meno nesmie obsahovať znak (&apos;).</translation>
    </message>
    <message>
        <source>This user name already exist.</source>
        <translation>Toto používateľské meno už existuje.</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Heslo nesmie obsahovať znak (&apos;).</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>Zadané heslá sa nezhodujú.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>IP adresa nie je správna.</translation>
    </message>
    <message>
        <source>MAC address is not correct.</source>
        <translation>MAC adresa nie je správna.</translation>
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
        <translation>Predvolené</translation>
    </message>
    <message>
        <source>Privious</source>
        <translation>Predchádzajúci</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Ďalší</translation>
    </message>
</context>
<context>
    <name>IPCParameter</name>
    <message>
        <source>IPChannel No.:</source>
        <translation>Č. IP kanála:</translation>
    </message>
    <message>
        <source>Login Mode:</source>
        <translation>Režim prihlásenia:</translation>
    </message>
    <message>
        <source>IP/Domain Name:</source>
        <translation>IP/doménové meno:</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>Adresa servera:</translation>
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
        <translation>Názov zariadenia:</translation>
    </message>
    <message>
        <source>Device Serial:</source>
        <translation>Sériové č. zariadenia:</translation>
    </message>
    <message>
        <source>Device Domain Name:</source>
        <translation>Doménové meno zariadenia:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Používateľské meno:</translation>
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
        <translation>Č. kanála:</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Channel No. ranges from 1 to 64.</source>
        <translation>Číslo kanála: 1 až 64.</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>Výrobca:</translation>
    </message>
    <message>
        <source>Adding Method:</source>
        <translation>Spôsob pridania:</translation>
    </message>
</context>
<context>
    <name>RemoteUser</name>
    <message>
        <source>Basic info</source>
        <translation>Základné údaje</translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation>Typ používateľa:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Používateľské meno:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Heslo:</translation>
    </message>
    <message>
        <source>Verify:</source>
        <translation>Overenie:</translation>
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
        <translation>Oprávnenia</translation>
    </message>
</context>
<context>
    <name>CEmailSettings</name>
    <message>
        <source>Email test failed! Please check the settings and network status.</source>
        <translation>Test e-mailu zlyhal! Skontrolujte nastavenie a stav siete.</translation>
    </message>
    <message>
        <source>The e-mail settings the device held could not be put back.</source>
        <translation>Pôvodné nastavenie e-mailu zariadenia nemožno vrátiť.</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Zakázať</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Povoliť</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predvolené</translation>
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
        <translation>Typ používateľa</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Názov</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Odosielateľ</translation>
    </message>
    <message>
        <source>Receiver01</source>
        <translation>Príjemca01</translation>
    </message>
    <message>
        <source>Receiver02</source>
        <translation>Príjemca02</translation>
    </message>
    <message>
        <source>Receiver03</source>
        <translation>Príjemca03</translation>
    </message>
    <message>
        <source>Email Settings</source>
        <translation>Nastavenie e-mailu</translation>
    </message>
    <message>
        <source>Email test timed out! Please check the settings and network status.</source>
        <translation>Vypršal čas testu e-mailu! Skontrolujte nastavenie a stav siete.</translation>
    </message>
    <message>
        <source>Network exception.</source>
        <translation>Porucha siete.</translation>
    </message>
    <message>
        <source>Stopping the e-mail test...</source>
        <translation>Zastavuje sa test e-mailu...</translation>
    </message>
    <message>
        <source>Range cannot be empty.</source>
        <translation>Rozsah nesmie byť prázdny.</translation>
    </message>
    <message>
        <source>Port range is 1-65535.</source>
        <translation>Port: 1–65535.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Používateľské meno nesmie obsahovať znak (&apos;).</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Heslo nesmie obsahovať znak (&apos;).</translation>
    </message>
    <message>
        <source>SMTP cannot contain the following symbol (&apos;).</source>
        <translation>SMTP nesmie obsahovať znak (&apos;).</translation>
    </message>
</context>
<context>
    <name>CEmailUserSettings</name>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Používateľské meno nesmie obsahovať znak (&apos;).</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>Adresa nesmie obsahovať znak (&apos;).</translation>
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
        <translation>E-mail odosielateľa:</translation>
    </message>
    <message>
        <source>Sender Password:</source>
        <translation>Heslo odosielateľa:</translation>
    </message>
    <message>
        <source>Receiver Email:</source>
        <translation>E-mail príjemcu:</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Send Interval:</source>
        <translation>Interval odosielania:</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Príloha</translation>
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
        <translation>Povoliť SSL</translation>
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
        <translation>Používateľské meno:</translation>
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
        <translation>Ukladať do koreňového priečinka</translation>
    </message>
    <message>
        <source>Enable Top Directory</source>
        <translation>Povoliť nadradený priečinok</translation>
    </message>
    <message>
        <source>Enable Sub Two Directory</source>
        <translation>Povoliť podpriečinok druhej úrovne</translation>
    </message>
    <message>
        <source>Enable Device Name</source>
        <translation>Názov zariadenia</translation>
    </message>
    <message>
        <source>Enable Device Number</source>
        <translation>Číslo zariadenia</translation>
    </message>
    <message>
        <source>Enable Device Ip</source>
        <translation>IP zariadenia</translation>
    </message>
    <message>
        <source>Enable Channel Name</source>
        <translation>Názov kanála</translation>
    </message>
    <message>
        <source>Enable Channel Number</source>
        <translation>Číslo kanála</translation>
    </message>
    <message>
        <source>FTP Server cannot be empty.</source>
        <translation>Server FTP nesmie byť prázdny.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>IP adresa nie je správna.</translation>
    </message>
    <message>
        <source>User Name cannot be empty.</source>
        <translation>Používateľské meno nesmie byť prázdne.</translation>
    </message>
    <message>
        <source>User Name contain the following symbol (&apos;)!</source>
        <translation>Používateľské meno obsahuje znak (&apos;)!</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Heslo nesmie byť prázdne.</translation>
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
        <translation>Hlavný FTP</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Povoliť</translation>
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
        <translation>Používateľské meno:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Heslo:</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Priečinok:</translation>
    </message>
    <message>
        <source>Top Directory:</source>
        <translation>Nadradený priečinok:</translation>
    </message>
    <message>
        <source>Sub Directory:</source>
        <translation>Podpriečinok:</translation>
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
        <translation>Hľadať...</translation>
    </message>
    <message>
        <source>Add NVR</source>
        <translation>Pridať NVR</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Nastavenie pripojenia</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected NVR?</source>
        <translation>Naozaj chcete odstrániť vybraný NVR?</translation>
    </message>
</context>
<context>
    <name>CNetAdvanceSettings</name>
    <message>
        <source>Alarm host port ranges from 0 to 65535.</source>
        <translation>Port alarmového hostiteľa: 0 až 65535.</translation>
    </message>
    <message>
        <source>DNS server1 address is not correct.</source>
        <translation>Adresa servera DNS 1 nie je správna.</translation>
    </message>
    <message>
        <source>DDNS1 contain the following symbol (&apos;)!</source>
        <translation>DDNS1 obsahuje znak (&apos;)!</translation>
    </message>
    <message>
        <source>DNS Server2 address is not correct.</source>
        <translation>Adresa servera DNS 2 nie je správna.</translation>
    </message>
    <message>
        <source>DDNS2 contain the following symbol (&apos;)!</source>
        <translation>DDNS2 obsahuje znak (&apos;)!</translation>
    </message>
    <message>
        <source>Alarm host IP address is not correct.</source>
        <translation>IP adresa alarmového hostiteľa nie je správna.</translation>
    </message>
    <message>
        <source>Alarm host IP address contain the following symbol (&apos;).</source>
        <translation>IP adresa alarmového hostiteľa obsahuje znak (&apos;).</translation>
    </message>
</context>
<context>
    <name>DlgAdvanceSettings</name>
    <message>
        <source>DNS Server Address1:</source>
        <translation>Adresa servera DNS 1:</translation>
    </message>
    <message>
        <source>DNS Server Address2:</source>
        <translation>Adresa servera DNS 2:</translation>
    </message>
    <message>
        <source>Alarm Host IP:</source>
        <translation>IP alarmového hostiteľa:</translation>
    </message>
    <message>
        <source>Alarm Host Port:</source>
        <translation>Port alarmového hostiteľa:</translation>
    </message>
</context>
<context>
    <name>CPPPOESettings</name>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Používateľské meno nesmie byť prázdne.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Používateľské meno nesmie obsahovať znak (&apos;).</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Heslo nesmie byť prázdne.</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Heslo nesmie obsahovať znak (&apos;).</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>Zadané heslá sa nezhodujú.</translation>
    </message>
</context>
<context>
    <name>DlgPPPOESettings</name>
    <message>
        <source>Enable PPPOE</source>
        <translation>Povoliť PPPoE</translation>
    </message>
    <message>
        <source>PPPOE IP:</source>
        <translation>IP PPPoE:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Používateľské meno:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Heslo:</translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation>Potvrdenie hesla:</translation>
    </message>
</context>
<context>
    <name>UPnPSettings</name>
    <message>
        <source>Enable UPnP</source>
        <translation>Povoliť UPnP</translation>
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
        <translation>Port servera:</translation>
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
        <translation>Port servera: 1 až 65535.</translation>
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
        <translation>Povoliť</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>External IP</source>
        <translation>Externá IP</translation>
    </message>
    <message>
        <source>External Port</source>
        <translation>Externý port</translation>
    </message>
    <message>
        <source>Port Status</source>
        <translation>Stav portu</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>HTTP Port</source>
        <translation>Port HTTP</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>Port servera</translation>
    </message>
    <message>
        <source>RTSP Port</source>
        <translation>Port RTSP</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Áno</translation>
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
        <translation>Port servera: 1–65535.</translation>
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
        <translation>Povoliť HTTPS</translation>
    </message>
    <message>
        <source>HTTPS Port:</source>
        <translation>Port HTTPS:</translation>
    </message>
    <message>
        <source>Self-signed Certificate</source>
        <translation>Certifikát podpísaný sebou samým</translation>
    </message>
    <message>
        <source>Self-signed Certificate:</source>
        <translation>Certifikát podpísaný sebou samým:</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Vytvoriť</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odobrať</translation>
    </message>
    <message>
        <source>Subject Name:</source>
        <translation>Názov subjektu:</translation>
    </message>
    <message>
        <source>Certificate Request</source>
        <translation>Žiadosť o certifikát</translation>
    </message>
    <message>
        <source>Certificate Request:</source>
        <translation>Žiadosť o certifikát:</translation>
    </message>
    <message>
        <source>Install Signed Certificate:</source>
        <translation>Nainštalovať podpísaný certifikát:</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Nahrať</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Stiahnuť</translation>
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
        <translation>Typ šifrovania:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Heslo:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Krajina:</translation>
    </message>
    <message>
        <source>State or Province:</source>
        <translation>Kraj alebo provincia:</translation>
    </message>
    <message>
        <source>Locality:</source>
        <translation>Obec:</translation>
    </message>
    <message>
        <source>Organization:</source>
        <translation>Organizácia:</translation>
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
        <translation>Bežný názov:</translation>
    </message>
    <message>
        <source>Validity:</source>
        <translation>Platnosť:</translation>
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
        <translation>Platnosť: 1 až 10000.</translation>
    </message>
</context>
<context>
    <name>CBonjourCfg</name>
    <message>
        <source>Enable Bonjour</source>
        <translation>Povoliť Bonjour</translation>
    </message>
    <message>
        <source>Friendly Name:</source>
        <translation>Popisný názov:</translation>
    </message>
    <message>
        <source>A friendly name begins with a letter and holds only letters, digits, &apos;-&apos; and &apos;_&apos;.</source>
        <translation>Popisný názov začína písmenom a obsahuje len písmená, číslice, &apos;-&apos; a &apos;_&apos;.</translation>
    </message>
</context>
<context>
    <name>AddNvrWidgetClass</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>Private Domain</source>
        <translation>Súkromná doména</translation>
    </message>
    <message>
        <source>Nick Name:</source>
        <translation>Prezývka:</translation>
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
        <translation>Názov zariadenia:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Používateľské meno:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Heslo:</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>Sériové číslo zariadenia:</translation>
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
        <translation>Formulár</translation>
    </message>
    <message>
        <source>Nick Name:</source>
        <translation>Prezývka:</translation>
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
        <translation>Zariadenie vykonáva hlasové vysielanie, najprv ho zastavte.</translation>
    </message>
    <message>
        <source>Online Devices</source>
        <translation>Zariadenia online</translation>
    </message>
    <message>
        <source>Port No. ranges from 1 to 65535.</source>
        <translation>Číslo portu: 1 až 65535.</translation>
    </message>
    <message>
        <source>Channel No. ranges from 1 to 64.</source>
        <translation>Počet kanálov: 1 až 64.</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>Prezývka nesmie byť prázdna.</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>Táto prezývka už existuje.</translation>
    </message>
    <message>
        <source>Address cannot be empty.</source>
        <translation>Adresa nesmie byť prázdna.</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>Adresa nesmie obsahovať znak (&apos;).</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Používateľské meno nesmie byť prázdne.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Používateľské meno nesmie obsahovať znak (&apos;).</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Heslo nesmie obsahovať znak (&apos;).</translation>
    </message>
    <message>
        <source>There is some channel at preview or recording in this device, please stop it before proceeding!</source>
        <translation>Niektorý kanál tohto zariadenia je v náhľade alebo zázname, pred pokračovaním ho zastavte!</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Heslo nesmie byť prázdne.</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>Pridávanie...</translation>
    </message>
    <message>
        <source>Add succeed!</source>
        <translation>Pridanie prebehlo úspešne!</translation>
    </message>
    <message>
        <source>Add failed!</source>
        <translation>Pridanie zlyhalo!</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>Bol dosiahnutý maximálny počet zariadení.</translation>
    </message>
    <message>
        <source>The failed device(s) are:</source>
        <translation>Nepridané zariadenia:</translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation>Import prebehol úspešne!</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Import zlyhal!</translation>
    </message>
    <message>
        <source>The import failed device(s) are:</source>
        <translation>Neimportované zariadenia:</translation>
    </message>
</context>
<context>
    <name>CBusinessInterfaceMgr</name>
    <message>
        <source>Current connection is connected via relay, the connection will be disconnected in 10min.</source>
        <translation>Aktuálne pripojenie vedie cez relay, bude odpojené o 10 minút.</translation>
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
        <translation>Formulár</translation>
    </message>
    <message>
        <source>Enable Qos</source>
        <translation>Povoliť QoS</translation>
    </message>
    <message>
        <source>Manage DSCP:</source>
        <translation>DSCP správy:</translation>
    </message>
    <message>
        <source>Alarm DSCP:</source>
        <translation>DSCP alarmov:</translation>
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
        <translation>Konfigurácia streamovacieho servera</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Všetko</translation>
    </message>
    <message>
        <source>Save port pool parameters failed!</source>
        <translation>Uloženie parametrov fondu portov zlyhalo!</translation>
    </message>
    <message>
        <source>PortPool interval can not be less than 200.</source>
        <translation>Interval fondu portov nesmie byť menší ako 200.</translation>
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
        <translation>Port počúvania nesmie byť rovnaký ako súkromný port.</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>Uložené. Prejaví sa po opätovnom pripojení.</translation>
    </message>
    <message>
        <source>Remote config failed!</source>
        <translation>Vzdialená konfigurácia zlyhala!</translation>
    </message>
    <message>
        <source>The cameras&apos; stream media server settings were saved.</source>
        <translation>Nastavenia streamovacieho servera pre kamery boli uložené.</translation>
    </message>
</context>
<context>
    <name>CSMSManage</name>
    <message>
        <source>Search...</source>
        <translation>Hľadať...</translation>
    </message>
    <message>
        <source>Stream Media Servers number already achieved maximum.</source>
        <translation>Bol dosiahnutý maximálny počet streamovacích serverov.</translation>
    </message>
    <message>
        <source>Add Stream Media Server</source>
        <translation>Pridať streamovací server</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>There is some camera at preview by this stream media server.</source>
        <translation>Niektorá kamera je v náhľade cez tento streamovací server.</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Nastavenie pripojenia</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Modify Stream Media Server</source>
        <translation>Upraviť streamovací server</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>There are some cameras at preview by Stream Media Server. Are you sure to delete?</source>
        <translation>Niektoré kamery sú v náhľade cez streamovací server. Naozaj odstrániť?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected Stream Media Server?</source>
        <translation>Naozaj chcete odstrániť vybraný streamovací server?</translation>
    </message>
    <message>
        <source>Remove Stream Media Server</source>
        <translation>Odobrať streamovací server</translation>
    </message>
    <message>
        <source>Delete successful. It will take effect after reconnecting.</source>
        <translation>Odstránené. Prejaví sa po opätovnom pripojení.</translation>
    </message>
</context>
<context>
    <name>CSMSManageClass</name>
    <message>
        <source>CSMSManage</source>
        <translation>Streamovacie servery</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odobrať</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Konfigurácia</translation>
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
        <translation>Bez kontroly autorizácie</translation>
    </message>
    <message>
        <source>Authorization check</source>
        <translation>Kontrola autorizácie</translation>
    </message>
    <message>
        <source>Read and write user name cannot be empty.</source>
        <translation>Používateľské meno na čítanie a zápis nesmie byť prázdne.</translation>
    </message>
    <message>
        <source>Read and write user name contain the following symbol (&apos;)!</source>
        <translation>Používateľské meno na čítanie a zápis obsahuje znak (&apos;)!</translation>
    </message>
    <message>
        <source>Read and write license password contain the following symbol (&apos;)!</source>
        <translation>Overovacie heslo na čítanie a zápis obsahuje znak (&apos;)!</translation>
    </message>
    <message>
        <source>Read and write license password Confirm contain the following symbol (&apos;)!</source>
        <translation>Potvrdenie overovacieho hesla na čítanie a zápis obsahuje znak (&apos;)!</translation>
    </message>
    <message>
        <source>Read and write private password contain the following symbol (&apos;)!</source>
        <translation>Šifrovacie heslo na čítanie a zápis obsahuje znak (&apos;)!</translation>
    </message>
    <message>
        <source>Read and write private password confirm contain the following symbol (&apos;)!</source>
        <translation>Potvrdenie šifrovacieho hesla na čítanie a zápis obsahuje znak (&apos;)!</translation>
    </message>
    <message>
        <source>Read only user name cannot be empty.</source>
        <translation>Používateľské meno len na čítanie nesmie byť prázdne.</translation>
    </message>
    <message>
        <source>Read only user name contain the following symbol (&apos;)!</source>
        <translation>Používateľské meno len na čítanie obsahuje znak (&apos;)!</translation>
    </message>
    <message>
        <source>Read only license password contain the following symbol (&apos;)!</source>
        <translation>Overovacie heslo len na čítanie obsahuje znak (&apos;)!</translation>
    </message>
    <message>
        <source>Read only license password confirm contain the following symbol (&apos;)!</source>
        <translation>Potvrdenie overovacieho hesla len na čítanie obsahuje znak (&apos;)!</translation>
    </message>
    <message>
        <source>Read only private password contain the following symbol (&apos;)!</source>
        <translation>Šifrovacie heslo len na čítanie obsahuje znak (&apos;)!</translation>
    </message>
    <message>
        <source>Read only private password confirm contain the following symbol (&apos;)!</source>
        <translation>Potvrdenie šifrovacieho hesla len na čítanie obsahuje znak (&apos;)!</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>Zadané heslá sa nezhodujú.</translation>
    </message>
    <message>
        <source>Read community name cannot be empty.</source>
        <translation>Komunita na čítanie nesmie byť prázdna.</translation>
    </message>
    <message>
        <source>Read community name contain the following symbol (&apos;)!</source>
        <translation>Komunita na čítanie obsahuje znak (&apos;)!</translation>
    </message>
    <message>
        <source>Write community name cannot be empty.</source>
        <translation>Komunita na zápis nesmie byť prázdna.</translation>
    </message>
    <message>
        <source>Write community name contain the following symbol (&apos;)!</source>
        <translation>Komunita na zápis obsahuje znak (&apos;)!</translation>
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
        <translation>Formulár</translation>
    </message>
    <message>
        <source>Enable SOCKS</source>
        <translation>Povoliť SOCKS</translation>
    </message>
    <message>
        <source>SOCKS Version:</source>
        <translation>Verzia SOCKS:</translation>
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
        <translation>Používateľské meno:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Heslo:</translation>
    </message>
    <message>
        <source>Local Address:</source>
        <translation>Miestna adresa:</translation>
    </message>
    <message>
        <source>(use ; to separate local address)</source>
        <translation>(miestne adresy oddeľte znakom ;)</translation>
    </message>
    <message>
        <source>SOCKS Version 4</source>
        <translation>SOCKS verzia 4</translation>
    </message>
    <message>
        <source>SOCKS Version 5</source>
        <translation>SOCKS verzia 5</translation>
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
        <translation>Pracovný režim</translation>
    </message>
    <message>
        <source>Encryption type</source>
        <translation>Typ šifrovania</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanál</translation>
    </message>
    <message>
        <source>Signal intensity</source>
        <translation>Sila signálu</translation>
    </message>
    <message>
        <source>Rate(Mbps)</source>
        <translation>Rýchlosť (Mb/s)</translation>
    </message>
    <message>
        <source>Searching for wireless networks...</source>
        <translation>Hľadajú sa bezdrôtové siete...</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Infraštruktúra</translation>
    </message>
    <message>
        <source>Ad-Hoc</source>
        <translation>Ad-Hoc</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žiadne</translation>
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
        <translation>Otvoriť súbor certifikátu</translation>
    </message>
    <message>
        <source>Certificate Files</source>
        <translation>Súbory certifikátov</translation>
    </message>
    <message>
        <source>Automatic Switch</source>
        <translation>Automatické prepnutie</translation>
    </message>
    <message>
        <source>Wired Mode</source>
        <translation>Drôtový režim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Áno</translation>
    </message>
    <message>
        <source>Private Key Password:</source>
        <translation>Heslo súkromného kľúča:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Heslo:</translation>
    </message>
    <message>
        <source>Wifi Select</source>
        <translation>Výber Wi-Fi</translation>
    </message>
    <message>
        <source>Update device Pin code succeed.</source>
        <translation>PIN zariadenia bol aktualizovaný.</translation>
    </message>
    <message>
        <source>Update device Pin code failed.</source>
        <translation>Aktualizácia PIN zariadenia zlyhala.</translation>
    </message>
    <message>
        <source>Updating the device PIN...</source>
        <translation>Aktualizuje sa PIN zariadenia...</translation>
    </message>
    <message>
        <source>Correct successful.</source>
        <translation>Oprava prebehla úspešne.</translation>
    </message>
    <message>
        <source>Correct failed.</source>
        <translation>Oprava zlyhala.</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Pripája sa...</translation>
    </message>
    <message>
        <source>Certificate file path cannot be empty.</source>
        <translation>Cesta k súboru certifikátu nesmie byť prázdna.</translation>
    </message>
    <message>
        <source>Certificate uploading failed.</source>
        <translation>Nahratie certifikátu zlyhalo.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Stopping certificate uploading failed.</source>
        <translation>Zastavenie nahrávania certifikátu zlyhalo.</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Nahrať</translation>
    </message>
    <message>
        <source>Stopping certificate uploading completed.</source>
        <translation>Nahrávanie certifikátu bolo zastavené.</translation>
    </message>
    <message>
        <source>Certificate uploading completed.</source>
        <translation>Certifikát bol nahratý.</translation>
    </message>
    <message>
        <source>Network disconnected. Unknown status.</source>
        <translation>Sieť odpojená. Stav neznámy.</translation>
    </message>
    <message>
        <source>Key 1 cannot be empty.</source>
        <translation>Kľúč 1 nesmie byť prázdny.</translation>
    </message>
    <message>
        <source>Key 2 cannot be empty.</source>
        <translation>Kľúč 2 nesmie byť prázdny.</translation>
    </message>
    <message>
        <source>Key 3 cannot be empty.</source>
        <translation>Kľúč 3 nesmie byť prázdny.</translation>
    </message>
    <message>
        <source>Key 4 cannot be empty.</source>
        <translation>Kľúč 4 nesmie byť prázdny.</translation>
    </message>
    <message>
        <source>Key 1 cannot contain the following symbols(like &apos;.).</source>
        <translation>Kľúč 1 nesmie obsahovať znaky (napr. &apos;.).</translation>
    </message>
    <message>
        <source>Key 2 cannot contain the following symbols(like &apos;.).</source>
        <translation>Kľúč 2 nesmie obsahovať znaky (napr. &apos;.).</translation>
    </message>
    <message>
        <source>Key 3 cannot contain the following symbols(like &apos;.).</source>
        <translation>Kľúč 3 nesmie obsahovať znaky (napr. &apos;.).</translation>
    </message>
    <message>
        <source>Key 4 cannot contain the following symbols(like &apos;.).</source>
        <translation>Kľúč 4 nesmie obsahovať znaky (napr. &apos;.).</translation>
    </message>
    <message>
        <source>SSID cannot be empty.</source>
        <translation>SSID nesmie byť prázdne.</translation>
    </message>
    <message>
        <source>SSID cannot contain the following symbols(like &apos;.).</source>
        <translation>SSID nesmie obsahovať znaky (napr. &apos;.).</translation>
    </message>
    <message>
        <source>Please input valid hex characters.</source>
        <translation>Zadajte platné šestnástkové znaky.</translation>
    </message>
    <message>
        <source>Please input 10 Hex characters.</source>
        <translation>Zadajte 10 šestnástkových znakov.</translation>
    </message>
    <message>
        <source>Please input 26 Hex characters.</source>
        <translation>Zadajte 26 šestnástkových znakov.</translation>
    </message>
    <message>
        <source>Please input 5 ASCII characters.</source>
        <translation>Zadajte 5 znakov ASCII.</translation>
    </message>
    <message>
        <source>Please input 13 ASCII characters.</source>
        <translation>Zadajte 13 znakov ASCII.</translation>
    </message>
    <message>
        <source>Key length ranges from 0 to 63.</source>
        <translation>Dĺžka kľúča: 0 až 63.</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Používateľské meno nesmie byť prázdne.</translation>
    </message>
    <message>
        <source>Identity cannot be empty.</source>
        <translation>Identita nesmie byť prázdna.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Heslo nesmie byť prázdne.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>IP adresa nie je správna.</translation>
    </message>
    <message>
        <source>Subnet mask is not correct.</source>
        <translation>Maska podsiete nie je správna.</translation>
    </message>
    <message>
        <source>Default gateway is not correct.</source>
        <translation>Predvolená brána nie je správna.</translation>
    </message>
    <message>
        <source>DNS 1 is not correct.</source>
        <translation>DNS 1 nie je správny.</translation>
    </message>
    <message>
        <source>DNS 2  is not correct.</source>
        <translation>DNS 2 nie je správny.</translation>
    </message>
    <message>
        <source>Pin code is not correct.</source>
        <translation>PIN nie je správny.</translation>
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
        <translation>Formulár</translation>
    </message>
    <message>
        <source>Enable DST</source>
        <translation>Povoliť letný čas</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Čas začiatku:</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Január</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Február</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Marec</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Apríl</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Máj</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Jún</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Júl</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Október</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>December</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Prvý</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Druhý</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>Tretí</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Štvrtý</translation>
    </message>
    <message>
        <source>The last</source>
        <translation>Posledný</translation>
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
        <translation>Ut</translation>
    </message>
    <message>
        <source>Wed.</source>
        <translation>St</translation>
    </message>
    <message>
        <source>Thu.</source>
        <translation>Št</translation>
    </message>
    <message>
        <source>Fri.</source>
        <translation>Pi</translation>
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
        <translation>Čas konca:</translation>
    </message>
    <message>
        <source>DST Bias:</source>
        <translation>Posun letného času:</translation>
    </message>
</context>
<context>
    <name>DlgSNMPSettings</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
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
        <translation>Povoliť SNMP v1</translation>
    </message>
    <message>
        <source>Enable SNMP v2c</source>
        <translation>Povoliť SNMP v2c</translation>
    </message>
    <message>
        <source>Read Community Name:</source>
        <translation>Komunita na čítanie:</translation>
    </message>
    <message>
        <source>Write Community Name:</source>
        <translation>Komunita na zápis:</translation>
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
        <translation>Povoliť SNMP v3</translation>
    </message>
    <message>
        <source>Read And Write</source>
        <translation>Čítanie a zápis</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Používateľské meno:</translation>
    </message>
    <message>
        <source>Password Rank:</source>
        <translation>Úroveň hesla:</translation>
    </message>
    <message>
        <source>License Type:</source>
        <translation>Typ overenia:</translation>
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
        <translation>Overovacie heslo:</translation>
    </message>
    <message>
        <source>License Password Confirm:</source>
        <translation>Potvrdenie overovacieho hesla:</translation>
    </message>
    <message>
        <source>Private Type:</source>
        <translation>Typ šifrovania:</translation>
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
        <translation>Šifrovacie heslo:</translation>
    </message>
    <message>
        <source>Private Password Confirm:</source>
        <translation>Potvrdenie šifrovacieho hesla:</translation>
    </message>
    <message>
        <source>Read Only</source>
        <translation>Len na čítanie</translation>
    </message>
</context>
<context>
    <name>DlgWifiSelect</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>Wireless networkresource</source>
        <translation>Bezdrôtové siete</translation>
    </message>
</context>
<context>
    <name>DlgWifiSettings</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>Wi-Fi Settings</source>
        <translation>Nastavenie Wi-Fi</translation>
    </message>
    <message>
        <source>Wifi Settings</source>
        <translation>Nastavenie Wi-Fi</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>SSID:</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Vybrať...</translation>
    </message>
    <message>
        <source>Working Mode:</source>
        <translation>Pracovný režim:</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Infraštruktúra</translation>
    </message>
    <message>
        <source>Ad-Hoc</source>
        <translation>Ad-Hoc</translation>
    </message>
    <message>
        <source>Security Mode:</source>
        <translation>Režim zabezpečenia:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žiadne</translation>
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
        <translation>Typ šifrovania:</translation>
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
        <translation>Režim overenia:</translation>
    </message>
    <message>
        <source>Open Mode</source>
        <translation>Otvorený režim</translation>
    </message>
    <message>
        <source>Shared Mode</source>
        <translation>Zdieľaný režim</translation>
    </message>
    <message>
        <source>Key Length:</source>
        <translation>Dĺžka kľúča:</translation>
    </message>
    <message>
        <source>64bit</source>
        <translation>64 bitov</translation>
    </message>
    <message>
        <source>128bit</source>
        <translation>128 bitov</translation>
    </message>
    <message>
        <source>152bit</source>
        <translation>152 bitov</translation>
    </message>
    <message>
        <source>Key Type:</source>
        <translation>Typ kľúča:</translation>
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
        <translation>Kľúč 1</translation>
    </message>
    <message>
        <source>Key 2</source>
        <translation>Kľúč 2</translation>
    </message>
    <message>
        <source>Key 3</source>
        <translation>Kľúč 3</translation>
    </message>
    <message>
        <source>Key 4</source>
        <translation>Kľúč 4</translation>
    </message>
    <message>
        <source>Authentication Type:</source>
        <translation>Typ overenia:</translation>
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
        <translation>Anonymná identita:</translation>
    </message>
    <message>
        <source>Identity:</source>
        <translation>Identita:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Používateľské meno:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Heslo:</translation>
    </message>
    <message>
        <source>EAPOL Version:</source>
        <translation>Verzia EAPOL:</translation>
    </message>
    <message>
        <source>Inner Authentication Type:</source>
        <translation>Typ vnútorného overenia:</translation>
    </message>
    <message>
        <source>PEAP Version:</source>
        <translation>Verzia PEAP:</translation>
    </message>
    <message>
        <source>PEAP Label:</source>
        <translation>Štítok PEAP:</translation>
    </message>
    <message>
        <source>CA Certificate:</source>
        <translation>Certifikát CA:</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Nahrať</translation>
    </message>
    <message>
        <source>User Certificate:</source>
        <translation>Certifikát používateľa:</translation>
    </message>
    <message>
        <source>Private key Certificate:</source>
        <translation>Certifikát súkromného kľúča:</translation>
    </message>
    <message>
        <source>WPS</source>
        <translation>WPS</translation>
    </message>
    <message>
        <source>Device PIN:</source>
        <translation>PIN zariadenia:</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizovať</translation>
    </message>
    <message>
        <source>Connect Type:</source>
        <translation>Typ pripojenia:</translation>
    </message>
    <message>
        <source>PBC</source>
        <translation>PBC</translation>
    </message>
    <message>
        <source>AP PIN</source>
        <translation>PIN prístupového bodu</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Pripojiť</translation>
    </message>
    <message>
        <source>Router PIN Code:</source>
        <translation>PIN smerovača:</translation>
    </message>
    <message>
        <source>Wlan Settings</source>
        <translation>Nastavenie WLAN</translation>
    </message>
    <message>
        <source>NIC Mode:</source>
        <translation>Režim sieťovej karty:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP adresa:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Maska podsiete:</translation>
    </message>
    <message>
        <source>Default Gateway:</source>
        <translation>Predvolená brána:</translation>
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
        <translation>Povoliť DHCP:</translation>
    </message>
    <message>
        <source>Obtain DNS Auto</source>
        <translation>Získať DNS automaticky</translation>
    </message>
</context>
<context>
    <name>CBackupDialogBase</name>
    <message>
        <source>Select backup device</source>
        <translation>Vyberte zálohovacie zariadenie</translation>
    </message>
</context>
<context>
    <name>CDeviceLogBackup</name>
    <message>
        <source>Disk List:</source>
        <translation>Zoznam diskov:</translation>
    </message>
    <message>
        <source>Free Space:1000M</source>
        <translation>Voľné miesto: 1000 MB</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>Priebeh:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Štart</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>No enough space, operation cannot continue.</source>
        <translation>Nedostatok miesta, operáciu nemožno dokončiť.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornenie</translation>
    </message>
    <message>
        <source>Backup device not exist</source>
        <translation>Zálohovacie zariadenie neexistuje</translation>
    </message>
    <message>
        <source>Device do not have log</source>
        <translation>Zariadenie nemá denník</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>Failed to backup files!</source>
        <translation>Zálohovanie súborov zlyhalo!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Free Space(MB):</source>
        <translation>Voľné miesto (MB):</translation>
    </message>
    <message>
        <source>Failed to get available backup disk information!</source>
        <translation>Získanie informácií o dostupných zálohovacích diskoch zlyhalo!</translation>
    </message>
    <message>
        <source>Please select backup device.</source>
        <translation>Vyberte zálohovacie zariadenie.</translation>
    </message>
    <message>
        <source>Backup is complete.</source>
        <translation>Záloha je dokončená.</translation>
    </message>
    <message>
        <source>File backup abnormal!</source>
        <translation>Porucha zálohovania súborov!</translation>
    </message>
</context>
<context>
    <name>CExportPicture</name>
    <message>
        <source>File Path:</source>
        <translation>Cesta k súboru:</translation>
    </message>
    <message>
        <source>All selected files size:</source>
        <translation>Veľkosť všetkých vybraných súborov:</translation>
    </message>
    <message>
        <source>Export File:</source>
        <translation>Exportovaný súbor:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Štart</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>Priebeh:</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>Cesta k súboru nesmie byť prázdna.</translation>
    </message>
    <message>
        <source>Process(%1%):</source>
        <translation>Priebeh (%1%):</translation>
    </message>
    <message>
        <source>Export pictures successful:(%1), failed:(%2)</source>
        <translation>Export obrázkov: úspešne (%1), neúspešne (%2)</translation>
    </message>
</context>
<context>
    <name>CHDDDrawFrame</name>
    <message>
        <source>Ordinary Record:</source>
        <translation>Bežný záznam:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Draw Frame Record:</source>
        <translation>Záznam s preriedením:</translation>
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
        <translation>Všetko</translation>
    </message>
</context>
<context>
    <name>CNFSSettings</name>
    <message>
        <source>IP Address is not correct.</source>
        <translation>IP adresa nie je správna.</translation>
    </message>
    <message>
        <source>Please input file path.</source>
        <translation>Zadajte cestu k súboru.</translation>
    </message>
    <message>
        <source>NFS already exists.</source>
        <translation>NFS už existuje.</translation>
    </message>
    <message>
        <source>Please input the IP address</source>
        <translation>Zadajte IP adresu</translation>
    </message>
    <message>
        <source>File Path cannot contain the following symbol (&apos;).</source>
        <translation>Cesta k súboru nesmie obsahovať znak (&apos;).</translation>
    </message>
    <message>
        <source>Only support 1 IP SAN.</source>
        <translation>Podporovaný je len 1 IP SAN.</translation>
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
        <translation>Miesto potrebné na zálohu:</translation>
    </message>
    <message>
        <source>Device doesn&apos;t support this function.</source>
        <translation>Zariadenie túto funkciu nepodporuje.</translation>
    </message>
    <message>
        <source>No enough space, operation cannot continue.</source>
        <translation>Nedostatok miesta, operáciu nemožno dokončiť.</translation>
    </message>
    <message>
        <source>Cannot find the disk.</source>
        <translation>Disk nemožno nájsť.</translation>
    </message>
    <message>
        <source>File backup in progress.</source>
        <translation>Prebieha záloha súborov.</translation>
    </message>
    <message>
        <source>Failed to backup files!</source>
        <translation>Zálohovanie súborov zlyhalo!</translation>
    </message>
    <message>
        <source>Free Space(MB):</source>
        <translation>Voľné miesto (MB):</translation>
    </message>
    <message>
        <source>Failed to get available backup disk information!</source>
        <translation>Získanie informácií o dostupných zálohovacích diskoch zlyhalo!</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Zálohovať</translation>
    </message>
    <message>
        <source>The files size is bigger then free space, are you sure you want to continue?</source>
        <translation>Veľkosť súborov presahuje voľné miesto, naozaj chcete pokračovať?</translation>
    </message>
    <message>
        <source>File backup abnormal!</source>
        <translation>Porucha zálohovania súborov!</translation>
    </message>
</context>
<context>
    <name>CRemoteControlSet</name>
    <message>
        <source>Remote Control Arm/Disarm:</source>
        <translation>Zastráženie/odstráženie diaľkovým ovládačom:</translation>
    </message>
    <message>
        <source>Delay Time:</source>
        <translation>Čas oneskorenia:</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Nastavenie</translation>
    </message>
    <message>
        <source>Remote Control Study:</source>
        <translation>Učenie diaľkového ovládača:</translation>
    </message>
    <message>
        <source>Remote control arm successful.</source>
        <translation>Zastráženie diaľkovým ovládačom prebehlo úspešne.</translation>
    </message>
    <message>
        <source>Remote control disarm successful.</source>
        <translation>Odstráženie diaľkovým ovládačom prebehlo úspešne.</translation>
    </message>
    <message>
        <source>Remote control study successful.</source>
        <translation>Učenie diaľkového ovládača prebehlo úspešne.</translation>
    </message>
    <message>
        <source>Wireless magnetic door detector study successful.</source>
        <translation>Učenie bezdrôtového magnetického dverového detektora prebehlo úspešne.</translation>
    </message>
    <message>
        <source>Remote control arm failed!</source>
        <translation>Zastráženie diaľkovým ovládačom zlyhalo!</translation>
    </message>
    <message>
        <source>Remote control disarm failed!</source>
        <translation>Odstráženie diaľkovým ovládačom zlyhalo!</translation>
    </message>
    <message>
        <source>Remote control study failed!</source>
        <translation>Učenie diaľkového ovládača zlyhalo!</translation>
    </message>
    <message>
        <source>Wireless magnetic door detector study failed!</source>
        <translation>Učenie bezdrôtového magnetického dverového detektora zlyhalo!</translation>
    </message>
    <message>
        <source>Remote Control Arm</source>
        <translation>Zastráženie diaľkovým ovládačom</translation>
    </message>
    <message>
        <source>Remote Control Disarm</source>
        <translation>Odstráženie diaľkovým ovládačom</translation>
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
        <translation>vlastné</translation>
    </message>
    <message>
        <source>Remote Control Study</source>
        <translation>Učenie diaľkového ovládača</translation>
    </message>
    <message>
        <source>Wireless Magnetic Door Detector Study</source>
        <translation>Učenie bezdrôtového magnetického dverového detektora</translation>
    </message>
    <message>
        <source>Delay time ranges from 0 to 300.</source>
        <translation>Čas oneskorenia: 0 až 300.</translation>
    </message>
    <message>
        <source>Delay time is empty.</source>
        <translation>Čas oneskorenia nie je zadaný.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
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
        <translation>IP servera</translation>
    </message>
    <message>
        <source>File Path</source>
        <translation>Cesta k súboru</translation>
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
        <translation>Vlastnosť:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predvolené</translation>
    </message>
    <message>
        <source>Redundant</source>
        <translation>Redundantný</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Len na čítanie</translation>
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
        <translation>Zálohovacie zariadenie:</translation>
    </message>
    <message>
        <source>Free Space:1000M</source>
        <translation>Voľné miesto: 1000 MB</translation>
    </message>
    <message>
        <source>Space required for backup:1000.00MB</source>
        <translation>Miesto potrebné na zálohu: 1000,00 MB</translation>
    </message>
    <message>
        <source>Backup Player</source>
        <translation>Prehrávač zálohy</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>Priebeh:</translation>
    </message>
    <message>
        <source>Get Disk Info</source>
        <translation>Načítať informácie o disku</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Štart</translation>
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
        <translation>Chýba oprávnenie na vzdialený záznam.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Prehrať</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pozastaviť</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Pomaly</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rýchlo</translation>
    </message>
    <message>
        <source>Single Frame</source>
        <translation>Jedna snímka</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Digitálny zoom</translation>
    </message>
    <message>
        <source>Tag Control</source>
        <translation>Ovládanie značiek</translation>
    </message>
    <message>
        <source>Smart Search</source>
        <translation>Inteligentné hľadanie</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Snímka</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Spustiť záznam</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Stiahnuť</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Zapnúť zvuk</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Stiahnuť</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Snímka</translation>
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
        <translation>Chýba oprávnenie na vzdialené prehrávanie.</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Vypnúť zvuk</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Zastaviť záznam</translation>
    </message>
    <message>
        <source>Playback complete.</source>
        <translation>Prehrávanie dokončené.</translation>
    </message>
    <message>
        <source>Network exception occurs during VOD, VOD is terminated.</source>
        <translation>Počas prehrávania došlo k poruche siete, prehrávanie bolo ukončené.</translation>
    </message>
    <message>
        <source>Synchronizing</source>
        <translation>Synchronizácia</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Ukončiť celú obrazovku</translation>
    </message>
    <message>
        <source>Please stop download first.</source>
        <translation>Najprv zastavte sťahovanie.</translation>
    </message>
    <message>
        <source>Add Custom Tag</source>
        <translation>Pridať vlastnú značku</translation>
    </message>
    <message>
        <source>Tag files edit</source>
        <translation>Úprava súborov značiek</translation>
    </message>
    <message>
        <source>Draw the search area first.</source>
        <translation>Najprv nakreslite oblasť hľadania.</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Hľadať...</translation>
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
        <translation>Náhľad</translation>
    </message>
    <message>
        <source>Show Alarm History</source>
        <translation>Zobraziť históriu alarmov</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>Zrušiť alarm</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upraviť</translation>
    </message>
</context>
<context>
    <name>CEMapAddHotspot</name>
    <message>
        <source>Associated Camera</source>
        <translation>Priradená kamera</translation>
    </message>
    <message>
        <source>Hotspot Name</source>
        <translation>Názov aktívneho bodu</translation>
    </message>
    <message>
        <source>Hotspot Color</source>
        <translation>Farba aktívneho bodu</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zelená</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Biela</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Červená</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Žltá</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Sivá</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Modrá</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Čierna</translation>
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
        <translation>Názov aktívneho bodu:</translation>
    </message>
    <message>
        <source>Associated Camera:</source>
        <translation>Priradená kamera:</translation>
    </message>
    <message>
        <source>Hotspot Color:</source>
        <translation>Farba aktívneho bodu:</translation>
    </message>
</context>
<context>
    <name>CEMapAddRegion</name>
    <message>
        <source>Associated Map</source>
        <translation>Priradená mapa</translation>
    </message>
    <message>
        <source>HotRegion Name</source>
        <translation>Názov aktívnej oblasti</translation>
    </message>
    <message>
        <source>HotRegion Color</source>
        <translation>Farba aktívnej oblasti</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zelená</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Biela</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Červená</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Žltá</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Sivá</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Modrá</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Čierna</translation>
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
        <translation>Názov aktívnej oblasti:</translation>
    </message>
    <message>
        <source>Associated Map:</source>
        <translation>Priradená mapa:</translation>
    </message>
    <message>
        <source>HotRegion Color:</source>
        <translation>Farba aktívnej oblasti:</translation>
    </message>
</context>
<context>
    <name>CEMapItemDialog</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Názov nesmie byť prázdny.</translation>
    </message>
</context>
<context>
    <name>CEMapAddMap</name>
    <message>
        <source>Map Information</source>
        <translation>Informácie o mape</translation>
    </message>
    <message>
        <source>Open Image File</source>
        <translation>Otvoriť súbor obrázka</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.bmp)</source>
        <translation>Súbory obrázkov (*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Názov nesmie byť prázdny.</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>Cesta k súboru nesmie byť prázdna.</translation>
    </message>
    <message>
        <source>This file is not exist.</source>
        <translation>Tento súbor neexistuje.</translation>
    </message>
    <message>
        <source>Load map file failed.</source>
        <translation>Načítanie súboru mapy zlyhalo.</translation>
    </message>
    <message>
        <source>The map picture is too large.</source>
        <translation>Obrázok mapy je príliš veľký.</translation>
    </message>
</context>
<context>
    <name>CEMapInputInfo</name>
    <message>
        <source>Map Name:</source>
        <translation>Názov mapy:</translation>
    </message>
    <message>
        <source>Map Path:</source>
        <translation>Cesta k mape:</translation>
    </message>
</context>
<context>
    <name>CEMapPreviewBottom</name>
    <message>
        <source>Snapshot</source>
        <translation>Snímka</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Záznam</translation>
    </message>
    <message>
        <source>Voice Talk</source>
        <translation>Hlasová komunikácia</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Digitálny zoom</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>Konfigurácia kamery</translation>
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
        <translation>Opätovné pripojenie prebehlo úspešne.</translation>
    </message>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>Načítanie streamu zlyhalo, prebieha opätovné pripojenie.</translation>
    </message>
    <message>
        <source>Voice talk exception.</source>
        <translation>Porucha hlasovej komunikácie.</translation>
    </message>
</context>
<context>
    <name>CElectronicMap</name>
    <message>
        <source>Use multiple keywords separated by spaces.</source>
        <translation>Viac kľúčových slov oddeľte medzerami.</translation>
    </message>
    <message>
        <source>Search hotspot...</source>
        <translation>Hľadať aktívny bod...</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>Rozbaliť všetko</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Zbaliť všetko</translation>
    </message>
    <message>
        <source>There is not the map file.</source>
        <translation>Súbor mapy neexistuje.</translation>
    </message>
    <message>
        <source>The map picture is too large.</source>
        <translation>Obrázok mapy je príliš veľký.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornenie</translation>
    </message>
    <message>
        <source>It will delete the hotspots and hotregions on this map.Are you sure you want to delete this map?</source>
        <translation>Odstránia sa aktívne body a aktívne oblasti tejto mapy. Naozaj chcete túto mapu odstrániť?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this hotspot?</source>
        <translation>Naozaj chcete odstrániť tento aktívny bod?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the hotregions?</source>
        <translation>Naozaj chcete odstrániť aktívne oblasti?</translation>
    </message>
    <message>
        <source>There is no camera.</source>
        <translation>Nie je žiadna kamera.</translation>
    </message>
    <message>
        <source>Add Hotspot</source>
        <translation>Pridať aktívny bod</translation>
    </message>
    <message>
        <source>There is no camera, or all cameras connected with the hotspots.</source>
        <translation>Nie je žiadna kamera, alebo sú všetky kamery pripojené k aktívnym bodom.</translation>
    </message>
    <message>
        <source>Modify Hotspot</source>
        <translation>Upraviť aktívny bod</translation>
    </message>
    <message>
        <source>There is no map.</source>
        <translation>Nie je žiadna mapa.</translation>
    </message>
    <message>
        <source>Add HotRegion</source>
        <translation>Pridať aktívnu oblasť</translation>
    </message>
    <message>
        <source>There is no map, or all maps connected with the hotregions.</source>
        <translation>Nie je žiadna mapa, alebo sú všetky mapy pripojené k aktívnym oblastiam.</translation>
    </message>
    <message>
        <source>Modify HotRegion</source>
        <translation>Upraviť aktívnu oblasť</translation>
    </message>
    <message>
        <source>Only the cameras of this map&apos;s group can be placed on it.</source>
        <translation>Na túto mapu možno umiestniť iba kamery skupiny tejto mapy.</translation>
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
        <translation>Najvhodnejšia veľkosť</translation>
    </message>
    <message>
        <source>Add a map</source>
        <translation>Pridať mapu</translation>
    </message>
    <message>
        <source>There is not the map file.</source>
        <translation>Súbor mapy neexistuje.</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>Zrušiť alarm</translation>
    </message>
    <message>
        <source>Return to Parent Map</source>
        <translation>Späť na nadradenú mapu</translation>
    </message>
    <message>
        <source>Map View</source>
        <translation>Zobrazenie mapy</translation>
    </message>
    <message>
        <source>Edit Map</source>
        <translation>Upraviť mapu</translation>
    </message>
    <message>
        <source>Modify Emap</source>
        <translation>Upraviť e-mapu</translation>
    </message>
    <message>
        <source>Remove Emap</source>
        <translation>Odobrať e-mapu</translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation>Pridať kameru</translation>
    </message>
    <message>
        <source>Modify Camera</source>
        <translation>Upraviť kameru</translation>
    </message>
    <message>
        <source>Remove Camera</source>
        <translation>Odobrať kameru</translation>
    </message>
    <message>
        <source>Add HotRegion</source>
        <translation>Pridať aktívnu oblasť</translation>
    </message>
    <message>
        <source>Modify HotRegion</source>
        <translation>Upraviť aktívnu oblasť</translation>
    </message>
    <message>
        <source>Remove HotRegion</source>
        <translation>Odobrať aktívnu oblasť</translation>
    </message>
</context>
<context>
    <name>CHotRegionNode</name>
    <message>
        <source>HotRegion</source>
        <translation>Aktívna oblasť</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Go to map</source>
        <translation>Prejsť na mapu</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>Zrušiť alarm</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upraviť</translation>
    </message>
</context>
<context>
    <name>CArrayQuickConfigDlg</name>
    <message>
        <source>Failed to quick create array.</source>
        <translation>Rýchle vytvorenie poľa zlyhalo.</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Názov nesmie byť prázdny.</translation>
    </message>
    <message>
        <source>Device is quick-creating array now...</source>
        <translation>Zariadenie práve rýchlo vytvára pole...</translation>
    </message>
    <message>
        <source>Quick create array successfully.</source>
        <translation>Rýchle vytvorenie poľa bolo úspešné.</translation>
    </message>
    <message>
        <source>Quick create array abnormally.</source>
        <translation>Rýchle vytvorenie poľa skončilo chybou.</translation>
    </message>
</context>
<context>
    <name>CArrayQuickConfigDlgClass</name>
    <message>
        <source>Array Name:</source>
        <translation>Názov poľa:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stav:</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Priebeh:</translation>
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
        <translation>Názov nesmie byť prázdny.</translation>
    </message>
    <message>
        <source>Failed to create array!</source>
        <translation>Vytvorenie poľa zlyhalo!</translation>
    </message>
    <message>
        <source>Create array succeed.</source>
        <translation>Pole bolo vytvorené.</translation>
    </message>
    <message>
        <source>Failed to get the information of physical disk!</source>
        <translation>Získanie informácií o fyzickom disku zlyhalo!</translation>
    </message>
    <message>
        <source>Quickly Initialize</source>
        <translation>Rýchla inicializácia</translation>
    </message>
    <message>
        <source>Foreground Initialize</source>
        <translation>Inicializácia v popredí</translation>
    </message>
    <message>
        <source>Background Initialize</source>
        <translation>Inicializácia na pozadí</translation>
    </message>
    <message>
        <source>Not Initialized</source>
        <translation>Neinicializované</translation>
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
        <translation>Názov poľa:</translation>
    </message>
    <message>
        <source>Array Type:</source>
        <translation>Typ poľa:</translation>
    </message>
    <message>
        <source>Initialize Type:</source>
        <translation>Typ inicializácie:</translation>
    </message>
    <message>
        <source>Physical Disk:</source>
        <translation>Fyzický disk:</translation>
    </message>
    <message>
        <source>Array Capacity(GB):</source>
        <translation>Kapacita poľa (GB):</translation>
    </message>
</context>
<context>
    <name>CCreateVirtualDiskDlg</name>
    <message>
        <source>Quickly Initialize</source>
        <translation>Rýchla inicializácia</translation>
    </message>
    <message>
        <source>Foreground Initialize</source>
        <translation>Inicializácia v popredí</translation>
    </message>
    <message>
        <source>Background Initialize</source>
        <translation>Inicializácia na pozadí</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Názov</translation>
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
        <translation>Pridelené</translation>
    </message>
    <message>
        <source>Unallocated</source>
        <translation>Nepridelené</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Názov nesmie byť prázdny.</translation>
    </message>
    <message>
        <source>Capacity cannot be empty.</source>
        <translation>Kapacita nesmie byť prázdna.</translation>
    </message>
    <message>
        <source>Failed to create virtual disk!</source>
        <translation>Vytvorenie virtuálneho disku zlyhalo!</translation>
    </message>
    <message>
        <source>Create virtual disk succeed.</source>
        <translation>Virtuálny disk bol vytvorený.</translation>
    </message>
    <message>
        <source>Delete Virtual Disk</source>
        <translation>Odstrániť virtuálny disk</translation>
    </message>
    <message>
        <source>Delete virtual disk will make all the data of the virtual disk lost,are you sure you want to continue?</source>
        <translation>Odstránením virtuálneho disku sa stratia všetky jeho údaje. Naozaj chcete pokračovať?</translation>
    </message>
    <message>
        <source>Failed to delete virtual disk!</source>
        <translation>Odstránenie virtuálneho disku zlyhalo!</translation>
    </message>
    <message>
        <source>Delete virtual disk succeed.</source>
        <translation>Virtuálny disk bol odstránený.</translation>
    </message>
    <message>
        <source>Failed to get array capacity allocation information!</source>
        <translation>Získanie informácií o pridelení kapacity poľa zlyhalo!</translation>
    </message>
    <message>
        <source>Failed to get the information of virtual disk!</source>
        <translation>Získanie informácií o virtuálnom disku zlyhalo!</translation>
    </message>
</context>
<context>
    <name>CCreateVirtualDiskDlgClass</name>
    <message>
        <source>Array Name:</source>
        <translation>Názov poľa:</translation>
    </message>
    <message>
        <source>Virtual Disk Name:</source>
        <translation>Názov virtuálneho disku:</translation>
    </message>
    <message>
        <source>Capacity(GB):</source>
        <translation>Kapacita (GB):</translation>
    </message>
    <message>
        <source>Initialize Type:</source>
        <translation>Typ inicializácie:</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Vytvoriť</translation>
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
        <translation>Migrácia poľa zlyhala!</translation>
    </message>
    <message>
        <source>This array cannot migrate to another RAID level.</source>
        <translation>Toto pole nemožno migrovať na inú úroveň RAID.</translation>
    </message>
</context>
<context>
    <name>CMigrateArrayDlgClass</name>
    <message>
        <source>Array Name:</source>
        <translation>Názov poľa:</translation>
    </message>
    <message>
        <source>Array Type:</source>
        <translation>Typ poľa:</translation>
    </message>
    <message>
        <source>Array Disk:</source>
        <translation>Disky poľa:</translation>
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
        <translation>Názov</translation>
    </message>
    <message>
        <source>Free Space(GB)/Capacity(GB)</source>
        <translation>Voľné miesto (GB)/kapacita (GB)</translation>
    </message>
    <message>
        <source>Physical Disk</source>
        <translation>Fyzický disk</translation>
    </message>
    <message>
        <source>Spare Disk</source>
        <translation>Náhradný disk</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Úloha</translation>
    </message>
    <message>
        <source>Open Upgrade File</source>
        <translation>Otvoriť súbor aktualizácie</translation>
    </message>
    <message>
        <source>Upgrade Files</source>
        <translation>Súbory aktualizácie</translation>
    </message>
    <message>
        <source>Failure to obtain raid capability set! Error code:</source>
        <translation>Získanie možností RAID zlyhalo! Kód chyby:</translation>
    </message>
    <message>
        <source>Failed to get the information of physical disk!</source>
        <translation>Získanie informácií o fyzickom disku zlyhalo!</translation>
    </message>
    <message>
        <source>Failed to get the information of array!</source>
        <translation>Získanie informácií o poli zlyhalo!</translation>
    </message>
    <message>
        <source>Failed to get the information of virtual disk!</source>
        <translation>Získanie informácií o virtuálnom disku zlyhalo!</translation>
    </message>
    <message>
        <source>Non-Spare</source>
        <translation>Nie je náhradný</translation>
    </message>
    <message>
        <source>Set Spare</source>
        <translation>Nastaviť ako náhradný</translation>
    </message>
    <message>
        <source>Quick Config</source>
        <translation>Rýchla konfigurácia</translation>
    </message>
    <message>
        <source>Create Array</source>
        <translation>Vytvoriť pole</translation>
    </message>
    <message>
        <source>Failed to set the disk as Non-spare disk!</source>
        <translation>Zrušenie náhradného disku zlyhalo!</translation>
    </message>
    <message>
        <source>Delete Array</source>
        <translation>Odstrániť pole</translation>
    </message>
    <message>
        <source>Delete array will make all the data of the array lost,are you sure you want to continue?</source>
        <translation>Odstránením poľa sa stratia všetky jeho údaje. Naozaj chcete pokračovať?</translation>
    </message>
    <message>
        <source>Failed to delete array!</source>
        <translation>Odstránenie poľa zlyhalo!</translation>
    </message>
    <message>
        <source>Delete array succeed.</source>
        <translation>Pole bolo odstránené.</translation>
    </message>
    <message>
        <source>Rebuild Array</source>
        <translation>Obnoviť pole</translation>
    </message>
    <message>
        <source>Migrate Array</source>
        <translation>Migrovať pole</translation>
    </message>
    <message>
        <source>Failed to get array capacity allocation information!</source>
        <translation>Získanie informácií o pridelení kapacity poľa zlyhalo!</translation>
    </message>
    <message>
        <source>Create Virtual Disk</source>
        <translation>Vytvoriť virtuálny disk</translation>
    </message>
    <message>
        <source>Failed to fix virtual disk!</source>
        <translation>Oprava virtuálneho disku zlyhala!</translation>
    </message>
    <message>
        <source>Fix virtual disk succeed.</source>
        <translation>Virtuálny disk bol opravený.</translation>
    </message>
    <message>
        <source>Delete Virtual Disk</source>
        <translation>Odstrániť virtuálny disk</translation>
    </message>
    <message>
        <source>Delete virtual disk will make all the data of the virtual disk lost,are you sure you want to continue?</source>
        <translation>Odstránením virtuálneho disku sa stratia všetky jeho údaje. Naozaj chcete pokračovať?</translation>
    </message>
    <message>
        <source>Failed to delete virtual disk!</source>
        <translation>Odstránenie virtuálneho disku zlyhalo!</translation>
    </message>
    <message>
        <source>Delete virtual disk succeed.</source>
        <translation>Virtuálny disk bol odstránený.</translation>
    </message>
    <message>
        <source>Failed to get the information of RAID adapter!</source>
        <translation>Získanie informácií o adaptéri RAID zlyhalo!</translation>
    </message>
    <message>
        <source>Save RAID adapter information succeed.</source>
        <translation>Informácie o adaptéri RAID boli uložené.</translation>
    </message>
    <message>
        <source>Failed to save RAID adapter information!</source>
        <translation>Uloženie informácií o adaptéri RAID zlyhalo!</translation>
    </message>
    <message>
        <source>Upgrade failed!</source>
        <translation>Aktualizácia zlyhala!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>Upgrade is successful, please reboot remote device.</source>
        <translation>Aktualizácia prebehla úspešne, reštartujte vzdialené zariadenie.</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Reštart zlyhal!</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>Reštart prebehol úspešne.</translation>
    </message>
    <message>
        <source>Rescan raid succeed.</source>
        <translation>Opätovné prehľadanie RAID bolo úspešné.</translation>
    </message>
    <message>
        <source>Rescan raid failed.</source>
        <translation>Opätovné prehľadanie RAID zlyhalo.</translation>
    </message>
    <message>
        <source>Rescan raid, please don&apos;t close the window...</source>
        <translation>Prebieha opätovné prehľadanie RAID, nezatvárajte okno...</translation>
    </message>
    <message>
        <source>The device is not support.</source>
        <translation>Zariadenie túto funkciu nepodporuje.</translation>
    </message>
    <message>
        <source>Unplug disk succeed.</source>
        <translation>Disk bol bezpečne odobraný.</translation>
    </message>
    <message>
        <source>Unplug disk failed.</source>
        <translation>Bezpečné odobratie disku zlyhalo.</translation>
    </message>
    <message>
        <source>Unplug disk, please don&apos;t close the window...</source>
        <translation>Prebieha bezpečné odobratie disku, nezatvárajte okno...</translation>
    </message>
    <message>
        <source>The array is not exist.</source>
        <translation>Pole neexistuje.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Áno</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Network is broken, unknown status.</source>
        <translation>Sieť je prerušená, stav nie je známy.</translation>
    </message>
    <message>
        <source>Document language upgrade version does not match.</source>
        <translation>Jazyk súboru aktualizácie nezodpovedá verzii.</translation>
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
        <translation>Znova prehľadať</translation>
    </message>
    <message>
        <source>Quick Config</source>
        <translation>Rýchla konfigurácia</translation>
    </message>
    <message>
        <source>Create Array</source>
        <translation>Vytvoriť pole</translation>
    </message>
    <message>
        <source>Set Spare</source>
        <translation>Nastaviť ako náhradný</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>Pole</translation>
    </message>
    <message>
        <source>Unplug savely</source>
        <translation>Bezpečne odobrať</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Rebuild</source>
        <translation>Obnoviť</translation>
    </message>
    <message>
        <source>Migrate</source>
        <translation>Migrovať</translation>
    </message>
    <message>
        <source>Create VD</source>
        <translation>Vytvoriť virt. disk</translation>
    </message>
    <message>
        <source>Virtual Disk</source>
        <translation>Virtuálny disk</translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Opraviť</translation>
    </message>
    <message>
        <source>RAID Adapter</source>
        <translation>Adaptér RAID</translation>
    </message>
    <message>
        <source>Adapter Information</source>
        <translation>Informácie o adaptéri</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Verzia:</translation>
    </message>
    <message>
        <source>Interface Number:</source>
        <translation>Počet rozhraní:</translation>
    </message>
    <message>
        <source>Interface Type:</source>
        <translation>Typ rozhrania:</translation>
    </message>
    <message>
        <source>Array Number:</source>
        <translation>Počet polí:</translation>
    </message>
    <message>
        <source>Virtual Disk Number:</source>
        <translation>Počet virtuálnych diskov:</translation>
    </message>
    <message>
        <source>RAID Type:</source>
        <translation>Typ RAID:</translation>
    </message>
    <message>
        <source>Migrate Supported:</source>
        <translation>Podpora migrácie:</translation>
    </message>
    <message>
        <source>Expand Supported:</source>
        <translation>Podpora rozšírenia:</translation>
    </message>
    <message>
        <source>Auto Rebuild</source>
        <translation>Automatická obnova</translation>
    </message>
    <message>
        <source>Adapter Upgrade</source>
        <translation>Aktualizácia adaptéra</translation>
    </message>
    <message>
        <source>Upgrade File:</source>
        <translation>Súbor aktualizácie:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aktualizácia</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Priebeh:</translation>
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
        <translation>Obnova poľa zlyhala!</translation>
    </message>
    <message>
        <source>Rebuild array succeed.</source>
        <translation>Pole bolo obnovené.</translation>
    </message>
</context>
<context>
    <name>CRebuildArrayDlgClass</name>
    <message>
        <source>Array Name:</source>
        <translation>Názov poľa:</translation>
    </message>
    <message>
        <source>Array Type:</source>
        <translation>Typ poľa:</translation>
    </message>
    <message>
        <source>Array Disk:</source>
        <translation>Disky poľa:</translation>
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
        <translation>Nastavenie náhradného disku zlyhalo!</translation>
    </message>
    <message>
        <source>Set spare disk succeed.</source>
        <translation>Náhradný disk bol nastavený.</translation>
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
        <translation>Typ náhradného disku:</translation>
    </message>
    <message>
        <source>Global Spare Disk</source>
        <translation>Globálny náhradný disk</translation>
    </message>
</context>
<context>
    <name>CDecoderOutputDialog</name>
    <message>
        <source>Modify Decoder Output</source>
        <translation>Upraviť výstup dekodéra</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>The output name cannot be empty.</source>
        <translation>Názov výstupu nesmie byť prázdny.</translation>
    </message>
</context>
<context>
    <name>DlgTVWallDecOut</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>Output Name:</source>
        <translation>Názov výstupu:</translation>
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
        <translation>Formát zobrazenia:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Rozlíšenie:</translation>
    </message>
</context>
<context>
    <name>Monitor</name>
    <message>
        <source>Start Decode</source>
        <translation>Spustiť dekódovanie</translation>
    </message>
    <message>
        <source>Stop Decode</source>
        <translation>Zastaviť dekódovanie</translation>
    </message>
    <message>
        <source>Start Cycle Decode</source>
        <translation>Spustiť cyklické dekódovanie</translation>
    </message>
    <message>
        <source>Stop Cycle Decode</source>
        <translation>Zastaviť cyklické dekódovanie</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Zapnúť zvuk</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Vypnúť zvuk</translation>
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
        <translation>Zmiešaný režim</translation>
    </message>
    <message>
        <source>Select Mode</source>
        <translation>Výber režimu</translation>
    </message>
</context>
<context>
    <name>TvwallModeConfigDlg</name>
    <message>
        <source>TvwallModeConfig</source>
        <translation>Režim videosteny</translation>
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
        <translation>4 okná</translation>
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
        <translation>Zarovnať vľavo</translation>
    </message>
    <message>
        <source>Align Rights</source>
        <translation>Zarovnať vpravo</translation>
    </message>
    <message>
        <source>Align Tops</source>
        <translation>Zarovnať nahor</translation>
    </message>
    <message>
        <source>Align Bottoms</source>
        <translation>Zarovnať nadol</translation>
    </message>
    <message>
        <source>Make Same Horizontal Space</source>
        <translation>Rovnaké vodorovné medzery</translation>
    </message>
    <message>
        <source>Make Same Vertical Space</source>
        <translation>Rovnaké zvislé medzery</translation>
    </message>
    <message>
        <source>Make Same Width</source>
        <translation>Rovnaká šírka</translation>
    </message>
    <message>
        <source>Make Same Height</source>
        <translation>Rovnaká výška</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>Rozbaliť všetko</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Zbaliť všetko</translation>
    </message>
    <message>
        <source>The monitor existing.</source>
        <translation>Monitor už existuje.</translation>
    </message>
    <message>
        <source>No Available Decode Channels.</source>
        <translation>Žiadne dostupné dekódovacie kanály.</translation>
    </message>
    <message>
        <source>VQ7100RT only support output at the same time.</source>
        <translation>VQ7100RT podporuje len súčasný výstup.</translation>
    </message>
    <message>
        <source>Dynamic decode configuration save failed!</source>
        <translation>Uloženie konfigurácie dynamického dekódovania zlyhalo!</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Ukladá sa...</translation>
    </message>
    <message>
        <source>The layout is still being saved. The wall can be edited again once the decoders answer.</source>
        <translation>Rozloženie sa stále ukladá. Stenu bude možné znova upraviť, keď dekodéry odpovedia.</translation>
    </message>
    <message>
        <source>Start Dynamic Decode</source>
        <translation>Spustiť dynamické dekódovanie</translation>
    </message>
    <message>
        <source>Camera is not online.</source>
        <translation>Kamera nie je online.</translation>
    </message>
    <message>
        <source>Zero channel is not support.</source>
        <translation>Nulový kanál nie je podporovaný.</translation>
    </message>
    <message>
        <source>Start Cycle Decode</source>
        <translation>Spustiť cyklické dekódovanie</translation>
    </message>
    <message>
        <source>Unknow error!</source>
        <translation>Neznáma chyba!</translation>
    </message>
    <message>
        <source>Can not get enable decode channel!</source>
        <translation>Nemožno získať dostupný dekódovací kanál!</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Prihlásenie zlyhalo!</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Layout saved on %1; not sent to %2.</source>
        <translation>Rozloženie uložené na %1; na %2 neodoslané.</translation>
    </message>
</context>
<context>
    <name>TvwallViewClass</name>
    <message>
        <source>TvwallView</source>
        <translation>Videostena</translation>
    </message>
    <message>
        <source>Decoder Management</source>
        <translation>Správa dekodérov</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Režim</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operátor</translation>
    </message>
    <message>
        <source>Preview Mode</source>
        <translation>Režim náhľadu</translation>
    </message>
    <message>
        <source>Alarm Mode</source>
        <translation>Režim alarmov</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>Ovládanie PTZ</translation>
    </message>
    <message>
        <source>Start Decode</source>
        <translation>Spustiť dekódovanie</translation>
    </message>
    <message>
        <source>Stop Decode</source>
        <translation>Zastaviť dekódovanie</translation>
    </message>
    <message>
        <source>Start Cycle Decode</source>
        <translation>Spustiť cyklické dekódovanie</translation>
    </message>
    <message>
        <source>Stop Cycle Decode</source>
        <translation>Zastaviť cyklické dekódovanie</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>AddDVRWidgetClass</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>Private Domain</source>
        <translation>Súkromná doména</translation>
    </message>
    <message>
        <source>Add Thrid-Party IPC</source>
        <translation>Pridať IPC iného výrobcu</translation>
    </message>
    <message>
        <source>Nick Name:</source>
        <translation>Prezývka:</translation>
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
        <translation>Typ prihlásenia:</translation>
    </message>
    <message>
        <source>IP/DDNS</source>
        <translation>IP/DDNS</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID zariadenia</translation>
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
        <translation>Názov zariadenia:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Používateľské meno:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Heslo:</translation>
    </message>
    <message>
        <source>Factroy Type:</source>
        <translation>Výrobca:</translation>
    </message>
    <message>
        <source>Channel Number:</source>
        <translation>Počet kanálov:</translation>
    </message>
    <message>
        <source>Import to Group</source>
        <translation>Importovať do skupiny</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>Sériové číslo zariadenia:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>ID zariadenia:</translation>
    </message>
    <message>
        <source>Device Name / Serial No.</source>
        <translation>Názov zariadenia / sériové č.</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>Adresa servera:</translation>
    </message>
    <message>
        <source>Server Port:</source>
        <translation>Port servera:</translation>
    </message>
    <message>
        <source>Device Domain Name:</source>
        <translation>Doménové meno zariadenia:</translation>
    </message>
</context>
<context>
    <name>CAddDeviceThread</name>
    <message>
        <source>Add Device</source>
        <translation>Pridať zariadenie</translation>
    </message>
    <message>
        <source>Add Decoder</source>
        <translation>Pridať dekodér</translation>
    </message>
    <message>
        <source>Add NVR</source>
        <translation>Pridať NVR</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>Nepodarilo sa pripojiť k zariadeniu.</translation>
    </message>
    <message>
        <source>Import Camera</source>
        <translation>Import kamier</translation>
    </message>
</context>
<context>
    <name>CAddDvrLoginThread</name>
    <message>
        <source>Please wait...</source>
        <translation>Čakajte, prosím...</translation>
    </message>
</context>
<context>
    <name>CBasePlayWnd</name>
    <message>
        <source>Player</source>
        <translation>Prehrávač</translation>
    </message>
    <message>
        <source>Start Local Playback</source>
        <translation>Spustiť miestne prehrávanie</translation>
    </message>
    <message>
        <source>Stop Local Playback</source>
        <translation>Zastaviť miestne prehrávanie</translation>
    </message>
    <message>
        <source>Start playback failed!</source>
        <translation>Spustenie prehrávania zlyhalo!</translation>
    </message>
    <message>
        <source>Select Video File</source>
        <translation>Vyberte videosúbor</translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation>Videosúbory</translation>
    </message>
    <message>
        <source>The video file does not support voice.</source>
        <translation>Videosúbor nepodporuje zvuk.</translation>
    </message>
    <message>
        <source>Snapshot failed!</source>
        <translation>Snímka zlyhala!</translation>
    </message>
</context>
<context>
    <name>CBasePreviewPlayFrame</name>
    <message>
        <source>Start Preview Record</source>
        <translation>Spustiť záznam náhľadu</translation>
    </message>
    <message>
        <source>Stop Preview Record</source>
        <translation>Zastaviť záznam náhľadu</translation>
    </message>
</context>
<context>
    <name>CBroadCastThread</name>
    <message>
        <source>Stop Broadcast</source>
        <translation>Zastaviť vysielanie</translation>
    </message>
    <message>
        <source>No broadcast privilege.</source>
        <translation>Chýba oprávnenie na vysielanie.</translation>
    </message>
    <message>
        <source>Start broadcast failed!</source>
        <translation>Spustenie vysielania zlyhalo!</translation>
    </message>
    <message>
        <source>Start Broadcast</source>
        <translation>Spustiť vysielanie</translation>
    </message>
</context>
<context>
    <name>CBroadCastWidget</name>
    <message>
        <source>Broadcast</source>
        <translation>Vysielanie</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Spracúva sa...</translation>
    </message>
    <message>
        <source>Start broadcast succeed.</source>
        <translation>Vysielanie bolo spustené.</translation>
    </message>
    <message>
        <source>Stop broadcast succeed.</source>
        <translation>Vysielanie bolo zastavené.</translation>
    </message>
</context>
<context>
    <name>CConfirmUpgradeDialog</name>
    <message>
        <source>Upgrade now?</source>
        <translation>Aktualizovať teraz?</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Heslo:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornenie</translation>
    </message>
    <message>
        <source>Password mismatch!</source>
        <translation>Heslo nezodpovedá!</translation>
    </message>
</context>
<context>
    <name>CDeviceManageClass</name>
    <message>
        <source>CDeviceManage</source>
        <translation>Správa zariadení</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odobrať</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Konfigurácia</translation>
    </message>
    <message>
        <source>Show online devices</source>
        <translation>Zariadenia online</translation>
    </message>
</context>
<context>
    <name>CDevinfoMoreWidget</name>
    <message>
        <source>Get Device information failed.</source>
        <translation>Získanie informácií o zariadení zlyhalo.</translation>
    </message>
    <message>
        <source>Get Disk Capacity information failed.</source>
        <translation>Získanie informácií o kapacite disku zlyhalo.</translation>
    </message>
    <message>
        <source>Total Disk Capacity(GB):</source>
        <translation>Celková kapacita diskov (GB):</translation>
    </message>
    <message>
        <source>Total Free Space(GB):</source>
        <translation>Celkové voľné miesto (GB):</translation>
    </message>
</context>
<context>
    <name>CDisplayPicture</name>
    <message>
        <source>Local Snapshots</source>
        <translation>Miestne snímky</translation>
    </message>
    <message>
        <source>The start time should be earlier than  end time.</source>
        <translation>Čas začiatku musí byť skôr ako čas konca.</translation>
    </message>
    <message>
        <source>Only support the snapshot query within one month period.</source>
        <translation>Hľadanie snímok je možné len v rozmedzí jedného mesiaca.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Názov:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Cesta:</translation>
    </message>
    <message>
        <source>Create Time:</source>
        <translation>Čas vytvorenia:</translation>
    </message>
    <message>
        <source>Size(KB):</source>
        <translation>Veľkosť (kB):</translation>
    </message>
    <message>
        <source>The size of file(s) should be less than 5M.</source>
        <translation>Veľkosť súborov musí byť menšia ako 5 MB.</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Snímka</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>Odstrániť súbor</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected files?</source>
        <translation>Naozaj chcete odstrániť vybrané súbory?</translation>
    </message>
    <message>
        <source>Remove file failed!</source>
        <translation>Odobratie súboru zlyhalo!</translation>
    </message>
    <message>
        <source>No backup capture file privilege.</source>
        <translation>Chýba oprávnenie na zálohovanie súborov snímok.</translation>
    </message>
    <message>
        <source>Please choose a picture.</source>
        <translation>Vyberte obrázok.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>Some files are already exist, do you want overwrite them?</source>
        <translation>Niektoré súbory už existujú, chcete ich prepísať?</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Zápis...</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>Súbory obrázkov</translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation>Videosúbory</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Uložiť ako</translation>
    </message>
    <message>
        <source>Save as successed.</source>
        <translation>Uloženie prebehlo úspešne.</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>Súbory:</translation>
    </message>
    <message>
        <source>Save as failed!</source>
        <translation>Uloženie zlyhalo!</translation>
    </message>
</context>
<context>
    <name>CDisplayPlayBackVideo</name>
    <message>
        <source>Size(MB):</source>
        <translation>Veľkosť (MB):</translation>
    </message>
    <message>
        <source>Local Clips</source>
        <translation>Miestne klipy</translation>
    </message>
    <message>
        <source>No backup record file privilege.</source>
        <translation>Chýba oprávnenie na zálohovanie súborov záznamu.</translation>
    </message>
    <message>
        <source>Please choose a clip.</source>
        <translation>Vyberte klip.</translation>
    </message>
    <message>
        <source>The size of file(s) should be less then 5M.</source>
        <translation>Veľkosť súborov musí byť menšia ako 5 MB.</translation>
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
        <translation>Názov nesmie byť prázdny.</translation>
    </message>
    <message>
        <source>This group name already exist.</source>
        <translation>Tento názov skupiny už existuje.</translation>
    </message>
</context>
<context>
    <name>CGuideDialog</name>
    <message>
        <source>Guide</source>
        <translation>Sprievodca</translation>
    </message>
    <message>
        <source>Entering Guide</source>
        <translation>Spustenie sprievodcu</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Ďalší</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Predchádzajúci</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Dokončené</translation>
    </message>
</context>
<context>
    <name>CGuideDialogClass</name>
    <message>
        <source>Welcome to the Vantic monitoring camera add Wizard</source>
        <translation>Vitajte v sprievodcovi pridaním kamier Vantic</translation>
    </message>
    <message>
        <source>This wizard helps you configure Vantic needed to run the monitoring camera are added,to ensure the normal operation of.</source>
        <translation>Tento sprievodca vám pomôže pridať kamery, ktoré Vantic potrebuje na svoju činnosť, a zabezpečiť tak normálnu prevádzku.</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Pridať zariadenie</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Pridať skupinu</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importovať</translation>
    </message>
    <message>
        <source>Add Success</source>
        <translation>Pridané</translation>
    </message>
    <message>
        <source>Device management or import camera all can add device</source>
        <translation>Zariadenie možno pridať v správe zariadení alebo pri importe kamier</translation>
    </message>
    <message>
        <source>This software is a packet based on control camera management</source>
        <translation>Tento program spravuje kamery po skupinách</translation>
    </message>
    <message>
        <source>Please choose to import into group of monitoring camera are introduced</source>
        <translation>Vyberte skupinu, do ktorej sa majú kamery importovať</translation>
    </message>
    <message>
        <source>Add camera success!</source>
        <translation>Kamera bola pridaná!</translation>
    </message>
</context>
<context>
    <name>CImportComboBoxModel</name>
    <message>
        <source>All</source>
        <translation>Všetko</translation>
    </message>
</context>
<context>
    <name>CImportDevTree</name>
    <message>
        <source>Login failed!</source>
        <translation>Prihlásenie zlyhalo!</translation>
    </message>
</context>
<context>
    <name>CImportGroupWidget</name>
    <message>
        <source>No add group privilege.</source>
        <translation>Chýba oprávnenie na pridanie skupiny.</translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation>Bol dosiahnutý maximálny počet skupín.</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Pridať skupinu</translation>
    </message>
    <message>
        <source>No modify group privilege.</source>
        <translation>Chýba oprávnenie na úpravu skupiny.</translation>
    </message>
    <message>
        <source>Modify Group</source>
        <translation>Upraviť skupinu</translation>
    </message>
    <message>
        <source>No modify stream privilege.</source>
        <translation>Chýba oprávnenie na úpravu streamu.</translation>
    </message>
    <message>
        <source>Modify Camera</source>
        <translation>Upraviť kameru</translation>
    </message>
    <message>
        <source>No remove stream privilege.</source>
        <translation>Chýba oprávnenie na odobratie streamu.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>This camera is at preview or playback. Are you sure want to delete?</source>
        <translation>Táto kamera je v náhľade alebo prehrávaní. Naozaj ju chcete odstrániť?</translation>
    </message>
    <message>
        <source>Remove Camera</source>
        <translation>Odobrať kameru</translation>
    </message>
    <message>
        <source>No remove group privilege.</source>
        <translation>Chýba oprávnenie na odobratie skupiny.</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback in this group. Are you sure want to delete?</source>
        <translation>Niektorá kamera tejto skupiny je v náhľade alebo prehrávaní. Naozaj ju chcete odstrániť?</translation>
    </message>
    <message>
        <source>Are you sure want to delete?</source>
        <translation>Naozaj chcete odstrániť?</translation>
    </message>
    <message>
        <source>Remove Group</source>
        <translation>Odobrať skupinu</translation>
    </message>
    <message>
        <source>No operate stream privilege.</source>
        <translation>Chýba oprávnenie na prácu so streamami.</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback in this group.</source>
        <translation>Niektorá kamera tejto skupiny je v náhľade alebo prehrávaní.</translation>
    </message>
    <message>
        <source>Move cameras failed!</source>
        <translation>Presun kamier zlyhal!</translation>
    </message>
    <message>
        <source>This group has maximum cameras.</source>
        <translation>Táto skupina má maximálny počet kamier.</translation>
    </message>
    <message>
        <source>The failed cameras(s) are:</source>
        <translation>Kamery s chybou:</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Update Camera Name</source>
        <translation>Aktualizovať názov kamery</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>Rozbaliť všetko</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Zbaliť všetko</translation>
    </message>
    <message>
        <source>Update camera name failed!</source>
        <translation>Aktualizácia názvu kamery zlyhala!</translation>
    </message>
</context>
<context>
    <name>CImportGroupWidgetClass</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odobrať</translation>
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
        <translation>Import zlyhal!</translation>
    </message>
    <message>
        <source>Already has maximum cameras.</source>
        <translation>Už je dosiahnutý maximálny počet kamier.</translation>
    </message>
    <message>
        <source>This group has maximum cameras.</source>
        <translation>Táto skupina má maximálny počet kamier.</translation>
    </message>
    <message>
        <source>The failed channel(s) are:</source>
        <translation>Neimportované kanály:</translation>
    </message>
    <message>
        <source>The selected channel(s) are already existed in the group.</source>
        <translation>Vybrané kanály už v skupine existujú.</translation>
    </message>
    <message>
        <source>All channel(s) of this device are already existed in the group.</source>
        <translation>Všetky kanály tohto zariadenia už v skupine existujú.</translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation>Import prebehol úspešne!</translation>
    </message>
    <message>
        <source>Please select camera.</source>
        <translation>Vyberte kameru.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>Some camera under this group is being previewed. Are you sure to stop?</source>
        <translation>Niektorá kamera tejto skupiny je v náhľade. Naozaj zastaviť?</translation>
    </message>
    <message>
        <source>Import Camera</source>
        <translation>Import kamier</translation>
    </message>
    <message>
        <source>This Group is cycle previewing. Are you sure to stop?</source>
        <translation>Táto skupina má spustený cyklický náhľad. Naozaj zastaviť?</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>Nepodarilo sa pripojiť k zariadeniu.</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>Bol dosiahnutý maximálny počet zariadení.</translation>
    </message>
    <message>
        <source>Add DVR</source>
        <translation>Pridať DVR</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Pridať zariadenie</translation>
    </message>
    <message>
        <source>No modify device privilege.</source>
        <translation>Chýba oprávnenie na úpravu zariadenia.</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Nastavenie pripojenia</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Modify Device</source>
        <translation>Upraviť zariadenie</translation>
    </message>
    <message>
        <source>No remove device privilege.</source>
        <translation>Chýba oprávnenie na odobratie zariadenia.</translation>
    </message>
    <message>
        <source>There is some channel at preview or playback in this device. Are you sure to delete?</source>
        <translation>Niektorý kanál tohto zariadenia je v náhľade alebo prehrávaní. Naozaj odstrániť?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected device?</source>
        <translation>Naozaj chcete odstrániť vybrané zariadenie?</translation>
    </message>
    <message>
        <source>Remove Device</source>
        <translation>Odobrať zariadenie</translation>
    </message>
    <message>
        <source>No add group privilege.</source>
        <translation>Chýba oprávnenie na pridanie skupiny.</translation>
    </message>
    <message>
        <source>No remote config privilege.</source>
        <translation>Chýba oprávnenie na vzdialenú konfiguráciu.</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Prihlásenie zlyhalo!</translation>
    </message>
</context>
<context>
    <name>CImportStreamClass</name>
    <message>
        <source>CImportStream</source>
        <translation>Import kamier</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>Vybrať zariadenie</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Pridať zariadenie</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>Rozbaliť všetko</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Zbaliť všetko</translation>
    </message>
    <message>
        <source>Import Select</source>
        <translation>Importovať vybrané</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>Importovať všetko</translation>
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
        <translation>Upraviť značku</translation>
    </message>
    <message>
        <source>Tag Time:</source>
        <translation>Čas značky:</translation>
    </message>
    <message>
        <source>Tag Name:</source>
        <translation>Názov značky:</translation>
    </message>
    <message>
        <source>Tag name cannot be empty.</source>
        <translation>Názov značky nesmie byť prázdny.</translation>
    </message>
</context>
<context>
    <name>CMainViewMulit</name>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>This operation will stop current group cycle, do you want continue?</source>
        <translation>Táto operácia zastaví aktuálny cyklus skupiny, chcete pokračovať?</translation>
    </message>
    <message>
        <source>This group is cycle preivewing. Are you sure to stop?</source>
        <translation>Táto skupina má spustený cyklický náhľad. Naozaj zastaviť?</translation>
    </message>
    <message>
        <source>This operation will stop preview, do you want continue?</source>
        <translation>Táto operácia zastaví náhľad, chcete pokračovať?</translation>
    </message>
    <message>
        <source>Search failed!</source>
        <translation>Hľadanie zlyhalo!</translation>
    </message>
    <message>
        <source>Stop Cycling</source>
        <translation>Zastaviť cyklus</translation>
    </message>
    <message>
        <source>Start Cycling</source>
        <translation>Spustiť cyklus</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Zastaviť záznam</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Spustiť záznam</translation>
    </message>
    <message>
        <source>No email privilege.</source>
        <translation>Chýba oprávnenie na e-mail.</translation>
    </message>
    <message>
        <source>Do you want to configure email?</source>
        <translation>Chcete nastaviť e-mail?</translation>
    </message>
    <message>
        <source>Synchronize time successful.</source>
        <translation>Čas bol synchronizovaný.</translation>
    </message>
    <message>
        <source>Get stream state failed.</source>
        <translation>Zistenie stavu streamu zlyhalo.</translation>
    </message>
    <message>
        <source>Relay</source>
        <translation>Sprostredkované</translation>
    </message>
</context>
<context>
    <name>CMainViewMulitWndClass</name>
    <message>
        <source>Start Viewing</source>
        <translation>Spustiť zobrazenie</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Hlasitosť</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Uložiť ako</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odobrať</translation>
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
        <translation>Snímka</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Spustiť záznam</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Predchádzajúci</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Ďalší</translation>
    </message>
    <message>
        <source>Start Cycling</source>
        <translation>Spustiť cyklus</translation>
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
        <translation>Spustiť prehrávanie</translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <translation>Zastaviť prehrávanie</translation>
    </message>
</context>
<context>
    <name>CModifyPasswordDialog</name>
    <message>
        <source>Current password is insecure, please change the password.</source>
        <translation>Aktuálne heslo nie je bezpečné, zmeňte ho.</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Nové heslo:</translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation>Potvrdenie hesla:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornenie</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Heslo nesmie byť prázdne.</translation>
    </message>
    <message>
        <source>Password can contain only letters, digits and ASCII symbols.</source>
        <translation>Heslo môže obsahovať len písmená, číslice a symboly ASCII.</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>Zadané heslá sa nezhodujú.</translation>
    </message>
    <message>
        <source>Please do not use original password!</source>
        <translation>Nepoužívajte pôvodné heslo!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>Password changed successfully!</source>
        <translation>Heslo bolo zmenené!</translation>
    </message>
    <message>
        <source>Password changed failed!</source>
        <translation>Zmena hesla zlyhala!</translation>
    </message>
</context>
<context>
    <name>CPTZAddPatrolPath</name>
    <message>
        <source>Patrol time ranges from 1 to 30.</source>
        <translation>Čas hliadky: 1 až 30.</translation>
    </message>
    <message>
        <source>Patrol speed ranges from 1 to 40.</source>
        <translation>Rýchlosť hliadky: 1 až 40.</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Predvoľba:</translation>
    </message>
    <message>
        <source>Patrol Time:</source>
        <translation>Čas hliadky:</translation>
    </message>
    <message>
        <source>Patrol Speed:</source>
        <translation>Rýchlosť hliadky:</translation>
    </message>
</context>
<context>
    <name>CPTZControlClass</name>
    <message>
        <source>One-Touch Focus</source>
        <translation>Zaostrenie jedným dotykom</translation>
    </message>
    <message>
        <source>3D Positioning</source>
        <translation>3D polohovanie</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Svetlo</translation>
    </message>
    <message>
        <source>Wiper</source>
        <translation>Stierač</translation>
    </message>
    <message>
        <source>Lens Initialization</source>
        <translation>Inicializácia objektívu</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Predvoľba</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Vzor</translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation>Hliadka</translation>
    </message>
</context>
<context>
    <name>CPTZControlWnd</name>
    <message>
        <source>controls PTZ failed.</source>
        <translation>ovládanie PTZ zlyhalo.</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Onekey focus failed.</source>
        <translation>Zaostrenie jedným dotykom zlyhalo.</translation>
    </message>
    <message>
        <source>Reset length failed.</source>
        <translation>Reset objektívu zlyhal.</translation>
    </message>
    <message>
        <source>Preset </source>
        <translation>Predvoľba </translation>
    </message>
    <message>
        <source>Call Preset</source>
        <translation>Vyvolať predvoľbu</translation>
    </message>
    <message>
        <source>Add/Modify Preset</source>
        <translation>Pridať/upraviť predvoľbu</translation>
    </message>
    <message>
        <source>Remove Preset</source>
        <translation>Odobrať predvoľbu</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Č.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Názov</translation>
    </message>
    <message>
        <source>Call Pattern</source>
        <translation>Vyvolať vzor</translation>
    </message>
    <message>
        <source>Stop Pattern</source>
        <translation>Zastaviť vzor</translation>
    </message>
    <message>
        <source>Start Recording Pattern</source>
        <translation>Spustiť záznam vzoru</translation>
    </message>
    <message>
        <source>Stop Recording Pattern</source>
        <translation>Zastaviť záznam vzoru</translation>
    </message>
    <message>
        <source>Call Patrol</source>
        <translation>Vyvolať hliadku</translation>
    </message>
    <message>
        <source>Stop Patrol</source>
        <translation>Zastaviť hliadku</translation>
    </message>
    <message>
        <source>Modify patrol point</source>
        <translation>Upraviť bod hliadky</translation>
    </message>
    <message>
        <source>Add Preset</source>
        <translation>Pridať predvoľbu</translation>
    </message>
    <message>
        <source>Modify Preset</source>
        <translation>Upraviť predvoľbu</translation>
    </message>
    <message>
        <source>This preset name already exist.</source>
        <translation>Tento názov predvoľby už existuje.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>Are you sure want to delete?</source>
        <translation>Naozaj chcete odstrániť?</translation>
    </message>
    <message>
        <source>Delete preset failed: </source>
        <translation>Odstránenie predvoľby zlyhalo: </translation>
    </message>
    <message>
        <source>Delete preset success.</source>
        <translation>Predvoľba bola odstránená.</translation>
    </message>
    <message>
        <source>Please stop recording pattern!</source>
        <translation>Zastavte záznam vzoru!</translation>
    </message>
    <message>
        <source>Time can&apos;t be empty.</source>
        <translation>Čas nesmie byť prázdny.</translation>
    </message>
    <message>
        <source>Speed can&apos;t be empty.</source>
        <translation>Rýchlosť nesmie byť prázdna.</translation>
    </message>
    <message>
        <source>The total patrol path number has already achieved maximum.</source>
        <translation>Celkový počet trás hliadok už dosiahol maximum.</translation>
    </message>
    <message>
        <source>Add patrol point</source>
        <translation>Pridať bod hliadky</translation>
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
        <translation>Informácie</translation>
    </message>
    <message>
        <source>This operation will stop all cycle preview, do you want continue?</source>
        <translation>Táto operácia zastaví všetok cyklický náhľad, chcete pokračovať?</translation>
    </message>
</context>
<context>
    <name>CPicturePlayWnd</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Predchádzajúci</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Ďalší</translation>
    </message>
    <message>
        <source>Picture Player</source>
        <translation>Prehliadač obrázkov</translation>
    </message>
    <message>
        <source>The picture could not be downloaded.</source>
        <translation>Obrázok nemožno stiahnuť.</translation>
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
        <translation>Rozbaliť všetko</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Zbaliť všetko</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>Do you want to stop playback?</source>
        <translation>Chcete zastaviť prehrávanie?</translation>
    </message>
    <message>
        <source>Card cannot be empty.</source>
        <translation>Karta nesmie byť prázdna.</translation>
    </message>
    <message>
        <source>Remote Recording Files Query</source>
        <translation>Hľadanie súborov záznamu v zariadení</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Značka</translation>
    </message>
    <message>
        <source>Smart Search</source>
        <translation>Inteligentné hľadanie</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Hľadať...</translation>
    </message>
    <message>
        <source>Please select a camera to search.</source>
        <translation>Vyberte kameru na hľadanie.</translation>
    </message>
    <message>
        <source>Set Synchronizing playback failed!</source>
        <translation>Nastavenie synchrónneho prehrávania zlyhalo!</translation>
    </message>
    <message>
        <source>Set volume failed!</source>
        <translation>Nastavenie hlasitosti zlyhalo!</translation>
    </message>
    <message>
        <source>Draw Area</source>
        <translation>Nakresliť oblasť</translation>
    </message>
    <message>
        <source>All Area</source>
        <translation>Celá oblasť</translation>
    </message>
    <message>
        <source>Clear Area</source>
        <translation>Vymazať oblasť</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Štart</translation>
    </message>
    <message>
        <source>Previous Event</source>
        <translation>Predchádzajúca udalosť</translation>
    </message>
    <message>
        <source>Next Event</source>
        <translation>Ďalšia udalosť</translation>
    </message>
    <message>
        <source>Close Analysis</source>
        <translation>Zatvoriť analýzu</translation>
    </message>
    <message>
        <source>P2P</source>
        <translation>P2P</translation>
    </message>
    <message>
        <source>Relay</source>
        <translation>Sprostredkované</translation>
    </message>
</context>
<context>
    <name>CPlayWndFrame</name>
    <message>
        <source>Digital Zoom</source>
        <translation>Digitálny zoom</translation>
    </message>
</context>
<context>
    <name>CPlaybackDownLoad</name>
    <message>
        <source>Wait</source>
        <translation>Čakanie</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Čas začiatku</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Čas konca</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Veľkosť</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation>Názov značky</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>Čas značky</translation>
    </message>
    <message>
        <source>Files download</source>
        <translation>Sťahovanie súborov</translation>
    </message>
    <message>
        <source>The segment</source>
        <translation>Úsek</translation>
    </message>
    <message>
        <source>the start time should be earlier than end time.</source>
        <translation>čas začiatku musí byť skôr ako čas konca.</translation>
    </message>
    <message>
        <source>The time cross.</source>
        <translation>Časové úseky sa prekrývajú.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Neznáme</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>Spustenie vzdialeného sťahovania zlyhalo!</translation>
    </message>
    <message>
        <source>Flow control set when downloading.</source>
        <translation>Obmedzenie toku nastavené pri sťahovaní.</translation>
    </message>
    <message>
        <source>Flow control set successful.</source>
        <translation>Obmedzenie toku bolo nastavené.</translation>
    </message>
    <message>
        <source>Flow control set failed.</source>
        <translation>Nastavenie obmedzenia toku zlyhalo.</translation>
    </message>
    <message>
        <source>Start Remote Files Download</source>
        <translation>Spustiť vzdialené sťahovanie súborov</translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation>Ručne zastavené</translation>
    </message>
    <message>
        <source>Stop Remote Files Download</source>
        <translation>Zastaviť vzdialené sťahovanie súborov</translation>
    </message>
    <message>
        <source>Download Completed.</source>
        <translation>Sťahovanie dokončené.</translation>
    </message>
    <message>
        <source>Download Exception.</source>
        <translation>Porucha sťahovania.</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>Porucha sťahovania</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Sťahovanie</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>Sťahovanie dokončené</translation>
    </message>
</context>
<context>
    <name>CPlaybackDownloadClass</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>Download By File</source>
        <translation>Stiahnuť podľa súboru</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Čas začiatku</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Čas konca</translation>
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
        <translation>Stiahnuť podľa času</translation>
    </message>
    <message>
        <source>Download Tags</source>
        <translation>Stiahnuť značky</translation>
    </message>
    <message>
        <source>All selected files size:</source>
        <translation>Veľkosť všetkých vybraných súborov:</translation>
    </message>
    <message>
        <source>The remaining disk space size:</source>
        <translation>Zostávajúce miesto na disku:</translation>
    </message>
    <message>
        <source>Flow Control(kbps):</source>
        <translation>Obmedzenie toku (kb/s):</translation>
    </message>
    <message>
        <source>ranges from 0 to 49152</source>
        <translation>rozsah 0 až 49152</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Nastaviť</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Stiahnuť</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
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
        <translation>Názov značky</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>Čas značky</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Umiestnenie</translation>
    </message>
    <message>
        <source>Please stop download tag first.</source>
        <translation>Najprv zastavte sťahovanie značiek.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the tag?</source>
        <translation>Naozaj chcete odstrániť značku?</translation>
    </message>
</context>
<context>
    <name>CPlaybackSearchThread</name>
    <message>
        <source>Search for label files failed.</source>
        <translation>Hľadanie súborov značiek zlyhalo.</translation>
    </message>
    <message>
        <source>Searching completed.</source>
        <translation>Hľadanie dokončené.</translation>
    </message>
    <message>
        <source>no smart file.</source>
        <translation>žiadny inteligentný súbor.</translation>
    </message>
    <message>
        <source>Failed to find file camera(s) are:</source>
        <translation>Kamery, pri ktorých sa nepodarilo nájsť súbory:</translation>
    </message>
</context>
<context>
    <name>CPlaybackTagToolBar</name>
    <message>
        <source>Quick Add Tag</source>
        <translation>Rýchlo pridať značku</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>Pridať vlastnú značku</translation>
    </message>
    <message>
        <source>Edit Tag</source>
        <translation>Upraviť značku</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zatvoriť</translation>
    </message>
</context>
<context>
    <name>CPlaybackWidgetClass</name>
    <message>
        <source>CPlayBackWidget</source>
        <translation>Prehrávanie</translation>
    </message>
    <message>
        <source>File Type:</source>
        <translation>Typ súboru:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hľadať</translation>
    </message>
    <message>
        <source>Synchronous Playback</source>
        <translation>Synchrónne prehrávanie</translation>
    </message>
    <message>
        <source>Synchronous</source>
        <translation>Synchrónne</translation>
    </message>
    <message>
        <source>Query By Card No.</source>
        <translation>Hľadať podľa čísla karty</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>StopAll</source>
        <translation>Zastaviť všetko</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Celá obrazovka</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Hlasitosť</translation>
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
        <translation>Rýchlo pridať značku</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>Pridať vlastnú značku</translation>
    </message>
    <message>
        <source>DownLoad Tag</source>
        <translation>Stiahnuť značku</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Snímka</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Spustiť záznam</translation>
    </message>
    <message>
        <source>Start Talking</source>
        <translation>Začať hovor</translation>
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
        <translation>Konfigurácia kamery</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>Zastaviť náhľad</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Prepnúť</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Zapnúť zvuk</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Digitálny zoom</translation>
    </message>
    <message>
        <source>Open Voice</source>
        <translation>Zapnúť hlas</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Prehrať</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rýchlo</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Pomaly</translation>
    </message>
    <message>
        <source>Single Frame</source>
        <translation>Jedna snímka</translation>
    </message>
    <message>
        <source>tracking zoom ratio</source>
        <translation>pomer zoomu sledovania</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Späť</translation>
    </message>
</context>
<context>
    <name>CPreviewPlayDlg</name>
    <message>
        <source>Preview</source>
        <translation>Náhľad</translation>
    </message>
    <message>
        <source>Preview failed!</source>
        <translation>Náhľad zlyhal!</translation>
    </message>
</context>
<context>
    <name>CPreviewPlayWnd</name>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>Načítanie streamu zlyhalo, prebieha opätovné pripojenie.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Prehrať</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>No preview privilege.</source>
        <translation>Chýba oprávnenie na náhľad.</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Zastaviť záznam</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Spustiť záznam</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Vypnúť zvuk</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Zapnúť zvuk</translation>
    </message>
    <message>
        <source>The disk free space is not enough for recording.</source>
        <translation>Na disku nie je dosť voľného miesta na záznam.</translation>
    </message>
    <message>
        <source>Reconnect successful.</source>
        <translation>Opätovné pripojenie prebehlo úspešne.</translation>
    </message>
    <message>
        <source>start 3D position failed.</source>
        <translation>spustenie 3D polohovania zlyhalo.</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pozastaviť</translation>
    </message>
    <message>
        <source>Normal Play</source>
        <translation>Normálne prehrávanie</translation>
    </message>
    <message>
        <source> No remote record privilege.</source>
        <translation> Chýba oprávnenie na vzdialený záznam.</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>spustenie záznamu zlyhalo.</translation>
    </message>
    <message>
        <source>Add tag failed!</source>
        <translation>Pridanie značky zlyhalo!</translation>
    </message>
    <message>
        <source>Please stop download first.</source>
        <translation>Najprv zastavte sťahovanie.</translation>
    </message>
    <message>
        <source>Add Custom Tag</source>
        <translation>Pridať vlastnú značku</translation>
    </message>
    <message>
        <source>Files download</source>
        <translation>Sťahovanie súborov</translation>
    </message>
    <message>
        <source>Playback finished.</source>
        <translation>Prehrávanie dokončené.</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Zastaviť záznam</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Spustiť záznam</translation>
    </message>
    <message>
        <source>Close Voice</source>
        <translation>Vypnúť hlas</translation>
    </message>
    <message>
        <source>Open Voice</source>
        <translation>Zapnúť hlas</translation>
    </message>
    <message>
        <source>Download complete!</source>
        <translation>Sťahovanie dokončené!</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Snímka</translation>
    </message>
    <message>
        <source>Start Talking</source>
        <translation>Začať hovor</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>Ovládanie PTZ</translation>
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
        <translation>Konfigurácia kamery</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Synchronizovať čas</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>Zastaviť náhľad</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Prehrávanie</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Ukončiť celú obrazovku</translation>
    </message>
    <message>
        <source>Start intelligent analysis</source>
        <translation>Spustiť inteligentnú analýzu</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Štart</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rýchlo</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Pomaly</translation>
    </message>
    <message>
        <source>Play Single Frame</source>
        <translation>Prehrať jednu snímku</translation>
    </message>
    <message>
        <source>Quick Add Tag</source>
        <translation>Rýchlo pridať značku</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>Pridať vlastnú značku</translation>
    </message>
    <message>
        <source>Download Tag</source>
        <translation>Stiahnuť značku</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Náhľad</translation>
    </message>
    <message>
        <source>Stop Talking</source>
        <translation>Ukončiť hovor</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Celá obrazovka</translation>
    </message>
    <message>
        <source>Get Intelligent State failed.</source>
        <translation>Zistenie inteligentného stavu zlyhalo.</translation>
    </message>
    <message>
        <source>Start Record</source>
        <translation>Spustiť záznam</translation>
    </message>
    <message>
        <source>This camera is recording, continue will stop recording first. Are you sure you want to continue?</source>
        <translation>Táto kamera nahráva; pokračovanie najprv zastaví záznam. Naozaj chcete pokračovať?</translation>
    </message>
    <message>
        <source>Voice talk exception.</source>
        <translation>Porucha hlasovej komunikácie.</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>Zapnutie zvuku zlyhalo.</translation>
    </message>
    <message>
        <source>Synchronize time successful.</source>
        <translation>Čas bol synchronizovaný.</translation>
    </message>
    <message>
        <source>Stop intelligent analysis</source>
        <translation>Zastaviť inteligentnú analýzu</translation>
    </message>
    <message>
        <source>Failed to start intelligent analysis.</source>
        <translation>Spustenie inteligentnej analýzy zlyhalo.</translation>
    </message>
    <message>
        <source>Failed to stop intelligent analysis</source>
        <translation>Zastavenie inteligentnej analýzy zlyhalo</translation>
    </message>
    <message>
        <source>Failed to get the tracking zoom ratio value.</source>
        <translation>Získanie hodnoty pomeru zoomu sledovania zlyhalo.</translation>
    </message>
    <message>
        <source>Failed to get the tracking zoom ratio value </source>
        <translation>Získanie hodnoty pomeru zoomu sledovania zlyhalo </translation>
    </message>
    <message>
        <source>Failed to set the tracking zoom ratio value</source>
        <translation>Nastavenie hodnoty pomeru zoomu sledovania zlyhalo</translation>
    </message>
</context>
<context>
    <name>CRemotePlayWnd</name>
    <message>
        <source>Player</source>
        <translation>Prehrávač</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>Spustiť vzdialené prehrávanie</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>Zastaviť vzdialené prehrávanie</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>Spustenie vzdialeného prehrávania zlyhalo!</translation>
    </message>
    <message>
        <source>The video file does not support voice.</source>
        <translation>Videosúbor nepodporuje zvuk.</translation>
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
        <translation>Názov značky</translation>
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
        <translation>Obmedzenie toku (kb/s):</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Nastaviť</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Stiahnuť</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Čakanie</translation>
    </message>
    <message>
        <source>Please select download file.</source>
        <translation>Vyberte súbor na stiahnutie.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Chýba oprávnenie na vzdialené sťahovanie.</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>Spustenie vzdialeného sťahovania zlyhalo!</translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation>Ručne zastavené</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>Porucha sťahovania</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Sťahovanie</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>Sťahovanie dokončené</translation>
    </message>
    <message>
        <source>Download Completed.</source>
        <translation>Sťahovanie dokončené.</translation>
    </message>
    <message>
        <source>Flow control set successful.</source>
        <translation>Obmedzenie toku bolo nastavené.</translation>
    </message>
    <message>
        <source>Flow control set failed.</source>
        <translation>Nastavenie obmedzenia toku zlyhalo.</translation>
    </message>
</context>
<context>
    <name>CSCEServerCfgDlg</name>
    <message>
        <source>Resolution:</source>
        <translation>Rozlíšenie:</translation>
    </message>
    <message>
        <source>Max BitRate:</source>
        <translation>Max. dátový tok:</translation>
    </message>
    <message>
        <source>Kbps</source>
        <translation>kb/s</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Snímková frekvencia:</translation>
    </message>
    <message>
        <source>Max bitrate ranges from 32 to 16384.</source>
        <translation>Max. dátový tok: 32 až 16384.</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Vlastné</translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation>Uloženie zlyhalo.</translation>
    </message>
    <message>
        <source>Max bit rate ranges from 32 to 16384.</source>
        <translation>Max. dátový tok: 32 až 16384.</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Uložené.</translation>
    </message>
</context>
<context>
    <name>CSoundTalkMgr</name>
    <message>
        <source>Start voice talking failed.</source>
        <translation>Spustenie hlasovej komunikácie zlyhalo.</translation>
    </message>
</context>
<context>
    <name>CStreamStateClass</name>
    <message>
        <source>Group Name:</source>
        <translation>Názov skupiny:</translation>
    </message>
    <message>
        <source>Camera Name:</source>
        <translation>Názov kamery:</translation>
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
        <translation>Stav hardvéru</translation>
    </message>
    <message>
        <source>Bitrate(Kbps)</source>
        <translation>Dátový tok (kb/s)</translation>
    </message>
    <message>
        <source>Connect Number</source>
        <translation>Počet pripojení</translation>
    </message>
    <message>
        <source>Connected IP Camera</source>
        <translation>Pripojená IP kamera</translation>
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
        <translation>Strata</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normálny</translation>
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
        <translation>Upraviť značku</translation>
    </message>
    <message>
        <source>Delete tag</source>
        <translation>Odstrániť značku</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the tag?</source>
        <translation>Naozaj chcete odstrániť značku?</translation>
    </message>
</context>
<context>
    <name>CTimeSliderFilterPopup</name>
    <message>
        <source>All</source>
        <translation>Všetko</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>CUiPlayerWndBottom</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
</context>
<context>
    <name>CyclePreviewCtrl</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>Single Window Cycle</source>
        <translation>Cyklus v jednom okne</translation>
    </message>
    <message>
        <source>More Windows Cycle</source>
        <translation>Cyklus vo viacerých oknách</translation>
    </message>
    <message>
        <source>Dwell Time</source>
        <translation>Čas zotrvania</translation>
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
        <translation>Počas náhľadu nemožno konfigurovať.</translation>
    </message>
</context>
<context>
    <name>DeviceBroadCastModel</name>
    <message>
        <source>All</source>
        <translation>Všetko</translation>
    </message>
    <message>
        <source>Start Broadcast</source>
        <translation>Spustiť vysielanie</translation>
    </message>
    <message>
        <source>Stop Broadcast</source>
        <translation>Zastaviť vysielanie</translation>
    </message>
    <message>
        <source>No broadcast privilege.</source>
        <translation>Chýba oprávnenie na vysielanie.</translation>
    </message>
    <message>
        <source>Start broadcast failed!</source>
        <translation>Spustenie vysielania zlyhalo!</translation>
    </message>
</context>
<context>
    <name>MainViewBusiness</name>
    <message>
        <source>logins failed.</source>
        <translation>prihlásenie zlyhalo.</translation>
    </message>
    <message>
        <source>Synchronize time failed.</source>
        <translation>Synchronizácia času zlyhala.</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>Snímka zlyhala.</translation>
    </message>
</context>
<context>
    <name>ModifyPasswordClass</name>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Heslo nesmie obsahovať znak (&apos;).</translation>
    </message>
</context>
<context>
    <name>QtDscv</name>
    <message>
        <source>return</source>
        <translation>späť</translation>
    </message>
    <message>
        <source>Online Device Monitor</source>
        <translation>Monitor zariadení online</translation>
    </message>
    <message>
        <source>Basic Info</source>
        <translation>Základné údaje</translation>
    </message>
    <message>
        <source>Mac Address:</source>
        <translation>MAC adresa:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Verzia softvéru:</translation>
    </message>
    <message>
        <source>Device Serial:</source>
        <translation>Sériové č. zariadenia:</translation>
    </message>
    <message>
        <source>Network Info</source>
        <translation>Sieťové údaje</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP adresa:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Maska podsiete:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>Port zariadenia: 2000 až 65535.</translation>
    </message>
    <message>
        <source>Input Password to Modify Network Info:</source>
        <translation>Na zmenu sieťových údajov zadajte heslo:</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Comeback Default Password</source>
        <translation>Obnoviť predvolené heslo</translation>
    </message>
    <message>
        <source>Comeback</source>
        <translation>Obnoviť</translation>
    </message>
    <message>
        <source>Refresh(Dscv updates every 15 seconds)</source>
        <translation>Obnoviť (vyhľadávanie sa obnovuje každých 15 sekúnd)</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>Vybrať zariadenie</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Áno</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Please select a device.</source>
        <translation>Vyberte zariadenie.</translation>
    </message>
    <message>
        <source>IP address cannot be empty.</source>
        <translation>IP adresa nesmie byť prázdna.</translation>
    </message>
    <message>
        <source>IP Address not correct.</source>
        <translation>IP adresa nie je správna.</translation>
    </message>
    <message>
        <source>Subnet mask cannot be empty.</source>
        <translation>Maska podsiete nesmie byť prázdna.</translation>
    </message>
    <message>
        <source>Subnet Mask not correct.</source>
        <translation>Maska podsiete nie je správna.</translation>
    </message>
    <message>
        <source>Modify network parameter failed!</source>
        <translation>Zmena sieťových parametrov zlyhala!</translation>
    </message>
    <message>
        <source>Modify network parameter succeed.</source>
        <translation>Sieťové parametre boli zmenené.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Heslo nesmie byť prázdne.</translation>
    </message>
    <message>
        <source>Restore default password succeed.</source>
        <translation>Predvolené heslo bolo obnovené.</translation>
    </message>
    <message>
        <source>Restore default password failed!</source>
        <translation>Obnovenie predvoleného hesla zlyhalo!</translation>
    </message>
    <message>
        <source>These devices already exist.</source>
        <translation>Tieto zariadenia už existujú.</translation>
    </message>
    <message>
        <source>This device already exist.</source>
        <translation>Toto zariadenie už existuje.</translation>
    </message>
    <message>
        <source>Are you sure you want to add these devices?</source>
        <translation>Naozaj chcete pridať tieto zariadenia?</translation>
    </message>
    <message>
        <source>Are you sure you want to add this device?</source>
        <translation>Naozaj chcete pridať toto zariadenie?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>Online Device</source>
        <translation>Zariadenia online</translation>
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
        <translation>Pridané</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Typ zariadenia</translation>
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
        <translation>Čas začiatku</translation>
    </message>
</context>
<context>
    <name>SnapShotDialog</name>
    <message>
        <source>Snapshot</source>
        <translation>Snímka</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Vyberte súbor</translation>
    </message>
    <message>
        <source>Image Files(*.png *.jpg *jpeg *.bmp)</source>
        <translation>Súbory obrázkov(*.png *.jpg *jpeg *.bmp)</translation>
    </message>
    <message>
        <source>Preview Snapshot File</source>
        <translation>Súbor snímky z náhľadu</translation>
    </message>
</context>
<context>
    <name>pAboutWnd</name>
    <message>
        <source>About</source>
        <translation>O programe</translation>
    </message>
    <message>
        <source>Copyright (C) Vantic. All rights reserved.</source>
        <translation>Copyright (C) Vantic. Všetky práva vyhradené.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Názov:</translation>
    </message>
    <message>
        <source>Vantic</source>
        <translation>Vantic</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Verzia:</translation>
    </message>
    <message>
        <source>v1.01.00.07</source>
        <translation>v1.01.00.07</translation>
    </message>
    <message>
        <source>Camera number for management:</source>
        <translation>Počet spravovaných kamier:</translation>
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
        <translation>predchádzajúci</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Ďalší</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Koniec</translation>
    </message>
</context>
<context>
    <name>CBasePlayWndClass</name>
    <message>
        <source>CBasePlayWnd</source>
        <translation>Prehrávač</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>rýchlosť</translation>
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
        <translation>Formulár</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>rýchlosť</translation>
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
        <translation>Bez predzáznamu</translation>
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
        <translation>Bez obmedzenia</translation>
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
        <translation>Nie</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Áno</translation>
    </message>
    <message>
        <source>Duration ranges from 0 to 60.</source>
        <translation>Trvanie: 0 až 60.</translation>
    </message>
</context>
<context>
    <name>AdvancedRecordCfgClass</name>
    <message>
        <source>AdvancedRecordCfg</source>
        <translation>Rozšírené nastavenie záznamu</translation>
    </message>
    <message>
        <source>Pre Record:</source>
        <translation>Predzáznam:</translation>
    </message>
    <message>
        <source>Post Record:</source>
        <translation>Dozáznam:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Trvanie:</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Deň</translation>
    </message>
    <message>
        <source>Redundant:</source>
        <translation>Redundantný:</translation>
    </message>
    <message>
        <source>Audio Record:</source>
        <translation>Záznam zvuku:</translation>
    </message>
    <message>
        <source>Enable CABAC:</source>
        <translation>Povoliť CABAC:</translation>
    </message>
</context>
<context>
    <name>AdvancedResolutionCfg</name>
    <message>
        <source>Full Frame</source>
        <translation>Plná snímka</translation>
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
        <translation>Premenlivý</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>Konštantný</translation>
    </message>
    <message>
        <source>I frame interval ranges from 1 to 400.</source>
        <translation>Interval I-snímok: 1 až 400.</translation>
    </message>
    <message>
        <source>Max bitrate ranges from 32 to 16384.</source>
        <translation>Max. dátový tok: 32 až 16384.</translation>
    </message>
    <message>
        <source>%1Kbps</source>
        <translation>%1 kb/s</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Nízka</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Stredná</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Vysoká</translation>
    </message>
    <message>
        <source>self-define</source>
        <translation>vlastné</translation>
    </message>
    <message>
        <source>Max bitrate ranges from %1 to %2.</source>
        <translation>Max. dátový tok: %1 až %2.</translation>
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
        <translation>Dátový tok:</translation>
    </message>
    <message>
        <source>Max Bitrate:</source>
        <translation>Max. dátový tok:</translation>
    </message>
    <message>
        <source>I frame interval cannot be empty.</source>
        <translation>Interval I-snímok nesmie byť prázdny.</translation>
    </message>
    <message>
        <source>Max bit rate cannot be empty.</source>
        <translation>Max. dátový tok nesmie byť prázdny.</translation>
    </message>
    <message>
        <source>Max bit rate ranges from 32 to 16384.</source>
        <translation>Max. dátový tok: 32 až 16384.</translation>
    </message>
</context>
<context>
    <name>AdvancedResolutionCfgClass</name>
    <message>
        <source>AdvancedResolutionCfg</source>
        <translation>Rozšírené nastavenie streamu</translation>
    </message>
    <message>
        <source>Stream Type:</source>
        <translation>Typ streamu:</translation>
    </message>
    <message>
        <source>Bitrate Type:</source>
        <translation>Typ dátového toku:</translation>
    </message>
    <message>
        <source>Max Bitrate:</source>
        <translation>Max. dátový tok:</translation>
    </message>
    <message>
        <source>Kbps</source>
        <translation>kb/s</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Snímková frekvencia:</translation>
    </message>
    <message>
        <source>Frame Type:</source>
        <translation>Typ snímok:</translation>
    </message>
    <message>
        <source>I Frame Interval:</source>
        <translation>Interval I-snímok:</translation>
    </message>
    <message>
        <source>Video Encode Type:</source>
        <translation>Typ kódovania videa:</translation>
    </message>
    <message>
        <source>Video Encode Complexity:</source>
        <translation>Zložitosť kódovania videa:</translation>
    </message>
    <message>
        <source>Enable Drawn Frame</source>
        <translation>Povoliť preriedenie snímok</translation>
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
        <translation>Rozšírené nastavenie snímok</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Nepretržite</translation>
    </message>
    <message>
        <source>Continuous:</source>
        <translation>Nepretržite:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Rozlíšenie:</translation>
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
        <translation>Udalosť</translation>
    </message>
    <message>
        <source>Event:</source>
        <translation>Udalosť:</translation>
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
        <translation>Predvolené.</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Uložené.</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Uloženie zlyhalo!</translation>
    </message>
    <message>
        <source>Input exposure time is not correct.</source>
        <translation>Zadaný čas expozície nie je správny.</translation>
    </message>
    <message>
        <source>Save successful!</source>
        <translation>Uložené!</translation>
    </message>
    <message>
        <source> Network anomalies, %1 fails to obtain capability set. Error code: %2.</source>
        <translation> Porucha siete, %1 nezískal súbor schopností. Kód chyby: %2.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>Settings modified, do you want to save?</source>
        <translation>Nastavenie bolo zmenené, chcete ho uložiť?</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Nízka</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Stredná</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Vysoká</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Zakázať</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Povoliť</translation>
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
        <translation>Ručne</translation>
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
        <translation>Automatické riadenie</translation>
    </message>
    <message>
        <source>Auto Trace</source>
        <translation>Automatické sledovanie</translation>
    </message>
    <message>
        <source>One Push</source>
        <translation>Jedným stlačením</translation>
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
        <translation>Sodíkové svetlo auto</translation>
    </message>
    <message>
        <source>Autotrace</source>
        <translation>Automatické sledovanie</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Vlastné</translation>
    </message>
    <message>
        <source>Auto Iris</source>
        <translation>Automatická clona</translation>
    </message>
    <message>
        <source>Manual Iris</source>
        <translation>Ručná clona</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Deň</translation>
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
        <translation>Normálny režim</translation>
    </message>
    <message>
        <source>Expert Mode</source>
        <translation>Expertný režim</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nahor</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Nadol</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vľavo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Vpravo</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Vlastné</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Zapnuté</translation>
    </message>
    <message>
        <source>Left-Right</source>
        <translation>Vľavo-vpravo</translation>
    </message>
    <message>
        <source>Up-Down</source>
        <translation>Nahor-nadol</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Stred</translation>
    </message>
    <message>
        <source>BNC Output</source>
        <translation>Výstup BNC</translation>
    </message>
    <message>
        <source>HDMI Disable</source>
        <translation>HDMI vypnuté</translation>
    </message>
</context>
<context>
    <name>CCDParamClass</name>
    <message>
        <source>CCDParam</source>
        <translation>Parametre obrazu</translation>
    </message>
    <message>
        <source>Video Parameters</source>
        <translation>Parametre videa</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>Vyváženie bielej</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Expozícia</translation>
    </message>
    <message>
        <source>WDR</source>
        <translation>WDR</translation>
    </message>
    <message>
        <source>Day Night Filter</source>
        <translation>Filter deň/noc</translation>
    </message>
    <message>
        <source>Gamma Correction</source>
        <translation>Korekcia gama</translation>
    </message>
    <message>
        <source>Digital Noise Reduction</source>
        <translation>Digitálna redukcia šumu</translation>
    </message>
    <message>
        <source>Back Light</source>
        <translation>Protisvetlo</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Ostatné</translation>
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
        <translation>Sýtosť:</translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation>Odtieň:</translation>
    </message>
    <message>
        <source>Sharpness:</source>
        <translation>Ostrosť:</translation>
    </message>
    <message>
        <source>Gain:</source>
        <translation>Zosilnenie:</translation>
    </message>
    <message>
        <source>White Balance Mode:</source>
        <translation>Režim vyváženia bielej:</translation>
    </message>
    <message>
        <source>White Balance R Gain:</source>
        <translation>Zosilnenie R vyváženia bielej:</translation>
    </message>
    <message>
        <source>White Balance B Gain:</source>
        <translation>Zosilnenie B vyváženia bielej:</translation>
    </message>
    <message>
        <source>Exposure Mode:</source>
        <translation>Režim expozície:</translation>
    </message>
    <message>
        <source>Exposure Time:</source>
        <translation>Čas expozície:</translation>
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
        <translation>Úroveň automatickej clony:</translation>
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
        <translation>Režim filtra:</translation>
    </message>
    <message>
        <source>Day -&gt; Night:</source>
        <translation>Deň -&gt; noc:</translation>
    </message>
    <message>
        <source>Night -&gt; Day:</source>
        <translation>Noc -&gt; deň:</translation>
    </message>
    <message>
        <source>Filter Time:</source>
        <translation>Čas filtra:</translation>
    </message>
    <message>
        <source>Gamma Correction:</source>
        <translation>Korekcia gama:</translation>
    </message>
    <message>
        <source>Correction level:</source>
        <translation>Úroveň korekcie:</translation>
    </message>
    <message>
        <source>Digital Noise Reduction:</source>
        <translation>Digitálna redukcia šumu:</translation>
    </message>
    <message>
        <source>DNR Level:</source>
        <translation>Úroveň DNR:</translation>
    </message>
    <message>
        <source>DNR Spectral Level:</source>
        <translation>Priestorová úroveň DNR:</translation>
    </message>
    <message>
        <source>DNR Temporal Level:</source>
        <translation>Časová úroveň DNR:</translation>
    </message>
    <message>
        <source>Back Light Mode:</source>
        <translation>Režim protisvetla:</translation>
    </message>
    <message>
        <source>Back Light Level:</source>
        <translation>Úroveň protisvetla:</translation>
    </message>
    <message>
        <source>Power Line Frequency:</source>
        <translation>Frekvencia elektrickej siete:</translation>
    </message>
    <message>
        <source>Mirror:</source>
        <translation>Zrkadlenie:</translation>
    </message>
    <message>
        <source>Digital Zoom:</source>
        <translation>Digitálny zoom:</translation>
    </message>
    <message>
        <source>Dead Pixel Detect:</source>
        <translation>Detekcia chybných pixelov:</translation>
    </message>
    <message>
        <source>EPTZ:</source>
        <translation>EPTZ:</translation>
    </message>
    <message>
        <source>Local Output:</source>
        <translation>Miestny výstup:</translation>
    </message>
    <message>
        <source>Line Encode:</source>
        <translation>Riadkové kódovanie:</translation>
    </message>
    <message>
        <source>Mode Trans:</source>
        <translation>Prevod režimu:</translation>
    </message>
    <message>
        <source>Scene Mode:</source>
        <translation>Režim scény:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predvolené</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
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
        <translation>Začiatok pohybu</translation>
    </message>
    <message>
        <source>Motion Detection Stops</source>
        <translation>Koniec pohybu</translation>
    </message>
    <message>
        <source>Video Tampering Starts</source>
        <translation>Začiatok sabotáže videa</translation>
    </message>
    <message>
        <source>Video Tampering Stops</source>
        <translation>Koniec sabotáže videa</translation>
    </message>
    <message>
        <source>Signal Lost</source>
        <translation>Strata signálu</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>Neoprávnený prístup</translation>
    </message>
    <message>
        <source>HDD Full</source>
        <translation>HDD plný</translation>
    </message>
    <message>
        <source>HDD Fault</source>
        <translation>Chyba HDD</translation>
    </message>
    <message>
        <source>DCD Lost</source>
        <translation>Strata DCD</translation>
    </message>
    <message>
        <source>IP Address Conflict</source>
        <translation>Konflikt IP adries</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>Prerušenie siete</translation>
    </message>
    <message>
        <source>Record Fault</source>
        <translation>Chyba záznamu</translation>
    </message>
    <message>
        <source>IPC Link Disconnect</source>
        <translation>Odpojenie IPC</translation>
    </message>
    <message>
        <source>Video Input Exception</source>
        <translation>Porucha videovstupu</translation>
    </message>
    <message>
        <source>IP camera has duplicated IP address</source>
        <translation>IP kamera má duplicitnú IP adresu</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Zapnutie</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Vypnutie</translation>
    </message>
    <message>
        <source>Illegal Shutdown</source>
        <translation>Nesprávne vypnutie</translation>
    </message>
    <message>
        <source>Local Reboot Device</source>
        <translation>Miestny reštart zariadenia</translation>
    </message>
    <message>
        <source>Local Login</source>
        <translation>Miestne prihlásenie</translation>
    </message>
    <message>
        <source>Local Logout</source>
        <translation>Miestne odhlásenie</translation>
    </message>
    <message>
        <source>Local Settings</source>
        <translation>Miestne nastavenie</translation>
    </message>
    <message>
        <source>Local Playback by File</source>
        <translation>Miestne prehrávanie podľa súboru</translation>
    </message>
    <message>
        <source>Local Playback by Time</source>
        <translation>Miestne prehrávanie podľa času</translation>
    </message>
    <message>
        <source>Local Start Recording</source>
        <translation>Miestne spustenie záznamu</translation>
    </message>
    <message>
        <source>Local Stop Recording</source>
        <translation>Miestne zastavenie záznamu</translation>
    </message>
    <message>
        <source>Local PTZ Control</source>
        <translation>Miestne ovládanie PTZ</translation>
    </message>
    <message>
        <source>Local Preview</source>
        <translation>Miestny náhľad</translation>
    </message>
    <message>
        <source>Local Time Configuration</source>
        <translation>Miestne nastavenie času</translation>
    </message>
    <message>
        <source>Local Upgrade</source>
        <translation>Miestna aktualizácia</translation>
    </message>
    <message>
        <source>Local Export Recording Files</source>
        <translation>Miestny export súborov záznamu</translation>
    </message>
    <message>
        <source>Local Formating HDD</source>
        <translation>Miestne formátovanie HDD</translation>
    </message>
    <message>
        <source>Local Export Config File</source>
        <translation>Miestny export konfiguračného súboru</translation>
    </message>
    <message>
        <source>Local Import Config File</source>
        <translation>Miestny import konfiguračného súboru</translation>
    </message>
    <message>
        <source>Local Backup File</source>
        <translation>Miestna záloha súboru</translation>
    </message>
    <message>
        <source>Local Lock Recording Files</source>
        <translation>Miestne zamknutie súborov záznamu</translation>
    </message>
    <message>
        <source>Local Unlock Recording Files</source>
        <translation>Miestne odomknutie súborov záznamu</translation>
    </message>
    <message>
        <source>Manually Clear and Trigger Alarm Locally</source>
        <translation>Miestne ručné zrušenie a spustenie alarmu</translation>
    </message>
    <message>
        <source>Local Add IPC</source>
        <translation>Miestne pridanie IPC</translation>
    </message>
    <message>
        <source>Local Delete IPC</source>
        <translation>Miestne odstránenie IPC</translation>
    </message>
    <message>
        <source>Local Configure IPC</source>
        <translation>Miestna konfigurácia IPC</translation>
    </message>
    <message>
        <source>Local Start Backup</source>
        <translation>Miestne spustenie zálohy</translation>
    </message>
    <message>
        <source>Local Stop Backup</source>
        <translation>Miestne zastavenie zálohy</translation>
    </message>
    <message>
        <source>Local Backup Start Time</source>
        <translation>Čas začiatku miestnej zálohy</translation>
    </message>
    <message>
        <source>Local Backup End Time</source>
        <translation>Čas konca miestnej zálohy</translation>
    </message>
    <message>
        <source>Add Local Net Disk</source>
        <translation>Miestne pridanie sieťového disku</translation>
    </message>
    <message>
        <source>Delete Local Net Disk</source>
        <translation>Miestne odstránenie sieťového disku</translation>
    </message>
    <message>
        <source>Configure Local Net Disk</source>
        <translation>Miestna konfigurácia sieťového disku</translation>
    </message>
    <message>
        <source>Remote Login</source>
        <translation>Vzdialené prihlásenie</translation>
    </message>
    <message>
        <source>Remote Logout</source>
        <translation>Vzdialené odhlásenie</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>Vzdialené spustenie záznamu</translation>
    </message>
    <message>
        <source>Stop Start Recording</source>
        <translation>Zastavenie spusteného záznamu</translation>
    </message>
    <message>
        <source>Establish Transparent Channel</source>
        <translation>Nadviazanie transparentného kanála</translation>
    </message>
    <message>
        <source>Disconnect Transparent Channel</source>
        <translation>Odpojenie transparentného kanála</translation>
    </message>
    <message>
        <source>Get Parameters Remotely</source>
        <translation>Vzdialené načítanie parametrov</translation>
    </message>
    <message>
        <source>Set Parameters Remotely</source>
        <translation>Vzdialené nastavenie parametrov</translation>
    </message>
    <message>
        <source>Get Status Remotely</source>
        <translation>Vzdialené načítanie stavu</translation>
    </message>
    <message>
        <source>Arm Software Remotely</source>
        <translation>Vzdialené zastráženie</translation>
    </message>
    <message>
        <source>Disarm Software Remotely</source>
        <translation>Vzdialené odstráženie</translation>
    </message>
    <message>
        <source>Remote Reboot</source>
        <translation>Vzdialený reštart</translation>
    </message>
    <message>
        <source>Voice Talking Starts</source>
        <translation>Začiatok hlasovej komunikácie</translation>
    </message>
    <message>
        <source>Voice Talking Ends</source>
        <translation>Koniec hlasovej komunikácie</translation>
    </message>
    <message>
        <source>Remote Upgrade</source>
        <translation>Vzdialená aktualizácia</translation>
    </message>
    <message>
        <source>Playback by File Remotely</source>
        <translation>Vzdialené prehrávanie podľa súboru</translation>
    </message>
    <message>
        <source>Playback by Time Remotely</source>
        <translation>Vzdialené prehrávanie podľa času</translation>
    </message>
    <message>
        <source>PTZ Control Remotely</source>
        <translation>Vzdialené ovládanie PTZ</translation>
    </message>
    <message>
        <source>Remote Format HDD</source>
        <translation>Vzdialené formátovanie HDD</translation>
    </message>
    <message>
        <source>Remote Shutdown</source>
        <translation>Vzdialené vypnutie</translation>
    </message>
    <message>
        <source>Remote Lock File</source>
        <translation>Vzdialené zamknutie súboru</translation>
    </message>
    <message>
        <source>Remote Unlock File</source>
        <translation>Vzdialené odomknutie súboru</translation>
    </message>
    <message>
        <source>Remote Export Config File</source>
        <translation>Vzdialený export konfiguračného súboru</translation>
    </message>
    <message>
        <source>Remote Import Config File</source>
        <translation>Vzdialený import konfiguračného súboru</translation>
    </message>
    <message>
        <source>Export Recording Files Remotely</source>
        <translation>Vzdialený export súborov záznamu</translation>
    </message>
    <message>
        <source>Remote Manual Alarm</source>
        <translation>Vzdialený ručný alarm</translation>
    </message>
    <message>
        <source>Remote Add IPC</source>
        <translation>Vzdialené pridanie IPC</translation>
    </message>
    <message>
        <source>Remote Delete IPC</source>
        <translation>Vzdialené odstránenie IPC</translation>
    </message>
    <message>
        <source>Remote Configure IPC</source>
        <translation>Vzdialená konfigurácia IPC</translation>
    </message>
    <message>
        <source>Intelligent LIB Restart</source>
        <translation>Reštart inteligentnej knižnice</translation>
    </message>
    <message>
        <source>Add Net Disk Remotely</source>
        <translation>Vzdialené pridanie sieťového disku</translation>
    </message>
    <message>
        <source>Delete Net Disk Remotely</source>
        <translation>Vzdialené odstránenie sieťového disku</translation>
    </message>
    <message>
        <source>Configure Net Disk Remotely</source>
        <translation>Vzdialená konfigurácia sieťového disku</translation>
    </message>
    <message>
        <source>HDD Information</source>
        <translation>Informácie o HDD</translation>
    </message>
    <message>
        <source>SMART Information</source>
        <translation>Informácie SMART</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Spustiť záznam</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Zastaviť záznam</translation>
    </message>
    <message>
        <source>Recording Timeout</source>
        <translation>Časový limit záznamu</translation>
    </message>
    <message>
        <source>Device Connect the front-end(IPC,etc.)</source>
        <translation>Zariadenie pripojilo perifériu (IPC atď.)</translation>
    </message>
    <message>
        <source>Device Disconnect the front-end(IPC,etc.)</source>
        <translation>Zariadenie odpojilo perifériu (IPC atď.)</translation>
    </message>
    <message>
        <source>Network HDD Information</source>
        <translation>Informácie o sieťovom HDD</translation>
    </message>
    <message>
        <source>Raid Information</source>
        <translation>Informácie o RAID</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Všetko</translation>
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
        <translation>Operácia</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>No query log privilege.</source>
        <translation>Chýba oprávnenie na hľadanie v denníku.</translation>
    </message>
    <message>
        <source>Log search failed!</source>
        <translation>Hľadanie v denníku zlyhalo!</translation>
    </message>
    <message>
        <source>No log found!</source>
        <translation>Nenašiel sa žiadny záznam v denníku!</translation>
    </message>
</context>
<context>
    <name>CSmartDevCfg</name>
    <message>
        <source>CSmartDevCfg</source>
        <translation>Inteligentné zariadenie</translation>
    </message>
    <message>
        <source>Smart Device Config</source>
        <translation>Konfigurácia inteligentného zariadenia</translation>
    </message>
</context>
<context>
    <name>StreamCfgCopy</name>
    <message>
        <source>All</source>
        <translation>Všetko</translation>
    </message>
</context>
<context>
    <name>StreamCfgCopyDlg</name>
    <message>
        <source>Copy to</source>
        <translation>Kopírovať do</translation>
    </message>
    <message>
        <source>Copy to:</source>
        <translation>Kopírovať do:</translation>
    </message>
</context>
<context>
    <name>rulecfg::CRuleEditor</name>
    <message>
        <source>Save failed</source>
        <translation>Uloženie zlyhalo</translation>
    </message>
    <message>
        <source>Line Crossing</source>
        <translation>Prekročenie čiary</translation>
    </message>
    <message>
        <source>Intrusion</source>
        <translation>Narušenie</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Neuložené</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Uložené</translation>
    </message>
    <message>
        <source>The device did not answer. The change may still take effect.</source>
        <translation>Zariadenie neodpovedalo. Zmena sa ešte môže prejaviť.</translation>
    </message>
</context>
<context>
    <name>CDecoderUpkeep</name>
    <message>
        <source>Upgrade failed!</source>
        <translation>Aktualizácia zlyhala!</translation>
    </message>
    <message>
        <source>Receive data from the device failure or other unknown errors.</source>
        <translation>Príjem dát zo zariadenia zlyhal alebo došlo k inej neznámej chybe.</translation>
    </message>
    <message>
        <source>Document language upgrade version does not match.</source>
        <translation>Jazyk súboru aktualizácie nezodpovedá verzii.</translation>
    </message>
    <message>
        <source>Decoder upgrade failed!</source>
        <translation>Aktualizácia dekodéra zlyhala!</translation>
    </message>
    <message>
        <source>The file path is too long.</source>
        <translation>Cesta k súboru je príliš dlhá.</translation>
    </message>
    <message>
        <source>No privilege to upgrade decoder.</source>
        <translation>Chýba oprávnenie na aktualizáciu dekodéra.</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Čakajte, prosím...</translation>
    </message>
    <message>
        <source>Upgrade is successful. This will take effect after rebooting device, reboot now?</source>
        <translation>Aktualizácia prebehla úspešne. Prejaví sa po reštarte zariadenia, reštartovať teraz?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Reštart zlyhal!</translation>
    </message>
    <message>
        <source>Reboot Decoder</source>
        <translation>Reštartovať dekodér</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot decoder?</source>
        <translation>Naozaj chcete reštartovať dekodér?</translation>
    </message>
    <message>
        <source>No reboot decoder privilege.</source>
        <translation>Chýba oprávnenie na reštart dekodéra.</translation>
    </message>
    <message>
        <source>Reset Decoder</source>
        <translation>Reset dekodéra</translation>
    </message>
    <message>
        <source>Are you sure you want to resume factory settings?</source>
        <translation>Naozaj chcete obnoviť výrobné nastavenia?</translation>
    </message>
    <message>
        <source>No privilege to resume factory settings.</source>
        <translation>Chýba oprávnenie na obnovenie výrobných nastavení.</translation>
    </message>
    <message>
        <source>Resume factory default failed!</source>
        <translation>Obnovenie výrobných nastavení zlyhalo!</translation>
    </message>
    <message>
        <source>Resume factory default successful, reboot to make all changes take effect, reboot now?</source>
        <translation>Výrobné nastavenia obnovené, zmeny sa prejavia po reštarte. Reštartovať teraz?</translation>
    </message>
    <message>
        <source>No privilege to reboot decoder.</source>
        <translation>Chýba oprávnenie na reštart dekodéra.</translation>
    </message>
</context>
<context>
    <name>CBaseDialogClass</name>
    <message>
        <source>Dialog</source>
        <translation>Dialóg</translation>
    </message>
    <message>
        <source>Online Devices</source>
        <translation>Zariadenia online</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>CDiskFormatRun</name>
    <message>
        <source>HDD formatting cancelled.</source>
        <translation>Formátovanie HDD bolo zrušené.</translation>
    </message>
    <message>
        <source>HDD formatting stopped: the device did not answer.</source>
        <translation>Formátovanie HDD bolo zastavené: zariadenie neodpovedalo.</translation>
    </message>
    <message>
        <source>Hard disk %1 may still be formatted.</source>
        <translation>Pevný disk %1 ešte môže byť naformátovaný.</translation>
    </message>
    <message>
        <source>Hard disk %1</source>
        <translation>Pevný disk %1</translation>
    </message>
    <message>
        <source>Not formatted: %1.</source>
        <translation>Nenaformátované: %1.</translation>
    </message>
    <message>
        <source>No privilege to format HDD.</source>
        <translation>Chýba oprávnenie na formátovanie HDD.</translation>
    </message>
    <message>
        <source>Hard disk </source>
        <translation>Pevný disk </translation>
    </message>
    <message>
        <source> HDD formatting failed!</source>
        <translation> – formátovanie disku zlyhalo!</translation>
    </message>
</context>
</TS>
