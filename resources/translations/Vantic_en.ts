<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>AddDecoderWidget</name>
    <message>
        <source>Address:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>DDNS</source>
        <translation>DDNS</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Device Name:</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>Device Serial No.:</translation>
    </message>
    <message>
        <source>IP Server</source>
        <translation>IP Server</translation>
    </message>
    <message>
        <source>Import to group</source>
        <translation>Import to group</translation>
    </message>
    <message>
        <source>Nick Name:</source>
        <translation>Nick Name:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Private Domain</source>
        <translation>Private Domain</translation>
    </message>
    <message>
        <source>Protocol Type:</source>
        <translation>Protocol Type:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>User Name:</translation>
    </message>
</context>
<context>
    <name>CAddDecoderDialog</name>
    <message>
        <source>Add failed!</source>
        <translation>Add failed!</translation>
    </message>
    <message>
        <source>Add succeed!</source>
        <translation>Add succeed!</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>Adding...</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>DNS Address:</source>
        <translation>DNS Address:</translation>
    </message>
    <message>
        <source>DNS address cannot be empty.</source>
        <translation>DNS address cannot be empty.</translation>
    </message>
    <message>
        <source>DNS address cannot contain the following symbol (&apos;).</source>
        <translation>DNS address cannot contain the following symbol (&apos;).</translation>
    </message>
    <message>
        <source>Decoder serial cannot contain the following symbol (&apos;).</source>
        <translation>Decoder serial cannot contain the following symbol (&apos;).</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>Devices number already achieved maximum.</translation>
    </message>
    <message>
        <source>IP address cannot be empty.</source>
        <translation>IP address cannot be empty.</translation>
    </message>
    <message>
        <source>IP address cannot contain the following symbol (&apos;).</source>
        <translation>IP address cannot contain the following symbol (&apos;).</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>Nick name cannot be empty.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Password cannot be empty.</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Password cannot contain the following symbol (&apos;).</translation>
    </message>
    <message>
        <source>Port No. ranges from 1 to 65535.</source>
        <translation>Port No. ranges from 1 to 65535.</translation>
    </message>
    <message>
        <source>The failed device(s) are:</source>
        <translation>The failed device(s) are:</translation>
    </message>
    <message>
        <source>This decoder already exist.</source>
        <translation>This decoder already exist.</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>This nick name already exist.</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>User name cannot be empty.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>User name cannot contain the following symbol (&apos;).</translation>
    </message>
    <message>
        <source>Decoder number already achieved maximum.</source>
        <translation>Decoder number already achieved maximum.</translation>
    </message>
</context>
<context>
    <name>CAlarmEvent</name>
    <message>
        <source>Clear Info</source>
        <translation>Clear Info</translation>
    </message>
    <message>
        <source>Open AutoPreview</source>
        <translation>Open AutoPreview</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Open Sound</translation>
    </message>
    <message>
        <source>Auto Hide</source>
        <translation>Auto Hide</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximize</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Do you want to configure email?</source>
        <translation>Do you want to configure email?</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source> is not exist.</source>
        <translation> is not exist.</translation>
    </message>
    <message>
        <source>Are you sure you want to clear alarm information?</source>
        <translation>Are you sure you want to clear alarm information?</translation>
    </message>
    <message>
        <source>Are you sure you want to clear event information?</source>
        <translation>Are you sure you want to clear event information?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Close Sound</translation>
    </message>
    <message>
        <source>Close AutoPreview</source>
        <translation>Close AutoPreview</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Lock</translation>
    </message>
</context>
<context>
    <name>CAlarmEventClass</name>
    <message>
        <source>Motion</source>
        <translation>Motion</translation>
    </message>
    <message>
        <source>Video Abnormal</source>
        <translation>Video Abnormal</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Alarm Input</translation>
    </message>
    <message>
        <source>Device Abnormal</source>
        <translation>Device Abnormal</translation>
    </message>
    <message>
        <source>Other Alarm</source>
        <translation>Other Alarm</translation>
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
        <translation>Event</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>Clear Alarm</translation>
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
        <translation>Alarm Time</translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation>Alarm Source</translation>
    </message>
    <message>
        <source>Alarm Detail</source>
        <translation>Alarm Detail</translation>
    </message>
    <message>
        <source>Alarm Content</source>
        <translation>Alarm Content</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Send Email</translation>
    </message>
    <message>
        <source>Show In TV Wall</source>
        <translation>Show In TV Wall</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>Alarm Notation</translation>
    </message>
    <message>
        <source>%1 Start</source>
        <translation>%1 Start</translation>
    </message>
    <message>
        <source>%1 Stop</source>
        <translation>%1 Stop</translation>
    </message>
</context>
<context>
    <name>CAlarmOut</name>
    <message>
        <source>No remote config privilege.</source>
        <translation>No remote config privilege.</translation>
    </message>
    <message>
        <source>Analog Alarm Output %1</source>
        <translation>Analog Alarm Output %1</translation>
    </message>
    <message>
        <source>IP Alarm Output %1</source>
        <translation>IP Alarm Output %1</translation>
    </message>
    <message>
        <source>Opening %1 failed.</source>
        <translation>Opening %1 failed.</translation>
    </message>
    <message>
        <source>Closing %1 failed.</source>
        <translation>Closing %1 failed.</translation>
    </message>
</context>
<context>
    <name>CAlarmPreview</name>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
</context>
<context>
    <name>CBaseDialog</name>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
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
        <translation>Quick select</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
</context>
<context>
    <name>CControlPanelFrame</name>
    <message>
        <source>Main View: Live view and playback; realize video operations </source>
        <translation>Main View: Live view and playback; realize video operations </translation>
    </message>
    <message>
        <source>(e.g., picture capture, recording, PTZ control, etc.).</source>
        <translation>(e.g., picture capture, recording, PTZ control, etc.).</translation>
    </message>
    <message>
        <source>Emap View: Manage and display Emap and hot spots; realize Emap operations </source>
        <translation>Emap View: Manage and display Emap and hot spots; realize Emap operations </translation>
    </message>
    <message>
        <source>(e.g., operate map zoom in/out, view hot spot, display alarm, etc.).</source>
        <translation>(e.g., operate map zoom in/out, view hot spot, display alarm, etc.).</translation>
    </message>
    <message>
        <source>Event Search: Search and play back event record files; realize playback operation.</source>
        <translation>Event Search: Search and play back event record files; realize playback operation.</translation>
    </message>
    <message>
        <source>Playback: Search and play back remote record files; realize playback operation.</source>
        <translation>Playback: Search and play back remote record files; realize playback operation.</translation>
    </message>
    <message>
        <source>Camera Import: Add, modify and delete groups; import/export camera.</source>
        <translation>Camera Import: Add, modify and delete groups; import/export camera.</translation>
    </message>
    <message>
        <source>Local Log Search: Search, view and backup of local logs (alarm, operation, system logs).</source>
        <translation>Local Log Search: Search, view and backup of local logs (alarm, operation, system logs).</translation>
    </message>
    <message>
        <source>User Management: Add, modify and delete the user.</source>
        <translation>User Management: Add, modify and delete the user.</translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation>Assign operating permission to each user.</translation>
    </message>
    <message>
        <source>DVR Management: Add, modify and delete the encoding device; configure parameters </source>
        <translation>DVR Management: Add, modify and delete the encoding device; configure parameters </translation>
    </message>
    <message>
        <source>(e.g., network, alarm input/output, HDD, etc.) of the added device.</source>
        <translation>(e.g., network, alarm input/output, HDD, etc.) of the added device.</translation>
    </message>
    <message>
        <source>Camera Config: Configure camera parameters </source>
        <translation>Camera Config: Configure camera parameters </translation>
    </message>
    <message>
        <source>(e.g., image quality, record schedule, motion detection, etc.).</source>
        <translation>(e.g., image quality, record schedule, motion detection, etc.).</translation>
    </message>
    <message>
        <source>Configure the general parameters </source>
        <translation>Configure the general parameters </translation>
    </message>
    <message>
        <source>(e.g., saving path of files, alarm sound, Email, etc.).</source>
        <translation>(e.g., saving path of files, alarm sound, Email, etc.).</translation>
    </message>
    <message>
        <source>NVR Management: Add, modify and delete NVR servers; configure their parameters.</source>
        <translation>NVR Management: Add, modify and delete NVR servers; configure their parameters.</translation>
    </message>
    <message>
        <source>Stream Media Server Management: Add, modify and delete stream media servers; </source>
        <translation>Stream Media Server Management: Add, modify and delete stream media servers; </translation>
    </message>
    <message>
        <source>choose the cameras that stream through each server.</source>
        <translation>choose the cameras that stream through each server.</translation>
    </message>
    <message>
        <source>TV Wall: Lay out the decoders&apos; outputs on the wall; decode cameras and groups on them.</source>
        <translation>TV Wall: Lay out the decoders&apos; outputs on the wall; decode cameras and groups on them.</translation>
    </message>
</context>
<context>
    <name>CDBImportThread</name>
    <message>
        <source>Failed to import database, the database version is NOT valid. The database pathe: </source>
        <translation>Failed to import database, the database version is NOT valid. The database pathe: </translation>
    </message>
    <message>
        <source>Failed to import database, the database version is higher than the benchmark database.</source>
        <translation>Failed to import database, the database version is higher than the benchmark database.</translation>
    </message>
    <message>
        <source>Failed to import database, unable to copy database.</source>
        <translation>Failed to import database, unable to copy database.</translation>
    </message>
    <message>
        <source>Failed to import database, error code:</source>
        <translation>Failed to import database, error code:</translation>
    </message>
    <message>
        <source>Failed to import database, the user passwords could not be protected.</source>
        <translation>Failed to import database, the user passwords could not be protected.</translation>
    </message>
    <message>
        <source>No imported database. </source>
        <translation>No imported database. </translation>
    </message>
    <message>
        <source>Invalid parameters: </source>
        <translation>Invalid parameters: </translation>
    </message>
    <message>
        <source>Failed to import the database, failed to compress database files. Error Code: </source>
        <translation>Failed to import the database, failed to compress database files. Error Code: </translation>
    </message>
    <message>
        <source>Unrecognized database: </source>
        <translation>Unrecognized database: </translation>
    </message>
    <message>
        <source>No files can be imported.</source>
        <translation>No files can be imported.</translation>
    </message>
</context>
<context>
    <name>CDecodeDevManage</name>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Add Decoder</source>
        <translation>Add Decoder</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected decoder?</source>
        <translation>Are you sure you want to delete selected decoder?</translation>
    </message>
    <message>
        <source>Decoder Parameters</source>
        <translation>Decoder Parameters</translation>
    </message>
    <message>
        <source>Decoder number already achieved maximum.</source>
        <translation>Decoder number already achieved maximum.</translation>
    </message>
    <message>
        <source>Device Management</source>
        <translation>Device Management</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Login failed!</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Modify Decoder</source>
        <translation>Modify Decoder</translation>
    </message>
    <message>
        <source>Remote setting</source>
        <translation>Remote setting</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Remove Decoder</source>
        <translation>Remove Decoder</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Search...</translation>
    </message>
</context>
<context>
    <name>CDecoderConfig</name>
    <message>
        <source> IP Address</source>
        <translation> IP Address</translation>
    </message>
    <message>
        <source> Physical Address</source>
        <translation> Physical Address</translation>
    </message>
    <message>
        <source>(e.g., IP address, port, etc.).</source>
        <translation>(e.g., IP address, port, etc.).</translation>
    </message>
    <message>
        <source>(e.g., alarm triggered actions, arming schedule of alarm input/output, etc.).</source>
        <translation>(e.g., alarm triggered actions, arming schedule of alarm input/output, etc.).</translation>
    </message>
    <message>
        <source>(e.g., device name, device number, etc.).</source>
        <translation>(e.g., device name, device number, etc.).</translation>
    </message>
    <message>
        <source>1000M Full-Dup</source>
        <translation>1000M Full-Dup</translation>
    </message>
    <message>
        <source>100M Full-Dup</source>
        <translation>100M Full-Dup</translation>
    </message>
    <message>
        <source>100M Half-Dup</source>
        <translation>100M Half-Dup</translation>
    </message>
    <message>
        <source>10M Full-Dup</source>
        <translation>10M Full-Dup</translation>
    </message>
    <message>
        <source>10M Half-Dup</source>
        <translation>10M Half-Dup</translation>
    </message>
    <message>
        <source>10M/100M/1000M Auto</source>
        <translation>10M/100M/1000M Auto</translation>
    </message>
    <message>
        <source>10m</source>
        <translation>10m</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10s</translation>
    </message>
    <message>
        <source>1m</source>
        <translation>1m</translation>
    </message>
    <message>
        <source>2m</source>
        <translation>2m</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30s</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5m</translation>
    </message>
    <message>
        <source>5s</source>
        <translation>5s</translation>
    </message>
    <message>
        <source>Add, modify and delete the user.</source>
        <translation>Add, modify and delete the user.</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation>Assign operating permission to each user.</translation>
    </message>
    <message>
        <source>By Time</source>
        <translation>By Time</translation>
    </message>
    <message>
        <source>By Type</source>
        <translation>By Type</translation>
    </message>
    <message>
        <source>By Type and Time</source>
        <translation>By Type and Time</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Channel Name</translation>
    </message>
    <message>
        <source>Configure alarm input/output parameters </source>
        <translation>Configure alarm input/output parameters </translation>
    </message>
    <message>
        <source>Configure general parameters of device </source>
        <translation>Configure general parameters of device </translation>
    </message>
    <message>
        <source>Configure network parameters </source>
        <translation>Configure network parameters </translation>
    </message>
    <message>
        <source>Configure other parameters. </source>
        <translation>Configure other parameters. </translation>
    </message>
    <message>
        <source>Configure the device exception triggered actions for each exception type.</source>
        <translation>Configure the device exception triggered actions for each exception type.</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Control Panel</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Device No. ranges from 1 to 255.</source>
        <translation>Device No. ranges from 1 to 255.</translation>
    </message>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>Device port ranges from 2000 to 65535.</translation>
    </message>
    <message>
        <source>Display device information, </source>
        <translation>Display device information, </translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Even</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Guest</translation>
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
        <translation>IP Address Conflict</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>Illegal Access</translation>
    </message>
    <message>
        <source>Local Operator</source>
        <translation>Local Operator</translation>
    </message>
    <message>
        <source>Major Type</source>
        <translation>Major Type</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Minor Type</source>
        <translation>Minor Type</translation>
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
        <translation>Network Broken</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Odd</translation>
    </message>
    <message>
        <source>Open Upgrade File</source>
        <translation>Open Upgrade File</translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation>Operation time</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priority</translation>
    </message>
    <message>
        <source>Remote Host Address</source>
        <translation>Remote Host Address</translation>
    </message>
    <message>
        <source>Remote Operator</source>
        <translation>Remote Operator</translation>
    </message>
    <message>
        <source>Search and view logs.</source>
        <translation>Search and view logs.</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Transparent Channel</source>
        <translation>Transparent Channel</translation>
    </message>
    <message>
        <source>Upgrade Files</source>
        <translation>Upgrade Files</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>including device type, channel number, etc.</source>
        <translation>including device type, channel number, etc.</translation>
    </message>
    <message>
        <source>Device name cannot contain the following symbol (&apos;).</source>
        <translation>Device name cannot contain the following symbol (&apos;).</translation>
    </message>
    <message>
        <source>Device NO. range is 1-255.</source>
        <translation>Device NO. range is 1-255.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>IP address is not correct.</translation>
    </message>
    <message>
        <source>Device port ranges is 2000-65535.</source>
        <translation>Device port ranges is 2000-65535.</translation>
    </message>
    <message>
        <source>Subnet mask address is not correct.</source>
        <translation>Subnet mask address is not correct.</translation>
    </message>
    <message>
        <source>Default gateway is not correct.</source>
        <translation>Default gateway is not correct.</translation>
    </message>
    <message>
        <source>Alarm name cannot contain the following symbol (&apos;).</source>
        <translation>Alarm name cannot contain the following symbol (&apos;).</translation>
    </message>
    <message>
        <source>General </source>
        <translation>General </translation>
    </message>
    <message>
        <source>Network </source>
        <translation>Network </translation>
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
        <translation>Alarm In </translation>
    </message>
    <message>
        <source>Alarm Out </source>
        <translation>Alarm Out </translation>
    </message>
    <message>
        <source>User </source>
        <translation>User </translation>
    </message>
    <message>
        <source>Exception </source>
        <translation>Exception </translation>
    </message>
    <message>
        <source>Other </source>
        <translation>Other </translation>
    </message>
    <message>
        <source>Alarm In Action Settings</source>
        <translation>Alarm In Action Settings</translation>
    </message>
    <message>
        <source>User Parameters</source>
        <translation>User Parameters</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Delete User</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this user?</source>
        <translation>Are you sure you want to delete this user?</translation>
    </message>
    <message>
        <source>NTP Settings</source>
        <translation>NTP Settings</translation>
    </message>
    <message>
        <source>DDNS Settings</source>
        <translation>DDNS Settings</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Advanced Settings</translation>
    </message>
    <message>
        <source>Save failed, Reason:User ID is error.</source>
        <translation>Save failed, Reason:User ID is error.</translation>
    </message>
    <message>
        <source>Failed to save decoder, Reason:No privilege.</source>
        <translation>Failed to save decoder, Reason:No privilege.</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
        <translation>Save successful. The parameters will take effect after rebooting device, reboot now?</translation>
    </message>
    <message>
        <source>Save failed! Error item:</source>
        <translation>Save failed! Error item:</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Reboot failed!</translation>
    </message>
    <message>
        <source>Do you want to save the modified settings?</source>
        <translation>Do you want to save the modified settings?</translation>
    </message>
    <message>
        <source>The settings of this page could not be read from the device.</source>
        <translation>The settings of this page could not be read from the device.</translation>
    </message>
    <message>
        <source>Read Again</source>
        <translation>Read Again</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Off Line</source>
        <translation>Off Line</translation>
    </message>
</context>
<context>
    <name>CDeviceManage</name>
    <message>
        <source>Get alarm output information failed.</source>
        <translation>Get alarm output information failed.</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Search...</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>Devices number already achieved maximum.</translation>
    </message>
    <message>
        <source>Add DVR</source>
        <translation>Add DVR</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Add Device</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Import failed!</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>Failed to connect to the device.</translation>
    </message>
    <message>
        <source>Import Camera</source>
        <translation>Import Camera</translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation>Import succeed!</translation>
    </message>
    <message>
        <source>This group has maximum cameras.</source>
        <translation>This group has maximum cameras.</translation>
    </message>
    <message>
        <source>Already has maximum cameras.</source>
        <translation>Already has maximum cameras.</translation>
    </message>
    <message>
        <source>The failed channel(s) are:</source>
        <translation>The failed channel(s) are:</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Connection Settings</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Modify Device</source>
        <translation>Modify Device</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>There is some channel at preview or playback in this device. Are you sure to delete?</source>
        <translation>There is some channel at preview or playback in this device. Are you sure to delete?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected device?</source>
        <translation>Are you sure you want to delete selected device?</translation>
    </message>
    <message>
        <source>Remove Device</source>
        <translation>Remove Device</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Login failed!</translation>
    </message>
    <message>
        <source>Device Parameters</source>
        <translation>Device Parameters</translation>
    </message>
    <message>
        <source>Remote setting</source>
        <translation>Remote setting</translation>
    </message>
    <message>
        <source>No upgrade privilege.</source>
        <translation>No upgrade privilege.</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Alarm Output</translation>
    </message>
    <message>
        <source>No remote config privilege.</source>
        <translation>No remote config privilege.</translation>
    </message>
    <message>
        <source>Create group failed!</source>
        <translation>Create group failed!</translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation>Group number already achieved maximum.</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Add Group</translation>
    </message>
</context>
<context>
    <name>CDeviceSetalarm</name>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Status of Guard</source>
        <translation>Status of Guard</translation>
    </message>
    <message>
        <source>On Guard</source>
        <translation>On Guard</translation>
    </message>
    <message>
        <source>Off Guard</source>
        <translation>Off Guard</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>Device Setalarm</translation>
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
        <translation>%1: arming failed</translation>
    </message>
    <message>
        <source>%1: disarming failed</source>
        <translation>%1: disarming failed</translation>
    </message>
</context>
<context>
    <name>CDeviceTitleClass</name>
    <message>
        <source>Modify</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Import to Group</source>
        <translation>Import to Group</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Config</translation>
    </message>
</context>
<context>
    <name>CDeviceWriteEnd</name>
    <message>
        <source>Not sent: %1.</source>
        <translation>Not sent: %1.</translation>
    </message>
    <message>
        <source>The device did not answer. Nothing was sent to the device.</source>
        <translation>The device did not answer. Nothing was sent to the device.</translation>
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
        <translation>Time</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Device </source>
        <translation>Device </translation>
    </message>
    <message>
        <source> synchronize time Successful.</source>
        <translation> synchronize time Successful.</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Synchronize Time</translation>
    </message>
    <message>
        <source> synchronize time failed.</source>
        <translation> synchronize time failed.</translation>
    </message>
</context>
<context>
    <name>CEventPlaybackPlayWnd</name>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Start Recording</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Open Sound</translation>
    </message>
    <message>
        <source>Switch a channel</source>
        <translation>Switch a channel</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>DownLoad</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Snapshot</translation>
    </message>
    <message>
        <source>Select a channel</source>
        <translation>Select a channel</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Full Screen</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Window</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>No remote download privilege.</translation>
    </message>
    <message>
        <source>No remote snapshot privilege.</source>
        <translation>No remote snapshot privilege.</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>Snapshot failed.</translation>
    </message>
    <message>
        <source>No remote record privilege.</source>
        <translation>No remote record privilege.</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>start recording failed.</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>Open sound failed.</translation>
    </message>
    <message>
        <source>Channel_</source>
        <translation>Channel_</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Exit Full Screen</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Stop Recording</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Close Sound</translation>
    </message>
    <message>
        <source>Play complete.</source>
        <translation>Play complete.</translation>
    </message>
    <message>
        <source>Network exception occurs during VOD, VOD is terminated.</source>
        <translation>Network exception occurs during VOD, VOD is terminated.</translation>
    </message>
    <message>
        <source>Synchronizing</source>
        <translation>Synchronizing</translation>
    </message>
    <message>
        <source>get stream timeout.</source>
        <translation>get stream timeout.</translation>
    </message>
</context>
<context>
    <name>CEventSearch</name>
    <message>
        <source>Time</source>
        <translation>Time</translation>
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
        <translation>Do you want to stop playback?</translation>
    </message>
    <message>
        <source>The start time should be earlier than  end time.</source>
        <translation>The start time should be earlier than  end time.</translation>
    </message>
    <message>
        <source>Do you want to stop playback and go on?</source>
        <translation>Do you want to stop playback and go on?</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Search...</translation>
    </message>
    <message>
        <source>Zero channel does not support this function.</source>
        <translation>Zero channel does not support this function.</translation>
    </message>
    <message>
        <source>Remote Recording Files Query</source>
        <translation>Remote Recording Files Query</translation>
    </message>
    <message>
        <source>No files to find.</source>
        <translation>No files to find.</translation>
    </message>
    <message>
        <source>All channels are not available.</source>
        <translation>All channels are not available.</translation>
    </message>
    <message>
        <source>All channels no remote playback privilege.</source>
        <translation>All channels no remote playback privilege.</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>Start Remote Playback</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>Start remote playback failed!</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>Stop Remote Playback</translation>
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
        <translation>Motion Detection</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Alarm Input</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Group:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Camera:</translation>
    </message>
    <message>
        <source>IO:</source>
        <translation>IO:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Start:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>End:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>Search Results</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Sigle Frame Forword</source>
        <translation>Sigle Frame Forword</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Full Screen</translation>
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
        <translation>Start Time</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>End Time</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Files download</source>
        <translation>Files download</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Wait</translation>
    </message>
    <message>
        <source>Please select download file.</source>
        <translation>Please select download file.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>No remote download privilege.</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>Start remote download failed!</translation>
    </message>
    <message>
        <source>Start Remote Files Download</source>
        <translation>Start Remote Files Download</translation>
    </message>
    <message>
        <source>Stop Remote Files Download</source>
        <translation>Stop Remote Files Download</translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation>Manual Stop</translation>
    </message>
    <message>
        <source>Download Completed.</source>
        <translation>Download Completed.</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>Download Exception</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Downloading</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>Download Completed</translation>
    </message>
</context>
<context>
    <name>CEventSearchDownLoadClass</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>DownLoad</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CEventSearchThread</name>
    <message>
        <source>Motion Detection</source>
        <translation>Motion Detection</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Alarm Input</translation>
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
        <translation>Clear Text</translation>
    </message>
</context>
<context>
    <name>CGroupComboBox</name>
    <message>
        <source>All Expand</source>
        <translation>All Expand</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>All Shrink</translation>
    </message>
</context>
<context>
    <name>CGroupModel</name>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
</context>
<context>
    <name>CInputInfoDlg</name>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Name cannot be empty.</translation>
    </message>
</context>
<context>
    <name>CKBMsgProcThread</name>
    <message>
        <source>The joystick is currently switch window mode.</source>
        <translation>The joystick is currently switch window mode.</translation>
    </message>
    <message>
        <source>The joystick is currently PTZ control mode.</source>
        <translation>The joystick is currently PTZ control mode.</translation>
    </message>
    <message>
        <source>The keyboard is currently switch window mode.</source>
        <translation>The keyboard is currently switch window mode.</translation>
    </message>
    <message>
        <source>The keyboard is currently PTZ control mode.</source>
        <translation>The keyboard is currently PTZ control mode.</translation>
    </message>
</context>
<context>
    <name>CLoadLogFileUi</name>
    <message>
        <source>Log Type:</source>
        <translation>Log Type:</translation>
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
        <translation>Operation Time</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>User Name</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>Server Name</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Channel Name</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>Alarm Notation</translation>
    </message>
    <message>
        <source>The start time should be earlier than  end time.</source>
        <translation>The start time should be earlier than  end time.</translation>
    </message>
    <message>
        <source>Only support the log query within one month period.</source>
        <translation>Only support the log query within one month period.</translation>
    </message>
    <message>
        <source>Local Log Search</source>
        <translation>Local Log Search</translation>
    </message>
    <message>
        <source> is not exist.</source>
        <translation> is not exist.</translation>
    </message>
    <message>
        <source>No log to backup.</source>
        <translation>No log to backup.</translation>
    </message>
    <message>
        <source>Please search the log again before backing it up.</source>
        <translation>Please search the log again before backing it up.</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Writing...</translation>
    </message>
    <message>
        <source>Local Log Backup</source>
        <translation>Local Log Backup</translation>
    </message>
    <message>
        <source>Backup successful.</source>
        <translation>Backup successful.</translation>
    </message>
    <message>
        <source>Open file failed!</source>
        <translation>Open file failed!</translation>
    </message>
    <message>
        <source>Write file failed!</source>
        <translation>Write file failed!</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Unknown error.</translation>
    </message>
</context>
<context>
    <name>CLocalLogWidgetClass</name>
    <message>
        <source>Log Type:</source>
        <translation>Log Type:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>User:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Start Time:</translation>
    </message>
    <message>
        <source>Sub Type:</source>
        <translation>Sub Type:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Group:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Stop Time:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Camera:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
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
        <translation>Use space to separate the keywords.</translation>
    </message>
</context>
<context>
    <name>CLogBackup</name>
    <message>
        <source>File Path:</source>
        <translation>File Path:</translation>
    </message>
    <message>
        <source>Backup Log</source>
        <translation>Backup Log</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Select Log Backup File</source>
        <translation>Select Log Backup File</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>File path cannot be empty.</translation>
    </message>
</context>
<context>
    <name>CLogSubTypeModel</name>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Sensor Alarm</source>
        <translation>Sensor Alarm</translation>
    </message>
    <message>
        <source>HDD Full Alarm</source>
        <translation>HDD Full Alarm</translation>
    </message>
    <message>
        <source>Video lost Alarm</source>
        <translation>Video lost Alarm</translation>
    </message>
    <message>
        <source>Motion Detection Alarm</source>
        <translation>Motion Detection Alarm</translation>
    </message>
    <message>
        <source>HDD unFormatted Alarm</source>
        <translation>HDD unFormatted Alarm</translation>
    </message>
    <message>
        <source>HDD R/W error Alarm</source>
        <translation>HDD R/W error Alarm</translation>
    </message>
    <message>
        <source>Video tampering Alarm</source>
        <translation>Video tampering Alarm</translation>
    </message>
    <message>
        <source>Video Standard Mismatch Alarm</source>
        <translation>Video Standard Mismatch Alarm</translation>
    </message>
    <message>
        <source>Illegal Access Alarm</source>
        <translation>Illegal Access Alarm</translation>
    </message>
    <message>
        <source>Video Signal error Alarm</source>
        <translation>Video Signal error Alarm</translation>
    </message>
    <message>
        <source>Alarm for record error Alarm</source>
        <translation>Alarm for record error Alarm</translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch Alarm</source>
        <translation>Input/recording resolution mismatch Alarm</translation>
    </message>
    <message>
        <source>Unknow Alarm</source>
        <translation>Unknow Alarm</translation>
    </message>
    <message>
        <source>Pir Alarm</source>
        <translation>Pir Alarm</translation>
    </message>
    <message>
        <source>Wireless Alarm</source>
        <translation>Wireless Alarm</translation>
    </message>
    <message>
        <source>Emergency Alarm</source>
        <translation>Emergency Alarm</translation>
    </message>
    <message>
        <source>Cross armed surface Alarm</source>
        <translation>Cross armed surface Alarm</translation>
    </message>
    <message>
        <source>Enter Alarm</source>
        <translation>Enter Alarm</translation>
    </message>
    <message>
        <source>Leave Alarm</source>
        <translation>Leave Alarm</translation>
    </message>
    <message>
        <source>Intrusion Alarm</source>
        <translation>Intrusion Alarm</translation>
    </message>
    <message>
        <source>Loitering Alarm</source>
        <translation>Loitering Alarm</translation>
    </message>
    <message>
        <source>Things take place Alarm</source>
        <translation>Things take place Alarm</translation>
    </message>
    <message>
        <source>Parking Alarm</source>
        <translation>Parking Alarm</translation>
    </message>
    <message>
        <source>Rapid motion Alarm</source>
        <translation>Rapid motion Alarm</translation>
    </message>
    <message>
        <source>People Gathering Alarm</source>
        <translation>People Gathering Alarm</translation>
    </message>
    <message>
        <source>Device Manage</source>
        <translation>Device Manage</translation>
    </message>
    <message>
        <source>Group Manage</source>
        <translation>Group Manage</translation>
    </message>
    <message>
        <source>Network Preview</source>
        <translation>Network Preview</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Voice Talk</source>
        <translation>Voice Talk</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Synchronization</translation>
    </message>
    <message>
        <source>Channel Parameters Settings</source>
        <translation>Channel Parameters Settings</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Playback</translation>
    </message>
    <message>
        <source>Preview Snapshot File</source>
        <translation>Preview Snapshot File</translation>
    </message>
    <message>
        <source>Local Playback</source>
        <translation>Local Playback</translation>
    </message>
    <message>
        <source>Local File Backup</source>
        <translation>Local File Backup</translation>
    </message>
    <message>
        <source>Device Parameters Settings</source>
        <translation>Device Parameters Settings</translation>
    </message>
    <message>
        <source>Log Search</source>
        <translation>Log Search</translation>
    </message>
    <message>
        <source>Log Backup</source>
        <translation>Log Backup</translation>
    </message>
    <message>
        <source>EMap Manage</source>
        <translation>EMap Manage</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Send Email</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>Local Parameters Settings</translation>
    </message>
    <message>
        <source>User Manage</source>
        <translation>User Manage</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Broadcast</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>Device Setalarm</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>User Login</translation>
    </message>
    <message>
        <source>User Logout</source>
        <translation>User Logout</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Lock</translation>
    </message>
    <message>
        <source>UnLock</source>
        <translation>UnLock</translation>
    </message>
</context>
<context>
    <name>CLogTypeModel</name>
    <message>
        <source>Alarm Log</source>
        <translation>Alarm Log</translation>
    </message>
    <message>
        <source>Operation Log</source>
        <translation>Operation Log</translation>
    </message>
    <message>
        <source>System Log</source>
        <translation>System Log</translation>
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
        <translation>No close software privilege.</translation>
    </message>
</context>
<context>
    <name>CMainviewGroupModel</name>
    <message>
        <source>Local Clips</source>
        <translation>Local Clips</translation>
    </message>
    <message>
        <source>SnapShots</source>
        <translation>SnapShots</translation>
    </message>
</context>
<context>
    <name>CMainviewGroupView</name>
    <message>
        <source>Snapshot</source>
        <translation>Snapshot</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Start Recording</translation>
    </message>
    <message>
        <source>Start Talking</source>
        <translation>Start Talking</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>Camera State</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>Camera Configure</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Synchronize Time</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>Main Stream</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>Sub Stream</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>All Expand</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>All Shrink</translation>
    </message>
    <message>
        <source>All Main Stream</source>
        <translation>All Main Stream</translation>
    </message>
    <message>
        <source>All Sub Stream</source>
        <translation>All Sub Stream</translation>
    </message>
    <message>
        <source>Stop Talking</source>
        <translation>Stop Talking</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Stop Recording</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>Save successful. It will take effect after reconnecting.</translation>
    </message>
    <message>
        <source>Setting succeed, it will take effect after reconnecting.</source>
        <translation>Setting succeed, it will take effect after reconnecting.</translation>
    </message>
</context>
<context>
    <name>CNVRChannel</name>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
</context>
<context>
    <name>CNVRConfig</name>
    <message>
        <source>Login failed!</source>
        <translation>Login failed!</translation>
    </message>
    <message>
        <source>NVR Parameters</source>
        <translation>NVR Parameters</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Please wait...</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Reading...</translation>
    </message>
    <message>
        <source>Save failed, Reason:User ID is error.</source>
        <translation>Save failed, Reason:User ID is error.</translation>
    </message>
    <message>
        <source>Save failed! Reason:No privilege.</source>
        <translation>Save failed! Reason:No privilege.</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Saving...</translation>
    </message>
    <message>
        <source>Save failed! Error item:</source>
        <translation>Save failed! Error item:</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
        <translation>Save successful. The parameters will take effect after rebooting device, reboot now?</translation>
    </message>
    <message>
        <source>Rebooting...</source>
        <translation>Rebooting...</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Reboot failed!</translation>
    </message>
    <message>
        <source>Do you want to save the modified settings?</source>
        <translation>Do you want to save the modified settings?</translation>
    </message>
    <message>
        <source>No privilege to reboot NVR.</source>
        <translation>No privilege to reboot NVR.</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Reboot</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot NVR?</source>
        <translation>Are you sure you want to reboot NVR?</translation>
    </message>
    <message>
        <source>Reset NVR</source>
        <translation>Reset NVR</translation>
    </message>
    <message>
        <source>Are you sure you want to resume factory settings?</source>
        <translation>Are you sure you want to resume factory settings?</translation>
    </message>
    <message>
        <source>No privilege to resume factory settings!</source>
        <translation>No privilege to resume factory settings!</translation>
    </message>
    <message>
        <source>Resume factory default failed!</source>
        <translation>Resume factory default failed!</translation>
    </message>
    <message>
        <source>Resume factory default successful, reboot to make all changes take effect, reboot now?</source>
        <translation>Resume factory default successful, reboot to make all changes take effect, reboot now?</translation>
    </message>
    <message>
        <source>Please select one disk at least.</source>
        <translation>Please select one disk at least.</translation>
    </message>
    <message>
        <source>Format HDD</source>
        <translation>Format HDD</translation>
    </message>
    <message>
        <source>Formatting erases all data on the selected disk. Continue?</source>
        <translation>Formatting erases all data on the selected disk. Continue?</translation>
    </message>
    <message>
        <source>Format Completed</source>
        <translation>Format Completed</translation>
    </message>
    <message>
        <source>Format HDD successful, you need to reboot the NVR. Do you want to reboot it now?</source>
        <translation>Format HDD successful, you need to reboot the NVR. Do you want to reboot it now?</translation>
    </message>
    <message>
        <source>Formatting HDD </source>
        <translation>Formatting HDD </translation>
    </message>
    <message>
        <source>Display device information, </source>
        <translation>Display device information, </translation>
    </message>
    <message>
        <source>including device type, channel number, etc.</source>
        <translation>including device type, channel number, etc.</translation>
    </message>
    <message>
        <source>Configure general parameters of device </source>
        <translation>Configure general parameters of device </translation>
    </message>
    <message>
        <source>(e.g., device name, device number, etc.).</source>
        <translation>(e.g., device name, device number, etc.).</translation>
    </message>
    <message>
        <source>Configure channel parameters of a device </source>
        <translation>Configure channel parameters of a device </translation>
    </message>
    <message>
        <source>(e.g., add/delete IP camera, etc.).</source>
        <translation>(e.g., add/delete IP camera, etc.).</translation>
    </message>
    <message>
        <source>Configure record schedule.</source>
        <translation>Configure record schedule.</translation>
    </message>
    <message>
        <source>Configure network parameters </source>
        <translation>Configure network parameters </translation>
    </message>
    <message>
        <source>(e.g., IP address, port, etc.).</source>
        <translation>(e.g., IP address, port, etc.).</translation>
    </message>
    <message>
        <source>Add, modify and delete the user.</source>
        <translation>Add, modify and delete the user.</translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation>Assign operating permission to each user.</translation>
    </message>
    <message>
        <source>Configure HDD parameters.</source>
        <translation>Configure HDD parameters.</translation>
    </message>
    <message>
        <source>Configure the device exception triggered actions for each exception type.</source>
        <translation>Configure the device exception triggered actions for each exception type.</translation>
    </message>
    <message>
        <source>Search the record files of a device.</source>
        <translation>Search the record files of a device.</translation>
    </message>
    <message>
        <source>Search and view logs.</source>
        <translation>Search and view logs.</translation>
    </message>
    <message>
        <source>Device No. ranges from 1 to 255.</source>
        <translation>Device No. ranges from 1 to 255.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>10M Half-Dup</source>
        <translation>10M Half-Dup</translation>
    </message>
    <message>
        <source>10M Full-Dup</source>
        <translation>10M Full-Dup</translation>
    </message>
    <message>
        <source>100M Half-Dup</source>
        <translation>100M Half-Dup</translation>
    </message>
    <message>
        <source>100M Full-Dup</source>
        <translation>100M Full-Dup</translation>
    </message>
    <message>
        <source>10M/100M/1000M Auto</source>
        <translation>10M/100M/1000M Auto</translation>
    </message>
    <message>
        <source>1000M Full-Dup</source>
        <translation>1000M Full-Dup</translation>
    </message>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>Device port ranges from 2000 to 65535.</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>User Name</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priority</translation>
    </message>
    <message>
        <source> IP Address</source>
        <translation> IP Address</translation>
    </message>
    <message>
        <source> Physical Address</source>
        <translation> Physical Address</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>Network Broken</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>Illegal Access</translation>
    </message>
    <message>
        <source>HDD No.</source>
        <translation>HDD No.</translation>
    </message>
    <message>
        <source>Disk Driver</source>
        <translation>Disk Driver</translation>
    </message>
    <message>
        <source>Capacity(MB)</source>
        <translation>Capacity(MB)</translation>
    </message>
    <message>
        <source>Free Space(MB)</source>
        <translation>Free Space(MB)</translation>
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
        <translation>NTP Settings</translation>
    </message>
    <message>
        <source>DDNS Settings</source>
        <translation>DDNS Settings</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Advanced Settings</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>IP Camera</source>
        <translation>IP Camera</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Copy to</translation>
    </message>
    <message>
        <source>User Parameters</source>
        <translation>User Parameters</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Delete User</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this user?</source>
        <translation>Are you sure you want to delete this user?</translation>
    </message>
    <message>
        <source>Normal Status</source>
        <translation>Normal Status</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Raw</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>SMART State</source>
        <translation>SMART State</translation>
    </message>
    <message>
        <source>Unmatched</source>
        <translation>Unmatched</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Sleep</translation>
    </message>
    <message>
        <source>Off Line</source>
        <translation>Off Line</translation>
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
        <translation>Guest</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>General </source>
        <translation>General </translation>
    </message>
    <message>
        <source>Channels </source>
        <translation>Channels </translation>
    </message>
    <message>
        <source>Network </source>
        <translation>Network </translation>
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
        <translation>User </translation>
    </message>
    <message>
        <source>Exception </source>
        <translation>Exception </translation>
    </message>
    <message>
        <source>Schedule </source>
        <translation>Schedule </translation>
    </message>
    <message>
        <source>Device NO. range is 1-255.</source>
        <translation>Device NO. range is 1-255.</translation>
    </message>
    <message>
        <source>IP Address cannot be empty.</source>
        <translation>IP Address cannot be empty.</translation>
    </message>
    <message>
        <source>IP Address is not correct.</source>
        <translation>IP Address is not correct.</translation>
    </message>
    <message>
        <source>Device Port range is 2000-65535.</source>
        <translation>Device Port range is 2000-65535.</translation>
    </message>
    <message>
        <source>Subnet mask address cannot be empty.</source>
        <translation>Subnet mask address cannot be empty.</translation>
    </message>
    <message>
        <source>Subnet mask address is not correct.</source>
        <translation>Subnet mask address is not correct.</translation>
    </message>
    <message>
        <source>Default gateway cannot be empty.</source>
        <translation>Default gateway cannot be empty.</translation>
    </message>
    <message>
        <source>Default Gateway is not correct.</source>
        <translation>Default Gateway is not correct.</translation>
    </message>
    <message>
        <source>IPC </source>
        <translation>IPC </translation>
    </message>
    <message>
        <source>Group Name:</source>
        <translation>Group Name:</translation>
    </message>
    <message>
        <source> Camera Name:</source>
        <translation> Camera Name:</translation>
    </message>
    <message>
        <source>No groups containing this camera are found.</source>
        <translation>No groups containing this camera are found.</translation>
    </message>
    <message>
        <source>The groups containing this camera are:</source>
        <translation>The groups containing this camera are:</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Delete Channel</translation>
    </message>
    <message>
        <source>Are you sure you want to delete channel?</source>
        <translation>Are you sure you want to delete channel?</translation>
    </message>
    <message>
        <source>Add Channels</source>
        <translation>Add Channels</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Searching...</translation>
    </message>
    <message>
        <source>No privilege to query files.</source>
        <translation>No privilege to query files.</translation>
    </message>
    <message>
        <source>File search failed!</source>
        <translation>File search failed!</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Unlocked</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Locked</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>File Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Start Time</translation>
    </message>
    <message>
        <source>Stop Time</source>
        <translation>Stop Time</translation>
    </message>
    <message>
        <source>View</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Exception</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>No query log privilege.</source>
        <translation>No query log privilege.</translation>
    </message>
    <message>
        <source>Log search failed!</source>
        <translation>Log search failed!</translation>
    </message>
    <message>
        <source>No log found!</source>
        <translation>No log found!</translation>
    </message>
    <message>
        <source>By Type</source>
        <translation>By Type</translation>
    </message>
    <message>
        <source>By Time</source>
        <translation>By Time</translation>
    </message>
    <message>
        <source>By Type and Time</source>
        <translation>By Type and Time</translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation>Operation time</translation>
    </message>
    <message>
        <source>Major Type</source>
        <translation>Major Type</translation>
    </message>
    <message>
        <source>Minor Type</source>
        <translation>Minor Type</translation>
    </message>
    <message>
        <source>Remote Operator</source>
        <translation>Remote Operator</translation>
    </message>
    <message>
        <source>Local Operator</source>
        <translation>Local Operator</translation>
    </message>
    <message>
        <source>Remote Host Address</source>
        <translation>Remote Host Address</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Channel Name</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Alarm Input</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Alarm Output</translation>
    </message>
    <message>
        <source>Motion Detection Starts</source>
        <translation>Motion Detection Starts</translation>
    </message>
    <message>
        <source>Motion Detection Stops</source>
        <translation>Motion Detection Stops</translation>
    </message>
    <message>
        <source>Video Tampering Starts</source>
        <translation>Video Tampering Starts</translation>
    </message>
    <message>
        <source>Video Tampering Stops</source>
        <translation>Video Tampering Stops</translation>
    </message>
    <message>
        <source>Signal Lost</source>
        <translation>Signal Lost</translation>
    </message>
    <message>
        <source>HDD Full</source>
        <translation>HDD Full</translation>
    </message>
    <message>
        <source>HDD Fault</source>
        <translation>HDD Fault</translation>
    </message>
    <message>
        <source>DCD Lost</source>
        <translation>DCD Lost</translation>
    </message>
    <message>
        <source>IP Address Conflict</source>
        <translation>IP Address Conflict</translation>
    </message>
    <message>
        <source>Record Fault</source>
        <translation>Record Fault</translation>
    </message>
    <message>
        <source>IPC Link Disconnect</source>
        <translation>IPC Link Disconnect</translation>
    </message>
    <message>
        <source>Video Input Exception</source>
        <translation>Video Input Exception</translation>
    </message>
    <message>
        <source>IP camera has duplicated IP address</source>
        <translation>IP camera has duplicated IP address</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Turn On</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Turn Off</translation>
    </message>
    <message>
        <source>Illegal Shutdown</source>
        <translation>Illegal Shutdown</translation>
    </message>
    <message>
        <source>Local Reboot Device</source>
        <translation>Local Reboot Device</translation>
    </message>
    <message>
        <source>Local Login</source>
        <translation>Local Login</translation>
    </message>
    <message>
        <source>Local Logout</source>
        <translation>Local Logout</translation>
    </message>
    <message>
        <source>Local Settings</source>
        <translation>Local Settings</translation>
    </message>
    <message>
        <source>Local Playback by File</source>
        <translation>Local Playback by File</translation>
    </message>
    <message>
        <source>Local Playback by Time</source>
        <translation>Local Playback by Time</translation>
    </message>
    <message>
        <source>Local Start Recording</source>
        <translation>Local Start Recording</translation>
    </message>
    <message>
        <source>Local Stop Recording</source>
        <translation>Local Stop Recording</translation>
    </message>
    <message>
        <source>Local PTZ Control</source>
        <translation>Local PTZ Control</translation>
    </message>
    <message>
        <source>Local Preview</source>
        <translation>Local Preview</translation>
    </message>
    <message>
        <source>Local Time Configuration</source>
        <translation>Local Time Configuration</translation>
    </message>
    <message>
        <source>Local Upgrade</source>
        <translation>Local Upgrade</translation>
    </message>
    <message>
        <source>Local Export Recording Files</source>
        <translation>Local Export Recording Files</translation>
    </message>
    <message>
        <source>Local Formating HDD</source>
        <translation>Local Formating HDD</translation>
    </message>
    <message>
        <source>Local Export Config File</source>
        <translation>Local Export Config File</translation>
    </message>
    <message>
        <source>Local Import Config File</source>
        <translation>Local Import Config File</translation>
    </message>
    <message>
        <source>Local Backup File</source>
        <translation>Local Backup File</translation>
    </message>
    <message>
        <source>Local Lock Recording Files</source>
        <translation>Local Lock Recording Files</translation>
    </message>
    <message>
        <source>Local Unlock Recording Files</source>
        <translation>Local Unlock Recording Files</translation>
    </message>
    <message>
        <source>Manually Clear and Trigger Alarm Locally</source>
        <translation>Manually Clear and Trigger Alarm Locally</translation>
    </message>
    <message>
        <source>Local Add IPC</source>
        <translation>Local Add IPC</translation>
    </message>
    <message>
        <source>Local Delete IPC</source>
        <translation>Local Delete IPC</translation>
    </message>
    <message>
        <source>Local Configure IPC</source>
        <translation>Local Configure IPC</translation>
    </message>
    <message>
        <source>Local Start Backup</source>
        <translation>Local Start Backup</translation>
    </message>
    <message>
        <source>Local Stop Backup</source>
        <translation>Local Stop Backup</translation>
    </message>
    <message>
        <source>Local Backup Start Time</source>
        <translation>Local Backup Start Time</translation>
    </message>
    <message>
        <source>Local Backup End Time</source>
        <translation>Local Backup End Time</translation>
    </message>
    <message>
        <source>Add Local Net Disk</source>
        <translation>Add Local Net Disk</translation>
    </message>
    <message>
        <source>Delete Local Net Disk</source>
        <translation>Delete Local Net Disk</translation>
    </message>
    <message>
        <source>Configure Local Net Disk</source>
        <translation>Configure Local Net Disk</translation>
    </message>
    <message>
        <source>Remote Login</source>
        <translation>Remote Login</translation>
    </message>
    <message>
        <source>Remote Logout</source>
        <translation>Remote Logout</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>Remote Start Recording</translation>
    </message>
    <message>
        <source>Stop Start Recording</source>
        <translation>Stop Start Recording</translation>
    </message>
    <message>
        <source>Establish Transparent Channel</source>
        <translation>Establish Transparent Channel</translation>
    </message>
    <message>
        <source>Disconnect Transparent Channel</source>
        <translation>Disconnect Transparent Channel</translation>
    </message>
    <message>
        <source>Get Parameters Remotely</source>
        <translation>Get Parameters Remotely</translation>
    </message>
    <message>
        <source>Set Parameters Remotely</source>
        <translation>Set Parameters Remotely</translation>
    </message>
    <message>
        <source>Get Status Remotely</source>
        <translation>Get Status Remotely</translation>
    </message>
    <message>
        <source>Arm Software Remotely</source>
        <translation>Arm Software Remotely</translation>
    </message>
    <message>
        <source>Disarm Software Remotely</source>
        <translation>Disarm Software Remotely</translation>
    </message>
    <message>
        <source>Remote Reboot</source>
        <translation>Remote Reboot</translation>
    </message>
    <message>
        <source>Voice Talking Starts</source>
        <translation>Voice Talking Starts</translation>
    </message>
    <message>
        <source>Voice Talking Ends</source>
        <translation>Voice Talking Ends</translation>
    </message>
    <message>
        <source>Remote Upgrade</source>
        <translation>Remote Upgrade</translation>
    </message>
    <message>
        <source>Playback by File Remotely</source>
        <translation>Playback by File Remotely</translation>
    </message>
    <message>
        <source>Playback by Time Remotely</source>
        <translation>Playback by Time Remotely</translation>
    </message>
    <message>
        <source>PTZ Control Remotely</source>
        <translation>PTZ Control Remotely</translation>
    </message>
    <message>
        <source>Remote Format HDD</source>
        <translation>Remote Format HDD</translation>
    </message>
    <message>
        <source>Remote Shutdown</source>
        <translation>Remote Shutdown</translation>
    </message>
    <message>
        <source>Remote Lock File</source>
        <translation>Remote Lock File</translation>
    </message>
    <message>
        <source>Remote Unlock File</source>
        <translation>Remote Unlock File</translation>
    </message>
    <message>
        <source>Remote Export Config File</source>
        <translation>Remote Export Config File</translation>
    </message>
    <message>
        <source>Remote Import Config File</source>
        <translation>Remote Import Config File</translation>
    </message>
    <message>
        <source>Export Recording Files Remotely</source>
        <translation>Export Recording Files Remotely</translation>
    </message>
    <message>
        <source>Remote Manual Alarm</source>
        <translation>Remote Manual Alarm</translation>
    </message>
    <message>
        <source>Remote Add IPC</source>
        <translation>Remote Add IPC</translation>
    </message>
    <message>
        <source>Remote Delete IPC</source>
        <translation>Remote Delete IPC</translation>
    </message>
    <message>
        <source>Remote Configure IPC</source>
        <translation>Remote Configure IPC</translation>
    </message>
    <message>
        <source>Intelligent LIB Restart</source>
        <translation>Intelligent LIB Restart</translation>
    </message>
    <message>
        <source>Add Net Disk Remotely</source>
        <translation>Add Net Disk Remotely</translation>
    </message>
    <message>
        <source>Delete Net Disk Remotely</source>
        <translation>Delete Net Disk Remotely</translation>
    </message>
    <message>
        <source>Configure Net Disk Remotely</source>
        <translation>Configure Net Disk Remotely</translation>
    </message>
    <message>
        <source>HDD Information</source>
        <translation>HDD Information</translation>
    </message>
    <message>
        <source>SMART Information</source>
        <translation>SMART Information</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Start Recording</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Stop Recording</translation>
    </message>
    <message>
        <source>Recording Timeout</source>
        <translation>Recording Timeout</translation>
    </message>
    <message>
        <source>Device Connect the front-end(IPC,etc.)</source>
        <translation>Device Connect the front-end(IPC,etc.)</translation>
    </message>
    <message>
        <source>Device Disconnect the front-end(IPC,etc.)</source>
        <translation>Device Disconnect the front-end(IPC,etc.)</translation>
    </message>
    <message>
        <source>Network HDD Information</source>
        <translation>Network HDD Information</translation>
    </message>
    <message>
        <source>Raid Information</source>
        <translation>Raid Information</translation>
    </message>
    <message>
        <source>The disks could not be read again.</source>
        <translation>The disks could not be read again.</translation>
    </message>
    <message>
        <source>The settings of this page could not be read from the device.</source>
        <translation>The settings of this page could not be read from the device.</translation>
    </message>
    <message>
        <source>Read Again</source>
        <translation>Read Again</translation>
    </message>
</context>
<context>
    <name>CPacketSet</name>
    <message>
        <source>Position range is 0 to 255.</source>
        <translation>Position range is 0 to 255.</translation>
    </message>
    <message>
        <source>Hex must be even number, please input again.</source>
        <translation>Hex must be even number, please input again.</translation>
    </message>
    <message>
        <source>Please input valid hex digit.</source>
        <translation>Please input valid hex digit.</translation>
    </message>
    <message>
        <source>Position cannot be empty.</source>
        <translation>Position cannot be empty.</translation>
    </message>
</context>
<context>
    <name>CPacketSetClass</name>
    <message>
        <source>Packet Identification</source>
        <translation>Packet Identification</translation>
    </message>
    <message>
        <source>Start Identifier:</source>
        <translation>Start Identifier:</translation>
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
        <translation>Stop Identifier:</translation>
    </message>
    <message>
        <source>Data Packet Filter</source>
        <translation>Data Packet Filter</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Filter text:</source>
        <translation>Filter text:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Position:</translation>
    </message>
</context>
<context>
    <name>CPageInfo</name>
    <message>
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
</context>
<context>
    <name>CPathComboBox</name>
    <message>
        <source>Select Directory</source>
        <translation>Select Directory</translation>
    </message>
</context>
<context>
    <name>CPlayerForm</name>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Snapshot</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Open Sound</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Close Sound</translation>
    </message>
</context>
<context>
    <name>CProgress</name>
    <message>
        <source>Progress</source>
        <translation>Progress</translation>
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
        <translation>Are you sure you want to exit?</translation>
    </message>
</context>
<context>
    <name>CRankButton</name>
    <message>
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Middle</translation>
    </message>
    <message>
        <source>High</source>
        <translation>High</translation>
    </message>
</context>
<context>
    <name>CRecordFileTypeModel</name>
    <message>
        <source>Alarm | Motion</source>
        <translation>Alarm | Motion</translation>
    </message>
    <message>
        <source>Motion | Alarm Input | PIR | Wireless | Emergency Record</source>
        <translation>Motion | Alarm Input | PIR | Wireless | Emergency Record</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Schedule</translation>
    </message>
    <message>
        <source>Motion Detection</source>
        <translation>Motion Detection</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Approach Alarm</source>
        <translation>Approach Alarm</translation>
    </message>
    <message>
        <source>CashOut Alarm</source>
        <translation>CashOut Alarm</translation>
    </message>
    <message>
        <source>Alarm &amp; Motion</source>
        <translation>Alarm &amp; Motion</translation>
    </message>
    <message>
        <source>CashIn Alarm</source>
        <translation>CashIn Alarm</translation>
    </message>
    <message>
        <source>Manual Record</source>
        <translation>Manual Record</translation>
    </message>
    <message>
        <source>Intelligent Record</source>
        <translation>Intelligent Record</translation>
    </message>
    <message>
        <source>Vibration Alarm</source>
        <translation>Vibration Alarm</translation>
    </message>
    <message>
        <source>Environment Alarm</source>
        <translation>Environment Alarm</translation>
    </message>
    <message>
        <source>Intelligent Alarm</source>
        <translation>Intelligent Alarm</translation>
    </message>
    <message>
        <source>PIR Record</source>
        <translation>PIR Record</translation>
    </message>
    <message>
        <source>Wireless Record</source>
        <translation>Wireless Record</translation>
    </message>
    <message>
        <source>Emergency Record</source>
        <translation>Emergency Record</translation>
    </message>
</context>
<context>
    <name>CSearchLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Search...</translation>
    </message>
</context>
<context>
    <name>CSplashScreen</name>
    <message>
        <source>Init Client...</source>
        <translation>Init Client...</translation>
    </message>
</context>
<context>
    <name>CStreamConfig</name>
    <message>
        <source>mic in</source>
        <translation>mic in</translation>
    </message>
    <message>
        <source>line in</source>
        <translation>line in</translation>
    </message>
    <message>
        <source>Configure video parameters </source>
        <translation>Configure video parameters </translation>
    </message>
    <message>
        <source>(e.g., brightness, hue, contrast, saturation, etc.).</source>
        <translation>(e.g., brightness, hue, contrast, saturation, etc.).</translation>
    </message>
    <message>
        <source>Configure image quality, resolution and other parameters for the video.</source>
        <translation>Configure image quality, resolution and other parameters for the video.</translation>
    </message>
    <message>
        <source>Configure record schedule.</source>
        <translation>Configure record schedule.</translation>
    </message>
    <message>
        <source>Configure display parameters, including OSD, privacy mask, etc.</source>
        <translation>Configure display parameters, including OSD, privacy mask, etc.</translation>
    </message>
    <message>
        <source>Configure motion detection parameters </source>
        <translation>Configure motion detection parameters </translation>
    </message>
    <message>
        <source>(e.g., arming schedule, alarm triggered actions, detecting area, etc.).</source>
        <translation>(e.g., arming schedule, alarm triggered actions, detecting area, etc.).</translation>
    </message>
    <message>
        <source>Configure video tampering parameters </source>
        <translation>Configure video tampering parameters </translation>
    </message>
    <message>
        <source>Configure video loss detection parameters </source>
        <translation>Configure video loss detection parameters </translation>
    </message>
    <message>
        <source>(e.g., arming time, alarm triggered actions, etc.).</source>
        <translation>(e.g., arming time, alarm triggered actions, etc.).</translation>
    </message>
    <message>
        <source>Configure PTZ parameters (e.g., baud rate, protocol, PTZ address, etc.).</source>
        <translation>Configure PTZ parameters (e.g., baud rate, protocol, PTZ address, etc.).</translation>
    </message>
    <message>
        <source>Configure connection parameters </source>
        <translation>Configure connection parameters </translation>
    </message>
    <message>
        <source>(e.g., protocol, stream type, enable/disable stream media server, etc.).</source>
        <translation>(e.g., protocol, stream type, enable/disable stream media server, etc.).</translation>
    </message>
    <message>
        <source>The settings could not be read from the device. They are read again once it answers.</source>
        <translation>The settings could not be read from the device. They are read again once it answers.</translation>
    </message>
    <message>
        <source>Quality settings modified, do you want to save now?</source>
        <translation>Quality settings modified, do you want to save now?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Picture Settings: Brightness</source>
        <translation>Picture Settings: Brightness</translation>
    </message>
    <message>
        <source>Picture Settings: Contrast</source>
        <translation>Picture Settings: Contrast</translation>
    </message>
    <message>
        <source>Picture Settings: Saturation</source>
        <translation>Picture Settings: Saturation</translation>
    </message>
    <message>
        <source>Picture Settings: Hue</source>
        <translation>Picture Settings: Hue</translation>
    </message>
    <message>
        <source>Picture Settings: Sharpness</source>
        <translation>Picture Settings: Sharpness</translation>
    </message>
    <message>
        <source>Picture Settings: Noise Reduction</source>
        <translation>Picture Settings: Noise Reduction</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Mode1</source>
        <translation>Mode1</translation>
    </message>
    <message>
        <source>Mode2</source>
        <translation>Mode2</translation>
    </message>
    <message>
        <source>Mode3</source>
        <translation>Mode3</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Set camera parameters failed. </source>
        <translation>Set camera parameters failed. </translation>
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
        <translation>Save successful. The parameters will take effect after rebooting device.</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Save successful.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Save failed! Failed Camera:</source>
        <translation>Save failed! Failed Camera:</translation>
    </message>
    <message>
        <source>Set access camera info succeed.</source>
        <translation>Set access camera info succeed.</translation>
    </message>
    <message>
        <source>Set access camera info failed.</source>
        <translation>Set access camera info failed.</translation>
    </message>
    <message>
        <source>Setting access camera info...</source>
        <translation>Setting access camera info...</translation>
    </message>
    <message>
        <source>Record settings modified, do you want to save now?</source>
        <translation>Record settings modified, do you want to save now?</translation>
    </message>
    <message>
        <source>Display settings modified, do you want to save now?</source>
        <translation>Display settings modified, do you want to save now?</translation>
    </message>
    <message>
        <source>Motion settings modified, do you want to save now?</source>
        <translation>Motion settings modified, do you want to save now?</translation>
    </message>
    <message>
        <source>Tampering settings modified, do you want to save now?</source>
        <translation>Tampering settings modified, do you want to save now?</translation>
    </message>
    <message>
        <source>Video Loss settings modified, do you want to save now?</source>
        <translation>Video Loss settings modified, do you want to save now?</translation>
    </message>
    <message>
        <source>Connection settings modified, do you want to save now?</source>
        <translation>Connection settings modified, do you want to save now?</translation>
    </message>
    <message>
        <source>PTZ settings modified, do you want to save now?</source>
        <translation>PTZ settings modified, do you want to save now?</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>NVR Management</translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation>Stream Media Server Management</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>Main Stream</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>Sub Stream</translation>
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
        <translation>Save successful. It will take effect after reconnecting.</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>IP Camera</source>
        <translation>IP Camera</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Save failed!</translation>
    </message>
    <message>
        <source>Sensitivity(%1) </source>
        <translation>Sensitivity(%1) </translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Copy to</translation>
    </message>
    <message>
        <source>No permission to configure, not copied to: %1</source>
        <translation>No permission to configure, not copied to: %1</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Advanced Settings</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>YYYY-MM-DD</translation>
    </message>
    <message>
        <source>MM-DD-YYYY</source>
        <translation>MM-DD-YYYY</translation>
    </message>
    <message>
        <source>YYYY MM DD</source>
        <translation>YYYY MM DD</translation>
    </message>
    <message>
        <source>MM DD YYYY</source>
        <translation>MM DD YYYY</translation>
    </message>
    <message>
        <source>DD-MM-YYYY</source>
        <translation>DD-MM-YYYY</translation>
    </message>
    <message>
        <source>DD MM YYYY</source>
        <translation>DD MM YYYY</translation>
    </message>
    <message>
        <source>24 hour</source>
        <translation>24 hour</translation>
    </message>
    <message>
        <source>12 hour</source>
        <translation>12 hour</translation>
    </message>
    <message>
        <source>Transparent,Flash</source>
        <translation>Transparent,Flash</translation>
    </message>
    <message>
        <source>Transparent,not Flash</source>
        <translation>Transparent,not Flash</translation>
    </message>
    <message>
        <source>Flash,not Transparent</source>
        <translation>Flash,not Transparent</translation>
    </message>
    <message>
        <source>not Transparent, not Flash</source>
        <translation>not Transparent, not Flash</translation>
    </message>
    <message>
        <source>small</source>
        <translation>small</translation>
    </message>
    <message>
        <source>middle</source>
        <translation>middle</translation>
    </message>
    <message>
        <source>large</source>
        <translation>large</translation>
    </message>
    <message>
        <source>Draw Privacy Zone</source>
        <translation>Draw Privacy Zone</translation>
    </message>
    <message>
        <source>Draw OSD/Name/Text</source>
        <translation>Draw OSD/Name/Text</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Odd</translation>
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
        <translation>PTZ address ranges from 0 to 255.</translation>
    </message>
    <message>
        <source>PTZ configuration</source>
        <translation>PTZ configuration</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
        <translation>Save successful. The parameters will take effect after rebooting device, reboot now?</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>Reboot successful.</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Reboot failed!</translation>
    </message>
    <message>
        <source>Camera is not added in NVR</source>
        <translation>Camera is not added in NVR</translation>
    </message>
    <message>
        <source>Unsupported record type.</source>
        <translation>Unsupported record type.</translation>
    </message>
    <message>
        <source>Record configuration</source>
        <translation>Record configuration</translation>
    </message>
    <message>
        <source>Network anomalies, %1 fails to obtain capability set. Error code: %2.</source>
        <translation>Network anomalies, %1 fails to obtain capability set. Error code: %2.</translation>
    </message>
    <message>
        <source>Network anomalies, %1 fails to obtain capability values.</source>
        <translation>Network anomalies, %1 fails to obtain capability values.</translation>
    </message>
    <message>
        <source>CCD Parameters</source>
        <translation>CCD Parameters</translation>
    </message>
    <message>
        <source>Failed to initialize the intelligent configuration lib.</source>
        <translation>Failed to initialize the intelligent configuration lib.</translation>
    </message>
    <message>
        <source>Rebooting...</source>
        <translation>Rebooting...</translation>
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
        <translation>Sensitivity </translation>
    </message>
    <message>
        <source>Whole Area</source>
        <translation>Whole Area</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Delete All</translation>
    </message>
    <message>
        <source>Picture
Settings</source>
        <translation>Picture
Settings</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Schedule</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Motion</translation>
    </message>
    <message>
        <source>Tampering</source>
        <translation>Tampering</translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation>Video Loss</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacy</translation>
    </message>
    <message>
        <source>Host Device</source>
        <translation>Host Device</translation>
    </message>
    <message>
        <source>Smart Device Setting</source>
        <translation>Smart Device Setting</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Mode:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Brightness:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Contrast:</translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation>Saturation:</translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation>Hue:</translation>
    </message>
    <message>
        <source>Sharpness:</source>
        <translation>Sharpness:</translation>
    </message>
    <message>
        <source>Noise Reduction:</source>
        <translation>Noise Reduction:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Advanced</translation>
    </message>
</context>
<context>
    <name>CStreamConfigConnectionPage</name>
    <message>
        <source>Copy to ...</source>
        <translation>Copy to ...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>Protocol:</translation>
    </message>
    <message>
        <source>Camera Type:</source>
        <translation>Camera Type:</translation>
    </message>
    <message>
        <source>Use Stream Media Server</source>
        <translation>Use Stream Media Server</translation>
    </message>
    <message>
        <source>Stream Media Server:</source>
        <translation>Stream Media Server:</translation>
    </message>
    <message>
        <source>Stream Media Servers</source>
        <translation>Stream Media Servers</translation>
    </message>
</context>
<context>
    <name>CStreamConfigCoverPage</name>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>Arm Schedule:</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Audio Warning</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>Email Linkage</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Upload to Center</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>Warning on Monitor</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Trigger Alarm Output</translation>
    </message>
    <message>
        <source>Enable Tampering Detection</source>
        <translation>Enable Tampering Detection</translation>
    </message>
</context>
<context>
    <name>CStreamConfigDisplayPage</name>
    <message>
        <source>Copy to ...</source>
        <translation>Copy to ...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Display Camera Name</source>
        <translation>Display Camera Name</translation>
    </message>
    <message>
        <source>Camera Name:</source>
        <translation>Camera Name:</translation>
    </message>
    <message>
        <source>Display Date</source>
        <translation>Display Date</translation>
    </message>
    <message>
        <source>Date Format:</source>
        <translation>Date Format:</translation>
    </message>
    <message>
        <source>Time Format:</source>
        <translation>Time Format:</translation>
    </message>
    <message>
        <source>Display Week</source>
        <translation>Display Week</translation>
    </message>
    <message>
        <source>OSD Attribute</source>
        <translation>OSD Attribute</translation>
    </message>
    <message>
        <source>OSD Font Size:</source>
        <translation>OSD Font Size:</translation>
    </message>
    <message>
        <source>Enable Privacy Zones</source>
        <translation>Enable Privacy Zones</translation>
    </message>
    <message>
        <source>Text display:</source>
        <translation>Text display:</translation>
    </message>
</context>
<context>
    <name>CStreamConfigMotionPage</name>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Enable Motion Detection</source>
        <translation>Enable Motion Detection</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>Arm Schedule:</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Audio Warning</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>Email Linkage</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Upload to Center</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>Warning on Monitor</translation>
    </message>
    <message>
        <source>Upload Picture To FTP</source>
        <translation>Upload Picture To FTP</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Trigger Alarm Output</translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation>Trigger Recording</translation>
    </message>
</context>
<context>
    <name>CStreamConfigPtzPage</name>
    <message>
        <source>Copy to ...</source>
        <translation>Copy to ...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Bits per Second:</source>
        <translation>Bits per Second:</translation>
    </message>
    <message>
        <source>Date Bits:</source>
        <translation>Date Bits:</translation>
    </message>
    <message>
        <source>Stop Bits:</source>
        <translation>Stop Bits:</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>Parity:</translation>
    </message>
    <message>
        <source>Flow Control:</source>
        <translation>Flow Control:</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>Protocol:</translation>
    </message>
    <message>
        <source>PTZ address:</source>
        <translation>PTZ address:</translation>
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
        <translation>Advanced</translation>
    </message>
    <message>
        <source>Video elements:</source>
        <translation>Video elements:</translation>
    </message>
    <message>
        <source>Camera Information:</source>
        <translation>Camera Information:</translation>
    </message>
    <message>
        <source>Interface Type:</source>
        <translation>Interface Type:</translation>
    </message>
    <message>
        <source>Main Image Quality:</source>
        <translation>Main Image Quality:</translation>
    </message>
    <message>
        <source>Main Stream(Normal):</source>
        <translation>Main Stream(Normal):</translation>
    </message>
    <message>
        <source>File Size Per Day:</source>
        <translation>File Size Per Day:</translation>
    </message>
    <message>
        <source>Sub Image Quality:</source>
        <translation>Sub Image Quality:</translation>
    </message>
    <message>
        <source>Sub Stream:</source>
        <translation>Sub Stream:</translation>
    </message>
    <message>
        <source>Enable event param</source>
        <translation>Enable event param</translation>
    </message>
    <message>
        <source>Event Image Quality:</source>
        <translation>Event Image Quality:</translation>
    </message>
    <message>
        <source>Main Stream(Event):</source>
        <translation>Main Stream(Event):</translation>
    </message>
    <message>
        <source>Audio elements:</source>
        <translation>Audio elements:</translation>
    </message>
    <message>
        <source>Audio Encode Type:</source>
        <translation>Audio Encode Type:</translation>
    </message>
    <message>
        <source>Audio Input Type:</source>
        <translation>Audio Input Type:</translation>
    </message>
    <message>
        <source>Copy to ...</source>
        <translation>Copy to ...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>CStreamConfigSchedulePage</name>
    <message>
        <source>Advanced</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>Copy to ...</source>
        <translation>Copy to ...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Use DVR</source>
        <translation>Use DVR</translation>
    </message>
    <message>
        <source>Record schedule:</source>
        <translation>Record schedule:</translation>
    </message>
    <message>
        <source>Use NVR</source>
        <translation>Use NVR</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>NVR Management</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Snapshot</translation>
    </message>
    <message>
        <source>Snapshot schedule:</source>
        <translation>Snapshot schedule:</translation>
    </message>
</context>
<context>
    <name>CStreamConfigVideoLossPage</name>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>Arm Schedule:</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Audio Warning</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>Email Linkage</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Upload to Center</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>Warning on Monitor</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Trigger Alarm Output</translation>
    </message>
    <message>
        <source>Enable Video Loss Detection</source>
        <translation>Enable Video Loss Detection</translation>
    </message>
</context>
<context>
    <name>CStreamConfigLogic</name>
    <message>
        <source>Quality configuration</source>
        <translation>Quality configuration</translation>
    </message>
    <message>
        <source>Network Connection configuration</source>
        <translation>Network Connection configuration</translation>
    </message>
    <message>
        <source>Motion Detection configuration</source>
        <translation>Motion Detection configuration</translation>
    </message>
    <message>
        <source>Tampering Detection configuration</source>
        <translation>Tampering Detection configuration</translation>
    </message>
    <message>
        <source>Video Loss Detection configuration</source>
        <translation>Video Loss Detection configuration</translation>
    </message>
    <message>
        <source>OSD configuration</source>
        <translation>OSD configuration</translation>
    </message>
    <message>
        <source>Text Display configuration</source>
        <translation>Text Display configuration</translation>
    </message>
    <message>
        <source>Privacy Zone configuration</source>
        <translation>Privacy Zone configuration</translation>
    </message>
    <message>
        <source>PTZ configuration</source>
        <translation>PTZ configuration</translation>
    </message>
    <message>
        <source>Record configuration</source>
        <translation>Record configuration</translation>
    </message>
</context>
<context>
    <name>CStreamPreviewWnd</name>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>Get stream failed, begin reconnect.</translation>
    </message>
    <message>
        <source>Reconnect successful.</source>
        <translation>Reconnect successful.</translation>
    </message>
    <message>
        <source>logins failed.</source>
        <translation>logins failed.</translation>
    </message>
</context>
<context>
    <name>CSystemOptionWidget</name>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Alarm Sound</source>
        <translation>Alarm Sound</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>TV Wall Dwell Time:</source>
        <translation>TV Wall Dwell Time:</translation>
    </message>
    <message>
        <source>Log Expire After:</source>
        <translation>Log Expire After:</translation>
    </message>
    <message>
        <source>Display Scale:</source>
        <translation>Display Scale:</translation>
    </message>
    <message>
        <source>Instant Playback Time:</source>
        <translation>Instant Playback Time:</translation>
    </message>
    <message>
        <source>COM Joystick:</source>
        <translation>COM Joystick:</translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation>Image Quality:</translation>
    </message>
    <message>
        <source>Network Performance:</source>
        <translation>Network Performance:</translation>
    </message>
    <message>
        <source>CPU Performance:</source>
        <translation>CPU Performance:</translation>
    </message>
    <message>
        <source>Enable ToolBar</source>
        <translation>Enable ToolBar</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>Automatic Login</translation>
    </message>
    <message>
        <source>NVR Playback Priority</source>
        <translation>NVR Playback Priority</translation>
    </message>
    <message>
        <source>Autostart</source>
        <translation>Autostart</translation>
    </message>
    <message>
        <source>Resume Preview</source>
        <translation>Resume Preview</translation>
    </message>
    <message>
        <source>Automatic Synchronize Time:</source>
        <translation>Automatic Synchronize Time:</translation>
    </message>
    <message>
        <source>Switch Stream Automatically</source>
        <translation>Switch Stream Automatically</translation>
    </message>
    <message>
        <source>Video Files Saved to:</source>
        <translation>Video Files Saved to:</translation>
    </message>
    <message>
        <source>Images Saved to:</source>
        <translation>Images Saved to:</translation>
    </message>
    <message>
        <source>Remote Configuration File Saved to:</source>
        <translation>Remote Configuration File Saved to:</translation>
    </message>
    <message>
        <source>Motion:</source>
        <translation>Motion:</translation>
    </message>
    <message>
        <source>Video Abnormal:</source>
        <translation>Video Abnormal:</translation>
    </message>
    <message>
        <source>Alarm Input:</source>
        <translation>Alarm Input:</translation>
    </message>
    <message>
        <source>Device Abnormal:</source>
        <translation>Device Abnormal:</translation>
    </message>
    <message>
        <source>SMTP Server:</source>
        <translation>SMTP Server:</translation>
    </message>
    <message>
        <source>SMTP Port:</source>
        <translation>SMTP Port:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>User Name:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Email From:</source>
        <translation>Email From:</translation>
    </message>
    <message>
        <source>Email To:</source>
        <translation>Email To:</translation>
    </message>
    <message>
        <source>Enable SSL</source>
        <translation>Enable SSL</translation>
    </message>
    <message>
        <source>Test Email</source>
        <translation>Test Email</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>System Option</source>
        <translation>System Option</translation>
    </message>
    <message>
        <source>Configure Email sending/receiving parameters.</source>
        <translation>Configure Email sending/receiving parameters.</translation>
    </message>
    <message>
        <source>5s</source>
        <translation>5s</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10s</translation>
    </message>
    <message>
        <source>20s</source>
        <translation>20s</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30s</translation>
    </message>
    <message>
        <source>1m</source>
        <translation>1m</translation>
    </message>
    <message>
        <source>2m</source>
        <translation>2m</translation>
    </message>
    <message>
        <source>3m</source>
        <translation>3m</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5m</translation>
    </message>
    <message>
        <source>A Week</source>
        <translation>A Week</translation>
    </message>
    <message>
        <source>Hafe A Month</source>
        <translation>Hafe A Month</translation>
    </message>
    <message>
        <source>A Month</source>
        <translation>A Month</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Full Screen</translation>
    </message>
    <message>
        <source>10m</source>
        <translation>10m</translation>
    </message>
    <message>
        <source>Audio Files</source>
        <translation>Audio Files</translation>
    </message>
    <message>
        <source>Open Audio File</source>
        <translation>Open Audio File</translation>
    </message>
    <message>
        <source>SMTP port No. ranges from 1 to 65535.</source>
        <translation>SMTP port No. ranges from 1 to 65535.</translation>
    </message>
    <message>
        <source>SMTP cannot contain the following symbol (&apos;).</source>
        <translation>SMTP cannot contain the following symbol (&apos;).</translation>
    </message>
    <message>
        <source>Name cannot contain the following symbol (&apos;).</source>
        <translation>Name cannot contain the following symbol (&apos;).</translation>
    </message>
    <message>
        <source>Password contain the following symbol (&apos;).</source>
        <translation>Password contain the following symbol (&apos;).</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>Address cannot contain the following symbol (&apos;).</translation>
    </message>
    <message>
        <source>Video files directory space is not enough.</source>
        <translation>Video files directory space is not enough.</translation>
    </message>
    <message>
        <source>Picture files directory space is not enough.</source>
        <translation>Picture files directory space is not enough.</translation>
    </message>
    <message>
        <source>Do you still want to save the path(s)?</source>
        <translation>Do you still want to save the path(s)?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Save failed!</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Save successful.</translation>
    </message>
    <message>
        <source>The video file path modified, please reboot the client.</source>
        <translation>The video file path modified, please reboot the client.</translation>
    </message>
    <message>
        <source>The CPU performance modified, please replay the videos.</source>
        <translation>The CPU performance modified, please replay the videos.</translation>
    </message>
    <message>
        <source>The network performance modified, please re-preview.</source>
        <translation>The network performance modified, please re-preview.</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>Local Parameters Settings</translation>
    </message>
    <message>
        <source>System configuration restore the default configuration.</source>
        <translation>System configuration restore the default configuration.</translation>
    </message>
    <message>
        <source>Do you want to save the modified system settings?</source>
        <translation>Do you want to save the modified system settings?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>You are required to use user name and password to log in next time</source>
        <translation>You are required to use user name and password to log in next time</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>File does not exist.</translation>
    </message>
    <message>
        <source>Email Test</source>
        <translation>Email Test</translation>
    </message>
    <message>
        <source>Email test send successful.</source>
        <translation>Email test send successful.</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Sending...</translation>
    </message>
    <message>
        <source>Configure general settings of Vantic (TV wall dwell time, log expired time, image quality, etc.).</source>
        <translation>Configure general settings of Vantic (TV wall dwell time, log expired time, image quality, etc.).</translation>
    </message>
    <message>
        <source>Configure the saving path for record files, captured images, remote configuration files, etc.</source>
        <translation>Configure the saving path for record files, captured images, remote configuration files, etc.</translation>
    </message>
    <message>
        <source>Configure alarm sound for motion detection, video abnormal, alarm input and device abnormal.</source>
        <translation>Configure alarm sound for motion detection, video abnormal, alarm input and device abnormal.</translation>
    </message>
</context>
<context>
    <name>CTitleBar</name>
    <message>
        <source>Shrink</source>
        <translation>Shrink</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Expand</translation>
    </message>
</context>
<context>
    <name>CTransactionSet</name>
    <message>
        <source>Card NO.</source>
        <translation>Card NO.</translation>
    </message>
    <message>
        <source>Trade Action</source>
        <translation>Trade Action</translation>
    </message>
    <message>
        <source>Trade amount</source>
        <translation>Trade amount</translation>
    </message>
    <message>
        <source>Serial NO.</source>
        <translation>Serial NO.</translation>
    </message>
    <message>
        <source>InCard</source>
        <translation>InCard</translation>
    </message>
    <message>
        <source>OutCard</source>
        <translation>OutCard</translation>
    </message>
    <message>
        <source>Trigger Channel</source>
        <translation>Trigger Channel</translation>
    </message>
    <message>
        <source>SetTime</source>
        <translation>SetTime</translation>
    </message>
    <message>
        <source>GetStatus</source>
        <translation>GetStatus</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Query</translation>
    </message>
    <message>
        <source>WithDraw</source>
        <translation>WithDraw</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Deposit</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Change Password</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Transfer</translation>
    </message>
    <message>
        <source>Multiplier range is 0 to 255.</source>
        <translation>Multiplier range is 0 to 255.</translation>
    </message>
    <message>
        <source>Extra length range is 0 to 255.</source>
        <translation>Extra length range is 0 to 255.</translation>
    </message>
    <message>
        <source>Fixed length range is 0 to 32.</source>
        <translation>Fixed length range is 0 to 32.</translation>
    </message>
    <message>
        <source>Min value range is 0 to 32.</source>
        <translation>Min value range is 0 to 32.</translation>
    </message>
    <message>
        <source>Max value range is 0 to 32.</source>
        <translation>Max value range is 0 to 32.</translation>
    </message>
    <message>
        <source>X-axis range is 0 to 704.</source>
        <translation>X-axis range is 0 to 704.</translation>
    </message>
    <message>
        <source>Y-axis range is 0 to 544.</source>
        <translation>Y-axis range is 0 to 544.</translation>
    </message>
    <message>
        <source>Hex must be even number, please input again.</source>
        <translation>Hex must be even number, please input again.</translation>
    </message>
    <message>
        <source>Please input valid hex digit.</source>
        <translation>Please input valid hex digit.</translation>
    </message>
    <message>
        <source>Fixed offset cannot be empty.</source>
        <translation>Fixed offset cannot be empty.</translation>
    </message>
    <message>
        <source>Multiplier cannot be empty.</source>
        <translation>Multiplier cannot be empty.</translation>
    </message>
    <message>
        <source>Extra character len cannot be empty.</source>
        <translation>Extra character len cannot be empty.</translation>
    </message>
    <message>
        <source>Fixed cannot be empty.</source>
        <translation>Fixed cannot be empty.</translation>
    </message>
    <message>
        <source>Min cannot be empty.</source>
        <translation>Min cannot be empty.</translation>
    </message>
    <message>
        <source>Max cannot be empty.</source>
        <translation>Max cannot be empty.</translation>
    </message>
    <message>
        <source>Length value cannot be empty.</source>
        <translation>Length value cannot be empty.</translation>
    </message>
    <message>
        <source>Position cannot be empty.</source>
        <translation>Position cannot be empty.</translation>
    </message>
    <message>
        <source>X-axis cannot be empty.</source>
        <translation>X-axis cannot be empty.</translation>
    </message>
    <message>
        <source>Y-axis cannot be empty.</source>
        <translation>Y-axis cannot be empty.</translation>
    </message>
    <message>
        <source>Variable max value should not be less than min value.</source>
        <translation>Variable max value should not be less than min value.</translation>
    </message>
</context>
<context>
    <name>CTransactionSetClass</name>
    <message>
        <source>Main Type:</source>
        <translation>Main Type:</translation>
    </message>
    <message>
        <source>Sub Type:</source>
        <translation>Sub Type:</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Fixed Offset</source>
        <translation>Fixed Offset</translation>
    </message>
    <message>
        <source>Token Offset</source>
        <translation>Token Offset</translation>
    </message>
    <message>
        <source>Token Value:</source>
        <translation>Token Value:</translation>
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
        <translation>Multiplier:</translation>
    </message>
    <message>
        <source>Extra Character Len:</source>
        <translation>Extra Character Len:</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fixed</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variable</translation>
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
        <translation>Termination Character:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Length Value:</source>
        <translation>Length Value:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Position:</translation>
    </message>
    <message>
        <source>Overlay Position</source>
        <translation>Overlay Position</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>X-axis:</source>
        <translation>X-axis:</translation>
    </message>
    <message>
        <source>Y-axis:</source>
        <translation>Y-axis:</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Others</translation>
    </message>
    <message>
        <source>Display Prefix:</source>
        <translation>Display Prefix:</translation>
    </message>
    <message>
        <source>Action Code:</source>
        <translation>Action Code:</translation>
    </message>
</context>
<context>
    <name>CTriggerSet</name>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Time delay range is 0 to 3600.</source>
        <translation>Time delay range is 0 to 3600.</translation>
    </message>
    <message>
        <source>Analog </source>
        <translation>Analog </translation>
    </message>
    <message>
        <source>Time delay cannot be empty.</source>
        <translation>Time delay cannot be empty.</translation>
    </message>
</context>
<context>
    <name>CTriggerSetClass</name>
    <message>
        <source>Trigger Channel</source>
        <translation>Trigger Channel</translation>
    </message>
    <message>
        <source>Enable Time Delay</source>
        <translation>Enable Time Delay</translation>
    </message>
    <message>
        <source>Time delay:</source>
        <translation>Time delay:</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Seconds</translation>
    </message>
</context>
<context>
    <name>CUserConfig</name>
    <message>
        <source>User name cannot be empty.</source>
        <translation>User name cannot be empty.</translation>
    </message>
    <message>
        <source>This user name already exist.</source>
        <translation>This user name already exist.</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>The password you typed do not match.</translation>
    </message>
    <message>
        <source>Register failed!</source>
        <translation>Register failed!</translation>
    </message>
    <message>
        <source>Modify user level failed!</source>
        <translation>Modify user level failed!</translation>
    </message>
    <message>
        <source>Modify user name failed!</source>
        <translation>Modify user name failed!</translation>
    </message>
    <message>
        <source>Modify user password failed!</source>
        <translation>Modify user password failed!</translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation>Modify User</translation>
    </message>
    <message>
        <source>Save succeed!</source>
        <translation>Save succeed!</translation>
    </message>
</context>
<context>
    <name>CUserConfigWidget</name>
    <message>
        <source>Basic info</source>
        <translation>Basic info</translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation>User Type:</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>User Name:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Verify:</source>
        <translation>Verify:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Permissions</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
</context>
<context>
    <name>CUserLoginDialog</name>
    <message>
        <source>The user name &quot;%1&quot; is longer than the %2 bytes a user name may have (it comes from an older or imported database), so the login does not take it. A super user can give it a shorter name in User Management.</source>
        <translation>The user name &quot;%1&quot; is longer than the %2 bytes a user name may have (it comes from an older or imported database), so the login does not take it. A super user can give it a shorter name in User Management.</translation>
    </message>
    <message>
        <source>Please create a super user for login.</source>
        <translation>Please create a super user for login.</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>User Name:</translation>
    </message>
    <message>
        <source>Super User:</source>
        <translation>Super User:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Verification:</source>
        <translation>Verification:</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>Automatic Login</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Register Administrator</source>
        <translation>Register Administrator</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Unlock</translation>
    </message>
    <message>
        <source>User Lock</source>
        <translation>User Lock</translation>
    </message>
    <message>
        <source>User Switch</source>
        <translation>User Switch</translation>
    </message>
    <message>
        <source>Please register super user.</source>
        <translation>Please register super user.</translation>
    </message>
    <message>
        <source>Password you typed do not match.</source>
        <translation>Password you typed do not match.</translation>
    </message>
    <message>
        <source>Failed to register the super user.</source>
        <translation>Failed to register the super user.</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>User Login</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback, do you want to stop it.</source>
        <translation>There is some camera at preview or playback, do you want to stop it.</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>User name cannot be empty.</translation>
    </message>
    <message>
        <source>User does not exist.</source>
        <translation>User does not exist.</translation>
    </message>
    <message>
        <source>Password is incorrect.</source>
        <translation>Password is incorrect.</translation>
    </message>
    <message>
        <source>Login failed.</source>
        <translation>Login failed.</translation>
    </message>
    <message>
        <source>User Logout</source>
        <translation>User Logout</translation>
    </message>
    <message>
        <source>User Unlock</source>
        <translation>User Unlock</translation>
    </message>
</context>
<context>
    <name>CUserManagement</name>
    <message>
        <source>Add User</source>
        <translation>Add User</translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation>Modify User</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Delete User</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected user?</source>
        <translation>Are you sure you want to delete selected user?</translation>
    </message>
</context>
<context>
    <name>CUserManagementClass</name>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
</context>
<context>
    <name>CUserPerModel</name>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
</context>
<context>
    <name>CValidateLineEdit</name>
    <message>
        <source>Input cannot contain any of the following characters:</source>
        <translation>Input cannot contain any of the following characters:</translation>
    </message>
</context>
<context>
    <name>CValidateLineEditEx</name>
    <message>
        <source>Input cannot contain any of the following characters:</source>
        <translation>Input cannot contain any of the following characters:</translation>
    </message>
</context>
<context>
    <name>CVanticApplication</name>
    <message>
        <source>&quot;%1&quot; is missing from the application folder, where the client has run before.
%2</source>
        <translation>&quot;%1&quot; is missing from the application folder, where the client has run before.
%2</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>IPCamera</source>
        <translation>IPCamera</translation>
    </message>
    <message>
        <source>ZeroCamera</source>
        <translation>ZeroCamera</translation>
    </message>
    <message>
        <source>Failed to setup alarm, device name: %s, error code: %d.</source>
        <translation>Failed to setup alarm, device name: %s, error code: %d.</translation>
    </message>
    <message>
        <source>Failed to setup alarm, NVR name: %s, error code: %d.</source>
        <translation>Failed to setup alarm, NVR name: %s, error code: %d.</translation>
    </message>
    <message>
        <source>Failed to setup alarm, decoder name: %s, error code: %d.</source>
        <translation>Failed to setup alarm, decoder name: %s, error code: %d.</translation>
    </message>
    <message>
        <source>Vantic</source>
        <translation>Vantic</translation>
    </message>
    <message>
        <source>Database disk image is malformed, try to repair.</source>
        <translation>Database disk image is malformed, try to repair.</translation>
    </message>
    <message>
        <source>Take effect after reboot.</source>
        <translation>Take effect after reboot.</translation>
    </message>
    <message>
        <source>Database exception occurs, please reinstall the database. code:</source>
        <translation>Database exception occurs, please reinstall the database. code:</translation>
    </message>
    <message>
        <source>Capture a database exception, please restart the program. Error code: %1.</source>
        <translation>Capture a database exception, please restart the program. Error code: %1.</translation>
    </message>
    <message>
        <source>Failed to allocate memory, please restart the program.</source>
        <translation>Failed to allocate memory, please restart the program.</translation>
    </message>
    <message>
        <source>Capture to an unknown error, please restart the program. The first level error code: %1. The second level error code: %2.</source>
        <translation>Capture to an unknown error, please restart the program. The first level error code: %1. The second level error code: %2.</translation>
    </message>
    <message>
        <source>The copy waiting in &quot;maintain/&quot; took its place.</source>
        <translation>The copy waiting in &quot;maintain/&quot; took its place.</translation>
    </message>
    <message>
        <source>The empty database that comes with the client took its place: what was stored in it must be restored from a backup or entered again.</source>
        <translation>The empty database that comes with the client took its place: what was stored in it must be restored from a backup or entered again.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; %2
It was kept as &quot;%3&quot;.
%4</source>
        <translation>&quot;%1&quot; %2
It was kept as &quot;%3&quot;.
%4</translation>
    </message>
    <message>
        <source>is not a database of this client, or part of it is missing.</source>
        <translation>is not a database of this client, or part of it is missing.</translation>
    </message>
    <message>
        <source>is damaged.</source>
        <translation>is damaged.</translation>
    </message>
    <message>
        <source>Database is not existed or read only.</source>
        <translation>Database is not existed or read only.</translation>
    </message>
    <message>
        <source>Database is used by another program.</source>
        <translation>Database is used by another program.</translation>
    </message>
    <message>
        <source>Database cannot be read from the disk.</source>
        <translation>Database cannot be read from the disk.</translation>
    </message>
    <message>
        <source>Sensor Alarm</source>
        <translation>Sensor Alarm</translation>
    </message>
    <message>
        <source>HDD Full Alarm</source>
        <translation>HDD Full Alarm</translation>
    </message>
    <message>
        <source>Video Lost Alarm</source>
        <translation>Video Lost Alarm</translation>
    </message>
    <message>
        <source>Motion Detection Alarm</source>
        <translation>Motion Detection Alarm</translation>
    </message>
    <message>
        <source>HDD Unformatted Alarm</source>
        <translation>HDD Unformatted Alarm</translation>
    </message>
    <message>
        <source>HDD Read/Write Error Alarm</source>
        <translation>HDD Read/Write Error Alarm</translation>
    </message>
    <message>
        <source>Video Tampering Alarm</source>
        <translation>Video Tampering Alarm</translation>
    </message>
    <message>
        <source>Video Standard Mismatch Alarm</source>
        <translation>Video Standard Mismatch Alarm</translation>
    </message>
    <message>
        <source>Illegal Access Alarm</source>
        <translation>Illegal Access Alarm</translation>
    </message>
    <message>
        <source>Video Signal Exception</source>
        <translation>Video Signal Exception</translation>
    </message>
    <message>
        <source>Alarm For Record Error</source>
        <translation>Alarm For Record Error</translation>
    </message>
    <message>
        <source>Array Exception</source>
        <translation>Array Exception</translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch</source>
        <translation>Input/recording resolution mismatch</translation>
    </message>
    <message>
        <source>Unknow alarm</source>
        <translation>Unknow alarm</translation>
    </message>
    <message>
        <source>Pir alarm</source>
        <translation>Pir alarm</translation>
    </message>
    <message>
        <source>Wireless alarm</source>
        <translation>Wireless alarm</translation>
    </message>
    <message>
        <source>Emergency alarm</source>
        <translation>Emergency alarm</translation>
    </message>
    <message>
        <source>Cross armed surface alarm</source>
        <translation>Cross armed surface alarm</translation>
    </message>
    <message>
        <source>Enter alarm</source>
        <translation>Enter alarm</translation>
    </message>
    <message>
        <source>Leave alarm</source>
        <translation>Leave alarm</translation>
    </message>
    <message>
        <source>Intrusion alarm</source>
        <translation>Intrusion alarm</translation>
    </message>
    <message>
        <source>Loitering alarm</source>
        <translation>Loitering alarm</translation>
    </message>
    <message>
        <source>Things take place alarm</source>
        <translation>Things take place alarm</translation>
    </message>
    <message>
        <source>Parking alarm</source>
        <translation>Parking alarm</translation>
    </message>
    <message>
        <source>Rapid motion alarm</source>
        <translation>Rapid motion alarm</translation>
    </message>
    <message>
        <source>People gathering alarm</source>
        <translation>People gathering alarm</translation>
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
        <translation>Full Screen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Open Snapshot File</source>
        <translation>Open Snapshot File</translation>
    </message>
    <message>
        <source>Open Video File</source>
        <translation>Open Video File</translation>
    </message>
    <message>
        <source>Open Log File</source>
        <translation>Open Log File</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;System</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Lock</translation>
    </message>
    <message>
        <source>Switch User</source>
        <translation>Switch User</translation>
    </message>
    <message>
        <source>System Option</source>
        <translation>System Option</translation>
    </message>
    <message>
        <source>Import Client Config File</source>
        <translation>Import Client Config File</translation>
    </message>
    <message>
        <source>Export Client Config File</source>
        <translation>Export Client Config File</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Control Panel</translation>
    </message>
    <message>
        <source>Main View</source>
        <translation>Main View</translation>
    </message>
    <message>
        <source>Emap View</source>
        <translation>Emap View</translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation>Event Search</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Playback</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>Camera Import</source>
        <translation>Camera Import</translation>
    </message>
    <message>
        <source>Camera Config</source>
        <translation>Camera Config</translation>
    </message>
    <message>
        <source>User Management</source>
        <translation>User Management</translation>
    </message>
    <message>
        <source>DVR Management</source>
        <translation>DVR Management</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Broadcast</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>Device Setalarm</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Open Guide</source>
        <translation>Open Guide</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>User Manual</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>NVR Management</translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation>Stream Media Server Management</translation>
    </message>
    <message>
        <source>TV Wall</source>
        <translation>TV Wall</translation>
    </message>
    <message>
        <source>Please Select A Database File</source>
        <translation>Please Select A Database File</translation>
    </message>
    <message>
        <source>Database Files</source>
        <translation>Database Files</translation>
    </message>
    <message>
        <source>Being Imported Into The Database</source>
        <translation>Being Imported Into The Database</translation>
    </message>
    <message>
        <source>Filed to Import the database, not allowed to import this file. </source>
        <translation>Filed to Import the database, not allowed to import this file. </translation>
    </message>
    <message>
        <source>Being imported into the database.</source>
        <translation>Being imported into the database.</translation>
    </message>
    <message>
        <source>Import databases successful. Please restart the software.</source>
        <translation>Import databases successful. Please restart the software.</translation>
    </message>
    <message>
        <source>No Export Configuration File privilege.</source>
        <translation>No Export Configuration File privilege.</translation>
    </message>
    <message>
        <source>Export Database File</source>
        <translation>Export Database File</translation>
    </message>
    <message>
        <source>Config Files</source>
        <translation>Config Files</translation>
    </message>
    <message>
        <source>Being Exported Database</source>
        <translation>Being Exported Database</translation>
    </message>
    <message>
        <source>Export databases successful.</source>
        <translation>Export databases successful.</translation>
    </message>
</context>
<context>
    <name>DataBase</name>
    <message>
        <source>The copy of &quot;%1&quot; waiting in &quot;maintain/&quot; is damaged and was not used.
It was kept as &quot;%2&quot;.</source>
        <translation>The copy of &quot;%1&quot; waiting in &quot;maintain/&quot; is damaged and was not used.
It was kept as &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Failed to replace database, unable to copy database.</source>
        <translation>Failed to replace database, unable to copy database.</translation>
    </message>
    <message>
        <source>Failed to upgrade database, unable to copy database.</source>
        <translation>Failed to upgrade database, unable to copy database.</translation>
    </message>
    <message>
        <source>Failed to upgrade database, error code:</source>
        <translation>Failed to upgrade database, error code:</translation>
    </message>
    <message>
        <source>Failed to copy benchmark database, benchmark database is not existed.</source>
        <translation>Failed to copy benchmark database, benchmark database is not existed.</translation>
    </message>
    <message>
        <source>Failed to copy benchmark database, benchmark database is damaged.</source>
        <translation>Failed to copy benchmark database, benchmark database is damaged.</translation>
    </message>
    <message>
        <source>Failed to copy benchmark database, unable to copy database.</source>
        <translation>Failed to copy benchmark database, unable to copy database.</translation>
    </message>
    <message>
        <source>Requires the application to repair a database.</source>
        <translation>Requires the application to repair a database.</translation>
    </message>
    <message>
        <source>The database could not be repaired, please restore it from a backup.</source>
        <translation>The database could not be repaired, please restore it from a backup.</translation>
    </message>
</context>
<context>
    <name>DecodeDevModel</name>
    <message>
        <source>Nick Name</source>
        <translation>Nick Name</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Serial</translation>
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
        <translation>Alarm Input Number:</translation>
    </message>
    <message>
        <source>Alarm Output Number:</source>
        <translation>Alarm Output Number:</translation>
    </message>
    <message>
        <source>Bits Per Second:</source>
        <translation>Bits Per Second:</translation>
    </message>
    <message>
        <source>Channel Number:</source>
        <translation>Channel Number:</translation>
    </message>
    <message>
        <source>Date Bits:</source>
        <translation>Date Bits:</translation>
    </message>
    <message>
        <source>DecodeConfig</source>
        <translation>DecodeConfig</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>Device Serial No.:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Device Type:</translation>
    </message>
    <message>
        <source>Encode Version:</source>
        <translation>Encode Version:</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Exception</translation>
    </message>
    <message>
        <source>Flow Control:</source>
        <translation>Flow Control:</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Hardware Version:</source>
        <translation>Hardware Version:</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Panel Version:</source>
        <translation>Panel Version:</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>Parity:</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>Process:</translation>
    </message>
    <message>
        <source>RS232 Settings</source>
        <translation>RS232 Settings</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Reboot</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Stop Bits:</source>
        <translation>Stop Bits:</translation>
    </message>
    <message>
        <source>Update Remotely</source>
        <translation>Update Remotely</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>Upgrade File:</source>
        <translation>Upgrade File:</translation>
    </message>
    <message>
        <source>User</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>Version Information</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Working Model:</source>
        <translation>Working Model:</translation>
    </message>
</context>
<context>
    <name>DecoderConfigAlarmPage</name>
    <message>
        <source>Alarm Input Settings</source>
        <translation>Alarm Input Settings</translation>
    </message>
    <message>
        <source>Alarm Input:</source>
        <translation>Alarm Input:</translation>
    </message>
    <message>
        <source>IP Adress:</source>
        <translation>IP Adress:</translation>
    </message>
    <message>
        <source>Alarm Name:</source>
        <translation>Alarm Name:</translation>
    </message>
    <message>
        <source>Alarm Status:</source>
        <translation>Alarm Status:</translation>
    </message>
    <message>
        <source>Enable Alarm Actions</source>
        <translation>Enable Alarm Actions</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>Arm Schedule:</translation>
    </message>
    <message>
        <source>Alarm Schedule settings,maximum 8 time frames pre day</source>
        <translation>Alarm Schedule settings,maximum 8 time frames pre day</translation>
    </message>
    <message>
        <source>Alarm Actions</source>
        <translation>Alarm Actions</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Alarm trigger Mode,Trigger Recording.PTZ Linkage.</source>
        <translation>Alarm trigger Mode,Trigger Recording.PTZ Linkage.</translation>
    </message>
    <message>
        <source>Alarm Output Settings</source>
        <translation>Alarm Output Settings</translation>
    </message>
    <message>
        <source>Alarm Output:</source>
        <translation>Alarm Output:</translation>
    </message>
    <message>
        <source>Delay:</source>
        <translation>Delay:</translation>
    </message>
    <message>
        <source>There are 8time frames each day for arming,the alarm only valid during the time frames.</source>
        <translation>There are 8time frames each day for arming,the alarm only valid during the time frames.</translation>
    </message>
</context>
<context>
    <name>DecoderConfigExceptionPage</name>
    <message>
        <source>Exception Type:</source>
        <translation>Exception Type:</translation>
    </message>
    <message>
        <source>Alarm handle Method</source>
        <translation>Alarm handle Method</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Audio Warning</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Trigger Alarm Output</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Upload to Center</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Alarm Output</translation>
    </message>
</context>
<context>
    <name>DecoderConfigGeneralPage</name>
    <message>
        <source>Device Infomation</source>
        <translation>Device Infomation</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Device Name:</translation>
    </message>
    <message>
        <source>Device No.</source>
        <translation>Device No.</translation>
    </message>
</context>
<context>
    <name>DecoderConfigLogPage</name>
    <message>
        <source>Query Mode:</source>
        <translation>Query Mode:</translation>
    </message>
    <message>
        <source>Main Type:</source>
        <translation>Main Type:</translation>
    </message>
    <message>
        <source>Minor Type:</source>
        <translation>Minor Type:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Start Time:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Stop Time:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
</context>
<context>
    <name>DecoderConfigNetworkPage</name>
    <message>
        <source>Network Settings</source>
        <translation>Network Settings</translation>
    </message>
    <message>
        <source>NIC Type:</source>
        <translation>NIC Type:</translation>
    </message>
    <message>
        <source>Device IP Address:</source>
        <translation>Device IP Address:</translation>
    </message>
    <message>
        <source>Device Port:</source>
        <translation>Device Port:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Subnet Mask:</translation>
    </message>
    <message>
        <source>Default Gateway:</source>
        <translation>Default Gateway:</translation>
    </message>
    <message>
        <source>MAC:</source>
        <translation>MAC:</translation>
    </message>
    <message>
        <source>Obtain Auto</source>
        <translation>Obtain Auto</translation>
    </message>
    <message>
        <source>NTP:</source>
        <translation>NTP:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>DDNS:</source>
        <translation>DDNS:</translation>
    </message>
    <message>
        <source>Advanced:</source>
        <translation>Advanced:</translation>
    </message>
</context>
<context>
    <name>DecoderConfigUserPage</name>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
</context>
<context>
    <name>DeviceConfigAlarmPage</name>
    <message>
        <source>Alarm Input Settings</source>
        <translation>Alarm Input Settings</translation>
    </message>
    <message>
        <source>Alarm Input:</source>
        <translation>Alarm Input:</translation>
    </message>
    <message>
        <source>IP Adress:</source>
        <translation>IP Adress:</translation>
    </message>
    <message>
        <source>Alarm Name:</source>
        <translation>Alarm Name:</translation>
    </message>
    <message>
        <source>Alarm Status:</source>
        <translation>Alarm Status:</translation>
    </message>
    <message>
        <source>Enable Alarm Actions</source>
        <translation>Enable Alarm Actions</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>Arm Schedule:</translation>
    </message>
    <message>
        <source>Alarm Schedule settings,maximum 8 time frames per day.</source>
        <translation>Alarm Schedule settings,maximum 8 time frames per day.</translation>
    </message>
    <message>
        <source>Alarm Actions</source>
        <translation>Alarm Actions</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Alarm trigger Mode,Trigger Recording.PTZ Linkage.</source>
        <translation>Alarm trigger Mode,Trigger Recording.PTZ Linkage.</translation>
    </message>
    <message>
        <source>Other Alarm</source>
        <translation>Other Alarm</translation>
    </message>
    <message>
        <source>Alarm Type:</source>
        <translation>Alarm Type:</translation>
    </message>
    <message>
        <source>Alarm trigger Mode.</source>
        <translation>Alarm trigger Mode.</translation>
    </message>
    <message>
        <source>Alarm Output Settings</source>
        <translation>Alarm Output Settings</translation>
    </message>
    <message>
        <source>Alarm Output:</source>
        <translation>Alarm Output:</translation>
    </message>
    <message>
        <source>Delay:</source>
        <translation>Delay:</translation>
    </message>
    <message>
        <source>There are 8time frames each day for arming,the alarm only valid during the time frames.</source>
        <translation>There are 8time frames each day for arming,the alarm only valid during the time frames.</translation>
    </message>
</context>
<context>
    <name>DeviceConfigAtmPage</name>
    <message>
        <source>ATM Settings</source>
        <translation>ATM Settings</translation>
    </message>
    <message>
        <source>ATM:</source>
        <translation>ATM:</translation>
    </message>
    <message>
        <source>Input Mode:</source>
        <translation>Input Mode:</translation>
    </message>
    <message>
        <source>Network Interception</source>
        <translation>Network Interception</translation>
    </message>
    <message>
        <source>IP Network</source>
        <translation>IP Network</translation>
    </message>
    <message>
        <source>Serial Interception</source>
        <translation>Serial Interception</translation>
    </message>
    <message>
        <source>Serial Network</source>
        <translation>Serial Network</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP Address:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>ATM Type:</source>
        <translation>ATM Type:</translation>
    </message>
    <message>
        <source>Packet Analysis:</source>
        <translation>Packet Analysis:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Transaction information:</source>
        <translation>Transaction information:</translation>
    </message>
    <message>
        <source>Channel Trigger:</source>
        <translation>Channel Trigger:</translation>
    </message>
    <message>
        <source>Enable ATM</source>
        <translation>Enable ATM</translation>
    </message>
</context>
<context>
    <name>DeviceConfigChannelsPage</name>
    <message>
        <source>Analog Channels:</source>
        <translation>Analog Channels:</translation>
    </message>
    <message>
        <source>En/Disable</source>
        <translation>En/Disable</translation>
    </message>
    <message>
        <source>Digital Channels:  </source>
        <translation>Digital Channels:  </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Net Config</source>
        <translation>Net Config</translation>
    </message>
    <message>
        <source>Password Config</source>
        <translation>Password Config</translation>
    </message>
    <message>
        <source>Custom Protocol Manage</source>
        <translation>Custom Protocol Manage</translation>
    </message>
</context>
<context>
    <name>DeviceConfigExceptionPage</name>
    <message>
        <source>Exception Type:</source>
        <translation>Exception Type:</translation>
    </message>
    <message>
        <source>Alarm handle Method</source>
        <translation>Alarm handle Method</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Audio Warning</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Trigger Alarm Output</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Upload to Center</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>Email Linkage</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Alarm Output</translation>
    </message>
</context>
<context>
    <name>DeviceConfigFilesPage</name>
    <message>
        <source>Record File</source>
        <translation>Record File</translation>
    </message>
    <message>
        <source>Snapshot File</source>
        <translation>Snapshot File</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Channel:</translation>
    </message>
    <message>
        <source>Attribute:</source>
        <translation>Attribute:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Start Time:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Stop Time:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Export Picture</source>
        <translation>Export Picture</translation>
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
        <translation>Device Infomation</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Device Name:</translation>
    </message>
    <message>
        <source>Device No.:</source>
        <translation>Device No.:</translation>
    </message>
    <message>
        <source>Record Replace:</source>
        <translation>Record Replace:</translation>
    </message>
    <message>
        <source>Main BNC scale:</source>
        <translation>Main BNC scale:</translation>
    </message>
    <message>
        <source>Spot BNC scale:</source>
        <translation>Spot BNC scale:</translation>
    </message>
    <message>
        <source>Menu Output Mode:</source>
        <translation>Menu Output Mode:</translation>
    </message>
    <message>
        <source>Synchronous IPC</source>
        <translation>Synchronous IPC</translation>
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
        <translation>Disk Raid</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Progress:</translation>
    </message>
    <message>
        <source>%p%</source>
        <translation>%p%</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Storage Mode:</source>
        <translation>Storage Mode:</translation>
    </message>
    <message>
        <source>HDD Group Attribute</source>
        <translation>HDD Group Attribute</translation>
    </message>
    <message>
        <source>Quota</source>
        <translation>Quota</translation>
    </message>
    <message>
        <source>Draw Frame</source>
        <translation>Draw Frame</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>NFS Config</source>
        <translation>NFS Config</translation>
    </message>
    <message>
        <source>Raid Config</source>
        <translation>Raid Config</translation>
    </message>
    <message>
        <source>eSATA/miniSAS Config</source>
        <translation>eSATA/miniSAS Config</translation>
    </message>
    <message>
        <source>Delete Invalid Disk</source>
        <translation>Delete Invalid Disk</translation>
    </message>
    <message>
        <source>Device Log Backup</source>
        <translation>Device Log Backup</translation>
    </message>
</context>
<context>
    <name>DeviceConfigLogPage</name>
    <message>
        <source>Query Mode:</source>
        <translation>Query Mode:</translation>
    </message>
    <message>
        <source>Main Type:</source>
        <translation>Main Type:</translation>
    </message>
    <message>
        <source>Minor Type:</source>
        <translation>Minor Type:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Start Time:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Stop Time:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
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
        <translation>Network Settings</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Mode:</translation>
    </message>
    <message>
        <source>NetWork Fault Tolerant</source>
        <translation>NetWork Fault Tolerant</translation>
    </message>
    <message>
        <source>Load Balancing</source>
        <translation>Load Balancing</translation>
    </message>
    <message>
        <source>Multiple Settings</source>
        <translation>Multiple Settings</translation>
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
        <translation>NIC Type:</translation>
    </message>
    <message>
        <source>Device IP Address:</source>
        <translation>Device IP Address:</translation>
    </message>
    <message>
        <source>Obtain Auto</source>
        <translation>Obtain Auto</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Subnet Mask:</translation>
    </message>
    <message>
        <source>Default Gateway:</source>
        <translation>Default Gateway:</translation>
    </message>
    <message>
        <source>MAC:</source>
        <translation>MAC:</translation>
    </message>
    <message>
        <source>MTU(Byte):</source>
        <translation>MTU(Byte):</translation>
    </message>
    <message>
        <source>Device Port:</source>
        <translation>Device Port:</translation>
    </message>
    <message>
        <source>Multicast:</source>
        <translation>Multicast:</translation>
    </message>
    <message>
        <source>Http Port:</source>
        <translation>Http Port:</translation>
    </message>
    <message>
        <source>Default Route:</source>
        <translation>Default Route:</translation>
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
        <translation>Main NIC:</translation>
    </message>
    <message>
        <source>Rtsp Port:</source>
        <translation>Rtsp Port:</translation>
    </message>
    <message>
        <source>POE:</source>
        <translation>POE:</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Advance</translation>
    </message>
    <message>
        <source>NTP:</source>
        <translation>NTP:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Email:</translation>
    </message>
    <message>
        <source>PPPOE:</source>
        <translation>PPPOE:</translation>
    </message>
    <message>
        <source>DDNS:</source>
        <translation>DDNS:</translation>
    </message>
    <message>
        <source>Wifi:</source>
        <translation>Wifi:</translation>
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
        <translation>Qos:</translation>
    </message>
    <message>
        <source>HTTPS:</source>
        <translation>HTTPS:</translation>
    </message>
    <message>
        <source>Advanced:</source>
        <translation>Advanced:</translation>
    </message>
    <message>
        <source>DST:</source>
        <translation>DST:</translation>
    </message>
</context>
<context>
    <name>DeviceConfigZeroChannelPage</name>
    <message>
        <source>Parameter Settings</source>
        <translation>Parameter Settings</translation>
    </message>
    <message>
        <source>Zero-channel Coding:</source>
        <translation>Zero-channel Coding:</translation>
    </message>
    <message>
        <source>Max Bitrate:</source>
        <translation>Max Bitrate:</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Frame Rate:</translation>
    </message>
    <message>
        <source>Split Screen settings</source>
        <translation>Split Screen settings</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Mode:</translation>
    </message>
    <message>
        <source>Dwell Time:</source>
        <translation>Dwell Time:</translation>
    </message>
    <message>
        <source>Camera Order:</source>
        <translation>Camera Order:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
</context>
<context>
    <name>DeviceModel</name>
    <message>
        <source>Nick Name</source>
        <translation>Nick Name</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Device Serial</source>
        <translation>Device Serial</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>New firmware update is available!</source>
        <translation>New firmware update is available!</translation>
    </message>
    <message>
        <source>Firmware upgrade might take 1 to 5 mins, Please wait...</source>
        <translation>Firmware upgrade might take 1 to 5 mins, Please wait...</translation>
    </message>
</context>
<context>
    <name>DlgAlarmOut</name>
    <message>
        <source>Alarm Output Control</source>
        <translation>Alarm Output Control</translation>
    </message>
</context>
<context>
    <name>GroupComboModel</name>
    <message>
        <source>All Group</source>
        <translation>All Group</translation>
    </message>
</context>
<context>
    <name>LoadLogFile</name>
    <message>
        <source>Log File</source>
        <translation>Log File</translation>
    </message>
    <message>
        <source>Open Log File</source>
        <translation>Open Log File</translation>
    </message>
    <message>
        <source>Log Files (*.xml)</source>
        <translation>Log Files (*.xml)</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Operation Time</source>
        <translation>Operation Time</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>User Name</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>Server Name</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Channel Name</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>Alarm Notation</translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation>Operation time</translation>
    </message>
    <message>
        <source>Major Type</source>
        <translation>Major Type</translation>
    </message>
    <message>
        <source>Minor Type</source>
        <translation>Minor Type</translation>
    </message>
    <message>
        <source>Remote Operator</source>
        <translation>Remote Operator</translation>
    </message>
    <message>
        <source>Local Operator</source>
        <translation>Local Operator</translation>
    </message>
    <message>
        <source>Remote Host Address</source>
        <translation>Remote Host Address</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Log File is not match!</source>
        <translation>Log File is not match!</translation>
    </message>
    <message>
        <source>Remote Log</source>
        <translation>Remote Log</translation>
    </message>
    <message>
        <source>Local Log</source>
        <translation>Local Log</translation>
    </message>
    <message>
        <source> is not exist.</source>
        <translation> is not exist.</translation>
    </message>
    <message>
        <source>The log file could not be read.</source>
        <translation>The log file could not be read.</translation>
    </message>
</context>
<context>
    <name>NVRChannel</name>
    <message>
        <source>Add Channels</source>
        <translation>Add Channels</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Group:</translation>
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
        <translation>Digital Channels:  </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
</context>
<context>
    <name>NVRConfigExceptionPage</name>
    <message>
        <source>Exception Type:</source>
        <translation>Exception Type:</translation>
    </message>
    <message>
        <source>Alarm handle Method</source>
        <translation>Alarm handle Method</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Audio Warning</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Upload to Center</translation>
    </message>
</context>
<context>
    <name>NVRConfigFilesPage</name>
    <message>
        <source>Channel:</source>
        <translation>Channel:</translation>
    </message>
    <message>
        <source>Attribute:</source>
        <translation>Attribute:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Start Time:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Stop Time:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
</context>
<context>
    <name>NVRConfigGeneralPage</name>
    <message>
        <source>Device Infomation</source>
        <translation>Device Infomation</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Device Name:</translation>
    </message>
    <message>
        <source>Device No.</source>
        <translation>Device No.</translation>
    </message>
    <message>
        <source>Record Replace:</source>
        <translation>Record Replace:</translation>
    </message>
</context>
<context>
    <name>NVRConfigHddPage</name>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Progress:</translation>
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
        <translation>Query Mode:</translation>
    </message>
    <message>
        <source>Main Type:</source>
        <translation>Main Type:</translation>
    </message>
    <message>
        <source>Minor Type:</source>
        <translation>Minor Type:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Start Time:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Stop Time:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
</context>
<context>
    <name>NVRConfigNetworkPage</name>
    <message>
        <source>Network Settings</source>
        <translation>Network Settings</translation>
    </message>
    <message>
        <source>NIC Type:</source>
        <translation>NIC Type:</translation>
    </message>
    <message>
        <source>Device IP Address:</source>
        <translation>Device IP Address:</translation>
    </message>
    <message>
        <source>Obtain Auto</source>
        <translation>Obtain Auto</translation>
    </message>
    <message>
        <source>Device Port:</source>
        <translation>Device Port:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Subnet Mask:</translation>
    </message>
    <message>
        <source>Default Gateway:</source>
        <translation>Default Gateway:</translation>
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
        <translation>Settings</translation>
    </message>
    <message>
        <source>DDNS:</source>
        <translation>DDNS:</translation>
    </message>
    <message>
        <source>Advanced:</source>
        <translation>Advanced:</translation>
    </message>
</context>
<context>
    <name>NVRConfigSchedulePage</name>
    <message>
        <source>Channel:</source>
        <translation>Channel:</translation>
    </message>
    <message>
        <source>Schedule:</source>
        <translation>Schedule:</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Copy to</translation>
    </message>
</context>
<context>
    <name>NVRConfigUserPage</name>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
</context>
<context>
    <name>NVRModel</name>
    <message>
        <source>Nick Name</source>
        <translation>Nick Name</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>NVR Serial</source>
        <translation>NVR Serial</translation>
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
        <translation>Copy to:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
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
        <translation>General</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Channels</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Schedule</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>User</source>
        <translation>User</translation>
    </message>
    <message>
        <source>HDD</source>
        <translation>HDD</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Exception</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Device Type:</translation>
    </message>
    <message>
        <source>Channel Number:</source>
        <translation>Channel Number:</translation>
    </message>
    <message>
        <source>HDD Number:</source>
        <translation>HDD Number:</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>Device Serial No.:</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>Version Information</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Encode Version:</source>
        <translation>Encode Version:</translation>
    </message>
    <message>
        <source>Panel Version:</source>
        <translation>Panel Version:</translation>
    </message>
    <message>
        <source>Hardware Version:</source>
        <translation>Hardware Version:</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Reboot</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>OperationLog</name>
    <message>
        <source>Start Preview</source>
        <translation>Start Preview</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>Stop Preview</translation>
    </message>
    <message>
        <source>Preview Snapshot</source>
        <translation>Preview Snapshot</translation>
    </message>
    <message>
        <source>Start Preview Record</source>
        <translation>Start Preview Record</translation>
    </message>
    <message>
        <source>Stop Preview Record</source>
        <translation>Stop Preview Record</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>PTZ Control</translation>
    </message>
    <message>
        <source>Start Voice Talk</source>
        <translation>Start Voice Talk</translation>
    </message>
    <message>
        <source>Stop Voice Talk</source>
        <translation>Stop Voice Talk</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Synchronize Time</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>Start Remote Playback</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>Stop Remote Playback</translation>
    </message>
    <message>
        <source>Start Playback</source>
        <translation>Start Playback</translation>
    </message>
    <message>
        <source>Stop Playback</source>
        <translation>Stop Playback</translation>
    </message>
    <message>
        <source>Start Playback Download</source>
        <translation>Start Playback Download</translation>
    </message>
    <message>
        <source>Stop Playback Download</source>
        <translation>Stop Playback Download</translation>
    </message>
    <message>
        <source>Playback Snapshot</source>
        <translation>Playback Snapshot</translation>
    </message>
    <message>
        <source>Add Map</source>
        <translation>Add Map</translation>
    </message>
    <message>
        <source>Modify Map</source>
        <translation>Modify Map</translation>
    </message>
    <message>
        <source>Remove Map</source>
        <translation>Remove Map</translation>
    </message>
    <message>
        <source>Add hotspot</source>
        <translation>Add hotspot</translation>
    </message>
    <message>
        <source>Modify hotspot</source>
        <translation>Modify hotspot</translation>
    </message>
    <message>
        <source>Remove hotspot</source>
        <translation>Remove hotspot</translation>
    </message>
    <message>
        <source>Add HotZone</source>
        <translation>Add HotZone</translation>
    </message>
    <message>
        <source>Modify HotZone</source>
        <translation>Modify HotZone</translation>
    </message>
    <message>
        <source>Remove HotZone</source>
        <translation>Remove HotZone</translation>
    </message>
    <message>
        <source>Start auto turn</source>
        <translation>Start auto turn</translation>
    </message>
    <message>
        <source>Stop auto turn</source>
        <translation>Stop auto turn</translation>
    </message>
    <message>
        <source>PTZ Preset Operation</source>
        <translation>PTZ Preset Operation</translation>
    </message>
    <message>
        <source>PTZ Track Operation</source>
        <translation>PTZ Track Operation</translation>
    </message>
    <message>
        <source>PTZ Cruise Operation</source>
        <translation>PTZ Cruise Operation</translation>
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
        <translation>%1 already exists.
Do you want to replace it?</translation>
    </message>
    <message>
        <source>Database logic exceptions!</source>
        <translation>Database logic exceptions!</translation>
    </message>
    <message>
        <source>Import the databse field!</source>
        <translation>Import the databse field!</translation>
    </message>
    <message>
        <source>Compare databses field!</source>
        <translation>Compare databses field!</translation>
    </message>
    <message>
        <source>Query the database field!</source>
        <translation>Query the database field!</translation>
    </message>
    <message>
        <source>Device not logged in.</source>
        <translation>Device not logged in.</translation>
    </message>
    <message>
        <source>DNS of Device failure.</source>
        <translation>DNS of Device failure.</translation>
    </message>
    <message>
        <source>Login the Device failed.</source>
        <translation>Login the Device failed.</translation>
    </message>
    <message>
        <source>Invalid input parameters of Device.</source>
        <translation>Invalid input parameters of Device.</translation>
    </message>
    <message>
        <source>Device name can not be repeated, or Device address and port number can not be repeated.</source>
        <translation>Device name can not be repeated, or Device address and port number can not be repeated.</translation>
    </message>
    <message>
        <source>Device name can not be repeated, or Device identifier can not be repeated.</source>
        <translation>Device name can not be repeated, or Device identifier can not be repeated.</translation>
    </message>
    <message>
        <source>Channel index out of range.</source>
        <translation>Channel index out of range.</translation>
    </message>
    <message>
        <source>Device index out of range.</source>
        <translation>Device index out of range.</translation>
    </message>
    <message>
        <source>The device is not encoding equipment.</source>
        <translation>The device is not encoding equipment.</translation>
    </message>
    <message>
        <source>The device already exists.</source>
        <translation>The device already exists.</translation>
    </message>
    <message>
        <source>Invalid input name of Channel.</source>
        <translation>Invalid input name of Channel.</translation>
    </message>
    <message>
        <source>Invalid PTZ Speed.</source>
        <translation>Invalid PTZ Speed.</translation>
    </message>
    <message>
        <source>Preset index out of range.</source>
        <translation>Preset index out of range.</translation>
    </message>
    <message>
        <source>Channel is empty.</source>
        <translation>Channel is empty.</translation>
    </message>
    <message>
        <source>Snapshot failure.</source>
        <translation>Snapshot failure.</translation>
    </message>
    <message>
        <source>Channel does not exist.</source>
        <translation>Channel does not exist.</translation>
    </message>
    <message>
        <source>Camera exist.</source>
        <translation>Camera exist.</translation>
    </message>
    <message>
        <source>Invalid input parameters of Group.</source>
        <translation>Invalid input parameters of Group.</translation>
    </message>
    <message>
        <source>Group index can not same.</source>
        <translation>Group index can not same.</translation>
    </message>
    <message>
        <source>Camera index out of range.</source>
        <translation>Camera index out of range.</translation>
    </message>
    <message>
        <source>Invalid input parameters of camera.</source>
        <translation>Invalid input parameters of camera.</translation>
    </message>
    <message>
        <source>Decoder not logged in.</source>
        <translation>Decoder not logged in.</translation>
    </message>
    <message>
        <source>DNS of Decoder failure.</source>
        <translation>DNS of Decoder failure.</translation>
    </message>
    <message>
        <source>Login the Decoder failed.</source>
        <translation>Login the Decoder failed.</translation>
    </message>
    <message>
        <source>Invalid input parameters of Decoder.</source>
        <translation>Invalid input parameters of Decoder.</translation>
    </message>
    <message>
        <source>Decoder name can not be repeated, or Decoder address and port number can not be repeated.</source>
        <translation>Decoder name can not be repeated, or Decoder address and port number can not be repeated.</translation>
    </message>
    <message>
        <source>Decoder name can not be repeated, or Decoder identifier can not be repeated.</source>
        <translation>Decoder name can not be repeated, or Decoder identifier can not be repeated.</translation>
    </message>
    <message>
        <source>Decoder channel index out of range.</source>
        <translation>Decoder channel index out of range.</translation>
    </message>
    <message>
        <source>Decoder output index out of range.</source>
        <translation>Decoder output index out of range.</translation>
    </message>
    <message>
        <source>Decoder index out of range.</source>
        <translation>Decoder index out of range.</translation>
    </message>
    <message>
        <source>The device is not decoder.</source>
        <translation>The device is not decoder.</translation>
    </message>
    <message>
        <source>The decoder already exists.</source>
        <translation>The decoder already exists.</translation>
    </message>
    <message>
        <source>Invalid input parameters of decoder output.</source>
        <translation>Invalid input parameters of decoder output.</translation>
    </message>
    <message>
        <source>Obtain resolution failure.</source>
        <translation>Obtain resolution failure.</translation>
    </message>
    <message>
        <source>Invalid input parameters of emap.</source>
        <translation>Invalid input parameters of emap.</translation>
    </message>
    <message>
        <source>Invalid input parameters of hot spot.</source>
        <translation>Invalid input parameters of hot spot.</translation>
    </message>
    <message>
        <source>NVR not logged in.</source>
        <translation>NVR not logged in.</translation>
    </message>
    <message>
        <source>DNS of NVR failure.</source>
        <translation>DNS of NVR failure.</translation>
    </message>
    <message>
        <source>Login the NVR failed.</source>
        <translation>Login the NVR failed.</translation>
    </message>
    <message>
        <source>Invalid input parameters of NVR.</source>
        <translation>Invalid input parameters of NVR.</translation>
    </message>
    <message>
        <source>NVR name can not be repeated, or NVR address and port number can not be repeated.</source>
        <translation>NVR name can not be repeated, or NVR address and port number can not be repeated.</translation>
    </message>
    <message>
        <source>NVR name can not be repeated, or NVR identifier can not be repeated.</source>
        <translation>NVR name can not be repeated, or NVR identifier can not be repeated.</translation>
    </message>
    <message>
        <source>NVR index out of range.</source>
        <translation>NVR index out of range.</translation>
    </message>
    <message>
        <source>The device is not NVR.</source>
        <translation>The device is not NVR.</translation>
    </message>
    <message>
        <source>The NVR already exists.</source>
        <translation>The NVR already exists.</translation>
    </message>
    <message>
        <source>Invalid input parameters of stream media server.</source>
        <translation>Invalid input parameters of stream media server.</translation>
    </message>
    <message>
        <source>Stream media server address and port number can not be repeated.</source>
        <translation>Stream media server address and port number can not be repeated.</translation>
    </message>
    <message>
        <source>Invalid setting in the SMTP server address.</source>
        <translation>Invalid setting in the SMTP server address.</translation>
    </message>
    <message>
        <source>Invalid SMTP server login user name.</source>
        <translation>Invalid SMTP server login user name.</translation>
    </message>
    <message>
        <source>Invalid SMTP server password.</source>
        <translation>Invalid SMTP server password.</translation>
    </message>
    <message>
        <source>Invalid email to address.</source>
        <translation>Invalid email to address.</translation>
    </message>
    <message>
        <source>Invalid email from address.</source>
        <translation>Invalid email from address.</translation>
    </message>
    <message>
        <source>Invalid video file path.</source>
        <translation>Invalid video file path.</translation>
    </message>
    <message>
        <source>Invalid snapshot file path.</source>
        <translation>Invalid snapshot file path.</translation>
    </message>
    <message>
        <source>Invalid remote configuration file path.</source>
        <translation>Invalid remote configuration file path.</translation>
    </message>
    <message>
        <source>Invalid motion detection sound file path.</source>
        <translation>Invalid motion detection sound file path.</translation>
    </message>
    <message>
        <source>Invalid video abnormal alarm sound file path.</source>
        <translation>Invalid video abnormal alarm sound file path.</translation>
    </message>
    <message>
        <source>Invalid alarm input alarm sound file path.</source>
        <translation>Invalid alarm input alarm sound file path.</translation>
    </message>
    <message>
        <source>Invalid device abnormal alarm sound file path.</source>
        <translation>Invalid device abnormal alarm sound file path.</translation>
    </message>
    <message>
        <source>Invalid user name.</source>
        <translation>Invalid user name.</translation>
    </message>
    <message>
        <source>Invalid password.</source>
        <translation>Invalid password.</translation>
    </message>
    <message>
        <source>Invalid input user permission.</source>
        <translation>Invalid input user permission.</translation>
    </message>
    <message>
        <source>Input user-level error.</source>
        <translation>Input user-level error.</translation>
    </message>
    <message>
        <source>Without the permission of the user-level.</source>
        <translation>Without the permission of the user-level.</translation>
    </message>
    <message>
        <source>The camera does not exist.</source>
        <translation>The camera does not exist.</translation>
    </message>
    <message>
        <source>The device does not exist.</source>
        <translation>The device does not exist.</translation>
    </message>
    <message>
        <source>Delete the snapshot file failed!</source>
        <translation>Delete the snapshot file failed!</translation>
    </message>
    <message>
        <source>Delete the download/clip file failed!</source>
        <translation>Delete the download/clip file failed!</translation>
    </message>
    <message>
        <source>Need to stop playing.</source>
        <translation>Need to stop playing.</translation>
    </message>
    <message>
        <source>Camera not available.</source>
        <translation>Camera not available.</translation>
    </message>
    <message>
        <source>DVR files lookup failure.</source>
        <translation>DVR files lookup failure.</translation>
    </message>
    <message>
        <source>NVR files lookup failure.</source>
        <translation>NVR files lookup failure.</translation>
    </message>
    <message>
        <source>NAS files lookup failure.</source>
        <translation>NAS files lookup failure.</translation>
    </message>
    <message>
        <source>No play files.</source>
        <translation>No play files.</translation>
    </message>
    <message>
        <source>The player is not initialized.</source>
        <translation>The player is not initialized.</translation>
    </message>
    <message>
        <source>Invalid input parameters of play.</source>
        <translation>Invalid input parameters of play.</translation>
    </message>
    <message>
        <source>Did not start playing.</source>
        <translation>Did not start playing.</translation>
    </message>
    <message>
        <source>Clip failure.</source>
        <translation>Clip failure.</translation>
    </message>
    <message>
        <source>Get stream failure.</source>
        <translation>Get stream failure.</translation>
    </message>
    <message>
        <source>Download failure.</source>
        <translation>Download failure.</translation>
    </message>
    <message>
        <source>Cannot find the file at this time.</source>
        <translation>Cannot find the file at this time.</translation>
    </message>
    <message>
        <source>Open file failed.</source>
        <translation>Open file failed.</translation>
    </message>
    <message>
        <source>Init player failure.</source>
        <translation>Init player failure.</translation>
    </message>
    <message>
        <source>Camera disable or not exists.</source>
        <translation>Camera disable or not exists.</translation>
    </message>
    <message>
        <source>Demuxa no resource.</source>
        <translation>Demuxa no resource.</translation>
    </message>
    <message>
        <source>Alarm Input dose not existed.</source>
        <translation>Alarm Input dose not existed.</translation>
    </message>
    <message>
        <source>The user to cancel the operation.</source>
        <translation>The user to cancel the operation.</translation>
    </message>
    <message>
        <source>Do not find the record label.</source>
        <translation>Do not find the record label.</translation>
    </message>
    <message>
        <source>Insert the record label failed.</source>
        <translation>Insert the record label failed.</translation>
    </message>
    <message>
        <source>Get Framedeck resource failed.</source>
        <translation>Get Framedeck resource failed.</translation>
    </message>
    <message>
        <source>Smart files lookup failed.</source>
        <translation>Smart files lookup failed.</translation>
    </message>
    <message>
        <source>DVR device is offline.</source>
        <translation>DVR device is offline.</translation>
    </message>
    <message>
        <source>NVR device is offline.</source>
        <translation>NVR device is offline.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Unknown error.</translation>
    </message>
    <message>
        <source>Preview module is not inited.</source>
        <translation>Preview module is not inited.</translation>
    </message>
    <message>
        <source>Stream has not been setted to preview module.</source>
        <translation>Stream has not been setted to preview module.</translation>
    </message>
    <message>
        <source>The handle of the window is null.</source>
        <translation>The handle of the window is null.</translation>
    </message>
    <message>
        <source>This window has been previewing.</source>
        <translation>This window has been previewing.</translation>
    </message>
    <message>
        <source>Channel or device is not exist.</source>
        <translation>Channel or device is not exist.</translation>
    </message>
    <message>
        <source>Device is not login or the logining operation is failed.</source>
        <translation>Device is not login or the logining operation is failed.</translation>
    </message>
    <message>
        <source>The address of device is error.</source>
        <translation>The address of device is error.</translation>
    </message>
    <message>
        <source>The head of stream data is error.</source>
        <translation>The head of stream data is error.</translation>
    </message>
    <message>
        <source>Finding the parameterof stream media is failed.</source>
        <translation>Finding the parameterof stream media is failed.</translation>
    </message>
    <message>
        <source>Preview is started by channel mode.</source>
        <translation>Preview is started by channel mode.</translation>
    </message>
    <message>
        <source>Preview is started by stream mode.</source>
        <translation>Preview is started by stream mode.</translation>
    </message>
    <message>
        <source>Getting data from media device is failed.</source>
        <translation>Getting data from media device is failed.</translation>
    </message>
    <message>
        <source>The preview has not been started.</source>
        <translation>The preview has not been started.</translation>
    </message>
    <message>
        <source>The handle is error.</source>
        <translation>The handle is error.</translation>
    </message>
    <message>
        <source>The sound is playing.</source>
        <translation>The sound is playing.</translation>
    </message>
    <message>
        <source>Starting play sound is failed.</source>
        <translation>Starting play sound is failed.</translation>
    </message>
    <message>
        <source>This stream has not been playing sound.</source>
        <translation>This stream has not been playing sound.</translation>
    </message>
    <message>
        <source>Stopping playing sound failed.</source>
        <translation>Stopping playing sound failed.</translation>
    </message>
    <message>
        <source>Record has been started.</source>
        <translation>Record has been started.</translation>
    </message>
    <message>
        <source>Record has not been started.</source>
        <translation>Record has not been started.</translation>
    </message>
    <message>
        <source>This operation is not supported by stream media.</source>
        <translation>This operation is not supported by stream media.</translation>
    </message>
    <message>
        <source>The channel is unavailable.</source>
        <translation>The channel is unavailable.</translation>
    </message>
    <message>
        <source>Do not get to the stream.</source>
        <translation>Do not get to the stream.</translation>
    </message>
    <message>
        <source>Device does not have picture capability set.</source>
        <translation>Device does not have picture capability set.</translation>
    </message>
    <message>
        <source>Construct mail failed.</source>
        <translation>Construct mail failed.</translation>
    </message>
    <message>
        <source>Add accessories failed.</source>
        <translation>Add accessories failed.</translation>
    </message>
    <message>
        <source>Send email failed.</source>
        <translation>Send email failed.</translation>
    </message>
    <message>
        <source>The mail could not be built.</source>
        <translation>The mail could not be built.</translation>
    </message>
    <message>
        <source>The mail server could not be reached or broke the connection.</source>
        <translation>The mail server could not be reached or broke the connection.</translation>
    </message>
    <message>
        <source>No encrypted connection to the mail server could be set up.</source>
        <translation>No encrypted connection to the mail server could be set up.</translation>
    </message>
    <message>
        <source>The mail server&apos;s certificate was not accepted.</source>
        <translation>The mail server&apos;s certificate was not accepted.</translation>
    </message>
    <message>
        <source>The mail server offers no encryption, so the password was not sent.</source>
        <translation>The mail server offers no encryption, so the password was not sent.</translation>
    </message>
    <message>
        <source>The mail server refused the login.</source>
        <translation>The mail server refused the login.</translation>
    </message>
    <message>
        <source>The mail server refused the mail.</source>
        <translation>The mail server refused the mail.</translation>
    </message>
    <message>
        <source>The mail server did not answer in time.</source>
        <translation>The mail server did not answer in time.</translation>
    </message>
    <message>
        <source>The sending was cancelled.</source>
        <translation>The sending was cancelled.</translation>
    </message>
    <message>
        <source>The mail server answered: %1</source>
        <translation>The mail server answered: %1</translation>
    </message>
    <message>
        <source>The mail could not be sent.</source>
        <translation>The mail could not be sent.</translation>
    </message>
    <message>
        <source>Input parameter is invalid.</source>
        <translation>Input parameter is invalid.</translation>
    </message>
    <message>
        <source>Allocate memory failed.</source>
        <translation>Allocate memory failed.</translation>
    </message>
    <message>
        <source>Open the file failed.</source>
        <translation>Open the file failed.</translation>
    </message>
    <message>
        <source>Create thread or event failed.</source>
        <translation>Create thread or event failed.</translation>
    </message>
    <message>
        <source>The file data is unknown.</source>
        <translation>The file data is unknown.</translation>
    </message>
    <message>
        <source>The number of registration connections or the number of  preview connections exceeds the maximum number of SDK supports.</source>
        <translation>The number of registration connections or the number of  preview connections exceeds the maximum number of SDK supports.</translation>
    </message>
    <message>
        <source>Read file failed.</source>
        <translation>Read file failed.</translation>
    </message>
    <message>
        <source>Get file information failed.</source>
        <translation>Get file information failed.</translation>
    </message>
    <message>
        <source>No matching file found.</source>
        <translation>No matching file found.</translation>
    </message>
    <message>
        <source>Can&apos;t move to the specified position.</source>
        <translation>Can&apos;t move to the specified position.</translation>
    </message>
    <message>
        <source>Get stream size failed.</source>
        <translation>Get stream size failed.</translation>
    </message>
    <message>
        <source>Get stream header failed.</source>
        <translation>Get stream header failed.</translation>
    </message>
    <message>
        <source>File dir error.</source>
        <translation>File dir error.</translation>
    </message>
    <message>
        <source>No support version.</source>
        <translation>No support version.</translation>
    </message>
    <message>
        <source>Stream media server init loading error.</source>
        <translation>Stream media server init loading error.</translation>
    </message>
    <message>
        <source>Stream media server error.</source>
        <translation>Stream media server error.</translation>
    </message>
    <message>
        <source>The session is ended.</source>
        <translation>The session is ended.</translation>
    </message>
    <message>
        <source>The query sql is error.</source>
        <translation>The query sql is error.</translation>
    </message>
    <message>
        <source>The database is locked.</source>
        <translation>The database is locked.</translation>
    </message>
    <message>
        <source>Database error.</source>
        <translation>Database error.</translation>
    </message>
    <message>
        <source>Reboot stream media server failed.</source>
        <translation>Reboot stream media server failed.</translation>
    </message>
    <message>
        <source>Get steam media server status failed.</source>
        <translation>Get steam media server status failed.</translation>
    </message>
    <message>
        <source>Network error.</source>
        <translation>Network error.</translation>
    </message>
    <message>
        <source>Create an index management object error.</source>
        <translation>Create an index management object error.</translation>
    </message>
    <message>
        <source>The index management object initialization error.</source>
        <translation>The index management object initialization error.</translation>
    </message>
    <message>
        <source>Need to repair the index.</source>
        <translation>Need to repair the index.</translation>
    </message>
    <message>
        <source>Disk detection of thread creation error.</source>
        <translation>Disk detection of thread creation error.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>The disk is full.</translation>
    </message>
    <message>
        <source>Not initialized.</source>
        <translation>Not initialized.</translation>
    </message>
    <message>
        <source>Frame analysis library error.</source>
        <translation>Frame analysis library error.</translation>
    </message>
    <message>
        <source>Video channel in the video.</source>
        <translation>Video channel in the video.</translation>
    </message>
    <message>
        <source>Video file operation error.</source>
        <translation>Video file operation error.</translation>
    </message>
    <message>
        <source>Parameters are incorrect.</source>
        <translation>Parameters are incorrect.</translation>
    </message>
    <message>
        <source>This name already exist.</source>
        <translation>This name already exist.</translation>
    </message>
    <message>
        <source>The space of hard drive is not enough.</source>
        <translation>The space of hard drive is not enough.</translation>
    </message>
    <message>
        <source>Get hard device information failed.</source>
        <translation>Get hard device information failed.</translation>
    </message>
    <message>
        <source>Can not get enable decode channel!</source>
        <translation>Can not get enable decode channel!</translation>
    </message>
    <message>
        <source>Some errors occur in Database module</source>
        <translation>Some errors occur in Database module</translation>
    </message>
    <message>
        <source>Some errors occur in Information Manager module</source>
        <translation>Some errors occur in Information Manager module</translation>
    </message>
    <message>
        <source>Some errors occur in Playback module</source>
        <translation>Some errors occur in Playback module</translation>
    </message>
    <message>
        <source>Some errors occur in Preview module</source>
        <translation>Some errors occur in Preview module</translation>
    </message>
    <message>
        <source>Some errors occur in Tvwall module</source>
        <translation>Some errors occur in Tvwall module</translation>
    </message>
    <message>
        <source>Some errors occur in Email module</source>
        <translation>Some errors occur in Email module</translation>
    </message>
    <message>
        <source>Some errors occur in record module</source>
        <translation>Some errors occur in record module</translation>
    </message>
    <message>
        <source>Error code is %1.</source>
        <translation>Error code is %1.</translation>
    </message>
    <message>
        <source>Username and password error. Please check the username or password.</source>
        <translation>Username and password error. Please check the username or password.</translation>
    </message>
    <message>
        <source>No privilege. The registered user has no permission to perform the current operation of the device.</source>
        <translation>No privilege. The registered user has no permission to perform the current operation of the device.</translation>
    </message>
    <message>
        <source>SDK is uninitialized. Please call the DLK_Init() interface before calling other interfaces.</source>
        <translation>SDK is uninitialized. Please call the DLK_Init() interface before calling other interfaces.</translation>
    </message>
    <message>
        <source>Channel number error. The device doesn&apos;t have corresponded channel, or this channel has been disabled.</source>
        <translation>Channel number error. The device doesn&apos;t have corresponded channel, or this channel has been disabled.</translation>
    </message>
    <message>
        <source>The number of users connected to the device exceeds the maximum.</source>
        <translation>The number of users connected to the device exceeds the maximum.</translation>
    </message>
    <message>
        <source>Version not match between SDK and device.</source>
        <translation>Version not match between SDK and device.</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>Failed to connect to the device.</translation>
    </message>
    <message>
        <source>Failed to send data to the device.</source>
        <translation>Failed to send data to the device.</translation>
    </message>
    <message>
        <source>Failed to receive the data from the device.</source>
        <translation>Failed to receive the data from the device.</translation>
    </message>
    <message>
        <source>Due to a busy device or network, response to the request timeout.</source>
        <translation>Due to a busy device or network, response to the request timeout.</translation>
    </message>
    <message>
        <source>The data transmitted is incorrect. The data send to equipment or received from the device error.</source>
        <translation>The data transmitted is incorrect. The data send to equipment or received from the device error.</translation>
    </message>
    <message>
        <source>The called order error.</source>
        <translation>The called order error.</translation>
    </message>
    <message>
        <source>Device command time out.</source>
        <translation>Device command time out.</translation>
    </message>
    <message>
        <source>Serial port number error. When send data to the serial port, the specified serial port does not exist.</source>
        <translation>Serial port number error. When send data to the serial port, the specified serial port does not exist.</translation>
    </message>
    <message>
        <source>Alarm port number error.</source>
        <translation>Alarm port number error.</translation>
    </message>
    <message>
        <source>Parameter error.</source>
        <translation>Parameter error.</translation>
    </message>
    <message>
        <source>Channel is in error status.</source>
        <translation>Channel is in error status.</translation>
    </message>
    <message>
        <source>There is no hard disk.</source>
        <translation>There is no hard disk.</translation>
    </message>
    <message>
        <source>HDD number error. The HDD number does not exist when format the HDD.</source>
        <translation>HDD number error. The HDD number does not exist when format the HDD.</translation>
    </message>
    <message>
        <source>Device hark disk is full.</source>
        <translation>Device hark disk is full.</translation>
    </message>
    <message>
        <source>Device HDD error.</source>
        <translation>Device HDD error.</translation>
    </message>
    <message>
        <source>Device doesn&apos;t support this function.</source>
        <translation>Device doesn&apos;t support this function.</translation>
    </message>
    <message>
        <source>Device is busy. Multi-decoder-dedicated.</source>
        <translation>Device is busy. Multi-decoder-dedicated.</translation>
    </message>
    <message>
        <source>Failed to modify in the device.</source>
        <translation>Failed to modify in the device.</translation>
    </message>
    <message>
        <source>The password inputting format is not correct.</source>
        <translation>The password inputting format is not correct.</translation>
    </message>
    <message>
        <source>Hard disk is formatting, operation cannot be done.</source>
        <translation>Hard disk is formatting, operation cannot be done.</translation>
    </message>
    <message>
        <source>Resources allocation error. Device&apos;s memory may be not enough.</source>
        <translation>Resources allocation error. Device&apos;s memory may be not enough.</translation>
    </message>
    <message>
        <source>Device operation failed.</source>
        <translation>Device operation failed.</translation>
    </message>
    <message>
        <source>The software failed to capture voice or open audio output while doing voice talk or voice broadcasting.</source>
        <translation>The software failed to capture voice or open audio output while doing voice talk or voice broadcasting.</translation>
    </message>
    <message>
        <source>Device is doing voice talk  with other client software.</source>
        <translation>Device is doing voice talk  with other client software.</translation>
    </message>
    <message>
        <source>Time input is not correct.</source>
        <translation>Time input is not correct.</translation>
    </message>
    <message>
        <source>There is no appointed file when playback.</source>
        <translation>There is no appointed file when playback.</translation>
    </message>
    <message>
        <source>Failed to create a file.</source>
        <translation>Failed to create a file.</translation>
    </message>
    <message>
        <source>Failed to open a file.</source>
        <translation>Failed to open a file.</translation>
    </message>
    <message>
        <source>The last operation is not finished.</source>
        <translation>The last operation is not finished.</translation>
    </message>
    <message>
        <source>Failed to get the current play time.</source>
        <translation>Failed to get the current play time.</translation>
    </message>
    <message>
        <source>Failed to play.</source>
        <translation>Failed to play.</translation>
    </message>
    <message>
        <source>The file input format is not correct.</source>
        <translation>The file input format is not correct.</translation>
    </message>
    <message>
        <source>The path is error.</source>
        <translation>The path is error.</translation>
    </message>
    <message>
        <source>Resources allocation error. PC&apos;s memory may be not enough.</source>
        <translation>Resources allocation error. PC&apos;s memory may be not enough.</translation>
    </message>
    <message>
        <source>Sound card mode error. The audio play mode in use does not match the one in configuration.</source>
        <translation>Sound card mode error. The audio play mode in use does not match the one in configuration.</translation>
    </message>
    <message>
        <source>Buffer is not enough.</source>
        <translation>Buffer is not enough.</translation>
    </message>
    <message>
        <source>Failed to establish socket.</source>
        <translation>Failed to establish socket.</translation>
    </message>
    <message>
        <source>Failed to set socket.</source>
        <translation>Failed to set socket.</translation>
    </message>
    <message>
        <source>The user does not exist. Registered User ID has written off or not available.</source>
        <translation>The user does not exist. Registered User ID has written off or not available.</translation>
    </message>
    <message>
        <source>Failed to write on the device&apos;s flash during upgrade.</source>
        <translation>Failed to write on the device&apos;s flash during upgrade.</translation>
    </message>
    <message>
        <source>Failed to upgrade device.</source>
        <translation>Failed to upgrade device.</translation>
    </message>
    <message>
        <source>The decode card is initialed.</source>
        <translation>The decode card is initialed.</translation>
    </message>
    <message>
        <source>The number of login users has reached the maximum number.</source>
        <translation>The number of login users has reached the maximum number.</translation>
    </message>
    <message>
        <source>Failed to get the local PC&apos;s IP or MAC.</source>
        <translation>Failed to get the local PC&apos;s IP or MAC.</translation>
    </message>
    <message>
        <source>The channel of the device did not start coding.</source>
        <translation>The channel of the device did not start coding.</translation>
    </message>
    <message>
        <source>IP address does not match.</source>
        <translation>IP address does not match.</translation>
    </message>
    <message>
        <source>MAC address does not match.</source>
        <translation>MAC address does not match.</translation>
    </message>
    <message>
        <source>Language mismatch. Language of the firmware does not match the language of the device.</source>
        <translation>Language mismatch. Language of the firmware does not match the language of the device.</translation>
    </message>
    <message>
        <source>The number of play channel has reached the maximum number.</source>
        <translation>The number of play channel has reached the maximum number.</translation>
    </message>
    <message>
        <source>There is no enough space to backup file.</source>
        <translation>There is no enough space to backup file.</translation>
    </message>
    <message>
        <source>There is no backup device.</source>
        <translation>There is no backup device.</translation>
    </message>
    <message>
        <source>The bits of picture does not match.</source>
        <translation>The bits of picture does not match.</translation>
    </message>
    <message>
        <source>The dimension is over 128*256.</source>
        <translation>The dimension is over 128*256.</translation>
    </message>
    <message>
        <source>The size of picture is over 100K.</source>
        <translation>The size of picture is over 100K.</translation>
    </message>
    <message>
        <source>Failed to load to the current directory Player SDK.</source>
        <translation>Failed to load to the current directory Player SDK.</translation>
    </message>
    <message>
        <source>Failed to load Cardkit.</source>
        <translation>Failed to load Cardkit.</translation>
    </message>
    <message>
        <source>Sound card is used exclusively by other application.</source>
        <translation>Sound card is used exclusively by other application.</translation>
    </message>
    <message>
        <source>Failed to join the multicast group.</source>
        <translation>Failed to join the multicast group.</translation>
    </message>
    <message>
        <source>Failed to create log file.</source>
        <translation>Failed to create log file.</translation>
    </message>
    <message>
        <source>Failed to bind socket.</source>
        <translation>Failed to bind socket.</translation>
    </message>
    <message>
        <source>Socket is closed.</source>
        <translation>Socket is closed.</translation>
    </message>
    <message>
        <source>The user ID is operating.</source>
        <translation>The user ID is operating.</translation>
    </message>
    <message>
        <source>Failed to listen.</source>
        <translation>Failed to listen.</translation>
    </message>
    <message>
        <source>SDK program exception.</source>
        <translation>SDK program exception.</translation>
    </message>
    <message>
        <source>Write file failed.</source>
        <translation>Write file failed.</translation>
    </message>
    <message>
        <source>Formating read-only HDD is forbidden.</source>
        <translation>Formating read-only HDD is forbidden.</translation>
    </message>
    <message>
        <source>There exist a user with the same name as in the remote user configuration structures.</source>
        <translation>There exist a user with the same name as in the remote user configuration structures.</translation>
    </message>
    <message>
        <source>Device model does not match when importing parameters.</source>
        <translation>Device model does not match when importing parameters.</translation>
    </message>
    <message>
        <source>The language does not match when importing parameters.</source>
        <translation>The language does not match when importing parameters.</translation>
    </message>
    <message>
        <source>The software version does not match when importing parameter.</source>
        <translation>The software version does not match when importing parameter.</translation>
    </message>
    <message>
        <source>IP channel isn&apos;t online when previewing.</source>
        <translation>IP channel isn&apos;t online when previewing.</translation>
    </message>
    <message>
        <source>This record file insert the record label to limit.</source>
        <translation>This record file insert the record label to limit.</translation>
    </message>
    <message>
        <source>Existing name.</source>
        <translation>Existing name.</translation>
    </message>
    <message>
        <source>Number of arrays has reached its limit.</source>
        <translation>Number of arrays has reached its limit.</translation>
    </message>
    <message>
        <source>Number of virtual disks has reached its limit.</source>
        <translation>Number of virtual disks has reached its limit.</translation>
    </message>
    <message>
        <source>Virtual disk slot is full.</source>
        <translation>Virtual disk slot is full.</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is with error status.</source>
        <translation>Physical disk for rebuilding array is with error status.</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is specified as spare drive.</source>
        <translation>Physical disk for rebuilding array is specified as spare drive.</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is not idle.</source>
        <translation>Physical disk for rebuilding array is not idle.</translation>
    </message>
    <message>
        <source>Unable to migrate from the current array type to the new array type.</source>
        <translation>Unable to migrate from the current array type to the new array type.</translation>
    </message>
    <message>
        <source>The migration operation has been paused.</source>
        <translation>The migration operation has been paused.</translation>
    </message>
    <message>
        <source>The migration operation has been canceled.</source>
        <translation>The migration operation has been canceled.</translation>
    </message>
    <message>
        <source>Operation failed! Please delete the virtual disk existed in the array first.</source>
        <translation>Operation failed! Please delete the virtual disk existed in the array first.</translation>
    </message>
    <message>
        <source>Target physical disk is part of the virtual disk and is functional.</source>
        <translation>Target physical disk is part of the virtual disk and is functional.</translation>
    </message>
    <message>
        <source>Specified physical disk is assigned to a virtual disk.</source>
        <translation>Specified physical disk is assigned to a virtual disk.</translation>
    </message>
    <message>
        <source>Number of physical disks doesn&apos;t fit the specified RAID level.</source>
        <translation>Number of physical disks doesn&apos;t fit the specified RAID level.</translation>
    </message>
    <message>
        <source>Specified virtual disk is functional.</source>
        <translation>Specified virtual disk is functional.</translation>
    </message>
    <message>
        <source>BGA is running.</source>
        <translation>BGA is running.</translation>
    </message>
    <message>
        <source>Can not create virtual disk with ATAPI drive.</source>
        <translation>Can not create virtual disk with ATAPI drive.</translation>
    </message>
    <message>
        <source>Migration is not necessary.</source>
        <translation>Migration is not necessary.</translation>
    </message>
    <message>
        <source>Physical disks are not of the same type.</source>
        <translation>Physical disks are not of the same type.</translation>
    </message>
    <message>
        <source>No virtual disk exist on the specified array.</source>
        <translation>No virtual disk exist on the specified array.</translation>
    </message>
    <message>
        <source>Disk space is too small to be assigned as spare drive.</source>
        <translation>Disk space is too small to be assigned as spare drive.</translation>
    </message>
    <message>
        <source>Disk is already assigned as a spare drive for an array.</source>
        <translation>Disk is already assigned as a spare drive for an array.</translation>
    </message>
    <message>
        <source>Disk is missing from an array.</source>
        <translation>Disk is missing from an array.</translation>
    </message>
    <message>
        <source>The name is empty.</source>
        <translation>The name is empty.</translation>
    </message>
    <message>
        <source>Parameters Error.</source>
        <translation>Parameters Error.</translation>
    </message>
    <message>
        <source>The physical disk is not available.</source>
        <translation>The physical disk is not available.</translation>
    </message>
    <message>
        <source>The array is not available.</source>
        <translation>The array is not available.</translation>
    </message>
    <message>
        <source>The physical disk number is wrong.</source>
        <translation>The physical disk number is wrong.</translation>
    </message>
    <message>
        <source>The size of virtual disk is too small.</source>
        <translation>The size of virtual disk is too small.</translation>
    </message>
    <message>
        <source>Not existed.</source>
        <translation>Not existed.</translation>
    </message>
    <message>
        <source>The operation is not valid.</source>
        <translation>The operation is not valid.</translation>
    </message>
    <message>
        <source>The array doesn&apos;t work in normal status.</source>
        <translation>The array doesn&apos;t work in normal status.</translation>
    </message>
    <message>
        <source>The device node of the virtual disk doesn&apos;t exist.</source>
        <translation>The device node of the virtual disk doesn&apos;t exist.</translation>
    </message>
    <message>
        <source>No more slot can be added.</source>
        <translation>No more slot can be added.</translation>
    </message>
    <message>
        <source>No virtual disk for the array.</source>
        <translation>No virtual disk for the array.</translation>
    </message>
    <message>
        <source>Invalid slot for the virtual disk.</source>
        <translation>Invalid slot for the virtual disk.</translation>
    </message>
    <message>
        <source>No enough space.</source>
        <translation>No enough space.</translation>
    </message>
    <message>
        <source>Only the array in the normal status can be moved.</source>
        <translation>Only the array in the normal status can be moved.</translation>
    </message>
    <message>
        <source>Disk re-scanning or safe removing.</source>
        <translation>Disk re-scanning or safe removing.</translation>
    </message>
    <message>
        <source>The array with size bigger than 16T is not supported.</source>
        <translation>The array with size bigger than 16T is not supported.</translation>
    </message>
    <message>
        <source>Not enough permissions.</source>
        <translation>Not enough permissions.</translation>
    </message>
    <message>
        <source>Super User</source>
        <translation>Super User</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Cannot find the user manual.</source>
        <translation>Cannot find the user manual.</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>User Login</translation>
    </message>
    <message>
        <source>Database is being upgraded.</source>
        <translation>Database is being upgraded.</translation>
    </message>
    <message>
        <source>Vantic</source>
        <translation>Vantic</translation>
    </message>
    <message>
        <source>Client is already running.</source>
        <translation>Client is already running.</translation>
    </message>
    <message>
        <source>Display resolution less than 1024*768,are you sure to start the program?</source>
        <translation>Display resolution less than 1024*768,are you sure to start the program?</translation>
    </message>
    <message>
        <source>User Logout</source>
        <translation>User Logout</translation>
    </message>
    <message>
        <source>Initializing parameters,Please wait...</source>
        <translation>Initializing parameters,Please wait...</translation>
    </message>
    <message>
        <source>Restore State...</source>
        <translation>Restore State...</translation>
    </message>
    <message>
        <source>Database disk image is malformed, try to repair.</source>
        <translation>Database disk image is malformed, try to repair.</translation>
    </message>
    <message>
        <source>Take effect after reboot.</source>
        <translation>Take effect after reboot.</translation>
    </message>
    <message>
        <source>No email privilege.</source>
        <translation>No email privilege.</translation>
    </message>
    <message>
        <source>Remote Capture</source>
        <translation>Remote Capture</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>Remote Start Recording</translation>
    </message>
    <message>
        <source>Remote Stop Recording</source>
        <translation>Remote Stop Recording</translation>
    </message>
    <message>
        <source>Only support the Remote Recording Files query within one day period.</source>
        <translation>Only support the Remote Recording Files query within one day period.</translation>
    </message>
    <message>
        <source>Device not support NTP config.</source>
        <translation>Device not support NTP config.</translation>
    </message>
    <message>
        <source>Device not support Email config.</source>
        <translation>Device not support Email config.</translation>
    </message>
    <message>
        <source>Device not support DDNS config.</source>
        <translation>Device not support DDNS config.</translation>
    </message>
    <message>
        <source>Device not support Wifi config.</source>
        <translation>Device not support Wifi config.</translation>
    </message>
    <message>
        <source>Device not support Ftp config.</source>
        <translation>Device not support Ftp config.</translation>
    </message>
    <message>
        <source>Device not support SNMP config.</source>
        <translation>Device not support SNMP config.</translation>
    </message>
    <message>
        <source>General Param Configuration</source>
        <translation>General Param Configuration</translation>
    </message>
    <message>
        <source>Scale Param Configuration</source>
        <translation>Scale Param Configuration</translation>
    </message>
    <message>
        <source>Synchronous Param Configuration</source>
        <translation>Synchronous Param Configuration</translation>
    </message>
    <message>
        <source>Menu Output Mode Param Configuration</source>
        <translation>Menu Output Mode Param Configuration</translation>
    </message>
    <message>
        <source>Channel Param Configuration</source>
        <translation>Channel Param Configuration</translation>
    </message>
    <message>
        <source>Net Param Configuration</source>
        <translation>Net Param Configuration</translation>
    </message>
    <message>
        <source>NTP Param Configuration</source>
        <translation>NTP Param Configuration</translation>
    </message>
    <message>
        <source>Email Param Configuration</source>
        <translation>Email Param Configuration</translation>
    </message>
    <message>
        <source>DDNS Param Configuration</source>
        <translation>DDNS Param Configuration</translation>
    </message>
    <message>
        <source>WIFI Param Configuration</source>
        <translation>WIFI Param Configuration</translation>
    </message>
    <message>
        <source>RTSP Param Configuration</source>
        <translation>RTSP Param Configuration</translation>
    </message>
    <message>
        <source>Alarm Out Param Configuration</source>
        <translation>Alarm Out Param Configuration</translation>
    </message>
    <message>
        <source>Alarm Out Holiday Param Configuration</source>
        <translation>Alarm Out Holiday Param Configuration</translation>
    </message>
    <message>
        <source>Alarm In Param Configuration</source>
        <translation>Alarm In Param Configuration</translation>
    </message>
    <message>
        <source>Alarm In Holiday Param Configuration</source>
        <translation>Alarm In Holiday Param Configuration</translation>
    </message>
    <message>
        <source>User Param Configuration</source>
        <translation>User Param Configuration</translation>
    </message>
    <message>
        <source>HDD Param Configuration</source>
        <translation>HDD Param Configuration</translation>
    </message>
    <message>
        <source>NFS Param Configuration</source>
        <translation>NFS Param Configuration</translation>
    </message>
    <message>
        <source>HDD Group Param Configuration</source>
        <translation>HDD Group Param Configuration</translation>
    </message>
    <message>
        <source>HDD Quota Configuration</source>
        <translation>HDD Quota Configuration</translation>
    </message>
    <message>
        <source>Exception Param Configuration</source>
        <translation>Exception Param Configuration</translation>
    </message>
    <message>
        <source>Holiday Param Configuration</source>
        <translation>Holiday Param Configuration</translation>
    </message>
    <message>
        <source>Other Param Configuration</source>
        <translation>Other Param Configuration</translation>
    </message>
    <message>
        <source>Zero Channel Param Configuration</source>
        <translation>Zero Channel Param Configuration</translation>
    </message>
    <message>
        <source>Remote File Query</source>
        <translation>Remote File Query</translation>
    </message>
    <message>
        <source>Remote SnapshotFile Query</source>
        <translation>Remote SnapshotFile Query</translation>
    </message>
    <message>
        <source>No Import Configuration File privilege.</source>
        <translation>No Import Configuration File privilege.</translation>
    </message>
    <message>
        <source>No Export Configuration File privilege.</source>
        <translation>No Export Configuration File privilege.</translation>
    </message>
    <message>
        <source>User number already achieved maximum.</source>
        <translation>User number already achieved maximum.</translation>
    </message>
    <message>
        <source>Can not delete administrator.</source>
        <translation>Can not delete administrator.</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Locked</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Unlocked</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Alarm Input</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Alarm Output</translation>
    </message>
    <message>
        <source>Motion Detection Starts</source>
        <translation>Motion Detection Starts</translation>
    </message>
    <message>
        <source>Motion Detection Stops</source>
        <translation>Motion Detection Stops</translation>
    </message>
    <message>
        <source>Video Tampering Starts</source>
        <translation>Video Tampering Starts</translation>
    </message>
    <message>
        <source>Video Tampering Stops</source>
        <translation>Video Tampering Stops</translation>
    </message>
    <message>
        <source>VCA Alarm Starts</source>
        <translation>VCA Alarm Starts</translation>
    </message>
    <message>
        <source>VCA Alarm Stops</source>
        <translation>VCA Alarm Stops</translation>
    </message>
    <message>
        <source>ITS Alarm Starts</source>
        <translation>ITS Alarm Starts</translation>
    </message>
    <message>
        <source>ITS Alarm Stops</source>
        <translation>ITS Alarm Stops</translation>
    </message>
    <message>
        <source>Wireless Alarm Starts</source>
        <translation>Wireless Alarm Starts</translation>
    </message>
    <message>
        <source>Wireless Alarm Stops</source>
        <translation>Wireless Alarm Stops</translation>
    </message>
    <message>
        <source>Pir Alarm Starts</source>
        <translation>Pir Alarm Starts</translation>
    </message>
    <message>
        <source>Pir Alarm Stops</source>
        <translation>Pir Alarm Stops</translation>
    </message>
    <message>
        <source>Emergency Alarm Starts</source>
        <translation>Emergency Alarm Starts</translation>
    </message>
    <message>
        <source>Emergency Alarm Stops</source>
        <translation>Emergency Alarm Stops</translation>
    </message>
    <message>
        <source>IP Channel Alarm Starts</source>
        <translation>IP Channel Alarm Starts</translation>
    </message>
    <message>
        <source>IP Channel Alarm Stops</source>
        <translation>IP Channel Alarm Stops</translation>
    </message>
    <message>
        <source>Intelligent Device Exception</source>
        <translation>Intelligent Device Exception</translation>
    </message>
    <message>
        <source>Custom Device Operation</source>
        <translation>Custom Device Operation</translation>
    </message>
    <message>
        <source>Video Lost</source>
        <translation>Video Lost</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>Illegal Access</translation>
    </message>
    <message>
        <source>HDD Full</source>
        <translation>HDD Full</translation>
    </message>
    <message>
        <source>HDD Fault</source>
        <translation>HDD Fault</translation>
    </message>
    <message>
        <source>DCD Lost</source>
        <translation>DCD Lost</translation>
    </message>
    <message>
        <source>IP Address Conflict</source>
        <translation>IP Address Conflict</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>Network Broken</translation>
    </message>
    <message>
        <source>Record Fault</source>
        <translation>Record Fault</translation>
    </message>
    <message>
        <source>IPC Link Disconnect</source>
        <translation>IPC Link Disconnect</translation>
    </message>
    <message>
        <source>Video Input Exception</source>
        <translation>Video Input Exception</translation>
    </message>
    <message>
        <source>IPC Address Conflict</source>
        <translation>IPC Address Conflict</translation>
    </message>
    <message>
        <source>Capture Error</source>
        <translation>Capture Error</translation>
    </message>
    <message>
        <source>Video Out Standard Mismatch</source>
        <translation>Video Out Standard Mismatch</translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch</source>
        <translation>Input/recording resolution mismatch</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Turn On</translation>
    </message>
    <message>
        <source>Trun Off</source>
        <translation>Trun Off</translation>
    </message>
    <message>
        <source>Illegal Shutdown</source>
        <translation>Illegal Shutdown</translation>
    </message>
    <message>
        <source>Local Reboot Device</source>
        <translation>Local Reboot Device</translation>
    </message>
    <message>
        <source>Local Login</source>
        <translation>Local Login</translation>
    </message>
    <message>
        <source>Local Logout</source>
        <translation>Local Logout</translation>
    </message>
    <message>
        <source>Local Settings</source>
        <translation>Local Settings</translation>
    </message>
    <message>
        <source>Local Playback by File</source>
        <translation>Local Playback by File</translation>
    </message>
    <message>
        <source>Local Playback by Time</source>
        <translation>Local Playback by Time</translation>
    </message>
    <message>
        <source>Local Start Recording</source>
        <translation>Local Start Recording</translation>
    </message>
    <message>
        <source>Local Stop Recording</source>
        <translation>Local Stop Recording</translation>
    </message>
    <message>
        <source>Local PTZ Control</source>
        <translation>Local PTZ Control</translation>
    </message>
    <message>
        <source>Local Preview</source>
        <translation>Local Preview</translation>
    </message>
    <message>
        <source>Local Configuration Time</source>
        <translation>Local Configuration Time</translation>
    </message>
    <message>
        <source>Local Upgrade</source>
        <translation>Local Upgrade</translation>
    </message>
    <message>
        <source>Local Export Recording Files</source>
        <translation>Local Export Recording Files</translation>
    </message>
    <message>
        <source>Local Formating HDD</source>
        <translation>Local Formating HDD</translation>
    </message>
    <message>
        <source>Local Export Config File</source>
        <translation>Local Export Config File</translation>
    </message>
    <message>
        <source>Local Import Config File</source>
        <translation>Local Import Config File</translation>
    </message>
    <message>
        <source>Local Backup File</source>
        <translation>Local Backup File</translation>
    </message>
    <message>
        <source>Local Lock Recording Files</source>
        <translation>Local Lock Recording Files</translation>
    </message>
    <message>
        <source>Local Unlock Recording Files</source>
        <translation>Local Unlock Recording Files</translation>
    </message>
    <message>
        <source>Manually Clear and Trigger Alarm Locally</source>
        <translation>Manually Clear and Trigger Alarm Locally</translation>
    </message>
    <message>
        <source>Local Add IPC</source>
        <translation>Local Add IPC</translation>
    </message>
    <message>
        <source>Local Delete IPC</source>
        <translation>Local Delete IPC</translation>
    </message>
    <message>
        <source>Local Configure IPC</source>
        <translation>Local Configure IPC</translation>
    </message>
    <message>
        <source>Local Start Backup</source>
        <translation>Local Start Backup</translation>
    </message>
    <message>
        <source>Local Stop Backup</source>
        <translation>Local Stop Backup</translation>
    </message>
    <message>
        <source>Local Backup Start Time</source>
        <translation>Local Backup Start Time</translation>
    </message>
    <message>
        <source>Local Backup End Time</source>
        <translation>Local Backup End Time</translation>
    </message>
    <message>
        <source>Add Local Net Disk</source>
        <translation>Add Local Net Disk</translation>
    </message>
    <message>
        <source>Delete Local Net Disk</source>
        <translation>Delete Local Net Disk</translation>
    </message>
    <message>
        <source>Configure Local Net Disk</source>
        <translation>Configure Local Net Disk</translation>
    </message>
    <message>
        <source>Local Operation: Restore Password</source>
        <translation>Local Operation: Restore Password</translation>
    </message>
    <message>
        <source>Remote Login</source>
        <translation>Remote Login</translation>
    </message>
    <message>
        <source>Remote Logout</source>
        <translation>Remote Logout</translation>
    </message>
    <message>
        <source>Stop Start Recording</source>
        <translation>Stop Start Recording</translation>
    </message>
    <message>
        <source>Establish Transparent Channel</source>
        <translation>Establish Transparent Channel</translation>
    </message>
    <message>
        <source>Disconnect Transparent Channel</source>
        <translation>Disconnect Transparent Channel</translation>
    </message>
    <message>
        <source>Get Parameters Remotely</source>
        <translation>Get Parameters Remotely</translation>
    </message>
    <message>
        <source>Set Parameters Remotely</source>
        <translation>Set Parameters Remotely</translation>
    </message>
    <message>
        <source>Get Status Remotely</source>
        <translation>Get Status Remotely</translation>
    </message>
    <message>
        <source>Arm Software Remotely</source>
        <translation>Arm Software Remotely</translation>
    </message>
    <message>
        <source>Disarm Software Remotely</source>
        <translation>Disarm Software Remotely</translation>
    </message>
    <message>
        <source>Remote Reboot</source>
        <translation>Remote Reboot</translation>
    </message>
    <message>
        <source>Voice Talking Starts</source>
        <translation>Voice Talking Starts</translation>
    </message>
    <message>
        <source>Voice Talking Ends</source>
        <translation>Voice Talking Ends</translation>
    </message>
    <message>
        <source>Remote Upgrade</source>
        <translation>Remote Upgrade</translation>
    </message>
    <message>
        <source>Playback by File Remotely</source>
        <translation>Playback by File Remotely</translation>
    </message>
    <message>
        <source>Playback by Time Remotely</source>
        <translation>Playback by Time Remotely</translation>
    </message>
    <message>
        <source>PTZ Control Remotely</source>
        <translation>PTZ Control Remotely</translation>
    </message>
    <message>
        <source>Remote Format HDD</source>
        <translation>Remote Format HDD</translation>
    </message>
    <message>
        <source>Remote Shutdown</source>
        <translation>Remote Shutdown</translation>
    </message>
    <message>
        <source>Remote Lock File</source>
        <translation>Remote Lock File</translation>
    </message>
    <message>
        <source>Remote Unlock File</source>
        <translation>Remote Unlock File</translation>
    </message>
    <message>
        <source>Remote Export Config File</source>
        <translation>Remote Export Config File</translation>
    </message>
    <message>
        <source>Remote Import Config File</source>
        <translation>Remote Import Config File</translation>
    </message>
    <message>
        <source>Export Recording Files Remotely</source>
        <translation>Export Recording Files Remotely</translation>
    </message>
    <message>
        <source>Remote Manual Alarm</source>
        <translation>Remote Manual Alarm</translation>
    </message>
    <message>
        <source>Remote Add IPC</source>
        <translation>Remote Add IPC</translation>
    </message>
    <message>
        <source>Remote Delete IPC</source>
        <translation>Remote Delete IPC</translation>
    </message>
    <message>
        <source>Remote Configure IPC</source>
        <translation>Remote Configure IPC</translation>
    </message>
    <message>
        <source>Intelligent LIB Restart</source>
        <translation>Intelligent LIB Restart</translation>
    </message>
    <message>
        <source>Add Net Disk Remotely</source>
        <translation>Add Net Disk Remotely</translation>
    </message>
    <message>
        <source>Delete Net Disk Remotely</source>
        <translation>Delete Net Disk Remotely</translation>
    </message>
    <message>
        <source>Configure Net Disk Remotely</source>
        <translation>Configure Net Disk Remotely</translation>
    </message>
    <message>
        <source>Local Operation: Export Picture File</source>
        <translation>Local Operation: Export Picture File</translation>
    </message>
    <message>
        <source>Remote Operation: Export Picture File</source>
        <translation>Remote Operation: Export Picture File</translation>
    </message>
    <message>
        <source>Local Set Auto-Rebuild</source>
        <translation>Local Set Auto-Rebuild</translation>
    </message>
    <message>
        <source>Local Config Hot-Spare Disk</source>
        <translation>Local Config Hot-Spare Disk</translation>
    </message>
    <message>
        <source>Local Create Array</source>
        <translation>Local Create Array</translation>
    </message>
    <message>
        <source>Local Delete Array</source>
        <translation>Local Delete Array</translation>
    </message>
    <message>
        <source>Local Migrate Array</source>
        <translation>Local Migrate Array</translation>
    </message>
    <message>
        <source>Local Rebuild Array</source>
        <translation>Local Rebuild Array</translation>
    </message>
    <message>
        <source>Local Quick Config</source>
        <translation>Local Quick Config</translation>
    </message>
    <message>
        <source>Local Create Virtual Disk</source>
        <translation>Local Create Virtual Disk</translation>
    </message>
    <message>
        <source>Local Delete Virtual Disk</source>
        <translation>Local Delete Virtual Disk</translation>
    </message>
    <message>
        <source>Local Repair Virtual Disk</source>
        <translation>Local Repair Virtual Disk</translation>
    </message>
    <message>
        <source>Local Expand Virtual Disk</source>
        <translation>Local Expand Virtual Disk</translation>
    </message>
    <message>
        <source>Local RAID Adapter Upgrade</source>
        <translation>Local RAID Adapter Upgrade</translation>
    </message>
    <message>
        <source>Remote Set Auto-Rebuild</source>
        <translation>Remote Set Auto-Rebuild</translation>
    </message>
    <message>
        <source>Remote Config Hot-Spare Disk</source>
        <translation>Remote Config Hot-Spare Disk</translation>
    </message>
    <message>
        <source>Remote Create Array</source>
        <translation>Remote Create Array</translation>
    </message>
    <message>
        <source>Remote Delete Array</source>
        <translation>Remote Delete Array</translation>
    </message>
    <message>
        <source>Remote Migrate Array</source>
        <translation>Remote Migrate Array</translation>
    </message>
    <message>
        <source>Remote Rebuild Array</source>
        <translation>Remote Rebuild Array</translation>
    </message>
    <message>
        <source>Remote Quick Config</source>
        <translation>Remote Quick Config</translation>
    </message>
    <message>
        <source>Remote Create Virtual Disk</source>
        <translation>Remote Create Virtual Disk</translation>
    </message>
    <message>
        <source>Remote Delete Virtual Disk</source>
        <translation>Remote Delete Virtual Disk</translation>
    </message>
    <message>
        <source>Remote Repair Virtual Disk</source>
        <translation>Remote Repair Virtual Disk</translation>
    </message>
    <message>
        <source>Remote Expand Virtual Disk</source>
        <translation>Remote Expand Virtual Disk</translation>
    </message>
    <message>
        <source>Remote RAID Adapter Upgrade</source>
        <translation>Remote RAID Adapter Upgrade</translation>
    </message>
    <message>
        <source>Local Operation: Start Capture</source>
        <translation>Local Operation: Start Capture</translation>
    </message>
    <message>
        <source>Local Operation: Stop Capture</source>
        <translation>Local Operation: Stop Capture</translation>
    </message>
    <message>
        <source>Local Operation: Operate Label</source>
        <translation>Local Operation: Operate Label</translation>
    </message>
    <message>
        <source>Remote Operation: Start Capture</source>
        <translation>Remote Operation: Start Capture</translation>
    </message>
    <message>
        <source>Remote Operation: Stop Capture</source>
        <translation>Remote Operation: Stop Capture</translation>
    </message>
    <message>
        <source>Remote Operation: Operate Tag</source>
        <translation>Remote Operation: Operate Tag</translation>
    </message>
    <message>
        <source>HDD Information</source>
        <translation>HDD Information</translation>
    </message>
    <message>
        <source>SMART Information</source>
        <translation>SMART Information</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Start Recording</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Stop Recording</translation>
    </message>
    <message>
        <source>Recording Timeout</source>
        <translation>Recording Timeout</translation>
    </message>
    <message>
        <source>Device Connect the front-end(IPC,etc.)</source>
        <translation>Device Connect the front-end(IPC,etc.)</translation>
    </message>
    <message>
        <source>Device Disconnect the front-end(IPC,etc.)</source>
        <translation>Device Disconnect the front-end(IPC,etc.)</translation>
    </message>
    <message>
        <source>Network HDD Information</source>
        <translation>Network HDD Information</translation>
    </message>
    <message>
        <source>Raid Information</source>
        <translation>Raid Information</translation>
    </message>
    <message>
        <source>Start Capture</source>
        <translation>Start Capture</translation>
    </message>
    <message>
        <source>Stop Capture</source>
        <translation>Stop Capture</translation>
    </message>
    <message>
        <source>Delete Expired Picture Files</source>
        <translation>Delete Expired Picture Files</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Exception</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>Holiday date error!</source>
        <translation>Holiday date error!</translation>
    </message>
    <message>
        <source>The start time should be earlier than  end time.</source>
        <translation>The start time should be earlier than  end time.</translation>
    </message>
    <message>
        <source>The time cross.</source>
        <translation>The time cross.</translation>
    </message>
    <message>
        <source>Test Email successful.</source>
        <translation>Test Email successful.</translation>
    </message>
    <message>
        <source>Please select backup device.</source>
        <translation>Please select backup device.</translation>
    </message>
    <message>
        <source>Backup is complete.</source>
        <translation>Backup is complete.</translation>
    </message>
    <message>
        <source>Remote SnapshotFile Backup</source>
        <translation>Remote SnapshotFile Backup</translation>
    </message>
    <message>
        <source>Remote File Backup</source>
        <translation>Remote File Backup</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Save successful.</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>Reboot successful.</translation>
    </message>
    <message>
        <source>Digital Channels number already achieved maximum.</source>
        <translation>Digital Channels number already achieved maximum.</translation>
    </message>
    <message>
        <source>The start time should be earlier than end time.</source>
        <translation>The start time should be earlier than end time.</translation>
    </message>
    <message>
        <source>No file found!</source>
        <translation>No file found!</translation>
    </message>
    <message>
        <source>Start 3D position failed.</source>
        <translation>Start 3D position failed.</translation>
    </message>
    <message>
        <source>Start recording failed.</source>
        <translation>Start recording failed.</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>Open sound failed.</translation>
    </message>
    <message>
        <source>The disk free space is not enough for recording.</source>
        <translation>The disk free space is not enough for recording.</translation>
    </message>
    <message>
        <source>Please select the physical disk.</source>
        <translation>Please select the physical disk.</translation>
    </message>
    <message>
        <source>Array start to migrate, during the migrate process please do not pull out the physical disks.After migration completes, please reboot the device.</source>
        <translation>Array start to migrate, during the migrate process please do not pull out the physical disks.After migration completes, please reboot the device.</translation>
    </message>
    <message>
        <source>Global Spare Disk</source>
        <translation>Global Spare Disk</translation>
    </message>
    <message>
        <source>Array Spare Disk</source>
        <translation>Array Spare Disk</translation>
    </message>
    <message>
        <source>Raid Disk</source>
        <translation>Raid Disk</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Disk Lost</source>
        <translation>Disk Lost</translation>
    </message>
    <message>
        <source>Out of Line</source>
        <translation>Out of Line</translation>
    </message>
    <message>
        <source>Demotion</source>
        <translation>Demotion</translation>
    </message>
    <message>
        <source>Sub Normal</source>
        <translation>Sub Normal</translation>
    </message>
    <message>
        <source>Foreign</source>
        <translation>Foreign</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Deleted</translation>
    </message>
    <message>
        <source>Out off Line</source>
        <translation>Out off Line</translation>
    </message>
    <message>
        <source>No Task</source>
        <translation>No Task</translation>
    </message>
    <message>
        <source>Task Abort</source>
        <translation>Task Abort</translation>
    </message>
    <message>
        <source>Task Pause</source>
        <translation>Task Pause</translation>
    </message>
    <message>
        <source>Rebuild</source>
        <translation>Rebuild</translation>
    </message>
    <message>
        <source>Check Consistency and Fix</source>
        <translation>Check Consistency and Fix</translation>
    </message>
    <message>
        <source>Check Consistency</source>
        <translation>Check Consistency</translation>
    </message>
    <message>
        <source>Quick Init</source>
        <translation>Quick Init</translation>
    </message>
    <message>
        <source>Background Init</source>
        <translation>Background Init</translation>
    </message>
    <message>
        <source>Migrate</source>
        <translation>Migrate</translation>
    </message>
    <message>
        <source>Foreground Init</source>
        <translation>Foreground Init</translation>
    </message>
    <message>
        <source>Copy Back</source>
        <translation>Copy Back</translation>
    </message>
    <message>
        <source>Dynamic Decode configuration</source>
        <translation>Dynamic Decode configuration</translation>
    </message>
    <message>
        <source>Start Cycle Decode</source>
        <translation>Start Cycle Decode</translation>
    </message>
    <message>
        <source>Start Dynamic Decode</source>
        <translation>Start Dynamic Decode</translation>
    </message>
    <message>
        <source>Stop Dynamic Decode</source>
        <translation>Stop Dynamic Decode</translation>
    </message>
    <message>
        <source>Stop Cycle Decode</source>
        <translation>Stop Cycle Decode</translation>
    </message>
    <message>
        <source>Open Decoding Sound</source>
        <translation>Open Decoding Sound</translation>
    </message>
    <message>
        <source>Stop Decoding Sound</source>
        <translation>Stop Decoding Sound</translation>
    </message>
    <message>
        <source>The disk holding the application folder &quot;%1&quot; is full: %2 MB free, at least %3 MB are needed.
Free space on it. The client keeps running; the alarms and logs it cannot write are held
and written when there is room.</source>
        <translation>The disk holding the application folder &quot;%1&quot; is full: %2 MB free, at least %3 MB are needed.
Free space on it. The client keeps running; the alarms and logs it cannot write are held
and written when there is room.</translation>
    </message>
    <message>
        <source>The disk holding the application folder has room again; what was held is written now.</source>
        <translation>The disk holding the application folder has room again; what was held is written now.</translation>
    </message>
    <message>
        <source>The device reported an error unknown to the client.</source>
        <translation>The device reported an error unknown to the client.</translation>
    </message>
    <message>
        <source>The device did not finish the search in time.</source>
        <translation>The device did not finish the search in time.</translation>
    </message>
    <message>
        <source>The search stopped at the most entries the client takes.</source>
        <translation>The search stopped at the most entries the client takes.</translation>
    </message>
    <message>
        <source>Please stop download tag first.</source>
        <translation>Please stop download tag first.</translation>
    </message>
    <message>
        <source>Start Remote Playback Record</source>
        <translation>Start Remote Playback Record</translation>
    </message>
    <message>
        <source>Stop Remote Playback Record</source>
        <translation>Stop Remote Playback Record</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Camera:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Start Time:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Stop Time:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Some device is proceeding voice talk broadcast or voice talk, please stop first.</source>
        <translation>Some device is proceeding voice talk broadcast or voice talk, please stop first.</translation>
    </message>
    <message>
        <source>No import Configuration File privilege.</source>
        <translation>No import Configuration File privilege.</translation>
    </message>
    <message>
        <source>Remote setting</source>
        <translation>Remote setting</translation>
    </message>
    <message numerus="yes">
        <source>%n stored password(s) of devices and servers were sealed under another user account and cannot be read by this one. Enter them again in the device settings; until then those devices cannot log in. The stored passwords stay as they are until then.</source>
        <translation>
            <numerusform>%n stored password of a device or server was sealed under another user account and cannot be read by this one. Enter it again in the device settings; until then that device cannot log in. The stored password stays as it is until then.</numerusform>
            <numerusform>%n stored passwords of devices and servers were sealed under another user account and cannot be read by this one. Enter them again in the device settings; until then those devices cannot log in. The stored passwords stay as they are until then.</numerusform>
        </translation>
    </message>
    <message>
        <source>Email send success</source>
        <translation>Email send success</translation>
    </message>
    <message>
        <source>Email send failed</source>
        <translation>Email send failed</translation>
    </message>
    <message>
        <source>The e-mail address or account is longer than 63 bytes.</source>
        <translation>The e-mail address or account is longer than 63 bytes.</translation>
    </message>
    <message>
        <source>Email send successful.</source>
        <translation>Email send successful.</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Sending...</translation>
    </message>
    <message>
        <source>These files of the application folder were missing and were put back from the installation:
%1</source>
        <translation>These files of the application folder were missing and were put back from the installation:
%1</translation>
    </message>
    <message>
        <source>These files of the application folder are missing or damaged and could not be put back:
%1
Free space on its disk and start the client again.</source>
        <translation>These files of the application folder are missing or damaged and could not be put back:
%1
Free space on its disk and start the client again.</translation>
    </message>
    <message>
        <source>%1 (the file found is kept as %2)</source>
        <translation>%1 (the file found is kept as %2)</translation>
    </message>
    <message>
        <source>These files of the application folder differed from the installation&apos;s and were replaced by its copies:
%1</source>
        <translation>These files of the application folder differed from the installation&apos;s and were replaced by its copies:
%1</translation>
    </message>
    <message>
        <source>These files of the application folder were cut short (shorter than the installation&apos;s, or ending in zeros:
a copy stopped by a full disk, or a power loss) and were put back from the installation:
%1</source>
        <translation>These files of the application folder were cut short (shorter than the installation&apos;s, or ending in zeros:
a copy stopped by a full disk, or a power loss) and were put back from the installation:
%1</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; of the application folder is a link to &quot;%2&quot;.
The client writes nothing through it, so these of its files, missing or other than the installation&apos;s, were left as they are:
%3</source>
        <translation>The folder &quot;%1&quot; of the application folder is a link to &quot;%2&quot;.
The client writes nothing through it, so these of its files, missing or other than the installation&apos;s, were left as they are:
%3</translation>
    </message>
    <message>
        <source>The installation&apos;s own copies of these files are damaged (they do not match its list of shipped files),
so the application folder&apos;s could not be put back from them:
%1
Install the client again.</source>
        <translation>The installation&apos;s own copies of these files are damaged (they do not match its list of shipped files),
so the application folder&apos;s could not be put back from them:
%1
Install the client again.</translation>
    </message>
</context>
<context>
    <name>RightCheck</name>
    <message>
        <source>No preview privilege.</source>
        <translation>No preview privilege.</translation>
    </message>
    <message>
        <source>No PTZ control privilege.</source>
        <translation>No PTZ control privilege.</translation>
    </message>
    <message>
        <source>No snapshot privilege.</source>
        <translation>No snapshot privilege.</translation>
    </message>
    <message>
        <source>No record privilege.</source>
        <translation>No record privilege.</translation>
    </message>
    <message>
        <source>No camera configure privilege.</source>
        <translation>No camera configure privilege.</translation>
    </message>
    <message>
        <source>No remote playback privilege.</source>
        <translation>No remote playback privilege.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>No remote download privilege.</translation>
    </message>
    <message>
        <source>No playback video file privilege.</source>
        <translation>No playback video file privilege.</translation>
    </message>
    <message>
        <source>No voice talk privilege.</source>
        <translation>No voice talk privilege.</translation>
    </message>
    <message>
        <source>No synchronize time privilege.</source>
        <translation>No synchronize time privilege.</translation>
    </message>
    <message>
        <source>No local snapshot file backup privilege.</source>
        <translation>No local snapshot file backup privilege.</translation>
    </message>
    <message>
        <source>No local record file backup privilege.</source>
        <translation>No local record file backup privilege.</translation>
    </message>
    <message>
        <source>No audio broadcast privilege.</source>
        <translation>No audio broadcast privilege.</translation>
    </message>
    <message>
        <source>No Emap config privilege.</source>
        <translation>No Emap config privilege.</translation>
    </message>
    <message>
        <source>Some camera don&apos;t have preview privilege.</source>
        <translation>Some camera don&apos;t have preview privilege.</translation>
    </message>
    <message>
        <source>Camera don&apos;t have preview privilege.</source>
        <translation>Camera don&apos;t have preview privilege.</translation>
    </message>
</context>
<context>
    <name>SMSConfigUi</name>
    <message>
        <source>Stream Media Server Config</source>
        <translation>Stream Media Server Config</translation>
    </message>
    <message>
        <source>Port Config</source>
        <translation>Port Config</translation>
    </message>
    <message>
        <source>RTSP listen Port:</source>
        <translation>RTSP listen Port:</translation>
    </message>
    <message>
        <source>Private Port:</source>
        <translation>Private Port:</translation>
    </message>
    <message>
        <source>Port pool upper limit:</source>
        <translation>Port pool upper limit:</translation>
    </message>
    <message>
        <source>Port pool lower limit:</source>
        <translation>Port pool lower limit:</translation>
    </message>
    <message>
        <source>Channel Config</source>
        <translation>Channel Config</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Group:</translation>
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
        <translation>Nick Name</translation>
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
        <translation>All</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation>Holiday</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ScheduleFrame</name>
    <message>
        <source>Holiday</source>
        <translation>Holiday</translation>
    </message>
</context>
<context>
    <name>ScheduleWidget</name>
    <message>
        <source>Template %1</source>
        <translation>Template %1</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Continuous</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Command</translation>
    </message>
    <message>
        <source>EventCommand</source>
        <translation>EventCommand</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Motion</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Templates Select</source>
        <translation>Templates Select</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Schedule Capture</source>
        <translation>Schedule Capture</translation>
    </message>
    <message>
        <source>Event Capture</source>
        <translation>Event Capture</translation>
    </message>
    <message>
        <source>Day Template</source>
        <translation>Day Template</translation>
    </message>
    <message>
        <source>Business Day</source>
        <translation>Business Day</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Alarm Template</source>
        <translation>Alarm Template</translation>
    </message>
    <message>
        <source>Template%1</source>
        <translation>Template%1</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Delete All</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Copy to</translation>
    </message>
    <message>
        <source>Templates Edit</source>
        <translation>Templates Edit</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Template name cannot be empty.</source>
        <translation>Template name cannot be empty.</translation>
    </message>
    <message>
        <source>Template name already exist.</source>
        <translation>Template name already exist.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Schedule template was modified, do you want to save now?</source>
        <translation>Schedule template was modified, do you want to save now?</translation>
    </message>
    <message>
        <source>Do you want to change template?</source>
        <translation>Do you want to change template?</translation>
    </message>
</context>
<context>
    <name>Starters</name>
    <message>
        <source>starts preview failed.</source>
        <translation>starts preview failed.</translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 playback, stop playback!</source>
        <translation>Exception occurs while camera %1 playback, stop playback!</translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 download, stop download!</source>
        <translation>Exception occurs while camera %1 download, stop download!</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>Start remote playback failed!</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>Snapshot failed.</translation>
    </message>
</context>
<context>
    <name>StatusMoreWidget</name>
    <message>
        <source>User:</source>
        <translation>User:</translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation>User Type:</translation>
    </message>
    <message>
        <source>Login Time:</source>
        <translation>Login Time:</translation>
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
        <translation>Network</translation>
    </message>
    <message>
        <source>System resource not enough, all preview will stopped.</source>
        <translation>System resource not enough, all preview will stopped.</translation>
    </message>
</context>
<context>
    <name>StreamComboModel</name>
    <message>
        <source>All Camera</source>
        <translation>All Camera</translation>
    </message>
</context>
<context>
    <name>UserModel</name>
    <message>
        <source>Super User</source>
        <translation>Super User</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>User Name</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>All User</source>
        <translation>All User</translation>
    </message>
</context>
<context>
    <name>Vantic</name>
    <message>
        <source>Control
Panel</source>
        <translation>Control
Panel</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Control Panel</translation>
    </message>
    <message>
        <source>Main
View</source>
        <translation>Main
View</translation>
    </message>
    <message>
        <source>Main View</source>
        <translation>Main View</translation>
    </message>
    <message>
        <source>Main View(2)</source>
        <translation>Main View(2)</translation>
    </message>
    <message>
        <source>Main View(3)</source>
        <translation>Main View(3)</translation>
    </message>
    <message>
        <source>Main View(4)</source>
        <translation>Main View(4)</translation>
    </message>
    <message>
        <source>Emap
View</source>
        <translation>Emap
View</translation>
    </message>
    <message>
        <source>Emap View</source>
        <translation>Emap View</translation>
    </message>
    <message>
        <source>Event
Search</source>
        <translation>Event
Search</translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation>Event Search</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Playback</translation>
    </message>
    <message>
        <source>Camera
Import</source>
        <translation>Camera
Import</translation>
    </message>
    <message>
        <source>Camera Import</source>
        <translation>Camera Import</translation>
    </message>
    <message>
        <source>Local
Log Search</source>
        <translation>Local
Log Search</translation>
    </message>
    <message>
        <source>Local Log Search</source>
        <translation>Local Log Search</translation>
    </message>
    <message>
        <source>User
Management</source>
        <translation>User
Management</translation>
    </message>
    <message>
        <source>User Management</source>
        <translation>User Management</translation>
    </message>
    <message>
        <source>Device
Management</source>
        <translation>Device
Management</translation>
    </message>
    <message>
        <source>Device Management</source>
        <translation>Device Management</translation>
    </message>
    <message>
        <source>Camera
Configuration</source>
        <translation>Camera
Configuration</translation>
    </message>
    <message>
        <source>Camera Configuration</source>
        <translation>Camera Configuration</translation>
    </message>
    <message>
        <source>System
Option</source>
        <translation>System
Option</translation>
    </message>
    <message>
        <source>System Option</source>
        <translation>System Option</translation>
    </message>
    <message>
        <source>Alarm
Event</source>
        <translation>Alarm
Event</translation>
    </message>
    <message>
        <source>Alarm Event</source>
        <translation>Alarm Event</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>Stop Preview</translation>
    </message>
    <message>
        <source>Start Preview</source>
        <translation>Start Preview</translation>
    </message>
    <message>
        <source>Set Armed</source>
        <translation>Set Armed</translation>
    </message>
    <message>
        <source>Set Unarmed</source>
        <translation>Set Unarmed</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>PTZ Control</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Snapshot</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Playback Remote File</source>
        <translation>Playback Remote File</translation>
    </message>
    <message>
        <source>Download Remote File</source>
        <translation>Download Remote File</translation>
    </message>
    <message>
        <source>Remote Record</source>
        <translation>Remote Record</translation>
    </message>
    <message>
        <source>Voice Talk</source>
        <translation>Voice Talk</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Synchronize Time</translation>
    </message>
    <message>
        <source>Backup Local Snapshot File</source>
        <translation>Backup Local Snapshot File</translation>
    </message>
    <message>
        <source>Backup Local Record File</source>
        <translation>Backup Local Record File</translation>
    </message>
    <message>
        <source>Device Parameter Configuration</source>
        <translation>Device Parameter Configuration</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Broadcast</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Send Email</translation>
    </message>
    <message>
        <source>Set Record Schedule</source>
        <translation>Set Record Schedule</translation>
    </message>
    <message>
        <source>Group Management</source>
        <translation>Group Management</translation>
    </message>
    <message>
        <source>Close Software</source>
        <translation>Close Software</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>Local Parameters Settings</translation>
    </message>
    <message>
        <source>Emap Parameter Configuration</source>
        <translation>Emap Parameter Configuration</translation>
    </message>
    <message>
        <source>Import | Export Configuration File</source>
        <translation>Import | Export Configuration File</translation>
    </message>
    <message>
        <source>Operator All Logs</source>
        <translation>Operator All Logs</translation>
    </message>
    <message>
        <source>Operator All Users</source>
        <translation>Operator All Users</translation>
    </message>
    <message>
        <source>Operate TVwall</source>
        <translation>Operate TVwall</translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation>Stream Media Server Management</translation>
    </message>
    <message>
        <source>Stream Media Server</source>
        <translation>Stream Media Server</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>NVR Management</translation>
    </message>
    <message>
        <source>Decoder Management</source>
        <translation>Decoder Management</translation>
    </message>
    <message>
        <source>TVwall Parameter Configuration</source>
        <translation>TVwall Parameter Configuration</translation>
    </message>
    <message>
        <source>NVR number already achieved maximum.</source>
        <translation>NVR number already achieved maximum.</translation>
    </message>
    <message>
        <source>NVR
Management</source>
        <translation>NVR
Management</translation>
    </message>
    <message>
        <source>Stream Media
Server</source>
        <translation>Stream Media
Server</translation>
    </message>
    <message>
        <source>TV
Wall</source>
        <translation>TV
Wall</translation>
    </message>
    <message>
        <source>TV Wall</source>
        <translation>TV Wall</translation>
    </message>
</context>
<context>
    <name>Vantic::CDBExportThread</name>
    <message>
        <source>Failed to export the database, can not operate file. </source>
        <translation>Failed to export the database, can not operate file. </translation>
    </message>
    <message>
        <source>Failed to export the database, can not operate dir. </source>
        <translation>Failed to export the database, can not operate dir. </translation>
    </message>
    <message>
        <source>Failed to export the database, database file does not exist. </source>
        <translation>Failed to export the database, database file does not exist. </translation>
    </message>
    <message>
        <source>Failed to export the database, database file are not operated. </source>
        <translation>Failed to export the database, database file are not operated. </translation>
    </message>
    <message>
        <source>Failed to export the database, failed to compress database files. Error code: </source>
        <translation>Failed to export the database, failed to compress database files. Error code: </translation>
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
        <translation>The device did not answer.</translation>
    </message>
    <message>
        <source>The device is still busy with the cancelled request. Please try again later.</source>
        <translation>The device is still busy with the cancelled request. Please try again later.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Cancelled.</translation>
    </message>
    <message>
        <source>The device did not answer. The change may still take effect.</source>
        <translation>The device did not answer. The change may still take effect.</translation>
    </message>
    <message>
        <source>Cancelled before the device answered. The change may still take effect.</source>
        <translation>Cancelled before the device answered. The change may still take effect.</translation>
    </message>
    <message>
        <source>The device is still busy with an earlier request. Nothing was sent.</source>
        <translation>The device is still busy with an earlier request. Nothing was sent.</translation>
    </message>
    <message>
        <source>Cancelled. Nothing was sent to the device.</source>
        <translation>Cancelled. Nothing was sent to the device.</translation>
    </message>
</context>
<context>
    <name>CDeviceConfig</name>
    <message>
        <source>Login failed!</source>
        <translation>Login failed!</translation>
    </message>
    <message>
        <source>Device Parameters</source>
        <translation>Device Parameters</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Please wait...</translation>
    </message>
    <message>
        <source>PTZ Mode</source>
        <translation>PTZ Mode</translation>
    </message>
    <message>
        <source>Alarm Box Mode</source>
        <translation>Alarm Box Mode</translation>
    </message>
    <message>
        <source>HDD Fault</source>
        <translation>HDD Fault</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>Network Broken</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>Illegal Access</translation>
    </message>
    <message>
        <source>Pir Alarm</source>
        <translation>Pir Alarm</translation>
    </message>
    <message>
        <source>Wireless Alarm</source>
        <translation>Wireless Alarm</translation>
    </message>
    <message>
        <source>Emergency Alarm</source>
        <translation>Emergency Alarm</translation>
    </message>
    <message>
        <source>Display device information, </source>
        <translation>Display device information, </translation>
    </message>
    <message>
        <source>Configure general parameters of device </source>
        <translation>Configure general parameters of device </translation>
    </message>
    <message>
        <source>Configure channel parameters of a device </source>
        <translation>Configure channel parameters of a device </translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Reading...</translation>
    </message>
    <message>
        <source>Send:%1kbps</source>
        <translation>Send:%1kbps</translation>
    </message>
    <message>
        <source>Rev:%1kbps</source>
        <translation>Rev:%1kbps</translation>
    </message>
    <message>
        <source>Save failed, Reason:User ID is error.</source>
        <translation>Save failed, Reason:User ID is error.</translation>
    </message>
    <message>
        <source>Save failed, Reason:No privilege.</source>
        <translation>Save failed, Reason:No privilege.</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Saving...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Save failed! Error item:</source>
        <translation>Save failed! Error item:</translation>
    </message>
    <message>
        <source>IPC Password </source>
        <translation>IPC Password </translation>
    </message>
    <message>
        <source>IPC NetConfig </source>
        <translation>IPC NetConfig </translation>
    </message>
    <message>
        <source>Channels </source>
        <translation>Channels </translation>
    </message>
    <message>
        <source>General </source>
        <translation>General </translation>
    </message>
    <message>
        <source>Scaling parameters,device does not support</source>
        <translation>Scaling parameters,device does not support</translation>
    </message>
    <message>
        <source>Scaling parameters</source>
        <translation>Scaling parameters</translation>
    </message>
    <message>
        <source>Synronous </source>
        <translation>Synronous </translation>
    </message>
    <message>
        <source>Custom Protocol Manage</source>
        <translation>Custom Protocol Manage</translation>
    </message>
    <message>
        <source>Poe IP</source>
        <translation>Poe IP</translation>
    </message>
    <message>
        <source>Network </source>
        <translation>Network </translation>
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
        <translation>DST </translation>
    </message>
    <message>
        <source>Email </source>
        <translation>Email </translation>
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
        <translation>HDD Draw Frame</translation>
    </message>
    <message>
        <source>DDNS </source>
        <translation>DDNS </translation>
    </message>
    <message>
        <source>Alarm In </source>
        <translation>Alarm In </translation>
    </message>
    <message>
        <source>Alarm Out </source>
        <translation>Alarm Out </translation>
    </message>
    <message>
        <source>Other Alarm</source>
        <translation>Other Alarm</translation>
    </message>
    <message>
        <source>User </source>
        <translation>User </translation>
    </message>
    <message>
        <source>HDD </source>
        <translation>HDD </translation>
    </message>
    <message>
        <source>eSATA/miniSAS Config </source>
        <translation>eSATA/miniSAS Config </translation>
    </message>
    <message>
        <source>Storage Mode </source>
        <translation>Storage Mode </translation>
    </message>
    <message>
        <source>NFS </source>
        <translation>NFS </translation>
    </message>
    <message>
        <source>HDD Group </source>
        <translation>HDD Group </translation>
    </message>
    <message>
        <source>HDD Quota </source>
        <translation>HDD Quota </translation>
    </message>
    <message>
        <source>Exception </source>
        <translation>Exception </translation>
    </message>
    <message>
        <source>Other </source>
        <translation>Other </translation>
    </message>
    <message>
        <source>Holiday </source>
        <translation>Holiday </translation>
    </message>
    <message>
        <source>ZeroCamera</source>
        <translation>ZeroCamera</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
        <translation>Save successful. The parameters will take effect after rebooting device, reboot now?</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Save successful.</translation>
    </message>
    <message>
        <source>The parameters will take effect after rebooting device, reboot now?</source>
        <translation>The parameters will take effect after rebooting device, reboot now?</translation>
    </message>
    <message>
        <source>Save settings successful. Device is rebooting now...</source>
        <translation>Save settings successful. Device is rebooting now...</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Reboot failed!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Rebooting...</source>
        <translation>Rebooting...</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>Reboot successful.</translation>
    </message>
    <message>
        <source>Device No. range is 1-255.</source>
        <translation>Device No. range is 1-255.</translation>
    </message>
    <message>
        <source>Device name cannot be empty.</source>
        <translation>Device name cannot be empty.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>IP address is not correct.</translation>
    </message>
    <message>
        <source>Device port range is 2000-65535.</source>
        <translation>Device port range is 2000-65535.</translation>
    </message>
    <message>
        <source>Subnet mask address cannot be empty.</source>
        <translation>Subnet mask address cannot be empty.</translation>
    </message>
    <message>
        <source>Subnet mask address is not correct.</source>
        <translation>Subnet mask address is not correct.</translation>
    </message>
    <message>
        <source>Default gateway cannot be empty.</source>
        <translation>Default gateway cannot be empty.</translation>
    </message>
    <message>
        <source>Default gateway is not correct.</source>
        <translation>Default gateway is not correct.</translation>
    </message>
    <message>
        <source>Multicast address is not correct.</source>
        <translation>Multicast address is not correct.</translation>
    </message>
    <message>
        <source>Http port range is 1-65535.</source>
        <translation>Http port range is 1-65535.</translation>
    </message>
    <message>
        <source>Rtsp port range should be 554 or 1024-65535.</source>
        <translation>Rtsp port range should be 554 or 1024-65535.</translation>
    </message>
    <message>
        <source>MTU ranges from 500 to 9676.</source>
        <translation>MTU ranges from 500 to 9676.</translation>
    </message>
    <message>
        <source>The month of DST start time and end time are the same. Operation failed.</source>
        <translation>The month of DST start time and end time are the same. Operation failed.</translation>
    </message>
    <message>
        <source>Do you want to exit the modified settings?</source>
        <translation>Do you want to exit the modified settings?</translation>
    </message>
    <message>
        <source>Do you want to save the modified settings?</source>
        <translation>Do you want to save the modified settings?</translation>
    </message>
    <message>
        <source>Off Line</source>
        <translation>Off Line</translation>
    </message>
    <message>
        <source>Wireless Alarm %1</source>
        <translation>Wireless Alarm %1</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Device No. ranges from 1 to 255.</source>
        <translation>Device No. ranges from 1 to 255.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>Device port ranges from 2000 to 65535.</translation>
    </message>
    <message>
        <source>Http port ranges from 1 to 65535.</source>
        <translation>Http port ranges from 1 to 65535.</translation>
    </message>
    <message>
        <source>Rtsp port ranges from 1024 to 65535 or 554.</source>
        <translation>Rtsp port ranges from 1024 to 65535 or 554.</translation>
    </message>
    <message>
        <source>10M Half-Dup</source>
        <translation>10M Half-Dup</translation>
    </message>
    <message>
        <source>10M Full-Dup</source>
        <translation>10M Full-Dup</translation>
    </message>
    <message>
        <source>100M Half-Dup</source>
        <translation>100M Half-Dup</translation>
    </message>
    <message>
        <source>100M Full-Dup</source>
        <translation>100M Full-Dup</translation>
    </message>
    <message>
        <source>10M/100M/1000M Auto</source>
        <translation>10M/100M/1000M Auto</translation>
    </message>
    <message>
        <source>1000M Full-Dup</source>
        <translation>1000M Full-Dup</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Custom</translation>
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
        <translation>5s</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10s</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30s</translation>
    </message>
    <message>
        <source>1m</source>
        <translation>1m</translation>
    </message>
    <message>
        <source>2m</source>
        <translation>2m</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5m</translation>
    </message>
    <message>
        <source>10m</source>
        <translation>10m</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>HDD Full</source>
        <translation>HDD Full</translation>
    </message>
    <message>
        <source>IP Address Conflict</source>
        <translation>IP Address Conflict</translation>
    </message>
    <message>
        <source>Video Out Standard Mismatch</source>
        <translation>Video Out Standard Mismatch</translation>
    </message>
    <message>
        <source>Video Signal Exception</source>
        <translation>Video Signal Exception</translation>
    </message>
    <message>
        <source>Record | Capture Exception</source>
        <translation>Record | Capture Exception</translation>
    </message>
    <message>
        <source>Array Exception</source>
        <translation>Array Exception</translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch</source>
        <translation>Input/recording resolution mismatch</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Unlocked</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Locked</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Motion</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Alarm | Motion</source>
        <translation>Alarm | Motion</translation>
    </message>
    <message>
        <source>Alarm &amp; Motion</source>
        <translation>Alarm &amp; Motion</translation>
    </message>
    <message>
        <source>Continuous Capture</source>
        <translation>Continuous Capture</translation>
    </message>
    <message>
        <source>PIR Alarm</source>
        <translation>PIR Alarm</translation>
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
        <translation>File Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Start Time</translation>
    </message>
    <message>
        <source>Stop Time</source>
        <translation>Stop Time</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>View</source>
        <translation>View</translation>
    </message>
    <message>
        <source>By Type</source>
        <translation>By Type</translation>
    </message>
    <message>
        <source>By Time</source>
        <translation>By Time</translation>
    </message>
    <message>
        <source>By Type and Time</source>
        <translation>By Type and Time</translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation>Operation time</translation>
    </message>
    <message>
        <source>Major Type</source>
        <translation>Major Type</translation>
    </message>
    <message>
        <source>Minor Type</source>
        <translation>Minor Type</translation>
    </message>
    <message>
        <source>Remote Operator</source>
        <translation>Remote Operator</translation>
    </message>
    <message>
        <source>Local Operator</source>
        <translation>Local Operator</translation>
    </message>
    <message>
        <source>Remote Host Address</source>
        <translation>Remote Host Address</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Channel Name</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>30m</source>
        <translation>30m</translation>
    </message>
    <message>
        <source>60m</source>
        <translation>60m</translation>
    </message>
    <message>
        <source>90m</source>
        <translation>90m</translation>
    </message>
    <message>
        <source>120m</source>
        <translation>120m</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Odd</translation>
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
        <translation>Control Panel</translation>
    </message>
    <message>
        <source>Transparent Channel</source>
        <translation>Transparent Channel</translation>
    </message>
    <message>
        <source>Open Upgrade File</source>
        <translation>Open Upgrade File</translation>
    </message>
    <message>
        <source>Upgrade Files</source>
        <translation>Upgrade Files</translation>
    </message>
    <message>
        <source>HDD No.</source>
        <translation>HDD No.</translation>
    </message>
    <message>
        <source>Disk Driver</source>
        <translation>Disk Driver</translation>
    </message>
    <message>
        <source>Capacity(MB)</source>
        <translation>Capacity(MB)</translation>
    </message>
    <message>
        <source>Free Space(MB)</source>
        <translation>Free Space(MB)</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>HDD Array No.</source>
        <translation>HDD Array No.</translation>
    </message>
    <message>
        <source>Attribute</source>
        <translation>Attribute</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>User Name</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priority</translation>
    </message>
    <message>
        <source> IP Address</source>
        <translation> IP Address</translation>
    </message>
    <message>
        <source> Physical Address</source>
        <translation> Physical Address</translation>
    </message>
    <message>
        <source>%1Kbps</source>
        <translation>%1Kbps</translation>
    </message>
    <message>
        <source>Full Frame</source>
        <translation>Full Frame</translation>
    </message>
    <message>
        <source>No Switch</source>
        <translation>No Switch</translation>
    </message>
    <message>
        <source>20s</source>
        <translation>20s</translation>
    </message>
    <message>
        <source>60s</source>
        <translation>60s</translation>
    </message>
    <message>
        <source>120s</source>
        <translation>120s</translation>
    </message>
    <message>
        <source>300s</source>
        <translation>300s</translation>
    </message>
    <message>
        <source>Device port ranges from 0 to 65535.</source>
        <translation>Device port ranges from 0 to 65535.</translation>
    </message>
    <message>
        <source>including device type, channel number, HDD number, etc.</source>
        <translation>including device type, channel number, HDD number, etc.</translation>
    </message>
    <message>
        <source>(e.g., device name, device number, etc.).</source>
        <translation>(e.g., device name, device number, etc.).</translation>
    </message>
    <message>
        <source>(e.g., enable/disable analog camera, add/modify/delete IP camera, etc.).</source>
        <translation>(e.g., enable/disable analog camera, add/modify/delete IP camera, etc.).</translation>
    </message>
    <message>
        <source>Configure network parameters </source>
        <translation>Configure network parameters </translation>
    </message>
    <message>
        <source>(e.g., IP address, port, etc.).</source>
        <translation>(e.g., IP address, port, etc.).</translation>
    </message>
    <message>
        <source>Configure alarm input/output parameters </source>
        <translation>Configure alarm input/output parameters </translation>
    </message>
    <message>
        <source>(e.g., alarm triggered actions, arming schedule of alarm input/output, etc.).</source>
        <translation>(e.g., alarm triggered actions, arming schedule of alarm input/output, etc.).</translation>
    </message>
    <message>
        <source>Add, modify and delete the user.</source>
        <translation>Add, modify and delete the user.</translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation>Assign operating permission to each user.</translation>
    </message>
    <message>
        <source>Configure HDD parameters.</source>
        <translation>Configure HDD parameters.</translation>
    </message>
    <message>
        <source>Configure the device exception triggered actions for each exception type.</source>
        <translation>Configure the device exception triggered actions for each exception type.</translation>
    </message>
    <message>
        <source>Search and view the record files of a device.</source>
        <translation>Search and view the record files of a device.</translation>
    </message>
    <message>
        <source>Search and view logs.</source>
        <translation>Search and view logs.</translation>
    </message>
    <message>
        <source>Configure other parameters. </source>
        <translation>Configure other parameters. </translation>
    </message>
    <message>
        <source>Zero channel settings.</source>
        <translation>Zero channel settings.</translation>
    </message>
    <message>
        <source>Holiday settings.</source>
        <translation>Holiday settings.</translation>
    </message>
    <message>
        <source>Network Resource Usage.</source>
        <translation>Network Resource Usage.</translation>
    </message>
    <message>
        <source>Configure ATM parameters.</source>
        <translation>Configure ATM parameters.</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Exception</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>Normal Status</source>
        <translation>Normal Status</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Raw</translation>
    </message>
    <message>
        <source>SMART State</source>
        <translation>SMART State</translation>
    </message>
    <message>
        <source>Unmatched</source>
        <translation>Unmatched</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Sleep</translation>
    </message>
    <message>
        <source>Normal and Scalable</source>
        <translation>Normal and Scalable</translation>
    </message>
    <message>
        <source>No HDD Found </source>
        <translation>No HDD Found </translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Hibernation</source>
        <translation>Hibernation</translation>
    </message>
    <message>
        <source>Hibernation Error</source>
        <translation>Hibernation Error</translation>
    </message>
    <message>
        <source>Formatting HDD </source>
        <translation>Formatting HDD </translation>
    </message>
    <message>
        <source>Read-Write</source>
        <translation>Read-Write</translation>
    </message>
    <message>
        <source>Redundant Disk</source>
        <translation>Redundant Disk</translation>
    </message>
    <message>
        <source>Read-only Disk</source>
        <translation>Read-only Disk</translation>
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
        <translation>Virtual Disk</translation>
    </message>
    <message>
        <source>HDD Group Attribute</source>
        <translation>HDD Group Attribute</translation>
    </message>
    <message>
        <source>Quota</source>
        <translation>Quota</translation>
    </message>
    <message>
        <source>Draw Frame</source>
        <translation>Draw Frame</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Raid Switch</source>
        <translation>Raid Switch</translation>
    </message>
    <message>
        <source>Switch of the raid will take effect after rebooting device and it will close the config window, are you sure you want to continue?</source>
        <translation>Switch of the raid will take effect after rebooting device and it will close the config window, are you sure you want to continue?</translation>
    </message>
    <message>
        <source>Failed to save RAID information!</source>
        <translation>Failed to save RAID information!</translation>
    </message>
    <message>
        <source>Delete invalid disks failed.</source>
        <translation>Delete invalid disks failed.</translation>
    </message>
    <message>
        <source>Delete invalid disks successful.</source>
        <translation>Delete invalid disks successful.</translation>
    </message>
    <message>
        <source>Please select one disk at least.</source>
        <translation>Please select one disk at least.</translation>
    </message>
    <message>
        <source>Format HDD</source>
        <translation>Format HDD</translation>
    </message>
    <message>
        <source>Are you sure you want to format selected HDD?</source>
        <translation>Are you sure you want to format selected HDD?</translation>
    </message>
    <message>
        <source>Format Completed</source>
        <translation>Format Completed</translation>
    </message>
    <message>
        <source>HDD formatting succeed. This will take effect after rebooting device, reboot now?</source>
        <translation>HDD formatting succeed. This will take effect after rebooting device, reboot now?</translation>
    </message>
    <message>
        <source>HDD formatting succeed.</source>
        <translation>HDD formatting succeed.</translation>
    </message>
    <message>
        <source>Device not support UPnP config.</source>
        <translation>Device not support UPnP config.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Main CVBS</source>
        <translation>Main CVBS</translation>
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
        <translation>IP Camera </translation>
    </message>
    <message>
        <source>Channel number already achieved maximum.</source>
        <translation>Channel number already achieved maximum.</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Delete Channel</translation>
    </message>
    <message>
        <source>Are you sure you want to delete channel?</source>
        <translation>Are you sure you want to delete channel?</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Customize</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Alarm Input</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Alarm Output</translation>
    </message>
    <message>
        <source>Motion Detection Starts</source>
        <translation>Motion Detection Starts</translation>
    </message>
    <message>
        <source>Motion Detection Stops</source>
        <translation>Motion Detection Stops</translation>
    </message>
    <message>
        <source>Video Tampering Starts</source>
        <translation>Video Tampering Starts</translation>
    </message>
    <message>
        <source>Video Tampering Stops</source>
        <translation>Video Tampering Stops</translation>
    </message>
    <message>
        <source>Wireless Alarm Starts</source>
        <translation>Wireless Alarm Starts</translation>
    </message>
    <message>
        <source>Wireless Alarm Stops</source>
        <translation>Wireless Alarm Stops</translation>
    </message>
    <message>
        <source>Pir Alarm Starts</source>
        <translation>Pir Alarm Starts</translation>
    </message>
    <message>
        <source>Pir Alarm Stops</source>
        <translation>Pir Alarm Stops</translation>
    </message>
    <message>
        <source>Emergency Alarm Starts</source>
        <translation>Emergency Alarm Starts</translation>
    </message>
    <message>
        <source>Emergency Alarm Stops</source>
        <translation>Emergency Alarm Stops</translation>
    </message>
    <message>
        <source>Intelligent Alarm Starts</source>
        <translation>Intelligent Alarm Starts</translation>
    </message>
    <message>
        <source>Intelligent Alarm Stops</source>
        <translation>Intelligent Alarm Stops</translation>
    </message>
    <message>
        <source>IP Channel Alarm Starts</source>
        <translation>IP Channel Alarm Starts</translation>
    </message>
    <message>
        <source>IP Channel Alarm Stops</source>
        <translation>IP Channel Alarm Stops</translation>
    </message>
    <message>
        <source>Signal Lost</source>
        <translation>Signal Lost</translation>
    </message>
    <message>
        <source>DCD Lost</source>
        <translation>DCD Lost</translation>
    </message>
    <message>
        <source>Record Fault</source>
        <translation>Record Fault</translation>
    </message>
    <message>
        <source>IPC Link Disconnect</source>
        <translation>IPC Link Disconnect</translation>
    </message>
    <message>
        <source>Video Input Exception</source>
        <translation>Video Input Exception</translation>
    </message>
    <message>
        <source>IP camera has duplicated IP address</source>
        <translation>IP camera has duplicated IP address</translation>
    </message>
    <message>
        <source>Capture Error</source>
        <translation>Capture Error</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Turn On</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Turn Off</translation>
    </message>
    <message>
        <source>Illegal Shutdown</source>
        <translation>Illegal Shutdown</translation>
    </message>
    <message>
        <source>Local Reboot Device</source>
        <translation>Local Reboot Device</translation>
    </message>
    <message>
        <source>Local Login</source>
        <translation>Local Login</translation>
    </message>
    <message>
        <source>Local Logout</source>
        <translation>Local Logout</translation>
    </message>
    <message>
        <source>Local Settings</source>
        <translation>Local Settings</translation>
    </message>
    <message>
        <source>Local Playback by File</source>
        <translation>Local Playback by File</translation>
    </message>
    <message>
        <source>Local Playback by Time</source>
        <translation>Local Playback by Time</translation>
    </message>
    <message>
        <source>Local Start Recording</source>
        <translation>Local Start Recording</translation>
    </message>
    <message>
        <source>Local Stop Recording</source>
        <translation>Local Stop Recording</translation>
    </message>
    <message>
        <source>Local PTZ Control</source>
        <translation>Local PTZ Control</translation>
    </message>
    <message>
        <source>Local Preview</source>
        <translation>Local Preview</translation>
    </message>
    <message>
        <source>Local Time Configuration</source>
        <translation>Local Time Configuration</translation>
    </message>
    <message>
        <source>Local Upgrade</source>
        <translation>Local Upgrade</translation>
    </message>
    <message>
        <source>Local Export Recording Files</source>
        <translation>Local Export Recording Files</translation>
    </message>
    <message>
        <source>Local Formating HDD</source>
        <translation>Local Formating HDD</translation>
    </message>
    <message>
        <source>Local Export Config File</source>
        <translation>Local Export Config File</translation>
    </message>
    <message>
        <source>Local Import Config File</source>
        <translation>Local Import Config File</translation>
    </message>
    <message>
        <source>Local Backup File</source>
        <translation>Local Backup File</translation>
    </message>
    <message>
        <source>Local Lock Recording Files</source>
        <translation>Local Lock Recording Files</translation>
    </message>
    <message>
        <source>Local Unlock Recording Files</source>
        <translation>Local Unlock Recording Files</translation>
    </message>
    <message>
        <source>Manually Clear and Trigger Alarm Locally</source>
        <translation>Manually Clear and Trigger Alarm Locally</translation>
    </message>
    <message>
        <source>Local Add IPC</source>
        <translation>Local Add IPC</translation>
    </message>
    <message>
        <source>Local Delete IPC</source>
        <translation>Local Delete IPC</translation>
    </message>
    <message>
        <source>Local Configure IPC</source>
        <translation>Local Configure IPC</translation>
    </message>
    <message>
        <source>Local Start Backup</source>
        <translation>Local Start Backup</translation>
    </message>
    <message>
        <source>Local Stop Backup</source>
        <translation>Local Stop Backup</translation>
    </message>
    <message>
        <source>Local Backup Start Time</source>
        <translation>Local Backup Start Time</translation>
    </message>
    <message>
        <source>Local Backup End Time</source>
        <translation>Local Backup End Time</translation>
    </message>
    <message>
        <source>Add Local Net Disk</source>
        <translation>Add Local Net Disk</translation>
    </message>
    <message>
        <source>Delete Local Net Disk</source>
        <translation>Delete Local Net Disk</translation>
    </message>
    <message>
        <source>Configure Local Net Disk</source>
        <translation>Configure Local Net Disk</translation>
    </message>
    <message>
        <source>Local Set Auto-Rebuild</source>
        <translation>Local Set Auto-Rebuild</translation>
    </message>
    <message>
        <source>Local Config Hot-Spare Disk</source>
        <translation>Local Config Hot-Spare Disk</translation>
    </message>
    <message>
        <source>Local Create Array</source>
        <translation>Local Create Array</translation>
    </message>
    <message>
        <source>Local Delete Array</source>
        <translation>Local Delete Array</translation>
    </message>
    <message>
        <source>Local Migrate Array</source>
        <translation>Local Migrate Array</translation>
    </message>
    <message>
        <source>Local Rebuild Array</source>
        <translation>Local Rebuild Array</translation>
    </message>
    <message>
        <source>Local Quick Config</source>
        <translation>Local Quick Config</translation>
    </message>
    <message>
        <source>Local Create Virtual Disk</source>
        <translation>Local Create Virtual Disk</translation>
    </message>
    <message>
        <source>Local Delete Virtual Disk</source>
        <translation>Local Delete Virtual Disk</translation>
    </message>
    <message>
        <source>Local Repair Virtual Disk</source>
        <translation>Local Repair Virtual Disk</translation>
    </message>
    <message>
        <source>Local Expand Virtual Disk</source>
        <translation>Local Expand Virtual Disk</translation>
    </message>
    <message>
        <source>Local RAID Adapter Upgrade</source>
        <translation>Local RAID Adapter Upgrade</translation>
    </message>
    <message>
        <source>Local Operation: Restore Password</source>
        <translation>Local Operation: Restore Password</translation>
    </message>
    <message>
        <source>Local Operation: Export Picture File</source>
        <translation>Local Operation: Export Picture File</translation>
    </message>
    <message>
        <source>Local Operation: Start Capture</source>
        <translation>Local Operation: Start Capture</translation>
    </message>
    <message>
        <source>Local Operation: Stop Capture</source>
        <translation>Local Operation: Stop Capture</translation>
    </message>
    <message>
        <source>Local Operation: Operate Label</source>
        <translation>Local Operation: Operate Label</translation>
    </message>
    <message>
        <source>Remote Login</source>
        <translation>Remote Login</translation>
    </message>
    <message>
        <source>Remote Logout</source>
        <translation>Remote Logout</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>Remote Start Recording</translation>
    </message>
    <message>
        <source>Stop Start Recording</source>
        <translation>Stop Start Recording</translation>
    </message>
    <message>
        <source>Establish Transparent Channel</source>
        <translation>Establish Transparent Channel</translation>
    </message>
    <message>
        <source>Disconnect Transparent Channel</source>
        <translation>Disconnect Transparent Channel</translation>
    </message>
    <message>
        <source>Get Parameters Remotely</source>
        <translation>Get Parameters Remotely</translation>
    </message>
    <message>
        <source>Set Parameters Remotely</source>
        <translation>Set Parameters Remotely</translation>
    </message>
    <message>
        <source>Get Status Remotely</source>
        <translation>Get Status Remotely</translation>
    </message>
    <message>
        <source>Arm Software Remotely</source>
        <translation>Arm Software Remotely</translation>
    </message>
    <message>
        <source>Disarm Software Remotely</source>
        <translation>Disarm Software Remotely</translation>
    </message>
    <message>
        <source>Remote Reboot</source>
        <translation>Remote Reboot</translation>
    </message>
    <message>
        <source>Voice Talking Starts</source>
        <translation>Voice Talking Starts</translation>
    </message>
    <message>
        <source>Voice Talking Ends</source>
        <translation>Voice Talking Ends</translation>
    </message>
    <message>
        <source>Remote Upgrade</source>
        <translation>Remote Upgrade</translation>
    </message>
    <message>
        <source>Playback by File Remotely</source>
        <translation>Playback by File Remotely</translation>
    </message>
    <message>
        <source>Playback by Time Remotely</source>
        <translation>Playback by Time Remotely</translation>
    </message>
    <message>
        <source>PTZ Control Remotely</source>
        <translation>PTZ Control Remotely</translation>
    </message>
    <message>
        <source>Remote Format HDD</source>
        <translation>Remote Format HDD</translation>
    </message>
    <message>
        <source>Remote Shutdown</source>
        <translation>Remote Shutdown</translation>
    </message>
    <message>
        <source>Remote Lock File</source>
        <translation>Remote Lock File</translation>
    </message>
    <message>
        <source>Remote Unlock File</source>
        <translation>Remote Unlock File</translation>
    </message>
    <message>
        <source>Remote Export Config File</source>
        <translation>Remote Export Config File</translation>
    </message>
    <message>
        <source>Remote Import Config File</source>
        <translation>Remote Import Config File</translation>
    </message>
    <message>
        <source>Export Recording Files Remotely</source>
        <translation>Export Recording Files Remotely</translation>
    </message>
    <message>
        <source>Remote Manual Alarm</source>
        <translation>Remote Manual Alarm</translation>
    </message>
    <message>
        <source>Remote Add IPC</source>
        <translation>Remote Add IPC</translation>
    </message>
    <message>
        <source>Remote Delete IPC</source>
        <translation>Remote Delete IPC</translation>
    </message>
    <message>
        <source>Remote Configure IPC</source>
        <translation>Remote Configure IPC</translation>
    </message>
    <message>
        <source>Intelligent LIB Restart</source>
        <translation>Intelligent LIB Restart</translation>
    </message>
    <message>
        <source>Add Net Disk Remotely</source>
        <translation>Add Net Disk Remotely</translation>
    </message>
    <message>
        <source>Delete Net Disk Remotely</source>
        <translation>Delete Net Disk Remotely</translation>
    </message>
    <message>
        <source>Configure Net Disk Remotely</source>
        <translation>Configure Net Disk Remotely</translation>
    </message>
    <message>
        <source>Remote Set Auto-Rebuild</source>
        <translation>Remote Set Auto-Rebuild</translation>
    </message>
    <message>
        <source>Remote Config Hot-Spare Disk</source>
        <translation>Remote Config Hot-Spare Disk</translation>
    </message>
    <message>
        <source>Remote Create Array</source>
        <translation>Remote Create Array</translation>
    </message>
    <message>
        <source>Remote Delete Array</source>
        <translation>Remote Delete Array</translation>
    </message>
    <message>
        <source>Remote Migrate Array</source>
        <translation>Remote Migrate Array</translation>
    </message>
    <message>
        <source>Remote Rebuild Array</source>
        <translation>Remote Rebuild Array</translation>
    </message>
    <message>
        <source>Remote Quick Config</source>
        <translation>Remote Quick Config</translation>
    </message>
    <message>
        <source>Remote Create Virtual Disk</source>
        <translation>Remote Create Virtual Disk</translation>
    </message>
    <message>
        <source>Remote Delete Virtual Disk</source>
        <translation>Remote Delete Virtual Disk</translation>
    </message>
    <message>
        <source>Remote Repair Virtual Disk</source>
        <translation>Remote Repair Virtual Disk</translation>
    </message>
    <message>
        <source>Remote Expand Virtual Disk</source>
        <translation>Remote Expand Virtual Disk</translation>
    </message>
    <message>
        <source>Remote RAID Adapter Upgrade</source>
        <translation>Remote RAID Adapter Upgrade</translation>
    </message>
    <message>
        <source>Remote Operation: Export Picture File</source>
        <translation>Remote Operation: Export Picture File</translation>
    </message>
    <message>
        <source>Remote Operation: Start Capture</source>
        <translation>Remote Operation: Start Capture</translation>
    </message>
    <message>
        <source>Remote Operation: Stop Capture</source>
        <translation>Remote Operation: Stop Capture</translation>
    </message>
    <message>
        <source>Remote Operation: Operate Tag</source>
        <translation>Remote Operation: Operate Tag</translation>
    </message>
    <message>
        <source>HDD Information</source>
        <translation>HDD Information</translation>
    </message>
    <message>
        <source>SMART Information</source>
        <translation>SMART Information</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Start Recording</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Stop Recording</translation>
    </message>
    <message>
        <source>Recording Timeout</source>
        <translation>Recording Timeout</translation>
    </message>
    <message>
        <source>Device Connect the front-end(IPC,etc.)</source>
        <translation>Device Connect the front-end(IPC,etc.)</translation>
    </message>
    <message>
        <source>Device Disconnect the front-end(IPC,etc.)</source>
        <translation>Device Disconnect the front-end(IPC,etc.)</translation>
    </message>
    <message>
        <source>Network HDD Information</source>
        <translation>Network HDD Information</translation>
    </message>
    <message>
        <source>Raid Information</source>
        <translation>Raid Information</translation>
    </message>
    <message>
        <source>Start Capture</source>
        <translation>Start Capture</translation>
    </message>
    <message>
        <source>Stop Capture</source>
        <translation>Stop Capture</translation>
    </message>
    <message>
        <source>Delete Expired Picture Files</source>
        <translation>Delete Expired Picture Files</translation>
    </message>
    <message>
        <source>The start time should be earlier than end time.</source>
        <translation>The start time should be earlier than end time.</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Searching...</translation>
    </message>
    <message>
        <source>No query file privilege.</source>
        <translation>No query file privilege.</translation>
    </message>
    <message>
        <source>No file found!</source>
        <translation>No file found!</translation>
    </message>
    <message>
        <source>No file found.</source>
        <translation>No file found.</translation>
    </message>
    <message>
        <source>Query remote snapshot file failed!</source>
        <translation>Query remote snapshot file failed!</translation>
    </message>
    <message>
        <source>No query log privilege.</source>
        <translation>No query log privilege.</translation>
    </message>
    <message>
        <source>No log found!</source>
        <translation>No log found!</translation>
    </message>
    <message>
        <source>Log search failed!</source>
        <translation>Log search failed!</translation>
    </message>
    <message>
        <source>No log files can be backed up.</source>
        <translation>No log files can be backed up.</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Writing...</translation>
    </message>
    <message>
        <source>Backup successful.</source>
        <translation>Backup successful.</translation>
    </message>
    <message>
        <source>Open file failed!</source>
        <translation>Open file failed!</translation>
    </message>
    <message>
        <source>Writing the file failed!</source>
        <translation>Writing the file failed!</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Unknown error.</translation>
    </message>
    <message>
        <source>bonding:</source>
        <translation>bonding:</translation>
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
        <translation>Reboot</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot device?</source>
        <translation>Are you sure you want to reboot device?</translation>
    </message>
    <message>
        <source>No device reboot privilege.</source>
        <translation>No device reboot privilege.</translation>
    </message>
    <message>
        <source>Reboot failed.</source>
        <translation>Reboot failed.</translation>
    </message>
    <message>
        <source>Reset Device</source>
        <translation>Reset Device</translation>
    </message>
    <message>
        <source>Are you sure you want to resume factory settings?</source>
        <translation>Are you sure you want to resume factory settings?</translation>
    </message>
    <message>
        <source>No privilege to resume factory settings.</source>
        <translation>No privilege to resume factory settings.</translation>
    </message>
    <message>
        <source>Resume factory default failed!</source>
        <translation>Resume factory default failed!</translation>
    </message>
    <message>
        <source>Resume factory default successful, reboot to make all changes take effect, reboot now?</source>
        <translation>Resume factory default successful, reboot to make all changes take effect, reboot now?</translation>
    </message>
    <message>
        <source>Config Files</source>
        <translation>Config Files</translation>
    </message>
    <message>
        <source>Import Remote Config File</source>
        <translation>Import Remote Config File</translation>
    </message>
    <message>
        <source>Import Remote config file failed!</source>
        <translation>Import Remote config file failed!</translation>
    </message>
    <message>
        <source>The file path is too long.</source>
        <translation>The file path is too long.</translation>
    </message>
    <message>
        <source>Import Remote config file successful!The device is rebooting now!</source>
        <translation>Import Remote config file successful!The device is rebooting now!</translation>
    </message>
    <message>
        <source>Import Remote config file successful!Take effect after reboot</source>
        <translation>Import Remote config file successful!Take effect after reboot</translation>
    </message>
    <message>
        <source>Export Remote Config File</source>
        <translation>Export Remote Config File</translation>
    </message>
    <message>
        <source>Export Remote config file failed!</source>
        <translation>Export Remote config file failed!</translation>
    </message>
    <message>
        <source>Remove Remote config file failed!</source>
        <translation>Remove Remote config file failed!</translation>
    </message>
    <message>
        <source>Export Remote config file successful!</source>
        <translation>Export Remote config file successful!</translation>
    </message>
    <message>
        <source>Update file path cannot be empty.</source>
        <translation>Update file path cannot be empty.</translation>
    </message>
    <message>
        <source>Upgrade failed!</source>
        <translation>Upgrade failed!</translation>
    </message>
    <message>
        <source>Upgrade is successful. This will take effect after rebooting device, reboot now?</source>
        <translation>Upgrade is successful. This will take effect after rebooting device, reboot now?</translation>
    </message>
    <message>
        <source>Receive data from the device failure or other unknown errors.</source>
        <translation>Receive data from the device failure or other unknown errors.</translation>
    </message>
    <message>
        <source>Document language upgrade version does not match.</source>
        <translation>Document language upgrade version does not match.</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Guest</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Delete User</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this user ?</source>
        <translation>Are you sure you want to delete this user ?</translation>
    </message>
    <message>
        <source>Quota Settings</source>
        <translation>Quota Settings</translation>
    </message>
    <message>
        <source>Alarm In Action Settings</source>
        <translation>Alarm In Action Settings</translation>
    </message>
    <message>
        <source>PIR Alarm Action Settings</source>
        <translation>PIR Alarm Action Settings</translation>
    </message>
    <message>
        <source>Wireless Alarm Action Settings</source>
        <translation>Wireless Alarm Action Settings</translation>
    </message>
    <message>
        <source>Emergency Alarm Action Settings</source>
        <translation>Emergency Alarm Action Settings</translation>
    </message>
    <message>
        <source>eSATA And miniSAS Usage</source>
        <translation>eSATA And miniSAS Usage</translation>
    </message>
    <message>
        <source>NTP Settings</source>
        <translation>NTP Settings</translation>
    </message>
    <message>
        <source>DDNS Settings</source>
        <translation>DDNS Settings</translation>
    </message>
    <message>
        <source>IPC Parameters</source>
        <translation>IPC Parameters</translation>
    </message>
    <message>
        <source>Custom Protocol Management</source>
        <translation>Custom Protocol Management</translation>
    </message>
    <message>
        <source>The channel is offline.</source>
        <translation>The channel is offline.</translation>
    </message>
    <message>
        <source>IPC Net Parameter Config</source>
        <translation>IPC Net Parameter Config</translation>
    </message>
    <message>
        <source>IPC Password Config</source>
        <translation>IPC Password Config</translation>
    </message>
    <message>
        <source>User Privilege</source>
        <translation>User Privilege</translation>
    </message>
    <message>
        <source>Channel sequence Settings</source>
        <translation>Channel sequence Settings</translation>
    </message>
    <message>
        <source>The NTP settings could not be read from the device.</source>
        <translation>The NTP settings could not be read from the device.</translation>
    </message>
    <message>
        <source>The e-mail settings could not be read from the device.</source>
        <translation>The e-mail settings could not be read from the device.</translation>
    </message>
    <message>
        <source>The FTP settings could not be read from the device.</source>
        <translation>The FTP settings could not be read from the device.</translation>
    </message>
    <message>
        <source>The UPnP settings could not be read from the device.</source>
        <translation>The UPnP settings could not be read from the device.</translation>
    </message>
    <message>
        <source>The network settings could not be read from the device.</source>
        <translation>The network settings could not be read from the device.</translation>
    </message>
    <message>
        <source>The SNMP settings could not be read from the device.</source>
        <translation>The SNMP settings could not be read from the device.</translation>
    </message>
    <message>
        <source>The Wi-Fi settings could not be read from the device.</source>
        <translation>The Wi-Fi settings could not be read from the device.</translation>
    </message>
    <message>
        <source>The DST settings could not be read from the device.</source>
        <translation>The DST settings could not be read from the device.</translation>
    </message>
    <message>
        <source>The DDNS settings could not be read from the device.</source>
        <translation>The DDNS settings could not be read from the device.</translation>
    </message>
    <message>
        <source>The settings of this page could not be read from the device.</source>
        <translation>The settings of this page could not be read from the device.</translation>
    </message>
    <message>
        <source>Read Again</source>
        <translation>Read Again</translation>
    </message>
    <message>
        <source>File search failed!</source>
        <translation>File search failed!</translation>
    </message>
    <message>
        <source>Email Settings</source>
        <translation>Email Settings</translation>
    </message>
    <message>
        <source>Ftp Settings</source>
        <translation>Ftp Settings</translation>
    </message>
    <message>
        <source>UPnP Settings</source>
        <translation>UPnP Settings</translation>
    </message>
    <message>
        <source>PPPOE Settings</source>
        <translation>PPPOE Settings</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Advanced Settings</translation>
    </message>
    <message>
        <source>HTTPS Settings</source>
        <translation>HTTPS Settings</translation>
    </message>
    <message>
        <source>Bonjour Settings</source>
        <translation>Bonjour Settings</translation>
    </message>
    <message>
        <source>Wi-Fi Settings</source>
        <translation>Wi-Fi Settings</translation>
    </message>
    <message>
        <source>SNMP Settings</source>
        <translation>SNMP Settings</translation>
    </message>
    <message>
        <source>SOCKS Settings</source>
        <translation>SOCKS Settings</translation>
    </message>
    <message>
        <source>Qos Settings</source>
        <translation>Qos Settings</translation>
    </message>
    <message>
        <source>DST Settings</source>
        <translation>DST Settings</translation>
    </message>
    <message>
        <source>HDD Attribute Settings</source>
        <translation>HDD Attribute Settings</translation>
    </message>
    <message>
        <source>HDD Group Settings</source>
        <translation>HDD Group Settings</translation>
    </message>
    <message>
        <source>Draw Frame Settings</source>
        <translation>Draw Frame Settings</translation>
    </message>
    <message>
        <source>Net Disk Settings</source>
        <translation>Net Disk Settings</translation>
    </message>
    <message>
        <source>Backup Log</source>
        <translation>Backup Log</translation>
    </message>
    <message>
        <source>Only support select 50 files.</source>
        <translation>Only support select 50 files.</translation>
    </message>
    <message>
        <source>Only support select 20 files.</source>
        <translation>Only support select 20 files.</translation>
    </message>
    <message>
        <source>Please select one file at least.</source>
        <translation>Please select one file at least.</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Remote Control Config</source>
        <translation>Remote Control Config</translation>
    </message>
    <message>
        <source>Failed to get the information of RAID adapter!</source>
        <translation>Failed to get the information of RAID adapter!</translation>
    </message>
    <message>
        <source>Array Settings</source>
        <translation>Array Settings</translation>
    </message>
    <message>
        <source>Entrance array setting will reset HDD parameters, are you sure you want to continue?</source>
        <translation>Entrance array setting will reset HDD parameters, are you sure you want to continue?</translation>
    </message>
    <message>
        <source>Packet Analysis</source>
        <translation>Packet Analysis</translation>
    </message>
    <message>
        <source>Trading information Analysis</source>
        <translation>Trading information Analysis</translation>
    </message>
    <message>
        <source>Trigger Channel</source>
        <translation>Trigger Channel</translation>
    </message>
    <message>
        <source>The disks could not be read again.</source>
        <translation>The disks could not be read again.</translation>
    </message>
    <message>
        <source>The device gives only its older channel settings: its cameras are shown, but cannot be changed here.</source>
        <translation>The device gives only its older channel settings: its cameras are shown, but cannot be changed here.</translation>
    </message>
</context>
<context>
    <name>CHolidayTempModel</name>
    <message>
        <source>month</source>
        <translation>month</translation>
    </message>
    <message>
        <source>Day2</source>
        <translation>Day2</translation>
    </message>
    <message>
        <source> First Week </source>
        <translation> First Week </translation>
    </message>
    <message>
        <source> Second Week </source>
        <translation> Second Week </translation>
    </message>
    <message>
        <source> Third Week </source>
        <translation> Third Week </translation>
    </message>
    <message>
        <source> Fourth Week </source>
        <translation> Fourth Week </translation>
    </message>
    <message>
        <source> The Last Week </source>
        <translation> The Last Week </translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Holiday Name</source>
        <translation>Holiday Name</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Start Date</translation>
    </message>
    <message>
        <source>End Date</source>
        <translation>End Date</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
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
        <translation>General</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Channels</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>User</source>
        <translation>User</translation>
    </message>
    <message>
        <source>HDD</source>
        <translation>HDD</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Exception</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation>Holiday</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>ZeroChannel</source>
        <translation>ZeroChannel</translation>
    </message>
    <message>
        <source>Resource User</source>
        <translation>Resource User</translation>
    </message>
    <message>
        <source>ATM</source>
        <translation>ATM</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Device Type:</translation>
    </message>
    <message>
        <source>Channel Number:</source>
        <translation>Channel Number:</translation>
    </message>
    <message>
        <source>HDD Number:</source>
        <translation>HDD Number:</translation>
    </message>
    <message>
        <source>Alarm Input Number:</source>
        <translation>Alarm Input Number:</translation>
    </message>
    <message>
        <source>Alarm Output Number:</source>
        <translation>Alarm Output Number:</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>Device Serial No.:</translation>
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
        <translation>Version Information</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Encode/Decode Version:</source>
        <translation>Encode/Decode Version:</translation>
    </message>
    <message>
        <source>Panel Version:</source>
        <translation>Panel Version:</translation>
    </message>
    <message>
        <source>Hardware Version:</source>
        <translation>Hardware Version:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>%p%</source>
        <translation>%p%</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Start Time:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Stop Time:</translation>
    </message>
    <message>
        <source>RS232 Settings</source>
        <translation>RS232 Settings</translation>
    </message>
    <message>
        <source>Serial Port:</source>
        <translation>Serial Port:</translation>
    </message>
    <message>
        <source>Bits Per Second:</source>
        <translation>Bits Per Second:</translation>
    </message>
    <message>
        <source>Date Bits:</source>
        <translation>Date Bits:</translation>
    </message>
    <message>
        <source>Stop Bits:</source>
        <translation>Stop Bits:</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>Parity:</translation>
    </message>
    <message>
        <source>Flow Control:</source>
        <translation>Flow Control:</translation>
    </message>
    <message>
        <source>Working Model:</source>
        <translation>Working Model:</translation>
    </message>
    <message>
        <source>Update and Control</source>
        <translation>Update and Control</translation>
    </message>
    <message>
        <source>Update Remotely</source>
        <translation>Update Remotely</translation>
    </message>
    <message>
        <source>Upgrade File:</source>
        <translation>Upgrade File:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>Process:</translation>
    </message>
    <message>
        <source>Remote control Settings</source>
        <translation>Remote control Settings</translation>
    </message>
    <message>
        <source>Remote control Settings:</source>
        <translation>Remote control Settings:</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>DST Settings</source>
        <translation>DST Settings</translation>
    </message>
    <message>
        <source>Enable DST</source>
        <translation>Enable DST</translation>
    </message>
    <message>
        <source>January</source>
        <translation>January</translation>
    </message>
    <message>
        <source>February</source>
        <translation>February</translation>
    </message>
    <message>
        <source>March</source>
        <translation>March</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>May</translation>
    </message>
    <message>
        <source>June</source>
        <translation>June</translation>
    </message>
    <message>
        <source>July</source>
        <translation>July</translation>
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
        <translation>October</translation>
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
        <translation>The first</translation>
    </message>
    <message>
        <source>The second</source>
        <translation>The second</translation>
    </message>
    <message>
        <source>The third</source>
        <translation>The third</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Fourth</translation>
    </message>
    <message>
        <source>The last</source>
        <translation>The last</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>: 00</source>
        <translation>: 00</translation>
    </message>
    <message>
        <source>DST Bias:</source>
        <translation>DST Bias:</translation>
    </message>
    <message>
        <source>Resource Usage Status</source>
        <translation>Resource Usage Status</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Preview:</translation>
    </message>
    <message>
        <source>Playback:</source>
        <translation>Playback:</translation>
    </message>
    <message>
        <source>IPC Module:</source>
        <translation>IPC Module:</translation>
    </message>
    <message>
        <source>Network Disk R/W:</source>
        <translation>Network Disk R/W:</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Reboot</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Import Device Config</source>
        <translation>Import Device Config</translation>
    </message>
    <message>
        <source>Export Device Config</source>
        <translation>Export Device Config</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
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
        <translation>Enable Holiday</translation>
    </message>
    <message>
        <source>Holiday Name:</source>
        <translation>Holiday Name:</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Mode:</translation>
    </message>
    <message>
        <source>By Month</source>
        <translation>By Month</translation>
    </message>
    <message>
        <source>By Week</source>
        <translation>By Week</translation>
    </message>
    <message>
        <source>By Day</source>
        <translation>By Day</translation>
    </message>
    <message>
        <source>Start Date:</source>
        <translation>Start Date:</translation>
    </message>
    <message>
        <source>January</source>
        <translation>January</translation>
    </message>
    <message>
        <source>February</source>
        <translation>February</translation>
    </message>
    <message>
        <source>March</source>
        <translation>March</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>May</translation>
    </message>
    <message>
        <source>June</source>
        <translation>June</translation>
    </message>
    <message>
        <source>July</source>
        <translation>July</translation>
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
        <translation>October</translation>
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
        <translation>The first</translation>
    </message>
    <message>
        <source>The second</source>
        <translation>The second</translation>
    </message>
    <message>
        <source>The third</source>
        <translation>The third</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Fourth</translation>
    </message>
    <message>
        <source>The last</source>
        <translation>The last</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>End Date:</source>
        <translation>End Date:</translation>
    </message>
</context>
<context>
    <name>CHolidayConfig</name>
    <message>
        <source>Holiday name cannot be empty.</source>
        <translation>Holiday name cannot be empty.</translation>
    </message>
    <message>
        <source>Holiday name cannot contain the following symbol (&apos;).</source>
        <translation>Holiday name cannot contain the following symbol (&apos;).</translation>
    </message>
    <message>
        <source>Holiday name is too long.</source>
        <translation>Holiday name is too long.</translation>
    </message>
    <message>
        <source>Edit Holiday</source>
        <translation>Edit Holiday</translation>
    </message>
</context>
<context>
    <name>CDiskQuotaCfgClass</name>
    <message>
        <source>Channel:</source>
        <translation>Channel:</translation>
    </message>
    <message>
        <source>Total Space:</source>
        <translation>Total Space:</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>Quota For Record:</source>
        <translation>Quota For Record:</translation>
    </message>
    <message>
        <source>Quota For Picture:</source>
        <translation>Quota For Picture:</translation>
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
        <translation>IP Camera </translation>
    </message>
    <message>
        <source>Max record &amp; image capacity of all channels exceeds the total HDD capacity.</source>
        <translation>Max record &amp; image capacity of all channels exceeds the total HDD capacity.</translation>
    </message>
</context>
<context>
    <name>DlgAlarmAction</name>
    <message>
        <source>PTZ Linkage</source>
        <translation>PTZ Linkage</translation>
    </message>
    <message>
        <source>Channel No.:</source>
        <translation>Channel No.:</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation>Patrol</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Pattern</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Audio Warning</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>Email Linkage</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Upload to Center</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>Warning on Monitor</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Trigger Alarm Output</translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation>Trigger Recording</translation>
    </message>
    <message>
        <source>Upload Picture To FTP</source>
        <translation>Upload Picture To FTP</translation>
    </message>
</context>
<context>
    <name>CAddNvrDialog</name>
    <message>
        <source>Online Devices</source>
        <translation>Online Devices</translation>
    </message>
    <message>
        <source>Port No. ranges from 1 to 65535.</source>
        <translation>Port No. ranges from 1 to 65535.</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>Adding...</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>User name cannot be empty.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>User name cannot contain the following symbol (&apos;).</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Password cannot be empty.</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Password cannot contain the following symbol (&apos;).</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>Nick name cannot be empty.</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>This nick name already exist.</translation>
    </message>
    <message>
        <source>Address cannot be empty.</source>
        <translation>Address cannot be empty.</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>Address cannot contain the following symbol (&apos;).</translation>
    </message>
    <message>
        <source>This NVR already exist.</source>
        <translation>This NVR already exist.</translation>
    </message>
    <message>
        <source>Device identification cannot be empty.</source>
        <translation>Device identification cannot be empty.</translation>
    </message>
</context>
<context>
    <name>CAddSMSDlg</name>
    <message>
        <source>Port No. ranges from 554 to 65535.</source>
        <translation>Port No. ranges from 554 to 65535.</translation>
    </message>
    <message>
        <source>Modify stream media server failed!</source>
        <translation>Modify stream media server failed!</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Name cannot be empty.</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>Nick name cannot be empty.</translation>
    </message>
    <message>
        <source>This name already exist.</source>
        <translation>This name already exist.</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>This nick name already exist.</translation>
    </message>
    <message>
        <source>IP cannot be empty.</source>
        <translation>IP cannot be empty.</translation>
    </message>
    <message>
        <source>IP Address is not correct.</source>
        <translation>IP Address is not correct.</translation>
    </message>
    <message>
        <source>This IP already exist.</source>
        <translation>This IP already exist.</translation>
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
        <translation>IP Camera </translation>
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
        <translation>Audio Warning</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>Email Linkage</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Upload to Center</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>Warning on Monitor</translation>
    </message>
    <message>
        <source>Upload Picture To FTP</source>
        <translation>Upload Picture To FTP</translation>
    </message>
    <message>
        <source>Wireless Audible and Visual Alarm</source>
        <translation>Wireless Audible and Visual Alarm</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Trigger Alarm Output</translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation>Trigger Recording</translation>
    </message>
    <message>
        <source>Analog AlarmOut </source>
        <translation>Analog AlarmOut </translation>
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
        <translation>Record / Snapshot</translation>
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
        <translation>Failed to read the DDNS status.</translation>
    </message>
    <message>
        <source>Update Success!</source>
        <translation>Update Success!</translation>
    </message>
    <message>
        <source>DDNS is updating!</source>
        <translation>DDNS is updating!</translation>
    </message>
    <message>
        <source>Reading the DDNS status...</source>
        <translation>Reading the DDNS status...</translation>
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
        <translation>Server address cannot be empty.</translation>
    </message>
    <message>
        <source>Server address cannot contain the following symbol (&apos;).</source>
        <translation>Server address cannot contain the following symbol (&apos;).</translation>
    </message>
</context>
<context>
    <name>CNTPSettings</name>
    <message>
        <source>NTP port ranges from 1 to 65535.</source>
        <translation>NTP port ranges from 1 to 65535.</translation>
    </message>
    <message>
        <source>NTP synchronization interval ranges from 1 to 10080.</source>
        <translation>NTP synchronization interval ranges from 1 to 10080.</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Customize</translation>
    </message>
    <message>
        <source>(GMT-12:00)Eniwetok, Kwajalein</source>
        <translation>(GMT-12:00)Eniwetok, Kwajalein</translation>
    </message>
    <message>
        <source>(GMT-11:00) Midway Island, Samoa</source>
        <translation>(GMT-11:00) Midway Island, Samoa</translation>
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
        <translation>(GMT-08:00) Pacific Time (US &amp; Canada), Tijuana</translation>
    </message>
    <message>
        <source>(GMT-07:00) Mountain Time (US &amp; Canada), Arizona</source>
        <translation>(GMT-07:00) Mountain Time (US &amp; Canada), Arizona</translation>
    </message>
    <message>
        <source>(GMT-06:00) Central Time (US &amp; Canada), Mexico City</source>
        <translation>(GMT-06:00) Central Time (US &amp; Canada), Mexico City</translation>
    </message>
    <message>
        <source>(GMT-05:00) Eastern Time (US &amp; Canada), Bogota, Lima, Qto</source>
        <translation>(GMT-05:00) Eastern Time (US &amp; Canada), Bogota, Lima, Qto</translation>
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
        <translation>(GMT-03:00) Brassila, Buenos Aires, Georgetown, Falkland Is</translation>
    </message>
    <message>
        <source>(GMT-02:00) Mid-Atlantic, Ascension Is., St. Helena</source>
        <translation>(GMT-02:00) Mid-Atlantic, Ascension Is., St. Helena</translation>
    </message>
    <message>
        <source>(GMT-01:00) Azores, Cape Verde Islands</source>
        <translation>(GMT-01:00) Azores, Cape Verde Islands</translation>
    </message>
    <message>
        <source>(GMT) Dublin, Edinburgh, London</source>
        <translation>(GMT) Dublin, Edinburgh, London</translation>
    </message>
    <message>
        <source>(GMT) Casablanca, Monrovia, Lisbon</source>
        <translation>(GMT) Casablanca, Monrovia, Lisbon</translation>
    </message>
    <message>
        <source>(GMT+01:00) Amsterdam, Berlin, Brussels, Madrid, Paris, Rome</source>
        <translation>(GMT+01:00) Amsterdam, Berlin, Brussels, Madrid, Paris, Rome</translation>
    </message>
    <message>
        <source>(GMT+02:00) Cairo, Helsinki, Kaliningrad, South Africa</source>
        <translation>(GMT+02:00) Cairo, Helsinki, Kaliningrad, South Africa</translation>
    </message>
    <message>
        <source>(GMT+03:00) Baghdad, Riyadh, Moscow, Nairobi</source>
        <translation>(GMT+03:00) Baghdad, Riyadh, Moscow, Nairobi</translation>
    </message>
    <message>
        <source>(GMT+03:30) Teheran</source>
        <translation>(GMT+03:30) Teheran</translation>
    </message>
    <message>
        <source>(GMT+04:00) Abu Dhabi, Baku, Muscat, Tbilisi</source>
        <translation>(GMT+04:00) Abu Dhabi, Baku, Muscat, Tbilisi</translation>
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
        <translation>(GMT+08:00) Beijing, Hong Kong, Perth, Singapore, Taipei</translation>
    </message>
    <message>
        <source>(GMT+09:00) Osaka, Sapporo, Seoul, Tokyo, Yakutsk</source>
        <translation>(GMT+09:00) Osaka, Sapporo, Seoul, Tokyo, Yakutsk</translation>
    </message>
    <message>
        <source>(GMT+09:30) Darwin, Arteleku</source>
        <translation>(GMT+09:30) Darwin, Arteleku</translation>
    </message>
    <message>
        <source>(GMT+10:00) Canberra, Guam, Melbourne, Sydney, Vladivostok</source>
        <translation>(GMT+10:00) Canberra, Guam, Melbourne, Sydney, Vladivostok</translation>
    </message>
    <message>
        <source>(GMT+11:00) Magadan, New Caledonia, Solomon Islands</source>
        <translation>(GMT+11:00) Magadan, New Caledonia, Solomon Islands</translation>
    </message>
    <message>
        <source>(GMT+12:00) Auckland, Wellington, Fiji, Marshall Island</source>
        <translation>(GMT+12:00) Auckland, Wellington, Fiji, Marshall Island</translation>
    </message>
    <message>
        <source>(GMT+13:00) Nuku&apos;alofa</source>
        <translation>(GMT+13:00) Nuku&apos;alofa</translation>
    </message>
    <message>
        <source>Server name cannot be empty.</source>
        <translation>Server name cannot be empty.</translation>
    </message>
    <message>
        <source>Server name cannot contain the following symbol (&apos;).</source>
        <translation>Server name cannot contain the following symbol (&apos;).</translation>
    </message>
    <message>
        <source>Port cannot be empty.</source>
        <translation>Port cannot be empty.</translation>
    </message>
    <message>
        <source>Port range is 1 to 65535.</source>
        <translation>Port range is 1 to 65535.</translation>
    </message>
    <message>
        <source>Interval cannot be empty.</source>
        <translation>Interval cannot be empty.</translation>
    </message>
    <message>
        <source>Synchronization interval ranges from 1 to 10080.</source>
        <translation>Synchronization interval ranges from 1 to 10080.</translation>
    </message>
</context>
<context>
    <name>DlgDDNSSettings</name>
    <message>
        <source>Enable DDNS</source>
        <translation>Enable DDNS</translation>
    </message>
    <message>
        <source>Protocol Type:</source>
        <translation>Protocol Type:</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>Server Address:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>User Name:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Domain:</source>
        <translation>Domain:</translation>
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
        <translation>Enable NTP</translation>
    </message>
    <message>
        <source>Server Adress:</source>
        <translation>Server Adress:</translation>
    </message>
    <message>
        <source>NTP Port:</source>
        <translation>NTP Port:</translation>
    </message>
    <message>
        <source>Synchronize Every:</source>
        <translation>Synchronize Every:</translation>
    </message>
    <message>
        <source>Minute(s)</source>
        <translation>Minute(s)</translation>
    </message>
    <message>
        <source>Select Time Zone:</source>
        <translation>Select Time Zone:</translation>
    </message>
    <message>
        <source>GMT:</source>
        <translation>GMT:</translation>
    </message>
    <message>
        <source>Hour(s)</source>
        <translation>Hour(s)</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Adjust</translation>
    </message>
</context>
<context>
    <name>CIPCConfig</name>
    <message>
        <source>IP cannot be empty.</source>
        <translation>IP cannot be empty.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>IP address is not correct.</translation>
    </message>
    <message>
        <source>Port cannot be empty.</source>
        <translation>Port cannot be empty.</translation>
    </message>
    <message>
        <source>Port numbers range from 2000 to 65535.</source>
        <translation>Port numbers range from 2000 to 65535.</translation>
    </message>
</context>
<context>
    <name>CIPCCustomProtocol</name>
    <message>
        <source>Custom Protocol:</source>
        <translation>Custom Protocol:</translation>
    </message>
    <message>
        <source>Protocol name:</source>
        <translation>Protocol name:</translation>
    </message>
    <message>
        <source>Main Stream Parameters:</source>
        <translation>Main Stream Parameters:</translation>
    </message>
    <message>
        <source>Protocol type:</source>
        <translation>Protocol type:</translation>
    </message>
    <message>
        <source>Transfer type:</source>
        <translation>Transfer type:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Resource Path:</source>
        <translation>Resource Path:</translation>
    </message>
    <message>
        <source>Sub Stream Parameters:</source>
        <translation>Sub Stream Parameters:</translation>
    </message>
    <message>
        <source>Enable Sub Stream</source>
        <translation>Enable Sub Stream</translation>
    </message>
    <message>
        <source>Custom </source>
        <translation>Custom </translation>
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
        <translation>Warning</translation>
    </message>
    <message>
        <source>Custom Protocol </source>
        <translation>Custom Protocol </translation>
    </message>
    <message>
        <source>Protocol name cannot be empty.</source>
        <translation>Protocol name cannot be empty.</translation>
    </message>
    <message>
        <source>Main stream port ranges from 1 to 65535.</source>
        <translation>Main stream port ranges from 1 to 65535.</translation>
    </message>
    <message>
        <source>Sub stream port ranges from 1 to 65535.</source>
        <translation>Sub stream port ranges from 1 to 65535.</translation>
    </message>
    <message>
        <source>Protocol name already exist.</source>
        <translation>Protocol name already exist.</translation>
    </message>
</context>
<context>
    <name>CIPCParameter</name>
    <message>
        <source>IP Camera </source>
        <translation>IP Camera </translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP Address</translation>
    </message>
    <message>
        <source>Domain Name</source>
        <translation>Domain Name</translation>
    </message>
    <message>
        <source>IP Server</source>
        <translation>IP Server</translation>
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
        <translation>Manual</translation>
    </message>
    <message>
        <source>Address cannot be empty.</source>
        <translation>Address cannot be empty.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>IP address is not correct.</translation>
    </message>
    <message>
        <source>Domain name cannot contain the following symbol (&apos;).</source>
        <translation>Domain name cannot contain the following symbol (&apos;).</translation>
    </message>
    <message>
        <source>Port cannot be empty.</source>
        <translation>Port cannot be empty.</translation>
    </message>
    <message>
        <source>Port range is 1 to 65535.</source>
        <translation>Port range is 1 to 65535.</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>User name cannot be empty.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>User name cannot contain the following symbol (&apos;).</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Password cannot be empty.</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Password cannot contain the following symbol (&apos;).</translation>
    </message>
    <message>
        <source>Channel No. cannot be empty.</source>
        <translation>Channel No. cannot be empty.</translation>
    </message>
    <message>
        <source>Channel No. ranges from 1 to 64.</source>
        <translation>Channel No. ranges from 1 to 64.</translation>
    </message>
    <message>
        <source>Device name and serial cannot be both empty.</source>
        <translation>Device name and serial cannot be both empty.</translation>
    </message>
    <message>
        <source>Device name cannot be empty.</source>
        <translation>Device name cannot be empty.</translation>
    </message>
    <message>
        <source>Channel number already achieved maximum.</source>
        <translation>Channel number already achieved maximum.</translation>
    </message>
    <message>
        <source>This IP channel already exist.</source>
        <translation>This IP channel already exist.</translation>
    </message>
    <message>
        <source>No free IP device entry is left.</source>
        <translation>No free IP device entry is left.</translation>
    </message>
    <message>
        <source>The adding method could not be read from the device.</source>
        <translation>The adding method could not be read from the device.</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Reading...</translation>
    </message>
</context>
<context>
    <name>CIPCPawwsord</name>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Password cannot contain the following symbol (&apos;).</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Password cannot be empty.</translation>
    </message>
    <message>
        <source>The old password you typed do not match.</source>
        <translation>The old password you typed do not match.</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>The password you typed do not match.</translation>
    </message>
</context>
<context>
    <name>CIPC_Config</name>
    <message>
        <source>Net Parameter</source>
        <translation>Net Parameter</translation>
    </message>
    <message>
        <source>IP Channel Name:</source>
        <translation>IP Channel Name:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP Address:</translation>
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
        <translation>User Password</translation>
    </message>
    <message>
        <source>IP Channel Name:</source>
        <translation>IP Channel Name:</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>Old Password:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>New Password:</translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation>Confirm Password:</translation>
    </message>
</context>
<context>
    <name>CRemoteUser</name>
    <message>
        <source>Administrator</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Guest</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Local PTZ Control</source>
        <translation>Local PTZ Control</translation>
    </message>
    <message>
        <source>Local Manual Recording</source>
        <translation>Local Manual Recording</translation>
    </message>
    <message>
        <source>Local Playback</source>
        <translation>Local Playback</translation>
    </message>
    <message>
        <source>Local Parameter Settings</source>
        <translation>Local Parameter Settings</translation>
    </message>
    <message>
        <source>Local Log Query</source>
        <translation>Local Log Query</translation>
    </message>
    <message>
        <source>Local Advanced Management</source>
        <translation>Local Advanced Management</translation>
    </message>
    <message>
        <source>Local Parameters View</source>
        <translation>Local Parameters View</translation>
    </message>
    <message>
        <source>Local Channel Management</source>
        <translation>Local Channel Management</translation>
    </message>
    <message>
        <source>Local Backup</source>
        <translation>Local Backup</translation>
    </message>
    <message>
        <source>Local Shutdown/Reboot</source>
        <translation>Local Shutdown/Reboot</translation>
    </message>
    <message>
        <source>Remote PTZ Control</source>
        <translation>Remote PTZ Control</translation>
    </message>
    <message>
        <source>Remote Manual Recording</source>
        <translation>Remote Manual Recording</translation>
    </message>
    <message>
        <source>Remote Playback</source>
        <translation>Remote Playback</translation>
    </message>
    <message>
        <source>Remote Parameter Settings</source>
        <translation>Remote Parameter Settings</translation>
    </message>
    <message>
        <source>Remote Log Query</source>
        <translation>Remote Log Query</translation>
    </message>
    <message>
        <source>Remote Advanced Management</source>
        <translation>Remote Advanced Management</translation>
    </message>
    <message>
        <source>Remote Voice Talking</source>
        <translation>Remote Voice Talking</translation>
    </message>
    <message>
        <source>Remote Preview</source>
        <translation>Remote Preview</translation>
    </message>
    <message>
        <source>Remote Alarm Upload</source>
        <translation>Remote Alarm Upload</translation>
    </message>
    <message>
        <source>Remote Control Local Output</source>
        <translation>Remote Control Local Output</translation>
    </message>
    <message>
        <source>Remote Control Serial Port</source>
        <translation>Remote Control Serial Port</translation>
    </message>
    <message>
        <source>Remote Reservation</source>
        <translation>Remote Reservation</translation>
    </message>
    <message>
        <source>Remote Channel Management</source>
        <translation>Remote Channel Management</translation>
    </message>
    <message>
        <source>Remote Shutdown/Reboot</source>
        <translation>Remote Shutdown/Reboot</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Camera </source>
        <translation>Camera </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>IP Camera </translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>User name cannot be empty.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>User name cannot contain the following symbol (&apos;).</translation>
    </message>
    <message>
        <source>This user name already exist.</source>
        <translation>This user name already exist.</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Password cannot contain the following symbol (&apos;).</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>The password you typed do not match.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>IP address is not correct.</translation>
    </message>
    <message>
        <source>MAC address is not correct.</source>
        <translation>MAC address is not correct.</translation>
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
        <translation>IP Camera </translation>
    </message>
</context>
<context>
    <name>DlgZeroOrder</name>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Privious</source>
        <translation>Privious</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
</context>
<context>
    <name>IPCParameter</name>
    <message>
        <source>IPChannel No.:</source>
        <translation>IPChannel No.:</translation>
    </message>
    <message>
        <source>Login Mode:</source>
        <translation>Login Mode:</translation>
    </message>
    <message>
        <source>IP/Domain Name:</source>
        <translation>IP/Domain Name:</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>Server Address:</translation>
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
        <translation>Port range is 1 to 65535.</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Device Name:</translation>
    </message>
    <message>
        <source>Device Serial:</source>
        <translation>Device Serial:</translation>
    </message>
    <message>
        <source>Device Domain Name:</source>
        <translation>Device Domain Name:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>User Name:</translation>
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
        <translation>Channel No.:</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Channel No. ranges from 1 to 64.</source>
        <translation>Channel No. ranges from 1 to 64.</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>Manufacturer:</translation>
    </message>
    <message>
        <source>Adding Method:</source>
        <translation>Adding Method:</translation>
    </message>
</context>
<context>
    <name>RemoteUser</name>
    <message>
        <source>Basic info</source>
        <translation>Basic info</translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation>User Type:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>User Name:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Verify:</source>
        <translation>Verify:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP Address:</translation>
    </message>
    <message>
        <source>MAC:</source>
        <translation>MAC:</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Permissions</translation>
    </message>
</context>
<context>
    <name>CEmailSettings</name>
    <message>
        <source>Email test failed! Please check the settings and network status.</source>
        <translation>Email test failed! Please check the settings and network status.</translation>
    </message>
    <message>
        <source>The e-mail settings the device held could not be put back.</source>
        <translation>The e-mail settings the device held could not be put back.</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>%1min</source>
        <translation>%1min</translation>
    </message>
    <message>
        <source>SMTP port ranges from 1 to 65535.</source>
        <translation>SMTP port ranges from 1 to 65535.</translation>
    </message>
    <message>
        <source>User Type</source>
        <translation>User Type</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>Receiver01</source>
        <translation>Receiver01</translation>
    </message>
    <message>
        <source>Receiver02</source>
        <translation>Receiver02</translation>
    </message>
    <message>
        <source>Receiver03</source>
        <translation>Receiver03</translation>
    </message>
    <message>
        <source>Email Settings</source>
        <translation>Email Settings</translation>
    </message>
    <message>
        <source>Email test timed out! Please check the settings and network status.</source>
        <translation>Email test timed out! Please check the settings and network status.</translation>
    </message>
    <message>
        <source>Network exception.</source>
        <translation>Network exception.</translation>
    </message>
    <message>
        <source>Stopping the e-mail test...</source>
        <translation>Stopping the e-mail test...</translation>
    </message>
    <message>
        <source>Range cannot be empty.</source>
        <translation>Range cannot be empty.</translation>
    </message>
    <message>
        <source>Port range is 1-65535.</source>
        <translation>Port range is 1-65535.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>User name cannot contain the following symbol (&apos;).</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Password cannot contain the following symbol (&apos;).</translation>
    </message>
    <message>
        <source>SMTP cannot contain the following symbol (&apos;).</source>
        <translation>SMTP cannot contain the following symbol (&apos;).</translation>
    </message>
</context>
<context>
    <name>CEmailUserSettings</name>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>User name cannot contain the following symbol (&apos;).</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>Address cannot contain the following symbol (&apos;).</translation>
    </message>
    <message>
        <source>Address is illegal.</source>
        <translation>Address is illegal.</translation>
    </message>
</context>
<context>
    <name>DlgEmailSettings</name>
    <message>
        <source>Email:</source>
        <translation>Email:</translation>
    </message>
    <message>
        <source>Sender Email:</source>
        <translation>Sender Email:</translation>
    </message>
    <message>
        <source>Sender Password:</source>
        <translation>Sender Password:</translation>
    </message>
    <message>
        <source>Receiver Email:</source>
        <translation>Receiver Email:</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Send Interval:</source>
        <translation>Send Interval:</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Attachment</translation>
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
        <translation>Enable SSL</translation>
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
        <translation>User Name:</translation>
    </message>
    <message>
        <source>Email Address:</source>
        <translation>Email Address:</translation>
    </message>
</context>
<context>
    <name>CFTPSettings</name>
    <message>
        <source>FTP port ranges from 0 to 65535.</source>
        <translation>FTP port ranges from 0 to 65535.</translation>
    </message>
    <message>
        <source>Save In Root Directory</source>
        <translation>Save In Root Directory</translation>
    </message>
    <message>
        <source>Enable Top Directory</source>
        <translation>Enable Top Directory</translation>
    </message>
    <message>
        <source>Enable Sub Two Directory</source>
        <translation>Enable Sub Two Directory</translation>
    </message>
    <message>
        <source>Enable Device Name</source>
        <translation>Enable Device Name</translation>
    </message>
    <message>
        <source>Enable Device Number</source>
        <translation>Enable Device Number</translation>
    </message>
    <message>
        <source>Enable Device Ip</source>
        <translation>Enable Device Ip</translation>
    </message>
    <message>
        <source>Enable Channel Name</source>
        <translation>Enable Channel Name</translation>
    </message>
    <message>
        <source>Enable Channel Number</source>
        <translation>Enable Channel Number</translation>
    </message>
    <message>
        <source>FTP Server cannot be empty.</source>
        <translation>FTP Server cannot be empty.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>IP address is not correct.</translation>
    </message>
    <message>
        <source>User Name cannot be empty.</source>
        <translation>User Name cannot be empty.</translation>
    </message>
    <message>
        <source>User Name contain the following symbol (&apos;)!</source>
        <translation>User Name contain the following symbol (&apos;)!</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Password cannot be empty.</translation>
    </message>
    <message>
        <source>Password contain the following symbol (&apos;).</source>
        <translation>Password contain the following symbol (&apos;).</translation>
    </message>
    <message>
        <source>FTP Port ranges from 0 to 65535.</source>
        <translation>FTP Port ranges from 0 to 65535.</translation>
    </message>
</context>
<context>
    <name>DlgFTPSettings</name>
    <message>
        <source>Main FTP</source>
        <translation>Main FTP</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>FTP Server:</source>
        <translation>FTP Server:</translation>
    </message>
    <message>
        <source>FTP Port:</source>
        <translation>FTP Port:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>User Name:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Directory:</translation>
    </message>
    <message>
        <source>Top Directory:</source>
        <translation>Top Directory:</translation>
    </message>
    <message>
        <source>Sub Directory:</source>
        <translation>Sub Directory:</translation>
    </message>
    <message>
        <source>Second FTP</source>
        <translation>Second FTP</translation>
    </message>
</context>
<context>
    <name>CNVRManage</name>
    <message>
        <source>Search...</source>
        <translation>Search...</translation>
    </message>
    <message>
        <source>Add NVR</source>
        <translation>Add NVR</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Connection Settings</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected NVR?</source>
        <translation>Are you sure you want to delete selected NVR?</translation>
    </message>
</context>
<context>
    <name>CNetAdvanceSettings</name>
    <message>
        <source>Alarm host port ranges from 0 to 65535.</source>
        <translation>Alarm host port ranges from 0 to 65535.</translation>
    </message>
    <message>
        <source>DNS server1 address is not correct.</source>
        <translation>DNS server1 address is not correct.</translation>
    </message>
    <message>
        <source>DDNS1 contain the following symbol (&apos;)!</source>
        <translation>DDNS1 contain the following symbol (&apos;)!</translation>
    </message>
    <message>
        <source>DNS Server2 address is not correct.</source>
        <translation>DNS Server2 address is not correct.</translation>
    </message>
    <message>
        <source>DDNS2 contain the following symbol (&apos;)!</source>
        <translation>DDNS2 contain the following symbol (&apos;)!</translation>
    </message>
    <message>
        <source>Alarm host IP address is not correct.</source>
        <translation>Alarm host IP address is not correct.</translation>
    </message>
    <message>
        <source>Alarm host IP address contain the following symbol (&apos;).</source>
        <translation>Alarm host IP address contain the following symbol (&apos;).</translation>
    </message>
</context>
<context>
    <name>DlgAdvanceSettings</name>
    <message>
        <source>DNS Server Address1:</source>
        <translation>DNS Server Address1:</translation>
    </message>
    <message>
        <source>DNS Server Address2:</source>
        <translation>DNS Server Address2:</translation>
    </message>
    <message>
        <source>Alarm Host IP:</source>
        <translation>Alarm Host IP:</translation>
    </message>
    <message>
        <source>Alarm Host Port:</source>
        <translation>Alarm Host Port:</translation>
    </message>
</context>
<context>
    <name>CPPPOESettings</name>
    <message>
        <source>User name cannot be empty.</source>
        <translation>User name cannot be empty.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>User name cannot contain the following symbol (&apos;).</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Password cannot be empty.</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Password cannot contain the following symbol (&apos;).</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>The password you typed do not match.</translation>
    </message>
</context>
<context>
    <name>DlgPPPOESettings</name>
    <message>
        <source>Enable PPPOE</source>
        <translation>Enable PPPOE</translation>
    </message>
    <message>
        <source>PPPOE IP:</source>
        <translation>PPPOE IP:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>User Name:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation>Confirm Password:</translation>
    </message>
</context>
<context>
    <name>UPnPSettings</name>
    <message>
        <source>Enable UPnP</source>
        <translation>Enable UPnP</translation>
    </message>
    <message>
        <source>Port Type:</source>
        <translation>Port Type:</translation>
    </message>
    <message>
        <source>HTTP Port:</source>
        <translation>HTTP Port:</translation>
    </message>
    <message>
        <source>Server Port:</source>
        <translation>Server Port:</translation>
    </message>
    <message>
        <source>RTSP Port:</source>
        <translation>RTSP Port:</translation>
    </message>
    <message>
        <source>Port Status:</source>
        <translation>Port Status:</translation>
    </message>
    <message>
        <source>HTTP port ranges from 1 to 65535.</source>
        <translation>HTTP port ranges from 1 to 65535.</translation>
    </message>
    <message>
        <source>Server port ranges from 1 to 65535.</source>
        <translation>Server port ranges from 1 to 65535.</translation>
    </message>
    <message>
        <source>RTSP port ranges from 1 to 65535.</source>
        <translation>RTSP port ranges from 1 to 65535.</translation>
    </message>
    <message>
        <source>Port Type</source>
        <translation>Port Type</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>External IP</source>
        <translation>External IP</translation>
    </message>
    <message>
        <source>External Port</source>
        <translation>External Port</translation>
    </message>
    <message>
        <source>Port Status</source>
        <translation>Port Status</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>HTTP Port</source>
        <translation>HTTP Port</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>Server Port</translation>
    </message>
    <message>
        <source>RTSP Port</source>
        <translation>RTSP Port</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Not Valid</source>
        <translation>Not Valid</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>Valid</translation>
    </message>
    <message>
        <source>HTTP port range is 1-65535.</source>
        <translation>HTTP port range is 1-65535.</translation>
    </message>
    <message>
        <source>Server port range is 1-65535.</source>
        <translation>Server port range is 1-65535.</translation>
    </message>
    <message>
        <source>RTSP port range is 1-65535.</source>
        <translation>RTSP port range is 1-65535.</translation>
    </message>
</context>
<context>
    <name>CHTTPSCfg</name>
    <message>
        <source>Enable HTTPS</source>
        <translation>Enable HTTPS</translation>
    </message>
    <message>
        <source>HTTPS Port:</source>
        <translation>HTTPS Port:</translation>
    </message>
    <message>
        <source>Self-signed Certificate</source>
        <translation>Self-signed Certificate</translation>
    </message>
    <message>
        <source>Self-signed Certificate:</source>
        <translation>Self-signed Certificate:</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Subject Name:</source>
        <translation>Subject Name:</translation>
    </message>
    <message>
        <source>Certificate Request</source>
        <translation>Certificate Request</translation>
    </message>
    <message>
        <source>Certificate Request:</source>
        <translation>Certificate Request:</translation>
    </message>
    <message>
        <source>Install Signed Certificate:</source>
        <translation>Install Signed Certificate:</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Port ranges from 0 to 65535.</source>
        <translation>Port ranges from 0 to 65535.</translation>
    </message>
</context>
<context>
    <name>CCreateCertificateDlg</name>
    <message>
        <source>Encryption Type:</source>
        <translation>Encryption Type:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Country:</translation>
    </message>
    <message>
        <source>State or Province:</source>
        <translation>State or Province:</translation>
    </message>
    <message>
        <source>Locality:</source>
        <translation>Locality:</translation>
    </message>
    <message>
        <source>Organization:</source>
        <translation>Organization:</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Unit:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Email:</translation>
    </message>
    <message>
        <source>Common Name:</source>
        <translation>Common Name:</translation>
    </message>
    <message>
        <source>Validity:</source>
        <translation>Validity:</translation>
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
        <translation>Validity ranges from 1 to 10000.</translation>
    </message>
</context>
<context>
    <name>CBonjourCfg</name>
    <message>
        <source>Enable Bonjour</source>
        <translation>Enable Bonjour</translation>
    </message>
    <message>
        <source>Friendly Name:</source>
        <translation>Friendly Name:</translation>
    </message>
    <message>
        <source>A friendly name begins with a letter and holds only letters, digits, &apos;-&apos; and &apos;_&apos;.</source>
        <translation>A friendly name begins with a letter and holds only letters, digits, &apos;-&apos; and &apos;_&apos;.</translation>
    </message>
</context>
<context>
    <name>AddNvrWidgetClass</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Private Domain</source>
        <translation>Private Domain</translation>
    </message>
    <message>
        <source>Nick Name:</source>
        <translation>Nick Name:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Device Name:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>User Name:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>Device Serial No.:</translation>
    </message>
    <message>
        <source>DNS Address:</source>
        <translation>DNS Address:</translation>
    </message>
</context>
<context>
    <name>AddSMSDlgUi</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Nick Name:</source>
        <translation>Nick Name:</translation>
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
        <translation>The device is proceeding voice talk broadcast, please stop first.</translation>
    </message>
    <message>
        <source>Online Devices</source>
        <translation>Online Devices</translation>
    </message>
    <message>
        <source>Port No. ranges from 1 to 65535.</source>
        <translation>Port No. ranges from 1 to 65535.</translation>
    </message>
    <message>
        <source>Channel No. ranges from 1 to 64.</source>
        <translation>Channel No. ranges from 1 to 64.</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>Nick name cannot be empty.</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>This nick name already exist.</translation>
    </message>
    <message>
        <source>Address cannot be empty.</source>
        <translation>Address cannot be empty.</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>Address cannot contain the following symbol (&apos;).</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>User name cannot be empty.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>User name cannot contain the following symbol (&apos;).</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Password cannot contain the following symbol (&apos;).</translation>
    </message>
    <message>
        <source>There is some channel at preview or recording in this device, please stop it before proceeding!</source>
        <translation>There is some channel at preview or recording in this device, please stop it before proceeding!</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Password cannot be empty.</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>Adding...</translation>
    </message>
    <message>
        <source>Add succeed!</source>
        <translation>Add succeed!</translation>
    </message>
    <message>
        <source>Add failed!</source>
        <translation>Add failed!</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>Devices number already achieved maximum.</translation>
    </message>
    <message>
        <source>The failed device(s) are:</source>
        <translation>The failed device(s) are:</translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation>Import succeed!</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Import failed!</translation>
    </message>
    <message>
        <source>The import failed device(s) are:</source>
        <translation>The import failed device(s) are:</translation>
    </message>
</context>
<context>
    <name>CBusinessInterfaceMgr</name>
    <message>
        <source>Current connection is connected via relay, the connection will be disconnected in 10min.</source>
        <translation>Current connection is connected via relay, the connection will be disconnected in 10min.</translation>
    </message>
</context>
<context>
    <name>CDSTSettings</name>
    <message>
        <source>30m</source>
        <translation>30m</translation>
    </message>
    <message>
        <source>60m</source>
        <translation>60m</translation>
    </message>
    <message>
        <source>90m</source>
        <translation>90m</translation>
    </message>
    <message>
        <source>120m</source>
        <translation>120m</translation>
    </message>
</context>
<context>
    <name>CQosCfg</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Enable Qos</source>
        <translation>Enable Qos</translation>
    </message>
    <message>
        <source>Manage DSCP:</source>
        <translation>Manage DSCP:</translation>
    </message>
    <message>
        <source>Alarm DSCP:</source>
        <translation>Alarm DSCP:</translation>
    </message>
    <message>
        <source>Video DSCP:</source>
        <translation>Video DSCP:</translation>
    </message>
    <message>
        <source>Audio DSCP:</source>
        <translation>Audio DSCP:</translation>
    </message>
    <message>
        <source>DSCP ranges from 0 to 63.</source>
        <translation>DSCP ranges from 0 to 63.</translation>
    </message>
</context>
<context>
    <name>CSMSConfigDlg</name>
    <message>
        <source>Stream Media Server Config</source>
        <translation>Stream Media Server Config</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Save port pool parameters failed!</source>
        <translation>Save port pool parameters failed!</translation>
    </message>
    <message>
        <source>PortPool interval can not be less than 200.</source>
        <translation>PortPool interval can not be less than 200.</translation>
    </message>
    <message>
        <source>Port No. ranges from 554 to 65535.</source>
        <translation>Port No. ranges from 554 to 65535.</translation>
    </message>
    <message>
        <source>Port No. ranges from 0 to 65535.</source>
        <translation>Port No. ranges from 0 to 65535.</translation>
    </message>
    <message>
        <source>Listen port cannot be same as private port.</source>
        <translation>Listen port cannot be same as private port.</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>Save successful. It will take effect after reconnecting.</translation>
    </message>
    <message>
        <source>Remote config failed!</source>
        <translation>Remote config failed!</translation>
    </message>
    <message>
        <source>The cameras&apos; stream media server settings were saved.</source>
        <translation>The cameras&apos; stream media server settings were saved.</translation>
    </message>
</context>
<context>
    <name>CSMSManage</name>
    <message>
        <source>Search...</source>
        <translation>Search...</translation>
    </message>
    <message>
        <source>Stream Media Servers number already achieved maximum.</source>
        <translation>Stream Media Servers number already achieved maximum.</translation>
    </message>
    <message>
        <source>Add Stream Media Server</source>
        <translation>Add Stream Media Server</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>There is some camera at preview by this stream media server.</source>
        <translation>There is some camera at preview by this stream media server.</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Connection Settings</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Modify Stream Media Server</source>
        <translation>Modify Stream Media Server</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>There are some cameras at preview by Stream Media Server. Are you sure to delete?</source>
        <translation>There are some cameras at preview by Stream Media Server. Are you sure to delete?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected Stream Media Server?</source>
        <translation>Are you sure you want to delete selected Stream Media Server?</translation>
    </message>
    <message>
        <source>Remove Stream Media Server</source>
        <translation>Remove Stream Media Server</translation>
    </message>
    <message>
        <source>Delete successful. It will take effect after reconnecting.</source>
        <translation>Delete successful. It will take effect after reconnecting.</translation>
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
        <translation>Add</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Config</translation>
    </message>
</context>
<context>
    <name>CSNMPSettings</name>
    <message>
        <source>SNMP port ranges from 1 to 65535.</source>
        <translation>SNMP port ranges from 1 to 65535.</translation>
    </message>
    <message>
        <source>Trap port ranges from 1 to 65535.</source>
        <translation>Trap port ranges from 1 to 65535.</translation>
    </message>
    <message>
        <source>No check</source>
        <translation>No check</translation>
    </message>
    <message>
        <source>No authorization check</source>
        <translation>No authorization check</translation>
    </message>
    <message>
        <source>Authorization check</source>
        <translation>Authorization check</translation>
    </message>
    <message>
        <source>Read and write user name cannot be empty.</source>
        <translation>Read and write user name cannot be empty.</translation>
    </message>
    <message>
        <source>Read and write user name contain the following symbol (&apos;)!</source>
        <translation>Read and write user name contain the following symbol (&apos;)!</translation>
    </message>
    <message>
        <source>Read and write license password contain the following symbol (&apos;)!</source>
        <translation>Read and write license password contain the following symbol (&apos;)!</translation>
    </message>
    <message>
        <source>Read and write license password Confirm contain the following symbol (&apos;)!</source>
        <translation>Read and write license password Confirm contain the following symbol (&apos;)!</translation>
    </message>
    <message>
        <source>Read and write private password contain the following symbol (&apos;)!</source>
        <translation>Read and write private password contain the following symbol (&apos;)!</translation>
    </message>
    <message>
        <source>Read and write private password confirm contain the following symbol (&apos;)!</source>
        <translation>Read and write private password confirm contain the following symbol (&apos;)!</translation>
    </message>
    <message>
        <source>Read only user name cannot be empty.</source>
        <translation>Read only user name cannot be empty.</translation>
    </message>
    <message>
        <source>Read only user name contain the following symbol (&apos;)!</source>
        <translation>Read only user name contain the following symbol (&apos;)!</translation>
    </message>
    <message>
        <source>Read only license password contain the following symbol (&apos;)!</source>
        <translation>Read only license password contain the following symbol (&apos;)!</translation>
    </message>
    <message>
        <source>Read only license password confirm contain the following symbol (&apos;)!</source>
        <translation>Read only license password confirm contain the following symbol (&apos;)!</translation>
    </message>
    <message>
        <source>Read only private password contain the following symbol (&apos;)!</source>
        <translation>Read only private password contain the following symbol (&apos;)!</translation>
    </message>
    <message>
        <source>Read only private password confirm contain the following symbol (&apos;)!</source>
        <translation>Read only private password confirm contain the following symbol (&apos;)!</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>The password you typed do not match.</translation>
    </message>
    <message>
        <source>Read community name cannot be empty.</source>
        <translation>Read community name cannot be empty.</translation>
    </message>
    <message>
        <source>Read community name contain the following symbol (&apos;)!</source>
        <translation>Read community name contain the following symbol (&apos;)!</translation>
    </message>
    <message>
        <source>Write community name cannot be empty.</source>
        <translation>Write community name cannot be empty.</translation>
    </message>
    <message>
        <source>Write community name contain the following symbol (&apos;)!</source>
        <translation>Write community name contain the following symbol (&apos;)!</translation>
    </message>
    <message>
        <source>Trap IP address contain the following symbol (&apos;).</source>
        <translation>Trap IP address contain the following symbol (&apos;).</translation>
    </message>
</context>
<context>
    <name>CSocksCfg</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Enable SOCKS</source>
        <translation>Enable SOCKS</translation>
    </message>
    <message>
        <source>SOCKS Version:</source>
        <translation>SOCKS Version:</translation>
    </message>
    <message>
        <source>Proxy Address:</source>
        <translation>Proxy Address:</translation>
    </message>
    <message>
        <source>Proxy Port:</source>
        <translation>Proxy Port:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Username:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Local Address:</source>
        <translation>Local Address:</translation>
    </message>
    <message>
        <source>(use ; to separate local address)</source>
        <translation>(use ; to separate local address)</translation>
    </message>
    <message>
        <source>SOCKS Version 4</source>
        <translation>SOCKS Version 4</translation>
    </message>
    <message>
        <source>SOCKS Version 5</source>
        <translation>SOCKS Version 5</translation>
    </message>
    <message>
        <source>Port ranges from 1 to 65535.</source>
        <translation>Port ranges from 1 to 65535.</translation>
    </message>
</context>
<context>
    <name>CWifiSelect</name>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Working Mode</source>
        <translation>Working Mode</translation>
    </message>
    <message>
        <source>Encryption type</source>
        <translation>Encryption type</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>Signal intensity</source>
        <translation>Signal intensity</translation>
    </message>
    <message>
        <source>Rate(Mbps)</source>
        <translation>Rate(Mbps)</translation>
    </message>
    <message>
        <source>Searching for wireless networks...</source>
        <translation>Searching for wireless networks...</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Manage</translation>
    </message>
    <message>
        <source>Ad-Hoc</source>
        <translation>Ad-Hoc</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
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
        <translation>Open Certificate File</translation>
    </message>
    <message>
        <source>Certificate Files</source>
        <translation>Certificate Files</translation>
    </message>
    <message>
        <source>Automatic Switch</source>
        <translation>Automatic Switch</translation>
    </message>
    <message>
        <source>Wired Mode</source>
        <translation>Wired Mode</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Private Key Password:</source>
        <translation>Private Key Password:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Wifi Select</source>
        <translation>Wifi Select</translation>
    </message>
    <message>
        <source>Update device Pin code succeed.</source>
        <translation>Update device Pin code succeed.</translation>
    </message>
    <message>
        <source>Update device Pin code failed.</source>
        <translation>Update device Pin code failed.</translation>
    </message>
    <message>
        <source>Updating the device PIN...</source>
        <translation>Updating the device PIN...</translation>
    </message>
    <message>
        <source>Correct successful.</source>
        <translation>Correct successful.</translation>
    </message>
    <message>
        <source>Correct failed.</source>
        <translation>Correct failed.</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connecting...</translation>
    </message>
    <message>
        <source>Certificate file path cannot be empty.</source>
        <translation>Certificate file path cannot be empty.</translation>
    </message>
    <message>
        <source>Certificate uploading failed.</source>
        <translation>Certificate uploading failed.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Stopping certificate uploading failed.</source>
        <translation>Stopping certificate uploading failed.</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>Stopping certificate uploading completed.</source>
        <translation>Stopping certificate uploading completed.</translation>
    </message>
    <message>
        <source>Certificate uploading completed.</source>
        <translation>Certificate uploading completed.</translation>
    </message>
    <message>
        <source>Network disconnected. Unknown status.</source>
        <translation>Network disconnected. Unknown status.</translation>
    </message>
    <message>
        <source>Key 1 cannot be empty.</source>
        <translation>Key 1 cannot be empty.</translation>
    </message>
    <message>
        <source>Key 2 cannot be empty.</source>
        <translation>Key 2 cannot be empty.</translation>
    </message>
    <message>
        <source>Key 3 cannot be empty.</source>
        <translation>Key 3 cannot be empty.</translation>
    </message>
    <message>
        <source>Key 4 cannot be empty.</source>
        <translation>Key 4 cannot be empty.</translation>
    </message>
    <message>
        <source>Key 1 cannot contain the following symbols(like &apos;.).</source>
        <translation>Key 1 cannot contain the following symbols(like &apos;.).</translation>
    </message>
    <message>
        <source>Key 2 cannot contain the following symbols(like &apos;.).</source>
        <translation>Key 2 cannot contain the following symbols(like &apos;.).</translation>
    </message>
    <message>
        <source>Key 3 cannot contain the following symbols(like &apos;.).</source>
        <translation>Key 3 cannot contain the following symbols(like &apos;.).</translation>
    </message>
    <message>
        <source>Key 4 cannot contain the following symbols(like &apos;.).</source>
        <translation>Key 4 cannot contain the following symbols(like &apos;.).</translation>
    </message>
    <message>
        <source>SSID cannot be empty.</source>
        <translation>SSID cannot be empty.</translation>
    </message>
    <message>
        <source>SSID cannot contain the following symbols(like &apos;.).</source>
        <translation>SSID cannot contain the following symbols(like &apos;.).</translation>
    </message>
    <message>
        <source>Please input valid hex characters.</source>
        <translation>Please input valid hex characters.</translation>
    </message>
    <message>
        <source>Please input 10 Hex characters.</source>
        <translation>Please input 10 Hex characters.</translation>
    </message>
    <message>
        <source>Please input 26 Hex characters.</source>
        <translation>Please input 26 Hex characters.</translation>
    </message>
    <message>
        <source>Please input 5 ASCII characters.</source>
        <translation>Please input 5 ASCII characters.</translation>
    </message>
    <message>
        <source>Please input 13 ASCII characters.</source>
        <translation>Please input 13 ASCII characters.</translation>
    </message>
    <message>
        <source>Key length ranges from 0 to 63.</source>
        <translation>Key length ranges from 0 to 63.</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>User name cannot be empty.</translation>
    </message>
    <message>
        <source>Identity cannot be empty.</source>
        <translation>Identity cannot be empty.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Password cannot be empty.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>IP address is not correct.</translation>
    </message>
    <message>
        <source>Subnet mask is not correct.</source>
        <translation>Subnet mask is not correct.</translation>
    </message>
    <message>
        <source>Default gateway is not correct.</source>
        <translation>Default gateway is not correct.</translation>
    </message>
    <message>
        <source>DNS 1 is not correct.</source>
        <translation>DNS 1 is not correct.</translation>
    </message>
    <message>
        <source>DNS 2  is not correct.</source>
        <translation>DNS 2  is not correct.</translation>
    </message>
    <message>
        <source>Pin code is not correct.</source>
        <translation>Pin code is not correct.</translation>
    </message>
    <message>
        <source>Old</source>
        <translation>Old</translation>
    </message>
    <message>
        <source>New</source>
        <translation>New</translation>
    </message>
</context>
<context>
    <name>DlgDSTSettings</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Enable DST</source>
        <translation>Enable DST</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Start Time:</translation>
    </message>
    <message>
        <source>January</source>
        <translation>January</translation>
    </message>
    <message>
        <source>February</source>
        <translation>February</translation>
    </message>
    <message>
        <source>March</source>
        <translation>March</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>May</translation>
    </message>
    <message>
        <source>June</source>
        <translation>June</translation>
    </message>
    <message>
        <source>July</source>
        <translation>July</translation>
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
        <translation>October</translation>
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
        <translation>First</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Second</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>Third</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Fourth</translation>
    </message>
    <message>
        <source>The last</source>
        <translation>The last</translation>
    </message>
    <message>
        <source>Sun.</source>
        <translation>Sun.</translation>
    </message>
    <message>
        <source>Mon.</source>
        <translation>Mon.</translation>
    </message>
    <message>
        <source>Tue.</source>
        <translation>Tue.</translation>
    </message>
    <message>
        <source>Wed.</source>
        <translation>Wed.</translation>
    </message>
    <message>
        <source>Thu.</source>
        <translation>Thu.</translation>
    </message>
    <message>
        <source>Fri.</source>
        <translation>Fri.</translation>
    </message>
    <message>
        <source>Sat.</source>
        <translation>Sat.</translation>
    </message>
    <message>
        <source>: 00</source>
        <translation>: 00</translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation>End Time:</translation>
    </message>
    <message>
        <source>DST Bias:</source>
        <translation>DST Bias:</translation>
    </message>
</context>
<context>
    <name>DlgSNMPSettings</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>SNMP Port:</source>
        <translation>SNMP Port:</translation>
    </message>
    <message>
        <source>SNMP v1/v2c</source>
        <translation>SNMP v1/v2c</translation>
    </message>
    <message>
        <source>Enable SNMP v1</source>
        <translation>Enable SNMP v1</translation>
    </message>
    <message>
        <source>Enable SNMP v2c</source>
        <translation>Enable SNMP v2c</translation>
    </message>
    <message>
        <source>Read Community Name:</source>
        <translation>Read Community Name:</translation>
    </message>
    <message>
        <source>Write Community Name:</source>
        <translation>Write Community Name:</translation>
    </message>
    <message>
        <source>Trap IP:</source>
        <translation>Trap IP:</translation>
    </message>
    <message>
        <source>Trap Port:</source>
        <translation>Trap Port:</translation>
    </message>
    <message>
        <source>SNMP v3</source>
        <translation>SNMP v3</translation>
    </message>
    <message>
        <source>Enable SNMP v3</source>
        <translation>Enable SNMP v3</translation>
    </message>
    <message>
        <source>Read And Write</source>
        <translation>Read And Write</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>User Name:</translation>
    </message>
    <message>
        <source>Password Rank:</source>
        <translation>Password Rank:</translation>
    </message>
    <message>
        <source>License Type:</source>
        <translation>License Type:</translation>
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
        <translation>License Password:</translation>
    </message>
    <message>
        <source>License Password Confirm:</source>
        <translation>License Password Confirm:</translation>
    </message>
    <message>
        <source>Private Type:</source>
        <translation>Private Type:</translation>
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
        <translation>Private Password:</translation>
    </message>
    <message>
        <source>Private Password Confirm:</source>
        <translation>Private Password Confirm:</translation>
    </message>
    <message>
        <source>Read Only</source>
        <translation>Read Only</translation>
    </message>
</context>
<context>
    <name>DlgWifiSelect</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Wireless networkresource</source>
        <translation>Wireless networkresource</translation>
    </message>
</context>
<context>
    <name>DlgWifiSettings</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Wi-Fi Settings</source>
        <translation>Wi-Fi Settings</translation>
    </message>
    <message>
        <source>Wifi Settings</source>
        <translation>Wifi Settings</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>SSID:</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>Working Mode:</source>
        <translation>Working Mode:</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Manage</translation>
    </message>
    <message>
        <source>Ad-Hoc</source>
        <translation>Ad-Hoc</translation>
    </message>
    <message>
        <source>Security Mode:</source>
        <translation>Security Mode:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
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
        <translation>Encryption Type:</translation>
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
        <translation>Certify Mode:</translation>
    </message>
    <message>
        <source>Open Mode</source>
        <translation>Open Mode</translation>
    </message>
    <message>
        <source>Shared Mode</source>
        <translation>Shared Mode</translation>
    </message>
    <message>
        <source>Key Length:</source>
        <translation>Key Length:</translation>
    </message>
    <message>
        <source>64bit</source>
        <translation>64bit</translation>
    </message>
    <message>
        <source>128bit</source>
        <translation>128bit</translation>
    </message>
    <message>
        <source>152bit</source>
        <translation>152bit</translation>
    </message>
    <message>
        <source>Key Type:</source>
        <translation>Key Type:</translation>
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
        <translation>Key 1</translation>
    </message>
    <message>
        <source>Key 2</source>
        <translation>Key 2</translation>
    </message>
    <message>
        <source>Key 3</source>
        <translation>Key 3</translation>
    </message>
    <message>
        <source>Key 4</source>
        <translation>Key 4</translation>
    </message>
    <message>
        <source>Authentication Type:</source>
        <translation>Authentication Type:</translation>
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
        <translation>Anonymous Identity:</translation>
    </message>
    <message>
        <source>Identity:</source>
        <translation>Identity:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Username:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>EAPOL Version:</source>
        <translation>EAPOL Version:</translation>
    </message>
    <message>
        <source>Inner Authentication Type:</source>
        <translation>Inner Authentication Type:</translation>
    </message>
    <message>
        <source>PEAP Version:</source>
        <translation>PEAP Version:</translation>
    </message>
    <message>
        <source>PEAP Label:</source>
        <translation>PEAP Label:</translation>
    </message>
    <message>
        <source>CA Certificate:</source>
        <translation>CA Certificate:</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>User Certificate:</source>
        <translation>User Certificate:</translation>
    </message>
    <message>
        <source>Private key Certificate:</source>
        <translation>Private key Certificate:</translation>
    </message>
    <message>
        <source>WPS</source>
        <translation>WPS</translation>
    </message>
    <message>
        <source>Device PIN:</source>
        <translation>Device PIN:</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Connect Type:</source>
        <translation>Connect Type:</translation>
    </message>
    <message>
        <source>PBC</source>
        <translation>PBC</translation>
    </message>
    <message>
        <source>AP PIN</source>
        <translation>AP PIN</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Router PIN Code:</source>
        <translation>Router PIN Code:</translation>
    </message>
    <message>
        <source>Wlan Settings</source>
        <translation>Wlan Settings</translation>
    </message>
    <message>
        <source>NIC Mode:</source>
        <translation>NIC Mode:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP Address:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Subnet Mask:</translation>
    </message>
    <message>
        <source>Default Gateway:</source>
        <translation>Default Gateway:</translation>
    </message>
    <message>
        <source>MAC:</source>
        <translation>MAC:</translation>
    </message>
    <message>
        <source>DNS1 IP:</source>
        <translation>DNS1 IP:</translation>
    </message>
    <message>
        <source>DNS2 IP:</source>
        <translation>DNS2 IP:</translation>
    </message>
    <message>
        <source>Enable DHCP:</source>
        <translation>Enable DHCP:</translation>
    </message>
    <message>
        <source>Obtain DNS Auto</source>
        <translation>Obtain DNS Auto</translation>
    </message>
</context>
<context>
    <name>CBackupDialogBase</name>
    <message>
        <source>Select backup device</source>
        <translation>Select backup device</translation>
    </message>
</context>
<context>
    <name>CDeviceLogBackup</name>
    <message>
        <source>Disk List:</source>
        <translation>Disk List:</translation>
    </message>
    <message>
        <source>Free Space:1000M</source>
        <translation>Free Space:1000M</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>Process:</translation>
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
        <translation>No enough space, operation cannot continue.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Backup device not exist</source>
        <translation>Backup device not exist</translation>
    </message>
    <message>
        <source>Device do not have log</source>
        <translation>Device do not have log</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Failed to backup files!</source>
        <translation>Failed to backup files!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Free Space(MB):</source>
        <translation>Free Space(MB):</translation>
    </message>
    <message>
        <source>Failed to get available backup disk information!</source>
        <translation>Failed to get available backup disk information!</translation>
    </message>
    <message>
        <source>Please select backup device.</source>
        <translation>Please select backup device.</translation>
    </message>
    <message>
        <source>Backup is complete.</source>
        <translation>Backup is complete.</translation>
    </message>
    <message>
        <source>File backup abnormal!</source>
        <translation>File backup abnormal!</translation>
    </message>
</context>
<context>
    <name>CExportPicture</name>
    <message>
        <source>File Path:</source>
        <translation>File Path:</translation>
    </message>
    <message>
        <source>All selected files size:</source>
        <translation>All selected files size:</translation>
    </message>
    <message>
        <source>Export File:</source>
        <translation>Export File:</translation>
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
        <translation>Process:</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>File path cannot be empty.</translation>
    </message>
    <message>
        <source>Process(%1%):</source>
        <translation>Process(%1%):</translation>
    </message>
    <message>
        <source>Export pictures successful:(%1), failed:(%2)</source>
        <translation>Export pictures successful:(%1), failed:(%2)</translation>
    </message>
</context>
<context>
    <name>CHDDDrawFrame</name>
    <message>
        <source>Ordinary Record:</source>
        <translation>Ordinary Record:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Draw Frame Record:</source>
        <translation>Draw Frame Record:</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Picture:</translation>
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
        <translation>IP Camera </translation>
    </message>
    <message>
        <source>HDD Group </source>
        <translation>HDD Group </translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
</context>
<context>
    <name>CNFSSettings</name>
    <message>
        <source>IP Address is not correct.</source>
        <translation>IP Address is not correct.</translation>
    </message>
    <message>
        <source>Please input file path.</source>
        <translation>Please input file path.</translation>
    </message>
    <message>
        <source>NFS already exists.</source>
        <translation>NFS already exists.</translation>
    </message>
    <message>
        <source>Please input the IP address</source>
        <translation>Please input the IP address</translation>
    </message>
    <message>
        <source>File Path cannot contain the following symbol (&apos;).</source>
        <translation>File Path cannot contain the following symbol (&apos;).</translation>
    </message>
    <message>
        <source>Only support 1 IP SAN.</source>
        <translation>Only support 1 IP SAN.</translation>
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
        <translation>Space required for backup:</translation>
    </message>
    <message>
        <source>Device doesn&apos;t support this function.</source>
        <translation>Device doesn&apos;t support this function.</translation>
    </message>
    <message>
        <source>No enough space, operation cannot continue.</source>
        <translation>No enough space, operation cannot continue.</translation>
    </message>
    <message>
        <source>Cannot find the disk.</source>
        <translation>Cannot find the disk.</translation>
    </message>
    <message>
        <source>File backup in progress.</source>
        <translation>File backup in progress.</translation>
    </message>
    <message>
        <source>Failed to backup files!</source>
        <translation>Failed to backup files!</translation>
    </message>
    <message>
        <source>Free Space(MB):</source>
        <translation>Free Space(MB):</translation>
    </message>
    <message>
        <source>Failed to get available backup disk information!</source>
        <translation>Failed to get available backup disk information!</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>The files size is bigger then free space, are you sure you want to continue?</source>
        <translation>The files size is bigger then free space, are you sure you want to continue?</translation>
    </message>
    <message>
        <source>File backup abnormal!</source>
        <translation>File backup abnormal!</translation>
    </message>
</context>
<context>
    <name>CRemoteControlSet</name>
    <message>
        <source>Remote Control Arm/Disarm:</source>
        <translation>Remote Control Arm/Disarm:</translation>
    </message>
    <message>
        <source>Delay Time:</source>
        <translation>Delay Time:</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>Remote Control Study:</source>
        <translation>Remote Control Study:</translation>
    </message>
    <message>
        <source>Remote control arm successful.</source>
        <translation>Remote control arm successful.</translation>
    </message>
    <message>
        <source>Remote control disarm successful.</source>
        <translation>Remote control disarm successful.</translation>
    </message>
    <message>
        <source>Remote control study successful.</source>
        <translation>Remote control study successful.</translation>
    </message>
    <message>
        <source>Wireless magnetic door detector study successful.</source>
        <translation>Wireless magnetic door detector study successful.</translation>
    </message>
    <message>
        <source>Remote control arm failed!</source>
        <translation>Remote control arm failed!</translation>
    </message>
    <message>
        <source>Remote control disarm failed!</source>
        <translation>Remote control disarm failed!</translation>
    </message>
    <message>
        <source>Remote control study failed!</source>
        <translation>Remote control study failed!</translation>
    </message>
    <message>
        <source>Wireless magnetic door detector study failed!</source>
        <translation>Wireless magnetic door detector study failed!</translation>
    </message>
    <message>
        <source>Remote Control Arm</source>
        <translation>Remote Control Arm</translation>
    </message>
    <message>
        <source>Remote Control Disarm</source>
        <translation>Remote Control Disarm</translation>
    </message>
    <message>
        <source>0s</source>
        <translation>0s</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10s</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30s</translation>
    </message>
    <message>
        <source>60s</source>
        <translation>60s</translation>
    </message>
    <message>
        <source>180s</source>
        <translation>180s</translation>
    </message>
    <message>
        <source>300s</source>
        <translation>300s</translation>
    </message>
    <message>
        <source>self-define</source>
        <translation>self-define</translation>
    </message>
    <message>
        <source>Remote Control Study</source>
        <translation>Remote Control Study</translation>
    </message>
    <message>
        <source>Wireless Magnetic Door Detector Study</source>
        <translation>Wireless Magnetic Door Detector Study</translation>
    </message>
    <message>
        <source>Delay time ranges from 0 to 300.</source>
        <translation>Delay time ranges from 0 to 300.</translation>
    </message>
    <message>
        <source>Delay time is empty.</source>
        <translation>Delay time is empty.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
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
        <translation>No.</translation>
    </message>
    <message>
        <source>Server IP</source>
        <translation>Server IP</translation>
    </message>
    <message>
        <source>File Path</source>
        <translation>File Path</translation>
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
        <translation>HDD No.:</translation>
    </message>
    <message>
        <source>HDD Array No.:</source>
        <translation>HDD Array No.:</translation>
    </message>
    <message>
        <source>Attribute:</source>
        <translation>Attribute:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Redundant</source>
        <translation>Redundant</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Read-only</translation>
    </message>
</context>
<context>
    <name>HDDGroupAttribute</name>
    <message>
        <source>HDD Array No.</source>
        <translation>HDD Array No.</translation>
    </message>
</context>
<context>
    <name>RemoteBackup</name>
    <message>
        <source>Backup Device:</source>
        <translation>Backup Device:</translation>
    </message>
    <message>
        <source>Free Space:1000M</source>
        <translation>Free Space:1000M</translation>
    </message>
    <message>
        <source>Space required for backup:1000.00MB</source>
        <translation>Space required for backup:1000.00MB</translation>
    </message>
    <message>
        <source>Backup Player</source>
        <translation>Backup Player</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>Process:</translation>
    </message>
    <message>
        <source>Get Disk Info</source>
        <translation>Get Disk Info</translation>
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
        <translation>No remote record privilege.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>Single Frame</source>
        <translation>Single Frame</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Digital Zoom</translation>
    </message>
    <message>
        <source>Tag Control</source>
        <translation>Tag Control</translation>
    </message>
    <message>
        <source>Smart Search</source>
        <translation>Smart Search</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Start Recording</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Open Sound</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>DownLoad</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Snapshot</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Full Screen</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Window</translation>
    </message>
    <message>
        <source>No remote playback privilege.</source>
        <translation>No remote playback privilege.</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Close Sound</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Stop Recording</translation>
    </message>
    <message>
        <source>Playback complete.</source>
        <translation>Playback complete.</translation>
    </message>
    <message>
        <source>Network exception occurs during VOD, VOD is terminated.</source>
        <translation>Network exception occurs during VOD, VOD is terminated.</translation>
    </message>
    <message>
        <source>Synchronizing</source>
        <translation>Synchronizing</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Exit Full Screen</translation>
    </message>
    <message>
        <source>Please stop download first.</source>
        <translation>Please stop download first.</translation>
    </message>
    <message>
        <source>Add Custom Tag</source>
        <translation>Add Custom Tag</translation>
    </message>
    <message>
        <source>Tag files edit</source>
        <translation>Tag files edit</translation>
    </message>
    <message>
        <source>Draw the search area first.</source>
        <translation>Draw the search area first.</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Search...</translation>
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
        <translation>Preview</translation>
    </message>
    <message>
        <source>Show Alarm History</source>
        <translation>Show Alarm History</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>Clear Alarm</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modify</translation>
    </message>
</context>
<context>
    <name>CEMapAddHotspot</name>
    <message>
        <source>Associated Camera</source>
        <translation>Associated Camera</translation>
    </message>
    <message>
        <source>Hotspot Name</source>
        <translation>Hotspot Name</translation>
    </message>
    <message>
        <source>Hotspot Color</source>
        <translation>Hotspot Color</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>White</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gray</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Please select a camera.</source>
        <translation>Please select a camera.</translation>
    </message>
</context>
<context>
    <name>CEMapAddHotspotClass</name>
    <message>
        <source>Hotspot Name:</source>
        <translation>Hotspot Name:</translation>
    </message>
    <message>
        <source>Associated Camera:</source>
        <translation>Associated Camera:</translation>
    </message>
    <message>
        <source>Hotspot Color:</source>
        <translation>Hotspot Color:</translation>
    </message>
</context>
<context>
    <name>CEMapAddRegion</name>
    <message>
        <source>Associated Map</source>
        <translation>Associated Map</translation>
    </message>
    <message>
        <source>HotRegion Name</source>
        <translation>HotRegion Name</translation>
    </message>
    <message>
        <source>HotRegion Color</source>
        <translation>HotRegion Color</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>White</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gray</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Please select a map.</source>
        <translation>Please select a map.</translation>
    </message>
</context>
<context>
    <name>CEMapAddRegionClass</name>
    <message>
        <source>HotRegion Name:</source>
        <translation>HotRegion Name:</translation>
    </message>
    <message>
        <source>Associated Map:</source>
        <translation>Associated Map:</translation>
    </message>
    <message>
        <source>HotRegion Color:</source>
        <translation>HotRegion Color:</translation>
    </message>
</context>
<context>
    <name>CEMapItemDialog</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Name cannot be empty.</translation>
    </message>
</context>
<context>
    <name>CEMapAddMap</name>
    <message>
        <source>Map Information</source>
        <translation>Map Information</translation>
    </message>
    <message>
        <source>Open Image File</source>
        <translation>Open Image File</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.bmp)</source>
        <translation>Image Files (*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Name cannot be empty.</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>File path cannot be empty.</translation>
    </message>
    <message>
        <source>This file is not exist.</source>
        <translation>This file is not exist.</translation>
    </message>
    <message>
        <source>Load map file failed.</source>
        <translation>Load map file failed.</translation>
    </message>
    <message>
        <source>The map picture is too large.</source>
        <translation>The map picture is too large.</translation>
    </message>
</context>
<context>
    <name>CEMapInputInfo</name>
    <message>
        <source>Map Name:</source>
        <translation>Map Name:</translation>
    </message>
    <message>
        <source>Map Path:</source>
        <translation>Map Path:</translation>
    </message>
</context>
<context>
    <name>CEMapPreviewBottom</name>
    <message>
        <source>Snapshot</source>
        <translation>Snapshot</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Voice Talk</source>
        <translation>Voice Talk</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Digital Zoom</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>Camera Configure</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voice</translation>
    </message>
</context>
<context>
    <name>CEMapPreviewPlayDlg</name>
    <message>
        <source>Reconnect successful.</source>
        <translation>Reconnect successful.</translation>
    </message>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>Get stream failed, begin reconnect.</translation>
    </message>
    <message>
        <source>Voice talk exception.</source>
        <translation>Voice talk exception.</translation>
    </message>
</context>
<context>
    <name>CElectronicMap</name>
    <message>
        <source>Use multiple keywords separated by spaces.</source>
        <translation>Use multiple keywords separated by spaces.</translation>
    </message>
    <message>
        <source>Search hotspot...</source>
        <translation>Search hotspot...</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>All Expand</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>All Shrink</translation>
    </message>
    <message>
        <source>There is not the map file.</source>
        <translation>There is not the map file.</translation>
    </message>
    <message>
        <source>The map picture is too large.</source>
        <translation>The map picture is too large.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>It will delete the hotspots and hotregions on this map.Are you sure you want to delete this map?</source>
        <translation>It will delete the hotspots and hotregions on this map.Are you sure you want to delete this map?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this hotspot?</source>
        <translation>Are you sure you want to delete this hotspot?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the hotregions?</source>
        <translation>Are you sure you want to delete the hotregions?</translation>
    </message>
    <message>
        <source>There is no camera.</source>
        <translation>There is no camera.</translation>
    </message>
    <message>
        <source>Add Hotspot</source>
        <translation>Add Hotspot</translation>
    </message>
    <message>
        <source>There is no camera, or all cameras connected with the hotspots.</source>
        <translation>There is no camera, or all cameras connected with the hotspots.</translation>
    </message>
    <message>
        <source>Modify Hotspot</source>
        <translation>Modify Hotspot</translation>
    </message>
    <message>
        <source>There is no map.</source>
        <translation>There is no map.</translation>
    </message>
    <message>
        <source>Add HotRegion</source>
        <translation>Add HotRegion</translation>
    </message>
    <message>
        <source>There is no map, or all maps connected with the hotregions.</source>
        <translation>There is no map, or all maps connected with the hotregions.</translation>
    </message>
    <message>
        <source>Modify HotRegion</source>
        <translation>Modify HotRegion</translation>
    </message>
    <message>
        <source>Only the cameras of this map&apos;s group can be placed on it.</source>
        <translation>Only the cameras of this map&apos;s group can be placed on it.</translation>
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
        <translation>Most Appropriate</translation>
    </message>
    <message>
        <source>Add a map</source>
        <translation>Add a map</translation>
    </message>
    <message>
        <source>There is not the map file.</source>
        <translation>There is not the map file.</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>Clear Alarm</translation>
    </message>
    <message>
        <source>Return to Parent Map</source>
        <translation>Return to Parent Map</translation>
    </message>
    <message>
        <source>Map View</source>
        <translation>Map View</translation>
    </message>
    <message>
        <source>Edit Map</source>
        <translation>Edit Map</translation>
    </message>
    <message>
        <source>Modify Emap</source>
        <translation>Modify Emap</translation>
    </message>
    <message>
        <source>Remove Emap</source>
        <translation>Remove Emap</translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation>Add Camera</translation>
    </message>
    <message>
        <source>Modify Camera</source>
        <translation>Modify Camera</translation>
    </message>
    <message>
        <source>Remove Camera</source>
        <translation>Remove Camera</translation>
    </message>
    <message>
        <source>Add HotRegion</source>
        <translation>Add HotRegion</translation>
    </message>
    <message>
        <source>Modify HotRegion</source>
        <translation>Modify HotRegion</translation>
    </message>
    <message>
        <source>Remove HotRegion</source>
        <translation>Remove HotRegion</translation>
    </message>
</context>
<context>
    <name>CHotRegionNode</name>
    <message>
        <source>HotRegion</source>
        <translation>HotRegion</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Go to map</source>
        <translation>Go to map</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>Clear Alarm</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modify</translation>
    </message>
</context>
<context>
    <name>CArrayQuickConfigDlg</name>
    <message>
        <source>Failed to quick create array.</source>
        <translation>Failed to quick create array.</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Name cannot be empty.</translation>
    </message>
    <message>
        <source>Device is quick-creating array now...</source>
        <translation>Device is quick-creating array now...</translation>
    </message>
    <message>
        <source>Quick create array successfully.</source>
        <translation>Quick create array successfully.</translation>
    </message>
    <message>
        <source>Quick create array abnormally.</source>
        <translation>Quick create array abnormally.</translation>
    </message>
</context>
<context>
    <name>CArrayQuickConfigDlgClass</name>
    <message>
        <source>Array Name:</source>
        <translation>Array Name:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Progress:</translation>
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
        <translation>Name cannot be empty.</translation>
    </message>
    <message>
        <source>Failed to create array!</source>
        <translation>Failed to create array!</translation>
    </message>
    <message>
        <source>Create array succeed.</source>
        <translation>Create array succeed.</translation>
    </message>
    <message>
        <source>Failed to get the information of physical disk!</source>
        <translation>Failed to get the information of physical disk!</translation>
    </message>
    <message>
        <source>Quickly Initialize</source>
        <translation>Quickly Initialize</translation>
    </message>
    <message>
        <source>Foreground Initialize</source>
        <translation>Foreground Initialize</translation>
    </message>
    <message>
        <source>Background Initialize</source>
        <translation>Background Initialize</translation>
    </message>
    <message>
        <source>Not Initialized</source>
        <translation>Not Initialized</translation>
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
        <translation>Array Name:</translation>
    </message>
    <message>
        <source>Array Type:</source>
        <translation>Array Type:</translation>
    </message>
    <message>
        <source>Initialize Type:</source>
        <translation>Initialize Type:</translation>
    </message>
    <message>
        <source>Physical Disk:</source>
        <translation>Physical Disk:</translation>
    </message>
    <message>
        <source>Array Capacity(GB):</source>
        <translation>Array Capacity(GB):</translation>
    </message>
</context>
<context>
    <name>CCreateVirtualDiskDlg</name>
    <message>
        <source>Quickly Initialize</source>
        <translation>Quickly Initialize</translation>
    </message>
    <message>
        <source>Foreground Initialize</source>
        <translation>Foreground Initialize</translation>
    </message>
    <message>
        <source>Background Initialize</source>
        <translation>Background Initialize</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Capacity(GB)</source>
        <translation>Capacity(GB)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Allocated</source>
        <translation>Allocated</translation>
    </message>
    <message>
        <source>Unallocated</source>
        <translation>Unallocated</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Name cannot be empty.</translation>
    </message>
    <message>
        <source>Capacity cannot be empty.</source>
        <translation>Capacity cannot be empty.</translation>
    </message>
    <message>
        <source>Failed to create virtual disk!</source>
        <translation>Failed to create virtual disk!</translation>
    </message>
    <message>
        <source>Create virtual disk succeed.</source>
        <translation>Create virtual disk succeed.</translation>
    </message>
    <message>
        <source>Delete Virtual Disk</source>
        <translation>Delete Virtual Disk</translation>
    </message>
    <message>
        <source>Delete virtual disk will make all the data of the virtual disk lost,are you sure you want to continue?</source>
        <translation>Delete virtual disk will make all the data of the virtual disk lost,are you sure you want to continue?</translation>
    </message>
    <message>
        <source>Failed to delete virtual disk!</source>
        <translation>Failed to delete virtual disk!</translation>
    </message>
    <message>
        <source>Delete virtual disk succeed.</source>
        <translation>Delete virtual disk succeed.</translation>
    </message>
    <message>
        <source>Failed to get array capacity allocation information!</source>
        <translation>Failed to get array capacity allocation information!</translation>
    </message>
    <message>
        <source>Failed to get the information of virtual disk!</source>
        <translation>Failed to get the information of virtual disk!</translation>
    </message>
</context>
<context>
    <name>CCreateVirtualDiskDlgClass</name>
    <message>
        <source>Array Name:</source>
        <translation>Array Name:</translation>
    </message>
    <message>
        <source>Virtual Disk Name:</source>
        <translation>Virtual Disk Name:</translation>
    </message>
    <message>
        <source>Capacity(GB):</source>
        <translation>Capacity(GB):</translation>
    </message>
    <message>
        <source>Initialize Type:</source>
        <translation>Initialize Type:</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Create</translation>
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
        <translation>Failed to migrate array!</translation>
    </message>
    <message>
        <source>This array cannot migrate to another RAID level.</source>
        <translation>This array cannot migrate to another RAID level.</translation>
    </message>
</context>
<context>
    <name>CMigrateArrayDlgClass</name>
    <message>
        <source>Array Name:</source>
        <translation>Array Name:</translation>
    </message>
    <message>
        <source>Array Type:</source>
        <translation>Array Type:</translation>
    </message>
    <message>
        <source>Array Disk:</source>
        <translation>Array Disk:</translation>
    </message>
    <message>
        <source>Physical Disk:</source>
        <translation>Physical Disk:</translation>
    </message>
</context>
<context>
    <name>CRaidConfigDlg</name>
    <message>
        <source>HDD No.</source>
        <translation>HDD No.</translation>
    </message>
    <message>
        <source>Capacity(GB)</source>
        <translation>Capacity(GB)</translation>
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
        <translation>Serial No.</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Free Space(GB)/Capacity(GB)</source>
        <translation>Free Space(GB)/Capacity(GB)</translation>
    </message>
    <message>
        <source>Physical Disk</source>
        <translation>Physical Disk</translation>
    </message>
    <message>
        <source>Spare Disk</source>
        <translation>Spare Disk</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Task</translation>
    </message>
    <message>
        <source>Open Upgrade File</source>
        <translation>Open Upgrade File</translation>
    </message>
    <message>
        <source>Upgrade Files</source>
        <translation>Upgrade Files</translation>
    </message>
    <message>
        <source>Failure to obtain raid capability set! Error code:</source>
        <translation>Failure to obtain raid capability set! Error code:</translation>
    </message>
    <message>
        <source>Failed to get the information of physical disk!</source>
        <translation>Failed to get the information of physical disk!</translation>
    </message>
    <message>
        <source>Failed to get the information of array!</source>
        <translation>Failed to get the information of array!</translation>
    </message>
    <message>
        <source>Failed to get the information of virtual disk!</source>
        <translation>Failed to get the information of virtual disk!</translation>
    </message>
    <message>
        <source>Non-Spare</source>
        <translation>Non-Spare</translation>
    </message>
    <message>
        <source>Set Spare</source>
        <translation>Set Spare</translation>
    </message>
    <message>
        <source>Quick Config</source>
        <translation>Quick Config</translation>
    </message>
    <message>
        <source>Create Array</source>
        <translation>Create Array</translation>
    </message>
    <message>
        <source>Failed to set the disk as Non-spare disk!</source>
        <translation>Failed to set the disk as Non-spare disk!</translation>
    </message>
    <message>
        <source>Delete Array</source>
        <translation>Delete Array</translation>
    </message>
    <message>
        <source>Delete array will make all the data of the array lost,are you sure you want to continue?</source>
        <translation>Delete array will make all the data of the array lost,are you sure you want to continue?</translation>
    </message>
    <message>
        <source>Failed to delete array!</source>
        <translation>Failed to delete array!</translation>
    </message>
    <message>
        <source>Delete array succeed.</source>
        <translation>Delete array succeed.</translation>
    </message>
    <message>
        <source>Rebuild Array</source>
        <translation>Rebuild Array</translation>
    </message>
    <message>
        <source>Migrate Array</source>
        <translation>Migrate Array</translation>
    </message>
    <message>
        <source>Failed to get array capacity allocation information!</source>
        <translation>Failed to get array capacity allocation information!</translation>
    </message>
    <message>
        <source>Create Virtual Disk</source>
        <translation>Create Virtual Disk</translation>
    </message>
    <message>
        <source>Failed to fix virtual disk!</source>
        <translation>Failed to fix virtual disk!</translation>
    </message>
    <message>
        <source>Fix virtual disk succeed.</source>
        <translation>Fix virtual disk succeed.</translation>
    </message>
    <message>
        <source>Delete Virtual Disk</source>
        <translation>Delete Virtual Disk</translation>
    </message>
    <message>
        <source>Delete virtual disk will make all the data of the virtual disk lost,are you sure you want to continue?</source>
        <translation>Delete virtual disk will make all the data of the virtual disk lost,are you sure you want to continue?</translation>
    </message>
    <message>
        <source>Failed to delete virtual disk!</source>
        <translation>Failed to delete virtual disk!</translation>
    </message>
    <message>
        <source>Delete virtual disk succeed.</source>
        <translation>Delete virtual disk succeed.</translation>
    </message>
    <message>
        <source>Failed to get the information of RAID adapter!</source>
        <translation>Failed to get the information of RAID adapter!</translation>
    </message>
    <message>
        <source>Save RAID adapter information succeed.</source>
        <translation>Save RAID adapter information succeed.</translation>
    </message>
    <message>
        <source>Failed to save RAID adapter information!</source>
        <translation>Failed to save RAID adapter information!</translation>
    </message>
    <message>
        <source>Upgrade failed!</source>
        <translation>Upgrade failed!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Upgrade is successful, please reboot remote device.</source>
        <translation>Upgrade is successful, please reboot remote device.</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Reboot failed!</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>Reboot successful.</translation>
    </message>
    <message>
        <source>Rescan raid succeed.</source>
        <translation>Rescan raid succeed.</translation>
    </message>
    <message>
        <source>Rescan raid failed.</source>
        <translation>Rescan raid failed.</translation>
    </message>
    <message>
        <source>Rescan raid, please don&apos;t close the window...</source>
        <translation>Rescan raid, please don&apos;t close the window...</translation>
    </message>
    <message>
        <source>The device is not support.</source>
        <translation>The device is not support.</translation>
    </message>
    <message>
        <source>Unplug disk succeed.</source>
        <translation>Unplug disk succeed.</translation>
    </message>
    <message>
        <source>Unplug disk failed.</source>
        <translation>Unplug disk failed.</translation>
    </message>
    <message>
        <source>Unplug disk, please don&apos;t close the window...</source>
        <translation>Unplug disk, please don&apos;t close the window...</translation>
    </message>
    <message>
        <source>The array is not exist.</source>
        <translation>The array is not exist.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Network is broken, unknown status.</source>
        <translation>Network is broken, unknown status.</translation>
    </message>
    <message>
        <source>Document language upgrade version does not match.</source>
        <translation>Document language upgrade version does not match.</translation>
    </message>
</context>
<context>
    <name>CRaidConfigDlgClass</name>
    <message>
        <source>Physical Disk</source>
        <translation>Physical Disk</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Rescan</translation>
    </message>
    <message>
        <source>Quick Config</source>
        <translation>Quick Config</translation>
    </message>
    <message>
        <source>Create Array</source>
        <translation>Create Array</translation>
    </message>
    <message>
        <source>Set Spare</source>
        <translation>Set Spare</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>Array</translation>
    </message>
    <message>
        <source>Unplug savely</source>
        <translation>Unplug savely</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Rebuild</source>
        <translation>Rebuild</translation>
    </message>
    <message>
        <source>Migrate</source>
        <translation>Migrate</translation>
    </message>
    <message>
        <source>Create VD</source>
        <translation>Create VD</translation>
    </message>
    <message>
        <source>Virtual Disk</source>
        <translation>Virtual Disk</translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Fix</translation>
    </message>
    <message>
        <source>RAID Adapter</source>
        <translation>RAID Adapter</translation>
    </message>
    <message>
        <source>Adapter Information</source>
        <translation>Adapter Information</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Interface Number:</source>
        <translation>Interface Number:</translation>
    </message>
    <message>
        <source>Interface Type:</source>
        <translation>Interface Type:</translation>
    </message>
    <message>
        <source>Array Number:</source>
        <translation>Array Number:</translation>
    </message>
    <message>
        <source>Virtual Disk Number:</source>
        <translation>Virtual Disk Number:</translation>
    </message>
    <message>
        <source>RAID Type:</source>
        <translation>RAID Type:</translation>
    </message>
    <message>
        <source>Migrate Supported:</source>
        <translation>Migrate Supported:</translation>
    </message>
    <message>
        <source>Expand Supported:</source>
        <translation>Expand Supported:</translation>
    </message>
    <message>
        <source>Auto Rebuild</source>
        <translation>Auto Rebuild</translation>
    </message>
    <message>
        <source>Adapter Upgrade</source>
        <translation>Adapter Upgrade</translation>
    </message>
    <message>
        <source>Upgrade File:</source>
        <translation>Upgrade File:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Progress:</translation>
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
        <translation>Failed to rebuild array!</translation>
    </message>
    <message>
        <source>Rebuild array succeed.</source>
        <translation>Rebuild array succeed.</translation>
    </message>
</context>
<context>
    <name>CRebuildArrayDlgClass</name>
    <message>
        <source>Array Name:</source>
        <translation>Array Name:</translation>
    </message>
    <message>
        <source>Array Type:</source>
        <translation>Array Type:</translation>
    </message>
    <message>
        <source>Array Disk:</source>
        <translation>Array Disk:</translation>
    </message>
    <message>
        <source>Physical Disk:</source>
        <translation>Physical Disk:</translation>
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
        <translation>Failed to set spare disk!</translation>
    </message>
    <message>
        <source>Set spare disk succeed.</source>
        <translation>Set spare disk succeed.</translation>
    </message>
</context>
<context>
    <name>CSetSpareDlgClass</name>
    <message>
        <source>Physical Disk:</source>
        <translation>Physical Disk:</translation>
    </message>
    <message>
        <source>Spare Disk Type:</source>
        <translation>Spare Disk Type:</translation>
    </message>
    <message>
        <source>Global Spare Disk</source>
        <translation>Global Spare Disk</translation>
    </message>
</context>
<context>
    <name>CDecoderOutputDialog</name>
    <message>
        <source>Modify Decoder Output</source>
        <translation>Modify Decoder Output</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>The output name cannot be empty.</source>
        <translation>The output name cannot be empty.</translation>
    </message>
</context>
<context>
    <name>DlgTVWallDecOut</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Output Name:</source>
        <translation>Output Name:</translation>
    </message>
    <message>
        <source>Video Format:</source>
        <translation>Video Format:</translation>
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
        <translation>Display Format:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Resolution:</translation>
    </message>
</context>
<context>
    <name>Monitor</name>
    <message>
        <source>Start Decode</source>
        <translation>Start Decode</translation>
    </message>
    <message>
        <source>Stop Decode</source>
        <translation>Stop Decode</translation>
    </message>
    <message>
        <source>Start Cycle Decode</source>
        <translation>Start Cycle Decode</translation>
    </message>
    <message>
        <source>Stop Cycle Decode</source>
        <translation>Stop Cycle Decode</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Open Sound</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Close Sound</translation>
    </message>
</context>
<context>
    <name>TvwallModeConfig</name>
    <message>
        <source>BNC Mode</source>
        <translation>BNC Mode</translation>
    </message>
    <message>
        <source>VGA &amp;&amp; HDMI &amp;&amp; DVI Mode</source>
        <translation>VGA &amp;&amp; HDMI &amp;&amp; DVI Mode</translation>
    </message>
    <message>
        <source>Mixed Mode</source>
        <translation>Mixed Mode</translation>
    </message>
    <message>
        <source>Select Mode</source>
        <translation>Select Mode</translation>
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
        <translation>One Division</translation>
    </message>
    <message>
        <source>Four Division</source>
        <translation>Four Division</translation>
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
        <translation>Align Lefts</translation>
    </message>
    <message>
        <source>Align Rights</source>
        <translation>Align Rights</translation>
    </message>
    <message>
        <source>Align Tops</source>
        <translation>Align Tops</translation>
    </message>
    <message>
        <source>Align Bottoms</source>
        <translation>Align Bottoms</translation>
    </message>
    <message>
        <source>Make Same Horizontal Space</source>
        <translation>Make Same Horizontal Space</translation>
    </message>
    <message>
        <source>Make Same Vertical Space</source>
        <translation>Make Same Vertical Space</translation>
    </message>
    <message>
        <source>Make Same Width</source>
        <translation>Make Same Width</translation>
    </message>
    <message>
        <source>Make Same Height</source>
        <translation>Make Same Height</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>All Expand</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>All Shrink</translation>
    </message>
    <message>
        <source>The monitor existing.</source>
        <translation>The monitor existing.</translation>
    </message>
    <message>
        <source>No Available Decode Channels.</source>
        <translation>No Available Decode Channels.</translation>
    </message>
    <message>
        <source>VQ7100RT only support output at the same time.</source>
        <translation>VQ7100RT only support output at the same time.</translation>
    </message>
    <message>
        <source>Dynamic decode configuration save failed!</source>
        <translation>Dynamic decode configuration save failed!</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Saving...</translation>
    </message>
    <message>
        <source>The layout is still being saved. The wall can be edited again once the decoders answer.</source>
        <translation>The layout is still being saved. The wall can be edited again once the decoders answer.</translation>
    </message>
    <message>
        <source>Start Dynamic Decode</source>
        <translation>Start Dynamic Decode</translation>
    </message>
    <message>
        <source>Camera is not online.</source>
        <translation>Camera is not online.</translation>
    </message>
    <message>
        <source>Zero channel is not support.</source>
        <translation>Zero channel is not support.</translation>
    </message>
    <message>
        <source>Start Cycle Decode</source>
        <translation>Start Cycle Decode</translation>
    </message>
    <message>
        <source>Unknow error!</source>
        <translation>Unknow error!</translation>
    </message>
    <message>
        <source>Can not get enable decode channel!</source>
        <translation>Can not get enable decode channel!</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Login failed!</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Layout saved on %1; not sent to %2.</source>
        <translation>Layout saved on %1; not sent to %2.</translation>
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
        <translation>Decoder Management</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Preview Mode</source>
        <translation>Preview Mode</translation>
    </message>
    <message>
        <source>Alarm Mode</source>
        <translation>Alarm Mode</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>PTZ Control</translation>
    </message>
    <message>
        <source>Start Decode</source>
        <translation>Start Decode</translation>
    </message>
    <message>
        <source>Stop Decode</source>
        <translation>Stop Decode</translation>
    </message>
    <message>
        <source>Start Cycle Decode</source>
        <translation>Start Cycle Decode</translation>
    </message>
    <message>
        <source>Stop Cycle Decode</source>
        <translation>Stop Cycle Decode</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>AddDVRWidgetClass</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Private Domain</source>
        <translation>Private Domain</translation>
    </message>
    <message>
        <source>Add Thrid-Party IPC</source>
        <translation>Add Thrid-Party IPC</translation>
    </message>
    <message>
        <source>Nick Name:</source>
        <translation>Nick Name:</translation>
    </message>
    <message>
        <source>Protocol Type:</source>
        <translation>Protocol Type:</translation>
    </message>
    <message>
        <source>IP Server</source>
        <translation>IP Server</translation>
    </message>
    <message>
        <source>OmDDNS</source>
        <translation>OmDDNS</translation>
    </message>
    <message>
        <source>Login Type:</source>
        <translation>Login Type:</translation>
    </message>
    <message>
        <source>IP/DDNS</source>
        <translation>IP/DDNS</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>Device ID</translation>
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
        <translation>Device Name:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>User Name:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Factroy Type:</source>
        <translation>Factroy Type:</translation>
    </message>
    <message>
        <source>Channel Number:</source>
        <translation>Channel Number:</translation>
    </message>
    <message>
        <source>Import to Group</source>
        <translation>Import to Group</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>Device Serial No.:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>Device ID:</translation>
    </message>
    <message>
        <source>Device Name / Serial No.</source>
        <translation>Device Name / Serial No.</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>Server Address:</translation>
    </message>
    <message>
        <source>Server Port:</source>
        <translation>Server Port:</translation>
    </message>
    <message>
        <source>Device Domain Name:</source>
        <translation>Device Domain Name:</translation>
    </message>
</context>
<context>
    <name>CAddDeviceThread</name>
    <message>
        <source>Add Device</source>
        <translation>Add Device</translation>
    </message>
    <message>
        <source>Add Decoder</source>
        <translation>Add Decoder</translation>
    </message>
    <message>
        <source>Add NVR</source>
        <translation>Add NVR</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>Failed to connect to the device.</translation>
    </message>
    <message>
        <source>Import Camera</source>
        <translation>Import Camera</translation>
    </message>
</context>
<context>
    <name>CAddDvrLoginThread</name>
    <message>
        <source>Please wait...</source>
        <translation>Please wait...</translation>
    </message>
</context>
<context>
    <name>CBasePlayWnd</name>
    <message>
        <source>Player</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Start Local Playback</source>
        <translation>Start Local Playback</translation>
    </message>
    <message>
        <source>Stop Local Playback</source>
        <translation>Stop Local Playback</translation>
    </message>
    <message>
        <source>Start playback failed!</source>
        <translation>Start playback failed!</translation>
    </message>
    <message>
        <source>Select Video File</source>
        <translation>Select Video File</translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation>Video Files</translation>
    </message>
    <message>
        <source>The video file does not support voice.</source>
        <translation>The video file does not support voice.</translation>
    </message>
    <message>
        <source>Snapshot failed!</source>
        <translation>Snapshot failed!</translation>
    </message>
</context>
<context>
    <name>CBasePreviewPlayFrame</name>
    <message>
        <source>Start Preview Record</source>
        <translation>Start Preview Record</translation>
    </message>
    <message>
        <source>Stop Preview Record</source>
        <translation>Stop Preview Record</translation>
    </message>
</context>
<context>
    <name>CBroadCastThread</name>
    <message>
        <source>Stop Broadcast</source>
        <translation>Stop Broadcast</translation>
    </message>
    <message>
        <source>No broadcast privilege.</source>
        <translation>No broadcast privilege.</translation>
    </message>
    <message>
        <source>Start broadcast failed!</source>
        <translation>Start broadcast failed!</translation>
    </message>
    <message>
        <source>Start Broadcast</source>
        <translation>Start Broadcast</translation>
    </message>
</context>
<context>
    <name>CBroadCastWidget</name>
    <message>
        <source>Broadcast</source>
        <translation>Broadcast</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Processing...</translation>
    </message>
    <message>
        <source>Start broadcast succeed.</source>
        <translation>Start broadcast succeed.</translation>
    </message>
    <message>
        <source>Stop broadcast succeed.</source>
        <translation>Stop broadcast succeed.</translation>
    </message>
</context>
<context>
    <name>CConfirmUpgradeDialog</name>
    <message>
        <source>Upgrade now?</source>
        <translation>Upgrade now?</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Password mismatch!</source>
        <translation>Password mismatch!</translation>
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
        <translation>Add</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Config</translation>
    </message>
    <message>
        <source>Show online devices</source>
        <translation>Show online devices</translation>
    </message>
</context>
<context>
    <name>CDevinfoMoreWidget</name>
    <message>
        <source>Get Device information failed.</source>
        <translation>Get Device information failed.</translation>
    </message>
    <message>
        <source>Get Disk Capacity information failed.</source>
        <translation>Get Disk Capacity information failed.</translation>
    </message>
    <message>
        <source>Total Disk Capacity(GB):</source>
        <translation>Total Disk Capacity(GB):</translation>
    </message>
    <message>
        <source>Total Free Space(GB):</source>
        <translation>Total Free Space(GB):</translation>
    </message>
</context>
<context>
    <name>CDisplayPicture</name>
    <message>
        <source>Local Snapshots</source>
        <translation>Local Snapshots</translation>
    </message>
    <message>
        <source>The start time should be earlier than  end time.</source>
        <translation>The start time should be earlier than  end time.</translation>
    </message>
    <message>
        <source>Only support the snapshot query within one month period.</source>
        <translation>Only support the snapshot query within one month period.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Path:</translation>
    </message>
    <message>
        <source>Create Time:</source>
        <translation>Create Time:</translation>
    </message>
    <message>
        <source>Size(KB):</source>
        <translation>Size(KB):</translation>
    </message>
    <message>
        <source>The size of file(s) should be less than 5M.</source>
        <translation>The size of file(s) should be less than 5M.</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Snapshot</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>Delete File</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected files?</source>
        <translation>Are you sure you want to delete selected files?</translation>
    </message>
    <message>
        <source>Remove file failed!</source>
        <translation>Remove file failed!</translation>
    </message>
    <message>
        <source>No backup capture file privilege.</source>
        <translation>No backup capture file privilege.</translation>
    </message>
    <message>
        <source>Please choose a picture.</source>
        <translation>Please choose a picture.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Some files are already exist, do you want overwrite them?</source>
        <translation>Some files are already exist, do you want overwrite them?</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Writing...</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>Image Files</translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation>Video Files</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Save as successed.</source>
        <translation>Save as successed.</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>Files:</translation>
    </message>
    <message>
        <source>Save as failed!</source>
        <translation>Save as failed!</translation>
    </message>
</context>
<context>
    <name>CDisplayPlayBackVideo</name>
    <message>
        <source>Size(MB):</source>
        <translation>Size(MB):</translation>
    </message>
    <message>
        <source>Local Clips</source>
        <translation>Local Clips</translation>
    </message>
    <message>
        <source>No backup record file privilege.</source>
        <translation>No backup record file privilege.</translation>
    </message>
    <message>
        <source>Please choose a clip.</source>
        <translation>Please choose a clip.</translation>
    </message>
    <message>
        <source>The size of file(s) should be less then 5M.</source>
        <translation>The size of file(s) should be less then 5M.</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Record</translation>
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
        <translation>Name cannot be empty.</translation>
    </message>
    <message>
        <source>This group name already exist.</source>
        <translation>This group name already exist.</translation>
    </message>
</context>
<context>
    <name>CGuideDialog</name>
    <message>
        <source>Guide</source>
        <translation>Guide</translation>
    </message>
    <message>
        <source>Entering Guide</source>
        <translation>Entering Guide</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Finished</translation>
    </message>
</context>
<context>
    <name>CGuideDialogClass</name>
    <message>
        <source>Welcome to the Vantic monitoring camera add Wizard</source>
        <translation>Welcome to the Vantic monitoring camera add Wizard</translation>
    </message>
    <message>
        <source>This wizard helps you configure Vantic needed to run the monitoring camera are added,to ensure the normal operation of.</source>
        <translation>This wizard helps you configure Vantic needed to run the monitoring camera are added,to ensure the normal operation of.</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Add Device</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Add Group</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Add Success</source>
        <translation>Add Success</translation>
    </message>
    <message>
        <source>Device management or import camera all can add device</source>
        <translation>Device management or import camera all can add device</translation>
    </message>
    <message>
        <source>This software is a packet based on control camera management</source>
        <translation>This software is a packet based on control camera management</translation>
    </message>
    <message>
        <source>Please choose to import into group of monitoring camera are introduced</source>
        <translation>Please choose to import into group of monitoring camera are introduced</translation>
    </message>
    <message>
        <source>Add camera success!</source>
        <translation>Add camera success!</translation>
    </message>
</context>
<context>
    <name>CImportComboBoxModel</name>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
</context>
<context>
    <name>CImportDevTree</name>
    <message>
        <source>Login failed!</source>
        <translation>Login failed!</translation>
    </message>
</context>
<context>
    <name>CImportGroupWidget</name>
    <message>
        <source>No add group privilege.</source>
        <translation>No add group privilege.</translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation>Group number already achieved maximum.</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Add Group</translation>
    </message>
    <message>
        <source>No modify group privilege.</source>
        <translation>No modify group privilege.</translation>
    </message>
    <message>
        <source>Modify Group</source>
        <translation>Modify Group</translation>
    </message>
    <message>
        <source>No modify stream privilege.</source>
        <translation>No modify stream privilege.</translation>
    </message>
    <message>
        <source>Modify Camera</source>
        <translation>Modify Camera</translation>
    </message>
    <message>
        <source>No remove stream privilege.</source>
        <translation>No remove stream privilege.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>This camera is at preview or playback. Are you sure want to delete?</source>
        <translation>This camera is at preview or playback. Are you sure want to delete?</translation>
    </message>
    <message>
        <source>Remove Camera</source>
        <translation>Remove Camera</translation>
    </message>
    <message>
        <source>No remove group privilege.</source>
        <translation>No remove group privilege.</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback in this group. Are you sure want to delete?</source>
        <translation>There is some camera at preview or playback in this group. Are you sure want to delete?</translation>
    </message>
    <message>
        <source>Are you sure want to delete?</source>
        <translation>Are you sure want to delete?</translation>
    </message>
    <message>
        <source>Remove Group</source>
        <translation>Remove Group</translation>
    </message>
    <message>
        <source>No operate stream privilege.</source>
        <translation>No operate stream privilege.</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback in this group.</source>
        <translation>There is some camera at preview or playback in this group.</translation>
    </message>
    <message>
        <source>Move cameras failed!</source>
        <translation>Move cameras failed!</translation>
    </message>
    <message>
        <source>This group has maximum cameras.</source>
        <translation>This group has maximum cameras.</translation>
    </message>
    <message>
        <source>The failed cameras(s) are:</source>
        <translation>The failed cameras(s) are:</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Update Camera Name</source>
        <translation>Update Camera Name</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>All Expand</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>All Shrink</translation>
    </message>
    <message>
        <source>Update camera name failed!</source>
        <translation>Update camera name failed!</translation>
    </message>
</context>
<context>
    <name>CImportGroupWidgetClass</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
</context>
<context>
    <name>CImportStream</name>
    <message>
        <source>Please select a group.</source>
        <translation>Please select a group.</translation>
    </message>
    <message>
        <source>Please select a single group.</source>
        <translation>Please select a single group.</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Import failed!</translation>
    </message>
    <message>
        <source>Already has maximum cameras.</source>
        <translation>Already has maximum cameras.</translation>
    </message>
    <message>
        <source>This group has maximum cameras.</source>
        <translation>This group has maximum cameras.</translation>
    </message>
    <message>
        <source>The failed channel(s) are:</source>
        <translation>The failed channel(s) are:</translation>
    </message>
    <message>
        <source>The selected channel(s) are already existed in the group.</source>
        <translation>The selected channel(s) are already existed in the group.</translation>
    </message>
    <message>
        <source>All channel(s) of this device are already existed in the group.</source>
        <translation>All channel(s) of this device are already existed in the group.</translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation>Import succeed!</translation>
    </message>
    <message>
        <source>Please select camera.</source>
        <translation>Please select camera.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Some camera under this group is being previewed. Are you sure to stop?</source>
        <translation>Some camera under this group is being previewed. Are you sure to stop?</translation>
    </message>
    <message>
        <source>Import Camera</source>
        <translation>Import Camera</translation>
    </message>
    <message>
        <source>This Group is cycle previewing. Are you sure to stop?</source>
        <translation>This Group is cycle previewing. Are you sure to stop?</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>Failed to connect to the device.</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>Devices number already achieved maximum.</translation>
    </message>
    <message>
        <source>Add DVR</source>
        <translation>Add DVR</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Add Device</translation>
    </message>
    <message>
        <source>No modify device privilege.</source>
        <translation>No modify device privilege.</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Connection Settings</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Modify Device</source>
        <translation>Modify Device</translation>
    </message>
    <message>
        <source>No remove device privilege.</source>
        <translation>No remove device privilege.</translation>
    </message>
    <message>
        <source>There is some channel at preview or playback in this device. Are you sure to delete?</source>
        <translation>There is some channel at preview or playback in this device. Are you sure to delete?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected device?</source>
        <translation>Are you sure you want to delete selected device?</translation>
    </message>
    <message>
        <source>Remove Device</source>
        <translation>Remove Device</translation>
    </message>
    <message>
        <source>No add group privilege.</source>
        <translation>No add group privilege.</translation>
    </message>
    <message>
        <source>No remote config privilege.</source>
        <translation>No remote config privilege.</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Login failed!</translation>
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
        <translation>Select Device</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Add Device</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>All Expand</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>All Shrink</translation>
    </message>
    <message>
        <source>Import Select</source>
        <translation>Import Select</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>Import All</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Group</translation>
    </message>
</context>
<context>
    <name>CLineEditDialog</name>
    <message>
        <source>Edit Tag</source>
        <translation>Edit Tag</translation>
    </message>
    <message>
        <source>Tag Time:</source>
        <translation>Tag Time:</translation>
    </message>
    <message>
        <source>Tag Name:</source>
        <translation>Tag Name:</translation>
    </message>
    <message>
        <source>Tag name cannot be empty.</source>
        <translation>Tag name cannot be empty.</translation>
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
        <translation>This operation will stop current group cycle, do you want continue?</translation>
    </message>
    <message>
        <source>This group is cycle preivewing. Are you sure to stop?</source>
        <translation>This group is cycle preivewing. Are you sure to stop?</translation>
    </message>
    <message>
        <source>This operation will stop preview, do you want continue?</source>
        <translation>This operation will stop preview, do you want continue?</translation>
    </message>
    <message>
        <source>Search failed!</source>
        <translation>Search failed!</translation>
    </message>
    <message>
        <source>Stop Cycling</source>
        <translation>Stop Cycling</translation>
    </message>
    <message>
        <source>Start Cycling</source>
        <translation>Start Cycling</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Stop Recording</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Start Recording</translation>
    </message>
    <message>
        <source>No email privilege.</source>
        <translation>No email privilege.</translation>
    </message>
    <message>
        <source>Do you want to configure email?</source>
        <translation>Do you want to configure email?</translation>
    </message>
    <message>
        <source>Synchronize time successful.</source>
        <translation>Synchronize time successful.</translation>
    </message>
    <message>
        <source>Get stream state failed.</source>
        <translation>Get stream state failed.</translation>
    </message>
    <message>
        <source>Relay</source>
        <translation>Relay</translation>
    </message>
</context>
<context>
    <name>CMainViewMulitWndClass</name>
    <message>
        <source>Start Viewing</source>
        <translation>Start Viewing</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Email(less 5M)</source>
        <translation>Email(less 5M)</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Full Screen</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Snapshot</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Start Recording</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Start Cycling</source>
        <translation>Start Cycling</translation>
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
        <translation>Start Playing</translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <translation>Stop Playing</translation>
    </message>
</context>
<context>
    <name>CModifyPasswordDialog</name>
    <message>
        <source>Current password is insecure, please change the password.</source>
        <translation>Current password is insecure, please change the password.</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>New Password:</translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation>Confirm Password:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Password cannot be empty.</translation>
    </message>
    <message>
        <source>Password can contain only letters, digits and ASCII symbols.</source>
        <translation>Password can contain only letters, digits and ASCII symbols.</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>The password you typed do not match.</translation>
    </message>
    <message>
        <source>Please do not use original password!</source>
        <translation>Please do not use original password!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Password changed successfully!</source>
        <translation>Password changed successfully!</translation>
    </message>
    <message>
        <source>Password changed failed!</source>
        <translation>Password changed failed!</translation>
    </message>
</context>
<context>
    <name>CPTZAddPatrolPath</name>
    <message>
        <source>Patrol time ranges from 1 to 30.</source>
        <translation>Patrol time ranges from 1 to 30.</translation>
    </message>
    <message>
        <source>Patrol speed ranges from 1 to 40.</source>
        <translation>Patrol speed ranges from 1 to 40.</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Preset:</translation>
    </message>
    <message>
        <source>Patrol Time:</source>
        <translation>Patrol Time:</translation>
    </message>
    <message>
        <source>Patrol Speed:</source>
        <translation>Patrol Speed:</translation>
    </message>
</context>
<context>
    <name>CPTZControlClass</name>
    <message>
        <source>One-Touch Focus</source>
        <translation>One-Touch Focus</translation>
    </message>
    <message>
        <source>3D Positioning</source>
        <translation>3D Positioning</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>Wiper</source>
        <translation>Wiper</translation>
    </message>
    <message>
        <source>Lens Initialization</source>
        <translation>Lens Initialization</translation>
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
        <translation>Patrol</translation>
    </message>
</context>
<context>
    <name>CPTZControlWnd</name>
    <message>
        <source>controls PTZ failed.</source>
        <translation>controls PTZ failed.</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Onekey focus failed.</source>
        <translation>Onekey focus failed.</translation>
    </message>
    <message>
        <source>Reset length failed.</source>
        <translation>Reset length failed.</translation>
    </message>
    <message>
        <source>Preset </source>
        <translation>Preset </translation>
    </message>
    <message>
        <source>Call Preset</source>
        <translation>Call Preset</translation>
    </message>
    <message>
        <source>Add/Modify Preset</source>
        <translation>Add/Modify Preset</translation>
    </message>
    <message>
        <source>Remove Preset</source>
        <translation>Remove Preset</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Call Pattern</source>
        <translation>Call Pattern</translation>
    </message>
    <message>
        <source>Stop Pattern</source>
        <translation>Stop Pattern</translation>
    </message>
    <message>
        <source>Start Recording Pattern</source>
        <translation>Start Recording Pattern</translation>
    </message>
    <message>
        <source>Stop Recording Pattern</source>
        <translation>Stop Recording Pattern</translation>
    </message>
    <message>
        <source>Call Patrol</source>
        <translation>Call Patrol</translation>
    </message>
    <message>
        <source>Stop Patrol</source>
        <translation>Stop Patrol</translation>
    </message>
    <message>
        <source>Modify patrol point</source>
        <translation>Modify patrol point</translation>
    </message>
    <message>
        <source>Add Preset</source>
        <translation>Add Preset</translation>
    </message>
    <message>
        <source>Modify Preset</source>
        <translation>Modify Preset</translation>
    </message>
    <message>
        <source>This preset name already exist.</source>
        <translation>This preset name already exist.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Are you sure want to delete?</source>
        <translation>Are you sure want to delete?</translation>
    </message>
    <message>
        <source>Delete preset failed: </source>
        <translation>Delete preset failed: </translation>
    </message>
    <message>
        <source>Delete preset success.</source>
        <translation>Delete preset success.</translation>
    </message>
    <message>
        <source>Please stop recording pattern!</source>
        <translation>Please stop recording pattern!</translation>
    </message>
    <message>
        <source>Time can&apos;t be empty.</source>
        <translation>Time can&apos;t be empty.</translation>
    </message>
    <message>
        <source>Speed can&apos;t be empty.</source>
        <translation>Speed can&apos;t be empty.</translation>
    </message>
    <message>
        <source>The total patrol path number has already achieved maximum.</source>
        <translation>The total patrol path number has already achieved maximum.</translation>
    </message>
    <message>
        <source>Add patrol point</source>
        <translation>Add patrol point</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>Track %1</translation>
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
        <translation>This operation will stop all cycle preview, do you want continue?</translation>
    </message>
</context>
<context>
    <name>CPicturePlayWnd</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Picture Player</source>
        <translation>Picture Player</translation>
    </message>
    <message>
        <source>The picture could not be downloaded.</source>
        <translation>The picture could not be downloaded.</translation>
    </message>
</context>
<context>
    <name>CPlayBackWidget</name>
    <message>
        <source>Window</source>
        <translation>Window</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>All Expand</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>All Shrink</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Do you want to stop playback?</source>
        <translation>Do you want to stop playback?</translation>
    </message>
    <message>
        <source>Card cannot be empty.</source>
        <translation>Card cannot be empty.</translation>
    </message>
    <message>
        <source>Remote Recording Files Query</source>
        <translation>Remote Recording Files Query</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Smart Search</source>
        <translation>Smart Search</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Search...</translation>
    </message>
    <message>
        <source>Please select a camera to search.</source>
        <translation>Please select a camera to search.</translation>
    </message>
    <message>
        <source>Set Synchronizing playback failed!</source>
        <translation>Set Synchronizing playback failed!</translation>
    </message>
    <message>
        <source>Set volume failed!</source>
        <translation>Set volume failed!</translation>
    </message>
    <message>
        <source>Draw Area</source>
        <translation>Draw Area</translation>
    </message>
    <message>
        <source>All Area</source>
        <translation>All Area</translation>
    </message>
    <message>
        <source>Clear Area</source>
        <translation>Clear Area</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Previous Event</source>
        <translation>Previous Event</translation>
    </message>
    <message>
        <source>Next Event</source>
        <translation>Next Event</translation>
    </message>
    <message>
        <source>Close Analysis</source>
        <translation>Close Analysis</translation>
    </message>
    <message>
        <source>P2P</source>
        <translation>P2P</translation>
    </message>
    <message>
        <source>Relay</source>
        <translation>Relay</translation>
    </message>
</context>
<context>
    <name>CPlayWndFrame</name>
    <message>
        <source>Digital Zoom</source>
        <translation>Digital Zoom</translation>
    </message>
</context>
<context>
    <name>CPlaybackDownLoad</name>
    <message>
        <source>Wait</source>
        <translation>Wait</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Start Time</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>End Time</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation>Tag Name</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>Tag Time</translation>
    </message>
    <message>
        <source>Files download</source>
        <translation>Files download</translation>
    </message>
    <message>
        <source>The segment</source>
        <translation>The segment</translation>
    </message>
    <message>
        <source>the start time should be earlier than end time.</source>
        <translation>the start time should be earlier than end time.</translation>
    </message>
    <message>
        <source>The time cross.</source>
        <translation>The time cross.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>Start remote download failed!</translation>
    </message>
    <message>
        <source>Flow control set when downloading.</source>
        <translation>Flow control set when downloading.</translation>
    </message>
    <message>
        <source>Flow control set successful.</source>
        <translation>Flow control set successful.</translation>
    </message>
    <message>
        <source>Flow control set failed.</source>
        <translation>Flow control set failed.</translation>
    </message>
    <message>
        <source>Start Remote Files Download</source>
        <translation>Start Remote Files Download</translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation>Manual Stop</translation>
    </message>
    <message>
        <source>Stop Remote Files Download</source>
        <translation>Stop Remote Files Download</translation>
    </message>
    <message>
        <source>Download Completed.</source>
        <translation>Download Completed.</translation>
    </message>
    <message>
        <source>Download Exception.</source>
        <translation>Download Exception.</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>Download Exception</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Downloading</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>Download Completed</translation>
    </message>
</context>
<context>
    <name>CPlaybackDownloadClass</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Download By File</source>
        <translation>Download By File</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Start Time</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>End Time</translation>
    </message>
    <message>
        <source>Time Period 1</source>
        <translation>Time Period 1</translation>
    </message>
    <message>
        <source>Time Period 2</source>
        <translation>Time Period 2</translation>
    </message>
    <message>
        <source>Time Period 3</source>
        <translation>Time Period 3</translation>
    </message>
    <message>
        <source>Time Period 4</source>
        <translation>Time Period 4</translation>
    </message>
    <message>
        <source>Download By Time</source>
        <translation>Download By Time</translation>
    </message>
    <message>
        <source>Download Tags</source>
        <translation>Download Tags</translation>
    </message>
    <message>
        <source>All selected files size:</source>
        <translation>All selected files size:</translation>
    </message>
    <message>
        <source>The remaining disk space size:</source>
        <translation>The remaining disk space size:</translation>
    </message>
    <message>
        <source>Flow Control(kbps):</source>
        <translation>Flow Control(kbps):</translation>
    </message>
    <message>
        <source>ranges from 0 to 49152</source>
        <translation>ranges from 0 to 49152</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>DownLoad</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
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
        <translation>Tag Name</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>Tag Time</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Please stop download tag first.</source>
        <translation>Please stop download tag first.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the tag?</source>
        <translation>Are you sure you want to delete the tag?</translation>
    </message>
</context>
<context>
    <name>CPlaybackSearchThread</name>
    <message>
        <source>Search for label files failed.</source>
        <translation>Search for label files failed.</translation>
    </message>
    <message>
        <source>Searching completed.</source>
        <translation>Searching completed.</translation>
    </message>
    <message>
        <source>no smart file.</source>
        <translation>no smart file.</translation>
    </message>
    <message>
        <source>Failed to find file camera(s) are:</source>
        <translation>Failed to find file camera(s) are:</translation>
    </message>
</context>
<context>
    <name>CPlaybackTagToolBar</name>
    <message>
        <source>Quick Add Tag</source>
        <translation>Quick Add Tag</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>Custom Add Tag</translation>
    </message>
    <message>
        <source>Edit Tag</source>
        <translation>Edit Tag</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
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
        <translation>File Type:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Synchronous Playback</source>
        <translation>Synchronous Playback</translation>
    </message>
    <message>
        <source>Synchronous</source>
        <translation>Synchronous</translation>
    </message>
    <message>
        <source>Query By Card No.</source>
        <translation>Query By Card No.</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>StopAll</source>
        <translation>StopAll</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Full Screen</translation>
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
        <translation>Quick Add Tag</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>Custom Add Tag</translation>
    </message>
    <message>
        <source>DownLoad Tag</source>
        <translation>DownLoad Tag</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Snapshot</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Start Recording</translation>
    </message>
    <message>
        <source>Start Talking</source>
        <translation>Start Talking</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>Camera State</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>Camera Configure</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>Stop Preview</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Switch</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Open Sound</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Digital Zoom</translation>
    </message>
    <message>
        <source>Open Voice</source>
        <translation>Open Voice</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>Single Frame</source>
        <translation>Single Frame</translation>
    </message>
    <message>
        <source>tracking zoom ratio</source>
        <translation>tracking zoom ratio</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
</context>
<context>
    <name>CPreviewPlayDlg</name>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Preview failed!</source>
        <translation>Preview failed!</translation>
    </message>
</context>
<context>
    <name>CPreviewPlayWnd</name>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>Get stream failed, begin reconnect.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>No preview privilege.</source>
        <translation>No preview privilege.</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Stop recording</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Start recording</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Close Sound</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Open Sound</translation>
    </message>
    <message>
        <source>The disk free space is not enough for recording.</source>
        <translation>The disk free space is not enough for recording.</translation>
    </message>
    <message>
        <source>Reconnect successful.</source>
        <translation>Reconnect successful.</translation>
    </message>
    <message>
        <source>start 3D position failed.</source>
        <translation>start 3D position failed.</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Normal Play</source>
        <translation>Normal Play</translation>
    </message>
    <message>
        <source> No remote record privilege.</source>
        <translation> No remote record privilege.</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>start recording failed.</translation>
    </message>
    <message>
        <source>Add tag failed!</source>
        <translation>Add tag failed!</translation>
    </message>
    <message>
        <source>Please stop download first.</source>
        <translation>Please stop download first.</translation>
    </message>
    <message>
        <source>Add Custom Tag</source>
        <translation>Add Custom Tag</translation>
    </message>
    <message>
        <source>Files download</source>
        <translation>Files download</translation>
    </message>
    <message>
        <source>Playback finished.</source>
        <translation>Playback finished.</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Stop Recording</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Start Recording</translation>
    </message>
    <message>
        <source>Close Voice</source>
        <translation>Close Voice</translation>
    </message>
    <message>
        <source>Open Voice</source>
        <translation>Open Voice</translation>
    </message>
    <message>
        <source>Download complete!</source>
        <translation>Download complete!</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Snapshot</translation>
    </message>
    <message>
        <source>Start Talking</source>
        <translation>Start Talking</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>PTZ Control</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>Camera State</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>Camera Configure</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Synchronize Time</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>Stop Preview</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Playback</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Exit Full Screen</translation>
    </message>
    <message>
        <source>Start intelligent analysis</source>
        <translation>Start intelligent analysis</translation>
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
        <translation>Fast</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>Play Single Frame</source>
        <translation>Play Single Frame</translation>
    </message>
    <message>
        <source>Quick Add Tag</source>
        <translation>Quick Add Tag</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>Custom Add Tag</translation>
    </message>
    <message>
        <source>Download Tag</source>
        <translation>Download Tag</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Stop Talking</source>
        <translation>Stop Talking</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Full Screen</translation>
    </message>
    <message>
        <source>Get Intelligent State failed.</source>
        <translation>Get Intelligent State failed.</translation>
    </message>
    <message>
        <source>Start Record</source>
        <translation>Start Record</translation>
    </message>
    <message>
        <source>This camera is recording, continue will stop recording first. Are you sure you want to continue?</source>
        <translation>This camera is recording, continue will stop recording first. Are you sure you want to continue?</translation>
    </message>
    <message>
        <source>Voice talk exception.</source>
        <translation>Voice talk exception.</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>Open sound failed.</translation>
    </message>
    <message>
        <source>Synchronize time successful.</source>
        <translation>Synchronize time successful.</translation>
    </message>
    <message>
        <source>Stop intelligent analysis</source>
        <translation>Stop intelligent analysis</translation>
    </message>
    <message>
        <source>Failed to start intelligent analysis.</source>
        <translation>Failed to start intelligent analysis.</translation>
    </message>
    <message>
        <source>Failed to stop intelligent analysis</source>
        <translation>Failed to stop intelligent analysis</translation>
    </message>
    <message>
        <source>Failed to get the tracking zoom ratio value.</source>
        <translation>Failed to get the tracking zoom ratio value.</translation>
    </message>
    <message>
        <source>Failed to get the tracking zoom ratio value </source>
        <translation>Failed to get the tracking zoom ratio value </translation>
    </message>
    <message>
        <source>Failed to set the tracking zoom ratio value</source>
        <translation>Failed to set the tracking zoom ratio value</translation>
    </message>
</context>
<context>
    <name>CRemotePlayWnd</name>
    <message>
        <source>Player</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>Start Remote Playback</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>Stop Remote Playback</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>Start remote playback failed!</translation>
    </message>
    <message>
        <source>The video file does not support voice.</source>
        <translation>The video file does not support voice.</translation>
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
        <translation>Tag Name</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>Tag Time</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Flow Control(kbps):</source>
        <translation>Flow Control(kbps):</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>DownLoad</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Wait</translation>
    </message>
    <message>
        <source>Please select download file.</source>
        <translation>Please select download file.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>No remote download privilege.</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>Start remote download failed!</translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation>Manual Stop</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>Download Exception</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Downloading</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>Download Completed</translation>
    </message>
    <message>
        <source>Download Completed.</source>
        <translation>Download Completed.</translation>
    </message>
    <message>
        <source>Flow control set successful.</source>
        <translation>Flow control set successful.</translation>
    </message>
    <message>
        <source>Flow control set failed.</source>
        <translation>Flow control set failed.</translation>
    </message>
</context>
<context>
    <name>CSCEServerCfgDlg</name>
    <message>
        <source>Resolution:</source>
        <translation>Resolution:</translation>
    </message>
    <message>
        <source>Max BitRate:</source>
        <translation>Max BitRate:</translation>
    </message>
    <message>
        <source>Kbps</source>
        <translation>Kbps</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Frame Rate:</translation>
    </message>
    <message>
        <source>Max bitrate ranges from 32 to 16384.</source>
        <translation>Max bitrate ranges from 32 to 16384.</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Customize</translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation>Save failed.</translation>
    </message>
    <message>
        <source>Max bit rate ranges from 32 to 16384.</source>
        <translation>Max bit rate ranges from 32 to 16384.</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Save successful.</translation>
    </message>
</context>
<context>
    <name>CSoundTalkMgr</name>
    <message>
        <source>Start voice talking failed.</source>
        <translation>Start voice talking failed.</translation>
    </message>
</context>
<context>
    <name>CStreamStateClass</name>
    <message>
        <source>Group Name:</source>
        <translation>Group Name:</translation>
    </message>
    <message>
        <source>Camera Name:</source>
        <translation>Camera Name:</translation>
    </message>
</context>
<context>
    <name>CStreamStateWnd</name>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Record Status</source>
        <translation>Record Status</translation>
    </message>
    <message>
        <source>Signal Status</source>
        <translation>Signal Status</translation>
    </message>
    <message>
        <source>Hardware Status</source>
        <translation>Hardware Status</translation>
    </message>
    <message>
        <source>Bitrate(Kbps)</source>
        <translation>Bitrate(Kbps)</translation>
    </message>
    <message>
        <source>Connect Number</source>
        <translation>Connect Number</translation>
    </message>
    <message>
        <source>Connected IP Camera</source>
        <translation>Connected IP Camera</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>Camera State</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>No Record</source>
        <translation>No Record</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Loss</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Exception</translation>
    </message>
</context>
<context>
    <name>CTagTimeSlider</name>
    <message>
        <source>Edit tag</source>
        <translation>Edit tag</translation>
    </message>
    <message>
        <source>Delete tag</source>
        <translation>Delete tag</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the tag?</source>
        <translation>Are you sure you want to delete the tag?</translation>
    </message>
</context>
<context>
    <name>CTimeSliderFilterPopup</name>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CUiPlayerWndBottom</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>CyclePreviewCtrl</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Single Window Cycle</source>
        <translation>Single Window Cycle</translation>
    </message>
    <message>
        <source>More Windows Cycle</source>
        <translation>More Windows Cycle</translation>
    </message>
    <message>
        <source>Dwell Time</source>
        <translation>Dwell Time</translation>
    </message>
    <message>
        <source>20s</source>
        <translation>20s</translation>
    </message>
    <message>
        <source>40s</source>
        <translation>40s</translation>
    </message>
    <message>
        <source>1m</source>
        <translation>1m</translation>
    </message>
    <message>
        <source>3m</source>
        <translation>3m</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5m</translation>
    </message>
    <message>
        <source>Cannot config when previewing.</source>
        <translation>Cannot config when previewing.</translation>
    </message>
</context>
<context>
    <name>DeviceBroadCastModel</name>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Start Broadcast</source>
        <translation>Start Broadcast</translation>
    </message>
    <message>
        <source>Stop Broadcast</source>
        <translation>Stop Broadcast</translation>
    </message>
    <message>
        <source>No broadcast privilege.</source>
        <translation>No broadcast privilege.</translation>
    </message>
    <message>
        <source>Start broadcast failed!</source>
        <translation>Start broadcast failed!</translation>
    </message>
</context>
<context>
    <name>MainViewBusiness</name>
    <message>
        <source>logins failed.</source>
        <translation>logins failed.</translation>
    </message>
    <message>
        <source>Synchronize time failed.</source>
        <translation>Synchronize time failed.</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>Snapshot failed.</translation>
    </message>
</context>
<context>
    <name>ModifyPasswordClass</name>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Password cannot contain the following symbol (&apos;).</translation>
    </message>
</context>
<context>
    <name>QtDscv</name>
    <message>
        <source>return</source>
        <translation>return</translation>
    </message>
    <message>
        <source>Online Device Monitor</source>
        <translation>Online Device Monitor</translation>
    </message>
    <message>
        <source>Basic Info</source>
        <translation>Basic Info</translation>
    </message>
    <message>
        <source>Mac Address:</source>
        <translation>Mac Address:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Software Version:</translation>
    </message>
    <message>
        <source>Device Serial:</source>
        <translation>Device Serial:</translation>
    </message>
    <message>
        <source>Network Info</source>
        <translation>Network Info</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP Address:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Subnet Mask:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>Device port ranges from 2000 to 65535.</translation>
    </message>
    <message>
        <source>Input Password to Modify Network Info:</source>
        <translation>Input Password to Modify Network Info:</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Comeback Default Password</source>
        <translation>Comeback Default Password</translation>
    </message>
    <message>
        <source>Comeback</source>
        <translation>Comeback</translation>
    </message>
    <message>
        <source>Refresh(Dscv updates every 15 seconds)</source>
        <translation>Refresh(Dscv updates every 15 seconds)</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>Select Device</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Please select a device.</source>
        <translation>Please select a device.</translation>
    </message>
    <message>
        <source>IP address cannot be empty.</source>
        <translation>IP address cannot be empty.</translation>
    </message>
    <message>
        <source>IP Address not correct.</source>
        <translation>IP Address not correct.</translation>
    </message>
    <message>
        <source>Subnet mask cannot be empty.</source>
        <translation>Subnet mask cannot be empty.</translation>
    </message>
    <message>
        <source>Subnet Mask not correct.</source>
        <translation>Subnet Mask not correct.</translation>
    </message>
    <message>
        <source>Modify network parameter failed!</source>
        <translation>Modify network parameter failed!</translation>
    </message>
    <message>
        <source>Modify network parameter succeed.</source>
        <translation>Modify network parameter succeed.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Password cannot be empty.</translation>
    </message>
    <message>
        <source>Restore default password succeed.</source>
        <translation>Restore default password succeed.</translation>
    </message>
    <message>
        <source>Restore default password failed!</source>
        <translation>Restore default password failed!</translation>
    </message>
    <message>
        <source>These devices already exist.</source>
        <translation>These devices already exist.</translation>
    </message>
    <message>
        <source>This device already exist.</source>
        <translation>This device already exist.</translation>
    </message>
    <message>
        <source>Are you sure you want to add these devices?</source>
        <translation>Are you sure you want to add these devices?</translation>
    </message>
    <message>
        <source>Are you sure you want to add this device?</source>
        <translation>Are you sure you want to add this device?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Online Device</source>
        <translation>Online Device</translation>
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
        <translation>Be Added</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Device Type</translation>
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
        <translation>Serial Number</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Start Time</translation>
    </message>
</context>
<context>
    <name>SnapShotDialog</name>
    <message>
        <source>Snapshot</source>
        <translation>Snapshot</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Select File</translation>
    </message>
    <message>
        <source>Image Files(*.png *.jpg *jpeg *.bmp)</source>
        <translation>Image Files(*.png *.jpg *jpeg *.bmp)</translation>
    </message>
    <message>
        <source>Preview Snapshot File</source>
        <translation>Preview Snapshot File</translation>
    </message>
</context>
<context>
    <name>pAboutWnd</name>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Copyright (C) Vantic. All rights reserved.</source>
        <translation>Copyright (C) Vantic. All rights reserved.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Vantic</source>
        <translation>Vantic</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>v1.01.00.07</source>
        <translation>v1.01.00.07</translation>
    </message>
    <message>
        <source>Camera number for management:</source>
        <translation>Camera number for management:</translation>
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
        <translation>Alarm Address:</translation>
    </message>
    <message>
        <source>Alarm Type:</source>
        <translation>Alarm Type:</translation>
    </message>
    <message>
        <source>previous</source>
        <translation>previous</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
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
        <translation>speed</translation>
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
        <translation>Form</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>speed</translation>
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
        <translation>No PreRecord</translation>
    </message>
    <message>
        <source>5s</source>
        <translation>5s</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10s</translation>
    </message>
    <message>
        <source>15s</source>
        <translation>15s</translation>
    </message>
    <message>
        <source>20s</source>
        <translation>20s</translation>
    </message>
    <message>
        <source>25s</source>
        <translation>25s</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30s</translation>
    </message>
    <message>
        <source>No Limit</source>
        <translation>No Limit</translation>
    </message>
    <message>
        <source>1m</source>
        <translation>1m</translation>
    </message>
    <message>
        <source>2m</source>
        <translation>2m</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5m</translation>
    </message>
    <message>
        <source>10m</source>
        <translation>10m</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Duration ranges from 0 to 60.</source>
        <translation>Duration ranges from 0 to 60.</translation>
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
        <translation>Pre Record:</translation>
    </message>
    <message>
        <source>Post Record:</source>
        <translation>Post Record:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Duration:</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Redundant:</source>
        <translation>Redundant:</translation>
    </message>
    <message>
        <source>Audio Record:</source>
        <translation>Audio Record:</translation>
    </message>
    <message>
        <source>Enable CABAC:</source>
        <translation>Enable CABAC:</translation>
    </message>
</context>
<context>
    <name>AdvancedResolutionCfg</name>
    <message>
        <source>Full Frame</source>
        <translation>Full Frame</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Video &amp; Audio</source>
        <translation>Video &amp; Audio</translation>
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
        <translation>I frame interval ranges from 1 to 400.</translation>
    </message>
    <message>
        <source>Max bitrate ranges from 32 to 16384.</source>
        <translation>Max bitrate ranges from 32 to 16384.</translation>
    </message>
    <message>
        <source>%1Kbps</source>
        <translation>%1Kbps</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Middle</translation>
    </message>
    <message>
        <source>High</source>
        <translation>High</translation>
    </message>
    <message>
        <source>self-define</source>
        <translation>self-define</translation>
    </message>
    <message>
        <source>Max bitrate ranges from %1 to %2.</source>
        <translation>Max bitrate ranges from %1 to %2.</translation>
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
        <translation>Max Bitrate:</translation>
    </message>
    <message>
        <source>I frame interval cannot be empty.</source>
        <translation>I frame interval cannot be empty.</translation>
    </message>
    <message>
        <source>Max bit rate cannot be empty.</source>
        <translation>Max bit rate cannot be empty.</translation>
    </message>
    <message>
        <source>Max bit rate ranges from 32 to 16384.</source>
        <translation>Max bit rate ranges from 32 to 16384.</translation>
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
        <translation>Stream Type:</translation>
    </message>
    <message>
        <source>Bitrate Type:</source>
        <translation>Bitrate Type:</translation>
    </message>
    <message>
        <source>Max Bitrate:</source>
        <translation>Max Bitrate:</translation>
    </message>
    <message>
        <source>Kbps</source>
        <translation>Kbps</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Frame Rate:</translation>
    </message>
    <message>
        <source>Frame Type:</source>
        <translation>Frame Type:</translation>
    </message>
    <message>
        <source>I Frame Interval:</source>
        <translation>I Frame Interval:</translation>
    </message>
    <message>
        <source>Video Encode Type:</source>
        <translation>Video Encode Type:</translation>
    </message>
    <message>
        <source>Video Encode Complexity:</source>
        <translation>Video Encode Complexity:</translation>
    </message>
    <message>
        <source>Enable Drawn Frame</source>
        <translation>Enable Drawn Frame</translation>
    </message>
</context>
<context>
    <name>AdvancedSnapshotCfg</name>
    <message>
        <source>%1s</source>
        <translation>%1s</translation>
    </message>
    <message>
        <source>Interval ranges from %1 to %2.</source>
        <translation>Interval ranges from %1 to %2.</translation>
    </message>
    <message>
        <source>Count ranges from %1 to %2.</source>
        <translation>Count ranges from %1 to %2.</translation>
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
        <translation>Continuous</translation>
    </message>
    <message>
        <source>Continuous:</source>
        <translation>Continuous:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Resolution:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Quality:</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>Interval:</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>Event:</source>
        <translation>Event:</translation>
    </message>
    <message>
        <source>Count:</source>
        <translation>Count:</translation>
    </message>
</context>
<context>
    <name>CCDParam</name>
    <message>
        <source>Default.</source>
        <translation>Default.</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Save successful.</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Save failed!</translation>
    </message>
    <message>
        <source>Input exposure time is not correct.</source>
        <translation>Input exposure time is not correct.</translation>
    </message>
    <message>
        <source>Save successful!</source>
        <translation>Save successful!</translation>
    </message>
    <message>
        <source> Network anomalies, %1 fails to obtain capability set. Error code: %2.</source>
        <translation> Network anomalies, %1 fails to obtain capability set. Error code: %2.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Settings modified, do you want to save?</source>
        <translation>Settings modified, do you want to save?</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Middle</translation>
    </message>
    <message>
        <source>High</source>
        <translation>High</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Auto * 8(320000us)</source>
        <translation>Auto * 8(320000us)</translation>
    </message>
    <message>
        <source>Auto * 5(200000us)</source>
        <translation>Auto * 5(200000us)</translation>
    </message>
    <message>
        <source>Auto * 4(160000us)</source>
        <translation>Auto * 4(160000us)</translation>
    </message>
    <message>
        <source>Auto * 2(80000us)</source>
        <translation>Auto * 2(80000us)</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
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
        <translation>Auto Ctrl</translation>
    </message>
    <message>
        <source>Auto Trace</source>
        <translation>Auto Trace</translation>
    </message>
    <message>
        <source>One Push</source>
        <translation>One Push</translation>
    </message>
    <message>
        <source>Indoor</source>
        <translation>Indoor</translation>
    </message>
    <message>
        <source>Outdoor</source>
        <translation>Outdoor</translation>
    </message>
    <message>
        <source>Outdoor Auto</source>
        <translation>Outdoor Auto</translation>
    </message>
    <message>
        <source>SodiumLight Auto</source>
        <translation>SodiumLight Auto</translation>
    </message>
    <message>
        <source>Autotrace</source>
        <translation>Autotrace</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Customize</translation>
    </message>
    <message>
        <source>Auto Iris</source>
        <translation>Auto Iris</translation>
    </message>
    <message>
        <source>Manual Iris</source>
        <translation>Manual Iris</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Night</translation>
    </message>
    <message>
        <source>2s</source>
        <translation>2s</translation>
    </message>
    <message>
        <source>3s</source>
        <translation>3s</translation>
    </message>
    <message>
        <source>5s</source>
        <translation>5s</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10s</translation>
    </message>
    <message>
        <source>15s</source>
        <translation>15s</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30s</translation>
    </message>
    <message>
        <source>45s</source>
        <translation>45s</translation>
    </message>
    <message>
        <source>60s</source>
        <translation>60s</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>Normal Mode</translation>
    </message>
    <message>
        <source>Expert Mode</source>
        <translation>Expert Mode</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Left-Right</source>
        <translation>Left-Right</translation>
    </message>
    <message>
        <source>Up-Down</source>
        <translation>Up-Down</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>BNC Output</source>
        <translation>BNC Output</translation>
    </message>
    <message>
        <source>HDMI Disable</source>
        <translation>HDMI Disable</translation>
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
        <translation>Video Parameters</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>White Balance</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Exposure</translation>
    </message>
    <message>
        <source>WDR</source>
        <translation>WDR</translation>
    </message>
    <message>
        <source>Day Night Filter</source>
        <translation>Day Night Filter</translation>
    </message>
    <message>
        <source>Gamma Correction</source>
        <translation>Gamma Correction</translation>
    </message>
    <message>
        <source>Digital Noise Reduction</source>
        <translation>Digital Noise Reduction</translation>
    </message>
    <message>
        <source>Back Light</source>
        <translation>Back Light</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Brightness:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Contrast:</translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation>Saturation:</translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation>Hue:</translation>
    </message>
    <message>
        <source>Sharpness:</source>
        <translation>Sharpness:</translation>
    </message>
    <message>
        <source>Gain:</source>
        <translation>Gain:</translation>
    </message>
    <message>
        <source>White Balance Mode:</source>
        <translation>White Balance Mode:</translation>
    </message>
    <message>
        <source>White Balance R Gain:</source>
        <translation>White Balance R Gain:</translation>
    </message>
    <message>
        <source>White Balance B Gain:</source>
        <translation>White Balance B Gain:</translation>
    </message>
    <message>
        <source>Exposure Mode:</source>
        <translation>Exposure Mode:</translation>
    </message>
    <message>
        <source>Exposure Time:</source>
        <translation>Exposure Time:</translation>
    </message>
    <message>
        <source>us</source>
        <translation>us</translation>
    </message>
    <message>
        <source>Iris Mode:</source>
        <translation>Iris Mode:</translation>
    </message>
    <message>
        <source>Auto Aperture Level:</source>
        <translation>Auto Aperture Level:</translation>
    </message>
    <message>
        <source>WDR Mode:</source>
        <translation>WDR Mode:</translation>
    </message>
    <message>
        <source>WDR Level 1:</source>
        <translation>WDR Level 1:</translation>
    </message>
    <message>
        <source>WDR Level 2:</source>
        <translation>WDR Level 2:</translation>
    </message>
    <message>
        <source>WDR Contrast:</source>
        <translation>WDR Contrast:</translation>
    </message>
    <message>
        <source>Filter Mode:</source>
        <translation>Filter Mode:</translation>
    </message>
    <message>
        <source>Day -&gt; Night:</source>
        <translation>Day -&gt; Night:</translation>
    </message>
    <message>
        <source>Night -&gt; Day:</source>
        <translation>Night -&gt; Day:</translation>
    </message>
    <message>
        <source>Filter Time:</source>
        <translation>Filter Time:</translation>
    </message>
    <message>
        <source>Gamma Correction:</source>
        <translation>Gamma Correction:</translation>
    </message>
    <message>
        <source>Correction level:</source>
        <translation>Correction level:</translation>
    </message>
    <message>
        <source>Digital Noise Reduction:</source>
        <translation>Digital Noise Reduction:</translation>
    </message>
    <message>
        <source>DNR Level:</source>
        <translation>DNR Level:</translation>
    </message>
    <message>
        <source>DNR Spectral Level:</source>
        <translation>DNR Spectral Level:</translation>
    </message>
    <message>
        <source>DNR Temporal Level:</source>
        <translation>DNR Temporal Level:</translation>
    </message>
    <message>
        <source>Back Light Mode:</source>
        <translation>Back Light Mode:</translation>
    </message>
    <message>
        <source>Back Light Level:</source>
        <translation>Back Light Level:</translation>
    </message>
    <message>
        <source>Power Line Frequency:</source>
        <translation>Power Line Frequency:</translation>
    </message>
    <message>
        <source>Mirror:</source>
        <translation>Mirror:</translation>
    </message>
    <message>
        <source>Digital Zoom:</source>
        <translation>Digital Zoom:</translation>
    </message>
    <message>
        <source>Dead Pixel Detect:</source>
        <translation>Dead Pixel Detect:</translation>
    </message>
    <message>
        <source>EPTZ:</source>
        <translation>EPTZ:</translation>
    </message>
    <message>
        <source>Local Output:</source>
        <translation>Local Output:</translation>
    </message>
    <message>
        <source>Line Encode:</source>
        <translation>Line Encode:</translation>
    </message>
    <message>
        <source>Mode Trans:</source>
        <translation>Mode Trans:</translation>
    </message>
    <message>
        <source>Scene Mode:</source>
        <translation>Scene Mode:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>CDecoderLogSearch</name>
    <message>
        <source>Alarm Input</source>
        <translation>Alarm Input</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Alarm Output</translation>
    </message>
    <message>
        <source>Motion Detection Starts</source>
        <translation>Motion Detection Starts</translation>
    </message>
    <message>
        <source>Motion Detection Stops</source>
        <translation>Motion Detection Stops</translation>
    </message>
    <message>
        <source>Video Tampering Starts</source>
        <translation>Video Tampering Starts</translation>
    </message>
    <message>
        <source>Video Tampering Stops</source>
        <translation>Video Tampering Stops</translation>
    </message>
    <message>
        <source>Signal Lost</source>
        <translation>Signal Lost</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>Illegal Access</translation>
    </message>
    <message>
        <source>HDD Full</source>
        <translation>HDD Full</translation>
    </message>
    <message>
        <source>HDD Fault</source>
        <translation>HDD Fault</translation>
    </message>
    <message>
        <source>DCD Lost</source>
        <translation>DCD Lost</translation>
    </message>
    <message>
        <source>IP Address Conflict</source>
        <translation>IP Address Conflict</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>Network Broken</translation>
    </message>
    <message>
        <source>Record Fault</source>
        <translation>Record Fault</translation>
    </message>
    <message>
        <source>IPC Link Disconnect</source>
        <translation>IPC Link Disconnect</translation>
    </message>
    <message>
        <source>Video Input Exception</source>
        <translation>Video Input Exception</translation>
    </message>
    <message>
        <source>IP camera has duplicated IP address</source>
        <translation>IP camera has duplicated IP address</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Turn On</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Turn Off</translation>
    </message>
    <message>
        <source>Illegal Shutdown</source>
        <translation>Illegal Shutdown</translation>
    </message>
    <message>
        <source>Local Reboot Device</source>
        <translation>Local Reboot Device</translation>
    </message>
    <message>
        <source>Local Login</source>
        <translation>Local Login</translation>
    </message>
    <message>
        <source>Local Logout</source>
        <translation>Local Logout</translation>
    </message>
    <message>
        <source>Local Settings</source>
        <translation>Local Settings</translation>
    </message>
    <message>
        <source>Local Playback by File</source>
        <translation>Local Playback by File</translation>
    </message>
    <message>
        <source>Local Playback by Time</source>
        <translation>Local Playback by Time</translation>
    </message>
    <message>
        <source>Local Start Recording</source>
        <translation>Local Start Recording</translation>
    </message>
    <message>
        <source>Local Stop Recording</source>
        <translation>Local Stop Recording</translation>
    </message>
    <message>
        <source>Local PTZ Control</source>
        <translation>Local PTZ Control</translation>
    </message>
    <message>
        <source>Local Preview</source>
        <translation>Local Preview</translation>
    </message>
    <message>
        <source>Local Time Configuration</source>
        <translation>Local Time Configuration</translation>
    </message>
    <message>
        <source>Local Upgrade</source>
        <translation>Local Upgrade</translation>
    </message>
    <message>
        <source>Local Export Recording Files</source>
        <translation>Local Export Recording Files</translation>
    </message>
    <message>
        <source>Local Formating HDD</source>
        <translation>Local Formating HDD</translation>
    </message>
    <message>
        <source>Local Export Config File</source>
        <translation>Local Export Config File</translation>
    </message>
    <message>
        <source>Local Import Config File</source>
        <translation>Local Import Config File</translation>
    </message>
    <message>
        <source>Local Backup File</source>
        <translation>Local Backup File</translation>
    </message>
    <message>
        <source>Local Lock Recording Files</source>
        <translation>Local Lock Recording Files</translation>
    </message>
    <message>
        <source>Local Unlock Recording Files</source>
        <translation>Local Unlock Recording Files</translation>
    </message>
    <message>
        <source>Manually Clear and Trigger Alarm Locally</source>
        <translation>Manually Clear and Trigger Alarm Locally</translation>
    </message>
    <message>
        <source>Local Add IPC</source>
        <translation>Local Add IPC</translation>
    </message>
    <message>
        <source>Local Delete IPC</source>
        <translation>Local Delete IPC</translation>
    </message>
    <message>
        <source>Local Configure IPC</source>
        <translation>Local Configure IPC</translation>
    </message>
    <message>
        <source>Local Start Backup</source>
        <translation>Local Start Backup</translation>
    </message>
    <message>
        <source>Local Stop Backup</source>
        <translation>Local Stop Backup</translation>
    </message>
    <message>
        <source>Local Backup Start Time</source>
        <translation>Local Backup Start Time</translation>
    </message>
    <message>
        <source>Local Backup End Time</source>
        <translation>Local Backup End Time</translation>
    </message>
    <message>
        <source>Add Local Net Disk</source>
        <translation>Add Local Net Disk</translation>
    </message>
    <message>
        <source>Delete Local Net Disk</source>
        <translation>Delete Local Net Disk</translation>
    </message>
    <message>
        <source>Configure Local Net Disk</source>
        <translation>Configure Local Net Disk</translation>
    </message>
    <message>
        <source>Remote Login</source>
        <translation>Remote Login</translation>
    </message>
    <message>
        <source>Remote Logout</source>
        <translation>Remote Logout</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>Remote Start Recording</translation>
    </message>
    <message>
        <source>Stop Start Recording</source>
        <translation>Stop Start Recording</translation>
    </message>
    <message>
        <source>Establish Transparent Channel</source>
        <translation>Establish Transparent Channel</translation>
    </message>
    <message>
        <source>Disconnect Transparent Channel</source>
        <translation>Disconnect Transparent Channel</translation>
    </message>
    <message>
        <source>Get Parameters Remotely</source>
        <translation>Get Parameters Remotely</translation>
    </message>
    <message>
        <source>Set Parameters Remotely</source>
        <translation>Set Parameters Remotely</translation>
    </message>
    <message>
        <source>Get Status Remotely</source>
        <translation>Get Status Remotely</translation>
    </message>
    <message>
        <source>Arm Software Remotely</source>
        <translation>Arm Software Remotely</translation>
    </message>
    <message>
        <source>Disarm Software Remotely</source>
        <translation>Disarm Software Remotely</translation>
    </message>
    <message>
        <source>Remote Reboot</source>
        <translation>Remote Reboot</translation>
    </message>
    <message>
        <source>Voice Talking Starts</source>
        <translation>Voice Talking Starts</translation>
    </message>
    <message>
        <source>Voice Talking Ends</source>
        <translation>Voice Talking Ends</translation>
    </message>
    <message>
        <source>Remote Upgrade</source>
        <translation>Remote Upgrade</translation>
    </message>
    <message>
        <source>Playback by File Remotely</source>
        <translation>Playback by File Remotely</translation>
    </message>
    <message>
        <source>Playback by Time Remotely</source>
        <translation>Playback by Time Remotely</translation>
    </message>
    <message>
        <source>PTZ Control Remotely</source>
        <translation>PTZ Control Remotely</translation>
    </message>
    <message>
        <source>Remote Format HDD</source>
        <translation>Remote Format HDD</translation>
    </message>
    <message>
        <source>Remote Shutdown</source>
        <translation>Remote Shutdown</translation>
    </message>
    <message>
        <source>Remote Lock File</source>
        <translation>Remote Lock File</translation>
    </message>
    <message>
        <source>Remote Unlock File</source>
        <translation>Remote Unlock File</translation>
    </message>
    <message>
        <source>Remote Export Config File</source>
        <translation>Remote Export Config File</translation>
    </message>
    <message>
        <source>Remote Import Config File</source>
        <translation>Remote Import Config File</translation>
    </message>
    <message>
        <source>Export Recording Files Remotely</source>
        <translation>Export Recording Files Remotely</translation>
    </message>
    <message>
        <source>Remote Manual Alarm</source>
        <translation>Remote Manual Alarm</translation>
    </message>
    <message>
        <source>Remote Add IPC</source>
        <translation>Remote Add IPC</translation>
    </message>
    <message>
        <source>Remote Delete IPC</source>
        <translation>Remote Delete IPC</translation>
    </message>
    <message>
        <source>Remote Configure IPC</source>
        <translation>Remote Configure IPC</translation>
    </message>
    <message>
        <source>Intelligent LIB Restart</source>
        <translation>Intelligent LIB Restart</translation>
    </message>
    <message>
        <source>Add Net Disk Remotely</source>
        <translation>Add Net Disk Remotely</translation>
    </message>
    <message>
        <source>Delete Net Disk Remotely</source>
        <translation>Delete Net Disk Remotely</translation>
    </message>
    <message>
        <source>Configure Net Disk Remotely</source>
        <translation>Configure Net Disk Remotely</translation>
    </message>
    <message>
        <source>HDD Information</source>
        <translation>HDD Information</translation>
    </message>
    <message>
        <source>SMART Information</source>
        <translation>SMART Information</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Start Recording</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Stop Recording</translation>
    </message>
    <message>
        <source>Recording Timeout</source>
        <translation>Recording Timeout</translation>
    </message>
    <message>
        <source>Device Connect the front-end(IPC,etc.)</source>
        <translation>Device Connect the front-end(IPC,etc.)</translation>
    </message>
    <message>
        <source>Device Disconnect the front-end(IPC,etc.)</source>
        <translation>Device Disconnect the front-end(IPC,etc.)</translation>
    </message>
    <message>
        <source>Network HDD Information</source>
        <translation>Network HDD Information</translation>
    </message>
    <message>
        <source>Raid Information</source>
        <translation>Raid Information</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Exception</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>No query log privilege.</source>
        <translation>No query log privilege.</translation>
    </message>
    <message>
        <source>Log search failed!</source>
        <translation>Log search failed!</translation>
    </message>
    <message>
        <source>No log found!</source>
        <translation>No log found!</translation>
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
        <translation>Smart Device Config</translation>
    </message>
</context>
<context>
    <name>StreamCfgCopy</name>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
</context>
<context>
    <name>StreamCfgCopyDlg</name>
    <message>
        <source>Copy to</source>
        <translation>Copy to</translation>
    </message>
    <message>
        <source>Copy to:</source>
        <translation>Copy to:</translation>
    </message>
</context>
<context>
    <name>rulecfg::CRuleEditor</name>
    <message>
        <source>Save failed</source>
        <translation>Save failed</translation>
    </message>
    <message>
        <source>Line Crossing</source>
        <translation>Line Crossing</translation>
    </message>
    <message>
        <source>Intrusion</source>
        <translation>Intrusion</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Not saved</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>The device did not answer. The change may still take effect.</source>
        <translation>The device did not answer. The change may still take effect.</translation>
    </message>
</context>
<context>
    <name>CDecoderUpkeep</name>
    <message>
        <source>Upgrade failed!</source>
        <translation>Upgrade failed!</translation>
    </message>
    <message>
        <source>Receive data from the device failure or other unknown errors.</source>
        <translation>Receive data from the device failure or other unknown errors.</translation>
    </message>
    <message>
        <source>Document language upgrade version does not match.</source>
        <translation>Document language upgrade version does not match.</translation>
    </message>
    <message>
        <source>Decoder upgrade failed!</source>
        <translation>Decoder upgrade failed!</translation>
    </message>
    <message>
        <source>The file path is too long.</source>
        <translation>The file path is too long.</translation>
    </message>
    <message>
        <source>No privilege to upgrade decoder.</source>
        <translation>No privilege to upgrade decoder.</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Please wait...</translation>
    </message>
    <message>
        <source>Upgrade is successful. This will take effect after rebooting device, reboot now?</source>
        <translation>Upgrade is successful. This will take effect after rebooting device, reboot now?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Reboot failed!</translation>
    </message>
    <message>
        <source>Reboot Decoder</source>
        <translation>Reboot Decoder</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot decoder?</source>
        <translation>Are you sure you want to reboot decoder?</translation>
    </message>
    <message>
        <source>No reboot decoder privilege.</source>
        <translation>No reboot decoder privilege.</translation>
    </message>
    <message>
        <source>Reset Decoder</source>
        <translation>Reset Decoder</translation>
    </message>
    <message>
        <source>Are you sure you want to resume factory settings?</source>
        <translation>Are you sure you want to resume factory settings?</translation>
    </message>
    <message>
        <source>No privilege to resume factory settings.</source>
        <translation>No privilege to resume factory settings.</translation>
    </message>
    <message>
        <source>Resume factory default failed!</source>
        <translation>Resume factory default failed!</translation>
    </message>
    <message>
        <source>Resume factory default successful, reboot to make all changes take effect, reboot now?</source>
        <translation>Resume factory default successful, reboot to make all changes take effect, reboot now?</translation>
    </message>
    <message>
        <source>No privilege to reboot decoder.</source>
        <translation>No privilege to reboot decoder.</translation>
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
        <translation>Online Devices</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CDiskFormatRun</name>
    <message>
        <source>HDD formatting cancelled.</source>
        <translation>HDD formatting cancelled.</translation>
    </message>
    <message>
        <source>HDD formatting stopped: the device did not answer.</source>
        <translation>HDD formatting stopped: the device did not answer.</translation>
    </message>
    <message>
        <source>Hard disk %1 may still be formatted.</source>
        <translation>Hard disk %1 may still be formatted.</translation>
    </message>
    <message>
        <source>Hard disk %1</source>
        <translation>Hard disk %1</translation>
    </message>
    <message>
        <source>Not formatted: %1.</source>
        <translation>Not formatted: %1.</translation>
    </message>
    <message>
        <source>No privilege to format HDD.</source>
        <translation>No privilege to format HDD.</translation>
    </message>
    <message>
        <source>Hard disk </source>
        <translation>Hard disk </translation>
    </message>
    <message>
        <source> HDD formatting failed!</source>
        <translation> HDD formatting failed!</translation>
    </message>
</context>
</TS>
