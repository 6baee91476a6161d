<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>AddDecoderWidget</name>
    <message>
        <source>Address:</source>
        <translation>地址：</translation>
    </message>
    <message>
        <source>DDNS</source>
        <translation>DDNS</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>设备名称：</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>设备序列号：</translation>
    </message>
    <message>
        <source>IP Server</source>
        <translation>IP服务器</translation>
    </message>
    <message>
        <source>Import to group</source>
        <translation>导入到组</translation>
    </message>
    <message>
        <source>Nick Name:</source>
        <translation>别名：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>Private Domain</source>
        <translation>私有域名</translation>
    </message>
    <message>
        <source>Protocol Type:</source>
        <translation>协议类型：</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>用户名：</translation>
    </message>
</context>
<context>
    <name>CAddDecoderDialog</name>
    <message>
        <source>Add failed!</source>
        <translation>添加失败！</translation>
    </message>
    <message>
        <source>Add succeed!</source>
        <translation>添加成功！</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>正在添加...</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>地址：</translation>
    </message>
    <message>
        <source>DNS Address:</source>
        <translation>DNS地址：</translation>
    </message>
    <message>
        <source>DNS address cannot be empty.</source>
        <translation>DNS地址不能为空。</translation>
    </message>
    <message>
        <source>DNS address cannot contain the following symbol (&apos;).</source>
        <translation>DNS地址不能包含以下符号（&apos;）。</translation>
    </message>
    <message>
        <source>Decoder serial cannot contain the following symbol (&apos;).</source>
        <translation>解码器序列号不能包含以下符号（&apos;）。</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>设备数量已达上限。</translation>
    </message>
    <message>
        <source>IP address cannot be empty.</source>
        <translation>IP地址不能为空。</translation>
    </message>
    <message>
        <source>IP address cannot contain the following symbol (&apos;).</source>
        <translation>IP地址不能包含以下符号（&apos;）。</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>别名不能为空。</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>密码不能为空。</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>密码不能包含以下符号（&apos;）。</translation>
    </message>
    <message>
        <source>Port No. ranges from 1 to 65535.</source>
        <translation>端口号范围为1～65535。</translation>
    </message>
    <message>
        <source>The failed device(s) are:</source>
        <translation>添加失败的设备：</translation>
    </message>
    <message>
        <source>This decoder already exist.</source>
        <translation>该解码器已存在。</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>该别名已存在。</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>用户名不能为空。</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>用户名不能包含以下符号（&apos;）。</translation>
    </message>
    <message>
        <source>Decoder number already achieved maximum.</source>
        <translation>解码器数量已达上限。</translation>
    </message>
</context>
<context>
    <name>CAlarmEvent</name>
    <message>
        <source>Clear Info</source>
        <translation>清除信息</translation>
    </message>
    <message>
        <source>Open AutoPreview</source>
        <translation>开启自动预览</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>打开声音</translation>
    </message>
    <message>
        <source>Auto Hide</source>
        <translation>自动隐藏</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Do you want to configure email?</source>
        <translation>是否配置邮件？</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>报警</translation>
    </message>
    <message>
        <source> is not exist.</source>
        <translation> 不存在。</translation>
    </message>
    <message>
        <source>Are you sure you want to clear alarm information?</source>
        <translation>确定要清除报警信息吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to clear event information?</source>
        <translation>确定要清除事件信息吗？</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>关闭声音</translation>
    </message>
    <message>
        <source>Close AutoPreview</source>
        <translation>关闭自动预览</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>锁定</translation>
    </message>
</context>
<context>
    <name>CAlarmEventClass</name>
    <message>
        <source>Motion</source>
        <translation>移动侦测</translation>
    </message>
    <message>
        <source>Video Abnormal</source>
        <translation>视频异常</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>报警输入</translation>
    </message>
    <message>
        <source>Device Abnormal</source>
        <translation>设备异常</translation>
    </message>
    <message>
        <source>Other Alarm</source>
        <translation>其他报警</translation>
    </message>
    <message>
        <source>CAlarmEvent</source>
        <translation>报警事件</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>报警</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>清除报警</translation>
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
        <translation>解码器</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Alarm Time</source>
        <translation>报警时间</translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation>报警源</translation>
    </message>
    <message>
        <source>Alarm Detail</source>
        <translation>报警详情</translation>
    </message>
    <message>
        <source>Alarm Content</source>
        <translation>报警内容</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>发送邮件</translation>
    </message>
    <message>
        <source>Show In TV Wall</source>
        <translation>电视墙显示</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>报警备注</translation>
    </message>
    <message>
        <source>%1 Start</source>
        <translation>%1 开始</translation>
    </message>
    <message>
        <source>%1 Stop</source>
        <translation>%1 结束</translation>
    </message>
</context>
<context>
    <name>CAlarmOut</name>
    <message>
        <source>No remote config privilege.</source>
        <translation>无远程配置权限。</translation>
    </message>
    <message>
        <source>Analog Alarm Output %1</source>
        <translation>模拟报警输出 %1</translation>
    </message>
    <message>
        <source>IP Alarm Output %1</source>
        <translation>IP报警输出 %1</translation>
    </message>
    <message>
        <source>Opening %1 failed.</source>
        <translation>打开%1失败。</translation>
    </message>
    <message>
        <source>Closing %1 failed.</source>
        <translation>关闭%1失败。</translation>
    </message>
</context>
<context>
    <name>CAlarmPreview</name>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
</context>
<context>
    <name>CBaseDialog</name>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>CComplexCalendarTimePopup</name>
    <message>
        <source>Quick select</source>
        <translation>快速选择</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>CControlPanelFrame</name>
    <message>
        <source>Main View: Live view and playback; realize video operations </source>
        <translation>主预览：预览和回放，进行视频操作 </translation>
    </message>
    <message>
        <source>(e.g., picture capture, recording, PTZ control, etc.).</source>
        <translation>（如抓取图片、录像、PTZ控制等）。</translation>
    </message>
    <message>
        <source>Emap View: Manage and display Emap and hot spots; realize Emap operations </source>
        <translation>电子地图：管理和显示电子地图及热点，进行电子地图操作 </translation>
    </message>
    <message>
        <source>(e.g., operate map zoom in/out, view hot spot, display alarm, etc.).</source>
        <translation>（如地图放大/缩小、查看热点、显示报警等）。</translation>
    </message>
    <message>
        <source>Event Search: Search and play back event record files; realize playback operation.</source>
        <translation>事件搜索：搜索并回放事件录像文件，进行回放操作。</translation>
    </message>
    <message>
        <source>Playback: Search and play back remote record files; realize playback operation.</source>
        <translation>回放：搜索并回放远程录像文件，进行回放操作。</translation>
    </message>
    <message>
        <source>Camera Import: Add, modify and delete groups; import/export camera.</source>
        <translation>摄像机导入：添加、修改和删除组；导入/导出摄像机。</translation>
    </message>
    <message>
        <source>Local Log Search: Search, view and backup of local logs (alarm, operation, system logs).</source>
        <translation>本地日志搜索：搜索、查看和备份本地日志（报警、操作、系统日志）。</translation>
    </message>
    <message>
        <source>User Management: Add, modify and delete the user.</source>
        <translation>用户管理：添加、修改和删除用户。</translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation>为每个用户分配操作权限。</translation>
    </message>
    <message>
        <source>DVR Management: Add, modify and delete the encoding device; configure parameters </source>
        <translation>DVR管理：添加、修改和删除编码设备；配置参数 </translation>
    </message>
    <message>
        <source>(e.g., network, alarm input/output, HDD, etc.) of the added device.</source>
        <translation>（如所添加设备的网络、报警输入/输出、硬盘等参数）。</translation>
    </message>
    <message>
        <source>Camera Config: Configure camera parameters </source>
        <translation>摄像机配置：配置摄像机参数 </translation>
    </message>
    <message>
        <source>(e.g., image quality, record schedule, motion detection, etc.).</source>
        <translation>（如图像质量、录像计划、移动侦测等）。</translation>
    </message>
    <message>
        <source>Configure the general parameters </source>
        <translation>配置常规参数 </translation>
    </message>
    <message>
        <source>(e.g., saving path of files, alarm sound, Email, etc.).</source>
        <translation>（如文件保存路径、报警声音、邮件等）。</translation>
    </message>
    <message>
        <source>NVR Management: Add, modify and delete NVR servers; configure their parameters.</source>
        <translation>NVR管理：添加、修改和删除NVR服务器；配置其参数。</translation>
    </message>
    <message>
        <source>Stream Media Server Management: Add, modify and delete stream media servers; </source>
        <translation>流媒体服务器管理：添加、修改和删除流媒体服务器； </translation>
    </message>
    <message>
        <source>choose the cameras that stream through each server.</source>
        <translation>选择通过各服务器转发码流的摄像机。</translation>
    </message>
    <message>
        <source>TV Wall: Lay out the decoders&apos; outputs on the wall; decode cameras and groups on them.</source>
        <translation>电视墙：在墙上布置解码器输出，将摄像机和组解码上墙。</translation>
    </message>
</context>
<context>
    <name>CDBImportThread</name>
    <message>
        <source>Failed to import database, the database version is NOT valid. The database pathe: </source>
        <translation>导入数据库失败，数据库版本无效。数据库路径：</translation>
    </message>
    <message>
        <source>Failed to import database, the database version is higher than the benchmark database.</source>
        <translation>导入数据库失败，数据库版本高于基准数据库。</translation>
    </message>
    <message>
        <source>Failed to import database, unable to copy database.</source>
        <translation>导入数据库失败，无法复制数据库。</translation>
    </message>
    <message>
        <source>Failed to import database, error code:</source>
        <translation>导入数据库失败，错误码：</translation>
    </message>
    <message>
        <source>Failed to import database, the user passwords could not be protected.</source>
        <translation>导入数据库失败，无法保护用户密码。</translation>
    </message>
    <message>
        <source>No imported database. </source>
        <translation>没有导入的数据库。</translation>
    </message>
    <message>
        <source>Invalid parameters: </source>
        <translation>参数无效：</translation>
    </message>
    <message>
        <source>Failed to import the database, failed to compress database files. Error Code: </source>
        <translation>导入数据库失败，压缩数据库文件失败。错误码：</translation>
    </message>
    <message>
        <source>Unrecognized database: </source>
        <translation>无法识别的数据库：</translation>
    </message>
    <message>
        <source>No files can be imported.</source>
        <translation>没有可导入的文件。</translation>
    </message>
</context>
<context>
    <name>CDecodeDevManage</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Add Decoder</source>
        <translation>添加解码器</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected decoder?</source>
        <translation>确定要删除所选解码器吗？</translation>
    </message>
    <message>
        <source>Decoder Parameters</source>
        <translation>解码器参数</translation>
    </message>
    <message>
        <source>Decoder number already achieved maximum.</source>
        <translation>解码器数量已达上限。</translation>
    </message>
    <message>
        <source>Device Management</source>
        <translation>设备管理</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>登录失败！</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Modify Decoder</source>
        <translation>修改解码器</translation>
    </message>
    <message>
        <source>Remote setting</source>
        <translation>远程配置</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Remove Decoder</source>
        <translation>移除解码器</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>搜索...</translation>
    </message>
</context>
<context>
    <name>CDecoderConfig</name>
    <message>
        <source> IP Address</source>
        <translation> IP地址</translation>
    </message>
    <message>
        <source> Physical Address</source>
        <translation> 物理地址</translation>
    </message>
    <message>
        <source>(e.g., IP address, port, etc.).</source>
        <translation>（如IP地址、端口等）。</translation>
    </message>
    <message>
        <source>(e.g., alarm triggered actions, arming schedule of alarm input/output, etc.).</source>
        <translation>（如报警联动方式、报警输入/输出布防计划等）。</translation>
    </message>
    <message>
        <source>(e.g., device name, device number, etc.).</source>
        <translation>（如设备名称、设备编号等）。</translation>
    </message>
    <message>
        <source>1000M Full-Dup</source>
        <translation>1000M全双工</translation>
    </message>
    <message>
        <source>100M Full-Dup</source>
        <translation>100M全双工</translation>
    </message>
    <message>
        <source>100M Half-Dup</source>
        <translation>100M半双工</translation>
    </message>
    <message>
        <source>10M Full-Dup</source>
        <translation>10M全双工</translation>
    </message>
    <message>
        <source>10M Half-Dup</source>
        <translation>10M半双工</translation>
    </message>
    <message>
        <source>10M/100M/1000M Auto</source>
        <translation>10M/100M/1000M自适应</translation>
    </message>
    <message>
        <source>10m</source>
        <translation>10分钟</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10秒</translation>
    </message>
    <message>
        <source>1m</source>
        <translation>1分钟</translation>
    </message>
    <message>
        <source>2m</source>
        <translation>2分钟</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30秒</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5分钟</translation>
    </message>
    <message>
        <source>5s</source>
        <translation>5秒</translation>
    </message>
    <message>
        <source>Add, modify and delete the user.</source>
        <translation>添加、修改和删除用户。</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>管理员</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation>为每个用户分配操作权限。</translation>
    </message>
    <message>
        <source>By Time</source>
        <translation>按时间</translation>
    </message>
    <message>
        <source>By Type</source>
        <translation>按类型</translation>
    </message>
    <message>
        <source>By Type and Time</source>
        <translation>按类型和时间</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <source>Configure alarm input/output parameters </source>
        <translation>配置报警输入/输出参数 </translation>
    </message>
    <message>
        <source>Configure general parameters of device </source>
        <translation>配置设备常规参数 </translation>
    </message>
    <message>
        <source>Configure network parameters </source>
        <translation>配置网络参数 </translation>
    </message>
    <message>
        <source>Configure other parameters. </source>
        <translation>配置其他参数。 </translation>
    </message>
    <message>
        <source>Configure the device exception triggered actions for each exception type.</source>
        <translation>为每种异常类型配置设备异常联动方式。</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>控制面板</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Device No. ranges from 1 to 255.</source>
        <translation>设备编号范围为1～255。</translation>
    </message>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>设备端口范围为2000～65535。</translation>
    </message>
    <message>
        <source>Display device information, </source>
        <translation>显示设备信息， </translation>
    </message>
    <message>
        <source>Even</source>
        <translation>偶校验</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>访客</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>硬件</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>IP Address Conflict</source>
        <translation>IP地址冲突</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>非法访问</translation>
    </message>
    <message>
        <source>Local Operator</source>
        <translation>本地操作员</translation>
    </message>
    <message>
        <source>Major Type</source>
        <translation>主类型</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Minor Type</source>
        <translation>次类型</translation>
    </message>
    <message>
        <source>NC</source>
        <translation>常闭</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>常开</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>网络断开</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>奇校验</translation>
    </message>
    <message>
        <source>Open Upgrade File</source>
        <translation>打开升级文件</translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation>操作时间</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>操作员</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>优先级</translation>
    </message>
    <message>
        <source>Remote Host Address</source>
        <translation>远程主机地址</translation>
    </message>
    <message>
        <source>Remote Operator</source>
        <translation>远程操作员</translation>
    </message>
    <message>
        <source>Search and view logs.</source>
        <translation>搜索并查看日志。</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>软件</translation>
    </message>
    <message>
        <source>Transparent Channel</source>
        <translation>透明通道</translation>
    </message>
    <message>
        <source>Upgrade Files</source>
        <translation>升级文件</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>including device type, channel number, etc.</source>
        <translation>包括设备类型、通道数等。</translation>
    </message>
    <message>
        <source>Device name cannot contain the following symbol (&apos;).</source>
        <translation>设备名称不能包含以下符号（&apos;）。</translation>
    </message>
    <message>
        <source>Device NO. range is 1-255.</source>
        <translation>设备编号范围为1～255。</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>IP地址不正确。</translation>
    </message>
    <message>
        <source>Device port ranges is 2000-65535.</source>
        <translation>设备端口范围为2000～65535。</translation>
    </message>
    <message>
        <source>Subnet mask address is not correct.</source>
        <translation>子网掩码地址不正确。</translation>
    </message>
    <message>
        <source>Default gateway is not correct.</source>
        <translation>默认网关不正确。</translation>
    </message>
    <message>
        <source>Alarm name cannot contain the following symbol (&apos;).</source>
        <translation>报警名称不能包含以下符号（&apos;）。</translation>
    </message>
    <message>
        <source>General </source>
        <translation>常规 </translation>
    </message>
    <message>
        <source>Network </source>
        <translation>网络 </translation>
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
        <translation>报警输入 </translation>
    </message>
    <message>
        <source>Alarm Out </source>
        <translation>报警输出 </translation>
    </message>
    <message>
        <source>User </source>
        <translation>用户 </translation>
    </message>
    <message>
        <source>Exception </source>
        <translation>异常 </translation>
    </message>
    <message>
        <source>Other </source>
        <translation>其他 </translation>
    </message>
    <message>
        <source>Alarm In Action Settings</source>
        <translation>报警输入联动设置</translation>
    </message>
    <message>
        <source>User Parameters</source>
        <translation>用户参数</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>删除用户</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this user?</source>
        <translation>确定要删除该用户吗？</translation>
    </message>
    <message>
        <source>NTP Settings</source>
        <translation>NTP设置</translation>
    </message>
    <message>
        <source>DDNS Settings</source>
        <translation>DDNS设置</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>高级设置</translation>
    </message>
    <message>
        <source>Save failed, Reason:User ID is error.</source>
        <translation>保存失败，原因：用户ID错误。</translation>
    </message>
    <message>
        <source>Failed to save decoder, Reason:No privilege.</source>
        <translation>保存解码器失败，原因：无权限。</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
        <translation>保存成功。参数在设备重启后生效，是否立即重启？</translation>
    </message>
    <message>
        <source>Save failed! Error item:</source>
        <translation>保存失败！错误项：</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>重启失败！</translation>
    </message>
    <message>
        <source>Do you want to save the modified settings?</source>
        <translation>是否保存修改的设置？</translation>
    </message>
    <message>
        <source>The settings of this page could not be read from the device.</source>
        <translation>无法从设备读取此页面的设置。</translation>
    </message>
    <message>
        <source>Read Again</source>
        <translation>重新读取</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>本地</translation>
    </message>
    <message>
        <source>Off Line</source>
        <translation>离线</translation>
    </message>
</context>
<context>
    <name>CDeviceManage</name>
    <message>
        <source>Get alarm output information failed.</source>
        <translation>获取报警输出信息失败。</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>搜索...</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>设备数量已达上限。</translation>
    </message>
    <message>
        <source>Add DVR</source>
        <translation>添加DVR</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>添加设备</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>导入失败！</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>连接设备失败。</translation>
    </message>
    <message>
        <source>Import Camera</source>
        <translation>导入摄像机</translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation>导入成功！</translation>
    </message>
    <message>
        <source>This group has maximum cameras.</source>
        <translation>该组的摄像机数量已达上限。</translation>
    </message>
    <message>
        <source>Already has maximum cameras.</source>
        <translation>摄像机数量已达上限。</translation>
    </message>
    <message>
        <source>The failed channel(s) are:</source>
        <translation>失败的通道：</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>连接设置</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Modify Device</source>
        <translation>修改设备</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>There is some channel at preview or playback in this device. Are you sure to delete?</source>
        <translation>该设备有通道正在预览或回放，确定要删除吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected device?</source>
        <translation>确定要删除所选设备吗？</translation>
    </message>
    <message>
        <source>Remove Device</source>
        <translation>移除设备</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>登录失败！</translation>
    </message>
    <message>
        <source>Device Parameters</source>
        <translation>设备参数</translation>
    </message>
    <message>
        <source>Remote setting</source>
        <translation>远程配置</translation>
    </message>
    <message>
        <source>No upgrade privilege.</source>
        <translation>无升级权限。</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>报警输出</translation>
    </message>
    <message>
        <source>No remote config privilege.</source>
        <translation>无远程配置权限。</translation>
    </message>
    <message>
        <source>Create group failed!</source>
        <translation>创建组失败！</translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation>组数量已达上限。</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>添加组</translation>
    </message>
</context>
<context>
    <name>CDeviceSetalarm</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Status of Guard</source>
        <translation>布防状态</translation>
    </message>
    <message>
        <source>On Guard</source>
        <translation>布防</translation>
    </message>
    <message>
        <source>Off Guard</source>
        <translation>撤防</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>设备布防</translation>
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
        <translation>解码器</translation>
    </message>
    <message>
        <source>%1: arming failed</source>
        <translation>%1：布防失败</translation>
    </message>
    <message>
        <source>%1: disarming failed</source>
        <translation>%1：撤防失败</translation>
    </message>
</context>
<context>
    <name>CDeviceTitleClass</name>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Import to Group</source>
        <translation>导入到组</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>配置</translation>
    </message>
</context>
<context>
    <name>CDeviceWriteEnd</name>
    <message>
        <source>Not sent: %1.</source>
        <translation>未发送：%1。</translation>
    </message>
    <message>
        <source>The device did not answer. Nothing was sent to the device.</source>
        <translation>设备无应答。未向设备发送任何内容。</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1%2.</source>
        <translation>%1%2。</translation>
    </message>
</context>
<context>
    <name>CEventModel</name>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Device </source>
        <translation>设备 </translation>
    </message>
    <message>
        <source> synchronize time Successful.</source>
        <translation> 同步时间成功。</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>同步时间</translation>
    </message>
    <message>
        <source> synchronize time failed.</source>
        <translation> 同步时间失败。</translation>
    </message>
</context>
<context>
    <name>CEventPlaybackPlayWnd</name>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>开始录像</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>打开声音</translation>
    </message>
    <message>
        <source>Switch a channel</source>
        <translation>切换通道</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Select a channel</source>
        <translation>选择通道</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>窗口</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>无远程下载权限。</translation>
    </message>
    <message>
        <source>No remote snapshot privilege.</source>
        <translation>无远程抓图权限。</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>抓图失败。</translation>
    </message>
    <message>
        <source>No remote record privilege.</source>
        <translation>无远程录像权限。</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>开始录像失败。</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>打开声音失败。</translation>
    </message>
    <message>
        <source>Channel_</source>
        <translation>通道_</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>退出全屏</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>停止录像</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>关闭声音</translation>
    </message>
    <message>
        <source>Play complete.</source>
        <translation>播放完毕。</translation>
    </message>
    <message>
        <source>Network exception occurs during VOD, VOD is terminated.</source>
        <translation>点播过程中网络异常，点播已终止。</translation>
    </message>
    <message>
        <source>Synchronizing</source>
        <translation>正在同步</translation>
    </message>
    <message>
        <source>get stream timeout.</source>
        <translation>获取码流超时。</translation>
    </message>
</context>
<context>
    <name>CEventSearch</name>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Do you want to stop playback?</source>
        <translation>是否停止回放？</translation>
    </message>
    <message>
        <source>The start time should be earlier than  end time.</source>
        <translation>开始时间应早于结束时间。</translation>
    </message>
    <message>
        <source>Do you want to stop playback and go on?</source>
        <translation>是否停止回放并继续？</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>搜索...</translation>
    </message>
    <message>
        <source>Zero channel does not support this function.</source>
        <translation>零通道不支持此功能。</translation>
    </message>
    <message>
        <source>Remote Recording Files Query</source>
        <translation>远程录像文件查询</translation>
    </message>
    <message>
        <source>No files to find.</source>
        <translation>未找到文件。</translation>
    </message>
    <message>
        <source>All channels are not available.</source>
        <translation>所有通道均不可用。</translation>
    </message>
    <message>
        <source>All channels no remote playback privilege.</source>
        <translation>所有通道均无远程回放权限。</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>开始远程回放</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>开始远程回放失败！</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>停止远程回放</translation>
    </message>
</context>
<context>
    <name>CEventSearchClass</name>
    <message>
        <source>CEventSearch</source>
        <translation>事件搜索</translation>
    </message>
    <message>
        <source>Motion Detection</source>
        <translation>移动侦测</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>报警输入</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>组：</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>摄像机：</translation>
    </message>
    <message>
        <source>IO:</source>
        <translation>IO：</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>开始：</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>结束：</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>搜索结果</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Sigle Frame Forword</source>
        <translation>单帧前进</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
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
        <translation>开始时间</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Files download</source>
        <translation>文件下载</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>等待</translation>
    </message>
    <message>
        <source>Please select download file.</source>
        <translation>请选择要下载的文件。</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>无远程下载权限。</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>开始远程下载失败！</translation>
    </message>
    <message>
        <source>Start Remote Files Download</source>
        <translation>开始下载远程文件</translation>
    </message>
    <message>
        <source>Stop Remote Files Download</source>
        <translation>停止下载远程文件</translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation>手动停止</translation>
    </message>
    <message>
        <source>Download Completed.</source>
        <translation>下载完成。</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>下载异常</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>正在下载</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>下载完成</translation>
    </message>
</context>
<context>
    <name>CEventSearchDownLoadClass</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CEventSearchThread</name>
    <message>
        <source>Motion Detection</source>
        <translation>移动侦测</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>报警输入</translation>
    </message>
</context>
<context>
    <name>CFilterLineEdit</name>
    <message>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
    <message>
        <source>Clear Text</source>
        <translation>清除文本</translation>
    </message>
</context>
<context>
    <name>CGroupComboBox</name>
    <message>
        <source>All Expand</source>
        <translation>全部展开</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>全部收起</translation>
    </message>
</context>
<context>
    <name>CGroupModel</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
</context>
<context>
    <name>CInputInfoDlg</name>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>名称不能为空。</translation>
    </message>
</context>
<context>
    <name>CKBMsgProcThread</name>
    <message>
        <source>The joystick is currently switch window mode.</source>
        <translation>摇杆当前为窗口切换模式。</translation>
    </message>
    <message>
        <source>The joystick is currently PTZ control mode.</source>
        <translation>摇杆当前为PTZ控制模式。</translation>
    </message>
    <message>
        <source>The keyboard is currently switch window mode.</source>
        <translation>键盘当前为窗口切换模式。</translation>
    </message>
    <message>
        <source>The keyboard is currently PTZ control mode.</source>
        <translation>键盘当前为PTZ控制模式。</translation>
    </message>
</context>
<context>
    <name>CLoadLogFileUi</name>
    <message>
        <source>Log Type:</source>
        <translation>日志类型：</translation>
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
        <translation>操作时间</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>服务器名称</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>动作</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>报警备注</translation>
    </message>
    <message>
        <source>The start time should be earlier than  end time.</source>
        <translation>开始时间应早于结束时间。</translation>
    </message>
    <message>
        <source>Only support the log query within one month period.</source>
        <translation>仅支持查询一个月以内的日志。</translation>
    </message>
    <message>
        <source>Local Log Search</source>
        <translation>本地日志搜索</translation>
    </message>
    <message>
        <source> is not exist.</source>
        <translation> 不存在。</translation>
    </message>
    <message>
        <source>No log to backup.</source>
        <translation>没有可备份的日志。</translation>
    </message>
    <message>
        <source>Please search the log again before backing it up.</source>
        <translation>请重新搜索日志后再进行备份。</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>正在写入...</translation>
    </message>
    <message>
        <source>Local Log Backup</source>
        <translation>本地日志备份</translation>
    </message>
    <message>
        <source>Backup successful.</source>
        <translation>备份成功。</translation>
    </message>
    <message>
        <source>Open file failed!</source>
        <translation>打开文件失败！</translation>
    </message>
    <message>
        <source>Write file failed!</source>
        <translation>写入文件失败！</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>未知错误。</translation>
    </message>
</context>
<context>
    <name>CLocalLogWidgetClass</name>
    <message>
        <source>Log Type:</source>
        <translation>日志类型：</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>用户：</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>开始时间：</translation>
    </message>
    <message>
        <source>Sub Type:</source>
        <translation>次类型：</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>组：</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>结束时间：</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>摄像机：</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
</context>
<context>
    <name>CLocationViewWidget</name>
    <message>
        <source>Use space to separate the keywords.</source>
        <translation>多个关键字请用空格分隔。</translation>
    </message>
</context>
<context>
    <name>CLogBackup</name>
    <message>
        <source>File Path:</source>
        <translation>文件路径：</translation>
    </message>
    <message>
        <source>Backup Log</source>
        <translation>备份日志</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>Select Log Backup File</source>
        <translation>选择日志备份文件</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>文件路径不能为空。</translation>
    </message>
</context>
<context>
    <name>CLogSubTypeModel</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Sensor Alarm</source>
        <translation>传感器报警</translation>
    </message>
    <message>
        <source>HDD Full Alarm</source>
        <translation>硬盘满报警</translation>
    </message>
    <message>
        <source>Video lost Alarm</source>
        <translation>视频丢失报警</translation>
    </message>
    <message>
        <source>Motion Detection Alarm</source>
        <translation>移动侦测报警</translation>
    </message>
    <message>
        <source>HDD unFormatted Alarm</source>
        <translation>硬盘未格式化报警</translation>
    </message>
    <message>
        <source>HDD R/W error Alarm</source>
        <translation>硬盘读写错误报警</translation>
    </message>
    <message>
        <source>Video tampering Alarm</source>
        <translation>视频遮挡报警</translation>
    </message>
    <message>
        <source>Video Standard Mismatch Alarm</source>
        <translation>视频制式不匹配报警</translation>
    </message>
    <message>
        <source>Illegal Access Alarm</source>
        <translation>非法访问报警</translation>
    </message>
    <message>
        <source>Video Signal error Alarm</source>
        <translation>视频信号异常报警</translation>
    </message>
    <message>
        <source>Alarm for record error Alarm</source>
        <translation>录像异常报警</translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch Alarm</source>
        <translation>输入/录像分辨率不匹配报警</translation>
    </message>
    <message>
        <source>Unknow Alarm</source>
        <translation>未知报警</translation>
    </message>
    <message>
        <source>Pir Alarm</source>
        <translation>PIR报警</translation>
    </message>
    <message>
        <source>Wireless Alarm</source>
        <translation>无线报警</translation>
    </message>
    <message>
        <source>Emergency Alarm</source>
        <translation>紧急报警</translation>
    </message>
    <message>
        <source>Cross armed surface Alarm</source>
        <translation>穿越警戒面报警</translation>
    </message>
    <message>
        <source>Enter Alarm</source>
        <translation>进入区域报警</translation>
    </message>
    <message>
        <source>Leave Alarm</source>
        <translation>离开区域报警</translation>
    </message>
    <message>
        <source>Intrusion Alarm</source>
        <translation>区域入侵报警</translation>
    </message>
    <message>
        <source>Loitering Alarm</source>
        <translation>徘徊报警</translation>
    </message>
    <message>
        <source>Things take place Alarm</source>
        <translation>物品遗留/拿取报警</translation>
    </message>
    <message>
        <source>Parking Alarm</source>
        <translation>停车报警</translation>
    </message>
    <message>
        <source>Rapid motion Alarm</source>
        <translation>快速移动报警</translation>
    </message>
    <message>
        <source>People Gathering Alarm</source>
        <translation>人员聚集报警</translation>
    </message>
    <message>
        <source>Device Manage</source>
        <translation>设备管理</translation>
    </message>
    <message>
        <source>Group Manage</source>
        <translation>组管理</translation>
    </message>
    <message>
        <source>Network Preview</source>
        <translation>网络预览</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Voice Talk</source>
        <translation>语音对讲</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Channel Parameters Settings</source>
        <translation>通道参数配置</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>回放</translation>
    </message>
    <message>
        <source>Preview Snapshot File</source>
        <translation>预览抓图文件</translation>
    </message>
    <message>
        <source>Local Playback</source>
        <translation>本地回放</translation>
    </message>
    <message>
        <source>Local File Backup</source>
        <translation>本地文件备份</translation>
    </message>
    <message>
        <source>Device Parameters Settings</source>
        <translation>设备参数配置</translation>
    </message>
    <message>
        <source>Log Search</source>
        <translation>日志搜索</translation>
    </message>
    <message>
        <source>Log Backup</source>
        <translation>日志备份</translation>
    </message>
    <message>
        <source>EMap Manage</source>
        <translation>电子地图管理</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>发送邮件</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>本地参数配置</translation>
    </message>
    <message>
        <source>User Manage</source>
        <translation>用户管理</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>广播</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>设备布防</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>用户登录</translation>
    </message>
    <message>
        <source>User Logout</source>
        <translation>用户注销</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>锁定</translation>
    </message>
    <message>
        <source>UnLock</source>
        <translation>解锁</translation>
    </message>
</context>
<context>
    <name>CLogTypeModel</name>
    <message>
        <source>Alarm Log</source>
        <translation>报警日志</translation>
    </message>
    <message>
        <source>Operation Log</source>
        <translation>操作日志</translation>
    </message>
    <message>
        <source>System Log</source>
        <translation>系统日志</translation>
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
        <translation>无关闭软件权限。</translation>
    </message>
</context>
<context>
    <name>CMainviewGroupModel</name>
    <message>
        <source>Local Clips</source>
        <translation>本地录像片段</translation>
    </message>
    <message>
        <source>SnapShots</source>
        <translation>抓图</translation>
    </message>
</context>
<context>
    <name>CMainviewGroupView</name>
    <message>
        <source>Snapshot</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>开始录像</translation>
    </message>
    <message>
        <source>Start Talking</source>
        <translation>开始对讲</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>摄像机状态</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>摄像机配置</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>同步时间</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>主码流</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>子码流</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>全部展开</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>全部收起</translation>
    </message>
    <message>
        <source>All Main Stream</source>
        <translation>全部主码流</translation>
    </message>
    <message>
        <source>All Sub Stream</source>
        <translation>全部子码流</translation>
    </message>
    <message>
        <source>Stop Talking</source>
        <translation>停止对讲</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>停止录像</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>保存成功，重新连接后生效。</translation>
    </message>
    <message>
        <source>Setting succeed, it will take effect after reconnecting.</source>
        <translation>设置成功，重新连接后生效。</translation>
    </message>
</context>
<context>
    <name>CNVRChannel</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
</context>
<context>
    <name>CNVRConfig</name>
    <message>
        <source>Login failed!</source>
        <translation>登录失败！</translation>
    </message>
    <message>
        <source>NVR Parameters</source>
        <translation>NVR参数</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>请稍候...</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>正在读取...</translation>
    </message>
    <message>
        <source>Save failed, Reason:User ID is error.</source>
        <translation>保存失败，原因：用户ID错误。</translation>
    </message>
    <message>
        <source>Save failed! Reason:No privilege.</source>
        <translation>保存失败！原因：无权限。</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>正在保存...</translation>
    </message>
    <message>
        <source>Save failed! Error item:</source>
        <translation>保存失败！错误项：</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
        <translation>保存成功。参数在设备重启后生效，是否立即重启？</translation>
    </message>
    <message>
        <source>Rebooting...</source>
        <translation>正在重启...</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>重启失败！</translation>
    </message>
    <message>
        <source>Do you want to save the modified settings?</source>
        <translation>是否保存修改的设置？</translation>
    </message>
    <message>
        <source>No privilege to reboot NVR.</source>
        <translation>无重启NVR的权限。</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>重启</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot NVR?</source>
        <translation>确定要重启NVR吗？</translation>
    </message>
    <message>
        <source>Reset NVR</source>
        <translation>恢复NVR默认参数</translation>
    </message>
    <message>
        <source>Are you sure you want to resume factory settings?</source>
        <translation>确定要恢复出厂设置吗？</translation>
    </message>
    <message>
        <source>No privilege to resume factory settings!</source>
        <translation>无恢复出厂设置的权限！</translation>
    </message>
    <message>
        <source>Resume factory default failed!</source>
        <translation>恢复出厂设置失败！</translation>
    </message>
    <message>
        <source>Resume factory default successful, reboot to make all changes take effect, reboot now?</source>
        <translation>恢复出厂设置成功，重启后所有修改生效，是否立即重启？</translation>
    </message>
    <message>
        <source>Please select one disk at least.</source>
        <translation>请至少选择一块硬盘。</translation>
    </message>
    <message>
        <source>Format HDD</source>
        <translation>格式化硬盘</translation>
    </message>
    <message>
        <source>Formatting erases all data on the selected disk. Continue?</source>
        <translation>格式化将清除所选硬盘上的全部数据。是否继续？</translation>
    </message>
    <message>
        <source>Format Completed</source>
        <translation>格式化完成</translation>
    </message>
    <message>
        <source>Format HDD successful, you need to reboot the NVR. Do you want to reboot it now?</source>
        <translation>硬盘格式化成功，需要重启NVR。是否立即重启？</translation>
    </message>
    <message>
        <source>Formatting HDD </source>
        <translation>正在格式化硬盘 </translation>
    </message>
    <message>
        <source>Display device information, </source>
        <translation>显示设备信息， </translation>
    </message>
    <message>
        <source>including device type, channel number, etc.</source>
        <translation>包括设备类型、通道数等。</translation>
    </message>
    <message>
        <source>Configure general parameters of device </source>
        <translation>配置设备常规参数 </translation>
    </message>
    <message>
        <source>(e.g., device name, device number, etc.).</source>
        <translation>（如设备名称、设备编号等）。</translation>
    </message>
    <message>
        <source>Configure channel parameters of a device </source>
        <translation>配置设备的通道参数 </translation>
    </message>
    <message>
        <source>(e.g., add/delete IP camera, etc.).</source>
        <translation>（如添加/删除IP摄像机等）。</translation>
    </message>
    <message>
        <source>Configure record schedule.</source>
        <translation>配置录像计划。</translation>
    </message>
    <message>
        <source>Configure network parameters </source>
        <translation>配置网络参数 </translation>
    </message>
    <message>
        <source>(e.g., IP address, port, etc.).</source>
        <translation>（如IP地址、端口等）。</translation>
    </message>
    <message>
        <source>Add, modify and delete the user.</source>
        <translation>添加、修改和删除用户。</translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation>为每个用户分配操作权限。</translation>
    </message>
    <message>
        <source>Configure HDD parameters.</source>
        <translation>配置硬盘参数。</translation>
    </message>
    <message>
        <source>Configure the device exception triggered actions for each exception type.</source>
        <translation>为每种异常类型配置设备异常联动方式。</translation>
    </message>
    <message>
        <source>Search the record files of a device.</source>
        <translation>搜索设备的录像文件。</translation>
    </message>
    <message>
        <source>Search and view logs.</source>
        <translation>搜索并查看日志。</translation>
    </message>
    <message>
        <source>Device No. ranges from 1 to 255.</source>
        <translation>设备编号范围为1～255。</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>10M Half-Dup</source>
        <translation>10M半双工</translation>
    </message>
    <message>
        <source>10M Full-Dup</source>
        <translation>10M全双工</translation>
    </message>
    <message>
        <source>100M Half-Dup</source>
        <translation>100M半双工</translation>
    </message>
    <message>
        <source>100M Full-Dup</source>
        <translation>100M全双工</translation>
    </message>
    <message>
        <source>10M/100M/1000M Auto</source>
        <translation>10M/100M/1000M自适应</translation>
    </message>
    <message>
        <source>1000M Full-Dup</source>
        <translation>1000M全双工</translation>
    </message>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>设备端口范围为2000～65535。</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>优先级</translation>
    </message>
    <message>
        <source> IP Address</source>
        <translation> IP地址</translation>
    </message>
    <message>
        <source> Physical Address</source>
        <translation> 物理地址</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>网络断开</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>非法访问</translation>
    </message>
    <message>
        <source>HDD No.</source>
        <translation>硬盘号</translation>
    </message>
    <message>
        <source>Disk Driver</source>
        <translation>磁盘驱动器</translation>
    </message>
    <message>
        <source>Capacity(MB)</source>
        <translation>容量(MB)</translation>
    </message>
    <message>
        <source>Free Space(MB)</source>
        <translation>剩余空间(MB)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>NTP Settings</source>
        <translation>NTP设置</translation>
    </message>
    <message>
        <source>DDNS Settings</source>
        <translation>DDNS设置</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>高级设置</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>摄像机</translation>
    </message>
    <message>
        <source>IP Camera</source>
        <translation>IP摄像机</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>复制到</translation>
    </message>
    <message>
        <source>User Parameters</source>
        <translation>用户参数</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>删除用户</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this user?</source>
        <translation>确定要删除该用户吗？</translation>
    </message>
    <message>
        <source>Normal Status</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>未格式化</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>SMART State</source>
        <translation>SMART状态</translation>
    </message>
    <message>
        <source>Unmatched</source>
        <translation>不匹配</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>休眠</translation>
    </message>
    <message>
        <source>Off Line</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>本地</translation>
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
        <translation>访客</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>操作员</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>管理员</translation>
    </message>
    <message>
        <source>General </source>
        <translation>常规 </translation>
    </message>
    <message>
        <source>Channels </source>
        <translation>通道 </translation>
    </message>
    <message>
        <source>Network </source>
        <translation>网络 </translation>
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
        <translation>用户 </translation>
    </message>
    <message>
        <source>Exception </source>
        <translation>异常 </translation>
    </message>
    <message>
        <source>Schedule </source>
        <translation>计划 </translation>
    </message>
    <message>
        <source>Device NO. range is 1-255.</source>
        <translation>设备编号范围为1～255。</translation>
    </message>
    <message>
        <source>IP Address cannot be empty.</source>
        <translation>IP地址不能为空。</translation>
    </message>
    <message>
        <source>IP Address is not correct.</source>
        <translation>IP地址不正确。</translation>
    </message>
    <message>
        <source>Device Port range is 2000-65535.</source>
        <translation>设备端口范围为2000～65535。</translation>
    </message>
    <message>
        <source>Subnet mask address cannot be empty.</source>
        <translation>子网掩码地址不能为空。</translation>
    </message>
    <message>
        <source>Subnet mask address is not correct.</source>
        <translation>子网掩码地址不正确。</translation>
    </message>
    <message>
        <source>Default gateway cannot be empty.</source>
        <translation>默认网关不能为空。</translation>
    </message>
    <message>
        <source>Default Gateway is not correct.</source>
        <translation>默认网关不正确。</translation>
    </message>
    <message>
        <source>IPC </source>
        <translation>IPC </translation>
    </message>
    <message>
        <source>Group Name:</source>
        <translation>组名：</translation>
    </message>
    <message>
        <source> Camera Name:</source>
        <translation> 摄像机名称：</translation>
    </message>
    <message>
        <source>No groups containing this camera are found.</source>
        <translation>未找到包含该摄像机的组。</translation>
    </message>
    <message>
        <source>The groups containing this camera are:</source>
        <translation>包含该摄像机的组：</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>删除通道</translation>
    </message>
    <message>
        <source>Are you sure you want to delete channel?</source>
        <translation>确定要删除通道吗？</translation>
    </message>
    <message>
        <source>Add Channels</source>
        <translation>添加通道</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>正在搜索...</translation>
    </message>
    <message>
        <source>No privilege to query files.</source>
        <translation>无查询文件的权限。</translation>
    </message>
    <message>
        <source>File search failed!</source>
        <translation>文件搜索失败！</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>未锁定</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>已锁定</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>Stop Time</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>View</source>
        <translation>查看</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>报警</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>异常</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>No query log privilege.</source>
        <translation>无查询日志权限。</translation>
    </message>
    <message>
        <source>Log search failed!</source>
        <translation>日志搜索失败！</translation>
    </message>
    <message>
        <source>No log found!</source>
        <translation>未找到日志！</translation>
    </message>
    <message>
        <source>By Type</source>
        <translation>按类型</translation>
    </message>
    <message>
        <source>By Time</source>
        <translation>按时间</translation>
    </message>
    <message>
        <source>By Type and Time</source>
        <translation>按类型和时间</translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation>操作时间</translation>
    </message>
    <message>
        <source>Major Type</source>
        <translation>主类型</translation>
    </message>
    <message>
        <source>Minor Type</source>
        <translation>次类型</translation>
    </message>
    <message>
        <source>Remote Operator</source>
        <translation>远程操作员</translation>
    </message>
    <message>
        <source>Local Operator</source>
        <translation>本地操作员</translation>
    </message>
    <message>
        <source>Remote Host Address</source>
        <translation>远程主机地址</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>报警输入</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>报警输出</translation>
    </message>
    <message>
        <source>Motion Detection Starts</source>
        <translation>移动侦测开始</translation>
    </message>
    <message>
        <source>Motion Detection Stops</source>
        <translation>移动侦测结束</translation>
    </message>
    <message>
        <source>Video Tampering Starts</source>
        <translation>视频遮挡开始</translation>
    </message>
    <message>
        <source>Video Tampering Stops</source>
        <translation>视频遮挡结束</translation>
    </message>
    <message>
        <source>Signal Lost</source>
        <translation>信号丢失</translation>
    </message>
    <message>
        <source>HDD Full</source>
        <translation>硬盘满</translation>
    </message>
    <message>
        <source>HDD Fault</source>
        <translation>硬盘故障</translation>
    </message>
    <message>
        <source>DCD Lost</source>
        <translation>DCD丢失</translation>
    </message>
    <message>
        <source>IP Address Conflict</source>
        <translation>IP地址冲突</translation>
    </message>
    <message>
        <source>Record Fault</source>
        <translation>录像故障</translation>
    </message>
    <message>
        <source>IPC Link Disconnect</source>
        <translation>IPC连接断开</translation>
    </message>
    <message>
        <source>Video Input Exception</source>
        <translation>视频输入异常</translation>
    </message>
    <message>
        <source>IP camera has duplicated IP address</source>
        <translation>IP摄像机IP地址重复</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>开机</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>关机</translation>
    </message>
    <message>
        <source>Illegal Shutdown</source>
        <translation>非法关机</translation>
    </message>
    <message>
        <source>Local Reboot Device</source>
        <translation>本地重启设备</translation>
    </message>
    <message>
        <source>Local Login</source>
        <translation>本地登录</translation>
    </message>
    <message>
        <source>Local Logout</source>
        <translation>本地注销</translation>
    </message>
    <message>
        <source>Local Settings</source>
        <translation>本地配置</translation>
    </message>
    <message>
        <source>Local Playback by File</source>
        <translation>本地按文件回放</translation>
    </message>
    <message>
        <source>Local Playback by Time</source>
        <translation>本地按时间回放</translation>
    </message>
    <message>
        <source>Local Start Recording</source>
        <translation>本地开始录像</translation>
    </message>
    <message>
        <source>Local Stop Recording</source>
        <translation>本地停止录像</translation>
    </message>
    <message>
        <source>Local PTZ Control</source>
        <translation>本地PTZ控制</translation>
    </message>
    <message>
        <source>Local Preview</source>
        <translation>本地预览</translation>
    </message>
    <message>
        <source>Local Time Configuration</source>
        <translation>本地配置时间</translation>
    </message>
    <message>
        <source>Local Upgrade</source>
        <translation>本地升级</translation>
    </message>
    <message>
        <source>Local Export Recording Files</source>
        <translation>本地导出录像文件</translation>
    </message>
    <message>
        <source>Local Formating HDD</source>
        <translation>本地格式化硬盘</translation>
    </message>
    <message>
        <source>Local Export Config File</source>
        <translation>本地导出配置文件</translation>
    </message>
    <message>
        <source>Local Import Config File</source>
        <translation>本地导入配置文件</translation>
    </message>
    <message>
        <source>Local Backup File</source>
        <translation>本地备份文件</translation>
    </message>
    <message>
        <source>Local Lock Recording Files</source>
        <translation>本地锁定录像文件</translation>
    </message>
    <message>
        <source>Local Unlock Recording Files</source>
        <translation>本地解锁录像文件</translation>
    </message>
    <message>
        <source>Manually Clear and Trigger Alarm Locally</source>
        <translation>本地手动清除和触发报警</translation>
    </message>
    <message>
        <source>Local Add IPC</source>
        <translation>本地添加IPC</translation>
    </message>
    <message>
        <source>Local Delete IPC</source>
        <translation>本地删除IPC</translation>
    </message>
    <message>
        <source>Local Configure IPC</source>
        <translation>本地配置IPC</translation>
    </message>
    <message>
        <source>Local Start Backup</source>
        <translation>本地开始备份</translation>
    </message>
    <message>
        <source>Local Stop Backup</source>
        <translation>本地停止备份</translation>
    </message>
    <message>
        <source>Local Backup Start Time</source>
        <translation>本地备份开始时间</translation>
    </message>
    <message>
        <source>Local Backup End Time</source>
        <translation>本地备份结束时间</translation>
    </message>
    <message>
        <source>Add Local Net Disk</source>
        <translation>本地添加网络硬盘</translation>
    </message>
    <message>
        <source>Delete Local Net Disk</source>
        <translation>本地删除网络硬盘</translation>
    </message>
    <message>
        <source>Configure Local Net Disk</source>
        <translation>本地配置网络硬盘</translation>
    </message>
    <message>
        <source>Remote Login</source>
        <translation>远程登录</translation>
    </message>
    <message>
        <source>Remote Logout</source>
        <translation>远程注销</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>远程开始录像</translation>
    </message>
    <message>
        <source>Stop Start Recording</source>
        <translation>停止已开始的录像</translation>
    </message>
    <message>
        <source>Establish Transparent Channel</source>
        <translation>建立透明通道</translation>
    </message>
    <message>
        <source>Disconnect Transparent Channel</source>
        <translation>断开透明通道</translation>
    </message>
    <message>
        <source>Get Parameters Remotely</source>
        <translation>远程获取参数</translation>
    </message>
    <message>
        <source>Set Parameters Remotely</source>
        <translation>远程设置参数</translation>
    </message>
    <message>
        <source>Get Status Remotely</source>
        <translation>远程获取状态</translation>
    </message>
    <message>
        <source>Arm Software Remotely</source>
        <translation>远程布防</translation>
    </message>
    <message>
        <source>Disarm Software Remotely</source>
        <translation>远程撤防</translation>
    </message>
    <message>
        <source>Remote Reboot</source>
        <translation>远程重启</translation>
    </message>
    <message>
        <source>Voice Talking Starts</source>
        <translation>对讲开始</translation>
    </message>
    <message>
        <source>Voice Talking Ends</source>
        <translation>对讲结束</translation>
    </message>
    <message>
        <source>Remote Upgrade</source>
        <translation>远程升级</translation>
    </message>
    <message>
        <source>Playback by File Remotely</source>
        <translation>远程按文件回放</translation>
    </message>
    <message>
        <source>Playback by Time Remotely</source>
        <translation>远程按时间回放</translation>
    </message>
    <message>
        <source>PTZ Control Remotely</source>
        <translation>远程PTZ控制</translation>
    </message>
    <message>
        <source>Remote Format HDD</source>
        <translation>远程格式化硬盘</translation>
    </message>
    <message>
        <source>Remote Shutdown</source>
        <translation>远程关机</translation>
    </message>
    <message>
        <source>Remote Lock File</source>
        <translation>远程锁定文件</translation>
    </message>
    <message>
        <source>Remote Unlock File</source>
        <translation>远程解锁文件</translation>
    </message>
    <message>
        <source>Remote Export Config File</source>
        <translation>远程导出配置文件</translation>
    </message>
    <message>
        <source>Remote Import Config File</source>
        <translation>远程导入配置文件</translation>
    </message>
    <message>
        <source>Export Recording Files Remotely</source>
        <translation>远程导出录像文件</translation>
    </message>
    <message>
        <source>Remote Manual Alarm</source>
        <translation>远程手动报警</translation>
    </message>
    <message>
        <source>Remote Add IPC</source>
        <translation>远程添加IPC</translation>
    </message>
    <message>
        <source>Remote Delete IPC</source>
        <translation>远程删除IPC</translation>
    </message>
    <message>
        <source>Remote Configure IPC</source>
        <translation>远程配置IPC</translation>
    </message>
    <message>
        <source>Intelligent LIB Restart</source>
        <translation>智能库重启</translation>
    </message>
    <message>
        <source>Add Net Disk Remotely</source>
        <translation>远程添加网络硬盘</translation>
    </message>
    <message>
        <source>Delete Net Disk Remotely</source>
        <translation>远程删除网络硬盘</translation>
    </message>
    <message>
        <source>Configure Net Disk Remotely</source>
        <translation>远程配置网络硬盘</translation>
    </message>
    <message>
        <source>HDD Information</source>
        <translation>硬盘信息</translation>
    </message>
    <message>
        <source>SMART Information</source>
        <translation>SMART信息</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>开始录像</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>停止录像</translation>
    </message>
    <message>
        <source>Recording Timeout</source>
        <translation>录像超时</translation>
    </message>
    <message>
        <source>Device Connect the front-end(IPC,etc.)</source>
        <translation>设备连接前端（IPC等）</translation>
    </message>
    <message>
        <source>Device Disconnect the front-end(IPC,etc.)</source>
        <translation>设备断开前端（IPC等）</translation>
    </message>
    <message>
        <source>Network HDD Information</source>
        <translation>网络硬盘信息</translation>
    </message>
    <message>
        <source>Raid Information</source>
        <translation>RAID信息</translation>
    </message>
    <message>
        <source>The disks could not be read again.</source>
        <translation>无法重新读取磁盘。</translation>
    </message>
    <message>
        <source>The settings of this page could not be read from the device.</source>
        <translation>无法从设备读取此页面的设置。</translation>
    </message>
    <message>
        <source>Read Again</source>
        <translation>重新读取</translation>
    </message>
</context>
<context>
    <name>CPacketSet</name>
    <message>
        <source>Position range is 0 to 255.</source>
        <translation>位置范围为0～255。</translation>
    </message>
    <message>
        <source>Hex must be even number, please input again.</source>
        <translation>十六进制位数必须为偶数，请重新输入。</translation>
    </message>
    <message>
        <source>Please input valid hex digit.</source>
        <translation>请输入有效的十六进制数字。</translation>
    </message>
    <message>
        <source>Position cannot be empty.</source>
        <translation>位置不能为空。</translation>
    </message>
</context>
<context>
    <name>CPacketSetClass</name>
    <message>
        <source>Packet Identification</source>
        <translation>数据包标识</translation>
    </message>
    <message>
        <source>Start Identifier:</source>
        <translation>起始标识符：</translation>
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
        <translation>结束标识符：</translation>
    </message>
    <message>
        <source>Data Packet Filter</source>
        <translation>数据包过滤</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Filter text:</source>
        <translation>过滤文本：</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>位置：</translation>
    </message>
</context>
<context>
    <name>CPageInfo</name>
    <message>
        <source>Previous</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一页</translation>
    </message>
</context>
<context>
    <name>CPathComboBox</name>
    <message>
        <source>Select Directory</source>
        <translation>选择目录</translation>
    </message>
</context>
<context>
    <name>CPlayerForm</name>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>快放</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>慢放</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>帧</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>打开声音</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>关闭声音</translation>
    </message>
</context>
<context>
    <name>CProgress</name>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
</context>
<context>
    <name>CQuitClass</name>
    <message>
        <source>CQuit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>确定要退出吗？</translation>
    </message>
</context>
<context>
    <name>CRankButton</name>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>中</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
</context>
<context>
    <name>CRecordFileTypeModel</name>
    <message>
        <source>Alarm | Motion</source>
        <translation>报警 | 移动侦测</translation>
    </message>
    <message>
        <source>Motion | Alarm Input | PIR | Wireless | Emergency Record</source>
        <translation>移动侦测 | 报警输入 | PIR | 无线 | 紧急录像</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>计划录像</translation>
    </message>
    <message>
        <source>Motion Detection</source>
        <translation>移动侦测</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>报警</translation>
    </message>
    <message>
        <source>Approach Alarm</source>
        <translation>接近报警</translation>
    </message>
    <message>
        <source>CashOut Alarm</source>
        <translation>出钞报警</translation>
    </message>
    <message>
        <source>Alarm &amp; Motion</source>
        <translation>报警和移动侦测</translation>
    </message>
    <message>
        <source>CashIn Alarm</source>
        <translation>进钞报警</translation>
    </message>
    <message>
        <source>Manual Record</source>
        <translation>手动录像</translation>
    </message>
    <message>
        <source>Intelligent Record</source>
        <translation>智能录像</translation>
    </message>
    <message>
        <source>Vibration Alarm</source>
        <translation>振动报警</translation>
    </message>
    <message>
        <source>Environment Alarm</source>
        <translation>环境报警</translation>
    </message>
    <message>
        <source>Intelligent Alarm</source>
        <translation>智能报警</translation>
    </message>
    <message>
        <source>PIR Record</source>
        <translation>PIR录像</translation>
    </message>
    <message>
        <source>Wireless Record</source>
        <translation>无线录像</translation>
    </message>
    <message>
        <source>Emergency Record</source>
        <translation>紧急录像</translation>
    </message>
</context>
<context>
    <name>CSearchLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>搜索...</translation>
    </message>
</context>
<context>
    <name>CSplashScreen</name>
    <message>
        <source>Init Client...</source>
        <translation>正在初始化客户端...</translation>
    </message>
</context>
<context>
    <name>CStreamConfig</name>
    <message>
        <source>mic in</source>
        <translation>麦克风输入</translation>
    </message>
    <message>
        <source>line in</source>
        <translation>线路输入</translation>
    </message>
    <message>
        <source>Configure video parameters </source>
        <translation>配置视频参数 </translation>
    </message>
    <message>
        <source>(e.g., brightness, hue, contrast, saturation, etc.).</source>
        <translation>（如亮度、色调、对比度、饱和度等）。</translation>
    </message>
    <message>
        <source>Configure image quality, resolution and other parameters for the video.</source>
        <translation>配置视频的图像质量、分辨率及其他参数。</translation>
    </message>
    <message>
        <source>Configure record schedule.</source>
        <translation>配置录像计划。</translation>
    </message>
    <message>
        <source>Configure display parameters, including OSD, privacy mask, etc.</source>
        <translation>配置显示参数，包括OSD、隐私遮盖等。</translation>
    </message>
    <message>
        <source>Configure motion detection parameters </source>
        <translation>配置移动侦测参数 </translation>
    </message>
    <message>
        <source>(e.g., arming schedule, alarm triggered actions, detecting area, etc.).</source>
        <translation>（如布防计划、报警联动方式、侦测区域等）。</translation>
    </message>
    <message>
        <source>Configure video tampering parameters </source>
        <translation>配置视频遮挡参数 </translation>
    </message>
    <message>
        <source>Configure video loss detection parameters </source>
        <translation>配置视频丢失侦测参数 </translation>
    </message>
    <message>
        <source>(e.g., arming time, alarm triggered actions, etc.).</source>
        <translation>（如布防时间、报警联动方式等）。</translation>
    </message>
    <message>
        <source>Configure PTZ parameters (e.g., baud rate, protocol, PTZ address, etc.).</source>
        <translation>配置PTZ参数（如波特率、协议、PTZ地址等）。</translation>
    </message>
    <message>
        <source>Configure connection parameters </source>
        <translation>配置连接参数 </translation>
    </message>
    <message>
        <source>(e.g., protocol, stream type, enable/disable stream media server, etc.).</source>
        <translation>（如协议、码流类型、启用/禁用流媒体服务器等）。</translation>
    </message>
    <message>
        <source>The settings could not be read from the device. They are read again once it answers.</source>
        <translation>无法从设备读取这些参数。设备响应后将重新读取。</translation>
    </message>
    <message>
        <source>Quality settings modified, do you want to save now?</source>
        <translation>质量设置已修改，是否立即保存？</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Picture Settings: Brightness</source>
        <translation>图像设置：亮度</translation>
    </message>
    <message>
        <source>Picture Settings: Contrast</source>
        <translation>图像设置：对比度</translation>
    </message>
    <message>
        <source>Picture Settings: Saturation</source>
        <translation>图像设置：饱和度</translation>
    </message>
    <message>
        <source>Picture Settings: Hue</source>
        <translation>图像设置：色调</translation>
    </message>
    <message>
        <source>Picture Settings: Sharpness</source>
        <translation>图像设置：锐度</translation>
    </message>
    <message>
        <source>Picture Settings: Noise Reduction</source>
        <translation>图像设置：降噪</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>Mode1</source>
        <translation>模式1</translation>
    </message>
    <message>
        <source>Mode2</source>
        <translation>模式2</translation>
    </message>
    <message>
        <source>Mode3</source>
        <translation>模式3</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Set camera parameters failed. </source>
        <translation>设置摄像机参数失败。 </translation>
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
        <translation>保存成功。参数在设备重启后生效。</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>保存成功。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Save failed! Failed Camera:</source>
        <translation>保存失败！失败的摄像机：</translation>
    </message>
    <message>
        <source>Set access camera info succeed.</source>
        <translation>设置接入摄像机信息成功。</translation>
    </message>
    <message>
        <source>Set access camera info failed.</source>
        <translation>设置接入摄像机信息失败。</translation>
    </message>
    <message>
        <source>Setting access camera info...</source>
        <translation>正在设置接入摄像机信息...</translation>
    </message>
    <message>
        <source>Record settings modified, do you want to save now?</source>
        <translation>录像设置已修改，是否立即保存？</translation>
    </message>
    <message>
        <source>Display settings modified, do you want to save now?</source>
        <translation>显示设置已修改，是否立即保存？</translation>
    </message>
    <message>
        <source>Motion settings modified, do you want to save now?</source>
        <translation>移动侦测设置已修改，是否立即保存？</translation>
    </message>
    <message>
        <source>Tampering settings modified, do you want to save now?</source>
        <translation>遮挡设置已修改，是否立即保存？</translation>
    </message>
    <message>
        <source>Video Loss settings modified, do you want to save now?</source>
        <translation>视频丢失设置已修改，是否立即保存？</translation>
    </message>
    <message>
        <source>Connection settings modified, do you want to save now?</source>
        <translation>连接设置已修改，是否立即保存？</translation>
    </message>
    <message>
        <source>PTZ settings modified, do you want to save now?</source>
        <translation>PTZ设置已修改，是否立即保存？</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>NVR管理</translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation>流媒体服务器管理</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>主码流</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>子码流</translation>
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
        <translation>保存成功，重新连接后生效。</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>摄像机</translation>
    </message>
    <message>
        <source>IP Camera</source>
        <translation>IP摄像机</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>保存失败！</translation>
    </message>
    <message>
        <source>Sensitivity(%1) </source>
        <translation>灵敏度(%1) </translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>复制到</translation>
    </message>
    <message>
        <source>No permission to configure, not copied to: %1</source>
        <translation>无配置权限，未复制到：%1</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>高级设置</translation>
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
        <translation>24小时制</translation>
    </message>
    <message>
        <source>12 hour</source>
        <translation>12小时制</translation>
    </message>
    <message>
        <source>Transparent,Flash</source>
        <translation>透明，闪烁</translation>
    </message>
    <message>
        <source>Transparent,not Flash</source>
        <translation>透明，不闪烁</translation>
    </message>
    <message>
        <source>Flash,not Transparent</source>
        <translation>闪烁，不透明</translation>
    </message>
    <message>
        <source>not Transparent, not Flash</source>
        <translation>不透明，不闪烁</translation>
    </message>
    <message>
        <source>small</source>
        <translation>小</translation>
    </message>
    <message>
        <source>middle</source>
        <translation>中</translation>
    </message>
    <message>
        <source>large</source>
        <translation>大</translation>
    </message>
    <message>
        <source>Draw Privacy Zone</source>
        <translation>绘制隐私遮盖区域</translation>
    </message>
    <message>
        <source>Draw OSD/Name/Text</source>
        <translation>绘制OSD/名称/文本</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>奇校验</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>偶校验</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>软件</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>硬件</translation>
    </message>
    <message>
        <source>PTZ address ranges from 0 to 255.</source>
        <translation>PTZ地址范围为0～255。</translation>
    </message>
    <message>
        <source>PTZ configuration</source>
        <translation>PTZ配置</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
        <translation>保存成功。参数在设备重启后生效，是否立即重启？</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>重启成功。</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>重启失败！</translation>
    </message>
    <message>
        <source>Camera is not added in NVR</source>
        <translation>摄像机未添加到NVR</translation>
    </message>
    <message>
        <source>Unsupported record type.</source>
        <translation>不支持的录像类型。</translation>
    </message>
    <message>
        <source>Record configuration</source>
        <translation>录像配置</translation>
    </message>
    <message>
        <source>Network anomalies, %1 fails to obtain capability set. Error code: %2.</source>
        <translation>网络异常，%1获取能力集失败。错误码：%2。</translation>
    </message>
    <message>
        <source>Network anomalies, %1 fails to obtain capability values.</source>
        <translation>网络异常，%1获取参数值失败。</translation>
    </message>
    <message>
        <source>CCD Parameters</source>
        <translation>CCD参数</translation>
    </message>
    <message>
        <source>Failed to initialize the intelligent configuration lib.</source>
        <translation>初始化智能配置库失败。</translation>
    </message>
    <message>
        <source>Rebooting...</source>
        <translation>正在重启...</translation>
    </message>
</context>
<context>
    <name>CStreamConfigClass</name>
    <message>
        <source>CStreamConfig</source>
        <translation>摄像机配置</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>摄像机：</translation>
    </message>
    <message>
        <source>Sensitivity </source>
        <translation>灵敏度 </translation>
    </message>
    <message>
        <source>Whole Area</source>
        <translation>全屏区域</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>全部删除</translation>
    </message>
    <message>
        <source>Picture
Settings</source>
        <translation>图像
设置</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>质量</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>计划</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>移动侦测</translation>
    </message>
    <message>
        <source>Tampering</source>
        <translation>遮挡</translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation>视频丢失</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>隐私遮盖</translation>
    </message>
    <message>
        <source>Host Device</source>
        <translation>主机设备</translation>
    </message>
    <message>
        <source>Smart Device Setting</source>
        <translation>智能设备设置</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>模式：</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>亮度：</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>对比度：</translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation>饱和度：</translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation>色调：</translation>
    </message>
    <message>
        <source>Sharpness:</source>
        <translation>锐度：</translation>
    </message>
    <message>
        <source>Noise Reduction:</source>
        <translation>降噪：</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>高级</translation>
    </message>
</context>
<context>
    <name>CStreamConfigConnectionPage</name>
    <message>
        <source>Copy to ...</source>
        <translation>复制到...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>协议：</translation>
    </message>
    <message>
        <source>Camera Type:</source>
        <translation>摄像机类型：</translation>
    </message>
    <message>
        <source>Use Stream Media Server</source>
        <translation>使用流媒体服务器</translation>
    </message>
    <message>
        <source>Stream Media Server:</source>
        <translation>流媒体服务器：</translation>
    </message>
    <message>
        <source>Stream Media Servers</source>
        <translation>流媒体服务器</translation>
    </message>
</context>
<context>
    <name>CStreamConfigCoverPage</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>布防计划：</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>联动方式</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>声音警告</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>邮件联动</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>上传中心</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>监视器上警告</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>触发报警输出</translation>
    </message>
    <message>
        <source>Enable Tampering Detection</source>
        <translation>启用遮挡侦测</translation>
    </message>
</context>
<context>
    <name>CStreamConfigDisplayPage</name>
    <message>
        <source>Copy to ...</source>
        <translation>复制到...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Display Camera Name</source>
        <translation>显示摄像机名称</translation>
    </message>
    <message>
        <source>Camera Name:</source>
        <translation>摄像机名称：</translation>
    </message>
    <message>
        <source>Display Date</source>
        <translation>显示日期</translation>
    </message>
    <message>
        <source>Date Format:</source>
        <translation>日期格式：</translation>
    </message>
    <message>
        <source>Time Format:</source>
        <translation>时间格式：</translation>
    </message>
    <message>
        <source>Display Week</source>
        <translation>显示星期</translation>
    </message>
    <message>
        <source>OSD Attribute</source>
        <translation>OSD属性</translation>
    </message>
    <message>
        <source>OSD Font Size:</source>
        <translation>OSD字体大小：</translation>
    </message>
    <message>
        <source>Enable Privacy Zones</source>
        <translation>启用隐私遮盖</translation>
    </message>
    <message>
        <source>Text display:</source>
        <translation>文本显示：</translation>
    </message>
</context>
<context>
    <name>CStreamConfigMotionPage</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Enable Motion Detection</source>
        <translation>启用移动侦测</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>布防计划：</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>联动方式</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>声音警告</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>邮件联动</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>上传中心</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>监视器上警告</translation>
    </message>
    <message>
        <source>Upload Picture To FTP</source>
        <translation>上传图片到FTP</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>触发报警输出</translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation>触发录像</translation>
    </message>
</context>
<context>
    <name>CStreamConfigPtzPage</name>
    <message>
        <source>Copy to ...</source>
        <translation>复制到...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Bits per Second:</source>
        <translation>波特率：</translation>
    </message>
    <message>
        <source>Date Bits:</source>
        <translation>数据位：</translation>
    </message>
    <message>
        <source>Stop Bits:</source>
        <translation>停止位：</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>校验：</translation>
    </message>
    <message>
        <source>Flow Control:</source>
        <translation>流控：</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>协议：</translation>
    </message>
    <message>
        <source>PTZ address:</source>
        <translation>PTZ地址：</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>测试</translation>
    </message>
</context>
<context>
    <name>CStreamConfigQualityPage</name>
    <message>
        <source>Advanced</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>Video elements:</source>
        <translation>视频参数：</translation>
    </message>
    <message>
        <source>Camera Information:</source>
        <translation>摄像机信息：</translation>
    </message>
    <message>
        <source>Interface Type:</source>
        <translation>接口类型：</translation>
    </message>
    <message>
        <source>Main Image Quality:</source>
        <translation>主码流画质：</translation>
    </message>
    <message>
        <source>Main Stream(Normal):</source>
        <translation>主码流（常规）：</translation>
    </message>
    <message>
        <source>File Size Per Day:</source>
        <translation>每天文件大小：</translation>
    </message>
    <message>
        <source>Sub Image Quality:</source>
        <translation>子码流画质：</translation>
    </message>
    <message>
        <source>Sub Stream:</source>
        <translation>子码流：</translation>
    </message>
    <message>
        <source>Enable event param</source>
        <translation>启用事件参数</translation>
    </message>
    <message>
        <source>Event Image Quality:</source>
        <translation>事件画质：</translation>
    </message>
    <message>
        <source>Main Stream(Event):</source>
        <translation>主码流（事件）：</translation>
    </message>
    <message>
        <source>Audio elements:</source>
        <translation>音频参数：</translation>
    </message>
    <message>
        <source>Audio Encode Type:</source>
        <translation>音频编码类型：</translation>
    </message>
    <message>
        <source>Audio Input Type:</source>
        <translation>音频输入类型：</translation>
    </message>
    <message>
        <source>Copy to ...</source>
        <translation>复制到...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>CStreamConfigSchedulePage</name>
    <message>
        <source>Advanced</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>Copy to ...</source>
        <translation>复制到...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>Use DVR</source>
        <translation>使用DVR</translation>
    </message>
    <message>
        <source>Record schedule:</source>
        <translation>录像计划：</translation>
    </message>
    <message>
        <source>Use NVR</source>
        <translation>使用NVR</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>NVR管理</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Snapshot schedule:</source>
        <translation>抓图计划：</translation>
    </message>
</context>
<context>
    <name>CStreamConfigVideoLossPage</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>布防计划：</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>联动方式</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>声音警告</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>邮件联动</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>上传中心</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>监视器上警告</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>触发报警输出</translation>
    </message>
    <message>
        <source>Enable Video Loss Detection</source>
        <translation>启用视频丢失侦测</translation>
    </message>
</context>
<context>
    <name>CStreamConfigLogic</name>
    <message>
        <source>Quality configuration</source>
        <translation>质量配置</translation>
    </message>
    <message>
        <source>Network Connection configuration</source>
        <translation>网络连接配置</translation>
    </message>
    <message>
        <source>Motion Detection configuration</source>
        <translation>移动侦测配置</translation>
    </message>
    <message>
        <source>Tampering Detection configuration</source>
        <translation>遮挡侦测配置</translation>
    </message>
    <message>
        <source>Video Loss Detection configuration</source>
        <translation>视频丢失侦测配置</translation>
    </message>
    <message>
        <source>OSD configuration</source>
        <translation>OSD配置</translation>
    </message>
    <message>
        <source>Text Display configuration</source>
        <translation>文本显示配置</translation>
    </message>
    <message>
        <source>Privacy Zone configuration</source>
        <translation>隐私遮盖配置</translation>
    </message>
    <message>
        <source>PTZ configuration</source>
        <translation>PTZ配置</translation>
    </message>
    <message>
        <source>Record configuration</source>
        <translation>录像配置</translation>
    </message>
</context>
<context>
    <name>CStreamPreviewWnd</name>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>取流失败，开始重连。</translation>
    </message>
    <message>
        <source>Reconnect successful.</source>
        <translation>重连成功。</translation>
    </message>
    <message>
        <source>logins failed.</source>
        <translation>登录失败。</translation>
    </message>
</context>
<context>
    <name>CSystemOptionWidget</name>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Alarm Sound</source>
        <translation>报警声音</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>邮件</translation>
    </message>
    <message>
        <source>TV Wall Dwell Time:</source>
        <translation>电视墙停留时间：</translation>
    </message>
    <message>
        <source>Log Expire After:</source>
        <translation>日志保存期限：</translation>
    </message>
    <message>
        <source>Display Scale:</source>
        <translation>显示比例：</translation>
    </message>
    <message>
        <source>Instant Playback Time:</source>
        <translation>即时回放时间：</translation>
    </message>
    <message>
        <source>COM Joystick:</source>
        <translation>串口摇杆：</translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation>画质：</translation>
    </message>
    <message>
        <source>Network Performance:</source>
        <translation>网络性能：</translation>
    </message>
    <message>
        <source>CPU Performance:</source>
        <translation>CPU性能：</translation>
    </message>
    <message>
        <source>Enable ToolBar</source>
        <translation>启用工具栏</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>自动登录</translation>
    </message>
    <message>
        <source>NVR Playback Priority</source>
        <translation>NVR回放优先</translation>
    </message>
    <message>
        <source>Autostart</source>
        <translation>开机自启动</translation>
    </message>
    <message>
        <source>Resume Preview</source>
        <translation>恢复预览</translation>
    </message>
    <message>
        <source>Automatic Synchronize Time:</source>
        <translation>自动校时：</translation>
    </message>
    <message>
        <source>Switch Stream Automatically</source>
        <translation>自动切换码流</translation>
    </message>
    <message>
        <source>Video Files Saved to:</source>
        <translation>录像文件保存路径：</translation>
    </message>
    <message>
        <source>Images Saved to:</source>
        <translation>图片保存路径：</translation>
    </message>
    <message>
        <source>Remote Configuration File Saved to:</source>
        <translation>远程配置文件保存路径：</translation>
    </message>
    <message>
        <source>Motion:</source>
        <translation>移动侦测：</translation>
    </message>
    <message>
        <source>Video Abnormal:</source>
        <translation>视频异常：</translation>
    </message>
    <message>
        <source>Alarm Input:</source>
        <translation>报警输入：</translation>
    </message>
    <message>
        <source>Device Abnormal:</source>
        <translation>设备异常：</translation>
    </message>
    <message>
        <source>SMTP Server:</source>
        <translation>SMTP服务器：</translation>
    </message>
    <message>
        <source>SMTP Port:</source>
        <translation>SMTP端口：</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Email From:</source>
        <translation>发件人：</translation>
    </message>
    <message>
        <source>Email To:</source>
        <translation>收件人：</translation>
    </message>
    <message>
        <source>Enable SSL</source>
        <translation>启用SSL</translation>
    </message>
    <message>
        <source>Test Email</source>
        <translation>测试邮件</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>System Option</source>
        <translation>系统配置</translation>
    </message>
    <message>
        <source>Configure Email sending/receiving parameters.</source>
        <translation>配置邮件发送/接收参数。</translation>
    </message>
    <message>
        <source>5s</source>
        <translation>5秒</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10秒</translation>
    </message>
    <message>
        <source>20s</source>
        <translation>20秒</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30秒</translation>
    </message>
    <message>
        <source>1m</source>
        <translation>1分钟</translation>
    </message>
    <message>
        <source>2m</source>
        <translation>2分钟</translation>
    </message>
    <message>
        <source>3m</source>
        <translation>3分钟</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5分钟</translation>
    </message>
    <message>
        <source>A Week</source>
        <translation>一周</translation>
    </message>
    <message>
        <source>Hafe A Month</source>
        <translation>半个月</translation>
    </message>
    <message>
        <source>A Month</source>
        <translation>一个月</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>10m</source>
        <translation>10分钟</translation>
    </message>
    <message>
        <source>Audio Files</source>
        <translation>音频文件</translation>
    </message>
    <message>
        <source>Open Audio File</source>
        <translation>打开音频文件</translation>
    </message>
    <message>
        <source>SMTP port No. ranges from 1 to 65535.</source>
        <translation>SMTP端口号范围为1～65535。</translation>
    </message>
    <message>
        <source>SMTP cannot contain the following symbol (&apos;).</source>
        <translation>SMTP不能包含以下符号（&apos;）。</translation>
    </message>
    <message>
        <source>Name cannot contain the following symbol (&apos;).</source>
        <translation>名称不能包含以下符号（&apos;）。</translation>
    </message>
    <message>
        <source>Password contain the following symbol (&apos;).</source>
        <translation>密码包含以下符号（&apos;）。</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>地址不能包含以下符号（&apos;）。</translation>
    </message>
    <message>
        <source>Video files directory space is not enough.</source>
        <translation>录像文件目录空间不足。</translation>
    </message>
    <message>
        <source>Picture files directory space is not enough.</source>
        <translation>图片文件目录空间不足。</translation>
    </message>
    <message>
        <source>Do you still want to save the path(s)?</source>
        <translation>是否仍要保存路径？</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>保存失败！</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>保存成功。</translation>
    </message>
    <message>
        <source>The video file path modified, please reboot the client.</source>
        <translation>录像文件路径已修改，请重启客户端。</translation>
    </message>
    <message>
        <source>The CPU performance modified, please replay the videos.</source>
        <translation>CPU性能已修改，请重新播放视频。</translation>
    </message>
    <message>
        <source>The network performance modified, please re-preview.</source>
        <translation>网络性能已修改，请重新预览。</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>本地参数配置</translation>
    </message>
    <message>
        <source>System configuration restore the default configuration.</source>
        <translation>系统配置已恢复为默认配置。</translation>
    </message>
    <message>
        <source>Do you want to save the modified system settings?</source>
        <translation>是否保存修改的系统设置？</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>You are required to use user name and password to log in next time</source>
        <translation>下次登录需要输入用户名和密码</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>文件不存在。</translation>
    </message>
    <message>
        <source>Email Test</source>
        <translation>邮件测试</translation>
    </message>
    <message>
        <source>Email test send successful.</source>
        <translation>测试邮件发送成功。</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>正在发送...</translation>
    </message>
    <message>
        <source>Configure general settings of Vantic (TV wall dwell time, log expired time, image quality, etc.).</source>
        <translation>配置 Vantic 的常规设置（电视墙停留时间、日志过期时间、图像质量等）。</translation>
    </message>
    <message>
        <source>Configure the saving path for record files, captured images, remote configuration files, etc.</source>
        <translation>配置录像文件、抓图图片、远程配置文件等的保存路径。</translation>
    </message>
    <message>
        <source>Configure alarm sound for motion detection, video abnormal, alarm input and device abnormal.</source>
        <translation>配置移动侦测、视频异常、报警输入和设备异常的报警声音。</translation>
    </message>
</context>
<context>
    <name>CTitleBar</name>
    <message>
        <source>Shrink</source>
        <translation>收起</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>展开</translation>
    </message>
</context>
<context>
    <name>CTransactionSet</name>
    <message>
        <source>Card NO.</source>
        <translation>卡号</translation>
    </message>
    <message>
        <source>Trade Action</source>
        <translation>交易动作</translation>
    </message>
    <message>
        <source>Trade amount</source>
        <translation>交易金额</translation>
    </message>
    <message>
        <source>Serial NO.</source>
        <translation>流水号</translation>
    </message>
    <message>
        <source>InCard</source>
        <translation>插卡</translation>
    </message>
    <message>
        <source>OutCard</source>
        <translation>退卡</translation>
    </message>
    <message>
        <source>Trigger Channel</source>
        <translation>触发通道</translation>
    </message>
    <message>
        <source>SetTime</source>
        <translation>设置时间</translation>
    </message>
    <message>
        <source>GetStatus</source>
        <translation>获取状态</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>查询</translation>
    </message>
    <message>
        <source>WithDraw</source>
        <translation>取款</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>存款</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>修改密码</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>转账</translation>
    </message>
    <message>
        <source>Multiplier range is 0 to 255.</source>
        <translation>倍数范围为0～255。</translation>
    </message>
    <message>
        <source>Extra length range is 0 to 255.</source>
        <translation>附加长度范围为0～255。</translation>
    </message>
    <message>
        <source>Fixed length range is 0 to 32.</source>
        <translation>固定长度范围为0～32。</translation>
    </message>
    <message>
        <source>Min value range is 0 to 32.</source>
        <translation>最小值范围为0～32。</translation>
    </message>
    <message>
        <source>Max value range is 0 to 32.</source>
        <translation>最大值范围为0～32。</translation>
    </message>
    <message>
        <source>X-axis range is 0 to 704.</source>
        <translation>X轴范围为0～704。</translation>
    </message>
    <message>
        <source>Y-axis range is 0 to 544.</source>
        <translation>Y轴范围为0～544。</translation>
    </message>
    <message>
        <source>Hex must be even number, please input again.</source>
        <translation>十六进制位数必须为偶数，请重新输入。</translation>
    </message>
    <message>
        <source>Please input valid hex digit.</source>
        <translation>请输入有效的十六进制数字。</translation>
    </message>
    <message>
        <source>Fixed offset cannot be empty.</source>
        <translation>固定偏移不能为空。</translation>
    </message>
    <message>
        <source>Multiplier cannot be empty.</source>
        <translation>倍数不能为空。</translation>
    </message>
    <message>
        <source>Extra character len cannot be empty.</source>
        <translation>附加字符长度不能为空。</translation>
    </message>
    <message>
        <source>Fixed cannot be empty.</source>
        <translation>固定值不能为空。</translation>
    </message>
    <message>
        <source>Min cannot be empty.</source>
        <translation>最小值不能为空。</translation>
    </message>
    <message>
        <source>Max cannot be empty.</source>
        <translation>最大值不能为空。</translation>
    </message>
    <message>
        <source>Length value cannot be empty.</source>
        <translation>长度值不能为空。</translation>
    </message>
    <message>
        <source>Position cannot be empty.</source>
        <translation>位置不能为空。</translation>
    </message>
    <message>
        <source>X-axis cannot be empty.</source>
        <translation>X轴不能为空。</translation>
    </message>
    <message>
        <source>Y-axis cannot be empty.</source>
        <translation>Y轴不能为空。</translation>
    </message>
    <message>
        <source>Variable max value should not be less than min value.</source>
        <translation>可变最大值不能小于最小值。</translation>
    </message>
</context>
<context>
    <name>CTransactionSetClass</name>
    <message>
        <source>Main Type:</source>
        <translation>主类型：</translation>
    </message>
    <message>
        <source>Sub Type:</source>
        <translation>次类型：</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Fixed Offset</source>
        <translation>固定偏移</translation>
    </message>
    <message>
        <source>Token Offset</source>
        <translation>标记偏移</translation>
    </message>
    <message>
        <source>Token Value:</source>
        <translation>标记值：</translation>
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
        <translation>倍数：</translation>
    </message>
    <message>
        <source>Extra Character Len:</source>
        <translation>附加字符长度：</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>固定</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>可变</translation>
    </message>
    <message>
        <source>Min:</source>
        <translation>最小：</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>最大：</translation>
    </message>
    <message>
        <source>Termination Character:</source>
        <translation>结束符：</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Length Value:</source>
        <translation>长度值：</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>位置：</translation>
    </message>
    <message>
        <source>Overlay Position</source>
        <translation>叠加位置</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>X-axis:</source>
        <translation>X轴：</translation>
    </message>
    <message>
        <source>Y-axis:</source>
        <translation>Y轴：</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Display Prefix:</source>
        <translation>显示前缀：</translation>
    </message>
    <message>
        <source>Action Code:</source>
        <translation>动作代码：</translation>
    </message>
</context>
<context>
    <name>CTriggerSet</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Time delay range is 0 to 3600.</source>
        <translation>延时范围为0～3600。</translation>
    </message>
    <message>
        <source>Analog </source>
        <translation>模拟 </translation>
    </message>
    <message>
        <source>Time delay cannot be empty.</source>
        <translation>延时不能为空。</translation>
    </message>
</context>
<context>
    <name>CTriggerSetClass</name>
    <message>
        <source>Trigger Channel</source>
        <translation>触发通道</translation>
    </message>
    <message>
        <source>Enable Time Delay</source>
        <translation>启用延时</translation>
    </message>
    <message>
        <source>Time delay:</source>
        <translation>延时：</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
</context>
<context>
    <name>CUserConfig</name>
    <message>
        <source>User name cannot be empty.</source>
        <translation>用户名不能为空。</translation>
    </message>
    <message>
        <source>This user name already exist.</source>
        <translation>该用户名已存在。</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>两次输入的密码不一致。</translation>
    </message>
    <message>
        <source>Register failed!</source>
        <translation>注册失败！</translation>
    </message>
    <message>
        <source>Modify user level failed!</source>
        <translation>修改用户级别失败！</translation>
    </message>
    <message>
        <source>Modify user name failed!</source>
        <translation>修改用户名失败！</translation>
    </message>
    <message>
        <source>Modify user password failed!</source>
        <translation>修改用户密码失败！</translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation>修改用户</translation>
    </message>
    <message>
        <source>Save succeed!</source>
        <translation>保存成功！</translation>
    </message>
</context>
<context>
    <name>CUserConfigWidget</name>
    <message>
        <source>Basic info</source>
        <translation>基本信息</translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation>用户类型：</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>管理员</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>操作员</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Verify:</source>
        <translation>确认密码：</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>权限</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
</context>
<context>
    <name>CUserLoginDialog</name>
    <message>
        <source>The user name &quot;%1&quot; is longer than the %2 bytes a user name may have (it comes from an older or imported database), so the login does not take it. A super user can give it a shorter name in User Management.</source>
        <translation>用户名“%1”超过了用户名允许的 %2 个字节（它来自较旧的或导入的数据库），因此登录无法接受它。超级用户可以在“用户管理”中为其设置较短的名称。</translation>
    </message>
    <message>
        <source>Please create a super user for login.</source>
        <translation>请创建用于登录的超级用户。</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>Super User:</source>
        <translation>超级用户：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Verification:</source>
        <translation>确认密码：</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>自动登录</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Register Administrator</source>
        <translation>注册管理员</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>注册</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>解锁</translation>
    </message>
    <message>
        <source>User Lock</source>
        <translation>用户锁定</translation>
    </message>
    <message>
        <source>User Switch</source>
        <translation>切换用户</translation>
    </message>
    <message>
        <source>Please register super user.</source>
        <translation>请注册超级用户。</translation>
    </message>
    <message>
        <source>Password you typed do not match.</source>
        <translation>两次输入的密码不一致。</translation>
    </message>
    <message>
        <source>Failed to register the super user.</source>
        <translation>注册超级用户失败。</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>用户登录</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback, do you want to stop it.</source>
        <translation>有摄像机正在预览或回放，是否停止？</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>用户名不能为空。</translation>
    </message>
    <message>
        <source>User does not exist.</source>
        <translation>用户不存在。</translation>
    </message>
    <message>
        <source>Password is incorrect.</source>
        <translation>密码错误。</translation>
    </message>
    <message>
        <source>Login failed.</source>
        <translation>登录失败。</translation>
    </message>
    <message>
        <source>User Logout</source>
        <translation>用户注销</translation>
    </message>
    <message>
        <source>User Unlock</source>
        <translation>用户解锁</translation>
    </message>
</context>
<context>
    <name>CUserManagement</name>
    <message>
        <source>Add User</source>
        <translation>添加用户</translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation>修改用户</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>删除用户</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected user?</source>
        <translation>确定要删除所选用户吗？</translation>
    </message>
</context>
<context>
    <name>CUserManagementClass</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
</context>
<context>
    <name>CUserPerModel</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
</context>
<context>
    <name>CValidateLineEdit</name>
    <message>
        <source>Input cannot contain any of the following characters:</source>
        <translation>输入内容不能包含以下任何字符：</translation>
    </message>
</context>
<context>
    <name>CValidateLineEditEx</name>
    <message>
        <source>Input cannot contain any of the following characters:</source>
        <translation>输入内容不能包含以下任何字符：</translation>
    </message>
</context>
<context>
    <name>CVanticApplication</name>
    <message>
        <source>&quot;%1&quot; is missing from the application folder, where the client has run before.
%2</source>
        <translation>“%1”不在应用程序文件夹中，而客户端以前曾在此文件夹中运行。
%2</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>摄像机</translation>
    </message>
    <message>
        <source>IPCamera</source>
        <translation>IP摄像机</translation>
    </message>
    <message>
        <source>ZeroCamera</source>
        <translation>零通道摄像机</translation>
    </message>
    <message>
        <source>Failed to setup alarm, device name: %s, error code: %d.</source>
        <translation>报警布防失败，设备名称：%s，错误码：%d。</translation>
    </message>
    <message>
        <source>Failed to setup alarm, NVR name: %s, error code: %d.</source>
        <translation>报警布防失败，NVR名称：%s，错误码：%d。</translation>
    </message>
    <message>
        <source>Failed to setup alarm, decoder name: %s, error code: %d.</source>
        <translation>报警布防失败，解码器名称：%s，错误码：%d。</translation>
    </message>
    <message>
        <source>Vantic</source>
        <translation>Vantic</translation>
    </message>
    <message>
        <source>Database disk image is malformed, try to repair.</source>
        <translation>数据库磁盘映像格式错误，正在尝试修复。</translation>
    </message>
    <message>
        <source>Take effect after reboot.</source>
        <translation>重启后生效。</translation>
    </message>
    <message>
        <source>Database exception occurs, please reinstall the database. code:</source>
        <translation>数据库异常，请重新安装数据库。错误码：</translation>
    </message>
    <message>
        <source>Capture a database exception, please restart the program. Error code: %1.</source>
        <translation>捕获到数据库异常，请重启程序。错误码：%1。</translation>
    </message>
    <message>
        <source>Failed to allocate memory, please restart the program.</source>
        <translation>内存分配失败，请重启程序。</translation>
    </message>
    <message>
        <source>Capture to an unknown error, please restart the program. The first level error code: %1. The second level error code: %2.</source>
        <translation>捕获到未知错误，请重启程序。一级错误码：%1。二级错误码：%2。</translation>
    </message>
    <message>
        <source>The copy waiting in &quot;maintain/&quot; took its place.</source>
        <translation>已由 &quot;maintain/&quot; 中等待的副本替代。</translation>
    </message>
    <message>
        <source>The empty database that comes with the client took its place: what was stored in it must be restored from a backup or entered again.</source>
        <translation>已由客户端自带的空数据库替代：其中原先保存的内容必须从备份恢复或重新输入。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; %2
It was kept as &quot;%3&quot;.
%4</source>
        <translation>&quot;%1&quot; %2
它已另存为 &quot;%3&quot;。
%4</translation>
    </message>
    <message>
        <source>is not a database of this client, or part of it is missing.</source>
        <translation>不是本客户端的数据库，或其中部分内容缺失。</translation>
    </message>
    <message>
        <source>is damaged.</source>
        <translation>已损坏。</translation>
    </message>
    <message>
        <source>Database is not existed or read only.</source>
        <translation>数据库不存在或为只读。</translation>
    </message>
    <message>
        <source>Database is used by another program.</source>
        <translation>数据库正被其他程序使用。</translation>
    </message>
    <message>
        <source>Database cannot be read from the disk.</source>
        <translation>无法从磁盘读取数据库。</translation>
    </message>
    <message>
        <source>Sensor Alarm</source>
        <translation>传感器报警</translation>
    </message>
    <message>
        <source>HDD Full Alarm</source>
        <translation>硬盘满报警</translation>
    </message>
    <message>
        <source>Video Lost Alarm</source>
        <translation>视频丢失报警</translation>
    </message>
    <message>
        <source>Motion Detection Alarm</source>
        <translation>移动侦测报警</translation>
    </message>
    <message>
        <source>HDD Unformatted Alarm</source>
        <translation>硬盘未格式化报警</translation>
    </message>
    <message>
        <source>HDD Read/Write Error Alarm</source>
        <translation>硬盘读写错误报警</translation>
    </message>
    <message>
        <source>Video Tampering Alarm</source>
        <translation>视频遮挡报警</translation>
    </message>
    <message>
        <source>Video Standard Mismatch Alarm</source>
        <translation>视频制式不匹配报警</translation>
    </message>
    <message>
        <source>Illegal Access Alarm</source>
        <translation>非法访问报警</translation>
    </message>
    <message>
        <source>Video Signal Exception</source>
        <translation>视频信号异常</translation>
    </message>
    <message>
        <source>Alarm For Record Error</source>
        <translation>录像异常报警</translation>
    </message>
    <message>
        <source>Array Exception</source>
        <translation>阵列异常</translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch</source>
        <translation>输入/录像分辨率不匹配</translation>
    </message>
    <message>
        <source>Unknow alarm</source>
        <translation>未知报警</translation>
    </message>
    <message>
        <source>Pir alarm</source>
        <translation>PIR报警</translation>
    </message>
    <message>
        <source>Wireless alarm</source>
        <translation>无线报警</translation>
    </message>
    <message>
        <source>Emergency alarm</source>
        <translation>紧急报警</translation>
    </message>
    <message>
        <source>Cross armed surface alarm</source>
        <translation>穿越警戒面报警</translation>
    </message>
    <message>
        <source>Enter alarm</source>
        <translation>进入区域报警</translation>
    </message>
    <message>
        <source>Leave alarm</source>
        <translation>离开区域报警</translation>
    </message>
    <message>
        <source>Intrusion alarm</source>
        <translation>入侵报警</translation>
    </message>
    <message>
        <source>Loitering alarm</source>
        <translation>徘徊报警</translation>
    </message>
    <message>
        <source>Things take place alarm</source>
        <translation>物品遗留/拿取报警</translation>
    </message>
    <message>
        <source>Parking alarm</source>
        <translation>停车报警</translation>
    </message>
    <message>
        <source>Rapid motion alarm</source>
        <translation>快速移动报警</translation>
    </message>
    <message>
        <source>People gathering alarm</source>
        <translation>人员聚集报警</translation>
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
        <translation>全屏</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>Open Snapshot File</source>
        <translation>打开抓图文件</translation>
    </message>
    <message>
        <source>Open Video File</source>
        <translation>打开录像文件</translation>
    </message>
    <message>
        <source>Open Log File</source>
        <translation>打开日志文件</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>系统(&amp;S)</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>锁定</translation>
    </message>
    <message>
        <source>Switch User</source>
        <translation>切换用户</translation>
    </message>
    <message>
        <source>System Option</source>
        <translation>系统配置</translation>
    </message>
    <message>
        <source>Import Client Config File</source>
        <translation>导入客户端配置文件</translation>
    </message>
    <message>
        <source>Export Client Config File</source>
        <translation>导出客户端配置文件</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>控制面板</translation>
    </message>
    <message>
        <source>Main View</source>
        <translation>主预览</translation>
    </message>
    <message>
        <source>Emap View</source>
        <translation>电子地图</translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation>事件搜索</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>回放</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>Camera Import</source>
        <translation>摄像机导入</translation>
    </message>
    <message>
        <source>Camera Config</source>
        <translation>摄像机配置</translation>
    </message>
    <message>
        <source>User Management</source>
        <translation>用户管理</translation>
    </message>
    <message>
        <source>DVR Management</source>
        <translation>DVR管理</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>广播</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>设备布防</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Open Guide</source>
        <translation>打开向导</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>用户手册</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>NVR管理</translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation>流媒体服务器管理</translation>
    </message>
    <message>
        <source>TV Wall</source>
        <translation>电视墙</translation>
    </message>
    <message>
        <source>Please Select A Database File</source>
        <translation>请选择数据库文件</translation>
    </message>
    <message>
        <source>Database Files</source>
        <translation>数据库文件</translation>
    </message>
    <message>
        <source>Being Imported Into The Database</source>
        <translation>正在导入数据库</translation>
    </message>
    <message>
        <source>Filed to Import the database, not allowed to import this file. </source>
        <translation>导入数据库失败，不允许导入此文件。 </translation>
    </message>
    <message>
        <source>Being imported into the database.</source>
        <translation>正在导入数据库。</translation>
    </message>
    <message>
        <source>Import databases successful. Please restart the software.</source>
        <translation>导入数据库成功，请重启软件。</translation>
    </message>
    <message>
        <source>No Export Configuration File privilege.</source>
        <translation>无导出配置文件权限。</translation>
    </message>
    <message>
        <source>Export Database File</source>
        <translation>导出数据库文件</translation>
    </message>
    <message>
        <source>Config Files</source>
        <translation>配置文件</translation>
    </message>
    <message>
        <source>Being Exported Database</source>
        <translation>正在导出数据库</translation>
    </message>
    <message>
        <source>Export databases successful.</source>
        <translation>导出数据库成功。</translation>
    </message>
</context>
<context>
    <name>DataBase</name>
    <message>
        <source>The copy of &quot;%1&quot; waiting in &quot;maintain/&quot; is damaged and was not used.
It was kept as &quot;%2&quot;.</source>
        <translation>在 &quot;maintain/&quot; 中等待的 &quot;%1&quot; 副本已损坏，未被使用。
它已另存为 &quot;%2&quot;。</translation>
    </message>
    <message>
        <source>Failed to replace database, unable to copy database.</source>
        <translation>替换数据库失败，无法复制数据库。</translation>
    </message>
    <message>
        <source>Failed to upgrade database, unable to copy database.</source>
        <translation>升级数据库失败，无法复制数据库。</translation>
    </message>
    <message>
        <source>Failed to upgrade database, error code:</source>
        <translation>升级数据库失败，错误码：</translation>
    </message>
    <message>
        <source>Failed to copy benchmark database, benchmark database is not existed.</source>
        <translation>复制基准数据库失败，基准数据库不存在。</translation>
    </message>
    <message>
        <source>Failed to copy benchmark database, benchmark database is damaged.</source>
        <translation>复制基准数据库失败，基准数据库已损坏。</translation>
    </message>
    <message>
        <source>Failed to copy benchmark database, unable to copy database.</source>
        <translation>复制基准数据库失败，无法复制数据库。</translation>
    </message>
    <message>
        <source>Requires the application to repair a database.</source>
        <translation>需要由程序修复数据库。</translation>
    </message>
    <message>
        <source>The database could not be repaired, please restore it from a backup.</source>
        <translation>数据库无法修复，请从备份恢复。</translation>
    </message>
</context>
<context>
    <name>DecodeDevModel</name>
    <message>
        <source>Nick Name</source>
        <translation>别名</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>序列号</translation>
    </message>
</context>
<context>
    <name>DecodeWndConfig</name>
    <message>
        <source>Alarm</source>
        <translation>报警</translation>
    </message>
    <message>
        <source>Alarm Input Number:</source>
        <translation>报警输入数：</translation>
    </message>
    <message>
        <source>Alarm Output Number:</source>
        <translation>报警输出数：</translation>
    </message>
    <message>
        <source>Bits Per Second:</source>
        <translation>波特率：</translation>
    </message>
    <message>
        <source>Channel Number:</source>
        <translation>通道数：</translation>
    </message>
    <message>
        <source>Date Bits:</source>
        <translation>数据位：</translation>
    </message>
    <message>
        <source>DecodeConfig</source>
        <translation>解码器配置</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>设备序列号：</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>设备类型：</translation>
    </message>
    <message>
        <source>Encode Version:</source>
        <translation>编码版本：</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>异常</translation>
    </message>
    <message>
        <source>Flow Control:</source>
        <translation>流控：</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Hardware Version:</source>
        <translation>硬件版本：</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Panel Version:</source>
        <translation>面板版本：</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>校验：</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>进度：</translation>
    </message>
    <message>
        <source>RS232 Settings</source>
        <translation>RS232设置</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>重启</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Stop Bits:</source>
        <translation>停止位：</translation>
    </message>
    <message>
        <source>Update Remotely</source>
        <translation>远程升级</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
    <message>
        <source>Upgrade File:</source>
        <translation>升级文件：</translation>
    </message>
    <message>
        <source>User</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>版本信息</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>版本：</translation>
    </message>
    <message>
        <source>Working Model:</source>
        <translation>工作模式：</translation>
    </message>
</context>
<context>
    <name>DecoderConfigAlarmPage</name>
    <message>
        <source>Alarm Input Settings</source>
        <translation>报警输入设置</translation>
    </message>
    <message>
        <source>Alarm Input:</source>
        <translation>报警输入：</translation>
    </message>
    <message>
        <source>IP Adress:</source>
        <translation>IP地址：</translation>
    </message>
    <message>
        <source>Alarm Name:</source>
        <translation>报警名称：</translation>
    </message>
    <message>
        <source>Alarm Status:</source>
        <translation>报警状态：</translation>
    </message>
    <message>
        <source>Enable Alarm Actions</source>
        <translation>启用报警联动</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>布防计划：</translation>
    </message>
    <message>
        <source>Alarm Schedule settings,maximum 8 time frames pre day</source>
        <translation>报警计划设置，每天最多8个时间段</translation>
    </message>
    <message>
        <source>Alarm Actions</source>
        <translation>报警联动</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Alarm trigger Mode,Trigger Recording.PTZ Linkage.</source>
        <translation>报警触发方式：触发录像、PTZ联动。</translation>
    </message>
    <message>
        <source>Alarm Output Settings</source>
        <translation>报警输出设置</translation>
    </message>
    <message>
        <source>Alarm Output:</source>
        <translation>报警输出：</translation>
    </message>
    <message>
        <source>Delay:</source>
        <translation>延时：</translation>
    </message>
    <message>
        <source>There are 8time frames each day for arming,the alarm only valid during the time frames.</source>
        <translation>每天有8个布防时间段，报警仅在时间段内有效。</translation>
    </message>
</context>
<context>
    <name>DecoderConfigExceptionPage</name>
    <message>
        <source>Exception Type:</source>
        <translation>异常类型：</translation>
    </message>
    <message>
        <source>Alarm handle Method</source>
        <translation>报警处理方式</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>声音警告</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>触发报警输出</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>上传中心</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>报警输出</translation>
    </message>
</context>
<context>
    <name>DecoderConfigGeneralPage</name>
    <message>
        <source>Device Infomation</source>
        <translation>设备信息</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>设备名称：</translation>
    </message>
    <message>
        <source>Device No.</source>
        <translation>设备编号</translation>
    </message>
</context>
<context>
    <name>DecoderConfigLogPage</name>
    <message>
        <source>Query Mode:</source>
        <translation>查询方式：</translation>
    </message>
    <message>
        <source>Main Type:</source>
        <translation>主类型：</translation>
    </message>
    <message>
        <source>Minor Type:</source>
        <translation>次类型：</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>开始时间：</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>结束时间：</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
</context>
<context>
    <name>DecoderConfigNetworkPage</name>
    <message>
        <source>Network Settings</source>
        <translation>网络设置</translation>
    </message>
    <message>
        <source>NIC Type:</source>
        <translation>网卡类型：</translation>
    </message>
    <message>
        <source>Device IP Address:</source>
        <translation>设备IP地址：</translation>
    </message>
    <message>
        <source>Device Port:</source>
        <translation>设备端口：</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>子网掩码：</translation>
    </message>
    <message>
        <source>Default Gateway:</source>
        <translation>默认网关：</translation>
    </message>
    <message>
        <source>MAC:</source>
        <translation>MAC：</translation>
    </message>
    <message>
        <source>Obtain Auto</source>
        <translation>自动获取</translation>
    </message>
    <message>
        <source>NTP:</source>
        <translation>NTP：</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>DDNS:</source>
        <translation>DDNS：</translation>
    </message>
    <message>
        <source>Advanced:</source>
        <translation>高级：</translation>
    </message>
</context>
<context>
    <name>DecoderConfigUserPage</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
</context>
<context>
    <name>DeviceConfigAlarmPage</name>
    <message>
        <source>Alarm Input Settings</source>
        <translation>报警输入设置</translation>
    </message>
    <message>
        <source>Alarm Input:</source>
        <translation>报警输入：</translation>
    </message>
    <message>
        <source>IP Adress:</source>
        <translation>IP地址：</translation>
    </message>
    <message>
        <source>Alarm Name:</source>
        <translation>报警名称：</translation>
    </message>
    <message>
        <source>Alarm Status:</source>
        <translation>报警状态：</translation>
    </message>
    <message>
        <source>Enable Alarm Actions</source>
        <translation>启用报警联动</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>布防计划：</translation>
    </message>
    <message>
        <source>Alarm Schedule settings,maximum 8 time frames per day.</source>
        <translation>报警计划设置，每天最多8个时间段。</translation>
    </message>
    <message>
        <source>Alarm Actions</source>
        <translation>报警联动</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Alarm trigger Mode,Trigger Recording.PTZ Linkage.</source>
        <translation>报警触发方式：触发录像、PTZ联动。</translation>
    </message>
    <message>
        <source>Other Alarm</source>
        <translation>其他报警</translation>
    </message>
    <message>
        <source>Alarm Type:</source>
        <translation>报警类型：</translation>
    </message>
    <message>
        <source>Alarm trigger Mode.</source>
        <translation>报警触发方式。</translation>
    </message>
    <message>
        <source>Alarm Output Settings</source>
        <translation>报警输出设置</translation>
    </message>
    <message>
        <source>Alarm Output:</source>
        <translation>报警输出：</translation>
    </message>
    <message>
        <source>Delay:</source>
        <translation>延时：</translation>
    </message>
    <message>
        <source>There are 8time frames each day for arming,the alarm only valid during the time frames.</source>
        <translation>每天有8个布防时间段，报警仅在时间段内有效。</translation>
    </message>
</context>
<context>
    <name>DeviceConfigAtmPage</name>
    <message>
        <source>ATM Settings</source>
        <translation>ATM设置</translation>
    </message>
    <message>
        <source>ATM:</source>
        <translation>ATM：</translation>
    </message>
    <message>
        <source>Input Mode:</source>
        <translation>输入方式：</translation>
    </message>
    <message>
        <source>Network Interception</source>
        <translation>网络监听</translation>
    </message>
    <message>
        <source>IP Network</source>
        <translation>IP网络</translation>
    </message>
    <message>
        <source>Serial Interception</source>
        <translation>串口监听</translation>
    </message>
    <message>
        <source>Serial Network</source>
        <translation>串口网络</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP地址：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>ATM Type:</source>
        <translation>ATM类型：</translation>
    </message>
    <message>
        <source>Packet Analysis:</source>
        <translation>数据包分析：</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Transaction information:</source>
        <translation>交易信息：</translation>
    </message>
    <message>
        <source>Channel Trigger:</source>
        <translation>通道触发：</translation>
    </message>
    <message>
        <source>Enable ATM</source>
        <translation>启用ATM</translation>
    </message>
</context>
<context>
    <name>DeviceConfigChannelsPage</name>
    <message>
        <source>Analog Channels:</source>
        <translation>模拟通道：</translation>
    </message>
    <message>
        <source>En/Disable</source>
        <translation>启用/禁用</translation>
    </message>
    <message>
        <source>Digital Channels:  </source>
        <translation>数字通道：  </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Net Config</source>
        <translation>网络配置</translation>
    </message>
    <message>
        <source>Password Config</source>
        <translation>密码配置</translation>
    </message>
    <message>
        <source>Custom Protocol Manage</source>
        <translation>自定义协议管理</translation>
    </message>
</context>
<context>
    <name>DeviceConfigExceptionPage</name>
    <message>
        <source>Exception Type:</source>
        <translation>异常类型：</translation>
    </message>
    <message>
        <source>Alarm handle Method</source>
        <translation>报警处理方式</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>声音警告</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>触发报警输出</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>上传中心</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>邮件联动</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>报警输出</translation>
    </message>
</context>
<context>
    <name>DeviceConfigFilesPage</name>
    <message>
        <source>Record File</source>
        <translation>录像文件</translation>
    </message>
    <message>
        <source>Snapshot File</source>
        <translation>抓图文件</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>通道：</translation>
    </message>
    <message>
        <source>Attribute:</source>
        <translation>属性：</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>开始时间：</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>结束时间：</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>类型：</translation>
    </message>
    <message>
        <source>Export Picture</source>
        <translation>导出图片</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
</context>
<context>
    <name>DeviceConfigGeneralPage</name>
    <message>
        <source>Device Infomation</source>
        <translation>设备信息</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>设备名称：</translation>
    </message>
    <message>
        <source>Device No.:</source>
        <translation>设备编号：</translation>
    </message>
    <message>
        <source>Record Replace:</source>
        <translation>录像覆盖：</translation>
    </message>
    <message>
        <source>Main BNC scale:</source>
        <translation>主BNC比例：</translation>
    </message>
    <message>
        <source>Spot BNC scale:</source>
        <translation>辅BNC比例：</translation>
    </message>
    <message>
        <source>Menu Output Mode:</source>
        <translation>菜单输出模式：</translation>
    </message>
    <message>
        <source>Synchronous IPC</source>
        <translation>同步IPC</translation>
    </message>
    <message>
        <source>IPC Plug and Play</source>
        <translation>IPC即插即用</translation>
    </message>
</context>
<context>
    <name>DeviceConfigHddPage</name>
    <message>
        <source>Disk Raid</source>
        <translation>磁盘RAID</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>进度：</translation>
    </message>
    <message>
        <source>%p%</source>
        <translation>%p%</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式化</translation>
    </message>
    <message>
        <source>Storage Mode:</source>
        <translation>存储模式：</translation>
    </message>
    <message>
        <source>HDD Group Attribute</source>
        <translation>硬盘组属性</translation>
    </message>
    <message>
        <source>Quota</source>
        <translation>配额</translation>
    </message>
    <message>
        <source>Draw Frame</source>
        <translation>抽帧</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>NFS Config</source>
        <translation>NFS配置</translation>
    </message>
    <message>
        <source>Raid Config</source>
        <translation>RAID配置</translation>
    </message>
    <message>
        <source>eSATA/miniSAS Config</source>
        <translation>eSATA/miniSAS配置</translation>
    </message>
    <message>
        <source>Delete Invalid Disk</source>
        <translation>删除无效磁盘</translation>
    </message>
    <message>
        <source>Device Log Backup</source>
        <translation>设备日志备份</translation>
    </message>
</context>
<context>
    <name>DeviceConfigLogPage</name>
    <message>
        <source>Query Mode:</source>
        <translation>查询方式：</translation>
    </message>
    <message>
        <source>Main Type:</source>
        <translation>主类型：</translation>
    </message>
    <message>
        <source>Minor Type:</source>
        <translation>次类型：</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>开始时间：</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>结束时间：</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
</context>
<context>
    <name>DeviceConfigNetworkPage</name>
    <message>
        <source>Network Settings</source>
        <translation>网络设置</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>模式：</translation>
    </message>
    <message>
        <source>NetWork Fault Tolerant</source>
        <translation>网络容错</translation>
    </message>
    <message>
        <source>Load Balancing</source>
        <translation>负载均衡</translation>
    </message>
    <message>
        <source>Multiple Settings</source>
        <translation>多网卡设置</translation>
    </message>
    <message>
        <source>NIC1</source>
        <translation>网卡1</translation>
    </message>
    <message>
        <source>NIC2</source>
        <translation>网卡2</translation>
    </message>
    <message>
        <source>NIC Type:</source>
        <translation>网卡类型：</translation>
    </message>
    <message>
        <source>Device IP Address:</source>
        <translation>设备IP地址：</translation>
    </message>
    <message>
        <source>Obtain Auto</source>
        <translation>自动获取</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>子网掩码：</translation>
    </message>
    <message>
        <source>Default Gateway:</source>
        <translation>默认网关：</translation>
    </message>
    <message>
        <source>MAC:</source>
        <translation>MAC：</translation>
    </message>
    <message>
        <source>MTU(Byte):</source>
        <translation>MTU(字节)：</translation>
    </message>
    <message>
        <source>Device Port:</source>
        <translation>设备端口：</translation>
    </message>
    <message>
        <source>Multicast:</source>
        <translation>组播：</translation>
    </message>
    <message>
        <source>Http Port:</source>
        <translation>HTTP端口：</translation>
    </message>
    <message>
        <source>Default Route:</source>
        <translation>默认路由：</translation>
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
        <translation>主网卡：</translation>
    </message>
    <message>
        <source>Rtsp Port:</source>
        <translation>RTSP端口：</translation>
    </message>
    <message>
        <source>POE:</source>
        <translation>PoE：</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>NTP:</source>
        <translation>NTP：</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>邮件：</translation>
    </message>
    <message>
        <source>PPPOE:</source>
        <translation>PPPoE：</translation>
    </message>
    <message>
        <source>DDNS:</source>
        <translation>DDNS：</translation>
    </message>
    <message>
        <source>Wifi:</source>
        <translation>Wi-Fi：</translation>
    </message>
    <message>
        <source>FTP:</source>
        <translation>FTP：</translation>
    </message>
    <message>
        <source>SNMP:</source>
        <translation>SNMP：</translation>
    </message>
    <message>
        <source>UPnP:</source>
        <translation>UPnP：</translation>
    </message>
    <message>
        <source>Bonjour:</source>
        <translation>Bonjour：</translation>
    </message>
    <message>
        <source>SOCKS:</source>
        <translation>SOCKS：</translation>
    </message>
    <message>
        <source>Qos:</source>
        <translation>QoS：</translation>
    </message>
    <message>
        <source>HTTPS:</source>
        <translation>HTTPS：</translation>
    </message>
    <message>
        <source>Advanced:</source>
        <translation>高级：</translation>
    </message>
    <message>
        <source>DST:</source>
        <translation>夏令时：</translation>
    </message>
</context>
<context>
    <name>DeviceConfigZeroChannelPage</name>
    <message>
        <source>Parameter Settings</source>
        <translation>参数设置</translation>
    </message>
    <message>
        <source>Zero-channel Coding:</source>
        <translation>零通道编码：</translation>
    </message>
    <message>
        <source>Max Bitrate:</source>
        <translation>最大码率：</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>帧率：</translation>
    </message>
    <message>
        <source>Split Screen settings</source>
        <translation>画面分割设置</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>模式：</translation>
    </message>
    <message>
        <source>Dwell Time:</source>
        <translation>停留时间：</translation>
    </message>
    <message>
        <source>Camera Order:</source>
        <translation>摄像机顺序：</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>DeviceModel</name>
    <message>
        <source>Nick Name</source>
        <translation>别名</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Device Serial</source>
        <translation>设备序列号</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>New firmware update is available!</source>
        <translation>有可用的新固件！</translation>
    </message>
    <message>
        <source>Firmware upgrade might take 1 to 5 mins, Please wait...</source>
        <translation>固件升级可能需要1～5分钟，请稍候...</translation>
    </message>
</context>
<context>
    <name>DlgAlarmOut</name>
    <message>
        <source>Alarm Output Control</source>
        <translation>报警输出控制</translation>
    </message>
</context>
<context>
    <name>GroupComboModel</name>
    <message>
        <source>All Group</source>
        <translation>所有组</translation>
    </message>
</context>
<context>
    <name>LoadLogFile</name>
    <message>
        <source>Log File</source>
        <translation>日志文件</translation>
    </message>
    <message>
        <source>Open Log File</source>
        <translation>打开日志文件</translation>
    </message>
    <message>
        <source>Log Files (*.xml)</source>
        <translation>日志文件 (*.xml)</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Operation Time</source>
        <translation>操作时间</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>服务器名称</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>动作</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>报警备注</translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation>操作时间</translation>
    </message>
    <message>
        <source>Major Type</source>
        <translation>主类型</translation>
    </message>
    <message>
        <source>Minor Type</source>
        <translation>次类型</translation>
    </message>
    <message>
        <source>Remote Operator</source>
        <translation>远程操作员</translation>
    </message>
    <message>
        <source>Local Operator</source>
        <translation>本地操作员</translation>
    </message>
    <message>
        <source>Remote Host Address</source>
        <translation>远程主机地址</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Log File is not match!</source>
        <translation>日志文件不匹配！</translation>
    </message>
    <message>
        <source>Remote Log</source>
        <translation>远程日志</translation>
    </message>
    <message>
        <source>Local Log</source>
        <translation>本地日志</translation>
    </message>
    <message>
        <source> is not exist.</source>
        <translation> 不存在。</translation>
    </message>
    <message>
        <source>The log file could not be read.</source>
        <translation>无法读取日志文件。</translation>
    </message>
</context>
<context>
    <name>NVRChannel</name>
    <message>
        <source>Add Channels</source>
        <translation>添加通道</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>组：</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>摄像机：</translation>
    </message>
</context>
<context>
    <name>NVRConfigChannelsPage</name>
    <message>
        <source>Digital Channels:  </source>
        <translation>数字通道：  </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
</context>
<context>
    <name>NVRConfigExceptionPage</name>
    <message>
        <source>Exception Type:</source>
        <translation>异常类型：</translation>
    </message>
    <message>
        <source>Alarm handle Method</source>
        <translation>报警处理方式</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>声音警告</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>上传中心</translation>
    </message>
</context>
<context>
    <name>NVRConfigFilesPage</name>
    <message>
        <source>Channel:</source>
        <translation>通道：</translation>
    </message>
    <message>
        <source>Attribute:</source>
        <translation>属性：</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>开始时间：</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>结束时间：</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
</context>
<context>
    <name>NVRConfigGeneralPage</name>
    <message>
        <source>Device Infomation</source>
        <translation>设备信息</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>设备名称：</translation>
    </message>
    <message>
        <source>Device No.</source>
        <translation>设备编号</translation>
    </message>
    <message>
        <source>Record Replace:</source>
        <translation>录像覆盖：</translation>
    </message>
</context>
<context>
    <name>NVRConfigHddPage</name>
    <message>
        <source>Format</source>
        <translation>格式化</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>进度：</translation>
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
        <translation>查询方式：</translation>
    </message>
    <message>
        <source>Main Type:</source>
        <translation>主类型：</translation>
    </message>
    <message>
        <source>Minor Type:</source>
        <translation>次类型：</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>开始时间：</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>结束时间：</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
</context>
<context>
    <name>NVRConfigNetworkPage</name>
    <message>
        <source>Network Settings</source>
        <translation>网络设置</translation>
    </message>
    <message>
        <source>NIC Type:</source>
        <translation>网卡类型：</translation>
    </message>
    <message>
        <source>Device IP Address:</source>
        <translation>设备IP地址：</translation>
    </message>
    <message>
        <source>Obtain Auto</source>
        <translation>自动获取</translation>
    </message>
    <message>
        <source>Device Port:</source>
        <translation>设备端口：</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>子网掩码：</translation>
    </message>
    <message>
        <source>Default Gateway:</source>
        <translation>默认网关：</translation>
    </message>
    <message>
        <source>MAC:</source>
        <translation>MAC：</translation>
    </message>
    <message>
        <source>NTP:</source>
        <translation>NTP：</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>DDNS:</source>
        <translation>DDNS：</translation>
    </message>
    <message>
        <source>Advanced:</source>
        <translation>高级：</translation>
    </message>
</context>
<context>
    <name>NVRConfigSchedulePage</name>
    <message>
        <source>Channel:</source>
        <translation>通道：</translation>
    </message>
    <message>
        <source>Schedule:</source>
        <translation>计划：</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>复制到</translation>
    </message>
</context>
<context>
    <name>NVRConfigUserPage</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
</context>
<context>
    <name>NVRModel</name>
    <message>
        <source>Nick Name</source>
        <translation>别名</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>NVR Serial</source>
        <translation>NVR序列号</translation>
    </message>
</context>
<context>
    <name>NVRScheCopy</name>
    <message>
        <source>NVRScheCopy</source>
        <translation>NVR计划复制</translation>
    </message>
    <message>
        <source>Copy to:</source>
        <translation>复制到：</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
</context>
<context>
    <name>NVRWndConfig</name>
    <message>
        <source>NVRConfig</source>
        <translation>NVR配置</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>计划</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>User</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>HDD</source>
        <translation>硬盘</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>异常</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>设备类型：</translation>
    </message>
    <message>
        <source>Channel Number:</source>
        <translation>通道数：</translation>
    </message>
    <message>
        <source>HDD Number:</source>
        <translation>硬盘数量：</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>设备序列号：</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>版本信息</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>版本：</translation>
    </message>
    <message>
        <source>Encode Version:</source>
        <translation>编码版本：</translation>
    </message>
    <message>
        <source>Panel Version:</source>
        <translation>面板版本：</translation>
    </message>
    <message>
        <source>Hardware Version:</source>
        <translation>硬件版本：</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>重启</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>OperationLog</name>
    <message>
        <source>Start Preview</source>
        <translation>开始预览</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>停止预览</translation>
    </message>
    <message>
        <source>Preview Snapshot</source>
        <translation>预览抓图</translation>
    </message>
    <message>
        <source>Start Preview Record</source>
        <translation>开始预览录像</translation>
    </message>
    <message>
        <source>Stop Preview Record</source>
        <translation>停止预览录像</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>PTZ控制</translation>
    </message>
    <message>
        <source>Start Voice Talk</source>
        <translation>开始语音对讲</translation>
    </message>
    <message>
        <source>Stop Voice Talk</source>
        <translation>停止语音对讲</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>同步时间</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>开始远程回放</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>停止远程回放</translation>
    </message>
    <message>
        <source>Start Playback</source>
        <translation>开始回放</translation>
    </message>
    <message>
        <source>Stop Playback</source>
        <translation>停止回放</translation>
    </message>
    <message>
        <source>Start Playback Download</source>
        <translation>开始回放下载</translation>
    </message>
    <message>
        <source>Stop Playback Download</source>
        <translation>停止回放下载</translation>
    </message>
    <message>
        <source>Playback Snapshot</source>
        <translation>回放抓图</translation>
    </message>
    <message>
        <source>Add Map</source>
        <translation>添加地图</translation>
    </message>
    <message>
        <source>Modify Map</source>
        <translation>修改地图</translation>
    </message>
    <message>
        <source>Remove Map</source>
        <translation>移除地图</translation>
    </message>
    <message>
        <source>Add hotspot</source>
        <translation>添加热点</translation>
    </message>
    <message>
        <source>Modify hotspot</source>
        <translation>修改热点</translation>
    </message>
    <message>
        <source>Remove hotspot</source>
        <translation>移除热点</translation>
    </message>
    <message>
        <source>Add HotZone</source>
        <translation>添加热区</translation>
    </message>
    <message>
        <source>Modify HotZone</source>
        <translation>修改热区</translation>
    </message>
    <message>
        <source>Remove HotZone</source>
        <translation>移除热区</translation>
    </message>
    <message>
        <source>Start auto turn</source>
        <translation>开始自动轮巡</translation>
    </message>
    <message>
        <source>Stop auto turn</source>
        <translation>停止自动轮巡</translation>
    </message>
    <message>
        <source>PTZ Preset Operation</source>
        <translation>PTZ预置点操作</translation>
    </message>
    <message>
        <source>PTZ Track Operation</source>
        <translation>PTZ轨迹操作</translation>
    </message>
    <message>
        <source>PTZ Cruise Operation</source>
        <translation>PTZ巡航操作</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1已存在。
是否替换？</translation>
    </message>
    <message>
        <source>Database logic exceptions!</source>
        <translation>数据库逻辑异常！</translation>
    </message>
    <message>
        <source>Import the databse field!</source>
        <translation>导入数据库失败！</translation>
    </message>
    <message>
        <source>Compare databses field!</source>
        <translation>比较数据库失败！</translation>
    </message>
    <message>
        <source>Query the database field!</source>
        <translation>查询数据库失败！</translation>
    </message>
    <message>
        <source>Device not logged in.</source>
        <translation>设备未登录。</translation>
    </message>
    <message>
        <source>DNS of Device failure.</source>
        <translation>设备DNS解析失败。</translation>
    </message>
    <message>
        <source>Login the Device failed.</source>
        <translation>登录设备失败。</translation>
    </message>
    <message>
        <source>Invalid input parameters of Device.</source>
        <translation>设备输入参数无效。</translation>
    </message>
    <message>
        <source>Device name can not be repeated, or Device address and port number can not be repeated.</source>
        <translation>设备名称不能重复，或设备地址和端口号不能重复。</translation>
    </message>
    <message>
        <source>Device name can not be repeated, or Device identifier can not be repeated.</source>
        <translation>设备名称不能重复，或设备标识不能重复。</translation>
    </message>
    <message>
        <source>Channel index out of range.</source>
        <translation>通道索引超出范围。</translation>
    </message>
    <message>
        <source>Device index out of range.</source>
        <translation>设备索引超出范围。</translation>
    </message>
    <message>
        <source>The device is not encoding equipment.</source>
        <translation>该设备不是编码设备。</translation>
    </message>
    <message>
        <source>The device already exists.</source>
        <translation>该设备已存在。</translation>
    </message>
    <message>
        <source>Invalid input name of Channel.</source>
        <translation>通道名称无效。</translation>
    </message>
    <message>
        <source>Invalid PTZ Speed.</source>
        <translation>PTZ速度无效。</translation>
    </message>
    <message>
        <source>Preset index out of range.</source>
        <translation>预置点索引超出范围。</translation>
    </message>
    <message>
        <source>Channel is empty.</source>
        <translation>通道为空。</translation>
    </message>
    <message>
        <source>Snapshot failure.</source>
        <translation>抓图失败。</translation>
    </message>
    <message>
        <source>Channel does not exist.</source>
        <translation>通道不存在。</translation>
    </message>
    <message>
        <source>Camera exist.</source>
        <translation>摄像机已存在。</translation>
    </message>
    <message>
        <source>Invalid input parameters of Group.</source>
        <translation>组输入参数无效。</translation>
    </message>
    <message>
        <source>Group index can not same.</source>
        <translation>组索引不能相同。</translation>
    </message>
    <message>
        <source>Camera index out of range.</source>
        <translation>摄像机索引超出范围。</translation>
    </message>
    <message>
        <source>Invalid input parameters of camera.</source>
        <translation>摄像机输入参数无效。</translation>
    </message>
    <message>
        <source>Decoder not logged in.</source>
        <translation>解码器未登录。</translation>
    </message>
    <message>
        <source>DNS of Decoder failure.</source>
        <translation>解码器DNS解析失败。</translation>
    </message>
    <message>
        <source>Login the Decoder failed.</source>
        <translation>登录解码器失败。</translation>
    </message>
    <message>
        <source>Invalid input parameters of Decoder.</source>
        <translation>解码器输入参数无效。</translation>
    </message>
    <message>
        <source>Decoder name can not be repeated, or Decoder address and port number can not be repeated.</source>
        <translation>解码器名称不能重复，或解码器地址和端口号不能重复。</translation>
    </message>
    <message>
        <source>Decoder name can not be repeated, or Decoder identifier can not be repeated.</source>
        <translation>解码器名称不能重复，或解码器标识不能重复。</translation>
    </message>
    <message>
        <source>Decoder channel index out of range.</source>
        <translation>解码器通道索引超出范围。</translation>
    </message>
    <message>
        <source>Decoder output index out of range.</source>
        <translation>解码器输出索引超出范围。</translation>
    </message>
    <message>
        <source>Decoder index out of range.</source>
        <translation>解码器索引超出范围。</translation>
    </message>
    <message>
        <source>The device is not decoder.</source>
        <translation>该设备不是解码器。</translation>
    </message>
    <message>
        <source>The decoder already exists.</source>
        <translation>该解码器已存在。</translation>
    </message>
    <message>
        <source>Invalid input parameters of decoder output.</source>
        <translation>解码器输出输入参数无效。</translation>
    </message>
    <message>
        <source>Obtain resolution failure.</source>
        <translation>获取分辨率失败。</translation>
    </message>
    <message>
        <source>Invalid input parameters of emap.</source>
        <translation>电子地图输入参数无效。</translation>
    </message>
    <message>
        <source>Invalid input parameters of hot spot.</source>
        <translation>热点输入参数无效。</translation>
    </message>
    <message>
        <source>NVR not logged in.</source>
        <translation>NVR未登录。</translation>
    </message>
    <message>
        <source>DNS of NVR failure.</source>
        <translation>NVR DNS解析失败。</translation>
    </message>
    <message>
        <source>Login the NVR failed.</source>
        <translation>登录NVR失败。</translation>
    </message>
    <message>
        <source>Invalid input parameters of NVR.</source>
        <translation>NVR输入参数无效。</translation>
    </message>
    <message>
        <source>NVR name can not be repeated, or NVR address and port number can not be repeated.</source>
        <translation>NVR名称不能重复，或NVR地址和端口号不能重复。</translation>
    </message>
    <message>
        <source>NVR name can not be repeated, or NVR identifier can not be repeated.</source>
        <translation>NVR名称不能重复，或NVR标识不能重复。</translation>
    </message>
    <message>
        <source>NVR index out of range.</source>
        <translation>NVR索引超出范围。</translation>
    </message>
    <message>
        <source>The device is not NVR.</source>
        <translation>该设备不是NVR。</translation>
    </message>
    <message>
        <source>The NVR already exists.</source>
        <translation>该NVR已存在。</translation>
    </message>
    <message>
        <source>Invalid input parameters of stream media server.</source>
        <translation>流媒体服务器输入参数无效。</translation>
    </message>
    <message>
        <source>Stream media server address and port number can not be repeated.</source>
        <translation>流媒体服务器地址和端口号不能重复。</translation>
    </message>
    <message>
        <source>Invalid setting in the SMTP server address.</source>
        <translation>SMTP服务器地址设置无效。</translation>
    </message>
    <message>
        <source>Invalid SMTP server login user name.</source>
        <translation>SMTP服务器登录用户名无效。</translation>
    </message>
    <message>
        <source>Invalid SMTP server password.</source>
        <translation>SMTP服务器密码无效。</translation>
    </message>
    <message>
        <source>Invalid email to address.</source>
        <translation>收件人邮件地址无效。</translation>
    </message>
    <message>
        <source>Invalid email from address.</source>
        <translation>发件人邮件地址无效。</translation>
    </message>
    <message>
        <source>Invalid video file path.</source>
        <translation>录像文件路径无效。</translation>
    </message>
    <message>
        <source>Invalid snapshot file path.</source>
        <translation>抓图文件路径无效。</translation>
    </message>
    <message>
        <source>Invalid remote configuration file path.</source>
        <translation>远程配置文件路径无效。</translation>
    </message>
    <message>
        <source>Invalid motion detection sound file path.</source>
        <translation>移动侦测声音文件路径无效。</translation>
    </message>
    <message>
        <source>Invalid video abnormal alarm sound file path.</source>
        <translation>视频异常报警声音文件路径无效。</translation>
    </message>
    <message>
        <source>Invalid alarm input alarm sound file path.</source>
        <translation>报警输入报警声音文件路径无效。</translation>
    </message>
    <message>
        <source>Invalid device abnormal alarm sound file path.</source>
        <translation>设备异常报警声音文件路径无效。</translation>
    </message>
    <message>
        <source>Invalid user name.</source>
        <translation>用户名无效。</translation>
    </message>
    <message>
        <source>Invalid password.</source>
        <translation>密码无效。</translation>
    </message>
    <message>
        <source>Invalid input user permission.</source>
        <translation>用户权限输入无效。</translation>
    </message>
    <message>
        <source>Input user-level error.</source>
        <translation>用户级别输入错误。</translation>
    </message>
    <message>
        <source>Without the permission of the user-level.</source>
        <translation>无该用户级别的权限。</translation>
    </message>
    <message>
        <source>The camera does not exist.</source>
        <translation>该摄像机不存在。</translation>
    </message>
    <message>
        <source>The device does not exist.</source>
        <translation>该设备不存在。</translation>
    </message>
    <message>
        <source>Delete the snapshot file failed!</source>
        <translation>删除抓图文件失败！</translation>
    </message>
    <message>
        <source>Delete the download/clip file failed!</source>
        <translation>删除下载/剪辑文件失败！</translation>
    </message>
    <message>
        <source>Need to stop playing.</source>
        <translation>需要停止播放。</translation>
    </message>
    <message>
        <source>Camera not available.</source>
        <translation>摄像机不可用。</translation>
    </message>
    <message>
        <source>DVR files lookup failure.</source>
        <translation>DVR文件查找失败。</translation>
    </message>
    <message>
        <source>NVR files lookup failure.</source>
        <translation>NVR文件查找失败。</translation>
    </message>
    <message>
        <source>NAS files lookup failure.</source>
        <translation>NAS文件查找失败。</translation>
    </message>
    <message>
        <source>No play files.</source>
        <translation>没有可播放的文件。</translation>
    </message>
    <message>
        <source>The player is not initialized.</source>
        <translation>播放器未初始化。</translation>
    </message>
    <message>
        <source>Invalid input parameters of play.</source>
        <translation>播放输入参数无效。</translation>
    </message>
    <message>
        <source>Did not start playing.</source>
        <translation>未开始播放。</translation>
    </message>
    <message>
        <source>Clip failure.</source>
        <translation>剪辑失败。</translation>
    </message>
    <message>
        <source>Get stream failure.</source>
        <translation>取流失败。</translation>
    </message>
    <message>
        <source>Download failure.</source>
        <translation>下载失败。</translation>
    </message>
    <message>
        <source>Cannot find the file at this time.</source>
        <translation>当前无法找到该文件。</translation>
    </message>
    <message>
        <source>Open file failed.</source>
        <translation>打开文件失败。</translation>
    </message>
    <message>
        <source>Init player failure.</source>
        <translation>初始化播放器失败。</translation>
    </message>
    <message>
        <source>Camera disable or not exists.</source>
        <translation>摄像机已禁用或不存在。</translation>
    </message>
    <message>
        <source>Demuxa no resource.</source>
        <translation>解复用器无可用资源。</translation>
    </message>
    <message>
        <source>Alarm Input dose not existed.</source>
        <translation>报警输入不存在。</translation>
    </message>
    <message>
        <source>The user to cancel the operation.</source>
        <translation>用户取消了操作。</translation>
    </message>
    <message>
        <source>Do not find the record label.</source>
        <translation>未找到录像标签。</translation>
    </message>
    <message>
        <source>Insert the record label failed.</source>
        <translation>插入录像标签失败。</translation>
    </message>
    <message>
        <source>Get Framedeck resource failed.</source>
        <translation>获取Framedeck资源失败。</translation>
    </message>
    <message>
        <source>Smart files lookup failed.</source>
        <translation>智能文件查找失败。</translation>
    </message>
    <message>
        <source>DVR device is offline.</source>
        <translation>DVR设备离线。</translation>
    </message>
    <message>
        <source>NVR device is offline.</source>
        <translation>NVR设备离线。</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>未知错误。</translation>
    </message>
    <message>
        <source>Preview module is not inited.</source>
        <translation>预览模块未初始化。</translation>
    </message>
    <message>
        <source>Stream has not been setted to preview module.</source>
        <translation>未向预览模块设置码流。</translation>
    </message>
    <message>
        <source>The handle of the window is null.</source>
        <translation>窗口句柄为空。</translation>
    </message>
    <message>
        <source>This window has been previewing.</source>
        <translation>该窗口正在预览。</translation>
    </message>
    <message>
        <source>Channel or device is not exist.</source>
        <translation>通道或设备不存在。</translation>
    </message>
    <message>
        <source>Device is not login or the logining operation is failed.</source>
        <translation>设备未登录或登录失败。</translation>
    </message>
    <message>
        <source>The address of device is error.</source>
        <translation>设备地址错误。</translation>
    </message>
    <message>
        <source>The head of stream data is error.</source>
        <translation>码流数据头错误。</translation>
    </message>
    <message>
        <source>Finding the parameterof stream media is failed.</source>
        <translation>查找流媒体参数失败。</translation>
    </message>
    <message>
        <source>Preview is started by channel mode.</source>
        <translation>预览以通道方式启动。</translation>
    </message>
    <message>
        <source>Preview is started by stream mode.</source>
        <translation>预览以码流方式启动。</translation>
    </message>
    <message>
        <source>Getting data from media device is failed.</source>
        <translation>从媒体设备获取数据失败。</translation>
    </message>
    <message>
        <source>The preview has not been started.</source>
        <translation>预览尚未开始。</translation>
    </message>
    <message>
        <source>The handle is error.</source>
        <translation>句柄错误。</translation>
    </message>
    <message>
        <source>The sound is playing.</source>
        <translation>声音正在播放。</translation>
    </message>
    <message>
        <source>Starting play sound is failed.</source>
        <translation>开始播放声音失败。</translation>
    </message>
    <message>
        <source>This stream has not been playing sound.</source>
        <translation>该码流未在播放声音。</translation>
    </message>
    <message>
        <source>Stopping playing sound failed.</source>
        <translation>停止播放声音失败。</translation>
    </message>
    <message>
        <source>Record has been started.</source>
        <translation>录像已开始。</translation>
    </message>
    <message>
        <source>Record has not been started.</source>
        <translation>录像尚未开始。</translation>
    </message>
    <message>
        <source>This operation is not supported by stream media.</source>
        <translation>流媒体不支持此操作。</translation>
    </message>
    <message>
        <source>The channel is unavailable.</source>
        <translation>该通道不可用。</translation>
    </message>
    <message>
        <source>Do not get to the stream.</source>
        <translation>未获取到码流。</translation>
    </message>
    <message>
        <source>Device does not have picture capability set.</source>
        <translation>设备未设置图片能力。</translation>
    </message>
    <message>
        <source>Construct mail failed.</source>
        <translation>创建邮件失败。</translation>
    </message>
    <message>
        <source>Add accessories failed.</source>
        <translation>添加附件失败。</translation>
    </message>
    <message>
        <source>Send email failed.</source>
        <translation>发送邮件失败。</translation>
    </message>
    <message>
        <source>The mail could not be built.</source>
        <translation>无法生成邮件。</translation>
    </message>
    <message>
        <source>The mail server could not be reached or broke the connection.</source>
        <translation>无法连接邮件服务器，或连接被中断。</translation>
    </message>
    <message>
        <source>No encrypted connection to the mail server could be set up.</source>
        <translation>无法与邮件服务器建立加密连接。</translation>
    </message>
    <message>
        <source>The mail server&apos;s certificate was not accepted.</source>
        <translation>邮件服务器的证书未被接受。</translation>
    </message>
    <message>
        <source>The mail server offers no encryption, so the password was not sent.</source>
        <translation>邮件服务器不提供加密，因此未发送密码。</translation>
    </message>
    <message>
        <source>The mail server refused the login.</source>
        <translation>邮件服务器拒绝了登录。</translation>
    </message>
    <message>
        <source>The mail server refused the mail.</source>
        <translation>邮件服务器拒绝了该邮件。</translation>
    </message>
    <message>
        <source>The mail server did not answer in time.</source>
        <translation>邮件服务器未及时响应。</translation>
    </message>
    <message>
        <source>The sending was cancelled.</source>
        <translation>发送已取消。</translation>
    </message>
    <message>
        <source>The mail server answered: %1</source>
        <translation>邮件服务器回复：%1</translation>
    </message>
    <message>
        <source>The mail could not be sent.</source>
        <translation>无法发送邮件。</translation>
    </message>
    <message>
        <source>Input parameter is invalid.</source>
        <translation>输入参数无效。</translation>
    </message>
    <message>
        <source>Allocate memory failed.</source>
        <translation>分配内存失败。</translation>
    </message>
    <message>
        <source>Open the file failed.</source>
        <translation>打开文件失败。</translation>
    </message>
    <message>
        <source>Create thread or event failed.</source>
        <translation>创建线程或事件失败。</translation>
    </message>
    <message>
        <source>The file data is unknown.</source>
        <translation>文件数据未知。</translation>
    </message>
    <message>
        <source>The number of registration connections or the number of  preview connections exceeds the maximum number of SDK supports.</source>
        <translation>注册连接数或预览连接数超过SDK支持的最大数量。</translation>
    </message>
    <message>
        <source>Read file failed.</source>
        <translation>读取文件失败。</translation>
    </message>
    <message>
        <source>Get file information failed.</source>
        <translation>获取文件信息失败。</translation>
    </message>
    <message>
        <source>No matching file found.</source>
        <translation>未找到匹配的文件。</translation>
    </message>
    <message>
        <source>Can&apos;t move to the specified position.</source>
        <translation>无法定位到指定位置。</translation>
    </message>
    <message>
        <source>Get stream size failed.</source>
        <translation>获取码流大小失败。</translation>
    </message>
    <message>
        <source>Get stream header failed.</source>
        <translation>获取码流头失败。</translation>
    </message>
    <message>
        <source>File dir error.</source>
        <translation>文件目录错误。</translation>
    </message>
    <message>
        <source>No support version.</source>
        <translation>不支持的版本。</translation>
    </message>
    <message>
        <source>Stream media server init loading error.</source>
        <translation>流媒体服务器初始化加载错误。</translation>
    </message>
    <message>
        <source>Stream media server error.</source>
        <translation>流媒体服务器错误。</translation>
    </message>
    <message>
        <source>The session is ended.</source>
        <translation>会话已结束。</translation>
    </message>
    <message>
        <source>The query sql is error.</source>
        <translation>查询SQL语句错误。</translation>
    </message>
    <message>
        <source>The database is locked.</source>
        <translation>数据库已锁定。</translation>
    </message>
    <message>
        <source>Database error.</source>
        <translation>数据库错误。</translation>
    </message>
    <message>
        <source>Reboot stream media server failed.</source>
        <translation>重启流媒体服务器失败。</translation>
    </message>
    <message>
        <source>Get steam media server status failed.</source>
        <translation>获取流媒体服务器状态失败。</translation>
    </message>
    <message>
        <source>Network error.</source>
        <translation>网络错误。</translation>
    </message>
    <message>
        <source>Create an index management object error.</source>
        <translation>创建索引管理对象错误。</translation>
    </message>
    <message>
        <source>The index management object initialization error.</source>
        <translation>索引管理对象初始化错误。</translation>
    </message>
    <message>
        <source>Need to repair the index.</source>
        <translation>需要修复索引。</translation>
    </message>
    <message>
        <source>Disk detection of thread creation error.</source>
        <translation>创建磁盘检测线程错误。</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>磁盘已满。</translation>
    </message>
    <message>
        <source>Not initialized.</source>
        <translation>未初始化。</translation>
    </message>
    <message>
        <source>Frame analysis library error.</source>
        <translation>帧分析库错误。</translation>
    </message>
    <message>
        <source>Video channel in the video.</source>
        <translation>视频通道正在录像。</translation>
    </message>
    <message>
        <source>Video file operation error.</source>
        <translation>录像文件操作错误。</translation>
    </message>
    <message>
        <source>Parameters are incorrect.</source>
        <translation>参数不正确。</translation>
    </message>
    <message>
        <source>This name already exist.</source>
        <translation>该名称已存在。</translation>
    </message>
    <message>
        <source>The space of hard drive is not enough.</source>
        <translation>硬盘空间不足。</translation>
    </message>
    <message>
        <source>Get hard device information failed.</source>
        <translation>获取硬盘设备信息失败。</translation>
    </message>
    <message>
        <source>Can not get enable decode channel!</source>
        <translation>无法获取可用的解码通道！</translation>
    </message>
    <message>
        <source>Some errors occur in Database module</source>
        <translation>数据库模块发生错误</translation>
    </message>
    <message>
        <source>Some errors occur in Information Manager module</source>
        <translation>信息管理模块发生错误</translation>
    </message>
    <message>
        <source>Some errors occur in Playback module</source>
        <translation>回放模块发生错误</translation>
    </message>
    <message>
        <source>Some errors occur in Preview module</source>
        <translation>预览模块发生错误</translation>
    </message>
    <message>
        <source>Some errors occur in Tvwall module</source>
        <translation>电视墙模块发生错误</translation>
    </message>
    <message>
        <source>Some errors occur in Email module</source>
        <translation>邮件模块发生错误</translation>
    </message>
    <message>
        <source>Some errors occur in record module</source>
        <translation>录像模块发生错误</translation>
    </message>
    <message>
        <source>Error code is %1.</source>
        <translation>错误码：%1。</translation>
    </message>
    <message>
        <source>Username and password error. Please check the username or password.</source>
        <translation>用户名或密码错误，请检查用户名或密码。</translation>
    </message>
    <message>
        <source>No privilege. The registered user has no permission to perform the current operation of the device.</source>
        <translation>无权限。注册用户无权执行设备的当前操作。</translation>
    </message>
    <message>
        <source>SDK is uninitialized. Please call the DLK_Init() interface before calling other interfaces.</source>
        <translation>SDK未初始化。请先调用DLK_Init()接口，再调用其他接口。</translation>
    </message>
    <message>
        <source>Channel number error. The device doesn&apos;t have corresponded channel, or this channel has been disabled.</source>
        <translation>通道号错误。设备没有对应的通道，或该通道已被禁用。</translation>
    </message>
    <message>
        <source>The number of users connected to the device exceeds the maximum.</source>
        <translation>连接到设备的用户数超过上限。</translation>
    </message>
    <message>
        <source>Version not match between SDK and device.</source>
        <translation>SDK与设备版本不匹配。</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>连接设备失败。</translation>
    </message>
    <message>
        <source>Failed to send data to the device.</source>
        <translation>向设备发送数据失败。</translation>
    </message>
    <message>
        <source>Failed to receive the data from the device.</source>
        <translation>从设备接收数据失败。</translation>
    </message>
    <message>
        <source>Due to a busy device or network, response to the request timeout.</source>
        <translation>设备或网络繁忙，请求响应超时。</translation>
    </message>
    <message>
        <source>The data transmitted is incorrect. The data send to equipment or received from the device error.</source>
        <translation>传输的数据有误。发送给设备或从设备接收的数据错误。</translation>
    </message>
    <message>
        <source>The called order error.</source>
        <translation>调用顺序错误。</translation>
    </message>
    <message>
        <source>Device command time out.</source>
        <translation>设备命令超时。</translation>
    </message>
    <message>
        <source>Serial port number error. When send data to the serial port, the specified serial port does not exist.</source>
        <translation>串口号错误。向串口发送数据时，指定的串口不存在。</translation>
    </message>
    <message>
        <source>Alarm port number error.</source>
        <translation>报警端口号错误。</translation>
    </message>
    <message>
        <source>Parameter error.</source>
        <translation>参数错误。</translation>
    </message>
    <message>
        <source>Channel is in error status.</source>
        <translation>通道处于错误状态。</translation>
    </message>
    <message>
        <source>There is no hard disk.</source>
        <translation>没有硬盘。</translation>
    </message>
    <message>
        <source>HDD number error. The HDD number does not exist when format the HDD.</source>
        <translation>硬盘号错误。格式化硬盘时指定的硬盘号不存在。</translation>
    </message>
    <message>
        <source>Device hark disk is full.</source>
        <translation>设备硬盘已满。</translation>
    </message>
    <message>
        <source>Device HDD error.</source>
        <translation>设备硬盘错误。</translation>
    </message>
    <message>
        <source>Device doesn&apos;t support this function.</source>
        <translation>设备不支持此功能。</translation>
    </message>
    <message>
        <source>Device is busy. Multi-decoder-dedicated.</source>
        <translation>设备忙，多路解码器专用。</translation>
    </message>
    <message>
        <source>Failed to modify in the device.</source>
        <translation>设备中修改失败。</translation>
    </message>
    <message>
        <source>The password inputting format is not correct.</source>
        <translation>密码输入格式不正确。</translation>
    </message>
    <message>
        <source>Hard disk is formatting, operation cannot be done.</source>
        <translation>硬盘正在格式化，无法执行操作。</translation>
    </message>
    <message>
        <source>Resources allocation error. Device&apos;s memory may be not enough.</source>
        <translation>资源分配错误，设备内存可能不足。</translation>
    </message>
    <message>
        <source>Device operation failed.</source>
        <translation>设备操作失败。</translation>
    </message>
    <message>
        <source>The software failed to capture voice or open audio output while doing voice talk or voice broadcasting.</source>
        <translation>语音对讲或语音广播时，软件采集声音或打开音频输出失败。</translation>
    </message>
    <message>
        <source>Device is doing voice talk  with other client software.</source>
        <translation>设备正在与其他客户端软件进行语音对讲。</translation>
    </message>
    <message>
        <source>Time input is not correct.</source>
        <translation>时间输入不正确。</translation>
    </message>
    <message>
        <source>There is no appointed file when playback.</source>
        <translation>回放时没有指定的文件。</translation>
    </message>
    <message>
        <source>Failed to create a file.</source>
        <translation>创建文件失败。</translation>
    </message>
    <message>
        <source>Failed to open a file.</source>
        <translation>打开文件失败。</translation>
    </message>
    <message>
        <source>The last operation is not finished.</source>
        <translation>上一个操作尚未完成。</translation>
    </message>
    <message>
        <source>Failed to get the current play time.</source>
        <translation>获取当前播放时间失败。</translation>
    </message>
    <message>
        <source>Failed to play.</source>
        <translation>播放失败。</translation>
    </message>
    <message>
        <source>The file input format is not correct.</source>
        <translation>文件输入格式不正确。</translation>
    </message>
    <message>
        <source>The path is error.</source>
        <translation>路径错误。</translation>
    </message>
    <message>
        <source>Resources allocation error. PC&apos;s memory may be not enough.</source>
        <translation>资源分配错误，计算机内存可能不足。</translation>
    </message>
    <message>
        <source>Sound card mode error. The audio play mode in use does not match the one in configuration.</source>
        <translation>声卡模式错误。当前使用的音频播放模式与配置不符。</translation>
    </message>
    <message>
        <source>Buffer is not enough.</source>
        <translation>缓冲区不足。</translation>
    </message>
    <message>
        <source>Failed to establish socket.</source>
        <translation>创建套接字失败。</translation>
    </message>
    <message>
        <source>Failed to set socket.</source>
        <translation>设置套接字失败。</translation>
    </message>
    <message>
        <source>The user does not exist. Registered User ID has written off or not available.</source>
        <translation>用户不存在。注册的用户ID已注销或不可用。</translation>
    </message>
    <message>
        <source>Failed to write on the device&apos;s flash during upgrade.</source>
        <translation>升级时写入设备闪存失败。</translation>
    </message>
    <message>
        <source>Failed to upgrade device.</source>
        <translation>设备升级失败。</translation>
    </message>
    <message>
        <source>The decode card is initialed.</source>
        <translation>解码卡已初始化。</translation>
    </message>
    <message>
        <source>The number of login users has reached the maximum number.</source>
        <translation>登录用户数已达上限。</translation>
    </message>
    <message>
        <source>Failed to get the local PC&apos;s IP or MAC.</source>
        <translation>获取本机IP或MAC地址失败。</translation>
    </message>
    <message>
        <source>The channel of the device did not start coding.</source>
        <translation>设备的该通道未开始编码。</translation>
    </message>
    <message>
        <source>IP address does not match.</source>
        <translation>IP地址不匹配。</translation>
    </message>
    <message>
        <source>MAC address does not match.</source>
        <translation>MAC地址不匹配。</translation>
    </message>
    <message>
        <source>Language mismatch. Language of the firmware does not match the language of the device.</source>
        <translation>语言不匹配。固件的语言与设备的语言不一致。</translation>
    </message>
    <message>
        <source>The number of play channel has reached the maximum number.</source>
        <translation>播放通道数已达上限。</translation>
    </message>
    <message>
        <source>There is no enough space to backup file.</source>
        <translation>没有足够的空间备份文件。</translation>
    </message>
    <message>
        <source>There is no backup device.</source>
        <translation>没有备份设备。</translation>
    </message>
    <message>
        <source>The bits of picture does not match.</source>
        <translation>图片位数不匹配。</translation>
    </message>
    <message>
        <source>The dimension is over 128*256.</source>
        <translation>尺寸超过128*256。</translation>
    </message>
    <message>
        <source>The size of picture is over 100K.</source>
        <translation>图片大小超过100K。</translation>
    </message>
    <message>
        <source>Failed to load to the current directory Player SDK.</source>
        <translation>从当前目录加载播放SDK失败。</translation>
    </message>
    <message>
        <source>Failed to load Cardkit.</source>
        <translation>加载Cardkit失败。</translation>
    </message>
    <message>
        <source>Sound card is used exclusively by other application.</source>
        <translation>声卡被其他应用程序独占。</translation>
    </message>
    <message>
        <source>Failed to join the multicast group.</source>
        <translation>加入组播组失败。</translation>
    </message>
    <message>
        <source>Failed to create log file.</source>
        <translation>创建日志文件失败。</translation>
    </message>
    <message>
        <source>Failed to bind socket.</source>
        <translation>绑定套接字失败。</translation>
    </message>
    <message>
        <source>Socket is closed.</source>
        <translation>套接字已关闭。</translation>
    </message>
    <message>
        <source>The user ID is operating.</source>
        <translation>该用户ID正在操作。</translation>
    </message>
    <message>
        <source>Failed to listen.</source>
        <translation>监听失败。</translation>
    </message>
    <message>
        <source>SDK program exception.</source>
        <translation>SDK程序异常。</translation>
    </message>
    <message>
        <source>Write file failed.</source>
        <translation>写入文件失败。</translation>
    </message>
    <message>
        <source>Formating read-only HDD is forbidden.</source>
        <translation>禁止格式化只读硬盘。</translation>
    </message>
    <message>
        <source>There exist a user with the same name as in the remote user configuration structures.</source>
        <translation>远程用户配置中已存在同名用户。</translation>
    </message>
    <message>
        <source>Device model does not match when importing parameters.</source>
        <translation>导入参数时设备型号不匹配。</translation>
    </message>
    <message>
        <source>The language does not match when importing parameters.</source>
        <translation>导入参数时语言不匹配。</translation>
    </message>
    <message>
        <source>The software version does not match when importing parameter.</source>
        <translation>导入参数时软件版本不匹配。</translation>
    </message>
    <message>
        <source>IP channel isn&apos;t online when previewing.</source>
        <translation>预览时IP通道不在线。</translation>
    </message>
    <message>
        <source>This record file insert the record label to limit.</source>
        <translation>该录像文件的录像标签已达上限。</translation>
    </message>
    <message>
        <source>Existing name.</source>
        <translation>名称已存在。</translation>
    </message>
    <message>
        <source>Number of arrays has reached its limit.</source>
        <translation>阵列数量已达上限。</translation>
    </message>
    <message>
        <source>Number of virtual disks has reached its limit.</source>
        <translation>虚拟磁盘数量已达上限。</translation>
    </message>
    <message>
        <source>Virtual disk slot is full.</source>
        <translation>虚拟磁盘槽位已满。</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is with error status.</source>
        <translation>用于重建阵列的物理磁盘处于错误状态。</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is specified as spare drive.</source>
        <translation>用于重建阵列的物理磁盘被指定为热备盘。</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is not idle.</source>
        <translation>用于重建阵列的物理磁盘不空闲。</translation>
    </message>
    <message>
        <source>Unable to migrate from the current array type to the new array type.</source>
        <translation>无法从当前阵列类型迁移到新阵列类型。</translation>
    </message>
    <message>
        <source>The migration operation has been paused.</source>
        <translation>迁移操作已暂停。</translation>
    </message>
    <message>
        <source>The migration operation has been canceled.</source>
        <translation>迁移操作已取消。</translation>
    </message>
    <message>
        <source>Operation failed! Please delete the virtual disk existed in the array first.</source>
        <translation>操作失败！请先删除阵列中已存在的虚拟磁盘。</translation>
    </message>
    <message>
        <source>Target physical disk is part of the virtual disk and is functional.</source>
        <translation>目标物理磁盘属于虚拟磁盘且工作正常。</translation>
    </message>
    <message>
        <source>Specified physical disk is assigned to a virtual disk.</source>
        <translation>指定的物理磁盘已分配给虚拟磁盘。</translation>
    </message>
    <message>
        <source>Number of physical disks doesn&apos;t fit the specified RAID level.</source>
        <translation>物理磁盘数量与指定的RAID级别不符。</translation>
    </message>
    <message>
        <source>Specified virtual disk is functional.</source>
        <translation>指定的虚拟磁盘工作正常。</translation>
    </message>
    <message>
        <source>BGA is running.</source>
        <translation>后台任务（BGA）正在运行。</translation>
    </message>
    <message>
        <source>Can not create virtual disk with ATAPI drive.</source>
        <translation>不能使用ATAPI驱动器创建虚拟磁盘。</translation>
    </message>
    <message>
        <source>Migration is not necessary.</source>
        <translation>无需迁移。</translation>
    </message>
    <message>
        <source>Physical disks are not of the same type.</source>
        <translation>物理磁盘类型不一致。</translation>
    </message>
    <message>
        <source>No virtual disk exist on the specified array.</source>
        <translation>指定阵列上不存在虚拟磁盘。</translation>
    </message>
    <message>
        <source>Disk space is too small to be assigned as spare drive.</source>
        <translation>磁盘空间太小，无法指定为热备盘。</translation>
    </message>
    <message>
        <source>Disk is already assigned as a spare drive for an array.</source>
        <translation>该磁盘已被指定为阵列的热备盘。</translation>
    </message>
    <message>
        <source>Disk is missing from an array.</source>
        <translation>阵列中缺少磁盘。</translation>
    </message>
    <message>
        <source>The name is empty.</source>
        <translation>名称为空。</translation>
    </message>
    <message>
        <source>Parameters Error.</source>
        <translation>参数错误。</translation>
    </message>
    <message>
        <source>The physical disk is not available.</source>
        <translation>物理磁盘不可用。</translation>
    </message>
    <message>
        <source>The array is not available.</source>
        <translation>阵列不可用。</translation>
    </message>
    <message>
        <source>The physical disk number is wrong.</source>
        <translation>物理磁盘号错误。</translation>
    </message>
    <message>
        <source>The size of virtual disk is too small.</source>
        <translation>虚拟磁盘容量太小。</translation>
    </message>
    <message>
        <source>Not existed.</source>
        <translation>不存在。</translation>
    </message>
    <message>
        <source>The operation is not valid.</source>
        <translation>操作无效。</translation>
    </message>
    <message>
        <source>The array doesn&apos;t work in normal status.</source>
        <translation>阵列未处于正常状态。</translation>
    </message>
    <message>
        <source>The device node of the virtual disk doesn&apos;t exist.</source>
        <translation>虚拟磁盘的设备节点不存在。</translation>
    </message>
    <message>
        <source>No more slot can be added.</source>
        <translation>无法再添加槽位。</translation>
    </message>
    <message>
        <source>No virtual disk for the array.</source>
        <translation>该阵列没有虚拟磁盘。</translation>
    </message>
    <message>
        <source>Invalid slot for the virtual disk.</source>
        <translation>虚拟磁盘槽位无效。</translation>
    </message>
    <message>
        <source>No enough space.</source>
        <translation>空间不足。</translation>
    </message>
    <message>
        <source>Only the array in the normal status can be moved.</source>
        <translation>只有正常状态的阵列才能迁移。</translation>
    </message>
    <message>
        <source>Disk re-scanning or safe removing.</source>
        <translation>磁盘正在重新扫描或安全移除。</translation>
    </message>
    <message>
        <source>The array with size bigger than 16T is not supported.</source>
        <translation>不支持容量大于16T的阵列。</translation>
    </message>
    <message>
        <source>Not enough permissions.</source>
        <translation>权限不足。</translation>
    </message>
    <message>
        <source>Super User</source>
        <translation>超级用户</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>管理员</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>操作员</translation>
    </message>
    <message>
        <source>Cannot find the user manual.</source>
        <translation>找不到用户手册。</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>用户登录</translation>
    </message>
    <message>
        <source>Database is being upgraded.</source>
        <translation>数据库正在升级。</translation>
    </message>
    <message>
        <source>Vantic</source>
        <translation>Vantic</translation>
    </message>
    <message>
        <source>Client is already running.</source>
        <translation>客户端已在运行。</translation>
    </message>
    <message>
        <source>Display resolution less than 1024*768,are you sure to start the program?</source>
        <translation>显示器分辨率低于1024*768，确定要启动程序吗？</translation>
    </message>
    <message>
        <source>User Logout</source>
        <translation>用户注销</translation>
    </message>
    <message>
        <source>Initializing parameters,Please wait...</source>
        <translation>正在初始化参数，请稍候...</translation>
    </message>
    <message>
        <source>Restore State...</source>
        <translation>正在恢复状态...</translation>
    </message>
    <message>
        <source>Database disk image is malformed, try to repair.</source>
        <translation>数据库磁盘映像格式错误，正在尝试修复。</translation>
    </message>
    <message>
        <source>Take effect after reboot.</source>
        <translation>重启后生效。</translation>
    </message>
    <message>
        <source>No email privilege.</source>
        <translation>无邮件权限。</translation>
    </message>
    <message>
        <source>Remote Capture</source>
        <translation>远程抓图</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>远程开始录像</translation>
    </message>
    <message>
        <source>Remote Stop Recording</source>
        <translation>远程停止录像</translation>
    </message>
    <message>
        <source>Only support the Remote Recording Files query within one day period.</source>
        <translation>仅支持查询一天以内的远程录像文件。</translation>
    </message>
    <message>
        <source>Device not support NTP config.</source>
        <translation>设备不支持NTP配置。</translation>
    </message>
    <message>
        <source>Device not support Email config.</source>
        <translation>设备不支持邮件配置。</translation>
    </message>
    <message>
        <source>Device not support DDNS config.</source>
        <translation>设备不支持DDNS配置。</translation>
    </message>
    <message>
        <source>Device not support Wifi config.</source>
        <translation>设备不支持Wi-Fi配置。</translation>
    </message>
    <message>
        <source>Device not support Ftp config.</source>
        <translation>设备不支持FTP配置。</translation>
    </message>
    <message>
        <source>Device not support SNMP config.</source>
        <translation>设备不支持SNMP配置。</translation>
    </message>
    <message>
        <source>General Param Configuration</source>
        <translation>常规参数配置</translation>
    </message>
    <message>
        <source>Scale Param Configuration</source>
        <translation>缩放参数配置</translation>
    </message>
    <message>
        <source>Synchronous Param Configuration</source>
        <translation>同步参数配置</translation>
    </message>
    <message>
        <source>Menu Output Mode Param Configuration</source>
        <translation>菜单输出模式参数配置</translation>
    </message>
    <message>
        <source>Channel Param Configuration</source>
        <translation>通道参数配置</translation>
    </message>
    <message>
        <source>Net Param Configuration</source>
        <translation>网络参数配置</translation>
    </message>
    <message>
        <source>NTP Param Configuration</source>
        <translation>NTP参数配置</translation>
    </message>
    <message>
        <source>Email Param Configuration</source>
        <translation>邮件参数配置</translation>
    </message>
    <message>
        <source>DDNS Param Configuration</source>
        <translation>DDNS参数配置</translation>
    </message>
    <message>
        <source>WIFI Param Configuration</source>
        <translation>Wi-Fi参数配置</translation>
    </message>
    <message>
        <source>RTSP Param Configuration</source>
        <translation>RTSP参数配置</translation>
    </message>
    <message>
        <source>Alarm Out Param Configuration</source>
        <translation>报警输出参数配置</translation>
    </message>
    <message>
        <source>Alarm Out Holiday Param Configuration</source>
        <translation>报警输出假日参数配置</translation>
    </message>
    <message>
        <source>Alarm In Param Configuration</source>
        <translation>报警输入参数配置</translation>
    </message>
    <message>
        <source>Alarm In Holiday Param Configuration</source>
        <translation>报警输入假日参数配置</translation>
    </message>
    <message>
        <source>User Param Configuration</source>
        <translation>用户参数配置</translation>
    </message>
    <message>
        <source>HDD Param Configuration</source>
        <translation>硬盘参数配置</translation>
    </message>
    <message>
        <source>NFS Param Configuration</source>
        <translation>NFS参数配置</translation>
    </message>
    <message>
        <source>HDD Group Param Configuration</source>
        <translation>硬盘组参数配置</translation>
    </message>
    <message>
        <source>HDD Quota Configuration</source>
        <translation>硬盘配额配置</translation>
    </message>
    <message>
        <source>Exception Param Configuration</source>
        <translation>异常参数配置</translation>
    </message>
    <message>
        <source>Holiday Param Configuration</source>
        <translation>假日参数配置</translation>
    </message>
    <message>
        <source>Other Param Configuration</source>
        <translation>其他参数配置</translation>
    </message>
    <message>
        <source>Zero Channel Param Configuration</source>
        <translation>零通道参数配置</translation>
    </message>
    <message>
        <source>Remote File Query</source>
        <translation>远程文件查询</translation>
    </message>
    <message>
        <source>Remote SnapshotFile Query</source>
        <translation>远程抓图文件查询</translation>
    </message>
    <message>
        <source>No Import Configuration File privilege.</source>
        <translation>无导入配置文件权限。</translation>
    </message>
    <message>
        <source>No Export Configuration File privilege.</source>
        <translation>无导出配置文件权限。</translation>
    </message>
    <message>
        <source>User number already achieved maximum.</source>
        <translation>用户数量已达上限。</translation>
    </message>
    <message>
        <source>Can not delete administrator.</source>
        <translation>不能删除管理员。</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>已锁定</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>未锁定</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>报警输入</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>报警输出</translation>
    </message>
    <message>
        <source>Motion Detection Starts</source>
        <translation>移动侦测开始</translation>
    </message>
    <message>
        <source>Motion Detection Stops</source>
        <translation>移动侦测结束</translation>
    </message>
    <message>
        <source>Video Tampering Starts</source>
        <translation>视频遮挡开始</translation>
    </message>
    <message>
        <source>Video Tampering Stops</source>
        <translation>视频遮挡结束</translation>
    </message>
    <message>
        <source>VCA Alarm Starts</source>
        <translation>智能分析报警开始</translation>
    </message>
    <message>
        <source>VCA Alarm Stops</source>
        <translation>智能分析报警结束</translation>
    </message>
    <message>
        <source>ITS Alarm Starts</source>
        <translation>智能交通报警开始</translation>
    </message>
    <message>
        <source>ITS Alarm Stops</source>
        <translation>智能交通报警结束</translation>
    </message>
    <message>
        <source>Wireless Alarm Starts</source>
        <translation>无线报警开始</translation>
    </message>
    <message>
        <source>Wireless Alarm Stops</source>
        <translation>无线报警结束</translation>
    </message>
    <message>
        <source>Pir Alarm Starts</source>
        <translation>PIR报警开始</translation>
    </message>
    <message>
        <source>Pir Alarm Stops</source>
        <translation>PIR报警结束</translation>
    </message>
    <message>
        <source>Emergency Alarm Starts</source>
        <translation>紧急报警开始</translation>
    </message>
    <message>
        <source>Emergency Alarm Stops</source>
        <translation>紧急报警结束</translation>
    </message>
    <message>
        <source>IP Channel Alarm Starts</source>
        <translation>IP通道报警开始</translation>
    </message>
    <message>
        <source>IP Channel Alarm Stops</source>
        <translation>IP通道报警结束</translation>
    </message>
    <message>
        <source>Intelligent Device Exception</source>
        <translation>智能设备异常</translation>
    </message>
    <message>
        <source>Custom Device Operation</source>
        <translation>自定义设备操作</translation>
    </message>
    <message>
        <source>Video Lost</source>
        <translation>视频丢失</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>非法访问</translation>
    </message>
    <message>
        <source>HDD Full</source>
        <translation>硬盘满</translation>
    </message>
    <message>
        <source>HDD Fault</source>
        <translation>硬盘故障</translation>
    </message>
    <message>
        <source>DCD Lost</source>
        <translation>DCD丢失</translation>
    </message>
    <message>
        <source>IP Address Conflict</source>
        <translation>IP地址冲突</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>网络断开</translation>
    </message>
    <message>
        <source>Record Fault</source>
        <translation>录像故障</translation>
    </message>
    <message>
        <source>IPC Link Disconnect</source>
        <translation>IPC连接断开</translation>
    </message>
    <message>
        <source>Video Input Exception</source>
        <translation>视频输入异常</translation>
    </message>
    <message>
        <source>IPC Address Conflict</source>
        <translation>IPC地址冲突</translation>
    </message>
    <message>
        <source>Capture Error</source>
        <translation>抓图异常</translation>
    </message>
    <message>
        <source>Video Out Standard Mismatch</source>
        <translation>视频输出制式不匹配</translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch</source>
        <translation>输入/录像分辨率不匹配</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>开机</translation>
    </message>
    <message>
        <source>Trun Off</source>
        <translation>关机</translation>
    </message>
    <message>
        <source>Illegal Shutdown</source>
        <translation>非法关机</translation>
    </message>
    <message>
        <source>Local Reboot Device</source>
        <translation>本地重启设备</translation>
    </message>
    <message>
        <source>Local Login</source>
        <translation>本地登录</translation>
    </message>
    <message>
        <source>Local Logout</source>
        <translation>本地注销</translation>
    </message>
    <message>
        <source>Local Settings</source>
        <translation>本地配置</translation>
    </message>
    <message>
        <source>Local Playback by File</source>
        <translation>本地按文件回放</translation>
    </message>
    <message>
        <source>Local Playback by Time</source>
        <translation>本地按时间回放</translation>
    </message>
    <message>
        <source>Local Start Recording</source>
        <translation>本地开始录像</translation>
    </message>
    <message>
        <source>Local Stop Recording</source>
        <translation>本地停止录像</translation>
    </message>
    <message>
        <source>Local PTZ Control</source>
        <translation>本地PTZ控制</translation>
    </message>
    <message>
        <source>Local Preview</source>
        <translation>本地预览</translation>
    </message>
    <message>
        <source>Local Configuration Time</source>
        <translation>本地配置时间</translation>
    </message>
    <message>
        <source>Local Upgrade</source>
        <translation>本地升级</translation>
    </message>
    <message>
        <source>Local Export Recording Files</source>
        <translation>本地导出录像文件</translation>
    </message>
    <message>
        <source>Local Formating HDD</source>
        <translation>本地格式化硬盘</translation>
    </message>
    <message>
        <source>Local Export Config File</source>
        <translation>本地导出配置文件</translation>
    </message>
    <message>
        <source>Local Import Config File</source>
        <translation>本地导入配置文件</translation>
    </message>
    <message>
        <source>Local Backup File</source>
        <translation>本地备份文件</translation>
    </message>
    <message>
        <source>Local Lock Recording Files</source>
        <translation>本地锁定录像文件</translation>
    </message>
    <message>
        <source>Local Unlock Recording Files</source>
        <translation>本地解锁录像文件</translation>
    </message>
    <message>
        <source>Manually Clear and Trigger Alarm Locally</source>
        <translation>本地手动清除和触发报警</translation>
    </message>
    <message>
        <source>Local Add IPC</source>
        <translation>本地添加IPC</translation>
    </message>
    <message>
        <source>Local Delete IPC</source>
        <translation>本地删除IPC</translation>
    </message>
    <message>
        <source>Local Configure IPC</source>
        <translation>本地配置IPC</translation>
    </message>
    <message>
        <source>Local Start Backup</source>
        <translation>本地开始备份</translation>
    </message>
    <message>
        <source>Local Stop Backup</source>
        <translation>本地停止备份</translation>
    </message>
    <message>
        <source>Local Backup Start Time</source>
        <translation>本地备份开始时间</translation>
    </message>
    <message>
        <source>Local Backup End Time</source>
        <translation>本地备份结束时间</translation>
    </message>
    <message>
        <source>Add Local Net Disk</source>
        <translation>本地添加网络硬盘</translation>
    </message>
    <message>
        <source>Delete Local Net Disk</source>
        <translation>本地删除网络硬盘</translation>
    </message>
    <message>
        <source>Configure Local Net Disk</source>
        <translation>本地配置网络硬盘</translation>
    </message>
    <message>
        <source>Local Operation: Restore Password</source>
        <translation>本地操作：恢复密码</translation>
    </message>
    <message>
        <source>Remote Login</source>
        <translation>远程登录</translation>
    </message>
    <message>
        <source>Remote Logout</source>
        <translation>远程注销</translation>
    </message>
    <message>
        <source>Stop Start Recording</source>
        <translation>停止已开始的录像</translation>
    </message>
    <message>
        <source>Establish Transparent Channel</source>
        <translation>建立透明通道</translation>
    </message>
    <message>
        <source>Disconnect Transparent Channel</source>
        <translation>断开透明通道</translation>
    </message>
    <message>
        <source>Get Parameters Remotely</source>
        <translation>远程获取参数</translation>
    </message>
    <message>
        <source>Set Parameters Remotely</source>
        <translation>远程设置参数</translation>
    </message>
    <message>
        <source>Get Status Remotely</source>
        <translation>远程获取状态</translation>
    </message>
    <message>
        <source>Arm Software Remotely</source>
        <translation>远程布防</translation>
    </message>
    <message>
        <source>Disarm Software Remotely</source>
        <translation>远程撤防</translation>
    </message>
    <message>
        <source>Remote Reboot</source>
        <translation>远程重启</translation>
    </message>
    <message>
        <source>Voice Talking Starts</source>
        <translation>对讲开始</translation>
    </message>
    <message>
        <source>Voice Talking Ends</source>
        <translation>对讲结束</translation>
    </message>
    <message>
        <source>Remote Upgrade</source>
        <translation>远程升级</translation>
    </message>
    <message>
        <source>Playback by File Remotely</source>
        <translation>远程按文件回放</translation>
    </message>
    <message>
        <source>Playback by Time Remotely</source>
        <translation>远程按时间回放</translation>
    </message>
    <message>
        <source>PTZ Control Remotely</source>
        <translation>远程PTZ控制</translation>
    </message>
    <message>
        <source>Remote Format HDD</source>
        <translation>远程格式化硬盘</translation>
    </message>
    <message>
        <source>Remote Shutdown</source>
        <translation>远程关机</translation>
    </message>
    <message>
        <source>Remote Lock File</source>
        <translation>远程锁定文件</translation>
    </message>
    <message>
        <source>Remote Unlock File</source>
        <translation>远程解锁文件</translation>
    </message>
    <message>
        <source>Remote Export Config File</source>
        <translation>远程导出配置文件</translation>
    </message>
    <message>
        <source>Remote Import Config File</source>
        <translation>远程导入配置文件</translation>
    </message>
    <message>
        <source>Export Recording Files Remotely</source>
        <translation>远程导出录像文件</translation>
    </message>
    <message>
        <source>Remote Manual Alarm</source>
        <translation>远程手动报警</translation>
    </message>
    <message>
        <source>Remote Add IPC</source>
        <translation>远程添加IPC</translation>
    </message>
    <message>
        <source>Remote Delete IPC</source>
        <translation>远程删除IPC</translation>
    </message>
    <message>
        <source>Remote Configure IPC</source>
        <translation>远程配置IPC</translation>
    </message>
    <message>
        <source>Intelligent LIB Restart</source>
        <translation>智能库重启</translation>
    </message>
    <message>
        <source>Add Net Disk Remotely</source>
        <translation>远程添加网络硬盘</translation>
    </message>
    <message>
        <source>Delete Net Disk Remotely</source>
        <translation>远程删除网络硬盘</translation>
    </message>
    <message>
        <source>Configure Net Disk Remotely</source>
        <translation>远程配置网络硬盘</translation>
    </message>
    <message>
        <source>Local Operation: Export Picture File</source>
        <translation>本地操作：导出图片文件</translation>
    </message>
    <message>
        <source>Remote Operation: Export Picture File</source>
        <translation>远程操作：导出图片文件</translation>
    </message>
    <message>
        <source>Local Set Auto-Rebuild</source>
        <translation>本地设置自动重建</translation>
    </message>
    <message>
        <source>Local Config Hot-Spare Disk</source>
        <translation>本地配置热备磁盘</translation>
    </message>
    <message>
        <source>Local Create Array</source>
        <translation>本地创建阵列</translation>
    </message>
    <message>
        <source>Local Delete Array</source>
        <translation>本地删除阵列</translation>
    </message>
    <message>
        <source>Local Migrate Array</source>
        <translation>本地迁移阵列</translation>
    </message>
    <message>
        <source>Local Rebuild Array</source>
        <translation>本地重建阵列</translation>
    </message>
    <message>
        <source>Local Quick Config</source>
        <translation>本地一键配置</translation>
    </message>
    <message>
        <source>Local Create Virtual Disk</source>
        <translation>本地创建虚拟磁盘</translation>
    </message>
    <message>
        <source>Local Delete Virtual Disk</source>
        <translation>本地删除虚拟磁盘</translation>
    </message>
    <message>
        <source>Local Repair Virtual Disk</source>
        <translation>本地修复虚拟磁盘</translation>
    </message>
    <message>
        <source>Local Expand Virtual Disk</source>
        <translation>本地扩展虚拟磁盘</translation>
    </message>
    <message>
        <source>Local RAID Adapter Upgrade</source>
        <translation>本地RAID卡升级</translation>
    </message>
    <message>
        <source>Remote Set Auto-Rebuild</source>
        <translation>远程设置自动重建</translation>
    </message>
    <message>
        <source>Remote Config Hot-Spare Disk</source>
        <translation>远程配置热备磁盘</translation>
    </message>
    <message>
        <source>Remote Create Array</source>
        <translation>远程创建阵列</translation>
    </message>
    <message>
        <source>Remote Delete Array</source>
        <translation>远程删除阵列</translation>
    </message>
    <message>
        <source>Remote Migrate Array</source>
        <translation>远程迁移阵列</translation>
    </message>
    <message>
        <source>Remote Rebuild Array</source>
        <translation>远程重建阵列</translation>
    </message>
    <message>
        <source>Remote Quick Config</source>
        <translation>远程一键配置</translation>
    </message>
    <message>
        <source>Remote Create Virtual Disk</source>
        <translation>远程创建虚拟磁盘</translation>
    </message>
    <message>
        <source>Remote Delete Virtual Disk</source>
        <translation>远程删除虚拟磁盘</translation>
    </message>
    <message>
        <source>Remote Repair Virtual Disk</source>
        <translation>远程修复虚拟磁盘</translation>
    </message>
    <message>
        <source>Remote Expand Virtual Disk</source>
        <translation>远程扩展虚拟磁盘</translation>
    </message>
    <message>
        <source>Remote RAID Adapter Upgrade</source>
        <translation>远程RAID卡升级</translation>
    </message>
    <message>
        <source>Local Operation: Start Capture</source>
        <translation>本地操作：开始抓图</translation>
    </message>
    <message>
        <source>Local Operation: Stop Capture</source>
        <translation>本地操作：停止抓图</translation>
    </message>
    <message>
        <source>Local Operation: Operate Label</source>
        <translation>本地操作：标签操作</translation>
    </message>
    <message>
        <source>Remote Operation: Start Capture</source>
        <translation>远程操作：开始抓图</translation>
    </message>
    <message>
        <source>Remote Operation: Stop Capture</source>
        <translation>远程操作：停止抓图</translation>
    </message>
    <message>
        <source>Remote Operation: Operate Tag</source>
        <translation>远程操作：标签操作</translation>
    </message>
    <message>
        <source>HDD Information</source>
        <translation>硬盘信息</translation>
    </message>
    <message>
        <source>SMART Information</source>
        <translation>SMART信息</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>开始录像</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>停止录像</translation>
    </message>
    <message>
        <source>Recording Timeout</source>
        <translation>录像超时</translation>
    </message>
    <message>
        <source>Device Connect the front-end(IPC,etc.)</source>
        <translation>设备连接前端（IPC等）</translation>
    </message>
    <message>
        <source>Device Disconnect the front-end(IPC,etc.)</source>
        <translation>设备断开前端（IPC等）</translation>
    </message>
    <message>
        <source>Network HDD Information</source>
        <translation>网络硬盘信息</translation>
    </message>
    <message>
        <source>Raid Information</source>
        <translation>RAID信息</translation>
    </message>
    <message>
        <source>Start Capture</source>
        <translation>开始抓图</translation>
    </message>
    <message>
        <source>Stop Capture</source>
        <translation>停止抓图</translation>
    </message>
    <message>
        <source>Delete Expired Picture Files</source>
        <translation>删除过期图片文件</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>报警</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>异常</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Holiday date error!</source>
        <translation>假日日期错误！</translation>
    </message>
    <message>
        <source>The start time should be earlier than  end time.</source>
        <translation>开始时间应早于结束时间。</translation>
    </message>
    <message>
        <source>The time cross.</source>
        <translation>时间段交叉。</translation>
    </message>
    <message>
        <source>Test Email successful.</source>
        <translation>测试邮件发送成功。</translation>
    </message>
    <message>
        <source>Please select backup device.</source>
        <translation>请选择备份设备。</translation>
    </message>
    <message>
        <source>Backup is complete.</source>
        <translation>备份完成。</translation>
    </message>
    <message>
        <source>Remote SnapshotFile Backup</source>
        <translation>远程抓图文件备份</translation>
    </message>
    <message>
        <source>Remote File Backup</source>
        <translation>远程文件备份</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>保存成功。</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>重启成功。</translation>
    </message>
    <message>
        <source>Digital Channels number already achieved maximum.</source>
        <translation>数字通道数量已达上限。</translation>
    </message>
    <message>
        <source>The start time should be earlier than end time.</source>
        <translation>开始时间应早于结束时间。</translation>
    </message>
    <message>
        <source>No file found!</source>
        <translation>未找到文件！</translation>
    </message>
    <message>
        <source>Start 3D position failed.</source>
        <translation>启动3D定位失败。</translation>
    </message>
    <message>
        <source>Start recording failed.</source>
        <translation>开始录像失败。</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>打开声音失败。</translation>
    </message>
    <message>
        <source>The disk free space is not enough for recording.</source>
        <translation>磁盘剩余空间不足，无法录像。</translation>
    </message>
    <message>
        <source>Please select the physical disk.</source>
        <translation>请选择物理磁盘。</translation>
    </message>
    <message>
        <source>Array start to migrate, during the migrate process please do not pull out the physical disks.After migration completes, please reboot the device.</source>
        <translation>阵列开始迁移，迁移过程中请勿拔出物理磁盘。迁移完成后请重启设备。</translation>
    </message>
    <message>
        <source>Global Spare Disk</source>
        <translation>全局热备磁盘</translation>
    </message>
    <message>
        <source>Array Spare Disk</source>
        <translation>阵列热备磁盘</translation>
    </message>
    <message>
        <source>Raid Disk</source>
        <translation>RAID磁盘</translation>
    </message>
    <message>
        <source>General</source>
        <translation>普通盘</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>在线</translation>
    </message>
    <message>
        <source>Disk Lost</source>
        <translation>磁盘丢失</translation>
    </message>
    <message>
        <source>Out of Line</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>Demotion</source>
        <translation>降级</translation>
    </message>
    <message>
        <source>Sub Normal</source>
        <translation>次正常</translation>
    </message>
    <message>
        <source>Foreign</source>
        <translation>外部</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>已删除</translation>
    </message>
    <message>
        <source>Out off Line</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>No Task</source>
        <translation>无任务</translation>
    </message>
    <message>
        <source>Task Abort</source>
        <translation>任务中止</translation>
    </message>
    <message>
        <source>Task Pause</source>
        <translation>任务暂停</translation>
    </message>
    <message>
        <source>Rebuild</source>
        <translation>重建</translation>
    </message>
    <message>
        <source>Check Consistency and Fix</source>
        <translation>一致性检查并修复</translation>
    </message>
    <message>
        <source>Check Consistency</source>
        <translation>一致性检查</translation>
    </message>
    <message>
        <source>Quick Init</source>
        <translation>快速初始化</translation>
    </message>
    <message>
        <source>Background Init</source>
        <translation>后台初始化</translation>
    </message>
    <message>
        <source>Migrate</source>
        <translation>迁移</translation>
    </message>
    <message>
        <source>Foreground Init</source>
        <translation>前台初始化</translation>
    </message>
    <message>
        <source>Copy Back</source>
        <translation>回拷</translation>
    </message>
    <message>
        <source>Dynamic Decode configuration</source>
        <translation>动态解码配置</translation>
    </message>
    <message>
        <source>Start Cycle Decode</source>
        <translation>开始轮巡解码</translation>
    </message>
    <message>
        <source>Start Dynamic Decode</source>
        <translation>开始动态解码</translation>
    </message>
    <message>
        <source>Stop Dynamic Decode</source>
        <translation>停止动态解码</translation>
    </message>
    <message>
        <source>Stop Cycle Decode</source>
        <translation>停止轮巡解码</translation>
    </message>
    <message>
        <source>Open Decoding Sound</source>
        <translation>打开解码声音</translation>
    </message>
    <message>
        <source>Stop Decoding Sound</source>
        <translation>停止解码声音</translation>
    </message>
    <message>
        <source>The disk holding the application folder &quot;%1&quot; is full: %2 MB free, at least %3 MB are needed.
Free space on it. The client keeps running; the alarms and logs it cannot write are held
and written when there is room.</source>
        <translation>应用程序文件夹“%1”所在的磁盘已满：剩余%2 MB，至少需要%3 MB。
请释放该磁盘的空间。客户端将继续运行；无法写入的报警和日志会暂存，
待空间足够时再写入。</translation>
    </message>
    <message>
        <source>The disk holding the application folder has room again; what was held is written now.</source>
        <translation>应用程序文件夹所在的磁盘已有空间，暂存的内容正在写入。</translation>
    </message>
    <message>
        <source>The device reported an error unknown to the client.</source>
        <translation>设备返回了客户端无法识别的错误。</translation>
    </message>
    <message>
        <source>The device did not finish the search in time.</source>
        <translation>设备未能按时完成搜索。</translation>
    </message>
    <message>
        <source>The search stopped at the most entries the client takes.</source>
        <translation>搜索结果已达客户端可接收的最大条数，搜索已停止。</translation>
    </message>
    <message>
        <source>Please stop download tag first.</source>
        <translation>请先停止下载标签。</translation>
    </message>
    <message>
        <source>Start Remote Playback Record</source>
        <translation>开始远程回放录像</translation>
    </message>
    <message>
        <source>Stop Remote Playback Record</source>
        <translation>停止远程回放录像</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>摄像机：</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>开始时间：</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>结束时间：</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Some device is proceeding voice talk broadcast or voice talk, please stop first.</source>
        <translation>有设备正在进行语音广播或语音对讲，请先停止。</translation>
    </message>
    <message>
        <source>No import Configuration File privilege.</source>
        <translation>无导入配置文件权限。</translation>
    </message>
    <message>
        <source>Remote setting</source>
        <translation>远程配置</translation>
    </message>
    <message numerus="yes">
        <source>%n stored password(s) of devices and servers were sealed under another user account and cannot be read by this one. Enter them again in the device settings; until then those devices cannot log in. The stored passwords stay as they are until then.</source>
        <translation>
            <numerusform>%n 个设备和服务器的已存储密码是在另一个用户帐户下加密的，当前帐户无法读取。请在设备设置中重新输入；在此之前这些设备无法登录。已存储的密码在此之前保持不变。</numerusform>
        </translation>
    </message>
    <message>
        <source>Email send success</source>
        <translation>邮件发送成功</translation>
    </message>
    <message>
        <source>Email send failed</source>
        <translation>邮件发送失败</translation>
    </message>
    <message>
        <source>The e-mail address or account is longer than 63 bytes.</source>
        <translation>邮件地址或帐户超过 63 个字节。</translation>
    </message>
    <message>
        <source>Email send successful.</source>
        <translation>邮件发送成功。</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>正在发送...</translation>
    </message>
    <message>
        <source>These files of the application folder were missing and were put back from the installation:
%1</source>
        <translation>应用程序文件夹中的以下文件缺失，已从安装目录恢复：
%1</translation>
    </message>
    <message>
        <source>These files of the application folder are missing or damaged and could not be put back:
%1
Free space on its disk and start the client again.</source>
        <translation>应用程序文件夹中的以下文件缺失或已损坏，无法恢复：
%1
请释放该磁盘的空间，然后重新启动客户端。</translation>
    </message>
    <message>
        <source>%1 (the file found is kept as %2)</source>
        <translation>%1（找到的文件已保存为 %2）</translation>
    </message>
    <message>
        <source>These files of the application folder differed from the installation&apos;s and were replaced by its copies:
%1</source>
        <translation>应用程序文件夹中的以下文件与安装目录中的不同，已替换为安装目录中的副本：
%1</translation>
    </message>
    <message>
        <source>These files of the application folder were cut short (shorter than the installation&apos;s, or ending in zeros:
a copy stopped by a full disk, or a power loss) and were put back from the installation:
%1</source>
        <translation>应用程序文件夹中的以下文件被截断（比安装目录中的短，或以零结尾：
复制因磁盘已满或断电而中止），已从安装目录恢复：
%1</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; of the application folder is a link to &quot;%2&quot;.
The client writes nothing through it, so these of its files, missing or other than the installation&apos;s, were left as they are:
%3</source>
        <translation>应用程序文件夹中的文件夹“%1”是指向“%2”的链接。
客户端不会通过链接写入任何内容，因此其中缺失或与安装目录不同的以下文件保持原样：
%3</translation>
    </message>
    <message>
        <source>The installation&apos;s own copies of these files are damaged (they do not match its list of shipped files),
so the application folder&apos;s could not be put back from them:
%1
Install the client again.</source>
        <translation>安装目录自身的以下文件副本已损坏（与其发布文件列表不符），
因此无法用它们恢复应用程序文件夹中的文件：
%1
请重新安装客户端。</translation>
    </message>
</context>
<context>
    <name>RightCheck</name>
    <message>
        <source>No preview privilege.</source>
        <translation>无预览权限。</translation>
    </message>
    <message>
        <source>No PTZ control privilege.</source>
        <translation>无PTZ控制权限。</translation>
    </message>
    <message>
        <source>No snapshot privilege.</source>
        <translation>无抓图权限。</translation>
    </message>
    <message>
        <source>No record privilege.</source>
        <translation>无录像权限。</translation>
    </message>
    <message>
        <source>No camera configure privilege.</source>
        <translation>无摄像机配置权限。</translation>
    </message>
    <message>
        <source>No remote playback privilege.</source>
        <translation>无远程回放权限。</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>无远程下载权限。</translation>
    </message>
    <message>
        <source>No playback video file privilege.</source>
        <translation>无回放录像文件权限。</translation>
    </message>
    <message>
        <source>No voice talk privilege.</source>
        <translation>无语音对讲权限。</translation>
    </message>
    <message>
        <source>No synchronize time privilege.</source>
        <translation>无同步时间权限。</translation>
    </message>
    <message>
        <source>No local snapshot file backup privilege.</source>
        <translation>无本地抓图文件备份权限。</translation>
    </message>
    <message>
        <source>No local record file backup privilege.</source>
        <translation>无本地录像文件备份权限。</translation>
    </message>
    <message>
        <source>No audio broadcast privilege.</source>
        <translation>无语音广播权限。</translation>
    </message>
    <message>
        <source>No Emap config privilege.</source>
        <translation>无电子地图配置权限。</translation>
    </message>
    <message>
        <source>Some camera don&apos;t have preview privilege.</source>
        <translation>部分摄像机无预览权限。</translation>
    </message>
    <message>
        <source>Camera don&apos;t have preview privilege.</source>
        <translation>摄像机无预览权限。</translation>
    </message>
</context>
<context>
    <name>SMSConfigUi</name>
    <message>
        <source>Stream Media Server Config</source>
        <translation>流媒体服务器配置</translation>
    </message>
    <message>
        <source>Port Config</source>
        <translation>端口配置</translation>
    </message>
    <message>
        <source>RTSP listen Port:</source>
        <translation>RTSP监听端口：</translation>
    </message>
    <message>
        <source>Private Port:</source>
        <translation>私有端口：</translation>
    </message>
    <message>
        <source>Port pool upper limit:</source>
        <translation>端口池上限：</translation>
    </message>
    <message>
        <source>Port pool lower limit:</source>
        <translation>端口池下限：</translation>
    </message>
    <message>
        <source>Channel Config</source>
        <translation>通道配置</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>组：</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>摄像机：</translation>
    </message>
</context>
<context>
    <name>SMSModel</name>
    <message>
        <source>Nick Name</source>
        <translation>别名</translation>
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
        <translation>全部</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation>假日</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ScheduleFrame</name>
    <message>
        <source>Holiday</source>
        <translation>假日</translation>
    </message>
</context>
<context>
    <name>ScheduleWidget</name>
    <message>
        <source>Template %1</source>
        <translation>模板 %1</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>连续</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>命令</translation>
    </message>
    <message>
        <source>EventCommand</source>
        <translation>事件和命令</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>移动侦测</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>报警</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Templates Select</source>
        <translation>模板选择</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Schedule Capture</source>
        <translation>计划抓图</translation>
    </message>
    <message>
        <source>Event Capture</source>
        <translation>事件抓图</translation>
    </message>
    <message>
        <source>Day Template</source>
        <translation>全天模板</translation>
    </message>
    <message>
        <source>Business Day</source>
        <translation>工作日</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Alarm Template</source>
        <translation>报警模板</translation>
    </message>
    <message>
        <source>Template%1</source>
        <translation>模板%1</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>全部删除</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>复制到</translation>
    </message>
    <message>
        <source>Templates Edit</source>
        <translation>模板编辑</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Template name cannot be empty.</source>
        <translation>模板名称不能为空。</translation>
    </message>
    <message>
        <source>Template name already exist.</source>
        <translation>模板名称已存在。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Schedule template was modified, do you want to save now?</source>
        <translation>计划模板已修改，是否立即保存？</translation>
    </message>
    <message>
        <source>Do you want to change template?</source>
        <translation>是否更换模板？</translation>
    </message>
</context>
<context>
    <name>Starters</name>
    <message>
        <source>starts preview failed.</source>
        <translation>开始预览失败。</translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 playback, stop playback!</source>
        <translation>摄像机%1回放时发生异常，回放已停止！</translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 download, stop download!</source>
        <translation>摄像机%1下载时发生异常，下载已停止！</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>开始远程回放失败！</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>抓图失败。</translation>
    </message>
</context>
<context>
    <name>StatusMoreWidget</name>
    <message>
        <source>User:</source>
        <translation>用户：</translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation>用户类型：</translation>
    </message>
    <message>
        <source>Login Time:</source>
        <translation>登录时间：</translation>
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
        <translation>网络</translation>
    </message>
    <message>
        <source>System resource not enough, all preview will stopped.</source>
        <translation>系统资源不足，将停止所有预览。</translation>
    </message>
</context>
<context>
    <name>StreamComboModel</name>
    <message>
        <source>All Camera</source>
        <translation>所有摄像机</translation>
    </message>
</context>
<context>
    <name>UserModel</name>
    <message>
        <source>Super User</source>
        <translation>超级用户</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>管理员</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>操作员</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>All User</source>
        <translation>所有用户</translation>
    </message>
</context>
<context>
    <name>Vantic</name>
    <message>
        <source>Control
Panel</source>
        <translation>控制面板</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>控制面板</translation>
    </message>
    <message>
        <source>Main
View</source>
        <translation>主预览</translation>
    </message>
    <message>
        <source>Main View</source>
        <translation>主预览</translation>
    </message>
    <message>
        <source>Main View(2)</source>
        <translation>主预览(2)</translation>
    </message>
    <message>
        <source>Main View(3)</source>
        <translation>主预览(3)</translation>
    </message>
    <message>
        <source>Main View(4)</source>
        <translation>主预览(4)</translation>
    </message>
    <message>
        <source>Emap
View</source>
        <translation>电子地图</translation>
    </message>
    <message>
        <source>Emap View</source>
        <translation>电子地图</translation>
    </message>
    <message>
        <source>Event
Search</source>
        <translation>事件搜索</translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation>事件搜索</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>回放</translation>
    </message>
    <message>
        <source>Camera
Import</source>
        <translation>摄像机导入</translation>
    </message>
    <message>
        <source>Camera Import</source>
        <translation>摄像机导入</translation>
    </message>
    <message>
        <source>Local
Log Search</source>
        <translation>本地日志搜索</translation>
    </message>
    <message>
        <source>Local Log Search</source>
        <translation>本地日志搜索</translation>
    </message>
    <message>
        <source>User
Management</source>
        <translation>用户管理</translation>
    </message>
    <message>
        <source>User Management</source>
        <translation>用户管理</translation>
    </message>
    <message>
        <source>Device
Management</source>
        <translation>设备管理</translation>
    </message>
    <message>
        <source>Device Management</source>
        <translation>设备管理</translation>
    </message>
    <message>
        <source>Camera
Configuration</source>
        <translation>摄像机配置</translation>
    </message>
    <message>
        <source>Camera Configuration</source>
        <translation>摄像机配置</translation>
    </message>
    <message>
        <source>System
Option</source>
        <translation>系统配置</translation>
    </message>
    <message>
        <source>System Option</source>
        <translation>系统配置</translation>
    </message>
    <message>
        <source>Alarm
Event</source>
        <translation>报警事件</translation>
    </message>
    <message>
        <source>Alarm Event</source>
        <translation>报警事件</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>停止预览</translation>
    </message>
    <message>
        <source>Start Preview</source>
        <translation>开始预览</translation>
    </message>
    <message>
        <source>Set Armed</source>
        <translation>布防</translation>
    </message>
    <message>
        <source>Set Unarmed</source>
        <translation>撤防</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>PTZ控制</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>Playback Remote File</source>
        <translation>回放远程文件</translation>
    </message>
    <message>
        <source>Download Remote File</source>
        <translation>下载远程文件</translation>
    </message>
    <message>
        <source>Remote Record</source>
        <translation>远程录像</translation>
    </message>
    <message>
        <source>Voice Talk</source>
        <translation>语音对讲</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>同步时间</translation>
    </message>
    <message>
        <source>Backup Local Snapshot File</source>
        <translation>备份本地抓图文件</translation>
    </message>
    <message>
        <source>Backup Local Record File</source>
        <translation>备份本地录像文件</translation>
    </message>
    <message>
        <source>Device Parameter Configuration</source>
        <translation>设备参数配置</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>广播</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>发送邮件</translation>
    </message>
    <message>
        <source>Set Record Schedule</source>
        <translation>设置录像计划</translation>
    </message>
    <message>
        <source>Group Management</source>
        <translation>组管理</translation>
    </message>
    <message>
        <source>Close Software</source>
        <translation>关闭软件</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>本地参数配置</translation>
    </message>
    <message>
        <source>Emap Parameter Configuration</source>
        <translation>电子地图参数配置</translation>
    </message>
    <message>
        <source>Import | Export Configuration File</source>
        <translation>导入 | 导出配置文件</translation>
    </message>
    <message>
        <source>Operator All Logs</source>
        <translation>操作所有日志</translation>
    </message>
    <message>
        <source>Operator All Users</source>
        <translation>操作所有用户</translation>
    </message>
    <message>
        <source>Operate TVwall</source>
        <translation>操作电视墙</translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation>流媒体服务器管理</translation>
    </message>
    <message>
        <source>Stream Media Server</source>
        <translation>流媒体服务器</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>NVR管理</translation>
    </message>
    <message>
        <source>Decoder Management</source>
        <translation>解码器管理</translation>
    </message>
    <message>
        <source>TVwall Parameter Configuration</source>
        <translation>电视墙参数配置</translation>
    </message>
    <message>
        <source>NVR number already achieved maximum.</source>
        <translation>NVR数量已达上限。</translation>
    </message>
    <message>
        <source>NVR
Management</source>
        <translation>NVR管理</translation>
    </message>
    <message>
        <source>Stream Media
Server</source>
        <translation>流媒体服务器</translation>
    </message>
    <message>
        <source>TV
Wall</source>
        <translation>电视墙</translation>
    </message>
    <message>
        <source>TV Wall</source>
        <translation>电视墙</translation>
    </message>
</context>
<context>
    <name>Vantic::CDBExportThread</name>
    <message>
        <source>Failed to export the database, can not operate file. </source>
        <translation>导出数据库失败，无法操作文件。 </translation>
    </message>
    <message>
        <source>Failed to export the database, can not operate dir. </source>
        <translation>导出数据库失败，无法操作目录。 </translation>
    </message>
    <message>
        <source>Failed to export the database, database file does not exist. </source>
        <translation>导出数据库失败，数据库文件不存在。 </translation>
    </message>
    <message>
        <source>Failed to export the database, database file are not operated. </source>
        <translation>导出数据库失败，数据库文件未被操作。 </translation>
    </message>
    <message>
        <source>Failed to export the database, failed to compress database files. Error code: </source>
        <translation>导出数据库失败，压缩数据库文件失败。错误码： </translation>
    </message>
</context>
<context>
    <name>pControlPanelClass</name>
    <message>
        <source>ControlPanelFrame</source>
        <translation>控制面板</translation>
    </message>
</context>
<context>
    <name>CDeviceCallQueue</name>
    <message>
        <source>The device did not answer.</source>
        <translation>设备无应答。</translation>
    </message>
    <message>
        <source>The device is still busy with the cancelled request. Please try again later.</source>
        <translation>设备仍在处理已取消的请求，请稍后再试。</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>已取消。</translation>
    </message>
    <message>
        <source>The device did not answer. The change may still take effect.</source>
        <translation>设备无应答。更改可能仍会生效。</translation>
    </message>
    <message>
        <source>Cancelled before the device answered. The change may still take effect.</source>
        <translation>设备应答前已取消。更改可能仍会生效。</translation>
    </message>
    <message>
        <source>The device is still busy with an earlier request. Nothing was sent.</source>
        <translation>设备仍在处理之前的请求，未发送任何内容。</translation>
    </message>
    <message>
        <source>Cancelled. Nothing was sent to the device.</source>
        <translation>已取消。未向设备发送任何内容。</translation>
    </message>
</context>
<context>
    <name>CDeviceConfig</name>
    <message>
        <source>Login failed!</source>
        <translation>登录失败！</translation>
    </message>
    <message>
        <source>Device Parameters</source>
        <translation>设备参数</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>请稍候...</translation>
    </message>
    <message>
        <source>PTZ Mode</source>
        <translation>PTZ模式</translation>
    </message>
    <message>
        <source>Alarm Box Mode</source>
        <translation>报警盒模式</translation>
    </message>
    <message>
        <source>HDD Fault</source>
        <translation>硬盘故障</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>网络断开</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>非法访问</translation>
    </message>
    <message>
        <source>Pir Alarm</source>
        <translation>PIR报警</translation>
    </message>
    <message>
        <source>Wireless Alarm</source>
        <translation>无线报警</translation>
    </message>
    <message>
        <source>Emergency Alarm</source>
        <translation>紧急报警</translation>
    </message>
    <message>
        <source>Display device information, </source>
        <translation>显示设备信息， </translation>
    </message>
    <message>
        <source>Configure general parameters of device </source>
        <translation>配置设备常规参数 </translation>
    </message>
    <message>
        <source>Configure channel parameters of a device </source>
        <translation>配置设备的通道参数 </translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>正在读取...</translation>
    </message>
    <message>
        <source>Send:%1kbps</source>
        <translation>发送：%1kbps</translation>
    </message>
    <message>
        <source>Rev:%1kbps</source>
        <translation>接收：%1kbps</translation>
    </message>
    <message>
        <source>Save failed, Reason:User ID is error.</source>
        <translation>保存失败，原因：用户ID错误。</translation>
    </message>
    <message>
        <source>Save failed, Reason:No privilege.</source>
        <translation>保存失败，原因：无权限。</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>正在保存...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Save failed! Error item:</source>
        <translation>保存失败！错误项：</translation>
    </message>
    <message>
        <source>IPC Password </source>
        <translation>IPC密码 </translation>
    </message>
    <message>
        <source>IPC NetConfig </source>
        <translation>IPC网络配置 </translation>
    </message>
    <message>
        <source>Channels </source>
        <translation>通道 </translation>
    </message>
    <message>
        <source>General </source>
        <translation>常规 </translation>
    </message>
    <message>
        <source>Scaling parameters,device does not support</source>
        <translation>缩放参数，设备不支持</translation>
    </message>
    <message>
        <source>Scaling parameters</source>
        <translation>缩放参数</translation>
    </message>
    <message>
        <source>Synronous </source>
        <translation>同步 </translation>
    </message>
    <message>
        <source>Custom Protocol Manage</source>
        <translation>自定义协议管理</translation>
    </message>
    <message>
        <source>Poe IP</source>
        <translation>PoE IP</translation>
    </message>
    <message>
        <source>Network </source>
        <translation>网络 </translation>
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
        <translation>夏令时 </translation>
    </message>
    <message>
        <source>Email </source>
        <translation>邮件 </translation>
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
        <translation>硬盘抽帧</translation>
    </message>
    <message>
        <source>DDNS </source>
        <translation>DDNS </translation>
    </message>
    <message>
        <source>Alarm In </source>
        <translation>报警输入 </translation>
    </message>
    <message>
        <source>Alarm Out </source>
        <translation>报警输出 </translation>
    </message>
    <message>
        <source>Other Alarm</source>
        <translation>其他报警</translation>
    </message>
    <message>
        <source>User </source>
        <translation>用户 </translation>
    </message>
    <message>
        <source>HDD </source>
        <translation>硬盘 </translation>
    </message>
    <message>
        <source>eSATA/miniSAS Config </source>
        <translation>eSATA/miniSAS配置 </translation>
    </message>
    <message>
        <source>Storage Mode </source>
        <translation>存储模式 </translation>
    </message>
    <message>
        <source>NFS </source>
        <translation>NFS </translation>
    </message>
    <message>
        <source>HDD Group </source>
        <translation>硬盘组 </translation>
    </message>
    <message>
        <source>HDD Quota </source>
        <translation>硬盘配额 </translation>
    </message>
    <message>
        <source>Exception </source>
        <translation>异常 </translation>
    </message>
    <message>
        <source>Other </source>
        <translation>其他 </translation>
    </message>
    <message>
        <source>Holiday </source>
        <translation>假日 </translation>
    </message>
    <message>
        <source>ZeroCamera</source>
        <translation>零通道摄像机</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
        <translation>保存成功。参数在设备重启后生效，是否立即重启？</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>保存成功。</translation>
    </message>
    <message>
        <source>The parameters will take effect after rebooting device, reboot now?</source>
        <translation>参数在设备重启后生效，是否立即重启？</translation>
    </message>
    <message>
        <source>Save settings successful. Device is rebooting now...</source>
        <translation>保存设置成功，设备正在重启...</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>重启失败！</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Rebooting...</source>
        <translation>正在重启...</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>重启成功。</translation>
    </message>
    <message>
        <source>Device No. range is 1-255.</source>
        <translation>设备编号范围为1～255。</translation>
    </message>
    <message>
        <source>Device name cannot be empty.</source>
        <translation>设备名称不能为空。</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>IP地址不正确。</translation>
    </message>
    <message>
        <source>Device port range is 2000-65535.</source>
        <translation>设备端口范围为2000～65535。</translation>
    </message>
    <message>
        <source>Subnet mask address cannot be empty.</source>
        <translation>子网掩码地址不能为空。</translation>
    </message>
    <message>
        <source>Subnet mask address is not correct.</source>
        <translation>子网掩码地址不正确。</translation>
    </message>
    <message>
        <source>Default gateway cannot be empty.</source>
        <translation>默认网关不能为空。</translation>
    </message>
    <message>
        <source>Default gateway is not correct.</source>
        <translation>默认网关不正确。</translation>
    </message>
    <message>
        <source>Multicast address is not correct.</source>
        <translation>组播地址不正确。</translation>
    </message>
    <message>
        <source>Http port range is 1-65535.</source>
        <translation>HTTP端口范围为1～65535。</translation>
    </message>
    <message>
        <source>Rtsp port range should be 554 or 1024-65535.</source>
        <translation>RTSP端口应为554或1024～65535。</translation>
    </message>
    <message>
        <source>MTU ranges from 500 to 9676.</source>
        <translation>MTU范围为500～9676。</translation>
    </message>
    <message>
        <source>The month of DST start time and end time are the same. Operation failed.</source>
        <translation>夏令时开始时间与结束时间的月份相同，操作失败。</translation>
    </message>
    <message>
        <source>Do you want to exit the modified settings?</source>
        <translation>是否放弃修改的设置并退出？</translation>
    </message>
    <message>
        <source>Do you want to save the modified settings?</source>
        <translation>是否保存修改的设置？</translation>
    </message>
    <message>
        <source>Off Line</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>Wireless Alarm %1</source>
        <translation>无线报警%1</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>本地</translation>
    </message>
    <message>
        <source>Device No. ranges from 1 to 255.</source>
        <translation>设备编号范围为1～255。</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>设备端口范围为2000～65535。</translation>
    </message>
    <message>
        <source>Http port ranges from 1 to 65535.</source>
        <translation>HTTP端口范围为1～65535。</translation>
    </message>
    <message>
        <source>Rtsp port ranges from 1024 to 65535 or 554.</source>
        <translation>RTSP端口范围为1024～65535或554。</translation>
    </message>
    <message>
        <source>10M Half-Dup</source>
        <translation>10M半双工</translation>
    </message>
    <message>
        <source>10M Full-Dup</source>
        <translation>10M全双工</translation>
    </message>
    <message>
        <source>100M Half-Dup</source>
        <translation>100M半双工</translation>
    </message>
    <message>
        <source>100M Full-Dup</source>
        <translation>100M全双工</translation>
    </message>
    <message>
        <source>10M/100M/1000M Auto</source>
        <translation>10M/100M/1000M自适应</translation>
    </message>
    <message>
        <source>1000M Full-Dup</source>
        <translation>1000M全双工</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>常开</translation>
    </message>
    <message>
        <source>NC</source>
        <translation>常闭</translation>
    </message>
    <message>
        <source>5s</source>
        <translation>5秒</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10秒</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30秒</translation>
    </message>
    <message>
        <source>1m</source>
        <translation>1分钟</translation>
    </message>
    <message>
        <source>2m</source>
        <translation>2分钟</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5分钟</translation>
    </message>
    <message>
        <source>10m</source>
        <translation>10分钟</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>HDD Full</source>
        <translation>硬盘满</translation>
    </message>
    <message>
        <source>IP Address Conflict</source>
        <translation>IP地址冲突</translation>
    </message>
    <message>
        <source>Video Out Standard Mismatch</source>
        <translation>视频输出制式不匹配</translation>
    </message>
    <message>
        <source>Video Signal Exception</source>
        <translation>视频信号异常</translation>
    </message>
    <message>
        <source>Record | Capture Exception</source>
        <translation>录像 | 抓图异常</translation>
    </message>
    <message>
        <source>Array Exception</source>
        <translation>阵列异常</translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch</source>
        <translation>输入/录像分辨率不匹配</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>未锁定</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>已锁定</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>移动侦测</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>报警</translation>
    </message>
    <message>
        <source>Alarm | Motion</source>
        <translation>报警 | 移动侦测</translation>
    </message>
    <message>
        <source>Alarm &amp; Motion</source>
        <translation>报警和移动侦测</translation>
    </message>
    <message>
        <source>Continuous Capture</source>
        <translation>连续抓图</translation>
    </message>
    <message>
        <source>PIR Alarm</source>
        <translation>PIR报警</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>Stop Time</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>View</source>
        <translation>查看</translation>
    </message>
    <message>
        <source>By Type</source>
        <translation>按类型</translation>
    </message>
    <message>
        <source>By Time</source>
        <translation>按时间</translation>
    </message>
    <message>
        <source>By Type and Time</source>
        <translation>按类型和时间</translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation>操作时间</translation>
    </message>
    <message>
        <source>Major Type</source>
        <translation>主类型</translation>
    </message>
    <message>
        <source>Minor Type</source>
        <translation>次类型</translation>
    </message>
    <message>
        <source>Remote Operator</source>
        <translation>远程操作员</translation>
    </message>
    <message>
        <source>Local Operator</source>
        <translation>本地操作员</translation>
    </message>
    <message>
        <source>Remote Host Address</source>
        <translation>远程主机地址</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>30m</source>
        <translation>30分钟</translation>
    </message>
    <message>
        <source>60m</source>
        <translation>60分钟</translation>
    </message>
    <message>
        <source>90m</source>
        <translation>90分钟</translation>
    </message>
    <message>
        <source>120m</source>
        <translation>120分钟</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>奇校验</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>偶校验</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>软件</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>硬件</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>控制面板</translation>
    </message>
    <message>
        <source>Transparent Channel</source>
        <translation>透明通道</translation>
    </message>
    <message>
        <source>Open Upgrade File</source>
        <translation>打开升级文件</translation>
    </message>
    <message>
        <source>Upgrade Files</source>
        <translation>升级文件</translation>
    </message>
    <message>
        <source>HDD No.</source>
        <translation>硬盘号</translation>
    </message>
    <message>
        <source>Disk Driver</source>
        <translation>磁盘驱动器</translation>
    </message>
    <message>
        <source>Capacity(MB)</source>
        <translation>容量(MB)</translation>
    </message>
    <message>
        <source>Free Space(MB)</source>
        <translation>剩余空间(MB)</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>HDD Array No.</source>
        <translation>硬盘组号</translation>
    </message>
    <message>
        <source>Attribute</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>优先级</translation>
    </message>
    <message>
        <source> IP Address</source>
        <translation> IP地址</translation>
    </message>
    <message>
        <source> Physical Address</source>
        <translation> 物理地址</translation>
    </message>
    <message>
        <source>%1Kbps</source>
        <translation>%1Kbps</translation>
    </message>
    <message>
        <source>Full Frame</source>
        <translation>全帧率</translation>
    </message>
    <message>
        <source>No Switch</source>
        <translation>不切换</translation>
    </message>
    <message>
        <source>20s</source>
        <translation>20秒</translation>
    </message>
    <message>
        <source>60s</source>
        <translation>60秒</translation>
    </message>
    <message>
        <source>120s</source>
        <translation>120秒</translation>
    </message>
    <message>
        <source>300s</source>
        <translation>300秒</translation>
    </message>
    <message>
        <source>Device port ranges from 0 to 65535.</source>
        <translation>设备端口范围为0～65535。</translation>
    </message>
    <message>
        <source>including device type, channel number, HDD number, etc.</source>
        <translation>包括设备类型、通道数、硬盘数等。</translation>
    </message>
    <message>
        <source>(e.g., device name, device number, etc.).</source>
        <translation>（如设备名称、设备编号等）。</translation>
    </message>
    <message>
        <source>(e.g., enable/disable analog camera, add/modify/delete IP camera, etc.).</source>
        <translation>（如启用/禁用模拟摄像机，添加/修改/删除IP摄像机等）。</translation>
    </message>
    <message>
        <source>Configure network parameters </source>
        <translation>配置网络参数 </translation>
    </message>
    <message>
        <source>(e.g., IP address, port, etc.).</source>
        <translation>（如IP地址、端口等）。</translation>
    </message>
    <message>
        <source>Configure alarm input/output parameters </source>
        <translation>配置报警输入/输出参数 </translation>
    </message>
    <message>
        <source>(e.g., alarm triggered actions, arming schedule of alarm input/output, etc.).</source>
        <translation>（如报警联动方式、报警输入/输出布防计划等）。</translation>
    </message>
    <message>
        <source>Add, modify and delete the user.</source>
        <translation>添加、修改和删除用户。</translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation>为每个用户分配操作权限。</translation>
    </message>
    <message>
        <source>Configure HDD parameters.</source>
        <translation>配置硬盘参数。</translation>
    </message>
    <message>
        <source>Configure the device exception triggered actions for each exception type.</source>
        <translation>为每种异常类型配置设备异常联动方式。</translation>
    </message>
    <message>
        <source>Search and view the record files of a device.</source>
        <translation>搜索并查看设备的录像文件。</translation>
    </message>
    <message>
        <source>Search and view logs.</source>
        <translation>搜索并查看日志。</translation>
    </message>
    <message>
        <source>Configure other parameters. </source>
        <translation>配置其他参数。 </translation>
    </message>
    <message>
        <source>Zero channel settings.</source>
        <translation>零通道设置。</translation>
    </message>
    <message>
        <source>Holiday settings.</source>
        <translation>假日设置。</translation>
    </message>
    <message>
        <source>Network Resource Usage.</source>
        <translation>网络资源使用情况。</translation>
    </message>
    <message>
        <source>Configure ATM parameters.</source>
        <translation>配置ATM参数。</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>异常</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Normal Status</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>未格式化</translation>
    </message>
    <message>
        <source>SMART State</source>
        <translation>SMART状态</translation>
    </message>
    <message>
        <source>Unmatched</source>
        <translation>不匹配</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>休眠</translation>
    </message>
    <message>
        <source>Normal and Scalable</source>
        <translation>常规和可扩展</translation>
    </message>
    <message>
        <source>No HDD Found </source>
        <translation>未找到硬盘 </translation>
    </message>
    <message>
        <source>Active</source>
        <translation>活动</translation>
    </message>
    <message>
        <source>Hibernation</source>
        <translation>休眠</translation>
    </message>
    <message>
        <source>Hibernation Error</source>
        <translation>休眠错误</translation>
    </message>
    <message>
        <source>Formatting HDD </source>
        <translation>正在格式化硬盘 </translation>
    </message>
    <message>
        <source>Read-Write</source>
        <translation>读写</translation>
    </message>
    <message>
        <source>Redundant Disk</source>
        <translation>冗余磁盘</translation>
    </message>
    <message>
        <source>Read-only Disk</source>
        <translation>只读磁盘</translation>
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
        <translation>虚拟磁盘</translation>
    </message>
    <message>
        <source>HDD Group Attribute</source>
        <translation>硬盘组属性</translation>
    </message>
    <message>
        <source>Quota</source>
        <translation>配额</translation>
    </message>
    <message>
        <source>Draw Frame</source>
        <translation>抽帧</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>组</translation>
    </message>
    <message>
        <source>Raid Switch</source>
        <translation>RAID开关</translation>
    </message>
    <message>
        <source>Switch of the raid will take effect after rebooting device and it will close the config window, are you sure you want to continue?</source>
        <translation>切换RAID将在设备重启后生效，并会关闭配置窗口，确定要继续吗？</translation>
    </message>
    <message>
        <source>Failed to save RAID information!</source>
        <translation>保存RAID信息失败！</translation>
    </message>
    <message>
        <source>Delete invalid disks failed.</source>
        <translation>删除无效磁盘失败。</translation>
    </message>
    <message>
        <source>Delete invalid disks successful.</source>
        <translation>删除无效磁盘成功。</translation>
    </message>
    <message>
        <source>Please select one disk at least.</source>
        <translation>请至少选择一块硬盘。</translation>
    </message>
    <message>
        <source>Format HDD</source>
        <translation>格式化硬盘</translation>
    </message>
    <message>
        <source>Are you sure you want to format selected HDD?</source>
        <translation>确定要格式化所选硬盘吗？</translation>
    </message>
    <message>
        <source>Format Completed</source>
        <translation>格式化完成</translation>
    </message>
    <message>
        <source>HDD formatting succeed. This will take effect after rebooting device, reboot now?</source>
        <translation>硬盘格式化成功，设备重启后生效，是否立即重启？</translation>
    </message>
    <message>
        <source>HDD formatting succeed.</source>
        <translation>硬盘格式化成功。</translation>
    </message>
    <message>
        <source>Device not support UPnP config.</source>
        <translation>设备不支持UPnP配置。</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Main CVBS</source>
        <translation>主CVBS</translation>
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
        <translation>摄像机 </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>IP摄像机 </translation>
    </message>
    <message>
        <source>Channel number already achieved maximum.</source>
        <translation>通道数量已达上限。</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>删除通道</translation>
    </message>
    <message>
        <source>Are you sure you want to delete channel?</source>
        <translation>确定要删除通道吗？</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>报警输入</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>报警输出</translation>
    </message>
    <message>
        <source>Motion Detection Starts</source>
        <translation>移动侦测开始</translation>
    </message>
    <message>
        <source>Motion Detection Stops</source>
        <translation>移动侦测结束</translation>
    </message>
    <message>
        <source>Video Tampering Starts</source>
        <translation>视频遮挡开始</translation>
    </message>
    <message>
        <source>Video Tampering Stops</source>
        <translation>视频遮挡结束</translation>
    </message>
    <message>
        <source>Wireless Alarm Starts</source>
        <translation>无线报警开始</translation>
    </message>
    <message>
        <source>Wireless Alarm Stops</source>
        <translation>无线报警结束</translation>
    </message>
    <message>
        <source>Pir Alarm Starts</source>
        <translation>PIR报警开始</translation>
    </message>
    <message>
        <source>Pir Alarm Stops</source>
        <translation>PIR报警结束</translation>
    </message>
    <message>
        <source>Emergency Alarm Starts</source>
        <translation>紧急报警开始</translation>
    </message>
    <message>
        <source>Emergency Alarm Stops</source>
        <translation>紧急报警结束</translation>
    </message>
    <message>
        <source>Intelligent Alarm Starts</source>
        <translation>智能报警开始</translation>
    </message>
    <message>
        <source>Intelligent Alarm Stops</source>
        <translation>智能报警结束</translation>
    </message>
    <message>
        <source>IP Channel Alarm Starts</source>
        <translation>IP通道报警开始</translation>
    </message>
    <message>
        <source>IP Channel Alarm Stops</source>
        <translation>IP通道报警结束</translation>
    </message>
    <message>
        <source>Signal Lost</source>
        <translation>信号丢失</translation>
    </message>
    <message>
        <source>DCD Lost</source>
        <translation>DCD丢失</translation>
    </message>
    <message>
        <source>Record Fault</source>
        <translation>录像故障</translation>
    </message>
    <message>
        <source>IPC Link Disconnect</source>
        <translation>IPC连接断开</translation>
    </message>
    <message>
        <source>Video Input Exception</source>
        <translation>视频输入异常</translation>
    </message>
    <message>
        <source>IP camera has duplicated IP address</source>
        <translation>IP摄像机IP地址重复</translation>
    </message>
    <message>
        <source>Capture Error</source>
        <translation>抓图异常</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>开机</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>关机</translation>
    </message>
    <message>
        <source>Illegal Shutdown</source>
        <translation>非法关机</translation>
    </message>
    <message>
        <source>Local Reboot Device</source>
        <translation>本地重启设备</translation>
    </message>
    <message>
        <source>Local Login</source>
        <translation>本地登录</translation>
    </message>
    <message>
        <source>Local Logout</source>
        <translation>本地注销</translation>
    </message>
    <message>
        <source>Local Settings</source>
        <translation>本地配置</translation>
    </message>
    <message>
        <source>Local Playback by File</source>
        <translation>本地按文件回放</translation>
    </message>
    <message>
        <source>Local Playback by Time</source>
        <translation>本地按时间回放</translation>
    </message>
    <message>
        <source>Local Start Recording</source>
        <translation>本地开始录像</translation>
    </message>
    <message>
        <source>Local Stop Recording</source>
        <translation>本地停止录像</translation>
    </message>
    <message>
        <source>Local PTZ Control</source>
        <translation>本地PTZ控制</translation>
    </message>
    <message>
        <source>Local Preview</source>
        <translation>本地预览</translation>
    </message>
    <message>
        <source>Local Time Configuration</source>
        <translation>本地配置时间</translation>
    </message>
    <message>
        <source>Local Upgrade</source>
        <translation>本地升级</translation>
    </message>
    <message>
        <source>Local Export Recording Files</source>
        <translation>本地导出录像文件</translation>
    </message>
    <message>
        <source>Local Formating HDD</source>
        <translation>本地格式化硬盘</translation>
    </message>
    <message>
        <source>Local Export Config File</source>
        <translation>本地导出配置文件</translation>
    </message>
    <message>
        <source>Local Import Config File</source>
        <translation>本地导入配置文件</translation>
    </message>
    <message>
        <source>Local Backup File</source>
        <translation>本地备份文件</translation>
    </message>
    <message>
        <source>Local Lock Recording Files</source>
        <translation>本地锁定录像文件</translation>
    </message>
    <message>
        <source>Local Unlock Recording Files</source>
        <translation>本地解锁录像文件</translation>
    </message>
    <message>
        <source>Manually Clear and Trigger Alarm Locally</source>
        <translation>本地手动清除和触发报警</translation>
    </message>
    <message>
        <source>Local Add IPC</source>
        <translation>本地添加IPC</translation>
    </message>
    <message>
        <source>Local Delete IPC</source>
        <translation>本地删除IPC</translation>
    </message>
    <message>
        <source>Local Configure IPC</source>
        <translation>本地配置IPC</translation>
    </message>
    <message>
        <source>Local Start Backup</source>
        <translation>本地开始备份</translation>
    </message>
    <message>
        <source>Local Stop Backup</source>
        <translation>本地停止备份</translation>
    </message>
    <message>
        <source>Local Backup Start Time</source>
        <translation>本地备份开始时间</translation>
    </message>
    <message>
        <source>Local Backup End Time</source>
        <translation>本地备份结束时间</translation>
    </message>
    <message>
        <source>Add Local Net Disk</source>
        <translation>本地添加网络硬盘</translation>
    </message>
    <message>
        <source>Delete Local Net Disk</source>
        <translation>本地删除网络硬盘</translation>
    </message>
    <message>
        <source>Configure Local Net Disk</source>
        <translation>本地配置网络硬盘</translation>
    </message>
    <message>
        <source>Local Set Auto-Rebuild</source>
        <translation>本地设置自动重建</translation>
    </message>
    <message>
        <source>Local Config Hot-Spare Disk</source>
        <translation>本地配置热备磁盘</translation>
    </message>
    <message>
        <source>Local Create Array</source>
        <translation>本地创建阵列</translation>
    </message>
    <message>
        <source>Local Delete Array</source>
        <translation>本地删除阵列</translation>
    </message>
    <message>
        <source>Local Migrate Array</source>
        <translation>本地迁移阵列</translation>
    </message>
    <message>
        <source>Local Rebuild Array</source>
        <translation>本地重建阵列</translation>
    </message>
    <message>
        <source>Local Quick Config</source>
        <translation>本地一键配置</translation>
    </message>
    <message>
        <source>Local Create Virtual Disk</source>
        <translation>本地创建虚拟磁盘</translation>
    </message>
    <message>
        <source>Local Delete Virtual Disk</source>
        <translation>本地删除虚拟磁盘</translation>
    </message>
    <message>
        <source>Local Repair Virtual Disk</source>
        <translation>本地修复虚拟磁盘</translation>
    </message>
    <message>
        <source>Local Expand Virtual Disk</source>
        <translation>本地扩展虚拟磁盘</translation>
    </message>
    <message>
        <source>Local RAID Adapter Upgrade</source>
        <translation>本地RAID卡升级</translation>
    </message>
    <message>
        <source>Local Operation: Restore Password</source>
        <translation>本地操作：恢复密码</translation>
    </message>
    <message>
        <source>Local Operation: Export Picture File</source>
        <translation>本地操作：导出图片文件</translation>
    </message>
    <message>
        <source>Local Operation: Start Capture</source>
        <translation>本地操作：开始抓图</translation>
    </message>
    <message>
        <source>Local Operation: Stop Capture</source>
        <translation>本地操作：停止抓图</translation>
    </message>
    <message>
        <source>Local Operation: Operate Label</source>
        <translation>本地操作：标签操作</translation>
    </message>
    <message>
        <source>Remote Login</source>
        <translation>远程登录</translation>
    </message>
    <message>
        <source>Remote Logout</source>
        <translation>远程注销</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>远程开始录像</translation>
    </message>
    <message>
        <source>Stop Start Recording</source>
        <translation>停止已开始的录像</translation>
    </message>
    <message>
        <source>Establish Transparent Channel</source>
        <translation>建立透明通道</translation>
    </message>
    <message>
        <source>Disconnect Transparent Channel</source>
        <translation>断开透明通道</translation>
    </message>
    <message>
        <source>Get Parameters Remotely</source>
        <translation>远程获取参数</translation>
    </message>
    <message>
        <source>Set Parameters Remotely</source>
        <translation>远程设置参数</translation>
    </message>
    <message>
        <source>Get Status Remotely</source>
        <translation>远程获取状态</translation>
    </message>
    <message>
        <source>Arm Software Remotely</source>
        <translation>远程布防</translation>
    </message>
    <message>
        <source>Disarm Software Remotely</source>
        <translation>远程撤防</translation>
    </message>
    <message>
        <source>Remote Reboot</source>
        <translation>远程重启</translation>
    </message>
    <message>
        <source>Voice Talking Starts</source>
        <translation>对讲开始</translation>
    </message>
    <message>
        <source>Voice Talking Ends</source>
        <translation>对讲结束</translation>
    </message>
    <message>
        <source>Remote Upgrade</source>
        <translation>远程升级</translation>
    </message>
    <message>
        <source>Playback by File Remotely</source>
        <translation>远程按文件回放</translation>
    </message>
    <message>
        <source>Playback by Time Remotely</source>
        <translation>远程按时间回放</translation>
    </message>
    <message>
        <source>PTZ Control Remotely</source>
        <translation>远程PTZ控制</translation>
    </message>
    <message>
        <source>Remote Format HDD</source>
        <translation>远程格式化硬盘</translation>
    </message>
    <message>
        <source>Remote Shutdown</source>
        <translation>远程关机</translation>
    </message>
    <message>
        <source>Remote Lock File</source>
        <translation>远程锁定文件</translation>
    </message>
    <message>
        <source>Remote Unlock File</source>
        <translation>远程解锁文件</translation>
    </message>
    <message>
        <source>Remote Export Config File</source>
        <translation>远程导出配置文件</translation>
    </message>
    <message>
        <source>Remote Import Config File</source>
        <translation>远程导入配置文件</translation>
    </message>
    <message>
        <source>Export Recording Files Remotely</source>
        <translation>远程导出录像文件</translation>
    </message>
    <message>
        <source>Remote Manual Alarm</source>
        <translation>远程手动报警</translation>
    </message>
    <message>
        <source>Remote Add IPC</source>
        <translation>远程添加IPC</translation>
    </message>
    <message>
        <source>Remote Delete IPC</source>
        <translation>远程删除IPC</translation>
    </message>
    <message>
        <source>Remote Configure IPC</source>
        <translation>远程配置IPC</translation>
    </message>
    <message>
        <source>Intelligent LIB Restart</source>
        <translation>智能库重启</translation>
    </message>
    <message>
        <source>Add Net Disk Remotely</source>
        <translation>远程添加网络硬盘</translation>
    </message>
    <message>
        <source>Delete Net Disk Remotely</source>
        <translation>远程删除网络硬盘</translation>
    </message>
    <message>
        <source>Configure Net Disk Remotely</source>
        <translation>远程配置网络硬盘</translation>
    </message>
    <message>
        <source>Remote Set Auto-Rebuild</source>
        <translation>远程设置自动重建</translation>
    </message>
    <message>
        <source>Remote Config Hot-Spare Disk</source>
        <translation>远程配置热备磁盘</translation>
    </message>
    <message>
        <source>Remote Create Array</source>
        <translation>远程创建阵列</translation>
    </message>
    <message>
        <source>Remote Delete Array</source>
        <translation>远程删除阵列</translation>
    </message>
    <message>
        <source>Remote Migrate Array</source>
        <translation>远程迁移阵列</translation>
    </message>
    <message>
        <source>Remote Rebuild Array</source>
        <translation>远程重建阵列</translation>
    </message>
    <message>
        <source>Remote Quick Config</source>
        <translation>远程一键配置</translation>
    </message>
    <message>
        <source>Remote Create Virtual Disk</source>
        <translation>远程创建虚拟磁盘</translation>
    </message>
    <message>
        <source>Remote Delete Virtual Disk</source>
        <translation>远程删除虚拟磁盘</translation>
    </message>
    <message>
        <source>Remote Repair Virtual Disk</source>
        <translation>远程修复虚拟磁盘</translation>
    </message>
    <message>
        <source>Remote Expand Virtual Disk</source>
        <translation>远程扩展虚拟磁盘</translation>
    </message>
    <message>
        <source>Remote RAID Adapter Upgrade</source>
        <translation>远程RAID卡升级</translation>
    </message>
    <message>
        <source>Remote Operation: Export Picture File</source>
        <translation>远程操作：导出图片文件</translation>
    </message>
    <message>
        <source>Remote Operation: Start Capture</source>
        <translation>远程操作：开始抓图</translation>
    </message>
    <message>
        <source>Remote Operation: Stop Capture</source>
        <translation>远程操作：停止抓图</translation>
    </message>
    <message>
        <source>Remote Operation: Operate Tag</source>
        <translation>远程操作：标签操作</translation>
    </message>
    <message>
        <source>HDD Information</source>
        <translation>硬盘信息</translation>
    </message>
    <message>
        <source>SMART Information</source>
        <translation>SMART信息</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>开始录像</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>停止录像</translation>
    </message>
    <message>
        <source>Recording Timeout</source>
        <translation>录像超时</translation>
    </message>
    <message>
        <source>Device Connect the front-end(IPC,etc.)</source>
        <translation>设备连接前端（IPC等）</translation>
    </message>
    <message>
        <source>Device Disconnect the front-end(IPC,etc.)</source>
        <translation>设备断开前端（IPC等）</translation>
    </message>
    <message>
        <source>Network HDD Information</source>
        <translation>网络硬盘信息</translation>
    </message>
    <message>
        <source>Raid Information</source>
        <translation>RAID信息</translation>
    </message>
    <message>
        <source>Start Capture</source>
        <translation>开始抓图</translation>
    </message>
    <message>
        <source>Stop Capture</source>
        <translation>停止抓图</translation>
    </message>
    <message>
        <source>Delete Expired Picture Files</source>
        <translation>删除过期图片文件</translation>
    </message>
    <message>
        <source>The start time should be earlier than end time.</source>
        <translation>开始时间应早于结束时间。</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>正在搜索...</translation>
    </message>
    <message>
        <source>No query file privilege.</source>
        <translation>无查询文件权限。</translation>
    </message>
    <message>
        <source>No file found!</source>
        <translation>未找到文件！</translation>
    </message>
    <message>
        <source>No file found.</source>
        <translation>未找到文件。</translation>
    </message>
    <message>
        <source>Query remote snapshot file failed!</source>
        <translation>查询远程抓图文件失败！</translation>
    </message>
    <message>
        <source>No query log privilege.</source>
        <translation>无查询日志权限。</translation>
    </message>
    <message>
        <source>No log found!</source>
        <translation>未找到日志！</translation>
    </message>
    <message>
        <source>Log search failed!</source>
        <translation>日志搜索失败！</translation>
    </message>
    <message>
        <source>No log files can be backed up.</source>
        <translation>没有可备份的日志文件。</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>正在写入...</translation>
    </message>
    <message>
        <source>Backup successful.</source>
        <translation>备份成功。</translation>
    </message>
    <message>
        <source>Open file failed!</source>
        <translation>打开文件失败！</translation>
    </message>
    <message>
        <source>Writing the file failed!</source>
        <translation>写入文件失败！</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>未知错误。</translation>
    </message>
    <message>
        <source>bonding:</source>
        <translation>绑定：</translation>
    </message>
    <message>
        <source>LAN1:</source>
        <translation>LAN1：</translation>
    </message>
    <message>
        <source> Mbps</source>
        <translation> Mbps</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>重启</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot device?</source>
        <translation>确定要重启设备吗？</translation>
    </message>
    <message>
        <source>No device reboot privilege.</source>
        <translation>无设备重启权限。</translation>
    </message>
    <message>
        <source>Reboot failed.</source>
        <translation>重启失败。</translation>
    </message>
    <message>
        <source>Reset Device</source>
        <translation>恢复设备默认参数</translation>
    </message>
    <message>
        <source>Are you sure you want to resume factory settings?</source>
        <translation>确定要恢复出厂设置吗？</translation>
    </message>
    <message>
        <source>No privilege to resume factory settings.</source>
        <translation>无恢复出厂设置的权限。</translation>
    </message>
    <message>
        <source>Resume factory default failed!</source>
        <translation>恢复出厂设置失败！</translation>
    </message>
    <message>
        <source>Resume factory default successful, reboot to make all changes take effect, reboot now?</source>
        <translation>恢复出厂设置成功，重启后所有修改生效，是否立即重启？</translation>
    </message>
    <message>
        <source>Config Files</source>
        <translation>配置文件</translation>
    </message>
    <message>
        <source>Import Remote Config File</source>
        <translation>导入远程配置文件</translation>
    </message>
    <message>
        <source>Import Remote config file failed!</source>
        <translation>导入远程配置文件失败！</translation>
    </message>
    <message>
        <source>The file path is too long.</source>
        <translation>文件路径过长。</translation>
    </message>
    <message>
        <source>Import Remote config file successful!The device is rebooting now!</source>
        <translation>导入远程配置文件成功！设备正在重启！</translation>
    </message>
    <message>
        <source>Import Remote config file successful!Take effect after reboot</source>
        <translation>导入远程配置文件成功！重启后生效</translation>
    </message>
    <message>
        <source>Export Remote Config File</source>
        <translation>导出远程配置文件</translation>
    </message>
    <message>
        <source>Export Remote config file failed!</source>
        <translation>导出远程配置文件失败！</translation>
    </message>
    <message>
        <source>Remove Remote config file failed!</source>
        <translation>移除远程配置文件失败！</translation>
    </message>
    <message>
        <source>Export Remote config file successful!</source>
        <translation>导出远程配置文件成功！</translation>
    </message>
    <message>
        <source>Update file path cannot be empty.</source>
        <translation>升级文件路径不能为空。</translation>
    </message>
    <message>
        <source>Upgrade failed!</source>
        <translation>升级失败！</translation>
    </message>
    <message>
        <source>Upgrade is successful. This will take effect after rebooting device, reboot now?</source>
        <translation>升级成功，设备重启后生效，是否立即重启？</translation>
    </message>
    <message>
        <source>Receive data from the device failure or other unknown errors.</source>
        <translation>从设备接收数据失败或发生其他未知错误。</translation>
    </message>
    <message>
        <source>Document language upgrade version does not match.</source>
        <translation>升级文件的语言版本不匹配。</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>访客</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>操作员</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>管理员</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>删除用户</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this user ?</source>
        <translation>确定要删除该用户吗？</translation>
    </message>
    <message>
        <source>Quota Settings</source>
        <translation>配额设置</translation>
    </message>
    <message>
        <source>Alarm In Action Settings</source>
        <translation>报警输入联动设置</translation>
    </message>
    <message>
        <source>PIR Alarm Action Settings</source>
        <translation>PIR报警联动设置</translation>
    </message>
    <message>
        <source>Wireless Alarm Action Settings</source>
        <translation>无线报警联动设置</translation>
    </message>
    <message>
        <source>Emergency Alarm Action Settings</source>
        <translation>紧急报警联动设置</translation>
    </message>
    <message>
        <source>eSATA And miniSAS Usage</source>
        <translation>eSATA和miniSAS用途</translation>
    </message>
    <message>
        <source>NTP Settings</source>
        <translation>NTP设置</translation>
    </message>
    <message>
        <source>DDNS Settings</source>
        <translation>DDNS设置</translation>
    </message>
    <message>
        <source>IPC Parameters</source>
        <translation>IPC参数</translation>
    </message>
    <message>
        <source>Custom Protocol Management</source>
        <translation>自定义协议管理</translation>
    </message>
    <message>
        <source>The channel is offline.</source>
        <translation>该通道离线。</translation>
    </message>
    <message>
        <source>IPC Net Parameter Config</source>
        <translation>IPC网络参数配置</translation>
    </message>
    <message>
        <source>IPC Password Config</source>
        <translation>IPC密码配置</translation>
    </message>
    <message>
        <source>User Privilege</source>
        <translation>用户权限</translation>
    </message>
    <message>
        <source>Channel sequence Settings</source>
        <translation>通道顺序设置</translation>
    </message>
    <message>
        <source>The NTP settings could not be read from the device.</source>
        <translation>无法从设备读取NTP设置。</translation>
    </message>
    <message>
        <source>The e-mail settings could not be read from the device.</source>
        <translation>无法从设备读取邮件设置。</translation>
    </message>
    <message>
        <source>The FTP settings could not be read from the device.</source>
        <translation>无法从设备读取FTP设置。</translation>
    </message>
    <message>
        <source>The UPnP settings could not be read from the device.</source>
        <translation>无法从设备读取UPnP设置。</translation>
    </message>
    <message>
        <source>The network settings could not be read from the device.</source>
        <translation>无法从设备读取网络设置。</translation>
    </message>
    <message>
        <source>The SNMP settings could not be read from the device.</source>
        <translation>无法从设备读取SNMP设置。</translation>
    </message>
    <message>
        <source>The Wi-Fi settings could not be read from the device.</source>
        <translation>无法从设备读取Wi-Fi设置。</translation>
    </message>
    <message>
        <source>The DST settings could not be read from the device.</source>
        <translation>无法从设备读取DST设置。</translation>
    </message>
    <message>
        <source>The DDNS settings could not be read from the device.</source>
        <translation>无法从设备读取DDNS设置。</translation>
    </message>
    <message>
        <source>The settings of this page could not be read from the device.</source>
        <translation>无法从设备读取此页面的设置。</translation>
    </message>
    <message>
        <source>Read Again</source>
        <translation>重新读取</translation>
    </message>
    <message>
        <source>File search failed!</source>
        <translation>文件搜索失败！</translation>
    </message>
    <message>
        <source>Email Settings</source>
        <translation>邮件设置</translation>
    </message>
    <message>
        <source>Ftp Settings</source>
        <translation>FTP设置</translation>
    </message>
    <message>
        <source>UPnP Settings</source>
        <translation>UPnP设置</translation>
    </message>
    <message>
        <source>PPPOE Settings</source>
        <translation>PPPoE设置</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>高级设置</translation>
    </message>
    <message>
        <source>HTTPS Settings</source>
        <translation>HTTPS设置</translation>
    </message>
    <message>
        <source>Bonjour Settings</source>
        <translation>Bonjour设置</translation>
    </message>
    <message>
        <source>Wi-Fi Settings</source>
        <translation>Wi-Fi设置</translation>
    </message>
    <message>
        <source>SNMP Settings</source>
        <translation>SNMP设置</translation>
    </message>
    <message>
        <source>SOCKS Settings</source>
        <translation>SOCKS设置</translation>
    </message>
    <message>
        <source>Qos Settings</source>
        <translation>QoS设置</translation>
    </message>
    <message>
        <source>DST Settings</source>
        <translation>夏令时设置</translation>
    </message>
    <message>
        <source>HDD Attribute Settings</source>
        <translation>硬盘属性设置</translation>
    </message>
    <message>
        <source>HDD Group Settings</source>
        <translation>硬盘组设置</translation>
    </message>
    <message>
        <source>Draw Frame Settings</source>
        <translation>抽帧设置</translation>
    </message>
    <message>
        <source>Net Disk Settings</source>
        <translation>网络硬盘设置</translation>
    </message>
    <message>
        <source>Backup Log</source>
        <translation>备份日志</translation>
    </message>
    <message>
        <source>Only support select 50 files.</source>
        <translation>最多只能选择50个文件。</translation>
    </message>
    <message>
        <source>Only support select 20 files.</source>
        <translation>最多只能选择20个文件。</translation>
    </message>
    <message>
        <source>Please select one file at least.</source>
        <translation>请至少选择一个文件。</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>Remote Control Config</source>
        <translation>遥控配置</translation>
    </message>
    <message>
        <source>Failed to get the information of RAID adapter!</source>
        <translation>获取RAID卡信息失败！</translation>
    </message>
    <message>
        <source>Array Settings</source>
        <translation>阵列设置</translation>
    </message>
    <message>
        <source>Entrance array setting will reset HDD parameters, are you sure you want to continue?</source>
        <translation>进入阵列设置将重置硬盘参数，确定要继续吗？</translation>
    </message>
    <message>
        <source>Packet Analysis</source>
        <translation>数据包分析</translation>
    </message>
    <message>
        <source>Trading information Analysis</source>
        <translation>交易信息分析</translation>
    </message>
    <message>
        <source>Trigger Channel</source>
        <translation>触发通道</translation>
    </message>
    <message>
        <source>The disks could not be read again.</source>
        <translation>无法重新读取磁盘。</translation>
    </message>
    <message>
        <source>The device gives only its older channel settings: its cameras are shown, but cannot be changed here.</source>
        <translation>该设备只提供旧版通道设置：其摄像机仅供显示，无法在此更改。</translation>
    </message>
</context>
<context>
    <name>CHolidayTempModel</name>
    <message>
        <source>month</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Day2</source>
        <translation>日</translation>
    </message>
    <message>
        <source> First Week </source>
        <translation> 第一周 </translation>
    </message>
    <message>
        <source> Second Week </source>
        <translation> 第二周 </translation>
    </message>
    <message>
        <source> Third Week </source>
        <translation> 第三周 </translation>
    </message>
    <message>
        <source> Fourth Week </source>
        <translation> 第四周 </translation>
    </message>
    <message>
        <source> The Last Week </source>
        <translation> 最后一周 </translation>
    </message>
    <message>
        <source>Index</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Holiday Name</source>
        <translation>假日名称</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>开始日期</translation>
    </message>
    <message>
        <source>End Date</source>
        <translation>结束日期</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>开启</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>DeviceWndConfig</name>
    <message>
        <source>DeviceConfig</source>
        <translation>设备配置</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>报警</translation>
    </message>
    <message>
        <source>User</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>HDD</source>
        <translation>硬盘</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>异常</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation>假日</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>ZeroChannel</source>
        <translation>零通道</translation>
    </message>
    <message>
        <source>Resource User</source>
        <translation>资源使用</translation>
    </message>
    <message>
        <source>ATM</source>
        <translation>ATM</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>设备类型：</translation>
    </message>
    <message>
        <source>Channel Number:</source>
        <translation>通道数：</translation>
    </message>
    <message>
        <source>HDD Number:</source>
        <translation>硬盘数量：</translation>
    </message>
    <message>
        <source>Alarm Input Number:</source>
        <translation>报警输入数：</translation>
    </message>
    <message>
        <source>Alarm Output Number:</source>
        <translation>报警输出数：</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>设备序列号：</translation>
    </message>
    <message>
        <source>LAN1:</source>
        <translation>LAN1：</translation>
    </message>
    <message>
        <source>LAN2:</source>
        <translation>LAN2：</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>版本信息</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>版本：</translation>
    </message>
    <message>
        <source>Encode/Decode Version:</source>
        <translation>编解码版本：</translation>
    </message>
    <message>
        <source>Panel Version:</source>
        <translation>面板版本：</translation>
    </message>
    <message>
        <source>Hardware Version:</source>
        <translation>硬件版本：</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>%p%</source>
        <translation>%p%</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>开始时间：</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>结束时间：</translation>
    </message>
    <message>
        <source>RS232 Settings</source>
        <translation>RS232设置</translation>
    </message>
    <message>
        <source>Serial Port:</source>
        <translation>串口：</translation>
    </message>
    <message>
        <source>Bits Per Second:</source>
        <translation>波特率：</translation>
    </message>
    <message>
        <source>Date Bits:</source>
        <translation>数据位：</translation>
    </message>
    <message>
        <source>Stop Bits:</source>
        <translation>停止位：</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>校验：</translation>
    </message>
    <message>
        <source>Flow Control:</source>
        <translation>流控：</translation>
    </message>
    <message>
        <source>Working Model:</source>
        <translation>工作模式：</translation>
    </message>
    <message>
        <source>Update and Control</source>
        <translation>升级与控制</translation>
    </message>
    <message>
        <source>Update Remotely</source>
        <translation>远程升级</translation>
    </message>
    <message>
        <source>Upgrade File:</source>
        <translation>升级文件：</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>进度：</translation>
    </message>
    <message>
        <source>Remote control Settings</source>
        <translation>遥控设置</translation>
    </message>
    <message>
        <source>Remote control Settings:</source>
        <translation>遥控设置：</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>DST Settings</source>
        <translation>夏令时设置</translation>
    </message>
    <message>
        <source>Enable DST</source>
        <translation>启用夏令时</translation>
    </message>
    <message>
        <source>January</source>
        <translation>一月</translation>
    </message>
    <message>
        <source>February</source>
        <translation>二月</translation>
    </message>
    <message>
        <source>March</source>
        <translation>三月</translation>
    </message>
    <message>
        <source>April</source>
        <translation>四月</translation>
    </message>
    <message>
        <source>May</source>
        <translation>五月</translation>
    </message>
    <message>
        <source>June</source>
        <translation>六月</translation>
    </message>
    <message>
        <source>July</source>
        <translation>七月</translation>
    </message>
    <message>
        <source>August</source>
        <translation>八月</translation>
    </message>
    <message>
        <source>September</source>
        <translation>九月</translation>
    </message>
    <message>
        <source>October</source>
        <translation>十月</translation>
    </message>
    <message>
        <source>November</source>
        <translation>十一月</translation>
    </message>
    <message>
        <source>December</source>
        <translation>十二月</translation>
    </message>
    <message>
        <source>The first</source>
        <translation>第一个</translation>
    </message>
    <message>
        <source>The second</source>
        <translation>第二个</translation>
    </message>
    <message>
        <source>The third</source>
        <translation>第三个</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>第四个</translation>
    </message>
    <message>
        <source>The last</source>
        <translation>最后一个</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>: 00</source>
        <translation>：00</translation>
    </message>
    <message>
        <source>DST Bias:</source>
        <translation>夏令时偏移：</translation>
    </message>
    <message>
        <source>Resource Usage Status</source>
        <translation>资源使用状态</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>预览：</translation>
    </message>
    <message>
        <source>Playback:</source>
        <translation>回放：</translation>
    </message>
    <message>
        <source>IPC Module:</source>
        <translation>IPC模块：</translation>
    </message>
    <message>
        <source>Network Disk R/W:</source>
        <translation>网络硬盘读写：</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>重启</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Import Device Config</source>
        <translation>导入设备配置</translation>
    </message>
    <message>
        <source>Export Device Config</source>
        <translation>导出设备配置</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>RemoteLogSearchThread</name>
    <message>
        <source>Camera </source>
        <translation>摄像机 </translation>
    </message>
</context>
<context>
    <name>UiHolidayConfig</name>
    <message>
        <source>Enable Holiday</source>
        <translation>启用假日</translation>
    </message>
    <message>
        <source>Holiday Name:</source>
        <translation>假日名称：</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>模式：</translation>
    </message>
    <message>
        <source>By Month</source>
        <translation>按月</translation>
    </message>
    <message>
        <source>By Week</source>
        <translation>按周</translation>
    </message>
    <message>
        <source>By Day</source>
        <translation>按日</translation>
    </message>
    <message>
        <source>Start Date:</source>
        <translation>开始日期：</translation>
    </message>
    <message>
        <source>January</source>
        <translation>一月</translation>
    </message>
    <message>
        <source>February</source>
        <translation>二月</translation>
    </message>
    <message>
        <source>March</source>
        <translation>三月</translation>
    </message>
    <message>
        <source>April</source>
        <translation>四月</translation>
    </message>
    <message>
        <source>May</source>
        <translation>五月</translation>
    </message>
    <message>
        <source>June</source>
        <translation>六月</translation>
    </message>
    <message>
        <source>July</source>
        <translation>七月</translation>
    </message>
    <message>
        <source>August</source>
        <translation>八月</translation>
    </message>
    <message>
        <source>September</source>
        <translation>九月</translation>
    </message>
    <message>
        <source>October</source>
        <translation>十月</translation>
    </message>
    <message>
        <source>November</source>
        <translation>十一月</translation>
    </message>
    <message>
        <source>December</source>
        <translation>十二月</translation>
    </message>
    <message>
        <source>The first</source>
        <translation>第一个</translation>
    </message>
    <message>
        <source>The second</source>
        <translation>第二个</translation>
    </message>
    <message>
        <source>The third</source>
        <translation>第三个</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>第四个</translation>
    </message>
    <message>
        <source>The last</source>
        <translation>最后一个</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>End Date:</source>
        <translation>结束日期：</translation>
    </message>
</context>
<context>
    <name>CHolidayConfig</name>
    <message>
        <source>Holiday name cannot be empty.</source>
        <translation>假日名称不能为空。</translation>
    </message>
    <message>
        <source>Holiday name cannot contain the following symbol (&apos;).</source>
        <translation>假日名称不能包含以下符号（&apos;）。</translation>
    </message>
    <message>
        <source>Holiday name is too long.</source>
        <translation>假日名称过长。</translation>
    </message>
    <message>
        <source>Edit Holiday</source>
        <translation>编辑假日</translation>
    </message>
</context>
<context>
    <name>CDiskQuotaCfgClass</name>
    <message>
        <source>Channel:</source>
        <translation>通道：</translation>
    </message>
    <message>
        <source>Total Space:</source>
        <translation>总空间：</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>Quota For Record:</source>
        <translation>录像配额：</translation>
    </message>
    <message>
        <source>Quota For Picture:</source>
        <translation>图片配额：</translation>
    </message>
</context>
<context>
    <name>CDiskQuotaCfg</name>
    <message>
        <source>Camera </source>
        <translation>摄像机 </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>IP摄像机 </translation>
    </message>
    <message>
        <source>Max record &amp; image capacity of all channels exceeds the total HDD capacity.</source>
        <translation>所有通道的最大录像和图片容量超过硬盘总容量。</translation>
    </message>
</context>
<context>
    <name>DlgAlarmAction</name>
    <message>
        <source>PTZ Linkage</source>
        <translation>PTZ联动</translation>
    </message>
    <message>
        <source>Channel No.:</source>
        <translation>通道号：</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>预置点</translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation>巡航</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>轨迹</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>联动方式</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>声音警告</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>邮件联动</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>上传中心</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>监视器上警告</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>触发报警输出</translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation>触发录像</translation>
    </message>
    <message>
        <source>Upload Picture To FTP</source>
        <translation>上传图片到FTP</translation>
    </message>
</context>
<context>
    <name>CAddNvrDialog</name>
    <message>
        <source>Online Devices</source>
        <translation>在线设备</translation>
    </message>
    <message>
        <source>Port No. ranges from 1 to 65535.</source>
        <translation>端口号范围为1～65535。</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>正在添加...</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>用户名不能为空。</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>用户名不能包含以下符号（&apos;）。</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>密码不能为空。</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>密码不能包含以下符号（&apos;）。</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>别名不能为空。</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>该别名已存在。</translation>
    </message>
    <message>
        <source>Address cannot be empty.</source>
        <translation>地址不能为空。</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>地址不能包含以下符号（&apos;）。</translation>
    </message>
    <message>
        <source>This NVR already exist.</source>
        <translation>该NVR已存在。</translation>
    </message>
    <message>
        <source>Device identification cannot be empty.</source>
        <translation>设备标识不能为空。</translation>
    </message>
</context>
<context>
    <name>CAddSMSDlg</name>
    <message>
        <source>Port No. ranges from 554 to 65535.</source>
        <translation>端口号范围为554～65535。</translation>
    </message>
    <message>
        <source>Modify stream media server failed!</source>
        <translation>修改流媒体服务器失败！</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>名称不能为空。</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>别名不能为空。</translation>
    </message>
    <message>
        <source>This name already exist.</source>
        <translation>该名称已存在。</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>该别名已存在。</translation>
    </message>
    <message>
        <source>IP cannot be empty.</source>
        <translation>IP不能为空。</translation>
    </message>
    <message>
        <source>IP Address is not correct.</source>
        <translation>IP地址不正确。</translation>
    </message>
    <message>
        <source>This IP already exist.</source>
        <translation>该IP已存在。</translation>
    </message>
</context>
<context>
    <name>CAlarmAction</name>
    <message>
        <source>Camera </source>
        <translation>摄像机 </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>IP摄像机 </translation>
    </message>
</context>
<context>
    <name>CAuxAlarmAction</name>
    <message>
        <source>Actions</source>
        <translation>联动方式</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>声音警告</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>邮件联动</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>上传中心</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>监视器上警告</translation>
    </message>
    <message>
        <source>Upload Picture To FTP</source>
        <translation>上传图片到FTP</translation>
    </message>
    <message>
        <source>Wireless Audible and Visual Alarm</source>
        <translation>无线声光报警</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>触发报警输出</translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation>触发录像</translation>
    </message>
    <message>
        <source>Analog AlarmOut </source>
        <translation>模拟报警输出 </translation>
    </message>
    <message>
        <source>Camera </source>
        <translation>摄像机 </translation>
    </message>
</context>
<context>
    <name>ESATASASUsage</name>
    <message>
        <source>eSATA:</source>
        <translation>eSATA：</translation>
    </message>
    <message>
        <source>Record / Snapshot</source>
        <translation>录像/抓图</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>miniSAS:</source>
        <translation>miniSAS：</translation>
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
        <translation>读取DDNS状态失败。</translation>
    </message>
    <message>
        <source>Update Success!</source>
        <translation>更新成功！</translation>
    </message>
    <message>
        <source>DDNS is updating!</source>
        <translation>DDNS正在更新！</translation>
    </message>
    <message>
        <source>Reading the DDNS status...</source>
        <translation>正在读取DDNS状态...</translation>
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
        <translation>服务器地址不能为空。</translation>
    </message>
    <message>
        <source>Server address cannot contain the following symbol (&apos;).</source>
        <translation>服务器地址不能包含以下符号（&apos;）。</translation>
    </message>
</context>
<context>
    <name>CNTPSettings</name>
    <message>
        <source>NTP port ranges from 1 to 65535.</source>
        <translation>NTP端口范围为1～65535。</translation>
    </message>
    <message>
        <source>NTP synchronization interval ranges from 1 to 10080.</source>
        <translation>NTP同步间隔范围为1～10080。</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>(GMT-12:00)Eniwetok, Kwajalein</source>
        <translation>(GMT-12:00) 埃尼威托克岛，夸贾林岛</translation>
    </message>
    <message>
        <source>(GMT-11:00) Midway Island, Samoa</source>
        <translation>(GMT-11:00) 中途岛，萨摩亚群岛</translation>
    </message>
    <message>
        <source>(GMT-10:00) Hawaii</source>
        <translation>(GMT-10:00) 夏威夷</translation>
    </message>
    <message>
        <source>(GMT-09:00) Alaska</source>
        <translation>(GMT-09:00) 阿拉斯加</translation>
    </message>
    <message>
        <source>(GMT-08:00) Pacific Time (US &amp; Canada), Tijuana</source>
        <translation>(GMT-08:00) 太平洋时间（美国和加拿大），蒂华纳</translation>
    </message>
    <message>
        <source>(GMT-07:00) Mountain Time (US &amp; Canada), Arizona</source>
        <translation>(GMT-07:00) 山地时间（美国和加拿大），亚利桑那</translation>
    </message>
    <message>
        <source>(GMT-06:00) Central Time (US &amp; Canada), Mexico City</source>
        <translation>(GMT-06:00) 中部时间（美国和加拿大），墨西哥城</translation>
    </message>
    <message>
        <source>(GMT-05:00) Eastern Time (US &amp; Canada), Bogota, Lima, Qto</source>
        <translation>(GMT-05:00) 东部时间（美国和加拿大），波哥大，利马，基多</translation>
    </message>
    <message>
        <source>(GMT-04:30) Caracas</source>
        <translation>(GMT-04:30) 加拉加斯</translation>
    </message>
    <message>
        <source>(GMT-04:00) Atlantic Time (Canada), Caracas, La Paz</source>
        <translation>(GMT-04:00) 大西洋时间（加拿大），加拉加斯，拉巴斯</translation>
    </message>
    <message>
        <source>(GMT-03:30) Newfoundland</source>
        <translation>(GMT-03:30) 纽芬兰</translation>
    </message>
    <message>
        <source>(GMT-03:00) Brassila, Buenos Aires, Georgetown, Falkland Is</source>
        <translation>(GMT-03:00) 巴西利亚，布宜诺斯艾利斯，乔治敦，福克兰群岛</translation>
    </message>
    <message>
        <source>(GMT-02:00) Mid-Atlantic, Ascension Is., St. Helena</source>
        <translation>(GMT-02:00) 中大西洋，阿森松岛，圣赫勒拿岛</translation>
    </message>
    <message>
        <source>(GMT-01:00) Azores, Cape Verde Islands</source>
        <translation>(GMT-01:00) 亚速尔群岛，佛得角群岛</translation>
    </message>
    <message>
        <source>(GMT) Dublin, Edinburgh, London</source>
        <translation>(GMT) 都柏林，爱丁堡，伦敦</translation>
    </message>
    <message>
        <source>(GMT) Casablanca, Monrovia, Lisbon</source>
        <translation>(GMT) 卡萨布兰卡，蒙罗维亚，里斯本</translation>
    </message>
    <message>
        <source>(GMT+01:00) Amsterdam, Berlin, Brussels, Madrid, Paris, Rome</source>
        <translation>(GMT+01:00) 阿姆斯特丹，柏林，布鲁塞尔，马德里，巴黎，罗马</translation>
    </message>
    <message>
        <source>(GMT+02:00) Cairo, Helsinki, Kaliningrad, South Africa</source>
        <translation>(GMT+02:00) 开罗，赫尔辛基，加里宁格勒，南非</translation>
    </message>
    <message>
        <source>(GMT+03:00) Baghdad, Riyadh, Moscow, Nairobi</source>
        <translation>(GMT+03:00) 巴格达，利雅得，莫斯科，内罗毕</translation>
    </message>
    <message>
        <source>(GMT+03:30) Teheran</source>
        <translation>(GMT+03:30) 德黑兰</translation>
    </message>
    <message>
        <source>(GMT+04:00) Abu Dhabi, Baku, Muscat, Tbilisi</source>
        <translation>(GMT+04:00) 阿布扎比，巴库，马斯喀特，第比利斯</translation>
    </message>
    <message>
        <source>(GMT+04:30) Kabul</source>
        <translation>(GMT+04:30) 喀布尔</translation>
    </message>
    <message>
        <source>(GMT+05:00) Ekaterinburg, Islamabad, Karachi, Tashkent</source>
        <translation>(GMT+05:00) 叶卡捷琳堡，伊斯兰堡，卡拉奇，塔什干</translation>
    </message>
    <message>
        <source>(GMT+05:30) Madras, Bombay, New Delhi</source>
        <translation>(GMT+05:30) 马德拉斯，孟买，新德里</translation>
    </message>
    <message>
        <source>(GMT+05:45) Kathmandu</source>
        <translation>(GMT+05:45) 加德满都</translation>
    </message>
    <message>
        <source>(GMT+06:00) Almaty, Colombo, Dhaka, Novosibirsk</source>
        <translation>(GMT+06:00) 阿拉木图，科伦坡，达卡，新西伯利亚</translation>
    </message>
    <message>
        <source>(GMT+06:30) Rangoon</source>
        <translation>(GMT+06:30) 仰光</translation>
    </message>
    <message>
        <source>(GMT+07:00) Bangkok, Hanoi, Jakarta</source>
        <translation>(GMT+07:00) 曼谷，河内，雅加达</translation>
    </message>
    <message>
        <source>(GMT+08:00) Beijing, Hong Kong, Perth, Singapore, Taipei</source>
        <translation>(GMT+08:00) 北京，香港，珀斯，新加坡，台北</translation>
    </message>
    <message>
        <source>(GMT+09:00) Osaka, Sapporo, Seoul, Tokyo, Yakutsk</source>
        <translation>(GMT+09:00) 大阪，札幌，首尔，东京，雅库茨克</translation>
    </message>
    <message>
        <source>(GMT+09:30) Darwin, Arteleku</source>
        <translation>(GMT+09:30) 达尔文，阿德莱德</translation>
    </message>
    <message>
        <source>(GMT+10:00) Canberra, Guam, Melbourne, Sydney, Vladivostok</source>
        <translation>(GMT+10:00) 堪培拉，关岛，墨尔本，悉尼，符拉迪沃斯托克</translation>
    </message>
    <message>
        <source>(GMT+11:00) Magadan, New Caledonia, Solomon Islands</source>
        <translation>(GMT+11:00) 马加丹，新喀里多尼亚，所罗门群岛</translation>
    </message>
    <message>
        <source>(GMT+12:00) Auckland, Wellington, Fiji, Marshall Island</source>
        <translation>(GMT+12:00) 奥克兰，惠灵顿，斐济，马绍尔群岛</translation>
    </message>
    <message>
        <source>(GMT+13:00) Nuku&apos;alofa</source>
        <translation>(GMT+13:00) 努库阿洛法</translation>
    </message>
    <message>
        <source>Server name cannot be empty.</source>
        <translation>服务器名称不能为空。</translation>
    </message>
    <message>
        <source>Server name cannot contain the following symbol (&apos;).</source>
        <translation>服务器名称不能包含以下符号（&apos;）。</translation>
    </message>
    <message>
        <source>Port cannot be empty.</source>
        <translation>端口不能为空。</translation>
    </message>
    <message>
        <source>Port range is 1 to 65535.</source>
        <translation>端口范围为1～65535。</translation>
    </message>
    <message>
        <source>Interval cannot be empty.</source>
        <translation>间隔不能为空。</translation>
    </message>
    <message>
        <source>Synchronization interval ranges from 1 to 10080.</source>
        <translation>同步间隔范围为1～10080。</translation>
    </message>
</context>
<context>
    <name>DlgDDNSSettings</name>
    <message>
        <source>Enable DDNS</source>
        <translation>启用DDNS</translation>
    </message>
    <message>
        <source>Protocol Type:</source>
        <translation>协议类型：</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>服务器地址：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Domain:</source>
        <translation>域名：</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
</context>
<context>
    <name>DlgNTPSettings</name>
    <message>
        <source>Enable NTP</source>
        <translation>启用NTP</translation>
    </message>
    <message>
        <source>Server Adress:</source>
        <translation>服务器地址：</translation>
    </message>
    <message>
        <source>NTP Port:</source>
        <translation>NTP端口：</translation>
    </message>
    <message>
        <source>Synchronize Every:</source>
        <translation>同步间隔：</translation>
    </message>
    <message>
        <source>Minute(s)</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Select Time Zone:</source>
        <translation>选择时区：</translation>
    </message>
    <message>
        <source>GMT:</source>
        <translation>GMT：</translation>
    </message>
    <message>
        <source>Hour(s)</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>调整</translation>
    </message>
</context>
<context>
    <name>CIPCConfig</name>
    <message>
        <source>IP cannot be empty.</source>
        <translation>IP不能为空。</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>IP地址不正确。</translation>
    </message>
    <message>
        <source>Port cannot be empty.</source>
        <translation>端口不能为空。</translation>
    </message>
    <message>
        <source>Port numbers range from 2000 to 65535.</source>
        <translation>端口号范围为2000～65535。</translation>
    </message>
</context>
<context>
    <name>CIPCCustomProtocol</name>
    <message>
        <source>Custom Protocol:</source>
        <translation>自定义协议：</translation>
    </message>
    <message>
        <source>Protocol name:</source>
        <translation>协议名称：</translation>
    </message>
    <message>
        <source>Main Stream Parameters:</source>
        <translation>主码流参数：</translation>
    </message>
    <message>
        <source>Protocol type:</source>
        <translation>协议类型：</translation>
    </message>
    <message>
        <source>Transfer type:</source>
        <translation>传输类型：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>Resource Path:</source>
        <translation>资源路径：</translation>
    </message>
    <message>
        <source>Sub Stream Parameters:</source>
        <translation>子码流参数：</translation>
    </message>
    <message>
        <source>Enable Sub Stream</source>
        <translation>启用子码流</translation>
    </message>
    <message>
        <source>Custom </source>
        <translation>自定义 </translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>RTP over RTSP</source>
        <translation>RTP over RTSP</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Custom Protocol </source>
        <translation>自定义协议 </translation>
    </message>
    <message>
        <source>Protocol name cannot be empty.</source>
        <translation>协议名称不能为空。</translation>
    </message>
    <message>
        <source>Main stream port ranges from 1 to 65535.</source>
        <translation>主码流端口范围为1～65535。</translation>
    </message>
    <message>
        <source>Sub stream port ranges from 1 to 65535.</source>
        <translation>子码流端口范围为1～65535。</translation>
    </message>
    <message>
        <source>Protocol name already exist.</source>
        <translation>协议名称已存在。</translation>
    </message>
</context>
<context>
    <name>CIPCParameter</name>
    <message>
        <source>IP Camera </source>
        <translation>IP摄像机 </translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <source>Domain Name</source>
        <translation>域名</translation>
    </message>
    <message>
        <source>IP Server</source>
        <translation>IP服务器</translation>
    </message>
    <message>
        <source>QXDDNS</source>
        <translation>QXDDNS</translation>
    </message>
    <message>
        <source>Plug-and-Play</source>
        <translation>即插即用</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Address cannot be empty.</source>
        <translation>地址不能为空。</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>IP地址不正确。</translation>
    </message>
    <message>
        <source>Domain name cannot contain the following symbol (&apos;).</source>
        <translation>域名不能包含以下符号（&apos;）。</translation>
    </message>
    <message>
        <source>Port cannot be empty.</source>
        <translation>端口不能为空。</translation>
    </message>
    <message>
        <source>Port range is 1 to 65535.</source>
        <translation>端口范围为1～65535。</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>用户名不能为空。</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>用户名不能包含以下符号（&apos;）。</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>密码不能为空。</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>密码不能包含以下符号（&apos;）。</translation>
    </message>
    <message>
        <source>Channel No. cannot be empty.</source>
        <translation>通道号不能为空。</translation>
    </message>
    <message>
        <source>Channel No. ranges from 1 to 64.</source>
        <translation>通道号范围为1～64。</translation>
    </message>
    <message>
        <source>Device name and serial cannot be both empty.</source>
        <translation>设备名称和序列号不能同时为空。</translation>
    </message>
    <message>
        <source>Device name cannot be empty.</source>
        <translation>设备名称不能为空。</translation>
    </message>
    <message>
        <source>Channel number already achieved maximum.</source>
        <translation>通道数量已达上限。</translation>
    </message>
    <message>
        <source>This IP channel already exist.</source>
        <translation>该IP通道已存在。</translation>
    </message>
    <message>
        <source>No free IP device entry is left.</source>
        <translation>没有空闲的IP设备条目。</translation>
    </message>
    <message>
        <source>The adding method could not be read from the device.</source>
        <translation>无法从设备读取添加方式。</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>正在读取...</translation>
    </message>
</context>
<context>
    <name>CIPCPawwsord</name>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>密码不能包含以下符号（&apos;）。</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>密码不能为空。</translation>
    </message>
    <message>
        <source>The old password you typed do not match.</source>
        <translation>输入的旧密码不正确。</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>两次输入的密码不一致。</translation>
    </message>
</context>
<context>
    <name>CIPC_Config</name>
    <message>
        <source>Net Parameter</source>
        <translation>网络参数</translation>
    </message>
    <message>
        <source>IP Channel Name:</source>
        <translation>IP通道名称：</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP地址：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
</context>
<context>
    <name>CIPC_Pawwsord</name>
    <message>
        <source>User Password</source>
        <translation>用户密码</translation>
    </message>
    <message>
        <source>IP Channel Name:</source>
        <translation>IP通道名称：</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>旧密码：</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>新密码：</translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation>确认密码：</translation>
    </message>
</context>
<context>
    <name>CRemoteUser</name>
    <message>
        <source>Administrator</source>
        <translation>管理员</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>访客</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>操作员</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Local PTZ Control</source>
        <translation>本地PTZ控制</translation>
    </message>
    <message>
        <source>Local Manual Recording</source>
        <translation>本地手动录像</translation>
    </message>
    <message>
        <source>Local Playback</source>
        <translation>本地回放</translation>
    </message>
    <message>
        <source>Local Parameter Settings</source>
        <translation>本地参数设置</translation>
    </message>
    <message>
        <source>Local Log Query</source>
        <translation>本地日志查询</translation>
    </message>
    <message>
        <source>Local Advanced Management</source>
        <translation>本地高级管理</translation>
    </message>
    <message>
        <source>Local Parameters View</source>
        <translation>本地参数查看</translation>
    </message>
    <message>
        <source>Local Channel Management</source>
        <translation>本地通道管理</translation>
    </message>
    <message>
        <source>Local Backup</source>
        <translation>本地备份</translation>
    </message>
    <message>
        <source>Local Shutdown/Reboot</source>
        <translation>本地关机/重启</translation>
    </message>
    <message>
        <source>Remote PTZ Control</source>
        <translation>远程PTZ控制</translation>
    </message>
    <message>
        <source>Remote Manual Recording</source>
        <translation>远程手动录像</translation>
    </message>
    <message>
        <source>Remote Playback</source>
        <translation>远程回放</translation>
    </message>
    <message>
        <source>Remote Parameter Settings</source>
        <translation>远程参数设置</translation>
    </message>
    <message>
        <source>Remote Log Query</source>
        <translation>远程日志查询</translation>
    </message>
    <message>
        <source>Remote Advanced Management</source>
        <translation>远程高级管理</translation>
    </message>
    <message>
        <source>Remote Voice Talking</source>
        <translation>远程语音对讲</translation>
    </message>
    <message>
        <source>Remote Preview</source>
        <translation>远程预览</translation>
    </message>
    <message>
        <source>Remote Alarm Upload</source>
        <translation>远程报警上传</translation>
    </message>
    <message>
        <source>Remote Control Local Output</source>
        <translation>远程控制本地输出</translation>
    </message>
    <message>
        <source>Remote Control Serial Port</source>
        <translation>远程控制串口</translation>
    </message>
    <message>
        <source>Remote Reservation</source>
        <translation>远程保留</translation>
    </message>
    <message>
        <source>Remote Channel Management</source>
        <translation>远程通道管理</translation>
    </message>
    <message>
        <source>Remote Shutdown/Reboot</source>
        <translation>远程关机/重启</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Camera </source>
        <translation>摄像机 </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>IP摄像机 </translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>用户名不能为空。</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>用户名不能包含以下符号（&apos;）。</translation>
    </message>
    <message>
        <source>This user name already exist.</source>
        <translation>该用户名已存在。</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>密码不能包含以下符号（&apos;）。</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>两次输入的密码不一致。</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>IP地址不正确。</translation>
    </message>
    <message>
        <source>MAC address is not correct.</source>
        <translation>MAC地址不正确。</translation>
    </message>
</context>
<context>
    <name>CZeroOrder</name>
    <message>
        <source>Camera </source>
        <translation>摄像机 </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>IP摄像机 </translation>
    </message>
</context>
<context>
    <name>DlgZeroOrder</name>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Privious</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一页</translation>
    </message>
</context>
<context>
    <name>IPCParameter</name>
    <message>
        <source>IPChannel No.:</source>
        <translation>IP通道号：</translation>
    </message>
    <message>
        <source>Login Mode:</source>
        <translation>登录方式：</translation>
    </message>
    <message>
        <source>IP/Domain Name:</source>
        <translation>IP/域名：</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>服务器地址：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>8000</source>
        <translation>8000</translation>
    </message>
    <message>
        <source>Port range is 1 to 65535.</source>
        <translation>端口范围为1～65535。</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>设备名称：</translation>
    </message>
    <message>
        <source>Device Serial:</source>
        <translation>设备序列号：</translation>
    </message>
    <message>
        <source>Device Domain Name:</source>
        <translation>设备域名：</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>admin</source>
        <translation>admin</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Channel No.:</source>
        <translation>通道号：</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Channel No. ranges from 1 to 64.</source>
        <translation>通道号范围为1～64。</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>厂商：</translation>
    </message>
    <message>
        <source>Adding Method:</source>
        <translation>添加方式：</translation>
    </message>
</context>
<context>
    <name>RemoteUser</name>
    <message>
        <source>Basic info</source>
        <translation>基本信息</translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation>用户类型：</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Verify:</source>
        <translation>确认密码：</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP地址：</translation>
    </message>
    <message>
        <source>MAC:</source>
        <translation>MAC：</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>权限</translation>
    </message>
</context>
<context>
    <name>CEmailSettings</name>
    <message>
        <source>Email test failed! Please check the settings and network status.</source>
        <translation>邮件测试失败！请检查设置和网络状态。</translation>
    </message>
    <message>
        <source>The e-mail settings the device held could not be put back.</source>
        <translation>无法恢复设备原有的邮件设置。</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>%1min</source>
        <translation>%1分钟</translation>
    </message>
    <message>
        <source>SMTP port ranges from 1 to 65535.</source>
        <translation>SMTP端口范围为1～65535。</translation>
    </message>
    <message>
        <source>User Type</source>
        <translation>用户类型</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>发件人</translation>
    </message>
    <message>
        <source>Receiver01</source>
        <translation>收件人01</translation>
    </message>
    <message>
        <source>Receiver02</source>
        <translation>收件人02</translation>
    </message>
    <message>
        <source>Receiver03</source>
        <translation>收件人03</translation>
    </message>
    <message>
        <source>Email Settings</source>
        <translation>邮件设置</translation>
    </message>
    <message>
        <source>Email test timed out! Please check the settings and network status.</source>
        <translation>邮件测试超时！请检查设置和网络状态。</translation>
    </message>
    <message>
        <source>Network exception.</source>
        <translation>网络异常。</translation>
    </message>
    <message>
        <source>Stopping the e-mail test...</source>
        <translation>正在停止邮件测试...</translation>
    </message>
    <message>
        <source>Range cannot be empty.</source>
        <translation>范围不能为空。</translation>
    </message>
    <message>
        <source>Port range is 1-65535.</source>
        <translation>端口范围为1～65535。</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>用户名不能包含以下符号（&apos;）。</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>密码不能包含以下符号（&apos;）。</translation>
    </message>
    <message>
        <source>SMTP cannot contain the following symbol (&apos;).</source>
        <translation>SMTP不能包含以下符号（&apos;）。</translation>
    </message>
</context>
<context>
    <name>CEmailUserSettings</name>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>用户名不能包含以下符号（&apos;）。</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>地址不能包含以下符号（&apos;）。</translation>
    </message>
    <message>
        <source>Address is illegal.</source>
        <translation>地址不合法。</translation>
    </message>
</context>
<context>
    <name>DlgEmailSettings</name>
    <message>
        <source>Email:</source>
        <translation>邮件：</translation>
    </message>
    <message>
        <source>Sender Email:</source>
        <translation>发件人邮箱地址：</translation>
    </message>
    <message>
        <source>Sender Password:</source>
        <translation>发件人密码：</translation>
    </message>
    <message>
        <source>Receiver Email:</source>
        <translation>收件人邮箱地址：</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Send Interval:</source>
        <translation>发送间隔：</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>附件</translation>
    </message>
    <message>
        <source>SMTP:</source>
        <translation>SMTP：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>Enable SSL</source>
        <translation>启用SSL</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>测试</translation>
    </message>
</context>
<context>
    <name>DlgEmailUserSettings</name>
    <message>
        <source>User Name:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>Email Address:</source>
        <translation>邮件地址：</translation>
    </message>
</context>
<context>
    <name>CFTPSettings</name>
    <message>
        <source>FTP port ranges from 0 to 65535.</source>
        <translation>FTP端口范围为0～65535。</translation>
    </message>
    <message>
        <source>Save In Root Directory</source>
        <translation>保存在根目录</translation>
    </message>
    <message>
        <source>Enable Top Directory</source>
        <translation>启用一级目录</translation>
    </message>
    <message>
        <source>Enable Sub Two Directory</source>
        <translation>启用二级目录</translation>
    </message>
    <message>
        <source>Enable Device Name</source>
        <translation>启用设备名称</translation>
    </message>
    <message>
        <source>Enable Device Number</source>
        <translation>启用设备编号</translation>
    </message>
    <message>
        <source>Enable Device Ip</source>
        <translation>启用设备IP</translation>
    </message>
    <message>
        <source>Enable Channel Name</source>
        <translation>启用通道名称</translation>
    </message>
    <message>
        <source>Enable Channel Number</source>
        <translation>启用通道号</translation>
    </message>
    <message>
        <source>FTP Server cannot be empty.</source>
        <translation>FTP服务器不能为空。</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>IP地址不正确。</translation>
    </message>
    <message>
        <source>User Name cannot be empty.</source>
        <translation>用户名不能为空。</translation>
    </message>
    <message>
        <source>User Name contain the following symbol (&apos;)!</source>
        <translation>用户名包含以下符号（&apos;）！</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>密码不能为空。</translation>
    </message>
    <message>
        <source>Password contain the following symbol (&apos;).</source>
        <translation>密码包含以下符号（&apos;）。</translation>
    </message>
    <message>
        <source>FTP Port ranges from 0 to 65535.</source>
        <translation>FTP端口范围为0～65535。</translation>
    </message>
</context>
<context>
    <name>DlgFTPSettings</name>
    <message>
        <source>Main FTP</source>
        <translation>主FTP</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>FTP Server:</source>
        <translation>FTP服务器：</translation>
    </message>
    <message>
        <source>FTP Port:</source>
        <translation>FTP端口：</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>目录：</translation>
    </message>
    <message>
        <source>Top Directory:</source>
        <translation>一级目录：</translation>
    </message>
    <message>
        <source>Sub Directory:</source>
        <translation>二级目录：</translation>
    </message>
    <message>
        <source>Second FTP</source>
        <translation>辅FTP</translation>
    </message>
</context>
<context>
    <name>CNVRManage</name>
    <message>
        <source>Search...</source>
        <translation>搜索...</translation>
    </message>
    <message>
        <source>Add NVR</source>
        <translation>添加NVR</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>连接设置</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected NVR?</source>
        <translation>确定要删除所选NVR吗？</translation>
    </message>
</context>
<context>
    <name>CNetAdvanceSettings</name>
    <message>
        <source>Alarm host port ranges from 0 to 65535.</source>
        <translation>报警主机端口范围为0～65535。</translation>
    </message>
    <message>
        <source>DNS server1 address is not correct.</source>
        <translation>DNS服务器1地址不正确。</translation>
    </message>
    <message>
        <source>DDNS1 contain the following symbol (&apos;)!</source>
        <translation>DDNS1包含以下符号（&apos;）！</translation>
    </message>
    <message>
        <source>DNS Server2 address is not correct.</source>
        <translation>DNS服务器2地址不正确。</translation>
    </message>
    <message>
        <source>DDNS2 contain the following symbol (&apos;)!</source>
        <translation>DDNS2包含以下符号（&apos;）！</translation>
    </message>
    <message>
        <source>Alarm host IP address is not correct.</source>
        <translation>报警主机IP地址不正确。</translation>
    </message>
    <message>
        <source>Alarm host IP address contain the following symbol (&apos;).</source>
        <translation>报警主机IP地址包含以下符号（&apos;）。</translation>
    </message>
</context>
<context>
    <name>DlgAdvanceSettings</name>
    <message>
        <source>DNS Server Address1:</source>
        <translation>DNS服务器地址1：</translation>
    </message>
    <message>
        <source>DNS Server Address2:</source>
        <translation>DNS服务器地址2：</translation>
    </message>
    <message>
        <source>Alarm Host IP:</source>
        <translation>报警主机IP：</translation>
    </message>
    <message>
        <source>Alarm Host Port:</source>
        <translation>报警主机端口：</translation>
    </message>
</context>
<context>
    <name>CPPPOESettings</name>
    <message>
        <source>User name cannot be empty.</source>
        <translation>用户名不能为空。</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>用户名不能包含以下符号（&apos;）。</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>密码不能为空。</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>密码不能包含以下符号（&apos;）。</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>两次输入的密码不一致。</translation>
    </message>
</context>
<context>
    <name>DlgPPPOESettings</name>
    <message>
        <source>Enable PPPOE</source>
        <translation>启用PPPoE</translation>
    </message>
    <message>
        <source>PPPOE IP:</source>
        <translation>PPPoE IP：</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation>确认密码：</translation>
    </message>
</context>
<context>
    <name>UPnPSettings</name>
    <message>
        <source>Enable UPnP</source>
        <translation>启用UPnP</translation>
    </message>
    <message>
        <source>Port Type:</source>
        <translation>端口类型：</translation>
    </message>
    <message>
        <source>HTTP Port:</source>
        <translation>HTTP端口：</translation>
    </message>
    <message>
        <source>Server Port:</source>
        <translation>服务器端口：</translation>
    </message>
    <message>
        <source>RTSP Port:</source>
        <translation>RTSP端口：</translation>
    </message>
    <message>
        <source>Port Status:</source>
        <translation>端口状态：</translation>
    </message>
    <message>
        <source>HTTP port ranges from 1 to 65535.</source>
        <translation>HTTP端口范围为1～65535。</translation>
    </message>
    <message>
        <source>Server port ranges from 1 to 65535.</source>
        <translation>服务器端口范围为1～65535。</translation>
    </message>
    <message>
        <source>RTSP port ranges from 1 to 65535.</source>
        <translation>RTSP端口范围为1～65535。</translation>
    </message>
    <message>
        <source>Port Type</source>
        <translation>端口类型</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>External IP</source>
        <translation>外部IP</translation>
    </message>
    <message>
        <source>External Port</source>
        <translation>外部端口</translation>
    </message>
    <message>
        <source>Port Status</source>
        <translation>端口状态</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>HTTP Port</source>
        <translation>HTTP端口</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>服务器端口</translation>
    </message>
    <message>
        <source>RTSP Port</source>
        <translation>RTSP端口</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Not Valid</source>
        <translation>无效</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>有效</translation>
    </message>
    <message>
        <source>HTTP port range is 1-65535.</source>
        <translation>HTTP端口范围为1～65535。</translation>
    </message>
    <message>
        <source>Server port range is 1-65535.</source>
        <translation>服务器端口范围为1～65535。</translation>
    </message>
    <message>
        <source>RTSP port range is 1-65535.</source>
        <translation>RTSP端口范围为1～65535。</translation>
    </message>
</context>
<context>
    <name>CHTTPSCfg</name>
    <message>
        <source>Enable HTTPS</source>
        <translation>启用HTTPS</translation>
    </message>
    <message>
        <source>HTTPS Port:</source>
        <translation>HTTPS端口：</translation>
    </message>
    <message>
        <source>Self-signed Certificate</source>
        <translation>自签名证书</translation>
    </message>
    <message>
        <source>Self-signed Certificate:</source>
        <translation>自签名证书：</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>创建</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Subject Name:</source>
        <translation>主题名称：</translation>
    </message>
    <message>
        <source>Certificate Request</source>
        <translation>证书请求</translation>
    </message>
    <message>
        <source>Certificate Request:</source>
        <translation>证书请求：</translation>
    </message>
    <message>
        <source>Install Signed Certificate:</source>
        <translation>安装签名证书：</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Port ranges from 0 to 65535.</source>
        <translation>端口范围为0～65535。</translation>
    </message>
</context>
<context>
    <name>CCreateCertificateDlg</name>
    <message>
        <source>Encryption Type:</source>
        <translation>加密类型：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>国家：</translation>
    </message>
    <message>
        <source>State or Province:</source>
        <translation>省/州：</translation>
    </message>
    <message>
        <source>Locality:</source>
        <translation>城市：</translation>
    </message>
    <message>
        <source>Organization:</source>
        <translation>组织：</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>部门：</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>邮件：</translation>
    </message>
    <message>
        <source>Common Name:</source>
        <translation>通用名称：</translation>
    </message>
    <message>
        <source>Validity:</source>
        <translation>有效期：</translation>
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
        <translation>有效期范围为1～10000。</translation>
    </message>
</context>
<context>
    <name>CBonjourCfg</name>
    <message>
        <source>Enable Bonjour</source>
        <translation>启用Bonjour</translation>
    </message>
    <message>
        <source>Friendly Name:</source>
        <translation>友好名称：</translation>
    </message>
    <message>
        <source>A friendly name begins with a letter and holds only letters, digits, &apos;-&apos; and &apos;_&apos;.</source>
        <translation>友好名称须以字母开头，且只能包含字母、数字、&apos;-&apos;和&apos;_&apos;。</translation>
    </message>
</context>
<context>
    <name>AddNvrWidgetClass</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Private Domain</source>
        <translation>私有域名</translation>
    </message>
    <message>
        <source>Nick Name:</source>
        <translation>别名：</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>地址：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>设备名称：</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>设备序列号：</translation>
    </message>
    <message>
        <source>DNS Address:</source>
        <translation>DNS地址：</translation>
    </message>
</context>
<context>
    <name>AddSMSDlgUi</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Nick Name:</source>
        <translation>别名：</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
</context>
<context>
    <name>CAddDvrDialog</name>
    <message>
        <source>The device is proceeding voice talk broadcast, please stop first.</source>
        <translation>该设备正在进行语音对讲广播，请先停止。</translation>
    </message>
    <message>
        <source>Online Devices</source>
        <translation>在线设备</translation>
    </message>
    <message>
        <source>Port No. ranges from 1 to 65535.</source>
        <translation>端口号范围为1～65535。</translation>
    </message>
    <message>
        <source>Channel No. ranges from 1 to 64.</source>
        <translation>通道数范围为1～64。</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>别名不能为空。</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>该别名已存在。</translation>
    </message>
    <message>
        <source>Address cannot be empty.</source>
        <translation>地址不能为空。</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>地址不能包含以下符号（&apos;）。</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>用户名不能为空。</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>用户名不能包含以下符号（&apos;）。</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>密码不能包含以下符号（&apos;）。</translation>
    </message>
    <message>
        <source>There is some channel at preview or recording in this device, please stop it before proceeding!</source>
        <translation>该设备有通道正在预览或录像，请先停止再继续！</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>密码不能为空。</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>正在添加...</translation>
    </message>
    <message>
        <source>Add succeed!</source>
        <translation>添加成功！</translation>
    </message>
    <message>
        <source>Add failed!</source>
        <translation>添加失败！</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>设备数量已达上限。</translation>
    </message>
    <message>
        <source>The failed device(s) are:</source>
        <translation>添加失败的设备：</translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation>导入成功！</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>导入失败！</translation>
    </message>
    <message>
        <source>The import failed device(s) are:</source>
        <translation>导入失败的设备：</translation>
    </message>
</context>
<context>
    <name>CBusinessInterfaceMgr</name>
    <message>
        <source>Current connection is connected via relay, the connection will be disconnected in 10min.</source>
        <translation>当前连接通过中继建立，将在10分钟后断开。</translation>
    </message>
</context>
<context>
    <name>CDSTSettings</name>
    <message>
        <source>30m</source>
        <translation>30分钟</translation>
    </message>
    <message>
        <source>60m</source>
        <translation>60分钟</translation>
    </message>
    <message>
        <source>90m</source>
        <translation>90分钟</translation>
    </message>
    <message>
        <source>120m</source>
        <translation>120分钟</translation>
    </message>
</context>
<context>
    <name>CQosCfg</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Enable Qos</source>
        <translation>启用QoS</translation>
    </message>
    <message>
        <source>Manage DSCP:</source>
        <translation>管理DSCP：</translation>
    </message>
    <message>
        <source>Alarm DSCP:</source>
        <translation>报警DSCP：</translation>
    </message>
    <message>
        <source>Video DSCP:</source>
        <translation>视频DSCP：</translation>
    </message>
    <message>
        <source>Audio DSCP:</source>
        <translation>音频DSCP：</translation>
    </message>
    <message>
        <source>DSCP ranges from 0 to 63.</source>
        <translation>DSCP范围为0～63。</translation>
    </message>
</context>
<context>
    <name>CSMSConfigDlg</name>
    <message>
        <source>Stream Media Server Config</source>
        <translation>流媒体服务器配置</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Save port pool parameters failed!</source>
        <translation>保存端口池参数失败！</translation>
    </message>
    <message>
        <source>PortPool interval can not be less than 200.</source>
        <translation>端口池区间不能小于200。</translation>
    </message>
    <message>
        <source>Port No. ranges from 554 to 65535.</source>
        <translation>端口号范围为554～65535。</translation>
    </message>
    <message>
        <source>Port No. ranges from 0 to 65535.</source>
        <translation>端口号范围为0～65535。</translation>
    </message>
    <message>
        <source>Listen port cannot be same as private port.</source>
        <translation>监听端口不能与私有端口相同。</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>保存成功，重新连接后生效。</translation>
    </message>
    <message>
        <source>Remote config failed!</source>
        <translation>远程配置失败！</translation>
    </message>
    <message>
        <source>The cameras&apos; stream media server settings were saved.</source>
        <translation>摄像机的流媒体服务器设置已保存。</translation>
    </message>
</context>
<context>
    <name>CSMSManage</name>
    <message>
        <source>Search...</source>
        <translation>搜索...</translation>
    </message>
    <message>
        <source>Stream Media Servers number already achieved maximum.</source>
        <translation>流媒体服务器数量已达上限。</translation>
    </message>
    <message>
        <source>Add Stream Media Server</source>
        <translation>添加流媒体服务器</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>There is some camera at preview by this stream media server.</source>
        <translation>有摄像机正在通过该流媒体服务器预览。</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>连接设置</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Modify Stream Media Server</source>
        <translation>修改流媒体服务器</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>There are some cameras at preview by Stream Media Server. Are you sure to delete?</source>
        <translation>有摄像机正在通过流媒体服务器预览，确定要删除吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected Stream Media Server?</source>
        <translation>确定要删除所选流媒体服务器吗？</translation>
    </message>
    <message>
        <source>Remove Stream Media Server</source>
        <translation>移除流媒体服务器</translation>
    </message>
    <message>
        <source>Delete successful. It will take effect after reconnecting.</source>
        <translation>删除成功，重新连接后生效。</translation>
    </message>
</context>
<context>
    <name>CSMSManageClass</name>
    <message>
        <source>CSMSManage</source>
        <translation>流媒体服务器管理</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>配置</translation>
    </message>
</context>
<context>
    <name>CSNMPSettings</name>
    <message>
        <source>SNMP port ranges from 1 to 65535.</source>
        <translation>SNMP端口范围为1～65535。</translation>
    </message>
    <message>
        <source>Trap port ranges from 1 to 65535.</source>
        <translation>Trap端口范围为1～65535。</translation>
    </message>
    <message>
        <source>No check</source>
        <translation>不校验</translation>
    </message>
    <message>
        <source>No authorization check</source>
        <translation>无认证校验</translation>
    </message>
    <message>
        <source>Authorization check</source>
        <translation>认证校验</translation>
    </message>
    <message>
        <source>Read and write user name cannot be empty.</source>
        <translation>读写用户名不能为空。</translation>
    </message>
    <message>
        <source>Read and write user name contain the following symbol (&apos;)!</source>
        <translation>读写用户名包含以下符号（&apos;）！</translation>
    </message>
    <message>
        <source>Read and write license password contain the following symbol (&apos;)!</source>
        <translation>读写认证密码包含以下符号（&apos;）！</translation>
    </message>
    <message>
        <source>Read and write license password Confirm contain the following symbol (&apos;)!</source>
        <translation>读写认证密码确认包含以下符号（&apos;）！</translation>
    </message>
    <message>
        <source>Read and write private password contain the following symbol (&apos;)!</source>
        <translation>读写加密密码包含以下符号（&apos;）！</translation>
    </message>
    <message>
        <source>Read and write private password confirm contain the following symbol (&apos;)!</source>
        <translation>读写加密密码确认包含以下符号（&apos;）！</translation>
    </message>
    <message>
        <source>Read only user name cannot be empty.</source>
        <translation>只读用户名不能为空。</translation>
    </message>
    <message>
        <source>Read only user name contain the following symbol (&apos;)!</source>
        <translation>只读用户名包含以下符号（&apos;）！</translation>
    </message>
    <message>
        <source>Read only license password contain the following symbol (&apos;)!</source>
        <translation>只读认证密码包含以下符号（&apos;）！</translation>
    </message>
    <message>
        <source>Read only license password confirm contain the following symbol (&apos;)!</source>
        <translation>只读认证密码确认包含以下符号（&apos;）！</translation>
    </message>
    <message>
        <source>Read only private password contain the following symbol (&apos;)!</source>
        <translation>只读加密密码包含以下符号（&apos;）！</translation>
    </message>
    <message>
        <source>Read only private password confirm contain the following symbol (&apos;)!</source>
        <translation>只读加密密码确认包含以下符号（&apos;）！</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>两次输入的密码不一致。</translation>
    </message>
    <message>
        <source>Read community name cannot be empty.</source>
        <translation>读团体名不能为空。</translation>
    </message>
    <message>
        <source>Read community name contain the following symbol (&apos;)!</source>
        <translation>读团体名包含以下符号（&apos;）！</translation>
    </message>
    <message>
        <source>Write community name cannot be empty.</source>
        <translation>写团体名不能为空。</translation>
    </message>
    <message>
        <source>Write community name contain the following symbol (&apos;)!</source>
        <translation>写团体名包含以下符号（&apos;）！</translation>
    </message>
    <message>
        <source>Trap IP address contain the following symbol (&apos;).</source>
        <translation>Trap IP地址包含以下符号（&apos;）。</translation>
    </message>
</context>
<context>
    <name>CSocksCfg</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Enable SOCKS</source>
        <translation>启用SOCKS</translation>
    </message>
    <message>
        <source>SOCKS Version:</source>
        <translation>SOCKS版本：</translation>
    </message>
    <message>
        <source>Proxy Address:</source>
        <translation>代理地址：</translation>
    </message>
    <message>
        <source>Proxy Port:</source>
        <translation>代理端口：</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Local Address:</source>
        <translation>本地地址：</translation>
    </message>
    <message>
        <source>(use ; to separate local address)</source>
        <translation>（多个本地地址用;分隔）</translation>
    </message>
    <message>
        <source>SOCKS Version 4</source>
        <translation>SOCKS版本4</translation>
    </message>
    <message>
        <source>SOCKS Version 5</source>
        <translation>SOCKS版本5</translation>
    </message>
    <message>
        <source>Port ranges from 1 to 65535.</source>
        <translation>端口范围为1～65535。</translation>
    </message>
</context>
<context>
    <name>CWifiSelect</name>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Working Mode</source>
        <translation>工作模式</translation>
    </message>
    <message>
        <source>Encryption type</source>
        <translation>加密类型</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>信道</translation>
    </message>
    <message>
        <source>Signal intensity</source>
        <translation>信号强度</translation>
    </message>
    <message>
        <source>Rate(Mbps)</source>
        <translation>速率(Mbps)</translation>
    </message>
    <message>
        <source>Searching for wireless networks...</source>
        <translation>正在搜索无线网络...</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>基础结构</translation>
    </message>
    <message>
        <source>Ad-Hoc</source>
        <translation>Ad-Hoc</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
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
        <translation>打开证书文件</translation>
    </message>
    <message>
        <source>Certificate Files</source>
        <translation>证书文件</translation>
    </message>
    <message>
        <source>Automatic Switch</source>
        <translation>自动切换</translation>
    </message>
    <message>
        <source>Wired Mode</source>
        <translation>有线模式</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Private Key Password:</source>
        <translation>私钥密码：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Wifi Select</source>
        <translation>Wi-Fi选择</translation>
    </message>
    <message>
        <source>Update device Pin code succeed.</source>
        <translation>更新设备PIN码成功。</translation>
    </message>
    <message>
        <source>Update device Pin code failed.</source>
        <translation>更新设备PIN码失败。</translation>
    </message>
    <message>
        <source>Updating the device PIN...</source>
        <translation>正在更新设备PIN码...</translation>
    </message>
    <message>
        <source>Correct successful.</source>
        <translation>连接成功。</translation>
    </message>
    <message>
        <source>Correct failed.</source>
        <translation>连接失败。</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>正在连接...</translation>
    </message>
    <message>
        <source>Certificate file path cannot be empty.</source>
        <translation>证书文件路径不能为空。</translation>
    </message>
    <message>
        <source>Certificate uploading failed.</source>
        <translation>证书上传失败。</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Stopping certificate uploading failed.</source>
        <translation>停止证书上传失败。</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>Stopping certificate uploading completed.</source>
        <translation>停止证书上传完成。</translation>
    </message>
    <message>
        <source>Certificate uploading completed.</source>
        <translation>证书上传完成。</translation>
    </message>
    <message>
        <source>Network disconnected. Unknown status.</source>
        <translation>网络已断开，状态未知。</translation>
    </message>
    <message>
        <source>Key 1 cannot be empty.</source>
        <translation>密钥1不能为空。</translation>
    </message>
    <message>
        <source>Key 2 cannot be empty.</source>
        <translation>密钥2不能为空。</translation>
    </message>
    <message>
        <source>Key 3 cannot be empty.</source>
        <translation>密钥3不能为空。</translation>
    </message>
    <message>
        <source>Key 4 cannot be empty.</source>
        <translation>密钥4不能为空。</translation>
    </message>
    <message>
        <source>Key 1 cannot contain the following symbols(like &apos;.).</source>
        <translation>密钥1不能包含以下符号（如&apos;.）。</translation>
    </message>
    <message>
        <source>Key 2 cannot contain the following symbols(like &apos;.).</source>
        <translation>密钥2不能包含以下符号（如&apos;.）。</translation>
    </message>
    <message>
        <source>Key 3 cannot contain the following symbols(like &apos;.).</source>
        <translation>密钥3不能包含以下符号（如&apos;.）。</translation>
    </message>
    <message>
        <source>Key 4 cannot contain the following symbols(like &apos;.).</source>
        <translation>密钥4不能包含以下符号（如&apos;.）。</translation>
    </message>
    <message>
        <source>SSID cannot be empty.</source>
        <translation>SSID不能为空。</translation>
    </message>
    <message>
        <source>SSID cannot contain the following symbols(like &apos;.).</source>
        <translation>SSID不能包含以下符号（如&apos;.）。</translation>
    </message>
    <message>
        <source>Please input valid hex characters.</source>
        <translation>请输入有效的十六进制字符。</translation>
    </message>
    <message>
        <source>Please input 10 Hex characters.</source>
        <translation>请输入10个十六进制字符。</translation>
    </message>
    <message>
        <source>Please input 26 Hex characters.</source>
        <translation>请输入26个十六进制字符。</translation>
    </message>
    <message>
        <source>Please input 5 ASCII characters.</source>
        <translation>请输入5个ASCII字符。</translation>
    </message>
    <message>
        <source>Please input 13 ASCII characters.</source>
        <translation>请输入13个ASCII字符。</translation>
    </message>
    <message>
        <source>Key length ranges from 0 to 63.</source>
        <translation>密钥长度范围为0～63。</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>用户名不能为空。</translation>
    </message>
    <message>
        <source>Identity cannot be empty.</source>
        <translation>身份不能为空。</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>密码不能为空。</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>IP地址不正确。</translation>
    </message>
    <message>
        <source>Subnet mask is not correct.</source>
        <translation>子网掩码不正确。</translation>
    </message>
    <message>
        <source>Default gateway is not correct.</source>
        <translation>默认网关不正确。</translation>
    </message>
    <message>
        <source>DNS 1 is not correct.</source>
        <translation>DNS 1不正确。</translation>
    </message>
    <message>
        <source>DNS 2  is not correct.</source>
        <translation>DNS 2不正确。</translation>
    </message>
    <message>
        <source>Pin code is not correct.</source>
        <translation>PIN码不正确。</translation>
    </message>
    <message>
        <source>Old</source>
        <translation>旧</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新</translation>
    </message>
</context>
<context>
    <name>DlgDSTSettings</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Enable DST</source>
        <translation>启用夏令时</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>开始时间：</translation>
    </message>
    <message>
        <source>January</source>
        <translation>一月</translation>
    </message>
    <message>
        <source>February</source>
        <translation>二月</translation>
    </message>
    <message>
        <source>March</source>
        <translation>三月</translation>
    </message>
    <message>
        <source>April</source>
        <translation>四月</translation>
    </message>
    <message>
        <source>May</source>
        <translation>五月</translation>
    </message>
    <message>
        <source>June</source>
        <translation>六月</translation>
    </message>
    <message>
        <source>July</source>
        <translation>七月</translation>
    </message>
    <message>
        <source>August</source>
        <translation>八月</translation>
    </message>
    <message>
        <source>September</source>
        <translation>九月</translation>
    </message>
    <message>
        <source>October</source>
        <translation>十月</translation>
    </message>
    <message>
        <source>November</source>
        <translation>十一月</translation>
    </message>
    <message>
        <source>December</source>
        <translation>十二月</translation>
    </message>
    <message>
        <source>First</source>
        <translation>第一个</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>第二个</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>第三个</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>第四个</translation>
    </message>
    <message>
        <source>The last</source>
        <translation>最后一个</translation>
    </message>
    <message>
        <source>Sun.</source>
        <translation>周日</translation>
    </message>
    <message>
        <source>Mon.</source>
        <translation>周一</translation>
    </message>
    <message>
        <source>Tue.</source>
        <translation>周二</translation>
    </message>
    <message>
        <source>Wed.</source>
        <translation>周三</translation>
    </message>
    <message>
        <source>Thu.</source>
        <translation>周四</translation>
    </message>
    <message>
        <source>Fri.</source>
        <translation>周五</translation>
    </message>
    <message>
        <source>Sat.</source>
        <translation>周六</translation>
    </message>
    <message>
        <source>: 00</source>
        <translation>：00</translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation>结束时间：</translation>
    </message>
    <message>
        <source>DST Bias:</source>
        <translation>夏令时偏移：</translation>
    </message>
</context>
<context>
    <name>DlgSNMPSettings</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>SNMP Port:</source>
        <translation>SNMP端口：</translation>
    </message>
    <message>
        <source>SNMP v1/v2c</source>
        <translation>SNMP v1/v2c</translation>
    </message>
    <message>
        <source>Enable SNMP v1</source>
        <translation>启用SNMP v1</translation>
    </message>
    <message>
        <source>Enable SNMP v2c</source>
        <translation>启用SNMP v2c</translation>
    </message>
    <message>
        <source>Read Community Name:</source>
        <translation>读团体名：</translation>
    </message>
    <message>
        <source>Write Community Name:</source>
        <translation>写团体名：</translation>
    </message>
    <message>
        <source>Trap IP:</source>
        <translation>Trap IP：</translation>
    </message>
    <message>
        <source>Trap Port:</source>
        <translation>Trap端口：</translation>
    </message>
    <message>
        <source>SNMP v3</source>
        <translation>SNMP v3</translation>
    </message>
    <message>
        <source>Enable SNMP v3</source>
        <translation>启用SNMP v3</translation>
    </message>
    <message>
        <source>Read And Write</source>
        <translation>读写</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>Password Rank:</source>
        <translation>密码级别：</translation>
    </message>
    <message>
        <source>License Type:</source>
        <translation>认证类型：</translation>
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
        <translation>认证密码：</translation>
    </message>
    <message>
        <source>License Password Confirm:</source>
        <translation>认证密码确认：</translation>
    </message>
    <message>
        <source>Private Type:</source>
        <translation>加密类型：</translation>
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
        <translation>加密密码：</translation>
    </message>
    <message>
        <source>Private Password Confirm:</source>
        <translation>加密密码确认：</translation>
    </message>
    <message>
        <source>Read Only</source>
        <translation>只读</translation>
    </message>
</context>
<context>
    <name>DlgWifiSelect</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Wireless networkresource</source>
        <translation>无线网络资源</translation>
    </message>
</context>
<context>
    <name>DlgWifiSettings</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Wi-Fi Settings</source>
        <translation>Wi-Fi设置</translation>
    </message>
    <message>
        <source>Wifi Settings</source>
        <translation>Wi-Fi设置</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>SSID：</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>选择...</translation>
    </message>
    <message>
        <source>Working Mode:</source>
        <translation>工作模式：</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>基础结构</translation>
    </message>
    <message>
        <source>Ad-Hoc</source>
        <translation>Ad-Hoc</translation>
    </message>
    <message>
        <source>Security Mode:</source>
        <translation>安全模式：</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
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
        <translation>加密类型：</translation>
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
        <translation>认证模式：</translation>
    </message>
    <message>
        <source>Open Mode</source>
        <translation>开放模式</translation>
    </message>
    <message>
        <source>Shared Mode</source>
        <translation>共享模式</translation>
    </message>
    <message>
        <source>Key Length:</source>
        <translation>密钥长度：</translation>
    </message>
    <message>
        <source>64bit</source>
        <translation>64位</translation>
    </message>
    <message>
        <source>128bit</source>
        <translation>128位</translation>
    </message>
    <message>
        <source>152bit</source>
        <translation>152位</translation>
    </message>
    <message>
        <source>Key Type:</source>
        <translation>密钥类型：</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>十六进制</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>Key 1</source>
        <translation>密钥1</translation>
    </message>
    <message>
        <source>Key 2</source>
        <translation>密钥2</translation>
    </message>
    <message>
        <source>Key 3</source>
        <translation>密钥3</translation>
    </message>
    <message>
        <source>Key 4</source>
        <translation>密钥4</translation>
    </message>
    <message>
        <source>Authentication Type:</source>
        <translation>认证类型：</translation>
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
        <translation>匿名身份：</translation>
    </message>
    <message>
        <source>Identity:</source>
        <translation>身份：</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>EAPOL Version:</source>
        <translation>EAPOL版本：</translation>
    </message>
    <message>
        <source>Inner Authentication Type:</source>
        <translation>内部认证类型：</translation>
    </message>
    <message>
        <source>PEAP Version:</source>
        <translation>PEAP版本：</translation>
    </message>
    <message>
        <source>PEAP Label:</source>
        <translation>PEAP标签：</translation>
    </message>
    <message>
        <source>CA Certificate:</source>
        <translation>CA证书：</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>User Certificate:</source>
        <translation>用户证书：</translation>
    </message>
    <message>
        <source>Private key Certificate:</source>
        <translation>私钥证书：</translation>
    </message>
    <message>
        <source>WPS</source>
        <translation>WPS</translation>
    </message>
    <message>
        <source>Device PIN:</source>
        <translation>设备PIN码：</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Connect Type:</source>
        <translation>连接类型：</translation>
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
        <translation>连接</translation>
    </message>
    <message>
        <source>Router PIN Code:</source>
        <translation>路由器PIN码：</translation>
    </message>
    <message>
        <source>Wlan Settings</source>
        <translation>WLAN设置</translation>
    </message>
    <message>
        <source>NIC Mode:</source>
        <translation>网卡模式：</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP地址：</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>子网掩码：</translation>
    </message>
    <message>
        <source>Default Gateway:</source>
        <translation>默认网关：</translation>
    </message>
    <message>
        <source>MAC:</source>
        <translation>MAC：</translation>
    </message>
    <message>
        <source>DNS1 IP:</source>
        <translation>DNS1 IP：</translation>
    </message>
    <message>
        <source>DNS2 IP:</source>
        <translation>DNS2 IP：</translation>
    </message>
    <message>
        <source>Enable DHCP:</source>
        <translation>启用DHCP：</translation>
    </message>
    <message>
        <source>Obtain DNS Auto</source>
        <translation>自动获取DNS</translation>
    </message>
</context>
<context>
    <name>CBackupDialogBase</name>
    <message>
        <source>Select backup device</source>
        <translation>选择备份设备</translation>
    </message>
</context>
<context>
    <name>CDeviceLogBackup</name>
    <message>
        <source>Disk List:</source>
        <translation>磁盘列表：</translation>
    </message>
    <message>
        <source>Free Space:1000M</source>
        <translation>剩余空间：1000M</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>进度：</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>No enough space, operation cannot continue.</source>
        <translation>空间不足，无法继续操作。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Backup device not exist</source>
        <translation>备份设备不存在</translation>
    </message>
    <message>
        <source>Device do not have log</source>
        <translation>设备没有日志</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Failed to backup files!</source>
        <translation>备份文件失败！</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Free Space(MB):</source>
        <translation>剩余空间(MB)：</translation>
    </message>
    <message>
        <source>Failed to get available backup disk information!</source>
        <translation>获取可用备份磁盘信息失败！</translation>
    </message>
    <message>
        <source>Please select backup device.</source>
        <translation>请选择备份设备。</translation>
    </message>
    <message>
        <source>Backup is complete.</source>
        <translation>备份完成。</translation>
    </message>
    <message>
        <source>File backup abnormal!</source>
        <translation>文件备份异常！</translation>
    </message>
</context>
<context>
    <name>CExportPicture</name>
    <message>
        <source>File Path:</source>
        <translation>文件路径：</translation>
    </message>
    <message>
        <source>All selected files size:</source>
        <translation>所选文件总大小：</translation>
    </message>
    <message>
        <source>Export File:</source>
        <translation>导出文件：</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>进度：</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>文件路径不能为空。</translation>
    </message>
    <message>
        <source>Process(%1%):</source>
        <translation>进度(%1%)：</translation>
    </message>
    <message>
        <source>Export pictures successful:(%1), failed:(%2)</source>
        <translation>导出图片成功：(%1)，失败：(%2)</translation>
    </message>
</context>
<context>
    <name>CHDDDrawFrame</name>
    <message>
        <source>Ordinary Record:</source>
        <translation>普通录像：</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Draw Frame Record:</source>
        <translation>抽帧录像：</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>图片：</translation>
    </message>
</context>
<context>
    <name>CHDDGroupAttribute</name>
    <message>
        <source>Camera </source>
        <translation>摄像机 </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>IP摄像机 </translation>
    </message>
    <message>
        <source>HDD Group </source>
        <translation>硬盘组 </translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
</context>
<context>
    <name>CNFSSettings</name>
    <message>
        <source>IP Address is not correct.</source>
        <translation>IP地址不正确。</translation>
    </message>
    <message>
        <source>Please input file path.</source>
        <translation>请输入文件路径。</translation>
    </message>
    <message>
        <source>NFS already exists.</source>
        <translation>NFS已存在。</translation>
    </message>
    <message>
        <source>Please input the IP address</source>
        <translation>请输入IP地址</translation>
    </message>
    <message>
        <source>File Path cannot contain the following symbol (&apos;).</source>
        <translation>文件路径不能包含以下符号（&apos;）。</translation>
    </message>
    <message>
        <source>Only support 1 IP SAN.</source>
        <translation>仅支持1个IP SAN。</translation>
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
        <translation>备份所需空间：</translation>
    </message>
    <message>
        <source>Device doesn&apos;t support this function.</source>
        <translation>设备不支持此功能。</translation>
    </message>
    <message>
        <source>No enough space, operation cannot continue.</source>
        <translation>空间不足，无法继续操作。</translation>
    </message>
    <message>
        <source>Cannot find the disk.</source>
        <translation>找不到磁盘。</translation>
    </message>
    <message>
        <source>File backup in progress.</source>
        <translation>文件正在备份。</translation>
    </message>
    <message>
        <source>Failed to backup files!</source>
        <translation>备份文件失败！</translation>
    </message>
    <message>
        <source>Free Space(MB):</source>
        <translation>剩余空间(MB)：</translation>
    </message>
    <message>
        <source>Failed to get available backup disk information!</source>
        <translation>获取可用备份磁盘信息失败！</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>The files size is bigger then free space, are you sure you want to continue?</source>
        <translation>文件大小超过剩余空间，确定要继续吗？</translation>
    </message>
    <message>
        <source>File backup abnormal!</source>
        <translation>文件备份异常！</translation>
    </message>
</context>
<context>
    <name>CRemoteControlSet</name>
    <message>
        <source>Remote Control Arm/Disarm:</source>
        <translation>遥控布防/撤防：</translation>
    </message>
    <message>
        <source>Delay Time:</source>
        <translation>延时时间：</translation>
    </message>
    <message>
        <source>s</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Remote Control Study:</source>
        <translation>遥控器学习：</translation>
    </message>
    <message>
        <source>Remote control arm successful.</source>
        <translation>遥控布防成功。</translation>
    </message>
    <message>
        <source>Remote control disarm successful.</source>
        <translation>遥控撤防成功。</translation>
    </message>
    <message>
        <source>Remote control study successful.</source>
        <translation>遥控器学习成功。</translation>
    </message>
    <message>
        <source>Wireless magnetic door detector study successful.</source>
        <translation>无线门磁学习成功。</translation>
    </message>
    <message>
        <source>Remote control arm failed!</source>
        <translation>遥控布防失败！</translation>
    </message>
    <message>
        <source>Remote control disarm failed!</source>
        <translation>遥控撤防失败！</translation>
    </message>
    <message>
        <source>Remote control study failed!</source>
        <translation>遥控器学习失败！</translation>
    </message>
    <message>
        <source>Wireless magnetic door detector study failed!</source>
        <translation>无线门磁学习失败！</translation>
    </message>
    <message>
        <source>Remote Control Arm</source>
        <translation>遥控布防</translation>
    </message>
    <message>
        <source>Remote Control Disarm</source>
        <translation>遥控撤防</translation>
    </message>
    <message>
        <source>0s</source>
        <translation>0秒</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10秒</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30秒</translation>
    </message>
    <message>
        <source>60s</source>
        <translation>60秒</translation>
    </message>
    <message>
        <source>180s</source>
        <translation>180秒</translation>
    </message>
    <message>
        <source>300s</source>
        <translation>300秒</translation>
    </message>
    <message>
        <source>self-define</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Remote Control Study</source>
        <translation>遥控器学习</translation>
    </message>
    <message>
        <source>Wireless Magnetic Door Detector Study</source>
        <translation>无线门磁学习</translation>
    </message>
    <message>
        <source>Delay time ranges from 0 to 300.</source>
        <translation>延时时间范围为0～300。</translation>
    </message>
    <message>
        <source>Delay time is empty.</source>
        <translation>延时时间为空。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
</context>
<context>
    <name>DlgNFSSettings</name>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Server IP</source>
        <translation>服务器IP</translation>
    </message>
    <message>
        <source>File Path</source>
        <translation>文件路径</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
</context>
<context>
    <name>HDDAttribute</name>
    <message>
        <source>HDD No.:</source>
        <translation>硬盘号：</translation>
    </message>
    <message>
        <source>HDD Array No.:</source>
        <translation>硬盘组号：</translation>
    </message>
    <message>
        <source>Attribute:</source>
        <translation>属性：</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Redundant</source>
        <translation>冗余</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>只读</translation>
    </message>
</context>
<context>
    <name>HDDGroupAttribute</name>
    <message>
        <source>HDD Array No.</source>
        <translation>硬盘组号</translation>
    </message>
</context>
<context>
    <name>RemoteBackup</name>
    <message>
        <source>Backup Device:</source>
        <translation>备份设备：</translation>
    </message>
    <message>
        <source>Free Space:1000M</source>
        <translation>剩余空间：1000M</translation>
    </message>
    <message>
        <source>Space required for backup:1000.00MB</source>
        <translation>备份所需空间：1000.00MB</translation>
    </message>
    <message>
        <source>Backup Player</source>
        <translation>备份播放器</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>进度：</translation>
    </message>
    <message>
        <source>Get Disk Info</source>
        <translation>获取磁盘信息</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
</context>
<context>
    <name>CPlaybackWnd</name>
    <message>
        <source>No remote record privilege.</source>
        <translation>无远程录像权限。</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>慢放</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>快放</translation>
    </message>
    <message>
        <source>Single Frame</source>
        <translation>单帧</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>电子放大</translation>
    </message>
    <message>
        <source>Tag Control</source>
        <translation>标签控制</translation>
    </message>
    <message>
        <source>Smart Search</source>
        <translation>智能搜索</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>开始录像</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>打开声音</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>窗口</translation>
    </message>
    <message>
        <source>No remote playback privilege.</source>
        <translation>无远程回放权限。</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>关闭声音</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>停止录像</translation>
    </message>
    <message>
        <source>Playback complete.</source>
        <translation>回放完毕。</translation>
    </message>
    <message>
        <source>Network exception occurs during VOD, VOD is terminated.</source>
        <translation>点播过程中网络异常，点播已终止。</translation>
    </message>
    <message>
        <source>Synchronizing</source>
        <translation>正在同步</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>退出全屏</translation>
    </message>
    <message>
        <source>Please stop download first.</source>
        <translation>请先停止下载。</translation>
    </message>
    <message>
        <source>Add Custom Tag</source>
        <translation>添加自定义标签</translation>
    </message>
    <message>
        <source>Tag files edit</source>
        <translation>标签文件编辑</translation>
    </message>
    <message>
        <source>Draw the search area first.</source>
        <translation>请先绘制搜索区域。</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>搜索...</translation>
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
        <translation>预览</translation>
    </message>
    <message>
        <source>Show Alarm History</source>
        <translation>显示报警历史</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>清除报警</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
</context>
<context>
    <name>CEMapAddHotspot</name>
    <message>
        <source>Associated Camera</source>
        <translation>关联摄像机</translation>
    </message>
    <message>
        <source>Hotspot Name</source>
        <translation>热点名称</translation>
    </message>
    <message>
        <source>Hotspot Color</source>
        <translation>热点颜色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>Please select a camera.</source>
        <translation>请选择摄像机。</translation>
    </message>
</context>
<context>
    <name>CEMapAddHotspotClass</name>
    <message>
        <source>Hotspot Name:</source>
        <translation>热点名称：</translation>
    </message>
    <message>
        <source>Associated Camera:</source>
        <translation>关联摄像机：</translation>
    </message>
    <message>
        <source>Hotspot Color:</source>
        <translation>热点颜色：</translation>
    </message>
</context>
<context>
    <name>CEMapAddRegion</name>
    <message>
        <source>Associated Map</source>
        <translation>关联地图</translation>
    </message>
    <message>
        <source>HotRegion Name</source>
        <translation>热区名称</translation>
    </message>
    <message>
        <source>HotRegion Color</source>
        <translation>热区颜色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>Please select a map.</source>
        <translation>请选择地图。</translation>
    </message>
</context>
<context>
    <name>CEMapAddRegionClass</name>
    <message>
        <source>HotRegion Name:</source>
        <translation>热区名称：</translation>
    </message>
    <message>
        <source>Associated Map:</source>
        <translation>关联地图：</translation>
    </message>
    <message>
        <source>HotRegion Color:</source>
        <translation>热区颜色：</translation>
    </message>
</context>
<context>
    <name>CEMapItemDialog</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>名称不能为空。</translation>
    </message>
</context>
<context>
    <name>CEMapAddMap</name>
    <message>
        <source>Map Information</source>
        <translation>地图信息</translation>
    </message>
    <message>
        <source>Open Image File</source>
        <translation>打开图片文件</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.bmp)</source>
        <translation>图片文件 (*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>名称不能为空。</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>文件路径不能为空。</translation>
    </message>
    <message>
        <source>This file is not exist.</source>
        <translation>该文件不存在。</translation>
    </message>
    <message>
        <source>Load map file failed.</source>
        <translation>加载地图文件失败。</translation>
    </message>
    <message>
        <source>The map picture is too large.</source>
        <translation>地图图片过大。</translation>
    </message>
</context>
<context>
    <name>CEMapInputInfo</name>
    <message>
        <source>Map Name:</source>
        <translation>地图名称：</translation>
    </message>
    <message>
        <source>Map Path:</source>
        <translation>地图路径：</translation>
    </message>
</context>
<context>
    <name>CEMapPreviewBottom</name>
    <message>
        <source>Snapshot</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>Voice Talk</source>
        <translation>语音对讲</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>电子放大</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>摄像机配置</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>语音</translation>
    </message>
</context>
<context>
    <name>CEMapPreviewPlayDlg</name>
    <message>
        <source>Reconnect successful.</source>
        <translation>重连成功。</translation>
    </message>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>取流失败，开始重连。</translation>
    </message>
    <message>
        <source>Voice talk exception.</source>
        <translation>语音对讲异常。</translation>
    </message>
</context>
<context>
    <name>CElectronicMap</name>
    <message>
        <source>Use multiple keywords separated by spaces.</source>
        <translation>多个关键字请用空格分隔。</translation>
    </message>
    <message>
        <source>Search hotspot...</source>
        <translation>搜索热点...</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>全部展开</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>全部收起</translation>
    </message>
    <message>
        <source>There is not the map file.</source>
        <translation>地图文件不存在。</translation>
    </message>
    <message>
        <source>The map picture is too large.</source>
        <translation>地图图片过大。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>It will delete the hotspots and hotregions on this map.Are you sure you want to delete this map?</source>
        <translation>将删除该地图上的热点和热区。确定要删除该地图吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this hotspot?</source>
        <translation>确定要删除该热点吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the hotregions?</source>
        <translation>确定要删除热区吗？</translation>
    </message>
    <message>
        <source>There is no camera.</source>
        <translation>没有摄像机。</translation>
    </message>
    <message>
        <source>Add Hotspot</source>
        <translation>添加热点</translation>
    </message>
    <message>
        <source>There is no camera, or all cameras connected with the hotspots.</source>
        <translation>没有摄像机，或所有摄像机均已关联热点。</translation>
    </message>
    <message>
        <source>Modify Hotspot</source>
        <translation>修改热点</translation>
    </message>
    <message>
        <source>There is no map.</source>
        <translation>没有地图。</translation>
    </message>
    <message>
        <source>Add HotRegion</source>
        <translation>添加热区</translation>
    </message>
    <message>
        <source>There is no map, or all maps connected with the hotregions.</source>
        <translation>没有地图，或所有地图均已关联热区。</translation>
    </message>
    <message>
        <source>Modify HotRegion</source>
        <translation>修改热区</translation>
    </message>
    <message>
        <source>Only the cameras of this map&apos;s group can be placed on it.</source>
        <translation>只有该地图所属组的摄像机才能放置在此地图上。</translation>
    </message>
</context>
<context>
    <name>CElectronicMapClass</name>
    <message>
        <source>CElectronicMap</source>
        <translation>电子地图</translation>
    </message>
    <message>
        <source>Most Appropriate</source>
        <translation>最佳比例</translation>
    </message>
    <message>
        <source>Add a map</source>
        <translation>添加地图</translation>
    </message>
    <message>
        <source>There is not the map file.</source>
        <translation>地图文件不存在。</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>清除报警</translation>
    </message>
    <message>
        <source>Return to Parent Map</source>
        <translation>返回上级地图</translation>
    </message>
    <message>
        <source>Map View</source>
        <translation>地图视图</translation>
    </message>
    <message>
        <source>Edit Map</source>
        <translation>编辑地图</translation>
    </message>
    <message>
        <source>Modify Emap</source>
        <translation>修改电子地图</translation>
    </message>
    <message>
        <source>Remove Emap</source>
        <translation>移除电子地图</translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation>添加摄像机</translation>
    </message>
    <message>
        <source>Modify Camera</source>
        <translation>修改摄像机</translation>
    </message>
    <message>
        <source>Remove Camera</source>
        <translation>移除摄像机</translation>
    </message>
    <message>
        <source>Add HotRegion</source>
        <translation>添加热区</translation>
    </message>
    <message>
        <source>Modify HotRegion</source>
        <translation>修改热区</translation>
    </message>
    <message>
        <source>Remove HotRegion</source>
        <translation>移除热区</translation>
    </message>
</context>
<context>
    <name>CHotRegionNode</name>
    <message>
        <source>HotRegion</source>
        <translation>热区</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>报警</translation>
    </message>
    <message>
        <source>Go to map</source>
        <translation>转到地图</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>清除报警</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
</context>
<context>
    <name>CArrayQuickConfigDlg</name>
    <message>
        <source>Failed to quick create array.</source>
        <translation>快速创建阵列失败。</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>名称不能为空。</translation>
    </message>
    <message>
        <source>Device is quick-creating array now...</source>
        <translation>设备正在快速创建阵列...</translation>
    </message>
    <message>
        <source>Quick create array successfully.</source>
        <translation>快速创建阵列成功。</translation>
    </message>
    <message>
        <source>Quick create array abnormally.</source>
        <translation>快速创建阵列异常。</translation>
    </message>
</context>
<context>
    <name>CArrayQuickConfigDlgClass</name>
    <message>
        <source>Array Name:</source>
        <translation>阵列名称：</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>状态：</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>进度：</translation>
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
        <translation>名称不能为空。</translation>
    </message>
    <message>
        <source>Failed to create array!</source>
        <translation>创建阵列失败！</translation>
    </message>
    <message>
        <source>Create array succeed.</source>
        <translation>创建阵列成功。</translation>
    </message>
    <message>
        <source>Failed to get the information of physical disk!</source>
        <translation>获取物理磁盘信息失败！</translation>
    </message>
    <message>
        <source>Quickly Initialize</source>
        <translation>快速初始化</translation>
    </message>
    <message>
        <source>Foreground Initialize</source>
        <translation>前台初始化</translation>
    </message>
    <message>
        <source>Background Initialize</source>
        <translation>后台初始化</translation>
    </message>
    <message>
        <source>Not Initialized</source>
        <translation>未初始化</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>磁盘%1</translation>
    </message>
</context>
<context>
    <name>CCreateArrayDlgClass</name>
    <message>
        <source>Array Name:</source>
        <translation>阵列名称：</translation>
    </message>
    <message>
        <source>Array Type:</source>
        <translation>阵列类型：</translation>
    </message>
    <message>
        <source>Initialize Type:</source>
        <translation>初始化类型：</translation>
    </message>
    <message>
        <source>Physical Disk:</source>
        <translation>物理磁盘：</translation>
    </message>
    <message>
        <source>Array Capacity(GB):</source>
        <translation>阵列容量(GB)：</translation>
    </message>
</context>
<context>
    <name>CCreateVirtualDiskDlg</name>
    <message>
        <source>Quickly Initialize</source>
        <translation>快速初始化</translation>
    </message>
    <message>
        <source>Foreground Initialize</source>
        <translation>前台初始化</translation>
    </message>
    <message>
        <source>Background Initialize</source>
        <translation>后台初始化</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Capacity(GB)</source>
        <translation>容量(GB)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Allocated</source>
        <translation>已分配</translation>
    </message>
    <message>
        <source>Unallocated</source>
        <translation>未分配</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>名称不能为空。</translation>
    </message>
    <message>
        <source>Capacity cannot be empty.</source>
        <translation>容量不能为空。</translation>
    </message>
    <message>
        <source>Failed to create virtual disk!</source>
        <translation>创建虚拟磁盘失败！</translation>
    </message>
    <message>
        <source>Create virtual disk succeed.</source>
        <translation>创建虚拟磁盘成功。</translation>
    </message>
    <message>
        <source>Delete Virtual Disk</source>
        <translation>删除虚拟磁盘</translation>
    </message>
    <message>
        <source>Delete virtual disk will make all the data of the virtual disk lost,are you sure you want to continue?</source>
        <translation>删除虚拟磁盘将丢失该虚拟磁盘的全部数据，确定要继续吗？</translation>
    </message>
    <message>
        <source>Failed to delete virtual disk!</source>
        <translation>删除虚拟磁盘失败！</translation>
    </message>
    <message>
        <source>Delete virtual disk succeed.</source>
        <translation>删除虚拟磁盘成功。</translation>
    </message>
    <message>
        <source>Failed to get array capacity allocation information!</source>
        <translation>获取阵列容量分配信息失败！</translation>
    </message>
    <message>
        <source>Failed to get the information of virtual disk!</source>
        <translation>获取虚拟磁盘信息失败！</translation>
    </message>
</context>
<context>
    <name>CCreateVirtualDiskDlgClass</name>
    <message>
        <source>Array Name:</source>
        <translation>阵列名称：</translation>
    </message>
    <message>
        <source>Virtual Disk Name:</source>
        <translation>虚拟磁盘名称：</translation>
    </message>
    <message>
        <source>Capacity(GB):</source>
        <translation>容量(GB)：</translation>
    </message>
    <message>
        <source>Initialize Type:</source>
        <translation>初始化类型：</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>创建</translation>
    </message>
</context>
<context>
    <name>CMigrateArrayDlg</name>
    <message>
        <source>Disk %1</source>
        <translation>磁盘%1</translation>
    </message>
    <message>
        <source>Failed to migrate array!</source>
        <translation>迁移阵列失败！</translation>
    </message>
    <message>
        <source>This array cannot migrate to another RAID level.</source>
        <translation>该阵列无法迁移到其他RAID级别。</translation>
    </message>
</context>
<context>
    <name>CMigrateArrayDlgClass</name>
    <message>
        <source>Array Name:</source>
        <translation>阵列名称：</translation>
    </message>
    <message>
        <source>Array Type:</source>
        <translation>阵列类型：</translation>
    </message>
    <message>
        <source>Array Disk:</source>
        <translation>阵列磁盘：</translation>
    </message>
    <message>
        <source>Physical Disk:</source>
        <translation>物理磁盘：</translation>
    </message>
</context>
<context>
    <name>CRaidConfigDlg</name>
    <message>
        <source>HDD No.</source>
        <translation>硬盘号</translation>
    </message>
    <message>
        <source>Capacity(GB)</source>
        <translation>容量(GB)</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>阵列</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Free Space(GB)/Capacity(GB)</source>
        <translation>剩余空间(GB)/容量(GB)</translation>
    </message>
    <message>
        <source>Physical Disk</source>
        <translation>物理磁盘</translation>
    </message>
    <message>
        <source>Spare Disk</source>
        <translation>热备磁盘</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>任务</translation>
    </message>
    <message>
        <source>Open Upgrade File</source>
        <translation>打开升级文件</translation>
    </message>
    <message>
        <source>Upgrade Files</source>
        <translation>升级文件</translation>
    </message>
    <message>
        <source>Failure to obtain raid capability set! Error code:</source>
        <translation>获取RAID能力集失败！错误码：</translation>
    </message>
    <message>
        <source>Failed to get the information of physical disk!</source>
        <translation>获取物理磁盘信息失败！</translation>
    </message>
    <message>
        <source>Failed to get the information of array!</source>
        <translation>获取阵列信息失败！</translation>
    </message>
    <message>
        <source>Failed to get the information of virtual disk!</source>
        <translation>获取虚拟磁盘信息失败！</translation>
    </message>
    <message>
        <source>Non-Spare</source>
        <translation>非热备</translation>
    </message>
    <message>
        <source>Set Spare</source>
        <translation>设为热备</translation>
    </message>
    <message>
        <source>Quick Config</source>
        <translation>一键配置</translation>
    </message>
    <message>
        <source>Create Array</source>
        <translation>创建阵列</translation>
    </message>
    <message>
        <source>Failed to set the disk as Non-spare disk!</source>
        <translation>将磁盘设为非热备磁盘失败！</translation>
    </message>
    <message>
        <source>Delete Array</source>
        <translation>删除阵列</translation>
    </message>
    <message>
        <source>Delete array will make all the data of the array lost,are you sure you want to continue?</source>
        <translation>删除阵列将丢失该阵列的全部数据，确定要继续吗？</translation>
    </message>
    <message>
        <source>Failed to delete array!</source>
        <translation>删除阵列失败！</translation>
    </message>
    <message>
        <source>Delete array succeed.</source>
        <translation>删除阵列成功。</translation>
    </message>
    <message>
        <source>Rebuild Array</source>
        <translation>重建阵列</translation>
    </message>
    <message>
        <source>Migrate Array</source>
        <translation>迁移阵列</translation>
    </message>
    <message>
        <source>Failed to get array capacity allocation information!</source>
        <translation>获取阵列容量分配信息失败！</translation>
    </message>
    <message>
        <source>Create Virtual Disk</source>
        <translation>创建虚拟磁盘</translation>
    </message>
    <message>
        <source>Failed to fix virtual disk!</source>
        <translation>修复虚拟磁盘失败！</translation>
    </message>
    <message>
        <source>Fix virtual disk succeed.</source>
        <translation>修复虚拟磁盘成功。</translation>
    </message>
    <message>
        <source>Delete Virtual Disk</source>
        <translation>删除虚拟磁盘</translation>
    </message>
    <message>
        <source>Delete virtual disk will make all the data of the virtual disk lost,are you sure you want to continue?</source>
        <translation>删除虚拟磁盘将丢失该虚拟磁盘的全部数据，确定要继续吗？</translation>
    </message>
    <message>
        <source>Failed to delete virtual disk!</source>
        <translation>删除虚拟磁盘失败！</translation>
    </message>
    <message>
        <source>Delete virtual disk succeed.</source>
        <translation>删除虚拟磁盘成功。</translation>
    </message>
    <message>
        <source>Failed to get the information of RAID adapter!</source>
        <translation>获取RAID卡信息失败！</translation>
    </message>
    <message>
        <source>Save RAID adapter information succeed.</source>
        <translation>保存RAID卡信息成功。</translation>
    </message>
    <message>
        <source>Failed to save RAID adapter information!</source>
        <translation>保存RAID卡信息失败！</translation>
    </message>
    <message>
        <source>Upgrade failed!</source>
        <translation>升级失败！</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Upgrade is successful, please reboot remote device.</source>
        <translation>升级成功，请重启远程设备。</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>重启失败！</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>重启成功。</translation>
    </message>
    <message>
        <source>Rescan raid succeed.</source>
        <translation>重新扫描RAID成功。</translation>
    </message>
    <message>
        <source>Rescan raid failed.</source>
        <translation>重新扫描RAID失败。</translation>
    </message>
    <message>
        <source>Rescan raid, please don&apos;t close the window...</source>
        <translation>正在重新扫描RAID，请不要关闭窗口...</translation>
    </message>
    <message>
        <source>The device is not support.</source>
        <translation>设备不支持。</translation>
    </message>
    <message>
        <source>Unplug disk succeed.</source>
        <translation>磁盘已安全拔出。</translation>
    </message>
    <message>
        <source>Unplug disk failed.</source>
        <translation>安全拔出磁盘失败。</translation>
    </message>
    <message>
        <source>Unplug disk, please don&apos;t close the window...</source>
        <translation>正在安全拔出磁盘，请不要关闭窗口...</translation>
    </message>
    <message>
        <source>The array is not exist.</source>
        <translation>阵列不存在。</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Network is broken, unknown status.</source>
        <translation>网络中断，状态未知。</translation>
    </message>
    <message>
        <source>Document language upgrade version does not match.</source>
        <translation>升级文件的语言版本不匹配。</translation>
    </message>
</context>
<context>
    <name>CRaidConfigDlgClass</name>
    <message>
        <source>Physical Disk</source>
        <translation>物理磁盘</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>重新扫描</translation>
    </message>
    <message>
        <source>Quick Config</source>
        <translation>一键配置</translation>
    </message>
    <message>
        <source>Create Array</source>
        <translation>创建阵列</translation>
    </message>
    <message>
        <source>Set Spare</source>
        <translation>设为热备</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>阵列</translation>
    </message>
    <message>
        <source>Unplug savely</source>
        <translation>安全拔出</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Rebuild</source>
        <translation>重建</translation>
    </message>
    <message>
        <source>Migrate</source>
        <translation>迁移</translation>
    </message>
    <message>
        <source>Create VD</source>
        <translation>创建虚拟磁盘</translation>
    </message>
    <message>
        <source>Virtual Disk</source>
        <translation>虚拟磁盘</translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>修复</translation>
    </message>
    <message>
        <source>RAID Adapter</source>
        <translation>RAID卡</translation>
    </message>
    <message>
        <source>Adapter Information</source>
        <translation>RAID卡信息</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>版本：</translation>
    </message>
    <message>
        <source>Interface Number:</source>
        <translation>接口数量：</translation>
    </message>
    <message>
        <source>Interface Type:</source>
        <translation>接口类型：</translation>
    </message>
    <message>
        <source>Array Number:</source>
        <translation>阵列数量：</translation>
    </message>
    <message>
        <source>Virtual Disk Number:</source>
        <translation>虚拟磁盘数量：</translation>
    </message>
    <message>
        <source>RAID Type:</source>
        <translation>RAID类型：</translation>
    </message>
    <message>
        <source>Migrate Supported:</source>
        <translation>支持迁移：</translation>
    </message>
    <message>
        <source>Expand Supported:</source>
        <translation>支持扩展：</translation>
    </message>
    <message>
        <source>Auto Rebuild</source>
        <translation>自动重建</translation>
    </message>
    <message>
        <source>Adapter Upgrade</source>
        <translation>RAID卡升级</translation>
    </message>
    <message>
        <source>Upgrade File:</source>
        <translation>升级文件：</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>进度：</translation>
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
        <translation>磁盘%1</translation>
    </message>
    <message>
        <source>Failed to rebuild array!</source>
        <translation>重建阵列失败！</translation>
    </message>
    <message>
        <source>Rebuild array succeed.</source>
        <translation>重建阵列成功。</translation>
    </message>
</context>
<context>
    <name>CRebuildArrayDlgClass</name>
    <message>
        <source>Array Name:</source>
        <translation>阵列名称：</translation>
    </message>
    <message>
        <source>Array Type:</source>
        <translation>阵列类型：</translation>
    </message>
    <message>
        <source>Array Disk:</source>
        <translation>阵列磁盘：</translation>
    </message>
    <message>
        <source>Physical Disk:</source>
        <translation>物理磁盘：</translation>
    </message>
</context>
<context>
    <name>CSetSpareDlg</name>
    <message>
        <source>Disk %1</source>
        <translation>磁盘%1</translation>
    </message>
    <message>
        <source>Failed to set spare disk!</source>
        <translation>设置热备磁盘失败！</translation>
    </message>
    <message>
        <source>Set spare disk succeed.</source>
        <translation>设置热备磁盘成功。</translation>
    </message>
</context>
<context>
    <name>CSetSpareDlgClass</name>
    <message>
        <source>Physical Disk:</source>
        <translation>物理磁盘：</translation>
    </message>
    <message>
        <source>Spare Disk Type:</source>
        <translation>热备磁盘类型：</translation>
    </message>
    <message>
        <source>Global Spare Disk</source>
        <translation>全局热备磁盘</translation>
    </message>
</context>
<context>
    <name>CDecoderOutputDialog</name>
    <message>
        <source>Modify Decoder Output</source>
        <translation>修改解码器输出</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>The output name cannot be empty.</source>
        <translation>输出名称不能为空。</translation>
    </message>
</context>
<context>
    <name>DlgTVWallDecOut</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Output Name:</source>
        <translation>输出名称：</translation>
    </message>
    <message>
        <source>Video Format:</source>
        <translation>视频制式：</translation>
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
        <translation>显示格式：</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>分辨率：</translation>
    </message>
</context>
<context>
    <name>Monitor</name>
    <message>
        <source>Start Decode</source>
        <translation>开始解码</translation>
    </message>
    <message>
        <source>Stop Decode</source>
        <translation>停止解码</translation>
    </message>
    <message>
        <source>Start Cycle Decode</source>
        <translation>开始轮巡解码</translation>
    </message>
    <message>
        <source>Stop Cycle Decode</source>
        <translation>停止轮巡解码</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>打开声音</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>关闭声音</translation>
    </message>
</context>
<context>
    <name>TvwallModeConfig</name>
    <message>
        <source>BNC Mode</source>
        <translation>BNC模式</translation>
    </message>
    <message>
        <source>VGA &amp;&amp; HDMI &amp;&amp; DVI Mode</source>
        <translation>VGA &amp;&amp; HDMI &amp;&amp; DVI模式</translation>
    </message>
    <message>
        <source>Mixed Mode</source>
        <translation>混合模式</translation>
    </message>
    <message>
        <source>Select Mode</source>
        <translation>选择模式</translation>
    </message>
</context>
<context>
    <name>TvwallModeConfigDlg</name>
    <message>
        <source>TvwallModeConfig</source>
        <translation>电视墙模式配置</translation>
    </message>
    <message>
        <source>RadioButton</source>
        <translation>单选按钮</translation>
    </message>
</context>
<context>
    <name>TvwallView</name>
    <message>
        <source>One Division</source>
        <translation>单画面</translation>
    </message>
    <message>
        <source>Four Division</source>
        <translation>四画面</translation>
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
        <translation>左对齐</translation>
    </message>
    <message>
        <source>Align Rights</source>
        <translation>右对齐</translation>
    </message>
    <message>
        <source>Align Tops</source>
        <translation>顶端对齐</translation>
    </message>
    <message>
        <source>Align Bottoms</source>
        <translation>底端对齐</translation>
    </message>
    <message>
        <source>Make Same Horizontal Space</source>
        <translation>水平间距相等</translation>
    </message>
    <message>
        <source>Make Same Vertical Space</source>
        <translation>垂直间距相等</translation>
    </message>
    <message>
        <source>Make Same Width</source>
        <translation>宽度相同</translation>
    </message>
    <message>
        <source>Make Same Height</source>
        <translation>高度相同</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>全部展开</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>全部收起</translation>
    </message>
    <message>
        <source>The monitor existing.</source>
        <translation>该监视器已存在。</translation>
    </message>
    <message>
        <source>No Available Decode Channels.</source>
        <translation>没有可用的解码通道。</translation>
    </message>
    <message>
        <source>VQ7100RT only support output at the same time.</source>
        <translation>VQ7100RT同一时间仅支持一路输出。</translation>
    </message>
    <message>
        <source>Dynamic decode configuration save failed!</source>
        <translation>动态解码配置保存失败！</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>正在保存...</translation>
    </message>
    <message>
        <source>The layout is still being saved. The wall can be edited again once the decoders answer.</source>
        <translation>布局仍在保存中。解码器应答后即可再次编辑电视墙。</translation>
    </message>
    <message>
        <source>Start Dynamic Decode</source>
        <translation>开始动态解码</translation>
    </message>
    <message>
        <source>Camera is not online.</source>
        <translation>摄像机不在线。</translation>
    </message>
    <message>
        <source>Zero channel is not support.</source>
        <translation>不支持零通道。</translation>
    </message>
    <message>
        <source>Start Cycle Decode</source>
        <translation>开始轮巡解码</translation>
    </message>
    <message>
        <source>Unknow error!</source>
        <translation>未知错误！</translation>
    </message>
    <message>
        <source>Can not get enable decode channel!</source>
        <translation>无法获取可用的解码通道！</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>登录失败！</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Layout saved on %1; not sent to %2.</source>
        <translation>布局已保存到 %1；未发送到 %2。</translation>
    </message>
</context>
<context>
    <name>TvwallViewClass</name>
    <message>
        <source>TvwallView</source>
        <translation>电视墙</translation>
    </message>
    <message>
        <source>Decoder Management</source>
        <translation>解码器管理</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>操作员</translation>
    </message>
    <message>
        <source>Preview Mode</source>
        <translation>预览模式</translation>
    </message>
    <message>
        <source>Alarm Mode</source>
        <translation>报警模式</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>PTZ控制</translation>
    </message>
    <message>
        <source>Start Decode</source>
        <translation>开始解码</translation>
    </message>
    <message>
        <source>Stop Decode</source>
        <translation>停止解码</translation>
    </message>
    <message>
        <source>Start Cycle Decode</source>
        <translation>开始轮巡解码</translation>
    </message>
    <message>
        <source>Stop Cycle Decode</source>
        <translation>停止轮巡解码</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>AddDVRWidgetClass</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Private Domain</source>
        <translation>私有域名</translation>
    </message>
    <message>
        <source>Add Thrid-Party IPC</source>
        <translation>添加第三方IPC</translation>
    </message>
    <message>
        <source>Nick Name:</source>
        <translation>别名：</translation>
    </message>
    <message>
        <source>Protocol Type:</source>
        <translation>协议类型：</translation>
    </message>
    <message>
        <source>IP Server</source>
        <translation>IP服务器</translation>
    </message>
    <message>
        <source>OmDDNS</source>
        <translation>OmDDNS</translation>
    </message>
    <message>
        <source>Login Type:</source>
        <translation>登录类型：</translation>
    </message>
    <message>
        <source>IP/DDNS</source>
        <translation>IP/DDNS</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>设备ID</translation>
    </message>
    <message>
        <source>IP/DDNS:</source>
        <translation>IP/DDNS：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>设备名称：</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Factroy Type:</source>
        <translation>厂商类型：</translation>
    </message>
    <message>
        <source>Channel Number:</source>
        <translation>通道数：</translation>
    </message>
    <message>
        <source>Import to Group</source>
        <translation>导入到组</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>设备序列号：</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>设备ID：</translation>
    </message>
    <message>
        <source>Device Name / Serial No.</source>
        <translation>设备名称/序列号</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>服务器地址：</translation>
    </message>
    <message>
        <source>Server Port:</source>
        <translation>服务器端口：</translation>
    </message>
    <message>
        <source>Device Domain Name:</source>
        <translation>设备域名：</translation>
    </message>
</context>
<context>
    <name>CAddDeviceThread</name>
    <message>
        <source>Add Device</source>
        <translation>添加设备</translation>
    </message>
    <message>
        <source>Add Decoder</source>
        <translation>添加解码器</translation>
    </message>
    <message>
        <source>Add NVR</source>
        <translation>添加NVR</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>连接设备失败。</translation>
    </message>
    <message>
        <source>Import Camera</source>
        <translation>导入摄像机</translation>
    </message>
</context>
<context>
    <name>CAddDvrLoginThread</name>
    <message>
        <source>Please wait...</source>
        <translation>请稍候...</translation>
    </message>
</context>
<context>
    <name>CBasePlayWnd</name>
    <message>
        <source>Player</source>
        <translation>播放器</translation>
    </message>
    <message>
        <source>Start Local Playback</source>
        <translation>开始本地回放</translation>
    </message>
    <message>
        <source>Stop Local Playback</source>
        <translation>停止本地回放</translation>
    </message>
    <message>
        <source>Start playback failed!</source>
        <translation>开始回放失败！</translation>
    </message>
    <message>
        <source>Select Video File</source>
        <translation>选择录像文件</translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation>录像文件</translation>
    </message>
    <message>
        <source>The video file does not support voice.</source>
        <translation>该录像文件不支持声音。</translation>
    </message>
    <message>
        <source>Snapshot failed!</source>
        <translation>抓图失败！</translation>
    </message>
</context>
<context>
    <name>CBasePreviewPlayFrame</name>
    <message>
        <source>Start Preview Record</source>
        <translation>开始预览录像</translation>
    </message>
    <message>
        <source>Stop Preview Record</source>
        <translation>停止预览录像</translation>
    </message>
</context>
<context>
    <name>CBroadCastThread</name>
    <message>
        <source>Stop Broadcast</source>
        <translation>停止广播</translation>
    </message>
    <message>
        <source>No broadcast privilege.</source>
        <translation>无广播权限。</translation>
    </message>
    <message>
        <source>Start broadcast failed!</source>
        <translation>开始广播失败！</translation>
    </message>
    <message>
        <source>Start Broadcast</source>
        <translation>开始广播</translation>
    </message>
</context>
<context>
    <name>CBroadCastWidget</name>
    <message>
        <source>Broadcast</source>
        <translation>广播</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>正在处理...</translation>
    </message>
    <message>
        <source>Start broadcast succeed.</source>
        <translation>开始广播成功。</translation>
    </message>
    <message>
        <source>Stop broadcast succeed.</source>
        <translation>停止广播成功。</translation>
    </message>
</context>
<context>
    <name>CConfirmUpgradeDialog</name>
    <message>
        <source>Upgrade now?</source>
        <translation>是否立即升级？</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Password mismatch!</source>
        <translation>密码不匹配！</translation>
    </message>
</context>
<context>
    <name>CDeviceManageClass</name>
    <message>
        <source>CDeviceManage</source>
        <translation>设备管理</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Show online devices</source>
        <translation>显示在线设备</translation>
    </message>
</context>
<context>
    <name>CDevinfoMoreWidget</name>
    <message>
        <source>Get Device information failed.</source>
        <translation>获取设备信息失败。</translation>
    </message>
    <message>
        <source>Get Disk Capacity information failed.</source>
        <translation>获取磁盘容量信息失败。</translation>
    </message>
    <message>
        <source>Total Disk Capacity(GB):</source>
        <translation>磁盘总容量(GB)：</translation>
    </message>
    <message>
        <source>Total Free Space(GB):</source>
        <translation>总剩余空间(GB)：</translation>
    </message>
</context>
<context>
    <name>CDisplayPicture</name>
    <message>
        <source>Local Snapshots</source>
        <translation>本地抓图</translation>
    </message>
    <message>
        <source>The start time should be earlier than  end time.</source>
        <translation>开始时间应早于结束时间。</translation>
    </message>
    <message>
        <source>Only support the snapshot query within one month period.</source>
        <translation>仅支持查询一个月以内的抓图。</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>路径：</translation>
    </message>
    <message>
        <source>Create Time:</source>
        <translation>创建时间：</translation>
    </message>
    <message>
        <source>Size(KB):</source>
        <translation>大小(KB)：</translation>
    </message>
    <message>
        <source>The size of file(s) should be less than 5M.</source>
        <translation>文件大小应小于5M。</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>删除文件</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected files?</source>
        <translation>确定要删除所选文件吗？</translation>
    </message>
    <message>
        <source>Remove file failed!</source>
        <translation>删除文件失败！</translation>
    </message>
    <message>
        <source>No backup capture file privilege.</source>
        <translation>无备份抓图文件权限。</translation>
    </message>
    <message>
        <source>Please choose a picture.</source>
        <translation>请选择一张图片。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Some files are already exist, do you want overwrite them?</source>
        <translation>部分文件已存在，是否覆盖？</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>正在写入...</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>图片文件</translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation>录像文件</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Save as successed.</source>
        <translation>另存为成功。</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>文件：</translation>
    </message>
    <message>
        <source>Save as failed!</source>
        <translation>另存为失败！</translation>
    </message>
</context>
<context>
    <name>CDisplayPlayBackVideo</name>
    <message>
        <source>Size(MB):</source>
        <translation>大小(MB)：</translation>
    </message>
    <message>
        <source>Local Clips</source>
        <translation>本地录像片段</translation>
    </message>
    <message>
        <source>No backup record file privilege.</source>
        <translation>无备份录像文件权限。</translation>
    </message>
    <message>
        <source>Please choose a clip.</source>
        <translation>请选择一个录像片段。</translation>
    </message>
    <message>
        <source>The size of file(s) should be less then 5M.</source>
        <translation>文件大小应小于5M。</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>clip</source>
        <translation>录像片段</translation>
    </message>
</context>
<context>
    <name>CGroupInfoWnd</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>名称不能为空。</translation>
    </message>
    <message>
        <source>This group name already exist.</source>
        <translation>该组名已存在。</translation>
    </message>
</context>
<context>
    <name>CGuideDialog</name>
    <message>
        <source>Guide</source>
        <translation>向导</translation>
    </message>
    <message>
        <source>Entering Guide</source>
        <translation>进入向导</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>CGuideDialogClass</name>
    <message>
        <source>Welcome to the Vantic monitoring camera add Wizard</source>
        <translation>欢迎使用Vantic监控摄像机添加向导</translation>
    </message>
    <message>
        <source>This wizard helps you configure Vantic needed to run the monitoring camera are added,to ensure the normal operation of.</source>
        <translation>本向导帮助您添加Vantic运行所需的监控摄像机，以确保其正常运行。</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>添加设备</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>添加组</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Add Success</source>
        <translation>添加成功</translation>
    </message>
    <message>
        <source>Device management or import camera all can add device</source>
        <translation>在设备管理或摄像机导入中均可添加设备</translation>
    </message>
    <message>
        <source>This software is a packet based on control camera management</source>
        <translation>本软件按组管理监控摄像机</translation>
    </message>
    <message>
        <source>Please choose to import into group of monitoring camera are introduced</source>
        <translation>请选择监控摄像机要导入的组</translation>
    </message>
    <message>
        <source>Add camera success!</source>
        <translation>添加摄像机成功！</translation>
    </message>
</context>
<context>
    <name>CImportComboBoxModel</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
</context>
<context>
    <name>CImportDevTree</name>
    <message>
        <source>Login failed!</source>
        <translation>登录失败！</translation>
    </message>
</context>
<context>
    <name>CImportGroupWidget</name>
    <message>
        <source>No add group privilege.</source>
        <translation>无添加组权限。</translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation>组数量已达上限。</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>添加组</translation>
    </message>
    <message>
        <source>No modify group privilege.</source>
        <translation>无修改组权限。</translation>
    </message>
    <message>
        <source>Modify Group</source>
        <translation>修改组</translation>
    </message>
    <message>
        <source>No modify stream privilege.</source>
        <translation>无修改码流权限。</translation>
    </message>
    <message>
        <source>Modify Camera</source>
        <translation>修改摄像机</translation>
    </message>
    <message>
        <source>No remove stream privilege.</source>
        <translation>无移除码流权限。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>This camera is at preview or playback. Are you sure want to delete?</source>
        <translation>该摄像机正在预览或回放，确定要删除吗？</translation>
    </message>
    <message>
        <source>Remove Camera</source>
        <translation>移除摄像机</translation>
    </message>
    <message>
        <source>No remove group privilege.</source>
        <translation>无移除组权限。</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback in this group. Are you sure want to delete?</source>
        <translation>该组有摄像机正在预览或回放，确定要删除吗？</translation>
    </message>
    <message>
        <source>Are you sure want to delete?</source>
        <translation>确定要删除吗？</translation>
    </message>
    <message>
        <source>Remove Group</source>
        <translation>移除组</translation>
    </message>
    <message>
        <source>No operate stream privilege.</source>
        <translation>无操作码流权限。</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback in this group.</source>
        <translation>该组有摄像机正在预览或回放。</translation>
    </message>
    <message>
        <source>Move cameras failed!</source>
        <translation>移动摄像机失败！</translation>
    </message>
    <message>
        <source>This group has maximum cameras.</source>
        <translation>该组的摄像机数量已达上限。</translation>
    </message>
    <message>
        <source>The failed cameras(s) are:</source>
        <translation>失败的摄像机：</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Update Camera Name</source>
        <translation>更新摄像机名称</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>全部展开</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>全部收起</translation>
    </message>
    <message>
        <source>Update camera name failed!</source>
        <translation>更新摄像机名称失败！</translation>
    </message>
</context>
<context>
    <name>CImportGroupWidgetClass</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
</context>
<context>
    <name>CImportStream</name>
    <message>
        <source>Please select a group.</source>
        <translation>请选择组。</translation>
    </message>
    <message>
        <source>Please select a single group.</source>
        <translation>请选择单个组。</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>导入失败！</translation>
    </message>
    <message>
        <source>Already has maximum cameras.</source>
        <translation>摄像机数量已达上限。</translation>
    </message>
    <message>
        <source>This group has maximum cameras.</source>
        <translation>该组的摄像机数量已达上限。</translation>
    </message>
    <message>
        <source>The failed channel(s) are:</source>
        <translation>失败的通道：</translation>
    </message>
    <message>
        <source>The selected channel(s) are already existed in the group.</source>
        <translation>所选通道已存在于该组中。</translation>
    </message>
    <message>
        <source>All channel(s) of this device are already existed in the group.</source>
        <translation>该设备的所有通道已存在于该组中。</translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation>导入成功！</translation>
    </message>
    <message>
        <source>Please select camera.</source>
        <translation>请选择摄像机。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Some camera under this group is being previewed. Are you sure to stop?</source>
        <translation>该组下有摄像机正在预览，确定要停止吗？</translation>
    </message>
    <message>
        <source>Import Camera</source>
        <translation>导入摄像机</translation>
    </message>
    <message>
        <source>This Group is cycle previewing. Are you sure to stop?</source>
        <translation>该组正在轮巡预览，确定要停止吗？</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>连接设备失败。</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>设备数量已达上限。</translation>
    </message>
    <message>
        <source>Add DVR</source>
        <translation>添加DVR</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>添加设备</translation>
    </message>
    <message>
        <source>No modify device privilege.</source>
        <translation>无修改设备权限。</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>连接设置</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Modify Device</source>
        <translation>修改设备</translation>
    </message>
    <message>
        <source>No remove device privilege.</source>
        <translation>无移除设备权限。</translation>
    </message>
    <message>
        <source>There is some channel at preview or playback in this device. Are you sure to delete?</source>
        <translation>该设备有通道正在预览或回放，确定要删除吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected device?</source>
        <translation>确定要删除所选设备吗？</translation>
    </message>
    <message>
        <source>Remove Device</source>
        <translation>移除设备</translation>
    </message>
    <message>
        <source>No add group privilege.</source>
        <translation>无添加组权限。</translation>
    </message>
    <message>
        <source>No remote config privilege.</source>
        <translation>无远程配置权限。</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>登录失败！</translation>
    </message>
</context>
<context>
    <name>CImportStreamClass</name>
    <message>
        <source>CImportStream</source>
        <translation>摄像机导入</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>选择设备</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>添加设备</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>全部展开</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>全部收起</translation>
    </message>
    <message>
        <source>Import Select</source>
        <translation>导入所选</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>全部导入</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>组</translation>
    </message>
</context>
<context>
    <name>CLineEditDialog</name>
    <message>
        <source>Edit Tag</source>
        <translation>编辑标签</translation>
    </message>
    <message>
        <source>Tag Time:</source>
        <translation>标签时间：</translation>
    </message>
    <message>
        <source>Tag Name:</source>
        <translation>标签名称：</translation>
    </message>
    <message>
        <source>Tag name cannot be empty.</source>
        <translation>标签名称不能为空。</translation>
    </message>
</context>
<context>
    <name>CMainViewMulit</name>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>This operation will stop current group cycle, do you want continue?</source>
        <translation>此操作将停止当前组轮巡，是否继续？</translation>
    </message>
    <message>
        <source>This group is cycle preivewing. Are you sure to stop?</source>
        <translation>该组正在轮巡预览，确定要停止吗？</translation>
    </message>
    <message>
        <source>This operation will stop preview, do you want continue?</source>
        <translation>此操作将停止预览，是否继续？</translation>
    </message>
    <message>
        <source>Search failed!</source>
        <translation>搜索失败！</translation>
    </message>
    <message>
        <source>Stop Cycling</source>
        <translation>停止轮巡</translation>
    </message>
    <message>
        <source>Start Cycling</source>
        <translation>开始轮巡</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>停止录像</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>开始录像</translation>
    </message>
    <message>
        <source>No email privilege.</source>
        <translation>无邮件权限。</translation>
    </message>
    <message>
        <source>Do you want to configure email?</source>
        <translation>是否配置邮件？</translation>
    </message>
    <message>
        <source>Synchronize time successful.</source>
        <translation>同步时间成功。</translation>
    </message>
    <message>
        <source>Get stream state failed.</source>
        <translation>获取码流状态失败。</translation>
    </message>
    <message>
        <source>Relay</source>
        <translation>中继</translation>
    </message>
</context>
<context>
    <name>CMainViewMulitWndClass</name>
    <message>
        <source>Start Viewing</source>
        <translation>开始查看</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Email(less 5M)</source>
        <translation>邮件（小于5M）</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>画面</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>开始录像</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>Start Cycling</source>
        <translation>开始轮巡</translation>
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
        <translation>开始播放</translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <translation>停止播放</translation>
    </message>
</context>
<context>
    <name>CModifyPasswordDialog</name>
    <message>
        <source>Current password is insecure, please change the password.</source>
        <translation>当前密码不安全，请修改密码。</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>新密码：</translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation>确认密码：</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>密码不能为空。</translation>
    </message>
    <message>
        <source>Password can contain only letters, digits and ASCII symbols.</source>
        <translation>密码只能包含字母、数字和ASCII符号。</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>两次输入的密码不一致。</translation>
    </message>
    <message>
        <source>Please do not use original password!</source>
        <translation>请勿使用原密码！</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Password changed successfully!</source>
        <translation>密码修改成功！</translation>
    </message>
    <message>
        <source>Password changed failed!</source>
        <translation>密码修改失败！</translation>
    </message>
</context>
<context>
    <name>CPTZAddPatrolPath</name>
    <message>
        <source>Patrol time ranges from 1 to 30.</source>
        <translation>巡航时间范围为1～30。</translation>
    </message>
    <message>
        <source>Patrol speed ranges from 1 to 40.</source>
        <translation>巡航速度范围为1～40。</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>预置点：</translation>
    </message>
    <message>
        <source>Patrol Time:</source>
        <translation>巡航时间：</translation>
    </message>
    <message>
        <source>Patrol Speed:</source>
        <translation>巡航速度：</translation>
    </message>
</context>
<context>
    <name>CPTZControlClass</name>
    <message>
        <source>One-Touch Focus</source>
        <translation>一键聚焦</translation>
    </message>
    <message>
        <source>3D Positioning</source>
        <translation>3D定位</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>灯光</translation>
    </message>
    <message>
        <source>Wiper</source>
        <translation>雨刷</translation>
    </message>
    <message>
        <source>Lens Initialization</source>
        <translation>镜头初始化</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>预置点</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>轨迹</translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation>巡航</translation>
    </message>
</context>
<context>
    <name>CPTZControlWnd</name>
    <message>
        <source>controls PTZ failed.</source>
        <translation>PTZ控制失败。</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Onekey focus failed.</source>
        <translation>一键聚焦失败。</translation>
    </message>
    <message>
        <source>Reset length failed.</source>
        <translation>镜头初始化失败。</translation>
    </message>
    <message>
        <source>Preset </source>
        <translation>预置点 </translation>
    </message>
    <message>
        <source>Call Preset</source>
        <translation>调用预置点</translation>
    </message>
    <message>
        <source>Add/Modify Preset</source>
        <translation>添加/修改预置点</translation>
    </message>
    <message>
        <source>Remove Preset</source>
        <translation>移除预置点</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Call Pattern</source>
        <translation>调用轨迹</translation>
    </message>
    <message>
        <source>Stop Pattern</source>
        <translation>停止轨迹</translation>
    </message>
    <message>
        <source>Start Recording Pattern</source>
        <translation>开始记录轨迹</translation>
    </message>
    <message>
        <source>Stop Recording Pattern</source>
        <translation>停止记录轨迹</translation>
    </message>
    <message>
        <source>Call Patrol</source>
        <translation>调用巡航</translation>
    </message>
    <message>
        <source>Stop Patrol</source>
        <translation>停止巡航</translation>
    </message>
    <message>
        <source>Modify patrol point</source>
        <translation>修改巡航点</translation>
    </message>
    <message>
        <source>Add Preset</source>
        <translation>添加预置点</translation>
    </message>
    <message>
        <source>Modify Preset</source>
        <translation>修改预置点</translation>
    </message>
    <message>
        <source>This preset name already exist.</source>
        <translation>该预置点名称已存在。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Are you sure want to delete?</source>
        <translation>确定要删除吗？</translation>
    </message>
    <message>
        <source>Delete preset failed: </source>
        <translation>删除预置点失败： </translation>
    </message>
    <message>
        <source>Delete preset success.</source>
        <translation>删除预置点成功。</translation>
    </message>
    <message>
        <source>Please stop recording pattern!</source>
        <translation>请停止记录轨迹！</translation>
    </message>
    <message>
        <source>Time can&apos;t be empty.</source>
        <translation>时间不能为空。</translation>
    </message>
    <message>
        <source>Speed can&apos;t be empty.</source>
        <translation>速度不能为空。</translation>
    </message>
    <message>
        <source>The total patrol path number has already achieved maximum.</source>
        <translation>巡航路径总数已达上限。</translation>
    </message>
    <message>
        <source>Add patrol point</source>
        <translation>添加巡航点</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>路径 %1</translation>
    </message>
</context>
<context>
    <name>CPageMgr</name>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>This operation will stop all cycle preview, do you want continue?</source>
        <translation>此操作将停止所有轮巡预览，是否继续？</translation>
    </message>
</context>
<context>
    <name>CPicturePlayWnd</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>文本标签</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一张</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一张</translation>
    </message>
    <message>
        <source>Picture Player</source>
        <translation>图片播放器</translation>
    </message>
    <message>
        <source>The picture could not be downloaded.</source>
        <translation>无法下载图片。</translation>
    </message>
</context>
<context>
    <name>CPlayBackWidget</name>
    <message>
        <source>Window</source>
        <translation>窗口</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>全部展开</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>全部收起</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Do you want to stop playback?</source>
        <translation>是否停止回放？</translation>
    </message>
    <message>
        <source>Card cannot be empty.</source>
        <translation>卡号不能为空。</translation>
    </message>
    <message>
        <source>Remote Recording Files Query</source>
        <translation>远程录像文件查询</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>Smart Search</source>
        <translation>智能搜索</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>搜索...</translation>
    </message>
    <message>
        <source>Please select a camera to search.</source>
        <translation>请选择要搜索的摄像机。</translation>
    </message>
    <message>
        <source>Set Synchronizing playback failed!</source>
        <translation>设置同步回放失败！</translation>
    </message>
    <message>
        <source>Set volume failed!</source>
        <translation>设置音量失败！</translation>
    </message>
    <message>
        <source>Draw Area</source>
        <translation>绘制区域</translation>
    </message>
    <message>
        <source>All Area</source>
        <translation>全部区域</translation>
    </message>
    <message>
        <source>Clear Area</source>
        <translation>清除区域</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Previous Event</source>
        <translation>上一个事件</translation>
    </message>
    <message>
        <source>Next Event</source>
        <translation>下一个事件</translation>
    </message>
    <message>
        <source>Close Analysis</source>
        <translation>关闭分析</translation>
    </message>
    <message>
        <source>P2P</source>
        <translation>P2P</translation>
    </message>
    <message>
        <source>Relay</source>
        <translation>中继</translation>
    </message>
</context>
<context>
    <name>CPlayWndFrame</name>
    <message>
        <source>Digital Zoom</source>
        <translation>电子放大</translation>
    </message>
</context>
<context>
    <name>CPlaybackDownLoad</name>
    <message>
        <source>Wait</source>
        <translation>等待</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation>标签名称</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>标签时间</translation>
    </message>
    <message>
        <source>Files download</source>
        <translation>文件下载</translation>
    </message>
    <message>
        <source>The segment</source>
        <translation>时间段</translation>
    </message>
    <message>
        <source>the start time should be earlier than end time.</source>
        <translation>的开始时间应早于结束时间。</translation>
    </message>
    <message>
        <source>The time cross.</source>
        <translation>时间段交叉。</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>开始远程下载失败！</translation>
    </message>
    <message>
        <source>Flow control set when downloading.</source>
        <translation>下载时已设置流量控制。</translation>
    </message>
    <message>
        <source>Flow control set successful.</source>
        <translation>流量控制设置成功。</translation>
    </message>
    <message>
        <source>Flow control set failed.</source>
        <translation>流量控制设置失败。</translation>
    </message>
    <message>
        <source>Start Remote Files Download</source>
        <translation>开始下载远程文件</translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation>手动停止</translation>
    </message>
    <message>
        <source>Stop Remote Files Download</source>
        <translation>停止下载远程文件</translation>
    </message>
    <message>
        <source>Download Completed.</source>
        <translation>下载完成。</translation>
    </message>
    <message>
        <source>Download Exception.</source>
        <translation>下载异常。</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>下载异常</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>正在下载</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>下载完成</translation>
    </message>
</context>
<context>
    <name>CPlaybackDownloadClass</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Download By File</source>
        <translation>按文件下载</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>Time Period 1</source>
        <translation>时间段1</translation>
    </message>
    <message>
        <source>Time Period 2</source>
        <translation>时间段2</translation>
    </message>
    <message>
        <source>Time Period 3</source>
        <translation>时间段3</translation>
    </message>
    <message>
        <source>Time Period 4</source>
        <translation>时间段4</translation>
    </message>
    <message>
        <source>Download By Time</source>
        <translation>按时间下载</translation>
    </message>
    <message>
        <source>Download Tags</source>
        <translation>下载标签</translation>
    </message>
    <message>
        <source>All selected files size:</source>
        <translation>所选文件总大小：</translation>
    </message>
    <message>
        <source>The remaining disk space size:</source>
        <translation>磁盘剩余空间：</translation>
    </message>
    <message>
        <source>Flow Control(kbps):</source>
        <translation>流量控制(kbps)：</translation>
    </message>
    <message>
        <source>ranges from 0 to 49152</source>
        <translation>范围为0～49152</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CPlaybackEditTag</name>
    <message>
        <source>Index</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation>标签名称</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>标签时间</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Please stop download tag first.</source>
        <translation>请先停止下载标签。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the tag?</source>
        <translation>确定要删除该标签吗？</translation>
    </message>
</context>
<context>
    <name>CPlaybackSearchThread</name>
    <message>
        <source>Search for label files failed.</source>
        <translation>搜索标签文件失败。</translation>
    </message>
    <message>
        <source>Searching completed.</source>
        <translation>搜索完成。</translation>
    </message>
    <message>
        <source>no smart file.</source>
        <translation>没有智能文件。</translation>
    </message>
    <message>
        <source>Failed to find file camera(s) are:</source>
        <translation>查找文件失败的摄像机：</translation>
    </message>
</context>
<context>
    <name>CPlaybackTagToolBar</name>
    <message>
        <source>Quick Add Tag</source>
        <translation>快速添加标签</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>自定义添加标签</translation>
    </message>
    <message>
        <source>Edit Tag</source>
        <translation>编辑标签</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>CPlaybackWidgetClass</name>
    <message>
        <source>CPlayBackWidget</source>
        <translation>远程回放</translation>
    </message>
    <message>
        <source>File Type:</source>
        <translation>文件类型：</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Synchronous Playback</source>
        <translation>同步回放</translation>
    </message>
    <message>
        <source>Synchronous</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Query By Card No.</source>
        <translation>按卡号查询</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>StopAll</source>
        <translation>全部停止</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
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
        <translation>快速添加标签</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>自定义添加标签</translation>
    </message>
    <message>
        <source>DownLoad Tag</source>
        <translation>下载标签</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>开始录像</translation>
    </message>
    <message>
        <source>Start Talking</source>
        <translation>开始对讲</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>摄像机状态</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>摄像机配置</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>停止预览</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>切换</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>打开声音</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>电子放大</translation>
    </message>
    <message>
        <source>Open Voice</source>
        <translation>打开语音</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>快放</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>慢放</translation>
    </message>
    <message>
        <source>Single Frame</source>
        <translation>单帧</translation>
    </message>
    <message>
        <source>tracking zoom ratio</source>
        <translation>跟踪变倍比</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>CPreviewPlayDlg</name>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Preview failed!</source>
        <translation>预览失败！</translation>
    </message>
</context>
<context>
    <name>CPreviewPlayWnd</name>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>取流失败，开始重连。</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>No preview privilege.</source>
        <translation>无预览权限。</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>停止录像</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>开始录像</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>关闭声音</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>打开声音</translation>
    </message>
    <message>
        <source>The disk free space is not enough for recording.</source>
        <translation>磁盘剩余空间不足，无法录像。</translation>
    </message>
    <message>
        <source>Reconnect successful.</source>
        <translation>重连成功。</translation>
    </message>
    <message>
        <source>start 3D position failed.</source>
        <translation>启动3D定位失败。</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Normal Play</source>
        <translation>正常播放</translation>
    </message>
    <message>
        <source> No remote record privilege.</source>
        <translation> 无远程录像权限。</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>开始录像失败。</translation>
    </message>
    <message>
        <source>Add tag failed!</source>
        <translation>添加标签失败！</translation>
    </message>
    <message>
        <source>Please stop download first.</source>
        <translation>请先停止下载。</translation>
    </message>
    <message>
        <source>Add Custom Tag</source>
        <translation>添加自定义标签</translation>
    </message>
    <message>
        <source>Files download</source>
        <translation>文件下载</translation>
    </message>
    <message>
        <source>Playback finished.</source>
        <translation>回放完毕。</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>停止录像</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>开始录像</translation>
    </message>
    <message>
        <source>Close Voice</source>
        <translation>关闭语音</translation>
    </message>
    <message>
        <source>Open Voice</source>
        <translation>打开语音</translation>
    </message>
    <message>
        <source>Download complete!</source>
        <translation>下载完成！</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Start Talking</source>
        <translation>开始对讲</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>PTZ控制</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>摄像机状态</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>摄像机配置</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>同步时间</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>停止预览</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>回放</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>退出全屏</translation>
    </message>
    <message>
        <source>Start intelligent analysis</source>
        <translation>开始智能分析</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>快放</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>慢放</translation>
    </message>
    <message>
        <source>Play Single Frame</source>
        <translation>单帧播放</translation>
    </message>
    <message>
        <source>Quick Add Tag</source>
        <translation>快速添加标签</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>自定义添加标签</translation>
    </message>
    <message>
        <source>Download Tag</source>
        <translation>下载标签</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Stop Talking</source>
        <translation>停止对讲</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Get Intelligent State failed.</source>
        <translation>获取智能状态失败。</translation>
    </message>
    <message>
        <source>Start Record</source>
        <translation>开始录像</translation>
    </message>
    <message>
        <source>This camera is recording, continue will stop recording first. Are you sure you want to continue?</source>
        <translation>该摄像机正在录像，继续将先停止录像。确定要继续吗？</translation>
    </message>
    <message>
        <source>Voice talk exception.</source>
        <translation>语音对讲异常。</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>打开声音失败。</translation>
    </message>
    <message>
        <source>Synchronize time successful.</source>
        <translation>同步时间成功。</translation>
    </message>
    <message>
        <source>Stop intelligent analysis</source>
        <translation>停止智能分析</translation>
    </message>
    <message>
        <source>Failed to start intelligent analysis.</source>
        <translation>开始智能分析失败。</translation>
    </message>
    <message>
        <source>Failed to stop intelligent analysis</source>
        <translation>停止智能分析失败</translation>
    </message>
    <message>
        <source>Failed to get the tracking zoom ratio value.</source>
        <translation>获取跟踪变倍比失败。</translation>
    </message>
    <message>
        <source>Failed to get the tracking zoom ratio value </source>
        <translation>获取跟踪变倍比失败 </translation>
    </message>
    <message>
        <source>Failed to set the tracking zoom ratio value</source>
        <translation>设置跟踪变倍比失败</translation>
    </message>
</context>
<context>
    <name>CRemotePlayWnd</name>
    <message>
        <source>Player</source>
        <translation>播放器</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>开始远程回放</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>停止远程回放</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>开始远程回放失败！</translation>
    </message>
    <message>
        <source>The video file does not support voice.</source>
        <translation>该录像文件不支持声音。</translation>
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
        <translation>标签名称</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>标签时间</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Flow Control(kbps):</source>
        <translation>流量控制(kbps)：</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>等待</translation>
    </message>
    <message>
        <source>Please select download file.</source>
        <translation>请选择要下载的文件。</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>无远程下载权限。</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>开始远程下载失败！</translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation>手动停止</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>下载异常</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>正在下载</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>下载完成</translation>
    </message>
    <message>
        <source>Download Completed.</source>
        <translation>下载完成。</translation>
    </message>
    <message>
        <source>Flow control set successful.</source>
        <translation>流量控制设置成功。</translation>
    </message>
    <message>
        <source>Flow control set failed.</source>
        <translation>流量控制设置失败。</translation>
    </message>
</context>
<context>
    <name>CSCEServerCfgDlg</name>
    <message>
        <source>Resolution:</source>
        <translation>分辨率：</translation>
    </message>
    <message>
        <source>Max BitRate:</source>
        <translation>最大码率：</translation>
    </message>
    <message>
        <source>Kbps</source>
        <translation>Kbps</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>帧率：</translation>
    </message>
    <message>
        <source>Max bitrate ranges from 32 to 16384.</source>
        <translation>最大码率范围为32～16384。</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation>保存失败。</translation>
    </message>
    <message>
        <source>Max bit rate ranges from 32 to 16384.</source>
        <translation>最大码率范围为32～16384。</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>保存成功。</translation>
    </message>
</context>
<context>
    <name>CSoundTalkMgr</name>
    <message>
        <source>Start voice talking failed.</source>
        <translation>开始语音对讲失败。</translation>
    </message>
</context>
<context>
    <name>CStreamStateClass</name>
    <message>
        <source>Group Name:</source>
        <translation>组名：</translation>
    </message>
    <message>
        <source>Camera Name:</source>
        <translation>摄像机名称：</translation>
    </message>
</context>
<context>
    <name>CStreamStateWnd</name>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Record Status</source>
        <translation>录像状态</translation>
    </message>
    <message>
        <source>Signal Status</source>
        <translation>信号状态</translation>
    </message>
    <message>
        <source>Hardware Status</source>
        <translation>硬件状态</translation>
    </message>
    <message>
        <source>Bitrate(Kbps)</source>
        <translation>码率(Kbps)</translation>
    </message>
    <message>
        <source>Connect Number</source>
        <translation>连接数</translation>
    </message>
    <message>
        <source>Connected IP Camera</source>
        <translation>已连接的IP摄像机</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>摄像机状态</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>No Record</source>
        <translation>未录像</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>丢失</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>异常</translation>
    </message>
</context>
<context>
    <name>CTagTimeSlider</name>
    <message>
        <source>Edit tag</source>
        <translation>编辑标签</translation>
    </message>
    <message>
        <source>Delete tag</source>
        <translation>删除标签</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the tag?</source>
        <translation>确定要删除该标签吗？</translation>
    </message>
</context>
<context>
    <name>CTimeSliderFilterPopup</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CUiPlayerWndBottom</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
</context>
<context>
    <name>CyclePreviewCtrl</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Single Window Cycle</source>
        <translation>单窗口轮巡</translation>
    </message>
    <message>
        <source>More Windows Cycle</source>
        <translation>多窗口轮巡</translation>
    </message>
    <message>
        <source>Dwell Time</source>
        <translation>停留时间</translation>
    </message>
    <message>
        <source>20s</source>
        <translation>20秒</translation>
    </message>
    <message>
        <source>40s</source>
        <translation>40秒</translation>
    </message>
    <message>
        <source>1m</source>
        <translation>1分钟</translation>
    </message>
    <message>
        <source>3m</source>
        <translation>3分钟</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5分钟</translation>
    </message>
    <message>
        <source>Cannot config when previewing.</source>
        <translation>预览时不能配置。</translation>
    </message>
</context>
<context>
    <name>DeviceBroadCastModel</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Start Broadcast</source>
        <translation>开始广播</translation>
    </message>
    <message>
        <source>Stop Broadcast</source>
        <translation>停止广播</translation>
    </message>
    <message>
        <source>No broadcast privilege.</source>
        <translation>无广播权限。</translation>
    </message>
    <message>
        <source>Start broadcast failed!</source>
        <translation>开始广播失败！</translation>
    </message>
</context>
<context>
    <name>MainViewBusiness</name>
    <message>
        <source>logins failed.</source>
        <translation>登录失败。</translation>
    </message>
    <message>
        <source>Synchronize time failed.</source>
        <translation>同步时间失败。</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>抓图失败。</translation>
    </message>
</context>
<context>
    <name>ModifyPasswordClass</name>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>密码不能包含以下符号（&apos;）。</translation>
    </message>
</context>
<context>
    <name>QtDscv</name>
    <message>
        <source>return</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Online Device Monitor</source>
        <translation>在线设备监控</translation>
    </message>
    <message>
        <source>Basic Info</source>
        <translation>基本信息</translation>
    </message>
    <message>
        <source>Mac Address:</source>
        <translation>MAC地址：</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>软件版本：</translation>
    </message>
    <message>
        <source>Device Serial:</source>
        <translation>设备序列号：</translation>
    </message>
    <message>
        <source>Network Info</source>
        <translation>网络信息</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP地址：</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>子网掩码：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>设备端口范围为2000～65535。</translation>
    </message>
    <message>
        <source>Input Password to Modify Network Info:</source>
        <translation>输入密码以修改网络信息：</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Comeback Default Password</source>
        <translation>恢复默认密码</translation>
    </message>
    <message>
        <source>Comeback</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Refresh(Dscv updates every 15 seconds)</source>
        <translation>刷新（每15秒更新一次）</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>选择设备</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Please select a device.</source>
        <translation>请选择设备。</translation>
    </message>
    <message>
        <source>IP address cannot be empty.</source>
        <translation>IP地址不能为空。</translation>
    </message>
    <message>
        <source>IP Address not correct.</source>
        <translation>IP地址不正确。</translation>
    </message>
    <message>
        <source>Subnet mask cannot be empty.</source>
        <translation>子网掩码不能为空。</translation>
    </message>
    <message>
        <source>Subnet Mask not correct.</source>
        <translation>子网掩码不正确。</translation>
    </message>
    <message>
        <source>Modify network parameter failed!</source>
        <translation>修改网络参数失败！</translation>
    </message>
    <message>
        <source>Modify network parameter succeed.</source>
        <translation>修改网络参数成功。</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>密码不能为空。</translation>
    </message>
    <message>
        <source>Restore default password succeed.</source>
        <translation>恢复默认密码成功。</translation>
    </message>
    <message>
        <source>Restore default password failed!</source>
        <translation>恢复默认密码失败！</translation>
    </message>
    <message>
        <source>These devices already exist.</source>
        <translation>这些设备已存在。</translation>
    </message>
    <message>
        <source>This device already exist.</source>
        <translation>该设备已存在。</translation>
    </message>
    <message>
        <source>Are you sure you want to add these devices?</source>
        <translation>确定要添加这些设备吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to add this device?</source>
        <translation>确定要添加该设备吗？</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Online Device</source>
        <translation>在线设备</translation>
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
        <translation>已添加</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>设备类型</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>开始时间</translation>
    </message>
</context>
<context>
    <name>SnapShotDialog</name>
    <message>
        <source>Snapshot</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <source>Image Files(*.png *.jpg *jpeg *.bmp)</source>
        <translation>图片文件(*.png *.jpg *jpeg *.bmp)</translation>
    </message>
    <message>
        <source>Preview Snapshot File</source>
        <translation>预览抓图文件</translation>
    </message>
</context>
<context>
    <name>pAboutWnd</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Copyright (C) Vantic. All rights reserved.</source>
        <translation>版权所有 (C) Vantic。保留所有权利。</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Vantic</source>
        <translation>Vantic</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>版本：</translation>
    </message>
    <message>
        <source>v1.01.00.07</source>
        <translation>v1.01.00.07</translation>
    </message>
    <message>
        <source>Camera number for management:</source>
        <translation>可管理的摄像机数量：</translation>
    </message>
    <message>
        <source>256</source>
        <translation>256</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>CAlarmPreviewClass</name>
    <message>
        <source>Alarm Address:</source>
        <translation>报警地址：</translation>
    </message>
    <message>
        <source>Alarm Type:</source>
        <translation>报警类型：</translation>
    </message>
    <message>
        <source>previous</source>
        <translation>上一个</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一个</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
</context>
<context>
    <name>CBasePlayWndClass</name>
    <message>
        <source>CBasePlayWnd</source>
        <translation>播放窗口</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>time/time</source>
        <translation>时间/时间</translation>
    </message>
</context>
<context>
    <name>CRemotePlayWndClass</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>time/time</source>
        <translation>时间/时间</translation>
    </message>
</context>
<context>
    <name>AdvancedRecordCfg</name>
    <message>
        <source>No PreRecord</source>
        <translation>不预录</translation>
    </message>
    <message>
        <source>5s</source>
        <translation>5秒</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10秒</translation>
    </message>
    <message>
        <source>15s</source>
        <translation>15秒</translation>
    </message>
    <message>
        <source>20s</source>
        <translation>20秒</translation>
    </message>
    <message>
        <source>25s</source>
        <translation>25秒</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30秒</translation>
    </message>
    <message>
        <source>No Limit</source>
        <translation>不限制</translation>
    </message>
    <message>
        <source>1m</source>
        <translation>1分钟</translation>
    </message>
    <message>
        <source>2m</source>
        <translation>2分钟</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5分钟</translation>
    </message>
    <message>
        <source>10m</source>
        <translation>10分钟</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Duration ranges from 0 to 60.</source>
        <translation>时长范围为0～60。</translation>
    </message>
</context>
<context>
    <name>AdvancedRecordCfgClass</name>
    <message>
        <source>AdvancedRecordCfg</source>
        <translation>高级录像配置</translation>
    </message>
    <message>
        <source>Pre Record:</source>
        <translation>录像预录：</translation>
    </message>
    <message>
        <source>Post Record:</source>
        <translation>录像延时：</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>时长：</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>天</translation>
    </message>
    <message>
        <source>Redundant:</source>
        <translation>冗余录像：</translation>
    </message>
    <message>
        <source>Audio Record:</source>
        <translation>录制音频：</translation>
    </message>
    <message>
        <source>Enable CABAC:</source>
        <translation>启用CABAC：</translation>
    </message>
</context>
<context>
    <name>AdvancedResolutionCfg</name>
    <message>
        <source>Full Frame</source>
        <translation>全帧率</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Video &amp; Audio</source>
        <translation>视频和音频</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>可变</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>定码率</translation>
    </message>
    <message>
        <source>I frame interval ranges from 1 to 400.</source>
        <translation>I帧间隔范围为1～400。</translation>
    </message>
    <message>
        <source>Max bitrate ranges from 32 to 16384.</source>
        <translation>最大码率范围为32～16384。</translation>
    </message>
    <message>
        <source>%1Kbps</source>
        <translation>%1Kbps</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>中</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>self-define</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Max bitrate ranges from %1 to %2.</source>
        <translation>最大码率范围为%1～%2。</translation>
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
        <translation>码率：</translation>
    </message>
    <message>
        <source>Max Bitrate:</source>
        <translation>最大码率：</translation>
    </message>
    <message>
        <source>I frame interval cannot be empty.</source>
        <translation>I帧间隔不能为空。</translation>
    </message>
    <message>
        <source>Max bit rate cannot be empty.</source>
        <translation>最大码率不能为空。</translation>
    </message>
    <message>
        <source>Max bit rate ranges from 32 to 16384.</source>
        <translation>最大码率范围为32～16384。</translation>
    </message>
</context>
<context>
    <name>AdvancedResolutionCfgClass</name>
    <message>
        <source>AdvancedResolutionCfg</source>
        <translation>高级编码配置</translation>
    </message>
    <message>
        <source>Stream Type:</source>
        <translation>码流类型：</translation>
    </message>
    <message>
        <source>Bitrate Type:</source>
        <translation>码率类型：</translation>
    </message>
    <message>
        <source>Max Bitrate:</source>
        <translation>最大码率：</translation>
    </message>
    <message>
        <source>Kbps</source>
        <translation>Kbps</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>帧率：</translation>
    </message>
    <message>
        <source>Frame Type:</source>
        <translation>帧类型：</translation>
    </message>
    <message>
        <source>I Frame Interval:</source>
        <translation>I帧间隔：</translation>
    </message>
    <message>
        <source>Video Encode Type:</source>
        <translation>视频编码类型：</translation>
    </message>
    <message>
        <source>Video Encode Complexity:</source>
        <translation>视频编码复杂度：</translation>
    </message>
    <message>
        <source>Enable Drawn Frame</source>
        <translation>启用抽帧</translation>
    </message>
</context>
<context>
    <name>AdvancedSnapshotCfg</name>
    <message>
        <source>%1s</source>
        <translation>%1秒</translation>
    </message>
    <message>
        <source>Interval ranges from %1 to %2.</source>
        <translation>间隔范围为%1～%2。</translation>
    </message>
    <message>
        <source>Count ranges from %1 to %2.</source>
        <translation>数量范围为%1～%2。</translation>
    </message>
</context>
<context>
    <name>AdvancedSnapshotCfgClass</name>
    <message>
        <source>AdvancedSnapshotCfg</source>
        <translation>高级抓图配置</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>连续抓图</translation>
    </message>
    <message>
        <source>Continuous:</source>
        <translation>连续抓图：</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>分辨率：</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>质量：</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>间隔：</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Event:</source>
        <translation>事件：</translation>
    </message>
    <message>
        <source>Count:</source>
        <translation>数量：</translation>
    </message>
</context>
<context>
    <name>CCDParam</name>
    <message>
        <source>Default.</source>
        <translation>默认。</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>保存成功。</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>保存失败！</translation>
    </message>
    <message>
        <source>Input exposure time is not correct.</source>
        <translation>输入的曝光时间不正确。</translation>
    </message>
    <message>
        <source>Save successful!</source>
        <translation>保存成功！</translation>
    </message>
    <message>
        <source> Network anomalies, %1 fails to obtain capability set. Error code: %2.</source>
        <translation> 网络异常，%1获取能力集失败。错误码：%2。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Settings modified, do you want to save?</source>
        <translation>设置已修改，是否保存？</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>中</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Auto * 8(320000us)</source>
        <translation>自动 * 8(320000us)</translation>
    </message>
    <message>
        <source>Auto * 5(200000us)</source>
        <translation>自动 * 5(200000us)</translation>
    </message>
    <message>
        <source>Auto * 4(160000us)</source>
        <translation>自动 * 4(160000us)</translation>
    </message>
    <message>
        <source>Auto * 2(80000us)</source>
        <translation>自动 * 2(80000us)</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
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
        <translation>自动控制</translation>
    </message>
    <message>
        <source>Auto Trace</source>
        <translation>自动跟踪</translation>
    </message>
    <message>
        <source>One Push</source>
        <translation>一键白平衡</translation>
    </message>
    <message>
        <source>Indoor</source>
        <translation>室内</translation>
    </message>
    <message>
        <source>Outdoor</source>
        <translation>室外</translation>
    </message>
    <message>
        <source>Outdoor Auto</source>
        <translation>室外自动</translation>
    </message>
    <message>
        <source>SodiumLight Auto</source>
        <translation>钠灯自动</translation>
    </message>
    <message>
        <source>Autotrace</source>
        <translation>自动跟踪</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Auto Iris</source>
        <translation>自动光圈</translation>
    </message>
    <message>
        <source>Manual Iris</source>
        <translation>手动光圈</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>白天</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>夜晚</translation>
    </message>
    <message>
        <source>2s</source>
        <translation>2秒</translation>
    </message>
    <message>
        <source>3s</source>
        <translation>3秒</translation>
    </message>
    <message>
        <source>5s</source>
        <translation>5秒</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10秒</translation>
    </message>
    <message>
        <source>15s</source>
        <translation>15秒</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30秒</translation>
    </message>
    <message>
        <source>45s</source>
        <translation>45秒</translation>
    </message>
    <message>
        <source>60s</source>
        <translation>60秒</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>普通模式</translation>
    </message>
    <message>
        <source>Expert Mode</source>
        <translation>专家模式</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开启</translation>
    </message>
    <message>
        <source>Left-Right</source>
        <translation>左右</translation>
    </message>
    <message>
        <source>Up-Down</source>
        <translation>上下</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>中心</translation>
    </message>
    <message>
        <source>BNC Output</source>
        <translation>BNC输出</translation>
    </message>
    <message>
        <source>HDMI Disable</source>
        <translation>HDMI禁用</translation>
    </message>
</context>
<context>
    <name>CCDParamClass</name>
    <message>
        <source>CCDParam</source>
        <translation>图像参数</translation>
    </message>
    <message>
        <source>Video Parameters</source>
        <translation>视频参数</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>白平衡</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>曝光</translation>
    </message>
    <message>
        <source>WDR</source>
        <translation>宽动态</translation>
    </message>
    <message>
        <source>Day Night Filter</source>
        <translation>日夜转换</translation>
    </message>
    <message>
        <source>Gamma Correction</source>
        <translation>伽马校正</translation>
    </message>
    <message>
        <source>Digital Noise Reduction</source>
        <translation>数字降噪</translation>
    </message>
    <message>
        <source>Back Light</source>
        <translation>背光补偿</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>亮度：</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>对比度：</translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation>饱和度：</translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation>色调：</translation>
    </message>
    <message>
        <source>Sharpness:</source>
        <translation>锐度：</translation>
    </message>
    <message>
        <source>Gain:</source>
        <translation>增益：</translation>
    </message>
    <message>
        <source>White Balance Mode:</source>
        <translation>白平衡模式：</translation>
    </message>
    <message>
        <source>White Balance R Gain:</source>
        <translation>白平衡R增益：</translation>
    </message>
    <message>
        <source>White Balance B Gain:</source>
        <translation>白平衡B增益：</translation>
    </message>
    <message>
        <source>Exposure Mode:</source>
        <translation>曝光模式：</translation>
    </message>
    <message>
        <source>Exposure Time:</source>
        <translation>曝光时间：</translation>
    </message>
    <message>
        <source>us</source>
        <translation>us</translation>
    </message>
    <message>
        <source>Iris Mode:</source>
        <translation>光圈模式：</translation>
    </message>
    <message>
        <source>Auto Aperture Level:</source>
        <translation>自动光圈等级：</translation>
    </message>
    <message>
        <source>WDR Mode:</source>
        <translation>宽动态模式：</translation>
    </message>
    <message>
        <source>WDR Level 1:</source>
        <translation>宽动态等级1：</translation>
    </message>
    <message>
        <source>WDR Level 2:</source>
        <translation>宽动态等级2：</translation>
    </message>
    <message>
        <source>WDR Contrast:</source>
        <translation>宽动态对比度：</translation>
    </message>
    <message>
        <source>Filter Mode:</source>
        <translation>滤光片模式：</translation>
    </message>
    <message>
        <source>Day -&gt; Night:</source>
        <translation>日 -&gt; 夜：</translation>
    </message>
    <message>
        <source>Night -&gt; Day:</source>
        <translation>夜 -&gt; 日：</translation>
    </message>
    <message>
        <source>Filter Time:</source>
        <translation>滤光片切换时间：</translation>
    </message>
    <message>
        <source>Gamma Correction:</source>
        <translation>伽马校正：</translation>
    </message>
    <message>
        <source>Correction level:</source>
        <translation>校正等级：</translation>
    </message>
    <message>
        <source>Digital Noise Reduction:</source>
        <translation>数字降噪：</translation>
    </message>
    <message>
        <source>DNR Level:</source>
        <translation>降噪等级：</translation>
    </message>
    <message>
        <source>DNR Spectral Level:</source>
        <translation>空域降噪等级：</translation>
    </message>
    <message>
        <source>DNR Temporal Level:</source>
        <translation>时域降噪等级：</translation>
    </message>
    <message>
        <source>Back Light Mode:</source>
        <translation>背光补偿模式：</translation>
    </message>
    <message>
        <source>Back Light Level:</source>
        <translation>背光补偿等级：</translation>
    </message>
    <message>
        <source>Power Line Frequency:</source>
        <translation>电源频率：</translation>
    </message>
    <message>
        <source>Mirror:</source>
        <translation>镜像：</translation>
    </message>
    <message>
        <source>Digital Zoom:</source>
        <translation>电子放大：</translation>
    </message>
    <message>
        <source>Dead Pixel Detect:</source>
        <translation>坏点检测：</translation>
    </message>
    <message>
        <source>EPTZ:</source>
        <translation>EPTZ：</translation>
    </message>
    <message>
        <source>Local Output:</source>
        <translation>本地输出：</translation>
    </message>
    <message>
        <source>Line Encode:</source>
        <translation>行编码：</translation>
    </message>
    <message>
        <source>Mode Trans:</source>
        <translation>模式切换：</translation>
    </message>
    <message>
        <source>Scene Mode:</source>
        <translation>场景模式：</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>CDecoderLogSearch</name>
    <message>
        <source>Alarm Input</source>
        <translation>报警输入</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>报警输出</translation>
    </message>
    <message>
        <source>Motion Detection Starts</source>
        <translation>移动侦测开始</translation>
    </message>
    <message>
        <source>Motion Detection Stops</source>
        <translation>移动侦测结束</translation>
    </message>
    <message>
        <source>Video Tampering Starts</source>
        <translation>视频遮挡开始</translation>
    </message>
    <message>
        <source>Video Tampering Stops</source>
        <translation>视频遮挡结束</translation>
    </message>
    <message>
        <source>Signal Lost</source>
        <translation>信号丢失</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>非法访问</translation>
    </message>
    <message>
        <source>HDD Full</source>
        <translation>硬盘满</translation>
    </message>
    <message>
        <source>HDD Fault</source>
        <translation>硬盘故障</translation>
    </message>
    <message>
        <source>DCD Lost</source>
        <translation>DCD丢失</translation>
    </message>
    <message>
        <source>IP Address Conflict</source>
        <translation>IP地址冲突</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>网络断开</translation>
    </message>
    <message>
        <source>Record Fault</source>
        <translation>录像故障</translation>
    </message>
    <message>
        <source>IPC Link Disconnect</source>
        <translation>IPC连接断开</translation>
    </message>
    <message>
        <source>Video Input Exception</source>
        <translation>视频输入异常</translation>
    </message>
    <message>
        <source>IP camera has duplicated IP address</source>
        <translation>IP摄像机IP地址重复</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>开机</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>关机</translation>
    </message>
    <message>
        <source>Illegal Shutdown</source>
        <translation>非法关机</translation>
    </message>
    <message>
        <source>Local Reboot Device</source>
        <translation>本地重启设备</translation>
    </message>
    <message>
        <source>Local Login</source>
        <translation>本地登录</translation>
    </message>
    <message>
        <source>Local Logout</source>
        <translation>本地注销</translation>
    </message>
    <message>
        <source>Local Settings</source>
        <translation>本地配置</translation>
    </message>
    <message>
        <source>Local Playback by File</source>
        <translation>本地按文件回放</translation>
    </message>
    <message>
        <source>Local Playback by Time</source>
        <translation>本地按时间回放</translation>
    </message>
    <message>
        <source>Local Start Recording</source>
        <translation>本地开始录像</translation>
    </message>
    <message>
        <source>Local Stop Recording</source>
        <translation>本地停止录像</translation>
    </message>
    <message>
        <source>Local PTZ Control</source>
        <translation>本地PTZ控制</translation>
    </message>
    <message>
        <source>Local Preview</source>
        <translation>本地预览</translation>
    </message>
    <message>
        <source>Local Time Configuration</source>
        <translation>本地配置时间</translation>
    </message>
    <message>
        <source>Local Upgrade</source>
        <translation>本地升级</translation>
    </message>
    <message>
        <source>Local Export Recording Files</source>
        <translation>本地导出录像文件</translation>
    </message>
    <message>
        <source>Local Formating HDD</source>
        <translation>本地格式化硬盘</translation>
    </message>
    <message>
        <source>Local Export Config File</source>
        <translation>本地导出配置文件</translation>
    </message>
    <message>
        <source>Local Import Config File</source>
        <translation>本地导入配置文件</translation>
    </message>
    <message>
        <source>Local Backup File</source>
        <translation>本地备份文件</translation>
    </message>
    <message>
        <source>Local Lock Recording Files</source>
        <translation>本地锁定录像文件</translation>
    </message>
    <message>
        <source>Local Unlock Recording Files</source>
        <translation>本地解锁录像文件</translation>
    </message>
    <message>
        <source>Manually Clear and Trigger Alarm Locally</source>
        <translation>本地手动清除和触发报警</translation>
    </message>
    <message>
        <source>Local Add IPC</source>
        <translation>本地添加IPC</translation>
    </message>
    <message>
        <source>Local Delete IPC</source>
        <translation>本地删除IPC</translation>
    </message>
    <message>
        <source>Local Configure IPC</source>
        <translation>本地配置IPC</translation>
    </message>
    <message>
        <source>Local Start Backup</source>
        <translation>本地开始备份</translation>
    </message>
    <message>
        <source>Local Stop Backup</source>
        <translation>本地停止备份</translation>
    </message>
    <message>
        <source>Local Backup Start Time</source>
        <translation>本地备份开始时间</translation>
    </message>
    <message>
        <source>Local Backup End Time</source>
        <translation>本地备份结束时间</translation>
    </message>
    <message>
        <source>Add Local Net Disk</source>
        <translation>本地添加网络硬盘</translation>
    </message>
    <message>
        <source>Delete Local Net Disk</source>
        <translation>本地删除网络硬盘</translation>
    </message>
    <message>
        <source>Configure Local Net Disk</source>
        <translation>本地配置网络硬盘</translation>
    </message>
    <message>
        <source>Remote Login</source>
        <translation>远程登录</translation>
    </message>
    <message>
        <source>Remote Logout</source>
        <translation>远程注销</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>远程开始录像</translation>
    </message>
    <message>
        <source>Stop Start Recording</source>
        <translation>停止已开始的录像</translation>
    </message>
    <message>
        <source>Establish Transparent Channel</source>
        <translation>建立透明通道</translation>
    </message>
    <message>
        <source>Disconnect Transparent Channel</source>
        <translation>断开透明通道</translation>
    </message>
    <message>
        <source>Get Parameters Remotely</source>
        <translation>远程获取参数</translation>
    </message>
    <message>
        <source>Set Parameters Remotely</source>
        <translation>远程设置参数</translation>
    </message>
    <message>
        <source>Get Status Remotely</source>
        <translation>远程获取状态</translation>
    </message>
    <message>
        <source>Arm Software Remotely</source>
        <translation>远程布防</translation>
    </message>
    <message>
        <source>Disarm Software Remotely</source>
        <translation>远程撤防</translation>
    </message>
    <message>
        <source>Remote Reboot</source>
        <translation>远程重启</translation>
    </message>
    <message>
        <source>Voice Talking Starts</source>
        <translation>对讲开始</translation>
    </message>
    <message>
        <source>Voice Talking Ends</source>
        <translation>对讲结束</translation>
    </message>
    <message>
        <source>Remote Upgrade</source>
        <translation>远程升级</translation>
    </message>
    <message>
        <source>Playback by File Remotely</source>
        <translation>远程按文件回放</translation>
    </message>
    <message>
        <source>Playback by Time Remotely</source>
        <translation>远程按时间回放</translation>
    </message>
    <message>
        <source>PTZ Control Remotely</source>
        <translation>远程PTZ控制</translation>
    </message>
    <message>
        <source>Remote Format HDD</source>
        <translation>远程格式化硬盘</translation>
    </message>
    <message>
        <source>Remote Shutdown</source>
        <translation>远程关机</translation>
    </message>
    <message>
        <source>Remote Lock File</source>
        <translation>远程锁定文件</translation>
    </message>
    <message>
        <source>Remote Unlock File</source>
        <translation>远程解锁文件</translation>
    </message>
    <message>
        <source>Remote Export Config File</source>
        <translation>远程导出配置文件</translation>
    </message>
    <message>
        <source>Remote Import Config File</source>
        <translation>远程导入配置文件</translation>
    </message>
    <message>
        <source>Export Recording Files Remotely</source>
        <translation>远程导出录像文件</translation>
    </message>
    <message>
        <source>Remote Manual Alarm</source>
        <translation>远程手动报警</translation>
    </message>
    <message>
        <source>Remote Add IPC</source>
        <translation>远程添加IPC</translation>
    </message>
    <message>
        <source>Remote Delete IPC</source>
        <translation>远程删除IPC</translation>
    </message>
    <message>
        <source>Remote Configure IPC</source>
        <translation>远程配置IPC</translation>
    </message>
    <message>
        <source>Intelligent LIB Restart</source>
        <translation>智能库重启</translation>
    </message>
    <message>
        <source>Add Net Disk Remotely</source>
        <translation>远程添加网络硬盘</translation>
    </message>
    <message>
        <source>Delete Net Disk Remotely</source>
        <translation>远程删除网络硬盘</translation>
    </message>
    <message>
        <source>Configure Net Disk Remotely</source>
        <translation>远程配置网络硬盘</translation>
    </message>
    <message>
        <source>HDD Information</source>
        <translation>硬盘信息</translation>
    </message>
    <message>
        <source>SMART Information</source>
        <translation>SMART信息</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>开始录像</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>停止录像</translation>
    </message>
    <message>
        <source>Recording Timeout</source>
        <translation>录像超时</translation>
    </message>
    <message>
        <source>Device Connect the front-end(IPC,etc.)</source>
        <translation>设备连接前端（IPC等）</translation>
    </message>
    <message>
        <source>Device Disconnect the front-end(IPC,etc.)</source>
        <translation>设备断开前端（IPC等）</translation>
    </message>
    <message>
        <source>Network HDD Information</source>
        <translation>网络硬盘信息</translation>
    </message>
    <message>
        <source>Raid Information</source>
        <translation>RAID信息</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>报警</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>异常</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>No query log privilege.</source>
        <translation>无查询日志权限。</translation>
    </message>
    <message>
        <source>Log search failed!</source>
        <translation>日志搜索失败！</translation>
    </message>
    <message>
        <source>No log found!</source>
        <translation>未找到日志！</translation>
    </message>
</context>
<context>
    <name>CSmartDevCfg</name>
    <message>
        <source>CSmartDevCfg</source>
        <translation>智能设备配置</translation>
    </message>
    <message>
        <source>Smart Device Config</source>
        <translation>智能设备配置</translation>
    </message>
</context>
<context>
    <name>StreamCfgCopy</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
</context>
<context>
    <name>StreamCfgCopyDlg</name>
    <message>
        <source>Copy to</source>
        <translation>复制到</translation>
    </message>
    <message>
        <source>Copy to:</source>
        <translation>复制到：</translation>
    </message>
</context>
<context>
    <name>rulecfg::CRuleEditor</name>
    <message>
        <source>Save failed</source>
        <translation>保存失败</translation>
    </message>
    <message>
        <source>Line Crossing</source>
        <translation>越界侦测</translation>
    </message>
    <message>
        <source>Intrusion</source>
        <translation>区域入侵</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>未保存</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>已保存</translation>
    </message>
    <message>
        <source>The device did not answer. The change may still take effect.</source>
        <translation>设备无应答。更改可能仍会生效。</translation>
    </message>
</context>
<context>
    <name>CDecoderUpkeep</name>
    <message>
        <source>Upgrade failed!</source>
        <translation>升级失败！</translation>
    </message>
    <message>
        <source>Receive data from the device failure or other unknown errors.</source>
        <translation>从设备接收数据失败或发生其他未知错误。</translation>
    </message>
    <message>
        <source>Document language upgrade version does not match.</source>
        <translation>升级文件的语言版本不匹配。</translation>
    </message>
    <message>
        <source>Decoder upgrade failed!</source>
        <translation>解码器升级失败！</translation>
    </message>
    <message>
        <source>The file path is too long.</source>
        <translation>文件路径过长。</translation>
    </message>
    <message>
        <source>No privilege to upgrade decoder.</source>
        <translation>无升级解码器的权限。</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>请稍候...</translation>
    </message>
    <message>
        <source>Upgrade is successful. This will take effect after rebooting device, reboot now?</source>
        <translation>升级成功，设备重启后生效，是否立即重启？</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>重启失败！</translation>
    </message>
    <message>
        <source>Reboot Decoder</source>
        <translation>重启解码器</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot decoder?</source>
        <translation>确定要重启解码器吗？</translation>
    </message>
    <message>
        <source>No reboot decoder privilege.</source>
        <translation>无重启解码器权限。</translation>
    </message>
    <message>
        <source>Reset Decoder</source>
        <translation>恢复解码器默认参数</translation>
    </message>
    <message>
        <source>Are you sure you want to resume factory settings?</source>
        <translation>确定要恢复出厂设置吗？</translation>
    </message>
    <message>
        <source>No privilege to resume factory settings.</source>
        <translation>无恢复出厂设置的权限。</translation>
    </message>
    <message>
        <source>Resume factory default failed!</source>
        <translation>恢复出厂设置失败！</translation>
    </message>
    <message>
        <source>Resume factory default successful, reboot to make all changes take effect, reboot now?</source>
        <translation>恢复出厂设置成功，重启后所有修改生效，是否立即重启？</translation>
    </message>
    <message>
        <source>No privilege to reboot decoder.</source>
        <translation>无重启解码器的权限。</translation>
    </message>
</context>
<context>
    <name>CBaseDialogClass</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Online Devices</source>
        <translation>在线设备</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CDiskFormatRun</name>
    <message>
        <source>HDD formatting cancelled.</source>
        <translation>硬盘格式化已取消。</translation>
    </message>
    <message>
        <source>HDD formatting stopped: the device did not answer.</source>
        <translation>硬盘格式化已停止：设备无应答。</translation>
    </message>
    <message>
        <source>Hard disk %1 may still be formatted.</source>
        <translation>硬盘 %1 可能仍会被格式化。</translation>
    </message>
    <message>
        <source>Hard disk %1</source>
        <translation>硬盘 %1</translation>
    </message>
    <message>
        <source>Not formatted: %1.</source>
        <translation>未格式化：%1。</translation>
    </message>
    <message>
        <source>No privilege to format HDD.</source>
        <translation>无格式化硬盘的权限。</translation>
    </message>
    <message>
        <source>Hard disk </source>
        <translation>硬盘 </translation>
    </message>
    <message>
        <source> HDD formatting failed!</source>
        <translation> 硬盘格式化失败！</translation>
    </message>
</context>
</TS>
