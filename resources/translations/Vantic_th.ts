<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH" sourcelanguage="en_US">
<context>
    <name>AddDecoderWidget</name>
    <message>
        <source>Address:</source>
        <translation>ที่อยู่:</translation>
    </message>
    <message>
        <source>DDNS</source>
        <translation>DDNS</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>ชื่ออุปกรณ์:</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>หมายเลขซีเรียลอุปกรณ์:</translation>
    </message>
    <message>
        <source>IP Server</source>
        <translation>IP เซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>Import to group</source>
        <translation>นำเข้าไปยังกลุ่ม</translation>
    </message>
    <message>
        <source>Nick Name:</source>
        <translation>ชื่อเล่น:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>รหัสผ่าน:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>พอร์ต:</translation>
    </message>
    <message>
        <source>Private Domain</source>
        <translation>โดเมนส่วนตัว</translation>
    </message>
    <message>
        <source>Protocol Type:</source>
        <translation>ประเภทโปรโตคอล:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>ชื่อผู้ใช้:</translation>
    </message>
</context>
<context>
    <name>CAddDecoderDialog</name>
    <message>
        <source>Add failed!</source>
        <translation>เพิ่มไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Add succeed!</source>
        <translation>เพิ่มสำเร็จ!</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>กำลังเพิ่ม...</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>ที่อยู่:</translation>
    </message>
    <message>
        <source>DNS Address:</source>
        <translation>ที่อยู่ DNS:</translation>
    </message>
    <message>
        <source>DNS address cannot be empty.</source>
        <translation>ที่อยู่ DNS ต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>DNS address cannot contain the following symbol (&apos;).</source>
        <translation>ที่อยู่ DNS ต้องไม่มีสัญลักษณ์ต่อไปนี้ (&apos;)</translation>
    </message>
    <message>
        <source>Decoder serial cannot contain the following symbol (&apos;).</source>
        <translation>หมายเลขซีเรียลตัวถอดรหัสต้องไม่มีสัญลักษณ์ต่อไปนี้ (&apos;)</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>จำนวนอุปกรณ์ถึงขีดจำกัดแล้ว</translation>
    </message>
    <message>
        <source>IP address cannot be empty.</source>
        <translation>ที่อยู่ IP ต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>IP address cannot contain the following symbol (&apos;).</source>
        <translation>ที่อยู่ IP ต้องไม่มีสัญลักษณ์ต่อไปนี้ (&apos;)</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>ชื่อเล่นต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>รหัสผ่านต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>รหัสผ่านต้องไม่มีสัญลักษณ์ต่อไปนี้ (&apos;)</translation>
    </message>
    <message>
        <source>Port No. ranges from 1 to 65535.</source>
        <translation>หมายเลขพอร์ตอยู่ในช่วง 1 ถึง 65535</translation>
    </message>
    <message>
        <source>The failed device(s) are:</source>
        <translation>อุปกรณ์ที่เพิ่มไม่สำเร็จ:</translation>
    </message>
    <message>
        <source>This decoder already exist.</source>
        <translation>มีตัวถอดรหัสนี้อยู่แล้ว</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>มีชื่อเล่นนี้อยู่แล้ว</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>ชื่อผู้ใช้ต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>ชื่อผู้ใช้ต้องไม่มีสัญลักษณ์ต่อไปนี้ (&apos;)</translation>
    </message>
    <message>
        <source>Decoder number already achieved maximum.</source>
        <translation>จำนวนตัวถอดรหัสถึงขีดจำกัดแล้ว</translation>
    </message>
</context>
<context>
    <name>CAlarmEvent</name>
    <message>
        <source>Clear Info</source>
        <translation>ล้างข้อมูล</translation>
    </message>
    <message>
        <source>Open AutoPreview</source>
        <translation>เปิดดูภาพสดอัตโนมัติ</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>เปิดเสียง</translation>
    </message>
    <message>
        <source>Auto Hide</source>
        <translation>ซ่อนอัตโนมัติ</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>ขยายเต็มที่</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>Do you want to configure email?</source>
        <translation>คุณต้องการตั้งค่าอีเมลหรือไม่?</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>สัญญาณเตือน</translation>
    </message>
    <message>
        <source> is not exist.</source>
        <translation> ไม่มีอยู่</translation>
    </message>
    <message>
        <source>Are you sure you want to clear alarm information?</source>
        <translation>คุณแน่ใจหรือไม่ว่าต้องการล้างข้อมูลสัญญาณเตือน?</translation>
    </message>
    <message>
        <source>Are you sure you want to clear event information?</source>
        <translation>คุณแน่ใจหรือไม่ว่าต้องการล้างข้อมูลเหตุการณ์?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>ล้าง</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>ปิดเสียง</translation>
    </message>
    <message>
        <source>Close AutoPreview</source>
        <translation>ปิดดูภาพสดอัตโนมัติ</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>แสดง</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>ซ่อน</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>ล็อก</translation>
    </message>
</context>
<context>
    <name>CAlarmEventClass</name>
    <message>
        <source>Motion</source>
        <translation>การเคลื่อนไหว</translation>
    </message>
    <message>
        <source>Video Abnormal</source>
        <translation>วิดีโอผิดปกติ</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>อินพุตสัญญาณเตือน</translation>
    </message>
    <message>
        <source>Device Abnormal</source>
        <translation>อุปกรณ์ผิดปกติ</translation>
    </message>
    <message>
        <source>Other Alarm</source>
        <translation>สัญญาณเตือนอื่นๆ</translation>
    </message>
    <message>
        <source>CAlarmEvent</source>
        <translation>เหตุการณ์สัญญาณเตือน</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>สัญญาณเตือน</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>เหตุการณ์</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>ล้างสัญญาณเตือน</translation>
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
        <translation>ตัวถอดรหัส</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Alarm Time</source>
        <translation>เวลาสัญญาณเตือน</translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation>แหล่งสัญญาณเตือน</translation>
    </message>
    <message>
        <source>Alarm Detail</source>
        <translation>รายละเอียดสัญญาณเตือน</translation>
    </message>
    <message>
        <source>Alarm Content</source>
        <translation>เนื้อหาสัญญาณเตือน</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>ดูภาพสด</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>ส่งอีเมล</translation>
    </message>
    <message>
        <source>Show In TV Wall</source>
        <translation>แสดงบนผนังทีวี</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>ภาพ</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>หมายเหตุสัญญาณเตือน</translation>
    </message>
    <message>
        <source>%1 Start</source>
        <translation>เริ่ม: %1</translation>
    </message>
    <message>
        <source>%1 Stop</source>
        <translation>สิ้นสุด: %1</translation>
    </message>
</context>
<context>
    <name>CAlarmOut</name>
    <message>
        <source>No remote config privilege.</source>
        <translation>ไม่มีสิทธิ์ตั้งค่าระยะไกล</translation>
    </message>
    <message>
        <source>Analog Alarm Output %1</source>
        <translation>เอาต์พุตสัญญาณเตือนอนาล็อก %1</translation>
    </message>
    <message>
        <source>IP Alarm Output %1</source>
        <translation>เอาต์พุตสัญญาณเตือน IP %1</translation>
    </message>
    <message>
        <source>Opening %1 failed.</source>
        <translation>เปิด %1 ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Closing %1 failed.</source>
        <translation>ปิด %1 ไม่สำเร็จ</translation>
    </message>
</context>
<context>
    <name>CAlarmPreview</name>
    <message>
        <source>Preview</source>
        <translation>ดูภาพสด</translation>
    </message>
</context>
<context>
    <name>CBaseDialog</name>
    <message>
        <source>Yes</source>
        <translation>ใช่</translation>
    </message>
    <message>
        <source>No</source>
        <translation>ไม่ใช่</translation>
    </message>
</context>
<context>
    <name>CComplexCalendarTimePopup</name>
    <message>
        <source>Quick select</source>
        <translation>เลือกด่วน</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>ตกลง</translation>
    </message>
</context>
<context>
    <name>CControlPanelFrame</name>
    <message>
        <source>Main View: Live view and playback; realize video operations </source>
        <translation>มุมมองหลัก: ดูภาพสดและเล่นย้อนหลัง ดำเนินการกับวิดีโอ </translation>
    </message>
    <message>
        <source>(e.g., picture capture, recording, PTZ control, etc.).</source>
        <translation>(เช่น จับภาพ บันทึก ควบคุม PTZ เป็นต้น)</translation>
    </message>
    <message>
        <source>Emap View: Manage and display Emap and hot spots; realize Emap operations </source>
        <translation>มุมมองแผนที่: จัดการและแสดงแผนที่อิเล็กทรอนิกส์และฮอตสปอต ดำเนินการกับแผนที่อิเล็กทรอนิกส์ </translation>
    </message>
    <message>
        <source>(e.g., operate map zoom in/out, view hot spot, display alarm, etc.).</source>
        <translation>(เช่น ซูมเข้า/ออกแผนที่ ดูฮอตสปอต แสดงสัญญาณเตือน เป็นต้น)</translation>
    </message>
    <message>
        <source>Event Search: Search and play back event record files; realize playback operation.</source>
        <translation>ค้นหาเหตุการณ์: ค้นหาและเล่นย้อนหลังไฟล์บันทึกเหตุการณ์</translation>
    </message>
    <message>
        <source>Playback: Search and play back remote record files; realize playback operation.</source>
        <translation>เล่นย้อนหลัง: ค้นหาและเล่นย้อนหลังไฟล์บันทึกระยะไกล</translation>
    </message>
    <message>
        <source>Camera Import: Add, modify and delete groups; import/export camera.</source>
        <translation>นำเข้ากล้อง: เพิ่ม แก้ไข และลบกลุ่ม นำเข้า/ส่งออกกล้อง</translation>
    </message>
    <message>
        <source>Local Log Search: Search, view and backup of local logs (alarm, operation, system logs).</source>
        <translation>ค้นหาประวัติภายในเครื่อง: ค้นหา ดู และสำรองประวัติภายในเครื่อง (ประวัติสัญญาณเตือน การทำงาน และระบบ)</translation>
    </message>
    <message>
        <source>User Management: Add, modify and delete the user.</source>
        <translation>การจัดการผู้ใช้: เพิ่ม แก้ไข และลบผู้ใช้</translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation>กำหนดสิทธิ์การทำงานให้ผู้ใช้แต่ละคน</translation>
    </message>
    <message>
        <source>DVR Management: Add, modify and delete the encoding device; configure parameters </source>
        <translation>การจัดการ DVR: เพิ่ม แก้ไข และลบอุปกรณ์เข้ารหัส ตั้งค่าพารามิเตอร์ </translation>
    </message>
    <message>
        <source>(e.g., network, alarm input/output, HDD, etc.) of the added device.</source>
        <translation>(เช่น เครือข่าย อินพุต/เอาต์พุตสัญญาณเตือน HDD เป็นต้น) ของอุปกรณ์ที่เพิ่ม</translation>
    </message>
    <message>
        <source>Camera Config: Configure camera parameters </source>
        <translation>ตั้งค่ากล้อง: ตั้งค่าพารามิเตอร์กล้อง </translation>
    </message>
    <message>
        <source>(e.g., image quality, record schedule, motion detection, etc.).</source>
        <translation>(เช่น คุณภาพภาพ ตารางบันทึก ตรวจจับการเคลื่อนไหว เป็นต้น)</translation>
    </message>
    <message>
        <source>Configure the general parameters </source>
        <translation>ตั้งค่าพารามิเตอร์ทั่วไป </translation>
    </message>
    <message>
        <source>(e.g., saving path of files, alarm sound, Email, etc.).</source>
        <translation>(เช่น ที่บันทึกไฟล์ เสียงสัญญาณเตือน อีเมล เป็นต้น)</translation>
    </message>
    <message>
        <source>NVR Management: Add, modify and delete NVR servers; configure their parameters.</source>
        <translation>การจัดการ NVR: เพิ่ม แก้ไข และลบเซิร์ฟเวอร์ NVR ตั้งค่าพารามิเตอร์</translation>
    </message>
    <message>
        <source>Stream Media Server Management: Add, modify and delete stream media servers; </source>
        <translation>การจัดการเซิร์ฟเวอร์สตรีมมีเดีย: เพิ่ม แก้ไข และลบเซิร์ฟเวอร์สตรีมมีเดีย </translation>
    </message>
    <message>
        <source>choose the cameras that stream through each server.</source>
        <translation>เลือกกล้องที่ส่งสตรีมผ่านแต่ละเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>TV Wall: Lay out the decoders&apos; outputs on the wall; decode cameras and groups on them.</source>
        <translation>ผนังทีวี: จัดวางเอาต์พุตของตัวถอดรหัสบนผนัง และถอดรหัสกล้องและกลุ่มขึ้นจอ</translation>
    </message>
</context>
<context>
    <name>CDBImportThread</name>
    <message>
        <source>Failed to import database, the database version is NOT valid. The database pathe: </source>
        <translation>นำเข้าฐานข้อมูลไม่สำเร็จ เวอร์ชันฐานข้อมูลไม่ถูกต้อง พาธฐานข้อมูล: </translation>
    </message>
    <message>
        <source>Failed to import database, the database version is higher than the benchmark database.</source>
        <translation>นำเข้าฐานข้อมูลไม่สำเร็จ เวอร์ชันฐานข้อมูลสูงกว่าฐานข้อมูลต้นแบบ</translation>
    </message>
    <message>
        <source>Failed to import database, unable to copy database.</source>
        <translation>นำเข้าฐานข้อมูลไม่สำเร็จ ไม่สามารถคัดลอกฐานข้อมูลได้</translation>
    </message>
    <message>
        <source>Failed to import database, error code:</source>
        <translation>นำเข้าฐานข้อมูลไม่สำเร็จ รหัสข้อผิดพลาด:</translation>
    </message>
    <message>
        <source>Failed to import database, the user passwords could not be protected.</source>
        <translation>นำเข้าฐานข้อมูลไม่สำเร็จ ไม่สามารถปกป้องรหัสผ่านของผู้ใช้ได้</translation>
    </message>
    <message>
        <source>No imported database. </source>
        <translation>ไม่มีฐานข้อมูลที่นำเข้า </translation>
    </message>
    <message>
        <source>Invalid parameters: </source>
        <translation>พารามิเตอร์ไม่ถูกต้อง: </translation>
    </message>
    <message>
        <source>Failed to import the database, failed to compress database files. Error Code: </source>
        <translation>นำเข้าฐานข้อมูลไม่สำเร็จ บีบอัดไฟล์ฐานข้อมูลไม่สำเร็จ รหัสข้อผิดพลาด: </translation>
    </message>
    <message>
        <source>Unrecognized database: </source>
        <translation>ฐานข้อมูลที่ไม่รู้จัก: </translation>
    </message>
    <message>
        <source>No files can be imported.</source>
        <translation>ไม่มีไฟล์ที่นำเข้าได้</translation>
    </message>
</context>
<context>
    <name>CDecodeDevManage</name>
    <message>
        <source>Add</source>
        <translation>เพิ่ม</translation>
    </message>
    <message>
        <source>Add Decoder</source>
        <translation>เพิ่มตัวถอดรหัส</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected decoder?</source>
        <translation>คุณแน่ใจหรือไม่ว่าต้องการลบตัวถอดรหัสที่เลือก?</translation>
    </message>
    <message>
        <source>Decoder Parameters</source>
        <translation>พารามิเตอร์ตัวถอดรหัส</translation>
    </message>
    <message>
        <source>Decoder number already achieved maximum.</source>
        <translation>จำนวนตัวถอดรหัสถึงขีดจำกัดแล้ว</translation>
    </message>
    <message>
        <source>Device Management</source>
        <translation>การจัดการอุปกรณ์</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>เข้าสู่ระบบไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>แก้ไข</translation>
    </message>
    <message>
        <source>Modify Decoder</source>
        <translation>แก้ไขตัวถอดรหัส</translation>
    </message>
    <message>
        <source>Remote setting</source>
        <translation>ตั้งค่าระยะไกล</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>นำออก</translation>
    </message>
    <message>
        <source>Remove Decoder</source>
        <translation>ลบตัวถอดรหัส</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>ค้นหา...</translation>
    </message>
</context>
<context>
    <name>CDecoderConfig</name>
    <message>
        <source> IP Address</source>
        <translation> ที่อยู่ IP</translation>
    </message>
    <message>
        <source> Physical Address</source>
        <translation> ที่อยู่ทางกายภาพ</translation>
    </message>
    <message>
        <source>(e.g., IP address, port, etc.).</source>
        <translation>(เช่น ที่อยู่ IP พอร์ต เป็นต้น)</translation>
    </message>
    <message>
        <source>(e.g., alarm triggered actions, arming schedule of alarm input/output, etc.).</source>
        <translation>(เช่น การทำงานเมื่อเกิดสัญญาณเตือน ตารางเวลาเฝ้าระวังของอินพุต/เอาต์พุตสัญญาณเตือน เป็นต้น)</translation>
    </message>
    <message>
        <source>(e.g., device name, device number, etc.).</source>
        <translation>(เช่น ชื่ออุปกรณ์ หมายเลขอุปกรณ์ เป็นต้น)</translation>
    </message>
    <message>
        <source>1000M Full-Dup</source>
        <translation>1000M ฟูลดูเพล็กซ์</translation>
    </message>
    <message>
        <source>100M Full-Dup</source>
        <translation>100M ฟูลดูเพล็กซ์</translation>
    </message>
    <message>
        <source>100M Half-Dup</source>
        <translation>100M ฮาล์ฟดูเพล็กซ์</translation>
    </message>
    <message>
        <source>10M Full-Dup</source>
        <translation>10M ฟูลดูเพล็กซ์</translation>
    </message>
    <message>
        <source>10M Half-Dup</source>
        <translation>10M ฮาล์ฟดูเพล็กซ์</translation>
    </message>
    <message>
        <source>10M/100M/1000M Auto</source>
        <translation>10M/100M/1000M อัตโนมัติ</translation>
    </message>
    <message>
        <source>10m</source>
        <translation>10 นาที</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10 วินาที</translation>
    </message>
    <message>
        <source>1m</source>
        <translation>1 นาที</translation>
    </message>
    <message>
        <source>2m</source>
        <translation>2 นาที</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30 วินาที</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5 นาที</translation>
    </message>
    <message>
        <source>5s</source>
        <translation>5 วินาที</translation>
    </message>
    <message>
        <source>Add, modify and delete the user.</source>
        <translation>เพิ่ม แก้ไข และลบผู้ใช้</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>ผู้ดูแลระบบ</translation>
    </message>
    <message>
        <source>All</source>
        <translation>ทั้งหมด</translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation>กำหนดสิทธิ์การทำงานให้ผู้ใช้แต่ละคน</translation>
    </message>
    <message>
        <source>By Time</source>
        <translation>ตามเวลา</translation>
    </message>
    <message>
        <source>By Type</source>
        <translation>ตามประเภท</translation>
    </message>
    <message>
        <source>By Type and Time</source>
        <translation>ตามประเภทและเวลา</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>ชื่อช่อง</translation>
    </message>
    <message>
        <source>Configure alarm input/output parameters </source>
        <translation>ตั้งค่าพารามิเตอร์อินพุต/เอาต์พุตสัญญาณเตือน </translation>
    </message>
    <message>
        <source>Configure general parameters of device </source>
        <translation>ตั้งค่าพารามิเตอร์ทั่วไปของอุปกรณ์ </translation>
    </message>
    <message>
        <source>Configure network parameters </source>
        <translation>ตั้งค่าพารามิเตอร์เครือข่าย </translation>
    </message>
    <message>
        <source>Configure other parameters. </source>
        <translation>ตั้งค่าพารามิเตอร์อื่นๆ </translation>
    </message>
    <message>
        <source>Configure the device exception triggered actions for each exception type.</source>
        <translation>ตั้งค่าการทำงานเมื่ออุปกรณ์ผิดปกติสำหรับความผิดปกติแต่ละประเภท</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>แผงควบคุม</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>กำหนดเอง</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>คำอธิบาย</translation>
    </message>
    <message>
        <source>Device No. ranges from 1 to 255.</source>
        <translation>หมายเลขอุปกรณ์อยู่ในช่วง 1 ถึง 255</translation>
    </message>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>พอร์ตอุปกรณ์อยู่ในช่วง 2000 ถึง 65535</translation>
    </message>
    <message>
        <source>Display device information, </source>
        <translation>แสดงข้อมูลอุปกรณ์ </translation>
    </message>
    <message>
        <source>Even</source>
        <translation>คู่</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>ผู้เยี่ยมชม</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>ฮาร์ดแวร์</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>IP Address Conflict</source>
        <translation>ที่อยู่ IP ซ้ำกัน</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>การเข้าถึงโดยไม่ได้รับอนุญาต</translation>
    </message>
    <message>
        <source>Local Operator</source>
        <translation>ผู้ปฏิบัติงานภายในเครื่อง</translation>
    </message>
    <message>
        <source>Major Type</source>
        <translation>ประเภทหลัก</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>ด้วยตนเอง</translation>
    </message>
    <message>
        <source>Minor Type</source>
        <translation>ประเภทย่อย</translation>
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
        <translation>เครือข่ายขาดการเชื่อมต่อ</translation>
    </message>
    <message>
        <source>None</source>
        <translation>ไม่มี</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>คี่</translation>
    </message>
    <message>
        <source>Open Upgrade File</source>
        <translation>เปิดไฟล์อัปเกรด</translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation>เวลาดำเนินการ</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>ผู้ปฏิบัติงาน</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>ลำดับความสำคัญ</translation>
    </message>
    <message>
        <source>Remote Host Address</source>
        <translation>ที่อยู่โฮสต์ระยะไกล</translation>
    </message>
    <message>
        <source>Remote Operator</source>
        <translation>ผู้ปฏิบัติงานระยะไกล</translation>
    </message>
    <message>
        <source>Search and view logs.</source>
        <translation>ค้นหาและดูประวัติ</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>ซอฟต์แวร์</translation>
    </message>
    <message>
        <source>Transparent Channel</source>
        <translation>ช่องโปร่งใส</translation>
    </message>
    <message>
        <source>Upgrade Files</source>
        <translation>ไฟล์อัปเกรด</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>ชื่อผู้ใช้</translation>
    </message>
    <message>
        <source>including device type, channel number, etc.</source>
        <translation>รวมถึงประเภทอุปกรณ์ จำนวนช่อง เป็นต้น</translation>
    </message>
    <message>
        <source>Device name cannot contain the following symbol (&apos;).</source>
        <translation>ชื่ออุปกรณ์ต้องไม่มีสัญลักษณ์ต่อไปนี้ (&apos;)</translation>
    </message>
    <message>
        <source>Device NO. range is 1-255.</source>
        <translation>หมายเลขอุปกรณ์อยู่ในช่วง 1-255</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>ที่อยู่ IP ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Device port ranges is 2000-65535.</source>
        <translation>พอร์ตอุปกรณ์อยู่ในช่วง 2000-65535</translation>
    </message>
    <message>
        <source>Subnet mask address is not correct.</source>
        <translation>ที่อยู่ซับเน็ตมาสก์ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Default gateway is not correct.</source>
        <translation>เกตเวย์เริ่มต้นไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Alarm name cannot contain the following symbol (&apos;).</source>
        <translation>ชื่อสัญญาณเตือนต้องไม่มีสัญลักษณ์ต่อไปนี้ (&apos;)</translation>
    </message>
    <message>
        <source>General </source>
        <translation>ทั่วไป </translation>
    </message>
    <message>
        <source>Network </source>
        <translation>เครือข่าย </translation>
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
        <translation>อินพุตสัญญาณเตือน </translation>
    </message>
    <message>
        <source>Alarm Out </source>
        <translation>เอาต์พุตสัญญาณเตือน </translation>
    </message>
    <message>
        <source>User </source>
        <translation>ผู้ใช้ </translation>
    </message>
    <message>
        <source>Exception </source>
        <translation>ความผิดปกติ </translation>
    </message>
    <message>
        <source>Other </source>
        <translation>อื่นๆ </translation>
    </message>
    <message>
        <source>Alarm In Action Settings</source>
        <translation>ตั้งค่าการทำงานของอินพุตสัญญาณเตือน</translation>
    </message>
    <message>
        <source>User Parameters</source>
        <translation>พารามิเตอร์ผู้ใช้</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>ลบผู้ใช้</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this user?</source>
        <translation>คุณแน่ใจหรือไม่ว่าต้องการลบผู้ใช้นี้?</translation>
    </message>
    <message>
        <source>NTP Settings</source>
        <translation>ตั้งค่า NTP</translation>
    </message>
    <message>
        <source>DDNS Settings</source>
        <translation>ตั้งค่า DDNS</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>ตั้งค่าขั้นสูง</translation>
    </message>
    <message>
        <source>Save failed, Reason:User ID is error.</source>
        <translation>บันทึกไม่สำเร็จ สาเหตุ: ID ผู้ใช้ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Failed to save decoder, Reason:No privilege.</source>
        <translation>บันทึกตัวถอดรหัสไม่สำเร็จ สาเหตุ: ไม่มีสิทธิ์</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
        <translation>บันทึกสำเร็จ พารามิเตอร์จะมีผลหลังจากรีบูตอุปกรณ์ ต้องการรีบูตตอนนี้หรือไม่?</translation>
    </message>
    <message>
        <source>Save failed! Error item:</source>
        <translation>บันทึกไม่สำเร็จ! รายการที่ผิดพลาด:</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>รีบูตไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Do you want to save the modified settings?</source>
        <translation>คุณต้องการบันทึกการตั้งค่าที่แก้ไขหรือไม่?</translation>
    </message>
    <message>
        <source>The settings of this page could not be read from the device.</source>
        <translation>ไม่สามารถอ่านการตั้งค่าของหน้านี้จากอุปกรณ์ได้</translation>
    </message>
    <message>
        <source>Read Again</source>
        <translation>อ่านอีกครั้ง</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>ภายในเครื่อง</translation>
    </message>
    <message>
        <source>Off Line</source>
        <translation>ออฟไลน์</translation>
    </message>
</context>
<context>
    <name>CDeviceManage</name>
    <message>
        <source>Get alarm output information failed.</source>
        <translation>รับข้อมูลเอาต์พุตสัญญาณเตือนไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>ค้นหา...</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>จำนวนอุปกรณ์ถึงขีดจำกัดแล้ว</translation>
    </message>
    <message>
        <source>Add DVR</source>
        <translation>เพิ่ม DVR</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>เพิ่ม</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>เพิ่มอุปกรณ์</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>นำเข้าไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>เชื่อมต่ออุปกรณ์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Import Camera</source>
        <translation>นำเข้ากล้อง</translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation>นำเข้าสำเร็จ!</translation>
    </message>
    <message>
        <source>This group has maximum cameras.</source>
        <translation>กลุ่มนี้มีกล้องครบจำนวนสูงสุดแล้ว</translation>
    </message>
    <message>
        <source>Already has maximum cameras.</source>
        <translation>มีกล้องครบจำนวนสูงสุดแล้ว</translation>
    </message>
    <message>
        <source>The failed channel(s) are:</source>
        <translation>ช่องที่ไม่สำเร็จ:</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>ตั้งค่าการเชื่อมต่อ</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>แก้ไข</translation>
    </message>
    <message>
        <source>Modify Device</source>
        <translation>แก้ไขอุปกรณ์</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>There is some channel at preview or playback in this device. Are you sure to delete?</source>
        <translation>อุปกรณ์นี้มีช่องที่กำลังดูภาพสดหรือเล่นย้อนหลัง คุณแน่ใจหรือไม่ว่าต้องการลบ?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected device?</source>
        <translation>คุณแน่ใจหรือไม่ว่าต้องการลบอุปกรณ์ที่เลือก?</translation>
    </message>
    <message>
        <source>Remove Device</source>
        <translation>ลบอุปกรณ์</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>เข้าสู่ระบบไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Device Parameters</source>
        <translation>พารามิเตอร์อุปกรณ์</translation>
    </message>
    <message>
        <source>Remote setting</source>
        <translation>ตั้งค่าระยะไกล</translation>
    </message>
    <message>
        <source>No upgrade privilege.</source>
        <translation>ไม่มีสิทธิ์อัปเกรด</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>เอาต์พุตสัญญาณเตือน</translation>
    </message>
    <message>
        <source>No remote config privilege.</source>
        <translation>ไม่มีสิทธิ์ตั้งค่าระยะไกล</translation>
    </message>
    <message>
        <source>Create group failed!</source>
        <translation>สร้างกลุ่มไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation>จำนวนกลุ่มถึงขีดจำกัดแล้ว</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>เพิ่มกลุ่ม</translation>
    </message>
</context>
<context>
    <name>CDeviceSetalarm</name>
    <message>
        <source>All</source>
        <translation>ทั้งหมด</translation>
    </message>
    <message>
        <source>Status of Guard</source>
        <translation>สถานะการเฝ้าระวัง</translation>
    </message>
    <message>
        <source>On Guard</source>
        <translation>เฝ้าระวัง</translation>
    </message>
    <message>
        <source>Off Guard</source>
        <translation>ไม่เฝ้าระวัง</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>ตั้งการเฝ้าระวังอุปกรณ์</translation>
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
        <translation>ตัวถอดรหัส</translation>
    </message>
    <message>
        <source>%1: arming failed</source>
        <translation>%1: ตั้งการเฝ้าระวังไม่สำเร็จ</translation>
    </message>
    <message>
        <source>%1: disarming failed</source>
        <translation>%1: ยกเลิกการเฝ้าระวังไม่สำเร็จ</translation>
    </message>
</context>
<context>
    <name>CDeviceTitleClass</name>
    <message>
        <source>Modify</source>
        <translation>แก้ไข</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>นำออก</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>รีเฟรช</translation>
    </message>
    <message>
        <source>Import to Group</source>
        <translation>นำเข้าไปยังกลุ่ม</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>ตั้งค่า</translation>
    </message>
</context>
<context>
    <name>CDeviceWriteEnd</name>
    <message>
        <source>Not sent: %1.</source>
        <translation>ไม่ได้ส่ง: %1</translation>
    </message>
    <message>
        <source>The device did not answer. Nothing was sent to the device.</source>
        <translation>อุปกรณ์ไม่ตอบสนอง ไม่มีสิ่งใดถูกส่งไปยังอุปกรณ์</translation>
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
        <translation>เวลา</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>คำอธิบาย</translation>
    </message>
    <message>
        <source>Device </source>
        <translation>อุปกรณ์ </translation>
    </message>
    <message>
        <source> synchronize time Successful.</source>
        <translation> ซิงค์เวลาสำเร็จ</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>ซิงค์เวลา</translation>
    </message>
    <message>
        <source> synchronize time failed.</source>
        <translation> ซิงค์เวลาไม่สำเร็จ</translation>
    </message>
</context>
<context>
    <name>CEventPlaybackPlayWnd</name>
    <message>
        <source>Download</source>
        <translation>ดาวน์โหลด</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>จับภาพ</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>เริ่มบันทึก</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>เปิดเสียง</translation>
    </message>
    <message>
        <source>Switch a channel</source>
        <translation>สลับช่อง</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>ดาวน์โหลด</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>จับภาพ</translation>
    </message>
    <message>
        <source>Select a channel</source>
        <translation>เลือกช่อง</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>เต็มหน้าจอ</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>หน้าต่าง</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>ไม่มีสิทธิ์ดาวน์โหลดระยะไกล</translation>
    </message>
    <message>
        <source>No remote snapshot privilege.</source>
        <translation>ไม่มีสิทธิ์จับภาพระยะไกล</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>จับภาพไม่สำเร็จ</translation>
    </message>
    <message>
        <source>No remote record privilege.</source>
        <translation>ไม่มีสิทธิ์บันทึกระยะไกล</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>เริ่มบันทึกไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>เปิดเสียงไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Channel_</source>
        <translation>ช่อง_</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>ออกจากเต็มหน้าจอ</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>หยุดบันทึก</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>ปิดเสียง</translation>
    </message>
    <message>
        <source>Play complete.</source>
        <translation>เล่นจบแล้ว</translation>
    </message>
    <message>
        <source>Network exception occurs during VOD, VOD is terminated.</source>
        <translation>เครือข่ายผิดปกติระหว่าง VOD จึงหยุด VOD แล้ว</translation>
    </message>
    <message>
        <source>Synchronizing</source>
        <translation>กำลังซิงค์</translation>
    </message>
    <message>
        <source>get stream timeout.</source>
        <translation>รับสตรีมหมดเวลา</translation>
    </message>
</context>
<context>
    <name>CEventSearch</name>
    <message>
        <source>Time</source>
        <translation>เวลา</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>ประเภท</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>Do you want to stop playback?</source>
        <translation>คุณต้องการหยุดเล่นย้อนหลังหรือไม่?</translation>
    </message>
    <message>
        <source>The start time should be earlier than  end time.</source>
        <translation>เวลาเริ่มต้นต้องก่อนเวลาสิ้นสุด</translation>
    </message>
    <message>
        <source>Do you want to stop playback and go on?</source>
        <translation>คุณต้องการหยุดเล่นย้อนหลังและดำเนินการต่อหรือไม่?</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>ค้นหา...</translation>
    </message>
    <message>
        <source>Zero channel does not support this function.</source>
        <translation>ช่องศูนย์ไม่รองรับฟังก์ชันนี้</translation>
    </message>
    <message>
        <source>Remote Recording Files Query</source>
        <translation>ค้นหาไฟล์บันทึกระยะไกล</translation>
    </message>
    <message>
        <source>No files to find.</source>
        <translation>ไม่พบไฟล์</translation>
    </message>
    <message>
        <source>All channels are not available.</source>
        <translation>ไม่มีช่องที่ใช้งานได้</translation>
    </message>
    <message>
        <source>All channels no remote playback privilege.</source>
        <translation>ทุกช่องไม่มีสิทธิ์เล่นย้อนหลังระยะไกล</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>เริ่มเล่นย้อนหลังระยะไกล</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>เริ่มเล่นย้อนหลังระยะไกลไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>หยุดเล่นย้อนหลังระยะไกล</translation>
    </message>
</context>
<context>
    <name>CEventSearchClass</name>
    <message>
        <source>CEventSearch</source>
        <translation>ค้นหาเหตุการณ์</translation>
    </message>
    <message>
        <source>Motion Detection</source>
        <translation>ตรวจจับการเคลื่อนไหว</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>อินพุตสัญญาณเตือน</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>กลุ่ม:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>กล้อง:</translation>
    </message>
    <message>
        <source>IO:</source>
        <translation>IO:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>เริ่ม:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>สิ้นสุด:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>ค้นหา</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>ผลการค้นหา</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>เล่น</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>หยุดชั่วคราว</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>หยุด</translation>
    </message>
    <message>
        <source>Sigle Frame Forword</source>
        <translation>เดินหน้าทีละเฟรม</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>เต็มหน้าจอ</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>ระดับเสียง</translation>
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
        <translation>เวลาเริ่มต้น</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>เวลาสิ้นสุด</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>สถานะ</translation>
    </message>
    <message>
        <source>Files download</source>
        <translation>ดาวน์โหลดไฟล์</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>รอ</translation>
    </message>
    <message>
        <source>Please select download file.</source>
        <translation>โปรดเลือกไฟล์ที่จะดาวน์โหลด</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>ไม่มีสิทธิ์ดาวน์โหลดระยะไกล</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>เริ่มดาวน์โหลดระยะไกลไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Start Remote Files Download</source>
        <translation>เริ่มดาวน์โหลดไฟล์ระยะไกล</translation>
    </message>
    <message>
        <source>Stop Remote Files Download</source>
        <translation>หยุดดาวน์โหลดไฟล์ระยะไกล</translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation>หยุดด้วยตนเอง</translation>
    </message>
    <message>
        <source>Download Completed.</source>
        <translation>ดาวน์โหลดเสร็จสมบูรณ์</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>ดาวน์โหลดผิดปกติ</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>กำลังดาวน์โหลด</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>ดาวน์โหลดเสร็จสมบูรณ์</translation>
    </message>
</context>
<context>
    <name>CEventSearchDownLoadClass</name>
    <message>
        <source>Form</source>
        <translation>ฟอร์ม</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>ดาวน์โหลด</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>หยุด</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
</context>
<context>
    <name>CEventSearchThread</name>
    <message>
        <source>Motion Detection</source>
        <translation>ตรวจจับการเคลื่อนไหว</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>อินพุตสัญญาณเตือน</translation>
    </message>
</context>
<context>
    <name>CFilterLineEdit</name>
    <message>
        <source>Filter</source>
        <translation>ตัวกรอง</translation>
    </message>
    <message>
        <source>Clear Text</source>
        <translation>ล้างข้อความ</translation>
    </message>
</context>
<context>
    <name>CGroupComboBox</name>
    <message>
        <source>All Expand</source>
        <translation>ขยายทั้งหมด</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>ยุบทั้งหมด</translation>
    </message>
</context>
<context>
    <name>CGroupModel</name>
    <message>
        <source>All</source>
        <translation>ทั้งหมด</translation>
    </message>
</context>
<context>
    <name>CInputInfoDlg</name>
    <message>
        <source>Name:</source>
        <translation>ชื่อ:</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>ชื่อต้องไม่ว่าง</translation>
    </message>
</context>
<context>
    <name>CKBMsgProcThread</name>
    <message>
        <source>The joystick is currently switch window mode.</source>
        <translation>จอยสติ๊กอยู่ในโหมดสลับหน้าต่าง</translation>
    </message>
    <message>
        <source>The joystick is currently PTZ control mode.</source>
        <translation>จอยสติ๊กอยู่ในโหมดควบคุม PTZ</translation>
    </message>
    <message>
        <source>The keyboard is currently switch window mode.</source>
        <translation>คีย์บอร์ดอยู่ในโหมดสลับหน้าต่าง</translation>
    </message>
    <message>
        <source>The keyboard is currently PTZ control mode.</source>
        <translation>คีย์บอร์ดอยู่ในโหมดควบคุม PTZ</translation>
    </message>
</context>
<context>
    <name>CLoadLogFileUi</name>
    <message>
        <source>Log Type:</source>
        <translation>ประเภทประวัติ:</translation>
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
        <translation>เวลาดำเนินการ</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>เนื้อหา</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>ชื่อผู้ใช้</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>ชื่อเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>ชื่อช่อง</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>การทำงาน</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>หมายเหตุสัญญาณเตือน</translation>
    </message>
    <message>
        <source>The start time should be earlier than  end time.</source>
        <translation>เวลาเริ่มต้นต้องก่อนเวลาสิ้นสุด</translation>
    </message>
    <message>
        <source>Only support the log query within one month period.</source>
        <translation>ค้นหาประวัติได้ภายในช่วงหนึ่งเดือนเท่านั้น</translation>
    </message>
    <message>
        <source>Local Log Search</source>
        <translation>ค้นหาประวัติภายในเครื่อง</translation>
    </message>
    <message>
        <source> is not exist.</source>
        <translation> ไม่มีอยู่</translation>
    </message>
    <message>
        <source>No log to backup.</source>
        <translation>ไม่มีประวัติให้สำรอง</translation>
    </message>
    <message>
        <source>Please search the log again before backing it up.</source>
        <translation>โปรดค้นหาประวัติอีกครั้งก่อนสำรอง</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>กำลังเขียน...</translation>
    </message>
    <message>
        <source>Local Log Backup</source>
        <translation>สำรองประวัติภายในเครื่อง</translation>
    </message>
    <message>
        <source>Backup successful.</source>
        <translation>สำรองสำเร็จ</translation>
    </message>
    <message>
        <source>Open file failed!</source>
        <translation>เปิดไฟล์ไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Write file failed!</source>
        <translation>เขียนไฟล์ไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>ข้อผิดพลาดที่ไม่รู้จัก</translation>
    </message>
</context>
<context>
    <name>CLocalLogWidgetClass</name>
    <message>
        <source>Log Type:</source>
        <translation>ประเภทประวัติ:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>ผู้ใช้:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>เวลาเริ่มต้น:</translation>
    </message>
    <message>
        <source>Sub Type:</source>
        <translation>ประเภทย่อย:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>กลุ่ม:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>เวลาสิ้นสุด:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>กล้อง:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>ค้นหา</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>สำรอง</translation>
    </message>
</context>
<context>
    <name>CLocationViewWidget</name>
    <message>
        <source>Use space to separate the keywords.</source>
        <translation>ใช้เว้นวรรคคั่นคำค้นหา</translation>
    </message>
</context>
<context>
    <name>CLogBackup</name>
    <message>
        <source>File Path:</source>
        <translation>ตำแหน่งไฟล์:</translation>
    </message>
    <message>
        <source>Backup Log</source>
        <translation>สำรองประวัติ</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>สำรอง</translation>
    </message>
    <message>
        <source>Select Log Backup File</source>
        <translation>เลือกไฟล์สำรองประวัติ</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>ตำแหน่งไฟล์ต้องไม่ว่าง</translation>
    </message>
</context>
<context>
    <name>CLogSubTypeModel</name>
    <message>
        <source>All</source>
        <translation>ทั้งหมด</translation>
    </message>
    <message>
        <source>Sensor Alarm</source>
        <translation>สัญญาณเตือนเซ็นเซอร์</translation>
    </message>
    <message>
        <source>HDD Full Alarm</source>
        <translation>สัญญาณเตือน HDD เต็ม</translation>
    </message>
    <message>
        <source>Video lost Alarm</source>
        <translation>สัญญาณเตือนวิดีโอสูญหาย</translation>
    </message>
    <message>
        <source>Motion Detection Alarm</source>
        <translation>สัญญาณเตือนตรวจจับการเคลื่อนไหว</translation>
    </message>
    <message>
        <source>HDD unFormatted Alarm</source>
        <translation>สัญญาณเตือน HDD ยังไม่ฟอร์แมต</translation>
    </message>
    <message>
        <source>HDD R/W error Alarm</source>
        <translation>สัญญาณเตือน HDD อ่าน/เขียนผิดพลาด</translation>
    </message>
    <message>
        <source>Video tampering Alarm</source>
        <translation>สัญญาณเตือนการปิดบังวิดีโอ</translation>
    </message>
    <message>
        <source>Video Standard Mismatch Alarm</source>
        <translation>สัญญาณเตือนมาตรฐานวิดีโอไม่ตรงกัน</translation>
    </message>
    <message>
        <source>Illegal Access Alarm</source>
        <translation>สัญญาณเตือนการเข้าถึงโดยไม่ได้รับอนุญาต</translation>
    </message>
    <message>
        <source>Video Signal error Alarm</source>
        <translation>สัญญาณเตือนสัญญาณวิดีโอผิดพลาด</translation>
    </message>
    <message>
        <source>Alarm for record error Alarm</source>
        <translation>สัญญาณเตือนการบันทึกผิดพลาด</translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch Alarm</source>
        <translation>สัญญาณเตือนความละเอียดอินพุต/การบันทึกไม่ตรงกัน</translation>
    </message>
    <message>
        <source>Unknow Alarm</source>
        <translation>สัญญาณเตือนที่ไม่รู้จัก</translation>
    </message>
    <message>
        <source>Pir Alarm</source>
        <translation>สัญญาณเตือน PIR</translation>
    </message>
    <message>
        <source>Wireless Alarm</source>
        <translation>สัญญาณเตือนไร้สาย</translation>
    </message>
    <message>
        <source>Emergency Alarm</source>
        <translation>สัญญาณเตือนฉุกเฉิน</translation>
    </message>
    <message>
        <source>Cross armed surface Alarm</source>
        <translation>สัญญาณเตือนข้ามพื้นที่เฝ้าระวัง</translation>
    </message>
    <message>
        <source>Enter Alarm</source>
        <translation>สัญญาณเตือนเข้าพื้นที่</translation>
    </message>
    <message>
        <source>Leave Alarm</source>
        <translation>สัญญาณเตือนออกจากพื้นที่</translation>
    </message>
    <message>
        <source>Intrusion Alarm</source>
        <translation>สัญญาณเตือนการบุกรุก</translation>
    </message>
    <message>
        <source>Loitering Alarm</source>
        <translation>สัญญาณเตือนการเดินวนเวียน</translation>
    </message>
    <message>
        <source>Things take place Alarm</source>
        <translation>สัญญาณเตือนวัตถุถูกทิ้ง/นำออก</translation>
    </message>
    <message>
        <source>Parking Alarm</source>
        <translation>สัญญาณเตือนการจอดรถ</translation>
    </message>
    <message>
        <source>Rapid motion Alarm</source>
        <translation>สัญญาณเตือนการเคลื่อนที่เร็ว</translation>
    </message>
    <message>
        <source>People Gathering Alarm</source>
        <translation>สัญญาณเตือนการรวมกลุ่มของคน</translation>
    </message>
    <message>
        <source>Device Manage</source>
        <translation>จัดการอุปกรณ์</translation>
    </message>
    <message>
        <source>Group Manage</source>
        <translation>จัดการกลุ่ม</translation>
    </message>
    <message>
        <source>Network Preview</source>
        <translation>ดูภาพสดผ่านเครือข่าย</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Voice Talk</source>
        <translation>สนทนาด้วยเสียง</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>การซิงค์</translation>
    </message>
    <message>
        <source>Channel Parameters Settings</source>
        <translation>ตั้งค่าพารามิเตอร์ช่อง</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>เล่นย้อนหลัง</translation>
    </message>
    <message>
        <source>Preview Snapshot File</source>
        <translation>ไฟล์จับภาพขณะดูภาพสด</translation>
    </message>
    <message>
        <source>Local Playback</source>
        <translation>เล่นย้อนหลังภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local File Backup</source>
        <translation>สำรองไฟล์ภายในเครื่อง</translation>
    </message>
    <message>
        <source>Device Parameters Settings</source>
        <translation>ตั้งค่าพารามิเตอร์อุปกรณ์</translation>
    </message>
    <message>
        <source>Log Search</source>
        <translation>ค้นหาประวัติ</translation>
    </message>
    <message>
        <source>Log Backup</source>
        <translation>สำรองประวัติ</translation>
    </message>
    <message>
        <source>EMap Manage</source>
        <translation>จัดการแผนที่อิเล็กทรอนิกส์</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>ส่งอีเมล</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>ตั้งค่าพารามิเตอร์ภายในเครื่อง</translation>
    </message>
    <message>
        <source>User Manage</source>
        <translation>จัดการผู้ใช้</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>กระจายเสียง</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>ตั้งการเฝ้าระวังอุปกรณ์</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>ผู้ใช้เข้าสู่ระบบ</translation>
    </message>
    <message>
        <source>User Logout</source>
        <translation>ผู้ใช้ออกจากระบบ</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>ล็อก</translation>
    </message>
    <message>
        <source>UnLock</source>
        <translation>ปลดล็อก</translation>
    </message>
</context>
<context>
    <name>CLogTypeModel</name>
    <message>
        <source>Alarm Log</source>
        <translation>ประวัติสัญญาณเตือน</translation>
    </message>
    <message>
        <source>Operation Log</source>
        <translation>ประวัติการทำงาน</translation>
    </message>
    <message>
        <source>System Log</source>
        <translation>ประวัติระบบ</translation>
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
        <translation>ไม่มีสิทธิ์ปิดซอฟต์แวร์</translation>
    </message>
</context>
<context>
    <name>CMainviewGroupModel</name>
    <message>
        <source>Local Clips</source>
        <translation>คลิปภายในเครื่อง</translation>
    </message>
    <message>
        <source>SnapShots</source>
        <translation>ภาพนิ่ง</translation>
    </message>
</context>
<context>
    <name>CMainviewGroupView</name>
    <message>
        <source>Snapshot</source>
        <translation>จับภาพ</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>เริ่มบันทึก</translation>
    </message>
    <message>
        <source>Start Talking</source>
        <translation>เริ่มสนทนา</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>สถานะกล้อง</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>ตั้งค่ากล้อง</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>ซิงค์เวลา</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>สตรีมหลัก</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>สตรีมย่อย</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>ขยายทั้งหมด</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>ยุบทั้งหมด</translation>
    </message>
    <message>
        <source>All Main Stream</source>
        <translation>สตรีมหลักทั้งหมด</translation>
    </message>
    <message>
        <source>All Sub Stream</source>
        <translation>สตรีมย่อยทั้งหมด</translation>
    </message>
    <message>
        <source>Stop Talking</source>
        <translation>หยุดสนทนา</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>หยุดบันทึก</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>บันทึกสำเร็จ จะมีผลหลังจากเชื่อมต่อใหม่</translation>
    </message>
    <message>
        <source>Setting succeed, it will take effect after reconnecting.</source>
        <translation>ตั้งค่าสำเร็จ จะมีผลหลังจากเชื่อมต่อใหม่</translation>
    </message>
</context>
<context>
    <name>CNVRChannel</name>
    <message>
        <source>All</source>
        <translation>ทั้งหมด</translation>
    </message>
</context>
<context>
    <name>CNVRConfig</name>
    <message>
        <source>Login failed!</source>
        <translation>เข้าสู่ระบบไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>NVR Parameters</source>
        <translation>พารามิเตอร์ NVR</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>โปรดรอสักครู่...</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>กำลังอ่าน...</translation>
    </message>
    <message>
        <source>Save failed, Reason:User ID is error.</source>
        <translation>บันทึกไม่สำเร็จ สาเหตุ: ID ผู้ใช้ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Save failed! Reason:No privilege.</source>
        <translation>บันทึกไม่สำเร็จ! สาเหตุ: ไม่มีสิทธิ์</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>กำลังบันทึก...</translation>
    </message>
    <message>
        <source>Save failed! Error item:</source>
        <translation>บันทึกไม่สำเร็จ! รายการที่ผิดพลาด:</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
        <translation>บันทึกสำเร็จ พารามิเตอร์จะมีผลหลังจากรีบูตอุปกรณ์ ต้องการรีบูตตอนนี้หรือไม่?</translation>
    </message>
    <message>
        <source>Rebooting...</source>
        <translation>กำลังรีบูต...</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>รีบูตไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Do you want to save the modified settings?</source>
        <translation>คุณต้องการบันทึกการตั้งค่าที่แก้ไขหรือไม่?</translation>
    </message>
    <message>
        <source>No privilege to reboot NVR.</source>
        <translation>ไม่มีสิทธิ์รีบูต NVR</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>รีบูต</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot NVR?</source>
        <translation>คุณแน่ใจหรือไม่ว่าต้องการรีบูต NVR?</translation>
    </message>
    <message>
        <source>Reset NVR</source>
        <translation>รีเซ็ต NVR</translation>
    </message>
    <message>
        <source>Are you sure you want to resume factory settings?</source>
        <translation>คุณแน่ใจหรือไม่ว่าต้องการคืนค่าเริ่มต้นจากโรงงาน?</translation>
    </message>
    <message>
        <source>No privilege to resume factory settings!</source>
        <translation>ไม่มีสิทธิ์คืนค่าเริ่มต้นจากโรงงาน!</translation>
    </message>
    <message>
        <source>Resume factory default failed!</source>
        <translation>คืนค่าเริ่มต้นจากโรงงานไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Resume factory default successful, reboot to make all changes take effect, reboot now?</source>
        <translation>คืนค่าเริ่มต้นจากโรงงานสำเร็จ ต้องรีบูตเพื่อให้การเปลี่ยนแปลงทั้งหมดมีผล ต้องการรีบูตตอนนี้หรือไม่?</translation>
    </message>
    <message>
        <source>Please select one disk at least.</source>
        <translation>โปรดเลือกดิสก์อย่างน้อยหนึ่งลูก</translation>
    </message>
    <message>
        <source>Format HDD</source>
        <translation>ฟอร์แมต HDD</translation>
    </message>
    <message>
        <source>Formatting erases all data on the selected disk. Continue?</source>
        <translation>การฟอร์แมตจะลบข้อมูลทั้งหมดบนดิสก์ที่เลือก ดำเนินการต่อหรือไม่?</translation>
    </message>
    <message>
        <source>Format Completed</source>
        <translation>ฟอร์แมตเสร็จสมบูรณ์</translation>
    </message>
    <message>
        <source>Format HDD successful, you need to reboot the NVR. Do you want to reboot it now?</source>
        <translation>ฟอร์แมต HDD สำเร็จ ต้องรีบูต NVR ต้องการรีบูตตอนนี้หรือไม่?</translation>
    </message>
    <message>
        <source>Formatting HDD </source>
        <translation>กำลังฟอร์แมต HDD </translation>
    </message>
    <message>
        <source>Display device information, </source>
        <translation>แสดงข้อมูลอุปกรณ์ </translation>
    </message>
    <message>
        <source>including device type, channel number, etc.</source>
        <translation>รวมถึงประเภทอุปกรณ์ จำนวนช่อง เป็นต้น</translation>
    </message>
    <message>
        <source>Configure general parameters of device </source>
        <translation>ตั้งค่าพารามิเตอร์ทั่วไปของอุปกรณ์ </translation>
    </message>
    <message>
        <source>(e.g., device name, device number, etc.).</source>
        <translation>(เช่น ชื่ออุปกรณ์ หมายเลขอุปกรณ์ เป็นต้น)</translation>
    </message>
    <message>
        <source>Configure channel parameters of a device </source>
        <translation>ตั้งค่าพารามิเตอร์ช่องของอุปกรณ์ </translation>
    </message>
    <message>
        <source>(e.g., add/delete IP camera, etc.).</source>
        <translation>(เช่น เพิ่ม/ลบกล้อง IP เป็นต้น)</translation>
    </message>
    <message>
        <source>Configure record schedule.</source>
        <translation>ตั้งค่าตารางบันทึก</translation>
    </message>
    <message>
        <source>Configure network parameters </source>
        <translation>ตั้งค่าพารามิเตอร์เครือข่าย </translation>
    </message>
    <message>
        <source>(e.g., IP address, port, etc.).</source>
        <translation>(เช่น ที่อยู่ IP พอร์ต เป็นต้น)</translation>
    </message>
    <message>
        <source>Add, modify and delete the user.</source>
        <translation>เพิ่ม แก้ไข และลบผู้ใช้</translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation>กำหนดสิทธิ์การทำงานให้ผู้ใช้แต่ละคน</translation>
    </message>
    <message>
        <source>Configure HDD parameters.</source>
        <translation>ตั้งค่าพารามิเตอร์ HDD</translation>
    </message>
    <message>
        <source>Configure the device exception triggered actions for each exception type.</source>
        <translation>ตั้งค่าการทำงานเมื่ออุปกรณ์ผิดปกติสำหรับความผิดปกติแต่ละประเภท</translation>
    </message>
    <message>
        <source>Search the record files of a device.</source>
        <translation>ค้นหาไฟล์บันทึกของอุปกรณ์</translation>
    </message>
    <message>
        <source>Search and view logs.</source>
        <translation>ค้นหาและดูประวัติ</translation>
    </message>
    <message>
        <source>Device No. ranges from 1 to 255.</source>
        <translation>หมายเลขอุปกรณ์อยู่ในช่วง 1 ถึง 255</translation>
    </message>
    <message>
        <source>No</source>
        <translation>ไม่ใช่</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>ใช่</translation>
    </message>
    <message>
        <source>10M Half-Dup</source>
        <translation>10M ฮาล์ฟดูเพล็กซ์</translation>
    </message>
    <message>
        <source>10M Full-Dup</source>
        <translation>10M ฟูลดูเพล็กซ์</translation>
    </message>
    <message>
        <source>100M Half-Dup</source>
        <translation>100M ฮาล์ฟดูเพล็กซ์</translation>
    </message>
    <message>
        <source>100M Full-Dup</source>
        <translation>100M ฟูลดูเพล็กซ์</translation>
    </message>
    <message>
        <source>10M/100M/1000M Auto</source>
        <translation>10M/100M/1000M อัตโนมัติ</translation>
    </message>
    <message>
        <source>1000M Full-Dup</source>
        <translation>1000M ฟูลดูเพล็กซ์</translation>
    </message>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>พอร์ตอุปกรณ์อยู่ในช่วง 2000 ถึง 65535</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>ชื่อผู้ใช้</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>ลำดับความสำคัญ</translation>
    </message>
    <message>
        <source> IP Address</source>
        <translation> ที่อยู่ IP</translation>
    </message>
    <message>
        <source> Physical Address</source>
        <translation> ที่อยู่ทางกายภาพ</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>กำหนดเอง</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>เครือข่ายขาดการเชื่อมต่อ</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>การเข้าถึงโดยไม่ได้รับอนุญาต</translation>
    </message>
    <message>
        <source>HDD No.</source>
        <translation>หมายเลข HDD</translation>
    </message>
    <message>
        <source>Disk Driver</source>
        <translation>ไดรฟ์ดิสก์</translation>
    </message>
    <message>
        <source>Capacity(MB)</source>
        <translation>ความจุ(MB)</translation>
    </message>
    <message>
        <source>Free Space(MB)</source>
        <translation>พื้นที่ว่าง(MB)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>สถานะ</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>ประเภท</translation>
    </message>
    <message>
        <source>NTP Settings</source>
        <translation>ตั้งค่า NTP</translation>
    </message>
    <message>
        <source>DDNS Settings</source>
        <translation>ตั้งค่า DDNS</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>ตั้งค่าขั้นสูง</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>กล้อง</translation>
    </message>
    <message>
        <source>IP Camera</source>
        <translation>กล้อง IP</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>คัดลอกไปยัง</translation>
    </message>
    <message>
        <source>User Parameters</source>
        <translation>พารามิเตอร์ผู้ใช้</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>ลบผู้ใช้</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this user?</source>
        <translation>คุณแน่ใจหรือไม่ว่าต้องการลบผู้ใช้นี้?</translation>
    </message>
    <message>
        <source>Normal Status</source>
        <translation>สถานะปกติ</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>ยังไม่ฟอร์แมต</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>ข้อผิดพลาด</translation>
    </message>
    <message>
        <source>SMART State</source>
        <translation>สถานะ SMART</translation>
    </message>
    <message>
        <source>Unmatched</source>
        <translation>ไม่ตรงกัน</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>พักเครื่อง</translation>
    </message>
    <message>
        <source>Off Line</source>
        <translation>ออฟไลน์</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>ภายในเครื่อง</translation>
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
        <translation>ผู้เยี่ยมชม</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>ผู้ปฏิบัติงาน</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>ผู้ดูแลระบบ</translation>
    </message>
    <message>
        <source>General </source>
        <translation>ทั่วไป </translation>
    </message>
    <message>
        <source>Channels </source>
        <translation>ช่อง </translation>
    </message>
    <message>
        <source>Network </source>
        <translation>เครือข่าย </translation>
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
        <translation>ผู้ใช้ </translation>
    </message>
    <message>
        <source>Exception </source>
        <translation>ความผิดปกติ </translation>
    </message>
    <message>
        <source>Schedule </source>
        <translation>ตารางเวลา </translation>
    </message>
    <message>
        <source>Device NO. range is 1-255.</source>
        <translation>หมายเลขอุปกรณ์อยู่ในช่วง 1-255</translation>
    </message>
    <message>
        <source>IP Address cannot be empty.</source>
        <translation>ที่อยู่ IP ต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>IP Address is not correct.</source>
        <translation>ที่อยู่ IP ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Device Port range is 2000-65535.</source>
        <translation>พอร์ตอุปกรณ์อยู่ในช่วง 2000-65535</translation>
    </message>
    <message>
        <source>Subnet mask address cannot be empty.</source>
        <translation>ที่อยู่ซับเน็ตมาสก์ต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Subnet mask address is not correct.</source>
        <translation>ที่อยู่ซับเน็ตมาสก์ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Default gateway cannot be empty.</source>
        <translation>เกตเวย์เริ่มต้นต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Default Gateway is not correct.</source>
        <translation>เกตเวย์เริ่มต้นไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>IPC </source>
        <translation>IPC </translation>
    </message>
    <message>
        <source>Group Name:</source>
        <translation>ชื่อกลุ่ม:</translation>
    </message>
    <message>
        <source> Camera Name:</source>
        <translation> ชื่อกล้อง:</translation>
    </message>
    <message>
        <source>No groups containing this camera are found.</source>
        <translation>ไม่พบกลุ่มที่มีกล้องนี้</translation>
    </message>
    <message>
        <source>The groups containing this camera are:</source>
        <translation>กลุ่มที่มีกล้องนี้:</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>ลบช่อง</translation>
    </message>
    <message>
        <source>Are you sure you want to delete channel?</source>
        <translation>คุณแน่ใจหรือไม่ว่าต้องการลบช่อง?</translation>
    </message>
    <message>
        <source>Add Channels</source>
        <translation>เพิ่มช่อง</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>กำลังค้นหา...</translation>
    </message>
    <message>
        <source>No privilege to query files.</source>
        <translation>ไม่มีสิทธิ์ค้นหาไฟล์</translation>
    </message>
    <message>
        <source>File search failed!</source>
        <translation>ค้นหาไฟล์ไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>All</source>
        <translation>ทั้งหมด</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>ปลดล็อกแล้ว</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>ล็อกแล้ว</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>ชื่อไฟล์</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>ขนาด</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>เวลาเริ่มต้น</translation>
    </message>
    <message>
        <source>Stop Time</source>
        <translation>เวลาสิ้นสุด</translation>
    </message>
    <message>
        <source>View</source>
        <translation>ดู</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>สัญญาณเตือน</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>ความผิดปกติ</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>การทำงาน</translation>
    </message>
    <message>
        <source>No query log privilege.</source>
        <translation>ไม่มีสิทธิ์ค้นหาประวัติ</translation>
    </message>
    <message>
        <source>Log search failed!</source>
        <translation>ค้นหาประวัติไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>No log found!</source>
        <translation>ไม่พบประวัติ!</translation>
    </message>
    <message>
        <source>By Type</source>
        <translation>ตามประเภท</translation>
    </message>
    <message>
        <source>By Time</source>
        <translation>ตามเวลา</translation>
    </message>
    <message>
        <source>By Type and Time</source>
        <translation>ตามประเภทและเวลา</translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation>เวลาดำเนินการ</translation>
    </message>
    <message>
        <source>Major Type</source>
        <translation>ประเภทหลัก</translation>
    </message>
    <message>
        <source>Minor Type</source>
        <translation>ประเภทย่อย</translation>
    </message>
    <message>
        <source>Remote Operator</source>
        <translation>ผู้ปฏิบัติงานระยะไกล</translation>
    </message>
    <message>
        <source>Local Operator</source>
        <translation>ผู้ปฏิบัติงานภายในเครื่อง</translation>
    </message>
    <message>
        <source>Remote Host Address</source>
        <translation>ที่อยู่โฮสต์ระยะไกล</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>ชื่อช่อง</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>คำอธิบาย</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>อินพุตสัญญาณเตือน</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>เอาต์พุตสัญญาณเตือน</translation>
    </message>
    <message>
        <source>Motion Detection Starts</source>
        <translation>เริ่มตรวจจับการเคลื่อนไหว</translation>
    </message>
    <message>
        <source>Motion Detection Stops</source>
        <translation>หยุดตรวจจับการเคลื่อนไหว</translation>
    </message>
    <message>
        <source>Video Tampering Starts</source>
        <translation>เริ่มการปิดบังวิดีโอ</translation>
    </message>
    <message>
        <source>Video Tampering Stops</source>
        <translation>สิ้นสุดการปิดบังวิดีโอ</translation>
    </message>
    <message>
        <source>Signal Lost</source>
        <translation>สัญญาณหาย</translation>
    </message>
    <message>
        <source>HDD Full</source>
        <translation>HDD เต็ม</translation>
    </message>
    <message>
        <source>HDD Fault</source>
        <translation>HDD ขัดข้อง</translation>
    </message>
    <message>
        <source>DCD Lost</source>
        <translation>DCD หาย</translation>
    </message>
    <message>
        <source>IP Address Conflict</source>
        <translation>ที่อยู่ IP ซ้ำกัน</translation>
    </message>
    <message>
        <source>Record Fault</source>
        <translation>การบันทึกขัดข้อง</translation>
    </message>
    <message>
        <source>IPC Link Disconnect</source>
        <translation>การเชื่อมต่อ IPC ขาด</translation>
    </message>
    <message>
        <source>Video Input Exception</source>
        <translation>อินพุตวิดีโอผิดปกติ</translation>
    </message>
    <message>
        <source>IP camera has duplicated IP address</source>
        <translation>กล้อง IP มีที่อยู่ IP ซ้ำกัน</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>เปิดเครื่อง</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>ปิดเครื่อง</translation>
    </message>
    <message>
        <source>Illegal Shutdown</source>
        <translation>ปิดเครื่องผิดวิธี</translation>
    </message>
    <message>
        <source>Local Reboot Device</source>
        <translation>รีบูตอุปกรณ์ภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Login</source>
        <translation>เข้าสู่ระบบภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Logout</source>
        <translation>ออกจากระบบภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Settings</source>
        <translation>ตั้งค่าภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Playback by File</source>
        <translation>เล่นย้อนหลังตามไฟล์ภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Playback by Time</source>
        <translation>เล่นย้อนหลังตามเวลาภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Start Recording</source>
        <translation>เริ่มบันทึกภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Stop Recording</source>
        <translation>หยุดบันทึกภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local PTZ Control</source>
        <translation>ควบคุม PTZ ภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Preview</source>
        <translation>ดูภาพสดภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Time Configuration</source>
        <translation>ตั้งค่าเวลาภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Upgrade</source>
        <translation>อัปเกรดภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Export Recording Files</source>
        <translation>ส่งออกไฟล์บันทึกภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Formating HDD</source>
        <translation>ฟอร์แมต HDD ภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Export Config File</source>
        <translation>ส่งออกไฟล์การตั้งค่าภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Import Config File</source>
        <translation>นำเข้าไฟล์การตั้งค่าภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Backup File</source>
        <translation>สำรองไฟล์ภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Lock Recording Files</source>
        <translation>ล็อกไฟล์บันทึกภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Unlock Recording Files</source>
        <translation>ปลดล็อกไฟล์บันทึกภายในเครื่อง</translation>
    </message>
    <message>
        <source>Manually Clear and Trigger Alarm Locally</source>
        <translation>ล้างและทริกเกอร์สัญญาณเตือนด้วยตนเองภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Add IPC</source>
        <translation>เพิ่ม IPC ภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Delete IPC</source>
        <translation>ลบ IPC ภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Configure IPC</source>
        <translation>ตั้งค่า IPC ภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Start Backup</source>
        <translation>เริ่มสำรองข้อมูลภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Stop Backup</source>
        <translation>หยุดสำรองข้อมูลภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Backup Start Time</source>
        <translation>เวลาเริ่มสำรองข้อมูลภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Backup End Time</source>
        <translation>เวลาสิ้นสุดสำรองข้อมูลภายในเครื่อง</translation>
    </message>
    <message>
        <source>Add Local Net Disk</source>
        <translation>เพิ่มดิสก์เครือข่ายภายในเครื่อง</translation>
    </message>
    <message>
        <source>Delete Local Net Disk</source>
        <translation>ลบดิสก์เครือข่ายภายในเครื่อง</translation>
    </message>
    <message>
        <source>Configure Local Net Disk</source>
        <translation>ตั้งค่าดิสก์เครือข่ายภายในเครื่อง</translation>
    </message>
    <message>
        <source>Remote Login</source>
        <translation>เข้าสู่ระบบระยะไกล</translation>
    </message>
    <message>
        <source>Remote Logout</source>
        <translation>ออกจากระบบระยะไกล</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>เริ่มบันทึกระยะไกล</translation>
    </message>
    <message>
        <source>Stop Start Recording</source>
        <translation>หยุดการบันทึกที่เริ่มไว้</translation>
    </message>
    <message>
        <source>Establish Transparent Channel</source>
        <translation>สร้างช่องโปร่งใส</translation>
    </message>
    <message>
        <source>Disconnect Transparent Channel</source>
        <translation>ตัดการเชื่อมต่อช่องโปร่งใส</translation>
    </message>
    <message>
        <source>Get Parameters Remotely</source>
        <translation>รับพารามิเตอร์ระยะไกล</translation>
    </message>
    <message>
        <source>Set Parameters Remotely</source>
        <translation>ตั้งค่าพารามิเตอร์ระยะไกล</translation>
    </message>
    <message>
        <source>Get Status Remotely</source>
        <translation>รับสถานะระยะไกล</translation>
    </message>
    <message>
        <source>Arm Software Remotely</source>
        <translation>ตั้งการเฝ้าระวังระยะไกล</translation>
    </message>
    <message>
        <source>Disarm Software Remotely</source>
        <translation>ยกเลิกการเฝ้าระวังระยะไกล</translation>
    </message>
    <message>
        <source>Remote Reboot</source>
        <translation>รีบูตระยะไกล</translation>
    </message>
    <message>
        <source>Voice Talking Starts</source>
        <translation>เริ่มสนทนาด้วยเสียง</translation>
    </message>
    <message>
        <source>Voice Talking Ends</source>
        <translation>สิ้นสุดสนทนาด้วยเสียง</translation>
    </message>
    <message>
        <source>Remote Upgrade</source>
        <translation>อัปเกรดระยะไกล</translation>
    </message>
    <message>
        <source>Playback by File Remotely</source>
        <translation>เล่นย้อนหลังตามไฟล์ระยะไกล</translation>
    </message>
    <message>
        <source>Playback by Time Remotely</source>
        <translation>เล่นย้อนหลังตามเวลาระยะไกล</translation>
    </message>
    <message>
        <source>PTZ Control Remotely</source>
        <translation>ควบคุม PTZ ระยะไกล</translation>
    </message>
    <message>
        <source>Remote Format HDD</source>
        <translation>ฟอร์แมต HDD ระยะไกล</translation>
    </message>
    <message>
        <source>Remote Shutdown</source>
        <translation>ปิดเครื่องระยะไกล</translation>
    </message>
    <message>
        <source>Remote Lock File</source>
        <translation>ล็อกไฟล์ระยะไกล</translation>
    </message>
    <message>
        <source>Remote Unlock File</source>
        <translation>ปลดล็อกไฟล์ระยะไกล</translation>
    </message>
    <message>
        <source>Remote Export Config File</source>
        <translation>ส่งออกไฟล์การตั้งค่าระยะไกล</translation>
    </message>
    <message>
        <source>Remote Import Config File</source>
        <translation>นำเข้าไฟล์การตั้งค่าระยะไกล</translation>
    </message>
    <message>
        <source>Export Recording Files Remotely</source>
        <translation>ส่งออกไฟล์บันทึกระยะไกล</translation>
    </message>
    <message>
        <source>Remote Manual Alarm</source>
        <translation>สัญญาณเตือนด้วยตนเองระยะไกล</translation>
    </message>
    <message>
        <source>Remote Add IPC</source>
        <translation>เพิ่ม IPC ระยะไกล</translation>
    </message>
    <message>
        <source>Remote Delete IPC</source>
        <translation>ลบ IPC ระยะไกล</translation>
    </message>
    <message>
        <source>Remote Configure IPC</source>
        <translation>ตั้งค่า IPC ระยะไกล</translation>
    </message>
    <message>
        <source>Intelligent LIB Restart</source>
        <translation>รีสตาร์ตไลบรารีอัจฉริยะ</translation>
    </message>
    <message>
        <source>Add Net Disk Remotely</source>
        <translation>เพิ่มดิสก์เครือข่ายระยะไกล</translation>
    </message>
    <message>
        <source>Delete Net Disk Remotely</source>
        <translation>ลบดิสก์เครือข่ายระยะไกล</translation>
    </message>
    <message>
        <source>Configure Net Disk Remotely</source>
        <translation>ตั้งค่าดิสก์เครือข่ายระยะไกล</translation>
    </message>
    <message>
        <source>HDD Information</source>
        <translation>ข้อมูล HDD</translation>
    </message>
    <message>
        <source>SMART Information</source>
        <translation>ข้อมูล SMART</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>เริ่มบันทึก</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>หยุดบันทึก</translation>
    </message>
    <message>
        <source>Recording Timeout</source>
        <translation>การบันทึกหมดเวลา</translation>
    </message>
    <message>
        <source>Device Connect the front-end(IPC,etc.)</source>
        <translation>อุปกรณ์เชื่อมต่อกับอุปกรณ์ปลายทาง (IPC ฯลฯ)</translation>
    </message>
    <message>
        <source>Device Disconnect the front-end(IPC,etc.)</source>
        <translation>อุปกรณ์ตัดการเชื่อมต่อจากอุปกรณ์ปลายทาง (IPC ฯลฯ)</translation>
    </message>
    <message>
        <source>Network HDD Information</source>
        <translation>ข้อมูล HDD เครือข่าย</translation>
    </message>
    <message>
        <source>Raid Information</source>
        <translation>ข้อมูล RAID</translation>
    </message>
    <message>
        <source>The disks could not be read again.</source>
        <translation>ไม่สามารถอ่านดิสก์ใหม่ได้</translation>
    </message>
    <message>
        <source>The settings of this page could not be read from the device.</source>
        <translation>ไม่สามารถอ่านการตั้งค่าของหน้านี้จากอุปกรณ์ได้</translation>
    </message>
    <message>
        <source>Read Again</source>
        <translation>อ่านอีกครั้ง</translation>
    </message>
</context>
<context>
    <name>CPacketSet</name>
    <message>
        <source>Position range is 0 to 255.</source>
        <translation>ตำแหน่งอยู่ในช่วง 0 ถึง 255</translation>
    </message>
    <message>
        <source>Hex must be even number, please input again.</source>
        <translation>เลขฐานสิบหกต้องมีจำนวนหลักเป็นเลขคู่ โปรดป้อนใหม่</translation>
    </message>
    <message>
        <source>Please input valid hex digit.</source>
        <translation>โปรดป้อนเลขฐานสิบหกที่ถูกต้อง</translation>
    </message>
    <message>
        <source>Position cannot be empty.</source>
        <translation>ตำแหน่งต้องไม่ว่าง</translation>
    </message>
</context>
<context>
    <name>CPacketSetClass</name>
    <message>
        <source>Packet Identification</source>
        <translation>การระบุแพ็กเก็ต</translation>
    </message>
    <message>
        <source>Start Identifier:</source>
        <translation>ตัวระบุเริ่มต้น:</translation>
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
        <translation>ตัวระบุสิ้นสุด:</translation>
    </message>
    <message>
        <source>Data Packet Filter</source>
        <translation>ตัวกรองแพ็กเก็ตข้อมูล</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>เปิดใช้งาน</translation>
    </message>
    <message>
        <source>Filter text:</source>
        <translation>ข้อความตัวกรอง:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>ตำแหน่ง:</translation>
    </message>
</context>
<context>
    <name>CPageInfo</name>
    <message>
        <source>Previous</source>
        <translation>ก่อนหน้า</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>ถัดไป</translation>
    </message>
</context>
<context>
    <name>CPathComboBox</name>
    <message>
        <source>Select Directory</source>
        <translation>เลือกไดเรกทอรี</translation>
    </message>
</context>
<context>
    <name>CPlayerForm</name>
    <message>
        <source>Play</source>
        <translation>เล่น</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>หยุด</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>เร็ว</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>ช้า</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>เฟรม</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>หยุดชั่วคราว</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>จับภาพ</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>เปิดไฟล์</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>เปิดเสียง</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>ปิดเสียง</translation>
    </message>
</context>
<context>
    <name>CProgress</name>
    <message>
        <source>Progress</source>
        <translation>ความคืบหน้า</translation>
    </message>
</context>
<context>
    <name>CQuitClass</name>
    <message>
        <source>CQuit</source>
        <translation>ออก</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>คุณแน่ใจหรือไม่ว่าต้องการออก?</translation>
    </message>
</context>
<context>
    <name>CRankButton</name>
    <message>
        <source>Low</source>
        <translation>ต่ำ</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>กลาง</translation>
    </message>
    <message>
        <source>High</source>
        <translation>สูง</translation>
    </message>
</context>
<context>
    <name>CRecordFileTypeModel</name>
    <message>
        <source>Alarm | Motion</source>
        <translation>สัญญาณเตือน | การเคลื่อนไหว</translation>
    </message>
    <message>
        <source>Motion | Alarm Input | PIR | Wireless | Emergency Record</source>
        <translation>การเคลื่อนไหว | อินพุตสัญญาณเตือน | PIR | ไร้สาย | บันทึกฉุกเฉิน</translation>
    </message>
    <message>
        <source>All</source>
        <translation>ทั้งหมด</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>บันทึกตามตารางเวลา</translation>
    </message>
    <message>
        <source>Motion Detection</source>
        <translation>ตรวจจับการเคลื่อนไหว</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>สัญญาณเตือน</translation>
    </message>
    <message>
        <source>Approach Alarm</source>
        <translation>สัญญาณเตือนการเข้าใกล้</translation>
    </message>
    <message>
        <source>CashOut Alarm</source>
        <translation>สัญญาณเตือนการจ่ายเงินสด</translation>
    </message>
    <message>
        <source>Alarm &amp; Motion</source>
        <translation>สัญญาณเตือนและการเคลื่อนไหว</translation>
    </message>
    <message>
        <source>CashIn Alarm</source>
        <translation>สัญญาณเตือนการรับเงินสด</translation>
    </message>
    <message>
        <source>Manual Record</source>
        <translation>บันทึกด้วยตนเอง</translation>
    </message>
    <message>
        <source>Intelligent Record</source>
        <translation>บันทึกอัจฉริยะ</translation>
    </message>
    <message>
        <source>Vibration Alarm</source>
        <translation>สัญญาณเตือนการสั่นสะเทือน</translation>
    </message>
    <message>
        <source>Environment Alarm</source>
        <translation>สัญญาณเตือนสภาพแวดล้อม</translation>
    </message>
    <message>
        <source>Intelligent Alarm</source>
        <translation>สัญญาณเตือนอัจฉริยะ</translation>
    </message>
    <message>
        <source>PIR Record</source>
        <translation>บันทึก PIR</translation>
    </message>
    <message>
        <source>Wireless Record</source>
        <translation>บันทึกไร้สาย</translation>
    </message>
    <message>
        <source>Emergency Record</source>
        <translation>บันทึกฉุกเฉิน</translation>
    </message>
</context>
<context>
    <name>CSearchLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>ค้นหา...</translation>
    </message>
</context>
<context>
    <name>CSplashScreen</name>
    <message>
        <source>Init Client...</source>
        <translation>กำลังเริ่มต้นไคลเอนต์...</translation>
    </message>
</context>
<context>
    <name>CStreamConfig</name>
    <message>
        <source>mic in</source>
        <translation>ไมค์อินพุต</translation>
    </message>
    <message>
        <source>line in</source>
        <translation>ไลน์อินพุต</translation>
    </message>
    <message>
        <source>Configure video parameters </source>
        <translation>ตั้งค่าพารามิเตอร์วิดีโอ </translation>
    </message>
    <message>
        <source>(e.g., brightness, hue, contrast, saturation, etc.).</source>
        <translation>(เช่น ความสว่าง โทนสี คอนทราสต์ ความอิ่มตัวของสี เป็นต้น)</translation>
    </message>
    <message>
        <source>Configure image quality, resolution and other parameters for the video.</source>
        <translation>ตั้งค่าคุณภาพภาพ ความละเอียด และพารามิเตอร์อื่นของวิดีโอ</translation>
    </message>
    <message>
        <source>Configure record schedule.</source>
        <translation>ตั้งค่าตารางบันทึก</translation>
    </message>
    <message>
        <source>Configure display parameters, including OSD, privacy mask, etc.</source>
        <translation>ตั้งค่าพารามิเตอร์การแสดงผล รวมถึง OSD มาสก์ความเป็นส่วนตัว เป็นต้น</translation>
    </message>
    <message>
        <source>Configure motion detection parameters </source>
        <translation>ตั้งค่าพารามิเตอร์การตรวจจับการเคลื่อนไหว </translation>
    </message>
    <message>
        <source>(e.g., arming schedule, alarm triggered actions, detecting area, etc.).</source>
        <translation>(เช่น ตารางเวลาเฝ้าระวัง การทำงานเมื่อมีสัญญาณเตือน พื้นที่ตรวจจับ เป็นต้น)</translation>
    </message>
    <message>
        <source>Configure video tampering parameters </source>
        <translation>ตั้งค่าพารามิเตอร์การปิดบังวิดีโอ </translation>
    </message>
    <message>
        <source>Configure video loss detection parameters </source>
        <translation>ตั้งค่าพารามิเตอร์การตรวจจับวิดีโอสูญหาย </translation>
    </message>
    <message>
        <source>(e.g., arming time, alarm triggered actions, etc.).</source>
        <translation>(เช่น เวลาเฝ้าระวัง การทำงานเมื่อมีสัญญาณเตือน เป็นต้น)</translation>
    </message>
    <message>
        <source>Configure PTZ parameters (e.g., baud rate, protocol, PTZ address, etc.).</source>
        <translation>ตั้งค่าพารามิเตอร์ PTZ (เช่น อัตราบอด โปรโตคอล ที่อยู่ PTZ เป็นต้น)</translation>
    </message>
    <message>
        <source>Configure connection parameters </source>
        <translation>ตั้งค่าพารามิเตอร์การเชื่อมต่อ </translation>
    </message>
    <message>
        <source>(e.g., protocol, stream type, enable/disable stream media server, etc.).</source>
        <translation>(เช่น โปรโตคอล ชนิดสตรีม เปิด/ปิดเซิร์ฟเวอร์สตรีมมีเดีย เป็นต้น)</translation>
    </message>
    <message>
        <source>The settings could not be read from the device. They are read again once it answers.</source>
        <translation>ไม่สามารถอ่านการตั้งค่าจากอุปกรณ์ได้ จะอ่านอีกครั้งเมื่ออุปกรณ์ตอบสนอง</translation>
    </message>
    <message>
        <source>Quality settings modified, do you want to save now?</source>
        <translation>แก้ไขการตั้งค่าคุณภาพแล้ว ต้องการบันทึกตอนนี้หรือไม่?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>Picture Settings: Brightness</source>
        <translation>การตั้งค่าภาพ: ความสว่าง</translation>
    </message>
    <message>
        <source>Picture Settings: Contrast</source>
        <translation>การตั้งค่าภาพ: คอนทราสต์</translation>
    </message>
    <message>
        <source>Picture Settings: Saturation</source>
        <translation>การตั้งค่าภาพ: ความอิ่มตัว</translation>
    </message>
    <message>
        <source>Picture Settings: Hue</source>
        <translation>การตั้งค่าภาพ: โทนสี</translation>
    </message>
    <message>
        <source>Picture Settings: Sharpness</source>
        <translation>การตั้งค่าภาพ: ความคมชัด</translation>
    </message>
    <message>
        <source>Picture Settings: Noise Reduction</source>
        <translation>การตั้งค่าภาพ: ลดสัญญาณรบกวน</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>มาตรฐาน</translation>
    </message>
    <message>
        <source>Mode1</source>
        <translation>โหมด1</translation>
    </message>
    <message>
        <source>Mode2</source>
        <translation>โหมด2</translation>
    </message>
    <message>
        <source>Mode3</source>
        <translation>โหมด3</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>กำหนดเอง</translation>
    </message>
    <message>
        <source>Set camera parameters failed. </source>
        <translation>ตั้งค่าพารามิเตอร์กล้องไม่สำเร็จ </translation>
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
        <translation>บันทึกสำเร็จ พารามิเตอร์จะมีผลหลังจากรีบูตอุปกรณ์</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>บันทึกสำเร็จ</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>ข้อผิดพลาด</translation>
    </message>
    <message>
        <source>Save failed! Failed Camera:</source>
        <translation>บันทึกไม่สำเร็จ! กล้องที่ไม่สำเร็จ:</translation>
    </message>
    <message>
        <source>Set access camera info succeed.</source>
        <translation>ตั้งค่าข้อมูลกล้องที่เชื่อมต่อสำเร็จ</translation>
    </message>
    <message>
        <source>Set access camera info failed.</source>
        <translation>ตั้งค่าข้อมูลกล้องที่เชื่อมต่อไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Setting access camera info...</source>
        <translation>กำลังตั้งค่าข้อมูลกล้องที่เชื่อมต่อ...</translation>
    </message>
    <message>
        <source>Record settings modified, do you want to save now?</source>
        <translation>แก้ไขการตั้งค่าการบันทึกแล้ว ต้องการบันทึกตอนนี้หรือไม่?</translation>
    </message>
    <message>
        <source>Display settings modified, do you want to save now?</source>
        <translation>แก้ไขการตั้งค่าการแสดงผลแล้ว ต้องการบันทึกตอนนี้หรือไม่?</translation>
    </message>
    <message>
        <source>Motion settings modified, do you want to save now?</source>
        <translation>แก้ไขการตั้งค่าการเคลื่อนไหวแล้ว ต้องการบันทึกตอนนี้หรือไม่?</translation>
    </message>
    <message>
        <source>Tampering settings modified, do you want to save now?</source>
        <translation>แก้ไขการตั้งค่าการปิดบังแล้ว ต้องการบันทึกตอนนี้หรือไม่?</translation>
    </message>
    <message>
        <source>Video Loss settings modified, do you want to save now?</source>
        <translation>แก้ไขการตั้งค่าวิดีโอสูญหายแล้ว ต้องการบันทึกตอนนี้หรือไม่?</translation>
    </message>
    <message>
        <source>Connection settings modified, do you want to save now?</source>
        <translation>แก้ไขการตั้งค่าการเชื่อมต่อแล้ว ต้องการบันทึกตอนนี้หรือไม่?</translation>
    </message>
    <message>
        <source>PTZ settings modified, do you want to save now?</source>
        <translation>แก้ไขการตั้งค่า PTZ แล้ว ต้องการบันทึกตอนนี้หรือไม่?</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>การจัดการ NVR</translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation>การจัดการเซิร์ฟเวอร์สตรีมมีเดีย</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>สตรีมหลัก</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>สตรีมย่อย</translation>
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
        <translation>บันทึกสำเร็จ จะมีผลหลังจากเชื่อมต่อใหม่</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>กล้อง</translation>
    </message>
    <message>
        <source>IP Camera</source>
        <translation>กล้อง IP</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>บันทึกไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Sensitivity(%1) </source>
        <translation>ความไว(%1) </translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>คัดลอกไปยัง</translation>
    </message>
    <message>
        <source>No permission to configure, not copied to: %1</source>
        <translation>ไม่มีสิทธิ์ตั้งค่า ไม่ได้คัดลอกไปยัง: %1</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>ตั้งค่าขั้นสูง</translation>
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
        <translation>24 ชั่วโมง</translation>
    </message>
    <message>
        <source>12 hour</source>
        <translation>12 ชั่วโมง</translation>
    </message>
    <message>
        <source>Transparent,Flash</source>
        <translation>โปร่งใส กะพริบ</translation>
    </message>
    <message>
        <source>Transparent,not Flash</source>
        <translation>โปร่งใส ไม่กะพริบ</translation>
    </message>
    <message>
        <source>Flash,not Transparent</source>
        <translation>กะพริบ ไม่โปร่งใส</translation>
    </message>
    <message>
        <source>not Transparent, not Flash</source>
        <translation>ไม่โปร่งใส ไม่กะพริบ</translation>
    </message>
    <message>
        <source>small</source>
        <translation>เล็ก</translation>
    </message>
    <message>
        <source>middle</source>
        <translation>กลาง</translation>
    </message>
    <message>
        <source>large</source>
        <translation>ใหญ่</translation>
    </message>
    <message>
        <source>Draw Privacy Zone</source>
        <translation>วาดพื้นที่ความเป็นส่วนตัว</translation>
    </message>
    <message>
        <source>Draw OSD/Name/Text</source>
        <translation>วาด OSD/ชื่อ/ข้อความ</translation>
    </message>
    <message>
        <source>None</source>
        <translation>ไม่มี</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>คี่</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>คู่</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>ซอฟต์แวร์</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>ฮาร์ดแวร์</translation>
    </message>
    <message>
        <source>PTZ address ranges from 0 to 255.</source>
        <translation>ที่อยู่ PTZ อยู่ในช่วง 0 ถึง 255</translation>
    </message>
    <message>
        <source>PTZ configuration</source>
        <translation>การตั้งค่า PTZ</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
        <translation>บันทึกสำเร็จ พารามิเตอร์จะมีผลหลังจากรีบูตอุปกรณ์ ต้องการรีบูตตอนนี้หรือไม่?</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>รีบูตสำเร็จ</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>รีบูตไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Camera is not added in NVR</source>
        <translation>ยังไม่ได้เพิ่มกล้องใน NVR</translation>
    </message>
    <message>
        <source>Unsupported record type.</source>
        <translation>ไม่รองรับประเภทการบันทึกนี้</translation>
    </message>
    <message>
        <source>Record configuration</source>
        <translation>การตั้งค่าการบันทึก</translation>
    </message>
    <message>
        <source>Network anomalies, %1 fails to obtain capability set. Error code: %2.</source>
        <translation>เครือข่ายผิดปกติ %1 รับชุดความสามารถไม่สำเร็จ รหัสข้อผิดพลาด: %2</translation>
    </message>
    <message>
        <source>Network anomalies, %1 fails to obtain capability values.</source>
        <translation>เครือข่ายผิดปกติ %1 รับค่าพารามิเตอร์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>CCD Parameters</source>
        <translation>พารามิเตอร์ CCD</translation>
    </message>
    <message>
        <source>Failed to initialize the intelligent configuration lib.</source>
        <translation>เริ่มต้นไลบรารีการตั้งค่าอัจฉริยะไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Rebooting...</source>
        <translation>กำลังรีบูต...</translation>
    </message>
</context>
<context>
    <name>CStreamConfigClass</name>
    <message>
        <source>CStreamConfig</source>
        <translation>ตั้งค่ากล้อง</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>กล้อง:</translation>
    </message>
    <message>
        <source>Sensitivity </source>
        <translation>ความไว </translation>
    </message>
    <message>
        <source>Whole Area</source>
        <translation>ทั้งพื้นที่</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>ลบทั้งหมด</translation>
    </message>
    <message>
        <source>Picture
Settings</source>
        <translation>การตั้งค่า
ภาพ</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>คุณภาพ</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>ตารางเวลา</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>แสดงผล</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>เคลื่อนไหว</translation>
    </message>
    <message>
        <source>Tampering</source>
        <translation>ปิดบัง</translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation>วิดีโอสูญหาย</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>เชื่อมต่อ</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>ความเป็นส่วนตัว</translation>
    </message>
    <message>
        <source>Host Device</source>
        <translation>อุปกรณ์โฮสต์</translation>
    </message>
    <message>
        <source>Smart Device Setting</source>
        <translation>ตั้งค่าอุปกรณ์อัจฉริยะ</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>โหมด:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>ความสว่าง:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>คอนทราสต์:</translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation>ความอิ่มตัว:</translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation>โทนสี:</translation>
    </message>
    <message>
        <source>Sharpness:</source>
        <translation>ความคมชัด:</translation>
    </message>
    <message>
        <source>Noise Reduction:</source>
        <translation>ลดสัญญาณรบกวน:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>ค่าเริ่มต้น</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>ขั้นสูง</translation>
    </message>
</context>
<context>
    <name>CStreamConfigConnectionPage</name>
    <message>
        <source>Copy to ...</source>
        <translation>คัดลอกไปยัง...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>โปรโตคอล:</translation>
    </message>
    <message>
        <source>Camera Type:</source>
        <translation>ประเภทกล้อง:</translation>
    </message>
    <message>
        <source>Use Stream Media Server</source>
        <translation>ใช้เซิร์ฟเวอร์สตรีมมีเดีย</translation>
    </message>
    <message>
        <source>Stream Media Server:</source>
        <translation>เซิร์ฟเวอร์สตรีมมีเดีย:</translation>
    </message>
    <message>
        <source>Stream Media Servers</source>
        <translation>เซิร์ฟเวอร์สตรีมมีเดีย</translation>
    </message>
</context>
<context>
    <name>CStreamConfigCoverPage</name>
    <message>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>ตารางเฝ้าระวัง:</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>การทำงาน</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>เสียงเตือน</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>เชื่อมโยงอีเมล</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>อัปโหลดไปยังศูนย์</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>เตือนบนจอภาพ</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>ทริกเกอร์เอาต์พุตสัญญาณเตือน</translation>
    </message>
    <message>
        <source>Enable Tampering Detection</source>
        <translation>เปิดใช้ตรวจจับการปิดบัง</translation>
    </message>
</context>
<context>
    <name>CStreamConfigDisplayPage</name>
    <message>
        <source>Copy to ...</source>
        <translation>คัดลอกไปยัง...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>Display Camera Name</source>
        <translation>แสดงชื่อกล้อง</translation>
    </message>
    <message>
        <source>Camera Name:</source>
        <translation>ชื่อกล้อง:</translation>
    </message>
    <message>
        <source>Display Date</source>
        <translation>แสดงวันที่</translation>
    </message>
    <message>
        <source>Date Format:</source>
        <translation>รูปแบบวันที่:</translation>
    </message>
    <message>
        <source>Time Format:</source>
        <translation>รูปแบบเวลา:</translation>
    </message>
    <message>
        <source>Display Week</source>
        <translation>แสดงวันในสัปดาห์</translation>
    </message>
    <message>
        <source>OSD Attribute</source>
        <translation>คุณสมบัติ OSD</translation>
    </message>
    <message>
        <source>OSD Font Size:</source>
        <translation>ขนาดแบบอักษร OSD:</translation>
    </message>
    <message>
        <source>Enable Privacy Zones</source>
        <translation>เปิดใช้พื้นที่ความเป็นส่วนตัว</translation>
    </message>
    <message>
        <source>Text display:</source>
        <translation>แสดงข้อความ:</translation>
    </message>
</context>
<context>
    <name>CStreamConfigMotionPage</name>
    <message>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>Enable Motion Detection</source>
        <translation>เปิดใช้ตรวจจับการเคลื่อนไหว</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>ตารางเฝ้าระวัง:</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>การทำงาน</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>เสียงเตือน</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>เชื่อมโยงอีเมล</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>อัปโหลดไปยังศูนย์</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>เตือนบนจอภาพ</translation>
    </message>
    <message>
        <source>Upload Picture To FTP</source>
        <translation>อัปโหลดภาพไปยัง FTP</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>ทริกเกอร์เอาต์พุตสัญญาณเตือน</translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation>ทริกเกอร์การบันทึก</translation>
    </message>
</context>
<context>
    <name>CStreamConfigPtzPage</name>
    <message>
        <source>Copy to ...</source>
        <translation>คัดลอกไปยัง...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>Bits per Second:</source>
        <translation>บิตต่อวินาที:</translation>
    </message>
    <message>
        <source>Date Bits:</source>
        <translation>บิตข้อมูล:</translation>
    </message>
    <message>
        <source>Stop Bits:</source>
        <translation>บิตหยุด:</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>พาริตี:</translation>
    </message>
    <message>
        <source>Flow Control:</source>
        <translation>การควบคุมโฟลว์:</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>โปรโตคอล:</translation>
    </message>
    <message>
        <source>PTZ address:</source>
        <translation>ที่อยู่ PTZ:</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>ทดสอบ</translation>
    </message>
</context>
<context>
    <name>CStreamConfigQualityPage</name>
    <message>
        <source>Advanced</source>
        <translation>ขั้นสูง</translation>
    </message>
    <message>
        <source>Video elements:</source>
        <translation>องค์ประกอบวิดีโอ:</translation>
    </message>
    <message>
        <source>Camera Information:</source>
        <translation>ข้อมูลกล้อง:</translation>
    </message>
    <message>
        <source>Interface Type:</source>
        <translation>ประเภทอินเทอร์เฟซ:</translation>
    </message>
    <message>
        <source>Main Image Quality:</source>
        <translation>คุณภาพภาพหลัก:</translation>
    </message>
    <message>
        <source>Main Stream(Normal):</source>
        <translation>สตรีมหลัก(ปกติ):</translation>
    </message>
    <message>
        <source>File Size Per Day:</source>
        <translation>ขนาดไฟล์ต่อวัน:</translation>
    </message>
    <message>
        <source>Sub Image Quality:</source>
        <translation>คุณภาพภาพย่อย:</translation>
    </message>
    <message>
        <source>Sub Stream:</source>
        <translation>สตรีมย่อย:</translation>
    </message>
    <message>
        <source>Enable event param</source>
        <translation>เปิดใช้พารามิเตอร์เหตุการณ์</translation>
    </message>
    <message>
        <source>Event Image Quality:</source>
        <translation>คุณภาพภาพเหตุการณ์:</translation>
    </message>
    <message>
        <source>Main Stream(Event):</source>
        <translation>สตรีมหลัก(เหตุการณ์):</translation>
    </message>
    <message>
        <source>Audio elements:</source>
        <translation>องค์ประกอบเสียง:</translation>
    </message>
    <message>
        <source>Audio Encode Type:</source>
        <translation>ประเภทการเข้ารหัสเสียง:</translation>
    </message>
    <message>
        <source>Audio Input Type:</source>
        <translation>ประเภทอินพุตเสียง:</translation>
    </message>
    <message>
        <source>Copy to ...</source>
        <translation>คัดลอกไปยัง...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
</context>
<context>
    <name>CStreamConfigSchedulePage</name>
    <message>
        <source>Advanced</source>
        <translation>ขั้นสูง</translation>
    </message>
    <message>
        <source>Copy to ...</source>
        <translation>คัดลอกไปยัง...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>Use DVR</source>
        <translation>ใช้ DVR</translation>
    </message>
    <message>
        <source>Record schedule:</source>
        <translation>ตารางบันทึก:</translation>
    </message>
    <message>
        <source>Use NVR</source>
        <translation>ใช้ NVR</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>การจัดการ NVR</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>จับภาพ</translation>
    </message>
    <message>
        <source>Snapshot schedule:</source>
        <translation>ตารางจับภาพ:</translation>
    </message>
</context>
<context>
    <name>CStreamConfigVideoLossPage</name>
    <message>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>ตารางเฝ้าระวัง:</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>การทำงาน</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>เสียงเตือน</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>เชื่อมโยงอีเมล</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>อัปโหลดไปยังศูนย์</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>เตือนบนจอภาพ</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>ทริกเกอร์เอาต์พุตสัญญาณเตือน</translation>
    </message>
    <message>
        <source>Enable Video Loss Detection</source>
        <translation>เปิดใช้ตรวจจับวิดีโอสูญหาย</translation>
    </message>
</context>
<context>
    <name>CStreamConfigLogic</name>
    <message>
        <source>Quality configuration</source>
        <translation>การตั้งค่าคุณภาพ</translation>
    </message>
    <message>
        <source>Network Connection configuration</source>
        <translation>การตั้งค่าการเชื่อมต่อเครือข่าย</translation>
    </message>
    <message>
        <source>Motion Detection configuration</source>
        <translation>การตั้งค่าตรวจจับการเคลื่อนไหว</translation>
    </message>
    <message>
        <source>Tampering Detection configuration</source>
        <translation>การตั้งค่าตรวจจับการปิดบัง</translation>
    </message>
    <message>
        <source>Video Loss Detection configuration</source>
        <translation>การตั้งค่าตรวจจับวิดีโอสูญหาย</translation>
    </message>
    <message>
        <source>OSD configuration</source>
        <translation>การตั้งค่า OSD</translation>
    </message>
    <message>
        <source>Text Display configuration</source>
        <translation>การตั้งค่าการแสดงข้อความ</translation>
    </message>
    <message>
        <source>Privacy Zone configuration</source>
        <translation>การตั้งค่าพื้นที่ความเป็นส่วนตัว</translation>
    </message>
    <message>
        <source>PTZ configuration</source>
        <translation>การตั้งค่า PTZ</translation>
    </message>
    <message>
        <source>Record configuration</source>
        <translation>การตั้งค่าการบันทึก</translation>
    </message>
</context>
<context>
    <name>CStreamPreviewWnd</name>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>รับสตรีมไม่สำเร็จ เริ่มเชื่อมต่อใหม่</translation>
    </message>
    <message>
        <source>Reconnect successful.</source>
        <translation>เชื่อมต่อใหม่สำเร็จ</translation>
    </message>
    <message>
        <source>logins failed.</source>
        <translation>เข้าสู่ระบบไม่สำเร็จ</translation>
    </message>
</context>
<context>
    <name>CSystemOptionWidget</name>
    <message>
        <source>General</source>
        <translation>ทั่วไป</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ไฟล์</translation>
    </message>
    <message>
        <source>Alarm Sound</source>
        <translation>เสียงสัญญาณเตือน</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>อีเมล</translation>
    </message>
    <message>
        <source>TV Wall Dwell Time:</source>
        <translation>เวลาค้างผนังทีวี:</translation>
    </message>
    <message>
        <source>Log Expire After:</source>
        <translation>ประวัติหมดอายุหลัง:</translation>
    </message>
    <message>
        <source>Display Scale:</source>
        <translation>สัดส่วนการแสดงผล:</translation>
    </message>
    <message>
        <source>Instant Playback Time:</source>
        <translation>เวลาเล่นย้อนหลังทันที:</translation>
    </message>
    <message>
        <source>COM Joystick:</source>
        <translation>จอยสติ๊ก COM:</translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation>คุณภาพภาพ:</translation>
    </message>
    <message>
        <source>Network Performance:</source>
        <translation>ประสิทธิภาพเครือข่าย:</translation>
    </message>
    <message>
        <source>CPU Performance:</source>
        <translation>ประสิทธิภาพ CPU:</translation>
    </message>
    <message>
        <source>Enable ToolBar</source>
        <translation>เปิดใช้แถบเครื่องมือ</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>เข้าสู่ระบบอัตโนมัติ</translation>
    </message>
    <message>
        <source>NVR Playback Priority</source>
        <translation>ให้ NVR เล่นย้อนหลังก่อน</translation>
    </message>
    <message>
        <source>Autostart</source>
        <translation>เริ่มอัตโนมัติ</translation>
    </message>
    <message>
        <source>Resume Preview</source>
        <translation>คืนค่าการดูภาพสด</translation>
    </message>
    <message>
        <source>Automatic Synchronize Time:</source>
        <translation>ซิงค์เวลาอัตโนมัติ:</translation>
    </message>
    <message>
        <source>Switch Stream Automatically</source>
        <translation>สลับสตรีมอัตโนมัติ</translation>
    </message>
    <message>
        <source>Video Files Saved to:</source>
        <translation>บันทึกไฟล์วิดีโอไปที่:</translation>
    </message>
    <message>
        <source>Images Saved to:</source>
        <translation>บันทึกภาพไปที่:</translation>
    </message>
    <message>
        <source>Remote Configuration File Saved to:</source>
        <translation>บันทึกไฟล์ตั้งค่าระยะไกลไปที่:</translation>
    </message>
    <message>
        <source>Motion:</source>
        <translation>การเคลื่อนไหว:</translation>
    </message>
    <message>
        <source>Video Abnormal:</source>
        <translation>วิดีโอผิดปกติ:</translation>
    </message>
    <message>
        <source>Alarm Input:</source>
        <translation>อินพุตสัญญาณเตือน:</translation>
    </message>
    <message>
        <source>Device Abnormal:</source>
        <translation>อุปกรณ์ผิดปกติ:</translation>
    </message>
    <message>
        <source>SMTP Server:</source>
        <translation>เซิร์ฟเวอร์ SMTP:</translation>
    </message>
    <message>
        <source>SMTP Port:</source>
        <translation>พอร์ต SMTP:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>ชื่อผู้ใช้:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>รหัสผ่าน:</translation>
    </message>
    <message>
        <source>Email From:</source>
        <translation>อีเมลผู้ส่ง:</translation>
    </message>
    <message>
        <source>Email To:</source>
        <translation>อีเมลผู้รับ:</translation>
    </message>
    <message>
        <source>Enable SSL</source>
        <translation>เปิดใช้ SSL</translation>
    </message>
    <message>
        <source>Test Email</source>
        <translation>ทดสอบอีเมล</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>ค่าเริ่มต้น</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>System Option</source>
        <translation>ตัวเลือกระบบ</translation>
    </message>
    <message>
        <source>Configure Email sending/receiving parameters.</source>
        <translation>ตั้งค่าพารามิเตอร์การส่ง/รับอีเมล</translation>
    </message>
    <message>
        <source>5s</source>
        <translation>5 วินาที</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10 วินาที</translation>
    </message>
    <message>
        <source>20s</source>
        <translation>20 วินาที</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30 วินาที</translation>
    </message>
    <message>
        <source>1m</source>
        <translation>1 นาที</translation>
    </message>
    <message>
        <source>2m</source>
        <translation>2 นาที</translation>
    </message>
    <message>
        <source>3m</source>
        <translation>3 นาที</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5 นาที</translation>
    </message>
    <message>
        <source>A Week</source>
        <translation>หนึ่งสัปดาห์</translation>
    </message>
    <message>
        <source>Hafe A Month</source>
        <translation>ครึ่งเดือน</translation>
    </message>
    <message>
        <source>A Month</source>
        <translation>หนึ่งเดือน</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>เต็มหน้าจอ</translation>
    </message>
    <message>
        <source>10m</source>
        <translation>10 นาที</translation>
    </message>
    <message>
        <source>Audio Files</source>
        <translation>ไฟล์เสียง</translation>
    </message>
    <message>
        <source>Open Audio File</source>
        <translation>เปิดไฟล์เสียง</translation>
    </message>
    <message>
        <source>SMTP port No. ranges from 1 to 65535.</source>
        <translation>หมายเลขพอร์ต SMTP อยู่ในช่วง 1 ถึง 65535</translation>
    </message>
    <message>
        <source>SMTP cannot contain the following symbol (&apos;).</source>
        <translation>SMTP ต้องไม่มีสัญลักษณ์ต่อไปนี้ (&apos;)</translation>
    </message>
    <message>
        <source>Name cannot contain the following symbol (&apos;).</source>
        <translation>ชื่อต้องไม่มีสัญลักษณ์ต่อไปนี้ (&apos;)</translation>
    </message>
    <message>
        <source>Password contain the following symbol (&apos;).</source>
        <translation>รหัสผ่านมีสัญลักษณ์ต่อไปนี้ (&apos;)</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>ที่อยู่ต้องไม่มีสัญลักษณ์ต่อไปนี้ (&apos;)</translation>
    </message>
    <message>
        <source>Video files directory space is not enough.</source>
        <translation>พื้นที่ในไดเรกทอรีไฟล์วิดีโอไม่เพียงพอ</translation>
    </message>
    <message>
        <source>Picture files directory space is not enough.</source>
        <translation>พื้นที่ในไดเรกทอรีไฟล์ภาพไม่เพียงพอ</translation>
    </message>
    <message>
        <source>Do you still want to save the path(s)?</source>
        <translation>คุณยังต้องการบันทึกตำแหน่งหรือไม่?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>บันทึกไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>บันทึกสำเร็จ</translation>
    </message>
    <message>
        <source>The video file path modified, please reboot the client.</source>
        <translation>แก้ไขตำแหน่งไฟล์วิดีโอแล้ว โปรดรีบูตไคลเอนต์</translation>
    </message>
    <message>
        <source>The CPU performance modified, please replay the videos.</source>
        <translation>แก้ไขประสิทธิภาพ CPU แล้ว โปรดเล่นวิดีโอใหม่</translation>
    </message>
    <message>
        <source>The network performance modified, please re-preview.</source>
        <translation>แก้ไขประสิทธิภาพเครือข่ายแล้ว โปรดดูภาพสดใหม่</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>ตั้งค่าพารามิเตอร์ภายในเครื่อง</translation>
    </message>
    <message>
        <source>System configuration restore the default configuration.</source>
        <translation>การตั้งค่าระบบถูกคืนเป็นค่าเริ่มต้น</translation>
    </message>
    <message>
        <source>Do you want to save the modified system settings?</source>
        <translation>คุณต้องการบันทึกการตั้งค่าระบบที่แก้ไขหรือไม่?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>คำเตือน</translation>
    </message>
    <message>
        <source>You are required to use user name and password to log in next time</source>
        <translation>คุณต้องใช้ชื่อผู้ใช้และรหัสผ่านเพื่อเข้าสู่ระบบในครั้งถัดไป</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>ไม่มีไฟล์อยู่</translation>
    </message>
    <message>
        <source>Email Test</source>
        <translation>ทดสอบอีเมล</translation>
    </message>
    <message>
        <source>Email test send successful.</source>
        <translation>ส่งอีเมลทดสอบสำเร็จ</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>กำลังส่ง...</translation>
    </message>
    <message>
        <source>Configure general settings of Vantic (TV wall dwell time, log expired time, image quality, etc.).</source>
        <translation>กำหนดการตั้งค่าทั่วไปของ Vantic (เวลาค้างของผนังทีวี, เวลาหมดอายุของประวัติ, คุณภาพภาพ ฯลฯ)</translation>
    </message>
    <message>
        <source>Configure the saving path for record files, captured images, remote configuration files, etc.</source>
        <translation>กำหนดพาธบันทึกสำหรับไฟล์บันทึก ภาพที่จับ ไฟล์ตั้งค่าระยะไกล ฯลฯ</translation>
    </message>
    <message>
        <source>Configure alarm sound for motion detection, video abnormal, alarm input and device abnormal.</source>
        <translation>กำหนดเสียงสัญญาณเตือนสำหรับการตรวจจับการเคลื่อนไหว วิดีโอผิดปกติ อินพุตสัญญาณเตือน และอุปกรณ์ผิดปกติ</translation>
    </message>
</context>
<context>
    <name>CTitleBar</name>
    <message>
        <source>Shrink</source>
        <translation>ย่อ</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>ขยาย</translation>
    </message>
</context>
<context>
    <name>CTransactionSet</name>
    <message>
        <source>Card NO.</source>
        <translation>หมายเลขบัตร</translation>
    </message>
    <message>
        <source>Trade Action</source>
        <translation>รายการธุรกรรม</translation>
    </message>
    <message>
        <source>Trade amount</source>
        <translation>จำนวนเงินธุรกรรม</translation>
    </message>
    <message>
        <source>Serial NO.</source>
        <translation>หมายเลขลำดับ</translation>
    </message>
    <message>
        <source>InCard</source>
        <translation>สอดบัตร</translation>
    </message>
    <message>
        <source>OutCard</source>
        <translation>คืนบัตร</translation>
    </message>
    <message>
        <source>Trigger Channel</source>
        <translation>ช่องทริกเกอร์</translation>
    </message>
    <message>
        <source>SetTime</source>
        <translation>ตั้งเวลา</translation>
    </message>
    <message>
        <source>GetStatus</source>
        <translation>รับสถานะ</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>สอบถาม</translation>
    </message>
    <message>
        <source>WithDraw</source>
        <translation>ถอนเงิน</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>ฝากเงิน</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>เปลี่ยนรหัสผ่าน</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>โอนเงิน</translation>
    </message>
    <message>
        <source>Multiplier range is 0 to 255.</source>
        <translation>ตัวคูณอยู่ในช่วง 0 ถึง 255</translation>
    </message>
    <message>
        <source>Extra length range is 0 to 255.</source>
        <translation>ความยาวเพิ่มเติมอยู่ในช่วง 0 ถึง 255</translation>
    </message>
    <message>
        <source>Fixed length range is 0 to 32.</source>
        <translation>ความยาวคงที่อยู่ในช่วง 0 ถึง 32</translation>
    </message>
    <message>
        <source>Min value range is 0 to 32.</source>
        <translation>ค่าต่ำสุดอยู่ในช่วง 0 ถึง 32</translation>
    </message>
    <message>
        <source>Max value range is 0 to 32.</source>
        <translation>ค่าสูงสุดอยู่ในช่วง 0 ถึง 32</translation>
    </message>
    <message>
        <source>X-axis range is 0 to 704.</source>
        <translation>แกน X อยู่ในช่วง 0 ถึง 704</translation>
    </message>
    <message>
        <source>Y-axis range is 0 to 544.</source>
        <translation>แกน Y อยู่ในช่วง 0 ถึง 544</translation>
    </message>
    <message>
        <source>Hex must be even number, please input again.</source>
        <translation>เลขฐานสิบหกต้องมีจำนวนหลักเป็นเลขคู่ โปรดป้อนใหม่</translation>
    </message>
    <message>
        <source>Please input valid hex digit.</source>
        <translation>โปรดป้อนเลขฐานสิบหกที่ถูกต้อง</translation>
    </message>
    <message>
        <source>Fixed offset cannot be empty.</source>
        <translation>ออฟเซ็ตคงที่ต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Multiplier cannot be empty.</source>
        <translation>ตัวคูณต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Extra character len cannot be empty.</source>
        <translation>ความยาวอักขระเพิ่มเติมต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Fixed cannot be empty.</source>
        <translation>ค่าคงที่ต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Min cannot be empty.</source>
        <translation>ค่าต่ำสุดต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Max cannot be empty.</source>
        <translation>ค่าสูงสุดต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Length value cannot be empty.</source>
        <translation>ค่าความยาวต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Position cannot be empty.</source>
        <translation>ตำแหน่งต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>X-axis cannot be empty.</source>
        <translation>แกน X ต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Y-axis cannot be empty.</source>
        <translation>แกน Y ต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Variable max value should not be less than min value.</source>
        <translation>ค่าสูงสุดของตัวแปรต้องไม่น้อยกว่าค่าต่ำสุด</translation>
    </message>
</context>
<context>
    <name>CTransactionSetClass</name>
    <message>
        <source>Main Type:</source>
        <translation>ประเภทหลัก:</translation>
    </message>
    <message>
        <source>Sub Type:</source>
        <translation>ประเภทย่อย:</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>ตำแหน่ง</translation>
    </message>
    <message>
        <source>Fixed Offset</source>
        <translation>ออฟเซ็ตคงที่</translation>
    </message>
    <message>
        <source>Token Offset</source>
        <translation>ออฟเซ็ตโทเค็น</translation>
    </message>
    <message>
        <source>Token Value:</source>
        <translation>ค่าโทเค็น:</translation>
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
        <translation>ตัวคูณ:</translation>
    </message>
    <message>
        <source>Extra Character Len:</source>
        <translation>ความยาวอักขระเพิ่มเติม:</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>ความยาว</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>คงที่</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>ผันแปร</translation>
    </message>
    <message>
        <source>Min:</source>
        <translation>ต่ำสุด:</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>สูงสุด:</translation>
    </message>
    <message>
        <source>Termination Character:</source>
        <translation>อักขระสิ้นสุด:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>อัตโนมัติ</translation>
    </message>
    <message>
        <source>Length Value:</source>
        <translation>ค่าความยาว:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>ตำแหน่ง:</translation>
    </message>
    <message>
        <source>Overlay Position</source>
        <translation>ตำแหน่งซ้อนทับ</translation>
    </message>
    <message>
        <source>None</source>
        <translation>ไม่มี</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>กำหนดเอง</translation>
    </message>
    <message>
        <source>X-axis:</source>
        <translation>แกน X:</translation>
    </message>
    <message>
        <source>Y-axis:</source>
        <translation>แกน Y:</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>อื่นๆ</translation>
    </message>
    <message>
        <source>Display Prefix:</source>
        <translation>คำนำหน้าที่แสดง:</translation>
    </message>
    <message>
        <source>Action Code:</source>
        <translation>รหัสการทำงาน:</translation>
    </message>
</context>
<context>
    <name>CTriggerSet</name>
    <message>
        <source>All</source>
        <translation>ทั้งหมด</translation>
    </message>
    <message>
        <source>Time delay range is 0 to 3600.</source>
        <translation>เวลาหน่วงอยู่ในช่วง 0 ถึง 3600</translation>
    </message>
    <message>
        <source>Analog </source>
        <translation>แอนะล็อก </translation>
    </message>
    <message>
        <source>Time delay cannot be empty.</source>
        <translation>เวลาหน่วงต้องไม่ว่าง</translation>
    </message>
</context>
<context>
    <name>CTriggerSetClass</name>
    <message>
        <source>Trigger Channel</source>
        <translation>ช่องทริกเกอร์</translation>
    </message>
    <message>
        <source>Enable Time Delay</source>
        <translation>เปิดใช้เวลาหน่วง</translation>
    </message>
    <message>
        <source>Time delay:</source>
        <translation>เวลาหน่วง:</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>วินาที</translation>
    </message>
</context>
<context>
    <name>CUserConfig</name>
    <message>
        <source>User name cannot be empty.</source>
        <translation>ชื่อผู้ใช้ต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>This user name already exist.</source>
        <translation>มีชื่อผู้ใช้นี้อยู่แล้ว</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>รหัสผ่านที่ป้อนไม่ตรงกัน</translation>
    </message>
    <message>
        <source>Register failed!</source>
        <translation>ลงทะเบียนไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Modify user level failed!</source>
        <translation>แก้ไขระดับผู้ใช้ไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Modify user name failed!</source>
        <translation>แก้ไขชื่อผู้ใช้ไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Modify user password failed!</source>
        <translation>แก้ไขรหัสผ่านผู้ใช้ไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation>แก้ไขผู้ใช้</translation>
    </message>
    <message>
        <source>Save succeed!</source>
        <translation>บันทึกสำเร็จ!</translation>
    </message>
</context>
<context>
    <name>CUserConfigWidget</name>
    <message>
        <source>Basic info</source>
        <translation>ข้อมูลพื้นฐาน</translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation>ประเภทผู้ใช้:</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>ผู้ดูแลระบบ</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>ผู้ปฏิบัติงาน</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>ชื่อผู้ใช้:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>รหัสผ่าน:</translation>
    </message>
    <message>
        <source>Verify:</source>
        <translation>ยืนยัน:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>สิทธิ์</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>ค่าเริ่มต้น</translation>
    </message>
</context>
<context>
    <name>CUserLoginDialog</name>
    <message>
        <source>The user name &quot;%1&quot; is longer than the %2 bytes a user name may have (it comes from an older or imported database), so the login does not take it. A super user can give it a shorter name in User Management.</source>
        <translation>ชื่อผู้ใช้ &quot;%1&quot; ยาวเกิน %2 ไบต์ที่ชื่อผู้ใช้มีได้ (มาจากฐานข้อมูลที่เก่ากว่าหรือที่นำเข้า) การเข้าสู่ระบบจึงไม่รับชื่อนี้ ผู้ใช้ระดับสูงสุดสามารถตั้งชื่อที่สั้นกว่าให้ได้ในการจัดการผู้ใช้</translation>
    </message>
    <message>
        <source>Please create a super user for login.</source>
        <translation>โปรดสร้างผู้ใช้ระดับสูงสุดสำหรับเข้าสู่ระบบ</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>ชื่อผู้ใช้:</translation>
    </message>
    <message>
        <source>Super User:</source>
        <translation>ผู้ใช้ระดับสูงสุด:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>รหัสผ่าน:</translation>
    </message>
    <message>
        <source>Verification:</source>
        <translation>ยืนยันรหัสผ่าน:</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>เข้าสู่ระบบอัตโนมัติ</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>เข้าสู่ระบบ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Register Administrator</source>
        <translation>ลงทะเบียนผู้ดูแลระบบ</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>ลงทะเบียน</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>ปลดล็อก</translation>
    </message>
    <message>
        <source>User Lock</source>
        <translation>ล็อกผู้ใช้</translation>
    </message>
    <message>
        <source>User Switch</source>
        <translation>สลับผู้ใช้</translation>
    </message>
    <message>
        <source>Please register super user.</source>
        <translation>โปรดลงทะเบียนผู้ใช้ระดับสูงสุด</translation>
    </message>
    <message>
        <source>Password you typed do not match.</source>
        <translation>รหัสผ่านที่ป้อนไม่ตรงกัน</translation>
    </message>
    <message>
        <source>Failed to register the super user.</source>
        <translation>ลงทะเบียนผู้ใช้ระดับสูงสุดไม่สำเร็จ</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>ผู้ใช้เข้าสู่ระบบ</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback, do you want to stop it.</source>
        <translation>มีกล้องที่กำลังดูภาพสดหรือเล่นย้อนหลัง คุณต้องการหยุดหรือไม่</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>ชื่อผู้ใช้ต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>User does not exist.</source>
        <translation>ไม่มีผู้ใช้นี้</translation>
    </message>
    <message>
        <source>Password is incorrect.</source>
        <translation>รหัสผ่านไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Login failed.</source>
        <translation>เข้าสู่ระบบไม่สำเร็จ</translation>
    </message>
    <message>
        <source>User Logout</source>
        <translation>ผู้ใช้ออกจากระบบ</translation>
    </message>
    <message>
        <source>User Unlock</source>
        <translation>ปลดล็อกผู้ใช้</translation>
    </message>
</context>
<context>
    <name>CUserManagement</name>
    <message>
        <source>Add User</source>
        <translation>เพิ่มผู้ใช้</translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation>แก้ไขผู้ใช้</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>ลบผู้ใช้</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected user?</source>
        <translation>คุณแน่ใจหรือไม่ว่าต้องการลบผู้ใช้ที่เลือก?</translation>
    </message>
</context>
<context>
    <name>CUserManagementClass</name>
    <message>
        <source>Add</source>
        <translation>เพิ่ม</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>แก้ไข</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>นำออก</translation>
    </message>
</context>
<context>
    <name>CUserPerModel</name>
    <message>
        <source>All</source>
        <translation>ทั้งหมด</translation>
    </message>
</context>
<context>
    <name>CValidateLineEdit</name>
    <message>
        <source>Input cannot contain any of the following characters:</source>
        <translation>ข้อมูลที่ป้อนต้องไม่มีอักขระต่อไปนี้:</translation>
    </message>
</context>
<context>
    <name>CValidateLineEditEx</name>
    <message>
        <source>Input cannot contain any of the following characters:</source>
        <translation>ข้อมูลที่ป้อนต้องไม่มีอักขระต่อไปนี้:</translation>
    </message>
</context>
<context>
    <name>CVanticApplication</name>
    <message>
        <source>&quot;%1&quot; is missing from the application folder, where the client has run before.
%2</source>
        <translation>&quot;%1&quot; หายไปจากโฟลเดอร์ของแอปพลิเคชัน ซึ่งไคลเอนต์เคยทำงานมาก่อน
%2</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>กล้อง</translation>
    </message>
    <message>
        <source>IPCamera</source>
        <translation>กล้อง IP</translation>
    </message>
    <message>
        <source>ZeroCamera</source>
        <translation>กล้องช่องศูนย์</translation>
    </message>
    <message>
        <source>Failed to setup alarm, device name: %s, error code: %d.</source>
        <translation>ตั้งการเฝ้าระวังสัญญาณเตือนไม่สำเร็จ ชื่ออุปกรณ์: %s รหัสข้อผิดพลาด: %d</translation>
    </message>
    <message>
        <source>Failed to setup alarm, NVR name: %s, error code: %d.</source>
        <translation>ตั้งการเฝ้าระวังสัญญาณเตือนไม่สำเร็จ ชื่อ NVR: %s รหัสข้อผิดพลาด: %d</translation>
    </message>
    <message>
        <source>Failed to setup alarm, decoder name: %s, error code: %d.</source>
        <translation>ตั้งการเฝ้าระวังสัญญาณเตือนไม่สำเร็จ ชื่อตัวถอดรหัส: %s รหัสข้อผิดพลาด: %d</translation>
    </message>
    <message>
        <source>Vantic</source>
        <translation>Vantic</translation>
    </message>
    <message>
        <source>Database disk image is malformed, try to repair.</source>
        <translation>อิมเมจดิสก์ฐานข้อมูลเสียหาย กำลังพยายามซ่อมแซม</translation>
    </message>
    <message>
        <source>Take effect after reboot.</source>
        <translation>มีผลหลังจากรีบูต</translation>
    </message>
    <message>
        <source>Database exception occurs, please reinstall the database. code:</source>
        <translation>ฐานข้อมูลผิดปกติ โปรดติดตั้งฐานข้อมูลใหม่ รหัส:</translation>
    </message>
    <message>
        <source>Capture a database exception, please restart the program. Error code: %1.</source>
        <translation>พบความผิดปกติของฐานข้อมูล โปรดเริ่มโปรแกรมใหม่ รหัสข้อผิดพลาด: %1</translation>
    </message>
    <message>
        <source>Failed to allocate memory, please restart the program.</source>
        <translation>จัดสรรหน่วยความจำไม่สำเร็จ โปรดเริ่มโปรแกรมใหม่</translation>
    </message>
    <message>
        <source>Capture to an unknown error, please restart the program. The first level error code: %1. The second level error code: %2.</source>
        <translation>พบข้อผิดพลาดที่ไม่รู้จัก โปรดเริ่มโปรแกรมใหม่ รหัสข้อผิดพลาดระดับแรก: %1 รหัสข้อผิดพลาดระดับที่สอง: %2</translation>
    </message>
    <message>
        <source>The copy waiting in &quot;maintain/&quot; took its place.</source>
        <translation>สำเนาที่รออยู่ใน &quot;maintain/&quot; ถูกนำมาใช้แทน</translation>
    </message>
    <message>
        <source>The empty database that comes with the client took its place: what was stored in it must be restored from a backup or entered again.</source>
        <translation>ฐานข้อมูลว่างที่มาพร้อมกับไคลเอนต์ถูกนำมาใช้แทน ข้อมูลที่เคยจัดเก็บไว้ต้องกู้คืนจากข้อมูลสำรองหรือป้อนใหม่</translation>
    </message>
    <message>
        <source>&quot;%1&quot; %2
It was kept as &quot;%3&quot;.
%4</source>
        <translation>&quot;%1&quot; %2
เก็บไว้เป็น &quot;%3&quot;
%4</translation>
    </message>
    <message>
        <source>is not a database of this client, or part of it is missing.</source>
        <translation>ไม่ใช่ฐานข้อมูลของไคลเอนต์นี้ หรือบางส่วนหายไป</translation>
    </message>
    <message>
        <source>is damaged.</source>
        <translation>เสียหาย</translation>
    </message>
    <message>
        <source>Database is not existed or read only.</source>
        <translation>ไม่มีฐานข้อมูลหรือเป็นแบบอ่านอย่างเดียว</translation>
    </message>
    <message>
        <source>Database is used by another program.</source>
        <translation>ฐานข้อมูลถูกใช้งานโดยโปรแกรมอื่น</translation>
    </message>
    <message>
        <source>Database cannot be read from the disk.</source>
        <translation>ไม่สามารถอ่านฐานข้อมูลจากดิสก์ได้</translation>
    </message>
    <message>
        <source>Sensor Alarm</source>
        <translation>สัญญาณเตือนเซ็นเซอร์</translation>
    </message>
    <message>
        <source>HDD Full Alarm</source>
        <translation>สัญญาณเตือน HDD เต็ม</translation>
    </message>
    <message>
        <source>Video Lost Alarm</source>
        <translation>สัญญาณเตือนวิดีโอสูญหาย</translation>
    </message>
    <message>
        <source>Motion Detection Alarm</source>
        <translation>สัญญาณเตือนตรวจจับการเคลื่อนไหว</translation>
    </message>
    <message>
        <source>HDD Unformatted Alarm</source>
        <translation>สัญญาณเตือน HDD ยังไม่ฟอร์แมต</translation>
    </message>
    <message>
        <source>HDD Read/Write Error Alarm</source>
        <translation>สัญญาณเตือน HDD อ่าน/เขียนผิดพลาด</translation>
    </message>
    <message>
        <source>Video Tampering Alarm</source>
        <translation>สัญญาณเตือนการปิดบังวิดีโอ</translation>
    </message>
    <message>
        <source>Video Standard Mismatch Alarm</source>
        <translation>สัญญาณเตือนมาตรฐานวิดีโอไม่ตรงกัน</translation>
    </message>
    <message>
        <source>Illegal Access Alarm</source>
        <translation>สัญญาณเตือนการเข้าถึงโดยไม่ได้รับอนุญาต</translation>
    </message>
    <message>
        <source>Video Signal Exception</source>
        <translation>สัญญาณวิดีโอผิดปกติ</translation>
    </message>
    <message>
        <source>Alarm For Record Error</source>
        <translation>สัญญาณเตือนการบันทึกผิดพลาด</translation>
    </message>
    <message>
        <source>Array Exception</source>
        <translation>อาร์เรย์ผิดปกติ</translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch</source>
        <translation>ความละเอียดอินพุต/การบันทึกไม่ตรงกัน</translation>
    </message>
    <message>
        <source>Unknow alarm</source>
        <translation>สัญญาณเตือนที่ไม่รู้จัก</translation>
    </message>
    <message>
        <source>Pir alarm</source>
        <translation>สัญญาณเตือน PIR</translation>
    </message>
    <message>
        <source>Wireless alarm</source>
        <translation>สัญญาณเตือนไร้สาย</translation>
    </message>
    <message>
        <source>Emergency alarm</source>
        <translation>สัญญาณเตือนฉุกเฉิน</translation>
    </message>
    <message>
        <source>Cross armed surface alarm</source>
        <translation>สัญญาณเตือนข้ามพื้นที่เฝ้าระวัง</translation>
    </message>
    <message>
        <source>Enter alarm</source>
        <translation>สัญญาณเตือนเข้าพื้นที่</translation>
    </message>
    <message>
        <source>Leave alarm</source>
        <translation>สัญญาณเตือนออกจากพื้นที่</translation>
    </message>
    <message>
        <source>Intrusion alarm</source>
        <translation>สัญญาณเตือนการบุกรุก</translation>
    </message>
    <message>
        <source>Loitering alarm</source>
        <translation>สัญญาณเตือนการเดินวนเวียน</translation>
    </message>
    <message>
        <source>Things take place alarm</source>
        <translation>สัญญาณเตือนวัตถุถูกทิ้ง/ถูกนำออก</translation>
    </message>
    <message>
        <source>Parking alarm</source>
        <translation>สัญญาณเตือนการจอดรถ</translation>
    </message>
    <message>
        <source>Rapid motion alarm</source>
        <translation>สัญญาณเตือนการเคลื่อนที่เร็ว</translation>
    </message>
    <message>
        <source>People gathering alarm</source>
        <translation>สัญญาณเตือนการรวมกลุ่มของคน</translation>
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
        <translation>เต็มหน้าจอ</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ไฟล์(&amp;F)</translation>
    </message>
    <message>
        <source>Open Snapshot File</source>
        <translation>เปิดไฟล์ภาพนิ่ง</translation>
    </message>
    <message>
        <source>Open Video File</source>
        <translation>เปิดไฟล์วิดีโอ</translation>
    </message>
    <message>
        <source>Open Log File</source>
        <translation>เปิดไฟล์ประวัติ</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>ออก</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>ระบบ(&amp;S)</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>ล็อก</translation>
    </message>
    <message>
        <source>Switch User</source>
        <translation>สลับผู้ใช้</translation>
    </message>
    <message>
        <source>System Option</source>
        <translation>ตัวเลือกระบบ</translation>
    </message>
    <message>
        <source>Import Client Config File</source>
        <translation>นำเข้าไฟล์การตั้งค่าไคลเอนต์</translation>
    </message>
    <message>
        <source>Export Client Config File</source>
        <translation>ส่งออกไฟล์การตั้งค่าไคลเอนต์</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>มุมมอง(&amp;V)</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>แผงควบคุม</translation>
    </message>
    <message>
        <source>Main View</source>
        <translation>มุมมองหลัก</translation>
    </message>
    <message>
        <source>Emap View</source>
        <translation>มุมมองแผนที่</translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation>ค้นหาเหตุการณ์</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>เล่นย้อนหลัง</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>เครื่องมือ(&amp;T)</translation>
    </message>
    <message>
        <source>Camera Import</source>
        <translation>นำเข้ากล้อง</translation>
    </message>
    <message>
        <source>Camera Config</source>
        <translation>ตั้งค่ากล้อง</translation>
    </message>
    <message>
        <source>User Management</source>
        <translation>การจัดการผู้ใช้</translation>
    </message>
    <message>
        <source>DVR Management</source>
        <translation>การจัดการ DVR</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>กระจายเสียง</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>ตั้งการเฝ้าระวังอุปกรณ์</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>วิธีใช้(&amp;H)</translation>
    </message>
    <message>
        <source>Open Guide</source>
        <translation>เปิดคำแนะนำ</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>คู่มือผู้ใช้</translation>
    </message>
    <message>
        <source>About</source>
        <translation>เกี่ยวกับ</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>การจัดการ NVR</translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation>การจัดการเซิร์ฟเวอร์สตรีมมีเดีย</translation>
    </message>
    <message>
        <source>TV Wall</source>
        <translation>ผนังทีวี</translation>
    </message>
    <message>
        <source>Please Select A Database File</source>
        <translation>โปรดเลือกไฟล์ฐานข้อมูล</translation>
    </message>
    <message>
        <source>Database Files</source>
        <translation>ไฟล์ฐานข้อมูล</translation>
    </message>
    <message>
        <source>Being Imported Into The Database</source>
        <translation>กำลังนำเข้าฐานข้อมูล</translation>
    </message>
    <message>
        <source>Filed to Import the database, not allowed to import this file. </source>
        <translation>นำเข้าฐานข้อมูลไม่สำเร็จ ไม่อนุญาตให้นำเข้าไฟล์นี้ </translation>
    </message>
    <message>
        <source>Being imported into the database.</source>
        <translation>กำลังนำเข้าฐานข้อมูล</translation>
    </message>
    <message>
        <source>Import databases successful. Please restart the software.</source>
        <translation>นำเข้าฐานข้อมูลสำเร็จ โปรดเริ่มซอฟต์แวร์ใหม่</translation>
    </message>
    <message>
        <source>No Export Configuration File privilege.</source>
        <translation>ไม่มีสิทธิ์ส่งออกไฟล์การตั้งค่า</translation>
    </message>
    <message>
        <source>Export Database File</source>
        <translation>ส่งออกไฟล์ฐานข้อมูล</translation>
    </message>
    <message>
        <source>Config Files</source>
        <translation>ไฟล์การตั้งค่า</translation>
    </message>
    <message>
        <source>Being Exported Database</source>
        <translation>กำลังส่งออกฐานข้อมูล</translation>
    </message>
    <message>
        <source>Export databases successful.</source>
        <translation>ส่งออกฐานข้อมูลสำเร็จ</translation>
    </message>
</context>
<context>
    <name>DataBase</name>
    <message>
        <source>The copy of &quot;%1&quot; waiting in &quot;maintain/&quot; is damaged and was not used.
It was kept as &quot;%2&quot;.</source>
        <translation>สำเนาของ &quot;%1&quot; ที่รออยู่ใน &quot;maintain/&quot; เสียหายและไม่ได้ถูกใช้
เก็บไว้เป็น &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Failed to replace database, unable to copy database.</source>
        <translation>แทนที่ฐานข้อมูลไม่สำเร็จ ไม่สามารถคัดลอกฐานข้อมูลได้</translation>
    </message>
    <message>
        <source>Failed to upgrade database, unable to copy database.</source>
        <translation>อัปเกรดฐานข้อมูลไม่สำเร็จ ไม่สามารถคัดลอกฐานข้อมูลได้</translation>
    </message>
    <message>
        <source>Failed to upgrade database, error code:</source>
        <translation>อัปเกรดฐานข้อมูลไม่สำเร็จ รหัสข้อผิดพลาด:</translation>
    </message>
    <message>
        <source>Failed to copy benchmark database, benchmark database is not existed.</source>
        <translation>คัดลอกฐานข้อมูลต้นแบบไม่สำเร็จ ไม่มีฐานข้อมูลต้นแบบ</translation>
    </message>
    <message>
        <source>Failed to copy benchmark database, benchmark database is damaged.</source>
        <translation>คัดลอกฐานข้อมูลต้นแบบไม่สำเร็จ ฐานข้อมูลต้นแบบเสียหาย</translation>
    </message>
    <message>
        <source>Failed to copy benchmark database, unable to copy database.</source>
        <translation>คัดลอกฐานข้อมูลต้นแบบไม่สำเร็จ ไม่สามารถคัดลอกฐานข้อมูลได้</translation>
    </message>
    <message>
        <source>Requires the application to repair a database.</source>
        <translation>แอปพลิเคชันต้องซ่อมแซมฐานข้อมูล</translation>
    </message>
    <message>
        <source>The database could not be repaired, please restore it from a backup.</source>
        <translation>ไม่สามารถซ่อมแซมฐานข้อมูลได้ โปรดกู้คืนจากข้อมูลสำรอง</translation>
    </message>
</context>
<context>
    <name>DecodeDevModel</name>
    <message>
        <source>Nick Name</source>
        <translation>ชื่อเล่น</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>หมายเลขซีเรียล</translation>
    </message>
</context>
<context>
    <name>DecodeWndConfig</name>
    <message>
        <source>Alarm</source>
        <translation>สัญญาณเตือน</translation>
    </message>
    <message>
        <source>Alarm Input Number:</source>
        <translation>จำนวนอินพุตเตือน:</translation>
    </message>
    <message>
        <source>Alarm Output Number:</source>
        <translation>จำนวนเอาต์พุตเตือน:</translation>
    </message>
    <message>
        <source>Bits Per Second:</source>
        <translation>บิตต่อวินาที:</translation>
    </message>
    <message>
        <source>Channel Number:</source>
        <translation>จำนวนช่อง:</translation>
    </message>
    <message>
        <source>Date Bits:</source>
        <translation>บิตข้อมูล:</translation>
    </message>
    <message>
        <source>DecodeConfig</source>
        <translation>การตั้งค่าตัวถอดรหัส</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>ค่าเริ่มต้น</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>หมายเลขซีเรียลอุปกรณ์:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>ประเภทอุปกรณ์:</translation>
    </message>
    <message>
        <source>Encode Version:</source>
        <translation>เวอร์ชันการเข้ารหัส:</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>ความผิดปกติ</translation>
    </message>
    <message>
        <source>Flow Control:</source>
        <translation>การควบคุมโฟลว์:</translation>
    </message>
    <message>
        <source>General</source>
        <translation>ทั่วไป</translation>
    </message>
    <message>
        <source>Hardware Version:</source>
        <translation>เวอร์ชันฮาร์ดแวร์:</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>ประวัติ</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>เครือข่าย</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>อื่นๆ</translation>
    </message>
    <message>
        <source>Panel Version:</source>
        <translation>เวอร์ชันแผง:</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>พาริตี:</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>ความคืบหน้า:</translation>
    </message>
    <message>
        <source>RS232 Settings</source>
        <translation>ตั้งค่า RS232</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>รีบูต</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>สถานะ</translation>
    </message>
    <message>
        <source>Stop Bits:</source>
        <translation>บิตหยุด:</translation>
    </message>
    <message>
        <source>Update Remotely</source>
        <translation>อัปเดตระยะไกล</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>อัปเกรด</translation>
    </message>
    <message>
        <source>Upgrade File:</source>
        <translation>ไฟล์อัปเกรด:</translation>
    </message>
    <message>
        <source>User</source>
        <translation>ผู้ใช้</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>ข้อมูลเวอร์ชัน</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>เวอร์ชัน:</translation>
    </message>
    <message>
        <source>Working Model:</source>
        <translation>โหมดการทำงาน:</translation>
    </message>
</context>
<context>
    <name>DecoderConfigAlarmPage</name>
    <message>
        <source>Alarm Input Settings</source>
        <translation>ตั้งค่าอินพุตสัญญาณเตือน</translation>
    </message>
    <message>
        <source>Alarm Input:</source>
        <translation>อินพุตสัญญาณเตือน:</translation>
    </message>
    <message>
        <source>IP Adress:</source>
        <translation>ที่อยู่ IP:</translation>
    </message>
    <message>
        <source>Alarm Name:</source>
        <translation>ชื่อสัญญาณเตือน:</translation>
    </message>
    <message>
        <source>Alarm Status:</source>
        <translation>สถานะสัญญาณเตือน:</translation>
    </message>
    <message>
        <source>Enable Alarm Actions</source>
        <translation>เปิดใช้การทำงานเมื่อเกิดสัญญาณเตือน</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>ตารางเฝ้าระวัง:</translation>
    </message>
    <message>
        <source>Alarm Schedule settings,maximum 8 time frames pre day</source>
        <translation>ตั้งค่าตารางเวลาสัญญาณเตือน สูงสุด 8 ช่วงเวลาต่อวัน</translation>
    </message>
    <message>
        <source>Alarm Actions</source>
        <translation>การทำงานเมื่อเกิดสัญญาณเตือน</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message>
        <source>Alarm trigger Mode,Trigger Recording.PTZ Linkage.</source>
        <translation>ทริกเกอร์เตือน: บันทึก, เชื่อมโยง PTZ</translation>
    </message>
    <message>
        <source>Alarm Output Settings</source>
        <translation>ตั้งค่าเอาต์พุตสัญญาณเตือน</translation>
    </message>
    <message>
        <source>Alarm Output:</source>
        <translation>เอาต์พุตสัญญาณเตือน:</translation>
    </message>
    <message>
        <source>Delay:</source>
        <translation>หน่วงเวลา:</translation>
    </message>
    <message>
        <source>There are 8time frames each day for arming,the alarm only valid during the time frames.</source>
        <translation>มีช่วงเวลาเฝ้าระวัง 8 ช่วงต่อวัน สัญญาณเตือนจะมีผลเฉพาะในช่วงเวลาดังกล่าว</translation>
    </message>
</context>
<context>
    <name>DecoderConfigExceptionPage</name>
    <message>
        <source>Exception Type:</source>
        <translation>ประเภทความผิดปกติ:</translation>
    </message>
    <message>
        <source>Alarm handle Method</source>
        <translation>วิธีจัดการสัญญาณเตือน</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>เสียงเตือน</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>ทริกเกอร์เอาต์พุตสัญญาณเตือน</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>อัปโหลดไปยังศูนย์</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>เอาต์พุตสัญญาณเตือน</translation>
    </message>
</context>
<context>
    <name>DecoderConfigGeneralPage</name>
    <message>
        <source>Device Infomation</source>
        <translation>ข้อมูลอุปกรณ์</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>ชื่ออุปกรณ์:</translation>
    </message>
    <message>
        <source>Device No.</source>
        <translation>หมายเลขอุปกรณ์</translation>
    </message>
</context>
<context>
    <name>DecoderConfigLogPage</name>
    <message>
        <source>Query Mode:</source>
        <translation>โหมดสอบถาม:</translation>
    </message>
    <message>
        <source>Main Type:</source>
        <translation>ประเภทหลัก:</translation>
    </message>
    <message>
        <source>Minor Type:</source>
        <translation>ประเภทย่อย:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>เวลาเริ่มต้น:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>เวลาสิ้นสุด:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>ค้นหา</translation>
    </message>
</context>
<context>
    <name>DecoderConfigNetworkPage</name>
    <message>
        <source>Network Settings</source>
        <translation>การตั้งค่าเครือข่าย</translation>
    </message>
    <message>
        <source>NIC Type:</source>
        <translation>ประเภท NIC:</translation>
    </message>
    <message>
        <source>Device IP Address:</source>
        <translation>ที่อยู่ IP อุปกรณ์:</translation>
    </message>
    <message>
        <source>Device Port:</source>
        <translation>พอร์ตอุปกรณ์:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>ซับเน็ตมาสก์:</translation>
    </message>
    <message>
        <source>Default Gateway:</source>
        <translation>เกตเวย์เริ่มต้น:</translation>
    </message>
    <message>
        <source>MAC:</source>
        <translation>MAC:</translation>
    </message>
    <message>
        <source>Obtain Auto</source>
        <translation>รับอัตโนมัติ</translation>
    </message>
    <message>
        <source>NTP:</source>
        <translation>NTP:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message>
        <source>DDNS:</source>
        <translation>DDNS:</translation>
    </message>
    <message>
        <source>Advanced:</source>
        <translation>ขั้นสูง:</translation>
    </message>
</context>
<context>
    <name>DecoderConfigUserPage</name>
    <message>
        <source>Add</source>
        <translation>เพิ่ม</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>แก้ไข</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>นำออก</translation>
    </message>
</context>
<context>
    <name>DeviceConfigAlarmPage</name>
    <message>
        <source>Alarm Input Settings</source>
        <translation>ตั้งค่าอินพุตสัญญาณเตือน</translation>
    </message>
    <message>
        <source>Alarm Input:</source>
        <translation>อินพุตสัญญาณเตือน:</translation>
    </message>
    <message>
        <source>IP Adress:</source>
        <translation>ที่อยู่ IP:</translation>
    </message>
    <message>
        <source>Alarm Name:</source>
        <translation>ชื่อสัญญาณเตือน:</translation>
    </message>
    <message>
        <source>Alarm Status:</source>
        <translation>สถานะสัญญาณเตือน:</translation>
    </message>
    <message>
        <source>Enable Alarm Actions</source>
        <translation>เปิดใช้การทำงานเมื่อเกิดสัญญาณเตือน</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>ตารางเฝ้าระวัง:</translation>
    </message>
    <message>
        <source>Alarm Schedule settings,maximum 8 time frames per day.</source>
        <translation>ตั้งค่าตารางเวลาสัญญาณเตือน สูงสุด 8 ช่วงเวลาต่อวัน</translation>
    </message>
    <message>
        <source>Alarm Actions</source>
        <translation>การทำงานเมื่อเกิดสัญญาณเตือน</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message>
        <source>Alarm trigger Mode,Trigger Recording.PTZ Linkage.</source>
        <translation>ทริกเกอร์เตือน: บันทึก, เชื่อมโยง PTZ</translation>
    </message>
    <message>
        <source>Other Alarm</source>
        <translation>สัญญาณเตือนอื่นๆ</translation>
    </message>
    <message>
        <source>Alarm Type:</source>
        <translation>ประเภทสัญญาณเตือน:</translation>
    </message>
    <message>
        <source>Alarm trigger Mode.</source>
        <translation>โหมดทริกเกอร์สัญญาณเตือน</translation>
    </message>
    <message>
        <source>Alarm Output Settings</source>
        <translation>ตั้งค่าเอาต์พุตสัญญาณเตือน</translation>
    </message>
    <message>
        <source>Alarm Output:</source>
        <translation>เอาต์พุตสัญญาณเตือน:</translation>
    </message>
    <message>
        <source>Delay:</source>
        <translation>หน่วงเวลา:</translation>
    </message>
    <message>
        <source>There are 8time frames each day for arming,the alarm only valid during the time frames.</source>
        <translation>มีช่วงเวลาเฝ้าระวัง 8 ช่วงต่อวัน สัญญาณเตือนจะมีผลเฉพาะในช่วงเวลาดังกล่าว</translation>
    </message>
</context>
<context>
    <name>DeviceConfigAtmPage</name>
    <message>
        <source>ATM Settings</source>
        <translation>การตั้งค่า ATM</translation>
    </message>
    <message>
        <source>ATM:</source>
        <translation>ATM:</translation>
    </message>
    <message>
        <source>Input Mode:</source>
        <translation>โหมดอินพุต:</translation>
    </message>
    <message>
        <source>Network Interception</source>
        <translation>ดักจับผ่านเครือข่าย</translation>
    </message>
    <message>
        <source>IP Network</source>
        <translation>เครือข่าย IP</translation>
    </message>
    <message>
        <source>Serial Interception</source>
        <translation>ดักจับผ่านพอร์ตอนุกรม</translation>
    </message>
    <message>
        <source>Serial Network</source>
        <translation>เครือข่ายอนุกรม</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>ที่อยู่ IP:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>พอร์ต:</translation>
    </message>
    <message>
        <source>ATM Type:</source>
        <translation>ประเภท ATM:</translation>
    </message>
    <message>
        <source>Packet Analysis:</source>
        <translation>วิเคราะห์แพ็กเก็ต:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message>
        <source>Transaction information:</source>
        <translation>ข้อมูลธุรกรรม:</translation>
    </message>
    <message>
        <source>Channel Trigger:</source>
        <translation>ทริกเกอร์ช่อง:</translation>
    </message>
    <message>
        <source>Enable ATM</source>
        <translation>เปิดใช้ ATM</translation>
    </message>
</context>
<context>
    <name>DeviceConfigChannelsPage</name>
    <message>
        <source>Analog Channels:</source>
        <translation>ช่องแอนะล็อก:</translation>
    </message>
    <message>
        <source>En/Disable</source>
        <translation>เปิด/ปิดใช้งาน</translation>
    </message>
    <message>
        <source>Digital Channels:  </source>
        <translation>ช่องดิจิทัล:  </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>เพิ่ม</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>แก้ไข</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>นำออก</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>รีเฟรช</translation>
    </message>
    <message>
        <source>Net Config</source>
        <translation>การตั้งค่าเครือข่าย</translation>
    </message>
    <message>
        <source>Password Config</source>
        <translation>การตั้งค่ารหัสผ่าน</translation>
    </message>
    <message>
        <source>Custom Protocol Manage</source>
        <translation>จัดการโปรโตคอลแบบกำหนดเอง</translation>
    </message>
</context>
<context>
    <name>DeviceConfigExceptionPage</name>
    <message>
        <source>Exception Type:</source>
        <translation>ประเภทความผิดปกติ:</translation>
    </message>
    <message>
        <source>Alarm handle Method</source>
        <translation>วิธีจัดการสัญญาณเตือน</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>เสียงเตือน</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>ทริกเกอร์เอาต์พุตสัญญาณเตือน</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>อัปโหลดไปยังศูนย์</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>เชื่อมโยงอีเมล</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>เอาต์พุตสัญญาณเตือน</translation>
    </message>
</context>
<context>
    <name>DeviceConfigFilesPage</name>
    <message>
        <source>Record File</source>
        <translation>ไฟล์บันทึก</translation>
    </message>
    <message>
        <source>Snapshot File</source>
        <translation>ไฟล์ภาพนิ่ง</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>ช่อง:</translation>
    </message>
    <message>
        <source>Attribute:</source>
        <translation>คุณสมบัติ:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>เวลาเริ่มต้น:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>เวลาสิ้นสุด:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>ค้นหา</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>ประเภท:</translation>
    </message>
    <message>
        <source>Export Picture</source>
        <translation>ส่งออกภาพ</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>สำรอง</translation>
    </message>
</context>
<context>
    <name>DeviceConfigGeneralPage</name>
    <message>
        <source>Device Infomation</source>
        <translation>ข้อมูลอุปกรณ์</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>ชื่ออุปกรณ์:</translation>
    </message>
    <message>
        <source>Device No.:</source>
        <translation>หมายเลขอุปกรณ์:</translation>
    </message>
    <message>
        <source>Record Replace:</source>
        <translation>บันทึกทับ:</translation>
    </message>
    <message>
        <source>Main BNC scale:</source>
        <translation>สัดส่วน BNC หลัก:</translation>
    </message>
    <message>
        <source>Spot BNC scale:</source>
        <translation>สัดส่วน BNC สปอต:</translation>
    </message>
    <message>
        <source>Menu Output Mode:</source>
        <translation>โหมดแสดงเมนู:</translation>
    </message>
    <message>
        <source>Synchronous IPC</source>
        <translation>ซิงค์ IPC</translation>
    </message>
    <message>
        <source>IPC Plug and Play</source>
        <translation>IPC แบบพลักแอนด์เพลย์</translation>
    </message>
</context>
<context>
    <name>DeviceConfigHddPage</name>
    <message>
        <source>Disk Raid</source>
        <translation>RAID ดิสก์</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>ความคืบหน้า:</translation>
    </message>
    <message>
        <source>%p%</source>
        <translation>%p%</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>ฟอร์แมต</translation>
    </message>
    <message>
        <source>Storage Mode:</source>
        <translation>โหมดจัดเก็บ:</translation>
    </message>
    <message>
        <source>HDD Group Attribute</source>
        <translation>คุณสมบัติกลุ่ม HDD</translation>
    </message>
    <message>
        <source>Quota</source>
        <translation>โควตา</translation>
    </message>
    <message>
        <source>Draw Frame</source>
        <translation>การลดเฟรม</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>แก้ไข</translation>
    </message>
    <message>
        <source>NFS Config</source>
        <translation>การตั้งค่า NFS</translation>
    </message>
    <message>
        <source>Raid Config</source>
        <translation>การตั้งค่า RAID</translation>
    </message>
    <message>
        <source>eSATA/miniSAS Config</source>
        <translation>การตั้งค่า eSATA/miniSAS</translation>
    </message>
    <message>
        <source>Delete Invalid Disk</source>
        <translation>ลบดิสก์ที่ใช้งานไม่ได้</translation>
    </message>
    <message>
        <source>Device Log Backup</source>
        <translation>สำรองประวัติของอุปกรณ์</translation>
    </message>
</context>
<context>
    <name>DeviceConfigLogPage</name>
    <message>
        <source>Query Mode:</source>
        <translation>โหมดสอบถาม:</translation>
    </message>
    <message>
        <source>Main Type:</source>
        <translation>ประเภทหลัก:</translation>
    </message>
    <message>
        <source>Minor Type:</source>
        <translation>ประเภทย่อย:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>เวลาเริ่มต้น:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>เวลาสิ้นสุด:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>ค้นหา</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>สำรอง</translation>
    </message>
</context>
<context>
    <name>DeviceConfigNetworkPage</name>
    <message>
        <source>Network Settings</source>
        <translation>การตั้งค่าเครือข่าย</translation>
    </message>
    <message>
        <source>General</source>
        <translation>ทั่วไป</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>โหมด:</translation>
    </message>
    <message>
        <source>NetWork Fault Tolerant</source>
        <translation>เครือข่ายทนต่อความผิดพลาด</translation>
    </message>
    <message>
        <source>Load Balancing</source>
        <translation>กระจายโหลด</translation>
    </message>
    <message>
        <source>Multiple Settings</source>
        <translation>การตั้งค่าหลายรายการ</translation>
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
        <translation>ประเภท NIC:</translation>
    </message>
    <message>
        <source>Device IP Address:</source>
        <translation>ที่อยู่ IP อุปกรณ์:</translation>
    </message>
    <message>
        <source>Obtain Auto</source>
        <translation>รับอัตโนมัติ</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>ซับเน็ตมาสก์:</translation>
    </message>
    <message>
        <source>Default Gateway:</source>
        <translation>เกตเวย์เริ่มต้น:</translation>
    </message>
    <message>
        <source>MAC:</source>
        <translation>MAC:</translation>
    </message>
    <message>
        <source>MTU(Byte):</source>
        <translation>MTU(ไบต์):</translation>
    </message>
    <message>
        <source>Device Port:</source>
        <translation>พอร์ตอุปกรณ์:</translation>
    </message>
    <message>
        <source>Multicast:</source>
        <translation>มัลติคาสต์:</translation>
    </message>
    <message>
        <source>Http Port:</source>
        <translation>พอร์ต HTTP:</translation>
    </message>
    <message>
        <source>Default Route:</source>
        <translation>เส้นทางเริ่มต้น:</translation>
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
        <translation>NIC หลัก:</translation>
    </message>
    <message>
        <source>Rtsp Port:</source>
        <translation>พอร์ต RTSP:</translation>
    </message>
    <message>
        <source>POE:</source>
        <translation>PoE:</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>ขั้นสูง</translation>
    </message>
    <message>
        <source>NTP:</source>
        <translation>NTP:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>อีเมล:</translation>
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
        <translation>ขั้นสูง:</translation>
    </message>
    <message>
        <source>DST:</source>
        <translation>เวลาออมแสง:</translation>
    </message>
</context>
<context>
    <name>DeviceConfigZeroChannelPage</name>
    <message>
        <source>Parameter Settings</source>
        <translation>การตั้งค่าพารามิเตอร์</translation>
    </message>
    <message>
        <source>Zero-channel Coding:</source>
        <translation>การเข้ารหัสช่องศูนย์:</translation>
    </message>
    <message>
        <source>Max Bitrate:</source>
        <translation>บิตเรตสูงสุด:</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>อัตราเฟรม:</translation>
    </message>
    <message>
        <source>Split Screen settings</source>
        <translation>การตั้งค่าแบ่งหน้าจอ</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>โหมด:</translation>
    </message>
    <message>
        <source>Dwell Time:</source>
        <translation>เวลาค้าง:</translation>
    </message>
    <message>
        <source>Camera Order:</source>
        <translation>ลำดับกล้อง:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
</context>
<context>
    <name>DeviceModel</name>
    <message>
        <source>Nick Name</source>
        <translation>ชื่อเล่น</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Device Serial</source>
        <translation>หมายเลขซีเรียลอุปกรณ์</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>อัปเกรด</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>อุปกรณ์</translation>
    </message>
    <message>
        <source>New firmware update is available!</source>
        <translation>มีการอัปเดตเฟิร์มแวร์ใหม่!</translation>
    </message>
    <message>
        <source>Firmware upgrade might take 1 to 5 mins, Please wait...</source>
        <translation>การอัปเกรดเฟิร์มแวร์อาจใช้เวลา 1 ถึง 5 นาที โปรดรอสักครู่...</translation>
    </message>
</context>
<context>
    <name>DlgAlarmOut</name>
    <message>
        <source>Alarm Output Control</source>
        <translation>ควบคุมเอาต์พุตสัญญาณเตือน</translation>
    </message>
</context>
<context>
    <name>GroupComboModel</name>
    <message>
        <source>All Group</source>
        <translation>ทุกกลุ่ม</translation>
    </message>
</context>
<context>
    <name>LoadLogFile</name>
    <message>
        <source>Log File</source>
        <translation>ไฟล์ประวัติ</translation>
    </message>
    <message>
        <source>Open Log File</source>
        <translation>เปิดไฟล์ประวัติ</translation>
    </message>
    <message>
        <source>Log Files (*.xml)</source>
        <translation>ไฟล์ประวัติ (*.xml)</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Operation Time</source>
        <translation>เวลาดำเนินการ</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>เนื้อหา</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>ชื่อผู้ใช้</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>ชื่อเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>ชื่อช่อง</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>การทำงาน</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>หมายเหตุสัญญาณเตือน</translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation>เวลาดำเนินการ</translation>
    </message>
    <message>
        <source>Major Type</source>
        <translation>ประเภทหลัก</translation>
    </message>
    <message>
        <source>Minor Type</source>
        <translation>ประเภทย่อย</translation>
    </message>
    <message>
        <source>Remote Operator</source>
        <translation>ผู้ปฏิบัติงานระยะไกล</translation>
    </message>
    <message>
        <source>Local Operator</source>
        <translation>ผู้ปฏิบัติงานภายในเครื่อง</translation>
    </message>
    <message>
        <source>Remote Host Address</source>
        <translation>ที่อยู่โฮสต์ระยะไกล</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>คำอธิบาย</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>ข้อผิดพลาด</translation>
    </message>
    <message>
        <source>Log File is not match!</source>
        <translation>ไฟล์ประวัติไม่ตรงกัน!</translation>
    </message>
    <message>
        <source>Remote Log</source>
        <translation>ประวัติระยะไกล</translation>
    </message>
    <message>
        <source>Local Log</source>
        <translation>ประวัติภายในเครื่อง</translation>
    </message>
    <message>
        <source> is not exist.</source>
        <translation> ไม่มีอยู่</translation>
    </message>
    <message>
        <source>The log file could not be read.</source>
        <translation>ไม่สามารถอ่านไฟล์ประวัติได้</translation>
    </message>
</context>
<context>
    <name>NVRChannel</name>
    <message>
        <source>Add Channels</source>
        <translation>เพิ่มช่อง</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>กลุ่ม:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>กล้อง:</translation>
    </message>
</context>
<context>
    <name>NVRConfigChannelsPage</name>
    <message>
        <source>Digital Channels:  </source>
        <translation>ช่องดิจิทัล:  </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>เพิ่ม</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>นำออก</translation>
    </message>
</context>
<context>
    <name>NVRConfigExceptionPage</name>
    <message>
        <source>Exception Type:</source>
        <translation>ประเภทความผิดปกติ:</translation>
    </message>
    <message>
        <source>Alarm handle Method</source>
        <translation>วิธีจัดการสัญญาณเตือน</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>เสียงเตือน</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>อัปโหลดไปยังศูนย์</translation>
    </message>
</context>
<context>
    <name>NVRConfigFilesPage</name>
    <message>
        <source>Channel:</source>
        <translation>ช่อง:</translation>
    </message>
    <message>
        <source>Attribute:</source>
        <translation>คุณสมบัติ:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>เวลาเริ่มต้น:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>เวลาสิ้นสุด:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>ค้นหา</translation>
    </message>
</context>
<context>
    <name>NVRConfigGeneralPage</name>
    <message>
        <source>Device Infomation</source>
        <translation>ข้อมูลอุปกรณ์</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>ชื่ออุปกรณ์:</translation>
    </message>
    <message>
        <source>Device No.</source>
        <translation>หมายเลขอุปกรณ์</translation>
    </message>
    <message>
        <source>Record Replace:</source>
        <translation>บันทึกทับ:</translation>
    </message>
</context>
<context>
    <name>NVRConfigHddPage</name>
    <message>
        <source>Format</source>
        <translation>ฟอร์แมต</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>ความคืบหน้า:</translation>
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
        <translation>โหมดสอบถาม:</translation>
    </message>
    <message>
        <source>Main Type:</source>
        <translation>ประเภทหลัก:</translation>
    </message>
    <message>
        <source>Minor Type:</source>
        <translation>ประเภทย่อย:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>เวลาเริ่มต้น:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>เวลาสิ้นสุด:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>ค้นหา</translation>
    </message>
</context>
<context>
    <name>NVRConfigNetworkPage</name>
    <message>
        <source>Network Settings</source>
        <translation>การตั้งค่าเครือข่าย</translation>
    </message>
    <message>
        <source>NIC Type:</source>
        <translation>ประเภท NIC:</translation>
    </message>
    <message>
        <source>Device IP Address:</source>
        <translation>ที่อยู่ IP อุปกรณ์:</translation>
    </message>
    <message>
        <source>Obtain Auto</source>
        <translation>รับอัตโนมัติ</translation>
    </message>
    <message>
        <source>Device Port:</source>
        <translation>พอร์ตอุปกรณ์:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>ซับเน็ตมาสก์:</translation>
    </message>
    <message>
        <source>Default Gateway:</source>
        <translation>เกตเวย์เริ่มต้น:</translation>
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
        <translation>การตั้งค่า</translation>
    </message>
    <message>
        <source>DDNS:</source>
        <translation>DDNS:</translation>
    </message>
    <message>
        <source>Advanced:</source>
        <translation>ขั้นสูง:</translation>
    </message>
</context>
<context>
    <name>NVRConfigSchedulePage</name>
    <message>
        <source>Channel:</source>
        <translation>ช่อง:</translation>
    </message>
    <message>
        <source>Schedule:</source>
        <translation>ตารางเวลา:</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>คัดลอกไปยัง</translation>
    </message>
</context>
<context>
    <name>NVRConfigUserPage</name>
    <message>
        <source>Add</source>
        <translation>เพิ่ม</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>แก้ไข</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>นำออก</translation>
    </message>
</context>
<context>
    <name>NVRModel</name>
    <message>
        <source>Nick Name</source>
        <translation>ชื่อเล่น</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>NVR Serial</source>
        <translation>หมายเลขซีเรียล NVR</translation>
    </message>
</context>
<context>
    <name>NVRScheCopy</name>
    <message>
        <source>NVRScheCopy</source>
        <translation>คัดลอกตารางเวลา NVR</translation>
    </message>
    <message>
        <source>Copy to:</source>
        <translation>คัดลอกไปยัง:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>ทั้งหมด</translation>
    </message>
</context>
<context>
    <name>NVRWndConfig</name>
    <message>
        <source>NVRConfig</source>
        <translation>การตั้งค่า NVR</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>สถานะ</translation>
    </message>
    <message>
        <source>General</source>
        <translation>ทั่วไป</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>ช่อง</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>ตารางเวลา</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>เครือข่าย</translation>
    </message>
    <message>
        <source>User</source>
        <translation>ผู้ใช้</translation>
    </message>
    <message>
        <source>HDD</source>
        <translation>HDD</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>ความผิดปกติ</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>ไฟล์</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>ประวัติ</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>ประเภทอุปกรณ์:</translation>
    </message>
    <message>
        <source>Channel Number:</source>
        <translation>จำนวนช่อง:</translation>
    </message>
    <message>
        <source>HDD Number:</source>
        <translation>จำนวน HDD:</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>หมายเลขซีเรียลอุปกรณ์:</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>ข้อมูลเวอร์ชัน</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>เวอร์ชัน:</translation>
    </message>
    <message>
        <source>Encode Version:</source>
        <translation>เวอร์ชันการเข้ารหัส:</translation>
    </message>
    <message>
        <source>Panel Version:</source>
        <translation>เวอร์ชันแผง:</translation>
    </message>
    <message>
        <source>Hardware Version:</source>
        <translation>เวอร์ชันฮาร์ดแวร์:</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>รีบูต</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>ค่าเริ่มต้น</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
</context>
<context>
    <name>OperationLog</name>
    <message>
        <source>Start Preview</source>
        <translation>เริ่มดูภาพสด</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>หยุดดูภาพสด</translation>
    </message>
    <message>
        <source>Preview Snapshot</source>
        <translation>จับภาพขณะดูภาพสด</translation>
    </message>
    <message>
        <source>Start Preview Record</source>
        <translation>เริ่มบันทึกขณะดูภาพสด</translation>
    </message>
    <message>
        <source>Stop Preview Record</source>
        <translation>หยุดบันทึกขณะดูภาพสด</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>ควบคุม PTZ</translation>
    </message>
    <message>
        <source>Start Voice Talk</source>
        <translation>เริ่มสนทนาด้วยเสียง</translation>
    </message>
    <message>
        <source>Stop Voice Talk</source>
        <translation>หยุดสนทนาด้วยเสียง</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>ซิงค์เวลา</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>เริ่มเล่นย้อนหลังระยะไกล</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>หยุดเล่นย้อนหลังระยะไกล</translation>
    </message>
    <message>
        <source>Start Playback</source>
        <translation>เริ่มเล่นย้อนหลัง</translation>
    </message>
    <message>
        <source>Stop Playback</source>
        <translation>หยุดเล่นย้อนหลัง</translation>
    </message>
    <message>
        <source>Start Playback Download</source>
        <translation>เริ่มดาวน์โหลดการเล่นย้อนหลัง</translation>
    </message>
    <message>
        <source>Stop Playback Download</source>
        <translation>หยุดดาวน์โหลดการเล่นย้อนหลัง</translation>
    </message>
    <message>
        <source>Playback Snapshot</source>
        <translation>จับภาพขณะเล่นย้อนหลัง</translation>
    </message>
    <message>
        <source>Add Map</source>
        <translation>เพิ่มแผนที่</translation>
    </message>
    <message>
        <source>Modify Map</source>
        <translation>แก้ไขแผนที่</translation>
    </message>
    <message>
        <source>Remove Map</source>
        <translation>ลบแผนที่</translation>
    </message>
    <message>
        <source>Add hotspot</source>
        <translation>เพิ่มฮอตสปอต</translation>
    </message>
    <message>
        <source>Modify hotspot</source>
        <translation>แก้ไขฮอตสปอต</translation>
    </message>
    <message>
        <source>Remove hotspot</source>
        <translation>ลบฮอตสปอต</translation>
    </message>
    <message>
        <source>Add HotZone</source>
        <translation>เพิ่มพื้นที่ฮอต</translation>
    </message>
    <message>
        <source>Modify HotZone</source>
        <translation>แก้ไขพื้นที่ฮอต</translation>
    </message>
    <message>
        <source>Remove HotZone</source>
        <translation>ลบพื้นที่ฮอต</translation>
    </message>
    <message>
        <source>Start auto turn</source>
        <translation>เริ่มหมุนเวียนอัตโนมัติ</translation>
    </message>
    <message>
        <source>Stop auto turn</source>
        <translation>หยุดหมุนเวียนอัตโนมัติ</translation>
    </message>
    <message>
        <source>PTZ Preset Operation</source>
        <translation>การทำงานพรีเซ็ต PTZ</translation>
    </message>
    <message>
        <source>PTZ Track Operation</source>
        <translation>การทำงานแทร็ก PTZ</translation>
    </message>
    <message>
        <source>PTZ Cruise Operation</source>
        <translation>การทำงานลาดตระเวน PTZ</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>มี %1 อยู่แล้ว
คุณต้องการแทนที่หรือไม่?</translation>
    </message>
    <message>
        <source>Database logic exceptions!</source>
        <translation>ฐานข้อมูลผิดปกติทางตรรกะ!</translation>
    </message>
    <message>
        <source>Import the databse field!</source>
        <translation>นำเข้าฐานข้อมูลไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Compare databses field!</source>
        <translation>เปรียบเทียบฐานข้อมูลไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Query the database field!</source>
        <translation>สอบถามฐานข้อมูลไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Device not logged in.</source>
        <translation>อุปกรณ์ยังไม่ได้เข้าสู่ระบบ</translation>
    </message>
    <message>
        <source>DNS of Device failure.</source>
        <translation>DNS ของอุปกรณ์ล้มเหลว</translation>
    </message>
    <message>
        <source>Login the Device failed.</source>
        <translation>เข้าสู่ระบบอุปกรณ์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Invalid input parameters of Device.</source>
        <translation>พารามิเตอร์อินพุตของอุปกรณ์ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Device name can not be repeated, or Device address and port number can not be repeated.</source>
        <translation>ชื่ออุปกรณ์ต้องไม่ซ้ำ และที่อยู่กับหมายเลขพอร์ตของอุปกรณ์ต้องไม่ซ้ำ</translation>
    </message>
    <message>
        <source>Device name can not be repeated, or Device identifier can not be repeated.</source>
        <translation>ชื่ออุปกรณ์ต้องไม่ซ้ำ และตัวระบุอุปกรณ์ต้องไม่ซ้ำ</translation>
    </message>
    <message>
        <source>Channel index out of range.</source>
        <translation>ดัชนีช่องอยู่นอกช่วง</translation>
    </message>
    <message>
        <source>Device index out of range.</source>
        <translation>ดัชนีอุปกรณ์อยู่นอกช่วง</translation>
    </message>
    <message>
        <source>The device is not encoding equipment.</source>
        <translation>อุปกรณ์นี้ไม่ใช่อุปกรณ์เข้ารหัส</translation>
    </message>
    <message>
        <source>The device already exists.</source>
        <translation>มีอุปกรณ์นี้อยู่แล้ว</translation>
    </message>
    <message>
        <source>Invalid input name of Channel.</source>
        <translation>ชื่อช่องไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Invalid PTZ Speed.</source>
        <translation>ความเร็ว PTZ ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Preset index out of range.</source>
        <translation>ดัชนีพรีเซ็ตอยู่นอกช่วง</translation>
    </message>
    <message>
        <source>Channel is empty.</source>
        <translation>ช่องว่างเปล่า</translation>
    </message>
    <message>
        <source>Snapshot failure.</source>
        <translation>จับภาพไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Channel does not exist.</source>
        <translation>ไม่มีช่องนี้</translation>
    </message>
    <message>
        <source>Camera exist.</source>
        <translation>มีกล้องนี้อยู่แล้ว</translation>
    </message>
    <message>
        <source>Invalid input parameters of Group.</source>
        <translation>พารามิเตอร์อินพุตของกลุ่มไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Group index can not same.</source>
        <translation>ดัชนีกลุ่มต้องไม่ซ้ำกัน</translation>
    </message>
    <message>
        <source>Camera index out of range.</source>
        <translation>ดัชนีกล้องอยู่นอกช่วง</translation>
    </message>
    <message>
        <source>Invalid input parameters of camera.</source>
        <translation>พารามิเตอร์อินพุตของกล้องไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Decoder not logged in.</source>
        <translation>ตัวถอดรหัสยังไม่ได้เข้าสู่ระบบ</translation>
    </message>
    <message>
        <source>DNS of Decoder failure.</source>
        <translation>DNS ของตัวถอดรหัสล้มเหลว</translation>
    </message>
    <message>
        <source>Login the Decoder failed.</source>
        <translation>เข้าสู่ระบบตัวถอดรหัสไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Invalid input parameters of Decoder.</source>
        <translation>พารามิเตอร์อินพุตของตัวถอดรหัสไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Decoder name can not be repeated, or Decoder address and port number can not be repeated.</source>
        <translation>ชื่อตัวถอดรหัสต้องไม่ซ้ำ และที่อยู่กับหมายเลขพอร์ตของตัวถอดรหัสต้องไม่ซ้ำ</translation>
    </message>
    <message>
        <source>Decoder name can not be repeated, or Decoder identifier can not be repeated.</source>
        <translation>ชื่อตัวถอดรหัสต้องไม่ซ้ำ และตัวระบุตัวถอดรหัสต้องไม่ซ้ำ</translation>
    </message>
    <message>
        <source>Decoder channel index out of range.</source>
        <translation>ดัชนีช่องของตัวถอดรหัสอยู่นอกช่วง</translation>
    </message>
    <message>
        <source>Decoder output index out of range.</source>
        <translation>ดัชนีเอาต์พุตของตัวถอดรหัสอยู่นอกช่วง</translation>
    </message>
    <message>
        <source>Decoder index out of range.</source>
        <translation>ดัชนีตัวถอดรหัสอยู่นอกช่วง</translation>
    </message>
    <message>
        <source>The device is not decoder.</source>
        <translation>อุปกรณ์นี้ไม่ใช่ตัวถอดรหัส</translation>
    </message>
    <message>
        <source>The decoder already exists.</source>
        <translation>มีตัวถอดรหัสนี้อยู่แล้ว</translation>
    </message>
    <message>
        <source>Invalid input parameters of decoder output.</source>
        <translation>พารามิเตอร์อินพุตของเอาต์พุตตัวถอดรหัสไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Obtain resolution failure.</source>
        <translation>รับความละเอียดไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Invalid input parameters of emap.</source>
        <translation>พารามิเตอร์อินพุตของแผนที่อิเล็กทรอนิกส์ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Invalid input parameters of hot spot.</source>
        <translation>พารามิเตอร์อินพุตของฮอตสปอตไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>NVR not logged in.</source>
        <translation>NVR ยังไม่ได้เข้าสู่ระบบ</translation>
    </message>
    <message>
        <source>DNS of NVR failure.</source>
        <translation>DNS ของ NVR ล้มเหลว</translation>
    </message>
    <message>
        <source>Login the NVR failed.</source>
        <translation>เข้าสู่ระบบ NVR ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Invalid input parameters of NVR.</source>
        <translation>พารามิเตอร์อินพุตของ NVR ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>NVR name can not be repeated, or NVR address and port number can not be repeated.</source>
        <translation>ชื่อ NVR ต้องไม่ซ้ำ และที่อยู่กับหมายเลขพอร์ตของ NVR ต้องไม่ซ้ำ</translation>
    </message>
    <message>
        <source>NVR name can not be repeated, or NVR identifier can not be repeated.</source>
        <translation>ชื่อ NVR ต้องไม่ซ้ำ และตัวระบุ NVR ต้องไม่ซ้ำ</translation>
    </message>
    <message>
        <source>NVR index out of range.</source>
        <translation>ดัชนี NVR อยู่นอกช่วง</translation>
    </message>
    <message>
        <source>The device is not NVR.</source>
        <translation>อุปกรณ์นี้ไม่ใช่ NVR</translation>
    </message>
    <message>
        <source>The NVR already exists.</source>
        <translation>มี NVR นี้อยู่แล้ว</translation>
    </message>
    <message>
        <source>Invalid input parameters of stream media server.</source>
        <translation>พารามิเตอร์อินพุตของเซิร์ฟเวอร์สตรีมมีเดียไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Stream media server address and port number can not be repeated.</source>
        <translation>ที่อยู่และหมายเลขพอร์ตของเซิร์ฟเวอร์สตรีมมีเดียต้องไม่ซ้ำ</translation>
    </message>
    <message>
        <source>Invalid setting in the SMTP server address.</source>
        <translation>ที่อยู่เซิร์ฟเวอร์ SMTP ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Invalid SMTP server login user name.</source>
        <translation>ชื่อผู้ใช้สำหรับเข้าสู่ระบบเซิร์ฟเวอร์ SMTP ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Invalid SMTP server password.</source>
        <translation>รหัสผ่านเซิร์ฟเวอร์ SMTP ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Invalid email to address.</source>
        <translation>ที่อยู่อีเมลผู้รับไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Invalid email from address.</source>
        <translation>ที่อยู่อีเมลผู้ส่งไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Invalid video file path.</source>
        <translation>ตำแหน่งไฟล์วิดีโอไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Invalid snapshot file path.</source>
        <translation>ตำแหน่งไฟล์ภาพนิ่งไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Invalid remote configuration file path.</source>
        <translation>ตำแหน่งไฟล์ตั้งค่าระยะไกลไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Invalid motion detection sound file path.</source>
        <translation>ตำแหน่งไฟล์เสียงตรวจจับการเคลื่อนไหวไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Invalid video abnormal alarm sound file path.</source>
        <translation>ตำแหน่งไฟล์เสียงสัญญาณเตือนวิดีโอผิดปกติไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Invalid alarm input alarm sound file path.</source>
        <translation>ตำแหน่งไฟล์เสียงสัญญาณเตือนของอินพุตสัญญาณเตือนไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Invalid device abnormal alarm sound file path.</source>
        <translation>ตำแหน่งไฟล์เสียงสัญญาณเตือนอุปกรณ์ผิดปกติไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Invalid user name.</source>
        <translation>ชื่อผู้ใช้ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Invalid password.</source>
        <translation>รหัสผ่านไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Invalid input user permission.</source>
        <translation>สิทธิ์ผู้ใช้ที่ป้อนไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Input user-level error.</source>
        <translation>ระดับผู้ใช้ที่ป้อนผิดพลาด</translation>
    </message>
    <message>
        <source>Without the permission of the user-level.</source>
        <translation>ไม่มีสิทธิ์ของระดับผู้ใช้นี้</translation>
    </message>
    <message>
        <source>The camera does not exist.</source>
        <translation>ไม่มีกล้องนี้</translation>
    </message>
    <message>
        <source>The device does not exist.</source>
        <translation>ไม่มีอุปกรณ์นี้</translation>
    </message>
    <message>
        <source>Delete the snapshot file failed!</source>
        <translation>ลบไฟล์ภาพนิ่งไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Delete the download/clip file failed!</source>
        <translation>ลบไฟล์ดาวน์โหลด/คลิปไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Need to stop playing.</source>
        <translation>ต้องหยุดการเล่น</translation>
    </message>
    <message>
        <source>Camera not available.</source>
        <translation>ใช้งานกล้องไม่ได้</translation>
    </message>
    <message>
        <source>DVR files lookup failure.</source>
        <translation>ค้นหาไฟล์ DVR ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>NVR files lookup failure.</source>
        <translation>ค้นหาไฟล์ NVR ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>NAS files lookup failure.</source>
        <translation>ค้นหาไฟล์ NAS ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>No play files.</source>
        <translation>ไม่มีไฟล์ให้เล่น</translation>
    </message>
    <message>
        <source>The player is not initialized.</source>
        <translation>ยังไม่ได้เริ่มต้นเครื่องเล่น</translation>
    </message>
    <message>
        <source>Invalid input parameters of play.</source>
        <translation>พารามิเตอร์อินพุตของการเล่นไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Did not start playing.</source>
        <translation>ยังไม่ได้เริ่มเล่น</translation>
    </message>
    <message>
        <source>Clip failure.</source>
        <translation>ตัดคลิปไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Get stream failure.</source>
        <translation>รับสตรีมไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Download failure.</source>
        <translation>ดาวน์โหลดไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Cannot find the file at this time.</source>
        <translation>ไม่พบไฟล์ในขณะนี้</translation>
    </message>
    <message>
        <source>Open file failed.</source>
        <translation>เปิดไฟล์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Init player failure.</source>
        <translation>เริ่มต้นเครื่องเล่นไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Camera disable or not exists.</source>
        <translation>กล้องถูกปิดใช้งานหรือไม่มีอยู่</translation>
    </message>
    <message>
        <source>Demuxa no resource.</source>
        <translation>ดีมัลติเพล็กเซอร์ไม่มีทรัพยากร</translation>
    </message>
    <message>
        <source>Alarm Input dose not existed.</source>
        <translation>ไม่มีอินพุตสัญญาณเตือนนี้</translation>
    </message>
    <message>
        <source>The user to cancel the operation.</source>
        <translation>ผู้ใช้ยกเลิกการดำเนินการ</translation>
    </message>
    <message>
        <source>Do not find the record label.</source>
        <translation>ไม่พบป้ายกำกับการบันทึก</translation>
    </message>
    <message>
        <source>Insert the record label failed.</source>
        <translation>แทรกป้ายกำกับการบันทึกไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Get Framedeck resource failed.</source>
        <translation>รับทรัพยากร Framedeck ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Smart files lookup failed.</source>
        <translation>ค้นหาไฟล์อัจฉริยะไม่สำเร็จ</translation>
    </message>
    <message>
        <source>DVR device is offline.</source>
        <translation>อุปกรณ์ DVR ออฟไลน์</translation>
    </message>
    <message>
        <source>NVR device is offline.</source>
        <translation>อุปกรณ์ NVR ออฟไลน์</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>ข้อผิดพลาดที่ไม่รู้จัก</translation>
    </message>
    <message>
        <source>Preview module is not inited.</source>
        <translation>ยังไม่ได้เริ่มต้นโมดูลดูภาพสด</translation>
    </message>
    <message>
        <source>Stream has not been setted to preview module.</source>
        <translation>ยังไม่ได้กำหนดสตรีมให้โมดูลดูภาพสด</translation>
    </message>
    <message>
        <source>The handle of the window is null.</source>
        <translation>แฮนเดิลของหน้าต่างเป็นค่าว่าง</translation>
    </message>
    <message>
        <source>This window has been previewing.</source>
        <translation>หน้าต่างนี้กำลังดูภาพสดอยู่</translation>
    </message>
    <message>
        <source>Channel or device is not exist.</source>
        <translation>ไม่มีช่องหรืออุปกรณ์นี้</translation>
    </message>
    <message>
        <source>Device is not login or the logining operation is failed.</source>
        <translation>อุปกรณ์ยังไม่ได้เข้าสู่ระบบหรือเข้าสู่ระบบไม่สำเร็จ</translation>
    </message>
    <message>
        <source>The address of device is error.</source>
        <translation>ที่อยู่ของอุปกรณ์ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>The head of stream data is error.</source>
        <translation>ส่วนหัวของข้อมูลสตรีมผิดพลาด</translation>
    </message>
    <message>
        <source>Finding the parameterof stream media is failed.</source>
        <translation>ค้นหาพารามิเตอร์ของสตรีมมีเดียไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Preview is started by channel mode.</source>
        <translation>เริ่มดูภาพสดในโหมดช่อง</translation>
    </message>
    <message>
        <source>Preview is started by stream mode.</source>
        <translation>เริ่มดูภาพสดในโหมดสตรีม</translation>
    </message>
    <message>
        <source>Getting data from media device is failed.</source>
        <translation>รับข้อมูลจากอุปกรณ์สื่อไม่สำเร็จ</translation>
    </message>
    <message>
        <source>The preview has not been started.</source>
        <translation>ยังไม่ได้เริ่มดูภาพสด</translation>
    </message>
    <message>
        <source>The handle is error.</source>
        <translation>แฮนเดิลผิดพลาด</translation>
    </message>
    <message>
        <source>The sound is playing.</source>
        <translation>กำลังเล่นเสียงอยู่</translation>
    </message>
    <message>
        <source>Starting play sound is failed.</source>
        <translation>เริ่มเล่นเสียงไม่สำเร็จ</translation>
    </message>
    <message>
        <source>This stream has not been playing sound.</source>
        <translation>สตรีมนี้ไม่ได้เล่นเสียงอยู่</translation>
    </message>
    <message>
        <source>Stopping playing sound failed.</source>
        <translation>หยุดเล่นเสียงไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Record has been started.</source>
        <translation>เริ่มการบันทึกแล้ว</translation>
    </message>
    <message>
        <source>Record has not been started.</source>
        <translation>ยังไม่ได้เริ่มการบันทึก</translation>
    </message>
    <message>
        <source>This operation is not supported by stream media.</source>
        <translation>สตรีมมีเดียไม่รองรับการดำเนินการนี้</translation>
    </message>
    <message>
        <source>The channel is unavailable.</source>
        <translation>ใช้งานช่องนี้ไม่ได้</translation>
    </message>
    <message>
        <source>Do not get to the stream.</source>
        <translation>ไม่ได้รับสตรีม</translation>
    </message>
    <message>
        <source>Device does not have picture capability set.</source>
        <translation>อุปกรณ์ไม่ได้ตั้งค่าความสามารถด้านภาพ</translation>
    </message>
    <message>
        <source>Construct mail failed.</source>
        <translation>สร้างอีเมลไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Add accessories failed.</source>
        <translation>เพิ่มไฟล์แนบไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Send email failed.</source>
        <translation>ส่งอีเมลไม่สำเร็จ</translation>
    </message>
    <message>
        <source>The mail could not be built.</source>
        <translation>ไม่สามารถสร้างอีเมลได้</translation>
    </message>
    <message>
        <source>The mail server could not be reached or broke the connection.</source>
        <translation>ไม่สามารถติดต่อเซิร์ฟเวอร์อีเมลได้ หรือการเชื่อมต่อถูกตัด</translation>
    </message>
    <message>
        <source>No encrypted connection to the mail server could be set up.</source>
        <translation>ไม่สามารถสร้างการเชื่อมต่อแบบเข้ารหัสกับเซิร์ฟเวอร์อีเมลได้</translation>
    </message>
    <message>
        <source>The mail server&apos;s certificate was not accepted.</source>
        <translation>ใบรับรองของเซิร์ฟเวอร์อีเมลไม่ได้รับการยอมรับ</translation>
    </message>
    <message>
        <source>The mail server offers no encryption, so the password was not sent.</source>
        <translation>เซิร์ฟเวอร์อีเมลไม่มีการเข้ารหัส จึงไม่ได้ส่งรหัสผ่าน</translation>
    </message>
    <message>
        <source>The mail server refused the login.</source>
        <translation>เซิร์ฟเวอร์อีเมลปฏิเสธการเข้าสู่ระบบ</translation>
    </message>
    <message>
        <source>The mail server refused the mail.</source>
        <translation>เซิร์ฟเวอร์อีเมลปฏิเสธอีเมล</translation>
    </message>
    <message>
        <source>The mail server did not answer in time.</source>
        <translation>เซิร์ฟเวอร์อีเมลไม่ตอบสนองภายในเวลาที่กำหนด</translation>
    </message>
    <message>
        <source>The sending was cancelled.</source>
        <translation>ยกเลิกการส่งแล้ว</translation>
    </message>
    <message>
        <source>The mail server answered: %1</source>
        <translation>เซิร์ฟเวอร์อีเมลตอบกลับ: %1</translation>
    </message>
    <message>
        <source>The mail could not be sent.</source>
        <translation>ไม่สามารถส่งอีเมลได้</translation>
    </message>
    <message>
        <source>Input parameter is invalid.</source>
        <translation>พารามิเตอร์อินพุตไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Allocate memory failed.</source>
        <translation>จัดสรรหน่วยความจำไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Open the file failed.</source>
        <translation>เปิดไฟล์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Create thread or event failed.</source>
        <translation>สร้างเธรดหรือเหตุการณ์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>The file data is unknown.</source>
        <translation>ข้อมูลไฟล์ไม่รู้จัก</translation>
    </message>
    <message>
        <source>The number of registration connections or the number of  preview connections exceeds the maximum number of SDK supports.</source>
        <translation>จำนวนการเชื่อมต่อลงทะเบียนหรือการเชื่อมต่อดูภาพสดเกินจำนวนสูงสุดที่ SDK รองรับ</translation>
    </message>
    <message>
        <source>Read file failed.</source>
        <translation>อ่านไฟล์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Get file information failed.</source>
        <translation>รับข้อมูลไฟล์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>No matching file found.</source>
        <translation>ไม่พบไฟล์ที่ตรงกัน</translation>
    </message>
    <message>
        <source>Can&apos;t move to the specified position.</source>
        <translation>ไม่สามารถไปยังตำแหน่งที่ระบุได้</translation>
    </message>
    <message>
        <source>Get stream size failed.</source>
        <translation>รับขนาดสตรีมไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Get stream header failed.</source>
        <translation>รับส่วนหัวของสตรีมไม่สำเร็จ</translation>
    </message>
    <message>
        <source>File dir error.</source>
        <translation>ไดเรกทอรีไฟล์ผิดพลาด</translation>
    </message>
    <message>
        <source>No support version.</source>
        <translation>ไม่รองรับเวอร์ชันนี้</translation>
    </message>
    <message>
        <source>Stream media server init loading error.</source>
        <translation>เซิร์ฟเวอร์สตรีมมีเดียโหลดเริ่มต้นผิดพลาด</translation>
    </message>
    <message>
        <source>Stream media server error.</source>
        <translation>เซิร์ฟเวอร์สตรีมมีเดียผิดพลาด</translation>
    </message>
    <message>
        <source>The session is ended.</source>
        <translation>เซสชันสิ้นสุดแล้ว</translation>
    </message>
    <message>
        <source>The query sql is error.</source>
        <translation>คำสั่ง SQL สอบถามผิดพลาด</translation>
    </message>
    <message>
        <source>The database is locked.</source>
        <translation>ฐานข้อมูลถูกล็อก</translation>
    </message>
    <message>
        <source>Database error.</source>
        <translation>ฐานข้อมูลผิดพลาด</translation>
    </message>
    <message>
        <source>Reboot stream media server failed.</source>
        <translation>รีบูตเซิร์ฟเวอร์สตรีมมีเดียไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Get steam media server status failed.</source>
        <translation>รับสถานะเซิร์ฟเวอร์สตรีมมีเดียไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Network error.</source>
        <translation>เครือข่ายผิดพลาด</translation>
    </message>
    <message>
        <source>Create an index management object error.</source>
        <translation>สร้างออบเจ็กต์จัดการดัชนีผิดพลาด</translation>
    </message>
    <message>
        <source>The index management object initialization error.</source>
        <translation>เริ่มต้นออบเจ็กต์จัดการดัชนีผิดพลาด</translation>
    </message>
    <message>
        <source>Need to repair the index.</source>
        <translation>ต้องซ่อมแซมดัชนี</translation>
    </message>
    <message>
        <source>Disk detection of thread creation error.</source>
        <translation>สร้างเธรดตรวจสอบดิสก์ผิดพลาด</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>ดิสก์เต็ม</translation>
    </message>
    <message>
        <source>Not initialized.</source>
        <translation>ยังไม่ได้เริ่มต้น</translation>
    </message>
    <message>
        <source>Frame analysis library error.</source>
        <translation>ไลบรารีวิเคราะห์เฟรมผิดพลาด</translation>
    </message>
    <message>
        <source>Video channel in the video.</source>
        <translation>ช่องวิดีโอกำลังบันทึกอยู่</translation>
    </message>
    <message>
        <source>Video file operation error.</source>
        <translation>การดำเนินการกับไฟล์วิดีโอผิดพลาด</translation>
    </message>
    <message>
        <source>Parameters are incorrect.</source>
        <translation>พารามิเตอร์ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>This name already exist.</source>
        <translation>มีชื่อนี้อยู่แล้ว</translation>
    </message>
    <message>
        <source>The space of hard drive is not enough.</source>
        <translation>พื้นที่ฮาร์ดไดรฟ์ไม่เพียงพอ</translation>
    </message>
    <message>
        <source>Get hard device information failed.</source>
        <translation>รับข้อมูลอุปกรณ์ฮาร์ดไดรฟ์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Can not get enable decode channel!</source>
        <translation>ไม่พบช่องถอดรหัสที่ใช้งานได้!</translation>
    </message>
    <message>
        <source>Some errors occur in Database module</source>
        <translation>เกิดข้อผิดพลาดในโมดูลฐานข้อมูล</translation>
    </message>
    <message>
        <source>Some errors occur in Information Manager module</source>
        <translation>เกิดข้อผิดพลาดในโมดูลจัดการข้อมูล</translation>
    </message>
    <message>
        <source>Some errors occur in Playback module</source>
        <translation>เกิดข้อผิดพลาดในโมดูลเล่นย้อนหลัง</translation>
    </message>
    <message>
        <source>Some errors occur in Preview module</source>
        <translation>เกิดข้อผิดพลาดในโมดูลดูภาพสด</translation>
    </message>
    <message>
        <source>Some errors occur in Tvwall module</source>
        <translation>เกิดข้อผิดพลาดในโมดูลผนังทีวี</translation>
    </message>
    <message>
        <source>Some errors occur in Email module</source>
        <translation>เกิดข้อผิดพลาดในโมดูลอีเมล</translation>
    </message>
    <message>
        <source>Some errors occur in record module</source>
        <translation>เกิดข้อผิดพลาดในโมดูลบันทึก</translation>
    </message>
    <message>
        <source>Error code is %1.</source>
        <translation>รหัสข้อผิดพลาดคือ %1</translation>
    </message>
    <message>
        <source>Username and password error. Please check the username or password.</source>
        <translation>ชื่อผู้ใช้หรือรหัสผ่านผิดพลาด โปรดตรวจสอบชื่อผู้ใช้หรือรหัสผ่าน</translation>
    </message>
    <message>
        <source>No privilege. The registered user has no permission to perform the current operation of the device.</source>
        <translation>ไม่มีสิทธิ์ ผู้ใช้ที่ลงทะเบียนไม่มีสิทธิ์ดำเนินการนี้กับอุปกรณ์</translation>
    </message>
    <message>
        <source>SDK is uninitialized. Please call the DLK_Init() interface before calling other interfaces.</source>
        <translation>SDK ยังไม่ได้เริ่มต้น โปรดเรียกอินเทอร์เฟซ DLK_Init() ก่อนเรียกอินเทอร์เฟซอื่น</translation>
    </message>
    <message>
        <source>Channel number error. The device doesn&apos;t have corresponded channel, or this channel has been disabled.</source>
        <translation>หมายเลขช่องผิดพลาด อุปกรณ์ไม่มีช่องที่ตรงกัน หรือช่องนี้ถูกปิดใช้งาน</translation>
    </message>
    <message>
        <source>The number of users connected to the device exceeds the maximum.</source>
        <translation>จำนวนผู้ใช้ที่เชื่อมต่อกับอุปกรณ์เกินจำนวนสูงสุด</translation>
    </message>
    <message>
        <source>Version not match between SDK and device.</source>
        <translation>เวอร์ชันของ SDK และอุปกรณ์ไม่ตรงกัน</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>เชื่อมต่ออุปกรณ์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Failed to send data to the device.</source>
        <translation>ส่งข้อมูลไปยังอุปกรณ์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Failed to receive the data from the device.</source>
        <translation>รับข้อมูลจากอุปกรณ์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Due to a busy device or network, response to the request timeout.</source>
        <translation>อุปกรณ์หรือเครือข่ายไม่ว่าง การตอบกลับคำขอหมดเวลา</translation>
    </message>
    <message>
        <source>The data transmitted is incorrect. The data send to equipment or received from the device error.</source>
        <translation>ข้อมูลที่ส่งไม่ถูกต้อง ข้อมูลที่ส่งไปยังหรือรับจากอุปกรณ์ผิดพลาด</translation>
    </message>
    <message>
        <source>The called order error.</source>
        <translation>ลำดับการเรียกผิดพลาด</translation>
    </message>
    <message>
        <source>Device command time out.</source>
        <translation>คำสั่งอุปกรณ์หมดเวลา</translation>
    </message>
    <message>
        <source>Serial port number error. When send data to the serial port, the specified serial port does not exist.</source>
        <translation>หมายเลขพอร์ตอนุกรมผิดพลาด ไม่มีพอร์ตอนุกรมที่ระบุเมื่อส่งข้อมูลไปยังพอร์ตอนุกรม</translation>
    </message>
    <message>
        <source>Alarm port number error.</source>
        <translation>หมายเลขพอร์ตสัญญาณเตือนผิดพลาด</translation>
    </message>
    <message>
        <source>Parameter error.</source>
        <translation>พารามิเตอร์ผิดพลาด</translation>
    </message>
    <message>
        <source>Channel is in error status.</source>
        <translation>ช่องอยู่ในสถานะผิดพลาด</translation>
    </message>
    <message>
        <source>There is no hard disk.</source>
        <translation>ไม่มีฮาร์ดดิสก์</translation>
    </message>
    <message>
        <source>HDD number error. The HDD number does not exist when format the HDD.</source>
        <translation>หมายเลข HDD ผิดพลาด ไม่มีหมายเลข HDD ที่ระบุเมื่อฟอร์แมต HDD</translation>
    </message>
    <message>
        <source>Device hark disk is full.</source>
        <translation>ฮาร์ดดิสก์ของอุปกรณ์เต็ม</translation>
    </message>
    <message>
        <source>Device HDD error.</source>
        <translation>HDD ของอุปกรณ์ผิดพลาด</translation>
    </message>
    <message>
        <source>Device doesn&apos;t support this function.</source>
        <translation>อุปกรณ์ไม่รองรับฟังก์ชันนี้</translation>
    </message>
    <message>
        <source>Device is busy. Multi-decoder-dedicated.</source>
        <translation>อุปกรณ์ไม่ว่าง ใช้เฉพาะตัวถอดรหัสหลายช่อง</translation>
    </message>
    <message>
        <source>Failed to modify in the device.</source>
        <translation>แก้ไขในอุปกรณ์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>The password inputting format is not correct.</source>
        <translation>รูปแบบรหัสผ่านที่ป้อนไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Hard disk is formatting, operation cannot be done.</source>
        <translation>กำลังฟอร์แมตฮาร์ดดิสก์ ไม่สามารถดำเนินการได้</translation>
    </message>
    <message>
        <source>Resources allocation error. Device&apos;s memory may be not enough.</source>
        <translation>จัดสรรทรัพยากรผิดพลาด หน่วยความจำของอุปกรณ์อาจไม่เพียงพอ</translation>
    </message>
    <message>
        <source>Device operation failed.</source>
        <translation>การดำเนินการของอุปกรณ์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>The software failed to capture voice or open audio output while doing voice talk or voice broadcasting.</source>
        <translation>ซอฟต์แวร์รับเสียงหรือเปิดเอาต์พุตเสียงไม่สำเร็จระหว่างสนทนาด้วยเสียงหรือกระจายเสียง</translation>
    </message>
    <message>
        <source>Device is doing voice talk  with other client software.</source>
        <translation>อุปกรณ์กำลังสนทนาด้วยเสียงกับซอฟต์แวร์ไคลเอนต์อื่น</translation>
    </message>
    <message>
        <source>Time input is not correct.</source>
        <translation>เวลาที่ป้อนไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>There is no appointed file when playback.</source>
        <translation>ไม่มีไฟล์ที่ระบุเมื่อเล่นย้อนหลัง</translation>
    </message>
    <message>
        <source>Failed to create a file.</source>
        <translation>สร้างไฟล์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Failed to open a file.</source>
        <translation>เปิดไฟล์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>The last operation is not finished.</source>
        <translation>การดำเนินการก่อนหน้ายังไม่เสร็จ</translation>
    </message>
    <message>
        <source>Failed to get the current play time.</source>
        <translation>รับเวลาเล่นปัจจุบันไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Failed to play.</source>
        <translation>เล่นไม่สำเร็จ</translation>
    </message>
    <message>
        <source>The file input format is not correct.</source>
        <translation>รูปแบบไฟล์ที่ป้อนไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>The path is error.</source>
        <translation>ตำแหน่งผิดพลาด</translation>
    </message>
    <message>
        <source>Resources allocation error. PC&apos;s memory may be not enough.</source>
        <translation>จัดสรรทรัพยากรผิดพลาด หน่วยความจำของ PC อาจไม่เพียงพอ</translation>
    </message>
    <message>
        <source>Sound card mode error. The audio play mode in use does not match the one in configuration.</source>
        <translation>โหมดการ์ดเสียงผิดพลาด โหมดการเล่นเสียงที่ใช้อยู่ไม่ตรงกับการตั้งค่า</translation>
    </message>
    <message>
        <source>Buffer is not enough.</source>
        <translation>บัฟเฟอร์ไม่เพียงพอ</translation>
    </message>
    <message>
        <source>Failed to establish socket.</source>
        <translation>สร้างซ็อกเก็ตไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Failed to set socket.</source>
        <translation>ตั้งค่าซ็อกเก็ตไม่สำเร็จ</translation>
    </message>
    <message>
        <source>The user does not exist. Registered User ID has written off or not available.</source>
        <translation>ไม่มีผู้ใช้นี้ ID ผู้ใช้ที่ลงทะเบียนถูกยกเลิกหรือใช้งานไม่ได้</translation>
    </message>
    <message>
        <source>Failed to write on the device&apos;s flash during upgrade.</source>
        <translation>เขียนแฟลชของอุปกรณ์ไม่สำเร็จระหว่างอัปเกรด</translation>
    </message>
    <message>
        <source>Failed to upgrade device.</source>
        <translation>อัปเกรดอุปกรณ์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>The decode card is initialed.</source>
        <translation>การ์ดถอดรหัสเริ่มต้นแล้ว</translation>
    </message>
    <message>
        <source>The number of login users has reached the maximum number.</source>
        <translation>จำนวนผู้ใช้ที่เข้าสู่ระบบถึงจำนวนสูงสุดแล้ว</translation>
    </message>
    <message>
        <source>Failed to get the local PC&apos;s IP or MAC.</source>
        <translation>รับ IP หรือ MAC ของ PC นี้ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>The channel of the device did not start coding.</source>
        <translation>ช่องของอุปกรณ์ยังไม่เริ่มเข้ารหัส</translation>
    </message>
    <message>
        <source>IP address does not match.</source>
        <translation>ที่อยู่ IP ไม่ตรงกัน</translation>
    </message>
    <message>
        <source>MAC address does not match.</source>
        <translation>ที่อยู่ MAC ไม่ตรงกัน</translation>
    </message>
    <message>
        <source>Language mismatch. Language of the firmware does not match the language of the device.</source>
        <translation>ภาษาไม่ตรงกัน ภาษาของเฟิร์มแวร์ไม่ตรงกับภาษาของอุปกรณ์</translation>
    </message>
    <message>
        <source>The number of play channel has reached the maximum number.</source>
        <translation>จำนวนช่องเล่นถึงจำนวนสูงสุดแล้ว</translation>
    </message>
    <message>
        <source>There is no enough space to backup file.</source>
        <translation>พื้นที่ไม่เพียงพอสำหรับสำรองไฟล์</translation>
    </message>
    <message>
        <source>There is no backup device.</source>
        <translation>ไม่มีอุปกรณ์สำรองข้อมูล</translation>
    </message>
    <message>
        <source>The bits of picture does not match.</source>
        <translation>จำนวนบิตของภาพไม่ตรงกัน</translation>
    </message>
    <message>
        <source>The dimension is over 128*256.</source>
        <translation>ขนาดเกิน 128*256</translation>
    </message>
    <message>
        <source>The size of picture is over 100K.</source>
        <translation>ขนาดภาพเกิน 100K</translation>
    </message>
    <message>
        <source>Failed to load to the current directory Player SDK.</source>
        <translation>โหลด Player SDK จากไดเรกทอรีปัจจุบันไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Failed to load Cardkit.</source>
        <translation>โหลด Cardkit ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Sound card is used exclusively by other application.</source>
        <translation>การ์ดเสียงถูกใช้งานโดยแอปพลิเคชันอื่นแต่เพียงผู้เดียว</translation>
    </message>
    <message>
        <source>Failed to join the multicast group.</source>
        <translation>เข้าร่วมกลุ่มมัลติคาสต์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Failed to create log file.</source>
        <translation>สร้างไฟล์ประวัติไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Failed to bind socket.</source>
        <translation>ผูกซ็อกเก็ตไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Socket is closed.</source>
        <translation>ซ็อกเก็ตถูกปิด</translation>
    </message>
    <message>
        <source>The user ID is operating.</source>
        <translation>ID ผู้ใช้นี้กำลังดำเนินการอยู่</translation>
    </message>
    <message>
        <source>Failed to listen.</source>
        <translation>รอรับการเชื่อมต่อไม่สำเร็จ</translation>
    </message>
    <message>
        <source>SDK program exception.</source>
        <translation>โปรแกรม SDK ผิดปกติ</translation>
    </message>
    <message>
        <source>Write file failed.</source>
        <translation>เขียนไฟล์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Formating read-only HDD is forbidden.</source>
        <translation>ไม่อนุญาตให้ฟอร์แมต HDD แบบอ่านอย่างเดียว</translation>
    </message>
    <message>
        <source>There exist a user with the same name as in the remote user configuration structures.</source>
        <translation>มีผู้ใช้ชื่อเดียวกันอยู่ในการตั้งค่าผู้ใช้ระยะไกล</translation>
    </message>
    <message>
        <source>Device model does not match when importing parameters.</source>
        <translation>รุ่นอุปกรณ์ไม่ตรงกันเมื่อนำเข้าพารามิเตอร์</translation>
    </message>
    <message>
        <source>The language does not match when importing parameters.</source>
        <translation>ภาษาไม่ตรงกันเมื่อนำเข้าพารามิเตอร์</translation>
    </message>
    <message>
        <source>The software version does not match when importing parameter.</source>
        <translation>เวอร์ชันซอฟต์แวร์ไม่ตรงกันเมื่อนำเข้าพารามิเตอร์</translation>
    </message>
    <message>
        <source>IP channel isn&apos;t online when previewing.</source>
        <translation>ช่อง IP ไม่ออนไลน์ขณะดูภาพสด</translation>
    </message>
    <message>
        <source>This record file insert the record label to limit.</source>
        <translation>ไฟล์บันทึกนี้มีป้ายกำกับการบันทึกครบจำนวนสูงสุดแล้ว</translation>
    </message>
    <message>
        <source>Existing name.</source>
        <translation>มีชื่อนี้อยู่แล้ว</translation>
    </message>
    <message>
        <source>Number of arrays has reached its limit.</source>
        <translation>จำนวนอาร์เรย์ถึงขีดจำกัดแล้ว</translation>
    </message>
    <message>
        <source>Number of virtual disks has reached its limit.</source>
        <translation>จำนวนดิสก์เสมือนถึงขีดจำกัดแล้ว</translation>
    </message>
    <message>
        <source>Virtual disk slot is full.</source>
        <translation>ช่องใส่ดิสก์เสมือนเต็ม</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is with error status.</source>
        <translation>ดิสก์จริงสำหรับสร้างอาร์เรย์ใหม่อยู่ในสถานะผิดพลาด</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is specified as spare drive.</source>
        <translation>ดิสก์จริงสำหรับสร้างอาร์เรย์ใหม่ถูกกำหนดเป็นไดรฟ์สำรอง</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is not idle.</source>
        <translation>ดิสก์จริงสำหรับสร้างอาร์เรย์ใหม่ไม่ว่าง</translation>
    </message>
    <message>
        <source>Unable to migrate from the current array type to the new array type.</source>
        <translation>ไม่สามารถย้ายจากประเภทอาร์เรย์ปัจจุบันไปเป็นประเภทอาร์เรย์ใหม่ได้</translation>
    </message>
    <message>
        <source>The migration operation has been paused.</source>
        <translation>การย้ายถูกหยุดชั่วคราว</translation>
    </message>
    <message>
        <source>The migration operation has been canceled.</source>
        <translation>การย้ายถูกยกเลิก</translation>
    </message>
    <message>
        <source>Operation failed! Please delete the virtual disk existed in the array first.</source>
        <translation>ดำเนินการไม่สำเร็จ! โปรดลบดิสก์เสมือนที่มีอยู่ในอาร์เรย์ก่อน</translation>
    </message>
    <message>
        <source>Target physical disk is part of the virtual disk and is functional.</source>
        <translation>ดิสก์จริงเป้าหมายเป็นส่วนหนึ่งของดิสก์เสมือนและทำงานปกติ</translation>
    </message>
    <message>
        <source>Specified physical disk is assigned to a virtual disk.</source>
        <translation>ดิสก์จริงที่ระบุถูกกำหนดให้ดิสก์เสมือนแล้ว</translation>
    </message>
    <message>
        <source>Number of physical disks doesn&apos;t fit the specified RAID level.</source>
        <translation>จำนวนดิสก์จริงไม่ตรงกับระดับ RAID ที่ระบุ</translation>
    </message>
    <message>
        <source>Specified virtual disk is functional.</source>
        <translation>ดิสก์เสมือนที่ระบุทำงานปกติ</translation>
    </message>
    <message>
        <source>BGA is running.</source>
        <translation>งานเบื้องหลัง (BGA) กำลังทำงาน</translation>
    </message>
    <message>
        <source>Can not create virtual disk with ATAPI drive.</source>
        <translation>ไม่สามารถสร้างดิสก์เสมือนด้วยไดรฟ์ ATAPI</translation>
    </message>
    <message>
        <source>Migration is not necessary.</source>
        <translation>ไม่จำเป็นต้องย้าย</translation>
    </message>
    <message>
        <source>Physical disks are not of the same type.</source>
        <translation>ดิสก์จริงไม่ใช่ประเภทเดียวกัน</translation>
    </message>
    <message>
        <source>No virtual disk exist on the specified array.</source>
        <translation>ไม่มีดิสก์เสมือนในอาร์เรย์ที่ระบุ</translation>
    </message>
    <message>
        <source>Disk space is too small to be assigned as spare drive.</source>
        <translation>พื้นที่ดิสก์น้อยเกินไปที่จะกำหนดเป็นไดรฟ์สำรอง</translation>
    </message>
    <message>
        <source>Disk is already assigned as a spare drive for an array.</source>
        <translation>ดิสก์ถูกกำหนดเป็นไดรฟ์สำรองของอาร์เรย์แล้ว</translation>
    </message>
    <message>
        <source>Disk is missing from an array.</source>
        <translation>ดิสก์หายไปจากอาร์เรย์</translation>
    </message>
    <message>
        <source>The name is empty.</source>
        <translation>ชื่อว่างเปล่า</translation>
    </message>
    <message>
        <source>Parameters Error.</source>
        <translation>พารามิเตอร์ผิดพลาด</translation>
    </message>
    <message>
        <source>The physical disk is not available.</source>
        <translation>ใช้งานดิสก์จริงไม่ได้</translation>
    </message>
    <message>
        <source>The array is not available.</source>
        <translation>ใช้งานอาร์เรย์ไม่ได้</translation>
    </message>
    <message>
        <source>The physical disk number is wrong.</source>
        <translation>หมายเลขดิสก์จริงไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>The size of virtual disk is too small.</source>
        <translation>ขนาดดิสก์เสมือนเล็กเกินไป</translation>
    </message>
    <message>
        <source>Not existed.</source>
        <translation>ไม่มีอยู่</translation>
    </message>
    <message>
        <source>The operation is not valid.</source>
        <translation>การดำเนินการไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>The array doesn&apos;t work in normal status.</source>
        <translation>อาร์เรย์ไม่ได้ทำงานในสถานะปกติ</translation>
    </message>
    <message>
        <source>The device node of the virtual disk doesn&apos;t exist.</source>
        <translation>ไม่มีโหนดอุปกรณ์ของดิสก์เสมือน</translation>
    </message>
    <message>
        <source>No more slot can be added.</source>
        <translation>ไม่สามารถเพิ่มช่องใส่ได้อีก</translation>
    </message>
    <message>
        <source>No virtual disk for the array.</source>
        <translation>ไม่มีดิสก์เสมือนสำหรับอาร์เรย์</translation>
    </message>
    <message>
        <source>Invalid slot for the virtual disk.</source>
        <translation>ช่องใส่ของดิสก์เสมือนไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>No enough space.</source>
        <translation>พื้นที่ไม่เพียงพอ</translation>
    </message>
    <message>
        <source>Only the array in the normal status can be moved.</source>
        <translation>ย้ายได้เฉพาะอาร์เรย์ที่อยู่ในสถานะปกติ</translation>
    </message>
    <message>
        <source>Disk re-scanning or safe removing.</source>
        <translation>กำลังสแกนดิสก์ใหม่หรือถอดออกอย่างปลอดภัย</translation>
    </message>
    <message>
        <source>The array with size bigger than 16T is not supported.</source>
        <translation>ไม่รองรับอาร์เรย์ที่มีขนาดใหญ่กว่า 16T</translation>
    </message>
    <message>
        <source>Not enough permissions.</source>
        <translation>สิทธิ์ไม่เพียงพอ</translation>
    </message>
    <message>
        <source>Super User</source>
        <translation>ผู้ใช้ระดับสูงสุด</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>ผู้ดูแลระบบ</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>ผู้ปฏิบัติงาน</translation>
    </message>
    <message>
        <source>Cannot find the user manual.</source>
        <translation>ไม่พบคู่มือผู้ใช้</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>ผู้ใช้เข้าสู่ระบบ</translation>
    </message>
    <message>
        <source>Database is being upgraded.</source>
        <translation>กำลังอัปเกรดฐานข้อมูล</translation>
    </message>
    <message>
        <source>Vantic</source>
        <translation>Vantic</translation>
    </message>
    <message>
        <source>Client is already running.</source>
        <translation>ไคลเอนต์ทำงานอยู่แล้ว</translation>
    </message>
    <message>
        <source>Display resolution less than 1024*768,are you sure to start the program?</source>
        <translation>ความละเอียดหน้าจอต่ำกว่า 1024*768 คุณแน่ใจหรือไม่ว่าต้องการเริ่มโปรแกรม?</translation>
    </message>
    <message>
        <source>User Logout</source>
        <translation>ผู้ใช้ออกจากระบบ</translation>
    </message>
    <message>
        <source>Initializing parameters,Please wait...</source>
        <translation>กำลังเริ่มต้นพารามิเตอร์ โปรดรอสักครู่...</translation>
    </message>
    <message>
        <source>Restore State...</source>
        <translation>กำลังคืนค่าสถานะ...</translation>
    </message>
    <message>
        <source>Database disk image is malformed, try to repair.</source>
        <translation>อิมเมจดิสก์ฐานข้อมูลเสียหาย กำลังพยายามซ่อมแซม</translation>
    </message>
    <message>
        <source>Take effect after reboot.</source>
        <translation>มีผลหลังจากรีบูต</translation>
    </message>
    <message>
        <source>No email privilege.</source>
        <translation>ไม่มีสิทธิ์ใช้อีเมล</translation>
    </message>
    <message>
        <source>Remote Capture</source>
        <translation>จับภาพระยะไกล</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>เริ่มบันทึกระยะไกล</translation>
    </message>
    <message>
        <source>Remote Stop Recording</source>
        <translation>หยุดบันทึกระยะไกล</translation>
    </message>
    <message>
        <source>Only support the Remote Recording Files query within one day period.</source>
        <translation>ค้นหาไฟล์บันทึกระยะไกลได้ภายในช่วงหนึ่งวันเท่านั้น</translation>
    </message>
    <message>
        <source>Device not support NTP config.</source>
        <translation>อุปกรณ์ไม่รองรับการตั้งค่า NTP</translation>
    </message>
    <message>
        <source>Device not support Email config.</source>
        <translation>อุปกรณ์ไม่รองรับการตั้งค่าอีเมล</translation>
    </message>
    <message>
        <source>Device not support DDNS config.</source>
        <translation>อุปกรณ์ไม่รองรับการตั้งค่า DDNS</translation>
    </message>
    <message>
        <source>Device not support Wifi config.</source>
        <translation>อุปกรณ์ไม่รองรับการตั้งค่า Wi-Fi</translation>
    </message>
    <message>
        <source>Device not support Ftp config.</source>
        <translation>อุปกรณ์ไม่รองรับการตั้งค่า FTP</translation>
    </message>
    <message>
        <source>Device not support SNMP config.</source>
        <translation>อุปกรณ์ไม่รองรับการตั้งค่า SNMP</translation>
    </message>
    <message>
        <source>General Param Configuration</source>
        <translation>การตั้งค่าพารามิเตอร์ทั่วไป</translation>
    </message>
    <message>
        <source>Scale Param Configuration</source>
        <translation>การตั้งค่าพารามิเตอร์มาตราส่วน</translation>
    </message>
    <message>
        <source>Synchronous Param Configuration</source>
        <translation>การตั้งค่าพารามิเตอร์การซิงค์</translation>
    </message>
    <message>
        <source>Menu Output Mode Param Configuration</source>
        <translation>การตั้งค่าพารามิเตอร์โหมดแสดงเมนู</translation>
    </message>
    <message>
        <source>Channel Param Configuration</source>
        <translation>การตั้งค่าพารามิเตอร์ช่อง</translation>
    </message>
    <message>
        <source>Net Param Configuration</source>
        <translation>การตั้งค่าพารามิเตอร์เครือข่าย</translation>
    </message>
    <message>
        <source>NTP Param Configuration</source>
        <translation>การตั้งค่าพารามิเตอร์ NTP</translation>
    </message>
    <message>
        <source>Email Param Configuration</source>
        <translation>การตั้งค่าพารามิเตอร์อีเมล</translation>
    </message>
    <message>
        <source>DDNS Param Configuration</source>
        <translation>การตั้งค่าพารามิเตอร์ DDNS</translation>
    </message>
    <message>
        <source>WIFI Param Configuration</source>
        <translation>การตั้งค่าพารามิเตอร์ Wi-Fi</translation>
    </message>
    <message>
        <source>RTSP Param Configuration</source>
        <translation>การตั้งค่าพารามิเตอร์ RTSP</translation>
    </message>
    <message>
        <source>Alarm Out Param Configuration</source>
        <translation>การตั้งค่าพารามิเตอร์เอาต์พุตสัญญาณเตือน</translation>
    </message>
    <message>
        <source>Alarm Out Holiday Param Configuration</source>
        <translation>การตั้งค่าพารามิเตอร์วันหยุดของเอาต์พุตสัญญาณเตือน</translation>
    </message>
    <message>
        <source>Alarm In Param Configuration</source>
        <translation>การตั้งค่าพารามิเตอร์อินพุตสัญญาณเตือน</translation>
    </message>
    <message>
        <source>Alarm In Holiday Param Configuration</source>
        <translation>การตั้งค่าพารามิเตอร์วันหยุดของอินพุตสัญญาณเตือน</translation>
    </message>
    <message>
        <source>User Param Configuration</source>
        <translation>การตั้งค่าพารามิเตอร์ผู้ใช้</translation>
    </message>
    <message>
        <source>HDD Param Configuration</source>
        <translation>การตั้งค่าพารามิเตอร์ HDD</translation>
    </message>
    <message>
        <source>NFS Param Configuration</source>
        <translation>การตั้งค่าพารามิเตอร์ NFS</translation>
    </message>
    <message>
        <source>HDD Group Param Configuration</source>
        <translation>การตั้งค่าพารามิเตอร์กลุ่ม HDD</translation>
    </message>
    <message>
        <source>HDD Quota Configuration</source>
        <translation>การตั้งค่าโควตา HDD</translation>
    </message>
    <message>
        <source>Exception Param Configuration</source>
        <translation>การตั้งค่าพารามิเตอร์ความผิดปกติ</translation>
    </message>
    <message>
        <source>Holiday Param Configuration</source>
        <translation>การตั้งค่าพารามิเตอร์วันหยุด</translation>
    </message>
    <message>
        <source>Other Param Configuration</source>
        <translation>การตั้งค่าพารามิเตอร์อื่นๆ</translation>
    </message>
    <message>
        <source>Zero Channel Param Configuration</source>
        <translation>การตั้งค่าพารามิเตอร์ช่องศูนย์</translation>
    </message>
    <message>
        <source>Remote File Query</source>
        <translation>ค้นหาไฟล์ระยะไกล</translation>
    </message>
    <message>
        <source>Remote SnapshotFile Query</source>
        <translation>ค้นหาไฟล์ภาพนิ่งระยะไกล</translation>
    </message>
    <message>
        <source>No Import Configuration File privilege.</source>
        <translation>ไม่มีสิทธิ์นำเข้าไฟล์การตั้งค่า</translation>
    </message>
    <message>
        <source>No Export Configuration File privilege.</source>
        <translation>ไม่มีสิทธิ์ส่งออกไฟล์การตั้งค่า</translation>
    </message>
    <message>
        <source>User number already achieved maximum.</source>
        <translation>จำนวนผู้ใช้ถึงขีดจำกัดแล้ว</translation>
    </message>
    <message>
        <source>Can not delete administrator.</source>
        <translation>ไม่สามารถลบผู้ดูแลระบบได้</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>ล็อกแล้ว</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>ปลดล็อกแล้ว</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>อินพุตสัญญาณเตือน</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>เอาต์พุตสัญญาณเตือน</translation>
    </message>
    <message>
        <source>Motion Detection Starts</source>
        <translation>เริ่มตรวจจับการเคลื่อนไหว</translation>
    </message>
    <message>
        <source>Motion Detection Stops</source>
        <translation>หยุดตรวจจับการเคลื่อนไหว</translation>
    </message>
    <message>
        <source>Video Tampering Starts</source>
        <translation>เริ่มการปิดบังวิดีโอ</translation>
    </message>
    <message>
        <source>Video Tampering Stops</source>
        <translation>สิ้นสุดการปิดบังวิดีโอ</translation>
    </message>
    <message>
        <source>VCA Alarm Starts</source>
        <translation>เริ่มสัญญาณเตือน VCA</translation>
    </message>
    <message>
        <source>VCA Alarm Stops</source>
        <translation>สิ้นสุดสัญญาณเตือน VCA</translation>
    </message>
    <message>
        <source>ITS Alarm Starts</source>
        <translation>เริ่มสัญญาณเตือน ITS</translation>
    </message>
    <message>
        <source>ITS Alarm Stops</source>
        <translation>สิ้นสุดสัญญาณเตือน ITS</translation>
    </message>
    <message>
        <source>Wireless Alarm Starts</source>
        <translation>เริ่มสัญญาณเตือนไร้สาย</translation>
    </message>
    <message>
        <source>Wireless Alarm Stops</source>
        <translation>สิ้นสุดสัญญาณเตือนไร้สาย</translation>
    </message>
    <message>
        <source>Pir Alarm Starts</source>
        <translation>เริ่มสัญญาณเตือน PIR</translation>
    </message>
    <message>
        <source>Pir Alarm Stops</source>
        <translation>สิ้นสุดสัญญาณเตือน PIR</translation>
    </message>
    <message>
        <source>Emergency Alarm Starts</source>
        <translation>เริ่มสัญญาณเตือนฉุกเฉิน</translation>
    </message>
    <message>
        <source>Emergency Alarm Stops</source>
        <translation>สิ้นสุดสัญญาณเตือนฉุกเฉิน</translation>
    </message>
    <message>
        <source>IP Channel Alarm Starts</source>
        <translation>เริ่มสัญญาณเตือนช่อง IP</translation>
    </message>
    <message>
        <source>IP Channel Alarm Stops</source>
        <translation>สิ้นสุดสัญญาณเตือนช่อง IP</translation>
    </message>
    <message>
        <source>Intelligent Device Exception</source>
        <translation>อุปกรณ์อัจฉริยะผิดปกติ</translation>
    </message>
    <message>
        <source>Custom Device Operation</source>
        <translation>การดำเนินการอุปกรณ์แบบกำหนดเอง</translation>
    </message>
    <message>
        <source>Video Lost</source>
        <translation>วิดีโอสูญหาย</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>การเข้าถึงโดยไม่ได้รับอนุญาต</translation>
    </message>
    <message>
        <source>HDD Full</source>
        <translation>HDD เต็ม</translation>
    </message>
    <message>
        <source>HDD Fault</source>
        <translation>HDD ขัดข้อง</translation>
    </message>
    <message>
        <source>DCD Lost</source>
        <translation>DCD หาย</translation>
    </message>
    <message>
        <source>IP Address Conflict</source>
        <translation>ที่อยู่ IP ซ้ำกัน</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>เครือข่ายขาดการเชื่อมต่อ</translation>
    </message>
    <message>
        <source>Record Fault</source>
        <translation>การบันทึกขัดข้อง</translation>
    </message>
    <message>
        <source>IPC Link Disconnect</source>
        <translation>การเชื่อมต่อ IPC ขาด</translation>
    </message>
    <message>
        <source>Video Input Exception</source>
        <translation>อินพุตวิดีโอผิดปกติ</translation>
    </message>
    <message>
        <source>IPC Address Conflict</source>
        <translation>ที่อยู่ IPC ซ้ำกัน</translation>
    </message>
    <message>
        <source>Capture Error</source>
        <translation>จับภาพผิดพลาด</translation>
    </message>
    <message>
        <source>Video Out Standard Mismatch</source>
        <translation>มาตรฐานเอาต์พุตวิดีโอไม่ตรงกัน</translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch</source>
        <translation>ความละเอียดอินพุต/การบันทึกไม่ตรงกัน</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>เปิดเครื่อง</translation>
    </message>
    <message>
        <source>Trun Off</source>
        <translation>ปิดเครื่อง</translation>
    </message>
    <message>
        <source>Illegal Shutdown</source>
        <translation>ปิดเครื่องผิดวิธี</translation>
    </message>
    <message>
        <source>Local Reboot Device</source>
        <translation>รีบูตอุปกรณ์ภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Login</source>
        <translation>เข้าสู่ระบบภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Logout</source>
        <translation>ออกจากระบบภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Settings</source>
        <translation>ตั้งค่าภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Playback by File</source>
        <translation>เล่นย้อนหลังตามไฟล์ภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Playback by Time</source>
        <translation>เล่นย้อนหลังตามเวลาภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Start Recording</source>
        <translation>เริ่มบันทึกภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Stop Recording</source>
        <translation>หยุดบันทึกภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local PTZ Control</source>
        <translation>ควบคุม PTZ ภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Preview</source>
        <translation>ดูภาพสดภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Configuration Time</source>
        <translation>ตั้งค่าเวลาภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Upgrade</source>
        <translation>อัปเกรดภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Export Recording Files</source>
        <translation>ส่งออกไฟล์บันทึกภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Formating HDD</source>
        <translation>ฟอร์แมต HDD ภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Export Config File</source>
        <translation>ส่งออกไฟล์การตั้งค่าภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Import Config File</source>
        <translation>นำเข้าไฟล์การตั้งค่าภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Backup File</source>
        <translation>สำรองไฟล์ภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Lock Recording Files</source>
        <translation>ล็อกไฟล์บันทึกภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Unlock Recording Files</source>
        <translation>ปลดล็อกไฟล์บันทึกภายในเครื่อง</translation>
    </message>
    <message>
        <source>Manually Clear and Trigger Alarm Locally</source>
        <translation>ล้างและทริกเกอร์สัญญาณเตือนด้วยตนเองภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Add IPC</source>
        <translation>เพิ่ม IPC ภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Delete IPC</source>
        <translation>ลบ IPC ภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Configure IPC</source>
        <translation>ตั้งค่า IPC ภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Start Backup</source>
        <translation>เริ่มสำรองข้อมูลภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Stop Backup</source>
        <translation>หยุดสำรองข้อมูลภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Backup Start Time</source>
        <translation>เวลาเริ่มสำรองข้อมูลภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Backup End Time</source>
        <translation>เวลาสิ้นสุดสำรองข้อมูลภายในเครื่อง</translation>
    </message>
    <message>
        <source>Add Local Net Disk</source>
        <translation>เพิ่มดิสก์เครือข่ายภายในเครื่อง</translation>
    </message>
    <message>
        <source>Delete Local Net Disk</source>
        <translation>ลบดิสก์เครือข่ายภายในเครื่อง</translation>
    </message>
    <message>
        <source>Configure Local Net Disk</source>
        <translation>ตั้งค่าดิสก์เครือข่ายภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Operation: Restore Password</source>
        <translation>การทำงานภายในเครื่อง: คืนค่ารหัสผ่าน</translation>
    </message>
    <message>
        <source>Remote Login</source>
        <translation>เข้าสู่ระบบระยะไกล</translation>
    </message>
    <message>
        <source>Remote Logout</source>
        <translation>ออกจากระบบระยะไกล</translation>
    </message>
    <message>
        <source>Stop Start Recording</source>
        <translation>หยุดการบันทึกที่เริ่มไว้</translation>
    </message>
    <message>
        <source>Establish Transparent Channel</source>
        <translation>สร้างช่องโปร่งใส</translation>
    </message>
    <message>
        <source>Disconnect Transparent Channel</source>
        <translation>ตัดการเชื่อมต่อช่องโปร่งใส</translation>
    </message>
    <message>
        <source>Get Parameters Remotely</source>
        <translation>รับพารามิเตอร์ระยะไกล</translation>
    </message>
    <message>
        <source>Set Parameters Remotely</source>
        <translation>ตั้งค่าพารามิเตอร์ระยะไกล</translation>
    </message>
    <message>
        <source>Get Status Remotely</source>
        <translation>รับสถานะระยะไกล</translation>
    </message>
    <message>
        <source>Arm Software Remotely</source>
        <translation>ตั้งการเฝ้าระวังระยะไกล</translation>
    </message>
    <message>
        <source>Disarm Software Remotely</source>
        <translation>ยกเลิกการเฝ้าระวังระยะไกล</translation>
    </message>
    <message>
        <source>Remote Reboot</source>
        <translation>รีบูตระยะไกล</translation>
    </message>
    <message>
        <source>Voice Talking Starts</source>
        <translation>เริ่มสนทนาด้วยเสียง</translation>
    </message>
    <message>
        <source>Voice Talking Ends</source>
        <translation>สิ้นสุดสนทนาด้วยเสียง</translation>
    </message>
    <message>
        <source>Remote Upgrade</source>
        <translation>อัปเกรดระยะไกล</translation>
    </message>
    <message>
        <source>Playback by File Remotely</source>
        <translation>เล่นย้อนหลังตามไฟล์ระยะไกล</translation>
    </message>
    <message>
        <source>Playback by Time Remotely</source>
        <translation>เล่นย้อนหลังตามเวลาระยะไกล</translation>
    </message>
    <message>
        <source>PTZ Control Remotely</source>
        <translation>ควบคุม PTZ ระยะไกล</translation>
    </message>
    <message>
        <source>Remote Format HDD</source>
        <translation>ฟอร์แมต HDD ระยะไกล</translation>
    </message>
    <message>
        <source>Remote Shutdown</source>
        <translation>ปิดเครื่องระยะไกล</translation>
    </message>
    <message>
        <source>Remote Lock File</source>
        <translation>ล็อกไฟล์ระยะไกล</translation>
    </message>
    <message>
        <source>Remote Unlock File</source>
        <translation>ปลดล็อกไฟล์ระยะไกล</translation>
    </message>
    <message>
        <source>Remote Export Config File</source>
        <translation>ส่งออกไฟล์การตั้งค่าระยะไกล</translation>
    </message>
    <message>
        <source>Remote Import Config File</source>
        <translation>นำเข้าไฟล์การตั้งค่าระยะไกล</translation>
    </message>
    <message>
        <source>Export Recording Files Remotely</source>
        <translation>ส่งออกไฟล์บันทึกระยะไกล</translation>
    </message>
    <message>
        <source>Remote Manual Alarm</source>
        <translation>สัญญาณเตือนด้วยตนเองระยะไกล</translation>
    </message>
    <message>
        <source>Remote Add IPC</source>
        <translation>เพิ่ม IPC ระยะไกล</translation>
    </message>
    <message>
        <source>Remote Delete IPC</source>
        <translation>ลบ IPC ระยะไกล</translation>
    </message>
    <message>
        <source>Remote Configure IPC</source>
        <translation>ตั้งค่า IPC ระยะไกล</translation>
    </message>
    <message>
        <source>Intelligent LIB Restart</source>
        <translation>รีสตาร์ตไลบรารีอัจฉริยะ</translation>
    </message>
    <message>
        <source>Add Net Disk Remotely</source>
        <translation>เพิ่มดิสก์เครือข่ายระยะไกล</translation>
    </message>
    <message>
        <source>Delete Net Disk Remotely</source>
        <translation>ลบดิสก์เครือข่ายระยะไกล</translation>
    </message>
    <message>
        <source>Configure Net Disk Remotely</source>
        <translation>ตั้งค่าดิสก์เครือข่ายระยะไกล</translation>
    </message>
    <message>
        <source>Local Operation: Export Picture File</source>
        <translation>การทำงานภายในเครื่อง: ส่งออกไฟล์ภาพ</translation>
    </message>
    <message>
        <source>Remote Operation: Export Picture File</source>
        <translation>การทำงานระยะไกล: ส่งออกไฟล์ภาพ</translation>
    </message>
    <message>
        <source>Local Set Auto-Rebuild</source>
        <translation>ตั้งค่าสร้างใหม่อัตโนมัติภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Config Hot-Spare Disk</source>
        <translation>ตั้งค่าดิสก์ฮอตสแปร์ภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Create Array</source>
        <translation>สร้างอาร์เรย์ภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Delete Array</source>
        <translation>ลบอาร์เรย์ภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Migrate Array</source>
        <translation>ย้ายอาร์เรย์ภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Rebuild Array</source>
        <translation>สร้างอาร์เรย์ใหม่ภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Quick Config</source>
        <translation>ตั้งค่าด่วนภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Create Virtual Disk</source>
        <translation>สร้างดิสก์เสมือนภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Delete Virtual Disk</source>
        <translation>ลบดิสก์เสมือนภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Repair Virtual Disk</source>
        <translation>ซ่อมแซมดิสก์เสมือนภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Expand Virtual Disk</source>
        <translation>ขยายดิสก์เสมือนภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local RAID Adapter Upgrade</source>
        <translation>อัปเกรดอะแดปเตอร์ RAID ภายในเครื่อง</translation>
    </message>
    <message>
        <source>Remote Set Auto-Rebuild</source>
        <translation>ตั้งค่าสร้างใหม่อัตโนมัติระยะไกล</translation>
    </message>
    <message>
        <source>Remote Config Hot-Spare Disk</source>
        <translation>ตั้งค่าดิสก์ฮอตสแปร์ระยะไกล</translation>
    </message>
    <message>
        <source>Remote Create Array</source>
        <translation>สร้างอาร์เรย์ระยะไกล</translation>
    </message>
    <message>
        <source>Remote Delete Array</source>
        <translation>ลบอาร์เรย์ระยะไกล</translation>
    </message>
    <message>
        <source>Remote Migrate Array</source>
        <translation>ย้ายอาร์เรย์ระยะไกล</translation>
    </message>
    <message>
        <source>Remote Rebuild Array</source>
        <translation>สร้างอาร์เรย์ใหม่ระยะไกล</translation>
    </message>
    <message>
        <source>Remote Quick Config</source>
        <translation>ตั้งค่าด่วนระยะไกล</translation>
    </message>
    <message>
        <source>Remote Create Virtual Disk</source>
        <translation>สร้างดิสก์เสมือนระยะไกล</translation>
    </message>
    <message>
        <source>Remote Delete Virtual Disk</source>
        <translation>ลบดิสก์เสมือนระยะไกล</translation>
    </message>
    <message>
        <source>Remote Repair Virtual Disk</source>
        <translation>ซ่อมแซมดิสก์เสมือนระยะไกล</translation>
    </message>
    <message>
        <source>Remote Expand Virtual Disk</source>
        <translation>ขยายดิสก์เสมือนระยะไกล</translation>
    </message>
    <message>
        <source>Remote RAID Adapter Upgrade</source>
        <translation>อัปเกรดอะแดปเตอร์ RAID ระยะไกล</translation>
    </message>
    <message>
        <source>Local Operation: Start Capture</source>
        <translation>การทำงานภายในเครื่อง: เริ่มจับภาพ</translation>
    </message>
    <message>
        <source>Local Operation: Stop Capture</source>
        <translation>การทำงานภายในเครื่อง: หยุดจับภาพ</translation>
    </message>
    <message>
        <source>Local Operation: Operate Label</source>
        <translation>การทำงานภายในเครื่อง: จัดการป้ายกำกับ</translation>
    </message>
    <message>
        <source>Remote Operation: Start Capture</source>
        <translation>การทำงานระยะไกล: เริ่มจับภาพ</translation>
    </message>
    <message>
        <source>Remote Operation: Stop Capture</source>
        <translation>การทำงานระยะไกล: หยุดจับภาพ</translation>
    </message>
    <message>
        <source>Remote Operation: Operate Tag</source>
        <translation>การทำงานระยะไกล: จัดการแท็ก</translation>
    </message>
    <message>
        <source>HDD Information</source>
        <translation>ข้อมูล HDD</translation>
    </message>
    <message>
        <source>SMART Information</source>
        <translation>ข้อมูล SMART</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>เริ่มบันทึก</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>หยุดบันทึก</translation>
    </message>
    <message>
        <source>Recording Timeout</source>
        <translation>การบันทึกหมดเวลา</translation>
    </message>
    <message>
        <source>Device Connect the front-end(IPC,etc.)</source>
        <translation>อุปกรณ์เชื่อมต่อกับอุปกรณ์ปลายทาง (IPC ฯลฯ)</translation>
    </message>
    <message>
        <source>Device Disconnect the front-end(IPC,etc.)</source>
        <translation>อุปกรณ์ตัดการเชื่อมต่อจากอุปกรณ์ปลายทาง (IPC ฯลฯ)</translation>
    </message>
    <message>
        <source>Network HDD Information</source>
        <translation>ข้อมูล HDD เครือข่าย</translation>
    </message>
    <message>
        <source>Raid Information</source>
        <translation>ข้อมูล RAID</translation>
    </message>
    <message>
        <source>Start Capture</source>
        <translation>เริ่มจับภาพ</translation>
    </message>
    <message>
        <source>Stop Capture</source>
        <translation>หยุดจับภาพ</translation>
    </message>
    <message>
        <source>Delete Expired Picture Files</source>
        <translation>ลบไฟล์ภาพที่หมดอายุ</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>สัญญาณเตือน</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>ความผิดปกติ</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>การทำงาน</translation>
    </message>
    <message>
        <source>Holiday date error!</source>
        <translation>วันที่วันหยุดผิดพลาด!</translation>
    </message>
    <message>
        <source>The start time should be earlier than  end time.</source>
        <translation>เวลาเริ่มต้นต้องก่อนเวลาสิ้นสุด</translation>
    </message>
    <message>
        <source>The time cross.</source>
        <translation>ช่วงเวลาซ้อนทับกัน</translation>
    </message>
    <message>
        <source>Test Email successful.</source>
        <translation>ทดสอบอีเมลสำเร็จ</translation>
    </message>
    <message>
        <source>Please select backup device.</source>
        <translation>โปรดเลือกอุปกรณ์สำรองข้อมูล</translation>
    </message>
    <message>
        <source>Backup is complete.</source>
        <translation>สำรองข้อมูลเสร็จสมบูรณ์</translation>
    </message>
    <message>
        <source>Remote SnapshotFile Backup</source>
        <translation>สำรองไฟล์ภาพนิ่งระยะไกล</translation>
    </message>
    <message>
        <source>Remote File Backup</source>
        <translation>สำรองไฟล์ระยะไกล</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>บันทึกสำเร็จ</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>รีบูตสำเร็จ</translation>
    </message>
    <message>
        <source>Digital Channels number already achieved maximum.</source>
        <translation>จำนวนช่องดิจิทัลถึงขีดจำกัดแล้ว</translation>
    </message>
    <message>
        <source>The start time should be earlier than end time.</source>
        <translation>เวลาเริ่มต้นต้องก่อนเวลาสิ้นสุด</translation>
    </message>
    <message>
        <source>No file found!</source>
        <translation>ไม่พบไฟล์!</translation>
    </message>
    <message>
        <source>Start 3D position failed.</source>
        <translation>เริ่มการระบุตำแหน่ง 3D ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Start recording failed.</source>
        <translation>เริ่มบันทึกไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>เปิดเสียงไม่สำเร็จ</translation>
    </message>
    <message>
        <source>The disk free space is not enough for recording.</source>
        <translation>พื้นที่ว่างของดิสก์ไม่เพียงพอสำหรับการบันทึก</translation>
    </message>
    <message>
        <source>Please select the physical disk.</source>
        <translation>โปรดเลือกดิสก์จริง</translation>
    </message>
    <message>
        <source>Array start to migrate, during the migrate process please do not pull out the physical disks.After migration completes, please reboot the device.</source>
        <translation>อาร์เรย์เริ่มย้ายแล้ว ระหว่างการย้ายห้ามถอดดิสก์จริงออก หลังจากย้ายเสร็จ โปรดรีบูตอุปกรณ์</translation>
    </message>
    <message>
        <source>Global Spare Disk</source>
        <translation>ดิสก์สำรองส่วนกลาง</translation>
    </message>
    <message>
        <source>Array Spare Disk</source>
        <translation>ดิสก์สำรองของอาร์เรย์</translation>
    </message>
    <message>
        <source>Raid Disk</source>
        <translation>ดิสก์ RAID</translation>
    </message>
    <message>
        <source>General</source>
        <translation>ดิสก์ทั่วไป</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>ปกติ</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>ออนไลน์</translation>
    </message>
    <message>
        <source>Disk Lost</source>
        <translation>ดิสก์หาย</translation>
    </message>
    <message>
        <source>Out of Line</source>
        <translation>ออฟไลน์</translation>
    </message>
    <message>
        <source>Demotion</source>
        <translation>ลดระดับ</translation>
    </message>
    <message>
        <source>Sub Normal</source>
        <translation>เกือบปกติ</translation>
    </message>
    <message>
        <source>Foreign</source>
        <translation>ดิสก์ภายนอก</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>ลบแล้ว</translation>
    </message>
    <message>
        <source>Out off Line</source>
        <translation>ออฟไลน์</translation>
    </message>
    <message>
        <source>No Task</source>
        <translation>ไม่มีงาน</translation>
    </message>
    <message>
        <source>Task Abort</source>
        <translation>ยกเลิกงาน</translation>
    </message>
    <message>
        <source>Task Pause</source>
        <translation>หยุดงานชั่วคราว</translation>
    </message>
    <message>
        <source>Rebuild</source>
        <translation>สร้างใหม่</translation>
    </message>
    <message>
        <source>Check Consistency and Fix</source>
        <translation>ตรวจสอบความสอดคล้องและแก้ไข</translation>
    </message>
    <message>
        <source>Check Consistency</source>
        <translation>ตรวจสอบความสอดคล้อง</translation>
    </message>
    <message>
        <source>Quick Init</source>
        <translation>เริ่มต้นแบบเร็ว</translation>
    </message>
    <message>
        <source>Background Init</source>
        <translation>เริ่มต้นเบื้องหลัง</translation>
    </message>
    <message>
        <source>Migrate</source>
        <translation>ย้าย</translation>
    </message>
    <message>
        <source>Foreground Init</source>
        <translation>เริ่มต้นเบื้องหน้า</translation>
    </message>
    <message>
        <source>Copy Back</source>
        <translation>คัดลอกกลับ</translation>
    </message>
    <message>
        <source>Dynamic Decode configuration</source>
        <translation>การตั้งค่าถอดรหัสแบบไดนามิก</translation>
    </message>
    <message>
        <source>Start Cycle Decode</source>
        <translation>เริ่มถอดรหัสแบบหมุนเวียน</translation>
    </message>
    <message>
        <source>Start Dynamic Decode</source>
        <translation>เริ่มถอดรหัสแบบไดนามิก</translation>
    </message>
    <message>
        <source>Stop Dynamic Decode</source>
        <translation>หยุดถอดรหัสแบบไดนามิก</translation>
    </message>
    <message>
        <source>Stop Cycle Decode</source>
        <translation>หยุดถอดรหัสแบบหมุนเวียน</translation>
    </message>
    <message>
        <source>Open Decoding Sound</source>
        <translation>เปิดเสียงถอดรหัส</translation>
    </message>
    <message>
        <source>Stop Decoding Sound</source>
        <translation>หยุดเสียงถอดรหัส</translation>
    </message>
    <message>
        <source>The disk holding the application folder &quot;%1&quot; is full: %2 MB free, at least %3 MB are needed.
Free space on it. The client keeps running; the alarms and logs it cannot write are held
and written when there is room.</source>
        <translation>ดิสก์ที่เก็บโฟลเดอร์แอปพลิเคชัน &quot;%1&quot; เต็ม: ว่าง %2 MB ต้องการอย่างน้อย %3 MB
โปรดเพิ่มพื้นที่ว่างบนดิสก์ ไคลเอนต์ยังคงทำงานต่อ สัญญาณเตือนและประวัติที่เขียนไม่ได้จะถูกเก็บไว้
และเขียนเมื่อมีพื้นที่</translation>
    </message>
    <message>
        <source>The disk holding the application folder has room again; what was held is written now.</source>
        <translation>ดิสก์ที่เก็บโฟลเดอร์แอปพลิเคชันมีพื้นที่แล้ว กำลังเขียนข้อมูลที่เก็บไว้</translation>
    </message>
    <message>
        <source>The device reported an error unknown to the client.</source>
        <translation>อุปกรณ์รายงานข้อผิดพลาดที่ไคลเอนต์ไม่รู้จัก</translation>
    </message>
    <message>
        <source>The device did not finish the search in time.</source>
        <translation>อุปกรณ์ค้นหาไม่เสร็จภายในเวลาที่กำหนด</translation>
    </message>
    <message>
        <source>The search stopped at the most entries the client takes.</source>
        <translation>การค้นหาหยุดลงเมื่อถึงจำนวนรายการสูงสุดที่ไคลเอนต์รับได้</translation>
    </message>
    <message>
        <source>Please stop download tag first.</source>
        <translation>โปรดหยุดดาวน์โหลดแท็กก่อน</translation>
    </message>
    <message>
        <source>Start Remote Playback Record</source>
        <translation>เริ่มบันทึกการเล่นย้อนหลังระยะไกล</translation>
    </message>
    <message>
        <source>Stop Remote Playback Record</source>
        <translation>หยุดบันทึกการเล่นย้อนหลังระยะไกล</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>กล้อง:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>เวลาเริ่มต้น:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>เวลาสิ้นสุด:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>ค้นหา</translation>
    </message>
    <message>
        <source>Some device is proceeding voice talk broadcast or voice talk, please stop first.</source>
        <translation>มีอุปกรณ์กำลังกระจายเสียงหรือสนทนาด้วยเสียง โปรดหยุดก่อน</translation>
    </message>
    <message>
        <source>No import Configuration File privilege.</source>
        <translation>ไม่มีสิทธิ์นำเข้าไฟล์การตั้งค่า</translation>
    </message>
    <message>
        <source>Remote setting</source>
        <translation>ตั้งค่าระยะไกล</translation>
    </message>
    <message numerus="yes">
        <source>%n stored password(s) of devices and servers were sealed under another user account and cannot be read by this one. Enter them again in the device settings; until then those devices cannot log in. The stored passwords stay as they are until then.</source>
        <translation>
            <numerusform>รหัสผ่านที่จัดเก็บไว้ของอุปกรณ์และเซิร์ฟเวอร์ %n รายการถูกผนึกไว้ภายใต้บัญชีผู้ใช้อื่นและบัญชีนี้อ่านไม่ได้ โปรดป้อนใหม่ในการตั้งค่าอุปกรณ์ ก่อนหน้านั้นอุปกรณ์เหล่านั้นจะเข้าสู่ระบบไม่ได้ รหัสผ่านที่จัดเก็บไว้จะคงเดิมจนถึงเวลานั้น</numerusform>
        </translation>
    </message>
    <message>
        <source>Email send success</source>
        <translation>ส่งอีเมลสำเร็จ</translation>
    </message>
    <message>
        <source>Email send failed</source>
        <translation>ส่งอีเมลไม่สำเร็จ</translation>
    </message>
    <message>
        <source>The e-mail address or account is longer than 63 bytes.</source>
        <translation>ที่อยู่หรือบัญชีอีเมลยาวเกิน 63 ไบต์</translation>
    </message>
    <message>
        <source>Email send successful.</source>
        <translation>ส่งอีเมลสำเร็จ</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>กำลังส่ง...</translation>
    </message>
    <message>
        <source>These files of the application folder were missing and were put back from the installation:
%1</source>
        <translation>ไฟล์เหล่านี้ในโฟลเดอร์ของแอปพลิเคชันหายไป และได้กู้คืนจากการติดตั้งแล้ว:
%1</translation>
    </message>
    <message>
        <source>These files of the application folder are missing or damaged and could not be put back:
%1
Free space on its disk and start the client again.</source>
        <translation>ไฟล์เหล่านี้ในโฟลเดอร์ของแอปพลิเคชันหายไปหรือเสียหาย และไม่สามารถกู้คืนได้:
%1
โปรดเพิ่มพื้นที่ว่างบนดิสก์นั้นแล้วเริ่มไคลเอนต์ใหม่</translation>
    </message>
    <message>
        <source>%1 (the file found is kept as %2)</source>
        <translation>%1 (เก็บไฟล์ที่พบไว้เป็น %2)</translation>
    </message>
    <message>
        <source>These files of the application folder differed from the installation&apos;s and were replaced by its copies:
%1</source>
        <translation>ไฟล์เหล่านี้ในโฟลเดอร์ของแอปพลิเคชันแตกต่างจากของการติดตั้ง และถูกแทนที่ด้วยสำเนาของการติดตั้งแล้ว:
%1</translation>
    </message>
    <message>
        <source>These files of the application folder were cut short (shorter than the installation&apos;s, or ending in zeros:
a copy stopped by a full disk, or a power loss) and were put back from the installation:
%1</source>
        <translation>ไฟล์เหล่านี้ในโฟลเดอร์ของแอปพลิเคชันถูกตัดสั้น (สั้นกว่าของการติดตั้ง หรือลงท้ายด้วยศูนย์:
การคัดลอกหยุดเพราะดิสก์เต็ม หรือไฟดับ) และได้กู้คืนจากการติดตั้งแล้ว:
%1</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; of the application folder is a link to &quot;%2&quot;.
The client writes nothing through it, so these of its files, missing or other than the installation&apos;s, were left as they are:
%3</source>
        <translation>โฟลเดอร์ &quot;%1&quot; ในโฟลเดอร์ของแอปพลิเคชันเป็นลิงก์ไปยัง &quot;%2&quot;
ไคลเอนต์ไม่เขียนสิ่งใดผ่านลิงก์นี้ ดังนั้นไฟล์เหล่านี้ในโฟลเดอร์นั้นที่หายไปหรือแตกต่างจากของการติดตั้งจึงถูกปล่อยไว้ตามเดิม:
%3</translation>
    </message>
    <message>
        <source>The installation&apos;s own copies of these files are damaged (they do not match its list of shipped files),
so the application folder&apos;s could not be put back from them:
%1
Install the client again.</source>
        <translation>สำเนาของไฟล์เหล่านี้ในตัวการติดตั้งเองเสียหาย (ไม่ตรงกับรายการไฟล์ที่จัดส่งมา)
จึงไม่สามารถกู้คืนไฟล์ในโฟลเดอร์ของแอปพลิเคชันจากสำเนาเหล่านั้นได้:
%1
โปรดติดตั้งไคลเอนต์ใหม่</translation>
    </message>
</context>
<context>
    <name>RightCheck</name>
    <message>
        <source>No preview privilege.</source>
        <translation>ไม่มีสิทธิ์ดูภาพสด</translation>
    </message>
    <message>
        <source>No PTZ control privilege.</source>
        <translation>ไม่มีสิทธิ์ควบคุม PTZ</translation>
    </message>
    <message>
        <source>No snapshot privilege.</source>
        <translation>ไม่มีสิทธิ์จับภาพ</translation>
    </message>
    <message>
        <source>No record privilege.</source>
        <translation>ไม่มีสิทธิ์บันทึก</translation>
    </message>
    <message>
        <source>No camera configure privilege.</source>
        <translation>ไม่มีสิทธิ์ตั้งค่ากล้อง</translation>
    </message>
    <message>
        <source>No remote playback privilege.</source>
        <translation>ไม่มีสิทธิ์เล่นย้อนหลังระยะไกล</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>ไม่มีสิทธิ์ดาวน์โหลดระยะไกล</translation>
    </message>
    <message>
        <source>No playback video file privilege.</source>
        <translation>ไม่มีสิทธิ์เล่นย้อนหลังไฟล์วิดีโอ</translation>
    </message>
    <message>
        <source>No voice talk privilege.</source>
        <translation>ไม่มีสิทธิ์สนทนาด้วยเสียง</translation>
    </message>
    <message>
        <source>No synchronize time privilege.</source>
        <translation>ไม่มีสิทธิ์ซิงค์เวลา</translation>
    </message>
    <message>
        <source>No local snapshot file backup privilege.</source>
        <translation>ไม่มีสิทธิ์สำรองไฟล์ภาพนิ่งภายในเครื่อง</translation>
    </message>
    <message>
        <source>No local record file backup privilege.</source>
        <translation>ไม่มีสิทธิ์สำรองไฟล์บันทึกภายในเครื่อง</translation>
    </message>
    <message>
        <source>No audio broadcast privilege.</source>
        <translation>ไม่มีสิทธิ์กระจายเสียง</translation>
    </message>
    <message>
        <source>No Emap config privilege.</source>
        <translation>ไม่มีสิทธิ์ตั้งค่าแผนที่อิเล็กทรอนิกส์</translation>
    </message>
    <message>
        <source>Some camera don&apos;t have preview privilege.</source>
        <translation>กล้องบางตัวไม่มีสิทธิ์ดูภาพสด</translation>
    </message>
    <message>
        <source>Camera don&apos;t have preview privilege.</source>
        <translation>กล้องไม่มีสิทธิ์ดูภาพสด</translation>
    </message>
</context>
<context>
    <name>SMSConfigUi</name>
    <message>
        <source>Stream Media Server Config</source>
        <translation>การตั้งค่าเซิร์ฟเวอร์สตรีมมีเดีย</translation>
    </message>
    <message>
        <source>Port Config</source>
        <translation>การตั้งค่าพอร์ต</translation>
    </message>
    <message>
        <source>RTSP listen Port:</source>
        <translation>พอร์ตรับฟัง RTSP:</translation>
    </message>
    <message>
        <source>Private Port:</source>
        <translation>พอร์ตส่วนตัว:</translation>
    </message>
    <message>
        <source>Port pool upper limit:</source>
        <translation>ขีดจำกัดบนของกลุ่มพอร์ต:</translation>
    </message>
    <message>
        <source>Port pool lower limit:</source>
        <translation>ขีดจำกัดล่างของกลุ่มพอร์ต:</translation>
    </message>
    <message>
        <source>Channel Config</source>
        <translation>การตั้งค่าช่อง</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>กลุ่ม:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>กล้อง:</translation>
    </message>
</context>
<context>
    <name>SMSModel</name>
    <message>
        <source>Nick Name</source>
        <translation>ชื่อเล่น</translation>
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
        <translation>ทั้งหมด</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>วันจันทร์</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>วันศุกร์</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>วันอังคาร</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>วันเสาร์</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>วันพุธ</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>วันอาทิตย์</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>วันพฤหัสบดี</translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation>วันหยุด</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
</context>
<context>
    <name>ScheduleFrame</name>
    <message>
        <source>Holiday</source>
        <translation>วันหยุด</translation>
    </message>
</context>
<context>
    <name>ScheduleWidget</name>
    <message>
        <source>Template %1</source>
        <translation>เทมเพลต %1</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>ต่อเนื่อง</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>เหตุการณ์</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>คำสั่ง</translation>
    </message>
    <message>
        <source>EventCommand</source>
        <translation>เหตุการณ์และคำสั่ง</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>อื่นๆ</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>การเคลื่อนไหว</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>สัญญาณเตือน</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>แก้ไข</translation>
    </message>
    <message>
        <source>Templates Select</source>
        <translation>เลือกเทมเพลต</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Schedule Capture</source>
        <translation>จับภาพตามตารางเวลา</translation>
    </message>
    <message>
        <source>Event Capture</source>
        <translation>จับภาพเมื่อเกิดเหตุการณ์</translation>
    </message>
    <message>
        <source>Day Template</source>
        <translation>เทมเพลตทั้งวัน</translation>
    </message>
    <message>
        <source>Business Day</source>
        <translation>วันทำงาน</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>กำหนดเอง</translation>
    </message>
    <message>
        <source>Alarm Template</source>
        <translation>เทมเพลตสัญญาณเตือน</translation>
    </message>
    <message>
        <source>Template%1</source>
        <translation>เทมเพลต%1</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>นำออก</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>ลบทั้งหมด</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>คัดลอกไปยัง</translation>
    </message>
    <message>
        <source>Templates Edit</source>
        <translation>แก้ไขเทมเพลต</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>Template name cannot be empty.</source>
        <translation>ชื่อเทมเพลตต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Template name already exist.</source>
        <translation>มีชื่อเทมเพลตนี้อยู่แล้ว</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>Schedule template was modified, do you want to save now?</source>
        <translation>แก้ไขเทมเพลตตารางเวลาแล้ว ต้องการบันทึกตอนนี้หรือไม่?</translation>
    </message>
    <message>
        <source>Do you want to change template?</source>
        <translation>คุณต้องการเปลี่ยนเทมเพลตหรือไม่?</translation>
    </message>
</context>
<context>
    <name>Starters</name>
    <message>
        <source>starts preview failed.</source>
        <translation>เริ่มดูภาพสดไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 playback, stop playback!</source>
        <translation>เกิดความผิดปกติขณะเล่นย้อนหลังกล้อง %1 จึงหยุดเล่นย้อนหลัง!</translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 download, stop download!</source>
        <translation>เกิดความผิดปกติขณะดาวน์โหลดกล้อง %1 จึงหยุดดาวน์โหลด!</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>เริ่มเล่นย้อนหลังระยะไกลไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>จับภาพไม่สำเร็จ</translation>
    </message>
</context>
<context>
    <name>StatusMoreWidget</name>
    <message>
        <source>User:</source>
        <translation>ผู้ใช้:</translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation>ประเภทผู้ใช้:</translation>
    </message>
    <message>
        <source>Login Time:</source>
        <translation>เวลาเข้าสู่ระบบ:</translation>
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
        <translation>เครือข่าย</translation>
    </message>
    <message>
        <source>System resource not enough, all preview will stopped.</source>
        <translation>ทรัพยากรระบบไม่เพียงพอ จะหยุดการดูภาพสดทั้งหมด</translation>
    </message>
</context>
<context>
    <name>StreamComboModel</name>
    <message>
        <source>All Camera</source>
        <translation>กล้องทั้งหมด</translation>
    </message>
</context>
<context>
    <name>UserModel</name>
    <message>
        <source>Super User</source>
        <translation>ผู้ใช้ระดับสูงสุด</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>ผู้ดูแลระบบ</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>ผู้ปฏิบัติงาน</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>ลำดับ</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>ชื่อผู้ใช้</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>ประเภท</translation>
    </message>
    <message>
        <source>All User</source>
        <translation>ผู้ใช้ทั้งหมด</translation>
    </message>
</context>
<context>
    <name>Vantic</name>
    <message>
        <source>Control
Panel</source>
        <translation>แผงควบคุม</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>แผงควบคุม</translation>
    </message>
    <message>
        <source>Main
View</source>
        <translation>มุมมองหลัก</translation>
    </message>
    <message>
        <source>Main View</source>
        <translation>มุมมองหลัก</translation>
    </message>
    <message>
        <source>Main View(2)</source>
        <translation>มุมมองหลัก(2)</translation>
    </message>
    <message>
        <source>Main View(3)</source>
        <translation>มุมมองหลัก(3)</translation>
    </message>
    <message>
        <source>Main View(4)</source>
        <translation>มุมมองหลัก(4)</translation>
    </message>
    <message>
        <source>Emap
View</source>
        <translation>มุมมองแผนที่</translation>
    </message>
    <message>
        <source>Emap View</source>
        <translation>มุมมองแผนที่</translation>
    </message>
    <message>
        <source>Event
Search</source>
        <translation>ค้นหาเหตุการณ์</translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation>ค้นหาเหตุการณ์</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>เล่นย้อนหลัง</translation>
    </message>
    <message>
        <source>Camera
Import</source>
        <translation>นำเข้ากล้อง</translation>
    </message>
    <message>
        <source>Camera Import</source>
        <translation>นำเข้ากล้อง</translation>
    </message>
    <message>
        <source>Local
Log Search</source>
        <translation>ค้นหาประวัติในเครื่อง</translation>
    </message>
    <message>
        <source>Local Log Search</source>
        <translation>ค้นหาประวัติภายในเครื่อง</translation>
    </message>
    <message>
        <source>User
Management</source>
        <translation>จัดการผู้ใช้</translation>
    </message>
    <message>
        <source>User Management</source>
        <translation>การจัดการผู้ใช้</translation>
    </message>
    <message>
        <source>Device
Management</source>
        <translation>จัดการอุปกรณ์</translation>
    </message>
    <message>
        <source>Device Management</source>
        <translation>การจัดการอุปกรณ์</translation>
    </message>
    <message>
        <source>Camera
Configuration</source>
        <translation>ตั้งค่ากล้อง</translation>
    </message>
    <message>
        <source>Camera Configuration</source>
        <translation>การตั้งค่ากล้อง</translation>
    </message>
    <message>
        <source>System
Option</source>
        <translation>ตัวเลือกระบบ</translation>
    </message>
    <message>
        <source>System Option</source>
        <translation>ตัวเลือกระบบ</translation>
    </message>
    <message>
        <source>Alarm
Event</source>
        <translation>เหตุการณ์เตือน</translation>
    </message>
    <message>
        <source>Alarm Event</source>
        <translation>เหตุการณ์สัญญาณเตือน</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>หยุดดูภาพสด</translation>
    </message>
    <message>
        <source>Start Preview</source>
        <translation>เริ่มดูภาพสด</translation>
    </message>
    <message>
        <source>Set Armed</source>
        <translation>ตั้งการเฝ้าระวัง</translation>
    </message>
    <message>
        <source>Set Unarmed</source>
        <translation>ยกเลิกการเฝ้าระวัง</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>ดูภาพสด</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>ควบคุม PTZ</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>จับภาพ</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>Playback Remote File</source>
        <translation>เล่นย้อนหลังไฟล์ระยะไกล</translation>
    </message>
    <message>
        <source>Download Remote File</source>
        <translation>ดาวน์โหลดไฟล์ระยะไกล</translation>
    </message>
    <message>
        <source>Remote Record</source>
        <translation>บันทึกระยะไกล</translation>
    </message>
    <message>
        <source>Voice Talk</source>
        <translation>สนทนาด้วยเสียง</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>ซิงค์เวลา</translation>
    </message>
    <message>
        <source>Backup Local Snapshot File</source>
        <translation>สำรองไฟล์ภาพนิ่งภายในเครื่อง</translation>
    </message>
    <message>
        <source>Backup Local Record File</source>
        <translation>สำรองไฟล์บันทึกภายในเครื่อง</translation>
    </message>
    <message>
        <source>Device Parameter Configuration</source>
        <translation>การตั้งค่าพารามิเตอร์อุปกรณ์</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>กระจายเสียง</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>ส่งอีเมล</translation>
    </message>
    <message>
        <source>Set Record Schedule</source>
        <translation>ตั้งค่าตารางบันทึก</translation>
    </message>
    <message>
        <source>Group Management</source>
        <translation>การจัดการกลุ่ม</translation>
    </message>
    <message>
        <source>Close Software</source>
        <translation>ปิดซอฟต์แวร์</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>ตั้งค่าพารามิเตอร์ภายในเครื่อง</translation>
    </message>
    <message>
        <source>Emap Parameter Configuration</source>
        <translation>การตั้งค่าพารามิเตอร์แผนที่อิเล็กทรอนิกส์</translation>
    </message>
    <message>
        <source>Import | Export Configuration File</source>
        <translation>นำเข้า | ส่งออกไฟล์การตั้งค่า</translation>
    </message>
    <message>
        <source>Operator All Logs</source>
        <translation>ดำเนินการกับประวัติทั้งหมด</translation>
    </message>
    <message>
        <source>Operator All Users</source>
        <translation>ดำเนินการกับผู้ใช้ทั้งหมด</translation>
    </message>
    <message>
        <source>Operate TVwall</source>
        <translation>ควบคุมผนังทีวี</translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation>การจัดการเซิร์ฟเวอร์สตรีมมีเดีย</translation>
    </message>
    <message>
        <source>Stream Media Server</source>
        <translation>เซิร์ฟเวอร์สตรีมมีเดีย</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>การจัดการ NVR</translation>
    </message>
    <message>
        <source>Decoder Management</source>
        <translation>การจัดการตัวถอดรหัส</translation>
    </message>
    <message>
        <source>TVwall Parameter Configuration</source>
        <translation>การตั้งค่าพารามิเตอร์ผนังทีวี</translation>
    </message>
    <message>
        <source>NVR number already achieved maximum.</source>
        <translation>จำนวน NVR ถึงขีดจำกัดแล้ว</translation>
    </message>
    <message>
        <source>NVR
Management</source>
        <translation>จัดการ NVR</translation>
    </message>
    <message>
        <source>Stream Media
Server</source>
        <translation>เซิร์ฟเวอร์สตรีม</translation>
    </message>
    <message>
        <source>TV
Wall</source>
        <translation>ผนังทีวี</translation>
    </message>
    <message>
        <source>TV Wall</source>
        <translation>ผนังทีวี</translation>
    </message>
</context>
<context>
    <name>Vantic::CDBExportThread</name>
    <message>
        <source>Failed to export the database, can not operate file. </source>
        <translation>ส่งออกฐานข้อมูลไม่สำเร็จ ไม่สามารถจัดการไฟล์ได้ </translation>
    </message>
    <message>
        <source>Failed to export the database, can not operate dir. </source>
        <translation>ส่งออกฐานข้อมูลไม่สำเร็จ ไม่สามารถจัดการไดเรกทอรีได้ </translation>
    </message>
    <message>
        <source>Failed to export the database, database file does not exist. </source>
        <translation>ส่งออกฐานข้อมูลไม่สำเร็จ ไม่มีไฟล์ฐานข้อมูล </translation>
    </message>
    <message>
        <source>Failed to export the database, database file are not operated. </source>
        <translation>ส่งออกฐานข้อมูลไม่สำเร็จ ไม่ได้จัดการไฟล์ฐานข้อมูล </translation>
    </message>
    <message>
        <source>Failed to export the database, failed to compress database files. Error code: </source>
        <translation>ส่งออกฐานข้อมูลไม่สำเร็จ บีบอัดไฟล์ฐานข้อมูลไม่สำเร็จ รหัสข้อผิดพลาด: </translation>
    </message>
</context>
<context>
    <name>pControlPanelClass</name>
    <message>
        <source>ControlPanelFrame</source>
        <translation>แผงควบคุม</translation>
    </message>
</context>
<context>
    <name>CDeviceCallQueue</name>
    <message>
        <source>The device did not answer.</source>
        <translation>อุปกรณ์ไม่ตอบสนอง</translation>
    </message>
    <message>
        <source>The device is still busy with the cancelled request. Please try again later.</source>
        <translation>อุปกรณ์ยังคงดำเนินการคำขอที่ยกเลิกไปแล้ว โปรดลองอีกครั้งภายหลัง</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>ยกเลิกแล้ว</translation>
    </message>
    <message>
        <source>The device did not answer. The change may still take effect.</source>
        <translation>อุปกรณ์ไม่ตอบสนอง การเปลี่ยนแปลงอาจยังมีผล</translation>
    </message>
    <message>
        <source>Cancelled before the device answered. The change may still take effect.</source>
        <translation>ยกเลิกก่อนที่อุปกรณ์จะตอบสนอง การเปลี่ยนแปลงอาจยังมีผล</translation>
    </message>
    <message>
        <source>The device is still busy with an earlier request. Nothing was sent.</source>
        <translation>อุปกรณ์ยังคงดำเนินการคำขอก่อนหน้า ไม่มีสิ่งใดถูกส่ง</translation>
    </message>
    <message>
        <source>Cancelled. Nothing was sent to the device.</source>
        <translation>ยกเลิกแล้ว ไม่มีสิ่งใดถูกส่งไปยังอุปกรณ์</translation>
    </message>
</context>
<context>
    <name>CDeviceConfig</name>
    <message>
        <source>Login failed!</source>
        <translation>เข้าสู่ระบบไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Device Parameters</source>
        <translation>พารามิเตอร์อุปกรณ์</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>โปรดรอสักครู่...</translation>
    </message>
    <message>
        <source>PTZ Mode</source>
        <translation>โหมด PTZ</translation>
    </message>
    <message>
        <source>Alarm Box Mode</source>
        <translation>โหมดกล่องสัญญาณเตือน</translation>
    </message>
    <message>
        <source>HDD Fault</source>
        <translation>HDD ขัดข้อง</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>เครือข่ายขาดการเชื่อมต่อ</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>การเข้าถึงโดยไม่ได้รับอนุญาต</translation>
    </message>
    <message>
        <source>Pir Alarm</source>
        <translation>สัญญาณเตือน PIR</translation>
    </message>
    <message>
        <source>Wireless Alarm</source>
        <translation>สัญญาณเตือนไร้สาย</translation>
    </message>
    <message>
        <source>Emergency Alarm</source>
        <translation>สัญญาณเตือนฉุกเฉิน</translation>
    </message>
    <message>
        <source>Display device information, </source>
        <translation>แสดงข้อมูลอุปกรณ์ </translation>
    </message>
    <message>
        <source>Configure general parameters of device </source>
        <translation>ตั้งค่าพารามิเตอร์ทั่วไปของอุปกรณ์ </translation>
    </message>
    <message>
        <source>Configure channel parameters of a device </source>
        <translation>ตั้งค่าพารามิเตอร์ช่องของอุปกรณ์ </translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>กำลังอ่าน...</translation>
    </message>
    <message>
        <source>Send:%1kbps</source>
        <translation>ส่ง:%1kbps</translation>
    </message>
    <message>
        <source>Rev:%1kbps</source>
        <translation>รับ:%1kbps</translation>
    </message>
    <message>
        <source>Save failed, Reason:User ID is error.</source>
        <translation>บันทึกไม่สำเร็จ สาเหตุ: ID ผู้ใช้ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Save failed, Reason:No privilege.</source>
        <translation>บันทึกไม่สำเร็จ สาเหตุ: ไม่มีสิทธิ์</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>กำลังบันทึก...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>ข้อผิดพลาด</translation>
    </message>
    <message>
        <source>Save failed! Error item:</source>
        <translation>บันทึกไม่สำเร็จ! รายการที่ผิดพลาด:</translation>
    </message>
    <message>
        <source>IPC Password </source>
        <translation>รหัสผ่าน IPC </translation>
    </message>
    <message>
        <source>IPC NetConfig </source>
        <translation>การตั้งค่าเครือข่าย IPC </translation>
    </message>
    <message>
        <source>Channels </source>
        <translation>ช่อง </translation>
    </message>
    <message>
        <source>General </source>
        <translation>ทั่วไป </translation>
    </message>
    <message>
        <source>Scaling parameters,device does not support</source>
        <translation>พารามิเตอร์มาตราส่วน อุปกรณ์ไม่รองรับ</translation>
    </message>
    <message>
        <source>Scaling parameters</source>
        <translation>พารามิเตอร์มาตราส่วน</translation>
    </message>
    <message>
        <source>Synronous </source>
        <translation>การซิงค์ </translation>
    </message>
    <message>
        <source>Custom Protocol Manage</source>
        <translation>จัดการโปรโตคอลแบบกำหนดเอง</translation>
    </message>
    <message>
        <source>Poe IP</source>
        <translation>PoE IP</translation>
    </message>
    <message>
        <source>Network </source>
        <translation>เครือข่าย </translation>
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
        <translation>เวลาออมแสง </translation>
    </message>
    <message>
        <source>Email </source>
        <translation>อีเมล </translation>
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
        <translation>การลดเฟรม HDD</translation>
    </message>
    <message>
        <source>DDNS </source>
        <translation>DDNS </translation>
    </message>
    <message>
        <source>Alarm In </source>
        <translation>อินพุตสัญญาณเตือน </translation>
    </message>
    <message>
        <source>Alarm Out </source>
        <translation>เอาต์พุตสัญญาณเตือน </translation>
    </message>
    <message>
        <source>Other Alarm</source>
        <translation>สัญญาณเตือนอื่นๆ</translation>
    </message>
    <message>
        <source>User </source>
        <translation>ผู้ใช้ </translation>
    </message>
    <message>
        <source>HDD </source>
        <translation>HDD </translation>
    </message>
    <message>
        <source>eSATA/miniSAS Config </source>
        <translation>การตั้งค่า eSATA/miniSAS </translation>
    </message>
    <message>
        <source>Storage Mode </source>
        <translation>โหมดจัดเก็บ </translation>
    </message>
    <message>
        <source>NFS </source>
        <translation>NFS </translation>
    </message>
    <message>
        <source>HDD Group </source>
        <translation>กลุ่ม HDD </translation>
    </message>
    <message>
        <source>HDD Quota </source>
        <translation>โควตา HDD </translation>
    </message>
    <message>
        <source>Exception </source>
        <translation>ความผิดปกติ </translation>
    </message>
    <message>
        <source>Other </source>
        <translation>อื่นๆ </translation>
    </message>
    <message>
        <source>Holiday </source>
        <translation>วันหยุด </translation>
    </message>
    <message>
        <source>ZeroCamera</source>
        <translation>กล้องช่องศูนย์</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
        <translation>บันทึกสำเร็จ พารามิเตอร์จะมีผลหลังจากรีบูตอุปกรณ์ ต้องการรีบูตตอนนี้หรือไม่?</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>บันทึกสำเร็จ</translation>
    </message>
    <message>
        <source>The parameters will take effect after rebooting device, reboot now?</source>
        <translation>พารามิเตอร์จะมีผลหลังจากรีบูตอุปกรณ์ ต้องการรีบูตตอนนี้หรือไม่?</translation>
    </message>
    <message>
        <source>Save settings successful. Device is rebooting now...</source>
        <translation>บันทึกการตั้งค่าสำเร็จ อุปกรณ์กำลังรีบูต...</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>รีบูตไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>Rebooting...</source>
        <translation>กำลังรีบูต...</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>รีบูตสำเร็จ</translation>
    </message>
    <message>
        <source>Device No. range is 1-255.</source>
        <translation>หมายเลขอุปกรณ์อยู่ในช่วง 1-255</translation>
    </message>
    <message>
        <source>Device name cannot be empty.</source>
        <translation>ชื่ออุปกรณ์ต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>ที่อยู่ IP ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Device port range is 2000-65535.</source>
        <translation>พอร์ตอุปกรณ์อยู่ในช่วง 2000-65535</translation>
    </message>
    <message>
        <source>Subnet mask address cannot be empty.</source>
        <translation>ที่อยู่ซับเน็ตมาสก์ต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Subnet mask address is not correct.</source>
        <translation>ที่อยู่ซับเน็ตมาสก์ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Default gateway cannot be empty.</source>
        <translation>เกตเวย์เริ่มต้นต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Default gateway is not correct.</source>
        <translation>เกตเวย์เริ่มต้นไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Multicast address is not correct.</source>
        <translation>ที่อยู่มัลติคาสต์ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Http port range is 1-65535.</source>
        <translation>พอร์ต HTTP อยู่ในช่วง 1-65535</translation>
    </message>
    <message>
        <source>Rtsp port range should be 554 or 1024-65535.</source>
        <translation>พอร์ต RTSP ต้องเป็น 554 หรือ 1024-65535</translation>
    </message>
    <message>
        <source>MTU ranges from 500 to 9676.</source>
        <translation>MTU อยู่ในช่วง 500 ถึง 9676</translation>
    </message>
    <message>
        <source>The month of DST start time and end time are the same. Operation failed.</source>
        <translation>เดือนของเวลาเริ่มต้นและเวลาสิ้นสุดของเวลาออมแสงเป็นเดือนเดียวกัน ดำเนินการไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Do you want to exit the modified settings?</source>
        <translation>คุณต้องการออกโดยไม่บันทึกการตั้งค่าที่แก้ไขหรือไม่?</translation>
    </message>
    <message>
        <source>Do you want to save the modified settings?</source>
        <translation>คุณต้องการบันทึกการตั้งค่าที่แก้ไขหรือไม่?</translation>
    </message>
    <message>
        <source>Off Line</source>
        <translation>ออฟไลน์</translation>
    </message>
    <message>
        <source>Wireless Alarm %1</source>
        <translation>สัญญาณเตือนไร้สาย %1</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>ภายในเครื่อง</translation>
    </message>
    <message>
        <source>Device No. ranges from 1 to 255.</source>
        <translation>หมายเลขอุปกรณ์อยู่ในช่วง 1 ถึง 255</translation>
    </message>
    <message>
        <source>No</source>
        <translation>ไม่ใช่</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>ใช่</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>ปิดใช้งาน</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>เปิดใช้งาน</translation>
    </message>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>พอร์ตอุปกรณ์อยู่ในช่วง 2000 ถึง 65535</translation>
    </message>
    <message>
        <source>Http port ranges from 1 to 65535.</source>
        <translation>พอร์ต HTTP อยู่ในช่วง 1 ถึง 65535</translation>
    </message>
    <message>
        <source>Rtsp port ranges from 1024 to 65535 or 554.</source>
        <translation>พอร์ต RTSP อยู่ในช่วง 1024 ถึง 65535 หรือ 554</translation>
    </message>
    <message>
        <source>10M Half-Dup</source>
        <translation>10M ฮาล์ฟดูเพล็กซ์</translation>
    </message>
    <message>
        <source>10M Full-Dup</source>
        <translation>10M ฟูลดูเพล็กซ์</translation>
    </message>
    <message>
        <source>100M Half-Dup</source>
        <translation>100M ฮาล์ฟดูเพล็กซ์</translation>
    </message>
    <message>
        <source>100M Full-Dup</source>
        <translation>100M ฟูลดูเพล็กซ์</translation>
    </message>
    <message>
        <source>10M/100M/1000M Auto</source>
        <translation>10M/100M/1000M อัตโนมัติ</translation>
    </message>
    <message>
        <source>1000M Full-Dup</source>
        <translation>1000M ฟูลดูเพล็กซ์</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>กำหนดเอง</translation>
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
        <translation>5 วินาที</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10 วินาที</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30 วินาที</translation>
    </message>
    <message>
        <source>1m</source>
        <translation>1 นาที</translation>
    </message>
    <message>
        <source>2m</source>
        <translation>2 นาที</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5 นาที</translation>
    </message>
    <message>
        <source>10m</source>
        <translation>10 นาที</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>ด้วยตนเอง</translation>
    </message>
    <message>
        <source>HDD Full</source>
        <translation>HDD เต็ม</translation>
    </message>
    <message>
        <source>IP Address Conflict</source>
        <translation>ที่อยู่ IP ซ้ำกัน</translation>
    </message>
    <message>
        <source>Video Out Standard Mismatch</source>
        <translation>มาตรฐานเอาต์พุตวิดีโอไม่ตรงกัน</translation>
    </message>
    <message>
        <source>Video Signal Exception</source>
        <translation>สัญญาณวิดีโอผิดปกติ</translation>
    </message>
    <message>
        <source>Record | Capture Exception</source>
        <translation>บันทึก | จับภาพผิดปกติ</translation>
    </message>
    <message>
        <source>Array Exception</source>
        <translation>อาร์เรย์ผิดปกติ</translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch</source>
        <translation>ความละเอียดอินพุต/การบันทึกไม่ตรงกัน</translation>
    </message>
    <message>
        <source>All</source>
        <translation>ทั้งหมด</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>ปลดล็อกแล้ว</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>ล็อกแล้ว</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>ปกติ</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>การเคลื่อนไหว</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>สัญญาณเตือน</translation>
    </message>
    <message>
        <source>Alarm | Motion</source>
        <translation>สัญญาณเตือน | การเคลื่อนไหว</translation>
    </message>
    <message>
        <source>Alarm &amp; Motion</source>
        <translation>สัญญาณเตือนและการเคลื่อนไหว</translation>
    </message>
    <message>
        <source>Continuous Capture</source>
        <translation>จับภาพต่อเนื่อง</translation>
    </message>
    <message>
        <source>PIR Alarm</source>
        <translation>สัญญาณเตือน PIR</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>จับภาพ</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>ชื่อไฟล์</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>ขนาด</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>เวลาเริ่มต้น</translation>
    </message>
    <message>
        <source>Stop Time</source>
        <translation>เวลาสิ้นสุด</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>สถานะ</translation>
    </message>
    <message>
        <source>View</source>
        <translation>ดู</translation>
    </message>
    <message>
        <source>By Type</source>
        <translation>ตามประเภท</translation>
    </message>
    <message>
        <source>By Time</source>
        <translation>ตามเวลา</translation>
    </message>
    <message>
        <source>By Type and Time</source>
        <translation>ตามประเภทและเวลา</translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation>เวลาดำเนินการ</translation>
    </message>
    <message>
        <source>Major Type</source>
        <translation>ประเภทหลัก</translation>
    </message>
    <message>
        <source>Minor Type</source>
        <translation>ประเภทย่อย</translation>
    </message>
    <message>
        <source>Remote Operator</source>
        <translation>ผู้ปฏิบัติงานระยะไกล</translation>
    </message>
    <message>
        <source>Local Operator</source>
        <translation>ผู้ปฏิบัติงานภายในเครื่อง</translation>
    </message>
    <message>
        <source>Remote Host Address</source>
        <translation>ที่อยู่โฮสต์ระยะไกล</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>ชื่อช่อง</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>คำอธิบาย</translation>
    </message>
    <message>
        <source>30m</source>
        <translation>30 นาที</translation>
    </message>
    <message>
        <source>60m</source>
        <translation>60 นาที</translation>
    </message>
    <message>
        <source>90m</source>
        <translation>90 นาที</translation>
    </message>
    <message>
        <source>120m</source>
        <translation>120 นาที</translation>
    </message>
    <message>
        <source>None</source>
        <translation>ไม่มี</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>คี่</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>คู่</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>ซอฟต์แวร์</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>ฮาร์ดแวร์</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>แผงควบคุม</translation>
    </message>
    <message>
        <source>Transparent Channel</source>
        <translation>ช่องโปร่งใส</translation>
    </message>
    <message>
        <source>Open Upgrade File</source>
        <translation>เปิดไฟล์อัปเกรด</translation>
    </message>
    <message>
        <source>Upgrade Files</source>
        <translation>ไฟล์อัปเกรด</translation>
    </message>
    <message>
        <source>HDD No.</source>
        <translation>หมายเลข HDD</translation>
    </message>
    <message>
        <source>Disk Driver</source>
        <translation>ไดรฟ์ดิสก์</translation>
    </message>
    <message>
        <source>Capacity(MB)</source>
        <translation>ความจุ(MB)</translation>
    </message>
    <message>
        <source>Free Space(MB)</source>
        <translation>พื้นที่ว่าง(MB)</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>ประเภท</translation>
    </message>
    <message>
        <source>HDD Array No.</source>
        <translation>หมายเลขกลุ่ม HDD</translation>
    </message>
    <message>
        <source>Attribute</source>
        <translation>คุณสมบัติ</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>ชื่อผู้ใช้</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>ลำดับความสำคัญ</translation>
    </message>
    <message>
        <source> IP Address</source>
        <translation> ที่อยู่ IP</translation>
    </message>
    <message>
        <source> Physical Address</source>
        <translation> ที่อยู่ทางกายภาพ</translation>
    </message>
    <message>
        <source>%1Kbps</source>
        <translation>%1Kbps</translation>
    </message>
    <message>
        <source>Full Frame</source>
        <translation>เต็มเฟรม</translation>
    </message>
    <message>
        <source>No Switch</source>
        <translation>ไม่สลับ</translation>
    </message>
    <message>
        <source>20s</source>
        <translation>20 วินาที</translation>
    </message>
    <message>
        <source>60s</source>
        <translation>60 วินาที</translation>
    </message>
    <message>
        <source>120s</source>
        <translation>120 วินาที</translation>
    </message>
    <message>
        <source>300s</source>
        <translation>300 วินาที</translation>
    </message>
    <message>
        <source>Device port ranges from 0 to 65535.</source>
        <translation>พอร์ตอุปกรณ์อยู่ในช่วง 0 ถึง 65535</translation>
    </message>
    <message>
        <source>including device type, channel number, HDD number, etc.</source>
        <translation>รวมถึงประเภทอุปกรณ์ จำนวนช่อง จำนวน HDD เป็นต้น</translation>
    </message>
    <message>
        <source>(e.g., device name, device number, etc.).</source>
        <translation>(เช่น ชื่ออุปกรณ์ หมายเลขอุปกรณ์ เป็นต้น)</translation>
    </message>
    <message>
        <source>(e.g., enable/disable analog camera, add/modify/delete IP camera, etc.).</source>
        <translation>(เช่น เปิด/ปิดใช้กล้องแอนะล็อก เพิ่ม/แก้ไข/ลบกล้อง IP เป็นต้น)</translation>
    </message>
    <message>
        <source>Configure network parameters </source>
        <translation>ตั้งค่าพารามิเตอร์เครือข่าย </translation>
    </message>
    <message>
        <source>(e.g., IP address, port, etc.).</source>
        <translation>(เช่น ที่อยู่ IP พอร์ต เป็นต้น)</translation>
    </message>
    <message>
        <source>Configure alarm input/output parameters </source>
        <translation>ตั้งค่าพารามิเตอร์อินพุต/เอาต์พุตสัญญาณเตือน </translation>
    </message>
    <message>
        <source>(e.g., alarm triggered actions, arming schedule of alarm input/output, etc.).</source>
        <translation>(เช่น การทำงานเมื่อเกิดสัญญาณเตือน ตารางเวลาเฝ้าระวังของอินพุต/เอาต์พุตสัญญาณเตือน เป็นต้น)</translation>
    </message>
    <message>
        <source>Add, modify and delete the user.</source>
        <translation>เพิ่ม แก้ไข และลบผู้ใช้</translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation>กำหนดสิทธิ์การทำงานให้ผู้ใช้แต่ละคน</translation>
    </message>
    <message>
        <source>Configure HDD parameters.</source>
        <translation>ตั้งค่าพารามิเตอร์ HDD</translation>
    </message>
    <message>
        <source>Configure the device exception triggered actions for each exception type.</source>
        <translation>ตั้งค่าการทำงานเมื่ออุปกรณ์ผิดปกติสำหรับความผิดปกติแต่ละประเภท</translation>
    </message>
    <message>
        <source>Search and view the record files of a device.</source>
        <translation>ค้นหาและดูไฟล์บันทึกของอุปกรณ์</translation>
    </message>
    <message>
        <source>Search and view logs.</source>
        <translation>ค้นหาและดูประวัติ</translation>
    </message>
    <message>
        <source>Configure other parameters. </source>
        <translation>ตั้งค่าพารามิเตอร์อื่นๆ </translation>
    </message>
    <message>
        <source>Zero channel settings.</source>
        <translation>การตั้งค่าช่องศูนย์</translation>
    </message>
    <message>
        <source>Holiday settings.</source>
        <translation>การตั้งค่าวันหยุด</translation>
    </message>
    <message>
        <source>Network Resource Usage.</source>
        <translation>การใช้ทรัพยากรเครือข่าย</translation>
    </message>
    <message>
        <source>Configure ATM parameters.</source>
        <translation>ตั้งค่าพารามิเตอร์ ATM</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>ความผิดปกติ</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>การทำงาน</translation>
    </message>
    <message>
        <source>Normal Status</source>
        <translation>สถานะปกติ</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>ยังไม่ฟอร์แมต</translation>
    </message>
    <message>
        <source>SMART State</source>
        <translation>สถานะ SMART</translation>
    </message>
    <message>
        <source>Unmatched</source>
        <translation>ไม่ตรงกัน</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>พักเครื่อง</translation>
    </message>
    <message>
        <source>Normal and Scalable</source>
        <translation>ปกติและขยายได้</translation>
    </message>
    <message>
        <source>No HDD Found </source>
        <translation>ไม่พบ HDD </translation>
    </message>
    <message>
        <source>Active</source>
        <translation>ทำงาน</translation>
    </message>
    <message>
        <source>Hibernation</source>
        <translation>ไฮเบอร์เนต</translation>
    </message>
    <message>
        <source>Hibernation Error</source>
        <translation>ไฮเบอร์เนตผิดพลาด</translation>
    </message>
    <message>
        <source>Formatting HDD </source>
        <translation>กำลังฟอร์แมต HDD </translation>
    </message>
    <message>
        <source>Read-Write</source>
        <translation>อ่าน-เขียน</translation>
    </message>
    <message>
        <source>Redundant Disk</source>
        <translation>ดิสก์สำรองซ้ำซ้อน</translation>
    </message>
    <message>
        <source>Read-only Disk</source>
        <translation>ดิสก์อ่านอย่างเดียว</translation>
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
        <translation>ดิสก์เสมือน</translation>
    </message>
    <message>
        <source>HDD Group Attribute</source>
        <translation>คุณสมบัติกลุ่ม HDD</translation>
    </message>
    <message>
        <source>Quota</source>
        <translation>โควตา</translation>
    </message>
    <message>
        <source>Draw Frame</source>
        <translation>การลดเฟรม</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>กลุ่ม</translation>
    </message>
    <message>
        <source>Raid Switch</source>
        <translation>สลับ RAID</translation>
    </message>
    <message>
        <source>Switch of the raid will take effect after rebooting device and it will close the config window, are you sure you want to continue?</source>
        <translation>การสลับ RAID จะมีผลหลังจากรีบูตอุปกรณ์ และจะปิดหน้าต่างการตั้งค่า คุณแน่ใจหรือไม่ว่าต้องการดำเนินการต่อ?</translation>
    </message>
    <message>
        <source>Failed to save RAID information!</source>
        <translation>บันทึกข้อมูล RAID ไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Delete invalid disks failed.</source>
        <translation>ลบดิสก์ที่ใช้งานไม่ได้ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Delete invalid disks successful.</source>
        <translation>ลบดิสก์ที่ใช้งานไม่ได้สำเร็จ</translation>
    </message>
    <message>
        <source>Please select one disk at least.</source>
        <translation>โปรดเลือกดิสก์อย่างน้อยหนึ่งลูก</translation>
    </message>
    <message>
        <source>Format HDD</source>
        <translation>ฟอร์แมต HDD</translation>
    </message>
    <message>
        <source>Are you sure you want to format selected HDD?</source>
        <translation>คุณแน่ใจหรือไม่ว่าต้องการฟอร์แมต HDD ที่เลือก?</translation>
    </message>
    <message>
        <source>Format Completed</source>
        <translation>ฟอร์แมตเสร็จสมบูรณ์</translation>
    </message>
    <message>
        <source>HDD formatting succeed. This will take effect after rebooting device, reboot now?</source>
        <translation>ฟอร์แมต HDD สำเร็จ จะมีผลหลังจากรีบูตอุปกรณ์ ต้องการรีบูตตอนนี้หรือไม่?</translation>
    </message>
    <message>
        <source>HDD formatting succeed.</source>
        <translation>ฟอร์แมต HDD สำเร็จ</translation>
    </message>
    <message>
        <source>Device not support UPnP config.</source>
        <translation>อุปกรณ์ไม่รองรับการตั้งค่า UPnP</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>อัตโนมัติ</translation>
    </message>
    <message>
        <source>Main CVBS</source>
        <translation>CVBS หลัก</translation>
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
        <translation>กล้อง </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>กล้อง IP </translation>
    </message>
    <message>
        <source>Channel number already achieved maximum.</source>
        <translation>จำนวนช่องถึงขีดจำกัดแล้ว</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>ลบช่อง</translation>
    </message>
    <message>
        <source>Are you sure you want to delete channel?</source>
        <translation>คุณแน่ใจหรือไม่ว่าต้องการลบช่อง?</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>กำหนดเอง</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>อินพุตสัญญาณเตือน</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>เอาต์พุตสัญญาณเตือน</translation>
    </message>
    <message>
        <source>Motion Detection Starts</source>
        <translation>เริ่มตรวจจับการเคลื่อนไหว</translation>
    </message>
    <message>
        <source>Motion Detection Stops</source>
        <translation>หยุดตรวจจับการเคลื่อนไหว</translation>
    </message>
    <message>
        <source>Video Tampering Starts</source>
        <translation>เริ่มการปิดบังวิดีโอ</translation>
    </message>
    <message>
        <source>Video Tampering Stops</source>
        <translation>สิ้นสุดการปิดบังวิดีโอ</translation>
    </message>
    <message>
        <source>Wireless Alarm Starts</source>
        <translation>เริ่มสัญญาณเตือนไร้สาย</translation>
    </message>
    <message>
        <source>Wireless Alarm Stops</source>
        <translation>สิ้นสุดสัญญาณเตือนไร้สาย</translation>
    </message>
    <message>
        <source>Pir Alarm Starts</source>
        <translation>เริ่มสัญญาณเตือน PIR</translation>
    </message>
    <message>
        <source>Pir Alarm Stops</source>
        <translation>สิ้นสุดสัญญาณเตือน PIR</translation>
    </message>
    <message>
        <source>Emergency Alarm Starts</source>
        <translation>เริ่มสัญญาณเตือนฉุกเฉิน</translation>
    </message>
    <message>
        <source>Emergency Alarm Stops</source>
        <translation>สิ้นสุดสัญญาณเตือนฉุกเฉิน</translation>
    </message>
    <message>
        <source>Intelligent Alarm Starts</source>
        <translation>เริ่มสัญญาณเตือนอัจฉริยะ</translation>
    </message>
    <message>
        <source>Intelligent Alarm Stops</source>
        <translation>สิ้นสุดสัญญาณเตือนอัจฉริยะ</translation>
    </message>
    <message>
        <source>IP Channel Alarm Starts</source>
        <translation>เริ่มสัญญาณเตือนช่อง IP</translation>
    </message>
    <message>
        <source>IP Channel Alarm Stops</source>
        <translation>สิ้นสุดสัญญาณเตือนช่อง IP</translation>
    </message>
    <message>
        <source>Signal Lost</source>
        <translation>สัญญาณหาย</translation>
    </message>
    <message>
        <source>DCD Lost</source>
        <translation>DCD หาย</translation>
    </message>
    <message>
        <source>Record Fault</source>
        <translation>การบันทึกขัดข้อง</translation>
    </message>
    <message>
        <source>IPC Link Disconnect</source>
        <translation>การเชื่อมต่อ IPC ขาด</translation>
    </message>
    <message>
        <source>Video Input Exception</source>
        <translation>อินพุตวิดีโอผิดปกติ</translation>
    </message>
    <message>
        <source>IP camera has duplicated IP address</source>
        <translation>กล้อง IP มีที่อยู่ IP ซ้ำกัน</translation>
    </message>
    <message>
        <source>Capture Error</source>
        <translation>จับภาพผิดพลาด</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>เปิดเครื่อง</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>ปิดเครื่อง</translation>
    </message>
    <message>
        <source>Illegal Shutdown</source>
        <translation>ปิดเครื่องผิดวิธี</translation>
    </message>
    <message>
        <source>Local Reboot Device</source>
        <translation>รีบูตอุปกรณ์ภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Login</source>
        <translation>เข้าสู่ระบบภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Logout</source>
        <translation>ออกจากระบบภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Settings</source>
        <translation>ตั้งค่าภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Playback by File</source>
        <translation>เล่นย้อนหลังตามไฟล์ภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Playback by Time</source>
        <translation>เล่นย้อนหลังตามเวลาภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Start Recording</source>
        <translation>เริ่มบันทึกภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Stop Recording</source>
        <translation>หยุดบันทึกภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local PTZ Control</source>
        <translation>ควบคุม PTZ ภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Preview</source>
        <translation>ดูภาพสดภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Time Configuration</source>
        <translation>ตั้งค่าเวลาภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Upgrade</source>
        <translation>อัปเกรดภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Export Recording Files</source>
        <translation>ส่งออกไฟล์บันทึกภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Formating HDD</source>
        <translation>ฟอร์แมต HDD ภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Export Config File</source>
        <translation>ส่งออกไฟล์การตั้งค่าภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Import Config File</source>
        <translation>นำเข้าไฟล์การตั้งค่าภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Backup File</source>
        <translation>สำรองไฟล์ภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Lock Recording Files</source>
        <translation>ล็อกไฟล์บันทึกภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Unlock Recording Files</source>
        <translation>ปลดล็อกไฟล์บันทึกภายในเครื่อง</translation>
    </message>
    <message>
        <source>Manually Clear and Trigger Alarm Locally</source>
        <translation>ล้างและทริกเกอร์สัญญาณเตือนด้วยตนเองภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Add IPC</source>
        <translation>เพิ่ม IPC ภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Delete IPC</source>
        <translation>ลบ IPC ภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Configure IPC</source>
        <translation>ตั้งค่า IPC ภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Start Backup</source>
        <translation>เริ่มสำรองข้อมูลภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Stop Backup</source>
        <translation>หยุดสำรองข้อมูลภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Backup Start Time</source>
        <translation>เวลาเริ่มสำรองข้อมูลภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Backup End Time</source>
        <translation>เวลาสิ้นสุดสำรองข้อมูลภายในเครื่อง</translation>
    </message>
    <message>
        <source>Add Local Net Disk</source>
        <translation>เพิ่มดิสก์เครือข่ายภายในเครื่อง</translation>
    </message>
    <message>
        <source>Delete Local Net Disk</source>
        <translation>ลบดิสก์เครือข่ายภายในเครื่อง</translation>
    </message>
    <message>
        <source>Configure Local Net Disk</source>
        <translation>ตั้งค่าดิสก์เครือข่ายภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Set Auto-Rebuild</source>
        <translation>ตั้งค่าสร้างใหม่อัตโนมัติภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Config Hot-Spare Disk</source>
        <translation>ตั้งค่าดิสก์ฮอตสแปร์ภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Create Array</source>
        <translation>สร้างอาร์เรย์ภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Delete Array</source>
        <translation>ลบอาร์เรย์ภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Migrate Array</source>
        <translation>ย้ายอาร์เรย์ภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Rebuild Array</source>
        <translation>สร้างอาร์เรย์ใหม่ภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Quick Config</source>
        <translation>ตั้งค่าด่วนภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Create Virtual Disk</source>
        <translation>สร้างดิสก์เสมือนภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Delete Virtual Disk</source>
        <translation>ลบดิสก์เสมือนภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Repair Virtual Disk</source>
        <translation>ซ่อมแซมดิสก์เสมือนภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Expand Virtual Disk</source>
        <translation>ขยายดิสก์เสมือนภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local RAID Adapter Upgrade</source>
        <translation>อัปเกรดอะแดปเตอร์ RAID ภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Operation: Restore Password</source>
        <translation>การทำงานภายในเครื่อง: คืนค่ารหัสผ่าน</translation>
    </message>
    <message>
        <source>Local Operation: Export Picture File</source>
        <translation>การทำงานภายในเครื่อง: ส่งออกไฟล์ภาพ</translation>
    </message>
    <message>
        <source>Local Operation: Start Capture</source>
        <translation>การทำงานภายในเครื่อง: เริ่มจับภาพ</translation>
    </message>
    <message>
        <source>Local Operation: Stop Capture</source>
        <translation>การทำงานภายในเครื่อง: หยุดจับภาพ</translation>
    </message>
    <message>
        <source>Local Operation: Operate Label</source>
        <translation>การทำงานภายในเครื่อง: จัดการป้ายกำกับ</translation>
    </message>
    <message>
        <source>Remote Login</source>
        <translation>เข้าสู่ระบบระยะไกล</translation>
    </message>
    <message>
        <source>Remote Logout</source>
        <translation>ออกจากระบบระยะไกล</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>เริ่มบันทึกระยะไกล</translation>
    </message>
    <message>
        <source>Stop Start Recording</source>
        <translation>หยุดการบันทึกที่เริ่มไว้</translation>
    </message>
    <message>
        <source>Establish Transparent Channel</source>
        <translation>สร้างช่องโปร่งใส</translation>
    </message>
    <message>
        <source>Disconnect Transparent Channel</source>
        <translation>ตัดการเชื่อมต่อช่องโปร่งใส</translation>
    </message>
    <message>
        <source>Get Parameters Remotely</source>
        <translation>รับพารามิเตอร์ระยะไกล</translation>
    </message>
    <message>
        <source>Set Parameters Remotely</source>
        <translation>ตั้งค่าพารามิเตอร์ระยะไกล</translation>
    </message>
    <message>
        <source>Get Status Remotely</source>
        <translation>รับสถานะระยะไกล</translation>
    </message>
    <message>
        <source>Arm Software Remotely</source>
        <translation>ตั้งการเฝ้าระวังระยะไกล</translation>
    </message>
    <message>
        <source>Disarm Software Remotely</source>
        <translation>ยกเลิกการเฝ้าระวังระยะไกล</translation>
    </message>
    <message>
        <source>Remote Reboot</source>
        <translation>รีบูตระยะไกล</translation>
    </message>
    <message>
        <source>Voice Talking Starts</source>
        <translation>เริ่มสนทนาด้วยเสียง</translation>
    </message>
    <message>
        <source>Voice Talking Ends</source>
        <translation>สิ้นสุดสนทนาด้วยเสียง</translation>
    </message>
    <message>
        <source>Remote Upgrade</source>
        <translation>อัปเกรดระยะไกล</translation>
    </message>
    <message>
        <source>Playback by File Remotely</source>
        <translation>เล่นย้อนหลังตามไฟล์ระยะไกล</translation>
    </message>
    <message>
        <source>Playback by Time Remotely</source>
        <translation>เล่นย้อนหลังตามเวลาระยะไกล</translation>
    </message>
    <message>
        <source>PTZ Control Remotely</source>
        <translation>ควบคุม PTZ ระยะไกล</translation>
    </message>
    <message>
        <source>Remote Format HDD</source>
        <translation>ฟอร์แมต HDD ระยะไกล</translation>
    </message>
    <message>
        <source>Remote Shutdown</source>
        <translation>ปิดเครื่องระยะไกล</translation>
    </message>
    <message>
        <source>Remote Lock File</source>
        <translation>ล็อกไฟล์ระยะไกล</translation>
    </message>
    <message>
        <source>Remote Unlock File</source>
        <translation>ปลดล็อกไฟล์ระยะไกล</translation>
    </message>
    <message>
        <source>Remote Export Config File</source>
        <translation>ส่งออกไฟล์การตั้งค่าระยะไกล</translation>
    </message>
    <message>
        <source>Remote Import Config File</source>
        <translation>นำเข้าไฟล์การตั้งค่าระยะไกล</translation>
    </message>
    <message>
        <source>Export Recording Files Remotely</source>
        <translation>ส่งออกไฟล์บันทึกระยะไกล</translation>
    </message>
    <message>
        <source>Remote Manual Alarm</source>
        <translation>สัญญาณเตือนด้วยตนเองระยะไกล</translation>
    </message>
    <message>
        <source>Remote Add IPC</source>
        <translation>เพิ่ม IPC ระยะไกล</translation>
    </message>
    <message>
        <source>Remote Delete IPC</source>
        <translation>ลบ IPC ระยะไกล</translation>
    </message>
    <message>
        <source>Remote Configure IPC</source>
        <translation>ตั้งค่า IPC ระยะไกล</translation>
    </message>
    <message>
        <source>Intelligent LIB Restart</source>
        <translation>รีสตาร์ตไลบรารีอัจฉริยะ</translation>
    </message>
    <message>
        <source>Add Net Disk Remotely</source>
        <translation>เพิ่มดิสก์เครือข่ายระยะไกล</translation>
    </message>
    <message>
        <source>Delete Net Disk Remotely</source>
        <translation>ลบดิสก์เครือข่ายระยะไกล</translation>
    </message>
    <message>
        <source>Configure Net Disk Remotely</source>
        <translation>ตั้งค่าดิสก์เครือข่ายระยะไกล</translation>
    </message>
    <message>
        <source>Remote Set Auto-Rebuild</source>
        <translation>ตั้งค่าสร้างใหม่อัตโนมัติระยะไกล</translation>
    </message>
    <message>
        <source>Remote Config Hot-Spare Disk</source>
        <translation>ตั้งค่าดิสก์ฮอตสแปร์ระยะไกล</translation>
    </message>
    <message>
        <source>Remote Create Array</source>
        <translation>สร้างอาร์เรย์ระยะไกล</translation>
    </message>
    <message>
        <source>Remote Delete Array</source>
        <translation>ลบอาร์เรย์ระยะไกล</translation>
    </message>
    <message>
        <source>Remote Migrate Array</source>
        <translation>ย้ายอาร์เรย์ระยะไกล</translation>
    </message>
    <message>
        <source>Remote Rebuild Array</source>
        <translation>สร้างอาร์เรย์ใหม่ระยะไกล</translation>
    </message>
    <message>
        <source>Remote Quick Config</source>
        <translation>ตั้งค่าด่วนระยะไกล</translation>
    </message>
    <message>
        <source>Remote Create Virtual Disk</source>
        <translation>สร้างดิสก์เสมือนระยะไกล</translation>
    </message>
    <message>
        <source>Remote Delete Virtual Disk</source>
        <translation>ลบดิสก์เสมือนระยะไกล</translation>
    </message>
    <message>
        <source>Remote Repair Virtual Disk</source>
        <translation>ซ่อมแซมดิสก์เสมือนระยะไกล</translation>
    </message>
    <message>
        <source>Remote Expand Virtual Disk</source>
        <translation>ขยายดิสก์เสมือนระยะไกล</translation>
    </message>
    <message>
        <source>Remote RAID Adapter Upgrade</source>
        <translation>อัปเกรดอะแดปเตอร์ RAID ระยะไกล</translation>
    </message>
    <message>
        <source>Remote Operation: Export Picture File</source>
        <translation>การทำงานระยะไกล: ส่งออกไฟล์ภาพ</translation>
    </message>
    <message>
        <source>Remote Operation: Start Capture</source>
        <translation>การทำงานระยะไกล: เริ่มจับภาพ</translation>
    </message>
    <message>
        <source>Remote Operation: Stop Capture</source>
        <translation>การทำงานระยะไกล: หยุดจับภาพ</translation>
    </message>
    <message>
        <source>Remote Operation: Operate Tag</source>
        <translation>การทำงานระยะไกล: จัดการแท็ก</translation>
    </message>
    <message>
        <source>HDD Information</source>
        <translation>ข้อมูล HDD</translation>
    </message>
    <message>
        <source>SMART Information</source>
        <translation>ข้อมูล SMART</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>เริ่มบันทึก</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>หยุดบันทึก</translation>
    </message>
    <message>
        <source>Recording Timeout</source>
        <translation>การบันทึกหมดเวลา</translation>
    </message>
    <message>
        <source>Device Connect the front-end(IPC,etc.)</source>
        <translation>อุปกรณ์เชื่อมต่อกับอุปกรณ์ปลายทาง (IPC ฯลฯ)</translation>
    </message>
    <message>
        <source>Device Disconnect the front-end(IPC,etc.)</source>
        <translation>อุปกรณ์ตัดการเชื่อมต่อจากอุปกรณ์ปลายทาง (IPC ฯลฯ)</translation>
    </message>
    <message>
        <source>Network HDD Information</source>
        <translation>ข้อมูล HDD เครือข่าย</translation>
    </message>
    <message>
        <source>Raid Information</source>
        <translation>ข้อมูล RAID</translation>
    </message>
    <message>
        <source>Start Capture</source>
        <translation>เริ่มจับภาพ</translation>
    </message>
    <message>
        <source>Stop Capture</source>
        <translation>หยุดจับภาพ</translation>
    </message>
    <message>
        <source>Delete Expired Picture Files</source>
        <translation>ลบไฟล์ภาพที่หมดอายุ</translation>
    </message>
    <message>
        <source>The start time should be earlier than end time.</source>
        <translation>เวลาเริ่มต้นต้องก่อนเวลาสิ้นสุด</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>กำลังค้นหา...</translation>
    </message>
    <message>
        <source>No query file privilege.</source>
        <translation>ไม่มีสิทธิ์ค้นหาไฟล์</translation>
    </message>
    <message>
        <source>No file found!</source>
        <translation>ไม่พบไฟล์!</translation>
    </message>
    <message>
        <source>No file found.</source>
        <translation>ไม่พบไฟล์</translation>
    </message>
    <message>
        <source>Query remote snapshot file failed!</source>
        <translation>ค้นหาไฟล์ภาพนิ่งระยะไกลไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>No query log privilege.</source>
        <translation>ไม่มีสิทธิ์ค้นหาประวัติ</translation>
    </message>
    <message>
        <source>No log found!</source>
        <translation>ไม่พบประวัติ!</translation>
    </message>
    <message>
        <source>Log search failed!</source>
        <translation>ค้นหาประวัติไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>No log files can be backed up.</source>
        <translation>ไม่มีไฟล์ประวัติให้สำรอง</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>กำลังเขียน...</translation>
    </message>
    <message>
        <source>Backup successful.</source>
        <translation>สำรองสำเร็จ</translation>
    </message>
    <message>
        <source>Open file failed!</source>
        <translation>เปิดไฟล์ไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Writing the file failed!</source>
        <translation>เขียนไฟล์ไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>ข้อผิดพลาดที่ไม่รู้จัก</translation>
    </message>
    <message>
        <source>bonding:</source>
        <translation>บอนดิ้ง:</translation>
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
        <translation>รีบูต</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot device?</source>
        <translation>คุณแน่ใจหรือไม่ว่าต้องการรีบูตอุปกรณ์?</translation>
    </message>
    <message>
        <source>No device reboot privilege.</source>
        <translation>ไม่มีสิทธิ์รีบูตอุปกรณ์</translation>
    </message>
    <message>
        <source>Reboot failed.</source>
        <translation>รีบูตไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Reset Device</source>
        <translation>รีเซ็ตอุปกรณ์</translation>
    </message>
    <message>
        <source>Are you sure you want to resume factory settings?</source>
        <translation>คุณแน่ใจหรือไม่ว่าต้องการคืนค่าเริ่มต้นจากโรงงาน?</translation>
    </message>
    <message>
        <source>No privilege to resume factory settings.</source>
        <translation>ไม่มีสิทธิ์คืนค่าเริ่มต้นจากโรงงาน</translation>
    </message>
    <message>
        <source>Resume factory default failed!</source>
        <translation>คืนค่าเริ่มต้นจากโรงงานไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Resume factory default successful, reboot to make all changes take effect, reboot now?</source>
        <translation>คืนค่าเริ่มต้นจากโรงงานสำเร็จ ต้องรีบูตเพื่อให้การเปลี่ยนแปลงทั้งหมดมีผล ต้องการรีบูตตอนนี้หรือไม่?</translation>
    </message>
    <message>
        <source>Config Files</source>
        <translation>ไฟล์การตั้งค่า</translation>
    </message>
    <message>
        <source>Import Remote Config File</source>
        <translation>นำเข้าไฟล์การตั้งค่าระยะไกล</translation>
    </message>
    <message>
        <source>Import Remote config file failed!</source>
        <translation>นำเข้าไฟล์การตั้งค่าระยะไกลไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>The file path is too long.</source>
        <translation>ตำแหน่งไฟล์ยาวเกินไป</translation>
    </message>
    <message>
        <source>Import Remote config file successful!The device is rebooting now!</source>
        <translation>นำเข้าไฟล์การตั้งค่าระยะไกลสำเร็จ! อุปกรณ์กำลังรีบูต!</translation>
    </message>
    <message>
        <source>Import Remote config file successful!Take effect after reboot</source>
        <translation>นำเข้าไฟล์การตั้งค่าระยะไกลสำเร็จ! มีผลหลังจากรีบูต</translation>
    </message>
    <message>
        <source>Export Remote Config File</source>
        <translation>ส่งออกไฟล์การตั้งค่าระยะไกล</translation>
    </message>
    <message>
        <source>Export Remote config file failed!</source>
        <translation>ส่งออกไฟล์การตั้งค่าระยะไกลไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Remove Remote config file failed!</source>
        <translation>ลบไฟล์การตั้งค่าระยะไกลไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Export Remote config file successful!</source>
        <translation>ส่งออกไฟล์การตั้งค่าระยะไกลสำเร็จ!</translation>
    </message>
    <message>
        <source>Update file path cannot be empty.</source>
        <translation>ตำแหน่งไฟล์อัปเดตต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Upgrade failed!</source>
        <translation>อัปเกรดไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Upgrade is successful. This will take effect after rebooting device, reboot now?</source>
        <translation>อัปเกรดสำเร็จ จะมีผลหลังจากรีบูตอุปกรณ์ ต้องการรีบูตตอนนี้หรือไม่?</translation>
    </message>
    <message>
        <source>Receive data from the device failure or other unknown errors.</source>
        <translation>รับข้อมูลจากอุปกรณ์ไม่สำเร็จหรือเกิดข้อผิดพลาดอื่นที่ไม่รู้จัก</translation>
    </message>
    <message>
        <source>Document language upgrade version does not match.</source>
        <translation>ภาษาของไฟล์อัปเกรดไม่ตรงกัน</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>ผู้เยี่ยมชม</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>ผู้ปฏิบัติงาน</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>ผู้ดูแลระบบ</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>ลบผู้ใช้</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this user ?</source>
        <translation>คุณแน่ใจหรือไม่ว่าต้องการลบผู้ใช้นี้?</translation>
    </message>
    <message>
        <source>Quota Settings</source>
        <translation>การตั้งค่าโควตา</translation>
    </message>
    <message>
        <source>Alarm In Action Settings</source>
        <translation>ตั้งค่าการทำงานของอินพุตสัญญาณเตือน</translation>
    </message>
    <message>
        <source>PIR Alarm Action Settings</source>
        <translation>ตั้งค่าการทำงานของสัญญาณเตือน PIR</translation>
    </message>
    <message>
        <source>Wireless Alarm Action Settings</source>
        <translation>ตั้งค่าการทำงานของสัญญาณเตือนไร้สาย</translation>
    </message>
    <message>
        <source>Emergency Alarm Action Settings</source>
        <translation>ตั้งค่าการทำงานของสัญญาณเตือนฉุกเฉิน</translation>
    </message>
    <message>
        <source>eSATA And miniSAS Usage</source>
        <translation>การใช้งาน eSATA และ miniSAS</translation>
    </message>
    <message>
        <source>NTP Settings</source>
        <translation>ตั้งค่า NTP</translation>
    </message>
    <message>
        <source>DDNS Settings</source>
        <translation>ตั้งค่า DDNS</translation>
    </message>
    <message>
        <source>IPC Parameters</source>
        <translation>พารามิเตอร์ IPC</translation>
    </message>
    <message>
        <source>Custom Protocol Management</source>
        <translation>การจัดการโปรโตคอลแบบกำหนดเอง</translation>
    </message>
    <message>
        <source>The channel is offline.</source>
        <translation>ช่องออฟไลน์</translation>
    </message>
    <message>
        <source>IPC Net Parameter Config</source>
        <translation>ตั้งค่าพารามิเตอร์เครือข่าย IPC</translation>
    </message>
    <message>
        <source>IPC Password Config</source>
        <translation>ตั้งค่ารหัสผ่าน IPC</translation>
    </message>
    <message>
        <source>User Privilege</source>
        <translation>สิทธิ์ผู้ใช้</translation>
    </message>
    <message>
        <source>Channel sequence Settings</source>
        <translation>ตั้งค่าลำดับช่อง</translation>
    </message>
    <message>
        <source>The NTP settings could not be read from the device.</source>
        <translation>ไม่สามารถอ่านการตั้งค่า NTP จากอุปกรณ์ได้</translation>
    </message>
    <message>
        <source>The e-mail settings could not be read from the device.</source>
        <translation>ไม่สามารถอ่านการตั้งค่าอีเมลจากอุปกรณ์ได้</translation>
    </message>
    <message>
        <source>The FTP settings could not be read from the device.</source>
        <translation>ไม่สามารถอ่านการตั้งค่า FTP จากอุปกรณ์ได้</translation>
    </message>
    <message>
        <source>The UPnP settings could not be read from the device.</source>
        <translation>ไม่สามารถอ่านการตั้งค่า UPnP จากอุปกรณ์ได้</translation>
    </message>
    <message>
        <source>The network settings could not be read from the device.</source>
        <translation>ไม่สามารถอ่านการตั้งค่าเครือข่ายจากอุปกรณ์ได้</translation>
    </message>
    <message>
        <source>The SNMP settings could not be read from the device.</source>
        <translation>ไม่สามารถอ่านการตั้งค่า SNMP จากอุปกรณ์ได้</translation>
    </message>
    <message>
        <source>The Wi-Fi settings could not be read from the device.</source>
        <translation>ไม่สามารถอ่านการตั้งค่า Wi-Fi จากอุปกรณ์ได้</translation>
    </message>
    <message>
        <source>The DST settings could not be read from the device.</source>
        <translation>ไม่สามารถอ่านการตั้งค่า DST จากอุปกรณ์ได้</translation>
    </message>
    <message>
        <source>The DDNS settings could not be read from the device.</source>
        <translation>ไม่สามารถอ่านการตั้งค่า DDNS จากอุปกรณ์ได้</translation>
    </message>
    <message>
        <source>The settings of this page could not be read from the device.</source>
        <translation>ไม่สามารถอ่านการตั้งค่าของหน้านี้จากอุปกรณ์ได้</translation>
    </message>
    <message>
        <source>Read Again</source>
        <translation>อ่านอีกครั้ง</translation>
    </message>
    <message>
        <source>File search failed!</source>
        <translation>ค้นหาไฟล์ไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Email Settings</source>
        <translation>การตั้งค่าอีเมล</translation>
    </message>
    <message>
        <source>Ftp Settings</source>
        <translation>การตั้งค่า FTP</translation>
    </message>
    <message>
        <source>UPnP Settings</source>
        <translation>การตั้งค่า UPnP</translation>
    </message>
    <message>
        <source>PPPOE Settings</source>
        <translation>การตั้งค่า PPPoE</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>ตั้งค่าขั้นสูง</translation>
    </message>
    <message>
        <source>HTTPS Settings</source>
        <translation>การตั้งค่า HTTPS</translation>
    </message>
    <message>
        <source>Bonjour Settings</source>
        <translation>การตั้งค่า Bonjour</translation>
    </message>
    <message>
        <source>Wi-Fi Settings</source>
        <translation>การตั้งค่า Wi-Fi</translation>
    </message>
    <message>
        <source>SNMP Settings</source>
        <translation>การตั้งค่า SNMP</translation>
    </message>
    <message>
        <source>SOCKS Settings</source>
        <translation>การตั้งค่า SOCKS</translation>
    </message>
    <message>
        <source>Qos Settings</source>
        <translation>การตั้งค่า QoS</translation>
    </message>
    <message>
        <source>DST Settings</source>
        <translation>การตั้งค่าเวลาออมแสง</translation>
    </message>
    <message>
        <source>HDD Attribute Settings</source>
        <translation>การตั้งค่าคุณสมบัติ HDD</translation>
    </message>
    <message>
        <source>HDD Group Settings</source>
        <translation>การตั้งค่ากลุ่ม HDD</translation>
    </message>
    <message>
        <source>Draw Frame Settings</source>
        <translation>การตั้งค่าการลดเฟรม</translation>
    </message>
    <message>
        <source>Net Disk Settings</source>
        <translation>การตั้งค่าดิสก์เครือข่าย</translation>
    </message>
    <message>
        <source>Backup Log</source>
        <translation>สำรองประวัติ</translation>
    </message>
    <message>
        <source>Only support select 50 files.</source>
        <translation>เลือกได้สูงสุด 50 ไฟล์เท่านั้น</translation>
    </message>
    <message>
        <source>Only support select 20 files.</source>
        <translation>เลือกได้สูงสุด 20 ไฟล์เท่านั้น</translation>
    </message>
    <message>
        <source>Please select one file at least.</source>
        <translation>โปรดเลือกอย่างน้อยหนึ่งไฟล์</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>สำรอง</translation>
    </message>
    <message>
        <source>Remote Control Config</source>
        <translation>การตั้งค่ารีโมตคอนโทรล</translation>
    </message>
    <message>
        <source>Failed to get the information of RAID adapter!</source>
        <translation>รับข้อมูลอะแดปเตอร์ RAID ไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Array Settings</source>
        <translation>การตั้งค่าอาร์เรย์</translation>
    </message>
    <message>
        <source>Entrance array setting will reset HDD parameters, are you sure you want to continue?</source>
        <translation>การเข้าสู่การตั้งค่าอาร์เรย์จะรีเซ็ตพารามิเตอร์ HDD คุณแน่ใจหรือไม่ว่าต้องการดำเนินการต่อ?</translation>
    </message>
    <message>
        <source>Packet Analysis</source>
        <translation>วิเคราะห์แพ็กเก็ต</translation>
    </message>
    <message>
        <source>Trading information Analysis</source>
        <translation>วิเคราะห์ข้อมูลธุรกรรม</translation>
    </message>
    <message>
        <source>Trigger Channel</source>
        <translation>ช่องทริกเกอร์</translation>
    </message>
    <message>
        <source>The disks could not be read again.</source>
        <translation>ไม่สามารถอ่านดิสก์ใหม่ได้</translation>
    </message>
    <message>
        <source>The device gives only its older channel settings: its cameras are shown, but cannot be changed here.</source>
        <translation>อุปกรณ์ให้เฉพาะการตั้งค่าช่องแบบเก่า: แสดงกล้องได้ แต่ไม่สามารถเปลี่ยนได้ที่นี่</translation>
    </message>
</context>
<context>
    <name>CHolidayTempModel</name>
    <message>
        <source>month</source>
        <translation>เดือน</translation>
    </message>
    <message>
        <source>Day2</source>
        <translation>วัน</translation>
    </message>
    <message>
        <source> First Week </source>
        <translation> สัปดาห์แรก </translation>
    </message>
    <message>
        <source> Second Week </source>
        <translation> สัปดาห์ที่สอง </translation>
    </message>
    <message>
        <source> Third Week </source>
        <translation> สัปดาห์ที่สาม </translation>
    </message>
    <message>
        <source> Fourth Week </source>
        <translation> สัปดาห์ที่สี่ </translation>
    </message>
    <message>
        <source> The Last Week </source>
        <translation> สัปดาห์สุดท้าย </translation>
    </message>
    <message>
        <source>Index</source>
        <translation>ลำดับ</translation>
    </message>
    <message>
        <source>Holiday Name</source>
        <translation>ชื่อวันหยุด</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>สถานะ</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>วันที่เริ่มต้น</translation>
    </message>
    <message>
        <source>End Date</source>
        <translation>วันที่สิ้นสุด</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>แก้ไข</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>เปิด</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
</context>
<context>
    <name>DeviceWndConfig</name>
    <message>
        <source>DeviceConfig</source>
        <translation>การตั้งค่าอุปกรณ์</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>สถานะ</translation>
    </message>
    <message>
        <source>General</source>
        <translation>ทั่วไป</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>ช่อง</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>เครือข่าย</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>สัญญาณเตือน</translation>
    </message>
    <message>
        <source>User</source>
        <translation>ผู้ใช้</translation>
    </message>
    <message>
        <source>HDD</source>
        <translation>HDD</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>ความผิดปกติ</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>ไฟล์</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>ประวัติ</translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation>วันหยุด</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>อื่นๆ</translation>
    </message>
    <message>
        <source>ZeroChannel</source>
        <translation>ช่องศูนย์</translation>
    </message>
    <message>
        <source>Resource User</source>
        <translation>การใช้ทรัพยากร</translation>
    </message>
    <message>
        <source>ATM</source>
        <translation>ATM</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>ประเภทอุปกรณ์:</translation>
    </message>
    <message>
        <source>Channel Number:</source>
        <translation>จำนวนช่อง:</translation>
    </message>
    <message>
        <source>HDD Number:</source>
        <translation>จำนวน HDD:</translation>
    </message>
    <message>
        <source>Alarm Input Number:</source>
        <translation>จำนวนอินพุตเตือน:</translation>
    </message>
    <message>
        <source>Alarm Output Number:</source>
        <translation>จำนวนเอาต์พุตเตือน:</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>หมายเลขซีเรียลอุปกรณ์:</translation>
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
        <translation>ข้อมูลเวอร์ชัน</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>เวอร์ชัน:</translation>
    </message>
    <message>
        <source>Encode/Decode Version:</source>
        <translation>เวอร์ชันเข้ารหัส/ถอดรหัส:</translation>
    </message>
    <message>
        <source>Panel Version:</source>
        <translation>เวอร์ชันแผง:</translation>
    </message>
    <message>
        <source>Hardware Version:</source>
        <translation>เวอร์ชันฮาร์ดแวร์:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>เพิ่ม</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>แก้ไข</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>นำออก</translation>
    </message>
    <message>
        <source>%p%</source>
        <translation>%p%</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>เวลาเริ่มต้น:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>เวลาสิ้นสุด:</translation>
    </message>
    <message>
        <source>RS232 Settings</source>
        <translation>ตั้งค่า RS232</translation>
    </message>
    <message>
        <source>Serial Port:</source>
        <translation>พอร์ตอนุกรม:</translation>
    </message>
    <message>
        <source>Bits Per Second:</source>
        <translation>บิตต่อวินาที:</translation>
    </message>
    <message>
        <source>Date Bits:</source>
        <translation>บิตข้อมูล:</translation>
    </message>
    <message>
        <source>Stop Bits:</source>
        <translation>บิตหยุด:</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>พาริตี:</translation>
    </message>
    <message>
        <source>Flow Control:</source>
        <translation>การควบคุมโฟลว์:</translation>
    </message>
    <message>
        <source>Working Model:</source>
        <translation>โหมดการทำงาน:</translation>
    </message>
    <message>
        <source>Update and Control</source>
        <translation>อัปเดตและควบคุม</translation>
    </message>
    <message>
        <source>Update Remotely</source>
        <translation>อัปเดตระยะไกล</translation>
    </message>
    <message>
        <source>Upgrade File:</source>
        <translation>ไฟล์อัปเกรด:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>อัปเกรด</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>ความคืบหน้า:</translation>
    </message>
    <message>
        <source>Remote control Settings</source>
        <translation>การตั้งค่ารีโมตคอนโทรล</translation>
    </message>
    <message>
        <source>Remote control Settings:</source>
        <translation>การตั้งค่ารีโมตคอนโทรล:</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message>
        <source>DST Settings</source>
        <translation>การตั้งค่าเวลาออมแสง</translation>
    </message>
    <message>
        <source>Enable DST</source>
        <translation>เปิดใช้เวลาออมแสง</translation>
    </message>
    <message>
        <source>January</source>
        <translation>มกราคม</translation>
    </message>
    <message>
        <source>February</source>
        <translation>กุมภาพันธ์</translation>
    </message>
    <message>
        <source>March</source>
        <translation>มีนาคม</translation>
    </message>
    <message>
        <source>April</source>
        <translation>เมษายน</translation>
    </message>
    <message>
        <source>May</source>
        <translation>พฤษภาคม</translation>
    </message>
    <message>
        <source>June</source>
        <translation>มิถุนายน</translation>
    </message>
    <message>
        <source>July</source>
        <translation>กรกฎาคม</translation>
    </message>
    <message>
        <source>August</source>
        <translation>สิงหาคม</translation>
    </message>
    <message>
        <source>September</source>
        <translation>กันยายน</translation>
    </message>
    <message>
        <source>October</source>
        <translation>ตุลาคม</translation>
    </message>
    <message>
        <source>November</source>
        <translation>พฤศจิกายน</translation>
    </message>
    <message>
        <source>December</source>
        <translation>ธันวาคม</translation>
    </message>
    <message>
        <source>The first</source>
        <translation>แรก</translation>
    </message>
    <message>
        <source>The second</source>
        <translation>ที่สอง</translation>
    </message>
    <message>
        <source>The third</source>
        <translation>ที่สาม</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>ที่สี่</translation>
    </message>
    <message>
        <source>The last</source>
        <translation>สุดท้าย</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>วันอาทิตย์</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>วันจันทร์</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>วันอังคาร</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>วันพุธ</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>วันพฤหัสบดี</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>วันศุกร์</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>วันเสาร์</translation>
    </message>
    <message>
        <source>: 00</source>
        <translation>: 00</translation>
    </message>
    <message>
        <source>DST Bias:</source>
        <translation>ค่าชดเชยเวลาออมแสง:</translation>
    </message>
    <message>
        <source>Resource Usage Status</source>
        <translation>สถานะการใช้ทรัพยากร</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>ดูภาพสด:</translation>
    </message>
    <message>
        <source>Playback:</source>
        <translation>เล่นย้อนหลัง:</translation>
    </message>
    <message>
        <source>IPC Module:</source>
        <translation>โมดูล IPC:</translation>
    </message>
    <message>
        <source>Network Disk R/W:</source>
        <translation>อ่าน/เขียนดิสก์เครือข่าย:</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>รีบูต</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>ค่าเริ่มต้น</translation>
    </message>
    <message>
        <source>Import Device Config</source>
        <translation>นำเข้าการตั้งค่าอุปกรณ์</translation>
    </message>
    <message>
        <source>Export Device Config</source>
        <translation>ส่งออกการตั้งค่าอุปกรณ์</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
</context>
<context>
    <name>RemoteLogSearchThread</name>
    <message>
        <source>Camera </source>
        <translation>กล้อง </translation>
    </message>
</context>
<context>
    <name>UiHolidayConfig</name>
    <message>
        <source>Enable Holiday</source>
        <translation>เปิดใช้วันหยุด</translation>
    </message>
    <message>
        <source>Holiday Name:</source>
        <translation>ชื่อวันหยุด:</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>โหมด:</translation>
    </message>
    <message>
        <source>By Month</source>
        <translation>ตามเดือน</translation>
    </message>
    <message>
        <source>By Week</source>
        <translation>ตามสัปดาห์</translation>
    </message>
    <message>
        <source>By Day</source>
        <translation>ตามวัน</translation>
    </message>
    <message>
        <source>Start Date:</source>
        <translation>วันที่เริ่มต้น:</translation>
    </message>
    <message>
        <source>January</source>
        <translation>มกราคม</translation>
    </message>
    <message>
        <source>February</source>
        <translation>กุมภาพันธ์</translation>
    </message>
    <message>
        <source>March</source>
        <translation>มีนาคม</translation>
    </message>
    <message>
        <source>April</source>
        <translation>เมษายน</translation>
    </message>
    <message>
        <source>May</source>
        <translation>พฤษภาคม</translation>
    </message>
    <message>
        <source>June</source>
        <translation>มิถุนายน</translation>
    </message>
    <message>
        <source>July</source>
        <translation>กรกฎาคม</translation>
    </message>
    <message>
        <source>August</source>
        <translation>สิงหาคม</translation>
    </message>
    <message>
        <source>September</source>
        <translation>กันยายน</translation>
    </message>
    <message>
        <source>October</source>
        <translation>ตุลาคม</translation>
    </message>
    <message>
        <source>November</source>
        <translation>พฤศจิกายน</translation>
    </message>
    <message>
        <source>December</source>
        <translation>ธันวาคม</translation>
    </message>
    <message>
        <source>The first</source>
        <translation>แรก</translation>
    </message>
    <message>
        <source>The second</source>
        <translation>ที่สอง</translation>
    </message>
    <message>
        <source>The third</source>
        <translation>ที่สาม</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>ที่สี่</translation>
    </message>
    <message>
        <source>The last</source>
        <translation>สุดท้าย</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>วันจันทร์</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>วันอังคาร</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>วันพุธ</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>วันพฤหัสบดี</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>วันศุกร์</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>วันเสาร์</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>วันอาทิตย์</translation>
    </message>
    <message>
        <source>End Date:</source>
        <translation>วันที่สิ้นสุด:</translation>
    </message>
</context>
<context>
    <name>CHolidayConfig</name>
    <message>
        <source>Holiday name cannot be empty.</source>
        <translation>ชื่อวันหยุดต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Holiday name cannot contain the following symbol (&apos;).</source>
        <translation>ชื่อวันหยุดต้องไม่มีสัญลักษณ์ต่อไปนี้ (&apos;)</translation>
    </message>
    <message>
        <source>Holiday name is too long.</source>
        <translation>ชื่อวันหยุดยาวเกินไป</translation>
    </message>
    <message>
        <source>Edit Holiday</source>
        <translation>แก้ไขวันหยุด</translation>
    </message>
</context>
<context>
    <name>CDiskQuotaCfgClass</name>
    <message>
        <source>Channel:</source>
        <translation>ช่อง:</translation>
    </message>
    <message>
        <source>Total Space:</source>
        <translation>พื้นที่ทั้งหมด:</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>Quota For Record:</source>
        <translation>โควตาสำหรับการบันทึก:</translation>
    </message>
    <message>
        <source>Quota For Picture:</source>
        <translation>โควตาสำหรับภาพ:</translation>
    </message>
</context>
<context>
    <name>CDiskQuotaCfg</name>
    <message>
        <source>Camera </source>
        <translation>กล้อง </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>กล้อง IP </translation>
    </message>
    <message>
        <source>Max record &amp; image capacity of all channels exceeds the total HDD capacity.</source>
        <translation>ความจุการบันทึกและภาพสูงสุดของทุกช่องเกินความจุ HDD ทั้งหมด</translation>
    </message>
</context>
<context>
    <name>DlgAlarmAction</name>
    <message>
        <source>PTZ Linkage</source>
        <translation>การเชื่อมโยง PTZ</translation>
    </message>
    <message>
        <source>Channel No.:</source>
        <translation>หมายเลขช่อง:</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>พรีเซ็ต</translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation>ลาดตระเวน</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>แพทเทิร์น</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>การทำงาน</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>เสียงเตือน</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>เชื่อมโยงอีเมล</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>อัปโหลดไปยังศูนย์</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>เตือนบนจอภาพ</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>ทริกเกอร์เอาต์พุตสัญญาณเตือน</translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation>ทริกเกอร์การบันทึก</translation>
    </message>
    <message>
        <source>Upload Picture To FTP</source>
        <translation>อัปโหลดภาพไปยัง FTP</translation>
    </message>
</context>
<context>
    <name>CAddNvrDialog</name>
    <message>
        <source>Online Devices</source>
        <translation>อุปกรณ์ออนไลน์</translation>
    </message>
    <message>
        <source>Port No. ranges from 1 to 65535.</source>
        <translation>หมายเลขพอร์ตอยู่ในช่วง 1 ถึง 65535</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>กำลังเพิ่ม...</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>ชื่อผู้ใช้ต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>ชื่อผู้ใช้ต้องไม่มีสัญลักษณ์ต่อไปนี้ (&apos;)</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>รหัสผ่านต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>รหัสผ่านต้องไม่มีสัญลักษณ์ต่อไปนี้ (&apos;)</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>ชื่อเล่นต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>มีชื่อเล่นนี้อยู่แล้ว</translation>
    </message>
    <message>
        <source>Address cannot be empty.</source>
        <translation>ที่อยู่ต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>ที่อยู่ต้องไม่มีสัญลักษณ์ต่อไปนี้ (&apos;)</translation>
    </message>
    <message>
        <source>This NVR already exist.</source>
        <translation>มี NVR นี้อยู่แล้ว</translation>
    </message>
    <message>
        <source>Device identification cannot be empty.</source>
        <translation>ตัวระบุอุปกรณ์ต้องไม่ว่าง</translation>
    </message>
</context>
<context>
    <name>CAddSMSDlg</name>
    <message>
        <source>Port No. ranges from 554 to 65535.</source>
        <translation>หมายเลขพอร์ตอยู่ในช่วง 554 ถึง 65535</translation>
    </message>
    <message>
        <source>Modify stream media server failed!</source>
        <translation>แก้ไขเซิร์ฟเวอร์สตรีมมีเดียไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>ชื่อต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>ชื่อเล่นต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>This name already exist.</source>
        <translation>มีชื่อนี้อยู่แล้ว</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>มีชื่อเล่นนี้อยู่แล้ว</translation>
    </message>
    <message>
        <source>IP cannot be empty.</source>
        <translation>IP ต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>IP Address is not correct.</source>
        <translation>ที่อยู่ IP ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>This IP already exist.</source>
        <translation>มี IP นี้อยู่แล้ว</translation>
    </message>
</context>
<context>
    <name>CAlarmAction</name>
    <message>
        <source>Camera </source>
        <translation>กล้อง </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>กล้อง IP </translation>
    </message>
</context>
<context>
    <name>CAuxAlarmAction</name>
    <message>
        <source>Actions</source>
        <translation>การทำงาน</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>เสียงเตือน</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>เชื่อมโยงอีเมล</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>อัปโหลดไปยังศูนย์</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>เตือนบนจอภาพ</translation>
    </message>
    <message>
        <source>Upload Picture To FTP</source>
        <translation>อัปโหลดภาพไปยัง FTP</translation>
    </message>
    <message>
        <source>Wireless Audible and Visual Alarm</source>
        <translation>สัญญาณเตือนแสงและเสียงไร้สาย</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>ทริกเกอร์เอาต์พุตสัญญาณเตือน</translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation>ทริกเกอร์การบันทึก</translation>
    </message>
    <message>
        <source>Analog AlarmOut </source>
        <translation>เอาต์พุตสัญญาณเตือนแอนะล็อก </translation>
    </message>
    <message>
        <source>Camera </source>
        <translation>กล้อง </translation>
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
        <translation>บันทึก / จับภาพ</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>สำรอง</translation>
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
        <translation>อ่านสถานะ DDNS ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Update Success!</source>
        <translation>อัปเดตสำเร็จ!</translation>
    </message>
    <message>
        <source>DDNS is updating!</source>
        <translation>กำลังอัปเดต DDNS!</translation>
    </message>
    <message>
        <source>Reading the DDNS status...</source>
        <translation>กำลังอ่านสถานะ DDNS...</translation>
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
        <translation>ที่อยู่เซิร์ฟเวอร์ต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Server address cannot contain the following symbol (&apos;).</source>
        <translation>ที่อยู่เซิร์ฟเวอร์ต้องไม่มีสัญลักษณ์ต่อไปนี้ (&apos;)</translation>
    </message>
</context>
<context>
    <name>CNTPSettings</name>
    <message>
        <source>NTP port ranges from 1 to 65535.</source>
        <translation>พอร์ต NTP อยู่ในช่วง 1 ถึง 65535</translation>
    </message>
    <message>
        <source>NTP synchronization interval ranges from 1 to 10080.</source>
        <translation>ช่วงเวลาซิงค์ NTP อยู่ในช่วง 1 ถึง 10080</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>กำหนดเอง</translation>
    </message>
    <message>
        <source>(GMT-12:00)Eniwetok, Kwajalein</source>
        <translation>(GMT-12:00) เอนิเวตอก ควาจาเลน</translation>
    </message>
    <message>
        <source>(GMT-11:00) Midway Island, Samoa</source>
        <translation>(GMT-11:00) เกาะมิดเวย์ ซามัว</translation>
    </message>
    <message>
        <source>(GMT-10:00) Hawaii</source>
        <translation>(GMT-10:00) ฮาวาย</translation>
    </message>
    <message>
        <source>(GMT-09:00) Alaska</source>
        <translation>(GMT-09:00) อะแลสกา</translation>
    </message>
    <message>
        <source>(GMT-08:00) Pacific Time (US &amp; Canada), Tijuana</source>
        <translation>(GMT-08:00) เวลาแปซิฟิก (สหรัฐอเมริกาและแคนาดา) ติฮัวนา</translation>
    </message>
    <message>
        <source>(GMT-07:00) Mountain Time (US &amp; Canada), Arizona</source>
        <translation>(GMT-07:00) เวลาแถบภูเขา (สหรัฐอเมริกาและแคนาดา) แอริโซนา</translation>
    </message>
    <message>
        <source>(GMT-06:00) Central Time (US &amp; Canada), Mexico City</source>
        <translation>(GMT-06:00) เวลากลาง (สหรัฐอเมริกาและแคนาดา) เม็กซิโกซิตี</translation>
    </message>
    <message>
        <source>(GMT-05:00) Eastern Time (US &amp; Canada), Bogota, Lima, Qto</source>
        <translation>(GMT-05:00) เวลาตะวันออก (สหรัฐอเมริกาและแคนาดา) โบโกตา ลิมา กีโต</translation>
    </message>
    <message>
        <source>(GMT-04:30) Caracas</source>
        <translation>(GMT-04:30) การากัส</translation>
    </message>
    <message>
        <source>(GMT-04:00) Atlantic Time (Canada), Caracas, La Paz</source>
        <translation>(GMT-04:00) เวลาแอตแลนติก (แคนาดา) การากัส ลาปาซ</translation>
    </message>
    <message>
        <source>(GMT-03:30) Newfoundland</source>
        <translation>(GMT-03:30) นิวฟันด์แลนด์</translation>
    </message>
    <message>
        <source>(GMT-03:00) Brassila, Buenos Aires, Georgetown, Falkland Is</source>
        <translation>(GMT-03:00) บราซิเลีย บัวโนสไอเรส จอร์จทาวน์ หมู่เกาะฟอล์กแลนด์</translation>
    </message>
    <message>
        <source>(GMT-02:00) Mid-Atlantic, Ascension Is., St. Helena</source>
        <translation>(GMT-02:00) แอตแลนติกตอนกลาง เกาะแอสเซนชัน เซนต์เฮเลนา</translation>
    </message>
    <message>
        <source>(GMT-01:00) Azores, Cape Verde Islands</source>
        <translation>(GMT-01:00) อะซอร์ส หมู่เกาะเคปเวิร์ด</translation>
    </message>
    <message>
        <source>(GMT) Dublin, Edinburgh, London</source>
        <translation>(GMT) ดับลิน เอดินบะระ ลอนดอน</translation>
    </message>
    <message>
        <source>(GMT) Casablanca, Monrovia, Lisbon</source>
        <translation>(GMT) คาซาบลังกา มันโรเวีย ลิสบอน</translation>
    </message>
    <message>
        <source>(GMT+01:00) Amsterdam, Berlin, Brussels, Madrid, Paris, Rome</source>
        <translation>(GMT+01:00) อัมสเตอร์ดัม เบอร์ลิน บรัสเซลส์ มาดริด ปารีส โรม</translation>
    </message>
    <message>
        <source>(GMT+02:00) Cairo, Helsinki, Kaliningrad, South Africa</source>
        <translation>(GMT+02:00) ไคโร เฮลซิงกิ คาลินินกราด แอฟริกาใต้</translation>
    </message>
    <message>
        <source>(GMT+03:00) Baghdad, Riyadh, Moscow, Nairobi</source>
        <translation>(GMT+03:00) แบกแดด ริยาด มอสโก ไนโรบี</translation>
    </message>
    <message>
        <source>(GMT+03:30) Teheran</source>
        <translation>(GMT+03:30) เตหะราน</translation>
    </message>
    <message>
        <source>(GMT+04:00) Abu Dhabi, Baku, Muscat, Tbilisi</source>
        <translation>(GMT+04:00) อาบูดาบี บากู มัสกัต ทบิลิซี</translation>
    </message>
    <message>
        <source>(GMT+04:30) Kabul</source>
        <translation>(GMT+04:30) คาบูล</translation>
    </message>
    <message>
        <source>(GMT+05:00) Ekaterinburg, Islamabad, Karachi, Tashkent</source>
        <translation>(GMT+05:00) เยคาเตรินบุร์ก อิสลามาบัด การาจี ทาชเคนต์</translation>
    </message>
    <message>
        <source>(GMT+05:30) Madras, Bombay, New Delhi</source>
        <translation>(GMT+05:30) มัทราส บอมเบย์ นิวเดลี</translation>
    </message>
    <message>
        <source>(GMT+05:45) Kathmandu</source>
        <translation>(GMT+05:45) กาฐมาณฑุ</translation>
    </message>
    <message>
        <source>(GMT+06:00) Almaty, Colombo, Dhaka, Novosibirsk</source>
        <translation>(GMT+06:00) อัลมาตี โคลัมโบ ธากา โนโวซีบีสค์</translation>
    </message>
    <message>
        <source>(GMT+06:30) Rangoon</source>
        <translation>(GMT+06:30) ย่างกุ้ง</translation>
    </message>
    <message>
        <source>(GMT+07:00) Bangkok, Hanoi, Jakarta</source>
        <translation>(GMT+07:00) กรุงเทพฯ ฮานอย จาการ์ตา</translation>
    </message>
    <message>
        <source>(GMT+08:00) Beijing, Hong Kong, Perth, Singapore, Taipei</source>
        <translation>(GMT+08:00) ปักกิ่ง ฮ่องกง เพิร์ท สิงคโปร์ ไทเป</translation>
    </message>
    <message>
        <source>(GMT+09:00) Osaka, Sapporo, Seoul, Tokyo, Yakutsk</source>
        <translation>(GMT+09:00) โอซากา ซัปโปโร โซล โตเกียว ยาคุตสค์</translation>
    </message>
    <message>
        <source>(GMT+09:30) Darwin, Arteleku</source>
        <translation>(GMT+09:30) ดาร์วิน แอดิเลด</translation>
    </message>
    <message>
        <source>(GMT+10:00) Canberra, Guam, Melbourne, Sydney, Vladivostok</source>
        <translation>(GMT+10:00) แคนเบอร์รา กวม เมลเบิร์น ซิดนีย์ วลาดิวอสต็อก</translation>
    </message>
    <message>
        <source>(GMT+11:00) Magadan, New Caledonia, Solomon Islands</source>
        <translation>(GMT+11:00) มากาดาน นิวแคลิโดเนีย หมู่เกาะโซโลมอน</translation>
    </message>
    <message>
        <source>(GMT+12:00) Auckland, Wellington, Fiji, Marshall Island</source>
        <translation>(GMT+12:00) โอ๊คแลนด์ เวลลิงตัน ฟิจิ หมู่เกาะมาร์แชลล์</translation>
    </message>
    <message>
        <source>(GMT+13:00) Nuku&apos;alofa</source>
        <translation>(GMT+13:00) นูกูอาโลฟา</translation>
    </message>
    <message>
        <source>Server name cannot be empty.</source>
        <translation>ชื่อเซิร์ฟเวอร์ต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Server name cannot contain the following symbol (&apos;).</source>
        <translation>ชื่อเซิร์ฟเวอร์ต้องไม่มีสัญลักษณ์ต่อไปนี้ (&apos;)</translation>
    </message>
    <message>
        <source>Port cannot be empty.</source>
        <translation>พอร์ตต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Port range is 1 to 65535.</source>
        <translation>พอร์ตอยู่ในช่วง 1 ถึง 65535</translation>
    </message>
    <message>
        <source>Interval cannot be empty.</source>
        <translation>ช่วงเวลาต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Synchronization interval ranges from 1 to 10080.</source>
        <translation>ช่วงเวลาซิงค์อยู่ในช่วง 1 ถึง 10080</translation>
    </message>
</context>
<context>
    <name>DlgDDNSSettings</name>
    <message>
        <source>Enable DDNS</source>
        <translation>เปิดใช้ DDNS</translation>
    </message>
    <message>
        <source>Protocol Type:</source>
        <translation>ประเภทโปรโตคอล:</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>ที่อยู่เซิร์ฟเวอร์:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>พอร์ต:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>ชื่อผู้ใช้:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>รหัสผ่าน:</translation>
    </message>
    <message>
        <source>Domain:</source>
        <translation>โดเมน:</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>สถานะ</translation>
    </message>
</context>
<context>
    <name>DlgNTPSettings</name>
    <message>
        <source>Enable NTP</source>
        <translation>เปิดใช้ NTP</translation>
    </message>
    <message>
        <source>Server Adress:</source>
        <translation>ที่อยู่เซิร์ฟเวอร์:</translation>
    </message>
    <message>
        <source>NTP Port:</source>
        <translation>พอร์ต NTP:</translation>
    </message>
    <message>
        <source>Synchronize Every:</source>
        <translation>ซิงค์ทุก:</translation>
    </message>
    <message>
        <source>Minute(s)</source>
        <translation>นาที</translation>
    </message>
    <message>
        <source>Select Time Zone:</source>
        <translation>เลือกเขตเวลา:</translation>
    </message>
    <message>
        <source>GMT:</source>
        <translation>GMT:</translation>
    </message>
    <message>
        <source>Hour(s)</source>
        <translation>ชั่วโมง</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>ปรับ</translation>
    </message>
</context>
<context>
    <name>CIPCConfig</name>
    <message>
        <source>IP cannot be empty.</source>
        <translation>IP ต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>ที่อยู่ IP ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Port cannot be empty.</source>
        <translation>พอร์ตต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Port numbers range from 2000 to 65535.</source>
        <translation>หมายเลขพอร์ตอยู่ในช่วง 2000 ถึง 65535</translation>
    </message>
</context>
<context>
    <name>CIPCCustomProtocol</name>
    <message>
        <source>Custom Protocol:</source>
        <translation>โปรโตคอลแบบกำหนดเอง:</translation>
    </message>
    <message>
        <source>Protocol name:</source>
        <translation>ชื่อโปรโตคอล:</translation>
    </message>
    <message>
        <source>Main Stream Parameters:</source>
        <translation>พารามิเตอร์สตรีมหลัก:</translation>
    </message>
    <message>
        <source>Protocol type:</source>
        <translation>ประเภทโปรโตคอล:</translation>
    </message>
    <message>
        <source>Transfer type:</source>
        <translation>ประเภทการส่ง:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>พอร์ต:</translation>
    </message>
    <message>
        <source>Resource Path:</source>
        <translation>ตำแหน่งทรัพยากร:</translation>
    </message>
    <message>
        <source>Sub Stream Parameters:</source>
        <translation>พารามิเตอร์สตรีมย่อย:</translation>
    </message>
    <message>
        <source>Enable Sub Stream</source>
        <translation>เปิดใช้สตรีมย่อย</translation>
    </message>
    <message>
        <source>Custom </source>
        <translation>กำหนดเอง </translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>อัตโนมัติ</translation>
    </message>
    <message>
        <source>RTP over RTSP</source>
        <translation>RTP over RTSP</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>คำเตือน</translation>
    </message>
    <message>
        <source>Custom Protocol </source>
        <translation>โปรโตคอลแบบกำหนดเอง </translation>
    </message>
    <message>
        <source>Protocol name cannot be empty.</source>
        <translation>ชื่อโปรโตคอลต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Main stream port ranges from 1 to 65535.</source>
        <translation>พอร์ตสตรีมหลักอยู่ในช่วง 1 ถึง 65535</translation>
    </message>
    <message>
        <source>Sub stream port ranges from 1 to 65535.</source>
        <translation>พอร์ตสตรีมย่อยอยู่ในช่วง 1 ถึง 65535</translation>
    </message>
    <message>
        <source>Protocol name already exist.</source>
        <translation>มีชื่อโปรโตคอลนี้อยู่แล้ว</translation>
    </message>
</context>
<context>
    <name>CIPCParameter</name>
    <message>
        <source>IP Camera </source>
        <translation>กล้อง IP </translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>ที่อยู่ IP</translation>
    </message>
    <message>
        <source>Domain Name</source>
        <translation>ชื่อโดเมน</translation>
    </message>
    <message>
        <source>IP Server</source>
        <translation>IP เซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>QXDDNS</source>
        <translation>QXDDNS</translation>
    </message>
    <message>
        <source>Plug-and-Play</source>
        <translation>พลักแอนด์เพลย์</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>ด้วยตนเอง</translation>
    </message>
    <message>
        <source>Address cannot be empty.</source>
        <translation>ที่อยู่ต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>ที่อยู่ IP ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Domain name cannot contain the following symbol (&apos;).</source>
        <translation>ชื่อโดเมนต้องไม่มีสัญลักษณ์ต่อไปนี้ (&apos;)</translation>
    </message>
    <message>
        <source>Port cannot be empty.</source>
        <translation>พอร์ตต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Port range is 1 to 65535.</source>
        <translation>พอร์ตอยู่ในช่วง 1 ถึง 65535</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>ชื่อผู้ใช้ต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>ชื่อผู้ใช้ต้องไม่มีสัญลักษณ์ต่อไปนี้ (&apos;)</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>รหัสผ่านต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>รหัสผ่านต้องไม่มีสัญลักษณ์ต่อไปนี้ (&apos;)</translation>
    </message>
    <message>
        <source>Channel No. cannot be empty.</source>
        <translation>หมายเลขช่องต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Channel No. ranges from 1 to 64.</source>
        <translation>หมายเลขช่องอยู่ในช่วง 1 ถึง 64</translation>
    </message>
    <message>
        <source>Device name and serial cannot be both empty.</source>
        <translation>ชื่ออุปกรณ์และหมายเลขซีเรียลต้องไม่ว่างทั้งคู่</translation>
    </message>
    <message>
        <source>Device name cannot be empty.</source>
        <translation>ชื่ออุปกรณ์ต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Channel number already achieved maximum.</source>
        <translation>จำนวนช่องถึงขีดจำกัดแล้ว</translation>
    </message>
    <message>
        <source>This IP channel already exist.</source>
        <translation>มีช่อง IP นี้อยู่แล้ว</translation>
    </message>
    <message>
        <source>No free IP device entry is left.</source>
        <translation>ไม่มีรายการอุปกรณ์ IP ว่างเหลืออยู่</translation>
    </message>
    <message>
        <source>The adding method could not be read from the device.</source>
        <translation>ไม่สามารถอ่านวิธีการเพิ่มจากอุปกรณ์ได้</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>กำลังอ่าน...</translation>
    </message>
</context>
<context>
    <name>CIPCPawwsord</name>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>รหัสผ่านต้องไม่มีสัญลักษณ์ต่อไปนี้ (&apos;)</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>รหัสผ่านต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>The old password you typed do not match.</source>
        <translation>รหัสผ่านเดิมที่ป้อนไม่ตรงกัน</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>รหัสผ่านที่ป้อนไม่ตรงกัน</translation>
    </message>
</context>
<context>
    <name>CIPC_Config</name>
    <message>
        <source>Net Parameter</source>
        <translation>พารามิเตอร์เครือข่าย</translation>
    </message>
    <message>
        <source>IP Channel Name:</source>
        <translation>ชื่อช่อง IP:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>ที่อยู่ IP:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>พอร์ต:</translation>
    </message>
</context>
<context>
    <name>CIPC_Pawwsord</name>
    <message>
        <source>User Password</source>
        <translation>รหัสผ่านผู้ใช้</translation>
    </message>
    <message>
        <source>IP Channel Name:</source>
        <translation>ชื่อช่อง IP:</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>รหัสผ่านเดิม:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>รหัสผ่านใหม่:</translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation>ยืนยันรหัสผ่าน:</translation>
    </message>
</context>
<context>
    <name>CRemoteUser</name>
    <message>
        <source>Administrator</source>
        <translation>ผู้ดูแลระบบ</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>ผู้เยี่ยมชม</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>ผู้ปฏิบัติงาน</translation>
    </message>
    <message>
        <source>All</source>
        <translation>ทั้งหมด</translation>
    </message>
    <message>
        <source>Local PTZ Control</source>
        <translation>ควบคุม PTZ ภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Manual Recording</source>
        <translation>บันทึกด้วยตนเองภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Playback</source>
        <translation>เล่นย้อนหลังภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Parameter Settings</source>
        <translation>ตั้งค่าพารามิเตอร์ภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Log Query</source>
        <translation>ค้นหาประวัติภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Advanced Management</source>
        <translation>การจัดการขั้นสูงภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Parameters View</source>
        <translation>ดูพารามิเตอร์ภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Channel Management</source>
        <translation>จัดการช่องภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Backup</source>
        <translation>สำรองข้อมูลภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Shutdown/Reboot</source>
        <translation>ปิดเครื่อง/รีบูตภายในเครื่อง</translation>
    </message>
    <message>
        <source>Remote PTZ Control</source>
        <translation>ควบคุม PTZ ระยะไกล</translation>
    </message>
    <message>
        <source>Remote Manual Recording</source>
        <translation>บันทึกด้วยตนเองระยะไกล</translation>
    </message>
    <message>
        <source>Remote Playback</source>
        <translation>เล่นย้อนหลังระยะไกล</translation>
    </message>
    <message>
        <source>Remote Parameter Settings</source>
        <translation>ตั้งค่าพารามิเตอร์ระยะไกล</translation>
    </message>
    <message>
        <source>Remote Log Query</source>
        <translation>ค้นหาประวัติระยะไกล</translation>
    </message>
    <message>
        <source>Remote Advanced Management</source>
        <translation>การจัดการขั้นสูงระยะไกล</translation>
    </message>
    <message>
        <source>Remote Voice Talking</source>
        <translation>สนทนาด้วยเสียงระยะไกล</translation>
    </message>
    <message>
        <source>Remote Preview</source>
        <translation>ดูภาพสดระยะไกล</translation>
    </message>
    <message>
        <source>Remote Alarm Upload</source>
        <translation>อัปโหลดสัญญาณเตือนระยะไกล</translation>
    </message>
    <message>
        <source>Remote Control Local Output</source>
        <translation>ควบคุมเอาต์พุตภายในเครื่องจากระยะไกล</translation>
    </message>
    <message>
        <source>Remote Control Serial Port</source>
        <translation>ควบคุมพอร์ตอนุกรมจากระยะไกล</translation>
    </message>
    <message>
        <source>Remote Reservation</source>
        <translation>สงวนไว้ (ระยะไกล)</translation>
    </message>
    <message>
        <source>Remote Channel Management</source>
        <translation>จัดการช่องระยะไกล</translation>
    </message>
    <message>
        <source>Remote Shutdown/Reboot</source>
        <translation>ปิดเครื่อง/รีบูตระยะไกล</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>ดูภาพสด</translation>
    </message>
    <message>
        <source>Camera </source>
        <translation>กล้อง </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>กล้อง IP </translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>ชื่อผู้ใช้ต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>ชื่อผู้ใช้ต้องไม่มีสัญลักษณ์ต่อไปนี้ (&apos;)</translation>
    </message>
    <message>
        <source>This user name already exist.</source>
        <translation>มีชื่อผู้ใช้นี้อยู่แล้ว</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>รหัสผ่านต้องไม่มีสัญลักษณ์ต่อไปนี้ (&apos;)</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>รหัสผ่านที่ป้อนไม่ตรงกัน</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>ที่อยู่ IP ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>MAC address is not correct.</source>
        <translation>ที่อยู่ MAC ไม่ถูกต้อง</translation>
    </message>
</context>
<context>
    <name>CZeroOrder</name>
    <message>
        <source>Camera </source>
        <translation>กล้อง </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>กล้อง IP </translation>
    </message>
</context>
<context>
    <name>DlgZeroOrder</name>
    <message>
        <source>Default</source>
        <translation>ค่าเริ่มต้น</translation>
    </message>
    <message>
        <source>Privious</source>
        <translation>ก่อนหน้า</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>ถัดไป</translation>
    </message>
</context>
<context>
    <name>IPCParameter</name>
    <message>
        <source>IPChannel No.:</source>
        <translation>หมายเลขช่อง IP:</translation>
    </message>
    <message>
        <source>Login Mode:</source>
        <translation>โหมดเข้าสู่ระบบ:</translation>
    </message>
    <message>
        <source>IP/Domain Name:</source>
        <translation>IP/ชื่อโดเมน:</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>ที่อยู่เซิร์ฟเวอร์:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>พอร์ต:</translation>
    </message>
    <message>
        <source>8000</source>
        <translation>8000</translation>
    </message>
    <message>
        <source>Port range is 1 to 65535.</source>
        <translation>พอร์ตอยู่ในช่วง 1 ถึง 65535</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>ชื่ออุปกรณ์:</translation>
    </message>
    <message>
        <source>Device Serial:</source>
        <translation>หมายเลขซีเรียลอุปกรณ์:</translation>
    </message>
    <message>
        <source>Device Domain Name:</source>
        <translation>ชื่อโดเมนอุปกรณ์:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>ชื่อผู้ใช้:</translation>
    </message>
    <message>
        <source>admin</source>
        <translation>admin</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>รหัสผ่าน:</translation>
    </message>
    <message>
        <source>Channel No.:</source>
        <translation>หมายเลขช่อง:</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Channel No. ranges from 1 to 64.</source>
        <translation>หมายเลขช่องอยู่ในช่วง 1 ถึง 64</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>ผู้ผลิต:</translation>
    </message>
    <message>
        <source>Adding Method:</source>
        <translation>วิธีเพิ่ม:</translation>
    </message>
</context>
<context>
    <name>RemoteUser</name>
    <message>
        <source>Basic info</source>
        <translation>ข้อมูลพื้นฐาน</translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation>ประเภทผู้ใช้:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>ชื่อผู้ใช้:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>รหัสผ่าน:</translation>
    </message>
    <message>
        <source>Verify:</source>
        <translation>ยืนยัน:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>ที่อยู่ IP:</translation>
    </message>
    <message>
        <source>MAC:</source>
        <translation>MAC:</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>สิทธิ์</translation>
    </message>
</context>
<context>
    <name>CEmailSettings</name>
    <message>
        <source>Email test failed! Please check the settings and network status.</source>
        <translation>ทดสอบอีเมลไม่สำเร็จ! โปรดตรวจสอบการตั้งค่าและสถานะเครือข่าย</translation>
    </message>
    <message>
        <source>The e-mail settings the device held could not be put back.</source>
        <translation>ไม่สามารถคืนค่าการตั้งค่าอีเมลเดิมของอุปกรณ์ได้</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>ปิดใช้งาน</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>เปิดใช้งาน</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>ค่าเริ่มต้น</translation>
    </message>
    <message>
        <source>%1min</source>
        <translation>%1 นาที</translation>
    </message>
    <message>
        <source>SMTP port ranges from 1 to 65535.</source>
        <translation>พอร์ต SMTP อยู่ในช่วง 1 ถึง 65535</translation>
    </message>
    <message>
        <source>User Type</source>
        <translation>ประเภทผู้ใช้</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>ชื่อ</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>ที่อยู่</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>ผู้ส่ง</translation>
    </message>
    <message>
        <source>Receiver01</source>
        <translation>ผู้รับ01</translation>
    </message>
    <message>
        <source>Receiver02</source>
        <translation>ผู้รับ02</translation>
    </message>
    <message>
        <source>Receiver03</source>
        <translation>ผู้รับ03</translation>
    </message>
    <message>
        <source>Email Settings</source>
        <translation>การตั้งค่าอีเมล</translation>
    </message>
    <message>
        <source>Email test timed out! Please check the settings and network status.</source>
        <translation>ทดสอบอีเมลหมดเวลา! โปรดตรวจสอบการตั้งค่าและสถานะเครือข่าย</translation>
    </message>
    <message>
        <source>Network exception.</source>
        <translation>เครือข่ายผิดปกติ</translation>
    </message>
    <message>
        <source>Stopping the e-mail test...</source>
        <translation>กำลังหยุดการทดสอบอีเมล...</translation>
    </message>
    <message>
        <source>Range cannot be empty.</source>
        <translation>ช่วงต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Port range is 1-65535.</source>
        <translation>พอร์ตอยู่ในช่วง 1-65535</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>ชื่อผู้ใช้ต้องไม่มีสัญลักษณ์ต่อไปนี้ (&apos;)</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>รหัสผ่านต้องไม่มีสัญลักษณ์ต่อไปนี้ (&apos;)</translation>
    </message>
    <message>
        <source>SMTP cannot contain the following symbol (&apos;).</source>
        <translation>SMTP ต้องไม่มีสัญลักษณ์ต่อไปนี้ (&apos;)</translation>
    </message>
</context>
<context>
    <name>CEmailUserSettings</name>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>ชื่อผู้ใช้ต้องไม่มีสัญลักษณ์ต่อไปนี้ (&apos;)</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>ที่อยู่ต้องไม่มีสัญลักษณ์ต่อไปนี้ (&apos;)</translation>
    </message>
    <message>
        <source>Address is illegal.</source>
        <translation>ที่อยู่ไม่ถูกต้อง</translation>
    </message>
</context>
<context>
    <name>DlgEmailSettings</name>
    <message>
        <source>Email:</source>
        <translation>อีเมล:</translation>
    </message>
    <message>
        <source>Sender Email:</source>
        <translation>อีเมลผู้ส่ง:</translation>
    </message>
    <message>
        <source>Sender Password:</source>
        <translation>รหัสผ่านผู้ส่ง:</translation>
    </message>
    <message>
        <source>Receiver Email:</source>
        <translation>อีเมลผู้รับ:</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>แก้ไข</translation>
    </message>
    <message>
        <source>Send Interval:</source>
        <translation>ช่วงเวลาการส่ง:</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>ไฟล์แนบ</translation>
    </message>
    <message>
        <source>SMTP:</source>
        <translation>SMTP:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>พอร์ต:</translation>
    </message>
    <message>
        <source>Enable SSL</source>
        <translation>เปิดใช้ SSL</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>ทดสอบ</translation>
    </message>
</context>
<context>
    <name>DlgEmailUserSettings</name>
    <message>
        <source>User Name:</source>
        <translation>ชื่อผู้ใช้:</translation>
    </message>
    <message>
        <source>Email Address:</source>
        <translation>ที่อยู่อีเมล:</translation>
    </message>
</context>
<context>
    <name>CFTPSettings</name>
    <message>
        <source>FTP port ranges from 0 to 65535.</source>
        <translation>พอร์ต FTP อยู่ในช่วง 0 ถึง 65535</translation>
    </message>
    <message>
        <source>Save In Root Directory</source>
        <translation>บันทึกในไดเรกทอรีราก</translation>
    </message>
    <message>
        <source>Enable Top Directory</source>
        <translation>เปิดใช้ไดเรกทอรีระดับบน</translation>
    </message>
    <message>
        <source>Enable Sub Two Directory</source>
        <translation>เปิดใช้ไดเรกทอรีย่อยระดับสอง</translation>
    </message>
    <message>
        <source>Enable Device Name</source>
        <translation>เปิดใช้ชื่ออุปกรณ์</translation>
    </message>
    <message>
        <source>Enable Device Number</source>
        <translation>เปิดใช้หมายเลขอุปกรณ์</translation>
    </message>
    <message>
        <source>Enable Device Ip</source>
        <translation>เปิดใช้ IP อุปกรณ์</translation>
    </message>
    <message>
        <source>Enable Channel Name</source>
        <translation>เปิดใช้ชื่อช่อง</translation>
    </message>
    <message>
        <source>Enable Channel Number</source>
        <translation>เปิดใช้หมายเลขช่อง</translation>
    </message>
    <message>
        <source>FTP Server cannot be empty.</source>
        <translation>เซิร์ฟเวอร์ FTP ต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>ที่อยู่ IP ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>User Name cannot be empty.</source>
        <translation>ชื่อผู้ใช้ต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>User Name contain the following symbol (&apos;)!</source>
        <translation>ชื่อผู้ใช้มีสัญลักษณ์ต่อไปนี้ (&apos;)!</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>รหัสผ่านต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Password contain the following symbol (&apos;).</source>
        <translation>รหัสผ่านมีสัญลักษณ์ต่อไปนี้ (&apos;)</translation>
    </message>
    <message>
        <source>FTP Port ranges from 0 to 65535.</source>
        <translation>พอร์ต FTP อยู่ในช่วง 0 ถึง 65535</translation>
    </message>
</context>
<context>
    <name>DlgFTPSettings</name>
    <message>
        <source>Main FTP</source>
        <translation>FTP หลัก</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>เปิดใช้งาน</translation>
    </message>
    <message>
        <source>FTP Server:</source>
        <translation>เซิร์ฟเวอร์ FTP:</translation>
    </message>
    <message>
        <source>FTP Port:</source>
        <translation>พอร์ต FTP:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>ชื่อผู้ใช้:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>รหัสผ่าน:</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>ไดเรกทอรี:</translation>
    </message>
    <message>
        <source>Top Directory:</source>
        <translation>ไดเรกทอรีระดับบน:</translation>
    </message>
    <message>
        <source>Sub Directory:</source>
        <translation>ไดเรกทอรีย่อย:</translation>
    </message>
    <message>
        <source>Second FTP</source>
        <translation>FTP รอง</translation>
    </message>
</context>
<context>
    <name>CNVRManage</name>
    <message>
        <source>Search...</source>
        <translation>ค้นหา...</translation>
    </message>
    <message>
        <source>Add NVR</source>
        <translation>เพิ่ม NVR</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>เพิ่ม</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>ตั้งค่าการเชื่อมต่อ</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>แก้ไข</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected NVR?</source>
        <translation>คุณแน่ใจหรือไม่ว่าต้องการลบ NVR ที่เลือก?</translation>
    </message>
</context>
<context>
    <name>CNetAdvanceSettings</name>
    <message>
        <source>Alarm host port ranges from 0 to 65535.</source>
        <translation>พอร์ตโฮสต์สัญญาณเตือนอยู่ในช่วง 0 ถึง 65535</translation>
    </message>
    <message>
        <source>DNS server1 address is not correct.</source>
        <translation>ที่อยู่เซิร์ฟเวอร์ DNS 1 ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>DDNS1 contain the following symbol (&apos;)!</source>
        <translation>DDNS1 มีสัญลักษณ์ต่อไปนี้ (&apos;)!</translation>
    </message>
    <message>
        <source>DNS Server2 address is not correct.</source>
        <translation>ที่อยู่เซิร์ฟเวอร์ DNS 2 ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>DDNS2 contain the following symbol (&apos;)!</source>
        <translation>DDNS2 มีสัญลักษณ์ต่อไปนี้ (&apos;)!</translation>
    </message>
    <message>
        <source>Alarm host IP address is not correct.</source>
        <translation>ที่อยู่ IP ของโฮสต์สัญญาณเตือนไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Alarm host IP address contain the following symbol (&apos;).</source>
        <translation>ที่อยู่ IP ของโฮสต์สัญญาณเตือนมีสัญลักษณ์ต่อไปนี้ (&apos;)</translation>
    </message>
</context>
<context>
    <name>DlgAdvanceSettings</name>
    <message>
        <source>DNS Server Address1:</source>
        <translation>ที่อยู่เซิร์ฟเวอร์ DNS 1:</translation>
    </message>
    <message>
        <source>DNS Server Address2:</source>
        <translation>ที่อยู่เซิร์ฟเวอร์ DNS 2:</translation>
    </message>
    <message>
        <source>Alarm Host IP:</source>
        <translation>IP โฮสต์สัญญาณเตือน:</translation>
    </message>
    <message>
        <source>Alarm Host Port:</source>
        <translation>พอร์ตโฮสต์สัญญาณเตือน:</translation>
    </message>
</context>
<context>
    <name>CPPPOESettings</name>
    <message>
        <source>User name cannot be empty.</source>
        <translation>ชื่อผู้ใช้ต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>ชื่อผู้ใช้ต้องไม่มีสัญลักษณ์ต่อไปนี้ (&apos;)</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>รหัสผ่านต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>รหัสผ่านต้องไม่มีสัญลักษณ์ต่อไปนี้ (&apos;)</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>รหัสผ่านที่ป้อนไม่ตรงกัน</translation>
    </message>
</context>
<context>
    <name>DlgPPPOESettings</name>
    <message>
        <source>Enable PPPOE</source>
        <translation>เปิดใช้ PPPoE</translation>
    </message>
    <message>
        <source>PPPOE IP:</source>
        <translation>PPPoE IP:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>ชื่อผู้ใช้:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>รหัสผ่าน:</translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation>ยืนยันรหัสผ่าน:</translation>
    </message>
</context>
<context>
    <name>UPnPSettings</name>
    <message>
        <source>Enable UPnP</source>
        <translation>เปิดใช้ UPnP</translation>
    </message>
    <message>
        <source>Port Type:</source>
        <translation>ประเภทพอร์ต:</translation>
    </message>
    <message>
        <source>HTTP Port:</source>
        <translation>พอร์ต HTTP:</translation>
    </message>
    <message>
        <source>Server Port:</source>
        <translation>พอร์ตเซิร์ฟเวอร์:</translation>
    </message>
    <message>
        <source>RTSP Port:</source>
        <translation>พอร์ต RTSP:</translation>
    </message>
    <message>
        <source>Port Status:</source>
        <translation>สถานะพอร์ต:</translation>
    </message>
    <message>
        <source>HTTP port ranges from 1 to 65535.</source>
        <translation>พอร์ต HTTP อยู่ในช่วง 1 ถึง 65535</translation>
    </message>
    <message>
        <source>Server port ranges from 1 to 65535.</source>
        <translation>พอร์ตเซิร์ฟเวอร์อยู่ในช่วง 1 ถึง 65535</translation>
    </message>
    <message>
        <source>RTSP port ranges from 1 to 65535.</source>
        <translation>พอร์ต RTSP อยู่ในช่วง 1 ถึง 65535</translation>
    </message>
    <message>
        <source>Port Type</source>
        <translation>ประเภทพอร์ต</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>เปิดใช้งาน</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>พอร์ต</translation>
    </message>
    <message>
        <source>External IP</source>
        <translation>IP ภายนอก</translation>
    </message>
    <message>
        <source>External Port</source>
        <translation>พอร์ตภายนอก</translation>
    </message>
    <message>
        <source>Port Status</source>
        <translation>สถานะพอร์ต</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>HTTP Port</source>
        <translation>พอร์ต HTTP</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>พอร์ตเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>RTSP Port</source>
        <translation>พอร์ต RTSP</translation>
    </message>
    <message>
        <source>No</source>
        <translation>ไม่ใช่</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>ใช่</translation>
    </message>
    <message>
        <source>Not Valid</source>
        <translation>ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>ถูกต้อง</translation>
    </message>
    <message>
        <source>HTTP port range is 1-65535.</source>
        <translation>พอร์ต HTTP อยู่ในช่วง 1-65535</translation>
    </message>
    <message>
        <source>Server port range is 1-65535.</source>
        <translation>พอร์ตเซิร์ฟเวอร์อยู่ในช่วง 1-65535</translation>
    </message>
    <message>
        <source>RTSP port range is 1-65535.</source>
        <translation>พอร์ต RTSP อยู่ในช่วง 1-65535</translation>
    </message>
</context>
<context>
    <name>CHTTPSCfg</name>
    <message>
        <source>Enable HTTPS</source>
        <translation>เปิดใช้ HTTPS</translation>
    </message>
    <message>
        <source>HTTPS Port:</source>
        <translation>พอร์ต HTTPS:</translation>
    </message>
    <message>
        <source>Self-signed Certificate</source>
        <translation>ใบรับรองที่ลงนามด้วยตนเอง</translation>
    </message>
    <message>
        <source>Self-signed Certificate:</source>
        <translation>ใบรับรองที่ลงนามด้วยตนเอง:</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>สร้าง</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>นำออก</translation>
    </message>
    <message>
        <source>Subject Name:</source>
        <translation>ชื่อเจ้าของใบรับรอง:</translation>
    </message>
    <message>
        <source>Certificate Request</source>
        <translation>คำขอใบรับรอง</translation>
    </message>
    <message>
        <source>Certificate Request:</source>
        <translation>คำขอใบรับรอง:</translation>
    </message>
    <message>
        <source>Install Signed Certificate:</source>
        <translation>ติดตั้งใบรับรองที่ลงนามแล้ว:</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>อัปโหลด</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ดาวน์โหลด</translation>
    </message>
    <message>
        <source>Port ranges from 0 to 65535.</source>
        <translation>พอร์ตอยู่ในช่วง 0 ถึง 65535</translation>
    </message>
</context>
<context>
    <name>CCreateCertificateDlg</name>
    <message>
        <source>Encryption Type:</source>
        <translation>ประเภทการเข้ารหัส:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>รหัสผ่าน:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>ประเทศ:</translation>
    </message>
    <message>
        <source>State or Province:</source>
        <translation>รัฐหรือจังหวัด:</translation>
    </message>
    <message>
        <source>Locality:</source>
        <translation>ท้องที่:</translation>
    </message>
    <message>
        <source>Organization:</source>
        <translation>องค์กร:</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>หน่วยงาน:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>อีเมล:</translation>
    </message>
    <message>
        <source>Common Name:</source>
        <translation>ชื่อสามัญ:</translation>
    </message>
    <message>
        <source>Validity:</source>
        <translation>อายุใช้งาน:</translation>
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
        <translation>อายุใช้งานอยู่ในช่วง 1 ถึง 10000</translation>
    </message>
</context>
<context>
    <name>CBonjourCfg</name>
    <message>
        <source>Enable Bonjour</source>
        <translation>เปิดใช้ Bonjour</translation>
    </message>
    <message>
        <source>Friendly Name:</source>
        <translation>ชื่อที่แสดง:</translation>
    </message>
    <message>
        <source>A friendly name begins with a letter and holds only letters, digits, &apos;-&apos; and &apos;_&apos;.</source>
        <translation>ชื่อที่แสดงต้องขึ้นต้นด้วยตัวอักษร และมีได้เฉพาะตัวอักษร ตัวเลข &apos;-&apos; และ &apos;_&apos;</translation>
    </message>
</context>
<context>
    <name>AddNvrWidgetClass</name>
    <message>
        <source>Form</source>
        <translation>ฟอร์ม</translation>
    </message>
    <message>
        <source>Private Domain</source>
        <translation>โดเมนส่วนตัว</translation>
    </message>
    <message>
        <source>Nick Name:</source>
        <translation>ชื่อเล่น:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>ที่อยู่:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>พอร์ต:</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>ชื่ออุปกรณ์:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>ชื่อผู้ใช้:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>รหัสผ่าน:</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>หมายเลขซีเรียลอุปกรณ์:</translation>
    </message>
    <message>
        <source>DNS Address:</source>
        <translation>ที่อยู่ DNS:</translation>
    </message>
</context>
<context>
    <name>AddSMSDlgUi</name>
    <message>
        <source>Form</source>
        <translation>ฟอร์ม</translation>
    </message>
    <message>
        <source>Nick Name:</source>
        <translation>ชื่อเล่น:</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>พอร์ต:</translation>
    </message>
</context>
<context>
    <name>CAddDvrDialog</name>
    <message>
        <source>The device is proceeding voice talk broadcast, please stop first.</source>
        <translation>อุปกรณ์กำลังกระจายเสียงสนทนาด้วยเสียง โปรดหยุดก่อน</translation>
    </message>
    <message>
        <source>Online Devices</source>
        <translation>อุปกรณ์ออนไลน์</translation>
    </message>
    <message>
        <source>Port No. ranges from 1 to 65535.</source>
        <translation>หมายเลขพอร์ตอยู่ในช่วง 1 ถึง 65535</translation>
    </message>
    <message>
        <source>Channel No. ranges from 1 to 64.</source>
        <translation>จำนวนช่องอยู่ในช่วง 1 ถึง 64</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>ชื่อเล่นต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>มีชื่อเล่นนี้อยู่แล้ว</translation>
    </message>
    <message>
        <source>Address cannot be empty.</source>
        <translation>ที่อยู่ต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>ที่อยู่ต้องไม่มีสัญลักษณ์ต่อไปนี้ (&apos;)</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>ชื่อผู้ใช้ต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>ชื่อผู้ใช้ต้องไม่มีสัญลักษณ์ต่อไปนี้ (&apos;)</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>รหัสผ่านต้องไม่มีสัญลักษณ์ต่อไปนี้ (&apos;)</translation>
    </message>
    <message>
        <source>There is some channel at preview or recording in this device, please stop it before proceeding!</source>
        <translation>อุปกรณ์นี้มีช่องที่กำลังดูภาพสดหรือบันทึกอยู่ โปรดหยุดก่อนดำเนินการต่อ!</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>รหัสผ่านต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>กำลังเพิ่ม...</translation>
    </message>
    <message>
        <source>Add succeed!</source>
        <translation>เพิ่มสำเร็จ!</translation>
    </message>
    <message>
        <source>Add failed!</source>
        <translation>เพิ่มไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>จำนวนอุปกรณ์ถึงขีดจำกัดแล้ว</translation>
    </message>
    <message>
        <source>The failed device(s) are:</source>
        <translation>อุปกรณ์ที่เพิ่มไม่สำเร็จ:</translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation>นำเข้าสำเร็จ!</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>นำเข้าไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>The import failed device(s) are:</source>
        <translation>อุปกรณ์ที่นำเข้าไม่สำเร็จ:</translation>
    </message>
</context>
<context>
    <name>CBusinessInterfaceMgr</name>
    <message>
        <source>Current connection is connected via relay, the connection will be disconnected in 10min.</source>
        <translation>การเชื่อมต่อปัจจุบันผ่านรีเลย์ และจะถูกตัดการเชื่อมต่อใน 10 นาที</translation>
    </message>
</context>
<context>
    <name>CDSTSettings</name>
    <message>
        <source>30m</source>
        <translation>30 นาที</translation>
    </message>
    <message>
        <source>60m</source>
        <translation>60 นาที</translation>
    </message>
    <message>
        <source>90m</source>
        <translation>90 นาที</translation>
    </message>
    <message>
        <source>120m</source>
        <translation>120 นาที</translation>
    </message>
</context>
<context>
    <name>CQosCfg</name>
    <message>
        <source>Form</source>
        <translation>ฟอร์ม</translation>
    </message>
    <message>
        <source>Enable Qos</source>
        <translation>เปิดใช้ QoS</translation>
    </message>
    <message>
        <source>Manage DSCP:</source>
        <translation>DSCP การจัดการ:</translation>
    </message>
    <message>
        <source>Alarm DSCP:</source>
        <translation>DSCP สัญญาณเตือน:</translation>
    </message>
    <message>
        <source>Video DSCP:</source>
        <translation>DSCP วิดีโอ:</translation>
    </message>
    <message>
        <source>Audio DSCP:</source>
        <translation>DSCP เสียง:</translation>
    </message>
    <message>
        <source>DSCP ranges from 0 to 63.</source>
        <translation>DSCP อยู่ในช่วง 0 ถึง 63</translation>
    </message>
</context>
<context>
    <name>CSMSConfigDlg</name>
    <message>
        <source>Stream Media Server Config</source>
        <translation>การตั้งค่าเซิร์ฟเวอร์สตรีมมีเดีย</translation>
    </message>
    <message>
        <source>All</source>
        <translation>ทั้งหมด</translation>
    </message>
    <message>
        <source>Save port pool parameters failed!</source>
        <translation>บันทึกพารามิเตอร์กลุ่มพอร์ตไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>PortPool interval can not be less than 200.</source>
        <translation>ช่วงของกลุ่มพอร์ตต้องไม่น้อยกว่า 200</translation>
    </message>
    <message>
        <source>Port No. ranges from 554 to 65535.</source>
        <translation>หมายเลขพอร์ตอยู่ในช่วง 554 ถึง 65535</translation>
    </message>
    <message>
        <source>Port No. ranges from 0 to 65535.</source>
        <translation>หมายเลขพอร์ตอยู่ในช่วง 0 ถึง 65535</translation>
    </message>
    <message>
        <source>Listen port cannot be same as private port.</source>
        <translation>พอร์ตรับฟังต้องไม่ซ้ำกับพอร์ตส่วนตัว</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>บันทึกสำเร็จ จะมีผลหลังจากเชื่อมต่อใหม่</translation>
    </message>
    <message>
        <source>Remote config failed!</source>
        <translation>ตั้งค่าระยะไกลไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>The cameras&apos; stream media server settings were saved.</source>
        <translation>บันทึกการตั้งค่าเซิร์ฟเวอร์สตรีมมีเดียของกล้องแล้ว</translation>
    </message>
</context>
<context>
    <name>CSMSManage</name>
    <message>
        <source>Search...</source>
        <translation>ค้นหา...</translation>
    </message>
    <message>
        <source>Stream Media Servers number already achieved maximum.</source>
        <translation>จำนวนเซิร์ฟเวอร์สตรีมมีเดียถึงขีดจำกัดแล้ว</translation>
    </message>
    <message>
        <source>Add Stream Media Server</source>
        <translation>เพิ่มเซิร์ฟเวอร์สตรีมมีเดีย</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>เพิ่ม</translation>
    </message>
    <message>
        <source>There is some camera at preview by this stream media server.</source>
        <translation>มีกล้องที่กำลังดูภาพสดผ่านเซิร์ฟเวอร์สตรีมมีเดียนี้</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>ตั้งค่าการเชื่อมต่อ</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>แก้ไข</translation>
    </message>
    <message>
        <source>Modify Stream Media Server</source>
        <translation>แก้ไขเซิร์ฟเวอร์สตรีมมีเดีย</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>There are some cameras at preview by Stream Media Server. Are you sure to delete?</source>
        <translation>มีกล้องที่กำลังดูภาพสดผ่านเซิร์ฟเวอร์สตรีมมีเดีย คุณแน่ใจหรือไม่ว่าต้องการลบ?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected Stream Media Server?</source>
        <translation>คุณแน่ใจหรือไม่ว่าต้องการลบเซิร์ฟเวอร์สตรีมมีเดียที่เลือก?</translation>
    </message>
    <message>
        <source>Remove Stream Media Server</source>
        <translation>ลบเซิร์ฟเวอร์สตรีมมีเดีย</translation>
    </message>
    <message>
        <source>Delete successful. It will take effect after reconnecting.</source>
        <translation>ลบสำเร็จ จะมีผลหลังจากเชื่อมต่อใหม่</translation>
    </message>
</context>
<context>
    <name>CSMSManageClass</name>
    <message>
        <source>CSMSManage</source>
        <translation>การจัดการเซิร์ฟเวอร์สตรีมมีเดีย</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>เพิ่ม</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>แก้ไข</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>นำออก</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>ตั้งค่า</translation>
    </message>
</context>
<context>
    <name>CSNMPSettings</name>
    <message>
        <source>SNMP port ranges from 1 to 65535.</source>
        <translation>พอร์ต SNMP อยู่ในช่วง 1 ถึง 65535</translation>
    </message>
    <message>
        <source>Trap port ranges from 1 to 65535.</source>
        <translation>พอร์ต Trap อยู่ในช่วง 1 ถึง 65535</translation>
    </message>
    <message>
        <source>No check</source>
        <translation>ไม่ตรวจสอบ</translation>
    </message>
    <message>
        <source>No authorization check</source>
        <translation>ไม่ตรวจสอบการยืนยันตัวตน</translation>
    </message>
    <message>
        <source>Authorization check</source>
        <translation>ตรวจสอบการยืนยันตัวตน</translation>
    </message>
    <message>
        <source>Read and write user name cannot be empty.</source>
        <translation>ชื่อผู้ใช้อ่านและเขียนต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Read and write user name contain the following symbol (&apos;)!</source>
        <translation>ชื่อผู้ใช้อ่านและเขียนมีสัญลักษณ์ต่อไปนี้ (&apos;)!</translation>
    </message>
    <message>
        <source>Read and write license password contain the following symbol (&apos;)!</source>
        <translation>รหัสผ่านยืนยันตัวตนอ่านและเขียนมีสัญลักษณ์ต่อไปนี้ (&apos;)!</translation>
    </message>
    <message>
        <source>Read and write license password Confirm contain the following symbol (&apos;)!</source>
        <translation>การยืนยันรหัสผ่านยืนยันตัวตนอ่านและเขียนมีสัญลักษณ์ต่อไปนี้ (&apos;)!</translation>
    </message>
    <message>
        <source>Read and write private password contain the following symbol (&apos;)!</source>
        <translation>รหัสผ่านเข้ารหัสอ่านและเขียนมีสัญลักษณ์ต่อไปนี้ (&apos;)!</translation>
    </message>
    <message>
        <source>Read and write private password confirm contain the following symbol (&apos;)!</source>
        <translation>การยืนยันรหัสผ่านเข้ารหัสอ่านและเขียนมีสัญลักษณ์ต่อไปนี้ (&apos;)!</translation>
    </message>
    <message>
        <source>Read only user name cannot be empty.</source>
        <translation>ชื่อผู้ใช้อ่านอย่างเดียวต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Read only user name contain the following symbol (&apos;)!</source>
        <translation>ชื่อผู้ใช้อ่านอย่างเดียวมีสัญลักษณ์ต่อไปนี้ (&apos;)!</translation>
    </message>
    <message>
        <source>Read only license password contain the following symbol (&apos;)!</source>
        <translation>รหัสผ่านยืนยันตัวตนอ่านอย่างเดียวมีสัญลักษณ์ต่อไปนี้ (&apos;)!</translation>
    </message>
    <message>
        <source>Read only license password confirm contain the following symbol (&apos;)!</source>
        <translation>การยืนยันรหัสผ่านยืนยันตัวตนอ่านอย่างเดียวมีสัญลักษณ์ต่อไปนี้ (&apos;)!</translation>
    </message>
    <message>
        <source>Read only private password contain the following symbol (&apos;)!</source>
        <translation>รหัสผ่านเข้ารหัสอ่านอย่างเดียวมีสัญลักษณ์ต่อไปนี้ (&apos;)!</translation>
    </message>
    <message>
        <source>Read only private password confirm contain the following symbol (&apos;)!</source>
        <translation>การยืนยันรหัสผ่านเข้ารหัสอ่านอย่างเดียวมีสัญลักษณ์ต่อไปนี้ (&apos;)!</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>รหัสผ่านที่ป้อนไม่ตรงกัน</translation>
    </message>
    <message>
        <source>Read community name cannot be empty.</source>
        <translation>ชื่อคอมมูนิตี้สำหรับอ่านต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Read community name contain the following symbol (&apos;)!</source>
        <translation>ชื่อคอมมูนิตี้สำหรับอ่านมีสัญลักษณ์ต่อไปนี้ (&apos;)!</translation>
    </message>
    <message>
        <source>Write community name cannot be empty.</source>
        <translation>ชื่อคอมมูนิตี้สำหรับเขียนต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Write community name contain the following symbol (&apos;)!</source>
        <translation>ชื่อคอมมูนิตี้สำหรับเขียนมีสัญลักษณ์ต่อไปนี้ (&apos;)!</translation>
    </message>
    <message>
        <source>Trap IP address contain the following symbol (&apos;).</source>
        <translation>ที่อยู่ IP ของ Trap มีสัญลักษณ์ต่อไปนี้ (&apos;)</translation>
    </message>
</context>
<context>
    <name>CSocksCfg</name>
    <message>
        <source>Form</source>
        <translation>ฟอร์ม</translation>
    </message>
    <message>
        <source>Enable SOCKS</source>
        <translation>เปิดใช้ SOCKS</translation>
    </message>
    <message>
        <source>SOCKS Version:</source>
        <translation>เวอร์ชัน SOCKS:</translation>
    </message>
    <message>
        <source>Proxy Address:</source>
        <translation>ที่อยู่พร็อกซี:</translation>
    </message>
    <message>
        <source>Proxy Port:</source>
        <translation>พอร์ตพร็อกซี:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>ชื่อผู้ใช้:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>รหัสผ่าน:</translation>
    </message>
    <message>
        <source>Local Address:</source>
        <translation>ที่อยู่ภายในเครื่อง:</translation>
    </message>
    <message>
        <source>(use ; to separate local address)</source>
        <translation>(ใช้ ; คั่นที่อยู่ภายในเครื่อง)</translation>
    </message>
    <message>
        <source>SOCKS Version 4</source>
        <translation>SOCKS เวอร์ชัน 4</translation>
    </message>
    <message>
        <source>SOCKS Version 5</source>
        <translation>SOCKS เวอร์ชัน 5</translation>
    </message>
    <message>
        <source>Port ranges from 1 to 65535.</source>
        <translation>พอร์ตอยู่ในช่วง 1 ถึง 65535</translation>
    </message>
</context>
<context>
    <name>CWifiSelect</name>
    <message>
        <source>No.</source>
        <translation>ลำดับ</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Working Mode</source>
        <translation>โหมดการทำงาน</translation>
    </message>
    <message>
        <source>Encryption type</source>
        <translation>ประเภทการเข้ารหัส</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>ช่องสัญญาณ</translation>
    </message>
    <message>
        <source>Signal intensity</source>
        <translation>ความแรงสัญญาณ</translation>
    </message>
    <message>
        <source>Rate(Mbps)</source>
        <translation>อัตรา(Mbps)</translation>
    </message>
    <message>
        <source>Searching for wireless networks...</source>
        <translation>กำลังค้นหาเครือข่ายไร้สาย...</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>โครงสร้างพื้นฐาน</translation>
    </message>
    <message>
        <source>Ad-Hoc</source>
        <translation>Ad-Hoc</translation>
    </message>
    <message>
        <source>None</source>
        <translation>ไม่มี</translation>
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
        <translation>เปิดไฟล์ใบรับรอง</translation>
    </message>
    <message>
        <source>Certificate Files</source>
        <translation>ไฟล์ใบรับรอง</translation>
    </message>
    <message>
        <source>Automatic Switch</source>
        <translation>สลับอัตโนมัติ</translation>
    </message>
    <message>
        <source>Wired Mode</source>
        <translation>โหมดใช้สาย</translation>
    </message>
    <message>
        <source>No</source>
        <translation>ไม่ใช่</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>ใช่</translation>
    </message>
    <message>
        <source>Private Key Password:</source>
        <translation>รหัสผ่านคีย์ส่วนตัว:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>รหัสผ่าน:</translation>
    </message>
    <message>
        <source>Wifi Select</source>
        <translation>เลือก Wi-Fi</translation>
    </message>
    <message>
        <source>Update device Pin code succeed.</source>
        <translation>อัปเดตรหัส PIN ของอุปกรณ์สำเร็จ</translation>
    </message>
    <message>
        <source>Update device Pin code failed.</source>
        <translation>อัปเดตรหัส PIN ของอุปกรณ์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Updating the device PIN...</source>
        <translation>กำลังอัปเดต PIN ของอุปกรณ์...</translation>
    </message>
    <message>
        <source>Correct successful.</source>
        <translation>เชื่อมต่อสำเร็จ</translation>
    </message>
    <message>
        <source>Correct failed.</source>
        <translation>เชื่อมต่อไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>กำลังเชื่อมต่อ...</translation>
    </message>
    <message>
        <source>Certificate file path cannot be empty.</source>
        <translation>ตำแหน่งไฟล์ใบรับรองต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Certificate uploading failed.</source>
        <translation>อัปโหลดใบรับรองไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>หยุด</translation>
    </message>
    <message>
        <source>Stopping certificate uploading failed.</source>
        <translation>หยุดการอัปโหลดใบรับรองไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>อัปโหลด</translation>
    </message>
    <message>
        <source>Stopping certificate uploading completed.</source>
        <translation>หยุดการอัปโหลดใบรับรองเสร็จสมบูรณ์</translation>
    </message>
    <message>
        <source>Certificate uploading completed.</source>
        <translation>อัปโหลดใบรับรองเสร็จสมบูรณ์</translation>
    </message>
    <message>
        <source>Network disconnected. Unknown status.</source>
        <translation>เครือข่ายขาดการเชื่อมต่อ ไม่ทราบสถานะ</translation>
    </message>
    <message>
        <source>Key 1 cannot be empty.</source>
        <translation>คีย์ 1 ต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Key 2 cannot be empty.</source>
        <translation>คีย์ 2 ต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Key 3 cannot be empty.</source>
        <translation>คีย์ 3 ต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Key 4 cannot be empty.</source>
        <translation>คีย์ 4 ต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Key 1 cannot contain the following symbols(like &apos;.).</source>
        <translation>คีย์ 1 ต้องไม่มีสัญลักษณ์ต่อไปนี้ (เช่น &apos;.)</translation>
    </message>
    <message>
        <source>Key 2 cannot contain the following symbols(like &apos;.).</source>
        <translation>คีย์ 2 ต้องไม่มีสัญลักษณ์ต่อไปนี้ (เช่น &apos;.)</translation>
    </message>
    <message>
        <source>Key 3 cannot contain the following symbols(like &apos;.).</source>
        <translation>คีย์ 3 ต้องไม่มีสัญลักษณ์ต่อไปนี้ (เช่น &apos;.)</translation>
    </message>
    <message>
        <source>Key 4 cannot contain the following symbols(like &apos;.).</source>
        <translation>คีย์ 4 ต้องไม่มีสัญลักษณ์ต่อไปนี้ (เช่น &apos;.)</translation>
    </message>
    <message>
        <source>SSID cannot be empty.</source>
        <translation>SSID ต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>SSID cannot contain the following symbols(like &apos;.).</source>
        <translation>SSID ต้องไม่มีสัญลักษณ์ต่อไปนี้ (เช่น &apos;.)</translation>
    </message>
    <message>
        <source>Please input valid hex characters.</source>
        <translation>โปรดป้อนอักขระเลขฐานสิบหกที่ถูกต้อง</translation>
    </message>
    <message>
        <source>Please input 10 Hex characters.</source>
        <translation>โปรดป้อนอักขระเลขฐานสิบหก 10 ตัว</translation>
    </message>
    <message>
        <source>Please input 26 Hex characters.</source>
        <translation>โปรดป้อนอักขระเลขฐานสิบหก 26 ตัว</translation>
    </message>
    <message>
        <source>Please input 5 ASCII characters.</source>
        <translation>โปรดป้อนอักขระ ASCII 5 ตัว</translation>
    </message>
    <message>
        <source>Please input 13 ASCII characters.</source>
        <translation>โปรดป้อนอักขระ ASCII 13 ตัว</translation>
    </message>
    <message>
        <source>Key length ranges from 0 to 63.</source>
        <translation>ความยาวคีย์อยู่ในช่วง 0 ถึง 63</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>ชื่อผู้ใช้ต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Identity cannot be empty.</source>
        <translation>ข้อมูลระบุตัวตนต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>รหัสผ่านต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>ที่อยู่ IP ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Subnet mask is not correct.</source>
        <translation>ซับเน็ตมาสก์ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Default gateway is not correct.</source>
        <translation>เกตเวย์เริ่มต้นไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>DNS 1 is not correct.</source>
        <translation>DNS 1 ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>DNS 2  is not correct.</source>
        <translation>DNS 2 ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Pin code is not correct.</source>
        <translation>รหัส PIN ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Old</source>
        <translation>แบบเก่า</translation>
    </message>
    <message>
        <source>New</source>
        <translation>แบบใหม่</translation>
    </message>
</context>
<context>
    <name>DlgDSTSettings</name>
    <message>
        <source>Form</source>
        <translation>ฟอร์ม</translation>
    </message>
    <message>
        <source>Enable DST</source>
        <translation>เปิดใช้เวลาออมแสง</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>เวลาเริ่มต้น:</translation>
    </message>
    <message>
        <source>January</source>
        <translation>มกราคม</translation>
    </message>
    <message>
        <source>February</source>
        <translation>กุมภาพันธ์</translation>
    </message>
    <message>
        <source>March</source>
        <translation>มีนาคม</translation>
    </message>
    <message>
        <source>April</source>
        <translation>เมษายน</translation>
    </message>
    <message>
        <source>May</source>
        <translation>พฤษภาคม</translation>
    </message>
    <message>
        <source>June</source>
        <translation>มิถุนายน</translation>
    </message>
    <message>
        <source>July</source>
        <translation>กรกฎาคม</translation>
    </message>
    <message>
        <source>August</source>
        <translation>สิงหาคม</translation>
    </message>
    <message>
        <source>September</source>
        <translation>กันยายน</translation>
    </message>
    <message>
        <source>October</source>
        <translation>ตุลาคม</translation>
    </message>
    <message>
        <source>November</source>
        <translation>พฤศจิกายน</translation>
    </message>
    <message>
        <source>December</source>
        <translation>ธันวาคม</translation>
    </message>
    <message>
        <source>First</source>
        <translation>แรก</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>ที่สอง</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>ที่สาม</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>ที่สี่</translation>
    </message>
    <message>
        <source>The last</source>
        <translation>สุดท้าย</translation>
    </message>
    <message>
        <source>Sun.</source>
        <translation>อา.</translation>
    </message>
    <message>
        <source>Mon.</source>
        <translation>จ.</translation>
    </message>
    <message>
        <source>Tue.</source>
        <translation>อ.</translation>
    </message>
    <message>
        <source>Wed.</source>
        <translation>พ.</translation>
    </message>
    <message>
        <source>Thu.</source>
        <translation>พฤ.</translation>
    </message>
    <message>
        <source>Fri.</source>
        <translation>ศ.</translation>
    </message>
    <message>
        <source>Sat.</source>
        <translation>ส.</translation>
    </message>
    <message>
        <source>: 00</source>
        <translation>: 00</translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation>เวลาสิ้นสุด:</translation>
    </message>
    <message>
        <source>DST Bias:</source>
        <translation>ค่าชดเชยเวลาออมแสง:</translation>
    </message>
</context>
<context>
    <name>DlgSNMPSettings</name>
    <message>
        <source>Form</source>
        <translation>ฟอร์ม</translation>
    </message>
    <message>
        <source>SNMP Port:</source>
        <translation>พอร์ต SNMP:</translation>
    </message>
    <message>
        <source>SNMP v1/v2c</source>
        <translation>SNMP v1/v2c</translation>
    </message>
    <message>
        <source>Enable SNMP v1</source>
        <translation>เปิดใช้ SNMP v1</translation>
    </message>
    <message>
        <source>Enable SNMP v2c</source>
        <translation>เปิดใช้ SNMP v2c</translation>
    </message>
    <message>
        <source>Read Community Name:</source>
        <translation>ชื่อคอมมูนิตี้สำหรับอ่าน:</translation>
    </message>
    <message>
        <source>Write Community Name:</source>
        <translation>ชื่อคอมมูนิตี้สำหรับเขียน:</translation>
    </message>
    <message>
        <source>Trap IP:</source>
        <translation>IP ของ Trap:</translation>
    </message>
    <message>
        <source>Trap Port:</source>
        <translation>พอร์ต Trap:</translation>
    </message>
    <message>
        <source>SNMP v3</source>
        <translation>SNMP v3</translation>
    </message>
    <message>
        <source>Enable SNMP v3</source>
        <translation>เปิดใช้ SNMP v3</translation>
    </message>
    <message>
        <source>Read And Write</source>
        <translation>อ่านและเขียน</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>ชื่อผู้ใช้:</translation>
    </message>
    <message>
        <source>Password Rank:</source>
        <translation>ระดับรหัสผ่าน:</translation>
    </message>
    <message>
        <source>License Type:</source>
        <translation>ประเภทการยืนยันตัวตน:</translation>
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
        <translation>รหัสผ่านยืนยันตัวตน:</translation>
    </message>
    <message>
        <source>License Password Confirm:</source>
        <translation>ยืนยันรหัสผ่านยืนยันตัวตน:</translation>
    </message>
    <message>
        <source>Private Type:</source>
        <translation>ประเภทการเข้ารหัส:</translation>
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
        <translation>รหัสผ่านเข้ารหัส:</translation>
    </message>
    <message>
        <source>Private Password Confirm:</source>
        <translation>ยืนยันรหัสผ่านเข้ารหัส:</translation>
    </message>
    <message>
        <source>Read Only</source>
        <translation>อ่านอย่างเดียว</translation>
    </message>
</context>
<context>
    <name>DlgWifiSelect</name>
    <message>
        <source>Form</source>
        <translation>ฟอร์ม</translation>
    </message>
    <message>
        <source>Wireless networkresource</source>
        <translation>ทรัพยากรเครือข่ายไร้สาย</translation>
    </message>
</context>
<context>
    <name>DlgWifiSettings</name>
    <message>
        <source>Form</source>
        <translation>ฟอร์ม</translation>
    </message>
    <message>
        <source>Wi-Fi Settings</source>
        <translation>การตั้งค่า Wi-Fi</translation>
    </message>
    <message>
        <source>Wifi Settings</source>
        <translation>การตั้งค่า Wi-Fi</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>SSID:</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>เลือก...</translation>
    </message>
    <message>
        <source>Working Mode:</source>
        <translation>โหมดการทำงาน:</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>โครงสร้างพื้นฐาน</translation>
    </message>
    <message>
        <source>Ad-Hoc</source>
        <translation>Ad-Hoc</translation>
    </message>
    <message>
        <source>Security Mode:</source>
        <translation>โหมดความปลอดภัย:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>ไม่มี</translation>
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
        <translation>ประเภทการเข้ารหัส:</translation>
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
        <translation>โหมดการรับรอง:</translation>
    </message>
    <message>
        <source>Open Mode</source>
        <translation>โหมดเปิด</translation>
    </message>
    <message>
        <source>Shared Mode</source>
        <translation>โหมดแชร์</translation>
    </message>
    <message>
        <source>Key Length:</source>
        <translation>ความยาวคีย์:</translation>
    </message>
    <message>
        <source>64bit</source>
        <translation>64 บิต</translation>
    </message>
    <message>
        <source>128bit</source>
        <translation>128 บิต</translation>
    </message>
    <message>
        <source>152bit</source>
        <translation>152 บิต</translation>
    </message>
    <message>
        <source>Key Type:</source>
        <translation>ประเภทคีย์:</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>เลขฐานสิบหก</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>Key 1</source>
        <translation>คีย์ 1</translation>
    </message>
    <message>
        <source>Key 2</source>
        <translation>คีย์ 2</translation>
    </message>
    <message>
        <source>Key 3</source>
        <translation>คีย์ 3</translation>
    </message>
    <message>
        <source>Key 4</source>
        <translation>คีย์ 4</translation>
    </message>
    <message>
        <source>Authentication Type:</source>
        <translation>ประเภทการยืนยันตัวตน:</translation>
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
        <translation>ข้อมูลระบุตัวตนแบบไม่ระบุชื่อ:</translation>
    </message>
    <message>
        <source>Identity:</source>
        <translation>ข้อมูลระบุตัวตน:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>ชื่อผู้ใช้:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>รหัสผ่าน:</translation>
    </message>
    <message>
        <source>EAPOL Version:</source>
        <translation>เวอร์ชัน EAPOL:</translation>
    </message>
    <message>
        <source>Inner Authentication Type:</source>
        <translation>ประเภทการยืนยันตัวตนภายใน:</translation>
    </message>
    <message>
        <source>PEAP Version:</source>
        <translation>เวอร์ชัน PEAP:</translation>
    </message>
    <message>
        <source>PEAP Label:</source>
        <translation>ป้ายกำกับ PEAP:</translation>
    </message>
    <message>
        <source>CA Certificate:</source>
        <translation>ใบรับรอง CA:</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>อัปโหลด</translation>
    </message>
    <message>
        <source>User Certificate:</source>
        <translation>ใบรับรองผู้ใช้:</translation>
    </message>
    <message>
        <source>Private key Certificate:</source>
        <translation>ใบรับรองคีย์ส่วนตัว:</translation>
    </message>
    <message>
        <source>WPS</source>
        <translation>WPS</translation>
    </message>
    <message>
        <source>Device PIN:</source>
        <translation>PIN ของอุปกรณ์:</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>อัปเดต</translation>
    </message>
    <message>
        <source>Connect Type:</source>
        <translation>ประเภทการเชื่อมต่อ:</translation>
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
        <translation>เชื่อมต่อ</translation>
    </message>
    <message>
        <source>Router PIN Code:</source>
        <translation>รหัส PIN ของเราเตอร์:</translation>
    </message>
    <message>
        <source>Wlan Settings</source>
        <translation>การตั้งค่า WLAN</translation>
    </message>
    <message>
        <source>NIC Mode:</source>
        <translation>โหมด NIC:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>ที่อยู่ IP:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>ซับเน็ตมาสก์:</translation>
    </message>
    <message>
        <source>Default Gateway:</source>
        <translation>เกตเวย์เริ่มต้น:</translation>
    </message>
    <message>
        <source>MAC:</source>
        <translation>MAC:</translation>
    </message>
    <message>
        <source>DNS1 IP:</source>
        <translation>IP ของ DNS1:</translation>
    </message>
    <message>
        <source>DNS2 IP:</source>
        <translation>IP ของ DNS2:</translation>
    </message>
    <message>
        <source>Enable DHCP:</source>
        <translation>เปิดใช้ DHCP:</translation>
    </message>
    <message>
        <source>Obtain DNS Auto</source>
        <translation>รับ DNS อัตโนมัติ</translation>
    </message>
</context>
<context>
    <name>CBackupDialogBase</name>
    <message>
        <source>Select backup device</source>
        <translation>เลือกอุปกรณ์สำรองข้อมูล</translation>
    </message>
</context>
<context>
    <name>CDeviceLogBackup</name>
    <message>
        <source>Disk List:</source>
        <translation>รายการดิสก์:</translation>
    </message>
    <message>
        <source>Free Space:1000M</source>
        <translation>พื้นที่ว่าง:1000M</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>ความคืบหน้า:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>เริ่ม</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>หยุด</translation>
    </message>
    <message>
        <source>No enough space, operation cannot continue.</source>
        <translation>พื้นที่ไม่เพียงพอ ไม่สามารถดำเนินการต่อได้</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>คำเตือน</translation>
    </message>
    <message>
        <source>Backup device not exist</source>
        <translation>ไม่มีอุปกรณ์สำรองข้อมูล</translation>
    </message>
    <message>
        <source>Device do not have log</source>
        <translation>อุปกรณ์ไม่มีประวัติ</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>Failed to backup files!</source>
        <translation>สำรองไฟล์ไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>ข้อผิดพลาด</translation>
    </message>
    <message>
        <source>Free Space(MB):</source>
        <translation>พื้นที่ว่าง(MB):</translation>
    </message>
    <message>
        <source>Failed to get available backup disk information!</source>
        <translation>รับข้อมูลดิสก์สำรองข้อมูลที่ใช้ได้ไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Please select backup device.</source>
        <translation>โปรดเลือกอุปกรณ์สำรองข้อมูล</translation>
    </message>
    <message>
        <source>Backup is complete.</source>
        <translation>สำรองข้อมูลเสร็จสมบูรณ์</translation>
    </message>
    <message>
        <source>File backup abnormal!</source>
        <translation>การสำรองไฟล์ผิดปกติ!</translation>
    </message>
</context>
<context>
    <name>CExportPicture</name>
    <message>
        <source>File Path:</source>
        <translation>ตำแหน่งไฟล์:</translation>
    </message>
    <message>
        <source>All selected files size:</source>
        <translation>ขนาดไฟล์ที่เลือกทั้งหมด:</translation>
    </message>
    <message>
        <source>Export File:</source>
        <translation>ส่งออกไฟล์:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>เริ่ม</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>หยุด</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>ความคืบหน้า:</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>ตำแหน่งไฟล์ต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Process(%1%):</source>
        <translation>ความคืบหน้า(%1%):</translation>
    </message>
    <message>
        <source>Export pictures successful:(%1), failed:(%2)</source>
        <translation>ส่งออกภาพสำเร็จ:(%1) ไม่สำเร็จ:(%2)</translation>
    </message>
</context>
<context>
    <name>CHDDDrawFrame</name>
    <message>
        <source>Ordinary Record:</source>
        <translation>การบันทึกปกติ:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Draw Frame Record:</source>
        <translation>การบันทึกแบบลดเฟรม:</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>ภาพ:</translation>
    </message>
</context>
<context>
    <name>CHDDGroupAttribute</name>
    <message>
        <source>Camera </source>
        <translation>กล้อง </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>กล้อง IP </translation>
    </message>
    <message>
        <source>HDD Group </source>
        <translation>กลุ่ม HDD </translation>
    </message>
    <message>
        <source>All</source>
        <translation>ทั้งหมด</translation>
    </message>
</context>
<context>
    <name>CNFSSettings</name>
    <message>
        <source>IP Address is not correct.</source>
        <translation>ที่อยู่ IP ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Please input file path.</source>
        <translation>โปรดป้อนตำแหน่งไฟล์</translation>
    </message>
    <message>
        <source>NFS already exists.</source>
        <translation>มี NFS นี้อยู่แล้ว</translation>
    </message>
    <message>
        <source>Please input the IP address</source>
        <translation>โปรดป้อนที่อยู่ IP</translation>
    </message>
    <message>
        <source>File Path cannot contain the following symbol (&apos;).</source>
        <translation>ตำแหน่งไฟล์ต้องไม่มีสัญลักษณ์ต่อไปนี้ (&apos;)</translation>
    </message>
    <message>
        <source>Only support 1 IP SAN.</source>
        <translation>รองรับ IP SAN เพียง 1 รายการ</translation>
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
        <translation>พื้นที่ที่ต้องใช้สำหรับการสำรอง:</translation>
    </message>
    <message>
        <source>Device doesn&apos;t support this function.</source>
        <translation>อุปกรณ์ไม่รองรับฟังก์ชันนี้</translation>
    </message>
    <message>
        <source>No enough space, operation cannot continue.</source>
        <translation>พื้นที่ไม่เพียงพอ ไม่สามารถดำเนินการต่อได้</translation>
    </message>
    <message>
        <source>Cannot find the disk.</source>
        <translation>ไม่พบดิสก์</translation>
    </message>
    <message>
        <source>File backup in progress.</source>
        <translation>กำลังสำรองไฟล์</translation>
    </message>
    <message>
        <source>Failed to backup files!</source>
        <translation>สำรองไฟล์ไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Free Space(MB):</source>
        <translation>พื้นที่ว่าง(MB):</translation>
    </message>
    <message>
        <source>Failed to get available backup disk information!</source>
        <translation>รับข้อมูลดิสก์สำรองข้อมูลที่ใช้ได้ไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>สำรอง</translation>
    </message>
    <message>
        <source>The files size is bigger then free space, are you sure you want to continue?</source>
        <translation>ขนาดไฟล์ใหญ่กว่าพื้นที่ว่าง คุณแน่ใจหรือไม่ว่าต้องการดำเนินการต่อ?</translation>
    </message>
    <message>
        <source>File backup abnormal!</source>
        <translation>การสำรองไฟล์ผิดปกติ!</translation>
    </message>
</context>
<context>
    <name>CRemoteControlSet</name>
    <message>
        <source>Remote Control Arm/Disarm:</source>
        <translation>เฝ้าระวัง/ยกเลิกการเฝ้าระวังด้วยรีโมตคอนโทรล:</translation>
    </message>
    <message>
        <source>Delay Time:</source>
        <translation>เวลาหน่วง:</translation>
    </message>
    <message>
        <source>s</source>
        <translation>วินาที</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message>
        <source>Remote Control Study:</source>
        <translation>เรียนรู้รีโมตคอนโทรล:</translation>
    </message>
    <message>
        <source>Remote control arm successful.</source>
        <translation>เฝ้าระวังด้วยรีโมตคอนโทรลสำเร็จ</translation>
    </message>
    <message>
        <source>Remote control disarm successful.</source>
        <translation>ยกเลิกการเฝ้าระวังด้วยรีโมตคอนโทรลสำเร็จ</translation>
    </message>
    <message>
        <source>Remote control study successful.</source>
        <translation>เรียนรู้รีโมตคอนโทรลสำเร็จ</translation>
    </message>
    <message>
        <source>Wireless magnetic door detector study successful.</source>
        <translation>เรียนรู้เซ็นเซอร์แม่เหล็กประตูไร้สายสำเร็จ</translation>
    </message>
    <message>
        <source>Remote control arm failed!</source>
        <translation>เฝ้าระวังด้วยรีโมตคอนโทรลไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Remote control disarm failed!</source>
        <translation>ยกเลิกการเฝ้าระวังด้วยรีโมตคอนโทรลไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Remote control study failed!</source>
        <translation>เรียนรู้รีโมตคอนโทรลไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Wireless magnetic door detector study failed!</source>
        <translation>เรียนรู้เซ็นเซอร์แม่เหล็กประตูไร้สายไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Remote Control Arm</source>
        <translation>เฝ้าระวังด้วยรีโมตคอนโทรล</translation>
    </message>
    <message>
        <source>Remote Control Disarm</source>
        <translation>ยกเลิกการเฝ้าระวังด้วยรีโมตคอนโทรล</translation>
    </message>
    <message>
        <source>0s</source>
        <translation>0 วินาที</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10 วินาที</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30 วินาที</translation>
    </message>
    <message>
        <source>60s</source>
        <translation>60 วินาที</translation>
    </message>
    <message>
        <source>180s</source>
        <translation>180 วินาที</translation>
    </message>
    <message>
        <source>300s</source>
        <translation>300 วินาที</translation>
    </message>
    <message>
        <source>self-define</source>
        <translation>กำหนดเอง</translation>
    </message>
    <message>
        <source>Remote Control Study</source>
        <translation>เรียนรู้รีโมตคอนโทรล</translation>
    </message>
    <message>
        <source>Wireless Magnetic Door Detector Study</source>
        <translation>เรียนรู้เซ็นเซอร์แม่เหล็กประตูไร้สาย</translation>
    </message>
    <message>
        <source>Delay time ranges from 0 to 300.</source>
        <translation>เวลาหน่วงอยู่ในช่วง 0 ถึง 300</translation>
    </message>
    <message>
        <source>Delay time is empty.</source>
        <translation>เวลาหน่วงว่างเปล่า</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>ข้อผิดพลาด</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
</context>
<context>
    <name>DlgNFSSettings</name>
    <message>
        <source>No.</source>
        <translation>ลำดับ</translation>
    </message>
    <message>
        <source>Server IP</source>
        <translation>IP เซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>File Path</source>
        <translation>ตำแหน่งไฟล์</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>ประเภท</translation>
    </message>
</context>
<context>
    <name>HDDAttribute</name>
    <message>
        <source>HDD No.:</source>
        <translation>หมายเลข HDD:</translation>
    </message>
    <message>
        <source>HDD Array No.:</source>
        <translation>หมายเลขกลุ่ม HDD:</translation>
    </message>
    <message>
        <source>Attribute:</source>
        <translation>คุณสมบัติ:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>ค่าเริ่มต้น</translation>
    </message>
    <message>
        <source>Redundant</source>
        <translation>สำรองซ้ำซ้อน</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>อ่านอย่างเดียว</translation>
    </message>
</context>
<context>
    <name>HDDGroupAttribute</name>
    <message>
        <source>HDD Array No.</source>
        <translation>หมายเลขกลุ่ม HDD</translation>
    </message>
</context>
<context>
    <name>RemoteBackup</name>
    <message>
        <source>Backup Device:</source>
        <translation>อุปกรณ์สำรองข้อมูล:</translation>
    </message>
    <message>
        <source>Free Space:1000M</source>
        <translation>พื้นที่ว่าง:1000M</translation>
    </message>
    <message>
        <source>Space required for backup:1000.00MB</source>
        <translation>พื้นที่ที่ต้องใช้สำหรับการสำรอง:1000.00MB</translation>
    </message>
    <message>
        <source>Backup Player</source>
        <translation>เครื่องเล่นสำรอง</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>ความคืบหน้า:</translation>
    </message>
    <message>
        <source>Get Disk Info</source>
        <translation>รับข้อมูลดิสก์</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>เริ่ม</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>หยุด</translation>
    </message>
</context>
<context>
    <name>CPlaybackWnd</name>
    <message>
        <source>No remote record privilege.</source>
        <translation>ไม่มีสิทธิ์บันทึกระยะไกล</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>เล่น</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>หยุดชั่วคราว</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>หยุด</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>ช้า</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>เร็ว</translation>
    </message>
    <message>
        <source>Single Frame</source>
        <translation>ทีละเฟรม</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>ซูมดิจิทัล</translation>
    </message>
    <message>
        <source>Tag Control</source>
        <translation>ควบคุมแท็ก</translation>
    </message>
    <message>
        <source>Smart Search</source>
        <translation>ค้นหาอัจฉริยะ</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>จับภาพ</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>เริ่มบันทึก</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ดาวน์โหลด</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>เปิดเสียง</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>ดาวน์โหลด</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>จับภาพ</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>เต็มหน้าจอ</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>หน้าต่าง</translation>
    </message>
    <message>
        <source>No remote playback privilege.</source>
        <translation>ไม่มีสิทธิ์เล่นย้อนหลังระยะไกล</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>ปิดเสียง</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>หยุดบันทึก</translation>
    </message>
    <message>
        <source>Playback complete.</source>
        <translation>เล่นย้อนหลังเสร็จสมบูรณ์</translation>
    </message>
    <message>
        <source>Network exception occurs during VOD, VOD is terminated.</source>
        <translation>เครือข่ายผิดปกติระหว่าง VOD จึงหยุด VOD แล้ว</translation>
    </message>
    <message>
        <source>Synchronizing</source>
        <translation>กำลังซิงค์</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>ออกจากเต็มหน้าจอ</translation>
    </message>
    <message>
        <source>Please stop download first.</source>
        <translation>โปรดหยุดดาวน์โหลดก่อน</translation>
    </message>
    <message>
        <source>Add Custom Tag</source>
        <translation>เพิ่มแท็กแบบกำหนดเอง</translation>
    </message>
    <message>
        <source>Tag files edit</source>
        <translation>แก้ไขไฟล์แท็ก</translation>
    </message>
    <message>
        <source>Draw the search area first.</source>
        <translation>โปรดวาดพื้นที่ค้นหาก่อน</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>ค้นหา...</translation>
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
        <translation>ดูภาพสด</translation>
    </message>
    <message>
        <source>Show Alarm History</source>
        <translation>แสดงประวัติสัญญาณเตือน</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>ล้างสัญญาณเตือน</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>แก้ไข</translation>
    </message>
</context>
<context>
    <name>CEMapAddHotspot</name>
    <message>
        <source>Associated Camera</source>
        <translation>กล้องที่เชื่อมโยง</translation>
    </message>
    <message>
        <source>Hotspot Name</source>
        <translation>ชื่อฮอตสปอต</translation>
    </message>
    <message>
        <source>Hotspot Color</source>
        <translation>สีฮอตสปอต</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>เขียว</translation>
    </message>
    <message>
        <source>White</source>
        <translation>ขาว</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>แดง</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>เหลือง</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>เทา</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>น้ำเงิน</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>ดำ</translation>
    </message>
    <message>
        <source>Please select a camera.</source>
        <translation>โปรดเลือกกล้อง</translation>
    </message>
</context>
<context>
    <name>CEMapAddHotspotClass</name>
    <message>
        <source>Hotspot Name:</source>
        <translation>ชื่อฮอตสปอต:</translation>
    </message>
    <message>
        <source>Associated Camera:</source>
        <translation>กล้องที่เชื่อมโยง:</translation>
    </message>
    <message>
        <source>Hotspot Color:</source>
        <translation>สีฮอตสปอต:</translation>
    </message>
</context>
<context>
    <name>CEMapAddRegion</name>
    <message>
        <source>Associated Map</source>
        <translation>แผนที่ที่เชื่อมโยง</translation>
    </message>
    <message>
        <source>HotRegion Name</source>
        <translation>ชื่อพื้นที่ฮอต</translation>
    </message>
    <message>
        <source>HotRegion Color</source>
        <translation>สีพื้นที่ฮอต</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>เขียว</translation>
    </message>
    <message>
        <source>White</source>
        <translation>ขาว</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>แดง</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>เหลือง</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>เทา</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>น้ำเงิน</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>ดำ</translation>
    </message>
    <message>
        <source>Please select a map.</source>
        <translation>โปรดเลือกแผนที่</translation>
    </message>
</context>
<context>
    <name>CEMapAddRegionClass</name>
    <message>
        <source>HotRegion Name:</source>
        <translation>ชื่อพื้นที่ฮอต:</translation>
    </message>
    <message>
        <source>Associated Map:</source>
        <translation>แผนที่ที่เชื่อมโยง:</translation>
    </message>
    <message>
        <source>HotRegion Color:</source>
        <translation>สีพื้นที่ฮอต:</translation>
    </message>
</context>
<context>
    <name>CEMapItemDialog</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>ชื่อต้องไม่ว่าง</translation>
    </message>
</context>
<context>
    <name>CEMapAddMap</name>
    <message>
        <source>Map Information</source>
        <translation>ข้อมูลแผนที่</translation>
    </message>
    <message>
        <source>Open Image File</source>
        <translation>เปิดไฟล์ภาพ</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.bmp)</source>
        <translation>ไฟล์ภาพ (*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>ชื่อต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>ตำแหน่งไฟล์ต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>This file is not exist.</source>
        <translation>ไม่มีไฟล์นี้</translation>
    </message>
    <message>
        <source>Load map file failed.</source>
        <translation>โหลดไฟล์แผนที่ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>The map picture is too large.</source>
        <translation>ภาพแผนที่มีขนาดใหญ่เกินไป</translation>
    </message>
</context>
<context>
    <name>CEMapInputInfo</name>
    <message>
        <source>Map Name:</source>
        <translation>ชื่อแผนที่:</translation>
    </message>
    <message>
        <source>Map Path:</source>
        <translation>ตำแหน่งแผนที่:</translation>
    </message>
</context>
<context>
    <name>CEMapPreviewBottom</name>
    <message>
        <source>Snapshot</source>
        <translation>จับภาพ</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>Voice Talk</source>
        <translation>สนทนาด้วยเสียง</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>ซูมดิจิทัล</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>ตั้งค่ากล้อง</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>เสียง</translation>
    </message>
</context>
<context>
    <name>CEMapPreviewPlayDlg</name>
    <message>
        <source>Reconnect successful.</source>
        <translation>เชื่อมต่อใหม่สำเร็จ</translation>
    </message>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>รับสตรีมไม่สำเร็จ เริ่มเชื่อมต่อใหม่</translation>
    </message>
    <message>
        <source>Voice talk exception.</source>
        <translation>สนทนาด้วยเสียงผิดปกติ</translation>
    </message>
</context>
<context>
    <name>CElectronicMap</name>
    <message>
        <source>Use multiple keywords separated by spaces.</source>
        <translation>ใช้เว้นวรรคคั่นคำค้นหาหลายคำ</translation>
    </message>
    <message>
        <source>Search hotspot...</source>
        <translation>ค้นหาฮอตสปอต...</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>ขยายทั้งหมด</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>ยุบทั้งหมด</translation>
    </message>
    <message>
        <source>There is not the map file.</source>
        <translation>ไม่มีไฟล์แผนที่</translation>
    </message>
    <message>
        <source>The map picture is too large.</source>
        <translation>ภาพแผนที่มีขนาดใหญ่เกินไป</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>คำเตือน</translation>
    </message>
    <message>
        <source>It will delete the hotspots and hotregions on this map.Are you sure you want to delete this map?</source>
        <translation>ฮอตสปอตและพื้นที่ฮอตบนแผนที่นี้จะถูกลบ คุณแน่ใจหรือไม่ว่าต้องการลบแผนที่นี้?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this hotspot?</source>
        <translation>คุณแน่ใจหรือไม่ว่าต้องการลบฮอตสปอตนี้?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the hotregions?</source>
        <translation>คุณแน่ใจหรือไม่ว่าต้องการลบพื้นที่ฮอต?</translation>
    </message>
    <message>
        <source>There is no camera.</source>
        <translation>ไม่มีกล้อง</translation>
    </message>
    <message>
        <source>Add Hotspot</source>
        <translation>เพิ่มฮอตสปอต</translation>
    </message>
    <message>
        <source>There is no camera, or all cameras connected with the hotspots.</source>
        <translation>ไม่มีกล้อง หรือกล้องทั้งหมดเชื่อมโยงกับฮอตสปอตแล้ว</translation>
    </message>
    <message>
        <source>Modify Hotspot</source>
        <translation>แก้ไขฮอตสปอต</translation>
    </message>
    <message>
        <source>There is no map.</source>
        <translation>ไม่มีแผนที่</translation>
    </message>
    <message>
        <source>Add HotRegion</source>
        <translation>เพิ่มพื้นที่ฮอต</translation>
    </message>
    <message>
        <source>There is no map, or all maps connected with the hotregions.</source>
        <translation>ไม่มีแผนที่ หรือแผนที่ทั้งหมดเชื่อมโยงกับพื้นที่ฮอตแล้ว</translation>
    </message>
    <message>
        <source>Modify HotRegion</source>
        <translation>แก้ไขพื้นที่ฮอต</translation>
    </message>
    <message>
        <source>Only the cameras of this map&apos;s group can be placed on it.</source>
        <translation>วางได้เฉพาะกล้องของกลุ่มของแผนที่นี้บนแผนที่นี้เท่านั้น</translation>
    </message>
</context>
<context>
    <name>CElectronicMapClass</name>
    <message>
        <source>CElectronicMap</source>
        <translation>แผนที่อิเล็กทรอนิกส์</translation>
    </message>
    <message>
        <source>Most Appropriate</source>
        <translation>ขนาดที่เหมาะสมที่สุด</translation>
    </message>
    <message>
        <source>Add a map</source>
        <translation>เพิ่มแผนที่</translation>
    </message>
    <message>
        <source>There is not the map file.</source>
        <translation>ไม่มีไฟล์แผนที่</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>ล้างสัญญาณเตือน</translation>
    </message>
    <message>
        <source>Return to Parent Map</source>
        <translation>กลับไปยังแผนที่หลัก</translation>
    </message>
    <message>
        <source>Map View</source>
        <translation>มุมมองแผนที่</translation>
    </message>
    <message>
        <source>Edit Map</source>
        <translation>แก้ไขแผนที่</translation>
    </message>
    <message>
        <source>Modify Emap</source>
        <translation>แก้ไขแผนที่อิเล็กทรอนิกส์</translation>
    </message>
    <message>
        <source>Remove Emap</source>
        <translation>ลบแผนที่อิเล็กทรอนิกส์</translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation>เพิ่มกล้อง</translation>
    </message>
    <message>
        <source>Modify Camera</source>
        <translation>แก้ไขกล้อง</translation>
    </message>
    <message>
        <source>Remove Camera</source>
        <translation>ลบกล้อง</translation>
    </message>
    <message>
        <source>Add HotRegion</source>
        <translation>เพิ่มพื้นที่ฮอต</translation>
    </message>
    <message>
        <source>Modify HotRegion</source>
        <translation>แก้ไขพื้นที่ฮอต</translation>
    </message>
    <message>
        <source>Remove HotRegion</source>
        <translation>ลบพื้นที่ฮอต</translation>
    </message>
</context>
<context>
    <name>CHotRegionNode</name>
    <message>
        <source>HotRegion</source>
        <translation>พื้นที่ฮอต</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>สัญญาณเตือน</translation>
    </message>
    <message>
        <source>Go to map</source>
        <translation>ไปที่แผนที่</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>ล้างสัญญาณเตือน</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>แก้ไข</translation>
    </message>
</context>
<context>
    <name>CArrayQuickConfigDlg</name>
    <message>
        <source>Failed to quick create array.</source>
        <translation>สร้างอาร์เรย์แบบด่วนไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>ชื่อต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Device is quick-creating array now...</source>
        <translation>อุปกรณ์กำลังสร้างอาร์เรย์แบบด่วน...</translation>
    </message>
    <message>
        <source>Quick create array successfully.</source>
        <translation>สร้างอาร์เรย์แบบด่วนสำเร็จ</translation>
    </message>
    <message>
        <source>Quick create array abnormally.</source>
        <translation>การสร้างอาร์เรย์แบบด่วนผิดปกติ</translation>
    </message>
</context>
<context>
    <name>CArrayQuickConfigDlgClass</name>
    <message>
        <source>Array Name:</source>
        <translation>ชื่ออาร์เรย์:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>สถานะ:</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>ความคืบหน้า:</translation>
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
        <translation>ชื่อต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Failed to create array!</source>
        <translation>สร้างอาร์เรย์ไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Create array succeed.</source>
        <translation>สร้างอาร์เรย์สำเร็จ</translation>
    </message>
    <message>
        <source>Failed to get the information of physical disk!</source>
        <translation>รับข้อมูลดิสก์จริงไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Quickly Initialize</source>
        <translation>เริ่มต้นแบบเร็ว</translation>
    </message>
    <message>
        <source>Foreground Initialize</source>
        <translation>เริ่มต้นเบื้องหน้า</translation>
    </message>
    <message>
        <source>Background Initialize</source>
        <translation>เริ่มต้นเบื้องหลัง</translation>
    </message>
    <message>
        <source>Not Initialized</source>
        <translation>ยังไม่ได้เริ่มต้น</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>ดิสก์ %1</translation>
    </message>
</context>
<context>
    <name>CCreateArrayDlgClass</name>
    <message>
        <source>Array Name:</source>
        <translation>ชื่ออาร์เรย์:</translation>
    </message>
    <message>
        <source>Array Type:</source>
        <translation>ประเภทอาร์เรย์:</translation>
    </message>
    <message>
        <source>Initialize Type:</source>
        <translation>ประเภทการเริ่มต้น:</translation>
    </message>
    <message>
        <source>Physical Disk:</source>
        <translation>ดิสก์จริง:</translation>
    </message>
    <message>
        <source>Array Capacity(GB):</source>
        <translation>ความจุอาร์เรย์(GB):</translation>
    </message>
</context>
<context>
    <name>CCreateVirtualDiskDlg</name>
    <message>
        <source>Quickly Initialize</source>
        <translation>เริ่มต้นแบบเร็ว</translation>
    </message>
    <message>
        <source>Foreground Initialize</source>
        <translation>เริ่มต้นเบื้องหน้า</translation>
    </message>
    <message>
        <source>Background Initialize</source>
        <translation>เริ่มต้นเบื้องหลัง</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>ลำดับ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>ชื่อ</translation>
    </message>
    <message>
        <source>Capacity(GB)</source>
        <translation>ความจุ(GB)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>สถานะ</translation>
    </message>
    <message>
        <source>Allocated</source>
        <translation>จัดสรรแล้ว</translation>
    </message>
    <message>
        <source>Unallocated</source>
        <translation>ยังไม่ได้จัดสรร</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>ชื่อต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Capacity cannot be empty.</source>
        <translation>ความจุต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Failed to create virtual disk!</source>
        <translation>สร้างดิสก์เสมือนไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Create virtual disk succeed.</source>
        <translation>สร้างดิสก์เสมือนสำเร็จ</translation>
    </message>
    <message>
        <source>Delete Virtual Disk</source>
        <translation>ลบดิสก์เสมือน</translation>
    </message>
    <message>
        <source>Delete virtual disk will make all the data of the virtual disk lost,are you sure you want to continue?</source>
        <translation>การลบดิสก์เสมือนจะทำให้ข้อมูลทั้งหมดในดิสก์เสมือนสูญหาย คุณแน่ใจหรือไม่ว่าต้องการดำเนินการต่อ?</translation>
    </message>
    <message>
        <source>Failed to delete virtual disk!</source>
        <translation>ลบดิสก์เสมือนไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Delete virtual disk succeed.</source>
        <translation>ลบดิสก์เสมือนสำเร็จ</translation>
    </message>
    <message>
        <source>Failed to get array capacity allocation information!</source>
        <translation>รับข้อมูลการจัดสรรความจุอาร์เรย์ไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Failed to get the information of virtual disk!</source>
        <translation>รับข้อมูลดิสก์เสมือนไม่สำเร็จ!</translation>
    </message>
</context>
<context>
    <name>CCreateVirtualDiskDlgClass</name>
    <message>
        <source>Array Name:</source>
        <translation>ชื่ออาร์เรย์:</translation>
    </message>
    <message>
        <source>Virtual Disk Name:</source>
        <translation>ชื่อดิสก์เสมือน:</translation>
    </message>
    <message>
        <source>Capacity(GB):</source>
        <translation>ความจุ(GB):</translation>
    </message>
    <message>
        <source>Initialize Type:</source>
        <translation>ประเภทการเริ่มต้น:</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>สร้าง</translation>
    </message>
</context>
<context>
    <name>CMigrateArrayDlg</name>
    <message>
        <source>Disk %1</source>
        <translation>ดิสก์ %1</translation>
    </message>
    <message>
        <source>Failed to migrate array!</source>
        <translation>ย้ายอาร์เรย์ไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>This array cannot migrate to another RAID level.</source>
        <translation>อาร์เรย์นี้ไม่สามารถย้ายไปยังระดับ RAID อื่นได้</translation>
    </message>
</context>
<context>
    <name>CMigrateArrayDlgClass</name>
    <message>
        <source>Array Name:</source>
        <translation>ชื่ออาร์เรย์:</translation>
    </message>
    <message>
        <source>Array Type:</source>
        <translation>ประเภทอาร์เรย์:</translation>
    </message>
    <message>
        <source>Array Disk:</source>
        <translation>ดิสก์อาร์เรย์:</translation>
    </message>
    <message>
        <source>Physical Disk:</source>
        <translation>ดิสก์จริง:</translation>
    </message>
</context>
<context>
    <name>CRaidConfigDlg</name>
    <message>
        <source>HDD No.</source>
        <translation>หมายเลข HDD</translation>
    </message>
    <message>
        <source>Capacity(GB)</source>
        <translation>ความจุ(GB)</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>อาร์เรย์</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>ประเภท</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>สถานะ</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>หมายเลขซีเรียล</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>ลำดับ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>ชื่อ</translation>
    </message>
    <message>
        <source>Free Space(GB)/Capacity(GB)</source>
        <translation>พื้นที่ว่าง(GB)/ความจุ(GB)</translation>
    </message>
    <message>
        <source>Physical Disk</source>
        <translation>ดิสก์จริง</translation>
    </message>
    <message>
        <source>Spare Disk</source>
        <translation>ดิสก์สำรอง</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>งาน</translation>
    </message>
    <message>
        <source>Open Upgrade File</source>
        <translation>เปิดไฟล์อัปเกรด</translation>
    </message>
    <message>
        <source>Upgrade Files</source>
        <translation>ไฟล์อัปเกรด</translation>
    </message>
    <message>
        <source>Failure to obtain raid capability set! Error code:</source>
        <translation>รับชุดความสามารถ RAID ไม่สำเร็จ! รหัสข้อผิดพลาด:</translation>
    </message>
    <message>
        <source>Failed to get the information of physical disk!</source>
        <translation>รับข้อมูลดิสก์จริงไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Failed to get the information of array!</source>
        <translation>รับข้อมูลอาร์เรย์ไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Failed to get the information of virtual disk!</source>
        <translation>รับข้อมูลดิสก์เสมือนไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Non-Spare</source>
        <translation>ไม่ใช่ดิสก์สำรอง</translation>
    </message>
    <message>
        <source>Set Spare</source>
        <translation>ตั้งเป็นดิสก์สำรอง</translation>
    </message>
    <message>
        <source>Quick Config</source>
        <translation>ตั้งค่าด่วน</translation>
    </message>
    <message>
        <source>Create Array</source>
        <translation>สร้างอาร์เรย์</translation>
    </message>
    <message>
        <source>Failed to set the disk as Non-spare disk!</source>
        <translation>ยกเลิกการตั้งเป็นดิสก์สำรองไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Delete Array</source>
        <translation>ลบอาร์เรย์</translation>
    </message>
    <message>
        <source>Delete array will make all the data of the array lost,are you sure you want to continue?</source>
        <translation>การลบอาร์เรย์จะทำให้ข้อมูลทั้งหมดในอาร์เรย์สูญหาย คุณแน่ใจหรือไม่ว่าต้องการดำเนินการต่อ?</translation>
    </message>
    <message>
        <source>Failed to delete array!</source>
        <translation>ลบอาร์เรย์ไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Delete array succeed.</source>
        <translation>ลบอาร์เรย์สำเร็จ</translation>
    </message>
    <message>
        <source>Rebuild Array</source>
        <translation>สร้างอาร์เรย์ใหม่</translation>
    </message>
    <message>
        <source>Migrate Array</source>
        <translation>ย้ายอาร์เรย์</translation>
    </message>
    <message>
        <source>Failed to get array capacity allocation information!</source>
        <translation>รับข้อมูลการจัดสรรความจุอาร์เรย์ไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Create Virtual Disk</source>
        <translation>สร้างดิสก์เสมือน</translation>
    </message>
    <message>
        <source>Failed to fix virtual disk!</source>
        <translation>ซ่อมแซมดิสก์เสมือนไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Fix virtual disk succeed.</source>
        <translation>ซ่อมแซมดิสก์เสมือนสำเร็จ</translation>
    </message>
    <message>
        <source>Delete Virtual Disk</source>
        <translation>ลบดิสก์เสมือน</translation>
    </message>
    <message>
        <source>Delete virtual disk will make all the data of the virtual disk lost,are you sure you want to continue?</source>
        <translation>การลบดิสก์เสมือนจะทำให้ข้อมูลทั้งหมดในดิสก์เสมือนสูญหาย คุณแน่ใจหรือไม่ว่าต้องการดำเนินการต่อ?</translation>
    </message>
    <message>
        <source>Failed to delete virtual disk!</source>
        <translation>ลบดิสก์เสมือนไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Delete virtual disk succeed.</source>
        <translation>ลบดิสก์เสมือนสำเร็จ</translation>
    </message>
    <message>
        <source>Failed to get the information of RAID adapter!</source>
        <translation>รับข้อมูลอะแดปเตอร์ RAID ไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Save RAID adapter information succeed.</source>
        <translation>บันทึกข้อมูลอะแดปเตอร์ RAID สำเร็จ</translation>
    </message>
    <message>
        <source>Failed to save RAID adapter information!</source>
        <translation>บันทึกข้อมูลอะแดปเตอร์ RAID ไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Upgrade failed!</source>
        <translation>อัปเกรดไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>Upgrade is successful, please reboot remote device.</source>
        <translation>อัปเกรดสำเร็จ โปรดรีบูตอุปกรณ์ระยะไกล</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>รีบูตไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>รีบูตสำเร็จ</translation>
    </message>
    <message>
        <source>Rescan raid succeed.</source>
        <translation>สแกน RAID ใหม่สำเร็จ</translation>
    </message>
    <message>
        <source>Rescan raid failed.</source>
        <translation>สแกน RAID ใหม่ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Rescan raid, please don&apos;t close the window...</source>
        <translation>กำลังสแกน RAID ใหม่ โปรดอย่าปิดหน้าต่าง...</translation>
    </message>
    <message>
        <source>The device is not support.</source>
        <translation>อุปกรณ์ไม่รองรับ</translation>
    </message>
    <message>
        <source>Unplug disk succeed.</source>
        <translation>ถอดดิสก์อย่างปลอดภัยสำเร็จ</translation>
    </message>
    <message>
        <source>Unplug disk failed.</source>
        <translation>ถอดดิสก์อย่างปลอดภัยไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Unplug disk, please don&apos;t close the window...</source>
        <translation>กำลังถอดดิสก์ โปรดอย่าปิดหน้าต่าง...</translation>
    </message>
    <message>
        <source>The array is not exist.</source>
        <translation>ไม่มีอาร์เรย์นี้</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>ใช่</translation>
    </message>
    <message>
        <source>No</source>
        <translation>ไม่ใช่</translation>
    </message>
    <message>
        <source>Network is broken, unknown status.</source>
        <translation>เครือข่ายขาดการเชื่อมต่อ ไม่ทราบสถานะ</translation>
    </message>
    <message>
        <source>Document language upgrade version does not match.</source>
        <translation>ภาษาของไฟล์อัปเกรดไม่ตรงกัน</translation>
    </message>
</context>
<context>
    <name>CRaidConfigDlgClass</name>
    <message>
        <source>Physical Disk</source>
        <translation>ดิสก์จริง</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>สแกนใหม่</translation>
    </message>
    <message>
        <source>Quick Config</source>
        <translation>ตั้งค่าด่วน</translation>
    </message>
    <message>
        <source>Create Array</source>
        <translation>สร้างอาร์เรย์</translation>
    </message>
    <message>
        <source>Set Spare</source>
        <translation>ตั้งเป็นดิสก์สำรอง</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>อาร์เรย์</translation>
    </message>
    <message>
        <source>Unplug savely</source>
        <translation>ถอดอย่างปลอดภัย</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>Rebuild</source>
        <translation>สร้างใหม่</translation>
    </message>
    <message>
        <source>Migrate</source>
        <translation>ย้าย</translation>
    </message>
    <message>
        <source>Create VD</source>
        <translation>สร้างดิสก์เสมือน</translation>
    </message>
    <message>
        <source>Virtual Disk</source>
        <translation>ดิสก์เสมือน</translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>ซ่อมแซม</translation>
    </message>
    <message>
        <source>RAID Adapter</source>
        <translation>อะแดปเตอร์ RAID</translation>
    </message>
    <message>
        <source>Adapter Information</source>
        <translation>ข้อมูลอะแดปเตอร์</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>เวอร์ชัน:</translation>
    </message>
    <message>
        <source>Interface Number:</source>
        <translation>จำนวนอินเทอร์เฟซ:</translation>
    </message>
    <message>
        <source>Interface Type:</source>
        <translation>ประเภทอินเทอร์เฟซ:</translation>
    </message>
    <message>
        <source>Array Number:</source>
        <translation>จำนวนอาร์เรย์:</translation>
    </message>
    <message>
        <source>Virtual Disk Number:</source>
        <translation>จำนวนดิสก์เสมือน:</translation>
    </message>
    <message>
        <source>RAID Type:</source>
        <translation>ประเภท RAID:</translation>
    </message>
    <message>
        <source>Migrate Supported:</source>
        <translation>รองรับการย้าย:</translation>
    </message>
    <message>
        <source>Expand Supported:</source>
        <translation>รองรับการขยาย:</translation>
    </message>
    <message>
        <source>Auto Rebuild</source>
        <translation>สร้างใหม่อัตโนมัติ</translation>
    </message>
    <message>
        <source>Adapter Upgrade</source>
        <translation>อัปเกรดอะแดปเตอร์</translation>
    </message>
    <message>
        <source>Upgrade File:</source>
        <translation>ไฟล์อัปเกรด:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>อัปเกรด</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>ความคืบหน้า:</translation>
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
        <translation>ดิสก์ %1</translation>
    </message>
    <message>
        <source>Failed to rebuild array!</source>
        <translation>สร้างอาร์เรย์ใหม่ไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Rebuild array succeed.</source>
        <translation>สร้างอาร์เรย์ใหม่สำเร็จ</translation>
    </message>
</context>
<context>
    <name>CRebuildArrayDlgClass</name>
    <message>
        <source>Array Name:</source>
        <translation>ชื่ออาร์เรย์:</translation>
    </message>
    <message>
        <source>Array Type:</source>
        <translation>ประเภทอาร์เรย์:</translation>
    </message>
    <message>
        <source>Array Disk:</source>
        <translation>ดิสก์อาร์เรย์:</translation>
    </message>
    <message>
        <source>Physical Disk:</source>
        <translation>ดิสก์จริง:</translation>
    </message>
</context>
<context>
    <name>CSetSpareDlg</name>
    <message>
        <source>Disk %1</source>
        <translation>ดิสก์ %1</translation>
    </message>
    <message>
        <source>Failed to set spare disk!</source>
        <translation>ตั้งค่าดิสก์สำรองไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Set spare disk succeed.</source>
        <translation>ตั้งค่าดิสก์สำรองสำเร็จ</translation>
    </message>
</context>
<context>
    <name>CSetSpareDlgClass</name>
    <message>
        <source>Physical Disk:</source>
        <translation>ดิสก์จริง:</translation>
    </message>
    <message>
        <source>Spare Disk Type:</source>
        <translation>ประเภทดิสก์สำรอง:</translation>
    </message>
    <message>
        <source>Global Spare Disk</source>
        <translation>ดิสก์สำรองส่วนกลาง</translation>
    </message>
</context>
<context>
    <name>CDecoderOutputDialog</name>
    <message>
        <source>Modify Decoder Output</source>
        <translation>แก้ไขเอาต์พุตตัวถอดรหัส</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>แก้ไข</translation>
    </message>
    <message>
        <source>The output name cannot be empty.</source>
        <translation>ชื่อเอาต์พุตต้องไม่ว่าง</translation>
    </message>
</context>
<context>
    <name>DlgTVWallDecOut</name>
    <message>
        <source>Form</source>
        <translation>ฟอร์ม</translation>
    </message>
    <message>
        <source>Output Name:</source>
        <translation>ชื่อเอาต์พุต:</translation>
    </message>
    <message>
        <source>Video Format:</source>
        <translation>รูปแบบวิดีโอ:</translation>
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
        <translation>รูปแบบการแสดงผล:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>ความละเอียด:</translation>
    </message>
</context>
<context>
    <name>Monitor</name>
    <message>
        <source>Start Decode</source>
        <translation>เริ่มถอดรหัส</translation>
    </message>
    <message>
        <source>Stop Decode</source>
        <translation>หยุดถอดรหัส</translation>
    </message>
    <message>
        <source>Start Cycle Decode</source>
        <translation>เริ่มถอดรหัสแบบหมุนเวียน</translation>
    </message>
    <message>
        <source>Stop Cycle Decode</source>
        <translation>หยุดถอดรหัสแบบหมุนเวียน</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>เปิดเสียง</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>ปิดเสียง</translation>
    </message>
</context>
<context>
    <name>TvwallModeConfig</name>
    <message>
        <source>BNC Mode</source>
        <translation>โหมด BNC</translation>
    </message>
    <message>
        <source>VGA &amp;&amp; HDMI &amp;&amp; DVI Mode</source>
        <translation>โหมด VGA &amp;&amp; HDMI &amp;&amp; DVI</translation>
    </message>
    <message>
        <source>Mixed Mode</source>
        <translation>โหมดผสม</translation>
    </message>
    <message>
        <source>Select Mode</source>
        <translation>เลือกโหมด</translation>
    </message>
</context>
<context>
    <name>TvwallModeConfigDlg</name>
    <message>
        <source>TvwallModeConfig</source>
        <translation>การตั้งค่าโหมดผนังทีวี</translation>
    </message>
    <message>
        <source>RadioButton</source>
        <translation>ปุ่มตัวเลือก</translation>
    </message>
</context>
<context>
    <name>TvwallView</name>
    <message>
        <source>One Division</source>
        <translation>1 หน้าจอ</translation>
    </message>
    <message>
        <source>Four Division</source>
        <translation>4 หน้าจอ</translation>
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
        <translation>จัดชิดซ้าย</translation>
    </message>
    <message>
        <source>Align Rights</source>
        <translation>จัดชิดขวา</translation>
    </message>
    <message>
        <source>Align Tops</source>
        <translation>จัดชิดบน</translation>
    </message>
    <message>
        <source>Align Bottoms</source>
        <translation>จัดชิดล่าง</translation>
    </message>
    <message>
        <source>Make Same Horizontal Space</source>
        <translation>ระยะห่างแนวนอนเท่ากัน</translation>
    </message>
    <message>
        <source>Make Same Vertical Space</source>
        <translation>ระยะห่างแนวตั้งเท่ากัน</translation>
    </message>
    <message>
        <source>Make Same Width</source>
        <translation>ความกว้างเท่ากัน</translation>
    </message>
    <message>
        <source>Make Same Height</source>
        <translation>ความสูงเท่ากัน</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>ขยายทั้งหมด</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>ยุบทั้งหมด</translation>
    </message>
    <message>
        <source>The monitor existing.</source>
        <translation>มีจอภาพนี้อยู่แล้ว</translation>
    </message>
    <message>
        <source>No Available Decode Channels.</source>
        <translation>ไม่มีช่องถอดรหัสที่ใช้งานได้</translation>
    </message>
    <message>
        <source>VQ7100RT only support output at the same time.</source>
        <translation>VQ7100RT รองรับเอาต์พุตได้ครั้งละหนึ่งช่องเท่านั้น</translation>
    </message>
    <message>
        <source>Dynamic decode configuration save failed!</source>
        <translation>บันทึกการตั้งค่าถอดรหัสแบบไดนามิกไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>กำลังบันทึก...</translation>
    </message>
    <message>
        <source>The layout is still being saved. The wall can be edited again once the decoders answer.</source>
        <translation>ยังคงบันทึกเลย์เอาต์อยู่ จะแก้ไขผนังทีวีได้อีกครั้งเมื่อตัวถอดรหัสตอบกลับ</translation>
    </message>
    <message>
        <source>Start Dynamic Decode</source>
        <translation>เริ่มถอดรหัสแบบไดนามิก</translation>
    </message>
    <message>
        <source>Camera is not online.</source>
        <translation>กล้องไม่ออนไลน์</translation>
    </message>
    <message>
        <source>Zero channel is not support.</source>
        <translation>ไม่รองรับช่องศูนย์</translation>
    </message>
    <message>
        <source>Start Cycle Decode</source>
        <translation>เริ่มถอดรหัสแบบหมุนเวียน</translation>
    </message>
    <message>
        <source>Unknow error!</source>
        <translation>ข้อผิดพลาดที่ไม่รู้จัก!</translation>
    </message>
    <message>
        <source>Can not get enable decode channel!</source>
        <translation>ไม่พบช่องถอดรหัสที่ใช้งานได้!</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>เข้าสู่ระบบไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>แก้ไข</translation>
    </message>
    <message>
        <source>Layout saved on %1; not sent to %2.</source>
        <translation>บันทึกเลย์เอาต์บน %1 แล้ว ไม่ได้ส่งไปยัง %2</translation>
    </message>
</context>
<context>
    <name>TvwallViewClass</name>
    <message>
        <source>TvwallView</source>
        <translation>ผนังทีวี</translation>
    </message>
    <message>
        <source>Decoder Management</source>
        <translation>การจัดการตัวถอดรหัส</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>โหมด</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>แก้ไข</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>ผู้ปฏิบัติงาน</translation>
    </message>
    <message>
        <source>Preview Mode</source>
        <translation>โหมดดูภาพสด</translation>
    </message>
    <message>
        <source>Alarm Mode</source>
        <translation>โหมดสัญญาณเตือน</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>ควบคุม PTZ</translation>
    </message>
    <message>
        <source>Start Decode</source>
        <translation>เริ่มถอดรหัส</translation>
    </message>
    <message>
        <source>Stop Decode</source>
        <translation>หยุดถอดรหัส</translation>
    </message>
    <message>
        <source>Start Cycle Decode</source>
        <translation>เริ่มถอดรหัสแบบหมุนเวียน</translation>
    </message>
    <message>
        <source>Stop Cycle Decode</source>
        <translation>หยุดถอดรหัสแบบหมุนเวียน</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
</context>
<context>
    <name>AddDVRWidgetClass</name>
    <message>
        <source>Form</source>
        <translation>ฟอร์ม</translation>
    </message>
    <message>
        <source>Private Domain</source>
        <translation>โดเมนส่วนตัว</translation>
    </message>
    <message>
        <source>Add Thrid-Party IPC</source>
        <translation>เพิ่ม IPC ของผู้ผลิตอื่น</translation>
    </message>
    <message>
        <source>Nick Name:</source>
        <translation>ชื่อเล่น:</translation>
    </message>
    <message>
        <source>Protocol Type:</source>
        <translation>ประเภทโปรโตคอล:</translation>
    </message>
    <message>
        <source>IP Server</source>
        <translation>IP เซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>OmDDNS</source>
        <translation>OmDDNS</translation>
    </message>
    <message>
        <source>Login Type:</source>
        <translation>ประเภทการเข้าสู่ระบบ:</translation>
    </message>
    <message>
        <source>IP/DDNS</source>
        <translation>IP/DDNS</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID อุปกรณ์</translation>
    </message>
    <message>
        <source>IP/DDNS:</source>
        <translation>IP/DDNS:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>พอร์ต:</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>ชื่ออุปกรณ์:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>ชื่อผู้ใช้:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>รหัสผ่าน:</translation>
    </message>
    <message>
        <source>Factroy Type:</source>
        <translation>ประเภทผู้ผลิต:</translation>
    </message>
    <message>
        <source>Channel Number:</source>
        <translation>จำนวนช่อง:</translation>
    </message>
    <message>
        <source>Import to Group</source>
        <translation>นำเข้าไปยังกลุ่ม</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>หมายเลขซีเรียลอุปกรณ์:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>ID อุปกรณ์:</translation>
    </message>
    <message>
        <source>Device Name / Serial No.</source>
        <translation>ชื่ออุปกรณ์ / หมายเลขซีเรียล</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>ที่อยู่เซิร์ฟเวอร์:</translation>
    </message>
    <message>
        <source>Server Port:</source>
        <translation>พอร์ตเซิร์ฟเวอร์:</translation>
    </message>
    <message>
        <source>Device Domain Name:</source>
        <translation>ชื่อโดเมนอุปกรณ์:</translation>
    </message>
</context>
<context>
    <name>CAddDeviceThread</name>
    <message>
        <source>Add Device</source>
        <translation>เพิ่มอุปกรณ์</translation>
    </message>
    <message>
        <source>Add Decoder</source>
        <translation>เพิ่มตัวถอดรหัส</translation>
    </message>
    <message>
        <source>Add NVR</source>
        <translation>เพิ่ม NVR</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>เชื่อมต่ออุปกรณ์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Import Camera</source>
        <translation>นำเข้ากล้อง</translation>
    </message>
</context>
<context>
    <name>CAddDvrLoginThread</name>
    <message>
        <source>Please wait...</source>
        <translation>โปรดรอสักครู่...</translation>
    </message>
</context>
<context>
    <name>CBasePlayWnd</name>
    <message>
        <source>Player</source>
        <translation>เครื่องเล่น</translation>
    </message>
    <message>
        <source>Start Local Playback</source>
        <translation>เริ่มเล่นย้อนหลังภายในเครื่อง</translation>
    </message>
    <message>
        <source>Stop Local Playback</source>
        <translation>หยุดเล่นย้อนหลังภายในเครื่อง</translation>
    </message>
    <message>
        <source>Start playback failed!</source>
        <translation>เริ่มเล่นย้อนหลังไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Select Video File</source>
        <translation>เลือกไฟล์วิดีโอ</translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation>ไฟล์วิดีโอ</translation>
    </message>
    <message>
        <source>The video file does not support voice.</source>
        <translation>ไฟล์วิดีโอนี้ไม่รองรับเสียง</translation>
    </message>
    <message>
        <source>Snapshot failed!</source>
        <translation>จับภาพไม่สำเร็จ!</translation>
    </message>
</context>
<context>
    <name>CBasePreviewPlayFrame</name>
    <message>
        <source>Start Preview Record</source>
        <translation>เริ่มบันทึกขณะดูภาพสด</translation>
    </message>
    <message>
        <source>Stop Preview Record</source>
        <translation>หยุดบันทึกขณะดูภาพสด</translation>
    </message>
</context>
<context>
    <name>CBroadCastThread</name>
    <message>
        <source>Stop Broadcast</source>
        <translation>หยุดกระจายเสียง</translation>
    </message>
    <message>
        <source>No broadcast privilege.</source>
        <translation>ไม่มีสิทธิ์กระจายเสียง</translation>
    </message>
    <message>
        <source>Start broadcast failed!</source>
        <translation>เริ่มกระจายเสียงไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Start Broadcast</source>
        <translation>เริ่มกระจายเสียง</translation>
    </message>
</context>
<context>
    <name>CBroadCastWidget</name>
    <message>
        <source>Broadcast</source>
        <translation>กระจายเสียง</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>กำลังดำเนินการ...</translation>
    </message>
    <message>
        <source>Start broadcast succeed.</source>
        <translation>เริ่มกระจายเสียงสำเร็จ</translation>
    </message>
    <message>
        <source>Stop broadcast succeed.</source>
        <translation>หยุดกระจายเสียงสำเร็จ</translation>
    </message>
</context>
<context>
    <name>CConfirmUpgradeDialog</name>
    <message>
        <source>Upgrade now?</source>
        <translation>อัปเกรดตอนนี้หรือไม่?</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>รหัสผ่าน:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>คำเตือน</translation>
    </message>
    <message>
        <source>Password mismatch!</source>
        <translation>รหัสผ่านไม่ตรงกัน!</translation>
    </message>
</context>
<context>
    <name>CDeviceManageClass</name>
    <message>
        <source>CDeviceManage</source>
        <translation>การจัดการอุปกรณ์</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>เพิ่ม</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>แก้ไข</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>นำออก</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>ตั้งค่า</translation>
    </message>
    <message>
        <source>Show online devices</source>
        <translation>แสดงอุปกรณ์ออนไลน์</translation>
    </message>
</context>
<context>
    <name>CDevinfoMoreWidget</name>
    <message>
        <source>Get Device information failed.</source>
        <translation>รับข้อมูลอุปกรณ์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Get Disk Capacity information failed.</source>
        <translation>รับข้อมูลความจุดิสก์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Total Disk Capacity(GB):</source>
        <translation>ความจุดิสก์ทั้งหมด(GB):</translation>
    </message>
    <message>
        <source>Total Free Space(GB):</source>
        <translation>พื้นที่ว่างทั้งหมด(GB):</translation>
    </message>
</context>
<context>
    <name>CDisplayPicture</name>
    <message>
        <source>Local Snapshots</source>
        <translation>ภาพนิ่งภายในเครื่อง</translation>
    </message>
    <message>
        <source>The start time should be earlier than  end time.</source>
        <translation>เวลาเริ่มต้นต้องก่อนเวลาสิ้นสุด</translation>
    </message>
    <message>
        <source>Only support the snapshot query within one month period.</source>
        <translation>ค้นหาภาพนิ่งได้ภายในช่วงหนึ่งเดือนเท่านั้น</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>ชื่อ:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>ตำแหน่ง:</translation>
    </message>
    <message>
        <source>Create Time:</source>
        <translation>เวลาที่สร้าง:</translation>
    </message>
    <message>
        <source>Size(KB):</source>
        <translation>ขนาด(KB):</translation>
    </message>
    <message>
        <source>The size of file(s) should be less than 5M.</source>
        <translation>ขนาดไฟล์ต้องน้อยกว่า 5M</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>จับภาพ</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>ภาพ</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>ลบไฟล์</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected files?</source>
        <translation>คุณแน่ใจหรือไม่ว่าต้องการลบไฟล์ที่เลือก?</translation>
    </message>
    <message>
        <source>Remove file failed!</source>
        <translation>ลบไฟล์ไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>No backup capture file privilege.</source>
        <translation>ไม่มีสิทธิ์สำรองไฟล์ภาพที่จับ</translation>
    </message>
    <message>
        <source>Please choose a picture.</source>
        <translation>โปรดเลือกภาพ</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>Some files are already exist, do you want overwrite them?</source>
        <translation>มีบางไฟล์อยู่แล้ว คุณต้องการเขียนทับหรือไม่?</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>กำลังเขียน...</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>ไฟล์ภาพ</translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation>ไฟล์วิดีโอ</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>บันทึกเป็น</translation>
    </message>
    <message>
        <source>Save as successed.</source>
        <translation>บันทึกเป็นสำเร็จ</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>ไฟล์:</translation>
    </message>
    <message>
        <source>Save as failed!</source>
        <translation>บันทึกเป็นไม่สำเร็จ!</translation>
    </message>
</context>
<context>
    <name>CDisplayPlayBackVideo</name>
    <message>
        <source>Size(MB):</source>
        <translation>ขนาด(MB):</translation>
    </message>
    <message>
        <source>Local Clips</source>
        <translation>คลิปภายในเครื่อง</translation>
    </message>
    <message>
        <source>No backup record file privilege.</source>
        <translation>ไม่มีสิทธิ์สำรองไฟล์บันทึก</translation>
    </message>
    <message>
        <source>Please choose a clip.</source>
        <translation>โปรดเลือกคลิป</translation>
    </message>
    <message>
        <source>The size of file(s) should be less then 5M.</source>
        <translation>ขนาดไฟล์ต้องน้อยกว่า 5M</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>clip</source>
        <translation>คลิป</translation>
    </message>
</context>
<context>
    <name>CGroupInfoWnd</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>ชื่อต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>This group name already exist.</source>
        <translation>มีชื่อกลุ่มนี้อยู่แล้ว</translation>
    </message>
</context>
<context>
    <name>CGuideDialog</name>
    <message>
        <source>Guide</source>
        <translation>คำแนะนำ</translation>
    </message>
    <message>
        <source>Entering Guide</source>
        <translation>เข้าสู่คำแนะนำ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>ถัดไป</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>ก่อนหน้า</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>เสร็จสิ้น</translation>
    </message>
</context>
<context>
    <name>CGuideDialogClass</name>
    <message>
        <source>Welcome to the Vantic monitoring camera add Wizard</source>
        <translation>ยินดีต้อนรับสู่ตัวช่วยเพิ่มกล้องวงจรปิดของ Vantic</translation>
    </message>
    <message>
        <source>This wizard helps you configure Vantic needed to run the monitoring camera are added,to ensure the normal operation of.</source>
        <translation>ตัวช่วยนี้จะช่วยคุณเพิ่มกล้องวงจรปิดที่ Vantic ต้องใช้ เพื่อให้ทำงานได้ตามปกติ</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>เพิ่มอุปกรณ์</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>เพิ่มกลุ่ม</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>นำเข้า</translation>
    </message>
    <message>
        <source>Add Success</source>
        <translation>เพิ่มสำเร็จ</translation>
    </message>
    <message>
        <source>Device management or import camera all can add device</source>
        <translation>สามารถเพิ่มอุปกรณ์ได้ทั้งในการจัดการอุปกรณ์และการนำเข้ากล้อง</translation>
    </message>
    <message>
        <source>This software is a packet based on control camera management</source>
        <translation>ซอฟต์แวร์นี้จัดการกล้องวงจรปิดเป็นกลุ่ม</translation>
    </message>
    <message>
        <source>Please choose to import into group of monitoring camera are introduced</source>
        <translation>โปรดเลือกกลุ่มที่จะนำเข้ากล้องวงจรปิด</translation>
    </message>
    <message>
        <source>Add camera success!</source>
        <translation>เพิ่มกล้องสำเร็จ!</translation>
    </message>
</context>
<context>
    <name>CImportComboBoxModel</name>
    <message>
        <source>All</source>
        <translation>ทั้งหมด</translation>
    </message>
</context>
<context>
    <name>CImportDevTree</name>
    <message>
        <source>Login failed!</source>
        <translation>เข้าสู่ระบบไม่สำเร็จ!</translation>
    </message>
</context>
<context>
    <name>CImportGroupWidget</name>
    <message>
        <source>No add group privilege.</source>
        <translation>ไม่มีสิทธิ์เพิ่มกลุ่ม</translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation>จำนวนกลุ่มถึงขีดจำกัดแล้ว</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>เพิ่มกลุ่ม</translation>
    </message>
    <message>
        <source>No modify group privilege.</source>
        <translation>ไม่มีสิทธิ์แก้ไขกลุ่ม</translation>
    </message>
    <message>
        <source>Modify Group</source>
        <translation>แก้ไขกลุ่ม</translation>
    </message>
    <message>
        <source>No modify stream privilege.</source>
        <translation>ไม่มีสิทธิ์แก้ไขสตรีม</translation>
    </message>
    <message>
        <source>Modify Camera</source>
        <translation>แก้ไขกล้อง</translation>
    </message>
    <message>
        <source>No remove stream privilege.</source>
        <translation>ไม่มีสิทธิ์ลบสตรีม</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>This camera is at preview or playback. Are you sure want to delete?</source>
        <translation>กล้องนี้กำลังดูภาพสดหรือเล่นย้อนหลัง คุณแน่ใจหรือไม่ว่าต้องการลบ?</translation>
    </message>
    <message>
        <source>Remove Camera</source>
        <translation>ลบกล้อง</translation>
    </message>
    <message>
        <source>No remove group privilege.</source>
        <translation>ไม่มีสิทธิ์ลบกลุ่ม</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback in this group. Are you sure want to delete?</source>
        <translation>กลุ่มนี้มีกล้องที่กำลังดูภาพสดหรือเล่นย้อนหลัง คุณแน่ใจหรือไม่ว่าต้องการลบ?</translation>
    </message>
    <message>
        <source>Are you sure want to delete?</source>
        <translation>คุณแน่ใจหรือไม่ว่าต้องการลบ?</translation>
    </message>
    <message>
        <source>Remove Group</source>
        <translation>ลบกลุ่ม</translation>
    </message>
    <message>
        <source>No operate stream privilege.</source>
        <translation>ไม่มีสิทธิ์ดำเนินการกับสตรีม</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback in this group.</source>
        <translation>กลุ่มนี้มีกล้องที่กำลังดูภาพสดหรือเล่นย้อนหลัง</translation>
    </message>
    <message>
        <source>Move cameras failed!</source>
        <translation>ย้ายกล้องไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>This group has maximum cameras.</source>
        <translation>กลุ่มนี้มีกล้องครบจำนวนสูงสุดแล้ว</translation>
    </message>
    <message>
        <source>The failed cameras(s) are:</source>
        <translation>กล้องที่ไม่สำเร็จ:</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>แก้ไข</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>Update Camera Name</source>
        <translation>อัปเดตชื่อกล้อง</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>ขยายทั้งหมด</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>ยุบทั้งหมด</translation>
    </message>
    <message>
        <source>Update camera name failed!</source>
        <translation>อัปเดตชื่อกล้องไม่สำเร็จ!</translation>
    </message>
</context>
<context>
    <name>CImportGroupWidgetClass</name>
    <message>
        <source>Form</source>
        <translation>ฟอร์ม</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>เพิ่ม</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>แก้ไข</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>นำออก</translation>
    </message>
</context>
<context>
    <name>CImportStream</name>
    <message>
        <source>Please select a group.</source>
        <translation>โปรดเลือกกลุ่ม</translation>
    </message>
    <message>
        <source>Please select a single group.</source>
        <translation>โปรดเลือกกลุ่มเดียว</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>นำเข้าไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Already has maximum cameras.</source>
        <translation>มีกล้องครบจำนวนสูงสุดแล้ว</translation>
    </message>
    <message>
        <source>This group has maximum cameras.</source>
        <translation>กลุ่มนี้มีกล้องครบจำนวนสูงสุดแล้ว</translation>
    </message>
    <message>
        <source>The failed channel(s) are:</source>
        <translation>ช่องที่ไม่สำเร็จ:</translation>
    </message>
    <message>
        <source>The selected channel(s) are already existed in the group.</source>
        <translation>ช่องที่เลือกมีอยู่ในกลุ่มแล้ว</translation>
    </message>
    <message>
        <source>All channel(s) of this device are already existed in the group.</source>
        <translation>ช่องทั้งหมดของอุปกรณ์นี้มีอยู่ในกลุ่มแล้ว</translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation>นำเข้าสำเร็จ!</translation>
    </message>
    <message>
        <source>Please select camera.</source>
        <translation>โปรดเลือกกล้อง</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>Some camera under this group is being previewed. Are you sure to stop?</source>
        <translation>มีกล้องบางตัวในกลุ่มนี้กำลังดูภาพสดอยู่ คุณแน่ใจหรือไม่ว่าต้องการหยุด?</translation>
    </message>
    <message>
        <source>Import Camera</source>
        <translation>นำเข้ากล้อง</translation>
    </message>
    <message>
        <source>This Group is cycle previewing. Are you sure to stop?</source>
        <translation>กลุ่มนี้กำลังดูภาพสดแบบหมุนเวียน คุณแน่ใจหรือไม่ว่าต้องการหยุด?</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>เชื่อมต่ออุปกรณ์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>จำนวนอุปกรณ์ถึงขีดจำกัดแล้ว</translation>
    </message>
    <message>
        <source>Add DVR</source>
        <translation>เพิ่ม DVR</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>เพิ่ม</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>เพิ่มอุปกรณ์</translation>
    </message>
    <message>
        <source>No modify device privilege.</source>
        <translation>ไม่มีสิทธิ์แก้ไขอุปกรณ์</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>ตั้งค่าการเชื่อมต่อ</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>แก้ไข</translation>
    </message>
    <message>
        <source>Modify Device</source>
        <translation>แก้ไขอุปกรณ์</translation>
    </message>
    <message>
        <source>No remove device privilege.</source>
        <translation>ไม่มีสิทธิ์ลบอุปกรณ์</translation>
    </message>
    <message>
        <source>There is some channel at preview or playback in this device. Are you sure to delete?</source>
        <translation>อุปกรณ์นี้มีช่องที่กำลังดูภาพสดหรือเล่นย้อนหลัง คุณแน่ใจหรือไม่ว่าต้องการลบ?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected device?</source>
        <translation>คุณแน่ใจหรือไม่ว่าต้องการลบอุปกรณ์ที่เลือก?</translation>
    </message>
    <message>
        <source>Remove Device</source>
        <translation>ลบอุปกรณ์</translation>
    </message>
    <message>
        <source>No add group privilege.</source>
        <translation>ไม่มีสิทธิ์เพิ่มกลุ่ม</translation>
    </message>
    <message>
        <source>No remote config privilege.</source>
        <translation>ไม่มีสิทธิ์ตั้งค่าระยะไกล</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>เข้าสู่ระบบไม่สำเร็จ!</translation>
    </message>
</context>
<context>
    <name>CImportStreamClass</name>
    <message>
        <source>CImportStream</source>
        <translation>นำเข้ากล้อง</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>เลือกอุปกรณ์</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>เพิ่มอุปกรณ์</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>ขยายทั้งหมด</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>ยุบทั้งหมด</translation>
    </message>
    <message>
        <source>Import Select</source>
        <translation>นำเข้าที่เลือก</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>นำเข้าทั้งหมด</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>กลุ่ม</translation>
    </message>
</context>
<context>
    <name>CLineEditDialog</name>
    <message>
        <source>Edit Tag</source>
        <translation>แก้ไขแท็ก</translation>
    </message>
    <message>
        <source>Tag Time:</source>
        <translation>เวลาแท็ก:</translation>
    </message>
    <message>
        <source>Tag Name:</source>
        <translation>ชื่อแท็ก:</translation>
    </message>
    <message>
        <source>Tag name cannot be empty.</source>
        <translation>ชื่อแท็กต้องไม่ว่าง</translation>
    </message>
</context>
<context>
    <name>CMainViewMulit</name>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>This operation will stop current group cycle, do you want continue?</source>
        <translation>การดำเนินการนี้จะหยุดการหมุนเวียนของกลุ่มปัจจุบัน คุณต้องการดำเนินการต่อหรือไม่?</translation>
    </message>
    <message>
        <source>This group is cycle preivewing. Are you sure to stop?</source>
        <translation>กลุ่มนี้กำลังดูภาพสดแบบหมุนเวียน คุณแน่ใจหรือไม่ว่าต้องการหยุด?</translation>
    </message>
    <message>
        <source>This operation will stop preview, do you want continue?</source>
        <translation>การดำเนินการนี้จะหยุดการดูภาพสด คุณต้องการดำเนินการต่อหรือไม่?</translation>
    </message>
    <message>
        <source>Search failed!</source>
        <translation>ค้นหาไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Stop Cycling</source>
        <translation>หยุดหมุนเวียน</translation>
    </message>
    <message>
        <source>Start Cycling</source>
        <translation>เริ่มหมุนเวียน</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>หยุดบันทึก</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>เริ่มบันทึก</translation>
    </message>
    <message>
        <source>No email privilege.</source>
        <translation>ไม่มีสิทธิ์ใช้อีเมล</translation>
    </message>
    <message>
        <source>Do you want to configure email?</source>
        <translation>คุณต้องการตั้งค่าอีเมลหรือไม่?</translation>
    </message>
    <message>
        <source>Synchronize time successful.</source>
        <translation>ซิงค์เวลาสำเร็จ</translation>
    </message>
    <message>
        <source>Get stream state failed.</source>
        <translation>รับสถานะสตรีมไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Relay</source>
        <translation>ผ่านตัวกลาง</translation>
    </message>
</context>
<context>
    <name>CMainViewMulitWndClass</name>
    <message>
        <source>Start Viewing</source>
        <translation>เริ่มดู</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>ระดับเสียง</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>บันทึกเป็น</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>นำออก</translation>
    </message>
    <message>
        <source>Email(less 5M)</source>
        <translation>อีเมล(น้อยกว่า 5M)</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>เต็มหน้าจอ</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>หน้าจอ</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>จับภาพ</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>เริ่มบันทึก</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>ก่อนหน้า</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>ถัดไป</translation>
    </message>
    <message>
        <source>Start Cycling</source>
        <translation>เริ่มหมุนเวียน</translation>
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
        <translation>เริ่มเล่น</translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <translation>หยุดเล่น</translation>
    </message>
</context>
<context>
    <name>CModifyPasswordDialog</name>
    <message>
        <source>Current password is insecure, please change the password.</source>
        <translation>รหัสผ่านปัจจุบันไม่ปลอดภัย โปรดเปลี่ยนรหัสผ่าน</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>รหัสผ่านใหม่:</translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation>ยืนยันรหัสผ่าน:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>คำเตือน</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>รหัสผ่านต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Password can contain only letters, digits and ASCII symbols.</source>
        <translation>รหัสผ่านมีได้เฉพาะตัวอักษร ตัวเลข และสัญลักษณ์ ASCII</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>รหัสผ่านที่ป้อนไม่ตรงกัน</translation>
    </message>
    <message>
        <source>Please do not use original password!</source>
        <translation>โปรดอย่าใช้รหัสผ่านเดิม!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>Password changed successfully!</source>
        <translation>เปลี่ยนรหัสผ่านสำเร็จ!</translation>
    </message>
    <message>
        <source>Password changed failed!</source>
        <translation>เปลี่ยนรหัสผ่านไม่สำเร็จ!</translation>
    </message>
</context>
<context>
    <name>CPTZAddPatrolPath</name>
    <message>
        <source>Patrol time ranges from 1 to 30.</source>
        <translation>เวลาลาดตระเวนอยู่ในช่วง 1 ถึง 30</translation>
    </message>
    <message>
        <source>Patrol speed ranges from 1 to 40.</source>
        <translation>ความเร็วลาดตระเวนอยู่ในช่วง 1 ถึง 40</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>พรีเซ็ต:</translation>
    </message>
    <message>
        <source>Patrol Time:</source>
        <translation>เวลาลาดตระเวน:</translation>
    </message>
    <message>
        <source>Patrol Speed:</source>
        <translation>ความเร็วลาดตระเวน:</translation>
    </message>
</context>
<context>
    <name>CPTZControlClass</name>
    <message>
        <source>One-Touch Focus</source>
        <translation>โฟกัสแบบสัมผัสเดียว</translation>
    </message>
    <message>
        <source>3D Positioning</source>
        <translation>ระบุตำแหน่ง 3D</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>ไฟ</translation>
    </message>
    <message>
        <source>Wiper</source>
        <translation>ที่ปัดน้ำฝน</translation>
    </message>
    <message>
        <source>Lens Initialization</source>
        <translation>เริ่มต้นเลนส์</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>พรีเซ็ต</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>แพทเทิร์น</translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation>ลาดตระเวน</translation>
    </message>
</context>
<context>
    <name>CPTZControlWnd</name>
    <message>
        <source>controls PTZ failed.</source>
        <translation>ควบคุม PTZ ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Onekey focus failed.</source>
        <translation>โฟกัสแบบสัมผัสเดียวไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Reset length failed.</source>
        <translation>เริ่มต้นเลนส์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Preset </source>
        <translation>พรีเซ็ต </translation>
    </message>
    <message>
        <source>Call Preset</source>
        <translation>เรียกพรีเซ็ต</translation>
    </message>
    <message>
        <source>Add/Modify Preset</source>
        <translation>เพิ่ม/แก้ไขพรีเซ็ต</translation>
    </message>
    <message>
        <source>Remove Preset</source>
        <translation>ลบพรีเซ็ต</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>ลำดับ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>ชื่อ</translation>
    </message>
    <message>
        <source>Call Pattern</source>
        <translation>เรียกแพทเทิร์น</translation>
    </message>
    <message>
        <source>Stop Pattern</source>
        <translation>หยุดแพทเทิร์น</translation>
    </message>
    <message>
        <source>Start Recording Pattern</source>
        <translation>เริ่มบันทึกแพทเทิร์น</translation>
    </message>
    <message>
        <source>Stop Recording Pattern</source>
        <translation>หยุดบันทึกแพทเทิร์น</translation>
    </message>
    <message>
        <source>Call Patrol</source>
        <translation>เรียกการลาดตระเวน</translation>
    </message>
    <message>
        <source>Stop Patrol</source>
        <translation>หยุดการลาดตระเวน</translation>
    </message>
    <message>
        <source>Modify patrol point</source>
        <translation>แก้ไขจุดลาดตระเวน</translation>
    </message>
    <message>
        <source>Add Preset</source>
        <translation>เพิ่มพรีเซ็ต</translation>
    </message>
    <message>
        <source>Modify Preset</source>
        <translation>แก้ไขพรีเซ็ต</translation>
    </message>
    <message>
        <source>This preset name already exist.</source>
        <translation>มีชื่อพรีเซ็ตนี้อยู่แล้ว</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>Are you sure want to delete?</source>
        <translation>คุณแน่ใจหรือไม่ว่าต้องการลบ?</translation>
    </message>
    <message>
        <source>Delete preset failed: </source>
        <translation>ลบพรีเซ็ตไม่สำเร็จ: </translation>
    </message>
    <message>
        <source>Delete preset success.</source>
        <translation>ลบพรีเซ็ตสำเร็จ</translation>
    </message>
    <message>
        <source>Please stop recording pattern!</source>
        <translation>โปรดหยุดการบันทึกแพทเทิร์น!</translation>
    </message>
    <message>
        <source>Time can&apos;t be empty.</source>
        <translation>เวลาต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Speed can&apos;t be empty.</source>
        <translation>ความเร็วต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>The total patrol path number has already achieved maximum.</source>
        <translation>จำนวนเส้นทางลาดตระเวนทั้งหมดถึงขีดจำกัดแล้ว</translation>
    </message>
    <message>
        <source>Add patrol point</source>
        <translation>เพิ่มจุดลาดตระเวน</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>แทร็ก %1</translation>
    </message>
</context>
<context>
    <name>CPageMgr</name>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>This operation will stop all cycle preview, do you want continue?</source>
        <translation>การดำเนินการนี้จะหยุดการดูภาพสดแบบหมุนเวียนทั้งหมด คุณต้องการดำเนินการต่อหรือไม่?</translation>
    </message>
</context>
<context>
    <name>CPicturePlayWnd</name>
    <message>
        <source>Form</source>
        <translation>ฟอร์ม</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>ป้ายข้อความ</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>ก่อนหน้า</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>ถัดไป</translation>
    </message>
    <message>
        <source>Picture Player</source>
        <translation>เครื่องแสดงภาพ</translation>
    </message>
    <message>
        <source>The picture could not be downloaded.</source>
        <translation>ไม่สามารถดาวน์โหลดภาพได้</translation>
    </message>
</context>
<context>
    <name>CPlayBackWidget</name>
    <message>
        <source>Window</source>
        <translation>หน้าต่าง</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>ขยายทั้งหมด</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>ยุบทั้งหมด</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>Do you want to stop playback?</source>
        <translation>คุณต้องการหยุดเล่นย้อนหลังหรือไม่?</translation>
    </message>
    <message>
        <source>Card cannot be empty.</source>
        <translation>หมายเลขบัตรต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Remote Recording Files Query</source>
        <translation>ค้นหาไฟล์บันทึกระยะไกล</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>แท็ก</translation>
    </message>
    <message>
        <source>Smart Search</source>
        <translation>ค้นหาอัจฉริยะ</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>ค้นหา...</translation>
    </message>
    <message>
        <source>Please select a camera to search.</source>
        <translation>โปรดเลือกกล้องที่จะค้นหา</translation>
    </message>
    <message>
        <source>Set Synchronizing playback failed!</source>
        <translation>ตั้งค่าการเล่นย้อนหลังแบบซิงค์ไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Set volume failed!</source>
        <translation>ตั้งค่าระดับเสียงไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Draw Area</source>
        <translation>วาดพื้นที่</translation>
    </message>
    <message>
        <source>All Area</source>
        <translation>พื้นที่ทั้งหมด</translation>
    </message>
    <message>
        <source>Clear Area</source>
        <translation>ล้างพื้นที่</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>เริ่ม</translation>
    </message>
    <message>
        <source>Previous Event</source>
        <translation>เหตุการณ์ก่อนหน้า</translation>
    </message>
    <message>
        <source>Next Event</source>
        <translation>เหตุการณ์ถัดไป</translation>
    </message>
    <message>
        <source>Close Analysis</source>
        <translation>ปิดการวิเคราะห์</translation>
    </message>
    <message>
        <source>P2P</source>
        <translation>P2P</translation>
    </message>
    <message>
        <source>Relay</source>
        <translation>ผ่านตัวกลาง</translation>
    </message>
</context>
<context>
    <name>CPlayWndFrame</name>
    <message>
        <source>Digital Zoom</source>
        <translation>ซูมดิจิทัล</translation>
    </message>
</context>
<context>
    <name>CPlaybackDownLoad</name>
    <message>
        <source>Wait</source>
        <translation>รอ</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>เวลาเริ่มต้น</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>เวลาสิ้นสุด</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>ลำดับ</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>ขนาด</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>สถานะ</translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation>ชื่อแท็ก</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>เวลาแท็ก</translation>
    </message>
    <message>
        <source>Files download</source>
        <translation>ดาวน์โหลดไฟล์</translation>
    </message>
    <message>
        <source>The segment</source>
        <translation>ช่วงที่</translation>
    </message>
    <message>
        <source>the start time should be earlier than end time.</source>
        <translation>เวลาเริ่มต้นต้องก่อนเวลาสิ้นสุด</translation>
    </message>
    <message>
        <source>The time cross.</source>
        <translation>ช่วงเวลาซ้อนทับกัน</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>ไม่ทราบ</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>เริ่มดาวน์โหลดระยะไกลไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Flow control set when downloading.</source>
        <translation>ตั้งค่าการควบคุมโฟลว์ขณะดาวน์โหลดแล้ว</translation>
    </message>
    <message>
        <source>Flow control set successful.</source>
        <translation>ตั้งค่าการควบคุมโฟลว์สำเร็จ</translation>
    </message>
    <message>
        <source>Flow control set failed.</source>
        <translation>ตั้งค่าการควบคุมโฟลว์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Start Remote Files Download</source>
        <translation>เริ่มดาวน์โหลดไฟล์ระยะไกล</translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation>หยุดด้วยตนเอง</translation>
    </message>
    <message>
        <source>Stop Remote Files Download</source>
        <translation>หยุดดาวน์โหลดไฟล์ระยะไกล</translation>
    </message>
    <message>
        <source>Download Completed.</source>
        <translation>ดาวน์โหลดเสร็จสมบูรณ์</translation>
    </message>
    <message>
        <source>Download Exception.</source>
        <translation>ดาวน์โหลดผิดปกติ</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>ดาวน์โหลดผิดปกติ</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>กำลังดาวน์โหลด</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>ดาวน์โหลดเสร็จสมบูรณ์</translation>
    </message>
</context>
<context>
    <name>CPlaybackDownloadClass</name>
    <message>
        <source>Form</source>
        <translation>ฟอร์ม</translation>
    </message>
    <message>
        <source>Download By File</source>
        <translation>ดาวน์โหลดตามไฟล์</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>เวลาเริ่มต้น</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>เวลาสิ้นสุด</translation>
    </message>
    <message>
        <source>Time Period 1</source>
        <translation>ช่วงเวลา 1</translation>
    </message>
    <message>
        <source>Time Period 2</source>
        <translation>ช่วงเวลา 2</translation>
    </message>
    <message>
        <source>Time Period 3</source>
        <translation>ช่วงเวลา 3</translation>
    </message>
    <message>
        <source>Time Period 4</source>
        <translation>ช่วงเวลา 4</translation>
    </message>
    <message>
        <source>Download By Time</source>
        <translation>ดาวน์โหลดตามเวลา</translation>
    </message>
    <message>
        <source>Download Tags</source>
        <translation>ดาวน์โหลดแท็ก</translation>
    </message>
    <message>
        <source>All selected files size:</source>
        <translation>ขนาดไฟล์ที่เลือกทั้งหมด:</translation>
    </message>
    <message>
        <source>The remaining disk space size:</source>
        <translation>พื้นที่ดิสก์ที่เหลือ:</translation>
    </message>
    <message>
        <source>Flow Control(kbps):</source>
        <translation>การควบคุมโฟลว์(kbps):</translation>
    </message>
    <message>
        <source>ranges from 0 to 49152</source>
        <translation>ช่วง 0 ถึง 49152</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>ตั้งค่า</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>ดาวน์โหลด</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>หยุด</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
</context>
<context>
    <name>CPlaybackEditTag</name>
    <message>
        <source>Index</source>
        <translation>ลำดับ</translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation>ชื่อแท็ก</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>เวลาแท็ก</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>แก้ไข</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>ตำแหน่ง</translation>
    </message>
    <message>
        <source>Please stop download tag first.</source>
        <translation>โปรดหยุดดาวน์โหลดแท็กก่อน</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the tag?</source>
        <translation>คุณแน่ใจหรือไม่ว่าต้องการลบแท็ก?</translation>
    </message>
</context>
<context>
    <name>CPlaybackSearchThread</name>
    <message>
        <source>Search for label files failed.</source>
        <translation>ค้นหาไฟล์ป้ายกำกับไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Searching completed.</source>
        <translation>ค้นหาเสร็จสมบูรณ์</translation>
    </message>
    <message>
        <source>no smart file.</source>
        <translation>ไม่มีไฟล์อัจฉริยะ</translation>
    </message>
    <message>
        <source>Failed to find file camera(s) are:</source>
        <translation>กล้องที่ค้นหาไฟล์ไม่สำเร็จ:</translation>
    </message>
</context>
<context>
    <name>CPlaybackTagToolBar</name>
    <message>
        <source>Quick Add Tag</source>
        <translation>เพิ่มแท็กด่วน</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>เพิ่มแท็กแบบกำหนดเอง</translation>
    </message>
    <message>
        <source>Edit Tag</source>
        <translation>แก้ไขแท็ก</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
</context>
<context>
    <name>CPlaybackWidgetClass</name>
    <message>
        <source>CPlayBackWidget</source>
        <translation>เล่นย้อนหลังระยะไกล</translation>
    </message>
    <message>
        <source>File Type:</source>
        <translation>ประเภทไฟล์:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>ค้นหา</translation>
    </message>
    <message>
        <source>Synchronous Playback</source>
        <translation>เล่นย้อนหลังแบบซิงค์</translation>
    </message>
    <message>
        <source>Synchronous</source>
        <translation>ซิงค์</translation>
    </message>
    <message>
        <source>Query By Card No.</source>
        <translation>ค้นหาด้วยหมายเลขบัตร</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>StopAll</source>
        <translation>หยุดทั้งหมด</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>เต็มหน้าจอ</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>ระดับเสียง</translation>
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
        <translation>เพิ่มแท็กด่วน</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>เพิ่มแท็กแบบกำหนดเอง</translation>
    </message>
    <message>
        <source>DownLoad Tag</source>
        <translation>ดาวน์โหลดแท็ก</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>จับภาพ</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>เริ่มบันทึก</translation>
    </message>
    <message>
        <source>Start Talking</source>
        <translation>เริ่มสนทนา</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>สถานะกล้อง</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>ตั้งค่ากล้อง</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>หยุดดูภาพสด</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>สลับ</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>เปิดเสียง</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>ซูมดิจิทัล</translation>
    </message>
    <message>
        <source>Open Voice</source>
        <translation>เปิดเสียงพูด</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>เล่น</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>หยุด</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>เร็ว</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>ช้า</translation>
    </message>
    <message>
        <source>Single Frame</source>
        <translation>ทีละเฟรม</translation>
    </message>
    <message>
        <source>tracking zoom ratio</source>
        <translation>อัตราซูมติดตาม</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>กลับ</translation>
    </message>
</context>
<context>
    <name>CPreviewPlayDlg</name>
    <message>
        <source>Preview</source>
        <translation>ดูภาพสด</translation>
    </message>
    <message>
        <source>Preview failed!</source>
        <translation>ดูภาพสดไม่สำเร็จ!</translation>
    </message>
</context>
<context>
    <name>CPreviewPlayWnd</name>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>รับสตรีมไม่สำเร็จ เริ่มเชื่อมต่อใหม่</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>เล่น</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>No preview privilege.</source>
        <translation>ไม่มีสิทธิ์ดูภาพสด</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>หยุดบันทึก</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>เริ่มบันทึก</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>ปิดเสียง</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>เปิดเสียง</translation>
    </message>
    <message>
        <source>The disk free space is not enough for recording.</source>
        <translation>พื้นที่ว่างของดิสก์ไม่เพียงพอสำหรับการบันทึก</translation>
    </message>
    <message>
        <source>Reconnect successful.</source>
        <translation>เชื่อมต่อใหม่สำเร็จ</translation>
    </message>
    <message>
        <source>start 3D position failed.</source>
        <translation>เริ่มการระบุตำแหน่ง 3D ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>หยุดชั่วคราว</translation>
    </message>
    <message>
        <source>Normal Play</source>
        <translation>เล่นปกติ</translation>
    </message>
    <message>
        <source> No remote record privilege.</source>
        <translation> ไม่มีสิทธิ์บันทึกระยะไกล</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>เริ่มบันทึกไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Add tag failed!</source>
        <translation>เพิ่มแท็กไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Please stop download first.</source>
        <translation>โปรดหยุดดาวน์โหลดก่อน</translation>
    </message>
    <message>
        <source>Add Custom Tag</source>
        <translation>เพิ่มแท็กแบบกำหนดเอง</translation>
    </message>
    <message>
        <source>Files download</source>
        <translation>ดาวน์โหลดไฟล์</translation>
    </message>
    <message>
        <source>Playback finished.</source>
        <translation>เล่นย้อนหลังจบแล้ว</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>หยุดบันทึก</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>เริ่มบันทึก</translation>
    </message>
    <message>
        <source>Close Voice</source>
        <translation>ปิดเสียงพูด</translation>
    </message>
    <message>
        <source>Open Voice</source>
        <translation>เปิดเสียงพูด</translation>
    </message>
    <message>
        <source>Download complete!</source>
        <translation>ดาวน์โหลดเสร็จสมบูรณ์!</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>จับภาพ</translation>
    </message>
    <message>
        <source>Start Talking</source>
        <translation>เริ่มสนทนา</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>ควบคุม PTZ</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>ซูม</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>สถานะกล้อง</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>ตั้งค่ากล้อง</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>ซิงค์เวลา</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>หยุดดูภาพสด</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>เล่นย้อนหลัง</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>ออกจากเต็มหน้าจอ</translation>
    </message>
    <message>
        <source>Start intelligent analysis</source>
        <translation>เริ่มการวิเคราะห์อัจฉริยะ</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>เริ่ม</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>หยุด</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>เร็ว</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>ช้า</translation>
    </message>
    <message>
        <source>Play Single Frame</source>
        <translation>เล่นทีละเฟรม</translation>
    </message>
    <message>
        <source>Quick Add Tag</source>
        <translation>เพิ่มแท็กด่วน</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>เพิ่มแท็กแบบกำหนดเอง</translation>
    </message>
    <message>
        <source>Download Tag</source>
        <translation>ดาวน์โหลดแท็ก</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>ดูภาพสด</translation>
    </message>
    <message>
        <source>Stop Talking</source>
        <translation>หยุดสนทนา</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>เต็มหน้าจอ</translation>
    </message>
    <message>
        <source>Get Intelligent State failed.</source>
        <translation>รับสถานะอัจฉริยะไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Start Record</source>
        <translation>เริ่มบันทึก</translation>
    </message>
    <message>
        <source>This camera is recording, continue will stop recording first. Are you sure you want to continue?</source>
        <translation>กล้องนี้กำลังบันทึก หากดำเนินการต่อจะหยุดการบันทึกก่อน คุณแน่ใจหรือไม่ว่าต้องการดำเนินการต่อ?</translation>
    </message>
    <message>
        <source>Voice talk exception.</source>
        <translation>สนทนาด้วยเสียงผิดปกติ</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>เปิดเสียงไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Synchronize time successful.</source>
        <translation>ซิงค์เวลาสำเร็จ</translation>
    </message>
    <message>
        <source>Stop intelligent analysis</source>
        <translation>หยุดการวิเคราะห์อัจฉริยะ</translation>
    </message>
    <message>
        <source>Failed to start intelligent analysis.</source>
        <translation>เริ่มการวิเคราะห์อัจฉริยะไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Failed to stop intelligent analysis</source>
        <translation>หยุดการวิเคราะห์อัจฉริยะไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Failed to get the tracking zoom ratio value.</source>
        <translation>รับค่าอัตราซูมติดตามไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Failed to get the tracking zoom ratio value </source>
        <translation>รับค่าอัตราซูมติดตามไม่สำเร็จ </translation>
    </message>
    <message>
        <source>Failed to set the tracking zoom ratio value</source>
        <translation>ตั้งค่าอัตราซูมติดตามไม่สำเร็จ</translation>
    </message>
</context>
<context>
    <name>CRemotePlayWnd</name>
    <message>
        <source>Player</source>
        <translation>เครื่องเล่น</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>เริ่มเล่นย้อนหลังระยะไกล</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>หยุดเล่นย้อนหลังระยะไกล</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>เริ่มเล่นย้อนหลังระยะไกลไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>The video file does not support voice.</source>
        <translation>ไฟล์วิดีโอนี้ไม่รองรับเสียง</translation>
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
        <translation>ชื่อแท็ก</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>เวลาแท็ก</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>สถานะ</translation>
    </message>
    <message>
        <source>Flow Control(kbps):</source>
        <translation>การควบคุมโฟลว์(kbps):</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>ตั้งค่า</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>ดาวน์โหลด</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>หยุด</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>รอ</translation>
    </message>
    <message>
        <source>Please select download file.</source>
        <translation>โปรดเลือกไฟล์ที่จะดาวน์โหลด</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>ไม่มีสิทธิ์ดาวน์โหลดระยะไกล</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>เริ่มดาวน์โหลดระยะไกลไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation>หยุดด้วยตนเอง</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>ดาวน์โหลดผิดปกติ</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>กำลังดาวน์โหลด</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>ดาวน์โหลดเสร็จสมบูรณ์</translation>
    </message>
    <message>
        <source>Download Completed.</source>
        <translation>ดาวน์โหลดเสร็จสมบูรณ์</translation>
    </message>
    <message>
        <source>Flow control set successful.</source>
        <translation>ตั้งค่าการควบคุมโฟลว์สำเร็จ</translation>
    </message>
    <message>
        <source>Flow control set failed.</source>
        <translation>ตั้งค่าการควบคุมโฟลว์ไม่สำเร็จ</translation>
    </message>
</context>
<context>
    <name>CSCEServerCfgDlg</name>
    <message>
        <source>Resolution:</source>
        <translation>ความละเอียด:</translation>
    </message>
    <message>
        <source>Max BitRate:</source>
        <translation>บิตเรตสูงสุด:</translation>
    </message>
    <message>
        <source>Kbps</source>
        <translation>Kbps</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>อัตราเฟรม:</translation>
    </message>
    <message>
        <source>Max bitrate ranges from 32 to 16384.</source>
        <translation>บิตเรตสูงสุดอยู่ในช่วง 32 ถึง 16384</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>กำหนดเอง</translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation>บันทึกไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Max bit rate ranges from 32 to 16384.</source>
        <translation>บิตเรตสูงสุดอยู่ในช่วง 32 ถึง 16384</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>บันทึกสำเร็จ</translation>
    </message>
</context>
<context>
    <name>CSoundTalkMgr</name>
    <message>
        <source>Start voice talking failed.</source>
        <translation>เริ่มสนทนาด้วยเสียงไม่สำเร็จ</translation>
    </message>
</context>
<context>
    <name>CStreamStateClass</name>
    <message>
        <source>Group Name:</source>
        <translation>ชื่อกลุ่ม:</translation>
    </message>
    <message>
        <source>Camera Name:</source>
        <translation>ชื่อกล้อง:</translation>
    </message>
</context>
<context>
    <name>CStreamStateWnd</name>
    <message>
        <source>Time</source>
        <translation>เวลา</translation>
    </message>
    <message>
        <source>Record Status</source>
        <translation>สถานะการบันทึก</translation>
    </message>
    <message>
        <source>Signal Status</source>
        <translation>สถานะสัญญาณ</translation>
    </message>
    <message>
        <source>Hardware Status</source>
        <translation>สถานะฮาร์ดแวร์</translation>
    </message>
    <message>
        <source>Bitrate(Kbps)</source>
        <translation>บิตเรต(Kbps)</translation>
    </message>
    <message>
        <source>Connect Number</source>
        <translation>จำนวนการเชื่อมต่อ</translation>
    </message>
    <message>
        <source>Connected IP Camera</source>
        <translation>กล้อง IP ที่เชื่อมต่อ</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>สถานะกล้อง</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>No Record</source>
        <translation>ไม่บันทึก</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>สูญหาย</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>ปกติ</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>ความผิดปกติ</translation>
    </message>
</context>
<context>
    <name>CTagTimeSlider</name>
    <message>
        <source>Edit tag</source>
        <translation>แก้ไขแท็ก</translation>
    </message>
    <message>
        <source>Delete tag</source>
        <translation>ลบแท็ก</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the tag?</source>
        <translation>คุณแน่ใจหรือไม่ว่าต้องการลบแท็ก?</translation>
    </message>
</context>
<context>
    <name>CTimeSliderFilterPopup</name>
    <message>
        <source>All</source>
        <translation>ทั้งหมด</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
</context>
<context>
    <name>CUiPlayerWndBottom</name>
    <message>
        <source>Form</source>
        <translation>ฟอร์ม</translation>
    </message>
</context>
<context>
    <name>CyclePreviewCtrl</name>
    <message>
        <source>Form</source>
        <translation>ฟอร์ม</translation>
    </message>
    <message>
        <source>Single Window Cycle</source>
        <translation>หมุนเวียนหน้าต่างเดียว</translation>
    </message>
    <message>
        <source>More Windows Cycle</source>
        <translation>หมุนเวียนหลายหน้าต่าง</translation>
    </message>
    <message>
        <source>Dwell Time</source>
        <translation>เวลาค้าง</translation>
    </message>
    <message>
        <source>20s</source>
        <translation>20 วินาที</translation>
    </message>
    <message>
        <source>40s</source>
        <translation>40 วินาที</translation>
    </message>
    <message>
        <source>1m</source>
        <translation>1 นาที</translation>
    </message>
    <message>
        <source>3m</source>
        <translation>3 นาที</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5 นาที</translation>
    </message>
    <message>
        <source>Cannot config when previewing.</source>
        <translation>ไม่สามารถตั้งค่าขณะดูภาพสด</translation>
    </message>
</context>
<context>
    <name>DeviceBroadCastModel</name>
    <message>
        <source>All</source>
        <translation>ทั้งหมด</translation>
    </message>
    <message>
        <source>Start Broadcast</source>
        <translation>เริ่มกระจายเสียง</translation>
    </message>
    <message>
        <source>Stop Broadcast</source>
        <translation>หยุดกระจายเสียง</translation>
    </message>
    <message>
        <source>No broadcast privilege.</source>
        <translation>ไม่มีสิทธิ์กระจายเสียง</translation>
    </message>
    <message>
        <source>Start broadcast failed!</source>
        <translation>เริ่มกระจายเสียงไม่สำเร็จ!</translation>
    </message>
</context>
<context>
    <name>MainViewBusiness</name>
    <message>
        <source>logins failed.</source>
        <translation>เข้าสู่ระบบไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Synchronize time failed.</source>
        <translation>ซิงค์เวลาไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>จับภาพไม่สำเร็จ</translation>
    </message>
</context>
<context>
    <name>ModifyPasswordClass</name>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>รหัสผ่านต้องไม่มีสัญลักษณ์ต่อไปนี้ (&apos;)</translation>
    </message>
</context>
<context>
    <name>QtDscv</name>
    <message>
        <source>return</source>
        <translation>กลับ</translation>
    </message>
    <message>
        <source>Online Device Monitor</source>
        <translation>เฝ้าดูอุปกรณ์ออนไลน์</translation>
    </message>
    <message>
        <source>Basic Info</source>
        <translation>ข้อมูลพื้นฐาน</translation>
    </message>
    <message>
        <source>Mac Address:</source>
        <translation>ที่อยู่ MAC:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>เวอร์ชันซอฟต์แวร์:</translation>
    </message>
    <message>
        <source>Device Serial:</source>
        <translation>หมายเลขซีเรียลอุปกรณ์:</translation>
    </message>
    <message>
        <source>Network Info</source>
        <translation>ข้อมูลเครือข่าย</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>ที่อยู่ IP:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>ซับเน็ตมาสก์:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>พอร์ต:</translation>
    </message>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>พอร์ตอุปกรณ์อยู่ในช่วง 2000 ถึง 65535</translation>
    </message>
    <message>
        <source>Input Password to Modify Network Info:</source>
        <translation>ป้อนรหัสผ่านเพื่อแก้ไขข้อมูลเครือข่าย:</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>แก้ไข</translation>
    </message>
    <message>
        <source>Comeback Default Password</source>
        <translation>คืนค่ารหัสผ่านเริ่มต้น</translation>
    </message>
    <message>
        <source>Comeback</source>
        <translation>คืนค่า</translation>
    </message>
    <message>
        <source>Refresh(Dscv updates every 15 seconds)</source>
        <translation>รีเฟรช (อัปเดตทุก 15 วินาที)</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>เลือกอุปกรณ์</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>ออก</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>ใช่</translation>
    </message>
    <message>
        <source>No</source>
        <translation>ไม่ใช่</translation>
    </message>
    <message>
        <source>Please select a device.</source>
        <translation>โปรดเลือกอุปกรณ์</translation>
    </message>
    <message>
        <source>IP address cannot be empty.</source>
        <translation>ที่อยู่ IP ต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>IP Address not correct.</source>
        <translation>ที่อยู่ IP ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Subnet mask cannot be empty.</source>
        <translation>ซับเน็ตมาสก์ต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Subnet Mask not correct.</source>
        <translation>ซับเน็ตมาสก์ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Modify network parameter failed!</source>
        <translation>แก้ไขพารามิเตอร์เครือข่ายไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Modify network parameter succeed.</source>
        <translation>แก้ไขพารามิเตอร์เครือข่ายสำเร็จ</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>รหัสผ่านต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Restore default password succeed.</source>
        <translation>คืนค่ารหัสผ่านเริ่มต้นสำเร็จ</translation>
    </message>
    <message>
        <source>Restore default password failed!</source>
        <translation>คืนค่ารหัสผ่านเริ่มต้นไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>These devices already exist.</source>
        <translation>มีอุปกรณ์เหล่านี้อยู่แล้ว</translation>
    </message>
    <message>
        <source>This device already exist.</source>
        <translation>มีอุปกรณ์นี้อยู่แล้ว</translation>
    </message>
    <message>
        <source>Are you sure you want to add these devices?</source>
        <translation>คุณแน่ใจหรือไม่ว่าต้องการเพิ่มอุปกรณ์เหล่านี้?</translation>
    </message>
    <message>
        <source>Are you sure you want to add this device?</source>
        <translation>คุณแน่ใจหรือไม่ว่าต้องการเพิ่มอุปกรณ์นี้?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>Online Device</source>
        <translation>อุปกรณ์ออนไลน์</translation>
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
        <translation>เพิ่มแล้ว</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>ประเภทอุปกรณ์</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>พอร์ต</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>หมายเลขซีเรียล</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>เวลาเริ่มต้น</translation>
    </message>
</context>
<context>
    <name>SnapShotDialog</name>
    <message>
        <source>Snapshot</source>
        <translation>จับภาพ</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>เลือกไฟล์</translation>
    </message>
    <message>
        <source>Image Files(*.png *.jpg *jpeg *.bmp)</source>
        <translation>ไฟล์ภาพ(*.png *.jpg *jpeg *.bmp)</translation>
    </message>
    <message>
        <source>Preview Snapshot File</source>
        <translation>ไฟล์จับภาพขณะดูภาพสด</translation>
    </message>
</context>
<context>
    <name>pAboutWnd</name>
    <message>
        <source>About</source>
        <translation>เกี่ยวกับ</translation>
    </message>
    <message>
        <source>Copyright (C) Vantic. All rights reserved.</source>
        <translation>ลิขสิทธิ์ (C) Vantic สงวนลิขสิทธิ์</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>ชื่อ:</translation>
    </message>
    <message>
        <source>Vantic</source>
        <translation>Vantic</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>เวอร์ชัน:</translation>
    </message>
    <message>
        <source>v1.01.00.07</source>
        <translation>v1.01.00.07</translation>
    </message>
    <message>
        <source>Camera number for management:</source>
        <translation>จำนวนกล้องที่จัดการได้:</translation>
    </message>
    <message>
        <source>256</source>
        <translation>256</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
</context>
<context>
    <name>CAlarmPreviewClass</name>
    <message>
        <source>Alarm Address:</source>
        <translation>ที่อยู่สัญญาณเตือน:</translation>
    </message>
    <message>
        <source>Alarm Type:</source>
        <translation>ประเภทสัญญาณเตือน:</translation>
    </message>
    <message>
        <source>previous</source>
        <translation>ก่อนหน้า</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>ถัดไป</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>ออก</translation>
    </message>
</context>
<context>
    <name>CBasePlayWndClass</name>
    <message>
        <source>CBasePlayWnd</source>
        <translation>หน้าต่างเล่น</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>ความเร็ว</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>time/time</source>
        <translation>เวลา/เวลา</translation>
    </message>
</context>
<context>
    <name>CRemotePlayWndClass</name>
    <message>
        <source>Form</source>
        <translation>ฟอร์ม</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>ความเร็ว</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>time/time</source>
        <translation>เวลา/เวลา</translation>
    </message>
</context>
<context>
    <name>AdvancedRecordCfg</name>
    <message>
        <source>No PreRecord</source>
        <translation>ไม่บันทึกล่วงหน้า</translation>
    </message>
    <message>
        <source>5s</source>
        <translation>5 วินาที</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10 วินาที</translation>
    </message>
    <message>
        <source>15s</source>
        <translation>15 วินาที</translation>
    </message>
    <message>
        <source>20s</source>
        <translation>20 วินาที</translation>
    </message>
    <message>
        <source>25s</source>
        <translation>25 วินาที</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30 วินาที</translation>
    </message>
    <message>
        <source>No Limit</source>
        <translation>ไม่จำกัด</translation>
    </message>
    <message>
        <source>1m</source>
        <translation>1 นาที</translation>
    </message>
    <message>
        <source>2m</source>
        <translation>2 นาที</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5 นาที</translation>
    </message>
    <message>
        <source>10m</source>
        <translation>10 นาที</translation>
    </message>
    <message>
        <source>No</source>
        <translation>ไม่ใช่</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>ใช่</translation>
    </message>
    <message>
        <source>Duration ranges from 0 to 60.</source>
        <translation>ระยะเวลาอยู่ในช่วง 0 ถึง 60</translation>
    </message>
</context>
<context>
    <name>AdvancedRecordCfgClass</name>
    <message>
        <source>AdvancedRecordCfg</source>
        <translation>การตั้งค่าการบันทึกขั้นสูง</translation>
    </message>
    <message>
        <source>Pre Record:</source>
        <translation>บันทึกล่วงหน้า:</translation>
    </message>
    <message>
        <source>Post Record:</source>
        <translation>บันทึกต่อท้าย:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>ระยะเวลา:</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>วัน</translation>
    </message>
    <message>
        <source>Redundant:</source>
        <translation>บันทึกสำรอง:</translation>
    </message>
    <message>
        <source>Audio Record:</source>
        <translation>บันทึกเสียง:</translation>
    </message>
    <message>
        <source>Enable CABAC:</source>
        <translation>เปิดใช้ CABAC:</translation>
    </message>
</context>
<context>
    <name>AdvancedResolutionCfg</name>
    <message>
        <source>Full Frame</source>
        <translation>เต็มเฟรม</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>วิดีโอ</translation>
    </message>
    <message>
        <source>Video &amp; Audio</source>
        <translation>วิดีโอและเสียง</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>ผันแปร</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>คงที่</translation>
    </message>
    <message>
        <source>I frame interval ranges from 1 to 400.</source>
        <translation>ช่วง I-Frame อยู่ในช่วง 1 ถึง 400</translation>
    </message>
    <message>
        <source>Max bitrate ranges from 32 to 16384.</source>
        <translation>บิตเรตสูงสุดอยู่ในช่วง 32 ถึง 16384</translation>
    </message>
    <message>
        <source>%1Kbps</source>
        <translation>%1Kbps</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>ต่ำ</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>กลาง</translation>
    </message>
    <message>
        <source>High</source>
        <translation>สูง</translation>
    </message>
    <message>
        <source>self-define</source>
        <translation>กำหนดเอง</translation>
    </message>
    <message>
        <source>Max bitrate ranges from %1 to %2.</source>
        <translation>บิตเรตสูงสุดอยู่ในช่วง %1 ถึง %2</translation>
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
        <translation>บิตเรต:</translation>
    </message>
    <message>
        <source>Max Bitrate:</source>
        <translation>บิตเรตสูงสุด:</translation>
    </message>
    <message>
        <source>I frame interval cannot be empty.</source>
        <translation>ช่วง I-Frame ต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Max bit rate cannot be empty.</source>
        <translation>บิตเรตสูงสุดต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Max bit rate ranges from 32 to 16384.</source>
        <translation>บิตเรตสูงสุดอยู่ในช่วง 32 ถึง 16384</translation>
    </message>
</context>
<context>
    <name>AdvancedResolutionCfgClass</name>
    <message>
        <source>AdvancedResolutionCfg</source>
        <translation>การตั้งค่าการเข้ารหัสขั้นสูง</translation>
    </message>
    <message>
        <source>Stream Type:</source>
        <translation>ประเภทสตรีม:</translation>
    </message>
    <message>
        <source>Bitrate Type:</source>
        <translation>ประเภทบิตเรต:</translation>
    </message>
    <message>
        <source>Max Bitrate:</source>
        <translation>บิตเรตสูงสุด:</translation>
    </message>
    <message>
        <source>Kbps</source>
        <translation>Kbps</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>อัตราเฟรม:</translation>
    </message>
    <message>
        <source>Frame Type:</source>
        <translation>ประเภทเฟรม:</translation>
    </message>
    <message>
        <source>I Frame Interval:</source>
        <translation>ช่วง I-Frame:</translation>
    </message>
    <message>
        <source>Video Encode Type:</source>
        <translation>ประเภทการเข้ารหัสวิดีโอ:</translation>
    </message>
    <message>
        <source>Video Encode Complexity:</source>
        <translation>ความซับซ้อนการเข้ารหัสวิดีโอ:</translation>
    </message>
    <message>
        <source>Enable Drawn Frame</source>
        <translation>เปิดใช้การลดเฟรม</translation>
    </message>
</context>
<context>
    <name>AdvancedSnapshotCfg</name>
    <message>
        <source>%1s</source>
        <translation>%1 วินาที</translation>
    </message>
    <message>
        <source>Interval ranges from %1 to %2.</source>
        <translation>ช่วงเวลาอยู่ในช่วง %1 ถึง %2</translation>
    </message>
    <message>
        <source>Count ranges from %1 to %2.</source>
        <translation>จำนวนอยู่ในช่วง %1 ถึง %2</translation>
    </message>
</context>
<context>
    <name>AdvancedSnapshotCfgClass</name>
    <message>
        <source>AdvancedSnapshotCfg</source>
        <translation>การตั้งค่าภาพนิ่งขั้นสูง</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>ต่อเนื่อง</translation>
    </message>
    <message>
        <source>Continuous:</source>
        <translation>ต่อเนื่อง:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>ความละเอียด:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>คุณภาพ:</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>ช่วงเวลา:</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>เหตุการณ์</translation>
    </message>
    <message>
        <source>Event:</source>
        <translation>เหตุการณ์:</translation>
    </message>
    <message>
        <source>Count:</source>
        <translation>จำนวน:</translation>
    </message>
</context>
<context>
    <name>CCDParam</name>
    <message>
        <source>Default.</source>
        <translation>ค่าเริ่มต้น</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>บันทึกสำเร็จ</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>บันทึกไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Input exposure time is not correct.</source>
        <translation>เวลารับแสงที่ป้อนไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Save successful!</source>
        <translation>บันทึกสำเร็จ!</translation>
    </message>
    <message>
        <source> Network anomalies, %1 fails to obtain capability set. Error code: %2.</source>
        <translation> เครือข่ายผิดปกติ %1 รับชุดความสามารถไม่สำเร็จ รหัสข้อผิดพลาด: %2</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>Settings modified, do you want to save?</source>
        <translation>แก้ไขการตั้งค่าแล้ว คุณต้องการบันทึกหรือไม่?</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>ต่ำ</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>กลาง</translation>
    </message>
    <message>
        <source>High</source>
        <translation>สูง</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>ปิดใช้งาน</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>เปิดใช้งาน</translation>
    </message>
    <message>
        <source>Auto * 8(320000us)</source>
        <translation>อัตโนมัติ * 8(320000us)</translation>
    </message>
    <message>
        <source>Auto * 5(200000us)</source>
        <translation>อัตโนมัติ * 5(200000us)</translation>
    </message>
    <message>
        <source>Auto * 4(160000us)</source>
        <translation>อัตโนมัติ * 4(160000us)</translation>
    </message>
    <message>
        <source>Auto * 2(80000us)</source>
        <translation>อัตโนมัติ * 2(80000us)</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>อัตโนมัติ</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>ด้วยตนเอง</translation>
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
        <translation>ควบคุมอัตโนมัติ</translation>
    </message>
    <message>
        <source>Auto Trace</source>
        <translation>ติดตามอัตโนมัติ</translation>
    </message>
    <message>
        <source>One Push</source>
        <translation>ปรับครั้งเดียว</translation>
    </message>
    <message>
        <source>Indoor</source>
        <translation>ในอาคาร</translation>
    </message>
    <message>
        <source>Outdoor</source>
        <translation>กลางแจ้ง</translation>
    </message>
    <message>
        <source>Outdoor Auto</source>
        <translation>กลางแจ้งอัตโนมัติ</translation>
    </message>
    <message>
        <source>SodiumLight Auto</source>
        <translation>ไฟโซเดียมอัตโนมัติ</translation>
    </message>
    <message>
        <source>Autotrace</source>
        <translation>ติดตามอัตโนมัติ</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>กำหนดเอง</translation>
    </message>
    <message>
        <source>Auto Iris</source>
        <translation>ไอริสอัตโนมัติ</translation>
    </message>
    <message>
        <source>Manual Iris</source>
        <translation>ไอริสด้วยตนเอง</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>กลางวัน</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>กลางคืน</translation>
    </message>
    <message>
        <source>2s</source>
        <translation>2 วินาที</translation>
    </message>
    <message>
        <source>3s</source>
        <translation>3 วินาที</translation>
    </message>
    <message>
        <source>5s</source>
        <translation>5 วินาที</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10 วินาที</translation>
    </message>
    <message>
        <source>15s</source>
        <translation>15 วินาที</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30 วินาที</translation>
    </message>
    <message>
        <source>45s</source>
        <translation>45 วินาที</translation>
    </message>
    <message>
        <source>60s</source>
        <translation>60 วินาที</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>โหมดปกติ</translation>
    </message>
    <message>
        <source>Expert Mode</source>
        <translation>โหมดผู้เชี่ยวชาญ</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>ขึ้น</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>ลง</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>ซ้าย</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>ขวา</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>กำหนดเอง</translation>
    </message>
    <message>
        <source>On</source>
        <translation>เปิด</translation>
    </message>
    <message>
        <source>Left-Right</source>
        <translation>ซ้าย-ขวา</translation>
    </message>
    <message>
        <source>Up-Down</source>
        <translation>บน-ล่าง</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>กึ่งกลาง</translation>
    </message>
    <message>
        <source>BNC Output</source>
        <translation>เอาต์พุต BNC</translation>
    </message>
    <message>
        <source>HDMI Disable</source>
        <translation>ปิด HDMI</translation>
    </message>
</context>
<context>
    <name>CCDParamClass</name>
    <message>
        <source>CCDParam</source>
        <translation>พารามิเตอร์ภาพ</translation>
    </message>
    <message>
        <source>Video Parameters</source>
        <translation>พารามิเตอร์วิดีโอ</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>สมดุลแสงขาว</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>การรับแสง</translation>
    </message>
    <message>
        <source>WDR</source>
        <translation>WDR</translation>
    </message>
    <message>
        <source>Day Night Filter</source>
        <translation>ฟิลเตอร์กลางวัน/กลางคืน</translation>
    </message>
    <message>
        <source>Gamma Correction</source>
        <translation>การแก้ไขแกมมา</translation>
    </message>
    <message>
        <source>Digital Noise Reduction</source>
        <translation>ลดสัญญาณรบกวนแบบดิจิทัล</translation>
    </message>
    <message>
        <source>Back Light</source>
        <translation>แสงย้อน</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>อื่นๆ</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>ความสว่าง:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>คอนทราสต์:</translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation>ความอิ่มตัว:</translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation>โทนสี:</translation>
    </message>
    <message>
        <source>Sharpness:</source>
        <translation>ความคมชัด:</translation>
    </message>
    <message>
        <source>Gain:</source>
        <translation>เกน:</translation>
    </message>
    <message>
        <source>White Balance Mode:</source>
        <translation>โหมดสมดุลแสงขาว:</translation>
    </message>
    <message>
        <source>White Balance R Gain:</source>
        <translation>เกน R สมดุลแสงขาว:</translation>
    </message>
    <message>
        <source>White Balance B Gain:</source>
        <translation>เกน B สมดุลแสงขาว:</translation>
    </message>
    <message>
        <source>Exposure Mode:</source>
        <translation>โหมดการรับแสง:</translation>
    </message>
    <message>
        <source>Exposure Time:</source>
        <translation>เวลารับแสง:</translation>
    </message>
    <message>
        <source>us</source>
        <translation>us</translation>
    </message>
    <message>
        <source>Iris Mode:</source>
        <translation>โหมดไอริส:</translation>
    </message>
    <message>
        <source>Auto Aperture Level:</source>
        <translation>ระดับไอริสอัตโนมัติ:</translation>
    </message>
    <message>
        <source>WDR Mode:</source>
        <translation>โหมด WDR:</translation>
    </message>
    <message>
        <source>WDR Level 1:</source>
        <translation>ระดับ WDR 1:</translation>
    </message>
    <message>
        <source>WDR Level 2:</source>
        <translation>ระดับ WDR 2:</translation>
    </message>
    <message>
        <source>WDR Contrast:</source>
        <translation>คอนทราสต์ WDR:</translation>
    </message>
    <message>
        <source>Filter Mode:</source>
        <translation>โหมดฟิลเตอร์:</translation>
    </message>
    <message>
        <source>Day -&gt; Night:</source>
        <translation>กลางวัน -&gt; กลางคืน:</translation>
    </message>
    <message>
        <source>Night -&gt; Day:</source>
        <translation>กลางคืน -&gt; กลางวัน:</translation>
    </message>
    <message>
        <source>Filter Time:</source>
        <translation>เวลาฟิลเตอร์:</translation>
    </message>
    <message>
        <source>Gamma Correction:</source>
        <translation>การแก้ไขแกมมา:</translation>
    </message>
    <message>
        <source>Correction level:</source>
        <translation>ระดับการแก้ไข:</translation>
    </message>
    <message>
        <source>Digital Noise Reduction:</source>
        <translation>ลดสัญญาณรบกวนแบบดิจิทัล:</translation>
    </message>
    <message>
        <source>DNR Level:</source>
        <translation>ระดับ DNR:</translation>
    </message>
    <message>
        <source>DNR Spectral Level:</source>
        <translation>ระดับ DNR เชิงพื้นที่:</translation>
    </message>
    <message>
        <source>DNR Temporal Level:</source>
        <translation>ระดับ DNR เชิงเวลา:</translation>
    </message>
    <message>
        <source>Back Light Mode:</source>
        <translation>โหมดแสงย้อน:</translation>
    </message>
    <message>
        <source>Back Light Level:</source>
        <translation>ระดับแสงย้อน:</translation>
    </message>
    <message>
        <source>Power Line Frequency:</source>
        <translation>ความถี่ไฟฟ้า:</translation>
    </message>
    <message>
        <source>Mirror:</source>
        <translation>กระจกเงา:</translation>
    </message>
    <message>
        <source>Digital Zoom:</source>
        <translation>ซูมดิจิทัล:</translation>
    </message>
    <message>
        <source>Dead Pixel Detect:</source>
        <translation>ตรวจจับพิกเซลเสีย:</translation>
    </message>
    <message>
        <source>EPTZ:</source>
        <translation>EPTZ:</translation>
    </message>
    <message>
        <source>Local Output:</source>
        <translation>เอาต์พุตภายในเครื่อง:</translation>
    </message>
    <message>
        <source>Line Encode:</source>
        <translation>การเข้ารหัสแบบเส้น:</translation>
    </message>
    <message>
        <source>Mode Trans:</source>
        <translation>การเปลี่ยนโหมด:</translation>
    </message>
    <message>
        <source>Scene Mode:</source>
        <translation>โหมดฉาก:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>ค่าเริ่มต้น</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
</context>
<context>
    <name>CDecoderLogSearch</name>
    <message>
        <source>Alarm Input</source>
        <translation>อินพุตสัญญาณเตือน</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>เอาต์พุตสัญญาณเตือน</translation>
    </message>
    <message>
        <source>Motion Detection Starts</source>
        <translation>เริ่มตรวจจับการเคลื่อนไหว</translation>
    </message>
    <message>
        <source>Motion Detection Stops</source>
        <translation>หยุดตรวจจับการเคลื่อนไหว</translation>
    </message>
    <message>
        <source>Video Tampering Starts</source>
        <translation>เริ่มการปิดบังวิดีโอ</translation>
    </message>
    <message>
        <source>Video Tampering Stops</source>
        <translation>สิ้นสุดการปิดบังวิดีโอ</translation>
    </message>
    <message>
        <source>Signal Lost</source>
        <translation>สัญญาณหาย</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>การเข้าถึงโดยไม่ได้รับอนุญาต</translation>
    </message>
    <message>
        <source>HDD Full</source>
        <translation>HDD เต็ม</translation>
    </message>
    <message>
        <source>HDD Fault</source>
        <translation>HDD ขัดข้อง</translation>
    </message>
    <message>
        <source>DCD Lost</source>
        <translation>DCD หาย</translation>
    </message>
    <message>
        <source>IP Address Conflict</source>
        <translation>ที่อยู่ IP ซ้ำกัน</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>เครือข่ายขาดการเชื่อมต่อ</translation>
    </message>
    <message>
        <source>Record Fault</source>
        <translation>การบันทึกขัดข้อง</translation>
    </message>
    <message>
        <source>IPC Link Disconnect</source>
        <translation>การเชื่อมต่อ IPC ขาด</translation>
    </message>
    <message>
        <source>Video Input Exception</source>
        <translation>อินพุตวิดีโอผิดปกติ</translation>
    </message>
    <message>
        <source>IP camera has duplicated IP address</source>
        <translation>กล้อง IP มีที่อยู่ IP ซ้ำกัน</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>เปิดเครื่อง</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>ปิดเครื่อง</translation>
    </message>
    <message>
        <source>Illegal Shutdown</source>
        <translation>ปิดเครื่องผิดวิธี</translation>
    </message>
    <message>
        <source>Local Reboot Device</source>
        <translation>รีบูตอุปกรณ์ภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Login</source>
        <translation>เข้าสู่ระบบภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Logout</source>
        <translation>ออกจากระบบภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Settings</source>
        <translation>ตั้งค่าภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Playback by File</source>
        <translation>เล่นย้อนหลังตามไฟล์ภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Playback by Time</source>
        <translation>เล่นย้อนหลังตามเวลาภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Start Recording</source>
        <translation>เริ่มบันทึกภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Stop Recording</source>
        <translation>หยุดบันทึกภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local PTZ Control</source>
        <translation>ควบคุม PTZ ภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Preview</source>
        <translation>ดูภาพสดภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Time Configuration</source>
        <translation>ตั้งค่าเวลาภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Upgrade</source>
        <translation>อัปเกรดภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Export Recording Files</source>
        <translation>ส่งออกไฟล์บันทึกภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Formating HDD</source>
        <translation>ฟอร์แมต HDD ภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Export Config File</source>
        <translation>ส่งออกไฟล์การตั้งค่าภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Import Config File</source>
        <translation>นำเข้าไฟล์การตั้งค่าภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Backup File</source>
        <translation>สำรองไฟล์ภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Lock Recording Files</source>
        <translation>ล็อกไฟล์บันทึกภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Unlock Recording Files</source>
        <translation>ปลดล็อกไฟล์บันทึกภายในเครื่อง</translation>
    </message>
    <message>
        <source>Manually Clear and Trigger Alarm Locally</source>
        <translation>ล้างและทริกเกอร์สัญญาณเตือนด้วยตนเองภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Add IPC</source>
        <translation>เพิ่ม IPC ภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Delete IPC</source>
        <translation>ลบ IPC ภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Configure IPC</source>
        <translation>ตั้งค่า IPC ภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Start Backup</source>
        <translation>เริ่มสำรองข้อมูลภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Stop Backup</source>
        <translation>หยุดสำรองข้อมูลภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Backup Start Time</source>
        <translation>เวลาเริ่มสำรองข้อมูลภายในเครื่อง</translation>
    </message>
    <message>
        <source>Local Backup End Time</source>
        <translation>เวลาสิ้นสุดสำรองข้อมูลภายในเครื่อง</translation>
    </message>
    <message>
        <source>Add Local Net Disk</source>
        <translation>เพิ่มดิสก์เครือข่ายภายในเครื่อง</translation>
    </message>
    <message>
        <source>Delete Local Net Disk</source>
        <translation>ลบดิสก์เครือข่ายภายในเครื่อง</translation>
    </message>
    <message>
        <source>Configure Local Net Disk</source>
        <translation>ตั้งค่าดิสก์เครือข่ายภายในเครื่อง</translation>
    </message>
    <message>
        <source>Remote Login</source>
        <translation>เข้าสู่ระบบระยะไกล</translation>
    </message>
    <message>
        <source>Remote Logout</source>
        <translation>ออกจากระบบระยะไกล</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>เริ่มบันทึกระยะไกล</translation>
    </message>
    <message>
        <source>Stop Start Recording</source>
        <translation>หยุดการบันทึกที่เริ่มไว้</translation>
    </message>
    <message>
        <source>Establish Transparent Channel</source>
        <translation>สร้างช่องโปร่งใส</translation>
    </message>
    <message>
        <source>Disconnect Transparent Channel</source>
        <translation>ตัดการเชื่อมต่อช่องโปร่งใส</translation>
    </message>
    <message>
        <source>Get Parameters Remotely</source>
        <translation>รับพารามิเตอร์ระยะไกล</translation>
    </message>
    <message>
        <source>Set Parameters Remotely</source>
        <translation>ตั้งค่าพารามิเตอร์ระยะไกล</translation>
    </message>
    <message>
        <source>Get Status Remotely</source>
        <translation>รับสถานะระยะไกล</translation>
    </message>
    <message>
        <source>Arm Software Remotely</source>
        <translation>ตั้งการเฝ้าระวังระยะไกล</translation>
    </message>
    <message>
        <source>Disarm Software Remotely</source>
        <translation>ยกเลิกการเฝ้าระวังระยะไกล</translation>
    </message>
    <message>
        <source>Remote Reboot</source>
        <translation>รีบูตระยะไกล</translation>
    </message>
    <message>
        <source>Voice Talking Starts</source>
        <translation>เริ่มสนทนาด้วยเสียง</translation>
    </message>
    <message>
        <source>Voice Talking Ends</source>
        <translation>สิ้นสุดสนทนาด้วยเสียง</translation>
    </message>
    <message>
        <source>Remote Upgrade</source>
        <translation>อัปเกรดระยะไกล</translation>
    </message>
    <message>
        <source>Playback by File Remotely</source>
        <translation>เล่นย้อนหลังตามไฟล์ระยะไกล</translation>
    </message>
    <message>
        <source>Playback by Time Remotely</source>
        <translation>เล่นย้อนหลังตามเวลาระยะไกล</translation>
    </message>
    <message>
        <source>PTZ Control Remotely</source>
        <translation>ควบคุม PTZ ระยะไกล</translation>
    </message>
    <message>
        <source>Remote Format HDD</source>
        <translation>ฟอร์แมต HDD ระยะไกล</translation>
    </message>
    <message>
        <source>Remote Shutdown</source>
        <translation>ปิดเครื่องระยะไกล</translation>
    </message>
    <message>
        <source>Remote Lock File</source>
        <translation>ล็อกไฟล์ระยะไกล</translation>
    </message>
    <message>
        <source>Remote Unlock File</source>
        <translation>ปลดล็อกไฟล์ระยะไกล</translation>
    </message>
    <message>
        <source>Remote Export Config File</source>
        <translation>ส่งออกไฟล์การตั้งค่าระยะไกล</translation>
    </message>
    <message>
        <source>Remote Import Config File</source>
        <translation>นำเข้าไฟล์การตั้งค่าระยะไกล</translation>
    </message>
    <message>
        <source>Export Recording Files Remotely</source>
        <translation>ส่งออกไฟล์บันทึกระยะไกล</translation>
    </message>
    <message>
        <source>Remote Manual Alarm</source>
        <translation>สัญญาณเตือนด้วยตนเองระยะไกล</translation>
    </message>
    <message>
        <source>Remote Add IPC</source>
        <translation>เพิ่ม IPC ระยะไกล</translation>
    </message>
    <message>
        <source>Remote Delete IPC</source>
        <translation>ลบ IPC ระยะไกล</translation>
    </message>
    <message>
        <source>Remote Configure IPC</source>
        <translation>ตั้งค่า IPC ระยะไกล</translation>
    </message>
    <message>
        <source>Intelligent LIB Restart</source>
        <translation>รีสตาร์ตไลบรารีอัจฉริยะ</translation>
    </message>
    <message>
        <source>Add Net Disk Remotely</source>
        <translation>เพิ่มดิสก์เครือข่ายระยะไกล</translation>
    </message>
    <message>
        <source>Delete Net Disk Remotely</source>
        <translation>ลบดิสก์เครือข่ายระยะไกล</translation>
    </message>
    <message>
        <source>Configure Net Disk Remotely</source>
        <translation>ตั้งค่าดิสก์เครือข่ายระยะไกล</translation>
    </message>
    <message>
        <source>HDD Information</source>
        <translation>ข้อมูล HDD</translation>
    </message>
    <message>
        <source>SMART Information</source>
        <translation>ข้อมูล SMART</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>เริ่มบันทึก</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>หยุดบันทึก</translation>
    </message>
    <message>
        <source>Recording Timeout</source>
        <translation>การบันทึกหมดเวลา</translation>
    </message>
    <message>
        <source>Device Connect the front-end(IPC,etc.)</source>
        <translation>อุปกรณ์เชื่อมต่อกับอุปกรณ์ปลายทาง (IPC ฯลฯ)</translation>
    </message>
    <message>
        <source>Device Disconnect the front-end(IPC,etc.)</source>
        <translation>อุปกรณ์ตัดการเชื่อมต่อจากอุปกรณ์ปลายทาง (IPC ฯลฯ)</translation>
    </message>
    <message>
        <source>Network HDD Information</source>
        <translation>ข้อมูล HDD เครือข่าย</translation>
    </message>
    <message>
        <source>Raid Information</source>
        <translation>ข้อมูล RAID</translation>
    </message>
    <message>
        <source>All</source>
        <translation>ทั้งหมด</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>สัญญาณเตือน</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>ความผิดปกติ</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>การทำงาน</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>No query log privilege.</source>
        <translation>ไม่มีสิทธิ์ค้นหาประวัติ</translation>
    </message>
    <message>
        <source>Log search failed!</source>
        <translation>ค้นหาประวัติไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>No log found!</source>
        <translation>ไม่พบประวัติ!</translation>
    </message>
</context>
<context>
    <name>CSmartDevCfg</name>
    <message>
        <source>CSmartDevCfg</source>
        <translation>การตั้งค่าอุปกรณ์อัจฉริยะ</translation>
    </message>
    <message>
        <source>Smart Device Config</source>
        <translation>การตั้งค่าอุปกรณ์อัจฉริยะ</translation>
    </message>
</context>
<context>
    <name>StreamCfgCopy</name>
    <message>
        <source>All</source>
        <translation>ทั้งหมด</translation>
    </message>
</context>
<context>
    <name>StreamCfgCopyDlg</name>
    <message>
        <source>Copy to</source>
        <translation>คัดลอกไปยัง</translation>
    </message>
    <message>
        <source>Copy to:</source>
        <translation>คัดลอกไปยัง:</translation>
    </message>
</context>
<context>
    <name>rulecfg::CRuleEditor</name>
    <message>
        <source>Save failed</source>
        <translation>บันทึกไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Line Crossing</source>
        <translation>การข้ามเส้น</translation>
    </message>
    <message>
        <source>Intrusion</source>
        <translation>การบุกรุก</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>ยังไม่ได้บันทึก</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>บันทึกแล้ว</translation>
    </message>
    <message>
        <source>The device did not answer. The change may still take effect.</source>
        <translation>อุปกรณ์ไม่ตอบสนอง การเปลี่ยนแปลงอาจยังมีผล</translation>
    </message>
</context>
<context>
    <name>CDecoderUpkeep</name>
    <message>
        <source>Upgrade failed!</source>
        <translation>อัปเกรดไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Receive data from the device failure or other unknown errors.</source>
        <translation>รับข้อมูลจากอุปกรณ์ไม่สำเร็จหรือเกิดข้อผิดพลาดอื่นที่ไม่รู้จัก</translation>
    </message>
    <message>
        <source>Document language upgrade version does not match.</source>
        <translation>ภาษาของไฟล์อัปเกรดไม่ตรงกัน</translation>
    </message>
    <message>
        <source>Decoder upgrade failed!</source>
        <translation>อัปเกรดตัวถอดรหัสไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>The file path is too long.</source>
        <translation>ตำแหน่งไฟล์ยาวเกินไป</translation>
    </message>
    <message>
        <source>No privilege to upgrade decoder.</source>
        <translation>ไม่มีสิทธิ์อัปเกรดตัวถอดรหัส</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>โปรดรอสักครู่...</translation>
    </message>
    <message>
        <source>Upgrade is successful. This will take effect after rebooting device, reboot now?</source>
        <translation>อัปเกรดสำเร็จ จะมีผลหลังจากรีบูตอุปกรณ์ ต้องการรีบูตตอนนี้หรือไม่?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>รีบูตไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Reboot Decoder</source>
        <translation>รีบูตตัวถอดรหัส</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot decoder?</source>
        <translation>คุณแน่ใจหรือไม่ว่าต้องการรีบูตตัวถอดรหัส?</translation>
    </message>
    <message>
        <source>No reboot decoder privilege.</source>
        <translation>ไม่มีสิทธิ์รีบูตตัวถอดรหัส</translation>
    </message>
    <message>
        <source>Reset Decoder</source>
        <translation>รีเซ็ตตัวถอดรหัส</translation>
    </message>
    <message>
        <source>Are you sure you want to resume factory settings?</source>
        <translation>คุณแน่ใจหรือไม่ว่าต้องการคืนค่าเริ่มต้นจากโรงงาน?</translation>
    </message>
    <message>
        <source>No privilege to resume factory settings.</source>
        <translation>ไม่มีสิทธิ์คืนค่าเริ่มต้นจากโรงงาน</translation>
    </message>
    <message>
        <source>Resume factory default failed!</source>
        <translation>คืนค่าเริ่มต้นจากโรงงานไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Resume factory default successful, reboot to make all changes take effect, reboot now?</source>
        <translation>คืนค่าเริ่มต้นจากโรงงานสำเร็จ ต้องรีบูตเพื่อให้การเปลี่ยนแปลงทั้งหมดมีผล ต้องการรีบูตตอนนี้หรือไม่?</translation>
    </message>
    <message>
        <source>No privilege to reboot decoder.</source>
        <translation>ไม่มีสิทธิ์รีบูตตัวถอดรหัส</translation>
    </message>
</context>
<context>
    <name>CBaseDialogClass</name>
    <message>
        <source>Dialog</source>
        <translation>กล่องโต้ตอบ</translation>
    </message>
    <message>
        <source>Online Devices</source>
        <translation>อุปกรณ์ออนไลน์</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
</context>
<context>
    <name>CDiskFormatRun</name>
    <message>
        <source>HDD formatting cancelled.</source>
        <translation>ยกเลิกการฟอร์แมต HDD แล้ว</translation>
    </message>
    <message>
        <source>HDD formatting stopped: the device did not answer.</source>
        <translation>หยุดการฟอร์แมต HDD: อุปกรณ์ไม่ตอบสนอง</translation>
    </message>
    <message>
        <source>Hard disk %1 may still be formatted.</source>
        <translation>ฮาร์ดดิสก์ %1 อาจยังถูกฟอร์แมต</translation>
    </message>
    <message>
        <source>Hard disk %1</source>
        <translation>ฮาร์ดดิสก์ %1</translation>
    </message>
    <message>
        <source>Not formatted: %1.</source>
        <translation>ไม่ได้ฟอร์แมต: %1</translation>
    </message>
    <message>
        <source>No privilege to format HDD.</source>
        <translation>ไม่มีสิทธิ์ฟอร์แมต HDD</translation>
    </message>
    <message>
        <source>Hard disk </source>
        <translation>ฮาร์ดดิสก์ </translation>
    </message>
    <message>
        <source> HDD formatting failed!</source>
        <translation> ฟอร์แมต HDD ไม่สำเร็จ!</translation>
    </message>
</context>
</TS>
