<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
<context>
    <name>AddDecoderWidget</name>
    <message>
        <source>Address:</source>
        <translation>Indirizzo:</translation>
    </message>
    <message>
        <source>DDNS</source>
        <translation>DDNS</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Nome dispositivo:</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>N. di serie dispositivo:</translation>
    </message>
    <message>
        <source>IP Server</source>
        <translation>Server IP</translation>
    </message>
    <message>
        <source>Import to group</source>
        <translation>Importa nel gruppo</translation>
    </message>
    <message>
        <source>Nick Name:</source>
        <translation>Nome alternativo:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Private Domain</source>
        <translation>Dominio privato</translation>
    </message>
    <message>
        <source>Protocol Type:</source>
        <translation>Tipo di protocollo:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nome utente:</translation>
    </message>
</context>
<context>
    <name>CAddDecoderDialog</name>
    <message>
        <source>Add failed!</source>
        <translation>Aggiunta non riuscita!</translation>
    </message>
    <message>
        <source>Add succeed!</source>
        <translation>Aggiunta riuscita!</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>Aggiunta in corso...</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Indirizzo:</translation>
    </message>
    <message>
        <source>DNS Address:</source>
        <translation>Indirizzo DNS:</translation>
    </message>
    <message>
        <source>DNS address cannot be empty.</source>
        <translation>L&apos;indirizzo DNS non può essere vuoto.</translation>
    </message>
    <message>
        <source>DNS address cannot contain the following symbol (&apos;).</source>
        <translation>L&apos;indirizzo DNS non può contenere il simbolo seguente (&apos;).</translation>
    </message>
    <message>
        <source>Decoder serial cannot contain the following symbol (&apos;).</source>
        <translation>Il n. di serie del decoder non può contenere il simbolo seguente (&apos;).</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>È stato raggiunto il numero massimo di dispositivi.</translation>
    </message>
    <message>
        <source>IP address cannot be empty.</source>
        <translation>L&apos;indirizzo IP non può essere vuoto.</translation>
    </message>
    <message>
        <source>IP address cannot contain the following symbol (&apos;).</source>
        <translation>L&apos;indirizzo IP non può contenere il simbolo seguente (&apos;).</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>Il nome alternativo non può essere vuoto.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>La password non può essere vuota.</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>La password non può contenere il simbolo seguente (&apos;).</translation>
    </message>
    <message>
        <source>Port No. ranges from 1 to 65535.</source>
        <translation>Il n. di porta deve essere compreso tra 1 e 65535.</translation>
    </message>
    <message>
        <source>The failed device(s) are:</source>
        <translation>Dispositivi non riusciti:</translation>
    </message>
    <message>
        <source>This decoder already exist.</source>
        <translation>Questo decoder esiste già.</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>Questo nome alternativo esiste già.</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Il nome utente non può essere vuoto.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Il nome utente non può contenere il simbolo seguente (&apos;).</translation>
    </message>
    <message>
        <source>Decoder number already achieved maximum.</source>
        <translation>È stato raggiunto il numero massimo di decoder.</translation>
    </message>
</context>
<context>
    <name>CAlarmEvent</name>
    <message>
        <source>Clear Info</source>
        <translation>Cancella info</translation>
    </message>
    <message>
        <source>Open AutoPreview</source>
        <translation>Attiva anteprima automatica</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Attiva audio</translation>
    </message>
    <message>
        <source>Auto Hide</source>
        <translation>Nascondi automaticamente</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Do you want to configure email?</source>
        <translation>Configurare l&apos;e-mail?</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Allarme</translation>
    </message>
    <message>
        <source> is not exist.</source>
        <translation> non esiste.</translation>
    </message>
    <message>
        <source>Are you sure you want to clear alarm information?</source>
        <translation>Cancellare le informazioni di allarme?</translation>
    </message>
    <message>
        <source>Are you sure you want to clear event information?</source>
        <translation>Cancellare le informazioni sugli eventi?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Disattiva audio</translation>
    </message>
    <message>
        <source>Close AutoPreview</source>
        <translation>Disattiva anteprima automatica</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Blocca</translation>
    </message>
</context>
<context>
    <name>CAlarmEventClass</name>
    <message>
        <source>Motion</source>
        <translation>Movimento</translation>
    </message>
    <message>
        <source>Video Abnormal</source>
        <translation>Video anomalo</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Ingresso allarme</translation>
    </message>
    <message>
        <source>Device Abnormal</source>
        <translation>Dispositivo anomalo</translation>
    </message>
    <message>
        <source>Other Alarm</source>
        <translation>Altro allarme</translation>
    </message>
    <message>
        <source>CAlarmEvent</source>
        <translation>CAlarmEvent</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Allarme</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>Cancella allarme</translation>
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
        <translation>Ora allarme</translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation>Origine allarme</translation>
    </message>
    <message>
        <source>Alarm Detail</source>
        <translation>Dettagli allarme</translation>
    </message>
    <message>
        <source>Alarm Content</source>
        <translation>Contenuto allarme</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Invia e-mail</translation>
    </message>
    <message>
        <source>Show In TV Wall</source>
        <translation>Mostra sul videowall</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>Nota allarme</translation>
    </message>
    <message>
        <source>%1 Start</source>
        <translation>Inizio: %1</translation>
    </message>
    <message>
        <source>%1 Stop</source>
        <translation>Fine: %1</translation>
    </message>
</context>
<context>
    <name>CAlarmOut</name>
    <message>
        <source>No remote config privilege.</source>
        <translation>Nessun permesso di configurazione remota.</translation>
    </message>
    <message>
        <source>Analog Alarm Output %1</source>
        <translation>Uscita allarme analogica %1</translation>
    </message>
    <message>
        <source>IP Alarm Output %1</source>
        <translation>Uscita allarme IP %1</translation>
    </message>
    <message>
        <source>Opening %1 failed.</source>
        <translation>Attivazione di %1 non riuscita.</translation>
    </message>
    <message>
        <source>Closing %1 failed.</source>
        <translation>Disattivazione di %1 non riuscita.</translation>
    </message>
</context>
<context>
    <name>CAlarmPreview</name>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
</context>
<context>
    <name>CBaseDialog</name>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>CComplexCalendarTimePopup</name>
    <message>
        <source>Quick select</source>
        <translation>Selezione rapida</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
</context>
<context>
    <name>CControlPanelFrame</name>
    <message>
        <source>Main View: Live view and playback; realize video operations </source>
        <translation>Vista principale: visualizzazione live e riproduzione; operazioni video </translation>
    </message>
    <message>
        <source>(e.g., picture capture, recording, PTZ control, etc.).</source>
        <translation>(ad es. acquisizione immagini, registrazione, controllo PTZ, ecc.).</translation>
    </message>
    <message>
        <source>Emap View: Manage and display Emap and hot spots; realize Emap operations </source>
        <translation>Vista mappa: gestione e visualizzazione di mappe e punti attivi; operazioni sulla mappa </translation>
    </message>
    <message>
        <source>(e.g., operate map zoom in/out, view hot spot, display alarm, etc.).</source>
        <translation>(ad es. zoom avanti/indietro della mappa, visualizzazione di punti attivi e allarmi, ecc.).</translation>
    </message>
    <message>
        <source>Event Search: Search and play back event record files; realize playback operation.</source>
        <translation>Ricerca eventi: cerca e riproduci i file di registrazione degli eventi; operazioni di riproduzione.</translation>
    </message>
    <message>
        <source>Playback: Search and play back remote record files; realize playback operation.</source>
        <translation>Riproduzione: cerca e riproduci i file di registrazione remoti; operazioni di riproduzione.</translation>
    </message>
    <message>
        <source>Camera Import: Add, modify and delete groups; import/export camera.</source>
        <translation>Importazione telecamere: aggiungi, modifica ed elimina gruppi; importa/esporta telecamere.</translation>
    </message>
    <message>
        <source>Local Log Search: Search, view and backup of local logs (alarm, operation, system logs).</source>
        <translation>Ricerca log locali: cerca, visualizza ed esegui il backup dei log locali (allarmi, operazioni, sistema).</translation>
    </message>
    <message>
        <source>User Management: Add, modify and delete the user.</source>
        <translation>Gestione utenti: aggiungi, modifica ed elimina utenti.</translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation>Assegna i permessi operativi a ogni utente.</translation>
    </message>
    <message>
        <source>DVR Management: Add, modify and delete the encoding device; configure parameters </source>
        <translation>Gestione DVR: aggiungi, modifica ed elimina i dispositivi di codifica; configura i parametri </translation>
    </message>
    <message>
        <source>(e.g., network, alarm input/output, HDD, etc.) of the added device.</source>
        <translation>(ad es. rete, ingressi/uscite allarme, HDD, ecc.) dei dispositivi aggiunti.</translation>
    </message>
    <message>
        <source>Camera Config: Configure camera parameters </source>
        <translation>Configurazione telecamera: configura i parametri della telecamera </translation>
    </message>
    <message>
        <source>(e.g., image quality, record schedule, motion detection, etc.).</source>
        <translation>(ad es. qualità immagine, programmazione registrazione, rilevamento movimento, ecc.).</translation>
    </message>
    <message>
        <source>Configure the general parameters </source>
        <translation>Configura i parametri generali </translation>
    </message>
    <message>
        <source>(e.g., saving path of files, alarm sound, Email, etc.).</source>
        <translation>(ad es. percorso di salvataggio dei file, audio allarme, e-mail, ecc.).</translation>
    </message>
    <message>
        <source>NVR Management: Add, modify and delete NVR servers; configure their parameters.</source>
        <translation>Gestione NVR: aggiungi, modifica ed elimina server NVR; configura i loro parametri.</translation>
    </message>
    <message>
        <source>Stream Media Server Management: Add, modify and delete stream media servers; </source>
        <translation>Gestione server di streaming: aggiungi, modifica ed elimina server di streaming; </translation>
    </message>
    <message>
        <source>choose the cameras that stream through each server.</source>
        <translation>scegli le telecamere il cui flusso passa per ciascun server.</translation>
    </message>
    <message>
        <source>TV Wall: Lay out the decoders&apos; outputs on the wall; decode cameras and groups on them.</source>
        <translation>Videowall: disponi le uscite dei decoder sul videowall; decodifica telecamere e gruppi su di esse.</translation>
    </message>
</context>
<context>
    <name>CDBImportThread</name>
    <message>
        <source>Failed to import database, the database version is NOT valid. The database pathe: </source>
        <translation>Importazione del database non riuscita: la versione del database NON è valida. Percorso del database: </translation>
    </message>
    <message>
        <source>Failed to import database, the database version is higher than the benchmark database.</source>
        <translation>Importazione del database non riuscita: la versione del database è più recente di quella del database di riferimento.</translation>
    </message>
    <message>
        <source>Failed to import database, unable to copy database.</source>
        <translation>Importazione del database non riuscita: impossibile copiare il database.</translation>
    </message>
    <message>
        <source>Failed to import database, error code:</source>
        <translation>Importazione del database non riuscita, codice di errore:</translation>
    </message>
    <message>
        <source>Failed to import database, the user passwords could not be protected.</source>
        <translation>Importazione del database non riuscita: impossibile proteggere le password degli utenti.</translation>
    </message>
    <message>
        <source>No imported database. </source>
        <translation>Nessun database importato. </translation>
    </message>
    <message>
        <source>Invalid parameters: </source>
        <translation>Parametri non validi: </translation>
    </message>
    <message>
        <source>Failed to import the database, failed to compress database files. Error Code: </source>
        <translation>Importazione del database non riuscita: compressione dei file del database non riuscita. Codice di errore: </translation>
    </message>
    <message>
        <source>Unrecognized database: </source>
        <translation>Database non riconosciuto: </translation>
    </message>
    <message>
        <source>No files can be imported.</source>
        <translation>Nessun file può essere importato.</translation>
    </message>
</context>
<context>
    <name>CDecodeDevManage</name>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Add Decoder</source>
        <translation>Aggiungi decoder</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected decoder?</source>
        <translation>Eliminare il decoder selezionato?</translation>
    </message>
    <message>
        <source>Decoder Parameters</source>
        <translation>Parametri decoder</translation>
    </message>
    <message>
        <source>Decoder number already achieved maximum.</source>
        <translation>È stato raggiunto il numero massimo di decoder.</translation>
    </message>
    <message>
        <source>Device Management</source>
        <translation>Gestione dispositivi</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Accesso non riuscito!</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Modify Decoder</source>
        <translation>Modifica decoder</translation>
    </message>
    <message>
        <source>Remote setting</source>
        <translation>Configurazione remota</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Remove Decoder</source>
        <translation>Rimuovi decoder</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Cerca...</translation>
    </message>
</context>
<context>
    <name>CDecoderConfig</name>
    <message>
        <source> IP Address</source>
        <translation> Indirizzo IP</translation>
    </message>
    <message>
        <source> Physical Address</source>
        <translation> Indirizzo fisico</translation>
    </message>
    <message>
        <source>(e.g., IP address, port, etc.).</source>
        <translation>(ad es. indirizzo IP, porta, ecc.).</translation>
    </message>
    <message>
        <source>(e.g., alarm triggered actions, arming schedule of alarm input/output, etc.).</source>
        <translation>(ad es. azioni attivate dagli allarmi, programmazione inserimento di ingressi/uscite allarme, ecc.).</translation>
    </message>
    <message>
        <source>(e.g., device name, device number, etc.).</source>
        <translation>(ad es. nome dispositivo, numero dispositivo, ecc.).</translation>
    </message>
    <message>
        <source>1000M Full-Dup</source>
        <translation>1000M Full-Duplex</translation>
    </message>
    <message>
        <source>100M Full-Dup</source>
        <translation>100M Full-Duplex</translation>
    </message>
    <message>
        <source>100M Half-Dup</source>
        <translation>100M Half-Duplex</translation>
    </message>
    <message>
        <source>10M Full-Dup</source>
        <translation>10M Full-Duplex</translation>
    </message>
    <message>
        <source>10M Half-Dup</source>
        <translation>10M Half-Duplex</translation>
    </message>
    <message>
        <source>10M/100M/1000M Auto</source>
        <translation>10M/100M/1000M Auto</translation>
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
        <translation>Aggiungi, modifica ed elimina utenti.</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Amministratore</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation>Assegna i permessi operativi a ogni utente.</translation>
    </message>
    <message>
        <source>By Time</source>
        <translation>Per ora</translation>
    </message>
    <message>
        <source>By Type</source>
        <translation>Per tipo</translation>
    </message>
    <message>
        <source>By Type and Time</source>
        <translation>Per tipo e ora</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Nome canale</translation>
    </message>
    <message>
        <source>Configure alarm input/output parameters </source>
        <translation>Configura i parametri di ingressi/uscite allarme </translation>
    </message>
    <message>
        <source>Configure general parameters of device </source>
        <translation>Configura i parametri generali del dispositivo </translation>
    </message>
    <message>
        <source>Configure network parameters </source>
        <translation>Configura i parametri di rete </translation>
    </message>
    <message>
        <source>Configure other parameters. </source>
        <translation>Configura altri parametri. </translation>
    </message>
    <message>
        <source>Configure the device exception triggered actions for each exception type.</source>
        <translation>Configura le azioni attivate da ciascun tipo di eccezione del dispositivo.</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Pannello di controllo</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Device No. ranges from 1 to 255.</source>
        <translation>Il n. dispositivo deve essere compreso tra 1 e 255.</translation>
    </message>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>La porta del dispositivo deve essere compresa tra 2000 e 65535.</translation>
    </message>
    <message>
        <source>Display device information, </source>
        <translation>Mostra le informazioni del dispositivo, </translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Pari</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Ospite</translation>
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
        <translation>Conflitto di indirizzo IP</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>Accesso illegale</translation>
    </message>
    <message>
        <source>Local Operator</source>
        <translation>Operatore locale</translation>
    </message>
    <message>
        <source>Major Type</source>
        <translation>Tipo principale</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Minor Type</source>
        <translation>Sottotipo</translation>
    </message>
    <message>
        <source>NC</source>
        <translation>NC</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NA</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>Rete interrotta</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Dispari</translation>
    </message>
    <message>
        <source>Open Upgrade File</source>
        <translation>Apri file di aggiornamento</translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation>Ora operazione</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operatore</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorità</translation>
    </message>
    <message>
        <source>Remote Host Address</source>
        <translation>Indirizzo host remoto</translation>
    </message>
    <message>
        <source>Remote Operator</source>
        <translation>Operatore remoto</translation>
    </message>
    <message>
        <source>Search and view logs.</source>
        <translation>Cerca e visualizza i log.</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Transparent Channel</source>
        <translation>Canale trasparente</translation>
    </message>
    <message>
        <source>Upgrade Files</source>
        <translation>File di aggiornamento</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>including device type, channel number, etc.</source>
        <translation>incluso tipo di dispositivo, numero di canali, ecc.</translation>
    </message>
    <message>
        <source>Device name cannot contain the following symbol (&apos;).</source>
        <translation>Il nome del dispositivo non può contenere il simbolo seguente (&apos;).</translation>
    </message>
    <message>
        <source>Device NO. range is 1-255.</source>
        <translation>Il n. dispositivo deve essere compreso tra 1 e 255.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>L&apos;indirizzo IP non è corretto.</translation>
    </message>
    <message>
        <source>Device port ranges is 2000-65535.</source>
        <translation>La porta del dispositivo deve essere compresa tra 2000 e 65535.</translation>
    </message>
    <message>
        <source>Subnet mask address is not correct.</source>
        <translation>L&apos;indirizzo della subnet mask non è corretto.</translation>
    </message>
    <message>
        <source>Default gateway is not correct.</source>
        <translation>Il gateway predefinito non è corretto.</translation>
    </message>
    <message>
        <source>Alarm name cannot contain the following symbol (&apos;).</source>
        <translation>Il nome dell&apos;allarme non può contenere il simbolo seguente (&apos;).</translation>
    </message>
    <message>
        <source>General </source>
        <translation>Generale </translation>
    </message>
    <message>
        <source>Network </source>
        <translation>Rete </translation>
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
        <translation>Ingresso allarme </translation>
    </message>
    <message>
        <source>Alarm Out </source>
        <translation>Uscita allarme </translation>
    </message>
    <message>
        <source>User </source>
        <translation>Utente </translation>
    </message>
    <message>
        <source>Exception </source>
        <translation>Eccezione </translation>
    </message>
    <message>
        <source>Other </source>
        <translation>Altro </translation>
    </message>
    <message>
        <source>Alarm In Action Settings</source>
        <translation>Azioni ingresso allarme</translation>
    </message>
    <message>
        <source>User Parameters</source>
        <translation>Parametri utente</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Elimina utente</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this user?</source>
        <translation>Eliminare questo utente?</translation>
    </message>
    <message>
        <source>NTP Settings</source>
        <translation>Impostazioni NTP</translation>
    </message>
    <message>
        <source>DDNS Settings</source>
        <translation>Impostazioni DDNS</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Impostazioni avanzate</translation>
    </message>
    <message>
        <source>Save failed, Reason:User ID is error.</source>
        <translation>Salvataggio non riuscito, motivo: ID utente errato.</translation>
    </message>
    <message>
        <source>Failed to save decoder, Reason:No privilege.</source>
        <translation>Salvataggio del decoder non riuscito, motivo: nessun permesso.</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
        <translation>Salvataggio riuscito. I parametri avranno effetto dopo il riavvio del dispositivo. Riavviare ora?</translation>
    </message>
    <message>
        <source>Save failed! Error item:</source>
        <translation>Salvataggio non riuscito! Voce errata:</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Riavvio non riuscito!</translation>
    </message>
    <message>
        <source>Do you want to save the modified settings?</source>
        <translation>Salvare le impostazioni modificate?</translation>
    </message>
    <message>
        <source>The settings of this page could not be read from the device.</source>
        <translation>Impossibile leggere le impostazioni di questa pagina dal dispositivo.</translation>
    </message>
    <message>
        <source>Read Again</source>
        <translation>Rileggi</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Locale</translation>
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
        <translation>Lettura delle informazioni sull&apos;uscita allarme non riuscita.</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Cerca...</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>È stato raggiunto il numero massimo di dispositivi.</translation>
    </message>
    <message>
        <source>Add DVR</source>
        <translation>Aggiungi DVR</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Aggiungi dispositivo</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Importazione non riuscita!</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>Connessione al dispositivo non riuscita.</translation>
    </message>
    <message>
        <source>Import Camera</source>
        <translation>Importa telecamere</translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation>Importazione riuscita!</translation>
    </message>
    <message>
        <source>This group has maximum cameras.</source>
        <translation>Questo gruppo contiene già il numero massimo di telecamere.</translation>
    </message>
    <message>
        <source>Already has maximum cameras.</source>
        <translation>È già stato raggiunto il numero massimo di telecamere.</translation>
    </message>
    <message>
        <source>The failed channel(s) are:</source>
        <translation>Canali non riusciti:</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Impostazioni di connessione</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Modify Device</source>
        <translation>Modifica dispositivo</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>There is some channel at preview or playback in this device. Are you sure to delete?</source>
        <translation>Un canale di questo dispositivo è in anteprima o in riproduzione. Eliminarlo comunque?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected device?</source>
        <translation>Eliminare il dispositivo selezionato?</translation>
    </message>
    <message>
        <source>Remove Device</source>
        <translation>Rimuovi dispositivo</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Accesso non riuscito!</translation>
    </message>
    <message>
        <source>Device Parameters</source>
        <translation>Parametri dispositivo</translation>
    </message>
    <message>
        <source>Remote setting</source>
        <translation>Configurazione remota</translation>
    </message>
    <message>
        <source>No upgrade privilege.</source>
        <translation>Nessun permesso di aggiornamento.</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Uscita allarme</translation>
    </message>
    <message>
        <source>No remote config privilege.</source>
        <translation>Nessun permesso di configurazione remota.</translation>
    </message>
    <message>
        <source>Create group failed!</source>
        <translation>Creazione del gruppo non riuscita!</translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation>È stato raggiunto il numero massimo di gruppi.</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Aggiungi gruppo</translation>
    </message>
</context>
<context>
    <name>CDeviceSetalarm</name>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Status of Guard</source>
        <translation>Stato inserimento</translation>
    </message>
    <message>
        <source>On Guard</source>
        <translation>Inserito</translation>
    </message>
    <message>
        <source>Off Guard</source>
        <translation>Disinserito</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>Inserimento dispositivo</translation>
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
        <translation>%1: inserimento non riuscito</translation>
    </message>
    <message>
        <source>%1: disarming failed</source>
        <translation>%1: disinserimento non riuscito</translation>
    </message>
</context>
<context>
    <name>CDeviceTitleClass</name>
    <message>
        <source>Modify</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Import to Group</source>
        <translation>Importa nel gruppo</translation>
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
        <translation>Non inviati: %1.</translation>
    </message>
    <message>
        <source>The device did not answer. Nothing was sent to the device.</source>
        <translation>Il dispositivo non ha risposto. Non è stato inviato nulla al dispositivo.</translation>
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
        <translation>Ora</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Device </source>
        <translation>Dispositivo </translation>
    </message>
    <message>
        <source> synchronize time Successful.</source>
        <translation> : sincronizzazione dell&apos;ora riuscita.</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Sincronizza ora</translation>
    </message>
    <message>
        <source> synchronize time failed.</source>
        <translation> : sincronizzazione dell&apos;ora non riuscita.</translation>
    </message>
</context>
<context>
    <name>CEventPlaybackPlayWnd</name>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Cattura</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Avvia registrazione</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Attiva audio</translation>
    </message>
    <message>
        <source>Switch a channel</source>
        <translation>Cambia canale</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Istantanea</translation>
    </message>
    <message>
        <source>Select a channel</source>
        <translation>Seleziona un canale</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Nessun permesso di download remoto.</translation>
    </message>
    <message>
        <source>No remote snapshot privilege.</source>
        <translation>Nessun permesso di istantanea remota.</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>Istantanea non riuscita.</translation>
    </message>
    <message>
        <source>No remote record privilege.</source>
        <translation>Nessun permesso di registrazione remota.</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>Avvio della registrazione non riuscito.</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>Attivazione dell&apos;audio non riuscita.</translation>
    </message>
    <message>
        <source>Channel_</source>
        <translation>Canale_</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Esci da schermo intero</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Arresta registrazione</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Disattiva audio</translation>
    </message>
    <message>
        <source>Play complete.</source>
        <translation>Riproduzione completata.</translation>
    </message>
    <message>
        <source>Network exception occurs during VOD, VOD is terminated.</source>
        <translation>Eccezione di rete durante il VOD, VOD interrotto.</translation>
    </message>
    <message>
        <source>Synchronizing</source>
        <translation>Sincronizzazione</translation>
    </message>
    <message>
        <source>get stream timeout.</source>
        <translation>Timeout nell&apos;acquisizione del flusso.</translation>
    </message>
</context>
<context>
    <name>CEventSearch</name>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Do you want to stop playback?</source>
        <translation>Arrestare la riproduzione?</translation>
    </message>
    <message>
        <source>The start time should be earlier than  end time.</source>
        <translation>L&apos;ora di inizio deve precedere l&apos;ora di fine.</translation>
    </message>
    <message>
        <source>Do you want to stop playback and go on?</source>
        <translation>Arrestare la riproduzione e proseguire?</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Cerca...</translation>
    </message>
    <message>
        <source>Zero channel does not support this function.</source>
        <translation>Il canale zero non supporta questa funzione.</translation>
    </message>
    <message>
        <source>Remote Recording Files Query</source>
        <translation>Ricerca file di registrazione remoti</translation>
    </message>
    <message>
        <source>No files to find.</source>
        <translation>Nessun file trovato.</translation>
    </message>
    <message>
        <source>All channels are not available.</source>
        <translation>Nessun canale disponibile.</translation>
    </message>
    <message>
        <source>All channels no remote playback privilege.</source>
        <translation>Nessun canale ha il permesso di riproduzione remota.</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>Avvia riproduzione remota</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>Avvio della riproduzione remota non riuscito!</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>Arresta riproduzione remota</translation>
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
        <translation>Movimento</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Ingresso allarme</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Gruppo:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Telecamera:</translation>
    </message>
    <message>
        <source>IO:</source>
        <translation>I/O:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Inizio:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Fine:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>Risultati della ricerca</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arresta</translation>
    </message>
    <message>
        <source>Sigle Frame Forword</source>
        <translation>Fotogramma singolo avanti</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Schermo intero</translation>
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
        <translation>Ora di inizio</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Ora di fine</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Files download</source>
        <translation>Download file</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>In attesa</translation>
    </message>
    <message>
        <source>Please select download file.</source>
        <translation>Selezionare il file da scaricare.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Nessun permesso di download remoto.</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>Avvio del download remoto non riuscito!</translation>
    </message>
    <message>
        <source>Start Remote Files Download</source>
        <translation>Avvia download file remoti</translation>
    </message>
    <message>
        <source>Stop Remote Files Download</source>
        <translation>Arresta download file remoti</translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation>Arresto manuale</translation>
    </message>
    <message>
        <source>Download Completed.</source>
        <translation>Download completato.</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>Eccezione di download</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Download in corso</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>Download completato</translation>
    </message>
</context>
<context>
    <name>CEventSearchDownLoadClass</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arresta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>CEventSearchThread</name>
    <message>
        <source>Motion Detection</source>
        <translation>Rilevamento movimento</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Ingresso allarme</translation>
    </message>
</context>
<context>
    <name>CFilterLineEdit</name>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Clear Text</source>
        <translation>Cancella testo</translation>
    </message>
</context>
<context>
    <name>CGroupComboBox</name>
    <message>
        <source>All Expand</source>
        <translation>Espandi tutto</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Comprimi tutto</translation>
    </message>
</context>
<context>
    <name>CGroupModel</name>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
</context>
<context>
    <name>CInputInfoDlg</name>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Il nome non può essere vuoto.</translation>
    </message>
</context>
<context>
    <name>CKBMsgProcThread</name>
    <message>
        <source>The joystick is currently switch window mode.</source>
        <translation>Il joystick è in modalità cambio finestra.</translation>
    </message>
    <message>
        <source>The joystick is currently PTZ control mode.</source>
        <translation>Il joystick è in modalità controllo PTZ.</translation>
    </message>
    <message>
        <source>The keyboard is currently switch window mode.</source>
        <translation>La tastiera è in modalità cambio finestra.</translation>
    </message>
    <message>
        <source>The keyboard is currently PTZ control mode.</source>
        <translation>La tastiera è in modalità controllo PTZ.</translation>
    </message>
</context>
<context>
    <name>CLoadLogFileUi</name>
    <message>
        <source>Log Type:</source>
        <translation>Tipo di log:</translation>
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
        <translation>Ora operazione</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenuto</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>Nome server</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Nome canale</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Azione</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>Nota allarme</translation>
    </message>
    <message>
        <source>The start time should be earlier than  end time.</source>
        <translation>L&apos;ora di inizio deve precedere l&apos;ora di fine.</translation>
    </message>
    <message>
        <source>Only support the log query within one month period.</source>
        <translation>La ricerca nei log è limitata a un periodo di un mese.</translation>
    </message>
    <message>
        <source>Local Log Search</source>
        <translation>Ricerca log locali</translation>
    </message>
    <message>
        <source> is not exist.</source>
        <translation> non esiste.</translation>
    </message>
    <message>
        <source>No log to backup.</source>
        <translation>Nessun log di cui eseguire il backup.</translation>
    </message>
    <message>
        <source>Please search the log again before backing it up.</source>
        <translation>Cercare di nuovo nel log prima di eseguirne il backup.</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Scrittura...</translation>
    </message>
    <message>
        <source>Local Log Backup</source>
        <translation>Backup log locali</translation>
    </message>
    <message>
        <source>Backup successful.</source>
        <translation>Backup riuscito.</translation>
    </message>
    <message>
        <source>Open file failed!</source>
        <translation>Apertura del file non riuscita!</translation>
    </message>
    <message>
        <source>Write file failed!</source>
        <translation>Scrittura del file non riuscita!</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Errore sconosciuto.</translation>
    </message>
</context>
<context>
    <name>CLocalLogWidgetClass</name>
    <message>
        <source>Log Type:</source>
        <translation>Tipo di log:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Utente:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Ora di inizio:</translation>
    </message>
    <message>
        <source>Sub Type:</source>
        <translation>Sottotipo:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Gruppo:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Ora di fine:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Telecamera:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
</context>
<context>
    <name>CLocationViewWidget</name>
    <message>
        <source>Use space to separate the keywords.</source>
        <translation>Separare le parole chiave con spazi.</translation>
    </message>
</context>
<context>
    <name>CLogBackup</name>
    <message>
        <source>File Path:</source>
        <translation>Percorso file:</translation>
    </message>
    <message>
        <source>Backup Log</source>
        <translation>Backup log</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Select Log Backup File</source>
        <translation>Seleziona il file di backup dei log</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>Il percorso del file non può essere vuoto.</translation>
    </message>
</context>
<context>
    <name>CLogSubTypeModel</name>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Sensor Alarm</source>
        <translation>Allarme sensore</translation>
    </message>
    <message>
        <source>HDD Full Alarm</source>
        <translation>Allarme HDD pieno</translation>
    </message>
    <message>
        <source>Video lost Alarm</source>
        <translation>Allarme perdita video</translation>
    </message>
    <message>
        <source>Motion Detection Alarm</source>
        <translation>Allarme rilevamento movimento</translation>
    </message>
    <message>
        <source>HDD unFormatted Alarm</source>
        <translation>Allarme HDD non formattato</translation>
    </message>
    <message>
        <source>HDD R/W error Alarm</source>
        <translation>Allarme errore L/S HDD</translation>
    </message>
    <message>
        <source>Video tampering Alarm</source>
        <translation>Allarme manomissione video</translation>
    </message>
    <message>
        <source>Video Standard Mismatch Alarm</source>
        <translation>Allarme mancata corrispondenza standard video</translation>
    </message>
    <message>
        <source>Illegal Access Alarm</source>
        <translation>Allarme accesso illegale</translation>
    </message>
    <message>
        <source>Video Signal error Alarm</source>
        <translation>Allarme errore segnale video</translation>
    </message>
    <message>
        <source>Alarm for record error Alarm</source>
        <translation>Allarme errore di registrazione</translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch Alarm</source>
        <translation>Allarme risoluzione ingresso/registrazione non corrispondente</translation>
    </message>
    <message>
        <source>Unknow Alarm</source>
        <translation>Allarme sconosciuto</translation>
    </message>
    <message>
        <source>Pir Alarm</source>
        <translation>Allarme PIR</translation>
    </message>
    <message>
        <source>Wireless Alarm</source>
        <translation>Allarme wireless</translation>
    </message>
    <message>
        <source>Emergency Alarm</source>
        <translation>Allarme di emergenza</translation>
    </message>
    <message>
        <source>Cross armed surface Alarm</source>
        <translation>Allarme attraversamento linea</translation>
    </message>
    <message>
        <source>Enter Alarm</source>
        <translation>Allarme ingresso area</translation>
    </message>
    <message>
        <source>Leave Alarm</source>
        <translation>Allarme uscita area</translation>
    </message>
    <message>
        <source>Intrusion Alarm</source>
        <translation>Allarme intrusione</translation>
    </message>
    <message>
        <source>Loitering Alarm</source>
        <translation>Allarme stazionamento sospetto</translation>
    </message>
    <message>
        <source>Things take place Alarm</source>
        <translation>Allarme oggetto abbandonato</translation>
    </message>
    <message>
        <source>Parking Alarm</source>
        <translation>Allarme parcheggio</translation>
    </message>
    <message>
        <source>Rapid motion Alarm</source>
        <translation>Allarme movimento rapido</translation>
    </message>
    <message>
        <source>People Gathering Alarm</source>
        <translation>Allarme assembramento di persone</translation>
    </message>
    <message>
        <source>Device Manage</source>
        <translation>Gestione dispositivi</translation>
    </message>
    <message>
        <source>Group Manage</source>
        <translation>Gestione gruppi</translation>
    </message>
    <message>
        <source>Network Preview</source>
        <translation>Anteprima di rete</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Voice Talk</source>
        <translation>Interfono</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Sincronizzazione</translation>
    </message>
    <message>
        <source>Channel Parameters Settings</source>
        <translation>Impostazioni parametri canale</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Riproduzione</translation>
    </message>
    <message>
        <source>Preview Snapshot File</source>
        <translation>File istantanea anteprima</translation>
    </message>
    <message>
        <source>Local Playback</source>
        <translation>Riproduzione locale</translation>
    </message>
    <message>
        <source>Local File Backup</source>
        <translation>Backup file locali</translation>
    </message>
    <message>
        <source>Device Parameters Settings</source>
        <translation>Impostazioni parametri dispositivo</translation>
    </message>
    <message>
        <source>Log Search</source>
        <translation>Ricerca log</translation>
    </message>
    <message>
        <source>Log Backup</source>
        <translation>Backup log</translation>
    </message>
    <message>
        <source>EMap Manage</source>
        <translation>Gestione mappe</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Invia e-mail</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>Impostazioni parametri locali</translation>
    </message>
    <message>
        <source>User Manage</source>
        <translation>Gestione utenti</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Diffusione</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>Inserimento dispositivo</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>Accesso utente</translation>
    </message>
    <message>
        <source>User Logout</source>
        <translation>Disconnessione utente</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Blocca</translation>
    </message>
    <message>
        <source>UnLock</source>
        <translation>Sblocca</translation>
    </message>
</context>
<context>
    <name>CLogTypeModel</name>
    <message>
        <source>Alarm Log</source>
        <translation>Log allarmi</translation>
    </message>
    <message>
        <source>Operation Log</source>
        <translation>Log operazioni</translation>
    </message>
    <message>
        <source>System Log</source>
        <translation>Log di sistema</translation>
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
        <translation>Nessun permesso di chiudere il software.</translation>
    </message>
</context>
<context>
    <name>CMainviewGroupModel</name>
    <message>
        <source>Local Clips</source>
        <translation>Clip locali</translation>
    </message>
    <message>
        <source>SnapShots</source>
        <translation>Istantanee</translation>
    </message>
</context>
<context>
    <name>CMainviewGroupView</name>
    <message>
        <source>Snapshot</source>
        <translation>Istantanea</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Avvia registrazione</translation>
    </message>
    <message>
        <source>Start Talking</source>
        <translation>Avvia interfono</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>Stato telecamera</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>Configura telecamera</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Sincronizza ora</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>Flusso principale</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>Flusso secondario</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>Espandi tutto</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Comprimi tutto</translation>
    </message>
    <message>
        <source>All Main Stream</source>
        <translation>Tutte su flusso principale</translation>
    </message>
    <message>
        <source>All Sub Stream</source>
        <translation>Tutte su flusso secondario</translation>
    </message>
    <message>
        <source>Stop Talking</source>
        <translation>Arresta interfono</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Arresta registrazione</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>Salvataggio riuscito. Avrà effetto dopo la riconnessione.</translation>
    </message>
    <message>
        <source>Setting succeed, it will take effect after reconnecting.</source>
        <translation>Impostazione riuscita, avrà effetto dopo la riconnessione.</translation>
    </message>
</context>
<context>
    <name>CNVRChannel</name>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
</context>
<context>
    <name>CNVRConfig</name>
    <message>
        <source>Login failed!</source>
        <translation>Accesso non riuscito!</translation>
    </message>
    <message>
        <source>NVR Parameters</source>
        <translation>Parametri NVR</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Attendere...</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Lettura...</translation>
    </message>
    <message>
        <source>Save failed, Reason:User ID is error.</source>
        <translation>Salvataggio non riuscito, motivo: ID utente errato.</translation>
    </message>
    <message>
        <source>Save failed! Reason:No privilege.</source>
        <translation>Salvataggio non riuscito! Motivo: nessun permesso.</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Salvataggio...</translation>
    </message>
    <message>
        <source>Save failed! Error item:</source>
        <translation>Salvataggio non riuscito! Voce errata:</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
        <translation>Salvataggio riuscito. I parametri avranno effetto dopo il riavvio del dispositivo. Riavviare ora?</translation>
    </message>
    <message>
        <source>Rebooting...</source>
        <translation>Riavvio...</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Riavvio non riuscito!</translation>
    </message>
    <message>
        <source>Do you want to save the modified settings?</source>
        <translation>Salvare le impostazioni modificate?</translation>
    </message>
    <message>
        <source>No privilege to reboot NVR.</source>
        <translation>Nessun permesso di riavviare l&apos;NVR.</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Riavvia</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot NVR?</source>
        <translation>Riavviare l&apos;NVR?</translation>
    </message>
    <message>
        <source>Reset NVR</source>
        <translation>Ripristina NVR</translation>
    </message>
    <message>
        <source>Are you sure you want to resume factory settings?</source>
        <translation>Ripristinare le impostazioni di fabbrica?</translation>
    </message>
    <message>
        <source>No privilege to resume factory settings!</source>
        <translation>Nessun permesso di ripristinare le impostazioni di fabbrica!</translation>
    </message>
    <message>
        <source>Resume factory default failed!</source>
        <translation>Ripristino delle impostazioni di fabbrica non riuscito!</translation>
    </message>
    <message>
        <source>Resume factory default successful, reboot to make all changes take effect, reboot now?</source>
        <translation>Impostazioni di fabbrica ripristinate. Riavviare per applicare tutte le modifiche. Riavviare ora?</translation>
    </message>
    <message>
        <source>Please select one disk at least.</source>
        <translation>Selezionare almeno un disco.</translation>
    </message>
    <message>
        <source>Format HDD</source>
        <translation>Formatta HDD</translation>
    </message>
    <message>
        <source>Formatting erases all data on the selected disk. Continue?</source>
        <translation>La formattazione cancella tutti i dati del disco selezionato. Continuare?</translation>
    </message>
    <message>
        <source>Format Completed</source>
        <translation>Formattazione completata</translation>
    </message>
    <message>
        <source>Format HDD successful, you need to reboot the NVR. Do you want to reboot it now?</source>
        <translation>HDD formattato, è necessario riavviare l&apos;NVR. Riavviarlo ora?</translation>
    </message>
    <message>
        <source>Formatting HDD </source>
        <translation>Formattazione HDD </translation>
    </message>
    <message>
        <source>Display device information, </source>
        <translation>Mostra le informazioni del dispositivo, </translation>
    </message>
    <message>
        <source>including device type, channel number, etc.</source>
        <translation>incluso tipo di dispositivo, numero di canali, ecc.</translation>
    </message>
    <message>
        <source>Configure general parameters of device </source>
        <translation>Configura i parametri generali del dispositivo </translation>
    </message>
    <message>
        <source>(e.g., device name, device number, etc.).</source>
        <translation>(ad es. nome dispositivo, numero dispositivo, ecc.).</translation>
    </message>
    <message>
        <source>Configure channel parameters of a device </source>
        <translation>Configura i parametri dei canali di un dispositivo </translation>
    </message>
    <message>
        <source>(e.g., add/delete IP camera, etc.).</source>
        <translation>(ad es. aggiungi/elimina telecamere IP, ecc.).</translation>
    </message>
    <message>
        <source>Configure record schedule.</source>
        <translation>Configura la programmazione delle registrazioni.</translation>
    </message>
    <message>
        <source>Configure network parameters </source>
        <translation>Configura i parametri di rete </translation>
    </message>
    <message>
        <source>(e.g., IP address, port, etc.).</source>
        <translation>(ad es. indirizzo IP, porta, ecc.).</translation>
    </message>
    <message>
        <source>Add, modify and delete the user.</source>
        <translation>Aggiungi, modifica ed elimina utenti.</translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation>Assegna i permessi operativi a ogni utente.</translation>
    </message>
    <message>
        <source>Configure HDD parameters.</source>
        <translation>Configura i parametri HDD.</translation>
    </message>
    <message>
        <source>Configure the device exception triggered actions for each exception type.</source>
        <translation>Configura le azioni attivate da ciascun tipo di eccezione del dispositivo.</translation>
    </message>
    <message>
        <source>Search the record files of a device.</source>
        <translation>Cerca i file di registrazione di un dispositivo.</translation>
    </message>
    <message>
        <source>Search and view logs.</source>
        <translation>Cerca e visualizza i log.</translation>
    </message>
    <message>
        <source>Device No. ranges from 1 to 255.</source>
        <translation>Il n. dispositivo deve essere compreso tra 1 e 255.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>10M Half-Dup</source>
        <translation>10M Half-Duplex</translation>
    </message>
    <message>
        <source>10M Full-Dup</source>
        <translation>10M Full-Duplex</translation>
    </message>
    <message>
        <source>100M Half-Dup</source>
        <translation>100M Half-Duplex</translation>
    </message>
    <message>
        <source>100M Full-Dup</source>
        <translation>100M Full-Duplex</translation>
    </message>
    <message>
        <source>10M/100M/1000M Auto</source>
        <translation>10M/100M/1000M Auto</translation>
    </message>
    <message>
        <source>1000M Full-Dup</source>
        <translation>1000M Full-Duplex</translation>
    </message>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>La porta del dispositivo deve essere compresa tra 2000 e 65535.</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorità</translation>
    </message>
    <message>
        <source> IP Address</source>
        <translation> Indirizzo IP</translation>
    </message>
    <message>
        <source> Physical Address</source>
        <translation> Indirizzo fisico</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>Rete interrotta</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>Accesso illegale</translation>
    </message>
    <message>
        <source>HDD No.</source>
        <translation>N. HDD</translation>
    </message>
    <message>
        <source>Disk Driver</source>
        <translation>Unità disco</translation>
    </message>
    <message>
        <source>Capacity(MB)</source>
        <translation>Capacità (MB)</translation>
    </message>
    <message>
        <source>Free Space(MB)</source>
        <translation>Spazio libero (MB)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>NTP Settings</source>
        <translation>Impostazioni NTP</translation>
    </message>
    <message>
        <source>DDNS Settings</source>
        <translation>Impostazioni DDNS</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Impostazioni avanzate</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Telecamera</translation>
    </message>
    <message>
        <source>IP Camera</source>
        <translation>Telecamera IP</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Copia in</translation>
    </message>
    <message>
        <source>User Parameters</source>
        <translation>Parametri utente</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Elimina utente</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this user?</source>
        <translation>Eliminare questo utente?</translation>
    </message>
    <message>
        <source>Normal Status</source>
        <translation>Stato normale</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Non elaborato</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>SMART State</source>
        <translation>Stato SMART</translation>
    </message>
    <message>
        <source>Unmatched</source>
        <translation>Non corrispondente</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Sospensione</translation>
    </message>
    <message>
        <source>Off Line</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Locale</translation>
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
        <translation>Ospite</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operatore</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Amministratore</translation>
    </message>
    <message>
        <source>General </source>
        <translation>Generale </translation>
    </message>
    <message>
        <source>Channels </source>
        <translation>Canali </translation>
    </message>
    <message>
        <source>Network </source>
        <translation>Rete </translation>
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
        <translation>Utente </translation>
    </message>
    <message>
        <source>Exception </source>
        <translation>Eccezione </translation>
    </message>
    <message>
        <source>Schedule </source>
        <translation>Programmazione </translation>
    </message>
    <message>
        <source>Device NO. range is 1-255.</source>
        <translation>Il n. dispositivo deve essere compreso tra 1 e 255.</translation>
    </message>
    <message>
        <source>IP Address cannot be empty.</source>
        <translation>L&apos;indirizzo IP non può essere vuoto.</translation>
    </message>
    <message>
        <source>IP Address is not correct.</source>
        <translation>L&apos;indirizzo IP non è corretto.</translation>
    </message>
    <message>
        <source>Device Port range is 2000-65535.</source>
        <translation>La porta del dispositivo deve essere compresa tra 2000 e 65535.</translation>
    </message>
    <message>
        <source>Subnet mask address cannot be empty.</source>
        <translation>L&apos;indirizzo della subnet mask non può essere vuoto.</translation>
    </message>
    <message>
        <source>Subnet mask address is not correct.</source>
        <translation>L&apos;indirizzo della subnet mask non è corretto.</translation>
    </message>
    <message>
        <source>Default gateway cannot be empty.</source>
        <translation>Il gateway predefinito non può essere vuoto.</translation>
    </message>
    <message>
        <source>Default Gateway is not correct.</source>
        <translation>Il gateway predefinito non è corretto.</translation>
    </message>
    <message>
        <source>IPC </source>
        <translation>IPC </translation>
    </message>
    <message>
        <source>Group Name:</source>
        <translation>Nome gruppo:</translation>
    </message>
    <message>
        <source> Camera Name:</source>
        <translation> Nome telecamera:</translation>
    </message>
    <message>
        <source>No groups containing this camera are found.</source>
        <translation>Nessun gruppo contiene questa telecamera.</translation>
    </message>
    <message>
        <source>The groups containing this camera are:</source>
        <translation>Gruppi che contengono questa telecamera:</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Elimina canale</translation>
    </message>
    <message>
        <source>Are you sure you want to delete channel?</source>
        <translation>Eliminare il canale?</translation>
    </message>
    <message>
        <source>Add Channels</source>
        <translation>Aggiungi canali</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Ricerca...</translation>
    </message>
    <message>
        <source>No privilege to query files.</source>
        <translation>Nessun permesso di cercare file.</translation>
    </message>
    <message>
        <source>File search failed!</source>
        <translation>Ricerca file non riuscita!</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Sbloccato</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Bloccato</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Ora di inizio</translation>
    </message>
    <message>
        <source>Stop Time</source>
        <translation>Ora di fine</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Allarme</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Eccezione</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operazione</translation>
    </message>
    <message>
        <source>No query log privilege.</source>
        <translation>Nessun permesso di consultare i log.</translation>
    </message>
    <message>
        <source>Log search failed!</source>
        <translation>Ricerca log non riuscita!</translation>
    </message>
    <message>
        <source>No log found!</source>
        <translation>Nessun log trovato!</translation>
    </message>
    <message>
        <source>By Type</source>
        <translation>Per tipo</translation>
    </message>
    <message>
        <source>By Time</source>
        <translation>Per ora</translation>
    </message>
    <message>
        <source>By Type and Time</source>
        <translation>Per tipo e ora</translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation>Ora operazione</translation>
    </message>
    <message>
        <source>Major Type</source>
        <translation>Tipo principale</translation>
    </message>
    <message>
        <source>Minor Type</source>
        <translation>Sottotipo</translation>
    </message>
    <message>
        <source>Remote Operator</source>
        <translation>Operatore remoto</translation>
    </message>
    <message>
        <source>Local Operator</source>
        <translation>Operatore locale</translation>
    </message>
    <message>
        <source>Remote Host Address</source>
        <translation>Indirizzo host remoto</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Nome canale</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Ingresso allarme</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Uscita allarme</translation>
    </message>
    <message>
        <source>Motion Detection Starts</source>
        <translation>Inizio rilevamento movimento</translation>
    </message>
    <message>
        <source>Motion Detection Stops</source>
        <translation>Fine rilevamento movimento</translation>
    </message>
    <message>
        <source>Video Tampering Starts</source>
        <translation>Inizio manomissione video</translation>
    </message>
    <message>
        <source>Video Tampering Stops</source>
        <translation>Fine manomissione video</translation>
    </message>
    <message>
        <source>Signal Lost</source>
        <translation>Segnale perso</translation>
    </message>
    <message>
        <source>HDD Full</source>
        <translation>HDD pieno</translation>
    </message>
    <message>
        <source>HDD Fault</source>
        <translation>Guasto HDD</translation>
    </message>
    <message>
        <source>DCD Lost</source>
        <translation>DCD perso</translation>
    </message>
    <message>
        <source>IP Address Conflict</source>
        <translation>Conflitto di indirizzo IP</translation>
    </message>
    <message>
        <source>Record Fault</source>
        <translation>Guasto di registrazione</translation>
    </message>
    <message>
        <source>IPC Link Disconnect</source>
        <translation>Collegamento IPC interrotto</translation>
    </message>
    <message>
        <source>Video Input Exception</source>
        <translation>Eccezione ingresso video</translation>
    </message>
    <message>
        <source>IP camera has duplicated IP address</source>
        <translation>La telecamera IP ha un indirizzo IP duplicato</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Accensione</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Spegnimento</translation>
    </message>
    <message>
        <source>Illegal Shutdown</source>
        <translation>Arresto anomalo</translation>
    </message>
    <message>
        <source>Local Reboot Device</source>
        <translation>Riavvio locale del dispositivo</translation>
    </message>
    <message>
        <source>Local Login</source>
        <translation>Accesso locale</translation>
    </message>
    <message>
        <source>Local Logout</source>
        <translation>Disconnessione locale</translation>
    </message>
    <message>
        <source>Local Settings</source>
        <translation>Impostazioni locali</translation>
    </message>
    <message>
        <source>Local Playback by File</source>
        <translation>Riproduzione locale per file</translation>
    </message>
    <message>
        <source>Local Playback by Time</source>
        <translation>Riproduzione locale per ora</translation>
    </message>
    <message>
        <source>Local Start Recording</source>
        <translation>Avvio locale della registrazione</translation>
    </message>
    <message>
        <source>Local Stop Recording</source>
        <translation>Arresto locale della registrazione</translation>
    </message>
    <message>
        <source>Local PTZ Control</source>
        <translation>Controllo PTZ locale</translation>
    </message>
    <message>
        <source>Local Preview</source>
        <translation>Anteprima locale</translation>
    </message>
    <message>
        <source>Local Time Configuration</source>
        <translation>Configurazione locale dell&apos;ora</translation>
    </message>
    <message>
        <source>Local Upgrade</source>
        <translation>Aggiornamento locale</translation>
    </message>
    <message>
        <source>Local Export Recording Files</source>
        <translation>Esportazione locale dei file di registrazione</translation>
    </message>
    <message>
        <source>Local Formating HDD</source>
        <translation>Formattazione locale HDD</translation>
    </message>
    <message>
        <source>Local Export Config File</source>
        <translation>Esportazione locale del file di configurazione</translation>
    </message>
    <message>
        <source>Local Import Config File</source>
        <translation>Importazione locale del file di configurazione</translation>
    </message>
    <message>
        <source>Local Backup File</source>
        <translation>Backup locale dei file</translation>
    </message>
    <message>
        <source>Local Lock Recording Files</source>
        <translation>Blocco locale dei file di registrazione</translation>
    </message>
    <message>
        <source>Local Unlock Recording Files</source>
        <translation>Sblocco locale dei file di registrazione</translation>
    </message>
    <message>
        <source>Manually Clear and Trigger Alarm Locally</source>
        <translation>Cancellazione e attivazione manuale locale dell&apos;allarme</translation>
    </message>
    <message>
        <source>Local Add IPC</source>
        <translation>Aggiunta locale IPC</translation>
    </message>
    <message>
        <source>Local Delete IPC</source>
        <translation>Eliminazione locale IPC</translation>
    </message>
    <message>
        <source>Local Configure IPC</source>
        <translation>Configurazione locale IPC</translation>
    </message>
    <message>
        <source>Local Start Backup</source>
        <translation>Avvio locale del backup</translation>
    </message>
    <message>
        <source>Local Stop Backup</source>
        <translation>Arresto locale del backup</translation>
    </message>
    <message>
        <source>Local Backup Start Time</source>
        <translation>Ora di inizio del backup locale</translation>
    </message>
    <message>
        <source>Local Backup End Time</source>
        <translation>Ora di fine del backup locale</translation>
    </message>
    <message>
        <source>Add Local Net Disk</source>
        <translation>Aggiunta locale disco di rete</translation>
    </message>
    <message>
        <source>Delete Local Net Disk</source>
        <translation>Eliminazione locale disco di rete</translation>
    </message>
    <message>
        <source>Configure Local Net Disk</source>
        <translation>Configurazione locale disco di rete</translation>
    </message>
    <message>
        <source>Remote Login</source>
        <translation>Accesso remoto</translation>
    </message>
    <message>
        <source>Remote Logout</source>
        <translation>Disconnessione remota</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>Avvio remoto della registrazione</translation>
    </message>
    <message>
        <source>Stop Start Recording</source>
        <translation>Arresto della registrazione avviata da remoto</translation>
    </message>
    <message>
        <source>Establish Transparent Channel</source>
        <translation>Apertura canale trasparente</translation>
    </message>
    <message>
        <source>Disconnect Transparent Channel</source>
        <translation>Chiusura canale trasparente</translation>
    </message>
    <message>
        <source>Get Parameters Remotely</source>
        <translation>Lettura remota dei parametri</translation>
    </message>
    <message>
        <source>Set Parameters Remotely</source>
        <translation>Impostazione remota dei parametri</translation>
    </message>
    <message>
        <source>Get Status Remotely</source>
        <translation>Lettura remota dello stato</translation>
    </message>
    <message>
        <source>Arm Software Remotely</source>
        <translation>Inserimento remoto software</translation>
    </message>
    <message>
        <source>Disarm Software Remotely</source>
        <translation>Disinserimento remoto software</translation>
    </message>
    <message>
        <source>Remote Reboot</source>
        <translation>Riavvio remoto</translation>
    </message>
    <message>
        <source>Voice Talking Starts</source>
        <translation>Inizio interfono</translation>
    </message>
    <message>
        <source>Voice Talking Ends</source>
        <translation>Fine interfono</translation>
    </message>
    <message>
        <source>Remote Upgrade</source>
        <translation>Aggiornamento remoto</translation>
    </message>
    <message>
        <source>Playback by File Remotely</source>
        <translation>Riproduzione remota per file</translation>
    </message>
    <message>
        <source>Playback by Time Remotely</source>
        <translation>Riproduzione remota per ora</translation>
    </message>
    <message>
        <source>PTZ Control Remotely</source>
        <translation>Controllo PTZ remoto</translation>
    </message>
    <message>
        <source>Remote Format HDD</source>
        <translation>Formattazione remota HDD</translation>
    </message>
    <message>
        <source>Remote Shutdown</source>
        <translation>Spegnimento remoto</translation>
    </message>
    <message>
        <source>Remote Lock File</source>
        <translation>Blocco remoto dei file</translation>
    </message>
    <message>
        <source>Remote Unlock File</source>
        <translation>Sblocco remoto dei file</translation>
    </message>
    <message>
        <source>Remote Export Config File</source>
        <translation>Esportazione remota del file di configurazione</translation>
    </message>
    <message>
        <source>Remote Import Config File</source>
        <translation>Importazione remota del file di configurazione</translation>
    </message>
    <message>
        <source>Export Recording Files Remotely</source>
        <translation>Esportazione remota dei file di registrazione</translation>
    </message>
    <message>
        <source>Remote Manual Alarm</source>
        <translation>Allarme manuale remoto</translation>
    </message>
    <message>
        <source>Remote Add IPC</source>
        <translation>Aggiunta remota IPC</translation>
    </message>
    <message>
        <source>Remote Delete IPC</source>
        <translation>Eliminazione remota IPC</translation>
    </message>
    <message>
        <source>Remote Configure IPC</source>
        <translation>Configurazione remota IPC</translation>
    </message>
    <message>
        <source>Intelligent LIB Restart</source>
        <translation>Riavvio della libreria intelligente</translation>
    </message>
    <message>
        <source>Add Net Disk Remotely</source>
        <translation>Aggiunta remota disco di rete</translation>
    </message>
    <message>
        <source>Delete Net Disk Remotely</source>
        <translation>Eliminazione remota disco di rete</translation>
    </message>
    <message>
        <source>Configure Net Disk Remotely</source>
        <translation>Configurazione remota disco di rete</translation>
    </message>
    <message>
        <source>HDD Information</source>
        <translation>Informazioni HDD</translation>
    </message>
    <message>
        <source>SMART Information</source>
        <translation>Informazioni SMART</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Avvia registrazione</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Arresta registrazione</translation>
    </message>
    <message>
        <source>Recording Timeout</source>
        <translation>Timeout di registrazione</translation>
    </message>
    <message>
        <source>Device Connect the front-end(IPC,etc.)</source>
        <translation>Il dispositivo collega il front-end (IPC, ecc.)</translation>
    </message>
    <message>
        <source>Device Disconnect the front-end(IPC,etc.)</source>
        <translation>Il dispositivo scollega il front-end (IPC, ecc.)</translation>
    </message>
    <message>
        <source>Network HDD Information</source>
        <translation>Informazioni HDD di rete</translation>
    </message>
    <message>
        <source>Raid Information</source>
        <translation>Informazioni RAID</translation>
    </message>
    <message>
        <source>The disks could not be read again.</source>
        <translation>Impossibile rileggere i dischi.</translation>
    </message>
    <message>
        <source>The settings of this page could not be read from the device.</source>
        <translation>Impossibile leggere le impostazioni di questa pagina dal dispositivo.</translation>
    </message>
    <message>
        <source>Read Again</source>
        <translation>Rileggi</translation>
    </message>
</context>
<context>
    <name>CPacketSet</name>
    <message>
        <source>Position range is 0 to 255.</source>
        <translation>La posizione deve essere compresa tra 0 e 255.</translation>
    </message>
    <message>
        <source>Hex must be even number, please input again.</source>
        <translation>Le cifre esadecimali devono essere in numero pari, reinserire.</translation>
    </message>
    <message>
        <source>Please input valid hex digit.</source>
        <translation>Inserire cifre esadecimali valide.</translation>
    </message>
    <message>
        <source>Position cannot be empty.</source>
        <translation>La posizione non può essere vuota.</translation>
    </message>
</context>
<context>
    <name>CPacketSetClass</name>
    <message>
        <source>Packet Identification</source>
        <translation>Identificazione pacchetti</translation>
    </message>
    <message>
        <source>Start Identifier:</source>
        <translation>Identificatore di inizio:</translation>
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
        <translation>Identificatore di fine:</translation>
    </message>
    <message>
        <source>Data Packet Filter</source>
        <translation>Filtro pacchetti dati</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Filter text:</source>
        <translation>Testo filtro:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Posizione:</translation>
    </message>
</context>
<context>
    <name>CPageInfo</name>
    <message>
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Successivo</translation>
    </message>
</context>
<context>
    <name>CPathComboBox</name>
    <message>
        <source>Select Directory</source>
        <translation>Seleziona cartella</translation>
    </message>
</context>
<context>
    <name>CPlayerForm</name>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arresta</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Veloce</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lento</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Istantanea</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Attiva audio</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Disattiva audio</translation>
    </message>
</context>
<context>
    <name>CProgress</name>
    <message>
        <source>Progress</source>
        <translation>Avanzamento</translation>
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
        <translation>Uscire?</translation>
    </message>
</context>
<context>
    <name>CRankButton</name>
    <message>
        <source>Low</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
</context>
<context>
    <name>CRecordFileTypeModel</name>
    <message>
        <source>Alarm | Motion</source>
        <translation>Allarme | Movimento</translation>
    </message>
    <message>
        <source>Motion | Alarm Input | PIR | Wireless | Emergency Record</source>
        <translation>Movimento | Ingresso allarme | PIR | Wireless | Registrazione di emergenza</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Programmazione</translation>
    </message>
    <message>
        <source>Motion Detection</source>
        <translation>Rilevamento movimento</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Allarme</translation>
    </message>
    <message>
        <source>Approach Alarm</source>
        <translation>Allarme di avvicinamento</translation>
    </message>
    <message>
        <source>CashOut Alarm</source>
        <translation>Allarme prelievo contanti</translation>
    </message>
    <message>
        <source>Alarm &amp; Motion</source>
        <translation>Allarme e movimento</translation>
    </message>
    <message>
        <source>CashIn Alarm</source>
        <translation>Allarme deposito contanti</translation>
    </message>
    <message>
        <source>Manual Record</source>
        <translation>Registrazione manuale</translation>
    </message>
    <message>
        <source>Intelligent Record</source>
        <translation>Registrazione intelligente</translation>
    </message>
    <message>
        <source>Vibration Alarm</source>
        <translation>Allarme vibrazione</translation>
    </message>
    <message>
        <source>Environment Alarm</source>
        <translation>Allarme ambientale</translation>
    </message>
    <message>
        <source>Intelligent Alarm</source>
        <translation>Allarme intelligente</translation>
    </message>
    <message>
        <source>PIR Record</source>
        <translation>Registrazione PIR</translation>
    </message>
    <message>
        <source>Wireless Record</source>
        <translation>Registrazione wireless</translation>
    </message>
    <message>
        <source>Emergency Record</source>
        <translation>Registrazione di emergenza</translation>
    </message>
</context>
<context>
    <name>CSearchLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Cerca...</translation>
    </message>
</context>
<context>
    <name>CSplashScreen</name>
    <message>
        <source>Init Client...</source>
        <translation>Inizializzazione client...</translation>
    </message>
</context>
<context>
    <name>CStreamConfig</name>
    <message>
        <source>mic in</source>
        <translation>Microfono</translation>
    </message>
    <message>
        <source>line in</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>Configure video parameters </source>
        <translation>Configura i parametri video </translation>
    </message>
    <message>
        <source>(e.g., brightness, hue, contrast, saturation, etc.).</source>
        <translation>(ad es. luminosità, tonalità, contrasto, saturazione, ecc.).</translation>
    </message>
    <message>
        <source>Configure image quality, resolution and other parameters for the video.</source>
        <translation>Configura qualità immagine, risoluzione e altri parametri del video.</translation>
    </message>
    <message>
        <source>Configure record schedule.</source>
        <translation>Configura la programmazione delle registrazioni.</translation>
    </message>
    <message>
        <source>Configure display parameters, including OSD, privacy mask, etc.</source>
        <translation>Configura i parametri di visualizzazione, inclusi OSD, maschera privacy, ecc.</translation>
    </message>
    <message>
        <source>Configure motion detection parameters </source>
        <translation>Configura i parametri di rilevamento del movimento </translation>
    </message>
    <message>
        <source>(e.g., arming schedule, alarm triggered actions, detecting area, etc.).</source>
        <translation>(ad es. programmazione inserimento, azioni attivate dall&apos;allarme, area di rilevamento, ecc.).</translation>
    </message>
    <message>
        <source>Configure video tampering parameters </source>
        <translation>Configura i parametri di manomissione video </translation>
    </message>
    <message>
        <source>Configure video loss detection parameters </source>
        <translation>Configura i parametri di rilevamento della perdita video </translation>
    </message>
    <message>
        <source>(e.g., arming time, alarm triggered actions, etc.).</source>
        <translation>(ad es. orari di inserimento, azioni attivate dall&apos;allarme, ecc.).</translation>
    </message>
    <message>
        <source>Configure PTZ parameters (e.g., baud rate, protocol, PTZ address, etc.).</source>
        <translation>Configura i parametri PTZ (ad es. velocità in baud, protocollo, indirizzo PTZ, ecc.).</translation>
    </message>
    <message>
        <source>Configure connection parameters </source>
        <translation>Configura i parametri di connessione </translation>
    </message>
    <message>
        <source>(e.g., protocol, stream type, enable/disable stream media server, etc.).</source>
        <translation>(ad es. protocollo, tipo di flusso, abilitazione/disabilitazione del server di streaming, ecc.).</translation>
    </message>
    <message>
        <source>The settings could not be read from the device. They are read again once it answers.</source>
        <translation>Non è stato possibile leggere le impostazioni dal dispositivo. Verranno rilette appena risponde.</translation>
    </message>
    <message>
        <source>Quality settings modified, do you want to save now?</source>
        <translation>Impostazioni di qualità modificate, salvare ora?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Picture Settings: Brightness</source>
        <translation>Impostazioni immagine: luminosità</translation>
    </message>
    <message>
        <source>Picture Settings: Contrast</source>
        <translation>Impostazioni immagine: contrasto</translation>
    </message>
    <message>
        <source>Picture Settings: Saturation</source>
        <translation>Impostazioni immagine: saturazione</translation>
    </message>
    <message>
        <source>Picture Settings: Hue</source>
        <translation>Impostazioni immagine: tonalità</translation>
    </message>
    <message>
        <source>Picture Settings: Sharpness</source>
        <translation>Impostazioni immagine: nitidezza</translation>
    </message>
    <message>
        <source>Picture Settings: Noise Reduction</source>
        <translation>Impostazioni immagine: riduzione rumore</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Mode1</source>
        <translation>Modalità 1</translation>
    </message>
    <message>
        <source>Mode2</source>
        <translation>Modalità 2</translation>
    </message>
    <message>
        <source>Mode3</source>
        <translation>Modalità 3</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Set camera parameters failed. </source>
        <translation>Impostazione dei parametri della telecamera non riuscita. </translation>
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
        <translation>Salvataggio riuscito. I parametri avranno effetto dopo il riavvio del dispositivo.</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Salvataggio riuscito.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Save failed! Failed Camera:</source>
        <translation>Salvataggio non riuscito! Telecamera non riuscita:</translation>
    </message>
    <message>
        <source>Set access camera info succeed.</source>
        <translation>Informazioni di accesso della telecamera impostate.</translation>
    </message>
    <message>
        <source>Set access camera info failed.</source>
        <translation>Impostazione delle informazioni di accesso della telecamera non riuscita.</translation>
    </message>
    <message>
        <source>Setting access camera info...</source>
        <translation>Impostazione delle informazioni di accesso della telecamera...</translation>
    </message>
    <message>
        <source>Record settings modified, do you want to save now?</source>
        <translation>Impostazioni di registrazione modificate, salvare ora?</translation>
    </message>
    <message>
        <source>Display settings modified, do you want to save now?</source>
        <translation>Impostazioni di visualizzazione modificate, salvare ora?</translation>
    </message>
    <message>
        <source>Motion settings modified, do you want to save now?</source>
        <translation>Impostazioni movimento modificate, salvare ora?</translation>
    </message>
    <message>
        <source>Tampering settings modified, do you want to save now?</source>
        <translation>Impostazioni manomissione modificate, salvare ora?</translation>
    </message>
    <message>
        <source>Video Loss settings modified, do you want to save now?</source>
        <translation>Impostazioni perdita video modificate, salvare ora?</translation>
    </message>
    <message>
        <source>Connection settings modified, do you want to save now?</source>
        <translation>Impostazioni di connessione modificate, salvare ora?</translation>
    </message>
    <message>
        <source>PTZ settings modified, do you want to save now?</source>
        <translation>Impostazioni PTZ modificate, salvare ora?</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>Gestione NVR</translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation>Gestione server di streaming</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>Flusso principale</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>Flusso secondario</translation>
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
        <translation>Salvataggio riuscito. Avrà effetto dopo la riconnessione.</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Telecamera</translation>
    </message>
    <message>
        <source>IP Camera</source>
        <translation>Telecamera IP</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Salvataggio non riuscito!</translation>
    </message>
    <message>
        <source>Sensitivity(%1) </source>
        <translation>Sensibilità (%1) </translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Copia in</translation>
    </message>
    <message>
        <source>No permission to configure, not copied to: %1</source>
        <translation>Nessun permesso di configurazione, non copiato in: %1</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Impostazioni avanzate</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>AAAA-MM-GG</translation>
    </message>
    <message>
        <source>MM-DD-YYYY</source>
        <translation>MM-GG-AAAA</translation>
    </message>
    <message>
        <source>YYYY MM DD</source>
        <translation>AAAA MM GG</translation>
    </message>
    <message>
        <source>MM DD YYYY</source>
        <translation>MM GG AAAA</translation>
    </message>
    <message>
        <source>DD-MM-YYYY</source>
        <translation>GG-MM-AAAA</translation>
    </message>
    <message>
        <source>DD MM YYYY</source>
        <translation>GG MM AAAA</translation>
    </message>
    <message>
        <source>24 hour</source>
        <translation>24 ore</translation>
    </message>
    <message>
        <source>12 hour</source>
        <translation>12 ore</translation>
    </message>
    <message>
        <source>Transparent,Flash</source>
        <translation>Trasparente, lampeggiante</translation>
    </message>
    <message>
        <source>Transparent,not Flash</source>
        <translation>Trasparente, fisso</translation>
    </message>
    <message>
        <source>Flash,not Transparent</source>
        <translation>Lampeggiante, non trasparente</translation>
    </message>
    <message>
        <source>not Transparent, not Flash</source>
        <translation>Non trasparente, fisso</translation>
    </message>
    <message>
        <source>small</source>
        <translation>piccolo</translation>
    </message>
    <message>
        <source>middle</source>
        <translation>medio</translation>
    </message>
    <message>
        <source>large</source>
        <translation>grande</translation>
    </message>
    <message>
        <source>Draw Privacy Zone</source>
        <translation>Disegna zona privacy</translation>
    </message>
    <message>
        <source>Draw OSD/Name/Text</source>
        <translation>Disegna OSD/nome/testo</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Dispari</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Pari</translation>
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
        <translation>L&apos;indirizzo PTZ deve essere compreso tra 0 e 255.</translation>
    </message>
    <message>
        <source>PTZ configuration</source>
        <translation>Configurazione PTZ</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
        <translation>Salvataggio riuscito. I parametri avranno effetto dopo il riavvio del dispositivo. Riavviare ora?</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>Riavvio riuscito.</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Riavvio non riuscito!</translation>
    </message>
    <message>
        <source>Camera is not added in NVR</source>
        <translation>Telecamera non aggiunta all&apos;NVR</translation>
    </message>
    <message>
        <source>Unsupported record type.</source>
        <translation>Tipo di registrazione non supportato.</translation>
    </message>
    <message>
        <source>Record configuration</source>
        <translation>Configurazione registrazione</translation>
    </message>
    <message>
        <source>Network anomalies, %1 fails to obtain capability set. Error code: %2.</source>
        <translation>Anomalia di rete, %1 non riesce a ottenere le capacità. Codice di errore: %2.</translation>
    </message>
    <message>
        <source>Network anomalies, %1 fails to obtain capability values.</source>
        <translation>Anomalia di rete, %1 non riesce a ottenere i valori dei parametri.</translation>
    </message>
    <message>
        <source>CCD Parameters</source>
        <translation>Parametri CCD</translation>
    </message>
    <message>
        <source>Failed to initialize the intelligent configuration lib.</source>
        <translation>Inizializzazione della libreria di configurazione intelligente non riuscita.</translation>
    </message>
    <message>
        <source>Rebooting...</source>
        <translation>Riavvio...</translation>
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
        <translation>Telecam.:</translation>
    </message>
    <message>
        <source>Sensitivity </source>
        <translation>Sensibilità </translation>
    </message>
    <message>
        <source>Whole Area</source>
        <translation>Area intera</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Elimina tutto</translation>
    </message>
    <message>
        <source>Picture
Settings</source>
        <translation>Impostazioni
immagine</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Programmazione</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visualizzazione</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Movimento</translation>
    </message>
    <message>
        <source>Tampering</source>
        <translation>Manomiss.</translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation>Perdita video</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Connessione</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacy</translation>
    </message>
    <message>
        <source>Host Device</source>
        <translation>Dispositivo host</translation>
    </message>
    <message>
        <source>Smart Device Setting</source>
        <translation>Dispositivo intelligente</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modalità:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Luminosità:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Contrasto:</translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation>Saturazione:</translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation>Tonalità:</translation>
    </message>
    <message>
        <source>Sharpness:</source>
        <translation>Nitidezza:</translation>
    </message>
    <message>
        <source>Noise Reduction:</source>
        <translation>Riduzione rumore:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzate</translation>
    </message>
</context>
<context>
    <name>CStreamConfigConnectionPage</name>
    <message>
        <source>Copy to ...</source>
        <translation>Copia in...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>Protocollo:</translation>
    </message>
    <message>
        <source>Camera Type:</source>
        <translation>Tipo di telecamera:</translation>
    </message>
    <message>
        <source>Use Stream Media Server</source>
        <translation>Usa server di streaming</translation>
    </message>
    <message>
        <source>Stream Media Server:</source>
        <translation>Server di streaming:</translation>
    </message>
    <message>
        <source>Stream Media Servers</source>
        <translation>Server di streaming</translation>
    </message>
</context>
<context>
    <name>CStreamConfigCoverPage</name>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>Programma inserim.:</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Azioni</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Avviso acustico</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>Collegamento e-mail</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Invio al centro</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>Avviso sul monitor</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Attiva uscita allarme</translation>
    </message>
    <message>
        <source>Enable Tampering Detection</source>
        <translation>Attiva rilevamento manomissione</translation>
    </message>
</context>
<context>
    <name>CStreamConfigDisplayPage</name>
    <message>
        <source>Copy to ...</source>
        <translation>Copia in...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Display Camera Name</source>
        <translation>Mostra nome telecamera</translation>
    </message>
    <message>
        <source>Camera Name:</source>
        <translation>Nome telecamera:</translation>
    </message>
    <message>
        <source>Display Date</source>
        <translation>Mostra data</translation>
    </message>
    <message>
        <source>Date Format:</source>
        <translation>Formato data:</translation>
    </message>
    <message>
        <source>Time Format:</source>
        <translation>Formato ora:</translation>
    </message>
    <message>
        <source>Display Week</source>
        <translation>Mostra giorno della settimana</translation>
    </message>
    <message>
        <source>OSD Attribute</source>
        <translation>Attributo OSD</translation>
    </message>
    <message>
        <source>OSD Font Size:</source>
        <translation>Dim. carattere OSD:</translation>
    </message>
    <message>
        <source>Enable Privacy Zones</source>
        <translation>Attiva zone privacy</translation>
    </message>
    <message>
        <source>Text display:</source>
        <translation>Visualizzazione testo:</translation>
    </message>
</context>
<context>
    <name>CStreamConfigMotionPage</name>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Enable Motion Detection</source>
        <translation>Attiva rilevamento movimento</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>Programma inserim.:</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Azioni</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Avviso acustico</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>Collegamento e-mail</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Invio al centro</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>Avviso sul monitor</translation>
    </message>
    <message>
        <source>Upload Picture To FTP</source>
        <translation>Carica immagine su FTP</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Attiva uscita allarme</translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation>Attiva registrazione</translation>
    </message>
</context>
<context>
    <name>CStreamConfigPtzPage</name>
    <message>
        <source>Copy to ...</source>
        <translation>Copia in...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Bits per Second:</source>
        <translation>Bit al secondo:</translation>
    </message>
    <message>
        <source>Date Bits:</source>
        <translation>Bit di dati:</translation>
    </message>
    <message>
        <source>Stop Bits:</source>
        <translation>Bit di stop:</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>Parità:</translation>
    </message>
    <message>
        <source>Flow Control:</source>
        <translation>Controllo di flusso:</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>Protocollo:</translation>
    </message>
    <message>
        <source>PTZ address:</source>
        <translation>Indirizzo PTZ:</translation>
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
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>Video elements:</source>
        <translation>Elementi video:</translation>
    </message>
    <message>
        <source>Camera Information:</source>
        <translation>Info telecamera:</translation>
    </message>
    <message>
        <source>Interface Type:</source>
        <translation>Tipo di interfaccia:</translation>
    </message>
    <message>
        <source>Main Image Quality:</source>
        <translation>Qualità principale:</translation>
    </message>
    <message>
        <source>Main Stream(Normal):</source>
        <translation>Flusso princ. (normale):</translation>
    </message>
    <message>
        <source>File Size Per Day:</source>
        <translation>Dim. file al giorno:</translation>
    </message>
    <message>
        <source>Sub Image Quality:</source>
        <translation>Qualità secondaria:</translation>
    </message>
    <message>
        <source>Sub Stream:</source>
        <translation>Flusso secondario:</translation>
    </message>
    <message>
        <source>Enable event param</source>
        <translation>Attiva parametri evento</translation>
    </message>
    <message>
        <source>Event Image Quality:</source>
        <translation>Qualità evento:</translation>
    </message>
    <message>
        <source>Main Stream(Event):</source>
        <translation>Flusso princ. (evento):</translation>
    </message>
    <message>
        <source>Audio elements:</source>
        <translation>Elementi audio:</translation>
    </message>
    <message>
        <source>Audio Encode Type:</source>
        <translation>Tipo di codifica audio:</translation>
    </message>
    <message>
        <source>Audio Input Type:</source>
        <translation>Tipo di ingresso audio:</translation>
    </message>
    <message>
        <source>Copy to ...</source>
        <translation>Copia in...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>CStreamConfigSchedulePage</name>
    <message>
        <source>Advanced</source>
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>Copy to ...</source>
        <translation>Copia in...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>Use DVR</source>
        <translation>Usa DVR</translation>
    </message>
    <message>
        <source>Record schedule:</source>
        <translation>Programmazione reg.:</translation>
    </message>
    <message>
        <source>Use NVR</source>
        <translation>Usa NVR</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>Gestione NVR</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Istantanea</translation>
    </message>
    <message>
        <source>Snapshot schedule:</source>
        <translation>Programma istantanee:</translation>
    </message>
</context>
<context>
    <name>CStreamConfigVideoLossPage</name>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>Programma inserim.:</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Azioni</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Avviso acustico</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>Collegamento e-mail</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Invio al centro</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>Avviso sul monitor</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Attiva uscita allarme</translation>
    </message>
    <message>
        <source>Enable Video Loss Detection</source>
        <translation>Attiva rilevamento perdita video</translation>
    </message>
</context>
<context>
    <name>CStreamConfigLogic</name>
    <message>
        <source>Quality configuration</source>
        <translation>Configurazione qualità</translation>
    </message>
    <message>
        <source>Network Connection configuration</source>
        <translation>Configurazione connessione di rete</translation>
    </message>
    <message>
        <source>Motion Detection configuration</source>
        <translation>Configurazione rilevamento movimento</translation>
    </message>
    <message>
        <source>Tampering Detection configuration</source>
        <translation>Configurazione rilevamento manomissione</translation>
    </message>
    <message>
        <source>Video Loss Detection configuration</source>
        <translation>Configurazione rilevamento perdita video</translation>
    </message>
    <message>
        <source>OSD configuration</source>
        <translation>Configurazione OSD</translation>
    </message>
    <message>
        <source>Text Display configuration</source>
        <translation>Configurazione visualizzazione testo</translation>
    </message>
    <message>
        <source>Privacy Zone configuration</source>
        <translation>Configurazione zone privacy</translation>
    </message>
    <message>
        <source>PTZ configuration</source>
        <translation>Configurazione PTZ</translation>
    </message>
    <message>
        <source>Record configuration</source>
        <translation>Configurazione registrazione</translation>
    </message>
</context>
<context>
    <name>CStreamPreviewWnd</name>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>Impossibile ottenere il flusso, riconnessione in corso.</translation>
    </message>
    <message>
        <source>Reconnect successful.</source>
        <translation>Riconnessione riuscita.</translation>
    </message>
    <message>
        <source>logins failed.</source>
        <translation>accessi non riusciti.</translation>
    </message>
</context>
<context>
    <name>CSystemOptionWidget</name>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Alarm Sound</source>
        <translation>Audio allarme</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>TV Wall Dwell Time:</source>
        <translation>Tempo di permanenza videowall:</translation>
    </message>
    <message>
        <source>Log Expire After:</source>
        <translation>Scadenza log dopo:</translation>
    </message>
    <message>
        <source>Display Scale:</source>
        <translation>Proporzioni di visualizzazione:</translation>
    </message>
    <message>
        <source>Instant Playback Time:</source>
        <translation>Durata riproduzione istantanea:</translation>
    </message>
    <message>
        <source>COM Joystick:</source>
        <translation>Joystick COM:</translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation>Qualità immagine:</translation>
    </message>
    <message>
        <source>Network Performance:</source>
        <translation>Prestazioni di rete:</translation>
    </message>
    <message>
        <source>CPU Performance:</source>
        <translation>Prestazioni CPU:</translation>
    </message>
    <message>
        <source>Enable ToolBar</source>
        <translation>Attiva barra degli strumenti</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>Accesso automatico</translation>
    </message>
    <message>
        <source>NVR Playback Priority</source>
        <translation>Priorità riproduzione NVR</translation>
    </message>
    <message>
        <source>Autostart</source>
        <translation>Avvio automatico</translation>
    </message>
    <message>
        <source>Resume Preview</source>
        <translation>Riprendi anteprima</translation>
    </message>
    <message>
        <source>Automatic Synchronize Time:</source>
        <translation>Sincronizzazione automatica dell&apos;ora:</translation>
    </message>
    <message>
        <source>Switch Stream Automatically</source>
        <translation>Cambia flusso automaticamente</translation>
    </message>
    <message>
        <source>Video Files Saved to:</source>
        <translation>File video salvati in:</translation>
    </message>
    <message>
        <source>Images Saved to:</source>
        <translation>Immagini salvate in:</translation>
    </message>
    <message>
        <source>Remote Configuration File Saved to:</source>
        <translation>File di configurazione remota salvati in:</translation>
    </message>
    <message>
        <source>Motion:</source>
        <translation>Movimento:</translation>
    </message>
    <message>
        <source>Video Abnormal:</source>
        <translation>Video anomalo:</translation>
    </message>
    <message>
        <source>Alarm Input:</source>
        <translation>Ingresso allarme:</translation>
    </message>
    <message>
        <source>Device Abnormal:</source>
        <translation>Dispositivo anomalo:</translation>
    </message>
    <message>
        <source>SMTP Server:</source>
        <translation>Server SMTP:</translation>
    </message>
    <message>
        <source>SMTP Port:</source>
        <translation>Porta SMTP:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Email From:</source>
        <translation>Mittente e-mail:</translation>
    </message>
    <message>
        <source>Email To:</source>
        <translation>Destinatario e-mail:</translation>
    </message>
    <message>
        <source>Enable SSL</source>
        <translation>Attiva SSL</translation>
    </message>
    <message>
        <source>Test Email</source>
        <translation>E-mail di prova</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>System Option</source>
        <translation>Opzioni di sistema</translation>
    </message>
    <message>
        <source>Configure Email sending/receiving parameters.</source>
        <translation>Configura i parametri di invio/ricezione e-mail.</translation>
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
        <translation>Una settimana</translation>
    </message>
    <message>
        <source>Hafe A Month</source>
        <translation>Mezzo mese</translation>
    </message>
    <message>
        <source>A Month</source>
        <translation>Un mese</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>10m</source>
        <translation>10 min</translation>
    </message>
    <message>
        <source>Audio Files</source>
        <translation>File audio</translation>
    </message>
    <message>
        <source>Open Audio File</source>
        <translation>Apri file audio</translation>
    </message>
    <message>
        <source>SMTP port No. ranges from 1 to 65535.</source>
        <translation>Il n. di porta SMTP deve essere compreso tra 1 e 65535.</translation>
    </message>
    <message>
        <source>SMTP cannot contain the following symbol (&apos;).</source>
        <translation>Il campo SMTP non può contenere il simbolo seguente (&apos;).</translation>
    </message>
    <message>
        <source>Name cannot contain the following symbol (&apos;).</source>
        <translation>Il nome non può contenere il simbolo seguente (&apos;).</translation>
    </message>
    <message>
        <source>Password contain the following symbol (&apos;).</source>
        <translation>La password contiene il simbolo seguente (&apos;).</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>L&apos;indirizzo non può contenere il simbolo seguente (&apos;).</translation>
    </message>
    <message>
        <source>Video files directory space is not enough.</source>
        <translation>Spazio insufficiente nella cartella dei file video.</translation>
    </message>
    <message>
        <source>Picture files directory space is not enough.</source>
        <translation>Spazio insufficiente nella cartella dei file immagine.</translation>
    </message>
    <message>
        <source>Do you still want to save the path(s)?</source>
        <translation>Salvare comunque i percorsi?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Salvataggio non riuscito!</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Salvataggio riuscito.</translation>
    </message>
    <message>
        <source>The video file path modified, please reboot the client.</source>
        <translation>Il percorso dei file video è stato modificato, riavviare il client.</translation>
    </message>
    <message>
        <source>The CPU performance modified, please replay the videos.</source>
        <translation>Le prestazioni CPU sono state modificate, riavviare i video.</translation>
    </message>
    <message>
        <source>The network performance modified, please re-preview.</source>
        <translation>Le prestazioni di rete sono state modificate, riavviare l&apos;anteprima.</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>Impostazioni parametri locali</translation>
    </message>
    <message>
        <source>System configuration restore the default configuration.</source>
        <translation>La configurazione di sistema torna alla configurazione predefinita.</translation>
    </message>
    <message>
        <source>Do you want to save the modified system settings?</source>
        <translation>Salvare le impostazioni di sistema modificate?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>You are required to use user name and password to log in next time</source>
        <translation>Al prossimo accesso saranno richiesti nome utente e password</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>Il file non esiste.</translation>
    </message>
    <message>
        <source>Email Test</source>
        <translation>Test e-mail</translation>
    </message>
    <message>
        <source>Email test send successful.</source>
        <translation>E-mail di prova inviata.</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Invio...</translation>
    </message>
    <message>
        <source>Configure general settings of Vantic (TV wall dwell time, log expired time, image quality, etc.).</source>
        <translation>Configura le impostazioni generali di Vantic (tempo di permanenza del videowall, scadenza dei log, qualità dell&apos;immagine, ecc.).</translation>
    </message>
    <message>
        <source>Configure the saving path for record files, captured images, remote configuration files, etc.</source>
        <translation>Configura il percorso di salvataggio per file di registrazione, immagini acquisite, file di configurazione remota, ecc.</translation>
    </message>
    <message>
        <source>Configure alarm sound for motion detection, video abnormal, alarm input and device abnormal.</source>
        <translation>Configura il suono di allarme per rilevamento movimento, video anomalo, ingresso allarme e dispositivo anomalo.</translation>
    </message>
</context>
<context>
    <name>CTitleBar</name>
    <message>
        <source>Shrink</source>
        <translation>Comprimi</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Espandi</translation>
    </message>
</context>
<context>
    <name>CTransactionSet</name>
    <message>
        <source>Card NO.</source>
        <translation>N. carta</translation>
    </message>
    <message>
        <source>Trade Action</source>
        <translation>Operazione</translation>
    </message>
    <message>
        <source>Trade amount</source>
        <translation>Importo</translation>
    </message>
    <message>
        <source>Serial NO.</source>
        <translation>N. di serie</translation>
    </message>
    <message>
        <source>InCard</source>
        <translation>Carta inserita</translation>
    </message>
    <message>
        <source>OutCard</source>
        <translation>Carta estratta</translation>
    </message>
    <message>
        <source>Trigger Channel</source>
        <translation>Canale attivato</translation>
    </message>
    <message>
        <source>SetTime</source>
        <translation>Imposta ora</translation>
    </message>
    <message>
        <source>GetStatus</source>
        <translation>Leggi stato</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Consultazione</translation>
    </message>
    <message>
        <source>WithDraw</source>
        <translation>Prelievo</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Deposito</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Cambia password</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Bonifico</translation>
    </message>
    <message>
        <source>Multiplier range is 0 to 255.</source>
        <translation>Il moltiplicatore deve essere compreso tra 0 e 255.</translation>
    </message>
    <message>
        <source>Extra length range is 0 to 255.</source>
        <translation>La lunghezza aggiuntiva deve essere compresa tra 0 e 255.</translation>
    </message>
    <message>
        <source>Fixed length range is 0 to 32.</source>
        <translation>La lunghezza fissa deve essere compresa tra 0 e 32.</translation>
    </message>
    <message>
        <source>Min value range is 0 to 32.</source>
        <translation>Il valore minimo deve essere compreso tra 0 e 32.</translation>
    </message>
    <message>
        <source>Max value range is 0 to 32.</source>
        <translation>Il valore massimo deve essere compreso tra 0 e 32.</translation>
    </message>
    <message>
        <source>X-axis range is 0 to 704.</source>
        <translation>L&apos;asse X deve essere compreso tra 0 e 704.</translation>
    </message>
    <message>
        <source>Y-axis range is 0 to 544.</source>
        <translation>L&apos;asse Y deve essere compreso tra 0 e 544.</translation>
    </message>
    <message>
        <source>Hex must be even number, please input again.</source>
        <translation>Le cifre esadecimali devono essere in numero pari, reinserire.</translation>
    </message>
    <message>
        <source>Please input valid hex digit.</source>
        <translation>Inserire cifre esadecimali valide.</translation>
    </message>
    <message>
        <source>Fixed offset cannot be empty.</source>
        <translation>L&apos;offset fisso non può essere vuoto.</translation>
    </message>
    <message>
        <source>Multiplier cannot be empty.</source>
        <translation>Il moltiplicatore non può essere vuoto.</translation>
    </message>
    <message>
        <source>Extra character len cannot be empty.</source>
        <translation>La lunghezza dei caratteri aggiuntivi non può essere vuota.</translation>
    </message>
    <message>
        <source>Fixed cannot be empty.</source>
        <translation>Il valore fisso non può essere vuoto.</translation>
    </message>
    <message>
        <source>Min cannot be empty.</source>
        <translation>Il minimo non può essere vuoto.</translation>
    </message>
    <message>
        <source>Max cannot be empty.</source>
        <translation>Il massimo non può essere vuoto.</translation>
    </message>
    <message>
        <source>Length value cannot be empty.</source>
        <translation>Il valore di lunghezza non può essere vuoto.</translation>
    </message>
    <message>
        <source>Position cannot be empty.</source>
        <translation>La posizione non può essere vuota.</translation>
    </message>
    <message>
        <source>X-axis cannot be empty.</source>
        <translation>L&apos;asse X non può essere vuoto.</translation>
    </message>
    <message>
        <source>Y-axis cannot be empty.</source>
        <translation>L&apos;asse Y non può essere vuoto.</translation>
    </message>
    <message>
        <source>Variable max value should not be less than min value.</source>
        <translation>Il valore massimo variabile non deve essere inferiore al minimo.</translation>
    </message>
</context>
<context>
    <name>CTransactionSetClass</name>
    <message>
        <source>Main Type:</source>
        <translation>Tipo principale:</translation>
    </message>
    <message>
        <source>Sub Type:</source>
        <translation>Sottotipo:</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Fixed Offset</source>
        <translation>Offset fisso</translation>
    </message>
    <message>
        <source>Token Offset</source>
        <translation>Offset token</translation>
    </message>
    <message>
        <source>Token Value:</source>
        <translation>Valore token:</translation>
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
        <translation>Moltiplicatore:</translation>
    </message>
    <message>
        <source>Extra Character Len:</source>
        <translation>Lungh. caratteri aggiuntivi:</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lunghezza</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fisso</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variabile</translation>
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
        <translation>Carattere di terminazione:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Length Value:</source>
        <translation>Valore lunghezza:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Posizione:</translation>
    </message>
    <message>
        <source>Overlay Position</source>
        <translation>Posizione sovrimpressione</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>X-axis:</source>
        <translation>Asse X:</translation>
    </message>
    <message>
        <source>Y-axis:</source>
        <translation>Asse Y:</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Altri</translation>
    </message>
    <message>
        <source>Display Prefix:</source>
        <translation>Prefisso visualizzato:</translation>
    </message>
    <message>
        <source>Action Code:</source>
        <translation>Codice azione:</translation>
    </message>
</context>
<context>
    <name>CTriggerSet</name>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Time delay range is 0 to 3600.</source>
        <translation>Il ritardo deve essere compreso tra 0 e 3600.</translation>
    </message>
    <message>
        <source>Analog </source>
        <translation>Analogico </translation>
    </message>
    <message>
        <source>Time delay cannot be empty.</source>
        <translation>Il ritardo non può essere vuoto.</translation>
    </message>
</context>
<context>
    <name>CTriggerSetClass</name>
    <message>
        <source>Trigger Channel</source>
        <translation>Canale attivato</translation>
    </message>
    <message>
        <source>Enable Time Delay</source>
        <translation>Attiva ritardo</translation>
    </message>
    <message>
        <source>Time delay:</source>
        <translation>Ritardo:</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondi</translation>
    </message>
</context>
<context>
    <name>CUserConfig</name>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Il nome utente non può essere vuoto.</translation>
    </message>
    <message>
        <source>This user name already exist.</source>
        <translation>Questo nome utente esiste già.</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>Le password digitate non corrispondono.</translation>
    </message>
    <message>
        <source>Register failed!</source>
        <translation>Registrazione dell&apos;account non riuscita!</translation>
    </message>
    <message>
        <source>Modify user level failed!</source>
        <translation>Modifica del livello utente non riuscita!</translation>
    </message>
    <message>
        <source>Modify user name failed!</source>
        <translation>Modifica del nome utente non riuscita!</translation>
    </message>
    <message>
        <source>Modify user password failed!</source>
        <translation>Modifica della password utente non riuscita!</translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation>Modifica utente</translation>
    </message>
    <message>
        <source>Save succeed!</source>
        <translation>Salvataggio riuscito!</translation>
    </message>
</context>
<context>
    <name>CUserConfigWidget</name>
    <message>
        <source>Basic info</source>
        <translation>Info di base</translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation>Tipo utente:</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Amministratore</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operatore</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Verify:</source>
        <translation>Verifica:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Permessi</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
</context>
<context>
    <name>CUserLoginDialog</name>
    <message>
        <source>The user name &quot;%1&quot; is longer than the %2 bytes a user name may have (it comes from an older or imported database), so the login does not take it. A super user can give it a shorter name in User Management.</source>
        <translation>Il nome utente &quot;%1&quot; supera i %2 byte consentiti per un nome utente (proviene da un database più vecchio o importato), quindi l’accesso non lo accetta. Un super utente può assegnargli un nome più breve in Gestione utenti.</translation>
    </message>
    <message>
        <source>Please create a super user for login.</source>
        <translation>Creare un super utente per accedere.</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>Super User:</source>
        <translation>Super utente:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Verification:</source>
        <translation>Verifica:</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>Accesso automatico</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Register Administrator</source>
        <translation>Crea amministratore</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Sblocca</translation>
    </message>
    <message>
        <source>User Lock</source>
        <translation>Blocco utente</translation>
    </message>
    <message>
        <source>User Switch</source>
        <translation>Cambio utente</translation>
    </message>
    <message>
        <source>Please register super user.</source>
        <translation>Creare il super utente.</translation>
    </message>
    <message>
        <source>Password you typed do not match.</source>
        <translation>Le password digitate non corrispondono.</translation>
    </message>
    <message>
        <source>Failed to register the super user.</source>
        <translation>Creazione del super utente non riuscita.</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>Accesso utente</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback, do you want to stop it.</source>
        <translation>Una telecamera è in anteprima o in riproduzione, arrestarla?</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Il nome utente non può essere vuoto.</translation>
    </message>
    <message>
        <source>User does not exist.</source>
        <translation>L&apos;utente non esiste.</translation>
    </message>
    <message>
        <source>Password is incorrect.</source>
        <translation>La password non è corretta.</translation>
    </message>
    <message>
        <source>Login failed.</source>
        <translation>Accesso non riuscito.</translation>
    </message>
    <message>
        <source>User Logout</source>
        <translation>Disconnessione utente</translation>
    </message>
    <message>
        <source>User Unlock</source>
        <translation>Sblocco utente</translation>
    </message>
</context>
<context>
    <name>CUserManagement</name>
    <message>
        <source>Add User</source>
        <translation>Aggiungi utente</translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation>Modifica utente</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Elimina utente</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected user?</source>
        <translation>Eliminare l&apos;utente selezionato?</translation>
    </message>
</context>
<context>
    <name>CUserManagementClass</name>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
</context>
<context>
    <name>CUserPerModel</name>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
</context>
<context>
    <name>CValidateLineEdit</name>
    <message>
        <source>Input cannot contain any of the following characters:</source>
        <translation>L&apos;input non può contenere nessuno dei caratteri seguenti:</translation>
    </message>
</context>
<context>
    <name>CValidateLineEditEx</name>
    <message>
        <source>Input cannot contain any of the following characters:</source>
        <translation>L&apos;input non può contenere nessuno dei caratteri seguenti:</translation>
    </message>
</context>
<context>
    <name>CVanticApplication</name>
    <message>
        <source>&quot;%1&quot; is missing from the application folder, where the client has run before.
%2</source>
        <translation>&quot;%1&quot; manca dalla cartella dell’applicazione, in cui il client è già stato eseguito.
%2</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Telecamera</translation>
    </message>
    <message>
        <source>IPCamera</source>
        <translation>Telecamera IP</translation>
    </message>
    <message>
        <source>ZeroCamera</source>
        <translation>Telecamera zero</translation>
    </message>
    <message>
        <source>Failed to setup alarm, device name: %s, error code: %d.</source>
        <translation>Inserimento allarme non riuscito, nome dispositivo: %s, codice di errore: %d.</translation>
    </message>
    <message>
        <source>Failed to setup alarm, NVR name: %s, error code: %d.</source>
        <translation>Inserimento allarme non riuscito, nome NVR: %s, codice di errore: %d.</translation>
    </message>
    <message>
        <source>Failed to setup alarm, decoder name: %s, error code: %d.</source>
        <translation>Inserimento allarme non riuscito, nome decoder: %s, codice di errore: %d.</translation>
    </message>
    <message>
        <source>Vantic</source>
        <translation>Vantic</translation>
    </message>
    <message>
        <source>Database disk image is malformed, try to repair.</source>
        <translation>L&apos;immagine disco del database è danneggiata, tentativo di riparazione.</translation>
    </message>
    <message>
        <source>Take effect after reboot.</source>
        <translation>Avrà effetto dopo il riavvio.</translation>
    </message>
    <message>
        <source>Database exception occurs, please reinstall the database. code:</source>
        <translation>Eccezione del database, reinstallare il database. Codice:</translation>
    </message>
    <message>
        <source>Capture a database exception, please restart the program. Error code: %1.</source>
        <translation>Eccezione del database, riavviare il programma. Codice di errore: %1.</translation>
    </message>
    <message>
        <source>Failed to allocate memory, please restart the program.</source>
        <translation>Allocazione della memoria non riuscita, riavviare il programma.</translation>
    </message>
    <message>
        <source>Capture to an unknown error, please restart the program. The first level error code: %1. The second level error code: %2.</source>
        <translation>Errore sconosciuto, riavviare il programma. Codice di errore di primo livello: %1. Codice di errore di secondo livello: %2.</translation>
    </message>
    <message>
        <source>The copy waiting in &quot;maintain/&quot; took its place.</source>
        <translation>È stato sostituito dalla copia in attesa in &quot;maintain/&quot;.</translation>
    </message>
    <message>
        <source>The empty database that comes with the client took its place: what was stored in it must be restored from a backup or entered again.</source>
        <translation>È stato sostituito dal database vuoto fornito con il client: quanto vi era memorizzato va ripristinato da un backup o inserito di nuovo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; %2
It was kept as &quot;%3&quot;.
%4</source>
        <translation>&quot;%1&quot; %2
È stato conservato come &quot;%3&quot;.
%4</translation>
    </message>
    <message>
        <source>is not a database of this client, or part of it is missing.</source>
        <translation>non è un database di questo client, oppure ne manca una parte.</translation>
    </message>
    <message>
        <source>is damaged.</source>
        <translation>è danneggiato.</translation>
    </message>
    <message>
        <source>Database is not existed or read only.</source>
        <translation>Il database non esiste o è di sola lettura.</translation>
    </message>
    <message>
        <source>Database is used by another program.</source>
        <translation>Il database è usato da un altro programma.</translation>
    </message>
    <message>
        <source>Database cannot be read from the disk.</source>
        <translation>Impossibile leggere il database dal disco.</translation>
    </message>
    <message>
        <source>Sensor Alarm</source>
        <translation>Allarme sensore</translation>
    </message>
    <message>
        <source>HDD Full Alarm</source>
        <translation>Allarme HDD pieno</translation>
    </message>
    <message>
        <source>Video Lost Alarm</source>
        <translation>Allarme perdita video</translation>
    </message>
    <message>
        <source>Motion Detection Alarm</source>
        <translation>Allarme rilevamento movimento</translation>
    </message>
    <message>
        <source>HDD Unformatted Alarm</source>
        <translation>Allarme HDD non formattato</translation>
    </message>
    <message>
        <source>HDD Read/Write Error Alarm</source>
        <translation>Allarme errore L/S HDD</translation>
    </message>
    <message>
        <source>Video Tampering Alarm</source>
        <translation>Allarme manomissione video</translation>
    </message>
    <message>
        <source>Video Standard Mismatch Alarm</source>
        <translation>Allarme mancata corrispondenza standard video</translation>
    </message>
    <message>
        <source>Illegal Access Alarm</source>
        <translation>Allarme accesso illegale</translation>
    </message>
    <message>
        <source>Video Signal Exception</source>
        <translation>Eccezione segnale video</translation>
    </message>
    <message>
        <source>Alarm For Record Error</source>
        <translation>Allarme errore di registrazione</translation>
    </message>
    <message>
        <source>Array Exception</source>
        <translation>Eccezione array</translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch</source>
        <translation>Risoluzione ingresso/registrazione non corrispondente</translation>
    </message>
    <message>
        <source>Unknow alarm</source>
        <translation>Allarme sconosciuto</translation>
    </message>
    <message>
        <source>Pir alarm</source>
        <translation>Allarme PIR</translation>
    </message>
    <message>
        <source>Wireless alarm</source>
        <translation>Allarme wireless</translation>
    </message>
    <message>
        <source>Emergency alarm</source>
        <translation>Allarme di emergenza</translation>
    </message>
    <message>
        <source>Cross armed surface alarm</source>
        <translation>Allarme attraversamento piano sorvegliato</translation>
    </message>
    <message>
        <source>Enter alarm</source>
        <translation>Allarme ingresso nell&apos;area</translation>
    </message>
    <message>
        <source>Leave alarm</source>
        <translation>Allarme uscita dall&apos;area</translation>
    </message>
    <message>
        <source>Intrusion alarm</source>
        <translation>Allarme intrusione</translation>
    </message>
    <message>
        <source>Loitering alarm</source>
        <translation>Allarme stazionamento sospetto</translation>
    </message>
    <message>
        <source>Things take place alarm</source>
        <translation>Allarme oggetto abbandonato/rimosso</translation>
    </message>
    <message>
        <source>Parking alarm</source>
        <translation>Allarme parcheggio</translation>
    </message>
    <message>
        <source>Rapid motion alarm</source>
        <translation>Allarme movimento rapido</translation>
    </message>
    <message>
        <source>People gathering alarm</source>
        <translation>Allarme assembramento di persone</translation>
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
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Open Snapshot File</source>
        <translation>Apri file istantanea</translation>
    </message>
    <message>
        <source>Open Video File</source>
        <translation>Apri file video</translation>
    </message>
    <message>
        <source>Open Log File</source>
        <translation>Apri file di log</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;Sistema</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Blocca</translation>
    </message>
    <message>
        <source>Switch User</source>
        <translation>Cambia utente</translation>
    </message>
    <message>
        <source>System Option</source>
        <translation>Opzioni di sistema</translation>
    </message>
    <message>
        <source>Import Client Config File</source>
        <translation>Importa file di configurazione del client</translation>
    </message>
    <message>
        <source>Export Client Config File</source>
        <translation>Esporta file di configurazione del client</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Pannello di controllo</translation>
    </message>
    <message>
        <source>Main View</source>
        <translation>Vista principale</translation>
    </message>
    <message>
        <source>Emap View</source>
        <translation>Vista mappa</translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation>Ricerca eventi</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Riproduzione</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>S&amp;trumenti</translation>
    </message>
    <message>
        <source>Camera Import</source>
        <translation>Importazione telecamere</translation>
    </message>
    <message>
        <source>Camera Config</source>
        <translation>Configurazione telecamera</translation>
    </message>
    <message>
        <source>User Management</source>
        <translation>Gestione utenti</translation>
    </message>
    <message>
        <source>DVR Management</source>
        <translation>Gestione DVR</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Diffusione</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>Inserimento dispositivo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>Open Guide</source>
        <translation>Apri procedura guidata</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>Manuale utente</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>Gestione NVR</translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation>Gestione server di streaming</translation>
    </message>
    <message>
        <source>TV Wall</source>
        <translation>Videowall</translation>
    </message>
    <message>
        <source>Please Select A Database File</source>
        <translation>Selezionare un file di database</translation>
    </message>
    <message>
        <source>Database Files</source>
        <translation>File di database</translation>
    </message>
    <message>
        <source>Being Imported Into The Database</source>
        <translation>Importazione nel database in corso</translation>
    </message>
    <message>
        <source>Filed to Import the database, not allowed to import this file. </source>
        <translation>Importazione del database non riuscita, questo file non può essere importato. </translation>
    </message>
    <message>
        <source>Being imported into the database.</source>
        <translation>Importazione nel database in corso.</translation>
    </message>
    <message>
        <source>Import databases successful. Please restart the software.</source>
        <translation>Database importati. Riavviare il software.</translation>
    </message>
    <message>
        <source>No Export Configuration File privilege.</source>
        <translation>Nessun permesso di esportare il file di configurazione.</translation>
    </message>
    <message>
        <source>Export Database File</source>
        <translation>Esporta file di database</translation>
    </message>
    <message>
        <source>Config Files</source>
        <translation>File di configurazione</translation>
    </message>
    <message>
        <source>Being Exported Database</source>
        <translation>Esportazione del database in corso</translation>
    </message>
    <message>
        <source>Export databases successful.</source>
        <translation>Database esportati.</translation>
    </message>
</context>
<context>
    <name>DataBase</name>
    <message>
        <source>The copy of &quot;%1&quot; waiting in &quot;maintain/&quot; is damaged and was not used.
It was kept as &quot;%2&quot;.</source>
        <translation>La copia di &quot;%1&quot; in attesa in &quot;maintain/&quot; è danneggiata e non è stata usata.
È stata conservata come &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Failed to replace database, unable to copy database.</source>
        <translation>Sostituzione del database non riuscita: impossibile copiare il database.</translation>
    </message>
    <message>
        <source>Failed to upgrade database, unable to copy database.</source>
        <translation>Aggiornamento del database non riuscito: impossibile copiare il database.</translation>
    </message>
    <message>
        <source>Failed to upgrade database, error code:</source>
        <translation>Aggiornamento del database non riuscito, codice di errore:</translation>
    </message>
    <message>
        <source>Failed to copy benchmark database, benchmark database is not existed.</source>
        <translation>Copia del database di riferimento non riuscita: il database di riferimento non esiste.</translation>
    </message>
    <message>
        <source>Failed to copy benchmark database, benchmark database is damaged.</source>
        <translation>Copia del database di riferimento non riuscita: il database di riferimento è danneggiato.</translation>
    </message>
    <message>
        <source>Failed to copy benchmark database, unable to copy database.</source>
        <translation>Copia del database di riferimento non riuscita: impossibile copiare il database.</translation>
    </message>
    <message>
        <source>Requires the application to repair a database.</source>
        <translation>L&apos;applicazione deve riparare un database.</translation>
    </message>
    <message>
        <source>The database could not be repaired, please restore it from a backup.</source>
        <translation>Impossibile riparare il database, ripristinarlo da un backup.</translation>
    </message>
</context>
<context>
    <name>DecodeDevModel</name>
    <message>
        <source>Nick Name</source>
        <translation>Nome alternativo</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>N. di serie</translation>
    </message>
</context>
<context>
    <name>DecodeWndConfig</name>
    <message>
        <source>Alarm</source>
        <translation>Allarme</translation>
    </message>
    <message>
        <source>Alarm Input Number:</source>
        <translation>Ingressi allarme:</translation>
    </message>
    <message>
        <source>Alarm Output Number:</source>
        <translation>Uscite allarme:</translation>
    </message>
    <message>
        <source>Bits Per Second:</source>
        <translation>Bit al secondo:</translation>
    </message>
    <message>
        <source>Channel Number:</source>
        <translation>Canali:</translation>
    </message>
    <message>
        <source>Date Bits:</source>
        <translation>Bit di dati:</translation>
    </message>
    <message>
        <source>DecodeConfig</source>
        <translation>DecodeConfig</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>N. di serie dispositivo:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Tipo di dispositivo:</translation>
    </message>
    <message>
        <source>Encode Version:</source>
        <translation>Versione codifica:</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Eccezione</translation>
    </message>
    <message>
        <source>Flow Control:</source>
        <translation>Controllo di flusso:</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Hardware Version:</source>
        <translation>Versione hardware:</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Panel Version:</source>
        <translation>Versione pannello:</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>Parità:</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>Avanzamento:</translation>
    </message>
    <message>
        <source>RS232 Settings</source>
        <translation>Impostazioni RS232</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Riavvia</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Stop Bits:</source>
        <translation>Bit di stop:</translation>
    </message>
    <message>
        <source>Update Remotely</source>
        <translation>Aggiornamento remoto</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Upgrade File:</source>
        <translation>File di aggiornamento:</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>Informazioni sulla versione</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versione:</translation>
    </message>
    <message>
        <source>Working Model:</source>
        <translation>Modalità operativa:</translation>
    </message>
</context>
<context>
    <name>DecoderConfigAlarmPage</name>
    <message>
        <source>Alarm Input Settings</source>
        <translation>Impostazioni ingresso allarme</translation>
    </message>
    <message>
        <source>Alarm Input:</source>
        <translation>Ingresso allarme:</translation>
    </message>
    <message>
        <source>IP Adress:</source>
        <translation>Indirizzo IP:</translation>
    </message>
    <message>
        <source>Alarm Name:</source>
        <translation>Nome allarme:</translation>
    </message>
    <message>
        <source>Alarm Status:</source>
        <translation>Stato allarme:</translation>
    </message>
    <message>
        <source>Enable Alarm Actions</source>
        <translation>Attiva azioni di allarme</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>Programmazione inserimento:</translation>
    </message>
    <message>
        <source>Alarm Schedule settings,maximum 8 time frames pre day</source>
        <translation>Programmazione allarmi, max. 8 fasce orarie al giorno</translation>
    </message>
    <message>
        <source>Alarm Actions</source>
        <translation>Azioni di allarme</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Alarm trigger Mode,Trigger Recording.PTZ Linkage.</source>
        <translation>Allarme: registraz., collegamento PTZ.</translation>
    </message>
    <message>
        <source>Alarm Output Settings</source>
        <translation>Impostazioni uscita allarme</translation>
    </message>
    <message>
        <source>Alarm Output:</source>
        <translation>Uscita allarme:</translation>
    </message>
    <message>
        <source>Delay:</source>
        <translation>Ritardo:</translation>
    </message>
    <message>
        <source>There are 8time frames each day for arming,the alarm only valid during the time frames.</source>
        <translation>8 fasce orarie al giorno per l&apos;inserimento; l&apos;allarme è valido solo durante queste fasce.</translation>
    </message>
</context>
<context>
    <name>DecoderConfigExceptionPage</name>
    <message>
        <source>Exception Type:</source>
        <translation>Tipo di eccezione:</translation>
    </message>
    <message>
        <source>Alarm handle Method</source>
        <translation>Modalità di gestione allarme</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Avviso acustico</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Attiva uscita allarme</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Invio al centro</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Uscita allarme</translation>
    </message>
</context>
<context>
    <name>DecoderConfigGeneralPage</name>
    <message>
        <source>Device Infomation</source>
        <translation>Informazioni dispositivo</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Nome dispositivo:</translation>
    </message>
    <message>
        <source>Device No.</source>
        <translation>N. dispositivo</translation>
    </message>
</context>
<context>
    <name>DecoderConfigLogPage</name>
    <message>
        <source>Query Mode:</source>
        <translation>Modalità di ricerca:</translation>
    </message>
    <message>
        <source>Main Type:</source>
        <translation>Tipo principale:</translation>
    </message>
    <message>
        <source>Minor Type:</source>
        <translation>Sottotipo:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Ora di inizio:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Ora di fine:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
</context>
<context>
    <name>DecoderConfigNetworkPage</name>
    <message>
        <source>Network Settings</source>
        <translation>Impostazioni di rete</translation>
    </message>
    <message>
        <source>NIC Type:</source>
        <translation>Tipo di scheda di rete:</translation>
    </message>
    <message>
        <source>Device IP Address:</source>
        <translation>Indirizzo IP dispositivo:</translation>
    </message>
    <message>
        <source>Device Port:</source>
        <translation>Porta dispositivo:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Subnet mask:</translation>
    </message>
    <message>
        <source>Default Gateway:</source>
        <translation>Gateway predefinito:</translation>
    </message>
    <message>
        <source>MAC:</source>
        <translation>MAC:</translation>
    </message>
    <message>
        <source>Obtain Auto</source>
        <translation>Ottieni auto</translation>
    </message>
    <message>
        <source>NTP:</source>
        <translation>NTP:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>DDNS:</source>
        <translation>DDNS:</translation>
    </message>
    <message>
        <source>Advanced:</source>
        <translation>Avanzate:</translation>
    </message>
</context>
<context>
    <name>DecoderConfigUserPage</name>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
</context>
<context>
    <name>DeviceConfigAlarmPage</name>
    <message>
        <source>Alarm Input Settings</source>
        <translation>Impostazioni ingresso allarme</translation>
    </message>
    <message>
        <source>Alarm Input:</source>
        <translation>Ingresso allarme:</translation>
    </message>
    <message>
        <source>IP Adress:</source>
        <translation>Indirizzo IP:</translation>
    </message>
    <message>
        <source>Alarm Name:</source>
        <translation>Nome allarme:</translation>
    </message>
    <message>
        <source>Alarm Status:</source>
        <translation>Stato allarme:</translation>
    </message>
    <message>
        <source>Enable Alarm Actions</source>
        <translation>Attiva azioni di allarme</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>Programma inserim.:</translation>
    </message>
    <message>
        <source>Alarm Schedule settings,maximum 8 time frames per day.</source>
        <translation>Programmazione allarmi, max. 8 fasce orarie al giorno.</translation>
    </message>
    <message>
        <source>Alarm Actions</source>
        <translation>Azioni di allarme</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Alarm trigger Mode,Trigger Recording.PTZ Linkage.</source>
        <translation>Allarme: registraz., collegamento PTZ.</translation>
    </message>
    <message>
        <source>Other Alarm</source>
        <translation>Altro allarme</translation>
    </message>
    <message>
        <source>Alarm Type:</source>
        <translation>Tipo di allarme:</translation>
    </message>
    <message>
        <source>Alarm trigger Mode.</source>
        <translation>Modalità di attivazione allarme.</translation>
    </message>
    <message>
        <source>Alarm Output Settings</source>
        <translation>Impostazioni uscita allarme</translation>
    </message>
    <message>
        <source>Alarm Output:</source>
        <translation>Uscita allarme:</translation>
    </message>
    <message>
        <source>Delay:</source>
        <translation>Ritardo:</translation>
    </message>
    <message>
        <source>There are 8time frames each day for arming,the alarm only valid during the time frames.</source>
        <translation>8 fasce orarie al giorno per l&apos;inserimento; l&apos;allarme vale solo in queste fasce.</translation>
    </message>
</context>
<context>
    <name>DeviceConfigAtmPage</name>
    <message>
        <source>ATM Settings</source>
        <translation>Impostazioni ATM</translation>
    </message>
    <message>
        <source>ATM:</source>
        <translation>ATM:</translation>
    </message>
    <message>
        <source>Input Mode:</source>
        <translation>Modalità di ingresso:</translation>
    </message>
    <message>
        <source>Network Interception</source>
        <translation>Intercettazione di rete</translation>
    </message>
    <message>
        <source>IP Network</source>
        <translation>Rete IP</translation>
    </message>
    <message>
        <source>Serial Interception</source>
        <translation>Intercettazione seriale</translation>
    </message>
    <message>
        <source>Serial Network</source>
        <translation>Rete seriale</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Indirizzo IP:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>ATM Type:</source>
        <translation>Tipo di ATM:</translation>
    </message>
    <message>
        <source>Packet Analysis:</source>
        <translation>Analisi pacchetti:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Transaction information:</source>
        <translation>Informazioni di transazione:</translation>
    </message>
    <message>
        <source>Channel Trigger:</source>
        <translation>Attivazione canale:</translation>
    </message>
    <message>
        <source>Enable ATM</source>
        <translation>Attiva ATM</translation>
    </message>
</context>
<context>
    <name>DeviceConfigChannelsPage</name>
    <message>
        <source>Analog Channels:</source>
        <translation>Canali analogici:</translation>
    </message>
    <message>
        <source>En/Disable</source>
        <translation>Attiva/disatt.</translation>
    </message>
    <message>
        <source>Digital Channels:  </source>
        <translation>Canali digitali:  </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Net Config</source>
        <translation>Config. rete</translation>
    </message>
    <message>
        <source>Password Config</source>
        <translation>Config. password</translation>
    </message>
    <message>
        <source>Custom Protocol Manage</source>
        <translation>Gestione protocolli pers.</translation>
    </message>
</context>
<context>
    <name>DeviceConfigExceptionPage</name>
    <message>
        <source>Exception Type:</source>
        <translation>Tipo di eccezione:</translation>
    </message>
    <message>
        <source>Alarm handle Method</source>
        <translation>Modalità di gestione allarme</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Avviso acustico</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Attiva uscita allarme</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Invio al centro</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>Collegamento e-mail</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Uscita allarme</translation>
    </message>
</context>
<context>
    <name>DeviceConfigFilesPage</name>
    <message>
        <source>Record File</source>
        <translation>File di registrazione</translation>
    </message>
    <message>
        <source>Snapshot File</source>
        <translation>File istantanea</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Canale:</translation>
    </message>
    <message>
        <source>Attribute:</source>
        <translation>Attributo:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Ora di inizio:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Ora di fine:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Export Picture</source>
        <translation>Esporta immagini</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
</context>
<context>
    <name>DeviceConfigGeneralPage</name>
    <message>
        <source>Device Infomation</source>
        <translation>Informazioni dispositivo</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Nome dispositivo:</translation>
    </message>
    <message>
        <source>Device No.:</source>
        <translation>N. dispositivo:</translation>
    </message>
    <message>
        <source>Record Replace:</source>
        <translation>Sovrascr. registrazioni:</translation>
    </message>
    <message>
        <source>Main BNC scale:</source>
        <translation>Scala BNC principale:</translation>
    </message>
    <message>
        <source>Spot BNC scale:</source>
        <translation>Scala BNC ausiliaria:</translation>
    </message>
    <message>
        <source>Menu Output Mode:</source>
        <translation>Modalità di uscita menu:</translation>
    </message>
    <message>
        <source>Synchronous IPC</source>
        <translation>Sincronizza IPC</translation>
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
        <translation>RAID disco</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Avanzamento:</translation>
    </message>
    <message>
        <source>%p%</source>
        <translation>%p%</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formatta</translation>
    </message>
    <message>
        <source>Storage Mode:</source>
        <translation>Modalità di archiviazione:</translation>
    </message>
    <message>
        <source>HDD Group Attribute</source>
        <translation>Attributo gruppo HDD</translation>
    </message>
    <message>
        <source>Quota</source>
        <translation>Quota</translation>
    </message>
    <message>
        <source>Draw Frame</source>
        <translation>Estrazione</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>NFS Config</source>
        <translation>Config. NFS</translation>
    </message>
    <message>
        <source>Raid Config</source>
        <translation>Config. RAID</translation>
    </message>
    <message>
        <source>eSATA/miniSAS Config</source>
        <translation>Config. eSATA/miniSAS</translation>
    </message>
    <message>
        <source>Delete Invalid Disk</source>
        <translation>Elimina dischi non validi</translation>
    </message>
    <message>
        <source>Device Log Backup</source>
        <translation>Backup log dispositivo</translation>
    </message>
</context>
<context>
    <name>DeviceConfigLogPage</name>
    <message>
        <source>Query Mode:</source>
        <translation>Modalità di ricerca:</translation>
    </message>
    <message>
        <source>Main Type:</source>
        <translation>Tipo principale:</translation>
    </message>
    <message>
        <source>Minor Type:</source>
        <translation>Sottotipo:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Ora di inizio:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Ora di fine:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
</context>
<context>
    <name>DeviceConfigNetworkPage</name>
    <message>
        <source>Network Settings</source>
        <translation>Impostazioni di rete</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modalità:</translation>
    </message>
    <message>
        <source>NetWork Fault Tolerant</source>
        <translation>Tolleranza ai guasti di rete</translation>
    </message>
    <message>
        <source>Load Balancing</source>
        <translation>Bilanciamento del carico</translation>
    </message>
    <message>
        <source>Multiple Settings</source>
        <translation>Impostazioni multiple</translation>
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
        <translation>Tipo di scheda di rete:</translation>
    </message>
    <message>
        <source>Device IP Address:</source>
        <translation>Indirizzo IP dispositivo:</translation>
    </message>
    <message>
        <source>Obtain Auto</source>
        <translation>Ottieni automaticamente</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Subnet mask:</translation>
    </message>
    <message>
        <source>Default Gateway:</source>
        <translation>Gateway predefinito:</translation>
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
        <translation>Porta dispositivo:</translation>
    </message>
    <message>
        <source>Multicast:</source>
        <translation>Multicast:</translation>
    </message>
    <message>
        <source>Http Port:</source>
        <translation>Porta HTTP:</translation>
    </message>
    <message>
        <source>Default Route:</source>
        <translation>Route predefinita:</translation>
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
        <translation>Scheda di rete principale:</translation>
    </message>
    <message>
        <source>Rtsp Port:</source>
        <translation>Porta RTSP:</translation>
    </message>
    <message>
        <source>POE:</source>
        <translation>PoE:</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>NTP:</source>
        <translation>NTP:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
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
        <translation>Avanzate:</translation>
    </message>
    <message>
        <source>DST:</source>
        <translation>Ora legale:</translation>
    </message>
</context>
<context>
    <name>DeviceConfigZeroChannelPage</name>
    <message>
        <source>Parameter Settings</source>
        <translation>Impostazioni parametri</translation>
    </message>
    <message>
        <source>Zero-channel Coding:</source>
        <translation>Codifica canale zero:</translation>
    </message>
    <message>
        <source>Max Bitrate:</source>
        <translation>Bitrate max.:</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Fotogrammi al secondo:</translation>
    </message>
    <message>
        <source>Split Screen settings</source>
        <translation>Divisione schermo</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modalità:</translation>
    </message>
    <message>
        <source>Dwell Time:</source>
        <translation>Tempo di permanenza:</translation>
    </message>
    <message>
        <source>Camera Order:</source>
        <translation>Ordine telecamere:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
</context>
<context>
    <name>DeviceModel</name>
    <message>
        <source>Nick Name</source>
        <translation>Nome alternativo</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Device Serial</source>
        <translation>N. di serie dispositivo</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>New firmware update is available!</source>
        <translation>È disponibile un nuovo aggiornamento del firmware!</translation>
    </message>
    <message>
        <source>Firmware upgrade might take 1 to 5 mins, Please wait...</source>
        <translation>L&apos;aggiornamento del firmware può richiedere da 1 a 5 minuti, attendere...</translation>
    </message>
</context>
<context>
    <name>DlgAlarmOut</name>
    <message>
        <source>Alarm Output Control</source>
        <translation>Controllo uscite allarme</translation>
    </message>
</context>
<context>
    <name>GroupComboModel</name>
    <message>
        <source>All Group</source>
        <translation>Tutti i gruppi</translation>
    </message>
</context>
<context>
    <name>LoadLogFile</name>
    <message>
        <source>Log File</source>
        <translation>File di log</translation>
    </message>
    <message>
        <source>Open Log File</source>
        <translation>Apri file di log</translation>
    </message>
    <message>
        <source>Log Files (*.xml)</source>
        <translation>File di log (*.xml)</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Operation Time</source>
        <translation>Ora operazione</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenuto</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>Nome server</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Nome canale</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Azione</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>Nota allarme</translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation>Ora operazione</translation>
    </message>
    <message>
        <source>Major Type</source>
        <translation>Tipo principale</translation>
    </message>
    <message>
        <source>Minor Type</source>
        <translation>Sottotipo</translation>
    </message>
    <message>
        <source>Remote Operator</source>
        <translation>Operatore remoto</translation>
    </message>
    <message>
        <source>Local Operator</source>
        <translation>Operatore locale</translation>
    </message>
    <message>
        <source>Remote Host Address</source>
        <translation>Indirizzo host remoto</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Log File is not match!</source>
        <translation>Il file di log non corrisponde!</translation>
    </message>
    <message>
        <source>Remote Log</source>
        <translation>Log remoto</translation>
    </message>
    <message>
        <source>Local Log</source>
        <translation>Log locale</translation>
    </message>
    <message>
        <source> is not exist.</source>
        <translation> non esiste.</translation>
    </message>
    <message>
        <source>The log file could not be read.</source>
        <translation>Impossibile leggere il file di log.</translation>
    </message>
</context>
<context>
    <name>NVRChannel</name>
    <message>
        <source>Add Channels</source>
        <translation>Aggiungi canali</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Gruppo:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Telecamera:</translation>
    </message>
</context>
<context>
    <name>NVRConfigChannelsPage</name>
    <message>
        <source>Digital Channels:  </source>
        <translation>Canali digitali:  </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
</context>
<context>
    <name>NVRConfigExceptionPage</name>
    <message>
        <source>Exception Type:</source>
        <translation>Tipo di eccezione:</translation>
    </message>
    <message>
        <source>Alarm handle Method</source>
        <translation>Modalità di gestione allarme</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Avviso acustico</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Invio al centro</translation>
    </message>
</context>
<context>
    <name>NVRConfigFilesPage</name>
    <message>
        <source>Channel:</source>
        <translation>Canale:</translation>
    </message>
    <message>
        <source>Attribute:</source>
        <translation>Attributo:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Ora di inizio:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Ora di fine:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
</context>
<context>
    <name>NVRConfigGeneralPage</name>
    <message>
        <source>Device Infomation</source>
        <translation>Informazioni dispositivo</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Nome dispositivo:</translation>
    </message>
    <message>
        <source>Device No.</source>
        <translation>N. dispositivo</translation>
    </message>
    <message>
        <source>Record Replace:</source>
        <translation>Sovrascrittura registrazioni:</translation>
    </message>
</context>
<context>
    <name>NVRConfigHddPage</name>
    <message>
        <source>Format</source>
        <translation>Formatta</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Avanzamento:</translation>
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
        <translation>Modalità di ricerca:</translation>
    </message>
    <message>
        <source>Main Type:</source>
        <translation>Tipo principale:</translation>
    </message>
    <message>
        <source>Minor Type:</source>
        <translation>Sottotipo:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Ora di inizio:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Ora di fine:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
</context>
<context>
    <name>NVRConfigNetworkPage</name>
    <message>
        <source>Network Settings</source>
        <translation>Impostazioni di rete</translation>
    </message>
    <message>
        <source>NIC Type:</source>
        <translation>Tipo di scheda di rete:</translation>
    </message>
    <message>
        <source>Device IP Address:</source>
        <translation>Indirizzo IP dispositivo:</translation>
    </message>
    <message>
        <source>Obtain Auto</source>
        <translation>Ottieni auto</translation>
    </message>
    <message>
        <source>Device Port:</source>
        <translation>Porta dispositivo:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Subnet mask:</translation>
    </message>
    <message>
        <source>Default Gateway:</source>
        <translation>Gateway predefinito:</translation>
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
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>DDNS:</source>
        <translation>DDNS:</translation>
    </message>
    <message>
        <source>Advanced:</source>
        <translation>Avanzate:</translation>
    </message>
</context>
<context>
    <name>NVRConfigSchedulePage</name>
    <message>
        <source>Channel:</source>
        <translation>Canale:</translation>
    </message>
    <message>
        <source>Schedule:</source>
        <translation>Programmazione:</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Copia in</translation>
    </message>
</context>
<context>
    <name>NVRConfigUserPage</name>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
</context>
<context>
    <name>NVRModel</name>
    <message>
        <source>Nick Name</source>
        <translation>Nome alternativo</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>NVR Serial</source>
        <translation>N. di serie NVR</translation>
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
        <translation>Copia in:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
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
        <translation>Stato</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canali</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Programmazione</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>HDD</source>
        <translation>HDD</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Eccezione</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Tipo di dispositivo:</translation>
    </message>
    <message>
        <source>Channel Number:</source>
        <translation>Canali:</translation>
    </message>
    <message>
        <source>HDD Number:</source>
        <translation>Numero HDD:</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>N. di serie dispositivo:</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>Informazioni sulla versione</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versione:</translation>
    </message>
    <message>
        <source>Encode Version:</source>
        <translation>Versione codifica:</translation>
    </message>
    <message>
        <source>Panel Version:</source>
        <translation>Versione pannello:</translation>
    </message>
    <message>
        <source>Hardware Version:</source>
        <translation>Versione hardware:</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Riavvia</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>OperationLog</name>
    <message>
        <source>Start Preview</source>
        <translation>Avvia anteprima</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>Arresta anteprima</translation>
    </message>
    <message>
        <source>Preview Snapshot</source>
        <translation>Istantanea anteprima</translation>
    </message>
    <message>
        <source>Start Preview Record</source>
        <translation>Avvia registrazione anteprima</translation>
    </message>
    <message>
        <source>Stop Preview Record</source>
        <translation>Arresta registrazione anteprima</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>Controllo PTZ</translation>
    </message>
    <message>
        <source>Start Voice Talk</source>
        <translation>Avvia interfono</translation>
    </message>
    <message>
        <source>Stop Voice Talk</source>
        <translation>Arresta interfono</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Sincronizza ora</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>Avvia riproduzione remota</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>Arresta riproduzione remota</translation>
    </message>
    <message>
        <source>Start Playback</source>
        <translation>Avvia riproduzione</translation>
    </message>
    <message>
        <source>Stop Playback</source>
        <translation>Arresta riproduzione</translation>
    </message>
    <message>
        <source>Start Playback Download</source>
        <translation>Avvia download riproduzione</translation>
    </message>
    <message>
        <source>Stop Playback Download</source>
        <translation>Arresta download riproduzione</translation>
    </message>
    <message>
        <source>Playback Snapshot</source>
        <translation>Istantanea riproduzione</translation>
    </message>
    <message>
        <source>Add Map</source>
        <translation>Aggiungi mappa</translation>
    </message>
    <message>
        <source>Modify Map</source>
        <translation>Modifica mappa</translation>
    </message>
    <message>
        <source>Remove Map</source>
        <translation>Rimuovi mappa</translation>
    </message>
    <message>
        <source>Add hotspot</source>
        <translation>Aggiungi punto attivo</translation>
    </message>
    <message>
        <source>Modify hotspot</source>
        <translation>Modifica punto attivo</translation>
    </message>
    <message>
        <source>Remove hotspot</source>
        <translation>Rimuovi punto attivo</translation>
    </message>
    <message>
        <source>Add HotZone</source>
        <translation>Aggiungi zona attiva</translation>
    </message>
    <message>
        <source>Modify HotZone</source>
        <translation>Modifica zona attiva</translation>
    </message>
    <message>
        <source>Remove HotZone</source>
        <translation>Rimuovi zona attiva</translation>
    </message>
    <message>
        <source>Start auto turn</source>
        <translation>Avvia rotazione automatica</translation>
    </message>
    <message>
        <source>Stop auto turn</source>
        <translation>Arresta rotazione automatica</translation>
    </message>
    <message>
        <source>PTZ Preset Operation</source>
        <translation>Operazione preset PTZ</translation>
    </message>
    <message>
        <source>PTZ Track Operation</source>
        <translation>Operazione pattern PTZ</translation>
    </message>
    <message>
        <source>PTZ Cruise Operation</source>
        <translation>Operazione pattugliamento PTZ</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 esiste già.
Sostituirlo?</translation>
    </message>
    <message>
        <source>Database logic exceptions!</source>
        <translation>Eccezione logica del database!</translation>
    </message>
    <message>
        <source>Import the databse field!</source>
        <translation>Importazione nel database non riuscita!</translation>
    </message>
    <message>
        <source>Compare databses field!</source>
        <translation>Confronto dei database non riuscito!</translation>
    </message>
    <message>
        <source>Query the database field!</source>
        <translation>Interrogazione del database non riuscita!</translation>
    </message>
    <message>
        <source>Device not logged in.</source>
        <translation>Dispositivo non connesso.</translation>
    </message>
    <message>
        <source>DNS of Device failure.</source>
        <translation>Errore DNS del dispositivo.</translation>
    </message>
    <message>
        <source>Login the Device failed.</source>
        <translation>Accesso al dispositivo non riuscito.</translation>
    </message>
    <message>
        <source>Invalid input parameters of Device.</source>
        <translation>Parametri di input del dispositivo non validi.</translation>
    </message>
    <message>
        <source>Device name can not be repeated, or Device address and port number can not be repeated.</source>
        <translation>Il nome del dispositivo non può essere ripetuto, né l&apos;indirizzo e il n. di porta del dispositivo.</translation>
    </message>
    <message>
        <source>Device name can not be repeated, or Device identifier can not be repeated.</source>
        <translation>Il nome del dispositivo non può essere ripetuto, né l&apos;identificatore del dispositivo.</translation>
    </message>
    <message>
        <source>Channel index out of range.</source>
        <translation>Indice canale fuori intervallo.</translation>
    </message>
    <message>
        <source>Device index out of range.</source>
        <translation>Indice dispositivo fuori intervallo.</translation>
    </message>
    <message>
        <source>The device is not encoding equipment.</source>
        <translation>Il dispositivo non è un apparecchio di codifica.</translation>
    </message>
    <message>
        <source>The device already exists.</source>
        <translation>Il dispositivo esiste già.</translation>
    </message>
    <message>
        <source>Invalid input name of Channel.</source>
        <translation>Nome canale di input non valido.</translation>
    </message>
    <message>
        <source>Invalid PTZ Speed.</source>
        <translation>Velocità PTZ non valida.</translation>
    </message>
    <message>
        <source>Preset index out of range.</source>
        <translation>Indice preset fuori intervallo.</translation>
    </message>
    <message>
        <source>Channel is empty.</source>
        <translation>Il canale è vuoto.</translation>
    </message>
    <message>
        <source>Snapshot failure.</source>
        <translation>Istantanea non riuscita.</translation>
    </message>
    <message>
        <source>Channel does not exist.</source>
        <translation>Il canale non esiste.</translation>
    </message>
    <message>
        <source>Camera exist.</source>
        <translation>La telecamera esiste.</translation>
    </message>
    <message>
        <source>Invalid input parameters of Group.</source>
        <translation>Parametri di input del gruppo non validi.</translation>
    </message>
    <message>
        <source>Group index can not same.</source>
        <translation>Gli indici di gruppo non possono essere uguali.</translation>
    </message>
    <message>
        <source>Camera index out of range.</source>
        <translation>Indice telecamera fuori intervallo.</translation>
    </message>
    <message>
        <source>Invalid input parameters of camera.</source>
        <translation>Parametri di input della telecamera non validi.</translation>
    </message>
    <message>
        <source>Decoder not logged in.</source>
        <translation>Decoder non connesso.</translation>
    </message>
    <message>
        <source>DNS of Decoder failure.</source>
        <translation>Errore DNS del decoder.</translation>
    </message>
    <message>
        <source>Login the Decoder failed.</source>
        <translation>Accesso al decoder non riuscito.</translation>
    </message>
    <message>
        <source>Invalid input parameters of Decoder.</source>
        <translation>Parametri di input del decoder non validi.</translation>
    </message>
    <message>
        <source>Decoder name can not be repeated, or Decoder address and port number can not be repeated.</source>
        <translation>Il nome del decoder non può essere ripetuto, né l&apos;indirizzo e il n. di porta del decoder.</translation>
    </message>
    <message>
        <source>Decoder name can not be repeated, or Decoder identifier can not be repeated.</source>
        <translation>Il nome del decoder non può essere ripetuto, né l&apos;identificatore del decoder.</translation>
    </message>
    <message>
        <source>Decoder channel index out of range.</source>
        <translation>Indice canale del decoder fuori intervallo.</translation>
    </message>
    <message>
        <source>Decoder output index out of range.</source>
        <translation>Indice uscita del decoder fuori intervallo.</translation>
    </message>
    <message>
        <source>Decoder index out of range.</source>
        <translation>Indice decoder fuori intervallo.</translation>
    </message>
    <message>
        <source>The device is not decoder.</source>
        <translation>Il dispositivo non è un decoder.</translation>
    </message>
    <message>
        <source>The decoder already exists.</source>
        <translation>Il decoder esiste già.</translation>
    </message>
    <message>
        <source>Invalid input parameters of decoder output.</source>
        <translation>Parametri di input dell&apos;uscita decoder non validi.</translation>
    </message>
    <message>
        <source>Obtain resolution failure.</source>
        <translation>Impossibile ottenere la risoluzione.</translation>
    </message>
    <message>
        <source>Invalid input parameters of emap.</source>
        <translation>Parametri di input della mappa non validi.</translation>
    </message>
    <message>
        <source>Invalid input parameters of hot spot.</source>
        <translation>Parametri di input del punto attivo non validi.</translation>
    </message>
    <message>
        <source>NVR not logged in.</source>
        <translation>NVR non connesso.</translation>
    </message>
    <message>
        <source>DNS of NVR failure.</source>
        <translation>Errore DNS dell&apos;NVR.</translation>
    </message>
    <message>
        <source>Login the NVR failed.</source>
        <translation>Accesso all&apos;NVR non riuscito.</translation>
    </message>
    <message>
        <source>Invalid input parameters of NVR.</source>
        <translation>Parametri di input dell&apos;NVR non validi.</translation>
    </message>
    <message>
        <source>NVR name can not be repeated, or NVR address and port number can not be repeated.</source>
        <translation>Il nome dell&apos;NVR non può essere ripetuto, né l&apos;indirizzo e il n. di porta dell&apos;NVR.</translation>
    </message>
    <message>
        <source>NVR name can not be repeated, or NVR identifier can not be repeated.</source>
        <translation>Il nome dell&apos;NVR non può essere ripetuto, né l&apos;identificatore dell&apos;NVR.</translation>
    </message>
    <message>
        <source>NVR index out of range.</source>
        <translation>Indice NVR fuori intervallo.</translation>
    </message>
    <message>
        <source>The device is not NVR.</source>
        <translation>Il dispositivo non è un NVR.</translation>
    </message>
    <message>
        <source>The NVR already exists.</source>
        <translation>L&apos;NVR esiste già.</translation>
    </message>
    <message>
        <source>Invalid input parameters of stream media server.</source>
        <translation>Parametri di input del server di streaming non validi.</translation>
    </message>
    <message>
        <source>Stream media server address and port number can not be repeated.</source>
        <translation>Indirizzo e n. di porta del server di streaming non possono essere ripetuti.</translation>
    </message>
    <message>
        <source>Invalid setting in the SMTP server address.</source>
        <translation>Indirizzo del server SMTP non valido.</translation>
    </message>
    <message>
        <source>Invalid SMTP server login user name.</source>
        <translation>Nome utente di accesso al server SMTP non valido.</translation>
    </message>
    <message>
        <source>Invalid SMTP server password.</source>
        <translation>Password del server SMTP non valida.</translation>
    </message>
    <message>
        <source>Invalid email to address.</source>
        <translation>Indirizzo del destinatario non valido.</translation>
    </message>
    <message>
        <source>Invalid email from address.</source>
        <translation>Indirizzo del mittente non valido.</translation>
    </message>
    <message>
        <source>Invalid video file path.</source>
        <translation>Percorso dei file video non valido.</translation>
    </message>
    <message>
        <source>Invalid snapshot file path.</source>
        <translation>Percorso dei file istantanea non valido.</translation>
    </message>
    <message>
        <source>Invalid remote configuration file path.</source>
        <translation>Percorso dei file di configurazione remota non valido.</translation>
    </message>
    <message>
        <source>Invalid motion detection sound file path.</source>
        <translation>Percorso del file audio di rilevamento movimento non valido.</translation>
    </message>
    <message>
        <source>Invalid video abnormal alarm sound file path.</source>
        <translation>Percorso del file audio di allarme video anomalo non valido.</translation>
    </message>
    <message>
        <source>Invalid alarm input alarm sound file path.</source>
        <translation>Percorso del file audio di allarme ingresso allarme non valido.</translation>
    </message>
    <message>
        <source>Invalid device abnormal alarm sound file path.</source>
        <translation>Percorso del file audio di allarme dispositivo anomalo non valido.</translation>
    </message>
    <message>
        <source>Invalid user name.</source>
        <translation>Nome utente non valido.</translation>
    </message>
    <message>
        <source>Invalid password.</source>
        <translation>Password non valida.</translation>
    </message>
    <message>
        <source>Invalid input user permission.</source>
        <translation>Permessi utente inseriti non validi.</translation>
    </message>
    <message>
        <source>Input user-level error.</source>
        <translation>Errore nel livello utente inserito.</translation>
    </message>
    <message>
        <source>Without the permission of the user-level.</source>
        <translation>Permesso insufficiente per il livello utente.</translation>
    </message>
    <message>
        <source>The camera does not exist.</source>
        <translation>La telecamera non esiste.</translation>
    </message>
    <message>
        <source>The device does not exist.</source>
        <translation>Il dispositivo non esiste.</translation>
    </message>
    <message>
        <source>Delete the snapshot file failed!</source>
        <translation>Eliminazione del file istantanea non riuscita!</translation>
    </message>
    <message>
        <source>Delete the download/clip file failed!</source>
        <translation>Eliminazione del file scaricato/clip non riuscita!</translation>
    </message>
    <message>
        <source>Need to stop playing.</source>
        <translation>È necessario arrestare la riproduzione.</translation>
    </message>
    <message>
        <source>Camera not available.</source>
        <translation>Telecamera non disponibile.</translation>
    </message>
    <message>
        <source>DVR files lookup failure.</source>
        <translation>Ricerca dei file sul DVR non riuscita.</translation>
    </message>
    <message>
        <source>NVR files lookup failure.</source>
        <translation>Ricerca dei file sull&apos;NVR non riuscita.</translation>
    </message>
    <message>
        <source>NAS files lookup failure.</source>
        <translation>Ricerca dei file sul NAS non riuscita.</translation>
    </message>
    <message>
        <source>No play files.</source>
        <translation>Nessun file da riprodurre.</translation>
    </message>
    <message>
        <source>The player is not initialized.</source>
        <translation>Il lettore non è inizializzato.</translation>
    </message>
    <message>
        <source>Invalid input parameters of play.</source>
        <translation>Parametri di input di riproduzione non validi.</translation>
    </message>
    <message>
        <source>Did not start playing.</source>
        <translation>La riproduzione non è stata avviata.</translation>
    </message>
    <message>
        <source>Clip failure.</source>
        <translation>Clip non riuscita.</translation>
    </message>
    <message>
        <source>Get stream failure.</source>
        <translation>Impossibile ottenere il flusso.</translation>
    </message>
    <message>
        <source>Download failure.</source>
        <translation>Download non riuscito.</translation>
    </message>
    <message>
        <source>Cannot find the file at this time.</source>
        <translation>Impossibile trovare il file al momento.</translation>
    </message>
    <message>
        <source>Open file failed.</source>
        <translation>Apertura del file non riuscita.</translation>
    </message>
    <message>
        <source>Init player failure.</source>
        <translation>Inizializzazione del lettore non riuscita.</translation>
    </message>
    <message>
        <source>Camera disable or not exists.</source>
        <translation>Telecamera disattivata o inesistente.</translation>
    </message>
    <message>
        <source>Demuxa no resource.</source>
        <translation>Nessuna risorsa di demultiplazione.</translation>
    </message>
    <message>
        <source>Alarm Input dose not existed.</source>
        <translation>L&apos;ingresso allarme non esiste.</translation>
    </message>
    <message>
        <source>The user to cancel the operation.</source>
        <translation>L&apos;utente ha annullato l&apos;operazione.</translation>
    </message>
    <message>
        <source>Do not find the record label.</source>
        <translation>Etichetta di registrazione non trovata.</translation>
    </message>
    <message>
        <source>Insert the record label failed.</source>
        <translation>Inserimento dell&apos;etichetta di registrazione non riuscito.</translation>
    </message>
    <message>
        <source>Get Framedeck resource failed.</source>
        <translation>Impossibile ottenere la risorsa Framedeck.</translation>
    </message>
    <message>
        <source>Smart files lookup failed.</source>
        <translation>Ricerca dei file intelligenti non riuscita.</translation>
    </message>
    <message>
        <source>DVR device is offline.</source>
        <translation>Il dispositivo DVR è offline.</translation>
    </message>
    <message>
        <source>NVR device is offline.</source>
        <translation>Il dispositivo NVR è offline.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Errore sconosciuto.</translation>
    </message>
    <message>
        <source>Preview module is not inited.</source>
        <translation>Il modulo di anteprima non è inizializzato.</translation>
    </message>
    <message>
        <source>Stream has not been setted to preview module.</source>
        <translation>Nessun flusso impostato per il modulo di anteprima.</translation>
    </message>
    <message>
        <source>The handle of the window is null.</source>
        <translation>L&apos;handle della finestra è nullo.</translation>
    </message>
    <message>
        <source>This window has been previewing.</source>
        <translation>Questa finestra è già in anteprima.</translation>
    </message>
    <message>
        <source>Channel or device is not exist.</source>
        <translation>Il canale o il dispositivo non esiste.</translation>
    </message>
    <message>
        <source>Device is not login or the logining operation is failed.</source>
        <translation>Il dispositivo non è connesso o l&apos;accesso non è riuscito.</translation>
    </message>
    <message>
        <source>The address of device is error.</source>
        <translation>L&apos;indirizzo del dispositivo è errato.</translation>
    </message>
    <message>
        <source>The head of stream data is error.</source>
        <translation>L&apos;intestazione dei dati del flusso è errata.</translation>
    </message>
    <message>
        <source>Finding the parameterof stream media is failed.</source>
        <translation>Ricerca dei parametri del flusso multimediale non riuscita.</translation>
    </message>
    <message>
        <source>Preview is started by channel mode.</source>
        <translation>L&apos;anteprima è avviata in modalità canale.</translation>
    </message>
    <message>
        <source>Preview is started by stream mode.</source>
        <translation>L&apos;anteprima è avviata in modalità flusso.</translation>
    </message>
    <message>
        <source>Getting data from media device is failed.</source>
        <translation>Impossibile ottenere i dati dal dispositivo multimediale.</translation>
    </message>
    <message>
        <source>The preview has not been started.</source>
        <translation>L&apos;anteprima non è stata avviata.</translation>
    </message>
    <message>
        <source>The handle is error.</source>
        <translation>L&apos;handle è errato.</translation>
    </message>
    <message>
        <source>The sound is playing.</source>
        <translation>L&apos;audio è in riproduzione.</translation>
    </message>
    <message>
        <source>Starting play sound is failed.</source>
        <translation>Avvio della riproduzione audio non riuscito.</translation>
    </message>
    <message>
        <source>This stream has not been playing sound.</source>
        <translation>Questo flusso non sta riproducendo audio.</translation>
    </message>
    <message>
        <source>Stopping playing sound failed.</source>
        <translation>Arresto della riproduzione audio non riuscito.</translation>
    </message>
    <message>
        <source>Record has been started.</source>
        <translation>La registrazione è già stata avviata.</translation>
    </message>
    <message>
        <source>Record has not been started.</source>
        <translation>La registrazione non è stata avviata.</translation>
    </message>
    <message>
        <source>This operation is not supported by stream media.</source>
        <translation>Questa operazione non è supportata dal flusso multimediale.</translation>
    </message>
    <message>
        <source>The channel is unavailable.</source>
        <translation>Il canale non è disponibile.</translation>
    </message>
    <message>
        <source>Do not get to the stream.</source>
        <translation>Impossibile ottenere il flusso.</translation>
    </message>
    <message>
        <source>Device does not have picture capability set.</source>
        <translation>Il dispositivo non ha capacità immagine impostate.</translation>
    </message>
    <message>
        <source>Construct mail failed.</source>
        <translation>Creazione dell&apos;e-mail non riuscita.</translation>
    </message>
    <message>
        <source>Add accessories failed.</source>
        <translation>Aggiunta degli allegati non riuscita.</translation>
    </message>
    <message>
        <source>Send email failed.</source>
        <translation>Invio dell&apos;e-mail non riuscito.</translation>
    </message>
    <message>
        <source>The mail could not be built.</source>
        <translation>Impossibile comporre l&apos;e-mail.</translation>
    </message>
    <message>
        <source>The mail server could not be reached or broke the connection.</source>
        <translation>Il server di posta non è raggiungibile o ha chiuso la connessione.</translation>
    </message>
    <message>
        <source>No encrypted connection to the mail server could be set up.</source>
        <translation>Impossibile stabilire una connessione cifrata con il server di posta.</translation>
    </message>
    <message>
        <source>The mail server&apos;s certificate was not accepted.</source>
        <translation>Il certificato del server di posta non è stato accettato.</translation>
    </message>
    <message>
        <source>The mail server offers no encryption, so the password was not sent.</source>
        <translation>Il server di posta non offre cifratura: la password non è stata inviata.</translation>
    </message>
    <message>
        <source>The mail server refused the login.</source>
        <translation>Il server di posta ha rifiutato l&apos;accesso.</translation>
    </message>
    <message>
        <source>The mail server refused the mail.</source>
        <translation>Il server di posta ha rifiutato l&apos;e-mail.</translation>
    </message>
    <message>
        <source>The mail server did not answer in time.</source>
        <translation>Il server di posta non ha risposto in tempo.</translation>
    </message>
    <message>
        <source>The sending was cancelled.</source>
        <translation>L&apos;invio è stato annullato.</translation>
    </message>
    <message>
        <source>The mail server answered: %1</source>
        <translation>Il server di posta ha risposto: %1</translation>
    </message>
    <message>
        <source>The mail could not be sent.</source>
        <translation>Impossibile inviare l&apos;e-mail.</translation>
    </message>
    <message>
        <source>Input parameter is invalid.</source>
        <translation>Il parametro di input non è valido.</translation>
    </message>
    <message>
        <source>Allocate memory failed.</source>
        <translation>Allocazione della memoria non riuscita.</translation>
    </message>
    <message>
        <source>Open the file failed.</source>
        <translation>Apertura del file non riuscita.</translation>
    </message>
    <message>
        <source>Create thread or event failed.</source>
        <translation>Creazione del thread o dell&apos;evento non riuscita.</translation>
    </message>
    <message>
        <source>The file data is unknown.</source>
        <translation>I dati del file sono sconosciuti.</translation>
    </message>
    <message>
        <source>The number of registration connections or the number of  preview connections exceeds the maximum number of SDK supports.</source>
        <translation>Il numero di connessioni di registrazione o di anteprima supera il massimo supportato dall&apos;SDK.</translation>
    </message>
    <message>
        <source>Read file failed.</source>
        <translation>Lettura del file non riuscita.</translation>
    </message>
    <message>
        <source>Get file information failed.</source>
        <translation>Impossibile ottenere le informazioni del file.</translation>
    </message>
    <message>
        <source>No matching file found.</source>
        <translation>Nessun file corrispondente trovato.</translation>
    </message>
    <message>
        <source>Can&apos;t move to the specified position.</source>
        <translation>Impossibile spostarsi nella posizione indicata.</translation>
    </message>
    <message>
        <source>Get stream size failed.</source>
        <translation>Impossibile ottenere la dimensione del flusso.</translation>
    </message>
    <message>
        <source>Get stream header failed.</source>
        <translation>Impossibile ottenere l&apos;intestazione del flusso.</translation>
    </message>
    <message>
        <source>File dir error.</source>
        <translation>Errore nella cartella dei file.</translation>
    </message>
    <message>
        <source>No support version.</source>
        <translation>Versione non supportata.</translation>
    </message>
    <message>
        <source>Stream media server init loading error.</source>
        <translation>Errore di caricamento all&apos;inizializzazione del server di streaming.</translation>
    </message>
    <message>
        <source>Stream media server error.</source>
        <translation>Errore del server di streaming.</translation>
    </message>
    <message>
        <source>The session is ended.</source>
        <translation>La sessione è terminata.</translation>
    </message>
    <message>
        <source>The query sql is error.</source>
        <translation>La query SQL è errata.</translation>
    </message>
    <message>
        <source>The database is locked.</source>
        <translation>Il database è bloccato.</translation>
    </message>
    <message>
        <source>Database error.</source>
        <translation>Errore del database.</translation>
    </message>
    <message>
        <source>Reboot stream media server failed.</source>
        <translation>Riavvio del server di streaming non riuscito.</translation>
    </message>
    <message>
        <source>Get steam media server status failed.</source>
        <translation>Impossibile ottenere lo stato del server di streaming.</translation>
    </message>
    <message>
        <source>Network error.</source>
        <translation>Errore di rete.</translation>
    </message>
    <message>
        <source>Create an index management object error.</source>
        <translation>Errore nella creazione dell&apos;oggetto di gestione indici.</translation>
    </message>
    <message>
        <source>The index management object initialization error.</source>
        <translation>Errore di inizializzazione dell&apos;oggetto di gestione indici.</translation>
    </message>
    <message>
        <source>Need to repair the index.</source>
        <translation>È necessario riparare l&apos;indice.</translation>
    </message>
    <message>
        <source>Disk detection of thread creation error.</source>
        <translation>Errore nella creazione del thread di rilevamento disco.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Il disco è pieno.</translation>
    </message>
    <message>
        <source>Not initialized.</source>
        <translation>Non inizializzato.</translation>
    </message>
    <message>
        <source>Frame analysis library error.</source>
        <translation>Errore della libreria di analisi dei frame.</translation>
    </message>
    <message>
        <source>Video channel in the video.</source>
        <translation>Canale video nel video.</translation>
    </message>
    <message>
        <source>Video file operation error.</source>
        <translation>Errore nell&apos;operazione sul file video.</translation>
    </message>
    <message>
        <source>Parameters are incorrect.</source>
        <translation>I parametri non sono corretti.</translation>
    </message>
    <message>
        <source>This name already exist.</source>
        <translation>Questo nome esiste già.</translation>
    </message>
    <message>
        <source>The space of hard drive is not enough.</source>
        <translation>Spazio insufficiente sul disco rigido.</translation>
    </message>
    <message>
        <source>Get hard device information failed.</source>
        <translation>Impossibile ottenere le informazioni sul disco rigido del dispositivo.</translation>
    </message>
    <message>
        <source>Can not get enable decode channel!</source>
        <translation>Impossibile ottenere un canale di decodifica attivo!</translation>
    </message>
    <message>
        <source>Some errors occur in Database module</source>
        <translation>Si sono verificati errori nel modulo database</translation>
    </message>
    <message>
        <source>Some errors occur in Information Manager module</source>
        <translation>Si sono verificati errori nel modulo di gestione informazioni</translation>
    </message>
    <message>
        <source>Some errors occur in Playback module</source>
        <translation>Si sono verificati errori nel modulo di riproduzione</translation>
    </message>
    <message>
        <source>Some errors occur in Preview module</source>
        <translation>Si sono verificati errori nel modulo di anteprima</translation>
    </message>
    <message>
        <source>Some errors occur in Tvwall module</source>
        <translation>Si sono verificati errori nel modulo videowall</translation>
    </message>
    <message>
        <source>Some errors occur in Email module</source>
        <translation>Si sono verificati errori nel modulo e-mail</translation>
    </message>
    <message>
        <source>Some errors occur in record module</source>
        <translation>Si sono verificati errori nel modulo di registrazione</translation>
    </message>
    <message>
        <source>Error code is %1.</source>
        <translation>Codice di errore: %1.</translation>
    </message>
    <message>
        <source>Username and password error. Please check the username or password.</source>
        <translation>Nome utente o password errati. Verificare il nome utente o la password.</translation>
    </message>
    <message>
        <source>No privilege. The registered user has no permission to perform the current operation of the device.</source>
        <translation>Nessun permesso. L&apos;utente connesso non ha il permesso di eseguire l&apos;operazione corrente sul dispositivo.</translation>
    </message>
    <message>
        <source>SDK is uninitialized. Please call the DLK_Init() interface before calling other interfaces.</source>
        <translation>L&apos;SDK non è inizializzato. Chiamare l&apos;interfaccia DLK_Init() prima delle altre interfacce.</translation>
    </message>
    <message>
        <source>Channel number error. The device doesn&apos;t have corresponded channel, or this channel has been disabled.</source>
        <translation>Errore del n. di canale. Il dispositivo non ha il canale corrispondente, oppure il canale è stato disattivato.</translation>
    </message>
    <message>
        <source>The number of users connected to the device exceeds the maximum.</source>
        <translation>Il numero di utenti connessi al dispositivo supera il massimo.</translation>
    </message>
    <message>
        <source>Version not match between SDK and device.</source>
        <translation>Le versioni dell&apos;SDK e del dispositivo non corrispondono.</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>Connessione al dispositivo non riuscita.</translation>
    </message>
    <message>
        <source>Failed to send data to the device.</source>
        <translation>Invio dei dati al dispositivo non riuscito.</translation>
    </message>
    <message>
        <source>Failed to receive the data from the device.</source>
        <translation>Ricezione dei dati dal dispositivo non riuscita.</translation>
    </message>
    <message>
        <source>Due to a busy device or network, response to the request timeout.</source>
        <translation>Dispositivo o rete occupati, timeout della risposta alla richiesta.</translation>
    </message>
    <message>
        <source>The data transmitted is incorrect. The data send to equipment or received from the device error.</source>
        <translation>I dati trasmessi non sono corretti. Errore nei dati inviati al dispositivo o ricevuti dal dispositivo.</translation>
    </message>
    <message>
        <source>The called order error.</source>
        <translation>Errore nell&apos;ordine delle chiamate.</translation>
    </message>
    <message>
        <source>Device command time out.</source>
        <translation>Timeout del comando al dispositivo.</translation>
    </message>
    <message>
        <source>Serial port number error. When send data to the serial port, the specified serial port does not exist.</source>
        <translation>Errore del n. di porta seriale. Durante l&apos;invio di dati alla porta seriale, la porta seriale indicata non esiste.</translation>
    </message>
    <message>
        <source>Alarm port number error.</source>
        <translation>Errore del n. di porta allarme.</translation>
    </message>
    <message>
        <source>Parameter error.</source>
        <translation>Errore di parametro.</translation>
    </message>
    <message>
        <source>Channel is in error status.</source>
        <translation>Il canale è in stato di errore.</translation>
    </message>
    <message>
        <source>There is no hard disk.</source>
        <translation>Nessun disco rigido.</translation>
    </message>
    <message>
        <source>HDD number error. The HDD number does not exist when format the HDD.</source>
        <translation>Errore del n. HDD. Il n. HDD non esiste durante la formattazione dell&apos;HDD.</translation>
    </message>
    <message>
        <source>Device hark disk is full.</source>
        <translation>Il disco rigido del dispositivo è pieno.</translation>
    </message>
    <message>
        <source>Device HDD error.</source>
        <translation>Errore HDD del dispositivo.</translation>
    </message>
    <message>
        <source>Device doesn&apos;t support this function.</source>
        <translation>Il dispositivo non supporta questa funzione.</translation>
    </message>
    <message>
        <source>Device is busy. Multi-decoder-dedicated.</source>
        <translation>Il dispositivo è occupato. Dedicato al multi-decoder.</translation>
    </message>
    <message>
        <source>Failed to modify in the device.</source>
        <translation>Modifica sul dispositivo non riuscita.</translation>
    </message>
    <message>
        <source>The password inputting format is not correct.</source>
        <translation>Il formato della password inserita non è corretto.</translation>
    </message>
    <message>
        <source>Hard disk is formatting, operation cannot be done.</source>
        <translation>Il disco rigido è in formattazione, impossibile eseguire l&apos;operazione.</translation>
    </message>
    <message>
        <source>Resources allocation error. Device&apos;s memory may be not enough.</source>
        <translation>Errore di allocazione delle risorse. La memoria del dispositivo potrebbe essere insufficiente.</translation>
    </message>
    <message>
        <source>Device operation failed.</source>
        <translation>Operazione sul dispositivo non riuscita.</translation>
    </message>
    <message>
        <source>The software failed to capture voice or open audio output while doing voice talk or voice broadcasting.</source>
        <translation>Il software non è riuscito ad acquisire la voce o ad aprire l&apos;uscita audio durante l&apos;interfono o la diffusione vocale.</translation>
    </message>
    <message>
        <source>Device is doing voice talk  with other client software.</source>
        <translation>Il dispositivo è in interfono con un altro software client.</translation>
    </message>
    <message>
        <source>Time input is not correct.</source>
        <translation>L&apos;ora inserita non è corretta.</translation>
    </message>
    <message>
        <source>There is no appointed file when playback.</source>
        <translation>Nessun file indicato per la riproduzione.</translation>
    </message>
    <message>
        <source>Failed to create a file.</source>
        <translation>Creazione di un file non riuscita.</translation>
    </message>
    <message>
        <source>Failed to open a file.</source>
        <translation>Apertura di un file non riuscita.</translation>
    </message>
    <message>
        <source>The last operation is not finished.</source>
        <translation>L&apos;ultima operazione non è terminata.</translation>
    </message>
    <message>
        <source>Failed to get the current play time.</source>
        <translation>Impossibile ottenere l&apos;ora di riproduzione corrente.</translation>
    </message>
    <message>
        <source>Failed to play.</source>
        <translation>Riproduzione non riuscita.</translation>
    </message>
    <message>
        <source>The file input format is not correct.</source>
        <translation>Il formato del file inserito non è corretto.</translation>
    </message>
    <message>
        <source>The path is error.</source>
        <translation>Il percorso è errato.</translation>
    </message>
    <message>
        <source>Resources allocation error. PC&apos;s memory may be not enough.</source>
        <translation>Errore di allocazione delle risorse. La memoria del PC potrebbe essere insufficiente.</translation>
    </message>
    <message>
        <source>Sound card mode error. The audio play mode in use does not match the one in configuration.</source>
        <translation>Errore di modalità della scheda audio. La modalità di riproduzione audio in uso non corrisponde a quella della configurazione.</translation>
    </message>
    <message>
        <source>Buffer is not enough.</source>
        <translation>Buffer insufficiente.</translation>
    </message>
    <message>
        <source>Failed to establish socket.</source>
        <translation>Creazione del socket non riuscita.</translation>
    </message>
    <message>
        <source>Failed to set socket.</source>
        <translation>Impostazione del socket non riuscita.</translation>
    </message>
    <message>
        <source>The user does not exist. Registered User ID has written off or not available.</source>
        <translation>L&apos;utente non esiste. L&apos;ID utente connesso è stato rimosso o non è disponibile.</translation>
    </message>
    <message>
        <source>Failed to write on the device&apos;s flash during upgrade.</source>
        <translation>Scrittura sulla memoria flash del dispositivo non riuscita durante l&apos;aggiornamento.</translation>
    </message>
    <message>
        <source>Failed to upgrade device.</source>
        <translation>Aggiornamento del dispositivo non riuscito.</translation>
    </message>
    <message>
        <source>The decode card is initialed.</source>
        <translation>La scheda di decodifica è inizializzata.</translation>
    </message>
    <message>
        <source>The number of login users has reached the maximum number.</source>
        <translation>Il numero di utenti connessi ha raggiunto il massimo.</translation>
    </message>
    <message>
        <source>Failed to get the local PC&apos;s IP or MAC.</source>
        <translation>Impossibile ottenere l&apos;IP o il MAC del PC locale.</translation>
    </message>
    <message>
        <source>The channel of the device did not start coding.</source>
        <translation>Il canale del dispositivo non ha avviato la codifica.</translation>
    </message>
    <message>
        <source>IP address does not match.</source>
        <translation>L&apos;indirizzo IP non corrisponde.</translation>
    </message>
    <message>
        <source>MAC address does not match.</source>
        <translation>L&apos;indirizzo MAC non corrisponde.</translation>
    </message>
    <message>
        <source>Language mismatch. Language of the firmware does not match the language of the device.</source>
        <translation>Lingua non corrispondente. La lingua del firmware non corrisponde a quella del dispositivo.</translation>
    </message>
    <message>
        <source>The number of play channel has reached the maximum number.</source>
        <translation>Il numero di canali di riproduzione ha raggiunto il massimo.</translation>
    </message>
    <message>
        <source>There is no enough space to backup file.</source>
        <translation>Spazio insufficiente per il backup del file.</translation>
    </message>
    <message>
        <source>There is no backup device.</source>
        <translation>Nessun dispositivo di backup.</translation>
    </message>
    <message>
        <source>The bits of picture does not match.</source>
        <translation>I bit dell&apos;immagine non corrispondono.</translation>
    </message>
    <message>
        <source>The dimension is over 128*256.</source>
        <translation>La dimensione supera 128*256.</translation>
    </message>
    <message>
        <source>The size of picture is over 100K.</source>
        <translation>La dimensione dell&apos;immagine supera 100 KB.</translation>
    </message>
    <message>
        <source>Failed to load to the current directory Player SDK.</source>
        <translation>Caricamento dell&apos;SDK del lettore dalla cartella corrente non riuscito.</translation>
    </message>
    <message>
        <source>Failed to load Cardkit.</source>
        <translation>Caricamento di Cardkit non riuscito.</translation>
    </message>
    <message>
        <source>Sound card is used exclusively by other application.</source>
        <translation>La scheda audio è in uso esclusivo da un&apos;altra applicazione.</translation>
    </message>
    <message>
        <source>Failed to join the multicast group.</source>
        <translation>Adesione al gruppo multicast non riuscita.</translation>
    </message>
    <message>
        <source>Failed to create log file.</source>
        <translation>Creazione del file di log non riuscita.</translation>
    </message>
    <message>
        <source>Failed to bind socket.</source>
        <translation>Associazione del socket non riuscita.</translation>
    </message>
    <message>
        <source>Socket is closed.</source>
        <translation>Il socket è chiuso.</translation>
    </message>
    <message>
        <source>The user ID is operating.</source>
        <translation>L&apos;ID utente è in uso.</translation>
    </message>
    <message>
        <source>Failed to listen.</source>
        <translation>Ascolto non riuscito.</translation>
    </message>
    <message>
        <source>SDK program exception.</source>
        <translation>Eccezione del programma SDK.</translation>
    </message>
    <message>
        <source>Write file failed.</source>
        <translation>Scrittura del file non riuscita.</translation>
    </message>
    <message>
        <source>Formating read-only HDD is forbidden.</source>
        <translation>La formattazione di un HDD in sola lettura non è consentita.</translation>
    </message>
    <message>
        <source>There exist a user with the same name as in the remote user configuration structures.</source>
        <translation>Esiste un utente con lo stesso nome nella configurazione degli utenti remoti.</translation>
    </message>
    <message>
        <source>Device model does not match when importing parameters.</source>
        <translation>Il modello del dispositivo non corrisponde durante l&apos;importazione dei parametri.</translation>
    </message>
    <message>
        <source>The language does not match when importing parameters.</source>
        <translation>La lingua non corrisponde durante l&apos;importazione dei parametri.</translation>
    </message>
    <message>
        <source>The software version does not match when importing parameter.</source>
        <translation>La versione del software non corrisponde durante l&apos;importazione dei parametri.</translation>
    </message>
    <message>
        <source>IP channel isn&apos;t online when previewing.</source>
        <translation>Il canale IP non è online durante l&apos;anteprima.</translation>
    </message>
    <message>
        <source>This record file insert the record label to limit.</source>
        <translation>Questo file di registrazione ha raggiunto il limite di etichette di registrazione.</translation>
    </message>
    <message>
        <source>Existing name.</source>
        <translation>Nome esistente.</translation>
    </message>
    <message>
        <source>Number of arrays has reached its limit.</source>
        <translation>Il numero di array ha raggiunto il limite.</translation>
    </message>
    <message>
        <source>Number of virtual disks has reached its limit.</source>
        <translation>Il numero di dischi virtuali ha raggiunto il limite.</translation>
    </message>
    <message>
        <source>Virtual disk slot is full.</source>
        <translation>Gli slot per dischi virtuali sono pieni.</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is with error status.</source>
        <translation>Il disco fisico per la ricostruzione dell&apos;array è in stato di errore.</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is specified as spare drive.</source>
        <translation>Il disco fisico per la ricostruzione dell&apos;array è designato come disco di riserva.</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is not idle.</source>
        <translation>Il disco fisico per la ricostruzione dell&apos;array non è libero.</translation>
    </message>
    <message>
        <source>Unable to migrate from the current array type to the new array type.</source>
        <translation>Impossibile migrare dal tipo di array corrente al nuovo tipo di array.</translation>
    </message>
    <message>
        <source>The migration operation has been paused.</source>
        <translation>La migrazione è stata sospesa.</translation>
    </message>
    <message>
        <source>The migration operation has been canceled.</source>
        <translation>La migrazione è stata annullata.</translation>
    </message>
    <message>
        <source>Operation failed! Please delete the virtual disk existed in the array first.</source>
        <translation>Operazione non riuscita! Eliminare prima il disco virtuale presente nell&apos;array.</translation>
    </message>
    <message>
        <source>Target physical disk is part of the virtual disk and is functional.</source>
        <translation>Il disco fisico di destinazione fa parte del disco virtuale ed è funzionante.</translation>
    </message>
    <message>
        <source>Specified physical disk is assigned to a virtual disk.</source>
        <translation>Il disco fisico indicato è assegnato a un disco virtuale.</translation>
    </message>
    <message>
        <source>Number of physical disks doesn&apos;t fit the specified RAID level.</source>
        <translation>Il numero di dischi fisici non è adatto al livello RAID indicato.</translation>
    </message>
    <message>
        <source>Specified virtual disk is functional.</source>
        <translation>Il disco virtuale indicato è funzionante.</translation>
    </message>
    <message>
        <source>BGA is running.</source>
        <translation>BGA in esecuzione.</translation>
    </message>
    <message>
        <source>Can not create virtual disk with ATAPI drive.</source>
        <translation>Impossibile creare un disco virtuale con un&apos;unità ATAPI.</translation>
    </message>
    <message>
        <source>Migration is not necessary.</source>
        <translation>La migrazione non è necessaria.</translation>
    </message>
    <message>
        <source>Physical disks are not of the same type.</source>
        <translation>I dischi fisici non sono dello stesso tipo.</translation>
    </message>
    <message>
        <source>No virtual disk exist on the specified array.</source>
        <translation>Nessun disco virtuale nell&apos;array indicato.</translation>
    </message>
    <message>
        <source>Disk space is too small to be assigned as spare drive.</source>
        <translation>Lo spazio su disco è troppo piccolo per un disco di riserva.</translation>
    </message>
    <message>
        <source>Disk is already assigned as a spare drive for an array.</source>
        <translation>Il disco è già assegnato come disco di riserva di un array.</translation>
    </message>
    <message>
        <source>Disk is missing from an array.</source>
        <translation>Manca un disco in un array.</translation>
    </message>
    <message>
        <source>The name is empty.</source>
        <translation>Il nome è vuoto.</translation>
    </message>
    <message>
        <source>Parameters Error.</source>
        <translation>Errore nei parametri.</translation>
    </message>
    <message>
        <source>The physical disk is not available.</source>
        <translation>Il disco fisico non è disponibile.</translation>
    </message>
    <message>
        <source>The array is not available.</source>
        <translation>L&apos;array non è disponibile.</translation>
    </message>
    <message>
        <source>The physical disk number is wrong.</source>
        <translation>Il n. del disco fisico è errato.</translation>
    </message>
    <message>
        <source>The size of virtual disk is too small.</source>
        <translation>La dimensione del disco virtuale è troppo piccola.</translation>
    </message>
    <message>
        <source>Not existed.</source>
        <translation>Non esiste.</translation>
    </message>
    <message>
        <source>The operation is not valid.</source>
        <translation>L&apos;operazione non è valida.</translation>
    </message>
    <message>
        <source>The array doesn&apos;t work in normal status.</source>
        <translation>L&apos;array non funziona in stato normale.</translation>
    </message>
    <message>
        <source>The device node of the virtual disk doesn&apos;t exist.</source>
        <translation>Il nodo dispositivo del disco virtuale non esiste.</translation>
    </message>
    <message>
        <source>No more slot can be added.</source>
        <translation>Impossibile aggiungere altri slot.</translation>
    </message>
    <message>
        <source>No virtual disk for the array.</source>
        <translation>Nessun disco virtuale per l&apos;array.</translation>
    </message>
    <message>
        <source>Invalid slot for the virtual disk.</source>
        <translation>Slot non valido per il disco virtuale.</translation>
    </message>
    <message>
        <source>No enough space.</source>
        <translation>Spazio insufficiente.</translation>
    </message>
    <message>
        <source>Only the array in the normal status can be moved.</source>
        <translation>Solo un array in stato normale può essere spostato.</translation>
    </message>
    <message>
        <source>Disk re-scanning or safe removing.</source>
        <translation>Disco in nuova scansione o in rimozione sicura.</translation>
    </message>
    <message>
        <source>The array with size bigger than 16T is not supported.</source>
        <translation>Gli array più grandi di 16 TB non sono supportati.</translation>
    </message>
    <message>
        <source>Not enough permissions.</source>
        <translation>Permessi insufficienti.</translation>
    </message>
    <message>
        <source>Super User</source>
        <translation>Super utente</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Amministratore</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operatore</translation>
    </message>
    <message>
        <source>Cannot find the user manual.</source>
        <translation>Impossibile trovare il manuale utente.</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>Accesso utente</translation>
    </message>
    <message>
        <source>Database is being upgraded.</source>
        <translation>Aggiornamento del database in corso.</translation>
    </message>
    <message>
        <source>Vantic</source>
        <translation>Vantic</translation>
    </message>
    <message>
        <source>Client is already running.</source>
        <translation>Il client è già in esecuzione.</translation>
    </message>
    <message>
        <source>Display resolution less than 1024*768,are you sure to start the program?</source>
        <translation>Risoluzione dello schermo inferiore a 1024*768, avviare comunque il programma?</translation>
    </message>
    <message>
        <source>User Logout</source>
        <translation>Disconnessione utente</translation>
    </message>
    <message>
        <source>Initializing parameters,Please wait...</source>
        <translation>Inizializzazione dei parametri, attendere...</translation>
    </message>
    <message>
        <source>Restore State...</source>
        <translation>Ripristino dello stato...</translation>
    </message>
    <message>
        <source>Database disk image is malformed, try to repair.</source>
        <translation>L&apos;immagine disco del database è danneggiata, tentativo di riparazione.</translation>
    </message>
    <message>
        <source>Take effect after reboot.</source>
        <translation>Avrà effetto dopo il riavvio.</translation>
    </message>
    <message>
        <source>No email privilege.</source>
        <translation>Nessun permesso e-mail.</translation>
    </message>
    <message>
        <source>Remote Capture</source>
        <translation>Cattura remota</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>Avvio remoto della registrazione</translation>
    </message>
    <message>
        <source>Remote Stop Recording</source>
        <translation>Arresto remoto della registrazione</translation>
    </message>
    <message>
        <source>Only support the Remote Recording Files query within one day period.</source>
        <translation>La ricerca dei file di registrazione remoti è limitata a un periodo di un giorno.</translation>
    </message>
    <message>
        <source>Device not support NTP config.</source>
        <translation>Il dispositivo non supporta la configurazione NTP.</translation>
    </message>
    <message>
        <source>Device not support Email config.</source>
        <translation>Il dispositivo non supporta la configurazione e-mail.</translation>
    </message>
    <message>
        <source>Device not support DDNS config.</source>
        <translation>Il dispositivo non supporta la configurazione DDNS.</translation>
    </message>
    <message>
        <source>Device not support Wifi config.</source>
        <translation>Il dispositivo non supporta la configurazione Wi-Fi.</translation>
    </message>
    <message>
        <source>Device not support Ftp config.</source>
        <translation>Il dispositivo non supporta la configurazione FTP.</translation>
    </message>
    <message>
        <source>Device not support SNMP config.</source>
        <translation>Il dispositivo non supporta la configurazione SNMP.</translation>
    </message>
    <message>
        <source>General Param Configuration</source>
        <translation>Configurazione parametri generali</translation>
    </message>
    <message>
        <source>Scale Param Configuration</source>
        <translation>Configurazione parametri di scala</translation>
    </message>
    <message>
        <source>Synchronous Param Configuration</source>
        <translation>Configurazione parametri di sincronizzazione</translation>
    </message>
    <message>
        <source>Menu Output Mode Param Configuration</source>
        <translation>Configurazione parametri modalità di uscita menu</translation>
    </message>
    <message>
        <source>Channel Param Configuration</source>
        <translation>Configurazione parametri canale</translation>
    </message>
    <message>
        <source>Net Param Configuration</source>
        <translation>Configurazione parametri di rete</translation>
    </message>
    <message>
        <source>NTP Param Configuration</source>
        <translation>Configurazione parametri NTP</translation>
    </message>
    <message>
        <source>Email Param Configuration</source>
        <translation>Configurazione parametri e-mail</translation>
    </message>
    <message>
        <source>DDNS Param Configuration</source>
        <translation>Configurazione parametri DDNS</translation>
    </message>
    <message>
        <source>WIFI Param Configuration</source>
        <translation>Configurazione parametri Wi-Fi</translation>
    </message>
    <message>
        <source>RTSP Param Configuration</source>
        <translation>Configurazione parametri RTSP</translation>
    </message>
    <message>
        <source>Alarm Out Param Configuration</source>
        <translation>Configurazione parametri uscita allarme</translation>
    </message>
    <message>
        <source>Alarm Out Holiday Param Configuration</source>
        <translation>Configurazione festività uscita allarme</translation>
    </message>
    <message>
        <source>Alarm In Param Configuration</source>
        <translation>Configurazione parametri ingresso allarme</translation>
    </message>
    <message>
        <source>Alarm In Holiday Param Configuration</source>
        <translation>Configurazione festività ingresso allarme</translation>
    </message>
    <message>
        <source>User Param Configuration</source>
        <translation>Configurazione parametri utente</translation>
    </message>
    <message>
        <source>HDD Param Configuration</source>
        <translation>Configurazione parametri HDD</translation>
    </message>
    <message>
        <source>NFS Param Configuration</source>
        <translation>Configurazione parametri NFS</translation>
    </message>
    <message>
        <source>HDD Group Param Configuration</source>
        <translation>Configurazione parametri gruppo HDD</translation>
    </message>
    <message>
        <source>HDD Quota Configuration</source>
        <translation>Configurazione quota HDD</translation>
    </message>
    <message>
        <source>Exception Param Configuration</source>
        <translation>Configurazione parametri eccezioni</translation>
    </message>
    <message>
        <source>Holiday Param Configuration</source>
        <translation>Configurazione parametri festività</translation>
    </message>
    <message>
        <source>Other Param Configuration</source>
        <translation>Configurazione altri parametri</translation>
    </message>
    <message>
        <source>Zero Channel Param Configuration</source>
        <translation>Configurazione parametri canale zero</translation>
    </message>
    <message>
        <source>Remote File Query</source>
        <translation>Ricerca file remoti</translation>
    </message>
    <message>
        <source>Remote SnapshotFile Query</source>
        <translation>Ricerca file istantanea remoti</translation>
    </message>
    <message>
        <source>No Import Configuration File privilege.</source>
        <translation>Nessun permesso di importare il file di configurazione.</translation>
    </message>
    <message>
        <source>No Export Configuration File privilege.</source>
        <translation>Nessun permesso di esportare il file di configurazione.</translation>
    </message>
    <message>
        <source>User number already achieved maximum.</source>
        <translation>È stato raggiunto il numero massimo di utenti.</translation>
    </message>
    <message>
        <source>Can not delete administrator.</source>
        <translation>Impossibile eliminare l&apos;amministratore.</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Bloccato</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Sbloccato</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Ingresso allarme</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Uscita allarme</translation>
    </message>
    <message>
        <source>Motion Detection Starts</source>
        <translation>Inizio rilevamento movimento</translation>
    </message>
    <message>
        <source>Motion Detection Stops</source>
        <translation>Fine rilevamento movimento</translation>
    </message>
    <message>
        <source>Video Tampering Starts</source>
        <translation>Inizio manomissione video</translation>
    </message>
    <message>
        <source>Video Tampering Stops</source>
        <translation>Fine manomissione video</translation>
    </message>
    <message>
        <source>VCA Alarm Starts</source>
        <translation>Inizio allarme VCA</translation>
    </message>
    <message>
        <source>VCA Alarm Stops</source>
        <translation>Fine allarme VCA</translation>
    </message>
    <message>
        <source>ITS Alarm Starts</source>
        <translation>Inizio allarme ITS</translation>
    </message>
    <message>
        <source>ITS Alarm Stops</source>
        <translation>Fine allarme ITS</translation>
    </message>
    <message>
        <source>Wireless Alarm Starts</source>
        <translation>Inizio allarme wireless</translation>
    </message>
    <message>
        <source>Wireless Alarm Stops</source>
        <translation>Fine allarme wireless</translation>
    </message>
    <message>
        <source>Pir Alarm Starts</source>
        <translation>Inizio allarme PIR</translation>
    </message>
    <message>
        <source>Pir Alarm Stops</source>
        <translation>Fine allarme PIR</translation>
    </message>
    <message>
        <source>Emergency Alarm Starts</source>
        <translation>Inizio allarme di emergenza</translation>
    </message>
    <message>
        <source>Emergency Alarm Stops</source>
        <translation>Fine allarme di emergenza</translation>
    </message>
    <message>
        <source>IP Channel Alarm Starts</source>
        <translation>Inizio allarme canale IP</translation>
    </message>
    <message>
        <source>IP Channel Alarm Stops</source>
        <translation>Fine allarme canale IP</translation>
    </message>
    <message>
        <source>Intelligent Device Exception</source>
        <translation>Eccezione dispositivo intelligente</translation>
    </message>
    <message>
        <source>Custom Device Operation</source>
        <translation>Operazione personalizzata sul dispositivo</translation>
    </message>
    <message>
        <source>Video Lost</source>
        <translation>Perdita video</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>Accesso illegale</translation>
    </message>
    <message>
        <source>HDD Full</source>
        <translation>HDD pieno</translation>
    </message>
    <message>
        <source>HDD Fault</source>
        <translation>Guasto HDD</translation>
    </message>
    <message>
        <source>DCD Lost</source>
        <translation>DCD perso</translation>
    </message>
    <message>
        <source>IP Address Conflict</source>
        <translation>Conflitto di indirizzo IP</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>Rete interrotta</translation>
    </message>
    <message>
        <source>Record Fault</source>
        <translation>Guasto di registrazione</translation>
    </message>
    <message>
        <source>IPC Link Disconnect</source>
        <translation>Collegamento IPC interrotto</translation>
    </message>
    <message>
        <source>Video Input Exception</source>
        <translation>Eccezione ingresso video</translation>
    </message>
    <message>
        <source>IPC Address Conflict</source>
        <translation>Conflitto di indirizzo IPC</translation>
    </message>
    <message>
        <source>Capture Error</source>
        <translation>Errore di cattura</translation>
    </message>
    <message>
        <source>Video Out Standard Mismatch</source>
        <translation>Standard di uscita video non corrispondente</translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch</source>
        <translation>Risoluzione ingresso/registrazione non corrispondente</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Accensione</translation>
    </message>
    <message>
        <source>Trun Off</source>
        <translation>Spegnimento</translation>
    </message>
    <message>
        <source>Illegal Shutdown</source>
        <translation>Arresto anomalo</translation>
    </message>
    <message>
        <source>Local Reboot Device</source>
        <translation>Riavvio locale del dispositivo</translation>
    </message>
    <message>
        <source>Local Login</source>
        <translation>Accesso locale</translation>
    </message>
    <message>
        <source>Local Logout</source>
        <translation>Disconnessione locale</translation>
    </message>
    <message>
        <source>Local Settings</source>
        <translation>Impostazioni locali</translation>
    </message>
    <message>
        <source>Local Playback by File</source>
        <translation>Riproduzione locale per file</translation>
    </message>
    <message>
        <source>Local Playback by Time</source>
        <translation>Riproduzione locale per ora</translation>
    </message>
    <message>
        <source>Local Start Recording</source>
        <translation>Avvio locale della registrazione</translation>
    </message>
    <message>
        <source>Local Stop Recording</source>
        <translation>Arresto locale della registrazione</translation>
    </message>
    <message>
        <source>Local PTZ Control</source>
        <translation>Controllo PTZ locale</translation>
    </message>
    <message>
        <source>Local Preview</source>
        <translation>Anteprima locale</translation>
    </message>
    <message>
        <source>Local Configuration Time</source>
        <translation>Ora di configurazione locale</translation>
    </message>
    <message>
        <source>Local Upgrade</source>
        <translation>Aggiornamento locale</translation>
    </message>
    <message>
        <source>Local Export Recording Files</source>
        <translation>Esportazione locale dei file di registrazione</translation>
    </message>
    <message>
        <source>Local Formating HDD</source>
        <translation>Formattazione locale HDD</translation>
    </message>
    <message>
        <source>Local Export Config File</source>
        <translation>Esportazione locale del file di configurazione</translation>
    </message>
    <message>
        <source>Local Import Config File</source>
        <translation>Importazione locale del file di configurazione</translation>
    </message>
    <message>
        <source>Local Backup File</source>
        <translation>Backup locale dei file</translation>
    </message>
    <message>
        <source>Local Lock Recording Files</source>
        <translation>Blocco locale dei file di registrazione</translation>
    </message>
    <message>
        <source>Local Unlock Recording Files</source>
        <translation>Sblocco locale dei file di registrazione</translation>
    </message>
    <message>
        <source>Manually Clear and Trigger Alarm Locally</source>
        <translation>Cancellazione e attivazione manuale locale dell&apos;allarme</translation>
    </message>
    <message>
        <source>Local Add IPC</source>
        <translation>Aggiunta locale IPC</translation>
    </message>
    <message>
        <source>Local Delete IPC</source>
        <translation>Eliminazione locale IPC</translation>
    </message>
    <message>
        <source>Local Configure IPC</source>
        <translation>Configurazione locale IPC</translation>
    </message>
    <message>
        <source>Local Start Backup</source>
        <translation>Avvio locale del backup</translation>
    </message>
    <message>
        <source>Local Stop Backup</source>
        <translation>Arresto locale del backup</translation>
    </message>
    <message>
        <source>Local Backup Start Time</source>
        <translation>Ora di inizio del backup locale</translation>
    </message>
    <message>
        <source>Local Backup End Time</source>
        <translation>Ora di fine del backup locale</translation>
    </message>
    <message>
        <source>Add Local Net Disk</source>
        <translation>Aggiunta locale disco di rete</translation>
    </message>
    <message>
        <source>Delete Local Net Disk</source>
        <translation>Eliminazione locale disco di rete</translation>
    </message>
    <message>
        <source>Configure Local Net Disk</source>
        <translation>Configurazione locale disco di rete</translation>
    </message>
    <message>
        <source>Local Operation: Restore Password</source>
        <translation>Operazione locale: ripristino password</translation>
    </message>
    <message>
        <source>Remote Login</source>
        <translation>Accesso remoto</translation>
    </message>
    <message>
        <source>Remote Logout</source>
        <translation>Disconnessione remota</translation>
    </message>
    <message>
        <source>Stop Start Recording</source>
        <translation>Arresto della registrazione avviata da remoto</translation>
    </message>
    <message>
        <source>Establish Transparent Channel</source>
        <translation>Apertura canale trasparente</translation>
    </message>
    <message>
        <source>Disconnect Transparent Channel</source>
        <translation>Chiusura canale trasparente</translation>
    </message>
    <message>
        <source>Get Parameters Remotely</source>
        <translation>Lettura remota dei parametri</translation>
    </message>
    <message>
        <source>Set Parameters Remotely</source>
        <translation>Impostazione remota dei parametri</translation>
    </message>
    <message>
        <source>Get Status Remotely</source>
        <translation>Lettura remota dello stato</translation>
    </message>
    <message>
        <source>Arm Software Remotely</source>
        <translation>Inserimento remoto software</translation>
    </message>
    <message>
        <source>Disarm Software Remotely</source>
        <translation>Disinserimento remoto software</translation>
    </message>
    <message>
        <source>Remote Reboot</source>
        <translation>Riavvio remoto</translation>
    </message>
    <message>
        <source>Voice Talking Starts</source>
        <translation>Inizio interfono</translation>
    </message>
    <message>
        <source>Voice Talking Ends</source>
        <translation>Fine interfono</translation>
    </message>
    <message>
        <source>Remote Upgrade</source>
        <translation>Aggiornamento remoto</translation>
    </message>
    <message>
        <source>Playback by File Remotely</source>
        <translation>Riproduzione remota per file</translation>
    </message>
    <message>
        <source>Playback by Time Remotely</source>
        <translation>Riproduzione remota per ora</translation>
    </message>
    <message>
        <source>PTZ Control Remotely</source>
        <translation>Controllo PTZ remoto</translation>
    </message>
    <message>
        <source>Remote Format HDD</source>
        <translation>Formattazione remota HDD</translation>
    </message>
    <message>
        <source>Remote Shutdown</source>
        <translation>Spegnimento remoto</translation>
    </message>
    <message>
        <source>Remote Lock File</source>
        <translation>Blocco remoto dei file</translation>
    </message>
    <message>
        <source>Remote Unlock File</source>
        <translation>Sblocco remoto dei file</translation>
    </message>
    <message>
        <source>Remote Export Config File</source>
        <translation>Esportazione remota del file di configurazione</translation>
    </message>
    <message>
        <source>Remote Import Config File</source>
        <translation>Importazione remota del file di configurazione</translation>
    </message>
    <message>
        <source>Export Recording Files Remotely</source>
        <translation>Esportazione remota dei file di registrazione</translation>
    </message>
    <message>
        <source>Remote Manual Alarm</source>
        <translation>Allarme manuale remoto</translation>
    </message>
    <message>
        <source>Remote Add IPC</source>
        <translation>Aggiunta remota IPC</translation>
    </message>
    <message>
        <source>Remote Delete IPC</source>
        <translation>Eliminazione remota IPC</translation>
    </message>
    <message>
        <source>Remote Configure IPC</source>
        <translation>Configurazione remota IPC</translation>
    </message>
    <message>
        <source>Intelligent LIB Restart</source>
        <translation>Riavvio della libreria intelligente</translation>
    </message>
    <message>
        <source>Add Net Disk Remotely</source>
        <translation>Aggiunta remota disco di rete</translation>
    </message>
    <message>
        <source>Delete Net Disk Remotely</source>
        <translation>Eliminazione remota disco di rete</translation>
    </message>
    <message>
        <source>Configure Net Disk Remotely</source>
        <translation>Configurazione remota disco di rete</translation>
    </message>
    <message>
        <source>Local Operation: Export Picture File</source>
        <translation>Operazione locale: esportazione file immagine</translation>
    </message>
    <message>
        <source>Remote Operation: Export Picture File</source>
        <translation>Operazione remota: esportazione file immagine</translation>
    </message>
    <message>
        <source>Local Set Auto-Rebuild</source>
        <translation>Impostazione locale ricostruzione automatica</translation>
    </message>
    <message>
        <source>Local Config Hot-Spare Disk</source>
        <translation>Configurazione locale disco di riserva</translation>
    </message>
    <message>
        <source>Local Create Array</source>
        <translation>Creazione locale array</translation>
    </message>
    <message>
        <source>Local Delete Array</source>
        <translation>Eliminazione locale array</translation>
    </message>
    <message>
        <source>Local Migrate Array</source>
        <translation>Migrazione locale array</translation>
    </message>
    <message>
        <source>Local Rebuild Array</source>
        <translation>Ricostruzione locale array</translation>
    </message>
    <message>
        <source>Local Quick Config</source>
        <translation>Configurazione rapida locale</translation>
    </message>
    <message>
        <source>Local Create Virtual Disk</source>
        <translation>Creazione locale disco virtuale</translation>
    </message>
    <message>
        <source>Local Delete Virtual Disk</source>
        <translation>Eliminazione locale disco virtuale</translation>
    </message>
    <message>
        <source>Local Repair Virtual Disk</source>
        <translation>Riparazione locale disco virtuale</translation>
    </message>
    <message>
        <source>Local Expand Virtual Disk</source>
        <translation>Espansione locale disco virtuale</translation>
    </message>
    <message>
        <source>Local RAID Adapter Upgrade</source>
        <translation>Aggiornamento locale adattatore RAID</translation>
    </message>
    <message>
        <source>Remote Set Auto-Rebuild</source>
        <translation>Impostazione remota ricostruzione automatica</translation>
    </message>
    <message>
        <source>Remote Config Hot-Spare Disk</source>
        <translation>Configurazione remota disco di riserva</translation>
    </message>
    <message>
        <source>Remote Create Array</source>
        <translation>Creazione remota array</translation>
    </message>
    <message>
        <source>Remote Delete Array</source>
        <translation>Eliminazione remota array</translation>
    </message>
    <message>
        <source>Remote Migrate Array</source>
        <translation>Migrazione remota array</translation>
    </message>
    <message>
        <source>Remote Rebuild Array</source>
        <translation>Ricostruzione remota array</translation>
    </message>
    <message>
        <source>Remote Quick Config</source>
        <translation>Configurazione rapida remota</translation>
    </message>
    <message>
        <source>Remote Create Virtual Disk</source>
        <translation>Creazione remota disco virtuale</translation>
    </message>
    <message>
        <source>Remote Delete Virtual Disk</source>
        <translation>Eliminazione remota disco virtuale</translation>
    </message>
    <message>
        <source>Remote Repair Virtual Disk</source>
        <translation>Riparazione remota disco virtuale</translation>
    </message>
    <message>
        <source>Remote Expand Virtual Disk</source>
        <translation>Espansione remota disco virtuale</translation>
    </message>
    <message>
        <source>Remote RAID Adapter Upgrade</source>
        <translation>Aggiornamento remoto adattatore RAID</translation>
    </message>
    <message>
        <source>Local Operation: Start Capture</source>
        <translation>Operazione locale: avvio cattura</translation>
    </message>
    <message>
        <source>Local Operation: Stop Capture</source>
        <translation>Operazione locale: arresto cattura</translation>
    </message>
    <message>
        <source>Local Operation: Operate Label</source>
        <translation>Operazione locale: gestione etichette</translation>
    </message>
    <message>
        <source>Remote Operation: Start Capture</source>
        <translation>Operazione remota: avvio cattura</translation>
    </message>
    <message>
        <source>Remote Operation: Stop Capture</source>
        <translation>Operazione remota: arresto cattura</translation>
    </message>
    <message>
        <source>Remote Operation: Operate Tag</source>
        <translation>Operazione remota: gestione etichette</translation>
    </message>
    <message>
        <source>HDD Information</source>
        <translation>Informazioni HDD</translation>
    </message>
    <message>
        <source>SMART Information</source>
        <translation>Informazioni SMART</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Avvia registrazione</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Arresta registrazione</translation>
    </message>
    <message>
        <source>Recording Timeout</source>
        <translation>Timeout di registrazione</translation>
    </message>
    <message>
        <source>Device Connect the front-end(IPC,etc.)</source>
        <translation>Il dispositivo collega il front-end (IPC, ecc.)</translation>
    </message>
    <message>
        <source>Device Disconnect the front-end(IPC,etc.)</source>
        <translation>Il dispositivo scollega il front-end (IPC, ecc.)</translation>
    </message>
    <message>
        <source>Network HDD Information</source>
        <translation>Informazioni HDD di rete</translation>
    </message>
    <message>
        <source>Raid Information</source>
        <translation>Informazioni RAID</translation>
    </message>
    <message>
        <source>Start Capture</source>
        <translation>Avvia cattura</translation>
    </message>
    <message>
        <source>Stop Capture</source>
        <translation>Arresta cattura</translation>
    </message>
    <message>
        <source>Delete Expired Picture Files</source>
        <translation>Eliminazione dei file immagine scaduti</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Allarme</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Eccezione</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operazione</translation>
    </message>
    <message>
        <source>Holiday date error!</source>
        <translation>Errore nella data della festività!</translation>
    </message>
    <message>
        <source>The start time should be earlier than  end time.</source>
        <translation>L&apos;ora di inizio deve precedere l&apos;ora di fine.</translation>
    </message>
    <message>
        <source>The time cross.</source>
        <translation>Gli orari si sovrappongono.</translation>
    </message>
    <message>
        <source>Test Email successful.</source>
        <translation>E-mail di prova inviata.</translation>
    </message>
    <message>
        <source>Please select backup device.</source>
        <translation>Selezionare il dispositivo di backup.</translation>
    </message>
    <message>
        <source>Backup is complete.</source>
        <translation>Backup completato.</translation>
    </message>
    <message>
        <source>Remote SnapshotFile Backup</source>
        <translation>Backup file istantanea remoti</translation>
    </message>
    <message>
        <source>Remote File Backup</source>
        <translation>Backup file remoti</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Salvataggio riuscito.</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>Riavvio riuscito.</translation>
    </message>
    <message>
        <source>Digital Channels number already achieved maximum.</source>
        <translation>È stato raggiunto il numero massimo di canali digitali.</translation>
    </message>
    <message>
        <source>The start time should be earlier than end time.</source>
        <translation>L&apos;ora di inizio deve precedere l&apos;ora di fine.</translation>
    </message>
    <message>
        <source>No file found!</source>
        <translation>Nessun file trovato!</translation>
    </message>
    <message>
        <source>Start 3D position failed.</source>
        <translation>Avvio del posizionamento 3D non riuscito.</translation>
    </message>
    <message>
        <source>Start recording failed.</source>
        <translation>Avvio della registrazione non riuscito.</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>Attivazione dell&apos;audio non riuscita.</translation>
    </message>
    <message>
        <source>The disk free space is not enough for recording.</source>
        <translation>Spazio libero su disco insufficiente per la registrazione.</translation>
    </message>
    <message>
        <source>Please select the physical disk.</source>
        <translation>Selezionare il disco fisico.</translation>
    </message>
    <message>
        <source>Array start to migrate, during the migrate process please do not pull out the physical disks.After migration completes, please reboot the device.</source>
        <translation>Inizia la migrazione dell&apos;array; durante la migrazione non rimuovere i dischi fisici. Al termine della migrazione, riavviare il dispositivo.</translation>
    </message>
    <message>
        <source>Global Spare Disk</source>
        <translation>Disco di riserva globale</translation>
    </message>
    <message>
        <source>Array Spare Disk</source>
        <translation>Disco di riserva dell&apos;array</translation>
    </message>
    <message>
        <source>Raid Disk</source>
        <translation>Disco RAID</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Disco ordinario</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Disk Lost</source>
        <translation>Disco perso</translation>
    </message>
    <message>
        <source>Out of Line</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Demotion</source>
        <translation>Degradato</translation>
    </message>
    <message>
        <source>Sub Normal</source>
        <translation>Semi-normale</translation>
    </message>
    <message>
        <source>Foreign</source>
        <translation>Esterno</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Eliminato</translation>
    </message>
    <message>
        <source>Out off Line</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>No Task</source>
        <translation>Nessuna attività</translation>
    </message>
    <message>
        <source>Task Abort</source>
        <translation>Attività interrotta</translation>
    </message>
    <message>
        <source>Task Pause</source>
        <translation>Attività in pausa</translation>
    </message>
    <message>
        <source>Rebuild</source>
        <translation>Ricostruisci</translation>
    </message>
    <message>
        <source>Check Consistency and Fix</source>
        <translation>Verifica coerenza e correggi</translation>
    </message>
    <message>
        <source>Check Consistency</source>
        <translation>Verifica coerenza</translation>
    </message>
    <message>
        <source>Quick Init</source>
        <translation>Inizializzazione rapida</translation>
    </message>
    <message>
        <source>Background Init</source>
        <translation>Inizializzazione in background</translation>
    </message>
    <message>
        <source>Migrate</source>
        <translation>Migra</translation>
    </message>
    <message>
        <source>Foreground Init</source>
        <translation>Inizializzazione in primo piano</translation>
    </message>
    <message>
        <source>Copy Back</source>
        <translation>Copia di ritorno</translation>
    </message>
    <message>
        <source>Dynamic Decode configuration</source>
        <translation>Configurazione decodifica dinamica</translation>
    </message>
    <message>
        <source>Start Cycle Decode</source>
        <translation>Avvia decodifica ciclica</translation>
    </message>
    <message>
        <source>Start Dynamic Decode</source>
        <translation>Avvia decodifica dinamica</translation>
    </message>
    <message>
        <source>Stop Dynamic Decode</source>
        <translation>Arresta decodifica dinamica</translation>
    </message>
    <message>
        <source>Stop Cycle Decode</source>
        <translation>Arresta decodifica ciclica</translation>
    </message>
    <message>
        <source>Open Decoding Sound</source>
        <translation>Attiva audio di decodifica</translation>
    </message>
    <message>
        <source>Stop Decoding Sound</source>
        <translation>Arresta audio di decodifica</translation>
    </message>
    <message>
        <source>The disk holding the application folder &quot;%1&quot; is full: %2 MB free, at least %3 MB are needed.
Free space on it. The client keeps running; the alarms and logs it cannot write are held
and written when there is room.</source>
        <translation>Il disco che contiene la cartella dell&apos;applicazione &quot;%1&quot; è pieno: %2 MB liberi, ne servono almeno %3 MB.
Liberare spazio sul disco. Il client continua a funzionare; gli allarmi e i log che non può scrivere vengono conservati
e scritti quando c&apos;è spazio.</translation>
    </message>
    <message>
        <source>The disk holding the application folder has room again; what was held is written now.</source>
        <translation>Il disco che contiene la cartella dell&apos;applicazione ha di nuovo spazio; i dati conservati vengono scritti ora.</translation>
    </message>
    <message>
        <source>The device reported an error unknown to the client.</source>
        <translation>Il dispositivo ha segnalato un errore sconosciuto al client.</translation>
    </message>
    <message>
        <source>The device did not finish the search in time.</source>
        <translation>Il dispositivo non ha completato la ricerca in tempo.</translation>
    </message>
    <message>
        <source>The search stopped at the most entries the client takes.</source>
        <translation>La ricerca si è fermata al numero massimo di voci accettato dal client.</translation>
    </message>
    <message>
        <source>Please stop download tag first.</source>
        <translation>Arrestare prima il download dell&apos;etichetta.</translation>
    </message>
    <message>
        <source>Start Remote Playback Record</source>
        <translation>Avvia registrazione riproduzione remota</translation>
    </message>
    <message>
        <source>Stop Remote Playback Record</source>
        <translation>Arresta registrazione riproduzione remota</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Telecamera:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Ora di inizio:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Ora di fine:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Some device is proceeding voice talk broadcast or voice talk, please stop first.</source>
        <translation>Un dispositivo è in diffusione vocale o in interfono, arrestarlo prima.</translation>
    </message>
    <message>
        <source>No import Configuration File privilege.</source>
        <translation>Nessun permesso di importare il file di configurazione.</translation>
    </message>
    <message>
        <source>Remote setting</source>
        <translation>Configurazione remota</translation>
    </message>
    <message numerus="yes">
        <source>%n stored password(s) of devices and servers were sealed under another user account and cannot be read by this one. Enter them again in the device settings; until then those devices cannot log in. The stored passwords stay as they are until then.</source>
        <translation>
            <numerusform>%n password memorizzata di un dispositivo o server è stata sigillata con un altro account utente e non può essere letta da questo. Inseritela di nuovo nelle impostazioni del dispositivo; fino ad allora quel dispositivo non può effettuare l&apos;accesso. La password memorizzata resta invariata fino ad allora.</numerusform>
            <numerusform>%n password memorizzate di dispositivi e server sono state sigillate con un altro account utente e non possono essere lette da questo. Inseritele di nuovo nelle impostazioni dei dispositivi; fino ad allora quei dispositivi non possono effettuare l&apos;accesso. Le password memorizzate restano invariate fino ad allora.</numerusform>
        </translation>
    </message>
    <message>
        <source>Email send success</source>
        <translation>E-mail inviata</translation>
    </message>
    <message>
        <source>Email send failed</source>
        <translation>Invio dell&apos;e-mail non riuscito</translation>
    </message>
    <message>
        <source>The e-mail address or account is longer than 63 bytes.</source>
        <translation>L&apos;indirizzo o l&apos;account e-mail supera i 63 byte.</translation>
    </message>
    <message>
        <source>Email send successful.</source>
        <translation>E-mail inviata.</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Invio...</translation>
    </message>
    <message>
        <source>These files of the application folder were missing and were put back from the installation:
%1</source>
        <translation>Questi file della cartella dell’applicazione mancavano e sono stati ripristinati dall’installazione:
%1</translation>
    </message>
    <message>
        <source>These files of the application folder are missing or damaged and could not be put back:
%1
Free space on its disk and start the client again.</source>
        <translation>Questi file della cartella dell’applicazione mancano o sono danneggiati e non è stato possibile ripristinarli:
%1
Liberare spazio su quel disco e riavviare il client.</translation>
    </message>
    <message>
        <source>%1 (the file found is kept as %2)</source>
        <translation>%1 (il file trovato è conservato come %2)</translation>
    </message>
    <message>
        <source>These files of the application folder differed from the installation&apos;s and were replaced by its copies:
%1</source>
        <translation>Questi file della cartella dell’applicazione erano diversi da quelli dell’installazione e sono stati sostituiti dalle sue copie:
%1</translation>
    </message>
    <message>
        <source>These files of the application folder were cut short (shorter than the installation&apos;s, or ending in zeros:
a copy stopped by a full disk, or a power loss) and were put back from the installation:
%1</source>
        <translation>Questi file della cartella dell’applicazione erano troncati (più corti di quelli dell’installazione, o terminanti con zeri:
una copia interrotta da un disco pieno o da un’interruzione di corrente) e sono stati ripristinati dall’installazione:
%1</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; of the application folder is a link to &quot;%2&quot;.
The client writes nothing through it, so these of its files, missing or other than the installation&apos;s, were left as they are:
%3</source>
        <translation>La cartella &quot;%1&quot; della cartella dell’applicazione è un collegamento a &quot;%2&quot;.
Il client non scrive nulla attraverso di esso, quindi questi suoi file, mancanti o diversi da quelli dell’installazione, sono stati lasciati come sono:
%3</translation>
    </message>
    <message>
        <source>The installation&apos;s own copies of these files are damaged (they do not match its list of shipped files),
so the application folder&apos;s could not be put back from them:
%1
Install the client again.</source>
        <translation>Le copie di questi file nell’installazione stessa sono danneggiate (non corrispondono al suo elenco dei file forniti),
quindi non è stato possibile ripristinare da esse i file della cartella dell’applicazione:
%1
Installare di nuovo il client.</translation>
    </message>
</context>
<context>
    <name>RightCheck</name>
    <message>
        <source>No preview privilege.</source>
        <translation>Nessun permesso di anteprima.</translation>
    </message>
    <message>
        <source>No PTZ control privilege.</source>
        <translation>Nessun permesso di controllo PTZ.</translation>
    </message>
    <message>
        <source>No snapshot privilege.</source>
        <translation>Nessun permesso di istantanea.</translation>
    </message>
    <message>
        <source>No record privilege.</source>
        <translation>Nessun permesso di registrazione.</translation>
    </message>
    <message>
        <source>No camera configure privilege.</source>
        <translation>Nessun permesso di configurazione telecamere.</translation>
    </message>
    <message>
        <source>No remote playback privilege.</source>
        <translation>Nessun permesso di riproduzione remota.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Nessun permesso di download remoto.</translation>
    </message>
    <message>
        <source>No playback video file privilege.</source>
        <translation>Nessun permesso di riproduzione file video.</translation>
    </message>
    <message>
        <source>No voice talk privilege.</source>
        <translation>Nessun permesso di interfono.</translation>
    </message>
    <message>
        <source>No synchronize time privilege.</source>
        <translation>Nessun permesso di sincronizzazione dell&apos;ora.</translation>
    </message>
    <message>
        <source>No local snapshot file backup privilege.</source>
        <translation>Nessun permesso di backup dei file istantanea locali.</translation>
    </message>
    <message>
        <source>No local record file backup privilege.</source>
        <translation>Nessun permesso di backup dei file di registrazione locali.</translation>
    </message>
    <message>
        <source>No audio broadcast privilege.</source>
        <translation>Nessun permesso di diffusione audio.</translation>
    </message>
    <message>
        <source>No Emap config privilege.</source>
        <translation>Nessun permesso di configurazione mappe.</translation>
    </message>
    <message>
        <source>Some camera don&apos;t have preview privilege.</source>
        <translation>Alcune telecamere non hanno il permesso di anteprima.</translation>
    </message>
    <message>
        <source>Camera don&apos;t have preview privilege.</source>
        <translation>La telecamera non ha il permesso di anteprima.</translation>
    </message>
</context>
<context>
    <name>SMSConfigUi</name>
    <message>
        <source>Stream Media Server Config</source>
        <translation>Configurazione server di streaming</translation>
    </message>
    <message>
        <source>Port Config</source>
        <translation>Configurazione porte</translation>
    </message>
    <message>
        <source>RTSP listen Port:</source>
        <translation>Porta di ascolto RTSP:</translation>
    </message>
    <message>
        <source>Private Port:</source>
        <translation>Porta privata:</translation>
    </message>
    <message>
        <source>Port pool upper limit:</source>
        <translation>Limite superiore pool di porte:</translation>
    </message>
    <message>
        <source>Port pool lower limit:</source>
        <translation>Limite inferiore pool di porte:</translation>
    </message>
    <message>
        <source>Channel Config</source>
        <translation>Configurazione canali</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Gruppo:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Telecamera:</translation>
    </message>
</context>
<context>
    <name>SMSModel</name>
    <message>
        <source>Nick Name</source>
        <translation>Nome alternativo</translation>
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
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunedì</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Venerdì</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martedì</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sabato</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercoledì</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domenica</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Giovedì</translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation>Festività</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ScheduleFrame</name>
    <message>
        <source>Holiday</source>
        <translation>Festività</translation>
    </message>
</context>
<context>
    <name>ScheduleWidget</name>
    <message>
        <source>Template %1</source>
        <translation>Modello %1</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Continuo</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>EventCommand</source>
        <translation>Evento e comando</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Movimento</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Allarme</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Templates Select</source>
        <translation>Selezione modello</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Schedule Capture</source>
        <translation>Cattura da programmazione</translation>
    </message>
    <message>
        <source>Event Capture</source>
        <translation>Cattura su evento</translation>
    </message>
    <message>
        <source>Day Template</source>
        <translation>Modello giornaliero</translation>
    </message>
    <message>
        <source>Business Day</source>
        <translation>Giorno lavorativo</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Alarm Template</source>
        <translation>Modello allarme</translation>
    </message>
    <message>
        <source>Template%1</source>
        <translation>Modello%1</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Elimina tutto</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Copia in</translation>
    </message>
    <message>
        <source>Templates Edit</source>
        <translation>Modifica modelli</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Template name cannot be empty.</source>
        <translation>Il nome del modello non può essere vuoto.</translation>
    </message>
    <message>
        <source>Template name already exist.</source>
        <translation>Questo nome di modello esiste già.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Schedule template was modified, do you want to save now?</source>
        <translation>Il modello di programmazione è stato modificato, salvarlo ora?</translation>
    </message>
    <message>
        <source>Do you want to change template?</source>
        <translation>Cambiare modello?</translation>
    </message>
</context>
<context>
    <name>Starters</name>
    <message>
        <source>starts preview failed.</source>
        <translation>Avvio dell&apos;anteprima non riuscito.</translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 playback, stop playback!</source>
        <translation>Eccezione durante la riproduzione della telecamera %1, riproduzione arrestata!</translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 download, stop download!</source>
        <translation>Eccezione durante il download della telecamera %1, download arrestato!</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>Avvio della riproduzione remota non riuscito!</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>Istantanea non riuscita.</translation>
    </message>
</context>
<context>
    <name>StatusMoreWidget</name>
    <message>
        <source>User:</source>
        <translation>Utente:</translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation>Tipo utente:</translation>
    </message>
    <message>
        <source>Login Time:</source>
        <translation>Ora di accesso:</translation>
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
        <translation>Rete</translation>
    </message>
    <message>
        <source>System resource not enough, all preview will stopped.</source>
        <translation>Risorse di sistema insufficienti, tutte le anteprime verranno arrestate.</translation>
    </message>
</context>
<context>
    <name>StreamComboModel</name>
    <message>
        <source>All Camera</source>
        <translation>Tutte le telecamere</translation>
    </message>
</context>
<context>
    <name>UserModel</name>
    <message>
        <source>Super User</source>
        <translation>Super utente</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Amministratore</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operatore</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>All User</source>
        <translation>Tutti gli utenti</translation>
    </message>
</context>
<context>
    <name>Vantic</name>
    <message>
        <source>Control
Panel</source>
        <translation>Pannello di
controllo</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Pannello di controllo</translation>
    </message>
    <message>
        <source>Main
View</source>
        <translation>Vista
principale</translation>
    </message>
    <message>
        <source>Main View</source>
        <translation>Vista principale</translation>
    </message>
    <message>
        <source>Main View(2)</source>
        <translation>Vista principale (2)</translation>
    </message>
    <message>
        <source>Main View(3)</source>
        <translation>Vista principale (3)</translation>
    </message>
    <message>
        <source>Main View(4)</source>
        <translation>Vista principale (4)</translation>
    </message>
    <message>
        <source>Emap
View</source>
        <translation>Vista
mappa</translation>
    </message>
    <message>
        <source>Emap View</source>
        <translation>Vista mappa</translation>
    </message>
    <message>
        <source>Event
Search</source>
        <translation>Ricerca
eventi</translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation>Ricerca eventi</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Riproduzione</translation>
    </message>
    <message>
        <source>Camera
Import</source>
        <translation>Importazione
telecamere</translation>
    </message>
    <message>
        <source>Camera Import</source>
        <translation>Importazione telecamere</translation>
    </message>
    <message>
        <source>Local
Log Search</source>
        <translation>Ricerca
log locali</translation>
    </message>
    <message>
        <source>Local Log Search</source>
        <translation>Ricerca log locali</translation>
    </message>
    <message>
        <source>User
Management</source>
        <translation>Gestione
utenti</translation>
    </message>
    <message>
        <source>User Management</source>
        <translation>Gestione utenti</translation>
    </message>
    <message>
        <source>Device
Management</source>
        <translation>Gestione
dispositivi</translation>
    </message>
    <message>
        <source>Device Management</source>
        <translation>Gestione dispositivi</translation>
    </message>
    <message>
        <source>Camera
Configuration</source>
        <translation>Configurazione
telecamera</translation>
    </message>
    <message>
        <source>Camera Configuration</source>
        <translation>Configurazione telecamera</translation>
    </message>
    <message>
        <source>System
Option</source>
        <translation>Opzioni
di sistema</translation>
    </message>
    <message>
        <source>System Option</source>
        <translation>Opzioni di sistema</translation>
    </message>
    <message>
        <source>Alarm
Event</source>
        <translation>Eventi
di allarme</translation>
    </message>
    <message>
        <source>Alarm Event</source>
        <translation>Eventi di allarme</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>Arresta anteprima</translation>
    </message>
    <message>
        <source>Start Preview</source>
        <translation>Avvia anteprima</translation>
    </message>
    <message>
        <source>Set Armed</source>
        <translation>Inserisci</translation>
    </message>
    <message>
        <source>Set Unarmed</source>
        <translation>Disinserisci</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>Controllo PTZ</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Istantanea</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>Playback Remote File</source>
        <translation>Riproduzione file remoti</translation>
    </message>
    <message>
        <source>Download Remote File</source>
        <translation>Download file remoti</translation>
    </message>
    <message>
        <source>Remote Record</source>
        <translation>Registrazione remota</translation>
    </message>
    <message>
        <source>Voice Talk</source>
        <translation>Interfono</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Sincronizza ora</translation>
    </message>
    <message>
        <source>Backup Local Snapshot File</source>
        <translation>Backup file istantanea locali</translation>
    </message>
    <message>
        <source>Backup Local Record File</source>
        <translation>Backup file di registrazione locali</translation>
    </message>
    <message>
        <source>Device Parameter Configuration</source>
        <translation>Configurazione parametri dispositivi</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Diffusione</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Invia e-mail</translation>
    </message>
    <message>
        <source>Set Record Schedule</source>
        <translation>Imposta programmazione registrazione</translation>
    </message>
    <message>
        <source>Group Management</source>
        <translation>Gestione gruppi</translation>
    </message>
    <message>
        <source>Close Software</source>
        <translation>Chiudi il software</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>Impostazioni parametri locali</translation>
    </message>
    <message>
        <source>Emap Parameter Configuration</source>
        <translation>Configurazione parametri mappe</translation>
    </message>
    <message>
        <source>Import | Export Configuration File</source>
        <translation>Importa | esporta file di configurazione</translation>
    </message>
    <message>
        <source>Operator All Logs</source>
        <translation>Gestire tutti i log</translation>
    </message>
    <message>
        <source>Operator All Users</source>
        <translation>Gestire tutti gli utenti</translation>
    </message>
    <message>
        <source>Operate TVwall</source>
        <translation>Gestisci videowall</translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation>Gestione server di streaming</translation>
    </message>
    <message>
        <source>Stream Media Server</source>
        <translation>Server di streaming</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>Gestione NVR</translation>
    </message>
    <message>
        <source>Decoder Management</source>
        <translation>Gestione decoder</translation>
    </message>
    <message>
        <source>TVwall Parameter Configuration</source>
        <translation>Configurazione parametri videowall</translation>
    </message>
    <message>
        <source>NVR number already achieved maximum.</source>
        <translation>È stato raggiunto il numero massimo di NVR.</translation>
    </message>
    <message>
        <source>NVR
Management</source>
        <translation>Gestione
NVR</translation>
    </message>
    <message>
        <source>Stream Media
Server</source>
        <translation>Server di
streaming</translation>
    </message>
    <message>
        <source>TV
Wall</source>
        <translation>Video
wall</translation>
    </message>
    <message>
        <source>TV Wall</source>
        <translation>Videowall</translation>
    </message>
</context>
<context>
    <name>Vantic::CDBExportThread</name>
    <message>
        <source>Failed to export the database, can not operate file. </source>
        <translation>Esportazione del database non riuscita, impossibile accedere al file. </translation>
    </message>
    <message>
        <source>Failed to export the database, can not operate dir. </source>
        <translation>Esportazione del database non riuscita, impossibile accedere alla cartella. </translation>
    </message>
    <message>
        <source>Failed to export the database, database file does not exist. </source>
        <translation>Esportazione del database non riuscita, il file del database non esiste. </translation>
    </message>
    <message>
        <source>Failed to export the database, database file are not operated. </source>
        <translation>Esportazione del database non riuscita, i file del database non sono stati elaborati. </translation>
    </message>
    <message>
        <source>Failed to export the database, failed to compress database files. Error code: </source>
        <translation>Esportazione del database non riuscita, compressione dei file non riuscita. Codice di errore: </translation>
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
        <translation>Il dispositivo non ha risposto.</translation>
    </message>
    <message>
        <source>The device is still busy with the cancelled request. Please try again later.</source>
        <translation>Il dispositivo sta ancora elaborando la richiesta annullata. Riprovare più tardi.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Annullato.</translation>
    </message>
    <message>
        <source>The device did not answer. The change may still take effect.</source>
        <translation>Il dispositivo non ha risposto. La modifica potrebbe comunque avere effetto.</translation>
    </message>
    <message>
        <source>Cancelled before the device answered. The change may still take effect.</source>
        <translation>Annullato prima della risposta del dispositivo. La modifica potrebbe comunque avere effetto.</translation>
    </message>
    <message>
        <source>The device is still busy with an earlier request. Nothing was sent.</source>
        <translation>Il dispositivo sta ancora elaborando una richiesta precedente. Non è stato inviato nulla.</translation>
    </message>
    <message>
        <source>Cancelled. Nothing was sent to the device.</source>
        <translation>Annullato. Non è stato inviato nulla al dispositivo.</translation>
    </message>
</context>
<context>
    <name>CDeviceConfig</name>
    <message>
        <source>Login failed!</source>
        <translation>Accesso non riuscito!</translation>
    </message>
    <message>
        <source>Device Parameters</source>
        <translation>Parametri dispositivo</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Attendere...</translation>
    </message>
    <message>
        <source>PTZ Mode</source>
        <translation>Modalità PTZ</translation>
    </message>
    <message>
        <source>Alarm Box Mode</source>
        <translation>Modalità centrale di allarme</translation>
    </message>
    <message>
        <source>HDD Fault</source>
        <translation>Guasto HDD</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>Rete interrotta</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>Accesso illegale</translation>
    </message>
    <message>
        <source>Pir Alarm</source>
        <translation>Allarme PIR</translation>
    </message>
    <message>
        <source>Wireless Alarm</source>
        <translation>Allarme wireless</translation>
    </message>
    <message>
        <source>Emergency Alarm</source>
        <translation>Allarme di emergenza</translation>
    </message>
    <message>
        <source>Display device information, </source>
        <translation>Mostra le informazioni del dispositivo, </translation>
    </message>
    <message>
        <source>Configure general parameters of device </source>
        <translation>Configura i parametri generali del dispositivo </translation>
    </message>
    <message>
        <source>Configure channel parameters of a device </source>
        <translation>Configura i parametri dei canali di un dispositivo </translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Lettura...</translation>
    </message>
    <message>
        <source>Send:%1kbps</source>
        <translation>Invio: %1 kbps</translation>
    </message>
    <message>
        <source>Rev:%1kbps</source>
        <translation>Ricezione: %1 kbps</translation>
    </message>
    <message>
        <source>Save failed, Reason:User ID is error.</source>
        <translation>Salvataggio non riuscito, motivo: ID utente errato.</translation>
    </message>
    <message>
        <source>Save failed, Reason:No privilege.</source>
        <translation>Salvataggio non riuscito, motivo: nessun permesso.</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Salvataggio...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Save failed! Error item:</source>
        <translation>Salvataggio non riuscito! Voce errata:</translation>
    </message>
    <message>
        <source>IPC Password </source>
        <translation>Password IPC </translation>
    </message>
    <message>
        <source>IPC NetConfig </source>
        <translation>Rete IPC </translation>
    </message>
    <message>
        <source>Channels </source>
        <translation>Canali </translation>
    </message>
    <message>
        <source>General </source>
        <translation>Generale </translation>
    </message>
    <message>
        <source>Scaling parameters,device does not support</source>
        <translation>Parametri di scala, non supportati dal dispositivo</translation>
    </message>
    <message>
        <source>Scaling parameters</source>
        <translation>Parametri di scala</translation>
    </message>
    <message>
        <source>Synronous </source>
        <translation>Sincronizzazione </translation>
    </message>
    <message>
        <source>Custom Protocol Manage</source>
        <translation>Gestione protocolli personalizzati</translation>
    </message>
    <message>
        <source>Poe IP</source>
        <translation>IP PoE</translation>
    </message>
    <message>
        <source>Network </source>
        <translation>Rete </translation>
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
        <translation>Ora legale </translation>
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
        <translation>Estrazione frame HDD</translation>
    </message>
    <message>
        <source>DDNS </source>
        <translation>DDNS </translation>
    </message>
    <message>
        <source>Alarm In </source>
        <translation>Ingresso allarme </translation>
    </message>
    <message>
        <source>Alarm Out </source>
        <translation>Uscita allarme </translation>
    </message>
    <message>
        <source>Other Alarm</source>
        <translation>Altro allarme</translation>
    </message>
    <message>
        <source>User </source>
        <translation>Utente </translation>
    </message>
    <message>
        <source>HDD </source>
        <translation>HDD </translation>
    </message>
    <message>
        <source>eSATA/miniSAS Config </source>
        <translation>Config. eSATA/miniSAS </translation>
    </message>
    <message>
        <source>Storage Mode </source>
        <translation>Modalità di archiviazione </translation>
    </message>
    <message>
        <source>NFS </source>
        <translation>NFS </translation>
    </message>
    <message>
        <source>HDD Group </source>
        <translation>Gruppo HDD </translation>
    </message>
    <message>
        <source>HDD Quota </source>
        <translation>Quota HDD </translation>
    </message>
    <message>
        <source>Exception </source>
        <translation>Eccezione </translation>
    </message>
    <message>
        <source>Other </source>
        <translation>Altro </translation>
    </message>
    <message>
        <source>Holiday </source>
        <translation>Festività </translation>
    </message>
    <message>
        <source>ZeroCamera</source>
        <translation>Telecamera zero</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
        <translation>Salvataggio riuscito. I parametri avranno effetto dopo il riavvio del dispositivo. Riavviare ora?</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Salvataggio riuscito.</translation>
    </message>
    <message>
        <source>The parameters will take effect after rebooting device, reboot now?</source>
        <translation>I parametri avranno effetto dopo il riavvio del dispositivo. Riavviare ora?</translation>
    </message>
    <message>
        <source>Save settings successful. Device is rebooting now...</source>
        <translation>Impostazioni salvate. Riavvio del dispositivo in corso...</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Riavvio non riuscito!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Rebooting...</source>
        <translation>Riavvio...</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>Riavvio riuscito.</translation>
    </message>
    <message>
        <source>Device No. range is 1-255.</source>
        <translation>Il n. dispositivo deve essere compreso tra 1 e 255.</translation>
    </message>
    <message>
        <source>Device name cannot be empty.</source>
        <translation>Il nome del dispositivo non può essere vuoto.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>L&apos;indirizzo IP non è corretto.</translation>
    </message>
    <message>
        <source>Device port range is 2000-65535.</source>
        <translation>La porta del dispositivo deve essere compresa tra 2000 e 65535.</translation>
    </message>
    <message>
        <source>Subnet mask address cannot be empty.</source>
        <translation>L&apos;indirizzo della subnet mask non può essere vuoto.</translation>
    </message>
    <message>
        <source>Subnet mask address is not correct.</source>
        <translation>L&apos;indirizzo della subnet mask non è corretto.</translation>
    </message>
    <message>
        <source>Default gateway cannot be empty.</source>
        <translation>Il gateway predefinito non può essere vuoto.</translation>
    </message>
    <message>
        <source>Default gateway is not correct.</source>
        <translation>Il gateway predefinito non è corretto.</translation>
    </message>
    <message>
        <source>Multicast address is not correct.</source>
        <translation>L&apos;indirizzo multicast non è corretto.</translation>
    </message>
    <message>
        <source>Http port range is 1-65535.</source>
        <translation>La porta HTTP deve essere compresa tra 1 e 65535.</translation>
    </message>
    <message>
        <source>Rtsp port range should be 554 or 1024-65535.</source>
        <translation>La porta RTSP deve essere 554 o compresa tra 1024 e 65535.</translation>
    </message>
    <message>
        <source>MTU ranges from 500 to 9676.</source>
        <translation>L&apos;MTU deve essere compreso tra 500 e 9676.</translation>
    </message>
    <message>
        <source>The month of DST start time and end time are the same. Operation failed.</source>
        <translation>L&apos;inizio e la fine dell&apos;ora legale sono nello stesso mese. Operazione non riuscita.</translation>
    </message>
    <message>
        <source>Do you want to exit the modified settings?</source>
        <translation>Uscire senza salvare le impostazioni modificate?</translation>
    </message>
    <message>
        <source>Do you want to save the modified settings?</source>
        <translation>Salvare le impostazioni modificate?</translation>
    </message>
    <message>
        <source>Off Line</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Wireless Alarm %1</source>
        <translation>Allarme wireless %1</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Locale</translation>
    </message>
    <message>
        <source>Device No. ranges from 1 to 255.</source>
        <translation>Il n. dispositivo deve essere compreso tra 1 e 255.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>La porta del dispositivo deve essere compresa tra 2000 e 65535.</translation>
    </message>
    <message>
        <source>Http port ranges from 1 to 65535.</source>
        <translation>La porta HTTP deve essere compresa tra 1 e 65535.</translation>
    </message>
    <message>
        <source>Rtsp port ranges from 1024 to 65535 or 554.</source>
        <translation>La porta RTSP deve essere compresa tra 1024 e 65535, oppure 554.</translation>
    </message>
    <message>
        <source>10M Half-Dup</source>
        <translation>10M Half-Duplex</translation>
    </message>
    <message>
        <source>10M Full-Dup</source>
        <translation>10M Full-Duplex</translation>
    </message>
    <message>
        <source>100M Half-Dup</source>
        <translation>100M Half-Duplex</translation>
    </message>
    <message>
        <source>100M Full-Dup</source>
        <translation>100M Full-Duplex</translation>
    </message>
    <message>
        <source>10M/100M/1000M Auto</source>
        <translation>10M/100M/1000M Auto</translation>
    </message>
    <message>
        <source>1000M Full-Dup</source>
        <translation>1000M Full-Duplex</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NA</translation>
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
        <translation>Manuale</translation>
    </message>
    <message>
        <source>HDD Full</source>
        <translation>HDD pieno</translation>
    </message>
    <message>
        <source>IP Address Conflict</source>
        <translation>Conflitto di indirizzo IP</translation>
    </message>
    <message>
        <source>Video Out Standard Mismatch</source>
        <translation>Standard di uscita video non corrispondente</translation>
    </message>
    <message>
        <source>Video Signal Exception</source>
        <translation>Eccezione segnale video</translation>
    </message>
    <message>
        <source>Record | Capture Exception</source>
        <translation>Eccezione di registrazione | cattura</translation>
    </message>
    <message>
        <source>Array Exception</source>
        <translation>Eccezione array</translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch</source>
        <translation>Risoluzione ingresso/registrazione non corrispondente</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Sbloccato</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Bloccato</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Movimento</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Allarme</translation>
    </message>
    <message>
        <source>Alarm | Motion</source>
        <translation>Allarme | Movimento</translation>
    </message>
    <message>
        <source>Alarm &amp; Motion</source>
        <translation>Allarme e movimento</translation>
    </message>
    <message>
        <source>Continuous Capture</source>
        <translation>Cattura continua</translation>
    </message>
    <message>
        <source>PIR Alarm</source>
        <translation>Allarme PIR</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Cattura</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Ora di inizio</translation>
    </message>
    <message>
        <source>Stop Time</source>
        <translation>Ora di fine</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>By Type</source>
        <translation>Per tipo</translation>
    </message>
    <message>
        <source>By Time</source>
        <translation>Per ora</translation>
    </message>
    <message>
        <source>By Type and Time</source>
        <translation>Per tipo e ora</translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation>Ora operazione</translation>
    </message>
    <message>
        <source>Major Type</source>
        <translation>Tipo principale</translation>
    </message>
    <message>
        <source>Minor Type</source>
        <translation>Sottotipo</translation>
    </message>
    <message>
        <source>Remote Operator</source>
        <translation>Operatore remoto</translation>
    </message>
    <message>
        <source>Local Operator</source>
        <translation>Operatore locale</translation>
    </message>
    <message>
        <source>Remote Host Address</source>
        <translation>Indirizzo host remoto</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Nome canale</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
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
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Dispari</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Pari</translation>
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
        <translation>Pannello di controllo</translation>
    </message>
    <message>
        <source>Transparent Channel</source>
        <translation>Canale trasparente</translation>
    </message>
    <message>
        <source>Open Upgrade File</source>
        <translation>Apri file di aggiornamento</translation>
    </message>
    <message>
        <source>Upgrade Files</source>
        <translation>File di aggiornamento</translation>
    </message>
    <message>
        <source>HDD No.</source>
        <translation>N. HDD</translation>
    </message>
    <message>
        <source>Disk Driver</source>
        <translation>Unità disco</translation>
    </message>
    <message>
        <source>Capacity(MB)</source>
        <translation>Capacità (MB)</translation>
    </message>
    <message>
        <source>Free Space(MB)</source>
        <translation>Libero (MB)</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>HDD Array No.</source>
        <translation>N. gruppo HDD</translation>
    </message>
    <message>
        <source>Attribute</source>
        <translation>Attributo</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorità</translation>
    </message>
    <message>
        <source> IP Address</source>
        <translation> Indirizzo IP</translation>
    </message>
    <message>
        <source> Physical Address</source>
        <translation> Indirizzo fisico</translation>
    </message>
    <message>
        <source>%1Kbps</source>
        <translation>%1Kbps</translation>
    </message>
    <message>
        <source>Full Frame</source>
        <translation>Frame intero</translation>
    </message>
    <message>
        <source>No Switch</source>
        <translation>Nessuna commutazione</translation>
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
        <translation>La porta del dispositivo deve essere compresa tra 0 e 65535.</translation>
    </message>
    <message>
        <source>including device type, channel number, HDD number, etc.</source>
        <translation>incluso tipo di dispositivo, numero di canali, numero di HDD, ecc.</translation>
    </message>
    <message>
        <source>(e.g., device name, device number, etc.).</source>
        <translation>(ad es. nome dispositivo, numero dispositivo, ecc.).</translation>
    </message>
    <message>
        <source>(e.g., enable/disable analog camera, add/modify/delete IP camera, etc.).</source>
        <translation>(ad es. attiva/disattiva telecamera analogica, aggiungi/modifica/elimina telecamera IP, ecc.).</translation>
    </message>
    <message>
        <source>Configure network parameters </source>
        <translation>Configura i parametri di rete </translation>
    </message>
    <message>
        <source>(e.g., IP address, port, etc.).</source>
        <translation>(ad es. indirizzo IP, porta, ecc.).</translation>
    </message>
    <message>
        <source>Configure alarm input/output parameters </source>
        <translation>Configura i parametri di ingressi/uscite allarme </translation>
    </message>
    <message>
        <source>(e.g., alarm triggered actions, arming schedule of alarm input/output, etc.).</source>
        <translation>(ad es. azioni attivate dagli allarmi, programmazione inserimento di ingressi/uscite allarme, ecc.).</translation>
    </message>
    <message>
        <source>Add, modify and delete the user.</source>
        <translation>Aggiungi, modifica ed elimina utenti.</translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation>Assegna i permessi operativi a ogni utente.</translation>
    </message>
    <message>
        <source>Configure HDD parameters.</source>
        <translation>Configura i parametri HDD.</translation>
    </message>
    <message>
        <source>Configure the device exception triggered actions for each exception type.</source>
        <translation>Configura le azioni attivate da ciascun tipo di eccezione del dispositivo.</translation>
    </message>
    <message>
        <source>Search and view the record files of a device.</source>
        <translation>Cerca e visualizza i file di registrazione di un dispositivo.</translation>
    </message>
    <message>
        <source>Search and view logs.</source>
        <translation>Cerca e visualizza i log.</translation>
    </message>
    <message>
        <source>Configure other parameters. </source>
        <translation>Configura altri parametri. </translation>
    </message>
    <message>
        <source>Zero channel settings.</source>
        <translation>Impostazioni canale zero.</translation>
    </message>
    <message>
        <source>Holiday settings.</source>
        <translation>Impostazioni festività.</translation>
    </message>
    <message>
        <source>Network Resource Usage.</source>
        <translation>Utilizzo delle risorse di rete.</translation>
    </message>
    <message>
        <source>Configure ATM parameters.</source>
        <translation>Configura i parametri ATM.</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Eccezione</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operazione</translation>
    </message>
    <message>
        <source>Normal Status</source>
        <translation>Stato normale</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Non elaborato</translation>
    </message>
    <message>
        <source>SMART State</source>
        <translation>Stato SMART</translation>
    </message>
    <message>
        <source>Unmatched</source>
        <translation>Non corrispondente</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Sospensione</translation>
    </message>
    <message>
        <source>Normal and Scalable</source>
        <translation>Normale ed espandibile</translation>
    </message>
    <message>
        <source>No HDD Found </source>
        <translation>Nessun HDD trovato </translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Hibernation</source>
        <translation>Ibernazione</translation>
    </message>
    <message>
        <source>Hibernation Error</source>
        <translation>Errore di ibernazione</translation>
    </message>
    <message>
        <source>Formatting HDD </source>
        <translation>Formattazione HDD </translation>
    </message>
    <message>
        <source>Read-Write</source>
        <translation>Lettura-scrittura</translation>
    </message>
    <message>
        <source>Redundant Disk</source>
        <translation>Disco ridondante</translation>
    </message>
    <message>
        <source>Read-only Disk</source>
        <translation>Disco sola lettura</translation>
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
        <translation>Disco virtuale</translation>
    </message>
    <message>
        <source>HDD Group Attribute</source>
        <translation>Attributo gruppo HDD</translation>
    </message>
    <message>
        <source>Quota</source>
        <translation>Quota</translation>
    </message>
    <message>
        <source>Draw Frame</source>
        <translation>Estrazione frame</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppo</translation>
    </message>
    <message>
        <source>Raid Switch</source>
        <translation>Commutazione RAID</translation>
    </message>
    <message>
        <source>Switch of the raid will take effect after rebooting device and it will close the config window, are you sure you want to continue?</source>
        <translation>La commutazione RAID avrà effetto dopo il riavvio del dispositivo e chiuderà la finestra di configurazione. Continuare?</translation>
    </message>
    <message>
        <source>Failed to save RAID information!</source>
        <translation>Salvataggio delle informazioni RAID non riuscito!</translation>
    </message>
    <message>
        <source>Delete invalid disks failed.</source>
        <translation>Eliminazione dei dischi non validi non riuscita.</translation>
    </message>
    <message>
        <source>Delete invalid disks successful.</source>
        <translation>Dischi non validi eliminati.</translation>
    </message>
    <message>
        <source>Please select one disk at least.</source>
        <translation>Selezionare almeno un disco.</translation>
    </message>
    <message>
        <source>Format HDD</source>
        <translation>Formatta HDD</translation>
    </message>
    <message>
        <source>Are you sure you want to format selected HDD?</source>
        <translation>Formattare l&apos;HDD selezionato?</translation>
    </message>
    <message>
        <source>Format Completed</source>
        <translation>Formattazione completata</translation>
    </message>
    <message>
        <source>HDD formatting succeed. This will take effect after rebooting device, reboot now?</source>
        <translation>HDD formattato. Avrà effetto dopo il riavvio del dispositivo, riavviare ora?</translation>
    </message>
    <message>
        <source>HDD formatting succeed.</source>
        <translation>HDD formattato.</translation>
    </message>
    <message>
        <source>Device not support UPnP config.</source>
        <translation>Il dispositivo non supporta la configurazione UPnP.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Main CVBS</source>
        <translation>CVBS principale</translation>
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
        <translation>Telecamera </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>Telecamera IP </translation>
    </message>
    <message>
        <source>Channel number already achieved maximum.</source>
        <translation>È stato raggiunto il numero massimo di canali.</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Elimina canale</translation>
    </message>
    <message>
        <source>Are you sure you want to delete channel?</source>
        <translation>Eliminare il canale?</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Personalizza</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Ingresso allarme</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Uscita allarme</translation>
    </message>
    <message>
        <source>Motion Detection Starts</source>
        <translation>Inizio rilevamento movimento</translation>
    </message>
    <message>
        <source>Motion Detection Stops</source>
        <translation>Fine rilevamento movimento</translation>
    </message>
    <message>
        <source>Video Tampering Starts</source>
        <translation>Inizio manomissione video</translation>
    </message>
    <message>
        <source>Video Tampering Stops</source>
        <translation>Fine manomissione video</translation>
    </message>
    <message>
        <source>Wireless Alarm Starts</source>
        <translation>Inizio allarme wireless</translation>
    </message>
    <message>
        <source>Wireless Alarm Stops</source>
        <translation>Fine allarme wireless</translation>
    </message>
    <message>
        <source>Pir Alarm Starts</source>
        <translation>Inizio allarme PIR</translation>
    </message>
    <message>
        <source>Pir Alarm Stops</source>
        <translation>Fine allarme PIR</translation>
    </message>
    <message>
        <source>Emergency Alarm Starts</source>
        <translation>Inizio allarme di emergenza</translation>
    </message>
    <message>
        <source>Emergency Alarm Stops</source>
        <translation>Fine allarme di emergenza</translation>
    </message>
    <message>
        <source>Intelligent Alarm Starts</source>
        <translation>Inizio allarme intelligente</translation>
    </message>
    <message>
        <source>Intelligent Alarm Stops</source>
        <translation>Fine allarme intelligente</translation>
    </message>
    <message>
        <source>IP Channel Alarm Starts</source>
        <translation>Inizio allarme canale IP</translation>
    </message>
    <message>
        <source>IP Channel Alarm Stops</source>
        <translation>Fine allarme canale IP</translation>
    </message>
    <message>
        <source>Signal Lost</source>
        <translation>Segnale perso</translation>
    </message>
    <message>
        <source>DCD Lost</source>
        <translation>DCD perso</translation>
    </message>
    <message>
        <source>Record Fault</source>
        <translation>Guasto di registrazione</translation>
    </message>
    <message>
        <source>IPC Link Disconnect</source>
        <translation>Collegamento IPC interrotto</translation>
    </message>
    <message>
        <source>Video Input Exception</source>
        <translation>Eccezione ingresso video</translation>
    </message>
    <message>
        <source>IP camera has duplicated IP address</source>
        <translation>La telecamera IP ha un indirizzo IP duplicato</translation>
    </message>
    <message>
        <source>Capture Error</source>
        <translation>Errore di cattura</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Accensione</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Spegnimento</translation>
    </message>
    <message>
        <source>Illegal Shutdown</source>
        <translation>Arresto anomalo</translation>
    </message>
    <message>
        <source>Local Reboot Device</source>
        <translation>Riavvio locale del dispositivo</translation>
    </message>
    <message>
        <source>Local Login</source>
        <translation>Accesso locale</translation>
    </message>
    <message>
        <source>Local Logout</source>
        <translation>Disconnessione locale</translation>
    </message>
    <message>
        <source>Local Settings</source>
        <translation>Impostazioni locali</translation>
    </message>
    <message>
        <source>Local Playback by File</source>
        <translation>Riproduzione locale per file</translation>
    </message>
    <message>
        <source>Local Playback by Time</source>
        <translation>Riproduzione locale per ora</translation>
    </message>
    <message>
        <source>Local Start Recording</source>
        <translation>Avvio locale della registrazione</translation>
    </message>
    <message>
        <source>Local Stop Recording</source>
        <translation>Arresto locale della registrazione</translation>
    </message>
    <message>
        <source>Local PTZ Control</source>
        <translation>Controllo PTZ locale</translation>
    </message>
    <message>
        <source>Local Preview</source>
        <translation>Anteprima locale</translation>
    </message>
    <message>
        <source>Local Time Configuration</source>
        <translation>Configurazione locale dell&apos;ora</translation>
    </message>
    <message>
        <source>Local Upgrade</source>
        <translation>Aggiornamento locale</translation>
    </message>
    <message>
        <source>Local Export Recording Files</source>
        <translation>Esportazione locale dei file di registrazione</translation>
    </message>
    <message>
        <source>Local Formating HDD</source>
        <translation>Formattazione locale HDD</translation>
    </message>
    <message>
        <source>Local Export Config File</source>
        <translation>Esportazione locale del file di configurazione</translation>
    </message>
    <message>
        <source>Local Import Config File</source>
        <translation>Importazione locale del file di configurazione</translation>
    </message>
    <message>
        <source>Local Backup File</source>
        <translation>Backup locale dei file</translation>
    </message>
    <message>
        <source>Local Lock Recording Files</source>
        <translation>Blocco locale dei file di registrazione</translation>
    </message>
    <message>
        <source>Local Unlock Recording Files</source>
        <translation>Sblocco locale dei file di registrazione</translation>
    </message>
    <message>
        <source>Manually Clear and Trigger Alarm Locally</source>
        <translation>Cancellazione e attivazione manuale locale dell&apos;allarme</translation>
    </message>
    <message>
        <source>Local Add IPC</source>
        <translation>Aggiunta locale IPC</translation>
    </message>
    <message>
        <source>Local Delete IPC</source>
        <translation>Eliminazione locale IPC</translation>
    </message>
    <message>
        <source>Local Configure IPC</source>
        <translation>Configurazione locale IPC</translation>
    </message>
    <message>
        <source>Local Start Backup</source>
        <translation>Avvio locale del backup</translation>
    </message>
    <message>
        <source>Local Stop Backup</source>
        <translation>Arresto locale del backup</translation>
    </message>
    <message>
        <source>Local Backup Start Time</source>
        <translation>Ora di inizio del backup locale</translation>
    </message>
    <message>
        <source>Local Backup End Time</source>
        <translation>Ora di fine del backup locale</translation>
    </message>
    <message>
        <source>Add Local Net Disk</source>
        <translation>Aggiunta locale disco di rete</translation>
    </message>
    <message>
        <source>Delete Local Net Disk</source>
        <translation>Eliminazione locale disco di rete</translation>
    </message>
    <message>
        <source>Configure Local Net Disk</source>
        <translation>Configurazione locale disco di rete</translation>
    </message>
    <message>
        <source>Local Set Auto-Rebuild</source>
        <translation>Impostazione locale ricostruzione automatica</translation>
    </message>
    <message>
        <source>Local Config Hot-Spare Disk</source>
        <translation>Configurazione locale disco di riserva</translation>
    </message>
    <message>
        <source>Local Create Array</source>
        <translation>Creazione locale array</translation>
    </message>
    <message>
        <source>Local Delete Array</source>
        <translation>Eliminazione locale array</translation>
    </message>
    <message>
        <source>Local Migrate Array</source>
        <translation>Migrazione locale array</translation>
    </message>
    <message>
        <source>Local Rebuild Array</source>
        <translation>Ricostruzione locale array</translation>
    </message>
    <message>
        <source>Local Quick Config</source>
        <translation>Configurazione rapida locale</translation>
    </message>
    <message>
        <source>Local Create Virtual Disk</source>
        <translation>Creazione locale disco virtuale</translation>
    </message>
    <message>
        <source>Local Delete Virtual Disk</source>
        <translation>Eliminazione locale disco virtuale</translation>
    </message>
    <message>
        <source>Local Repair Virtual Disk</source>
        <translation>Riparazione locale disco virtuale</translation>
    </message>
    <message>
        <source>Local Expand Virtual Disk</source>
        <translation>Espansione locale disco virtuale</translation>
    </message>
    <message>
        <source>Local RAID Adapter Upgrade</source>
        <translation>Aggiornamento locale adattatore RAID</translation>
    </message>
    <message>
        <source>Local Operation: Restore Password</source>
        <translation>Operazione locale: ripristino password</translation>
    </message>
    <message>
        <source>Local Operation: Export Picture File</source>
        <translation>Operazione locale: esportazione file immagine</translation>
    </message>
    <message>
        <source>Local Operation: Start Capture</source>
        <translation>Operazione locale: avvio cattura</translation>
    </message>
    <message>
        <source>Local Operation: Stop Capture</source>
        <translation>Operazione locale: arresto cattura</translation>
    </message>
    <message>
        <source>Local Operation: Operate Label</source>
        <translation>Operazione locale: gestione etichette</translation>
    </message>
    <message>
        <source>Remote Login</source>
        <translation>Accesso remoto</translation>
    </message>
    <message>
        <source>Remote Logout</source>
        <translation>Disconnessione remota</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>Avvio remoto della registrazione</translation>
    </message>
    <message>
        <source>Stop Start Recording</source>
        <translation>Arresto della registrazione avviata da remoto</translation>
    </message>
    <message>
        <source>Establish Transparent Channel</source>
        <translation>Apertura canale trasparente</translation>
    </message>
    <message>
        <source>Disconnect Transparent Channel</source>
        <translation>Chiusura canale trasparente</translation>
    </message>
    <message>
        <source>Get Parameters Remotely</source>
        <translation>Lettura remota dei parametri</translation>
    </message>
    <message>
        <source>Set Parameters Remotely</source>
        <translation>Impostazione remota dei parametri</translation>
    </message>
    <message>
        <source>Get Status Remotely</source>
        <translation>Lettura remota dello stato</translation>
    </message>
    <message>
        <source>Arm Software Remotely</source>
        <translation>Inserimento remoto software</translation>
    </message>
    <message>
        <source>Disarm Software Remotely</source>
        <translation>Disinserimento remoto software</translation>
    </message>
    <message>
        <source>Remote Reboot</source>
        <translation>Riavvio remoto</translation>
    </message>
    <message>
        <source>Voice Talking Starts</source>
        <translation>Inizio interfono</translation>
    </message>
    <message>
        <source>Voice Talking Ends</source>
        <translation>Fine interfono</translation>
    </message>
    <message>
        <source>Remote Upgrade</source>
        <translation>Aggiornamento remoto</translation>
    </message>
    <message>
        <source>Playback by File Remotely</source>
        <translation>Riproduzione remota per file</translation>
    </message>
    <message>
        <source>Playback by Time Remotely</source>
        <translation>Riproduzione remota per ora</translation>
    </message>
    <message>
        <source>PTZ Control Remotely</source>
        <translation>Controllo PTZ remoto</translation>
    </message>
    <message>
        <source>Remote Format HDD</source>
        <translation>Formattazione remota HDD</translation>
    </message>
    <message>
        <source>Remote Shutdown</source>
        <translation>Spegnimento remoto</translation>
    </message>
    <message>
        <source>Remote Lock File</source>
        <translation>Blocco remoto dei file</translation>
    </message>
    <message>
        <source>Remote Unlock File</source>
        <translation>Sblocco remoto dei file</translation>
    </message>
    <message>
        <source>Remote Export Config File</source>
        <translation>Esportazione remota del file di configurazione</translation>
    </message>
    <message>
        <source>Remote Import Config File</source>
        <translation>Importazione remota del file di configurazione</translation>
    </message>
    <message>
        <source>Export Recording Files Remotely</source>
        <translation>Esportazione remota dei file di registrazione</translation>
    </message>
    <message>
        <source>Remote Manual Alarm</source>
        <translation>Allarme manuale remoto</translation>
    </message>
    <message>
        <source>Remote Add IPC</source>
        <translation>Aggiunta remota IPC</translation>
    </message>
    <message>
        <source>Remote Delete IPC</source>
        <translation>Eliminazione remota IPC</translation>
    </message>
    <message>
        <source>Remote Configure IPC</source>
        <translation>Configurazione remota IPC</translation>
    </message>
    <message>
        <source>Intelligent LIB Restart</source>
        <translation>Riavvio della libreria intelligente</translation>
    </message>
    <message>
        <source>Add Net Disk Remotely</source>
        <translation>Aggiunta remota disco di rete</translation>
    </message>
    <message>
        <source>Delete Net Disk Remotely</source>
        <translation>Eliminazione remota disco di rete</translation>
    </message>
    <message>
        <source>Configure Net Disk Remotely</source>
        <translation>Configurazione remota disco di rete</translation>
    </message>
    <message>
        <source>Remote Set Auto-Rebuild</source>
        <translation>Impostazione remota ricostruzione automatica</translation>
    </message>
    <message>
        <source>Remote Config Hot-Spare Disk</source>
        <translation>Configurazione remota disco di riserva</translation>
    </message>
    <message>
        <source>Remote Create Array</source>
        <translation>Creazione remota array</translation>
    </message>
    <message>
        <source>Remote Delete Array</source>
        <translation>Eliminazione remota array</translation>
    </message>
    <message>
        <source>Remote Migrate Array</source>
        <translation>Migrazione remota array</translation>
    </message>
    <message>
        <source>Remote Rebuild Array</source>
        <translation>Ricostruzione remota array</translation>
    </message>
    <message>
        <source>Remote Quick Config</source>
        <translation>Configurazione rapida remota</translation>
    </message>
    <message>
        <source>Remote Create Virtual Disk</source>
        <translation>Creazione remota disco virtuale</translation>
    </message>
    <message>
        <source>Remote Delete Virtual Disk</source>
        <translation>Eliminazione remota disco virtuale</translation>
    </message>
    <message>
        <source>Remote Repair Virtual Disk</source>
        <translation>Riparazione remota disco virtuale</translation>
    </message>
    <message>
        <source>Remote Expand Virtual Disk</source>
        <translation>Espansione remota disco virtuale</translation>
    </message>
    <message>
        <source>Remote RAID Adapter Upgrade</source>
        <translation>Aggiornamento remoto adattatore RAID</translation>
    </message>
    <message>
        <source>Remote Operation: Export Picture File</source>
        <translation>Operazione remota: esportazione file immagine</translation>
    </message>
    <message>
        <source>Remote Operation: Start Capture</source>
        <translation>Operazione remota: avvio cattura</translation>
    </message>
    <message>
        <source>Remote Operation: Stop Capture</source>
        <translation>Operazione remota: arresto cattura</translation>
    </message>
    <message>
        <source>Remote Operation: Operate Tag</source>
        <translation>Operazione remota: gestione etichette</translation>
    </message>
    <message>
        <source>HDD Information</source>
        <translation>Informazioni HDD</translation>
    </message>
    <message>
        <source>SMART Information</source>
        <translation>Informazioni SMART</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Avvia registrazione</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Arresta registrazione</translation>
    </message>
    <message>
        <source>Recording Timeout</source>
        <translation>Timeout di registrazione</translation>
    </message>
    <message>
        <source>Device Connect the front-end(IPC,etc.)</source>
        <translation>Il dispositivo collega il front-end (IPC, ecc.)</translation>
    </message>
    <message>
        <source>Device Disconnect the front-end(IPC,etc.)</source>
        <translation>Il dispositivo scollega il front-end (IPC, ecc.)</translation>
    </message>
    <message>
        <source>Network HDD Information</source>
        <translation>Informazioni HDD di rete</translation>
    </message>
    <message>
        <source>Raid Information</source>
        <translation>Informazioni RAID</translation>
    </message>
    <message>
        <source>Start Capture</source>
        <translation>Avvia cattura</translation>
    </message>
    <message>
        <source>Stop Capture</source>
        <translation>Arresta cattura</translation>
    </message>
    <message>
        <source>Delete Expired Picture Files</source>
        <translation>Eliminazione dei file immagine scaduti</translation>
    </message>
    <message>
        <source>The start time should be earlier than end time.</source>
        <translation>L&apos;ora di inizio deve precedere l&apos;ora di fine.</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Ricerca...</translation>
    </message>
    <message>
        <source>No query file privilege.</source>
        <translation>Nessun permesso di ricerca file.</translation>
    </message>
    <message>
        <source>No file found!</source>
        <translation>Nessun file trovato!</translation>
    </message>
    <message>
        <source>No file found.</source>
        <translation>Nessun file trovato.</translation>
    </message>
    <message>
        <source>Query remote snapshot file failed!</source>
        <translation>Ricerca dei file istantanea remoti non riuscita!</translation>
    </message>
    <message>
        <source>No query log privilege.</source>
        <translation>Nessun permesso di consultare i log.</translation>
    </message>
    <message>
        <source>No log found!</source>
        <translation>Nessun log trovato!</translation>
    </message>
    <message>
        <source>Log search failed!</source>
        <translation>Ricerca log non riuscita!</translation>
    </message>
    <message>
        <source>No log files can be backed up.</source>
        <translation>Nessun file di log di cui eseguire il backup.</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Scrittura...</translation>
    </message>
    <message>
        <source>Backup successful.</source>
        <translation>Backup riuscito.</translation>
    </message>
    <message>
        <source>Open file failed!</source>
        <translation>Apertura del file non riuscita!</translation>
    </message>
    <message>
        <source>Writing the file failed!</source>
        <translation>Scrittura del file non riuscita!</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Errore sconosciuto.</translation>
    </message>
    <message>
        <source>bonding:</source>
        <translation>Aggregazione:</translation>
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
        <translation>Riavvia</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot device?</source>
        <translation>Riavviare il dispositivo?</translation>
    </message>
    <message>
        <source>No device reboot privilege.</source>
        <translation>Nessun permesso di riavvio del dispositivo.</translation>
    </message>
    <message>
        <source>Reboot failed.</source>
        <translation>Riavvio non riuscito.</translation>
    </message>
    <message>
        <source>Reset Device</source>
        <translation>Ripristina dispositivo</translation>
    </message>
    <message>
        <source>Are you sure you want to resume factory settings?</source>
        <translation>Ripristinare le impostazioni di fabbrica?</translation>
    </message>
    <message>
        <source>No privilege to resume factory settings.</source>
        <translation>Nessun permesso di ripristinare le impostazioni di fabbrica.</translation>
    </message>
    <message>
        <source>Resume factory default failed!</source>
        <translation>Ripristino delle impostazioni di fabbrica non riuscito!</translation>
    </message>
    <message>
        <source>Resume factory default successful, reboot to make all changes take effect, reboot now?</source>
        <translation>Impostazioni di fabbrica ripristinate. Riavviare per applicare tutte le modifiche. Riavviare ora?</translation>
    </message>
    <message>
        <source>Config Files</source>
        <translation>File di configurazione</translation>
    </message>
    <message>
        <source>Import Remote Config File</source>
        <translation>Importa file di configurazione remoto</translation>
    </message>
    <message>
        <source>Import Remote config file failed!</source>
        <translation>Importazione del file di configurazione remoto non riuscita!</translation>
    </message>
    <message>
        <source>The file path is too long.</source>
        <translation>Il percorso del file è troppo lungo.</translation>
    </message>
    <message>
        <source>Import Remote config file successful!The device is rebooting now!</source>
        <translation>File di configurazione remoto importato! Il dispositivo si sta riavviando!</translation>
    </message>
    <message>
        <source>Import Remote config file successful!Take effect after reboot</source>
        <translation>File di configurazione remoto importato! Avrà effetto dopo il riavvio</translation>
    </message>
    <message>
        <source>Export Remote Config File</source>
        <translation>Esporta file di configurazione remoto</translation>
    </message>
    <message>
        <source>Export Remote config file failed!</source>
        <translation>Esportazione del file di configurazione remoto non riuscita!</translation>
    </message>
    <message>
        <source>Remove Remote config file failed!</source>
        <translation>Rimozione del file di configurazione remoto non riuscita!</translation>
    </message>
    <message>
        <source>Export Remote config file successful!</source>
        <translation>File di configurazione remoto esportato!</translation>
    </message>
    <message>
        <source>Update file path cannot be empty.</source>
        <translation>Il percorso del file di aggiornamento non può essere vuoto.</translation>
    </message>
    <message>
        <source>Upgrade failed!</source>
        <translation>Aggiornamento non riuscito!</translation>
    </message>
    <message>
        <source>Upgrade is successful. This will take effect after rebooting device, reboot now?</source>
        <translation>Aggiornamento riuscito. Avrà effetto dopo il riavvio del dispositivo, riavviare ora?</translation>
    </message>
    <message>
        <source>Receive data from the device failure or other unknown errors.</source>
        <translation>Ricezione dei dati dal dispositivo non riuscita o altro errore sconosciuto.</translation>
    </message>
    <message>
        <source>Document language upgrade version does not match.</source>
        <translation>La lingua del file di aggiornamento non corrisponde.</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Ospite</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operatore</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Amministratore</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Elimina utente</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this user ?</source>
        <translation>Eliminare questo utente?</translation>
    </message>
    <message>
        <source>Quota Settings</source>
        <translation>Impostazioni quota</translation>
    </message>
    <message>
        <source>Alarm In Action Settings</source>
        <translation>Azioni ingresso allarme</translation>
    </message>
    <message>
        <source>PIR Alarm Action Settings</source>
        <translation>Impostazioni azioni allarme PIR</translation>
    </message>
    <message>
        <source>Wireless Alarm Action Settings</source>
        <translation>Impostazioni azioni allarme wireless</translation>
    </message>
    <message>
        <source>Emergency Alarm Action Settings</source>
        <translation>Impostazioni azioni allarme di emergenza</translation>
    </message>
    <message>
        <source>eSATA And miniSAS Usage</source>
        <translation>Utilizzo eSATA e miniSAS</translation>
    </message>
    <message>
        <source>NTP Settings</source>
        <translation>Impostazioni NTP</translation>
    </message>
    <message>
        <source>DDNS Settings</source>
        <translation>Impostazioni DDNS</translation>
    </message>
    <message>
        <source>IPC Parameters</source>
        <translation>Parametri IPC</translation>
    </message>
    <message>
        <source>Custom Protocol Management</source>
        <translation>Gestione protocolli personalizzati</translation>
    </message>
    <message>
        <source>The channel is offline.</source>
        <translation>Il canale è offline.</translation>
    </message>
    <message>
        <source>IPC Net Parameter Config</source>
        <translation>Configurazione parametri di rete IPC</translation>
    </message>
    <message>
        <source>IPC Password Config</source>
        <translation>Configurazione password IPC</translation>
    </message>
    <message>
        <source>User Privilege</source>
        <translation>Permessi utente</translation>
    </message>
    <message>
        <source>Channel sequence Settings</source>
        <translation>Impostazioni ordine canali</translation>
    </message>
    <message>
        <source>The NTP settings could not be read from the device.</source>
        <translation>Impossibile leggere le impostazioni NTP dal dispositivo.</translation>
    </message>
    <message>
        <source>The e-mail settings could not be read from the device.</source>
        <translation>Impossibile leggere le impostazioni e-mail dal dispositivo.</translation>
    </message>
    <message>
        <source>The FTP settings could not be read from the device.</source>
        <translation>Impossibile leggere le impostazioni FTP dal dispositivo.</translation>
    </message>
    <message>
        <source>The UPnP settings could not be read from the device.</source>
        <translation>Impossibile leggere le impostazioni UPnP dal dispositivo.</translation>
    </message>
    <message>
        <source>The network settings could not be read from the device.</source>
        <translation>Impossibile leggere le impostazioni di rete dal dispositivo.</translation>
    </message>
    <message>
        <source>The SNMP settings could not be read from the device.</source>
        <translation>Impossibile leggere le impostazioni SNMP dal dispositivo.</translation>
    </message>
    <message>
        <source>The Wi-Fi settings could not be read from the device.</source>
        <translation>Impossibile leggere le impostazioni Wi-Fi dal dispositivo.</translation>
    </message>
    <message>
        <source>The DST settings could not be read from the device.</source>
        <translation>Impossibile leggere le impostazioni DST dal dispositivo.</translation>
    </message>
    <message>
        <source>The DDNS settings could not be read from the device.</source>
        <translation>Impossibile leggere le impostazioni DDNS dal dispositivo.</translation>
    </message>
    <message>
        <source>The settings of this page could not be read from the device.</source>
        <translation>Impossibile leggere le impostazioni di questa pagina dal dispositivo.</translation>
    </message>
    <message>
        <source>Read Again</source>
        <translation>Rileggi</translation>
    </message>
    <message>
        <source>File search failed!</source>
        <translation>Ricerca file non riuscita!</translation>
    </message>
    <message>
        <source>Email Settings</source>
        <translation>Impostazioni e-mail</translation>
    </message>
    <message>
        <source>Ftp Settings</source>
        <translation>Impostazioni FTP</translation>
    </message>
    <message>
        <source>UPnP Settings</source>
        <translation>Impostazioni UPnP</translation>
    </message>
    <message>
        <source>PPPOE Settings</source>
        <translation>Impostazioni PPPoE</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Impostazioni avanzate</translation>
    </message>
    <message>
        <source>HTTPS Settings</source>
        <translation>Impostazioni HTTPS</translation>
    </message>
    <message>
        <source>Bonjour Settings</source>
        <translation>Impostazioni Bonjour</translation>
    </message>
    <message>
        <source>Wi-Fi Settings</source>
        <translation>Impostazioni Wi-Fi</translation>
    </message>
    <message>
        <source>SNMP Settings</source>
        <translation>Impostazioni SNMP</translation>
    </message>
    <message>
        <source>SOCKS Settings</source>
        <translation>Impostazioni SOCKS</translation>
    </message>
    <message>
        <source>Qos Settings</source>
        <translation>Impostazioni QoS</translation>
    </message>
    <message>
        <source>DST Settings</source>
        <translation>Impostazioni ora legale</translation>
    </message>
    <message>
        <source>HDD Attribute Settings</source>
        <translation>Impostazioni attributi HDD</translation>
    </message>
    <message>
        <source>HDD Group Settings</source>
        <translation>Impostazioni gruppo HDD</translation>
    </message>
    <message>
        <source>Draw Frame Settings</source>
        <translation>Impostazioni estrazione frame</translation>
    </message>
    <message>
        <source>Net Disk Settings</source>
        <translation>Impostazioni disco di rete</translation>
    </message>
    <message>
        <source>Backup Log</source>
        <translation>Backup log</translation>
    </message>
    <message>
        <source>Only support select 50 files.</source>
        <translation>È possibile selezionare al massimo 50 file.</translation>
    </message>
    <message>
        <source>Only support select 20 files.</source>
        <translation>È possibile selezionare al massimo 20 file.</translation>
    </message>
    <message>
        <source>Please select one file at least.</source>
        <translation>Selezionare almeno un file.</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Remote Control Config</source>
        <translation>Configurazione controllo remoto</translation>
    </message>
    <message>
        <source>Failed to get the information of RAID adapter!</source>
        <translation>Impossibile ottenere le informazioni dell&apos;adattatore RAID!</translation>
    </message>
    <message>
        <source>Array Settings</source>
        <translation>Impostazioni array</translation>
    </message>
    <message>
        <source>Entrance array setting will reset HDD parameters, are you sure you want to continue?</source>
        <translation>L&apos;impostazione dell&apos;array reimposterà i parametri HDD. Continuare?</translation>
    </message>
    <message>
        <source>Packet Analysis</source>
        <translation>Analisi pacchetti</translation>
    </message>
    <message>
        <source>Trading information Analysis</source>
        <translation>Analisi informazioni di transazione</translation>
    </message>
    <message>
        <source>Trigger Channel</source>
        <translation>Canale attivato</translation>
    </message>
    <message>
        <source>The disks could not be read again.</source>
        <translation>Impossibile rileggere i dischi.</translation>
    </message>
    <message>
        <source>The device gives only its older channel settings: its cameras are shown, but cannot be changed here.</source>
        <translation>Il dispositivo fornisce solo le sue vecchie impostazioni dei canali: le sue telecamere sono mostrate, ma non possono essere modificate qui.</translation>
    </message>
</context>
<context>
    <name>CHolidayTempModel</name>
    <message>
        <source>month</source>
        <translation>mese</translation>
    </message>
    <message>
        <source>Day2</source>
        <translation>Giorno2</translation>
    </message>
    <message>
        <source> First Week </source>
        <translation> 1ª settimana </translation>
    </message>
    <message>
        <source> Second Week </source>
        <translation> 2ª settimana </translation>
    </message>
    <message>
        <source> Third Week </source>
        <translation> 3ª settimana </translation>
    </message>
    <message>
        <source> Fourth Week </source>
        <translation> 4ª settimana </translation>
    </message>
    <message>
        <source> The Last Week </source>
        <translation> ultima settimana </translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Holiday Name</source>
        <translation>Nome festività</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Data di inizio</translation>
    </message>
    <message>
        <source>End Date</source>
        <translation>Data di fine</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Attivato</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Disattivato</translation>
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
        <translation>Stato</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canali</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Allarme</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>HDD</source>
        <translation>HDD</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Eccezione</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation>Festività</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>ZeroChannel</source>
        <translation>Canale zero</translation>
    </message>
    <message>
        <source>Resource User</source>
        <translation>Utilizzo risorse</translation>
    </message>
    <message>
        <source>ATM</source>
        <translation>ATM</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Tipo di dispositivo:</translation>
    </message>
    <message>
        <source>Channel Number:</source>
        <translation>Canali:</translation>
    </message>
    <message>
        <source>HDD Number:</source>
        <translation>Numero HDD:</translation>
    </message>
    <message>
        <source>Alarm Input Number:</source>
        <translation>Ingressi allarme:</translation>
    </message>
    <message>
        <source>Alarm Output Number:</source>
        <translation>Uscite allarme:</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>N. di serie dispositivo:</translation>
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
        <translation>Informazioni sulla versione</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versione:</translation>
    </message>
    <message>
        <source>Encode/Decode Version:</source>
        <translation>Versione cod./decod.:</translation>
    </message>
    <message>
        <source>Panel Version:</source>
        <translation>Versione pannello:</translation>
    </message>
    <message>
        <source>Hardware Version:</source>
        <translation>Versione hardware:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>%p%</source>
        <translation>%p%</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Ora di inizio:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Ora di fine:</translation>
    </message>
    <message>
        <source>RS232 Settings</source>
        <translation>Impostazioni RS232</translation>
    </message>
    <message>
        <source>Serial Port:</source>
        <translation>Porta seriale:</translation>
    </message>
    <message>
        <source>Bits Per Second:</source>
        <translation>Bit al secondo:</translation>
    </message>
    <message>
        <source>Date Bits:</source>
        <translation>Bit di dati:</translation>
    </message>
    <message>
        <source>Stop Bits:</source>
        <translation>Bit di stop:</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>Parità:</translation>
    </message>
    <message>
        <source>Flow Control:</source>
        <translation>Controllo di flusso:</translation>
    </message>
    <message>
        <source>Working Model:</source>
        <translation>Modalità di funzionamento:</translation>
    </message>
    <message>
        <source>Update and Control</source>
        <translation>Aggiornamento e controllo</translation>
    </message>
    <message>
        <source>Update Remotely</source>
        <translation>Aggiornamento remoto</translation>
    </message>
    <message>
        <source>Upgrade File:</source>
        <translation>File di aggiornamento:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>Avanzamento:</translation>
    </message>
    <message>
        <source>Remote control Settings</source>
        <translation>Impostazioni controllo remoto</translation>
    </message>
    <message>
        <source>Remote control Settings:</source>
        <translation>Impostazioni controllo remoto:</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Impostazione</translation>
    </message>
    <message>
        <source>DST Settings</source>
        <translation>Impostazioni ora legale</translation>
    </message>
    <message>
        <source>Enable DST</source>
        <translation>Attiva ora legale</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Gennaio</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Febbraio</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Marzo</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Aprile</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Maggio</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Giugno</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Luglio</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Settembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Ottobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dicembre</translation>
    </message>
    <message>
        <source>The first</source>
        <translation>Il primo</translation>
    </message>
    <message>
        <source>The second</source>
        <translation>Il secondo</translation>
    </message>
    <message>
        <source>The third</source>
        <translation>Il terzo</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Quarto</translation>
    </message>
    <message>
        <source>The last</source>
        <translation>L&apos;ultimo</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domenica</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunedì</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martedì</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercoledì</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Giovedì</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Venerdì</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sabato</translation>
    </message>
    <message>
        <source>: 00</source>
        <translation>: 00</translation>
    </message>
    <message>
        <source>DST Bias:</source>
        <translation>Scostamento ora legale:</translation>
    </message>
    <message>
        <source>Resource Usage Status</source>
        <translation>Stato utilizzo risorse</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Anteprima:</translation>
    </message>
    <message>
        <source>Playback:</source>
        <translation>Riproduzione:</translation>
    </message>
    <message>
        <source>IPC Module:</source>
        <translation>Modulo IPC:</translation>
    </message>
    <message>
        <source>Network Disk R/W:</source>
        <translation>L/S disco di rete:</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Riavvia</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Import Device Config</source>
        <translation>Importa conf. dispositivo</translation>
    </message>
    <message>
        <source>Export Device Config</source>
        <translation>Esporta conf. dispositivo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>RemoteLogSearchThread</name>
    <message>
        <source>Camera </source>
        <translation>Telecamera </translation>
    </message>
</context>
<context>
    <name>UiHolidayConfig</name>
    <message>
        <source>Enable Holiday</source>
        <translation>Attiva festività</translation>
    </message>
    <message>
        <source>Holiday Name:</source>
        <translation>Nome festività:</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modalità:</translation>
    </message>
    <message>
        <source>By Month</source>
        <translation>Per mese</translation>
    </message>
    <message>
        <source>By Week</source>
        <translation>Per settimana</translation>
    </message>
    <message>
        <source>By Day</source>
        <translation>Per giorno</translation>
    </message>
    <message>
        <source>Start Date:</source>
        <translation>Data di inizio:</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Gennaio</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Febbraio</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Marzo</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Aprile</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Maggio</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Giugno</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Luglio</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Settembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Ottobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dicembre</translation>
    </message>
    <message>
        <source>The first</source>
        <translation>Il primo</translation>
    </message>
    <message>
        <source>The second</source>
        <translation>Il secondo</translation>
    </message>
    <message>
        <source>The third</source>
        <translation>Il terzo</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Quarto</translation>
    </message>
    <message>
        <source>The last</source>
        <translation>L&apos;ultimo</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunedì</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martedì</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercoledì</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Giovedì</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Venerdì</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sabato</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domenica</translation>
    </message>
    <message>
        <source>End Date:</source>
        <translation>Data di fine:</translation>
    </message>
</context>
<context>
    <name>CHolidayConfig</name>
    <message>
        <source>Holiday name cannot be empty.</source>
        <translation>Il nome della festività non può essere vuoto.</translation>
    </message>
    <message>
        <source>Holiday name cannot contain the following symbol (&apos;).</source>
        <translation>Il nome della festività non può contenere il simbolo seguente (&apos;).</translation>
    </message>
    <message>
        <source>Holiday name is too long.</source>
        <translation>Il nome della festività è troppo lungo.</translation>
    </message>
    <message>
        <source>Edit Holiday</source>
        <translation>Modifica festività</translation>
    </message>
</context>
<context>
    <name>CDiskQuotaCfgClass</name>
    <message>
        <source>Channel:</source>
        <translation>Canale:</translation>
    </message>
    <message>
        <source>Total Space:</source>
        <translation>Spazio totale:</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>Quota For Record:</source>
        <translation>Quota per registrazioni:</translation>
    </message>
    <message>
        <source>Quota For Picture:</source>
        <translation>Quota per immagini:</translation>
    </message>
</context>
<context>
    <name>CDiskQuotaCfg</name>
    <message>
        <source>Camera </source>
        <translation>Telecamera </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>Telecamera IP </translation>
    </message>
    <message>
        <source>Max record &amp; image capacity of all channels exceeds the total HDD capacity.</source>
        <translation>La capacità massima di registrazioni e immagini di tutti i canali supera la capacità totale degli HDD.</translation>
    </message>
</context>
<context>
    <name>DlgAlarmAction</name>
    <message>
        <source>PTZ Linkage</source>
        <translation>Collegamento PTZ</translation>
    </message>
    <message>
        <source>Channel No.:</source>
        <translation>N. canale:</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation>Pattugliamento</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Pattern</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Azioni</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Avviso acustico</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>Collegamento e-mail</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Invio al centro</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>Avviso sul monitor</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Attiva uscita allarme</translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation>Attiva registrazione</translation>
    </message>
    <message>
        <source>Upload Picture To FTP</source>
        <translation>Carica immagine su FTP</translation>
    </message>
</context>
<context>
    <name>CAddNvrDialog</name>
    <message>
        <source>Online Devices</source>
        <translation>Dispositivi online</translation>
    </message>
    <message>
        <source>Port No. ranges from 1 to 65535.</source>
        <translation>Il n. di porta deve essere compreso tra 1 e 65535.</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>Aggiunta in corso...</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Il nome utente non può essere vuoto.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Il nome utente non può contenere il simbolo seguente (&apos;).</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>La password non può essere vuota.</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>La password non può contenere il simbolo seguente (&apos;).</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>Il nome alternativo non può essere vuoto.</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>Questo nome alternativo esiste già.</translation>
    </message>
    <message>
        <source>Address cannot be empty.</source>
        <translation>L&apos;indirizzo non può essere vuoto.</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>L&apos;indirizzo non può contenere il simbolo seguente (&apos;).</translation>
    </message>
    <message>
        <source>This NVR already exist.</source>
        <translation>Questo NVR esiste già.</translation>
    </message>
    <message>
        <source>Device identification cannot be empty.</source>
        <translation>L&apos;identificazione del dispositivo non può essere vuota.</translation>
    </message>
</context>
<context>
    <name>CAddSMSDlg</name>
    <message>
        <source>Port No. ranges from 554 to 65535.</source>
        <translation>Il n. di porta deve essere compreso tra 554 e 65535.</translation>
    </message>
    <message>
        <source>Modify stream media server failed!</source>
        <translation>Modifica del server di streaming non riuscita!</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Il nome non può essere vuoto.</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>Il nome alternativo non può essere vuoto.</translation>
    </message>
    <message>
        <source>This name already exist.</source>
        <translation>Questo nome esiste già.</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>Questo nome alternativo esiste già.</translation>
    </message>
    <message>
        <source>IP cannot be empty.</source>
        <translation>L&apos;IP non può essere vuoto.</translation>
    </message>
    <message>
        <source>IP Address is not correct.</source>
        <translation>L&apos;indirizzo IP non è corretto.</translation>
    </message>
    <message>
        <source>This IP already exist.</source>
        <translation>Questo IP esiste già.</translation>
    </message>
</context>
<context>
    <name>CAlarmAction</name>
    <message>
        <source>Camera </source>
        <translation>Telecamera </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>Telecamera IP </translation>
    </message>
</context>
<context>
    <name>CAuxAlarmAction</name>
    <message>
        <source>Actions</source>
        <translation>Azioni</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Avviso acustico</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>Collegamento e-mail</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Invio al centro</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>Avviso sul monitor</translation>
    </message>
    <message>
        <source>Upload Picture To FTP</source>
        <translation>Carica immagine su FTP</translation>
    </message>
    <message>
        <source>Wireless Audible and Visual Alarm</source>
        <translation>Allarme acustico e visivo wireless</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Attiva uscita allarme</translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation>Attiva registrazione</translation>
    </message>
    <message>
        <source>Analog AlarmOut </source>
        <translation>Uscita allarme analogica </translation>
    </message>
    <message>
        <source>Camera </source>
        <translation>Telecamera </translation>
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
        <translation>Registrazione / istantanea</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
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
        <translation>Lettura dello stato DDNS non riuscita.</translation>
    </message>
    <message>
        <source>Update Success!</source>
        <translation>Aggiornamento riuscito!</translation>
    </message>
    <message>
        <source>DDNS is updating!</source>
        <translation>Aggiornamento DDNS in corso!</translation>
    </message>
    <message>
        <source>Reading the DDNS status...</source>
        <translation>Lettura dello stato DDNS...</translation>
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
        <translation>L&apos;indirizzo del server non può essere vuoto.</translation>
    </message>
    <message>
        <source>Server address cannot contain the following symbol (&apos;).</source>
        <translation>L&apos;indirizzo del server non può contenere il simbolo seguente (&apos;).</translation>
    </message>
</context>
<context>
    <name>CNTPSettings</name>
    <message>
        <source>NTP port ranges from 1 to 65535.</source>
        <translation>La porta NTP deve essere compresa tra 1 e 65535.</translation>
    </message>
    <message>
        <source>NTP synchronization interval ranges from 1 to 10080.</source>
        <translation>L&apos;intervallo di sincronizzazione NTP deve essere compreso tra 1 e 10080.</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Personalizza</translation>
    </message>
    <message>
        <source>(GMT-12:00)Eniwetok, Kwajalein</source>
        <translation>(GMT-12:00) Eniwetok, Kwajalein</translation>
    </message>
    <message>
        <source>(GMT-11:00) Midway Island, Samoa</source>
        <translation>(GMT-11:00) Isole Midway, Samoa</translation>
    </message>
    <message>
        <source>(GMT-10:00) Hawaii</source>
        <translation>(GMT-10:00) Hawaii</translation>
    </message>
    <message>
        <source>(GMT-09:00) Alaska</source>
        <translation>(GMT-09:00) Alaska</translation>
    </message>
    <message>
        <source>(GMT-08:00) Pacific Time (US &amp; Canada), Tijuana</source>
        <translation>(GMT-08:00) Ora del Pacifico (USA e Canada), Tijuana</translation>
    </message>
    <message>
        <source>(GMT-07:00) Mountain Time (US &amp; Canada), Arizona</source>
        <translation>(GMT-07:00) Ora delle Montagne Rocciose (USA e Canada), Arizona</translation>
    </message>
    <message>
        <source>(GMT-06:00) Central Time (US &amp; Canada), Mexico City</source>
        <translation>(GMT-06:00) Ora centrale (USA e Canada), Città del Messico</translation>
    </message>
    <message>
        <source>(GMT-05:00) Eastern Time (US &amp; Canada), Bogota, Lima, Qto</source>
        <translation>(GMT-05:00) Ora orientale (USA e Canada), Bogotà, Lima, Quito</translation>
    </message>
    <message>
        <source>(GMT-04:30) Caracas</source>
        <translation>(GMT-04:30) Caracas</translation>
    </message>
    <message>
        <source>(GMT-04:00) Atlantic Time (Canada), Caracas, La Paz</source>
        <translation>(GMT-04:00) Ora dell&apos;Atlantico (Canada), Caracas, La Paz</translation>
    </message>
    <message>
        <source>(GMT-03:30) Newfoundland</source>
        <translation>(GMT-03:30) Terranova</translation>
    </message>
    <message>
        <source>(GMT-03:00) Brassila, Buenos Aires, Georgetown, Falkland Is</source>
        <translation>(GMT-03:00) Brasilia, Buenos Aires, Georgetown, Isole Falkland</translation>
    </message>
    <message>
        <source>(GMT-02:00) Mid-Atlantic, Ascension Is., St. Helena</source>
        <translation>(GMT-02:00) Medio Atlantico, Ascensione, Sant&apos;Elena</translation>
    </message>
    <message>
        <source>(GMT-01:00) Azores, Cape Verde Islands</source>
        <translation>(GMT-01:00) Azzorre, Isole di Capo Verde</translation>
    </message>
    <message>
        <source>(GMT) Dublin, Edinburgh, London</source>
        <translation>(GMT) Dublino, Edimburgo, Londra</translation>
    </message>
    <message>
        <source>(GMT) Casablanca, Monrovia, Lisbon</source>
        <translation>(GMT) Casablanca, Monrovia, Lisbona</translation>
    </message>
    <message>
        <source>(GMT+01:00) Amsterdam, Berlin, Brussels, Madrid, Paris, Rome</source>
        <translation>(GMT+01:00) Amsterdam, Berlino, Bruxelles, Madrid, Parigi, Roma</translation>
    </message>
    <message>
        <source>(GMT+02:00) Cairo, Helsinki, Kaliningrad, South Africa</source>
        <translation>(GMT+02:00) Il Cairo, Helsinki, Kaliningrad, Sudafrica</translation>
    </message>
    <message>
        <source>(GMT+03:00) Baghdad, Riyadh, Moscow, Nairobi</source>
        <translation>(GMT+03:00) Baghdad, Riad, Mosca, Nairobi</translation>
    </message>
    <message>
        <source>(GMT+03:30) Teheran</source>
        <translation>(GMT+03:30) Teheran</translation>
    </message>
    <message>
        <source>(GMT+04:00) Abu Dhabi, Baku, Muscat, Tbilisi</source>
        <translation>(GMT+04:00) Abu Dhabi, Baku, Mascate, Tbilisi</translation>
    </message>
    <message>
        <source>(GMT+04:30) Kabul</source>
        <translation>(GMT+04:30) Kabul</translation>
    </message>
    <message>
        <source>(GMT+05:00) Ekaterinburg, Islamabad, Karachi, Tashkent</source>
        <translation>(GMT+05:00) Ekaterinburg, Islamabad, Karachi, Tashkent</translation>
    </message>
    <message>
        <source>(GMT+05:30) Madras, Bombay, New Delhi</source>
        <translation>(GMT+05:30) Madras, Bombay, Nuova Delhi</translation>
    </message>
    <message>
        <source>(GMT+05:45) Kathmandu</source>
        <translation>(GMT+05:45) Kathmandu</translation>
    </message>
    <message>
        <source>(GMT+06:00) Almaty, Colombo, Dhaka, Novosibirsk</source>
        <translation>(GMT+06:00) Almaty, Colombo, Dacca, Novosibirsk</translation>
    </message>
    <message>
        <source>(GMT+06:30) Rangoon</source>
        <translation>(GMT+06:30) Rangoon</translation>
    </message>
    <message>
        <source>(GMT+07:00) Bangkok, Hanoi, Jakarta</source>
        <translation>(GMT+07:00) Bangkok, Hanoi, Giacarta</translation>
    </message>
    <message>
        <source>(GMT+08:00) Beijing, Hong Kong, Perth, Singapore, Taipei</source>
        <translation>(GMT+08:00) Pechino, Hong Kong, Perth, Singapore, Taipei</translation>
    </message>
    <message>
        <source>(GMT+09:00) Osaka, Sapporo, Seoul, Tokyo, Yakutsk</source>
        <translation>(GMT+09:00) Osaka, Sapporo, Seul, Tokyo, Jakutsk</translation>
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
        <translation>(GMT+11:00) Magadan, Nuova Caledonia, Isole Salomone</translation>
    </message>
    <message>
        <source>(GMT+12:00) Auckland, Wellington, Fiji, Marshall Island</source>
        <translation>(GMT+12:00) Auckland, Wellington, Figi, Isole Marshall</translation>
    </message>
    <message>
        <source>(GMT+13:00) Nuku&apos;alofa</source>
        <translation>(GMT+13:00) Nuku&apos;alofa</translation>
    </message>
    <message>
        <source>Server name cannot be empty.</source>
        <translation>Il nome del server non può essere vuoto.</translation>
    </message>
    <message>
        <source>Server name cannot contain the following symbol (&apos;).</source>
        <translation>Il nome del server non può contenere il simbolo seguente (&apos;).</translation>
    </message>
    <message>
        <source>Port cannot be empty.</source>
        <translation>La porta non può essere vuota.</translation>
    </message>
    <message>
        <source>Port range is 1 to 65535.</source>
        <translation>La porta deve essere compresa tra 1 e 65535.</translation>
    </message>
    <message>
        <source>Interval cannot be empty.</source>
        <translation>L&apos;intervallo non può essere vuoto.</translation>
    </message>
    <message>
        <source>Synchronization interval ranges from 1 to 10080.</source>
        <translation>L&apos;intervallo di sincronizzazione deve essere compreso tra 1 e 10080.</translation>
    </message>
</context>
<context>
    <name>DlgDDNSSettings</name>
    <message>
        <source>Enable DDNS</source>
        <translation>Attiva DDNS</translation>
    </message>
    <message>
        <source>Protocol Type:</source>
        <translation>Tipo di protocollo:</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>Indirizzo server:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Domain:</source>
        <translation>Dominio:</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
</context>
<context>
    <name>DlgNTPSettings</name>
    <message>
        <source>Enable NTP</source>
        <translation>Attiva NTP</translation>
    </message>
    <message>
        <source>Server Adress:</source>
        <translation>Indirizzo server:</translation>
    </message>
    <message>
        <source>NTP Port:</source>
        <translation>Porta NTP:</translation>
    </message>
    <message>
        <source>Synchronize Every:</source>
        <translation>Sincronizza ogni:</translation>
    </message>
    <message>
        <source>Minute(s)</source>
        <translation>Minuti</translation>
    </message>
    <message>
        <source>Select Time Zone:</source>
        <translation>Seleziona fuso orario:</translation>
    </message>
    <message>
        <source>GMT:</source>
        <translation>GMT:</translation>
    </message>
    <message>
        <source>Hour(s)</source>
        <translation>Ore</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Regola</translation>
    </message>
</context>
<context>
    <name>CIPCConfig</name>
    <message>
        <source>IP cannot be empty.</source>
        <translation>L&apos;IP non può essere vuoto.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>L&apos;indirizzo IP non è corretto.</translation>
    </message>
    <message>
        <source>Port cannot be empty.</source>
        <translation>La porta non può essere vuota.</translation>
    </message>
    <message>
        <source>Port numbers range from 2000 to 65535.</source>
        <translation>I numeri di porta devono essere compresi tra 2000 e 65535.</translation>
    </message>
</context>
<context>
    <name>CIPCCustomProtocol</name>
    <message>
        <source>Custom Protocol:</source>
        <translation>Protocollo pers.:</translation>
    </message>
    <message>
        <source>Protocol name:</source>
        <translation>Nome protocollo:</translation>
    </message>
    <message>
        <source>Main Stream Parameters:</source>
        <translation>Parametri flusso principale:</translation>
    </message>
    <message>
        <source>Protocol type:</source>
        <translation>Tipo di protocollo:</translation>
    </message>
    <message>
        <source>Transfer type:</source>
        <translation>Tipo trasferimento:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Resource Path:</source>
        <translation>Percorso risorsa:</translation>
    </message>
    <message>
        <source>Sub Stream Parameters:</source>
        <translation>Parametri flusso secondario:</translation>
    </message>
    <message>
        <source>Enable Sub Stream</source>
        <translation>Attiva flusso secondario</translation>
    </message>
    <message>
        <source>Custom </source>
        <translation>Personalizzato </translation>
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
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Custom Protocol </source>
        <translation>Protocollo personalizzato </translation>
    </message>
    <message>
        <source>Protocol name cannot be empty.</source>
        <translation>Il nome del protocollo non può essere vuoto.</translation>
    </message>
    <message>
        <source>Main stream port ranges from 1 to 65535.</source>
        <translation>La porta del flusso principale deve essere compresa tra 1 e 65535.</translation>
    </message>
    <message>
        <source>Sub stream port ranges from 1 to 65535.</source>
        <translation>La porta del flusso secondario deve essere compresa tra 1 e 65535.</translation>
    </message>
    <message>
        <source>Protocol name already exist.</source>
        <translation>Questo nome di protocollo esiste già.</translation>
    </message>
</context>
<context>
    <name>CIPCParameter</name>
    <message>
        <source>IP Camera </source>
        <translation>Telecamera IP </translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Indirizzo IP</translation>
    </message>
    <message>
        <source>Domain Name</source>
        <translation>Nome di dominio</translation>
    </message>
    <message>
        <source>IP Server</source>
        <translation>Server IP</translation>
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
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Address cannot be empty.</source>
        <translation>L&apos;indirizzo non può essere vuoto.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>L&apos;indirizzo IP non è corretto.</translation>
    </message>
    <message>
        <source>Domain name cannot contain the following symbol (&apos;).</source>
        <translation>Il nome di dominio non può contenere il simbolo seguente (&apos;).</translation>
    </message>
    <message>
        <source>Port cannot be empty.</source>
        <translation>La porta non può essere vuota.</translation>
    </message>
    <message>
        <source>Port range is 1 to 65535.</source>
        <translation>La porta deve essere compresa tra 1 e 65535.</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Il nome utente non può essere vuoto.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Il nome utente non può contenere il simbolo seguente (&apos;).</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>La password non può essere vuota.</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>La password non può contenere il simbolo seguente (&apos;).</translation>
    </message>
    <message>
        <source>Channel No. cannot be empty.</source>
        <translation>Il n. canale non può essere vuoto.</translation>
    </message>
    <message>
        <source>Channel No. ranges from 1 to 64.</source>
        <translation>Il n. canale deve essere compreso tra 1 e 64.</translation>
    </message>
    <message>
        <source>Device name and serial cannot be both empty.</source>
        <translation>Nome e n. di serie del dispositivo non possono essere entrambi vuoti.</translation>
    </message>
    <message>
        <source>Device name cannot be empty.</source>
        <translation>Il nome del dispositivo non può essere vuoto.</translation>
    </message>
    <message>
        <source>Channel number already achieved maximum.</source>
        <translation>È stato raggiunto il numero massimo di canali.</translation>
    </message>
    <message>
        <source>This IP channel already exist.</source>
        <translation>Questo canale IP esiste già.</translation>
    </message>
    <message>
        <source>No free IP device entry is left.</source>
        <translation>Non resta alcuna voce libera per un dispositivo IP.</translation>
    </message>
    <message>
        <source>The adding method could not be read from the device.</source>
        <translation>Impossibile leggere il metodo di aggiunta dal dispositivo.</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Lettura...</translation>
    </message>
</context>
<context>
    <name>CIPCPawwsord</name>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>La password non può contenere il simbolo seguente (&apos;).</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>La password non può essere vuota.</translation>
    </message>
    <message>
        <source>The old password you typed do not match.</source>
        <translation>La vecchia password digitata non è corretta.</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>Le password digitate non corrispondono.</translation>
    </message>
</context>
<context>
    <name>CIPC_Config</name>
    <message>
        <source>Net Parameter</source>
        <translation>Parametri di rete</translation>
    </message>
    <message>
        <source>IP Channel Name:</source>
        <translation>Nome canale IP:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Indirizzo IP:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
</context>
<context>
    <name>CIPC_Pawwsord</name>
    <message>
        <source>User Password</source>
        <translation>Password utente</translation>
    </message>
    <message>
        <source>IP Channel Name:</source>
        <translation>Nome canale IP:</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>Vecchia password:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Nuova password:</translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation>Conferma password:</translation>
    </message>
</context>
<context>
    <name>CRemoteUser</name>
    <message>
        <source>Administrator</source>
        <translation>Amministratore</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Ospite</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operatore</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Local PTZ Control</source>
        <translation>Controllo PTZ locale</translation>
    </message>
    <message>
        <source>Local Manual Recording</source>
        <translation>Registrazione manuale locale</translation>
    </message>
    <message>
        <source>Local Playback</source>
        <translation>Riproduzione locale</translation>
    </message>
    <message>
        <source>Local Parameter Settings</source>
        <translation>Impostazione locale dei parametri</translation>
    </message>
    <message>
        <source>Local Log Query</source>
        <translation>Consultazione locale dei log</translation>
    </message>
    <message>
        <source>Local Advanced Management</source>
        <translation>Gestione avanzata locale</translation>
    </message>
    <message>
        <source>Local Parameters View</source>
        <translation>Visualizzazione locale dei parametri</translation>
    </message>
    <message>
        <source>Local Channel Management</source>
        <translation>Gestione locale dei canali</translation>
    </message>
    <message>
        <source>Local Backup</source>
        <translation>Backup locale</translation>
    </message>
    <message>
        <source>Local Shutdown/Reboot</source>
        <translation>Spegnimento/riavvio locale</translation>
    </message>
    <message>
        <source>Remote PTZ Control</source>
        <translation>Controllo PTZ remoto</translation>
    </message>
    <message>
        <source>Remote Manual Recording</source>
        <translation>Registrazione manuale remota</translation>
    </message>
    <message>
        <source>Remote Playback</source>
        <translation>Riproduzione remota</translation>
    </message>
    <message>
        <source>Remote Parameter Settings</source>
        <translation>Impostazione remota dei parametri</translation>
    </message>
    <message>
        <source>Remote Log Query</source>
        <translation>Consultazione remota dei log</translation>
    </message>
    <message>
        <source>Remote Advanced Management</source>
        <translation>Gestione avanzata remota</translation>
    </message>
    <message>
        <source>Remote Voice Talking</source>
        <translation>Interfono remoto</translation>
    </message>
    <message>
        <source>Remote Preview</source>
        <translation>Anteprima remota</translation>
    </message>
    <message>
        <source>Remote Alarm Upload</source>
        <translation>Invio remoto degli allarmi</translation>
    </message>
    <message>
        <source>Remote Control Local Output</source>
        <translation>Controllo remoto uscita locale</translation>
    </message>
    <message>
        <source>Remote Control Serial Port</source>
        <translation>Controllo remoto porta seriale</translation>
    </message>
    <message>
        <source>Remote Reservation</source>
        <translation>Riservato (remoto)</translation>
    </message>
    <message>
        <source>Remote Channel Management</source>
        <translation>Gestione remota dei canali</translation>
    </message>
    <message>
        <source>Remote Shutdown/Reboot</source>
        <translation>Spegnimento/riavvio remoto</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Camera </source>
        <translation>Telecamera </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>Telecamera IP </translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Il nome utente non può essere vuoto.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Il nome utente non può contenere il simbolo seguente (&apos;).</translation>
    </message>
    <message>
        <source>This user name already exist.</source>
        <translation>Questo nome utente esiste già.</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>La password non può contenere il simbolo seguente (&apos;).</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>Le password digitate non corrispondono.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>L&apos;indirizzo IP non è corretto.</translation>
    </message>
    <message>
        <source>MAC address is not correct.</source>
        <translation>L&apos;indirizzo MAC non è corretto.</translation>
    </message>
</context>
<context>
    <name>CZeroOrder</name>
    <message>
        <source>Camera </source>
        <translation>Telecamera </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>Telecamera IP </translation>
    </message>
</context>
<context>
    <name>DlgZeroOrder</name>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Privious</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Successivo</translation>
    </message>
</context>
<context>
    <name>IPCParameter</name>
    <message>
        <source>IPChannel No.:</source>
        <translation>N. canale IP:</translation>
    </message>
    <message>
        <source>Login Mode:</source>
        <translation>Modalità di accesso:</translation>
    </message>
    <message>
        <source>IP/Domain Name:</source>
        <translation>IP/nome di dominio:</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>Indirizzo server:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>8000</source>
        <translation>8000</translation>
    </message>
    <message>
        <source>Port range is 1 to 65535.</source>
        <translation>La porta deve essere compresa tra 1 e 65535.</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Nome dispositivo:</translation>
    </message>
    <message>
        <source>Device Serial:</source>
        <translation>N. di serie dispositivo:</translation>
    </message>
    <message>
        <source>Device Domain Name:</source>
        <translation>Dominio dispositivo:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>admin</source>
        <translation>admin</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Channel No.:</source>
        <translation>N. canale:</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Channel No. ranges from 1 to 64.</source>
        <translation>Il n. canale deve essere compreso tra 1 e 64.</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>Produttore:</translation>
    </message>
    <message>
        <source>Adding Method:</source>
        <translation>Metodo di aggiunta:</translation>
    </message>
</context>
<context>
    <name>RemoteUser</name>
    <message>
        <source>Basic info</source>
        <translation>Info di base</translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation>Tipo utente:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Verify:</source>
        <translation>Verifica:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Indirizzo IP:</translation>
    </message>
    <message>
        <source>MAC:</source>
        <translation>MAC:</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Permessi</translation>
    </message>
</context>
<context>
    <name>CEmailSettings</name>
    <message>
        <source>Email test failed! Please check the settings and network status.</source>
        <translation>Test e-mail non riuscito! Verificare le impostazioni e lo stato della rete.</translation>
    </message>
    <message>
        <source>The e-mail settings the device held could not be put back.</source>
        <translation>Impossibile ripristinare le impostazioni e-mail del dispositivo.</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>%1min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>SMTP port ranges from 1 to 65535.</source>
        <translation>La porta SMTP deve essere compresa tra 1 e 65535.</translation>
    </message>
    <message>
        <source>User Type</source>
        <translation>Tipo utente</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Mittente</translation>
    </message>
    <message>
        <source>Receiver01</source>
        <translation>Destinatario 01</translation>
    </message>
    <message>
        <source>Receiver02</source>
        <translation>Destinatario 02</translation>
    </message>
    <message>
        <source>Receiver03</source>
        <translation>Destinatario 03</translation>
    </message>
    <message>
        <source>Email Settings</source>
        <translation>Impostazioni e-mail</translation>
    </message>
    <message>
        <source>Email test timed out! Please check the settings and network status.</source>
        <translation>Timeout del test e-mail! Verificare le impostazioni e lo stato della rete.</translation>
    </message>
    <message>
        <source>Network exception.</source>
        <translation>Eccezione di rete.</translation>
    </message>
    <message>
        <source>Stopping the e-mail test...</source>
        <translation>Arresto del test e-mail...</translation>
    </message>
    <message>
        <source>Range cannot be empty.</source>
        <translation>L&apos;intervallo non può essere vuoto.</translation>
    </message>
    <message>
        <source>Port range is 1-65535.</source>
        <translation>La porta deve essere compresa tra 1 e 65535.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Il nome utente non può contenere il simbolo seguente (&apos;).</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>La password non può contenere il simbolo seguente (&apos;).</translation>
    </message>
    <message>
        <source>SMTP cannot contain the following symbol (&apos;).</source>
        <translation>Il campo SMTP non può contenere il simbolo seguente (&apos;).</translation>
    </message>
</context>
<context>
    <name>CEmailUserSettings</name>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Il nome utente non può contenere il simbolo seguente (&apos;).</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>L&apos;indirizzo non può contenere il simbolo seguente (&apos;).</translation>
    </message>
    <message>
        <source>Address is illegal.</source>
        <translation>Indirizzo non consentito.</translation>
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
        <translation>E-mail mittente:</translation>
    </message>
    <message>
        <source>Sender Password:</source>
        <translation>Password mittente:</translation>
    </message>
    <message>
        <source>Receiver Email:</source>
        <translation>E-mail destinatario:</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Send Interval:</source>
        <translation>Intervallo di invio:</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Allegato</translation>
    </message>
    <message>
        <source>SMTP:</source>
        <translation>SMTP:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Enable SSL</source>
        <translation>Attiva SSL</translation>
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
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>Email Address:</source>
        <translation>Indirizzo e-mail:</translation>
    </message>
</context>
<context>
    <name>CFTPSettings</name>
    <message>
        <source>FTP port ranges from 0 to 65535.</source>
        <translation>La porta FTP deve essere compresa tra 0 e 65535.</translation>
    </message>
    <message>
        <source>Save In Root Directory</source>
        <translation>Salva nella cartella principale</translation>
    </message>
    <message>
        <source>Enable Top Directory</source>
        <translation>Attiva cartella di primo livello</translation>
    </message>
    <message>
        <source>Enable Sub Two Directory</source>
        <translation>Attiva sottocartella di secondo livello</translation>
    </message>
    <message>
        <source>Enable Device Name</source>
        <translation>Attiva nome dispositivo</translation>
    </message>
    <message>
        <source>Enable Device Number</source>
        <translation>Attiva numero dispositivo</translation>
    </message>
    <message>
        <source>Enable Device Ip</source>
        <translation>Attiva IP dispositivo</translation>
    </message>
    <message>
        <source>Enable Channel Name</source>
        <translation>Attiva nome canale</translation>
    </message>
    <message>
        <source>Enable Channel Number</source>
        <translation>Attiva numero canale</translation>
    </message>
    <message>
        <source>FTP Server cannot be empty.</source>
        <translation>Il server FTP non può essere vuoto.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>L&apos;indirizzo IP non è corretto.</translation>
    </message>
    <message>
        <source>User Name cannot be empty.</source>
        <translation>Il nome utente non può essere vuoto.</translation>
    </message>
    <message>
        <source>User Name contain the following symbol (&apos;)!</source>
        <translation>Il nome utente contiene il simbolo seguente (&apos;)!</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>La password non può essere vuota.</translation>
    </message>
    <message>
        <source>Password contain the following symbol (&apos;).</source>
        <translation>La password contiene il simbolo seguente (&apos;).</translation>
    </message>
    <message>
        <source>FTP Port ranges from 0 to 65535.</source>
        <translation>La porta FTP deve essere compresa tra 0 e 65535.</translation>
    </message>
</context>
<context>
    <name>DlgFTPSettings</name>
    <message>
        <source>Main FTP</source>
        <translation>FTP principale</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>FTP Server:</source>
        <translation>Server FTP:</translation>
    </message>
    <message>
        <source>FTP Port:</source>
        <translation>Porta FTP:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Cartella:</translation>
    </message>
    <message>
        <source>Top Directory:</source>
        <translation>Cartella 1° livello:</translation>
    </message>
    <message>
        <source>Sub Directory:</source>
        <translation>Sottocartella:</translation>
    </message>
    <message>
        <source>Second FTP</source>
        <translation>FTP secondario</translation>
    </message>
</context>
<context>
    <name>CNVRManage</name>
    <message>
        <source>Search...</source>
        <translation>Cerca...</translation>
    </message>
    <message>
        <source>Add NVR</source>
        <translation>Aggiungi NVR</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Impostazioni di connessione</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected NVR?</source>
        <translation>Eliminare l&apos;NVR selezionato?</translation>
    </message>
</context>
<context>
    <name>CNetAdvanceSettings</name>
    <message>
        <source>Alarm host port ranges from 0 to 65535.</source>
        <translation>La porta dell&apos;host di allarme deve essere compresa tra 0 e 65535.</translation>
    </message>
    <message>
        <source>DNS server1 address is not correct.</source>
        <translation>L&apos;indirizzo del server DNS 1 non è corretto.</translation>
    </message>
    <message>
        <source>DDNS1 contain the following symbol (&apos;)!</source>
        <translation>DDNS1 contiene il simbolo seguente (&apos;)!</translation>
    </message>
    <message>
        <source>DNS Server2 address is not correct.</source>
        <translation>L&apos;indirizzo del server DNS 2 non è corretto.</translation>
    </message>
    <message>
        <source>DDNS2 contain the following symbol (&apos;)!</source>
        <translation>DDNS2 contiene il simbolo seguente (&apos;)!</translation>
    </message>
    <message>
        <source>Alarm host IP address is not correct.</source>
        <translation>L&apos;indirizzo IP dell&apos;host di allarme non è corretto.</translation>
    </message>
    <message>
        <source>Alarm host IP address contain the following symbol (&apos;).</source>
        <translation>L&apos;indirizzo IP dell&apos;host di allarme contiene il simbolo seguente (&apos;).</translation>
    </message>
</context>
<context>
    <name>DlgAdvanceSettings</name>
    <message>
        <source>DNS Server Address1:</source>
        <translation>Indirizzo server DNS 1:</translation>
    </message>
    <message>
        <source>DNS Server Address2:</source>
        <translation>Indirizzo server DNS 2:</translation>
    </message>
    <message>
        <source>Alarm Host IP:</source>
        <translation>IP host di allarme:</translation>
    </message>
    <message>
        <source>Alarm Host Port:</source>
        <translation>Porta host di allarme:</translation>
    </message>
</context>
<context>
    <name>CPPPOESettings</name>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Il nome utente non può essere vuoto.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Il nome utente non può contenere il simbolo seguente (&apos;).</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>La password non può essere vuota.</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>La password non può contenere il simbolo seguente (&apos;).</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>Le password digitate non corrispondono.</translation>
    </message>
</context>
<context>
    <name>DlgPPPOESettings</name>
    <message>
        <source>Enable PPPOE</source>
        <translation>Attiva PPPoE</translation>
    </message>
    <message>
        <source>PPPOE IP:</source>
        <translation>IP PPPoE:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation>Conferma password:</translation>
    </message>
</context>
<context>
    <name>UPnPSettings</name>
    <message>
        <source>Enable UPnP</source>
        <translation>Attiva UPnP</translation>
    </message>
    <message>
        <source>Port Type:</source>
        <translation>Tipo di porta:</translation>
    </message>
    <message>
        <source>HTTP Port:</source>
        <translation>Porta HTTP:</translation>
    </message>
    <message>
        <source>Server Port:</source>
        <translation>Porta server:</translation>
    </message>
    <message>
        <source>RTSP Port:</source>
        <translation>Porta RTSP:</translation>
    </message>
    <message>
        <source>Port Status:</source>
        <translation>Stato porta:</translation>
    </message>
    <message>
        <source>HTTP port ranges from 1 to 65535.</source>
        <translation>La porta HTTP deve essere compresa tra 1 e 65535.</translation>
    </message>
    <message>
        <source>Server port ranges from 1 to 65535.</source>
        <translation>La porta del server deve essere compresa tra 1 e 65535.</translation>
    </message>
    <message>
        <source>RTSP port ranges from 1 to 65535.</source>
        <translation>La porta RTSP deve essere compresa tra 1 e 65535.</translation>
    </message>
    <message>
        <source>Port Type</source>
        <translation>Tipo di porta</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>External IP</source>
        <translation>IP esterno</translation>
    </message>
    <message>
        <source>External Port</source>
        <translation>Porta esterna</translation>
    </message>
    <message>
        <source>Port Status</source>
        <translation>Stato porta</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>HTTP Port</source>
        <translation>Porta HTTP</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>Porta server</translation>
    </message>
    <message>
        <source>RTSP Port</source>
        <translation>Porta RTSP</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Not Valid</source>
        <translation>Non valido</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>Valido</translation>
    </message>
    <message>
        <source>HTTP port range is 1-65535.</source>
        <translation>La porta HTTP deve essere compresa tra 1 e 65535.</translation>
    </message>
    <message>
        <source>Server port range is 1-65535.</source>
        <translation>La porta del server deve essere compresa tra 1 e 65535.</translation>
    </message>
    <message>
        <source>RTSP port range is 1-65535.</source>
        <translation>La porta RTSP deve essere compresa tra 1 e 65535.</translation>
    </message>
</context>
<context>
    <name>CHTTPSCfg</name>
    <message>
        <source>Enable HTTPS</source>
        <translation>Attiva HTTPS</translation>
    </message>
    <message>
        <source>HTTPS Port:</source>
        <translation>Porta HTTPS:</translation>
    </message>
    <message>
        <source>Self-signed Certificate</source>
        <translation>Certificato autofirmato</translation>
    </message>
    <message>
        <source>Self-signed Certificate:</source>
        <translation>Certificato autofirmato:</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Subject Name:</source>
        <translation>Nome soggetto:</translation>
    </message>
    <message>
        <source>Certificate Request</source>
        <translation>Richiesta di certificato</translation>
    </message>
    <message>
        <source>Certificate Request:</source>
        <translation>Richiesta di certificato:</translation>
    </message>
    <message>
        <source>Install Signed Certificate:</source>
        <translation>Installa certificato firmato:</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Port ranges from 0 to 65535.</source>
        <translation>La porta deve essere compresa tra 0 e 65535.</translation>
    </message>
</context>
<context>
    <name>CCreateCertificateDlg</name>
    <message>
        <source>Encryption Type:</source>
        <translation>Tipo di crittografia:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Paese:</translation>
    </message>
    <message>
        <source>State or Province:</source>
        <translation>Stato o provincia:</translation>
    </message>
    <message>
        <source>Locality:</source>
        <translation>Località:</translation>
    </message>
    <message>
        <source>Organization:</source>
        <translation>Organizzazione:</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Unità:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Common Name:</source>
        <translation>Nome comune:</translation>
    </message>
    <message>
        <source>Validity:</source>
        <translation>Validità:</translation>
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
        <translation>La validità deve essere compresa tra 1 e 10000.</translation>
    </message>
</context>
<context>
    <name>CBonjourCfg</name>
    <message>
        <source>Enable Bonjour</source>
        <translation>Attiva Bonjour</translation>
    </message>
    <message>
        <source>Friendly Name:</source>
        <translation>Nome descrittivo:</translation>
    </message>
    <message>
        <source>A friendly name begins with a letter and holds only letters, digits, &apos;-&apos; and &apos;_&apos;.</source>
        <translation>Un nome descrittivo inizia con una lettera e contiene solo lettere, cifre, &apos;-&apos; e &apos;_&apos;.</translation>
    </message>
</context>
<context>
    <name>AddNvrWidgetClass</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Private Domain</source>
        <translation>Dominio privato</translation>
    </message>
    <message>
        <source>Nick Name:</source>
        <translation>Nome alternativo:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Indirizzo:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Nome dispositivo:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>N. di serie dispositivo:</translation>
    </message>
    <message>
        <source>DNS Address:</source>
        <translation>Indirizzo DNS:</translation>
    </message>
</context>
<context>
    <name>AddSMSDlgUi</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Nick Name:</source>
        <translation>Nome alternativo:</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
</context>
<context>
    <name>CAddDvrDialog</name>
    <message>
        <source>The device is proceeding voice talk broadcast, please stop first.</source>
        <translation>Il dispositivo è in diffusione vocale o in interfono, arrestarlo prima.</translation>
    </message>
    <message>
        <source>Online Devices</source>
        <translation>Dispositivi online</translation>
    </message>
    <message>
        <source>Port No. ranges from 1 to 65535.</source>
        <translation>Il n. di porta deve essere compreso tra 1 e 65535.</translation>
    </message>
    <message>
        <source>Channel No. ranges from 1 to 64.</source>
        <translation>Il numero di canali deve essere compreso tra 1 e 64.</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>Il nome alternativo non può essere vuoto.</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>Questo nome alternativo esiste già.</translation>
    </message>
    <message>
        <source>Address cannot be empty.</source>
        <translation>L&apos;indirizzo non può essere vuoto.</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>L&apos;indirizzo non può contenere il simbolo seguente (&apos;).</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Il nome utente non può essere vuoto.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Il nome utente non può contenere il simbolo seguente (&apos;).</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>La password non può contenere il simbolo seguente (&apos;).</translation>
    </message>
    <message>
        <source>There is some channel at preview or recording in this device, please stop it before proceeding!</source>
        <translation>Un canale di questo dispositivo è in anteprima o in registrazione, arrestarlo prima di procedere!</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>La password non può essere vuota.</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>Aggiunta in corso...</translation>
    </message>
    <message>
        <source>Add succeed!</source>
        <translation>Aggiunta riuscita!</translation>
    </message>
    <message>
        <source>Add failed!</source>
        <translation>Aggiunta non riuscita!</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>È stato raggiunto il numero massimo di dispositivi.</translation>
    </message>
    <message>
        <source>The failed device(s) are:</source>
        <translation>Dispositivi non riusciti:</translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation>Importazione riuscita!</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Importazione non riuscita!</translation>
    </message>
    <message>
        <source>The import failed device(s) are:</source>
        <translation>Dispositivi la cui importazione non è riuscita:</translation>
    </message>
</context>
<context>
    <name>CBusinessInterfaceMgr</name>
    <message>
        <source>Current connection is connected via relay, the connection will be disconnected in 10min.</source>
        <translation>La connessione corrente passa per un relay, verrà chiusa tra 10 min.</translation>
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
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Enable Qos</source>
        <translation>Attiva QoS</translation>
    </message>
    <message>
        <source>Manage DSCP:</source>
        <translation>DSCP gestione:</translation>
    </message>
    <message>
        <source>Alarm DSCP:</source>
        <translation>DSCP allarmi:</translation>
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
        <translation>Il DSCP deve essere compreso tra 0 e 63.</translation>
    </message>
</context>
<context>
    <name>CSMSConfigDlg</name>
    <message>
        <source>Stream Media Server Config</source>
        <translation>Configurazione server di streaming</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Save port pool parameters failed!</source>
        <translation>Salvataggio dei parametri del pool di porte non riuscito!</translation>
    </message>
    <message>
        <source>PortPool interval can not be less than 200.</source>
        <translation>L&apos;intervallo del pool di porte non può essere inferiore a 200.</translation>
    </message>
    <message>
        <source>Port No. ranges from 554 to 65535.</source>
        <translation>Il n. di porta deve essere compreso tra 554 e 65535.</translation>
    </message>
    <message>
        <source>Port No. ranges from 0 to 65535.</source>
        <translation>Il n. di porta deve essere compreso tra 0 e 65535.</translation>
    </message>
    <message>
        <source>Listen port cannot be same as private port.</source>
        <translation>La porta di ascolto non può coincidere con la porta privata.</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>Salvataggio riuscito. Avrà effetto dopo la riconnessione.</translation>
    </message>
    <message>
        <source>Remote config failed!</source>
        <translation>Configurazione remota non riuscita!</translation>
    </message>
    <message>
        <source>The cameras&apos; stream media server settings were saved.</source>
        <translation>Le impostazioni del server di streaming delle telecamere sono state salvate.</translation>
    </message>
</context>
<context>
    <name>CSMSManage</name>
    <message>
        <source>Search...</source>
        <translation>Cerca...</translation>
    </message>
    <message>
        <source>Stream Media Servers number already achieved maximum.</source>
        <translation>È stato raggiunto il numero massimo di server di streaming.</translation>
    </message>
    <message>
        <source>Add Stream Media Server</source>
        <translation>Aggiungi server di streaming</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>There is some camera at preview by this stream media server.</source>
        <translation>Una telecamera è in anteprima tramite questo server di streaming.</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Impostazioni di connessione</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Modify Stream Media Server</source>
        <translation>Modifica server di streaming</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>There are some cameras at preview by Stream Media Server. Are you sure to delete?</source>
        <translation>Alcune telecamere sono in anteprima tramite il server di streaming. Eliminarlo comunque?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected Stream Media Server?</source>
        <translation>Eliminare il server di streaming selezionato?</translation>
    </message>
    <message>
        <source>Remove Stream Media Server</source>
        <translation>Rimuovi server di streaming</translation>
    </message>
    <message>
        <source>Delete successful. It will take effect after reconnecting.</source>
        <translation>Eliminazione riuscita. Avrà effetto dopo la riconnessione.</translation>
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
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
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
        <translation>La porta SNMP deve essere compresa tra 1 e 65535.</translation>
    </message>
    <message>
        <source>Trap port ranges from 1 to 65535.</source>
        <translation>La porta trap deve essere compresa tra 1 e 65535.</translation>
    </message>
    <message>
        <source>No check</source>
        <translation>Nessuna verifica</translation>
    </message>
    <message>
        <source>No authorization check</source>
        <translation>Nessuna verifica di autorizzazione</translation>
    </message>
    <message>
        <source>Authorization check</source>
        <translation>Verifica di autorizzazione</translation>
    </message>
    <message>
        <source>Read and write user name cannot be empty.</source>
        <translation>Il nome utente lettura-scrittura non può essere vuoto.</translation>
    </message>
    <message>
        <source>Read and write user name contain the following symbol (&apos;)!</source>
        <translation>Il nome utente lettura-scrittura contiene il simbolo seguente (&apos;)!</translation>
    </message>
    <message>
        <source>Read and write license password contain the following symbol (&apos;)!</source>
        <translation>La password di autenticazione lettura-scrittura contiene il simbolo seguente (&apos;)!</translation>
    </message>
    <message>
        <source>Read and write license password Confirm contain the following symbol (&apos;)!</source>
        <translation>La conferma della password di autenticazione lettura-scrittura contiene il simbolo seguente (&apos;)!</translation>
    </message>
    <message>
        <source>Read and write private password contain the following symbol (&apos;)!</source>
        <translation>La password privata lettura-scrittura contiene il simbolo seguente (&apos;)!</translation>
    </message>
    <message>
        <source>Read and write private password confirm contain the following symbol (&apos;)!</source>
        <translation>La conferma della password privata lettura-scrittura contiene il simbolo seguente (&apos;)!</translation>
    </message>
    <message>
        <source>Read only user name cannot be empty.</source>
        <translation>Il nome utente sola lettura non può essere vuoto.</translation>
    </message>
    <message>
        <source>Read only user name contain the following symbol (&apos;)!</source>
        <translation>Il nome utente sola lettura contiene il simbolo seguente (&apos;)!</translation>
    </message>
    <message>
        <source>Read only license password contain the following symbol (&apos;)!</source>
        <translation>La password di autenticazione sola lettura contiene il simbolo seguente (&apos;)!</translation>
    </message>
    <message>
        <source>Read only license password confirm contain the following symbol (&apos;)!</source>
        <translation>La conferma della password di autenticazione sola lettura contiene il simbolo seguente (&apos;)!</translation>
    </message>
    <message>
        <source>Read only private password contain the following symbol (&apos;)!</source>
        <translation>La password privata sola lettura contiene il simbolo seguente (&apos;)!</translation>
    </message>
    <message>
        <source>Read only private password confirm contain the following symbol (&apos;)!</source>
        <translation>La conferma della password privata sola lettura contiene il simbolo seguente (&apos;)!</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>Le password digitate non corrispondono.</translation>
    </message>
    <message>
        <source>Read community name cannot be empty.</source>
        <translation>Il nome della community di lettura non può essere vuoto.</translation>
    </message>
    <message>
        <source>Read community name contain the following symbol (&apos;)!</source>
        <translation>Il nome della community di lettura contiene il simbolo seguente (&apos;)!</translation>
    </message>
    <message>
        <source>Write community name cannot be empty.</source>
        <translation>Il nome della community di scrittura non può essere vuoto.</translation>
    </message>
    <message>
        <source>Write community name contain the following symbol (&apos;)!</source>
        <translation>Il nome della community di scrittura contiene il simbolo seguente (&apos;)!</translation>
    </message>
    <message>
        <source>Trap IP address contain the following symbol (&apos;).</source>
        <translation>L&apos;indirizzo IP trap contiene il simbolo seguente (&apos;).</translation>
    </message>
</context>
<context>
    <name>CSocksCfg</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Enable SOCKS</source>
        <translation>Attiva SOCKS</translation>
    </message>
    <message>
        <source>SOCKS Version:</source>
        <translation>Versione SOCKS:</translation>
    </message>
    <message>
        <source>Proxy Address:</source>
        <translation>Indirizzo proxy:</translation>
    </message>
    <message>
        <source>Proxy Port:</source>
        <translation>Porta proxy:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Local Address:</source>
        <translation>Indirizzo locale:</translation>
    </message>
    <message>
        <source>(use ; to separate local address)</source>
        <translation>(separare gli indirizzi locali con ;)</translation>
    </message>
    <message>
        <source>SOCKS Version 4</source>
        <translation>SOCKS versione 4</translation>
    </message>
    <message>
        <source>SOCKS Version 5</source>
        <translation>SOCKS versione 5</translation>
    </message>
    <message>
        <source>Port ranges from 1 to 65535.</source>
        <translation>La porta deve essere compresa tra 1 e 65535.</translation>
    </message>
</context>
<context>
    <name>CWifiSelect</name>
    <message>
        <source>No.</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Working Mode</source>
        <translation>Modalità di funzionamento</translation>
    </message>
    <message>
        <source>Encryption type</source>
        <translation>Tipo di crittografia</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canale</translation>
    </message>
    <message>
        <source>Signal intensity</source>
        <translation>Intensità del segnale</translation>
    </message>
    <message>
        <source>Rate(Mbps)</source>
        <translation>Velocità (Mbps)</translation>
    </message>
    <message>
        <source>Searching for wireless networks...</source>
        <translation>Ricerca delle reti wireless...</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Infrastruttura</translation>
    </message>
    <message>
        <source>Ad-Hoc</source>
        <translation>Ad-Hoc</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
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
        <translation>Apri file certificato</translation>
    </message>
    <message>
        <source>Certificate Files</source>
        <translation>File certificato</translation>
    </message>
    <message>
        <source>Automatic Switch</source>
        <translation>Commutazione automatica</translation>
    </message>
    <message>
        <source>Wired Mode</source>
        <translation>Modalità cablata</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Private Key Password:</source>
        <translation>Password chiave privata:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Wifi Select</source>
        <translation>Selezione Wi-Fi</translation>
    </message>
    <message>
        <source>Update device Pin code succeed.</source>
        <translation>Codice PIN del dispositivo aggiornato.</translation>
    </message>
    <message>
        <source>Update device Pin code failed.</source>
        <translation>Aggiornamento del codice PIN del dispositivo non riuscito.</translation>
    </message>
    <message>
        <source>Updating the device PIN...</source>
        <translation>Aggiornamento del PIN del dispositivo...</translation>
    </message>
    <message>
        <source>Correct successful.</source>
        <translation>Correzione riuscita.</translation>
    </message>
    <message>
        <source>Correct failed.</source>
        <translation>Correzione non riuscita.</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connessione...</translation>
    </message>
    <message>
        <source>Certificate file path cannot be empty.</source>
        <translation>Il percorso del file certificato non può essere vuoto.</translation>
    </message>
    <message>
        <source>Certificate uploading failed.</source>
        <translation>Caricamento del certificato non riuscito.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arresta</translation>
    </message>
    <message>
        <source>Stopping certificate uploading failed.</source>
        <translation>Arresto del caricamento del certificato non riuscito.</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>Stopping certificate uploading completed.</source>
        <translation>Arresto del caricamento del certificato completato.</translation>
    </message>
    <message>
        <source>Certificate uploading completed.</source>
        <translation>Caricamento del certificato completato.</translation>
    </message>
    <message>
        <source>Network disconnected. Unknown status.</source>
        <translation>Rete disconnessa. Stato sconosciuto.</translation>
    </message>
    <message>
        <source>Key 1 cannot be empty.</source>
        <translation>La chiave 1 non può essere vuota.</translation>
    </message>
    <message>
        <source>Key 2 cannot be empty.</source>
        <translation>La chiave 2 non può essere vuota.</translation>
    </message>
    <message>
        <source>Key 3 cannot be empty.</source>
        <translation>La chiave 3 non può essere vuota.</translation>
    </message>
    <message>
        <source>Key 4 cannot be empty.</source>
        <translation>La chiave 4 non può essere vuota.</translation>
    </message>
    <message>
        <source>Key 1 cannot contain the following symbols(like &apos;.).</source>
        <translation>La chiave 1 non può contenere i simboli seguenti (come &apos;.).</translation>
    </message>
    <message>
        <source>Key 2 cannot contain the following symbols(like &apos;.).</source>
        <translation>La chiave 2 non può contenere i simboli seguenti (come &apos;.).</translation>
    </message>
    <message>
        <source>Key 3 cannot contain the following symbols(like &apos;.).</source>
        <translation>La chiave 3 non può contenere i simboli seguenti (come &apos;.).</translation>
    </message>
    <message>
        <source>Key 4 cannot contain the following symbols(like &apos;.).</source>
        <translation>La chiave 4 non può contenere i simboli seguenti (come &apos;.).</translation>
    </message>
    <message>
        <source>SSID cannot be empty.</source>
        <translation>L&apos;SSID non può essere vuoto.</translation>
    </message>
    <message>
        <source>SSID cannot contain the following symbols(like &apos;.).</source>
        <translation>L&apos;SSID non può contenere i simboli seguenti (come &apos;.).</translation>
    </message>
    <message>
        <source>Please input valid hex characters.</source>
        <translation>Inserire caratteri esadecimali validi.</translation>
    </message>
    <message>
        <source>Please input 10 Hex characters.</source>
        <translation>Inserire 10 caratteri esadecimali.</translation>
    </message>
    <message>
        <source>Please input 26 Hex characters.</source>
        <translation>Inserire 26 caratteri esadecimali.</translation>
    </message>
    <message>
        <source>Please input 5 ASCII characters.</source>
        <translation>Inserire 5 caratteri ASCII.</translation>
    </message>
    <message>
        <source>Please input 13 ASCII characters.</source>
        <translation>Inserire 13 caratteri ASCII.</translation>
    </message>
    <message>
        <source>Key length ranges from 0 to 63.</source>
        <translation>La lunghezza della chiave deve essere compresa tra 0 e 63.</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Il nome utente non può essere vuoto.</translation>
    </message>
    <message>
        <source>Identity cannot be empty.</source>
        <translation>L&apos;identità non può essere vuota.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>La password non può essere vuota.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>L&apos;indirizzo IP non è corretto.</translation>
    </message>
    <message>
        <source>Subnet mask is not correct.</source>
        <translation>La subnet mask non è corretta.</translation>
    </message>
    <message>
        <source>Default gateway is not correct.</source>
        <translation>Il gateway predefinito non è corretto.</translation>
    </message>
    <message>
        <source>DNS 1 is not correct.</source>
        <translation>Il DNS 1 non è corretto.</translation>
    </message>
    <message>
        <source>DNS 2  is not correct.</source>
        <translation>Il DNS 2 non è corretto.</translation>
    </message>
    <message>
        <source>Pin code is not correct.</source>
        <translation>Il codice PIN non è corretto.</translation>
    </message>
    <message>
        <source>Old</source>
        <translation>Vecchia</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuova</translation>
    </message>
</context>
<context>
    <name>DlgDSTSettings</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Enable DST</source>
        <translation>Attiva ora legale</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Ora di inizio:</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Gennaio</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Febbraio</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Marzo</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Aprile</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Maggio</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Giugno</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Luglio</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Settembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Ottobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dicembre</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Primo</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Secondo</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>Terzo</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Quarto</translation>
    </message>
    <message>
        <source>The last</source>
        <translation>L&apos;ultimo</translation>
    </message>
    <message>
        <source>Sun.</source>
        <translation>Dom.</translation>
    </message>
    <message>
        <source>Mon.</source>
        <translation>Lun.</translation>
    </message>
    <message>
        <source>Tue.</source>
        <translation>Mar.</translation>
    </message>
    <message>
        <source>Wed.</source>
        <translation>Mer.</translation>
    </message>
    <message>
        <source>Thu.</source>
        <translation>Gio.</translation>
    </message>
    <message>
        <source>Fri.</source>
        <translation>Ven.</translation>
    </message>
    <message>
        <source>Sat.</source>
        <translation>Sab.</translation>
    </message>
    <message>
        <source>: 00</source>
        <translation>: 00</translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation>Ora di fine:</translation>
    </message>
    <message>
        <source>DST Bias:</source>
        <translation>Scostamento ora legale:</translation>
    </message>
</context>
<context>
    <name>DlgSNMPSettings</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>SNMP Port:</source>
        <translation>Porta SNMP:</translation>
    </message>
    <message>
        <source>SNMP v1/v2c</source>
        <translation>SNMP v1/v2c</translation>
    </message>
    <message>
        <source>Enable SNMP v1</source>
        <translation>Attiva SNMP v1</translation>
    </message>
    <message>
        <source>Enable SNMP v2c</source>
        <translation>Attiva SNMP v2c</translation>
    </message>
    <message>
        <source>Read Community Name:</source>
        <translation>Community di lettura:</translation>
    </message>
    <message>
        <source>Write Community Name:</source>
        <translation>Community di scrittura:</translation>
    </message>
    <message>
        <source>Trap IP:</source>
        <translation>IP trap:</translation>
    </message>
    <message>
        <source>Trap Port:</source>
        <translation>Porta trap:</translation>
    </message>
    <message>
        <source>SNMP v3</source>
        <translation>SNMP v3</translation>
    </message>
    <message>
        <source>Enable SNMP v3</source>
        <translation>Attiva SNMP v3</translation>
    </message>
    <message>
        <source>Read And Write</source>
        <translation>Lettura e scrittura</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>Password Rank:</source>
        <translation>Livello password:</translation>
    </message>
    <message>
        <source>License Type:</source>
        <translation>Tipo di autenticazione:</translation>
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
        <translation>Password di autenticazione:</translation>
    </message>
    <message>
        <source>License Password Confirm:</source>
        <translation>Conferma password autenticazione:</translation>
    </message>
    <message>
        <source>Private Type:</source>
        <translation>Tipo privato:</translation>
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
        <translation>Password privata:</translation>
    </message>
    <message>
        <source>Private Password Confirm:</source>
        <translation>Conferma password privata:</translation>
    </message>
    <message>
        <source>Read Only</source>
        <translation>Sola lettura</translation>
    </message>
</context>
<context>
    <name>DlgWifiSelect</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Wireless networkresource</source>
        <translation>Reti wireless</translation>
    </message>
</context>
<context>
    <name>DlgWifiSettings</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Wi-Fi Settings</source>
        <translation>Impostazioni Wi-Fi</translation>
    </message>
    <message>
        <source>Wifi Settings</source>
        <translation>Impostazioni Wi-Fi</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>SSID:</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Seleziona...</translation>
    </message>
    <message>
        <source>Working Mode:</source>
        <translation>Modalità operativa:</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Infrastruttura</translation>
    </message>
    <message>
        <source>Ad-Hoc</source>
        <translation>Ad-Hoc</translation>
    </message>
    <message>
        <source>Security Mode:</source>
        <translation>Modalità di sicurezza:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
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
        <translation>Tipo di crittografia:</translation>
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
        <translation>Modalità di autenticazione:</translation>
    </message>
    <message>
        <source>Open Mode</source>
        <translation>Modalità aperta</translation>
    </message>
    <message>
        <source>Shared Mode</source>
        <translation>Modalità condivisa</translation>
    </message>
    <message>
        <source>Key Length:</source>
        <translation>Lunghezza chiave:</translation>
    </message>
    <message>
        <source>64bit</source>
        <translation>64 bit</translation>
    </message>
    <message>
        <source>128bit</source>
        <translation>128 bit</translation>
    </message>
    <message>
        <source>152bit</source>
        <translation>152 bit</translation>
    </message>
    <message>
        <source>Key Type:</source>
        <translation>Tipo di chiave:</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Esadecimale</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>Key 1</source>
        <translation>Chiave 1</translation>
    </message>
    <message>
        <source>Key 2</source>
        <translation>Chiave 2</translation>
    </message>
    <message>
        <source>Key 3</source>
        <translation>Chiave 3</translation>
    </message>
    <message>
        <source>Key 4</source>
        <translation>Chiave 4</translation>
    </message>
    <message>
        <source>Authentication Type:</source>
        <translation>Tipo di autenticazione:</translation>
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
        <translation>Identità anonima:</translation>
    </message>
    <message>
        <source>Identity:</source>
        <translation>Identità:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>EAPOL Version:</source>
        <translation>Versione EAPOL:</translation>
    </message>
    <message>
        <source>Inner Authentication Type:</source>
        <translation>Tipo di autenticazione interna:</translation>
    </message>
    <message>
        <source>PEAP Version:</source>
        <translation>Versione PEAP:</translation>
    </message>
    <message>
        <source>PEAP Label:</source>
        <translation>Etichetta PEAP:</translation>
    </message>
    <message>
        <source>CA Certificate:</source>
        <translation>Certificato CA:</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>User Certificate:</source>
        <translation>Certificato utente:</translation>
    </message>
    <message>
        <source>Private key Certificate:</source>
        <translation>Certificato chiave privata:</translation>
    </message>
    <message>
        <source>WPS</source>
        <translation>WPS</translation>
    </message>
    <message>
        <source>Device PIN:</source>
        <translation>PIN dispositivo:</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Connect Type:</source>
        <translation>Tipo di connessione:</translation>
    </message>
    <message>
        <source>PBC</source>
        <translation>PBC</translation>
    </message>
    <message>
        <source>AP PIN</source>
        <translation>PIN AP</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>Router PIN Code:</source>
        <translation>Codice PIN del router:</translation>
    </message>
    <message>
        <source>Wlan Settings</source>
        <translation>Impostazioni WLAN</translation>
    </message>
    <message>
        <source>NIC Mode:</source>
        <translation>Modalità scheda rete:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Indirizzo IP:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Subnet mask:</translation>
    </message>
    <message>
        <source>Default Gateway:</source>
        <translation>Gateway predefinito:</translation>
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
        <translation>Attiva DHCP:</translation>
    </message>
    <message>
        <source>Obtain DNS Auto</source>
        <translation>Ottieni DNS automaticamente</translation>
    </message>
</context>
<context>
    <name>CBackupDialogBase</name>
    <message>
        <source>Select backup device</source>
        <translation>Seleziona dispositivo di backup</translation>
    </message>
</context>
<context>
    <name>CDeviceLogBackup</name>
    <message>
        <source>Disk List:</source>
        <translation>Elenco dischi:</translation>
    </message>
    <message>
        <source>Free Space:1000M</source>
        <translation>Spazio libero: 1000M</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>Avanzamento:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arresta</translation>
    </message>
    <message>
        <source>No enough space, operation cannot continue.</source>
        <translation>Spazio insufficiente, impossibile continuare l&apos;operazione.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Backup device not exist</source>
        <translation>Il dispositivo di backup non esiste</translation>
    </message>
    <message>
        <source>Device do not have log</source>
        <translation>Il dispositivo non ha log</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Failed to backup files!</source>
        <translation>Backup dei file non riuscito!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Free Space(MB):</source>
        <translation>Spazio libero (MB):</translation>
    </message>
    <message>
        <source>Failed to get available backup disk information!</source>
        <translation>Impossibile ottenere le informazioni sui dischi di backup disponibili!</translation>
    </message>
    <message>
        <source>Please select backup device.</source>
        <translation>Selezionare il dispositivo di backup.</translation>
    </message>
    <message>
        <source>Backup is complete.</source>
        <translation>Backup completato.</translation>
    </message>
    <message>
        <source>File backup abnormal!</source>
        <translation>Backup dei file anomalo!</translation>
    </message>
</context>
<context>
    <name>CExportPicture</name>
    <message>
        <source>File Path:</source>
        <translation>Percorso file:</translation>
    </message>
    <message>
        <source>All selected files size:</source>
        <translation>Dimensione di tutti i file selezionati:</translation>
    </message>
    <message>
        <source>Export File:</source>
        <translation>File esportazione:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arresta</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>Avanzamento:</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>Il percorso del file non può essere vuoto.</translation>
    </message>
    <message>
        <source>Process(%1%):</source>
        <translation>Avanzamento (%1%):</translation>
    </message>
    <message>
        <source>Export pictures successful:(%1), failed:(%2)</source>
        <translation>Immagini esportate: (%1), non riuscite: (%2)</translation>
    </message>
</context>
<context>
    <name>CHDDDrawFrame</name>
    <message>
        <source>Ordinary Record:</source>
        <translation>Registrazione ordinaria:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Draw Frame Record:</source>
        <translation>Registrazione a frame estratti:</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Immagine:</translation>
    </message>
</context>
<context>
    <name>CHDDGroupAttribute</name>
    <message>
        <source>Camera </source>
        <translation>Telecamera </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>Telecamera IP </translation>
    </message>
    <message>
        <source>HDD Group </source>
        <translation>Gruppo HDD </translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
</context>
<context>
    <name>CNFSSettings</name>
    <message>
        <source>IP Address is not correct.</source>
        <translation>L&apos;indirizzo IP non è corretto.</translation>
    </message>
    <message>
        <source>Please input file path.</source>
        <translation>Inserire il percorso del file.</translation>
    </message>
    <message>
        <source>NFS already exists.</source>
        <translation>Questo NFS esiste già.</translation>
    </message>
    <message>
        <source>Please input the IP address</source>
        <translation>Inserire l&apos;indirizzo IP</translation>
    </message>
    <message>
        <source>File Path cannot contain the following symbol (&apos;).</source>
        <translation>Il percorso del file non può contenere il simbolo seguente (&apos;).</translation>
    </message>
    <message>
        <source>Only support 1 IP SAN.</source>
        <translation>È supportato un solo IP SAN.</translation>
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
        <translation>Spazio necessario per il backup:</translation>
    </message>
    <message>
        <source>Device doesn&apos;t support this function.</source>
        <translation>Il dispositivo non supporta questa funzione.</translation>
    </message>
    <message>
        <source>No enough space, operation cannot continue.</source>
        <translation>Spazio insufficiente, impossibile continuare l&apos;operazione.</translation>
    </message>
    <message>
        <source>Cannot find the disk.</source>
        <translation>Impossibile trovare il disco.</translation>
    </message>
    <message>
        <source>File backup in progress.</source>
        <translation>Backup dei file in corso.</translation>
    </message>
    <message>
        <source>Failed to backup files!</source>
        <translation>Backup dei file non riuscito!</translation>
    </message>
    <message>
        <source>Free Space(MB):</source>
        <translation>Spazio libero (MB):</translation>
    </message>
    <message>
        <source>Failed to get available backup disk information!</source>
        <translation>Impossibile ottenere le informazioni sui dischi di backup disponibili!</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>The files size is bigger then free space, are you sure you want to continue?</source>
        <translation>La dimensione dei file supera lo spazio libero, continuare?</translation>
    </message>
    <message>
        <source>File backup abnormal!</source>
        <translation>Backup dei file anomalo!</translation>
    </message>
</context>
<context>
    <name>CRemoteControlSet</name>
    <message>
        <source>Remote Control Arm/Disarm:</source>
        <translation>Inserimento/disinserimento da telecomando:</translation>
    </message>
    <message>
        <source>Delay Time:</source>
        <translation>Ritardo:</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Impostazione</translation>
    </message>
    <message>
        <source>Remote Control Study:</source>
        <translation>Apprendimento telecomando:</translation>
    </message>
    <message>
        <source>Remote control arm successful.</source>
        <translation>Inserimento da telecomando riuscito.</translation>
    </message>
    <message>
        <source>Remote control disarm successful.</source>
        <translation>Disinserimento da telecomando riuscito.</translation>
    </message>
    <message>
        <source>Remote control study successful.</source>
        <translation>Apprendimento del telecomando riuscito.</translation>
    </message>
    <message>
        <source>Wireless magnetic door detector study successful.</source>
        <translation>Apprendimento del contatto magnetico wireless riuscito.</translation>
    </message>
    <message>
        <source>Remote control arm failed!</source>
        <translation>Inserimento da telecomando non riuscito!</translation>
    </message>
    <message>
        <source>Remote control disarm failed!</source>
        <translation>Disinserimento da telecomando non riuscito!</translation>
    </message>
    <message>
        <source>Remote control study failed!</source>
        <translation>Apprendimento del telecomando non riuscito!</translation>
    </message>
    <message>
        <source>Wireless magnetic door detector study failed!</source>
        <translation>Apprendimento del contatto magnetico wireless non riuscito!</translation>
    </message>
    <message>
        <source>Remote Control Arm</source>
        <translation>Inserimento da telecomando</translation>
    </message>
    <message>
        <source>Remote Control Disarm</source>
        <translation>Disinserimento da telecomando</translation>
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
        <translation>personalizzato</translation>
    </message>
    <message>
        <source>Remote Control Study</source>
        <translation>Apprendimento telecomando</translation>
    </message>
    <message>
        <source>Wireless Magnetic Door Detector Study</source>
        <translation>Apprendimento contatto magnetico wireless</translation>
    </message>
    <message>
        <source>Delay time ranges from 0 to 300.</source>
        <translation>Il ritardo deve essere compreso tra 0 e 300.</translation>
    </message>
    <message>
        <source>Delay time is empty.</source>
        <translation>Il ritardo è vuoto.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
</context>
<context>
    <name>DlgNFSSettings</name>
    <message>
        <source>No.</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Server IP</source>
        <translation>IP server</translation>
    </message>
    <message>
        <source>File Path</source>
        <translation>Percorso file</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
</context>
<context>
    <name>HDDAttribute</name>
    <message>
        <source>HDD No.:</source>
        <translation>N. HDD:</translation>
    </message>
    <message>
        <source>HDD Array No.:</source>
        <translation>N. gruppo HDD:</translation>
    </message>
    <message>
        <source>Attribute:</source>
        <translation>Attributo:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Redundant</source>
        <translation>Ridondante</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Sola lettura</translation>
    </message>
</context>
<context>
    <name>HDDGroupAttribute</name>
    <message>
        <source>HDD Array No.</source>
        <translation>N. gruppo HDD</translation>
    </message>
</context>
<context>
    <name>RemoteBackup</name>
    <message>
        <source>Backup Device:</source>
        <translation>Dispositivo di backup:</translation>
    </message>
    <message>
        <source>Free Space:1000M</source>
        <translation>Spazio libero: 1000M</translation>
    </message>
    <message>
        <source>Space required for backup:1000.00MB</source>
        <translation>Spazio necessario per il backup: 1000.00 MB</translation>
    </message>
    <message>
        <source>Backup Player</source>
        <translation>Lettore di backup</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>Avanzamento:</translation>
    </message>
    <message>
        <source>Get Disk Info</source>
        <translation>Info disco</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arresta</translation>
    </message>
</context>
<context>
    <name>CPlaybackWnd</name>
    <message>
        <source>No remote record privilege.</source>
        <translation>Nessun permesso di registrazione remota.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arresta</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lento</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Veloce</translation>
    </message>
    <message>
        <source>Single Frame</source>
        <translation>Fotogramma singolo</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Zoom digitale</translation>
    </message>
    <message>
        <source>Tag Control</source>
        <translation>Gestione etichette</translation>
    </message>
    <message>
        <source>Smart Search</source>
        <translation>Ricerca intelligente</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Cattura</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Avvia registrazione</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Attiva audio</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Istantanea</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>No remote playback privilege.</source>
        <translation>Nessun permesso di riproduzione remota.</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Disattiva audio</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Arresta registrazione</translation>
    </message>
    <message>
        <source>Playback complete.</source>
        <translation>Riproduzione completata.</translation>
    </message>
    <message>
        <source>Network exception occurs during VOD, VOD is terminated.</source>
        <translation>Eccezione di rete durante il VOD, VOD interrotto.</translation>
    </message>
    <message>
        <source>Synchronizing</source>
        <translation>Sincronizzazione</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Esci da schermo intero</translation>
    </message>
    <message>
        <source>Please stop download first.</source>
        <translation>Arrestare prima il download.</translation>
    </message>
    <message>
        <source>Add Custom Tag</source>
        <translation>Aggiungi etichetta personalizzata</translation>
    </message>
    <message>
        <source>Tag files edit</source>
        <translation>Modifica file etichette</translation>
    </message>
    <message>
        <source>Draw the search area first.</source>
        <translation>Disegnare prima l&apos;area di ricerca.</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Cerca...</translation>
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
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Show Alarm History</source>
        <translation>Cronologia allarmi</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>Cancella allarme</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifica</translation>
    </message>
</context>
<context>
    <name>CEMapAddHotspot</name>
    <message>
        <source>Associated Camera</source>
        <translation>Telecamera associata</translation>
    </message>
    <message>
        <source>Hotspot Name</source>
        <translation>Nome punto attivo</translation>
    </message>
    <message>
        <source>Hotspot Color</source>
        <translation>Colore punto attivo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bianco</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grigio</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Nero</translation>
    </message>
    <message>
        <source>Please select a camera.</source>
        <translation>Selezionare una telecamera.</translation>
    </message>
</context>
<context>
    <name>CEMapAddHotspotClass</name>
    <message>
        <source>Hotspot Name:</source>
        <translation>Nome punto attivo:</translation>
    </message>
    <message>
        <source>Associated Camera:</source>
        <translation>Telecamera associata:</translation>
    </message>
    <message>
        <source>Hotspot Color:</source>
        <translation>Colore punto attivo:</translation>
    </message>
</context>
<context>
    <name>CEMapAddRegion</name>
    <message>
        <source>Associated Map</source>
        <translation>Mappa associata</translation>
    </message>
    <message>
        <source>HotRegion Name</source>
        <translation>Nome zona attiva</translation>
    </message>
    <message>
        <source>HotRegion Color</source>
        <translation>Colore zona attiva</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bianco</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grigio</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Nero</translation>
    </message>
    <message>
        <source>Please select a map.</source>
        <translation>Selezionare una mappa.</translation>
    </message>
</context>
<context>
    <name>CEMapAddRegionClass</name>
    <message>
        <source>HotRegion Name:</source>
        <translation>Nome zona attiva:</translation>
    </message>
    <message>
        <source>Associated Map:</source>
        <translation>Mappa associata:</translation>
    </message>
    <message>
        <source>HotRegion Color:</source>
        <translation>Colore zona attiva:</translation>
    </message>
</context>
<context>
    <name>CEMapItemDialog</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Il nome non può essere vuoto.</translation>
    </message>
</context>
<context>
    <name>CEMapAddMap</name>
    <message>
        <source>Map Information</source>
        <translation>Informazioni mappa</translation>
    </message>
    <message>
        <source>Open Image File</source>
        <translation>Apri file immagine</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.bmp)</source>
        <translation>File immagine (*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Il nome non può essere vuoto.</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>Il percorso del file non può essere vuoto.</translation>
    </message>
    <message>
        <source>This file is not exist.</source>
        <translation>Questo file non esiste.</translation>
    </message>
    <message>
        <source>Load map file failed.</source>
        <translation>Caricamento del file mappa non riuscito.</translation>
    </message>
    <message>
        <source>The map picture is too large.</source>
        <translation>L&apos;immagine della mappa è troppo grande.</translation>
    </message>
</context>
<context>
    <name>CEMapInputInfo</name>
    <message>
        <source>Map Name:</source>
        <translation>Nome mappa:</translation>
    </message>
    <message>
        <source>Map Path:</source>
        <translation>Percorso mappa:</translation>
    </message>
</context>
<context>
    <name>CEMapPreviewBottom</name>
    <message>
        <source>Snapshot</source>
        <translation>Istantanea</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>Voice Talk</source>
        <translation>Interfono</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Zoom digitale</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>Configura telecamera</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voce</translation>
    </message>
</context>
<context>
    <name>CEMapPreviewPlayDlg</name>
    <message>
        <source>Reconnect successful.</source>
        <translation>Riconnessione riuscita.</translation>
    </message>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>Impossibile ottenere il flusso, riconnessione in corso.</translation>
    </message>
    <message>
        <source>Voice talk exception.</source>
        <translation>Eccezione interfono.</translation>
    </message>
</context>
<context>
    <name>CElectronicMap</name>
    <message>
        <source>Use multiple keywords separated by spaces.</source>
        <translation>Separare più parole chiave con spazi.</translation>
    </message>
    <message>
        <source>Search hotspot...</source>
        <translation>Cerca punto attivo...</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>Espandi tutto</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Comprimi tutto</translation>
    </message>
    <message>
        <source>There is not the map file.</source>
        <translation>Il file della mappa non esiste.</translation>
    </message>
    <message>
        <source>The map picture is too large.</source>
        <translation>L&apos;immagine della mappa è troppo grande.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>It will delete the hotspots and hotregions on this map.Are you sure you want to delete this map?</source>
        <translation>Verranno eliminati i punti attivi e le zone attive di questa mappa. Eliminare questa mappa?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this hotspot?</source>
        <translation>Eliminare questo punto attivo?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the hotregions?</source>
        <translation>Eliminare le zone attive?</translation>
    </message>
    <message>
        <source>There is no camera.</source>
        <translation>Nessuna telecamera.</translation>
    </message>
    <message>
        <source>Add Hotspot</source>
        <translation>Aggiungi punto attivo</translation>
    </message>
    <message>
        <source>There is no camera, or all cameras connected with the hotspots.</source>
        <translation>Nessuna telecamera, oppure tutte le telecamere sono già collegate a punti attivi.</translation>
    </message>
    <message>
        <source>Modify Hotspot</source>
        <translation>Modifica punto attivo</translation>
    </message>
    <message>
        <source>There is no map.</source>
        <translation>Nessuna mappa.</translation>
    </message>
    <message>
        <source>Add HotRegion</source>
        <translation>Aggiungi zona attiva</translation>
    </message>
    <message>
        <source>There is no map, or all maps connected with the hotregions.</source>
        <translation>Nessuna mappa, oppure tutte le mappe sono già collegate a zone attive.</translation>
    </message>
    <message>
        <source>Modify HotRegion</source>
        <translation>Modifica zona attiva</translation>
    </message>
    <message>
        <source>Only the cameras of this map&apos;s group can be placed on it.</source>
        <translation>Su questa mappa si possono posizionare solo le telecamere del gruppo della mappa.</translation>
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
        <translation>Adattamento ottimale</translation>
    </message>
    <message>
        <source>Add a map</source>
        <translation>Aggiungi mappa</translation>
    </message>
    <message>
        <source>There is not the map file.</source>
        <translation>Il file della mappa non esiste.</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>Cancella allarme</translation>
    </message>
    <message>
        <source>Return to Parent Map</source>
        <translation>Torna alla mappa superiore</translation>
    </message>
    <message>
        <source>Map View</source>
        <translation>Vista mappa</translation>
    </message>
    <message>
        <source>Edit Map</source>
        <translation>Modifica mappa</translation>
    </message>
    <message>
        <source>Modify Emap</source>
        <translation>Modifica mappa</translation>
    </message>
    <message>
        <source>Remove Emap</source>
        <translation>Rimuovi mappa</translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation>Aggiungi telecamera</translation>
    </message>
    <message>
        <source>Modify Camera</source>
        <translation>Modifica telecamera</translation>
    </message>
    <message>
        <source>Remove Camera</source>
        <translation>Rimuovi telecamera</translation>
    </message>
    <message>
        <source>Add HotRegion</source>
        <translation>Aggiungi zona attiva</translation>
    </message>
    <message>
        <source>Modify HotRegion</source>
        <translation>Modifica zona attiva</translation>
    </message>
    <message>
        <source>Remove HotRegion</source>
        <translation>Rimuovi zona attiva</translation>
    </message>
</context>
<context>
    <name>CHotRegionNode</name>
    <message>
        <source>HotRegion</source>
        <translation>Zona attiva</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Allarme</translation>
    </message>
    <message>
        <source>Go to map</source>
        <translation>Vai alla mappa</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>Cancella allarme</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifica</translation>
    </message>
</context>
<context>
    <name>CArrayQuickConfigDlg</name>
    <message>
        <source>Failed to quick create array.</source>
        <translation>Creazione rapida dell&apos;array non riuscita.</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Il nome non può essere vuoto.</translation>
    </message>
    <message>
        <source>Device is quick-creating array now...</source>
        <translation>Il dispositivo sta creando rapidamente l&apos;array...</translation>
    </message>
    <message>
        <source>Quick create array successfully.</source>
        <translation>Creazione rapida dell&apos;array riuscita.</translation>
    </message>
    <message>
        <source>Quick create array abnormally.</source>
        <translation>La creazione rapida dell&apos;array è terminata in modo anomalo.</translation>
    </message>
</context>
<context>
    <name>CArrayQuickConfigDlgClass</name>
    <message>
        <source>Array Name:</source>
        <translation>Nome array:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stato:</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Avanzamento:</translation>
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
        <translation>Il nome non può essere vuoto.</translation>
    </message>
    <message>
        <source>Failed to create array!</source>
        <translation>Creazione dell&apos;array non riuscita!</translation>
    </message>
    <message>
        <source>Create array succeed.</source>
        <translation>Array creato.</translation>
    </message>
    <message>
        <source>Failed to get the information of physical disk!</source>
        <translation>Impossibile ottenere le informazioni del disco fisico!</translation>
    </message>
    <message>
        <source>Quickly Initialize</source>
        <translation>Inizializzazione rapida</translation>
    </message>
    <message>
        <source>Foreground Initialize</source>
        <translation>Inizializzazione in primo piano</translation>
    </message>
    <message>
        <source>Background Initialize</source>
        <translation>Inizializzazione in background</translation>
    </message>
    <message>
        <source>Not Initialized</source>
        <translation>Non inizializzato</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disco %1</translation>
    </message>
</context>
<context>
    <name>CCreateArrayDlgClass</name>
    <message>
        <source>Array Name:</source>
        <translation>Nome array:</translation>
    </message>
    <message>
        <source>Array Type:</source>
        <translation>Tipo di array:</translation>
    </message>
    <message>
        <source>Initialize Type:</source>
        <translation>Tipo di inizializzazione:</translation>
    </message>
    <message>
        <source>Physical Disk:</source>
        <translation>Disco fisico:</translation>
    </message>
    <message>
        <source>Array Capacity(GB):</source>
        <translation>Capacità array (GB):</translation>
    </message>
</context>
<context>
    <name>CCreateVirtualDiskDlg</name>
    <message>
        <source>Quickly Initialize</source>
        <translation>Inizializzazione rapida</translation>
    </message>
    <message>
        <source>Foreground Initialize</source>
        <translation>Inizializzazione in primo piano</translation>
    </message>
    <message>
        <source>Background Initialize</source>
        <translation>Inizializzazione in background</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Capacity(GB)</source>
        <translation>Capacità (GB)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Allocated</source>
        <translation>Allocato</translation>
    </message>
    <message>
        <source>Unallocated</source>
        <translation>Non allocato</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Il nome non può essere vuoto.</translation>
    </message>
    <message>
        <source>Capacity cannot be empty.</source>
        <translation>La capacità non può essere vuota.</translation>
    </message>
    <message>
        <source>Failed to create virtual disk!</source>
        <translation>Creazione del disco virtuale non riuscita!</translation>
    </message>
    <message>
        <source>Create virtual disk succeed.</source>
        <translation>Disco virtuale creato.</translation>
    </message>
    <message>
        <source>Delete Virtual Disk</source>
        <translation>Elimina disco virtuale</translation>
    </message>
    <message>
        <source>Delete virtual disk will make all the data of the virtual disk lost,are you sure you want to continue?</source>
        <translation>L&apos;eliminazione del disco virtuale comporta la perdita di tutti i suoi dati. Continuare?</translation>
    </message>
    <message>
        <source>Failed to delete virtual disk!</source>
        <translation>Eliminazione del disco virtuale non riuscita!</translation>
    </message>
    <message>
        <source>Delete virtual disk succeed.</source>
        <translation>Disco virtuale eliminato.</translation>
    </message>
    <message>
        <source>Failed to get array capacity allocation information!</source>
        <translation>Impossibile ottenere le informazioni di allocazione della capacità dell&apos;array!</translation>
    </message>
    <message>
        <source>Failed to get the information of virtual disk!</source>
        <translation>Impossibile ottenere le informazioni del disco virtuale!</translation>
    </message>
</context>
<context>
    <name>CCreateVirtualDiskDlgClass</name>
    <message>
        <source>Array Name:</source>
        <translation>Nome array:</translation>
    </message>
    <message>
        <source>Virtual Disk Name:</source>
        <translation>Nome disco virtuale:</translation>
    </message>
    <message>
        <source>Capacity(GB):</source>
        <translation>Capacità (GB):</translation>
    </message>
    <message>
        <source>Initialize Type:</source>
        <translation>Tipo di inizializzazione:</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
</context>
<context>
    <name>CMigrateArrayDlg</name>
    <message>
        <source>Disk %1</source>
        <translation>Disco %1</translation>
    </message>
    <message>
        <source>Failed to migrate array!</source>
        <translation>Migrazione dell&apos;array non riuscita!</translation>
    </message>
    <message>
        <source>This array cannot migrate to another RAID level.</source>
        <translation>Questo array non può migrare a un altro livello RAID.</translation>
    </message>
</context>
<context>
    <name>CMigrateArrayDlgClass</name>
    <message>
        <source>Array Name:</source>
        <translation>Nome array:</translation>
    </message>
    <message>
        <source>Array Type:</source>
        <translation>Tipo di array:</translation>
    </message>
    <message>
        <source>Array Disk:</source>
        <translation>Disco dell&apos;array:</translation>
    </message>
    <message>
        <source>Physical Disk:</source>
        <translation>Disco fisico:</translation>
    </message>
</context>
<context>
    <name>CRaidConfigDlg</name>
    <message>
        <source>HDD No.</source>
        <translation>N. HDD</translation>
    </message>
    <message>
        <source>Capacity(GB)</source>
        <translation>Capacità (GB)</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>Array</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>N. di serie</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Free Space(GB)/Capacity(GB)</source>
        <translation>Spazio libero (GB)/Capacità (GB)</translation>
    </message>
    <message>
        <source>Physical Disk</source>
        <translation>Disco fisico</translation>
    </message>
    <message>
        <source>Spare Disk</source>
        <translation>Disco di riserva</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Attività</translation>
    </message>
    <message>
        <source>Open Upgrade File</source>
        <translation>Apri file di aggiornamento</translation>
    </message>
    <message>
        <source>Upgrade Files</source>
        <translation>File di aggiornamento</translation>
    </message>
    <message>
        <source>Failure to obtain raid capability set! Error code:</source>
        <translation>Impossibile ottenere le capacità RAID! Codice di errore:</translation>
    </message>
    <message>
        <source>Failed to get the information of physical disk!</source>
        <translation>Impossibile ottenere le informazioni del disco fisico!</translation>
    </message>
    <message>
        <source>Failed to get the information of array!</source>
        <translation>Impossibile ottenere le informazioni dell&apos;array!</translation>
    </message>
    <message>
        <source>Failed to get the information of virtual disk!</source>
        <translation>Impossibile ottenere le informazioni del disco virtuale!</translation>
    </message>
    <message>
        <source>Non-Spare</source>
        <translation>Non di riserva</translation>
    </message>
    <message>
        <source>Set Spare</source>
        <translation>Imposta come riserva</translation>
    </message>
    <message>
        <source>Quick Config</source>
        <translation>Config. rapida</translation>
    </message>
    <message>
        <source>Create Array</source>
        <translation>Crea array</translation>
    </message>
    <message>
        <source>Failed to set the disk as Non-spare disk!</source>
        <translation>Impossibile impostare il disco come non di riserva!</translation>
    </message>
    <message>
        <source>Delete Array</source>
        <translation>Elimina array</translation>
    </message>
    <message>
        <source>Delete array will make all the data of the array lost,are you sure you want to continue?</source>
        <translation>L&apos;eliminazione dell&apos;array comporta la perdita di tutti i suoi dati. Continuare?</translation>
    </message>
    <message>
        <source>Failed to delete array!</source>
        <translation>Eliminazione dell&apos;array non riuscita!</translation>
    </message>
    <message>
        <source>Delete array succeed.</source>
        <translation>Array eliminato.</translation>
    </message>
    <message>
        <source>Rebuild Array</source>
        <translation>Ricostruisci array</translation>
    </message>
    <message>
        <source>Migrate Array</source>
        <translation>Migra array</translation>
    </message>
    <message>
        <source>Failed to get array capacity allocation information!</source>
        <translation>Impossibile ottenere le informazioni di allocazione della capacità dell&apos;array!</translation>
    </message>
    <message>
        <source>Create Virtual Disk</source>
        <translation>Crea disco virtuale</translation>
    </message>
    <message>
        <source>Failed to fix virtual disk!</source>
        <translation>Riparazione del disco virtuale non riuscita!</translation>
    </message>
    <message>
        <source>Fix virtual disk succeed.</source>
        <translation>Disco virtuale riparato.</translation>
    </message>
    <message>
        <source>Delete Virtual Disk</source>
        <translation>Elimina disco virtuale</translation>
    </message>
    <message>
        <source>Delete virtual disk will make all the data of the virtual disk lost,are you sure you want to continue?</source>
        <translation>L&apos;eliminazione del disco virtuale comporta la perdita di tutti i suoi dati. Continuare?</translation>
    </message>
    <message>
        <source>Failed to delete virtual disk!</source>
        <translation>Eliminazione del disco virtuale non riuscita!</translation>
    </message>
    <message>
        <source>Delete virtual disk succeed.</source>
        <translation>Disco virtuale eliminato.</translation>
    </message>
    <message>
        <source>Failed to get the information of RAID adapter!</source>
        <translation>Impossibile ottenere le informazioni dell&apos;adattatore RAID!</translation>
    </message>
    <message>
        <source>Save RAID adapter information succeed.</source>
        <translation>Informazioni dell&apos;adattatore RAID salvate.</translation>
    </message>
    <message>
        <source>Failed to save RAID adapter information!</source>
        <translation>Salvataggio delle informazioni dell&apos;adattatore RAID non riuscito!</translation>
    </message>
    <message>
        <source>Upgrade failed!</source>
        <translation>Aggiornamento non riuscito!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Upgrade is successful, please reboot remote device.</source>
        <translation>Aggiornamento riuscito, riavviare il dispositivo remoto.</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Riavvio non riuscito!</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>Riavvio riuscito.</translation>
    </message>
    <message>
        <source>Rescan raid succeed.</source>
        <translation>Nuova scansione del RAID riuscita.</translation>
    </message>
    <message>
        <source>Rescan raid failed.</source>
        <translation>Nuova scansione del RAID non riuscita.</translation>
    </message>
    <message>
        <source>Rescan raid, please don&apos;t close the window...</source>
        <translation>Nuova scansione del RAID in corso, non chiudere la finestra...</translation>
    </message>
    <message>
        <source>The device is not support.</source>
        <translation>Il dispositivo non lo supporta.</translation>
    </message>
    <message>
        <source>Unplug disk succeed.</source>
        <translation>Disco rimosso in modo sicuro.</translation>
    </message>
    <message>
        <source>Unplug disk failed.</source>
        <translation>Rimozione sicura del disco non riuscita.</translation>
    </message>
    <message>
        <source>Unplug disk, please don&apos;t close the window...</source>
        <translation>Rimozione del disco in corso, non chiudere la finestra...</translation>
    </message>
    <message>
        <source>The array is not exist.</source>
        <translation>L&apos;array non esiste.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Network is broken, unknown status.</source>
        <translation>Rete interrotta, stato sconosciuto.</translation>
    </message>
    <message>
        <source>Document language upgrade version does not match.</source>
        <translation>La lingua del file di aggiornamento non corrisponde.</translation>
    </message>
</context>
<context>
    <name>CRaidConfigDlgClass</name>
    <message>
        <source>Physical Disk</source>
        <translation>Disco fisico</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Riscansiona</translation>
    </message>
    <message>
        <source>Quick Config</source>
        <translation>Config. rapida</translation>
    </message>
    <message>
        <source>Create Array</source>
        <translation>Crea array</translation>
    </message>
    <message>
        <source>Set Spare</source>
        <translation>Imposta come riserva</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>Array</translation>
    </message>
    <message>
        <source>Unplug savely</source>
        <translation>Rimozione sicura</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Rebuild</source>
        <translation>Ricostruisci</translation>
    </message>
    <message>
        <source>Migrate</source>
        <translation>Migra</translation>
    </message>
    <message>
        <source>Create VD</source>
        <translation>Crea DV</translation>
    </message>
    <message>
        <source>Virtual Disk</source>
        <translation>Disco virtuale</translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Ripara</translation>
    </message>
    <message>
        <source>RAID Adapter</source>
        <translation>Adattatore RAID</translation>
    </message>
    <message>
        <source>Adapter Information</source>
        <translation>Informazioni adattatore</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versione:</translation>
    </message>
    <message>
        <source>Interface Number:</source>
        <translation>Numero di interfacce:</translation>
    </message>
    <message>
        <source>Interface Type:</source>
        <translation>Tipo di interfaccia:</translation>
    </message>
    <message>
        <source>Array Number:</source>
        <translation>Numero di array:</translation>
    </message>
    <message>
        <source>Virtual Disk Number:</source>
        <translation>Numero di dischi virtuali:</translation>
    </message>
    <message>
        <source>RAID Type:</source>
        <translation>Tipo di RAID:</translation>
    </message>
    <message>
        <source>Migrate Supported:</source>
        <translation>Migrazione supportata:</translation>
    </message>
    <message>
        <source>Expand Supported:</source>
        <translation>Espansione supportata:</translation>
    </message>
    <message>
        <source>Auto Rebuild</source>
        <translation>Ricostruzione automatica</translation>
    </message>
    <message>
        <source>Adapter Upgrade</source>
        <translation>Aggiornamento adattatore</translation>
    </message>
    <message>
        <source>Upgrade File:</source>
        <translation>File di aggiornamento:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Avanzamento:</translation>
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
        <translation>Disco %1</translation>
    </message>
    <message>
        <source>Failed to rebuild array!</source>
        <translation>Ricostruzione dell&apos;array non riuscita!</translation>
    </message>
    <message>
        <source>Rebuild array succeed.</source>
        <translation>Array ricostruito.</translation>
    </message>
</context>
<context>
    <name>CRebuildArrayDlgClass</name>
    <message>
        <source>Array Name:</source>
        <translation>Nome array:</translation>
    </message>
    <message>
        <source>Array Type:</source>
        <translation>Tipo di array:</translation>
    </message>
    <message>
        <source>Array Disk:</source>
        <translation>Disco dell&apos;array:</translation>
    </message>
    <message>
        <source>Physical Disk:</source>
        <translation>Disco fisico:</translation>
    </message>
</context>
<context>
    <name>CSetSpareDlg</name>
    <message>
        <source>Disk %1</source>
        <translation>Disco %1</translation>
    </message>
    <message>
        <source>Failed to set spare disk!</source>
        <translation>Impostazione del disco di riserva non riuscita!</translation>
    </message>
    <message>
        <source>Set spare disk succeed.</source>
        <translation>Disco di riserva impostato.</translation>
    </message>
</context>
<context>
    <name>CSetSpareDlgClass</name>
    <message>
        <source>Physical Disk:</source>
        <translation>Disco fisico:</translation>
    </message>
    <message>
        <source>Spare Disk Type:</source>
        <translation>Tipo di disco di riserva:</translation>
    </message>
    <message>
        <source>Global Spare Disk</source>
        <translation>Disco di riserva globale</translation>
    </message>
</context>
<context>
    <name>CDecoderOutputDialog</name>
    <message>
        <source>Modify Decoder Output</source>
        <translation>Modifica uscita decoder</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>The output name cannot be empty.</source>
        <translation>Il nome dell&apos;uscita non può essere vuoto.</translation>
    </message>
</context>
<context>
    <name>DlgTVWallDecOut</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Output Name:</source>
        <translation>Nome uscita:</translation>
    </message>
    <message>
        <source>Video Format:</source>
        <translation>Formato video:</translation>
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
        <translation>Formato schermo:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Risoluzione:</translation>
    </message>
</context>
<context>
    <name>Monitor</name>
    <message>
        <source>Start Decode</source>
        <translation>Avvia decodifica</translation>
    </message>
    <message>
        <source>Stop Decode</source>
        <translation>Arresta decodifica</translation>
    </message>
    <message>
        <source>Start Cycle Decode</source>
        <translation>Avvia decodifica ciclica</translation>
    </message>
    <message>
        <source>Stop Cycle Decode</source>
        <translation>Arresta decodifica ciclica</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Attiva audio</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Disattiva audio</translation>
    </message>
</context>
<context>
    <name>TvwallModeConfig</name>
    <message>
        <source>BNC Mode</source>
        <translation>Modalità BNC</translation>
    </message>
    <message>
        <source>VGA &amp;&amp; HDMI &amp;&amp; DVI Mode</source>
        <translation>Modalità VGA &amp;&amp; HDMI &amp;&amp; DVI</translation>
    </message>
    <message>
        <source>Mixed Mode</source>
        <translation>Modalità mista</translation>
    </message>
    <message>
        <source>Select Mode</source>
        <translation>Seleziona modalità</translation>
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
        <translation>Una divisione</translation>
    </message>
    <message>
        <source>Four Division</source>
        <translation>Quattro divisioni</translation>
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
        <translation>Allinea a sinistra</translation>
    </message>
    <message>
        <source>Align Rights</source>
        <translation>Allinea a destra</translation>
    </message>
    <message>
        <source>Align Tops</source>
        <translation>Allinea in alto</translation>
    </message>
    <message>
        <source>Align Bottoms</source>
        <translation>Allinea in basso</translation>
    </message>
    <message>
        <source>Make Same Horizontal Space</source>
        <translation>Stessa spaziatura orizzontale</translation>
    </message>
    <message>
        <source>Make Same Vertical Space</source>
        <translation>Stessa spaziatura verticale</translation>
    </message>
    <message>
        <source>Make Same Width</source>
        <translation>Stessa larghezza</translation>
    </message>
    <message>
        <source>Make Same Height</source>
        <translation>Stessa altezza</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>Espandi tutto</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Comprimi tutto</translation>
    </message>
    <message>
        <source>The monitor existing.</source>
        <translation>Il monitor esiste già.</translation>
    </message>
    <message>
        <source>No Available Decode Channels.</source>
        <translation>Nessun canale di decodifica disponibile.</translation>
    </message>
    <message>
        <source>VQ7100RT only support output at the same time.</source>
        <translation>Il VQ7100RT supporta una sola uscita alla volta.</translation>
    </message>
    <message>
        <source>Dynamic decode configuration save failed!</source>
        <translation>Salvataggio della configurazione di decodifica dinamica non riuscito!</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Salvataggio...</translation>
    </message>
    <message>
        <source>The layout is still being saved. The wall can be edited again once the decoders answer.</source>
        <translation>Il layout è ancora in fase di salvataggio. Il videowall potrà essere modificato di nuovo appena i decoder rispondono.</translation>
    </message>
    <message>
        <source>Start Dynamic Decode</source>
        <translation>Avvia decodifica dinamica</translation>
    </message>
    <message>
        <source>Camera is not online.</source>
        <translation>La telecamera non è online.</translation>
    </message>
    <message>
        <source>Zero channel is not support.</source>
        <translation>Il canale zero non è supportato.</translation>
    </message>
    <message>
        <source>Start Cycle Decode</source>
        <translation>Avvia decodifica ciclica</translation>
    </message>
    <message>
        <source>Unknow error!</source>
        <translation>Errore sconosciuto!</translation>
    </message>
    <message>
        <source>Can not get enable decode channel!</source>
        <translation>Impossibile ottenere un canale di decodifica attivo!</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Accesso non riuscito!</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Layout saved on %1; not sent to %2.</source>
        <translation>Layout salvato su %1; non inviato a %2.</translation>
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
        <translation>Gestione decoder</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operatore</translation>
    </message>
    <message>
        <source>Preview Mode</source>
        <translation>Modalità anteprima</translation>
    </message>
    <message>
        <source>Alarm Mode</source>
        <translation>Modalità allarme</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>Controllo PTZ</translation>
    </message>
    <message>
        <source>Start Decode</source>
        <translation>Avvia decodifica</translation>
    </message>
    <message>
        <source>Stop Decode</source>
        <translation>Arresta decodifica</translation>
    </message>
    <message>
        <source>Start Cycle Decode</source>
        <translation>Avvia decodifica ciclica</translation>
    </message>
    <message>
        <source>Stop Cycle Decode</source>
        <translation>Arresta decodifica ciclica</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>AddDVRWidgetClass</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Private Domain</source>
        <translation>Dominio privato</translation>
    </message>
    <message>
        <source>Add Thrid-Party IPC</source>
        <translation>Aggiungi IPC di terze parti</translation>
    </message>
    <message>
        <source>Nick Name:</source>
        <translation>Nome alternativo:</translation>
    </message>
    <message>
        <source>Protocol Type:</source>
        <translation>Tipo di protocollo:</translation>
    </message>
    <message>
        <source>IP Server</source>
        <translation>Server IP</translation>
    </message>
    <message>
        <source>OmDDNS</source>
        <translation>OmDDNS</translation>
    </message>
    <message>
        <source>Login Type:</source>
        <translation>Tipo di accesso:</translation>
    </message>
    <message>
        <source>IP/DDNS</source>
        <translation>IP/DDNS</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID dispositivo</translation>
    </message>
    <message>
        <source>IP/DDNS:</source>
        <translation>IP/DDNS:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Nome dispositivo:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Factroy Type:</source>
        <translation>Tipo di produttore:</translation>
    </message>
    <message>
        <source>Channel Number:</source>
        <translation>Canali:</translation>
    </message>
    <message>
        <source>Import to Group</source>
        <translation>Importa nel gruppo</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>N. di serie dispositivo:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>ID dispositivo:</translation>
    </message>
    <message>
        <source>Device Name / Serial No.</source>
        <translation>Nome dispositivo / n. di serie</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>Indirizzo server:</translation>
    </message>
    <message>
        <source>Server Port:</source>
        <translation>Porta server:</translation>
    </message>
    <message>
        <source>Device Domain Name:</source>
        <translation>Nome di dominio del dispositivo:</translation>
    </message>
</context>
<context>
    <name>CAddDeviceThread</name>
    <message>
        <source>Add Device</source>
        <translation>Aggiungi dispositivo</translation>
    </message>
    <message>
        <source>Add Decoder</source>
        <translation>Aggiungi decoder</translation>
    </message>
    <message>
        <source>Add NVR</source>
        <translation>Aggiungi NVR</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>Connessione al dispositivo non riuscita.</translation>
    </message>
    <message>
        <source>Import Camera</source>
        <translation>Importa telecamere</translation>
    </message>
</context>
<context>
    <name>CAddDvrLoginThread</name>
    <message>
        <source>Please wait...</source>
        <translation>Attendere...</translation>
    </message>
</context>
<context>
    <name>CBasePlayWnd</name>
    <message>
        <source>Player</source>
        <translation>Lettore</translation>
    </message>
    <message>
        <source>Start Local Playback</source>
        <translation>Avvia riproduzione locale</translation>
    </message>
    <message>
        <source>Stop Local Playback</source>
        <translation>Arresta riproduzione locale</translation>
    </message>
    <message>
        <source>Start playback failed!</source>
        <translation>Avvio della riproduzione non riuscito!</translation>
    </message>
    <message>
        <source>Select Video File</source>
        <translation>Seleziona file video</translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation>File video</translation>
    </message>
    <message>
        <source>The video file does not support voice.</source>
        <translation>Il file video non supporta l&apos;audio.</translation>
    </message>
    <message>
        <source>Snapshot failed!</source>
        <translation>Istantanea non riuscita!</translation>
    </message>
</context>
<context>
    <name>CBasePreviewPlayFrame</name>
    <message>
        <source>Start Preview Record</source>
        <translation>Avvia registrazione anteprima</translation>
    </message>
    <message>
        <source>Stop Preview Record</source>
        <translation>Arresta registrazione anteprima</translation>
    </message>
</context>
<context>
    <name>CBroadCastThread</name>
    <message>
        <source>Stop Broadcast</source>
        <translation>Arresta diffusione</translation>
    </message>
    <message>
        <source>No broadcast privilege.</source>
        <translation>Nessun permesso di diffusione.</translation>
    </message>
    <message>
        <source>Start broadcast failed!</source>
        <translation>Avvio della diffusione non riuscito!</translation>
    </message>
    <message>
        <source>Start Broadcast</source>
        <translation>Avvia diffusione</translation>
    </message>
</context>
<context>
    <name>CBroadCastWidget</name>
    <message>
        <source>Broadcast</source>
        <translation>Diffusione</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Elaborazione...</translation>
    </message>
    <message>
        <source>Start broadcast succeed.</source>
        <translation>Diffusione avviata.</translation>
    </message>
    <message>
        <source>Stop broadcast succeed.</source>
        <translation>Diffusione arrestata.</translation>
    </message>
</context>
<context>
    <name>CConfirmUpgradeDialog</name>
    <message>
        <source>Upgrade now?</source>
        <translation>Aggiornare ora?</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Password mismatch!</source>
        <translation>Password non corrispondente!</translation>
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
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Config.</translation>
    </message>
    <message>
        <source>Show online devices</source>
        <translation>Mostra dispositivi online</translation>
    </message>
</context>
<context>
    <name>CDevinfoMoreWidget</name>
    <message>
        <source>Get Device information failed.</source>
        <translation>Impossibile ottenere le informazioni del dispositivo.</translation>
    </message>
    <message>
        <source>Get Disk Capacity information failed.</source>
        <translation>Impossibile ottenere le informazioni sulla capacità dei dischi.</translation>
    </message>
    <message>
        <source>Total Disk Capacity(GB):</source>
        <translation>Capacità totale dischi (GB):</translation>
    </message>
    <message>
        <source>Total Free Space(GB):</source>
        <translation>Spazio libero totale (GB):</translation>
    </message>
</context>
<context>
    <name>CDisplayPicture</name>
    <message>
        <source>Local Snapshots</source>
        <translation>Istantanee locali</translation>
    </message>
    <message>
        <source>The start time should be earlier than  end time.</source>
        <translation>L&apos;ora di inizio deve precedere l&apos;ora di fine.</translation>
    </message>
    <message>
        <source>Only support the snapshot query within one month period.</source>
        <translation>La ricerca delle istantanee è limitata a un periodo di un mese.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Percorso:</translation>
    </message>
    <message>
        <source>Create Time:</source>
        <translation>Data di creazione:</translation>
    </message>
    <message>
        <source>Size(KB):</source>
        <translation>Dimensione (KB):</translation>
    </message>
    <message>
        <source>The size of file(s) should be less than 5M.</source>
        <translation>La dimensione dei file deve essere inferiore a 5 MB.</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Istantanea</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>Elimina file</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected files?</source>
        <translation>Eliminare i file selezionati?</translation>
    </message>
    <message>
        <source>Remove file failed!</source>
        <translation>Rimozione del file non riuscita!</translation>
    </message>
    <message>
        <source>No backup capture file privilege.</source>
        <translation>Nessun permesso di backup dei file di cattura.</translation>
    </message>
    <message>
        <source>Please choose a picture.</source>
        <translation>Scegliere un&apos;immagine.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Some files are already exist, do you want overwrite them?</source>
        <translation>Alcuni file esistono già, sovrascriverli?</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Scrittura...</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>File immagine</translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation>File video</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>Save as successed.</source>
        <translation>Salvataggio con nome riuscito.</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Save as failed!</source>
        <translation>Salvataggio con nome non riuscito!</translation>
    </message>
</context>
<context>
    <name>CDisplayPlayBackVideo</name>
    <message>
        <source>Size(MB):</source>
        <translation>Dimensione (MB):</translation>
    </message>
    <message>
        <source>Local Clips</source>
        <translation>Clip locali</translation>
    </message>
    <message>
        <source>No backup record file privilege.</source>
        <translation>Nessun permesso di backup dei file di registrazione.</translation>
    </message>
    <message>
        <source>Please choose a clip.</source>
        <translation>Scegliere una clip.</translation>
    </message>
    <message>
        <source>The size of file(s) should be less then 5M.</source>
        <translation>La dimensione dei file deve essere inferiore a 5 MB.</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registrazione</translation>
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
        <translation>Il nome non può essere vuoto.</translation>
    </message>
    <message>
        <source>This group name already exist.</source>
        <translation>Questo nome di gruppo esiste già.</translation>
    </message>
</context>
<context>
    <name>CGuideDialog</name>
    <message>
        <source>Guide</source>
        <translation>Procedura guidata</translation>
    </message>
    <message>
        <source>Entering Guide</source>
        <translation>Avvio della procedura guidata</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Successivo</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Completato</translation>
    </message>
</context>
<context>
    <name>CGuideDialogClass</name>
    <message>
        <source>Welcome to the Vantic monitoring camera add Wizard</source>
        <translation>Benvenuti nella procedura guidata di aggiunta telecamere di sorveglianza di Vantic</translation>
    </message>
    <message>
        <source>This wizard helps you configure Vantic needed to run the monitoring camera are added,to ensure the normal operation of.</source>
        <translation>Questa procedura guidata aiuta ad aggiungere le telecamere di sorveglianza necessarie al normale funzionamento di Vantic.</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Aggiungi dispositivo</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Aggiungi gruppo</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Add Success</source>
        <translation>Aggiunta riuscita</translation>
    </message>
    <message>
        <source>Device management or import camera all can add device</source>
        <translation>Sia la gestione dispositivi sia l&apos;importazione telecamere permettono di aggiungere dispositivi</translation>
    </message>
    <message>
        <source>This software is a packet based on control camera management</source>
        <translation>Questo software gestisce le telecamere per gruppi</translation>
    </message>
    <message>
        <source>Please choose to import into group of monitoring camera are introduced</source>
        <translation>Scegliere il gruppo in cui importare le telecamere di sorveglianza</translation>
    </message>
    <message>
        <source>Add camera success!</source>
        <translation>Telecamera aggiunta!</translation>
    </message>
</context>
<context>
    <name>CImportComboBoxModel</name>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
</context>
<context>
    <name>CImportDevTree</name>
    <message>
        <source>Login failed!</source>
        <translation>Accesso non riuscito!</translation>
    </message>
</context>
<context>
    <name>CImportGroupWidget</name>
    <message>
        <source>No add group privilege.</source>
        <translation>Nessun permesso di aggiungere gruppi.</translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation>È stato raggiunto il numero massimo di gruppi.</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Aggiungi gruppo</translation>
    </message>
    <message>
        <source>No modify group privilege.</source>
        <translation>Nessun permesso di modificare gruppi.</translation>
    </message>
    <message>
        <source>Modify Group</source>
        <translation>Modifica gruppo</translation>
    </message>
    <message>
        <source>No modify stream privilege.</source>
        <translation>Nessun permesso di modificare flussi.</translation>
    </message>
    <message>
        <source>Modify Camera</source>
        <translation>Modifica telecamera</translation>
    </message>
    <message>
        <source>No remove stream privilege.</source>
        <translation>Nessun permesso di rimuovere flussi.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>This camera is at preview or playback. Are you sure want to delete?</source>
        <translation>Questa telecamera è in anteprima o in riproduzione. Eliminarla comunque?</translation>
    </message>
    <message>
        <source>Remove Camera</source>
        <translation>Rimuovi telecamera</translation>
    </message>
    <message>
        <source>No remove group privilege.</source>
        <translation>Nessun permesso di rimuovere gruppi.</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback in this group. Are you sure want to delete?</source>
        <translation>Una telecamera di questo gruppo è in anteprima o in riproduzione. Eliminarlo comunque?</translation>
    </message>
    <message>
        <source>Are you sure want to delete?</source>
        <translation>Eliminare?</translation>
    </message>
    <message>
        <source>Remove Group</source>
        <translation>Rimuovi gruppo</translation>
    </message>
    <message>
        <source>No operate stream privilege.</source>
        <translation>Nessun permesso di operare sui flussi.</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback in this group.</source>
        <translation>Una telecamera di questo gruppo è in anteprima o in riproduzione.</translation>
    </message>
    <message>
        <source>Move cameras failed!</source>
        <translation>Spostamento delle telecamere non riuscito!</translation>
    </message>
    <message>
        <source>This group has maximum cameras.</source>
        <translation>Questo gruppo contiene già il numero massimo di telecamere.</translation>
    </message>
    <message>
        <source>The failed cameras(s) are:</source>
        <translation>Telecamere non riuscite:</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Update Camera Name</source>
        <translation>Rinomina telecamera</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>Espandi tutto</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Comprimi tutto</translation>
    </message>
    <message>
        <source>Update camera name failed!</source>
        <translation>Ridenominazione della telecamera non riuscita!</translation>
    </message>
</context>
<context>
    <name>CImportGroupWidgetClass</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
</context>
<context>
    <name>CImportStream</name>
    <message>
        <source>Please select a group.</source>
        <translation>Selezionare un gruppo.</translation>
    </message>
    <message>
        <source>Please select a single group.</source>
        <translation>Selezionare un solo gruppo.</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Importazione non riuscita!</translation>
    </message>
    <message>
        <source>Already has maximum cameras.</source>
        <translation>È già stato raggiunto il numero massimo di telecamere.</translation>
    </message>
    <message>
        <source>This group has maximum cameras.</source>
        <translation>Questo gruppo contiene già il numero massimo di telecamere.</translation>
    </message>
    <message>
        <source>The failed channel(s) are:</source>
        <translation>Canali non riusciti:</translation>
    </message>
    <message>
        <source>The selected channel(s) are already existed in the group.</source>
        <translation>I canali selezionati esistono già nel gruppo.</translation>
    </message>
    <message>
        <source>All channel(s) of this device are already existed in the group.</source>
        <translation>Tutti i canali di questo dispositivo esistono già nel gruppo.</translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation>Importazione riuscita!</translation>
    </message>
    <message>
        <source>Please select camera.</source>
        <translation>Selezionare una telecamera.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Some camera under this group is being previewed. Are you sure to stop?</source>
        <translation>Una telecamera di questo gruppo è in anteprima. Arrestarla?</translation>
    </message>
    <message>
        <source>Import Camera</source>
        <translation>Importa telecamere</translation>
    </message>
    <message>
        <source>This Group is cycle previewing. Are you sure to stop?</source>
        <translation>Questo gruppo è in anteprima ciclica. Arrestarla?</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>Connessione al dispositivo non riuscita.</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>È stato raggiunto il numero massimo di dispositivi.</translation>
    </message>
    <message>
        <source>Add DVR</source>
        <translation>Aggiungi DVR</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Aggiungi dispositivo</translation>
    </message>
    <message>
        <source>No modify device privilege.</source>
        <translation>Nessun permesso di modificare dispositivi.</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Impostazioni di connessione</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Modify Device</source>
        <translation>Modifica dispositivo</translation>
    </message>
    <message>
        <source>No remove device privilege.</source>
        <translation>Nessun permesso di rimuovere dispositivi.</translation>
    </message>
    <message>
        <source>There is some channel at preview or playback in this device. Are you sure to delete?</source>
        <translation>Un canale di questo dispositivo è in anteprima o in riproduzione. Eliminarlo comunque?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected device?</source>
        <translation>Eliminare il dispositivo selezionato?</translation>
    </message>
    <message>
        <source>Remove Device</source>
        <translation>Rimuovi dispositivo</translation>
    </message>
    <message>
        <source>No add group privilege.</source>
        <translation>Nessun permesso di aggiungere gruppi.</translation>
    </message>
    <message>
        <source>No remote config privilege.</source>
        <translation>Nessun permesso di configurazione remota.</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Accesso non riuscito!</translation>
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
        <translation>Seleziona dispositivo</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Aggiungi dispositivo</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>Espandi tutto</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Comprimi tutto</translation>
    </message>
    <message>
        <source>Import Select</source>
        <translation>Importa selezione</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>Importa tutto</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppo</translation>
    </message>
</context>
<context>
    <name>CLineEditDialog</name>
    <message>
        <source>Edit Tag</source>
        <translation>Modifica etichetta</translation>
    </message>
    <message>
        <source>Tag Time:</source>
        <translation>Ora etichetta:</translation>
    </message>
    <message>
        <source>Tag Name:</source>
        <translation>Nome etichetta:</translation>
    </message>
    <message>
        <source>Tag name cannot be empty.</source>
        <translation>Il nome dell&apos;etichetta non può essere vuoto.</translation>
    </message>
</context>
<context>
    <name>CMainViewMulit</name>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>This operation will stop current group cycle, do you want continue?</source>
        <translation>Questa operazione arresterà il ciclo del gruppo corrente, continuare?</translation>
    </message>
    <message>
        <source>This group is cycle preivewing. Are you sure to stop?</source>
        <translation>Questo gruppo è in anteprima ciclica. Arrestarla?</translation>
    </message>
    <message>
        <source>This operation will stop preview, do you want continue?</source>
        <translation>Questa operazione arresterà l&apos;anteprima, continuare?</translation>
    </message>
    <message>
        <source>Search failed!</source>
        <translation>Ricerca non riuscita!</translation>
    </message>
    <message>
        <source>Stop Cycling</source>
        <translation>Arresta ciclo</translation>
    </message>
    <message>
        <source>Start Cycling</source>
        <translation>Avvia ciclo</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Arresta registrazione</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Avvia registrazione</translation>
    </message>
    <message>
        <source>No email privilege.</source>
        <translation>Nessun permesso e-mail.</translation>
    </message>
    <message>
        <source>Do you want to configure email?</source>
        <translation>Configurare l&apos;e-mail?</translation>
    </message>
    <message>
        <source>Synchronize time successful.</source>
        <translation>Ora sincronizzata.</translation>
    </message>
    <message>
        <source>Get stream state failed.</source>
        <translation>Impossibile ottenere lo stato del flusso.</translation>
    </message>
    <message>
        <source>Relay</source>
        <translation>Inoltrata</translation>
    </message>
</context>
<context>
    <name>CMainViewMulitWndClass</name>
    <message>
        <source>Start Viewing</source>
        <translation>Avvia visualizzazione</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Email(less 5M)</source>
        <translation>E-mail (meno di 5 MB)</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Schermo</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Istantanea</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Avvia registrazione</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Successivo</translation>
    </message>
    <message>
        <source>Start Cycling</source>
        <translation>Avvia ciclo</translation>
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
        <translation>Avvia riproduzione</translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <translation>Arresta riproduzione</translation>
    </message>
</context>
<context>
    <name>CModifyPasswordDialog</name>
    <message>
        <source>Current password is insecure, please change the password.</source>
        <translation>La password corrente non è sicura, cambiarla.</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Nuova password:</translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation>Conferma password:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>La password non può essere vuota.</translation>
    </message>
    <message>
        <source>Password can contain only letters, digits and ASCII symbols.</source>
        <translation>La password può contenere solo lettere, cifre e simboli ASCII.</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>Le password digitate non corrispondono.</translation>
    </message>
    <message>
        <source>Please do not use original password!</source>
        <translation>Non usare la password originale!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Password changed successfully!</source>
        <translation>Password modificata!</translation>
    </message>
    <message>
        <source>Password changed failed!</source>
        <translation>Modifica della password non riuscita!</translation>
    </message>
</context>
<context>
    <name>CPTZAddPatrolPath</name>
    <message>
        <source>Patrol time ranges from 1 to 30.</source>
        <translation>Il tempo di pattugliamento deve essere compreso tra 1 e 30.</translation>
    </message>
    <message>
        <source>Patrol speed ranges from 1 to 40.</source>
        <translation>La velocità di pattugliamento deve essere compresa tra 1 e 40.</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Preset:</translation>
    </message>
    <message>
        <source>Patrol Time:</source>
        <translation>Tempo di pattugliamento:</translation>
    </message>
    <message>
        <source>Patrol Speed:</source>
        <translation>Velocità di pattugliamento:</translation>
    </message>
</context>
<context>
    <name>CPTZControlClass</name>
    <message>
        <source>One-Touch Focus</source>
        <translation>Messa a fuoco rapida</translation>
    </message>
    <message>
        <source>3D Positioning</source>
        <translation>Posizionamento 3D</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Luce</translation>
    </message>
    <message>
        <source>Wiper</source>
        <translation>Tergicristallo</translation>
    </message>
    <message>
        <source>Lens Initialization</source>
        <translation>Inizializzazione obiettivo</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Pattern</translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation>Pattuglia</translation>
    </message>
</context>
<context>
    <name>CPTZControlWnd</name>
    <message>
        <source>controls PTZ failed.</source>
        <translation>Controllo PTZ non riuscito.</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Onekey focus failed.</source>
        <translation>Messa a fuoco rapida non riuscita.</translation>
    </message>
    <message>
        <source>Reset length failed.</source>
        <translation>Ripristino dell&apos;obiettivo non riuscito.</translation>
    </message>
    <message>
        <source>Preset </source>
        <translation>Preset </translation>
    </message>
    <message>
        <source>Call Preset</source>
        <translation>Richiama preset</translation>
    </message>
    <message>
        <source>Add/Modify Preset</source>
        <translation>Aggiungi/modifica preset</translation>
    </message>
    <message>
        <source>Remove Preset</source>
        <translation>Rimuovi preset</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Call Pattern</source>
        <translation>Richiama pattern</translation>
    </message>
    <message>
        <source>Stop Pattern</source>
        <translation>Arresta pattern</translation>
    </message>
    <message>
        <source>Start Recording Pattern</source>
        <translation>Avvia registrazione pattern</translation>
    </message>
    <message>
        <source>Stop Recording Pattern</source>
        <translation>Arresta registrazione pattern</translation>
    </message>
    <message>
        <source>Call Patrol</source>
        <translation>Richiama pattugliamento</translation>
    </message>
    <message>
        <source>Stop Patrol</source>
        <translation>Arresta pattugliamento</translation>
    </message>
    <message>
        <source>Modify patrol point</source>
        <translation>Modifica punto di pattugliamento</translation>
    </message>
    <message>
        <source>Add Preset</source>
        <translation>Aggiungi preset</translation>
    </message>
    <message>
        <source>Modify Preset</source>
        <translation>Modifica preset</translation>
    </message>
    <message>
        <source>This preset name already exist.</source>
        <translation>Questo nome di preset esiste già.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Are you sure want to delete?</source>
        <translation>Eliminare?</translation>
    </message>
    <message>
        <source>Delete preset failed: </source>
        <translation>Eliminazione del preset non riuscita: </translation>
    </message>
    <message>
        <source>Delete preset success.</source>
        <translation>Preset eliminato.</translation>
    </message>
    <message>
        <source>Please stop recording pattern!</source>
        <translation>Arrestare la registrazione del pattern!</translation>
    </message>
    <message>
        <source>Time can&apos;t be empty.</source>
        <translation>Il tempo non può essere vuoto.</translation>
    </message>
    <message>
        <source>Speed can&apos;t be empty.</source>
        <translation>La velocità non può essere vuota.</translation>
    </message>
    <message>
        <source>The total patrol path number has already achieved maximum.</source>
        <translation>Il numero totale di percorsi di pattugliamento ha raggiunto il massimo.</translation>
    </message>
    <message>
        <source>Add patrol point</source>
        <translation>Aggiungi punto di pattugliamento</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>Traccia %1</translation>
    </message>
</context>
<context>
    <name>CPageMgr</name>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>This operation will stop all cycle preview, do you want continue?</source>
        <translation>Questa operazione arresterà tutte le anteprime cicliche, continuare?</translation>
    </message>
</context>
<context>
    <name>CPicturePlayWnd</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Successivo</translation>
    </message>
    <message>
        <source>Picture Player</source>
        <translation>Visualizzatore immagini</translation>
    </message>
    <message>
        <source>The picture could not be downloaded.</source>
        <translation>Impossibile scaricare l&apos;immagine.</translation>
    </message>
</context>
<context>
    <name>CPlayBackWidget</name>
    <message>
        <source>Window</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>Espandi tutto</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Comprimi tutto</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Do you want to stop playback?</source>
        <translation>Arrestare la riproduzione?</translation>
    </message>
    <message>
        <source>Card cannot be empty.</source>
        <translation>La carta non può essere vuota.</translation>
    </message>
    <message>
        <source>Remote Recording Files Query</source>
        <translation>Ricerca file di registrazione remoti</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Etichetta</translation>
    </message>
    <message>
        <source>Smart Search</source>
        <translation>Ricerca intelligente</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Cerca...</translation>
    </message>
    <message>
        <source>Please select a camera to search.</source>
        <translation>Selezionare una telecamera da cercare.</translation>
    </message>
    <message>
        <source>Set Synchronizing playback failed!</source>
        <translation>Impostazione della riproduzione sincronizzata non riuscita!</translation>
    </message>
    <message>
        <source>Set volume failed!</source>
        <translation>Impostazione del volume non riuscita!</translation>
    </message>
    <message>
        <source>Draw Area</source>
        <translation>Disegna area</translation>
    </message>
    <message>
        <source>All Area</source>
        <translation>Tutta l&apos;area</translation>
    </message>
    <message>
        <source>Clear Area</source>
        <translation>Cancella area</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Previous Event</source>
        <translation>Evento precedente</translation>
    </message>
    <message>
        <source>Next Event</source>
        <translation>Evento successivo</translation>
    </message>
    <message>
        <source>Close Analysis</source>
        <translation>Chiudi analisi</translation>
    </message>
    <message>
        <source>P2P</source>
        <translation>P2P</translation>
    </message>
    <message>
        <source>Relay</source>
        <translation>Inoltrata</translation>
    </message>
</context>
<context>
    <name>CPlayWndFrame</name>
    <message>
        <source>Digital Zoom</source>
        <translation>Zoom digitale</translation>
    </message>
</context>
<context>
    <name>CPlaybackDownLoad</name>
    <message>
        <source>Wait</source>
        <translation>In attesa</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Ora di inizio</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Ora di fine</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation>Nome etichetta</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>Ora etichetta</translation>
    </message>
    <message>
        <source>Files download</source>
        <translation>Download file</translation>
    </message>
    <message>
        <source>The segment</source>
        <translation>Il segmento</translation>
    </message>
    <message>
        <source>the start time should be earlier than end time.</source>
        <translation>l&apos;ora di inizio deve precedere l&apos;ora di fine.</translation>
    </message>
    <message>
        <source>The time cross.</source>
        <translation>Gli orari si sovrappongono.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>Avvio del download remoto non riuscito!</translation>
    </message>
    <message>
        <source>Flow control set when downloading.</source>
        <translation>Controllo di flusso impostato durante il download.</translation>
    </message>
    <message>
        <source>Flow control set successful.</source>
        <translation>Controllo di flusso impostato.</translation>
    </message>
    <message>
        <source>Flow control set failed.</source>
        <translation>Impostazione del controllo di flusso non riuscita.</translation>
    </message>
    <message>
        <source>Start Remote Files Download</source>
        <translation>Avvia download file remoti</translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation>Arresto manuale</translation>
    </message>
    <message>
        <source>Stop Remote Files Download</source>
        <translation>Arresta download file remoti</translation>
    </message>
    <message>
        <source>Download Completed.</source>
        <translation>Download completato.</translation>
    </message>
    <message>
        <source>Download Exception.</source>
        <translation>Eccezione di download.</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>Eccezione di download</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Download in corso</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>Download completato</translation>
    </message>
</context>
<context>
    <name>CPlaybackDownloadClass</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Download By File</source>
        <translation>Scarica per file</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Ora di inizio</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Ora di fine</translation>
    </message>
    <message>
        <source>Time Period 1</source>
        <translation>Periodo 1</translation>
    </message>
    <message>
        <source>Time Period 2</source>
        <translation>Periodo 2</translation>
    </message>
    <message>
        <source>Time Period 3</source>
        <translation>Periodo 3</translation>
    </message>
    <message>
        <source>Time Period 4</source>
        <translation>Periodo 4</translation>
    </message>
    <message>
        <source>Download By Time</source>
        <translation>Scarica per ora</translation>
    </message>
    <message>
        <source>Download Tags</source>
        <translation>Scarica etichette</translation>
    </message>
    <message>
        <source>All selected files size:</source>
        <translation>Dimensione di tutti i file selezionati:</translation>
    </message>
    <message>
        <source>The remaining disk space size:</source>
        <translation>Spazio su disco residuo:</translation>
    </message>
    <message>
        <source>Flow Control(kbps):</source>
        <translation>Controllo di flusso (kbps):</translation>
    </message>
    <message>
        <source>ranges from 0 to 49152</source>
        <translation>da 0 a 49152</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Imposta</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arresta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>CPlaybackEditTag</name>
    <message>
        <source>Index</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation>Nome etichetta</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>Ora etichetta</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Please stop download tag first.</source>
        <translation>Arrestare prima il download dell&apos;etichetta.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the tag?</source>
        <translation>Eliminare l&apos;etichetta?</translation>
    </message>
</context>
<context>
    <name>CPlaybackSearchThread</name>
    <message>
        <source>Search for label files failed.</source>
        <translation>Ricerca dei file di etichette non riuscita.</translation>
    </message>
    <message>
        <source>Searching completed.</source>
        <translation>Ricerca completata.</translation>
    </message>
    <message>
        <source>no smart file.</source>
        <translation>nessun file intelligente.</translation>
    </message>
    <message>
        <source>Failed to find file camera(s) are:</source>
        <translation>Telecamere per cui non è stato trovato alcun file:</translation>
    </message>
</context>
<context>
    <name>CPlaybackTagToolBar</name>
    <message>
        <source>Quick Add Tag</source>
        <translation>Aggiunta rapida etichetta</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>Aggiunta etichetta personalizzata</translation>
    </message>
    <message>
        <source>Edit Tag</source>
        <translation>Modifica etichetta</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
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
        <translation>Tipo di file:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Synchronous Playback</source>
        <translation>Riproduzione sincronizzata</translation>
    </message>
    <message>
        <source>Synchronous</source>
        <translation>Sincronizzata</translation>
    </message>
    <message>
        <source>Query By Card No.</source>
        <translation>Ricerca per n. carta</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>StopAll</source>
        <translation>Arresta tutto</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Schermo intero</translation>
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
        <translation>Aggiunta rapida etichetta</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>Aggiunta etichetta personalizzata</translation>
    </message>
    <message>
        <source>DownLoad Tag</source>
        <translation>Scarica etichetta</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Istantanea</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Avvia registrazione</translation>
    </message>
    <message>
        <source>Start Talking</source>
        <translation>Avvia interfono</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>Stato telecamera</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>Configura telecamera</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>Arresta anteprima</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Cambia</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Attiva audio</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Zoom digitale</translation>
    </message>
    <message>
        <source>Open Voice</source>
        <translation>Attiva voce</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arresta</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Veloce</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lento</translation>
    </message>
    <message>
        <source>Single Frame</source>
        <translation>Fotogramma singolo</translation>
    </message>
    <message>
        <source>tracking zoom ratio</source>
        <translation>rapporto di zoom di inseguimento</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Indietro</translation>
    </message>
</context>
<context>
    <name>CPreviewPlayDlg</name>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Preview failed!</source>
        <translation>Anteprima non riuscita!</translation>
    </message>
</context>
<context>
    <name>CPreviewPlayWnd</name>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>Impossibile ottenere il flusso, riconnessione in corso.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>No preview privilege.</source>
        <translation>Nessun permesso di anteprima.</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Arresta registrazione</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Avvia registrazione</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Disattiva audio</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Attiva audio</translation>
    </message>
    <message>
        <source>The disk free space is not enough for recording.</source>
        <translation>Spazio libero su disco insufficiente per la registrazione.</translation>
    </message>
    <message>
        <source>Reconnect successful.</source>
        <translation>Riconnessione riuscita.</translation>
    </message>
    <message>
        <source>start 3D position failed.</source>
        <translation>Avvio del posizionamento 3D non riuscito.</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Normal Play</source>
        <translation>Riproduzione normale</translation>
    </message>
    <message>
        <source> No remote record privilege.</source>
        <translation> Nessun permesso di registrazione remota.</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>Avvio della registrazione non riuscito.</translation>
    </message>
    <message>
        <source>Add tag failed!</source>
        <translation>Aggiunta dell&apos;etichetta non riuscita!</translation>
    </message>
    <message>
        <source>Please stop download first.</source>
        <translation>Arrestare prima il download.</translation>
    </message>
    <message>
        <source>Add Custom Tag</source>
        <translation>Aggiungi etichetta personalizzata</translation>
    </message>
    <message>
        <source>Files download</source>
        <translation>Download file</translation>
    </message>
    <message>
        <source>Playback finished.</source>
        <translation>Riproduzione terminata.</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Arresta registrazione</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Avvia registrazione</translation>
    </message>
    <message>
        <source>Close Voice</source>
        <translation>Disattiva voce</translation>
    </message>
    <message>
        <source>Open Voice</source>
        <translation>Attiva voce</translation>
    </message>
    <message>
        <source>Download complete!</source>
        <translation>Download completato!</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Istantanea</translation>
    </message>
    <message>
        <source>Start Talking</source>
        <translation>Avvia interfono</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>Controllo PTZ</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>Stato telecamera</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>Configura telecamera</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Sincronizza ora</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>Arresta anteprima</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Riproduzione</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Esci da schermo intero</translation>
    </message>
    <message>
        <source>Start intelligent analysis</source>
        <translation>Avvia analisi intelligente</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arresta</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Veloce</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lento</translation>
    </message>
    <message>
        <source>Play Single Frame</source>
        <translation>Riproduci fotogramma singolo</translation>
    </message>
    <message>
        <source>Quick Add Tag</source>
        <translation>Aggiunta rapida etichetta</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>Aggiunta etichetta personalizzata</translation>
    </message>
    <message>
        <source>Download Tag</source>
        <translation>Scarica etichetta</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Stop Talking</source>
        <translation>Arresta interfono</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Get Intelligent State failed.</source>
        <translation>Impossibile ottenere lo stato intelligente.</translation>
    </message>
    <message>
        <source>Start Record</source>
        <translation>Avvia registrazione</translation>
    </message>
    <message>
        <source>This camera is recording, continue will stop recording first. Are you sure you want to continue?</source>
        <translation>Questa telecamera sta registrando; continuando la registrazione verrà prima arrestata. Continuare?</translation>
    </message>
    <message>
        <source>Voice talk exception.</source>
        <translation>Eccezione interfono.</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>Attivazione dell&apos;audio non riuscita.</translation>
    </message>
    <message>
        <source>Synchronize time successful.</source>
        <translation>Ora sincronizzata.</translation>
    </message>
    <message>
        <source>Stop intelligent analysis</source>
        <translation>Arresta analisi intelligente</translation>
    </message>
    <message>
        <source>Failed to start intelligent analysis.</source>
        <translation>Avvio dell&apos;analisi intelligente non riuscito.</translation>
    </message>
    <message>
        <source>Failed to stop intelligent analysis</source>
        <translation>Arresto dell&apos;analisi intelligente non riuscito</translation>
    </message>
    <message>
        <source>Failed to get the tracking zoom ratio value.</source>
        <translation>Impossibile ottenere il rapporto di zoom di inseguimento.</translation>
    </message>
    <message>
        <source>Failed to get the tracking zoom ratio value </source>
        <translation>Impossibile ottenere il rapporto di zoom di inseguimento </translation>
    </message>
    <message>
        <source>Failed to set the tracking zoom ratio value</source>
        <translation>Impostazione del rapporto di zoom di inseguimento non riuscita</translation>
    </message>
</context>
<context>
    <name>CRemotePlayWnd</name>
    <message>
        <source>Player</source>
        <translation>Lettore</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>Avvia riproduzione remota</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>Arresta riproduzione remota</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>Avvio della riproduzione remota non riuscito!</translation>
    </message>
    <message>
        <source>The video file does not support voice.</source>
        <translation>Il file video non supporta l&apos;audio.</translation>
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
        <translation>Nome etichetta</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>Ora etichetta</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Flow Control(kbps):</source>
        <translation>Controllo di flusso (kbps):</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Imposta</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arresta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>In attesa</translation>
    </message>
    <message>
        <source>Please select download file.</source>
        <translation>Selezionare il file da scaricare.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Nessun permesso di download remoto.</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>Avvio del download remoto non riuscito!</translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation>Arresto manuale</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>Eccezione di download</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Download in corso</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>Download completato</translation>
    </message>
    <message>
        <source>Download Completed.</source>
        <translation>Download completato.</translation>
    </message>
    <message>
        <source>Flow control set successful.</source>
        <translation>Controllo di flusso impostato.</translation>
    </message>
    <message>
        <source>Flow control set failed.</source>
        <translation>Impostazione del controllo di flusso non riuscita.</translation>
    </message>
</context>
<context>
    <name>CSCEServerCfgDlg</name>
    <message>
        <source>Resolution:</source>
        <translation>Risoluzione:</translation>
    </message>
    <message>
        <source>Max BitRate:</source>
        <translation>Bitrate max.:</translation>
    </message>
    <message>
        <source>Kbps</source>
        <translation>Kbps</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Fotogrammi al secondo:</translation>
    </message>
    <message>
        <source>Max bitrate ranges from 32 to 16384.</source>
        <translation>Il bitrate max. deve essere compreso tra 32 e 16384.</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Personalizza</translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation>Salvataggio non riuscito.</translation>
    </message>
    <message>
        <source>Max bit rate ranges from 32 to 16384.</source>
        <translation>Il bitrate max. deve essere compreso tra 32 e 16384.</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Salvataggio riuscito.</translation>
    </message>
</context>
<context>
    <name>CSoundTalkMgr</name>
    <message>
        <source>Start voice talking failed.</source>
        <translation>Avvio dell&apos;interfono non riuscito.</translation>
    </message>
</context>
<context>
    <name>CStreamStateClass</name>
    <message>
        <source>Group Name:</source>
        <translation>Nome gruppo:</translation>
    </message>
    <message>
        <source>Camera Name:</source>
        <translation>Nome telecamera:</translation>
    </message>
</context>
<context>
    <name>CStreamStateWnd</name>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Record Status</source>
        <translation>Stato registrazione</translation>
    </message>
    <message>
        <source>Signal Status</source>
        <translation>Stato segnale</translation>
    </message>
    <message>
        <source>Hardware Status</source>
        <translation>Stato hardware</translation>
    </message>
    <message>
        <source>Bitrate(Kbps)</source>
        <translation>Bitrate (Kbps)</translation>
    </message>
    <message>
        <source>Connect Number</source>
        <translation>Numero di connessioni</translation>
    </message>
    <message>
        <source>Connected IP Camera</source>
        <translation>Telecamera IP connessa</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>Stato telecamera</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>No Record</source>
        <translation>Nessuna registrazione</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Perdita</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Eccezione</translation>
    </message>
</context>
<context>
    <name>CTagTimeSlider</name>
    <message>
        <source>Edit tag</source>
        <translation>Modifica etichetta</translation>
    </message>
    <message>
        <source>Delete tag</source>
        <translation>Elimina etichetta</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the tag?</source>
        <translation>Eliminare l&apos;etichetta?</translation>
    </message>
</context>
<context>
    <name>CTimeSliderFilterPopup</name>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>CUiPlayerWndBottom</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
</context>
<context>
    <name>CyclePreviewCtrl</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Single Window Cycle</source>
        <translation>Ciclo su finestra singola</translation>
    </message>
    <message>
        <source>More Windows Cycle</source>
        <translation>Ciclo su più finestre</translation>
    </message>
    <message>
        <source>Dwell Time</source>
        <translation>Tempo di permanenza</translation>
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
        <translation>Impossibile configurare durante l&apos;anteprima.</translation>
    </message>
</context>
<context>
    <name>DeviceBroadCastModel</name>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Start Broadcast</source>
        <translation>Avvia diffusione</translation>
    </message>
    <message>
        <source>Stop Broadcast</source>
        <translation>Arresta diffusione</translation>
    </message>
    <message>
        <source>No broadcast privilege.</source>
        <translation>Nessun permesso di diffusione.</translation>
    </message>
    <message>
        <source>Start broadcast failed!</source>
        <translation>Avvio della diffusione non riuscito!</translation>
    </message>
</context>
<context>
    <name>MainViewBusiness</name>
    <message>
        <source>logins failed.</source>
        <translation>accessi non riusciti.</translation>
    </message>
    <message>
        <source>Synchronize time failed.</source>
        <translation>Sincronizzazione dell&apos;ora non riuscita.</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>Istantanea non riuscita.</translation>
    </message>
</context>
<context>
    <name>ModifyPasswordClass</name>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>La password non può contenere il simbolo seguente (&apos;).</translation>
    </message>
</context>
<context>
    <name>QtDscv</name>
    <message>
        <source>return</source>
        <translation>indietro</translation>
    </message>
    <message>
        <source>Online Device Monitor</source>
        <translation>Monitor dispositivi online</translation>
    </message>
    <message>
        <source>Basic Info</source>
        <translation>Info di base</translation>
    </message>
    <message>
        <source>Mac Address:</source>
        <translation>Indirizzo MAC:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Versione software:</translation>
    </message>
    <message>
        <source>Device Serial:</source>
        <translation>N. di serie dispositivo:</translation>
    </message>
    <message>
        <source>Network Info</source>
        <translation>Info di rete</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Indirizzo IP:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Subnet mask:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>La porta del dispositivo deve essere compresa tra 2000 e 65535.</translation>
    </message>
    <message>
        <source>Input Password to Modify Network Info:</source>
        <translation>Password per modificare le info di rete:</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Comeback Default Password</source>
        <translation>Ripristina password predefinita</translation>
    </message>
    <message>
        <source>Comeback</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Refresh(Dscv updates every 15 seconds)</source>
        <translation>Aggiorna (rilevamento ogni 15 secondi)</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>Seleziona dispositivo</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Please select a device.</source>
        <translation>Selezionare un dispositivo.</translation>
    </message>
    <message>
        <source>IP address cannot be empty.</source>
        <translation>L&apos;indirizzo IP non può essere vuoto.</translation>
    </message>
    <message>
        <source>IP Address not correct.</source>
        <translation>L&apos;indirizzo IP non è corretto.</translation>
    </message>
    <message>
        <source>Subnet mask cannot be empty.</source>
        <translation>La subnet mask non può essere vuota.</translation>
    </message>
    <message>
        <source>Subnet Mask not correct.</source>
        <translation>La subnet mask non è corretta.</translation>
    </message>
    <message>
        <source>Modify network parameter failed!</source>
        <translation>Modifica dei parametri di rete non riuscita!</translation>
    </message>
    <message>
        <source>Modify network parameter succeed.</source>
        <translation>Parametri di rete modificati.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>La password non può essere vuota.</translation>
    </message>
    <message>
        <source>Restore default password succeed.</source>
        <translation>Password predefinita ripristinata.</translation>
    </message>
    <message>
        <source>Restore default password failed!</source>
        <translation>Ripristino della password predefinita non riuscito!</translation>
    </message>
    <message>
        <source>These devices already exist.</source>
        <translation>Questi dispositivi esistono già.</translation>
    </message>
    <message>
        <source>This device already exist.</source>
        <translation>Questo dispositivo esiste già.</translation>
    </message>
    <message>
        <source>Are you sure you want to add these devices?</source>
        <translation>Aggiungere questi dispositivi?</translation>
    </message>
    <message>
        <source>Are you sure you want to add this device?</source>
        <translation>Aggiungere questo dispositivo?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Online Device</source>
        <translation>Dispositivo online</translation>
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
        <translation>Aggiunto</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Tipo di dispositivo</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Ora di inizio</translation>
    </message>
</context>
<context>
    <name>SnapShotDialog</name>
    <message>
        <source>Snapshot</source>
        <translation>Istantanea</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Seleziona file</translation>
    </message>
    <message>
        <source>Image Files(*.png *.jpg *jpeg *.bmp)</source>
        <translation>File immagine (*.png *.jpg *jpeg *.bmp)</translation>
    </message>
    <message>
        <source>Preview Snapshot File</source>
        <translation>File istantanea anteprima</translation>
    </message>
</context>
<context>
    <name>pAboutWnd</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Copyright (C) Vantic. All rights reserved.</source>
        <translation>Copyright (C) Vantic. Tutti i diritti riservati.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Vantic</source>
        <translation>Vantic</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versione:</translation>
    </message>
    <message>
        <source>v1.01.00.07</source>
        <translation>v1.01.00.07</translation>
    </message>
    <message>
        <source>Camera number for management:</source>
        <translation>Numero di telecamere gestite:</translation>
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
        <translation>Indirizzo allarme:</translation>
    </message>
    <message>
        <source>Alarm Type:</source>
        <translation>Tipo di allarme:</translation>
    </message>
    <message>
        <source>previous</source>
        <translation>precedente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Successivo</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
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
        <translation>velocità</translation>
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
        <translation>Modulo</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>velocità</translation>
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
        <translation>Nessuna pre-registrazione</translation>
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
        <translation>Nessun limite</translation>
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
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Duration ranges from 0 to 60.</source>
        <translation>La durata deve essere compresa tra 0 e 60.</translation>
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
        <translation>Pre-registrazione:</translation>
    </message>
    <message>
        <source>Post Record:</source>
        <translation>Post-registrazione:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Durata:</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Giorno</translation>
    </message>
    <message>
        <source>Redundant:</source>
        <translation>Ridondante:</translation>
    </message>
    <message>
        <source>Audio Record:</source>
        <translation>Registrazione audio:</translation>
    </message>
    <message>
        <source>Enable CABAC:</source>
        <translation>Attiva CABAC:</translation>
    </message>
</context>
<context>
    <name>AdvancedResolutionCfg</name>
    <message>
        <source>Full Frame</source>
        <translation>Frame intero</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Video &amp; Audio</source>
        <translation>Video e audio</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variabile</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>Costante</translation>
    </message>
    <message>
        <source>I frame interval ranges from 1 to 400.</source>
        <translation>L&apos;intervallo I-frame deve essere compreso tra 1 e 400.</translation>
    </message>
    <message>
        <source>Max bitrate ranges from 32 to 16384.</source>
        <translation>Il bitrate max. deve essere compreso tra 32 e 16384.</translation>
    </message>
    <message>
        <source>%1Kbps</source>
        <translation>%1Kbps</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>self-define</source>
        <translation>personalizzato</translation>
    </message>
    <message>
        <source>Max bitrate ranges from %1 to %2.</source>
        <translation>Il bitrate max. deve essere compreso tra %1 e %2.</translation>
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
        <translation>Bitrate max.:</translation>
    </message>
    <message>
        <source>I frame interval cannot be empty.</source>
        <translation>L&apos;intervallo I-frame non può essere vuoto.</translation>
    </message>
    <message>
        <source>Max bit rate cannot be empty.</source>
        <translation>Il bitrate max. non può essere vuoto.</translation>
    </message>
    <message>
        <source>Max bit rate ranges from 32 to 16384.</source>
        <translation>Il bitrate max. deve essere compreso tra 32 e 16384.</translation>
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
        <translation>Tipo di flusso:</translation>
    </message>
    <message>
        <source>Bitrate Type:</source>
        <translation>Tipo di bitrate:</translation>
    </message>
    <message>
        <source>Max Bitrate:</source>
        <translation>Bitrate max.:</translation>
    </message>
    <message>
        <source>Kbps</source>
        <translation>Kbps</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Fotogrammi al secondo:</translation>
    </message>
    <message>
        <source>Frame Type:</source>
        <translation>Tipo di frame:</translation>
    </message>
    <message>
        <source>I Frame Interval:</source>
        <translation>Intervallo I-frame:</translation>
    </message>
    <message>
        <source>Video Encode Type:</source>
        <translation>Tipo di codifica video:</translation>
    </message>
    <message>
        <source>Video Encode Complexity:</source>
        <translation>Complessità codifica video:</translation>
    </message>
    <message>
        <source>Enable Drawn Frame</source>
        <translation>Attiva frame di estrazione</translation>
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
        <translation>L&apos;intervallo deve essere compreso tra %1 e %2.</translation>
    </message>
    <message>
        <source>Count ranges from %1 to %2.</source>
        <translation>Il numero deve essere compreso tra %1 e %2.</translation>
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
        <translation>Continuo</translation>
    </message>
    <message>
        <source>Continuous:</source>
        <translation>Continuo:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Risoluzione:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualità:</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>Intervallo:</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Event:</source>
        <translation>Evento:</translation>
    </message>
    <message>
        <source>Count:</source>
        <translation>Numero:</translation>
    </message>
</context>
<context>
    <name>CCDParam</name>
    <message>
        <source>Default.</source>
        <translation>Predefinito.</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Salvataggio riuscito.</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Salvataggio non riuscito!</translation>
    </message>
    <message>
        <source>Input exposure time is not correct.</source>
        <translation>Il tempo di esposizione inserito non è corretto.</translation>
    </message>
    <message>
        <source>Save successful!</source>
        <translation>Salvataggio riuscito!</translation>
    </message>
    <message>
        <source> Network anomalies, %1 fails to obtain capability set. Error code: %2.</source>
        <translation> Anomalia di rete, %1 non riesce a ottenere le capacità. Codice di errore: %2.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Settings modified, do you want to save?</source>
        <translation>Impostazioni modificate, salvarle?</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Attiva</translation>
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
        <translation>Manuale</translation>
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
        <translation>Controllo automatico</translation>
    </message>
    <message>
        <source>Auto Trace</source>
        <translation>Inseguimento automatico</translation>
    </message>
    <message>
        <source>One Push</source>
        <translation>One Push</translation>
    </message>
    <message>
        <source>Indoor</source>
        <translation>Interno</translation>
    </message>
    <message>
        <source>Outdoor</source>
        <translation>Esterno</translation>
    </message>
    <message>
        <source>Outdoor Auto</source>
        <translation>Esterno automatico</translation>
    </message>
    <message>
        <source>SodiumLight Auto</source>
        <translation>Lampada al sodio automatico</translation>
    </message>
    <message>
        <source>Autotrace</source>
        <translation>Inseguimento automatico</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Personalizza</translation>
    </message>
    <message>
        <source>Auto Iris</source>
        <translation>Iris automatico</translation>
    </message>
    <message>
        <source>Manual Iris</source>
        <translation>Iris manuale</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Giorno</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Notte</translation>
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
        <translation>Modalità normale</translation>
    </message>
    <message>
        <source>Expert Mode</source>
        <translation>Modalità esperto</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Left-Right</source>
        <translation>Sinistra-destra</translation>
    </message>
    <message>
        <source>Up-Down</source>
        <translation>Su-giù</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>BNC Output</source>
        <translation>Uscita BNC</translation>
    </message>
    <message>
        <source>HDMI Disable</source>
        <translation>HDMI disattivato</translation>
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
        <translation>Parametri video</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>Bilanciamento del bianco</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Esposizione</translation>
    </message>
    <message>
        <source>WDR</source>
        <translation>WDR</translation>
    </message>
    <message>
        <source>Day Night Filter</source>
        <translation>Filtro giorno/notte</translation>
    </message>
    <message>
        <source>Gamma Correction</source>
        <translation>Correzione gamma</translation>
    </message>
    <message>
        <source>Digital Noise Reduction</source>
        <translation>Riduzione digitale del rumore</translation>
    </message>
    <message>
        <source>Back Light</source>
        <translation>Controluce</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Luminosità:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Contrasto:</translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation>Saturazione:</translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation>Tonalità:</translation>
    </message>
    <message>
        <source>Sharpness:</source>
        <translation>Nitidezza:</translation>
    </message>
    <message>
        <source>Gain:</source>
        <translation>Guadagno:</translation>
    </message>
    <message>
        <source>White Balance Mode:</source>
        <translation>Modalità bilanc. del bianco:</translation>
    </message>
    <message>
        <source>White Balance R Gain:</source>
        <translation>Guadagno R bilanc. bianco:</translation>
    </message>
    <message>
        <source>White Balance B Gain:</source>
        <translation>Guadagno B bilanc. bianco:</translation>
    </message>
    <message>
        <source>Exposure Mode:</source>
        <translation>Modalità di esposizione:</translation>
    </message>
    <message>
        <source>Exposure Time:</source>
        <translation>Tempo di esposizione:</translation>
    </message>
    <message>
        <source>us</source>
        <translation>µs</translation>
    </message>
    <message>
        <source>Iris Mode:</source>
        <translation>Modalità iris:</translation>
    </message>
    <message>
        <source>Auto Aperture Level:</source>
        <translation>Livello di apertura automatica:</translation>
    </message>
    <message>
        <source>WDR Mode:</source>
        <translation>Modalità WDR:</translation>
    </message>
    <message>
        <source>WDR Level 1:</source>
        <translation>Livello WDR 1:</translation>
    </message>
    <message>
        <source>WDR Level 2:</source>
        <translation>Livello WDR 2:</translation>
    </message>
    <message>
        <source>WDR Contrast:</source>
        <translation>Contrasto WDR:</translation>
    </message>
    <message>
        <source>Filter Mode:</source>
        <translation>Modalità filtro:</translation>
    </message>
    <message>
        <source>Day -&gt; Night:</source>
        <translation>Giorno -&gt; Notte:</translation>
    </message>
    <message>
        <source>Night -&gt; Day:</source>
        <translation>Notte -&gt; Giorno:</translation>
    </message>
    <message>
        <source>Filter Time:</source>
        <translation>Tempo filtro:</translation>
    </message>
    <message>
        <source>Gamma Correction:</source>
        <translation>Correzione gamma:</translation>
    </message>
    <message>
        <source>Correction level:</source>
        <translation>Livello di correzione:</translation>
    </message>
    <message>
        <source>Digital Noise Reduction:</source>
        <translation>Riduzione digitale del rumore:</translation>
    </message>
    <message>
        <source>DNR Level:</source>
        <translation>Livello DNR:</translation>
    </message>
    <message>
        <source>DNR Spectral Level:</source>
        <translation>Livello DNR spaziale:</translation>
    </message>
    <message>
        <source>DNR Temporal Level:</source>
        <translation>Livello DNR temporale:</translation>
    </message>
    <message>
        <source>Back Light Mode:</source>
        <translation>Modalità controluce:</translation>
    </message>
    <message>
        <source>Back Light Level:</source>
        <translation>Livello controluce:</translation>
    </message>
    <message>
        <source>Power Line Frequency:</source>
        <translation>Frequenza di rete:</translation>
    </message>
    <message>
        <source>Mirror:</source>
        <translation>Specchio:</translation>
    </message>
    <message>
        <source>Digital Zoom:</source>
        <translation>Zoom digitale:</translation>
    </message>
    <message>
        <source>Dead Pixel Detect:</source>
        <translation>Rilevamento pixel difettosi:</translation>
    </message>
    <message>
        <source>EPTZ:</source>
        <translation>EPTZ:</translation>
    </message>
    <message>
        <source>Local Output:</source>
        <translation>Uscita locale:</translation>
    </message>
    <message>
        <source>Line Encode:</source>
        <translation>Codifica linea:</translation>
    </message>
    <message>
        <source>Mode Trans:</source>
        <translation>Transizione modalità:</translation>
    </message>
    <message>
        <source>Scene Mode:</source>
        <translation>Modalità scena:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>CDecoderLogSearch</name>
    <message>
        <source>Alarm Input</source>
        <translation>Ingresso allarme</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Uscita allarme</translation>
    </message>
    <message>
        <source>Motion Detection Starts</source>
        <translation>Inizio rilevamento movimento</translation>
    </message>
    <message>
        <source>Motion Detection Stops</source>
        <translation>Fine rilevamento movimento</translation>
    </message>
    <message>
        <source>Video Tampering Starts</source>
        <translation>Inizio manomissione video</translation>
    </message>
    <message>
        <source>Video Tampering Stops</source>
        <translation>Fine manomissione video</translation>
    </message>
    <message>
        <source>Signal Lost</source>
        <translation>Segnale perso</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>Accesso illegale</translation>
    </message>
    <message>
        <source>HDD Full</source>
        <translation>HDD pieno</translation>
    </message>
    <message>
        <source>HDD Fault</source>
        <translation>Guasto HDD</translation>
    </message>
    <message>
        <source>DCD Lost</source>
        <translation>DCD perso</translation>
    </message>
    <message>
        <source>IP Address Conflict</source>
        <translation>Conflitto di indirizzo IP</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>Rete interrotta</translation>
    </message>
    <message>
        <source>Record Fault</source>
        <translation>Guasto di registrazione</translation>
    </message>
    <message>
        <source>IPC Link Disconnect</source>
        <translation>Collegamento IPC interrotto</translation>
    </message>
    <message>
        <source>Video Input Exception</source>
        <translation>Eccezione ingresso video</translation>
    </message>
    <message>
        <source>IP camera has duplicated IP address</source>
        <translation>La telecamera IP ha un indirizzo IP duplicato</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Accensione</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Spegnimento</translation>
    </message>
    <message>
        <source>Illegal Shutdown</source>
        <translation>Arresto anomalo</translation>
    </message>
    <message>
        <source>Local Reboot Device</source>
        <translation>Riavvio locale del dispositivo</translation>
    </message>
    <message>
        <source>Local Login</source>
        <translation>Accesso locale</translation>
    </message>
    <message>
        <source>Local Logout</source>
        <translation>Disconnessione locale</translation>
    </message>
    <message>
        <source>Local Settings</source>
        <translation>Impostazioni locali</translation>
    </message>
    <message>
        <source>Local Playback by File</source>
        <translation>Riproduzione locale per file</translation>
    </message>
    <message>
        <source>Local Playback by Time</source>
        <translation>Riproduzione locale per ora</translation>
    </message>
    <message>
        <source>Local Start Recording</source>
        <translation>Avvio locale della registrazione</translation>
    </message>
    <message>
        <source>Local Stop Recording</source>
        <translation>Arresto locale della registrazione</translation>
    </message>
    <message>
        <source>Local PTZ Control</source>
        <translation>Controllo PTZ locale</translation>
    </message>
    <message>
        <source>Local Preview</source>
        <translation>Anteprima locale</translation>
    </message>
    <message>
        <source>Local Time Configuration</source>
        <translation>Configurazione locale dell&apos;ora</translation>
    </message>
    <message>
        <source>Local Upgrade</source>
        <translation>Aggiornamento locale</translation>
    </message>
    <message>
        <source>Local Export Recording Files</source>
        <translation>Esportazione locale dei file di registrazione</translation>
    </message>
    <message>
        <source>Local Formating HDD</source>
        <translation>Formattazione locale HDD</translation>
    </message>
    <message>
        <source>Local Export Config File</source>
        <translation>Esportazione locale del file di configurazione</translation>
    </message>
    <message>
        <source>Local Import Config File</source>
        <translation>Importazione locale del file di configurazione</translation>
    </message>
    <message>
        <source>Local Backup File</source>
        <translation>Backup locale dei file</translation>
    </message>
    <message>
        <source>Local Lock Recording Files</source>
        <translation>Blocco locale dei file di registrazione</translation>
    </message>
    <message>
        <source>Local Unlock Recording Files</source>
        <translation>Sblocco locale dei file di registrazione</translation>
    </message>
    <message>
        <source>Manually Clear and Trigger Alarm Locally</source>
        <translation>Cancellazione e attivazione manuale locale dell&apos;allarme</translation>
    </message>
    <message>
        <source>Local Add IPC</source>
        <translation>Aggiunta locale IPC</translation>
    </message>
    <message>
        <source>Local Delete IPC</source>
        <translation>Eliminazione locale IPC</translation>
    </message>
    <message>
        <source>Local Configure IPC</source>
        <translation>Configurazione locale IPC</translation>
    </message>
    <message>
        <source>Local Start Backup</source>
        <translation>Avvio locale del backup</translation>
    </message>
    <message>
        <source>Local Stop Backup</source>
        <translation>Arresto locale del backup</translation>
    </message>
    <message>
        <source>Local Backup Start Time</source>
        <translation>Ora di inizio del backup locale</translation>
    </message>
    <message>
        <source>Local Backup End Time</source>
        <translation>Ora di fine del backup locale</translation>
    </message>
    <message>
        <source>Add Local Net Disk</source>
        <translation>Aggiunta locale disco di rete</translation>
    </message>
    <message>
        <source>Delete Local Net Disk</source>
        <translation>Eliminazione locale disco di rete</translation>
    </message>
    <message>
        <source>Configure Local Net Disk</source>
        <translation>Configurazione locale disco di rete</translation>
    </message>
    <message>
        <source>Remote Login</source>
        <translation>Accesso remoto</translation>
    </message>
    <message>
        <source>Remote Logout</source>
        <translation>Disconnessione remota</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>Avvio remoto della registrazione</translation>
    </message>
    <message>
        <source>Stop Start Recording</source>
        <translation>Arresto della registrazione avviata da remoto</translation>
    </message>
    <message>
        <source>Establish Transparent Channel</source>
        <translation>Apertura canale trasparente</translation>
    </message>
    <message>
        <source>Disconnect Transparent Channel</source>
        <translation>Chiusura canale trasparente</translation>
    </message>
    <message>
        <source>Get Parameters Remotely</source>
        <translation>Lettura remota dei parametri</translation>
    </message>
    <message>
        <source>Set Parameters Remotely</source>
        <translation>Impostazione remota dei parametri</translation>
    </message>
    <message>
        <source>Get Status Remotely</source>
        <translation>Lettura remota dello stato</translation>
    </message>
    <message>
        <source>Arm Software Remotely</source>
        <translation>Inserimento remoto software</translation>
    </message>
    <message>
        <source>Disarm Software Remotely</source>
        <translation>Disinserimento remoto software</translation>
    </message>
    <message>
        <source>Remote Reboot</source>
        <translation>Riavvio remoto</translation>
    </message>
    <message>
        <source>Voice Talking Starts</source>
        <translation>Inizio interfono</translation>
    </message>
    <message>
        <source>Voice Talking Ends</source>
        <translation>Fine interfono</translation>
    </message>
    <message>
        <source>Remote Upgrade</source>
        <translation>Aggiornamento remoto</translation>
    </message>
    <message>
        <source>Playback by File Remotely</source>
        <translation>Riproduzione remota per file</translation>
    </message>
    <message>
        <source>Playback by Time Remotely</source>
        <translation>Riproduzione remota per ora</translation>
    </message>
    <message>
        <source>PTZ Control Remotely</source>
        <translation>Controllo PTZ remoto</translation>
    </message>
    <message>
        <source>Remote Format HDD</source>
        <translation>Formattazione remota HDD</translation>
    </message>
    <message>
        <source>Remote Shutdown</source>
        <translation>Spegnimento remoto</translation>
    </message>
    <message>
        <source>Remote Lock File</source>
        <translation>Blocco remoto dei file</translation>
    </message>
    <message>
        <source>Remote Unlock File</source>
        <translation>Sblocco remoto dei file</translation>
    </message>
    <message>
        <source>Remote Export Config File</source>
        <translation>Esportazione remota del file di configurazione</translation>
    </message>
    <message>
        <source>Remote Import Config File</source>
        <translation>Importazione remota del file di configurazione</translation>
    </message>
    <message>
        <source>Export Recording Files Remotely</source>
        <translation>Esportazione remota dei file di registrazione</translation>
    </message>
    <message>
        <source>Remote Manual Alarm</source>
        <translation>Allarme manuale remoto</translation>
    </message>
    <message>
        <source>Remote Add IPC</source>
        <translation>Aggiunta remota IPC</translation>
    </message>
    <message>
        <source>Remote Delete IPC</source>
        <translation>Eliminazione remota IPC</translation>
    </message>
    <message>
        <source>Remote Configure IPC</source>
        <translation>Configurazione remota IPC</translation>
    </message>
    <message>
        <source>Intelligent LIB Restart</source>
        <translation>Riavvio della libreria intelligente</translation>
    </message>
    <message>
        <source>Add Net Disk Remotely</source>
        <translation>Aggiunta remota disco di rete</translation>
    </message>
    <message>
        <source>Delete Net Disk Remotely</source>
        <translation>Eliminazione remota disco di rete</translation>
    </message>
    <message>
        <source>Configure Net Disk Remotely</source>
        <translation>Configurazione remota disco di rete</translation>
    </message>
    <message>
        <source>HDD Information</source>
        <translation>Informazioni HDD</translation>
    </message>
    <message>
        <source>SMART Information</source>
        <translation>Informazioni SMART</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Avvia registrazione</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Arresta registrazione</translation>
    </message>
    <message>
        <source>Recording Timeout</source>
        <translation>Timeout di registrazione</translation>
    </message>
    <message>
        <source>Device Connect the front-end(IPC,etc.)</source>
        <translation>Il dispositivo collega il front-end (IPC, ecc.)</translation>
    </message>
    <message>
        <source>Device Disconnect the front-end(IPC,etc.)</source>
        <translation>Il dispositivo scollega il front-end (IPC, ecc.)</translation>
    </message>
    <message>
        <source>Network HDD Information</source>
        <translation>Informazioni HDD di rete</translation>
    </message>
    <message>
        <source>Raid Information</source>
        <translation>Informazioni RAID</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Allarme</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Eccezione</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operazione</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>No query log privilege.</source>
        <translation>Nessun permesso di consultare i log.</translation>
    </message>
    <message>
        <source>Log search failed!</source>
        <translation>Ricerca log non riuscita!</translation>
    </message>
    <message>
        <source>No log found!</source>
        <translation>Nessun log trovato!</translation>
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
        <translation>Configurazione dispositivo intelligente</translation>
    </message>
</context>
<context>
    <name>StreamCfgCopy</name>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
</context>
<context>
    <name>StreamCfgCopyDlg</name>
    <message>
        <source>Copy to</source>
        <translation>Copia in</translation>
    </message>
    <message>
        <source>Copy to:</source>
        <translation>Copia in:</translation>
    </message>
</context>
<context>
    <name>rulecfg::CRuleEditor</name>
    <message>
        <source>Save failed</source>
        <translation>Salvataggio non riuscito</translation>
    </message>
    <message>
        <source>Line Crossing</source>
        <translation>Attraversamento linea</translation>
    </message>
    <message>
        <source>Intrusion</source>
        <translation>Intrusione</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Non salvato</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Salvato</translation>
    </message>
    <message>
        <source>The device did not answer. The change may still take effect.</source>
        <translation>Il dispositivo non ha risposto. La modifica potrebbe comunque avere effetto.</translation>
    </message>
</context>
<context>
    <name>CDecoderUpkeep</name>
    <message>
        <source>Upgrade failed!</source>
        <translation>Aggiornamento non riuscito!</translation>
    </message>
    <message>
        <source>Receive data from the device failure or other unknown errors.</source>
        <translation>Ricezione dei dati dal dispositivo non riuscita o altro errore sconosciuto.</translation>
    </message>
    <message>
        <source>Document language upgrade version does not match.</source>
        <translation>La lingua del file di aggiornamento non corrisponde.</translation>
    </message>
    <message>
        <source>Decoder upgrade failed!</source>
        <translation>Aggiornamento del decoder non riuscito!</translation>
    </message>
    <message>
        <source>The file path is too long.</source>
        <translation>Il percorso del file è troppo lungo.</translation>
    </message>
    <message>
        <source>No privilege to upgrade decoder.</source>
        <translation>Nessun permesso di aggiornare il decoder.</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Attendere...</translation>
    </message>
    <message>
        <source>Upgrade is successful. This will take effect after rebooting device, reboot now?</source>
        <translation>Aggiornamento riuscito. Avrà effetto dopo il riavvio del dispositivo, riavviare ora?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Riavvio non riuscito!</translation>
    </message>
    <message>
        <source>Reboot Decoder</source>
        <translation>Riavvia decoder</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot decoder?</source>
        <translation>Riavviare il decoder?</translation>
    </message>
    <message>
        <source>No reboot decoder privilege.</source>
        <translation>Nessun permesso di riavvio del decoder.</translation>
    </message>
    <message>
        <source>Reset Decoder</source>
        <translation>Ripristina decoder</translation>
    </message>
    <message>
        <source>Are you sure you want to resume factory settings?</source>
        <translation>Ripristinare le impostazioni di fabbrica?</translation>
    </message>
    <message>
        <source>No privilege to resume factory settings.</source>
        <translation>Nessun permesso di ripristinare le impostazioni di fabbrica.</translation>
    </message>
    <message>
        <source>Resume factory default failed!</source>
        <translation>Ripristino delle impostazioni di fabbrica non riuscito!</translation>
    </message>
    <message>
        <source>Resume factory default successful, reboot to make all changes take effect, reboot now?</source>
        <translation>Impostazioni di fabbrica ripristinate. Riavviare per applicare tutte le modifiche. Riavviare ora?</translation>
    </message>
    <message>
        <source>No privilege to reboot decoder.</source>
        <translation>Nessun permesso di riavviare il decoder.</translation>
    </message>
</context>
<context>
    <name>CBaseDialogClass</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogo</translation>
    </message>
    <message>
        <source>Online Devices</source>
        <translation>Dispositivi online</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>CDiskFormatRun</name>
    <message>
        <source>HDD formatting cancelled.</source>
        <translation>Formattazione HDD annullata.</translation>
    </message>
    <message>
        <source>HDD formatting stopped: the device did not answer.</source>
        <translation>Formattazione HDD interrotta: il dispositivo non ha risposto.</translation>
    </message>
    <message>
        <source>Hard disk %1 may still be formatted.</source>
        <translation>Il disco rigido %1 potrebbe comunque essere formattato.</translation>
    </message>
    <message>
        <source>Hard disk %1</source>
        <translation>Disco rigido %1</translation>
    </message>
    <message>
        <source>Not formatted: %1.</source>
        <translation>Non formattati: %1.</translation>
    </message>
    <message>
        <source>No privilege to format HDD.</source>
        <translation>Nessun permesso di formattare l&apos;HDD.</translation>
    </message>
    <message>
        <source>Hard disk </source>
        <translation>Disco rigido </translation>
    </message>
    <message>
        <source> HDD formatting failed!</source>
        <translation> Formattazione HDD non riuscita!</translation>
    </message>
</context>
</TS>
