<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>AddDecoderWidget</name>
    <message>
        <source>Address:</source>
        <translation>Adresse :</translation>
    </message>
    <message>
        <source>DDNS</source>
        <translation>DDNS</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Nom de l&apos;appareil :</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>N° de série de l&apos;appareil :</translation>
    </message>
    <message>
        <source>IP Server</source>
        <translation>Serveur IP</translation>
    </message>
    <message>
        <source>Import to group</source>
        <translation>Importer dans le groupe</translation>
    </message>
    <message>
        <source>Nick Name:</source>
        <translation>Surnom :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port :</translation>
    </message>
    <message>
        <source>Private Domain</source>
        <translation>Domaine privé</translation>
    </message>
    <message>
        <source>Protocol Type:</source>
        <translation>Type de protocole :</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
</context>
<context>
    <name>CAddDecoderDialog</name>
    <message>
        <source>Add failed!</source>
        <translation>Échec de l&apos;ajout !</translation>
    </message>
    <message>
        <source>Add succeed!</source>
        <translation>Ajout réussi !</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>Ajout en cours...</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse :</translation>
    </message>
    <message>
        <source>DNS Address:</source>
        <translation>Adresse DNS :</translation>
    </message>
    <message>
        <source>DNS address cannot be empty.</source>
        <translation>L&apos;adresse DNS ne peut pas être vide.</translation>
    </message>
    <message>
        <source>DNS address cannot contain the following symbol (&apos;).</source>
        <translation>L&apos;adresse DNS ne peut pas contenir le symbole suivant (&apos;).</translation>
    </message>
    <message>
        <source>Decoder serial cannot contain the following symbol (&apos;).</source>
        <translation>Le n° de série du décodeur ne peut pas contenir le symbole suivant (&apos;).</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>Le nombre maximal d&apos;appareils est atteint.</translation>
    </message>
    <message>
        <source>IP address cannot be empty.</source>
        <translation>L&apos;adresse IP ne peut pas être vide.</translation>
    </message>
    <message>
        <source>IP address cannot contain the following symbol (&apos;).</source>
        <translation>L&apos;adresse IP ne peut pas contenir le symbole suivant (&apos;).</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>Le surnom ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Le mot de passe ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Le mot de passe ne peut pas contenir le symbole suivant (&apos;).</translation>
    </message>
    <message>
        <source>Port No. ranges from 1 to 65535.</source>
        <translation>Le n° de port doit être compris entre 1 et 65535.</translation>
    </message>
    <message>
        <source>The failed device(s) are:</source>
        <translation>Appareils en échec :</translation>
    </message>
    <message>
        <source>This decoder already exist.</source>
        <translation>Ce décodeur existe déjà.</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>Ce surnom existe déjà.</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Le nom d&apos;utilisateur ne peut pas être vide.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Le nom d&apos;utilisateur ne peut pas contenir le symbole suivant (&apos;).</translation>
    </message>
    <message>
        <source>Decoder number already achieved maximum.</source>
        <translation>Le nombre maximal de décodeurs est atteint.</translation>
    </message>
</context>
<context>
    <name>CAlarmEvent</name>
    <message>
        <source>Clear Info</source>
        <translation>Effacer les infos</translation>
    </message>
    <message>
        <source>Open AutoPreview</source>
        <translation>Activer l&apos;aperçu auto</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Activer le son</translation>
    </message>
    <message>
        <source>Auto Hide</source>
        <translation>Masquer auto</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Do you want to configure email?</source>
        <translation>Voulez-vous configurer l&apos;e-mail ?</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source> is not exist.</source>
        <translation> n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Are you sure you want to clear alarm information?</source>
        <translation>Voulez-vous vraiment effacer les informations d&apos;alarme ?</translation>
    </message>
    <message>
        <source>Are you sure you want to clear event information?</source>
        <translation>Voulez-vous vraiment effacer les informations d&apos;événement ?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Couper le son</translation>
    </message>
    <message>
        <source>Close AutoPreview</source>
        <translation>Désactiver l&apos;aperçu auto</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Verrouiller</translation>
    </message>
</context>
<context>
    <name>CAlarmEventClass</name>
    <message>
        <source>Motion</source>
        <translation>Mouvement</translation>
    </message>
    <message>
        <source>Video Abnormal</source>
        <translation>Vidéo anormale</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Entrée d&apos;alarme</translation>
    </message>
    <message>
        <source>Device Abnormal</source>
        <translation>Appareil anormal</translation>
    </message>
    <message>
        <source>Other Alarm</source>
        <translation>Autre alarme</translation>
    </message>
    <message>
        <source>CAlarmEvent</source>
        <translation>CAlarmEvent</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>Effacer l&apos;alarme</translation>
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
        <translation>Décodeur</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Alarm Time</source>
        <translation>Heure d&apos;alarme</translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation>Source d&apos;alarme</translation>
    </message>
    <message>
        <source>Alarm Detail</source>
        <translation>Détail de l&apos;alarme</translation>
    </message>
    <message>
        <source>Alarm Content</source>
        <translation>Contenu de l&apos;alarme</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Envoyer un e-mail</translation>
    </message>
    <message>
        <source>Show In TV Wall</source>
        <translation>Afficher sur le mur TV</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>Annotation d&apos;alarme</translation>
    </message>
    <message>
        <source>%1 Start</source>
        <translation>Début : %1</translation>
    </message>
    <message>
        <source>%1 Stop</source>
        <translation>Fin : %1</translation>
    </message>
</context>
<context>
    <name>CAlarmOut</name>
    <message>
        <source>No remote config privilege.</source>
        <translation>Aucun droit de configuration à distance.</translation>
    </message>
    <message>
        <source>Analog Alarm Output %1</source>
        <translation>Sortie d&apos;alarme analogique %1</translation>
    </message>
    <message>
        <source>IP Alarm Output %1</source>
        <translation>Sortie d&apos;alarme IP %1</translation>
    </message>
    <message>
        <source>Opening %1 failed.</source>
        <translation>L&apos;ouverture de %1 a échoué.</translation>
    </message>
    <message>
        <source>Closing %1 failed.</source>
        <translation>La fermeture de %1 a échoué.</translation>
    </message>
</context>
<context>
    <name>CAlarmPreview</name>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
</context>
<context>
    <name>CBaseDialog</name>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>CComplexCalendarTimePopup</name>
    <message>
        <source>Quick select</source>
        <translation>Sélection rapide</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
</context>
<context>
    <name>CControlPanelFrame</name>
    <message>
        <source>Main View: Live view and playback; realize video operations </source>
        <translation>Vue principale : vue en direct et lecture ; opérations vidéo </translation>
    </message>
    <message>
        <source>(e.g., picture capture, recording, PTZ control, etc.).</source>
        <translation>(p. ex. capture d&apos;image, enregistrement, contrôle PTZ, etc.).</translation>
    </message>
    <message>
        <source>Emap View: Manage and display Emap and hot spots; realize Emap operations </source>
        <translation>Vue carte : gérer et afficher les cartes et les points actifs ; opérations sur la carte </translation>
    </message>
    <message>
        <source>(e.g., operate map zoom in/out, view hot spot, display alarm, etc.).</source>
        <translation>(p. ex. zoom avant/arrière sur la carte, affichage des points actifs, des alarmes, etc.).</translation>
    </message>
    <message>
        <source>Event Search: Search and play back event record files; realize playback operation.</source>
        <translation>Recherche d&apos;événements : rechercher et lire les fichiers d&apos;enregistrement d&apos;événements ; opérations de lecture.</translation>
    </message>
    <message>
        <source>Playback: Search and play back remote record files; realize playback operation.</source>
        <translation>Lecture : rechercher et lire les fichiers d&apos;enregistrement distants ; opérations de lecture.</translation>
    </message>
    <message>
        <source>Camera Import: Add, modify and delete groups; import/export camera.</source>
        <translation>Import de caméras : ajouter, modifier et supprimer des groupes ; importer/exporter des caméras.</translation>
    </message>
    <message>
        <source>Local Log Search: Search, view and backup of local logs (alarm, operation, system logs).</source>
        <translation>Recherche du journal local : rechercher, afficher et sauvegarder les journaux locaux (alarmes, opérations, système).</translation>
    </message>
    <message>
        <source>User Management: Add, modify and delete the user.</source>
        <translation>Gestion des utilisateurs : ajouter, modifier et supprimer des utilisateurs.</translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation>Attribuer des droits d&apos;utilisation à chaque utilisateur.</translation>
    </message>
    <message>
        <source>DVR Management: Add, modify and delete the encoding device; configure parameters </source>
        <translation>Gestion des DVR : ajouter, modifier et supprimer les appareils d&apos;encodage ; configurer les paramètres </translation>
    </message>
    <message>
        <source>(e.g., network, alarm input/output, HDD, etc.) of the added device.</source>
        <translation>(p. ex. réseau, entrées/sorties d&apos;alarme, disque dur, etc.) des appareils ajoutés.</translation>
    </message>
    <message>
        <source>Camera Config: Configure camera parameters </source>
        <translation>Configuration caméra : configurer les paramètres de la caméra </translation>
    </message>
    <message>
        <source>(e.g., image quality, record schedule, motion detection, etc.).</source>
        <translation>(p. ex. qualité d&apos;image, planning d&apos;enregistrement, détection de mouvement, etc.).</translation>
    </message>
    <message>
        <source>Configure the general parameters </source>
        <translation>Configurer les paramètres généraux </translation>
    </message>
    <message>
        <source>(e.g., saving path of files, alarm sound, Email, etc.).</source>
        <translation>(p. ex. chemin d&apos;enregistrement des fichiers, son d&apos;alarme, e-mail, etc.).</translation>
    </message>
    <message>
        <source>NVR Management: Add, modify and delete NVR servers; configure their parameters.</source>
        <translation>Gestion des NVR : ajouter, modifier et supprimer des serveurs NVR ; configurer leurs paramètres.</translation>
    </message>
    <message>
        <source>Stream Media Server Management: Add, modify and delete stream media servers; </source>
        <translation>Gestion des serveurs de flux : ajouter, modifier et supprimer des serveurs de flux ; </translation>
    </message>
    <message>
        <source>choose the cameras that stream through each server.</source>
        <translation>choisir les caméras dont le flux passe par chaque serveur.</translation>
    </message>
    <message>
        <source>TV Wall: Lay out the decoders&apos; outputs on the wall; decode cameras and groups on them.</source>
        <translation>Mur TV : disposer les sorties des décodeurs sur le mur ; y décoder caméras et groupes.</translation>
    </message>
</context>
<context>
    <name>CDBImportThread</name>
    <message>
        <source>Failed to import database, the database version is NOT valid. The database pathe: </source>
        <translation>Échec de l&apos;importation de la base de données : la version de la base de données n&apos;est PAS valide. Chemin de la base de données : </translation>
    </message>
    <message>
        <source>Failed to import database, the database version is higher than the benchmark database.</source>
        <translation>Échec de l&apos;importation de la base de données : sa version est plus récente que celle de la base de données de référence.</translation>
    </message>
    <message>
        <source>Failed to import database, unable to copy database.</source>
        <translation>Échec de l&apos;importation de la base de données : impossible de copier la base de données.</translation>
    </message>
    <message>
        <source>Failed to import database, error code:</source>
        <translation>Échec de l&apos;importation de la base de données, code d&apos;erreur :</translation>
    </message>
    <message>
        <source>Failed to import database, the user passwords could not be protected.</source>
        <translation>Échec de l&apos;importation de la base de données : les mots de passe des utilisateurs n&apos;ont pas pu être protégés.</translation>
    </message>
    <message>
        <source>No imported database. </source>
        <translation>Aucune base de données importée. </translation>
    </message>
    <message>
        <source>Invalid parameters: </source>
        <translation>Paramètres non valides : </translation>
    </message>
    <message>
        <source>Failed to import the database, failed to compress database files. Error Code: </source>
        <translation>Échec de l&apos;importation de la base de données : la compression des fichiers de la base de données a échoué. Code d&apos;erreur : </translation>
    </message>
    <message>
        <source>Unrecognized database: </source>
        <translation>Base de données non reconnue : </translation>
    </message>
    <message>
        <source>No files can be imported.</source>
        <translation>Aucun fichier ne peut être importé.</translation>
    </message>
</context>
<context>
    <name>CDecodeDevManage</name>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Add Decoder</source>
        <translation>Ajouter un décodeur</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected decoder?</source>
        <translation>Voulez-vous vraiment supprimer le décodeur sélectionné ?</translation>
    </message>
    <message>
        <source>Decoder Parameters</source>
        <translation>Paramètres du décodeur</translation>
    </message>
    <message>
        <source>Decoder number already achieved maximum.</source>
        <translation>Le nombre maximal de décodeurs est atteint.</translation>
    </message>
    <message>
        <source>Device Management</source>
        <translation>Gestion des appareils</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Échec de la connexion !</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Modify Decoder</source>
        <translation>Modifier le décodeur</translation>
    </message>
    <message>
        <source>Remote setting</source>
        <translation>Configuration à distance</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Remove Decoder</source>
        <translation>Supprimer le décodeur</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Rechercher...</translation>
    </message>
</context>
<context>
    <name>CDecoderConfig</name>
    <message>
        <source> IP Address</source>
        <translation> Adresse IP</translation>
    </message>
    <message>
        <source> Physical Address</source>
        <translation> Adresse physique</translation>
    </message>
    <message>
        <source>(e.g., IP address, port, etc.).</source>
        <translation>(p. ex. adresse IP, port, etc.).</translation>
    </message>
    <message>
        <source>(e.g., alarm triggered actions, arming schedule of alarm input/output, etc.).</source>
        <translation>(p. ex. actions déclenchées par alarme, planning d&apos;armement des entrées/sorties d&apos;alarme, etc.).</translation>
    </message>
    <message>
        <source>(e.g., device name, device number, etc.).</source>
        <translation>(p. ex. nom de l&apos;appareil, numéro de l&apos;appareil, etc.).</translation>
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
        <translation>Ajouter, modifier et supprimer des utilisateurs.</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrateur</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation>Attribuer des droits d&apos;utilisation à chaque utilisateur.</translation>
    </message>
    <message>
        <source>By Time</source>
        <translation>Par heure</translation>
    </message>
    <message>
        <source>By Type</source>
        <translation>Par type</translation>
    </message>
    <message>
        <source>By Type and Time</source>
        <translation>Par type et heure</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Nom du canal</translation>
    </message>
    <message>
        <source>Configure alarm input/output parameters </source>
        <translation>Configurer les paramètres des entrées/sorties d&apos;alarme </translation>
    </message>
    <message>
        <source>Configure general parameters of device </source>
        <translation>Configurer les paramètres généraux de l&apos;appareil </translation>
    </message>
    <message>
        <source>Configure network parameters </source>
        <translation>Configurer les paramètres réseau </translation>
    </message>
    <message>
        <source>Configure other parameters. </source>
        <translation>Configurer les autres paramètres. </translation>
    </message>
    <message>
        <source>Configure the device exception triggered actions for each exception type.</source>
        <translation>Configurer les actions déclenchées par chaque type d&apos;anomalie de l&apos;appareil.</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Panneau de contrôle</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Device No. ranges from 1 to 255.</source>
        <translation>Le n° d&apos;appareil doit être compris entre 1 et 255.</translation>
    </message>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>Le port de l&apos;appareil doit être compris entre 2000 et 65535.</translation>
    </message>
    <message>
        <source>Display device information, </source>
        <translation>Afficher les informations de l&apos;appareil, </translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Pair</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Invité</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Matériel</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>IP Address Conflict</source>
        <translation>Conflit d&apos;adresse IP</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>Accès illégal</translation>
    </message>
    <message>
        <source>Local Operator</source>
        <translation>Opérateur local</translation>
    </message>
    <message>
        <source>Major Type</source>
        <translation>Type principal</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Minor Type</source>
        <translation>Sous-type</translation>
    </message>
    <message>
        <source>NC</source>
        <translation>NF</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>Réseau coupé</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Impair</translation>
    </message>
    <message>
        <source>Open Upgrade File</source>
        <translation>Ouvrir le fichier de mise à jour</translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation>Heure d&apos;opération</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Opérateur</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorité</translation>
    </message>
    <message>
        <source>Remote Host Address</source>
        <translation>Adresse de l&apos;hôte distant</translation>
    </message>
    <message>
        <source>Remote Operator</source>
        <translation>Opérateur distant</translation>
    </message>
    <message>
        <source>Search and view logs.</source>
        <translation>Rechercher et afficher les journaux.</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Logiciel</translation>
    </message>
    <message>
        <source>Transparent Channel</source>
        <translation>Canal transparent</translation>
    </message>
    <message>
        <source>Upgrade Files</source>
        <translation>Fichiers de mise à jour</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>including device type, channel number, etc.</source>
        <translation>y compris le type d&apos;appareil, le nombre de canaux, etc.</translation>
    </message>
    <message>
        <source>Device name cannot contain the following symbol (&apos;).</source>
        <translation>Le nom de l&apos;appareil ne peut pas contenir le symbole suivant (&apos;).</translation>
    </message>
    <message>
        <source>Device NO. range is 1-255.</source>
        <translation>Le n° d&apos;appareil doit être compris entre 1 et 255.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>L&apos;adresse IP est incorrecte.</translation>
    </message>
    <message>
        <source>Device port ranges is 2000-65535.</source>
        <translation>Le port de l&apos;appareil doit être compris entre 2000 et 65535.</translation>
    </message>
    <message>
        <source>Subnet mask address is not correct.</source>
        <translation>L&apos;adresse du masque de sous-réseau est incorrecte.</translation>
    </message>
    <message>
        <source>Default gateway is not correct.</source>
        <translation>La passerelle par défaut est incorrecte.</translation>
    </message>
    <message>
        <source>Alarm name cannot contain the following symbol (&apos;).</source>
        <translation>Le nom de l&apos;alarme ne peut pas contenir le symbole suivant (&apos;).</translation>
    </message>
    <message>
        <source>General </source>
        <translation>Général </translation>
    </message>
    <message>
        <source>Network </source>
        <translation>Réseau </translation>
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
        <translation>Entrée d&apos;alarme </translation>
    </message>
    <message>
        <source>Alarm Out </source>
        <translation>Sortie d&apos;alarme </translation>
    </message>
    <message>
        <source>User </source>
        <translation>Utilisateur </translation>
    </message>
    <message>
        <source>Exception </source>
        <translation>Anomalie </translation>
    </message>
    <message>
        <source>Other </source>
        <translation>Autre </translation>
    </message>
    <message>
        <source>Alarm In Action Settings</source>
        <translation>Actions sur entrée d&apos;alarme</translation>
    </message>
    <message>
        <source>User Parameters</source>
        <translation>Paramètres utilisateur</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Supprimer l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this user?</source>
        <translation>Voulez-vous vraiment supprimer cet utilisateur ?</translation>
    </message>
    <message>
        <source>NTP Settings</source>
        <translation>Paramètres NTP</translation>
    </message>
    <message>
        <source>DDNS Settings</source>
        <translation>Paramètres DDNS</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Paramètres avancés</translation>
    </message>
    <message>
        <source>Save failed, Reason:User ID is error.</source>
        <translation>Échec de la sauvegarde, raison : ID utilisateur erroné.</translation>
    </message>
    <message>
        <source>Failed to save decoder, Reason:No privilege.</source>
        <translation>Échec de la sauvegarde du décodeur, raison : aucun droit.</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
        <translation>Sauvegarde réussie. Les paramètres prendront effet après le redémarrage de l&apos;appareil. Redémarrer maintenant ?</translation>
    </message>
    <message>
        <source>Save failed! Error item:</source>
        <translation>Échec de la sauvegarde ! Élément en erreur :</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Échec du redémarrage !</translation>
    </message>
    <message>
        <source>Do you want to save the modified settings?</source>
        <translation>Voulez-vous sauvegarder les paramètres modifiés ?</translation>
    </message>
    <message>
        <source>The settings of this page could not be read from the device.</source>
        <translation>Les paramètres de cette page n&apos;ont pas pu être lus depuis l&apos;appareil.</translation>
    </message>
    <message>
        <source>Read Again</source>
        <translation>Relire</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Off Line</source>
        <translation>Hors ligne</translation>
    </message>
</context>
<context>
    <name>CDeviceManage</name>
    <message>
        <source>Get alarm output information failed.</source>
        <translation>Échec de la lecture des informations de sortie d&apos;alarme.</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Rechercher...</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>Le nombre maximal d&apos;appareils est atteint.</translation>
    </message>
    <message>
        <source>Add DVR</source>
        <translation>Ajouter un DVR</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Ajouter un appareil</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Échec de l&apos;import !</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>Échec de la connexion à l&apos;appareil.</translation>
    </message>
    <message>
        <source>Import Camera</source>
        <translation>Importer des caméras</translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation>Import réussi !</translation>
    </message>
    <message>
        <source>This group has maximum cameras.</source>
        <translation>Ce groupe contient déjà le nombre maximal de caméras.</translation>
    </message>
    <message>
        <source>Already has maximum cameras.</source>
        <translation>Le nombre maximal de caméras est déjà atteint.</translation>
    </message>
    <message>
        <source>The failed channel(s) are:</source>
        <translation>Canaux en échec :</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Paramètres de connexion</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Modify Device</source>
        <translation>Modifier l&apos;appareil</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>There is some channel at preview or playback in this device. Are you sure to delete?</source>
        <translation>Un canal de cet appareil est en aperçu ou en lecture. Voulez-vous vraiment le supprimer ?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected device?</source>
        <translation>Voulez-vous vraiment supprimer l&apos;appareil sélectionné ?</translation>
    </message>
    <message>
        <source>Remove Device</source>
        <translation>Supprimer l&apos;appareil</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Échec de la connexion !</translation>
    </message>
    <message>
        <source>Device Parameters</source>
        <translation>Paramètres de l&apos;appareil</translation>
    </message>
    <message>
        <source>Remote setting</source>
        <translation>Configuration à distance</translation>
    </message>
    <message>
        <source>No upgrade privilege.</source>
        <translation>Aucun droit de mise à jour.</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Sortie d&apos;alarme</translation>
    </message>
    <message>
        <source>No remote config privilege.</source>
        <translation>Aucun droit de configuration à distance.</translation>
    </message>
    <message>
        <source>Create group failed!</source>
        <translation>Échec de la création du groupe !</translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation>Le nombre maximal de groupes est atteint.</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Ajouter un groupe</translation>
    </message>
</context>
<context>
    <name>CDeviceSetalarm</name>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Status of Guard</source>
        <translation>État de l&apos;armement</translation>
    </message>
    <message>
        <source>On Guard</source>
        <translation>Armé</translation>
    </message>
    <message>
        <source>Off Guard</source>
        <translation>Désarmé</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>Armement de l&apos;appareil</translation>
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
        <translation>Décodeur</translation>
    </message>
    <message>
        <source>%1: arming failed</source>
        <translation>%1 : échec de l&apos;armement</translation>
    </message>
    <message>
        <source>%1: disarming failed</source>
        <translation>%1 : échec du désarmement</translation>
    </message>
</context>
<context>
    <name>CDeviceTitleClass</name>
    <message>
        <source>Modify</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Import to Group</source>
        <translation>Importer dans le groupe</translation>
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
        <translation>Non envoyés : %1.</translation>
    </message>
    <message>
        <source>The device did not answer. Nothing was sent to the device.</source>
        <translation>L&apos;appareil n&apos;a pas répondu. Rien n&apos;a été envoyé à l&apos;appareil.</translation>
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
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1%2.</source>
        <translation>%1 %2.</translation>
    </message>
</context>
<context>
    <name>CEventModel</name>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Device </source>
        <translation>Appareil </translation>
    </message>
    <message>
        <source> synchronize time Successful.</source>
        <translation> : synchronisation de l&apos;heure réussie.</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Synchroniser l&apos;heure</translation>
    </message>
    <message>
        <source> synchronize time failed.</source>
        <translation> : échec de la synchronisation de l&apos;heure.</translation>
    </message>
</context>
<context>
    <name>CEventPlaybackPlayWnd</name>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Démarrer l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Activer le son</translation>
    </message>
    <message>
        <source>Switch a channel</source>
        <translation>Changer de canal</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Select a channel</source>
        <translation>Sélectionner un canal</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Aucun droit de téléchargement distant.</translation>
    </message>
    <message>
        <source>No remote snapshot privilege.</source>
        <translation>Aucun droit de capture distante.</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>Échec de la capture.</translation>
    </message>
    <message>
        <source>No remote record privilege.</source>
        <translation>Aucun droit d&apos;enregistrement distant.</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>Échec du démarrage de l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>Échec de l&apos;activation du son.</translation>
    </message>
    <message>
        <source>Channel_</source>
        <translation>Canal_</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Quitter le plein écran</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Arrêter l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Couper le son</translation>
    </message>
    <message>
        <source>Play complete.</source>
        <translation>Lecture terminée.</translation>
    </message>
    <message>
        <source>Network exception occurs during VOD, VOD is terminated.</source>
        <translation>Anomalie réseau pendant la VOD, la VOD est interrompue.</translation>
    </message>
    <message>
        <source>Synchronizing</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>get stream timeout.</source>
        <translation>Délai d&apos;obtention du flux dépassé.</translation>
    </message>
</context>
<context>
    <name>CEventSearch</name>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Do you want to stop playback?</source>
        <translation>Voulez-vous arrêter la lecture ?</translation>
    </message>
    <message>
        <source>The start time should be earlier than  end time.</source>
        <translation>L&apos;heure de début doit précéder l&apos;heure de fin.</translation>
    </message>
    <message>
        <source>Do you want to stop playback and go on?</source>
        <translation>Voulez-vous arrêter la lecture et continuer ?</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Rechercher...</translation>
    </message>
    <message>
        <source>Zero channel does not support this function.</source>
        <translation>Le canal zéro ne prend pas en charge cette fonction.</translation>
    </message>
    <message>
        <source>Remote Recording Files Query</source>
        <translation>Recherche des fichiers d&apos;enregistrement distants</translation>
    </message>
    <message>
        <source>No files to find.</source>
        <translation>Aucun fichier trouvé.</translation>
    </message>
    <message>
        <source>All channels are not available.</source>
        <translation>Aucun canal n&apos;est disponible.</translation>
    </message>
    <message>
        <source>All channels no remote playback privilege.</source>
        <translation>Aucun canal n&apos;a le droit de lecture distante.</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>Démarrer la lecture distante</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>Échec du démarrage de la lecture distante !</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>Arrêter la lecture distante</translation>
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
        <translation>Mouvement</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Entrée d&apos;alarme</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Groupe :</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Caméra :</translation>
    </message>
    <message>
        <source>IO:</source>
        <translation>E/S :</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Début :</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Fin :</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Chercher</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>Résultats de la recherche</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Sigle Frame Forword</source>
        <translation>Image par image</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Plein écran</translation>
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
        <translation>Heure de début</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Heure de fin</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Files download</source>
        <translation>Téléchargement de fichiers</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Please select download file.</source>
        <translation>Veuillez sélectionner le fichier à télécharger.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Aucun droit de téléchargement distant.</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>Échec du démarrage du téléchargement distant !</translation>
    </message>
    <message>
        <source>Start Remote Files Download</source>
        <translation>Démarrer le téléchargement des fichiers distants</translation>
    </message>
    <message>
        <source>Stop Remote Files Download</source>
        <translation>Arrêter le téléchargement des fichiers distants</translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation>Arrêt manuel</translation>
    </message>
    <message>
        <source>Download Completed.</source>
        <translation>Téléchargement terminé.</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>Anomalie de téléchargement</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Téléchargement en cours</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>Téléchargement terminé</translation>
    </message>
</context>
<context>
    <name>CEventSearchDownLoadClass</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CEventSearchThread</name>
    <message>
        <source>Motion Detection</source>
        <translation>Détection de mouvement</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Entrée d&apos;alarme</translation>
    </message>
</context>
<context>
    <name>CFilterLineEdit</name>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Clear Text</source>
        <translation>Effacer le texte</translation>
    </message>
</context>
<context>
    <name>CGroupComboBox</name>
    <message>
        <source>All Expand</source>
        <translation>Tout développer</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Tout réduire</translation>
    </message>
</context>
<context>
    <name>CGroupModel</name>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
</context>
<context>
    <name>CInputInfoDlg</name>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Le nom ne peut pas être vide.</translation>
    </message>
</context>
<context>
    <name>CKBMsgProcThread</name>
    <message>
        <source>The joystick is currently switch window mode.</source>
        <translation>Le joystick est en mode changement de fenêtre.</translation>
    </message>
    <message>
        <source>The joystick is currently PTZ control mode.</source>
        <translation>Le joystick est en mode contrôle PTZ.</translation>
    </message>
    <message>
        <source>The keyboard is currently switch window mode.</source>
        <translation>Le clavier est en mode changement de fenêtre.</translation>
    </message>
    <message>
        <source>The keyboard is currently PTZ control mode.</source>
        <translation>Le clavier est en mode contrôle PTZ.</translation>
    </message>
</context>
<context>
    <name>CLoadLogFileUi</name>
    <message>
        <source>Log Type:</source>
        <translation>Type de journal :</translation>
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
        <translation>Heure d&apos;opération</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenu</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>Nom du serveur</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Nom du canal</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>Annotation d&apos;alarme</translation>
    </message>
    <message>
        <source>The start time should be earlier than  end time.</source>
        <translation>L&apos;heure de début doit précéder l&apos;heure de fin.</translation>
    </message>
    <message>
        <source>Only support the log query within one month period.</source>
        <translation>La recherche dans le journal est limitée à une période d&apos;un mois.</translation>
    </message>
    <message>
        <source>Local Log Search</source>
        <translation>Recherche du journal local</translation>
    </message>
    <message>
        <source> is not exist.</source>
        <translation> n&apos;existe pas.</translation>
    </message>
    <message>
        <source>No log to backup.</source>
        <translation>Aucun journal à sauvegarder.</translation>
    </message>
    <message>
        <source>Please search the log again before backing it up.</source>
        <translation>Veuillez relancer la recherche dans le journal avant de le sauvegarder.</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Écriture...</translation>
    </message>
    <message>
        <source>Local Log Backup</source>
        <translation>Sauvegarde du journal local</translation>
    </message>
    <message>
        <source>Backup successful.</source>
        <translation>Sauvegarde réussie.</translation>
    </message>
    <message>
        <source>Open file failed!</source>
        <translation>Échec de l&apos;ouverture du fichier !</translation>
    </message>
    <message>
        <source>Write file failed!</source>
        <translation>Échec de l&apos;écriture du fichier !</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Erreur inconnue.</translation>
    </message>
</context>
<context>
    <name>CLocalLogWidgetClass</name>
    <message>
        <source>Log Type:</source>
        <translation>Type de journal :</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Utilisateur :</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Heure de début :</translation>
    </message>
    <message>
        <source>Sub Type:</source>
        <translation>Sous-type :</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Groupe :</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Heure de fin :</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Caméra :</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Chercher</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sauvegarde</translation>
    </message>
</context>
<context>
    <name>CLocationViewWidget</name>
    <message>
        <source>Use space to separate the keywords.</source>
        <translation>Séparez les mots-clés par des espaces.</translation>
    </message>
</context>
<context>
    <name>CLogBackup</name>
    <message>
        <source>File Path:</source>
        <translation>Chemin du fichier :</translation>
    </message>
    <message>
        <source>Backup Log</source>
        <translation>Sauvegarder le journal</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sauvegarde</translation>
    </message>
    <message>
        <source>Select Log Backup File</source>
        <translation>Choisir le fichier de sauvegarde du journal</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>Le chemin du fichier ne peut pas être vide.</translation>
    </message>
</context>
<context>
    <name>CLogSubTypeModel</name>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Sensor Alarm</source>
        <translation>Alarme capteur</translation>
    </message>
    <message>
        <source>HDD Full Alarm</source>
        <translation>Alarme disque dur plein</translation>
    </message>
    <message>
        <source>Video lost Alarm</source>
        <translation>Alarme perte vidéo</translation>
    </message>
    <message>
        <source>Motion Detection Alarm</source>
        <translation>Alarme détection de mouvement</translation>
    </message>
    <message>
        <source>HDD unFormatted Alarm</source>
        <translation>Alarme disque dur non formaté</translation>
    </message>
    <message>
        <source>HDD R/W error Alarm</source>
        <translation>Alarme erreur L/E disque dur</translation>
    </message>
    <message>
        <source>Video tampering Alarm</source>
        <translation>Alarme sabotage vidéo</translation>
    </message>
    <message>
        <source>Video Standard Mismatch Alarm</source>
        <translation>Alarme de non-concordance du standard vidéo</translation>
    </message>
    <message>
        <source>Illegal Access Alarm</source>
        <translation>Alarme accès illégal</translation>
    </message>
    <message>
        <source>Video Signal error Alarm</source>
        <translation>Alarme erreur de signal vidéo</translation>
    </message>
    <message>
        <source>Alarm for record error Alarm</source>
        <translation>Alarme erreur d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch Alarm</source>
        <translation>Alarme résolution entrée/enregistrement non concordante</translation>
    </message>
    <message>
        <source>Unknow Alarm</source>
        <translation>Alarme inconnue</translation>
    </message>
    <message>
        <source>Pir Alarm</source>
        <translation>Alarme PIR</translation>
    </message>
    <message>
        <source>Wireless Alarm</source>
        <translation>Alarme sans fil</translation>
    </message>
    <message>
        <source>Emergency Alarm</source>
        <translation>Alarme d&apos;urgence</translation>
    </message>
    <message>
        <source>Cross armed surface Alarm</source>
        <translation>Alarme franchissement de ligne</translation>
    </message>
    <message>
        <source>Enter Alarm</source>
        <translation>Alarme entrée de zone</translation>
    </message>
    <message>
        <source>Leave Alarm</source>
        <translation>Alarme sortie de zone</translation>
    </message>
    <message>
        <source>Intrusion Alarm</source>
        <translation>Alarme intrusion</translation>
    </message>
    <message>
        <source>Loitering Alarm</source>
        <translation>Alarme maraudage</translation>
    </message>
    <message>
        <source>Things take place Alarm</source>
        <translation>Alarme objet abandonné</translation>
    </message>
    <message>
        <source>Parking Alarm</source>
        <translation>Alarme stationnement</translation>
    </message>
    <message>
        <source>Rapid motion Alarm</source>
        <translation>Alarme mouvement rapide</translation>
    </message>
    <message>
        <source>People Gathering Alarm</source>
        <translation>Alarme rassemblement de personnes</translation>
    </message>
    <message>
        <source>Device Manage</source>
        <translation>Gestion des appareils</translation>
    </message>
    <message>
        <source>Group Manage</source>
        <translation>Gestion des groupes</translation>
    </message>
    <message>
        <source>Network Preview</source>
        <translation>Aperçu réseau</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Voice Talk</source>
        <translation>Interphone</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>Channel Parameters Settings</source>
        <translation>Paramètres du canal</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Preview Snapshot File</source>
        <translation>Fichier de capture d&apos;aperçu</translation>
    </message>
    <message>
        <source>Local Playback</source>
        <translation>Lecture locale</translation>
    </message>
    <message>
        <source>Local File Backup</source>
        <translation>Sauvegarde de fichier local</translation>
    </message>
    <message>
        <source>Device Parameters Settings</source>
        <translation>Paramètres de l&apos;appareil</translation>
    </message>
    <message>
        <source>Log Search</source>
        <translation>Recherche dans le journal</translation>
    </message>
    <message>
        <source>Log Backup</source>
        <translation>Sauvegarde du journal</translation>
    </message>
    <message>
        <source>EMap Manage</source>
        <translation>Gestion des cartes</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Envoyer un e-mail</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>Paramètres locaux</translation>
    </message>
    <message>
        <source>User Manage</source>
        <translation>Gestion des utilisateurs</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Diffusion</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>Armement de l&apos;appareil</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>Connexion utilisateur</translation>
    </message>
    <message>
        <source>User Logout</source>
        <translation>Déconnexion utilisateur</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Verrouiller</translation>
    </message>
    <message>
        <source>UnLock</source>
        <translation>Déverrouiller</translation>
    </message>
</context>
<context>
    <name>CLogTypeModel</name>
    <message>
        <source>Alarm Log</source>
        <translation>Journal des alarmes</translation>
    </message>
    <message>
        <source>Operation Log</source>
        <translation>Journal des opérations</translation>
    </message>
    <message>
        <source>System Log</source>
        <translation>Journal système</translation>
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
        <translation>Aucun droit de fermer le logiciel.</translation>
    </message>
</context>
<context>
    <name>CMainviewGroupModel</name>
    <message>
        <source>Local Clips</source>
        <translation>Clips locaux</translation>
    </message>
    <message>
        <source>SnapShots</source>
        <translation>Captures</translation>
    </message>
</context>
<context>
    <name>CMainviewGroupView</name>
    <message>
        <source>Snapshot</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Démarrer l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Start Talking</source>
        <translation>Démarrer l&apos;interphone</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>État de la caméra</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>Configurer la caméra</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Synchroniser l&apos;heure</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>Flux principal</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>Flux secondaire</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>Tout développer</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Tout réduire</translation>
    </message>
    <message>
        <source>All Main Stream</source>
        <translation>Tous en flux principal</translation>
    </message>
    <message>
        <source>All Sub Stream</source>
        <translation>Tous en flux secondaire</translation>
    </message>
    <message>
        <source>Stop Talking</source>
        <translation>Arrêter l&apos;interphone</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Arrêter l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>Sauvegarde réussie. Prise d&apos;effet après reconnexion.</translation>
    </message>
    <message>
        <source>Setting succeed, it will take effect after reconnecting.</source>
        <translation>Réglage réussi, prise d&apos;effet après reconnexion.</translation>
    </message>
</context>
<context>
    <name>CNVRChannel</name>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
</context>
<context>
    <name>CNVRConfig</name>
    <message>
        <source>Login failed!</source>
        <translation>Échec de la connexion !</translation>
    </message>
    <message>
        <source>NVR Parameters</source>
        <translation>Paramètres du NVR</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Veuillez patienter...</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Lecture...</translation>
    </message>
    <message>
        <source>Save failed, Reason:User ID is error.</source>
        <translation>Échec de la sauvegarde, raison : ID utilisateur erroné.</translation>
    </message>
    <message>
        <source>Save failed! Reason:No privilege.</source>
        <translation>Échec de la sauvegarde ! Raison : aucun droit.</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Sauvegarde...</translation>
    </message>
    <message>
        <source>Save failed! Error item:</source>
        <translation>Échec de la sauvegarde ! Élément en erreur :</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
        <translation>Sauvegarde réussie. Les paramètres prendront effet après le redémarrage de l&apos;appareil. Redémarrer maintenant ?</translation>
    </message>
    <message>
        <source>Rebooting...</source>
        <translation>Redémarrage...</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Échec du redémarrage !</translation>
    </message>
    <message>
        <source>Do you want to save the modified settings?</source>
        <translation>Voulez-vous sauvegarder les paramètres modifiés ?</translation>
    </message>
    <message>
        <source>No privilege to reboot NVR.</source>
        <translation>Aucun droit de redémarrer le NVR.</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot NVR?</source>
        <translation>Voulez-vous vraiment redémarrer le NVR ?</translation>
    </message>
    <message>
        <source>Reset NVR</source>
        <translation>Réinitialiser le NVR</translation>
    </message>
    <message>
        <source>Are you sure you want to resume factory settings?</source>
        <translation>Voulez-vous vraiment restaurer les paramètres d&apos;usine ?</translation>
    </message>
    <message>
        <source>No privilege to resume factory settings!</source>
        <translation>Aucun droit de restaurer les paramètres d&apos;usine !</translation>
    </message>
    <message>
        <source>Resume factory default failed!</source>
        <translation>Échec de la restauration des paramètres d&apos;usine !</translation>
    </message>
    <message>
        <source>Resume factory default successful, reboot to make all changes take effect, reboot now?</source>
        <translation>Paramètres d&apos;usine restaurés. Redémarrez pour appliquer toutes les modifications. Redémarrer maintenant ?</translation>
    </message>
    <message>
        <source>Please select one disk at least.</source>
        <translation>Veuillez sélectionner au moins un disque.</translation>
    </message>
    <message>
        <source>Format HDD</source>
        <translation>Formater le disque dur</translation>
    </message>
    <message>
        <source>Formatting erases all data on the selected disk. Continue?</source>
        <translation>Le formatage efface toutes les données du disque sélectionné. Continuer ?</translation>
    </message>
    <message>
        <source>Format Completed</source>
        <translation>Formatage terminé</translation>
    </message>
    <message>
        <source>Format HDD successful, you need to reboot the NVR. Do you want to reboot it now?</source>
        <translation>Disque dur formaté, vous devez redémarrer le NVR. Voulez-vous le redémarrer maintenant ?</translation>
    </message>
    <message>
        <source>Formatting HDD </source>
        <translation>Formatage du disque dur </translation>
    </message>
    <message>
        <source>Display device information, </source>
        <translation>Afficher les informations de l&apos;appareil, </translation>
    </message>
    <message>
        <source>including device type, channel number, etc.</source>
        <translation>y compris le type d&apos;appareil, le nombre de canaux, etc.</translation>
    </message>
    <message>
        <source>Configure general parameters of device </source>
        <translation>Configurer les paramètres généraux de l&apos;appareil </translation>
    </message>
    <message>
        <source>(e.g., device name, device number, etc.).</source>
        <translation>(p. ex. nom de l&apos;appareil, numéro de l&apos;appareil, etc.).</translation>
    </message>
    <message>
        <source>Configure channel parameters of a device </source>
        <translation>Configurer les paramètres des canaux d&apos;un appareil </translation>
    </message>
    <message>
        <source>(e.g., add/delete IP camera, etc.).</source>
        <translation>(p. ex. ajouter/supprimer des caméras IP, etc.).</translation>
    </message>
    <message>
        <source>Configure record schedule.</source>
        <translation>Configurer le planning d&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Configure network parameters </source>
        <translation>Configurer les paramètres réseau </translation>
    </message>
    <message>
        <source>(e.g., IP address, port, etc.).</source>
        <translation>(p. ex. adresse IP, port, etc.).</translation>
    </message>
    <message>
        <source>Add, modify and delete the user.</source>
        <translation>Ajouter, modifier et supprimer des utilisateurs.</translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation>Attribuer des droits d&apos;utilisation à chaque utilisateur.</translation>
    </message>
    <message>
        <source>Configure HDD parameters.</source>
        <translation>Configurer les paramètres des disques durs.</translation>
    </message>
    <message>
        <source>Configure the device exception triggered actions for each exception type.</source>
        <translation>Configurer les actions déclenchées par chaque type d&apos;anomalie de l&apos;appareil.</translation>
    </message>
    <message>
        <source>Search the record files of a device.</source>
        <translation>Rechercher les fichiers d&apos;enregistrement d&apos;un appareil.</translation>
    </message>
    <message>
        <source>Search and view logs.</source>
        <translation>Rechercher et afficher les journaux.</translation>
    </message>
    <message>
        <source>Device No. ranges from 1 to 255.</source>
        <translation>Le n° d&apos;appareil doit être compris entre 1 et 255.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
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
        <translation>Le port de l&apos;appareil doit être compris entre 2000 et 65535.</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorité</translation>
    </message>
    <message>
        <source> IP Address</source>
        <translation> Adresse IP</translation>
    </message>
    <message>
        <source> Physical Address</source>
        <translation> Adresse physique</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>Réseau coupé</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>Accès illégal</translation>
    </message>
    <message>
        <source>HDD No.</source>
        <translation>N° disque dur</translation>
    </message>
    <message>
        <source>Disk Driver</source>
        <translation>Lecteur de disque</translation>
    </message>
    <message>
        <source>Capacity(MB)</source>
        <translation>Capacité (Mo)</translation>
    </message>
    <message>
        <source>Free Space(MB)</source>
        <translation>Espace libre (Mo)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>NTP Settings</source>
        <translation>Paramètres NTP</translation>
    </message>
    <message>
        <source>DDNS Settings</source>
        <translation>Paramètres DDNS</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Paramètres avancés</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>IP Camera</source>
        <translation>Caméra IP</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Copier vers</translation>
    </message>
    <message>
        <source>User Parameters</source>
        <translation>Paramètres utilisateur</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Supprimer l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this user?</source>
        <translation>Voulez-vous vraiment supprimer cet utilisateur ?</translation>
    </message>
    <message>
        <source>Normal Status</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Brut</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>SMART State</source>
        <translation>État SMART</translation>
    </message>
    <message>
        <source>Unmatched</source>
        <translation>Non concordant</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Veille</translation>
    </message>
    <message>
        <source>Off Line</source>
        <translation>Hors ligne</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Local</translation>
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
        <translation>Invité</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Opérateur</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrateur</translation>
    </message>
    <message>
        <source>General </source>
        <translation>Général </translation>
    </message>
    <message>
        <source>Channels </source>
        <translation>Canaux </translation>
    </message>
    <message>
        <source>Network </source>
        <translation>Réseau </translation>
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
        <translation>Utilisateur </translation>
    </message>
    <message>
        <source>Exception </source>
        <translation>Anomalie </translation>
    </message>
    <message>
        <source>Schedule </source>
        <translation>Planning </translation>
    </message>
    <message>
        <source>Device NO. range is 1-255.</source>
        <translation>Le n° d&apos;appareil doit être compris entre 1 et 255.</translation>
    </message>
    <message>
        <source>IP Address cannot be empty.</source>
        <translation>L&apos;adresse IP ne peut pas être vide.</translation>
    </message>
    <message>
        <source>IP Address is not correct.</source>
        <translation>L&apos;adresse IP est incorrecte.</translation>
    </message>
    <message>
        <source>Device Port range is 2000-65535.</source>
        <translation>Le port de l&apos;appareil doit être compris entre 2000 et 65535.</translation>
    </message>
    <message>
        <source>Subnet mask address cannot be empty.</source>
        <translation>L&apos;adresse du masque de sous-réseau ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Subnet mask address is not correct.</source>
        <translation>L&apos;adresse du masque de sous-réseau est incorrecte.</translation>
    </message>
    <message>
        <source>Default gateway cannot be empty.</source>
        <translation>La passerelle par défaut ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Default Gateway is not correct.</source>
        <translation>La passerelle par défaut est incorrecte.</translation>
    </message>
    <message>
        <source>IPC </source>
        <translation>IPC </translation>
    </message>
    <message>
        <source>Group Name:</source>
        <translation>Nom du groupe :</translation>
    </message>
    <message>
        <source> Camera Name:</source>
        <translation> Nom de la caméra :</translation>
    </message>
    <message>
        <source>No groups containing this camera are found.</source>
        <translation>Aucun groupe ne contient cette caméra.</translation>
    </message>
    <message>
        <source>The groups containing this camera are:</source>
        <translation>Groupes contenant cette caméra :</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Supprimer le canal</translation>
    </message>
    <message>
        <source>Are you sure you want to delete channel?</source>
        <translation>Voulez-vous vraiment supprimer le canal ?</translation>
    </message>
    <message>
        <source>Add Channels</source>
        <translation>Ajouter des canaux</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Recherche...</translation>
    </message>
    <message>
        <source>No privilege to query files.</source>
        <translation>Aucun droit de rechercher des fichiers.</translation>
    </message>
    <message>
        <source>File search failed!</source>
        <translation>Échec de la recherche de fichiers !</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Déverrouillé</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Verrouillé</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Heure de début</translation>
    </message>
    <message>
        <source>Stop Time</source>
        <translation>Heure de fin</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Anomalie</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Opération</translation>
    </message>
    <message>
        <source>No query log privilege.</source>
        <translation>Aucun droit de consulter le journal.</translation>
    </message>
    <message>
        <source>Log search failed!</source>
        <translation>Échec de la recherche dans le journal !</translation>
    </message>
    <message>
        <source>No log found!</source>
        <translation>Aucun journal trouvé !</translation>
    </message>
    <message>
        <source>By Type</source>
        <translation>Par type</translation>
    </message>
    <message>
        <source>By Time</source>
        <translation>Par heure</translation>
    </message>
    <message>
        <source>By Type and Time</source>
        <translation>Par type et heure</translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation>Heure d&apos;opération</translation>
    </message>
    <message>
        <source>Major Type</source>
        <translation>Type principal</translation>
    </message>
    <message>
        <source>Minor Type</source>
        <translation>Sous-type</translation>
    </message>
    <message>
        <source>Remote Operator</source>
        <translation>Opérateur distant</translation>
    </message>
    <message>
        <source>Local Operator</source>
        <translation>Opérateur local</translation>
    </message>
    <message>
        <source>Remote Host Address</source>
        <translation>Adresse de l&apos;hôte distant</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Nom du canal</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Entrée d&apos;alarme</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Sortie d&apos;alarme</translation>
    </message>
    <message>
        <source>Motion Detection Starts</source>
        <translation>Début de détection de mouvement</translation>
    </message>
    <message>
        <source>Motion Detection Stops</source>
        <translation>Fin de détection de mouvement</translation>
    </message>
    <message>
        <source>Video Tampering Starts</source>
        <translation>Début de sabotage vidéo</translation>
    </message>
    <message>
        <source>Video Tampering Stops</source>
        <translation>Fin de sabotage vidéo</translation>
    </message>
    <message>
        <source>Signal Lost</source>
        <translation>Perte de signal</translation>
    </message>
    <message>
        <source>HDD Full</source>
        <translation>Disque dur plein</translation>
    </message>
    <message>
        <source>HDD Fault</source>
        <translation>Défaut disque dur</translation>
    </message>
    <message>
        <source>DCD Lost</source>
        <translation>Perte DCD</translation>
    </message>
    <message>
        <source>IP Address Conflict</source>
        <translation>Conflit d&apos;adresse IP</translation>
    </message>
    <message>
        <source>Record Fault</source>
        <translation>Défaut d&apos;enregistrement</translation>
    </message>
    <message>
        <source>IPC Link Disconnect</source>
        <translation>Liaison IPC déconnectée</translation>
    </message>
    <message>
        <source>Video Input Exception</source>
        <translation>Anomalie d&apos;entrée vidéo</translation>
    </message>
    <message>
        <source>IP camera has duplicated IP address</source>
        <translation>Adresse IP de caméra IP en double</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Mise sous tension</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Mise hors tension</translation>
    </message>
    <message>
        <source>Illegal Shutdown</source>
        <translation>Arrêt anormal</translation>
    </message>
    <message>
        <source>Local Reboot Device</source>
        <translation>Redémarrage local de l&apos;appareil</translation>
    </message>
    <message>
        <source>Local Login</source>
        <translation>Connexion locale</translation>
    </message>
    <message>
        <source>Local Logout</source>
        <translation>Déconnexion locale</translation>
    </message>
    <message>
        <source>Local Settings</source>
        <translation>Réglages locaux</translation>
    </message>
    <message>
        <source>Local Playback by File</source>
        <translation>Lecture locale par fichier</translation>
    </message>
    <message>
        <source>Local Playback by Time</source>
        <translation>Lecture locale par heure</translation>
    </message>
    <message>
        <source>Local Start Recording</source>
        <translation>Démarrage local de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Local Stop Recording</source>
        <translation>Arrêt local de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Local PTZ Control</source>
        <translation>Contrôle PTZ local</translation>
    </message>
    <message>
        <source>Local Preview</source>
        <translation>Aperçu local</translation>
    </message>
    <message>
        <source>Local Time Configuration</source>
        <translation>Configuration locale de l&apos;heure</translation>
    </message>
    <message>
        <source>Local Upgrade</source>
        <translation>Mise à jour locale</translation>
    </message>
    <message>
        <source>Local Export Recording Files</source>
        <translation>Export local des fichiers d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Local Formating HDD</source>
        <translation>Formatage local du disque dur</translation>
    </message>
    <message>
        <source>Local Export Config File</source>
        <translation>Export local du fichier de configuration</translation>
    </message>
    <message>
        <source>Local Import Config File</source>
        <translation>Import local du fichier de configuration</translation>
    </message>
    <message>
        <source>Local Backup File</source>
        <translation>Sauvegarde locale de fichiers</translation>
    </message>
    <message>
        <source>Local Lock Recording Files</source>
        <translation>Verrouillage local des fichiers d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Local Unlock Recording Files</source>
        <translation>Déverrouillage local des fichiers d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Manually Clear and Trigger Alarm Locally</source>
        <translation>Effacement et déclenchement manuels locaux d&apos;alarme</translation>
    </message>
    <message>
        <source>Local Add IPC</source>
        <translation>Ajout local d&apos;IPC</translation>
    </message>
    <message>
        <source>Local Delete IPC</source>
        <translation>Suppression locale d&apos;IPC</translation>
    </message>
    <message>
        <source>Local Configure IPC</source>
        <translation>Configuration locale d&apos;IPC</translation>
    </message>
    <message>
        <source>Local Start Backup</source>
        <translation>Démarrage local de la sauvegarde</translation>
    </message>
    <message>
        <source>Local Stop Backup</source>
        <translation>Arrêt local de la sauvegarde</translation>
    </message>
    <message>
        <source>Local Backup Start Time</source>
        <translation>Heure de début de la sauvegarde locale</translation>
    </message>
    <message>
        <source>Local Backup End Time</source>
        <translation>Heure de fin de la sauvegarde locale</translation>
    </message>
    <message>
        <source>Add Local Net Disk</source>
        <translation>Ajout local de disque réseau</translation>
    </message>
    <message>
        <source>Delete Local Net Disk</source>
        <translation>Suppression locale de disque réseau</translation>
    </message>
    <message>
        <source>Configure Local Net Disk</source>
        <translation>Configuration locale de disque réseau</translation>
    </message>
    <message>
        <source>Remote Login</source>
        <translation>Connexion à distance</translation>
    </message>
    <message>
        <source>Remote Logout</source>
        <translation>Déconnexion à distance</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>Démarrage distant de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Stop Start Recording</source>
        <translation>Arrêt de l&apos;enregistrement démarré à distance</translation>
    </message>
    <message>
        <source>Establish Transparent Channel</source>
        <translation>Établissement du canal transparent</translation>
    </message>
    <message>
        <source>Disconnect Transparent Channel</source>
        <translation>Déconnexion du canal transparent</translation>
    </message>
    <message>
        <source>Get Parameters Remotely</source>
        <translation>Lecture des paramètres à distance</translation>
    </message>
    <message>
        <source>Set Parameters Remotely</source>
        <translation>Réglage des paramètres à distance</translation>
    </message>
    <message>
        <source>Get Status Remotely</source>
        <translation>Lecture de l&apos;état à distance</translation>
    </message>
    <message>
        <source>Arm Software Remotely</source>
        <translation>Armement logiciel à distance</translation>
    </message>
    <message>
        <source>Disarm Software Remotely</source>
        <translation>Désarmement logiciel à distance</translation>
    </message>
    <message>
        <source>Remote Reboot</source>
        <translation>Redémarrage à distance</translation>
    </message>
    <message>
        <source>Voice Talking Starts</source>
        <translation>Début de l&apos;interphone</translation>
    </message>
    <message>
        <source>Voice Talking Ends</source>
        <translation>Fin de l&apos;interphone</translation>
    </message>
    <message>
        <source>Remote Upgrade</source>
        <translation>Mise à jour à distance</translation>
    </message>
    <message>
        <source>Playback by File Remotely</source>
        <translation>Lecture à distance par fichier</translation>
    </message>
    <message>
        <source>Playback by Time Remotely</source>
        <translation>Lecture à distance par heure</translation>
    </message>
    <message>
        <source>PTZ Control Remotely</source>
        <translation>Contrôle PTZ à distance</translation>
    </message>
    <message>
        <source>Remote Format HDD</source>
        <translation>Formatage du disque dur à distance</translation>
    </message>
    <message>
        <source>Remote Shutdown</source>
        <translation>Arrêt à distance</translation>
    </message>
    <message>
        <source>Remote Lock File</source>
        <translation>Verrouillage de fichier à distance</translation>
    </message>
    <message>
        <source>Remote Unlock File</source>
        <translation>Déverrouillage de fichier à distance</translation>
    </message>
    <message>
        <source>Remote Export Config File</source>
        <translation>Export à distance du fichier de configuration</translation>
    </message>
    <message>
        <source>Remote Import Config File</source>
        <translation>Import à distance du fichier de configuration</translation>
    </message>
    <message>
        <source>Export Recording Files Remotely</source>
        <translation>Export à distance des fichiers d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Remote Manual Alarm</source>
        <translation>Alarme manuelle à distance</translation>
    </message>
    <message>
        <source>Remote Add IPC</source>
        <translation>Ajout d&apos;IPC à distance</translation>
    </message>
    <message>
        <source>Remote Delete IPC</source>
        <translation>Suppression d&apos;IPC à distance</translation>
    </message>
    <message>
        <source>Remote Configure IPC</source>
        <translation>Configuration d&apos;IPC à distance</translation>
    </message>
    <message>
        <source>Intelligent LIB Restart</source>
        <translation>Redémarrage de la bibliothèque intelligente</translation>
    </message>
    <message>
        <source>Add Net Disk Remotely</source>
        <translation>Ajout de disque réseau à distance</translation>
    </message>
    <message>
        <source>Delete Net Disk Remotely</source>
        <translation>Suppression de disque réseau à distance</translation>
    </message>
    <message>
        <source>Configure Net Disk Remotely</source>
        <translation>Configuration de disque réseau à distance</translation>
    </message>
    <message>
        <source>HDD Information</source>
        <translation>Informations disque dur</translation>
    </message>
    <message>
        <source>SMART Information</source>
        <translation>Informations SMART</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Démarrer l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Arrêter l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Recording Timeout</source>
        <translation>Délai d&apos;enregistrement dépassé</translation>
    </message>
    <message>
        <source>Device Connect the front-end(IPC,etc.)</source>
        <translation>L&apos;appareil connecte le frontal (IPC, etc.)</translation>
    </message>
    <message>
        <source>Device Disconnect the front-end(IPC,etc.)</source>
        <translation>L&apos;appareil déconnecte le frontal (IPC, etc.)</translation>
    </message>
    <message>
        <source>Network HDD Information</source>
        <translation>Informations disque dur réseau</translation>
    </message>
    <message>
        <source>Raid Information</source>
        <translation>Informations RAID</translation>
    </message>
    <message>
        <source>The disks could not be read again.</source>
        <translation>Les disques n&apos;ont pas pu être relus.</translation>
    </message>
    <message>
        <source>The settings of this page could not be read from the device.</source>
        <translation>Les paramètres de cette page n&apos;ont pas pu être lus depuis l&apos;appareil.</translation>
    </message>
    <message>
        <source>Read Again</source>
        <translation>Relire</translation>
    </message>
</context>
<context>
    <name>CPacketSet</name>
    <message>
        <source>Position range is 0 to 255.</source>
        <translation>La position doit être comprise entre 0 et 255.</translation>
    </message>
    <message>
        <source>Hex must be even number, please input again.</source>
        <translation>Le nombre de chiffres hexadécimaux doit être pair, veuillez ressaisir.</translation>
    </message>
    <message>
        <source>Please input valid hex digit.</source>
        <translation>Veuillez saisir des chiffres hexadécimaux valides.</translation>
    </message>
    <message>
        <source>Position cannot be empty.</source>
        <translation>La position ne peut pas être vide.</translation>
    </message>
</context>
<context>
    <name>CPacketSetClass</name>
    <message>
        <source>Packet Identification</source>
        <translation>Identification des paquets</translation>
    </message>
    <message>
        <source>Start Identifier:</source>
        <translation>Identifiant de début :</translation>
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
        <translation>Identifiant de fin :</translation>
    </message>
    <message>
        <source>Data Packet Filter</source>
        <translation>Filtre de paquets de données</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Filter text:</source>
        <translation>Texte du filtre :</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Position :</translation>
    </message>
</context>
<context>
    <name>CPageInfo</name>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
</context>
<context>
    <name>CPathComboBox</name>
    <message>
        <source>Select Directory</source>
        <translation>Choisir un dossier</translation>
    </message>
</context>
<context>
    <name>CPlayerForm</name>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lent</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Activer le son</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Couper le son</translation>
    </message>
</context>
<context>
    <name>CProgress</name>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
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
        <translation>Voulez-vous vraiment quitter ?</translation>
    </message>
</context>
<context>
    <name>CRankButton</name>
    <message>
        <source>Low</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevé</translation>
    </message>
</context>
<context>
    <name>CRecordFileTypeModel</name>
    <message>
        <source>Alarm | Motion</source>
        <translation>Alarme | Mouvement</translation>
    </message>
    <message>
        <source>Motion | Alarm Input | PIR | Wireless | Emergency Record</source>
        <translation>Mouvement | Entrée d&apos;alarme | PIR | Sans fil | Enregistrement d&apos;urgence</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Planning</translation>
    </message>
    <message>
        <source>Motion Detection</source>
        <translation>Détection de mouvement</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Approach Alarm</source>
        <translation>Alarme d&apos;approche</translation>
    </message>
    <message>
        <source>CashOut Alarm</source>
        <translation>Alarme de retrait d&apos;espèces</translation>
    </message>
    <message>
        <source>Alarm &amp; Motion</source>
        <translation>Alarme et mouvement</translation>
    </message>
    <message>
        <source>CashIn Alarm</source>
        <translation>Alarme de dépôt d&apos;espèces</translation>
    </message>
    <message>
        <source>Manual Record</source>
        <translation>Enregistrement manuel</translation>
    </message>
    <message>
        <source>Intelligent Record</source>
        <translation>Enregistrement intelligent</translation>
    </message>
    <message>
        <source>Vibration Alarm</source>
        <translation>Alarme de vibration</translation>
    </message>
    <message>
        <source>Environment Alarm</source>
        <translation>Alarme environnementale</translation>
    </message>
    <message>
        <source>Intelligent Alarm</source>
        <translation>Alarme intelligente</translation>
    </message>
    <message>
        <source>PIR Record</source>
        <translation>Enregistrement PIR</translation>
    </message>
    <message>
        <source>Wireless Record</source>
        <translation>Enregistrement sans fil</translation>
    </message>
    <message>
        <source>Emergency Record</source>
        <translation>Enregistrement d&apos;urgence</translation>
    </message>
</context>
<context>
    <name>CSearchLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Rechercher...</translation>
    </message>
</context>
<context>
    <name>CSplashScreen</name>
    <message>
        <source>Init Client...</source>
        <translation>Initialisation du client...</translation>
    </message>
</context>
<context>
    <name>CStreamConfig</name>
    <message>
        <source>mic in</source>
        <translation>Micro</translation>
    </message>
    <message>
        <source>line in</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Configure video parameters </source>
        <translation>Configurer les paramètres vidéo </translation>
    </message>
    <message>
        <source>(e.g., brightness, hue, contrast, saturation, etc.).</source>
        <translation>(p. ex. luminosité, teinte, contraste, saturation, etc.).</translation>
    </message>
    <message>
        <source>Configure image quality, resolution and other parameters for the video.</source>
        <translation>Configurer la qualité d&apos;image, la résolution et les autres paramètres de la vidéo.</translation>
    </message>
    <message>
        <source>Configure record schedule.</source>
        <translation>Configurer le planning d&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Configure display parameters, including OSD, privacy mask, etc.</source>
        <translation>Configurer les paramètres d&apos;affichage, dont l&apos;OSD, le masque de confidentialité, etc.</translation>
    </message>
    <message>
        <source>Configure motion detection parameters </source>
        <translation>Configurer les paramètres de détection de mouvement </translation>
    </message>
    <message>
        <source>(e.g., arming schedule, alarm triggered actions, detecting area, etc.).</source>
        <translation>(p. ex. planning d&apos;armement, actions déclenchées par l&apos;alarme, zone de détection, etc.).</translation>
    </message>
    <message>
        <source>Configure video tampering parameters </source>
        <translation>Configurer les paramètres de sabotage vidéo </translation>
    </message>
    <message>
        <source>Configure video loss detection parameters </source>
        <translation>Configurer les paramètres de détection de perte vidéo </translation>
    </message>
    <message>
        <source>(e.g., arming time, alarm triggered actions, etc.).</source>
        <translation>(p. ex. heures d&apos;armement, actions déclenchées par l&apos;alarme, etc.).</translation>
    </message>
    <message>
        <source>Configure PTZ parameters (e.g., baud rate, protocol, PTZ address, etc.).</source>
        <translation>Configurer les paramètres PTZ (p. ex. débit en bauds, protocole, adresse PTZ, etc.).</translation>
    </message>
    <message>
        <source>Configure connection parameters </source>
        <translation>Configurer les paramètres de connexion </translation>
    </message>
    <message>
        <source>(e.g., protocol, stream type, enable/disable stream media server, etc.).</source>
        <translation>(p. ex. protocole, type de flux, activation/désactivation du serveur de flux, etc.).</translation>
    </message>
    <message>
        <source>The settings could not be read from the device. They are read again once it answers.</source>
        <translation>Les paramètres n&apos;ont pas pu être lus sur l&apos;appareil. Ils seront relus dès qu&apos;il répondra.</translation>
    </message>
    <message>
        <source>Quality settings modified, do you want to save now?</source>
        <translation>Paramètres de qualité modifiés, voulez-vous les sauvegarder maintenant ?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Picture Settings: Brightness</source>
        <translation>Réglages d&apos;image : luminosité</translation>
    </message>
    <message>
        <source>Picture Settings: Contrast</source>
        <translation>Réglages d&apos;image : contraste</translation>
    </message>
    <message>
        <source>Picture Settings: Saturation</source>
        <translation>Réglages d&apos;image : saturation</translation>
    </message>
    <message>
        <source>Picture Settings: Hue</source>
        <translation>Réglages d&apos;image : teinte</translation>
    </message>
    <message>
        <source>Picture Settings: Sharpness</source>
        <translation>Réglages d&apos;image : netteté</translation>
    </message>
    <message>
        <source>Picture Settings: Noise Reduction</source>
        <translation>Réglages d&apos;image : réduction du bruit</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Mode1</source>
        <translation>Mode 1</translation>
    </message>
    <message>
        <source>Mode2</source>
        <translation>Mode 2</translation>
    </message>
    <message>
        <source>Mode3</source>
        <translation>Mode 3</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Set camera parameters failed. </source>
        <translation>Échec du réglage des paramètres de la caméra. </translation>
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
        <translation>Sauvegarde réussie. Les paramètres prendront effet après le redémarrage de l&apos;appareil.</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Sauvegarde réussie.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Save failed! Failed Camera:</source>
        <translation>Échec de la sauvegarde ! Caméra en échec :</translation>
    </message>
    <message>
        <source>Set access camera info succeed.</source>
        <translation>Informations d&apos;accès de la caméra définies.</translation>
    </message>
    <message>
        <source>Set access camera info failed.</source>
        <translation>Échec du réglage des informations d&apos;accès de la caméra.</translation>
    </message>
    <message>
        <source>Setting access camera info...</source>
        <translation>Réglage des informations d&apos;accès de la caméra...</translation>
    </message>
    <message>
        <source>Record settings modified, do you want to save now?</source>
        <translation>Paramètres d&apos;enregistrement modifiés, voulez-vous les sauvegarder maintenant ?</translation>
    </message>
    <message>
        <source>Display settings modified, do you want to save now?</source>
        <translation>Paramètres d&apos;affichage modifiés, voulez-vous les sauvegarder maintenant ?</translation>
    </message>
    <message>
        <source>Motion settings modified, do you want to save now?</source>
        <translation>Paramètres de mouvement modifiés, voulez-vous les sauvegarder maintenant ?</translation>
    </message>
    <message>
        <source>Tampering settings modified, do you want to save now?</source>
        <translation>Paramètres de sabotage modifiés, voulez-vous les sauvegarder maintenant ?</translation>
    </message>
    <message>
        <source>Video Loss settings modified, do you want to save now?</source>
        <translation>Paramètres de perte vidéo modifiés, voulez-vous les sauvegarder maintenant ?</translation>
    </message>
    <message>
        <source>Connection settings modified, do you want to save now?</source>
        <translation>Paramètres de connexion modifiés, voulez-vous les sauvegarder maintenant ?</translation>
    </message>
    <message>
        <source>PTZ settings modified, do you want to save now?</source>
        <translation>Paramètres PTZ modifiés, voulez-vous les sauvegarder maintenant ?</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>Gestion des NVR</translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation>Gestion des serveurs de flux</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>Flux principal</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>Flux secondaire</translation>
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
        <translation>Sauvegarde réussie. Prise d&apos;effet après reconnexion.</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>IP Camera</source>
        <translation>Caméra IP</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Échec de la sauvegarde !</translation>
    </message>
    <message>
        <source>Sensitivity(%1) </source>
        <translation>Sensibilité (%1) </translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Copier vers</translation>
    </message>
    <message>
        <source>No permission to configure, not copied to: %1</source>
        <translation>Aucun droit de configuration, non copié vers : %1</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Paramètres avancés</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>AAAA-MM-JJ</translation>
    </message>
    <message>
        <source>MM-DD-YYYY</source>
        <translation>MM-JJ-AAAA</translation>
    </message>
    <message>
        <source>YYYY MM DD</source>
        <translation>AAAA MM JJ</translation>
    </message>
    <message>
        <source>MM DD YYYY</source>
        <translation>MM JJ AAAA</translation>
    </message>
    <message>
        <source>DD-MM-YYYY</source>
        <translation>JJ-MM-AAAA</translation>
    </message>
    <message>
        <source>DD MM YYYY</source>
        <translation>JJ MM AAAA</translation>
    </message>
    <message>
        <source>24 hour</source>
        <translation>24 heures</translation>
    </message>
    <message>
        <source>12 hour</source>
        <translation>12 heures</translation>
    </message>
    <message>
        <source>Transparent,Flash</source>
        <translation>Transparent, clignotant</translation>
    </message>
    <message>
        <source>Transparent,not Flash</source>
        <translation>Transparent, fixe</translation>
    </message>
    <message>
        <source>Flash,not Transparent</source>
        <translation>Clignotant, opaque</translation>
    </message>
    <message>
        <source>not Transparent, not Flash</source>
        <translation>Opaque, fixe</translation>
    </message>
    <message>
        <source>small</source>
        <translation>petite</translation>
    </message>
    <message>
        <source>middle</source>
        <translation>moyenne</translation>
    </message>
    <message>
        <source>large</source>
        <translation>grande</translation>
    </message>
    <message>
        <source>Draw Privacy Zone</source>
        <translation>Dessiner une zone de confidentialité</translation>
    </message>
    <message>
        <source>Draw OSD/Name/Text</source>
        <translation>Dessiner OSD/nom/texte</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Impair</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Pair</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Logiciel</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Matériel</translation>
    </message>
    <message>
        <source>PTZ address ranges from 0 to 255.</source>
        <translation>L&apos;adresse PTZ doit être comprise entre 0 et 255.</translation>
    </message>
    <message>
        <source>PTZ configuration</source>
        <translation>Configuration PTZ</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
        <translation>Sauvegarde réussie. Les paramètres prendront effet après le redémarrage de l&apos;appareil. Redémarrer maintenant ?</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>Redémarrage réussi.</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Échec du redémarrage !</translation>
    </message>
    <message>
        <source>Camera is not added in NVR</source>
        <translation>La caméra n&apos;est pas ajoutée au NVR</translation>
    </message>
    <message>
        <source>Unsupported record type.</source>
        <translation>Type d&apos;enregistrement non pris en charge.</translation>
    </message>
    <message>
        <source>Record configuration</source>
        <translation>Configuration de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Network anomalies, %1 fails to obtain capability set. Error code: %2.</source>
        <translation>Anomalie réseau, %1 ne peut pas obtenir les capacités. Code d&apos;erreur : %2.</translation>
    </message>
    <message>
        <source>Network anomalies, %1 fails to obtain capability values.</source>
        <translation>Anomalie réseau, %1 ne peut pas obtenir les valeurs des paramètres.</translation>
    </message>
    <message>
        <source>CCD Parameters</source>
        <translation>Paramètres CCD</translation>
    </message>
    <message>
        <source>Failed to initialize the intelligent configuration lib.</source>
        <translation>Échec de l&apos;initialisation de la bibliothèque de configuration intelligente.</translation>
    </message>
    <message>
        <source>Rebooting...</source>
        <translation>Redémarrage...</translation>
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
        <translation>Caméra :</translation>
    </message>
    <message>
        <source>Sensitivity </source>
        <translation>Sensibilité </translation>
    </message>
    <message>
        <source>Whole Area</source>
        <translation>Zone entière</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>Picture
Settings</source>
        <translation>Réglages
d&apos;image</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Planning</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Mouvement</translation>
    </message>
    <message>
        <source>Tampering</source>
        <translation>Sabotage</translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation>Perte vidéo</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Confidentialité</translation>
    </message>
    <message>
        <source>Host Device</source>
        <translation>Appareil hôte</translation>
    </message>
    <message>
        <source>Smart Device Setting</source>
        <translation>Config. appareil intelligent</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Mode :</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Luminosité :</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Contraste :</translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation>Saturation :</translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation>Teinte :</translation>
    </message>
    <message>
        <source>Sharpness:</source>
        <translation>Netteté :</translation>
    </message>
    <message>
        <source>Noise Reduction:</source>
        <translation>Réduction du bruit :</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
</context>
<context>
    <name>CStreamConfigConnectionPage</name>
    <message>
        <source>Copy to ...</source>
        <translation>Copier vers...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sauvegarder</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>Protocole :</translation>
    </message>
    <message>
        <source>Camera Type:</source>
        <translation>Type de caméra :</translation>
    </message>
    <message>
        <source>Use Stream Media Server</source>
        <translation>Utiliser un serveur de flux</translation>
    </message>
    <message>
        <source>Stream Media Server:</source>
        <translation>Serveur de flux :</translation>
    </message>
    <message>
        <source>Stream Media Servers</source>
        <translation>Serveurs de flux</translation>
    </message>
</context>
<context>
    <name>CStreamConfigCoverPage</name>
    <message>
        <source>Save</source>
        <translation>Sauvegarder</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>Planning d&apos;armement :</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Avertissement sonore</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>Liaison e-mail</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Envoi au centre</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>Avertissement sur moniteur</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Déclencher la sortie d&apos;alarme</translation>
    </message>
    <message>
        <source>Enable Tampering Detection</source>
        <translation>Activer la détection de sabotage</translation>
    </message>
</context>
<context>
    <name>CStreamConfigDisplayPage</name>
    <message>
        <source>Copy to ...</source>
        <translation>Copier vers...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sauvegarder</translation>
    </message>
    <message>
        <source>Display Camera Name</source>
        <translation>Afficher le nom de la caméra</translation>
    </message>
    <message>
        <source>Camera Name:</source>
        <translation>Nom de la caméra :</translation>
    </message>
    <message>
        <source>Display Date</source>
        <translation>Afficher la date</translation>
    </message>
    <message>
        <source>Date Format:</source>
        <translation>Format de date :</translation>
    </message>
    <message>
        <source>Time Format:</source>
        <translation>Format d&apos;heure :</translation>
    </message>
    <message>
        <source>Display Week</source>
        <translation>Afficher le jour</translation>
    </message>
    <message>
        <source>OSD Attribute</source>
        <translation>Attribut OSD</translation>
    </message>
    <message>
        <source>OSD Font Size:</source>
        <translation>Taille de police OSD :</translation>
    </message>
    <message>
        <source>Enable Privacy Zones</source>
        <translation>Activer les zones de confidentialité</translation>
    </message>
    <message>
        <source>Text display:</source>
        <translation>Affichage de texte :</translation>
    </message>
</context>
<context>
    <name>CStreamConfigMotionPage</name>
    <message>
        <source>Save</source>
        <translation>Sauvegarder</translation>
    </message>
    <message>
        <source>Enable Motion Detection</source>
        <translation>Activer la détection de mouvement</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>Planning d&apos;armement :</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Avertissement sonore</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>Liaison e-mail</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Envoi au centre</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>Avertissement sur moniteur</translation>
    </message>
    <message>
        <source>Upload Picture To FTP</source>
        <translation>Envoyer l&apos;image vers FTP</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Déclencher la sortie d&apos;alarme</translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation>Déclencher l&apos;enregistrement</translation>
    </message>
</context>
<context>
    <name>CStreamConfigPtzPage</name>
    <message>
        <source>Copy to ...</source>
        <translation>Copier vers...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sauvegarder</translation>
    </message>
    <message>
        <source>Bits per Second:</source>
        <translation>Bits par seconde :</translation>
    </message>
    <message>
        <source>Date Bits:</source>
        <translation>Bits de données :</translation>
    </message>
    <message>
        <source>Stop Bits:</source>
        <translation>Bits d&apos;arrêt :</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>Parité :</translation>
    </message>
    <message>
        <source>Flow Control:</source>
        <translation>Contrôle de flux :</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>Protocole :</translation>
    </message>
    <message>
        <source>PTZ address:</source>
        <translation>Adresse PTZ :</translation>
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
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Video elements:</source>
        <translation>Éléments vidéo :</translation>
    </message>
    <message>
        <source>Camera Information:</source>
        <translation>Informations caméra :</translation>
    </message>
    <message>
        <source>Interface Type:</source>
        <translation>Type d&apos;interface :</translation>
    </message>
    <message>
        <source>Main Image Quality:</source>
        <translation>Qualité image princ. :</translation>
    </message>
    <message>
        <source>Main Stream(Normal):</source>
        <translation>Flux principal (normal) :</translation>
    </message>
    <message>
        <source>File Size Per Day:</source>
        <translation>Taille de fichier par jour :</translation>
    </message>
    <message>
        <source>Sub Image Quality:</source>
        <translation>Qualité image second. :</translation>
    </message>
    <message>
        <source>Sub Stream:</source>
        <translation>Flux secondaire :</translation>
    </message>
    <message>
        <source>Enable event param</source>
        <translation>Activer les paramètres d&apos;événement</translation>
    </message>
    <message>
        <source>Event Image Quality:</source>
        <translation>Qualité événement :</translation>
    </message>
    <message>
        <source>Main Stream(Event):</source>
        <translation>Flux principal (évén.) :</translation>
    </message>
    <message>
        <source>Audio elements:</source>
        <translation>Éléments audio :</translation>
    </message>
    <message>
        <source>Audio Encode Type:</source>
        <translation>Type d&apos;encodage audio :</translation>
    </message>
    <message>
        <source>Audio Input Type:</source>
        <translation>Type d&apos;entrée audio :</translation>
    </message>
    <message>
        <source>Copy to ...</source>
        <translation>Copier vers...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sauvegarder</translation>
    </message>
</context>
<context>
    <name>CStreamConfigSchedulePage</name>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Copy to ...</source>
        <translation>Copier vers...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sauvegarder</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Use DVR</source>
        <translation>Utiliser le DVR</translation>
    </message>
    <message>
        <source>Record schedule:</source>
        <translation>Planning d&apos;enreg. :</translation>
    </message>
    <message>
        <source>Use NVR</source>
        <translation>Utiliser le NVR</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>Gestion des NVR</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Snapshot schedule:</source>
        <translation>Planning de capture :</translation>
    </message>
</context>
<context>
    <name>CStreamConfigVideoLossPage</name>
    <message>
        <source>Save</source>
        <translation>Sauvegarder</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>Planning d&apos;armement :</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Avertissement sonore</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>Liaison e-mail</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Envoi au centre</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>Avertissement sur moniteur</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Déclencher la sortie d&apos;alarme</translation>
    </message>
    <message>
        <source>Enable Video Loss Detection</source>
        <translation>Activer la détection de perte vidéo</translation>
    </message>
</context>
<context>
    <name>CStreamConfigLogic</name>
    <message>
        <source>Quality configuration</source>
        <translation>Configuration de la qualité</translation>
    </message>
    <message>
        <source>Network Connection configuration</source>
        <translation>Configuration de la connexion réseau</translation>
    </message>
    <message>
        <source>Motion Detection configuration</source>
        <translation>Configuration de la détection de mouvement</translation>
    </message>
    <message>
        <source>Tampering Detection configuration</source>
        <translation>Configuration de la détection de sabotage</translation>
    </message>
    <message>
        <source>Video Loss Detection configuration</source>
        <translation>Configuration de la détection de perte vidéo</translation>
    </message>
    <message>
        <source>OSD configuration</source>
        <translation>Configuration OSD</translation>
    </message>
    <message>
        <source>Text Display configuration</source>
        <translation>Configuration de l&apos;affichage de texte</translation>
    </message>
    <message>
        <source>Privacy Zone configuration</source>
        <translation>Configuration des zones de confidentialité</translation>
    </message>
    <message>
        <source>PTZ configuration</source>
        <translation>Configuration PTZ</translation>
    </message>
    <message>
        <source>Record configuration</source>
        <translation>Configuration de l&apos;enregistrement</translation>
    </message>
</context>
<context>
    <name>CStreamPreviewWnd</name>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>Échec de l&apos;obtention du flux, reconnexion en cours.</translation>
    </message>
    <message>
        <source>Reconnect successful.</source>
        <translation>Reconnexion réussie.</translation>
    </message>
    <message>
        <source>logins failed.</source>
        <translation>échec des connexions.</translation>
    </message>
</context>
<context>
    <name>CSystemOptionWidget</name>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Alarm Sound</source>
        <translation>Son d&apos;alarme</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>TV Wall Dwell Time:</source>
        <translation>Temps de séquence du mur TV :</translation>
    </message>
    <message>
        <source>Log Expire After:</source>
        <translation>Expiration du journal après :</translation>
    </message>
    <message>
        <source>Display Scale:</source>
        <translation>Rapport d&apos;affichage :</translation>
    </message>
    <message>
        <source>Instant Playback Time:</source>
        <translation>Durée de lecture instantanée :</translation>
    </message>
    <message>
        <source>COM Joystick:</source>
        <translation>Joystick COM :</translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation>Qualité d&apos;image :</translation>
    </message>
    <message>
        <source>Network Performance:</source>
        <translation>Performances réseau :</translation>
    </message>
    <message>
        <source>CPU Performance:</source>
        <translation>Performances CPU :</translation>
    </message>
    <message>
        <source>Enable ToolBar</source>
        <translation>Activer la barre d&apos;outils</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>Connexion automatique</translation>
    </message>
    <message>
        <source>NVR Playback Priority</source>
        <translation>Priorité de lecture NVR</translation>
    </message>
    <message>
        <source>Autostart</source>
        <translation>Démarrage automatique</translation>
    </message>
    <message>
        <source>Resume Preview</source>
        <translation>Reprendre l&apos;aperçu</translation>
    </message>
    <message>
        <source>Automatic Synchronize Time:</source>
        <translation>Synchronisation automatique de l&apos;heure :</translation>
    </message>
    <message>
        <source>Switch Stream Automatically</source>
        <translation>Changer de flux automatiquement</translation>
    </message>
    <message>
        <source>Video Files Saved to:</source>
        <translation>Fichiers vidéo enregistrés dans :</translation>
    </message>
    <message>
        <source>Images Saved to:</source>
        <translation>Images enregistrées dans :</translation>
    </message>
    <message>
        <source>Remote Configuration File Saved to:</source>
        <translation>Fichiers de configuration à distance enregistrés dans :</translation>
    </message>
    <message>
        <source>Motion:</source>
        <translation>Mouvement :</translation>
    </message>
    <message>
        <source>Video Abnormal:</source>
        <translation>Vidéo anormale :</translation>
    </message>
    <message>
        <source>Alarm Input:</source>
        <translation>Entrée d&apos;alarme :</translation>
    </message>
    <message>
        <source>Device Abnormal:</source>
        <translation>Appareil anormal :</translation>
    </message>
    <message>
        <source>SMTP Server:</source>
        <translation>Serveur SMTP :</translation>
    </message>
    <message>
        <source>SMTP Port:</source>
        <translation>Port SMTP :</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Email From:</source>
        <translation>Expéditeur :</translation>
    </message>
    <message>
        <source>Email To:</source>
        <translation>Destinataire :</translation>
    </message>
    <message>
        <source>Enable SSL</source>
        <translation>Activer SSL</translation>
    </message>
    <message>
        <source>Test Email</source>
        <translation>Tester l&apos;e-mail</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sauvegarder</translation>
    </message>
    <message>
        <source>System Option</source>
        <translation>Options système</translation>
    </message>
    <message>
        <source>Configure Email sending/receiving parameters.</source>
        <translation>Configurer les paramètres d&apos;envoi/réception des e-mails.</translation>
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
        <translation>Une semaine</translation>
    </message>
    <message>
        <source>Hafe A Month</source>
        <translation>Un demi-mois</translation>
    </message>
    <message>
        <source>A Month</source>
        <translation>Un mois</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>10m</source>
        <translation>10 min</translation>
    </message>
    <message>
        <source>Audio Files</source>
        <translation>Fichiers audio</translation>
    </message>
    <message>
        <source>Open Audio File</source>
        <translation>Ouvrir un fichier audio</translation>
    </message>
    <message>
        <source>SMTP port No. ranges from 1 to 65535.</source>
        <translation>Le n° de port SMTP doit être compris entre 1 et 65535.</translation>
    </message>
    <message>
        <source>SMTP cannot contain the following symbol (&apos;).</source>
        <translation>Le SMTP ne peut pas contenir le symbole suivant (&apos;).</translation>
    </message>
    <message>
        <source>Name cannot contain the following symbol (&apos;).</source>
        <translation>Le nom ne peut pas contenir le symbole suivant (&apos;).</translation>
    </message>
    <message>
        <source>Password contain the following symbol (&apos;).</source>
        <translation>Le mot de passe contient le symbole suivant (&apos;).</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>L&apos;adresse ne peut pas contenir le symbole suivant (&apos;).</translation>
    </message>
    <message>
        <source>Video files directory space is not enough.</source>
        <translation>Espace insuffisant dans le dossier des fichiers vidéo.</translation>
    </message>
    <message>
        <source>Picture files directory space is not enough.</source>
        <translation>Espace insuffisant dans le dossier des fichiers image.</translation>
    </message>
    <message>
        <source>Do you still want to save the path(s)?</source>
        <translation>Voulez-vous quand même sauvegarder le(s) chemin(s) ?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Échec de la sauvegarde !</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Sauvegarde réussie.</translation>
    </message>
    <message>
        <source>The video file path modified, please reboot the client.</source>
        <translation>Le chemin des fichiers vidéo a été modifié, veuillez redémarrer le client.</translation>
    </message>
    <message>
        <source>The CPU performance modified, please replay the videos.</source>
        <translation>Les performances CPU ont été modifiées, veuillez relancer les vidéos.</translation>
    </message>
    <message>
        <source>The network performance modified, please re-preview.</source>
        <translation>Les performances réseau ont été modifiées, veuillez relancer l&apos;aperçu.</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>Paramètres locaux</translation>
    </message>
    <message>
        <source>System configuration restore the default configuration.</source>
        <translation>La configuration système revient à la configuration par défaut.</translation>
    </message>
    <message>
        <source>Do you want to save the modified system settings?</source>
        <translation>Voulez-vous sauvegarder les paramètres système modifiés ?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>You are required to use user name and password to log in next time</source>
        <translation>Le nom d&apos;utilisateur et le mot de passe vous seront demandés à la prochaine connexion</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>Le fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Email Test</source>
        <translation>Test d&apos;e-mail</translation>
    </message>
    <message>
        <source>Email test send successful.</source>
        <translation>E-mail de test envoyé.</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Envoi...</translation>
    </message>
    <message>
        <source>Configure general settings of Vantic (TV wall dwell time, log expired time, image quality, etc.).</source>
        <translation>Configurer les paramètres généraux de Vantic (temps de séquence du mur TV, durée de conservation des journaux, qualité d&apos;image, etc.).</translation>
    </message>
    <message>
        <source>Configure the saving path for record files, captured images, remote configuration files, etc.</source>
        <translation>Configurer le chemin d&apos;enregistrement des fichiers d&apos;enregistrement, des images capturées, des fichiers de configuration à distance, etc.</translation>
    </message>
    <message>
        <source>Configure alarm sound for motion detection, video abnormal, alarm input and device abnormal.</source>
        <translation>Configurer le son d&apos;alarme pour la détection de mouvement, la vidéo anormale, l&apos;entrée d&apos;alarme et l&apos;appareil anormal.</translation>
    </message>
</context>
<context>
    <name>CTitleBar</name>
    <message>
        <source>Shrink</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Développer</translation>
    </message>
</context>
<context>
    <name>CTransactionSet</name>
    <message>
        <source>Card NO.</source>
        <translation>N° de carte</translation>
    </message>
    <message>
        <source>Trade Action</source>
        <translation>Transaction</translation>
    </message>
    <message>
        <source>Trade amount</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>Serial NO.</source>
        <translation>N° de série</translation>
    </message>
    <message>
        <source>InCard</source>
        <translation>Carte insérée</translation>
    </message>
    <message>
        <source>OutCard</source>
        <translation>Carte retirée</translation>
    </message>
    <message>
        <source>Trigger Channel</source>
        <translation>Canal déclenché</translation>
    </message>
    <message>
        <source>SetTime</source>
        <translation>Réglage de l&apos;heure</translation>
    </message>
    <message>
        <source>GetStatus</source>
        <translation>Lecture de l&apos;état</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Consultation</translation>
    </message>
    <message>
        <source>WithDraw</source>
        <translation>Retrait</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Dépôt</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Changer le mot de passe</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Virement</translation>
    </message>
    <message>
        <source>Multiplier range is 0 to 255.</source>
        <translation>Le multiplicateur doit être compris entre 0 et 255.</translation>
    </message>
    <message>
        <source>Extra length range is 0 to 255.</source>
        <translation>La longueur supplémentaire doit être comprise entre 0 et 255.</translation>
    </message>
    <message>
        <source>Fixed length range is 0 to 32.</source>
        <translation>La longueur fixe doit être comprise entre 0 et 32.</translation>
    </message>
    <message>
        <source>Min value range is 0 to 32.</source>
        <translation>La valeur min. doit être comprise entre 0 et 32.</translation>
    </message>
    <message>
        <source>Max value range is 0 to 32.</source>
        <translation>La valeur max. doit être comprise entre 0 et 32.</translation>
    </message>
    <message>
        <source>X-axis range is 0 to 704.</source>
        <translation>L&apos;axe X doit être compris entre 0 et 704.</translation>
    </message>
    <message>
        <source>Y-axis range is 0 to 544.</source>
        <translation>L&apos;axe Y doit être compris entre 0 et 544.</translation>
    </message>
    <message>
        <source>Hex must be even number, please input again.</source>
        <translation>Le nombre de chiffres hexadécimaux doit être pair, veuillez ressaisir.</translation>
    </message>
    <message>
        <source>Please input valid hex digit.</source>
        <translation>Veuillez saisir des chiffres hexadécimaux valides.</translation>
    </message>
    <message>
        <source>Fixed offset cannot be empty.</source>
        <translation>Le décalage fixe ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Multiplier cannot be empty.</source>
        <translation>Le multiplicateur ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Extra character len cannot be empty.</source>
        <translation>La longueur des caractères supplémentaires ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Fixed cannot be empty.</source>
        <translation>La valeur fixe ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Min cannot be empty.</source>
        <translation>Le min. ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Max cannot be empty.</source>
        <translation>Le max. ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Length value cannot be empty.</source>
        <translation>La valeur de longueur ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Position cannot be empty.</source>
        <translation>La position ne peut pas être vide.</translation>
    </message>
    <message>
        <source>X-axis cannot be empty.</source>
        <translation>L&apos;axe X ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Y-axis cannot be empty.</source>
        <translation>L&apos;axe Y ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Variable max value should not be less than min value.</source>
        <translation>La valeur max. variable ne doit pas être inférieure à la valeur min.</translation>
    </message>
</context>
<context>
    <name>CTransactionSetClass</name>
    <message>
        <source>Main Type:</source>
        <translation>Type principal :</translation>
    </message>
    <message>
        <source>Sub Type:</source>
        <translation>Sous-type :</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Fixed Offset</source>
        <translation>Décalage fixe</translation>
    </message>
    <message>
        <source>Token Offset</source>
        <translation>Décalage de jeton</translation>
    </message>
    <message>
        <source>Token Value:</source>
        <translation>Valeur du jeton :</translation>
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
        <translation>Multiplicateur :</translation>
    </message>
    <message>
        <source>Extra Character Len:</source>
        <translation>Long. caract. suppl. :</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fixe</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Min:</source>
        <translation>Min :</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>Max :</translation>
    </message>
    <message>
        <source>Termination Character:</source>
        <translation>Caractère de fin :</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Length Value:</source>
        <translation>Valeur de longueur :</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Position :</translation>
    </message>
    <message>
        <source>Overlay Position</source>
        <translation>Position d&apos;incrustation</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>X-axis:</source>
        <translation>Axe X :</translation>
    </message>
    <message>
        <source>Y-axis:</source>
        <translation>Axe Y :</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Display Prefix:</source>
        <translation>Préfixe affiché :</translation>
    </message>
    <message>
        <source>Action Code:</source>
        <translation>Code d&apos;action :</translation>
    </message>
</context>
<context>
    <name>CTriggerSet</name>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Time delay range is 0 to 3600.</source>
        <translation>Le délai doit être compris entre 0 et 3600.</translation>
    </message>
    <message>
        <source>Analog </source>
        <translation>Analogique </translation>
    </message>
    <message>
        <source>Time delay cannot be empty.</source>
        <translation>Le délai ne peut pas être vide.</translation>
    </message>
</context>
<context>
    <name>CTriggerSetClass</name>
    <message>
        <source>Trigger Channel</source>
        <translation>Canal déclenché</translation>
    </message>
    <message>
        <source>Enable Time Delay</source>
        <translation>Activer le délai</translation>
    </message>
    <message>
        <source>Time delay:</source>
        <translation>Délai :</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondes</translation>
    </message>
</context>
<context>
    <name>CUserConfig</name>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Le nom d&apos;utilisateur ne peut pas être vide.</translation>
    </message>
    <message>
        <source>This user name already exist.</source>
        <translation>Ce nom d&apos;utilisateur existe déjà.</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>Les mots de passe saisis ne correspondent pas.</translation>
    </message>
    <message>
        <source>Register failed!</source>
        <translation>Échec de l&apos;enregistrement du compte !</translation>
    </message>
    <message>
        <source>Modify user level failed!</source>
        <translation>Échec de la modification du niveau de l&apos;utilisateur !</translation>
    </message>
    <message>
        <source>Modify user name failed!</source>
        <translation>Échec de la modification du nom d&apos;utilisateur !</translation>
    </message>
    <message>
        <source>Modify user password failed!</source>
        <translation>Échec de la modification du mot de passe de l&apos;utilisateur !</translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation>Modifier l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Save succeed!</source>
        <translation>Sauvegarde réussie !</translation>
    </message>
</context>
<context>
    <name>CUserConfigWidget</name>
    <message>
        <source>Basic info</source>
        <translation>Infos de base</translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation>Type d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrateur</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Opérateur</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Verify:</source>
        <translation>Confirmer :</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sauvegarder</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Droits</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
</context>
<context>
    <name>CUserLoginDialog</name>
    <message>
        <source>The user name &quot;%1&quot; is longer than the %2 bytes a user name may have (it comes from an older or imported database), so the login does not take it. A super user can give it a shorter name in User Management.</source>
        <translation>Le nom d’utilisateur « %1 » dépasse les %2 octets qu’un nom d’utilisateur peut avoir (il provient d’une base de données plus ancienne ou importée) : la connexion ne l’accepte donc pas. Un super utilisateur peut lui donner un nom plus court dans la Gestion des utilisateurs.</translation>
    </message>
    <message>
        <source>Please create a super user for login.</source>
        <translation>Veuillez créer un super utilisateur pour vous connecter.</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>Super User:</source>
        <translation>Super utilisateur :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Verification:</source>
        <translation>Confirmation :</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>Connexion automatique</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Register Administrator</source>
        <translation>Créer l&apos;administrateur</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Déverrouiller</translation>
    </message>
    <message>
        <source>User Lock</source>
        <translation>Verrouillage utilisateur</translation>
    </message>
    <message>
        <source>User Switch</source>
        <translation>Changement d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Please register super user.</source>
        <translation>Veuillez créer le super utilisateur.</translation>
    </message>
    <message>
        <source>Password you typed do not match.</source>
        <translation>Les mots de passe saisis ne correspondent pas.</translation>
    </message>
    <message>
        <source>Failed to register the super user.</source>
        <translation>Échec de la création du super utilisateur.</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>Connexion utilisateur</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback, do you want to stop it.</source>
        <translation>Une caméra est en aperçu ou en lecture, voulez-vous l&apos;arrêter ?</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Le nom d&apos;utilisateur ne peut pas être vide.</translation>
    </message>
    <message>
        <source>User does not exist.</source>
        <translation>L&apos;utilisateur n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Password is incorrect.</source>
        <translation>Le mot de passe est incorrect.</translation>
    </message>
    <message>
        <source>Login failed.</source>
        <translation>Échec de la connexion.</translation>
    </message>
    <message>
        <source>User Logout</source>
        <translation>Déconnexion utilisateur</translation>
    </message>
    <message>
        <source>User Unlock</source>
        <translation>Déverrouillage utilisateur</translation>
    </message>
</context>
<context>
    <name>CUserManagement</name>
    <message>
        <source>Add User</source>
        <translation>Ajouter un utilisateur</translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation>Modifier l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Supprimer l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected user?</source>
        <translation>Voulez-vous vraiment supprimer l&apos;utilisateur sélectionné ?</translation>
    </message>
</context>
<context>
    <name>CUserManagementClass</name>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>CUserPerModel</name>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
</context>
<context>
    <name>CValidateLineEdit</name>
    <message>
        <source>Input cannot contain any of the following characters:</source>
        <translation>La saisie ne peut contenir aucun des caractères suivants :</translation>
    </message>
</context>
<context>
    <name>CValidateLineEditEx</name>
    <message>
        <source>Input cannot contain any of the following characters:</source>
        <translation>La saisie ne peut contenir aucun des caractères suivants :</translation>
    </message>
</context>
<context>
    <name>CVanticApplication</name>
    <message>
        <source>&quot;%1&quot; is missing from the application folder, where the client has run before.
%2</source>
        <translation>« %1 » est absent du dossier de l’application, où le client a déjà été exécuté.
%2</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>IPCamera</source>
        <translation>Caméra IP</translation>
    </message>
    <message>
        <source>ZeroCamera</source>
        <translation>Caméra zéro</translation>
    </message>
    <message>
        <source>Failed to setup alarm, device name: %s, error code: %d.</source>
        <translation>Échec de l&apos;armement de l&apos;alarme, nom de l&apos;appareil : %s, code d&apos;erreur : %d.</translation>
    </message>
    <message>
        <source>Failed to setup alarm, NVR name: %s, error code: %d.</source>
        <translation>Échec de l&apos;armement de l&apos;alarme, nom du NVR : %s, code d&apos;erreur : %d.</translation>
    </message>
    <message>
        <source>Failed to setup alarm, decoder name: %s, error code: %d.</source>
        <translation>Échec de l&apos;armement de l&apos;alarme, nom du décodeur : %s, code d&apos;erreur : %d.</translation>
    </message>
    <message>
        <source>Vantic</source>
        <translation>Vantic</translation>
    </message>
    <message>
        <source>Database disk image is malformed, try to repair.</source>
        <translation>L&apos;image disque de la base de données est endommagée, tentative de réparation.</translation>
    </message>
    <message>
        <source>Take effect after reboot.</source>
        <translation>Prise d&apos;effet après redémarrage.</translation>
    </message>
    <message>
        <source>Database exception occurs, please reinstall the database. code:</source>
        <translation>Anomalie de la base de données, veuillez réinstaller la base de données. Code :</translation>
    </message>
    <message>
        <source>Capture a database exception, please restart the program. Error code: %1.</source>
        <translation>Anomalie de la base de données, veuillez redémarrer le programme. Code d&apos;erreur : %1.</translation>
    </message>
    <message>
        <source>Failed to allocate memory, please restart the program.</source>
        <translation>Échec de l&apos;allocation de mémoire, veuillez redémarrer le programme.</translation>
    </message>
    <message>
        <source>Capture to an unknown error, please restart the program. The first level error code: %1. The second level error code: %2.</source>
        <translation>Erreur inconnue, veuillez redémarrer le programme. Code d&apos;erreur de premier niveau : %1. Code d&apos;erreur de second niveau : %2.</translation>
    </message>
    <message>
        <source>The copy waiting in &quot;maintain/&quot; took its place.</source>
        <translation>La copie en attente dans &quot;maintain/&quot; l&apos;a remplacé.</translation>
    </message>
    <message>
        <source>The empty database that comes with the client took its place: what was stored in it must be restored from a backup or entered again.</source>
        <translation>La base de données vide fournie avec le client l&apos;a remplacé : ce qu&apos;il contenait doit être restauré à partir d&apos;une sauvegarde ou saisi à nouveau.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; %2
It was kept as &quot;%3&quot;.
%4</source>
        <translation>« %1 » %2
Il a été conservé sous « %3 ».
%4</translation>
    </message>
    <message>
        <source>is not a database of this client, or part of it is missing.</source>
        <translation>n&apos;est pas une base de données de ce client, ou une partie en manque.</translation>
    </message>
    <message>
        <source>is damaged.</source>
        <translation>est endommagé.</translation>
    </message>
    <message>
        <source>Database is not existed or read only.</source>
        <translation>La base de données n&apos;existe pas ou est en lecture seule.</translation>
    </message>
    <message>
        <source>Database is used by another program.</source>
        <translation>La base de données est utilisée par un autre programme.</translation>
    </message>
    <message>
        <source>Database cannot be read from the disk.</source>
        <translation>La base de données ne peut pas être lue depuis le disque.</translation>
    </message>
    <message>
        <source>Sensor Alarm</source>
        <translation>Alarme capteur</translation>
    </message>
    <message>
        <source>HDD Full Alarm</source>
        <translation>Alarme disque dur plein</translation>
    </message>
    <message>
        <source>Video Lost Alarm</source>
        <translation>Alarme perte vidéo</translation>
    </message>
    <message>
        <source>Motion Detection Alarm</source>
        <translation>Alarme détection de mouvement</translation>
    </message>
    <message>
        <source>HDD Unformatted Alarm</source>
        <translation>Alarme disque dur non formaté</translation>
    </message>
    <message>
        <source>HDD Read/Write Error Alarm</source>
        <translation>Alarme erreur L/E disque dur</translation>
    </message>
    <message>
        <source>Video Tampering Alarm</source>
        <translation>Alarme sabotage vidéo</translation>
    </message>
    <message>
        <source>Video Standard Mismatch Alarm</source>
        <translation>Alarme de non-concordance du standard vidéo</translation>
    </message>
    <message>
        <source>Illegal Access Alarm</source>
        <translation>Alarme accès illégal</translation>
    </message>
    <message>
        <source>Video Signal Exception</source>
        <translation>Anomalie du signal vidéo</translation>
    </message>
    <message>
        <source>Alarm For Record Error</source>
        <translation>Alarme erreur d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Array Exception</source>
        <translation>Anomalie de grappe</translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch</source>
        <translation>Résolution entrée/enregistrement non concordante</translation>
    </message>
    <message>
        <source>Unknow alarm</source>
        <translation>Alarme inconnue</translation>
    </message>
    <message>
        <source>Pir alarm</source>
        <translation>Alarme PIR</translation>
    </message>
    <message>
        <source>Wireless alarm</source>
        <translation>Alarme sans fil</translation>
    </message>
    <message>
        <source>Emergency alarm</source>
        <translation>Alarme d&apos;urgence</translation>
    </message>
    <message>
        <source>Cross armed surface alarm</source>
        <translation>Alarme franchissement de plan surveillé</translation>
    </message>
    <message>
        <source>Enter alarm</source>
        <translation>Alarme entrée dans la zone</translation>
    </message>
    <message>
        <source>Leave alarm</source>
        <translation>Alarme sortie de la zone</translation>
    </message>
    <message>
        <source>Intrusion alarm</source>
        <translation>Alarme intrusion</translation>
    </message>
    <message>
        <source>Loitering alarm</source>
        <translation>Alarme maraudage</translation>
    </message>
    <message>
        <source>Things take place alarm</source>
        <translation>Alarme objet abandonné/enlevé</translation>
    </message>
    <message>
        <source>Parking alarm</source>
        <translation>Alarme stationnement</translation>
    </message>
    <message>
        <source>Rapid motion alarm</source>
        <translation>Alarme mouvement rapide</translation>
    </message>
    <message>
        <source>People gathering alarm</source>
        <translation>Alarme regroupement de personnes</translation>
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
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Open Snapshot File</source>
        <translation>Ouvrir un fichier de capture</translation>
    </message>
    <message>
        <source>Open Video File</source>
        <translation>Ouvrir un fichier vidéo</translation>
    </message>
    <message>
        <source>Open Log File</source>
        <translation>Ouvrir un fichier journal</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;Système</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Verrouiller</translation>
    </message>
    <message>
        <source>Switch User</source>
        <translation>Changer d&apos;utilisateur</translation>
    </message>
    <message>
        <source>System Option</source>
        <translation>Options système</translation>
    </message>
    <message>
        <source>Import Client Config File</source>
        <translation>Importer le fichier de configuration du client</translation>
    </message>
    <message>
        <source>Export Client Config File</source>
        <translation>Exporter le fichier de configuration du client</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Affic&amp;hage</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Panneau de contrôle</translation>
    </message>
    <message>
        <source>Main View</source>
        <translation>Vue principale</translation>
    </message>
    <message>
        <source>Emap View</source>
        <translation>Vue carte</translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation>Recherche d&apos;événements</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>Camera Import</source>
        <translation>Import de caméras</translation>
    </message>
    <message>
        <source>Camera Config</source>
        <translation>Configuration caméra</translation>
    </message>
    <message>
        <source>User Management</source>
        <translation>Gestion des utilisateurs</translation>
    </message>
    <message>
        <source>DVR Management</source>
        <translation>Gestion des DVR</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Diffusion</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>Armement de l&apos;appareil</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Open Guide</source>
        <translation>Ouvrir l&apos;assistant</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>Manuel de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>Gestion des NVR</translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation>Gestion des serveurs de flux</translation>
    </message>
    <message>
        <source>TV Wall</source>
        <translation>Mur TV</translation>
    </message>
    <message>
        <source>Please Select A Database File</source>
        <translation>Veuillez choisir un fichier de base de données</translation>
    </message>
    <message>
        <source>Database Files</source>
        <translation>Fichiers de base de données</translation>
    </message>
    <message>
        <source>Being Imported Into The Database</source>
        <translation>Import dans la base de données en cours</translation>
    </message>
    <message>
        <source>Filed to Import the database, not allowed to import this file. </source>
        <translation>Échec de l&apos;import de la base de données, ce fichier ne peut pas être importé. </translation>
    </message>
    <message>
        <source>Being imported into the database.</source>
        <translation>Import dans la base de données en cours.</translation>
    </message>
    <message>
        <source>Import databases successful. Please restart the software.</source>
        <translation>Bases de données importées. Veuillez redémarrer le logiciel.</translation>
    </message>
    <message>
        <source>No Export Configuration File privilege.</source>
        <translation>Aucun droit d&apos;export du fichier de configuration.</translation>
    </message>
    <message>
        <source>Export Database File</source>
        <translation>Exporter le fichier de base de données</translation>
    </message>
    <message>
        <source>Config Files</source>
        <translation>Fichiers de configuration</translation>
    </message>
    <message>
        <source>Being Exported Database</source>
        <translation>Export de la base de données en cours</translation>
    </message>
    <message>
        <source>Export databases successful.</source>
        <translation>Bases de données exportées.</translation>
    </message>
</context>
<context>
    <name>DataBase</name>
    <message>
        <source>The copy of &quot;%1&quot; waiting in &quot;maintain/&quot; is damaged and was not used.
It was kept as &quot;%2&quot;.</source>
        <translation>La copie de « %1 » en attente dans &quot;maintain/&quot; est endommagée et n&apos;a pas été utilisée.
Elle a été conservée sous « %2 ».</translation>
    </message>
    <message>
        <source>Failed to replace database, unable to copy database.</source>
        <translation>Échec du remplacement de la base de données : impossible de copier la base de données.</translation>
    </message>
    <message>
        <source>Failed to upgrade database, unable to copy database.</source>
        <translation>Échec de la mise à jour de la base de données : impossible de copier la base de données.</translation>
    </message>
    <message>
        <source>Failed to upgrade database, error code:</source>
        <translation>Échec de la mise à jour de la base de données, code d&apos;erreur :</translation>
    </message>
    <message>
        <source>Failed to copy benchmark database, benchmark database is not existed.</source>
        <translation>Échec de la copie de la base de données de référence : elle n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Failed to copy benchmark database, benchmark database is damaged.</source>
        <translation>Échec de la copie de la base de données de référence : elle est endommagée.</translation>
    </message>
    <message>
        <source>Failed to copy benchmark database, unable to copy database.</source>
        <translation>Échec de la copie de la base de données de référence : impossible de copier la base de données.</translation>
    </message>
    <message>
        <source>Requires the application to repair a database.</source>
        <translation>L&apos;application doit réparer une base de données.</translation>
    </message>
    <message>
        <source>The database could not be repaired, please restore it from a backup.</source>
        <translation>La base de données n&apos;a pas pu être réparée, veuillez la restaurer à partir d&apos;une sauvegarde.</translation>
    </message>
</context>
<context>
    <name>DecodeDevModel</name>
    <message>
        <source>Nick Name</source>
        <translation>Surnom</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>N° de série</translation>
    </message>
</context>
<context>
    <name>DecodeWndConfig</name>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Alarm Input Number:</source>
        <translation>Entrées d&apos;alarme :</translation>
    </message>
    <message>
        <source>Alarm Output Number:</source>
        <translation>Sorties d&apos;alarme :</translation>
    </message>
    <message>
        <source>Bits Per Second:</source>
        <translation>Bits par seconde :</translation>
    </message>
    <message>
        <source>Channel Number:</source>
        <translation>Canaux :</translation>
    </message>
    <message>
        <source>Date Bits:</source>
        <translation>Bits de données :</translation>
    </message>
    <message>
        <source>DecodeConfig</source>
        <translation>DecodeConfig</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>N° de série de l&apos;appareil :</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Type d&apos;appareil :</translation>
    </message>
    <message>
        <source>Encode Version:</source>
        <translation>Version d&apos;encodage :</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Anomalie</translation>
    </message>
    <message>
        <source>Flow Control:</source>
        <translation>Contrôle de flux :</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Hardware Version:</source>
        <translation>Version matérielle :</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>Panel Version:</source>
        <translation>Version du panneau :</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>Parité :</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>Progression :</translation>
    </message>
    <message>
        <source>RS232 Settings</source>
        <translation>Paramètres RS232</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sauvegarder</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Stop Bits:</source>
        <translation>Bits d&apos;arrêt :</translation>
    </message>
    <message>
        <source>Update Remotely</source>
        <translation>Mise à jour à distance</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Upgrade File:</source>
        <translation>Fichier de mise à jour :</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>Informations de version</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version :</translation>
    </message>
    <message>
        <source>Working Model:</source>
        <translation>Mode de fonct. :</translation>
    </message>
</context>
<context>
    <name>DecoderConfigAlarmPage</name>
    <message>
        <source>Alarm Input Settings</source>
        <translation>Paramètres d&apos;entrée d&apos;alarme</translation>
    </message>
    <message>
        <source>Alarm Input:</source>
        <translation>Entrée d&apos;alarme :</translation>
    </message>
    <message>
        <source>IP Adress:</source>
        <translation>Adresse IP :</translation>
    </message>
    <message>
        <source>Alarm Name:</source>
        <translation>Nom de l&apos;alarme :</translation>
    </message>
    <message>
        <source>Alarm Status:</source>
        <translation>État de l&apos;alarme :</translation>
    </message>
    <message>
        <source>Enable Alarm Actions</source>
        <translation>Activer les actions d&apos;alarme</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>Planning d&apos;armement :</translation>
    </message>
    <message>
        <source>Alarm Schedule settings,maximum 8 time frames pre day</source>
        <translation>Planning d&apos;alarme, 8 plages horaires max. par jour</translation>
    </message>
    <message>
        <source>Alarm Actions</source>
        <translation>Actions d&apos;alarme</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Alarm trigger Mode,Trigger Recording.PTZ Linkage.</source>
        <translation>Alarme : enregistrement, liaison PTZ.</translation>
    </message>
    <message>
        <source>Alarm Output Settings</source>
        <translation>Paramètres de sortie d&apos;alarme</translation>
    </message>
    <message>
        <source>Alarm Output:</source>
        <translation>Sortie d&apos;alarme :</translation>
    </message>
    <message>
        <source>Delay:</source>
        <translation>Délai :</translation>
    </message>
    <message>
        <source>There are 8time frames each day for arming,the alarm only valid during the time frames.</source>
        <translation>8 plages horaires par jour pour l&apos;armement ; l&apos;alarme n&apos;est active que pendant ces plages.</translation>
    </message>
</context>
<context>
    <name>DecoderConfigExceptionPage</name>
    <message>
        <source>Exception Type:</source>
        <translation>Type d&apos;anomalie :</translation>
    </message>
    <message>
        <source>Alarm handle Method</source>
        <translation>Mode de traitement d&apos;alarme</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Avertissement sonore</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Déclencher la sortie d&apos;alarme</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Envoi au centre</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Sortie d&apos;alarme</translation>
    </message>
</context>
<context>
    <name>DecoderConfigGeneralPage</name>
    <message>
        <source>Device Infomation</source>
        <translation>Informations de l&apos;appareil</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Nom de l&apos;appareil :</translation>
    </message>
    <message>
        <source>Device No.</source>
        <translation>N° d&apos;appareil</translation>
    </message>
</context>
<context>
    <name>DecoderConfigLogPage</name>
    <message>
        <source>Query Mode:</source>
        <translation>Mode de recherche :</translation>
    </message>
    <message>
        <source>Main Type:</source>
        <translation>Type principal :</translation>
    </message>
    <message>
        <source>Minor Type:</source>
        <translation>Sous-type :</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Heure de début :</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Heure de fin :</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Chercher</translation>
    </message>
</context>
<context>
    <name>DecoderConfigNetworkPage</name>
    <message>
        <source>Network Settings</source>
        <translation>Paramètres réseau</translation>
    </message>
    <message>
        <source>NIC Type:</source>
        <translation>Type de carte réseau :</translation>
    </message>
    <message>
        <source>Device IP Address:</source>
        <translation>Adresse IP appareil :</translation>
    </message>
    <message>
        <source>Device Port:</source>
        <translation>Port de l&apos;appareil :</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Masque sous-réseau :</translation>
    </message>
    <message>
        <source>Default Gateway:</source>
        <translation>Passerelle par défaut :</translation>
    </message>
    <message>
        <source>MAC:</source>
        <translation>MAC :</translation>
    </message>
    <message>
        <source>Obtain Auto</source>
        <translation>Obtenir auto.</translation>
    </message>
    <message>
        <source>NTP:</source>
        <translation>NTP :</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>DDNS:</source>
        <translation>DDNS :</translation>
    </message>
    <message>
        <source>Advanced:</source>
        <translation>Avancé :</translation>
    </message>
</context>
<context>
    <name>DecoderConfigUserPage</name>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>DeviceConfigAlarmPage</name>
    <message>
        <source>Alarm Input Settings</source>
        <translation>Paramètres d&apos;entrée d&apos;alarme</translation>
    </message>
    <message>
        <source>Alarm Input:</source>
        <translation>Entrée d&apos;alarme :</translation>
    </message>
    <message>
        <source>IP Adress:</source>
        <translation>Adresse IP :</translation>
    </message>
    <message>
        <source>Alarm Name:</source>
        <translation>Nom de l&apos;alarme :</translation>
    </message>
    <message>
        <source>Alarm Status:</source>
        <translation>État de l&apos;alarme :</translation>
    </message>
    <message>
        <source>Enable Alarm Actions</source>
        <translation>Activer les actions d&apos;alarme</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>Planning d&apos;armement :</translation>
    </message>
    <message>
        <source>Alarm Schedule settings,maximum 8 time frames per day.</source>
        <translation>Planning d&apos;alarme, 8 plages horaires max. par jour.</translation>
    </message>
    <message>
        <source>Alarm Actions</source>
        <translation>Actions d&apos;alarme</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Alarm trigger Mode,Trigger Recording.PTZ Linkage.</source>
        <translation>Alarme : enregistrement, liaison PTZ.</translation>
    </message>
    <message>
        <source>Other Alarm</source>
        <translation>Autre alarme</translation>
    </message>
    <message>
        <source>Alarm Type:</source>
        <translation>Type d&apos;alarme :</translation>
    </message>
    <message>
        <source>Alarm trigger Mode.</source>
        <translation>Mode de déclenchement d&apos;alarme.</translation>
    </message>
    <message>
        <source>Alarm Output Settings</source>
        <translation>Réglages sortie d&apos;alarme</translation>
    </message>
    <message>
        <source>Alarm Output:</source>
        <translation>Sortie d&apos;alarme :</translation>
    </message>
    <message>
        <source>Delay:</source>
        <translation>Délai :</translation>
    </message>
    <message>
        <source>There are 8time frames each day for arming,the alarm only valid during the time frames.</source>
        <translation>8 plages d&apos;armement par jour ; l&apos;alarme n&apos;est active que pendant ces plages.</translation>
    </message>
</context>
<context>
    <name>DeviceConfigAtmPage</name>
    <message>
        <source>ATM Settings</source>
        <translation>Paramètres ATM</translation>
    </message>
    <message>
        <source>ATM:</source>
        <translation>ATM :</translation>
    </message>
    <message>
        <source>Input Mode:</source>
        <translation>Mode d&apos;entrée :</translation>
    </message>
    <message>
        <source>Network Interception</source>
        <translation>Interception réseau</translation>
    </message>
    <message>
        <source>IP Network</source>
        <translation>Réseau IP</translation>
    </message>
    <message>
        <source>Serial Interception</source>
        <translation>Interception série</translation>
    </message>
    <message>
        <source>Serial Network</source>
        <translation>Réseau série</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Adresse IP :</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port :</translation>
    </message>
    <message>
        <source>ATM Type:</source>
        <translation>Type d&apos;ATM :</translation>
    </message>
    <message>
        <source>Packet Analysis:</source>
        <translation>Analyse des paquets :</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Transaction information:</source>
        <translation>Infos de transaction :</translation>
    </message>
    <message>
        <source>Channel Trigger:</source>
        <translation>Déclenchement de canal :</translation>
    </message>
    <message>
        <source>Enable ATM</source>
        <translation>Activer l&apos;ATM</translation>
    </message>
</context>
<context>
    <name>DeviceConfigChannelsPage</name>
    <message>
        <source>Analog Channels:</source>
        <translation>Canaux analogiques :</translation>
    </message>
    <message>
        <source>En/Disable</source>
        <translation>Act./désact.</translation>
    </message>
    <message>
        <source>Digital Channels:  </source>
        <translation>Canaux numériques :  </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Net Config</source>
        <translation>Conf. réseau</translation>
    </message>
    <message>
        <source>Password Config</source>
        <translation>Conf. mot de passe</translation>
    </message>
    <message>
        <source>Custom Protocol Manage</source>
        <translation>Protocoles perso.</translation>
    </message>
</context>
<context>
    <name>DeviceConfigExceptionPage</name>
    <message>
        <source>Exception Type:</source>
        <translation>Type d&apos;anomalie :</translation>
    </message>
    <message>
        <source>Alarm handle Method</source>
        <translation>Mode de traitement d&apos;alarme</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Avertissement sonore</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Déclencher la sortie d&apos;alarme</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Envoi au centre</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>Liaison e-mail</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Sortie d&apos;alarme</translation>
    </message>
</context>
<context>
    <name>DeviceConfigFilesPage</name>
    <message>
        <source>Record File</source>
        <translation>Fichier d&apos;enreg.</translation>
    </message>
    <message>
        <source>Snapshot File</source>
        <translation>Fichier de capture</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Canal :</translation>
    </message>
    <message>
        <source>Attribute:</source>
        <translation>Attribut :</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Heure de début :</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Heure de fin :</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Chercher</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>Export Picture</source>
        <translation>Exporter images</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sauvegarde</translation>
    </message>
</context>
<context>
    <name>DeviceConfigGeneralPage</name>
    <message>
        <source>Device Infomation</source>
        <translation>Informations de l&apos;appareil</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Nom de l&apos;appareil :</translation>
    </message>
    <message>
        <source>Device No.:</source>
        <translation>N° d&apos;appareil :</translation>
    </message>
    <message>
        <source>Record Replace:</source>
        <translation>Écrasement enregistr. :</translation>
    </message>
    <message>
        <source>Main BNC scale:</source>
        <translation>Échelle BNC principale :</translation>
    </message>
    <message>
        <source>Spot BNC scale:</source>
        <translation>Échelle BNC auxiliaire :</translation>
    </message>
    <message>
        <source>Menu Output Mode:</source>
        <translation>Mode sortie du menu :</translation>
    </message>
    <message>
        <source>Synchronous IPC</source>
        <translation>Synchroniser les IPC</translation>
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
        <translation>RAID disque</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Progression :</translation>
    </message>
    <message>
        <source>%p%</source>
        <translation>%p%</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formater</translation>
    </message>
    <message>
        <source>Storage Mode:</source>
        <translation>Mode de stockage :</translation>
    </message>
    <message>
        <source>HDD Group Attribute</source>
        <translation>Attribut groupe HDD</translation>
    </message>
    <message>
        <source>Quota</source>
        <translation>Quota</translation>
    </message>
    <message>
        <source>Draw Frame</source>
        <translation>Décimation</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifier</translation>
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
        <translation>Supprimer disque inval.</translation>
    </message>
    <message>
        <source>Device Log Backup</source>
        <translation>Sauv. journal appareil</translation>
    </message>
</context>
<context>
    <name>DeviceConfigLogPage</name>
    <message>
        <source>Query Mode:</source>
        <translation>Mode de recherche :</translation>
    </message>
    <message>
        <source>Main Type:</source>
        <translation>Type principal :</translation>
    </message>
    <message>
        <source>Minor Type:</source>
        <translation>Sous-type :</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Heure de début :</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Heure de fin :</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Chercher</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sauvegarde</translation>
    </message>
</context>
<context>
    <name>DeviceConfigNetworkPage</name>
    <message>
        <source>Network Settings</source>
        <translation>Paramètres réseau</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Mode :</translation>
    </message>
    <message>
        <source>NetWork Fault Tolerant</source>
        <translation>Tolérance aux pannes réseau</translation>
    </message>
    <message>
        <source>Load Balancing</source>
        <translation>Équilibrage de charge</translation>
    </message>
    <message>
        <source>Multiple Settings</source>
        <translation>Réglages multiples</translation>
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
        <translation>Type de carte réseau :</translation>
    </message>
    <message>
        <source>Device IP Address:</source>
        <translation>Adresse IP de l&apos;appareil :</translation>
    </message>
    <message>
        <source>Obtain Auto</source>
        <translation>Obtenir automatiquement</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Masque de sous-réseau :</translation>
    </message>
    <message>
        <source>Default Gateway:</source>
        <translation>Passerelle par défaut :</translation>
    </message>
    <message>
        <source>MAC:</source>
        <translation>MAC :</translation>
    </message>
    <message>
        <source>MTU(Byte):</source>
        <translation>MTU (octets) :</translation>
    </message>
    <message>
        <source>Device Port:</source>
        <translation>Port de l&apos;appareil :</translation>
    </message>
    <message>
        <source>Multicast:</source>
        <translation>Multicast :</translation>
    </message>
    <message>
        <source>Http Port:</source>
        <translation>Port HTTP :</translation>
    </message>
    <message>
        <source>Default Route:</source>
        <translation>Route par défaut :</translation>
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
        <translation>Carte réseau principale :</translation>
    </message>
    <message>
        <source>Rtsp Port:</source>
        <translation>Port RTSP :</translation>
    </message>
    <message>
        <source>POE:</source>
        <translation>PoE :</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>NTP:</source>
        <translation>NTP :</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail :</translation>
    </message>
    <message>
        <source>PPPOE:</source>
        <translation>PPPoE :</translation>
    </message>
    <message>
        <source>DDNS:</source>
        <translation>DDNS :</translation>
    </message>
    <message>
        <source>Wifi:</source>
        <translation>Wi-Fi :</translation>
    </message>
    <message>
        <source>FTP:</source>
        <translation>FTP :</translation>
    </message>
    <message>
        <source>SNMP:</source>
        <translation>SNMP :</translation>
    </message>
    <message>
        <source>UPnP:</source>
        <translation>UPnP :</translation>
    </message>
    <message>
        <source>Bonjour:</source>
        <translation>Bonjour :</translation>
    </message>
    <message>
        <source>SOCKS:</source>
        <translation>SOCKS :</translation>
    </message>
    <message>
        <source>Qos:</source>
        <translation>QoS :</translation>
    </message>
    <message>
        <source>HTTPS:</source>
        <translation>HTTPS :</translation>
    </message>
    <message>
        <source>Advanced:</source>
        <translation>Avancé :</translation>
    </message>
    <message>
        <source>DST:</source>
        <translation>Heure d&apos;été :</translation>
    </message>
</context>
<context>
    <name>DeviceConfigZeroChannelPage</name>
    <message>
        <source>Parameter Settings</source>
        <translation>Réglage paramètres</translation>
    </message>
    <message>
        <source>Zero-channel Coding:</source>
        <translation>Encodage du canal zéro :</translation>
    </message>
    <message>
        <source>Max Bitrate:</source>
        <translation>Débit max. :</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Fréquence d&apos;images :</translation>
    </message>
    <message>
        <source>Split Screen settings</source>
        <translation>Réglages division écran</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Mode :</translation>
    </message>
    <message>
        <source>Dwell Time:</source>
        <translation>Temps de séquence :</translation>
    </message>
    <message>
        <source>Camera Order:</source>
        <translation>Ordre des caméras :</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
</context>
<context>
    <name>DeviceModel</name>
    <message>
        <source>Nick Name</source>
        <translation>Surnom</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Device Serial</source>
        <translation>N° de série de l&apos;appareil</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>New firmware update is available!</source>
        <translation>Une nouvelle mise à jour du firmware est disponible !</translation>
    </message>
    <message>
        <source>Firmware upgrade might take 1 to 5 mins, Please wait...</source>
        <translation>La mise à jour du firmware peut prendre de 1 à 5 minutes, veuillez patienter...</translation>
    </message>
</context>
<context>
    <name>DlgAlarmOut</name>
    <message>
        <source>Alarm Output Control</source>
        <translation>Contrôle des sorties d&apos;alarme</translation>
    </message>
</context>
<context>
    <name>GroupComboModel</name>
    <message>
        <source>All Group</source>
        <translation>Tous les groupes</translation>
    </message>
</context>
<context>
    <name>LoadLogFile</name>
    <message>
        <source>Log File</source>
        <translation>Fichier journal</translation>
    </message>
    <message>
        <source>Open Log File</source>
        <translation>Ouvrir un fichier journal</translation>
    </message>
    <message>
        <source>Log Files (*.xml)</source>
        <translation>Fichiers journaux (*.xml)</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Operation Time</source>
        <translation>Heure d&apos;opération</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenu</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>Nom du serveur</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Nom du canal</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>Annotation d&apos;alarme</translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation>Heure d&apos;opération</translation>
    </message>
    <message>
        <source>Major Type</source>
        <translation>Type principal</translation>
    </message>
    <message>
        <source>Minor Type</source>
        <translation>Sous-type</translation>
    </message>
    <message>
        <source>Remote Operator</source>
        <translation>Opérateur distant</translation>
    </message>
    <message>
        <source>Local Operator</source>
        <translation>Opérateur local</translation>
    </message>
    <message>
        <source>Remote Host Address</source>
        <translation>Adresse de l&apos;hôte distant</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Log File is not match!</source>
        <translation>Le fichier journal ne correspond pas !</translation>
    </message>
    <message>
        <source>Remote Log</source>
        <translation>Journal distant</translation>
    </message>
    <message>
        <source>Local Log</source>
        <translation>Journal local</translation>
    </message>
    <message>
        <source> is not exist.</source>
        <translation> n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The log file could not be read.</source>
        <translation>Le fichier journal n&apos;a pas pu être lu.</translation>
    </message>
</context>
<context>
    <name>NVRChannel</name>
    <message>
        <source>Add Channels</source>
        <translation>Ajouter des canaux</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Groupe :</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Caméra :</translation>
    </message>
</context>
<context>
    <name>NVRConfigChannelsPage</name>
    <message>
        <source>Digital Channels:  </source>
        <translation>Canaux numériques :  </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>NVRConfigExceptionPage</name>
    <message>
        <source>Exception Type:</source>
        <translation>Type d&apos;anomalie :</translation>
    </message>
    <message>
        <source>Alarm handle Method</source>
        <translation>Mode de traitement d&apos;alarme</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Avertissement sonore</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Envoi au centre</translation>
    </message>
</context>
<context>
    <name>NVRConfigFilesPage</name>
    <message>
        <source>Channel:</source>
        <translation>Canal :</translation>
    </message>
    <message>
        <source>Attribute:</source>
        <translation>Attribut :</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Heure de début :</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Heure de fin :</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Chercher</translation>
    </message>
</context>
<context>
    <name>NVRConfigGeneralPage</name>
    <message>
        <source>Device Infomation</source>
        <translation>Informations de l&apos;appareil</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Nom de l&apos;appareil :</translation>
    </message>
    <message>
        <source>Device No.</source>
        <translation>N° d&apos;appareil</translation>
    </message>
    <message>
        <source>Record Replace:</source>
        <translation>Écrasement des enregistrements :</translation>
    </message>
</context>
<context>
    <name>NVRConfigHddPage</name>
    <message>
        <source>Format</source>
        <translation>Formater</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Progression :</translation>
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
        <translation>Mode de recherche :</translation>
    </message>
    <message>
        <source>Main Type:</source>
        <translation>Type principal :</translation>
    </message>
    <message>
        <source>Minor Type:</source>
        <translation>Sous-type :</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Heure de début :</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Heure de fin :</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Chercher</translation>
    </message>
</context>
<context>
    <name>NVRConfigNetworkPage</name>
    <message>
        <source>Network Settings</source>
        <translation>Paramètres réseau</translation>
    </message>
    <message>
        <source>NIC Type:</source>
        <translation>Type de carte réseau :</translation>
    </message>
    <message>
        <source>Device IP Address:</source>
        <translation>Adresse IP de l&apos;appareil :</translation>
    </message>
    <message>
        <source>Obtain Auto</source>
        <translation>Obtenir auto.</translation>
    </message>
    <message>
        <source>Device Port:</source>
        <translation>Port de l&apos;appareil :</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Masque de sous-réseau :</translation>
    </message>
    <message>
        <source>Default Gateway:</source>
        <translation>Passerelle par défaut :</translation>
    </message>
    <message>
        <source>MAC:</source>
        <translation>MAC :</translation>
    </message>
    <message>
        <source>NTP:</source>
        <translation>NTP :</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>DDNS:</source>
        <translation>DDNS :</translation>
    </message>
    <message>
        <source>Advanced:</source>
        <translation>Avancé :</translation>
    </message>
</context>
<context>
    <name>NVRConfigSchedulePage</name>
    <message>
        <source>Channel:</source>
        <translation>Canal :</translation>
    </message>
    <message>
        <source>Schedule:</source>
        <translation>Planning :</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Copier vers</translation>
    </message>
</context>
<context>
    <name>NVRConfigUserPage</name>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>NVRModel</name>
    <message>
        <source>Nick Name</source>
        <translation>Surnom</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>NVR Serial</source>
        <translation>N° de série du NVR</translation>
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
        <translation>Copier vers :</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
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
        <translation>État</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canaux</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Planning</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>HDD</source>
        <translation>Disque dur</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Anomalie</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Type d&apos;appareil :</translation>
    </message>
    <message>
        <source>Channel Number:</source>
        <translation>Canaux :</translation>
    </message>
    <message>
        <source>HDD Number:</source>
        <translation>Nombre de disques durs :</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>N° de série de l&apos;appareil :</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>Informations de version</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version :</translation>
    </message>
    <message>
        <source>Encode Version:</source>
        <translation>Version d&apos;encodage :</translation>
    </message>
    <message>
        <source>Panel Version:</source>
        <translation>Version du panneau :</translation>
    </message>
    <message>
        <source>Hardware Version:</source>
        <translation>Version matérielle :</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sauvegarder</translation>
    </message>
</context>
<context>
    <name>OperationLog</name>
    <message>
        <source>Start Preview</source>
        <translation>Démarrer l&apos;aperçu</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>Arrêter l&apos;aperçu</translation>
    </message>
    <message>
        <source>Preview Snapshot</source>
        <translation>Capture d&apos;aperçu</translation>
    </message>
    <message>
        <source>Start Preview Record</source>
        <translation>Démarrer l&apos;enregistrement de l&apos;aperçu</translation>
    </message>
    <message>
        <source>Stop Preview Record</source>
        <translation>Arrêter l&apos;enregistrement de l&apos;aperçu</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>Contrôle PTZ</translation>
    </message>
    <message>
        <source>Start Voice Talk</source>
        <translation>Démarrer l&apos;interphone</translation>
    </message>
    <message>
        <source>Stop Voice Talk</source>
        <translation>Arrêter l&apos;interphone</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Synchroniser l&apos;heure</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>Démarrer la lecture distante</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>Arrêter la lecture distante</translation>
    </message>
    <message>
        <source>Start Playback</source>
        <translation>Démarrer la lecture</translation>
    </message>
    <message>
        <source>Stop Playback</source>
        <translation>Arrêter la lecture</translation>
    </message>
    <message>
        <source>Start Playback Download</source>
        <translation>Démarrer le téléchargement de la lecture</translation>
    </message>
    <message>
        <source>Stop Playback Download</source>
        <translation>Arrêter le téléchargement de la lecture</translation>
    </message>
    <message>
        <source>Playback Snapshot</source>
        <translation>Capture de lecture</translation>
    </message>
    <message>
        <source>Add Map</source>
        <translation>Ajouter une carte</translation>
    </message>
    <message>
        <source>Modify Map</source>
        <translation>Modifier la carte</translation>
    </message>
    <message>
        <source>Remove Map</source>
        <translation>Supprimer la carte</translation>
    </message>
    <message>
        <source>Add hotspot</source>
        <translation>Ajouter un point actif</translation>
    </message>
    <message>
        <source>Modify hotspot</source>
        <translation>Modifier le point actif</translation>
    </message>
    <message>
        <source>Remove hotspot</source>
        <translation>Supprimer le point actif</translation>
    </message>
    <message>
        <source>Add HotZone</source>
        <translation>Ajouter une zone active</translation>
    </message>
    <message>
        <source>Modify HotZone</source>
        <translation>Modifier la zone active</translation>
    </message>
    <message>
        <source>Remove HotZone</source>
        <translation>Supprimer la zone active</translation>
    </message>
    <message>
        <source>Start auto turn</source>
        <translation>Démarrer la rotation auto</translation>
    </message>
    <message>
        <source>Stop auto turn</source>
        <translation>Arrêter la rotation auto</translation>
    </message>
    <message>
        <source>PTZ Preset Operation</source>
        <translation>Opération de préréglage PTZ</translation>
    </message>
    <message>
        <source>PTZ Track Operation</source>
        <translation>Opération de tracé PTZ</translation>
    </message>
    <message>
        <source>PTZ Cruise Operation</source>
        <translation>Opération de patrouille PTZ</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>Database logic exceptions!</source>
        <translation>Anomalie logique de la base de données !</translation>
    </message>
    <message>
        <source>Import the databse field!</source>
        <translation>Échec de l&apos;import dans la base de données !</translation>
    </message>
    <message>
        <source>Compare databses field!</source>
        <translation>Échec de la comparaison des bases de données !</translation>
    </message>
    <message>
        <source>Query the database field!</source>
        <translation>Échec de la requête dans la base de données !</translation>
    </message>
    <message>
        <source>Device not logged in.</source>
        <translation>Appareil non connecté.</translation>
    </message>
    <message>
        <source>DNS of Device failure.</source>
        <translation>Échec DNS de l&apos;appareil.</translation>
    </message>
    <message>
        <source>Login the Device failed.</source>
        <translation>Échec de la connexion à l&apos;appareil.</translation>
    </message>
    <message>
        <source>Invalid input parameters of Device.</source>
        <translation>Paramètres d&apos;entrée de l&apos;appareil non valides.</translation>
    </message>
    <message>
        <source>Device name can not be repeated, or Device address and port number can not be repeated.</source>
        <translation>Le nom de l&apos;appareil ne peut pas être répété, ni l&apos;adresse et le n° de port de l&apos;appareil.</translation>
    </message>
    <message>
        <source>Device name can not be repeated, or Device identifier can not be repeated.</source>
        <translation>Le nom de l&apos;appareil ne peut pas être répété, ni l&apos;identifiant de l&apos;appareil.</translation>
    </message>
    <message>
        <source>Channel index out of range.</source>
        <translation>Index de canal hors limites.</translation>
    </message>
    <message>
        <source>Device index out of range.</source>
        <translation>Index d&apos;appareil hors limites.</translation>
    </message>
    <message>
        <source>The device is not encoding equipment.</source>
        <translation>L&apos;appareil n&apos;est pas un équipement d&apos;encodage.</translation>
    </message>
    <message>
        <source>The device already exists.</source>
        <translation>L&apos;appareil existe déjà.</translation>
    </message>
    <message>
        <source>Invalid input name of Channel.</source>
        <translation>Nom de canal saisi non valide.</translation>
    </message>
    <message>
        <source>Invalid PTZ Speed.</source>
        <translation>Vitesse PTZ non valide.</translation>
    </message>
    <message>
        <source>Preset index out of range.</source>
        <translation>Index de préréglage hors limites.</translation>
    </message>
    <message>
        <source>Channel is empty.</source>
        <translation>Le canal est vide.</translation>
    </message>
    <message>
        <source>Snapshot failure.</source>
        <translation>Échec de la capture.</translation>
    </message>
    <message>
        <source>Channel does not exist.</source>
        <translation>Le canal n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Camera exist.</source>
        <translation>La caméra existe.</translation>
    </message>
    <message>
        <source>Invalid input parameters of Group.</source>
        <translation>Paramètres d&apos;entrée du groupe non valides.</translation>
    </message>
    <message>
        <source>Group index can not same.</source>
        <translation>Les index de groupe ne peuvent pas être identiques.</translation>
    </message>
    <message>
        <source>Camera index out of range.</source>
        <translation>Index de caméra hors limites.</translation>
    </message>
    <message>
        <source>Invalid input parameters of camera.</source>
        <translation>Paramètres d&apos;entrée de la caméra non valides.</translation>
    </message>
    <message>
        <source>Decoder not logged in.</source>
        <translation>Décodeur non connecté.</translation>
    </message>
    <message>
        <source>DNS of Decoder failure.</source>
        <translation>Échec DNS du décodeur.</translation>
    </message>
    <message>
        <source>Login the Decoder failed.</source>
        <translation>Échec de la connexion au décodeur.</translation>
    </message>
    <message>
        <source>Invalid input parameters of Decoder.</source>
        <translation>Paramètres d&apos;entrée du décodeur non valides.</translation>
    </message>
    <message>
        <source>Decoder name can not be repeated, or Decoder address and port number can not be repeated.</source>
        <translation>Le nom du décodeur ne peut pas être répété, ni l&apos;adresse et le n° de port du décodeur.</translation>
    </message>
    <message>
        <source>Decoder name can not be repeated, or Decoder identifier can not be repeated.</source>
        <translation>Le nom du décodeur ne peut pas être répété, ni l&apos;identifiant du décodeur.</translation>
    </message>
    <message>
        <source>Decoder channel index out of range.</source>
        <translation>Index de canal du décodeur hors limites.</translation>
    </message>
    <message>
        <source>Decoder output index out of range.</source>
        <translation>Index de sortie du décodeur hors limites.</translation>
    </message>
    <message>
        <source>Decoder index out of range.</source>
        <translation>Index de décodeur hors limites.</translation>
    </message>
    <message>
        <source>The device is not decoder.</source>
        <translation>L&apos;appareil n&apos;est pas un décodeur.</translation>
    </message>
    <message>
        <source>The decoder already exists.</source>
        <translation>Le décodeur existe déjà.</translation>
    </message>
    <message>
        <source>Invalid input parameters of decoder output.</source>
        <translation>Paramètres d&apos;entrée de la sortie du décodeur non valides.</translation>
    </message>
    <message>
        <source>Obtain resolution failure.</source>
        <translation>Échec de l&apos;obtention de la résolution.</translation>
    </message>
    <message>
        <source>Invalid input parameters of emap.</source>
        <translation>Paramètres d&apos;entrée de la carte non valides.</translation>
    </message>
    <message>
        <source>Invalid input parameters of hot spot.</source>
        <translation>Paramètres d&apos;entrée du point actif non valides.</translation>
    </message>
    <message>
        <source>NVR not logged in.</source>
        <translation>NVR non connecté.</translation>
    </message>
    <message>
        <source>DNS of NVR failure.</source>
        <translation>Échec DNS du NVR.</translation>
    </message>
    <message>
        <source>Login the NVR failed.</source>
        <translation>Échec de la connexion au NVR.</translation>
    </message>
    <message>
        <source>Invalid input parameters of NVR.</source>
        <translation>Paramètres d&apos;entrée du NVR non valides.</translation>
    </message>
    <message>
        <source>NVR name can not be repeated, or NVR address and port number can not be repeated.</source>
        <translation>Le nom du NVR ne peut pas être répété, ni l&apos;adresse et le n° de port du NVR.</translation>
    </message>
    <message>
        <source>NVR name can not be repeated, or NVR identifier can not be repeated.</source>
        <translation>Le nom du NVR ne peut pas être répété, ni l&apos;identifiant du NVR.</translation>
    </message>
    <message>
        <source>NVR index out of range.</source>
        <translation>Index de NVR hors limites.</translation>
    </message>
    <message>
        <source>The device is not NVR.</source>
        <translation>L&apos;appareil n&apos;est pas un NVR.</translation>
    </message>
    <message>
        <source>The NVR already exists.</source>
        <translation>Le NVR existe déjà.</translation>
    </message>
    <message>
        <source>Invalid input parameters of stream media server.</source>
        <translation>Paramètres d&apos;entrée du serveur de flux non valides.</translation>
    </message>
    <message>
        <source>Stream media server address and port number can not be repeated.</source>
        <translation>L&apos;adresse et le n° de port du serveur de flux ne peuvent pas être répétés.</translation>
    </message>
    <message>
        <source>Invalid setting in the SMTP server address.</source>
        <translation>Adresse du serveur SMTP non valide.</translation>
    </message>
    <message>
        <source>Invalid SMTP server login user name.</source>
        <translation>Nom d&apos;utilisateur de connexion au serveur SMTP non valide.</translation>
    </message>
    <message>
        <source>Invalid SMTP server password.</source>
        <translation>Mot de passe du serveur SMTP non valide.</translation>
    </message>
    <message>
        <source>Invalid email to address.</source>
        <translation>Adresse du destinataire non valide.</translation>
    </message>
    <message>
        <source>Invalid email from address.</source>
        <translation>Adresse de l&apos;expéditeur non valide.</translation>
    </message>
    <message>
        <source>Invalid video file path.</source>
        <translation>Chemin des fichiers vidéo non valide.</translation>
    </message>
    <message>
        <source>Invalid snapshot file path.</source>
        <translation>Chemin des fichiers de capture non valide.</translation>
    </message>
    <message>
        <source>Invalid remote configuration file path.</source>
        <translation>Chemin des fichiers de configuration à distance non valide.</translation>
    </message>
    <message>
        <source>Invalid motion detection sound file path.</source>
        <translation>Chemin du fichier son de détection de mouvement non valide.</translation>
    </message>
    <message>
        <source>Invalid video abnormal alarm sound file path.</source>
        <translation>Chemin du fichier son d&apos;alarme de vidéo anormale non valide.</translation>
    </message>
    <message>
        <source>Invalid alarm input alarm sound file path.</source>
        <translation>Chemin du fichier son d&apos;alarme d&apos;entrée d&apos;alarme non valide.</translation>
    </message>
    <message>
        <source>Invalid device abnormal alarm sound file path.</source>
        <translation>Chemin du fichier son d&apos;alarme d&apos;appareil anormal non valide.</translation>
    </message>
    <message>
        <source>Invalid user name.</source>
        <translation>Nom d&apos;utilisateur non valide.</translation>
    </message>
    <message>
        <source>Invalid password.</source>
        <translation>Mot de passe non valide.</translation>
    </message>
    <message>
        <source>Invalid input user permission.</source>
        <translation>Droits utilisateur saisis non valides.</translation>
    </message>
    <message>
        <source>Input user-level error.</source>
        <translation>Erreur de niveau utilisateur saisi.</translation>
    </message>
    <message>
        <source>Without the permission of the user-level.</source>
        <translation>Droit insuffisant pour le niveau de l&apos;utilisateur.</translation>
    </message>
    <message>
        <source>The camera does not exist.</source>
        <translation>La caméra n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The device does not exist.</source>
        <translation>L&apos;appareil n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Delete the snapshot file failed!</source>
        <translation>Échec de la suppression du fichier de capture !</translation>
    </message>
    <message>
        <source>Delete the download/clip file failed!</source>
        <translation>Échec de la suppression du fichier téléchargé/clip !</translation>
    </message>
    <message>
        <source>Need to stop playing.</source>
        <translation>La lecture doit être arrêtée.</translation>
    </message>
    <message>
        <source>Camera not available.</source>
        <translation>Caméra non disponible.</translation>
    </message>
    <message>
        <source>DVR files lookup failure.</source>
        <translation>Échec de la recherche de fichiers sur le DVR.</translation>
    </message>
    <message>
        <source>NVR files lookup failure.</source>
        <translation>Échec de la recherche de fichiers sur le NVR.</translation>
    </message>
    <message>
        <source>NAS files lookup failure.</source>
        <translation>Échec de la recherche de fichiers sur le NAS.</translation>
    </message>
    <message>
        <source>No play files.</source>
        <translation>Aucun fichier à lire.</translation>
    </message>
    <message>
        <source>The player is not initialized.</source>
        <translation>Le lecteur n&apos;est pas initialisé.</translation>
    </message>
    <message>
        <source>Invalid input parameters of play.</source>
        <translation>Paramètres d&apos;entrée de lecture non valides.</translation>
    </message>
    <message>
        <source>Did not start playing.</source>
        <translation>La lecture n&apos;a pas démarré.</translation>
    </message>
    <message>
        <source>Clip failure.</source>
        <translation>Échec du clip.</translation>
    </message>
    <message>
        <source>Get stream failure.</source>
        <translation>Échec de l&apos;obtention du flux.</translation>
    </message>
    <message>
        <source>Download failure.</source>
        <translation>Échec du téléchargement.</translation>
    </message>
    <message>
        <source>Cannot find the file at this time.</source>
        <translation>Fichier introuvable pour le moment.</translation>
    </message>
    <message>
        <source>Open file failed.</source>
        <translation>Échec de l&apos;ouverture du fichier.</translation>
    </message>
    <message>
        <source>Init player failure.</source>
        <translation>Échec de l&apos;initialisation du lecteur.</translation>
    </message>
    <message>
        <source>Camera disable or not exists.</source>
        <translation>Caméra désactivée ou inexistante.</translation>
    </message>
    <message>
        <source>Demuxa no resource.</source>
        <translation>Aucune ressource de démultiplexage.</translation>
    </message>
    <message>
        <source>Alarm Input dose not existed.</source>
        <translation>L&apos;entrée d&apos;alarme n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The user to cancel the operation.</source>
        <translation>L&apos;utilisateur a annulé l&apos;opération.</translation>
    </message>
    <message>
        <source>Do not find the record label.</source>
        <translation>Étiquette d&apos;enregistrement introuvable.</translation>
    </message>
    <message>
        <source>Insert the record label failed.</source>
        <translation>Échec de l&apos;insertion de l&apos;étiquette d&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Get Framedeck resource failed.</source>
        <translation>Échec de l&apos;obtention de la ressource Framedeck.</translation>
    </message>
    <message>
        <source>Smart files lookup failed.</source>
        <translation>Échec de la recherche de fichiers intelligents.</translation>
    </message>
    <message>
        <source>DVR device is offline.</source>
        <translation>L&apos;appareil DVR est hors ligne.</translation>
    </message>
    <message>
        <source>NVR device is offline.</source>
        <translation>L&apos;appareil NVR est hors ligne.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Erreur inconnue.</translation>
    </message>
    <message>
        <source>Preview module is not inited.</source>
        <translation>Le module d&apos;aperçu n&apos;est pas initialisé.</translation>
    </message>
    <message>
        <source>Stream has not been setted to preview module.</source>
        <translation>Aucun flux n&apos;a été défini pour le module d&apos;aperçu.</translation>
    </message>
    <message>
        <source>The handle of the window is null.</source>
        <translation>Le handle de la fenêtre est nul.</translation>
    </message>
    <message>
        <source>This window has been previewing.</source>
        <translation>Cette fenêtre est déjà en aperçu.</translation>
    </message>
    <message>
        <source>Channel or device is not exist.</source>
        <translation>Le canal ou l&apos;appareil n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Device is not login or the logining operation is failed.</source>
        <translation>L&apos;appareil n&apos;est pas connecté ou la connexion a échoué.</translation>
    </message>
    <message>
        <source>The address of device is error.</source>
        <translation>L&apos;adresse de l&apos;appareil est erronée.</translation>
    </message>
    <message>
        <source>The head of stream data is error.</source>
        <translation>L&apos;en-tête des données du flux est erroné.</translation>
    </message>
    <message>
        <source>Finding the parameterof stream media is failed.</source>
        <translation>Échec de la recherche des paramètres du flux multimédia.</translation>
    </message>
    <message>
        <source>Preview is started by channel mode.</source>
        <translation>L&apos;aperçu est démarré en mode canal.</translation>
    </message>
    <message>
        <source>Preview is started by stream mode.</source>
        <translation>L&apos;aperçu est démarré en mode flux.</translation>
    </message>
    <message>
        <source>Getting data from media device is failed.</source>
        <translation>Échec de l&apos;obtention des données de l&apos;appareil multimédia.</translation>
    </message>
    <message>
        <source>The preview has not been started.</source>
        <translation>L&apos;aperçu n&apos;a pas été démarré.</translation>
    </message>
    <message>
        <source>The handle is error.</source>
        <translation>Le handle est erroné.</translation>
    </message>
    <message>
        <source>The sound is playing.</source>
        <translation>Le son est en cours de lecture.</translation>
    </message>
    <message>
        <source>Starting play sound is failed.</source>
        <translation>Échec du démarrage de la lecture du son.</translation>
    </message>
    <message>
        <source>This stream has not been playing sound.</source>
        <translation>Ce flux ne lit pas de son.</translation>
    </message>
    <message>
        <source>Stopping playing sound failed.</source>
        <translation>Échec de l&apos;arrêt de la lecture du son.</translation>
    </message>
    <message>
        <source>Record has been started.</source>
        <translation>L&apos;enregistrement a déjà démarré.</translation>
    </message>
    <message>
        <source>Record has not been started.</source>
        <translation>L&apos;enregistrement n&apos;a pas démarré.</translation>
    </message>
    <message>
        <source>This operation is not supported by stream media.</source>
        <translation>Cette opération n&apos;est pas prise en charge par le flux multimédia.</translation>
    </message>
    <message>
        <source>The channel is unavailable.</source>
        <translation>Le canal n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>Do not get to the stream.</source>
        <translation>Impossible d&apos;obtenir le flux.</translation>
    </message>
    <message>
        <source>Device does not have picture capability set.</source>
        <translation>L&apos;appareil n&apos;a pas de capacités d&apos;image définies.</translation>
    </message>
    <message>
        <source>Construct mail failed.</source>
        <translation>Échec de la création de l&apos;e-mail.</translation>
    </message>
    <message>
        <source>Add accessories failed.</source>
        <translation>Échec de l&apos;ajout des pièces jointes.</translation>
    </message>
    <message>
        <source>Send email failed.</source>
        <translation>Échec de l&apos;envoi de l&apos;e-mail.</translation>
    </message>
    <message>
        <source>The mail could not be built.</source>
        <translation>L&apos;e-mail n&apos;a pas pu être composé.</translation>
    </message>
    <message>
        <source>The mail server could not be reached or broke the connection.</source>
        <translation>Le serveur de messagerie est injoignable ou a coupé la connexion.</translation>
    </message>
    <message>
        <source>No encrypted connection to the mail server could be set up.</source>
        <translation>Aucune connexion chiffrée au serveur de messagerie n&apos;a pu être établie.</translation>
    </message>
    <message>
        <source>The mail server&apos;s certificate was not accepted.</source>
        <translation>Le certificat du serveur de messagerie n&apos;a pas été accepté.</translation>
    </message>
    <message>
        <source>The mail server offers no encryption, so the password was not sent.</source>
        <translation>Le serveur de messagerie n&apos;offre aucun chiffrement : le mot de passe n&apos;a pas été envoyé.</translation>
    </message>
    <message>
        <source>The mail server refused the login.</source>
        <translation>Le serveur de messagerie a refusé la connexion.</translation>
    </message>
    <message>
        <source>The mail server refused the mail.</source>
        <translation>Le serveur de messagerie a refusé l&apos;e-mail.</translation>
    </message>
    <message>
        <source>The mail server did not answer in time.</source>
        <translation>Le serveur de messagerie n&apos;a pas répondu à temps.</translation>
    </message>
    <message>
        <source>The sending was cancelled.</source>
        <translation>L&apos;envoi a été annulé.</translation>
    </message>
    <message>
        <source>The mail server answered: %1</source>
        <translation>Le serveur de messagerie a répondu : %1</translation>
    </message>
    <message>
        <source>The mail could not be sent.</source>
        <translation>L&apos;e-mail n&apos;a pas pu être envoyé.</translation>
    </message>
    <message>
        <source>Input parameter is invalid.</source>
        <translation>Le paramètre d&apos;entrée n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>Allocate memory failed.</source>
        <translation>Échec de l&apos;allocation de mémoire.</translation>
    </message>
    <message>
        <source>Open the file failed.</source>
        <translation>Échec de l&apos;ouverture du fichier.</translation>
    </message>
    <message>
        <source>Create thread or event failed.</source>
        <translation>Échec de la création du thread ou de l&apos;événement.</translation>
    </message>
    <message>
        <source>The file data is unknown.</source>
        <translation>Les données du fichier sont inconnues.</translation>
    </message>
    <message>
        <source>The number of registration connections or the number of  preview connections exceeds the maximum number of SDK supports.</source>
        <translation>Le nombre de connexions d&apos;enregistrement ou d&apos;aperçu dépasse le maximum pris en charge par le SDK.</translation>
    </message>
    <message>
        <source>Read file failed.</source>
        <translation>Échec de la lecture du fichier.</translation>
    </message>
    <message>
        <source>Get file information failed.</source>
        <translation>Échec de l&apos;obtention des informations du fichier.</translation>
    </message>
    <message>
        <source>No matching file found.</source>
        <translation>Aucun fichier correspondant trouvé.</translation>
    </message>
    <message>
        <source>Can&apos;t move to the specified position.</source>
        <translation>Impossible d&apos;aller à la position indiquée.</translation>
    </message>
    <message>
        <source>Get stream size failed.</source>
        <translation>Échec de l&apos;obtention de la taille du flux.</translation>
    </message>
    <message>
        <source>Get stream header failed.</source>
        <translation>Échec de l&apos;obtention de l&apos;en-tête du flux.</translation>
    </message>
    <message>
        <source>File dir error.</source>
        <translation>Erreur de dossier de fichier.</translation>
    </message>
    <message>
        <source>No support version.</source>
        <translation>Version non prise en charge.</translation>
    </message>
    <message>
        <source>Stream media server init loading error.</source>
        <translation>Erreur de chargement à l&apos;initialisation du serveur de flux.</translation>
    </message>
    <message>
        <source>Stream media server error.</source>
        <translation>Erreur du serveur de flux.</translation>
    </message>
    <message>
        <source>The session is ended.</source>
        <translation>La session est terminée.</translation>
    </message>
    <message>
        <source>The query sql is error.</source>
        <translation>La requête SQL est erronée.</translation>
    </message>
    <message>
        <source>The database is locked.</source>
        <translation>La base de données est verrouillée.</translation>
    </message>
    <message>
        <source>Database error.</source>
        <translation>Erreur de base de données.</translation>
    </message>
    <message>
        <source>Reboot stream media server failed.</source>
        <translation>Échec du redémarrage du serveur de flux.</translation>
    </message>
    <message>
        <source>Get steam media server status failed.</source>
        <translation>Échec de l&apos;obtention de l&apos;état du serveur de flux.</translation>
    </message>
    <message>
        <source>Network error.</source>
        <translation>Erreur réseau.</translation>
    </message>
    <message>
        <source>Create an index management object error.</source>
        <translation>Erreur de création de l&apos;objet de gestion d&apos;index.</translation>
    </message>
    <message>
        <source>The index management object initialization error.</source>
        <translation>Erreur d&apos;initialisation de l&apos;objet de gestion d&apos;index.</translation>
    </message>
    <message>
        <source>Need to repair the index.</source>
        <translation>L&apos;index doit être réparé.</translation>
    </message>
    <message>
        <source>Disk detection of thread creation error.</source>
        <translation>Erreur de création du thread de détection de disque.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Le disque est plein.</translation>
    </message>
    <message>
        <source>Not initialized.</source>
        <translation>Non initialisé.</translation>
    </message>
    <message>
        <source>Frame analysis library error.</source>
        <translation>Erreur de la bibliothèque d&apos;analyse de trames.</translation>
    </message>
    <message>
        <source>Video channel in the video.</source>
        <translation>Canal vidéo dans la vidéo.</translation>
    </message>
    <message>
        <source>Video file operation error.</source>
        <translation>Erreur d&apos;opération sur le fichier vidéo.</translation>
    </message>
    <message>
        <source>Parameters are incorrect.</source>
        <translation>Les paramètres sont incorrects.</translation>
    </message>
    <message>
        <source>This name already exist.</source>
        <translation>Ce nom existe déjà.</translation>
    </message>
    <message>
        <source>The space of hard drive is not enough.</source>
        <translation>Espace insuffisant sur le disque dur.</translation>
    </message>
    <message>
        <source>Get hard device information failed.</source>
        <translation>Échec de l&apos;obtention des informations du disque dur de l&apos;appareil.</translation>
    </message>
    <message>
        <source>Can not get enable decode channel!</source>
        <translation>Impossible d&apos;obtenir un canal de décodage activé !</translation>
    </message>
    <message>
        <source>Some errors occur in Database module</source>
        <translation>Des erreurs se sont produites dans le module de base de données</translation>
    </message>
    <message>
        <source>Some errors occur in Information Manager module</source>
        <translation>Des erreurs se sont produites dans le module de gestion des informations</translation>
    </message>
    <message>
        <source>Some errors occur in Playback module</source>
        <translation>Des erreurs se sont produites dans le module de lecture</translation>
    </message>
    <message>
        <source>Some errors occur in Preview module</source>
        <translation>Des erreurs se sont produites dans le module d&apos;aperçu</translation>
    </message>
    <message>
        <source>Some errors occur in Tvwall module</source>
        <translation>Des erreurs se sont produites dans le module du mur TV</translation>
    </message>
    <message>
        <source>Some errors occur in Email module</source>
        <translation>Des erreurs se sont produites dans le module e-mail</translation>
    </message>
    <message>
        <source>Some errors occur in record module</source>
        <translation>Des erreurs se sont produites dans le module d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Error code is %1.</source>
        <translation>Code d&apos;erreur : %1.</translation>
    </message>
    <message>
        <source>Username and password error. Please check the username or password.</source>
        <translation>Nom d&apos;utilisateur ou mot de passe erroné. Veuillez vérifier le nom d&apos;utilisateur ou le mot de passe.</translation>
    </message>
    <message>
        <source>No privilege. The registered user has no permission to perform the current operation of the device.</source>
        <translation>Aucun droit. L&apos;utilisateur connecté n&apos;a pas le droit d&apos;effectuer l&apos;opération en cours sur l&apos;appareil.</translation>
    </message>
    <message>
        <source>SDK is uninitialized. Please call the DLK_Init() interface before calling other interfaces.</source>
        <translation>Le SDK n&apos;est pas initialisé. Appelez l&apos;interface DLK_Init() avant toute autre interface.</translation>
    </message>
    <message>
        <source>Channel number error. The device doesn&apos;t have corresponded channel, or this channel has been disabled.</source>
        <translation>Erreur de n° de canal. L&apos;appareil n&apos;a pas le canal correspondant, ou ce canal a été désactivé.</translation>
    </message>
    <message>
        <source>The number of users connected to the device exceeds the maximum.</source>
        <translation>Le nombre d&apos;utilisateurs connectés à l&apos;appareil dépasse le maximum.</translation>
    </message>
    <message>
        <source>Version not match between SDK and device.</source>
        <translation>Les versions du SDK et de l&apos;appareil ne correspondent pas.</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>Échec de la connexion à l&apos;appareil.</translation>
    </message>
    <message>
        <source>Failed to send data to the device.</source>
        <translation>Échec de l&apos;envoi des données à l&apos;appareil.</translation>
    </message>
    <message>
        <source>Failed to receive the data from the device.</source>
        <translation>Échec de la réception des données de l&apos;appareil.</translation>
    </message>
    <message>
        <source>Due to a busy device or network, response to the request timeout.</source>
        <translation>Appareil ou réseau occupé, délai de réponse à la requête dépassé.</translation>
    </message>
    <message>
        <source>The data transmitted is incorrect. The data send to equipment or received from the device error.</source>
        <translation>Les données transmises sont incorrectes. Erreur dans les données envoyées à l&apos;appareil ou reçues de l&apos;appareil.</translation>
    </message>
    <message>
        <source>The called order error.</source>
        <translation>Erreur dans l&apos;ordre des appels.</translation>
    </message>
    <message>
        <source>Device command time out.</source>
        <translation>Délai de commande de l&apos;appareil dépassé.</translation>
    </message>
    <message>
        <source>Serial port number error. When send data to the serial port, the specified serial port does not exist.</source>
        <translation>Erreur de n° de port série. Lors de l&apos;envoi de données au port série, le port série indiqué n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Alarm port number error.</source>
        <translation>Erreur de n° de port d&apos;alarme.</translation>
    </message>
    <message>
        <source>Parameter error.</source>
        <translation>Erreur de paramètre.</translation>
    </message>
    <message>
        <source>Channel is in error status.</source>
        <translation>Le canal est en état d&apos;erreur.</translation>
    </message>
    <message>
        <source>There is no hard disk.</source>
        <translation>Aucun disque dur.</translation>
    </message>
    <message>
        <source>HDD number error. The HDD number does not exist when format the HDD.</source>
        <translation>Erreur de n° de disque dur. Le n° de disque dur n&apos;existe pas lors du formatage.</translation>
    </message>
    <message>
        <source>Device hark disk is full.</source>
        <translation>Le disque dur de l&apos;appareil est plein.</translation>
    </message>
    <message>
        <source>Device HDD error.</source>
        <translation>Erreur du disque dur de l&apos;appareil.</translation>
    </message>
    <message>
        <source>Device doesn&apos;t support this function.</source>
        <translation>L&apos;appareil ne prend pas en charge cette fonction.</translation>
    </message>
    <message>
        <source>Device is busy. Multi-decoder-dedicated.</source>
        <translation>L&apos;appareil est occupé. Dédié au multi-décodeur.</translation>
    </message>
    <message>
        <source>Failed to modify in the device.</source>
        <translation>Échec de la modification sur l&apos;appareil.</translation>
    </message>
    <message>
        <source>The password inputting format is not correct.</source>
        <translation>Le format du mot de passe saisi est incorrect.</translation>
    </message>
    <message>
        <source>Hard disk is formatting, operation cannot be done.</source>
        <translation>Le disque dur est en cours de formatage, l&apos;opération est impossible.</translation>
    </message>
    <message>
        <source>Resources allocation error. Device&apos;s memory may be not enough.</source>
        <translation>Erreur d&apos;allocation de ressources. La mémoire de l&apos;appareil est peut-être insuffisante.</translation>
    </message>
    <message>
        <source>Device operation failed.</source>
        <translation>Échec de l&apos;opération sur l&apos;appareil.</translation>
    </message>
    <message>
        <source>The software failed to capture voice or open audio output while doing voice talk or voice broadcasting.</source>
        <translation>Le logiciel n&apos;a pas pu capturer la voix ou ouvrir la sortie audio pendant l&apos;interphone ou la diffusion vocale.</translation>
    </message>
    <message>
        <source>Device is doing voice talk  with other client software.</source>
        <translation>L&apos;appareil est en interphone avec un autre logiciel client.</translation>
    </message>
    <message>
        <source>Time input is not correct.</source>
        <translation>L&apos;heure saisie est incorrecte.</translation>
    </message>
    <message>
        <source>There is no appointed file when playback.</source>
        <translation>Aucun fichier désigné lors de la lecture.</translation>
    </message>
    <message>
        <source>Failed to create a file.</source>
        <translation>Échec de la création d&apos;un fichier.</translation>
    </message>
    <message>
        <source>Failed to open a file.</source>
        <translation>Échec de l&apos;ouverture d&apos;un fichier.</translation>
    </message>
    <message>
        <source>The last operation is not finished.</source>
        <translation>La dernière opération n&apos;est pas terminée.</translation>
    </message>
    <message>
        <source>Failed to get the current play time.</source>
        <translation>Échec de l&apos;obtention de l&apos;heure de lecture actuelle.</translation>
    </message>
    <message>
        <source>Failed to play.</source>
        <translation>Échec de la lecture.</translation>
    </message>
    <message>
        <source>The file input format is not correct.</source>
        <translation>Le format du fichier saisi est incorrect.</translation>
    </message>
    <message>
        <source>The path is error.</source>
        <translation>Le chemin est erroné.</translation>
    </message>
    <message>
        <source>Resources allocation error. PC&apos;s memory may be not enough.</source>
        <translation>Erreur d&apos;allocation de ressources. La mémoire du PC est peut-être insuffisante.</translation>
    </message>
    <message>
        <source>Sound card mode error. The audio play mode in use does not match the one in configuration.</source>
        <translation>Erreur de mode de carte son. Le mode de lecture audio utilisé ne correspond pas à celui de la configuration.</translation>
    </message>
    <message>
        <source>Buffer is not enough.</source>
        <translation>Tampon insuffisant.</translation>
    </message>
    <message>
        <source>Failed to establish socket.</source>
        <translation>Échec de la création du socket.</translation>
    </message>
    <message>
        <source>Failed to set socket.</source>
        <translation>Échec du réglage du socket.</translation>
    </message>
    <message>
        <source>The user does not exist. Registered User ID has written off or not available.</source>
        <translation>L&apos;utilisateur n&apos;existe pas. L&apos;ID de l&apos;utilisateur connecté a été supprimé ou n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>Failed to write on the device&apos;s flash during upgrade.</source>
        <translation>Échec de l&apos;écriture dans la mémoire flash de l&apos;appareil pendant la mise à jour.</translation>
    </message>
    <message>
        <source>Failed to upgrade device.</source>
        <translation>Échec de la mise à jour de l&apos;appareil.</translation>
    </message>
    <message>
        <source>The decode card is initialed.</source>
        <translation>La carte de décodage est initialisée.</translation>
    </message>
    <message>
        <source>The number of login users has reached the maximum number.</source>
        <translation>Le nombre d&apos;utilisateurs connectés a atteint le maximum.</translation>
    </message>
    <message>
        <source>Failed to get the local PC&apos;s IP or MAC.</source>
        <translation>Impossible d&apos;obtenir l&apos;IP ou le MAC du PC local.</translation>
    </message>
    <message>
        <source>The channel of the device did not start coding.</source>
        <translation>Le canal de l&apos;appareil n&apos;a pas démarré l&apos;encodage.</translation>
    </message>
    <message>
        <source>IP address does not match.</source>
        <translation>L&apos;adresse IP ne correspond pas.</translation>
    </message>
    <message>
        <source>MAC address does not match.</source>
        <translation>L&apos;adresse MAC ne correspond pas.</translation>
    </message>
    <message>
        <source>Language mismatch. Language of the firmware does not match the language of the device.</source>
        <translation>Langue non concordante. La langue du firmware ne correspond pas à celle de l&apos;appareil.</translation>
    </message>
    <message>
        <source>The number of play channel has reached the maximum number.</source>
        <translation>Le nombre de canaux de lecture a atteint le maximum.</translation>
    </message>
    <message>
        <source>There is no enough space to backup file.</source>
        <translation>Espace insuffisant pour sauvegarder le fichier.</translation>
    </message>
    <message>
        <source>There is no backup device.</source>
        <translation>Aucun appareil de sauvegarde.</translation>
    </message>
    <message>
        <source>The bits of picture does not match.</source>
        <translation>Le nombre de bits de l&apos;image ne correspond pas.</translation>
    </message>
    <message>
        <source>The dimension is over 128*256.</source>
        <translation>La dimension dépasse 128*256.</translation>
    </message>
    <message>
        <source>The size of picture is over 100K.</source>
        <translation>La taille de l&apos;image dépasse 100 Ko.</translation>
    </message>
    <message>
        <source>Failed to load to the current directory Player SDK.</source>
        <translation>Échec du chargement du SDK du lecteur depuis le dossier actuel.</translation>
    </message>
    <message>
        <source>Failed to load Cardkit.</source>
        <translation>Échec du chargement de Cardkit.</translation>
    </message>
    <message>
        <source>Sound card is used exclusively by other application.</source>
        <translation>La carte son est utilisée exclusivement par une autre application.</translation>
    </message>
    <message>
        <source>Failed to join the multicast group.</source>
        <translation>Échec de l&apos;adhésion au groupe multicast.</translation>
    </message>
    <message>
        <source>Failed to create log file.</source>
        <translation>Échec de la création du fichier journal.</translation>
    </message>
    <message>
        <source>Failed to bind socket.</source>
        <translation>Échec de la liaison du socket.</translation>
    </message>
    <message>
        <source>Socket is closed.</source>
        <translation>Le socket est fermé.</translation>
    </message>
    <message>
        <source>The user ID is operating.</source>
        <translation>L&apos;ID utilisateur est en cours d&apos;opération.</translation>
    </message>
    <message>
        <source>Failed to listen.</source>
        <translation>Échec de l&apos;écoute.</translation>
    </message>
    <message>
        <source>SDK program exception.</source>
        <translation>Anomalie du programme SDK.</translation>
    </message>
    <message>
        <source>Write file failed.</source>
        <translation>Échec de l&apos;écriture du fichier.</translation>
    </message>
    <message>
        <source>Formating read-only HDD is forbidden.</source>
        <translation>Le formatage d&apos;un disque dur en lecture seule est interdit.</translation>
    </message>
    <message>
        <source>There exist a user with the same name as in the remote user configuration structures.</source>
        <translation>Un utilisateur du même nom existe dans la configuration des utilisateurs distants.</translation>
    </message>
    <message>
        <source>Device model does not match when importing parameters.</source>
        <translation>Le modèle de l&apos;appareil ne correspond pas lors de l&apos;import des paramètres.</translation>
    </message>
    <message>
        <source>The language does not match when importing parameters.</source>
        <translation>La langue ne correspond pas lors de l&apos;import des paramètres.</translation>
    </message>
    <message>
        <source>The software version does not match when importing parameter.</source>
        <translation>La version du logiciel ne correspond pas lors de l&apos;import des paramètres.</translation>
    </message>
    <message>
        <source>IP channel isn&apos;t online when previewing.</source>
        <translation>Le canal IP n&apos;est pas en ligne lors de l&apos;aperçu.</translation>
    </message>
    <message>
        <source>This record file insert the record label to limit.</source>
        <translation>Ce fichier d&apos;enregistrement a atteint la limite d&apos;étiquettes d&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Existing name.</source>
        <translation>Nom existant.</translation>
    </message>
    <message>
        <source>Number of arrays has reached its limit.</source>
        <translation>Le nombre de grappes a atteint sa limite.</translation>
    </message>
    <message>
        <source>Number of virtual disks has reached its limit.</source>
        <translation>Le nombre de disques virtuels a atteint sa limite.</translation>
    </message>
    <message>
        <source>Virtual disk slot is full.</source>
        <translation>Les emplacements de disques virtuels sont pleins.</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is with error status.</source>
        <translation>Le disque physique de reconstruction de la grappe est en état d&apos;erreur.</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is specified as spare drive.</source>
        <translation>Le disque physique de reconstruction de la grappe est désigné comme disque de secours.</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is not idle.</source>
        <translation>Le disque physique de reconstruction de la grappe n&apos;est pas libre.</translation>
    </message>
    <message>
        <source>Unable to migrate from the current array type to the new array type.</source>
        <translation>Migration impossible du type de grappe actuel vers le nouveau type de grappe.</translation>
    </message>
    <message>
        <source>The migration operation has been paused.</source>
        <translation>La migration a été suspendue.</translation>
    </message>
    <message>
        <source>The migration operation has been canceled.</source>
        <translation>La migration a été annulée.</translation>
    </message>
    <message>
        <source>Operation failed! Please delete the virtual disk existed in the array first.</source>
        <translation>Échec de l&apos;opération ! Supprimez d&apos;abord le disque virtuel existant dans la grappe.</translation>
    </message>
    <message>
        <source>Target physical disk is part of the virtual disk and is functional.</source>
        <translation>Le disque physique cible fait partie du disque virtuel et fonctionne.</translation>
    </message>
    <message>
        <source>Specified physical disk is assigned to a virtual disk.</source>
        <translation>Le disque physique indiqué est affecté à un disque virtuel.</translation>
    </message>
    <message>
        <source>Number of physical disks doesn&apos;t fit the specified RAID level.</source>
        <translation>Le nombre de disques physiques ne convient pas au niveau RAID indiqué.</translation>
    </message>
    <message>
        <source>Specified virtual disk is functional.</source>
        <translation>Le disque virtuel indiqué fonctionne.</translation>
    </message>
    <message>
        <source>BGA is running.</source>
        <translation>BGA en cours d&apos;exécution.</translation>
    </message>
    <message>
        <source>Can not create virtual disk with ATAPI drive.</source>
        <translation>Impossible de créer un disque virtuel avec un lecteur ATAPI.</translation>
    </message>
    <message>
        <source>Migration is not necessary.</source>
        <translation>La migration n&apos;est pas nécessaire.</translation>
    </message>
    <message>
        <source>Physical disks are not of the same type.</source>
        <translation>Les disques physiques ne sont pas du même type.</translation>
    </message>
    <message>
        <source>No virtual disk exist on the specified array.</source>
        <translation>Aucun disque virtuel sur la grappe indiquée.</translation>
    </message>
    <message>
        <source>Disk space is too small to be assigned as spare drive.</source>
        <translation>L&apos;espace disque est trop petit pour servir de disque de secours.</translation>
    </message>
    <message>
        <source>Disk is already assigned as a spare drive for an array.</source>
        <translation>Le disque est déjà affecté comme disque de secours d&apos;une grappe.</translation>
    </message>
    <message>
        <source>Disk is missing from an array.</source>
        <translation>Un disque manque dans une grappe.</translation>
    </message>
    <message>
        <source>The name is empty.</source>
        <translation>Le nom est vide.</translation>
    </message>
    <message>
        <source>Parameters Error.</source>
        <translation>Erreur de paramètres.</translation>
    </message>
    <message>
        <source>The physical disk is not available.</source>
        <translation>Le disque physique n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>The array is not available.</source>
        <translation>La grappe n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>The physical disk number is wrong.</source>
        <translation>Le n° de disque physique est erroné.</translation>
    </message>
    <message>
        <source>The size of virtual disk is too small.</source>
        <translation>La taille du disque virtuel est trop petite.</translation>
    </message>
    <message>
        <source>Not existed.</source>
        <translation>N&apos;existe pas.</translation>
    </message>
    <message>
        <source>The operation is not valid.</source>
        <translation>L&apos;opération n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>The array doesn&apos;t work in normal status.</source>
        <translation>La grappe ne fonctionne pas en état normal.</translation>
    </message>
    <message>
        <source>The device node of the virtual disk doesn&apos;t exist.</source>
        <translation>Le nœud d&apos;appareil du disque virtuel n&apos;existe pas.</translation>
    </message>
    <message>
        <source>No more slot can be added.</source>
        <translation>Impossible d&apos;ajouter d&apos;autres emplacements.</translation>
    </message>
    <message>
        <source>No virtual disk for the array.</source>
        <translation>Aucun disque virtuel pour la grappe.</translation>
    </message>
    <message>
        <source>Invalid slot for the virtual disk.</source>
        <translation>Emplacement non valide pour le disque virtuel.</translation>
    </message>
    <message>
        <source>No enough space.</source>
        <translation>Espace insuffisant.</translation>
    </message>
    <message>
        <source>Only the array in the normal status can be moved.</source>
        <translation>Seule une grappe en état normal peut être déplacée.</translation>
    </message>
    <message>
        <source>Disk re-scanning or safe removing.</source>
        <translation>Disque en cours de nouvelle analyse ou de retrait sécurisé.</translation>
    </message>
    <message>
        <source>The array with size bigger than 16T is not supported.</source>
        <translation>Les grappes de plus de 16 To ne sont pas prises en charge.</translation>
    </message>
    <message>
        <source>Not enough permissions.</source>
        <translation>Droits insuffisants.</translation>
    </message>
    <message>
        <source>Super User</source>
        <translation>Super utilisateur</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrateur</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Opérateur</translation>
    </message>
    <message>
        <source>Cannot find the user manual.</source>
        <translation>Manuel de l&apos;utilisateur introuvable.</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>Connexion utilisateur</translation>
    </message>
    <message>
        <source>Database is being upgraded.</source>
        <translation>Mise à jour de la base de données en cours.</translation>
    </message>
    <message>
        <source>Vantic</source>
        <translation>Vantic</translation>
    </message>
    <message>
        <source>Client is already running.</source>
        <translation>Le client est déjà en cours d&apos;exécution.</translation>
    </message>
    <message>
        <source>Display resolution less than 1024*768,are you sure to start the program?</source>
        <translation>Résolution d&apos;affichage inférieure à 1024*768, voulez-vous vraiment démarrer le programme ?</translation>
    </message>
    <message>
        <source>User Logout</source>
        <translation>Déconnexion utilisateur</translation>
    </message>
    <message>
        <source>Initializing parameters,Please wait...</source>
        <translation>Initialisation des paramètres, veuillez patienter...</translation>
    </message>
    <message>
        <source>Restore State...</source>
        <translation>Restauration de l&apos;état...</translation>
    </message>
    <message>
        <source>Database disk image is malformed, try to repair.</source>
        <translation>L&apos;image disque de la base de données est endommagée, tentative de réparation.</translation>
    </message>
    <message>
        <source>Take effect after reboot.</source>
        <translation>Prise d&apos;effet après redémarrage.</translation>
    </message>
    <message>
        <source>No email privilege.</source>
        <translation>Aucun droit d&apos;e-mail.</translation>
    </message>
    <message>
        <source>Remote Capture</source>
        <translation>Capture à distance</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>Démarrage distant de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Remote Stop Recording</source>
        <translation>Arrêt distant de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Only support the Remote Recording Files query within one day period.</source>
        <translation>La recherche des fichiers d&apos;enregistrement distants est limitée à une période d&apos;un jour.</translation>
    </message>
    <message>
        <source>Device not support NTP config.</source>
        <translation>L&apos;appareil ne prend pas en charge la configuration NTP.</translation>
    </message>
    <message>
        <source>Device not support Email config.</source>
        <translation>L&apos;appareil ne prend pas en charge la configuration e-mail.</translation>
    </message>
    <message>
        <source>Device not support DDNS config.</source>
        <translation>L&apos;appareil ne prend pas en charge la configuration DDNS.</translation>
    </message>
    <message>
        <source>Device not support Wifi config.</source>
        <translation>L&apos;appareil ne prend pas en charge la configuration Wi-Fi.</translation>
    </message>
    <message>
        <source>Device not support Ftp config.</source>
        <translation>L&apos;appareil ne prend pas en charge la configuration FTP.</translation>
    </message>
    <message>
        <source>Device not support SNMP config.</source>
        <translation>L&apos;appareil ne prend pas en charge la configuration SNMP.</translation>
    </message>
    <message>
        <source>General Param Configuration</source>
        <translation>Configuration des paramètres généraux</translation>
    </message>
    <message>
        <source>Scale Param Configuration</source>
        <translation>Configuration des paramètres d&apos;échelle</translation>
    </message>
    <message>
        <source>Synchronous Param Configuration</source>
        <translation>Configuration des paramètres de synchronisation</translation>
    </message>
    <message>
        <source>Menu Output Mode Param Configuration</source>
        <translation>Configuration des paramètres du mode de sortie du menu</translation>
    </message>
    <message>
        <source>Channel Param Configuration</source>
        <translation>Configuration des paramètres du canal</translation>
    </message>
    <message>
        <source>Net Param Configuration</source>
        <translation>Configuration des paramètres réseau</translation>
    </message>
    <message>
        <source>NTP Param Configuration</source>
        <translation>Configuration des paramètres NTP</translation>
    </message>
    <message>
        <source>Email Param Configuration</source>
        <translation>Configuration des paramètres e-mail</translation>
    </message>
    <message>
        <source>DDNS Param Configuration</source>
        <translation>Configuration des paramètres DDNS</translation>
    </message>
    <message>
        <source>WIFI Param Configuration</source>
        <translation>Configuration des paramètres Wi-Fi</translation>
    </message>
    <message>
        <source>RTSP Param Configuration</source>
        <translation>Configuration des paramètres RTSP</translation>
    </message>
    <message>
        <source>Alarm Out Param Configuration</source>
        <translation>Configuration des paramètres de sortie d&apos;alarme</translation>
    </message>
    <message>
        <source>Alarm Out Holiday Param Configuration</source>
        <translation>Configuration des jours fériés de sortie d&apos;alarme</translation>
    </message>
    <message>
        <source>Alarm In Param Configuration</source>
        <translation>Configuration des paramètres d&apos;entrée d&apos;alarme</translation>
    </message>
    <message>
        <source>Alarm In Holiday Param Configuration</source>
        <translation>Configuration des jours fériés d&apos;entrée d&apos;alarme</translation>
    </message>
    <message>
        <source>User Param Configuration</source>
        <translation>Configuration des paramètres utilisateur</translation>
    </message>
    <message>
        <source>HDD Param Configuration</source>
        <translation>Configuration des paramètres du disque dur</translation>
    </message>
    <message>
        <source>NFS Param Configuration</source>
        <translation>Configuration des paramètres NFS</translation>
    </message>
    <message>
        <source>HDD Group Param Configuration</source>
        <translation>Configuration des paramètres du groupe de disques durs</translation>
    </message>
    <message>
        <source>HDD Quota Configuration</source>
        <translation>Configuration du quota de disque dur</translation>
    </message>
    <message>
        <source>Exception Param Configuration</source>
        <translation>Configuration des paramètres d&apos;anomalie</translation>
    </message>
    <message>
        <source>Holiday Param Configuration</source>
        <translation>Configuration des paramètres des jours fériés</translation>
    </message>
    <message>
        <source>Other Param Configuration</source>
        <translation>Configuration des autres paramètres</translation>
    </message>
    <message>
        <source>Zero Channel Param Configuration</source>
        <translation>Configuration des paramètres du canal zéro</translation>
    </message>
    <message>
        <source>Remote File Query</source>
        <translation>Recherche de fichiers distants</translation>
    </message>
    <message>
        <source>Remote SnapshotFile Query</source>
        <translation>Recherche de fichiers de capture distants</translation>
    </message>
    <message>
        <source>No Import Configuration File privilege.</source>
        <translation>Aucun droit d&apos;import du fichier de configuration.</translation>
    </message>
    <message>
        <source>No Export Configuration File privilege.</source>
        <translation>Aucun droit d&apos;export du fichier de configuration.</translation>
    </message>
    <message>
        <source>User number already achieved maximum.</source>
        <translation>Le nombre maximal d&apos;utilisateurs est atteint.</translation>
    </message>
    <message>
        <source>Can not delete administrator.</source>
        <translation>Impossible de supprimer l&apos;administrateur.</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Verrouillé</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Déverrouillé</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Entrée d&apos;alarme</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Sortie d&apos;alarme</translation>
    </message>
    <message>
        <source>Motion Detection Starts</source>
        <translation>Début de détection de mouvement</translation>
    </message>
    <message>
        <source>Motion Detection Stops</source>
        <translation>Fin de détection de mouvement</translation>
    </message>
    <message>
        <source>Video Tampering Starts</source>
        <translation>Début de sabotage vidéo</translation>
    </message>
    <message>
        <source>Video Tampering Stops</source>
        <translation>Fin de sabotage vidéo</translation>
    </message>
    <message>
        <source>VCA Alarm Starts</source>
        <translation>Début d&apos;alarme VCA</translation>
    </message>
    <message>
        <source>VCA Alarm Stops</source>
        <translation>Fin d&apos;alarme VCA</translation>
    </message>
    <message>
        <source>ITS Alarm Starts</source>
        <translation>Début d&apos;alarme ITS</translation>
    </message>
    <message>
        <source>ITS Alarm Stops</source>
        <translation>Fin d&apos;alarme ITS</translation>
    </message>
    <message>
        <source>Wireless Alarm Starts</source>
        <translation>Début d&apos;alarme sans fil</translation>
    </message>
    <message>
        <source>Wireless Alarm Stops</source>
        <translation>Fin d&apos;alarme sans fil</translation>
    </message>
    <message>
        <source>Pir Alarm Starts</source>
        <translation>Début d&apos;alarme PIR</translation>
    </message>
    <message>
        <source>Pir Alarm Stops</source>
        <translation>Fin d&apos;alarme PIR</translation>
    </message>
    <message>
        <source>Emergency Alarm Starts</source>
        <translation>Début d&apos;alarme d&apos;urgence</translation>
    </message>
    <message>
        <source>Emergency Alarm Stops</source>
        <translation>Fin d&apos;alarme d&apos;urgence</translation>
    </message>
    <message>
        <source>IP Channel Alarm Starts</source>
        <translation>Début d&apos;alarme du canal IP</translation>
    </message>
    <message>
        <source>IP Channel Alarm Stops</source>
        <translation>Fin d&apos;alarme du canal IP</translation>
    </message>
    <message>
        <source>Intelligent Device Exception</source>
        <translation>Anomalie de l&apos;appareil intelligent</translation>
    </message>
    <message>
        <source>Custom Device Operation</source>
        <translation>Opération personnalisée sur l&apos;appareil</translation>
    </message>
    <message>
        <source>Video Lost</source>
        <translation>Perte vidéo</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>Accès illégal</translation>
    </message>
    <message>
        <source>HDD Full</source>
        <translation>Disque dur plein</translation>
    </message>
    <message>
        <source>HDD Fault</source>
        <translation>Défaut disque dur</translation>
    </message>
    <message>
        <source>DCD Lost</source>
        <translation>Perte DCD</translation>
    </message>
    <message>
        <source>IP Address Conflict</source>
        <translation>Conflit d&apos;adresse IP</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>Réseau coupé</translation>
    </message>
    <message>
        <source>Record Fault</source>
        <translation>Défaut d&apos;enregistrement</translation>
    </message>
    <message>
        <source>IPC Link Disconnect</source>
        <translation>Liaison IPC déconnectée</translation>
    </message>
    <message>
        <source>Video Input Exception</source>
        <translation>Anomalie d&apos;entrée vidéo</translation>
    </message>
    <message>
        <source>IPC Address Conflict</source>
        <translation>Conflit d&apos;adresse IPC</translation>
    </message>
    <message>
        <source>Capture Error</source>
        <translation>Erreur de capture</translation>
    </message>
    <message>
        <source>Video Out Standard Mismatch</source>
        <translation>Standard de sortie vidéo non concordant</translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch</source>
        <translation>Résolution entrée/enregistrement non concordante</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Mise sous tension</translation>
    </message>
    <message>
        <source>Trun Off</source>
        <translation>Mise hors tension</translation>
    </message>
    <message>
        <source>Illegal Shutdown</source>
        <translation>Arrêt anormal</translation>
    </message>
    <message>
        <source>Local Reboot Device</source>
        <translation>Redémarrage local de l&apos;appareil</translation>
    </message>
    <message>
        <source>Local Login</source>
        <translation>Connexion locale</translation>
    </message>
    <message>
        <source>Local Logout</source>
        <translation>Déconnexion locale</translation>
    </message>
    <message>
        <source>Local Settings</source>
        <translation>Réglages locaux</translation>
    </message>
    <message>
        <source>Local Playback by File</source>
        <translation>Lecture locale par fichier</translation>
    </message>
    <message>
        <source>Local Playback by Time</source>
        <translation>Lecture locale par heure</translation>
    </message>
    <message>
        <source>Local Start Recording</source>
        <translation>Démarrage local de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Local Stop Recording</source>
        <translation>Arrêt local de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Local PTZ Control</source>
        <translation>Contrôle PTZ local</translation>
    </message>
    <message>
        <source>Local Preview</source>
        <translation>Aperçu local</translation>
    </message>
    <message>
        <source>Local Configuration Time</source>
        <translation>Heure de configuration locale</translation>
    </message>
    <message>
        <source>Local Upgrade</source>
        <translation>Mise à jour locale</translation>
    </message>
    <message>
        <source>Local Export Recording Files</source>
        <translation>Export local des fichiers d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Local Formating HDD</source>
        <translation>Formatage local du disque dur</translation>
    </message>
    <message>
        <source>Local Export Config File</source>
        <translation>Export local du fichier de configuration</translation>
    </message>
    <message>
        <source>Local Import Config File</source>
        <translation>Import local du fichier de configuration</translation>
    </message>
    <message>
        <source>Local Backup File</source>
        <translation>Sauvegarde locale de fichiers</translation>
    </message>
    <message>
        <source>Local Lock Recording Files</source>
        <translation>Verrouillage local des fichiers d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Local Unlock Recording Files</source>
        <translation>Déverrouillage local des fichiers d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Manually Clear and Trigger Alarm Locally</source>
        <translation>Effacement et déclenchement manuels locaux d&apos;alarme</translation>
    </message>
    <message>
        <source>Local Add IPC</source>
        <translation>Ajout local d&apos;IPC</translation>
    </message>
    <message>
        <source>Local Delete IPC</source>
        <translation>Suppression locale d&apos;IPC</translation>
    </message>
    <message>
        <source>Local Configure IPC</source>
        <translation>Configuration locale d&apos;IPC</translation>
    </message>
    <message>
        <source>Local Start Backup</source>
        <translation>Démarrage local de la sauvegarde</translation>
    </message>
    <message>
        <source>Local Stop Backup</source>
        <translation>Arrêt local de la sauvegarde</translation>
    </message>
    <message>
        <source>Local Backup Start Time</source>
        <translation>Heure de début de la sauvegarde locale</translation>
    </message>
    <message>
        <source>Local Backup End Time</source>
        <translation>Heure de fin de la sauvegarde locale</translation>
    </message>
    <message>
        <source>Add Local Net Disk</source>
        <translation>Ajout local de disque réseau</translation>
    </message>
    <message>
        <source>Delete Local Net Disk</source>
        <translation>Suppression locale de disque réseau</translation>
    </message>
    <message>
        <source>Configure Local Net Disk</source>
        <translation>Configuration locale de disque réseau</translation>
    </message>
    <message>
        <source>Local Operation: Restore Password</source>
        <translation>Opération locale : restauration du mot de passe</translation>
    </message>
    <message>
        <source>Remote Login</source>
        <translation>Connexion à distance</translation>
    </message>
    <message>
        <source>Remote Logout</source>
        <translation>Déconnexion à distance</translation>
    </message>
    <message>
        <source>Stop Start Recording</source>
        <translation>Arrêt de l&apos;enregistrement démarré à distance</translation>
    </message>
    <message>
        <source>Establish Transparent Channel</source>
        <translation>Établissement du canal transparent</translation>
    </message>
    <message>
        <source>Disconnect Transparent Channel</source>
        <translation>Déconnexion du canal transparent</translation>
    </message>
    <message>
        <source>Get Parameters Remotely</source>
        <translation>Lecture des paramètres à distance</translation>
    </message>
    <message>
        <source>Set Parameters Remotely</source>
        <translation>Réglage des paramètres à distance</translation>
    </message>
    <message>
        <source>Get Status Remotely</source>
        <translation>Lecture de l&apos;état à distance</translation>
    </message>
    <message>
        <source>Arm Software Remotely</source>
        <translation>Armement logiciel à distance</translation>
    </message>
    <message>
        <source>Disarm Software Remotely</source>
        <translation>Désarmement logiciel à distance</translation>
    </message>
    <message>
        <source>Remote Reboot</source>
        <translation>Redémarrage à distance</translation>
    </message>
    <message>
        <source>Voice Talking Starts</source>
        <translation>Début de l&apos;interphone</translation>
    </message>
    <message>
        <source>Voice Talking Ends</source>
        <translation>Fin de l&apos;interphone</translation>
    </message>
    <message>
        <source>Remote Upgrade</source>
        <translation>Mise à jour à distance</translation>
    </message>
    <message>
        <source>Playback by File Remotely</source>
        <translation>Lecture à distance par fichier</translation>
    </message>
    <message>
        <source>Playback by Time Remotely</source>
        <translation>Lecture à distance par heure</translation>
    </message>
    <message>
        <source>PTZ Control Remotely</source>
        <translation>Contrôle PTZ à distance</translation>
    </message>
    <message>
        <source>Remote Format HDD</source>
        <translation>Formatage du disque dur à distance</translation>
    </message>
    <message>
        <source>Remote Shutdown</source>
        <translation>Arrêt à distance</translation>
    </message>
    <message>
        <source>Remote Lock File</source>
        <translation>Verrouillage de fichier à distance</translation>
    </message>
    <message>
        <source>Remote Unlock File</source>
        <translation>Déverrouillage de fichier à distance</translation>
    </message>
    <message>
        <source>Remote Export Config File</source>
        <translation>Export à distance du fichier de configuration</translation>
    </message>
    <message>
        <source>Remote Import Config File</source>
        <translation>Import à distance du fichier de configuration</translation>
    </message>
    <message>
        <source>Export Recording Files Remotely</source>
        <translation>Export à distance des fichiers d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Remote Manual Alarm</source>
        <translation>Alarme manuelle à distance</translation>
    </message>
    <message>
        <source>Remote Add IPC</source>
        <translation>Ajout d&apos;IPC à distance</translation>
    </message>
    <message>
        <source>Remote Delete IPC</source>
        <translation>Suppression d&apos;IPC à distance</translation>
    </message>
    <message>
        <source>Remote Configure IPC</source>
        <translation>Configuration d&apos;IPC à distance</translation>
    </message>
    <message>
        <source>Intelligent LIB Restart</source>
        <translation>Redémarrage de la bibliothèque intelligente</translation>
    </message>
    <message>
        <source>Add Net Disk Remotely</source>
        <translation>Ajout de disque réseau à distance</translation>
    </message>
    <message>
        <source>Delete Net Disk Remotely</source>
        <translation>Suppression de disque réseau à distance</translation>
    </message>
    <message>
        <source>Configure Net Disk Remotely</source>
        <translation>Configuration de disque réseau à distance</translation>
    </message>
    <message>
        <source>Local Operation: Export Picture File</source>
        <translation>Opération locale : export de fichier image</translation>
    </message>
    <message>
        <source>Remote Operation: Export Picture File</source>
        <translation>Opération à distance : export de fichier image</translation>
    </message>
    <message>
        <source>Local Set Auto-Rebuild</source>
        <translation>Réglage local de la reconstruction auto</translation>
    </message>
    <message>
        <source>Local Config Hot-Spare Disk</source>
        <translation>Configuration locale du disque de secours</translation>
    </message>
    <message>
        <source>Local Create Array</source>
        <translation>Création locale de grappe</translation>
    </message>
    <message>
        <source>Local Delete Array</source>
        <translation>Suppression locale de grappe</translation>
    </message>
    <message>
        <source>Local Migrate Array</source>
        <translation>Migration locale de grappe</translation>
    </message>
    <message>
        <source>Local Rebuild Array</source>
        <translation>Reconstruction locale de grappe</translation>
    </message>
    <message>
        <source>Local Quick Config</source>
        <translation>Configuration rapide locale</translation>
    </message>
    <message>
        <source>Local Create Virtual Disk</source>
        <translation>Création locale de disque virtuel</translation>
    </message>
    <message>
        <source>Local Delete Virtual Disk</source>
        <translation>Suppression locale de disque virtuel</translation>
    </message>
    <message>
        <source>Local Repair Virtual Disk</source>
        <translation>Réparation locale de disque virtuel</translation>
    </message>
    <message>
        <source>Local Expand Virtual Disk</source>
        <translation>Extension locale de disque virtuel</translation>
    </message>
    <message>
        <source>Local RAID Adapter Upgrade</source>
        <translation>Mise à jour locale de l&apos;adaptateur RAID</translation>
    </message>
    <message>
        <source>Remote Set Auto-Rebuild</source>
        <translation>Réglage distant de la reconstruction auto</translation>
    </message>
    <message>
        <source>Remote Config Hot-Spare Disk</source>
        <translation>Configuration distante du disque de secours</translation>
    </message>
    <message>
        <source>Remote Create Array</source>
        <translation>Création distante de grappe</translation>
    </message>
    <message>
        <source>Remote Delete Array</source>
        <translation>Suppression distante de grappe</translation>
    </message>
    <message>
        <source>Remote Migrate Array</source>
        <translation>Migration distante de grappe</translation>
    </message>
    <message>
        <source>Remote Rebuild Array</source>
        <translation>Reconstruction distante de grappe</translation>
    </message>
    <message>
        <source>Remote Quick Config</source>
        <translation>Configuration rapide distante</translation>
    </message>
    <message>
        <source>Remote Create Virtual Disk</source>
        <translation>Création distante de disque virtuel</translation>
    </message>
    <message>
        <source>Remote Delete Virtual Disk</source>
        <translation>Suppression distante de disque virtuel</translation>
    </message>
    <message>
        <source>Remote Repair Virtual Disk</source>
        <translation>Réparation distante de disque virtuel</translation>
    </message>
    <message>
        <source>Remote Expand Virtual Disk</source>
        <translation>Extension distante de disque virtuel</translation>
    </message>
    <message>
        <source>Remote RAID Adapter Upgrade</source>
        <translation>Mise à jour distante de l&apos;adaptateur RAID</translation>
    </message>
    <message>
        <source>Local Operation: Start Capture</source>
        <translation>Opération locale : démarrage de la capture</translation>
    </message>
    <message>
        <source>Local Operation: Stop Capture</source>
        <translation>Opération locale : arrêt de la capture</translation>
    </message>
    <message>
        <source>Local Operation: Operate Label</source>
        <translation>Opération locale : gestion des étiquettes</translation>
    </message>
    <message>
        <source>Remote Operation: Start Capture</source>
        <translation>Opération à distance : démarrage de la capture</translation>
    </message>
    <message>
        <source>Remote Operation: Stop Capture</source>
        <translation>Opération à distance : arrêt de la capture</translation>
    </message>
    <message>
        <source>Remote Operation: Operate Tag</source>
        <translation>Opération à distance : gestion des étiquettes</translation>
    </message>
    <message>
        <source>HDD Information</source>
        <translation>Informations disque dur</translation>
    </message>
    <message>
        <source>SMART Information</source>
        <translation>Informations SMART</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Démarrer l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Arrêter l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Recording Timeout</source>
        <translation>Délai d&apos;enregistrement dépassé</translation>
    </message>
    <message>
        <source>Device Connect the front-end(IPC,etc.)</source>
        <translation>L&apos;appareil connecte le frontal (IPC, etc.)</translation>
    </message>
    <message>
        <source>Device Disconnect the front-end(IPC,etc.)</source>
        <translation>L&apos;appareil déconnecte le frontal (IPC, etc.)</translation>
    </message>
    <message>
        <source>Network HDD Information</source>
        <translation>Informations disque dur réseau</translation>
    </message>
    <message>
        <source>Raid Information</source>
        <translation>Informations RAID</translation>
    </message>
    <message>
        <source>Start Capture</source>
        <translation>Démarrer la capture</translation>
    </message>
    <message>
        <source>Stop Capture</source>
        <translation>Arrêter la capture</translation>
    </message>
    <message>
        <source>Delete Expired Picture Files</source>
        <translation>Suppression des fichiers image expirés</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Anomalie</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Opération</translation>
    </message>
    <message>
        <source>Holiday date error!</source>
        <translation>Erreur de date de jour férié !</translation>
    </message>
    <message>
        <source>The start time should be earlier than  end time.</source>
        <translation>L&apos;heure de début doit précéder l&apos;heure de fin.</translation>
    </message>
    <message>
        <source>The time cross.</source>
        <translation>Chevauchement des horaires.</translation>
    </message>
    <message>
        <source>Test Email successful.</source>
        <translation>E-mail de test envoyé.</translation>
    </message>
    <message>
        <source>Please select backup device.</source>
        <translation>Veuillez sélectionner l&apos;appareil de sauvegarde.</translation>
    </message>
    <message>
        <source>Backup is complete.</source>
        <translation>Sauvegarde terminée.</translation>
    </message>
    <message>
        <source>Remote SnapshotFile Backup</source>
        <translation>Sauvegarde de fichiers de capture distants</translation>
    </message>
    <message>
        <source>Remote File Backup</source>
        <translation>Sauvegarde de fichiers distants</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Sauvegarde réussie.</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>Redémarrage réussi.</translation>
    </message>
    <message>
        <source>Digital Channels number already achieved maximum.</source>
        <translation>Le nombre maximal de canaux numériques est atteint.</translation>
    </message>
    <message>
        <source>The start time should be earlier than end time.</source>
        <translation>L&apos;heure de début doit précéder l&apos;heure de fin.</translation>
    </message>
    <message>
        <source>No file found!</source>
        <translation>Aucun fichier trouvé !</translation>
    </message>
    <message>
        <source>Start 3D position failed.</source>
        <translation>Échec du démarrage du positionnement 3D.</translation>
    </message>
    <message>
        <source>Start recording failed.</source>
        <translation>Échec du démarrage de l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>Échec de l&apos;activation du son.</translation>
    </message>
    <message>
        <source>The disk free space is not enough for recording.</source>
        <translation>Espace disque libre insuffisant pour l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Please select the physical disk.</source>
        <translation>Veuillez sélectionner le disque physique.</translation>
    </message>
    <message>
        <source>Array start to migrate, during the migrate process please do not pull out the physical disks.After migration completes, please reboot the device.</source>
        <translation>La migration de la grappe commence ; pendant la migration, ne retirez pas les disques physiques. Une fois la migration terminée, redémarrez l&apos;appareil.</translation>
    </message>
    <message>
        <source>Global Spare Disk</source>
        <translation>Disque de secours global</translation>
    </message>
    <message>
        <source>Array Spare Disk</source>
        <translation>Disque de secours de la grappe</translation>
    </message>
    <message>
        <source>Raid Disk</source>
        <translation>Disque RAID</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Disque ordinaire</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>En ligne</translation>
    </message>
    <message>
        <source>Disk Lost</source>
        <translation>Disque perdu</translation>
    </message>
    <message>
        <source>Out of Line</source>
        <translation>Hors ligne</translation>
    </message>
    <message>
        <source>Demotion</source>
        <translation>Dégradé</translation>
    </message>
    <message>
        <source>Sub Normal</source>
        <translation>Semi-normal</translation>
    </message>
    <message>
        <source>Foreign</source>
        <translation>Étranger</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Supprimé</translation>
    </message>
    <message>
        <source>Out off Line</source>
        <translation>Hors ligne</translation>
    </message>
    <message>
        <source>No Task</source>
        <translation>Aucune tâche</translation>
    </message>
    <message>
        <source>Task Abort</source>
        <translation>Tâche abandonnée</translation>
    </message>
    <message>
        <source>Task Pause</source>
        <translation>Tâche suspendue</translation>
    </message>
    <message>
        <source>Rebuild</source>
        <translation>Reconstruire</translation>
    </message>
    <message>
        <source>Check Consistency and Fix</source>
        <translation>Vérifier la cohérence et corriger</translation>
    </message>
    <message>
        <source>Check Consistency</source>
        <translation>Vérifier la cohérence</translation>
    </message>
    <message>
        <source>Quick Init</source>
        <translation>Initialisation rapide</translation>
    </message>
    <message>
        <source>Background Init</source>
        <translation>Initialisation en arrière-plan</translation>
    </message>
    <message>
        <source>Migrate</source>
        <translation>Migrer</translation>
    </message>
    <message>
        <source>Foreground Init</source>
        <translation>Initialisation au premier plan</translation>
    </message>
    <message>
        <source>Copy Back</source>
        <translation>Recopie</translation>
    </message>
    <message>
        <source>Dynamic Decode configuration</source>
        <translation>Configuration du décodage dynamique</translation>
    </message>
    <message>
        <source>Start Cycle Decode</source>
        <translation>Démarrer le décodage cyclique</translation>
    </message>
    <message>
        <source>Start Dynamic Decode</source>
        <translation>Démarrer le décodage dynamique</translation>
    </message>
    <message>
        <source>Stop Dynamic Decode</source>
        <translation>Arrêter le décodage dynamique</translation>
    </message>
    <message>
        <source>Stop Cycle Decode</source>
        <translation>Arrêter le décodage cyclique</translation>
    </message>
    <message>
        <source>Open Decoding Sound</source>
        <translation>Activer le son du décodage</translation>
    </message>
    <message>
        <source>Stop Decoding Sound</source>
        <translation>Arrêter le son du décodage</translation>
    </message>
    <message>
        <source>The disk holding the application folder &quot;%1&quot; is full: %2 MB free, at least %3 MB are needed.
Free space on it. The client keeps running; the alarms and logs it cannot write are held
and written when there is room.</source>
        <translation>Le disque contenant le dossier de l&apos;application « %1 » est plein : %2 Mo libres, au moins %3 Mo sont nécessaires.
Libérez de l&apos;espace sur ce disque. Le client continue de fonctionner ; les alarmes et journaux qu&apos;il ne peut pas écrire sont conservés
et écrits dès qu&apos;il y a de la place.</translation>
    </message>
    <message>
        <source>The disk holding the application folder has room again; what was held is written now.</source>
        <translation>Le disque contenant le dossier de l&apos;application a de nouveau de la place ; les données conservées sont maintenant écrites.</translation>
    </message>
    <message>
        <source>The device reported an error unknown to the client.</source>
        <translation>L&apos;appareil a signalé une erreur inconnue du client.</translation>
    </message>
    <message>
        <source>The device did not finish the search in time.</source>
        <translation>L&apos;appareil n&apos;a pas terminé la recherche à temps.</translation>
    </message>
    <message>
        <source>The search stopped at the most entries the client takes.</source>
        <translation>La recherche s&apos;est arrêtée au nombre maximal d&apos;entrées accepté par le client.</translation>
    </message>
    <message>
        <source>Please stop download tag first.</source>
        <translation>Veuillez d&apos;abord arrêter le téléchargement de l&apos;étiquette.</translation>
    </message>
    <message>
        <source>Start Remote Playback Record</source>
        <translation>Démarrer l&apos;enregistrement de la lecture distante</translation>
    </message>
    <message>
        <source>Stop Remote Playback Record</source>
        <translation>Arrêter l&apos;enregistrement de la lecture distante</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Caméra :</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Heure de début :</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Heure de fin :</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Some device is proceeding voice talk broadcast or voice talk, please stop first.</source>
        <translation>Un appareil est en diffusion vocale ou en interphone, veuillez d&apos;abord l&apos;arrêter.</translation>
    </message>
    <message>
        <source>No import Configuration File privilege.</source>
        <translation>Aucun droit d&apos;import du fichier de configuration.</translation>
    </message>
    <message>
        <source>Remote setting</source>
        <translation>Configuration à distance</translation>
    </message>
    <message numerus="yes">
        <source>%n stored password(s) of devices and servers were sealed under another user account and cannot be read by this one. Enter them again in the device settings; until then those devices cannot log in. The stored passwords stay as they are until then.</source>
        <translation>
            <numerusform>%n mot de passe enregistré d&apos;un appareil ou d&apos;un serveur a été scellé sous un autre compte utilisateur et ne peut pas être lu par celui-ci. Saisissez-le à nouveau dans les paramètres de l&apos;appareil ; d&apos;ici là, la connexion de cet appareil est impossible. Le mot de passe enregistré reste tel quel jusque-là.</numerusform>
            <numerusform>%n mots de passe enregistrés d&apos;appareils et de serveurs ont été scellés sous un autre compte utilisateur et ne peuvent pas être lus par celui-ci. Saisissez-les à nouveau dans les paramètres des appareils ; d&apos;ici là, la connexion de ces appareils est impossible. Les mots de passe enregistrés restent tels quels jusque-là.</numerusform>
        </translation>
    </message>
    <message>
        <source>Email send success</source>
        <translation>E-mail envoyé</translation>
    </message>
    <message>
        <source>Email send failed</source>
        <translation>Échec de l&apos;envoi de l&apos;e-mail</translation>
    </message>
    <message>
        <source>The e-mail address or account is longer than 63 bytes.</source>
        <translation>L&apos;adresse ou le compte e-mail dépasse 63 octets.</translation>
    </message>
    <message>
        <source>Email send successful.</source>
        <translation>E-mail envoyé.</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Envoi...</translation>
    </message>
    <message>
        <source>These files of the application folder were missing and were put back from the installation:
%1</source>
        <translation>Ces fichiers du dossier de l’application manquaient et ont été restaurés depuis l’installation :
%1</translation>
    </message>
    <message>
        <source>These files of the application folder are missing or damaged and could not be put back:
%1
Free space on its disk and start the client again.</source>
        <translation>Ces fichiers du dossier de l’application sont manquants ou endommagés et n’ont pas pu être restaurés :
%1
Libérez de l’espace sur ce disque et redémarrez le client.</translation>
    </message>
    <message>
        <source>%1 (the file found is kept as %2)</source>
        <translation>%1 (le fichier trouvé est conservé sous %2)</translation>
    </message>
    <message>
        <source>These files of the application folder differed from the installation&apos;s and were replaced by its copies:
%1</source>
        <translation>Ces fichiers du dossier de l’application différaient de ceux de l’installation et ont été remplacés par ses copies :
%1</translation>
    </message>
    <message>
        <source>These files of the application folder were cut short (shorter than the installation&apos;s, or ending in zeros:
a copy stopped by a full disk, or a power loss) and were put back from the installation:
%1</source>
        <translation>Ces fichiers du dossier de l’application étaient tronqués (plus courts que ceux de l’installation, ou terminés par des zéros :
une copie interrompue par un disque plein, ou une coupure de courant) et ont été restaurés depuis l’installation :
%1</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; of the application folder is a link to &quot;%2&quot;.
The client writes nothing through it, so these of its files, missing or other than the installation&apos;s, were left as they are:
%3</source>
        <translation>Le dossier « %1 » du dossier de l’application est un lien vers « %2 ».
Le client n’écrit rien à travers ce lien ; ces fichiers qu’il contient, manquants ou différents de ceux de l’installation, ont donc été laissés tels quels :
%3</translation>
    </message>
    <message>
        <source>The installation&apos;s own copies of these files are damaged (they do not match its list of shipped files),
so the application folder&apos;s could not be put back from them:
%1
Install the client again.</source>
        <translation>Les copies de ces fichiers dans l’installation elle-même sont endommagées (elles ne correspondent pas à sa liste des fichiers livrés) ;
les fichiers du dossier de l’application n’ont donc pas pu être restaurés à partir d’elles :
%1
Réinstallez le client.</translation>
    </message>
</context>
<context>
    <name>RightCheck</name>
    <message>
        <source>No preview privilege.</source>
        <translation>Aucun droit d&apos;aperçu.</translation>
    </message>
    <message>
        <source>No PTZ control privilege.</source>
        <translation>Aucun droit de contrôle PTZ.</translation>
    </message>
    <message>
        <source>No snapshot privilege.</source>
        <translation>Aucun droit de capture.</translation>
    </message>
    <message>
        <source>No record privilege.</source>
        <translation>Aucun droit d&apos;enregistrement.</translation>
    </message>
    <message>
        <source>No camera configure privilege.</source>
        <translation>Aucun droit de configuration des caméras.</translation>
    </message>
    <message>
        <source>No remote playback privilege.</source>
        <translation>Aucun droit de lecture distante.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Aucun droit de téléchargement distant.</translation>
    </message>
    <message>
        <source>No playback video file privilege.</source>
        <translation>Aucun droit de lecture des fichiers vidéo.</translation>
    </message>
    <message>
        <source>No voice talk privilege.</source>
        <translation>Aucun droit d&apos;interphone.</translation>
    </message>
    <message>
        <source>No synchronize time privilege.</source>
        <translation>Aucun droit de synchronisation de l&apos;heure.</translation>
    </message>
    <message>
        <source>No local snapshot file backup privilege.</source>
        <translation>Aucun droit de sauvegarde des fichiers de capture locaux.</translation>
    </message>
    <message>
        <source>No local record file backup privilege.</source>
        <translation>Aucun droit de sauvegarde des fichiers d&apos;enregistrement locaux.</translation>
    </message>
    <message>
        <source>No audio broadcast privilege.</source>
        <translation>Aucun droit de diffusion audio.</translation>
    </message>
    <message>
        <source>No Emap config privilege.</source>
        <translation>Aucun droit de configuration des cartes.</translation>
    </message>
    <message>
        <source>Some camera don&apos;t have preview privilege.</source>
        <translation>Certaines caméras n&apos;ont pas le droit d&apos;aperçu.</translation>
    </message>
    <message>
        <source>Camera don&apos;t have preview privilege.</source>
        <translation>La caméra n&apos;a pas le droit d&apos;aperçu.</translation>
    </message>
</context>
<context>
    <name>SMSConfigUi</name>
    <message>
        <source>Stream Media Server Config</source>
        <translation>Configuration du serveur de flux</translation>
    </message>
    <message>
        <source>Port Config</source>
        <translation>Configuration des ports</translation>
    </message>
    <message>
        <source>RTSP listen Port:</source>
        <translation>Port d&apos;écoute RTSP :</translation>
    </message>
    <message>
        <source>Private Port:</source>
        <translation>Port privé :</translation>
    </message>
    <message>
        <source>Port pool upper limit:</source>
        <translation>Limite haute de la plage de ports :</translation>
    </message>
    <message>
        <source>Port pool lower limit:</source>
        <translation>Limite basse de la plage de ports :</translation>
    </message>
    <message>
        <source>Channel Config</source>
        <translation>Configuration des canaux</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Groupe :</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Caméra :</translation>
    </message>
</context>
<context>
    <name>SMSModel</name>
    <message>
        <source>Nick Name</source>
        <translation>Surnom</translation>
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
        <translation>Tous</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Vendredi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Mardi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samedi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercredi</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Dimanche</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jeudi</translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation>Jour férié</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ScheduleFrame</name>
    <message>
        <source>Holiday</source>
        <translation>Jour férié</translation>
    </message>
</context>
<context>
    <name>ScheduleWidget</name>
    <message>
        <source>Template %1</source>
        <translation>Modèle %1</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Continu</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>EventCommand</source>
        <translation>Événement et commande</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Mouvement</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Templates Select</source>
        <translation>Choix du modèle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Schedule Capture</source>
        <translation>Capture selon planning</translation>
    </message>
    <message>
        <source>Event Capture</source>
        <translation>Capture sur événement</translation>
    </message>
    <message>
        <source>Day Template</source>
        <translation>Modèle journalier</translation>
    </message>
    <message>
        <source>Business Day</source>
        <translation>Jour ouvré</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Alarm Template</source>
        <translation>Modèle d&apos;alarme</translation>
    </message>
    <message>
        <source>Template%1</source>
        <translation>Modèle%1</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Copier vers</translation>
    </message>
    <message>
        <source>Templates Edit</source>
        <translation>Modifier les modèles</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sauvegarder</translation>
    </message>
    <message>
        <source>Template name cannot be empty.</source>
        <translation>Le nom du modèle ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Template name already exist.</source>
        <translation>Ce nom de modèle existe déjà.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Schedule template was modified, do you want to save now?</source>
        <translation>Le modèle de planning a été modifié, voulez-vous le sauvegarder maintenant ?</translation>
    </message>
    <message>
        <source>Do you want to change template?</source>
        <translation>Voulez-vous changer de modèle ?</translation>
    </message>
</context>
<context>
    <name>Starters</name>
    <message>
        <source>starts preview failed.</source>
        <translation>Échec du démarrage de l&apos;aperçu.</translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 playback, stop playback!</source>
        <translation>Anomalie pendant la lecture de la caméra %1, arrêt de la lecture !</translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 download, stop download!</source>
        <translation>Anomalie pendant le téléchargement de la caméra %1, arrêt du téléchargement !</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>Échec du démarrage de la lecture distante !</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>Échec de la capture.</translation>
    </message>
</context>
<context>
    <name>StatusMoreWidget</name>
    <message>
        <source>User:</source>
        <translation>Utilisateur :</translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation>Type d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>Login Time:</source>
        <translation>Heure de connexion :</translation>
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
        <translation>Réseau</translation>
    </message>
    <message>
        <source>System resource not enough, all preview will stopped.</source>
        <translation>Ressources système insuffisantes, tous les aperçus vont être arrêtés.</translation>
    </message>
</context>
<context>
    <name>StreamComboModel</name>
    <message>
        <source>All Camera</source>
        <translation>Toutes les caméras</translation>
    </message>
</context>
<context>
    <name>UserModel</name>
    <message>
        <source>Super User</source>
        <translation>Super utilisateur</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrateur</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Opérateur</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>All User</source>
        <translation>Tous les utilisateurs</translation>
    </message>
</context>
<context>
    <name>Vantic</name>
    <message>
        <source>Control
Panel</source>
        <translation>Panneau de
contrôle</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Panneau de contrôle</translation>
    </message>
    <message>
        <source>Main
View</source>
        <translation>Vue
principale</translation>
    </message>
    <message>
        <source>Main View</source>
        <translation>Vue principale</translation>
    </message>
    <message>
        <source>Main View(2)</source>
        <translation>Vue principale (2)</translation>
    </message>
    <message>
        <source>Main View(3)</source>
        <translation>Vue principale (3)</translation>
    </message>
    <message>
        <source>Main View(4)</source>
        <translation>Vue principale (4)</translation>
    </message>
    <message>
        <source>Emap
View</source>
        <translation>Vue
carte</translation>
    </message>
    <message>
        <source>Emap View</source>
        <translation>Vue carte</translation>
    </message>
    <message>
        <source>Event
Search</source>
        <translation>Recherche
d&apos;événements</translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation>Recherche d&apos;événements</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Camera
Import</source>
        <translation>Import de
caméras</translation>
    </message>
    <message>
        <source>Camera Import</source>
        <translation>Import de caméras</translation>
    </message>
    <message>
        <source>Local
Log Search</source>
        <translation>Recherche du
journal local</translation>
    </message>
    <message>
        <source>Local Log Search</source>
        <translation>Recherche du journal local</translation>
    </message>
    <message>
        <source>User
Management</source>
        <translation>Gestion des
utilisateurs</translation>
    </message>
    <message>
        <source>User Management</source>
        <translation>Gestion des utilisateurs</translation>
    </message>
    <message>
        <source>Device
Management</source>
        <translation>Gestion des
appareils</translation>
    </message>
    <message>
        <source>Device Management</source>
        <translation>Gestion des appareils</translation>
    </message>
    <message>
        <source>Camera
Configuration</source>
        <translation>Configuration
caméra</translation>
    </message>
    <message>
        <source>Camera Configuration</source>
        <translation>Configuration caméra</translation>
    </message>
    <message>
        <source>System
Option</source>
        <translation>Options
système</translation>
    </message>
    <message>
        <source>System Option</source>
        <translation>Options système</translation>
    </message>
    <message>
        <source>Alarm
Event</source>
        <translation>Événements
d&apos;alarme</translation>
    </message>
    <message>
        <source>Alarm Event</source>
        <translation>Événements d&apos;alarme</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>Arrêter l&apos;aperçu</translation>
    </message>
    <message>
        <source>Start Preview</source>
        <translation>Démarrer l&apos;aperçu</translation>
    </message>
    <message>
        <source>Set Armed</source>
        <translation>Armer</translation>
    </message>
    <message>
        <source>Set Unarmed</source>
        <translation>Désarmer</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>Contrôle PTZ</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Playback Remote File</source>
        <translation>Lecture des fichiers distants</translation>
    </message>
    <message>
        <source>Download Remote File</source>
        <translation>Télécharger les fichiers distants</translation>
    </message>
    <message>
        <source>Remote Record</source>
        <translation>Enregistrement distant</translation>
    </message>
    <message>
        <source>Voice Talk</source>
        <translation>Interphone</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Synchroniser l&apos;heure</translation>
    </message>
    <message>
        <source>Backup Local Snapshot File</source>
        <translation>Sauvegarder les fichiers de capture locaux</translation>
    </message>
    <message>
        <source>Backup Local Record File</source>
        <translation>Sauvegarde des fichiers d&apos;enreg. locaux</translation>
    </message>
    <message>
        <source>Device Parameter Configuration</source>
        <translation>Configuration des paramètres des appareils</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Diffusion</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Envoyer un e-mail</translation>
    </message>
    <message>
        <source>Set Record Schedule</source>
        <translation>Définir le planning d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Group Management</source>
        <translation>Gestion des groupes</translation>
    </message>
    <message>
        <source>Close Software</source>
        <translation>Fermer le logiciel</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>Paramètres locaux</translation>
    </message>
    <message>
        <source>Emap Parameter Configuration</source>
        <translation>Configuration des paramètres des cartes</translation>
    </message>
    <message>
        <source>Import | Export Configuration File</source>
        <translation>Import | export du fichier de configuration</translation>
    </message>
    <message>
        <source>Operator All Logs</source>
        <translation>Gérer tous les journaux</translation>
    </message>
    <message>
        <source>Operator All Users</source>
        <translation>Gérer tous les utilisateurs</translation>
    </message>
    <message>
        <source>Operate TVwall</source>
        <translation>Utiliser le mur TV</translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation>Gestion des serveurs de flux</translation>
    </message>
    <message>
        <source>Stream Media Server</source>
        <translation>Serveur de flux</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>Gestion des NVR</translation>
    </message>
    <message>
        <source>Decoder Management</source>
        <translation>Gestion des décodeurs</translation>
    </message>
    <message>
        <source>TVwall Parameter Configuration</source>
        <translation>Configuration des paramètres du mur TV</translation>
    </message>
    <message>
        <source>NVR number already achieved maximum.</source>
        <translation>Le nombre maximal de NVR est atteint.</translation>
    </message>
    <message>
        <source>NVR
Management</source>
        <translation>Gestion
des NVR</translation>
    </message>
    <message>
        <source>Stream Media
Server</source>
        <translation>Serveur
de flux</translation>
    </message>
    <message>
        <source>TV
Wall</source>
        <translation>Mur
TV</translation>
    </message>
    <message>
        <source>TV Wall</source>
        <translation>Mur TV</translation>
    </message>
</context>
<context>
    <name>Vantic::CDBExportThread</name>
    <message>
        <source>Failed to export the database, can not operate file. </source>
        <translation>Échec de l&apos;export de la base de données, impossible d&apos;accéder au fichier. </translation>
    </message>
    <message>
        <source>Failed to export the database, can not operate dir. </source>
        <translation>Échec de l&apos;export de la base de données, impossible d&apos;accéder au dossier. </translation>
    </message>
    <message>
        <source>Failed to export the database, database file does not exist. </source>
        <translation>Échec de l&apos;export de la base de données, le fichier de base de données n&apos;existe pas. </translation>
    </message>
    <message>
        <source>Failed to export the database, database file are not operated. </source>
        <translation>Échec de l&apos;export de la base de données, les fichiers de base de données n&apos;ont pas été traités. </translation>
    </message>
    <message>
        <source>Failed to export the database, failed to compress database files. Error code: </source>
        <translation>Échec de l&apos;export de la base de données, échec de la compression des fichiers. Code d&apos;erreur : </translation>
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
        <translation>L&apos;appareil n&apos;a pas répondu.</translation>
    </message>
    <message>
        <source>The device is still busy with the cancelled request. Please try again later.</source>
        <translation>L&apos;appareil traite encore la requête annulée. Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Annulé.</translation>
    </message>
    <message>
        <source>The device did not answer. The change may still take effect.</source>
        <translation>L&apos;appareil n&apos;a pas répondu. La modification peut encore prendre effet.</translation>
    </message>
    <message>
        <source>Cancelled before the device answered. The change may still take effect.</source>
        <translation>Annulé avant la réponse de l&apos;appareil. La modification peut encore prendre effet.</translation>
    </message>
    <message>
        <source>The device is still busy with an earlier request. Nothing was sent.</source>
        <translation>L&apos;appareil traite encore une requête précédente. Rien n&apos;a été envoyé.</translation>
    </message>
    <message>
        <source>Cancelled. Nothing was sent to the device.</source>
        <translation>Annulé. Rien n&apos;a été envoyé à l&apos;appareil.</translation>
    </message>
</context>
<context>
    <name>CDeviceConfig</name>
    <message>
        <source>Login failed!</source>
        <translation>Échec de la connexion !</translation>
    </message>
    <message>
        <source>Device Parameters</source>
        <translation>Paramètres de l&apos;appareil</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Veuillez patienter...</translation>
    </message>
    <message>
        <source>PTZ Mode</source>
        <translation>Mode PTZ</translation>
    </message>
    <message>
        <source>Alarm Box Mode</source>
        <translation>Mode boîtier d&apos;alarme</translation>
    </message>
    <message>
        <source>HDD Fault</source>
        <translation>Défaut disque dur</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>Réseau coupé</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>Accès illégal</translation>
    </message>
    <message>
        <source>Pir Alarm</source>
        <translation>Alarme PIR</translation>
    </message>
    <message>
        <source>Wireless Alarm</source>
        <translation>Alarme sans fil</translation>
    </message>
    <message>
        <source>Emergency Alarm</source>
        <translation>Alarme d&apos;urgence</translation>
    </message>
    <message>
        <source>Display device information, </source>
        <translation>Afficher les informations de l&apos;appareil, </translation>
    </message>
    <message>
        <source>Configure general parameters of device </source>
        <translation>Configurer les paramètres généraux de l&apos;appareil </translation>
    </message>
    <message>
        <source>Configure channel parameters of a device </source>
        <translation>Configurer les paramètres des canaux d&apos;un appareil </translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Lecture...</translation>
    </message>
    <message>
        <source>Send:%1kbps</source>
        <translation>Envoi : %1 kbit/s</translation>
    </message>
    <message>
        <source>Rev:%1kbps</source>
        <translation>Réception : %1 kbit/s</translation>
    </message>
    <message>
        <source>Save failed, Reason:User ID is error.</source>
        <translation>Échec de la sauvegarde, raison : ID utilisateur erroné.</translation>
    </message>
    <message>
        <source>Save failed, Reason:No privilege.</source>
        <translation>Échec de la sauvegarde, raison : aucun droit.</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Sauvegarde...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Save failed! Error item:</source>
        <translation>Échec de la sauvegarde ! Élément en erreur :</translation>
    </message>
    <message>
        <source>IPC Password </source>
        <translation>Mot de passe IPC </translation>
    </message>
    <message>
        <source>IPC NetConfig </source>
        <translation>Réseau IPC </translation>
    </message>
    <message>
        <source>Channels </source>
        <translation>Canaux </translation>
    </message>
    <message>
        <source>General </source>
        <translation>Général </translation>
    </message>
    <message>
        <source>Scaling parameters,device does not support</source>
        <translation>Paramètres d&apos;échelle, non pris en charge par l&apos;appareil</translation>
    </message>
    <message>
        <source>Scaling parameters</source>
        <translation>Paramètres d&apos;échelle</translation>
    </message>
    <message>
        <source>Synronous </source>
        <translation>Synchronisation </translation>
    </message>
    <message>
        <source>Custom Protocol Manage</source>
        <translation>Gestion des protocoles personnalisés</translation>
    </message>
    <message>
        <source>Poe IP</source>
        <translation>IP PoE</translation>
    </message>
    <message>
        <source>Network </source>
        <translation>Réseau </translation>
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
        <translation>Heure d&apos;été </translation>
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
        <translation>Décimation d&apos;images du disque dur</translation>
    </message>
    <message>
        <source>DDNS </source>
        <translation>DDNS </translation>
    </message>
    <message>
        <source>Alarm In </source>
        <translation>Entrée d&apos;alarme </translation>
    </message>
    <message>
        <source>Alarm Out </source>
        <translation>Sortie d&apos;alarme </translation>
    </message>
    <message>
        <source>Other Alarm</source>
        <translation>Autre alarme</translation>
    </message>
    <message>
        <source>User </source>
        <translation>Utilisateur </translation>
    </message>
    <message>
        <source>HDD </source>
        <translation>Disque dur </translation>
    </message>
    <message>
        <source>eSATA/miniSAS Config </source>
        <translation>Config. eSATA/miniSAS </translation>
    </message>
    <message>
        <source>Storage Mode </source>
        <translation>Mode de stockage </translation>
    </message>
    <message>
        <source>NFS </source>
        <translation>NFS </translation>
    </message>
    <message>
        <source>HDD Group </source>
        <translation>Groupe de disques durs </translation>
    </message>
    <message>
        <source>HDD Quota </source>
        <translation>Quota de disque dur </translation>
    </message>
    <message>
        <source>Exception </source>
        <translation>Anomalie </translation>
    </message>
    <message>
        <source>Other </source>
        <translation>Autre </translation>
    </message>
    <message>
        <source>Holiday </source>
        <translation>Jour férié </translation>
    </message>
    <message>
        <source>ZeroCamera</source>
        <translation>Caméra zéro</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
        <translation>Sauvegarde réussie. Les paramètres prendront effet après le redémarrage de l&apos;appareil. Redémarrer maintenant ?</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Sauvegarde réussie.</translation>
    </message>
    <message>
        <source>The parameters will take effect after rebooting device, reboot now?</source>
        <translation>Les paramètres prendront effet après le redémarrage de l&apos;appareil. Redémarrer maintenant ?</translation>
    </message>
    <message>
        <source>Save settings successful. Device is rebooting now...</source>
        <translation>Paramètres sauvegardés. Redémarrage de l&apos;appareil en cours...</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Échec du redémarrage !</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Rebooting...</source>
        <translation>Redémarrage...</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>Redémarrage réussi.</translation>
    </message>
    <message>
        <source>Device No. range is 1-255.</source>
        <translation>Le n° d&apos;appareil doit être compris entre 1 et 255.</translation>
    </message>
    <message>
        <source>Device name cannot be empty.</source>
        <translation>Le nom de l&apos;appareil ne peut pas être vide.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>L&apos;adresse IP est incorrecte.</translation>
    </message>
    <message>
        <source>Device port range is 2000-65535.</source>
        <translation>Le port de l&apos;appareil doit être compris entre 2000 et 65535.</translation>
    </message>
    <message>
        <source>Subnet mask address cannot be empty.</source>
        <translation>L&apos;adresse du masque de sous-réseau ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Subnet mask address is not correct.</source>
        <translation>L&apos;adresse du masque de sous-réseau est incorrecte.</translation>
    </message>
    <message>
        <source>Default gateway cannot be empty.</source>
        <translation>La passerelle par défaut ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Default gateway is not correct.</source>
        <translation>La passerelle par défaut est incorrecte.</translation>
    </message>
    <message>
        <source>Multicast address is not correct.</source>
        <translation>L&apos;adresse multicast est incorrecte.</translation>
    </message>
    <message>
        <source>Http port range is 1-65535.</source>
        <translation>Le port HTTP doit être compris entre 1 et 65535.</translation>
    </message>
    <message>
        <source>Rtsp port range should be 554 or 1024-65535.</source>
        <translation>Le port RTSP doit être 554 ou compris entre 1024 et 65535.</translation>
    </message>
    <message>
        <source>MTU ranges from 500 to 9676.</source>
        <translation>Le MTU doit être compris entre 500 et 9676.</translation>
    </message>
    <message>
        <source>The month of DST start time and end time are the same. Operation failed.</source>
        <translation>Les heures de début et de fin de l&apos;heure d&apos;été sont dans le même mois. Échec de l&apos;opération.</translation>
    </message>
    <message>
        <source>Do you want to exit the modified settings?</source>
        <translation>Voulez-vous quitter sans sauvegarder les paramètres modifiés ?</translation>
    </message>
    <message>
        <source>Do you want to save the modified settings?</source>
        <translation>Voulez-vous sauvegarder les paramètres modifiés ?</translation>
    </message>
    <message>
        <source>Off Line</source>
        <translation>Hors ligne</translation>
    </message>
    <message>
        <source>Wireless Alarm %1</source>
        <translation>Alarme sans fil %1</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Device No. ranges from 1 to 255.</source>
        <translation>Le n° d&apos;appareil doit être compris entre 1 et 255.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>Le port de l&apos;appareil doit être compris entre 2000 et 65535.</translation>
    </message>
    <message>
        <source>Http port ranges from 1 to 65535.</source>
        <translation>Le port HTTP doit être compris entre 1 et 65535.</translation>
    </message>
    <message>
        <source>Rtsp port ranges from 1024 to 65535 or 554.</source>
        <translation>Le port RTSP doit être compris entre 1024 et 65535, ou 554.</translation>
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
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>NC</source>
        <translation>NF</translation>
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
        <translation>Manuel</translation>
    </message>
    <message>
        <source>HDD Full</source>
        <translation>Disque dur plein</translation>
    </message>
    <message>
        <source>IP Address Conflict</source>
        <translation>Conflit d&apos;adresse IP</translation>
    </message>
    <message>
        <source>Video Out Standard Mismatch</source>
        <translation>Standard de sortie vidéo non concordant</translation>
    </message>
    <message>
        <source>Video Signal Exception</source>
        <translation>Anomalie du signal vidéo</translation>
    </message>
    <message>
        <source>Record | Capture Exception</source>
        <translation>Anomalie d&apos;enregistrement | de capture</translation>
    </message>
    <message>
        <source>Array Exception</source>
        <translation>Anomalie de grappe</translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch</source>
        <translation>Résolution entrée/enregistrement non concordante</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Déverrouillé</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Verrouillé</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Mouvement</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Alarm | Motion</source>
        <translation>Alarme | Mouvement</translation>
    </message>
    <message>
        <source>Alarm &amp; Motion</source>
        <translation>Alarme et mouvement</translation>
    </message>
    <message>
        <source>Continuous Capture</source>
        <translation>Capture continue</translation>
    </message>
    <message>
        <source>PIR Alarm</source>
        <translation>Alarme PIR</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Heure de début</translation>
    </message>
    <message>
        <source>Stop Time</source>
        <translation>Heure de fin</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>By Type</source>
        <translation>Par type</translation>
    </message>
    <message>
        <source>By Time</source>
        <translation>Par heure</translation>
    </message>
    <message>
        <source>By Type and Time</source>
        <translation>Par type et heure</translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation>Heure d&apos;opération</translation>
    </message>
    <message>
        <source>Major Type</source>
        <translation>Type principal</translation>
    </message>
    <message>
        <source>Minor Type</source>
        <translation>Sous-type</translation>
    </message>
    <message>
        <source>Remote Operator</source>
        <translation>Opérateur distant</translation>
    </message>
    <message>
        <source>Local Operator</source>
        <translation>Opérateur local</translation>
    </message>
    <message>
        <source>Remote Host Address</source>
        <translation>Adresse de l&apos;hôte distant</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Nom du canal</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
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
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Impair</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Pair</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Logiciel</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Matériel</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Panneau de contrôle</translation>
    </message>
    <message>
        <source>Transparent Channel</source>
        <translation>Canal transparent</translation>
    </message>
    <message>
        <source>Open Upgrade File</source>
        <translation>Ouvrir le fichier de mise à jour</translation>
    </message>
    <message>
        <source>Upgrade Files</source>
        <translation>Fichiers de mise à jour</translation>
    </message>
    <message>
        <source>HDD No.</source>
        <translation>N° HDD</translation>
    </message>
    <message>
        <source>Disk Driver</source>
        <translation>Lecteur de disque</translation>
    </message>
    <message>
        <source>Capacity(MB)</source>
        <translation>Capacité (Mo)</translation>
    </message>
    <message>
        <source>Free Space(MB)</source>
        <translation>Libre (Mo)</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>HDD Array No.</source>
        <translation>N° de groupe HDD</translation>
    </message>
    <message>
        <source>Attribute</source>
        <translation>Attribut</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorité</translation>
    </message>
    <message>
        <source> IP Address</source>
        <translation> Adresse IP</translation>
    </message>
    <message>
        <source> Physical Address</source>
        <translation> Adresse physique</translation>
    </message>
    <message>
        <source>%1Kbps</source>
        <translation>%1 kbit/s</translation>
    </message>
    <message>
        <source>Full Frame</source>
        <translation>Toutes les images</translation>
    </message>
    <message>
        <source>No Switch</source>
        <translation>Pas de basculement</translation>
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
        <translation>Le port de l&apos;appareil doit être compris entre 0 et 65535.</translation>
    </message>
    <message>
        <source>including device type, channel number, HDD number, etc.</source>
        <translation>y compris le type d&apos;appareil, le nombre de canaux, le nombre de disques durs, etc.</translation>
    </message>
    <message>
        <source>(e.g., device name, device number, etc.).</source>
        <translation>(p. ex. nom de l&apos;appareil, numéro de l&apos;appareil, etc.).</translation>
    </message>
    <message>
        <source>(e.g., enable/disable analog camera, add/modify/delete IP camera, etc.).</source>
        <translation>(p. ex. activer/désactiver une caméra analogique, ajouter/modifier/supprimer une caméra IP, etc.).</translation>
    </message>
    <message>
        <source>Configure network parameters </source>
        <translation>Configurer les paramètres réseau </translation>
    </message>
    <message>
        <source>(e.g., IP address, port, etc.).</source>
        <translation>(p. ex. adresse IP, port, etc.).</translation>
    </message>
    <message>
        <source>Configure alarm input/output parameters </source>
        <translation>Configurer les paramètres des entrées/sorties d&apos;alarme </translation>
    </message>
    <message>
        <source>(e.g., alarm triggered actions, arming schedule of alarm input/output, etc.).</source>
        <translation>(p. ex. actions déclenchées par alarme, planning d&apos;armement des entrées/sorties d&apos;alarme, etc.).</translation>
    </message>
    <message>
        <source>Add, modify and delete the user.</source>
        <translation>Ajouter, modifier et supprimer des utilisateurs.</translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation>Attribuer des droits d&apos;utilisation à chaque utilisateur.</translation>
    </message>
    <message>
        <source>Configure HDD parameters.</source>
        <translation>Configurer les paramètres des disques durs.</translation>
    </message>
    <message>
        <source>Configure the device exception triggered actions for each exception type.</source>
        <translation>Configurer les actions déclenchées par chaque type d&apos;anomalie de l&apos;appareil.</translation>
    </message>
    <message>
        <source>Search and view the record files of a device.</source>
        <translation>Rechercher et afficher les fichiers d&apos;enregistrement d&apos;un appareil.</translation>
    </message>
    <message>
        <source>Search and view logs.</source>
        <translation>Rechercher et afficher les journaux.</translation>
    </message>
    <message>
        <source>Configure other parameters. </source>
        <translation>Configurer les autres paramètres. </translation>
    </message>
    <message>
        <source>Zero channel settings.</source>
        <translation>Paramètres du canal zéro.</translation>
    </message>
    <message>
        <source>Holiday settings.</source>
        <translation>Paramètres des jours fériés.</translation>
    </message>
    <message>
        <source>Network Resource Usage.</source>
        <translation>Utilisation des ressources réseau.</translation>
    </message>
    <message>
        <source>Configure ATM parameters.</source>
        <translation>Configurer les paramètres ATM.</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Anomalie</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Opération</translation>
    </message>
    <message>
        <source>Normal Status</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Brut</translation>
    </message>
    <message>
        <source>SMART State</source>
        <translation>État SMART</translation>
    </message>
    <message>
        <source>Unmatched</source>
        <translation>Non concordant</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Veille</translation>
    </message>
    <message>
        <source>Normal and Scalable</source>
        <translation>Normal, extensible</translation>
    </message>
    <message>
        <source>No HDD Found </source>
        <translation>Aucun HDD trouvé </translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>Hibernation</source>
        <translation>Veille prolongée</translation>
    </message>
    <message>
        <source>Hibernation Error</source>
        <translation>Erreur de veille prolongée</translation>
    </message>
    <message>
        <source>Formatting HDD </source>
        <translation>Formatage du disque dur </translation>
    </message>
    <message>
        <source>Read-Write</source>
        <translation>Lecture-écriture</translation>
    </message>
    <message>
        <source>Redundant Disk</source>
        <translation>Disque redondant</translation>
    </message>
    <message>
        <source>Read-only Disk</source>
        <translation>Disque lecture seule</translation>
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
        <translation>Disque virtuel</translation>
    </message>
    <message>
        <source>HDD Group Attribute</source>
        <translation>Attribut du groupe de disques durs</translation>
    </message>
    <message>
        <source>Quota</source>
        <translation>Quota</translation>
    </message>
    <message>
        <source>Draw Frame</source>
        <translation>Décimation d&apos;images</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Raid Switch</source>
        <translation>Basculement RAID</translation>
    </message>
    <message>
        <source>Switch of the raid will take effect after rebooting device and it will close the config window, are you sure you want to continue?</source>
        <translation>Le basculement RAID prendra effet après le redémarrage de l&apos;appareil et fermera la fenêtre de configuration. Voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <source>Failed to save RAID information!</source>
        <translation>Échec de la sauvegarde des informations RAID !</translation>
    </message>
    <message>
        <source>Delete invalid disks failed.</source>
        <translation>Échec de la suppression des disques non valides.</translation>
    </message>
    <message>
        <source>Delete invalid disks successful.</source>
        <translation>Disques non valides supprimés.</translation>
    </message>
    <message>
        <source>Please select one disk at least.</source>
        <translation>Veuillez sélectionner au moins un disque.</translation>
    </message>
    <message>
        <source>Format HDD</source>
        <translation>Formater le disque dur</translation>
    </message>
    <message>
        <source>Are you sure you want to format selected HDD?</source>
        <translation>Voulez-vous vraiment formater le disque dur sélectionné ?</translation>
    </message>
    <message>
        <source>Format Completed</source>
        <translation>Formatage terminé</translation>
    </message>
    <message>
        <source>HDD formatting succeed. This will take effect after rebooting device, reboot now?</source>
        <translation>Disque dur formaté. Prise d&apos;effet après le redémarrage de l&apos;appareil, redémarrer maintenant ?</translation>
    </message>
    <message>
        <source>HDD formatting succeed.</source>
        <translation>Disque dur formaté.</translation>
    </message>
    <message>
        <source>Device not support UPnP config.</source>
        <translation>L&apos;appareil ne prend pas en charge la configuration UPnP.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Main CVBS</source>
        <translation>CVBS principal</translation>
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
        <translation>Caméra </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>Caméra IP </translation>
    </message>
    <message>
        <source>Channel number already achieved maximum.</source>
        <translation>Le nombre maximal de canaux est atteint.</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Supprimer le canal</translation>
    </message>
    <message>
        <source>Are you sure you want to delete channel?</source>
        <translation>Voulez-vous vraiment supprimer le canal ?</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Personnaliser</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Entrée d&apos;alarme</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Sortie d&apos;alarme</translation>
    </message>
    <message>
        <source>Motion Detection Starts</source>
        <translation>Début de détection de mouvement</translation>
    </message>
    <message>
        <source>Motion Detection Stops</source>
        <translation>Fin de détection de mouvement</translation>
    </message>
    <message>
        <source>Video Tampering Starts</source>
        <translation>Début de sabotage vidéo</translation>
    </message>
    <message>
        <source>Video Tampering Stops</source>
        <translation>Fin de sabotage vidéo</translation>
    </message>
    <message>
        <source>Wireless Alarm Starts</source>
        <translation>Début d&apos;alarme sans fil</translation>
    </message>
    <message>
        <source>Wireless Alarm Stops</source>
        <translation>Fin d&apos;alarme sans fil</translation>
    </message>
    <message>
        <source>Pir Alarm Starts</source>
        <translation>Début d&apos;alarme PIR</translation>
    </message>
    <message>
        <source>Pir Alarm Stops</source>
        <translation>Fin d&apos;alarme PIR</translation>
    </message>
    <message>
        <source>Emergency Alarm Starts</source>
        <translation>Début d&apos;alarme d&apos;urgence</translation>
    </message>
    <message>
        <source>Emergency Alarm Stops</source>
        <translation>Fin d&apos;alarme d&apos;urgence</translation>
    </message>
    <message>
        <source>Intelligent Alarm Starts</source>
        <translation>Début d&apos;alarme intelligente</translation>
    </message>
    <message>
        <source>Intelligent Alarm Stops</source>
        <translation>Fin d&apos;alarme intelligente</translation>
    </message>
    <message>
        <source>IP Channel Alarm Starts</source>
        <translation>Début d&apos;alarme du canal IP</translation>
    </message>
    <message>
        <source>IP Channel Alarm Stops</source>
        <translation>Fin d&apos;alarme du canal IP</translation>
    </message>
    <message>
        <source>Signal Lost</source>
        <translation>Perte de signal</translation>
    </message>
    <message>
        <source>DCD Lost</source>
        <translation>Perte DCD</translation>
    </message>
    <message>
        <source>Record Fault</source>
        <translation>Défaut d&apos;enregistrement</translation>
    </message>
    <message>
        <source>IPC Link Disconnect</source>
        <translation>Liaison IPC déconnectée</translation>
    </message>
    <message>
        <source>Video Input Exception</source>
        <translation>Anomalie d&apos;entrée vidéo</translation>
    </message>
    <message>
        <source>IP camera has duplicated IP address</source>
        <translation>Adresse IP de caméra IP en double</translation>
    </message>
    <message>
        <source>Capture Error</source>
        <translation>Erreur de capture</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Mise sous tension</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Mise hors tension</translation>
    </message>
    <message>
        <source>Illegal Shutdown</source>
        <translation>Arrêt anormal</translation>
    </message>
    <message>
        <source>Local Reboot Device</source>
        <translation>Redémarrage local de l&apos;appareil</translation>
    </message>
    <message>
        <source>Local Login</source>
        <translation>Connexion locale</translation>
    </message>
    <message>
        <source>Local Logout</source>
        <translation>Déconnexion locale</translation>
    </message>
    <message>
        <source>Local Settings</source>
        <translation>Réglages locaux</translation>
    </message>
    <message>
        <source>Local Playback by File</source>
        <translation>Lecture locale par fichier</translation>
    </message>
    <message>
        <source>Local Playback by Time</source>
        <translation>Lecture locale par heure</translation>
    </message>
    <message>
        <source>Local Start Recording</source>
        <translation>Démarrage local de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Local Stop Recording</source>
        <translation>Arrêt local de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Local PTZ Control</source>
        <translation>Contrôle PTZ local</translation>
    </message>
    <message>
        <source>Local Preview</source>
        <translation>Aperçu local</translation>
    </message>
    <message>
        <source>Local Time Configuration</source>
        <translation>Configuration locale de l&apos;heure</translation>
    </message>
    <message>
        <source>Local Upgrade</source>
        <translation>Mise à jour locale</translation>
    </message>
    <message>
        <source>Local Export Recording Files</source>
        <translation>Export local des fichiers d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Local Formating HDD</source>
        <translation>Formatage local du disque dur</translation>
    </message>
    <message>
        <source>Local Export Config File</source>
        <translation>Export local du fichier de configuration</translation>
    </message>
    <message>
        <source>Local Import Config File</source>
        <translation>Import local du fichier de configuration</translation>
    </message>
    <message>
        <source>Local Backup File</source>
        <translation>Sauvegarde locale de fichiers</translation>
    </message>
    <message>
        <source>Local Lock Recording Files</source>
        <translation>Verrouillage local des fichiers d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Local Unlock Recording Files</source>
        <translation>Déverrouillage local des fichiers d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Manually Clear and Trigger Alarm Locally</source>
        <translation>Effacement et déclenchement manuels locaux d&apos;alarme</translation>
    </message>
    <message>
        <source>Local Add IPC</source>
        <translation>Ajout local d&apos;IPC</translation>
    </message>
    <message>
        <source>Local Delete IPC</source>
        <translation>Suppression locale d&apos;IPC</translation>
    </message>
    <message>
        <source>Local Configure IPC</source>
        <translation>Configuration locale d&apos;IPC</translation>
    </message>
    <message>
        <source>Local Start Backup</source>
        <translation>Démarrage local de la sauvegarde</translation>
    </message>
    <message>
        <source>Local Stop Backup</source>
        <translation>Arrêt local de la sauvegarde</translation>
    </message>
    <message>
        <source>Local Backup Start Time</source>
        <translation>Heure de début de la sauvegarde locale</translation>
    </message>
    <message>
        <source>Local Backup End Time</source>
        <translation>Heure de fin de la sauvegarde locale</translation>
    </message>
    <message>
        <source>Add Local Net Disk</source>
        <translation>Ajout local de disque réseau</translation>
    </message>
    <message>
        <source>Delete Local Net Disk</source>
        <translation>Suppression locale de disque réseau</translation>
    </message>
    <message>
        <source>Configure Local Net Disk</source>
        <translation>Configuration locale de disque réseau</translation>
    </message>
    <message>
        <source>Local Set Auto-Rebuild</source>
        <translation>Réglage local de la reconstruction auto</translation>
    </message>
    <message>
        <source>Local Config Hot-Spare Disk</source>
        <translation>Configuration locale du disque de secours</translation>
    </message>
    <message>
        <source>Local Create Array</source>
        <translation>Création locale de grappe</translation>
    </message>
    <message>
        <source>Local Delete Array</source>
        <translation>Suppression locale de grappe</translation>
    </message>
    <message>
        <source>Local Migrate Array</source>
        <translation>Migration locale de grappe</translation>
    </message>
    <message>
        <source>Local Rebuild Array</source>
        <translation>Reconstruction locale de grappe</translation>
    </message>
    <message>
        <source>Local Quick Config</source>
        <translation>Configuration rapide locale</translation>
    </message>
    <message>
        <source>Local Create Virtual Disk</source>
        <translation>Création locale de disque virtuel</translation>
    </message>
    <message>
        <source>Local Delete Virtual Disk</source>
        <translation>Suppression locale de disque virtuel</translation>
    </message>
    <message>
        <source>Local Repair Virtual Disk</source>
        <translation>Réparation locale de disque virtuel</translation>
    </message>
    <message>
        <source>Local Expand Virtual Disk</source>
        <translation>Extension locale de disque virtuel</translation>
    </message>
    <message>
        <source>Local RAID Adapter Upgrade</source>
        <translation>Mise à jour locale de l&apos;adaptateur RAID</translation>
    </message>
    <message>
        <source>Local Operation: Restore Password</source>
        <translation>Opération locale : restauration du mot de passe</translation>
    </message>
    <message>
        <source>Local Operation: Export Picture File</source>
        <translation>Opération locale : export de fichier image</translation>
    </message>
    <message>
        <source>Local Operation: Start Capture</source>
        <translation>Opération locale : démarrage de la capture</translation>
    </message>
    <message>
        <source>Local Operation: Stop Capture</source>
        <translation>Opération locale : arrêt de la capture</translation>
    </message>
    <message>
        <source>Local Operation: Operate Label</source>
        <translation>Opération locale : gestion des étiquettes</translation>
    </message>
    <message>
        <source>Remote Login</source>
        <translation>Connexion à distance</translation>
    </message>
    <message>
        <source>Remote Logout</source>
        <translation>Déconnexion à distance</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>Démarrage distant de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Stop Start Recording</source>
        <translation>Arrêt de l&apos;enregistrement démarré à distance</translation>
    </message>
    <message>
        <source>Establish Transparent Channel</source>
        <translation>Établissement du canal transparent</translation>
    </message>
    <message>
        <source>Disconnect Transparent Channel</source>
        <translation>Déconnexion du canal transparent</translation>
    </message>
    <message>
        <source>Get Parameters Remotely</source>
        <translation>Lecture des paramètres à distance</translation>
    </message>
    <message>
        <source>Set Parameters Remotely</source>
        <translation>Réglage des paramètres à distance</translation>
    </message>
    <message>
        <source>Get Status Remotely</source>
        <translation>Lecture de l&apos;état à distance</translation>
    </message>
    <message>
        <source>Arm Software Remotely</source>
        <translation>Armement logiciel à distance</translation>
    </message>
    <message>
        <source>Disarm Software Remotely</source>
        <translation>Désarmement logiciel à distance</translation>
    </message>
    <message>
        <source>Remote Reboot</source>
        <translation>Redémarrage à distance</translation>
    </message>
    <message>
        <source>Voice Talking Starts</source>
        <translation>Début de l&apos;interphone</translation>
    </message>
    <message>
        <source>Voice Talking Ends</source>
        <translation>Fin de l&apos;interphone</translation>
    </message>
    <message>
        <source>Remote Upgrade</source>
        <translation>Mise à jour à distance</translation>
    </message>
    <message>
        <source>Playback by File Remotely</source>
        <translation>Lecture à distance par fichier</translation>
    </message>
    <message>
        <source>Playback by Time Remotely</source>
        <translation>Lecture à distance par heure</translation>
    </message>
    <message>
        <source>PTZ Control Remotely</source>
        <translation>Contrôle PTZ à distance</translation>
    </message>
    <message>
        <source>Remote Format HDD</source>
        <translation>Formatage du disque dur à distance</translation>
    </message>
    <message>
        <source>Remote Shutdown</source>
        <translation>Arrêt à distance</translation>
    </message>
    <message>
        <source>Remote Lock File</source>
        <translation>Verrouillage de fichier à distance</translation>
    </message>
    <message>
        <source>Remote Unlock File</source>
        <translation>Déverrouillage de fichier à distance</translation>
    </message>
    <message>
        <source>Remote Export Config File</source>
        <translation>Export à distance du fichier de configuration</translation>
    </message>
    <message>
        <source>Remote Import Config File</source>
        <translation>Import à distance du fichier de configuration</translation>
    </message>
    <message>
        <source>Export Recording Files Remotely</source>
        <translation>Export à distance des fichiers d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Remote Manual Alarm</source>
        <translation>Alarme manuelle à distance</translation>
    </message>
    <message>
        <source>Remote Add IPC</source>
        <translation>Ajout d&apos;IPC à distance</translation>
    </message>
    <message>
        <source>Remote Delete IPC</source>
        <translation>Suppression d&apos;IPC à distance</translation>
    </message>
    <message>
        <source>Remote Configure IPC</source>
        <translation>Configuration d&apos;IPC à distance</translation>
    </message>
    <message>
        <source>Intelligent LIB Restart</source>
        <translation>Redémarrage de la bibliothèque intelligente</translation>
    </message>
    <message>
        <source>Add Net Disk Remotely</source>
        <translation>Ajout de disque réseau à distance</translation>
    </message>
    <message>
        <source>Delete Net Disk Remotely</source>
        <translation>Suppression de disque réseau à distance</translation>
    </message>
    <message>
        <source>Configure Net Disk Remotely</source>
        <translation>Configuration de disque réseau à distance</translation>
    </message>
    <message>
        <source>Remote Set Auto-Rebuild</source>
        <translation>Réglage distant de la reconstruction auto</translation>
    </message>
    <message>
        <source>Remote Config Hot-Spare Disk</source>
        <translation>Configuration distante du disque de secours</translation>
    </message>
    <message>
        <source>Remote Create Array</source>
        <translation>Création distante de grappe</translation>
    </message>
    <message>
        <source>Remote Delete Array</source>
        <translation>Suppression distante de grappe</translation>
    </message>
    <message>
        <source>Remote Migrate Array</source>
        <translation>Migration distante de grappe</translation>
    </message>
    <message>
        <source>Remote Rebuild Array</source>
        <translation>Reconstruction distante de grappe</translation>
    </message>
    <message>
        <source>Remote Quick Config</source>
        <translation>Configuration rapide distante</translation>
    </message>
    <message>
        <source>Remote Create Virtual Disk</source>
        <translation>Création distante de disque virtuel</translation>
    </message>
    <message>
        <source>Remote Delete Virtual Disk</source>
        <translation>Suppression distante de disque virtuel</translation>
    </message>
    <message>
        <source>Remote Repair Virtual Disk</source>
        <translation>Réparation distante de disque virtuel</translation>
    </message>
    <message>
        <source>Remote Expand Virtual Disk</source>
        <translation>Extension distante de disque virtuel</translation>
    </message>
    <message>
        <source>Remote RAID Adapter Upgrade</source>
        <translation>Mise à jour distante de l&apos;adaptateur RAID</translation>
    </message>
    <message>
        <source>Remote Operation: Export Picture File</source>
        <translation>Opération à distance : export de fichier image</translation>
    </message>
    <message>
        <source>Remote Operation: Start Capture</source>
        <translation>Opération à distance : démarrage de la capture</translation>
    </message>
    <message>
        <source>Remote Operation: Stop Capture</source>
        <translation>Opération à distance : arrêt de la capture</translation>
    </message>
    <message>
        <source>Remote Operation: Operate Tag</source>
        <translation>Opération à distance : gestion des étiquettes</translation>
    </message>
    <message>
        <source>HDD Information</source>
        <translation>Informations disque dur</translation>
    </message>
    <message>
        <source>SMART Information</source>
        <translation>Informations SMART</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Démarrer l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Arrêter l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Recording Timeout</source>
        <translation>Délai d&apos;enregistrement dépassé</translation>
    </message>
    <message>
        <source>Device Connect the front-end(IPC,etc.)</source>
        <translation>L&apos;appareil connecte le frontal (IPC, etc.)</translation>
    </message>
    <message>
        <source>Device Disconnect the front-end(IPC,etc.)</source>
        <translation>L&apos;appareil déconnecte le frontal (IPC, etc.)</translation>
    </message>
    <message>
        <source>Network HDD Information</source>
        <translation>Informations disque dur réseau</translation>
    </message>
    <message>
        <source>Raid Information</source>
        <translation>Informations RAID</translation>
    </message>
    <message>
        <source>Start Capture</source>
        <translation>Démarrer la capture</translation>
    </message>
    <message>
        <source>Stop Capture</source>
        <translation>Arrêter la capture</translation>
    </message>
    <message>
        <source>Delete Expired Picture Files</source>
        <translation>Suppression des fichiers image expirés</translation>
    </message>
    <message>
        <source>The start time should be earlier than end time.</source>
        <translation>L&apos;heure de début doit précéder l&apos;heure de fin.</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Recherche...</translation>
    </message>
    <message>
        <source>No query file privilege.</source>
        <translation>Aucun droit de recherche de fichiers.</translation>
    </message>
    <message>
        <source>No file found!</source>
        <translation>Aucun fichier trouvé !</translation>
    </message>
    <message>
        <source>No file found.</source>
        <translation>Aucun fichier trouvé.</translation>
    </message>
    <message>
        <source>Query remote snapshot file failed!</source>
        <translation>Échec de la recherche des fichiers de capture distants !</translation>
    </message>
    <message>
        <source>No query log privilege.</source>
        <translation>Aucun droit de consulter le journal.</translation>
    </message>
    <message>
        <source>No log found!</source>
        <translation>Aucun journal trouvé !</translation>
    </message>
    <message>
        <source>Log search failed!</source>
        <translation>Échec de la recherche dans le journal !</translation>
    </message>
    <message>
        <source>No log files can be backed up.</source>
        <translation>Aucun fichier journal à sauvegarder.</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Écriture...</translation>
    </message>
    <message>
        <source>Backup successful.</source>
        <translation>Sauvegarde réussie.</translation>
    </message>
    <message>
        <source>Open file failed!</source>
        <translation>Échec de l&apos;ouverture du fichier !</translation>
    </message>
    <message>
        <source>Writing the file failed!</source>
        <translation>Échec de l&apos;écriture du fichier !</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Erreur inconnue.</translation>
    </message>
    <message>
        <source>bonding:</source>
        <translation>Agrégation :</translation>
    </message>
    <message>
        <source>LAN1:</source>
        <translation>LAN1 :</translation>
    </message>
    <message>
        <source> Mbps</source>
        <translation> Mbit/s</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot device?</source>
        <translation>Voulez-vous vraiment redémarrer l&apos;appareil ?</translation>
    </message>
    <message>
        <source>No device reboot privilege.</source>
        <translation>Aucun droit de redémarrage de l&apos;appareil.</translation>
    </message>
    <message>
        <source>Reboot failed.</source>
        <translation>Échec du redémarrage.</translation>
    </message>
    <message>
        <source>Reset Device</source>
        <translation>Réinitialiser l&apos;appareil</translation>
    </message>
    <message>
        <source>Are you sure you want to resume factory settings?</source>
        <translation>Voulez-vous vraiment restaurer les paramètres d&apos;usine ?</translation>
    </message>
    <message>
        <source>No privilege to resume factory settings.</source>
        <translation>Aucun droit de restaurer les paramètres d&apos;usine.</translation>
    </message>
    <message>
        <source>Resume factory default failed!</source>
        <translation>Échec de la restauration des paramètres d&apos;usine !</translation>
    </message>
    <message>
        <source>Resume factory default successful, reboot to make all changes take effect, reboot now?</source>
        <translation>Paramètres d&apos;usine restaurés. Redémarrez pour appliquer toutes les modifications. Redémarrer maintenant ?</translation>
    </message>
    <message>
        <source>Config Files</source>
        <translation>Fichiers de configuration</translation>
    </message>
    <message>
        <source>Import Remote Config File</source>
        <translation>Importer le fichier de configuration distant</translation>
    </message>
    <message>
        <source>Import Remote config file failed!</source>
        <translation>Échec de l&apos;import du fichier de configuration distant !</translation>
    </message>
    <message>
        <source>The file path is too long.</source>
        <translation>Le chemin du fichier est trop long.</translation>
    </message>
    <message>
        <source>Import Remote config file successful!The device is rebooting now!</source>
        <translation>Fichier de configuration distant importé ! L&apos;appareil redémarre maintenant !</translation>
    </message>
    <message>
        <source>Import Remote config file successful!Take effect after reboot</source>
        <translation>Fichier de configuration distant importé ! Prise d&apos;effet après redémarrage</translation>
    </message>
    <message>
        <source>Export Remote Config File</source>
        <translation>Exporter le fichier de configuration distant</translation>
    </message>
    <message>
        <source>Export Remote config file failed!</source>
        <translation>Échec de l&apos;export du fichier de configuration distant !</translation>
    </message>
    <message>
        <source>Remove Remote config file failed!</source>
        <translation>Échec de la suppression du fichier de configuration distant !</translation>
    </message>
    <message>
        <source>Export Remote config file successful!</source>
        <translation>Fichier de configuration distant exporté !</translation>
    </message>
    <message>
        <source>Update file path cannot be empty.</source>
        <translation>Le chemin du fichier de mise à jour ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Upgrade failed!</source>
        <translation>Échec de la mise à jour !</translation>
    </message>
    <message>
        <source>Upgrade is successful. This will take effect after rebooting device, reboot now?</source>
        <translation>Mise à jour réussie. Prise d&apos;effet après le redémarrage de l&apos;appareil, redémarrer maintenant ?</translation>
    </message>
    <message>
        <source>Receive data from the device failure or other unknown errors.</source>
        <translation>Échec de la réception des données de l&apos;appareil ou autre erreur inconnue.</translation>
    </message>
    <message>
        <source>Document language upgrade version does not match.</source>
        <translation>La langue du fichier de mise à jour ne correspond pas.</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Invité</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Opérateur</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrateur</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Supprimer l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this user ?</source>
        <translation>Voulez-vous vraiment supprimer cet utilisateur ?</translation>
    </message>
    <message>
        <source>Quota Settings</source>
        <translation>Paramètres de quota</translation>
    </message>
    <message>
        <source>Alarm In Action Settings</source>
        <translation>Actions sur entrée d&apos;alarme</translation>
    </message>
    <message>
        <source>PIR Alarm Action Settings</source>
        <translation>Paramètres des actions d&apos;alarme PIR</translation>
    </message>
    <message>
        <source>Wireless Alarm Action Settings</source>
        <translation>Paramètres des actions d&apos;alarme sans fil</translation>
    </message>
    <message>
        <source>Emergency Alarm Action Settings</source>
        <translation>Paramètres des actions d&apos;alarme d&apos;urgence</translation>
    </message>
    <message>
        <source>eSATA And miniSAS Usage</source>
        <translation>Utilisation eSATA et miniSAS</translation>
    </message>
    <message>
        <source>NTP Settings</source>
        <translation>Paramètres NTP</translation>
    </message>
    <message>
        <source>DDNS Settings</source>
        <translation>Paramètres DDNS</translation>
    </message>
    <message>
        <source>IPC Parameters</source>
        <translation>Paramètres IPC</translation>
    </message>
    <message>
        <source>Custom Protocol Management</source>
        <translation>Gestion des protocoles personnalisés</translation>
    </message>
    <message>
        <source>The channel is offline.</source>
        <translation>Le canal est hors ligne.</translation>
    </message>
    <message>
        <source>IPC Net Parameter Config</source>
        <translation>Configuration des paramètres réseau IPC</translation>
    </message>
    <message>
        <source>IPC Password Config</source>
        <translation>Configuration du mot de passe IPC</translation>
    </message>
    <message>
        <source>User Privilege</source>
        <translation>Droits utilisateur</translation>
    </message>
    <message>
        <source>Channel sequence Settings</source>
        <translation>Paramètres de l&apos;ordre des canaux</translation>
    </message>
    <message>
        <source>The NTP settings could not be read from the device.</source>
        <translation>Les paramètres NTP n&apos;ont pas pu être lus depuis l&apos;appareil.</translation>
    </message>
    <message>
        <source>The e-mail settings could not be read from the device.</source>
        <translation>Les paramètres e-mail n&apos;ont pas pu être lus depuis l&apos;appareil.</translation>
    </message>
    <message>
        <source>The FTP settings could not be read from the device.</source>
        <translation>Les paramètres FTP n&apos;ont pas pu être lus depuis l&apos;appareil.</translation>
    </message>
    <message>
        <source>The UPnP settings could not be read from the device.</source>
        <translation>Les paramètres UPnP n&apos;ont pas pu être lus depuis l&apos;appareil.</translation>
    </message>
    <message>
        <source>The network settings could not be read from the device.</source>
        <translation>Les paramètres réseau n&apos;ont pas pu être lus depuis l&apos;appareil.</translation>
    </message>
    <message>
        <source>The SNMP settings could not be read from the device.</source>
        <translation>Les paramètres SNMP n&apos;ont pas pu être lus depuis l&apos;appareil.</translation>
    </message>
    <message>
        <source>The Wi-Fi settings could not be read from the device.</source>
        <translation>Les paramètres Wi-Fi n&apos;ont pas pu être lus depuis l&apos;appareil.</translation>
    </message>
    <message>
        <source>The DST settings could not be read from the device.</source>
        <translation>Les paramètres DST n&apos;ont pas pu être lus depuis l&apos;appareil.</translation>
    </message>
    <message>
        <source>The DDNS settings could not be read from the device.</source>
        <translation>Les paramètres DDNS n&apos;ont pas pu être lus depuis l&apos;appareil.</translation>
    </message>
    <message>
        <source>The settings of this page could not be read from the device.</source>
        <translation>Les paramètres de cette page n&apos;ont pas pu être lus depuis l&apos;appareil.</translation>
    </message>
    <message>
        <source>Read Again</source>
        <translation>Relire</translation>
    </message>
    <message>
        <source>File search failed!</source>
        <translation>Échec de la recherche de fichiers !</translation>
    </message>
    <message>
        <source>Email Settings</source>
        <translation>Paramètres e-mail</translation>
    </message>
    <message>
        <source>Ftp Settings</source>
        <translation>Paramètres FTP</translation>
    </message>
    <message>
        <source>UPnP Settings</source>
        <translation>Paramètres UPnP</translation>
    </message>
    <message>
        <source>PPPOE Settings</source>
        <translation>Paramètres PPPoE</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Paramètres avancés</translation>
    </message>
    <message>
        <source>HTTPS Settings</source>
        <translation>Paramètres HTTPS</translation>
    </message>
    <message>
        <source>Bonjour Settings</source>
        <translation>Paramètres Bonjour</translation>
    </message>
    <message>
        <source>Wi-Fi Settings</source>
        <translation>Paramètres Wi-Fi</translation>
    </message>
    <message>
        <source>SNMP Settings</source>
        <translation>Paramètres SNMP</translation>
    </message>
    <message>
        <source>SOCKS Settings</source>
        <translation>Paramètres SOCKS</translation>
    </message>
    <message>
        <source>Qos Settings</source>
        <translation>Paramètres QoS</translation>
    </message>
    <message>
        <source>DST Settings</source>
        <translation>Paramètres d&apos;heure d&apos;été</translation>
    </message>
    <message>
        <source>HDD Attribute Settings</source>
        <translation>Paramètres des attributs du disque dur</translation>
    </message>
    <message>
        <source>HDD Group Settings</source>
        <translation>Paramètres du groupe de disques durs</translation>
    </message>
    <message>
        <source>Draw Frame Settings</source>
        <translation>Paramètres de décimation d&apos;images</translation>
    </message>
    <message>
        <source>Net Disk Settings</source>
        <translation>Paramètres du disque réseau</translation>
    </message>
    <message>
        <source>Backup Log</source>
        <translation>Sauvegarder le journal</translation>
    </message>
    <message>
        <source>Only support select 50 files.</source>
        <translation>50 fichiers au maximum peuvent être sélectionnés.</translation>
    </message>
    <message>
        <source>Only support select 20 files.</source>
        <translation>20 fichiers au maximum peuvent être sélectionnés.</translation>
    </message>
    <message>
        <source>Please select one file at least.</source>
        <translation>Veuillez sélectionner au moins un fichier.</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sauvegarde</translation>
    </message>
    <message>
        <source>Remote Control Config</source>
        <translation>Configuration du contrôle à distance</translation>
    </message>
    <message>
        <source>Failed to get the information of RAID adapter!</source>
        <translation>Échec de l&apos;obtention des informations de l&apos;adaptateur RAID !</translation>
    </message>
    <message>
        <source>Array Settings</source>
        <translation>Paramètres de la grappe</translation>
    </message>
    <message>
        <source>Entrance array setting will reset HDD parameters, are you sure you want to continue?</source>
        <translation>Le réglage de la grappe réinitialisera les paramètres des disques durs. Voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <source>Packet Analysis</source>
        <translation>Analyse des paquets</translation>
    </message>
    <message>
        <source>Trading information Analysis</source>
        <translation>Analyse des transactions</translation>
    </message>
    <message>
        <source>Trigger Channel</source>
        <translation>Canal déclenché</translation>
    </message>
    <message>
        <source>The disks could not be read again.</source>
        <translation>Les disques n&apos;ont pas pu être relus.</translation>
    </message>
    <message>
        <source>The device gives only its older channel settings: its cameras are shown, but cannot be changed here.</source>
        <translation>L&apos;appareil ne fournit que ses anciens paramètres de canaux : ses caméras sont affichées, mais ne peuvent pas être modifiées ici.</translation>
    </message>
</context>
<context>
    <name>CHolidayTempModel</name>
    <message>
        <source>month</source>
        <translation>mois</translation>
    </message>
    <message>
        <source>Day2</source>
        <translation>Jour2</translation>
    </message>
    <message>
        <source> First Week </source>
        <translation> 1re semaine </translation>
    </message>
    <message>
        <source> Second Week </source>
        <translation> 2e semaine </translation>
    </message>
    <message>
        <source> Third Week </source>
        <translation> 3e semaine </translation>
    </message>
    <message>
        <source> Fourth Week </source>
        <translation> 4e semaine </translation>
    </message>
    <message>
        <source> The Last Week </source>
        <translation> dernière semaine </translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Holiday Name</source>
        <translation>Nom du jour férié</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Date de début</translation>
    </message>
    <message>
        <source>End Date</source>
        <translation>Date de fin</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Désactivé</translation>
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
        <translation>État</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canaux</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>HDD</source>
        <translation>Disque dur</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Anomalie</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation>Jour férié</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>ZeroChannel</source>
        <translation>Canal zéro</translation>
    </message>
    <message>
        <source>Resource User</source>
        <translation>Utilisation ress.</translation>
    </message>
    <message>
        <source>ATM</source>
        <translation>ATM</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Type d&apos;appareil :</translation>
    </message>
    <message>
        <source>Channel Number:</source>
        <translation>Canaux :</translation>
    </message>
    <message>
        <source>HDD Number:</source>
        <translation>Nbre de disques durs :</translation>
    </message>
    <message>
        <source>Alarm Input Number:</source>
        <translation>Entrées d&apos;alarme :</translation>
    </message>
    <message>
        <source>Alarm Output Number:</source>
        <translation>Sorties d&apos;alarme :</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>N° de série de l&apos;appareil :</translation>
    </message>
    <message>
        <source>LAN1:</source>
        <translation>LAN1 :</translation>
    </message>
    <message>
        <source>LAN2:</source>
        <translation>LAN2 :</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>Informations de version</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version :</translation>
    </message>
    <message>
        <source>Encode/Decode Version:</source>
        <translation>Version enc./déc. :</translation>
    </message>
    <message>
        <source>Panel Version:</source>
        <translation>Version du panneau :</translation>
    </message>
    <message>
        <source>Hardware Version:</source>
        <translation>Version matérielle :</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>%p%</source>
        <translation>%p%</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Heure de début :</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Heure de fin :</translation>
    </message>
    <message>
        <source>RS232 Settings</source>
        <translation>Paramètres RS232</translation>
    </message>
    <message>
        <source>Serial Port:</source>
        <translation>Port série :</translation>
    </message>
    <message>
        <source>Bits Per Second:</source>
        <translation>Bits par seconde :</translation>
    </message>
    <message>
        <source>Date Bits:</source>
        <translation>Bits de données :</translation>
    </message>
    <message>
        <source>Stop Bits:</source>
        <translation>Bits d&apos;arrêt :</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>Parité :</translation>
    </message>
    <message>
        <source>Flow Control:</source>
        <translation>Contrôle de flux :</translation>
    </message>
    <message>
        <source>Working Model:</source>
        <translation>Mode de fonctionnement :</translation>
    </message>
    <message>
        <source>Update and Control</source>
        <translation>Mise à jour et contrôle</translation>
    </message>
    <message>
        <source>Update Remotely</source>
        <translation>Mise à jour à distance</translation>
    </message>
    <message>
        <source>Upgrade File:</source>
        <translation>Fichier de mise à jour :</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>Progression :</translation>
    </message>
    <message>
        <source>Remote control Settings</source>
        <translation>Paramètres de télécommande</translation>
    </message>
    <message>
        <source>Remote control Settings:</source>
        <translation>Paramètres de télécommande :</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Réglage</translation>
    </message>
    <message>
        <source>DST Settings</source>
        <translation>Paramètres d&apos;heure d&apos;été</translation>
    </message>
    <message>
        <source>Enable DST</source>
        <translation>Activer l&apos;heure d&apos;été</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Janvier</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Février</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Avril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juin</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juillet</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Août</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Septembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Octobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Décembre</translation>
    </message>
    <message>
        <source>The first</source>
        <translation>Premier</translation>
    </message>
    <message>
        <source>The second</source>
        <translation>Deuxième</translation>
    </message>
    <message>
        <source>The third</source>
        <translation>Troisième</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Quatrième</translation>
    </message>
    <message>
        <source>The last</source>
        <translation>Dernier</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Dimanche</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samedi</translation>
    </message>
    <message>
        <source>: 00</source>
        <translation>: 00</translation>
    </message>
    <message>
        <source>DST Bias:</source>
        <translation>Décalage heure d&apos;été :</translation>
    </message>
    <message>
        <source>Resource Usage Status</source>
        <translation>Utilisation des ressources</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Aperçu :</translation>
    </message>
    <message>
        <source>Playback:</source>
        <translation>Lecture :</translation>
    </message>
    <message>
        <source>IPC Module:</source>
        <translation>Module IPC :</translation>
    </message>
    <message>
        <source>Network Disk R/W:</source>
        <translation>L/E disque réseau :</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Import Device Config</source>
        <translation>Importer config. appareil</translation>
    </message>
    <message>
        <source>Export Device Config</source>
        <translation>Exporter config. appareil</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sauvegarder</translation>
    </message>
</context>
<context>
    <name>RemoteLogSearchThread</name>
    <message>
        <source>Camera </source>
        <translation>Caméra </translation>
    </message>
</context>
<context>
    <name>UiHolidayConfig</name>
    <message>
        <source>Enable Holiday</source>
        <translation>Activer le jour férié</translation>
    </message>
    <message>
        <source>Holiday Name:</source>
        <translation>Nom du jour férié :</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Mode :</translation>
    </message>
    <message>
        <source>By Month</source>
        <translation>Par mois</translation>
    </message>
    <message>
        <source>By Week</source>
        <translation>Par semaine</translation>
    </message>
    <message>
        <source>By Day</source>
        <translation>Par jour</translation>
    </message>
    <message>
        <source>Start Date:</source>
        <translation>Date de début :</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Janvier</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Février</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Avril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juin</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juillet</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Août</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Septembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Octobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Décembre</translation>
    </message>
    <message>
        <source>The first</source>
        <translation>Premier</translation>
    </message>
    <message>
        <source>The second</source>
        <translation>Deuxième</translation>
    </message>
    <message>
        <source>The third</source>
        <translation>Troisième</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Quatrième</translation>
    </message>
    <message>
        <source>The last</source>
        <translation>Dernier</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samedi</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Dimanche</translation>
    </message>
    <message>
        <source>End Date:</source>
        <translation>Date de fin :</translation>
    </message>
</context>
<context>
    <name>CHolidayConfig</name>
    <message>
        <source>Holiday name cannot be empty.</source>
        <translation>Le nom du jour férié ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Holiday name cannot contain the following symbol (&apos;).</source>
        <translation>Le nom du jour férié ne peut pas contenir le symbole suivant (&apos;).</translation>
    </message>
    <message>
        <source>Holiday name is too long.</source>
        <translation>Le nom du jour férié est trop long.</translation>
    </message>
    <message>
        <source>Edit Holiday</source>
        <translation>Modifier le jour férié</translation>
    </message>
</context>
<context>
    <name>CDiskQuotaCfgClass</name>
    <message>
        <source>Channel:</source>
        <translation>Canal :</translation>
    </message>
    <message>
        <source>Total Space:</source>
        <translation>Espace total :</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>Go</translation>
    </message>
    <message>
        <source>Quota For Record:</source>
        <translation>Quota enregistrement :</translation>
    </message>
    <message>
        <source>Quota For Picture:</source>
        <translation>Quota d&apos;images :</translation>
    </message>
</context>
<context>
    <name>CDiskQuotaCfg</name>
    <message>
        <source>Camera </source>
        <translation>Caméra </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>Caméra IP </translation>
    </message>
    <message>
        <source>Max record &amp; image capacity of all channels exceeds the total HDD capacity.</source>
        <translation>La capacité max. d&apos;enregistrement et d&apos;images de tous les canaux dépasse la capacité totale des disques durs.</translation>
    </message>
</context>
<context>
    <name>DlgAlarmAction</name>
    <message>
        <source>PTZ Linkage</source>
        <translation>Liaison PTZ</translation>
    </message>
    <message>
        <source>Channel No.:</source>
        <translation>N° de canal :</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Préréglage</translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation>Patrouille</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Tracé</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Avertissement sonore</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>Liaison e-mail</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Envoi au centre</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>Avertissement sur moniteur</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Déclencher la sortie d&apos;alarme</translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation>Déclencher l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Upload Picture To FTP</source>
        <translation>Envoyer l&apos;image vers FTP</translation>
    </message>
</context>
<context>
    <name>CAddNvrDialog</name>
    <message>
        <source>Online Devices</source>
        <translation>Appareils en ligne</translation>
    </message>
    <message>
        <source>Port No. ranges from 1 to 65535.</source>
        <translation>Le n° de port doit être compris entre 1 et 65535.</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>Ajout en cours...</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Le nom d&apos;utilisateur ne peut pas être vide.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Le nom d&apos;utilisateur ne peut pas contenir le symbole suivant (&apos;).</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Le mot de passe ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Le mot de passe ne peut pas contenir le symbole suivant (&apos;).</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>Le surnom ne peut pas être vide.</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>Ce surnom existe déjà.</translation>
    </message>
    <message>
        <source>Address cannot be empty.</source>
        <translation>L&apos;adresse ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>L&apos;adresse ne peut pas contenir le symbole suivant (&apos;).</translation>
    </message>
    <message>
        <source>This NVR already exist.</source>
        <translation>Ce NVR existe déjà.</translation>
    </message>
    <message>
        <source>Device identification cannot be empty.</source>
        <translation>L&apos;identification de l&apos;appareil ne peut pas être vide.</translation>
    </message>
</context>
<context>
    <name>CAddSMSDlg</name>
    <message>
        <source>Port No. ranges from 554 to 65535.</source>
        <translation>Le n° de port doit être compris entre 554 et 65535.</translation>
    </message>
    <message>
        <source>Modify stream media server failed!</source>
        <translation>Échec de la modification du serveur de flux !</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Le nom ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>Le surnom ne peut pas être vide.</translation>
    </message>
    <message>
        <source>This name already exist.</source>
        <translation>Ce nom existe déjà.</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>Ce surnom existe déjà.</translation>
    </message>
    <message>
        <source>IP cannot be empty.</source>
        <translation>L&apos;IP ne peut pas être vide.</translation>
    </message>
    <message>
        <source>IP Address is not correct.</source>
        <translation>L&apos;adresse IP est incorrecte.</translation>
    </message>
    <message>
        <source>This IP already exist.</source>
        <translation>Cette IP existe déjà.</translation>
    </message>
</context>
<context>
    <name>CAlarmAction</name>
    <message>
        <source>Camera </source>
        <translation>Caméra </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>Caméra IP </translation>
    </message>
</context>
<context>
    <name>CAuxAlarmAction</name>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Avertissement sonore</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>Liaison e-mail</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Envoi au centre</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>Avertissement sur moniteur</translation>
    </message>
    <message>
        <source>Upload Picture To FTP</source>
        <translation>Envoyer l&apos;image vers FTP</translation>
    </message>
    <message>
        <source>Wireless Audible and Visual Alarm</source>
        <translation>Alarme sonore et visuelle sans fil</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Déclencher la sortie d&apos;alarme</translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation>Déclencher l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Analog AlarmOut </source>
        <translation>Sortie d&apos;alarme analogique </translation>
    </message>
    <message>
        <source>Camera </source>
        <translation>Caméra </translation>
    </message>
</context>
<context>
    <name>ESATASASUsage</name>
    <message>
        <source>eSATA:</source>
        <translation>eSATA :</translation>
    </message>
    <message>
        <source>Record / Snapshot</source>
        <translation>Enregistrement / capture</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sauvegarde</translation>
    </message>
    <message>
        <source>miniSAS:</source>
        <translation>miniSAS :</translation>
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
        <translation>Échec de la lecture de l&apos;état DDNS.</translation>
    </message>
    <message>
        <source>Update Success!</source>
        <translation>Mise à jour réussie !</translation>
    </message>
    <message>
        <source>DDNS is updating!</source>
        <translation>Mise à jour DDNS en cours !</translation>
    </message>
    <message>
        <source>Reading the DDNS status...</source>
        <translation>Lecture de l&apos;état DDNS...</translation>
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
        <translation>L&apos;adresse du serveur ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Server address cannot contain the following symbol (&apos;).</source>
        <translation>L&apos;adresse du serveur ne peut pas contenir le symbole suivant (&apos;).</translation>
    </message>
</context>
<context>
    <name>CNTPSettings</name>
    <message>
        <source>NTP port ranges from 1 to 65535.</source>
        <translation>Le port NTP doit être compris entre 1 et 65535.</translation>
    </message>
    <message>
        <source>NTP synchronization interval ranges from 1 to 10080.</source>
        <translation>L&apos;intervalle de synchronisation NTP doit être compris entre 1 et 10080.</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Personnaliser</translation>
    </message>
    <message>
        <source>(GMT-12:00)Eniwetok, Kwajalein</source>
        <translation>(GMT-12:00) Eniwetok, Kwajalein</translation>
    </message>
    <message>
        <source>(GMT-11:00) Midway Island, Samoa</source>
        <translation>(GMT-11:00) Îles Midway, Samoa</translation>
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
        <translation>(GMT-08:00) Heure du Pacifique (États-Unis et Canada), Tijuana</translation>
    </message>
    <message>
        <source>(GMT-07:00) Mountain Time (US &amp; Canada), Arizona</source>
        <translation>(GMT-07:00) Heure des Rocheuses (États-Unis et Canada), Arizona</translation>
    </message>
    <message>
        <source>(GMT-06:00) Central Time (US &amp; Canada), Mexico City</source>
        <translation>(GMT-06:00) Heure du Centre (États-Unis et Canada), Mexico</translation>
    </message>
    <message>
        <source>(GMT-05:00) Eastern Time (US &amp; Canada), Bogota, Lima, Qto</source>
        <translation>(GMT-05:00) Heure de l&apos;Est (États-Unis et Canada), Bogota, Lima, Quito</translation>
    </message>
    <message>
        <source>(GMT-04:30) Caracas</source>
        <translation>(GMT-04:30) Caracas</translation>
    </message>
    <message>
        <source>(GMT-04:00) Atlantic Time (Canada), Caracas, La Paz</source>
        <translation>(GMT-04:00) Heure de l&apos;Atlantique (Canada), Caracas, La Paz</translation>
    </message>
    <message>
        <source>(GMT-03:30) Newfoundland</source>
        <translation>(GMT-03:30) Terre-Neuve</translation>
    </message>
    <message>
        <source>(GMT-03:00) Brassila, Buenos Aires, Georgetown, Falkland Is</source>
        <translation>(GMT-03:00) Brasilia, Buenos Aires, Georgetown, Îles Malouines</translation>
    </message>
    <message>
        <source>(GMT-02:00) Mid-Atlantic, Ascension Is., St. Helena</source>
        <translation>(GMT-02:00) Atlantique central, Ascension, Sainte-Hélène</translation>
    </message>
    <message>
        <source>(GMT-01:00) Azores, Cape Verde Islands</source>
        <translation>(GMT-01:00) Açores, Cap-Vert</translation>
    </message>
    <message>
        <source>(GMT) Dublin, Edinburgh, London</source>
        <translation>(GMT) Dublin, Édimbourg, Londres</translation>
    </message>
    <message>
        <source>(GMT) Casablanca, Monrovia, Lisbon</source>
        <translation>(GMT) Casablanca, Monrovia, Lisbonne</translation>
    </message>
    <message>
        <source>(GMT+01:00) Amsterdam, Berlin, Brussels, Madrid, Paris, Rome</source>
        <translation>(GMT+01:00) Amsterdam, Berlin, Bruxelles, Madrid, Paris, Rome</translation>
    </message>
    <message>
        <source>(GMT+02:00) Cairo, Helsinki, Kaliningrad, South Africa</source>
        <translation>(GMT+02:00) Le Caire, Helsinki, Kaliningrad, Afrique du Sud</translation>
    </message>
    <message>
        <source>(GMT+03:00) Baghdad, Riyadh, Moscow, Nairobi</source>
        <translation>(GMT+03:00) Bagdad, Riyad, Moscou, Nairobi</translation>
    </message>
    <message>
        <source>(GMT+03:30) Teheran</source>
        <translation>(GMT+03:30) Téhéran</translation>
    </message>
    <message>
        <source>(GMT+04:00) Abu Dhabi, Baku, Muscat, Tbilisi</source>
        <translation>(GMT+04:00) Abou Dabi, Bakou, Mascate, Tbilissi</translation>
    </message>
    <message>
        <source>(GMT+04:30) Kabul</source>
        <translation>(GMT+04:30) Kaboul</translation>
    </message>
    <message>
        <source>(GMT+05:00) Ekaterinburg, Islamabad, Karachi, Tashkent</source>
        <translation>(GMT+05:00) Iekaterinbourg, Islamabad, Karachi, Tachkent</translation>
    </message>
    <message>
        <source>(GMT+05:30) Madras, Bombay, New Delhi</source>
        <translation>(GMT+05:30) Madras, Bombay, New Delhi</translation>
    </message>
    <message>
        <source>(GMT+05:45) Kathmandu</source>
        <translation>(GMT+05:45) Katmandou</translation>
    </message>
    <message>
        <source>(GMT+06:00) Almaty, Colombo, Dhaka, Novosibirsk</source>
        <translation>(GMT+06:00) Almaty, Colombo, Dacca, Novossibirsk</translation>
    </message>
    <message>
        <source>(GMT+06:30) Rangoon</source>
        <translation>(GMT+06:30) Rangoun</translation>
    </message>
    <message>
        <source>(GMT+07:00) Bangkok, Hanoi, Jakarta</source>
        <translation>(GMT+07:00) Bangkok, Hanoï, Jakarta</translation>
    </message>
    <message>
        <source>(GMT+08:00) Beijing, Hong Kong, Perth, Singapore, Taipei</source>
        <translation>(GMT+08:00) Pékin, Hong Kong, Perth, Singapour, Taipei</translation>
    </message>
    <message>
        <source>(GMT+09:00) Osaka, Sapporo, Seoul, Tokyo, Yakutsk</source>
        <translation>(GMT+09:00) Osaka, Sapporo, Séoul, Tokyo, Iakoutsk</translation>
    </message>
    <message>
        <source>(GMT+09:30) Darwin, Arteleku</source>
        <translation>(GMT+09:30) Darwin, Adélaïde</translation>
    </message>
    <message>
        <source>(GMT+10:00) Canberra, Guam, Melbourne, Sydney, Vladivostok</source>
        <translation>(GMT+10:00) Canberra, Guam, Melbourne, Sydney, Vladivostok</translation>
    </message>
    <message>
        <source>(GMT+11:00) Magadan, New Caledonia, Solomon Islands</source>
        <translation>(GMT+11:00) Magadan, Nouvelle-Calédonie, Îles Salomon</translation>
    </message>
    <message>
        <source>(GMT+12:00) Auckland, Wellington, Fiji, Marshall Island</source>
        <translation>(GMT+12:00) Auckland, Wellington, Fidji, Îles Marshall</translation>
    </message>
    <message>
        <source>(GMT+13:00) Nuku&apos;alofa</source>
        <translation>(GMT+13:00) Nuku&apos;alofa</translation>
    </message>
    <message>
        <source>Server name cannot be empty.</source>
        <translation>Le nom du serveur ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Server name cannot contain the following symbol (&apos;).</source>
        <translation>Le nom du serveur ne peut pas contenir le symbole suivant (&apos;).</translation>
    </message>
    <message>
        <source>Port cannot be empty.</source>
        <translation>Le port ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Port range is 1 to 65535.</source>
        <translation>Le port doit être compris entre 1 et 65535.</translation>
    </message>
    <message>
        <source>Interval cannot be empty.</source>
        <translation>L&apos;intervalle ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Synchronization interval ranges from 1 to 10080.</source>
        <translation>L&apos;intervalle de synchronisation doit être compris entre 1 et 10080.</translation>
    </message>
</context>
<context>
    <name>DlgDDNSSettings</name>
    <message>
        <source>Enable DDNS</source>
        <translation>Activer le DDNS</translation>
    </message>
    <message>
        <source>Protocol Type:</source>
        <translation>Type de protocole :</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>Adresse du serveur :</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port :</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Domain:</source>
        <translation>Domaine :</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
</context>
<context>
    <name>DlgNTPSettings</name>
    <message>
        <source>Enable NTP</source>
        <translation>Activer le NTP</translation>
    </message>
    <message>
        <source>Server Adress:</source>
        <translation>Adresse du serveur :</translation>
    </message>
    <message>
        <source>NTP Port:</source>
        <translation>Port NTP :</translation>
    </message>
    <message>
        <source>Synchronize Every:</source>
        <translation>Synchroniser toutes les :</translation>
    </message>
    <message>
        <source>Minute(s)</source>
        <translation>Minute(s)</translation>
    </message>
    <message>
        <source>Select Time Zone:</source>
        <translation>Choisir le fuseau horaire :</translation>
    </message>
    <message>
        <source>GMT:</source>
        <translation>GMT :</translation>
    </message>
    <message>
        <source>Hour(s)</source>
        <translation>Heure(s)</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Régler</translation>
    </message>
</context>
<context>
    <name>CIPCConfig</name>
    <message>
        <source>IP cannot be empty.</source>
        <translation>L&apos;IP ne peut pas être vide.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>L&apos;adresse IP est incorrecte.</translation>
    </message>
    <message>
        <source>Port cannot be empty.</source>
        <translation>Le port ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Port numbers range from 2000 to 65535.</source>
        <translation>Le n° de port doit être compris entre 2000 et 65535.</translation>
    </message>
</context>
<context>
    <name>CIPCCustomProtocol</name>
    <message>
        <source>Custom Protocol:</source>
        <translation>Protocole perso. :</translation>
    </message>
    <message>
        <source>Protocol name:</source>
        <translation>Nom du protocole :</translation>
    </message>
    <message>
        <source>Main Stream Parameters:</source>
        <translation>Paramètres du flux principal :</translation>
    </message>
    <message>
        <source>Protocol type:</source>
        <translation>Type de protocole :</translation>
    </message>
    <message>
        <source>Transfer type:</source>
        <translation>Type de transfert :</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port :</translation>
    </message>
    <message>
        <source>Resource Path:</source>
        <translation>Chemin ressource :</translation>
    </message>
    <message>
        <source>Sub Stream Parameters:</source>
        <translation>Paramètres du flux secondaire :</translation>
    </message>
    <message>
        <source>Enable Sub Stream</source>
        <translation>Activer le flux secondaire</translation>
    </message>
    <message>
        <source>Custom </source>
        <translation>Personnalisé </translation>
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
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Custom Protocol </source>
        <translation>Protocole personnalisé </translation>
    </message>
    <message>
        <source>Protocol name cannot be empty.</source>
        <translation>Le nom du protocole ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Main stream port ranges from 1 to 65535.</source>
        <translation>Le port du flux principal doit être compris entre 1 et 65535.</translation>
    </message>
    <message>
        <source>Sub stream port ranges from 1 to 65535.</source>
        <translation>Le port du flux secondaire doit être compris entre 1 et 65535.</translation>
    </message>
    <message>
        <source>Protocol name already exist.</source>
        <translation>Ce nom de protocole existe déjà.</translation>
    </message>
</context>
<context>
    <name>CIPCParameter</name>
    <message>
        <source>IP Camera </source>
        <translation>Caméra IP </translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>Domain Name</source>
        <translation>Nom de domaine</translation>
    </message>
    <message>
        <source>IP Server</source>
        <translation>Serveur IP</translation>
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
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Address cannot be empty.</source>
        <translation>L&apos;adresse ne peut pas être vide.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>L&apos;adresse IP est incorrecte.</translation>
    </message>
    <message>
        <source>Domain name cannot contain the following symbol (&apos;).</source>
        <translation>Le nom de domaine ne peut pas contenir le symbole suivant (&apos;).</translation>
    </message>
    <message>
        <source>Port cannot be empty.</source>
        <translation>Le port ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Port range is 1 to 65535.</source>
        <translation>Le port doit être compris entre 1 et 65535.</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Le nom d&apos;utilisateur ne peut pas être vide.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Le nom d&apos;utilisateur ne peut pas contenir le symbole suivant (&apos;).</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Le mot de passe ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Le mot de passe ne peut pas contenir le symbole suivant (&apos;).</translation>
    </message>
    <message>
        <source>Channel No. cannot be empty.</source>
        <translation>Le n° de canal ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Channel No. ranges from 1 to 64.</source>
        <translation>Le n° de canal doit être compris entre 1 et 64.</translation>
    </message>
    <message>
        <source>Device name and serial cannot be both empty.</source>
        <translation>Le nom et le n° de série de l&apos;appareil ne peuvent pas être vides tous les deux.</translation>
    </message>
    <message>
        <source>Device name cannot be empty.</source>
        <translation>Le nom de l&apos;appareil ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Channel number already achieved maximum.</source>
        <translation>Le nombre maximal de canaux est atteint.</translation>
    </message>
    <message>
        <source>This IP channel already exist.</source>
        <translation>Ce canal IP existe déjà.</translation>
    </message>
    <message>
        <source>No free IP device entry is left.</source>
        <translation>Il ne reste aucune entrée libre pour un appareil IP.</translation>
    </message>
    <message>
        <source>The adding method could not be read from the device.</source>
        <translation>La méthode d&apos;ajout n&apos;a pas pu être lue depuis l&apos;appareil.</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Lecture...</translation>
    </message>
</context>
<context>
    <name>CIPCPawwsord</name>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Le mot de passe ne peut pas contenir le symbole suivant (&apos;).</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Le mot de passe ne peut pas être vide.</translation>
    </message>
    <message>
        <source>The old password you typed do not match.</source>
        <translation>L&apos;ancien mot de passe saisi est incorrect.</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>Les mots de passe saisis ne correspondent pas.</translation>
    </message>
</context>
<context>
    <name>CIPC_Config</name>
    <message>
        <source>Net Parameter</source>
        <translation>Paramètres réseau</translation>
    </message>
    <message>
        <source>IP Channel Name:</source>
        <translation>Nom du canal IP :</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Adresse IP :</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port :</translation>
    </message>
</context>
<context>
    <name>CIPC_Pawwsord</name>
    <message>
        <source>User Password</source>
        <translation>Mot de passe utilisateur</translation>
    </message>
    <message>
        <source>IP Channel Name:</source>
        <translation>Nom du canal IP :</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>Ancien mot de passe :</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Nouveau mot de passe :</translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation>Confirm. mot de passe :</translation>
    </message>
</context>
<context>
    <name>CRemoteUser</name>
    <message>
        <source>Administrator</source>
        <translation>Administrateur</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Invité</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Opérateur</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Local PTZ Control</source>
        <translation>Contrôle PTZ local</translation>
    </message>
    <message>
        <source>Local Manual Recording</source>
        <translation>Enregistrement manuel local</translation>
    </message>
    <message>
        <source>Local Playback</source>
        <translation>Lecture locale</translation>
    </message>
    <message>
        <source>Local Parameter Settings</source>
        <translation>Réglage local des paramètres</translation>
    </message>
    <message>
        <source>Local Log Query</source>
        <translation>Consultation locale du journal</translation>
    </message>
    <message>
        <source>Local Advanced Management</source>
        <translation>Gestion avancée locale</translation>
    </message>
    <message>
        <source>Local Parameters View</source>
        <translation>Affichage local des paramètres</translation>
    </message>
    <message>
        <source>Local Channel Management</source>
        <translation>Gestion locale des canaux</translation>
    </message>
    <message>
        <source>Local Backup</source>
        <translation>Sauvegarde locale</translation>
    </message>
    <message>
        <source>Local Shutdown/Reboot</source>
        <translation>Arrêt/redémarrage local</translation>
    </message>
    <message>
        <source>Remote PTZ Control</source>
        <translation>Contrôle PTZ à distance</translation>
    </message>
    <message>
        <source>Remote Manual Recording</source>
        <translation>Enregistrement manuel à distance</translation>
    </message>
    <message>
        <source>Remote Playback</source>
        <translation>Lecture à distance</translation>
    </message>
    <message>
        <source>Remote Parameter Settings</source>
        <translation>Réglage des paramètres à distance</translation>
    </message>
    <message>
        <source>Remote Log Query</source>
        <translation>Consultation du journal à distance</translation>
    </message>
    <message>
        <source>Remote Advanced Management</source>
        <translation>Gestion avancée à distance</translation>
    </message>
    <message>
        <source>Remote Voice Talking</source>
        <translation>Interphone à distance</translation>
    </message>
    <message>
        <source>Remote Preview</source>
        <translation>Aperçu à distance</translation>
    </message>
    <message>
        <source>Remote Alarm Upload</source>
        <translation>Envoi des alarmes à distance</translation>
    </message>
    <message>
        <source>Remote Control Local Output</source>
        <translation>Contrôle à distance de la sortie locale</translation>
    </message>
    <message>
        <source>Remote Control Serial Port</source>
        <translation>Contrôle à distance du port série</translation>
    </message>
    <message>
        <source>Remote Reservation</source>
        <translation>Réservé (distant)</translation>
    </message>
    <message>
        <source>Remote Channel Management</source>
        <translation>Gestion des canaux à distance</translation>
    </message>
    <message>
        <source>Remote Shutdown/Reboot</source>
        <translation>Arrêt/redémarrage à distance</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Camera </source>
        <translation>Caméra </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>Caméra IP </translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Le nom d&apos;utilisateur ne peut pas être vide.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Le nom d&apos;utilisateur ne peut pas contenir le symbole suivant (&apos;).</translation>
    </message>
    <message>
        <source>This user name already exist.</source>
        <translation>Ce nom d&apos;utilisateur existe déjà.</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Le mot de passe ne peut pas contenir le symbole suivant (&apos;).</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>Les mots de passe saisis ne correspondent pas.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>L&apos;adresse IP est incorrecte.</translation>
    </message>
    <message>
        <source>MAC address is not correct.</source>
        <translation>L&apos;adresse MAC est incorrecte.</translation>
    </message>
</context>
<context>
    <name>CZeroOrder</name>
    <message>
        <source>Camera </source>
        <translation>Caméra </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>Caméra IP </translation>
    </message>
</context>
<context>
    <name>DlgZeroOrder</name>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Privious</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
</context>
<context>
    <name>IPCParameter</name>
    <message>
        <source>IPChannel No.:</source>
        <translation>N° de canal IP :</translation>
    </message>
    <message>
        <source>Login Mode:</source>
        <translation>Mode de connexion :</translation>
    </message>
    <message>
        <source>IP/Domain Name:</source>
        <translation>IP/nom de domaine :</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>Adresse du serveur :</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port :</translation>
    </message>
    <message>
        <source>8000</source>
        <translation>8000</translation>
    </message>
    <message>
        <source>Port range is 1 to 65535.</source>
        <translation>Le port doit être compris entre 1 et 65535.</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Nom de l&apos;appareil :</translation>
    </message>
    <message>
        <source>Device Serial:</source>
        <translation>N° de série appareil :</translation>
    </message>
    <message>
        <source>Device Domain Name:</source>
        <translation>Nom domaine appareil :</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>admin</source>
        <translation>admin</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Channel No.:</source>
        <translation>N° de canal :</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Channel No. ranges from 1 to 64.</source>
        <translation>Le n° de canal doit être compris entre 1 et 64.</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>Fabricant :</translation>
    </message>
    <message>
        <source>Adding Method:</source>
        <translation>Méthode d&apos;ajout :</translation>
    </message>
</context>
<context>
    <name>RemoteUser</name>
    <message>
        <source>Basic info</source>
        <translation>Infos de base</translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation>Type d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Verify:</source>
        <translation>Confirmer :</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Adresse IP :</translation>
    </message>
    <message>
        <source>MAC:</source>
        <translation>MAC :</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Droits</translation>
    </message>
</context>
<context>
    <name>CEmailSettings</name>
    <message>
        <source>Email test failed! Please check the settings and network status.</source>
        <translation>Échec du test d&apos;e-mail ! Vérifiez les paramètres et l&apos;état du réseau.</translation>
    </message>
    <message>
        <source>The e-mail settings the device held could not be put back.</source>
        <translation>Les paramètres e-mail de l&apos;appareil n&apos;ont pas pu être rétablis.</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>%1min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>SMTP port ranges from 1 to 65535.</source>
        <translation>Le port SMTP doit être compris entre 1 et 65535.</translation>
    </message>
    <message>
        <source>User Type</source>
        <translation>Type d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Expéditeur</translation>
    </message>
    <message>
        <source>Receiver01</source>
        <translation>Destinataire 01</translation>
    </message>
    <message>
        <source>Receiver02</source>
        <translation>Destinataire 02</translation>
    </message>
    <message>
        <source>Receiver03</source>
        <translation>Destinataire 03</translation>
    </message>
    <message>
        <source>Email Settings</source>
        <translation>Paramètres e-mail</translation>
    </message>
    <message>
        <source>Email test timed out! Please check the settings and network status.</source>
        <translation>Délai du test d&apos;e-mail dépassé ! Vérifiez les paramètres et l&apos;état du réseau.</translation>
    </message>
    <message>
        <source>Network exception.</source>
        <translation>Anomalie réseau.</translation>
    </message>
    <message>
        <source>Stopping the e-mail test...</source>
        <translation>Arrêt du test d&apos;e-mail...</translation>
    </message>
    <message>
        <source>Range cannot be empty.</source>
        <translation>La plage ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Port range is 1-65535.</source>
        <translation>Le port doit être compris entre 1 et 65535.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Le nom d&apos;utilisateur ne peut pas contenir le symbole suivant (&apos;).</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Le mot de passe ne peut pas contenir le symbole suivant (&apos;).</translation>
    </message>
    <message>
        <source>SMTP cannot contain the following symbol (&apos;).</source>
        <translation>Le SMTP ne peut pas contenir le symbole suivant (&apos;).</translation>
    </message>
</context>
<context>
    <name>CEmailUserSettings</name>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Le nom d&apos;utilisateur ne peut pas contenir le symbole suivant (&apos;).</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>L&apos;adresse ne peut pas contenir le symbole suivant (&apos;).</translation>
    </message>
    <message>
        <source>Address is illegal.</source>
        <translation>Adresse non autorisée.</translation>
    </message>
</context>
<context>
    <name>DlgEmailSettings</name>
    <message>
        <source>Email:</source>
        <translation>E-mail :</translation>
    </message>
    <message>
        <source>Sender Email:</source>
        <translation>E-mail de l&apos;expéditeur :</translation>
    </message>
    <message>
        <source>Sender Password:</source>
        <translation>Mot de passe expéd. :</translation>
    </message>
    <message>
        <source>Receiver Email:</source>
        <translation>E-mail du destinataire :</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Send Interval:</source>
        <translation>Intervalle d&apos;envoi :</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Pièce jointe</translation>
    </message>
    <message>
        <source>SMTP:</source>
        <translation>SMTP :</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port :</translation>
    </message>
    <message>
        <source>Enable SSL</source>
        <translation>Activer SSL</translation>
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
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>Email Address:</source>
        <translation>Adresse e-mail :</translation>
    </message>
</context>
<context>
    <name>CFTPSettings</name>
    <message>
        <source>FTP port ranges from 0 to 65535.</source>
        <translation>Le port FTP doit être compris entre 0 et 65535.</translation>
    </message>
    <message>
        <source>Save In Root Directory</source>
        <translation>Sauvegarder dans le dossier racine</translation>
    </message>
    <message>
        <source>Enable Top Directory</source>
        <translation>Activer le dossier principal</translation>
    </message>
    <message>
        <source>Enable Sub Two Directory</source>
        <translation>Activer le second sous-dossier</translation>
    </message>
    <message>
        <source>Enable Device Name</source>
        <translation>Activer le nom de l&apos;appareil</translation>
    </message>
    <message>
        <source>Enable Device Number</source>
        <translation>Activer le numéro de l&apos;appareil</translation>
    </message>
    <message>
        <source>Enable Device Ip</source>
        <translation>Activer l&apos;IP de l&apos;appareil</translation>
    </message>
    <message>
        <source>Enable Channel Name</source>
        <translation>Activer le nom du canal</translation>
    </message>
    <message>
        <source>Enable Channel Number</source>
        <translation>Activer le numéro du canal</translation>
    </message>
    <message>
        <source>FTP Server cannot be empty.</source>
        <translation>Le serveur FTP ne peut pas être vide.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>L&apos;adresse IP est incorrecte.</translation>
    </message>
    <message>
        <source>User Name cannot be empty.</source>
        <translation>Le nom d&apos;utilisateur ne peut pas être vide.</translation>
    </message>
    <message>
        <source>User Name contain the following symbol (&apos;)!</source>
        <translation>Le nom d&apos;utilisateur contient le symbole suivant (&apos;) !</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Le mot de passe ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Password contain the following symbol (&apos;).</source>
        <translation>Le mot de passe contient le symbole suivant (&apos;).</translation>
    </message>
    <message>
        <source>FTP Port ranges from 0 to 65535.</source>
        <translation>Le port FTP doit être compris entre 0 et 65535.</translation>
    </message>
</context>
<context>
    <name>DlgFTPSettings</name>
    <message>
        <source>Main FTP</source>
        <translation>FTP principal</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>FTP Server:</source>
        <translation>Serveur FTP :</translation>
    </message>
    <message>
        <source>FTP Port:</source>
        <translation>Port FTP :</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Dossier :</translation>
    </message>
    <message>
        <source>Top Directory:</source>
        <translation>Dossier principal :</translation>
    </message>
    <message>
        <source>Sub Directory:</source>
        <translation>Sous-dossier :</translation>
    </message>
    <message>
        <source>Second FTP</source>
        <translation>FTP secondaire</translation>
    </message>
</context>
<context>
    <name>CNVRManage</name>
    <message>
        <source>Search...</source>
        <translation>Rechercher...</translation>
    </message>
    <message>
        <source>Add NVR</source>
        <translation>Ajouter un NVR</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Paramètres de connexion</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected NVR?</source>
        <translation>Voulez-vous vraiment supprimer le NVR sélectionné ?</translation>
    </message>
</context>
<context>
    <name>CNetAdvanceSettings</name>
    <message>
        <source>Alarm host port ranges from 0 to 65535.</source>
        <translation>Le port de l&apos;hôte d&apos;alarme doit être compris entre 0 et 65535.</translation>
    </message>
    <message>
        <source>DNS server1 address is not correct.</source>
        <translation>L&apos;adresse du serveur DNS 1 est incorrecte.</translation>
    </message>
    <message>
        <source>DDNS1 contain the following symbol (&apos;)!</source>
        <translation>DDNS1 contient le symbole suivant (&apos;) !</translation>
    </message>
    <message>
        <source>DNS Server2 address is not correct.</source>
        <translation>L&apos;adresse du serveur DNS 2 est incorrecte.</translation>
    </message>
    <message>
        <source>DDNS2 contain the following symbol (&apos;)!</source>
        <translation>DDNS2 contient le symbole suivant (&apos;) !</translation>
    </message>
    <message>
        <source>Alarm host IP address is not correct.</source>
        <translation>L&apos;adresse IP de l&apos;hôte d&apos;alarme est incorrecte.</translation>
    </message>
    <message>
        <source>Alarm host IP address contain the following symbol (&apos;).</source>
        <translation>L&apos;adresse IP de l&apos;hôte d&apos;alarme contient le symbole suivant (&apos;).</translation>
    </message>
</context>
<context>
    <name>DlgAdvanceSettings</name>
    <message>
        <source>DNS Server Address1:</source>
        <translation>Adresse serveur DNS 1 :</translation>
    </message>
    <message>
        <source>DNS Server Address2:</source>
        <translation>Adresse serveur DNS 2 :</translation>
    </message>
    <message>
        <source>Alarm Host IP:</source>
        <translation>IP de l&apos;hôte d&apos;alarme :</translation>
    </message>
    <message>
        <source>Alarm Host Port:</source>
        <translation>Port de l&apos;hôte d&apos;alarme :</translation>
    </message>
</context>
<context>
    <name>CPPPOESettings</name>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Le nom d&apos;utilisateur ne peut pas être vide.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Le nom d&apos;utilisateur ne peut pas contenir le symbole suivant (&apos;).</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Le mot de passe ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Le mot de passe ne peut pas contenir le symbole suivant (&apos;).</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>Les mots de passe saisis ne correspondent pas.</translation>
    </message>
</context>
<context>
    <name>DlgPPPOESettings</name>
    <message>
        <source>Enable PPPOE</source>
        <translation>Activer le PPPoE</translation>
    </message>
    <message>
        <source>PPPOE IP:</source>
        <translation>IP PPPoE :</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation>Confirm. mot de passe :</translation>
    </message>
</context>
<context>
    <name>UPnPSettings</name>
    <message>
        <source>Enable UPnP</source>
        <translation>Activer l&apos;UPnP</translation>
    </message>
    <message>
        <source>Port Type:</source>
        <translation>Type port :</translation>
    </message>
    <message>
        <source>HTTP Port:</source>
        <translation>Port HTTP :</translation>
    </message>
    <message>
        <source>Server Port:</source>
        <translation>Port du serveur :</translation>
    </message>
    <message>
        <source>RTSP Port:</source>
        <translation>Port RTSP :</translation>
    </message>
    <message>
        <source>Port Status:</source>
        <translation>État du port :</translation>
    </message>
    <message>
        <source>HTTP port ranges from 1 to 65535.</source>
        <translation>Le port HTTP doit être compris entre 1 et 65535.</translation>
    </message>
    <message>
        <source>Server port ranges from 1 to 65535.</source>
        <translation>Le port du serveur doit être compris entre 1 et 65535.</translation>
    </message>
    <message>
        <source>RTSP port ranges from 1 to 65535.</source>
        <translation>Le port RTSP doit être compris entre 1 et 65535.</translation>
    </message>
    <message>
        <source>Port Type</source>
        <translation>Type de port</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>External IP</source>
        <translation>IP externe</translation>
    </message>
    <message>
        <source>External Port</source>
        <translation>Port externe</translation>
    </message>
    <message>
        <source>Port Status</source>
        <translation>État du port</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>HTTP Port</source>
        <translation>Port HTTP</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>Port du serveur</translation>
    </message>
    <message>
        <source>RTSP Port</source>
        <translation>Port RTSP</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Not Valid</source>
        <translation>Non valide</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>Valide</translation>
    </message>
    <message>
        <source>HTTP port range is 1-65535.</source>
        <translation>Le port HTTP doit être compris entre 1 et 65535.</translation>
    </message>
    <message>
        <source>Server port range is 1-65535.</source>
        <translation>Le port du serveur doit être compris entre 1 et 65535.</translation>
    </message>
    <message>
        <source>RTSP port range is 1-65535.</source>
        <translation>Le port RTSP doit être compris entre 1 et 65535.</translation>
    </message>
</context>
<context>
    <name>CHTTPSCfg</name>
    <message>
        <source>Enable HTTPS</source>
        <translation>Activer le HTTPS</translation>
    </message>
    <message>
        <source>HTTPS Port:</source>
        <translation>Port HTTPS :</translation>
    </message>
    <message>
        <source>Self-signed Certificate</source>
        <translation>Certificat auto-signé</translation>
    </message>
    <message>
        <source>Self-signed Certificate:</source>
        <translation>Certificat auto-signé :</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Subject Name:</source>
        <translation>Nom du sujet :</translation>
    </message>
    <message>
        <source>Certificate Request</source>
        <translation>Demande de certificat</translation>
    </message>
    <message>
        <source>Certificate Request:</source>
        <translation>Demande de certificat :</translation>
    </message>
    <message>
        <source>Install Signed Certificate:</source>
        <translation>Installer le certificat signé :</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Port ranges from 0 to 65535.</source>
        <translation>Le port doit être compris entre 0 et 65535.</translation>
    </message>
</context>
<context>
    <name>CCreateCertificateDlg</name>
    <message>
        <source>Encryption Type:</source>
        <translation>Type de chiffrement :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Pays :</translation>
    </message>
    <message>
        <source>State or Province:</source>
        <translation>État ou province :</translation>
    </message>
    <message>
        <source>Locality:</source>
        <translation>Localité :</translation>
    </message>
    <message>
        <source>Organization:</source>
        <translation>Organisation :</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Unité :</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail :</translation>
    </message>
    <message>
        <source>Common Name:</source>
        <translation>Nom commun :</translation>
    </message>
    <message>
        <source>Validity:</source>
        <translation>Validité :</translation>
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
        <translation>La validité doit être comprise entre 1 et 10000.</translation>
    </message>
</context>
<context>
    <name>CBonjourCfg</name>
    <message>
        <source>Enable Bonjour</source>
        <translation>Activer Bonjour</translation>
    </message>
    <message>
        <source>Friendly Name:</source>
        <translation>Nom convivial :</translation>
    </message>
    <message>
        <source>A friendly name begins with a letter and holds only letters, digits, &apos;-&apos; and &apos;_&apos;.</source>
        <translation>Un nom convivial commence par une lettre et ne contient que des lettres, des chiffres, &apos;-&apos; et &apos;_&apos;.</translation>
    </message>
</context>
<context>
    <name>AddNvrWidgetClass</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Private Domain</source>
        <translation>Domaine privé</translation>
    </message>
    <message>
        <source>Nick Name:</source>
        <translation>Surnom :</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse :</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port :</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Nom de l&apos;appareil :</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>N° de série appareil :</translation>
    </message>
    <message>
        <source>DNS Address:</source>
        <translation>Adresse DNS :</translation>
    </message>
</context>
<context>
    <name>AddSMSDlgUi</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Nick Name:</source>
        <translation>Surnom :</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP :</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port :</translation>
    </message>
</context>
<context>
    <name>CAddDvrDialog</name>
    <message>
        <source>The device is proceeding voice talk broadcast, please stop first.</source>
        <translation>L&apos;appareil est en diffusion vocale ou en interphone, veuillez d&apos;abord l&apos;arrêter.</translation>
    </message>
    <message>
        <source>Online Devices</source>
        <translation>Appareils en ligne</translation>
    </message>
    <message>
        <source>Port No. ranges from 1 to 65535.</source>
        <translation>Le n° de port doit être compris entre 1 et 65535.</translation>
    </message>
    <message>
        <source>Channel No. ranges from 1 to 64.</source>
        <translation>Le nombre de canaux doit être compris entre 1 et 64.</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>Le surnom ne peut pas être vide.</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>Ce surnom existe déjà.</translation>
    </message>
    <message>
        <source>Address cannot be empty.</source>
        <translation>L&apos;adresse ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>L&apos;adresse ne peut pas contenir le symbole suivant (&apos;).</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Le nom d&apos;utilisateur ne peut pas être vide.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Le nom d&apos;utilisateur ne peut pas contenir le symbole suivant (&apos;).</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Le mot de passe ne peut pas contenir le symbole suivant (&apos;).</translation>
    </message>
    <message>
        <source>There is some channel at preview or recording in this device, please stop it before proceeding!</source>
        <translation>Un canal de cet appareil est en aperçu ou en enregistrement, veuillez l&apos;arrêter avant de continuer !</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Le mot de passe ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>Ajout en cours...</translation>
    </message>
    <message>
        <source>Add succeed!</source>
        <translation>Ajout réussi !</translation>
    </message>
    <message>
        <source>Add failed!</source>
        <translation>Échec de l&apos;ajout !</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>Le nombre maximal d&apos;appareils est atteint.</translation>
    </message>
    <message>
        <source>The failed device(s) are:</source>
        <translation>Appareils en échec :</translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation>Import réussi !</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Échec de l&apos;import !</translation>
    </message>
    <message>
        <source>The import failed device(s) are:</source>
        <translation>Appareils dont l&apos;import a échoué :</translation>
    </message>
</context>
<context>
    <name>CBusinessInterfaceMgr</name>
    <message>
        <source>Current connection is connected via relay, the connection will be disconnected in 10min.</source>
        <translation>La connexion actuelle passe par un relais, elle sera coupée dans 10 min.</translation>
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
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Enable Qos</source>
        <translation>Activer la QoS</translation>
    </message>
    <message>
        <source>Manage DSCP:</source>
        <translation>DSCP de gestion :</translation>
    </message>
    <message>
        <source>Alarm DSCP:</source>
        <translation>DSCP d&apos;alarme :</translation>
    </message>
    <message>
        <source>Video DSCP:</source>
        <translation>DSCP vidéo :</translation>
    </message>
    <message>
        <source>Audio DSCP:</source>
        <translation>DSCP audio :</translation>
    </message>
    <message>
        <source>DSCP ranges from 0 to 63.</source>
        <translation>Le DSCP doit être compris entre 0 et 63.</translation>
    </message>
</context>
<context>
    <name>CSMSConfigDlg</name>
    <message>
        <source>Stream Media Server Config</source>
        <translation>Configuration du serveur de flux</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Save port pool parameters failed!</source>
        <translation>Échec de la sauvegarde des paramètres de la plage de ports !</translation>
    </message>
    <message>
        <source>PortPool interval can not be less than 200.</source>
        <translation>L&apos;intervalle de la plage de ports ne peut pas être inférieur à 200.</translation>
    </message>
    <message>
        <source>Port No. ranges from 554 to 65535.</source>
        <translation>Le n° de port doit être compris entre 554 et 65535.</translation>
    </message>
    <message>
        <source>Port No. ranges from 0 to 65535.</source>
        <translation>Le n° de port doit être compris entre 0 et 65535.</translation>
    </message>
    <message>
        <source>Listen port cannot be same as private port.</source>
        <translation>Le port d&apos;écoute ne peut pas être identique au port privé.</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>Sauvegarde réussie. Prise d&apos;effet après reconnexion.</translation>
    </message>
    <message>
        <source>Remote config failed!</source>
        <translation>Échec de la configuration à distance !</translation>
    </message>
    <message>
        <source>The cameras&apos; stream media server settings were saved.</source>
        <translation>Les paramètres de serveur de flux des caméras ont été sauvegardés.</translation>
    </message>
</context>
<context>
    <name>CSMSManage</name>
    <message>
        <source>Search...</source>
        <translation>Rechercher...</translation>
    </message>
    <message>
        <source>Stream Media Servers number already achieved maximum.</source>
        <translation>Le nombre maximal de serveurs de flux est atteint.</translation>
    </message>
    <message>
        <source>Add Stream Media Server</source>
        <translation>Ajouter un serveur de flux</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>There is some camera at preview by this stream media server.</source>
        <translation>Une caméra est en aperçu via ce serveur de flux.</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Paramètres de connexion</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Modify Stream Media Server</source>
        <translation>Modifier le serveur de flux</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>There are some cameras at preview by Stream Media Server. Are you sure to delete?</source>
        <translation>Des caméras sont en aperçu via le serveur de flux. Voulez-vous vraiment le supprimer ?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected Stream Media Server?</source>
        <translation>Voulez-vous vraiment supprimer le serveur de flux sélectionné ?</translation>
    </message>
    <message>
        <source>Remove Stream Media Server</source>
        <translation>Supprimer le serveur de flux</translation>
    </message>
    <message>
        <source>Delete successful. It will take effect after reconnecting.</source>
        <translation>Suppression réussie. Prise d&apos;effet après reconnexion.</translation>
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
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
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
        <translation>Le port SNMP doit être compris entre 1 et 65535.</translation>
    </message>
    <message>
        <source>Trap port ranges from 1 to 65535.</source>
        <translation>Le port trap doit être compris entre 1 et 65535.</translation>
    </message>
    <message>
        <source>No check</source>
        <translation>Aucune vérification</translation>
    </message>
    <message>
        <source>No authorization check</source>
        <translation>Sans vérification d&apos;autorisation</translation>
    </message>
    <message>
        <source>Authorization check</source>
        <translation>Vérification d&apos;autorisation</translation>
    </message>
    <message>
        <source>Read and write user name cannot be empty.</source>
        <translation>Le nom d&apos;utilisateur lecture-écriture ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Read and write user name contain the following symbol (&apos;)!</source>
        <translation>Le nom d&apos;utilisateur lecture-écriture contient le symbole suivant (&apos;) !</translation>
    </message>
    <message>
        <source>Read and write license password contain the following symbol (&apos;)!</source>
        <translation>Le mot de passe d&apos;authentification lecture-écriture contient le symbole suivant (&apos;) !</translation>
    </message>
    <message>
        <source>Read and write license password Confirm contain the following symbol (&apos;)!</source>
        <translation>La confirmation du mot de passe d&apos;authentification lecture-écriture contient le symbole suivant (&apos;) !</translation>
    </message>
    <message>
        <source>Read and write private password contain the following symbol (&apos;)!</source>
        <translation>Le mot de passe de chiffrement lecture-écriture contient le symbole suivant (&apos;) !</translation>
    </message>
    <message>
        <source>Read and write private password confirm contain the following symbol (&apos;)!</source>
        <translation>La confirmation du mot de passe de chiffrement lecture-écriture contient le symbole suivant (&apos;) !</translation>
    </message>
    <message>
        <source>Read only user name cannot be empty.</source>
        <translation>Le nom d&apos;utilisateur lecture seule ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Read only user name contain the following symbol (&apos;)!</source>
        <translation>Le nom d&apos;utilisateur lecture seule contient le symbole suivant (&apos;) !</translation>
    </message>
    <message>
        <source>Read only license password contain the following symbol (&apos;)!</source>
        <translation>Le mot de passe d&apos;authentification lecture seule contient le symbole suivant (&apos;) !</translation>
    </message>
    <message>
        <source>Read only license password confirm contain the following symbol (&apos;)!</source>
        <translation>La confirmation du mot de passe d&apos;authentification lecture seule contient le symbole suivant (&apos;) !</translation>
    </message>
    <message>
        <source>Read only private password contain the following symbol (&apos;)!</source>
        <translation>Le mot de passe de chiffrement lecture seule contient le symbole suivant (&apos;) !</translation>
    </message>
    <message>
        <source>Read only private password confirm contain the following symbol (&apos;)!</source>
        <translation>La confirmation du mot de passe de chiffrement lecture seule contient le symbole suivant (&apos;) !</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>Les mots de passe saisis ne correspondent pas.</translation>
    </message>
    <message>
        <source>Read community name cannot be empty.</source>
        <translation>Le nom de communauté en lecture ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Read community name contain the following symbol (&apos;)!</source>
        <translation>Le nom de communauté en lecture contient le symbole suivant (&apos;) !</translation>
    </message>
    <message>
        <source>Write community name cannot be empty.</source>
        <translation>Le nom de communauté en écriture ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Write community name contain the following symbol (&apos;)!</source>
        <translation>Le nom de communauté en écriture contient le symbole suivant (&apos;) !</translation>
    </message>
    <message>
        <source>Trap IP address contain the following symbol (&apos;).</source>
        <translation>L&apos;adresse IP trap contient le symbole suivant (&apos;).</translation>
    </message>
</context>
<context>
    <name>CSocksCfg</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Enable SOCKS</source>
        <translation>Activer SOCKS</translation>
    </message>
    <message>
        <source>SOCKS Version:</source>
        <translation>Version SOCKS :</translation>
    </message>
    <message>
        <source>Proxy Address:</source>
        <translation>Adresse du proxy :</translation>
    </message>
    <message>
        <source>Proxy Port:</source>
        <translation>Port du proxy :</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Local Address:</source>
        <translation>Adresse locale :</translation>
    </message>
    <message>
        <source>(use ; to separate local address)</source>
        <translation>(séparez les adresses locales par ;)</translation>
    </message>
    <message>
        <source>SOCKS Version 4</source>
        <translation>SOCKS version 4</translation>
    </message>
    <message>
        <source>SOCKS Version 5</source>
        <translation>SOCKS version 5</translation>
    </message>
    <message>
        <source>Port ranges from 1 to 65535.</source>
        <translation>Le port doit être compris entre 1 et 65535.</translation>
    </message>
</context>
<context>
    <name>CWifiSelect</name>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Working Mode</source>
        <translation>Mode de fonctionnement</translation>
    </message>
    <message>
        <source>Encryption type</source>
        <translation>Type de chiffrement</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Signal intensity</source>
        <translation>Intensité du signal</translation>
    </message>
    <message>
        <source>Rate(Mbps)</source>
        <translation>Débit (Mbit/s)</translation>
    </message>
    <message>
        <source>Searching for wireless networks...</source>
        <translation>Recherche des réseaux sans fil...</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Infrastructure</translation>
    </message>
    <message>
        <source>Ad-Hoc</source>
        <translation>Ad-Hoc</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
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
        <translation>WPA-Entreprise</translation>
    </message>
    <message>
        <source>WPA2_PSK</source>
        <translation>WPA2_PSK</translation>
    </message>
    <message>
        <source>WPA2-Enterprise</source>
        <translation>WPA2-Entreprise</translation>
    </message>
</context>
<context>
    <name>CWifiSettings</name>
    <message>
        <source>Open Certificate File</source>
        <translation>Ouvrir un fichier de certificat</translation>
    </message>
    <message>
        <source>Certificate Files</source>
        <translation>Fichiers de certificat</translation>
    </message>
    <message>
        <source>Automatic Switch</source>
        <translation>Basculement automatique</translation>
    </message>
    <message>
        <source>Wired Mode</source>
        <translation>Mode filaire</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Private Key Password:</source>
        <translation>Mot de passe de la clé privée :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Wifi Select</source>
        <translation>Choix du Wi-Fi</translation>
    </message>
    <message>
        <source>Update device Pin code succeed.</source>
        <translation>Code PIN de l&apos;appareil mis à jour.</translation>
    </message>
    <message>
        <source>Update device Pin code failed.</source>
        <translation>Échec de la mise à jour du code PIN de l&apos;appareil.</translation>
    </message>
    <message>
        <source>Updating the device PIN...</source>
        <translation>Mise à jour du code PIN de l&apos;appareil...</translation>
    </message>
    <message>
        <source>Correct successful.</source>
        <translation>Correction réussie.</translation>
    </message>
    <message>
        <source>Correct failed.</source>
        <translation>Échec de la correction.</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connexion...</translation>
    </message>
    <message>
        <source>Certificate file path cannot be empty.</source>
        <translation>Le chemin du fichier de certificat ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Certificate uploading failed.</source>
        <translation>Échec de l&apos;envoi du certificat.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Stopping certificate uploading failed.</source>
        <translation>Échec de l&apos;arrêt de l&apos;envoi du certificat.</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Stopping certificate uploading completed.</source>
        <translation>Arrêt de l&apos;envoi du certificat terminé.</translation>
    </message>
    <message>
        <source>Certificate uploading completed.</source>
        <translation>Envoi du certificat terminé.</translation>
    </message>
    <message>
        <source>Network disconnected. Unknown status.</source>
        <translation>Réseau déconnecté. État inconnu.</translation>
    </message>
    <message>
        <source>Key 1 cannot be empty.</source>
        <translation>La clé 1 ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Key 2 cannot be empty.</source>
        <translation>La clé 2 ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Key 3 cannot be empty.</source>
        <translation>La clé 3 ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Key 4 cannot be empty.</source>
        <translation>La clé 4 ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Key 1 cannot contain the following symbols(like &apos;.).</source>
        <translation>La clé 1 ne peut pas contenir les symboles suivants (comme &apos;.).</translation>
    </message>
    <message>
        <source>Key 2 cannot contain the following symbols(like &apos;.).</source>
        <translation>La clé 2 ne peut pas contenir les symboles suivants (comme &apos;.).</translation>
    </message>
    <message>
        <source>Key 3 cannot contain the following symbols(like &apos;.).</source>
        <translation>La clé 3 ne peut pas contenir les symboles suivants (comme &apos;.).</translation>
    </message>
    <message>
        <source>Key 4 cannot contain the following symbols(like &apos;.).</source>
        <translation>La clé 4 ne peut pas contenir les symboles suivants (comme &apos;.).</translation>
    </message>
    <message>
        <source>SSID cannot be empty.</source>
        <translation>Le SSID ne peut pas être vide.</translation>
    </message>
    <message>
        <source>SSID cannot contain the following symbols(like &apos;.).</source>
        <translation>Le SSID ne peut pas contenir les symboles suivants (comme &apos;.).</translation>
    </message>
    <message>
        <source>Please input valid hex characters.</source>
        <translation>Veuillez saisir des caractères hexadécimaux valides.</translation>
    </message>
    <message>
        <source>Please input 10 Hex characters.</source>
        <translation>Veuillez saisir 10 caractères hexadécimaux.</translation>
    </message>
    <message>
        <source>Please input 26 Hex characters.</source>
        <translation>Veuillez saisir 26 caractères hexadécimaux.</translation>
    </message>
    <message>
        <source>Please input 5 ASCII characters.</source>
        <translation>Veuillez saisir 5 caractères ASCII.</translation>
    </message>
    <message>
        <source>Please input 13 ASCII characters.</source>
        <translation>Veuillez saisir 13 caractères ASCII.</translation>
    </message>
    <message>
        <source>Key length ranges from 0 to 63.</source>
        <translation>La longueur de la clé doit être comprise entre 0 et 63.</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Le nom d&apos;utilisateur ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Identity cannot be empty.</source>
        <translation>L&apos;identité ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Le mot de passe ne peut pas être vide.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>L&apos;adresse IP est incorrecte.</translation>
    </message>
    <message>
        <source>Subnet mask is not correct.</source>
        <translation>Le masque de sous-réseau est incorrect.</translation>
    </message>
    <message>
        <source>Default gateway is not correct.</source>
        <translation>La passerelle par défaut est incorrecte.</translation>
    </message>
    <message>
        <source>DNS 1 is not correct.</source>
        <translation>Le DNS 1 est incorrect.</translation>
    </message>
    <message>
        <source>DNS 2  is not correct.</source>
        <translation>Le DNS 2 est incorrect.</translation>
    </message>
    <message>
        <source>Pin code is not correct.</source>
        <translation>Le code PIN est incorrect.</translation>
    </message>
    <message>
        <source>Old</source>
        <translation>Ancienne</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouvelle</translation>
    </message>
</context>
<context>
    <name>DlgDSTSettings</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Enable DST</source>
        <translation>Activer l&apos;heure d&apos;été</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Heure de début :</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Janvier</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Février</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Avril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juin</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juillet</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Août</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Septembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Octobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Décembre</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Premier</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Deuxième</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>Troisième</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Quatrième</translation>
    </message>
    <message>
        <source>The last</source>
        <translation>Dernier</translation>
    </message>
    <message>
        <source>Sun.</source>
        <translation>Dim.</translation>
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
        <translation>Jeu.</translation>
    </message>
    <message>
        <source>Fri.</source>
        <translation>Ven.</translation>
    </message>
    <message>
        <source>Sat.</source>
        <translation>Sam.</translation>
    </message>
    <message>
        <source>: 00</source>
        <translation>: 00</translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation>Heure de fin :</translation>
    </message>
    <message>
        <source>DST Bias:</source>
        <translation>Décalage heure d&apos;été :</translation>
    </message>
</context>
<context>
    <name>DlgSNMPSettings</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>SNMP Port:</source>
        <translation>Port SNMP :</translation>
    </message>
    <message>
        <source>SNMP v1/v2c</source>
        <translation>SNMP v1/v2c</translation>
    </message>
    <message>
        <source>Enable SNMP v1</source>
        <translation>Activer SNMP v1</translation>
    </message>
    <message>
        <source>Enable SNMP v2c</source>
        <translation>Activer SNMP v2c</translation>
    </message>
    <message>
        <source>Read Community Name:</source>
        <translation>Communauté en lecture :</translation>
    </message>
    <message>
        <source>Write Community Name:</source>
        <translation>Communauté en écriture :</translation>
    </message>
    <message>
        <source>Trap IP:</source>
        <translation>IP trap :</translation>
    </message>
    <message>
        <source>Trap Port:</source>
        <translation>Port trap :</translation>
    </message>
    <message>
        <source>SNMP v3</source>
        <translation>SNMP v3</translation>
    </message>
    <message>
        <source>Enable SNMP v3</source>
        <translation>Activer SNMP v3</translation>
    </message>
    <message>
        <source>Read And Write</source>
        <translation>Lecture-écriture</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>Password Rank:</source>
        <translation>Niveau du mot de passe :</translation>
    </message>
    <message>
        <source>License Type:</source>
        <translation>Type d&apos;authentification :</translation>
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
        <translation>Mot de passe d&apos;authentification :</translation>
    </message>
    <message>
        <source>License Password Confirm:</source>
        <translation>Confirm. mot de passe d&apos;auth. :</translation>
    </message>
    <message>
        <source>Private Type:</source>
        <translation>Type de chiffrement :</translation>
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
        <translation>Mot de passe de chiffrement :</translation>
    </message>
    <message>
        <source>Private Password Confirm:</source>
        <translation>Confirm. mot de passe de chiffr. :</translation>
    </message>
    <message>
        <source>Read Only</source>
        <translation>Lecture seule</translation>
    </message>
</context>
<context>
    <name>DlgWifiSelect</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Wireless networkresource</source>
        <translation>Réseaux sans fil</translation>
    </message>
</context>
<context>
    <name>DlgWifiSettings</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Wi-Fi Settings</source>
        <translation>Paramètres Wi-Fi</translation>
    </message>
    <message>
        <source>Wifi Settings</source>
        <translation>Paramètres Wi-Fi</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>SSID :</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Choisir...</translation>
    </message>
    <message>
        <source>Working Mode:</source>
        <translation>Mode de fonct. :</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Infrastructure</translation>
    </message>
    <message>
        <source>Ad-Hoc</source>
        <translation>Ad-Hoc</translation>
    </message>
    <message>
        <source>Security Mode:</source>
        <translation>Mode de sécurité :</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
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
        <translation>WPA-Entreprise</translation>
    </message>
    <message>
        <source>WPA2-PSK</source>
        <translation>WPA2-PSK</translation>
    </message>
    <message>
        <source>WPA2-enterprise</source>
        <translation>WPA2-Entreprise</translation>
    </message>
    <message>
        <source>Encryption Type:</source>
        <translation>Type de chiffrement :</translation>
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
        <translation>Mode d&apos;authentification :</translation>
    </message>
    <message>
        <source>Open Mode</source>
        <translation>Mode ouvert</translation>
    </message>
    <message>
        <source>Shared Mode</source>
        <translation>Mode partagé</translation>
    </message>
    <message>
        <source>Key Length:</source>
        <translation>Longueur de la clé :</translation>
    </message>
    <message>
        <source>64bit</source>
        <translation>64 bits</translation>
    </message>
    <message>
        <source>128bit</source>
        <translation>128 bits</translation>
    </message>
    <message>
        <source>152bit</source>
        <translation>152 bits</translation>
    </message>
    <message>
        <source>Key Type:</source>
        <translation>Type de clé :</translation>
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
        <translation>Clé 1</translation>
    </message>
    <message>
        <source>Key 2</source>
        <translation>Clé 2</translation>
    </message>
    <message>
        <source>Key 3</source>
        <translation>Clé 3</translation>
    </message>
    <message>
        <source>Key 4</source>
        <translation>Clé 4</translation>
    </message>
    <message>
        <source>Authentication Type:</source>
        <translation>Type d&apos;authentification :</translation>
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
        <translation>Identité anonyme :</translation>
    </message>
    <message>
        <source>Identity:</source>
        <translation>Identité :</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>EAPOL Version:</source>
        <translation>Version EAPOL :</translation>
    </message>
    <message>
        <source>Inner Authentication Type:</source>
        <translation>Type d&apos;authentification interne :</translation>
    </message>
    <message>
        <source>PEAP Version:</source>
        <translation>Version PEAP :</translation>
    </message>
    <message>
        <source>PEAP Label:</source>
        <translation>Étiquette PEAP :</translation>
    </message>
    <message>
        <source>CA Certificate:</source>
        <translation>Certificat CA :</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>User Certificate:</source>
        <translation>Certificat utilisateur :</translation>
    </message>
    <message>
        <source>Private key Certificate:</source>
        <translation>Certificat de clé privée :</translation>
    </message>
    <message>
        <source>WPS</source>
        <translation>WPS</translation>
    </message>
    <message>
        <source>Device PIN:</source>
        <translation>PIN de l&apos;appareil :</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Connect Type:</source>
        <translation>Type de connexion :</translation>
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
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Router PIN Code:</source>
        <translation>Code PIN du routeur :</translation>
    </message>
    <message>
        <source>Wlan Settings</source>
        <translation>Paramètres WLAN</translation>
    </message>
    <message>
        <source>NIC Mode:</source>
        <translation>Mode carte réseau :</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Adresse IP :</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Masque sous-réseau :</translation>
    </message>
    <message>
        <source>Default Gateway:</source>
        <translation>Passerelle par défaut :</translation>
    </message>
    <message>
        <source>MAC:</source>
        <translation>MAC :</translation>
    </message>
    <message>
        <source>DNS1 IP:</source>
        <translation>IP DNS1 :</translation>
    </message>
    <message>
        <source>DNS2 IP:</source>
        <translation>IP DNS2 :</translation>
    </message>
    <message>
        <source>Enable DHCP:</source>
        <translation>Activer DHCP :</translation>
    </message>
    <message>
        <source>Obtain DNS Auto</source>
        <translation>Obtenir le DNS automatiquement</translation>
    </message>
</context>
<context>
    <name>CBackupDialogBase</name>
    <message>
        <source>Select backup device</source>
        <translation>Choisir l&apos;appareil de sauvegarde</translation>
    </message>
</context>
<context>
    <name>CDeviceLogBackup</name>
    <message>
        <source>Disk List:</source>
        <translation>Liste des disques :</translation>
    </message>
    <message>
        <source>Free Space:1000M</source>
        <translation>Espace libre : 1000M</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>Progression :</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>No enough space, operation cannot continue.</source>
        <translation>Espace insuffisant, l&apos;opération ne peut pas continuer.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Backup device not exist</source>
        <translation>L&apos;appareil de sauvegarde n&apos;existe pas</translation>
    </message>
    <message>
        <source>Device do not have log</source>
        <translation>L&apos;appareil n&apos;a pas de journal</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Failed to backup files!</source>
        <translation>Échec de la sauvegarde des fichiers !</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Free Space(MB):</source>
        <translation>Espace libre (Mo) :</translation>
    </message>
    <message>
        <source>Failed to get available backup disk information!</source>
        <translation>Échec de l&apos;obtention des informations des disques de sauvegarde disponibles !</translation>
    </message>
    <message>
        <source>Please select backup device.</source>
        <translation>Veuillez sélectionner l&apos;appareil de sauvegarde.</translation>
    </message>
    <message>
        <source>Backup is complete.</source>
        <translation>Sauvegarde terminée.</translation>
    </message>
    <message>
        <source>File backup abnormal!</source>
        <translation>Sauvegarde des fichiers anormale !</translation>
    </message>
</context>
<context>
    <name>CExportPicture</name>
    <message>
        <source>File Path:</source>
        <translation>Chemin du fichier :</translation>
    </message>
    <message>
        <source>All selected files size:</source>
        <translation>Taille de tous les fichiers sélectionnés :</translation>
    </message>
    <message>
        <source>Export File:</source>
        <translation>Fichier d&apos;export :</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>Progression :</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>Le chemin du fichier ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Process(%1%):</source>
        <translation>Progression (%1%) :</translation>
    </message>
    <message>
        <source>Export pictures successful:(%1), failed:(%2)</source>
        <translation>Images exportées : (%1), échecs : (%2)</translation>
    </message>
</context>
<context>
    <name>CHDDDrawFrame</name>
    <message>
        <source>Ordinary Record:</source>
        <translation>Enregistrement ordinaire :</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Draw Frame Record:</source>
        <translation>Enregistrement avec décimation d&apos;images :</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Image :</translation>
    </message>
</context>
<context>
    <name>CHDDGroupAttribute</name>
    <message>
        <source>Camera </source>
        <translation>Caméra </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>Caméra IP </translation>
    </message>
    <message>
        <source>HDD Group </source>
        <translation>Groupe de disques durs </translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
</context>
<context>
    <name>CNFSSettings</name>
    <message>
        <source>IP Address is not correct.</source>
        <translation>L&apos;adresse IP est incorrecte.</translation>
    </message>
    <message>
        <source>Please input file path.</source>
        <translation>Veuillez saisir le chemin du fichier.</translation>
    </message>
    <message>
        <source>NFS already exists.</source>
        <translation>Ce NFS existe déjà.</translation>
    </message>
    <message>
        <source>Please input the IP address</source>
        <translation>Veuillez saisir l&apos;adresse IP</translation>
    </message>
    <message>
        <source>File Path cannot contain the following symbol (&apos;).</source>
        <translation>Le chemin du fichier ne peut pas contenir le symbole suivant (&apos;).</translation>
    </message>
    <message>
        <source>Only support 1 IP SAN.</source>
        <translation>Un seul IP SAN est pris en charge.</translation>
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
        <translation>Espace nécessaire pour la sauvegarde :</translation>
    </message>
    <message>
        <source>Device doesn&apos;t support this function.</source>
        <translation>L&apos;appareil ne prend pas en charge cette fonction.</translation>
    </message>
    <message>
        <source>No enough space, operation cannot continue.</source>
        <translation>Espace insuffisant, l&apos;opération ne peut pas continuer.</translation>
    </message>
    <message>
        <source>Cannot find the disk.</source>
        <translation>Disque introuvable.</translation>
    </message>
    <message>
        <source>File backup in progress.</source>
        <translation>Sauvegarde des fichiers en cours.</translation>
    </message>
    <message>
        <source>Failed to backup files!</source>
        <translation>Échec de la sauvegarde des fichiers !</translation>
    </message>
    <message>
        <source>Free Space(MB):</source>
        <translation>Espace libre (Mo) :</translation>
    </message>
    <message>
        <source>Failed to get available backup disk information!</source>
        <translation>Échec de l&apos;obtention des informations des disques de sauvegarde disponibles !</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sauvegarde</translation>
    </message>
    <message>
        <source>The files size is bigger then free space, are you sure you want to continue?</source>
        <translation>La taille des fichiers dépasse l&apos;espace libre, voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <source>File backup abnormal!</source>
        <translation>Sauvegarde des fichiers anormale !</translation>
    </message>
</context>
<context>
    <name>CRemoteControlSet</name>
    <message>
        <source>Remote Control Arm/Disarm:</source>
        <translation>Armement/désarmement par télécommande :</translation>
    </message>
    <message>
        <source>Delay Time:</source>
        <translation>Délai :</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Réglage</translation>
    </message>
    <message>
        <source>Remote Control Study:</source>
        <translation>Apprentissage de la télécommande :</translation>
    </message>
    <message>
        <source>Remote control arm successful.</source>
        <translation>Armement par télécommande réussi.</translation>
    </message>
    <message>
        <source>Remote control disarm successful.</source>
        <translation>Désarmement par télécommande réussi.</translation>
    </message>
    <message>
        <source>Remote control study successful.</source>
        <translation>Apprentissage de la télécommande réussi.</translation>
    </message>
    <message>
        <source>Wireless magnetic door detector study successful.</source>
        <translation>Apprentissage du détecteur magnétique de porte sans fil réussi.</translation>
    </message>
    <message>
        <source>Remote control arm failed!</source>
        <translation>Échec de l&apos;armement par télécommande !</translation>
    </message>
    <message>
        <source>Remote control disarm failed!</source>
        <translation>Échec du désarmement par télécommande !</translation>
    </message>
    <message>
        <source>Remote control study failed!</source>
        <translation>Échec de l&apos;apprentissage de la télécommande !</translation>
    </message>
    <message>
        <source>Wireless magnetic door detector study failed!</source>
        <translation>Échec de l&apos;apprentissage du détecteur magnétique de porte sans fil !</translation>
    </message>
    <message>
        <source>Remote Control Arm</source>
        <translation>Armement par télécommande</translation>
    </message>
    <message>
        <source>Remote Control Disarm</source>
        <translation>Désarmement par télécommande</translation>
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
        <translation>personnalisé</translation>
    </message>
    <message>
        <source>Remote Control Study</source>
        <translation>Apprentissage de la télécommande</translation>
    </message>
    <message>
        <source>Wireless Magnetic Door Detector Study</source>
        <translation>Apprentissage du détecteur magnétique de porte sans fil</translation>
    </message>
    <message>
        <source>Delay time ranges from 0 to 300.</source>
        <translation>Le délai doit être compris entre 0 et 300.</translation>
    </message>
    <message>
        <source>Delay time is empty.</source>
        <translation>Le délai est vide.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>DlgNFSSettings</name>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Server IP</source>
        <translation>IP du serveur</translation>
    </message>
    <message>
        <source>File Path</source>
        <translation>Chemin du fichier</translation>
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
        <translation>N° disque dur :</translation>
    </message>
    <message>
        <source>HDD Array No.:</source>
        <translation>N° de groupe HDD :</translation>
    </message>
    <message>
        <source>Attribute:</source>
        <translation>Attribut :</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Redundant</source>
        <translation>Redondant</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Lecture seule</translation>
    </message>
</context>
<context>
    <name>HDDGroupAttribute</name>
    <message>
        <source>HDD Array No.</source>
        <translation>N° de groupe HDD</translation>
    </message>
</context>
<context>
    <name>RemoteBackup</name>
    <message>
        <source>Backup Device:</source>
        <translation>Appareil de sauvegarde :</translation>
    </message>
    <message>
        <source>Free Space:1000M</source>
        <translation>Espace libre : 1000M</translation>
    </message>
    <message>
        <source>Space required for backup:1000.00MB</source>
        <translation>Espace nécessaire pour la sauvegarde : 1000.00 Mo</translation>
    </message>
    <message>
        <source>Backup Player</source>
        <translation>Lecteur de sauvegarde</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>Progression :</translation>
    </message>
    <message>
        <source>Get Disk Info</source>
        <translation>Infos disque</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
</context>
<context>
    <name>CPlaybackWnd</name>
    <message>
        <source>No remote record privilege.</source>
        <translation>Aucun droit d&apos;enregistrement distant.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lent</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Single Frame</source>
        <translation>Image par image</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Zoom numérique</translation>
    </message>
    <message>
        <source>Tag Control</source>
        <translation>Gestion des étiquettes</translation>
    </message>
    <message>
        <source>Smart Search</source>
        <translation>Recherche intelligente</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Démarrer l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Activer le son</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>No remote playback privilege.</source>
        <translation>Aucun droit de lecture distante.</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Couper le son</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Arrêter l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Playback complete.</source>
        <translation>Lecture terminée.</translation>
    </message>
    <message>
        <source>Network exception occurs during VOD, VOD is terminated.</source>
        <translation>Anomalie réseau pendant la VOD, la VOD est interrompue.</translation>
    </message>
    <message>
        <source>Synchronizing</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Quitter le plein écran</translation>
    </message>
    <message>
        <source>Please stop download first.</source>
        <translation>Veuillez d&apos;abord arrêter le téléchargement.</translation>
    </message>
    <message>
        <source>Add Custom Tag</source>
        <translation>Ajouter une étiquette personnalisée</translation>
    </message>
    <message>
        <source>Tag files edit</source>
        <translation>Modifier les fichiers d&apos;étiquettes</translation>
    </message>
    <message>
        <source>Draw the search area first.</source>
        <translation>Dessinez d&apos;abord la zone de recherche.</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Rechercher...</translation>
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
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Show Alarm History</source>
        <translation>Historique des alarmes</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>Effacer l&apos;alarme</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifier</translation>
    </message>
</context>
<context>
    <name>CEMapAddHotspot</name>
    <message>
        <source>Associated Camera</source>
        <translation>Caméra associée</translation>
    </message>
    <message>
        <source>Hotspot Name</source>
        <translation>Nom du point actif</translation>
    </message>
    <message>
        <source>Hotspot Color</source>
        <translation>Couleur du point actif</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Please select a camera.</source>
        <translation>Veuillez sélectionner une caméra.</translation>
    </message>
</context>
<context>
    <name>CEMapAddHotspotClass</name>
    <message>
        <source>Hotspot Name:</source>
        <translation>Nom du point actif :</translation>
    </message>
    <message>
        <source>Associated Camera:</source>
        <translation>Caméra associée :</translation>
    </message>
    <message>
        <source>Hotspot Color:</source>
        <translation>Couleur du point actif :</translation>
    </message>
</context>
<context>
    <name>CEMapAddRegion</name>
    <message>
        <source>Associated Map</source>
        <translation>Carte associée</translation>
    </message>
    <message>
        <source>HotRegion Name</source>
        <translation>Nom de la zone active</translation>
    </message>
    <message>
        <source>HotRegion Color</source>
        <translation>Couleur de la zone active</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Please select a map.</source>
        <translation>Veuillez sélectionner une carte.</translation>
    </message>
</context>
<context>
    <name>CEMapAddRegionClass</name>
    <message>
        <source>HotRegion Name:</source>
        <translation>Nom de la zone active :</translation>
    </message>
    <message>
        <source>Associated Map:</source>
        <translation>Carte associée :</translation>
    </message>
    <message>
        <source>HotRegion Color:</source>
        <translation>Couleur de la zone active :</translation>
    </message>
</context>
<context>
    <name>CEMapItemDialog</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Le nom ne peut pas être vide.</translation>
    </message>
</context>
<context>
    <name>CEMapAddMap</name>
    <message>
        <source>Map Information</source>
        <translation>Informations de la carte</translation>
    </message>
    <message>
        <source>Open Image File</source>
        <translation>Ouvrir un fichier image</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.bmp)</source>
        <translation>Fichiers image (*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Le nom ne peut pas être vide.</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>Le chemin du fichier ne peut pas être vide.</translation>
    </message>
    <message>
        <source>This file is not exist.</source>
        <translation>Ce fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Load map file failed.</source>
        <translation>Échec du chargement du fichier de carte.</translation>
    </message>
    <message>
        <source>The map picture is too large.</source>
        <translation>L&apos;image de la carte est trop grande.</translation>
    </message>
</context>
<context>
    <name>CEMapInputInfo</name>
    <message>
        <source>Map Name:</source>
        <translation>Nom de la carte :</translation>
    </message>
    <message>
        <source>Map Path:</source>
        <translation>Chemin de la carte :</translation>
    </message>
</context>
<context>
    <name>CEMapPreviewBottom</name>
    <message>
        <source>Snapshot</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Voice Talk</source>
        <translation>Interphone</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Zoom numérique</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>Configurer la caméra</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voix</translation>
    </message>
</context>
<context>
    <name>CEMapPreviewPlayDlg</name>
    <message>
        <source>Reconnect successful.</source>
        <translation>Reconnexion réussie.</translation>
    </message>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>Échec de l&apos;obtention du flux, reconnexion en cours.</translation>
    </message>
    <message>
        <source>Voice talk exception.</source>
        <translation>Anomalie de l&apos;interphone.</translation>
    </message>
</context>
<context>
    <name>CElectronicMap</name>
    <message>
        <source>Use multiple keywords separated by spaces.</source>
        <translation>Séparez les mots-clés par des espaces.</translation>
    </message>
    <message>
        <source>Search hotspot...</source>
        <translation>Rechercher un point actif...</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>Tout développer</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Tout réduire</translation>
    </message>
    <message>
        <source>There is not the map file.</source>
        <translation>Le fichier de carte n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The map picture is too large.</source>
        <translation>L&apos;image de la carte est trop grande.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>It will delete the hotspots and hotregions on this map.Are you sure you want to delete this map?</source>
        <translation>Les points actifs et les zones actives de cette carte seront supprimés. Voulez-vous vraiment supprimer cette carte ?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this hotspot?</source>
        <translation>Voulez-vous vraiment supprimer ce point actif ?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the hotregions?</source>
        <translation>Voulez-vous vraiment supprimer les zones actives ?</translation>
    </message>
    <message>
        <source>There is no camera.</source>
        <translation>Aucune caméra.</translation>
    </message>
    <message>
        <source>Add Hotspot</source>
        <translation>Ajouter un point actif</translation>
    </message>
    <message>
        <source>There is no camera, or all cameras connected with the hotspots.</source>
        <translation>Aucune caméra, ou toutes les caméras sont déjà liées à des points actifs.</translation>
    </message>
    <message>
        <source>Modify Hotspot</source>
        <translation>Modifier le point actif</translation>
    </message>
    <message>
        <source>There is no map.</source>
        <translation>Aucune carte.</translation>
    </message>
    <message>
        <source>Add HotRegion</source>
        <translation>Ajouter une zone active</translation>
    </message>
    <message>
        <source>There is no map, or all maps connected with the hotregions.</source>
        <translation>Aucune carte, ou toutes les cartes sont déjà liées à des zones actives.</translation>
    </message>
    <message>
        <source>Modify HotRegion</source>
        <translation>Modifier la zone active</translation>
    </message>
    <message>
        <source>Only the cameras of this map&apos;s group can be placed on it.</source>
        <translation>Seules les caméras du groupe de cette carte peuvent y être placées.</translation>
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
        <translation>Ajustement optimal</translation>
    </message>
    <message>
        <source>Add a map</source>
        <translation>Ajouter carte</translation>
    </message>
    <message>
        <source>There is not the map file.</source>
        <translation>Le fichier de carte n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>Effacer l&apos;alarme</translation>
    </message>
    <message>
        <source>Return to Parent Map</source>
        <translation>Retour à la carte parente</translation>
    </message>
    <message>
        <source>Map View</source>
        <translation>Vue carte</translation>
    </message>
    <message>
        <source>Edit Map</source>
        <translation>Modifier la carte</translation>
    </message>
    <message>
        <source>Modify Emap</source>
        <translation>Modifier la carte</translation>
    </message>
    <message>
        <source>Remove Emap</source>
        <translation>Supprimer la carte</translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation>Ajouter une caméra</translation>
    </message>
    <message>
        <source>Modify Camera</source>
        <translation>Modifier la caméra</translation>
    </message>
    <message>
        <source>Remove Camera</source>
        <translation>Supprimer la caméra</translation>
    </message>
    <message>
        <source>Add HotRegion</source>
        <translation>Ajouter une zone active</translation>
    </message>
    <message>
        <source>Modify HotRegion</source>
        <translation>Modifier la zone active</translation>
    </message>
    <message>
        <source>Remove HotRegion</source>
        <translation>Supprimer la zone active</translation>
    </message>
</context>
<context>
    <name>CHotRegionNode</name>
    <message>
        <source>HotRegion</source>
        <translation>Zone active</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Go to map</source>
        <translation>Aller à la carte</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>Effacer l&apos;alarme</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifier</translation>
    </message>
</context>
<context>
    <name>CArrayQuickConfigDlg</name>
    <message>
        <source>Failed to quick create array.</source>
        <translation>Échec de la création rapide de la grappe.</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Le nom ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Device is quick-creating array now...</source>
        <translation>L&apos;appareil crée rapidement la grappe...</translation>
    </message>
    <message>
        <source>Quick create array successfully.</source>
        <translation>Création rapide de la grappe réussie.</translation>
    </message>
    <message>
        <source>Quick create array abnormally.</source>
        <translation>La création rapide de la grappe s&apos;est terminée anormalement.</translation>
    </message>
</context>
<context>
    <name>CArrayQuickConfigDlgClass</name>
    <message>
        <source>Array Name:</source>
        <translation>Nom de la grappe :</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>État :</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Progression :</translation>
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
        <translation>Le nom ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Failed to create array!</source>
        <translation>Échec de la création de la grappe !</translation>
    </message>
    <message>
        <source>Create array succeed.</source>
        <translation>Grappe créée.</translation>
    </message>
    <message>
        <source>Failed to get the information of physical disk!</source>
        <translation>Échec de l&apos;obtention des informations du disque physique !</translation>
    </message>
    <message>
        <source>Quickly Initialize</source>
        <translation>Initialisation rapide</translation>
    </message>
    <message>
        <source>Foreground Initialize</source>
        <translation>Initialisation au premier plan</translation>
    </message>
    <message>
        <source>Background Initialize</source>
        <translation>Initialisation en arrière-plan</translation>
    </message>
    <message>
        <source>Not Initialized</source>
        <translation>Non initialisé</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disque %1</translation>
    </message>
</context>
<context>
    <name>CCreateArrayDlgClass</name>
    <message>
        <source>Array Name:</source>
        <translation>Nom de la grappe :</translation>
    </message>
    <message>
        <source>Array Type:</source>
        <translation>Type de grappe :</translation>
    </message>
    <message>
        <source>Initialize Type:</source>
        <translation>Type d&apos;initialisation :</translation>
    </message>
    <message>
        <source>Physical Disk:</source>
        <translation>Disque physique :</translation>
    </message>
    <message>
        <source>Array Capacity(GB):</source>
        <translation>Capacité grappe (Go) :</translation>
    </message>
</context>
<context>
    <name>CCreateVirtualDiskDlg</name>
    <message>
        <source>Quickly Initialize</source>
        <translation>Initialisation rapide</translation>
    </message>
    <message>
        <source>Foreground Initialize</source>
        <translation>Initialisation au premier plan</translation>
    </message>
    <message>
        <source>Background Initialize</source>
        <translation>Initialisation en arrière-plan</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Capacity(GB)</source>
        <translation>Capacité (Go)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Allocated</source>
        <translation>Alloué</translation>
    </message>
    <message>
        <source>Unallocated</source>
        <translation>Non alloué</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Le nom ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Capacity cannot be empty.</source>
        <translation>La capacité ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Failed to create virtual disk!</source>
        <translation>Échec de la création du disque virtuel !</translation>
    </message>
    <message>
        <source>Create virtual disk succeed.</source>
        <translation>Disque virtuel créé.</translation>
    </message>
    <message>
        <source>Delete Virtual Disk</source>
        <translation>Supprimer le disque virtuel</translation>
    </message>
    <message>
        <source>Delete virtual disk will make all the data of the virtual disk lost,are you sure you want to continue?</source>
        <translation>La suppression du disque virtuel entraînera la perte de toutes ses données. Voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <source>Failed to delete virtual disk!</source>
        <translation>Échec de la suppression du disque virtuel !</translation>
    </message>
    <message>
        <source>Delete virtual disk succeed.</source>
        <translation>Disque virtuel supprimé.</translation>
    </message>
    <message>
        <source>Failed to get array capacity allocation information!</source>
        <translation>Échec de l&apos;obtention des informations d&apos;allocation de capacité de la grappe !</translation>
    </message>
    <message>
        <source>Failed to get the information of virtual disk!</source>
        <translation>Échec de l&apos;obtention des informations du disque virtuel !</translation>
    </message>
</context>
<context>
    <name>CCreateVirtualDiskDlgClass</name>
    <message>
        <source>Array Name:</source>
        <translation>Nom de la grappe :</translation>
    </message>
    <message>
        <source>Virtual Disk Name:</source>
        <translation>Nom du disque virtuel :</translation>
    </message>
    <message>
        <source>Capacity(GB):</source>
        <translation>Capacité (Go) :</translation>
    </message>
    <message>
        <source>Initialize Type:</source>
        <translation>Type d&apos;initialisation :</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
</context>
<context>
    <name>CMigrateArrayDlg</name>
    <message>
        <source>Disk %1</source>
        <translation>Disque %1</translation>
    </message>
    <message>
        <source>Failed to migrate array!</source>
        <translation>Échec de la migration de la grappe !</translation>
    </message>
    <message>
        <source>This array cannot migrate to another RAID level.</source>
        <translation>Cette grappe ne peut pas migrer vers un autre niveau RAID.</translation>
    </message>
</context>
<context>
    <name>CMigrateArrayDlgClass</name>
    <message>
        <source>Array Name:</source>
        <translation>Nom de la grappe :</translation>
    </message>
    <message>
        <source>Array Type:</source>
        <translation>Type de grappe :</translation>
    </message>
    <message>
        <source>Array Disk:</source>
        <translation>Disque de la grappe :</translation>
    </message>
    <message>
        <source>Physical Disk:</source>
        <translation>Disque physique :</translation>
    </message>
</context>
<context>
    <name>CRaidConfigDlg</name>
    <message>
        <source>HDD No.</source>
        <translation>N° disque dur</translation>
    </message>
    <message>
        <source>Capacity(GB)</source>
        <translation>Capacité (Go)</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>Grappe</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>N° de série</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Free Space(GB)/Capacity(GB)</source>
        <translation>Espace libre (Go)/Capacité (Go)</translation>
    </message>
    <message>
        <source>Physical Disk</source>
        <translation>Disque physique</translation>
    </message>
    <message>
        <source>Spare Disk</source>
        <translation>Disque de secours</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Tâche</translation>
    </message>
    <message>
        <source>Open Upgrade File</source>
        <translation>Ouvrir le fichier de mise à jour</translation>
    </message>
    <message>
        <source>Upgrade Files</source>
        <translation>Fichiers de mise à jour</translation>
    </message>
    <message>
        <source>Failure to obtain raid capability set! Error code:</source>
        <translation>Échec de l&apos;obtention des capacités RAID ! Code d&apos;erreur :</translation>
    </message>
    <message>
        <source>Failed to get the information of physical disk!</source>
        <translation>Échec de l&apos;obtention des informations du disque physique !</translation>
    </message>
    <message>
        <source>Failed to get the information of array!</source>
        <translation>Échec de l&apos;obtention des informations de la grappe !</translation>
    </message>
    <message>
        <source>Failed to get the information of virtual disk!</source>
        <translation>Échec de l&apos;obtention des informations du disque virtuel !</translation>
    </message>
    <message>
        <source>Non-Spare</source>
        <translation>Non secours</translation>
    </message>
    <message>
        <source>Set Spare</source>
        <translation>Définir en secours</translation>
    </message>
    <message>
        <source>Quick Config</source>
        <translation>Config. rapide</translation>
    </message>
    <message>
        <source>Create Array</source>
        <translation>Créer une grappe</translation>
    </message>
    <message>
        <source>Failed to set the disk as Non-spare disk!</source>
        <translation>Échec du retrait du disque comme disque de secours !</translation>
    </message>
    <message>
        <source>Delete Array</source>
        <translation>Supprimer la grappe</translation>
    </message>
    <message>
        <source>Delete array will make all the data of the array lost,are you sure you want to continue?</source>
        <translation>La suppression de la grappe entraînera la perte de toutes ses données. Voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <source>Failed to delete array!</source>
        <translation>Échec de la suppression de la grappe !</translation>
    </message>
    <message>
        <source>Delete array succeed.</source>
        <translation>Grappe supprimée.</translation>
    </message>
    <message>
        <source>Rebuild Array</source>
        <translation>Reconstruire la grappe</translation>
    </message>
    <message>
        <source>Migrate Array</source>
        <translation>Migrer la grappe</translation>
    </message>
    <message>
        <source>Failed to get array capacity allocation information!</source>
        <translation>Échec de l&apos;obtention des informations d&apos;allocation de capacité de la grappe !</translation>
    </message>
    <message>
        <source>Create Virtual Disk</source>
        <translation>Créer un disque virtuel</translation>
    </message>
    <message>
        <source>Failed to fix virtual disk!</source>
        <translation>Échec de la réparation du disque virtuel !</translation>
    </message>
    <message>
        <source>Fix virtual disk succeed.</source>
        <translation>Disque virtuel réparé.</translation>
    </message>
    <message>
        <source>Delete Virtual Disk</source>
        <translation>Supprimer le disque virtuel</translation>
    </message>
    <message>
        <source>Delete virtual disk will make all the data of the virtual disk lost,are you sure you want to continue?</source>
        <translation>La suppression du disque virtuel entraînera la perte de toutes ses données. Voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <source>Failed to delete virtual disk!</source>
        <translation>Échec de la suppression du disque virtuel !</translation>
    </message>
    <message>
        <source>Delete virtual disk succeed.</source>
        <translation>Disque virtuel supprimé.</translation>
    </message>
    <message>
        <source>Failed to get the information of RAID adapter!</source>
        <translation>Échec de l&apos;obtention des informations de l&apos;adaptateur RAID !</translation>
    </message>
    <message>
        <source>Save RAID adapter information succeed.</source>
        <translation>Informations de l&apos;adaptateur RAID sauvegardées.</translation>
    </message>
    <message>
        <source>Failed to save RAID adapter information!</source>
        <translation>Échec de la sauvegarde des informations de l&apos;adaptateur RAID !</translation>
    </message>
    <message>
        <source>Upgrade failed!</source>
        <translation>Échec de la mise à jour !</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Upgrade is successful, please reboot remote device.</source>
        <translation>Mise à jour réussie, veuillez redémarrer l&apos;appareil distant.</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Échec du redémarrage !</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>Redémarrage réussi.</translation>
    </message>
    <message>
        <source>Rescan raid succeed.</source>
        <translation>Réanalyse du RAID réussie.</translation>
    </message>
    <message>
        <source>Rescan raid failed.</source>
        <translation>Échec de la réanalyse du RAID.</translation>
    </message>
    <message>
        <source>Rescan raid, please don&apos;t close the window...</source>
        <translation>Réanalyse du RAID, veuillez ne pas fermer la fenêtre...</translation>
    </message>
    <message>
        <source>The device is not support.</source>
        <translation>L&apos;appareil ne le prend pas en charge.</translation>
    </message>
    <message>
        <source>Unplug disk succeed.</source>
        <translation>Disque retiré en toute sécurité.</translation>
    </message>
    <message>
        <source>Unplug disk failed.</source>
        <translation>Échec du retrait sécurisé du disque.</translation>
    </message>
    <message>
        <source>Unplug disk, please don&apos;t close the window...</source>
        <translation>Retrait du disque, veuillez ne pas fermer la fenêtre...</translation>
    </message>
    <message>
        <source>The array is not exist.</source>
        <translation>La grappe n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Network is broken, unknown status.</source>
        <translation>Réseau interrompu, état inconnu.</translation>
    </message>
    <message>
        <source>Document language upgrade version does not match.</source>
        <translation>La langue du fichier de mise à jour ne correspond pas.</translation>
    </message>
</context>
<context>
    <name>CRaidConfigDlgClass</name>
    <message>
        <source>Physical Disk</source>
        <translation>Disque physique</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Réanalyser</translation>
    </message>
    <message>
        <source>Quick Config</source>
        <translation>Config. rapide</translation>
    </message>
    <message>
        <source>Create Array</source>
        <translation>Créer grappe</translation>
    </message>
    <message>
        <source>Set Spare</source>
        <translation>Définir en secours</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>Grappe</translation>
    </message>
    <message>
        <source>Unplug savely</source>
        <translation>Retrait sécurisé</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Rebuild</source>
        <translation>Reconstruire</translation>
    </message>
    <message>
        <source>Migrate</source>
        <translation>Migrer</translation>
    </message>
    <message>
        <source>Create VD</source>
        <translation>Créer un DV</translation>
    </message>
    <message>
        <source>Virtual Disk</source>
        <translation>Disque virtuel</translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Réparer</translation>
    </message>
    <message>
        <source>RAID Adapter</source>
        <translation>Adaptateur RAID</translation>
    </message>
    <message>
        <source>Adapter Information</source>
        <translation>Informations de l&apos;adaptateur</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version :</translation>
    </message>
    <message>
        <source>Interface Number:</source>
        <translation>Nombre d&apos;interfaces :</translation>
    </message>
    <message>
        <source>Interface Type:</source>
        <translation>Type d&apos;interface :</translation>
    </message>
    <message>
        <source>Array Number:</source>
        <translation>Nombre de grappes :</translation>
    </message>
    <message>
        <source>Virtual Disk Number:</source>
        <translation>Nombre de disques virtuels :</translation>
    </message>
    <message>
        <source>RAID Type:</source>
        <translation>Type de RAID :</translation>
    </message>
    <message>
        <source>Migrate Supported:</source>
        <translation>Migration prise en charge :</translation>
    </message>
    <message>
        <source>Expand Supported:</source>
        <translation>Extension prise en charge :</translation>
    </message>
    <message>
        <source>Auto Rebuild</source>
        <translation>Reconstruction auto</translation>
    </message>
    <message>
        <source>Adapter Upgrade</source>
        <translation>Mise à jour de l&apos;adaptateur</translation>
    </message>
    <message>
        <source>Upgrade File:</source>
        <translation>Fichier de mise à jour :</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Progression :</translation>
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
        <translation>Disque %1</translation>
    </message>
    <message>
        <source>Failed to rebuild array!</source>
        <translation>Échec de la reconstruction de la grappe !</translation>
    </message>
    <message>
        <source>Rebuild array succeed.</source>
        <translation>Grappe reconstruite.</translation>
    </message>
</context>
<context>
    <name>CRebuildArrayDlgClass</name>
    <message>
        <source>Array Name:</source>
        <translation>Nom de la grappe :</translation>
    </message>
    <message>
        <source>Array Type:</source>
        <translation>Type de grappe :</translation>
    </message>
    <message>
        <source>Array Disk:</source>
        <translation>Disque de la grappe :</translation>
    </message>
    <message>
        <source>Physical Disk:</source>
        <translation>Disque physique :</translation>
    </message>
</context>
<context>
    <name>CSetSpareDlg</name>
    <message>
        <source>Disk %1</source>
        <translation>Disque %1</translation>
    </message>
    <message>
        <source>Failed to set spare disk!</source>
        <translation>Échec de la définition du disque de secours !</translation>
    </message>
    <message>
        <source>Set spare disk succeed.</source>
        <translation>Disque de secours défini.</translation>
    </message>
</context>
<context>
    <name>CSetSpareDlgClass</name>
    <message>
        <source>Physical Disk:</source>
        <translation>Disque physique :</translation>
    </message>
    <message>
        <source>Spare Disk Type:</source>
        <translation>Disque de secours :</translation>
    </message>
    <message>
        <source>Global Spare Disk</source>
        <translation>Disque de secours global</translation>
    </message>
</context>
<context>
    <name>CDecoderOutputDialog</name>
    <message>
        <source>Modify Decoder Output</source>
        <translation>Modifier la sortie du décodeur</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>The output name cannot be empty.</source>
        <translation>Le nom de la sortie ne peut pas être vide.</translation>
    </message>
</context>
<context>
    <name>DlgTVWallDecOut</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Output Name:</source>
        <translation>Nom de la sortie :</translation>
    </message>
    <message>
        <source>Video Format:</source>
        <translation>Format vidéo :</translation>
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
        <translation>Format d&apos;affichage :</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Résolution :</translation>
    </message>
</context>
<context>
    <name>Monitor</name>
    <message>
        <source>Start Decode</source>
        <translation>Démarrer le décodage</translation>
    </message>
    <message>
        <source>Stop Decode</source>
        <translation>Arrêter le décodage</translation>
    </message>
    <message>
        <source>Start Cycle Decode</source>
        <translation>Démarrer le décodage cyclique</translation>
    </message>
    <message>
        <source>Stop Cycle Decode</source>
        <translation>Arrêter le décodage cyclique</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Activer le son</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Couper le son</translation>
    </message>
</context>
<context>
    <name>TvwallModeConfig</name>
    <message>
        <source>BNC Mode</source>
        <translation>Mode BNC</translation>
    </message>
    <message>
        <source>VGA &amp;&amp; HDMI &amp;&amp; DVI Mode</source>
        <translation>Mode VGA &amp;&amp; HDMI &amp;&amp; DVI</translation>
    </message>
    <message>
        <source>Mixed Mode</source>
        <translation>Mode mixte</translation>
    </message>
    <message>
        <source>Select Mode</source>
        <translation>Choisir le mode</translation>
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
        <translation>Une division</translation>
    </message>
    <message>
        <source>Four Division</source>
        <translation>Quatre divisions</translation>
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
        <translation>Aligner à gauche</translation>
    </message>
    <message>
        <source>Align Rights</source>
        <translation>Aligner à droite</translation>
    </message>
    <message>
        <source>Align Tops</source>
        <translation>Aligner en haut</translation>
    </message>
    <message>
        <source>Align Bottoms</source>
        <translation>Aligner en bas</translation>
    </message>
    <message>
        <source>Make Same Horizontal Space</source>
        <translation>Même espacement horizontal</translation>
    </message>
    <message>
        <source>Make Same Vertical Space</source>
        <translation>Même espacement vertical</translation>
    </message>
    <message>
        <source>Make Same Width</source>
        <translation>Même largeur</translation>
    </message>
    <message>
        <source>Make Same Height</source>
        <translation>Même hauteur</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>Tout développer</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Tout réduire</translation>
    </message>
    <message>
        <source>The monitor existing.</source>
        <translation>Le moniteur existe déjà.</translation>
    </message>
    <message>
        <source>No Available Decode Channels.</source>
        <translation>Aucun canal de décodage disponible.</translation>
    </message>
    <message>
        <source>VQ7100RT only support output at the same time.</source>
        <translation>Le VQ7100RT ne prend en charge qu&apos;une sortie à la fois.</translation>
    </message>
    <message>
        <source>Dynamic decode configuration save failed!</source>
        <translation>Échec de la sauvegarde de la configuration du décodage dynamique !</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Sauvegarde...</translation>
    </message>
    <message>
        <source>The layout is still being saved. The wall can be edited again once the decoders answer.</source>
        <translation>La disposition est encore en cours de sauvegarde. Le mur TV pourra être modifié de nouveau dès que les décodeurs auront répondu.</translation>
    </message>
    <message>
        <source>Start Dynamic Decode</source>
        <translation>Démarrer le décodage dynamique</translation>
    </message>
    <message>
        <source>Camera is not online.</source>
        <translation>La caméra n&apos;est pas en ligne.</translation>
    </message>
    <message>
        <source>Zero channel is not support.</source>
        <translation>Le canal zéro n&apos;est pas pris en charge.</translation>
    </message>
    <message>
        <source>Start Cycle Decode</source>
        <translation>Démarrer le décodage cyclique</translation>
    </message>
    <message>
        <source>Unknow error!</source>
        <translation>Erreur inconnue !</translation>
    </message>
    <message>
        <source>Can not get enable decode channel!</source>
        <translation>Impossible d&apos;obtenir un canal de décodage activé !</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Échec de la connexion !</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Layout saved on %1; not sent to %2.</source>
        <translation>Disposition sauvegardée sur %1 ; non envoyée à %2.</translation>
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
        <translation>Gestion des décodeurs</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Opérateur</translation>
    </message>
    <message>
        <source>Preview Mode</source>
        <translation>Mode aperçu</translation>
    </message>
    <message>
        <source>Alarm Mode</source>
        <translation>Mode alarme</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>Contrôle PTZ</translation>
    </message>
    <message>
        <source>Start Decode</source>
        <translation>Démarrer le décodage</translation>
    </message>
    <message>
        <source>Stop Decode</source>
        <translation>Arrêter le décodage</translation>
    </message>
    <message>
        <source>Start Cycle Decode</source>
        <translation>Démarrer le décodage cyclique</translation>
    </message>
    <message>
        <source>Stop Cycle Decode</source>
        <translation>Arrêter le décodage cyclique</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sauvegarder</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>AddDVRWidgetClass</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Private Domain</source>
        <translation>Domaine privé</translation>
    </message>
    <message>
        <source>Add Thrid-Party IPC</source>
        <translation>Ajouter une IPC tierce</translation>
    </message>
    <message>
        <source>Nick Name:</source>
        <translation>Surnom :</translation>
    </message>
    <message>
        <source>Protocol Type:</source>
        <translation>Type de protocole :</translation>
    </message>
    <message>
        <source>IP Server</source>
        <translation>Serveur IP</translation>
    </message>
    <message>
        <source>OmDDNS</source>
        <translation>OmDDNS</translation>
    </message>
    <message>
        <source>Login Type:</source>
        <translation>Type de connexion :</translation>
    </message>
    <message>
        <source>IP/DDNS</source>
        <translation>IP/DDNS</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID de l&apos;appareil</translation>
    </message>
    <message>
        <source>IP/DDNS:</source>
        <translation>IP/DDNS :</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port :</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Nom de l&apos;appareil :</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Factroy Type:</source>
        <translation>Type de fabricant :</translation>
    </message>
    <message>
        <source>Channel Number:</source>
        <translation>Canaux :</translation>
    </message>
    <message>
        <source>Import to Group</source>
        <translation>Importer dans le groupe</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>N° de série de l&apos;appareil :</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>ID de l&apos;appareil :</translation>
    </message>
    <message>
        <source>Device Name / Serial No.</source>
        <translation>Nom de l&apos;appareil / n° de série</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>Adresse du serveur :</translation>
    </message>
    <message>
        <source>Server Port:</source>
        <translation>Port du serveur :</translation>
    </message>
    <message>
        <source>Device Domain Name:</source>
        <translation>Nom de domaine de l&apos;appareil :</translation>
    </message>
</context>
<context>
    <name>CAddDeviceThread</name>
    <message>
        <source>Add Device</source>
        <translation>Ajouter un appareil</translation>
    </message>
    <message>
        <source>Add Decoder</source>
        <translation>Ajouter un décodeur</translation>
    </message>
    <message>
        <source>Add NVR</source>
        <translation>Ajouter un NVR</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>Échec de la connexion à l&apos;appareil.</translation>
    </message>
    <message>
        <source>Import Camera</source>
        <translation>Importer des caméras</translation>
    </message>
</context>
<context>
    <name>CAddDvrLoginThread</name>
    <message>
        <source>Please wait...</source>
        <translation>Veuillez patienter...</translation>
    </message>
</context>
<context>
    <name>CBasePlayWnd</name>
    <message>
        <source>Player</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Start Local Playback</source>
        <translation>Démarrer la lecture locale</translation>
    </message>
    <message>
        <source>Stop Local Playback</source>
        <translation>Arrêter la lecture locale</translation>
    </message>
    <message>
        <source>Start playback failed!</source>
        <translation>Échec du démarrage de la lecture !</translation>
    </message>
    <message>
        <source>Select Video File</source>
        <translation>Choisir un fichier vidéo</translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation>Fichiers vidéo</translation>
    </message>
    <message>
        <source>The video file does not support voice.</source>
        <translation>Le fichier vidéo ne prend pas en charge le son.</translation>
    </message>
    <message>
        <source>Snapshot failed!</source>
        <translation>Échec de la capture !</translation>
    </message>
</context>
<context>
    <name>CBasePreviewPlayFrame</name>
    <message>
        <source>Start Preview Record</source>
        <translation>Démarrer l&apos;enregistrement de l&apos;aperçu</translation>
    </message>
    <message>
        <source>Stop Preview Record</source>
        <translation>Arrêter l&apos;enregistrement de l&apos;aperçu</translation>
    </message>
</context>
<context>
    <name>CBroadCastThread</name>
    <message>
        <source>Stop Broadcast</source>
        <translation>Arrêter la diffusion</translation>
    </message>
    <message>
        <source>No broadcast privilege.</source>
        <translation>Aucun droit de diffusion.</translation>
    </message>
    <message>
        <source>Start broadcast failed!</source>
        <translation>Échec du démarrage de la diffusion !</translation>
    </message>
    <message>
        <source>Start Broadcast</source>
        <translation>Démarrer la diffusion</translation>
    </message>
</context>
<context>
    <name>CBroadCastWidget</name>
    <message>
        <source>Broadcast</source>
        <translation>Diffusion</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Traitement...</translation>
    </message>
    <message>
        <source>Start broadcast succeed.</source>
        <translation>Diffusion démarrée.</translation>
    </message>
    <message>
        <source>Stop broadcast succeed.</source>
        <translation>Diffusion arrêtée.</translation>
    </message>
</context>
<context>
    <name>CConfirmUpgradeDialog</name>
    <message>
        <source>Upgrade now?</source>
        <translation>Mettre à jour maintenant ?</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Password mismatch!</source>
        <translation>Mot de passe non concordant !</translation>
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
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Config.</translation>
    </message>
    <message>
        <source>Show online devices</source>
        <translation>Appareils en ligne</translation>
    </message>
</context>
<context>
    <name>CDevinfoMoreWidget</name>
    <message>
        <source>Get Device information failed.</source>
        <translation>Échec de l&apos;obtention des informations de l&apos;appareil.</translation>
    </message>
    <message>
        <source>Get Disk Capacity information failed.</source>
        <translation>Échec de l&apos;obtention des informations de capacité des disques.</translation>
    </message>
    <message>
        <source>Total Disk Capacity(GB):</source>
        <translation>Capacité totale des disques (Go) :</translation>
    </message>
    <message>
        <source>Total Free Space(GB):</source>
        <translation>Espace libre total (Go) :</translation>
    </message>
</context>
<context>
    <name>CDisplayPicture</name>
    <message>
        <source>Local Snapshots</source>
        <translation>Captures locales</translation>
    </message>
    <message>
        <source>The start time should be earlier than  end time.</source>
        <translation>L&apos;heure de début doit précéder l&apos;heure de fin.</translation>
    </message>
    <message>
        <source>Only support the snapshot query within one month period.</source>
        <translation>La recherche de captures est limitée à une période d&apos;un mois.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Chemin :</translation>
    </message>
    <message>
        <source>Create Time:</source>
        <translation>Date de création :</translation>
    </message>
    <message>
        <source>Size(KB):</source>
        <translation>Taille (Ko) :</translation>
    </message>
    <message>
        <source>The size of file(s) should be less than 5M.</source>
        <translation>La taille du ou des fichiers doit être inférieure à 5 Mo.</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>Supprimer le fichier</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected files?</source>
        <translation>Voulez-vous vraiment supprimer les fichiers sélectionnés ?</translation>
    </message>
    <message>
        <source>Remove file failed!</source>
        <translation>Échec de la suppression du fichier !</translation>
    </message>
    <message>
        <source>No backup capture file privilege.</source>
        <translation>Aucun droit de sauvegarde des fichiers de capture.</translation>
    </message>
    <message>
        <source>Please choose a picture.</source>
        <translation>Veuillez choisir une image.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Some files are already exist, do you want overwrite them?</source>
        <translation>Certains fichiers existent déjà, voulez-vous les écraser ?</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Écriture...</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>Fichiers image</translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation>Fichiers vidéo</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Sauvegarder sous</translation>
    </message>
    <message>
        <source>Save as successed.</source>
        <translation>Sauvegarde sous un autre nom réussie.</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>Fichiers :</translation>
    </message>
    <message>
        <source>Save as failed!</source>
        <translation>Échec de la sauvegarde sous un autre nom !</translation>
    </message>
</context>
<context>
    <name>CDisplayPlayBackVideo</name>
    <message>
        <source>Size(MB):</source>
        <translation>Taille (Mo) :</translation>
    </message>
    <message>
        <source>Local Clips</source>
        <translation>Clips locaux</translation>
    </message>
    <message>
        <source>No backup record file privilege.</source>
        <translation>Aucun droit de sauvegarde des fichiers d&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Please choose a clip.</source>
        <translation>Veuillez choisir un clip.</translation>
    </message>
    <message>
        <source>The size of file(s) should be less then 5M.</source>
        <translation>La taille du ou des fichiers doit être inférieure à 5 Mo.</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrement</translation>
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
        <translation>Le nom ne peut pas être vide.</translation>
    </message>
    <message>
        <source>This group name already exist.</source>
        <translation>Ce nom de groupe existe déjà.</translation>
    </message>
</context>
<context>
    <name>CGuideDialog</name>
    <message>
        <source>Guide</source>
        <translation>Assistant</translation>
    </message>
    <message>
        <source>Entering Guide</source>
        <translation>Accès à l&apos;assistant</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>CGuideDialogClass</name>
    <message>
        <source>Welcome to the Vantic monitoring camera add Wizard</source>
        <translation>Bienvenue dans l&apos;assistant d&apos;ajout de caméras de surveillance de Vantic</translation>
    </message>
    <message>
        <source>This wizard helps you configure Vantic needed to run the monitoring camera are added,to ensure the normal operation of.</source>
        <translation>Cet assistant vous aide à ajouter les caméras de surveillance dont Vantic a besoin pour fonctionner normalement.</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Ajouter un appareil</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Ajouter un groupe</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Add Success</source>
        <translation>Ajout réussi</translation>
    </message>
    <message>
        <source>Device management or import camera all can add device</source>
        <translation>La gestion des appareils comme l&apos;import de caméras permettent d&apos;ajouter des appareils</translation>
    </message>
    <message>
        <source>This software is a packet based on control camera management</source>
        <translation>Ce logiciel gère les caméras par groupes</translation>
    </message>
    <message>
        <source>Please choose to import into group of monitoring camera are introduced</source>
        <translation>Veuillez choisir le groupe dans lequel importer les caméras de surveillance</translation>
    </message>
    <message>
        <source>Add camera success!</source>
        <translation>Caméra ajoutée !</translation>
    </message>
</context>
<context>
    <name>CImportComboBoxModel</name>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
</context>
<context>
    <name>CImportDevTree</name>
    <message>
        <source>Login failed!</source>
        <translation>Échec de la connexion !</translation>
    </message>
</context>
<context>
    <name>CImportGroupWidget</name>
    <message>
        <source>No add group privilege.</source>
        <translation>Aucun droit d&apos;ajout de groupe.</translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation>Le nombre maximal de groupes est atteint.</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Ajouter un groupe</translation>
    </message>
    <message>
        <source>No modify group privilege.</source>
        <translation>Aucun droit de modification de groupe.</translation>
    </message>
    <message>
        <source>Modify Group</source>
        <translation>Modifier le groupe</translation>
    </message>
    <message>
        <source>No modify stream privilege.</source>
        <translation>Aucun droit de modification de flux.</translation>
    </message>
    <message>
        <source>Modify Camera</source>
        <translation>Modifier la caméra</translation>
    </message>
    <message>
        <source>No remove stream privilege.</source>
        <translation>Aucun droit de suppression de flux.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>This camera is at preview or playback. Are you sure want to delete?</source>
        <translation>Cette caméra est en aperçu ou en lecture. Voulez-vous vraiment la supprimer ?</translation>
    </message>
    <message>
        <source>Remove Camera</source>
        <translation>Supprimer la caméra</translation>
    </message>
    <message>
        <source>No remove group privilege.</source>
        <translation>Aucun droit de suppression de groupe.</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback in this group. Are you sure want to delete?</source>
        <translation>Une caméra de ce groupe est en aperçu ou en lecture. Voulez-vous vraiment le supprimer ?</translation>
    </message>
    <message>
        <source>Are you sure want to delete?</source>
        <translation>Voulez-vous vraiment supprimer ?</translation>
    </message>
    <message>
        <source>Remove Group</source>
        <translation>Supprimer le groupe</translation>
    </message>
    <message>
        <source>No operate stream privilege.</source>
        <translation>Aucun droit d&apos;opération sur les flux.</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback in this group.</source>
        <translation>Une caméra de ce groupe est en aperçu ou en lecture.</translation>
    </message>
    <message>
        <source>Move cameras failed!</source>
        <translation>Échec du déplacement des caméras !</translation>
    </message>
    <message>
        <source>This group has maximum cameras.</source>
        <translation>Ce groupe contient déjà le nombre maximal de caméras.</translation>
    </message>
    <message>
        <source>The failed cameras(s) are:</source>
        <translation>Caméras en échec :</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Update Camera Name</source>
        <translation>Renommer la caméra</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>Tout développer</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Tout réduire</translation>
    </message>
    <message>
        <source>Update camera name failed!</source>
        <translation>Échec du changement de nom de la caméra !</translation>
    </message>
</context>
<context>
    <name>CImportGroupWidgetClass</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>CImportStream</name>
    <message>
        <source>Please select a group.</source>
        <translation>Veuillez sélectionner un groupe.</translation>
    </message>
    <message>
        <source>Please select a single group.</source>
        <translation>Veuillez sélectionner un seul groupe.</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Échec de l&apos;import !</translation>
    </message>
    <message>
        <source>Already has maximum cameras.</source>
        <translation>Le nombre maximal de caméras est déjà atteint.</translation>
    </message>
    <message>
        <source>This group has maximum cameras.</source>
        <translation>Ce groupe contient déjà le nombre maximal de caméras.</translation>
    </message>
    <message>
        <source>The failed channel(s) are:</source>
        <translation>Canaux en échec :</translation>
    </message>
    <message>
        <source>The selected channel(s) are already existed in the group.</source>
        <translation>Le ou les canaux sélectionnés existent déjà dans le groupe.</translation>
    </message>
    <message>
        <source>All channel(s) of this device are already existed in the group.</source>
        <translation>Tous les canaux de cet appareil existent déjà dans le groupe.</translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation>Import réussi !</translation>
    </message>
    <message>
        <source>Please select camera.</source>
        <translation>Veuillez sélectionner une caméra.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Some camera under this group is being previewed. Are you sure to stop?</source>
        <translation>Une caméra de ce groupe est en aperçu. Voulez-vous vraiment l&apos;arrêter ?</translation>
    </message>
    <message>
        <source>Import Camera</source>
        <translation>Importer des caméras</translation>
    </message>
    <message>
        <source>This Group is cycle previewing. Are you sure to stop?</source>
        <translation>Ce groupe est en aperçu cyclique. Voulez-vous vraiment l&apos;arrêter ?</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>Échec de la connexion à l&apos;appareil.</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>Le nombre maximal d&apos;appareils est atteint.</translation>
    </message>
    <message>
        <source>Add DVR</source>
        <translation>Ajouter un DVR</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Ajouter un appareil</translation>
    </message>
    <message>
        <source>No modify device privilege.</source>
        <translation>Aucun droit de modification d&apos;appareil.</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Paramètres de connexion</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Modify Device</source>
        <translation>Modifier l&apos;appareil</translation>
    </message>
    <message>
        <source>No remove device privilege.</source>
        <translation>Aucun droit de suppression d&apos;appareil.</translation>
    </message>
    <message>
        <source>There is some channel at preview or playback in this device. Are you sure to delete?</source>
        <translation>Un canal de cet appareil est en aperçu ou en lecture. Voulez-vous vraiment le supprimer ?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected device?</source>
        <translation>Voulez-vous vraiment supprimer l&apos;appareil sélectionné ?</translation>
    </message>
    <message>
        <source>Remove Device</source>
        <translation>Supprimer l&apos;appareil</translation>
    </message>
    <message>
        <source>No add group privilege.</source>
        <translation>Aucun droit d&apos;ajout de groupe.</translation>
    </message>
    <message>
        <source>No remote config privilege.</source>
        <translation>Aucun droit de configuration à distance.</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Échec de la connexion !</translation>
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
        <translation>Choisir l&apos;appareil</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Ajouter un appareil</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>Tout développer</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Tout réduire</translation>
    </message>
    <message>
        <source>Import Select</source>
        <translation>Importer la sélection</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>Tout importer</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
</context>
<context>
    <name>CLineEditDialog</name>
    <message>
        <source>Edit Tag</source>
        <translation>Modifier l&apos;étiquette</translation>
    </message>
    <message>
        <source>Tag Time:</source>
        <translation>Heure de l&apos;étiquette :</translation>
    </message>
    <message>
        <source>Tag Name:</source>
        <translation>Nom de l&apos;étiquette :</translation>
    </message>
    <message>
        <source>Tag name cannot be empty.</source>
        <translation>Le nom de l&apos;étiquette ne peut pas être vide.</translation>
    </message>
</context>
<context>
    <name>CMainViewMulit</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>This operation will stop current group cycle, do you want continue?</source>
        <translation>Cette opération arrêtera le cycle du groupe en cours, voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>This group is cycle preivewing. Are you sure to stop?</source>
        <translation>Ce groupe est en aperçu cyclique. Voulez-vous vraiment l&apos;arrêter ?</translation>
    </message>
    <message>
        <source>This operation will stop preview, do you want continue?</source>
        <translation>Cette opération arrêtera l&apos;aperçu, voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Search failed!</source>
        <translation>Échec de la recherche !</translation>
    </message>
    <message>
        <source>Stop Cycling</source>
        <translation>Arrêter le cycle</translation>
    </message>
    <message>
        <source>Start Cycling</source>
        <translation>Démarrer le cycle</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Arrêter l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Démarrer l&apos;enregistrement</translation>
    </message>
    <message>
        <source>No email privilege.</source>
        <translation>Aucun droit d&apos;e-mail.</translation>
    </message>
    <message>
        <source>Do you want to configure email?</source>
        <translation>Voulez-vous configurer l&apos;e-mail ?</translation>
    </message>
    <message>
        <source>Synchronize time successful.</source>
        <translation>Heure synchronisée.</translation>
    </message>
    <message>
        <source>Get stream state failed.</source>
        <translation>Échec de l&apos;obtention de l&apos;état du flux.</translation>
    </message>
    <message>
        <source>Relay</source>
        <translation>Via relais</translation>
    </message>
</context>
<context>
    <name>CMainViewMulitWndClass</name>
    <message>
        <source>Start Viewing</source>
        <translation>Démarrer l&apos;affichage</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Sauvegarder sous</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Email(less 5M)</source>
        <translation>E-mail (moins de 5 Mo)</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Écran</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Démarrer l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Start Cycling</source>
        <translation>Démarrer le cycle</translation>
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
        <translation>Démarrer la lecture</translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <translation>Arrêter la lecture</translation>
    </message>
</context>
<context>
    <name>CModifyPasswordDialog</name>
    <message>
        <source>Current password is insecure, please change the password.</source>
        <translation>Le mot de passe actuel n&apos;est pas sûr, veuillez le changer.</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Nouveau mot de passe :</translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation>Confirmer le mot de passe :</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Le mot de passe ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Password can contain only letters, digits and ASCII symbols.</source>
        <translation>Le mot de passe ne peut contenir que des lettres, des chiffres et des symboles ASCII.</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>Les mots de passe saisis ne correspondent pas.</translation>
    </message>
    <message>
        <source>Please do not use original password!</source>
        <translation>N&apos;utilisez pas le mot de passe d&apos;origine !</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Password changed successfully!</source>
        <translation>Mot de passe modifié !</translation>
    </message>
    <message>
        <source>Password changed failed!</source>
        <translation>Échec de la modification du mot de passe !</translation>
    </message>
</context>
<context>
    <name>CPTZAddPatrolPath</name>
    <message>
        <source>Patrol time ranges from 1 to 30.</source>
        <translation>La durée de patrouille doit être comprise entre 1 et 30.</translation>
    </message>
    <message>
        <source>Patrol speed ranges from 1 to 40.</source>
        <translation>La vitesse de patrouille doit être comprise entre 1 et 40.</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Préréglage :</translation>
    </message>
    <message>
        <source>Patrol Time:</source>
        <translation>Durée de patrouille :</translation>
    </message>
    <message>
        <source>Patrol Speed:</source>
        <translation>Vitesse de patrouille :</translation>
    </message>
</context>
<context>
    <name>CPTZControlClass</name>
    <message>
        <source>One-Touch Focus</source>
        <translation>Mise au point auto</translation>
    </message>
    <message>
        <source>3D Positioning</source>
        <translation>Positionnement 3D</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Éclairage</translation>
    </message>
    <message>
        <source>Wiper</source>
        <translation>Essuie-glace</translation>
    </message>
    <message>
        <source>Lens Initialization</source>
        <translation>Initialisation de l&apos;objectif</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Prérégl.</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Tracé</translation>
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
        <translation>Échec du contrôle PTZ.</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Onekey focus failed.</source>
        <translation>Échec de la mise au point auto.</translation>
    </message>
    <message>
        <source>Reset length failed.</source>
        <translation>Échec de la réinitialisation de l&apos;objectif.</translation>
    </message>
    <message>
        <source>Preset </source>
        <translation>Préréglage </translation>
    </message>
    <message>
        <source>Call Preset</source>
        <translation>Appeler le préréglage</translation>
    </message>
    <message>
        <source>Add/Modify Preset</source>
        <translation>Ajouter/modifier le préréglage</translation>
    </message>
    <message>
        <source>Remove Preset</source>
        <translation>Supprimer le préréglage</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Call Pattern</source>
        <translation>Appeler le tracé</translation>
    </message>
    <message>
        <source>Stop Pattern</source>
        <translation>Arrêter le tracé</translation>
    </message>
    <message>
        <source>Start Recording Pattern</source>
        <translation>Démarrer l&apos;enregistrement du tracé</translation>
    </message>
    <message>
        <source>Stop Recording Pattern</source>
        <translation>Arrêter l&apos;enregistrement du tracé</translation>
    </message>
    <message>
        <source>Call Patrol</source>
        <translation>Appeler la patrouille</translation>
    </message>
    <message>
        <source>Stop Patrol</source>
        <translation>Arrêter la patrouille</translation>
    </message>
    <message>
        <source>Modify patrol point</source>
        <translation>Modifier le point de patrouille</translation>
    </message>
    <message>
        <source>Add Preset</source>
        <translation>Ajouter un préréglage</translation>
    </message>
    <message>
        <source>Modify Preset</source>
        <translation>Modifier le préréglage</translation>
    </message>
    <message>
        <source>This preset name already exist.</source>
        <translation>Ce nom de préréglage existe déjà.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Are you sure want to delete?</source>
        <translation>Voulez-vous vraiment supprimer ?</translation>
    </message>
    <message>
        <source>Delete preset failed: </source>
        <translation>Échec de la suppression du préréglage : </translation>
    </message>
    <message>
        <source>Delete preset success.</source>
        <translation>Préréglage supprimé.</translation>
    </message>
    <message>
        <source>Please stop recording pattern!</source>
        <translation>Veuillez arrêter l&apos;enregistrement du tracé !</translation>
    </message>
    <message>
        <source>Time can&apos;t be empty.</source>
        <translation>La durée ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Speed can&apos;t be empty.</source>
        <translation>La vitesse ne peut pas être vide.</translation>
    </message>
    <message>
        <source>The total patrol path number has already achieved maximum.</source>
        <translation>Le nombre total de parcours de patrouille a atteint le maximum.</translation>
    </message>
    <message>
        <source>Add patrol point</source>
        <translation>Ajouter un point de patrouille</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>Trajet %1</translation>
    </message>
</context>
<context>
    <name>CPageMgr</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>This operation will stop all cycle preview, do you want continue?</source>
        <translation>Cette opération arrêtera tous les aperçus cycliques, voulez-vous continuer ?</translation>
    </message>
</context>
<context>
    <name>CPicturePlayWnd</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Picture Player</source>
        <translation>Visionneuse d&apos;images</translation>
    </message>
    <message>
        <source>The picture could not be downloaded.</source>
        <translation>L&apos;image n&apos;a pas pu être téléchargée.</translation>
    </message>
</context>
<context>
    <name>CPlayBackWidget</name>
    <message>
        <source>Window</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>Tout développer</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Tout réduire</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Do you want to stop playback?</source>
        <translation>Voulez-vous arrêter la lecture ?</translation>
    </message>
    <message>
        <source>Card cannot be empty.</source>
        <translation>La carte ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Remote Recording Files Query</source>
        <translation>Recherche des fichiers d&apos;enregistrement distants</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>Smart Search</source>
        <translation>Recherche intelligente</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Rechercher...</translation>
    </message>
    <message>
        <source>Please select a camera to search.</source>
        <translation>Veuillez sélectionner une caméra à rechercher.</translation>
    </message>
    <message>
        <source>Set Synchronizing playback failed!</source>
        <translation>Échec du réglage de la lecture synchronisée !</translation>
    </message>
    <message>
        <source>Set volume failed!</source>
        <translation>Échec du réglage du volume !</translation>
    </message>
    <message>
        <source>Draw Area</source>
        <translation>Dessiner une zone</translation>
    </message>
    <message>
        <source>All Area</source>
        <translation>Toute la zone</translation>
    </message>
    <message>
        <source>Clear Area</source>
        <translation>Effacer la zone</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Previous Event</source>
        <translation>Événement précédent</translation>
    </message>
    <message>
        <source>Next Event</source>
        <translation>Événement suivant</translation>
    </message>
    <message>
        <source>Close Analysis</source>
        <translation>Fermer l&apos;analyse</translation>
    </message>
    <message>
        <source>P2P</source>
        <translation>P2P</translation>
    </message>
    <message>
        <source>Relay</source>
        <translation>Via relais</translation>
    </message>
</context>
<context>
    <name>CPlayWndFrame</name>
    <message>
        <source>Digital Zoom</source>
        <translation>Zoom numérique</translation>
    </message>
</context>
<context>
    <name>CPlaybackDownLoad</name>
    <message>
        <source>Wait</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Heure de début</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Heure de fin</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation>Nom de l&apos;étiquette</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>Heure de l&apos;étiquette</translation>
    </message>
    <message>
        <source>Files download</source>
        <translation>Téléchargement de fichiers</translation>
    </message>
    <message>
        <source>The segment</source>
        <translation>Le segment</translation>
    </message>
    <message>
        <source>the start time should be earlier than end time.</source>
        <translation>l&apos;heure de début doit précéder l&apos;heure de fin.</translation>
    </message>
    <message>
        <source>The time cross.</source>
        <translation>Chevauchement des horaires.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>Échec du démarrage du téléchargement distant !</translation>
    </message>
    <message>
        <source>Flow control set when downloading.</source>
        <translation>Contrôle de flux défini pendant le téléchargement.</translation>
    </message>
    <message>
        <source>Flow control set successful.</source>
        <translation>Contrôle de flux défini.</translation>
    </message>
    <message>
        <source>Flow control set failed.</source>
        <translation>Échec du réglage du contrôle de flux.</translation>
    </message>
    <message>
        <source>Start Remote Files Download</source>
        <translation>Démarrer le téléchargement des fichiers distants</translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation>Arrêt manuel</translation>
    </message>
    <message>
        <source>Stop Remote Files Download</source>
        <translation>Arrêter le téléchargement des fichiers distants</translation>
    </message>
    <message>
        <source>Download Completed.</source>
        <translation>Téléchargement terminé.</translation>
    </message>
    <message>
        <source>Download Exception.</source>
        <translation>Anomalie de téléchargement.</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>Anomalie de téléchargement</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Téléchargement en cours</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>Téléchargement terminé</translation>
    </message>
</context>
<context>
    <name>CPlaybackDownloadClass</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Download By File</source>
        <translation>Télécharger par fichier</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Heure de début</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Heure de fin</translation>
    </message>
    <message>
        <source>Time Period 1</source>
        <translation>Période 1</translation>
    </message>
    <message>
        <source>Time Period 2</source>
        <translation>Période 2</translation>
    </message>
    <message>
        <source>Time Period 3</source>
        <translation>Période 3</translation>
    </message>
    <message>
        <source>Time Period 4</source>
        <translation>Période 4</translation>
    </message>
    <message>
        <source>Download By Time</source>
        <translation>Télécharger par heure</translation>
    </message>
    <message>
        <source>Download Tags</source>
        <translation>Télécharger les étiquettes</translation>
    </message>
    <message>
        <source>All selected files size:</source>
        <translation>Taille de tous les fichiers sélectionnés :</translation>
    </message>
    <message>
        <source>The remaining disk space size:</source>
        <translation>Espace disque restant :</translation>
    </message>
    <message>
        <source>Flow Control(kbps):</source>
        <translation>Contrôle de flux (kbit/s) :</translation>
    </message>
    <message>
        <source>ranges from 0 to 49152</source>
        <translation>de 0 à 49152</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Définir</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Nom de l&apos;étiquette</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>Heure de l&apos;étiquette</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Please stop download tag first.</source>
        <translation>Veuillez d&apos;abord arrêter le téléchargement de l&apos;étiquette.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the tag?</source>
        <translation>Voulez-vous vraiment supprimer l&apos;étiquette ?</translation>
    </message>
</context>
<context>
    <name>CPlaybackSearchThread</name>
    <message>
        <source>Search for label files failed.</source>
        <translation>Échec de la recherche des fichiers d&apos;étiquettes.</translation>
    </message>
    <message>
        <source>Searching completed.</source>
        <translation>Recherche terminée.</translation>
    </message>
    <message>
        <source>no smart file.</source>
        <translation>aucun fichier intelligent.</translation>
    </message>
    <message>
        <source>Failed to find file camera(s) are:</source>
        <translation>Caméras sans fichier trouvé :</translation>
    </message>
</context>
<context>
    <name>CPlaybackTagToolBar</name>
    <message>
        <source>Quick Add Tag</source>
        <translation>Ajout rapide d&apos;étiquette</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>Ajout d&apos;étiquette personnalisée</translation>
    </message>
    <message>
        <source>Edit Tag</source>
        <translation>Modifier l&apos;étiquette</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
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
        <translation>Type de fichier :</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Synchronous Playback</source>
        <translation>Lecture synchronisée</translation>
    </message>
    <message>
        <source>Synchronous</source>
        <translation>Synchronisée</translation>
    </message>
    <message>
        <source>Query By Card No.</source>
        <translation>Recherche par n° de carte</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>StopAll</source>
        <translation>Tout arrêter</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Plein écran</translation>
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
        <translation>Ajout rapide d&apos;étiquette</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>Ajout d&apos;étiquette personnalisée</translation>
    </message>
    <message>
        <source>DownLoad Tag</source>
        <translation>Télécharger l&apos;étiquette</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Démarrer l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Start Talking</source>
        <translation>Démarrer l&apos;interphone</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>État de la caméra</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>Configurer la caméra</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>Arrêter l&apos;aperçu</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Basculer</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Activer le son</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Zoom numérique</translation>
    </message>
    <message>
        <source>Open Voice</source>
        <translation>Activer la voix</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lent</translation>
    </message>
    <message>
        <source>Single Frame</source>
        <translation>Image par image</translation>
    </message>
    <message>
        <source>tracking zoom ratio</source>
        <translation>rapport de zoom de suivi</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>CPreviewPlayDlg</name>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Preview failed!</source>
        <translation>Échec de l&apos;aperçu !</translation>
    </message>
</context>
<context>
    <name>CPreviewPlayWnd</name>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>Échec de l&apos;obtention du flux, reconnexion en cours.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>No preview privilege.</source>
        <translation>Aucun droit d&apos;aperçu.</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Arrêter l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Démarrer l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Couper le son</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Activer le son</translation>
    </message>
    <message>
        <source>The disk free space is not enough for recording.</source>
        <translation>Espace disque libre insuffisant pour l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Reconnect successful.</source>
        <translation>Reconnexion réussie.</translation>
    </message>
    <message>
        <source>start 3D position failed.</source>
        <translation>Échec du démarrage du positionnement 3D.</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Normal Play</source>
        <translation>Lecture normale</translation>
    </message>
    <message>
        <source> No remote record privilege.</source>
        <translation> Aucun droit d&apos;enregistrement distant.</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>Échec du démarrage de l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Add tag failed!</source>
        <translation>Échec de l&apos;ajout de l&apos;étiquette !</translation>
    </message>
    <message>
        <source>Please stop download first.</source>
        <translation>Veuillez d&apos;abord arrêter le téléchargement.</translation>
    </message>
    <message>
        <source>Add Custom Tag</source>
        <translation>Ajouter une étiquette personnalisée</translation>
    </message>
    <message>
        <source>Files download</source>
        <translation>Téléchargement de fichiers</translation>
    </message>
    <message>
        <source>Playback finished.</source>
        <translation>Lecture terminée.</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Arrêter l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Démarrer l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Close Voice</source>
        <translation>Couper la voix</translation>
    </message>
    <message>
        <source>Open Voice</source>
        <translation>Activer la voix</translation>
    </message>
    <message>
        <source>Download complete!</source>
        <translation>Téléchargement terminé !</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Start Talking</source>
        <translation>Démarrer l&apos;interphone</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>Contrôle PTZ</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>État de la caméra</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>Configurer la caméra</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Synchroniser l&apos;heure</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>Arrêter l&apos;aperçu</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Quitter le plein écran</translation>
    </message>
    <message>
        <source>Start intelligent analysis</source>
        <translation>Démarrer l&apos;analyse intelligente</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lent</translation>
    </message>
    <message>
        <source>Play Single Frame</source>
        <translation>Lecture image par image</translation>
    </message>
    <message>
        <source>Quick Add Tag</source>
        <translation>Ajout rapide d&apos;étiquette</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>Ajout d&apos;étiquette personnalisée</translation>
    </message>
    <message>
        <source>Download Tag</source>
        <translation>Télécharger l&apos;étiquette</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Stop Talking</source>
        <translation>Arrêter l&apos;interphone</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Get Intelligent State failed.</source>
        <translation>Échec de l&apos;obtention de l&apos;état intelligent.</translation>
    </message>
    <message>
        <source>Start Record</source>
        <translation>Démarrer l&apos;enregistrement</translation>
    </message>
    <message>
        <source>This camera is recording, continue will stop recording first. Are you sure you want to continue?</source>
        <translation>Cette caméra est en cours d&apos;enregistrement ; continuer arrêtera d&apos;abord l&apos;enregistrement. Voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <source>Voice talk exception.</source>
        <translation>Anomalie de l&apos;interphone.</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>Échec de l&apos;activation du son.</translation>
    </message>
    <message>
        <source>Synchronize time successful.</source>
        <translation>Heure synchronisée.</translation>
    </message>
    <message>
        <source>Stop intelligent analysis</source>
        <translation>Arrêter l&apos;analyse intelligente</translation>
    </message>
    <message>
        <source>Failed to start intelligent analysis.</source>
        <translation>Échec du démarrage de l&apos;analyse intelligente.</translation>
    </message>
    <message>
        <source>Failed to stop intelligent analysis</source>
        <translation>Échec de l&apos;arrêt de l&apos;analyse intelligente</translation>
    </message>
    <message>
        <source>Failed to get the tracking zoom ratio value.</source>
        <translation>Échec de l&apos;obtention du rapport de zoom de suivi.</translation>
    </message>
    <message>
        <source>Failed to get the tracking zoom ratio value </source>
        <translation>Échec de l&apos;obtention du rapport de zoom de suivi </translation>
    </message>
    <message>
        <source>Failed to set the tracking zoom ratio value</source>
        <translation>Échec du réglage du rapport de zoom de suivi</translation>
    </message>
</context>
<context>
    <name>CRemotePlayWnd</name>
    <message>
        <source>Player</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>Démarrer la lecture distante</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>Arrêter la lecture distante</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>Échec du démarrage de la lecture distante !</translation>
    </message>
    <message>
        <source>The video file does not support voice.</source>
        <translation>Le fichier vidéo ne prend pas en charge le son.</translation>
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
        <translation>Nom de l&apos;étiquette</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>Heure de l&apos;étiquette</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Flow Control(kbps):</source>
        <translation>Contrôle de flux (kbit/s) :</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Définir</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Please select download file.</source>
        <translation>Veuillez sélectionner le fichier à télécharger.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Aucun droit de téléchargement distant.</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>Échec du démarrage du téléchargement distant !</translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation>Arrêt manuel</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>Anomalie de téléchargement</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Téléchargement en cours</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>Téléchargement terminé</translation>
    </message>
    <message>
        <source>Download Completed.</source>
        <translation>Téléchargement terminé.</translation>
    </message>
    <message>
        <source>Flow control set successful.</source>
        <translation>Contrôle de flux défini.</translation>
    </message>
    <message>
        <source>Flow control set failed.</source>
        <translation>Échec du réglage du contrôle de flux.</translation>
    </message>
</context>
<context>
    <name>CSCEServerCfgDlg</name>
    <message>
        <source>Resolution:</source>
        <translation>Résolution :</translation>
    </message>
    <message>
        <source>Max BitRate:</source>
        <translation>Débit max. :</translation>
    </message>
    <message>
        <source>Kbps</source>
        <translation>kbit/s</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Fréquence d&apos;images :</translation>
    </message>
    <message>
        <source>Max bitrate ranges from 32 to 16384.</source>
        <translation>Le débit max. doit être compris entre 32 et 16384.</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Personnaliser</translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation>Échec de la sauvegarde.</translation>
    </message>
    <message>
        <source>Max bit rate ranges from 32 to 16384.</source>
        <translation>Le débit max. doit être compris entre 32 et 16384.</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Sauvegarde réussie.</translation>
    </message>
</context>
<context>
    <name>CSoundTalkMgr</name>
    <message>
        <source>Start voice talking failed.</source>
        <translation>Échec du démarrage de l&apos;interphone.</translation>
    </message>
</context>
<context>
    <name>CStreamStateClass</name>
    <message>
        <source>Group Name:</source>
        <translation>Nom du groupe :</translation>
    </message>
    <message>
        <source>Camera Name:</source>
        <translation>Nom de la caméra :</translation>
    </message>
</context>
<context>
    <name>CStreamStateWnd</name>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Record Status</source>
        <translation>État d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Signal Status</source>
        <translation>État du signal</translation>
    </message>
    <message>
        <source>Hardware Status</source>
        <translation>État du matériel</translation>
    </message>
    <message>
        <source>Bitrate(Kbps)</source>
        <translation>Débit (kbit/s)</translation>
    </message>
    <message>
        <source>Connect Number</source>
        <translation>Nombre de connexions</translation>
    </message>
    <message>
        <source>Connected IP Camera</source>
        <translation>Caméra IP connectée</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>État de la caméra</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>No Record</source>
        <translation>Pas d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Perte</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Anomalie</translation>
    </message>
</context>
<context>
    <name>CTagTimeSlider</name>
    <message>
        <source>Edit tag</source>
        <translation>Modifier l&apos;étiquette</translation>
    </message>
    <message>
        <source>Delete tag</source>
        <translation>Supprimer l&apos;étiquette</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the tag?</source>
        <translation>Voulez-vous vraiment supprimer l&apos;étiquette ?</translation>
    </message>
</context>
<context>
    <name>CTimeSliderFilterPopup</name>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CUiPlayerWndBottom</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>CyclePreviewCtrl</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Single Window Cycle</source>
        <translation>Cycle sur une fenêtre</translation>
    </message>
    <message>
        <source>More Windows Cycle</source>
        <translation>Cycle sur plusieurs fenêtres</translation>
    </message>
    <message>
        <source>Dwell Time</source>
        <translation>Temps de séquence</translation>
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
        <translation>Configuration impossible pendant l&apos;aperçu.</translation>
    </message>
</context>
<context>
    <name>DeviceBroadCastModel</name>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Start Broadcast</source>
        <translation>Démarrer la diffusion</translation>
    </message>
    <message>
        <source>Stop Broadcast</source>
        <translation>Arrêter la diffusion</translation>
    </message>
    <message>
        <source>No broadcast privilege.</source>
        <translation>Aucun droit de diffusion.</translation>
    </message>
    <message>
        <source>Start broadcast failed!</source>
        <translation>Échec du démarrage de la diffusion !</translation>
    </message>
</context>
<context>
    <name>MainViewBusiness</name>
    <message>
        <source>logins failed.</source>
        <translation>échec des connexions.</translation>
    </message>
    <message>
        <source>Synchronize time failed.</source>
        <translation>Échec de la synchronisation de l&apos;heure.</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>Échec de la capture.</translation>
    </message>
</context>
<context>
    <name>ModifyPasswordClass</name>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Le mot de passe ne peut pas contenir le symbole suivant (&apos;).</translation>
    </message>
</context>
<context>
    <name>QtDscv</name>
    <message>
        <source>return</source>
        <translation>retour</translation>
    </message>
    <message>
        <source>Online Device Monitor</source>
        <translation>Surveillance des appareils en ligne</translation>
    </message>
    <message>
        <source>Basic Info</source>
        <translation>Infos de base</translation>
    </message>
    <message>
        <source>Mac Address:</source>
        <translation>Adresse MAC :</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Version du logiciel :</translation>
    </message>
    <message>
        <source>Device Serial:</source>
        <translation>N° de série de l&apos;appareil :</translation>
    </message>
    <message>
        <source>Network Info</source>
        <translation>Infos réseau</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Adresse IP :</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Masque de sous-réseau :</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port :</translation>
    </message>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>Le port de l&apos;appareil doit être compris entre 2000 et 65535.</translation>
    </message>
    <message>
        <source>Input Password to Modify Network Info:</source>
        <translation>Mot de passe pour modifier les infos réseau :</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Comeback Default Password</source>
        <translation>Rétablir le mot de passe par défaut</translation>
    </message>
    <message>
        <source>Comeback</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Refresh(Dscv updates every 15 seconds)</source>
        <translation>Actualiser (détection toutes les 15 secondes)</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>Choisir l&apos;appareil</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Please select a device.</source>
        <translation>Veuillez sélectionner un appareil.</translation>
    </message>
    <message>
        <source>IP address cannot be empty.</source>
        <translation>L&apos;adresse IP ne peut pas être vide.</translation>
    </message>
    <message>
        <source>IP Address not correct.</source>
        <translation>L&apos;adresse IP est incorrecte.</translation>
    </message>
    <message>
        <source>Subnet mask cannot be empty.</source>
        <translation>Le masque de sous-réseau ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Subnet Mask not correct.</source>
        <translation>Le masque de sous-réseau est incorrect.</translation>
    </message>
    <message>
        <source>Modify network parameter failed!</source>
        <translation>Échec de la modification des paramètres réseau !</translation>
    </message>
    <message>
        <source>Modify network parameter succeed.</source>
        <translation>Paramètres réseau modifiés.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Le mot de passe ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Restore default password succeed.</source>
        <translation>Mot de passe par défaut rétabli.</translation>
    </message>
    <message>
        <source>Restore default password failed!</source>
        <translation>Échec du rétablissement du mot de passe par défaut !</translation>
    </message>
    <message>
        <source>These devices already exist.</source>
        <translation>Ces appareils existent déjà.</translation>
    </message>
    <message>
        <source>This device already exist.</source>
        <translation>Cet appareil existe déjà.</translation>
    </message>
    <message>
        <source>Are you sure you want to add these devices?</source>
        <translation>Voulez-vous vraiment ajouter ces appareils ?</translation>
    </message>
    <message>
        <source>Are you sure you want to add this device?</source>
        <translation>Voulez-vous vraiment ajouter cet appareil ?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Online Device</source>
        <translation>Appareil en ligne</translation>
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
        <translation>Ajouté</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Type d&apos;appareil</translation>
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
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Heure de début</translation>
    </message>
</context>
<context>
    <name>SnapShotDialog</name>
    <message>
        <source>Snapshot</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Choisir un fichier</translation>
    </message>
    <message>
        <source>Image Files(*.png *.jpg *jpeg *.bmp)</source>
        <translation>Fichiers image (*.png *.jpg *jpeg *.bmp)</translation>
    </message>
    <message>
        <source>Preview Snapshot File</source>
        <translation>Fichier de capture d&apos;aperçu</translation>
    </message>
</context>
<context>
    <name>pAboutWnd</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Copyright (C) Vantic. All rights reserved.</source>
        <translation>Copyright (C) Vantic. Tous droits réservés.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Vantic</source>
        <translation>Vantic</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version :</translation>
    </message>
    <message>
        <source>v1.01.00.07</source>
        <translation>v1.01.00.07</translation>
    </message>
    <message>
        <source>Camera number for management:</source>
        <translation>Nombre de caméras gérées :</translation>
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
        <translation>Adresse de l&apos;alarme :</translation>
    </message>
    <message>
        <source>Alarm Type:</source>
        <translation>Type d&apos;alarme :</translation>
    </message>
    <message>
        <source>previous</source>
        <translation>précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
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
        <translation>vitesse</translation>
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
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>vitesse</translation>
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
        <translation>Pas de pré-enregistrement</translation>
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
        <translation>Sans limite</translation>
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
        <translation>Non</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Duration ranges from 0 to 60.</source>
        <translation>La durée doit être comprise entre 0 et 60.</translation>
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
        <translation>Pré-enregistrement :</translation>
    </message>
    <message>
        <source>Post Record:</source>
        <translation>Post-enregistrement :</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Durée :</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Redundant:</source>
        <translation>Redondant :</translation>
    </message>
    <message>
        <source>Audio Record:</source>
        <translation>Enregistrement audio :</translation>
    </message>
    <message>
        <source>Enable CABAC:</source>
        <translation>Activer CABAC :</translation>
    </message>
</context>
<context>
    <name>AdvancedResolutionCfg</name>
    <message>
        <source>Full Frame</source>
        <translation>Toutes les images</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Video &amp; Audio</source>
        <translation>Vidéo et audio</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>Constant</translation>
    </message>
    <message>
        <source>I frame interval ranges from 1 to 400.</source>
        <translation>L&apos;intervalle d&apos;images I doit être compris entre 1 et 400.</translation>
    </message>
    <message>
        <source>Max bitrate ranges from 32 to 16384.</source>
        <translation>Le débit max. doit être compris entre 32 et 16384.</translation>
    </message>
    <message>
        <source>%1Kbps</source>
        <translation>%1 kbit/s</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>self-define</source>
        <translation>personnalisé</translation>
    </message>
    <message>
        <source>Max bitrate ranges from %1 to %2.</source>
        <translation>Le débit max. doit être compris entre %1 et %2.</translation>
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
        <translation>Débit :</translation>
    </message>
    <message>
        <source>Max Bitrate:</source>
        <translation>Débit max. :</translation>
    </message>
    <message>
        <source>I frame interval cannot be empty.</source>
        <translation>L&apos;intervalle d&apos;images I ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Max bit rate cannot be empty.</source>
        <translation>Le débit max. ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Max bit rate ranges from 32 to 16384.</source>
        <translation>Le débit max. doit être compris entre 32 et 16384.</translation>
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
        <translation>Type de flux :</translation>
    </message>
    <message>
        <source>Bitrate Type:</source>
        <translation>Type de débit :</translation>
    </message>
    <message>
        <source>Max Bitrate:</source>
        <translation>Débit max. :</translation>
    </message>
    <message>
        <source>Kbps</source>
        <translation>kbit/s</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Fréquence d&apos;images :</translation>
    </message>
    <message>
        <source>Frame Type:</source>
        <translation>Type d&apos;image :</translation>
    </message>
    <message>
        <source>I Frame Interval:</source>
        <translation>Intervalle d&apos;images I :</translation>
    </message>
    <message>
        <source>Video Encode Type:</source>
        <translation>Type d&apos;encodage vidéo :</translation>
    </message>
    <message>
        <source>Video Encode Complexity:</source>
        <translation>Complexité d&apos;encodage :</translation>
    </message>
    <message>
        <source>Enable Drawn Frame</source>
        <translation>Activer la décimation d&apos;images</translation>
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
        <translation>L&apos;intervalle doit être compris entre %1 et %2.</translation>
    </message>
    <message>
        <source>Count ranges from %1 to %2.</source>
        <translation>Le nombre doit être compris entre %1 et %2.</translation>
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
        <translation>Continu :</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Résolution :</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualité :</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>Intervalle :</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>Event:</source>
        <translation>Événement :</translation>
    </message>
    <message>
        <source>Count:</source>
        <translation>Nombre :</translation>
    </message>
</context>
<context>
    <name>CCDParam</name>
    <message>
        <source>Default.</source>
        <translation>Par défaut.</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Sauvegarde réussie.</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Échec de la sauvegarde !</translation>
    </message>
    <message>
        <source>Input exposure time is not correct.</source>
        <translation>Le temps d&apos;exposition saisi est incorrect.</translation>
    </message>
    <message>
        <source>Save successful!</source>
        <translation>Sauvegarde réussie !</translation>
    </message>
    <message>
        <source> Network anomalies, %1 fails to obtain capability set. Error code: %2.</source>
        <translation> Anomalie réseau, %1 ne peut pas obtenir les capacités. Code d&apos;erreur : %2.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Settings modified, do you want to save?</source>
        <translation>Paramètres modifiés, voulez-vous les sauvegarder ?</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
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
        <translation>Manuel</translation>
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
        <translation>Contrôle auto</translation>
    </message>
    <message>
        <source>Auto Trace</source>
        <translation>Suivi auto</translation>
    </message>
    <message>
        <source>One Push</source>
        <translation>Une pression</translation>
    </message>
    <message>
        <source>Indoor</source>
        <translation>Intérieur</translation>
    </message>
    <message>
        <source>Outdoor</source>
        <translation>Extérieur</translation>
    </message>
    <message>
        <source>Outdoor Auto</source>
        <translation>Extérieur auto</translation>
    </message>
    <message>
        <source>SodiumLight Auto</source>
        <translation>Lampe au sodium auto</translation>
    </message>
    <message>
        <source>Autotrace</source>
        <translation>Suivi auto</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Personnaliser</translation>
    </message>
    <message>
        <source>Auto Iris</source>
        <translation>Iris auto</translation>
    </message>
    <message>
        <source>Manual Iris</source>
        <translation>Iris manuel</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Nuit</translation>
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
        <translation>Mode normal</translation>
    </message>
    <message>
        <source>Expert Mode</source>
        <translation>Mode expert</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Left-Right</source>
        <translation>Gauche-droite</translation>
    </message>
    <message>
        <source>Up-Down</source>
        <translation>Haut-bas</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>BNC Output</source>
        <translation>Sortie BNC</translation>
    </message>
    <message>
        <source>HDMI Disable</source>
        <translation>HDMI désactivé</translation>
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
        <translation>Paramètres vidéo</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>Balance des blancs</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <source>WDR</source>
        <translation>WDR</translation>
    </message>
    <message>
        <source>Day Night Filter</source>
        <translation>Filtre jour/nuit</translation>
    </message>
    <message>
        <source>Gamma Correction</source>
        <translation>Correction gamma</translation>
    </message>
    <message>
        <source>Digital Noise Reduction</source>
        <translation>Réduction numérique du bruit</translation>
    </message>
    <message>
        <source>Back Light</source>
        <translation>Contre-jour</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Luminosité :</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Contraste :</translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation>Saturation :</translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation>Teinte :</translation>
    </message>
    <message>
        <source>Sharpness:</source>
        <translation>Netteté :</translation>
    </message>
    <message>
        <source>Gain:</source>
        <translation>Gain :</translation>
    </message>
    <message>
        <source>White Balance Mode:</source>
        <translation>Mode de balance des blancs :</translation>
    </message>
    <message>
        <source>White Balance R Gain:</source>
        <translation>Gain R de la balance des blancs :</translation>
    </message>
    <message>
        <source>White Balance B Gain:</source>
        <translation>Gain B de la balance des blancs :</translation>
    </message>
    <message>
        <source>Exposure Mode:</source>
        <translation>Mode d&apos;exposition :</translation>
    </message>
    <message>
        <source>Exposure Time:</source>
        <translation>Temps d&apos;exposition :</translation>
    </message>
    <message>
        <source>us</source>
        <translation>µs</translation>
    </message>
    <message>
        <source>Iris Mode:</source>
        <translation>Mode iris :</translation>
    </message>
    <message>
        <source>Auto Aperture Level:</source>
        <translation>Niveau d&apos;ouverture auto :</translation>
    </message>
    <message>
        <source>WDR Mode:</source>
        <translation>Mode WDR :</translation>
    </message>
    <message>
        <source>WDR Level 1:</source>
        <translation>Niveau WDR 1 :</translation>
    </message>
    <message>
        <source>WDR Level 2:</source>
        <translation>Niveau WDR 2 :</translation>
    </message>
    <message>
        <source>WDR Contrast:</source>
        <translation>Contraste WDR :</translation>
    </message>
    <message>
        <source>Filter Mode:</source>
        <translation>Mode du filtre :</translation>
    </message>
    <message>
        <source>Day -&gt; Night:</source>
        <translation>Jour -&gt; Nuit :</translation>
    </message>
    <message>
        <source>Night -&gt; Day:</source>
        <translation>Nuit -&gt; Jour :</translation>
    </message>
    <message>
        <source>Filter Time:</source>
        <translation>Durée du filtre :</translation>
    </message>
    <message>
        <source>Gamma Correction:</source>
        <translation>Correction gamma :</translation>
    </message>
    <message>
        <source>Correction level:</source>
        <translation>Niveau de correction :</translation>
    </message>
    <message>
        <source>Digital Noise Reduction:</source>
        <translation>Réduction numérique du bruit :</translation>
    </message>
    <message>
        <source>DNR Level:</source>
        <translation>Niveau DNR :</translation>
    </message>
    <message>
        <source>DNR Spectral Level:</source>
        <translation>Niveau DNR spatial :</translation>
    </message>
    <message>
        <source>DNR Temporal Level:</source>
        <translation>Niveau DNR temporel :</translation>
    </message>
    <message>
        <source>Back Light Mode:</source>
        <translation>Mode contre-jour :</translation>
    </message>
    <message>
        <source>Back Light Level:</source>
        <translation>Niveau de contre-jour :</translation>
    </message>
    <message>
        <source>Power Line Frequency:</source>
        <translation>Fréquence du secteur :</translation>
    </message>
    <message>
        <source>Mirror:</source>
        <translation>Miroir :</translation>
    </message>
    <message>
        <source>Digital Zoom:</source>
        <translation>Zoom numérique :</translation>
    </message>
    <message>
        <source>Dead Pixel Detect:</source>
        <translation>Détection des pixels morts :</translation>
    </message>
    <message>
        <source>EPTZ:</source>
        <translation>EPTZ :</translation>
    </message>
    <message>
        <source>Local Output:</source>
        <translation>Sortie locale :</translation>
    </message>
    <message>
        <source>Line Encode:</source>
        <translation>Encodage ligne :</translation>
    </message>
    <message>
        <source>Mode Trans:</source>
        <translation>Transition de mode :</translation>
    </message>
    <message>
        <source>Scene Mode:</source>
        <translation>Mode scène :</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>CDecoderLogSearch</name>
    <message>
        <source>Alarm Input</source>
        <translation>Entrée d&apos;alarme</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Sortie d&apos;alarme</translation>
    </message>
    <message>
        <source>Motion Detection Starts</source>
        <translation>Début de détection de mouvement</translation>
    </message>
    <message>
        <source>Motion Detection Stops</source>
        <translation>Fin de détection de mouvement</translation>
    </message>
    <message>
        <source>Video Tampering Starts</source>
        <translation>Début de sabotage vidéo</translation>
    </message>
    <message>
        <source>Video Tampering Stops</source>
        <translation>Fin de sabotage vidéo</translation>
    </message>
    <message>
        <source>Signal Lost</source>
        <translation>Perte de signal</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>Accès illégal</translation>
    </message>
    <message>
        <source>HDD Full</source>
        <translation>Disque dur plein</translation>
    </message>
    <message>
        <source>HDD Fault</source>
        <translation>Défaut disque dur</translation>
    </message>
    <message>
        <source>DCD Lost</source>
        <translation>Perte DCD</translation>
    </message>
    <message>
        <source>IP Address Conflict</source>
        <translation>Conflit d&apos;adresse IP</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>Réseau coupé</translation>
    </message>
    <message>
        <source>Record Fault</source>
        <translation>Défaut d&apos;enregistrement</translation>
    </message>
    <message>
        <source>IPC Link Disconnect</source>
        <translation>Liaison IPC déconnectée</translation>
    </message>
    <message>
        <source>Video Input Exception</source>
        <translation>Anomalie d&apos;entrée vidéo</translation>
    </message>
    <message>
        <source>IP camera has duplicated IP address</source>
        <translation>Adresse IP de caméra IP en double</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Mise sous tension</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Mise hors tension</translation>
    </message>
    <message>
        <source>Illegal Shutdown</source>
        <translation>Arrêt anormal</translation>
    </message>
    <message>
        <source>Local Reboot Device</source>
        <translation>Redémarrage local de l&apos;appareil</translation>
    </message>
    <message>
        <source>Local Login</source>
        <translation>Connexion locale</translation>
    </message>
    <message>
        <source>Local Logout</source>
        <translation>Déconnexion locale</translation>
    </message>
    <message>
        <source>Local Settings</source>
        <translation>Réglages locaux</translation>
    </message>
    <message>
        <source>Local Playback by File</source>
        <translation>Lecture locale par fichier</translation>
    </message>
    <message>
        <source>Local Playback by Time</source>
        <translation>Lecture locale par heure</translation>
    </message>
    <message>
        <source>Local Start Recording</source>
        <translation>Démarrage local de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Local Stop Recording</source>
        <translation>Arrêt local de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Local PTZ Control</source>
        <translation>Contrôle PTZ local</translation>
    </message>
    <message>
        <source>Local Preview</source>
        <translation>Aperçu local</translation>
    </message>
    <message>
        <source>Local Time Configuration</source>
        <translation>Configuration locale de l&apos;heure</translation>
    </message>
    <message>
        <source>Local Upgrade</source>
        <translation>Mise à jour locale</translation>
    </message>
    <message>
        <source>Local Export Recording Files</source>
        <translation>Export local des fichiers d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Local Formating HDD</source>
        <translation>Formatage local du disque dur</translation>
    </message>
    <message>
        <source>Local Export Config File</source>
        <translation>Export local du fichier de configuration</translation>
    </message>
    <message>
        <source>Local Import Config File</source>
        <translation>Import local du fichier de configuration</translation>
    </message>
    <message>
        <source>Local Backup File</source>
        <translation>Sauvegarde locale de fichiers</translation>
    </message>
    <message>
        <source>Local Lock Recording Files</source>
        <translation>Verrouillage local des fichiers d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Local Unlock Recording Files</source>
        <translation>Déverrouillage local des fichiers d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Manually Clear and Trigger Alarm Locally</source>
        <translation>Effacement et déclenchement manuels locaux d&apos;alarme</translation>
    </message>
    <message>
        <source>Local Add IPC</source>
        <translation>Ajout local d&apos;IPC</translation>
    </message>
    <message>
        <source>Local Delete IPC</source>
        <translation>Suppression locale d&apos;IPC</translation>
    </message>
    <message>
        <source>Local Configure IPC</source>
        <translation>Configuration locale d&apos;IPC</translation>
    </message>
    <message>
        <source>Local Start Backup</source>
        <translation>Démarrage local de la sauvegarde</translation>
    </message>
    <message>
        <source>Local Stop Backup</source>
        <translation>Arrêt local de la sauvegarde</translation>
    </message>
    <message>
        <source>Local Backup Start Time</source>
        <translation>Heure de début de la sauvegarde locale</translation>
    </message>
    <message>
        <source>Local Backup End Time</source>
        <translation>Heure de fin de la sauvegarde locale</translation>
    </message>
    <message>
        <source>Add Local Net Disk</source>
        <translation>Ajout local de disque réseau</translation>
    </message>
    <message>
        <source>Delete Local Net Disk</source>
        <translation>Suppression locale de disque réseau</translation>
    </message>
    <message>
        <source>Configure Local Net Disk</source>
        <translation>Configuration locale de disque réseau</translation>
    </message>
    <message>
        <source>Remote Login</source>
        <translation>Connexion à distance</translation>
    </message>
    <message>
        <source>Remote Logout</source>
        <translation>Déconnexion à distance</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>Démarrage distant de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Stop Start Recording</source>
        <translation>Arrêt de l&apos;enregistrement démarré à distance</translation>
    </message>
    <message>
        <source>Establish Transparent Channel</source>
        <translation>Établissement du canal transparent</translation>
    </message>
    <message>
        <source>Disconnect Transparent Channel</source>
        <translation>Déconnexion du canal transparent</translation>
    </message>
    <message>
        <source>Get Parameters Remotely</source>
        <translation>Lecture des paramètres à distance</translation>
    </message>
    <message>
        <source>Set Parameters Remotely</source>
        <translation>Réglage des paramètres à distance</translation>
    </message>
    <message>
        <source>Get Status Remotely</source>
        <translation>Lecture de l&apos;état à distance</translation>
    </message>
    <message>
        <source>Arm Software Remotely</source>
        <translation>Armement logiciel à distance</translation>
    </message>
    <message>
        <source>Disarm Software Remotely</source>
        <translation>Désarmement logiciel à distance</translation>
    </message>
    <message>
        <source>Remote Reboot</source>
        <translation>Redémarrage à distance</translation>
    </message>
    <message>
        <source>Voice Talking Starts</source>
        <translation>Début de l&apos;interphone</translation>
    </message>
    <message>
        <source>Voice Talking Ends</source>
        <translation>Fin de l&apos;interphone</translation>
    </message>
    <message>
        <source>Remote Upgrade</source>
        <translation>Mise à jour à distance</translation>
    </message>
    <message>
        <source>Playback by File Remotely</source>
        <translation>Lecture à distance par fichier</translation>
    </message>
    <message>
        <source>Playback by Time Remotely</source>
        <translation>Lecture à distance par heure</translation>
    </message>
    <message>
        <source>PTZ Control Remotely</source>
        <translation>Contrôle PTZ à distance</translation>
    </message>
    <message>
        <source>Remote Format HDD</source>
        <translation>Formatage du disque dur à distance</translation>
    </message>
    <message>
        <source>Remote Shutdown</source>
        <translation>Arrêt à distance</translation>
    </message>
    <message>
        <source>Remote Lock File</source>
        <translation>Verrouillage de fichier à distance</translation>
    </message>
    <message>
        <source>Remote Unlock File</source>
        <translation>Déverrouillage de fichier à distance</translation>
    </message>
    <message>
        <source>Remote Export Config File</source>
        <translation>Export à distance du fichier de configuration</translation>
    </message>
    <message>
        <source>Remote Import Config File</source>
        <translation>Import à distance du fichier de configuration</translation>
    </message>
    <message>
        <source>Export Recording Files Remotely</source>
        <translation>Export à distance des fichiers d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Remote Manual Alarm</source>
        <translation>Alarme manuelle à distance</translation>
    </message>
    <message>
        <source>Remote Add IPC</source>
        <translation>Ajout d&apos;IPC à distance</translation>
    </message>
    <message>
        <source>Remote Delete IPC</source>
        <translation>Suppression d&apos;IPC à distance</translation>
    </message>
    <message>
        <source>Remote Configure IPC</source>
        <translation>Configuration d&apos;IPC à distance</translation>
    </message>
    <message>
        <source>Intelligent LIB Restart</source>
        <translation>Redémarrage de la bibliothèque intelligente</translation>
    </message>
    <message>
        <source>Add Net Disk Remotely</source>
        <translation>Ajout de disque réseau à distance</translation>
    </message>
    <message>
        <source>Delete Net Disk Remotely</source>
        <translation>Suppression de disque réseau à distance</translation>
    </message>
    <message>
        <source>Configure Net Disk Remotely</source>
        <translation>Configuration de disque réseau à distance</translation>
    </message>
    <message>
        <source>HDD Information</source>
        <translation>Informations disque dur</translation>
    </message>
    <message>
        <source>SMART Information</source>
        <translation>Informations SMART</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Démarrer l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Arrêter l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Recording Timeout</source>
        <translation>Délai d&apos;enregistrement dépassé</translation>
    </message>
    <message>
        <source>Device Connect the front-end(IPC,etc.)</source>
        <translation>L&apos;appareil connecte le frontal (IPC, etc.)</translation>
    </message>
    <message>
        <source>Device Disconnect the front-end(IPC,etc.)</source>
        <translation>L&apos;appareil déconnecte le frontal (IPC, etc.)</translation>
    </message>
    <message>
        <source>Network HDD Information</source>
        <translation>Informations disque dur réseau</translation>
    </message>
    <message>
        <source>Raid Information</source>
        <translation>Informations RAID</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Anomalie</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Opération</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>No query log privilege.</source>
        <translation>Aucun droit de consulter le journal.</translation>
    </message>
    <message>
        <source>Log search failed!</source>
        <translation>Échec de la recherche dans le journal !</translation>
    </message>
    <message>
        <source>No log found!</source>
        <translation>Aucun journal trouvé !</translation>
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
        <translation>Configuration de l&apos;appareil intelligent</translation>
    </message>
</context>
<context>
    <name>StreamCfgCopy</name>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
</context>
<context>
    <name>StreamCfgCopyDlg</name>
    <message>
        <source>Copy to</source>
        <translation>Copier vers</translation>
    </message>
    <message>
        <source>Copy to:</source>
        <translation>Copier vers :</translation>
    </message>
</context>
<context>
    <name>rulecfg::CRuleEditor</name>
    <message>
        <source>Save failed</source>
        <translation>Échec de la sauvegarde</translation>
    </message>
    <message>
        <source>Line Crossing</source>
        <translation>Franchissement de ligne</translation>
    </message>
    <message>
        <source>Intrusion</source>
        <translation>Intrusion</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sauvegarder</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Non sauvegardé</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Sauvegardé</translation>
    </message>
    <message>
        <source>The device did not answer. The change may still take effect.</source>
        <translation>L&apos;appareil n&apos;a pas répondu. La modification peut encore prendre effet.</translation>
    </message>
</context>
<context>
    <name>CDecoderUpkeep</name>
    <message>
        <source>Upgrade failed!</source>
        <translation>Échec de la mise à jour !</translation>
    </message>
    <message>
        <source>Receive data from the device failure or other unknown errors.</source>
        <translation>Échec de la réception des données de l&apos;appareil ou autre erreur inconnue.</translation>
    </message>
    <message>
        <source>Document language upgrade version does not match.</source>
        <translation>La langue du fichier de mise à jour ne correspond pas.</translation>
    </message>
    <message>
        <source>Decoder upgrade failed!</source>
        <translation>Échec de la mise à jour du décodeur !</translation>
    </message>
    <message>
        <source>The file path is too long.</source>
        <translation>Le chemin du fichier est trop long.</translation>
    </message>
    <message>
        <source>No privilege to upgrade decoder.</source>
        <translation>Aucun droit de mise à jour du décodeur.</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Veuillez patienter...</translation>
    </message>
    <message>
        <source>Upgrade is successful. This will take effect after rebooting device, reboot now?</source>
        <translation>Mise à jour réussie. Prise d&apos;effet après le redémarrage de l&apos;appareil, redémarrer maintenant ?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Échec du redémarrage !</translation>
    </message>
    <message>
        <source>Reboot Decoder</source>
        <translation>Redémarrer le décodeur</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot decoder?</source>
        <translation>Voulez-vous vraiment redémarrer le décodeur ?</translation>
    </message>
    <message>
        <source>No reboot decoder privilege.</source>
        <translation>Aucun droit de redémarrage du décodeur.</translation>
    </message>
    <message>
        <source>Reset Decoder</source>
        <translation>Réinitialiser le décodeur</translation>
    </message>
    <message>
        <source>Are you sure you want to resume factory settings?</source>
        <translation>Voulez-vous vraiment restaurer les paramètres d&apos;usine ?</translation>
    </message>
    <message>
        <source>No privilege to resume factory settings.</source>
        <translation>Aucun droit de restaurer les paramètres d&apos;usine.</translation>
    </message>
    <message>
        <source>Resume factory default failed!</source>
        <translation>Échec de la restauration des paramètres d&apos;usine !</translation>
    </message>
    <message>
        <source>Resume factory default successful, reboot to make all changes take effect, reboot now?</source>
        <translation>Paramètres d&apos;usine restaurés. Redémarrez pour appliquer toutes les modifications. Redémarrer maintenant ?</translation>
    </message>
    <message>
        <source>No privilege to reboot decoder.</source>
        <translation>Aucun droit de redémarrer le décodeur.</translation>
    </message>
</context>
<context>
    <name>CBaseDialogClass</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>Online Devices</source>
        <translation>Appareils en ligne</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CDiskFormatRun</name>
    <message>
        <source>HDD formatting cancelled.</source>
        <translation>Formatage du disque dur annulé.</translation>
    </message>
    <message>
        <source>HDD formatting stopped: the device did not answer.</source>
        <translation>Formatage du disque dur arrêté : l&apos;appareil n&apos;a pas répondu.</translation>
    </message>
    <message>
        <source>Hard disk %1 may still be formatted.</source>
        <translation>Le disque dur %1 peut encore être formaté.</translation>
    </message>
    <message>
        <source>Hard disk %1</source>
        <translation>Disque dur %1</translation>
    </message>
    <message>
        <source>Not formatted: %1.</source>
        <translation>Non formatés : %1.</translation>
    </message>
    <message>
        <source>No privilege to format HDD.</source>
        <translation>Aucun droit de formater le disque dur.</translation>
    </message>
    <message>
        <source>Hard disk </source>
        <translation>Disque dur </translation>
    </message>
    <message>
        <source> HDD formatting failed!</source>
        <translation> Échec du formatage du disque dur !</translation>
    </message>
</context>
</TS>
