<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en_US">
<context>
    <name>AddDecoderWidget</name>
    <message>
        <source>Address:</source>
        <translation>Adres:</translation>
    </message>
    <message>
        <source>DDNS</source>
        <translation>DDNS</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Apparaatnaam:</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>Serienr. apparaat:</translation>
    </message>
    <message>
        <source>IP Server</source>
        <translation>IP-server</translation>
    </message>
    <message>
        <source>Import to group</source>
        <translation>Importeren in groep</translation>
    </message>
    <message>
        <source>Nick Name:</source>
        <translation>Bijnaam:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Poort:</translation>
    </message>
    <message>
        <source>Private Domain</source>
        <translation>Privédomein</translation>
    </message>
    <message>
        <source>Protocol Type:</source>
        <translation>Protocoltype:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
</context>
<context>
    <name>CAddDecoderDialog</name>
    <message>
        <source>Add failed!</source>
        <translation>Toevoegen mislukt!</translation>
    </message>
    <message>
        <source>Add succeed!</source>
        <translation>Toegevoegd!</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>Toevoegen...</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adres:</translation>
    </message>
    <message>
        <source>DNS Address:</source>
        <translation>DNS-adres:</translation>
    </message>
    <message>
        <source>DNS address cannot be empty.</source>
        <translation>Het DNS-adres mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>DNS address cannot contain the following symbol (&apos;).</source>
        <translation>Het DNS-adres mag het volgende teken niet bevatten (&apos;).</translation>
    </message>
    <message>
        <source>Decoder serial cannot contain the following symbol (&apos;).</source>
        <translation>Het serienummer van de decoder mag het volgende teken niet bevatten (&apos;).</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>Het maximale aantal apparaten is bereikt.</translation>
    </message>
    <message>
        <source>IP address cannot be empty.</source>
        <translation>Het IP-adres mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>IP address cannot contain the following symbol (&apos;).</source>
        <translation>Het IP-adres mag het volgende teken niet bevatten (&apos;).</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>De bijnaam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Het wachtwoord mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Het wachtwoord mag het volgende teken niet bevatten (&apos;).</translation>
    </message>
    <message>
        <source>Port No. ranges from 1 to 65535.</source>
        <translation>Poortnr. moet tussen 1 en 65535 liggen.</translation>
    </message>
    <message>
        <source>The failed device(s) are:</source>
        <translation>Mislukte apparaten:</translation>
    </message>
    <message>
        <source>This decoder already exist.</source>
        <translation>Deze decoder bestaat al.</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>Deze bijnaam bestaat al.</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>De gebruikersnaam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>De gebruikersnaam mag het volgende teken niet bevatten (&apos;).</translation>
    </message>
    <message>
        <source>Decoder number already achieved maximum.</source>
        <translation>Het maximale aantal decoders is bereikt.</translation>
    </message>
</context>
<context>
    <name>CAlarmEvent</name>
    <message>
        <source>Clear Info</source>
        <translation>Info wissen</translation>
    </message>
    <message>
        <source>Open AutoPreview</source>
        <translation>Automatisch live beeld aan</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Geluid aan</translation>
    </message>
    <message>
        <source>Auto Hide</source>
        <translation>Automatisch verbergen</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximaliseren</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Do you want to configure email?</source>
        <translation>Wilt u e-mail configureren?</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source> is not exist.</source>
        <translation> bestaat niet.</translation>
    </message>
    <message>
        <source>Are you sure you want to clear alarm information?</source>
        <translation>Weet u zeker dat u de alarminformatie wilt wissen?</translation>
    </message>
    <message>
        <source>Are you sure you want to clear event information?</source>
        <translation>Weet u zeker dat u de gebeurtenisinformatie wilt wissen?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Geluid uit</translation>
    </message>
    <message>
        <source>Close AutoPreview</source>
        <translation>Automatisch live beeld uit</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Tonen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Verbergen</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Vergrendelen</translation>
    </message>
</context>
<context>
    <name>CAlarmEventClass</name>
    <message>
        <source>Motion</source>
        <translation>Beweging</translation>
    </message>
    <message>
        <source>Video Abnormal</source>
        <translation>Video afwijkend</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Alarmingang</translation>
    </message>
    <message>
        <source>Device Abnormal</source>
        <translation>Apparaat afwijkend</translation>
    </message>
    <message>
        <source>Other Alarm</source>
        <translation>Overig alarm</translation>
    </message>
    <message>
        <source>CAlarmEvent</source>
        <translation>CAlarmEvent</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Gebeurtenis</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>Alarm wissen</translation>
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
        <translation>Decoder</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Alarm Time</source>
        <translation>Alarmtijd</translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation>Alarmbron</translation>
    </message>
    <message>
        <source>Alarm Detail</source>
        <translation>Alarmdetail</translation>
    </message>
    <message>
        <source>Alarm Content</source>
        <translation>Alarminhoud</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Live beeld</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>E-mail verzenden</translation>
    </message>
    <message>
        <source>Show In TV Wall</source>
        <translation>Tonen op videowand</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Beeld</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>Alarmnotitie</translation>
    </message>
    <message>
        <source>%1 Start</source>
        <translation>Begin: %1</translation>
    </message>
    <message>
        <source>%1 Stop</source>
        <translation>Einde: %1</translation>
    </message>
</context>
<context>
    <name>CAlarmOut</name>
    <message>
        <source>No remote config privilege.</source>
        <translation>Geen recht voor configuratie op afstand.</translation>
    </message>
    <message>
        <source>Analog Alarm Output %1</source>
        <translation>Analoge alarmuitgang %1</translation>
    </message>
    <message>
        <source>IP Alarm Output %1</source>
        <translation>IP-alarmuitgang %1</translation>
    </message>
    <message>
        <source>Opening %1 failed.</source>
        <translation>Inschakelen van %1 mislukt.</translation>
    </message>
    <message>
        <source>Closing %1 failed.</source>
        <translation>Uitschakelen van %1 mislukt.</translation>
    </message>
</context>
<context>
    <name>CAlarmPreview</name>
    <message>
        <source>Preview</source>
        <translation>Live beeld</translation>
    </message>
</context>
<context>
    <name>CBaseDialog</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
</context>
<context>
    <name>CComplexCalendarTimePopup</name>
    <message>
        <source>Quick select</source>
        <translation>Snelkeuze</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bevestigen</translation>
    </message>
</context>
<context>
    <name>CControlPanelFrame</name>
    <message>
        <source>Main View: Live view and playback; realize video operations </source>
        <translation>Hoofdweergave: live weergave en afspelen; videobewerkingen </translation>
    </message>
    <message>
        <source>(e.g., picture capture, recording, PTZ control, etc.).</source>
        <translation>(bijv. beeldopname, opnemen, PTZ-bediening, enz.).</translation>
    </message>
    <message>
        <source>Emap View: Manage and display Emap and hot spots; realize Emap operations </source>
        <translation>Kaartweergave: kaarten en hotspots beheren en tonen; kaartbewerkingen </translation>
    </message>
    <message>
        <source>(e.g., operate map zoom in/out, view hot spot, display alarm, etc.).</source>
        <translation>(bijv. in-/uitzoomen op de kaart, hotspots bekijken, alarmen tonen, enz.).</translation>
    </message>
    <message>
        <source>Event Search: Search and play back event record files; realize playback operation.</source>
        <translation>Gebeurtenissen zoeken: opnamebestanden van gebeurtenissen zoeken en afspelen; afspeelbewerkingen.</translation>
    </message>
    <message>
        <source>Playback: Search and play back remote record files; realize playback operation.</source>
        <translation>Afspelen: externe opnamebestanden zoeken en afspelen; afspeelbewerkingen.</translation>
    </message>
    <message>
        <source>Camera Import: Add, modify and delete groups; import/export camera.</source>
        <translation>Camera-import: groepen toevoegen, wijzigen en verwijderen; camera&apos;s importeren/exporteren.</translation>
    </message>
    <message>
        <source>Local Log Search: Search, view and backup of local logs (alarm, operation, system logs).</source>
        <translation>Lokale logboeken zoeken: lokale logboeken (alarm, bediening, systeem) zoeken, bekijken en back-uppen.</translation>
    </message>
    <message>
        <source>User Management: Add, modify and delete the user.</source>
        <translation>Gebruikersbeheer: gebruikers toevoegen, wijzigen en verwijderen.</translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation>Ken elke gebruiker bedieningsrechten toe.</translation>
    </message>
    <message>
        <source>DVR Management: Add, modify and delete the encoding device; configure parameters </source>
        <translation>DVR-beheer: coderingsapparaten toevoegen, wijzigen en verwijderen; parameters configureren </translation>
    </message>
    <message>
        <source>(e.g., network, alarm input/output, HDD, etc.) of the added device.</source>
        <translation>(bijv. netwerk, alarmin-/uitgangen, HDD, enz.) van de toegevoegde apparaten.</translation>
    </message>
    <message>
        <source>Camera Config: Configure camera parameters </source>
        <translation>Cameraconfiguratie: cameraparameters configureren </translation>
    </message>
    <message>
        <source>(e.g., image quality, record schedule, motion detection, etc.).</source>
        <translation>(bijv. beeldkwaliteit, opnameschema, bewegingsdetectie, enz.).</translation>
    </message>
    <message>
        <source>Configure the general parameters </source>
        <translation>Algemene parameters configureren </translation>
    </message>
    <message>
        <source>(e.g., saving path of files, alarm sound, Email, etc.).</source>
        <translation>(bijv. opslagpad van bestanden, alarmgeluid, e-mail, enz.).</translation>
    </message>
    <message>
        <source>NVR Management: Add, modify and delete NVR servers; configure their parameters.</source>
        <translation>NVR-beheer: NVR-servers toevoegen, wijzigen en verwijderen; hun parameters configureren.</translation>
    </message>
    <message>
        <source>Stream Media Server Management: Add, modify and delete stream media servers; </source>
        <translation>Streamingserverbeheer: streamingservers toevoegen, wijzigen en verwijderen; </translation>
    </message>
    <message>
        <source>choose the cameras that stream through each server.</source>
        <translation>de camera&apos;s kiezen waarvan de stream via elke server loopt.</translation>
    </message>
    <message>
        <source>TV Wall: Lay out the decoders&apos; outputs on the wall; decode cameras and groups on them.</source>
        <translation>Videowand: de uitgangen van de decoders op de wand indelen; camera&apos;s en groepen erop decoderen.</translation>
    </message>
</context>
<context>
    <name>CDBImportThread</name>
    <message>
        <source>Failed to import database, the database version is NOT valid. The database pathe: </source>
        <translation>Database importeren mislukt: de databaseversie is NIET geldig. Pad van de database: </translation>
    </message>
    <message>
        <source>Failed to import database, the database version is higher than the benchmark database.</source>
        <translation>Database importeren mislukt: de databaseversie is hoger dan die van de referentiedatabase.</translation>
    </message>
    <message>
        <source>Failed to import database, unable to copy database.</source>
        <translation>Database importeren mislukt: de database kan niet worden gekopieerd.</translation>
    </message>
    <message>
        <source>Failed to import database, error code:</source>
        <translation>Database importeren mislukt, foutcode:</translation>
    </message>
    <message>
        <source>Failed to import database, the user passwords could not be protected.</source>
        <translation>Database importeren mislukt: de wachtwoorden van de gebruikers konden niet worden beveiligd.</translation>
    </message>
    <message>
        <source>No imported database. </source>
        <translation>Geen geïmporteerde database. </translation>
    </message>
    <message>
        <source>Invalid parameters: </source>
        <translation>Ongeldige parameters: </translation>
    </message>
    <message>
        <source>Failed to import the database, failed to compress database files. Error Code: </source>
        <translation>Database importeren mislukt: de databasebestanden konden niet worden gecomprimeerd. Foutcode: </translation>
    </message>
    <message>
        <source>Unrecognized database: </source>
        <translation>Onbekende database: </translation>
    </message>
    <message>
        <source>No files can be imported.</source>
        <translation>Er zijn geen bestanden om te importeren.</translation>
    </message>
</context>
<context>
    <name>CDecodeDevManage</name>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Add Decoder</source>
        <translation>Decoder toevoegen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected decoder?</source>
        <translation>Weet u zeker dat u de geselecteerde decoder wilt verwijderen?</translation>
    </message>
    <message>
        <source>Decoder Parameters</source>
        <translation>Decoderparameters</translation>
    </message>
    <message>
        <source>Decoder number already achieved maximum.</source>
        <translation>Het maximale aantal decoders is bereikt.</translation>
    </message>
    <message>
        <source>Device Management</source>
        <translation>Apparaatbeheer</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Aanmelden mislukt!</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Modify Decoder</source>
        <translation>Decoder wijzigen</translation>
    </message>
    <message>
        <source>Remote setting</source>
        <translation>Externe instellingen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Remove Decoder</source>
        <translation>Decoder verwijderen</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Zoeken...</translation>
    </message>
</context>
<context>
    <name>CDecoderConfig</name>
    <message>
        <source> IP Address</source>
        <translation> IP-adres</translation>
    </message>
    <message>
        <source> Physical Address</source>
        <translation> Fysiek adres</translation>
    </message>
    <message>
        <source>(e.g., IP address, port, etc.).</source>
        <translation>(bijv. IP-adres, poort, enz.).</translation>
    </message>
    <message>
        <source>(e.g., alarm triggered actions, arming schedule of alarm input/output, etc.).</source>
        <translation>(bijv. door alarm geactiveerde acties, inschakelschema van alarmin-/uitgangen, enz.).</translation>
    </message>
    <message>
        <source>(e.g., device name, device number, etc.).</source>
        <translation>(bijv. apparaatnaam, apparaatnummer, enz.).</translation>
    </message>
    <message>
        <source>1000M Full-Dup</source>
        <translation>1000M full-duplex</translation>
    </message>
    <message>
        <source>100M Full-Dup</source>
        <translation>100M full-duplex</translation>
    </message>
    <message>
        <source>100M Half-Dup</source>
        <translation>100M half-duplex</translation>
    </message>
    <message>
        <source>10M Full-Dup</source>
        <translation>10M full-duplex</translation>
    </message>
    <message>
        <source>10M Half-Dup</source>
        <translation>10M half-duplex</translation>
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
        <translation>Gebruikers toevoegen, wijzigen en verwijderen.</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Beheerder</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation>Ken elke gebruiker bedieningsrechten toe.</translation>
    </message>
    <message>
        <source>By Time</source>
        <translation>Op tijd</translation>
    </message>
    <message>
        <source>By Type</source>
        <translation>Op type</translation>
    </message>
    <message>
        <source>By Type and Time</source>
        <translation>Op type en tijd</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Kanaalnaam</translation>
    </message>
    <message>
        <source>Configure alarm input/output parameters </source>
        <translation>Parameters van alarmin-/uitgangen configureren </translation>
    </message>
    <message>
        <source>Configure general parameters of device </source>
        <translation>Algemene parameters van het apparaat configureren </translation>
    </message>
    <message>
        <source>Configure network parameters </source>
        <translation>Netwerkparameters configureren </translation>
    </message>
    <message>
        <source>Configure other parameters. </source>
        <translation>Overige parameters configureren. </translation>
    </message>
    <message>
        <source>Configure the device exception triggered actions for each exception type.</source>
        <translation>De door elk uitzonderingstype van het apparaat geactiveerde acties configureren.</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Configuratiescherm</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Aangepast</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Device No. ranges from 1 to 255.</source>
        <translation>Apparaatnr. moet tussen 1 en 255 liggen.</translation>
    </message>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>Apparaatpoort moet tussen 2000 en 65535 liggen.</translation>
    </message>
    <message>
        <source>Display device information, </source>
        <translation>Apparaatinformatie tonen, </translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Even</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Gast</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>IP Address Conflict</source>
        <translation>IP-adresconflict</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>Ongeoorloofde toegang</translation>
    </message>
    <message>
        <source>Local Operator</source>
        <translation>Lokale operator</translation>
    </message>
    <message>
        <source>Major Type</source>
        <translation>Hoofdtype</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handmatig</translation>
    </message>
    <message>
        <source>Minor Type</source>
        <translation>Subtype</translation>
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
        <translation>Netwerk verbroken</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Oneven</translation>
    </message>
    <message>
        <source>Open Upgrade File</source>
        <translation>Upgradebestand openen</translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation>Bedieningstijd</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioriteit</translation>
    </message>
    <message>
        <source>Remote Host Address</source>
        <translation>Adres externe host</translation>
    </message>
    <message>
        <source>Remote Operator</source>
        <translation>Externe operator</translation>
    </message>
    <message>
        <source>Search and view logs.</source>
        <translation>Logboeken zoeken en bekijken.</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Transparent Channel</source>
        <translation>Transparant kanaal</translation>
    </message>
    <message>
        <source>Upgrade Files</source>
        <translation>Upgradebestanden</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>including device type, channel number, etc.</source>
        <translation>inclusief apparaattype, aantal kanalen, enz.</translation>
    </message>
    <message>
        <source>Device name cannot contain the following symbol (&apos;).</source>
        <translation>De apparaatnaam mag het volgende teken niet bevatten (&apos;).</translation>
    </message>
    <message>
        <source>Device NO. range is 1-255.</source>
        <translation>Apparaatnr. moet tussen 1 en 255 liggen.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>Het IP-adres is onjuist.</translation>
    </message>
    <message>
        <source>Device port ranges is 2000-65535.</source>
        <translation>Apparaatpoort moet tussen 2000 en 65535 liggen.</translation>
    </message>
    <message>
        <source>Subnet mask address is not correct.</source>
        <translation>Het subnetmaskeradres is onjuist.</translation>
    </message>
    <message>
        <source>Default gateway is not correct.</source>
        <translation>De standaardgateway is onjuist.</translation>
    </message>
    <message>
        <source>Alarm name cannot contain the following symbol (&apos;).</source>
        <translation>De alarmnaam mag het volgende teken niet bevatten (&apos;).</translation>
    </message>
    <message>
        <source>General </source>
        <translation>Algemeen </translation>
    </message>
    <message>
        <source>Network </source>
        <translation>Netwerk </translation>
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
        <translation>Alarmingang </translation>
    </message>
    <message>
        <source>Alarm Out </source>
        <translation>Alarmuitgang </translation>
    </message>
    <message>
        <source>User </source>
        <translation>Gebruiker </translation>
    </message>
    <message>
        <source>Exception </source>
        <translation>Uitzondering </translation>
    </message>
    <message>
        <source>Other </source>
        <translation>Overig </translation>
    </message>
    <message>
        <source>Alarm In Action Settings</source>
        <translation>Acties alarmingang</translation>
    </message>
    <message>
        <source>User Parameters</source>
        <translation>Gebruikersparameters</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Gebruiker verwijderen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this user?</source>
        <translation>Weet u zeker dat u deze gebruiker wilt verwijderen?</translation>
    </message>
    <message>
        <source>NTP Settings</source>
        <translation>NTP-instellingen</translation>
    </message>
    <message>
        <source>DDNS Settings</source>
        <translation>DDNS-instellingen</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Geavanceerde instellingen</translation>
    </message>
    <message>
        <source>Save failed, Reason:User ID is error.</source>
        <translation>Opslaan mislukt, reden: gebruikers-ID onjuist.</translation>
    </message>
    <message>
        <source>Failed to save decoder, Reason:No privilege.</source>
        <translation>Opslaan van decoder mislukt, reden: geen recht.</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
        <translation>Opgeslagen. De parameters worden actief na herstart van het apparaat. Nu herstarten?</translation>
    </message>
    <message>
        <source>Save failed! Error item:</source>
        <translation>Opslaan mislukt! Foutief item:</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Herstarten mislukt!</translation>
    </message>
    <message>
        <source>Do you want to save the modified settings?</source>
        <translation>Wilt u de gewijzigde instellingen opslaan?</translation>
    </message>
    <message>
        <source>The settings of this page could not be read from the device.</source>
        <translation>De instellingen van deze pagina konden niet van het apparaat worden gelezen.</translation>
    </message>
    <message>
        <source>Read Again</source>
        <translation>Opnieuw lezen</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Lokaal</translation>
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
        <translation>Ophalen van alarmuitganginformatie mislukt.</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Zoeken...</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>Het maximale aantal apparaten is bereikt.</translation>
    </message>
    <message>
        <source>Add DVR</source>
        <translation>DVR toevoegen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Apparaat toevoegen</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Importeren mislukt!</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>Verbinden met het apparaat mislukt.</translation>
    </message>
    <message>
        <source>Import Camera</source>
        <translation>Camera&apos;s importeren</translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation>Geïmporteerd!</translation>
    </message>
    <message>
        <source>This group has maximum cameras.</source>
        <translation>Deze groep bevat al het maximale aantal camera&apos;s.</translation>
    </message>
    <message>
        <source>Already has maximum cameras.</source>
        <translation>Het maximale aantal camera&apos;s is al bereikt.</translation>
    </message>
    <message>
        <source>The failed channel(s) are:</source>
        <translation>Mislukte kanalen:</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Verbindingsinstellingen</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Modify Device</source>
        <translation>Apparaat wijzigen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>There is some channel at preview or playback in this device. Are you sure to delete?</source>
        <translation>Een kanaal van dit apparaat is live of wordt afgespeeld. Weet u zeker dat u het wilt verwijderen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected device?</source>
        <translation>Weet u zeker dat u het geselecteerde apparaat wilt verwijderen?</translation>
    </message>
    <message>
        <source>Remove Device</source>
        <translation>Apparaat verwijderen</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Aanmelden mislukt!</translation>
    </message>
    <message>
        <source>Device Parameters</source>
        <translation>Apparaatparameters</translation>
    </message>
    <message>
        <source>Remote setting</source>
        <translation>Externe instellingen</translation>
    </message>
    <message>
        <source>No upgrade privilege.</source>
        <translation>Geen upgraderecht.</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Alarmuitgang</translation>
    </message>
    <message>
        <source>No remote config privilege.</source>
        <translation>Geen recht voor configuratie op afstand.</translation>
    </message>
    <message>
        <source>Create group failed!</source>
        <translation>Groep maken mislukt!</translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation>Het maximale aantal groepen is bereikt.</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Groep toevoegen</translation>
    </message>
</context>
<context>
    <name>CDeviceSetalarm</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Status of Guard</source>
        <translation>Inschakelstatus</translation>
    </message>
    <message>
        <source>On Guard</source>
        <translation>Ingeschakeld</translation>
    </message>
    <message>
        <source>Off Guard</source>
        <translation>Uitgeschakeld</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>Apparaat inschakelen</translation>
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
        <translation>Decoder</translation>
    </message>
    <message>
        <source>%1: arming failed</source>
        <translation>%1: inschakelen mislukt</translation>
    </message>
    <message>
        <source>%1: disarming failed</source>
        <translation>%1: uitschakelen mislukt</translation>
    </message>
</context>
<context>
    <name>CDeviceTitleClass</name>
    <message>
        <source>Modify</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Import to Group</source>
        <translation>Importeren in groep</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Config.</translation>
    </message>
</context>
<context>
    <name>CDeviceWriteEnd</name>
    <message>
        <source>Not sent: %1.</source>
        <translation>Niet verzonden: %1.</translation>
    </message>
    <message>
        <source>The device did not answer. Nothing was sent to the device.</source>
        <translation>Het apparaat heeft niet geantwoord. Er is niets naar het apparaat verzonden.</translation>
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
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Device </source>
        <translation>Apparaat </translation>
    </message>
    <message>
        <source> synchronize time Successful.</source>
        <translation> : tijd gesynchroniseerd.</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Tijd synchroniseren</translation>
    </message>
    <message>
        <source> synchronize time failed.</source>
        <translation> : tijdsynchronisatie mislukt.</translation>
    </message>
</context>
<context>
    <name>CEventPlaybackPlayWnd</name>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Vastleggen</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Opname starten</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Geluid aan</translation>
    </message>
    <message>
        <source>Switch a channel</source>
        <translation>Kanaal wisselen</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Momentopname</translation>
    </message>
    <message>
        <source>Select a channel</source>
        <translation>Kanaal selecteren</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Venster</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Geen recht voor extern downloaden.</translation>
    </message>
    <message>
        <source>No remote snapshot privilege.</source>
        <translation>Geen recht voor externe momentopname.</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>Momentopname mislukt.</translation>
    </message>
    <message>
        <source>No remote record privilege.</source>
        <translation>Geen recht voor externe opname.</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>Starten van opname mislukt.</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>Geluid inschakelen mislukt.</translation>
    </message>
    <message>
        <source>Channel_</source>
        <translation>Kanaal_</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Volledig scherm sluiten</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Opname stoppen</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Geluid uit</translation>
    </message>
    <message>
        <source>Play complete.</source>
        <translation>Afspelen voltooid.</translation>
    </message>
    <message>
        <source>Network exception occurs during VOD, VOD is terminated.</source>
        <translation>Netwerkuitzondering tijdens VOD, VOD beëindigd.</translation>
    </message>
    <message>
        <source>Synchronizing</source>
        <translation>Synchroniseren</translation>
    </message>
    <message>
        <source>get stream timeout.</source>
        <translation>Time-out bij ophalen stream.</translation>
    </message>
</context>
<context>
    <name>CEventSearch</name>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Do you want to stop playback?</source>
        <translation>Wilt u het afspelen stoppen?</translation>
    </message>
    <message>
        <source>The start time should be earlier than  end time.</source>
        <translation>De starttijd moet vóór de eindtijd liggen.</translation>
    </message>
    <message>
        <source>Do you want to stop playback and go on?</source>
        <translation>Wilt u het afspelen stoppen en doorgaan?</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Zoeken...</translation>
    </message>
    <message>
        <source>Zero channel does not support this function.</source>
        <translation>Het nulkanaal ondersteunt deze functie niet.</translation>
    </message>
    <message>
        <source>Remote Recording Files Query</source>
        <translation>Externe opnamebestanden zoeken</translation>
    </message>
    <message>
        <source>No files to find.</source>
        <translation>Geen bestanden gevonden.</translation>
    </message>
    <message>
        <source>All channels are not available.</source>
        <translation>Geen kanaal beschikbaar.</translation>
    </message>
    <message>
        <source>All channels no remote playback privilege.</source>
        <translation>Geen enkel kanaal heeft recht voor extern afspelen.</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>Extern afspelen starten</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>Starten van extern afspelen mislukt!</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>Extern afspelen stoppen</translation>
    </message>
</context>
<context>
    <name>CEventSearchClass</name>
    <message>
        <source>CEventSearch</source>
        <translation>CEventSearch</translation>
    </message>
    <message>
        <source>Motion Detection</source>
        <translation>Beweging</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Alarmingang</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Groep:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Camera:</translation>
    </message>
    <message>
        <source>IO:</source>
        <translation>I/O:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Start:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Einde:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>Zoekresultaten</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Sigle Frame Forword</source>
        <translation>Enkel frame vooruit</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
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
        <translation>Starttijd</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Eindtijd</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Files download</source>
        <translation>Bestanden downloaden</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Wachten</translation>
    </message>
    <message>
        <source>Please select download file.</source>
        <translation>Selecteer het bestand om te downloaden.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Geen recht voor extern downloaden.</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>Starten van extern downloaden mislukt!</translation>
    </message>
    <message>
        <source>Start Remote Files Download</source>
        <translation>Downloaden externe bestanden starten</translation>
    </message>
    <message>
        <source>Stop Remote Files Download</source>
        <translation>Downloaden externe bestanden stoppen</translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation>Handmatig gestopt</translation>
    </message>
    <message>
        <source>Download Completed.</source>
        <translation>Downloaden voltooid.</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>Downloaduitzondering</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>Downloaden voltooid</translation>
    </message>
</context>
<context>
    <name>CEventSearchDownLoadClass</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>CEventSearchThread</name>
    <message>
        <source>Motion Detection</source>
        <translation>Bewegingsdetectie</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Alarmingang</translation>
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
        <translation>Tekst wissen</translation>
    </message>
</context>
<context>
    <name>CGroupComboBox</name>
    <message>
        <source>All Expand</source>
        <translation>Alles uitvouwen</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Alles samenvouwen</translation>
    </message>
</context>
<context>
    <name>CGroupModel</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
</context>
<context>
    <name>CInputInfoDlg</name>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>De naam mag niet leeg zijn.</translation>
    </message>
</context>
<context>
    <name>CKBMsgProcThread</name>
    <message>
        <source>The joystick is currently switch window mode.</source>
        <translation>De joystick staat in de modus venster wisselen.</translation>
    </message>
    <message>
        <source>The joystick is currently PTZ control mode.</source>
        <translation>De joystick staat in de modus PTZ-bediening.</translation>
    </message>
    <message>
        <source>The keyboard is currently switch window mode.</source>
        <translation>Het toetsenbord staat in de modus venster wisselen.</translation>
    </message>
    <message>
        <source>The keyboard is currently PTZ control mode.</source>
        <translation>Het toetsenbord staat in de modus PTZ-bediening.</translation>
    </message>
</context>
<context>
    <name>CLoadLogFileUi</name>
    <message>
        <source>Log Type:</source>
        <translation>Logtype:</translation>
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
        <translation>Bedieningstijd</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhoud</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>Servernaam</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Kanaalnaam</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Actie</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>Alarmnotitie</translation>
    </message>
    <message>
        <source>The start time should be earlier than  end time.</source>
        <translation>De starttijd moet vóór de eindtijd liggen.</translation>
    </message>
    <message>
        <source>Only support the log query within one month period.</source>
        <translation>Logboeken kunnen alleen binnen een periode van één maand worden doorzocht.</translation>
    </message>
    <message>
        <source>Local Log Search</source>
        <translation>Lokale logboeken zoeken</translation>
    </message>
    <message>
        <source> is not exist.</source>
        <translation> bestaat niet.</translation>
    </message>
    <message>
        <source>No log to backup.</source>
        <translation>Geen logboek om te back-uppen.</translation>
    </message>
    <message>
        <source>Please search the log again before backing it up.</source>
        <translation>Zoek het logboek opnieuw voordat u er een back-up van maakt.</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Schrijven...</translation>
    </message>
    <message>
        <source>Local Log Backup</source>
        <translation>Back-up lokaal logboek</translation>
    </message>
    <message>
        <source>Backup successful.</source>
        <translation>Back-up gelukt.</translation>
    </message>
    <message>
        <source>Open file failed!</source>
        <translation>Bestand openen mislukt!</translation>
    </message>
    <message>
        <source>Write file failed!</source>
        <translation>Bestand schrijven mislukt!</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Onbekende fout.</translation>
    </message>
</context>
<context>
    <name>CLocalLogWidgetClass</name>
    <message>
        <source>Log Type:</source>
        <translation>Logtype:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Gebruiker:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Starttijd:</translation>
    </message>
    <message>
        <source>Sub Type:</source>
        <translation>Subtype:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Groep:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Stoptijd:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Camera:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Back-up</translation>
    </message>
</context>
<context>
    <name>CLocationViewWidget</name>
    <message>
        <source>Use space to separate the keywords.</source>
        <translation>Scheid de trefwoorden met spaties.</translation>
    </message>
</context>
<context>
    <name>CLogBackup</name>
    <message>
        <source>File Path:</source>
        <translation>Bestandspad:</translation>
    </message>
    <message>
        <source>Backup Log</source>
        <translation>Back-up logboek</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Back-up</translation>
    </message>
    <message>
        <source>Select Log Backup File</source>
        <translation>Back-upbestand logboek selecteren</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>Het bestandspad mag niet leeg zijn.</translation>
    </message>
</context>
<context>
    <name>CLogSubTypeModel</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Sensor Alarm</source>
        <translation>Sensoralarm</translation>
    </message>
    <message>
        <source>HDD Full Alarm</source>
        <translation>Alarm HDD vol</translation>
    </message>
    <message>
        <source>Video lost Alarm</source>
        <translation>Alarm videoverlies</translation>
    </message>
    <message>
        <source>Motion Detection Alarm</source>
        <translation>Alarm bewegingsdetectie</translation>
    </message>
    <message>
        <source>HDD unFormatted Alarm</source>
        <translation>Alarm HDD niet geformatteerd</translation>
    </message>
    <message>
        <source>HDD R/W error Alarm</source>
        <translation>Alarm HDD lees-/schrijffout</translation>
    </message>
    <message>
        <source>Video tampering Alarm</source>
        <translation>Alarm videosabotage</translation>
    </message>
    <message>
        <source>Video Standard Mismatch Alarm</source>
        <translation>Alarm videostandaard komt niet overeen</translation>
    </message>
    <message>
        <source>Illegal Access Alarm</source>
        <translation>Alarm ongeoorloofde toegang</translation>
    </message>
    <message>
        <source>Video Signal error Alarm</source>
        <translation>Alarm videosignaalfout</translation>
    </message>
    <message>
        <source>Alarm for record error Alarm</source>
        <translation>Alarm opnamefout</translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch Alarm</source>
        <translation>Alarm resolutie ingang/opname komt niet overeen</translation>
    </message>
    <message>
        <source>Unknow Alarm</source>
        <translation>Onbekend alarm</translation>
    </message>
    <message>
        <source>Pir Alarm</source>
        <translation>PIR-alarm</translation>
    </message>
    <message>
        <source>Wireless Alarm</source>
        <translation>Draadloos alarm</translation>
    </message>
    <message>
        <source>Emergency Alarm</source>
        <translation>Noodalarm</translation>
    </message>
    <message>
        <source>Cross armed surface Alarm</source>
        <translation>Alarm lijnoverschrijding</translation>
    </message>
    <message>
        <source>Enter Alarm</source>
        <translation>Alarm gebied binnengaan</translation>
    </message>
    <message>
        <source>Leave Alarm</source>
        <translation>Alarm gebied verlaten</translation>
    </message>
    <message>
        <source>Intrusion Alarm</source>
        <translation>Inbraakalarm</translation>
    </message>
    <message>
        <source>Loitering Alarm</source>
        <translation>Alarm rondhangen</translation>
    </message>
    <message>
        <source>Things take place Alarm</source>
        <translation>Alarm achtergelaten voorwerp</translation>
    </message>
    <message>
        <source>Parking Alarm</source>
        <translation>Parkeeralarm</translation>
    </message>
    <message>
        <source>Rapid motion Alarm</source>
        <translation>Alarm snelle beweging</translation>
    </message>
    <message>
        <source>People Gathering Alarm</source>
        <translation>Alarm samenscholing</translation>
    </message>
    <message>
        <source>Device Manage</source>
        <translation>Apparaatbeheer</translation>
    </message>
    <message>
        <source>Group Manage</source>
        <translation>Groepsbeheer</translation>
    </message>
    <message>
        <source>Network Preview</source>
        <translation>Live beeld via netwerk</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Voice Talk</source>
        <translation>Intercom</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Synchronisatie</translation>
    </message>
    <message>
        <source>Channel Parameters Settings</source>
        <translation>Kanaalparameters instellen</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Preview Snapshot File</source>
        <translation>Momentopnamebestand live beeld</translation>
    </message>
    <message>
        <source>Local Playback</source>
        <translation>Lokaal afspelen</translation>
    </message>
    <message>
        <source>Local File Backup</source>
        <translation>Back-up lokaal bestand</translation>
    </message>
    <message>
        <source>Device Parameters Settings</source>
        <translation>Apparaatparameters instellen</translation>
    </message>
    <message>
        <source>Log Search</source>
        <translation>Logboek zoeken</translation>
    </message>
    <message>
        <source>Log Backup</source>
        <translation>Back-up logboek</translation>
    </message>
    <message>
        <source>EMap Manage</source>
        <translation>Kaartbeheer</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>E-mail verzenden</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>Lokale parameters instellen</translation>
    </message>
    <message>
        <source>User Manage</source>
        <translation>Gebruikersbeheer</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Uitzenden</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>Apparaat inschakelen</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>Gebruiker aangemeld</translation>
    </message>
    <message>
        <source>User Logout</source>
        <translation>Gebruiker afgemeld</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Vergrendelen</translation>
    </message>
    <message>
        <source>UnLock</source>
        <translation>Ontgrendelen</translation>
    </message>
</context>
<context>
    <name>CLogTypeModel</name>
    <message>
        <source>Alarm Log</source>
        <translation>Alarmlogboek</translation>
    </message>
    <message>
        <source>Operation Log</source>
        <translation>Bedieningslogboek</translation>
    </message>
    <message>
        <source>System Log</source>
        <translation>Systeemlogboek</translation>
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
        <translation>Geen recht om de software te sluiten.</translation>
    </message>
</context>
<context>
    <name>CMainviewGroupModel</name>
    <message>
        <source>Local Clips</source>
        <translation>Lokale clips</translation>
    </message>
    <message>
        <source>SnapShots</source>
        <translation>Momentopnamen</translation>
    </message>
</context>
<context>
    <name>CMainviewGroupView</name>
    <message>
        <source>Snapshot</source>
        <translation>Momentopname</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Opname starten</translation>
    </message>
    <message>
        <source>Start Talking</source>
        <translation>Intercom starten</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>Camerastatus</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>Camera configureren</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Tijd synchroniseren</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>Hoofdstream</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>Substream</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>Alles uitvouwen</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Alles samenvouwen</translation>
    </message>
    <message>
        <source>All Main Stream</source>
        <translation>Alle op hoofdstream</translation>
    </message>
    <message>
        <source>All Sub Stream</source>
        <translation>Alle op substream</translation>
    </message>
    <message>
        <source>Stop Talking</source>
        <translation>Intercom stoppen</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Opname stoppen</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>Opgeslagen. Wordt actief na opnieuw verbinden.</translation>
    </message>
    <message>
        <source>Setting succeed, it will take effect after reconnecting.</source>
        <translation>Ingesteld, wordt actief na opnieuw verbinden.</translation>
    </message>
</context>
<context>
    <name>CNVRChannel</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
</context>
<context>
    <name>CNVRConfig</name>
    <message>
        <source>Login failed!</source>
        <translation>Aanmelden mislukt!</translation>
    </message>
    <message>
        <source>NVR Parameters</source>
        <translation>NVR-parameters</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Even geduld...</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Lezen...</translation>
    </message>
    <message>
        <source>Save failed, Reason:User ID is error.</source>
        <translation>Opslaan mislukt, reden: gebruikers-ID onjuist.</translation>
    </message>
    <message>
        <source>Save failed! Reason:No privilege.</source>
        <translation>Opslaan mislukt! Reden: geen recht.</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Opslaan...</translation>
    </message>
    <message>
        <source>Save failed! Error item:</source>
        <translation>Opslaan mislukt! Foutief item:</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
        <translation>Opgeslagen. De parameters worden actief na herstart van het apparaat. Nu herstarten?</translation>
    </message>
    <message>
        <source>Rebooting...</source>
        <translation>Herstarten...</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Herstarten mislukt!</translation>
    </message>
    <message>
        <source>Do you want to save the modified settings?</source>
        <translation>Wilt u de gewijzigde instellingen opslaan?</translation>
    </message>
    <message>
        <source>No privilege to reboot NVR.</source>
        <translation>Geen recht om de NVR te herstarten.</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Herstarten</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot NVR?</source>
        <translation>Weet u zeker dat u de NVR wilt herstarten?</translation>
    </message>
    <message>
        <source>Reset NVR</source>
        <translation>NVR resetten</translation>
    </message>
    <message>
        <source>Are you sure you want to resume factory settings?</source>
        <translation>Weet u zeker dat u de fabrieksinstellingen wilt herstellen?</translation>
    </message>
    <message>
        <source>No privilege to resume factory settings!</source>
        <translation>Geen recht om de fabrieksinstellingen te herstellen!</translation>
    </message>
    <message>
        <source>Resume factory default failed!</source>
        <translation>Herstellen van fabrieksinstellingen mislukt!</translation>
    </message>
    <message>
        <source>Resume factory default successful, reboot to make all changes take effect, reboot now?</source>
        <translation>Fabrieksinstellingen hersteld; herstart om alle wijzigingen actief te maken. Nu herstarten?</translation>
    </message>
    <message>
        <source>Please select one disk at least.</source>
        <translation>Selecteer ten minste één schijf.</translation>
    </message>
    <message>
        <source>Format HDD</source>
        <translation>HDD formatteren</translation>
    </message>
    <message>
        <source>Formatting erases all data on the selected disk. Continue?</source>
        <translation>Formatteren wist alle gegevens op de geselecteerde schijf. Doorgaan?</translation>
    </message>
    <message>
        <source>Format Completed</source>
        <translation>Formatteren voltooid</translation>
    </message>
    <message>
        <source>Format HDD successful, you need to reboot the NVR. Do you want to reboot it now?</source>
        <translation>HDD geformatteerd; de NVR moet worden herstart. Wilt u nu herstarten?</translation>
    </message>
    <message>
        <source>Formatting HDD </source>
        <translation>HDD formatteren </translation>
    </message>
    <message>
        <source>Display device information, </source>
        <translation>Apparaatinformatie tonen, </translation>
    </message>
    <message>
        <source>including device type, channel number, etc.</source>
        <translation>inclusief apparaattype, aantal kanalen, enz.</translation>
    </message>
    <message>
        <source>Configure general parameters of device </source>
        <translation>Algemene parameters van het apparaat configureren </translation>
    </message>
    <message>
        <source>(e.g., device name, device number, etc.).</source>
        <translation>(bijv. apparaatnaam, apparaatnummer, enz.).</translation>
    </message>
    <message>
        <source>Configure channel parameters of a device </source>
        <translation>Kanaalparameters van een apparaat configureren </translation>
    </message>
    <message>
        <source>(e.g., add/delete IP camera, etc.).</source>
        <translation>(bijv. IP-camera&apos;s toevoegen/verwijderen, enz.).</translation>
    </message>
    <message>
        <source>Configure record schedule.</source>
        <translation>Opnameschema configureren.</translation>
    </message>
    <message>
        <source>Configure network parameters </source>
        <translation>Netwerkparameters configureren </translation>
    </message>
    <message>
        <source>(e.g., IP address, port, etc.).</source>
        <translation>(bijv. IP-adres, poort, enz.).</translation>
    </message>
    <message>
        <source>Add, modify and delete the user.</source>
        <translation>Gebruikers toevoegen, wijzigen en verwijderen.</translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation>Ken elke gebruiker bedieningsrechten toe.</translation>
    </message>
    <message>
        <source>Configure HDD parameters.</source>
        <translation>HDD-parameters configureren.</translation>
    </message>
    <message>
        <source>Configure the device exception triggered actions for each exception type.</source>
        <translation>De door elk uitzonderingstype van het apparaat geactiveerde acties configureren.</translation>
    </message>
    <message>
        <source>Search the record files of a device.</source>
        <translation>Opnamebestanden van een apparaat zoeken.</translation>
    </message>
    <message>
        <source>Search and view logs.</source>
        <translation>Logboeken zoeken en bekijken.</translation>
    </message>
    <message>
        <source>Device No. ranges from 1 to 255.</source>
        <translation>Apparaatnr. moet tussen 1 en 255 liggen.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>10M Half-Dup</source>
        <translation>10M half-duplex</translation>
    </message>
    <message>
        <source>10M Full-Dup</source>
        <translation>10M full-duplex</translation>
    </message>
    <message>
        <source>100M Half-Dup</source>
        <translation>100M half-duplex</translation>
    </message>
    <message>
        <source>100M Full-Dup</source>
        <translation>100M full-duplex</translation>
    </message>
    <message>
        <source>10M/100M/1000M Auto</source>
        <translation>10M/100M/1000M auto</translation>
    </message>
    <message>
        <source>1000M Full-Dup</source>
        <translation>1000M full-duplex</translation>
    </message>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>Apparaatpoort moet tussen 2000 en 65535 liggen.</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioriteit</translation>
    </message>
    <message>
        <source> IP Address</source>
        <translation> IP-adres</translation>
    </message>
    <message>
        <source> Physical Address</source>
        <translation> Fysiek adres</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Aangepast</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>Netwerk verbroken</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>Ongeoorloofde toegang</translation>
    </message>
    <message>
        <source>HDD No.</source>
        <translation>HDD-nr.</translation>
    </message>
    <message>
        <source>Disk Driver</source>
        <translation>Schijfstation</translation>
    </message>
    <message>
        <source>Capacity(MB)</source>
        <translation>Capaciteit (MB)</translation>
    </message>
    <message>
        <source>Free Space(MB)</source>
        <translation>Vrije ruimte (MB)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>NTP Settings</source>
        <translation>NTP-instellingen</translation>
    </message>
    <message>
        <source>DDNS Settings</source>
        <translation>DDNS-instellingen</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Geavanceerde instellingen</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>IP Camera</source>
        <translation>IP-camera</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Kopiëren naar</translation>
    </message>
    <message>
        <source>User Parameters</source>
        <translation>Gebruikersparameters</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Gebruiker verwijderen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this user?</source>
        <translation>Weet u zeker dat u deze gebruiker wilt verwijderen?</translation>
    </message>
    <message>
        <source>Normal Status</source>
        <translation>Normale status</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Onbewerkt</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>SMART State</source>
        <translation>SMART-status</translation>
    </message>
    <message>
        <source>Unmatched</source>
        <translation>Komt niet overeen</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Slaapstand</translation>
    </message>
    <message>
        <source>Off Line</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Lokaal</translation>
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
        <translation>Gast</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Beheerder</translation>
    </message>
    <message>
        <source>General </source>
        <translation>Algemeen </translation>
    </message>
    <message>
        <source>Channels </source>
        <translation>Kanalen </translation>
    </message>
    <message>
        <source>Network </source>
        <translation>Netwerk </translation>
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
        <translation>Gebruiker </translation>
    </message>
    <message>
        <source>Exception </source>
        <translation>Uitzondering </translation>
    </message>
    <message>
        <source>Schedule </source>
        <translation>Schema </translation>
    </message>
    <message>
        <source>Device NO. range is 1-255.</source>
        <translation>Apparaatnr. moet tussen 1 en 255 liggen.</translation>
    </message>
    <message>
        <source>IP Address cannot be empty.</source>
        <translation>Het IP-adres mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>IP Address is not correct.</source>
        <translation>Het IP-adres is onjuist.</translation>
    </message>
    <message>
        <source>Device Port range is 2000-65535.</source>
        <translation>Apparaatpoort moet tussen 2000 en 65535 liggen.</translation>
    </message>
    <message>
        <source>Subnet mask address cannot be empty.</source>
        <translation>Het subnetmaskeradres mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Subnet mask address is not correct.</source>
        <translation>Het subnetmaskeradres is onjuist.</translation>
    </message>
    <message>
        <source>Default gateway cannot be empty.</source>
        <translation>De standaardgateway mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Default Gateway is not correct.</source>
        <translation>De standaardgateway is onjuist.</translation>
    </message>
    <message>
        <source>IPC </source>
        <translation>IPC </translation>
    </message>
    <message>
        <source>Group Name:</source>
        <translation>Groepsnaam:</translation>
    </message>
    <message>
        <source> Camera Name:</source>
        <translation> Cameranaam:</translation>
    </message>
    <message>
        <source>No groups containing this camera are found.</source>
        <translation>Geen groepen met deze camera gevonden.</translation>
    </message>
    <message>
        <source>The groups containing this camera are:</source>
        <translation>Groepen met deze camera:</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Kanaal verwijderen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete channel?</source>
        <translation>Weet u zeker dat u het kanaal wilt verwijderen?</translation>
    </message>
    <message>
        <source>Add Channels</source>
        <translation>Kanalen toevoegen</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Zoeken...</translation>
    </message>
    <message>
        <source>No privilege to query files.</source>
        <translation>Geen recht om bestanden te zoeken.</translation>
    </message>
    <message>
        <source>File search failed!</source>
        <translation>Bestanden zoeken mislukt!</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Ontgrendeld</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Vergrendeld</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Bestandsnaam</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Starttijd</translation>
    </message>
    <message>
        <source>Stop Time</source>
        <translation>Stoptijd</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Bekijken</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Uitzondering</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Bediening</translation>
    </message>
    <message>
        <source>No query log privilege.</source>
        <translation>Geen recht om logboeken te raadplegen.</translation>
    </message>
    <message>
        <source>Log search failed!</source>
        <translation>Logboek zoeken mislukt!</translation>
    </message>
    <message>
        <source>No log found!</source>
        <translation>Geen logboek gevonden!</translation>
    </message>
    <message>
        <source>By Type</source>
        <translation>Op type</translation>
    </message>
    <message>
        <source>By Time</source>
        <translation>Op tijd</translation>
    </message>
    <message>
        <source>By Type and Time</source>
        <translation>Op type en tijd</translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation>Bedieningstijd</translation>
    </message>
    <message>
        <source>Major Type</source>
        <translation>Hoofdtype</translation>
    </message>
    <message>
        <source>Minor Type</source>
        <translation>Subtype</translation>
    </message>
    <message>
        <source>Remote Operator</source>
        <translation>Externe operator</translation>
    </message>
    <message>
        <source>Local Operator</source>
        <translation>Lokale operator</translation>
    </message>
    <message>
        <source>Remote Host Address</source>
        <translation>Adres externe host</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Kanaalnaam</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Alarmingang</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Alarmuitgang</translation>
    </message>
    <message>
        <source>Motion Detection Starts</source>
        <translation>Bewegingsdetectie gestart</translation>
    </message>
    <message>
        <source>Motion Detection Stops</source>
        <translation>Bewegingsdetectie gestopt</translation>
    </message>
    <message>
        <source>Video Tampering Starts</source>
        <translation>Videosabotage gestart</translation>
    </message>
    <message>
        <source>Video Tampering Stops</source>
        <translation>Videosabotage gestopt</translation>
    </message>
    <message>
        <source>Signal Lost</source>
        <translation>Signaal verloren</translation>
    </message>
    <message>
        <source>HDD Full</source>
        <translation>HDD vol</translation>
    </message>
    <message>
        <source>HDD Fault</source>
        <translation>HDD-storing</translation>
    </message>
    <message>
        <source>DCD Lost</source>
        <translation>DCD verloren</translation>
    </message>
    <message>
        <source>IP Address Conflict</source>
        <translation>IP-adresconflict</translation>
    </message>
    <message>
        <source>Record Fault</source>
        <translation>Opnamestoring</translation>
    </message>
    <message>
        <source>IPC Link Disconnect</source>
        <translation>IPC-verbinding verbroken</translation>
    </message>
    <message>
        <source>Video Input Exception</source>
        <translation>Uitzondering video-ingang</translation>
    </message>
    <message>
        <source>IP camera has duplicated IP address</source>
        <translation>IP-camera heeft een dubbel IP-adres</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Inschakelen</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Uitschakelen</translation>
    </message>
    <message>
        <source>Illegal Shutdown</source>
        <translation>Onjuist afgesloten</translation>
    </message>
    <message>
        <source>Local Reboot Device</source>
        <translation>Apparaat lokaal herstart</translation>
    </message>
    <message>
        <source>Local Login</source>
        <translation>Lokaal aangemeld</translation>
    </message>
    <message>
        <source>Local Logout</source>
        <translation>Lokaal afgemeld</translation>
    </message>
    <message>
        <source>Local Settings</source>
        <translation>Lokale instellingen</translation>
    </message>
    <message>
        <source>Local Playback by File</source>
        <translation>Lokaal afspelen op bestand</translation>
    </message>
    <message>
        <source>Local Playback by Time</source>
        <translation>Lokaal afspelen op tijd</translation>
    </message>
    <message>
        <source>Local Start Recording</source>
        <translation>Opname lokaal gestart</translation>
    </message>
    <message>
        <source>Local Stop Recording</source>
        <translation>Opname lokaal gestopt</translation>
    </message>
    <message>
        <source>Local PTZ Control</source>
        <translation>Lokale PTZ-bediening</translation>
    </message>
    <message>
        <source>Local Preview</source>
        <translation>Lokaal live beeld</translation>
    </message>
    <message>
        <source>Local Time Configuration</source>
        <translation>Lokale tijdconfiguratie</translation>
    </message>
    <message>
        <source>Local Upgrade</source>
        <translation>Lokale upgrade</translation>
    </message>
    <message>
        <source>Local Export Recording Files</source>
        <translation>Opnamebestanden lokaal geëxporteerd</translation>
    </message>
    <message>
        <source>Local Formating HDD</source>
        <translation>HDD lokaal geformatteerd</translation>
    </message>
    <message>
        <source>Local Export Config File</source>
        <translation>Configuratiebestand lokaal geëxporteerd</translation>
    </message>
    <message>
        <source>Local Import Config File</source>
        <translation>Configuratiebestand lokaal geïmporteerd</translation>
    </message>
    <message>
        <source>Local Backup File</source>
        <translation>Lokale back-up van bestanden</translation>
    </message>
    <message>
        <source>Local Lock Recording Files</source>
        <translation>Opnamebestanden lokaal vergrendeld</translation>
    </message>
    <message>
        <source>Local Unlock Recording Files</source>
        <translation>Opnamebestanden lokaal ontgrendeld</translation>
    </message>
    <message>
        <source>Manually Clear and Trigger Alarm Locally</source>
        <translation>Alarm lokaal handmatig gewist en geactiveerd</translation>
    </message>
    <message>
        <source>Local Add IPC</source>
        <translation>IPC lokaal toegevoegd</translation>
    </message>
    <message>
        <source>Local Delete IPC</source>
        <translation>IPC lokaal verwijderd</translation>
    </message>
    <message>
        <source>Local Configure IPC</source>
        <translation>IPC lokaal geconfigureerd</translation>
    </message>
    <message>
        <source>Local Start Backup</source>
        <translation>Back-up lokaal gestart</translation>
    </message>
    <message>
        <source>Local Stop Backup</source>
        <translation>Back-up lokaal gestopt</translation>
    </message>
    <message>
        <source>Local Backup Start Time</source>
        <translation>Starttijd lokale back-up</translation>
    </message>
    <message>
        <source>Local Backup End Time</source>
        <translation>Eindtijd lokale back-up</translation>
    </message>
    <message>
        <source>Add Local Net Disk</source>
        <translation>Netwerkschijf lokaal toegevoegd</translation>
    </message>
    <message>
        <source>Delete Local Net Disk</source>
        <translation>Netwerkschijf lokaal verwijderd</translation>
    </message>
    <message>
        <source>Configure Local Net Disk</source>
        <translation>Netwerkschijf lokaal geconfigureerd</translation>
    </message>
    <message>
        <source>Remote Login</source>
        <translation>Extern aangemeld</translation>
    </message>
    <message>
        <source>Remote Logout</source>
        <translation>Extern afgemeld</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>Opname extern gestart</translation>
    </message>
    <message>
        <source>Stop Start Recording</source>
        <translation>Extern gestarte opname gestopt</translation>
    </message>
    <message>
        <source>Establish Transparent Channel</source>
        <translation>Transparant kanaal opgezet</translation>
    </message>
    <message>
        <source>Disconnect Transparent Channel</source>
        <translation>Transparant kanaal verbroken</translation>
    </message>
    <message>
        <source>Get Parameters Remotely</source>
        <translation>Parameters extern opgehaald</translation>
    </message>
    <message>
        <source>Set Parameters Remotely</source>
        <translation>Parameters extern ingesteld</translation>
    </message>
    <message>
        <source>Get Status Remotely</source>
        <translation>Status extern opgehaald</translation>
    </message>
    <message>
        <source>Arm Software Remotely</source>
        <translation>Software extern ingeschakeld</translation>
    </message>
    <message>
        <source>Disarm Software Remotely</source>
        <translation>Software extern uitgeschakeld</translation>
    </message>
    <message>
        <source>Remote Reboot</source>
        <translation>Extern herstart</translation>
    </message>
    <message>
        <source>Voice Talking Starts</source>
        <translation>Intercom gestart</translation>
    </message>
    <message>
        <source>Voice Talking Ends</source>
        <translation>Intercom beëindigd</translation>
    </message>
    <message>
        <source>Remote Upgrade</source>
        <translation>Externe upgrade</translation>
    </message>
    <message>
        <source>Playback by File Remotely</source>
        <translation>Extern afspelen op bestand</translation>
    </message>
    <message>
        <source>Playback by Time Remotely</source>
        <translation>Extern afspelen op tijd</translation>
    </message>
    <message>
        <source>PTZ Control Remotely</source>
        <translation>Externe PTZ-bediening</translation>
    </message>
    <message>
        <source>Remote Format HDD</source>
        <translation>HDD extern geformatteerd</translation>
    </message>
    <message>
        <source>Remote Shutdown</source>
        <translation>Extern uitgeschakeld</translation>
    </message>
    <message>
        <source>Remote Lock File</source>
        <translation>Bestand extern vergrendeld</translation>
    </message>
    <message>
        <source>Remote Unlock File</source>
        <translation>Bestand extern ontgrendeld</translation>
    </message>
    <message>
        <source>Remote Export Config File</source>
        <translation>Configuratiebestand extern geëxporteerd</translation>
    </message>
    <message>
        <source>Remote Import Config File</source>
        <translation>Configuratiebestand extern geïmporteerd</translation>
    </message>
    <message>
        <source>Export Recording Files Remotely</source>
        <translation>Opnamebestanden extern geëxporteerd</translation>
    </message>
    <message>
        <source>Remote Manual Alarm</source>
        <translation>Extern handmatig alarm</translation>
    </message>
    <message>
        <source>Remote Add IPC</source>
        <translation>IPC extern toegevoegd</translation>
    </message>
    <message>
        <source>Remote Delete IPC</source>
        <translation>IPC extern verwijderd</translation>
    </message>
    <message>
        <source>Remote Configure IPC</source>
        <translation>IPC extern geconfigureerd</translation>
    </message>
    <message>
        <source>Intelligent LIB Restart</source>
        <translation>Intelligente bibliotheek herstart</translation>
    </message>
    <message>
        <source>Add Net Disk Remotely</source>
        <translation>Netwerkschijf extern toegevoegd</translation>
    </message>
    <message>
        <source>Delete Net Disk Remotely</source>
        <translation>Netwerkschijf extern verwijderd</translation>
    </message>
    <message>
        <source>Configure Net Disk Remotely</source>
        <translation>Netwerkschijf extern geconfigureerd</translation>
    </message>
    <message>
        <source>HDD Information</source>
        <translation>HDD-informatie</translation>
    </message>
    <message>
        <source>SMART Information</source>
        <translation>SMART-informatie</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Opname starten</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Opname stoppen</translation>
    </message>
    <message>
        <source>Recording Timeout</source>
        <translation>Time-out opname</translation>
    </message>
    <message>
        <source>Device Connect the front-end(IPC,etc.)</source>
        <translation>Apparaat verbindt front-end (IPC, enz.)</translation>
    </message>
    <message>
        <source>Device Disconnect the front-end(IPC,etc.)</source>
        <translation>Apparaat verbreekt front-end (IPC, enz.)</translation>
    </message>
    <message>
        <source>Network HDD Information</source>
        <translation>Informatie netwerk-HDD</translation>
    </message>
    <message>
        <source>Raid Information</source>
        <translation>RAID-informatie</translation>
    </message>
    <message>
        <source>The disks could not be read again.</source>
        <translation>De schijven konden niet opnieuw worden gelezen.</translation>
    </message>
    <message>
        <source>The settings of this page could not be read from the device.</source>
        <translation>De instellingen van deze pagina konden niet van het apparaat worden gelezen.</translation>
    </message>
    <message>
        <source>Read Again</source>
        <translation>Opnieuw lezen</translation>
    </message>
</context>
<context>
    <name>CPacketSet</name>
    <message>
        <source>Position range is 0 to 255.</source>
        <translation>Positie moet tussen 0 en 255 liggen.</translation>
    </message>
    <message>
        <source>Hex must be even number, please input again.</source>
        <translation>Het aantal hexadecimale cijfers moet even zijn, voer opnieuw in.</translation>
    </message>
    <message>
        <source>Please input valid hex digit.</source>
        <translation>Voer geldige hexadecimale cijfers in.</translation>
    </message>
    <message>
        <source>Position cannot be empty.</source>
        <translation>De positie mag niet leeg zijn.</translation>
    </message>
</context>
<context>
    <name>CPacketSetClass</name>
    <message>
        <source>Packet Identification</source>
        <translation>Pakketidentificatie</translation>
    </message>
    <message>
        <source>Start Identifier:</source>
        <translation>Startidentificatie:</translation>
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
        <translation>Stopidentificatie:</translation>
    </message>
    <message>
        <source>Data Packet Filter</source>
        <translation>Filter datapakketten</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Inschakelen</translation>
    </message>
    <message>
        <source>Filter text:</source>
        <translation>Filtertekst:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Positie:</translation>
    </message>
</context>
<context>
    <name>CPageInfo</name>
    <message>
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
</context>
<context>
    <name>CPathComboBox</name>
    <message>
        <source>Select Directory</source>
        <translation>Map selecteren</translation>
    </message>
</context>
<context>
    <name>CPlayerForm</name>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Snel</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langzaam</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Momentopname</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Bestand openen</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Geluid aan</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Geluid uit</translation>
    </message>
</context>
<context>
    <name>CProgress</name>
    <message>
        <source>Progress</source>
        <translation>Voortgang</translation>
    </message>
</context>
<context>
    <name>CQuitClass</name>
    <message>
        <source>CQuit</source>
        <translation>CQuit</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Weet u zeker dat u wilt afsluiten?</translation>
    </message>
</context>
<context>
    <name>CRankButton</name>
    <message>
        <source>Low</source>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Gem.</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoog</translation>
    </message>
</context>
<context>
    <name>CRecordFileTypeModel</name>
    <message>
        <source>Alarm | Motion</source>
        <translation>Alarm | Beweging</translation>
    </message>
    <message>
        <source>Motion | Alarm Input | PIR | Wireless | Emergency Record</source>
        <translation>Beweging | Alarmingang | PIR | Draadloos | Noodopname</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Schema</translation>
    </message>
    <message>
        <source>Motion Detection</source>
        <translation>Bewegingsdetectie</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Approach Alarm</source>
        <translation>Naderingsalarm</translation>
    </message>
    <message>
        <source>CashOut Alarm</source>
        <translation>Alarm geldopname</translation>
    </message>
    <message>
        <source>Alarm &amp; Motion</source>
        <translation>Alarm en beweging</translation>
    </message>
    <message>
        <source>CashIn Alarm</source>
        <translation>Alarm geldstorting</translation>
    </message>
    <message>
        <source>Manual Record</source>
        <translation>Handmatige opname</translation>
    </message>
    <message>
        <source>Intelligent Record</source>
        <translation>Intelligente opname</translation>
    </message>
    <message>
        <source>Vibration Alarm</source>
        <translation>Trillingsalarm</translation>
    </message>
    <message>
        <source>Environment Alarm</source>
        <translation>Omgevingsalarm</translation>
    </message>
    <message>
        <source>Intelligent Alarm</source>
        <translation>Intelligent alarm</translation>
    </message>
    <message>
        <source>PIR Record</source>
        <translation>PIR-opname</translation>
    </message>
    <message>
        <source>Wireless Record</source>
        <translation>Draadloze opname</translation>
    </message>
    <message>
        <source>Emergency Record</source>
        <translation>Noodopname</translation>
    </message>
</context>
<context>
    <name>CSearchLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Zoeken...</translation>
    </message>
</context>
<context>
    <name>CSplashScreen</name>
    <message>
        <source>Init Client...</source>
        <translation>Client initialiseren...</translation>
    </message>
</context>
<context>
    <name>CStreamConfig</name>
    <message>
        <source>mic in</source>
        <translation>Microfoon</translation>
    </message>
    <message>
        <source>line in</source>
        <translation>Lijningang</translation>
    </message>
    <message>
        <source>Configure video parameters </source>
        <translation>Videoparameters configureren </translation>
    </message>
    <message>
        <source>(e.g., brightness, hue, contrast, saturation, etc.).</source>
        <translation>(bijv. helderheid, tint, contrast, verzadiging, enz.).</translation>
    </message>
    <message>
        <source>Configure image quality, resolution and other parameters for the video.</source>
        <translation>Beeldkwaliteit, resolutie en andere parameters van de video configureren.</translation>
    </message>
    <message>
        <source>Configure record schedule.</source>
        <translation>Opnameschema configureren.</translation>
    </message>
    <message>
        <source>Configure display parameters, including OSD, privacy mask, etc.</source>
        <translation>Weergaveparameters configureren, zoals OSD, privacymasker, enz.</translation>
    </message>
    <message>
        <source>Configure motion detection parameters </source>
        <translation>Parameters voor bewegingsdetectie configureren </translation>
    </message>
    <message>
        <source>(e.g., arming schedule, alarm triggered actions, detecting area, etc.).</source>
        <translation>(bijv. inschakelschema, acties bij een alarm, detectiegebied, enz.).</translation>
    </message>
    <message>
        <source>Configure video tampering parameters </source>
        <translation>Parameters voor videosabotage configureren </translation>
    </message>
    <message>
        <source>Configure video loss detection parameters </source>
        <translation>Parameters voor detectie van videoverlies configureren </translation>
    </message>
    <message>
        <source>(e.g., arming time, alarm triggered actions, etc.).</source>
        <translation>(bijv. inschakeltijd, acties bij een alarm, enz.).</translation>
    </message>
    <message>
        <source>Configure PTZ parameters (e.g., baud rate, protocol, PTZ address, etc.).</source>
        <translation>PTZ-parameters configureren (bijv. baudrate, protocol, PTZ-adres, enz.).</translation>
    </message>
    <message>
        <source>Configure connection parameters </source>
        <translation>Verbindingsparameters configureren </translation>
    </message>
    <message>
        <source>(e.g., protocol, stream type, enable/disable stream media server, etc.).</source>
        <translation>(bijv. protocol, streamtype, streamingserver in-/uitschakelen, enz.).</translation>
    </message>
    <message>
        <source>The settings could not be read from the device. They are read again once it answers.</source>
        <translation>De instellingen konden niet van het apparaat worden gelezen. Ze worden opnieuw gelezen zodra het antwoordt.</translation>
    </message>
    <message>
        <source>Quality settings modified, do you want to save now?</source>
        <translation>Kwaliteitsinstellingen gewijzigd, nu opslaan?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Picture Settings: Brightness</source>
        <translation>Beeldinstellingen: helderheid</translation>
    </message>
    <message>
        <source>Picture Settings: Contrast</source>
        <translation>Beeldinstellingen: contrast</translation>
    </message>
    <message>
        <source>Picture Settings: Saturation</source>
        <translation>Beeldinstellingen: verzadiging</translation>
    </message>
    <message>
        <source>Picture Settings: Hue</source>
        <translation>Beeldinstellingen: tint</translation>
    </message>
    <message>
        <source>Picture Settings: Sharpness</source>
        <translation>Beeldinstellingen: scherpte</translation>
    </message>
    <message>
        <source>Picture Settings: Noise Reduction</source>
        <translation>Beeldinstellingen: ruisonderdrukking</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Mode1</source>
        <translation>Modus 1</translation>
    </message>
    <message>
        <source>Mode2</source>
        <translation>Modus 2</translation>
    </message>
    <message>
        <source>Mode3</source>
        <translation>Modus 3</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Aangepast</translation>
    </message>
    <message>
        <source>Set camera parameters failed. </source>
        <translation>Instellen van cameraparameters mislukt. </translation>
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
        <translation>Opgeslagen. De parameters worden actief na herstart van het apparaat.</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Opgeslagen.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Save failed! Failed Camera:</source>
        <translation>Opslaan mislukt! Mislukte camera:</translation>
    </message>
    <message>
        <source>Set access camera info succeed.</source>
        <translation>Toegangsgegevens camera ingesteld.</translation>
    </message>
    <message>
        <source>Set access camera info failed.</source>
        <translation>Instellen van toegangsgegevens camera mislukt.</translation>
    </message>
    <message>
        <source>Setting access camera info...</source>
        <translation>Toegangsgegevens camera instellen...</translation>
    </message>
    <message>
        <source>Record settings modified, do you want to save now?</source>
        <translation>Opname-instellingen gewijzigd, nu opslaan?</translation>
    </message>
    <message>
        <source>Display settings modified, do you want to save now?</source>
        <translation>Weergave-instellingen gewijzigd, nu opslaan?</translation>
    </message>
    <message>
        <source>Motion settings modified, do you want to save now?</source>
        <translation>Bewegingsinstellingen gewijzigd, nu opslaan?</translation>
    </message>
    <message>
        <source>Tampering settings modified, do you want to save now?</source>
        <translation>Sabotage-instellingen gewijzigd, nu opslaan?</translation>
    </message>
    <message>
        <source>Video Loss settings modified, do you want to save now?</source>
        <translation>Instellingen videoverlies gewijzigd, nu opslaan?</translation>
    </message>
    <message>
        <source>Connection settings modified, do you want to save now?</source>
        <translation>Verbindingsinstellingen gewijzigd, nu opslaan?</translation>
    </message>
    <message>
        <source>PTZ settings modified, do you want to save now?</source>
        <translation>PTZ-instellingen gewijzigd, nu opslaan?</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>NVR-beheer</translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation>Streamingserverbeheer</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>Hoofdstream</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>Substream</translation>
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
        <translation>Opgeslagen. Wordt actief na opnieuw verbinden.</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>IP Camera</source>
        <translation>IP-camera</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Opslaan mislukt!</translation>
    </message>
    <message>
        <source>Sensitivity(%1) </source>
        <translation>Gevoeligheid (%1) </translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Kopiëren naar</translation>
    </message>
    <message>
        <source>No permission to configure, not copied to: %1</source>
        <translation>Geen configuratierecht, niet gekopieerd naar: %1</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Geavanceerde instellingen</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>JJJJ-MM-DD</translation>
    </message>
    <message>
        <source>MM-DD-YYYY</source>
        <translation>MM-DD-JJJJ</translation>
    </message>
    <message>
        <source>YYYY MM DD</source>
        <translation>JJJJ MM DD</translation>
    </message>
    <message>
        <source>MM DD YYYY</source>
        <translation>MM DD JJJJ</translation>
    </message>
    <message>
        <source>DD-MM-YYYY</source>
        <translation>DD-MM-JJJJ</translation>
    </message>
    <message>
        <source>DD MM YYYY</source>
        <translation>DD MM JJJJ</translation>
    </message>
    <message>
        <source>24 hour</source>
        <translation>24 uur</translation>
    </message>
    <message>
        <source>12 hour</source>
        <translation>12 uur</translation>
    </message>
    <message>
        <source>Transparent,Flash</source>
        <translation>Transparant, knipperend</translation>
    </message>
    <message>
        <source>Transparent,not Flash</source>
        <translation>Transparant, niet knipperend</translation>
    </message>
    <message>
        <source>Flash,not Transparent</source>
        <translation>Knipperend, niet transparant</translation>
    </message>
    <message>
        <source>not Transparent, not Flash</source>
        <translation>Niet transparant, niet knipperend</translation>
    </message>
    <message>
        <source>small</source>
        <translation>klein</translation>
    </message>
    <message>
        <source>middle</source>
        <translation>middel</translation>
    </message>
    <message>
        <source>large</source>
        <translation>groot</translation>
    </message>
    <message>
        <source>Draw Privacy Zone</source>
        <translation>Privacyzone tekenen</translation>
    </message>
    <message>
        <source>Draw OSD/Name/Text</source>
        <translation>OSD/naam/tekst tekenen</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Oneven</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Even</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>PTZ address ranges from 0 to 255.</source>
        <translation>PTZ-adres moet tussen 0 en 255 liggen.</translation>
    </message>
    <message>
        <source>PTZ configuration</source>
        <translation>PTZ-configuratie</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
        <translation>Opgeslagen. De parameters worden actief na herstart van het apparaat. Nu herstarten?</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>Herstart gelukt.</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Herstarten mislukt!</translation>
    </message>
    <message>
        <source>Camera is not added in NVR</source>
        <translation>Camera is niet aan de NVR toegevoegd</translation>
    </message>
    <message>
        <source>Unsupported record type.</source>
        <translation>Opnametype niet ondersteund.</translation>
    </message>
    <message>
        <source>Record configuration</source>
        <translation>Opnameconfiguratie</translation>
    </message>
    <message>
        <source>Network anomalies, %1 fails to obtain capability set. Error code: %2.</source>
        <translation>Netwerkafwijking, %1 kan de mogelijkheden niet ophalen. Foutcode: %2.</translation>
    </message>
    <message>
        <source>Network anomalies, %1 fails to obtain capability values.</source>
        <translation>Netwerkafwijking, %1 kan de parameterwaarden niet ophalen.</translation>
    </message>
    <message>
        <source>CCD Parameters</source>
        <translation>CCD-parameters</translation>
    </message>
    <message>
        <source>Failed to initialize the intelligent configuration lib.</source>
        <translation>Initialiseren van de bibliotheek voor intelligente configuratie mislukt.</translation>
    </message>
    <message>
        <source>Rebooting...</source>
        <translation>Herstarten...</translation>
    </message>
</context>
<context>
    <name>CStreamConfigClass</name>
    <message>
        <source>CStreamConfig</source>
        <translation>CStreamConfig</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Camera:</translation>
    </message>
    <message>
        <source>Sensitivity </source>
        <translation>Gevoeligheid </translation>
    </message>
    <message>
        <source>Whole Area</source>
        <translation>Volledig gebied</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Alles verwijderen</translation>
    </message>
    <message>
        <source>Picture
Settings</source>
        <translation>Beeld-
instellingen</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kwaliteit</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Schema</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Weergave</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Beweging</translation>
    </message>
    <message>
        <source>Tampering</source>
        <translation>Sabotage</translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation>Videoverlies</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Verbinding</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacy</translation>
    </message>
    <message>
        <source>Host Device</source>
        <translation>Hostapparaat</translation>
    </message>
    <message>
        <source>Smart Device Setting</source>
        <translation>Instelling slim apparaat</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Helderheid:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Contrast:</translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation>Verzadiging:</translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation>Tint:</translation>
    </message>
    <message>
        <source>Sharpness:</source>
        <translation>Scherpte:</translation>
    </message>
    <message>
        <source>Noise Reduction:</source>
        <translation>Ruisonderdrukking:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Geavanceerd</translation>
    </message>
</context>
<context>
    <name>CStreamConfigConnectionPage</name>
    <message>
        <source>Copy to ...</source>
        <translation>Kopiëren naar...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>Protocol:</translation>
    </message>
    <message>
        <source>Camera Type:</source>
        <translation>Cameratype:</translation>
    </message>
    <message>
        <source>Use Stream Media Server</source>
        <translation>Streamingserver gebruiken</translation>
    </message>
    <message>
        <source>Stream Media Server:</source>
        <translation>Streamingserver:</translation>
    </message>
    <message>
        <source>Stream Media Servers</source>
        <translation>Streamingservers</translation>
    </message>
</context>
<context>
    <name>CStreamConfigCoverPage</name>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>Inschakelschema:</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acties</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Geluidswaarschuwing</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>E-mailkoppeling</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Uploaden naar centrale</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>Waarschuwing op monitor</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Alarmuitgang activeren</translation>
    </message>
    <message>
        <source>Enable Tampering Detection</source>
        <translation>Sabotagedetectie inschakelen</translation>
    </message>
</context>
<context>
    <name>CStreamConfigDisplayPage</name>
    <message>
        <source>Copy to ...</source>
        <translation>Kopiëren naar...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Display Camera Name</source>
        <translation>Cameranaam tonen</translation>
    </message>
    <message>
        <source>Camera Name:</source>
        <translation>Cameranaam:</translation>
    </message>
    <message>
        <source>Display Date</source>
        <translation>Datum tonen</translation>
    </message>
    <message>
        <source>Date Format:</source>
        <translation>Datumformaat:</translation>
    </message>
    <message>
        <source>Time Format:</source>
        <translation>Tijdformaat:</translation>
    </message>
    <message>
        <source>Display Week</source>
        <translation>Weekdag tonen</translation>
    </message>
    <message>
        <source>OSD Attribute</source>
        <translation>OSD-kenmerk</translation>
    </message>
    <message>
        <source>OSD Font Size:</source>
        <translation>OSD-lettergrootte:</translation>
    </message>
    <message>
        <source>Enable Privacy Zones</source>
        <translation>Privacyzones inschakelen</translation>
    </message>
    <message>
        <source>Text display:</source>
        <translation>Tekstweergave:</translation>
    </message>
</context>
<context>
    <name>CStreamConfigMotionPage</name>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Enable Motion Detection</source>
        <translation>Bewegingsdetectie inschakelen</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>Inschakelschema:</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acties</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Geluidswaarschuwing</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>E-mailkoppeling</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Uploaden naar centrale</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>Waarschuwing op monitor</translation>
    </message>
    <message>
        <source>Upload Picture To FTP</source>
        <translation>Beeld uploaden naar FTP</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Alarmuitgang activeren</translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation>Opname activeren</translation>
    </message>
</context>
<context>
    <name>CStreamConfigPtzPage</name>
    <message>
        <source>Copy to ...</source>
        <translation>Kopiëren naar...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Bits per Second:</source>
        <translation>Bits per seconde:</translation>
    </message>
    <message>
        <source>Date Bits:</source>
        <translation>Databits:</translation>
    </message>
    <message>
        <source>Stop Bits:</source>
        <translation>Stopbits:</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>Pariteit:</translation>
    </message>
    <message>
        <source>Flow Control:</source>
        <translation>Datatransportbesturing:</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>Protocol:</translation>
    </message>
    <message>
        <source>PTZ address:</source>
        <translation>PTZ-adres:</translation>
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
        <translation>Geavanceerd</translation>
    </message>
    <message>
        <source>Video elements:</source>
        <translation>Video-elementen:</translation>
    </message>
    <message>
        <source>Camera Information:</source>
        <translation>Camera-informatie:</translation>
    </message>
    <message>
        <source>Interface Type:</source>
        <translation>Interfacetype:</translation>
    </message>
    <message>
        <source>Main Image Quality:</source>
        <translation>Hoofdbeeldkwaliteit:</translation>
    </message>
    <message>
        <source>Main Stream(Normal):</source>
        <translation>Hoofdstream (normaal):</translation>
    </message>
    <message>
        <source>File Size Per Day:</source>
        <translation>Bestandsgr. per dag:</translation>
    </message>
    <message>
        <source>Sub Image Quality:</source>
        <translation>Subbeeldkwaliteit:</translation>
    </message>
    <message>
        <source>Sub Stream:</source>
        <translation>Substream:</translation>
    </message>
    <message>
        <source>Enable event param</source>
        <translation>Gebeurtenisparameters inschakelen</translation>
    </message>
    <message>
        <source>Event Image Quality:</source>
        <translation>Kwaliteit gebeurtenis:</translation>
    </message>
    <message>
        <source>Main Stream(Event):</source>
        <translation>Hoofdstream (gebeurt.):</translation>
    </message>
    <message>
        <source>Audio elements:</source>
        <translation>Audio-elementen:</translation>
    </message>
    <message>
        <source>Audio Encode Type:</source>
        <translation>Audiocoderingstype:</translation>
    </message>
    <message>
        <source>Audio Input Type:</source>
        <translation>Audio-ingangstype:</translation>
    </message>
    <message>
        <source>Copy to ...</source>
        <translation>Kopiëren naar...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
</context>
<context>
    <name>CStreamConfigSchedulePage</name>
    <message>
        <source>Advanced</source>
        <translation>Geavanceerd</translation>
    </message>
    <message>
        <source>Copy to ...</source>
        <translation>Kopiëren naar...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Opname</translation>
    </message>
    <message>
        <source>Use DVR</source>
        <translation>DVR gebruiken</translation>
    </message>
    <message>
        <source>Record schedule:</source>
        <translation>Opnameschema:</translation>
    </message>
    <message>
        <source>Use NVR</source>
        <translation>NVR gebruiken</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>NVR-beheer</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Momentopname</translation>
    </message>
    <message>
        <source>Snapshot schedule:</source>
        <translation>Snapshotschema:</translation>
    </message>
</context>
<context>
    <name>CStreamConfigVideoLossPage</name>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>Inschakelschema:</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acties</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Geluidswaarschuwing</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>E-mailkoppeling</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Uploaden naar centrale</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>Waarschuwing op monitor</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Alarmuitgang activeren</translation>
    </message>
    <message>
        <source>Enable Video Loss Detection</source>
        <translation>Detectie videoverlies inschakelen</translation>
    </message>
</context>
<context>
    <name>CStreamConfigLogic</name>
    <message>
        <source>Quality configuration</source>
        <translation>Kwaliteitsconfiguratie</translation>
    </message>
    <message>
        <source>Network Connection configuration</source>
        <translation>Configuratie netwerkverbinding</translation>
    </message>
    <message>
        <source>Motion Detection configuration</source>
        <translation>Configuratie bewegingsdetectie</translation>
    </message>
    <message>
        <source>Tampering Detection configuration</source>
        <translation>Configuratie sabotagedetectie</translation>
    </message>
    <message>
        <source>Video Loss Detection configuration</source>
        <translation>Configuratie detectie videoverlies</translation>
    </message>
    <message>
        <source>OSD configuration</source>
        <translation>OSD-configuratie</translation>
    </message>
    <message>
        <source>Text Display configuration</source>
        <translation>Configuratie tekstweergave</translation>
    </message>
    <message>
        <source>Privacy Zone configuration</source>
        <translation>Configuratie privacyzones</translation>
    </message>
    <message>
        <source>PTZ configuration</source>
        <translation>PTZ-configuratie</translation>
    </message>
    <message>
        <source>Record configuration</source>
        <translation>Opnameconfiguratie</translation>
    </message>
</context>
<context>
    <name>CStreamPreviewWnd</name>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>Stream ophalen mislukt, opnieuw verbinden.</translation>
    </message>
    <message>
        <source>Reconnect successful.</source>
        <translation>Opnieuw verbonden.</translation>
    </message>
    <message>
        <source>logins failed.</source>
        <translation>aanmelden mislukt.</translation>
    </message>
</context>
<context>
    <name>CSystemOptionWidget</name>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Alarm Sound</source>
        <translation>Alarmgeluid</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>TV Wall Dwell Time:</source>
        <translation>Verblijftijd videowand:</translation>
    </message>
    <message>
        <source>Log Expire After:</source>
        <translation>Logboek verloopt na:</translation>
    </message>
    <message>
        <source>Display Scale:</source>
        <translation>Weergaveschaal:</translation>
    </message>
    <message>
        <source>Instant Playback Time:</source>
        <translation>Duur direct afspelen:</translation>
    </message>
    <message>
        <source>COM Joystick:</source>
        <translation>COM-joystick:</translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation>Beeldkwaliteit:</translation>
    </message>
    <message>
        <source>Network Performance:</source>
        <translation>Netwerkprestaties:</translation>
    </message>
    <message>
        <source>CPU Performance:</source>
        <translation>CPU-prestaties:</translation>
    </message>
    <message>
        <source>Enable ToolBar</source>
        <translation>Werkbalk inschakelen</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>Automatisch aanmelden</translation>
    </message>
    <message>
        <source>NVR Playback Priority</source>
        <translation>Prioriteit afspelen NVR</translation>
    </message>
    <message>
        <source>Autostart</source>
        <translation>Automatisch starten</translation>
    </message>
    <message>
        <source>Resume Preview</source>
        <translation>Live beeld hervatten</translation>
    </message>
    <message>
        <source>Automatic Synchronize Time:</source>
        <translation>Tijd automatisch synchroniseren:</translation>
    </message>
    <message>
        <source>Switch Stream Automatically</source>
        <translation>Automatisch van stream wisselen</translation>
    </message>
    <message>
        <source>Video Files Saved to:</source>
        <translation>Videobestanden opgeslagen in:</translation>
    </message>
    <message>
        <source>Images Saved to:</source>
        <translation>Afbeeldingen opgeslagen in:</translation>
    </message>
    <message>
        <source>Remote Configuration File Saved to:</source>
        <translation>Externe configuratiebestanden opgeslagen in:</translation>
    </message>
    <message>
        <source>Motion:</source>
        <translation>Beweging:</translation>
    </message>
    <message>
        <source>Video Abnormal:</source>
        <translation>Video afwijkend:</translation>
    </message>
    <message>
        <source>Alarm Input:</source>
        <translation>Alarmingang:</translation>
    </message>
    <message>
        <source>Device Abnormal:</source>
        <translation>Apparaat afwijkend:</translation>
    </message>
    <message>
        <source>SMTP Server:</source>
        <translation>SMTP-server:</translation>
    </message>
    <message>
        <source>SMTP Port:</source>
        <translation>SMTP-poort:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Email From:</source>
        <translation>E-mail van:</translation>
    </message>
    <message>
        <source>Email To:</source>
        <translation>E-mail aan:</translation>
    </message>
    <message>
        <source>Enable SSL</source>
        <translation>SSL inschakelen</translation>
    </message>
    <message>
        <source>Test Email</source>
        <translation>Test-e-mail</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>System Option</source>
        <translation>Systeemopties</translation>
    </message>
    <message>
        <source>Configure Email sending/receiving parameters.</source>
        <translation>Parameters voor verzenden/ontvangen van e-mail configureren.</translation>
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
        <translation>Een week</translation>
    </message>
    <message>
        <source>Hafe A Month</source>
        <translation>Een halve maand</translation>
    </message>
    <message>
        <source>A Month</source>
        <translation>Een maand</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>10m</source>
        <translation>10 min</translation>
    </message>
    <message>
        <source>Audio Files</source>
        <translation>Audiobestanden</translation>
    </message>
    <message>
        <source>Open Audio File</source>
        <translation>Audiobestand openen</translation>
    </message>
    <message>
        <source>SMTP port No. ranges from 1 to 65535.</source>
        <translation>SMTP-poortnr. moet tussen 1 en 65535 liggen.</translation>
    </message>
    <message>
        <source>SMTP cannot contain the following symbol (&apos;).</source>
        <translation>SMTP mag het volgende teken niet bevatten (&apos;).</translation>
    </message>
    <message>
        <source>Name cannot contain the following symbol (&apos;).</source>
        <translation>De naam mag het volgende teken niet bevatten (&apos;).</translation>
    </message>
    <message>
        <source>Password contain the following symbol (&apos;).</source>
        <translation>Het wachtwoord bevat het volgende teken (&apos;).</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>Het adres mag het volgende teken niet bevatten (&apos;).</translation>
    </message>
    <message>
        <source>Video files directory space is not enough.</source>
        <translation>Onvoldoende ruimte in de map met videobestanden.</translation>
    </message>
    <message>
        <source>Picture files directory space is not enough.</source>
        <translation>Onvoldoende ruimte in de map met afbeeldingsbestanden.</translation>
    </message>
    <message>
        <source>Do you still want to save the path(s)?</source>
        <translation>Wilt u de pad(en) toch opslaan?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Opslaan mislukt!</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Opgeslagen.</translation>
    </message>
    <message>
        <source>The video file path modified, please reboot the client.</source>
        <translation>Het pad van de videobestanden is gewijzigd, herstart de client.</translation>
    </message>
    <message>
        <source>The CPU performance modified, please replay the videos.</source>
        <translation>De CPU-prestaties zijn gewijzigd, speel de video&apos;s opnieuw af.</translation>
    </message>
    <message>
        <source>The network performance modified, please re-preview.</source>
        <translation>De netwerkprestaties zijn gewijzigd, start het live beeld opnieuw.</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>Lokale parameters instellen</translation>
    </message>
    <message>
        <source>System configuration restore the default configuration.</source>
        <translation>De systeemconfiguratie wordt teruggezet naar de standaardconfiguratie.</translation>
    </message>
    <message>
        <source>Do you want to save the modified system settings?</source>
        <translation>Wilt u de gewijzigde systeeminstellingen opslaan?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>You are required to use user name and password to log in next time</source>
        <translation>De volgende keer moet u inloggen met gebruikersnaam en wachtwoord</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>Bestand bestaat niet.</translation>
    </message>
    <message>
        <source>Email Test</source>
        <translation>E-mailtest</translation>
    </message>
    <message>
        <source>Email test send successful.</source>
        <translation>Test-e-mail verzonden.</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Verzenden...</translation>
    </message>
    <message>
        <source>Configure general settings of Vantic (TV wall dwell time, log expired time, image quality, etc.).</source>
        <translation>Algemene instellingen van Vantic configureren (verblijftijd van de videowand, bewaartijd van logs, beeldkwaliteit enz.).</translation>
    </message>
    <message>
        <source>Configure the saving path for record files, captured images, remote configuration files, etc.</source>
        <translation>Het opslagpad configureren voor opnamebestanden, vastgelegde beelden, bestanden van configuratie op afstand enz.</translation>
    </message>
    <message>
        <source>Configure alarm sound for motion detection, video abnormal, alarm input and device abnormal.</source>
        <translation>Alarmgeluid configureren voor bewegingsdetectie, afwijkende video, alarmingang en afwijkend apparaat.</translation>
    </message>
</context>
<context>
    <name>CTitleBar</name>
    <message>
        <source>Shrink</source>
        <translation>Samenvouwen</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Uitvouwen</translation>
    </message>
</context>
<context>
    <name>CTransactionSet</name>
    <message>
        <source>Card NO.</source>
        <translation>Kaartnr.</translation>
    </message>
    <message>
        <source>Trade Action</source>
        <translation>Transactie</translation>
    </message>
    <message>
        <source>Trade amount</source>
        <translation>Bedrag</translation>
    </message>
    <message>
        <source>Serial NO.</source>
        <translation>Serienr.</translation>
    </message>
    <message>
        <source>InCard</source>
        <translation>Kaart ingevoerd</translation>
    </message>
    <message>
        <source>OutCard</source>
        <translation>Kaart uitgenomen</translation>
    </message>
    <message>
        <source>Trigger Channel</source>
        <translation>Geactiveerd kanaal</translation>
    </message>
    <message>
        <source>SetTime</source>
        <translation>Tijd instellen</translation>
    </message>
    <message>
        <source>GetStatus</source>
        <translation>Status ophalen</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Opvragen</translation>
    </message>
    <message>
        <source>WithDraw</source>
        <translation>Opname geld</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Storting</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Wachtwoord wijzigen</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Overboeking</translation>
    </message>
    <message>
        <source>Multiplier range is 0 to 255.</source>
        <translation>Vermenigvuldiger moet tussen 0 en 255 liggen.</translation>
    </message>
    <message>
        <source>Extra length range is 0 to 255.</source>
        <translation>Extra lengte moet tussen 0 en 255 liggen.</translation>
    </message>
    <message>
        <source>Fixed length range is 0 to 32.</source>
        <translation>Vaste lengte moet tussen 0 en 32 liggen.</translation>
    </message>
    <message>
        <source>Min value range is 0 to 32.</source>
        <translation>Minimumwaarde moet tussen 0 en 32 liggen.</translation>
    </message>
    <message>
        <source>Max value range is 0 to 32.</source>
        <translation>Maximumwaarde moet tussen 0 en 32 liggen.</translation>
    </message>
    <message>
        <source>X-axis range is 0 to 704.</source>
        <translation>X-as moet tussen 0 en 704 liggen.</translation>
    </message>
    <message>
        <source>Y-axis range is 0 to 544.</source>
        <translation>Y-as moet tussen 0 en 544 liggen.</translation>
    </message>
    <message>
        <source>Hex must be even number, please input again.</source>
        <translation>Het aantal hexadecimale cijfers moet even zijn, voer opnieuw in.</translation>
    </message>
    <message>
        <source>Please input valid hex digit.</source>
        <translation>Voer geldige hexadecimale cijfers in.</translation>
    </message>
    <message>
        <source>Fixed offset cannot be empty.</source>
        <translation>De vaste offset mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Multiplier cannot be empty.</source>
        <translation>De vermenigvuldiger mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Extra character len cannot be empty.</source>
        <translation>De lengte van extra tekens mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Fixed cannot be empty.</source>
        <translation>De vaste waarde mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Min cannot be empty.</source>
        <translation>Het minimum mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Max cannot be empty.</source>
        <translation>Het maximum mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Length value cannot be empty.</source>
        <translation>De lengtewaarde mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Position cannot be empty.</source>
        <translation>De positie mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>X-axis cannot be empty.</source>
        <translation>De X-as mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Y-axis cannot be empty.</source>
        <translation>De Y-as mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Variable max value should not be less than min value.</source>
        <translation>De variabele maximumwaarde mag niet kleiner zijn dan de minimumwaarde.</translation>
    </message>
</context>
<context>
    <name>CTransactionSetClass</name>
    <message>
        <source>Main Type:</source>
        <translation>Hoofdtype:</translation>
    </message>
    <message>
        <source>Sub Type:</source>
        <translation>Subtype:</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Locatie</translation>
    </message>
    <message>
        <source>Fixed Offset</source>
        <translation>Vaste offset</translation>
    </message>
    <message>
        <source>Token Offset</source>
        <translation>Token-offset</translation>
    </message>
    <message>
        <source>Token Value:</source>
        <translation>Tokenwaarde:</translation>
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
        <translation>Vermenigvuldiger:</translation>
    </message>
    <message>
        <source>Extra Character Len:</source>
        <translation>Lengte extra tekens:</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lengte</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Vast</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variabel</translation>
    </message>
    <message>
        <source>Min:</source>
        <translation>Min:</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>Max:</translation>
    </message>
    <message>
        <source>Termination Character:</source>
        <translation>Eindteken:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Length Value:</source>
        <translation>Lengtewaarde:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Positie:</translation>
    </message>
    <message>
        <source>Overlay Position</source>
        <translation>Overlaypositie</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Aangepast</translation>
    </message>
    <message>
        <source>X-axis:</source>
        <translation>X-as:</translation>
    </message>
    <message>
        <source>Y-axis:</source>
        <translation>Y-as:</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Overige</translation>
    </message>
    <message>
        <source>Display Prefix:</source>
        <translation>Voorvoegsel tonen:</translation>
    </message>
    <message>
        <source>Action Code:</source>
        <translation>Actiecode:</translation>
    </message>
</context>
<context>
    <name>CTriggerSet</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Time delay range is 0 to 3600.</source>
        <translation>Vertraging moet tussen 0 en 3600 liggen.</translation>
    </message>
    <message>
        <source>Analog </source>
        <translation>Analoog </translation>
    </message>
    <message>
        <source>Time delay cannot be empty.</source>
        <translation>De vertraging mag niet leeg zijn.</translation>
    </message>
</context>
<context>
    <name>CTriggerSetClass</name>
    <message>
        <source>Trigger Channel</source>
        <translation>Geactiveerd kanaal</translation>
    </message>
    <message>
        <source>Enable Time Delay</source>
        <translation>Vertraging inschakelen</translation>
    </message>
    <message>
        <source>Time delay:</source>
        <translation>Vertraging:</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Seconden</translation>
    </message>
</context>
<context>
    <name>CUserConfig</name>
    <message>
        <source>User name cannot be empty.</source>
        <translation>De gebruikersnaam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>This user name already exist.</source>
        <translation>Deze gebruikersnaam bestaat al.</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>De ingevoerde wachtwoorden komen niet overeen.</translation>
    </message>
    <message>
        <source>Register failed!</source>
        <translation>Registreren mislukt!</translation>
    </message>
    <message>
        <source>Modify user level failed!</source>
        <translation>Wijzigen van gebruikersniveau mislukt!</translation>
    </message>
    <message>
        <source>Modify user name failed!</source>
        <translation>Wijzigen van gebruikersnaam mislukt!</translation>
    </message>
    <message>
        <source>Modify user password failed!</source>
        <translation>Wijzigen van gebruikerswachtwoord mislukt!</translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation>Gebruiker wijzigen</translation>
    </message>
    <message>
        <source>Save succeed!</source>
        <translation>Opgeslagen!</translation>
    </message>
</context>
<context>
    <name>CUserConfigWidget</name>
    <message>
        <source>Basic info</source>
        <translation>Basisinfo</translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation>Gebruikerstype:</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Beheerder</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Verify:</source>
        <translation>Bevestigen:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Rechten</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
</context>
<context>
    <name>CUserLoginDialog</name>
    <message>
        <source>The user name &quot;%1&quot; is longer than the %2 bytes a user name may have (it comes from an older or imported database), so the login does not take it. A super user can give it a shorter name in User Management.</source>
        <translation>De gebruikersnaam &quot;%1&quot; is langer dan de %2 bytes die een gebruikersnaam mag hebben (hij komt uit een oudere of geïmporteerde database), dus het aanmelden neemt hem niet aan. Een supergebruiker kan hem in Gebruikersbeheer een kortere naam geven.</translation>
    </message>
    <message>
        <source>Please create a super user for login.</source>
        <translation>Maak een supergebruiker aan voor het aanmelden.</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Super User:</source>
        <translation>Supergebruiker:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Verification:</source>
        <translation>Bevestiging:</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>Automatisch aanmelden</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Aanmelden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Register Administrator</source>
        <translation>Beheerder registreren</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Registreren</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Ontgrendelen</translation>
    </message>
    <message>
        <source>User Lock</source>
        <translation>Gebruiker vergrendelen</translation>
    </message>
    <message>
        <source>User Switch</source>
        <translation>Gebruiker wisselen</translation>
    </message>
    <message>
        <source>Please register super user.</source>
        <translation>Registreer de supergebruiker.</translation>
    </message>
    <message>
        <source>Password you typed do not match.</source>
        <translation>De ingevoerde wachtwoorden komen niet overeen.</translation>
    </message>
    <message>
        <source>Failed to register the super user.</source>
        <translation>Registreren van de supergebruiker mislukt.</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>Gebruiker aangemeld</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback, do you want to stop it.</source>
        <translation>Er is een camera live of wordt afgespeeld, wilt u deze stoppen?</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>De gebruikersnaam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>User does not exist.</source>
        <translation>Gebruiker bestaat niet.</translation>
    </message>
    <message>
        <source>Password is incorrect.</source>
        <translation>Wachtwoord is onjuist.</translation>
    </message>
    <message>
        <source>Login failed.</source>
        <translation>Aanmelden mislukt.</translation>
    </message>
    <message>
        <source>User Logout</source>
        <translation>Gebruiker afgemeld</translation>
    </message>
    <message>
        <source>User Unlock</source>
        <translation>Gebruiker ontgrendelen</translation>
    </message>
</context>
<context>
    <name>CUserManagement</name>
    <message>
        <source>Add User</source>
        <translation>Gebruiker toevoegen</translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation>Gebruiker wijzigen</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Gebruiker verwijderen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected user?</source>
        <translation>Weet u zeker dat u de geselecteerde gebruiker wilt verwijderen?</translation>
    </message>
</context>
<context>
    <name>CUserManagementClass</name>
    <message>
        <source>Add</source>
        <translation>Voeg toe</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Wijzig</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijder</translation>
    </message>
</context>
<context>
    <name>CUserPerModel</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
</context>
<context>
    <name>CValidateLineEdit</name>
    <message>
        <source>Input cannot contain any of the following characters:</source>
        <translation>De invoer mag geen van de volgende tekens bevatten:</translation>
    </message>
</context>
<context>
    <name>CValidateLineEditEx</name>
    <message>
        <source>Input cannot contain any of the following characters:</source>
        <translation>De invoer mag geen van de volgende tekens bevatten:</translation>
    </message>
</context>
<context>
    <name>CVanticApplication</name>
    <message>
        <source>&quot;%1&quot; is missing from the application folder, where the client has run before.
%2</source>
        <translation>&quot;%1&quot; ontbreekt in de toepassingsmap, waarin de client eerder heeft gedraaid.
%2</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>IPCamera</source>
        <translation>IP-camera</translation>
    </message>
    <message>
        <source>ZeroCamera</source>
        <translation>Nulcamera</translation>
    </message>
    <message>
        <source>Failed to setup alarm, device name: %s, error code: %d.</source>
        <translation>Alarm inschakelen mislukt, apparaatnaam: %s, foutcode: %d.</translation>
    </message>
    <message>
        <source>Failed to setup alarm, NVR name: %s, error code: %d.</source>
        <translation>Alarm inschakelen mislukt, NVR-naam: %s, foutcode: %d.</translation>
    </message>
    <message>
        <source>Failed to setup alarm, decoder name: %s, error code: %d.</source>
        <translation>Alarm inschakelen mislukt, decodernaam: %s, foutcode: %d.</translation>
    </message>
    <message>
        <source>Vantic</source>
        <translation>Vantic</translation>
    </message>
    <message>
        <source>Database disk image is malformed, try to repair.</source>
        <translation>De schijfkopie van de database is beschadigd, herstel wordt geprobeerd.</translation>
    </message>
    <message>
        <source>Take effect after reboot.</source>
        <translation>Wordt actief na herstart.</translation>
    </message>
    <message>
        <source>Database exception occurs, please reinstall the database. code:</source>
        <translation>Database-uitzondering, installeer de database opnieuw. Code:</translation>
    </message>
    <message>
        <source>Capture a database exception, please restart the program. Error code: %1.</source>
        <translation>Database-uitzondering, herstart het programma. Foutcode: %1.</translation>
    </message>
    <message>
        <source>Failed to allocate memory, please restart the program.</source>
        <translation>Geheugen toewijzen mislukt, herstart het programma.</translation>
    </message>
    <message>
        <source>Capture to an unknown error, please restart the program. The first level error code: %1. The second level error code: %2.</source>
        <translation>Onbekende fout, herstart het programma. Foutcode eerste niveau: %1. Foutcode tweede niveau: %2.</translation>
    </message>
    <message>
        <source>The copy waiting in &quot;maintain/&quot; took its place.</source>
        <translation>De kopie die in &quot;maintain/&quot; klaarstond, is ervoor in de plaats gekomen.</translation>
    </message>
    <message>
        <source>The empty database that comes with the client took its place: what was stored in it must be restored from a backup or entered again.</source>
        <translation>De lege database die bij de client hoort, is ervoor in de plaats gekomen: wat erin was opgeslagen, moet uit een back-up worden hersteld of opnieuw worden ingevoerd.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; %2
It was kept as &quot;%3&quot;.
%4</source>
        <translation>&quot;%1&quot; %2
Het is bewaard als &quot;%3&quot;.
%4</translation>
    </message>
    <message>
        <source>is not a database of this client, or part of it is missing.</source>
        <translation>is geen database van deze client, of een deel ervan ontbreekt.</translation>
    </message>
    <message>
        <source>is damaged.</source>
        <translation>is beschadigd.</translation>
    </message>
    <message>
        <source>Database is not existed or read only.</source>
        <translation>De database bestaat niet of is alleen-lezen.</translation>
    </message>
    <message>
        <source>Database is used by another program.</source>
        <translation>De database wordt door een ander programma gebruikt.</translation>
    </message>
    <message>
        <source>Database cannot be read from the disk.</source>
        <translation>De database kan niet van de schijf worden gelezen.</translation>
    </message>
    <message>
        <source>Sensor Alarm</source>
        <translation>Sensoralarm</translation>
    </message>
    <message>
        <source>HDD Full Alarm</source>
        <translation>Alarm HDD vol</translation>
    </message>
    <message>
        <source>Video Lost Alarm</source>
        <translation>Alarm videoverlies</translation>
    </message>
    <message>
        <source>Motion Detection Alarm</source>
        <translation>Alarm bewegingsdetectie</translation>
    </message>
    <message>
        <source>HDD Unformatted Alarm</source>
        <translation>Alarm HDD niet geformatteerd</translation>
    </message>
    <message>
        <source>HDD Read/Write Error Alarm</source>
        <translation>Alarm HDD lees-/schrijffout</translation>
    </message>
    <message>
        <source>Video Tampering Alarm</source>
        <translation>Alarm videosabotage</translation>
    </message>
    <message>
        <source>Video Standard Mismatch Alarm</source>
        <translation>Alarm videostandaard komt niet overeen</translation>
    </message>
    <message>
        <source>Illegal Access Alarm</source>
        <translation>Alarm ongeoorloofde toegang</translation>
    </message>
    <message>
        <source>Video Signal Exception</source>
        <translation>Uitzondering videosignaal</translation>
    </message>
    <message>
        <source>Alarm For Record Error</source>
        <translation>Alarm opnamefout</translation>
    </message>
    <message>
        <source>Array Exception</source>
        <translation>Uitzondering array</translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch</source>
        <translation>Resolutie ingang/opname komt niet overeen</translation>
    </message>
    <message>
        <source>Unknow alarm</source>
        <translation>Onbekend alarm</translation>
    </message>
    <message>
        <source>Pir alarm</source>
        <translation>PIR-alarm</translation>
    </message>
    <message>
        <source>Wireless alarm</source>
        <translation>Draadloos alarm</translation>
    </message>
    <message>
        <source>Emergency alarm</source>
        <translation>Noodalarm</translation>
    </message>
    <message>
        <source>Cross armed surface alarm</source>
        <translation>Alarm overschrijding bewaakt vlak</translation>
    </message>
    <message>
        <source>Enter alarm</source>
        <translation>Alarm gebied betreden</translation>
    </message>
    <message>
        <source>Leave alarm</source>
        <translation>Alarm gebied verlaten</translation>
    </message>
    <message>
        <source>Intrusion alarm</source>
        <translation>Inbraakalarm</translation>
    </message>
    <message>
        <source>Loitering alarm</source>
        <translation>Alarm rondhangen</translation>
    </message>
    <message>
        <source>Things take place alarm</source>
        <translation>Alarm voorwerp achtergelaten/weggenomen</translation>
    </message>
    <message>
        <source>Parking alarm</source>
        <translation>Parkeeralarm</translation>
    </message>
    <message>
        <source>Rapid motion alarm</source>
        <translation>Alarm snelle beweging</translation>
    </message>
    <message>
        <source>People gathering alarm</source>
        <translation>Alarm groepsvorming</translation>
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
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>Open Snapshot File</source>
        <translation>Momentopnamebestand openen</translation>
    </message>
    <message>
        <source>Open Video File</source>
        <translation>Videobestand openen</translation>
    </message>
    <message>
        <source>Open Log File</source>
        <translation>Logbestand openen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;Systeem</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Vergrendelen</translation>
    </message>
    <message>
        <source>Switch User</source>
        <translation>Gebruiker wisselen</translation>
    </message>
    <message>
        <source>System Option</source>
        <translation>Systeemopties</translation>
    </message>
    <message>
        <source>Import Client Config File</source>
        <translation>Clientconfiguratiebestand importeren</translation>
    </message>
    <message>
        <source>Export Client Config File</source>
        <translation>Clientconfiguratiebestand exporteren</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Beel&amp;d</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Configuratiescherm</translation>
    </message>
    <message>
        <source>Main View</source>
        <translation>Hoofdweergave</translation>
    </message>
    <message>
        <source>Emap View</source>
        <translation>Kaartweergave</translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation>Gebeurtenissen zoeken</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Extra</translation>
    </message>
    <message>
        <source>Camera Import</source>
        <translation>Camera-import</translation>
    </message>
    <message>
        <source>Camera Config</source>
        <translation>Cameraconfiguratie</translation>
    </message>
    <message>
        <source>User Management</source>
        <translation>Gebruikersbeheer</translation>
    </message>
    <message>
        <source>DVR Management</source>
        <translation>DVR-beheer</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Uitzenden</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>Apparaat inschakelen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Open Guide</source>
        <translation>Wizard openen</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>Gebruikershandleiding</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>NVR-beheer</translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation>Streamingserverbeheer</translation>
    </message>
    <message>
        <source>TV Wall</source>
        <translation>Videowand</translation>
    </message>
    <message>
        <source>Please Select A Database File</source>
        <translation>Selecteer een databasebestand</translation>
    </message>
    <message>
        <source>Database Files</source>
        <translation>Databasebestanden</translation>
    </message>
    <message>
        <source>Being Imported Into The Database</source>
        <translation>Importeren in de database</translation>
    </message>
    <message>
        <source>Filed to Import the database, not allowed to import this file. </source>
        <translation>Importeren van de database mislukt, dit bestand kan niet worden geïmporteerd. </translation>
    </message>
    <message>
        <source>Being imported into the database.</source>
        <translation>Importeren in de database.</translation>
    </message>
    <message>
        <source>Import databases successful. Please restart the software.</source>
        <translation>Databases geïmporteerd. Herstart de software.</translation>
    </message>
    <message>
        <source>No Export Configuration File privilege.</source>
        <translation>Geen recht om het configuratiebestand te exporteren.</translation>
    </message>
    <message>
        <source>Export Database File</source>
        <translation>Databasebestand exporteren</translation>
    </message>
    <message>
        <source>Config Files</source>
        <translation>Configuratiebestanden</translation>
    </message>
    <message>
        <source>Being Exported Database</source>
        <translation>Database exporteren</translation>
    </message>
    <message>
        <source>Export databases successful.</source>
        <translation>Databases geëxporteerd.</translation>
    </message>
</context>
<context>
    <name>DataBase</name>
    <message>
        <source>The copy of &quot;%1&quot; waiting in &quot;maintain/&quot; is damaged and was not used.
It was kept as &quot;%2&quot;.</source>
        <translation>De kopie van &quot;%1&quot; die in &quot;maintain/&quot; klaarstond, is beschadigd en niet gebruikt.
Ze is bewaard als &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Failed to replace database, unable to copy database.</source>
        <translation>Database vervangen mislukt: de database kan niet worden gekopieerd.</translation>
    </message>
    <message>
        <source>Failed to upgrade database, unable to copy database.</source>
        <translation>Database upgraden mislukt: de database kan niet worden gekopieerd.</translation>
    </message>
    <message>
        <source>Failed to upgrade database, error code:</source>
        <translation>Database upgraden mislukt, foutcode:</translation>
    </message>
    <message>
        <source>Failed to copy benchmark database, benchmark database is not existed.</source>
        <translation>Referentiedatabase kopiëren mislukt: de referentiedatabase bestaat niet.</translation>
    </message>
    <message>
        <source>Failed to copy benchmark database, benchmark database is damaged.</source>
        <translation>Referentiedatabase kopiëren mislukt: de referentiedatabase is beschadigd.</translation>
    </message>
    <message>
        <source>Failed to copy benchmark database, unable to copy database.</source>
        <translation>Referentiedatabase kopiëren mislukt: de database kan niet worden gekopieerd.</translation>
    </message>
    <message>
        <source>Requires the application to repair a database.</source>
        <translation>De toepassing moet een database herstellen.</translation>
    </message>
    <message>
        <source>The database could not be repaired, please restore it from a backup.</source>
        <translation>De database kon niet worden hersteld; zet hem terug vanuit een back-up.</translation>
    </message>
</context>
<context>
    <name>DecodeDevModel</name>
    <message>
        <source>Nick Name</source>
        <translation>Bijnaam</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Serienr.</translation>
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
        <translation>Alarmingangen:</translation>
    </message>
    <message>
        <source>Alarm Output Number:</source>
        <translation>Alarmuitgangen:</translation>
    </message>
    <message>
        <source>Bits Per Second:</source>
        <translation>Bits per seconde:</translation>
    </message>
    <message>
        <source>Channel Number:</source>
        <translation>Kanalen:</translation>
    </message>
    <message>
        <source>Date Bits:</source>
        <translation>Databits:</translation>
    </message>
    <message>
        <source>DecodeConfig</source>
        <translation>DecodeConfig</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>Serienr. apparaat:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Apparaattype:</translation>
    </message>
    <message>
        <source>Encode Version:</source>
        <translation>Coderingsversie:</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Uitzondering</translation>
    </message>
    <message>
        <source>Flow Control:</source>
        <translation>Datatransportbesturing:</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Hardware Version:</source>
        <translation>Hardwareversie:</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Logboek</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netwerk</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Overig</translation>
    </message>
    <message>
        <source>Panel Version:</source>
        <translation>Paneelversie:</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>Pariteit:</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>Voortgang:</translation>
    </message>
    <message>
        <source>RS232 Settings</source>
        <translation>RS232-instellingen</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Herstarten</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Stop Bits:</source>
        <translation>Stopbits:</translation>
    </message>
    <message>
        <source>Update Remotely</source>
        <translation>Extern bijwerken</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Upgraden</translation>
    </message>
    <message>
        <source>Upgrade File:</source>
        <translation>Upgradebestand:</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Gebruiker</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>Versie-informatie</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versie:</translation>
    </message>
    <message>
        <source>Working Model:</source>
        <translation>Werkmodus:</translation>
    </message>
</context>
<context>
    <name>DecoderConfigAlarmPage</name>
    <message>
        <source>Alarm Input Settings</source>
        <translation>Instellingen alarmingang</translation>
    </message>
    <message>
        <source>Alarm Input:</source>
        <translation>Alarmingang:</translation>
    </message>
    <message>
        <source>IP Adress:</source>
        <translation>IP-adres:</translation>
    </message>
    <message>
        <source>Alarm Name:</source>
        <translation>Alarmnaam:</translation>
    </message>
    <message>
        <source>Alarm Status:</source>
        <translation>Alarmstatus:</translation>
    </message>
    <message>
        <source>Enable Alarm Actions</source>
        <translation>Alarmacties inschakelen</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>Inschakelschema:</translation>
    </message>
    <message>
        <source>Alarm Schedule settings,maximum 8 time frames pre day</source>
        <translation>Alarmschema, max. 8 tijdvakken per dag</translation>
    </message>
    <message>
        <source>Alarm Actions</source>
        <translation>Alarmacties</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Alarm trigger Mode,Trigger Recording.PTZ Linkage.</source>
        <translation>Alarm: modus, opname, PTZ-koppeling.</translation>
    </message>
    <message>
        <source>Alarm Output Settings</source>
        <translation>Instellingen alarmuitgang</translation>
    </message>
    <message>
        <source>Alarm Output:</source>
        <translation>Alarmuitgang:</translation>
    </message>
    <message>
        <source>Delay:</source>
        <translation>Vertraging:</translation>
    </message>
    <message>
        <source>There are 8time frames each day for arming,the alarm only valid during the time frames.</source>
        <translation>Per dag 8 tijdvakken voor inschakelen; het alarm is alleen binnen deze tijdvakken geldig.</translation>
    </message>
</context>
<context>
    <name>DecoderConfigExceptionPage</name>
    <message>
        <source>Exception Type:</source>
        <translation>Uitzonderingstype:</translation>
    </message>
    <message>
        <source>Alarm handle Method</source>
        <translation>Alarmafhandeling</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Geluidswaarschuwing</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Alarmuitgang activeren</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Uploaden naar centrale</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Alarmuitgang</translation>
    </message>
</context>
<context>
    <name>DecoderConfigGeneralPage</name>
    <message>
        <source>Device Infomation</source>
        <translation>Apparaatinformatie</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Apparaatnaam:</translation>
    </message>
    <message>
        <source>Device No.</source>
        <translation>Apparaatnr.</translation>
    </message>
</context>
<context>
    <name>DecoderConfigLogPage</name>
    <message>
        <source>Query Mode:</source>
        <translation>Zoekmodus:</translation>
    </message>
    <message>
        <source>Main Type:</source>
        <translation>Hoofdtype:</translation>
    </message>
    <message>
        <source>Minor Type:</source>
        <translation>Subtype:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Starttijd:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Stoptijd:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
</context>
<context>
    <name>DecoderConfigNetworkPage</name>
    <message>
        <source>Network Settings</source>
        <translation>Netwerkinstellingen</translation>
    </message>
    <message>
        <source>NIC Type:</source>
        <translation>NIC-type:</translation>
    </message>
    <message>
        <source>Device IP Address:</source>
        <translation>IP-adres apparaat:</translation>
    </message>
    <message>
        <source>Device Port:</source>
        <translation>Apparaatpoort:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Subnetmasker:</translation>
    </message>
    <message>
        <source>Default Gateway:</source>
        <translation>Standaardgateway:</translation>
    </message>
    <message>
        <source>MAC:</source>
        <translation>MAC:</translation>
    </message>
    <message>
        <source>Obtain Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>NTP:</source>
        <translation>NTP:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>DDNS:</source>
        <translation>DDNS:</translation>
    </message>
    <message>
        <source>Advanced:</source>
        <translation>Geavanceerd:</translation>
    </message>
</context>
<context>
    <name>DecoderConfigUserPage</name>
    <message>
        <source>Add</source>
        <translation>Voeg toe</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Wijzig</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijder</translation>
    </message>
</context>
<context>
    <name>DeviceConfigAlarmPage</name>
    <message>
        <source>Alarm Input Settings</source>
        <translation>Instellingen alarmingang</translation>
    </message>
    <message>
        <source>Alarm Input:</source>
        <translation>Alarmingang:</translation>
    </message>
    <message>
        <source>IP Adress:</source>
        <translation>IP-adres:</translation>
    </message>
    <message>
        <source>Alarm Name:</source>
        <translation>Alarmnaam:</translation>
    </message>
    <message>
        <source>Alarm Status:</source>
        <translation>Alarmstatus:</translation>
    </message>
    <message>
        <source>Enable Alarm Actions</source>
        <translation>Alarmacties inschakelen</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>Inschakelschema:</translation>
    </message>
    <message>
        <source>Alarm Schedule settings,maximum 8 time frames per day.</source>
        <translation>Alarmschema, max. 8 tijdvakken per dag.</translation>
    </message>
    <message>
        <source>Alarm Actions</source>
        <translation>Alarmacties</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Alarm trigger Mode,Trigger Recording.PTZ Linkage.</source>
        <translation>Alarm: modus, opname, PTZ-koppeling.</translation>
    </message>
    <message>
        <source>Other Alarm</source>
        <translation>Overig alarm</translation>
    </message>
    <message>
        <source>Alarm Type:</source>
        <translation>Alarmtype:</translation>
    </message>
    <message>
        <source>Alarm trigger Mode.</source>
        <translation>Alarmactiveringsmodus.</translation>
    </message>
    <message>
        <source>Alarm Output Settings</source>
        <translation>Instellingen alarmuitgang</translation>
    </message>
    <message>
        <source>Alarm Output:</source>
        <translation>Alarmuitgang:</translation>
    </message>
    <message>
        <source>Delay:</source>
        <translation>Vertraging:</translation>
    </message>
    <message>
        <source>There are 8time frames each day for arming,the alarm only valid during the time frames.</source>
        <translation>Per dag 8 tijdvakken voor inschakelen; het alarm is alleen binnen deze tijdvakken geldig.</translation>
    </message>
</context>
<context>
    <name>DeviceConfigAtmPage</name>
    <message>
        <source>ATM Settings</source>
        <translation>ATM-instellingen</translation>
    </message>
    <message>
        <source>ATM:</source>
        <translation>ATM:</translation>
    </message>
    <message>
        <source>Input Mode:</source>
        <translation>Invoermodus:</translation>
    </message>
    <message>
        <source>Network Interception</source>
        <translation>Netwerkonderschepping</translation>
    </message>
    <message>
        <source>IP Network</source>
        <translation>IP-netwerk</translation>
    </message>
    <message>
        <source>Serial Interception</source>
        <translation>Seriële onderschepping</translation>
    </message>
    <message>
        <source>Serial Network</source>
        <translation>Serieel netwerk</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP-adres:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Poort:</translation>
    </message>
    <message>
        <source>ATM Type:</source>
        <translation>ATM-type:</translation>
    </message>
    <message>
        <source>Packet Analysis:</source>
        <translation>Pakketanalyse:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Transaction information:</source>
        <translation>Transactie-informatie:</translation>
    </message>
    <message>
        <source>Channel Trigger:</source>
        <translation>Kanaaltrigger:</translation>
    </message>
    <message>
        <source>Enable ATM</source>
        <translation>ATM inschakelen</translation>
    </message>
</context>
<context>
    <name>DeviceConfigChannelsPage</name>
    <message>
        <source>Analog Channels:</source>
        <translation>Analoge kanalen:</translation>
    </message>
    <message>
        <source>En/Disable</source>
        <translation>Aan/uit</translation>
    </message>
    <message>
        <source>Digital Channels:  </source>
        <translation>Digitale kanalen:  </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Voeg toe</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Wijzig</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijder</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Net Config</source>
        <translation>Netwerkconf.</translation>
    </message>
    <message>
        <source>Password Config</source>
        <translation>Wachtwoordconfig.</translation>
    </message>
    <message>
        <source>Custom Protocol Manage</source>
        <translation>Eigen protocollen</translation>
    </message>
</context>
<context>
    <name>DeviceConfigExceptionPage</name>
    <message>
        <source>Exception Type:</source>
        <translation>Uitzonderingstype:</translation>
    </message>
    <message>
        <source>Alarm handle Method</source>
        <translation>Alarmafhandeling</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Geluidswaarschuwing</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Alarmuitgang activeren</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Uploaden naar centrale</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>E-mailkoppeling</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Alarmuitgang</translation>
    </message>
</context>
<context>
    <name>DeviceConfigFilesPage</name>
    <message>
        <source>Record File</source>
        <translation>Opnamebestand</translation>
    </message>
    <message>
        <source>Snapshot File</source>
        <translation>Snapshotbestand</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Kanaal:</translation>
    </message>
    <message>
        <source>Attribute:</source>
        <translation>Kenmerk:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Starttijd:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Stoptijd:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Export Picture</source>
        <translation>Beeld exporteren</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Back-up</translation>
    </message>
</context>
<context>
    <name>DeviceConfigGeneralPage</name>
    <message>
        <source>Device Infomation</source>
        <translation>Apparaatinformatie</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Apparaatnaam:</translation>
    </message>
    <message>
        <source>Device No.:</source>
        <translation>Apparaatnr.:</translation>
    </message>
    <message>
        <source>Record Replace:</source>
        <translation>Opnamen overschrijven:</translation>
    </message>
    <message>
        <source>Main BNC scale:</source>
        <translation>Schaal hoofd-BNC:</translation>
    </message>
    <message>
        <source>Spot BNC scale:</source>
        <translation>Schaal hulp-BNC:</translation>
    </message>
    <message>
        <source>Menu Output Mode:</source>
        <translation>Menu-uitvoermodus:</translation>
    </message>
    <message>
        <source>Synchronous IPC</source>
        <translation>IPC synchroniseren</translation>
    </message>
    <message>
        <source>IPC Plug and Play</source>
        <translation>IPC Plug and Play</translation>
    </message>
</context>
<context>
    <name>DeviceConfigHddPage</name>
    <message>
        <source>Disk Raid</source>
        <translation>Schijf-RAID</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Voortgang:</translation>
    </message>
    <message>
        <source>%p%</source>
        <translation>%p%</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formatteren</translation>
    </message>
    <message>
        <source>Storage Mode:</source>
        <translation>Opslagmodus:</translation>
    </message>
    <message>
        <source>HDD Group Attribute</source>
        <translation>Kenmerk HDD-groep</translation>
    </message>
    <message>
        <source>Quota</source>
        <translation>Quota</translation>
    </message>
    <message>
        <source>Draw Frame</source>
        <translation>Extractie</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Wijzig</translation>
    </message>
    <message>
        <source>NFS Config</source>
        <translation>NFS-config.</translation>
    </message>
    <message>
        <source>Raid Config</source>
        <translation>RAID-config.</translation>
    </message>
    <message>
        <source>eSATA/miniSAS Config</source>
        <translation>eSATA/miniSAS-config.</translation>
    </message>
    <message>
        <source>Delete Invalid Disk</source>
        <translation>Verwijder ong. schijf</translation>
    </message>
    <message>
        <source>Device Log Backup</source>
        <translation>Back-up apparaatlog</translation>
    </message>
</context>
<context>
    <name>DeviceConfigLogPage</name>
    <message>
        <source>Query Mode:</source>
        <translation>Zoekmodus:</translation>
    </message>
    <message>
        <source>Main Type:</source>
        <translation>Hoofdtype:</translation>
    </message>
    <message>
        <source>Minor Type:</source>
        <translation>Subtype:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Starttijd:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Stoptijd:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Back-up</translation>
    </message>
</context>
<context>
    <name>DeviceConfigNetworkPage</name>
    <message>
        <source>Network Settings</source>
        <translation>Netwerkinstellingen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <source>NetWork Fault Tolerant</source>
        <translation>Netwerkfouttolerantie</translation>
    </message>
    <message>
        <source>Load Balancing</source>
        <translation>Taakverdeling</translation>
    </message>
    <message>
        <source>Multiple Settings</source>
        <translation>Meerdere instellingen</translation>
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
        <translation>NIC-type:</translation>
    </message>
    <message>
        <source>Device IP Address:</source>
        <translation>IP-adres apparaat:</translation>
    </message>
    <message>
        <source>Obtain Auto</source>
        <translation>Automatisch verkrijgen</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Subnetmasker:</translation>
    </message>
    <message>
        <source>Default Gateway:</source>
        <translation>Standaardgateway:</translation>
    </message>
    <message>
        <source>MAC:</source>
        <translation>MAC:</translation>
    </message>
    <message>
        <source>MTU(Byte):</source>
        <translation>MTU (byte):</translation>
    </message>
    <message>
        <source>Device Port:</source>
        <translation>Apparaatpoort:</translation>
    </message>
    <message>
        <source>Multicast:</source>
        <translation>Multicast:</translation>
    </message>
    <message>
        <source>Http Port:</source>
        <translation>HTTP-poort:</translation>
    </message>
    <message>
        <source>Default Route:</source>
        <translation>Standaardroute:</translation>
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
        <translation>Hoofd-NIC:</translation>
    </message>
    <message>
        <source>Rtsp Port:</source>
        <translation>RTSP-poort:</translation>
    </message>
    <message>
        <source>POE:</source>
        <translation>PoE:</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Geavanceerd</translation>
    </message>
    <message>
        <source>NTP:</source>
        <translation>NTP:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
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
        <translation>Geavanceerd:</translation>
    </message>
    <message>
        <source>DST:</source>
        <translation>Zomertijd:</translation>
    </message>
</context>
<context>
    <name>DeviceConfigZeroChannelPage</name>
    <message>
        <source>Parameter Settings</source>
        <translation>Parameterinstellingen</translation>
    </message>
    <message>
        <source>Zero-channel Coding:</source>
        <translation>Codering nulkanaal:</translation>
    </message>
    <message>
        <source>Max Bitrate:</source>
        <translation>Max. bitrate:</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Framesnelheid:</translation>
    </message>
    <message>
        <source>Split Screen settings</source>
        <translation>Schermsplitsing</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <source>Dwell Time:</source>
        <translation>Verblijftijd:</translation>
    </message>
    <message>
        <source>Camera Order:</source>
        <translation>Cameravolgorde:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
</context>
<context>
    <name>DeviceModel</name>
    <message>
        <source>Nick Name</source>
        <translation>Bijnaam</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Device Serial</source>
        <translation>Serienr. apparaat</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Upgraden</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Apparaat</translation>
    </message>
    <message>
        <source>New firmware update is available!</source>
        <translation>Er is een nieuwe firmware-update beschikbaar!</translation>
    </message>
    <message>
        <source>Firmware upgrade might take 1 to 5 mins, Please wait...</source>
        <translation>De firmware-upgrade kan 1 tot 5 minuten duren, even geduld...</translation>
    </message>
</context>
<context>
    <name>DlgAlarmOut</name>
    <message>
        <source>Alarm Output Control</source>
        <translation>Bediening alarmuitgangen</translation>
    </message>
</context>
<context>
    <name>GroupComboModel</name>
    <message>
        <source>All Group</source>
        <translation>Alle groepen</translation>
    </message>
</context>
<context>
    <name>LoadLogFile</name>
    <message>
        <source>Log File</source>
        <translation>Logbestand</translation>
    </message>
    <message>
        <source>Open Log File</source>
        <translation>Logbestand openen</translation>
    </message>
    <message>
        <source>Log Files (*.xml)</source>
        <translation>Logbestanden (*.xml)</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Operation Time</source>
        <translation>Bedieningstijd</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhoud</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>Servernaam</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Kanaalnaam</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Actie</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>Alarmnotitie</translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation>Bedieningstijd</translation>
    </message>
    <message>
        <source>Major Type</source>
        <translation>Hoofdtype</translation>
    </message>
    <message>
        <source>Minor Type</source>
        <translation>Subtype</translation>
    </message>
    <message>
        <source>Remote Operator</source>
        <translation>Externe operator</translation>
    </message>
    <message>
        <source>Local Operator</source>
        <translation>Lokale operator</translation>
    </message>
    <message>
        <source>Remote Host Address</source>
        <translation>Adres externe host</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Log File is not match!</source>
        <translation>Logbestand komt niet overeen!</translation>
    </message>
    <message>
        <source>Remote Log</source>
        <translation>Extern logboek</translation>
    </message>
    <message>
        <source>Local Log</source>
        <translation>Lokaal logboek</translation>
    </message>
    <message>
        <source> is not exist.</source>
        <translation> bestaat niet.</translation>
    </message>
    <message>
        <source>The log file could not be read.</source>
        <translation>Het logbestand kon niet worden gelezen.</translation>
    </message>
</context>
<context>
    <name>NVRChannel</name>
    <message>
        <source>Add Channels</source>
        <translation>Kanalen toevoegen</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Groep:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Camera:</translation>
    </message>
</context>
<context>
    <name>NVRConfigChannelsPage</name>
    <message>
        <source>Digital Channels:  </source>
        <translation>Digitale kanalen:  </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Voeg toe</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijder</translation>
    </message>
</context>
<context>
    <name>NVRConfigExceptionPage</name>
    <message>
        <source>Exception Type:</source>
        <translation>Uitzonderingstype:</translation>
    </message>
    <message>
        <source>Alarm handle Method</source>
        <translation>Alarmafhandeling</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Geluidswaarschuwing</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Uploaden naar centrale</translation>
    </message>
</context>
<context>
    <name>NVRConfigFilesPage</name>
    <message>
        <source>Channel:</source>
        <translation>Kanaal:</translation>
    </message>
    <message>
        <source>Attribute:</source>
        <translation>Kenmerk:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Starttijd:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Stoptijd:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
</context>
<context>
    <name>NVRConfigGeneralPage</name>
    <message>
        <source>Device Infomation</source>
        <translation>Apparaatinformatie</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Apparaatnaam:</translation>
    </message>
    <message>
        <source>Device No.</source>
        <translation>Apparaatnr.</translation>
    </message>
    <message>
        <source>Record Replace:</source>
        <translation>Opnamen overschrijven:</translation>
    </message>
</context>
<context>
    <name>NVRConfigHddPage</name>
    <message>
        <source>Format</source>
        <translation>Formatteren</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Voortgang:</translation>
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
        <translation>Zoekmodus:</translation>
    </message>
    <message>
        <source>Main Type:</source>
        <translation>Hoofdtype:</translation>
    </message>
    <message>
        <source>Minor Type:</source>
        <translation>Subtype:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Starttijd:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Stoptijd:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
</context>
<context>
    <name>NVRConfigNetworkPage</name>
    <message>
        <source>Network Settings</source>
        <translation>Netwerkinstellingen</translation>
    </message>
    <message>
        <source>NIC Type:</source>
        <translation>NIC-type:</translation>
    </message>
    <message>
        <source>Device IP Address:</source>
        <translation>IP-adres apparaat:</translation>
    </message>
    <message>
        <source>Obtain Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Device Port:</source>
        <translation>Apparaatpoort:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Subnetmasker:</translation>
    </message>
    <message>
        <source>Default Gateway:</source>
        <translation>Standaardgateway:</translation>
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
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>DDNS:</source>
        <translation>DDNS:</translation>
    </message>
    <message>
        <source>Advanced:</source>
        <translation>Geavanceerd:</translation>
    </message>
</context>
<context>
    <name>NVRConfigSchedulePage</name>
    <message>
        <source>Channel:</source>
        <translation>Kanaal:</translation>
    </message>
    <message>
        <source>Schedule:</source>
        <translation>Schema:</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Kopiëren naar</translation>
    </message>
</context>
<context>
    <name>NVRConfigUserPage</name>
    <message>
        <source>Add</source>
        <translation>Voeg toe</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Wijzig</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijder</translation>
    </message>
</context>
<context>
    <name>NVRModel</name>
    <message>
        <source>Nick Name</source>
        <translation>Bijnaam</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>NVR Serial</source>
        <translation>Serienr. NVR</translation>
    </message>
</context>
<context>
    <name>NVRScheCopy</name>
    <message>
        <source>NVRScheCopy</source>
        <translation>NVRScheCopy</translation>
    </message>
    <message>
        <source>Copy to:</source>
        <translation>Kopiëren naar:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
</context>
<context>
    <name>NVRWndConfig</name>
    <message>
        <source>NVRConfig</source>
        <translation>NVRConfig</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanalen</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Schema</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netwerk</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Gebruiker</translation>
    </message>
    <message>
        <source>HDD</source>
        <translation>HDD</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Uitzondering</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Logboek</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Apparaattype:</translation>
    </message>
    <message>
        <source>Channel Number:</source>
        <translation>Kanalen:</translation>
    </message>
    <message>
        <source>HDD Number:</source>
        <translation>Aantal HDD&apos;s:</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>Serienr. apparaat:</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>Versie-informatie</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versie:</translation>
    </message>
    <message>
        <source>Encode Version:</source>
        <translation>Coderingsversie:</translation>
    </message>
    <message>
        <source>Panel Version:</source>
        <translation>Paneelversie:</translation>
    </message>
    <message>
        <source>Hardware Version:</source>
        <translation>Hardwareversie:</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Herstarten</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
</context>
<context>
    <name>OperationLog</name>
    <message>
        <source>Start Preview</source>
        <translation>Live beeld starten</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>Live beeld stoppen</translation>
    </message>
    <message>
        <source>Preview Snapshot</source>
        <translation>Momentopname live beeld</translation>
    </message>
    <message>
        <source>Start Preview Record</source>
        <translation>Opname live beeld starten</translation>
    </message>
    <message>
        <source>Stop Preview Record</source>
        <translation>Opname live beeld stoppen</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>PTZ-bediening</translation>
    </message>
    <message>
        <source>Start Voice Talk</source>
        <translation>Intercom starten</translation>
    </message>
    <message>
        <source>Stop Voice Talk</source>
        <translation>Intercom stoppen</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Tijd synchroniseren</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>Extern afspelen starten</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>Extern afspelen stoppen</translation>
    </message>
    <message>
        <source>Start Playback</source>
        <translation>Afspelen starten</translation>
    </message>
    <message>
        <source>Stop Playback</source>
        <translation>Afspelen stoppen</translation>
    </message>
    <message>
        <source>Start Playback Download</source>
        <translation>Download afspelen starten</translation>
    </message>
    <message>
        <source>Stop Playback Download</source>
        <translation>Download afspelen stoppen</translation>
    </message>
    <message>
        <source>Playback Snapshot</source>
        <translation>Momentopname afspelen</translation>
    </message>
    <message>
        <source>Add Map</source>
        <translation>Kaart toevoegen</translation>
    </message>
    <message>
        <source>Modify Map</source>
        <translation>Kaart wijzigen</translation>
    </message>
    <message>
        <source>Remove Map</source>
        <translation>Kaart verwijderen</translation>
    </message>
    <message>
        <source>Add hotspot</source>
        <translation>Hotspot toevoegen</translation>
    </message>
    <message>
        <source>Modify hotspot</source>
        <translation>Hotspot wijzigen</translation>
    </message>
    <message>
        <source>Remove hotspot</source>
        <translation>Hotspot verwijderen</translation>
    </message>
    <message>
        <source>Add HotZone</source>
        <translation>Hotzone toevoegen</translation>
    </message>
    <message>
        <source>Modify HotZone</source>
        <translation>Hotzone wijzigen</translation>
    </message>
    <message>
        <source>Remove HotZone</source>
        <translation>Hotzone verwijderen</translation>
    </message>
    <message>
        <source>Start auto turn</source>
        <translation>Automatisch draaien starten</translation>
    </message>
    <message>
        <source>Stop auto turn</source>
        <translation>Automatisch draaien stoppen</translation>
    </message>
    <message>
        <source>PTZ Preset Operation</source>
        <translation>PTZ-presetbediening</translation>
    </message>
    <message>
        <source>PTZ Track Operation</source>
        <translation>PTZ-patroonbediening</translation>
    </message>
    <message>
        <source>PTZ Cruise Operation</source>
        <translation>PTZ-patrouillebediening</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 bestaat al.
Wilt u het vervangen?</translation>
    </message>
    <message>
        <source>Database logic exceptions!</source>
        <translation>Logische database-uitzondering!</translation>
    </message>
    <message>
        <source>Import the databse field!</source>
        <translation>Importeren in de database mislukt!</translation>
    </message>
    <message>
        <source>Compare databses field!</source>
        <translation>Vergelijken van databases mislukt!</translation>
    </message>
    <message>
        <source>Query the database field!</source>
        <translation>Databasequery mislukt!</translation>
    </message>
    <message>
        <source>Device not logged in.</source>
        <translation>Apparaat niet aangemeld.</translation>
    </message>
    <message>
        <source>DNS of Device failure.</source>
        <translation>DNS van apparaat mislukt.</translation>
    </message>
    <message>
        <source>Login the Device failed.</source>
        <translation>Aanmelden bij het apparaat mislukt.</translation>
    </message>
    <message>
        <source>Invalid input parameters of Device.</source>
        <translation>Ongeldige invoerparameters van het apparaat.</translation>
    </message>
    <message>
        <source>Device name can not be repeated, or Device address and port number can not be repeated.</source>
        <translation>De apparaatnaam mag niet dubbel voorkomen, evenmin als apparaatadres en poortnummer.</translation>
    </message>
    <message>
        <source>Device name can not be repeated, or Device identifier can not be repeated.</source>
        <translation>De apparaatnaam mag niet dubbel voorkomen, evenmin als de apparaat-ID.</translation>
    </message>
    <message>
        <source>Channel index out of range.</source>
        <translation>Kanaalindex buiten bereik.</translation>
    </message>
    <message>
        <source>Device index out of range.</source>
        <translation>Apparaatindex buiten bereik.</translation>
    </message>
    <message>
        <source>The device is not encoding equipment.</source>
        <translation>Het apparaat is geen coderingsapparatuur.</translation>
    </message>
    <message>
        <source>The device already exists.</source>
        <translation>Het apparaat bestaat al.</translation>
    </message>
    <message>
        <source>Invalid input name of Channel.</source>
        <translation>Ongeldige invoernaam van kanaal.</translation>
    </message>
    <message>
        <source>Invalid PTZ Speed.</source>
        <translation>Ongeldige PTZ-snelheid.</translation>
    </message>
    <message>
        <source>Preset index out of range.</source>
        <translation>Preset-index buiten bereik.</translation>
    </message>
    <message>
        <source>Channel is empty.</source>
        <translation>Kanaal is leeg.</translation>
    </message>
    <message>
        <source>Snapshot failure.</source>
        <translation>Momentopname mislukt.</translation>
    </message>
    <message>
        <source>Channel does not exist.</source>
        <translation>Kanaal bestaat niet.</translation>
    </message>
    <message>
        <source>Camera exist.</source>
        <translation>Camera bestaat.</translation>
    </message>
    <message>
        <source>Invalid input parameters of Group.</source>
        <translation>Ongeldige invoerparameters van groep.</translation>
    </message>
    <message>
        <source>Group index can not same.</source>
        <translation>Groepsindexen mogen niet gelijk zijn.</translation>
    </message>
    <message>
        <source>Camera index out of range.</source>
        <translation>Camera-index buiten bereik.</translation>
    </message>
    <message>
        <source>Invalid input parameters of camera.</source>
        <translation>Ongeldige invoerparameters van camera.</translation>
    </message>
    <message>
        <source>Decoder not logged in.</source>
        <translation>Decoder niet aangemeld.</translation>
    </message>
    <message>
        <source>DNS of Decoder failure.</source>
        <translation>DNS van decoder mislukt.</translation>
    </message>
    <message>
        <source>Login the Decoder failed.</source>
        <translation>Aanmelden bij de decoder mislukt.</translation>
    </message>
    <message>
        <source>Invalid input parameters of Decoder.</source>
        <translation>Ongeldige invoerparameters van decoder.</translation>
    </message>
    <message>
        <source>Decoder name can not be repeated, or Decoder address and port number can not be repeated.</source>
        <translation>De decodernaam mag niet dubbel voorkomen, evenmin als decoderadres en poortnummer.</translation>
    </message>
    <message>
        <source>Decoder name can not be repeated, or Decoder identifier can not be repeated.</source>
        <translation>De decodernaam mag niet dubbel voorkomen, evenmin als de decoder-ID.</translation>
    </message>
    <message>
        <source>Decoder channel index out of range.</source>
        <translation>Kanaalindex van decoder buiten bereik.</translation>
    </message>
    <message>
        <source>Decoder output index out of range.</source>
        <translation>Uitgangsindex van decoder buiten bereik.</translation>
    </message>
    <message>
        <source>Decoder index out of range.</source>
        <translation>Decoderindex buiten bereik.</translation>
    </message>
    <message>
        <source>The device is not decoder.</source>
        <translation>Het apparaat is geen decoder.</translation>
    </message>
    <message>
        <source>The decoder already exists.</source>
        <translation>De decoder bestaat al.</translation>
    </message>
    <message>
        <source>Invalid input parameters of decoder output.</source>
        <translation>Ongeldige invoerparameters van decoderuitgang.</translation>
    </message>
    <message>
        <source>Obtain resolution failure.</source>
        <translation>Resolutie ophalen mislukt.</translation>
    </message>
    <message>
        <source>Invalid input parameters of emap.</source>
        <translation>Ongeldige invoerparameters van kaart.</translation>
    </message>
    <message>
        <source>Invalid input parameters of hot spot.</source>
        <translation>Ongeldige invoerparameters van hotspot.</translation>
    </message>
    <message>
        <source>NVR not logged in.</source>
        <translation>NVR niet aangemeld.</translation>
    </message>
    <message>
        <source>DNS of NVR failure.</source>
        <translation>DNS van NVR mislukt.</translation>
    </message>
    <message>
        <source>Login the NVR failed.</source>
        <translation>Aanmelden bij de NVR mislukt.</translation>
    </message>
    <message>
        <source>Invalid input parameters of NVR.</source>
        <translation>Ongeldige invoerparameters van NVR.</translation>
    </message>
    <message>
        <source>NVR name can not be repeated, or NVR address and port number can not be repeated.</source>
        <translation>De NVR-naam mag niet dubbel voorkomen, evenmin als NVR-adres en poortnummer.</translation>
    </message>
    <message>
        <source>NVR name can not be repeated, or NVR identifier can not be repeated.</source>
        <translation>De NVR-naam mag niet dubbel voorkomen, evenmin als de NVR-ID.</translation>
    </message>
    <message>
        <source>NVR index out of range.</source>
        <translation>NVR-index buiten bereik.</translation>
    </message>
    <message>
        <source>The device is not NVR.</source>
        <translation>Het apparaat is geen NVR.</translation>
    </message>
    <message>
        <source>The NVR already exists.</source>
        <translation>De NVR bestaat al.</translation>
    </message>
    <message>
        <source>Invalid input parameters of stream media server.</source>
        <translation>Ongeldige invoerparameters van streamingserver.</translation>
    </message>
    <message>
        <source>Stream media server address and port number can not be repeated.</source>
        <translation>Adres en poortnummer van de streamingserver mogen niet dubbel voorkomen.</translation>
    </message>
    <message>
        <source>Invalid setting in the SMTP server address.</source>
        <translation>Ongeldig adres van SMTP-server.</translation>
    </message>
    <message>
        <source>Invalid SMTP server login user name.</source>
        <translation>Ongeldige gebruikersnaam voor aanmelden bij SMTP-server.</translation>
    </message>
    <message>
        <source>Invalid SMTP server password.</source>
        <translation>Ongeldig wachtwoord voor SMTP-server.</translation>
    </message>
    <message>
        <source>Invalid email to address.</source>
        <translation>Ongeldig e-mailadres ontvanger.</translation>
    </message>
    <message>
        <source>Invalid email from address.</source>
        <translation>Ongeldig e-mailadres afzender.</translation>
    </message>
    <message>
        <source>Invalid video file path.</source>
        <translation>Ongeldig pad voor videobestanden.</translation>
    </message>
    <message>
        <source>Invalid snapshot file path.</source>
        <translation>Ongeldig pad voor momentopnamebestanden.</translation>
    </message>
    <message>
        <source>Invalid remote configuration file path.</source>
        <translation>Ongeldig pad voor externe configuratiebestanden.</translation>
    </message>
    <message>
        <source>Invalid motion detection sound file path.</source>
        <translation>Ongeldig pad voor geluidsbestand bewegingsdetectie.</translation>
    </message>
    <message>
        <source>Invalid video abnormal alarm sound file path.</source>
        <translation>Ongeldig pad voor alarmgeluidsbestand afwijkende video.</translation>
    </message>
    <message>
        <source>Invalid alarm input alarm sound file path.</source>
        <translation>Ongeldig pad voor alarmgeluidsbestand alarmingang.</translation>
    </message>
    <message>
        <source>Invalid device abnormal alarm sound file path.</source>
        <translation>Ongeldig pad voor alarmgeluidsbestand afwijkend apparaat.</translation>
    </message>
    <message>
        <source>Invalid user name.</source>
        <translation>Ongeldige gebruikersnaam.</translation>
    </message>
    <message>
        <source>Invalid password.</source>
        <translation>Ongeldig wachtwoord.</translation>
    </message>
    <message>
        <source>Invalid input user permission.</source>
        <translation>Ongeldige ingevoerde gebruikersrechten.</translation>
    </message>
    <message>
        <source>Input user-level error.</source>
        <translation>Fout in ingevoerd gebruikersniveau.</translation>
    </message>
    <message>
        <source>Without the permission of the user-level.</source>
        <translation>Geen recht voor het gebruikersniveau.</translation>
    </message>
    <message>
        <source>The camera does not exist.</source>
        <translation>De camera bestaat niet.</translation>
    </message>
    <message>
        <source>The device does not exist.</source>
        <translation>Het apparaat bestaat niet.</translation>
    </message>
    <message>
        <source>Delete the snapshot file failed!</source>
        <translation>Verwijderen van momentopnamebestand mislukt!</translation>
    </message>
    <message>
        <source>Delete the download/clip file failed!</source>
        <translation>Verwijderen van download-/clipbestand mislukt!</translation>
    </message>
    <message>
        <source>Need to stop playing.</source>
        <translation>Afspelen moet worden gestopt.</translation>
    </message>
    <message>
        <source>Camera not available.</source>
        <translation>Camera niet beschikbaar.</translation>
    </message>
    <message>
        <source>DVR files lookup failure.</source>
        <translation>Bestanden zoeken op DVR mislukt.</translation>
    </message>
    <message>
        <source>NVR files lookup failure.</source>
        <translation>Bestanden zoeken op NVR mislukt.</translation>
    </message>
    <message>
        <source>NAS files lookup failure.</source>
        <translation>Bestanden zoeken op NAS mislukt.</translation>
    </message>
    <message>
        <source>No play files.</source>
        <translation>Geen bestanden om af te spelen.</translation>
    </message>
    <message>
        <source>The player is not initialized.</source>
        <translation>De speler is niet geïnitialiseerd.</translation>
    </message>
    <message>
        <source>Invalid input parameters of play.</source>
        <translation>Ongeldige invoerparameters voor afspelen.</translation>
    </message>
    <message>
        <source>Did not start playing.</source>
        <translation>Afspelen is niet gestart.</translation>
    </message>
    <message>
        <source>Clip failure.</source>
        <translation>Clip mislukt.</translation>
    </message>
    <message>
        <source>Get stream failure.</source>
        <translation>Stream ophalen mislukt.</translation>
    </message>
    <message>
        <source>Download failure.</source>
        <translation>Downloaden mislukt.</translation>
    </message>
    <message>
        <source>Cannot find the file at this time.</source>
        <translation>Bestand momenteel niet gevonden.</translation>
    </message>
    <message>
        <source>Open file failed.</source>
        <translation>Bestand openen mislukt.</translation>
    </message>
    <message>
        <source>Init player failure.</source>
        <translation>Initialiseren van speler mislukt.</translation>
    </message>
    <message>
        <source>Camera disable or not exists.</source>
        <translation>Camera uitgeschakeld of bestaat niet.</translation>
    </message>
    <message>
        <source>Demuxa no resource.</source>
        <translation>Geen demultiplexbron.</translation>
    </message>
    <message>
        <source>Alarm Input dose not existed.</source>
        <translation>Alarmingang bestaat niet.</translation>
    </message>
    <message>
        <source>The user to cancel the operation.</source>
        <translation>De gebruiker heeft de bewerking geannuleerd.</translation>
    </message>
    <message>
        <source>Do not find the record label.</source>
        <translation>Opnamelabel niet gevonden.</translation>
    </message>
    <message>
        <source>Insert the record label failed.</source>
        <translation>Invoegen van opnamelabel mislukt.</translation>
    </message>
    <message>
        <source>Get Framedeck resource failed.</source>
        <translation>Ophalen van Framedeck-bron mislukt.</translation>
    </message>
    <message>
        <source>Smart files lookup failed.</source>
        <translation>Zoeken naar slimme bestanden mislukt.</translation>
    </message>
    <message>
        <source>DVR device is offline.</source>
        <translation>DVR-apparaat is offline.</translation>
    </message>
    <message>
        <source>NVR device is offline.</source>
        <translation>NVR-apparaat is offline.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Onbekende fout.</translation>
    </message>
    <message>
        <source>Preview module is not inited.</source>
        <translation>Live-beeldmodule is niet geïnitialiseerd.</translation>
    </message>
    <message>
        <source>Stream has not been setted to preview module.</source>
        <translation>Er is geen stream ingesteld voor de live-beeldmodule.</translation>
    </message>
    <message>
        <source>The handle of the window is null.</source>
        <translation>De handle van het venster is leeg.</translation>
    </message>
    <message>
        <source>This window has been previewing.</source>
        <translation>Dit venster toont al een live beeld.</translation>
    </message>
    <message>
        <source>Channel or device is not exist.</source>
        <translation>Kanaal of apparaat bestaat niet.</translation>
    </message>
    <message>
        <source>Device is not login or the logining operation is failed.</source>
        <translation>Apparaat is niet aangemeld of aanmelden is mislukt.</translation>
    </message>
    <message>
        <source>The address of device is error.</source>
        <translation>Het adres van het apparaat is onjuist.</translation>
    </message>
    <message>
        <source>The head of stream data is error.</source>
        <translation>De header van de streamgegevens is onjuist.</translation>
    </message>
    <message>
        <source>Finding the parameterof stream media is failed.</source>
        <translation>Zoeken naar parameters van streammedia mislukt.</translation>
    </message>
    <message>
        <source>Preview is started by channel mode.</source>
        <translation>Live beeld is gestart in kanaalmodus.</translation>
    </message>
    <message>
        <source>Preview is started by stream mode.</source>
        <translation>Live beeld is gestart in streammodus.</translation>
    </message>
    <message>
        <source>Getting data from media device is failed.</source>
        <translation>Ophalen van gegevens van mediaapparaat mislukt.</translation>
    </message>
    <message>
        <source>The preview has not been started.</source>
        <translation>Het live beeld is niet gestart.</translation>
    </message>
    <message>
        <source>The handle is error.</source>
        <translation>De handle is onjuist.</translation>
    </message>
    <message>
        <source>The sound is playing.</source>
        <translation>Het geluid wordt afgespeeld.</translation>
    </message>
    <message>
        <source>Starting play sound is failed.</source>
        <translation>Starten van geluidsweergave mislukt.</translation>
    </message>
    <message>
        <source>This stream has not been playing sound.</source>
        <translation>Deze stream speelt geen geluid af.</translation>
    </message>
    <message>
        <source>Stopping playing sound failed.</source>
        <translation>Stoppen van geluidsweergave mislukt.</translation>
    </message>
    <message>
        <source>Record has been started.</source>
        <translation>Opname is al gestart.</translation>
    </message>
    <message>
        <source>Record has not been started.</source>
        <translation>Opname is niet gestart.</translation>
    </message>
    <message>
        <source>This operation is not supported by stream media.</source>
        <translation>Deze bewerking wordt niet ondersteund door streammedia.</translation>
    </message>
    <message>
        <source>The channel is unavailable.</source>
        <translation>Het kanaal is niet beschikbaar.</translation>
    </message>
    <message>
        <source>Do not get to the stream.</source>
        <translation>Stream niet verkregen.</translation>
    </message>
    <message>
        <source>Device does not have picture capability set.</source>
        <translation>Apparaat heeft geen beeldmogelijkheden ingesteld.</translation>
    </message>
    <message>
        <source>Construct mail failed.</source>
        <translation>Opstellen van e-mail mislukt.</translation>
    </message>
    <message>
        <source>Add accessories failed.</source>
        <translation>Toevoegen van bijlagen mislukt.</translation>
    </message>
    <message>
        <source>Send email failed.</source>
        <translation>Verzenden van e-mail mislukt.</translation>
    </message>
    <message>
        <source>The mail could not be built.</source>
        <translation>De e-mail kon niet worden opgesteld.</translation>
    </message>
    <message>
        <source>The mail server could not be reached or broke the connection.</source>
        <translation>De mailserver is niet bereikbaar of heeft de verbinding verbroken.</translation>
    </message>
    <message>
        <source>No encrypted connection to the mail server could be set up.</source>
        <translation>Er kon geen versleutelde verbinding met de mailserver worden opgezet.</translation>
    </message>
    <message>
        <source>The mail server&apos;s certificate was not accepted.</source>
        <translation>Het certificaat van de mailserver is niet geaccepteerd.</translation>
    </message>
    <message>
        <source>The mail server offers no encryption, so the password was not sent.</source>
        <translation>De mailserver biedt geen versleuteling, dus het wachtwoord is niet verzonden.</translation>
    </message>
    <message>
        <source>The mail server refused the login.</source>
        <translation>De mailserver heeft het aanmelden geweigerd.</translation>
    </message>
    <message>
        <source>The mail server refused the mail.</source>
        <translation>De mailserver heeft de e-mail geweigerd.</translation>
    </message>
    <message>
        <source>The mail server did not answer in time.</source>
        <translation>De mailserver heeft niet op tijd geantwoord.</translation>
    </message>
    <message>
        <source>The sending was cancelled.</source>
        <translation>Het verzenden is geannuleerd.</translation>
    </message>
    <message>
        <source>The mail server answered: %1</source>
        <translation>De mailserver antwoordde: %1</translation>
    </message>
    <message>
        <source>The mail could not be sent.</source>
        <translation>De e-mail kon niet worden verzonden.</translation>
    </message>
    <message>
        <source>Input parameter is invalid.</source>
        <translation>Invoerparameter is ongeldig.</translation>
    </message>
    <message>
        <source>Allocate memory failed.</source>
        <translation>Geheugen toewijzen mislukt.</translation>
    </message>
    <message>
        <source>Open the file failed.</source>
        <translation>Openen van het bestand mislukt.</translation>
    </message>
    <message>
        <source>Create thread or event failed.</source>
        <translation>Aanmaken van thread of gebeurtenis mislukt.</translation>
    </message>
    <message>
        <source>The file data is unknown.</source>
        <translation>De bestandsgegevens zijn onbekend.</translation>
    </message>
    <message>
        <source>The number of registration connections or the number of  preview connections exceeds the maximum number of SDK supports.</source>
        <translation>Het aantal registratieverbindingen of live-beeldverbindingen overschrijdt het maximum dat de SDK ondersteunt.</translation>
    </message>
    <message>
        <source>Read file failed.</source>
        <translation>Bestand lezen mislukt.</translation>
    </message>
    <message>
        <source>Get file information failed.</source>
        <translation>Ophalen van bestandsinformatie mislukt.</translation>
    </message>
    <message>
        <source>No matching file found.</source>
        <translation>Geen overeenkomend bestand gevonden.</translation>
    </message>
    <message>
        <source>Can&apos;t move to the specified position.</source>
        <translation>Kan niet naar de opgegeven positie gaan.</translation>
    </message>
    <message>
        <source>Get stream size failed.</source>
        <translation>Ophalen van streamgrootte mislukt.</translation>
    </message>
    <message>
        <source>Get stream header failed.</source>
        <translation>Ophalen van streamheader mislukt.</translation>
    </message>
    <message>
        <source>File dir error.</source>
        <translation>Fout in bestandsmap.</translation>
    </message>
    <message>
        <source>No support version.</source>
        <translation>Versie niet ondersteund.</translation>
    </message>
    <message>
        <source>Stream media server init loading error.</source>
        <translation>Laadfout bij initialisatie van streamingserver.</translation>
    </message>
    <message>
        <source>Stream media server error.</source>
        <translation>Fout van streamingserver.</translation>
    </message>
    <message>
        <source>The session is ended.</source>
        <translation>De sessie is beëindigd.</translation>
    </message>
    <message>
        <source>The query sql is error.</source>
        <translation>De SQL-query is onjuist.</translation>
    </message>
    <message>
        <source>The database is locked.</source>
        <translation>De database is vergrendeld.</translation>
    </message>
    <message>
        <source>Database error.</source>
        <translation>Databasefout.</translation>
    </message>
    <message>
        <source>Reboot stream media server failed.</source>
        <translation>Herstarten van streamingserver mislukt.</translation>
    </message>
    <message>
        <source>Get steam media server status failed.</source>
        <translation>Ophalen van status van streamingserver mislukt.</translation>
    </message>
    <message>
        <source>Network error.</source>
        <translation>Netwerkfout.</translation>
    </message>
    <message>
        <source>Create an index management object error.</source>
        <translation>Fout bij aanmaken van indexbeheerobject.</translation>
    </message>
    <message>
        <source>The index management object initialization error.</source>
        <translation>Fout bij initialiseren van indexbeheerobject.</translation>
    </message>
    <message>
        <source>Need to repair the index.</source>
        <translation>De index moet worden hersteld.</translation>
    </message>
    <message>
        <source>Disk detection of thread creation error.</source>
        <translation>Fout bij aanmaken van thread voor schijfdetectie.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>De schijf is vol.</translation>
    </message>
    <message>
        <source>Not initialized.</source>
        <translation>Niet geïnitialiseerd.</translation>
    </message>
    <message>
        <source>Frame analysis library error.</source>
        <translation>Fout in frame-analysebibliotheek.</translation>
    </message>
    <message>
        <source>Video channel in the video.</source>
        <translation>Videokanaal in de video.</translation>
    </message>
    <message>
        <source>Video file operation error.</source>
        <translation>Fout bij bewerking van videobestand.</translation>
    </message>
    <message>
        <source>Parameters are incorrect.</source>
        <translation>Parameters zijn onjuist.</translation>
    </message>
    <message>
        <source>This name already exist.</source>
        <translation>Deze naam bestaat al.</translation>
    </message>
    <message>
        <source>The space of hard drive is not enough.</source>
        <translation>Onvoldoende ruimte op de harde schijf.</translation>
    </message>
    <message>
        <source>Get hard device information failed.</source>
        <translation>Ophalen van informatie over harde schijf van apparaat mislukt.</translation>
    </message>
    <message>
        <source>Can not get enable decode channel!</source>
        <translation>Kan geen ingeschakeld decodeerkanaal krijgen!</translation>
    </message>
    <message>
        <source>Some errors occur in Database module</source>
        <translation>Er zijn fouten opgetreden in de databasemodule</translation>
    </message>
    <message>
        <source>Some errors occur in Information Manager module</source>
        <translation>Er zijn fouten opgetreden in de module informatiebeheer</translation>
    </message>
    <message>
        <source>Some errors occur in Playback module</source>
        <translation>Er zijn fouten opgetreden in de afspeelmodule</translation>
    </message>
    <message>
        <source>Some errors occur in Preview module</source>
        <translation>Er zijn fouten opgetreden in de live-beeldmodule</translation>
    </message>
    <message>
        <source>Some errors occur in Tvwall module</source>
        <translation>Er zijn fouten opgetreden in de videowandmodule</translation>
    </message>
    <message>
        <source>Some errors occur in Email module</source>
        <translation>Er zijn fouten opgetreden in de e-mailmodule</translation>
    </message>
    <message>
        <source>Some errors occur in record module</source>
        <translation>Er zijn fouten opgetreden in de opnamemodule</translation>
    </message>
    <message>
        <source>Error code is %1.</source>
        <translation>Foutcode: %1.</translation>
    </message>
    <message>
        <source>Username and password error. Please check the username or password.</source>
        <translation>Gebruikersnaam of wachtwoord onjuist. Controleer de gebruikersnaam of het wachtwoord.</translation>
    </message>
    <message>
        <source>No privilege. The registered user has no permission to perform the current operation of the device.</source>
        <translation>Geen recht. De aangemelde gebruiker heeft geen recht om de huidige bewerking op het apparaat uit te voeren.</translation>
    </message>
    <message>
        <source>SDK is uninitialized. Please call the DLK_Init() interface before calling other interfaces.</source>
        <translation>SDK is niet geïnitialiseerd. Roep de interface DLK_Init() aan vóór andere interfaces.</translation>
    </message>
    <message>
        <source>Channel number error. The device doesn&apos;t have corresponded channel, or this channel has been disabled.</source>
        <translation>Fout in kanaalnummer. Het apparaat heeft het betreffende kanaal niet, of dit kanaal is uitgeschakeld.</translation>
    </message>
    <message>
        <source>The number of users connected to the device exceeds the maximum.</source>
        <translation>Het aantal met het apparaat verbonden gebruikers overschrijdt het maximum.</translation>
    </message>
    <message>
        <source>Version not match between SDK and device.</source>
        <translation>Versies van SDK en apparaat komen niet overeen.</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>Verbinden met het apparaat mislukt.</translation>
    </message>
    <message>
        <source>Failed to send data to the device.</source>
        <translation>Verzenden van gegevens naar het apparaat mislukt.</translation>
    </message>
    <message>
        <source>Failed to receive the data from the device.</source>
        <translation>Ontvangen van gegevens van het apparaat mislukt.</translation>
    </message>
    <message>
        <source>Due to a busy device or network, response to the request timeout.</source>
        <translation>Apparaat of netwerk bezet, time-out bij antwoord op het verzoek.</translation>
    </message>
    <message>
        <source>The data transmitted is incorrect. The data send to equipment or received from the device error.</source>
        <translation>De verzonden gegevens zijn onjuist. Fout in gegevens verzonden naar of ontvangen van het apparaat.</translation>
    </message>
    <message>
        <source>The called order error.</source>
        <translation>Fout in aanroepvolgorde.</translation>
    </message>
    <message>
        <source>Device command time out.</source>
        <translation>Time-out van apparaatopdracht.</translation>
    </message>
    <message>
        <source>Serial port number error. When send data to the serial port, the specified serial port does not exist.</source>
        <translation>Fout in seriële poortnummer. Bij verzenden van gegevens naar de seriële poort bestaat de opgegeven seriële poort niet.</translation>
    </message>
    <message>
        <source>Alarm port number error.</source>
        <translation>Fout in alarmpoortnummer.</translation>
    </message>
    <message>
        <source>Parameter error.</source>
        <translation>Parameterfout.</translation>
    </message>
    <message>
        <source>Channel is in error status.</source>
        <translation>Kanaal heeft een foutstatus.</translation>
    </message>
    <message>
        <source>There is no hard disk.</source>
        <translation>Er is geen harde schijf.</translation>
    </message>
    <message>
        <source>HDD number error. The HDD number does not exist when format the HDD.</source>
        <translation>Fout in HDD-nummer. Het HDD-nummer bestaat niet bij het formatteren van de HDD.</translation>
    </message>
    <message>
        <source>Device hark disk is full.</source>
        <translation>De harde schijf van het apparaat is vol.</translation>
    </message>
    <message>
        <source>Device HDD error.</source>
        <translation>HDD-fout van apparaat.</translation>
    </message>
    <message>
        <source>Device doesn&apos;t support this function.</source>
        <translation>Apparaat ondersteunt deze functie niet.</translation>
    </message>
    <message>
        <source>Device is busy. Multi-decoder-dedicated.</source>
        <translation>Apparaat is bezet. Toegewijd aan multi-decoder.</translation>
    </message>
    <message>
        <source>Failed to modify in the device.</source>
        <translation>Wijzigen in het apparaat mislukt.</translation>
    </message>
    <message>
        <source>The password inputting format is not correct.</source>
        <translation>Het formaat van het ingevoerde wachtwoord is onjuist.</translation>
    </message>
    <message>
        <source>Hard disk is formatting, operation cannot be done.</source>
        <translation>De harde schijf wordt geformatteerd, de bewerking kan niet worden uitgevoerd.</translation>
    </message>
    <message>
        <source>Resources allocation error. Device&apos;s memory may be not enough.</source>
        <translation>Fout bij toewijzen van bronnen. Het geheugen van het apparaat is mogelijk onvoldoende.</translation>
    </message>
    <message>
        <source>Device operation failed.</source>
        <translation>Bewerking op apparaat mislukt.</translation>
    </message>
    <message>
        <source>The software failed to capture voice or open audio output while doing voice talk or voice broadcasting.</source>
        <translation>De software kon geen spraak vastleggen of audio-uitvoer openen tijdens intercom of spraakuitzending.</translation>
    </message>
    <message>
        <source>Device is doing voice talk  with other client software.</source>
        <translation>Apparaat voert intercom met andere clientsoftware.</translation>
    </message>
    <message>
        <source>Time input is not correct.</source>
        <translation>Ingevoerde tijd is onjuist.</translation>
    </message>
    <message>
        <source>There is no appointed file when playback.</source>
        <translation>Geen aangewezen bestand bij afspelen.</translation>
    </message>
    <message>
        <source>Failed to create a file.</source>
        <translation>Aanmaken van een bestand mislukt.</translation>
    </message>
    <message>
        <source>Failed to open a file.</source>
        <translation>Openen van een bestand mislukt.</translation>
    </message>
    <message>
        <source>The last operation is not finished.</source>
        <translation>De laatste bewerking is niet voltooid.</translation>
    </message>
    <message>
        <source>Failed to get the current play time.</source>
        <translation>Ophalen van huidige afspeeltijd mislukt.</translation>
    </message>
    <message>
        <source>Failed to play.</source>
        <translation>Afspelen mislukt.</translation>
    </message>
    <message>
        <source>The file input format is not correct.</source>
        <translation>Het ingevoerde bestandsformaat is onjuist.</translation>
    </message>
    <message>
        <source>The path is error.</source>
        <translation>Het pad is onjuist.</translation>
    </message>
    <message>
        <source>Resources allocation error. PC&apos;s memory may be not enough.</source>
        <translation>Fout bij toewijzen van bronnen. Het geheugen van de pc is mogelijk onvoldoende.</translation>
    </message>
    <message>
        <source>Sound card mode error. The audio play mode in use does not match the one in configuration.</source>
        <translation>Fout in geluidskaartmodus. De gebruikte audioweergavemodus komt niet overeen met die in de configuratie.</translation>
    </message>
    <message>
        <source>Buffer is not enough.</source>
        <translation>Buffer onvoldoende.</translation>
    </message>
    <message>
        <source>Failed to establish socket.</source>
        <translation>Aanmaken van socket mislukt.</translation>
    </message>
    <message>
        <source>Failed to set socket.</source>
        <translation>Instellen van socket mislukt.</translation>
    </message>
    <message>
        <source>The user does not exist. Registered User ID has written off or not available.</source>
        <translation>De gebruiker bestaat niet. De gebruikers-ID is afgemeld of niet beschikbaar.</translation>
    </message>
    <message>
        <source>Failed to write on the device&apos;s flash during upgrade.</source>
        <translation>Schrijven naar het flashgeheugen van het apparaat mislukt tijdens upgrade.</translation>
    </message>
    <message>
        <source>Failed to upgrade device.</source>
        <translation>Upgraden van apparaat mislukt.</translation>
    </message>
    <message>
        <source>The decode card is initialed.</source>
        <translation>De decodeerkaart is geïnitialiseerd.</translation>
    </message>
    <message>
        <source>The number of login users has reached the maximum number.</source>
        <translation>Het aantal aangemelde gebruikers heeft het maximum bereikt.</translation>
    </message>
    <message>
        <source>Failed to get the local PC&apos;s IP or MAC.</source>
        <translation>Ophalen van IP of MAC van de lokale pc mislukt.</translation>
    </message>
    <message>
        <source>The channel of the device did not start coding.</source>
        <translation>Het kanaal van het apparaat is niet gestart met coderen.</translation>
    </message>
    <message>
        <source>IP address does not match.</source>
        <translation>IP-adres komt niet overeen.</translation>
    </message>
    <message>
        <source>MAC address does not match.</source>
        <translation>MAC-adres komt niet overeen.</translation>
    </message>
    <message>
        <source>Language mismatch. Language of the firmware does not match the language of the device.</source>
        <translation>Taal komt niet overeen. De taal van de firmware komt niet overeen met de taal van het apparaat.</translation>
    </message>
    <message>
        <source>The number of play channel has reached the maximum number.</source>
        <translation>Het aantal afspeelkanalen heeft het maximum bereikt.</translation>
    </message>
    <message>
        <source>There is no enough space to backup file.</source>
        <translation>Onvoldoende ruimte voor back-up van bestand.</translation>
    </message>
    <message>
        <source>There is no backup device.</source>
        <translation>Er is geen back-upapparaat.</translation>
    </message>
    <message>
        <source>The bits of picture does not match.</source>
        <translation>De bits van het beeld komen niet overeen.</translation>
    </message>
    <message>
        <source>The dimension is over 128*256.</source>
        <translation>De afmeting is groter dan 128*256.</translation>
    </message>
    <message>
        <source>The size of picture is over 100K.</source>
        <translation>De beeldgrootte is groter dan 100 kB.</translation>
    </message>
    <message>
        <source>Failed to load to the current directory Player SDK.</source>
        <translation>Laden van speler-SDK uit de huidige map mislukt.</translation>
    </message>
    <message>
        <source>Failed to load Cardkit.</source>
        <translation>Laden van Cardkit mislukt.</translation>
    </message>
    <message>
        <source>Sound card is used exclusively by other application.</source>
        <translation>Geluidskaart wordt exclusief gebruikt door een andere toepassing.</translation>
    </message>
    <message>
        <source>Failed to join the multicast group.</source>
        <translation>Deelnemen aan de multicastgroep mislukt.</translation>
    </message>
    <message>
        <source>Failed to create log file.</source>
        <translation>Aanmaken van logbestand mislukt.</translation>
    </message>
    <message>
        <source>Failed to bind socket.</source>
        <translation>Binden van socket mislukt.</translation>
    </message>
    <message>
        <source>Socket is closed.</source>
        <translation>Socket is gesloten.</translation>
    </message>
    <message>
        <source>The user ID is operating.</source>
        <translation>De gebruikers-ID is bezig.</translation>
    </message>
    <message>
        <source>Failed to listen.</source>
        <translation>Luisteren mislukt.</translation>
    </message>
    <message>
        <source>SDK program exception.</source>
        <translation>SDK-programma-uitzondering.</translation>
    </message>
    <message>
        <source>Write file failed.</source>
        <translation>Bestand schrijven mislukt.</translation>
    </message>
    <message>
        <source>Formating read-only HDD is forbidden.</source>
        <translation>Formatteren van alleen-lezen HDD is niet toegestaan.</translation>
    </message>
    <message>
        <source>There exist a user with the same name as in the remote user configuration structures.</source>
        <translation>Er bestaat een gebruiker met dezelfde naam in de configuratie van externe gebruikers.</translation>
    </message>
    <message>
        <source>Device model does not match when importing parameters.</source>
        <translation>Apparaatmodel komt niet overeen bij importeren van parameters.</translation>
    </message>
    <message>
        <source>The language does not match when importing parameters.</source>
        <translation>De taal komt niet overeen bij importeren van parameters.</translation>
    </message>
    <message>
        <source>The software version does not match when importing parameter.</source>
        <translation>De softwareversie komt niet overeen bij importeren van parameters.</translation>
    </message>
    <message>
        <source>IP channel isn&apos;t online when previewing.</source>
        <translation>IP-kanaal is niet online bij live beeld.</translation>
    </message>
    <message>
        <source>This record file insert the record label to limit.</source>
        <translation>Dit opnamebestand heeft de limiet voor opnamelabels bereikt.</translation>
    </message>
    <message>
        <source>Existing name.</source>
        <translation>Naam bestaat al.</translation>
    </message>
    <message>
        <source>Number of arrays has reached its limit.</source>
        <translation>Aantal arrays heeft de limiet bereikt.</translation>
    </message>
    <message>
        <source>Number of virtual disks has reached its limit.</source>
        <translation>Aantal virtuele schijven heeft de limiet bereikt.</translation>
    </message>
    <message>
        <source>Virtual disk slot is full.</source>
        <translation>Sleuven voor virtuele schijven zijn vol.</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is with error status.</source>
        <translation>Fysieke schijf voor herbouw van array heeft een foutstatus.</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is specified as spare drive.</source>
        <translation>Fysieke schijf voor herbouw van array is aangewezen als reserveschijf.</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is not idle.</source>
        <translation>Fysieke schijf voor herbouw van array is niet vrij.</translation>
    </message>
    <message>
        <source>Unable to migrate from the current array type to the new array type.</source>
        <translation>Kan niet migreren van het huidige arraytype naar het nieuwe arraytype.</translation>
    </message>
    <message>
        <source>The migration operation has been paused.</source>
        <translation>De migratie is gepauzeerd.</translation>
    </message>
    <message>
        <source>The migration operation has been canceled.</source>
        <translation>De migratie is geannuleerd.</translation>
    </message>
    <message>
        <source>Operation failed! Please delete the virtual disk existed in the array first.</source>
        <translation>Bewerking mislukt! Verwijder eerst de virtuele schijf in de array.</translation>
    </message>
    <message>
        <source>Target physical disk is part of the virtual disk and is functional.</source>
        <translation>Fysieke doelschijf maakt deel uit van de virtuele schijf en werkt.</translation>
    </message>
    <message>
        <source>Specified physical disk is assigned to a virtual disk.</source>
        <translation>Opgegeven fysieke schijf is toegewezen aan een virtuele schijf.</translation>
    </message>
    <message>
        <source>Number of physical disks doesn&apos;t fit the specified RAID level.</source>
        <translation>Aantal fysieke schijven past niet bij het opgegeven RAID-niveau.</translation>
    </message>
    <message>
        <source>Specified virtual disk is functional.</source>
        <translation>Opgegeven virtuele schijf werkt.</translation>
    </message>
    <message>
        <source>BGA is running.</source>
        <translation>BGA is actief.</translation>
    </message>
    <message>
        <source>Can not create virtual disk with ATAPI drive.</source>
        <translation>Kan geen virtuele schijf maken met ATAPI-station.</translation>
    </message>
    <message>
        <source>Migration is not necessary.</source>
        <translation>Migratie is niet nodig.</translation>
    </message>
    <message>
        <source>Physical disks are not of the same type.</source>
        <translation>Fysieke schijven zijn niet van hetzelfde type.</translation>
    </message>
    <message>
        <source>No virtual disk exist on the specified array.</source>
        <translation>Geen virtuele schijf op de opgegeven array.</translation>
    </message>
    <message>
        <source>Disk space is too small to be assigned as spare drive.</source>
        <translation>Schijfruimte is te klein om als reserveschijf te dienen.</translation>
    </message>
    <message>
        <source>Disk is already assigned as a spare drive for an array.</source>
        <translation>Schijf is al toegewezen als reserveschijf voor een array.</translation>
    </message>
    <message>
        <source>Disk is missing from an array.</source>
        <translation>Er ontbreekt een schijf in een array.</translation>
    </message>
    <message>
        <source>The name is empty.</source>
        <translation>De naam is leeg.</translation>
    </message>
    <message>
        <source>Parameters Error.</source>
        <translation>Parameterfout.</translation>
    </message>
    <message>
        <source>The physical disk is not available.</source>
        <translation>De fysieke schijf is niet beschikbaar.</translation>
    </message>
    <message>
        <source>The array is not available.</source>
        <translation>De array is niet beschikbaar.</translation>
    </message>
    <message>
        <source>The physical disk number is wrong.</source>
        <translation>Het nummer van de fysieke schijf is onjuist.</translation>
    </message>
    <message>
        <source>The size of virtual disk is too small.</source>
        <translation>De grootte van de virtuele schijf is te klein.</translation>
    </message>
    <message>
        <source>Not existed.</source>
        <translation>Bestaat niet.</translation>
    </message>
    <message>
        <source>The operation is not valid.</source>
        <translation>De bewerking is niet geldig.</translation>
    </message>
    <message>
        <source>The array doesn&apos;t work in normal status.</source>
        <translation>De array werkt niet in normale status.</translation>
    </message>
    <message>
        <source>The device node of the virtual disk doesn&apos;t exist.</source>
        <translation>Het apparaatknooppunt van de virtuele schijf bestaat niet.</translation>
    </message>
    <message>
        <source>No more slot can be added.</source>
        <translation>Er kunnen geen sleuven meer worden toegevoegd.</translation>
    </message>
    <message>
        <source>No virtual disk for the array.</source>
        <translation>Geen virtuele schijf voor de array.</translation>
    </message>
    <message>
        <source>Invalid slot for the virtual disk.</source>
        <translation>Ongeldige sleuf voor de virtuele schijf.</translation>
    </message>
    <message>
        <source>No enough space.</source>
        <translation>Onvoldoende ruimte.</translation>
    </message>
    <message>
        <source>Only the array in the normal status can be moved.</source>
        <translation>Alleen een array in normale status kan worden verplaatst.</translation>
    </message>
    <message>
        <source>Disk re-scanning or safe removing.</source>
        <translation>Schijf wordt opnieuw gescand of veilig verwijderd.</translation>
    </message>
    <message>
        <source>The array with size bigger than 16T is not supported.</source>
        <translation>Arrays groter dan 16 TB worden niet ondersteund.</translation>
    </message>
    <message>
        <source>Not enough permissions.</source>
        <translation>Onvoldoende rechten.</translation>
    </message>
    <message>
        <source>Super User</source>
        <translation>Supergebruiker</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Beheerder</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Cannot find the user manual.</source>
        <translation>Gebruikershandleiding niet gevonden.</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>Gebruiker aangemeld</translation>
    </message>
    <message>
        <source>Database is being upgraded.</source>
        <translation>Database wordt bijgewerkt.</translation>
    </message>
    <message>
        <source>Vantic</source>
        <translation>Vantic</translation>
    </message>
    <message>
        <source>Client is already running.</source>
        <translation>Client is al actief.</translation>
    </message>
    <message>
        <source>Display resolution less than 1024*768,are you sure to start the program?</source>
        <translation>Schermresolutie lager dan 1024*768, weet u zeker dat u het programma wilt starten?</translation>
    </message>
    <message>
        <source>User Logout</source>
        <translation>Gebruiker afgemeld</translation>
    </message>
    <message>
        <source>Initializing parameters,Please wait...</source>
        <translation>Parameters initialiseren, even geduld...</translation>
    </message>
    <message>
        <source>Restore State...</source>
        <translation>Status herstellen...</translation>
    </message>
    <message>
        <source>Database disk image is malformed, try to repair.</source>
        <translation>De schijfkopie van de database is beschadigd, herstel wordt geprobeerd.</translation>
    </message>
    <message>
        <source>Take effect after reboot.</source>
        <translation>Wordt actief na herstart.</translation>
    </message>
    <message>
        <source>No email privilege.</source>
        <translation>Geen e-mailrecht.</translation>
    </message>
    <message>
        <source>Remote Capture</source>
        <translation>Externe vastlegging</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>Opname extern gestart</translation>
    </message>
    <message>
        <source>Remote Stop Recording</source>
        <translation>Opname extern gestopt</translation>
    </message>
    <message>
        <source>Only support the Remote Recording Files query within one day period.</source>
        <translation>Externe opnamebestanden kunnen alleen binnen een periode van één dag worden gezocht.</translation>
    </message>
    <message>
        <source>Device not support NTP config.</source>
        <translation>Apparaat ondersteunt geen NTP-configuratie.</translation>
    </message>
    <message>
        <source>Device not support Email config.</source>
        <translation>Apparaat ondersteunt geen e-mailconfiguratie.</translation>
    </message>
    <message>
        <source>Device not support DDNS config.</source>
        <translation>Apparaat ondersteunt geen DDNS-configuratie.</translation>
    </message>
    <message>
        <source>Device not support Wifi config.</source>
        <translation>Apparaat ondersteunt geen Wi-Fi-configuratie.</translation>
    </message>
    <message>
        <source>Device not support Ftp config.</source>
        <translation>Apparaat ondersteunt geen FTP-configuratie.</translation>
    </message>
    <message>
        <source>Device not support SNMP config.</source>
        <translation>Apparaat ondersteunt geen SNMP-configuratie.</translation>
    </message>
    <message>
        <source>General Param Configuration</source>
        <translation>Configuratie algemene parameters</translation>
    </message>
    <message>
        <source>Scale Param Configuration</source>
        <translation>Configuratie schaalparameters</translation>
    </message>
    <message>
        <source>Synchronous Param Configuration</source>
        <translation>Configuratie synchronisatieparameters</translation>
    </message>
    <message>
        <source>Menu Output Mode Param Configuration</source>
        <translation>Configuratie parameters menu-uitvoermodus</translation>
    </message>
    <message>
        <source>Channel Param Configuration</source>
        <translation>Configuratie kanaalparameters</translation>
    </message>
    <message>
        <source>Net Param Configuration</source>
        <translation>Configuratie netwerkparameters</translation>
    </message>
    <message>
        <source>NTP Param Configuration</source>
        <translation>Configuratie NTP-parameters</translation>
    </message>
    <message>
        <source>Email Param Configuration</source>
        <translation>Configuratie e-mailparameters</translation>
    </message>
    <message>
        <source>DDNS Param Configuration</source>
        <translation>Configuratie DDNS-parameters</translation>
    </message>
    <message>
        <source>WIFI Param Configuration</source>
        <translation>Configuratie Wi-Fi-parameters</translation>
    </message>
    <message>
        <source>RTSP Param Configuration</source>
        <translation>Configuratie RTSP-parameters</translation>
    </message>
    <message>
        <source>Alarm Out Param Configuration</source>
        <translation>Configuratie parameters alarmuitgang</translation>
    </message>
    <message>
        <source>Alarm Out Holiday Param Configuration</source>
        <translation>Configuratie feestdagen alarmuitgang</translation>
    </message>
    <message>
        <source>Alarm In Param Configuration</source>
        <translation>Configuratie parameters alarmingang</translation>
    </message>
    <message>
        <source>Alarm In Holiday Param Configuration</source>
        <translation>Configuratie feestdagen alarmingang</translation>
    </message>
    <message>
        <source>User Param Configuration</source>
        <translation>Configuratie gebruikersparameters</translation>
    </message>
    <message>
        <source>HDD Param Configuration</source>
        <translation>Configuratie HDD-parameters</translation>
    </message>
    <message>
        <source>NFS Param Configuration</source>
        <translation>Configuratie NFS-parameters</translation>
    </message>
    <message>
        <source>HDD Group Param Configuration</source>
        <translation>Configuratie parameters HDD-groep</translation>
    </message>
    <message>
        <source>HDD Quota Configuration</source>
        <translation>Configuratie HDD-quota</translation>
    </message>
    <message>
        <source>Exception Param Configuration</source>
        <translation>Configuratie uitzonderingsparameters</translation>
    </message>
    <message>
        <source>Holiday Param Configuration</source>
        <translation>Configuratie feestdagparameters</translation>
    </message>
    <message>
        <source>Other Param Configuration</source>
        <translation>Configuratie overige parameters</translation>
    </message>
    <message>
        <source>Zero Channel Param Configuration</source>
        <translation>Configuratie parameters nulkanaal</translation>
    </message>
    <message>
        <source>Remote File Query</source>
        <translation>Externe bestanden zoeken</translation>
    </message>
    <message>
        <source>Remote SnapshotFile Query</source>
        <translation>Externe momentopnamebestanden zoeken</translation>
    </message>
    <message>
        <source>No Import Configuration File privilege.</source>
        <translation>Geen recht om het configuratiebestand te importeren.</translation>
    </message>
    <message>
        <source>No Export Configuration File privilege.</source>
        <translation>Geen recht om het configuratiebestand te exporteren.</translation>
    </message>
    <message>
        <source>User number already achieved maximum.</source>
        <translation>Het maximale aantal gebruikers is bereikt.</translation>
    </message>
    <message>
        <source>Can not delete administrator.</source>
        <translation>Kan de beheerder niet verwijderen.</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Vergrendeld</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Ontgrendeld</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Alarmingang</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Alarmuitgang</translation>
    </message>
    <message>
        <source>Motion Detection Starts</source>
        <translation>Bewegingsdetectie gestart</translation>
    </message>
    <message>
        <source>Motion Detection Stops</source>
        <translation>Bewegingsdetectie gestopt</translation>
    </message>
    <message>
        <source>Video Tampering Starts</source>
        <translation>Videosabotage gestart</translation>
    </message>
    <message>
        <source>Video Tampering Stops</source>
        <translation>Videosabotage gestopt</translation>
    </message>
    <message>
        <source>VCA Alarm Starts</source>
        <translation>VCA-alarm gestart</translation>
    </message>
    <message>
        <source>VCA Alarm Stops</source>
        <translation>VCA-alarm gestopt</translation>
    </message>
    <message>
        <source>ITS Alarm Starts</source>
        <translation>ITS-alarm gestart</translation>
    </message>
    <message>
        <source>ITS Alarm Stops</source>
        <translation>ITS-alarm gestopt</translation>
    </message>
    <message>
        <source>Wireless Alarm Starts</source>
        <translation>Draadloos alarm gestart</translation>
    </message>
    <message>
        <source>Wireless Alarm Stops</source>
        <translation>Draadloos alarm gestopt</translation>
    </message>
    <message>
        <source>Pir Alarm Starts</source>
        <translation>PIR-alarm gestart</translation>
    </message>
    <message>
        <source>Pir Alarm Stops</source>
        <translation>PIR-alarm gestopt</translation>
    </message>
    <message>
        <source>Emergency Alarm Starts</source>
        <translation>Noodalarm gestart</translation>
    </message>
    <message>
        <source>Emergency Alarm Stops</source>
        <translation>Noodalarm gestopt</translation>
    </message>
    <message>
        <source>IP Channel Alarm Starts</source>
        <translation>Alarm IP-kanaal gestart</translation>
    </message>
    <message>
        <source>IP Channel Alarm Stops</source>
        <translation>Alarm IP-kanaal gestopt</translation>
    </message>
    <message>
        <source>Intelligent Device Exception</source>
        <translation>Uitzondering slim apparaat</translation>
    </message>
    <message>
        <source>Custom Device Operation</source>
        <translation>Aangepaste apparaatbewerking</translation>
    </message>
    <message>
        <source>Video Lost</source>
        <translation>Videoverlies</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>Ongeoorloofde toegang</translation>
    </message>
    <message>
        <source>HDD Full</source>
        <translation>HDD vol</translation>
    </message>
    <message>
        <source>HDD Fault</source>
        <translation>HDD-storing</translation>
    </message>
    <message>
        <source>DCD Lost</source>
        <translation>DCD verloren</translation>
    </message>
    <message>
        <source>IP Address Conflict</source>
        <translation>IP-adresconflict</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>Netwerk verbroken</translation>
    </message>
    <message>
        <source>Record Fault</source>
        <translation>Opnamestoring</translation>
    </message>
    <message>
        <source>IPC Link Disconnect</source>
        <translation>IPC-verbinding verbroken</translation>
    </message>
    <message>
        <source>Video Input Exception</source>
        <translation>Uitzondering video-ingang</translation>
    </message>
    <message>
        <source>IPC Address Conflict</source>
        <translation>IPC-adresconflict</translation>
    </message>
    <message>
        <source>Capture Error</source>
        <translation>Vastlegfout</translation>
    </message>
    <message>
        <source>Video Out Standard Mismatch</source>
        <translation>Video-uitgangsstandaard komt niet overeen</translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch</source>
        <translation>Resolutie ingang/opname komt niet overeen</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Inschakelen</translation>
    </message>
    <message>
        <source>Trun Off</source>
        <translation>Uitschakelen</translation>
    </message>
    <message>
        <source>Illegal Shutdown</source>
        <translation>Onjuist afgesloten</translation>
    </message>
    <message>
        <source>Local Reboot Device</source>
        <translation>Apparaat lokaal herstart</translation>
    </message>
    <message>
        <source>Local Login</source>
        <translation>Lokaal aangemeld</translation>
    </message>
    <message>
        <source>Local Logout</source>
        <translation>Lokaal afgemeld</translation>
    </message>
    <message>
        <source>Local Settings</source>
        <translation>Lokale instellingen</translation>
    </message>
    <message>
        <source>Local Playback by File</source>
        <translation>Lokaal afspelen op bestand</translation>
    </message>
    <message>
        <source>Local Playback by Time</source>
        <translation>Lokaal afspelen op tijd</translation>
    </message>
    <message>
        <source>Local Start Recording</source>
        <translation>Opname lokaal gestart</translation>
    </message>
    <message>
        <source>Local Stop Recording</source>
        <translation>Opname lokaal gestopt</translation>
    </message>
    <message>
        <source>Local PTZ Control</source>
        <translation>Lokale PTZ-bediening</translation>
    </message>
    <message>
        <source>Local Preview</source>
        <translation>Lokaal live beeld</translation>
    </message>
    <message>
        <source>Local Configuration Time</source>
        <translation>Lokale configuratietijd</translation>
    </message>
    <message>
        <source>Local Upgrade</source>
        <translation>Lokale upgrade</translation>
    </message>
    <message>
        <source>Local Export Recording Files</source>
        <translation>Opnamebestanden lokaal geëxporteerd</translation>
    </message>
    <message>
        <source>Local Formating HDD</source>
        <translation>HDD lokaal geformatteerd</translation>
    </message>
    <message>
        <source>Local Export Config File</source>
        <translation>Configuratiebestand lokaal geëxporteerd</translation>
    </message>
    <message>
        <source>Local Import Config File</source>
        <translation>Configuratiebestand lokaal geïmporteerd</translation>
    </message>
    <message>
        <source>Local Backup File</source>
        <translation>Lokale back-up van bestanden</translation>
    </message>
    <message>
        <source>Local Lock Recording Files</source>
        <translation>Opnamebestanden lokaal vergrendeld</translation>
    </message>
    <message>
        <source>Local Unlock Recording Files</source>
        <translation>Opnamebestanden lokaal ontgrendeld</translation>
    </message>
    <message>
        <source>Manually Clear and Trigger Alarm Locally</source>
        <translation>Alarm lokaal handmatig gewist en geactiveerd</translation>
    </message>
    <message>
        <source>Local Add IPC</source>
        <translation>IPC lokaal toegevoegd</translation>
    </message>
    <message>
        <source>Local Delete IPC</source>
        <translation>IPC lokaal verwijderd</translation>
    </message>
    <message>
        <source>Local Configure IPC</source>
        <translation>IPC lokaal geconfigureerd</translation>
    </message>
    <message>
        <source>Local Start Backup</source>
        <translation>Back-up lokaal gestart</translation>
    </message>
    <message>
        <source>Local Stop Backup</source>
        <translation>Back-up lokaal gestopt</translation>
    </message>
    <message>
        <source>Local Backup Start Time</source>
        <translation>Starttijd lokale back-up</translation>
    </message>
    <message>
        <source>Local Backup End Time</source>
        <translation>Eindtijd lokale back-up</translation>
    </message>
    <message>
        <source>Add Local Net Disk</source>
        <translation>Netwerkschijf lokaal toegevoegd</translation>
    </message>
    <message>
        <source>Delete Local Net Disk</source>
        <translation>Netwerkschijf lokaal verwijderd</translation>
    </message>
    <message>
        <source>Configure Local Net Disk</source>
        <translation>Netwerkschijf lokaal geconfigureerd</translation>
    </message>
    <message>
        <source>Local Operation: Restore Password</source>
        <translation>Lokale bewerking: wachtwoord herstellen</translation>
    </message>
    <message>
        <source>Remote Login</source>
        <translation>Extern aangemeld</translation>
    </message>
    <message>
        <source>Remote Logout</source>
        <translation>Extern afgemeld</translation>
    </message>
    <message>
        <source>Stop Start Recording</source>
        <translation>Extern gestarte opname gestopt</translation>
    </message>
    <message>
        <source>Establish Transparent Channel</source>
        <translation>Transparant kanaal opgezet</translation>
    </message>
    <message>
        <source>Disconnect Transparent Channel</source>
        <translation>Transparant kanaal verbroken</translation>
    </message>
    <message>
        <source>Get Parameters Remotely</source>
        <translation>Parameters extern opgehaald</translation>
    </message>
    <message>
        <source>Set Parameters Remotely</source>
        <translation>Parameters extern ingesteld</translation>
    </message>
    <message>
        <source>Get Status Remotely</source>
        <translation>Status extern opgehaald</translation>
    </message>
    <message>
        <source>Arm Software Remotely</source>
        <translation>Software extern ingeschakeld</translation>
    </message>
    <message>
        <source>Disarm Software Remotely</source>
        <translation>Software extern uitgeschakeld</translation>
    </message>
    <message>
        <source>Remote Reboot</source>
        <translation>Extern herstart</translation>
    </message>
    <message>
        <source>Voice Talking Starts</source>
        <translation>Intercom gestart</translation>
    </message>
    <message>
        <source>Voice Talking Ends</source>
        <translation>Intercom beëindigd</translation>
    </message>
    <message>
        <source>Remote Upgrade</source>
        <translation>Externe upgrade</translation>
    </message>
    <message>
        <source>Playback by File Remotely</source>
        <translation>Extern afspelen op bestand</translation>
    </message>
    <message>
        <source>Playback by Time Remotely</source>
        <translation>Extern afspelen op tijd</translation>
    </message>
    <message>
        <source>PTZ Control Remotely</source>
        <translation>Externe PTZ-bediening</translation>
    </message>
    <message>
        <source>Remote Format HDD</source>
        <translation>HDD extern geformatteerd</translation>
    </message>
    <message>
        <source>Remote Shutdown</source>
        <translation>Extern uitgeschakeld</translation>
    </message>
    <message>
        <source>Remote Lock File</source>
        <translation>Bestand extern vergrendeld</translation>
    </message>
    <message>
        <source>Remote Unlock File</source>
        <translation>Bestand extern ontgrendeld</translation>
    </message>
    <message>
        <source>Remote Export Config File</source>
        <translation>Configuratiebestand extern geëxporteerd</translation>
    </message>
    <message>
        <source>Remote Import Config File</source>
        <translation>Configuratiebestand extern geïmporteerd</translation>
    </message>
    <message>
        <source>Export Recording Files Remotely</source>
        <translation>Opnamebestanden extern geëxporteerd</translation>
    </message>
    <message>
        <source>Remote Manual Alarm</source>
        <translation>Extern handmatig alarm</translation>
    </message>
    <message>
        <source>Remote Add IPC</source>
        <translation>IPC extern toegevoegd</translation>
    </message>
    <message>
        <source>Remote Delete IPC</source>
        <translation>IPC extern verwijderd</translation>
    </message>
    <message>
        <source>Remote Configure IPC</source>
        <translation>IPC extern geconfigureerd</translation>
    </message>
    <message>
        <source>Intelligent LIB Restart</source>
        <translation>Intelligente bibliotheek herstart</translation>
    </message>
    <message>
        <source>Add Net Disk Remotely</source>
        <translation>Netwerkschijf extern toegevoegd</translation>
    </message>
    <message>
        <source>Delete Net Disk Remotely</source>
        <translation>Netwerkschijf extern verwijderd</translation>
    </message>
    <message>
        <source>Configure Net Disk Remotely</source>
        <translation>Netwerkschijf extern geconfigureerd</translation>
    </message>
    <message>
        <source>Local Operation: Export Picture File</source>
        <translation>Lokale bewerking: beeldbestand exporteren</translation>
    </message>
    <message>
        <source>Remote Operation: Export Picture File</source>
        <translation>Externe bewerking: beeldbestand exporteren</translation>
    </message>
    <message>
        <source>Local Set Auto-Rebuild</source>
        <translation>Lokaal automatisch herbouwen instellen</translation>
    </message>
    <message>
        <source>Local Config Hot-Spare Disk</source>
        <translation>Lokaal reserveschijf configureren</translation>
    </message>
    <message>
        <source>Local Create Array</source>
        <translation>Lokaal array maken</translation>
    </message>
    <message>
        <source>Local Delete Array</source>
        <translation>Lokaal array verwijderen</translation>
    </message>
    <message>
        <source>Local Migrate Array</source>
        <translation>Lokaal array migreren</translation>
    </message>
    <message>
        <source>Local Rebuild Array</source>
        <translation>Lokaal array herbouwen</translation>
    </message>
    <message>
        <source>Local Quick Config</source>
        <translation>Lokale snelle configuratie</translation>
    </message>
    <message>
        <source>Local Create Virtual Disk</source>
        <translation>Lokaal virtuele schijf maken</translation>
    </message>
    <message>
        <source>Local Delete Virtual Disk</source>
        <translation>Lokaal virtuele schijf verwijderen</translation>
    </message>
    <message>
        <source>Local Repair Virtual Disk</source>
        <translation>Lokaal virtuele schijf herstellen</translation>
    </message>
    <message>
        <source>Local Expand Virtual Disk</source>
        <translation>Lokaal virtuele schijf uitbreiden</translation>
    </message>
    <message>
        <source>Local RAID Adapter Upgrade</source>
        <translation>Lokale upgrade RAID-adapter</translation>
    </message>
    <message>
        <source>Remote Set Auto-Rebuild</source>
        <translation>Extern automatisch herbouwen instellen</translation>
    </message>
    <message>
        <source>Remote Config Hot-Spare Disk</source>
        <translation>Extern reserveschijf configureren</translation>
    </message>
    <message>
        <source>Remote Create Array</source>
        <translation>Extern array maken</translation>
    </message>
    <message>
        <source>Remote Delete Array</source>
        <translation>Extern array verwijderen</translation>
    </message>
    <message>
        <source>Remote Migrate Array</source>
        <translation>Extern array migreren</translation>
    </message>
    <message>
        <source>Remote Rebuild Array</source>
        <translation>Extern array herbouwen</translation>
    </message>
    <message>
        <source>Remote Quick Config</source>
        <translation>Externe snelle configuratie</translation>
    </message>
    <message>
        <source>Remote Create Virtual Disk</source>
        <translation>Extern virtuele schijf maken</translation>
    </message>
    <message>
        <source>Remote Delete Virtual Disk</source>
        <translation>Extern virtuele schijf verwijderen</translation>
    </message>
    <message>
        <source>Remote Repair Virtual Disk</source>
        <translation>Extern virtuele schijf herstellen</translation>
    </message>
    <message>
        <source>Remote Expand Virtual Disk</source>
        <translation>Extern virtuele schijf uitbreiden</translation>
    </message>
    <message>
        <source>Remote RAID Adapter Upgrade</source>
        <translation>Externe upgrade RAID-adapter</translation>
    </message>
    <message>
        <source>Local Operation: Start Capture</source>
        <translation>Lokale bewerking: vastleggen starten</translation>
    </message>
    <message>
        <source>Local Operation: Stop Capture</source>
        <translation>Lokale bewerking: vastleggen stoppen</translation>
    </message>
    <message>
        <source>Local Operation: Operate Label</source>
        <translation>Lokale bewerking: label bewerken</translation>
    </message>
    <message>
        <source>Remote Operation: Start Capture</source>
        <translation>Externe bewerking: vastleggen starten</translation>
    </message>
    <message>
        <source>Remote Operation: Stop Capture</source>
        <translation>Externe bewerking: vastleggen stoppen</translation>
    </message>
    <message>
        <source>Remote Operation: Operate Tag</source>
        <translation>Externe bewerking: tag bewerken</translation>
    </message>
    <message>
        <source>HDD Information</source>
        <translation>HDD-informatie</translation>
    </message>
    <message>
        <source>SMART Information</source>
        <translation>SMART-informatie</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Opname starten</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Opname stoppen</translation>
    </message>
    <message>
        <source>Recording Timeout</source>
        <translation>Time-out opname</translation>
    </message>
    <message>
        <source>Device Connect the front-end(IPC,etc.)</source>
        <translation>Apparaat verbindt front-end (IPC, enz.)</translation>
    </message>
    <message>
        <source>Device Disconnect the front-end(IPC,etc.)</source>
        <translation>Apparaat verbreekt front-end (IPC, enz.)</translation>
    </message>
    <message>
        <source>Network HDD Information</source>
        <translation>Informatie netwerk-HDD</translation>
    </message>
    <message>
        <source>Raid Information</source>
        <translation>RAID-informatie</translation>
    </message>
    <message>
        <source>Start Capture</source>
        <translation>Vastleggen starten</translation>
    </message>
    <message>
        <source>Stop Capture</source>
        <translation>Vastleggen stoppen</translation>
    </message>
    <message>
        <source>Delete Expired Picture Files</source>
        <translation>Verlopen beeldbestanden verwijderen</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Uitzondering</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Bediening</translation>
    </message>
    <message>
        <source>Holiday date error!</source>
        <translation>Fout in feestdagdatum!</translation>
    </message>
    <message>
        <source>The start time should be earlier than  end time.</source>
        <translation>De starttijd moet vóór de eindtijd liggen.</translation>
    </message>
    <message>
        <source>The time cross.</source>
        <translation>De tijden overlappen.</translation>
    </message>
    <message>
        <source>Test Email successful.</source>
        <translation>Test-e-mail verzonden.</translation>
    </message>
    <message>
        <source>Please select backup device.</source>
        <translation>Selecteer het back-upapparaat.</translation>
    </message>
    <message>
        <source>Backup is complete.</source>
        <translation>Back-up voltooid.</translation>
    </message>
    <message>
        <source>Remote SnapshotFile Backup</source>
        <translation>Back-up externe momentopnamebestanden</translation>
    </message>
    <message>
        <source>Remote File Backup</source>
        <translation>Back-up externe bestanden</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Opgeslagen.</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>Herstart gelukt.</translation>
    </message>
    <message>
        <source>Digital Channels number already achieved maximum.</source>
        <translation>Het maximale aantal digitale kanalen is bereikt.</translation>
    </message>
    <message>
        <source>The start time should be earlier than end time.</source>
        <translation>De starttijd moet vóór de eindtijd liggen.</translation>
    </message>
    <message>
        <source>No file found!</source>
        <translation>Geen bestand gevonden!</translation>
    </message>
    <message>
        <source>Start 3D position failed.</source>
        <translation>Starten van 3D-positionering mislukt.</translation>
    </message>
    <message>
        <source>Start recording failed.</source>
        <translation>Starten van opname mislukt.</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>Geluid inschakelen mislukt.</translation>
    </message>
    <message>
        <source>The disk free space is not enough for recording.</source>
        <translation>Onvoldoende vrije schijfruimte voor opname.</translation>
    </message>
    <message>
        <source>Please select the physical disk.</source>
        <translation>Selecteer de fysieke schijf.</translation>
    </message>
    <message>
        <source>Array start to migrate, during the migrate process please do not pull out the physical disks.After migration completes, please reboot the device.</source>
        <translation>Migratie van de array begint; verwijder tijdens de migratie geen fysieke schijven. Herstart het apparaat nadat de migratie is voltooid.</translation>
    </message>
    <message>
        <source>Global Spare Disk</source>
        <translation>Globale reserveschijf</translation>
    </message>
    <message>
        <source>Array Spare Disk</source>
        <translation>Reserveschijf van array</translation>
    </message>
    <message>
        <source>Raid Disk</source>
        <translation>RAID-schijf</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Gewone schijf</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Disk Lost</source>
        <translation>Schijf verloren</translation>
    </message>
    <message>
        <source>Out of Line</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Demotion</source>
        <translation>Gedegradeerd</translation>
    </message>
    <message>
        <source>Sub Normal</source>
        <translation>Subnormaal</translation>
    </message>
    <message>
        <source>Foreign</source>
        <translation>Vreemd</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Verwijderd</translation>
    </message>
    <message>
        <source>Out off Line</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>No Task</source>
        <translation>Geen taak</translation>
    </message>
    <message>
        <source>Task Abort</source>
        <translation>Taak afgebroken</translation>
    </message>
    <message>
        <source>Task Pause</source>
        <translation>Taak gepauzeerd</translation>
    </message>
    <message>
        <source>Rebuild</source>
        <translation>Herbouwen</translation>
    </message>
    <message>
        <source>Check Consistency and Fix</source>
        <translation>Consistentie controleren en herstellen</translation>
    </message>
    <message>
        <source>Check Consistency</source>
        <translation>Consistentie controleren</translation>
    </message>
    <message>
        <source>Quick Init</source>
        <translation>Snelle initialisatie</translation>
    </message>
    <message>
        <source>Background Init</source>
        <translation>Initialisatie op achtergrond</translation>
    </message>
    <message>
        <source>Migrate</source>
        <translation>Migreren</translation>
    </message>
    <message>
        <source>Foreground Init</source>
        <translation>Initialisatie op voorgrond</translation>
    </message>
    <message>
        <source>Copy Back</source>
        <translation>Terugkopiëren</translation>
    </message>
    <message>
        <source>Dynamic Decode configuration</source>
        <translation>Configuratie dynamisch decoderen</translation>
    </message>
    <message>
        <source>Start Cycle Decode</source>
        <translation>Cyclisch decoderen starten</translation>
    </message>
    <message>
        <source>Start Dynamic Decode</source>
        <translation>Dynamisch decoderen starten</translation>
    </message>
    <message>
        <source>Stop Dynamic Decode</source>
        <translation>Dynamisch decoderen stoppen</translation>
    </message>
    <message>
        <source>Stop Cycle Decode</source>
        <translation>Cyclisch decoderen stoppen</translation>
    </message>
    <message>
        <source>Open Decoding Sound</source>
        <translation>Decodeergeluid aan</translation>
    </message>
    <message>
        <source>Stop Decoding Sound</source>
        <translation>Decodeergeluid stoppen</translation>
    </message>
    <message>
        <source>The disk holding the application folder &quot;%1&quot; is full: %2 MB free, at least %3 MB are needed.
Free space on it. The client keeps running; the alarms and logs it cannot write are held
and written when there is room.</source>
        <translation>De schijf met de toepassingsmap &quot;%1&quot; is vol: %2 MB vrij, er is minstens %3 MB nodig.
Maak ruimte vrij op de schijf. De client blijft actief; alarmen en logboeken die niet kunnen worden geschreven, worden bewaard
en geschreven zodra er ruimte is.</translation>
    </message>
    <message>
        <source>The disk holding the application folder has room again; what was held is written now.</source>
        <translation>De schijf met de toepassingsmap heeft weer ruimte; wat bewaard werd, wordt nu geschreven.</translation>
    </message>
    <message>
        <source>The device reported an error unknown to the client.</source>
        <translation>Het apparaat meldde een fout die de client niet kent.</translation>
    </message>
    <message>
        <source>The device did not finish the search in time.</source>
        <translation>Het apparaat heeft de zoekopdracht niet op tijd voltooid.</translation>
    </message>
    <message>
        <source>The search stopped at the most entries the client takes.</source>
        <translation>Het zoeken is gestopt bij het maximale aantal items dat de client accepteert.</translation>
    </message>
    <message>
        <source>Please stop download tag first.</source>
        <translation>Stop eerst het downloaden van de tag.</translation>
    </message>
    <message>
        <source>Start Remote Playback Record</source>
        <translation>Opname extern afspelen starten</translation>
    </message>
    <message>
        <source>Stop Remote Playback Record</source>
        <translation>Opname extern afspelen stoppen</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Camera:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Starttijd:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Stoptijd:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Some device is proceeding voice talk broadcast or voice talk, please stop first.</source>
        <translation>Een apparaat voert een spraakuitzending of intercom uit, stop deze eerst.</translation>
    </message>
    <message>
        <source>No import Configuration File privilege.</source>
        <translation>Geen recht om het configuratiebestand te importeren.</translation>
    </message>
    <message>
        <source>Remote setting</source>
        <translation>Externe instellingen</translation>
    </message>
    <message numerus="yes">
        <source>%n stored password(s) of devices and servers were sealed under another user account and cannot be read by this one. Enter them again in the device settings; until then those devices cannot log in. The stored passwords stay as they are until then.</source>
        <translation>
            <numerusform>%n opgeslagen wachtwoord van een apparaat of server is versleuteld onder een ander gebruikersaccount en kan door dit account niet worden gelezen. Voer het opnieuw in bij de apparaatinstellingen; tot dan kan dat apparaat niet inloggen. Het opgeslagen wachtwoord blijft tot dan ongewijzigd.</numerusform>
            <numerusform>%n opgeslagen wachtwoorden van apparaten en servers zijn versleuteld onder een ander gebruikersaccount en kunnen door dit account niet worden gelezen. Voer ze opnieuw in bij de apparaatinstellingen; tot dan kunnen die apparaten niet inloggen. De opgeslagen wachtwoorden blijven tot dan ongewijzigd.</numerusform>
        </translation>
    </message>
    <message>
        <source>Email send success</source>
        <translation>E-mail verzonden</translation>
    </message>
    <message>
        <source>Email send failed</source>
        <translation>E-mail verzenden mislukt</translation>
    </message>
    <message>
        <source>The e-mail address or account is longer than 63 bytes.</source>
        <translation>Het e-mailadres of account is langer dan 63 bytes.</translation>
    </message>
    <message>
        <source>Email send successful.</source>
        <translation>E-mail verzonden.</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Verzenden...</translation>
    </message>
    <message>
        <source>These files of the application folder were missing and were put back from the installation:
%1</source>
        <translation>Deze bestanden van de toepassingsmap ontbraken en zijn uit de installatie teruggezet:
%1</translation>
    </message>
    <message>
        <source>These files of the application folder are missing or damaged and could not be put back:
%1
Free space on its disk and start the client again.</source>
        <translation>Deze bestanden van de toepassingsmap ontbreken of zijn beschadigd en konden niet worden teruggezet:
%1
Maak ruimte vrij op die schijf en start de client opnieuw.</translation>
    </message>
    <message>
        <source>%1 (the file found is kept as %2)</source>
        <translation>%1 (het gevonden bestand is bewaard als %2)</translation>
    </message>
    <message>
        <source>These files of the application folder differed from the installation&apos;s and were replaced by its copies:
%1</source>
        <translation>Deze bestanden van de toepassingsmap weken af van die van de installatie en zijn vervangen door haar kopieën:
%1</translation>
    </message>
    <message>
        <source>These files of the application folder were cut short (shorter than the installation&apos;s, or ending in zeros:
a copy stopped by a full disk, or a power loss) and were put back from the installation:
%1</source>
        <translation>Deze bestanden van de toepassingsmap waren afgebroken (korter dan die van de installatie, of eindigend op nullen:
een kopie gestopt door een volle schijf, of een stroomstoring) en zijn uit de installatie teruggezet:
%1</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; of the application folder is a link to &quot;%2&quot;.
The client writes nothing through it, so these of its files, missing or other than the installation&apos;s, were left as they are:
%3</source>
        <translation>De map &quot;%1&quot; van de toepassingsmap is een koppeling naar &quot;%2&quot;.
De client schrijft niets via deze koppeling, dus deze bestanden erin, ontbrekend of anders dan die van de installatie, zijn gelaten zoals ze zijn:
%3</translation>
    </message>
    <message>
        <source>The installation&apos;s own copies of these files are damaged (they do not match its list of shipped files),
so the application folder&apos;s could not be put back from them:
%1
Install the client again.</source>
        <translation>De eigen kopieën van deze bestanden in de installatie zijn beschadigd (ze komen niet overeen met haar lijst van geleverde bestanden),
dus de bestanden van de toepassingsmap konden er niet mee worden teruggezet:
%1
Installeer de client opnieuw.</translation>
    </message>
</context>
<context>
    <name>RightCheck</name>
    <message>
        <source>No preview privilege.</source>
        <translation>Geen recht voor live beeld.</translation>
    </message>
    <message>
        <source>No PTZ control privilege.</source>
        <translation>Geen recht voor PTZ-bediening.</translation>
    </message>
    <message>
        <source>No snapshot privilege.</source>
        <translation>Geen recht voor momentopname.</translation>
    </message>
    <message>
        <source>No record privilege.</source>
        <translation>Geen recht voor opname.</translation>
    </message>
    <message>
        <source>No camera configure privilege.</source>
        <translation>Geen recht voor cameraconfiguratie.</translation>
    </message>
    <message>
        <source>No remote playback privilege.</source>
        <translation>Geen recht voor extern afspelen.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Geen recht voor extern downloaden.</translation>
    </message>
    <message>
        <source>No playback video file privilege.</source>
        <translation>Geen recht voor afspelen van videobestanden.</translation>
    </message>
    <message>
        <source>No voice talk privilege.</source>
        <translation>Geen recht voor intercom.</translation>
    </message>
    <message>
        <source>No synchronize time privilege.</source>
        <translation>Geen recht voor tijdsynchronisatie.</translation>
    </message>
    <message>
        <source>No local snapshot file backup privilege.</source>
        <translation>Geen recht voor back-up van lokale momentopnamebestanden.</translation>
    </message>
    <message>
        <source>No local record file backup privilege.</source>
        <translation>Geen recht voor back-up van lokale opnamebestanden.</translation>
    </message>
    <message>
        <source>No audio broadcast privilege.</source>
        <translation>Geen recht voor audio-uitzending.</translation>
    </message>
    <message>
        <source>No Emap config privilege.</source>
        <translation>Geen recht voor kaartconfiguratie.</translation>
    </message>
    <message>
        <source>Some camera don&apos;t have preview privilege.</source>
        <translation>Sommige camera&apos;s hebben geen recht voor live beeld.</translation>
    </message>
    <message>
        <source>Camera don&apos;t have preview privilege.</source>
        <translation>Camera heeft geen recht voor live beeld.</translation>
    </message>
</context>
<context>
    <name>SMSConfigUi</name>
    <message>
        <source>Stream Media Server Config</source>
        <translation>Configuratie streamingserver</translation>
    </message>
    <message>
        <source>Port Config</source>
        <translation>Poortconfiguratie</translation>
    </message>
    <message>
        <source>RTSP listen Port:</source>
        <translation>RTSP-luisterpoort:</translation>
    </message>
    <message>
        <source>Private Port:</source>
        <translation>Privépoort:</translation>
    </message>
    <message>
        <source>Port pool upper limit:</source>
        <translation>Bovengrens poortpool:</translation>
    </message>
    <message>
        <source>Port pool lower limit:</source>
        <translation>Ondergrens poortpool:</translation>
    </message>
    <message>
        <source>Channel Config</source>
        <translation>Kanaalconfiguratie</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Groep:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Camera:</translation>
    </message>
</context>
<context>
    <name>SMSModel</name>
    <message>
        <source>Nick Name</source>
        <translation>Bijnaam</translation>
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
        <translation>Alle</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Maandag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Vrijdag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dinsdag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Zaterdag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Woensdag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Zondag</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donderdag</translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation>Feestdag</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>ScheduleFrame</name>
    <message>
        <source>Holiday</source>
        <translation>Feestdag</translation>
    </message>
</context>
<context>
    <name>ScheduleWidget</name>
    <message>
        <source>Template %1</source>
        <translation>Sjabloon %1</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Continu</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Gebeurtenis</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Opdracht</translation>
    </message>
    <message>
        <source>EventCommand</source>
        <translation>Gebeurtenis en opdracht</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Overig</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Beweging</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Templates Select</source>
        <translation>Sjabloon kiezen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Schedule Capture</source>
        <translation>Vastleggen volgens schema</translation>
    </message>
    <message>
        <source>Event Capture</source>
        <translation>Vastleggen bij gebeurtenis</translation>
    </message>
    <message>
        <source>Day Template</source>
        <translation>Dagsjabloon</translation>
    </message>
    <message>
        <source>Business Day</source>
        <translation>Werkdag</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Aangepast</translation>
    </message>
    <message>
        <source>Alarm Template</source>
        <translation>Alarmsjabloon</translation>
    </message>
    <message>
        <source>Template%1</source>
        <translation>Sjabloon%1</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Alles verwijderen</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Kopiëren naar</translation>
    </message>
    <message>
        <source>Templates Edit</source>
        <translation>Sjablonen bewerken</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Template name cannot be empty.</source>
        <translation>De sjabloonnaam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Template name already exist.</source>
        <translation>Deze sjabloonnaam bestaat al.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Schedule template was modified, do you want to save now?</source>
        <translation>Het schemasjabloon is gewijzigd, wilt u het nu opslaan?</translation>
    </message>
    <message>
        <source>Do you want to change template?</source>
        <translation>Wilt u van sjabloon wisselen?</translation>
    </message>
</context>
<context>
    <name>Starters</name>
    <message>
        <source>starts preview failed.</source>
        <translation>Starten van live beeld mislukt.</translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 playback, stop playback!</source>
        <translation>Uitzondering tijdens afspelen van camera %1, afspelen gestopt!</translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 download, stop download!</source>
        <translation>Uitzondering tijdens downloaden van camera %1, downloaden gestopt!</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>Starten van extern afspelen mislukt!</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>Momentopname mislukt.</translation>
    </message>
</context>
<context>
    <name>StatusMoreWidget</name>
    <message>
        <source>User:</source>
        <translation>Gebruiker:</translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation>Gebruikerstype:</translation>
    </message>
    <message>
        <source>Login Time:</source>
        <translation>Aanmeldtijd:</translation>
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
        <translation>Netwerk</translation>
    </message>
    <message>
        <source>System resource not enough, all preview will stopped.</source>
        <translation>Onvoldoende systeembronnen, alle live beelden worden gestopt.</translation>
    </message>
</context>
<context>
    <name>StreamComboModel</name>
    <message>
        <source>All Camera</source>
        <translation>Alle camera&apos;s</translation>
    </message>
</context>
<context>
    <name>UserModel</name>
    <message>
        <source>Super User</source>
        <translation>Supergebruiker</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Beheerder</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>All User</source>
        <translation>Alle gebruikers</translation>
    </message>
</context>
<context>
    <name>Vantic</name>
    <message>
        <source>Control
Panel</source>
        <translation>Configuratie-
scherm</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Configuratiescherm</translation>
    </message>
    <message>
        <source>Main
View</source>
        <translation>Hoofd-
weergave</translation>
    </message>
    <message>
        <source>Main View</source>
        <translation>Hoofdweergave</translation>
    </message>
    <message>
        <source>Main View(2)</source>
        <translation>Hoofdweergave (2)</translation>
    </message>
    <message>
        <source>Main View(3)</source>
        <translation>Hoofdweergave (3)</translation>
    </message>
    <message>
        <source>Main View(4)</source>
        <translation>Hoofdweergave (4)</translation>
    </message>
    <message>
        <source>Emap
View</source>
        <translation>Kaart-
weergave</translation>
    </message>
    <message>
        <source>Emap View</source>
        <translation>Kaartweergave</translation>
    </message>
    <message>
        <source>Event
Search</source>
        <translation>Gebeurtenissen
zoeken</translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation>Gebeurtenissen zoeken</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Camera
Import</source>
        <translation>Camera-
import</translation>
    </message>
    <message>
        <source>Camera Import</source>
        <translation>Camera-import</translation>
    </message>
    <message>
        <source>Local
Log Search</source>
        <translation>Lokale
logboeken zoeken</translation>
    </message>
    <message>
        <source>Local Log Search</source>
        <translation>Lokale logboeken zoeken</translation>
    </message>
    <message>
        <source>User
Management</source>
        <translation>Gebruikers-
beheer</translation>
    </message>
    <message>
        <source>User Management</source>
        <translation>Gebruikersbeheer</translation>
    </message>
    <message>
        <source>Device
Management</source>
        <translation>Apparaat-
beheer</translation>
    </message>
    <message>
        <source>Device Management</source>
        <translation>Apparaatbeheer</translation>
    </message>
    <message>
        <source>Camera
Configuration</source>
        <translation>Camera-
configuratie</translation>
    </message>
    <message>
        <source>Camera Configuration</source>
        <translation>Cameraconfiguratie</translation>
    </message>
    <message>
        <source>System
Option</source>
        <translation>Systeem-
opties</translation>
    </message>
    <message>
        <source>System Option</source>
        <translation>Systeemopties</translation>
    </message>
    <message>
        <source>Alarm
Event</source>
        <translation>Alarm-
gebeurtenissen</translation>
    </message>
    <message>
        <source>Alarm Event</source>
        <translation>Alarmgebeurtenissen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>Live beeld stoppen</translation>
    </message>
    <message>
        <source>Start Preview</source>
        <translation>Live beeld starten</translation>
    </message>
    <message>
        <source>Set Armed</source>
        <translation>Inschakelen</translation>
    </message>
    <message>
        <source>Set Unarmed</source>
        <translation>Uitschakelen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Live beeld</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>PTZ-bediening</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Momentopname</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Opname</translation>
    </message>
    <message>
        <source>Playback Remote File</source>
        <translation>Externe bestanden afspelen</translation>
    </message>
    <message>
        <source>Download Remote File</source>
        <translation>Externe bestanden downloaden</translation>
    </message>
    <message>
        <source>Remote Record</source>
        <translation>Externe opname</translation>
    </message>
    <message>
        <source>Voice Talk</source>
        <translation>Intercom</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Tijd synchroniseren</translation>
    </message>
    <message>
        <source>Backup Local Snapshot File</source>
        <translation>Back-up lokale momentopnamebestanden</translation>
    </message>
    <message>
        <source>Backup Local Record File</source>
        <translation>Back-up lokale opnamebestanden</translation>
    </message>
    <message>
        <source>Device Parameter Configuration</source>
        <translation>Configuratie apparaatparameters</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Uitzenden</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>E-mail verzenden</translation>
    </message>
    <message>
        <source>Set Record Schedule</source>
        <translation>Opnameschema instellen</translation>
    </message>
    <message>
        <source>Group Management</source>
        <translation>Groepsbeheer</translation>
    </message>
    <message>
        <source>Close Software</source>
        <translation>Software sluiten</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>Lokale parameters instellen</translation>
    </message>
    <message>
        <source>Emap Parameter Configuration</source>
        <translation>Configuratie kaartparameters</translation>
    </message>
    <message>
        <source>Import | Export Configuration File</source>
        <translation>Configuratiebestand importeren | exporteren</translation>
    </message>
    <message>
        <source>Operator All Logs</source>
        <translation>Beheer van alle logboeken</translation>
    </message>
    <message>
        <source>Operator All Users</source>
        <translation>Beheer van alle gebruikers</translation>
    </message>
    <message>
        <source>Operate TVwall</source>
        <translation>Videowand bedienen</translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation>Streamingserverbeheer</translation>
    </message>
    <message>
        <source>Stream Media Server</source>
        <translation>Streamingserver</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>NVR-beheer</translation>
    </message>
    <message>
        <source>Decoder Management</source>
        <translation>Decoderbeheer</translation>
    </message>
    <message>
        <source>TVwall Parameter Configuration</source>
        <translation>Configuratie videowandparameters</translation>
    </message>
    <message>
        <source>NVR number already achieved maximum.</source>
        <translation>Het maximale aantal NVR&apos;s is bereikt.</translation>
    </message>
    <message>
        <source>NVR
Management</source>
        <translation>NVR-
beheer</translation>
    </message>
    <message>
        <source>Stream Media
Server</source>
        <translation>Streaming-
server</translation>
    </message>
    <message>
        <source>TV
Wall</source>
        <translation>Video-
wand</translation>
    </message>
    <message>
        <source>TV Wall</source>
        <translation>Videowand</translation>
    </message>
</context>
<context>
    <name>Vantic::CDBExportThread</name>
    <message>
        <source>Failed to export the database, can not operate file. </source>
        <translation>Exporteren van de database mislukt, kan bestand niet bewerken. </translation>
    </message>
    <message>
        <source>Failed to export the database, can not operate dir. </source>
        <translation>Exporteren van de database mislukt, kan map niet bewerken. </translation>
    </message>
    <message>
        <source>Failed to export the database, database file does not exist. </source>
        <translation>Exporteren van de database mislukt, databasebestand bestaat niet. </translation>
    </message>
    <message>
        <source>Failed to export the database, database file are not operated. </source>
        <translation>Exporteren van de database mislukt, databasebestanden zijn niet verwerkt. </translation>
    </message>
    <message>
        <source>Failed to export the database, failed to compress database files. Error code: </source>
        <translation>Exporteren van de database mislukt, comprimeren van databasebestanden mislukt. Foutcode: </translation>
    </message>
</context>
<context>
    <name>pControlPanelClass</name>
    <message>
        <source>ControlPanelFrame</source>
        <translation>ControlPanelFrame</translation>
    </message>
</context>
<context>
    <name>CDeviceCallQueue</name>
    <message>
        <source>The device did not answer.</source>
        <translation>Het apparaat heeft niet geantwoord.</translation>
    </message>
    <message>
        <source>The device is still busy with the cancelled request. Please try again later.</source>
        <translation>Het apparaat is nog bezig met het geannuleerde verzoek. Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Geannuleerd.</translation>
    </message>
    <message>
        <source>The device did not answer. The change may still take effect.</source>
        <translation>Het apparaat heeft niet geantwoord. De wijziging kan alsnog worden doorgevoerd.</translation>
    </message>
    <message>
        <source>Cancelled before the device answered. The change may still take effect.</source>
        <translation>Geannuleerd voordat het apparaat antwoordde. De wijziging kan alsnog worden doorgevoerd.</translation>
    </message>
    <message>
        <source>The device is still busy with an earlier request. Nothing was sent.</source>
        <translation>Het apparaat is nog bezig met een eerder verzoek. Er is niets verzonden.</translation>
    </message>
    <message>
        <source>Cancelled. Nothing was sent to the device.</source>
        <translation>Geannuleerd. Er is niets naar het apparaat verzonden.</translation>
    </message>
</context>
<context>
    <name>CDeviceConfig</name>
    <message>
        <source>Login failed!</source>
        <translation>Aanmelden mislukt!</translation>
    </message>
    <message>
        <source>Device Parameters</source>
        <translation>Apparaatparameters</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Even geduld...</translation>
    </message>
    <message>
        <source>PTZ Mode</source>
        <translation>PTZ-modus</translation>
    </message>
    <message>
        <source>Alarm Box Mode</source>
        <translation>Alarmcentralemodus</translation>
    </message>
    <message>
        <source>HDD Fault</source>
        <translation>HDD-storing</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>Netwerk verbroken</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>Ongeoorloofde toegang</translation>
    </message>
    <message>
        <source>Pir Alarm</source>
        <translation>PIR-alarm</translation>
    </message>
    <message>
        <source>Wireless Alarm</source>
        <translation>Draadloos alarm</translation>
    </message>
    <message>
        <source>Emergency Alarm</source>
        <translation>Noodalarm</translation>
    </message>
    <message>
        <source>Display device information, </source>
        <translation>Apparaatinformatie tonen, </translation>
    </message>
    <message>
        <source>Configure general parameters of device </source>
        <translation>Algemene parameters van het apparaat configureren </translation>
    </message>
    <message>
        <source>Configure channel parameters of a device </source>
        <translation>Kanaalparameters van een apparaat configureren </translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Lezen...</translation>
    </message>
    <message>
        <source>Send:%1kbps</source>
        <translation>Verzonden: %1 kbps</translation>
    </message>
    <message>
        <source>Rev:%1kbps</source>
        <translation>Ontvangen: %1 kbps</translation>
    </message>
    <message>
        <source>Save failed, Reason:User ID is error.</source>
        <translation>Opslaan mislukt, reden: gebruikers-ID onjuist.</translation>
    </message>
    <message>
        <source>Save failed, Reason:No privilege.</source>
        <translation>Opslaan mislukt, reden: geen recht.</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Opslaan...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Save failed! Error item:</source>
        <translation>Opslaan mislukt! Foutief item:</translation>
    </message>
    <message>
        <source>IPC Password </source>
        <translation>IPC-wachtwoord </translation>
    </message>
    <message>
        <source>IPC NetConfig </source>
        <translation>IPC-netwerk </translation>
    </message>
    <message>
        <source>Channels </source>
        <translation>Kanalen </translation>
    </message>
    <message>
        <source>General </source>
        <translation>Algemeen </translation>
    </message>
    <message>
        <source>Scaling parameters,device does not support</source>
        <translation>Schaalparameters, niet ondersteund door apparaat</translation>
    </message>
    <message>
        <source>Scaling parameters</source>
        <translation>Schaalparameters</translation>
    </message>
    <message>
        <source>Synronous </source>
        <translation>Synchronisatie </translation>
    </message>
    <message>
        <source>Custom Protocol Manage</source>
        <translation>Beheer aangepaste protocollen</translation>
    </message>
    <message>
        <source>Poe IP</source>
        <translation>PoE-IP</translation>
    </message>
    <message>
        <source>Network </source>
        <translation>Netwerk </translation>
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
        <translation>Zomertijd </translation>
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
        <translation>HDD-frame-extractie</translation>
    </message>
    <message>
        <source>DDNS </source>
        <translation>DDNS </translation>
    </message>
    <message>
        <source>Alarm In </source>
        <translation>Alarmingang </translation>
    </message>
    <message>
        <source>Alarm Out </source>
        <translation>Alarmuitgang </translation>
    </message>
    <message>
        <source>Other Alarm</source>
        <translation>Overig alarm</translation>
    </message>
    <message>
        <source>User </source>
        <translation>Gebruiker </translation>
    </message>
    <message>
        <source>HDD </source>
        <translation>HDD </translation>
    </message>
    <message>
        <source>eSATA/miniSAS Config </source>
        <translation>eSATA/miniSAS-config. </translation>
    </message>
    <message>
        <source>Storage Mode </source>
        <translation>Opslagmodus </translation>
    </message>
    <message>
        <source>NFS </source>
        <translation>NFS </translation>
    </message>
    <message>
        <source>HDD Group </source>
        <translation>HDD-groep </translation>
    </message>
    <message>
        <source>HDD Quota </source>
        <translation>HDD-quota </translation>
    </message>
    <message>
        <source>Exception </source>
        <translation>Uitzondering </translation>
    </message>
    <message>
        <source>Other </source>
        <translation>Overig </translation>
    </message>
    <message>
        <source>Holiday </source>
        <translation>Feestdag </translation>
    </message>
    <message>
        <source>ZeroCamera</source>
        <translation>Nulcamera</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
        <translation>Opgeslagen. De parameters worden actief na herstart van het apparaat. Nu herstarten?</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Opgeslagen.</translation>
    </message>
    <message>
        <source>The parameters will take effect after rebooting device, reboot now?</source>
        <translation>De parameters worden actief na herstart van het apparaat. Nu herstarten?</translation>
    </message>
    <message>
        <source>Save settings successful. Device is rebooting now...</source>
        <translation>Instellingen opgeslagen. Apparaat wordt nu herstart...</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Herstarten mislukt!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Rebooting...</source>
        <translation>Herstarten...</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>Herstart gelukt.</translation>
    </message>
    <message>
        <source>Device No. range is 1-255.</source>
        <translation>Apparaatnr. moet tussen 1 en 255 liggen.</translation>
    </message>
    <message>
        <source>Device name cannot be empty.</source>
        <translation>De apparaatnaam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>Het IP-adres is onjuist.</translation>
    </message>
    <message>
        <source>Device port range is 2000-65535.</source>
        <translation>Apparaatpoort moet tussen 2000 en 65535 liggen.</translation>
    </message>
    <message>
        <source>Subnet mask address cannot be empty.</source>
        <translation>Het subnetmaskeradres mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Subnet mask address is not correct.</source>
        <translation>Het subnetmaskeradres is onjuist.</translation>
    </message>
    <message>
        <source>Default gateway cannot be empty.</source>
        <translation>De standaardgateway mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Default gateway is not correct.</source>
        <translation>De standaardgateway is onjuist.</translation>
    </message>
    <message>
        <source>Multicast address is not correct.</source>
        <translation>Het multicastadres is onjuist.</translation>
    </message>
    <message>
        <source>Http port range is 1-65535.</source>
        <translation>HTTP-poort moet tussen 1 en 65535 liggen.</translation>
    </message>
    <message>
        <source>Rtsp port range should be 554 or 1024-65535.</source>
        <translation>RTSP-poort moet 554 zijn of tussen 1024 en 65535 liggen.</translation>
    </message>
    <message>
        <source>MTU ranges from 500 to 9676.</source>
        <translation>MTU moet tussen 500 en 9676 liggen.</translation>
    </message>
    <message>
        <source>The month of DST start time and end time are the same. Operation failed.</source>
        <translation>Begin en einde van de zomertijd vallen in dezelfde maand. Bewerking mislukt.</translation>
    </message>
    <message>
        <source>Do you want to exit the modified settings?</source>
        <translation>Wilt u afsluiten zonder de gewijzigde instellingen op te slaan?</translation>
    </message>
    <message>
        <source>Do you want to save the modified settings?</source>
        <translation>Wilt u de gewijzigde instellingen opslaan?</translation>
    </message>
    <message>
        <source>Off Line</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Wireless Alarm %1</source>
        <translation>Draadloos alarm %1</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Lokaal</translation>
    </message>
    <message>
        <source>Device No. ranges from 1 to 255.</source>
        <translation>Apparaatnr. moet tussen 1 en 255 liggen.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Uitschakelen</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Inschakelen</translation>
    </message>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>Apparaatpoort moet tussen 2000 en 65535 liggen.</translation>
    </message>
    <message>
        <source>Http port ranges from 1 to 65535.</source>
        <translation>HTTP-poort moet tussen 1 en 65535 liggen.</translation>
    </message>
    <message>
        <source>Rtsp port ranges from 1024 to 65535 or 554.</source>
        <translation>RTSP-poort moet tussen 1024 en 65535 liggen, of 554 zijn.</translation>
    </message>
    <message>
        <source>10M Half-Dup</source>
        <translation>10M half-duplex</translation>
    </message>
    <message>
        <source>10M Full-Dup</source>
        <translation>10M full-duplex</translation>
    </message>
    <message>
        <source>100M Half-Dup</source>
        <translation>100M half-duplex</translation>
    </message>
    <message>
        <source>100M Full-Dup</source>
        <translation>100M full-duplex</translation>
    </message>
    <message>
        <source>10M/100M/1000M Auto</source>
        <translation>10M/100M/1000M auto</translation>
    </message>
    <message>
        <source>1000M Full-Dup</source>
        <translation>1000M full-duplex</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Aangepast</translation>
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
        <translation>Handmatig</translation>
    </message>
    <message>
        <source>HDD Full</source>
        <translation>HDD vol</translation>
    </message>
    <message>
        <source>IP Address Conflict</source>
        <translation>IP-adresconflict</translation>
    </message>
    <message>
        <source>Video Out Standard Mismatch</source>
        <translation>Video-uitgangsstandaard komt niet overeen</translation>
    </message>
    <message>
        <source>Video Signal Exception</source>
        <translation>Uitzondering videosignaal</translation>
    </message>
    <message>
        <source>Record | Capture Exception</source>
        <translation>Uitzondering opname | vastleggen</translation>
    </message>
    <message>
        <source>Array Exception</source>
        <translation>Uitzondering array</translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch</source>
        <translation>Resolutie ingang/opname komt niet overeen</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Ontgrendeld</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Vergrendeld</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Beweging</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Alarm | Motion</source>
        <translation>Alarm | Beweging</translation>
    </message>
    <message>
        <source>Alarm &amp; Motion</source>
        <translation>Alarm en beweging</translation>
    </message>
    <message>
        <source>Continuous Capture</source>
        <translation>Continu vastleggen</translation>
    </message>
    <message>
        <source>PIR Alarm</source>
        <translation>PIR-alarm</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Vastleggen</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Bestandsnaam</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Starttijd</translation>
    </message>
    <message>
        <source>Stop Time</source>
        <translation>Stoptijd</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Bekijken</translation>
    </message>
    <message>
        <source>By Type</source>
        <translation>Op type</translation>
    </message>
    <message>
        <source>By Time</source>
        <translation>Op tijd</translation>
    </message>
    <message>
        <source>By Type and Time</source>
        <translation>Op type en tijd</translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation>Bedieningstijd</translation>
    </message>
    <message>
        <source>Major Type</source>
        <translation>Hoofdtype</translation>
    </message>
    <message>
        <source>Minor Type</source>
        <translation>Subtype</translation>
    </message>
    <message>
        <source>Remote Operator</source>
        <translation>Externe operator</translation>
    </message>
    <message>
        <source>Local Operator</source>
        <translation>Lokale operator</translation>
    </message>
    <message>
        <source>Remote Host Address</source>
        <translation>Adres externe host</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Kanaalnaam</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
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
        <translation>Geen</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Oneven</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Even</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Configuratiescherm</translation>
    </message>
    <message>
        <source>Transparent Channel</source>
        <translation>Transparant kanaal</translation>
    </message>
    <message>
        <source>Open Upgrade File</source>
        <translation>Upgradebestand openen</translation>
    </message>
    <message>
        <source>Upgrade Files</source>
        <translation>Upgradebestanden</translation>
    </message>
    <message>
        <source>HDD No.</source>
        <translation>HDD-nr.</translation>
    </message>
    <message>
        <source>Disk Driver</source>
        <translation>Schijfstation</translation>
    </message>
    <message>
        <source>Capacity(MB)</source>
        <translation>Capaciteit (MB)</translation>
    </message>
    <message>
        <source>Free Space(MB)</source>
        <translation>Vrij (MB)</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>HDD Array No.</source>
        <translation>HDD-groepnr.</translation>
    </message>
    <message>
        <source>Attribute</source>
        <translation>Kenmerk</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioriteit</translation>
    </message>
    <message>
        <source> IP Address</source>
        <translation> IP-adres</translation>
    </message>
    <message>
        <source> Physical Address</source>
        <translation> Fysiek adres</translation>
    </message>
    <message>
        <source>%1Kbps</source>
        <translation>%1Kbps</translation>
    </message>
    <message>
        <source>Full Frame</source>
        <translation>Volledig frame</translation>
    </message>
    <message>
        <source>No Switch</source>
        <translation>Geen omschakeling</translation>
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
        <translation>Apparaatpoort moet tussen 0 en 65535 liggen.</translation>
    </message>
    <message>
        <source>including device type, channel number, HDD number, etc.</source>
        <translation>inclusief apparaattype, aantal kanalen, aantal HDD&apos;s, enz.</translation>
    </message>
    <message>
        <source>(e.g., device name, device number, etc.).</source>
        <translation>(bijv. apparaatnaam, apparaatnummer, enz.).</translation>
    </message>
    <message>
        <source>(e.g., enable/disable analog camera, add/modify/delete IP camera, etc.).</source>
        <translation>(bijv. analoge camera in-/uitschakelen, IP-camera toevoegen/wijzigen/verwijderen, enz.).</translation>
    </message>
    <message>
        <source>Configure network parameters </source>
        <translation>Netwerkparameters configureren </translation>
    </message>
    <message>
        <source>(e.g., IP address, port, etc.).</source>
        <translation>(bijv. IP-adres, poort, enz.).</translation>
    </message>
    <message>
        <source>Configure alarm input/output parameters </source>
        <translation>Parameters van alarmin-/uitgangen configureren </translation>
    </message>
    <message>
        <source>(e.g., alarm triggered actions, arming schedule of alarm input/output, etc.).</source>
        <translation>(bijv. door alarm geactiveerde acties, inschakelschema van alarmin-/uitgangen, enz.).</translation>
    </message>
    <message>
        <source>Add, modify and delete the user.</source>
        <translation>Gebruikers toevoegen, wijzigen en verwijderen.</translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation>Ken elke gebruiker bedieningsrechten toe.</translation>
    </message>
    <message>
        <source>Configure HDD parameters.</source>
        <translation>HDD-parameters configureren.</translation>
    </message>
    <message>
        <source>Configure the device exception triggered actions for each exception type.</source>
        <translation>De door elk uitzonderingstype van het apparaat geactiveerde acties configureren.</translation>
    </message>
    <message>
        <source>Search and view the record files of a device.</source>
        <translation>Opnamebestanden van een apparaat zoeken en bekijken.</translation>
    </message>
    <message>
        <source>Search and view logs.</source>
        <translation>Logboeken zoeken en bekijken.</translation>
    </message>
    <message>
        <source>Configure other parameters. </source>
        <translation>Overige parameters configureren. </translation>
    </message>
    <message>
        <source>Zero channel settings.</source>
        <translation>Instellingen nulkanaal.</translation>
    </message>
    <message>
        <source>Holiday settings.</source>
        <translation>Instellingen feestdagen.</translation>
    </message>
    <message>
        <source>Network Resource Usage.</source>
        <translation>Gebruik van netwerkbronnen.</translation>
    </message>
    <message>
        <source>Configure ATM parameters.</source>
        <translation>ATM-parameters configureren.</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Uitzondering</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Bediening</translation>
    </message>
    <message>
        <source>Normal Status</source>
        <translation>Normale status</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Onbewerkt</translation>
    </message>
    <message>
        <source>SMART State</source>
        <translation>SMART-status</translation>
    </message>
    <message>
        <source>Unmatched</source>
        <translation>Komt niet overeen</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Slaapstand</translation>
    </message>
    <message>
        <source>Normal and Scalable</source>
        <translation>Normaal, schaalbaar</translation>
    </message>
    <message>
        <source>No HDD Found </source>
        <translation>Geen HDD gevonden </translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actief</translation>
    </message>
    <message>
        <source>Hibernation</source>
        <translation>Slaapstand</translation>
    </message>
    <message>
        <source>Hibernation Error</source>
        <translation>Fout in slaapstand</translation>
    </message>
    <message>
        <source>Formatting HDD </source>
        <translation>HDD formatteren </translation>
    </message>
    <message>
        <source>Read-Write</source>
        <translation>Lezen-schrijven</translation>
    </message>
    <message>
        <source>Redundant Disk</source>
        <translation>Redundante schijf</translation>
    </message>
    <message>
        <source>Read-only Disk</source>
        <translation>Alleen-lezen schijf</translation>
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
        <translation>Virtuele schijf</translation>
    </message>
    <message>
        <source>HDD Group Attribute</source>
        <translation>Kenmerk HDD-groep</translation>
    </message>
    <message>
        <source>Quota</source>
        <translation>Quota</translation>
    </message>
    <message>
        <source>Draw Frame</source>
        <translation>Frame-extractie</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groep</translation>
    </message>
    <message>
        <source>Raid Switch</source>
        <translation>RAID-omschakeling</translation>
    </message>
    <message>
        <source>Switch of the raid will take effect after rebooting device and it will close the config window, are you sure you want to continue?</source>
        <translation>Omschakelen van RAID wordt actief na herstart van het apparaat en sluit het configuratievenster. Weet u zeker dat u wilt doorgaan?</translation>
    </message>
    <message>
        <source>Failed to save RAID information!</source>
        <translation>Opslaan van RAID-informatie mislukt!</translation>
    </message>
    <message>
        <source>Delete invalid disks failed.</source>
        <translation>Verwijderen van ongeldige schijven mislukt.</translation>
    </message>
    <message>
        <source>Delete invalid disks successful.</source>
        <translation>Ongeldige schijven verwijderd.</translation>
    </message>
    <message>
        <source>Please select one disk at least.</source>
        <translation>Selecteer ten minste één schijf.</translation>
    </message>
    <message>
        <source>Format HDD</source>
        <translation>HDD formatteren</translation>
    </message>
    <message>
        <source>Are you sure you want to format selected HDD?</source>
        <translation>Weet u zeker dat u de geselecteerde HDD wilt formatteren?</translation>
    </message>
    <message>
        <source>Format Completed</source>
        <translation>Formatteren voltooid</translation>
    </message>
    <message>
        <source>HDD formatting succeed. This will take effect after rebooting device, reboot now?</source>
        <translation>HDD geformatteerd. Wordt actief na herstart van het apparaat, nu herstarten?</translation>
    </message>
    <message>
        <source>HDD formatting succeed.</source>
        <translation>HDD geformatteerd.</translation>
    </message>
    <message>
        <source>Device not support UPnP config.</source>
        <translation>Apparaat ondersteunt geen UPnP-configuratie.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Main CVBS</source>
        <translation>Hoofd-CVBS</translation>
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
        <translation>Camera </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>IP-camera </translation>
    </message>
    <message>
        <source>Channel number already achieved maximum.</source>
        <translation>Het maximale aantal kanalen is bereikt.</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Kanaal verwijderen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete channel?</source>
        <translation>Weet u zeker dat u het kanaal wilt verwijderen?</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Aanpassen</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Alarmingang</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Alarmuitgang</translation>
    </message>
    <message>
        <source>Motion Detection Starts</source>
        <translation>Bewegingsdetectie gestart</translation>
    </message>
    <message>
        <source>Motion Detection Stops</source>
        <translation>Bewegingsdetectie gestopt</translation>
    </message>
    <message>
        <source>Video Tampering Starts</source>
        <translation>Videosabotage gestart</translation>
    </message>
    <message>
        <source>Video Tampering Stops</source>
        <translation>Videosabotage gestopt</translation>
    </message>
    <message>
        <source>Wireless Alarm Starts</source>
        <translation>Draadloos alarm gestart</translation>
    </message>
    <message>
        <source>Wireless Alarm Stops</source>
        <translation>Draadloos alarm gestopt</translation>
    </message>
    <message>
        <source>Pir Alarm Starts</source>
        <translation>PIR-alarm gestart</translation>
    </message>
    <message>
        <source>Pir Alarm Stops</source>
        <translation>PIR-alarm gestopt</translation>
    </message>
    <message>
        <source>Emergency Alarm Starts</source>
        <translation>Noodalarm gestart</translation>
    </message>
    <message>
        <source>Emergency Alarm Stops</source>
        <translation>Noodalarm gestopt</translation>
    </message>
    <message>
        <source>Intelligent Alarm Starts</source>
        <translation>Intelligent alarm gestart</translation>
    </message>
    <message>
        <source>Intelligent Alarm Stops</source>
        <translation>Intelligent alarm gestopt</translation>
    </message>
    <message>
        <source>IP Channel Alarm Starts</source>
        <translation>Alarm IP-kanaal gestart</translation>
    </message>
    <message>
        <source>IP Channel Alarm Stops</source>
        <translation>Alarm IP-kanaal gestopt</translation>
    </message>
    <message>
        <source>Signal Lost</source>
        <translation>Signaal verloren</translation>
    </message>
    <message>
        <source>DCD Lost</source>
        <translation>DCD verloren</translation>
    </message>
    <message>
        <source>Record Fault</source>
        <translation>Opnamestoring</translation>
    </message>
    <message>
        <source>IPC Link Disconnect</source>
        <translation>IPC-verbinding verbroken</translation>
    </message>
    <message>
        <source>Video Input Exception</source>
        <translation>Uitzondering video-ingang</translation>
    </message>
    <message>
        <source>IP camera has duplicated IP address</source>
        <translation>IP-camera heeft een dubbel IP-adres</translation>
    </message>
    <message>
        <source>Capture Error</source>
        <translation>Vastlegfout</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Inschakelen</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Uitschakelen</translation>
    </message>
    <message>
        <source>Illegal Shutdown</source>
        <translation>Onjuist afgesloten</translation>
    </message>
    <message>
        <source>Local Reboot Device</source>
        <translation>Apparaat lokaal herstart</translation>
    </message>
    <message>
        <source>Local Login</source>
        <translation>Lokaal aangemeld</translation>
    </message>
    <message>
        <source>Local Logout</source>
        <translation>Lokaal afgemeld</translation>
    </message>
    <message>
        <source>Local Settings</source>
        <translation>Lokale instellingen</translation>
    </message>
    <message>
        <source>Local Playback by File</source>
        <translation>Lokaal afspelen op bestand</translation>
    </message>
    <message>
        <source>Local Playback by Time</source>
        <translation>Lokaal afspelen op tijd</translation>
    </message>
    <message>
        <source>Local Start Recording</source>
        <translation>Opname lokaal gestart</translation>
    </message>
    <message>
        <source>Local Stop Recording</source>
        <translation>Opname lokaal gestopt</translation>
    </message>
    <message>
        <source>Local PTZ Control</source>
        <translation>Lokale PTZ-bediening</translation>
    </message>
    <message>
        <source>Local Preview</source>
        <translation>Lokaal live beeld</translation>
    </message>
    <message>
        <source>Local Time Configuration</source>
        <translation>Lokale tijdconfiguratie</translation>
    </message>
    <message>
        <source>Local Upgrade</source>
        <translation>Lokale upgrade</translation>
    </message>
    <message>
        <source>Local Export Recording Files</source>
        <translation>Opnamebestanden lokaal geëxporteerd</translation>
    </message>
    <message>
        <source>Local Formating HDD</source>
        <translation>HDD lokaal geformatteerd</translation>
    </message>
    <message>
        <source>Local Export Config File</source>
        <translation>Configuratiebestand lokaal geëxporteerd</translation>
    </message>
    <message>
        <source>Local Import Config File</source>
        <translation>Configuratiebestand lokaal geïmporteerd</translation>
    </message>
    <message>
        <source>Local Backup File</source>
        <translation>Lokale back-up van bestanden</translation>
    </message>
    <message>
        <source>Local Lock Recording Files</source>
        <translation>Opnamebestanden lokaal vergrendeld</translation>
    </message>
    <message>
        <source>Local Unlock Recording Files</source>
        <translation>Opnamebestanden lokaal ontgrendeld</translation>
    </message>
    <message>
        <source>Manually Clear and Trigger Alarm Locally</source>
        <translation>Alarm lokaal handmatig gewist en geactiveerd</translation>
    </message>
    <message>
        <source>Local Add IPC</source>
        <translation>IPC lokaal toegevoegd</translation>
    </message>
    <message>
        <source>Local Delete IPC</source>
        <translation>IPC lokaal verwijderd</translation>
    </message>
    <message>
        <source>Local Configure IPC</source>
        <translation>IPC lokaal geconfigureerd</translation>
    </message>
    <message>
        <source>Local Start Backup</source>
        <translation>Back-up lokaal gestart</translation>
    </message>
    <message>
        <source>Local Stop Backup</source>
        <translation>Back-up lokaal gestopt</translation>
    </message>
    <message>
        <source>Local Backup Start Time</source>
        <translation>Starttijd lokale back-up</translation>
    </message>
    <message>
        <source>Local Backup End Time</source>
        <translation>Eindtijd lokale back-up</translation>
    </message>
    <message>
        <source>Add Local Net Disk</source>
        <translation>Netwerkschijf lokaal toegevoegd</translation>
    </message>
    <message>
        <source>Delete Local Net Disk</source>
        <translation>Netwerkschijf lokaal verwijderd</translation>
    </message>
    <message>
        <source>Configure Local Net Disk</source>
        <translation>Netwerkschijf lokaal geconfigureerd</translation>
    </message>
    <message>
        <source>Local Set Auto-Rebuild</source>
        <translation>Lokaal automatisch herbouwen instellen</translation>
    </message>
    <message>
        <source>Local Config Hot-Spare Disk</source>
        <translation>Lokaal reserveschijf configureren</translation>
    </message>
    <message>
        <source>Local Create Array</source>
        <translation>Lokaal array maken</translation>
    </message>
    <message>
        <source>Local Delete Array</source>
        <translation>Lokaal array verwijderen</translation>
    </message>
    <message>
        <source>Local Migrate Array</source>
        <translation>Lokaal array migreren</translation>
    </message>
    <message>
        <source>Local Rebuild Array</source>
        <translation>Lokaal array herbouwen</translation>
    </message>
    <message>
        <source>Local Quick Config</source>
        <translation>Lokale snelle configuratie</translation>
    </message>
    <message>
        <source>Local Create Virtual Disk</source>
        <translation>Lokaal virtuele schijf maken</translation>
    </message>
    <message>
        <source>Local Delete Virtual Disk</source>
        <translation>Lokaal virtuele schijf verwijderen</translation>
    </message>
    <message>
        <source>Local Repair Virtual Disk</source>
        <translation>Lokaal virtuele schijf herstellen</translation>
    </message>
    <message>
        <source>Local Expand Virtual Disk</source>
        <translation>Lokaal virtuele schijf uitbreiden</translation>
    </message>
    <message>
        <source>Local RAID Adapter Upgrade</source>
        <translation>Lokale upgrade RAID-adapter</translation>
    </message>
    <message>
        <source>Local Operation: Restore Password</source>
        <translation>Lokale bewerking: wachtwoord herstellen</translation>
    </message>
    <message>
        <source>Local Operation: Export Picture File</source>
        <translation>Lokale bewerking: beeldbestand exporteren</translation>
    </message>
    <message>
        <source>Local Operation: Start Capture</source>
        <translation>Lokale bewerking: vastleggen starten</translation>
    </message>
    <message>
        <source>Local Operation: Stop Capture</source>
        <translation>Lokale bewerking: vastleggen stoppen</translation>
    </message>
    <message>
        <source>Local Operation: Operate Label</source>
        <translation>Lokale bewerking: label bewerken</translation>
    </message>
    <message>
        <source>Remote Login</source>
        <translation>Extern aangemeld</translation>
    </message>
    <message>
        <source>Remote Logout</source>
        <translation>Extern afgemeld</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>Opname extern gestart</translation>
    </message>
    <message>
        <source>Stop Start Recording</source>
        <translation>Extern gestarte opname gestopt</translation>
    </message>
    <message>
        <source>Establish Transparent Channel</source>
        <translation>Transparant kanaal opgezet</translation>
    </message>
    <message>
        <source>Disconnect Transparent Channel</source>
        <translation>Transparant kanaal verbroken</translation>
    </message>
    <message>
        <source>Get Parameters Remotely</source>
        <translation>Parameters extern opgehaald</translation>
    </message>
    <message>
        <source>Set Parameters Remotely</source>
        <translation>Parameters extern ingesteld</translation>
    </message>
    <message>
        <source>Get Status Remotely</source>
        <translation>Status extern opgehaald</translation>
    </message>
    <message>
        <source>Arm Software Remotely</source>
        <translation>Software extern ingeschakeld</translation>
    </message>
    <message>
        <source>Disarm Software Remotely</source>
        <translation>Software extern uitgeschakeld</translation>
    </message>
    <message>
        <source>Remote Reboot</source>
        <translation>Extern herstart</translation>
    </message>
    <message>
        <source>Voice Talking Starts</source>
        <translation>Intercom gestart</translation>
    </message>
    <message>
        <source>Voice Talking Ends</source>
        <translation>Intercom beëindigd</translation>
    </message>
    <message>
        <source>Remote Upgrade</source>
        <translation>Externe upgrade</translation>
    </message>
    <message>
        <source>Playback by File Remotely</source>
        <translation>Extern afspelen op bestand</translation>
    </message>
    <message>
        <source>Playback by Time Remotely</source>
        <translation>Extern afspelen op tijd</translation>
    </message>
    <message>
        <source>PTZ Control Remotely</source>
        <translation>Externe PTZ-bediening</translation>
    </message>
    <message>
        <source>Remote Format HDD</source>
        <translation>HDD extern geformatteerd</translation>
    </message>
    <message>
        <source>Remote Shutdown</source>
        <translation>Extern uitgeschakeld</translation>
    </message>
    <message>
        <source>Remote Lock File</source>
        <translation>Bestand extern vergrendeld</translation>
    </message>
    <message>
        <source>Remote Unlock File</source>
        <translation>Bestand extern ontgrendeld</translation>
    </message>
    <message>
        <source>Remote Export Config File</source>
        <translation>Configuratiebestand extern geëxporteerd</translation>
    </message>
    <message>
        <source>Remote Import Config File</source>
        <translation>Configuratiebestand extern geïmporteerd</translation>
    </message>
    <message>
        <source>Export Recording Files Remotely</source>
        <translation>Opnamebestanden extern geëxporteerd</translation>
    </message>
    <message>
        <source>Remote Manual Alarm</source>
        <translation>Extern handmatig alarm</translation>
    </message>
    <message>
        <source>Remote Add IPC</source>
        <translation>IPC extern toegevoegd</translation>
    </message>
    <message>
        <source>Remote Delete IPC</source>
        <translation>IPC extern verwijderd</translation>
    </message>
    <message>
        <source>Remote Configure IPC</source>
        <translation>IPC extern geconfigureerd</translation>
    </message>
    <message>
        <source>Intelligent LIB Restart</source>
        <translation>Intelligente bibliotheek herstart</translation>
    </message>
    <message>
        <source>Add Net Disk Remotely</source>
        <translation>Netwerkschijf extern toegevoegd</translation>
    </message>
    <message>
        <source>Delete Net Disk Remotely</source>
        <translation>Netwerkschijf extern verwijderd</translation>
    </message>
    <message>
        <source>Configure Net Disk Remotely</source>
        <translation>Netwerkschijf extern geconfigureerd</translation>
    </message>
    <message>
        <source>Remote Set Auto-Rebuild</source>
        <translation>Extern automatisch herbouwen instellen</translation>
    </message>
    <message>
        <source>Remote Config Hot-Spare Disk</source>
        <translation>Extern reserveschijf configureren</translation>
    </message>
    <message>
        <source>Remote Create Array</source>
        <translation>Extern array maken</translation>
    </message>
    <message>
        <source>Remote Delete Array</source>
        <translation>Extern array verwijderen</translation>
    </message>
    <message>
        <source>Remote Migrate Array</source>
        <translation>Extern array migreren</translation>
    </message>
    <message>
        <source>Remote Rebuild Array</source>
        <translation>Extern array herbouwen</translation>
    </message>
    <message>
        <source>Remote Quick Config</source>
        <translation>Externe snelle configuratie</translation>
    </message>
    <message>
        <source>Remote Create Virtual Disk</source>
        <translation>Extern virtuele schijf maken</translation>
    </message>
    <message>
        <source>Remote Delete Virtual Disk</source>
        <translation>Extern virtuele schijf verwijderen</translation>
    </message>
    <message>
        <source>Remote Repair Virtual Disk</source>
        <translation>Extern virtuele schijf herstellen</translation>
    </message>
    <message>
        <source>Remote Expand Virtual Disk</source>
        <translation>Extern virtuele schijf uitbreiden</translation>
    </message>
    <message>
        <source>Remote RAID Adapter Upgrade</source>
        <translation>Externe upgrade RAID-adapter</translation>
    </message>
    <message>
        <source>Remote Operation: Export Picture File</source>
        <translation>Externe bewerking: beeldbestand exporteren</translation>
    </message>
    <message>
        <source>Remote Operation: Start Capture</source>
        <translation>Externe bewerking: vastleggen starten</translation>
    </message>
    <message>
        <source>Remote Operation: Stop Capture</source>
        <translation>Externe bewerking: vastleggen stoppen</translation>
    </message>
    <message>
        <source>Remote Operation: Operate Tag</source>
        <translation>Externe bewerking: tag bewerken</translation>
    </message>
    <message>
        <source>HDD Information</source>
        <translation>HDD-informatie</translation>
    </message>
    <message>
        <source>SMART Information</source>
        <translation>SMART-informatie</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Opname starten</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Opname stoppen</translation>
    </message>
    <message>
        <source>Recording Timeout</source>
        <translation>Time-out opname</translation>
    </message>
    <message>
        <source>Device Connect the front-end(IPC,etc.)</source>
        <translation>Apparaat verbindt front-end (IPC, enz.)</translation>
    </message>
    <message>
        <source>Device Disconnect the front-end(IPC,etc.)</source>
        <translation>Apparaat verbreekt front-end (IPC, enz.)</translation>
    </message>
    <message>
        <source>Network HDD Information</source>
        <translation>Informatie netwerk-HDD</translation>
    </message>
    <message>
        <source>Raid Information</source>
        <translation>RAID-informatie</translation>
    </message>
    <message>
        <source>Start Capture</source>
        <translation>Vastleggen starten</translation>
    </message>
    <message>
        <source>Stop Capture</source>
        <translation>Vastleggen stoppen</translation>
    </message>
    <message>
        <source>Delete Expired Picture Files</source>
        <translation>Verlopen beeldbestanden verwijderen</translation>
    </message>
    <message>
        <source>The start time should be earlier than end time.</source>
        <translation>De starttijd moet vóór de eindtijd liggen.</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Zoeken...</translation>
    </message>
    <message>
        <source>No query file privilege.</source>
        <translation>Geen recht om bestanden te zoeken.</translation>
    </message>
    <message>
        <source>No file found!</source>
        <translation>Geen bestand gevonden!</translation>
    </message>
    <message>
        <source>No file found.</source>
        <translation>Geen bestand gevonden.</translation>
    </message>
    <message>
        <source>Query remote snapshot file failed!</source>
        <translation>Zoeken naar externe momentopnamebestanden mislukt!</translation>
    </message>
    <message>
        <source>No query log privilege.</source>
        <translation>Geen recht om logboeken te raadplegen.</translation>
    </message>
    <message>
        <source>No log found!</source>
        <translation>Geen logboek gevonden!</translation>
    </message>
    <message>
        <source>Log search failed!</source>
        <translation>Logboek zoeken mislukt!</translation>
    </message>
    <message>
        <source>No log files can be backed up.</source>
        <translation>Er zijn geen logbestanden voor back-up.</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Schrijven...</translation>
    </message>
    <message>
        <source>Backup successful.</source>
        <translation>Back-up gelukt.</translation>
    </message>
    <message>
        <source>Open file failed!</source>
        <translation>Bestand openen mislukt!</translation>
    </message>
    <message>
        <source>Writing the file failed!</source>
        <translation>Schrijven van het bestand mislukt!</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Onbekende fout.</translation>
    </message>
    <message>
        <source>bonding:</source>
        <translation>Bonding:</translation>
    </message>
    <message>
        <source>LAN1:</source>
        <translation>LAN1:</translation>
    </message>
    <message>
        <source> Mbps</source>
        <translation> Mbps</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Herstarten</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot device?</source>
        <translation>Weet u zeker dat u het apparaat wilt herstarten?</translation>
    </message>
    <message>
        <source>No device reboot privilege.</source>
        <translation>Geen recht om het apparaat te herstarten.</translation>
    </message>
    <message>
        <source>Reboot failed.</source>
        <translation>Herstarten mislukt.</translation>
    </message>
    <message>
        <source>Reset Device</source>
        <translation>Apparaat resetten</translation>
    </message>
    <message>
        <source>Are you sure you want to resume factory settings?</source>
        <translation>Weet u zeker dat u de fabrieksinstellingen wilt herstellen?</translation>
    </message>
    <message>
        <source>No privilege to resume factory settings.</source>
        <translation>Geen recht om de fabrieksinstellingen te herstellen.</translation>
    </message>
    <message>
        <source>Resume factory default failed!</source>
        <translation>Herstellen van fabrieksinstellingen mislukt!</translation>
    </message>
    <message>
        <source>Resume factory default successful, reboot to make all changes take effect, reboot now?</source>
        <translation>Fabrieksinstellingen hersteld; herstart om alle wijzigingen actief te maken. Nu herstarten?</translation>
    </message>
    <message>
        <source>Config Files</source>
        <translation>Configuratiebestanden</translation>
    </message>
    <message>
        <source>Import Remote Config File</source>
        <translation>Extern configuratiebestand importeren</translation>
    </message>
    <message>
        <source>Import Remote config file failed!</source>
        <translation>Importeren van extern configuratiebestand mislukt!</translation>
    </message>
    <message>
        <source>The file path is too long.</source>
        <translation>Het bestandspad is te lang.</translation>
    </message>
    <message>
        <source>Import Remote config file successful!The device is rebooting now!</source>
        <translation>Extern configuratiebestand geïmporteerd! Het apparaat wordt nu herstart!</translation>
    </message>
    <message>
        <source>Import Remote config file successful!Take effect after reboot</source>
        <translation>Extern configuratiebestand geïmporteerd! Wordt actief na herstart</translation>
    </message>
    <message>
        <source>Export Remote Config File</source>
        <translation>Extern configuratiebestand exporteren</translation>
    </message>
    <message>
        <source>Export Remote config file failed!</source>
        <translation>Exporteren van extern configuratiebestand mislukt!</translation>
    </message>
    <message>
        <source>Remove Remote config file failed!</source>
        <translation>Verwijderen van extern configuratiebestand mislukt!</translation>
    </message>
    <message>
        <source>Export Remote config file successful!</source>
        <translation>Extern configuratiebestand geëxporteerd!</translation>
    </message>
    <message>
        <source>Update file path cannot be empty.</source>
        <translation>Het pad van het updatebestand mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Upgrade failed!</source>
        <translation>Upgrade mislukt!</translation>
    </message>
    <message>
        <source>Upgrade is successful. This will take effect after rebooting device, reboot now?</source>
        <translation>Upgrade gelukt. Wordt actief na herstart van het apparaat, nu herstarten?</translation>
    </message>
    <message>
        <source>Receive data from the device failure or other unknown errors.</source>
        <translation>Ontvangen van gegevens van het apparaat mislukt of andere onbekende fout.</translation>
    </message>
    <message>
        <source>Document language upgrade version does not match.</source>
        <translation>De taal van het upgradebestand komt niet overeen.</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Gast</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Beheerder</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Gebruiker verwijderen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this user ?</source>
        <translation>Weet u zeker dat u deze gebruiker wilt verwijderen?</translation>
    </message>
    <message>
        <source>Quota Settings</source>
        <translation>Quota-instellingen</translation>
    </message>
    <message>
        <source>Alarm In Action Settings</source>
        <translation>Acties alarmingang</translation>
    </message>
    <message>
        <source>PIR Alarm Action Settings</source>
        <translation>Instellingen PIR-alarmacties</translation>
    </message>
    <message>
        <source>Wireless Alarm Action Settings</source>
        <translation>Instellingen acties draadloos alarm</translation>
    </message>
    <message>
        <source>Emergency Alarm Action Settings</source>
        <translation>Instellingen noodalarmacties</translation>
    </message>
    <message>
        <source>eSATA And miniSAS Usage</source>
        <translation>Gebruik eSATA en miniSAS</translation>
    </message>
    <message>
        <source>NTP Settings</source>
        <translation>NTP-instellingen</translation>
    </message>
    <message>
        <source>DDNS Settings</source>
        <translation>DDNS-instellingen</translation>
    </message>
    <message>
        <source>IPC Parameters</source>
        <translation>IPC-parameters</translation>
    </message>
    <message>
        <source>Custom Protocol Management</source>
        <translation>Beheer aangepaste protocollen</translation>
    </message>
    <message>
        <source>The channel is offline.</source>
        <translation>Het kanaal is offline.</translation>
    </message>
    <message>
        <source>IPC Net Parameter Config</source>
        <translation>Configuratie IPC-netwerkparameters</translation>
    </message>
    <message>
        <source>IPC Password Config</source>
        <translation>Configuratie IPC-wachtwoord</translation>
    </message>
    <message>
        <source>User Privilege</source>
        <translation>Gebruikersrechten</translation>
    </message>
    <message>
        <source>Channel sequence Settings</source>
        <translation>Instellingen kanaalvolgorde</translation>
    </message>
    <message>
        <source>The NTP settings could not be read from the device.</source>
        <translation>De NTP-instellingen konden niet van het apparaat worden gelezen.</translation>
    </message>
    <message>
        <source>The e-mail settings could not be read from the device.</source>
        <translation>De e-mailinstellingen konden niet van het apparaat worden gelezen.</translation>
    </message>
    <message>
        <source>The FTP settings could not be read from the device.</source>
        <translation>De FTP-instellingen konden niet van het apparaat worden gelezen.</translation>
    </message>
    <message>
        <source>The UPnP settings could not be read from the device.</source>
        <translation>De UPnP-instellingen konden niet van het apparaat worden gelezen.</translation>
    </message>
    <message>
        <source>The network settings could not be read from the device.</source>
        <translation>De netwerkinstellingen konden niet van het apparaat worden gelezen.</translation>
    </message>
    <message>
        <source>The SNMP settings could not be read from the device.</source>
        <translation>De SNMP-instellingen konden niet van het apparaat worden gelezen.</translation>
    </message>
    <message>
        <source>The Wi-Fi settings could not be read from the device.</source>
        <translation>De Wi-Fi-instellingen konden niet van het apparaat worden gelezen.</translation>
    </message>
    <message>
        <source>The DST settings could not be read from the device.</source>
        <translation>De DST-instellingen konden niet van het apparaat worden gelezen.</translation>
    </message>
    <message>
        <source>The DDNS settings could not be read from the device.</source>
        <translation>De DDNS-instellingen konden niet van het apparaat worden gelezen.</translation>
    </message>
    <message>
        <source>The settings of this page could not be read from the device.</source>
        <translation>De instellingen van deze pagina konden niet van het apparaat worden gelezen.</translation>
    </message>
    <message>
        <source>Read Again</source>
        <translation>Opnieuw lezen</translation>
    </message>
    <message>
        <source>File search failed!</source>
        <translation>Bestanden zoeken mislukt!</translation>
    </message>
    <message>
        <source>Email Settings</source>
        <translation>E-mailinstellingen</translation>
    </message>
    <message>
        <source>Ftp Settings</source>
        <translation>FTP-instellingen</translation>
    </message>
    <message>
        <source>UPnP Settings</source>
        <translation>UPnP-instellingen</translation>
    </message>
    <message>
        <source>PPPOE Settings</source>
        <translation>PPPoE-instellingen</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Geavanceerde instellingen</translation>
    </message>
    <message>
        <source>HTTPS Settings</source>
        <translation>HTTPS-instellingen</translation>
    </message>
    <message>
        <source>Bonjour Settings</source>
        <translation>Bonjour-instellingen</translation>
    </message>
    <message>
        <source>Wi-Fi Settings</source>
        <translation>Wi-Fi-instellingen</translation>
    </message>
    <message>
        <source>SNMP Settings</source>
        <translation>SNMP-instellingen</translation>
    </message>
    <message>
        <source>SOCKS Settings</source>
        <translation>SOCKS-instellingen</translation>
    </message>
    <message>
        <source>Qos Settings</source>
        <translation>QoS-instellingen</translation>
    </message>
    <message>
        <source>DST Settings</source>
        <translation>Zomertijdinstellingen</translation>
    </message>
    <message>
        <source>HDD Attribute Settings</source>
        <translation>Instellingen HDD-kenmerken</translation>
    </message>
    <message>
        <source>HDD Group Settings</source>
        <translation>Instellingen HDD-groep</translation>
    </message>
    <message>
        <source>Draw Frame Settings</source>
        <translation>Instellingen frame-extractie</translation>
    </message>
    <message>
        <source>Net Disk Settings</source>
        <translation>Instellingen netwerkschijf</translation>
    </message>
    <message>
        <source>Backup Log</source>
        <translation>Back-up logboek</translation>
    </message>
    <message>
        <source>Only support select 50 files.</source>
        <translation>Er kunnen maximaal 50 bestanden worden geselecteerd.</translation>
    </message>
    <message>
        <source>Only support select 20 files.</source>
        <translation>Er kunnen maximaal 20 bestanden worden geselecteerd.</translation>
    </message>
    <message>
        <source>Please select one file at least.</source>
        <translation>Selecteer ten minste één bestand.</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Back-up</translation>
    </message>
    <message>
        <source>Remote Control Config</source>
        <translation>Configuratie afstandsbediening</translation>
    </message>
    <message>
        <source>Failed to get the information of RAID adapter!</source>
        <translation>Ophalen van informatie over RAID-adapter mislukt!</translation>
    </message>
    <message>
        <source>Array Settings</source>
        <translation>Array-instellingen</translation>
    </message>
    <message>
        <source>Entrance array setting will reset HDD parameters, are you sure you want to continue?</source>
        <translation>Het instellen van de array reset de HDD-parameters. Weet u zeker dat u wilt doorgaan?</translation>
    </message>
    <message>
        <source>Packet Analysis</source>
        <translation>Pakketanalyse</translation>
    </message>
    <message>
        <source>Trading information Analysis</source>
        <translation>Analyse transactie-informatie</translation>
    </message>
    <message>
        <source>Trigger Channel</source>
        <translation>Geactiveerd kanaal</translation>
    </message>
    <message>
        <source>The disks could not be read again.</source>
        <translation>De schijven konden niet opnieuw worden gelezen.</translation>
    </message>
    <message>
        <source>The device gives only its older channel settings: its cameras are shown, but cannot be changed here.</source>
        <translation>Het apparaat geeft alleen zijn oudere kanaalinstellingen: de camera&apos;s worden getoond, maar kunnen hier niet worden gewijzigd.</translation>
    </message>
</context>
<context>
    <name>CHolidayTempModel</name>
    <message>
        <source>month</source>
        <translation>maand</translation>
    </message>
    <message>
        <source>Day2</source>
        <translation>Dag2</translation>
    </message>
    <message>
        <source> First Week </source>
        <translation> 1e week </translation>
    </message>
    <message>
        <source> Second Week </source>
        <translation> 2e week </translation>
    </message>
    <message>
        <source> Third Week </source>
        <translation> 3e week </translation>
    </message>
    <message>
        <source> Fourth Week </source>
        <translation> 4e week </translation>
    </message>
    <message>
        <source> The Last Week </source>
        <translation> laatste week </translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Holiday Name</source>
        <translation>Naam feestdag</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Begindatum</translation>
    </message>
    <message>
        <source>End Date</source>
        <translation>Einddatum</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aan</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Uit</translation>
    </message>
</context>
<context>
    <name>DeviceWndConfig</name>
    <message>
        <source>DeviceConfig</source>
        <translation>DeviceConfig</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanalen</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netwerk</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Gebruiker</translation>
    </message>
    <message>
        <source>HDD</source>
        <translation>HDD</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Uitzondering</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Logboek</translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation>Feestdag</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Overig</translation>
    </message>
    <message>
        <source>ZeroChannel</source>
        <translation>Nulkanaal</translation>
    </message>
    <message>
        <source>Resource User</source>
        <translation>Brongebruik</translation>
    </message>
    <message>
        <source>ATM</source>
        <translation>ATM</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Apparaattype:</translation>
    </message>
    <message>
        <source>Channel Number:</source>
        <translation>Kanalen:</translation>
    </message>
    <message>
        <source>HDD Number:</source>
        <translation>Aantal HDD&apos;s:</translation>
    </message>
    <message>
        <source>Alarm Input Number:</source>
        <translation>Alarmingangen:</translation>
    </message>
    <message>
        <source>Alarm Output Number:</source>
        <translation>Alarmuitgangen:</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>Serienr. apparaat:</translation>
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
        <translation>Versie-informatie</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versie:</translation>
    </message>
    <message>
        <source>Encode/Decode Version:</source>
        <translation>Versie cod./decod.:</translation>
    </message>
    <message>
        <source>Panel Version:</source>
        <translation>Paneelversie:</translation>
    </message>
    <message>
        <source>Hardware Version:</source>
        <translation>Hardwareversie:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Voeg toe</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Wijzig</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijder</translation>
    </message>
    <message>
        <source>%p%</source>
        <translation>%p%</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Starttijd:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Stoptijd:</translation>
    </message>
    <message>
        <source>RS232 Settings</source>
        <translation>RS232-instellingen</translation>
    </message>
    <message>
        <source>Serial Port:</source>
        <translation>Seriële poort:</translation>
    </message>
    <message>
        <source>Bits Per Second:</source>
        <translation>Bits per seconde:</translation>
    </message>
    <message>
        <source>Date Bits:</source>
        <translation>Databits:</translation>
    </message>
    <message>
        <source>Stop Bits:</source>
        <translation>Stopbits:</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>Pariteit:</translation>
    </message>
    <message>
        <source>Flow Control:</source>
        <translation>Datatransportbesturing:</translation>
    </message>
    <message>
        <source>Working Model:</source>
        <translation>Werkmodus:</translation>
    </message>
    <message>
        <source>Update and Control</source>
        <translation>Update en bediening</translation>
    </message>
    <message>
        <source>Update Remotely</source>
        <translation>Extern bijwerken</translation>
    </message>
    <message>
        <source>Upgrade File:</source>
        <translation>Upgradebestand:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Upgraden</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>Voortgang:</translation>
    </message>
    <message>
        <source>Remote control Settings</source>
        <translation>Instellingen afstandsbediening</translation>
    </message>
    <message>
        <source>Remote control Settings:</source>
        <translation>Instellingen afstandsbediening:</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Instelling</translation>
    </message>
    <message>
        <source>DST Settings</source>
        <translation>Zomertijdinstellingen</translation>
    </message>
    <message>
        <source>Enable DST</source>
        <translation>Zomertijd inschakelen</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Januari</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februari</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Maart</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mei</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Augustus</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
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
        <translation>De eerste</translation>
    </message>
    <message>
        <source>The second</source>
        <translation>De tweede</translation>
    </message>
    <message>
        <source>The third</source>
        <translation>De derde</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Vierde</translation>
    </message>
    <message>
        <source>The last</source>
        <translation>De laatste</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Zondag</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Maandag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dinsdag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Woensdag</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donderdag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Vrijdag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Zaterdag</translation>
    </message>
    <message>
        <source>: 00</source>
        <translation>: 00</translation>
    </message>
    <message>
        <source>DST Bias:</source>
        <translation>Afwijking zomertijd:</translation>
    </message>
    <message>
        <source>Resource Usage Status</source>
        <translation>Status resourcegebruik</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Live beeld:</translation>
    </message>
    <message>
        <source>Playback:</source>
        <translation>Afspelen:</translation>
    </message>
    <message>
        <source>IPC Module:</source>
        <translation>IPC-module:</translation>
    </message>
    <message>
        <source>Network Disk R/W:</source>
        <translation>Netwerkschijf L/S:</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Herstarten</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Import Device Config</source>
        <translation>Import apparaatconfig.</translation>
    </message>
    <message>
        <source>Export Device Config</source>
        <translation>Export apparaatconfig.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
</context>
<context>
    <name>RemoteLogSearchThread</name>
    <message>
        <source>Camera </source>
        <translation>Camera </translation>
    </message>
</context>
<context>
    <name>UiHolidayConfig</name>
    <message>
        <source>Enable Holiday</source>
        <translation>Feestdag inschakelen</translation>
    </message>
    <message>
        <source>Holiday Name:</source>
        <translation>Naam feestdag:</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <source>By Month</source>
        <translation>Per maand</translation>
    </message>
    <message>
        <source>By Week</source>
        <translation>Per week</translation>
    </message>
    <message>
        <source>By Day</source>
        <translation>Per dag</translation>
    </message>
    <message>
        <source>Start Date:</source>
        <translation>Begindatum:</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Januari</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februari</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Maart</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mei</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Augustus</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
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
        <translation>De eerste</translation>
    </message>
    <message>
        <source>The second</source>
        <translation>De tweede</translation>
    </message>
    <message>
        <source>The third</source>
        <translation>De derde</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Vierde</translation>
    </message>
    <message>
        <source>The last</source>
        <translation>De laatste</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Maandag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dinsdag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Woensdag</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donderdag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Vrijdag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Zaterdag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Zondag</translation>
    </message>
    <message>
        <source>End Date:</source>
        <translation>Einddatum:</translation>
    </message>
</context>
<context>
    <name>CHolidayConfig</name>
    <message>
        <source>Holiday name cannot be empty.</source>
        <translation>De naam van de feestdag mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Holiday name cannot contain the following symbol (&apos;).</source>
        <translation>De naam van de feestdag mag het volgende teken niet bevatten (&apos;).</translation>
    </message>
    <message>
        <source>Holiday name is too long.</source>
        <translation>De naam van de feestdag is te lang.</translation>
    </message>
    <message>
        <source>Edit Holiday</source>
        <translation>Feestdag bewerken</translation>
    </message>
</context>
<context>
    <name>CDiskQuotaCfgClass</name>
    <message>
        <source>Channel:</source>
        <translation>Kanaal:</translation>
    </message>
    <message>
        <source>Total Space:</source>
        <translation>Totale ruimte:</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>Quota For Record:</source>
        <translation>Quota voor opnamen:</translation>
    </message>
    <message>
        <source>Quota For Picture:</source>
        <translation>Quota voor beelden:</translation>
    </message>
</context>
<context>
    <name>CDiskQuotaCfg</name>
    <message>
        <source>Camera </source>
        <translation>Camera </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>IP-camera </translation>
    </message>
    <message>
        <source>Max record &amp; image capacity of all channels exceeds the total HDD capacity.</source>
        <translation>De max. opname- en beeldcapaciteit van alle kanalen overschrijdt de totale HDD-capaciteit.</translation>
    </message>
</context>
<context>
    <name>DlgAlarmAction</name>
    <message>
        <source>PTZ Linkage</source>
        <translation>PTZ-koppeling</translation>
    </message>
    <message>
        <source>Channel No.:</source>
        <translation>Kanaalnr.:</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation>Patrouille</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Patroon</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acties</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Geluidswaarschuwing</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>E-mailkoppeling</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Uploaden naar centrale</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>Waarschuwing op monitor</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Alarmuitgang activeren</translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation>Opname activeren</translation>
    </message>
    <message>
        <source>Upload Picture To FTP</source>
        <translation>Beeld uploaden naar FTP</translation>
    </message>
</context>
<context>
    <name>CAddNvrDialog</name>
    <message>
        <source>Online Devices</source>
        <translation>Online apparaten</translation>
    </message>
    <message>
        <source>Port No. ranges from 1 to 65535.</source>
        <translation>Poortnr. moet tussen 1 en 65535 liggen.</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>Toevoegen...</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>De gebruikersnaam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>De gebruikersnaam mag het volgende teken niet bevatten (&apos;).</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Het wachtwoord mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Het wachtwoord mag het volgende teken niet bevatten (&apos;).</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>De bijnaam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>Deze bijnaam bestaat al.</translation>
    </message>
    <message>
        <source>Address cannot be empty.</source>
        <translation>Het adres mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>Het adres mag het volgende teken niet bevatten (&apos;).</translation>
    </message>
    <message>
        <source>This NVR already exist.</source>
        <translation>Deze NVR bestaat al.</translation>
    </message>
    <message>
        <source>Device identification cannot be empty.</source>
        <translation>De apparaatidentificatie mag niet leeg zijn.</translation>
    </message>
</context>
<context>
    <name>CAddSMSDlg</name>
    <message>
        <source>Port No. ranges from 554 to 65535.</source>
        <translation>Poortnr. moet tussen 554 en 65535 liggen.</translation>
    </message>
    <message>
        <source>Modify stream media server failed!</source>
        <translation>Wijzigen van streamingserver mislukt!</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>De naam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>De bijnaam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>This name already exist.</source>
        <translation>Deze naam bestaat al.</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>Deze bijnaam bestaat al.</translation>
    </message>
    <message>
        <source>IP cannot be empty.</source>
        <translation>IP mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>IP Address is not correct.</source>
        <translation>Het IP-adres is onjuist.</translation>
    </message>
    <message>
        <source>This IP already exist.</source>
        <translation>Dit IP bestaat al.</translation>
    </message>
</context>
<context>
    <name>CAlarmAction</name>
    <message>
        <source>Camera </source>
        <translation>Camera </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>IP-camera </translation>
    </message>
</context>
<context>
    <name>CAuxAlarmAction</name>
    <message>
        <source>Actions</source>
        <translation>Acties</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Geluidswaarschuwing</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>E-mailkoppeling</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Uploaden naar centrale</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>Waarschuwing op monitor</translation>
    </message>
    <message>
        <source>Upload Picture To FTP</source>
        <translation>Beeld uploaden naar FTP</translation>
    </message>
    <message>
        <source>Wireless Audible and Visual Alarm</source>
        <translation>Draadloos akoestisch en optisch alarm</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Alarmuitgang activeren</translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation>Opname activeren</translation>
    </message>
    <message>
        <source>Analog AlarmOut </source>
        <translation>Analoge alarmuitgang </translation>
    </message>
    <message>
        <source>Camera </source>
        <translation>Camera </translation>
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
        <translation>Opname / momentopname</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Back-up</translation>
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
        <translation>Lezen van DDNS-status mislukt.</translation>
    </message>
    <message>
        <source>Update Success!</source>
        <translation>Bijgewerkt!</translation>
    </message>
    <message>
        <source>DDNS is updating!</source>
        <translation>DDNS wordt bijgewerkt!</translation>
    </message>
    <message>
        <source>Reading the DDNS status...</source>
        <translation>DDNS-status lezen...</translation>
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
        <translation>Het serveradres mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Server address cannot contain the following symbol (&apos;).</source>
        <translation>Het serveradres mag het volgende teken niet bevatten (&apos;).</translation>
    </message>
</context>
<context>
    <name>CNTPSettings</name>
    <message>
        <source>NTP port ranges from 1 to 65535.</source>
        <translation>NTP-poort moet tussen 1 en 65535 liggen.</translation>
    </message>
    <message>
        <source>NTP synchronization interval ranges from 1 to 10080.</source>
        <translation>NTP-synchronisatie-interval moet tussen 1 en 10080 liggen.</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Aanpassen</translation>
    </message>
    <message>
        <source>(GMT-12:00)Eniwetok, Kwajalein</source>
        <translation>(GMT-12:00) Eniwetok, Kwajalein</translation>
    </message>
    <message>
        <source>(GMT-11:00) Midway Island, Samoa</source>
        <translation>(GMT-11:00) Midway-eilanden, Samoa</translation>
    </message>
    <message>
        <source>(GMT-10:00) Hawaii</source>
        <translation>(GMT-10:00) Hawaï</translation>
    </message>
    <message>
        <source>(GMT-09:00) Alaska</source>
        <translation>(GMT-09:00) Alaska</translation>
    </message>
    <message>
        <source>(GMT-08:00) Pacific Time (US &amp; Canada), Tijuana</source>
        <translation>(GMT-08:00) Pacific Time (VS en Canada), Tijuana</translation>
    </message>
    <message>
        <source>(GMT-07:00) Mountain Time (US &amp; Canada), Arizona</source>
        <translation>(GMT-07:00) Mountain Time (VS en Canada), Arizona</translation>
    </message>
    <message>
        <source>(GMT-06:00) Central Time (US &amp; Canada), Mexico City</source>
        <translation>(GMT-06:00) Central Time (VS en Canada), Mexico-Stad</translation>
    </message>
    <message>
        <source>(GMT-05:00) Eastern Time (US &amp; Canada), Bogota, Lima, Qto</source>
        <translation>(GMT-05:00) Eastern Time (VS en Canada), Bogota, Lima, Quito</translation>
    </message>
    <message>
        <source>(GMT-04:30) Caracas</source>
        <translation>(GMT-04:30) Caracas</translation>
    </message>
    <message>
        <source>(GMT-04:00) Atlantic Time (Canada), Caracas, La Paz</source>
        <translation>(GMT-04:00) Atlantic Time (Canada), Caracas, La Paz</translation>
    </message>
    <message>
        <source>(GMT-03:30) Newfoundland</source>
        <translation>(GMT-03:30) Newfoundland</translation>
    </message>
    <message>
        <source>(GMT-03:00) Brassila, Buenos Aires, Georgetown, Falkland Is</source>
        <translation>(GMT-03:00) Brasilia, Buenos Aires, Georgetown, Falklandeilanden</translation>
    </message>
    <message>
        <source>(GMT-02:00) Mid-Atlantic, Ascension Is., St. Helena</source>
        <translation>(GMT-02:00) Midden-Atlantisch, Ascension, Sint-Helena</translation>
    </message>
    <message>
        <source>(GMT-01:00) Azores, Cape Verde Islands</source>
        <translation>(GMT-01:00) Azoren, Kaapverdische Eilanden</translation>
    </message>
    <message>
        <source>(GMT) Dublin, Edinburgh, London</source>
        <translation>(GMT) Dublin, Edinburgh, Londen</translation>
    </message>
    <message>
        <source>(GMT) Casablanca, Monrovia, Lisbon</source>
        <translation>(GMT) Casablanca, Monrovia, Lissabon</translation>
    </message>
    <message>
        <source>(GMT+01:00) Amsterdam, Berlin, Brussels, Madrid, Paris, Rome</source>
        <translation>(GMT+01:00) Amsterdam, Berlijn, Brussel, Madrid, Parijs, Rome</translation>
    </message>
    <message>
        <source>(GMT+02:00) Cairo, Helsinki, Kaliningrad, South Africa</source>
        <translation>(GMT+02:00) Caïro, Helsinki, Kaliningrad, Zuid-Afrika</translation>
    </message>
    <message>
        <source>(GMT+03:00) Baghdad, Riyadh, Moscow, Nairobi</source>
        <translation>(GMT+03:00) Bagdad, Riyad, Moskou, Nairobi</translation>
    </message>
    <message>
        <source>(GMT+03:30) Teheran</source>
        <translation>(GMT+03:30) Teheran</translation>
    </message>
    <message>
        <source>(GMT+04:00) Abu Dhabi, Baku, Muscat, Tbilisi</source>
        <translation>(GMT+04:00) Abu Dhabi, Bakoe, Muscat, Tbilisi</translation>
    </message>
    <message>
        <source>(GMT+04:30) Kabul</source>
        <translation>(GMT+04:30) Kabul</translation>
    </message>
    <message>
        <source>(GMT+05:00) Ekaterinburg, Islamabad, Karachi, Tashkent</source>
        <translation>(GMT+05:00) Jekaterinenburg, Islamabad, Karachi, Tasjkent</translation>
    </message>
    <message>
        <source>(GMT+05:30) Madras, Bombay, New Delhi</source>
        <translation>(GMT+05:30) Madras, Bombay, New Delhi</translation>
    </message>
    <message>
        <source>(GMT+05:45) Kathmandu</source>
        <translation>(GMT+05:45) Kathmandu</translation>
    </message>
    <message>
        <source>(GMT+06:00) Almaty, Colombo, Dhaka, Novosibirsk</source>
        <translation>(GMT+06:00) Almaty, Colombo, Dhaka, Novosibirsk</translation>
    </message>
    <message>
        <source>(GMT+06:30) Rangoon</source>
        <translation>(GMT+06:30) Rangoon</translation>
    </message>
    <message>
        <source>(GMT+07:00) Bangkok, Hanoi, Jakarta</source>
        <translation>(GMT+07:00) Bangkok, Hanoi, Jakarta</translation>
    </message>
    <message>
        <source>(GMT+08:00) Beijing, Hong Kong, Perth, Singapore, Taipei</source>
        <translation>(GMT+08:00) Peking, Hongkong, Perth, Singapore, Taipei</translation>
    </message>
    <message>
        <source>(GMT+09:00) Osaka, Sapporo, Seoul, Tokyo, Yakutsk</source>
        <translation>(GMT+09:00) Osaka, Sapporo, Seoul, Tokio, Jakoetsk</translation>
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
        <translation>(GMT+11:00) Magadan, Nieuw-Caledonië, Salomonseilanden</translation>
    </message>
    <message>
        <source>(GMT+12:00) Auckland, Wellington, Fiji, Marshall Island</source>
        <translation>(GMT+12:00) Auckland, Wellington, Fiji, Marshalleilanden</translation>
    </message>
    <message>
        <source>(GMT+13:00) Nuku&apos;alofa</source>
        <translation>(GMT+13:00) Nuku&apos;alofa</translation>
    </message>
    <message>
        <source>Server name cannot be empty.</source>
        <translation>De servernaam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Server name cannot contain the following symbol (&apos;).</source>
        <translation>De servernaam mag het volgende teken niet bevatten (&apos;).</translation>
    </message>
    <message>
        <source>Port cannot be empty.</source>
        <translation>De poort mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Port range is 1 to 65535.</source>
        <translation>Poort moet tussen 1 en 65535 liggen.</translation>
    </message>
    <message>
        <source>Interval cannot be empty.</source>
        <translation>Het interval mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Synchronization interval ranges from 1 to 10080.</source>
        <translation>Synchronisatie-interval moet tussen 1 en 10080 liggen.</translation>
    </message>
</context>
<context>
    <name>DlgDDNSSettings</name>
    <message>
        <source>Enable DDNS</source>
        <translation>DDNS inschakelen</translation>
    </message>
    <message>
        <source>Protocol Type:</source>
        <translation>Protocoltype:</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>Serveradres:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Poort:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Domain:</source>
        <translation>Domein:</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>DlgNTPSettings</name>
    <message>
        <source>Enable NTP</source>
        <translation>NTP inschakelen</translation>
    </message>
    <message>
        <source>Server Adress:</source>
        <translation>Serveradres:</translation>
    </message>
    <message>
        <source>NTP Port:</source>
        <translation>NTP-poort:</translation>
    </message>
    <message>
        <source>Synchronize Every:</source>
        <translation>Synchroniseren elke:</translation>
    </message>
    <message>
        <source>Minute(s)</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Select Time Zone:</source>
        <translation>Tijdzone selecteren:</translation>
    </message>
    <message>
        <source>GMT:</source>
        <translation>GMT:</translation>
    </message>
    <message>
        <source>Hour(s)</source>
        <translation>Uren</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Corrigeer</translation>
    </message>
</context>
<context>
    <name>CIPCConfig</name>
    <message>
        <source>IP cannot be empty.</source>
        <translation>IP mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>Het IP-adres is onjuist.</translation>
    </message>
    <message>
        <source>Port cannot be empty.</source>
        <translation>De poort mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Port numbers range from 2000 to 65535.</source>
        <translation>Poortnummers moeten tussen 2000 en 65535 liggen.</translation>
    </message>
</context>
<context>
    <name>CIPCCustomProtocol</name>
    <message>
        <source>Custom Protocol:</source>
        <translation>Aangepast protocol:</translation>
    </message>
    <message>
        <source>Protocol name:</source>
        <translation>Protocolnaam:</translation>
    </message>
    <message>
        <source>Main Stream Parameters:</source>
        <translation>Parameters hoofdstream:</translation>
    </message>
    <message>
        <source>Protocol type:</source>
        <translation>Protocoltype:</translation>
    </message>
    <message>
        <source>Transfer type:</source>
        <translation>Overdrachtstype:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Poort:</translation>
    </message>
    <message>
        <source>Resource Path:</source>
        <translation>Bronpad:</translation>
    </message>
    <message>
        <source>Sub Stream Parameters:</source>
        <translation>Parameters substream:</translation>
    </message>
    <message>
        <source>Enable Sub Stream</source>
        <translation>Substream inschakelen</translation>
    </message>
    <message>
        <source>Custom </source>
        <translation>Aangepast </translation>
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
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Custom Protocol </source>
        <translation>Aangepast protocol </translation>
    </message>
    <message>
        <source>Protocol name cannot be empty.</source>
        <translation>De protocolnaam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Main stream port ranges from 1 to 65535.</source>
        <translation>Poort van hoofdstream moet tussen 1 en 65535 liggen.</translation>
    </message>
    <message>
        <source>Sub stream port ranges from 1 to 65535.</source>
        <translation>Poort van substream moet tussen 1 en 65535 liggen.</translation>
    </message>
    <message>
        <source>Protocol name already exist.</source>
        <translation>Deze protocolnaam bestaat al.</translation>
    </message>
</context>
<context>
    <name>CIPCParameter</name>
    <message>
        <source>IP Camera </source>
        <translation>IP-camera </translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-adres</translation>
    </message>
    <message>
        <source>Domain Name</source>
        <translation>Domeinnaam</translation>
    </message>
    <message>
        <source>IP Server</source>
        <translation>IP-server</translation>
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
        <translation>Handmatig</translation>
    </message>
    <message>
        <source>Address cannot be empty.</source>
        <translation>Het adres mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>Het IP-adres is onjuist.</translation>
    </message>
    <message>
        <source>Domain name cannot contain the following symbol (&apos;).</source>
        <translation>De domeinnaam mag het volgende teken niet bevatten (&apos;).</translation>
    </message>
    <message>
        <source>Port cannot be empty.</source>
        <translation>De poort mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Port range is 1 to 65535.</source>
        <translation>Poort moet tussen 1 en 65535 liggen.</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>De gebruikersnaam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>De gebruikersnaam mag het volgende teken niet bevatten (&apos;).</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Het wachtwoord mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Het wachtwoord mag het volgende teken niet bevatten (&apos;).</translation>
    </message>
    <message>
        <source>Channel No. cannot be empty.</source>
        <translation>Kanaalnr. mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Channel No. ranges from 1 to 64.</source>
        <translation>Kanaalnr. moet tussen 1 en 64 liggen.</translation>
    </message>
    <message>
        <source>Device name and serial cannot be both empty.</source>
        <translation>Apparaatnaam en serienummer mogen niet allebei leeg zijn.</translation>
    </message>
    <message>
        <source>Device name cannot be empty.</source>
        <translation>De apparaatnaam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Channel number already achieved maximum.</source>
        <translation>Het maximale aantal kanalen is bereikt.</translation>
    </message>
    <message>
        <source>This IP channel already exist.</source>
        <translation>Dit IP-kanaal bestaat al.</translation>
    </message>
    <message>
        <source>No free IP device entry is left.</source>
        <translation>Er is geen vrije plaats meer voor een IP-apparaat.</translation>
    </message>
    <message>
        <source>The adding method could not be read from the device.</source>
        <translation>De toevoegmethode kon niet van het apparaat worden gelezen.</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Lezen...</translation>
    </message>
</context>
<context>
    <name>CIPCPawwsord</name>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Het wachtwoord mag het volgende teken niet bevatten (&apos;).</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Het wachtwoord mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>The old password you typed do not match.</source>
        <translation>Het ingevoerde oude wachtwoord is onjuist.</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>De ingevoerde wachtwoorden komen niet overeen.</translation>
    </message>
</context>
<context>
    <name>CIPC_Config</name>
    <message>
        <source>Net Parameter</source>
        <translation>Netwerkparameters</translation>
    </message>
    <message>
        <source>IP Channel Name:</source>
        <translation>Naam IP-kanaal:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP-adres:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Poort:</translation>
    </message>
</context>
<context>
    <name>CIPC_Pawwsord</name>
    <message>
        <source>User Password</source>
        <translation>Gebruikerswachtwoord</translation>
    </message>
    <message>
        <source>IP Channel Name:</source>
        <translation>Naam IP-kanaal:</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>Oud wachtwoord:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Nieuw wachtwoord:</translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation>Bevestig wachtwoord:</translation>
    </message>
</context>
<context>
    <name>CRemoteUser</name>
    <message>
        <source>Administrator</source>
        <translation>Beheerder</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Gast</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Local PTZ Control</source>
        <translation>Lokale PTZ-bediening</translation>
    </message>
    <message>
        <source>Local Manual Recording</source>
        <translation>Lokale handmatige opname</translation>
    </message>
    <message>
        <source>Local Playback</source>
        <translation>Lokaal afspelen</translation>
    </message>
    <message>
        <source>Local Parameter Settings</source>
        <translation>Lokale parameterinstellingen</translation>
    </message>
    <message>
        <source>Local Log Query</source>
        <translation>Lokaal logboek opvragen</translation>
    </message>
    <message>
        <source>Local Advanced Management</source>
        <translation>Lokaal geavanceerd beheer</translation>
    </message>
    <message>
        <source>Local Parameters View</source>
        <translation>Lokaal parameters bekijken</translation>
    </message>
    <message>
        <source>Local Channel Management</source>
        <translation>Lokaal kanaalbeheer</translation>
    </message>
    <message>
        <source>Local Backup</source>
        <translation>Lokale back-up</translation>
    </message>
    <message>
        <source>Local Shutdown/Reboot</source>
        <translation>Lokaal uitschakelen/herstarten</translation>
    </message>
    <message>
        <source>Remote PTZ Control</source>
        <translation>Externe PTZ-bediening</translation>
    </message>
    <message>
        <source>Remote Manual Recording</source>
        <translation>Externe handmatige opname</translation>
    </message>
    <message>
        <source>Remote Playback</source>
        <translation>Extern afspelen</translation>
    </message>
    <message>
        <source>Remote Parameter Settings</source>
        <translation>Externe parameterinstellingen</translation>
    </message>
    <message>
        <source>Remote Log Query</source>
        <translation>Extern logboek opvragen</translation>
    </message>
    <message>
        <source>Remote Advanced Management</source>
        <translation>Extern geavanceerd beheer</translation>
    </message>
    <message>
        <source>Remote Voice Talking</source>
        <translation>Externe intercom</translation>
    </message>
    <message>
        <source>Remote Preview</source>
        <translation>Extern live beeld</translation>
    </message>
    <message>
        <source>Remote Alarm Upload</source>
        <translation>Extern alarm uploaden</translation>
    </message>
    <message>
        <source>Remote Control Local Output</source>
        <translation>Externe bediening lokale uitgang</translation>
    </message>
    <message>
        <source>Remote Control Serial Port</source>
        <translation>Externe bediening seriële poort</translation>
    </message>
    <message>
        <source>Remote Reservation</source>
        <translation>Gereserveerd (extern)</translation>
    </message>
    <message>
        <source>Remote Channel Management</source>
        <translation>Extern kanaalbeheer</translation>
    </message>
    <message>
        <source>Remote Shutdown/Reboot</source>
        <translation>Extern uitschakelen/herstarten</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Live beeld</translation>
    </message>
    <message>
        <source>Camera </source>
        <translation>Camera </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>IP-camera </translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>De gebruikersnaam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>De gebruikersnaam mag het volgende teken niet bevatten (&apos;).</translation>
    </message>
    <message>
        <source>This user name already exist.</source>
        <translation>Deze gebruikersnaam bestaat al.</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Het wachtwoord mag het volgende teken niet bevatten (&apos;).</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>De ingevoerde wachtwoorden komen niet overeen.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>Het IP-adres is onjuist.</translation>
    </message>
    <message>
        <source>MAC address is not correct.</source>
        <translation>Het MAC-adres is onjuist.</translation>
    </message>
</context>
<context>
    <name>CZeroOrder</name>
    <message>
        <source>Camera </source>
        <translation>Camera </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>IP-camera </translation>
    </message>
</context>
<context>
    <name>DlgZeroOrder</name>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Privious</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
</context>
<context>
    <name>IPCParameter</name>
    <message>
        <source>IPChannel No.:</source>
        <translation>IP-kanaalnr.:</translation>
    </message>
    <message>
        <source>Login Mode:</source>
        <translation>Aanmeldmodus:</translation>
    </message>
    <message>
        <source>IP/Domain Name:</source>
        <translation>IP/domeinnaam:</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>Serveradres:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Poort:</translation>
    </message>
    <message>
        <source>8000</source>
        <translation>8000</translation>
    </message>
    <message>
        <source>Port range is 1 to 65535.</source>
        <translation>Poort moet tussen 1 en 65535 liggen.</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Apparaatnaam:</translation>
    </message>
    <message>
        <source>Device Serial:</source>
        <translation>Serienr. apparaat:</translation>
    </message>
    <message>
        <source>Device Domain Name:</source>
        <translation>Domeinnaam apparaat:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>admin</source>
        <translation>admin</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Channel No.:</source>
        <translation>Kanaalnr.:</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Channel No. ranges from 1 to 64.</source>
        <translation>Kanaalnr. moet tussen 1 en 64 liggen.</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>Fabrikant:</translation>
    </message>
    <message>
        <source>Adding Method:</source>
        <translation>Toevoegmethode:</translation>
    </message>
</context>
<context>
    <name>RemoteUser</name>
    <message>
        <source>Basic info</source>
        <translation>Basisinfo</translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation>Gebruikerstype:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Verify:</source>
        <translation>Bevestigen:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP-adres:</translation>
    </message>
    <message>
        <source>MAC:</source>
        <translation>MAC:</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Rechten</translation>
    </message>
</context>
<context>
    <name>CEmailSettings</name>
    <message>
        <source>Email test failed! Please check the settings and network status.</source>
        <translation>E-mailtest mislukt! Controleer de instellingen en de netwerkstatus.</translation>
    </message>
    <message>
        <source>The e-mail settings the device held could not be put back.</source>
        <translation>De e-mailinstellingen van het apparaat konden niet worden teruggezet.</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Uitschakelen</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Inschakelen</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>%1min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>SMTP port ranges from 1 to 65535.</source>
        <translation>SMTP-poort moet tussen 1 en 65535 liggen.</translation>
    </message>
    <message>
        <source>User Type</source>
        <translation>Gebruikerstype</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Afzender</translation>
    </message>
    <message>
        <source>Receiver01</source>
        <translation>Ontvanger01</translation>
    </message>
    <message>
        <source>Receiver02</source>
        <translation>Ontvanger02</translation>
    </message>
    <message>
        <source>Receiver03</source>
        <translation>Ontvanger03</translation>
    </message>
    <message>
        <source>Email Settings</source>
        <translation>E-mailinstellingen</translation>
    </message>
    <message>
        <source>Email test timed out! Please check the settings and network status.</source>
        <translation>Time-out van e-mailtest! Controleer de instellingen en de netwerkstatus.</translation>
    </message>
    <message>
        <source>Network exception.</source>
        <translation>Netwerkuitzondering.</translation>
    </message>
    <message>
        <source>Stopping the e-mail test...</source>
        <translation>E-mailtest stoppen...</translation>
    </message>
    <message>
        <source>Range cannot be empty.</source>
        <translation>Het bereik mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Port range is 1-65535.</source>
        <translation>Poort moet tussen 1 en 65535 liggen.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>De gebruikersnaam mag het volgende teken niet bevatten (&apos;).</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Het wachtwoord mag het volgende teken niet bevatten (&apos;).</translation>
    </message>
    <message>
        <source>SMTP cannot contain the following symbol (&apos;).</source>
        <translation>SMTP mag het volgende teken niet bevatten (&apos;).</translation>
    </message>
</context>
<context>
    <name>CEmailUserSettings</name>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>De gebruikersnaam mag het volgende teken niet bevatten (&apos;).</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>Het adres mag het volgende teken niet bevatten (&apos;).</translation>
    </message>
    <message>
        <source>Address is illegal.</source>
        <translation>Het adres is ongeldig.</translation>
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
        <translation>E-mail afzender:</translation>
    </message>
    <message>
        <source>Sender Password:</source>
        <translation>Wachtwoord afzender:</translation>
    </message>
    <message>
        <source>Receiver Email:</source>
        <translation>E-mail ontvanger:</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Send Interval:</source>
        <translation>Verzendinterval:</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Bijlage</translation>
    </message>
    <message>
        <source>SMTP:</source>
        <translation>SMTP:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Poort:</translation>
    </message>
    <message>
        <source>Enable SSL</source>
        <translation>SSL inschakelen</translation>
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
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Email Address:</source>
        <translation>E-mailadres:</translation>
    </message>
</context>
<context>
    <name>CFTPSettings</name>
    <message>
        <source>FTP port ranges from 0 to 65535.</source>
        <translation>FTP-poort moet tussen 0 en 65535 liggen.</translation>
    </message>
    <message>
        <source>Save In Root Directory</source>
        <translation>Opslaan in hoofdmap</translation>
    </message>
    <message>
        <source>Enable Top Directory</source>
        <translation>Bovenste map inschakelen</translation>
    </message>
    <message>
        <source>Enable Sub Two Directory</source>
        <translation>Tweede submap inschakelen</translation>
    </message>
    <message>
        <source>Enable Device Name</source>
        <translation>Apparaatnaam inschakelen</translation>
    </message>
    <message>
        <source>Enable Device Number</source>
        <translation>Apparaatnummer inschakelen</translation>
    </message>
    <message>
        <source>Enable Device Ip</source>
        <translation>Apparaat-IP inschakelen</translation>
    </message>
    <message>
        <source>Enable Channel Name</source>
        <translation>Kanaalnaam inschakelen</translation>
    </message>
    <message>
        <source>Enable Channel Number</source>
        <translation>Kanaalnummer inschakelen</translation>
    </message>
    <message>
        <source>FTP Server cannot be empty.</source>
        <translation>De FTP-server mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>Het IP-adres is onjuist.</translation>
    </message>
    <message>
        <source>User Name cannot be empty.</source>
        <translation>De gebruikersnaam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>User Name contain the following symbol (&apos;)!</source>
        <translation>De gebruikersnaam bevat het volgende teken (&apos;)!</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Het wachtwoord mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Password contain the following symbol (&apos;).</source>
        <translation>Het wachtwoord bevat het volgende teken (&apos;).</translation>
    </message>
    <message>
        <source>FTP Port ranges from 0 to 65535.</source>
        <translation>FTP-poort moet tussen 0 en 65535 liggen.</translation>
    </message>
</context>
<context>
    <name>DlgFTPSettings</name>
    <message>
        <source>Main FTP</source>
        <translation>Hoofd-FTP</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Inschakelen</translation>
    </message>
    <message>
        <source>FTP Server:</source>
        <translation>FTP-server:</translation>
    </message>
    <message>
        <source>FTP Port:</source>
        <translation>FTP-poort:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Map:</translation>
    </message>
    <message>
        <source>Top Directory:</source>
        <translation>Bovenste map:</translation>
    </message>
    <message>
        <source>Sub Directory:</source>
        <translation>Submap:</translation>
    </message>
    <message>
        <source>Second FTP</source>
        <translation>Tweede FTP</translation>
    </message>
</context>
<context>
    <name>CNVRManage</name>
    <message>
        <source>Search...</source>
        <translation>Zoeken...</translation>
    </message>
    <message>
        <source>Add NVR</source>
        <translation>NVR toevoegen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Verbindingsinstellingen</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected NVR?</source>
        <translation>Weet u zeker dat u de geselecteerde NVR wilt verwijderen?</translation>
    </message>
</context>
<context>
    <name>CNetAdvanceSettings</name>
    <message>
        <source>Alarm host port ranges from 0 to 65535.</source>
        <translation>Poort alarmhost moet tussen 0 en 65535 liggen.</translation>
    </message>
    <message>
        <source>DNS server1 address is not correct.</source>
        <translation>Het adres van DNS-server 1 is onjuist.</translation>
    </message>
    <message>
        <source>DDNS1 contain the following symbol (&apos;)!</source>
        <translation>DDNS1 bevat het volgende teken (&apos;)!</translation>
    </message>
    <message>
        <source>DNS Server2 address is not correct.</source>
        <translation>Het adres van DNS-server 2 is onjuist.</translation>
    </message>
    <message>
        <source>DDNS2 contain the following symbol (&apos;)!</source>
        <translation>DDNS2 bevat het volgende teken (&apos;)!</translation>
    </message>
    <message>
        <source>Alarm host IP address is not correct.</source>
        <translation>Het IP-adres van de alarmhost is onjuist.</translation>
    </message>
    <message>
        <source>Alarm host IP address contain the following symbol (&apos;).</source>
        <translation>Het IP-adres van de alarmhost bevat het volgende teken (&apos;).</translation>
    </message>
</context>
<context>
    <name>DlgAdvanceSettings</name>
    <message>
        <source>DNS Server Address1:</source>
        <translation>Adres DNS-server 1:</translation>
    </message>
    <message>
        <source>DNS Server Address2:</source>
        <translation>Adres DNS-server 2:</translation>
    </message>
    <message>
        <source>Alarm Host IP:</source>
        <translation>IP alarmhost:</translation>
    </message>
    <message>
        <source>Alarm Host Port:</source>
        <translation>Poort alarmhost:</translation>
    </message>
</context>
<context>
    <name>CPPPOESettings</name>
    <message>
        <source>User name cannot be empty.</source>
        <translation>De gebruikersnaam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>De gebruikersnaam mag het volgende teken niet bevatten (&apos;).</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Het wachtwoord mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Het wachtwoord mag het volgende teken niet bevatten (&apos;).</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>De ingevoerde wachtwoorden komen niet overeen.</translation>
    </message>
</context>
<context>
    <name>DlgPPPOESettings</name>
    <message>
        <source>Enable PPPOE</source>
        <translation>PPPoE inschakelen</translation>
    </message>
    <message>
        <source>PPPOE IP:</source>
        <translation>PPPoE-IP:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation>Bevestig wachtwoord:</translation>
    </message>
</context>
<context>
    <name>UPnPSettings</name>
    <message>
        <source>Enable UPnP</source>
        <translation>UPnP inschakelen</translation>
    </message>
    <message>
        <source>Port Type:</source>
        <translation>Poorttype:</translation>
    </message>
    <message>
        <source>HTTP Port:</source>
        <translation>HTTP-poort:</translation>
    </message>
    <message>
        <source>Server Port:</source>
        <translation>Serverpoort:</translation>
    </message>
    <message>
        <source>RTSP Port:</source>
        <translation>RTSP-poort:</translation>
    </message>
    <message>
        <source>Port Status:</source>
        <translation>Poortstatus:</translation>
    </message>
    <message>
        <source>HTTP port ranges from 1 to 65535.</source>
        <translation>HTTP-poort moet tussen 1 en 65535 liggen.</translation>
    </message>
    <message>
        <source>Server port ranges from 1 to 65535.</source>
        <translation>Serverpoort moet tussen 1 en 65535 liggen.</translation>
    </message>
    <message>
        <source>RTSP port ranges from 1 to 65535.</source>
        <translation>RTSP-poort moet tussen 1 en 65535 liggen.</translation>
    </message>
    <message>
        <source>Port Type</source>
        <translation>Poorttype</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Inschakelen</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Poort</translation>
    </message>
    <message>
        <source>External IP</source>
        <translation>Extern IP</translation>
    </message>
    <message>
        <source>External Port</source>
        <translation>Externe poort</translation>
    </message>
    <message>
        <source>Port Status</source>
        <translation>Poortstatus</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>HTTP Port</source>
        <translation>HTTP-poort</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>Serverpoort</translation>
    </message>
    <message>
        <source>RTSP Port</source>
        <translation>RTSP-poort</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Not Valid</source>
        <translation>Ongeldig</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>Geldig</translation>
    </message>
    <message>
        <source>HTTP port range is 1-65535.</source>
        <translation>HTTP-poort moet tussen 1 en 65535 liggen.</translation>
    </message>
    <message>
        <source>Server port range is 1-65535.</source>
        <translation>Serverpoort moet tussen 1 en 65535 liggen.</translation>
    </message>
    <message>
        <source>RTSP port range is 1-65535.</source>
        <translation>RTSP-poort moet tussen 1 en 65535 liggen.</translation>
    </message>
</context>
<context>
    <name>CHTTPSCfg</name>
    <message>
        <source>Enable HTTPS</source>
        <translation>HTTPS inschakelen</translation>
    </message>
    <message>
        <source>HTTPS Port:</source>
        <translation>HTTPS-poort:</translation>
    </message>
    <message>
        <source>Self-signed Certificate</source>
        <translation>Zelfondertekend certificaat</translation>
    </message>
    <message>
        <source>Self-signed Certificate:</source>
        <translation>Zelfondertekend certificaat:</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Maken</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Subject Name:</source>
        <translation>Onderwerpnaam:</translation>
    </message>
    <message>
        <source>Certificate Request</source>
        <translation>Certificaataanvraag</translation>
    </message>
    <message>
        <source>Certificate Request:</source>
        <translation>Certificaataanvraag:</translation>
    </message>
    <message>
        <source>Install Signed Certificate:</source>
        <translation>Getekend certificaat installeren:</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Uploaden</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Port ranges from 0 to 65535.</source>
        <translation>Poort moet tussen 0 en 65535 liggen.</translation>
    </message>
</context>
<context>
    <name>CCreateCertificateDlg</name>
    <message>
        <source>Encryption Type:</source>
        <translation>Versleutelingstype:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Land:</translation>
    </message>
    <message>
        <source>State or Province:</source>
        <translation>Staat of provincie:</translation>
    </message>
    <message>
        <source>Locality:</source>
        <translation>Plaats:</translation>
    </message>
    <message>
        <source>Organization:</source>
        <translation>Organisatie:</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Afdeling:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Common Name:</source>
        <translation>Algemene naam:</translation>
    </message>
    <message>
        <source>Validity:</source>
        <translation>Geldigheid:</translation>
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
        <translation>Geldigheid moet tussen 1 en 10000 liggen.</translation>
    </message>
</context>
<context>
    <name>CBonjourCfg</name>
    <message>
        <source>Enable Bonjour</source>
        <translation>Bonjour inschakelen</translation>
    </message>
    <message>
        <source>Friendly Name:</source>
        <translation>Weergavenaam:</translation>
    </message>
    <message>
        <source>A friendly name begins with a letter and holds only letters, digits, &apos;-&apos; and &apos;_&apos;.</source>
        <translation>Een weergavenaam begint met een letter en bevat alleen letters, cijfers, &apos;-&apos; en &apos;_&apos;.</translation>
    </message>
</context>
<context>
    <name>AddNvrWidgetClass</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Private Domain</source>
        <translation>Privédomein</translation>
    </message>
    <message>
        <source>Nick Name:</source>
        <translation>Bijnaam:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adres:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Poort:</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Apparaatnaam:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>Serienr. apparaat:</translation>
    </message>
    <message>
        <source>DNS Address:</source>
        <translation>DNS-adres:</translation>
    </message>
</context>
<context>
    <name>AddSMSDlgUi</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Nick Name:</source>
        <translation>Bijnaam:</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Poort:</translation>
    </message>
</context>
<context>
    <name>CAddDvrDialog</name>
    <message>
        <source>The device is proceeding voice talk broadcast, please stop first.</source>
        <translation>Het apparaat voert een spraakuitzending of intercom uit, stop deze eerst.</translation>
    </message>
    <message>
        <source>Online Devices</source>
        <translation>Online apparaten</translation>
    </message>
    <message>
        <source>Port No. ranges from 1 to 65535.</source>
        <translation>Poortnr. moet tussen 1 en 65535 liggen.</translation>
    </message>
    <message>
        <source>Channel No. ranges from 1 to 64.</source>
        <translation>Het aantal kanalen moet tussen 1 en 64 liggen.</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>De bijnaam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>Deze bijnaam bestaat al.</translation>
    </message>
    <message>
        <source>Address cannot be empty.</source>
        <translation>Het adres mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>Het adres mag het volgende teken niet bevatten (&apos;).</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>De gebruikersnaam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>De gebruikersnaam mag het volgende teken niet bevatten (&apos;).</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Het wachtwoord mag het volgende teken niet bevatten (&apos;).</translation>
    </message>
    <message>
        <source>There is some channel at preview or recording in this device, please stop it before proceeding!</source>
        <translation>Een kanaal van dit apparaat is live of in opname, stop dit voordat u verdergaat!</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Het wachtwoord mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>Toevoegen...</translation>
    </message>
    <message>
        <source>Add succeed!</source>
        <translation>Toegevoegd!</translation>
    </message>
    <message>
        <source>Add failed!</source>
        <translation>Toevoegen mislukt!</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>Het maximale aantal apparaten is bereikt.</translation>
    </message>
    <message>
        <source>The failed device(s) are:</source>
        <translation>Mislukte apparaten:</translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation>Geïmporteerd!</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Importeren mislukt!</translation>
    </message>
    <message>
        <source>The import failed device(s) are:</source>
        <translation>Apparaten waarvan het importeren mislukte:</translation>
    </message>
</context>
<context>
    <name>CBusinessInterfaceMgr</name>
    <message>
        <source>Current connection is connected via relay, the connection will be disconnected in 10min.</source>
        <translation>De huidige verbinding loopt via een relay en wordt over 10 min verbroken.</translation>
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
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Enable Qos</source>
        <translation>QoS inschakelen</translation>
    </message>
    <message>
        <source>Manage DSCP:</source>
        <translation>DSCP beheer:</translation>
    </message>
    <message>
        <source>Alarm DSCP:</source>
        <translation>DSCP alarm:</translation>
    </message>
    <message>
        <source>Video DSCP:</source>
        <translation>DSCP video:</translation>
    </message>
    <message>
        <source>Audio DSCP:</source>
        <translation>DSCP audio:</translation>
    </message>
    <message>
        <source>DSCP ranges from 0 to 63.</source>
        <translation>DSCP moet tussen 0 en 63 liggen.</translation>
    </message>
</context>
<context>
    <name>CSMSConfigDlg</name>
    <message>
        <source>Stream Media Server Config</source>
        <translation>Configuratie streamingserver</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Save port pool parameters failed!</source>
        <translation>Opslaan van poortpoolparameters mislukt!</translation>
    </message>
    <message>
        <source>PortPool interval can not be less than 200.</source>
        <translation>Het interval van de poortpool mag niet kleiner zijn dan 200.</translation>
    </message>
    <message>
        <source>Port No. ranges from 554 to 65535.</source>
        <translation>Poortnr. moet tussen 554 en 65535 liggen.</translation>
    </message>
    <message>
        <source>Port No. ranges from 0 to 65535.</source>
        <translation>Poortnr. moet tussen 0 en 65535 liggen.</translation>
    </message>
    <message>
        <source>Listen port cannot be same as private port.</source>
        <translation>De luisterpoort mag niet gelijk zijn aan de privépoort.</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>Opgeslagen. Wordt actief na opnieuw verbinden.</translation>
    </message>
    <message>
        <source>Remote config failed!</source>
        <translation>Externe configuratie mislukt!</translation>
    </message>
    <message>
        <source>The cameras&apos; stream media server settings were saved.</source>
        <translation>De streamingserverinstellingen van de camera&apos;s zijn opgeslagen.</translation>
    </message>
</context>
<context>
    <name>CSMSManage</name>
    <message>
        <source>Search...</source>
        <translation>Zoeken...</translation>
    </message>
    <message>
        <source>Stream Media Servers number already achieved maximum.</source>
        <translation>Het maximale aantal streamingservers is bereikt.</translation>
    </message>
    <message>
        <source>Add Stream Media Server</source>
        <translation>Streamingserver toevoegen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>There is some camera at preview by this stream media server.</source>
        <translation>Er is een camera live via deze streamingserver.</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Verbindingsinstellingen</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Modify Stream Media Server</source>
        <translation>Streamingserver wijzigen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>There are some cameras at preview by Stream Media Server. Are you sure to delete?</source>
        <translation>Er zijn camera&apos;s live via de streamingserver. Weet u zeker dat u deze wilt verwijderen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected Stream Media Server?</source>
        <translation>Weet u zeker dat u de geselecteerde streamingserver wilt verwijderen?</translation>
    </message>
    <message>
        <source>Remove Stream Media Server</source>
        <translation>Streamingserver verwijderen</translation>
    </message>
    <message>
        <source>Delete successful. It will take effect after reconnecting.</source>
        <translation>Verwijderd. Wordt actief na opnieuw verbinden.</translation>
    </message>
</context>
<context>
    <name>CSMSManageClass</name>
    <message>
        <source>CSMSManage</source>
        <translation>CSMSManage</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Voeg toe</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Wijzig</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijder</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Config.</translation>
    </message>
</context>
<context>
    <name>CSNMPSettings</name>
    <message>
        <source>SNMP port ranges from 1 to 65535.</source>
        <translation>SNMP-poort moet tussen 1 en 65535 liggen.</translation>
    </message>
    <message>
        <source>Trap port ranges from 1 to 65535.</source>
        <translation>Trap-poort moet tussen 1 en 65535 liggen.</translation>
    </message>
    <message>
        <source>No check</source>
        <translation>Geen controle</translation>
    </message>
    <message>
        <source>No authorization check</source>
        <translation>Geen autorisatiecontrole</translation>
    </message>
    <message>
        <source>Authorization check</source>
        <translation>Autorisatiecontrole</translation>
    </message>
    <message>
        <source>Read and write user name cannot be empty.</source>
        <translation>De gebruikersnaam voor lezen/schrijven mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Read and write user name contain the following symbol (&apos;)!</source>
        <translation>De gebruikersnaam voor lezen/schrijven bevat het volgende teken (&apos;)!</translation>
    </message>
    <message>
        <source>Read and write license password contain the following symbol (&apos;)!</source>
        <translation>Het authenticatiewachtwoord voor lezen/schrijven bevat het volgende teken (&apos;)!</translation>
    </message>
    <message>
        <source>Read and write license password Confirm contain the following symbol (&apos;)!</source>
        <translation>De bevestiging van het authenticatiewachtwoord voor lezen/schrijven bevat het volgende teken (&apos;)!</translation>
    </message>
    <message>
        <source>Read and write private password contain the following symbol (&apos;)!</source>
        <translation>Het privéwachtwoord voor lezen/schrijven bevat het volgende teken (&apos;)!</translation>
    </message>
    <message>
        <source>Read and write private password confirm contain the following symbol (&apos;)!</source>
        <translation>De bevestiging van het privéwachtwoord voor lezen/schrijven bevat het volgende teken (&apos;)!</translation>
    </message>
    <message>
        <source>Read only user name cannot be empty.</source>
        <translation>De gebruikersnaam voor alleen-lezen mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Read only user name contain the following symbol (&apos;)!</source>
        <translation>De gebruikersnaam voor alleen-lezen bevat het volgende teken (&apos;)!</translation>
    </message>
    <message>
        <source>Read only license password contain the following symbol (&apos;)!</source>
        <translation>Het authenticatiewachtwoord voor alleen-lezen bevat het volgende teken (&apos;)!</translation>
    </message>
    <message>
        <source>Read only license password confirm contain the following symbol (&apos;)!</source>
        <translation>De bevestiging van het authenticatiewachtwoord voor alleen-lezen bevat het volgende teken (&apos;)!</translation>
    </message>
    <message>
        <source>Read only private password contain the following symbol (&apos;)!</source>
        <translation>Het privéwachtwoord voor alleen-lezen bevat het volgende teken (&apos;)!</translation>
    </message>
    <message>
        <source>Read only private password confirm contain the following symbol (&apos;)!</source>
        <translation>De bevestiging van het privéwachtwoord voor alleen-lezen bevat het volgende teken (&apos;)!</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>De ingevoerde wachtwoorden komen niet overeen.</translation>
    </message>
    <message>
        <source>Read community name cannot be empty.</source>
        <translation>De leescommunitynaam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Read community name contain the following symbol (&apos;)!</source>
        <translation>De leescommunitynaam bevat het volgende teken (&apos;)!</translation>
    </message>
    <message>
        <source>Write community name cannot be empty.</source>
        <translation>De schrijfcommunitynaam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Write community name contain the following symbol (&apos;)!</source>
        <translation>De schrijfcommunitynaam bevat het volgende teken (&apos;)!</translation>
    </message>
    <message>
        <source>Trap IP address contain the following symbol (&apos;).</source>
        <translation>Het trap-IP-adres bevat het volgende teken (&apos;).</translation>
    </message>
</context>
<context>
    <name>CSocksCfg</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Enable SOCKS</source>
        <translation>SOCKS inschakelen</translation>
    </message>
    <message>
        <source>SOCKS Version:</source>
        <translation>SOCKS-versie:</translation>
    </message>
    <message>
        <source>Proxy Address:</source>
        <translation>Proxyadres:</translation>
    </message>
    <message>
        <source>Proxy Port:</source>
        <translation>Proxypoort:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Local Address:</source>
        <translation>Lokaal adres:</translation>
    </message>
    <message>
        <source>(use ; to separate local address)</source>
        <translation>(scheid lokale adressen met ;)</translation>
    </message>
    <message>
        <source>SOCKS Version 4</source>
        <translation>SOCKS versie 4</translation>
    </message>
    <message>
        <source>SOCKS Version 5</source>
        <translation>SOCKS versie 5</translation>
    </message>
    <message>
        <source>Port ranges from 1 to 65535.</source>
        <translation>Poort moet tussen 1 en 65535 liggen.</translation>
    </message>
</context>
<context>
    <name>CWifiSelect</name>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Working Mode</source>
        <translation>Werkmodus</translation>
    </message>
    <message>
        <source>Encryption type</source>
        <translation>Versleutelingstype</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanaal</translation>
    </message>
    <message>
        <source>Signal intensity</source>
        <translation>Signaalsterkte</translation>
    </message>
    <message>
        <source>Rate(Mbps)</source>
        <translation>Snelheid (Mbps)</translation>
    </message>
    <message>
        <source>Searching for wireless networks...</source>
        <translation>Draadloze netwerken zoeken...</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Infrastructuur</translation>
    </message>
    <message>
        <source>Ad-Hoc</source>
        <translation>Ad-hoc</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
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
        <translation>Certificaatbestand openen</translation>
    </message>
    <message>
        <source>Certificate Files</source>
        <translation>Certificaatbestanden</translation>
    </message>
    <message>
        <source>Automatic Switch</source>
        <translation>Automatisch omschakelen</translation>
    </message>
    <message>
        <source>Wired Mode</source>
        <translation>Bekabelde modus</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Private Key Password:</source>
        <translation>Wachtwoord privésleutel:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Wifi Select</source>
        <translation>Wi-Fi selecteren</translation>
    </message>
    <message>
        <source>Update device Pin code succeed.</source>
        <translation>Pincode apparaat bijgewerkt.</translation>
    </message>
    <message>
        <source>Update device Pin code failed.</source>
        <translation>Bijwerken van pincode apparaat mislukt.</translation>
    </message>
    <message>
        <source>Updating the device PIN...</source>
        <translation>Pincode apparaat bijwerken...</translation>
    </message>
    <message>
        <source>Correct successful.</source>
        <translation>Correctie gelukt.</translation>
    </message>
    <message>
        <source>Correct failed.</source>
        <translation>Correctie mislukt.</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Verbinden...</translation>
    </message>
    <message>
        <source>Certificate file path cannot be empty.</source>
        <translation>Het pad van het certificaatbestand mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Certificate uploading failed.</source>
        <translation>Uploaden van certificaat mislukt.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Stopping certificate uploading failed.</source>
        <translation>Stoppen van certificaatupload mislukt.</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Uploaden</translation>
    </message>
    <message>
        <source>Stopping certificate uploading completed.</source>
        <translation>Stoppen van certificaatupload voltooid.</translation>
    </message>
    <message>
        <source>Certificate uploading completed.</source>
        <translation>Uploaden van certificaat voltooid.</translation>
    </message>
    <message>
        <source>Network disconnected. Unknown status.</source>
        <translation>Netwerk verbroken. Status onbekend.</translation>
    </message>
    <message>
        <source>Key 1 cannot be empty.</source>
        <translation>Sleutel 1 mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Key 2 cannot be empty.</source>
        <translation>Sleutel 2 mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Key 3 cannot be empty.</source>
        <translation>Sleutel 3 mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Key 4 cannot be empty.</source>
        <translation>Sleutel 4 mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Key 1 cannot contain the following symbols(like &apos;.).</source>
        <translation>Sleutel 1 mag de volgende tekens niet bevatten (zoals &apos;.).</translation>
    </message>
    <message>
        <source>Key 2 cannot contain the following symbols(like &apos;.).</source>
        <translation>Sleutel 2 mag de volgende tekens niet bevatten (zoals &apos;.).</translation>
    </message>
    <message>
        <source>Key 3 cannot contain the following symbols(like &apos;.).</source>
        <translation>Sleutel 3 mag de volgende tekens niet bevatten (zoals &apos;.).</translation>
    </message>
    <message>
        <source>Key 4 cannot contain the following symbols(like &apos;.).</source>
        <translation>Sleutel 4 mag de volgende tekens niet bevatten (zoals &apos;.).</translation>
    </message>
    <message>
        <source>SSID cannot be empty.</source>
        <translation>SSID mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>SSID cannot contain the following symbols(like &apos;.).</source>
        <translation>SSID mag de volgende tekens niet bevatten (zoals &apos;.).</translation>
    </message>
    <message>
        <source>Please input valid hex characters.</source>
        <translation>Voer geldige hexadecimale tekens in.</translation>
    </message>
    <message>
        <source>Please input 10 Hex characters.</source>
        <translation>Voer 10 hexadecimale tekens in.</translation>
    </message>
    <message>
        <source>Please input 26 Hex characters.</source>
        <translation>Voer 26 hexadecimale tekens in.</translation>
    </message>
    <message>
        <source>Please input 5 ASCII characters.</source>
        <translation>Voer 5 ASCII-tekens in.</translation>
    </message>
    <message>
        <source>Please input 13 ASCII characters.</source>
        <translation>Voer 13 ASCII-tekens in.</translation>
    </message>
    <message>
        <source>Key length ranges from 0 to 63.</source>
        <translation>Sleutellengte moet tussen 0 en 63 liggen.</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>De gebruikersnaam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Identity cannot be empty.</source>
        <translation>De identiteit mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Het wachtwoord mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>Het IP-adres is onjuist.</translation>
    </message>
    <message>
        <source>Subnet mask is not correct.</source>
        <translation>Het subnetmasker is onjuist.</translation>
    </message>
    <message>
        <source>Default gateway is not correct.</source>
        <translation>De standaardgateway is onjuist.</translation>
    </message>
    <message>
        <source>DNS 1 is not correct.</source>
        <translation>DNS 1 is onjuist.</translation>
    </message>
    <message>
        <source>DNS 2  is not correct.</source>
        <translation>DNS 2 is onjuist.</translation>
    </message>
    <message>
        <source>Pin code is not correct.</source>
        <translation>De pincode is onjuist.</translation>
    </message>
    <message>
        <source>Old</source>
        <translation>Oud</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nieuw</translation>
    </message>
</context>
<context>
    <name>DlgDSTSettings</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Enable DST</source>
        <translation>Zomertijd inschakelen</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Starttijd:</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Januari</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februari</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Maart</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mei</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Augustus</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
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
        <translation>Eerste</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Tweede</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>Derde</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Vierde</translation>
    </message>
    <message>
        <source>The last</source>
        <translation>De laatste</translation>
    </message>
    <message>
        <source>Sun.</source>
        <translation>Zo.</translation>
    </message>
    <message>
        <source>Mon.</source>
        <translation>Ma.</translation>
    </message>
    <message>
        <source>Tue.</source>
        <translation>Di.</translation>
    </message>
    <message>
        <source>Wed.</source>
        <translation>Wo.</translation>
    </message>
    <message>
        <source>Thu.</source>
        <translation>Do.</translation>
    </message>
    <message>
        <source>Fri.</source>
        <translation>Vr.</translation>
    </message>
    <message>
        <source>Sat.</source>
        <translation>Za.</translation>
    </message>
    <message>
        <source>: 00</source>
        <translation>: 00</translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation>Eindtijd:</translation>
    </message>
    <message>
        <source>DST Bias:</source>
        <translation>Afwijking zomertijd:</translation>
    </message>
</context>
<context>
    <name>DlgSNMPSettings</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>SNMP Port:</source>
        <translation>SNMP-poort:</translation>
    </message>
    <message>
        <source>SNMP v1/v2c</source>
        <translation>SNMP v1/v2c</translation>
    </message>
    <message>
        <source>Enable SNMP v1</source>
        <translation>SNMP v1 inschakelen</translation>
    </message>
    <message>
        <source>Enable SNMP v2c</source>
        <translation>SNMP v2c inschakelen</translation>
    </message>
    <message>
        <source>Read Community Name:</source>
        <translation>Leescommunity:</translation>
    </message>
    <message>
        <source>Write Community Name:</source>
        <translation>Schrijfcommunity:</translation>
    </message>
    <message>
        <source>Trap IP:</source>
        <translation>Trap-IP:</translation>
    </message>
    <message>
        <source>Trap Port:</source>
        <translation>Trap-poort:</translation>
    </message>
    <message>
        <source>SNMP v3</source>
        <translation>SNMP v3</translation>
    </message>
    <message>
        <source>Enable SNMP v3</source>
        <translation>SNMP v3 inschakelen</translation>
    </message>
    <message>
        <source>Read And Write</source>
        <translation>Lezen en schrijven</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Password Rank:</source>
        <translation>Wachtwoordniveau:</translation>
    </message>
    <message>
        <source>License Type:</source>
        <translation>Authenticatietype:</translation>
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
        <translation>Authenticatiewachtwoord:</translation>
    </message>
    <message>
        <source>License Password Confirm:</source>
        <translation>Authenticatiewachtwoord bevestigen:</translation>
    </message>
    <message>
        <source>Private Type:</source>
        <translation>Privacytype:</translation>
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
        <translation>Privéwachtwoord:</translation>
    </message>
    <message>
        <source>Private Password Confirm:</source>
        <translation>Privéwachtwoord bevestigen:</translation>
    </message>
    <message>
        <source>Read Only</source>
        <translation>Alleen-lezen</translation>
    </message>
</context>
<context>
    <name>DlgWifiSelect</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Wireless networkresource</source>
        <translation>Draadloze netwerken</translation>
    </message>
</context>
<context>
    <name>DlgWifiSettings</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Wi-Fi Settings</source>
        <translation>Wi-Fi-instellingen</translation>
    </message>
    <message>
        <source>Wifi Settings</source>
        <translation>Wi-Fi-instellingen</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>SSID:</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Selecteren...</translation>
    </message>
    <message>
        <source>Working Mode:</source>
        <translation>Werkmodus:</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Infrastructuur</translation>
    </message>
    <message>
        <source>Ad-Hoc</source>
        <translation>Ad-hoc</translation>
    </message>
    <message>
        <source>Security Mode:</source>
        <translation>Beveiligingsmodus:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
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
        <translation>Versleutelingstype:</translation>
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
        <translation>Authenticatiemodus:</translation>
    </message>
    <message>
        <source>Open Mode</source>
        <translation>Open modus</translation>
    </message>
    <message>
        <source>Shared Mode</source>
        <translation>Gedeelde modus</translation>
    </message>
    <message>
        <source>Key Length:</source>
        <translation>Sleutellengte:</translation>
    </message>
    <message>
        <source>64bit</source>
        <translation>64-bits</translation>
    </message>
    <message>
        <source>128bit</source>
        <translation>128-bits</translation>
    </message>
    <message>
        <source>152bit</source>
        <translation>152-bits</translation>
    </message>
    <message>
        <source>Key Type:</source>
        <translation>Sleuteltype:</translation>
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
        <translation>Sleutel 1</translation>
    </message>
    <message>
        <source>Key 2</source>
        <translation>Sleutel 2</translation>
    </message>
    <message>
        <source>Key 3</source>
        <translation>Sleutel 3</translation>
    </message>
    <message>
        <source>Key 4</source>
        <translation>Sleutel 4</translation>
    </message>
    <message>
        <source>Authentication Type:</source>
        <translation>Authenticatietype:</translation>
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
        <translation>Anonieme identiteit:</translation>
    </message>
    <message>
        <source>Identity:</source>
        <translation>Identiteit:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>EAPOL Version:</source>
        <translation>EAPOL-versie:</translation>
    </message>
    <message>
        <source>Inner Authentication Type:</source>
        <translation>Intern authenticatietype:</translation>
    </message>
    <message>
        <source>PEAP Version:</source>
        <translation>PEAP-versie:</translation>
    </message>
    <message>
        <source>PEAP Label:</source>
        <translation>PEAP-label:</translation>
    </message>
    <message>
        <source>CA Certificate:</source>
        <translation>CA-certificaat:</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Uploaden</translation>
    </message>
    <message>
        <source>User Certificate:</source>
        <translation>Gebruikerscertificaat:</translation>
    </message>
    <message>
        <source>Private key Certificate:</source>
        <translation>Certificaat privésleutel:</translation>
    </message>
    <message>
        <source>WPS</source>
        <translation>WPS</translation>
    </message>
    <message>
        <source>Device PIN:</source>
        <translation>Pincode apparaat:</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>Connect Type:</source>
        <translation>Verbindingstype:</translation>
    </message>
    <message>
        <source>PBC</source>
        <translation>PBC</translation>
    </message>
    <message>
        <source>AP PIN</source>
        <translation>AP-pin</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Router PIN Code:</source>
        <translation>Pincode router:</translation>
    </message>
    <message>
        <source>Wlan Settings</source>
        <translation>WLAN-instellingen</translation>
    </message>
    <message>
        <source>NIC Mode:</source>
        <translation>NIC-modus:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP-adres:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Subnetmasker:</translation>
    </message>
    <message>
        <source>Default Gateway:</source>
        <translation>Standaardgateway:</translation>
    </message>
    <message>
        <source>MAC:</source>
        <translation>MAC:</translation>
    </message>
    <message>
        <source>DNS1 IP:</source>
        <translation>DNS1-IP:</translation>
    </message>
    <message>
        <source>DNS2 IP:</source>
        <translation>DNS2-IP:</translation>
    </message>
    <message>
        <source>Enable DHCP:</source>
        <translation>DHCP inschakelen:</translation>
    </message>
    <message>
        <source>Obtain DNS Auto</source>
        <translation>DNS automatisch verkrijgen</translation>
    </message>
</context>
<context>
    <name>CBackupDialogBase</name>
    <message>
        <source>Select backup device</source>
        <translation>Back-upapparaat selecteren</translation>
    </message>
</context>
<context>
    <name>CDeviceLogBackup</name>
    <message>
        <source>Disk List:</source>
        <translation>Schijvenlijst:</translation>
    </message>
    <message>
        <source>Free Space:1000M</source>
        <translation>Vrije ruimte: 1000M</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>Voortgang:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>No enough space, operation cannot continue.</source>
        <translation>Onvoldoende ruimte, de bewerking kan niet doorgaan.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Backup device not exist</source>
        <translation>Back-upapparaat bestaat niet</translation>
    </message>
    <message>
        <source>Device do not have log</source>
        <translation>Apparaat heeft geen logboek</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Failed to backup files!</source>
        <translation>Back-up van bestanden mislukt!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Free Space(MB):</source>
        <translation>Vrije ruimte (MB):</translation>
    </message>
    <message>
        <source>Failed to get available backup disk information!</source>
        <translation>Ophalen van informatie over beschikbare back-upschijven mislukt!</translation>
    </message>
    <message>
        <source>Please select backup device.</source>
        <translation>Selecteer het back-upapparaat.</translation>
    </message>
    <message>
        <source>Backup is complete.</source>
        <translation>Back-up voltooid.</translation>
    </message>
    <message>
        <source>File backup abnormal!</source>
        <translation>Back-up van bestanden afwijkend!</translation>
    </message>
</context>
<context>
    <name>CExportPicture</name>
    <message>
        <source>File Path:</source>
        <translation>Bestandspad:</translation>
    </message>
    <message>
        <source>All selected files size:</source>
        <translation>Grootte van alle geselecteerde bestanden:</translation>
    </message>
    <message>
        <source>Export File:</source>
        <translation>Exportbestand:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>Voortgang:</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>Het bestandspad mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Process(%1%):</source>
        <translation>Voortgang (%1%):</translation>
    </message>
    <message>
        <source>Export pictures successful:(%1), failed:(%2)</source>
        <translation>Beelden geëxporteerd: (%1), mislukt: (%2)</translation>
    </message>
</context>
<context>
    <name>CHDDDrawFrame</name>
    <message>
        <source>Ordinary Record:</source>
        <translation>Normale opname:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Draw Frame Record:</source>
        <translation>Opname met frame-extractie:</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Beeld:</translation>
    </message>
</context>
<context>
    <name>CHDDGroupAttribute</name>
    <message>
        <source>Camera </source>
        <translation>Camera </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>IP-camera </translation>
    </message>
    <message>
        <source>HDD Group </source>
        <translation>HDD-groep </translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
</context>
<context>
    <name>CNFSSettings</name>
    <message>
        <source>IP Address is not correct.</source>
        <translation>Het IP-adres is onjuist.</translation>
    </message>
    <message>
        <source>Please input file path.</source>
        <translation>Voer het bestandspad in.</translation>
    </message>
    <message>
        <source>NFS already exists.</source>
        <translation>NFS bestaat al.</translation>
    </message>
    <message>
        <source>Please input the IP address</source>
        <translation>Voer het IP-adres in</translation>
    </message>
    <message>
        <source>File Path cannot contain the following symbol (&apos;).</source>
        <translation>Het bestandspad mag het volgende teken niet bevatten (&apos;).</translation>
    </message>
    <message>
        <source>Only support 1 IP SAN.</source>
        <translation>Slechts 1 IP SAN wordt ondersteund.</translation>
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
        <translation>Benodigde ruimte voor back-up:</translation>
    </message>
    <message>
        <source>Device doesn&apos;t support this function.</source>
        <translation>Apparaat ondersteunt deze functie niet.</translation>
    </message>
    <message>
        <source>No enough space, operation cannot continue.</source>
        <translation>Onvoldoende ruimte, de bewerking kan niet doorgaan.</translation>
    </message>
    <message>
        <source>Cannot find the disk.</source>
        <translation>Kan de schijf niet vinden.</translation>
    </message>
    <message>
        <source>File backup in progress.</source>
        <translation>Back-up van bestanden bezig.</translation>
    </message>
    <message>
        <source>Failed to backup files!</source>
        <translation>Back-up van bestanden mislukt!</translation>
    </message>
    <message>
        <source>Free Space(MB):</source>
        <translation>Vrije ruimte (MB):</translation>
    </message>
    <message>
        <source>Failed to get available backup disk information!</source>
        <translation>Ophalen van informatie over beschikbare back-upschijven mislukt!</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Back-up</translation>
    </message>
    <message>
        <source>The files size is bigger then free space, are you sure you want to continue?</source>
        <translation>De bestandsgrootte is groter dan de vrije ruimte, weet u zeker dat u wilt doorgaan?</translation>
    </message>
    <message>
        <source>File backup abnormal!</source>
        <translation>Back-up van bestanden afwijkend!</translation>
    </message>
</context>
<context>
    <name>CRemoteControlSet</name>
    <message>
        <source>Remote Control Arm/Disarm:</source>
        <translation>In-/uitschakelen met afstandsbediening:</translation>
    </message>
    <message>
        <source>Delay Time:</source>
        <translation>Vertragingstijd:</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Instelling</translation>
    </message>
    <message>
        <source>Remote Control Study:</source>
        <translation>Afstandsbediening inleren:</translation>
    </message>
    <message>
        <source>Remote control arm successful.</source>
        <translation>Inschakelen met afstandsbediening gelukt.</translation>
    </message>
    <message>
        <source>Remote control disarm successful.</source>
        <translation>Uitschakelen met afstandsbediening gelukt.</translation>
    </message>
    <message>
        <source>Remote control study successful.</source>
        <translation>Afstandsbediening ingeleerd.</translation>
    </message>
    <message>
        <source>Wireless magnetic door detector study successful.</source>
        <translation>Draadloos magnetisch deurcontact ingeleerd.</translation>
    </message>
    <message>
        <source>Remote control arm failed!</source>
        <translation>Inschakelen met afstandsbediening mislukt!</translation>
    </message>
    <message>
        <source>Remote control disarm failed!</source>
        <translation>Uitschakelen met afstandsbediening mislukt!</translation>
    </message>
    <message>
        <source>Remote control study failed!</source>
        <translation>Inleren afstandsbediening mislukt!</translation>
    </message>
    <message>
        <source>Wireless magnetic door detector study failed!</source>
        <translation>Inleren draadloos magnetisch deurcontact mislukt!</translation>
    </message>
    <message>
        <source>Remote Control Arm</source>
        <translation>Inschakelen met afstandsbediening</translation>
    </message>
    <message>
        <source>Remote Control Disarm</source>
        <translation>Uitschakelen met afstandsbediening</translation>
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
        <translation>zelf bepalen</translation>
    </message>
    <message>
        <source>Remote Control Study</source>
        <translation>Afstandsbediening inleren</translation>
    </message>
    <message>
        <source>Wireless Magnetic Door Detector Study</source>
        <translation>Draadloos magnetisch deurcontact inleren</translation>
    </message>
    <message>
        <source>Delay time ranges from 0 to 300.</source>
        <translation>Vertragingstijd moet tussen 0 en 300 liggen.</translation>
    </message>
    <message>
        <source>Delay time is empty.</source>
        <translation>Vertragingstijd is leeg.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
</context>
<context>
    <name>DlgNFSSettings</name>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Server IP</source>
        <translation>Server-IP</translation>
    </message>
    <message>
        <source>File Path</source>
        <translation>Bestandspad</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
</context>
<context>
    <name>HDDAttribute</name>
    <message>
        <source>HDD No.:</source>
        <translation>HDD-nr.:</translation>
    </message>
    <message>
        <source>HDD Array No.:</source>
        <translation>HDD-groepnr.:</translation>
    </message>
    <message>
        <source>Attribute:</source>
        <translation>Kenmerk:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Redundant</source>
        <translation>Redundant</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Alleen-lezen</translation>
    </message>
</context>
<context>
    <name>HDDGroupAttribute</name>
    <message>
        <source>HDD Array No.</source>
        <translation>HDD-groepnr.</translation>
    </message>
</context>
<context>
    <name>RemoteBackup</name>
    <message>
        <source>Backup Device:</source>
        <translation>Back-upapparaat:</translation>
    </message>
    <message>
        <source>Free Space:1000M</source>
        <translation>Vrije ruimte: 1000M</translation>
    </message>
    <message>
        <source>Space required for backup:1000.00MB</source>
        <translation>Benodigde ruimte voor back-up: 1000.00 MB</translation>
    </message>
    <message>
        <source>Backup Player</source>
        <translation>Back-upspeler</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>Voortgang:</translation>
    </message>
    <message>
        <source>Get Disk Info</source>
        <translation>Schijfinfo ophalen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
</context>
<context>
    <name>CPlaybackWnd</name>
    <message>
        <source>No remote record privilege.</source>
        <translation>Geen recht voor externe opname.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langzaam</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Snel</translation>
    </message>
    <message>
        <source>Single Frame</source>
        <translation>Enkel frame</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Digitale zoom</translation>
    </message>
    <message>
        <source>Tag Control</source>
        <translation>Tagbeheer</translation>
    </message>
    <message>
        <source>Smart Search</source>
        <translation>Slim zoeken</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Vastleggen</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Opname starten</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Geluid aan</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Momentopname</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Venster</translation>
    </message>
    <message>
        <source>No remote playback privilege.</source>
        <translation>Geen recht voor extern afspelen.</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Geluid uit</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Opname stoppen</translation>
    </message>
    <message>
        <source>Playback complete.</source>
        <translation>Afspelen voltooid.</translation>
    </message>
    <message>
        <source>Network exception occurs during VOD, VOD is terminated.</source>
        <translation>Netwerkuitzondering tijdens VOD, VOD beëindigd.</translation>
    </message>
    <message>
        <source>Synchronizing</source>
        <translation>Synchroniseren</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Volledig scherm sluiten</translation>
    </message>
    <message>
        <source>Please stop download first.</source>
        <translation>Stop eerst het downloaden.</translation>
    </message>
    <message>
        <source>Add Custom Tag</source>
        <translation>Aangepaste tag toevoegen</translation>
    </message>
    <message>
        <source>Tag files edit</source>
        <translation>Tagbestanden bewerken</translation>
    </message>
    <message>
        <source>Draw the search area first.</source>
        <translation>Teken eerst het zoekgebied.</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Zoeken...</translation>
    </message>
</context>
<context>
    <name>CCameraNode</name>
    <message>
        <source>Camera01</source>
        <translation>Camera01</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Live beeld</translation>
    </message>
    <message>
        <source>Show Alarm History</source>
        <translation>Alarmgeschiedenis tonen</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>Alarm wissen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Wijzigen</translation>
    </message>
</context>
<context>
    <name>CEMapAddHotspot</name>
    <message>
        <source>Associated Camera</source>
        <translation>Gekoppelde camera</translation>
    </message>
    <message>
        <source>Hotspot Name</source>
        <translation>Naam hotspot</translation>
    </message>
    <message>
        <source>Hotspot Color</source>
        <translation>Kleur hotspot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Groen</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Wit</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rood</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Geel</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grijs</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blauw</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Zwart</translation>
    </message>
    <message>
        <source>Please select a camera.</source>
        <translation>Selecteer een camera.</translation>
    </message>
</context>
<context>
    <name>CEMapAddHotspotClass</name>
    <message>
        <source>Hotspot Name:</source>
        <translation>Naam hotspot:</translation>
    </message>
    <message>
        <source>Associated Camera:</source>
        <translation>Gekoppelde camera:</translation>
    </message>
    <message>
        <source>Hotspot Color:</source>
        <translation>Kleur hotspot:</translation>
    </message>
</context>
<context>
    <name>CEMapAddRegion</name>
    <message>
        <source>Associated Map</source>
        <translation>Gekoppelde kaart</translation>
    </message>
    <message>
        <source>HotRegion Name</source>
        <translation>Naam hotzone</translation>
    </message>
    <message>
        <source>HotRegion Color</source>
        <translation>Kleur hotzone</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Groen</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Wit</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rood</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Geel</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grijs</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blauw</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Zwart</translation>
    </message>
    <message>
        <source>Please select a map.</source>
        <translation>Selecteer een kaart.</translation>
    </message>
</context>
<context>
    <name>CEMapAddRegionClass</name>
    <message>
        <source>HotRegion Name:</source>
        <translation>Naam hotzone:</translation>
    </message>
    <message>
        <source>Associated Map:</source>
        <translation>Gekoppelde kaart:</translation>
    </message>
    <message>
        <source>HotRegion Color:</source>
        <translation>Kleur hotzone:</translation>
    </message>
</context>
<context>
    <name>CEMapItemDialog</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>De naam mag niet leeg zijn.</translation>
    </message>
</context>
<context>
    <name>CEMapAddMap</name>
    <message>
        <source>Map Information</source>
        <translation>Kaartinformatie</translation>
    </message>
    <message>
        <source>Open Image File</source>
        <translation>Afbeeldingsbestand openen</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.bmp)</source>
        <translation>Afbeeldingsbestanden (*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>De naam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>Het bestandspad mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>This file is not exist.</source>
        <translation>Dit bestand bestaat niet.</translation>
    </message>
    <message>
        <source>Load map file failed.</source>
        <translation>Laden van kaartbestand mislukt.</translation>
    </message>
    <message>
        <source>The map picture is too large.</source>
        <translation>De kaartafbeelding is te groot.</translation>
    </message>
</context>
<context>
    <name>CEMapInputInfo</name>
    <message>
        <source>Map Name:</source>
        <translation>Kaartnaam:</translation>
    </message>
    <message>
        <source>Map Path:</source>
        <translation>Kaartpad:</translation>
    </message>
</context>
<context>
    <name>CEMapPreviewBottom</name>
    <message>
        <source>Snapshot</source>
        <translation>Momentopname</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Opname</translation>
    </message>
    <message>
        <source>Voice Talk</source>
        <translation>Intercom</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Digitale zoom</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>Camera configureren</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Spraak</translation>
    </message>
</context>
<context>
    <name>CEMapPreviewPlayDlg</name>
    <message>
        <source>Reconnect successful.</source>
        <translation>Opnieuw verbonden.</translation>
    </message>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>Stream ophalen mislukt, opnieuw verbinden.</translation>
    </message>
    <message>
        <source>Voice talk exception.</source>
        <translation>Uitzondering intercom.</translation>
    </message>
</context>
<context>
    <name>CElectronicMap</name>
    <message>
        <source>Use multiple keywords separated by spaces.</source>
        <translation>Scheid meerdere trefwoorden met spaties.</translation>
    </message>
    <message>
        <source>Search hotspot...</source>
        <translation>Hotspot zoeken...</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>Alles uitvouwen</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Alles samenvouwen</translation>
    </message>
    <message>
        <source>There is not the map file.</source>
        <translation>Het kaartbestand bestaat niet.</translation>
    </message>
    <message>
        <source>The map picture is too large.</source>
        <translation>De kaartafbeelding is te groot.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>It will delete the hotspots and hotregions on this map.Are you sure you want to delete this map?</source>
        <translation>De hotspots en hotzones op deze kaart worden verwijderd. Weet u zeker dat u deze kaart wilt verwijderen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this hotspot?</source>
        <translation>Weet u zeker dat u deze hotspot wilt verwijderen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the hotregions?</source>
        <translation>Weet u zeker dat u de hotzones wilt verwijderen?</translation>
    </message>
    <message>
        <source>There is no camera.</source>
        <translation>Er is geen camera.</translation>
    </message>
    <message>
        <source>Add Hotspot</source>
        <translation>Hotspot toevoegen</translation>
    </message>
    <message>
        <source>There is no camera, or all cameras connected with the hotspots.</source>
        <translation>Er is geen camera, of alle camera&apos;s zijn al aan hotspots gekoppeld.</translation>
    </message>
    <message>
        <source>Modify Hotspot</source>
        <translation>Hotspot wijzigen</translation>
    </message>
    <message>
        <source>There is no map.</source>
        <translation>Er is geen kaart.</translation>
    </message>
    <message>
        <source>Add HotRegion</source>
        <translation>Hotzone toevoegen</translation>
    </message>
    <message>
        <source>There is no map, or all maps connected with the hotregions.</source>
        <translation>Er is geen kaart, of alle kaarten zijn al aan hotzones gekoppeld.</translation>
    </message>
    <message>
        <source>Modify HotRegion</source>
        <translation>Hotzone wijzigen</translation>
    </message>
    <message>
        <source>Only the cameras of this map&apos;s group can be placed on it.</source>
        <translation>Alleen de camera&apos;s van de groep van deze kaart kunnen erop worden geplaatst.</translation>
    </message>
</context>
<context>
    <name>CElectronicMapClass</name>
    <message>
        <source>CElectronicMap</source>
        <translation>CElectronicMap</translation>
    </message>
    <message>
        <source>Most Appropriate</source>
        <translation>Best passend</translation>
    </message>
    <message>
        <source>Add a map</source>
        <translation>Kaart toevoegen</translation>
    </message>
    <message>
        <source>There is not the map file.</source>
        <translation>Het kaartbestand bestaat niet.</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>Alarm wissen</translation>
    </message>
    <message>
        <source>Return to Parent Map</source>
        <translation>Terug naar bovenliggende kaart</translation>
    </message>
    <message>
        <source>Map View</source>
        <translation>Kaartweergave</translation>
    </message>
    <message>
        <source>Edit Map</source>
        <translation>Kaart bewerken</translation>
    </message>
    <message>
        <source>Modify Emap</source>
        <translation>Kaart wijzigen</translation>
    </message>
    <message>
        <source>Remove Emap</source>
        <translation>Kaart verwijderen</translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation>Camera toevoegen</translation>
    </message>
    <message>
        <source>Modify Camera</source>
        <translation>Camera wijzigen</translation>
    </message>
    <message>
        <source>Remove Camera</source>
        <translation>Camera verwijderen</translation>
    </message>
    <message>
        <source>Add HotRegion</source>
        <translation>Hotzone toevoegen</translation>
    </message>
    <message>
        <source>Modify HotRegion</source>
        <translation>Hotzone wijzigen</translation>
    </message>
    <message>
        <source>Remove HotRegion</source>
        <translation>Hotzone verwijderen</translation>
    </message>
</context>
<context>
    <name>CHotRegionNode</name>
    <message>
        <source>HotRegion</source>
        <translation>Hotzone</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Go to map</source>
        <translation>Naar kaart gaan</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>Alarm wissen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Wijzigen</translation>
    </message>
</context>
<context>
    <name>CArrayQuickConfigDlg</name>
    <message>
        <source>Failed to quick create array.</source>
        <translation>Snel maken van array mislukt.</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>De naam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Device is quick-creating array now...</source>
        <translation>Het apparaat maakt de array snel aan...</translation>
    </message>
    <message>
        <source>Quick create array successfully.</source>
        <translation>De array is snel aangemaakt.</translation>
    </message>
    <message>
        <source>Quick create array abnormally.</source>
        <translation>Het snel aanmaken van de array is met een fout afgebroken.</translation>
    </message>
</context>
<context>
    <name>CArrayQuickConfigDlgClass</name>
    <message>
        <source>Array Name:</source>
        <translation>Arraynaam:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Voortgang:</translation>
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
        <translation>De naam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Failed to create array!</source>
        <translation>Maken van array mislukt!</translation>
    </message>
    <message>
        <source>Create array succeed.</source>
        <translation>Array gemaakt.</translation>
    </message>
    <message>
        <source>Failed to get the information of physical disk!</source>
        <translation>Ophalen van informatie over fysieke schijf mislukt!</translation>
    </message>
    <message>
        <source>Quickly Initialize</source>
        <translation>Snel initialiseren</translation>
    </message>
    <message>
        <source>Foreground Initialize</source>
        <translation>Initialiseren op voorgrond</translation>
    </message>
    <message>
        <source>Background Initialize</source>
        <translation>Initialiseren op achtergrond</translation>
    </message>
    <message>
        <source>Not Initialized</source>
        <translation>Niet geïnitialiseerd</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Schijf %1</translation>
    </message>
</context>
<context>
    <name>CCreateArrayDlgClass</name>
    <message>
        <source>Array Name:</source>
        <translation>Arraynaam:</translation>
    </message>
    <message>
        <source>Array Type:</source>
        <translation>Arraytype:</translation>
    </message>
    <message>
        <source>Initialize Type:</source>
        <translation>Initialisatietype:</translation>
    </message>
    <message>
        <source>Physical Disk:</source>
        <translation>Fysieke schijf:</translation>
    </message>
    <message>
        <source>Array Capacity(GB):</source>
        <translation>Arraycapaciteit (GB):</translation>
    </message>
</context>
<context>
    <name>CCreateVirtualDiskDlg</name>
    <message>
        <source>Quickly Initialize</source>
        <translation>Snel initialiseren</translation>
    </message>
    <message>
        <source>Foreground Initialize</source>
        <translation>Initialiseren op voorgrond</translation>
    </message>
    <message>
        <source>Background Initialize</source>
        <translation>Initialiseren op achtergrond</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Capacity(GB)</source>
        <translation>Capaciteit (GB)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Allocated</source>
        <translation>Toegewezen</translation>
    </message>
    <message>
        <source>Unallocated</source>
        <translation>Niet toegewezen</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>De naam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Capacity cannot be empty.</source>
        <translation>De capaciteit mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Failed to create virtual disk!</source>
        <translation>Maken van virtuele schijf mislukt!</translation>
    </message>
    <message>
        <source>Create virtual disk succeed.</source>
        <translation>Virtuele schijf gemaakt.</translation>
    </message>
    <message>
        <source>Delete Virtual Disk</source>
        <translation>Virtuele schijf verwijderen</translation>
    </message>
    <message>
        <source>Delete virtual disk will make all the data of the virtual disk lost,are you sure you want to continue?</source>
        <translation>Bij verwijderen van de virtuele schijf gaan al haar gegevens verloren. Weet u zeker dat u wilt doorgaan?</translation>
    </message>
    <message>
        <source>Failed to delete virtual disk!</source>
        <translation>Verwijderen van virtuele schijf mislukt!</translation>
    </message>
    <message>
        <source>Delete virtual disk succeed.</source>
        <translation>Virtuele schijf verwijderd.</translation>
    </message>
    <message>
        <source>Failed to get array capacity allocation information!</source>
        <translation>Ophalen van toewijzingsinformatie van arraycapaciteit mislukt!</translation>
    </message>
    <message>
        <source>Failed to get the information of virtual disk!</source>
        <translation>Ophalen van informatie over virtuele schijf mislukt!</translation>
    </message>
</context>
<context>
    <name>CCreateVirtualDiskDlgClass</name>
    <message>
        <source>Array Name:</source>
        <translation>Arraynaam:</translation>
    </message>
    <message>
        <source>Virtual Disk Name:</source>
        <translation>Naam virtuele schijf:</translation>
    </message>
    <message>
        <source>Capacity(GB):</source>
        <translation>Capaciteit (GB):</translation>
    </message>
    <message>
        <source>Initialize Type:</source>
        <translation>Initialisatietype:</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Maken</translation>
    </message>
</context>
<context>
    <name>CMigrateArrayDlg</name>
    <message>
        <source>Disk %1</source>
        <translation>Schijf %1</translation>
    </message>
    <message>
        <source>Failed to migrate array!</source>
        <translation>Migreren van array mislukt!</translation>
    </message>
    <message>
        <source>This array cannot migrate to another RAID level.</source>
        <translation>Deze array kan niet naar een ander RAID-niveau migreren.</translation>
    </message>
</context>
<context>
    <name>CMigrateArrayDlgClass</name>
    <message>
        <source>Array Name:</source>
        <translation>Arraynaam:</translation>
    </message>
    <message>
        <source>Array Type:</source>
        <translation>Arraytype:</translation>
    </message>
    <message>
        <source>Array Disk:</source>
        <translation>Arrayschijf:</translation>
    </message>
    <message>
        <source>Physical Disk:</source>
        <translation>Fysieke schijf:</translation>
    </message>
</context>
<context>
    <name>CRaidConfigDlg</name>
    <message>
        <source>HDD No.</source>
        <translation>HDD-nr.</translation>
    </message>
    <message>
        <source>Capacity(GB)</source>
        <translation>Capaciteit (GB)</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>Array</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>Serienr.</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Free Space(GB)/Capacity(GB)</source>
        <translation>Vrije ruimte (GB)/Capaciteit (GB)</translation>
    </message>
    <message>
        <source>Physical Disk</source>
        <translation>Fysieke schijf</translation>
    </message>
    <message>
        <source>Spare Disk</source>
        <translation>Reserveschijf</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Taak</translation>
    </message>
    <message>
        <source>Open Upgrade File</source>
        <translation>Upgradebestand openen</translation>
    </message>
    <message>
        <source>Upgrade Files</source>
        <translation>Upgradebestanden</translation>
    </message>
    <message>
        <source>Failure to obtain raid capability set! Error code:</source>
        <translation>Ophalen van RAID-mogelijkheden mislukt! Foutcode:</translation>
    </message>
    <message>
        <source>Failed to get the information of physical disk!</source>
        <translation>Ophalen van informatie over fysieke schijf mislukt!</translation>
    </message>
    <message>
        <source>Failed to get the information of array!</source>
        <translation>Ophalen van arrayinformatie mislukt!</translation>
    </message>
    <message>
        <source>Failed to get the information of virtual disk!</source>
        <translation>Ophalen van informatie over virtuele schijf mislukt!</translation>
    </message>
    <message>
        <source>Non-Spare</source>
        <translation>Geen reserve</translation>
    </message>
    <message>
        <source>Set Spare</source>
        <translation>Als reserve instellen</translation>
    </message>
    <message>
        <source>Quick Config</source>
        <translation>Snelle config.</translation>
    </message>
    <message>
        <source>Create Array</source>
        <translation>Array maken</translation>
    </message>
    <message>
        <source>Failed to set the disk as Non-spare disk!</source>
        <translation>Instellen van schijf als geen reserveschijf mislukt!</translation>
    </message>
    <message>
        <source>Delete Array</source>
        <translation>Array verwijderen</translation>
    </message>
    <message>
        <source>Delete array will make all the data of the array lost,are you sure you want to continue?</source>
        <translation>Bij verwijderen van de array gaan al haar gegevens verloren. Weet u zeker dat u wilt doorgaan?</translation>
    </message>
    <message>
        <source>Failed to delete array!</source>
        <translation>Verwijderen van array mislukt!</translation>
    </message>
    <message>
        <source>Delete array succeed.</source>
        <translation>Array verwijderd.</translation>
    </message>
    <message>
        <source>Rebuild Array</source>
        <translation>Array herbouwen</translation>
    </message>
    <message>
        <source>Migrate Array</source>
        <translation>Array migreren</translation>
    </message>
    <message>
        <source>Failed to get array capacity allocation information!</source>
        <translation>Ophalen van toewijzingsinformatie van arraycapaciteit mislukt!</translation>
    </message>
    <message>
        <source>Create Virtual Disk</source>
        <translation>Virtuele schijf maken</translation>
    </message>
    <message>
        <source>Failed to fix virtual disk!</source>
        <translation>Herstellen van virtuele schijf mislukt!</translation>
    </message>
    <message>
        <source>Fix virtual disk succeed.</source>
        <translation>Virtuele schijf hersteld.</translation>
    </message>
    <message>
        <source>Delete Virtual Disk</source>
        <translation>Virtuele schijf verwijderen</translation>
    </message>
    <message>
        <source>Delete virtual disk will make all the data of the virtual disk lost,are you sure you want to continue?</source>
        <translation>Bij verwijderen van de virtuele schijf gaan al haar gegevens verloren. Weet u zeker dat u wilt doorgaan?</translation>
    </message>
    <message>
        <source>Failed to delete virtual disk!</source>
        <translation>Verwijderen van virtuele schijf mislukt!</translation>
    </message>
    <message>
        <source>Delete virtual disk succeed.</source>
        <translation>Virtuele schijf verwijderd.</translation>
    </message>
    <message>
        <source>Failed to get the information of RAID adapter!</source>
        <translation>Ophalen van informatie over RAID-adapter mislukt!</translation>
    </message>
    <message>
        <source>Save RAID adapter information succeed.</source>
        <translation>Informatie RAID-adapter opgeslagen.</translation>
    </message>
    <message>
        <source>Failed to save RAID adapter information!</source>
        <translation>Opslaan van informatie RAID-adapter mislukt!</translation>
    </message>
    <message>
        <source>Upgrade failed!</source>
        <translation>Upgrade mislukt!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Upgrade is successful, please reboot remote device.</source>
        <translation>Upgrade gelukt, herstart het externe apparaat.</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Herstarten mislukt!</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>Herstart gelukt.</translation>
    </message>
    <message>
        <source>Rescan raid succeed.</source>
        <translation>RAID opnieuw gescand.</translation>
    </message>
    <message>
        <source>Rescan raid failed.</source>
        <translation>Opnieuw scannen van RAID mislukt.</translation>
    </message>
    <message>
        <source>Rescan raid, please don&apos;t close the window...</source>
        <translation>RAID wordt opnieuw gescand, sluit het venster niet...</translation>
    </message>
    <message>
        <source>The device is not support.</source>
        <translation>Het apparaat ondersteunt dit niet.</translation>
    </message>
    <message>
        <source>Unplug disk succeed.</source>
        <translation>De schijf is veilig verwijderd.</translation>
    </message>
    <message>
        <source>Unplug disk failed.</source>
        <translation>Veilig verwijderen van de schijf mislukt.</translation>
    </message>
    <message>
        <source>Unplug disk, please don&apos;t close the window...</source>
        <translation>Schijf wordt verwijderd, sluit het venster niet...</translation>
    </message>
    <message>
        <source>The array is not exist.</source>
        <translation>De array bestaat niet.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Network is broken, unknown status.</source>
        <translation>Netwerk onderbroken, status onbekend.</translation>
    </message>
    <message>
        <source>Document language upgrade version does not match.</source>
        <translation>De taal van het upgradebestand komt niet overeen.</translation>
    </message>
</context>
<context>
    <name>CRaidConfigDlgClass</name>
    <message>
        <source>Physical Disk</source>
        <translation>Fysieke schijf</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Herscannen</translation>
    </message>
    <message>
        <source>Quick Config</source>
        <translation>Snelle config.</translation>
    </message>
    <message>
        <source>Create Array</source>
        <translation>Array maken</translation>
    </message>
    <message>
        <source>Set Spare</source>
        <translation>Als reserve instellen</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>Array</translation>
    </message>
    <message>
        <source>Unplug savely</source>
        <translation>Veilig verwijderen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Rebuild</source>
        <translation>Herbouwen</translation>
    </message>
    <message>
        <source>Migrate</source>
        <translation>Migreren</translation>
    </message>
    <message>
        <source>Create VD</source>
        <translation>Virt. schijf maken</translation>
    </message>
    <message>
        <source>Virtual Disk</source>
        <translation>Virtuele schijf</translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>RAID Adapter</source>
        <translation>RAID-adapter</translation>
    </message>
    <message>
        <source>Adapter Information</source>
        <translation>Adapterinformatie</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versie:</translation>
    </message>
    <message>
        <source>Interface Number:</source>
        <translation>Aantal interfaces:</translation>
    </message>
    <message>
        <source>Interface Type:</source>
        <translation>Interfacetype:</translation>
    </message>
    <message>
        <source>Array Number:</source>
        <translation>Aantal arrays:</translation>
    </message>
    <message>
        <source>Virtual Disk Number:</source>
        <translation>Aantal virtuele schijven:</translation>
    </message>
    <message>
        <source>RAID Type:</source>
        <translation>RAID-type:</translation>
    </message>
    <message>
        <source>Migrate Supported:</source>
        <translation>Migratie ondersteund:</translation>
    </message>
    <message>
        <source>Expand Supported:</source>
        <translation>Uitbreiding ondersteund:</translation>
    </message>
    <message>
        <source>Auto Rebuild</source>
        <translation>Automatisch herbouwen</translation>
    </message>
    <message>
        <source>Adapter Upgrade</source>
        <translation>Adapterupgrade</translation>
    </message>
    <message>
        <source>Upgrade File:</source>
        <translation>Upgradebestand:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Upgraden</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Voortgang:</translation>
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
        <translation>Schijf %1</translation>
    </message>
    <message>
        <source>Failed to rebuild array!</source>
        <translation>Herbouwen van array mislukt!</translation>
    </message>
    <message>
        <source>Rebuild array succeed.</source>
        <translation>Array herbouwd.</translation>
    </message>
</context>
<context>
    <name>CRebuildArrayDlgClass</name>
    <message>
        <source>Array Name:</source>
        <translation>Arraynaam:</translation>
    </message>
    <message>
        <source>Array Type:</source>
        <translation>Arraytype:</translation>
    </message>
    <message>
        <source>Array Disk:</source>
        <translation>Arrayschijf:</translation>
    </message>
    <message>
        <source>Physical Disk:</source>
        <translation>Fysieke schijf:</translation>
    </message>
</context>
<context>
    <name>CSetSpareDlg</name>
    <message>
        <source>Disk %1</source>
        <translation>Schijf %1</translation>
    </message>
    <message>
        <source>Failed to set spare disk!</source>
        <translation>Instellen van reserveschijf mislukt!</translation>
    </message>
    <message>
        <source>Set spare disk succeed.</source>
        <translation>Reserveschijf ingesteld.</translation>
    </message>
</context>
<context>
    <name>CSetSpareDlgClass</name>
    <message>
        <source>Physical Disk:</source>
        <translation>Fysieke schijf:</translation>
    </message>
    <message>
        <source>Spare Disk Type:</source>
        <translation>Type reserveschijf:</translation>
    </message>
    <message>
        <source>Global Spare Disk</source>
        <translation>Globale reserveschijf</translation>
    </message>
</context>
<context>
    <name>CDecoderOutputDialog</name>
    <message>
        <source>Modify Decoder Output</source>
        <translation>Decoderuitgang wijzigen</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>The output name cannot be empty.</source>
        <translation>De uitgangsnaam mag niet leeg zijn.</translation>
    </message>
</context>
<context>
    <name>DlgTVWallDecOut</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Output Name:</source>
        <translation>Uitgangsnaam:</translation>
    </message>
    <message>
        <source>Video Format:</source>
        <translation>Videoformaat:</translation>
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
        <translation>Weergaveformaat:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Resolutie:</translation>
    </message>
</context>
<context>
    <name>Monitor</name>
    <message>
        <source>Start Decode</source>
        <translation>Decoderen starten</translation>
    </message>
    <message>
        <source>Stop Decode</source>
        <translation>Decoderen stoppen</translation>
    </message>
    <message>
        <source>Start Cycle Decode</source>
        <translation>Cyclisch decoderen starten</translation>
    </message>
    <message>
        <source>Stop Cycle Decode</source>
        <translation>Cyclisch decoderen stoppen</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Geluid aan</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Geluid uit</translation>
    </message>
</context>
<context>
    <name>TvwallModeConfig</name>
    <message>
        <source>BNC Mode</source>
        <translation>BNC-modus</translation>
    </message>
    <message>
        <source>VGA &amp;&amp; HDMI &amp;&amp; DVI Mode</source>
        <translation>VGA &amp;&amp; HDMI &amp;&amp; DVI-modus</translation>
    </message>
    <message>
        <source>Mixed Mode</source>
        <translation>Gemengde modus</translation>
    </message>
    <message>
        <source>Select Mode</source>
        <translation>Modus selecteren</translation>
    </message>
</context>
<context>
    <name>TvwallModeConfigDlg</name>
    <message>
        <source>TvwallModeConfig</source>
        <translation>TvwallModeConfig</translation>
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
        <translation>Eén deel</translation>
    </message>
    <message>
        <source>Four Division</source>
        <translation>Vier delen</translation>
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
        <translation>Links uitlijnen</translation>
    </message>
    <message>
        <source>Align Rights</source>
        <translation>Rechts uitlijnen</translation>
    </message>
    <message>
        <source>Align Tops</source>
        <translation>Boven uitlijnen</translation>
    </message>
    <message>
        <source>Align Bottoms</source>
        <translation>Onder uitlijnen</translation>
    </message>
    <message>
        <source>Make Same Horizontal Space</source>
        <translation>Gelijke horizontale afstand</translation>
    </message>
    <message>
        <source>Make Same Vertical Space</source>
        <translation>Gelijke verticale afstand</translation>
    </message>
    <message>
        <source>Make Same Width</source>
        <translation>Gelijke breedte</translation>
    </message>
    <message>
        <source>Make Same Height</source>
        <translation>Gelijke hoogte</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>Alles uitvouwen</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Alles samenvouwen</translation>
    </message>
    <message>
        <source>The monitor existing.</source>
        <translation>De monitor bestaat al.</translation>
    </message>
    <message>
        <source>No Available Decode Channels.</source>
        <translation>Geen decodeerkanalen beschikbaar.</translation>
    </message>
    <message>
        <source>VQ7100RT only support output at the same time.</source>
        <translation>VQ7100RT ondersteunt slechts één uitgang tegelijk.</translation>
    </message>
    <message>
        <source>Dynamic decode configuration save failed!</source>
        <translation>Opslaan van configuratie dynamisch decoderen mislukt!</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Opslaan...</translation>
    </message>
    <message>
        <source>The layout is still being saved. The wall can be edited again once the decoders answer.</source>
        <translation>De indeling wordt nog opgeslagen. De videowand kan weer worden bewerkt zodra de decoders antwoorden.</translation>
    </message>
    <message>
        <source>Start Dynamic Decode</source>
        <translation>Dynamisch decoderen starten</translation>
    </message>
    <message>
        <source>Camera is not online.</source>
        <translation>Camera is niet online.</translation>
    </message>
    <message>
        <source>Zero channel is not support.</source>
        <translation>Nulkanaal wordt niet ondersteund.</translation>
    </message>
    <message>
        <source>Start Cycle Decode</source>
        <translation>Cyclisch decoderen starten</translation>
    </message>
    <message>
        <source>Unknow error!</source>
        <translation>Onbekende fout!</translation>
    </message>
    <message>
        <source>Can not get enable decode channel!</source>
        <translation>Kan geen ingeschakeld decodeerkanaal krijgen!</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Aanmelden mislukt!</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Layout saved on %1; not sent to %2.</source>
        <translation>Indeling opgeslagen op %1; niet verzonden naar %2.</translation>
    </message>
</context>
<context>
    <name>TvwallViewClass</name>
    <message>
        <source>TvwallView</source>
        <translation>TvwallView</translation>
    </message>
    <message>
        <source>Decoder Management</source>
        <translation>Decoderbeheer</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Preview Mode</source>
        <translation>Live-beeldmodus</translation>
    </message>
    <message>
        <source>Alarm Mode</source>
        <translation>Alarmmodus</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>PTZ-bediening</translation>
    </message>
    <message>
        <source>Start Decode</source>
        <translation>Decoderen starten</translation>
    </message>
    <message>
        <source>Stop Decode</source>
        <translation>Decoderen stoppen</translation>
    </message>
    <message>
        <source>Start Cycle Decode</source>
        <translation>Cyclisch decoderen starten</translation>
    </message>
    <message>
        <source>Stop Cycle Decode</source>
        <translation>Cyclisch decoderen stoppen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>AddDVRWidgetClass</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Private Domain</source>
        <translation>Privédomein</translation>
    </message>
    <message>
        <source>Add Thrid-Party IPC</source>
        <translation>IPC van derden toevoegen</translation>
    </message>
    <message>
        <source>Nick Name:</source>
        <translation>Bijnaam:</translation>
    </message>
    <message>
        <source>Protocol Type:</source>
        <translation>Protocoltype:</translation>
    </message>
    <message>
        <source>IP Server</source>
        <translation>IP-server</translation>
    </message>
    <message>
        <source>OmDDNS</source>
        <translation>OmDDNS</translation>
    </message>
    <message>
        <source>Login Type:</source>
        <translation>Aanmeldtype:</translation>
    </message>
    <message>
        <source>IP/DDNS</source>
        <translation>IP/DDNS</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>Apparaat-ID</translation>
    </message>
    <message>
        <source>IP/DDNS:</source>
        <translation>IP/DDNS:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Poort:</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Apparaatnaam:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Factroy Type:</source>
        <translation>Fabrikanttype:</translation>
    </message>
    <message>
        <source>Channel Number:</source>
        <translation>Kanalen:</translation>
    </message>
    <message>
        <source>Import to Group</source>
        <translation>Importeren in groep</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>Serienr. apparaat:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>Apparaat-ID:</translation>
    </message>
    <message>
        <source>Device Name / Serial No.</source>
        <translation>Apparaatnaam / serienr.</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>Serveradres:</translation>
    </message>
    <message>
        <source>Server Port:</source>
        <translation>Serverpoort:</translation>
    </message>
    <message>
        <source>Device Domain Name:</source>
        <translation>Domeinnaam apparaat:</translation>
    </message>
</context>
<context>
    <name>CAddDeviceThread</name>
    <message>
        <source>Add Device</source>
        <translation>Apparaat toevoegen</translation>
    </message>
    <message>
        <source>Add Decoder</source>
        <translation>Decoder toevoegen</translation>
    </message>
    <message>
        <source>Add NVR</source>
        <translation>NVR toevoegen</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>Verbinden met het apparaat mislukt.</translation>
    </message>
    <message>
        <source>Import Camera</source>
        <translation>Camera&apos;s importeren</translation>
    </message>
</context>
<context>
    <name>CAddDvrLoginThread</name>
    <message>
        <source>Please wait...</source>
        <translation>Even geduld...</translation>
    </message>
</context>
<context>
    <name>CBasePlayWnd</name>
    <message>
        <source>Player</source>
        <translation>Speler</translation>
    </message>
    <message>
        <source>Start Local Playback</source>
        <translation>Lokaal afspelen starten</translation>
    </message>
    <message>
        <source>Stop Local Playback</source>
        <translation>Lokaal afspelen stoppen</translation>
    </message>
    <message>
        <source>Start playback failed!</source>
        <translation>Starten van afspelen mislukt!</translation>
    </message>
    <message>
        <source>Select Video File</source>
        <translation>Videobestand selecteren</translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation>Videobestanden</translation>
    </message>
    <message>
        <source>The video file does not support voice.</source>
        <translation>Het videobestand ondersteunt geen geluid.</translation>
    </message>
    <message>
        <source>Snapshot failed!</source>
        <translation>Momentopname mislukt!</translation>
    </message>
</context>
<context>
    <name>CBasePreviewPlayFrame</name>
    <message>
        <source>Start Preview Record</source>
        <translation>Opname live beeld starten</translation>
    </message>
    <message>
        <source>Stop Preview Record</source>
        <translation>Opname live beeld stoppen</translation>
    </message>
</context>
<context>
    <name>CBroadCastThread</name>
    <message>
        <source>Stop Broadcast</source>
        <translation>Uitzending stoppen</translation>
    </message>
    <message>
        <source>No broadcast privilege.</source>
        <translation>Geen recht voor uitzenden.</translation>
    </message>
    <message>
        <source>Start broadcast failed!</source>
        <translation>Starten van uitzending mislukt!</translation>
    </message>
    <message>
        <source>Start Broadcast</source>
        <translation>Uitzending starten</translation>
    </message>
</context>
<context>
    <name>CBroadCastWidget</name>
    <message>
        <source>Broadcast</source>
        <translation>Uitzenden</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Verwerken...</translation>
    </message>
    <message>
        <source>Start broadcast succeed.</source>
        <translation>Uitzending gestart.</translation>
    </message>
    <message>
        <source>Stop broadcast succeed.</source>
        <translation>Uitzending gestopt.</translation>
    </message>
</context>
<context>
    <name>CConfirmUpgradeDialog</name>
    <message>
        <source>Upgrade now?</source>
        <translation>Nu upgraden?</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Password mismatch!</source>
        <translation>Wachtwoord komt niet overeen!</translation>
    </message>
</context>
<context>
    <name>CDeviceManageClass</name>
    <message>
        <source>CDeviceManage</source>
        <translation>CDeviceManage</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Voeg toe</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Wijzig</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijder</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Config.</translation>
    </message>
    <message>
        <source>Show online devices</source>
        <translation>Online apparaten tonen</translation>
    </message>
</context>
<context>
    <name>CDevinfoMoreWidget</name>
    <message>
        <source>Get Device information failed.</source>
        <translation>Ophalen van apparaatinformatie mislukt.</translation>
    </message>
    <message>
        <source>Get Disk Capacity information failed.</source>
        <translation>Ophalen van schijfcapaciteit mislukt.</translation>
    </message>
    <message>
        <source>Total Disk Capacity(GB):</source>
        <translation>Totale schijfcapaciteit (GB):</translation>
    </message>
    <message>
        <source>Total Free Space(GB):</source>
        <translation>Totale vrije ruimte (GB):</translation>
    </message>
</context>
<context>
    <name>CDisplayPicture</name>
    <message>
        <source>Local Snapshots</source>
        <translation>Lokale momentopnamen</translation>
    </message>
    <message>
        <source>The start time should be earlier than  end time.</source>
        <translation>De starttijd moet vóór de eindtijd liggen.</translation>
    </message>
    <message>
        <source>Only support the snapshot query within one month period.</source>
        <translation>Momentopnamen kunnen alleen binnen een periode van één maand worden gezocht.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Pad:</translation>
    </message>
    <message>
        <source>Create Time:</source>
        <translation>Aanmaaktijd:</translation>
    </message>
    <message>
        <source>Size(KB):</source>
        <translation>Grootte (kB):</translation>
    </message>
    <message>
        <source>The size of file(s) should be less than 5M.</source>
        <translation>De bestandsgrootte moet kleiner zijn dan 5 MB.</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Momentopname</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Beeld</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>Bestand verwijderen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected files?</source>
        <translation>Weet u zeker dat u de geselecteerde bestanden wilt verwijderen?</translation>
    </message>
    <message>
        <source>Remove file failed!</source>
        <translation>Verwijderen van bestand mislukt!</translation>
    </message>
    <message>
        <source>No backup capture file privilege.</source>
        <translation>Geen recht voor back-up van vastgelegde bestanden.</translation>
    </message>
    <message>
        <source>Please choose a picture.</source>
        <translation>Kies een afbeelding.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Some files are already exist, do you want overwrite them?</source>
        <translation>Sommige bestanden bestaan al, wilt u ze overschrijven?</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Schrijven...</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>Afbeeldingsbestanden</translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation>Videobestanden</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <source>Save as successed.</source>
        <translation>Opslaan als gelukt.</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>Bestanden:</translation>
    </message>
    <message>
        <source>Save as failed!</source>
        <translation>Opslaan als mislukt!</translation>
    </message>
</context>
<context>
    <name>CDisplayPlayBackVideo</name>
    <message>
        <source>Size(MB):</source>
        <translation>Grootte (MB):</translation>
    </message>
    <message>
        <source>Local Clips</source>
        <translation>Lokale clips</translation>
    </message>
    <message>
        <source>No backup record file privilege.</source>
        <translation>Geen recht voor back-up van opnamebestanden.</translation>
    </message>
    <message>
        <source>Please choose a clip.</source>
        <translation>Kies een clip.</translation>
    </message>
    <message>
        <source>The size of file(s) should be less then 5M.</source>
        <translation>De bestandsgrootte moet kleiner zijn dan 5 MB.</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Opname</translation>
    </message>
    <message>
        <source>clip</source>
        <translation>clip</translation>
    </message>
</context>
<context>
    <name>CGroupInfoWnd</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>De naam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>This group name already exist.</source>
        <translation>Deze groepsnaam bestaat al.</translation>
    </message>
</context>
<context>
    <name>CGuideDialog</name>
    <message>
        <source>Guide</source>
        <translation>Wizard</translation>
    </message>
    <message>
        <source>Entering Guide</source>
        <translation>Wizard starten</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Voltooid</translation>
    </message>
</context>
<context>
    <name>CGuideDialogClass</name>
    <message>
        <source>Welcome to the Vantic monitoring camera add Wizard</source>
        <translation>Welkom bij de wizard voor het toevoegen van bewakingscamera&apos;s van Vantic</translation>
    </message>
    <message>
        <source>This wizard helps you configure Vantic needed to run the monitoring camera are added,to ensure the normal operation of.</source>
        <translation>Deze wizard helpt u de bewakingscamera&apos;s toe te voegen die Vantic nodig heeft om normaal te werken.</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Apparaat toevoegen</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Groep toevoegen</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>Add Success</source>
        <translation>Toegevoegd</translation>
    </message>
    <message>
        <source>Device management or import camera all can add device</source>
        <translation>Zowel apparaatbeheer als camera-import kan apparaten toevoegen</translation>
    </message>
    <message>
        <source>This software is a packet based on control camera management</source>
        <translation>Deze software beheert camera&apos;s in groepen</translation>
    </message>
    <message>
        <source>Please choose to import into group of monitoring camera are introduced</source>
        <translation>Kies de groep waarin de bewakingscamera&apos;s worden geïmporteerd</translation>
    </message>
    <message>
        <source>Add camera success!</source>
        <translation>Camera toegevoegd!</translation>
    </message>
</context>
<context>
    <name>CImportComboBoxModel</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
</context>
<context>
    <name>CImportDevTree</name>
    <message>
        <source>Login failed!</source>
        <translation>Aanmelden mislukt!</translation>
    </message>
</context>
<context>
    <name>CImportGroupWidget</name>
    <message>
        <source>No add group privilege.</source>
        <translation>Geen recht om groepen toe te voegen.</translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation>Het maximale aantal groepen is bereikt.</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Groep toevoegen</translation>
    </message>
    <message>
        <source>No modify group privilege.</source>
        <translation>Geen recht om groepen te wijzigen.</translation>
    </message>
    <message>
        <source>Modify Group</source>
        <translation>Groep wijzigen</translation>
    </message>
    <message>
        <source>No modify stream privilege.</source>
        <translation>Geen recht om streams te wijzigen.</translation>
    </message>
    <message>
        <source>Modify Camera</source>
        <translation>Camera wijzigen</translation>
    </message>
    <message>
        <source>No remove stream privilege.</source>
        <translation>Geen recht om streams te verwijderen.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>This camera is at preview or playback. Are you sure want to delete?</source>
        <translation>Deze camera is live of wordt afgespeeld. Weet u zeker dat u deze wilt verwijderen?</translation>
    </message>
    <message>
        <source>Remove Camera</source>
        <translation>Camera verwijderen</translation>
    </message>
    <message>
        <source>No remove group privilege.</source>
        <translation>Geen recht om groepen te verwijderen.</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback in this group. Are you sure want to delete?</source>
        <translation>Een camera in deze groep is live of wordt afgespeeld. Weet u zeker dat u deze wilt verwijderen?</translation>
    </message>
    <message>
        <source>Are you sure want to delete?</source>
        <translation>Weet u zeker dat u wilt verwijderen?</translation>
    </message>
    <message>
        <source>Remove Group</source>
        <translation>Groep verwijderen</translation>
    </message>
    <message>
        <source>No operate stream privilege.</source>
        <translation>Geen recht om streams te bedienen.</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback in this group.</source>
        <translation>Een camera in deze groep is live of wordt afgespeeld.</translation>
    </message>
    <message>
        <source>Move cameras failed!</source>
        <translation>Verplaatsen van camera&apos;s mislukt!</translation>
    </message>
    <message>
        <source>This group has maximum cameras.</source>
        <translation>Deze groep bevat al het maximale aantal camera&apos;s.</translation>
    </message>
    <message>
        <source>The failed cameras(s) are:</source>
        <translation>Mislukte camera&apos;s:</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Update Camera Name</source>
        <translation>Cameranaam bijwerken</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>Alles uitvouwen</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Alles samenvouwen</translation>
    </message>
    <message>
        <source>Update camera name failed!</source>
        <translation>Bijwerken van cameranaam mislukt!</translation>
    </message>
</context>
<context>
    <name>CImportGroupWidgetClass</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>CImportStream</name>
    <message>
        <source>Please select a group.</source>
        <translation>Selecteer een groep.</translation>
    </message>
    <message>
        <source>Please select a single group.</source>
        <translation>Selecteer één groep.</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Importeren mislukt!</translation>
    </message>
    <message>
        <source>Already has maximum cameras.</source>
        <translation>Het maximale aantal camera&apos;s is al bereikt.</translation>
    </message>
    <message>
        <source>This group has maximum cameras.</source>
        <translation>Deze groep bevat al het maximale aantal camera&apos;s.</translation>
    </message>
    <message>
        <source>The failed channel(s) are:</source>
        <translation>Mislukte kanalen:</translation>
    </message>
    <message>
        <source>The selected channel(s) are already existed in the group.</source>
        <translation>De geselecteerde kanalen bestaan al in de groep.</translation>
    </message>
    <message>
        <source>All channel(s) of this device are already existed in the group.</source>
        <translation>Alle kanalen van dit apparaat bestaan al in de groep.</translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation>Geïmporteerd!</translation>
    </message>
    <message>
        <source>Please select camera.</source>
        <translation>Selecteer een camera.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Some camera under this group is being previewed. Are you sure to stop?</source>
        <translation>Een camera in deze groep wordt live bekeken. Weet u zeker dat u wilt stoppen?</translation>
    </message>
    <message>
        <source>Import Camera</source>
        <translation>Camera&apos;s importeren</translation>
    </message>
    <message>
        <source>This Group is cycle previewing. Are you sure to stop?</source>
        <translation>Deze groep toont cyclisch live beeld. Weet u zeker dat u wilt stoppen?</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>Verbinden met het apparaat mislukt.</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>Het maximale aantal apparaten is bereikt.</translation>
    </message>
    <message>
        <source>Add DVR</source>
        <translation>DVR toevoegen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Apparaat toevoegen</translation>
    </message>
    <message>
        <source>No modify device privilege.</source>
        <translation>Geen recht om apparaten te wijzigen.</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Verbindingsinstellingen</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Modify Device</source>
        <translation>Apparaat wijzigen</translation>
    </message>
    <message>
        <source>No remove device privilege.</source>
        <translation>Geen recht om apparaten te verwijderen.</translation>
    </message>
    <message>
        <source>There is some channel at preview or playback in this device. Are you sure to delete?</source>
        <translation>Een kanaal van dit apparaat is live of wordt afgespeeld. Weet u zeker dat u het wilt verwijderen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected device?</source>
        <translation>Weet u zeker dat u het geselecteerde apparaat wilt verwijderen?</translation>
    </message>
    <message>
        <source>Remove Device</source>
        <translation>Apparaat verwijderen</translation>
    </message>
    <message>
        <source>No add group privilege.</source>
        <translation>Geen recht om groepen toe te voegen.</translation>
    </message>
    <message>
        <source>No remote config privilege.</source>
        <translation>Geen recht voor configuratie op afstand.</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Aanmelden mislukt!</translation>
    </message>
</context>
<context>
    <name>CImportStreamClass</name>
    <message>
        <source>CImportStream</source>
        <translation>CImportStream</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>Apparaat selecteren</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Apparaat toevoegen</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>Alles uitvouwen</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Alles samenvouwen</translation>
    </message>
    <message>
        <source>Import Select</source>
        <translation>Selectie importeren</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>Alles importeren</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groep</translation>
    </message>
</context>
<context>
    <name>CLineEditDialog</name>
    <message>
        <source>Edit Tag</source>
        <translation>Tag bewerken</translation>
    </message>
    <message>
        <source>Tag Time:</source>
        <translation>Tagtijd:</translation>
    </message>
    <message>
        <source>Tag Name:</source>
        <translation>Tagnaam:</translation>
    </message>
    <message>
        <source>Tag name cannot be empty.</source>
        <translation>De tagnaam mag niet leeg zijn.</translation>
    </message>
</context>
<context>
    <name>CMainViewMulit</name>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>This operation will stop current group cycle, do you want continue?</source>
        <translation>Deze bewerking stopt de huidige groepscyclus, wilt u doorgaan?</translation>
    </message>
    <message>
        <source>This group is cycle preivewing. Are you sure to stop?</source>
        <translation>Deze groep toont cyclisch live beeld. Weet u zeker dat u wilt stoppen?</translation>
    </message>
    <message>
        <source>This operation will stop preview, do you want continue?</source>
        <translation>Deze bewerking stopt het live beeld, wilt u doorgaan?</translation>
    </message>
    <message>
        <source>Search failed!</source>
        <translation>Zoeken mislukt!</translation>
    </message>
    <message>
        <source>Stop Cycling</source>
        <translation>Cyclus stoppen</translation>
    </message>
    <message>
        <source>Start Cycling</source>
        <translation>Cyclus starten</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Opname stoppen</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Opname starten</translation>
    </message>
    <message>
        <source>No email privilege.</source>
        <translation>Geen e-mailrecht.</translation>
    </message>
    <message>
        <source>Do you want to configure email?</source>
        <translation>Wilt u e-mail configureren?</translation>
    </message>
    <message>
        <source>Synchronize time successful.</source>
        <translation>Tijd gesynchroniseerd.</translation>
    </message>
    <message>
        <source>Get stream state failed.</source>
        <translation>Ophalen van streamstatus mislukt.</translation>
    </message>
    <message>
        <source>Relay</source>
        <translation>Doorgestuurd</translation>
    </message>
</context>
<context>
    <name>CMainViewMulitWndClass</name>
    <message>
        <source>Start Viewing</source>
        <translation>Bekijken starten</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Email(less 5M)</source>
        <translation>E-mail (minder dan 5 MB)</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Scherm</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Momentopname</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Opname starten</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Start Cycling</source>
        <translation>Cyclus starten</translation>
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
        <translation>Afspelen starten</translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <translation>Afspelen stoppen</translation>
    </message>
</context>
<context>
    <name>CModifyPasswordDialog</name>
    <message>
        <source>Current password is insecure, please change the password.</source>
        <translation>Het huidige wachtwoord is onveilig, wijzig het wachtwoord.</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Nieuw wachtwoord:</translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation>Wachtwoord bevestigen:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bevestigen</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Het wachtwoord mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Password can contain only letters, digits and ASCII symbols.</source>
        <translation>Het wachtwoord mag alleen letters, cijfers en ASCII-tekens bevatten.</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>De ingevoerde wachtwoorden komen niet overeen.</translation>
    </message>
    <message>
        <source>Please do not use original password!</source>
        <translation>Gebruik niet het oorspronkelijke wachtwoord!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Password changed successfully!</source>
        <translation>Wachtwoord gewijzigd!</translation>
    </message>
    <message>
        <source>Password changed failed!</source>
        <translation>Wijzigen van wachtwoord mislukt!</translation>
    </message>
</context>
<context>
    <name>CPTZAddPatrolPath</name>
    <message>
        <source>Patrol time ranges from 1 to 30.</source>
        <translation>Patrouilletijd moet tussen 1 en 30 liggen.</translation>
    </message>
    <message>
        <source>Patrol speed ranges from 1 to 40.</source>
        <translation>Patrouillesnelheid moet tussen 1 en 40 liggen.</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Preset:</translation>
    </message>
    <message>
        <source>Patrol Time:</source>
        <translation>Patrouilletijd:</translation>
    </message>
    <message>
        <source>Patrol Speed:</source>
        <translation>Patrouillesnelheid:</translation>
    </message>
</context>
<context>
    <name>CPTZControlClass</name>
    <message>
        <source>One-Touch Focus</source>
        <translation>Scherpstellen met één knop</translation>
    </message>
    <message>
        <source>3D Positioning</source>
        <translation>3D-positionering</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>Wiper</source>
        <translation>Ruitenwisser</translation>
    </message>
    <message>
        <source>Lens Initialization</source>
        <translation>Lens initialiseren</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Patroon</translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation>Patrouille</translation>
    </message>
</context>
<context>
    <name>CPTZControlWnd</name>
    <message>
        <source>controls PTZ failed.</source>
        <translation>PTZ-bediening mislukt.</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Onekey focus failed.</source>
        <translation>Scherpstellen met één knop mislukt.</translation>
    </message>
    <message>
        <source>Reset length failed.</source>
        <translation>Lens resetten mislukt.</translation>
    </message>
    <message>
        <source>Preset </source>
        <translation>Preset </translation>
    </message>
    <message>
        <source>Call Preset</source>
        <translation>Preset oproepen</translation>
    </message>
    <message>
        <source>Add/Modify Preset</source>
        <translation>Preset toevoegen/wijzigen</translation>
    </message>
    <message>
        <source>Remove Preset</source>
        <translation>Preset verwijderen</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Call Pattern</source>
        <translation>Patroon oproepen</translation>
    </message>
    <message>
        <source>Stop Pattern</source>
        <translation>Patroon stoppen</translation>
    </message>
    <message>
        <source>Start Recording Pattern</source>
        <translation>Opname patroon starten</translation>
    </message>
    <message>
        <source>Stop Recording Pattern</source>
        <translation>Opname patroon stoppen</translation>
    </message>
    <message>
        <source>Call Patrol</source>
        <translation>Patrouille oproepen</translation>
    </message>
    <message>
        <source>Stop Patrol</source>
        <translation>Patrouille stoppen</translation>
    </message>
    <message>
        <source>Modify patrol point</source>
        <translation>Patrouillepunt wijzigen</translation>
    </message>
    <message>
        <source>Add Preset</source>
        <translation>Preset toevoegen</translation>
    </message>
    <message>
        <source>Modify Preset</source>
        <translation>Preset wijzigen</translation>
    </message>
    <message>
        <source>This preset name already exist.</source>
        <translation>Deze presetnaam bestaat al.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Are you sure want to delete?</source>
        <translation>Weet u zeker dat u wilt verwijderen?</translation>
    </message>
    <message>
        <source>Delete preset failed: </source>
        <translation>Verwijderen van preset mislukt: </translation>
    </message>
    <message>
        <source>Delete preset success.</source>
        <translation>Preset verwijderd.</translation>
    </message>
    <message>
        <source>Please stop recording pattern!</source>
        <translation>Stop de opname van het patroon!</translation>
    </message>
    <message>
        <source>Time can&apos;t be empty.</source>
        <translation>De tijd mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Speed can&apos;t be empty.</source>
        <translation>De snelheid mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>The total patrol path number has already achieved maximum.</source>
        <translation>Het totale aantal patrouilleroutes heeft het maximum bereikt.</translation>
    </message>
    <message>
        <source>Add patrol point</source>
        <translation>Patrouillepunt toevoegen</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>Route %1</translation>
    </message>
</context>
<context>
    <name>CPageMgr</name>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>This operation will stop all cycle preview, do you want continue?</source>
        <translation>Deze bewerking stopt alle cyclische live beelden, wilt u doorgaan?</translation>
    </message>
</context>
<context>
    <name>CPicturePlayWnd</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Picture Player</source>
        <translation>Afbeeldingsviewer</translation>
    </message>
    <message>
        <source>The picture could not be downloaded.</source>
        <translation>Het beeld kon niet worden gedownload.</translation>
    </message>
</context>
<context>
    <name>CPlayBackWidget</name>
    <message>
        <source>Window</source>
        <translation>Venster</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>Alles uitvouwen</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Alles samenvouwen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Do you want to stop playback?</source>
        <translation>Wilt u het afspelen stoppen?</translation>
    </message>
    <message>
        <source>Card cannot be empty.</source>
        <translation>De kaart mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Remote Recording Files Query</source>
        <translation>Externe opnamebestanden zoeken</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Smart Search</source>
        <translation>Slim zoeken</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Zoeken...</translation>
    </message>
    <message>
        <source>Please select a camera to search.</source>
        <translation>Selecteer een camera om te zoeken.</translation>
    </message>
    <message>
        <source>Set Synchronizing playback failed!</source>
        <translation>Instellen van gesynchroniseerd afspelen mislukt!</translation>
    </message>
    <message>
        <source>Set volume failed!</source>
        <translation>Instellen van volume mislukt!</translation>
    </message>
    <message>
        <source>Draw Area</source>
        <translation>Gebied tekenen</translation>
    </message>
    <message>
        <source>All Area</source>
        <translation>Volledig gebied</translation>
    </message>
    <message>
        <source>Clear Area</source>
        <translation>Gebied wissen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Previous Event</source>
        <translation>Vorige gebeurtenis</translation>
    </message>
    <message>
        <source>Next Event</source>
        <translation>Volgende gebeurtenis</translation>
    </message>
    <message>
        <source>Close Analysis</source>
        <translation>Analyse sluiten</translation>
    </message>
    <message>
        <source>P2P</source>
        <translation>P2P</translation>
    </message>
    <message>
        <source>Relay</source>
        <translation>Doorgestuurd</translation>
    </message>
</context>
<context>
    <name>CPlayWndFrame</name>
    <message>
        <source>Digital Zoom</source>
        <translation>Digitale zoom</translation>
    </message>
</context>
<context>
    <name>CPlaybackDownLoad</name>
    <message>
        <source>Wait</source>
        <translation>Wachten</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Starttijd</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Eindtijd</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation>Tagnaam</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>Tagtijd</translation>
    </message>
    <message>
        <source>Files download</source>
        <translation>Bestanden downloaden</translation>
    </message>
    <message>
        <source>The segment</source>
        <translation>Het segment</translation>
    </message>
    <message>
        <source>the start time should be earlier than end time.</source>
        <translation>de starttijd moet vóór de eindtijd liggen.</translation>
    </message>
    <message>
        <source>The time cross.</source>
        <translation>De tijden overlappen.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>Starten van extern downloaden mislukt!</translation>
    </message>
    <message>
        <source>Flow control set when downloading.</source>
        <translation>Datatransportbesturing ingesteld tijdens downloaden.</translation>
    </message>
    <message>
        <source>Flow control set successful.</source>
        <translation>Datatransportbesturing ingesteld.</translation>
    </message>
    <message>
        <source>Flow control set failed.</source>
        <translation>Instellen van datatransportbesturing mislukt.</translation>
    </message>
    <message>
        <source>Start Remote Files Download</source>
        <translation>Downloaden externe bestanden starten</translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation>Handmatig gestopt</translation>
    </message>
    <message>
        <source>Stop Remote Files Download</source>
        <translation>Downloaden externe bestanden stoppen</translation>
    </message>
    <message>
        <source>Download Completed.</source>
        <translation>Downloaden voltooid.</translation>
    </message>
    <message>
        <source>Download Exception.</source>
        <translation>Downloaduitzondering.</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>Downloaduitzondering</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>Downloaden voltooid</translation>
    </message>
</context>
<context>
    <name>CPlaybackDownloadClass</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Download By File</source>
        <translation>Downloaden op bestand</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Starttijd</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Eindtijd</translation>
    </message>
    <message>
        <source>Time Period 1</source>
        <translation>Tijdvak 1</translation>
    </message>
    <message>
        <source>Time Period 2</source>
        <translation>Tijdvak 2</translation>
    </message>
    <message>
        <source>Time Period 3</source>
        <translation>Tijdvak 3</translation>
    </message>
    <message>
        <source>Time Period 4</source>
        <translation>Tijdvak 4</translation>
    </message>
    <message>
        <source>Download By Time</source>
        <translation>Downloaden op tijd</translation>
    </message>
    <message>
        <source>Download Tags</source>
        <translation>Tags downloaden</translation>
    </message>
    <message>
        <source>All selected files size:</source>
        <translation>Grootte van alle geselecteerde bestanden:</translation>
    </message>
    <message>
        <source>The remaining disk space size:</source>
        <translation>Resterende schijfruimte:</translation>
    </message>
    <message>
        <source>Flow Control(kbps):</source>
        <translation>Datatransportbesturing (kbps):</translation>
    </message>
    <message>
        <source>ranges from 0 to 49152</source>
        <translation>van 0 tot 49152</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Instellen</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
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
        <translation>Tagnaam</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>Tagtijd</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Locatie</translation>
    </message>
    <message>
        <source>Please stop download tag first.</source>
        <translation>Stop eerst het downloaden van de tag.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the tag?</source>
        <translation>Weet u zeker dat u de tag wilt verwijderen?</translation>
    </message>
</context>
<context>
    <name>CPlaybackSearchThread</name>
    <message>
        <source>Search for label files failed.</source>
        <translation>Zoeken naar labelbestanden mislukt.</translation>
    </message>
    <message>
        <source>Searching completed.</source>
        <translation>Zoeken voltooid.</translation>
    </message>
    <message>
        <source>no smart file.</source>
        <translation>geen slim bestand.</translation>
    </message>
    <message>
        <source>Failed to find file camera(s) are:</source>
        <translation>Camera&apos;s waarvoor geen bestand werd gevonden:</translation>
    </message>
</context>
<context>
    <name>CPlaybackTagToolBar</name>
    <message>
        <source>Quick Add Tag</source>
        <translation>Snel tag toevoegen</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>Aangepaste tag toevoegen</translation>
    </message>
    <message>
        <source>Edit Tag</source>
        <translation>Tag bewerken</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>CPlaybackWidgetClass</name>
    <message>
        <source>CPlayBackWidget</source>
        <translation>CPlayBackWidget</translation>
    </message>
    <message>
        <source>File Type:</source>
        <translation>Bestandstype:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Synchronous Playback</source>
        <translation>Gesynchroniseerd afspelen</translation>
    </message>
    <message>
        <source>Synchronous</source>
        <translation>Gesynchroniseerd</translation>
    </message>
    <message>
        <source>Query By Card No.</source>
        <translation>Zoeken op kaartnr.</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>StopAll</source>
        <translation>Alles stoppen</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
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
        <translation>Snel tag toevoegen</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>Aangepaste tag toevoegen</translation>
    </message>
    <message>
        <source>DownLoad Tag</source>
        <translation>Tag downloaden</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Momentopname</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Opname starten</translation>
    </message>
    <message>
        <source>Start Talking</source>
        <translation>Intercom starten</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>Camerastatus</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>Camera configureren</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>Live beeld stoppen</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Wisselen</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Geluid aan</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Digitale zoom</translation>
    </message>
    <message>
        <source>Open Voice</source>
        <translation>Spraak aan</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Snel</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langzaam</translation>
    </message>
    <message>
        <source>Single Frame</source>
        <translation>Enkel frame</translation>
    </message>
    <message>
        <source>tracking zoom ratio</source>
        <translation>zoomfactor volgen</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Terug</translation>
    </message>
</context>
<context>
    <name>CPreviewPlayDlg</name>
    <message>
        <source>Preview</source>
        <translation>Live beeld</translation>
    </message>
    <message>
        <source>Preview failed!</source>
        <translation>Live beeld mislukt!</translation>
    </message>
</context>
<context>
    <name>CPreviewPlayWnd</name>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>Stream ophalen mislukt, opnieuw verbinden.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>No preview privilege.</source>
        <translation>Geen recht voor live beeld.</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Opname stoppen</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Opname starten</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Geluid uit</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Geluid aan</translation>
    </message>
    <message>
        <source>The disk free space is not enough for recording.</source>
        <translation>Onvoldoende vrije schijfruimte voor opname.</translation>
    </message>
    <message>
        <source>Reconnect successful.</source>
        <translation>Opnieuw verbonden.</translation>
    </message>
    <message>
        <source>start 3D position failed.</source>
        <translation>Starten van 3D-positionering mislukt.</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Normal Play</source>
        <translation>Normaal afspelen</translation>
    </message>
    <message>
        <source> No remote record privilege.</source>
        <translation> Geen recht voor externe opname.</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>Starten van opname mislukt.</translation>
    </message>
    <message>
        <source>Add tag failed!</source>
        <translation>Toevoegen van tag mislukt!</translation>
    </message>
    <message>
        <source>Please stop download first.</source>
        <translation>Stop eerst het downloaden.</translation>
    </message>
    <message>
        <source>Add Custom Tag</source>
        <translation>Aangepaste tag toevoegen</translation>
    </message>
    <message>
        <source>Files download</source>
        <translation>Bestanden downloaden</translation>
    </message>
    <message>
        <source>Playback finished.</source>
        <translation>Afspelen voltooid.</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Opname stoppen</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Opname starten</translation>
    </message>
    <message>
        <source>Close Voice</source>
        <translation>Spraak uit</translation>
    </message>
    <message>
        <source>Open Voice</source>
        <translation>Spraak aan</translation>
    </message>
    <message>
        <source>Download complete!</source>
        <translation>Downloaden voltooid!</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Momentopname</translation>
    </message>
    <message>
        <source>Start Talking</source>
        <translation>Intercom starten</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>PTZ-bediening</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>Camerastatus</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>Camera configureren</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Tijd synchroniseren</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>Live beeld stoppen</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Volledig scherm sluiten</translation>
    </message>
    <message>
        <source>Start intelligent analysis</source>
        <translation>Intelligente analyse starten</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Snel</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langzaam</translation>
    </message>
    <message>
        <source>Play Single Frame</source>
        <translation>Enkel frame afspelen</translation>
    </message>
    <message>
        <source>Quick Add Tag</source>
        <translation>Snel tag toevoegen</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>Aangepaste tag toevoegen</translation>
    </message>
    <message>
        <source>Download Tag</source>
        <translation>Tag downloaden</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Live beeld</translation>
    </message>
    <message>
        <source>Stop Talking</source>
        <translation>Intercom stoppen</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>Get Intelligent State failed.</source>
        <translation>Ophalen van intelligente status mislukt.</translation>
    </message>
    <message>
        <source>Start Record</source>
        <translation>Opname starten</translation>
    </message>
    <message>
        <source>This camera is recording, continue will stop recording first. Are you sure you want to continue?</source>
        <translation>Deze camera neemt op; doorgaan stopt eerst de opname. Weet u zeker dat u wilt doorgaan?</translation>
    </message>
    <message>
        <source>Voice talk exception.</source>
        <translation>Uitzondering intercom.</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>Geluid inschakelen mislukt.</translation>
    </message>
    <message>
        <source>Synchronize time successful.</source>
        <translation>Tijd gesynchroniseerd.</translation>
    </message>
    <message>
        <source>Stop intelligent analysis</source>
        <translation>Intelligente analyse stoppen</translation>
    </message>
    <message>
        <source>Failed to start intelligent analysis.</source>
        <translation>Starten van intelligente analyse mislukt.</translation>
    </message>
    <message>
        <source>Failed to stop intelligent analysis</source>
        <translation>Stoppen van intelligente analyse mislukt</translation>
    </message>
    <message>
        <source>Failed to get the tracking zoom ratio value.</source>
        <translation>Ophalen van de zoomfactor voor volgen mislukt.</translation>
    </message>
    <message>
        <source>Failed to get the tracking zoom ratio value </source>
        <translation>Ophalen van de zoomfactor voor volgen mislukt </translation>
    </message>
    <message>
        <source>Failed to set the tracking zoom ratio value</source>
        <translation>Instellen van de zoomfactor voor volgen mislukt</translation>
    </message>
</context>
<context>
    <name>CRemotePlayWnd</name>
    <message>
        <source>Player</source>
        <translation>Speler</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>Extern afspelen starten</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>Extern afspelen stoppen</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>Starten van extern afspelen mislukt!</translation>
    </message>
    <message>
        <source>The video file does not support voice.</source>
        <translation>Het videobestand ondersteunt geen geluid.</translation>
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
        <translation>Tagnaam</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>Tagtijd</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Flow Control(kbps):</source>
        <translation>Datatransportbesturing (kbps):</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Instellen</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Wachten</translation>
    </message>
    <message>
        <source>Please select download file.</source>
        <translation>Selecteer het bestand om te downloaden.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Geen recht voor extern downloaden.</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>Starten van extern downloaden mislukt!</translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation>Handmatig gestopt</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>Downloaduitzondering</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>Downloaden voltooid</translation>
    </message>
    <message>
        <source>Download Completed.</source>
        <translation>Downloaden voltooid.</translation>
    </message>
    <message>
        <source>Flow control set successful.</source>
        <translation>Datatransportbesturing ingesteld.</translation>
    </message>
    <message>
        <source>Flow control set failed.</source>
        <translation>Instellen van datatransportbesturing mislukt.</translation>
    </message>
</context>
<context>
    <name>CSCEServerCfgDlg</name>
    <message>
        <source>Resolution:</source>
        <translation>Resolutie:</translation>
    </message>
    <message>
        <source>Max BitRate:</source>
        <translation>Max. bitrate:</translation>
    </message>
    <message>
        <source>Kbps</source>
        <translation>Kbps</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Framesnelheid:</translation>
    </message>
    <message>
        <source>Max bitrate ranges from 32 to 16384.</source>
        <translation>Max. bitrate moet tussen 32 en 16384 liggen.</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Aanpassen</translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation>Opslaan mislukt.</translation>
    </message>
    <message>
        <source>Max bit rate ranges from 32 to 16384.</source>
        <translation>Max. bitrate moet tussen 32 en 16384 liggen.</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Opgeslagen.</translation>
    </message>
</context>
<context>
    <name>CSoundTalkMgr</name>
    <message>
        <source>Start voice talking failed.</source>
        <translation>Starten van intercom mislukt.</translation>
    </message>
</context>
<context>
    <name>CStreamStateClass</name>
    <message>
        <source>Group Name:</source>
        <translation>Groepsnaam:</translation>
    </message>
    <message>
        <source>Camera Name:</source>
        <translation>Cameranaam:</translation>
    </message>
</context>
<context>
    <name>CStreamStateWnd</name>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Record Status</source>
        <translation>Opnamestatus</translation>
    </message>
    <message>
        <source>Signal Status</source>
        <translation>Signaalstatus</translation>
    </message>
    <message>
        <source>Hardware Status</source>
        <translation>Hardwarestatus</translation>
    </message>
    <message>
        <source>Bitrate(Kbps)</source>
        <translation>Bitrate (Kbps)</translation>
    </message>
    <message>
        <source>Connect Number</source>
        <translation>Aantal verbindingen</translation>
    </message>
    <message>
        <source>Connected IP Camera</source>
        <translation>Verbonden IP-camera</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>Camerastatus</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Opname</translation>
    </message>
    <message>
        <source>No Record</source>
        <translation>Geen opname</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Verlies</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Uitzondering</translation>
    </message>
</context>
<context>
    <name>CTagTimeSlider</name>
    <message>
        <source>Edit tag</source>
        <translation>Tag bewerken</translation>
    </message>
    <message>
        <source>Delete tag</source>
        <translation>Tag verwijderen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the tag?</source>
        <translation>Weet u zeker dat u de tag wilt verwijderen?</translation>
    </message>
</context>
<context>
    <name>CTimeSliderFilterPopup</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>CUiPlayerWndBottom</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
</context>
<context>
    <name>CyclePreviewCtrl</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Single Window Cycle</source>
        <translation>Cyclus in één venster</translation>
    </message>
    <message>
        <source>More Windows Cycle</source>
        <translation>Cyclus in meerdere vensters</translation>
    </message>
    <message>
        <source>Dwell Time</source>
        <translation>Verblijftijd</translation>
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
        <translation>Configureren niet mogelijk tijdens live beeld.</translation>
    </message>
</context>
<context>
    <name>DeviceBroadCastModel</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Start Broadcast</source>
        <translation>Uitzending starten</translation>
    </message>
    <message>
        <source>Stop Broadcast</source>
        <translation>Uitzending stoppen</translation>
    </message>
    <message>
        <source>No broadcast privilege.</source>
        <translation>Geen recht voor uitzenden.</translation>
    </message>
    <message>
        <source>Start broadcast failed!</source>
        <translation>Starten van uitzending mislukt!</translation>
    </message>
</context>
<context>
    <name>MainViewBusiness</name>
    <message>
        <source>logins failed.</source>
        <translation>aanmelden mislukt.</translation>
    </message>
    <message>
        <source>Synchronize time failed.</source>
        <translation>Tijdsynchronisatie mislukt.</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>Momentopname mislukt.</translation>
    </message>
</context>
<context>
    <name>ModifyPasswordClass</name>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Het wachtwoord mag het volgende teken niet bevatten (&apos;).</translation>
    </message>
</context>
<context>
    <name>QtDscv</name>
    <message>
        <source>return</source>
        <translation>terug</translation>
    </message>
    <message>
        <source>Online Device Monitor</source>
        <translation>Monitor online apparaten</translation>
    </message>
    <message>
        <source>Basic Info</source>
        <translation>Basisinfo</translation>
    </message>
    <message>
        <source>Mac Address:</source>
        <translation>MAC-adres:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Softwareversie:</translation>
    </message>
    <message>
        <source>Device Serial:</source>
        <translation>Serienr. apparaat:</translation>
    </message>
    <message>
        <source>Network Info</source>
        <translation>Netwerkinfo</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP-adres:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Subnetmasker:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Poort:</translation>
    </message>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>Apparaatpoort moet tussen 2000 en 65535 liggen.</translation>
    </message>
    <message>
        <source>Input Password to Modify Network Info:</source>
        <translation>Wachtwoord om netwerkinfo te wijzigen:</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Comeback Default Password</source>
        <translation>Standaardwachtwoord herstellen</translation>
    </message>
    <message>
        <source>Comeback</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Refresh(Dscv updates every 15 seconds)</source>
        <translation>Vernieuwen (detectie elke 15 seconden)</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>Apparaat selecteren</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Please select a device.</source>
        <translation>Selecteer een apparaat.</translation>
    </message>
    <message>
        <source>IP address cannot be empty.</source>
        <translation>Het IP-adres mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>IP Address not correct.</source>
        <translation>Het IP-adres is onjuist.</translation>
    </message>
    <message>
        <source>Subnet mask cannot be empty.</source>
        <translation>Het subnetmasker mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Subnet Mask not correct.</source>
        <translation>Het subnetmasker is onjuist.</translation>
    </message>
    <message>
        <source>Modify network parameter failed!</source>
        <translation>Wijzigen van netwerkparameters mislukt!</translation>
    </message>
    <message>
        <source>Modify network parameter succeed.</source>
        <translation>Netwerkparameters gewijzigd.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Het wachtwoord mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Restore default password succeed.</source>
        <translation>Standaardwachtwoord hersteld.</translation>
    </message>
    <message>
        <source>Restore default password failed!</source>
        <translation>Herstellen van standaardwachtwoord mislukt!</translation>
    </message>
    <message>
        <source>These devices already exist.</source>
        <translation>Deze apparaten bestaan al.</translation>
    </message>
    <message>
        <source>This device already exist.</source>
        <translation>Dit apparaat bestaat al.</translation>
    </message>
    <message>
        <source>Are you sure you want to add these devices?</source>
        <translation>Weet u zeker dat u deze apparaten wilt toevoegen?</translation>
    </message>
    <message>
        <source>Are you sure you want to add this device?</source>
        <translation>Weet u zeker dat u dit apparaat wilt toevoegen?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Online Device</source>
        <translation>Online apparaat</translation>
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
        <translation>Toegevoegd</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Apparaattype</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Poort</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Starttijd</translation>
    </message>
</context>
<context>
    <name>SnapShotDialog</name>
    <message>
        <source>Snapshot</source>
        <translation>Momentopname</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Bestand selecteren</translation>
    </message>
    <message>
        <source>Image Files(*.png *.jpg *jpeg *.bmp)</source>
        <translation>Afbeeldingsbestanden (*.png *.jpg *jpeg *.bmp)</translation>
    </message>
    <message>
        <source>Preview Snapshot File</source>
        <translation>Momentopnamebestand live beeld</translation>
    </message>
</context>
<context>
    <name>pAboutWnd</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Copyright (C) Vantic. All rights reserved.</source>
        <translation>Copyright (C) Vantic. Alle rechten voorbehouden.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Vantic</source>
        <translation>Vantic</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versie:</translation>
    </message>
    <message>
        <source>v1.01.00.07</source>
        <translation>v1.01.00.07</translation>
    </message>
    <message>
        <source>Camera number for management:</source>
        <translation>Aantal beheerde camera&apos;s:</translation>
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
        <translation>Alarmadres:</translation>
    </message>
    <message>
        <source>Alarm Type:</source>
        <translation>Alarmtype:</translation>
    </message>
    <message>
        <source>previous</source>
        <translation>vorige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
</context>
<context>
    <name>CBasePlayWndClass</name>
    <message>
        <source>CBasePlayWnd</source>
        <translation>CBasePlayWnd</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>snelheid</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>time/time</source>
        <translation>time/time</translation>
    </message>
</context>
<context>
    <name>CRemotePlayWndClass</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>snelheid</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>time/time</source>
        <translation>time/time</translation>
    </message>
</context>
<context>
    <name>AdvancedRecordCfg</name>
    <message>
        <source>No PreRecord</source>
        <translation>Geen vooropname</translation>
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
        <translation>Geen limiet</translation>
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
        <translation>Nee</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Duration ranges from 0 to 60.</source>
        <translation>Duur moet tussen 0 en 60 liggen.</translation>
    </message>
</context>
<context>
    <name>AdvancedRecordCfgClass</name>
    <message>
        <source>AdvancedRecordCfg</source>
        <translation>AdvancedRecordCfg</translation>
    </message>
    <message>
        <source>Pre Record:</source>
        <translation>Vooropname:</translation>
    </message>
    <message>
        <source>Post Record:</source>
        <translation>Naopname:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Duur:</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dag</translation>
    </message>
    <message>
        <source>Redundant:</source>
        <translation>Redundant:</translation>
    </message>
    <message>
        <source>Audio Record:</source>
        <translation>Audio-opname:</translation>
    </message>
    <message>
        <source>Enable CABAC:</source>
        <translation>CABAC inschakelen:</translation>
    </message>
</context>
<context>
    <name>AdvancedResolutionCfg</name>
    <message>
        <source>Full Frame</source>
        <translation>Volledig frame</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Video &amp; Audio</source>
        <translation>Video en audio</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variabel</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>Constant</translation>
    </message>
    <message>
        <source>I frame interval ranges from 1 to 400.</source>
        <translation>I-frame-interval moet tussen 1 en 400 liggen.</translation>
    </message>
    <message>
        <source>Max bitrate ranges from 32 to 16384.</source>
        <translation>Max. bitrate moet tussen 32 en 16384 liggen.</translation>
    </message>
    <message>
        <source>%1Kbps</source>
        <translation>%1Kbps</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Middel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>self-define</source>
        <translation>zelf bepalen</translation>
    </message>
    <message>
        <source>Max bitrate ranges from %1 to %2.</source>
        <translation>Max. bitrate moet tussen %1 en %2 liggen.</translation>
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
        <translation>Bitrate:</translation>
    </message>
    <message>
        <source>Max Bitrate:</source>
        <translation>Max. bitrate:</translation>
    </message>
    <message>
        <source>I frame interval cannot be empty.</source>
        <translation>Het I-frame-interval mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Max bit rate cannot be empty.</source>
        <translation>De max. bitrate mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Max bit rate ranges from 32 to 16384.</source>
        <translation>Max. bitrate moet tussen 32 en 16384 liggen.</translation>
    </message>
</context>
<context>
    <name>AdvancedResolutionCfgClass</name>
    <message>
        <source>AdvancedResolutionCfg</source>
        <translation>AdvancedResolutionCfg</translation>
    </message>
    <message>
        <source>Stream Type:</source>
        <translation>Streamtype:</translation>
    </message>
    <message>
        <source>Bitrate Type:</source>
        <translation>Bitratetype:</translation>
    </message>
    <message>
        <source>Max Bitrate:</source>
        <translation>Max. bitrate:</translation>
    </message>
    <message>
        <source>Kbps</source>
        <translation>Kbps</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Framesnelheid:</translation>
    </message>
    <message>
        <source>Frame Type:</source>
        <translation>Frametype:</translation>
    </message>
    <message>
        <source>I Frame Interval:</source>
        <translation>I-frame-interval:</translation>
    </message>
    <message>
        <source>Video Encode Type:</source>
        <translation>Videocoderingstype:</translation>
    </message>
    <message>
        <source>Video Encode Complexity:</source>
        <translation>Complexiteit videocodering:</translation>
    </message>
    <message>
        <source>Enable Drawn Frame</source>
        <translation>Frame-extractie inschakelen</translation>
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
        <translation>Interval moet tussen %1 en %2 liggen.</translation>
    </message>
    <message>
        <source>Count ranges from %1 to %2.</source>
        <translation>Aantal moet tussen %1 en %2 liggen.</translation>
    </message>
</context>
<context>
    <name>AdvancedSnapshotCfgClass</name>
    <message>
        <source>AdvancedSnapshotCfg</source>
        <translation>AdvancedSnapshotCfg</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Continu</translation>
    </message>
    <message>
        <source>Continuous:</source>
        <translation>Continu:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Resolutie:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Kwaliteit:</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>Interval:</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Gebeurtenis</translation>
    </message>
    <message>
        <source>Event:</source>
        <translation>Gebeurtenis:</translation>
    </message>
    <message>
        <source>Count:</source>
        <translation>Aantal:</translation>
    </message>
</context>
<context>
    <name>CCDParam</name>
    <message>
        <source>Default.</source>
        <translation>Standaard.</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Opgeslagen.</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Opslaan mislukt!</translation>
    </message>
    <message>
        <source>Input exposure time is not correct.</source>
        <translation>De ingevoerde belichtingstijd is onjuist.</translation>
    </message>
    <message>
        <source>Save successful!</source>
        <translation>Opgeslagen!</translation>
    </message>
    <message>
        <source> Network anomalies, %1 fails to obtain capability set. Error code: %2.</source>
        <translation> Netwerkafwijking, %1 kan de mogelijkheden niet ophalen. Foutcode: %2.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Settings modified, do you want to save?</source>
        <translation>Instellingen gewijzigd, wilt u opslaan?</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Middel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Uitschakelen</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Inschakelen</translation>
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
        <translation>Handmatig</translation>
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
        <translation>Automatische regeling</translation>
    </message>
    <message>
        <source>Auto Trace</source>
        <translation>Automatisch volgen</translation>
    </message>
    <message>
        <source>One Push</source>
        <translation>Eén druk</translation>
    </message>
    <message>
        <source>Indoor</source>
        <translation>Binnen</translation>
    </message>
    <message>
        <source>Outdoor</source>
        <translation>Buiten</translation>
    </message>
    <message>
        <source>Outdoor Auto</source>
        <translation>Buiten automatisch</translation>
    </message>
    <message>
        <source>SodiumLight Auto</source>
        <translation>Natriumlamp automatisch</translation>
    </message>
    <message>
        <source>Autotrace</source>
        <translation>Automatisch volgen</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Aanpassen</translation>
    </message>
    <message>
        <source>Auto Iris</source>
        <translation>Automatisch diafragma</translation>
    </message>
    <message>
        <source>Manual Iris</source>
        <translation>Handmatig diafragma</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dag</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Nacht</translation>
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
        <translation>Normale modus</translation>
    </message>
    <message>
        <source>Expert Mode</source>
        <translation>Expertmodus</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Omlaag</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Aangepast</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Aan</translation>
    </message>
    <message>
        <source>Left-Right</source>
        <translation>Links-rechts</translation>
    </message>
    <message>
        <source>Up-Down</source>
        <translation>Boven-onder</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Midden</translation>
    </message>
    <message>
        <source>BNC Output</source>
        <translation>BNC-uitgang</translation>
    </message>
    <message>
        <source>HDMI Disable</source>
        <translation>HDMI uitgeschakeld</translation>
    </message>
</context>
<context>
    <name>CCDParamClass</name>
    <message>
        <source>CCDParam</source>
        <translation>CCDParam</translation>
    </message>
    <message>
        <source>Video Parameters</source>
        <translation>Videoparameters</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>Witbalans</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Belichting</translation>
    </message>
    <message>
        <source>WDR</source>
        <translation>WDR</translation>
    </message>
    <message>
        <source>Day Night Filter</source>
        <translation>Dag/nacht-filter</translation>
    </message>
    <message>
        <source>Gamma Correction</source>
        <translation>Gammacorrectie</translation>
    </message>
    <message>
        <source>Digital Noise Reduction</source>
        <translation>Digitale ruisonderdrukking</translation>
    </message>
    <message>
        <source>Back Light</source>
        <translation>Tegenlicht</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Overig</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Helderheid:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Contrast:</translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation>Verzadiging:</translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation>Tint:</translation>
    </message>
    <message>
        <source>Sharpness:</source>
        <translation>Scherpte:</translation>
    </message>
    <message>
        <source>Gain:</source>
        <translation>Versterking:</translation>
    </message>
    <message>
        <source>White Balance Mode:</source>
        <translation>Witbalansmodus:</translation>
    </message>
    <message>
        <source>White Balance R Gain:</source>
        <translation>Witbalans R-versterking:</translation>
    </message>
    <message>
        <source>White Balance B Gain:</source>
        <translation>Witbalans B-versterking:</translation>
    </message>
    <message>
        <source>Exposure Mode:</source>
        <translation>Belichtingsmodus:</translation>
    </message>
    <message>
        <source>Exposure Time:</source>
        <translation>Belichtingstijd:</translation>
    </message>
    <message>
        <source>us</source>
        <translation>µs</translation>
    </message>
    <message>
        <source>Iris Mode:</source>
        <translation>Diafragmamodus:</translation>
    </message>
    <message>
        <source>Auto Aperture Level:</source>
        <translation>Niveau automatisch diafragma:</translation>
    </message>
    <message>
        <source>WDR Mode:</source>
        <translation>WDR-modus:</translation>
    </message>
    <message>
        <source>WDR Level 1:</source>
        <translation>WDR-niveau 1:</translation>
    </message>
    <message>
        <source>WDR Level 2:</source>
        <translation>WDR-niveau 2:</translation>
    </message>
    <message>
        <source>WDR Contrast:</source>
        <translation>WDR-contrast:</translation>
    </message>
    <message>
        <source>Filter Mode:</source>
        <translation>Filtermodus:</translation>
    </message>
    <message>
        <source>Day -&gt; Night:</source>
        <translation>Dag -&gt; Nacht:</translation>
    </message>
    <message>
        <source>Night -&gt; Day:</source>
        <translation>Nacht -&gt; Dag:</translation>
    </message>
    <message>
        <source>Filter Time:</source>
        <translation>Filtertijd:</translation>
    </message>
    <message>
        <source>Gamma Correction:</source>
        <translation>Gammacorrectie:</translation>
    </message>
    <message>
        <source>Correction level:</source>
        <translation>Correctieniveau:</translation>
    </message>
    <message>
        <source>Digital Noise Reduction:</source>
        <translation>Digitale ruisonderdrukking:</translation>
    </message>
    <message>
        <source>DNR Level:</source>
        <translation>DNR-niveau:</translation>
    </message>
    <message>
        <source>DNR Spectral Level:</source>
        <translation>Spatiaal DNR-niveau:</translation>
    </message>
    <message>
        <source>DNR Temporal Level:</source>
        <translation>Temporeel DNR-niveau:</translation>
    </message>
    <message>
        <source>Back Light Mode:</source>
        <translation>Tegenlichtmodus:</translation>
    </message>
    <message>
        <source>Back Light Level:</source>
        <translation>Tegenlichtniveau:</translation>
    </message>
    <message>
        <source>Power Line Frequency:</source>
        <translation>Netfrequentie:</translation>
    </message>
    <message>
        <source>Mirror:</source>
        <translation>Spiegelen:</translation>
    </message>
    <message>
        <source>Digital Zoom:</source>
        <translation>Digitale zoom:</translation>
    </message>
    <message>
        <source>Dead Pixel Detect:</source>
        <translation>Detectie dode pixels:</translation>
    </message>
    <message>
        <source>EPTZ:</source>
        <translation>EPTZ:</translation>
    </message>
    <message>
        <source>Local Output:</source>
        <translation>Lokale uitgang:</translation>
    </message>
    <message>
        <source>Line Encode:</source>
        <translation>Lijncodering:</translation>
    </message>
    <message>
        <source>Mode Trans:</source>
        <translation>Modusovergang:</translation>
    </message>
    <message>
        <source>Scene Mode:</source>
        <translation>Scènemodus:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
</context>
<context>
    <name>CDecoderLogSearch</name>
    <message>
        <source>Alarm Input</source>
        <translation>Alarmingang</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Alarmuitgang</translation>
    </message>
    <message>
        <source>Motion Detection Starts</source>
        <translation>Bewegingsdetectie gestart</translation>
    </message>
    <message>
        <source>Motion Detection Stops</source>
        <translation>Bewegingsdetectie gestopt</translation>
    </message>
    <message>
        <source>Video Tampering Starts</source>
        <translation>Videosabotage gestart</translation>
    </message>
    <message>
        <source>Video Tampering Stops</source>
        <translation>Videosabotage gestopt</translation>
    </message>
    <message>
        <source>Signal Lost</source>
        <translation>Signaal verloren</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>Ongeoorloofde toegang</translation>
    </message>
    <message>
        <source>HDD Full</source>
        <translation>HDD vol</translation>
    </message>
    <message>
        <source>HDD Fault</source>
        <translation>HDD-storing</translation>
    </message>
    <message>
        <source>DCD Lost</source>
        <translation>DCD verloren</translation>
    </message>
    <message>
        <source>IP Address Conflict</source>
        <translation>IP-adresconflict</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>Netwerk verbroken</translation>
    </message>
    <message>
        <source>Record Fault</source>
        <translation>Opnamestoring</translation>
    </message>
    <message>
        <source>IPC Link Disconnect</source>
        <translation>IPC-verbinding verbroken</translation>
    </message>
    <message>
        <source>Video Input Exception</source>
        <translation>Uitzondering video-ingang</translation>
    </message>
    <message>
        <source>IP camera has duplicated IP address</source>
        <translation>IP-camera heeft een dubbel IP-adres</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Inschakelen</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Uitschakelen</translation>
    </message>
    <message>
        <source>Illegal Shutdown</source>
        <translation>Onjuist afgesloten</translation>
    </message>
    <message>
        <source>Local Reboot Device</source>
        <translation>Apparaat lokaal herstart</translation>
    </message>
    <message>
        <source>Local Login</source>
        <translation>Lokaal aangemeld</translation>
    </message>
    <message>
        <source>Local Logout</source>
        <translation>Lokaal afgemeld</translation>
    </message>
    <message>
        <source>Local Settings</source>
        <translation>Lokale instellingen</translation>
    </message>
    <message>
        <source>Local Playback by File</source>
        <translation>Lokaal afspelen op bestand</translation>
    </message>
    <message>
        <source>Local Playback by Time</source>
        <translation>Lokaal afspelen op tijd</translation>
    </message>
    <message>
        <source>Local Start Recording</source>
        <translation>Opname lokaal gestart</translation>
    </message>
    <message>
        <source>Local Stop Recording</source>
        <translation>Opname lokaal gestopt</translation>
    </message>
    <message>
        <source>Local PTZ Control</source>
        <translation>Lokale PTZ-bediening</translation>
    </message>
    <message>
        <source>Local Preview</source>
        <translation>Lokaal live beeld</translation>
    </message>
    <message>
        <source>Local Time Configuration</source>
        <translation>Lokale tijdconfiguratie</translation>
    </message>
    <message>
        <source>Local Upgrade</source>
        <translation>Lokale upgrade</translation>
    </message>
    <message>
        <source>Local Export Recording Files</source>
        <translation>Opnamebestanden lokaal geëxporteerd</translation>
    </message>
    <message>
        <source>Local Formating HDD</source>
        <translation>HDD lokaal geformatteerd</translation>
    </message>
    <message>
        <source>Local Export Config File</source>
        <translation>Configuratiebestand lokaal geëxporteerd</translation>
    </message>
    <message>
        <source>Local Import Config File</source>
        <translation>Configuratiebestand lokaal geïmporteerd</translation>
    </message>
    <message>
        <source>Local Backup File</source>
        <translation>Lokale back-up van bestanden</translation>
    </message>
    <message>
        <source>Local Lock Recording Files</source>
        <translation>Opnamebestanden lokaal vergrendeld</translation>
    </message>
    <message>
        <source>Local Unlock Recording Files</source>
        <translation>Opnamebestanden lokaal ontgrendeld</translation>
    </message>
    <message>
        <source>Manually Clear and Trigger Alarm Locally</source>
        <translation>Alarm lokaal handmatig gewist en geactiveerd</translation>
    </message>
    <message>
        <source>Local Add IPC</source>
        <translation>IPC lokaal toegevoegd</translation>
    </message>
    <message>
        <source>Local Delete IPC</source>
        <translation>IPC lokaal verwijderd</translation>
    </message>
    <message>
        <source>Local Configure IPC</source>
        <translation>IPC lokaal geconfigureerd</translation>
    </message>
    <message>
        <source>Local Start Backup</source>
        <translation>Back-up lokaal gestart</translation>
    </message>
    <message>
        <source>Local Stop Backup</source>
        <translation>Back-up lokaal gestopt</translation>
    </message>
    <message>
        <source>Local Backup Start Time</source>
        <translation>Starttijd lokale back-up</translation>
    </message>
    <message>
        <source>Local Backup End Time</source>
        <translation>Eindtijd lokale back-up</translation>
    </message>
    <message>
        <source>Add Local Net Disk</source>
        <translation>Netwerkschijf lokaal toegevoegd</translation>
    </message>
    <message>
        <source>Delete Local Net Disk</source>
        <translation>Netwerkschijf lokaal verwijderd</translation>
    </message>
    <message>
        <source>Configure Local Net Disk</source>
        <translation>Netwerkschijf lokaal geconfigureerd</translation>
    </message>
    <message>
        <source>Remote Login</source>
        <translation>Extern aangemeld</translation>
    </message>
    <message>
        <source>Remote Logout</source>
        <translation>Extern afgemeld</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>Opname extern gestart</translation>
    </message>
    <message>
        <source>Stop Start Recording</source>
        <translation>Extern gestarte opname gestopt</translation>
    </message>
    <message>
        <source>Establish Transparent Channel</source>
        <translation>Transparant kanaal opgezet</translation>
    </message>
    <message>
        <source>Disconnect Transparent Channel</source>
        <translation>Transparant kanaal verbroken</translation>
    </message>
    <message>
        <source>Get Parameters Remotely</source>
        <translation>Parameters extern opgehaald</translation>
    </message>
    <message>
        <source>Set Parameters Remotely</source>
        <translation>Parameters extern ingesteld</translation>
    </message>
    <message>
        <source>Get Status Remotely</source>
        <translation>Status extern opgehaald</translation>
    </message>
    <message>
        <source>Arm Software Remotely</source>
        <translation>Software extern ingeschakeld</translation>
    </message>
    <message>
        <source>Disarm Software Remotely</source>
        <translation>Software extern uitgeschakeld</translation>
    </message>
    <message>
        <source>Remote Reboot</source>
        <translation>Extern herstart</translation>
    </message>
    <message>
        <source>Voice Talking Starts</source>
        <translation>Intercom gestart</translation>
    </message>
    <message>
        <source>Voice Talking Ends</source>
        <translation>Intercom beëindigd</translation>
    </message>
    <message>
        <source>Remote Upgrade</source>
        <translation>Externe upgrade</translation>
    </message>
    <message>
        <source>Playback by File Remotely</source>
        <translation>Extern afspelen op bestand</translation>
    </message>
    <message>
        <source>Playback by Time Remotely</source>
        <translation>Extern afspelen op tijd</translation>
    </message>
    <message>
        <source>PTZ Control Remotely</source>
        <translation>Externe PTZ-bediening</translation>
    </message>
    <message>
        <source>Remote Format HDD</source>
        <translation>HDD extern geformatteerd</translation>
    </message>
    <message>
        <source>Remote Shutdown</source>
        <translation>Extern uitgeschakeld</translation>
    </message>
    <message>
        <source>Remote Lock File</source>
        <translation>Bestand extern vergrendeld</translation>
    </message>
    <message>
        <source>Remote Unlock File</source>
        <translation>Bestand extern ontgrendeld</translation>
    </message>
    <message>
        <source>Remote Export Config File</source>
        <translation>Configuratiebestand extern geëxporteerd</translation>
    </message>
    <message>
        <source>Remote Import Config File</source>
        <translation>Configuratiebestand extern geïmporteerd</translation>
    </message>
    <message>
        <source>Export Recording Files Remotely</source>
        <translation>Opnamebestanden extern geëxporteerd</translation>
    </message>
    <message>
        <source>Remote Manual Alarm</source>
        <translation>Extern handmatig alarm</translation>
    </message>
    <message>
        <source>Remote Add IPC</source>
        <translation>IPC extern toegevoegd</translation>
    </message>
    <message>
        <source>Remote Delete IPC</source>
        <translation>IPC extern verwijderd</translation>
    </message>
    <message>
        <source>Remote Configure IPC</source>
        <translation>IPC extern geconfigureerd</translation>
    </message>
    <message>
        <source>Intelligent LIB Restart</source>
        <translation>Intelligente bibliotheek herstart</translation>
    </message>
    <message>
        <source>Add Net Disk Remotely</source>
        <translation>Netwerkschijf extern toegevoegd</translation>
    </message>
    <message>
        <source>Delete Net Disk Remotely</source>
        <translation>Netwerkschijf extern verwijderd</translation>
    </message>
    <message>
        <source>Configure Net Disk Remotely</source>
        <translation>Netwerkschijf extern geconfigureerd</translation>
    </message>
    <message>
        <source>HDD Information</source>
        <translation>HDD-informatie</translation>
    </message>
    <message>
        <source>SMART Information</source>
        <translation>SMART-informatie</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Opname starten</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Opname stoppen</translation>
    </message>
    <message>
        <source>Recording Timeout</source>
        <translation>Time-out opname</translation>
    </message>
    <message>
        <source>Device Connect the front-end(IPC,etc.)</source>
        <translation>Apparaat verbindt front-end (IPC, enz.)</translation>
    </message>
    <message>
        <source>Device Disconnect the front-end(IPC,etc.)</source>
        <translation>Apparaat verbreekt front-end (IPC, enz.)</translation>
    </message>
    <message>
        <source>Network HDD Information</source>
        <translation>Informatie netwerk-HDD</translation>
    </message>
    <message>
        <source>Raid Information</source>
        <translation>RAID-informatie</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Uitzondering</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Bediening</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>No query log privilege.</source>
        <translation>Geen recht om logboeken te raadplegen.</translation>
    </message>
    <message>
        <source>Log search failed!</source>
        <translation>Logboek zoeken mislukt!</translation>
    </message>
    <message>
        <source>No log found!</source>
        <translation>Geen logboek gevonden!</translation>
    </message>
</context>
<context>
    <name>CSmartDevCfg</name>
    <message>
        <source>CSmartDevCfg</source>
        <translation>CSmartDevCfg</translation>
    </message>
    <message>
        <source>Smart Device Config</source>
        <translation>Configuratie slim apparaat</translation>
    </message>
</context>
<context>
    <name>StreamCfgCopy</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
</context>
<context>
    <name>StreamCfgCopyDlg</name>
    <message>
        <source>Copy to</source>
        <translation>Kopiëren naar</translation>
    </message>
    <message>
        <source>Copy to:</source>
        <translation>Kopiëren naar:</translation>
    </message>
</context>
<context>
    <name>rulecfg::CRuleEditor</name>
    <message>
        <source>Save failed</source>
        <translation>Opslaan mislukt</translation>
    </message>
    <message>
        <source>Line Crossing</source>
        <translation>Lijnoverschrijding</translation>
    </message>
    <message>
        <source>Intrusion</source>
        <translation>Inbraak</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Niet opgeslagen</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Opgeslagen</translation>
    </message>
    <message>
        <source>The device did not answer. The change may still take effect.</source>
        <translation>Het apparaat heeft niet geantwoord. De wijziging kan alsnog worden doorgevoerd.</translation>
    </message>
</context>
<context>
    <name>CDecoderUpkeep</name>
    <message>
        <source>Upgrade failed!</source>
        <translation>Upgrade mislukt!</translation>
    </message>
    <message>
        <source>Receive data from the device failure or other unknown errors.</source>
        <translation>Ontvangen van gegevens van het apparaat mislukt of andere onbekende fout.</translation>
    </message>
    <message>
        <source>Document language upgrade version does not match.</source>
        <translation>De taal van het upgradebestand komt niet overeen.</translation>
    </message>
    <message>
        <source>Decoder upgrade failed!</source>
        <translation>Upgrade van decoder mislukt!</translation>
    </message>
    <message>
        <source>The file path is too long.</source>
        <translation>Het bestandspad is te lang.</translation>
    </message>
    <message>
        <source>No privilege to upgrade decoder.</source>
        <translation>Geen recht om de decoder te upgraden.</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Even geduld...</translation>
    </message>
    <message>
        <source>Upgrade is successful. This will take effect after rebooting device, reboot now?</source>
        <translation>Upgrade gelukt. Wordt actief na herstart van het apparaat, nu herstarten?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Herstarten mislukt!</translation>
    </message>
    <message>
        <source>Reboot Decoder</source>
        <translation>Decoder herstarten</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot decoder?</source>
        <translation>Weet u zeker dat u de decoder wilt herstarten?</translation>
    </message>
    <message>
        <source>No reboot decoder privilege.</source>
        <translation>Geen recht om de decoder te herstarten.</translation>
    </message>
    <message>
        <source>Reset Decoder</source>
        <translation>Decoder resetten</translation>
    </message>
    <message>
        <source>Are you sure you want to resume factory settings?</source>
        <translation>Weet u zeker dat u de fabrieksinstellingen wilt herstellen?</translation>
    </message>
    <message>
        <source>No privilege to resume factory settings.</source>
        <translation>Geen recht om de fabrieksinstellingen te herstellen.</translation>
    </message>
    <message>
        <source>Resume factory default failed!</source>
        <translation>Herstellen van fabrieksinstellingen mislukt!</translation>
    </message>
    <message>
        <source>Resume factory default successful, reboot to make all changes take effect, reboot now?</source>
        <translation>Fabrieksinstellingen hersteld; herstart om alle wijzigingen actief te maken. Nu herstarten?</translation>
    </message>
    <message>
        <source>No privilege to reboot decoder.</source>
        <translation>Geen recht om de decoder te herstarten.</translation>
    </message>
</context>
<context>
    <name>CBaseDialogClass</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>Online Devices</source>
        <translation>Online apparaten</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bevestigen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>CDiskFormatRun</name>
    <message>
        <source>HDD formatting cancelled.</source>
        <translation>Formatteren HDD geannuleerd.</translation>
    </message>
    <message>
        <source>HDD formatting stopped: the device did not answer.</source>
        <translation>Formatteren HDD gestopt: het apparaat heeft niet geantwoord.</translation>
    </message>
    <message>
        <source>Hard disk %1 may still be formatted.</source>
        <translation>Harde schijf %1 kan alsnog worden geformatteerd.</translation>
    </message>
    <message>
        <source>Hard disk %1</source>
        <translation>Harde schijf %1</translation>
    </message>
    <message>
        <source>Not formatted: %1.</source>
        <translation>Niet geformatteerd: %1.</translation>
    </message>
    <message>
        <source>No privilege to format HDD.</source>
        <translation>Geen recht om de HDD te formatteren.</translation>
    </message>
    <message>
        <source>Hard disk </source>
        <translation>Harde schijf </translation>
    </message>
    <message>
        <source> HDD formatting failed!</source>
        <translation> Formatteren HDD mislukt!</translation>
    </message>
</context>
</TS>
