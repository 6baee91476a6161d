<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR" sourcelanguage="en_US">
<context>
    <name>AddDecoderWidget</name>
    <message>
        <source>Address:</source>
        <translation>Διεύθυνση:</translation>
    </message>
    <message>
        <source>DDNS</source>
        <translation>DDNS</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Όνομα συσκευής:</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>Αρ. σειράς συσκευής:</translation>
    </message>
    <message>
        <source>IP Server</source>
        <translation>Διακομιστής IP</translation>
    </message>
    <message>
        <source>Import to group</source>
        <translation>Εισαγωγή σε ομάδα</translation>
    </message>
    <message>
        <source>Nick Name:</source>
        <translation>Ψευδώνυμο:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Κωδικός πρόσβασης:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Θύρα:</translation>
    </message>
    <message>
        <source>Private Domain</source>
        <translation>Ιδιωτικό όνομα τομέα</translation>
    </message>
    <message>
        <source>Protocol Type:</source>
        <translation>Τύπος πρωτοκόλλου:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Όνομα χρήστη:</translation>
    </message>
</context>
<context>
    <name>CAddDecoderDialog</name>
    <message>
        <source>Add failed!</source>
        <translation>Η προσθήκη απέτυχε!</translation>
    </message>
    <message>
        <source>Add succeed!</source>
        <translation>Η προσθήκη ολοκληρώθηκε!</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>Προσθήκη...</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Διεύθυνση:</translation>
    </message>
    <message>
        <source>DNS Address:</source>
        <translation>Διεύθυνση DNS:</translation>
    </message>
    <message>
        <source>DNS address cannot be empty.</source>
        <translation>Η διεύθυνση DNS δεν μπορεί να είναι κενή.</translation>
    </message>
    <message>
        <source>DNS address cannot contain the following symbol (&apos;).</source>
        <translation>Η διεύθυνση DNS δεν μπορεί να περιέχει το σύμβολο (&apos;).</translation>
    </message>
    <message>
        <source>Decoder serial cannot contain the following symbol (&apos;).</source>
        <translation>Ο αριθμός σειράς του αποκωδικοποιητή δεν μπορεί να περιέχει το σύμβολο (&apos;).</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>Ο αριθμός συσκευών έφτασε το μέγιστο.</translation>
    </message>
    <message>
        <source>IP address cannot be empty.</source>
        <translation>Η διεύθυνση IP δεν μπορεί να είναι κενή.</translation>
    </message>
    <message>
        <source>IP address cannot contain the following symbol (&apos;).</source>
        <translation>Η διεύθυνση IP δεν μπορεί να περιέχει το σύμβολο (&apos;).</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>Το ψευδώνυμο δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Ο κωδικός πρόσβασης δεν μπορεί να είναι κενός.</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Ο κωδικός πρόσβασης δεν μπορεί να περιέχει το σύμβολο (&apos;).</translation>
    </message>
    <message>
        <source>Port No. ranges from 1 to 65535.</source>
        <translation>Ο αρ. θύρας πρέπει να είναι από 1 έως 65535.</translation>
    </message>
    <message>
        <source>The failed device(s) are:</source>
        <translation>Συσκευές που απέτυχαν:</translation>
    </message>
    <message>
        <source>This decoder already exist.</source>
        <translation>Αυτός ο αποκωδικοποιητής υπάρχει ήδη.</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>Αυτό το ψευδώνυμο υπάρχει ήδη.</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Το όνομα χρήστη δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Το όνομα χρήστη δεν μπορεί να περιέχει το σύμβολο (&apos;).</translation>
    </message>
    <message>
        <source>Decoder number already achieved maximum.</source>
        <translation>Ο αριθμός αποκωδικοποιητών έφτασε το μέγιστο.</translation>
    </message>
</context>
<context>
    <name>CAlarmEvent</name>
    <message>
        <source>Clear Info</source>
        <translation>Εκκαθάριση πληροφοριών</translation>
    </message>
    <message>
        <source>Open AutoPreview</source>
        <translation>Ενεργοποίηση αυτόματης προεπισκόπησης</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Ενεργοποίηση ήχου</translation>
    </message>
    <message>
        <source>Auto Hide</source>
        <translation>Αυτόματη απόκρυψη</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Μεγιστοποίηση</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Do you want to configure email?</source>
        <translation>Θέλετε να διαμορφώσετε το e-mail;</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Συναγερμός</translation>
    </message>
    <message>
        <source> is not exist.</source>
        <translation> δεν υπάρχει.</translation>
    </message>
    <message>
        <source>Are you sure you want to clear alarm information?</source>
        <translation>Θέλετε σίγουρα να εκκαθαρίσετε τις πληροφορίες συναγερμών;</translation>
    </message>
    <message>
        <source>Are you sure you want to clear event information?</source>
        <translation>Θέλετε σίγουρα να εκκαθαρίσετε τις πληροφορίες συμβάντων;</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Εκκαθάριση</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Απενεργοποίηση ήχου</translation>
    </message>
    <message>
        <source>Close AutoPreview</source>
        <translation>Απενεργοποίηση αυτόματης προεπισκόπησης</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Εμφάνιση</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Απόκρυψη</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Κλείδωμα</translation>
    </message>
</context>
<context>
    <name>CAlarmEventClass</name>
    <message>
        <source>Motion</source>
        <translation>Κίνηση</translation>
    </message>
    <message>
        <source>Video Abnormal</source>
        <translation>Μη φυσιολογικό βίντεο</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Είσοδος συναγερμού</translation>
    </message>
    <message>
        <source>Device Abnormal</source>
        <translation>Μη φυσιολογική συσκευή</translation>
    </message>
    <message>
        <source>Other Alarm</source>
        <translation>Άλλος συναγερμός</translation>
    </message>
    <message>
        <source>CAlarmEvent</source>
        <translation>CAlarmEvent</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Συναγερμός</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Συμβάν</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>Εκκαθάριση συναγερμού</translation>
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
        <translation>Αποκωδικοποιητής</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Alarm Time</source>
        <translation>Ώρα συναγερμού</translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation>Πηγή συναγερμού</translation>
    </message>
    <message>
        <source>Alarm Detail</source>
        <translation>Λεπτομέρειες συναγερμού</translation>
    </message>
    <message>
        <source>Alarm Content</source>
        <translation>Περιεχόμενο συναγερμού</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Προεπισκόπηση</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Αποστολή e-mail</translation>
    </message>
    <message>
        <source>Show In TV Wall</source>
        <translation>Εμφάνιση στον τοίχο οθονών</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Εικόνα</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>Σημείωση συναγερμού</translation>
    </message>
    <message>
        <source>%1 Start</source>
        <translation>Έναρξη: %1</translation>
    </message>
    <message>
        <source>%1 Stop</source>
        <translation>Λήξη: %1</translation>
    </message>
</context>
<context>
    <name>CAlarmOut</name>
    <message>
        <source>No remote config privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα απομακρυσμένης διαμόρφωσης.</translation>
    </message>
    <message>
        <source>Analog Alarm Output %1</source>
        <translation>Αναλογική έξοδος συναγερμού %1</translation>
    </message>
    <message>
        <source>IP Alarm Output %1</source>
        <translation>Έξοδος συναγερμού IP %1</translation>
    </message>
    <message>
        <source>Opening %1 failed.</source>
        <translation>Το άνοιγμα της εξόδου %1 απέτυχε.</translation>
    </message>
    <message>
        <source>Closing %1 failed.</source>
        <translation>Το κλείσιμο της εξόδου %1 απέτυχε.</translation>
    </message>
</context>
<context>
    <name>CAlarmPreview</name>
    <message>
        <source>Preview</source>
        <translation>Προεπισκόπηση</translation>
    </message>
</context>
<context>
    <name>CBaseDialog</name>
    <message>
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
</context>
<context>
    <name>CComplexCalendarTimePopup</name>
    <message>
        <source>Quick select</source>
        <translation>Γρήγορη επιλογή</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Επιβεβαίωση</translation>
    </message>
</context>
<context>
    <name>CControlPanelFrame</name>
    <message>
        <source>Main View: Live view and playback; realize video operations </source>
        <translation>Κύρια προβολή: ζωντανή προβολή και αναπαραγωγή· λειτουργίες βίντεο </translation>
    </message>
    <message>
        <source>(e.g., picture capture, recording, PTZ control, etc.).</source>
        <translation>(π.χ. λήψη εικόνας, εγγραφή, έλεγχος PTZ κ.λπ.).</translation>
    </message>
    <message>
        <source>Emap View: Manage and display Emap and hot spots; realize Emap operations </source>
        <translation>Προβολή χάρτη: διαχείριση και εμφάνιση χαρτών και ενεργών σημείων· λειτουργίες χάρτη </translation>
    </message>
    <message>
        <source>(e.g., operate map zoom in/out, view hot spot, display alarm, etc.).</source>
        <translation>(π.χ. μεγέθυνση/σμίκρυνση χάρτη, προβολή ενεργών σημείων, εμφάνιση συναγερμών κ.λπ.).</translation>
    </message>
    <message>
        <source>Event Search: Search and play back event record files; realize playback operation.</source>
        <translation>Αναζήτηση συμβάντων: αναζήτηση και αναπαραγωγή αρχείων εγγραφής συμβάντων· λειτουργίες αναπαραγωγής.</translation>
    </message>
    <message>
        <source>Playback: Search and play back remote record files; realize playback operation.</source>
        <translation>Αναπαραγωγή: αναζήτηση και αναπαραγωγή απομακρυσμένων αρχείων εγγραφής· λειτουργίες αναπαραγωγής.</translation>
    </message>
    <message>
        <source>Camera Import: Add, modify and delete groups; import/export camera.</source>
        <translation>Εισαγωγή καμερών: προσθήκη, τροποποίηση και διαγραφή ομάδων· εισαγωγή/εξαγωγή καμερών.</translation>
    </message>
    <message>
        <source>Local Log Search: Search, view and backup of local logs (alarm, operation, system logs).</source>
        <translation>Αναζήτηση τοπικών αρχείων καταγραφής: αναζήτηση, προβολή και αντίγραφο ασφαλείας τοπικών αρχείων καταγραφής (συναγερμοί, λειτουργίες, σύστημα).</translation>
    </message>
    <message>
        <source>User Management: Add, modify and delete the user.</source>
        <translation>Διαχείριση χρηστών: προσθήκη, τροποποίηση και διαγραφή χρηστών.</translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation>Εκχώρηση δικαιωμάτων λειτουργίας σε κάθε χρήστη.</translation>
    </message>
    <message>
        <source>DVR Management: Add, modify and delete the encoding device; configure parameters </source>
        <translation>Διαχείριση DVR: προσθήκη, τροποποίηση και διαγραφή συσκευών κωδικοποίησης· διαμόρφωση παραμέτρων </translation>
    </message>
    <message>
        <source>(e.g., network, alarm input/output, HDD, etc.) of the added device.</source>
        <translation>(π.χ. δίκτυο, είσοδοι/έξοδοι συναγερμού, HDD κ.λπ.) των συσκευών που προστέθηκαν.</translation>
    </message>
    <message>
        <source>Camera Config: Configure camera parameters </source>
        <translation>Διαμόρφωση κάμερας: διαμόρφωση παραμέτρων κάμερας </translation>
    </message>
    <message>
        <source>(e.g., image quality, record schedule, motion detection, etc.).</source>
        <translation>(π.χ. ποιότητα εικόνας, πρόγραμμα εγγραφής, ανίχνευση κίνησης κ.λπ.).</translation>
    </message>
    <message>
        <source>Configure the general parameters </source>
        <translation>Διαμόρφωση γενικών παραμέτρων </translation>
    </message>
    <message>
        <source>(e.g., saving path of files, alarm sound, Email, etc.).</source>
        <translation>(π.χ. διαδρομή αποθήκευσης αρχείων, ήχος συναγερμού, e-mail κ.λπ.).</translation>
    </message>
    <message>
        <source>NVR Management: Add, modify and delete NVR servers; configure their parameters.</source>
        <translation>Διαχείριση NVR: προσθήκη, τροποποίηση και διαγραφή διακομιστών NVR· διαμόρφωση των παραμέτρων τους.</translation>
    </message>
    <message>
        <source>Stream Media Server Management: Add, modify and delete stream media servers; </source>
        <translation>Διαχείριση διακομιστών ροής: προσθήκη, τροποποίηση και διαγραφή διακομιστών ροής· </translation>
    </message>
    <message>
        <source>choose the cameras that stream through each server.</source>
        <translation>επιλογή των καμερών των οποίων η ροή περνά από κάθε διακομιστή.</translation>
    </message>
    <message>
        <source>TV Wall: Lay out the decoders&apos; outputs on the wall; decode cameras and groups on them.</source>
        <translation>Τοίχος οθονών: διάταξη των εξόδων των αποκωδικοποιητών στον τοίχο· αποκωδικοποίηση καμερών και ομάδων σε αυτές.</translation>
    </message>
</context>
<context>
    <name>CDBImportThread</name>
    <message>
        <source>Failed to import database, the database version is NOT valid. The database pathe: </source>
        <translation>Η εισαγωγή της βάσης δεδομένων απέτυχε, η έκδοση της βάσης δεδομένων ΔΕΝ είναι έγκυρη. Διαδρομή της βάσης δεδομένων: </translation>
    </message>
    <message>
        <source>Failed to import database, the database version is higher than the benchmark database.</source>
        <translation>Η εισαγωγή της βάσης δεδομένων απέτυχε, η έκδοση της βάσης δεδομένων είναι νεότερη από τη βάση δεδομένων αναφοράς.</translation>
    </message>
    <message>
        <source>Failed to import database, unable to copy database.</source>
        <translation>Η εισαγωγή της βάσης δεδομένων απέτυχε, δεν είναι δυνατή η αντιγραφή της βάσης δεδομένων.</translation>
    </message>
    <message>
        <source>Failed to import database, error code:</source>
        <translation>Η εισαγωγή της βάσης δεδομένων απέτυχε, κωδικός σφάλματος:</translation>
    </message>
    <message>
        <source>Failed to import database, the user passwords could not be protected.</source>
        <translation>Η εισαγωγή της βάσης δεδομένων απέτυχε, οι κωδικοί πρόσβασης των χρηστών δεν ήταν δυνατό να προστατευθούν.</translation>
    </message>
    <message>
        <source>No imported database. </source>
        <translation>Δεν υπάρχει βάση δεδομένων για εισαγωγή. </translation>
    </message>
    <message>
        <source>Invalid parameters: </source>
        <translation>Μη έγκυρες παράμετροι: </translation>
    </message>
    <message>
        <source>Failed to import the database, failed to compress database files. Error Code: </source>
        <translation>Η εισαγωγή της βάσης δεδομένων απέτυχε, η συμπίεση των αρχείων της βάσης δεδομένων απέτυχε. Κωδικός σφάλματος: </translation>
    </message>
    <message>
        <source>Unrecognized database: </source>
        <translation>Μη αναγνωρίσιμη βάση δεδομένων: </translation>
    </message>
    <message>
        <source>No files can be imported.</source>
        <translation>Δεν υπάρχουν αρχεία για εισαγωγή.</translation>
    </message>
</context>
<context>
    <name>CDecodeDevManage</name>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>Add Decoder</source>
        <translation>Προσθήκη αποκωδικοποιητή</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected decoder?</source>
        <translation>Θέλετε σίγουρα να διαγράψετε τον επιλεγμένο αποκωδικοποιητή;</translation>
    </message>
    <message>
        <source>Decoder Parameters</source>
        <translation>Παράμετροι αποκωδικοποιητή</translation>
    </message>
    <message>
        <source>Decoder number already achieved maximum.</source>
        <translation>Ο αριθμός αποκωδικοποιητών έφτασε το μέγιστο.</translation>
    </message>
    <message>
        <source>Device Management</source>
        <translation>Διαχείριση συσκευών</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Η σύνδεση απέτυχε!</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Τροποποίηση</translation>
    </message>
    <message>
        <source>Modify Decoder</source>
        <translation>Τροποποίηση αποκωδικοποιητή</translation>
    </message>
    <message>
        <source>Remote setting</source>
        <translation>Απομακρυσμένη ρύθμιση</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Αφαίρεση</translation>
    </message>
    <message>
        <source>Remove Decoder</source>
        <translation>Αφαίρεση αποκωδικοποιητή</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Αναζήτηση...</translation>
    </message>
</context>
<context>
    <name>CDecoderConfig</name>
    <message>
        <source> IP Address</source>
        <translation> Διεύθυνση IP</translation>
    </message>
    <message>
        <source> Physical Address</source>
        <translation> Φυσική διεύθυνση</translation>
    </message>
    <message>
        <source>(e.g., IP address, port, etc.).</source>
        <translation>(π.χ. διεύθυνση IP, θύρα κ.λπ.).</translation>
    </message>
    <message>
        <source>(e.g., alarm triggered actions, arming schedule of alarm input/output, etc.).</source>
        <translation>(π.χ. ενέργειες συναγερμού, πρόγραμμα όπλισης εισόδων/εξόδων συναγερμού κ.λπ.).</translation>
    </message>
    <message>
        <source>(e.g., device name, device number, etc.).</source>
        <translation>(π.χ. όνομα συσκευής, αριθμός συσκευής κ.λπ.).</translation>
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
        <translation>10M/100M/1000M Αυτόματο</translation>
    </message>
    <message>
        <source>10m</source>
        <translation>10 λεπ.</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10 δευτ.</translation>
    </message>
    <message>
        <source>1m</source>
        <translation>1 λεπ.</translation>
    </message>
    <message>
        <source>2m</source>
        <translation>2 λεπ.</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30 δευτ.</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5 λεπ.</translation>
    </message>
    <message>
        <source>5s</source>
        <translation>5 δευτ.</translation>
    </message>
    <message>
        <source>Add, modify and delete the user.</source>
        <translation>Προσθήκη, τροποποίηση και διαγραφή χρηστών.</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Διαχειριστής</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Όλα</translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation>Εκχώρηση δικαιωμάτων λειτουργίας σε κάθε χρήστη.</translation>
    </message>
    <message>
        <source>By Time</source>
        <translation>Κατά ώρα</translation>
    </message>
    <message>
        <source>By Type</source>
        <translation>Κατά τύπο</translation>
    </message>
    <message>
        <source>By Type and Time</source>
        <translation>Κατά τύπο και ώρα</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Όνομα καναλιού</translation>
    </message>
    <message>
        <source>Configure alarm input/output parameters </source>
        <translation>Διαμόρφωση παραμέτρων εισόδων/εξόδων συναγερμού </translation>
    </message>
    <message>
        <source>Configure general parameters of device </source>
        <translation>Διαμόρφωση γενικών παραμέτρων συσκευής </translation>
    </message>
    <message>
        <source>Configure network parameters </source>
        <translation>Διαμόρφωση παραμέτρων δικτύου </translation>
    </message>
    <message>
        <source>Configure other parameters. </source>
        <translation>Διαμόρφωση άλλων παραμέτρων. </translation>
    </message>
    <message>
        <source>Configure the device exception triggered actions for each exception type.</source>
        <translation>Διαμόρφωση των ενεργειών που ενεργοποιεί κάθε τύπος σφάλματος της συσκευής.</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Πίνακας ελέγχου</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Προσαρμογή</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Περιγραφή</translation>
    </message>
    <message>
        <source>Device No. ranges from 1 to 255.</source>
        <translation>Ο αρ. συσκευής πρέπει να είναι από 1 έως 255.</translation>
    </message>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>Η θύρα της συσκευής πρέπει να είναι από 2000 έως 65535.</translation>
    </message>
    <message>
        <source>Display device information, </source>
        <translation>Εμφάνιση πληροφοριών συσκευής, </translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Ζυγό</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Επισκέπτης</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Υλικό</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>IP Address Conflict</source>
        <translation>Διένεξη διεύθυνσης IP</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>Μη εξουσιοδοτημένη πρόσβαση</translation>
    </message>
    <message>
        <source>Local Operator</source>
        <translation>Τοπικός χειριστής</translation>
    </message>
    <message>
        <source>Major Type</source>
        <translation>Κύριος τύπος</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Χειροκίνητα</translation>
    </message>
    <message>
        <source>Minor Type</source>
        <translation>Δευτερεύων τύπος</translation>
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
        <translation>Διακοπή δικτύου</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Κανένα</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Μονό</translation>
    </message>
    <message>
        <source>Open Upgrade File</source>
        <translation>Άνοιγμα αρχείου αναβάθμισης</translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation>Ώρα λειτουργίας</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Χειριστής</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Προτεραιότητα</translation>
    </message>
    <message>
        <source>Remote Host Address</source>
        <translation>Διεύθυνση απομακρυσμένου κεντρικού υπολογιστή</translation>
    </message>
    <message>
        <source>Remote Operator</source>
        <translation>Απομακρυσμένος χειριστής</translation>
    </message>
    <message>
        <source>Search and view logs.</source>
        <translation>Αναζήτηση και προβολή αρχείων καταγραφής.</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Λογισμικό</translation>
    </message>
    <message>
        <source>Transparent Channel</source>
        <translation>Διαφανές κανάλι</translation>
    </message>
    <message>
        <source>Upgrade Files</source>
        <translation>Αρχεία αναβάθμισης</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Όνομα χρήστη</translation>
    </message>
    <message>
        <source>including device type, channel number, etc.</source>
        <translation>συμπεριλαμβανομένων τύπου συσκευής, αριθμού καναλιών κ.λπ.</translation>
    </message>
    <message>
        <source>Device name cannot contain the following symbol (&apos;).</source>
        <translation>Το όνομα συσκευής δεν μπορεί να περιέχει το σύμβολο (&apos;).</translation>
    </message>
    <message>
        <source>Device NO. range is 1-255.</source>
        <translation>Ο αρ. συσκευής πρέπει να είναι από 1 έως 255.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>Η διεύθυνση IP δεν είναι σωστή.</translation>
    </message>
    <message>
        <source>Device port ranges is 2000-65535.</source>
        <translation>Η θύρα της συσκευής πρέπει να είναι από 2000 έως 65535.</translation>
    </message>
    <message>
        <source>Subnet mask address is not correct.</source>
        <translation>Η διεύθυνση της μάσκας υποδικτύου δεν είναι σωστή.</translation>
    </message>
    <message>
        <source>Default gateway is not correct.</source>
        <translation>Η προεπιλεγμένη πύλη δεν είναι σωστή.</translation>
    </message>
    <message>
        <source>Alarm name cannot contain the following symbol (&apos;).</source>
        <translation>Το όνομα συναγερμού δεν μπορεί να περιέχει το σύμβολο (&apos;).</translation>
    </message>
    <message>
        <source>General </source>
        <translation>Γενικά </translation>
    </message>
    <message>
        <source>Network </source>
        <translation>Δίκτυο </translation>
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
        <translation>Είσοδος συναγερμού </translation>
    </message>
    <message>
        <source>Alarm Out </source>
        <translation>Έξοδος συναγερμού </translation>
    </message>
    <message>
        <source>User </source>
        <translation>Χρήστης </translation>
    </message>
    <message>
        <source>Exception </source>
        <translation>Σφάλμα </translation>
    </message>
    <message>
        <source>Other </source>
        <translation>Άλλα </translation>
    </message>
    <message>
        <source>Alarm In Action Settings</source>
        <translation>Ενέργειες εισόδου συναγερμού</translation>
    </message>
    <message>
        <source>User Parameters</source>
        <translation>Παράμετροι χρήστη</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Διαγραφή χρήστη</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this user?</source>
        <translation>Θέλετε σίγουρα να διαγράψετε αυτόν τον χρήστη;</translation>
    </message>
    <message>
        <source>NTP Settings</source>
        <translation>Ρυθμίσεις NTP</translation>
    </message>
    <message>
        <source>DDNS Settings</source>
        <translation>Ρυθμίσεις DDNS</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Προηγμένες ρυθμίσεις</translation>
    </message>
    <message>
        <source>Save failed, Reason:User ID is error.</source>
        <translation>Η αποθήκευση απέτυχε, αιτία: λανθασμένο ID χρήστη.</translation>
    </message>
    <message>
        <source>Failed to save decoder, Reason:No privilege.</source>
        <translation>Η αποθήκευση του αποκωδικοποιητή απέτυχε, αιτία: δεν υπάρχει δικαίωμα.</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
        <translation>Η αποθήκευση ολοκληρώθηκε. Οι παράμετροι θα ισχύσουν μετά την επανεκκίνηση της συσκευής. Επανεκκίνηση τώρα;</translation>
    </message>
    <message>
        <source>Save failed! Error item:</source>
        <translation>Η αποθήκευση απέτυχε! Εσφαλμένο στοιχείο:</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Η επανεκκίνηση απέτυχε!</translation>
    </message>
    <message>
        <source>Do you want to save the modified settings?</source>
        <translation>Θέλετε να αποθηκεύσετε τις τροποποιημένες ρυθμίσεις;</translation>
    </message>
    <message>
        <source>The settings of this page could not be read from the device.</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση των ρυθμίσεων αυτής της σελίδας από τη συσκευή.</translation>
    </message>
    <message>
        <source>Read Again</source>
        <translation>Νέα ανάγνωση</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Τοπικό</translation>
    </message>
    <message>
        <source>Off Line</source>
        <translation>Εκτός σύνδεσης</translation>
    </message>
</context>
<context>
    <name>CDeviceManage</name>
    <message>
        <source>Get alarm output information failed.</source>
        <translation>Η λήψη πληροφοριών εξόδου συναγερμού απέτυχε.</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Αναζήτηση...</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>Ο αριθμός συσκευών έφτασε το μέγιστο.</translation>
    </message>
    <message>
        <source>Add DVR</source>
        <translation>Προσθήκη DVR</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Προσθήκη συσκευής</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Η εισαγωγή απέτυχε!</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>Η σύνδεση με τη συσκευή απέτυχε.</translation>
    </message>
    <message>
        <source>Import Camera</source>
        <translation>Εισαγωγή καμερών</translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation>Η εισαγωγή ολοκληρώθηκε!</translation>
    </message>
    <message>
        <source>This group has maximum cameras.</source>
        <translation>Αυτή η ομάδα έχει ήδη τον μέγιστο αριθμό καμερών.</translation>
    </message>
    <message>
        <source>Already has maximum cameras.</source>
        <translation>Ο μέγιστος αριθμός καμερών έχει ήδη συμπληρωθεί.</translation>
    </message>
    <message>
        <source>The failed channel(s) are:</source>
        <translation>Κανάλια που απέτυχαν:</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Ρυθμίσεις σύνδεσης</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Τροποποίηση</translation>
    </message>
    <message>
        <source>Modify Device</source>
        <translation>Τροποποίηση συσκευής</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>There is some channel at preview or playback in this device. Are you sure to delete?</source>
        <translation>Ένα κανάλι αυτής της συσκευής είναι σε προεπισκόπηση ή αναπαραγωγή. Θέλετε σίγουρα να τη διαγράψετε;</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected device?</source>
        <translation>Θέλετε σίγουρα να διαγράψετε την επιλεγμένη συσκευή;</translation>
    </message>
    <message>
        <source>Remove Device</source>
        <translation>Αφαίρεση συσκευής</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Η σύνδεση απέτυχε!</translation>
    </message>
    <message>
        <source>Device Parameters</source>
        <translation>Παράμετροι συσκευής</translation>
    </message>
    <message>
        <source>Remote setting</source>
        <translation>Απομακρυσμένη ρύθμιση</translation>
    </message>
    <message>
        <source>No upgrade privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα αναβάθμισης.</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Έξοδος συναγερμού</translation>
    </message>
    <message>
        <source>No remote config privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα απομακρυσμένης διαμόρφωσης.</translation>
    </message>
    <message>
        <source>Create group failed!</source>
        <translation>Η δημιουργία ομάδας απέτυχε!</translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation>Ο αριθμός ομάδων έφτασε το μέγιστο.</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Προσθήκη ομάδας</translation>
    </message>
</context>
<context>
    <name>CDeviceSetalarm</name>
    <message>
        <source>All</source>
        <translation>Όλα</translation>
    </message>
    <message>
        <source>Status of Guard</source>
        <translation>Κατάσταση όπλισης</translation>
    </message>
    <message>
        <source>On Guard</source>
        <translation>Οπλισμένο</translation>
    </message>
    <message>
        <source>Off Guard</source>
        <translation>Αφοπλισμένο</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>Όπλιση συσκευής</translation>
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
        <translation>Αποκωδικοποιητής</translation>
    </message>
    <message>
        <source>%1: arming failed</source>
        <translation>%1: η όπλιση απέτυχε</translation>
    </message>
    <message>
        <source>%1: disarming failed</source>
        <translation>%1: ο αφοπλισμός απέτυχε</translation>
    </message>
</context>
<context>
    <name>CDeviceTitleClass</name>
    <message>
        <source>Modify</source>
        <translation>Τροποποίηση</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Αφαίρεση</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Ανανέωση</translation>
    </message>
    <message>
        <source>Import to Group</source>
        <translation>Εισαγωγή σε ομάδα</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Διαμόρφ.</translation>
    </message>
</context>
<context>
    <name>CDeviceWriteEnd</name>
    <message>
        <source>Not sent: %1.</source>
        <translation>Δεν στάλθηκαν: %1.</translation>
    </message>
    <message>
        <source>The device did not answer. Nothing was sent to the device.</source>
        <translation>Η συσκευή δεν απάντησε. Δεν στάλθηκε τίποτα στη συσκευή.</translation>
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
        <translation>Ώρα</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Περιγραφή</translation>
    </message>
    <message>
        <source>Device </source>
        <translation>Συσκευή </translation>
    </message>
    <message>
        <source> synchronize time Successful.</source>
        <translation> : ο συγχρονισμός ώρας ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Συγχρονισμός ώρας</translation>
    </message>
    <message>
        <source> synchronize time failed.</source>
        <translation> : ο συγχρονισμός ώρας απέτυχε.</translation>
    </message>
</context>
<context>
    <name>CEventPlaybackPlayWnd</name>
    <message>
        <source>Download</source>
        <translation>Λήψη</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Καταγραφή εικόνας</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Έναρξη εγγραφής</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Ενεργοποίηση ήχου</translation>
    </message>
    <message>
        <source>Switch a channel</source>
        <translation>Εναλλαγή καναλιού</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Λήψη</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Στιγμιότυπο</translation>
    </message>
    <message>
        <source>Select a channel</source>
        <translation>Επιλογή καναλιού</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Πλήρης οθόνη</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Παράθυρο</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα απομακρυσμένης λήψης.</translation>
    </message>
    <message>
        <source>No remote snapshot privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα απομακρυσμένου στιγμιότυπου.</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>Το στιγμιότυπο απέτυχε.</translation>
    </message>
    <message>
        <source>No remote record privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα απομακρυσμένης εγγραφής.</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>Η έναρξη εγγραφής απέτυχε.</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>Η ενεργοποίηση ήχου απέτυχε.</translation>
    </message>
    <message>
        <source>Channel_</source>
        <translation>Κανάλι_</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Έξοδος από πλήρη οθόνη</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Διακοπή εγγραφής</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Απενεργοποίηση ήχου</translation>
    </message>
    <message>
        <source>Play complete.</source>
        <translation>Η αναπαραγωγή ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>Network exception occurs during VOD, VOD is terminated.</source>
        <translation>Σφάλμα δικτύου κατά το VOD, το VOD τερματίστηκε.</translation>
    </message>
    <message>
        <source>Synchronizing</source>
        <translation>Συγχρονισμός</translation>
    </message>
    <message>
        <source>get stream timeout.</source>
        <translation>Λήξη χρόνου λήψης ροής.</translation>
    </message>
</context>
<context>
    <name>CEventSearch</name>
    <message>
        <source>Time</source>
        <translation>Ώρα</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Τύπος</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Do you want to stop playback?</source>
        <translation>Θέλετε να διακόψετε την αναπαραγωγή;</translation>
    </message>
    <message>
        <source>The start time should be earlier than  end time.</source>
        <translation>Η ώρα έναρξης πρέπει να είναι πριν από την ώρα λήξης.</translation>
    </message>
    <message>
        <source>Do you want to stop playback and go on?</source>
        <translation>Θέλετε να διακόψετε την αναπαραγωγή και να συνεχίσετε;</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Αναζήτηση...</translation>
    </message>
    <message>
        <source>Zero channel does not support this function.</source>
        <translation>Το μηδενικό κανάλι δεν υποστηρίζει αυτή τη λειτουργία.</translation>
    </message>
    <message>
        <source>Remote Recording Files Query</source>
        <translation>Αναζήτηση απομακρυσμένων αρχείων εγγραφής</translation>
    </message>
    <message>
        <source>No files to find.</source>
        <translation>Δεν βρέθηκαν αρχεία.</translation>
    </message>
    <message>
        <source>All channels are not available.</source>
        <translation>Κανένα κανάλι δεν είναι διαθέσιμο.</translation>
    </message>
    <message>
        <source>All channels no remote playback privilege.</source>
        <translation>Κανένα κανάλι δεν έχει δικαίωμα απομακρυσμένης αναπαραγωγής.</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>Έναρξη απομακρυσμένης αναπαραγωγής</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>Η έναρξη απομακρυσμένης αναπαραγωγής απέτυχε!</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>Διακοπή απομακρυσμένης αναπαραγωγής</translation>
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
        <translation>Κίνηση</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Είσοδος συν.</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Ομάδα:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Κάμερα:</translation>
    </message>
    <message>
        <source>IO:</source>
        <translation>Ε/Ε:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Έναρξη:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Τέλος:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Εύρεση</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>Αποτελέσματα αναζήτησης</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Αναπαραγωγή</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Παύση</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <source>Sigle Frame Forword</source>
        <translation>Μεμονωμένο καρέ εμπρός</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Πλήρης οθόνη</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Ένταση</translation>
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
        <translation>Ώρα έναρξης</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Ώρα λήξης</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>Files download</source>
        <translation>Λήψη αρχείων</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Αναμονή</translation>
    </message>
    <message>
        <source>Please select download file.</source>
        <translation>Επιλέξτε το αρχείο για λήψη.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα απομακρυσμένης λήψης.</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>Η έναρξη απομακρυσμένης λήψης απέτυχε!</translation>
    </message>
    <message>
        <source>Start Remote Files Download</source>
        <translation>Έναρξη λήψης απομακρυσμένων αρχείων</translation>
    </message>
    <message>
        <source>Stop Remote Files Download</source>
        <translation>Διακοπή λήψης απομακρυσμένων αρχείων</translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation>Χειροκίνητη διακοπή</translation>
    </message>
    <message>
        <source>Download Completed.</source>
        <translation>Η λήψη ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>Σφάλμα λήψης</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Λήψη σε εξέλιξη</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>Η λήψη ολοκληρώθηκε</translation>
    </message>
</context>
<context>
    <name>CEventSearchDownLoadClass</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Λήψη</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
</context>
<context>
    <name>CEventSearchThread</name>
    <message>
        <source>Motion Detection</source>
        <translation>Ανίχνευση κίνησης</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Είσοδος συναγερμού</translation>
    </message>
</context>
<context>
    <name>CFilterLineEdit</name>
    <message>
        <source>Filter</source>
        <translation>Φίλτρο</translation>
    </message>
    <message>
        <source>Clear Text</source>
        <translation>Εκκαθάριση κειμένου</translation>
    </message>
</context>
<context>
    <name>CGroupComboBox</name>
    <message>
        <source>All Expand</source>
        <translation>Ανάπτυξη όλων</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Σύμπτυξη όλων</translation>
    </message>
</context>
<context>
    <name>CGroupModel</name>
    <message>
        <source>All</source>
        <translation>Όλα</translation>
    </message>
</context>
<context>
    <name>CInputInfoDlg</name>
    <message>
        <source>Name:</source>
        <translation>Όνομα:</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Το όνομα δεν μπορεί να είναι κενό.</translation>
    </message>
</context>
<context>
    <name>CKBMsgProcThread</name>
    <message>
        <source>The joystick is currently switch window mode.</source>
        <translation>Το χειριστήριο είναι σε λειτουργία εναλλαγής παραθύρου.</translation>
    </message>
    <message>
        <source>The joystick is currently PTZ control mode.</source>
        <translation>Το χειριστήριο είναι σε λειτουργία ελέγχου PTZ.</translation>
    </message>
    <message>
        <source>The keyboard is currently switch window mode.</source>
        <translation>Το πληκτρολόγιο είναι σε λειτουργία εναλλαγής παραθύρου.</translation>
    </message>
    <message>
        <source>The keyboard is currently PTZ control mode.</source>
        <translation>Το πληκτρολόγιο είναι σε λειτουργία ελέγχου PTZ.</translation>
    </message>
</context>
<context>
    <name>CLoadLogFileUi</name>
    <message>
        <source>Log Type:</source>
        <translation>Τύπος καταγραφής:</translation>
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
        <translation>Ώρα λειτουργίας</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Περιεχόμενο</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Όνομα χρήστη</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>Όνομα διακομιστή</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Όνομα καναλιού</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Ενέργεια</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>Σημείωση συναγερμού</translation>
    </message>
    <message>
        <source>The start time should be earlier than  end time.</source>
        <translation>Η ώρα έναρξης πρέπει να είναι πριν από την ώρα λήξης.</translation>
    </message>
    <message>
        <source>Only support the log query within one month period.</source>
        <translation>Η αναζήτηση στο αρχείο καταγραφής περιορίζεται σε διάστημα ενός μήνα.</translation>
    </message>
    <message>
        <source>Local Log Search</source>
        <translation>Αναζήτηση τοπικών αρχείων καταγραφής</translation>
    </message>
    <message>
        <source> is not exist.</source>
        <translation> δεν υπάρχει.</translation>
    </message>
    <message>
        <source>No log to backup.</source>
        <translation>Δεν υπάρχει αρχείο καταγραφής για αντίγραφο ασφαλείας.</translation>
    </message>
    <message>
        <source>Please search the log again before backing it up.</source>
        <translation>Αναζητήστε ξανά το αρχείο καταγραφής πριν δημιουργήσετε αντίγραφο ασφαλείας.</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Εγγραφή δεδομένων...</translation>
    </message>
    <message>
        <source>Local Log Backup</source>
        <translation>Αντίγραφο ασφαλείας τοπικού αρχείου καταγραφής</translation>
    </message>
    <message>
        <source>Backup successful.</source>
        <translation>Το αντίγραφο ασφαλείας ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>Open file failed!</source>
        <translation>Το άνοιγμα του αρχείου απέτυχε!</translation>
    </message>
    <message>
        <source>Write file failed!</source>
        <translation>Η εγγραφή του αρχείου απέτυχε!</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Άγνωστο σφάλμα.</translation>
    </message>
</context>
<context>
    <name>CLocalLogWidgetClass</name>
    <message>
        <source>Log Type:</source>
        <translation>Τύπος καταγραφής:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Χρήστης:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Ώρα έναρξης:</translation>
    </message>
    <message>
        <source>Sub Type:</source>
        <translation>Δευτερεύων τύπος:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Ομάδα:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Ώρα διακοπής:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Κάμερα:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Εύρεση</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Αντίγραφο ασφαλείας</translation>
    </message>
</context>
<context>
    <name>CLocationViewWidget</name>
    <message>
        <source>Use space to separate the keywords.</source>
        <translation>Διαχωρίστε τις λέξεις-κλειδιά με κενά.</translation>
    </message>
</context>
<context>
    <name>CLogBackup</name>
    <message>
        <source>File Path:</source>
        <translation>Διαδρομή αρχείου:</translation>
    </message>
    <message>
        <source>Backup Log</source>
        <translation>Αντίγραφο καταγραφής</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Αντίγραφο ασφαλείας</translation>
    </message>
    <message>
        <source>Select Log Backup File</source>
        <translation>Επιλογή αρχείου αντιγράφου ασφαλείας καταγραφής</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>Η διαδρομή αρχείου δεν μπορεί να είναι κενή.</translation>
    </message>
</context>
<context>
    <name>CLogSubTypeModel</name>
    <message>
        <source>All</source>
        <translation>Όλα</translation>
    </message>
    <message>
        <source>Sensor Alarm</source>
        <translation>Συναγερμός αισθητήρα</translation>
    </message>
    <message>
        <source>HDD Full Alarm</source>
        <translation>Συναγερμός πλήρους HDD</translation>
    </message>
    <message>
        <source>Video lost Alarm</source>
        <translation>Συναγερμός απώλειας βίντεο</translation>
    </message>
    <message>
        <source>Motion Detection Alarm</source>
        <translation>Συναγερμός ανίχνευσης κίνησης</translation>
    </message>
    <message>
        <source>HDD unFormatted Alarm</source>
        <translation>Συναγερμός μη μορφοποιημένου HDD</translation>
    </message>
    <message>
        <source>HDD R/W error Alarm</source>
        <translation>Συναγερμός σφάλματος ανάγνωσης/εγγραφής HDD</translation>
    </message>
    <message>
        <source>Video tampering Alarm</source>
        <translation>Συναγερμός παραβίασης βίντεο</translation>
    </message>
    <message>
        <source>Video Standard Mismatch Alarm</source>
        <translation>Συναγερμός ασυμφωνίας προτύπου βίντεο</translation>
    </message>
    <message>
        <source>Illegal Access Alarm</source>
        <translation>Συναγερμός μη εξουσιοδοτημένης πρόσβασης</translation>
    </message>
    <message>
        <source>Video Signal error Alarm</source>
        <translation>Συναγερμός σφάλματος σήματος βίντεο</translation>
    </message>
    <message>
        <source>Alarm for record error Alarm</source>
        <translation>Συναγερμός σφάλματος εγγραφής</translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch Alarm</source>
        <translation>Συναγερμός ασυμφωνίας ανάλυσης εισόδου/εγγραφής</translation>
    </message>
    <message>
        <source>Unknow Alarm</source>
        <translation>Άγνωστος συναγερμός</translation>
    </message>
    <message>
        <source>Pir Alarm</source>
        <translation>Συναγερμός PIR</translation>
    </message>
    <message>
        <source>Wireless Alarm</source>
        <translation>Ασύρματος συναγερμός</translation>
    </message>
    <message>
        <source>Emergency Alarm</source>
        <translation>Συναγερμός έκτακτης ανάγκης</translation>
    </message>
    <message>
        <source>Cross armed surface Alarm</source>
        <translation>Συναγερμός διέλευσης επιτηρούμενης επιφάνειας</translation>
    </message>
    <message>
        <source>Enter Alarm</source>
        <translation>Συναγερμός εισόδου σε περιοχή</translation>
    </message>
    <message>
        <source>Leave Alarm</source>
        <translation>Συναγερμός εξόδου από περιοχή</translation>
    </message>
    <message>
        <source>Intrusion Alarm</source>
        <translation>Συναγερμός εισβολής</translation>
    </message>
    <message>
        <source>Loitering Alarm</source>
        <translation>Συναγερμός περιπλάνησης</translation>
    </message>
    <message>
        <source>Things take place Alarm</source>
        <translation>Συναγερμός εγκαταλελειμμένου αντικειμένου</translation>
    </message>
    <message>
        <source>Parking Alarm</source>
        <translation>Συναγερμός στάθμευσης</translation>
    </message>
    <message>
        <source>Rapid motion Alarm</source>
        <translation>Συναγερμός γρήγορης κίνησης</translation>
    </message>
    <message>
        <source>People Gathering Alarm</source>
        <translation>Συναγερμός συγκέντρωσης ατόμων</translation>
    </message>
    <message>
        <source>Device Manage</source>
        <translation>Διαχείριση συσκευών</translation>
    </message>
    <message>
        <source>Group Manage</source>
        <translation>Διαχείριση ομάδων</translation>
    </message>
    <message>
        <source>Network Preview</source>
        <translation>Προεπισκόπηση δικτύου</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Voice Talk</source>
        <translation>Ενδοεπικοινωνία</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Συγχρονισμός</translation>
    </message>
    <message>
        <source>Channel Parameters Settings</source>
        <translation>Ρύθμιση παραμέτρων καναλιού</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Αναπαραγωγή</translation>
    </message>
    <message>
        <source>Preview Snapshot File</source>
        <translation>Αρχείο στιγμιότυπου προεπισκόπησης</translation>
    </message>
    <message>
        <source>Local Playback</source>
        <translation>Τοπική αναπαραγωγή</translation>
    </message>
    <message>
        <source>Local File Backup</source>
        <translation>Αντίγραφο ασφαλείας τοπικού αρχείου</translation>
    </message>
    <message>
        <source>Device Parameters Settings</source>
        <translation>Ρύθμιση παραμέτρων συσκευής</translation>
    </message>
    <message>
        <source>Log Search</source>
        <translation>Αναζήτηση καταγραφής</translation>
    </message>
    <message>
        <source>Log Backup</source>
        <translation>Αντίγραφο καταγραφής</translation>
    </message>
    <message>
        <source>EMap Manage</source>
        <translation>Διαχείριση χαρτών</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Αποστολή e-mail</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>Ρύθμιση τοπικών παραμέτρων</translation>
    </message>
    <message>
        <source>User Manage</source>
        <translation>Διαχείριση χρηστών</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Εκπομπή</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>Όπλιση συσκευής</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>Σύνδεση χρήστη</translation>
    </message>
    <message>
        <source>User Logout</source>
        <translation>Αποσύνδεση χρήστη</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Κλείδωμα</translation>
    </message>
    <message>
        <source>UnLock</source>
        <translation>Ξεκλείδωμα</translation>
    </message>
</context>
<context>
    <name>CLogTypeModel</name>
    <message>
        <source>Alarm Log</source>
        <translation>Καταγραφή συναγερμών</translation>
    </message>
    <message>
        <source>Operation Log</source>
        <translation>Καταγραφή λειτουργιών</translation>
    </message>
    <message>
        <source>System Log</source>
        <translation>Καταγραφή συστήματος</translation>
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
        <translation>Δεν υπάρχει δικαίωμα κλεισίματος του λογισμικού.</translation>
    </message>
</context>
<context>
    <name>CMainviewGroupModel</name>
    <message>
        <source>Local Clips</source>
        <translation>Τοπικά κλιπ</translation>
    </message>
    <message>
        <source>SnapShots</source>
        <translation>Στιγμιότυπα</translation>
    </message>
</context>
<context>
    <name>CMainviewGroupView</name>
    <message>
        <source>Snapshot</source>
        <translation>Στιγμιότυπο</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Έναρξη εγγραφής</translation>
    </message>
    <message>
        <source>Start Talking</source>
        <translation>Έναρξη ενδοεπικοινωνίας</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>Κατάσταση κάμερας</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>Διαμόρφωση κάμερας</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Συγχρονισμός ώρας</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>Κύρια ροή</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>Δευτερεύουσα ροή</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>Ανάπτυξη όλων</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Σύμπτυξη όλων</translation>
    </message>
    <message>
        <source>All Main Stream</source>
        <translation>Όλες σε κύρια ροή</translation>
    </message>
    <message>
        <source>All Sub Stream</source>
        <translation>Όλες σε δευτερεύουσα ροή</translation>
    </message>
    <message>
        <source>Stop Talking</source>
        <translation>Διακοπή ενδοεπικοινωνίας</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Διακοπή εγγραφής</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>Η αποθήκευση ολοκληρώθηκε. Θα ισχύσει μετά την επανασύνδεση.</translation>
    </message>
    <message>
        <source>Setting succeed, it will take effect after reconnecting.</source>
        <translation>Η ρύθμιση ολοκληρώθηκε, θα ισχύσει μετά την επανασύνδεση.</translation>
    </message>
</context>
<context>
    <name>CNVRChannel</name>
    <message>
        <source>All</source>
        <translation>Όλα</translation>
    </message>
</context>
<context>
    <name>CNVRConfig</name>
    <message>
        <source>Login failed!</source>
        <translation>Η σύνδεση απέτυχε!</translation>
    </message>
    <message>
        <source>NVR Parameters</source>
        <translation>Παράμετροι NVR</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Περιμένετε...</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Ανάγνωση...</translation>
    </message>
    <message>
        <source>Save failed, Reason:User ID is error.</source>
        <translation>Η αποθήκευση απέτυχε, αιτία: λανθασμένο ID χρήστη.</translation>
    </message>
    <message>
        <source>Save failed! Reason:No privilege.</source>
        <translation>Η αποθήκευση απέτυχε! Αιτία: δεν υπάρχει δικαίωμα.</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Αποθήκευση...</translation>
    </message>
    <message>
        <source>Save failed! Error item:</source>
        <translation>Η αποθήκευση απέτυχε! Εσφαλμένο στοιχείο:</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
        <translation>Η αποθήκευση ολοκληρώθηκε. Οι παράμετροι θα ισχύσουν μετά την επανεκκίνηση της συσκευής. Επανεκκίνηση τώρα;</translation>
    </message>
    <message>
        <source>Rebooting...</source>
        <translation>Επανεκκίνηση...</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Η επανεκκίνηση απέτυχε!</translation>
    </message>
    <message>
        <source>Do you want to save the modified settings?</source>
        <translation>Θέλετε να αποθηκεύσετε τις τροποποιημένες ρυθμίσεις;</translation>
    </message>
    <message>
        <source>No privilege to reboot NVR.</source>
        <translation>Δεν υπάρχει δικαίωμα επανεκκίνησης του NVR.</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Επανεκκίνηση</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot NVR?</source>
        <translation>Θέλετε σίγουρα να επανεκκινήσετε το NVR;</translation>
    </message>
    <message>
        <source>Reset NVR</source>
        <translation>Επαναφορά NVR</translation>
    </message>
    <message>
        <source>Are you sure you want to resume factory settings?</source>
        <translation>Θέλετε σίγουρα να επαναφέρετε τις εργοστασιακές ρυθμίσεις;</translation>
    </message>
    <message>
        <source>No privilege to resume factory settings!</source>
        <translation>Δεν υπάρχει δικαίωμα επαναφοράς εργοστασιακών ρυθμίσεων!</translation>
    </message>
    <message>
        <source>Resume factory default failed!</source>
        <translation>Η επαναφορά εργοστασιακών ρυθμίσεων απέτυχε!</translation>
    </message>
    <message>
        <source>Resume factory default successful, reboot to make all changes take effect, reboot now?</source>
        <translation>Οι εργοστασιακές ρυθμίσεις επανήλθαν· κάντε επανεκκίνηση για να ισχύσουν όλες οι αλλαγές. Επανεκκίνηση τώρα;</translation>
    </message>
    <message>
        <source>Please select one disk at least.</source>
        <translation>Επιλέξτε τουλάχιστον έναν δίσκο.</translation>
    </message>
    <message>
        <source>Format HDD</source>
        <translation>Μορφοποίηση HDD</translation>
    </message>
    <message>
        <source>Formatting erases all data on the selected disk. Continue?</source>
        <translation>Η μορφοποίηση διαγράφει όλα τα δεδομένα του επιλεγμένου δίσκου. Συνέχεια;</translation>
    </message>
    <message>
        <source>Format Completed</source>
        <translation>Η μορφοποίηση ολοκληρώθηκε</translation>
    </message>
    <message>
        <source>Format HDD successful, you need to reboot the NVR. Do you want to reboot it now?</source>
        <translation>Το HDD μορφοποιήθηκε, απαιτείται επανεκκίνηση του NVR. Επανεκκίνηση τώρα;</translation>
    </message>
    <message>
        <source>Formatting HDD </source>
        <translation>Μορφοποίηση HDD </translation>
    </message>
    <message>
        <source>Display device information, </source>
        <translation>Εμφάνιση πληροφοριών συσκευής, </translation>
    </message>
    <message>
        <source>including device type, channel number, etc.</source>
        <translation>συμπεριλαμβανομένων τύπου συσκευής, αριθμού καναλιών κ.λπ.</translation>
    </message>
    <message>
        <source>Configure general parameters of device </source>
        <translation>Διαμόρφωση γενικών παραμέτρων συσκευής </translation>
    </message>
    <message>
        <source>(e.g., device name, device number, etc.).</source>
        <translation>(π.χ. όνομα συσκευής, αριθμός συσκευής κ.λπ.).</translation>
    </message>
    <message>
        <source>Configure channel parameters of a device </source>
        <translation>Διαμόρφωση παραμέτρων καναλιών συσκευής </translation>
    </message>
    <message>
        <source>(e.g., add/delete IP camera, etc.).</source>
        <translation>(π.χ. προσθήκη/διαγραφή κάμερας IP κ.λπ.).</translation>
    </message>
    <message>
        <source>Configure record schedule.</source>
        <translation>Διαμόρφωση προγράμματος εγγραφής.</translation>
    </message>
    <message>
        <source>Configure network parameters </source>
        <translation>Διαμόρφωση παραμέτρων δικτύου </translation>
    </message>
    <message>
        <source>(e.g., IP address, port, etc.).</source>
        <translation>(π.χ. διεύθυνση IP, θύρα κ.λπ.).</translation>
    </message>
    <message>
        <source>Add, modify and delete the user.</source>
        <translation>Προσθήκη, τροποποίηση και διαγραφή χρηστών.</translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation>Εκχώρηση δικαιωμάτων λειτουργίας σε κάθε χρήστη.</translation>
    </message>
    <message>
        <source>Configure HDD parameters.</source>
        <translation>Διαμόρφωση παραμέτρων HDD.</translation>
    </message>
    <message>
        <source>Configure the device exception triggered actions for each exception type.</source>
        <translation>Διαμόρφωση των ενεργειών που ενεργοποιεί κάθε τύπος σφάλματος της συσκευής.</translation>
    </message>
    <message>
        <source>Search the record files of a device.</source>
        <translation>Αναζήτηση αρχείων εγγραφής μιας συσκευής.</translation>
    </message>
    <message>
        <source>Search and view logs.</source>
        <translation>Αναζήτηση και προβολή αρχείων καταγραφής.</translation>
    </message>
    <message>
        <source>Device No. ranges from 1 to 255.</source>
        <translation>Ο αρ. συσκευής πρέπει να είναι από 1 έως 255.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ναι</translation>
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
        <translation>10M/100M/1000M Αυτόματο</translation>
    </message>
    <message>
        <source>1000M Full-Dup</source>
        <translation>1000M Full-Duplex</translation>
    </message>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>Η θύρα της συσκευής πρέπει να είναι από 2000 έως 65535.</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Όνομα χρήστη</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Προτεραιότητα</translation>
    </message>
    <message>
        <source> IP Address</source>
        <translation> Διεύθυνση IP</translation>
    </message>
    <message>
        <source> Physical Address</source>
        <translation> Φυσική διεύθυνση</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Προσαρμογή</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>Διακοπή δικτύου</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>Μη εξουσιοδοτημένη πρόσβαση</translation>
    </message>
    <message>
        <source>HDD No.</source>
        <translation>Αρ. HDD</translation>
    </message>
    <message>
        <source>Disk Driver</source>
        <translation>Μονάδα δίσκου</translation>
    </message>
    <message>
        <source>Capacity(MB)</source>
        <translation>Χωρητικότητα (MB)</translation>
    </message>
    <message>
        <source>Free Space(MB)</source>
        <translation>Ελεύθερος χώρος (MB)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Τύπος</translation>
    </message>
    <message>
        <source>NTP Settings</source>
        <translation>Ρυθμίσεις NTP</translation>
    </message>
    <message>
        <source>DDNS Settings</source>
        <translation>Ρυθμίσεις DDNS</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Προηγμένες ρυθμίσεις</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Κάμερα</translation>
    </message>
    <message>
        <source>IP Camera</source>
        <translation>Κάμερα IP</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Αντιγραφή σε</translation>
    </message>
    <message>
        <source>User Parameters</source>
        <translation>Παράμετροι χρήστη</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Διαγραφή χρήστη</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this user?</source>
        <translation>Θέλετε σίγουρα να διαγράψετε αυτόν τον χρήστη;</translation>
    </message>
    <message>
        <source>Normal Status</source>
        <translation>Κανονική κατάσταση</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Ακατέργαστο</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>SMART State</source>
        <translation>Κατάσταση SMART</translation>
    </message>
    <message>
        <source>Unmatched</source>
        <translation>Ασυμφωνία</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Αναστολή</translation>
    </message>
    <message>
        <source>Off Line</source>
        <translation>Εκτός σύνδεσης</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Τοπικό</translation>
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
        <translation>Επισκέπτης</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Χειριστής</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Διαχειριστής</translation>
    </message>
    <message>
        <source>General </source>
        <translation>Γενικά </translation>
    </message>
    <message>
        <source>Channels </source>
        <translation>Κανάλια </translation>
    </message>
    <message>
        <source>Network </source>
        <translation>Δίκτυο </translation>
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
        <translation>Χρήστης </translation>
    </message>
    <message>
        <source>Exception </source>
        <translation>Σφάλμα </translation>
    </message>
    <message>
        <source>Schedule </source>
        <translation>Πρόγραμμα </translation>
    </message>
    <message>
        <source>Device NO. range is 1-255.</source>
        <translation>Ο αρ. συσκευής πρέπει να είναι από 1 έως 255.</translation>
    </message>
    <message>
        <source>IP Address cannot be empty.</source>
        <translation>Η διεύθυνση IP δεν μπορεί να είναι κενή.</translation>
    </message>
    <message>
        <source>IP Address is not correct.</source>
        <translation>Η διεύθυνση IP δεν είναι σωστή.</translation>
    </message>
    <message>
        <source>Device Port range is 2000-65535.</source>
        <translation>Η θύρα της συσκευής πρέπει να είναι από 2000 έως 65535.</translation>
    </message>
    <message>
        <source>Subnet mask address cannot be empty.</source>
        <translation>Η διεύθυνση της μάσκας υποδικτύου δεν μπορεί να είναι κενή.</translation>
    </message>
    <message>
        <source>Subnet mask address is not correct.</source>
        <translation>Η διεύθυνση της μάσκας υποδικτύου δεν είναι σωστή.</translation>
    </message>
    <message>
        <source>Default gateway cannot be empty.</source>
        <translation>Η προεπιλεγμένη πύλη δεν μπορεί να είναι κενή.</translation>
    </message>
    <message>
        <source>Default Gateway is not correct.</source>
        <translation>Η προεπιλεγμένη πύλη δεν είναι σωστή.</translation>
    </message>
    <message>
        <source>IPC </source>
        <translation>IPC </translation>
    </message>
    <message>
        <source>Group Name:</source>
        <translation>Όνομα ομάδας:</translation>
    </message>
    <message>
        <source> Camera Name:</source>
        <translation> Όνομα κάμερας:</translation>
    </message>
    <message>
        <source>No groups containing this camera are found.</source>
        <translation>Δεν βρέθηκαν ομάδες που περιέχουν αυτή την κάμερα.</translation>
    </message>
    <message>
        <source>The groups containing this camera are:</source>
        <translation>Ομάδες που περιέχουν αυτή την κάμερα:</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Διαγραφή καναλιού</translation>
    </message>
    <message>
        <source>Are you sure you want to delete channel?</source>
        <translation>Θέλετε σίγουρα να διαγράψετε το κανάλι;</translation>
    </message>
    <message>
        <source>Add Channels</source>
        <translation>Προσθήκη καναλιών</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Αναζήτηση...</translation>
    </message>
    <message>
        <source>No privilege to query files.</source>
        <translation>Δεν υπάρχει δικαίωμα αναζήτησης αρχείων.</translation>
    </message>
    <message>
        <source>File search failed!</source>
        <translation>Η αναζήτηση αρχείων απέτυχε!</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Όλα</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Ξεκλείδωτο</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Κλειδωμένο</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Όνομα αρχείου</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Μέγεθος</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Ώρα έναρξης</translation>
    </message>
    <message>
        <source>Stop Time</source>
        <translation>Ώρα διακοπής</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Προβολή</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Συναγερμός</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Λειτουργία</translation>
    </message>
    <message>
        <source>No query log privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα ερωτήματος καταγραφής.</translation>
    </message>
    <message>
        <source>Log search failed!</source>
        <translation>Η αναζήτηση καταγραφής απέτυχε!</translation>
    </message>
    <message>
        <source>No log found!</source>
        <translation>Δεν βρέθηκε καταγραφή!</translation>
    </message>
    <message>
        <source>By Type</source>
        <translation>Κατά τύπο</translation>
    </message>
    <message>
        <source>By Time</source>
        <translation>Κατά ώρα</translation>
    </message>
    <message>
        <source>By Type and Time</source>
        <translation>Κατά τύπο και ώρα</translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation>Ώρα λειτουργίας</translation>
    </message>
    <message>
        <source>Major Type</source>
        <translation>Κύριος τύπος</translation>
    </message>
    <message>
        <source>Minor Type</source>
        <translation>Δευτερεύων τύπος</translation>
    </message>
    <message>
        <source>Remote Operator</source>
        <translation>Απομακρυσμένος χειριστής</translation>
    </message>
    <message>
        <source>Local Operator</source>
        <translation>Τοπικός χειριστής</translation>
    </message>
    <message>
        <source>Remote Host Address</source>
        <translation>Διεύθυνση απομακρυσμένου κεντρικού υπολογιστή</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Όνομα καναλιού</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Περιγραφή</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Είσοδος συναγερμού</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Έξοδος συναγερμού</translation>
    </message>
    <message>
        <source>Motion Detection Starts</source>
        <translation>Έναρξη ανίχνευσης κίνησης</translation>
    </message>
    <message>
        <source>Motion Detection Stops</source>
        <translation>Τέλος ανίχνευσης κίνησης</translation>
    </message>
    <message>
        <source>Video Tampering Starts</source>
        <translation>Έναρξη παραβίασης βίντεο</translation>
    </message>
    <message>
        <source>Video Tampering Stops</source>
        <translation>Τέλος παραβίασης βίντεο</translation>
    </message>
    <message>
        <source>Signal Lost</source>
        <translation>Απώλεια σήματος</translation>
    </message>
    <message>
        <source>HDD Full</source>
        <translation>Πλήρες HDD</translation>
    </message>
    <message>
        <source>HDD Fault</source>
        <translation>Βλάβη HDD</translation>
    </message>
    <message>
        <source>DCD Lost</source>
        <translation>Απώλεια DCD</translation>
    </message>
    <message>
        <source>IP Address Conflict</source>
        <translation>Διένεξη διεύθυνσης IP</translation>
    </message>
    <message>
        <source>Record Fault</source>
        <translation>Βλάβη εγγραφής</translation>
    </message>
    <message>
        <source>IPC Link Disconnect</source>
        <translation>Αποσύνδεση ζεύξης IPC</translation>
    </message>
    <message>
        <source>Video Input Exception</source>
        <translation>Σφάλμα εισόδου βίντεο</translation>
    </message>
    <message>
        <source>IP camera has duplicated IP address</source>
        <translation>Η κάμερα IP έχει διπλή διεύθυνση IP</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Ενεργοποίηση</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Απενεργοποίηση</translation>
    </message>
    <message>
        <source>Illegal Shutdown</source>
        <translation>Μη κανονικός τερματισμός</translation>
    </message>
    <message>
        <source>Local Reboot Device</source>
        <translation>Τοπική επανεκκίνηση συσκευής</translation>
    </message>
    <message>
        <source>Local Login</source>
        <translation>Τοπική σύνδεση</translation>
    </message>
    <message>
        <source>Local Logout</source>
        <translation>Τοπική αποσύνδεση</translation>
    </message>
    <message>
        <source>Local Settings</source>
        <translation>Τοπικές ρυθμίσεις</translation>
    </message>
    <message>
        <source>Local Playback by File</source>
        <translation>Τοπική αναπαραγωγή κατά αρχείο</translation>
    </message>
    <message>
        <source>Local Playback by Time</source>
        <translation>Τοπική αναπαραγωγή κατά ώρα</translation>
    </message>
    <message>
        <source>Local Start Recording</source>
        <translation>Τοπική έναρξη εγγραφής</translation>
    </message>
    <message>
        <source>Local Stop Recording</source>
        <translation>Τοπική διακοπή εγγραφής</translation>
    </message>
    <message>
        <source>Local PTZ Control</source>
        <translation>Τοπικός έλεγχος PTZ</translation>
    </message>
    <message>
        <source>Local Preview</source>
        <translation>Τοπική προεπισκόπηση</translation>
    </message>
    <message>
        <source>Local Time Configuration</source>
        <translation>Τοπική διαμόρφωση ώρας</translation>
    </message>
    <message>
        <source>Local Upgrade</source>
        <translation>Τοπική αναβάθμιση</translation>
    </message>
    <message>
        <source>Local Export Recording Files</source>
        <translation>Τοπική εξαγωγή αρχείων εγγραφής</translation>
    </message>
    <message>
        <source>Local Formating HDD</source>
        <translation>Τοπική μορφοποίηση HDD</translation>
    </message>
    <message>
        <source>Local Export Config File</source>
        <translation>Τοπική εξαγωγή αρχείου διαμόρφωσης</translation>
    </message>
    <message>
        <source>Local Import Config File</source>
        <translation>Τοπική εισαγωγή αρχείου διαμόρφωσης</translation>
    </message>
    <message>
        <source>Local Backup File</source>
        <translation>Τοπικό αντίγραφο ασφαλείας αρχείων</translation>
    </message>
    <message>
        <source>Local Lock Recording Files</source>
        <translation>Τοπικό κλείδωμα αρχείων εγγραφής</translation>
    </message>
    <message>
        <source>Local Unlock Recording Files</source>
        <translation>Τοπικό ξεκλείδωμα αρχείων εγγραφής</translation>
    </message>
    <message>
        <source>Manually Clear and Trigger Alarm Locally</source>
        <translation>Τοπική χειροκίνητη εκκαθάριση και ενεργοποίηση συναγερμού</translation>
    </message>
    <message>
        <source>Local Add IPC</source>
        <translation>Τοπική προσθήκη IPC</translation>
    </message>
    <message>
        <source>Local Delete IPC</source>
        <translation>Τοπική διαγραφή IPC</translation>
    </message>
    <message>
        <source>Local Configure IPC</source>
        <translation>Τοπική διαμόρφωση IPC</translation>
    </message>
    <message>
        <source>Local Start Backup</source>
        <translation>Τοπική έναρξη αντιγράφου ασφαλείας</translation>
    </message>
    <message>
        <source>Local Stop Backup</source>
        <translation>Τοπική διακοπή αντιγράφου ασφαλείας</translation>
    </message>
    <message>
        <source>Local Backup Start Time</source>
        <translation>Ώρα έναρξης τοπικού αντιγράφου ασφαλείας</translation>
    </message>
    <message>
        <source>Local Backup End Time</source>
        <translation>Ώρα λήξης τοπικού αντιγράφου ασφαλείας</translation>
    </message>
    <message>
        <source>Add Local Net Disk</source>
        <translation>Τοπική προσθήκη δίσκου δικτύου</translation>
    </message>
    <message>
        <source>Delete Local Net Disk</source>
        <translation>Τοπική διαγραφή δίσκου δικτύου</translation>
    </message>
    <message>
        <source>Configure Local Net Disk</source>
        <translation>Τοπική διαμόρφωση δίσκου δικτύου</translation>
    </message>
    <message>
        <source>Remote Login</source>
        <translation>Απομακρυσμένη σύνδεση</translation>
    </message>
    <message>
        <source>Remote Logout</source>
        <translation>Απομακρυσμένη αποσύνδεση</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>Απομακρυσμένη έναρξη εγγραφής</translation>
    </message>
    <message>
        <source>Stop Start Recording</source>
        <translation>Διακοπή εγγραφής που ξεκίνησε απομακρυσμένα</translation>
    </message>
    <message>
        <source>Establish Transparent Channel</source>
        <translation>Δημιουργία διαφανούς καναλιού</translation>
    </message>
    <message>
        <source>Disconnect Transparent Channel</source>
        <translation>Αποσύνδεση διαφανούς καναλιού</translation>
    </message>
    <message>
        <source>Get Parameters Remotely</source>
        <translation>Απομακρυσμένη λήψη παραμέτρων</translation>
    </message>
    <message>
        <source>Set Parameters Remotely</source>
        <translation>Απομακρυσμένη ρύθμιση παραμέτρων</translation>
    </message>
    <message>
        <source>Get Status Remotely</source>
        <translation>Απομακρυσμένη λήψη κατάστασης</translation>
    </message>
    <message>
        <source>Arm Software Remotely</source>
        <translation>Απομακρυσμένη όπλιση λογισμικού</translation>
    </message>
    <message>
        <source>Disarm Software Remotely</source>
        <translation>Απομακρυσμένος αφοπλισμός λογισμικού</translation>
    </message>
    <message>
        <source>Remote Reboot</source>
        <translation>Απομακρυσμένη επανεκκίνηση</translation>
    </message>
    <message>
        <source>Voice Talking Starts</source>
        <translation>Έναρξη ενδοεπικοινωνίας</translation>
    </message>
    <message>
        <source>Voice Talking Ends</source>
        <translation>Τέλος ενδοεπικοινωνίας</translation>
    </message>
    <message>
        <source>Remote Upgrade</source>
        <translation>Απομακρυσμένη αναβάθμιση</translation>
    </message>
    <message>
        <source>Playback by File Remotely</source>
        <translation>Απομακρυσμένη αναπαραγωγή κατά αρχείο</translation>
    </message>
    <message>
        <source>Playback by Time Remotely</source>
        <translation>Απομακρυσμένη αναπαραγωγή κατά ώρα</translation>
    </message>
    <message>
        <source>PTZ Control Remotely</source>
        <translation>Απομακρυσμένος έλεγχος PTZ</translation>
    </message>
    <message>
        <source>Remote Format HDD</source>
        <translation>Απομακρυσμένη μορφοποίηση HDD</translation>
    </message>
    <message>
        <source>Remote Shutdown</source>
        <translation>Απομακρυσμένος τερματισμός</translation>
    </message>
    <message>
        <source>Remote Lock File</source>
        <translation>Απομακρυσμένο κλείδωμα αρχείου</translation>
    </message>
    <message>
        <source>Remote Unlock File</source>
        <translation>Απομακρυσμένο ξεκλείδωμα αρχείου</translation>
    </message>
    <message>
        <source>Remote Export Config File</source>
        <translation>Απομακρυσμένη εξαγωγή αρχείου διαμόρφωσης</translation>
    </message>
    <message>
        <source>Remote Import Config File</source>
        <translation>Απομακρυσμένη εισαγωγή αρχείου διαμόρφωσης</translation>
    </message>
    <message>
        <source>Export Recording Files Remotely</source>
        <translation>Απομακρυσμένη εξαγωγή αρχείων εγγραφής</translation>
    </message>
    <message>
        <source>Remote Manual Alarm</source>
        <translation>Απομακρυσμένος χειροκίνητος συναγερμός</translation>
    </message>
    <message>
        <source>Remote Add IPC</source>
        <translation>Απομακρυσμένη προσθήκη IPC</translation>
    </message>
    <message>
        <source>Remote Delete IPC</source>
        <translation>Απομακρυσμένη διαγραφή IPC</translation>
    </message>
    <message>
        <source>Remote Configure IPC</source>
        <translation>Απομακρυσμένη διαμόρφωση IPC</translation>
    </message>
    <message>
        <source>Intelligent LIB Restart</source>
        <translation>Επανεκκίνηση έξυπνης βιβλιοθήκης</translation>
    </message>
    <message>
        <source>Add Net Disk Remotely</source>
        <translation>Απομακρυσμένη προσθήκη δίσκου δικτύου</translation>
    </message>
    <message>
        <source>Delete Net Disk Remotely</source>
        <translation>Απομακρυσμένη διαγραφή δίσκου δικτύου</translation>
    </message>
    <message>
        <source>Configure Net Disk Remotely</source>
        <translation>Απομακρυσμένη διαμόρφωση δίσκου δικτύου</translation>
    </message>
    <message>
        <source>HDD Information</source>
        <translation>Πληροφορίες HDD</translation>
    </message>
    <message>
        <source>SMART Information</source>
        <translation>Πληροφορίες SMART</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Έναρξη εγγραφής</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Διακοπή εγγραφής</translation>
    </message>
    <message>
        <source>Recording Timeout</source>
        <translation>Λήξη χρόνου εγγραφής</translation>
    </message>
    <message>
        <source>Device Connect the front-end(IPC,etc.)</source>
        <translation>Η συσκευή συνδέει το front-end (IPC κ.λπ.)</translation>
    </message>
    <message>
        <source>Device Disconnect the front-end(IPC,etc.)</source>
        <translation>Η συσκευή αποσυνδέει το front-end (IPC κ.λπ.)</translation>
    </message>
    <message>
        <source>Network HDD Information</source>
        <translation>Πληροφορίες HDD δικτύου</translation>
    </message>
    <message>
        <source>Raid Information</source>
        <translation>Πληροφορίες RAID</translation>
    </message>
    <message>
        <source>The disks could not be read again.</source>
        <translation>Δεν ήταν δυνατή η νέα ανάγνωση των δίσκων.</translation>
    </message>
    <message>
        <source>The settings of this page could not be read from the device.</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση των ρυθμίσεων αυτής της σελίδας από τη συσκευή.</translation>
    </message>
    <message>
        <source>Read Again</source>
        <translation>Νέα ανάγνωση</translation>
    </message>
</context>
<context>
    <name>CPacketSet</name>
    <message>
        <source>Position range is 0 to 255.</source>
        <translation>Η θέση πρέπει να είναι από 0 έως 255.</translation>
    </message>
    <message>
        <source>Hex must be even number, please input again.</source>
        <translation>Τα δεκαεξαδικά ψηφία πρέπει να είναι ζυγός αριθμός, εισαγάγετε ξανά.</translation>
    </message>
    <message>
        <source>Please input valid hex digit.</source>
        <translation>Εισαγάγετε έγκυρα δεκαεξαδικά ψηφία.</translation>
    </message>
    <message>
        <source>Position cannot be empty.</source>
        <translation>Η θέση δεν μπορεί να είναι κενή.</translation>
    </message>
</context>
<context>
    <name>CPacketSetClass</name>
    <message>
        <source>Packet Identification</source>
        <translation>Αναγνώριση πακέτων</translation>
    </message>
    <message>
        <source>Start Identifier:</source>
        <translation>Αναγνωριστικό έναρξης:</translation>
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
        <translation>Αναγνωριστικό τέλους:</translation>
    </message>
    <message>
        <source>Data Packet Filter</source>
        <translation>Φίλτρο πακέτων δεδομένων</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ενεργοποίηση</translation>
    </message>
    <message>
        <source>Filter text:</source>
        <translation>Κείμενο φίλτρου:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Θέση:</translation>
    </message>
</context>
<context>
    <name>CPageInfo</name>
    <message>
        <source>Previous</source>
        <translation>Προηγούμενο</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Επόμενο</translation>
    </message>
</context>
<context>
    <name>CPathComboBox</name>
    <message>
        <source>Select Directory</source>
        <translation>Επιλογή φακέλου</translation>
    </message>
</context>
<context>
    <name>CPlayerForm</name>
    <message>
        <source>Play</source>
        <translation>Αναπαραγωγή</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Γρήγορα</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Αργά</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Καρέ</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Παύση</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Στιγμιότυπο</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Άνοιγμα αρχείου</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Ενεργοποίηση ήχου</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Απενεργοποίηση ήχου</translation>
    </message>
</context>
<context>
    <name>CProgress</name>
    <message>
        <source>Progress</source>
        <translation>Πρόοδος</translation>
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
        <translation>Θέλετε σίγουρα να κάνετε έξοδο;</translation>
    </message>
</context>
<context>
    <name>CRankButton</name>
    <message>
        <source>Low</source>
        <translation>Χαμ.</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Μεσ.</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Υψ.</translation>
    </message>
</context>
<context>
    <name>CRecordFileTypeModel</name>
    <message>
        <source>Alarm | Motion</source>
        <translation>Συναγερμός | Κίνηση</translation>
    </message>
    <message>
        <source>Motion | Alarm Input | PIR | Wireless | Emergency Record</source>
        <translation>Κίνηση | Είσοδος συναγερμού | PIR | Ασύρματο | Εγγραφή έκτακτης ανάγκης</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Όλα</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Πρόγραμμα</translation>
    </message>
    <message>
        <source>Motion Detection</source>
        <translation>Ανίχνευση κίνησης</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Συναγερμός</translation>
    </message>
    <message>
        <source>Approach Alarm</source>
        <translation>Συναγερμός προσέγγισης</translation>
    </message>
    <message>
        <source>CashOut Alarm</source>
        <translation>Συναγερμός ανάληψης μετρητών</translation>
    </message>
    <message>
        <source>Alarm &amp; Motion</source>
        <translation>Συναγερμός και κίνηση</translation>
    </message>
    <message>
        <source>CashIn Alarm</source>
        <translation>Συναγερμός κατάθεσης μετρητών</translation>
    </message>
    <message>
        <source>Manual Record</source>
        <translation>Χειροκίνητη εγγραφή</translation>
    </message>
    <message>
        <source>Intelligent Record</source>
        <translation>Έξυπνη εγγραφή</translation>
    </message>
    <message>
        <source>Vibration Alarm</source>
        <translation>Συναγερμός δόνησης</translation>
    </message>
    <message>
        <source>Environment Alarm</source>
        <translation>Περιβαλλοντικός συναγερμός</translation>
    </message>
    <message>
        <source>Intelligent Alarm</source>
        <translation>Έξυπνος συναγερμός</translation>
    </message>
    <message>
        <source>PIR Record</source>
        <translation>Εγγραφή PIR</translation>
    </message>
    <message>
        <source>Wireless Record</source>
        <translation>Ασύρματη εγγραφή</translation>
    </message>
    <message>
        <source>Emergency Record</source>
        <translation>Εγγραφή έκτακτης ανάγκης</translation>
    </message>
</context>
<context>
    <name>CSearchLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Αναζήτηση...</translation>
    </message>
</context>
<context>
    <name>CSplashScreen</name>
    <message>
        <source>Init Client...</source>
        <translation>Αρχικοποίηση προγράμματος-πελάτη...</translation>
    </message>
</context>
<context>
    <name>CStreamConfig</name>
    <message>
        <source>mic in</source>
        <translation>Μικρόφωνο</translation>
    </message>
    <message>
        <source>line in</source>
        <translation>Είσοδος γραμμής</translation>
    </message>
    <message>
        <source>Configure video parameters </source>
        <translation>Διαμόρφωση παραμέτρων βίντεο </translation>
    </message>
    <message>
        <source>(e.g., brightness, hue, contrast, saturation, etc.).</source>
        <translation>(π.χ. φωτεινότητα, απόχρωση, αντίθεση, κορεσμός κ.λπ.).</translation>
    </message>
    <message>
        <source>Configure image quality, resolution and other parameters for the video.</source>
        <translation>Διαμόρφωση ποιότητας εικόνας, ανάλυσης και άλλων παραμέτρων του βίντεο.</translation>
    </message>
    <message>
        <source>Configure record schedule.</source>
        <translation>Διαμόρφωση προγράμματος εγγραφής.</translation>
    </message>
    <message>
        <source>Configure display parameters, including OSD, privacy mask, etc.</source>
        <translation>Διαμόρφωση παραμέτρων εμφάνισης, όπως OSD, μάσκα απορρήτου κ.λπ.</translation>
    </message>
    <message>
        <source>Configure motion detection parameters </source>
        <translation>Διαμόρφωση παραμέτρων ανίχνευσης κίνησης </translation>
    </message>
    <message>
        <source>(e.g., arming schedule, alarm triggered actions, detecting area, etc.).</source>
        <translation>(π.χ. πρόγραμμα όπλισης, ενέργειες κατά τον συναγερμό, περιοχή ανίχνευσης κ.λπ.).</translation>
    </message>
    <message>
        <source>Configure video tampering parameters </source>
        <translation>Διαμόρφωση παραμέτρων παραβίασης βίντεο </translation>
    </message>
    <message>
        <source>Configure video loss detection parameters </source>
        <translation>Διαμόρφωση παραμέτρων ανίχνευσης απώλειας βίντεο </translation>
    </message>
    <message>
        <source>(e.g., arming time, alarm triggered actions, etc.).</source>
        <translation>(π.χ. χρόνος όπλισης, ενέργειες κατά τον συναγερμό κ.λπ.).</translation>
    </message>
    <message>
        <source>Configure PTZ parameters (e.g., baud rate, protocol, PTZ address, etc.).</source>
        <translation>Διαμόρφωση παραμέτρων PTZ (π.χ. ταχύτητα baud, πρωτόκολλο, διεύθυνση PTZ κ.λπ.).</translation>
    </message>
    <message>
        <source>Configure connection parameters </source>
        <translation>Διαμόρφωση παραμέτρων σύνδεσης </translation>
    </message>
    <message>
        <source>(e.g., protocol, stream type, enable/disable stream media server, etc.).</source>
        <translation>(π.χ. πρωτόκολλο, τύπος ροής, ενεργοποίηση/απενεργοποίηση διακομιστή ροής κ.λπ.).</translation>
    </message>
    <message>
        <source>The settings could not be read from the device. They are read again once it answers.</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση των ρυθμίσεων από τη συσκευή. Θα διαβαστούν ξανά μόλις απαντήσει.</translation>
    </message>
    <message>
        <source>Quality settings modified, do you want to save now?</source>
        <translation>Οι ρυθμίσεις ποιότητας τροποποιήθηκαν, αποθήκευση τώρα;</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Picture Settings: Brightness</source>
        <translation>Ρυθμίσεις εικόνας: φωτεινότητα</translation>
    </message>
    <message>
        <source>Picture Settings: Contrast</source>
        <translation>Ρυθμίσεις εικόνας: αντίθεση</translation>
    </message>
    <message>
        <source>Picture Settings: Saturation</source>
        <translation>Ρυθμίσεις εικόνας: κορεσμός</translation>
    </message>
    <message>
        <source>Picture Settings: Hue</source>
        <translation>Ρυθμίσεις εικόνας: απόχρωση</translation>
    </message>
    <message>
        <source>Picture Settings: Sharpness</source>
        <translation>Ρυθμίσεις εικόνας: ευκρίνεια</translation>
    </message>
    <message>
        <source>Picture Settings: Noise Reduction</source>
        <translation>Ρυθμίσεις εικόνας: μείωση θορύβου</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Τυπικό</translation>
    </message>
    <message>
        <source>Mode1</source>
        <translation>Λειτουργία 1</translation>
    </message>
    <message>
        <source>Mode2</source>
        <translation>Λειτουργία 2</translation>
    </message>
    <message>
        <source>Mode3</source>
        <translation>Λειτουργία 3</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Προσαρμογή</translation>
    </message>
    <message>
        <source>Set camera parameters failed. </source>
        <translation>Η ρύθμιση παραμέτρων κάμερας απέτυχε. </translation>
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
        <translation>Η αποθήκευση ολοκληρώθηκε. Οι παράμετροι θα ισχύσουν μετά την επανεκκίνηση της συσκευής.</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Η αποθήκευση ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>Save failed! Failed Camera:</source>
        <translation>Η αποθήκευση απέτυχε! Κάμερα που απέτυχε:</translation>
    </message>
    <message>
        <source>Set access camera info succeed.</source>
        <translation>Οι πληροφορίες πρόσβασης κάμερας ορίστηκαν.</translation>
    </message>
    <message>
        <source>Set access camera info failed.</source>
        <translation>Ο ορισμός πληροφοριών πρόσβασης κάμερας απέτυχε.</translation>
    </message>
    <message>
        <source>Setting access camera info...</source>
        <translation>Ορισμός πληροφοριών πρόσβασης κάμερας...</translation>
    </message>
    <message>
        <source>Record settings modified, do you want to save now?</source>
        <translation>Οι ρυθμίσεις εγγραφής τροποποιήθηκαν, αποθήκευση τώρα;</translation>
    </message>
    <message>
        <source>Display settings modified, do you want to save now?</source>
        <translation>Οι ρυθμίσεις προβολής τροποποιήθηκαν, αποθήκευση τώρα;</translation>
    </message>
    <message>
        <source>Motion settings modified, do you want to save now?</source>
        <translation>Οι ρυθμίσεις κίνησης τροποποιήθηκαν, αποθήκευση τώρα;</translation>
    </message>
    <message>
        <source>Tampering settings modified, do you want to save now?</source>
        <translation>Οι ρυθμίσεις παραβίασης τροποποιήθηκαν, αποθήκευση τώρα;</translation>
    </message>
    <message>
        <source>Video Loss settings modified, do you want to save now?</source>
        <translation>Οι ρυθμίσεις απώλειας βίντεο τροποποιήθηκαν, αποθήκευση τώρα;</translation>
    </message>
    <message>
        <source>Connection settings modified, do you want to save now?</source>
        <translation>Οι ρυθμίσεις σύνδεσης τροποποιήθηκαν, αποθήκευση τώρα;</translation>
    </message>
    <message>
        <source>PTZ settings modified, do you want to save now?</source>
        <translation>Οι ρυθμίσεις PTZ τροποποιήθηκαν, αποθήκευση τώρα;</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>Διαχείριση NVR</translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation>Διαχείριση διακομιστών ροής</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>Κύρια ροή</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>Δευτερεύουσα ροή</translation>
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
        <translation>Η αποθήκευση ολοκληρώθηκε. Θα ισχύσει μετά την επανασύνδεση.</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Κάμερα</translation>
    </message>
    <message>
        <source>IP Camera</source>
        <translation>Κάμερα IP</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Η αποθήκευση απέτυχε!</translation>
    </message>
    <message>
        <source>Sensitivity(%1) </source>
        <translation>Ευαισθησία (%1) </translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Αντιγραφή σε</translation>
    </message>
    <message>
        <source>No permission to configure, not copied to: %1</source>
        <translation>Δεν υπάρχει δικαίωμα διαμόρφωσης, δεν αντιγράφηκε σε: %1</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Προηγμένες ρυθμίσεις</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>ΕΕΕΕ-ΜΜ-ΗΗ</translation>
    </message>
    <message>
        <source>MM-DD-YYYY</source>
        <translation>ΜΜ-ΗΗ-ΕΕΕΕ</translation>
    </message>
    <message>
        <source>YYYY MM DD</source>
        <translation>ΕΕΕΕ ΜΜ ΗΗ</translation>
    </message>
    <message>
        <source>MM DD YYYY</source>
        <translation>ΜΜ ΗΗ ΕΕΕΕ</translation>
    </message>
    <message>
        <source>DD-MM-YYYY</source>
        <translation>ΗΗ-ΜΜ-ΕΕΕΕ</translation>
    </message>
    <message>
        <source>DD MM YYYY</source>
        <translation>ΗΗ ΜΜ ΕΕΕΕ</translation>
    </message>
    <message>
        <source>24 hour</source>
        <translation>24ωρη</translation>
    </message>
    <message>
        <source>12 hour</source>
        <translation>12ωρη</translation>
    </message>
    <message>
        <source>Transparent,Flash</source>
        <translation>Διαφανές, αναβοσβήνει</translation>
    </message>
    <message>
        <source>Transparent,not Flash</source>
        <translation>Διαφανές, δεν αναβοσβήνει</translation>
    </message>
    <message>
        <source>Flash,not Transparent</source>
        <translation>Αναβοσβήνει, μη διαφανές</translation>
    </message>
    <message>
        <source>not Transparent, not Flash</source>
        <translation>Μη διαφανές, δεν αναβοσβήνει</translation>
    </message>
    <message>
        <source>small</source>
        <translation>μικρό</translation>
    </message>
    <message>
        <source>middle</source>
        <translation>μεσαίο</translation>
    </message>
    <message>
        <source>large</source>
        <translation>μεγάλο</translation>
    </message>
    <message>
        <source>Draw Privacy Zone</source>
        <translation>Σχεδίαση ζώνης απορρήτου</translation>
    </message>
    <message>
        <source>Draw OSD/Name/Text</source>
        <translation>Σχεδίαση OSD/ονόματος/κειμένου</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Κανένα</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Μονό</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Ζυγό</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Λογισμικό</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Υλικό</translation>
    </message>
    <message>
        <source>PTZ address ranges from 0 to 255.</source>
        <translation>Η διεύθυνση PTZ πρέπει να είναι από 0 έως 255.</translation>
    </message>
    <message>
        <source>PTZ configuration</source>
        <translation>Διαμόρφωση PTZ</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
        <translation>Η αποθήκευση ολοκληρώθηκε. Οι παράμετροι θα ισχύσουν μετά την επανεκκίνηση της συσκευής. Επανεκκίνηση τώρα;</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>Η επανεκκίνηση ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Η επανεκκίνηση απέτυχε!</translation>
    </message>
    <message>
        <source>Camera is not added in NVR</source>
        <translation>Η κάμερα δεν έχει προστεθεί στο NVR</translation>
    </message>
    <message>
        <source>Unsupported record type.</source>
        <translation>Μη υποστηριζόμενος τύπος εγγραφής.</translation>
    </message>
    <message>
        <source>Record configuration</source>
        <translation>Διαμόρφωση εγγραφής</translation>
    </message>
    <message>
        <source>Network anomalies, %1 fails to obtain capability set. Error code: %2.</source>
        <translation>Ανωμαλία δικτύου, το %1 δεν μπορεί να λάβει τις δυνατότητες. Κωδικός σφάλματος: %2.</translation>
    </message>
    <message>
        <source>Network anomalies, %1 fails to obtain capability values.</source>
        <translation>Ανωμαλία δικτύου, το %1 δεν μπορεί να λάβει τις τιμές των παραμέτρων.</translation>
    </message>
    <message>
        <source>CCD Parameters</source>
        <translation>Παράμετροι CCD</translation>
    </message>
    <message>
        <source>Failed to initialize the intelligent configuration lib.</source>
        <translation>Η προετοιμασία της βιβλιοθήκης έξυπνης διαμόρφωσης απέτυχε.</translation>
    </message>
    <message>
        <source>Rebooting...</source>
        <translation>Επανεκκίνηση...</translation>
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
        <translation>Κάμερα:</translation>
    </message>
    <message>
        <source>Sensitivity </source>
        <translation>Ευαισθησία </translation>
    </message>
    <message>
        <source>Whole Area</source>
        <translation>Ολόκληρη περιοχή</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Διαγραφή όλων</translation>
    </message>
    <message>
        <source>Picture
Settings</source>
        <translation>Ρυθμίσεις
εικόνας</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Ποιότητα</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Πρόγραμμα</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Προβολή</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Κίνηση</translation>
    </message>
    <message>
        <source>Tampering</source>
        <translation>Παραβίαση</translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation>Απώλεια βίντεο</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Σύνδεση</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Απόρρητο</translation>
    </message>
    <message>
        <source>Host Device</source>
        <translation>Κεντρική συσκευή</translation>
    </message>
    <message>
        <source>Smart Device Setting</source>
        <translation>Έξυπνη συσκευή</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Λειτουργία:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Φωτεινότητα:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Αντίθεση:</translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation>Κορεσμός:</translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation>Απόχρωση:</translation>
    </message>
    <message>
        <source>Sharpness:</source>
        <translation>Ευκρίνεια:</translation>
    </message>
    <message>
        <source>Noise Reduction:</source>
        <translation>Μείωση θορύβου:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Προεπιλογή</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Προηγμένα</translation>
    </message>
</context>
<context>
    <name>CStreamConfigConnectionPage</name>
    <message>
        <source>Copy to ...</source>
        <translation>Αντιγραφή σε...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>Πρωτόκολλο:</translation>
    </message>
    <message>
        <source>Camera Type:</source>
        <translation>Τύπος κάμερας:</translation>
    </message>
    <message>
        <source>Use Stream Media Server</source>
        <translation>Χρήση διακομιστή ροής</translation>
    </message>
    <message>
        <source>Stream Media Server:</source>
        <translation>Διακομιστής ροής:</translation>
    </message>
    <message>
        <source>Stream Media Servers</source>
        <translation>Διακομιστές ροής</translation>
    </message>
</context>
<context>
    <name>CStreamConfigCoverPage</name>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>Πρόγραμμα όπλισης:</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Ενέργειες</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Ηχητική προειδοποίηση</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>Ενέργεια e-mail</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Αποστολή στο κέντρο</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>Προειδοποίηση στην οθόνη</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Ενεργ. εξόδου συναγερμού</translation>
    </message>
    <message>
        <source>Enable Tampering Detection</source>
        <translation>Ενεργοποίηση ανίχνευσης παραβίασης</translation>
    </message>
</context>
<context>
    <name>CStreamConfigDisplayPage</name>
    <message>
        <source>Copy to ...</source>
        <translation>Αντιγραφή σε...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Display Camera Name</source>
        <translation>Εμφάνιση ονόματος κάμερας</translation>
    </message>
    <message>
        <source>Camera Name:</source>
        <translation>Όνομα κάμερας:</translation>
    </message>
    <message>
        <source>Display Date</source>
        <translation>Εμφάνιση ημερομηνίας</translation>
    </message>
    <message>
        <source>Date Format:</source>
        <translation>Μορφή ημερομηνίας:</translation>
    </message>
    <message>
        <source>Time Format:</source>
        <translation>Μορφή ώρας:</translation>
    </message>
    <message>
        <source>Display Week</source>
        <translation>Εμφάνιση ημέρας εβδομάδας</translation>
    </message>
    <message>
        <source>OSD Attribute</source>
        <translation>Χαρακτηριστικό OSD</translation>
    </message>
    <message>
        <source>OSD Font Size:</source>
        <translation>Μέγ. γραμμάτων OSD:</translation>
    </message>
    <message>
        <source>Enable Privacy Zones</source>
        <translation>Ενεργοποίηση ζωνών απορρήτου</translation>
    </message>
    <message>
        <source>Text display:</source>
        <translation>Εμφάνιση κειμένου:</translation>
    </message>
</context>
<context>
    <name>CStreamConfigMotionPage</name>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Enable Motion Detection</source>
        <translation>Ενεργοποίηση ανίχνευσης κίνησης</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>Πρόγραμμα όπλισης:</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Ενέργειες</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Ηχητική προειδοποίηση</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>Ενέργεια e-mail</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Αποστολή στο κέντρο</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>Προειδοποίηση στην οθόνη</translation>
    </message>
    <message>
        <source>Upload Picture To FTP</source>
        <translation>Αποστολή εικόνας σε FTP</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Ενεργ. εξόδου συναγερμού</translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation>Ενεργοποίηση εγγραφής</translation>
    </message>
</context>
<context>
    <name>CStreamConfigPtzPage</name>
    <message>
        <source>Copy to ...</source>
        <translation>Αντιγραφή σε...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Bits per Second:</source>
        <translation>Bit ανά δευτερόλεπτο:</translation>
    </message>
    <message>
        <source>Date Bits:</source>
        <translation>Bit δεδομένων:</translation>
    </message>
    <message>
        <source>Stop Bits:</source>
        <translation>Bit διακοπής:</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>Ισοτιμία:</translation>
    </message>
    <message>
        <source>Flow Control:</source>
        <translation>Έλεγχος ροής:</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>Πρωτόκολλο:</translation>
    </message>
    <message>
        <source>PTZ address:</source>
        <translation>Διεύθυνση PTZ:</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Δοκιμή</translation>
    </message>
</context>
<context>
    <name>CStreamConfigQualityPage</name>
    <message>
        <source>Advanced</source>
        <translation>Προηγμένα</translation>
    </message>
    <message>
        <source>Video elements:</source>
        <translation>Στοιχεία βίντεο:</translation>
    </message>
    <message>
        <source>Camera Information:</source>
        <translation>Πληροφορίες κάμερας:</translation>
    </message>
    <message>
        <source>Interface Type:</source>
        <translation>Τύπος διασύνδεσης:</translation>
    </message>
    <message>
        <source>Main Image Quality:</source>
        <translation>Ποιότητα κύριας εικόνας:</translation>
    </message>
    <message>
        <source>Main Stream(Normal):</source>
        <translation>Κύρια ροή (κανονική):</translation>
    </message>
    <message>
        <source>File Size Per Day:</source>
        <translation>Μέγεθος αρχείου/ημέρα:</translation>
    </message>
    <message>
        <source>Sub Image Quality:</source>
        <translation>Ποιότητα δευτ. εικόνας:</translation>
    </message>
    <message>
        <source>Sub Stream:</source>
        <translation>Δευτερεύουσα ροή:</translation>
    </message>
    <message>
        <source>Enable event param</source>
        <translation>Ενεργοποίηση παραμέτρων συμβάντος</translation>
    </message>
    <message>
        <source>Event Image Quality:</source>
        <translation>Ποιότητα συμβάντος:</translation>
    </message>
    <message>
        <source>Main Stream(Event):</source>
        <translation>Κύρια ροή (συμβάν):</translation>
    </message>
    <message>
        <source>Audio elements:</source>
        <translation>Στοιχεία ήχου:</translation>
    </message>
    <message>
        <source>Audio Encode Type:</source>
        <translation>Κωδικοποίηση ήχου:</translation>
    </message>
    <message>
        <source>Audio Input Type:</source>
        <translation>Τύπος εισόδου ήχου:</translation>
    </message>
    <message>
        <source>Copy to ...</source>
        <translation>Αντιγραφή σε...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
</context>
<context>
    <name>CStreamConfigSchedulePage</name>
    <message>
        <source>Advanced</source>
        <translation>Προηγμένα</translation>
    </message>
    <message>
        <source>Copy to ...</source>
        <translation>Αντιγραφή σε...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Εγγραφή</translation>
    </message>
    <message>
        <source>Use DVR</source>
        <translation>Χρήση DVR</translation>
    </message>
    <message>
        <source>Record schedule:</source>
        <translation>Πρόγραμμα εγγραφής:</translation>
    </message>
    <message>
        <source>Use NVR</source>
        <translation>Χρήση NVR</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>Διαχείριση NVR</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Στιγμιότυπο</translation>
    </message>
    <message>
        <source>Snapshot schedule:</source>
        <translation>Πρόγρ. στιγμιότυπων:</translation>
    </message>
</context>
<context>
    <name>CStreamConfigVideoLossPage</name>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>Πρόγραμμα όπλισης:</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Ενέργειες</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Ηχητική προειδοποίηση</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>Ενέργεια e-mail</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Αποστολή στο κέντρο</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>Προειδοποίηση στην οθόνη</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Ενεργ. εξόδου συναγερμού</translation>
    </message>
    <message>
        <source>Enable Video Loss Detection</source>
        <translation>Ενεργοποίηση ανίχνευσης απώλειας βίντεο</translation>
    </message>
</context>
<context>
    <name>CStreamConfigLogic</name>
    <message>
        <source>Quality configuration</source>
        <translation>Διαμόρφωση ποιότητας</translation>
    </message>
    <message>
        <source>Network Connection configuration</source>
        <translation>Διαμόρφωση σύνδεσης δικτύου</translation>
    </message>
    <message>
        <source>Motion Detection configuration</source>
        <translation>Διαμόρφωση ανίχνευσης κίνησης</translation>
    </message>
    <message>
        <source>Tampering Detection configuration</source>
        <translation>Διαμόρφωση ανίχνευσης παραβίασης</translation>
    </message>
    <message>
        <source>Video Loss Detection configuration</source>
        <translation>Διαμόρφωση ανίχνευσης απώλειας βίντεο</translation>
    </message>
    <message>
        <source>OSD configuration</source>
        <translation>Διαμόρφωση OSD</translation>
    </message>
    <message>
        <source>Text Display configuration</source>
        <translation>Διαμόρφωση εμφάνισης κειμένου</translation>
    </message>
    <message>
        <source>Privacy Zone configuration</source>
        <translation>Διαμόρφωση ζωνών απορρήτου</translation>
    </message>
    <message>
        <source>PTZ configuration</source>
        <translation>Διαμόρφωση PTZ</translation>
    </message>
    <message>
        <source>Record configuration</source>
        <translation>Διαμόρφωση εγγραφής</translation>
    </message>
</context>
<context>
    <name>CStreamPreviewWnd</name>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>Η λήψη ροής απέτυχε, γίνεται επανασύνδεση.</translation>
    </message>
    <message>
        <source>Reconnect successful.</source>
        <translation>Η επανασύνδεση ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>logins failed.</source>
        <translation>οι συνδέσεις απέτυχαν.</translation>
    </message>
</context>
<context>
    <name>CSystemOptionWidget</name>
    <message>
        <source>General</source>
        <translation>Γενικά</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Αρχείο</translation>
    </message>
    <message>
        <source>Alarm Sound</source>
        <translation>Ήχος συναγερμού</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>TV Wall Dwell Time:</source>
        <translation>Χρόνος παραμονής τοίχου:</translation>
    </message>
    <message>
        <source>Log Expire After:</source>
        <translation>Λήξη καταγραφής μετά από:</translation>
    </message>
    <message>
        <source>Display Scale:</source>
        <translation>Κλίμακα προβολής:</translation>
    </message>
    <message>
        <source>Instant Playback Time:</source>
        <translation>Διάρκεια άμεσης αναπαραγωγής:</translation>
    </message>
    <message>
        <source>COM Joystick:</source>
        <translation>Χειριστήριο COM:</translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation>Ποιότητα εικόνας:</translation>
    </message>
    <message>
        <source>Network Performance:</source>
        <translation>Απόδοση δικτύου:</translation>
    </message>
    <message>
        <source>CPU Performance:</source>
        <translation>Απόδοση CPU:</translation>
    </message>
    <message>
        <source>Enable ToolBar</source>
        <translation>Ενεργοποίηση γραμμής εργαλείων</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>Αυτόματη σύνδεση</translation>
    </message>
    <message>
        <source>NVR Playback Priority</source>
        <translation>Προτεραιότητα αναπαραγωγής NVR</translation>
    </message>
    <message>
        <source>Autostart</source>
        <translation>Αυτόματη εκκίνηση</translation>
    </message>
    <message>
        <source>Resume Preview</source>
        <translation>Συνέχιση προεπισκόπησης</translation>
    </message>
    <message>
        <source>Automatic Synchronize Time:</source>
        <translation>Αυτόματος συγχρονισμός ώρας:</translation>
    </message>
    <message>
        <source>Switch Stream Automatically</source>
        <translation>Αυτόματη εναλλαγή ροής</translation>
    </message>
    <message>
        <source>Video Files Saved to:</source>
        <translation>Αποθήκευση αρχείων βίντεο σε:</translation>
    </message>
    <message>
        <source>Images Saved to:</source>
        <translation>Αποθήκευση εικόνων σε:</translation>
    </message>
    <message>
        <source>Remote Configuration File Saved to:</source>
        <translation>Αποθήκευση αρχείων απομακρυσμένης διαμόρφωσης σε:</translation>
    </message>
    <message>
        <source>Motion:</source>
        <translation>Κίνηση:</translation>
    </message>
    <message>
        <source>Video Abnormal:</source>
        <translation>Μη φυσιολογικό βίντεο:</translation>
    </message>
    <message>
        <source>Alarm Input:</source>
        <translation>Είσοδος συναγερμού:</translation>
    </message>
    <message>
        <source>Device Abnormal:</source>
        <translation>Μη φυσιολογική συσκευή:</translation>
    </message>
    <message>
        <source>SMTP Server:</source>
        <translation>Διακομιστής SMTP:</translation>
    </message>
    <message>
        <source>SMTP Port:</source>
        <translation>Θύρα SMTP:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Όνομα χρήστη:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Κωδικός πρόσβασης:</translation>
    </message>
    <message>
        <source>Email From:</source>
        <translation>E-mail από:</translation>
    </message>
    <message>
        <source>Email To:</source>
        <translation>E-mail προς:</translation>
    </message>
    <message>
        <source>Enable SSL</source>
        <translation>Ενεργοποίηση SSL</translation>
    </message>
    <message>
        <source>Test Email</source>
        <translation>Δοκιμαστικό e-mail</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Προεπιλογή</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>System Option</source>
        <translation>Επιλογές συστήματος</translation>
    </message>
    <message>
        <source>Configure Email sending/receiving parameters.</source>
        <translation>Διαμόρφωση παραμέτρων αποστολής/λήψης e-mail.</translation>
    </message>
    <message>
        <source>5s</source>
        <translation>5 δευτ.</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10 δευτ.</translation>
    </message>
    <message>
        <source>20s</source>
        <translation>20 δευτ.</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30 δευτ.</translation>
    </message>
    <message>
        <source>1m</source>
        <translation>1 λεπ.</translation>
    </message>
    <message>
        <source>2m</source>
        <translation>2 λεπ.</translation>
    </message>
    <message>
        <source>3m</source>
        <translation>3 λεπ.</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5 λεπ.</translation>
    </message>
    <message>
        <source>A Week</source>
        <translation>Μία εβδομάδα</translation>
    </message>
    <message>
        <source>Hafe A Month</source>
        <translation>Μισός μήνας</translation>
    </message>
    <message>
        <source>A Month</source>
        <translation>Ένας μήνας</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Πλήρης οθόνη</translation>
    </message>
    <message>
        <source>10m</source>
        <translation>10 λεπ.</translation>
    </message>
    <message>
        <source>Audio Files</source>
        <translation>Αρχεία ήχου</translation>
    </message>
    <message>
        <source>Open Audio File</source>
        <translation>Άνοιγμα αρχείου ήχου</translation>
    </message>
    <message>
        <source>SMTP port No. ranges from 1 to 65535.</source>
        <translation>Ο αρ. θύρας SMTP πρέπει να είναι από 1 έως 65535.</translation>
    </message>
    <message>
        <source>SMTP cannot contain the following symbol (&apos;).</source>
        <translation>Το SMTP δεν μπορεί να περιέχει το σύμβολο (&apos;).</translation>
    </message>
    <message>
        <source>Name cannot contain the following symbol (&apos;).</source>
        <translation>Το όνομα δεν μπορεί να περιέχει το σύμβολο (&apos;).</translation>
    </message>
    <message>
        <source>Password contain the following symbol (&apos;).</source>
        <translation>Ο κωδικός πρόσβασης περιέχει το σύμβολο (&apos;).</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>Η διεύθυνση δεν μπορεί να περιέχει το σύμβολο (&apos;).</translation>
    </message>
    <message>
        <source>Video files directory space is not enough.</source>
        <translation>Ο χώρος στον φάκελο αρχείων βίντεο δεν επαρκεί.</translation>
    </message>
    <message>
        <source>Picture files directory space is not enough.</source>
        <translation>Ο χώρος στον φάκελο αρχείων εικόνας δεν επαρκεί.</translation>
    </message>
    <message>
        <source>Do you still want to save the path(s)?</source>
        <translation>Θέλετε να αποθηκεύσετε τις διαδρομές παρ&apos; όλα αυτά;</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Η αποθήκευση απέτυχε!</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Η αποθήκευση ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>The video file path modified, please reboot the client.</source>
        <translation>Η διαδρομή αρχείων βίντεο τροποποιήθηκε, επανεκκινήστε το πρόγραμμα-πελάτη.</translation>
    </message>
    <message>
        <source>The CPU performance modified, please replay the videos.</source>
        <translation>Η απόδοση CPU τροποποιήθηκε, αναπαράγετε ξανά τα βίντεο.</translation>
    </message>
    <message>
        <source>The network performance modified, please re-preview.</source>
        <translation>Η απόδοση δικτύου τροποποιήθηκε, ξεκινήστε ξανά την προεπισκόπηση.</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>Ρύθμιση τοπικών παραμέτρων</translation>
    </message>
    <message>
        <source>System configuration restore the default configuration.</source>
        <translation>Η διαμόρφωση συστήματος επανέρχεται στην προεπιλεγμένη διαμόρφωση.</translation>
    </message>
    <message>
        <source>Do you want to save the modified system settings?</source>
        <translation>Θέλετε να αποθηκεύσετε τις τροποποιημένες ρυθμίσεις συστήματος;</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>You are required to use user name and password to log in next time</source>
        <translation>Την επόμενη φορά θα απαιτηθεί σύνδεση με όνομα χρήστη και κωδικό πρόσβασης</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>Το αρχείο δεν υπάρχει.</translation>
    </message>
    <message>
        <source>Email Test</source>
        <translation>Δοκιμή e-mail</translation>
    </message>
    <message>
        <source>Email test send successful.</source>
        <translation>Το δοκιμαστικό e-mail στάλθηκε.</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Αποστολή...</translation>
    </message>
    <message>
        <source>Configure general settings of Vantic (TV wall dwell time, log expired time, image quality, etc.).</source>
        <translation>Ρύθμιση των γενικών παραμέτρων του Vantic (χρόνος παραμονής του τοίχου TV, χρόνος λήξης καταγραφών, ποιότητα εικόνας κ.λπ.).</translation>
    </message>
    <message>
        <source>Configure the saving path for record files, captured images, remote configuration files, etc.</source>
        <translation>Ρύθμιση της διαδρομής αποθήκευσης για αρχεία εγγραφής, στιγμιότυπα, αρχεία απομακρυσμένης διαμόρφωσης κ.λπ.</translation>
    </message>
    <message>
        <source>Configure alarm sound for motion detection, video abnormal, alarm input and device abnormal.</source>
        <translation>Ρύθμιση του ήχου συναγερμού για ανίχνευση κίνησης, μη φυσιολογικό βίντεο, είσοδο συναγερμού και μη φυσιολογική συσκευή.</translation>
    </message>
</context>
<context>
    <name>CTitleBar</name>
    <message>
        <source>Shrink</source>
        <translation>Σύμπτυξη</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Ανάπτυξη</translation>
    </message>
</context>
<context>
    <name>CTransactionSet</name>
    <message>
        <source>Card NO.</source>
        <translation>Αρ. κάρτας</translation>
    </message>
    <message>
        <source>Trade Action</source>
        <translation>Συναλλαγή</translation>
    </message>
    <message>
        <source>Trade amount</source>
        <translation>Ποσό</translation>
    </message>
    <message>
        <source>Serial NO.</source>
        <translation>Αρ. σειράς</translation>
    </message>
    <message>
        <source>InCard</source>
        <translation>Εισαγωγή κάρτας</translation>
    </message>
    <message>
        <source>OutCard</source>
        <translation>Εξαγωγή κάρτας</translation>
    </message>
    <message>
        <source>Trigger Channel</source>
        <translation>Κανάλι ενεργοποίησης</translation>
    </message>
    <message>
        <source>SetTime</source>
        <translation>Ρύθμιση ώρας</translation>
    </message>
    <message>
        <source>GetStatus</source>
        <translation>Λήψη κατάστασης</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Ερώτημα</translation>
    </message>
    <message>
        <source>WithDraw</source>
        <translation>Ανάληψη</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Κατάθεση</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Αλλαγή κωδικού πρόσβασης</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Μεταφορά</translation>
    </message>
    <message>
        <source>Multiplier range is 0 to 255.</source>
        <translation>Ο πολλαπλασιαστής πρέπει να είναι από 0 έως 255.</translation>
    </message>
    <message>
        <source>Extra length range is 0 to 255.</source>
        <translation>Το επιπλέον μήκος πρέπει να είναι από 0 έως 255.</translation>
    </message>
    <message>
        <source>Fixed length range is 0 to 32.</source>
        <translation>Το σταθερό μήκος πρέπει να είναι από 0 έως 32.</translation>
    </message>
    <message>
        <source>Min value range is 0 to 32.</source>
        <translation>Η ελάχιστη τιμή πρέπει να είναι από 0 έως 32.</translation>
    </message>
    <message>
        <source>Max value range is 0 to 32.</source>
        <translation>Η μέγιστη τιμή πρέπει να είναι από 0 έως 32.</translation>
    </message>
    <message>
        <source>X-axis range is 0 to 704.</source>
        <translation>Ο άξονας X πρέπει να είναι από 0 έως 704.</translation>
    </message>
    <message>
        <source>Y-axis range is 0 to 544.</source>
        <translation>Ο άξονας Y πρέπει να είναι από 0 έως 544.</translation>
    </message>
    <message>
        <source>Hex must be even number, please input again.</source>
        <translation>Τα δεκαεξαδικά ψηφία πρέπει να είναι ζυγός αριθμός, εισαγάγετε ξανά.</translation>
    </message>
    <message>
        <source>Please input valid hex digit.</source>
        <translation>Εισαγάγετε έγκυρα δεκαεξαδικά ψηφία.</translation>
    </message>
    <message>
        <source>Fixed offset cannot be empty.</source>
        <translation>Η σταθερή μετατόπιση δεν μπορεί να είναι κενή.</translation>
    </message>
    <message>
        <source>Multiplier cannot be empty.</source>
        <translation>Ο πολλαπλασιαστής δεν μπορεί να είναι κενός.</translation>
    </message>
    <message>
        <source>Extra character len cannot be empty.</source>
        <translation>Το μήκος επιπλέον χαρακτήρων δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>Fixed cannot be empty.</source>
        <translation>Η σταθερή τιμή δεν μπορεί να είναι κενή.</translation>
    </message>
    <message>
        <source>Min cannot be empty.</source>
        <translation>Το ελάχιστο δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>Max cannot be empty.</source>
        <translation>Το μέγιστο δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>Length value cannot be empty.</source>
        <translation>Η τιμή μήκους δεν μπορεί να είναι κενή.</translation>
    </message>
    <message>
        <source>Position cannot be empty.</source>
        <translation>Η θέση δεν μπορεί να είναι κενή.</translation>
    </message>
    <message>
        <source>X-axis cannot be empty.</source>
        <translation>Ο άξονας X δεν μπορεί να είναι κενός.</translation>
    </message>
    <message>
        <source>Y-axis cannot be empty.</source>
        <translation>Ο άξονας Y δεν μπορεί να είναι κενός.</translation>
    </message>
    <message>
        <source>Variable max value should not be less than min value.</source>
        <translation>Η μέγιστη μεταβλητή τιμή δεν πρέπει να είναι μικρότερη από την ελάχιστη.</translation>
    </message>
</context>
<context>
    <name>CTransactionSetClass</name>
    <message>
        <source>Main Type:</source>
        <translation>Κύριος τύπος:</translation>
    </message>
    <message>
        <source>Sub Type:</source>
        <translation>Δευτερεύων τύπος:</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Θέση</translation>
    </message>
    <message>
        <source>Fixed Offset</source>
        <translation>Σταθερή μετατόπιση</translation>
    </message>
    <message>
        <source>Token Offset</source>
        <translation>Μετατόπιση διακριτικού</translation>
    </message>
    <message>
        <source>Token Value:</source>
        <translation>Τιμή διακριτικού:</translation>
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
        <translation>Πολλαπλασιαστής:</translation>
    </message>
    <message>
        <source>Extra Character Len:</source>
        <translation>Μήκος επιπλέον χαρακτήρων:</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Μήκος</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Σταθερό</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Μεταβλητό</translation>
    </message>
    <message>
        <source>Min:</source>
        <translation>Ελάχ.:</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>Μέγ.:</translation>
    </message>
    <message>
        <source>Termination Character:</source>
        <translation>Χαρακτήρας τερματισμού:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Αυτόματο</translation>
    </message>
    <message>
        <source>Length Value:</source>
        <translation>Τιμή μήκους:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Θέση:</translation>
    </message>
    <message>
        <source>Overlay Position</source>
        <translation>Θέση επικάλυψης</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Κανένα</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Προσαρμογή</translation>
    </message>
    <message>
        <source>X-axis:</source>
        <translation>Άξονας X:</translation>
    </message>
    <message>
        <source>Y-axis:</source>
        <translation>Άξονας Y:</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Άλλα</translation>
    </message>
    <message>
        <source>Display Prefix:</source>
        <translation>Εμφάνιση προθέματος:</translation>
    </message>
    <message>
        <source>Action Code:</source>
        <translation>Κωδικός ενέργειας:</translation>
    </message>
</context>
<context>
    <name>CTriggerSet</name>
    <message>
        <source>All</source>
        <translation>Όλα</translation>
    </message>
    <message>
        <source>Time delay range is 0 to 3600.</source>
        <translation>Η καθυστέρηση πρέπει να είναι από 0 έως 3600.</translation>
    </message>
    <message>
        <source>Analog </source>
        <translation>Αναλογικό </translation>
    </message>
    <message>
        <source>Time delay cannot be empty.</source>
        <translation>Η καθυστέρηση δεν μπορεί να είναι κενή.</translation>
    </message>
</context>
<context>
    <name>CTriggerSetClass</name>
    <message>
        <source>Trigger Channel</source>
        <translation>Κανάλι ενεργοποίησης</translation>
    </message>
    <message>
        <source>Enable Time Delay</source>
        <translation>Ενεργοποίηση καθυστέρησης</translation>
    </message>
    <message>
        <source>Time delay:</source>
        <translation>Καθυστέρηση:</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Δευτερόλεπτα</translation>
    </message>
</context>
<context>
    <name>CUserConfig</name>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Το όνομα χρήστη δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>This user name already exist.</source>
        <translation>Αυτό το όνομα χρήστη υπάρχει ήδη.</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>Οι κωδικοί πρόσβασης που πληκτρολογήσατε δεν ταιριάζουν.</translation>
    </message>
    <message>
        <source>Register failed!</source>
        <translation>Η εγγραφή λογαριασμού απέτυχε!</translation>
    </message>
    <message>
        <source>Modify user level failed!</source>
        <translation>Η τροποποίηση επιπέδου χρήστη απέτυχε!</translation>
    </message>
    <message>
        <source>Modify user name failed!</source>
        <translation>Η τροποποίηση ονόματος χρήστη απέτυχε!</translation>
    </message>
    <message>
        <source>Modify user password failed!</source>
        <translation>Η τροποποίηση κωδικού πρόσβασης χρήστη απέτυχε!</translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation>Τροποποίηση χρήστη</translation>
    </message>
    <message>
        <source>Save succeed!</source>
        <translation>Η αποθήκευση ολοκληρώθηκε!</translation>
    </message>
</context>
<context>
    <name>CUserConfigWidget</name>
    <message>
        <source>Basic info</source>
        <translation>Βασικές πληροφορίες</translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation>Τύπος χρήστη:</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Διαχειριστής</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Χειριστής</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Όνομα χρήστη:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Κωδικός:</translation>
    </message>
    <message>
        <source>Verify:</source>
        <translation>Επαλήθευση:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Δικαιώματα</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Προεπιλογή</translation>
    </message>
</context>
<context>
    <name>CUserLoginDialog</name>
    <message>
        <source>The user name &quot;%1&quot; is longer than the %2 bytes a user name may have (it comes from an older or imported database), so the login does not take it. A super user can give it a shorter name in User Management.</source>
        <translation>Το όνομα χρήστη «%1» υπερβαίνει τα %2 byte που επιτρέπονται για ένα όνομα χρήστη (προέρχεται από παλαιότερη ή εισαγόμενη βάση δεδομένων), γι’ αυτό η σύνδεση δεν το δέχεται. Ένας υπερχρήστης μπορεί να του δώσει ένα συντομότερο όνομα στη Διαχείριση χρηστών.</translation>
    </message>
    <message>
        <source>Please create a super user for login.</source>
        <translation>Δημιουργήστε έναν υπερχρήστη για σύνδεση.</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Όνομα χρήστη:</translation>
    </message>
    <message>
        <source>Super User:</source>
        <translation>Υπερχρήστης:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Κωδικός:</translation>
    </message>
    <message>
        <source>Verification:</source>
        <translation>Επαλήθευση:</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>Αυτόματη σύνδεση</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Σύνδεση</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Register Administrator</source>
        <translation>Καταχώριση διαχειριστή</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Καταχώριση</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Ξεκλείδωμα</translation>
    </message>
    <message>
        <source>User Lock</source>
        <translation>Κλείδωμα χρήστη</translation>
    </message>
    <message>
        <source>User Switch</source>
        <translation>Εναλλαγή χρήστη</translation>
    </message>
    <message>
        <source>Please register super user.</source>
        <translation>Καταχωρίστε τον υπερχρήστη.</translation>
    </message>
    <message>
        <source>Password you typed do not match.</source>
        <translation>Οι κωδικοί πρόσβασης που πληκτρολογήσατε δεν ταιριάζουν.</translation>
    </message>
    <message>
        <source>Failed to register the super user.</source>
        <translation>Η καταχώριση του υπερχρήστη απέτυχε.</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>Σύνδεση χρήστη</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback, do you want to stop it.</source>
        <translation>Μια κάμερα είναι σε προεπισκόπηση ή αναπαραγωγή, θέλετε να τη διακόψετε;</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Το όνομα χρήστη δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>User does not exist.</source>
        <translation>Ο χρήστης δεν υπάρχει.</translation>
    </message>
    <message>
        <source>Password is incorrect.</source>
        <translation>Ο κωδικός πρόσβασης είναι λανθασμένος.</translation>
    </message>
    <message>
        <source>Login failed.</source>
        <translation>Η σύνδεση απέτυχε.</translation>
    </message>
    <message>
        <source>User Logout</source>
        <translation>Αποσύνδεση χρήστη</translation>
    </message>
    <message>
        <source>User Unlock</source>
        <translation>Ξεκλείδωμα χρήστη</translation>
    </message>
</context>
<context>
    <name>CUserManagement</name>
    <message>
        <source>Add User</source>
        <translation>Προσθήκη χρήστη</translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation>Τροποποίηση χρήστη</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Διαγραφή χρήστη</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected user?</source>
        <translation>Θέλετε σίγουρα να διαγράψετε τον επιλεγμένο χρήστη;</translation>
    </message>
</context>
<context>
    <name>CUserManagementClass</name>
    <message>
        <source>Add</source>
        <translation>Προσθ.</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Αλλαγή</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Αφαίρεση</translation>
    </message>
</context>
<context>
    <name>CUserPerModel</name>
    <message>
        <source>All</source>
        <translation>Όλα</translation>
    </message>
</context>
<context>
    <name>CValidateLineEdit</name>
    <message>
        <source>Input cannot contain any of the following characters:</source>
        <translation>Η εισαγωγή δεν μπορεί να περιέχει κανέναν από τους παρακάτω χαρακτήρες:</translation>
    </message>
</context>
<context>
    <name>CValidateLineEditEx</name>
    <message>
        <source>Input cannot contain any of the following characters:</source>
        <translation>Η εισαγωγή δεν μπορεί να περιέχει κανέναν από τους παρακάτω χαρακτήρες:</translation>
    </message>
</context>
<context>
    <name>CVanticApplication</name>
    <message>
        <source>&quot;%1&quot; is missing from the application folder, where the client has run before.
%2</source>
        <translation>Το «%1» λείπει από τον φάκελο της εφαρμογής, όπου το πρόγραμμα έχει εκτελεστεί στο παρελθόν.
%2</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Κάμερα</translation>
    </message>
    <message>
        <source>IPCamera</source>
        <translation>Κάμερα IP</translation>
    </message>
    <message>
        <source>ZeroCamera</source>
        <translation>Μηδενική κάμερα</translation>
    </message>
    <message>
        <source>Failed to setup alarm, device name: %s, error code: %d.</source>
        <translation>Η όπλιση συναγερμού απέτυχε, όνομα συσκευής: %s, κωδικός σφάλματος: %d.</translation>
    </message>
    <message>
        <source>Failed to setup alarm, NVR name: %s, error code: %d.</source>
        <translation>Η όπλιση συναγερμού απέτυχε, όνομα NVR: %s, κωδικός σφάλματος: %d.</translation>
    </message>
    <message>
        <source>Failed to setup alarm, decoder name: %s, error code: %d.</source>
        <translation>Η όπλιση συναγερμού απέτυχε, όνομα αποκωδικοποιητή: %s, κωδικός σφάλματος: %d.</translation>
    </message>
    <message>
        <source>Vantic</source>
        <translation>Vantic</translation>
    </message>
    <message>
        <source>Database disk image is malformed, try to repair.</source>
        <translation>Η εικόνα δίσκου της βάσης δεδομένων είναι κατεστραμμένη, γίνεται προσπάθεια επισκευής.</translation>
    </message>
    <message>
        <source>Take effect after reboot.</source>
        <translation>Θα ισχύσει μετά την επανεκκίνηση.</translation>
    </message>
    <message>
        <source>Database exception occurs, please reinstall the database. code:</source>
        <translation>Σφάλμα βάσης δεδομένων, εγκαταστήστε ξανά τη βάση δεδομένων. Κωδικός:</translation>
    </message>
    <message>
        <source>Capture a database exception, please restart the program. Error code: %1.</source>
        <translation>Σφάλμα βάσης δεδομένων, επανεκκινήστε το πρόγραμμα. Κωδικός σφάλματος: %1.</translation>
    </message>
    <message>
        <source>Failed to allocate memory, please restart the program.</source>
        <translation>Η εκχώρηση μνήμης απέτυχε, επανεκκινήστε το πρόγραμμα.</translation>
    </message>
    <message>
        <source>Capture to an unknown error, please restart the program. The first level error code: %1. The second level error code: %2.</source>
        <translation>Άγνωστο σφάλμα, επανεκκινήστε το πρόγραμμα. Κωδικός σφάλματος πρώτου επιπέδου: %1. Κωδικός σφάλματος δεύτερου επιπέδου: %2.</translation>
    </message>
    <message>
        <source>The copy waiting in &quot;maintain/&quot; took its place.</source>
        <translation>Τη θέση του πήρε το αντίγραφο που περίμενε στο &quot;maintain/&quot;.</translation>
    </message>
    <message>
        <source>The empty database that comes with the client took its place: what was stored in it must be restored from a backup or entered again.</source>
        <translation>Τη θέση του πήρε η κενή βάση δεδομένων που συνοδεύει το πρόγραμμα: ό,τι ήταν αποθηκευμένο σε αυτό πρέπει να επαναφερθεί από αντίγραφο ασφαλείας ή να καταχωριστεί ξανά.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; %2
It was kept as &quot;%3&quot;.
%4</source>
        <translation>Το &quot;%1&quot; %2
Διατηρήθηκε ως &quot;%3&quot;.
%4</translation>
    </message>
    <message>
        <source>is not a database of this client, or part of it is missing.</source>
        <translation>δεν είναι βάση δεδομένων αυτού του προγράμματος ή λείπει μέρος της.</translation>
    </message>
    <message>
        <source>is damaged.</source>
        <translation>είναι κατεστραμμένο.</translation>
    </message>
    <message>
        <source>Database is not existed or read only.</source>
        <translation>Η βάση δεδομένων δεν υπάρχει ή είναι μόνο για ανάγνωση.</translation>
    </message>
    <message>
        <source>Database is used by another program.</source>
        <translation>Η βάση δεδομένων χρησιμοποιείται από άλλο πρόγραμμα.</translation>
    </message>
    <message>
        <source>Database cannot be read from the disk.</source>
        <translation>Η βάση δεδομένων δεν μπορεί να διαβαστεί από τον δίσκο.</translation>
    </message>
    <message>
        <source>Sensor Alarm</source>
        <translation>Συναγερμός αισθητήρα</translation>
    </message>
    <message>
        <source>HDD Full Alarm</source>
        <translation>Συναγερμός πλήρους HDD</translation>
    </message>
    <message>
        <source>Video Lost Alarm</source>
        <translation>Συναγερμός απώλειας βίντεο</translation>
    </message>
    <message>
        <source>Motion Detection Alarm</source>
        <translation>Συναγερμός ανίχνευσης κίνησης</translation>
    </message>
    <message>
        <source>HDD Unformatted Alarm</source>
        <translation>Συναγερμός μη μορφοποιημένου HDD</translation>
    </message>
    <message>
        <source>HDD Read/Write Error Alarm</source>
        <translation>Συναγερμός σφάλματος ανάγνωσης/εγγραφής HDD</translation>
    </message>
    <message>
        <source>Video Tampering Alarm</source>
        <translation>Συναγερμός παραβίασης βίντεο</translation>
    </message>
    <message>
        <source>Video Standard Mismatch Alarm</source>
        <translation>Συναγερμός ασυμφωνίας προτύπου βίντεο</translation>
    </message>
    <message>
        <source>Illegal Access Alarm</source>
        <translation>Συναγερμός μη εξουσιοδοτημένης πρόσβασης</translation>
    </message>
    <message>
        <source>Video Signal Exception</source>
        <translation>Σφάλμα σήματος βίντεο</translation>
    </message>
    <message>
        <source>Alarm For Record Error</source>
        <translation>Συναγερμός σφάλματος εγγραφής</translation>
    </message>
    <message>
        <source>Array Exception</source>
        <translation>Σφάλμα συστοιχίας</translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch</source>
        <translation>Ασυμφωνία ανάλυσης εισόδου/εγγραφής</translation>
    </message>
    <message>
        <source>Unknow alarm</source>
        <translation>Άγνωστος συναγερμός</translation>
    </message>
    <message>
        <source>Pir alarm</source>
        <translation>Συναγερμός PIR</translation>
    </message>
    <message>
        <source>Wireless alarm</source>
        <translation>Ασύρματος συναγερμός</translation>
    </message>
    <message>
        <source>Emergency alarm</source>
        <translation>Συναγερμός έκτακτης ανάγκης</translation>
    </message>
    <message>
        <source>Cross armed surface alarm</source>
        <translation>Συναγερμός διέλευσης επιτηρούμενης επιφάνειας</translation>
    </message>
    <message>
        <source>Enter alarm</source>
        <translation>Συναγερμός εισόδου σε περιοχή</translation>
    </message>
    <message>
        <source>Leave alarm</source>
        <translation>Συναγερμός εξόδου από περιοχή</translation>
    </message>
    <message>
        <source>Intrusion alarm</source>
        <translation>Συναγερμός εισβολής</translation>
    </message>
    <message>
        <source>Loitering alarm</source>
        <translation>Συναγερμός περιπλάνησης</translation>
    </message>
    <message>
        <source>Things take place alarm</source>
        <translation>Συναγερμός εγκατάλειψης/αφαίρεσης αντικειμένου</translation>
    </message>
    <message>
        <source>Parking alarm</source>
        <translation>Συναγερμός στάθμευσης</translation>
    </message>
    <message>
        <source>Rapid motion alarm</source>
        <translation>Συναγερμός γρήγορης κίνησης</translation>
    </message>
    <message>
        <source>People gathering alarm</source>
        <translation>Συναγερμός συγκέντρωσης ατόμων</translation>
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
        <translation>Πλήρης οθόνη</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Αρχείο</translation>
    </message>
    <message>
        <source>Open Snapshot File</source>
        <translation>Άνοιγμα αρχείου στιγμιότυπου</translation>
    </message>
    <message>
        <source>Open Video File</source>
        <translation>Άνοιγμα αρχείου βίντεο</translation>
    </message>
    <message>
        <source>Open Log File</source>
        <translation>Άνοιγμα αρχείου καταγραφής</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;Σύστημα</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Κλείδωμα</translation>
    </message>
    <message>
        <source>Switch User</source>
        <translation>Εναλλαγή χρήστη</translation>
    </message>
    <message>
        <source>System Option</source>
        <translation>Επιλογές συστήματος</translation>
    </message>
    <message>
        <source>Import Client Config File</source>
        <translation>Εισαγωγή αρχείου διαμόρφωσης προγράμματος-πελάτη</translation>
    </message>
    <message>
        <source>Export Client Config File</source>
        <translation>Εξαγωγή αρχείου διαμόρφωσης προγράμματος-πελάτη</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Προβολή</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Πίνακας ελέγχου</translation>
    </message>
    <message>
        <source>Main View</source>
        <translation>Κύρια προβολή</translation>
    </message>
    <message>
        <source>Emap View</source>
        <translation>Προβολή χάρτη</translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation>Αναζήτηση συμβάντων</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Αναπαραγωγή</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Εργαλεία</translation>
    </message>
    <message>
        <source>Camera Import</source>
        <translation>Εισαγωγή καμερών</translation>
    </message>
    <message>
        <source>Camera Config</source>
        <translation>Διαμόρφωση κάμερας</translation>
    </message>
    <message>
        <source>User Management</source>
        <translation>Διαχείριση χρηστών</translation>
    </message>
    <message>
        <source>DVR Management</source>
        <translation>Διαχείριση DVR</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Εκπομπή</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>Όπλιση συσκευής</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Βοήθεια</translation>
    </message>
    <message>
        <source>Open Guide</source>
        <translation>Άνοιγμα οδηγού</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>Εγχειρίδιο χρήστη</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>Διαχείριση NVR</translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation>Διαχείριση διακομιστών ροής</translation>
    </message>
    <message>
        <source>TV Wall</source>
        <translation>Τοίχος οθονών</translation>
    </message>
    <message>
        <source>Please Select A Database File</source>
        <translation>Επιλέξτε ένα αρχείο βάσης δεδομένων</translation>
    </message>
    <message>
        <source>Database Files</source>
        <translation>Αρχεία βάσης δεδομένων</translation>
    </message>
    <message>
        <source>Being Imported Into The Database</source>
        <translation>Εισαγωγή στη βάση δεδομένων σε εξέλιξη</translation>
    </message>
    <message>
        <source>Filed to Import the database, not allowed to import this file. </source>
        <translation>Η εισαγωγή της βάσης δεδομένων απέτυχε, αυτό το αρχείο δεν μπορεί να εισαχθεί. </translation>
    </message>
    <message>
        <source>Being imported into the database.</source>
        <translation>Εισαγωγή στη βάση δεδομένων σε εξέλιξη.</translation>
    </message>
    <message>
        <source>Import databases successful. Please restart the software.</source>
        <translation>Οι βάσεις δεδομένων εισήχθησαν. Επανεκκινήστε το λογισμικό.</translation>
    </message>
    <message>
        <source>No Export Configuration File privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα εξαγωγής αρχείου διαμόρφωσης.</translation>
    </message>
    <message>
        <source>Export Database File</source>
        <translation>Εξαγωγή αρχείου βάσης δεδομένων</translation>
    </message>
    <message>
        <source>Config Files</source>
        <translation>Αρχεία διαμόρφωσης</translation>
    </message>
    <message>
        <source>Being Exported Database</source>
        <translation>Εξαγωγή βάσης δεδομένων σε εξέλιξη</translation>
    </message>
    <message>
        <source>Export databases successful.</source>
        <translation>Οι βάσεις δεδομένων εξήχθησαν.</translation>
    </message>
</context>
<context>
    <name>DataBase</name>
    <message>
        <source>The copy of &quot;%1&quot; waiting in &quot;maintain/&quot; is damaged and was not used.
It was kept as &quot;%2&quot;.</source>
        <translation>Το αντίγραφο του &quot;%1&quot; που περίμενε στο &quot;maintain/&quot; είναι κατεστραμμένο και δεν χρησιμοποιήθηκε.
Διατηρήθηκε ως &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Failed to replace database, unable to copy database.</source>
        <translation>Η αντικατάσταση της βάσης δεδομένων απέτυχε, δεν είναι δυνατή η αντιγραφή της βάσης δεδομένων.</translation>
    </message>
    <message>
        <source>Failed to upgrade database, unable to copy database.</source>
        <translation>Η αναβάθμιση της βάσης δεδομένων απέτυχε, δεν είναι δυνατή η αντιγραφή της βάσης δεδομένων.</translation>
    </message>
    <message>
        <source>Failed to upgrade database, error code:</source>
        <translation>Η αναβάθμιση της βάσης δεδομένων απέτυχε, κωδικός σφάλματος:</translation>
    </message>
    <message>
        <source>Failed to copy benchmark database, benchmark database is not existed.</source>
        <translation>Η αντιγραφή της βάσης δεδομένων αναφοράς απέτυχε, η βάση δεδομένων αναφοράς δεν υπάρχει.</translation>
    </message>
    <message>
        <source>Failed to copy benchmark database, benchmark database is damaged.</source>
        <translation>Η αντιγραφή της βάσης δεδομένων αναφοράς απέτυχε, η βάση δεδομένων αναφοράς είναι κατεστραμμένη.</translation>
    </message>
    <message>
        <source>Failed to copy benchmark database, unable to copy database.</source>
        <translation>Η αντιγραφή της βάσης δεδομένων αναφοράς απέτυχε, δεν είναι δυνατή η αντιγραφή της βάσης δεδομένων.</translation>
    </message>
    <message>
        <source>Requires the application to repair a database.</source>
        <translation>Απαιτείται επιδιόρθωση βάσης δεδομένων από την εφαρμογή.</translation>
    </message>
    <message>
        <source>The database could not be repaired, please restore it from a backup.</source>
        <translation>Η βάση δεδομένων δεν ήταν δυνατό να επιδιορθωθεί, επαναφέρετέ την από αντίγραφο ασφαλείας.</translation>
    </message>
</context>
<context>
    <name>DecodeDevModel</name>
    <message>
        <source>Nick Name</source>
        <translation>Ψευδώνυμο</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Αρ. σειράς</translation>
    </message>
</context>
<context>
    <name>DecodeWndConfig</name>
    <message>
        <source>Alarm</source>
        <translation>Συναγερμός</translation>
    </message>
    <message>
        <source>Alarm Input Number:</source>
        <translation>Είσοδοι συναγερμού:</translation>
    </message>
    <message>
        <source>Alarm Output Number:</source>
        <translation>Έξοδοι συναγερμού:</translation>
    </message>
    <message>
        <source>Bits Per Second:</source>
        <translation>Bit ανά δευτερόλεπτο:</translation>
    </message>
    <message>
        <source>Channel Number:</source>
        <translation>Κανάλια:</translation>
    </message>
    <message>
        <source>Date Bits:</source>
        <translation>Bit δεδομένων:</translation>
    </message>
    <message>
        <source>DecodeConfig</source>
        <translation>DecodeConfig</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Προεπιλογή</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>Αρ. σειράς συσκευής:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Τύπος συσκευής:</translation>
    </message>
    <message>
        <source>Encode Version:</source>
        <translation>Έκδ. κωδικοποίησης:</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>Flow Control:</source>
        <translation>Έλεγχος ροής:</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Γενικά</translation>
    </message>
    <message>
        <source>Hardware Version:</source>
        <translation>Έκδοση υλικού:</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Καταγραφή</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Δίκτυο</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Άλλα</translation>
    </message>
    <message>
        <source>Panel Version:</source>
        <translation>Έκδοση πίνακα:</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>Ισοτιμία:</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>Πρόοδος:</translation>
    </message>
    <message>
        <source>RS232 Settings</source>
        <translation>Ρυθμίσεις RS232</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Επανεκκίν.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>Stop Bits:</source>
        <translation>Bit διακοπής:</translation>
    </message>
    <message>
        <source>Update Remotely</source>
        <translation>Απομακρ. ενημέρωση</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Αναβάθμιση</translation>
    </message>
    <message>
        <source>Upgrade File:</source>
        <translation>Αρχείο αναβάθμισης:</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Χρήστης</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>Πληροφορίες έκδοσης</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Έκδοση:</translation>
    </message>
    <message>
        <source>Working Model:</source>
        <translation>Τρόπος λειτουργίας:</translation>
    </message>
</context>
<context>
    <name>DecoderConfigAlarmPage</name>
    <message>
        <source>Alarm Input Settings</source>
        <translation>Ρυθμίσεις εισόδου συναγερμού</translation>
    </message>
    <message>
        <source>Alarm Input:</source>
        <translation>Είσοδος συναγερμού:</translation>
    </message>
    <message>
        <source>IP Adress:</source>
        <translation>Διεύθυνση IP:</translation>
    </message>
    <message>
        <source>Alarm Name:</source>
        <translation>Όνομα συναγερμού:</translation>
    </message>
    <message>
        <source>Alarm Status:</source>
        <translation>Κατάσταση συναγερμού:</translation>
    </message>
    <message>
        <source>Enable Alarm Actions</source>
        <translation>Ενεργοποίηση ενεργειών συναγερμού</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>Πρόγραμμα όπλισης:</translation>
    </message>
    <message>
        <source>Alarm Schedule settings,maximum 8 time frames pre day</source>
        <translation>Πρόγραμμα συναγερμού, έως 8 χρονικά διαστήματα ανά ημέρα</translation>
    </message>
    <message>
        <source>Alarm Actions</source>
        <translation>Ενέργειες συναγερμού</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>Alarm trigger Mode,Trigger Recording.PTZ Linkage.</source>
        <translation>Συναγερμός: εγγραφή, ενέργεια PTZ.</translation>
    </message>
    <message>
        <source>Alarm Output Settings</source>
        <translation>Ρυθμίσεις εξόδου συναγερμού</translation>
    </message>
    <message>
        <source>Alarm Output:</source>
        <translation>Έξοδος συναγερμού:</translation>
    </message>
    <message>
        <source>Delay:</source>
        <translation>Καθυστέρηση:</translation>
    </message>
    <message>
        <source>There are 8time frames each day for arming,the alarm only valid during the time frames.</source>
        <translation>Έως 8 διαστήματα όπλισης ανά ημέρα· ο συναγερμός ισχύει μόνο σε αυτά.</translation>
    </message>
</context>
<context>
    <name>DecoderConfigExceptionPage</name>
    <message>
        <source>Exception Type:</source>
        <translation>Τύπος σφάλματος:</translation>
    </message>
    <message>
        <source>Alarm handle Method</source>
        <translation>Χειρισμός συναγερμού</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Ηχητική προειδοποίηση</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Ενεργ. εξόδου συναγερμού</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Αποστολή στο κέντρο</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Έξοδος συναγερμού</translation>
    </message>
</context>
<context>
    <name>DecoderConfigGeneralPage</name>
    <message>
        <source>Device Infomation</source>
        <translation>Πληροφορίες συσκευής</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Όνομα συσκευής:</translation>
    </message>
    <message>
        <source>Device No.</source>
        <translation>Αρ. συσκευής</translation>
    </message>
</context>
<context>
    <name>DecoderConfigLogPage</name>
    <message>
        <source>Query Mode:</source>
        <translation>Αναζήτηση:</translation>
    </message>
    <message>
        <source>Main Type:</source>
        <translation>Κύριος τύπος:</translation>
    </message>
    <message>
        <source>Minor Type:</source>
        <translation>Δευτερεύων τύπος:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Ώρα έναρξης:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Ώρα διακοπής:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Εύρεση</translation>
    </message>
</context>
<context>
    <name>DecoderConfigNetworkPage</name>
    <message>
        <source>Network Settings</source>
        <translation>Ρυθμίσεις δικτύου</translation>
    </message>
    <message>
        <source>NIC Type:</source>
        <translation>Τύπος NIC:</translation>
    </message>
    <message>
        <source>Device IP Address:</source>
        <translation>Διεύθυνση IP συσκευής:</translation>
    </message>
    <message>
        <source>Device Port:</source>
        <translation>Θύρα συσκευής:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Μάσκα υποδικτύου:</translation>
    </message>
    <message>
        <source>Default Gateway:</source>
        <translation>Προεπιλεγμένη πύλη:</translation>
    </message>
    <message>
        <source>MAC:</source>
        <translation>MAC:</translation>
    </message>
    <message>
        <source>Obtain Auto</source>
        <translation>Αυτόματη λήψη</translation>
    </message>
    <message>
        <source>NTP:</source>
        <translation>NTP:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>DDNS:</source>
        <translation>DDNS:</translation>
    </message>
    <message>
        <source>Advanced:</source>
        <translation>Προηγμένα:</translation>
    </message>
</context>
<context>
    <name>DecoderConfigUserPage</name>
    <message>
        <source>Add</source>
        <translation>Προσθ.</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Αλλαγή</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Αφαίρεση</translation>
    </message>
</context>
<context>
    <name>DeviceConfigAlarmPage</name>
    <message>
        <source>Alarm Input Settings</source>
        <translation>Ρυθμίσεις εισόδου συναγερμού</translation>
    </message>
    <message>
        <source>Alarm Input:</source>
        <translation>Είσοδος συναγερμού:</translation>
    </message>
    <message>
        <source>IP Adress:</source>
        <translation>Διεύθυνση IP:</translation>
    </message>
    <message>
        <source>Alarm Name:</source>
        <translation>Όνομα συναγερμού:</translation>
    </message>
    <message>
        <source>Alarm Status:</source>
        <translation>Κατάσταση συναγερμού:</translation>
    </message>
    <message>
        <source>Enable Alarm Actions</source>
        <translation>Ενεργοποίηση ενεργειών συναγερμού</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>Πρόγραμμα όπλισης:</translation>
    </message>
    <message>
        <source>Alarm Schedule settings,maximum 8 time frames per day.</source>
        <translation>Πρόγραμμα συναγερμού, έως 8 χρονικά διαστήματα ανά ημέρα.</translation>
    </message>
    <message>
        <source>Alarm Actions</source>
        <translation>Ενέργειες συναγερμού</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>Alarm trigger Mode,Trigger Recording.PTZ Linkage.</source>
        <translation>Συναγερμός: εγγραφή, ενέργεια PTZ.</translation>
    </message>
    <message>
        <source>Other Alarm</source>
        <translation>Άλλος συναγερμός</translation>
    </message>
    <message>
        <source>Alarm Type:</source>
        <translation>Τύπος συναγερμού:</translation>
    </message>
    <message>
        <source>Alarm trigger Mode.</source>
        <translation>Τρόπος ενεργοποίησης συναγερμού.</translation>
    </message>
    <message>
        <source>Alarm Output Settings</source>
        <translation>Ρυθμίσεις εξόδου συν.</translation>
    </message>
    <message>
        <source>Alarm Output:</source>
        <translation>Έξοδος συναγερμού:</translation>
    </message>
    <message>
        <source>Delay:</source>
        <translation>Καθυστέρηση:</translation>
    </message>
    <message>
        <source>There are 8time frames each day for arming,the alarm only valid during the time frames.</source>
        <translation>8 διαστήματα ανά ημέρα για όπλιση· ο συναγερμός ισχύει μόνο σε αυτά.</translation>
    </message>
</context>
<context>
    <name>DeviceConfigAtmPage</name>
    <message>
        <source>ATM Settings</source>
        <translation>Ρυθμίσεις ATM</translation>
    </message>
    <message>
        <source>ATM:</source>
        <translation>ATM:</translation>
    </message>
    <message>
        <source>Input Mode:</source>
        <translation>Τρόπος εισόδου:</translation>
    </message>
    <message>
        <source>Network Interception</source>
        <translation>Υποκλοπή δικτύου</translation>
    </message>
    <message>
        <source>IP Network</source>
        <translation>Δίκτυο IP</translation>
    </message>
    <message>
        <source>Serial Interception</source>
        <translation>Σειριακή υποκλοπή</translation>
    </message>
    <message>
        <source>Serial Network</source>
        <translation>Σειριακό δίκτυο</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Διεύθυνση IP:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Θύρα:</translation>
    </message>
    <message>
        <source>ATM Type:</source>
        <translation>Τύπος ATM:</translation>
    </message>
    <message>
        <source>Packet Analysis:</source>
        <translation>Ανάλυση πακέτων:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>Transaction information:</source>
        <translation>Πληροφορίες συναλλαγών:</translation>
    </message>
    <message>
        <source>Channel Trigger:</source>
        <translation>Ενεργοποίηση καναλιού:</translation>
    </message>
    <message>
        <source>Enable ATM</source>
        <translation>Ενεργοποίηση ATM</translation>
    </message>
</context>
<context>
    <name>DeviceConfigChannelsPage</name>
    <message>
        <source>Analog Channels:</source>
        <translation>Αναλογικά κανάλια:</translation>
    </message>
    <message>
        <source>En/Disable</source>
        <translation>Ενεργ./Απεν.</translation>
    </message>
    <message>
        <source>Digital Channels:  </source>
        <translation>Ψηφιακά κανάλια:  </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Προσθ.</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Αλλαγή</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Αφαίρεση</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Ανανέωση</translation>
    </message>
    <message>
        <source>Net Config</source>
        <translation>Δίκτυο</translation>
    </message>
    <message>
        <source>Password Config</source>
        <translation>Διαμόρφ. κωδικού</translation>
    </message>
    <message>
        <source>Custom Protocol Manage</source>
        <translation>Προσαρμ. πρωτόκ.</translation>
    </message>
</context>
<context>
    <name>DeviceConfigExceptionPage</name>
    <message>
        <source>Exception Type:</source>
        <translation>Τύπος σφάλματος:</translation>
    </message>
    <message>
        <source>Alarm handle Method</source>
        <translation>Χειρισμός συναγερμού</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Ηχητική προειδοποίηση</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Ενεργ. εξόδου συναγερμού</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Αποστολή στο κέντρο</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>Ενέργεια e-mail</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Έξοδος συναγερμού</translation>
    </message>
</context>
<context>
    <name>DeviceConfigFilesPage</name>
    <message>
        <source>Record File</source>
        <translation>Αρχείο εγγραφής</translation>
    </message>
    <message>
        <source>Snapshot File</source>
        <translation>Στιγμιότυπα</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Κανάλι:</translation>
    </message>
    <message>
        <source>Attribute:</source>
        <translation>Χαρακτηριστικό:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Ώρα έναρξης:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Ώρα διακοπής:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Εύρεση</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Τύπος:</translation>
    </message>
    <message>
        <source>Export Picture</source>
        <translation>Εξαγωγή εικόνων</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Αντίγραφο ασφαλείας</translation>
    </message>
</context>
<context>
    <name>DeviceConfigGeneralPage</name>
    <message>
        <source>Device Infomation</source>
        <translation>Πληροφορίες συσκευής</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Όνομα συσκευής:</translation>
    </message>
    <message>
        <source>Device No.:</source>
        <translation>Αρ. συσκευής:</translation>
    </message>
    <message>
        <source>Record Replace:</source>
        <translation>Αντικ. εγγραφών:</translation>
    </message>
    <message>
        <source>Main BNC scale:</source>
        <translation>Κλίμακα κύριου BNC:</translation>
    </message>
    <message>
        <source>Spot BNC scale:</source>
        <translation>Κλίμακα βοηθ. BNC:</translation>
    </message>
    <message>
        <source>Menu Output Mode:</source>
        <translation>Έξοδος μενού:</translation>
    </message>
    <message>
        <source>Synchronous IPC</source>
        <translation>Συγχρονισμός IPC</translation>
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
        <translation>RAID δίσκων</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Πρόοδος:</translation>
    </message>
    <message>
        <source>%p%</source>
        <translation>%p%</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Μορφοπ.</translation>
    </message>
    <message>
        <source>Storage Mode:</source>
        <translation>Λειτουργία αποθήκευσης:</translation>
    </message>
    <message>
        <source>HDD Group Attribute</source>
        <translation>Χαρακτ. ομάδας HDD</translation>
    </message>
    <message>
        <source>Quota</source>
        <translation>Όριο</translation>
    </message>
    <message>
        <source>Draw Frame</source>
        <translation>Αραίωση</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Αλλαγή</translation>
    </message>
    <message>
        <source>NFS Config</source>
        <translation>Διαμόρφ. NFS</translation>
    </message>
    <message>
        <source>Raid Config</source>
        <translation>Διαμόρφ. RAID</translation>
    </message>
    <message>
        <source>eSATA/miniSAS Config</source>
        <translation>Διαμόρφ. eSATA/miniSAS</translation>
    </message>
    <message>
        <source>Delete Invalid Disk</source>
        <translation>Διαγρ. άκυρου δίσκου</translation>
    </message>
    <message>
        <source>Device Log Backup</source>
        <translation>Αντίγραφο ασφαλείας καταγραφής συσκευής</translation>
    </message>
</context>
<context>
    <name>DeviceConfigLogPage</name>
    <message>
        <source>Query Mode:</source>
        <translation>Τρόπος αναζήτησης:</translation>
    </message>
    <message>
        <source>Main Type:</source>
        <translation>Κύριος τύπος:</translation>
    </message>
    <message>
        <source>Minor Type:</source>
        <translation>Δευτερεύων τύπος:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Ώρα έναρξης:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Ώρα διακοπής:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Εύρεση</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Αντίγραφο ασφαλείας</translation>
    </message>
</context>
<context>
    <name>DeviceConfigNetworkPage</name>
    <message>
        <source>Network Settings</source>
        <translation>Ρυθμίσεις δικτύου</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Γενικά</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Λειτουργία:</translation>
    </message>
    <message>
        <source>NetWork Fault Tolerant</source>
        <translation>Ανοχή σφαλμάτων δικτύου</translation>
    </message>
    <message>
        <source>Load Balancing</source>
        <translation>Εξισορρόπηση φορτίου</translation>
    </message>
    <message>
        <source>Multiple Settings</source>
        <translation>Πολλαπλές ρυθμίσεις</translation>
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
        <translation>Τύπος NIC:</translation>
    </message>
    <message>
        <source>Device IP Address:</source>
        <translation>Διεύθυνση IP συσκευής:</translation>
    </message>
    <message>
        <source>Obtain Auto</source>
        <translation>Αυτόματη λήψη</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Μάσκα υποδικτύου:</translation>
    </message>
    <message>
        <source>Default Gateway:</source>
        <translation>Προεπιλεγμένη πύλη:</translation>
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
        <translation>Θύρα συσκευής:</translation>
    </message>
    <message>
        <source>Multicast:</source>
        <translation>Multicast:</translation>
    </message>
    <message>
        <source>Http Port:</source>
        <translation>Θύρα HTTP:</translation>
    </message>
    <message>
        <source>Default Route:</source>
        <translation>Προεπιλεγμένη διαδρομή:</translation>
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
        <translation>Κύρια NIC:</translation>
    </message>
    <message>
        <source>Rtsp Port:</source>
        <translation>Θύρα RTSP:</translation>
    </message>
    <message>
        <source>POE:</source>
        <translation>PoE:</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Προηγμένα</translation>
    </message>
    <message>
        <source>NTP:</source>
        <translation>NTP:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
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
        <translation>Προηγμένα:</translation>
    </message>
    <message>
        <source>DST:</source>
        <translation>Θερινή ώρα:</translation>
    </message>
</context>
<context>
    <name>DeviceConfigZeroChannelPage</name>
    <message>
        <source>Parameter Settings</source>
        <translation>Ρυθμίσεις παραμέτρων</translation>
    </message>
    <message>
        <source>Zero-channel Coding:</source>
        <translation>Κωδικοπ. μηδ. καναλιού:</translation>
    </message>
    <message>
        <source>Max Bitrate:</source>
        <translation>Μέγ. ρυθμός bit:</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Ρυθμός καρέ:</translation>
    </message>
    <message>
        <source>Split Screen settings</source>
        <translation>Ρυθμ. διαίρεσης οθόνης</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Λειτουργία:</translation>
    </message>
    <message>
        <source>Dwell Time:</source>
        <translation>Χρόνος παραμονής:</translation>
    </message>
    <message>
        <source>Camera Order:</source>
        <translation>Σειρά καμερών:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
</context>
<context>
    <name>DeviceModel</name>
    <message>
        <source>Nick Name</source>
        <translation>Ψευδώνυμο</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Device Serial</source>
        <translation>Αρ. σειράς συσκευής</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Αναβάθμιση</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Συσκευή</translation>
    </message>
    <message>
        <source>New firmware update is available!</source>
        <translation>Είναι διαθέσιμη νέα ενημέρωση υλικολογισμικού!</translation>
    </message>
    <message>
        <source>Firmware upgrade might take 1 to 5 mins, Please wait...</source>
        <translation>Η αναβάθμιση υλικολογισμικού μπορεί να διαρκέσει 1 έως 5 λεπτά, περιμένετε...</translation>
    </message>
</context>
<context>
    <name>DlgAlarmOut</name>
    <message>
        <source>Alarm Output Control</source>
        <translation>Έλεγχος εξόδων συναγερμού</translation>
    </message>
</context>
<context>
    <name>GroupComboModel</name>
    <message>
        <source>All Group</source>
        <translation>Όλες οι ομάδες</translation>
    </message>
</context>
<context>
    <name>LoadLogFile</name>
    <message>
        <source>Log File</source>
        <translation>Αρχείο καταγραφής</translation>
    </message>
    <message>
        <source>Open Log File</source>
        <translation>Άνοιγμα αρχείου καταγραφής</translation>
    </message>
    <message>
        <source>Log Files (*.xml)</source>
        <translation>Αρχεία καταγραφής (*.xml)</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Operation Time</source>
        <translation>Ώρα λειτουργίας</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Περιεχόμενο</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Όνομα χρήστη</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>Όνομα διακομιστή</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Όνομα καναλιού</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Ενέργεια</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>Σημείωση συναγερμού</translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation>Ώρα λειτουργίας</translation>
    </message>
    <message>
        <source>Major Type</source>
        <translation>Κύριος τύπος</translation>
    </message>
    <message>
        <source>Minor Type</source>
        <translation>Δευτερεύων τύπος</translation>
    </message>
    <message>
        <source>Remote Operator</source>
        <translation>Απομακρυσμένος χειριστής</translation>
    </message>
    <message>
        <source>Local Operator</source>
        <translation>Τοπικός χειριστής</translation>
    </message>
    <message>
        <source>Remote Host Address</source>
        <translation>Διεύθυνση απομακρυσμένου κεντρικού υπολογιστή</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Περιγραφή</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>Log File is not match!</source>
        <translation>Το αρχείο καταγραφής δεν ταιριάζει!</translation>
    </message>
    <message>
        <source>Remote Log</source>
        <translation>Απομακρυσμένη καταγραφή</translation>
    </message>
    <message>
        <source>Local Log</source>
        <translation>Τοπική καταγραφή</translation>
    </message>
    <message>
        <source> is not exist.</source>
        <translation> δεν υπάρχει.</translation>
    </message>
    <message>
        <source>The log file could not be read.</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση του αρχείου καταγραφής.</translation>
    </message>
</context>
<context>
    <name>NVRChannel</name>
    <message>
        <source>Add Channels</source>
        <translation>Προσθήκη καναλιών</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Ομάδα:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Κάμερα:</translation>
    </message>
</context>
<context>
    <name>NVRConfigChannelsPage</name>
    <message>
        <source>Digital Channels:  </source>
        <translation>Ψηφιακά κανάλια:  </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Προσθ.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Αφαίρεση</translation>
    </message>
</context>
<context>
    <name>NVRConfigExceptionPage</name>
    <message>
        <source>Exception Type:</source>
        <translation>Τύπος σφάλματος:</translation>
    </message>
    <message>
        <source>Alarm handle Method</source>
        <translation>Χειρισμός συναγερμού</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Ηχητική προειδοποίηση</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Αποστολή στο κέντρο</translation>
    </message>
</context>
<context>
    <name>NVRConfigFilesPage</name>
    <message>
        <source>Channel:</source>
        <translation>Κανάλι:</translation>
    </message>
    <message>
        <source>Attribute:</source>
        <translation>Χαρακτηριστικό:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Ώρα έναρξης:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Ώρα διακοπής:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Εύρεση</translation>
    </message>
</context>
<context>
    <name>NVRConfigGeneralPage</name>
    <message>
        <source>Device Infomation</source>
        <translation>Πληροφορίες συσκευής</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Όνομα συσκευής:</translation>
    </message>
    <message>
        <source>Device No.</source>
        <translation>Αρ. συσκευής</translation>
    </message>
    <message>
        <source>Record Replace:</source>
        <translation>Αντικατάσταση εγγραφών:</translation>
    </message>
</context>
<context>
    <name>NVRConfigHddPage</name>
    <message>
        <source>Format</source>
        <translation>Μορφοπ.</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Πρόοδος:</translation>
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
        <translation>Αναζήτηση:</translation>
    </message>
    <message>
        <source>Main Type:</source>
        <translation>Κύριος τύπος:</translation>
    </message>
    <message>
        <source>Minor Type:</source>
        <translation>Δευτερεύων τύπος:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Ώρα έναρξης:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Ώρα διακοπής:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Εύρεση</translation>
    </message>
</context>
<context>
    <name>NVRConfigNetworkPage</name>
    <message>
        <source>Network Settings</source>
        <translation>Ρυθμίσεις δικτύου</translation>
    </message>
    <message>
        <source>NIC Type:</source>
        <translation>Τύπος NIC:</translation>
    </message>
    <message>
        <source>Device IP Address:</source>
        <translation>Διεύθυνση IP συσκευής:</translation>
    </message>
    <message>
        <source>Obtain Auto</source>
        <translation>Αυτόματη λήψη</translation>
    </message>
    <message>
        <source>Device Port:</source>
        <translation>Θύρα συσκευής:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Μάσκα υποδικτύου:</translation>
    </message>
    <message>
        <source>Default Gateway:</source>
        <translation>Προεπιλεγμένη πύλη:</translation>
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
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>DDNS:</source>
        <translation>DDNS:</translation>
    </message>
    <message>
        <source>Advanced:</source>
        <translation>Προηγμένα:</translation>
    </message>
</context>
<context>
    <name>NVRConfigSchedulePage</name>
    <message>
        <source>Channel:</source>
        <translation>Κανάλι:</translation>
    </message>
    <message>
        <source>Schedule:</source>
        <translation>Πρόγραμμα:</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Αντιγραφή σε</translation>
    </message>
</context>
<context>
    <name>NVRConfigUserPage</name>
    <message>
        <source>Add</source>
        <translation>Προσθ.</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Αλλαγή</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Αφαίρεση</translation>
    </message>
</context>
<context>
    <name>NVRModel</name>
    <message>
        <source>Nick Name</source>
        <translation>Ψευδώνυμο</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>NVR Serial</source>
        <translation>Αρ. σειράς NVR</translation>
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
        <translation>Αντιγραφή σε:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Όλα</translation>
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
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Γενικά</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Κανάλια</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Πρόγραμμα</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Δίκτυο</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Χρήστης</translation>
    </message>
    <message>
        <source>HDD</source>
        <translation>HDD</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Αρχεία</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Καταγραφή</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Τύπος συσκευής:</translation>
    </message>
    <message>
        <source>Channel Number:</source>
        <translation>Κανάλια:</translation>
    </message>
    <message>
        <source>HDD Number:</source>
        <translation>Αριθμός HDD:</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>Αρ. σειράς συσκευής:</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>Πληροφορίες έκδοσης</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Έκδοση:</translation>
    </message>
    <message>
        <source>Encode Version:</source>
        <translation>Έκδοση κωδικοποίησης:</translation>
    </message>
    <message>
        <source>Panel Version:</source>
        <translation>Έκδοση πίνακα:</translation>
    </message>
    <message>
        <source>Hardware Version:</source>
        <translation>Έκδοση υλικού:</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Επανεκκίν.</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Προεπιλογή</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
</context>
<context>
    <name>OperationLog</name>
    <message>
        <source>Start Preview</source>
        <translation>Έναρξη προεπισκόπησης</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>Διακοπή προεπισκόπησης</translation>
    </message>
    <message>
        <source>Preview Snapshot</source>
        <translation>Στιγμιότυπο προεπισκόπησης</translation>
    </message>
    <message>
        <source>Start Preview Record</source>
        <translation>Έναρξη εγγραφής προεπισκόπησης</translation>
    </message>
    <message>
        <source>Stop Preview Record</source>
        <translation>Διακοπή εγγραφής προεπισκόπησης</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>Έλεγχος PTZ</translation>
    </message>
    <message>
        <source>Start Voice Talk</source>
        <translation>Έναρξη ενδοεπικοινωνίας</translation>
    </message>
    <message>
        <source>Stop Voice Talk</source>
        <translation>Διακοπή ενδοεπικοινωνίας</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Συγχρονισμός ώρας</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>Έναρξη απομακρυσμένης αναπαραγωγής</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>Διακοπή απομακρυσμένης αναπαραγωγής</translation>
    </message>
    <message>
        <source>Start Playback</source>
        <translation>Έναρξη αναπαραγωγής</translation>
    </message>
    <message>
        <source>Stop Playback</source>
        <translation>Διακοπή αναπαραγωγής</translation>
    </message>
    <message>
        <source>Start Playback Download</source>
        <translation>Έναρξη λήψης αναπαραγωγής</translation>
    </message>
    <message>
        <source>Stop Playback Download</source>
        <translation>Διακοπή λήψης αναπαραγωγής</translation>
    </message>
    <message>
        <source>Playback Snapshot</source>
        <translation>Στιγμιότυπο αναπαραγωγής</translation>
    </message>
    <message>
        <source>Add Map</source>
        <translation>Προσθήκη χάρτη</translation>
    </message>
    <message>
        <source>Modify Map</source>
        <translation>Τροποποίηση χάρτη</translation>
    </message>
    <message>
        <source>Remove Map</source>
        <translation>Αφαίρεση χάρτη</translation>
    </message>
    <message>
        <source>Add hotspot</source>
        <translation>Προσθήκη ενεργού σημείου</translation>
    </message>
    <message>
        <source>Modify hotspot</source>
        <translation>Τροποποίηση ενεργού σημείου</translation>
    </message>
    <message>
        <source>Remove hotspot</source>
        <translation>Αφαίρεση ενεργού σημείου</translation>
    </message>
    <message>
        <source>Add HotZone</source>
        <translation>Προσθήκη ενεργής περιοχής</translation>
    </message>
    <message>
        <source>Modify HotZone</source>
        <translation>Τροποποίηση ενεργής περιοχής</translation>
    </message>
    <message>
        <source>Remove HotZone</source>
        <translation>Αφαίρεση ενεργής περιοχής</translation>
    </message>
    <message>
        <source>Start auto turn</source>
        <translation>Έναρξη αυτόματης περιστροφής</translation>
    </message>
    <message>
        <source>Stop auto turn</source>
        <translation>Διακοπή αυτόματης περιστροφής</translation>
    </message>
    <message>
        <source>PTZ Preset Operation</source>
        <translation>Λειτουργία preset PTZ</translation>
    </message>
    <message>
        <source>PTZ Track Operation</source>
        <translation>Λειτουργία μοτίβου PTZ</translation>
    </message>
    <message>
        <source>PTZ Cruise Operation</source>
        <translation>Λειτουργία περιπολίας PTZ</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>Το %1 υπάρχει ήδη.
Θέλετε να το αντικαταστήσετε;</translation>
    </message>
    <message>
        <source>Database logic exceptions!</source>
        <translation>Λογικό σφάλμα βάσης δεδομένων!</translation>
    </message>
    <message>
        <source>Import the databse field!</source>
        <translation>Η εισαγωγή στη βάση δεδομένων απέτυχε!</translation>
    </message>
    <message>
        <source>Compare databses field!</source>
        <translation>Η σύγκριση των βάσεων δεδομένων απέτυχε!</translation>
    </message>
    <message>
        <source>Query the database field!</source>
        <translation>Το ερώτημα στη βάση δεδομένων απέτυχε!</translation>
    </message>
    <message>
        <source>Device not logged in.</source>
        <translation>Η συσκευή δεν είναι συνδεδεμένη.</translation>
    </message>
    <message>
        <source>DNS of Device failure.</source>
        <translation>Αποτυχία DNS της συσκευής.</translation>
    </message>
    <message>
        <source>Login the Device failed.</source>
        <translation>Η σύνδεση στη συσκευή απέτυχε.</translation>
    </message>
    <message>
        <source>Invalid input parameters of Device.</source>
        <translation>Μη έγκυρες παράμετροι εισόδου συσκευής.</translation>
    </message>
    <message>
        <source>Device name can not be repeated, or Device address and port number can not be repeated.</source>
        <translation>Το όνομα της συσκευής δεν μπορεί να επαναλαμβάνεται, ούτε η διεύθυνση και ο αριθμός θύρας της συσκευής.</translation>
    </message>
    <message>
        <source>Device name can not be repeated, or Device identifier can not be repeated.</source>
        <translation>Το όνομα της συσκευής δεν μπορεί να επαναλαμβάνεται, ούτε το αναγνωριστικό της συσκευής.</translation>
    </message>
    <message>
        <source>Channel index out of range.</source>
        <translation>Δείκτης καναλιού εκτός εύρους.</translation>
    </message>
    <message>
        <source>Device index out of range.</source>
        <translation>Δείκτης συσκευής εκτός εύρους.</translation>
    </message>
    <message>
        <source>The device is not encoding equipment.</source>
        <translation>Η συσκευή δεν είναι εξοπλισμός κωδικοποίησης.</translation>
    </message>
    <message>
        <source>The device already exists.</source>
        <translation>Η συσκευή υπάρχει ήδη.</translation>
    </message>
    <message>
        <source>Invalid input name of Channel.</source>
        <translation>Μη έγκυρο όνομα εισόδου καναλιού.</translation>
    </message>
    <message>
        <source>Invalid PTZ Speed.</source>
        <translation>Μη έγκυρη ταχύτητα PTZ.</translation>
    </message>
    <message>
        <source>Preset index out of range.</source>
        <translation>Δείκτης preset εκτός εύρους.</translation>
    </message>
    <message>
        <source>Channel is empty.</source>
        <translation>Το κανάλι είναι κενό.</translation>
    </message>
    <message>
        <source>Snapshot failure.</source>
        <translation>Αποτυχία στιγμιότυπου.</translation>
    </message>
    <message>
        <source>Channel does not exist.</source>
        <translation>Το κανάλι δεν υπάρχει.</translation>
    </message>
    <message>
        <source>Camera exist.</source>
        <translation>Η κάμερα υπάρχει.</translation>
    </message>
    <message>
        <source>Invalid input parameters of Group.</source>
        <translation>Μη έγκυρες παράμετροι εισόδου ομάδας.</translation>
    </message>
    <message>
        <source>Group index can not same.</source>
        <translation>Οι δείκτες ομάδων δεν μπορούν να είναι ίδιοι.</translation>
    </message>
    <message>
        <source>Camera index out of range.</source>
        <translation>Δείκτης κάμερας εκτός εύρους.</translation>
    </message>
    <message>
        <source>Invalid input parameters of camera.</source>
        <translation>Μη έγκυρες παράμετροι εισόδου κάμερας.</translation>
    </message>
    <message>
        <source>Decoder not logged in.</source>
        <translation>Ο αποκωδικοποιητής δεν είναι συνδεδεμένος.</translation>
    </message>
    <message>
        <source>DNS of Decoder failure.</source>
        <translation>Αποτυχία DNS του αποκωδικοποιητή.</translation>
    </message>
    <message>
        <source>Login the Decoder failed.</source>
        <translation>Η σύνδεση στον αποκωδικοποιητή απέτυχε.</translation>
    </message>
    <message>
        <source>Invalid input parameters of Decoder.</source>
        <translation>Μη έγκυρες παράμετροι εισόδου αποκωδικοποιητή.</translation>
    </message>
    <message>
        <source>Decoder name can not be repeated, or Decoder address and port number can not be repeated.</source>
        <translation>Το όνομα του αποκωδικοποιητή δεν μπορεί να επαναλαμβάνεται, ούτε η διεύθυνση και ο αριθμός θύρας του.</translation>
    </message>
    <message>
        <source>Decoder name can not be repeated, or Decoder identifier can not be repeated.</source>
        <translation>Το όνομα του αποκωδικοποιητή δεν μπορεί να επαναλαμβάνεται, ούτε το αναγνωριστικό του.</translation>
    </message>
    <message>
        <source>Decoder channel index out of range.</source>
        <translation>Δείκτης καναλιού αποκωδικοποιητή εκτός εύρους.</translation>
    </message>
    <message>
        <source>Decoder output index out of range.</source>
        <translation>Δείκτης εξόδου αποκωδικοποιητή εκτός εύρους.</translation>
    </message>
    <message>
        <source>Decoder index out of range.</source>
        <translation>Δείκτης αποκωδικοποιητή εκτός εύρους.</translation>
    </message>
    <message>
        <source>The device is not decoder.</source>
        <translation>Η συσκευή δεν είναι αποκωδικοποιητής.</translation>
    </message>
    <message>
        <source>The decoder already exists.</source>
        <translation>Ο αποκωδικοποιητής υπάρχει ήδη.</translation>
    </message>
    <message>
        <source>Invalid input parameters of decoder output.</source>
        <translation>Μη έγκυρες παράμετροι εισόδου εξόδου αποκωδικοποιητή.</translation>
    </message>
    <message>
        <source>Obtain resolution failure.</source>
        <translation>Αποτυχία λήψης ανάλυσης.</translation>
    </message>
    <message>
        <source>Invalid input parameters of emap.</source>
        <translation>Μη έγκυρες παράμετροι εισόδου χάρτη.</translation>
    </message>
    <message>
        <source>Invalid input parameters of hot spot.</source>
        <translation>Μη έγκυρες παράμετροι εισόδου ενεργού σημείου.</translation>
    </message>
    <message>
        <source>NVR not logged in.</source>
        <translation>Το NVR δεν είναι συνδεδεμένο.</translation>
    </message>
    <message>
        <source>DNS of NVR failure.</source>
        <translation>Αποτυχία DNS του NVR.</translation>
    </message>
    <message>
        <source>Login the NVR failed.</source>
        <translation>Η σύνδεση στο NVR απέτυχε.</translation>
    </message>
    <message>
        <source>Invalid input parameters of NVR.</source>
        <translation>Μη έγκυρες παράμετροι εισόδου NVR.</translation>
    </message>
    <message>
        <source>NVR name can not be repeated, or NVR address and port number can not be repeated.</source>
        <translation>Το όνομα του NVR δεν μπορεί να επαναλαμβάνεται, ούτε η διεύθυνση και ο αριθμός θύρας του.</translation>
    </message>
    <message>
        <source>NVR name can not be repeated, or NVR identifier can not be repeated.</source>
        <translation>Το όνομα του NVR δεν μπορεί να επαναλαμβάνεται, ούτε το αναγνωριστικό του.</translation>
    </message>
    <message>
        <source>NVR index out of range.</source>
        <translation>Δείκτης NVR εκτός εύρους.</translation>
    </message>
    <message>
        <source>The device is not NVR.</source>
        <translation>Η συσκευή δεν είναι NVR.</translation>
    </message>
    <message>
        <source>The NVR already exists.</source>
        <translation>Το NVR υπάρχει ήδη.</translation>
    </message>
    <message>
        <source>Invalid input parameters of stream media server.</source>
        <translation>Μη έγκυρες παράμετροι εισόδου διακομιστή ροής.</translation>
    </message>
    <message>
        <source>Stream media server address and port number can not be repeated.</source>
        <translation>Η διεύθυνση και ο αριθμός θύρας του διακομιστή ροής δεν μπορούν να επαναλαμβάνονται.</translation>
    </message>
    <message>
        <source>Invalid setting in the SMTP server address.</source>
        <translation>Μη έγκυρη ρύθμιση στη διεύθυνση του διακομιστή SMTP.</translation>
    </message>
    <message>
        <source>Invalid SMTP server login user name.</source>
        <translation>Μη έγκυρο όνομα χρήστη σύνδεσης στον διακομιστή SMTP.</translation>
    </message>
    <message>
        <source>Invalid SMTP server password.</source>
        <translation>Μη έγκυρος κωδικός πρόσβασης διακομιστή SMTP.</translation>
    </message>
    <message>
        <source>Invalid email to address.</source>
        <translation>Μη έγκυρη διεύθυνση παραλήπτη e-mail.</translation>
    </message>
    <message>
        <source>Invalid email from address.</source>
        <translation>Μη έγκυρη διεύθυνση αποστολέα e-mail.</translation>
    </message>
    <message>
        <source>Invalid video file path.</source>
        <translation>Μη έγκυρη διαδρομή αρχείων βίντεο.</translation>
    </message>
    <message>
        <source>Invalid snapshot file path.</source>
        <translation>Μη έγκυρη διαδρομή αρχείων στιγμιότυπων.</translation>
    </message>
    <message>
        <source>Invalid remote configuration file path.</source>
        <translation>Μη έγκυρη διαδρομή αρχείων απομακρυσμένης διαμόρφωσης.</translation>
    </message>
    <message>
        <source>Invalid motion detection sound file path.</source>
        <translation>Μη έγκυρη διαδρομή αρχείου ήχου ανίχνευσης κίνησης.</translation>
    </message>
    <message>
        <source>Invalid video abnormal alarm sound file path.</source>
        <translation>Μη έγκυρη διαδρομή αρχείου ήχου συναγερμού μη φυσιολογικού βίντεο.</translation>
    </message>
    <message>
        <source>Invalid alarm input alarm sound file path.</source>
        <translation>Μη έγκυρη διαδρομή αρχείου ήχου συναγερμού εισόδου συναγερμού.</translation>
    </message>
    <message>
        <source>Invalid device abnormal alarm sound file path.</source>
        <translation>Μη έγκυρη διαδρομή αρχείου ήχου συναγερμού μη φυσιολογικής συσκευής.</translation>
    </message>
    <message>
        <source>Invalid user name.</source>
        <translation>Μη έγκυρο όνομα χρήστη.</translation>
    </message>
    <message>
        <source>Invalid password.</source>
        <translation>Μη έγκυρος κωδικός πρόσβασης.</translation>
    </message>
    <message>
        <source>Invalid input user permission.</source>
        <translation>Μη έγκυρα δικαιώματα χρήστη.</translation>
    </message>
    <message>
        <source>Input user-level error.</source>
        <translation>Σφάλμα επιπέδου χρήστη.</translation>
    </message>
    <message>
        <source>Without the permission of the user-level.</source>
        <translation>Δεν υπάρχει δικαίωμα για το επίπεδο χρήστη.</translation>
    </message>
    <message>
        <source>The camera does not exist.</source>
        <translation>Η κάμερα δεν υπάρχει.</translation>
    </message>
    <message>
        <source>The device does not exist.</source>
        <translation>Η συσκευή δεν υπάρχει.</translation>
    </message>
    <message>
        <source>Delete the snapshot file failed!</source>
        <translation>Η διαγραφή του αρχείου στιγμιότυπου απέτυχε!</translation>
    </message>
    <message>
        <source>Delete the download/clip file failed!</source>
        <translation>Η διαγραφή του αρχείου λήψης/κλιπ απέτυχε!</translation>
    </message>
    <message>
        <source>Need to stop playing.</source>
        <translation>Πρέπει να διακοπεί η αναπαραγωγή.</translation>
    </message>
    <message>
        <source>Camera not available.</source>
        <translation>Η κάμερα δεν είναι διαθέσιμη.</translation>
    </message>
    <message>
        <source>DVR files lookup failure.</source>
        <translation>Αποτυχία αναζήτησης αρχείων στο DVR.</translation>
    </message>
    <message>
        <source>NVR files lookup failure.</source>
        <translation>Αποτυχία αναζήτησης αρχείων στο NVR.</translation>
    </message>
    <message>
        <source>NAS files lookup failure.</source>
        <translation>Αποτυχία αναζήτησης αρχείων στο NAS.</translation>
    </message>
    <message>
        <source>No play files.</source>
        <translation>Δεν υπάρχουν αρχεία για αναπαραγωγή.</translation>
    </message>
    <message>
        <source>The player is not initialized.</source>
        <translation>Το πρόγραμμα αναπαραγωγής δεν έχει αρχικοποιηθεί.</translation>
    </message>
    <message>
        <source>Invalid input parameters of play.</source>
        <translation>Μη έγκυρες παράμετροι εισόδου αναπαραγωγής.</translation>
    </message>
    <message>
        <source>Did not start playing.</source>
        <translation>Η αναπαραγωγή δεν ξεκίνησε.</translation>
    </message>
    <message>
        <source>Clip failure.</source>
        <translation>Αποτυχία κλιπ.</translation>
    </message>
    <message>
        <source>Get stream failure.</source>
        <translation>Αποτυχία λήψης ροής.</translation>
    </message>
    <message>
        <source>Download failure.</source>
        <translation>Αποτυχία λήψης.</translation>
    </message>
    <message>
        <source>Cannot find the file at this time.</source>
        <translation>Το αρχείο δεν βρέθηκε αυτή τη στιγμή.</translation>
    </message>
    <message>
        <source>Open file failed.</source>
        <translation>Το άνοιγμα του αρχείου απέτυχε.</translation>
    </message>
    <message>
        <source>Init player failure.</source>
        <translation>Αποτυχία αρχικοποίησης προγράμματος αναπαραγωγής.</translation>
    </message>
    <message>
        <source>Camera disable or not exists.</source>
        <translation>Η κάμερα είναι απενεργοποιημένη ή δεν υπάρχει.</translation>
    </message>
    <message>
        <source>Demuxa no resource.</source>
        <translation>Δεν υπάρχει πόρος αποπολυπλεξίας.</translation>
    </message>
    <message>
        <source>Alarm Input dose not existed.</source>
        <translation>Η είσοδος συναγερμού δεν υπάρχει.</translation>
    </message>
    <message>
        <source>The user to cancel the operation.</source>
        <translation>Ο χρήστης ακύρωσε τη λειτουργία.</translation>
    </message>
    <message>
        <source>Do not find the record label.</source>
        <translation>Δεν βρέθηκε ετικέτα εγγραφής.</translation>
    </message>
    <message>
        <source>Insert the record label failed.</source>
        <translation>Η εισαγωγή ετικέτας εγγραφής απέτυχε.</translation>
    </message>
    <message>
        <source>Get Framedeck resource failed.</source>
        <translation>Η λήψη πόρου Framedeck απέτυχε.</translation>
    </message>
    <message>
        <source>Smart files lookup failed.</source>
        <translation>Η αναζήτηση έξυπνων αρχείων απέτυχε.</translation>
    </message>
    <message>
        <source>DVR device is offline.</source>
        <translation>Η συσκευή DVR είναι εκτός σύνδεσης.</translation>
    </message>
    <message>
        <source>NVR device is offline.</source>
        <translation>Η συσκευή NVR είναι εκτός σύνδεσης.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Άγνωστο σφάλμα.</translation>
    </message>
    <message>
        <source>Preview module is not inited.</source>
        <translation>Η μονάδα προεπισκόπησης δεν έχει αρχικοποιηθεί.</translation>
    </message>
    <message>
        <source>Stream has not been setted to preview module.</source>
        <translation>Δεν έχει οριστεί ροή στη μονάδα προεπισκόπησης.</translation>
    </message>
    <message>
        <source>The handle of the window is null.</source>
        <translation>Ο δείκτης χειρισμού του παραθύρου είναι κενός.</translation>
    </message>
    <message>
        <source>This window has been previewing.</source>
        <translation>Αυτό το παράθυρο είναι ήδη σε προεπισκόπηση.</translation>
    </message>
    <message>
        <source>Channel or device is not exist.</source>
        <translation>Το κανάλι ή η συσκευή δεν υπάρχει.</translation>
    </message>
    <message>
        <source>Device is not login or the logining operation is failed.</source>
        <translation>Η συσκευή δεν είναι συνδεδεμένη ή η σύνδεση απέτυχε.</translation>
    </message>
    <message>
        <source>The address of device is error.</source>
        <translation>Η διεύθυνση της συσκευής είναι λανθασμένη.</translation>
    </message>
    <message>
        <source>The head of stream data is error.</source>
        <translation>Η κεφαλίδα των δεδομένων ροής είναι λανθασμένη.</translation>
    </message>
    <message>
        <source>Finding the parameterof stream media is failed.</source>
        <translation>Η εύρεση παραμέτρων ροής πολυμέσων απέτυχε.</translation>
    </message>
    <message>
        <source>Preview is started by channel mode.</source>
        <translation>Η προεπισκόπηση ξεκίνησε σε λειτουργία καναλιού.</translation>
    </message>
    <message>
        <source>Preview is started by stream mode.</source>
        <translation>Η προεπισκόπηση ξεκίνησε σε λειτουργία ροής.</translation>
    </message>
    <message>
        <source>Getting data from media device is failed.</source>
        <translation>Η λήψη δεδομένων από τη συσκευή πολυμέσων απέτυχε.</translation>
    </message>
    <message>
        <source>The preview has not been started.</source>
        <translation>Η προεπισκόπηση δεν έχει ξεκινήσει.</translation>
    </message>
    <message>
        <source>The handle is error.</source>
        <translation>Ο δείκτης χειρισμού είναι λανθασμένος.</translation>
    </message>
    <message>
        <source>The sound is playing.</source>
        <translation>Ο ήχος αναπαράγεται.</translation>
    </message>
    <message>
        <source>Starting play sound is failed.</source>
        <translation>Η έναρξη αναπαραγωγής ήχου απέτυχε.</translation>
    </message>
    <message>
        <source>This stream has not been playing sound.</source>
        <translation>Αυτή η ροή δεν αναπαράγει ήχο.</translation>
    </message>
    <message>
        <source>Stopping playing sound failed.</source>
        <translation>Η διακοπή αναπαραγωγής ήχου απέτυχε.</translation>
    </message>
    <message>
        <source>Record has been started.</source>
        <translation>Η εγγραφή έχει ήδη ξεκινήσει.</translation>
    </message>
    <message>
        <source>Record has not been started.</source>
        <translation>Η εγγραφή δεν έχει ξεκινήσει.</translation>
    </message>
    <message>
        <source>This operation is not supported by stream media.</source>
        <translation>Αυτή η λειτουργία δεν υποστηρίζεται από τη ροή πολυμέσων.</translation>
    </message>
    <message>
        <source>The channel is unavailable.</source>
        <translation>Το κανάλι δεν είναι διαθέσιμο.</translation>
    </message>
    <message>
        <source>Do not get to the stream.</source>
        <translation>Δεν ελήφθη η ροή.</translation>
    </message>
    <message>
        <source>Device does not have picture capability set.</source>
        <translation>Η συσκευή δεν έχει ορισμένες δυνατότητες εικόνας.</translation>
    </message>
    <message>
        <source>Construct mail failed.</source>
        <translation>Η σύνταξη του e-mail απέτυχε.</translation>
    </message>
    <message>
        <source>Add accessories failed.</source>
        <translation>Η προσθήκη συνημμένων απέτυχε.</translation>
    </message>
    <message>
        <source>Send email failed.</source>
        <translation>Η αποστολή e-mail απέτυχε.</translation>
    </message>
    <message>
        <source>The mail could not be built.</source>
        <translation>Δεν ήταν δυνατή η σύνταξη του e-mail.</translation>
    </message>
    <message>
        <source>The mail server could not be reached or broke the connection.</source>
        <translation>Ο διακομιστής αλληλογραφίας δεν είναι προσβάσιμος ή διέκοψε τη σύνδεση.</translation>
    </message>
    <message>
        <source>No encrypted connection to the mail server could be set up.</source>
        <translation>Δεν ήταν δυνατή η δημιουργία κρυπτογραφημένης σύνδεσης με τον διακομιστή αλληλογραφίας.</translation>
    </message>
    <message>
        <source>The mail server&apos;s certificate was not accepted.</source>
        <translation>Το πιστοποιητικό του διακομιστή αλληλογραφίας δεν έγινε αποδεκτό.</translation>
    </message>
    <message>
        <source>The mail server offers no encryption, so the password was not sent.</source>
        <translation>Ο διακομιστής αλληλογραφίας δεν προσφέρει κρυπτογράφηση, οπότε ο κωδικός πρόσβασης δεν στάλθηκε.</translation>
    </message>
    <message>
        <source>The mail server refused the login.</source>
        <translation>Ο διακομιστής αλληλογραφίας απέρριψε τη σύνδεση.</translation>
    </message>
    <message>
        <source>The mail server refused the mail.</source>
        <translation>Ο διακομιστής αλληλογραφίας απέρριψε το e-mail.</translation>
    </message>
    <message>
        <source>The mail server did not answer in time.</source>
        <translation>Ο διακομιστής αλληλογραφίας δεν απάντησε εγκαίρως.</translation>
    </message>
    <message>
        <source>The sending was cancelled.</source>
        <translation>Η αποστολή ακυρώθηκε.</translation>
    </message>
    <message>
        <source>The mail server answered: %1</source>
        <translation>Ο διακομιστής αλληλογραφίας απάντησε: %1</translation>
    </message>
    <message>
        <source>The mail could not be sent.</source>
        <translation>Δεν ήταν δυνατή η αποστολή του e-mail.</translation>
    </message>
    <message>
        <source>Input parameter is invalid.</source>
        <translation>Η παράμετρος εισόδου δεν είναι έγκυρη.</translation>
    </message>
    <message>
        <source>Allocate memory failed.</source>
        <translation>Η εκχώρηση μνήμης απέτυχε.</translation>
    </message>
    <message>
        <source>Open the file failed.</source>
        <translation>Το άνοιγμα του αρχείου απέτυχε.</translation>
    </message>
    <message>
        <source>Create thread or event failed.</source>
        <translation>Η δημιουργία νήματος ή συμβάντος απέτυχε.</translation>
    </message>
    <message>
        <source>The file data is unknown.</source>
        <translation>Τα δεδομένα του αρχείου είναι άγνωστα.</translation>
    </message>
    <message>
        <source>The number of registration connections or the number of  preview connections exceeds the maximum number of SDK supports.</source>
        <translation>Ο αριθμός συνδέσεων καταχώρισης ή προεπισκόπησης υπερβαίνει το μέγιστο που υποστηρίζει το SDK.</translation>
    </message>
    <message>
        <source>Read file failed.</source>
        <translation>Η ανάγνωση του αρχείου απέτυχε.</translation>
    </message>
    <message>
        <source>Get file information failed.</source>
        <translation>Η λήψη πληροφοριών αρχείου απέτυχε.</translation>
    </message>
    <message>
        <source>No matching file found.</source>
        <translation>Δεν βρέθηκε αντίστοιχο αρχείο.</translation>
    </message>
    <message>
        <source>Can&apos;t move to the specified position.</source>
        <translation>Δεν είναι δυνατή η μετάβαση στην καθορισμένη θέση.</translation>
    </message>
    <message>
        <source>Get stream size failed.</source>
        <translation>Η λήψη μεγέθους ροής απέτυχε.</translation>
    </message>
    <message>
        <source>Get stream header failed.</source>
        <translation>Η λήψη κεφαλίδας ροής απέτυχε.</translation>
    </message>
    <message>
        <source>File dir error.</source>
        <translation>Σφάλμα φακέλου αρχείων.</translation>
    </message>
    <message>
        <source>No support version.</source>
        <translation>Μη υποστηριζόμενη έκδοση.</translation>
    </message>
    <message>
        <source>Stream media server init loading error.</source>
        <translation>Σφάλμα φόρτωσης κατά την αρχικοποίηση του διακομιστή ροής.</translation>
    </message>
    <message>
        <source>Stream media server error.</source>
        <translation>Σφάλμα διακομιστή ροής.</translation>
    </message>
    <message>
        <source>The session is ended.</source>
        <translation>Η περίοδος λειτουργίας τερματίστηκε.</translation>
    </message>
    <message>
        <source>The query sql is error.</source>
        <translation>Το ερώτημα SQL είναι λανθασμένο.</translation>
    </message>
    <message>
        <source>The database is locked.</source>
        <translation>Η βάση δεδομένων είναι κλειδωμένη.</translation>
    </message>
    <message>
        <source>Database error.</source>
        <translation>Σφάλμα βάσης δεδομένων.</translation>
    </message>
    <message>
        <source>Reboot stream media server failed.</source>
        <translation>Η επανεκκίνηση του διακομιστή ροής απέτυχε.</translation>
    </message>
    <message>
        <source>Get steam media server status failed.</source>
        <translation>Η λήψη κατάστασης του διακομιστή ροής απέτυχε.</translation>
    </message>
    <message>
        <source>Network error.</source>
        <translation>Σφάλμα δικτύου.</translation>
    </message>
    <message>
        <source>Create an index management object error.</source>
        <translation>Σφάλμα δημιουργίας αντικειμένου διαχείρισης ευρετηρίου.</translation>
    </message>
    <message>
        <source>The index management object initialization error.</source>
        <translation>Σφάλμα αρχικοποίησης αντικειμένου διαχείρισης ευρετηρίου.</translation>
    </message>
    <message>
        <source>Need to repair the index.</source>
        <translation>Απαιτείται επισκευή του ευρετηρίου.</translation>
    </message>
    <message>
        <source>Disk detection of thread creation error.</source>
        <translation>Σφάλμα δημιουργίας νήματος ανίχνευσης δίσκου.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Ο δίσκος είναι πλήρης.</translation>
    </message>
    <message>
        <source>Not initialized.</source>
        <translation>Δεν έχει αρχικοποιηθεί.</translation>
    </message>
    <message>
        <source>Frame analysis library error.</source>
        <translation>Σφάλμα βιβλιοθήκης ανάλυσης καρέ.</translation>
    </message>
    <message>
        <source>Video channel in the video.</source>
        <translation>Κανάλι βίντεο στο βίντεο.</translation>
    </message>
    <message>
        <source>Video file operation error.</source>
        <translation>Σφάλμα λειτουργίας αρχείου βίντεο.</translation>
    </message>
    <message>
        <source>Parameters are incorrect.</source>
        <translation>Οι παράμετροι δεν είναι σωστές.</translation>
    </message>
    <message>
        <source>This name already exist.</source>
        <translation>Αυτό το όνομα υπάρχει ήδη.</translation>
    </message>
    <message>
        <source>The space of hard drive is not enough.</source>
        <translation>Ο χώρος στον σκληρό δίσκο δεν επαρκεί.</translation>
    </message>
    <message>
        <source>Get hard device information failed.</source>
        <translation>Η λήψη πληροφοριών σκληρού δίσκου της συσκευής απέτυχε.</translation>
    </message>
    <message>
        <source>Can not get enable decode channel!</source>
        <translation>Δεν είναι δυνατή η λήψη ενεργοποιημένου καναλιού αποκωδικοποίησης!</translation>
    </message>
    <message>
        <source>Some errors occur in Database module</source>
        <translation>Παρουσιάστηκαν σφάλματα στη μονάδα βάσης δεδομένων</translation>
    </message>
    <message>
        <source>Some errors occur in Information Manager module</source>
        <translation>Παρουσιάστηκαν σφάλματα στη μονάδα διαχείρισης πληροφοριών</translation>
    </message>
    <message>
        <source>Some errors occur in Playback module</source>
        <translation>Παρουσιάστηκαν σφάλματα στη μονάδα αναπαραγωγής</translation>
    </message>
    <message>
        <source>Some errors occur in Preview module</source>
        <translation>Παρουσιάστηκαν σφάλματα στη μονάδα προεπισκόπησης</translation>
    </message>
    <message>
        <source>Some errors occur in Tvwall module</source>
        <translation>Παρουσιάστηκαν σφάλματα στη μονάδα τοίχου οθονών</translation>
    </message>
    <message>
        <source>Some errors occur in Email module</source>
        <translation>Παρουσιάστηκαν σφάλματα στη μονάδα e-mail</translation>
    </message>
    <message>
        <source>Some errors occur in record module</source>
        <translation>Παρουσιάστηκαν σφάλματα στη μονάδα εγγραφής</translation>
    </message>
    <message>
        <source>Error code is %1.</source>
        <translation>Κωδικός σφάλματος: %1.</translation>
    </message>
    <message>
        <source>Username and password error. Please check the username or password.</source>
        <translation>Λανθασμένο όνομα χρήστη ή κωδικός πρόσβασης. Ελέγξτε το όνομα χρήστη ή τον κωδικό πρόσβασης.</translation>
    </message>
    <message>
        <source>No privilege. The registered user has no permission to perform the current operation of the device.</source>
        <translation>Δεν υπάρχει δικαίωμα. Ο συνδεδεμένος χρήστης δεν έχει δικαίωμα να εκτελέσει την τρέχουσα λειτουργία στη συσκευή.</translation>
    </message>
    <message>
        <source>SDK is uninitialized. Please call the DLK_Init() interface before calling other interfaces.</source>
        <translation>Το SDK δεν έχει αρχικοποιηθεί. Καλέστε τη διασύνδεση DLK_Init() πριν από τις άλλες διασυνδέσεις.</translation>
    </message>
    <message>
        <source>Channel number error. The device doesn&apos;t have corresponded channel, or this channel has been disabled.</source>
        <translation>Σφάλμα αριθμού καναλιού. Η συσκευή δεν έχει το αντίστοιχο κανάλι ή το κανάλι έχει απενεργοποιηθεί.</translation>
    </message>
    <message>
        <source>The number of users connected to the device exceeds the maximum.</source>
        <translation>Ο αριθμός χρηστών που είναι συνδεδεμένοι στη συσκευή υπερβαίνει το μέγιστο.</translation>
    </message>
    <message>
        <source>Version not match between SDK and device.</source>
        <translation>Οι εκδόσεις του SDK και της συσκευής δεν ταιριάζουν.</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>Η σύνδεση με τη συσκευή απέτυχε.</translation>
    </message>
    <message>
        <source>Failed to send data to the device.</source>
        <translation>Η αποστολή δεδομένων στη συσκευή απέτυχε.</translation>
    </message>
    <message>
        <source>Failed to receive the data from the device.</source>
        <translation>Η λήψη δεδομένων από τη συσκευή απέτυχε.</translation>
    </message>
    <message>
        <source>Due to a busy device or network, response to the request timeout.</source>
        <translation>Λόγω απασχολημένης συσκευής ή δικτύου, έληξε ο χρόνος απάντησης στο αίτημα.</translation>
    </message>
    <message>
        <source>The data transmitted is incorrect. The data send to equipment or received from the device error.</source>
        <translation>Τα μεταδιδόμενα δεδομένα δεν είναι σωστά. Σφάλμα στα δεδομένα που στάλθηκαν στη συσκευή ή ελήφθησαν από αυτή.</translation>
    </message>
    <message>
        <source>The called order error.</source>
        <translation>Σφάλμα σειράς κλήσεων.</translation>
    </message>
    <message>
        <source>Device command time out.</source>
        <translation>Λήξη χρόνου εντολής συσκευής.</translation>
    </message>
    <message>
        <source>Serial port number error. When send data to the serial port, the specified serial port does not exist.</source>
        <translation>Σφάλμα αριθμού σειριακής θύρας. Κατά την αποστολή δεδομένων στη σειριακή θύρα, η καθορισμένη σειριακή θύρα δεν υπάρχει.</translation>
    </message>
    <message>
        <source>Alarm port number error.</source>
        <translation>Σφάλμα αριθμού θύρας συναγερμού.</translation>
    </message>
    <message>
        <source>Parameter error.</source>
        <translation>Σφάλμα παραμέτρου.</translation>
    </message>
    <message>
        <source>Channel is in error status.</source>
        <translation>Το κανάλι βρίσκεται σε κατάσταση σφάλματος.</translation>
    </message>
    <message>
        <source>There is no hard disk.</source>
        <translation>Δεν υπάρχει σκληρός δίσκος.</translation>
    </message>
    <message>
        <source>HDD number error. The HDD number does not exist when format the HDD.</source>
        <translation>Σφάλμα αριθμού HDD. Ο αριθμός HDD δεν υπάρχει κατά τη μορφοποίηση του HDD.</translation>
    </message>
    <message>
        <source>Device hark disk is full.</source>
        <translation>Ο σκληρός δίσκος της συσκευής είναι πλήρης.</translation>
    </message>
    <message>
        <source>Device HDD error.</source>
        <translation>Σφάλμα HDD της συσκευής.</translation>
    </message>
    <message>
        <source>Device doesn&apos;t support this function.</source>
        <translation>Η συσκευή δεν υποστηρίζει αυτή τη λειτουργία.</translation>
    </message>
    <message>
        <source>Device is busy. Multi-decoder-dedicated.</source>
        <translation>Η συσκευή είναι απασχολημένη. Αφιερωμένη σε πολλαπλό αποκωδικοποιητή.</translation>
    </message>
    <message>
        <source>Failed to modify in the device.</source>
        <translation>Η τροποποίηση στη συσκευή απέτυχε.</translation>
    </message>
    <message>
        <source>The password inputting format is not correct.</source>
        <translation>Η μορφή του κωδικού πρόσβασης που εισαγάγατε δεν είναι σωστή.</translation>
    </message>
    <message>
        <source>Hard disk is formatting, operation cannot be done.</source>
        <translation>Ο σκληρός δίσκος μορφοποιείται, η λειτουργία δεν μπορεί να εκτελεστεί.</translation>
    </message>
    <message>
        <source>Resources allocation error. Device&apos;s memory may be not enough.</source>
        <translation>Σφάλμα εκχώρησης πόρων. Η μνήμη της συσκευής ίσως δεν επαρκεί.</translation>
    </message>
    <message>
        <source>Device operation failed.</source>
        <translation>Η λειτουργία της συσκευής απέτυχε.</translation>
    </message>
    <message>
        <source>The software failed to capture voice or open audio output while doing voice talk or voice broadcasting.</source>
        <translation>Το λογισμικό δεν μπόρεσε να καταγράψει φωνή ή να ανοίξει την έξοδο ήχου κατά την ενδοεπικοινωνία ή τη φωνητική εκπομπή.</translation>
    </message>
    <message>
        <source>Device is doing voice talk  with other client software.</source>
        <translation>Η συσκευή κάνει ενδοεπικοινωνία με άλλο λογισμικό πελάτη.</translation>
    </message>
    <message>
        <source>Time input is not correct.</source>
        <translation>Η ώρα που εισαγάγατε δεν είναι σωστή.</translation>
    </message>
    <message>
        <source>There is no appointed file when playback.</source>
        <translation>Δεν υπάρχει καθορισμένο αρχείο κατά την αναπαραγωγή.</translation>
    </message>
    <message>
        <source>Failed to create a file.</source>
        <translation>Η δημιουργία αρχείου απέτυχε.</translation>
    </message>
    <message>
        <source>Failed to open a file.</source>
        <translation>Το άνοιγμα αρχείου απέτυχε.</translation>
    </message>
    <message>
        <source>The last operation is not finished.</source>
        <translation>Η τελευταία λειτουργία δεν έχει ολοκληρωθεί.</translation>
    </message>
    <message>
        <source>Failed to get the current play time.</source>
        <translation>Η λήψη τρέχουσας ώρας αναπαραγωγής απέτυχε.</translation>
    </message>
    <message>
        <source>Failed to play.</source>
        <translation>Η αναπαραγωγή απέτυχε.</translation>
    </message>
    <message>
        <source>The file input format is not correct.</source>
        <translation>Η μορφή του αρχείου εισόδου δεν είναι σωστή.</translation>
    </message>
    <message>
        <source>The path is error.</source>
        <translation>Η διαδρομή είναι λανθασμένη.</translation>
    </message>
    <message>
        <source>Resources allocation error. PC&apos;s memory may be not enough.</source>
        <translation>Σφάλμα εκχώρησης πόρων. Η μνήμη του υπολογιστή ίσως δεν επαρκεί.</translation>
    </message>
    <message>
        <source>Sound card mode error. The audio play mode in use does not match the one in configuration.</source>
        <translation>Σφάλμα λειτουργίας κάρτας ήχου. Η λειτουργία αναπαραγωγής ήχου που χρησιμοποιείται δεν ταιριάζει με αυτή της διαμόρφωσης.</translation>
    </message>
    <message>
        <source>Buffer is not enough.</source>
        <translation>Η προσωρινή μνήμη δεν επαρκεί.</translation>
    </message>
    <message>
        <source>Failed to establish socket.</source>
        <translation>Η δημιουργία υποδοχής (socket) απέτυχε.</translation>
    </message>
    <message>
        <source>Failed to set socket.</source>
        <translation>Η ρύθμιση υποδοχής (socket) απέτυχε.</translation>
    </message>
    <message>
        <source>The user does not exist. Registered User ID has written off or not available.</source>
        <translation>Ο χρήστης δεν υπάρχει. Το ID του συνδεδεμένου χρήστη καταργήθηκε ή δεν είναι διαθέσιμο.</translation>
    </message>
    <message>
        <source>Failed to write on the device&apos;s flash during upgrade.</source>
        <translation>Η εγγραφή στη μνήμη flash της συσκευής απέτυχε κατά την αναβάθμιση.</translation>
    </message>
    <message>
        <source>Failed to upgrade device.</source>
        <translation>Η αναβάθμιση της συσκευής απέτυχε.</translation>
    </message>
    <message>
        <source>The decode card is initialed.</source>
        <translation>Η κάρτα αποκωδικοποίησης έχει αρχικοποιηθεί.</translation>
    </message>
    <message>
        <source>The number of login users has reached the maximum number.</source>
        <translation>Ο αριθμός συνδεδεμένων χρηστών έφτασε το μέγιστο.</translation>
    </message>
    <message>
        <source>Failed to get the local PC&apos;s IP or MAC.</source>
        <translation>Η λήψη IP ή MAC του τοπικού υπολογιστή απέτυχε.</translation>
    </message>
    <message>
        <source>The channel of the device did not start coding.</source>
        <translation>Το κανάλι της συσκευής δεν ξεκίνησε την κωδικοποίηση.</translation>
    </message>
    <message>
        <source>IP address does not match.</source>
        <translation>Η διεύθυνση IP δεν ταιριάζει.</translation>
    </message>
    <message>
        <source>MAC address does not match.</source>
        <translation>Η διεύθυνση MAC δεν ταιριάζει.</translation>
    </message>
    <message>
        <source>Language mismatch. Language of the firmware does not match the language of the device.</source>
        <translation>Ασυμφωνία γλώσσας. Η γλώσσα του υλικολογισμικού δεν ταιριάζει με τη γλώσσα της συσκευής.</translation>
    </message>
    <message>
        <source>The number of play channel has reached the maximum number.</source>
        <translation>Ο αριθμός καναλιών αναπαραγωγής έφτασε το μέγιστο.</translation>
    </message>
    <message>
        <source>There is no enough space to backup file.</source>
        <translation>Δεν υπάρχει αρκετός χώρος για αντίγραφο ασφαλείας του αρχείου.</translation>
    </message>
    <message>
        <source>There is no backup device.</source>
        <translation>Δεν υπάρχει συσκευή αντιγράφων ασφαλείας.</translation>
    </message>
    <message>
        <source>The bits of picture does not match.</source>
        <translation>Τα bit της εικόνας δεν ταιριάζουν.</translation>
    </message>
    <message>
        <source>The dimension is over 128*256.</source>
        <translation>Η διάσταση υπερβαίνει το 128*256.</translation>
    </message>
    <message>
        <source>The size of picture is over 100K.</source>
        <translation>Το μέγεθος της εικόνας υπερβαίνει τα 100 KB.</translation>
    </message>
    <message>
        <source>Failed to load to the current directory Player SDK.</source>
        <translation>Η φόρτωση του SDK αναπαραγωγής από τον τρέχοντα φάκελο απέτυχε.</translation>
    </message>
    <message>
        <source>Failed to load Cardkit.</source>
        <translation>Η φόρτωση του Cardkit απέτυχε.</translation>
    </message>
    <message>
        <source>Sound card is used exclusively by other application.</source>
        <translation>Η κάρτα ήχου χρησιμοποιείται αποκλειστικά από άλλη εφαρμογή.</translation>
    </message>
    <message>
        <source>Failed to join the multicast group.</source>
        <translation>Η συμμετοχή στην ομάδα multicast απέτυχε.</translation>
    </message>
    <message>
        <source>Failed to create log file.</source>
        <translation>Η δημιουργία αρχείου καταγραφής απέτυχε.</translation>
    </message>
    <message>
        <source>Failed to bind socket.</source>
        <translation>Η σύνδεση της υποδοχής (socket) απέτυχε.</translation>
    </message>
    <message>
        <source>Socket is closed.</source>
        <translation>Η υποδοχή (socket) είναι κλειστή.</translation>
    </message>
    <message>
        <source>The user ID is operating.</source>
        <translation>Το ID χρήστη είναι σε λειτουργία.</translation>
    </message>
    <message>
        <source>Failed to listen.</source>
        <translation>Η ακρόαση απέτυχε.</translation>
    </message>
    <message>
        <source>SDK program exception.</source>
        <translation>Σφάλμα προγράμματος SDK.</translation>
    </message>
    <message>
        <source>Write file failed.</source>
        <translation>Η εγγραφή του αρχείου απέτυχε.</translation>
    </message>
    <message>
        <source>Formating read-only HDD is forbidden.</source>
        <translation>Η μορφοποίηση HDD μόνο για ανάγνωση δεν επιτρέπεται.</translation>
    </message>
    <message>
        <source>There exist a user with the same name as in the remote user configuration structures.</source>
        <translation>Υπάρχει χρήστης με το ίδιο όνομα στη διαμόρφωση απομακρυσμένων χρηστών.</translation>
    </message>
    <message>
        <source>Device model does not match when importing parameters.</source>
        <translation>Το μοντέλο συσκευής δεν ταιριάζει κατά την εισαγωγή παραμέτρων.</translation>
    </message>
    <message>
        <source>The language does not match when importing parameters.</source>
        <translation>Η γλώσσα δεν ταιριάζει κατά την εισαγωγή παραμέτρων.</translation>
    </message>
    <message>
        <source>The software version does not match when importing parameter.</source>
        <translation>Η έκδοση λογισμικού δεν ταιριάζει κατά την εισαγωγή παραμέτρων.</translation>
    </message>
    <message>
        <source>IP channel isn&apos;t online when previewing.</source>
        <translation>Το κανάλι IP δεν είναι συνδεδεμένο κατά την προεπισκόπηση.</translation>
    </message>
    <message>
        <source>This record file insert the record label to limit.</source>
        <translation>Αυτό το αρχείο εγγραφής έφτασε το όριο ετικετών εγγραφής.</translation>
    </message>
    <message>
        <source>Existing name.</source>
        <translation>Υπάρχον όνομα.</translation>
    </message>
    <message>
        <source>Number of arrays has reached its limit.</source>
        <translation>Ο αριθμός συστοιχιών έφτασε το όριο.</translation>
    </message>
    <message>
        <source>Number of virtual disks has reached its limit.</source>
        <translation>Ο αριθμός εικονικών δίσκων έφτασε το όριο.</translation>
    </message>
    <message>
        <source>Virtual disk slot is full.</source>
        <translation>Οι υποδοχές εικονικών δίσκων είναι πλήρεις.</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is with error status.</source>
        <translation>Ο φυσικός δίσκος για την ανακατασκευή της συστοιχίας είναι σε κατάσταση σφάλματος.</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is specified as spare drive.</source>
        <translation>Ο φυσικός δίσκος για την ανακατασκευή της συστοιχίας έχει οριστεί ως εφεδρικός.</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is not idle.</source>
        <translation>Ο φυσικός δίσκος για την ανακατασκευή της συστοιχίας δεν είναι ελεύθερος.</translation>
    </message>
    <message>
        <source>Unable to migrate from the current array type to the new array type.</source>
        <translation>Δεν είναι δυνατή η μετάπτωση από τον τρέχοντα τύπο συστοιχίας στον νέο.</translation>
    </message>
    <message>
        <source>The migration operation has been paused.</source>
        <translation>Η μετάπτωση τέθηκε σε παύση.</translation>
    </message>
    <message>
        <source>The migration operation has been canceled.</source>
        <translation>Η μετάπτωση ακυρώθηκε.</translation>
    </message>
    <message>
        <source>Operation failed! Please delete the virtual disk existed in the array first.</source>
        <translation>Η λειτουργία απέτυχε! Διαγράψτε πρώτα τον εικονικό δίσκο της συστοιχίας.</translation>
    </message>
    <message>
        <source>Target physical disk is part of the virtual disk and is functional.</source>
        <translation>Ο φυσικός δίσκος προορισμού είναι μέρος του εικονικού δίσκου και λειτουργεί.</translation>
    </message>
    <message>
        <source>Specified physical disk is assigned to a virtual disk.</source>
        <translation>Ο καθορισμένος φυσικός δίσκος έχει εκχωρηθεί σε εικονικό δίσκο.</translation>
    </message>
    <message>
        <source>Number of physical disks doesn&apos;t fit the specified RAID level.</source>
        <translation>Ο αριθμός φυσικών δίσκων δεν ταιριάζει με το καθορισμένο επίπεδο RAID.</translation>
    </message>
    <message>
        <source>Specified virtual disk is functional.</source>
        <translation>Ο καθορισμένος εικονικός δίσκος λειτουργεί.</translation>
    </message>
    <message>
        <source>BGA is running.</source>
        <translation>Το BGA εκτελείται.</translation>
    </message>
    <message>
        <source>Can not create virtual disk with ATAPI drive.</source>
        <translation>Δεν είναι δυνατή η δημιουργία εικονικού δίσκου με μονάδα ATAPI.</translation>
    </message>
    <message>
        <source>Migration is not necessary.</source>
        <translation>Η μετάπτωση δεν είναι απαραίτητη.</translation>
    </message>
    <message>
        <source>Physical disks are not of the same type.</source>
        <translation>Οι φυσικοί δίσκοι δεν είναι του ίδιου τύπου.</translation>
    </message>
    <message>
        <source>No virtual disk exist on the specified array.</source>
        <translation>Δεν υπάρχει εικονικός δίσκος στην καθορισμένη συστοιχία.</translation>
    </message>
    <message>
        <source>Disk space is too small to be assigned as spare drive.</source>
        <translation>Ο χώρος του δίσκου είναι πολύ μικρός για εφεδρικό δίσκο.</translation>
    </message>
    <message>
        <source>Disk is already assigned as a spare drive for an array.</source>
        <translation>Ο δίσκος έχει ήδη οριστεί ως εφεδρικός για μια συστοιχία.</translation>
    </message>
    <message>
        <source>Disk is missing from an array.</source>
        <translation>Λείπει ένας δίσκος από μια συστοιχία.</translation>
    </message>
    <message>
        <source>The name is empty.</source>
        <translation>Το όνομα είναι κενό.</translation>
    </message>
    <message>
        <source>Parameters Error.</source>
        <translation>Σφάλμα παραμέτρων.</translation>
    </message>
    <message>
        <source>The physical disk is not available.</source>
        <translation>Ο φυσικός δίσκος δεν είναι διαθέσιμος.</translation>
    </message>
    <message>
        <source>The array is not available.</source>
        <translation>Η συστοιχία δεν είναι διαθέσιμη.</translation>
    </message>
    <message>
        <source>The physical disk number is wrong.</source>
        <translation>Ο αριθμός του φυσικού δίσκου είναι λανθασμένος.</translation>
    </message>
    <message>
        <source>The size of virtual disk is too small.</source>
        <translation>Το μέγεθος του εικονικού δίσκου είναι πολύ μικρό.</translation>
    </message>
    <message>
        <source>Not existed.</source>
        <translation>Δεν υπάρχει.</translation>
    </message>
    <message>
        <source>The operation is not valid.</source>
        <translation>Η λειτουργία δεν είναι έγκυρη.</translation>
    </message>
    <message>
        <source>The array doesn&apos;t work in normal status.</source>
        <translation>Η συστοιχία δεν λειτουργεί σε κανονική κατάσταση.</translation>
    </message>
    <message>
        <source>The device node of the virtual disk doesn&apos;t exist.</source>
        <translation>Ο κόμβος συσκευής του εικονικού δίσκου δεν υπάρχει.</translation>
    </message>
    <message>
        <source>No more slot can be added.</source>
        <translation>Δεν μπορούν να προστεθούν άλλες υποδοχές.</translation>
    </message>
    <message>
        <source>No virtual disk for the array.</source>
        <translation>Δεν υπάρχει εικονικός δίσκος για τη συστοιχία.</translation>
    </message>
    <message>
        <source>Invalid slot for the virtual disk.</source>
        <translation>Μη έγκυρη υποδοχή για τον εικονικό δίσκο.</translation>
    </message>
    <message>
        <source>No enough space.</source>
        <translation>Δεν υπάρχει αρκετός χώρος.</translation>
    </message>
    <message>
        <source>Only the array in the normal status can be moved.</source>
        <translation>Μόνο συστοιχία σε κανονική κατάσταση μπορεί να μετακινηθεί.</translation>
    </message>
    <message>
        <source>Disk re-scanning or safe removing.</source>
        <translation>Ο δίσκος σαρώνεται ξανά ή αφαιρείται με ασφάλεια.</translation>
    </message>
    <message>
        <source>The array with size bigger than 16T is not supported.</source>
        <translation>Οι συστοιχίες μεγαλύτερες από 16 TB δεν υποστηρίζονται.</translation>
    </message>
    <message>
        <source>Not enough permissions.</source>
        <translation>Ανεπαρκή δικαιώματα.</translation>
    </message>
    <message>
        <source>Super User</source>
        <translation>Υπερχρήστης</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Διαχειριστής</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Χειριστής</translation>
    </message>
    <message>
        <source>Cannot find the user manual.</source>
        <translation>Δεν βρέθηκε το εγχειρίδιο χρήστη.</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>Σύνδεση χρήστη</translation>
    </message>
    <message>
        <source>Database is being upgraded.</source>
        <translation>Η βάση δεδομένων αναβαθμίζεται.</translation>
    </message>
    <message>
        <source>Vantic</source>
        <translation>Vantic</translation>
    </message>
    <message>
        <source>Client is already running.</source>
        <translation>Το πρόγραμμα-πελάτης εκτελείται ήδη.</translation>
    </message>
    <message>
        <source>Display resolution less than 1024*768,are you sure to start the program?</source>
        <translation>Ανάλυση οθόνης μικρότερη από 1024*768, θέλετε σίγουρα να ξεκινήσετε το πρόγραμμα;</translation>
    </message>
    <message>
        <source>User Logout</source>
        <translation>Αποσύνδεση χρήστη</translation>
    </message>
    <message>
        <source>Initializing parameters,Please wait...</source>
        <translation>Αρχικοποίηση παραμέτρων, περιμένετε...</translation>
    </message>
    <message>
        <source>Restore State...</source>
        <translation>Επαναφορά κατάστασης...</translation>
    </message>
    <message>
        <source>Database disk image is malformed, try to repair.</source>
        <translation>Η εικόνα δίσκου της βάσης δεδομένων είναι κατεστραμμένη, γίνεται προσπάθεια επισκευής.</translation>
    </message>
    <message>
        <source>Take effect after reboot.</source>
        <translation>Θα ισχύσει μετά την επανεκκίνηση.</translation>
    </message>
    <message>
        <source>No email privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα e-mail.</translation>
    </message>
    <message>
        <source>Remote Capture</source>
        <translation>Απομακρυσμένη καταγραφή εικόνας</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>Απομακρυσμένη έναρξη εγγραφής</translation>
    </message>
    <message>
        <source>Remote Stop Recording</source>
        <translation>Απομακρυσμένη διακοπή εγγραφής</translation>
    </message>
    <message>
        <source>Only support the Remote Recording Files query within one day period.</source>
        <translation>Η αναζήτηση απομακρυσμένων αρχείων εγγραφής περιορίζεται σε διάστημα μίας ημέρας.</translation>
    </message>
    <message>
        <source>Device not support NTP config.</source>
        <translation>Η συσκευή δεν υποστηρίζει διαμόρφωση NTP.</translation>
    </message>
    <message>
        <source>Device not support Email config.</source>
        <translation>Η συσκευή δεν υποστηρίζει διαμόρφωση e-mail.</translation>
    </message>
    <message>
        <source>Device not support DDNS config.</source>
        <translation>Η συσκευή δεν υποστηρίζει διαμόρφωση DDNS.</translation>
    </message>
    <message>
        <source>Device not support Wifi config.</source>
        <translation>Η συσκευή δεν υποστηρίζει διαμόρφωση Wi-Fi.</translation>
    </message>
    <message>
        <source>Device not support Ftp config.</source>
        <translation>Η συσκευή δεν υποστηρίζει διαμόρφωση FTP.</translation>
    </message>
    <message>
        <source>Device not support SNMP config.</source>
        <translation>Η συσκευή δεν υποστηρίζει διαμόρφωση SNMP.</translation>
    </message>
    <message>
        <source>General Param Configuration</source>
        <translation>Διαμόρφωση γενικών παραμέτρων</translation>
    </message>
    <message>
        <source>Scale Param Configuration</source>
        <translation>Διαμόρφωση παραμέτρων κλίμακας</translation>
    </message>
    <message>
        <source>Synchronous Param Configuration</source>
        <translation>Διαμόρφωση παραμέτρων συγχρονισμού</translation>
    </message>
    <message>
        <source>Menu Output Mode Param Configuration</source>
        <translation>Διαμόρφωση παραμέτρων λειτουργίας εξόδου μενού</translation>
    </message>
    <message>
        <source>Channel Param Configuration</source>
        <translation>Διαμόρφωση παραμέτρων καναλιού</translation>
    </message>
    <message>
        <source>Net Param Configuration</source>
        <translation>Διαμόρφωση παραμέτρων δικτύου</translation>
    </message>
    <message>
        <source>NTP Param Configuration</source>
        <translation>Διαμόρφωση παραμέτρων NTP</translation>
    </message>
    <message>
        <source>Email Param Configuration</source>
        <translation>Διαμόρφωση παραμέτρων e-mail</translation>
    </message>
    <message>
        <source>DDNS Param Configuration</source>
        <translation>Διαμόρφωση παραμέτρων DDNS</translation>
    </message>
    <message>
        <source>WIFI Param Configuration</source>
        <translation>Διαμόρφωση παραμέτρων Wi-Fi</translation>
    </message>
    <message>
        <source>RTSP Param Configuration</source>
        <translation>Διαμόρφωση παραμέτρων RTSP</translation>
    </message>
    <message>
        <source>Alarm Out Param Configuration</source>
        <translation>Διαμόρφωση παραμέτρων εξόδου συναγερμού</translation>
    </message>
    <message>
        <source>Alarm Out Holiday Param Configuration</source>
        <translation>Διαμόρφωση αργιών εξόδου συναγερμού</translation>
    </message>
    <message>
        <source>Alarm In Param Configuration</source>
        <translation>Διαμόρφωση παραμέτρων εισόδου συναγερμού</translation>
    </message>
    <message>
        <source>Alarm In Holiday Param Configuration</source>
        <translation>Διαμόρφωση αργιών εισόδου συναγερμού</translation>
    </message>
    <message>
        <source>User Param Configuration</source>
        <translation>Διαμόρφωση παραμέτρων χρήστη</translation>
    </message>
    <message>
        <source>HDD Param Configuration</source>
        <translation>Διαμόρφωση παραμέτρων HDD</translation>
    </message>
    <message>
        <source>NFS Param Configuration</source>
        <translation>Διαμόρφωση παραμέτρων NFS</translation>
    </message>
    <message>
        <source>HDD Group Param Configuration</source>
        <translation>Διαμόρφωση παραμέτρων ομάδας HDD</translation>
    </message>
    <message>
        <source>HDD Quota Configuration</source>
        <translation>Διαμόρφωση ορίου HDD</translation>
    </message>
    <message>
        <source>Exception Param Configuration</source>
        <translation>Διαμόρφωση παραμέτρων σφαλμάτων</translation>
    </message>
    <message>
        <source>Holiday Param Configuration</source>
        <translation>Διαμόρφωση παραμέτρων αργιών</translation>
    </message>
    <message>
        <source>Other Param Configuration</source>
        <translation>Διαμόρφωση άλλων παραμέτρων</translation>
    </message>
    <message>
        <source>Zero Channel Param Configuration</source>
        <translation>Διαμόρφωση παραμέτρων μηδενικού καναλιού</translation>
    </message>
    <message>
        <source>Remote File Query</source>
        <translation>Αναζήτηση απομακρυσμένων αρχείων</translation>
    </message>
    <message>
        <source>Remote SnapshotFile Query</source>
        <translation>Αναζήτηση απομακρυσμένων αρχείων στιγμιότυπων</translation>
    </message>
    <message>
        <source>No Import Configuration File privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα εισαγωγής αρχείου διαμόρφωσης.</translation>
    </message>
    <message>
        <source>No Export Configuration File privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα εξαγωγής αρχείου διαμόρφωσης.</translation>
    </message>
    <message>
        <source>User number already achieved maximum.</source>
        <translation>Ο αριθμός χρηστών έφτασε το μέγιστο.</translation>
    </message>
    <message>
        <source>Can not delete administrator.</source>
        <translation>Δεν είναι δυνατή η διαγραφή του διαχειριστή.</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Κλειδωμένο</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Ξεκλείδωτο</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Είσοδος συναγερμού</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Έξοδος συναγερμού</translation>
    </message>
    <message>
        <source>Motion Detection Starts</source>
        <translation>Έναρξη ανίχνευσης κίνησης</translation>
    </message>
    <message>
        <source>Motion Detection Stops</source>
        <translation>Τέλος ανίχνευσης κίνησης</translation>
    </message>
    <message>
        <source>Video Tampering Starts</source>
        <translation>Έναρξη παραβίασης βίντεο</translation>
    </message>
    <message>
        <source>Video Tampering Stops</source>
        <translation>Τέλος παραβίασης βίντεο</translation>
    </message>
    <message>
        <source>VCA Alarm Starts</source>
        <translation>Έναρξη συναγερμού VCA</translation>
    </message>
    <message>
        <source>VCA Alarm Stops</source>
        <translation>Λήξη συναγερμού VCA</translation>
    </message>
    <message>
        <source>ITS Alarm Starts</source>
        <translation>Έναρξη συναγερμού ITS</translation>
    </message>
    <message>
        <source>ITS Alarm Stops</source>
        <translation>Λήξη συναγερμού ITS</translation>
    </message>
    <message>
        <source>Wireless Alarm Starts</source>
        <translation>Έναρξη ασύρματου συναγερμού</translation>
    </message>
    <message>
        <source>Wireless Alarm Stops</source>
        <translation>Λήξη ασύρματου συναγερμού</translation>
    </message>
    <message>
        <source>Pir Alarm Starts</source>
        <translation>Έναρξη συναγερμού PIR</translation>
    </message>
    <message>
        <source>Pir Alarm Stops</source>
        <translation>Λήξη συναγερμού PIR</translation>
    </message>
    <message>
        <source>Emergency Alarm Starts</source>
        <translation>Έναρξη συναγερμού έκτακτης ανάγκης</translation>
    </message>
    <message>
        <source>Emergency Alarm Stops</source>
        <translation>Λήξη συναγερμού έκτακτης ανάγκης</translation>
    </message>
    <message>
        <source>IP Channel Alarm Starts</source>
        <translation>Έναρξη συναγερμού καναλιού IP</translation>
    </message>
    <message>
        <source>IP Channel Alarm Stops</source>
        <translation>Λήξη συναγερμού καναλιού IP</translation>
    </message>
    <message>
        <source>Intelligent Device Exception</source>
        <translation>Σφάλμα έξυπνης συσκευής</translation>
    </message>
    <message>
        <source>Custom Device Operation</source>
        <translation>Προσαρμοσμένη λειτουργία συσκευής</translation>
    </message>
    <message>
        <source>Video Lost</source>
        <translation>Απώλεια βίντεο</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>Μη εξουσιοδοτημένη πρόσβαση</translation>
    </message>
    <message>
        <source>HDD Full</source>
        <translation>Πλήρες HDD</translation>
    </message>
    <message>
        <source>HDD Fault</source>
        <translation>Βλάβη HDD</translation>
    </message>
    <message>
        <source>DCD Lost</source>
        <translation>Απώλεια DCD</translation>
    </message>
    <message>
        <source>IP Address Conflict</source>
        <translation>Διένεξη διεύθυνσης IP</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>Διακοπή δικτύου</translation>
    </message>
    <message>
        <source>Record Fault</source>
        <translation>Βλάβη εγγραφής</translation>
    </message>
    <message>
        <source>IPC Link Disconnect</source>
        <translation>Αποσύνδεση ζεύξης IPC</translation>
    </message>
    <message>
        <source>Video Input Exception</source>
        <translation>Σφάλμα εισόδου βίντεο</translation>
    </message>
    <message>
        <source>IPC Address Conflict</source>
        <translation>Διένεξη διεύθυνσης IPC</translation>
    </message>
    <message>
        <source>Capture Error</source>
        <translation>Σφάλμα καταγραφής εικόνας</translation>
    </message>
    <message>
        <source>Video Out Standard Mismatch</source>
        <translation>Ασυμφωνία προτύπου εξόδου βίντεο</translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch</source>
        <translation>Ασυμφωνία ανάλυσης εισόδου/εγγραφής</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Ενεργοποίηση</translation>
    </message>
    <message>
        <source>Trun Off</source>
        <translation>Απενεργοποίηση</translation>
    </message>
    <message>
        <source>Illegal Shutdown</source>
        <translation>Μη κανονικός τερματισμός</translation>
    </message>
    <message>
        <source>Local Reboot Device</source>
        <translation>Τοπική επανεκκίνηση συσκευής</translation>
    </message>
    <message>
        <source>Local Login</source>
        <translation>Τοπική σύνδεση</translation>
    </message>
    <message>
        <source>Local Logout</source>
        <translation>Τοπική αποσύνδεση</translation>
    </message>
    <message>
        <source>Local Settings</source>
        <translation>Τοπικές ρυθμίσεις</translation>
    </message>
    <message>
        <source>Local Playback by File</source>
        <translation>Τοπική αναπαραγωγή κατά αρχείο</translation>
    </message>
    <message>
        <source>Local Playback by Time</source>
        <translation>Τοπική αναπαραγωγή κατά ώρα</translation>
    </message>
    <message>
        <source>Local Start Recording</source>
        <translation>Τοπική έναρξη εγγραφής</translation>
    </message>
    <message>
        <source>Local Stop Recording</source>
        <translation>Τοπική διακοπή εγγραφής</translation>
    </message>
    <message>
        <source>Local PTZ Control</source>
        <translation>Τοπικός έλεγχος PTZ</translation>
    </message>
    <message>
        <source>Local Preview</source>
        <translation>Τοπική προεπισκόπηση</translation>
    </message>
    <message>
        <source>Local Configuration Time</source>
        <translation>Ώρα τοπικής διαμόρφωσης</translation>
    </message>
    <message>
        <source>Local Upgrade</source>
        <translation>Τοπική αναβάθμιση</translation>
    </message>
    <message>
        <source>Local Export Recording Files</source>
        <translation>Τοπική εξαγωγή αρχείων εγγραφής</translation>
    </message>
    <message>
        <source>Local Formating HDD</source>
        <translation>Τοπική μορφοποίηση HDD</translation>
    </message>
    <message>
        <source>Local Export Config File</source>
        <translation>Τοπική εξαγωγή αρχείου διαμόρφωσης</translation>
    </message>
    <message>
        <source>Local Import Config File</source>
        <translation>Τοπική εισαγωγή αρχείου διαμόρφωσης</translation>
    </message>
    <message>
        <source>Local Backup File</source>
        <translation>Τοπικό αντίγραφο ασφαλείας αρχείων</translation>
    </message>
    <message>
        <source>Local Lock Recording Files</source>
        <translation>Τοπικό κλείδωμα αρχείων εγγραφής</translation>
    </message>
    <message>
        <source>Local Unlock Recording Files</source>
        <translation>Τοπικό ξεκλείδωμα αρχείων εγγραφής</translation>
    </message>
    <message>
        <source>Manually Clear and Trigger Alarm Locally</source>
        <translation>Τοπική χειροκίνητη εκκαθάριση και ενεργοποίηση συναγερμού</translation>
    </message>
    <message>
        <source>Local Add IPC</source>
        <translation>Τοπική προσθήκη IPC</translation>
    </message>
    <message>
        <source>Local Delete IPC</source>
        <translation>Τοπική διαγραφή IPC</translation>
    </message>
    <message>
        <source>Local Configure IPC</source>
        <translation>Τοπική διαμόρφωση IPC</translation>
    </message>
    <message>
        <source>Local Start Backup</source>
        <translation>Τοπική έναρξη αντιγράφου ασφαλείας</translation>
    </message>
    <message>
        <source>Local Stop Backup</source>
        <translation>Τοπική διακοπή αντιγράφου ασφαλείας</translation>
    </message>
    <message>
        <source>Local Backup Start Time</source>
        <translation>Ώρα έναρξης τοπικού αντιγράφου ασφαλείας</translation>
    </message>
    <message>
        <source>Local Backup End Time</source>
        <translation>Ώρα λήξης τοπικού αντιγράφου ασφαλείας</translation>
    </message>
    <message>
        <source>Add Local Net Disk</source>
        <translation>Τοπική προσθήκη δίσκου δικτύου</translation>
    </message>
    <message>
        <source>Delete Local Net Disk</source>
        <translation>Τοπική διαγραφή δίσκου δικτύου</translation>
    </message>
    <message>
        <source>Configure Local Net Disk</source>
        <translation>Τοπική διαμόρφωση δίσκου δικτύου</translation>
    </message>
    <message>
        <source>Local Operation: Restore Password</source>
        <translation>Τοπική λειτουργία: επαναφορά κωδικού πρόσβασης</translation>
    </message>
    <message>
        <source>Remote Login</source>
        <translation>Απομακρυσμένη σύνδεση</translation>
    </message>
    <message>
        <source>Remote Logout</source>
        <translation>Απομακρυσμένη αποσύνδεση</translation>
    </message>
    <message>
        <source>Stop Start Recording</source>
        <translation>Διακοπή εγγραφής που ξεκίνησε απομακρυσμένα</translation>
    </message>
    <message>
        <source>Establish Transparent Channel</source>
        <translation>Δημιουργία διαφανούς καναλιού</translation>
    </message>
    <message>
        <source>Disconnect Transparent Channel</source>
        <translation>Αποσύνδεση διαφανούς καναλιού</translation>
    </message>
    <message>
        <source>Get Parameters Remotely</source>
        <translation>Απομακρυσμένη λήψη παραμέτρων</translation>
    </message>
    <message>
        <source>Set Parameters Remotely</source>
        <translation>Απομακρυσμένη ρύθμιση παραμέτρων</translation>
    </message>
    <message>
        <source>Get Status Remotely</source>
        <translation>Απομακρυσμένη λήψη κατάστασης</translation>
    </message>
    <message>
        <source>Arm Software Remotely</source>
        <translation>Απομακρυσμένη όπλιση λογισμικού</translation>
    </message>
    <message>
        <source>Disarm Software Remotely</source>
        <translation>Απομακρυσμένος αφοπλισμός λογισμικού</translation>
    </message>
    <message>
        <source>Remote Reboot</source>
        <translation>Απομακρυσμένη επανεκκίνηση</translation>
    </message>
    <message>
        <source>Voice Talking Starts</source>
        <translation>Έναρξη ενδοεπικοινωνίας</translation>
    </message>
    <message>
        <source>Voice Talking Ends</source>
        <translation>Τέλος ενδοεπικοινωνίας</translation>
    </message>
    <message>
        <source>Remote Upgrade</source>
        <translation>Απομακρυσμένη αναβάθμιση</translation>
    </message>
    <message>
        <source>Playback by File Remotely</source>
        <translation>Απομακρυσμένη αναπαραγωγή κατά αρχείο</translation>
    </message>
    <message>
        <source>Playback by Time Remotely</source>
        <translation>Απομακρυσμένη αναπαραγωγή κατά ώρα</translation>
    </message>
    <message>
        <source>PTZ Control Remotely</source>
        <translation>Απομακρυσμένος έλεγχος PTZ</translation>
    </message>
    <message>
        <source>Remote Format HDD</source>
        <translation>Απομακρυσμένη μορφοποίηση HDD</translation>
    </message>
    <message>
        <source>Remote Shutdown</source>
        <translation>Απομακρυσμένος τερματισμός</translation>
    </message>
    <message>
        <source>Remote Lock File</source>
        <translation>Απομακρυσμένο κλείδωμα αρχείου</translation>
    </message>
    <message>
        <source>Remote Unlock File</source>
        <translation>Απομακρυσμένο ξεκλείδωμα αρχείου</translation>
    </message>
    <message>
        <source>Remote Export Config File</source>
        <translation>Απομακρυσμένη εξαγωγή αρχείου διαμόρφωσης</translation>
    </message>
    <message>
        <source>Remote Import Config File</source>
        <translation>Απομακρυσμένη εισαγωγή αρχείου διαμόρφωσης</translation>
    </message>
    <message>
        <source>Export Recording Files Remotely</source>
        <translation>Απομακρυσμένη εξαγωγή αρχείων εγγραφής</translation>
    </message>
    <message>
        <source>Remote Manual Alarm</source>
        <translation>Απομακρυσμένος χειροκίνητος συναγερμός</translation>
    </message>
    <message>
        <source>Remote Add IPC</source>
        <translation>Απομακρυσμένη προσθήκη IPC</translation>
    </message>
    <message>
        <source>Remote Delete IPC</source>
        <translation>Απομακρυσμένη διαγραφή IPC</translation>
    </message>
    <message>
        <source>Remote Configure IPC</source>
        <translation>Απομακρυσμένη διαμόρφωση IPC</translation>
    </message>
    <message>
        <source>Intelligent LIB Restart</source>
        <translation>Επανεκκίνηση έξυπνης βιβλιοθήκης</translation>
    </message>
    <message>
        <source>Add Net Disk Remotely</source>
        <translation>Απομακρυσμένη προσθήκη δίσκου δικτύου</translation>
    </message>
    <message>
        <source>Delete Net Disk Remotely</source>
        <translation>Απομακρυσμένη διαγραφή δίσκου δικτύου</translation>
    </message>
    <message>
        <source>Configure Net Disk Remotely</source>
        <translation>Απομακρυσμένη διαμόρφωση δίσκου δικτύου</translation>
    </message>
    <message>
        <source>Local Operation: Export Picture File</source>
        <translation>Τοπική λειτουργία: εξαγωγή αρχείου εικόνας</translation>
    </message>
    <message>
        <source>Remote Operation: Export Picture File</source>
        <translation>Απομακρυσμένη λειτουργία: εξαγωγή αρχείου εικόνας</translation>
    </message>
    <message>
        <source>Local Set Auto-Rebuild</source>
        <translation>Τοπική ρύθμιση αυτόματης ανακατασκευής</translation>
    </message>
    <message>
        <source>Local Config Hot-Spare Disk</source>
        <translation>Τοπική διαμόρφωση εφεδρικού δίσκου</translation>
    </message>
    <message>
        <source>Local Create Array</source>
        <translation>Τοπική δημιουργία συστοιχίας</translation>
    </message>
    <message>
        <source>Local Delete Array</source>
        <translation>Τοπική διαγραφή συστοιχίας</translation>
    </message>
    <message>
        <source>Local Migrate Array</source>
        <translation>Τοπική μετάπτωση συστοιχίας</translation>
    </message>
    <message>
        <source>Local Rebuild Array</source>
        <translation>Τοπική ανακατασκευή συστοιχίας</translation>
    </message>
    <message>
        <source>Local Quick Config</source>
        <translation>Τοπική γρήγορη διαμόρφωση</translation>
    </message>
    <message>
        <source>Local Create Virtual Disk</source>
        <translation>Τοπική δημιουργία εικονικού δίσκου</translation>
    </message>
    <message>
        <source>Local Delete Virtual Disk</source>
        <translation>Τοπική διαγραφή εικονικού δίσκου</translation>
    </message>
    <message>
        <source>Local Repair Virtual Disk</source>
        <translation>Τοπική επισκευή εικονικού δίσκου</translation>
    </message>
    <message>
        <source>Local Expand Virtual Disk</source>
        <translation>Τοπική επέκταση εικονικού δίσκου</translation>
    </message>
    <message>
        <source>Local RAID Adapter Upgrade</source>
        <translation>Τοπική αναβάθμιση προσαρμογέα RAID</translation>
    </message>
    <message>
        <source>Remote Set Auto-Rebuild</source>
        <translation>Απομακρυσμένη ρύθμιση αυτόματης ανακατασκευής</translation>
    </message>
    <message>
        <source>Remote Config Hot-Spare Disk</source>
        <translation>Απομακρυσμένη διαμόρφωση εφεδρικού δίσκου</translation>
    </message>
    <message>
        <source>Remote Create Array</source>
        <translation>Απομακρυσμένη δημιουργία συστοιχίας</translation>
    </message>
    <message>
        <source>Remote Delete Array</source>
        <translation>Απομακρυσμένη διαγραφή συστοιχίας</translation>
    </message>
    <message>
        <source>Remote Migrate Array</source>
        <translation>Απομακρυσμένη μετάπτωση συστοιχίας</translation>
    </message>
    <message>
        <source>Remote Rebuild Array</source>
        <translation>Απομακρυσμένη ανακατασκευή συστοιχίας</translation>
    </message>
    <message>
        <source>Remote Quick Config</source>
        <translation>Απομακρυσμένη γρήγορη διαμόρφωση</translation>
    </message>
    <message>
        <source>Remote Create Virtual Disk</source>
        <translation>Απομακρυσμένη δημιουργία εικονικού δίσκου</translation>
    </message>
    <message>
        <source>Remote Delete Virtual Disk</source>
        <translation>Απομακρυσμένη διαγραφή εικονικού δίσκου</translation>
    </message>
    <message>
        <source>Remote Repair Virtual Disk</source>
        <translation>Απομακρυσμένη επισκευή εικονικού δίσκου</translation>
    </message>
    <message>
        <source>Remote Expand Virtual Disk</source>
        <translation>Απομακρυσμένη επέκταση εικονικού δίσκου</translation>
    </message>
    <message>
        <source>Remote RAID Adapter Upgrade</source>
        <translation>Απομακρυσμένη αναβάθμιση προσαρμογέα RAID</translation>
    </message>
    <message>
        <source>Local Operation: Start Capture</source>
        <translation>Τοπική λειτουργία: έναρξη καταγραφής εικόνας</translation>
    </message>
    <message>
        <source>Local Operation: Stop Capture</source>
        <translation>Τοπική λειτουργία: διακοπή καταγραφής εικόνας</translation>
    </message>
    <message>
        <source>Local Operation: Operate Label</source>
        <translation>Τοπική λειτουργία: χειρισμός ετικέτας</translation>
    </message>
    <message>
        <source>Remote Operation: Start Capture</source>
        <translation>Απομακρυσμένη λειτουργία: έναρξη καταγραφής εικόνας</translation>
    </message>
    <message>
        <source>Remote Operation: Stop Capture</source>
        <translation>Απομακρυσμένη λειτουργία: διακοπή καταγραφής εικόνας</translation>
    </message>
    <message>
        <source>Remote Operation: Operate Tag</source>
        <translation>Απομακρυσμένη λειτουργία: χειρισμός ετικέτας</translation>
    </message>
    <message>
        <source>HDD Information</source>
        <translation>Πληροφορίες HDD</translation>
    </message>
    <message>
        <source>SMART Information</source>
        <translation>Πληροφορίες SMART</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Έναρξη εγγραφής</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Διακοπή εγγραφής</translation>
    </message>
    <message>
        <source>Recording Timeout</source>
        <translation>Λήξη χρόνου εγγραφής</translation>
    </message>
    <message>
        <source>Device Connect the front-end(IPC,etc.)</source>
        <translation>Η συσκευή συνδέει το front-end (IPC κ.λπ.)</translation>
    </message>
    <message>
        <source>Device Disconnect the front-end(IPC,etc.)</source>
        <translation>Η συσκευή αποσυνδέει το front-end (IPC κ.λπ.)</translation>
    </message>
    <message>
        <source>Network HDD Information</source>
        <translation>Πληροφορίες HDD δικτύου</translation>
    </message>
    <message>
        <source>Raid Information</source>
        <translation>Πληροφορίες RAID</translation>
    </message>
    <message>
        <source>Start Capture</source>
        <translation>Έναρξη καταγραφής εικόνας</translation>
    </message>
    <message>
        <source>Stop Capture</source>
        <translation>Διακοπή καταγραφής εικόνας</translation>
    </message>
    <message>
        <source>Delete Expired Picture Files</source>
        <translation>Διαγραφή ληγμένων αρχείων εικόνας</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Συναγερμός</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Λειτουργία</translation>
    </message>
    <message>
        <source>Holiday date error!</source>
        <translation>Σφάλμα ημερομηνίας αργίας!</translation>
    </message>
    <message>
        <source>The start time should be earlier than  end time.</source>
        <translation>Η ώρα έναρξης πρέπει να είναι πριν από την ώρα λήξης.</translation>
    </message>
    <message>
        <source>The time cross.</source>
        <translation>Οι χρόνοι επικαλύπτονται.</translation>
    </message>
    <message>
        <source>Test Email successful.</source>
        <translation>Το δοκιμαστικό e-mail στάλθηκε.</translation>
    </message>
    <message>
        <source>Please select backup device.</source>
        <translation>Επιλέξτε τη συσκευή αντιγράφων ασφαλείας.</translation>
    </message>
    <message>
        <source>Backup is complete.</source>
        <translation>Το αντίγραφο ασφαλείας ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>Remote SnapshotFile Backup</source>
        <translation>Αντίγραφο ασφαλείας απομακρυσμένων αρχείων στιγμιότυπων</translation>
    </message>
    <message>
        <source>Remote File Backup</source>
        <translation>Αντίγραφο ασφαλείας απομακρυσμένων αρχείων</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Η αποθήκευση ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>Η επανεκκίνηση ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>Digital Channels number already achieved maximum.</source>
        <translation>Ο αριθμός ψηφιακών καναλιών έφτασε το μέγιστο.</translation>
    </message>
    <message>
        <source>The start time should be earlier than end time.</source>
        <translation>Η ώρα έναρξης πρέπει να είναι πριν από την ώρα λήξης.</translation>
    </message>
    <message>
        <source>No file found!</source>
        <translation>Δεν βρέθηκε αρχείο!</translation>
    </message>
    <message>
        <source>Start 3D position failed.</source>
        <translation>Η έναρξη τρισδιάστατης τοποθέτησης απέτυχε.</translation>
    </message>
    <message>
        <source>Start recording failed.</source>
        <translation>Η έναρξη εγγραφής απέτυχε.</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>Η ενεργοποίηση ήχου απέτυχε.</translation>
    </message>
    <message>
        <source>The disk free space is not enough for recording.</source>
        <translation>Ο ελεύθερος χώρος του δίσκου δεν επαρκεί για εγγραφή.</translation>
    </message>
    <message>
        <source>Please select the physical disk.</source>
        <translation>Επιλέξτε τον φυσικό δίσκο.</translation>
    </message>
    <message>
        <source>Array start to migrate, during the migrate process please do not pull out the physical disks.After migration completes, please reboot the device.</source>
        <translation>Ξεκινά η μετάπτωση της συστοιχίας· κατά τη μετάπτωση μην αφαιρείτε τους φυσικούς δίσκους. Μετά την ολοκλήρωση της μετάπτωσης, επανεκκινήστε τη συσκευή.</translation>
    </message>
    <message>
        <source>Global Spare Disk</source>
        <translation>Καθολικός εφεδρικός δίσκος</translation>
    </message>
    <message>
        <source>Array Spare Disk</source>
        <translation>Εφεδρικός δίσκος συστοιχίας</translation>
    </message>
    <message>
        <source>Raid Disk</source>
        <translation>Δίσκος RAID</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Κοινός δίσκος</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Κανονικό</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Συνδεδεμένο</translation>
    </message>
    <message>
        <source>Disk Lost</source>
        <translation>Απώλεια δίσκου</translation>
    </message>
    <message>
        <source>Out of Line</source>
        <translation>Εκτός σύνδεσης</translation>
    </message>
    <message>
        <source>Demotion</source>
        <translation>Υποβάθμιση</translation>
    </message>
    <message>
        <source>Sub Normal</source>
        <translation>Υποκανονικό</translation>
    </message>
    <message>
        <source>Foreign</source>
        <translation>Ξένο</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Διαγράφηκε</translation>
    </message>
    <message>
        <source>Out off Line</source>
        <translation>Εκτός σύνδεσης</translation>
    </message>
    <message>
        <source>No Task</source>
        <translation>Καμία εργασία</translation>
    </message>
    <message>
        <source>Task Abort</source>
        <translation>Ματαίωση εργασίας</translation>
    </message>
    <message>
        <source>Task Pause</source>
        <translation>Παύση εργασίας</translation>
    </message>
    <message>
        <source>Rebuild</source>
        <translation>Ανακατασκευή</translation>
    </message>
    <message>
        <source>Check Consistency and Fix</source>
        <translation>Έλεγχος συνέπειας και διόρθωση</translation>
    </message>
    <message>
        <source>Check Consistency</source>
        <translation>Έλεγχος συνέπειας</translation>
    </message>
    <message>
        <source>Quick Init</source>
        <translation>Γρήγορη αρχικοποίηση</translation>
    </message>
    <message>
        <source>Background Init</source>
        <translation>Αρχικοποίηση στο παρασκήνιο</translation>
    </message>
    <message>
        <source>Migrate</source>
        <translation>Μετάπτωση</translation>
    </message>
    <message>
        <source>Foreground Init</source>
        <translation>Αρχικοποίηση στο προσκήνιο</translation>
    </message>
    <message>
        <source>Copy Back</source>
        <translation>Αντιγραφή πίσω</translation>
    </message>
    <message>
        <source>Dynamic Decode configuration</source>
        <translation>Διαμόρφωση δυναμικής αποκωδικοποίησης</translation>
    </message>
    <message>
        <source>Start Cycle Decode</source>
        <translation>Έναρξη κυκλικής αποκωδικοποίησης</translation>
    </message>
    <message>
        <source>Start Dynamic Decode</source>
        <translation>Έναρξη δυναμικής αποκωδικοποίησης</translation>
    </message>
    <message>
        <source>Stop Dynamic Decode</source>
        <translation>Διακοπή δυναμικής αποκωδικοποίησης</translation>
    </message>
    <message>
        <source>Stop Cycle Decode</source>
        <translation>Διακοπή κυκλικής αποκωδικοποίησης</translation>
    </message>
    <message>
        <source>Open Decoding Sound</source>
        <translation>Ενεργοποίηση ήχου αποκωδικοποίησης</translation>
    </message>
    <message>
        <source>Stop Decoding Sound</source>
        <translation>Διακοπή ήχου αποκωδικοποίησης</translation>
    </message>
    <message>
        <source>The disk holding the application folder &quot;%1&quot; is full: %2 MB free, at least %3 MB are needed.
Free space on it. The client keeps running; the alarms and logs it cannot write are held
and written when there is room.</source>
        <translation>Ο δίσκος που περιέχει τον φάκελο της εφαρμογής «%1» είναι πλήρης: %2 MB ελεύθερα, απαιτούνται τουλάχιστον %3 MB.
Ελευθερώστε χώρο σε αυτόν. Το πρόγραμμα-πελάτης συνεχίζει να λειτουργεί· οι συναγερμοί και οι καταγραφές που δεν μπορεί να γράψει διατηρούνται
και γράφονται όταν υπάρξει χώρος.</translation>
    </message>
    <message>
        <source>The disk holding the application folder has room again; what was held is written now.</source>
        <translation>Ο δίσκος που περιέχει τον φάκελο της εφαρμογής έχει ξανά χώρο· όσα διατηρήθηκαν γράφονται τώρα.</translation>
    </message>
    <message>
        <source>The device reported an error unknown to the client.</source>
        <translation>Η συσκευή ανέφερε σφάλμα άγνωστο στο πρόγραμμα-πελάτη.</translation>
    </message>
    <message>
        <source>The device did not finish the search in time.</source>
        <translation>Η συσκευή δεν ολοκλήρωσε την αναζήτηση εγκαίρως.</translation>
    </message>
    <message>
        <source>The search stopped at the most entries the client takes.</source>
        <translation>Η αναζήτηση σταμάτησε στον μέγιστο αριθμό εγγραφών που δέχεται το πρόγραμμα-πελάτης.</translation>
    </message>
    <message>
        <source>Please stop download tag first.</source>
        <translation>Διακόψτε πρώτα τη λήψη της ετικέτας.</translation>
    </message>
    <message>
        <source>Start Remote Playback Record</source>
        <translation>Έναρξη εγγραφής απομακρυσμένης αναπαραγωγής</translation>
    </message>
    <message>
        <source>Stop Remote Playback Record</source>
        <translation>Διακοπή εγγραφής απομακρυσμένης αναπαραγωγής</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Κάμερα:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Ώρα έναρξης:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Ώρα διακοπής:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Αναζήτηση</translation>
    </message>
    <message>
        <source>Some device is proceeding voice talk broadcast or voice talk, please stop first.</source>
        <translation>Κάποια συσκευή εκτελεί φωνητική εκπομπή ή ενδοεπικοινωνία, διακόψτε την πρώτα.</translation>
    </message>
    <message>
        <source>No import Configuration File privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα εισαγωγής αρχείου διαμόρφωσης.</translation>
    </message>
    <message>
        <source>Remote setting</source>
        <translation>Απομακρυσμένη ρύθμιση</translation>
    </message>
    <message numerus="yes">
        <source>%n stored password(s) of devices and servers were sealed under another user account and cannot be read by this one. Enter them again in the device settings; until then those devices cannot log in. The stored passwords stay as they are until then.</source>
        <translation>
            <numerusform>%n αποθηκευμένος κωδικός πρόσβασης συσκευής ή διακομιστή σφραγίστηκε σε άλλον λογαριασμό χρήστη και δεν μπορεί να διαβαστεί από αυτόν. Εισαγάγετέ τον ξανά στις ρυθμίσεις της συσκευής· μέχρι τότε η σύνδεση της συσκευής δεν είναι δυνατή. Ο αποθηκευμένος κωδικός παραμένει ως έχει μέχρι τότε.</numerusform>
            <numerusform>%n αποθηκευμένοι κωδικοί πρόσβασης συσκευών και διακομιστών σφραγίστηκαν σε άλλον λογαριασμό χρήστη και δεν μπορούν να διαβαστούν από αυτόν. Εισαγάγετέ τους ξανά στις ρυθμίσεις των συσκευών· μέχρι τότε η σύνδεση αυτών των συσκευών δεν είναι δυνατή. Οι αποθηκευμένοι κωδικοί παραμένουν ως έχουν μέχρι τότε.</numerusform>
        </translation>
    </message>
    <message>
        <source>Email send success</source>
        <translation>Η αποστολή e-mail ολοκληρώθηκε</translation>
    </message>
    <message>
        <source>Email send failed</source>
        <translation>Η αποστολή e-mail απέτυχε</translation>
    </message>
    <message>
        <source>The e-mail address or account is longer than 63 bytes.</source>
        <translation>Η διεύθυνση ή ο λογαριασμός e-mail είναι μεγαλύτερος από 63 byte.</translation>
    </message>
    <message>
        <source>Email send successful.</source>
        <translation>Η αποστολή e-mail ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Αποστολή...</translation>
    </message>
    <message>
        <source>These files of the application folder were missing and were put back from the installation:
%1</source>
        <translation>Αυτά τα αρχεία του φακέλου της εφαρμογής έλειπαν και επαναφέρθηκαν από την εγκατάσταση:
%1</translation>
    </message>
    <message>
        <source>These files of the application folder are missing or damaged and could not be put back:
%1
Free space on its disk and start the client again.</source>
        <translation>Αυτά τα αρχεία του φακέλου της εφαρμογής λείπουν ή είναι κατεστραμμένα και δεν ήταν δυνατό να επαναφερθούν:
%1
Ελευθερώστε χώρο στον δίσκο και ξεκινήστε ξανά το πρόγραμμα.</translation>
    </message>
    <message>
        <source>%1 (the file found is kept as %2)</source>
        <translation>%1 (το αρχείο που βρέθηκε φυλάσσεται ως %2)</translation>
    </message>
    <message>
        <source>These files of the application folder differed from the installation&apos;s and were replaced by its copies:
%1</source>
        <translation>Αυτά τα αρχεία του φακέλου της εφαρμογής διέφεραν από της εγκατάστασης και αντικαταστάθηκαν από τα αντίγραφά της:
%1</translation>
    </message>
    <message>
        <source>These files of the application folder were cut short (shorter than the installation&apos;s, or ending in zeros:
a copy stopped by a full disk, or a power loss) and were put back from the installation:
%1</source>
        <translation>Αυτά τα αρχεία του φακέλου της εφαρμογής ήταν κομμένα (μικρότερα από της εγκατάστασης ή με μηδενικά στο τέλος:
αντιγραφή που σταμάτησε λόγω γεμάτου δίσκου ή διακοπής ρεύματος) και επαναφέρθηκαν από την εγκατάσταση:
%1</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; of the application folder is a link to &quot;%2&quot;.
The client writes nothing through it, so these of its files, missing or other than the installation&apos;s, were left as they are:
%3</source>
        <translation>Ο φάκελος «%1» του φακέλου της εφαρμογής είναι σύνδεσμος προς «%2».
Το πρόγραμμα-πελάτης δεν γράφει τίποτα μέσω αυτού, οπότε αυτά τα αρχεία του, που λείπουν ή διαφέρουν από της εγκατάστασης, έμειναν ως έχουν:
%3</translation>
    </message>
    <message>
        <source>The installation&apos;s own copies of these files are damaged (they do not match its list of shipped files),
so the application folder&apos;s could not be put back from them:
%1
Install the client again.</source>
        <translation>Τα αντίγραφα αυτών των αρχείων στην ίδια την εγκατάσταση είναι κατεστραμμένα (δεν ταιριάζουν με τη λίστα των αρχείων της),
οπότε τα αρχεία του φακέλου της εφαρμογής δεν ήταν δυνατό να επαναφερθούν από αυτά:
%1
Εγκαταστήστε ξανά το πρόγραμμα-πελάτη.</translation>
    </message>
</context>
<context>
    <name>RightCheck</name>
    <message>
        <source>No preview privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα προεπισκόπησης.</translation>
    </message>
    <message>
        <source>No PTZ control privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα ελέγχου PTZ.</translation>
    </message>
    <message>
        <source>No snapshot privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα στιγμιότυπου.</translation>
    </message>
    <message>
        <source>No record privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα εγγραφής.</translation>
    </message>
    <message>
        <source>No camera configure privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα διαμόρφωσης κάμερας.</translation>
    </message>
    <message>
        <source>No remote playback privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα απομακρυσμένης αναπαραγωγής.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα απομακρυσμένης λήψης.</translation>
    </message>
    <message>
        <source>No playback video file privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα αναπαραγωγής αρχείων βίντεο.</translation>
    </message>
    <message>
        <source>No voice talk privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα ενδοεπικοινωνίας.</translation>
    </message>
    <message>
        <source>No synchronize time privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα συγχρονισμού ώρας.</translation>
    </message>
    <message>
        <source>No local snapshot file backup privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα αντιγράφου ασφαλείας τοπικών αρχείων στιγμιότυπων.</translation>
    </message>
    <message>
        <source>No local record file backup privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα αντιγράφου ασφαλείας τοπικών αρχείων εγγραφής.</translation>
    </message>
    <message>
        <source>No audio broadcast privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα εκπομπής ήχου.</translation>
    </message>
    <message>
        <source>No Emap config privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα διαμόρφωσης χάρτη.</translation>
    </message>
    <message>
        <source>Some camera don&apos;t have preview privilege.</source>
        <translation>Ορισμένες κάμερες δεν έχουν δικαίωμα προεπισκόπησης.</translation>
    </message>
    <message>
        <source>Camera don&apos;t have preview privilege.</source>
        <translation>Η κάμερα δεν έχει δικαίωμα προεπισκόπησης.</translation>
    </message>
</context>
<context>
    <name>SMSConfigUi</name>
    <message>
        <source>Stream Media Server Config</source>
        <translation>Διαμόρφωση διακομιστή ροής</translation>
    </message>
    <message>
        <source>Port Config</source>
        <translation>Διαμόρφωση θυρών</translation>
    </message>
    <message>
        <source>RTSP listen Port:</source>
        <translation>Θύρα ακρόασης RTSP:</translation>
    </message>
    <message>
        <source>Private Port:</source>
        <translation>Ιδιωτική θύρα:</translation>
    </message>
    <message>
        <source>Port pool upper limit:</source>
        <translation>Ανώτατο όριο δεξαμενής θυρών:</translation>
    </message>
    <message>
        <source>Port pool lower limit:</source>
        <translation>Κατώτατο όριο δεξαμενής θυρών:</translation>
    </message>
    <message>
        <source>Channel Config</source>
        <translation>Διαμόρφωση καναλιών</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Ομάδα:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Κάμερα:</translation>
    </message>
</context>
<context>
    <name>SMSModel</name>
    <message>
        <source>Nick Name</source>
        <translation>Ψευδώνυμο</translation>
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
        <translation>Όλα</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Δευτέρα</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Παρασκευή</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Τρίτη</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Σάββατο</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Τετάρτη</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Κυριακή</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Πέμπτη</translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation>Αργία</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
</context>
<context>
    <name>ScheduleFrame</name>
    <message>
        <source>Holiday</source>
        <translation>Αργία</translation>
    </message>
</context>
<context>
    <name>ScheduleWidget</name>
    <message>
        <source>Template %1</source>
        <translation>Πρότυπο %1</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Συνεχής</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Συμβάν</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Εντολή</translation>
    </message>
    <message>
        <source>EventCommand</source>
        <translation>Συμβάν και εντολή</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Άλλα</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Κίνηση</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Συναγερμός</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Επεξεργασία</translation>
    </message>
    <message>
        <source>Templates Select</source>
        <translation>Επιλογή προτύπου</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Schedule Capture</source>
        <translation>Καταγραφή εικόνας κατά πρόγραμμα</translation>
    </message>
    <message>
        <source>Event Capture</source>
        <translation>Καταγραφή εικόνας σε συμβάν</translation>
    </message>
    <message>
        <source>Day Template</source>
        <translation>Ημερήσιο πρότυπο</translation>
    </message>
    <message>
        <source>Business Day</source>
        <translation>Εργάσιμη ημέρα</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Προσαρμογή</translation>
    </message>
    <message>
        <source>Alarm Template</source>
        <translation>Πρότυπο συναγερμού</translation>
    </message>
    <message>
        <source>Template%1</source>
        <translation>Πρότυπο%1</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Αφαίρεση</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Διαγραφή όλων</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Αντιγραφή σε</translation>
    </message>
    <message>
        <source>Templates Edit</source>
        <translation>Επεξεργασία προτύπων</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Template name cannot be empty.</source>
        <translation>Το όνομα του προτύπου δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>Template name already exist.</source>
        <translation>Αυτό το όνομα προτύπου υπάρχει ήδη.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Schedule template was modified, do you want to save now?</source>
        <translation>Το πρότυπο προγράμματος τροποποιήθηκε, θέλετε να το αποθηκεύσετε τώρα;</translation>
    </message>
    <message>
        <source>Do you want to change template?</source>
        <translation>Θέλετε να αλλάξετε πρότυπο;</translation>
    </message>
</context>
<context>
    <name>Starters</name>
    <message>
        <source>starts preview failed.</source>
        <translation>Η έναρξη προεπισκόπησης απέτυχε.</translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 playback, stop playback!</source>
        <translation>Παρουσιάστηκε σφάλμα κατά την αναπαραγωγή της κάμερας %1, διακοπή αναπαραγωγής!</translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 download, stop download!</source>
        <translation>Παρουσιάστηκε σφάλμα κατά τη λήψη της κάμερας %1, διακοπή λήψης!</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>Η έναρξη απομακρυσμένης αναπαραγωγής απέτυχε!</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>Το στιγμιότυπο απέτυχε.</translation>
    </message>
</context>
<context>
    <name>StatusMoreWidget</name>
    <message>
        <source>User:</source>
        <translation>Χρήστης:</translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation>Τύπος χρήστη:</translation>
    </message>
    <message>
        <source>Login Time:</source>
        <translation>Ώρα σύνδεσης:</translation>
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
        <translation>Δίκτυο</translation>
    </message>
    <message>
        <source>System resource not enough, all preview will stopped.</source>
        <translation>Οι πόροι συστήματος δεν επαρκούν, όλες οι προεπισκοπήσεις θα διακοπούν.</translation>
    </message>
</context>
<context>
    <name>StreamComboModel</name>
    <message>
        <source>All Camera</source>
        <translation>Όλες οι κάμερες</translation>
    </message>
</context>
<context>
    <name>UserModel</name>
    <message>
        <source>Super User</source>
        <translation>Υπερχρήστης</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Διαχειριστής</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Χειριστής</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Αρ.</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Όνομα χρήστη</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Τύπος</translation>
    </message>
    <message>
        <source>All User</source>
        <translation>Όλοι οι χρήστες</translation>
    </message>
</context>
<context>
    <name>Vantic</name>
    <message>
        <source>Control
Panel</source>
        <translation>Πίνακας
ελέγχου</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Πίνακας ελέγχου</translation>
    </message>
    <message>
        <source>Main
View</source>
        <translation>Κύρια
προβολή</translation>
    </message>
    <message>
        <source>Main View</source>
        <translation>Κύρια προβολή</translation>
    </message>
    <message>
        <source>Main View(2)</source>
        <translation>Κύρια προβολή (2)</translation>
    </message>
    <message>
        <source>Main View(3)</source>
        <translation>Κύρια προβολή (3)</translation>
    </message>
    <message>
        <source>Main View(4)</source>
        <translation>Κύρια προβολή (4)</translation>
    </message>
    <message>
        <source>Emap
View</source>
        <translation>Προβολή
χάρτη</translation>
    </message>
    <message>
        <source>Emap View</source>
        <translation>Προβολή χάρτη</translation>
    </message>
    <message>
        <source>Event
Search</source>
        <translation>Αναζήτηση
συμβάντων</translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation>Αναζήτηση συμβάντων</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Αναπαραγωγή</translation>
    </message>
    <message>
        <source>Camera
Import</source>
        <translation>Εισαγωγή
καμερών</translation>
    </message>
    <message>
        <source>Camera Import</source>
        <translation>Εισαγωγή καμερών</translation>
    </message>
    <message>
        <source>Local
Log Search</source>
        <translation>Αναζήτηση
τοπικής καταγραφής</translation>
    </message>
    <message>
        <source>Local Log Search</source>
        <translation>Αναζήτηση τοπικών αρχείων καταγραφής</translation>
    </message>
    <message>
        <source>User
Management</source>
        <translation>Διαχείριση
χρηστών</translation>
    </message>
    <message>
        <source>User Management</source>
        <translation>Διαχείριση χρηστών</translation>
    </message>
    <message>
        <source>Device
Management</source>
        <translation>Διαχείριση
συσκευών</translation>
    </message>
    <message>
        <source>Device Management</source>
        <translation>Διαχείριση συσκευών</translation>
    </message>
    <message>
        <source>Camera
Configuration</source>
        <translation>Διαμόρφωση
κάμερας</translation>
    </message>
    <message>
        <source>Camera Configuration</source>
        <translation>Διαμόρφωση κάμερας</translation>
    </message>
    <message>
        <source>System
Option</source>
        <translation>Επιλογές
συστήματος</translation>
    </message>
    <message>
        <source>System Option</source>
        <translation>Επιλογές συστήματος</translation>
    </message>
    <message>
        <source>Alarm
Event</source>
        <translation>Συμβάντα
συναγερμού</translation>
    </message>
    <message>
        <source>Alarm Event</source>
        <translation>Συμβάντα συναγερμού</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>Διακοπή προεπισκόπησης</translation>
    </message>
    <message>
        <source>Start Preview</source>
        <translation>Έναρξη προεπισκόπησης</translation>
    </message>
    <message>
        <source>Set Armed</source>
        <translation>Όπλιση</translation>
    </message>
    <message>
        <source>Set Unarmed</source>
        <translation>Αφόπλιση</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Προεπισκόπηση</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>Έλεγχος PTZ</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Στιγμιότυπο</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Εγγραφή</translation>
    </message>
    <message>
        <source>Playback Remote File</source>
        <translation>Αναπαραγωγή απομακρυσμένων αρχείων</translation>
    </message>
    <message>
        <source>Download Remote File</source>
        <translation>Λήψη απομακρυσμένων αρχείων</translation>
    </message>
    <message>
        <source>Remote Record</source>
        <translation>Απομακρυσμένη εγγραφή</translation>
    </message>
    <message>
        <source>Voice Talk</source>
        <translation>Ενδοεπικοινωνία</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Συγχρονισμός ώρας</translation>
    </message>
    <message>
        <source>Backup Local Snapshot File</source>
        <translation>Αντίγραφα τοπικών στιγμιοτύπων</translation>
    </message>
    <message>
        <source>Backup Local Record File</source>
        <translation>Αντίγραφα τοπ. αρχείων εγγραφής</translation>
    </message>
    <message>
        <source>Device Parameter Configuration</source>
        <translation>Διαμόρφωση παραμέτρων συσκευών</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Εκπομπή</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Αποστολή e-mail</translation>
    </message>
    <message>
        <source>Set Record Schedule</source>
        <translation>Ορισμός προγράμματος εγγραφής</translation>
    </message>
    <message>
        <source>Group Management</source>
        <translation>Διαχείριση ομάδων</translation>
    </message>
    <message>
        <source>Close Software</source>
        <translation>Κλείσιμο λογισμικού</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>Ρύθμιση τοπικών παραμέτρων</translation>
    </message>
    <message>
        <source>Emap Parameter Configuration</source>
        <translation>Διαμόρφωση παραμέτρων χαρτών</translation>
    </message>
    <message>
        <source>Import | Export Configuration File</source>
        <translation>Εισαγωγή | εξαγωγή αρχείου διαμόρφωσης</translation>
    </message>
    <message>
        <source>Operator All Logs</source>
        <translation>Διαχείριση όλων των καταγραφών</translation>
    </message>
    <message>
        <source>Operator All Users</source>
        <translation>Διαχείριση όλων των χρηστών</translation>
    </message>
    <message>
        <source>Operate TVwall</source>
        <translation>Χειρισμός τοίχου οθονών</translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation>Διαχείριση διακομιστών ροής</translation>
    </message>
    <message>
        <source>Stream Media Server</source>
        <translation>Διακομιστής ροής</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>Διαχείριση NVR</translation>
    </message>
    <message>
        <source>Decoder Management</source>
        <translation>Διαχείριση αποκωδικοποιητών</translation>
    </message>
    <message>
        <source>TVwall Parameter Configuration</source>
        <translation>Διαμόρφωση παραμέτρων τοίχου οθονών</translation>
    </message>
    <message>
        <source>NVR number already achieved maximum.</source>
        <translation>Ο αριθμός NVR έφτασε το μέγιστο.</translation>
    </message>
    <message>
        <source>NVR
Management</source>
        <translation>Διαχείριση
NVR</translation>
    </message>
    <message>
        <source>Stream Media
Server</source>
        <translation>Διακομιστής
ροής</translation>
    </message>
    <message>
        <source>TV
Wall</source>
        <translation>Τοίχος
οθονών</translation>
    </message>
    <message>
        <source>TV Wall</source>
        <translation>Τοίχος οθονών</translation>
    </message>
</context>
<context>
    <name>Vantic::CDBExportThread</name>
    <message>
        <source>Failed to export the database, can not operate file. </source>
        <translation>Η εξαγωγή της βάσης δεδομένων απέτυχε, δεν είναι δυνατός ο χειρισμός του αρχείου. </translation>
    </message>
    <message>
        <source>Failed to export the database, can not operate dir. </source>
        <translation>Η εξαγωγή της βάσης δεδομένων απέτυχε, δεν είναι δυνατός ο χειρισμός του φακέλου. </translation>
    </message>
    <message>
        <source>Failed to export the database, database file does not exist. </source>
        <translation>Η εξαγωγή της βάσης δεδομένων απέτυχε, το αρχείο της βάσης δεδομένων δεν υπάρχει. </translation>
    </message>
    <message>
        <source>Failed to export the database, database file are not operated. </source>
        <translation>Η εξαγωγή της βάσης δεδομένων απέτυχε, τα αρχεία της βάσης δεδομένων δεν υποβλήθηκαν σε επεξεργασία. </translation>
    </message>
    <message>
        <source>Failed to export the database, failed to compress database files. Error code: </source>
        <translation>Η εξαγωγή της βάσης δεδομένων απέτυχε, η συμπίεση των αρχείων απέτυχε. Κωδικός σφάλματος: </translation>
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
        <translation>Η συσκευή δεν απάντησε.</translation>
    </message>
    <message>
        <source>The device is still busy with the cancelled request. Please try again later.</source>
        <translation>Η συσκευή επεξεργάζεται ακόμη το αίτημα που ακυρώθηκε. Δοκιμάστε ξανά αργότερα.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Ακυρώθηκε.</translation>
    </message>
    <message>
        <source>The device did not answer. The change may still take effect.</source>
        <translation>Η συσκευή δεν απάντησε. Η αλλαγή μπορεί να εφαρμοστεί ακόμη.</translation>
    </message>
    <message>
        <source>Cancelled before the device answered. The change may still take effect.</source>
        <translation>Ακυρώθηκε πριν απαντήσει η συσκευή. Η αλλαγή μπορεί να εφαρμοστεί ακόμη.</translation>
    </message>
    <message>
        <source>The device is still busy with an earlier request. Nothing was sent.</source>
        <translation>Η συσκευή επεξεργάζεται ακόμη προηγούμενο αίτημα. Δεν στάλθηκε τίποτα.</translation>
    </message>
    <message>
        <source>Cancelled. Nothing was sent to the device.</source>
        <translation>Ακυρώθηκε. Δεν στάλθηκε τίποτα στη συσκευή.</translation>
    </message>
</context>
<context>
    <name>CDeviceConfig</name>
    <message>
        <source>Login failed!</source>
        <translation>Η σύνδεση απέτυχε!</translation>
    </message>
    <message>
        <source>Device Parameters</source>
        <translation>Παράμετροι συσκευής</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Περιμένετε...</translation>
    </message>
    <message>
        <source>PTZ Mode</source>
        <translation>Λειτουργία PTZ</translation>
    </message>
    <message>
        <source>Alarm Box Mode</source>
        <translation>Λειτουργία πίνακα συναγερμού</translation>
    </message>
    <message>
        <source>HDD Fault</source>
        <translation>Βλάβη HDD</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>Διακοπή δικτύου</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>Μη εξουσιοδοτημένη πρόσβαση</translation>
    </message>
    <message>
        <source>Pir Alarm</source>
        <translation>Συναγερμός PIR</translation>
    </message>
    <message>
        <source>Wireless Alarm</source>
        <translation>Ασύρματος συναγερμός</translation>
    </message>
    <message>
        <source>Emergency Alarm</source>
        <translation>Συναγερμός έκτακτης ανάγκης</translation>
    </message>
    <message>
        <source>Display device information, </source>
        <translation>Εμφάνιση πληροφοριών συσκευής, </translation>
    </message>
    <message>
        <source>Configure general parameters of device </source>
        <translation>Διαμόρφωση γενικών παραμέτρων συσκευής </translation>
    </message>
    <message>
        <source>Configure channel parameters of a device </source>
        <translation>Διαμόρφωση παραμέτρων καναλιών συσκευής </translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Ανάγνωση...</translation>
    </message>
    <message>
        <source>Send:%1kbps</source>
        <translation>Αποστολή: %1 kbps</translation>
    </message>
    <message>
        <source>Rev:%1kbps</source>
        <translation>Λήψη: %1 kbps</translation>
    </message>
    <message>
        <source>Save failed, Reason:User ID is error.</source>
        <translation>Η αποθήκευση απέτυχε, αιτία: λανθασμένο ID χρήστη.</translation>
    </message>
    <message>
        <source>Save failed, Reason:No privilege.</source>
        <translation>Η αποθήκευση απέτυχε, αιτία: δεν υπάρχει δικαίωμα.</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Αποθήκευση...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>Save failed! Error item:</source>
        <translation>Η αποθήκευση απέτυχε! Εσφαλμένο στοιχείο:</translation>
    </message>
    <message>
        <source>IPC Password </source>
        <translation>Κωδικός πρόσβασης IPC </translation>
    </message>
    <message>
        <source>IPC NetConfig </source>
        <translation>Δίκτυο IPC </translation>
    </message>
    <message>
        <source>Channels </source>
        <translation>Κανάλια </translation>
    </message>
    <message>
        <source>General </source>
        <translation>Γενικά </translation>
    </message>
    <message>
        <source>Scaling parameters,device does not support</source>
        <translation>Παράμετροι κλίμακας, δεν υποστηρίζονται από τη συσκευή</translation>
    </message>
    <message>
        <source>Scaling parameters</source>
        <translation>Παράμετροι κλίμακας</translation>
    </message>
    <message>
        <source>Synronous </source>
        <translation>Συγχρονισμός </translation>
    </message>
    <message>
        <source>Custom Protocol Manage</source>
        <translation>Διαχείριση προσαρμοσμένων πρωτοκόλλων</translation>
    </message>
    <message>
        <source>Poe IP</source>
        <translation>IP PoE</translation>
    </message>
    <message>
        <source>Network </source>
        <translation>Δίκτυο </translation>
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
        <translation>Θερινή ώρα </translation>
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
        <translation>Αραίωση καρέ HDD</translation>
    </message>
    <message>
        <source>DDNS </source>
        <translation>DDNS </translation>
    </message>
    <message>
        <source>Alarm In </source>
        <translation>Είσοδος συναγερμού </translation>
    </message>
    <message>
        <source>Alarm Out </source>
        <translation>Έξοδος συναγερμού </translation>
    </message>
    <message>
        <source>Other Alarm</source>
        <translation>Άλλος συναγερμός</translation>
    </message>
    <message>
        <source>User </source>
        <translation>Χρήστης </translation>
    </message>
    <message>
        <source>HDD </source>
        <translation>HDD </translation>
    </message>
    <message>
        <source>eSATA/miniSAS Config </source>
        <translation>Διαμόρφ. eSATA/miniSAS </translation>
    </message>
    <message>
        <source>Storage Mode </source>
        <translation>Λειτουργία αποθήκευσης </translation>
    </message>
    <message>
        <source>NFS </source>
        <translation>NFS </translation>
    </message>
    <message>
        <source>HDD Group </source>
        <translation>Ομάδα HDD </translation>
    </message>
    <message>
        <source>HDD Quota </source>
        <translation>Όριο HDD </translation>
    </message>
    <message>
        <source>Exception </source>
        <translation>Σφάλμα </translation>
    </message>
    <message>
        <source>Other </source>
        <translation>Άλλα </translation>
    </message>
    <message>
        <source>Holiday </source>
        <translation>Αργία </translation>
    </message>
    <message>
        <source>ZeroCamera</source>
        <translation>Μηδενική κάμερα</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
        <translation>Η αποθήκευση ολοκληρώθηκε. Οι παράμετροι θα ισχύσουν μετά την επανεκκίνηση της συσκευής. Επανεκκίνηση τώρα;</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Η αποθήκευση ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>The parameters will take effect after rebooting device, reboot now?</source>
        <translation>Οι παράμετροι θα ισχύσουν μετά την επανεκκίνηση της συσκευής. Επανεκκίνηση τώρα;</translation>
    </message>
    <message>
        <source>Save settings successful. Device is rebooting now...</source>
        <translation>Οι ρυθμίσεις αποθηκεύτηκαν. Η συσκευή επανεκκινείται τώρα...</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Η επανεκκίνηση απέτυχε!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Rebooting...</source>
        <translation>Επανεκκίνηση...</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>Η επανεκκίνηση ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>Device No. range is 1-255.</source>
        <translation>Ο αρ. συσκευής πρέπει να είναι από 1 έως 255.</translation>
    </message>
    <message>
        <source>Device name cannot be empty.</source>
        <translation>Το όνομα συσκευής δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>Η διεύθυνση IP δεν είναι σωστή.</translation>
    </message>
    <message>
        <source>Device port range is 2000-65535.</source>
        <translation>Η θύρα της συσκευής πρέπει να είναι από 2000 έως 65535.</translation>
    </message>
    <message>
        <source>Subnet mask address cannot be empty.</source>
        <translation>Η διεύθυνση της μάσκας υποδικτύου δεν μπορεί να είναι κενή.</translation>
    </message>
    <message>
        <source>Subnet mask address is not correct.</source>
        <translation>Η διεύθυνση της μάσκας υποδικτύου δεν είναι σωστή.</translation>
    </message>
    <message>
        <source>Default gateway cannot be empty.</source>
        <translation>Η προεπιλεγμένη πύλη δεν μπορεί να είναι κενή.</translation>
    </message>
    <message>
        <source>Default gateway is not correct.</source>
        <translation>Η προεπιλεγμένη πύλη δεν είναι σωστή.</translation>
    </message>
    <message>
        <source>Multicast address is not correct.</source>
        <translation>Η διεύθυνση multicast δεν είναι σωστή.</translation>
    </message>
    <message>
        <source>Http port range is 1-65535.</source>
        <translation>Η θύρα HTTP πρέπει να είναι από 1 έως 65535.</translation>
    </message>
    <message>
        <source>Rtsp port range should be 554 or 1024-65535.</source>
        <translation>Η θύρα RTSP πρέπει να είναι 554 ή από 1024 έως 65535.</translation>
    </message>
    <message>
        <source>MTU ranges from 500 to 9676.</source>
        <translation>Το MTU πρέπει να είναι από 500 έως 9676.</translation>
    </message>
    <message>
        <source>The month of DST start time and end time are the same. Operation failed.</source>
        <translation>Ο μήνας έναρξης και λήξης της θερινής ώρας είναι ο ίδιος. Η λειτουργία απέτυχε.</translation>
    </message>
    <message>
        <source>Do you want to exit the modified settings?</source>
        <translation>Θέλετε να κάνετε έξοδο χωρίς αποθήκευση των τροποποιημένων ρυθμίσεων;</translation>
    </message>
    <message>
        <source>Do you want to save the modified settings?</source>
        <translation>Θέλετε να αποθηκεύσετε τις τροποποιημένες ρυθμίσεις;</translation>
    </message>
    <message>
        <source>Off Line</source>
        <translation>Εκτός σύνδεσης</translation>
    </message>
    <message>
        <source>Wireless Alarm %1</source>
        <translation>Ασύρματος συναγερμός %1</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Τοπικό</translation>
    </message>
    <message>
        <source>Device No. ranges from 1 to 255.</source>
        <translation>Ο αρ. συσκευής πρέπει να είναι από 1 έως 255.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Απενεργοποίηση</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ενεργοποίηση</translation>
    </message>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>Η θύρα της συσκευής πρέπει να είναι από 2000 έως 65535.</translation>
    </message>
    <message>
        <source>Http port ranges from 1 to 65535.</source>
        <translation>Η θύρα HTTP πρέπει να είναι από 1 έως 65535.</translation>
    </message>
    <message>
        <source>Rtsp port ranges from 1024 to 65535 or 554.</source>
        <translation>Η θύρα RTSP πρέπει να είναι από 1024 έως 65535 ή 554.</translation>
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
        <translation>10M/100M/1000M Αυτόματο</translation>
    </message>
    <message>
        <source>1000M Full-Dup</source>
        <translation>1000M Full-Duplex</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Προσαρμογή</translation>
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
        <translation>5 δευτ.</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10 δευτ.</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30 δευτ.</translation>
    </message>
    <message>
        <source>1m</source>
        <translation>1 λεπ.</translation>
    </message>
    <message>
        <source>2m</source>
        <translation>2 λεπ.</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5 λεπ.</translation>
    </message>
    <message>
        <source>10m</source>
        <translation>10 λεπ.</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Χειροκίνητα</translation>
    </message>
    <message>
        <source>HDD Full</source>
        <translation>Πλήρες HDD</translation>
    </message>
    <message>
        <source>IP Address Conflict</source>
        <translation>Διένεξη διεύθυνσης IP</translation>
    </message>
    <message>
        <source>Video Out Standard Mismatch</source>
        <translation>Ασυμφωνία προτύπου εξόδου βίντεο</translation>
    </message>
    <message>
        <source>Video Signal Exception</source>
        <translation>Σφάλμα σήματος βίντεο</translation>
    </message>
    <message>
        <source>Record | Capture Exception</source>
        <translation>Σφάλμα εγγραφής | καταγραφής εικόνας</translation>
    </message>
    <message>
        <source>Array Exception</source>
        <translation>Σφάλμα συστοιχίας</translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch</source>
        <translation>Ασυμφωνία ανάλυσης εισόδου/εγγραφής</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Όλα</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Ξεκλείδωτο</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Κλειδωμένο</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Κανονικό</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Κίνηση</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Συναγερμός</translation>
    </message>
    <message>
        <source>Alarm | Motion</source>
        <translation>Συναγερμός | Κίνηση</translation>
    </message>
    <message>
        <source>Alarm &amp; Motion</source>
        <translation>Συναγερμός και κίνηση</translation>
    </message>
    <message>
        <source>Continuous Capture</source>
        <translation>Συνεχής καταγραφή εικόνας</translation>
    </message>
    <message>
        <source>PIR Alarm</source>
        <translation>Συναγερμός PIR</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Καταγραφή εικόνας</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Όνομα αρχείου</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Μέγεθος</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Ώρα έναρξης</translation>
    </message>
    <message>
        <source>Stop Time</source>
        <translation>Ώρα διακοπής</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Προβολή</translation>
    </message>
    <message>
        <source>By Type</source>
        <translation>Κατά τύπο</translation>
    </message>
    <message>
        <source>By Time</source>
        <translation>Κατά ώρα</translation>
    </message>
    <message>
        <source>By Type and Time</source>
        <translation>Κατά τύπο και ώρα</translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation>Ώρα λειτουργίας</translation>
    </message>
    <message>
        <source>Major Type</source>
        <translation>Κύριος τύπος</translation>
    </message>
    <message>
        <source>Minor Type</source>
        <translation>Δευτερεύων τύπος</translation>
    </message>
    <message>
        <source>Remote Operator</source>
        <translation>Απομακρυσμένος χειριστής</translation>
    </message>
    <message>
        <source>Local Operator</source>
        <translation>Τοπικός χειριστής</translation>
    </message>
    <message>
        <source>Remote Host Address</source>
        <translation>Διεύθυνση απομακρυσμένου κεντρικού υπολογιστή</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Όνομα καναλιού</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Περιγραφή</translation>
    </message>
    <message>
        <source>30m</source>
        <translation>30 λεπ.</translation>
    </message>
    <message>
        <source>60m</source>
        <translation>60 λεπ.</translation>
    </message>
    <message>
        <source>90m</source>
        <translation>90 λεπ.</translation>
    </message>
    <message>
        <source>120m</source>
        <translation>120 λεπ.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Κανένα</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Μονό</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Ζυγό</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Λογισμικό</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Υλικό</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Πίνακας ελέγχου</translation>
    </message>
    <message>
        <source>Transparent Channel</source>
        <translation>Διαφανές κανάλι</translation>
    </message>
    <message>
        <source>Open Upgrade File</source>
        <translation>Άνοιγμα αρχείου αναβάθμισης</translation>
    </message>
    <message>
        <source>Upgrade Files</source>
        <translation>Αρχεία αναβάθμισης</translation>
    </message>
    <message>
        <source>HDD No.</source>
        <translation>Αρ. HDD</translation>
    </message>
    <message>
        <source>Disk Driver</source>
        <translation>Μονάδα δίσκου</translation>
    </message>
    <message>
        <source>Capacity(MB)</source>
        <translation>Χωρητ. (MB)</translation>
    </message>
    <message>
        <source>Free Space(MB)</source>
        <translation>Ελεύθ. (MB)</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Τύπος</translation>
    </message>
    <message>
        <source>HDD Array No.</source>
        <translation>Αρ. ομάδας HDD</translation>
    </message>
    <message>
        <source>Attribute</source>
        <translation>Χαρακτηριστικό</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Όνομα χρήστη</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Προτεραιότητα</translation>
    </message>
    <message>
        <source> IP Address</source>
        <translation> Διεύθυνση IP</translation>
    </message>
    <message>
        <source> Physical Address</source>
        <translation> Φυσική διεύθυνση</translation>
    </message>
    <message>
        <source>%1Kbps</source>
        <translation>%1Kbps</translation>
    </message>
    <message>
        <source>Full Frame</source>
        <translation>Πλήρες καρέ</translation>
    </message>
    <message>
        <source>No Switch</source>
        <translation>Χωρίς εναλλαγή</translation>
    </message>
    <message>
        <source>20s</source>
        <translation>20 δευτ.</translation>
    </message>
    <message>
        <source>60s</source>
        <translation>60 δευτ.</translation>
    </message>
    <message>
        <source>120s</source>
        <translation>120 δευτ.</translation>
    </message>
    <message>
        <source>300s</source>
        <translation>300 δευτ.</translation>
    </message>
    <message>
        <source>Device port ranges from 0 to 65535.</source>
        <translation>Η θύρα της συσκευής πρέπει να είναι από 0 έως 65535.</translation>
    </message>
    <message>
        <source>including device type, channel number, HDD number, etc.</source>
        <translation>συμπεριλαμβανομένων τύπου συσκευής, αριθμού καναλιών, αριθμού HDD κ.λπ.</translation>
    </message>
    <message>
        <source>(e.g., device name, device number, etc.).</source>
        <translation>(π.χ. όνομα συσκευής, αριθμός συσκευής κ.λπ.).</translation>
    </message>
    <message>
        <source>(e.g., enable/disable analog camera, add/modify/delete IP camera, etc.).</source>
        <translation>(π.χ. ενεργοπ./απενεργοπ. αναλογικής κάμερας, προσθήκη/τροποποίηση/διαγραφή κάμερας IP κ.λπ.).</translation>
    </message>
    <message>
        <source>Configure network parameters </source>
        <translation>Διαμόρφωση παραμέτρων δικτύου </translation>
    </message>
    <message>
        <source>(e.g., IP address, port, etc.).</source>
        <translation>(π.χ. διεύθυνση IP, θύρα κ.λπ.).</translation>
    </message>
    <message>
        <source>Configure alarm input/output parameters </source>
        <translation>Διαμόρφωση παραμέτρων εισόδων/εξόδων συναγερμού </translation>
    </message>
    <message>
        <source>(e.g., alarm triggered actions, arming schedule of alarm input/output, etc.).</source>
        <translation>(π.χ. ενέργειες συναγερμού, πρόγραμμα όπλισης εισόδων/εξόδων συναγερμού κ.λπ.).</translation>
    </message>
    <message>
        <source>Add, modify and delete the user.</source>
        <translation>Προσθήκη, τροποποίηση και διαγραφή χρηστών.</translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation>Εκχώρηση δικαιωμάτων λειτουργίας σε κάθε χρήστη.</translation>
    </message>
    <message>
        <source>Configure HDD parameters.</source>
        <translation>Διαμόρφωση παραμέτρων HDD.</translation>
    </message>
    <message>
        <source>Configure the device exception triggered actions for each exception type.</source>
        <translation>Διαμόρφωση των ενεργειών που ενεργοποιεί κάθε τύπος σφάλματος της συσκευής.</translation>
    </message>
    <message>
        <source>Search and view the record files of a device.</source>
        <translation>Αναζήτηση και προβολή αρχείων εγγραφής μιας συσκευής.</translation>
    </message>
    <message>
        <source>Search and view logs.</source>
        <translation>Αναζήτηση και προβολή αρχείων καταγραφής.</translation>
    </message>
    <message>
        <source>Configure other parameters. </source>
        <translation>Διαμόρφωση άλλων παραμέτρων. </translation>
    </message>
    <message>
        <source>Zero channel settings.</source>
        <translation>Ρυθμίσεις μηδενικού καναλιού.</translation>
    </message>
    <message>
        <source>Holiday settings.</source>
        <translation>Ρυθμίσεις αργιών.</translation>
    </message>
    <message>
        <source>Network Resource Usage.</source>
        <translation>Χρήση πόρων δικτύου.</translation>
    </message>
    <message>
        <source>Configure ATM parameters.</source>
        <translation>Διαμόρφωση παραμέτρων ATM.</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Λειτουργία</translation>
    </message>
    <message>
        <source>Normal Status</source>
        <translation>Κανονική</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Ακατέργαστο</translation>
    </message>
    <message>
        <source>SMART State</source>
        <translation>Κατάσταση SMART</translation>
    </message>
    <message>
        <source>Unmatched</source>
        <translation>Ασυμφωνία</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Αναστολή</translation>
    </message>
    <message>
        <source>Normal and Scalable</source>
        <translation>Κανονικό/επεκτάσιμο</translation>
    </message>
    <message>
        <source>No HDD Found </source>
        <translation>Δεν βρέθηκε HDD </translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Ενεργό</translation>
    </message>
    <message>
        <source>Hibernation</source>
        <translation>Αδρανοποίηση</translation>
    </message>
    <message>
        <source>Hibernation Error</source>
        <translation>Σφάλμα αδρανοποίησης</translation>
    </message>
    <message>
        <source>Formatting HDD </source>
        <translation>Μορφοποίηση HDD </translation>
    </message>
    <message>
        <source>Read-Write</source>
        <translation>Ανάγν./εγγραφή</translation>
    </message>
    <message>
        <source>Redundant Disk</source>
        <translation>Δίσκ. πλεονασμού</translation>
    </message>
    <message>
        <source>Read-only Disk</source>
        <translation>Δίσκ. μόνο ανάγν.</translation>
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
        <translation>Εικονικός δίσκος</translation>
    </message>
    <message>
        <source>HDD Group Attribute</source>
        <translation>Χαρακτηριστικό ομάδας HDD</translation>
    </message>
    <message>
        <source>Quota</source>
        <translation>Όριο</translation>
    </message>
    <message>
        <source>Draw Frame</source>
        <translation>Αραίωση καρέ</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Ομάδα</translation>
    </message>
    <message>
        <source>Raid Switch</source>
        <translation>Εναλλαγή RAID</translation>
    </message>
    <message>
        <source>Switch of the raid will take effect after rebooting device and it will close the config window, are you sure you want to continue?</source>
        <translation>Η εναλλαγή RAID θα ισχύσει μετά την επανεκκίνηση της συσκευής και θα κλείσει το παράθυρο διαμόρφωσης. Θέλετε σίγουρα να συνεχίσετε;</translation>
    </message>
    <message>
        <source>Failed to save RAID information!</source>
        <translation>Η αποθήκευση πληροφοριών RAID απέτυχε!</translation>
    </message>
    <message>
        <source>Delete invalid disks failed.</source>
        <translation>Η διαγραφή μη έγκυρων δίσκων απέτυχε.</translation>
    </message>
    <message>
        <source>Delete invalid disks successful.</source>
        <translation>Οι μη έγκυροι δίσκοι διαγράφηκαν.</translation>
    </message>
    <message>
        <source>Please select one disk at least.</source>
        <translation>Επιλέξτε τουλάχιστον έναν δίσκο.</translation>
    </message>
    <message>
        <source>Format HDD</source>
        <translation>Μορφοποίηση HDD</translation>
    </message>
    <message>
        <source>Are you sure you want to format selected HDD?</source>
        <translation>Θέλετε σίγουρα να μορφοποιήσετε το επιλεγμένο HDD;</translation>
    </message>
    <message>
        <source>Format Completed</source>
        <translation>Η μορφοποίηση ολοκληρώθηκε</translation>
    </message>
    <message>
        <source>HDD formatting succeed. This will take effect after rebooting device, reboot now?</source>
        <translation>Το HDD μορφοποιήθηκε. Θα ισχύσει μετά την επανεκκίνηση της συσκευής, επανεκκίνηση τώρα;</translation>
    </message>
    <message>
        <source>HDD formatting succeed.</source>
        <translation>Το HDD μορφοποιήθηκε.</translation>
    </message>
    <message>
        <source>Device not support UPnP config.</source>
        <translation>Η συσκευή δεν υποστηρίζει διαμόρφωση UPnP.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Αυτόματο</translation>
    </message>
    <message>
        <source>Main CVBS</source>
        <translation>Κύριο CVBS</translation>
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
        <translation>Κάμερα </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>Κάμερα IP </translation>
    </message>
    <message>
        <source>Channel number already achieved maximum.</source>
        <translation>Ο αριθμός καναλιών έφτασε το μέγιστο.</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Διαγραφή καναλιού</translation>
    </message>
    <message>
        <source>Are you sure you want to delete channel?</source>
        <translation>Θέλετε σίγουρα να διαγράψετε το κανάλι;</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Προσαρμογή</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Είσοδος συναγερμού</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Έξοδος συναγερμού</translation>
    </message>
    <message>
        <source>Motion Detection Starts</source>
        <translation>Έναρξη ανίχνευσης κίνησης</translation>
    </message>
    <message>
        <source>Motion Detection Stops</source>
        <translation>Τέλος ανίχνευσης κίνησης</translation>
    </message>
    <message>
        <source>Video Tampering Starts</source>
        <translation>Έναρξη παραβίασης βίντεο</translation>
    </message>
    <message>
        <source>Video Tampering Stops</source>
        <translation>Τέλος παραβίασης βίντεο</translation>
    </message>
    <message>
        <source>Wireless Alarm Starts</source>
        <translation>Έναρξη ασύρματου συναγερμού</translation>
    </message>
    <message>
        <source>Wireless Alarm Stops</source>
        <translation>Λήξη ασύρματου συναγερμού</translation>
    </message>
    <message>
        <source>Pir Alarm Starts</source>
        <translation>Έναρξη συναγερμού PIR</translation>
    </message>
    <message>
        <source>Pir Alarm Stops</source>
        <translation>Λήξη συναγερμού PIR</translation>
    </message>
    <message>
        <source>Emergency Alarm Starts</source>
        <translation>Έναρξη συναγερμού έκτακτης ανάγκης</translation>
    </message>
    <message>
        <source>Emergency Alarm Stops</source>
        <translation>Λήξη συναγερμού έκτακτης ανάγκης</translation>
    </message>
    <message>
        <source>Intelligent Alarm Starts</source>
        <translation>Έναρξη έξυπνου συναγερμού</translation>
    </message>
    <message>
        <source>Intelligent Alarm Stops</source>
        <translation>Λήξη έξυπνου συναγερμού</translation>
    </message>
    <message>
        <source>IP Channel Alarm Starts</source>
        <translation>Έναρξη συναγερμού καναλιού IP</translation>
    </message>
    <message>
        <source>IP Channel Alarm Stops</source>
        <translation>Λήξη συναγερμού καναλιού IP</translation>
    </message>
    <message>
        <source>Signal Lost</source>
        <translation>Απώλεια σήματος</translation>
    </message>
    <message>
        <source>DCD Lost</source>
        <translation>Απώλεια DCD</translation>
    </message>
    <message>
        <source>Record Fault</source>
        <translation>Βλάβη εγγραφής</translation>
    </message>
    <message>
        <source>IPC Link Disconnect</source>
        <translation>Αποσύνδεση ζεύξης IPC</translation>
    </message>
    <message>
        <source>Video Input Exception</source>
        <translation>Σφάλμα εισόδου βίντεο</translation>
    </message>
    <message>
        <source>IP camera has duplicated IP address</source>
        <translation>Η κάμερα IP έχει διπλή διεύθυνση IP</translation>
    </message>
    <message>
        <source>Capture Error</source>
        <translation>Σφάλμα καταγραφής εικόνας</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Ενεργοποίηση</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Απενεργοποίηση</translation>
    </message>
    <message>
        <source>Illegal Shutdown</source>
        <translation>Μη κανονικός τερματισμός</translation>
    </message>
    <message>
        <source>Local Reboot Device</source>
        <translation>Τοπική επανεκκίνηση συσκευής</translation>
    </message>
    <message>
        <source>Local Login</source>
        <translation>Τοπική σύνδεση</translation>
    </message>
    <message>
        <source>Local Logout</source>
        <translation>Τοπική αποσύνδεση</translation>
    </message>
    <message>
        <source>Local Settings</source>
        <translation>Τοπικές ρυθμίσεις</translation>
    </message>
    <message>
        <source>Local Playback by File</source>
        <translation>Τοπική αναπαραγωγή κατά αρχείο</translation>
    </message>
    <message>
        <source>Local Playback by Time</source>
        <translation>Τοπική αναπαραγωγή κατά ώρα</translation>
    </message>
    <message>
        <source>Local Start Recording</source>
        <translation>Τοπική έναρξη εγγραφής</translation>
    </message>
    <message>
        <source>Local Stop Recording</source>
        <translation>Τοπική διακοπή εγγραφής</translation>
    </message>
    <message>
        <source>Local PTZ Control</source>
        <translation>Τοπικός έλεγχος PTZ</translation>
    </message>
    <message>
        <source>Local Preview</source>
        <translation>Τοπική προεπισκόπηση</translation>
    </message>
    <message>
        <source>Local Time Configuration</source>
        <translation>Τοπική διαμόρφωση ώρας</translation>
    </message>
    <message>
        <source>Local Upgrade</source>
        <translation>Τοπική αναβάθμιση</translation>
    </message>
    <message>
        <source>Local Export Recording Files</source>
        <translation>Τοπική εξαγωγή αρχείων εγγραφής</translation>
    </message>
    <message>
        <source>Local Formating HDD</source>
        <translation>Τοπική μορφοποίηση HDD</translation>
    </message>
    <message>
        <source>Local Export Config File</source>
        <translation>Τοπική εξαγωγή αρχείου διαμόρφωσης</translation>
    </message>
    <message>
        <source>Local Import Config File</source>
        <translation>Τοπική εισαγωγή αρχείου διαμόρφωσης</translation>
    </message>
    <message>
        <source>Local Backup File</source>
        <translation>Τοπικό αντίγραφο ασφαλείας αρχείων</translation>
    </message>
    <message>
        <source>Local Lock Recording Files</source>
        <translation>Τοπικό κλείδωμα αρχείων εγγραφής</translation>
    </message>
    <message>
        <source>Local Unlock Recording Files</source>
        <translation>Τοπικό ξεκλείδωμα αρχείων εγγραφής</translation>
    </message>
    <message>
        <source>Manually Clear and Trigger Alarm Locally</source>
        <translation>Τοπική χειροκίνητη εκκαθάριση και ενεργοποίηση συναγερμού</translation>
    </message>
    <message>
        <source>Local Add IPC</source>
        <translation>Τοπική προσθήκη IPC</translation>
    </message>
    <message>
        <source>Local Delete IPC</source>
        <translation>Τοπική διαγραφή IPC</translation>
    </message>
    <message>
        <source>Local Configure IPC</source>
        <translation>Τοπική διαμόρφωση IPC</translation>
    </message>
    <message>
        <source>Local Start Backup</source>
        <translation>Τοπική έναρξη αντιγράφου ασφαλείας</translation>
    </message>
    <message>
        <source>Local Stop Backup</source>
        <translation>Τοπική διακοπή αντιγράφου ασφαλείας</translation>
    </message>
    <message>
        <source>Local Backup Start Time</source>
        <translation>Ώρα έναρξης τοπικού αντιγράφου ασφαλείας</translation>
    </message>
    <message>
        <source>Local Backup End Time</source>
        <translation>Ώρα λήξης τοπικού αντιγράφου ασφαλείας</translation>
    </message>
    <message>
        <source>Add Local Net Disk</source>
        <translation>Τοπική προσθήκη δίσκου δικτύου</translation>
    </message>
    <message>
        <source>Delete Local Net Disk</source>
        <translation>Τοπική διαγραφή δίσκου δικτύου</translation>
    </message>
    <message>
        <source>Configure Local Net Disk</source>
        <translation>Τοπική διαμόρφωση δίσκου δικτύου</translation>
    </message>
    <message>
        <source>Local Set Auto-Rebuild</source>
        <translation>Τοπική ρύθμιση αυτόματης ανακατασκευής</translation>
    </message>
    <message>
        <source>Local Config Hot-Spare Disk</source>
        <translation>Τοπική διαμόρφωση εφεδρικού δίσκου</translation>
    </message>
    <message>
        <source>Local Create Array</source>
        <translation>Τοπική δημιουργία συστοιχίας</translation>
    </message>
    <message>
        <source>Local Delete Array</source>
        <translation>Τοπική διαγραφή συστοιχίας</translation>
    </message>
    <message>
        <source>Local Migrate Array</source>
        <translation>Τοπική μετάπτωση συστοιχίας</translation>
    </message>
    <message>
        <source>Local Rebuild Array</source>
        <translation>Τοπική ανακατασκευή συστοιχίας</translation>
    </message>
    <message>
        <source>Local Quick Config</source>
        <translation>Τοπική γρήγορη διαμόρφωση</translation>
    </message>
    <message>
        <source>Local Create Virtual Disk</source>
        <translation>Τοπική δημιουργία εικονικού δίσκου</translation>
    </message>
    <message>
        <source>Local Delete Virtual Disk</source>
        <translation>Τοπική διαγραφή εικονικού δίσκου</translation>
    </message>
    <message>
        <source>Local Repair Virtual Disk</source>
        <translation>Τοπική επισκευή εικονικού δίσκου</translation>
    </message>
    <message>
        <source>Local Expand Virtual Disk</source>
        <translation>Τοπική επέκταση εικονικού δίσκου</translation>
    </message>
    <message>
        <source>Local RAID Adapter Upgrade</source>
        <translation>Τοπική αναβάθμιση προσαρμογέα RAID</translation>
    </message>
    <message>
        <source>Local Operation: Restore Password</source>
        <translation>Τοπική λειτουργία: επαναφορά κωδικού πρόσβασης</translation>
    </message>
    <message>
        <source>Local Operation: Export Picture File</source>
        <translation>Τοπική λειτουργία: εξαγωγή αρχείου εικόνας</translation>
    </message>
    <message>
        <source>Local Operation: Start Capture</source>
        <translation>Τοπική λειτουργία: έναρξη καταγραφής εικόνας</translation>
    </message>
    <message>
        <source>Local Operation: Stop Capture</source>
        <translation>Τοπική λειτουργία: διακοπή καταγραφής εικόνας</translation>
    </message>
    <message>
        <source>Local Operation: Operate Label</source>
        <translation>Τοπική λειτουργία: χειρισμός ετικέτας</translation>
    </message>
    <message>
        <source>Remote Login</source>
        <translation>Απομακρυσμένη σύνδεση</translation>
    </message>
    <message>
        <source>Remote Logout</source>
        <translation>Απομακρυσμένη αποσύνδεση</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>Απομακρυσμένη έναρξη εγγραφής</translation>
    </message>
    <message>
        <source>Stop Start Recording</source>
        <translation>Διακοπή εγγραφής που ξεκίνησε απομακρυσμένα</translation>
    </message>
    <message>
        <source>Establish Transparent Channel</source>
        <translation>Δημιουργία διαφανούς καναλιού</translation>
    </message>
    <message>
        <source>Disconnect Transparent Channel</source>
        <translation>Αποσύνδεση διαφανούς καναλιού</translation>
    </message>
    <message>
        <source>Get Parameters Remotely</source>
        <translation>Απομακρυσμένη λήψη παραμέτρων</translation>
    </message>
    <message>
        <source>Set Parameters Remotely</source>
        <translation>Απομακρυσμένη ρύθμιση παραμέτρων</translation>
    </message>
    <message>
        <source>Get Status Remotely</source>
        <translation>Απομακρυσμένη λήψη κατάστασης</translation>
    </message>
    <message>
        <source>Arm Software Remotely</source>
        <translation>Απομακρυσμένη όπλιση λογισμικού</translation>
    </message>
    <message>
        <source>Disarm Software Remotely</source>
        <translation>Απομακρυσμένος αφοπλισμός λογισμικού</translation>
    </message>
    <message>
        <source>Remote Reboot</source>
        <translation>Απομακρυσμένη επανεκκίνηση</translation>
    </message>
    <message>
        <source>Voice Talking Starts</source>
        <translation>Έναρξη ενδοεπικοινωνίας</translation>
    </message>
    <message>
        <source>Voice Talking Ends</source>
        <translation>Τέλος ενδοεπικοινωνίας</translation>
    </message>
    <message>
        <source>Remote Upgrade</source>
        <translation>Απομακρυσμένη αναβάθμιση</translation>
    </message>
    <message>
        <source>Playback by File Remotely</source>
        <translation>Απομακρυσμένη αναπαραγωγή κατά αρχείο</translation>
    </message>
    <message>
        <source>Playback by Time Remotely</source>
        <translation>Απομακρυσμένη αναπαραγωγή κατά ώρα</translation>
    </message>
    <message>
        <source>PTZ Control Remotely</source>
        <translation>Απομακρυσμένος έλεγχος PTZ</translation>
    </message>
    <message>
        <source>Remote Format HDD</source>
        <translation>Απομακρυσμένη μορφοποίηση HDD</translation>
    </message>
    <message>
        <source>Remote Shutdown</source>
        <translation>Απομακρυσμένος τερματισμός</translation>
    </message>
    <message>
        <source>Remote Lock File</source>
        <translation>Απομακρυσμένο κλείδωμα αρχείου</translation>
    </message>
    <message>
        <source>Remote Unlock File</source>
        <translation>Απομακρυσμένο ξεκλείδωμα αρχείου</translation>
    </message>
    <message>
        <source>Remote Export Config File</source>
        <translation>Απομακρυσμένη εξαγωγή αρχείου διαμόρφωσης</translation>
    </message>
    <message>
        <source>Remote Import Config File</source>
        <translation>Απομακρυσμένη εισαγωγή αρχείου διαμόρφωσης</translation>
    </message>
    <message>
        <source>Export Recording Files Remotely</source>
        <translation>Απομακρυσμένη εξαγωγή αρχείων εγγραφής</translation>
    </message>
    <message>
        <source>Remote Manual Alarm</source>
        <translation>Απομακρυσμένος χειροκίνητος συναγερμός</translation>
    </message>
    <message>
        <source>Remote Add IPC</source>
        <translation>Απομακρυσμένη προσθήκη IPC</translation>
    </message>
    <message>
        <source>Remote Delete IPC</source>
        <translation>Απομακρυσμένη διαγραφή IPC</translation>
    </message>
    <message>
        <source>Remote Configure IPC</source>
        <translation>Απομακρυσμένη διαμόρφωση IPC</translation>
    </message>
    <message>
        <source>Intelligent LIB Restart</source>
        <translation>Επανεκκίνηση έξυπνης βιβλιοθήκης</translation>
    </message>
    <message>
        <source>Add Net Disk Remotely</source>
        <translation>Απομακρυσμένη προσθήκη δίσκου δικτύου</translation>
    </message>
    <message>
        <source>Delete Net Disk Remotely</source>
        <translation>Απομακρυσμένη διαγραφή δίσκου δικτύου</translation>
    </message>
    <message>
        <source>Configure Net Disk Remotely</source>
        <translation>Απομακρυσμένη διαμόρφωση δίσκου δικτύου</translation>
    </message>
    <message>
        <source>Remote Set Auto-Rebuild</source>
        <translation>Απομακρυσμένη ρύθμιση αυτόματης ανακατασκευής</translation>
    </message>
    <message>
        <source>Remote Config Hot-Spare Disk</source>
        <translation>Απομακρυσμένη διαμόρφωση εφεδρικού δίσκου</translation>
    </message>
    <message>
        <source>Remote Create Array</source>
        <translation>Απομακρυσμένη δημιουργία συστοιχίας</translation>
    </message>
    <message>
        <source>Remote Delete Array</source>
        <translation>Απομακρυσμένη διαγραφή συστοιχίας</translation>
    </message>
    <message>
        <source>Remote Migrate Array</source>
        <translation>Απομακρυσμένη μετάπτωση συστοιχίας</translation>
    </message>
    <message>
        <source>Remote Rebuild Array</source>
        <translation>Απομακρυσμένη ανακατασκευή συστοιχίας</translation>
    </message>
    <message>
        <source>Remote Quick Config</source>
        <translation>Απομακρυσμένη γρήγορη διαμόρφωση</translation>
    </message>
    <message>
        <source>Remote Create Virtual Disk</source>
        <translation>Απομακρυσμένη δημιουργία εικονικού δίσκου</translation>
    </message>
    <message>
        <source>Remote Delete Virtual Disk</source>
        <translation>Απομακρυσμένη διαγραφή εικονικού δίσκου</translation>
    </message>
    <message>
        <source>Remote Repair Virtual Disk</source>
        <translation>Απομακρυσμένη επισκευή εικονικού δίσκου</translation>
    </message>
    <message>
        <source>Remote Expand Virtual Disk</source>
        <translation>Απομακρυσμένη επέκταση εικονικού δίσκου</translation>
    </message>
    <message>
        <source>Remote RAID Adapter Upgrade</source>
        <translation>Απομακρυσμένη αναβάθμιση προσαρμογέα RAID</translation>
    </message>
    <message>
        <source>Remote Operation: Export Picture File</source>
        <translation>Απομακρυσμένη λειτουργία: εξαγωγή αρχείου εικόνας</translation>
    </message>
    <message>
        <source>Remote Operation: Start Capture</source>
        <translation>Απομακρυσμένη λειτουργία: έναρξη καταγραφής εικόνας</translation>
    </message>
    <message>
        <source>Remote Operation: Stop Capture</source>
        <translation>Απομακρυσμένη λειτουργία: διακοπή καταγραφής εικόνας</translation>
    </message>
    <message>
        <source>Remote Operation: Operate Tag</source>
        <translation>Απομακρυσμένη λειτουργία: χειρισμός ετικέτας</translation>
    </message>
    <message>
        <source>HDD Information</source>
        <translation>Πληροφορίες HDD</translation>
    </message>
    <message>
        <source>SMART Information</source>
        <translation>Πληροφορίες SMART</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Έναρξη εγγραφής</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Διακοπή εγγραφής</translation>
    </message>
    <message>
        <source>Recording Timeout</source>
        <translation>Λήξη χρόνου εγγραφής</translation>
    </message>
    <message>
        <source>Device Connect the front-end(IPC,etc.)</source>
        <translation>Η συσκευή συνδέει το front-end (IPC κ.λπ.)</translation>
    </message>
    <message>
        <source>Device Disconnect the front-end(IPC,etc.)</source>
        <translation>Η συσκευή αποσυνδέει το front-end (IPC κ.λπ.)</translation>
    </message>
    <message>
        <source>Network HDD Information</source>
        <translation>Πληροφορίες HDD δικτύου</translation>
    </message>
    <message>
        <source>Raid Information</source>
        <translation>Πληροφορίες RAID</translation>
    </message>
    <message>
        <source>Start Capture</source>
        <translation>Έναρξη καταγραφής εικόνας</translation>
    </message>
    <message>
        <source>Stop Capture</source>
        <translation>Διακοπή καταγραφής εικόνας</translation>
    </message>
    <message>
        <source>Delete Expired Picture Files</source>
        <translation>Διαγραφή ληγμένων αρχείων εικόνας</translation>
    </message>
    <message>
        <source>The start time should be earlier than end time.</source>
        <translation>Η ώρα έναρξης πρέπει να είναι πριν από την ώρα λήξης.</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Αναζήτηση...</translation>
    </message>
    <message>
        <source>No query file privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα αναζήτησης αρχείων.</translation>
    </message>
    <message>
        <source>No file found!</source>
        <translation>Δεν βρέθηκε αρχείο!</translation>
    </message>
    <message>
        <source>No file found.</source>
        <translation>Δεν βρέθηκε αρχείο.</translation>
    </message>
    <message>
        <source>Query remote snapshot file failed!</source>
        <translation>Η αναζήτηση απομακρυσμένων αρχείων στιγμιότυπων απέτυχε!</translation>
    </message>
    <message>
        <source>No query log privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα ερωτήματος καταγραφής.</translation>
    </message>
    <message>
        <source>No log found!</source>
        <translation>Δεν βρέθηκε καταγραφή!</translation>
    </message>
    <message>
        <source>Log search failed!</source>
        <translation>Η αναζήτηση καταγραφής απέτυχε!</translation>
    </message>
    <message>
        <source>No log files can be backed up.</source>
        <translation>Δεν υπάρχουν αρχεία καταγραφής για αντίγραφο ασφαλείας.</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Εγγραφή δεδομένων...</translation>
    </message>
    <message>
        <source>Backup successful.</source>
        <translation>Το αντίγραφο ασφαλείας ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>Open file failed!</source>
        <translation>Το άνοιγμα του αρχείου απέτυχε!</translation>
    </message>
    <message>
        <source>Writing the file failed!</source>
        <translation>Η εγγραφή του αρχείου απέτυχε!</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Άγνωστο σφάλμα.</translation>
    </message>
    <message>
        <source>bonding:</source>
        <translation>Συνένωση:</translation>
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
        <translation>Επανεκκίνηση</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot device?</source>
        <translation>Θέλετε σίγουρα να επανεκκινήσετε τη συσκευή;</translation>
    </message>
    <message>
        <source>No device reboot privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα επανεκκίνησης συσκευής.</translation>
    </message>
    <message>
        <source>Reboot failed.</source>
        <translation>Η επανεκκίνηση απέτυχε.</translation>
    </message>
    <message>
        <source>Reset Device</source>
        <translation>Επαναφορά συσκευής</translation>
    </message>
    <message>
        <source>Are you sure you want to resume factory settings?</source>
        <translation>Θέλετε σίγουρα να επαναφέρετε τις εργοστασιακές ρυθμίσεις;</translation>
    </message>
    <message>
        <source>No privilege to resume factory settings.</source>
        <translation>Δεν υπάρχει δικαίωμα επαναφοράς εργοστασιακών ρυθμίσεων.</translation>
    </message>
    <message>
        <source>Resume factory default failed!</source>
        <translation>Η επαναφορά εργοστασιακών ρυθμίσεων απέτυχε!</translation>
    </message>
    <message>
        <source>Resume factory default successful, reboot to make all changes take effect, reboot now?</source>
        <translation>Οι εργοστασιακές ρυθμίσεις επανήλθαν· κάντε επανεκκίνηση για να ισχύσουν όλες οι αλλαγές. Επανεκκίνηση τώρα;</translation>
    </message>
    <message>
        <source>Config Files</source>
        <translation>Αρχεία διαμόρφωσης</translation>
    </message>
    <message>
        <source>Import Remote Config File</source>
        <translation>Εισαγωγή απομακρυσμένου αρχείου διαμόρφωσης</translation>
    </message>
    <message>
        <source>Import Remote config file failed!</source>
        <translation>Η εισαγωγή απομακρυσμένου αρχείου διαμόρφωσης απέτυχε!</translation>
    </message>
    <message>
        <source>The file path is too long.</source>
        <translation>Η διαδρομή του αρχείου είναι πολύ μεγάλη.</translation>
    </message>
    <message>
        <source>Import Remote config file successful!The device is rebooting now!</source>
        <translation>Το απομακρυσμένο αρχείο διαμόρφωσης εισήχθη! Η συσκευή επανεκκινείται τώρα!</translation>
    </message>
    <message>
        <source>Import Remote config file successful!Take effect after reboot</source>
        <translation>Το απομακρυσμένο αρχείο διαμόρφωσης εισήχθη! Θα ισχύσει μετά την επανεκκίνηση</translation>
    </message>
    <message>
        <source>Export Remote Config File</source>
        <translation>Εξαγωγή απομακρυσμένου αρχείου διαμόρφωσης</translation>
    </message>
    <message>
        <source>Export Remote config file failed!</source>
        <translation>Η εξαγωγή απομακρυσμένου αρχείου διαμόρφωσης απέτυχε!</translation>
    </message>
    <message>
        <source>Remove Remote config file failed!</source>
        <translation>Η αφαίρεση απομακρυσμένου αρχείου διαμόρφωσης απέτυχε!</translation>
    </message>
    <message>
        <source>Export Remote config file successful!</source>
        <translation>Το απομακρυσμένο αρχείο διαμόρφωσης εξήχθη!</translation>
    </message>
    <message>
        <source>Update file path cannot be empty.</source>
        <translation>Η διαδρομή του αρχείου ενημέρωσης δεν μπορεί να είναι κενή.</translation>
    </message>
    <message>
        <source>Upgrade failed!</source>
        <translation>Η αναβάθμιση απέτυχε!</translation>
    </message>
    <message>
        <source>Upgrade is successful. This will take effect after rebooting device, reboot now?</source>
        <translation>Η αναβάθμιση ολοκληρώθηκε. Θα ισχύσει μετά την επανεκκίνηση της συσκευής, επανεκκίνηση τώρα;</translation>
    </message>
    <message>
        <source>Receive data from the device failure or other unknown errors.</source>
        <translation>Αποτυχία λήψης δεδομένων από τη συσκευή ή άλλο άγνωστο σφάλμα.</translation>
    </message>
    <message>
        <source>Document language upgrade version does not match.</source>
        <translation>Η γλώσσα του αρχείου αναβάθμισης δεν ταιριάζει.</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Επισκέπτης</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Χειριστής</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Διαχειριστής</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Διαγραφή χρήστη</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this user ?</source>
        <translation>Θέλετε σίγουρα να διαγράψετε αυτόν τον χρήστη;</translation>
    </message>
    <message>
        <source>Quota Settings</source>
        <translation>Ρυθμίσεις ορίων</translation>
    </message>
    <message>
        <source>Alarm In Action Settings</source>
        <translation>Ενέργειες εισόδου συναγερμού</translation>
    </message>
    <message>
        <source>PIR Alarm Action Settings</source>
        <translation>Ρυθμίσεις ενεργειών συναγερμού PIR</translation>
    </message>
    <message>
        <source>Wireless Alarm Action Settings</source>
        <translation>Ρυθμίσεις ενεργειών ασύρματου συναγερμού</translation>
    </message>
    <message>
        <source>Emergency Alarm Action Settings</source>
        <translation>Ρυθμίσεις ενεργειών συναγερμού έκτακτης ανάγκης</translation>
    </message>
    <message>
        <source>eSATA And miniSAS Usage</source>
        <translation>Χρήση eSATA και miniSAS</translation>
    </message>
    <message>
        <source>NTP Settings</source>
        <translation>Ρυθμίσεις NTP</translation>
    </message>
    <message>
        <source>DDNS Settings</source>
        <translation>Ρυθμίσεις DDNS</translation>
    </message>
    <message>
        <source>IPC Parameters</source>
        <translation>Παράμετροι IPC</translation>
    </message>
    <message>
        <source>Custom Protocol Management</source>
        <translation>Διαχείριση προσαρμοσμένων πρωτοκόλλων</translation>
    </message>
    <message>
        <source>The channel is offline.</source>
        <translation>Το κανάλι είναι εκτός σύνδεσης.</translation>
    </message>
    <message>
        <source>IPC Net Parameter Config</source>
        <translation>Διαμόρφωση παραμέτρων δικτύου IPC</translation>
    </message>
    <message>
        <source>IPC Password Config</source>
        <translation>Διαμόρφωση κωδικού πρόσβασης IPC</translation>
    </message>
    <message>
        <source>User Privilege</source>
        <translation>Δικαιώματα χρήστη</translation>
    </message>
    <message>
        <source>Channel sequence Settings</source>
        <translation>Ρυθμίσεις σειράς καναλιών</translation>
    </message>
    <message>
        <source>The NTP settings could not be read from the device.</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση των ρυθμίσεων NTP από τη συσκευή.</translation>
    </message>
    <message>
        <source>The e-mail settings could not be read from the device.</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση των ρυθμίσεων e-mail από τη συσκευή.</translation>
    </message>
    <message>
        <source>The FTP settings could not be read from the device.</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση των ρυθμίσεων FTP από τη συσκευή.</translation>
    </message>
    <message>
        <source>The UPnP settings could not be read from the device.</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση των ρυθμίσεων UPnP από τη συσκευή.</translation>
    </message>
    <message>
        <source>The network settings could not be read from the device.</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση των ρυθμίσεων δικτύου από τη συσκευή.</translation>
    </message>
    <message>
        <source>The SNMP settings could not be read from the device.</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση των ρυθμίσεων SNMP από τη συσκευή.</translation>
    </message>
    <message>
        <source>The Wi-Fi settings could not be read from the device.</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση των ρυθμίσεων Wi-Fi από τη συσκευή.</translation>
    </message>
    <message>
        <source>The DST settings could not be read from the device.</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση των ρυθμίσεων DST από τη συσκευή.</translation>
    </message>
    <message>
        <source>The DDNS settings could not be read from the device.</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση των ρυθμίσεων DDNS από τη συσκευή.</translation>
    </message>
    <message>
        <source>The settings of this page could not be read from the device.</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση των ρυθμίσεων αυτής της σελίδας από τη συσκευή.</translation>
    </message>
    <message>
        <source>Read Again</source>
        <translation>Νέα ανάγνωση</translation>
    </message>
    <message>
        <source>File search failed!</source>
        <translation>Η αναζήτηση αρχείων απέτυχε!</translation>
    </message>
    <message>
        <source>Email Settings</source>
        <translation>Ρυθμίσεις e-mail</translation>
    </message>
    <message>
        <source>Ftp Settings</source>
        <translation>Ρυθμίσεις FTP</translation>
    </message>
    <message>
        <source>UPnP Settings</source>
        <translation>Ρυθμίσεις UPnP</translation>
    </message>
    <message>
        <source>PPPOE Settings</source>
        <translation>Ρυθμίσεις PPPoE</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Προηγμένες ρυθμίσεις</translation>
    </message>
    <message>
        <source>HTTPS Settings</source>
        <translation>Ρυθμίσεις HTTPS</translation>
    </message>
    <message>
        <source>Bonjour Settings</source>
        <translation>Ρυθμίσεις Bonjour</translation>
    </message>
    <message>
        <source>Wi-Fi Settings</source>
        <translation>Ρυθμίσεις Wi-Fi</translation>
    </message>
    <message>
        <source>SNMP Settings</source>
        <translation>Ρυθμίσεις SNMP</translation>
    </message>
    <message>
        <source>SOCKS Settings</source>
        <translation>Ρυθμίσεις SOCKS</translation>
    </message>
    <message>
        <source>Qos Settings</source>
        <translation>Ρυθμίσεις QoS</translation>
    </message>
    <message>
        <source>DST Settings</source>
        <translation>Ρυθμίσεις θερινής ώρας</translation>
    </message>
    <message>
        <source>HDD Attribute Settings</source>
        <translation>Ρυθμίσεις χαρακτηριστικών HDD</translation>
    </message>
    <message>
        <source>HDD Group Settings</source>
        <translation>Ρυθμίσεις ομάδας HDD</translation>
    </message>
    <message>
        <source>Draw Frame Settings</source>
        <translation>Ρυθμίσεις αραίωσης καρέ</translation>
    </message>
    <message>
        <source>Net Disk Settings</source>
        <translation>Ρυθμίσεις δίσκου δικτύου</translation>
    </message>
    <message>
        <source>Backup Log</source>
        <translation>Αντίγραφο καταγραφής</translation>
    </message>
    <message>
        <source>Only support select 50 files.</source>
        <translation>Μπορείτε να επιλέξετε έως 50 αρχεία.</translation>
    </message>
    <message>
        <source>Only support select 20 files.</source>
        <translation>Μπορείτε να επιλέξετε έως 20 αρχεία.</translation>
    </message>
    <message>
        <source>Please select one file at least.</source>
        <translation>Επιλέξτε τουλάχιστον ένα αρχείο.</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Αντίγραφο ασφαλείας</translation>
    </message>
    <message>
        <source>Remote Control Config</source>
        <translation>Διαμόρφωση τηλεχειρισμού</translation>
    </message>
    <message>
        <source>Failed to get the information of RAID adapter!</source>
        <translation>Η λήψη πληροφοριών του προσαρμογέα RAID απέτυχε!</translation>
    </message>
    <message>
        <source>Array Settings</source>
        <translation>Ρυθμίσεις συστοιχίας</translation>
    </message>
    <message>
        <source>Entrance array setting will reset HDD parameters, are you sure you want to continue?</source>
        <translation>Η ρύθμιση συστοιχίας θα επαναφέρει τις παραμέτρους HDD. Θέλετε σίγουρα να συνεχίσετε;</translation>
    </message>
    <message>
        <source>Packet Analysis</source>
        <translation>Ανάλυση πακέτων</translation>
    </message>
    <message>
        <source>Trading information Analysis</source>
        <translation>Ανάλυση πληροφοριών συναλλαγών</translation>
    </message>
    <message>
        <source>Trigger Channel</source>
        <translation>Κανάλι ενεργοποίησης</translation>
    </message>
    <message>
        <source>The disks could not be read again.</source>
        <translation>Δεν ήταν δυνατή η νέα ανάγνωση των δίσκων.</translation>
    </message>
    <message>
        <source>The device gives only its older channel settings: its cameras are shown, but cannot be changed here.</source>
        <translation>Η συσκευή δίνει μόνο τις παλαιότερες ρυθμίσεις καναλιών της: οι κάμερές της εμφανίζονται, αλλά δεν μπορούν να αλλάξουν εδώ.</translation>
    </message>
</context>
<context>
    <name>CHolidayTempModel</name>
    <message>
        <source>month</source>
        <translation>μήνας</translation>
    </message>
    <message>
        <source>Day2</source>
        <translation>Ημέρα2</translation>
    </message>
    <message>
        <source> First Week </source>
        <translation> 1η εβδ. </translation>
    </message>
    <message>
        <source> Second Week </source>
        <translation> 2η εβδ. </translation>
    </message>
    <message>
        <source> Third Week </source>
        <translation> 3η εβδ. </translation>
    </message>
    <message>
        <source> Fourth Week </source>
        <translation> 4η εβδ. </translation>
    </message>
    <message>
        <source> The Last Week </source>
        <translation> τελευταία εβδ. </translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Δείκτης</translation>
    </message>
    <message>
        <source>Holiday Name</source>
        <translation>Όνομα αργίας</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Ημερομηνία έναρξης</translation>
    </message>
    <message>
        <source>End Date</source>
        <translation>Ημερομηνία λήξης</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Επεξεργασία</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ενεργό</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Ανενεργό</translation>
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
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Γενικά</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Κανάλια</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Δίκτυο</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Συναγερμός</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Χρήστης</translation>
    </message>
    <message>
        <source>HDD</source>
        <translation>HDD</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Αρχεία</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Καταγραφή</translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation>Αργία</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Άλλα</translation>
    </message>
    <message>
        <source>ZeroChannel</source>
        <translation>Μηδενικό κανάλι</translation>
    </message>
    <message>
        <source>Resource User</source>
        <translation>Χρήση πόρων</translation>
    </message>
    <message>
        <source>ATM</source>
        <translation>ATM</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Τύπος συσκευής:</translation>
    </message>
    <message>
        <source>Channel Number:</source>
        <translation>Κανάλια:</translation>
    </message>
    <message>
        <source>HDD Number:</source>
        <translation>Αριθμός HDD:</translation>
    </message>
    <message>
        <source>Alarm Input Number:</source>
        <translation>Είσοδοι συναγερμού:</translation>
    </message>
    <message>
        <source>Alarm Output Number:</source>
        <translation>Έξοδοι συναγερμού:</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>Αρ. σειράς συσκευής:</translation>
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
        <translation>Πληροφορίες έκδοσης</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Έκδοση:</translation>
    </message>
    <message>
        <source>Encode/Decode Version:</source>
        <translation>Έκδοση κωδ./αποκωδ.:</translation>
    </message>
    <message>
        <source>Panel Version:</source>
        <translation>Έκδοση πίνακα:</translation>
    </message>
    <message>
        <source>Hardware Version:</source>
        <translation>Έκδοση υλικού:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Προσθ.</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Αλλαγή</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Αφαίρεση</translation>
    </message>
    <message>
        <source>%p%</source>
        <translation>%p%</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Ώρα έναρξης:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Ώρα διακοπής:</translation>
    </message>
    <message>
        <source>RS232 Settings</source>
        <translation>Ρυθμίσεις RS232</translation>
    </message>
    <message>
        <source>Serial Port:</source>
        <translation>Σειριακή θύρα:</translation>
    </message>
    <message>
        <source>Bits Per Second:</source>
        <translation>Bit ανά δευτερόλεπτο:</translation>
    </message>
    <message>
        <source>Date Bits:</source>
        <translation>Bit δεδομένων:</translation>
    </message>
    <message>
        <source>Stop Bits:</source>
        <translation>Bit διακοπής:</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>Ισοτιμία:</translation>
    </message>
    <message>
        <source>Flow Control:</source>
        <translation>Έλεγχος ροής:</translation>
    </message>
    <message>
        <source>Working Model:</source>
        <translation>Τρόπος λειτουργίας:</translation>
    </message>
    <message>
        <source>Update and Control</source>
        <translation>Ενημέρωση και έλεγχος</translation>
    </message>
    <message>
        <source>Update Remotely</source>
        <translation>Απομακρυσμένη ενημέρωση</translation>
    </message>
    <message>
        <source>Upgrade File:</source>
        <translation>Αρχείο αναβάθμισης:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Αναβάθμιση</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>Πρόοδος:</translation>
    </message>
    <message>
        <source>Remote control Settings</source>
        <translation>Ρυθμίσεις τηλεχειρισμού</translation>
    </message>
    <message>
        <source>Remote control Settings:</source>
        <translation>Ρυθμίσεις τηλεχειρισμού:</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Ρύθμιση</translation>
    </message>
    <message>
        <source>DST Settings</source>
        <translation>Ρυθμίσεις θερινής ώρας</translation>
    </message>
    <message>
        <source>Enable DST</source>
        <translation>Ενεργοποίηση θερινής ώρας</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Ιανουάριος</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Φεβρουάριος</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Μάρτιος</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Απρίλιος</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Μάιος</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Ιούνιος</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Ιούλιος</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Αύγουστος</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Σεπτέμβριος</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Οκτώβριος</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Νοέμβριος</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Δεκέμβριος</translation>
    </message>
    <message>
        <source>The first</source>
        <translation>Η πρώτη</translation>
    </message>
    <message>
        <source>The second</source>
        <translation>Η δεύτερη</translation>
    </message>
    <message>
        <source>The third</source>
        <translation>Η τρίτη</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Τέταρτη</translation>
    </message>
    <message>
        <source>The last</source>
        <translation>Η τελευταία</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Κυριακή</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Δευτέρα</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Τρίτη</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Τετάρτη</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Πέμπτη</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Παρασκευή</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Σάββατο</translation>
    </message>
    <message>
        <source>: 00</source>
        <translation>: 00</translation>
    </message>
    <message>
        <source>DST Bias:</source>
        <translation>Απόκλιση θερινής ώρας:</translation>
    </message>
    <message>
        <source>Resource Usage Status</source>
        <translation>Χρήση πόρων</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Προεπισκόπηση:</translation>
    </message>
    <message>
        <source>Playback:</source>
        <translation>Αναπαραγωγή:</translation>
    </message>
    <message>
        <source>IPC Module:</source>
        <translation>Μονάδα IPC:</translation>
    </message>
    <message>
        <source>Network Disk R/W:</source>
        <translation>Δίσκος δικτύου R/W:</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Επανεκκίν.</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Προεπιλογή</translation>
    </message>
    <message>
        <source>Import Device Config</source>
        <translation>Εισαγ. ρυθμ. συσκευής</translation>
    </message>
    <message>
        <source>Export Device Config</source>
        <translation>Εξαγ. ρυθμ. συσκευής</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
</context>
<context>
    <name>RemoteLogSearchThread</name>
    <message>
        <source>Camera </source>
        <translation>Κάμερα </translation>
    </message>
</context>
<context>
    <name>UiHolidayConfig</name>
    <message>
        <source>Enable Holiday</source>
        <translation>Ενεργοποίηση αργίας</translation>
    </message>
    <message>
        <source>Holiday Name:</source>
        <translation>Όνομα αργίας:</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Λειτουργία:</translation>
    </message>
    <message>
        <source>By Month</source>
        <translation>Κατά μήνα</translation>
    </message>
    <message>
        <source>By Week</source>
        <translation>Κατά εβδομάδα</translation>
    </message>
    <message>
        <source>By Day</source>
        <translation>Κατά ημέρα</translation>
    </message>
    <message>
        <source>Start Date:</source>
        <translation>Ημερομηνία έναρξης:</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Ιανουάριος</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Φεβρουάριος</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Μάρτιος</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Απρίλιος</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Μάιος</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Ιούνιος</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Ιούλιος</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Αύγουστος</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Σεπτέμβριος</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Οκτώβριος</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Νοέμβριος</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Δεκέμβριος</translation>
    </message>
    <message>
        <source>The first</source>
        <translation>Η πρώτη</translation>
    </message>
    <message>
        <source>The second</source>
        <translation>Η δεύτερη</translation>
    </message>
    <message>
        <source>The third</source>
        <translation>Η τρίτη</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Τέταρτη</translation>
    </message>
    <message>
        <source>The last</source>
        <translation>Η τελευταία</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Δευτέρα</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Τρίτη</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Τετάρτη</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Πέμπτη</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Παρασκευή</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Σάββατο</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Κυριακή</translation>
    </message>
    <message>
        <source>End Date:</source>
        <translation>Ημερομηνία λήξης:</translation>
    </message>
</context>
<context>
    <name>CHolidayConfig</name>
    <message>
        <source>Holiday name cannot be empty.</source>
        <translation>Το όνομα της αργίας δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>Holiday name cannot contain the following symbol (&apos;).</source>
        <translation>Το όνομα της αργίας δεν μπορεί να περιέχει το σύμβολο (&apos;).</translation>
    </message>
    <message>
        <source>Holiday name is too long.</source>
        <translation>Το όνομα της αργίας είναι πολύ μεγάλο.</translation>
    </message>
    <message>
        <source>Edit Holiday</source>
        <translation>Επεξεργασία αργίας</translation>
    </message>
</context>
<context>
    <name>CDiskQuotaCfgClass</name>
    <message>
        <source>Channel:</source>
        <translation>Κανάλι:</translation>
    </message>
    <message>
        <source>Total Space:</source>
        <translation>Συνολικός χώρος:</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>Quota For Record:</source>
        <translation>Όριο για εγγραφές:</translation>
    </message>
    <message>
        <source>Quota For Picture:</source>
        <translation>Όριο για εικόνες:</translation>
    </message>
</context>
<context>
    <name>CDiskQuotaCfg</name>
    <message>
        <source>Camera </source>
        <translation>Κάμερα </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>Κάμερα IP </translation>
    </message>
    <message>
        <source>Max record &amp; image capacity of all channels exceeds the total HDD capacity.</source>
        <translation>Η μέγιστη χωρητικότητα εγγραφών και εικόνων όλων των καναλιών υπερβαίνει τη συνολική χωρητικότητα HDD.</translation>
    </message>
</context>
<context>
    <name>DlgAlarmAction</name>
    <message>
        <source>PTZ Linkage</source>
        <translation>Ενέργεια PTZ</translation>
    </message>
    <message>
        <source>Channel No.:</source>
        <translation>Αρ. καναλιού:</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation>Περιπολία</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Μοτίβο</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Ενέργειες</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Ηχητική προειδοποίηση</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>Ενέργεια e-mail</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Αποστολή στο κέντρο</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>Προειδοποίηση στην οθόνη</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Ενεργ. εξόδου συναγερμού</translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation>Ενεργοποίηση εγγραφής</translation>
    </message>
    <message>
        <source>Upload Picture To FTP</source>
        <translation>Αποστολή εικόνας σε FTP</translation>
    </message>
</context>
<context>
    <name>CAddNvrDialog</name>
    <message>
        <source>Online Devices</source>
        <translation>Συνδεδεμένες συσκευές</translation>
    </message>
    <message>
        <source>Port No. ranges from 1 to 65535.</source>
        <translation>Ο αρ. θύρας πρέπει να είναι από 1 έως 65535.</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>Προσθήκη...</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Το όνομα χρήστη δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Το όνομα χρήστη δεν μπορεί να περιέχει το σύμβολο (&apos;).</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Ο κωδικός πρόσβασης δεν μπορεί να είναι κενός.</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Ο κωδικός πρόσβασης δεν μπορεί να περιέχει το σύμβολο (&apos;).</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>Το ψευδώνυμο δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>Αυτό το ψευδώνυμο υπάρχει ήδη.</translation>
    </message>
    <message>
        <source>Address cannot be empty.</source>
        <translation>Η διεύθυνση δεν μπορεί να είναι κενή.</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>Η διεύθυνση δεν μπορεί να περιέχει το σύμβολο (&apos;).</translation>
    </message>
    <message>
        <source>This NVR already exist.</source>
        <translation>Αυτό το NVR υπάρχει ήδη.</translation>
    </message>
    <message>
        <source>Device identification cannot be empty.</source>
        <translation>Η αναγνώριση συσκευής δεν μπορεί να είναι κενή.</translation>
    </message>
</context>
<context>
    <name>CAddSMSDlg</name>
    <message>
        <source>Port No. ranges from 554 to 65535.</source>
        <translation>Ο αρ. θύρας πρέπει να είναι από 554 έως 65535.</translation>
    </message>
    <message>
        <source>Modify stream media server failed!</source>
        <translation>Η τροποποίηση του διακομιστή ροής απέτυχε!</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Το όνομα δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>Το ψευδώνυμο δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>This name already exist.</source>
        <translation>Αυτό το όνομα υπάρχει ήδη.</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>Αυτό το ψευδώνυμο υπάρχει ήδη.</translation>
    </message>
    <message>
        <source>IP cannot be empty.</source>
        <translation>Η IP δεν μπορεί να είναι κενή.</translation>
    </message>
    <message>
        <source>IP Address is not correct.</source>
        <translation>Η διεύθυνση IP δεν είναι σωστή.</translation>
    </message>
    <message>
        <source>This IP already exist.</source>
        <translation>Αυτή η IP υπάρχει ήδη.</translation>
    </message>
</context>
<context>
    <name>CAlarmAction</name>
    <message>
        <source>Camera </source>
        <translation>Κάμερα </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>Κάμερα IP </translation>
    </message>
</context>
<context>
    <name>CAuxAlarmAction</name>
    <message>
        <source>Actions</source>
        <translation>Ενέργειες</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Ηχητική προειδοποίηση</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>Ενέργεια e-mail</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Αποστολή στο κέντρο</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>Προειδοποίηση στην οθόνη</translation>
    </message>
    <message>
        <source>Upload Picture To FTP</source>
        <translation>Αποστολή εικόνας σε FTP</translation>
    </message>
    <message>
        <source>Wireless Audible and Visual Alarm</source>
        <translation>Ασύρματος ηχητικός και οπτικός συναγερμός</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Ενεργοποίηση εξόδου συναγερμού</translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation>Ενεργοποίηση εγγραφής</translation>
    </message>
    <message>
        <source>Analog AlarmOut </source>
        <translation>Αναλογική έξοδος συναγερμού </translation>
    </message>
    <message>
        <source>Camera </source>
        <translation>Κάμερα </translation>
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
        <translation>Εγγραφή / στιγμιότυπο</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Αντίγραφο ασφαλείας</translation>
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
        <translation>Η ανάγνωση της κατάστασης DDNS απέτυχε.</translation>
    </message>
    <message>
        <source>Update Success!</source>
        <translation>Η ενημέρωση ολοκληρώθηκε!</translation>
    </message>
    <message>
        <source>DDNS is updating!</source>
        <translation>Το DDNS ενημερώνεται!</translation>
    </message>
    <message>
        <source>Reading the DDNS status...</source>
        <translation>Ανάγνωση κατάστασης DDNS...</translation>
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
        <translation>Η διεύθυνση του διακομιστή δεν μπορεί να είναι κενή.</translation>
    </message>
    <message>
        <source>Server address cannot contain the following symbol (&apos;).</source>
        <translation>Η διεύθυνση του διακομιστή δεν μπορεί να περιέχει το σύμβολο (&apos;).</translation>
    </message>
</context>
<context>
    <name>CNTPSettings</name>
    <message>
        <source>NTP port ranges from 1 to 65535.</source>
        <translation>Η θύρα NTP πρέπει να είναι από 1 έως 65535.</translation>
    </message>
    <message>
        <source>NTP synchronization interval ranges from 1 to 10080.</source>
        <translation>Το διάστημα συγχρονισμού NTP πρέπει να είναι από 1 έως 10080.</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Προσαρμογή</translation>
    </message>
    <message>
        <source>(GMT-12:00)Eniwetok, Kwajalein</source>
        <translation>(GMT-12:00) Ενιγουετόκ, Κουατζαλέιν</translation>
    </message>
    <message>
        <source>(GMT-11:00) Midway Island, Samoa</source>
        <translation>(GMT-11:00) Νήσοι Μίντγουεϊ, Σαμόα</translation>
    </message>
    <message>
        <source>(GMT-10:00) Hawaii</source>
        <translation>(GMT-10:00) Χαβάη</translation>
    </message>
    <message>
        <source>(GMT-09:00) Alaska</source>
        <translation>(GMT-09:00) Αλάσκα</translation>
    </message>
    <message>
        <source>(GMT-08:00) Pacific Time (US &amp; Canada), Tijuana</source>
        <translation>(GMT-08:00) Ώρα Ειρηνικού (ΗΠΑ και Καναδάς), Τιχουάνα</translation>
    </message>
    <message>
        <source>(GMT-07:00) Mountain Time (US &amp; Canada), Arizona</source>
        <translation>(GMT-07:00) Ώρα Ορέων (ΗΠΑ και Καναδάς), Αριζόνα</translation>
    </message>
    <message>
        <source>(GMT-06:00) Central Time (US &amp; Canada), Mexico City</source>
        <translation>(GMT-06:00) Κεντρική ώρα (ΗΠΑ και Καναδάς), Πόλη του Μεξικού</translation>
    </message>
    <message>
        <source>(GMT-05:00) Eastern Time (US &amp; Canada), Bogota, Lima, Qto</source>
        <translation>(GMT-05:00) Ανατολική ώρα (ΗΠΑ και Καναδάς), Μπογκοτά, Λίμα, Κίτο</translation>
    </message>
    <message>
        <source>(GMT-04:30) Caracas</source>
        <translation>(GMT-04:30) Καράκας</translation>
    </message>
    <message>
        <source>(GMT-04:00) Atlantic Time (Canada), Caracas, La Paz</source>
        <translation>(GMT-04:00) Ώρα Ατλαντικού (Καναδάς), Καράκας, Λα Πας</translation>
    </message>
    <message>
        <source>(GMT-03:30) Newfoundland</source>
        <translation>(GMT-03:30) Νέα Γη</translation>
    </message>
    <message>
        <source>(GMT-03:00) Brassila, Buenos Aires, Georgetown, Falkland Is</source>
        <translation>(GMT-03:00) Μπραζίλια, Μπουένος Άιρες, Τζορτζτάουν, Νήσοι Φώκλαντ</translation>
    </message>
    <message>
        <source>(GMT-02:00) Mid-Atlantic, Ascension Is., St. Helena</source>
        <translation>(GMT-02:00) Μέσος Ατλαντικός, Ασένσιον, Αγία Ελένη</translation>
    </message>
    <message>
        <source>(GMT-01:00) Azores, Cape Verde Islands</source>
        <translation>(GMT-01:00) Αζόρες, Νήσοι Πράσινου Ακρωτηρίου</translation>
    </message>
    <message>
        <source>(GMT) Dublin, Edinburgh, London</source>
        <translation>(GMT) Δουβλίνο, Εδιμβούργο, Λονδίνο</translation>
    </message>
    <message>
        <source>(GMT) Casablanca, Monrovia, Lisbon</source>
        <translation>(GMT) Καζαμπλάνκα, Μονρόβια, Λισαβόνα</translation>
    </message>
    <message>
        <source>(GMT+01:00) Amsterdam, Berlin, Brussels, Madrid, Paris, Rome</source>
        <translation>(GMT+01:00) Άμστερνταμ, Βερολίνο, Βρυξέλλες, Μαδρίτη, Παρίσι, Ρώμη</translation>
    </message>
    <message>
        <source>(GMT+02:00) Cairo, Helsinki, Kaliningrad, South Africa</source>
        <translation>(GMT+02:00) Κάιρο, Ελσίνκι, Καλίνινγκραντ, Νότια Αφρική</translation>
    </message>
    <message>
        <source>(GMT+03:00) Baghdad, Riyadh, Moscow, Nairobi</source>
        <translation>(GMT+03:00) Βαγδάτη, Ριάντ, Μόσχα, Ναϊρόμπι</translation>
    </message>
    <message>
        <source>(GMT+03:30) Teheran</source>
        <translation>(GMT+03:30) Τεχεράνη</translation>
    </message>
    <message>
        <source>(GMT+04:00) Abu Dhabi, Baku, Muscat, Tbilisi</source>
        <translation>(GMT+04:00) Άμπου Ντάμπι, Μπακού, Μουσκάτ, Τιφλίδα</translation>
    </message>
    <message>
        <source>(GMT+04:30) Kabul</source>
        <translation>(GMT+04:30) Καμπούλ</translation>
    </message>
    <message>
        <source>(GMT+05:00) Ekaterinburg, Islamabad, Karachi, Tashkent</source>
        <translation>(GMT+05:00) Αικατερινούπολη, Ισλαμαμπάντ, Καράτσι, Τασκένδη</translation>
    </message>
    <message>
        <source>(GMT+05:30) Madras, Bombay, New Delhi</source>
        <translation>(GMT+05:30) Μαντράς, Βομβάη, Νέο Δελχί</translation>
    </message>
    <message>
        <source>(GMT+05:45) Kathmandu</source>
        <translation>(GMT+05:45) Κατμαντού</translation>
    </message>
    <message>
        <source>(GMT+06:00) Almaty, Colombo, Dhaka, Novosibirsk</source>
        <translation>(GMT+06:00) Αλμάτι, Κολόμπο, Ντάκα, Νοβοσιμπίρσκ</translation>
    </message>
    <message>
        <source>(GMT+06:30) Rangoon</source>
        <translation>(GMT+06:30) Ρανγκούν</translation>
    </message>
    <message>
        <source>(GMT+07:00) Bangkok, Hanoi, Jakarta</source>
        <translation>(GMT+07:00) Μπανγκόκ, Ανόι, Τζακάρτα</translation>
    </message>
    <message>
        <source>(GMT+08:00) Beijing, Hong Kong, Perth, Singapore, Taipei</source>
        <translation>(GMT+08:00) Πεκίνο, Χονγκ Κονγκ, Περθ, Σιγκαπούρη, Ταϊπέι</translation>
    </message>
    <message>
        <source>(GMT+09:00) Osaka, Sapporo, Seoul, Tokyo, Yakutsk</source>
        <translation>(GMT+09:00) Οσάκα, Σαπόρο, Σεούλ, Τόκιο, Γιακούτσκ</translation>
    </message>
    <message>
        <source>(GMT+09:30) Darwin, Arteleku</source>
        <translation>(GMT+09:30) Ντάργουιν, Αδελαΐδα</translation>
    </message>
    <message>
        <source>(GMT+10:00) Canberra, Guam, Melbourne, Sydney, Vladivostok</source>
        <translation>(GMT+10:00) Καμπέρα, Γκουάμ, Μελβούρνη, Σίδνεϊ, Βλαδιβοστόκ</translation>
    </message>
    <message>
        <source>(GMT+11:00) Magadan, New Caledonia, Solomon Islands</source>
        <translation>(GMT+11:00) Μαγκαντάν, Νέα Καληδονία, Νήσοι Σολομώντος</translation>
    </message>
    <message>
        <source>(GMT+12:00) Auckland, Wellington, Fiji, Marshall Island</source>
        <translation>(GMT+12:00) Ώκλαντ, Ουέλινγκτον, Φίτζι, Νήσοι Μάρσαλ</translation>
    </message>
    <message>
        <source>(GMT+13:00) Nuku&apos;alofa</source>
        <translation>(GMT+13:00) Νουκουαλόφα</translation>
    </message>
    <message>
        <source>Server name cannot be empty.</source>
        <translation>Το όνομα του διακομιστή δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>Server name cannot contain the following symbol (&apos;).</source>
        <translation>Το όνομα του διακομιστή δεν μπορεί να περιέχει το σύμβολο (&apos;).</translation>
    </message>
    <message>
        <source>Port cannot be empty.</source>
        <translation>Η θύρα δεν μπορεί να είναι κενή.</translation>
    </message>
    <message>
        <source>Port range is 1 to 65535.</source>
        <translation>Η θύρα πρέπει να είναι από 1 έως 65535.</translation>
    </message>
    <message>
        <source>Interval cannot be empty.</source>
        <translation>Το διάστημα δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>Synchronization interval ranges from 1 to 10080.</source>
        <translation>Το διάστημα συγχρονισμού πρέπει να είναι από 1 έως 10080.</translation>
    </message>
</context>
<context>
    <name>DlgDDNSSettings</name>
    <message>
        <source>Enable DDNS</source>
        <translation>Ενεργοποίηση DDNS</translation>
    </message>
    <message>
        <source>Protocol Type:</source>
        <translation>Τύπος πρωτοκόλλου:</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>Διεύθυνση διακομιστή:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Θύρα:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Όνομα χρήστη:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Κωδικός πρόσβασης:</translation>
    </message>
    <message>
        <source>Domain:</source>
        <translation>Τομέας:</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
</context>
<context>
    <name>DlgNTPSettings</name>
    <message>
        <source>Enable NTP</source>
        <translation>Ενεργοποίηση NTP</translation>
    </message>
    <message>
        <source>Server Adress:</source>
        <translation>Διεύθυνση διακομιστή:</translation>
    </message>
    <message>
        <source>NTP Port:</source>
        <translation>Θύρα NTP:</translation>
    </message>
    <message>
        <source>Synchronize Every:</source>
        <translation>Συγχρονισμός κάθε:</translation>
    </message>
    <message>
        <source>Minute(s)</source>
        <translation>Λεπτά</translation>
    </message>
    <message>
        <source>Select Time Zone:</source>
        <translation>Επιλογή ζώνης ώρας:</translation>
    </message>
    <message>
        <source>GMT:</source>
        <translation>GMT:</translation>
    </message>
    <message>
        <source>Hour(s)</source>
        <translation>Ώρες</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Διόρθωση</translation>
    </message>
</context>
<context>
    <name>CIPCConfig</name>
    <message>
        <source>IP cannot be empty.</source>
        <translation>Η IP δεν μπορεί να είναι κενή.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>Η διεύθυνση IP δεν είναι σωστή.</translation>
    </message>
    <message>
        <source>Port cannot be empty.</source>
        <translation>Η θύρα δεν μπορεί να είναι κενή.</translation>
    </message>
    <message>
        <source>Port numbers range from 2000 to 65535.</source>
        <translation>Οι αριθμοί θύρας πρέπει να είναι από 2000 έως 65535.</translation>
    </message>
</context>
<context>
    <name>CIPCCustomProtocol</name>
    <message>
        <source>Custom Protocol:</source>
        <translation>Προσαρμ. πρωτόκ.:</translation>
    </message>
    <message>
        <source>Protocol name:</source>
        <translation>Όνομα πρωτοκ.:</translation>
    </message>
    <message>
        <source>Main Stream Parameters:</source>
        <translation>Παράμετροι κύριας ροής:</translation>
    </message>
    <message>
        <source>Protocol type:</source>
        <translation>Τύπος πρωτοκ.:</translation>
    </message>
    <message>
        <source>Transfer type:</source>
        <translation>Τύπος μεταφοράς:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Θύρα:</translation>
    </message>
    <message>
        <source>Resource Path:</source>
        <translation>Διαδρομή πόρου:</translation>
    </message>
    <message>
        <source>Sub Stream Parameters:</source>
        <translation>Παράμετροι δευτερεύουσας ροής:</translation>
    </message>
    <message>
        <source>Enable Sub Stream</source>
        <translation>Ενεργοποίηση δευτερεύουσας ροής</translation>
    </message>
    <message>
        <source>Custom </source>
        <translation>Προσαρμογή </translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Αυτόματο</translation>
    </message>
    <message>
        <source>RTP over RTSP</source>
        <translation>RTP over RTSP</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>Custom Protocol </source>
        <translation>Προσαρμοσμένο πρωτόκολλο </translation>
    </message>
    <message>
        <source>Protocol name cannot be empty.</source>
        <translation>Το όνομα του πρωτοκόλλου δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>Main stream port ranges from 1 to 65535.</source>
        <translation>Η θύρα της κύριας ροής πρέπει να είναι από 1 έως 65535.</translation>
    </message>
    <message>
        <source>Sub stream port ranges from 1 to 65535.</source>
        <translation>Η θύρα της δευτερεύουσας ροής πρέπει να είναι από 1 έως 65535.</translation>
    </message>
    <message>
        <source>Protocol name already exist.</source>
        <translation>Αυτό το όνομα πρωτοκόλλου υπάρχει ήδη.</translation>
    </message>
</context>
<context>
    <name>CIPCParameter</name>
    <message>
        <source>IP Camera </source>
        <translation>Κάμερα IP </translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Διεύθυνση IP</translation>
    </message>
    <message>
        <source>Domain Name</source>
        <translation>Όνομα τομέα</translation>
    </message>
    <message>
        <source>IP Server</source>
        <translation>Διακομιστής IP</translation>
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
        <translation>Χειροκίνητα</translation>
    </message>
    <message>
        <source>Address cannot be empty.</source>
        <translation>Η διεύθυνση δεν μπορεί να είναι κενή.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>Η διεύθυνση IP δεν είναι σωστή.</translation>
    </message>
    <message>
        <source>Domain name cannot contain the following symbol (&apos;).</source>
        <translation>Το όνομα τομέα δεν μπορεί να περιέχει το σύμβολο (&apos;).</translation>
    </message>
    <message>
        <source>Port cannot be empty.</source>
        <translation>Η θύρα δεν μπορεί να είναι κενή.</translation>
    </message>
    <message>
        <source>Port range is 1 to 65535.</source>
        <translation>Η θύρα πρέπει να είναι από 1 έως 65535.</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Το όνομα χρήστη δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Το όνομα χρήστη δεν μπορεί να περιέχει το σύμβολο (&apos;).</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Ο κωδικός πρόσβασης δεν μπορεί να είναι κενός.</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Ο κωδικός πρόσβασης δεν μπορεί να περιέχει το σύμβολο (&apos;).</translation>
    </message>
    <message>
        <source>Channel No. cannot be empty.</source>
        <translation>Ο αρ. καναλιού δεν μπορεί να είναι κενός.</translation>
    </message>
    <message>
        <source>Channel No. ranges from 1 to 64.</source>
        <translation>Ο αρ. καναλιού πρέπει να είναι από 1 έως 64.</translation>
    </message>
    <message>
        <source>Device name and serial cannot be both empty.</source>
        <translation>Το όνομα και ο αριθμός σειράς της συσκευής δεν μπορούν να είναι και τα δύο κενά.</translation>
    </message>
    <message>
        <source>Device name cannot be empty.</source>
        <translation>Το όνομα συσκευής δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>Channel number already achieved maximum.</source>
        <translation>Ο αριθμός καναλιών έφτασε το μέγιστο.</translation>
    </message>
    <message>
        <source>This IP channel already exist.</source>
        <translation>Αυτό το κανάλι IP υπάρχει ήδη.</translation>
    </message>
    <message>
        <source>No free IP device entry is left.</source>
        <translation>Δεν απομένει ελεύθερη θέση για συσκευή IP.</translation>
    </message>
    <message>
        <source>The adding method could not be read from the device.</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση της μεθόδου προσθήκης από τη συσκευή.</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Ανάγνωση...</translation>
    </message>
</context>
<context>
    <name>CIPCPawwsord</name>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Ο κωδικός πρόσβασης δεν μπορεί να περιέχει το σύμβολο (&apos;).</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Ο κωδικός πρόσβασης δεν μπορεί να είναι κενός.</translation>
    </message>
    <message>
        <source>The old password you typed do not match.</source>
        <translation>Ο παλιός κωδικός πρόσβασης που πληκτρολογήσατε δεν είναι σωστός.</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>Οι κωδικοί πρόσβασης που πληκτρολογήσατε δεν ταιριάζουν.</translation>
    </message>
</context>
<context>
    <name>CIPC_Config</name>
    <message>
        <source>Net Parameter</source>
        <translation>Παράμετροι δικτύου</translation>
    </message>
    <message>
        <source>IP Channel Name:</source>
        <translation>Όνομα καναλιού IP:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Διεύθυνση IP:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Θύρα:</translation>
    </message>
</context>
<context>
    <name>CIPC_Pawwsord</name>
    <message>
        <source>User Password</source>
        <translation>Κωδικός πρόσβασης χρήστη</translation>
    </message>
    <message>
        <source>IP Channel Name:</source>
        <translation>Όνομα καναλιού IP:</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>Παλιός κωδικός:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Νέος κωδικός:</translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation>Επιβεβαίωση κωδικού:</translation>
    </message>
</context>
<context>
    <name>CRemoteUser</name>
    <message>
        <source>Administrator</source>
        <translation>Διαχειριστής</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Επισκέπτης</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Χειριστής</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Όλα</translation>
    </message>
    <message>
        <source>Local PTZ Control</source>
        <translation>Τοπικός έλεγχος PTZ</translation>
    </message>
    <message>
        <source>Local Manual Recording</source>
        <translation>Τοπική χειροκίνητη εγγραφή</translation>
    </message>
    <message>
        <source>Local Playback</source>
        <translation>Τοπική αναπαραγωγή</translation>
    </message>
    <message>
        <source>Local Parameter Settings</source>
        <translation>Τοπικές ρυθμίσεις παραμέτρων</translation>
    </message>
    <message>
        <source>Local Log Query</source>
        <translation>Τοπικό ερώτημα καταγραφής</translation>
    </message>
    <message>
        <source>Local Advanced Management</source>
        <translation>Τοπική προηγμένη διαχείριση</translation>
    </message>
    <message>
        <source>Local Parameters View</source>
        <translation>Τοπική προβολή παραμέτρων</translation>
    </message>
    <message>
        <source>Local Channel Management</source>
        <translation>Τοπική διαχείριση καναλιών</translation>
    </message>
    <message>
        <source>Local Backup</source>
        <translation>Τοπικό αντίγραφο ασφαλείας</translation>
    </message>
    <message>
        <source>Local Shutdown/Reboot</source>
        <translation>Τοπικός τερματισμός/επανεκκίνηση</translation>
    </message>
    <message>
        <source>Remote PTZ Control</source>
        <translation>Απομακρυσμένος έλεγχος PTZ</translation>
    </message>
    <message>
        <source>Remote Manual Recording</source>
        <translation>Απομακρυσμένη χειροκίνητη εγγραφή</translation>
    </message>
    <message>
        <source>Remote Playback</source>
        <translation>Απομακρυσμένη αναπαραγωγή</translation>
    </message>
    <message>
        <source>Remote Parameter Settings</source>
        <translation>Απομακρυσμένες ρυθμίσεις παραμέτρων</translation>
    </message>
    <message>
        <source>Remote Log Query</source>
        <translation>Απομακρυσμένο ερώτημα καταγραφής</translation>
    </message>
    <message>
        <source>Remote Advanced Management</source>
        <translation>Απομακρυσμένη προηγμένη διαχείριση</translation>
    </message>
    <message>
        <source>Remote Voice Talking</source>
        <translation>Απομακρυσμένη ενδοεπικοινωνία</translation>
    </message>
    <message>
        <source>Remote Preview</source>
        <translation>Απομακρυσμένη προεπισκόπηση</translation>
    </message>
    <message>
        <source>Remote Alarm Upload</source>
        <translation>Απομακρυσμένη αποστολή συναγερμών</translation>
    </message>
    <message>
        <source>Remote Control Local Output</source>
        <translation>Απομακρυσμένος έλεγχος τοπικής εξόδου</translation>
    </message>
    <message>
        <source>Remote Control Serial Port</source>
        <translation>Απομακρυσμένος έλεγχος σειριακής θύρας</translation>
    </message>
    <message>
        <source>Remote Reservation</source>
        <translation>Δεσμευμένο (απομακρυσμένα)</translation>
    </message>
    <message>
        <source>Remote Channel Management</source>
        <translation>Απομακρυσμένη διαχείριση καναλιών</translation>
    </message>
    <message>
        <source>Remote Shutdown/Reboot</source>
        <translation>Απομακρυσμένος τερματισμός/επανεκκίνηση</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Προεπισκόπηση</translation>
    </message>
    <message>
        <source>Camera </source>
        <translation>Κάμερα </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>Κάμερα IP </translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Το όνομα χρήστη δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Το όνομα χρήστη δεν μπορεί να περιέχει το σύμβολο (&apos;).</translation>
    </message>
    <message>
        <source>This user name already exist.</source>
        <translation>Αυτό το όνομα χρήστη υπάρχει ήδη.</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Ο κωδικός πρόσβασης δεν μπορεί να περιέχει το σύμβολο (&apos;).</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>Οι κωδικοί πρόσβασης που πληκτρολογήσατε δεν ταιριάζουν.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>Η διεύθυνση IP δεν είναι σωστή.</translation>
    </message>
    <message>
        <source>MAC address is not correct.</source>
        <translation>Η διεύθυνση MAC δεν είναι σωστή.</translation>
    </message>
</context>
<context>
    <name>CZeroOrder</name>
    <message>
        <source>Camera </source>
        <translation>Κάμερα </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>Κάμερα IP </translation>
    </message>
</context>
<context>
    <name>DlgZeroOrder</name>
    <message>
        <source>Default</source>
        <translation>Προεπιλογή</translation>
    </message>
    <message>
        <source>Privious</source>
        <translation>Προηγ.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Επόμενο</translation>
    </message>
</context>
<context>
    <name>IPCParameter</name>
    <message>
        <source>IPChannel No.:</source>
        <translation>Αρ. καναλιού IP:</translation>
    </message>
    <message>
        <source>Login Mode:</source>
        <translation>Τρόπος σύνδεσης:</translation>
    </message>
    <message>
        <source>IP/Domain Name:</source>
        <translation>IP/όνομα τομέα:</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>Διεύθυνση διακομιστή:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Θύρα:</translation>
    </message>
    <message>
        <source>8000</source>
        <translation>8000</translation>
    </message>
    <message>
        <source>Port range is 1 to 65535.</source>
        <translation>Η θύρα πρέπει να είναι από 1 έως 65535.</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Όνομα συσκευής:</translation>
    </message>
    <message>
        <source>Device Serial:</source>
        <translation>Αρ. σειράς συσκευής:</translation>
    </message>
    <message>
        <source>Device Domain Name:</source>
        <translation>Όνομα τομέα συσκευής:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Όνομα χρήστη:</translation>
    </message>
    <message>
        <source>admin</source>
        <translation>admin</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Κωδικός πρόσβασης:</translation>
    </message>
    <message>
        <source>Channel No.:</source>
        <translation>Αρ. καναλιού:</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Channel No. ranges from 1 to 64.</source>
        <translation>Ο αρ. καναλιού πρέπει να είναι από 1 έως 64.</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>Κατασκευαστής:</translation>
    </message>
    <message>
        <source>Adding Method:</source>
        <translation>Μέθοδος προσθήκης:</translation>
    </message>
</context>
<context>
    <name>RemoteUser</name>
    <message>
        <source>Basic info</source>
        <translation>Βασικές πληροφορίες</translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation>Τύπος χρήστη:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Όνομα χρήστη:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Κωδικός πρόσβασης:</translation>
    </message>
    <message>
        <source>Verify:</source>
        <translation>Επαλήθευση:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Διεύθυνση IP:</translation>
    </message>
    <message>
        <source>MAC:</source>
        <translation>MAC:</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Δικαιώματα</translation>
    </message>
</context>
<context>
    <name>CEmailSettings</name>
    <message>
        <source>Email test failed! Please check the settings and network status.</source>
        <translation>Η δοκιμή e-mail απέτυχε! Ελέγξτε τις ρυθμίσεις και την κατάσταση του δικτύου.</translation>
    </message>
    <message>
        <source>The e-mail settings the device held could not be put back.</source>
        <translation>Δεν ήταν δυνατή η επαναφορά των ρυθμίσεων e-mail της συσκευής.</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Απενεργοποίηση</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ενεργοποίηση</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Προεπιλογή</translation>
    </message>
    <message>
        <source>%1min</source>
        <translation>%1 λεπ.</translation>
    </message>
    <message>
        <source>SMTP port ranges from 1 to 65535.</source>
        <translation>Η θύρα SMTP πρέπει να είναι από 1 έως 65535.</translation>
    </message>
    <message>
        <source>User Type</source>
        <translation>Τύπος χρήστη</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Διεύθυνση</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Αποστολέας</translation>
    </message>
    <message>
        <source>Receiver01</source>
        <translation>Παραλήπτης01</translation>
    </message>
    <message>
        <source>Receiver02</source>
        <translation>Παραλήπτης02</translation>
    </message>
    <message>
        <source>Receiver03</source>
        <translation>Παραλήπτης03</translation>
    </message>
    <message>
        <source>Email Settings</source>
        <translation>Ρυθμίσεις e-mail</translation>
    </message>
    <message>
        <source>Email test timed out! Please check the settings and network status.</source>
        <translation>Λήξη χρόνου δοκιμής e-mail! Ελέγξτε τις ρυθμίσεις και την κατάσταση του δικτύου.</translation>
    </message>
    <message>
        <source>Network exception.</source>
        <translation>Σφάλμα δικτύου.</translation>
    </message>
    <message>
        <source>Stopping the e-mail test...</source>
        <translation>Διακοπή δοκιμής e-mail...</translation>
    </message>
    <message>
        <source>Range cannot be empty.</source>
        <translation>Το εύρος δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>Port range is 1-65535.</source>
        <translation>Η θύρα πρέπει να είναι από 1 έως 65535.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Το όνομα χρήστη δεν μπορεί να περιέχει το σύμβολο (&apos;).</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Ο κωδικός πρόσβασης δεν μπορεί να περιέχει το σύμβολο (&apos;).</translation>
    </message>
    <message>
        <source>SMTP cannot contain the following symbol (&apos;).</source>
        <translation>Το SMTP δεν μπορεί να περιέχει το σύμβολο (&apos;).</translation>
    </message>
</context>
<context>
    <name>CEmailUserSettings</name>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Το όνομα χρήστη δεν μπορεί να περιέχει το σύμβολο (&apos;).</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>Η διεύθυνση δεν μπορεί να περιέχει το σύμβολο (&apos;).</translation>
    </message>
    <message>
        <source>Address is illegal.</source>
        <translation>Η διεύθυνση δεν είναι έγκυρη.</translation>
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
        <translation>E-mail αποστολέα:</translation>
    </message>
    <message>
        <source>Sender Password:</source>
        <translation>Κωδικός αποστολέα:</translation>
    </message>
    <message>
        <source>Receiver Email:</source>
        <translation>E-mail παραλήπτη:</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Αλλαγή</translation>
    </message>
    <message>
        <source>Send Interval:</source>
        <translation>Διάστημα αποστολής:</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Συνημμένο</translation>
    </message>
    <message>
        <source>SMTP:</source>
        <translation>SMTP:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Θύρα:</translation>
    </message>
    <message>
        <source>Enable SSL</source>
        <translation>Ενεργοποίηση SSL</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Δοκιμή</translation>
    </message>
</context>
<context>
    <name>DlgEmailUserSettings</name>
    <message>
        <source>User Name:</source>
        <translation>Όνομα χρήστη:</translation>
    </message>
    <message>
        <source>Email Address:</source>
        <translation>Διεύθυνση e-mail:</translation>
    </message>
</context>
<context>
    <name>CFTPSettings</name>
    <message>
        <source>FTP port ranges from 0 to 65535.</source>
        <translation>Η θύρα FTP πρέπει να είναι από 0 έως 65535.</translation>
    </message>
    <message>
        <source>Save In Root Directory</source>
        <translation>Αποθήκευση στον ριζικό φάκελο</translation>
    </message>
    <message>
        <source>Enable Top Directory</source>
        <translation>Ενεργοποίηση φακέλου πρώτου επιπέδου</translation>
    </message>
    <message>
        <source>Enable Sub Two Directory</source>
        <translation>Ενεργοποίηση υποφακέλου δεύτερου επιπέδου</translation>
    </message>
    <message>
        <source>Enable Device Name</source>
        <translation>Ενεργοποίηση ονόματος συσκευής</translation>
    </message>
    <message>
        <source>Enable Device Number</source>
        <translation>Ενεργοποίηση αριθμού συσκευής</translation>
    </message>
    <message>
        <source>Enable Device Ip</source>
        <translation>Ενεργοποίηση IP συσκευής</translation>
    </message>
    <message>
        <source>Enable Channel Name</source>
        <translation>Ενεργοποίηση ονόματος καναλιού</translation>
    </message>
    <message>
        <source>Enable Channel Number</source>
        <translation>Ενεργοποίηση αριθμού καναλιού</translation>
    </message>
    <message>
        <source>FTP Server cannot be empty.</source>
        <translation>Ο διακομιστής FTP δεν μπορεί να είναι κενός.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>Η διεύθυνση IP δεν είναι σωστή.</translation>
    </message>
    <message>
        <source>User Name cannot be empty.</source>
        <translation>Το όνομα χρήστη δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>User Name contain the following symbol (&apos;)!</source>
        <translation>Το όνομα χρήστη περιέχει το σύμβολο (&apos;)!</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Ο κωδικός πρόσβασης δεν μπορεί να είναι κενός.</translation>
    </message>
    <message>
        <source>Password contain the following symbol (&apos;).</source>
        <translation>Ο κωδικός πρόσβασης περιέχει το σύμβολο (&apos;).</translation>
    </message>
    <message>
        <source>FTP Port ranges from 0 to 65535.</source>
        <translation>Η θύρα FTP πρέπει να είναι από 0 έως 65535.</translation>
    </message>
</context>
<context>
    <name>DlgFTPSettings</name>
    <message>
        <source>Main FTP</source>
        <translation>Κύριο FTP</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ενεργοποίηση</translation>
    </message>
    <message>
        <source>FTP Server:</source>
        <translation>Διακομιστής FTP:</translation>
    </message>
    <message>
        <source>FTP Port:</source>
        <translation>Θύρα FTP:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Όνομα χρήστη:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Κωδικός πρόσβασης:</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Φάκελος:</translation>
    </message>
    <message>
        <source>Top Directory:</source>
        <translation>Κύριος φάκελος:</translation>
    </message>
    <message>
        <source>Sub Directory:</source>
        <translation>Υποφάκελος:</translation>
    </message>
    <message>
        <source>Second FTP</source>
        <translation>Δεύτερο FTP</translation>
    </message>
</context>
<context>
    <name>CNVRManage</name>
    <message>
        <source>Search...</source>
        <translation>Αναζήτηση...</translation>
    </message>
    <message>
        <source>Add NVR</source>
        <translation>Προσθήκη NVR</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Ρυθμίσεις σύνδεσης</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Τροποποίηση</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected NVR?</source>
        <translation>Θέλετε σίγουρα να διαγράψετε το επιλεγμένο NVR;</translation>
    </message>
</context>
<context>
    <name>CNetAdvanceSettings</name>
    <message>
        <source>Alarm host port ranges from 0 to 65535.</source>
        <translation>Η θύρα του κέντρου συναγερμού πρέπει να είναι από 0 έως 65535.</translation>
    </message>
    <message>
        <source>DNS server1 address is not correct.</source>
        <translation>Η διεύθυνση του διακομιστή DNS 1 δεν είναι σωστή.</translation>
    </message>
    <message>
        <source>DDNS1 contain the following symbol (&apos;)!</source>
        <translation>Το DDNS1 περιέχει το σύμβολο (&apos;)!</translation>
    </message>
    <message>
        <source>DNS Server2 address is not correct.</source>
        <translation>Η διεύθυνση του διακομιστή DNS 2 δεν είναι σωστή.</translation>
    </message>
    <message>
        <source>DDNS2 contain the following symbol (&apos;)!</source>
        <translation>Το DDNS2 περιέχει το σύμβολο (&apos;)!</translation>
    </message>
    <message>
        <source>Alarm host IP address is not correct.</source>
        <translation>Η διεύθυνση IP του κέντρου συναγερμού δεν είναι σωστή.</translation>
    </message>
    <message>
        <source>Alarm host IP address contain the following symbol (&apos;).</source>
        <translation>Η διεύθυνση IP του κέντρου συναγερμού περιέχει το σύμβολο (&apos;).</translation>
    </message>
</context>
<context>
    <name>DlgAdvanceSettings</name>
    <message>
        <source>DNS Server Address1:</source>
        <translation>Διακομιστής DNS 1:</translation>
    </message>
    <message>
        <source>DNS Server Address2:</source>
        <translation>Διακομιστής DNS 2:</translation>
    </message>
    <message>
        <source>Alarm Host IP:</source>
        <translation>IP κέντρου συναγερμού:</translation>
    </message>
    <message>
        <source>Alarm Host Port:</source>
        <translation>Θύρα κέντρου συναγ.:</translation>
    </message>
</context>
<context>
    <name>CPPPOESettings</name>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Το όνομα χρήστη δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Το όνομα χρήστη δεν μπορεί να περιέχει το σύμβολο (&apos;).</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Ο κωδικός πρόσβασης δεν μπορεί να είναι κενός.</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Ο κωδικός πρόσβασης δεν μπορεί να περιέχει το σύμβολο (&apos;).</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>Οι κωδικοί πρόσβασης που πληκτρολογήσατε δεν ταιριάζουν.</translation>
    </message>
</context>
<context>
    <name>DlgPPPOESettings</name>
    <message>
        <source>Enable PPPOE</source>
        <translation>Ενεργοποίηση PPPoE</translation>
    </message>
    <message>
        <source>PPPOE IP:</source>
        <translation>IP PPPoE:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Όνομα χρήστη:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Κωδικός πρόσβασης:</translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation>Επιβεβαίωση κωδικού:</translation>
    </message>
</context>
<context>
    <name>UPnPSettings</name>
    <message>
        <source>Enable UPnP</source>
        <translation>Ενεργοποίηση UPnP</translation>
    </message>
    <message>
        <source>Port Type:</source>
        <translation>Τύπος θύρας:</translation>
    </message>
    <message>
        <source>HTTP Port:</source>
        <translation>Θύρα HTTP:</translation>
    </message>
    <message>
        <source>Server Port:</source>
        <translation>Θύρα διακομιστή:</translation>
    </message>
    <message>
        <source>RTSP Port:</source>
        <translation>Θύρα RTSP:</translation>
    </message>
    <message>
        <source>Port Status:</source>
        <translation>Κατάστ. θύρας:</translation>
    </message>
    <message>
        <source>HTTP port ranges from 1 to 65535.</source>
        <translation>Η θύρα HTTP πρέπει να είναι από 1 έως 65535.</translation>
    </message>
    <message>
        <source>Server port ranges from 1 to 65535.</source>
        <translation>Η θύρα του διακομιστή πρέπει να είναι από 1 έως 65535.</translation>
    </message>
    <message>
        <source>RTSP port ranges from 1 to 65535.</source>
        <translation>Η θύρα RTSP πρέπει να είναι από 1 έως 65535.</translation>
    </message>
    <message>
        <source>Port Type</source>
        <translation>Τύπος θύρας</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ενεργοποίηση</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Θύρα</translation>
    </message>
    <message>
        <source>External IP</source>
        <translation>Εξωτερική IP</translation>
    </message>
    <message>
        <source>External Port</source>
        <translation>Εξωτερική θύρα</translation>
    </message>
    <message>
        <source>Port Status</source>
        <translation>Κατάσταση θύρας</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>HTTP Port</source>
        <translation>Θύρα HTTP</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>Θύρα διακομιστή</translation>
    </message>
    <message>
        <source>RTSP Port</source>
        <translation>Θύρα RTSP</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>Not Valid</source>
        <translation>Μη έγκυρο</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>Έγκυρο</translation>
    </message>
    <message>
        <source>HTTP port range is 1-65535.</source>
        <translation>Η θύρα HTTP πρέπει να είναι από 1 έως 65535.</translation>
    </message>
    <message>
        <source>Server port range is 1-65535.</source>
        <translation>Η θύρα του διακομιστή πρέπει να είναι από 1 έως 65535.</translation>
    </message>
    <message>
        <source>RTSP port range is 1-65535.</source>
        <translation>Η θύρα RTSP πρέπει να είναι από 1 έως 65535.</translation>
    </message>
</context>
<context>
    <name>CHTTPSCfg</name>
    <message>
        <source>Enable HTTPS</source>
        <translation>Ενεργοποίηση HTTPS</translation>
    </message>
    <message>
        <source>HTTPS Port:</source>
        <translation>Θύρα HTTPS:</translation>
    </message>
    <message>
        <source>Self-signed Certificate</source>
        <translation>Αυτοϋπογεγρ. πιστοποιητικό</translation>
    </message>
    <message>
        <source>Self-signed Certificate:</source>
        <translation>Αυτοϋπογεγρ. πιστοποιητικό:</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Δημιουργία</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Αφαίρεση</translation>
    </message>
    <message>
        <source>Subject Name:</source>
        <translation>Όνομα υποκειμένου:</translation>
    </message>
    <message>
        <source>Certificate Request</source>
        <translation>Αίτηση πιστοποιητικού</translation>
    </message>
    <message>
        <source>Certificate Request:</source>
        <translation>Αίτηση πιστοποιητικού:</translation>
    </message>
    <message>
        <source>Install Signed Certificate:</source>
        <translation>Εγκ. υπογεγραμμένου πιστοπ.:</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Αποστολή</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Λήψη</translation>
    </message>
    <message>
        <source>Port ranges from 0 to 65535.</source>
        <translation>Η θύρα πρέπει να είναι από 0 έως 65535.</translation>
    </message>
</context>
<context>
    <name>CCreateCertificateDlg</name>
    <message>
        <source>Encryption Type:</source>
        <translation>Κρυπτογράφηση:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Κωδικός πρόσβασης:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Χώρα:</translation>
    </message>
    <message>
        <source>State or Province:</source>
        <translation>Πολιτεία ή επαρχία:</translation>
    </message>
    <message>
        <source>Locality:</source>
        <translation>Τοποθεσία:</translation>
    </message>
    <message>
        <source>Organization:</source>
        <translation>Οργανισμός:</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Μονάδα:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Common Name:</source>
        <translation>Κοινό όνομα:</translation>
    </message>
    <message>
        <source>Validity:</source>
        <translation>Ισχύς:</translation>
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
        <translation>Η ισχύς πρέπει να είναι από 1 έως 10000.</translation>
    </message>
</context>
<context>
    <name>CBonjourCfg</name>
    <message>
        <source>Enable Bonjour</source>
        <translation>Ενεργοποίηση Bonjour</translation>
    </message>
    <message>
        <source>Friendly Name:</source>
        <translation>Φιλικό όνομα:</translation>
    </message>
    <message>
        <source>A friendly name begins with a letter and holds only letters, digits, &apos;-&apos; and &apos;_&apos;.</source>
        <translation>Ένα φιλικό όνομα αρχίζει με γράμμα και περιέχει μόνο γράμματα, ψηφία, &apos;-&apos; και &apos;_&apos;.</translation>
    </message>
</context>
<context>
    <name>AddNvrWidgetClass</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>Private Domain</source>
        <translation>Ιδιωτικό όνομα τομέα</translation>
    </message>
    <message>
        <source>Nick Name:</source>
        <translation>Ψευδώνυμο:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Διεύθυνση:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Θύρα:</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Όνομα συσκευής:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Όνομα χρήστη:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Κωδικός πρόσβασης:</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>Αρ. σειράς συσκευής:</translation>
    </message>
    <message>
        <source>DNS Address:</source>
        <translation>Διεύθυνση DNS:</translation>
    </message>
</context>
<context>
    <name>AddSMSDlgUi</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>Nick Name:</source>
        <translation>Ψευδώνυμο:</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Θύρα:</translation>
    </message>
</context>
<context>
    <name>CAddDvrDialog</name>
    <message>
        <source>The device is proceeding voice talk broadcast, please stop first.</source>
        <translation>Η συσκευή εκτελεί φωνητική εκπομπή ή ενδοεπικοινωνία, διακόψτε την πρώτα.</translation>
    </message>
    <message>
        <source>Online Devices</source>
        <translation>Συνδεδεμένες συσκευές</translation>
    </message>
    <message>
        <source>Port No. ranges from 1 to 65535.</source>
        <translation>Ο αρ. θύρας πρέπει να είναι από 1 έως 65535.</translation>
    </message>
    <message>
        <source>Channel No. ranges from 1 to 64.</source>
        <translation>Ο αριθμός καναλιών πρέπει να είναι από 1 έως 64.</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>Το ψευδώνυμο δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>Αυτό το ψευδώνυμο υπάρχει ήδη.</translation>
    </message>
    <message>
        <source>Address cannot be empty.</source>
        <translation>Η διεύθυνση δεν μπορεί να είναι κενή.</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>Η διεύθυνση δεν μπορεί να περιέχει το σύμβολο (&apos;).</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Το όνομα χρήστη δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Το όνομα χρήστη δεν μπορεί να περιέχει το σύμβολο (&apos;).</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Ο κωδικός πρόσβασης δεν μπορεί να περιέχει το σύμβολο (&apos;).</translation>
    </message>
    <message>
        <source>There is some channel at preview or recording in this device, please stop it before proceeding!</source>
        <translation>Ένα κανάλι αυτής της συσκευής είναι σε προεπισκόπηση ή εγγραφή, διακόψτε το πριν συνεχίσετε!</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Ο κωδικός πρόσβασης δεν μπορεί να είναι κενός.</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>Προσθήκη...</translation>
    </message>
    <message>
        <source>Add succeed!</source>
        <translation>Η προσθήκη ολοκληρώθηκε!</translation>
    </message>
    <message>
        <source>Add failed!</source>
        <translation>Η προσθήκη απέτυχε!</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>Ο αριθμός συσκευών έφτασε το μέγιστο.</translation>
    </message>
    <message>
        <source>The failed device(s) are:</source>
        <translation>Συσκευές που απέτυχαν:</translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation>Η εισαγωγή ολοκληρώθηκε!</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Η εισαγωγή απέτυχε!</translation>
    </message>
    <message>
        <source>The import failed device(s) are:</source>
        <translation>Συσκευές των οποίων η εισαγωγή απέτυχε:</translation>
    </message>
</context>
<context>
    <name>CBusinessInterfaceMgr</name>
    <message>
        <source>Current connection is connected via relay, the connection will be disconnected in 10min.</source>
        <translation>Η τρέχουσα σύνδεση γίνεται μέσω αναμεταδότη και θα αποσυνδεθεί σε 10 λεπ.</translation>
    </message>
</context>
<context>
    <name>CDSTSettings</name>
    <message>
        <source>30m</source>
        <translation>30 λεπ.</translation>
    </message>
    <message>
        <source>60m</source>
        <translation>60 λεπ.</translation>
    </message>
    <message>
        <source>90m</source>
        <translation>90 λεπ.</translation>
    </message>
    <message>
        <source>120m</source>
        <translation>120 λεπ.</translation>
    </message>
</context>
<context>
    <name>CQosCfg</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>Enable Qos</source>
        <translation>Ενεργοποίηση QoS</translation>
    </message>
    <message>
        <source>Manage DSCP:</source>
        <translation>DSCP διαχείρισης:</translation>
    </message>
    <message>
        <source>Alarm DSCP:</source>
        <translation>DSCP συναγερμών:</translation>
    </message>
    <message>
        <source>Video DSCP:</source>
        <translation>DSCP βίντεο:</translation>
    </message>
    <message>
        <source>Audio DSCP:</source>
        <translation>DSCP ήχου:</translation>
    </message>
    <message>
        <source>DSCP ranges from 0 to 63.</source>
        <translation>Το DSCP πρέπει να είναι από 0 έως 63.</translation>
    </message>
</context>
<context>
    <name>CSMSConfigDlg</name>
    <message>
        <source>Stream Media Server Config</source>
        <translation>Διαμόρφωση διακομιστή ροής</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Όλα</translation>
    </message>
    <message>
        <source>Save port pool parameters failed!</source>
        <translation>Η αποθήκευση παραμέτρων δεξαμενής θυρών απέτυχε!</translation>
    </message>
    <message>
        <source>PortPool interval can not be less than 200.</source>
        <translation>Το διάστημα της δεξαμενής θυρών δεν μπορεί να είναι μικρότερο από 200.</translation>
    </message>
    <message>
        <source>Port No. ranges from 554 to 65535.</source>
        <translation>Ο αρ. θύρας πρέπει να είναι από 554 έως 65535.</translation>
    </message>
    <message>
        <source>Port No. ranges from 0 to 65535.</source>
        <translation>Ο αρ. θύρας πρέπει να είναι από 0 έως 65535.</translation>
    </message>
    <message>
        <source>Listen port cannot be same as private port.</source>
        <translation>Η θύρα ακρόασης δεν μπορεί να είναι ίδια με την ιδιωτική θύρα.</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>Η αποθήκευση ολοκληρώθηκε. Θα ισχύσει μετά την επανασύνδεση.</translation>
    </message>
    <message>
        <source>Remote config failed!</source>
        <translation>Η απομακρυσμένη διαμόρφωση απέτυχε!</translation>
    </message>
    <message>
        <source>The cameras&apos; stream media server settings were saved.</source>
        <translation>Οι ρυθμίσεις διακομιστή ροής των καμερών αποθηκεύτηκαν.</translation>
    </message>
</context>
<context>
    <name>CSMSManage</name>
    <message>
        <source>Search...</source>
        <translation>Αναζήτηση...</translation>
    </message>
    <message>
        <source>Stream Media Servers number already achieved maximum.</source>
        <translation>Ο αριθμός διακομιστών ροής έφτασε το μέγιστο.</translation>
    </message>
    <message>
        <source>Add Stream Media Server</source>
        <translation>Προσθήκη διακομιστή ροής</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>There is some camera at preview by this stream media server.</source>
        <translation>Μια κάμερα είναι σε προεπισκόπηση μέσω αυτού του διακομιστή ροής.</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Ρυθμίσεις σύνδεσης</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Τροποποίηση</translation>
    </message>
    <message>
        <source>Modify Stream Media Server</source>
        <translation>Τροποποίηση διακομιστή ροής</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>There are some cameras at preview by Stream Media Server. Are you sure to delete?</source>
        <translation>Ορισμένες κάμερες είναι σε προεπισκόπηση μέσω του διακομιστή ροής. Θέλετε σίγουρα να τον διαγράψετε;</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected Stream Media Server?</source>
        <translation>Θέλετε σίγουρα να διαγράψετε τον επιλεγμένο διακομιστή ροής;</translation>
    </message>
    <message>
        <source>Remove Stream Media Server</source>
        <translation>Αφαίρεση διακομιστή ροής</translation>
    </message>
    <message>
        <source>Delete successful. It will take effect after reconnecting.</source>
        <translation>Η διαγραφή ολοκληρώθηκε. Θα ισχύσει μετά την επανασύνδεση.</translation>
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
        <translation>Προσθ.</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Αλλαγή</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Αφαίρεση</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Διαμόρφ.</translation>
    </message>
</context>
<context>
    <name>CSNMPSettings</name>
    <message>
        <source>SNMP port ranges from 1 to 65535.</source>
        <translation>Η θύρα SNMP πρέπει να είναι από 1 έως 65535.</translation>
    </message>
    <message>
        <source>Trap port ranges from 1 to 65535.</source>
        <translation>Η θύρα trap πρέπει να είναι από 1 έως 65535.</translation>
    </message>
    <message>
        <source>No check</source>
        <translation>Χωρίς έλεγχο</translation>
    </message>
    <message>
        <source>No authorization check</source>
        <translation>Χωρίς έλεγχο εξουσιοδότησης</translation>
    </message>
    <message>
        <source>Authorization check</source>
        <translation>Έλεγχος εξουσιοδότησης</translation>
    </message>
    <message>
        <source>Read and write user name cannot be empty.</source>
        <translation>Το όνομα χρήστη ανάγνωσης-εγγραφής δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>Read and write user name contain the following symbol (&apos;)!</source>
        <translation>Το όνομα χρήστη ανάγνωσης-εγγραφής περιέχει το σύμβολο (&apos;)!</translation>
    </message>
    <message>
        <source>Read and write license password contain the following symbol (&apos;)!</source>
        <translation>Ο κωδικός πρόσβασης ταυτοποίησης ανάγνωσης-εγγραφής περιέχει το σύμβολο (&apos;)!</translation>
    </message>
    <message>
        <source>Read and write license password Confirm contain the following symbol (&apos;)!</source>
        <translation>Η επιβεβαίωση του κωδικού πρόσβασης ταυτοποίησης ανάγνωσης-εγγραφής περιέχει το σύμβολο (&apos;)!</translation>
    </message>
    <message>
        <source>Read and write private password contain the following symbol (&apos;)!</source>
        <translation>Ο ιδιωτικός κωδικός πρόσβασης ανάγνωσης-εγγραφής περιέχει το σύμβολο (&apos;)!</translation>
    </message>
    <message>
        <source>Read and write private password confirm contain the following symbol (&apos;)!</source>
        <translation>Η επιβεβαίωση του ιδιωτικού κωδικού πρόσβασης ανάγνωσης-εγγραφής περιέχει το σύμβολο (&apos;)!</translation>
    </message>
    <message>
        <source>Read only user name cannot be empty.</source>
        <translation>Το όνομα χρήστη μόνο ανάγνωσης δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>Read only user name contain the following symbol (&apos;)!</source>
        <translation>Το όνομα χρήστη μόνο ανάγνωσης περιέχει το σύμβολο (&apos;)!</translation>
    </message>
    <message>
        <source>Read only license password contain the following symbol (&apos;)!</source>
        <translation>Ο κωδικός πρόσβασης ταυτοποίησης μόνο ανάγνωσης περιέχει το σύμβολο (&apos;)!</translation>
    </message>
    <message>
        <source>Read only license password confirm contain the following symbol (&apos;)!</source>
        <translation>Η επιβεβαίωση του κωδικού πρόσβασης ταυτοποίησης μόνο ανάγνωσης περιέχει το σύμβολο (&apos;)!</translation>
    </message>
    <message>
        <source>Read only private password contain the following symbol (&apos;)!</source>
        <translation>Ο ιδιωτικός κωδικός πρόσβασης μόνο ανάγνωσης περιέχει το σύμβολο (&apos;)!</translation>
    </message>
    <message>
        <source>Read only private password confirm contain the following symbol (&apos;)!</source>
        <translation>Η επιβεβαίωση του ιδιωτικού κωδικού πρόσβασης μόνο ανάγνωσης περιέχει το σύμβολο (&apos;)!</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>Οι κωδικοί πρόσβασης που πληκτρολογήσατε δεν ταιριάζουν.</translation>
    </message>
    <message>
        <source>Read community name cannot be empty.</source>
        <translation>Το όνομα κοινότητας ανάγνωσης δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>Read community name contain the following symbol (&apos;)!</source>
        <translation>Το όνομα κοινότητας ανάγνωσης περιέχει το σύμβολο (&apos;)!</translation>
    </message>
    <message>
        <source>Write community name cannot be empty.</source>
        <translation>Το όνομα κοινότητας εγγραφής δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>Write community name contain the following symbol (&apos;)!</source>
        <translation>Το όνομα κοινότητας εγγραφής περιέχει το σύμβολο (&apos;)!</translation>
    </message>
    <message>
        <source>Trap IP address contain the following symbol (&apos;).</source>
        <translation>Η διεύθυνση IP trap περιέχει το σύμβολο (&apos;).</translation>
    </message>
</context>
<context>
    <name>CSocksCfg</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>Enable SOCKS</source>
        <translation>Ενεργοποίηση SOCKS</translation>
    </message>
    <message>
        <source>SOCKS Version:</source>
        <translation>Έκδοση SOCKS:</translation>
    </message>
    <message>
        <source>Proxy Address:</source>
        <translation>Διεύθυνση proxy:</translation>
    </message>
    <message>
        <source>Proxy Port:</source>
        <translation>Θύρα proxy:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Όνομα χρήστη:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Κωδικός πρόσβασης:</translation>
    </message>
    <message>
        <source>Local Address:</source>
        <translation>Τοπική διεύθυνση:</translation>
    </message>
    <message>
        <source>(use ; to separate local address)</source>
        <translation>(διαχωρίστε τις τοπικές διευθύνσεις με ;)</translation>
    </message>
    <message>
        <source>SOCKS Version 4</source>
        <translation>SOCKS έκδοση 4</translation>
    </message>
    <message>
        <source>SOCKS Version 5</source>
        <translation>SOCKS έκδοση 5</translation>
    </message>
    <message>
        <source>Port ranges from 1 to 65535.</source>
        <translation>Η θύρα πρέπει να είναι από 1 έως 65535.</translation>
    </message>
</context>
<context>
    <name>CWifiSelect</name>
    <message>
        <source>No.</source>
        <translation>Αρ.</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Working Mode</source>
        <translation>Τρόπος λειτουργίας</translation>
    </message>
    <message>
        <source>Encryption type</source>
        <translation>Τύπος κρυπτογράφησης</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Κανάλι</translation>
    </message>
    <message>
        <source>Signal intensity</source>
        <translation>Ένταση σήματος</translation>
    </message>
    <message>
        <source>Rate(Mbps)</source>
        <translation>Ταχύτητα (Mbps)</translation>
    </message>
    <message>
        <source>Searching for wireless networks...</source>
        <translation>Αναζήτηση ασύρματων δικτύων...</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Υποδομή</translation>
    </message>
    <message>
        <source>Ad-Hoc</source>
        <translation>Ad-Hoc</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Κανένα</translation>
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
        <translation>Άνοιγμα αρχείου πιστοποιητικού</translation>
    </message>
    <message>
        <source>Certificate Files</source>
        <translation>Αρχεία πιστοποιητικών</translation>
    </message>
    <message>
        <source>Automatic Switch</source>
        <translation>Αυτόματη εναλλαγή</translation>
    </message>
    <message>
        <source>Wired Mode</source>
        <translation>Ενσύρματη λειτουργία</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>Private Key Password:</source>
        <translation>Κωδικός ιδιωτικού κλειδιού:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Κωδικός πρόσβασης:</translation>
    </message>
    <message>
        <source>Wifi Select</source>
        <translation>Επιλογή Wi-Fi</translation>
    </message>
    <message>
        <source>Update device Pin code succeed.</source>
        <translation>Ο κωδικός PIN της συσκευής ενημερώθηκε.</translation>
    </message>
    <message>
        <source>Update device Pin code failed.</source>
        <translation>Η ενημέρωση του κωδικού PIN της συσκευής απέτυχε.</translation>
    </message>
    <message>
        <source>Updating the device PIN...</source>
        <translation>Ενημέρωση PIN συσκευής...</translation>
    </message>
    <message>
        <source>Correct successful.</source>
        <translation>Η διόρθωση ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>Correct failed.</source>
        <translation>Η διόρθωση απέτυχε.</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Σύνδεση...</translation>
    </message>
    <message>
        <source>Certificate file path cannot be empty.</source>
        <translation>Η διαδρομή του αρχείου πιστοποιητικού δεν μπορεί να είναι κενή.</translation>
    </message>
    <message>
        <source>Certificate uploading failed.</source>
        <translation>Η αποστολή του πιστοποιητικού απέτυχε.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <source>Stopping certificate uploading failed.</source>
        <translation>Η διακοπή αποστολής πιστοποιητικού απέτυχε.</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Αποστολή</translation>
    </message>
    <message>
        <source>Stopping certificate uploading completed.</source>
        <translation>Η διακοπή αποστολής πιστοποιητικού ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>Certificate uploading completed.</source>
        <translation>Η αποστολή του πιστοποιητικού ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>Network disconnected. Unknown status.</source>
        <translation>Το δίκτυο αποσυνδέθηκε. Άγνωστη κατάσταση.</translation>
    </message>
    <message>
        <source>Key 1 cannot be empty.</source>
        <translation>Το κλειδί 1 δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>Key 2 cannot be empty.</source>
        <translation>Το κλειδί 2 δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>Key 3 cannot be empty.</source>
        <translation>Το κλειδί 3 δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>Key 4 cannot be empty.</source>
        <translation>Το κλειδί 4 δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>Key 1 cannot contain the following symbols(like &apos;.).</source>
        <translation>Το κλειδί 1 δεν μπορεί να περιέχει τα σύμβολα (όπως &apos;.).</translation>
    </message>
    <message>
        <source>Key 2 cannot contain the following symbols(like &apos;.).</source>
        <translation>Το κλειδί 2 δεν μπορεί να περιέχει τα σύμβολα (όπως &apos;.).</translation>
    </message>
    <message>
        <source>Key 3 cannot contain the following symbols(like &apos;.).</source>
        <translation>Το κλειδί 3 δεν μπορεί να περιέχει τα σύμβολα (όπως &apos;.).</translation>
    </message>
    <message>
        <source>Key 4 cannot contain the following symbols(like &apos;.).</source>
        <translation>Το κλειδί 4 δεν μπορεί να περιέχει τα σύμβολα (όπως &apos;.).</translation>
    </message>
    <message>
        <source>SSID cannot be empty.</source>
        <translation>Το SSID δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>SSID cannot contain the following symbols(like &apos;.).</source>
        <translation>Το SSID δεν μπορεί να περιέχει τα σύμβολα (όπως &apos;.).</translation>
    </message>
    <message>
        <source>Please input valid hex characters.</source>
        <translation>Εισαγάγετε έγκυρους δεκαεξαδικούς χαρακτήρες.</translation>
    </message>
    <message>
        <source>Please input 10 Hex characters.</source>
        <translation>Εισαγάγετε 10 δεκαεξαδικούς χαρακτήρες.</translation>
    </message>
    <message>
        <source>Please input 26 Hex characters.</source>
        <translation>Εισαγάγετε 26 δεκαεξαδικούς χαρακτήρες.</translation>
    </message>
    <message>
        <source>Please input 5 ASCII characters.</source>
        <translation>Εισαγάγετε 5 χαρακτήρες ASCII.</translation>
    </message>
    <message>
        <source>Please input 13 ASCII characters.</source>
        <translation>Εισαγάγετε 13 χαρακτήρες ASCII.</translation>
    </message>
    <message>
        <source>Key length ranges from 0 to 63.</source>
        <translation>Το μήκος κλειδιού πρέπει να είναι από 0 έως 63.</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Το όνομα χρήστη δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>Identity cannot be empty.</source>
        <translation>Η ταυτότητα δεν μπορεί να είναι κενή.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Ο κωδικός πρόσβασης δεν μπορεί να είναι κενός.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>Η διεύθυνση IP δεν είναι σωστή.</translation>
    </message>
    <message>
        <source>Subnet mask is not correct.</source>
        <translation>Η μάσκα υποδικτύου δεν είναι σωστή.</translation>
    </message>
    <message>
        <source>Default gateway is not correct.</source>
        <translation>Η προεπιλεγμένη πύλη δεν είναι σωστή.</translation>
    </message>
    <message>
        <source>DNS 1 is not correct.</source>
        <translation>Το DNS 1 δεν είναι σωστό.</translation>
    </message>
    <message>
        <source>DNS 2  is not correct.</source>
        <translation>Το DNS 2 δεν είναι σωστό.</translation>
    </message>
    <message>
        <source>Pin code is not correct.</source>
        <translation>Ο κωδικός PIN δεν είναι σωστός.</translation>
    </message>
    <message>
        <source>Old</source>
        <translation>Παλαιά</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Νέα</translation>
    </message>
</context>
<context>
    <name>DlgDSTSettings</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>Enable DST</source>
        <translation>Ενεργοποίηση θερινής ώρας</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Ώρα έναρξης:</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Ιανουάριος</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Φεβρουάριος</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Μάρτιος</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Απρίλιος</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Μάιος</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Ιούνιος</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Ιούλιος</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Αύγουστος</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Σεπτέμβριος</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Οκτώβριος</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Νοέμβριος</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Δεκέμβριος</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Πρώτη</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Δεύτερη</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>Τρίτη</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Τέταρτη</translation>
    </message>
    <message>
        <source>The last</source>
        <translation>Η τελευταία</translation>
    </message>
    <message>
        <source>Sun.</source>
        <translation>Κυρ.</translation>
    </message>
    <message>
        <source>Mon.</source>
        <translation>Δευ.</translation>
    </message>
    <message>
        <source>Tue.</source>
        <translation>Τρί.</translation>
    </message>
    <message>
        <source>Wed.</source>
        <translation>Τετ.</translation>
    </message>
    <message>
        <source>Thu.</source>
        <translation>Πέμ.</translation>
    </message>
    <message>
        <source>Fri.</source>
        <translation>Παρ.</translation>
    </message>
    <message>
        <source>Sat.</source>
        <translation>Σάβ.</translation>
    </message>
    <message>
        <source>: 00</source>
        <translation>: 00</translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation>Ώρα λήξης:</translation>
    </message>
    <message>
        <source>DST Bias:</source>
        <translation>Απόκλιση θερινής ώρας:</translation>
    </message>
</context>
<context>
    <name>DlgSNMPSettings</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>SNMP Port:</source>
        <translation>Θύρα SNMP:</translation>
    </message>
    <message>
        <source>SNMP v1/v2c</source>
        <translation>SNMP v1/v2c</translation>
    </message>
    <message>
        <source>Enable SNMP v1</source>
        <translation>Ενεργοποίηση SNMP v1</translation>
    </message>
    <message>
        <source>Enable SNMP v2c</source>
        <translation>Ενεργοποίηση SNMP v2c</translation>
    </message>
    <message>
        <source>Read Community Name:</source>
        <translation>Κοινότητα ανάγνωσης:</translation>
    </message>
    <message>
        <source>Write Community Name:</source>
        <translation>Κοινότητα εγγραφής:</translation>
    </message>
    <message>
        <source>Trap IP:</source>
        <translation>IP trap:</translation>
    </message>
    <message>
        <source>Trap Port:</source>
        <translation>Θύρα trap:</translation>
    </message>
    <message>
        <source>SNMP v3</source>
        <translation>SNMP v3</translation>
    </message>
    <message>
        <source>Enable SNMP v3</source>
        <translation>Ενεργοποίηση SNMP v3</translation>
    </message>
    <message>
        <source>Read And Write</source>
        <translation>Ανάγνωση και εγγραφή</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Όνομα χρήστη:</translation>
    </message>
    <message>
        <source>Password Rank:</source>
        <translation>Επίπεδο κωδικού πρόσβασης:</translation>
    </message>
    <message>
        <source>License Type:</source>
        <translation>Τύπος ταυτοποίησης:</translation>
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
        <translation>Κωδικός πρόσβασης ταυτοποίησης:</translation>
    </message>
    <message>
        <source>License Password Confirm:</source>
        <translation>Επιβεβαίωση κωδικού ταυτοποίησης:</translation>
    </message>
    <message>
        <source>Private Type:</source>
        <translation>Τύπος απορρήτου:</translation>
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
        <translation>Ιδιωτικός κωδικός πρόσβασης:</translation>
    </message>
    <message>
        <source>Private Password Confirm:</source>
        <translation>Επιβεβαίωση ιδιωτικού κωδικού:</translation>
    </message>
    <message>
        <source>Read Only</source>
        <translation>Μόνο ανάγνωση</translation>
    </message>
</context>
<context>
    <name>DlgWifiSelect</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>Wireless networkresource</source>
        <translation>Ασύρματα δίκτυα</translation>
    </message>
</context>
<context>
    <name>DlgWifiSettings</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>Wi-Fi Settings</source>
        <translation>Ρυθμίσεις Wi-Fi</translation>
    </message>
    <message>
        <source>Wifi Settings</source>
        <translation>Ρυθμίσεις Wi-Fi</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>SSID:</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Επιλογή...</translation>
    </message>
    <message>
        <source>Working Mode:</source>
        <translation>Τρόπος λειτουργίας:</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Υποδομή</translation>
    </message>
    <message>
        <source>Ad-Hoc</source>
        <translation>Ad-Hoc</translation>
    </message>
    <message>
        <source>Security Mode:</source>
        <translation>Λειτουργία ασφαλείας:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Κανένα</translation>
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
        <translation>Τύπος κρυπτογράφησης:</translation>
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
        <translation>Τρόπος πιστοποίησης:</translation>
    </message>
    <message>
        <source>Open Mode</source>
        <translation>Ανοιχτό</translation>
    </message>
    <message>
        <source>Shared Mode</source>
        <translation>Κοινόχρηστη λειτουργία</translation>
    </message>
    <message>
        <source>Key Length:</source>
        <translation>Μήκος κλειδιού:</translation>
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
        <translation>Τύπος κλειδιού:</translation>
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
        <translation>Κλειδί 1</translation>
    </message>
    <message>
        <source>Key 2</source>
        <translation>Κλειδί 2</translation>
    </message>
    <message>
        <source>Key 3</source>
        <translation>Κλειδί 3</translation>
    </message>
    <message>
        <source>Key 4</source>
        <translation>Κλειδί 4</translation>
    </message>
    <message>
        <source>Authentication Type:</source>
        <translation>Τύπος ταυτοποίησης:</translation>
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
        <translation>Ανώνυμη ταυτότητα:</translation>
    </message>
    <message>
        <source>Identity:</source>
        <translation>Ταυτότητα:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Όνομα χρήστη:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Κωδικός πρόσβασης:</translation>
    </message>
    <message>
        <source>EAPOL Version:</source>
        <translation>Έκδοση EAPOL:</translation>
    </message>
    <message>
        <source>Inner Authentication Type:</source>
        <translation>Εσωτερικός τύπος ταυτοποίησης:</translation>
    </message>
    <message>
        <source>PEAP Version:</source>
        <translation>Έκδοση PEAP:</translation>
    </message>
    <message>
        <source>PEAP Label:</source>
        <translation>Ετικέτα PEAP:</translation>
    </message>
    <message>
        <source>CA Certificate:</source>
        <translation>Πιστοποιητικό CA:</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Αποστολή</translation>
    </message>
    <message>
        <source>User Certificate:</source>
        <translation>Πιστοποιητικό χρήστη:</translation>
    </message>
    <message>
        <source>Private key Certificate:</source>
        <translation>Πιστοποιητικό ιδιωτικού κλειδιού:</translation>
    </message>
    <message>
        <source>WPS</source>
        <translation>WPS</translation>
    </message>
    <message>
        <source>Device PIN:</source>
        <translation>PIN συσκευής:</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Ενημέρωση</translation>
    </message>
    <message>
        <source>Connect Type:</source>
        <translation>Τύπος σύνδεσης:</translation>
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
        <translation>Σύνδεση</translation>
    </message>
    <message>
        <source>Router PIN Code:</source>
        <translation>Κωδικός PIN δρομολογητή:</translation>
    </message>
    <message>
        <source>Wlan Settings</source>
        <translation>Ρυθμίσεις WLAN</translation>
    </message>
    <message>
        <source>NIC Mode:</source>
        <translation>Λειτουργία NIC:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Διεύθυνση IP:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Μάσκα υποδικτύου:</translation>
    </message>
    <message>
        <source>Default Gateway:</source>
        <translation>Προεπιλεγμένη πύλη:</translation>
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
        <translation>Ενεργοποίηση DHCP:</translation>
    </message>
    <message>
        <source>Obtain DNS Auto</source>
        <translation>Αυτόματη λήψη DNS</translation>
    </message>
</context>
<context>
    <name>CBackupDialogBase</name>
    <message>
        <source>Select backup device</source>
        <translation>Επιλογή συσκευής αντιγράφων ασφαλείας</translation>
    </message>
</context>
<context>
    <name>CDeviceLogBackup</name>
    <message>
        <source>Disk List:</source>
        <translation>Λίστα δίσκων:</translation>
    </message>
    <message>
        <source>Free Space:1000M</source>
        <translation>Ελεύθερος χώρος: 1000M</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>Πρόοδος:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Έναρξη</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <source>No enough space, operation cannot continue.</source>
        <translation>Δεν υπάρχει αρκετός χώρος, η λειτουργία δεν μπορεί να συνεχιστεί.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>Backup device not exist</source>
        <translation>Η συσκευή αντιγράφων ασφαλείας δεν υπάρχει</translation>
    </message>
    <message>
        <source>Device do not have log</source>
        <translation>Η συσκευή δεν έχει καταγραφή</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Failed to backup files!</source>
        <translation>Η δημιουργία αντιγράφου ασφαλείας αρχείων απέτυχε!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>Free Space(MB):</source>
        <translation>Ελεύθερος χώρος (MB):</translation>
    </message>
    <message>
        <source>Failed to get available backup disk information!</source>
        <translation>Η λήψη πληροφοριών διαθέσιμων δίσκων αντιγράφων ασφαλείας απέτυχε!</translation>
    </message>
    <message>
        <source>Please select backup device.</source>
        <translation>Επιλέξτε τη συσκευή αντιγράφων ασφαλείας.</translation>
    </message>
    <message>
        <source>Backup is complete.</source>
        <translation>Το αντίγραφο ασφαλείας ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>File backup abnormal!</source>
        <translation>Μη φυσιολογικό αντίγραφο ασφαλείας αρχείων!</translation>
    </message>
</context>
<context>
    <name>CExportPicture</name>
    <message>
        <source>File Path:</source>
        <translation>Διαδρομή αρχείου:</translation>
    </message>
    <message>
        <source>All selected files size:</source>
        <translation>Μέγεθος όλων των επιλεγμένων αρχείων:</translation>
    </message>
    <message>
        <source>Export File:</source>
        <translation>Αρχείο εξαγωγής:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Έναρξη</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>Πρόοδος:</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>Η διαδρομή αρχείου δεν μπορεί να είναι κενή.</translation>
    </message>
    <message>
        <source>Process(%1%):</source>
        <translation>Πρόοδος (%1%):</translation>
    </message>
    <message>
        <source>Export pictures successful:(%1), failed:(%2)</source>
        <translation>Εικόνες που εξήχθησαν: (%1), αποτυχίες: (%2)</translation>
    </message>
</context>
<context>
    <name>CHDDDrawFrame</name>
    <message>
        <source>Ordinary Record:</source>
        <translation>Κανονική εγγραφή:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Draw Frame Record:</source>
        <translation>Εγγραφή με αραίωση καρέ:</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Εικόνα:</translation>
    </message>
</context>
<context>
    <name>CHDDGroupAttribute</name>
    <message>
        <source>Camera </source>
        <translation>Κάμερα </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>Κάμερα IP </translation>
    </message>
    <message>
        <source>HDD Group </source>
        <translation>Ομάδα HDD </translation>
    </message>
    <message>
        <source>All</source>
        <translation>Όλα</translation>
    </message>
</context>
<context>
    <name>CNFSSettings</name>
    <message>
        <source>IP Address is not correct.</source>
        <translation>Η διεύθυνση IP δεν είναι σωστή.</translation>
    </message>
    <message>
        <source>Please input file path.</source>
        <translation>Εισαγάγετε τη διαδρομή αρχείου.</translation>
    </message>
    <message>
        <source>NFS already exists.</source>
        <translation>Το NFS υπάρχει ήδη.</translation>
    </message>
    <message>
        <source>Please input the IP address</source>
        <translation>Εισαγάγετε τη διεύθυνση IP</translation>
    </message>
    <message>
        <source>File Path cannot contain the following symbol (&apos;).</source>
        <translation>Η διαδρομή αρχείου δεν μπορεί να περιέχει το σύμβολο (&apos;).</translation>
    </message>
    <message>
        <source>Only support 1 IP SAN.</source>
        <translation>Υποστηρίζεται μόνο 1 IP SAN.</translation>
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
        <translation>Απαιτούμενος χώρος για αντίγραφο ασφαλείας:</translation>
    </message>
    <message>
        <source>Device doesn&apos;t support this function.</source>
        <translation>Η συσκευή δεν υποστηρίζει αυτή τη λειτουργία.</translation>
    </message>
    <message>
        <source>No enough space, operation cannot continue.</source>
        <translation>Δεν υπάρχει αρκετός χώρος, η λειτουργία δεν μπορεί να συνεχιστεί.</translation>
    </message>
    <message>
        <source>Cannot find the disk.</source>
        <translation>Δεν βρέθηκε ο δίσκος.</translation>
    </message>
    <message>
        <source>File backup in progress.</source>
        <translation>Δημιουργία αντιγράφου ασφαλείας αρχείων σε εξέλιξη.</translation>
    </message>
    <message>
        <source>Failed to backup files!</source>
        <translation>Η δημιουργία αντιγράφου ασφαλείας αρχείων απέτυχε!</translation>
    </message>
    <message>
        <source>Free Space(MB):</source>
        <translation>Ελεύθερος χώρος (MB):</translation>
    </message>
    <message>
        <source>Failed to get available backup disk information!</source>
        <translation>Η λήψη πληροφοριών διαθέσιμων δίσκων αντιγράφων ασφαλείας απέτυχε!</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Αντίγραφο ασφαλείας</translation>
    </message>
    <message>
        <source>The files size is bigger then free space, are you sure you want to continue?</source>
        <translation>Το μέγεθος των αρχείων υπερβαίνει τον ελεύθερο χώρο, θέλετε σίγουρα να συνεχίσετε;</translation>
    </message>
    <message>
        <source>File backup abnormal!</source>
        <translation>Μη φυσιολογικό αντίγραφο ασφαλείας αρχείων!</translation>
    </message>
</context>
<context>
    <name>CRemoteControlSet</name>
    <message>
        <source>Remote Control Arm/Disarm:</source>
        <translation>Όπλιση/αφόπλιση με τηλεχειριστήριο:</translation>
    </message>
    <message>
        <source>Delay Time:</source>
        <translation>Χρόνος καθυστέρησης:</translation>
    </message>
    <message>
        <source>s</source>
        <translation>δευτ.</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Ρύθμιση</translation>
    </message>
    <message>
        <source>Remote Control Study:</source>
        <translation>Εκμάθηση τηλεχειριστηρίου:</translation>
    </message>
    <message>
        <source>Remote control arm successful.</source>
        <translation>Η όπλιση με τηλεχειριστήριο ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>Remote control disarm successful.</source>
        <translation>Ο αφοπλισμός με τηλεχειριστήριο ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>Remote control study successful.</source>
        <translation>Η εκμάθηση τηλεχειριστηρίου ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>Wireless magnetic door detector study successful.</source>
        <translation>Η εκμάθηση ασύρματης μαγνητικής επαφής πόρτας ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>Remote control arm failed!</source>
        <translation>Η όπλιση με τηλεχειριστήριο απέτυχε!</translation>
    </message>
    <message>
        <source>Remote control disarm failed!</source>
        <translation>Ο αφοπλισμός με τηλεχειριστήριο απέτυχε!</translation>
    </message>
    <message>
        <source>Remote control study failed!</source>
        <translation>Η εκμάθηση τηλεχειριστηρίου απέτυχε!</translation>
    </message>
    <message>
        <source>Wireless magnetic door detector study failed!</source>
        <translation>Η εκμάθηση ασύρματης μαγνητικής επαφής πόρτας απέτυχε!</translation>
    </message>
    <message>
        <source>Remote Control Arm</source>
        <translation>Όπλιση με τηλεχειριστήριο</translation>
    </message>
    <message>
        <source>Remote Control Disarm</source>
        <translation>Αφόπλιση με τηλεχειριστήριο</translation>
    </message>
    <message>
        <source>0s</source>
        <translation>0 δευτ.</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10 δευτ.</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30 δευτ.</translation>
    </message>
    <message>
        <source>60s</source>
        <translation>60 δευτ.</translation>
    </message>
    <message>
        <source>180s</source>
        <translation>180 δευτ.</translation>
    </message>
    <message>
        <source>300s</source>
        <translation>300 δευτ.</translation>
    </message>
    <message>
        <source>self-define</source>
        <translation>προσαρμογή</translation>
    </message>
    <message>
        <source>Remote Control Study</source>
        <translation>Εκμάθηση τηλεχειριστηρίου</translation>
    </message>
    <message>
        <source>Wireless Magnetic Door Detector Study</source>
        <translation>Εκμάθηση ασύρματης μαγνητικής επαφής πόρτας</translation>
    </message>
    <message>
        <source>Delay time ranges from 0 to 300.</source>
        <translation>Ο χρόνος καθυστέρησης πρέπει να είναι από 0 έως 300.</translation>
    </message>
    <message>
        <source>Delay time is empty.</source>
        <translation>Ο χρόνος καθυστέρησης είναι κενός.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
</context>
<context>
    <name>DlgNFSSettings</name>
    <message>
        <source>No.</source>
        <translation>Αρ.</translation>
    </message>
    <message>
        <source>Server IP</source>
        <translation>IP διακομιστή</translation>
    </message>
    <message>
        <source>File Path</source>
        <translation>Διαδρομή αρχείου</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Τύπος</translation>
    </message>
</context>
<context>
    <name>HDDAttribute</name>
    <message>
        <source>HDD No.:</source>
        <translation>Αρ. HDD:</translation>
    </message>
    <message>
        <source>HDD Array No.:</source>
        <translation>Αρ. ομάδας HDD:</translation>
    </message>
    <message>
        <source>Attribute:</source>
        <translation>Χαρακτηριστικό:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Προεπιλογή</translation>
    </message>
    <message>
        <source>Redundant</source>
        <translation>Πλεονασμός</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Μόνο ανάγνωση</translation>
    </message>
</context>
<context>
    <name>HDDGroupAttribute</name>
    <message>
        <source>HDD Array No.</source>
        <translation>Αρ. ομάδας HDD</translation>
    </message>
</context>
<context>
    <name>RemoteBackup</name>
    <message>
        <source>Backup Device:</source>
        <translation>Συσκευή αντιγράφων:</translation>
    </message>
    <message>
        <source>Free Space:1000M</source>
        <translation>Ελεύθερος χώρος: 1000M</translation>
    </message>
    <message>
        <source>Space required for backup:1000.00MB</source>
        <translation>Απαιτούμενος χώρος για αντίγραφο ασφαλείας: 1000.00 MB</translation>
    </message>
    <message>
        <source>Backup Player</source>
        <translation>Πρόγραμμα αναπαραγωγής αντιγράφων</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>Πρόοδος:</translation>
    </message>
    <message>
        <source>Get Disk Info</source>
        <translation>Πληροφ. δίσκου</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Έναρξη</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
</context>
<context>
    <name>CPlaybackWnd</name>
    <message>
        <source>No remote record privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα απομακρυσμένης εγγραφής.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Αναπαραγωγή</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Παύση</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Αργά</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Γρήγορα</translation>
    </message>
    <message>
        <source>Single Frame</source>
        <translation>Μεμονωμένο καρέ</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Ψηφιακό ζουμ</translation>
    </message>
    <message>
        <source>Tag Control</source>
        <translation>Έλεγχος ετικετών</translation>
    </message>
    <message>
        <source>Smart Search</source>
        <translation>Έξυπνη αναζήτηση</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Καταγραφή εικόνας</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Έναρξη εγγραφής</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Λήψη</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Ενεργοποίηση ήχου</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Λήψη</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Στιγμιότυπο</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Πλήρης οθόνη</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Παράθυρο</translation>
    </message>
    <message>
        <source>No remote playback privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα απομακρυσμένης αναπαραγωγής.</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Απενεργοποίηση ήχου</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Διακοπή εγγραφής</translation>
    </message>
    <message>
        <source>Playback complete.</source>
        <translation>Η αναπαραγωγή ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>Network exception occurs during VOD, VOD is terminated.</source>
        <translation>Σφάλμα δικτύου κατά το VOD, το VOD τερματίστηκε.</translation>
    </message>
    <message>
        <source>Synchronizing</source>
        <translation>Συγχρονισμός</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Έξοδος από πλήρη οθόνη</translation>
    </message>
    <message>
        <source>Please stop download first.</source>
        <translation>Διακόψτε πρώτα τη λήψη.</translation>
    </message>
    <message>
        <source>Add Custom Tag</source>
        <translation>Προσθήκη προσαρμοσμένης ετικέτας</translation>
    </message>
    <message>
        <source>Tag files edit</source>
        <translation>Επεξεργασία αρχείων ετικετών</translation>
    </message>
    <message>
        <source>Draw the search area first.</source>
        <translation>Σχεδιάστε πρώτα την περιοχή αναζήτησης.</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Αναζήτηση...</translation>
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
        <translation>Προεπισκόπηση</translation>
    </message>
    <message>
        <source>Show Alarm History</source>
        <translation>Εμφάνιση ιστορικού συναγερμών</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>Εκκαθάριση συναγερμού</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Τροποποίηση</translation>
    </message>
</context>
<context>
    <name>CEMapAddHotspot</name>
    <message>
        <source>Associated Camera</source>
        <translation>Συσχετισμένη κάμερα</translation>
    </message>
    <message>
        <source>Hotspot Name</source>
        <translation>Όνομα ενεργού σημείου</translation>
    </message>
    <message>
        <source>Hotspot Color</source>
        <translation>Χρώμα ενεργού σημείου</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Πράσινο</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Λευκό</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Κόκκινο</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Κίτρινο</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Γκρι</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Μπλε</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Μαύρο</translation>
    </message>
    <message>
        <source>Please select a camera.</source>
        <translation>Επιλέξτε μια κάμερα.</translation>
    </message>
</context>
<context>
    <name>CEMapAddHotspotClass</name>
    <message>
        <source>Hotspot Name:</source>
        <translation>Όνομα ενεργού σημείου:</translation>
    </message>
    <message>
        <source>Associated Camera:</source>
        <translation>Συσχετισμένη κάμερα:</translation>
    </message>
    <message>
        <source>Hotspot Color:</source>
        <translation>Χρώμα ενεργού σημείου:</translation>
    </message>
</context>
<context>
    <name>CEMapAddRegion</name>
    <message>
        <source>Associated Map</source>
        <translation>Συσχετισμένος χάρτης</translation>
    </message>
    <message>
        <source>HotRegion Name</source>
        <translation>Όνομα ενεργής περιοχής</translation>
    </message>
    <message>
        <source>HotRegion Color</source>
        <translation>Χρώμα ενεργής περιοχής</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Πράσινο</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Λευκό</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Κόκκινο</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Κίτρινο</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Γκρι</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Μπλε</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Μαύρο</translation>
    </message>
    <message>
        <source>Please select a map.</source>
        <translation>Επιλέξτε έναν χάρτη.</translation>
    </message>
</context>
<context>
    <name>CEMapAddRegionClass</name>
    <message>
        <source>HotRegion Name:</source>
        <translation>Όνομα ενεργ. περιοχής:</translation>
    </message>
    <message>
        <source>Associated Map:</source>
        <translation>Συσχετισμένος χάρτης:</translation>
    </message>
    <message>
        <source>HotRegion Color:</source>
        <translation>Χρώμα ενεργής περιοχής:</translation>
    </message>
</context>
<context>
    <name>CEMapItemDialog</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Το όνομα δεν μπορεί να είναι κενό.</translation>
    </message>
</context>
<context>
    <name>CEMapAddMap</name>
    <message>
        <source>Map Information</source>
        <translation>Πληροφορίες χάρτη</translation>
    </message>
    <message>
        <source>Open Image File</source>
        <translation>Άνοιγμα αρχείου εικόνας</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.bmp)</source>
        <translation>Αρχεία εικόνας (*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Το όνομα δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>Η διαδρομή αρχείου δεν μπορεί να είναι κενή.</translation>
    </message>
    <message>
        <source>This file is not exist.</source>
        <translation>Αυτό το αρχείο δεν υπάρχει.</translation>
    </message>
    <message>
        <source>Load map file failed.</source>
        <translation>Η φόρτωση του αρχείου χάρτη απέτυχε.</translation>
    </message>
    <message>
        <source>The map picture is too large.</source>
        <translation>Η εικόνα του χάρτη είναι πολύ μεγάλη.</translation>
    </message>
</context>
<context>
    <name>CEMapInputInfo</name>
    <message>
        <source>Map Name:</source>
        <translation>Όνομα χάρτη:</translation>
    </message>
    <message>
        <source>Map Path:</source>
        <translation>Διαδρομή χάρτη:</translation>
    </message>
</context>
<context>
    <name>CEMapPreviewBottom</name>
    <message>
        <source>Snapshot</source>
        <translation>Στιγμιότυπο</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Εγγραφή</translation>
    </message>
    <message>
        <source>Voice Talk</source>
        <translation>Ενδοεπικοινωνία</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Ψηφιακό ζουμ</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>Διαμόρφωση κάμερας</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Φωνή</translation>
    </message>
</context>
<context>
    <name>CEMapPreviewPlayDlg</name>
    <message>
        <source>Reconnect successful.</source>
        <translation>Η επανασύνδεση ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>Η λήψη ροής απέτυχε, γίνεται επανασύνδεση.</translation>
    </message>
    <message>
        <source>Voice talk exception.</source>
        <translation>Σφάλμα ενδοεπικοινωνίας.</translation>
    </message>
</context>
<context>
    <name>CElectronicMap</name>
    <message>
        <source>Use multiple keywords separated by spaces.</source>
        <translation>Χρησιμοποιήστε πολλές λέξεις-κλειδιά χωρισμένες με κενά.</translation>
    </message>
    <message>
        <source>Search hotspot...</source>
        <translation>Αναζήτηση ενεργού σημείου...</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>Ανάπτυξη όλων</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Σύμπτυξη όλων</translation>
    </message>
    <message>
        <source>There is not the map file.</source>
        <translation>Δεν υπάρχει το αρχείο χάρτη.</translation>
    </message>
    <message>
        <source>The map picture is too large.</source>
        <translation>Η εικόνα του χάρτη είναι πολύ μεγάλη.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>It will delete the hotspots and hotregions on this map.Are you sure you want to delete this map?</source>
        <translation>Θα διαγραφούν τα ενεργά σημεία και οι ενεργές περιοχές αυτού του χάρτη. Θέλετε σίγουρα να διαγράψετε αυτόν τον χάρτη;</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this hotspot?</source>
        <translation>Θέλετε σίγουρα να διαγράψετε αυτό το ενεργό σημείο;</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the hotregions?</source>
        <translation>Θέλετε σίγουρα να διαγράψετε τις ενεργές περιοχές;</translation>
    </message>
    <message>
        <source>There is no camera.</source>
        <translation>Δεν υπάρχει κάμερα.</translation>
    </message>
    <message>
        <source>Add Hotspot</source>
        <translation>Προσθήκη ενεργού σημείου</translation>
    </message>
    <message>
        <source>There is no camera, or all cameras connected with the hotspots.</source>
        <translation>Δεν υπάρχει κάμερα ή όλες οι κάμερες είναι ήδη συνδεδεμένες με ενεργά σημεία.</translation>
    </message>
    <message>
        <source>Modify Hotspot</source>
        <translation>Τροποποίηση ενεργού σημείου</translation>
    </message>
    <message>
        <source>There is no map.</source>
        <translation>Δεν υπάρχει χάρτης.</translation>
    </message>
    <message>
        <source>Add HotRegion</source>
        <translation>Προσθήκη ενεργής περιοχής</translation>
    </message>
    <message>
        <source>There is no map, or all maps connected with the hotregions.</source>
        <translation>Δεν υπάρχει χάρτης ή όλοι οι χάρτες είναι ήδη συνδεδεμένοι με ενεργές περιοχές.</translation>
    </message>
    <message>
        <source>Modify HotRegion</source>
        <translation>Τροποποίηση ενεργής περιοχής</translation>
    </message>
    <message>
        <source>Only the cameras of this map&apos;s group can be placed on it.</source>
        <translation>Μόνο οι κάμερες της ομάδας αυτού του χάρτη μπορούν να τοποθετηθούν σε αυτόν.</translation>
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
        <translation>Βέλτιστη προσαρμογή</translation>
    </message>
    <message>
        <source>Add a map</source>
        <translation>Προσθ. χάρτη</translation>
    </message>
    <message>
        <source>There is not the map file.</source>
        <translation>Δεν υπάρχει το αρχείο χάρτη.</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>Εκκαθάριση συναγερμού</translation>
    </message>
    <message>
        <source>Return to Parent Map</source>
        <translation>Επιστροφή στον γονικό χάρτη</translation>
    </message>
    <message>
        <source>Map View</source>
        <translation>Προβολή χάρτη</translation>
    </message>
    <message>
        <source>Edit Map</source>
        <translation>Επεξεργασία χάρτη</translation>
    </message>
    <message>
        <source>Modify Emap</source>
        <translation>Τροποποίηση χάρτη</translation>
    </message>
    <message>
        <source>Remove Emap</source>
        <translation>Αφαίρεση χάρτη</translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation>Προσθήκη κάμερας</translation>
    </message>
    <message>
        <source>Modify Camera</source>
        <translation>Τροποποίηση κάμερας</translation>
    </message>
    <message>
        <source>Remove Camera</source>
        <translation>Αφαίρεση κάμερας</translation>
    </message>
    <message>
        <source>Add HotRegion</source>
        <translation>Προσθήκη ενεργής περιοχής</translation>
    </message>
    <message>
        <source>Modify HotRegion</source>
        <translation>Τροποποίηση ενεργής περιοχής</translation>
    </message>
    <message>
        <source>Remove HotRegion</source>
        <translation>Αφαίρεση ενεργής περιοχής</translation>
    </message>
</context>
<context>
    <name>CHotRegionNode</name>
    <message>
        <source>HotRegion</source>
        <translation>Ενεργή περιοχή</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Συναγερμός</translation>
    </message>
    <message>
        <source>Go to map</source>
        <translation>Μετάβαση στον χάρτη</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>Εκκαθάριση συναγερμού</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Τροποποίηση</translation>
    </message>
</context>
<context>
    <name>CArrayQuickConfigDlg</name>
    <message>
        <source>Failed to quick create array.</source>
        <translation>Η γρήγορη δημιουργία συστοιχίας απέτυχε.</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Το όνομα δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>Device is quick-creating array now...</source>
        <translation>Η συσκευή δημιουργεί γρήγορα τη συστοιχία...</translation>
    </message>
    <message>
        <source>Quick create array successfully.</source>
        <translation>Η γρήγορη δημιουργία συστοιχίας ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>Quick create array abnormally.</source>
        <translation>Η γρήγορη δημιουργία συστοιχίας τερματίστηκε με σφάλμα.</translation>
    </message>
</context>
<context>
    <name>CArrayQuickConfigDlgClass</name>
    <message>
        <source>Array Name:</source>
        <translation>Όνομα συστοιχίας:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Κατάσταση:</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Πρόοδος:</translation>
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
        <translation>Το όνομα δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>Failed to create array!</source>
        <translation>Η δημιουργία συστοιχίας απέτυχε!</translation>
    </message>
    <message>
        <source>Create array succeed.</source>
        <translation>Η συστοιχία δημιουργήθηκε.</translation>
    </message>
    <message>
        <source>Failed to get the information of physical disk!</source>
        <translation>Η λήψη πληροφοριών φυσικού δίσκου απέτυχε!</translation>
    </message>
    <message>
        <source>Quickly Initialize</source>
        <translation>Γρήγορη αρχικοποίηση</translation>
    </message>
    <message>
        <source>Foreground Initialize</source>
        <translation>Αρχικοποίηση στο προσκήνιο</translation>
    </message>
    <message>
        <source>Background Initialize</source>
        <translation>Αρχικοποίηση στο παρασκήνιο</translation>
    </message>
    <message>
        <source>Not Initialized</source>
        <translation>Δεν έχει αρχικοποιηθεί</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Δίσκος %1</translation>
    </message>
</context>
<context>
    <name>CCreateArrayDlgClass</name>
    <message>
        <source>Array Name:</source>
        <translation>Όνομα συστοιχίας:</translation>
    </message>
    <message>
        <source>Array Type:</source>
        <translation>Τύπος συστοιχίας:</translation>
    </message>
    <message>
        <source>Initialize Type:</source>
        <translation>Τύπος αρχικοποίησης:</translation>
    </message>
    <message>
        <source>Physical Disk:</source>
        <translation>Φυσικός δίσκος:</translation>
    </message>
    <message>
        <source>Array Capacity(GB):</source>
        <translation>Χωρητ. συστοιχίας (GB):</translation>
    </message>
</context>
<context>
    <name>CCreateVirtualDiskDlg</name>
    <message>
        <source>Quickly Initialize</source>
        <translation>Γρήγορη αρχικοποίηση</translation>
    </message>
    <message>
        <source>Foreground Initialize</source>
        <translation>Αρχικοποίηση στο προσκήνιο</translation>
    </message>
    <message>
        <source>Background Initialize</source>
        <translation>Αρχικοποίηση στο παρασκήνιο</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Δείκτης</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Capacity(GB)</source>
        <translation>Χωρητικότητα (GB)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>Allocated</source>
        <translation>Εκχωρημένο</translation>
    </message>
    <message>
        <source>Unallocated</source>
        <translation>Μη εκχωρημένο</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Το όνομα δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>Capacity cannot be empty.</source>
        <translation>Η χωρητικότητα δεν μπορεί να είναι κενή.</translation>
    </message>
    <message>
        <source>Failed to create virtual disk!</source>
        <translation>Η δημιουργία εικονικού δίσκου απέτυχε!</translation>
    </message>
    <message>
        <source>Create virtual disk succeed.</source>
        <translation>Ο εικονικός δίσκος δημιουργήθηκε.</translation>
    </message>
    <message>
        <source>Delete Virtual Disk</source>
        <translation>Διαγραφή εικονικού δίσκου</translation>
    </message>
    <message>
        <source>Delete virtual disk will make all the data of the virtual disk lost,are you sure you want to continue?</source>
        <translation>Η διαγραφή του εικονικού δίσκου θα χάσει όλα τα δεδομένα του. Θέλετε σίγουρα να συνεχίσετε;</translation>
    </message>
    <message>
        <source>Failed to delete virtual disk!</source>
        <translation>Η διαγραφή εικονικού δίσκου απέτυχε!</translation>
    </message>
    <message>
        <source>Delete virtual disk succeed.</source>
        <translation>Ο εικονικός δίσκος διαγράφηκε.</translation>
    </message>
    <message>
        <source>Failed to get array capacity allocation information!</source>
        <translation>Η λήψη πληροφοριών εκχώρησης χωρητικότητας συστοιχίας απέτυχε!</translation>
    </message>
    <message>
        <source>Failed to get the information of virtual disk!</source>
        <translation>Η λήψη πληροφοριών εικονικού δίσκου απέτυχε!</translation>
    </message>
</context>
<context>
    <name>CCreateVirtualDiskDlgClass</name>
    <message>
        <source>Array Name:</source>
        <translation>Όνομα συστοιχίας:</translation>
    </message>
    <message>
        <source>Virtual Disk Name:</source>
        <translation>Όνομα εικονικού δίσκου:</translation>
    </message>
    <message>
        <source>Capacity(GB):</source>
        <translation>Χωρητικότητα (GB):</translation>
    </message>
    <message>
        <source>Initialize Type:</source>
        <translation>Τύπος αρχικοποίησης:</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Δημιουργία</translation>
    </message>
</context>
<context>
    <name>CMigrateArrayDlg</name>
    <message>
        <source>Disk %1</source>
        <translation>Δίσκος %1</translation>
    </message>
    <message>
        <source>Failed to migrate array!</source>
        <translation>Η μετάπτωση συστοιχίας απέτυχε!</translation>
    </message>
    <message>
        <source>This array cannot migrate to another RAID level.</source>
        <translation>Αυτή η συστοιχία δεν μπορεί να μεταπέσει σε άλλο επίπεδο RAID.</translation>
    </message>
</context>
<context>
    <name>CMigrateArrayDlgClass</name>
    <message>
        <source>Array Name:</source>
        <translation>Όνομα συστοιχίας:</translation>
    </message>
    <message>
        <source>Array Type:</source>
        <translation>Τύπος συστοιχίας:</translation>
    </message>
    <message>
        <source>Array Disk:</source>
        <translation>Δίσκος συστοιχίας:</translation>
    </message>
    <message>
        <source>Physical Disk:</source>
        <translation>Φυσικός δίσκος:</translation>
    </message>
</context>
<context>
    <name>CRaidConfigDlg</name>
    <message>
        <source>HDD No.</source>
        <translation>Αρ. HDD</translation>
    </message>
    <message>
        <source>Capacity(GB)</source>
        <translation>Χωρητικότητα (GB)</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>Συστοιχία</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Τύπος</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>Αρ. σειράς</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Δείκτης</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Free Space(GB)/Capacity(GB)</source>
        <translation>Ελεύθερος χώρος (GB)/Χωρητικότητα (GB)</translation>
    </message>
    <message>
        <source>Physical Disk</source>
        <translation>Φυσικός δίσκος</translation>
    </message>
    <message>
        <source>Spare Disk</source>
        <translation>Εφεδρικός δίσκος</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Εργασία</translation>
    </message>
    <message>
        <source>Open Upgrade File</source>
        <translation>Άνοιγμα αρχείου αναβάθμισης</translation>
    </message>
    <message>
        <source>Upgrade Files</source>
        <translation>Αρχεία αναβάθμισης</translation>
    </message>
    <message>
        <source>Failure to obtain raid capability set! Error code:</source>
        <translation>Η λήψη δυνατοτήτων RAID απέτυχε! Κωδικός σφάλματος:</translation>
    </message>
    <message>
        <source>Failed to get the information of physical disk!</source>
        <translation>Η λήψη πληροφοριών φυσικού δίσκου απέτυχε!</translation>
    </message>
    <message>
        <source>Failed to get the information of array!</source>
        <translation>Η λήψη πληροφοριών συστοιχίας απέτυχε!</translation>
    </message>
    <message>
        <source>Failed to get the information of virtual disk!</source>
        <translation>Η λήψη πληροφοριών εικονικού δίσκου απέτυχε!</translation>
    </message>
    <message>
        <source>Non-Spare</source>
        <translation>Μη εφεδρικός</translation>
    </message>
    <message>
        <source>Set Spare</source>
        <translation>Ορισμός ως εφεδρικού</translation>
    </message>
    <message>
        <source>Quick Config</source>
        <translation>Γρήγορη διαμόρφ.</translation>
    </message>
    <message>
        <source>Create Array</source>
        <translation>Δημιουργία συστοιχίας</translation>
    </message>
    <message>
        <source>Failed to set the disk as Non-spare disk!</source>
        <translation>Ο ορισμός του δίσκου ως μη εφεδρικού απέτυχε!</translation>
    </message>
    <message>
        <source>Delete Array</source>
        <translation>Διαγραφή συστοιχίας</translation>
    </message>
    <message>
        <source>Delete array will make all the data of the array lost,are you sure you want to continue?</source>
        <translation>Η διαγραφή της συστοιχίας θα χάσει όλα τα δεδομένα της. Θέλετε σίγουρα να συνεχίσετε;</translation>
    </message>
    <message>
        <source>Failed to delete array!</source>
        <translation>Η διαγραφή συστοιχίας απέτυχε!</translation>
    </message>
    <message>
        <source>Delete array succeed.</source>
        <translation>Η συστοιχία διαγράφηκε.</translation>
    </message>
    <message>
        <source>Rebuild Array</source>
        <translation>Ανακατασκευή συστοιχίας</translation>
    </message>
    <message>
        <source>Migrate Array</source>
        <translation>Μετάπτωση συστοιχίας</translation>
    </message>
    <message>
        <source>Failed to get array capacity allocation information!</source>
        <translation>Η λήψη πληροφοριών εκχώρησης χωρητικότητας συστοιχίας απέτυχε!</translation>
    </message>
    <message>
        <source>Create Virtual Disk</source>
        <translation>Δημιουργία εικονικού δίσκου</translation>
    </message>
    <message>
        <source>Failed to fix virtual disk!</source>
        <translation>Η επισκευή εικονικού δίσκου απέτυχε!</translation>
    </message>
    <message>
        <source>Fix virtual disk succeed.</source>
        <translation>Ο εικονικός δίσκος επισκευάστηκε.</translation>
    </message>
    <message>
        <source>Delete Virtual Disk</source>
        <translation>Διαγραφή εικονικού δίσκου</translation>
    </message>
    <message>
        <source>Delete virtual disk will make all the data of the virtual disk lost,are you sure you want to continue?</source>
        <translation>Η διαγραφή του εικονικού δίσκου θα χάσει όλα τα δεδομένα του. Θέλετε σίγουρα να συνεχίσετε;</translation>
    </message>
    <message>
        <source>Failed to delete virtual disk!</source>
        <translation>Η διαγραφή εικονικού δίσκου απέτυχε!</translation>
    </message>
    <message>
        <source>Delete virtual disk succeed.</source>
        <translation>Ο εικονικός δίσκος διαγράφηκε.</translation>
    </message>
    <message>
        <source>Failed to get the information of RAID adapter!</source>
        <translation>Η λήψη πληροφοριών του προσαρμογέα RAID απέτυχε!</translation>
    </message>
    <message>
        <source>Save RAID adapter information succeed.</source>
        <translation>Οι πληροφορίες του προσαρμογέα RAID αποθηκεύτηκαν.</translation>
    </message>
    <message>
        <source>Failed to save RAID adapter information!</source>
        <translation>Η αποθήκευση πληροφοριών του προσαρμογέα RAID απέτυχε!</translation>
    </message>
    <message>
        <source>Upgrade failed!</source>
        <translation>Η αναβάθμιση απέτυχε!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Upgrade is successful, please reboot remote device.</source>
        <translation>Η αναβάθμιση ολοκληρώθηκε, επανεκκινήστε την απομακρυσμένη συσκευή.</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Η επανεκκίνηση απέτυχε!</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>Η επανεκκίνηση ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>Rescan raid succeed.</source>
        <translation>Η νέα σάρωση του RAID ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>Rescan raid failed.</source>
        <translation>Η νέα σάρωση του RAID απέτυχε.</translation>
    </message>
    <message>
        <source>Rescan raid, please don&apos;t close the window...</source>
        <translation>Νέα σάρωση του RAID, μην κλείσετε το παράθυρο...</translation>
    </message>
    <message>
        <source>The device is not support.</source>
        <translation>Η συσκευή δεν το υποστηρίζει.</translation>
    </message>
    <message>
        <source>Unplug disk succeed.</source>
        <translation>Ο δίσκος αφαιρέθηκε με ασφάλεια.</translation>
    </message>
    <message>
        <source>Unplug disk failed.</source>
        <translation>Η ασφαλής αφαίρεση του δίσκου απέτυχε.</translation>
    </message>
    <message>
        <source>Unplug disk, please don&apos;t close the window...</source>
        <translation>Αφαίρεση δίσκου, μην κλείσετε το παράθυρο...</translation>
    </message>
    <message>
        <source>The array is not exist.</source>
        <translation>Η συστοιχία δεν υπάρχει.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
    <message>
        <source>Network is broken, unknown status.</source>
        <translation>Το δίκτυο διακόπηκε, άγνωστη κατάσταση.</translation>
    </message>
    <message>
        <source>Document language upgrade version does not match.</source>
        <translation>Η γλώσσα του αρχείου αναβάθμισης δεν ταιριάζει.</translation>
    </message>
</context>
<context>
    <name>CRaidConfigDlgClass</name>
    <message>
        <source>Physical Disk</source>
        <translation>Φυσικός δίσκος</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Νέα σάρωση</translation>
    </message>
    <message>
        <source>Quick Config</source>
        <translation>Γρήγορη διαμόρφ.</translation>
    </message>
    <message>
        <source>Create Array</source>
        <translation>Νέα συστοιχ.</translation>
    </message>
    <message>
        <source>Set Spare</source>
        <translation>Ορισμός ως εφεδρικού</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>Συστοιχία</translation>
    </message>
    <message>
        <source>Unplug savely</source>
        <translation>Ασφαλής αφαίρεση</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Rebuild</source>
        <translation>Αναδόμηση</translation>
    </message>
    <message>
        <source>Migrate</source>
        <translation>Μετάπτωση</translation>
    </message>
    <message>
        <source>Create VD</source>
        <translation>Νέος εικ. δίσκος</translation>
    </message>
    <message>
        <source>Virtual Disk</source>
        <translation>Εικονικός δίσκος</translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Επισκευή</translation>
    </message>
    <message>
        <source>RAID Adapter</source>
        <translation>Προσαρμογέας RAID</translation>
    </message>
    <message>
        <source>Adapter Information</source>
        <translation>Πληροφορίες προσαρμογέα</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Έκδοση:</translation>
    </message>
    <message>
        <source>Interface Number:</source>
        <translation>Αριθμός διασυνδέσεων:</translation>
    </message>
    <message>
        <source>Interface Type:</source>
        <translation>Τύπος διασύνδεσης:</translation>
    </message>
    <message>
        <source>Array Number:</source>
        <translation>Αριθμός συστοιχιών:</translation>
    </message>
    <message>
        <source>Virtual Disk Number:</source>
        <translation>Αριθμός εικονικών δίσκων:</translation>
    </message>
    <message>
        <source>RAID Type:</source>
        <translation>Τύπος RAID:</translation>
    </message>
    <message>
        <source>Migrate Supported:</source>
        <translation>Υποστηρίζεται μετάπτωση:</translation>
    </message>
    <message>
        <source>Expand Supported:</source>
        <translation>Υποστηρίζεται επέκταση:</translation>
    </message>
    <message>
        <source>Auto Rebuild</source>
        <translation>Αυτόματη ανακατασκευή</translation>
    </message>
    <message>
        <source>Adapter Upgrade</source>
        <translation>Αναβάθμιση προσαρμογέα</translation>
    </message>
    <message>
        <source>Upgrade File:</source>
        <translation>Αρχείο αναβάθμισης:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Αναβάθμιση</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Πρόοδος:</translation>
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
        <translation>Δίσκος %1</translation>
    </message>
    <message>
        <source>Failed to rebuild array!</source>
        <translation>Η ανακατασκευή συστοιχίας απέτυχε!</translation>
    </message>
    <message>
        <source>Rebuild array succeed.</source>
        <translation>Η συστοιχία ανακατασκευάστηκε.</translation>
    </message>
</context>
<context>
    <name>CRebuildArrayDlgClass</name>
    <message>
        <source>Array Name:</source>
        <translation>Όνομα συστοιχίας:</translation>
    </message>
    <message>
        <source>Array Type:</source>
        <translation>Τύπος συστοιχίας:</translation>
    </message>
    <message>
        <source>Array Disk:</source>
        <translation>Δίσκος συστοιχίας:</translation>
    </message>
    <message>
        <source>Physical Disk:</source>
        <translation>Φυσικός δίσκος:</translation>
    </message>
</context>
<context>
    <name>CSetSpareDlg</name>
    <message>
        <source>Disk %1</source>
        <translation>Δίσκος %1</translation>
    </message>
    <message>
        <source>Failed to set spare disk!</source>
        <translation>Ο ορισμός εφεδρικού δίσκου απέτυχε!</translation>
    </message>
    <message>
        <source>Set spare disk succeed.</source>
        <translation>Ο εφεδρικός δίσκος ορίστηκε.</translation>
    </message>
</context>
<context>
    <name>CSetSpareDlgClass</name>
    <message>
        <source>Physical Disk:</source>
        <translation>Φυσικός δίσκος:</translation>
    </message>
    <message>
        <source>Spare Disk Type:</source>
        <translation>Εφεδρικός δίσκος:</translation>
    </message>
    <message>
        <source>Global Spare Disk</source>
        <translation>Καθολικός εφεδρικός δίσκος</translation>
    </message>
</context>
<context>
    <name>CDecoderOutputDialog</name>
    <message>
        <source>Modify Decoder Output</source>
        <translation>Τροποποίηση εξόδου αποκωδικοποιητή</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Τροποποίηση</translation>
    </message>
    <message>
        <source>The output name cannot be empty.</source>
        <translation>Το όνομα εξόδου δεν μπορεί να είναι κενό.</translation>
    </message>
</context>
<context>
    <name>DlgTVWallDecOut</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>Output Name:</source>
        <translation>Όνομα εξόδου:</translation>
    </message>
    <message>
        <source>Video Format:</source>
        <translation>Μορφή βίντεο:</translation>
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
        <translation>Μορφή προβολής:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Ανάλυση:</translation>
    </message>
</context>
<context>
    <name>Monitor</name>
    <message>
        <source>Start Decode</source>
        <translation>Έναρξη αποκωδικοποίησης</translation>
    </message>
    <message>
        <source>Stop Decode</source>
        <translation>Διακοπή αποκωδικοποίησης</translation>
    </message>
    <message>
        <source>Start Cycle Decode</source>
        <translation>Έναρξη κυκλικής αποκωδικοποίησης</translation>
    </message>
    <message>
        <source>Stop Cycle Decode</source>
        <translation>Διακοπή κυκλικής αποκωδικοποίησης</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Ενεργοποίηση ήχου</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Απενεργοποίηση ήχου</translation>
    </message>
</context>
<context>
    <name>TvwallModeConfig</name>
    <message>
        <source>BNC Mode</source>
        <translation>Λειτουργία BNC</translation>
    </message>
    <message>
        <source>VGA &amp;&amp; HDMI &amp;&amp; DVI Mode</source>
        <translation>Λειτουργία VGA &amp;&amp; HDMI &amp;&amp; DVI</translation>
    </message>
    <message>
        <source>Mixed Mode</source>
        <translation>Μικτή λειτουργία</translation>
    </message>
    <message>
        <source>Select Mode</source>
        <translation>Επιλογή λειτουργίας</translation>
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
        <translation>Μία διαίρεση</translation>
    </message>
    <message>
        <source>Four Division</source>
        <translation>Τέσσερις διαιρέσεις</translation>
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
        <translation>Στοίχιση αριστερά</translation>
    </message>
    <message>
        <source>Align Rights</source>
        <translation>Στοίχιση δεξιά</translation>
    </message>
    <message>
        <source>Align Tops</source>
        <translation>Στοίχιση επάνω</translation>
    </message>
    <message>
        <source>Align Bottoms</source>
        <translation>Στοίχιση κάτω</translation>
    </message>
    <message>
        <source>Make Same Horizontal Space</source>
        <translation>Ίση οριζόντια απόσταση</translation>
    </message>
    <message>
        <source>Make Same Vertical Space</source>
        <translation>Ίση κατακόρυφη απόσταση</translation>
    </message>
    <message>
        <source>Make Same Width</source>
        <translation>Ίδιο πλάτος</translation>
    </message>
    <message>
        <source>Make Same Height</source>
        <translation>Ίδιο ύψος</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>Ανάπτυξη όλων</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Σύμπτυξη όλων</translation>
    </message>
    <message>
        <source>The monitor existing.</source>
        <translation>Η οθόνη υπάρχει ήδη.</translation>
    </message>
    <message>
        <source>No Available Decode Channels.</source>
        <translation>Δεν υπάρχουν διαθέσιμα κανάλια αποκωδικοποίησης.</translation>
    </message>
    <message>
        <source>VQ7100RT only support output at the same time.</source>
        <translation>Το VQ7100RT υποστηρίζει μόνο μία έξοδο κάθε φορά.</translation>
    </message>
    <message>
        <source>Dynamic decode configuration save failed!</source>
        <translation>Η αποθήκευση της διαμόρφωσης δυναμικής αποκωδικοποίησης απέτυχε!</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Αποθήκευση...</translation>
    </message>
    <message>
        <source>The layout is still being saved. The wall can be edited again once the decoders answer.</source>
        <translation>Η διάταξη αποθηκεύεται ακόμη. Ο τοίχος θα μπορεί να επεξεργαστεί ξανά μόλις απαντήσουν οι αποκωδικοποιητές.</translation>
    </message>
    <message>
        <source>Start Dynamic Decode</source>
        <translation>Έναρξη δυναμικής αποκωδικοποίησης</translation>
    </message>
    <message>
        <source>Camera is not online.</source>
        <translation>Η κάμερα δεν είναι συνδεδεμένη.</translation>
    </message>
    <message>
        <source>Zero channel is not support.</source>
        <translation>Το μηδενικό κανάλι δεν υποστηρίζεται.</translation>
    </message>
    <message>
        <source>Start Cycle Decode</source>
        <translation>Έναρξη κυκλικής αποκωδικοποίησης</translation>
    </message>
    <message>
        <source>Unknow error!</source>
        <translation>Άγνωστο σφάλμα!</translation>
    </message>
    <message>
        <source>Can not get enable decode channel!</source>
        <translation>Δεν είναι δυνατή η λήψη ενεργοποιημένου καναλιού αποκωδικοποίησης!</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Η σύνδεση απέτυχε!</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Τροποποίηση</translation>
    </message>
    <message>
        <source>Layout saved on %1; not sent to %2.</source>
        <translation>Η διάταξη αποθηκεύτηκε σε %1· δεν στάλθηκε σε %2.</translation>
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
        <translation>Αποκωδικοποιητές</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Τρόπος</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Επεξεργασία</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Χειριστής</translation>
    </message>
    <message>
        <source>Preview Mode</source>
        <translation>Λειτουργία προεπισκόπησης</translation>
    </message>
    <message>
        <source>Alarm Mode</source>
        <translation>Λειτουργία συναγερμού</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>Έλεγχος PTZ</translation>
    </message>
    <message>
        <source>Start Decode</source>
        <translation>Έναρξη αποκωδικοποίησης</translation>
    </message>
    <message>
        <source>Stop Decode</source>
        <translation>Διακοπή αποκωδικοποίησης</translation>
    </message>
    <message>
        <source>Start Cycle Decode</source>
        <translation>Έναρξη κυκλικής αποκωδικοποίησης</translation>
    </message>
    <message>
        <source>Stop Cycle Decode</source>
        <translation>Διακοπή κυκλικής αποκωδικοποίησης</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
</context>
<context>
    <name>AddDVRWidgetClass</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>Private Domain</source>
        <translation>Ιδιωτικό όνομα τομέα</translation>
    </message>
    <message>
        <source>Add Thrid-Party IPC</source>
        <translation>Προσθήκη IPC τρίτου κατασκευαστή</translation>
    </message>
    <message>
        <source>Nick Name:</source>
        <translation>Ψευδώνυμο:</translation>
    </message>
    <message>
        <source>Protocol Type:</source>
        <translation>Τύπος πρωτοκόλλου:</translation>
    </message>
    <message>
        <source>IP Server</source>
        <translation>Διακομιστής IP</translation>
    </message>
    <message>
        <source>OmDDNS</source>
        <translation>OmDDNS</translation>
    </message>
    <message>
        <source>Login Type:</source>
        <translation>Τύπος σύνδεσης:</translation>
    </message>
    <message>
        <source>IP/DDNS</source>
        <translation>IP/DDNS</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID συσκευής</translation>
    </message>
    <message>
        <source>IP/DDNS:</source>
        <translation>IP/DDNS:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Θύρα:</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Όνομα συσκευής:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Όνομα χρήστη:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Κωδικός πρόσβασης:</translation>
    </message>
    <message>
        <source>Factroy Type:</source>
        <translation>Τύπος κατασκευαστή:</translation>
    </message>
    <message>
        <source>Channel Number:</source>
        <translation>Κανάλια:</translation>
    </message>
    <message>
        <source>Import to Group</source>
        <translation>Εισαγωγή σε ομάδα</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>Αρ. σειράς συσκευής:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>ID συσκευής:</translation>
    </message>
    <message>
        <source>Device Name / Serial No.</source>
        <translation>Όνομα συσκευής / αρ. σειράς</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>Διεύθυνση διακομιστή:</translation>
    </message>
    <message>
        <source>Server Port:</source>
        <translation>Θύρα διακομιστή:</translation>
    </message>
    <message>
        <source>Device Domain Name:</source>
        <translation>Όνομα τομέα συσκευής:</translation>
    </message>
</context>
<context>
    <name>CAddDeviceThread</name>
    <message>
        <source>Add Device</source>
        <translation>Προσθήκη συσκευής</translation>
    </message>
    <message>
        <source>Add Decoder</source>
        <translation>Προσθήκη αποκωδικοποιητή</translation>
    </message>
    <message>
        <source>Add NVR</source>
        <translation>Προσθήκη NVR</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>Η σύνδεση με τη συσκευή απέτυχε.</translation>
    </message>
    <message>
        <source>Import Camera</source>
        <translation>Εισαγωγή καμερών</translation>
    </message>
</context>
<context>
    <name>CAddDvrLoginThread</name>
    <message>
        <source>Please wait...</source>
        <translation>Περιμένετε...</translation>
    </message>
</context>
<context>
    <name>CBasePlayWnd</name>
    <message>
        <source>Player</source>
        <translation>Πρόγραμμα αναπαραγωγής</translation>
    </message>
    <message>
        <source>Start Local Playback</source>
        <translation>Έναρξη τοπικής αναπαραγωγής</translation>
    </message>
    <message>
        <source>Stop Local Playback</source>
        <translation>Διακοπή τοπικής αναπαραγωγής</translation>
    </message>
    <message>
        <source>Start playback failed!</source>
        <translation>Η έναρξη αναπαραγωγής απέτυχε!</translation>
    </message>
    <message>
        <source>Select Video File</source>
        <translation>Επιλογή αρχείου βίντεο</translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation>Αρχεία βίντεο</translation>
    </message>
    <message>
        <source>The video file does not support voice.</source>
        <translation>Το αρχείο βίντεο δεν υποστηρίζει ήχο.</translation>
    </message>
    <message>
        <source>Snapshot failed!</source>
        <translation>Το στιγμιότυπο απέτυχε!</translation>
    </message>
</context>
<context>
    <name>CBasePreviewPlayFrame</name>
    <message>
        <source>Start Preview Record</source>
        <translation>Έναρξη εγγραφής προεπισκόπησης</translation>
    </message>
    <message>
        <source>Stop Preview Record</source>
        <translation>Διακοπή εγγραφής προεπισκόπησης</translation>
    </message>
</context>
<context>
    <name>CBroadCastThread</name>
    <message>
        <source>Stop Broadcast</source>
        <translation>Διακοπή εκπομπής</translation>
    </message>
    <message>
        <source>No broadcast privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα εκπομπής.</translation>
    </message>
    <message>
        <source>Start broadcast failed!</source>
        <translation>Η έναρξη εκπομπής απέτυχε!</translation>
    </message>
    <message>
        <source>Start Broadcast</source>
        <translation>Έναρξη εκπομπής</translation>
    </message>
</context>
<context>
    <name>CBroadCastWidget</name>
    <message>
        <source>Broadcast</source>
        <translation>Εκπομπή</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Επεξεργασία...</translation>
    </message>
    <message>
        <source>Start broadcast succeed.</source>
        <translation>Η εκπομπή ξεκίνησε.</translation>
    </message>
    <message>
        <source>Stop broadcast succeed.</source>
        <translation>Η εκπομπή διακόπηκε.</translation>
    </message>
</context>
<context>
    <name>CConfirmUpgradeDialog</name>
    <message>
        <source>Upgrade now?</source>
        <translation>Αναβάθμιση τώρα;</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Κωδικός πρόσβασης:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>Password mismatch!</source>
        <translation>Ο κωδικός πρόσβασης δεν ταιριάζει!</translation>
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
        <translation>Προσθ.</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Αλλαγή</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Αφαίρεση</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Διαμόρφ.</translation>
    </message>
    <message>
        <source>Show online devices</source>
        <translation>Συσκευές σε σύνδεση</translation>
    </message>
</context>
<context>
    <name>CDevinfoMoreWidget</name>
    <message>
        <source>Get Device information failed.</source>
        <translation>Η λήψη πληροφοριών συσκευής απέτυχε.</translation>
    </message>
    <message>
        <source>Get Disk Capacity information failed.</source>
        <translation>Η λήψη πληροφοριών χωρητικότητας δίσκων απέτυχε.</translation>
    </message>
    <message>
        <source>Total Disk Capacity(GB):</source>
        <translation>Συνολική χωρητικότητα δίσκων (GB):</translation>
    </message>
    <message>
        <source>Total Free Space(GB):</source>
        <translation>Συνολικός ελεύθερος χώρος (GB):</translation>
    </message>
</context>
<context>
    <name>CDisplayPicture</name>
    <message>
        <source>Local Snapshots</source>
        <translation>Τοπικά στιγμιότυπα</translation>
    </message>
    <message>
        <source>The start time should be earlier than  end time.</source>
        <translation>Η ώρα έναρξης πρέπει να είναι πριν από την ώρα λήξης.</translation>
    </message>
    <message>
        <source>Only support the snapshot query within one month period.</source>
        <translation>Η αναζήτηση στιγμιότυπων περιορίζεται σε διάστημα ενός μήνα.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Όνομα:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Διαδρομή:</translation>
    </message>
    <message>
        <source>Create Time:</source>
        <translation>Ώρα δημιουργίας:</translation>
    </message>
    <message>
        <source>Size(KB):</source>
        <translation>Μέγεθος (KB):</translation>
    </message>
    <message>
        <source>The size of file(s) should be less than 5M.</source>
        <translation>Το μέγεθος των αρχείων πρέπει να είναι μικρότερο από 5 MB.</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Στιγμιότυπο</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Εικόνα</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>Διαγραφή αρχείου</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected files?</source>
        <translation>Θέλετε σίγουρα να διαγράψετε τα επιλεγμένα αρχεία;</translation>
    </message>
    <message>
        <source>Remove file failed!</source>
        <translation>Η αφαίρεση του αρχείου απέτυχε!</translation>
    </message>
    <message>
        <source>No backup capture file privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα αντιγράφου ασφαλείας αρχείων καταγραφής εικόνας.</translation>
    </message>
    <message>
        <source>Please choose a picture.</source>
        <translation>Επιλέξτε μια εικόνα.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Some files are already exist, do you want overwrite them?</source>
        <translation>Ορισμένα αρχεία υπάρχουν ήδη, θέλετε να αντικατασταθούν;</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Εγγραφή δεδομένων...</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>Αρχεία εικόνας</translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation>Αρχεία βίντεο</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Αποθήκευση ως</translation>
    </message>
    <message>
        <source>Save as successed.</source>
        <translation>Η αποθήκευση ως ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>Αρχεία:</translation>
    </message>
    <message>
        <source>Save as failed!</source>
        <translation>Η αποθήκευση ως απέτυχε!</translation>
    </message>
</context>
<context>
    <name>CDisplayPlayBackVideo</name>
    <message>
        <source>Size(MB):</source>
        <translation>Μέγεθος (MB):</translation>
    </message>
    <message>
        <source>Local Clips</source>
        <translation>Τοπικά κλιπ</translation>
    </message>
    <message>
        <source>No backup record file privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα αντιγράφου ασφαλείας αρχείων εγγραφής.</translation>
    </message>
    <message>
        <source>Please choose a clip.</source>
        <translation>Επιλέξτε ένα κλιπ.</translation>
    </message>
    <message>
        <source>The size of file(s) should be less then 5M.</source>
        <translation>Το μέγεθος των αρχείων πρέπει να είναι μικρότερο από 5 MB.</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Εγγραφή</translation>
    </message>
    <message>
        <source>clip</source>
        <translation>κλιπ</translation>
    </message>
</context>
<context>
    <name>CGroupInfoWnd</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Το όνομα δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>This group name already exist.</source>
        <translation>Αυτό το όνομα ομάδας υπάρχει ήδη.</translation>
    </message>
</context>
<context>
    <name>CGuideDialog</name>
    <message>
        <source>Guide</source>
        <translation>Οδηγός</translation>
    </message>
    <message>
        <source>Entering Guide</source>
        <translation>Είσοδος στον οδηγό</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Επόμενο</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Προηγούμενο</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Ολοκληρώθηκε</translation>
    </message>
</context>
<context>
    <name>CGuideDialogClass</name>
    <message>
        <source>Welcome to the Vantic monitoring camera add Wizard</source>
        <translation>Καλώς ορίσατε στον οδηγό προσθήκης καμερών παρακολούθησης του Vantic</translation>
    </message>
    <message>
        <source>This wizard helps you configure Vantic needed to run the monitoring camera are added,to ensure the normal operation of.</source>
        <translation>Αυτός ο οδηγός σάς βοηθά να προσθέσετε τις κάμερες παρακολούθησης που χρειάζεται το Vantic για να λειτουργεί κανονικά.</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Προσθήκη συσκευής</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Προσθήκη ομάδας</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Εισαγωγή</translation>
    </message>
    <message>
        <source>Add Success</source>
        <translation>Η προσθήκη ολοκληρώθηκε</translation>
    </message>
    <message>
        <source>Device management or import camera all can add device</source>
        <translation>Η διαχείριση συσκευών και η εισαγωγή καμερών μπορούν και οι δύο να προσθέσουν συσκευές</translation>
    </message>
    <message>
        <source>This software is a packet based on control camera management</source>
        <translation>Αυτό το λογισμικό διαχειρίζεται τις κάμερες ανά ομάδες</translation>
    </message>
    <message>
        <source>Please choose to import into group of monitoring camera are introduced</source>
        <translation>Επιλέξτε την ομάδα στην οποία θα εισαχθούν οι κάμερες παρακολούθησης</translation>
    </message>
    <message>
        <source>Add camera success!</source>
        <translation>Η κάμερα προστέθηκε!</translation>
    </message>
</context>
<context>
    <name>CImportComboBoxModel</name>
    <message>
        <source>All</source>
        <translation>Όλα</translation>
    </message>
</context>
<context>
    <name>CImportDevTree</name>
    <message>
        <source>Login failed!</source>
        <translation>Η σύνδεση απέτυχε!</translation>
    </message>
</context>
<context>
    <name>CImportGroupWidget</name>
    <message>
        <source>No add group privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα προσθήκης ομάδας.</translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation>Ο αριθμός ομάδων έφτασε το μέγιστο.</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Προσθήκη ομάδας</translation>
    </message>
    <message>
        <source>No modify group privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα τροποποίησης ομάδας.</translation>
    </message>
    <message>
        <source>Modify Group</source>
        <translation>Τροποποίηση ομάδας</translation>
    </message>
    <message>
        <source>No modify stream privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα τροποποίησης ροής.</translation>
    </message>
    <message>
        <source>Modify Camera</source>
        <translation>Τροποποίηση κάμερας</translation>
    </message>
    <message>
        <source>No remove stream privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα αφαίρεσης ροής.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>This camera is at preview or playback. Are you sure want to delete?</source>
        <translation>Αυτή η κάμερα είναι σε προεπισκόπηση ή αναπαραγωγή. Θέλετε σίγουρα να τη διαγράψετε;</translation>
    </message>
    <message>
        <source>Remove Camera</source>
        <translation>Αφαίρεση κάμερας</translation>
    </message>
    <message>
        <source>No remove group privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα αφαίρεσης ομάδας.</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback in this group. Are you sure want to delete?</source>
        <translation>Μια κάμερα αυτής της ομάδας είναι σε προεπισκόπηση ή αναπαραγωγή. Θέλετε σίγουρα να τη διαγράψετε;</translation>
    </message>
    <message>
        <source>Are you sure want to delete?</source>
        <translation>Θέλετε σίγουρα να γίνει διαγραφή;</translation>
    </message>
    <message>
        <source>Remove Group</source>
        <translation>Αφαίρεση ομάδας</translation>
    </message>
    <message>
        <source>No operate stream privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα χειρισμού ροής.</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback in this group.</source>
        <translation>Μια κάμερα αυτής της ομάδας είναι σε προεπισκόπηση ή αναπαραγωγή.</translation>
    </message>
    <message>
        <source>Move cameras failed!</source>
        <translation>Η μετακίνηση καμερών απέτυχε!</translation>
    </message>
    <message>
        <source>This group has maximum cameras.</source>
        <translation>Αυτή η ομάδα έχει ήδη τον μέγιστο αριθμό καμερών.</translation>
    </message>
    <message>
        <source>The failed cameras(s) are:</source>
        <translation>Κάμερες που απέτυχαν:</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Τροποποίηση</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Update Camera Name</source>
        <translation>Ενημέρωση ονόματος κάμερας</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>Ανάπτυξη όλων</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Σύμπτυξη όλων</translation>
    </message>
    <message>
        <source>Update camera name failed!</source>
        <translation>Η ενημέρωση ονόματος κάμερας απέτυχε!</translation>
    </message>
</context>
<context>
    <name>CImportGroupWidgetClass</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Τροποποίηση</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Αφαίρεση</translation>
    </message>
</context>
<context>
    <name>CImportStream</name>
    <message>
        <source>Please select a group.</source>
        <translation>Επιλέξτε μια ομάδα.</translation>
    </message>
    <message>
        <source>Please select a single group.</source>
        <translation>Επιλέξτε μία μόνο ομάδα.</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Η εισαγωγή απέτυχε!</translation>
    </message>
    <message>
        <source>Already has maximum cameras.</source>
        <translation>Ο μέγιστος αριθμός καμερών έχει ήδη συμπληρωθεί.</translation>
    </message>
    <message>
        <source>This group has maximum cameras.</source>
        <translation>Αυτή η ομάδα έχει ήδη τον μέγιστο αριθμό καμερών.</translation>
    </message>
    <message>
        <source>The failed channel(s) are:</source>
        <translation>Κανάλια που απέτυχαν:</translation>
    </message>
    <message>
        <source>The selected channel(s) are already existed in the group.</source>
        <translation>Τα επιλεγμένα κανάλια υπάρχουν ήδη στην ομάδα.</translation>
    </message>
    <message>
        <source>All channel(s) of this device are already existed in the group.</source>
        <translation>Όλα τα κανάλια αυτής της συσκευής υπάρχουν ήδη στην ομάδα.</translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation>Η εισαγωγή ολοκληρώθηκε!</translation>
    </message>
    <message>
        <source>Please select camera.</source>
        <translation>Επιλέξτε κάμερα.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Some camera under this group is being previewed. Are you sure to stop?</source>
        <translation>Μια κάμερα αυτής της ομάδας είναι σε προεπισκόπηση. Θέλετε σίγουρα να τη διακόψετε;</translation>
    </message>
    <message>
        <source>Import Camera</source>
        <translation>Εισαγωγή καμερών</translation>
    </message>
    <message>
        <source>This Group is cycle previewing. Are you sure to stop?</source>
        <translation>Αυτή η ομάδα είναι σε κυκλική προεπισκόπηση. Θέλετε σίγουρα να τη διακόψετε;</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>Η σύνδεση με τη συσκευή απέτυχε.</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>Ο αριθμός συσκευών έφτασε το μέγιστο.</translation>
    </message>
    <message>
        <source>Add DVR</source>
        <translation>Προσθήκη DVR</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Προσθήκη συσκευής</translation>
    </message>
    <message>
        <source>No modify device privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα τροποποίησης συσκευής.</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Ρυθμίσεις σύνδεσης</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Τροποποίηση</translation>
    </message>
    <message>
        <source>Modify Device</source>
        <translation>Τροποποίηση συσκευής</translation>
    </message>
    <message>
        <source>No remove device privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα αφαίρεσης συσκευής.</translation>
    </message>
    <message>
        <source>There is some channel at preview or playback in this device. Are you sure to delete?</source>
        <translation>Ένα κανάλι αυτής της συσκευής είναι σε προεπισκόπηση ή αναπαραγωγή. Θέλετε σίγουρα να τη διαγράψετε;</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected device?</source>
        <translation>Θέλετε σίγουρα να διαγράψετε την επιλεγμένη συσκευή;</translation>
    </message>
    <message>
        <source>Remove Device</source>
        <translation>Αφαίρεση συσκευής</translation>
    </message>
    <message>
        <source>No add group privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα προσθήκης ομάδας.</translation>
    </message>
    <message>
        <source>No remote config privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα απομακρυσμένης διαμόρφωσης.</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Η σύνδεση απέτυχε!</translation>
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
        <translation>Επιλογή συσκευής</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Προσθήκη συσκευής</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>Ανάπτυξη όλων</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Σύμπτυξη όλων</translation>
    </message>
    <message>
        <source>Import Select</source>
        <translation>Εισαγωγή επιλογής</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>Εισαγωγή όλων</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Ομάδα</translation>
    </message>
</context>
<context>
    <name>CLineEditDialog</name>
    <message>
        <source>Edit Tag</source>
        <translation>Επεξεργασία ετικέτας</translation>
    </message>
    <message>
        <source>Tag Time:</source>
        <translation>Ώρα ετικέτας:</translation>
    </message>
    <message>
        <source>Tag Name:</source>
        <translation>Όνομα ετικέτας:</translation>
    </message>
    <message>
        <source>Tag name cannot be empty.</source>
        <translation>Το όνομα ετικέτας δεν μπορεί να είναι κενό.</translation>
    </message>
</context>
<context>
    <name>CMainViewMulit</name>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>This operation will stop current group cycle, do you want continue?</source>
        <translation>Αυτή η λειτουργία θα διακόψει τον τρέχοντα κύκλο ομάδας, θέλετε να συνεχίσετε;</translation>
    </message>
    <message>
        <source>This group is cycle preivewing. Are you sure to stop?</source>
        <translation>Αυτή η ομάδα είναι σε κυκλική προεπισκόπηση. Θέλετε σίγουρα να τη διακόψετε;</translation>
    </message>
    <message>
        <source>This operation will stop preview, do you want continue?</source>
        <translation>Αυτή η λειτουργία θα διακόψει την προεπισκόπηση, θέλετε να συνεχίσετε;</translation>
    </message>
    <message>
        <source>Search failed!</source>
        <translation>Η αναζήτηση απέτυχε!</translation>
    </message>
    <message>
        <source>Stop Cycling</source>
        <translation>Διακοπή κύκλου</translation>
    </message>
    <message>
        <source>Start Cycling</source>
        <translation>Έναρξη κύκλου</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Διακοπή εγγραφής</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Έναρξη εγγραφής</translation>
    </message>
    <message>
        <source>No email privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα e-mail.</translation>
    </message>
    <message>
        <source>Do you want to configure email?</source>
        <translation>Θέλετε να διαμορφώσετε το e-mail;</translation>
    </message>
    <message>
        <source>Synchronize time successful.</source>
        <translation>Ο συγχρονισμός ώρας ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>Get stream state failed.</source>
        <translation>Η λήψη κατάστασης ροής απέτυχε.</translation>
    </message>
    <message>
        <source>Relay</source>
        <translation>Αναμετάδοση</translation>
    </message>
</context>
<context>
    <name>CMainViewMulitWndClass</name>
    <message>
        <source>Start Viewing</source>
        <translation>Έναρξη προβολής</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Ένταση</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Αποθήκευση ως</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Αφαίρεση</translation>
    </message>
    <message>
        <source>Email(less 5M)</source>
        <translation>E-mail (έως 5 MB)</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Πλήρης οθόνη</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Οθόνη</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Στιγμιότυπο</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Έναρξη εγγραφής</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Προηγούμενο</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Επόμενο</translation>
    </message>
    <message>
        <source>Start Cycling</source>
        <translation>Έναρξη κύκλου</translation>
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
        <translation>Έναρξη αναπαραγωγής</translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <translation>Διακοπή αναπαραγωγής</translation>
    </message>
</context>
<context>
    <name>CModifyPasswordDialog</name>
    <message>
        <source>Current password is insecure, please change the password.</source>
        <translation>Ο τρέχων κωδικός πρόσβασης δεν είναι ασφαλής, αλλάξτε τον.</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Νέος κωδικός πρόσβασης:</translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation>Επιβεβαίωση κωδικού πρόσβασης:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Επιβεβαίωση</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Ο κωδικός πρόσβασης δεν μπορεί να είναι κενός.</translation>
    </message>
    <message>
        <source>Password can contain only letters, digits and ASCII symbols.</source>
        <translation>Ο κωδικός πρόσβασης μπορεί να περιέχει μόνο γράμματα, ψηφία και σύμβολα ASCII.</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>Οι κωδικοί πρόσβασης που πληκτρολογήσατε δεν ταιριάζουν.</translation>
    </message>
    <message>
        <source>Please do not use original password!</source>
        <translation>Μη χρησιμοποιείτε τον αρχικό κωδικό πρόσβασης!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Password changed successfully!</source>
        <translation>Ο κωδικός πρόσβασης άλλαξε!</translation>
    </message>
    <message>
        <source>Password changed failed!</source>
        <translation>Η αλλαγή κωδικού πρόσβασης απέτυχε!</translation>
    </message>
</context>
<context>
    <name>CPTZAddPatrolPath</name>
    <message>
        <source>Patrol time ranges from 1 to 30.</source>
        <translation>Ο χρόνος περιπολίας πρέπει να είναι από 1 έως 30.</translation>
    </message>
    <message>
        <source>Patrol speed ranges from 1 to 40.</source>
        <translation>Η ταχύτητα περιπολίας πρέπει να είναι από 1 έως 40.</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Preset:</translation>
    </message>
    <message>
        <source>Patrol Time:</source>
        <translation>Χρόνος περιπολίας:</translation>
    </message>
    <message>
        <source>Patrol Speed:</source>
        <translation>Ταχύτητα περιπολίας:</translation>
    </message>
</context>
<context>
    <name>CPTZControlClass</name>
    <message>
        <source>One-Touch Focus</source>
        <translation>Εστίαση με ένα πάτημα</translation>
    </message>
    <message>
        <source>3D Positioning</source>
        <translation>Τρισδιάστατη τοποθέτηση</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Φως</translation>
    </message>
    <message>
        <source>Wiper</source>
        <translation>Υαλοκαθαριστήρας</translation>
    </message>
    <message>
        <source>Lens Initialization</source>
        <translation>Αρχικοποίηση φακού</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Μοτίβο</translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation>Περιπολ.</translation>
    </message>
</context>
<context>
    <name>CPTZControlWnd</name>
    <message>
        <source>controls PTZ failed.</source>
        <translation>Ο έλεγχος PTZ απέτυχε.</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Onekey focus failed.</source>
        <translation>Η εστίαση με ένα πάτημα απέτυχε.</translation>
    </message>
    <message>
        <source>Reset length failed.</source>
        <translation>Η επαναφορά φακού απέτυχε.</translation>
    </message>
    <message>
        <source>Preset </source>
        <translation>Preset </translation>
    </message>
    <message>
        <source>Call Preset</source>
        <translation>Κλήση preset</translation>
    </message>
    <message>
        <source>Add/Modify Preset</source>
        <translation>Προσθήκη/τροποποίηση preset</translation>
    </message>
    <message>
        <source>Remove Preset</source>
        <translation>Αφαίρεση preset</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Αρ.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Call Pattern</source>
        <translation>Κλήση μοτίβου</translation>
    </message>
    <message>
        <source>Stop Pattern</source>
        <translation>Διακοπή μοτίβου</translation>
    </message>
    <message>
        <source>Start Recording Pattern</source>
        <translation>Έναρξη εγγραφής μοτίβου</translation>
    </message>
    <message>
        <source>Stop Recording Pattern</source>
        <translation>Διακοπή εγγραφής μοτίβου</translation>
    </message>
    <message>
        <source>Call Patrol</source>
        <translation>Κλήση περιπολίας</translation>
    </message>
    <message>
        <source>Stop Patrol</source>
        <translation>Διακοπή περιπολίας</translation>
    </message>
    <message>
        <source>Modify patrol point</source>
        <translation>Τροποποίηση σημείου περιπολίας</translation>
    </message>
    <message>
        <source>Add Preset</source>
        <translation>Προσθήκη preset</translation>
    </message>
    <message>
        <source>Modify Preset</source>
        <translation>Τροποποίηση preset</translation>
    </message>
    <message>
        <source>This preset name already exist.</source>
        <translation>Αυτό το όνομα preset υπάρχει ήδη.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Are you sure want to delete?</source>
        <translation>Θέλετε σίγουρα να γίνει διαγραφή;</translation>
    </message>
    <message>
        <source>Delete preset failed: </source>
        <translation>Η διαγραφή preset απέτυχε: </translation>
    </message>
    <message>
        <source>Delete preset success.</source>
        <translation>Το preset διαγράφηκε.</translation>
    </message>
    <message>
        <source>Please stop recording pattern!</source>
        <translation>Διακόψτε την εγγραφή του μοτίβου!</translation>
    </message>
    <message>
        <source>Time can&apos;t be empty.</source>
        <translation>Ο χρόνος δεν μπορεί να είναι κενός.</translation>
    </message>
    <message>
        <source>Speed can&apos;t be empty.</source>
        <translation>Η ταχύτητα δεν μπορεί να είναι κενή.</translation>
    </message>
    <message>
        <source>The total patrol path number has already achieved maximum.</source>
        <translation>Ο συνολικός αριθμός διαδρομών περιπολίας έφτασε το μέγιστο.</translation>
    </message>
    <message>
        <source>Add patrol point</source>
        <translation>Προσθήκη σημείου περιπολίας</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>Διαδρομή %1</translation>
    </message>
</context>
<context>
    <name>CPageMgr</name>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>This operation will stop all cycle preview, do you want continue?</source>
        <translation>Αυτή η λειτουργία θα διακόψει όλες τις κυκλικές προεπισκοπήσεις, θέλετε να συνεχίσετε;</translation>
    </message>
</context>
<context>
    <name>CPicturePlayWnd</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Προηγ.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Επόμενο</translation>
    </message>
    <message>
        <source>Picture Player</source>
        <translation>Πρόγραμμα προβολής εικόνων</translation>
    </message>
    <message>
        <source>The picture could not be downloaded.</source>
        <translation>Δεν ήταν δυνατή η λήψη της εικόνας.</translation>
    </message>
</context>
<context>
    <name>CPlayBackWidget</name>
    <message>
        <source>Window</source>
        <translation>Παράθυρο</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>Ανάπτυξη όλων</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Σύμπτυξη όλων</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Do you want to stop playback?</source>
        <translation>Θέλετε να διακόψετε την αναπαραγωγή;</translation>
    </message>
    <message>
        <source>Card cannot be empty.</source>
        <translation>Η κάρτα δεν μπορεί να είναι κενή.</translation>
    </message>
    <message>
        <source>Remote Recording Files Query</source>
        <translation>Αναζήτηση απομακρυσμένων αρχείων εγγραφής</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Ετικέτα</translation>
    </message>
    <message>
        <source>Smart Search</source>
        <translation>Έξυπνη αναζήτηση</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Αναζήτηση...</translation>
    </message>
    <message>
        <source>Please select a camera to search.</source>
        <translation>Επιλέξτε μια κάμερα για αναζήτηση.</translation>
    </message>
    <message>
        <source>Set Synchronizing playback failed!</source>
        <translation>Ο ορισμός συγχρονισμένης αναπαραγωγής απέτυχε!</translation>
    </message>
    <message>
        <source>Set volume failed!</source>
        <translation>Ο ορισμός έντασης ήχου απέτυχε!</translation>
    </message>
    <message>
        <source>Draw Area</source>
        <translation>Σχεδίαση περιοχής</translation>
    </message>
    <message>
        <source>All Area</source>
        <translation>Όλη η περιοχή</translation>
    </message>
    <message>
        <source>Clear Area</source>
        <translation>Εκκαθάριση περιοχής</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Έναρξη</translation>
    </message>
    <message>
        <source>Previous Event</source>
        <translation>Προηγούμενο συμβάν</translation>
    </message>
    <message>
        <source>Next Event</source>
        <translation>Επόμενο συμβάν</translation>
    </message>
    <message>
        <source>Close Analysis</source>
        <translation>Κλείσιμο ανάλυσης</translation>
    </message>
    <message>
        <source>P2P</source>
        <translation>P2P</translation>
    </message>
    <message>
        <source>Relay</source>
        <translation>Αναμετάδοση</translation>
    </message>
</context>
<context>
    <name>CPlayWndFrame</name>
    <message>
        <source>Digital Zoom</source>
        <translation>Ψηφιακό ζουμ</translation>
    </message>
</context>
<context>
    <name>CPlaybackDownLoad</name>
    <message>
        <source>Wait</source>
        <translation>Αναμονή</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Ώρα έναρξης</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Ώρα λήξης</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Δείκτης</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Μέγεθος</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation>Όνομα ετικέτας</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>Ώρα ετικέτας</translation>
    </message>
    <message>
        <source>Files download</source>
        <translation>Λήψη αρχείων</translation>
    </message>
    <message>
        <source>The segment</source>
        <translation>Το τμήμα</translation>
    </message>
    <message>
        <source>the start time should be earlier than end time.</source>
        <translation>η ώρα έναρξης πρέπει να είναι πριν από την ώρα λήξης.</translation>
    </message>
    <message>
        <source>The time cross.</source>
        <translation>Οι χρόνοι επικαλύπτονται.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Άγνωστο</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>Η έναρξη απομακρυσμένης λήψης απέτυχε!</translation>
    </message>
    <message>
        <source>Flow control set when downloading.</source>
        <translation>Ορίστηκε έλεγχος ροής κατά τη λήψη.</translation>
    </message>
    <message>
        <source>Flow control set successful.</source>
        <translation>Ο έλεγχος ροής ορίστηκε.</translation>
    </message>
    <message>
        <source>Flow control set failed.</source>
        <translation>Ο ορισμός ελέγχου ροής απέτυχε.</translation>
    </message>
    <message>
        <source>Start Remote Files Download</source>
        <translation>Έναρξη λήψης απομακρυσμένων αρχείων</translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation>Χειροκίνητη διακοπή</translation>
    </message>
    <message>
        <source>Stop Remote Files Download</source>
        <translation>Διακοπή λήψης απομακρυσμένων αρχείων</translation>
    </message>
    <message>
        <source>Download Completed.</source>
        <translation>Η λήψη ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>Download Exception.</source>
        <translation>Σφάλμα λήψης.</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>Σφάλμα λήψης</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Λήψη σε εξέλιξη</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>Η λήψη ολοκληρώθηκε</translation>
    </message>
</context>
<context>
    <name>CPlaybackDownloadClass</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>Download By File</source>
        <translation>Λήψη κατά αρχείο</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Ώρα έναρξης</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Ώρα λήξης</translation>
    </message>
    <message>
        <source>Time Period 1</source>
        <translation>Χρονική περίοδος 1</translation>
    </message>
    <message>
        <source>Time Period 2</source>
        <translation>Χρονική περίοδος 2</translation>
    </message>
    <message>
        <source>Time Period 3</source>
        <translation>Χρονική περίοδος 3</translation>
    </message>
    <message>
        <source>Time Period 4</source>
        <translation>Χρονική περίοδος 4</translation>
    </message>
    <message>
        <source>Download By Time</source>
        <translation>Λήψη κατά ώρα</translation>
    </message>
    <message>
        <source>Download Tags</source>
        <translation>Λήψη ετικετών</translation>
    </message>
    <message>
        <source>All selected files size:</source>
        <translation>Μέγεθος όλων των επιλεγμένων αρχείων:</translation>
    </message>
    <message>
        <source>The remaining disk space size:</source>
        <translation>Υπόλοιπος χώρος δίσκου:</translation>
    </message>
    <message>
        <source>Flow Control(kbps):</source>
        <translation>Έλεγχος ροής (kbps):</translation>
    </message>
    <message>
        <source>ranges from 0 to 49152</source>
        <translation>από 0 έως 49152</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Ορισμός</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Λήψη</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
</context>
<context>
    <name>CPlaybackEditTag</name>
    <message>
        <source>Index</source>
        <translation>Δείκτης</translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation>Όνομα ετικέτας</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>Ώρα ετικέτας</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Επεξεργασία</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Θέση</translation>
    </message>
    <message>
        <source>Please stop download tag first.</source>
        <translation>Διακόψτε πρώτα τη λήψη της ετικέτας.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the tag?</source>
        <translation>Θέλετε σίγουρα να διαγράψετε την ετικέτα;</translation>
    </message>
</context>
<context>
    <name>CPlaybackSearchThread</name>
    <message>
        <source>Search for label files failed.</source>
        <translation>Η αναζήτηση αρχείων ετικετών απέτυχε.</translation>
    </message>
    <message>
        <source>Searching completed.</source>
        <translation>Η αναζήτηση ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>no smart file.</source>
        <translation>κανένα έξυπνο αρχείο.</translation>
    </message>
    <message>
        <source>Failed to find file camera(s) are:</source>
        <translation>Κάμερες για τις οποίες δεν βρέθηκε αρχείο:</translation>
    </message>
</context>
<context>
    <name>CPlaybackTagToolBar</name>
    <message>
        <source>Quick Add Tag</source>
        <translation>Γρήγορη προσθήκη ετικέτας</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>Προσαρμοσμένη προσθήκη ετικέτας</translation>
    </message>
    <message>
        <source>Edit Tag</source>
        <translation>Επεξεργασία ετικέτας</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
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
        <translation>Τύπος αρχείου:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Αναζήτηση</translation>
    </message>
    <message>
        <source>Synchronous Playback</source>
        <translation>Συγχρονισμένη αναπαραγωγή</translation>
    </message>
    <message>
        <source>Synchronous</source>
        <translation>Συγχρονισμένη</translation>
    </message>
    <message>
        <source>Query By Card No.</source>
        <translation>Αναζήτηση κατά αρ. κάρτας</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>StopAll</source>
        <translation>Διακοπή όλων</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Πλήρης οθόνη</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Ένταση</translation>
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
        <translation>Γρήγορη προσθήκη ετικέτας</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>Προσαρμοσμένη προσθήκη ετικέτας</translation>
    </message>
    <message>
        <source>DownLoad Tag</source>
        <translation>Λήψη ετικέτας</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Στιγμιότυπο</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Έναρξη εγγραφής</translation>
    </message>
    <message>
        <source>Start Talking</source>
        <translation>Έναρξη ενδοεπικοινωνίας</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>Κατάσταση κάμερας</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>Διαμόρφωση κάμερας</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>Διακοπή προεπισκόπησης</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Εναλλαγή</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Ενεργοποίηση ήχου</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Ψηφιακό ζουμ</translation>
    </message>
    <message>
        <source>Open Voice</source>
        <translation>Ενεργοποίηση φωνής</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Αναπαραγωγή</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Γρήγορα</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Αργά</translation>
    </message>
    <message>
        <source>Single Frame</source>
        <translation>Μεμονωμένο καρέ</translation>
    </message>
    <message>
        <source>tracking zoom ratio</source>
        <translation>λόγος ζουμ παρακολούθησης</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Επιστροφή</translation>
    </message>
</context>
<context>
    <name>CPreviewPlayDlg</name>
    <message>
        <source>Preview</source>
        <translation>Προεπισκόπηση</translation>
    </message>
    <message>
        <source>Preview failed!</source>
        <translation>Η προεπισκόπηση απέτυχε!</translation>
    </message>
</context>
<context>
    <name>CPreviewPlayWnd</name>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>Η λήψη ροής απέτυχε, γίνεται επανασύνδεση.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Αναπαραγωγή</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>No preview privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα προεπισκόπησης.</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Διακοπή εγγραφής</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Έναρξη εγγραφής</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Απενεργοποίηση ήχου</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Ενεργοποίηση ήχου</translation>
    </message>
    <message>
        <source>The disk free space is not enough for recording.</source>
        <translation>Ο ελεύθερος χώρος του δίσκου δεν επαρκεί για εγγραφή.</translation>
    </message>
    <message>
        <source>Reconnect successful.</source>
        <translation>Η επανασύνδεση ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>start 3D position failed.</source>
        <translation>Η έναρξη τρισδιάστατης τοποθέτησης απέτυχε.</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Παύση</translation>
    </message>
    <message>
        <source>Normal Play</source>
        <translation>Κανονική αναπαραγωγή</translation>
    </message>
    <message>
        <source> No remote record privilege.</source>
        <translation> Δεν υπάρχει δικαίωμα απομακρυσμένης εγγραφής.</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>Η έναρξη εγγραφής απέτυχε.</translation>
    </message>
    <message>
        <source>Add tag failed!</source>
        <translation>Η προσθήκη ετικέτας απέτυχε!</translation>
    </message>
    <message>
        <source>Please stop download first.</source>
        <translation>Διακόψτε πρώτα τη λήψη.</translation>
    </message>
    <message>
        <source>Add Custom Tag</source>
        <translation>Προσθήκη προσαρμοσμένης ετικέτας</translation>
    </message>
    <message>
        <source>Files download</source>
        <translation>Λήψη αρχείων</translation>
    </message>
    <message>
        <source>Playback finished.</source>
        <translation>Η αναπαραγωγή τελείωσε.</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Διακοπή εγγραφής</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Έναρξη εγγραφής</translation>
    </message>
    <message>
        <source>Close Voice</source>
        <translation>Απενεργοποίηση φωνής</translation>
    </message>
    <message>
        <source>Open Voice</source>
        <translation>Ενεργοποίηση φωνής</translation>
    </message>
    <message>
        <source>Download complete!</source>
        <translation>Η λήψη ολοκληρώθηκε!</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Στιγμιότυπο</translation>
    </message>
    <message>
        <source>Start Talking</source>
        <translation>Έναρξη ενδοεπικοινωνίας</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>Έλεγχος PTZ</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Ζουμ</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>Κατάσταση κάμερας</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>Διαμόρφωση κάμερας</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Συγχρονισμός ώρας</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>Διακοπή προεπισκόπησης</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Αναπαραγωγή</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Έξοδος από πλήρη οθόνη</translation>
    </message>
    <message>
        <source>Start intelligent analysis</source>
        <translation>Έναρξη έξυπνης ανάλυσης</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Έναρξη</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Γρήγορα</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Αργά</translation>
    </message>
    <message>
        <source>Play Single Frame</source>
        <translation>Αναπαραγωγή μεμονωμένου καρέ</translation>
    </message>
    <message>
        <source>Quick Add Tag</source>
        <translation>Γρήγορη προσθήκη ετικέτας</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>Προσαρμοσμένη προσθήκη ετικέτας</translation>
    </message>
    <message>
        <source>Download Tag</source>
        <translation>Λήψη ετικέτας</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Προεπισκόπηση</translation>
    </message>
    <message>
        <source>Stop Talking</source>
        <translation>Διακοπή ενδοεπικοινωνίας</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Πλήρης οθόνη</translation>
    </message>
    <message>
        <source>Get Intelligent State failed.</source>
        <translation>Η λήψη έξυπνης κατάστασης απέτυχε.</translation>
    </message>
    <message>
        <source>Start Record</source>
        <translation>Έναρξη εγγραφής</translation>
    </message>
    <message>
        <source>This camera is recording, continue will stop recording first. Are you sure you want to continue?</source>
        <translation>Αυτή η κάμερα εγγράφει· αν συνεχίσετε, η εγγραφή θα διακοπεί πρώτα. Θέλετε σίγουρα να συνεχίσετε;</translation>
    </message>
    <message>
        <source>Voice talk exception.</source>
        <translation>Σφάλμα ενδοεπικοινωνίας.</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>Η ενεργοποίηση ήχου απέτυχε.</translation>
    </message>
    <message>
        <source>Synchronize time successful.</source>
        <translation>Ο συγχρονισμός ώρας ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>Stop intelligent analysis</source>
        <translation>Διακοπή έξυπνης ανάλυσης</translation>
    </message>
    <message>
        <source>Failed to start intelligent analysis.</source>
        <translation>Η έναρξη έξυπνης ανάλυσης απέτυχε.</translation>
    </message>
    <message>
        <source>Failed to stop intelligent analysis</source>
        <translation>Η διακοπή έξυπνης ανάλυσης απέτυχε</translation>
    </message>
    <message>
        <source>Failed to get the tracking zoom ratio value.</source>
        <translation>Η λήψη του λόγου ζουμ παρακολούθησης απέτυχε.</translation>
    </message>
    <message>
        <source>Failed to get the tracking zoom ratio value </source>
        <translation>Η λήψη του λόγου ζουμ παρακολούθησης απέτυχε </translation>
    </message>
    <message>
        <source>Failed to set the tracking zoom ratio value</source>
        <translation>Ο ορισμός του λόγου ζουμ παρακολούθησης απέτυχε</translation>
    </message>
</context>
<context>
    <name>CRemotePlayWnd</name>
    <message>
        <source>Player</source>
        <translation>Πρόγραμμα αναπαραγωγής</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>Έναρξη απομακρυσμένης αναπαραγωγής</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>Διακοπή απομακρυσμένης αναπαραγωγής</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>Η έναρξη απομακρυσμένης αναπαραγωγής απέτυχε!</translation>
    </message>
    <message>
        <source>The video file does not support voice.</source>
        <translation>Το αρχείο βίντεο δεν υποστηρίζει ήχο.</translation>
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
        <translation>Όνομα ετικέτας</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>Ώρα ετικέτας</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>Flow Control(kbps):</source>
        <translation>Έλεγχος ροής (kbps):</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Ορισμός</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Λήψη</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Αναμονή</translation>
    </message>
    <message>
        <source>Please select download file.</source>
        <translation>Επιλέξτε το αρχείο για λήψη.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα απομακρυσμένης λήψης.</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>Η έναρξη απομακρυσμένης λήψης απέτυχε!</translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation>Χειροκίνητη διακοπή</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>Σφάλμα λήψης</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Λήψη σε εξέλιξη</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>Η λήψη ολοκληρώθηκε</translation>
    </message>
    <message>
        <source>Download Completed.</source>
        <translation>Η λήψη ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>Flow control set successful.</source>
        <translation>Ο έλεγχος ροής ορίστηκε.</translation>
    </message>
    <message>
        <source>Flow control set failed.</source>
        <translation>Ο ορισμός ελέγχου ροής απέτυχε.</translation>
    </message>
</context>
<context>
    <name>CSCEServerCfgDlg</name>
    <message>
        <source>Resolution:</source>
        <translation>Ανάλυση:</translation>
    </message>
    <message>
        <source>Max BitRate:</source>
        <translation>Μέγ. ρυθμός bit:</translation>
    </message>
    <message>
        <source>Kbps</source>
        <translation>Kbps</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Ρυθμός καρέ:</translation>
    </message>
    <message>
        <source>Max bitrate ranges from 32 to 16384.</source>
        <translation>Ο μέγ. ρυθμός bit πρέπει να είναι από 32 έως 16384.</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Προσαρμογή</translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation>Η αποθήκευση απέτυχε.</translation>
    </message>
    <message>
        <source>Max bit rate ranges from 32 to 16384.</source>
        <translation>Ο μέγ. ρυθμός bit πρέπει να είναι από 32 έως 16384.</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Η αποθήκευση ολοκληρώθηκε.</translation>
    </message>
</context>
<context>
    <name>CSoundTalkMgr</name>
    <message>
        <source>Start voice talking failed.</source>
        <translation>Η έναρξη ενδοεπικοινωνίας απέτυχε.</translation>
    </message>
</context>
<context>
    <name>CStreamStateClass</name>
    <message>
        <source>Group Name:</source>
        <translation>Όνομα ομάδας:</translation>
    </message>
    <message>
        <source>Camera Name:</source>
        <translation>Όνομα κάμερας:</translation>
    </message>
</context>
<context>
    <name>CStreamStateWnd</name>
    <message>
        <source>Time</source>
        <translation>Ώρα</translation>
    </message>
    <message>
        <source>Record Status</source>
        <translation>Κατάσταση εγγραφής</translation>
    </message>
    <message>
        <source>Signal Status</source>
        <translation>Κατάσταση σήματος</translation>
    </message>
    <message>
        <source>Hardware Status</source>
        <translation>Κατάσταση υλικού</translation>
    </message>
    <message>
        <source>Bitrate(Kbps)</source>
        <translation>Ρυθμός bit (Kbps)</translation>
    </message>
    <message>
        <source>Connect Number</source>
        <translation>Αριθμός συνδέσεων</translation>
    </message>
    <message>
        <source>Connected IP Camera</source>
        <translation>Συνδεδεμένη κάμερα IP</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>Κατάσταση κάμερας</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Εγγραφή</translation>
    </message>
    <message>
        <source>No Record</source>
        <translation>Χωρίς εγγραφή</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Απώλεια</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Κανονικό</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Σφάλμα</translation>
    </message>
</context>
<context>
    <name>CTagTimeSlider</name>
    <message>
        <source>Edit tag</source>
        <translation>Επεξεργασία ετικέτας</translation>
    </message>
    <message>
        <source>Delete tag</source>
        <translation>Διαγραφή ετικέτας</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the tag?</source>
        <translation>Θέλετε σίγουρα να διαγράψετε την ετικέτα;</translation>
    </message>
</context>
<context>
    <name>CTimeSliderFilterPopup</name>
    <message>
        <source>All</source>
        <translation>Όλα</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
</context>
<context>
    <name>CUiPlayerWndBottom</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
</context>
<context>
    <name>CyclePreviewCtrl</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>Single Window Cycle</source>
        <translation>Κύκλος σε ένα παράθυρο</translation>
    </message>
    <message>
        <source>More Windows Cycle</source>
        <translation>Κύκλος σε πολλά παράθυρα</translation>
    </message>
    <message>
        <source>Dwell Time</source>
        <translation>Χρόνος παραμονής</translation>
    </message>
    <message>
        <source>20s</source>
        <translation>20 δευτ.</translation>
    </message>
    <message>
        <source>40s</source>
        <translation>40 δευτ.</translation>
    </message>
    <message>
        <source>1m</source>
        <translation>1 λεπ.</translation>
    </message>
    <message>
        <source>3m</source>
        <translation>3 λεπ.</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5 λεπ.</translation>
    </message>
    <message>
        <source>Cannot config when previewing.</source>
        <translation>Δεν είναι δυνατή η διαμόρφωση κατά την προεπισκόπηση.</translation>
    </message>
</context>
<context>
    <name>DeviceBroadCastModel</name>
    <message>
        <source>All</source>
        <translation>Όλα</translation>
    </message>
    <message>
        <source>Start Broadcast</source>
        <translation>Έναρξη εκπομπής</translation>
    </message>
    <message>
        <source>Stop Broadcast</source>
        <translation>Διακοπή εκπομπής</translation>
    </message>
    <message>
        <source>No broadcast privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα εκπομπής.</translation>
    </message>
    <message>
        <source>Start broadcast failed!</source>
        <translation>Η έναρξη εκπομπής απέτυχε!</translation>
    </message>
</context>
<context>
    <name>MainViewBusiness</name>
    <message>
        <source>logins failed.</source>
        <translation>οι συνδέσεις απέτυχαν.</translation>
    </message>
    <message>
        <source>Synchronize time failed.</source>
        <translation>Ο συγχρονισμός ώρας απέτυχε.</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>Το στιγμιότυπο απέτυχε.</translation>
    </message>
</context>
<context>
    <name>ModifyPasswordClass</name>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Ο κωδικός πρόσβασης δεν μπορεί να περιέχει το σύμβολο (&apos;).</translation>
    </message>
</context>
<context>
    <name>QtDscv</name>
    <message>
        <source>return</source>
        <translation>επιστροφή</translation>
    </message>
    <message>
        <source>Online Device Monitor</source>
        <translation>Παρακολούθηση συνδεδεμένων συσκευών</translation>
    </message>
    <message>
        <source>Basic Info</source>
        <translation>Βασικές πληροφορίες</translation>
    </message>
    <message>
        <source>Mac Address:</source>
        <translation>Διεύθυνση MAC:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Έκδοση λογισμικού:</translation>
    </message>
    <message>
        <source>Device Serial:</source>
        <translation>Αρ. σειράς συσκευής:</translation>
    </message>
    <message>
        <source>Network Info</source>
        <translation>Πληροφορίες δικτύου</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Διεύθυνση IP:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Μάσκα υποδικτύου:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Θύρα:</translation>
    </message>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>Η θύρα της συσκευής πρέπει να είναι από 2000 έως 65535.</translation>
    </message>
    <message>
        <source>Input Password to Modify Network Info:</source>
        <translation>Κωδικός πρόσβασης για τροποποίηση πληροφοριών δικτύου:</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Τροποποίηση</translation>
    </message>
    <message>
        <source>Comeback Default Password</source>
        <translation>Επαναφορά προεπιλεγμένου κωδικού πρόσβασης</translation>
    </message>
    <message>
        <source>Comeback</source>
        <translation>Επαναφορά</translation>
    </message>
    <message>
        <source>Refresh(Dscv updates every 15 seconds)</source>
        <translation>Ανανέωση (ανίχνευση κάθε 15 δευτερόλεπτα)</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>Επιλογή συσκευής</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
    <message>
        <source>Please select a device.</source>
        <translation>Επιλέξτε μια συσκευή.</translation>
    </message>
    <message>
        <source>IP address cannot be empty.</source>
        <translation>Η διεύθυνση IP δεν μπορεί να είναι κενή.</translation>
    </message>
    <message>
        <source>IP Address not correct.</source>
        <translation>Η διεύθυνση IP δεν είναι σωστή.</translation>
    </message>
    <message>
        <source>Subnet mask cannot be empty.</source>
        <translation>Η μάσκα υποδικτύου δεν μπορεί να είναι κενή.</translation>
    </message>
    <message>
        <source>Subnet Mask not correct.</source>
        <translation>Η μάσκα υποδικτύου δεν είναι σωστή.</translation>
    </message>
    <message>
        <source>Modify network parameter failed!</source>
        <translation>Η τροποποίηση παραμέτρων δικτύου απέτυχε!</translation>
    </message>
    <message>
        <source>Modify network parameter succeed.</source>
        <translation>Οι παράμετροι δικτύου τροποποιήθηκαν.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Ο κωδικός πρόσβασης δεν μπορεί να είναι κενός.</translation>
    </message>
    <message>
        <source>Restore default password succeed.</source>
        <translation>Ο προεπιλεγμένος κωδικός πρόσβασης επαναφέρθηκε.</translation>
    </message>
    <message>
        <source>Restore default password failed!</source>
        <translation>Η επαναφορά του προεπιλεγμένου κωδικού πρόσβασης απέτυχε!</translation>
    </message>
    <message>
        <source>These devices already exist.</source>
        <translation>Αυτές οι συσκευές υπάρχουν ήδη.</translation>
    </message>
    <message>
        <source>This device already exist.</source>
        <translation>Αυτή η συσκευή υπάρχει ήδη.</translation>
    </message>
    <message>
        <source>Are you sure you want to add these devices?</source>
        <translation>Θέλετε σίγουρα να προσθέσετε αυτές τις συσκευές;</translation>
    </message>
    <message>
        <source>Are you sure you want to add this device?</source>
        <translation>Θέλετε σίγουρα να προσθέσετε αυτή τη συσκευή;</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Online Device</source>
        <translation>Συνδεδεμένη συσκευή</translation>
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
        <translation>Προστέθηκε</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Τύπος συσκευής</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Θύρα</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Αριθμός σειράς</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Ώρα έναρξης</translation>
    </message>
</context>
<context>
    <name>SnapShotDialog</name>
    <message>
        <source>Snapshot</source>
        <translation>Στιγμιότυπο</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Επιλογή αρχείου</translation>
    </message>
    <message>
        <source>Image Files(*.png *.jpg *jpeg *.bmp)</source>
        <translation>Αρχεία εικόνας (*.png *.jpg *jpeg *.bmp)</translation>
    </message>
    <message>
        <source>Preview Snapshot File</source>
        <translation>Αρχείο στιγμιότυπου προεπισκόπησης</translation>
    </message>
</context>
<context>
    <name>pAboutWnd</name>
    <message>
        <source>About</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Copyright (C) Vantic. All rights reserved.</source>
        <translation>Πνευματικά δικαιώματα (C) Vantic. Με την επιφύλαξη παντός δικαιώματος.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Όνομα:</translation>
    </message>
    <message>
        <source>Vantic</source>
        <translation>Vantic</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Έκδοση:</translation>
    </message>
    <message>
        <source>v1.01.00.07</source>
        <translation>v1.01.00.07</translation>
    </message>
    <message>
        <source>Camera number for management:</source>
        <translation>Αριθμός καμερών υπό διαχείριση:</translation>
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
        <translation>Διεύθυνση συναγερμού:</translation>
    </message>
    <message>
        <source>Alarm Type:</source>
        <translation>Τύπος συναγερμού:</translation>
    </message>
    <message>
        <source>previous</source>
        <translation>προηγούμενο</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Επόμενο</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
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
        <translation>ταχύτητα</translation>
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
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>ταχύτητα</translation>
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
        <translation>Χωρίς προεγγραφή</translation>
    </message>
    <message>
        <source>5s</source>
        <translation>5 δευτ.</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10 δευτ.</translation>
    </message>
    <message>
        <source>15s</source>
        <translation>15 δευτ.</translation>
    </message>
    <message>
        <source>20s</source>
        <translation>20 δευτ.</translation>
    </message>
    <message>
        <source>25s</source>
        <translation>25 δευτ.</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30 δευτ.</translation>
    </message>
    <message>
        <source>No Limit</source>
        <translation>Χωρίς όριο</translation>
    </message>
    <message>
        <source>1m</source>
        <translation>1 λεπ.</translation>
    </message>
    <message>
        <source>2m</source>
        <translation>2 λεπ.</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5 λεπ.</translation>
    </message>
    <message>
        <source>10m</source>
        <translation>10 λεπ.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>Duration ranges from 0 to 60.</source>
        <translation>Η διάρκεια πρέπει να είναι από 0 έως 60.</translation>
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
        <translation>Προεγγραφή:</translation>
    </message>
    <message>
        <source>Post Record:</source>
        <translation>Μεταεγγραφή:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Διάρκεια:</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Ημέρα</translation>
    </message>
    <message>
        <source>Redundant:</source>
        <translation>Πλεονασμός:</translation>
    </message>
    <message>
        <source>Audio Record:</source>
        <translation>Εγγραφή ήχου:</translation>
    </message>
    <message>
        <source>Enable CABAC:</source>
        <translation>Ενεργοποίηση CABAC:</translation>
    </message>
</context>
<context>
    <name>AdvancedResolutionCfg</name>
    <message>
        <source>Full Frame</source>
        <translation>Πλήρες καρέ</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Βίντεο</translation>
    </message>
    <message>
        <source>Video &amp; Audio</source>
        <translation>Βίντεο και ήχος</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Μεταβλητό</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>Σταθερό</translation>
    </message>
    <message>
        <source>I frame interval ranges from 1 to 400.</source>
        <translation>Το διάστημα I-frame πρέπει να είναι από 1 έως 400.</translation>
    </message>
    <message>
        <source>Max bitrate ranges from 32 to 16384.</source>
        <translation>Ο μέγ. ρυθμός bit πρέπει να είναι από 32 έως 16384.</translation>
    </message>
    <message>
        <source>%1Kbps</source>
        <translation>%1Kbps</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Χαμηλή</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Μεσαία</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Υψηλή</translation>
    </message>
    <message>
        <source>self-define</source>
        <translation>προσαρμογή</translation>
    </message>
    <message>
        <source>Max bitrate ranges from %1 to %2.</source>
        <translation>Ο μέγ. ρυθμός bit πρέπει να είναι από %1 έως %2.</translation>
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
        <translation>Ρυθμός bit:</translation>
    </message>
    <message>
        <source>Max Bitrate:</source>
        <translation>Μέγ. ρυθμός bit:</translation>
    </message>
    <message>
        <source>I frame interval cannot be empty.</source>
        <translation>Το διάστημα I-frame δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>Max bit rate cannot be empty.</source>
        <translation>Ο μέγ. ρυθμός bit δεν μπορεί να είναι κενός.</translation>
    </message>
    <message>
        <source>Max bit rate ranges from 32 to 16384.</source>
        <translation>Ο μέγ. ρυθμός bit πρέπει να είναι από 32 έως 16384.</translation>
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
        <translation>Τύπος ροής:</translation>
    </message>
    <message>
        <source>Bitrate Type:</source>
        <translation>Τύπος ρυθμού bit:</translation>
    </message>
    <message>
        <source>Max Bitrate:</source>
        <translation>Μέγ. ρυθμός bit:</translation>
    </message>
    <message>
        <source>Kbps</source>
        <translation>Kbps</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Ρυθμός καρέ:</translation>
    </message>
    <message>
        <source>Frame Type:</source>
        <translation>Τύπος καρέ:</translation>
    </message>
    <message>
        <source>I Frame Interval:</source>
        <translation>Διάστημα I-frame:</translation>
    </message>
    <message>
        <source>Video Encode Type:</source>
        <translation>Κωδικοποίηση βίντεο:</translation>
    </message>
    <message>
        <source>Video Encode Complexity:</source>
        <translation>Πολυπλοκ. κωδικοποίησης:</translation>
    </message>
    <message>
        <source>Enable Drawn Frame</source>
        <translation>Ενεργοποίηση αραίωσης καρέ</translation>
    </message>
</context>
<context>
    <name>AdvancedSnapshotCfg</name>
    <message>
        <source>%1s</source>
        <translation>%1 δευτ.</translation>
    </message>
    <message>
        <source>Interval ranges from %1 to %2.</source>
        <translation>Το διάστημα πρέπει να είναι από %1 έως %2.</translation>
    </message>
    <message>
        <source>Count ranges from %1 to %2.</source>
        <translation>Το πλήθος πρέπει να είναι από %1 έως %2.</translation>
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
        <translation>Συνεχής</translation>
    </message>
    <message>
        <source>Continuous:</source>
        <translation>Συνεχής:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Ανάλυση:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Ποιότητα:</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>Διάστημα:</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Συμβάν</translation>
    </message>
    <message>
        <source>Event:</source>
        <translation>Συμβάν:</translation>
    </message>
    <message>
        <source>Count:</source>
        <translation>Πλήθος:</translation>
    </message>
</context>
<context>
    <name>CCDParam</name>
    <message>
        <source>Default.</source>
        <translation>Προεπιλογή.</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Η αποθήκευση ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Η αποθήκευση απέτυχε!</translation>
    </message>
    <message>
        <source>Input exposure time is not correct.</source>
        <translation>Ο χρόνος έκθεσης που εισαγάγατε δεν είναι σωστός.</translation>
    </message>
    <message>
        <source>Save successful!</source>
        <translation>Η αποθήκευση ολοκληρώθηκε!</translation>
    </message>
    <message>
        <source> Network anomalies, %1 fails to obtain capability set. Error code: %2.</source>
        <translation> Ανωμαλία δικτύου, το %1 δεν μπορεί να λάβει τις δυνατότητες. Κωδικός σφάλματος: %2.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Settings modified, do you want to save?</source>
        <translation>Οι ρυθμίσεις τροποποιήθηκαν, θέλετε να τις αποθηκεύσετε;</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Χαμηλή</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Μεσαία</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Υψηλή</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Απενεργοποίηση</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ενεργοποίηση</translation>
    </message>
    <message>
        <source>Auto * 8(320000us)</source>
        <translation>Αυτόματο * 8 (320000 µs)</translation>
    </message>
    <message>
        <source>Auto * 5(200000us)</source>
        <translation>Αυτόματο * 5 (200000 µs)</translation>
    </message>
    <message>
        <source>Auto * 4(160000us)</source>
        <translation>Αυτόματο * 4 (160000 µs)</translation>
    </message>
    <message>
        <source>Auto * 2(80000us)</source>
        <translation>Αυτόματο * 2 (80000 µs)</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Αυτόματο</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Χειροκίνητα</translation>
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
        <translation>Αυτόματος έλεγχος</translation>
    </message>
    <message>
        <source>Auto Trace</source>
        <translation>Αυτόματη παρακολούθηση</translation>
    </message>
    <message>
        <source>One Push</source>
        <translation>Με ένα πάτημα</translation>
    </message>
    <message>
        <source>Indoor</source>
        <translation>Εσωτερικά</translation>
    </message>
    <message>
        <source>Outdoor</source>
        <translation>Εξωτερικά</translation>
    </message>
    <message>
        <source>Outdoor Auto</source>
        <translation>Εξωτερικά αυτόματα</translation>
    </message>
    <message>
        <source>SodiumLight Auto</source>
        <translation>Λάμπα νατρίου αυτόματα</translation>
    </message>
    <message>
        <source>Autotrace</source>
        <translation>Αυτόματη παρακολούθηση</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Προσαρμογή</translation>
    </message>
    <message>
        <source>Auto Iris</source>
        <translation>Αυτόματο διάφραγμα</translation>
    </message>
    <message>
        <source>Manual Iris</source>
        <translation>Χειροκίνητο διάφραγμα</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Ημέρα</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Νύχτα</translation>
    </message>
    <message>
        <source>2s</source>
        <translation>2 δευτ.</translation>
    </message>
    <message>
        <source>3s</source>
        <translation>3 δευτ.</translation>
    </message>
    <message>
        <source>5s</source>
        <translation>5 δευτ.</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10 δευτ.</translation>
    </message>
    <message>
        <source>15s</source>
        <translation>15 δευτ.</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30 δευτ.</translation>
    </message>
    <message>
        <source>45s</source>
        <translation>45 δευτ.</translation>
    </message>
    <message>
        <source>60s</source>
        <translation>60 δευτ.</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>Κανονική λειτουργία</translation>
    </message>
    <message>
        <source>Expert Mode</source>
        <translation>Λειτουργία ειδικού</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Επάνω</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Κάτω</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Αριστερά</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Δεξιά</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Προσαρμογή</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ενεργό</translation>
    </message>
    <message>
        <source>Left-Right</source>
        <translation>Αριστερά-δεξιά</translation>
    </message>
    <message>
        <source>Up-Down</source>
        <translation>Επάνω-κάτω</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Κέντρο</translation>
    </message>
    <message>
        <source>BNC Output</source>
        <translation>Έξοδος BNC</translation>
    </message>
    <message>
        <source>HDMI Disable</source>
        <translation>HDMI απενεργοποιημένο</translation>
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
        <translation>Παράμετροι βίντεο</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>Ισορροπία λευκού</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Έκθεση</translation>
    </message>
    <message>
        <source>WDR</source>
        <translation>WDR</translation>
    </message>
    <message>
        <source>Day Night Filter</source>
        <translation>Φίλτρο ημέρας/νύχτας</translation>
    </message>
    <message>
        <source>Gamma Correction</source>
        <translation>Διόρθωση γάμμα</translation>
    </message>
    <message>
        <source>Digital Noise Reduction</source>
        <translation>Ψηφιακή μείωση θορύβου</translation>
    </message>
    <message>
        <source>Back Light</source>
        <translation>Αντίθετος φωτισμός</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Άλλα</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Φωτεινότητα:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Αντίθεση:</translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation>Κορεσμός:</translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation>Απόχρωση:</translation>
    </message>
    <message>
        <source>Sharpness:</source>
        <translation>Ευκρίνεια:</translation>
    </message>
    <message>
        <source>Gain:</source>
        <translation>Απολαβή:</translation>
    </message>
    <message>
        <source>White Balance Mode:</source>
        <translation>Λειτουργία ισορροπίας λευκού:</translation>
    </message>
    <message>
        <source>White Balance R Gain:</source>
        <translation>Απολαβή R ισορροπίας λευκού:</translation>
    </message>
    <message>
        <source>White Balance B Gain:</source>
        <translation>Απολαβή B ισορροπίας λευκού:</translation>
    </message>
    <message>
        <source>Exposure Mode:</source>
        <translation>Λειτουργία έκθεσης:</translation>
    </message>
    <message>
        <source>Exposure Time:</source>
        <translation>Χρόνος έκθεσης:</translation>
    </message>
    <message>
        <source>us</source>
        <translation>µs</translation>
    </message>
    <message>
        <source>Iris Mode:</source>
        <translation>Λειτουργία διαφράγματος:</translation>
    </message>
    <message>
        <source>Auto Aperture Level:</source>
        <translation>Επίπεδο αυτόμ. διαφράγματος:</translation>
    </message>
    <message>
        <source>WDR Mode:</source>
        <translation>Λειτουργία WDR:</translation>
    </message>
    <message>
        <source>WDR Level 1:</source>
        <translation>Επίπεδο WDR 1:</translation>
    </message>
    <message>
        <source>WDR Level 2:</source>
        <translation>Επίπεδο WDR 2:</translation>
    </message>
    <message>
        <source>WDR Contrast:</source>
        <translation>Αντίθεση WDR:</translation>
    </message>
    <message>
        <source>Filter Mode:</source>
        <translation>Λειτουργία φίλτρου:</translation>
    </message>
    <message>
        <source>Day -&gt; Night:</source>
        <translation>Ημέρα -&gt; Νύχτα:</translation>
    </message>
    <message>
        <source>Night -&gt; Day:</source>
        <translation>Νύχτα -&gt; Ημέρα:</translation>
    </message>
    <message>
        <source>Filter Time:</source>
        <translation>Χρόνος φίλτρου:</translation>
    </message>
    <message>
        <source>Gamma Correction:</source>
        <translation>Διόρθωση γάμμα:</translation>
    </message>
    <message>
        <source>Correction level:</source>
        <translation>Επίπεδο διόρθωσης:</translation>
    </message>
    <message>
        <source>Digital Noise Reduction:</source>
        <translation>Ψηφιακή μείωση θορύβου:</translation>
    </message>
    <message>
        <source>DNR Level:</source>
        <translation>Επίπεδο DNR:</translation>
    </message>
    <message>
        <source>DNR Spectral Level:</source>
        <translation>Χωρικό επίπεδο DNR:</translation>
    </message>
    <message>
        <source>DNR Temporal Level:</source>
        <translation>Χρονικό επίπεδο DNR:</translation>
    </message>
    <message>
        <source>Back Light Mode:</source>
        <translation>Λειτουργία αντίθετου φωτισμού:</translation>
    </message>
    <message>
        <source>Back Light Level:</source>
        <translation>Επίπεδο αντίθετου φωτισμού:</translation>
    </message>
    <message>
        <source>Power Line Frequency:</source>
        <translation>Συχνότητα δικτύου ρεύματος:</translation>
    </message>
    <message>
        <source>Mirror:</source>
        <translation>Κατοπτρισμός:</translation>
    </message>
    <message>
        <source>Digital Zoom:</source>
        <translation>Ψηφιακό ζουμ:</translation>
    </message>
    <message>
        <source>Dead Pixel Detect:</source>
        <translation>Ανίχνευση νεκρών pixel:</translation>
    </message>
    <message>
        <source>EPTZ:</source>
        <translation>EPTZ:</translation>
    </message>
    <message>
        <source>Local Output:</source>
        <translation>Τοπική έξοδος:</translation>
    </message>
    <message>
        <source>Line Encode:</source>
        <translation>Κωδικοποίηση γραμμής:</translation>
    </message>
    <message>
        <source>Mode Trans:</source>
        <translation>Μετάβαση λειτουργίας:</translation>
    </message>
    <message>
        <source>Scene Mode:</source>
        <translation>Λειτουργία σκηνής:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Προεπιλογή</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκ.</translation>
    </message>
</context>
<context>
    <name>CDecoderLogSearch</name>
    <message>
        <source>Alarm Input</source>
        <translation>Είσοδος συναγερμού</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Έξοδος συναγερμού</translation>
    </message>
    <message>
        <source>Motion Detection Starts</source>
        <translation>Έναρξη ανίχνευσης κίνησης</translation>
    </message>
    <message>
        <source>Motion Detection Stops</source>
        <translation>Τέλος ανίχνευσης κίνησης</translation>
    </message>
    <message>
        <source>Video Tampering Starts</source>
        <translation>Έναρξη παραβίασης βίντεο</translation>
    </message>
    <message>
        <source>Video Tampering Stops</source>
        <translation>Τέλος παραβίασης βίντεο</translation>
    </message>
    <message>
        <source>Signal Lost</source>
        <translation>Απώλεια σήματος</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>Μη εξουσιοδοτημένη πρόσβαση</translation>
    </message>
    <message>
        <source>HDD Full</source>
        <translation>Πλήρες HDD</translation>
    </message>
    <message>
        <source>HDD Fault</source>
        <translation>Βλάβη HDD</translation>
    </message>
    <message>
        <source>DCD Lost</source>
        <translation>Απώλεια DCD</translation>
    </message>
    <message>
        <source>IP Address Conflict</source>
        <translation>Διένεξη διεύθυνσης IP</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>Διακοπή δικτύου</translation>
    </message>
    <message>
        <source>Record Fault</source>
        <translation>Βλάβη εγγραφής</translation>
    </message>
    <message>
        <source>IPC Link Disconnect</source>
        <translation>Αποσύνδεση ζεύξης IPC</translation>
    </message>
    <message>
        <source>Video Input Exception</source>
        <translation>Σφάλμα εισόδου βίντεο</translation>
    </message>
    <message>
        <source>IP camera has duplicated IP address</source>
        <translation>Η κάμερα IP έχει διπλή διεύθυνση IP</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Ενεργοποίηση</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Απενεργοποίηση</translation>
    </message>
    <message>
        <source>Illegal Shutdown</source>
        <translation>Μη κανονικός τερματισμός</translation>
    </message>
    <message>
        <source>Local Reboot Device</source>
        <translation>Τοπική επανεκκίνηση συσκευής</translation>
    </message>
    <message>
        <source>Local Login</source>
        <translation>Τοπική σύνδεση</translation>
    </message>
    <message>
        <source>Local Logout</source>
        <translation>Τοπική αποσύνδεση</translation>
    </message>
    <message>
        <source>Local Settings</source>
        <translation>Τοπικές ρυθμίσεις</translation>
    </message>
    <message>
        <source>Local Playback by File</source>
        <translation>Τοπική αναπαραγωγή κατά αρχείο</translation>
    </message>
    <message>
        <source>Local Playback by Time</source>
        <translation>Τοπική αναπαραγωγή κατά ώρα</translation>
    </message>
    <message>
        <source>Local Start Recording</source>
        <translation>Τοπική έναρξη εγγραφής</translation>
    </message>
    <message>
        <source>Local Stop Recording</source>
        <translation>Τοπική διακοπή εγγραφής</translation>
    </message>
    <message>
        <source>Local PTZ Control</source>
        <translation>Τοπικός έλεγχος PTZ</translation>
    </message>
    <message>
        <source>Local Preview</source>
        <translation>Τοπική προεπισκόπηση</translation>
    </message>
    <message>
        <source>Local Time Configuration</source>
        <translation>Τοπική διαμόρφωση ώρας</translation>
    </message>
    <message>
        <source>Local Upgrade</source>
        <translation>Τοπική αναβάθμιση</translation>
    </message>
    <message>
        <source>Local Export Recording Files</source>
        <translation>Τοπική εξαγωγή αρχείων εγγραφής</translation>
    </message>
    <message>
        <source>Local Formating HDD</source>
        <translation>Τοπική μορφοποίηση HDD</translation>
    </message>
    <message>
        <source>Local Export Config File</source>
        <translation>Τοπική εξαγωγή αρχείου διαμόρφωσης</translation>
    </message>
    <message>
        <source>Local Import Config File</source>
        <translation>Τοπική εισαγωγή αρχείου διαμόρφωσης</translation>
    </message>
    <message>
        <source>Local Backup File</source>
        <translation>Τοπικό αντίγραφο ασφαλείας αρχείων</translation>
    </message>
    <message>
        <source>Local Lock Recording Files</source>
        <translation>Τοπικό κλείδωμα αρχείων εγγραφής</translation>
    </message>
    <message>
        <source>Local Unlock Recording Files</source>
        <translation>Τοπικό ξεκλείδωμα αρχείων εγγραφής</translation>
    </message>
    <message>
        <source>Manually Clear and Trigger Alarm Locally</source>
        <translation>Τοπική χειροκίνητη εκκαθάριση και ενεργοποίηση συναγερμού</translation>
    </message>
    <message>
        <source>Local Add IPC</source>
        <translation>Τοπική προσθήκη IPC</translation>
    </message>
    <message>
        <source>Local Delete IPC</source>
        <translation>Τοπική διαγραφή IPC</translation>
    </message>
    <message>
        <source>Local Configure IPC</source>
        <translation>Τοπική διαμόρφωση IPC</translation>
    </message>
    <message>
        <source>Local Start Backup</source>
        <translation>Τοπική έναρξη αντιγράφου ασφαλείας</translation>
    </message>
    <message>
        <source>Local Stop Backup</source>
        <translation>Τοπική διακοπή αντιγράφου ασφαλείας</translation>
    </message>
    <message>
        <source>Local Backup Start Time</source>
        <translation>Ώρα έναρξης τοπικού αντιγράφου ασφαλείας</translation>
    </message>
    <message>
        <source>Local Backup End Time</source>
        <translation>Ώρα λήξης τοπικού αντιγράφου ασφαλείας</translation>
    </message>
    <message>
        <source>Add Local Net Disk</source>
        <translation>Τοπική προσθήκη δίσκου δικτύου</translation>
    </message>
    <message>
        <source>Delete Local Net Disk</source>
        <translation>Τοπική διαγραφή δίσκου δικτύου</translation>
    </message>
    <message>
        <source>Configure Local Net Disk</source>
        <translation>Τοπική διαμόρφωση δίσκου δικτύου</translation>
    </message>
    <message>
        <source>Remote Login</source>
        <translation>Απομακρυσμένη σύνδεση</translation>
    </message>
    <message>
        <source>Remote Logout</source>
        <translation>Απομακρυσμένη αποσύνδεση</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>Απομακρυσμένη έναρξη εγγραφής</translation>
    </message>
    <message>
        <source>Stop Start Recording</source>
        <translation>Διακοπή εγγραφής που ξεκίνησε απομακρυσμένα</translation>
    </message>
    <message>
        <source>Establish Transparent Channel</source>
        <translation>Δημιουργία διαφανούς καναλιού</translation>
    </message>
    <message>
        <source>Disconnect Transparent Channel</source>
        <translation>Αποσύνδεση διαφανούς καναλιού</translation>
    </message>
    <message>
        <source>Get Parameters Remotely</source>
        <translation>Απομακρυσμένη λήψη παραμέτρων</translation>
    </message>
    <message>
        <source>Set Parameters Remotely</source>
        <translation>Απομακρυσμένη ρύθμιση παραμέτρων</translation>
    </message>
    <message>
        <source>Get Status Remotely</source>
        <translation>Απομακρυσμένη λήψη κατάστασης</translation>
    </message>
    <message>
        <source>Arm Software Remotely</source>
        <translation>Απομακρυσμένη όπλιση λογισμικού</translation>
    </message>
    <message>
        <source>Disarm Software Remotely</source>
        <translation>Απομακρυσμένος αφοπλισμός λογισμικού</translation>
    </message>
    <message>
        <source>Remote Reboot</source>
        <translation>Απομακρυσμένη επανεκκίνηση</translation>
    </message>
    <message>
        <source>Voice Talking Starts</source>
        <translation>Έναρξη ενδοεπικοινωνίας</translation>
    </message>
    <message>
        <source>Voice Talking Ends</source>
        <translation>Τέλος ενδοεπικοινωνίας</translation>
    </message>
    <message>
        <source>Remote Upgrade</source>
        <translation>Απομακρυσμένη αναβάθμιση</translation>
    </message>
    <message>
        <source>Playback by File Remotely</source>
        <translation>Απομακρυσμένη αναπαραγωγή κατά αρχείο</translation>
    </message>
    <message>
        <source>Playback by Time Remotely</source>
        <translation>Απομακρυσμένη αναπαραγωγή κατά ώρα</translation>
    </message>
    <message>
        <source>PTZ Control Remotely</source>
        <translation>Απομακρυσμένος έλεγχος PTZ</translation>
    </message>
    <message>
        <source>Remote Format HDD</source>
        <translation>Απομακρυσμένη μορφοποίηση HDD</translation>
    </message>
    <message>
        <source>Remote Shutdown</source>
        <translation>Απομακρυσμένος τερματισμός</translation>
    </message>
    <message>
        <source>Remote Lock File</source>
        <translation>Απομακρυσμένο κλείδωμα αρχείου</translation>
    </message>
    <message>
        <source>Remote Unlock File</source>
        <translation>Απομακρυσμένο ξεκλείδωμα αρχείου</translation>
    </message>
    <message>
        <source>Remote Export Config File</source>
        <translation>Απομακρυσμένη εξαγωγή αρχείου διαμόρφωσης</translation>
    </message>
    <message>
        <source>Remote Import Config File</source>
        <translation>Απομακρυσμένη εισαγωγή αρχείου διαμόρφωσης</translation>
    </message>
    <message>
        <source>Export Recording Files Remotely</source>
        <translation>Απομακρυσμένη εξαγωγή αρχείων εγγραφής</translation>
    </message>
    <message>
        <source>Remote Manual Alarm</source>
        <translation>Απομακρυσμένος χειροκίνητος συναγερμός</translation>
    </message>
    <message>
        <source>Remote Add IPC</source>
        <translation>Απομακρυσμένη προσθήκη IPC</translation>
    </message>
    <message>
        <source>Remote Delete IPC</source>
        <translation>Απομακρυσμένη διαγραφή IPC</translation>
    </message>
    <message>
        <source>Remote Configure IPC</source>
        <translation>Απομακρυσμένη διαμόρφωση IPC</translation>
    </message>
    <message>
        <source>Intelligent LIB Restart</source>
        <translation>Επανεκκίνηση έξυπνης βιβλιοθήκης</translation>
    </message>
    <message>
        <source>Add Net Disk Remotely</source>
        <translation>Απομακρυσμένη προσθήκη δίσκου δικτύου</translation>
    </message>
    <message>
        <source>Delete Net Disk Remotely</source>
        <translation>Απομακρυσμένη διαγραφή δίσκου δικτύου</translation>
    </message>
    <message>
        <source>Configure Net Disk Remotely</source>
        <translation>Απομακρυσμένη διαμόρφωση δίσκου δικτύου</translation>
    </message>
    <message>
        <source>HDD Information</source>
        <translation>Πληροφορίες HDD</translation>
    </message>
    <message>
        <source>SMART Information</source>
        <translation>Πληροφορίες SMART</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Έναρξη εγγραφής</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Διακοπή εγγραφής</translation>
    </message>
    <message>
        <source>Recording Timeout</source>
        <translation>Λήξη χρόνου εγγραφής</translation>
    </message>
    <message>
        <source>Device Connect the front-end(IPC,etc.)</source>
        <translation>Η συσκευή συνδέει το front-end (IPC κ.λπ.)</translation>
    </message>
    <message>
        <source>Device Disconnect the front-end(IPC,etc.)</source>
        <translation>Η συσκευή αποσυνδέει το front-end (IPC κ.λπ.)</translation>
    </message>
    <message>
        <source>Network HDD Information</source>
        <translation>Πληροφορίες HDD δικτύου</translation>
    </message>
    <message>
        <source>Raid Information</source>
        <translation>Πληροφορίες RAID</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Όλα</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Συναγερμός</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Λειτουργία</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>No query log privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα ερωτήματος καταγραφής.</translation>
    </message>
    <message>
        <source>Log search failed!</source>
        <translation>Η αναζήτηση καταγραφής απέτυχε!</translation>
    </message>
    <message>
        <source>No log found!</source>
        <translation>Δεν βρέθηκε καταγραφή!</translation>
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
        <translation>Διαμόρφωση έξυπνης συσκευής</translation>
    </message>
</context>
<context>
    <name>StreamCfgCopy</name>
    <message>
        <source>All</source>
        <translation>Όλα</translation>
    </message>
</context>
<context>
    <name>StreamCfgCopyDlg</name>
    <message>
        <source>Copy to</source>
        <translation>Αντιγραφή σε</translation>
    </message>
    <message>
        <source>Copy to:</source>
        <translation>Αντιγραφή σε:</translation>
    </message>
</context>
<context>
    <name>rulecfg::CRuleEditor</name>
    <message>
        <source>Save failed</source>
        <translation>Η αποθήκευση απέτυχε</translation>
    </message>
    <message>
        <source>Line Crossing</source>
        <translation>Διέλευση γραμμής</translation>
    </message>
    <message>
        <source>Intrusion</source>
        <translation>Εισβολή</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Δεν αποθηκεύτηκε</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Αποθηκεύτηκε</translation>
    </message>
    <message>
        <source>The device did not answer. The change may still take effect.</source>
        <translation>Η συσκευή δεν απάντησε. Η αλλαγή μπορεί να εφαρμοστεί ακόμη.</translation>
    </message>
</context>
<context>
    <name>CDecoderUpkeep</name>
    <message>
        <source>Upgrade failed!</source>
        <translation>Η αναβάθμιση απέτυχε!</translation>
    </message>
    <message>
        <source>Receive data from the device failure or other unknown errors.</source>
        <translation>Αποτυχία λήψης δεδομένων από τη συσκευή ή άλλο άγνωστο σφάλμα.</translation>
    </message>
    <message>
        <source>Document language upgrade version does not match.</source>
        <translation>Η γλώσσα του αρχείου αναβάθμισης δεν ταιριάζει.</translation>
    </message>
    <message>
        <source>Decoder upgrade failed!</source>
        <translation>Η αναβάθμιση του αποκωδικοποιητή απέτυχε!</translation>
    </message>
    <message>
        <source>The file path is too long.</source>
        <translation>Η διαδρομή του αρχείου είναι πολύ μεγάλη.</translation>
    </message>
    <message>
        <source>No privilege to upgrade decoder.</source>
        <translation>Δεν υπάρχει δικαίωμα αναβάθμισης αποκωδικοποιητή.</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Περιμένετε...</translation>
    </message>
    <message>
        <source>Upgrade is successful. This will take effect after rebooting device, reboot now?</source>
        <translation>Η αναβάθμιση ολοκληρώθηκε. Θα ισχύσει μετά την επανεκκίνηση της συσκευής, επανεκκίνηση τώρα;</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Η επανεκκίνηση απέτυχε!</translation>
    </message>
    <message>
        <source>Reboot Decoder</source>
        <translation>Επανεκκίνηση αποκωδικοποιητή</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot decoder?</source>
        <translation>Θέλετε σίγουρα να επανεκκινήσετε τον αποκωδικοποιητή;</translation>
    </message>
    <message>
        <source>No reboot decoder privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα επανεκκίνησης αποκωδικοποιητή.</translation>
    </message>
    <message>
        <source>Reset Decoder</source>
        <translation>Επαναφορά αποκωδικοποιητή</translation>
    </message>
    <message>
        <source>Are you sure you want to resume factory settings?</source>
        <translation>Θέλετε σίγουρα να επαναφέρετε τις εργοστασιακές ρυθμίσεις;</translation>
    </message>
    <message>
        <source>No privilege to resume factory settings.</source>
        <translation>Δεν υπάρχει δικαίωμα επαναφοράς εργοστασιακών ρυθμίσεων.</translation>
    </message>
    <message>
        <source>Resume factory default failed!</source>
        <translation>Η επαναφορά εργοστασιακών ρυθμίσεων απέτυχε!</translation>
    </message>
    <message>
        <source>Resume factory default successful, reboot to make all changes take effect, reboot now?</source>
        <translation>Οι εργοστασιακές ρυθμίσεις επανήλθαν· κάντε επανεκκίνηση για να ισχύσουν όλες οι αλλαγές. Επανεκκίνηση τώρα;</translation>
    </message>
    <message>
        <source>No privilege to reboot decoder.</source>
        <translation>Δεν υπάρχει δικαίωμα επανεκκίνησης του αποκωδικοποιητή.</translation>
    </message>
</context>
<context>
    <name>CBaseDialogClass</name>
    <message>
        <source>Dialog</source>
        <translation>Διάλογος</translation>
    </message>
    <message>
        <source>Online Devices</source>
        <translation>Συνδεδεμένες συσκευές</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Επιβεβαίωση</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
</context>
<context>
    <name>CDiskFormatRun</name>
    <message>
        <source>HDD formatting cancelled.</source>
        <translation>Η μορφοποίηση HDD ακυρώθηκε.</translation>
    </message>
    <message>
        <source>HDD formatting stopped: the device did not answer.</source>
        <translation>Η μορφοποίηση HDD σταμάτησε: η συσκευή δεν απάντησε.</translation>
    </message>
    <message>
        <source>Hard disk %1 may still be formatted.</source>
        <translation>Ο σκληρός δίσκος %1 μπορεί να μορφοποιηθεί ακόμη.</translation>
    </message>
    <message>
        <source>Hard disk %1</source>
        <translation>Σκληρός δίσκος %1</translation>
    </message>
    <message>
        <source>Not formatted: %1.</source>
        <translation>Δεν μορφοποιήθηκαν: %1.</translation>
    </message>
    <message>
        <source>No privilege to format HDD.</source>
        <translation>Δεν υπάρχει δικαίωμα μορφοποίησης HDD.</translation>
    </message>
    <message>
        <source>Hard disk </source>
        <translation>Σκληρός δίσκος </translation>
    </message>
    <message>
        <source> HDD formatting failed!</source>
        <translation> Η μορφοποίηση HDD απέτυχε!</translation>
    </message>
</context>
</TS>
