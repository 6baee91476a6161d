<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>AddDecoderWidget</name>
    <message>
        <source>Address:</source>
        <translation>Адрес:</translation>
    </message>
    <message>
        <source>DDNS</source>
        <translation>DDNS</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Имя устройства:</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>Серийный номер устройства:</translation>
    </message>
    <message>
        <source>IP Server</source>
        <translation>IP-сервер</translation>
    </message>
    <message>
        <source>Import to group</source>
        <translation>Импорт в группу</translation>
    </message>
    <message>
        <source>Nick Name:</source>
        <translation>Псевдоним:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>Private Domain</source>
        <translation>Частный домен</translation>
    </message>
    <message>
        <source>Protocol Type:</source>
        <translation>Тип протокола:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Имя пользователя:</translation>
    </message>
</context>
<context>
    <name>CAddDecoderDialog</name>
    <message>
        <source>Add failed!</source>
        <translation>Не удалось добавить!</translation>
    </message>
    <message>
        <source>Add succeed!</source>
        <translation>Добавлено успешно!</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>Добавление...</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Адрес:</translation>
    </message>
    <message>
        <source>DNS Address:</source>
        <translation>Адрес DNS:</translation>
    </message>
    <message>
        <source>DNS address cannot be empty.</source>
        <translation>Адрес DNS не может быть пустым.</translation>
    </message>
    <message>
        <source>DNS address cannot contain the following symbol (&apos;).</source>
        <translation>Адрес DNS не может содержать символ (&apos;).</translation>
    </message>
    <message>
        <source>Decoder serial cannot contain the following symbol (&apos;).</source>
        <translation>Серийный номер декодера не может содержать символ (&apos;).</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>Достигнуто максимальное число устройств.</translation>
    </message>
    <message>
        <source>IP address cannot be empty.</source>
        <translation>IP-адрес не может быть пустым.</translation>
    </message>
    <message>
        <source>IP address cannot contain the following symbol (&apos;).</source>
        <translation>IP-адрес не может содержать символ (&apos;).</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>Псевдоним не может быть пустым.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Пароль не может быть пустым.</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Пароль не может содержать символ (&apos;).</translation>
    </message>
    <message>
        <source>Port No. ranges from 1 to 65535.</source>
        <translation>Номер порта: от 1 до 65535.</translation>
    </message>
    <message>
        <source>The failed device(s) are:</source>
        <translation>Не удалось добавить устройства:</translation>
    </message>
    <message>
        <source>This decoder already exist.</source>
        <translation>Этот декодер уже существует.</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>Этот псевдоним уже существует.</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Имя пользователя не может быть пустым.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Имя пользователя не может содержать символ (&apos;).</translation>
    </message>
    <message>
        <source>Decoder number already achieved maximum.</source>
        <translation>Достигнуто максимальное число декодеров.</translation>
    </message>
</context>
<context>
    <name>CAlarmEvent</name>
    <message>
        <source>Clear Info</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Open AutoPreview</source>
        <translation>Включить автопросмотр</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Включить звук</translation>
    </message>
    <message>
        <source>Auto Hide</source>
        <translation>Автоскрытие</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Развернуть</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Do you want to configure email?</source>
        <translation>Настроить электронную почту?</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Тревога</translation>
    </message>
    <message>
        <source> is not exist.</source>
        <translation> не существует.</translation>
    </message>
    <message>
        <source>Are you sure you want to clear alarm information?</source>
        <translation>Очистить информацию о тревогах?</translation>
    </message>
    <message>
        <source>Are you sure you want to clear event information?</source>
        <translation>Очистить информацию о событиях?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Выключить звук</translation>
    </message>
    <message>
        <source>Close AutoPreview</source>
        <translation>Выключить автопросмотр</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Скрыть</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Блокировка</translation>
    </message>
</context>
<context>
    <name>CAlarmEventClass</name>
    <message>
        <source>Motion</source>
        <translation>Движение</translation>
    </message>
    <message>
        <source>Video Abnormal</source>
        <translation>Сбой видео</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Тревожный вход</translation>
    </message>
    <message>
        <source>Device Abnormal</source>
        <translation>Сбой устройства</translation>
    </message>
    <message>
        <source>Other Alarm</source>
        <translation>Прочие тревоги</translation>
    </message>
    <message>
        <source>CAlarmEvent</source>
        <translation>Тревоги и события</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Тревога</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Событие</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>Сбросить тревогу</translation>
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
        <translation>Декодер</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Alarm Time</source>
        <translation>Время тревоги</translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation>Источник тревоги</translation>
    </message>
    <message>
        <source>Alarm Detail</source>
        <translation>Сведения о тревоге</translation>
    </message>
    <message>
        <source>Alarm Content</source>
        <translation>Содержание тревоги</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Отправить e-mail</translation>
    </message>
    <message>
        <source>Show In TV Wall</source>
        <translation>Показать на видеостене</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>Примечание к тревоге</translation>
    </message>
    <message>
        <source>%1 Start</source>
        <translation>Начало: %1</translation>
    </message>
    <message>
        <source>%1 Stop</source>
        <translation>Окончание: %1</translation>
    </message>
</context>
<context>
    <name>CAlarmOut</name>
    <message>
        <source>No remote config privilege.</source>
        <translation>Нет прав на удаленную настройку.</translation>
    </message>
    <message>
        <source>Analog Alarm Output %1</source>
        <translation>Аналоговый тревожный выход %1</translation>
    </message>
    <message>
        <source>IP Alarm Output %1</source>
        <translation>IP тревожный выход %1</translation>
    </message>
    <message>
        <source>Opening %1 failed.</source>
        <translation>Не удалось включить %1.</translation>
    </message>
    <message>
        <source>Closing %1 failed.</source>
        <translation>Не удалось выключить %1.</translation>
    </message>
</context>
<context>
    <name>CAlarmPreview</name>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
</context>
<context>
    <name>CBaseDialog</name>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>CComplexCalendarTimePopup</name>
    <message>
        <source>Quick select</source>
        <translation>Быстрый выбор</translation>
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
        <translation>Главный вид: просмотр и воспроизведение; операции с видео </translation>
    </message>
    <message>
        <source>(e.g., picture capture, recording, PTZ control, etc.).</source>
        <translation>(снимок изображения, запись, управление PTZ и т. д.).</translation>
    </message>
    <message>
        <source>Emap View: Manage and display Emap and hot spots; realize Emap operations </source>
        <translation>Электронная карта: управление картами и горячими точками; операции с картой </translation>
    </message>
    <message>
        <source>(e.g., operate map zoom in/out, view hot spot, display alarm, etc.).</source>
        <translation>(масштабирование карты, просмотр горячих точек, отображение тревог и т. д.).</translation>
    </message>
    <message>
        <source>Event Search: Search and play back event record files; realize playback operation.</source>
        <translation>Поиск событий: поиск и воспроизведение файлов записи по событиям.</translation>
    </message>
    <message>
        <source>Playback: Search and play back remote record files; realize playback operation.</source>
        <translation>Воспроизведение: поиск и воспроизведение файлов записи на устройствах.</translation>
    </message>
    <message>
        <source>Camera Import: Add, modify and delete groups; import/export camera.</source>
        <translation>Импорт камер: добавление, изменение и удаление групп; импорт и экспорт камер.</translation>
    </message>
    <message>
        <source>Local Log Search: Search, view and backup of local logs (alarm, operation, system logs).</source>
        <translation>Поиск в локальном журнале: поиск, просмотр и резервное копирование журналов (тревоги, операции, система).</translation>
    </message>
    <message>
        <source>User Management: Add, modify and delete the user.</source>
        <translation>Пользователи: добавление, изменение и удаление пользователей.</translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation>Назначение прав каждому пользователю.</translation>
    </message>
    <message>
        <source>DVR Management: Add, modify and delete the encoding device; configure parameters </source>
        <translation>Управление DVR: добавление, изменение и удаление кодирующих устройств; настройка параметров </translation>
    </message>
    <message>
        <source>(e.g., network, alarm input/output, HDD, etc.) of the added device.</source>
        <translation>(сеть, тревожные входы и выходы, HDD и т. д.) добавленного устройства.</translation>
    </message>
    <message>
        <source>Camera Config: Configure camera parameters </source>
        <translation>Настройка камер: настройка параметров камер </translation>
    </message>
    <message>
        <source>(e.g., image quality, record schedule, motion detection, etc.).</source>
        <translation>(качество изображения, расписание записи, детекция движения и т. д.).</translation>
    </message>
    <message>
        <source>Configure the general parameters </source>
        <translation>Настройка общих параметров </translation>
    </message>
    <message>
        <source>(e.g., saving path of files, alarm sound, Email, etc.).</source>
        <translation>(пути сохранения файлов, звук тревоги, e-mail и т. д.).</translation>
    </message>
    <message>
        <source>NVR Management: Add, modify and delete NVR servers; configure their parameters.</source>
        <translation>Управление NVR: добавление, изменение и удаление серверов NVR; настройка их параметров.</translation>
    </message>
    <message>
        <source>Stream Media Server Management: Add, modify and delete stream media servers; </source>
        <translation>Управление медиасерверами: добавление, изменение и удаление потоковых медиасерверов; </translation>
    </message>
    <message>
        <source>choose the cameras that stream through each server.</source>
        <translation>выбор камер, чей поток идет через каждый сервер.</translation>
    </message>
    <message>
        <source>TV Wall: Lay out the decoders&apos; outputs on the wall; decode cameras and groups on them.</source>
        <translation>Видеостена: размещение выходов декодеров на стене; декодирование камер и групп на них.</translation>
    </message>
</context>
<context>
    <name>CDBImportThread</name>
    <message>
        <source>Failed to import database, the database version is NOT valid. The database pathe: </source>
        <translation>Не удалось импортировать базу данных: версия базы данных НЕДОПУСТИМА. Путь к базе данных: </translation>
    </message>
    <message>
        <source>Failed to import database, the database version is higher than the benchmark database.</source>
        <translation>Не удалось импортировать базу данных: её версия выше версии эталонной базы данных.</translation>
    </message>
    <message>
        <source>Failed to import database, unable to copy database.</source>
        <translation>Не удалось импортировать базу данных: не удаётся скопировать базу данных.</translation>
    </message>
    <message>
        <source>Failed to import database, error code:</source>
        <translation>Не удалось импортировать базу данных, код ошибки:</translation>
    </message>
    <message>
        <source>Failed to import database, the user passwords could not be protected.</source>
        <translation>Не удалось импортировать базу данных: не удалось защитить пароли пользователей.</translation>
    </message>
    <message>
        <source>No imported database. </source>
        <translation>Нет импортируемой базы данных. </translation>
    </message>
    <message>
        <source>Invalid parameters: </source>
        <translation>Недопустимые параметры: </translation>
    </message>
    <message>
        <source>Failed to import the database, failed to compress database files. Error Code: </source>
        <translation>Не удалось импортировать базу данных: не удалось сжать файлы базы данных. Код ошибки: </translation>
    </message>
    <message>
        <source>Unrecognized database: </source>
        <translation>Нераспознанная база данных: </translation>
    </message>
    <message>
        <source>No files can be imported.</source>
        <translation>Нет файлов для импорта.</translation>
    </message>
</context>
<context>
    <name>CDecodeDevManage</name>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Add Decoder</source>
        <translation>Добавить декодер</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected decoder?</source>
        <translation>Удалить выбранный декодер?</translation>
    </message>
    <message>
        <source>Decoder Parameters</source>
        <translation>Параметры декодера</translation>
    </message>
    <message>
        <source>Decoder number already achieved maximum.</source>
        <translation>Достигнуто максимальное число декодеров.</translation>
    </message>
    <message>
        <source>Device Management</source>
        <translation>Управление устройствами</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Ошибка входа!</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Modify Decoder</source>
        <translation>Изменить декодер</translation>
    </message>
    <message>
        <source>Remote setting</source>
        <translation>Удаленная настройка</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Remove Decoder</source>
        <translation>Удалить декодер</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Поиск...</translation>
    </message>
</context>
<context>
    <name>CDecoderConfig</name>
    <message>
        <source> IP Address</source>
        <translation> IP-адрес</translation>
    </message>
    <message>
        <source> Physical Address</source>
        <translation> Физический адрес</translation>
    </message>
    <message>
        <source>(e.g., IP address, port, etc.).</source>
        <translation>(IP-адрес, порт и т. д.).</translation>
    </message>
    <message>
        <source>(e.g., alarm triggered actions, arming schedule of alarm input/output, etc.).</source>
        <translation>(действия по тревоге, расписание охраны тревожных входов и выходов и т. д.).</translation>
    </message>
    <message>
        <source>(e.g., device name, device number, etc.).</source>
        <translation>(имя устройства, номер устройства и т. д.).</translation>
    </message>
    <message>
        <source>1000M Full-Dup</source>
        <translation>1000M полный дуплекс</translation>
    </message>
    <message>
        <source>100M Full-Dup</source>
        <translation>100M полный дуплекс</translation>
    </message>
    <message>
        <source>100M Half-Dup</source>
        <translation>100M полудуплекс</translation>
    </message>
    <message>
        <source>10M Full-Dup</source>
        <translation>10M полный дуплекс</translation>
    </message>
    <message>
        <source>10M Half-Dup</source>
        <translation>10M полудуплекс</translation>
    </message>
    <message>
        <source>10M/100M/1000M Auto</source>
        <translation>10M/100M/1000M авто</translation>
    </message>
    <message>
        <source>10m</source>
        <translation>10 мин</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10 с</translation>
    </message>
    <message>
        <source>1m</source>
        <translation>1 мин</translation>
    </message>
    <message>
        <source>2m</source>
        <translation>2 мин</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30 с</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5 мин</translation>
    </message>
    <message>
        <source>5s</source>
        <translation>5 с</translation>
    </message>
    <message>
        <source>Add, modify and delete the user.</source>
        <translation>Добавление, изменение и удаление пользователей.</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Администратор</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation>Назначение прав каждому пользователю.</translation>
    </message>
    <message>
        <source>By Time</source>
        <translation>По времени</translation>
    </message>
    <message>
        <source>By Type</source>
        <translation>По типу</translation>
    </message>
    <message>
        <source>By Type and Time</source>
        <translation>По типу и времени</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Имя канала</translation>
    </message>
    <message>
        <source>Configure alarm input/output parameters </source>
        <translation>Настройка параметров тревожных входов и выходов </translation>
    </message>
    <message>
        <source>Configure general parameters of device </source>
        <translation>Настройка общих параметров устройства </translation>
    </message>
    <message>
        <source>Configure network parameters </source>
        <translation>Настройка параметров сети </translation>
    </message>
    <message>
        <source>Configure other parameters. </source>
        <translation>Настройка прочих параметров. </translation>
    </message>
    <message>
        <source>Configure the device exception triggered actions for each exception type.</source>
        <translation>Настройка действий для каждого типа сбоя устройства.</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Панель управления</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Пользовательский</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Device No. ranges from 1 to 255.</source>
        <translation>Номер устройства: от 1 до 255.</translation>
    </message>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>Порт устройства: от 2000 до 65535.</translation>
    </message>
    <message>
        <source>Display device information, </source>
        <translation>Сведения об устройстве, </translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Чётная</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Гость</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Аппаратный</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>IP Address Conflict</source>
        <translation>Конфликт IP-адресов</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>Несанкционированный доступ</translation>
    </message>
    <message>
        <source>Local Operator</source>
        <translation>Локальный оператор</translation>
    </message>
    <message>
        <source>Major Type</source>
        <translation>Основной тип</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>Minor Type</source>
        <translation>Подтип</translation>
    </message>
    <message>
        <source>NC</source>
        <translation>НЗ</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>НО</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>Обрыв сети</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Нечётная</translation>
    </message>
    <message>
        <source>Open Upgrade File</source>
        <translation>Открыть файл обновления</translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation>Время операции</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Оператор</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Приоритет</translation>
    </message>
    <message>
        <source>Remote Host Address</source>
        <translation>Адрес удаленного узла</translation>
    </message>
    <message>
        <source>Remote Operator</source>
        <translation>Удаленный оператор</translation>
    </message>
    <message>
        <source>Search and view logs.</source>
        <translation>Поиск и просмотр журналов.</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Программный</translation>
    </message>
    <message>
        <source>Transparent Channel</source>
        <translation>Прозрачный канал</translation>
    </message>
    <message>
        <source>Upgrade Files</source>
        <translation>Файлы обновления</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>including device type, channel number, etc.</source>
        <translation>включая тип устройства, число каналов и т. д.</translation>
    </message>
    <message>
        <source>Device name cannot contain the following symbol (&apos;).</source>
        <translation>Имя устройства не может содержать символ (&apos;).</translation>
    </message>
    <message>
        <source>Device NO. range is 1-255.</source>
        <translation>Номер устройства: 1–255.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>Неверный IP-адрес.</translation>
    </message>
    <message>
        <source>Device port ranges is 2000-65535.</source>
        <translation>Порт устройства: 2000–65535.</translation>
    </message>
    <message>
        <source>Subnet mask address is not correct.</source>
        <translation>Неверный адрес маски подсети.</translation>
    </message>
    <message>
        <source>Default gateway is not correct.</source>
        <translation>Неверный шлюз по умолчанию.</translation>
    </message>
    <message>
        <source>Alarm name cannot contain the following symbol (&apos;).</source>
        <translation>Имя тревоги не может содержать символ (&apos;).</translation>
    </message>
    <message>
        <source>General </source>
        <translation>Общие </translation>
    </message>
    <message>
        <source>Network </source>
        <translation>Сеть </translation>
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
        <translation>Тревожные входы </translation>
    </message>
    <message>
        <source>Alarm Out </source>
        <translation>Тревожные выходы </translation>
    </message>
    <message>
        <source>User </source>
        <translation>Пользователи </translation>
    </message>
    <message>
        <source>Exception </source>
        <translation>Сбои </translation>
    </message>
    <message>
        <source>Other </source>
        <translation>Прочее </translation>
    </message>
    <message>
        <source>Alarm In Action Settings</source>
        <translation>Действия по тревожному входу</translation>
    </message>
    <message>
        <source>User Parameters</source>
        <translation>Параметры пользователя</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Удалить пользователя</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this user?</source>
        <translation>Удалить этого пользователя?</translation>
    </message>
    <message>
        <source>NTP Settings</source>
        <translation>Настройки NTP</translation>
    </message>
    <message>
        <source>DDNS Settings</source>
        <translation>Настройки DDNS</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Дополнительные настройки</translation>
    </message>
    <message>
        <source>Save failed, Reason:User ID is error.</source>
        <translation>Не удалось сохранить: неверный ID пользователя.</translation>
    </message>
    <message>
        <source>Failed to save decoder, Reason:No privilege.</source>
        <translation>Не удалось сохранить декодер: нет прав.</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
        <translation>Сохранено. Параметры вступят в силу после перезагрузки устройства. Перезагрузить сейчас?</translation>
    </message>
    <message>
        <source>Save failed! Error item:</source>
        <translation>Не удалось сохранить! Ошибочный пункт:</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Ошибка перезагрузки!</translation>
    </message>
    <message>
        <source>Do you want to save the modified settings?</source>
        <translation>Сохранить измененные настройки?</translation>
    </message>
    <message>
        <source>The settings of this page could not be read from the device.</source>
        <translation>Не удалось прочитать настройки этой страницы с устройства.</translation>
    </message>
    <message>
        <source>Read Again</source>
        <translation>Прочитать снова</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Локальный</translation>
    </message>
    <message>
        <source>Off Line</source>
        <translation>Не в сети</translation>
    </message>
</context>
<context>
    <name>CDeviceManage</name>
    <message>
        <source>Get alarm output information failed.</source>
        <translation>Не удалось получить сведения о тревожных выходах.</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Поиск...</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>Достигнуто максимальное число устройств.</translation>
    </message>
    <message>
        <source>Add DVR</source>
        <translation>Добавить DVR</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Добавить устройство</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Ошибка импорта!</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>Не удалось подключиться к устройству.</translation>
    </message>
    <message>
        <source>Import Camera</source>
        <translation>Импорт камер</translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation>Импорт выполнен!</translation>
    </message>
    <message>
        <source>This group has maximum cameras.</source>
        <translation>В этой группе максимальное число камер.</translation>
    </message>
    <message>
        <source>Already has maximum cameras.</source>
        <translation>Уже достигнуто максимальное число камер.</translation>
    </message>
    <message>
        <source>The failed channel(s) are:</source>
        <translation>Не удалось импортировать каналы:</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Настройки подключения</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Modify Device</source>
        <translation>Изменить устройство</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>There is some channel at preview or playback in this device. Are you sure to delete?</source>
        <translation>Часть каналов этого устройства в просмотре или воспроизведении. Удалить устройство?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected device?</source>
        <translation>Удалить выбранное устройство?</translation>
    </message>
    <message>
        <source>Remove Device</source>
        <translation>Удалить устройство</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Ошибка входа!</translation>
    </message>
    <message>
        <source>Device Parameters</source>
        <translation>Параметры устройства</translation>
    </message>
    <message>
        <source>Remote setting</source>
        <translation>Удаленная настройка</translation>
    </message>
    <message>
        <source>No upgrade privilege.</source>
        <translation>Нет прав на обновление.</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Тревожный выход</translation>
    </message>
    <message>
        <source>No remote config privilege.</source>
        <translation>Нет прав на удаленную настройку.</translation>
    </message>
    <message>
        <source>Create group failed!</source>
        <translation>Не удалось создать группу!</translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation>Достигнуто максимальное число групп.</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Добавить группу</translation>
    </message>
</context>
<context>
    <name>CDeviceSetalarm</name>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Status of Guard</source>
        <translation>Состояние охраны</translation>
    </message>
    <message>
        <source>On Guard</source>
        <translation>На охране</translation>
    </message>
    <message>
        <source>Off Guard</source>
        <translation>Снято с охраны</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>Постановка устройств на охрану</translation>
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
        <translation>Декодер</translation>
    </message>
    <message>
        <source>%1: arming failed</source>
        <translation>%1: не удалось поставить на охрану</translation>
    </message>
    <message>
        <source>%1: disarming failed</source>
        <translation>%1: не удалось снять с охраны</translation>
    </message>
</context>
<context>
    <name>CDeviceTitleClass</name>
    <message>
        <source>Modify</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Import to Group</source>
        <translation>Импорт в группу</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Настройка</translation>
    </message>
</context>
<context>
    <name>CDeviceWriteEnd</name>
    <message>
        <source>Not sent: %1.</source>
        <translation>Не отправлены: %1.</translation>
    </message>
    <message>
        <source>The device did not answer. Nothing was sent to the device.</source>
        <translation>Устройство не ответило. На устройство ничего не отправлено.</translation>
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
        <translation>Время</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Device </source>
        <translation>Устройство </translation>
    </message>
    <message>
        <source> synchronize time Successful.</source>
        <translation> — время синхронизировано.</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Синхронизировать время</translation>
    </message>
    <message>
        <source> synchronize time failed.</source>
        <translation> — не удалось синхронизировать время.</translation>
    </message>
</context>
<context>
    <name>CEventPlaybackPlayWnd</name>
    <message>
        <source>Download</source>
        <translation>Скачать</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Начать запись</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Включить звук</translation>
    </message>
    <message>
        <source>Switch a channel</source>
        <translation>Переключить канал</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Скачать</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>Select a channel</source>
        <translation>Выберите канал</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Во весь экран</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Окно</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Нет прав на удаленное скачивание.</translation>
    </message>
    <message>
        <source>No remote snapshot privilege.</source>
        <translation>Нет прав на удаленный снимок.</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>Не удалось сделать снимок.</translation>
    </message>
    <message>
        <source>No remote record privilege.</source>
        <translation>Нет прав на удаленную запись.</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>не удалось начать запись.</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>Не удалось включить звук.</translation>
    </message>
    <message>
        <source>Channel_</source>
        <translation>Канал_</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Выйти из полноэкранного режима</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Остановить запись</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Выключить звук</translation>
    </message>
    <message>
        <source>Play complete.</source>
        <translation>Воспроизведение завершено.</translation>
    </message>
    <message>
        <source>Network exception occurs during VOD, VOD is terminated.</source>
        <translation>Сбой сети при воспроизведении, воспроизведение прервано.</translation>
    </message>
    <message>
        <source>Synchronizing</source>
        <translation>Синхронизация</translation>
    </message>
    <message>
        <source>get stream timeout.</source>
        <translation>истекло время получения потока.</translation>
    </message>
</context>
<context>
    <name>CEventSearch</name>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Do you want to stop playback?</source>
        <translation>Остановить воспроизведение?</translation>
    </message>
    <message>
        <source>The start time should be earlier than  end time.</source>
        <translation>Время начала должно быть раньше времени окончания.</translation>
    </message>
    <message>
        <source>Do you want to stop playback and go on?</source>
        <translation>Остановить воспроизведение и продолжить?</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Поиск...</translation>
    </message>
    <message>
        <source>Zero channel does not support this function.</source>
        <translation>Нулевой канал не поддерживает эту функцию.</translation>
    </message>
    <message>
        <source>Remote Recording Files Query</source>
        <translation>Поиск файлов записи на устройстве</translation>
    </message>
    <message>
        <source>No files to find.</source>
        <translation>Файлы не найдены.</translation>
    </message>
    <message>
        <source>All channels are not available.</source>
        <translation>Нет доступных каналов.</translation>
    </message>
    <message>
        <source>All channels no remote playback privilege.</source>
        <translation>Нет прав на удаленное воспроизведение ни для одного канала.</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>Начать удаленное воспроизведение</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>Не удалось начать удаленное воспроизведение!</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>Остановить удаленное воспроизведение</translation>
    </message>
</context>
<context>
    <name>CEventSearchClass</name>
    <message>
        <source>CEventSearch</source>
        <translation>Поиск событий</translation>
    </message>
    <message>
        <source>Motion Detection</source>
        <translation>Движение</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Тревожный вход</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Группа:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Камера:</translation>
    </message>
    <message>
        <source>IO:</source>
        <translation>Вх./вых.:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Начало:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Конец:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>Результаты поиска</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Sigle Frame Forword</source>
        <translation>Покадрово вперед</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Во весь экран</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Громкость</translation>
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
        <translation>Время начала</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Время окончания</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Files download</source>
        <translation>Скачивание файлов</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Ожидание</translation>
    </message>
    <message>
        <source>Please select download file.</source>
        <translation>Выберите файл для скачивания.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Нет прав на удаленное скачивание.</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>Не удалось начать удаленное скачивание!</translation>
    </message>
    <message>
        <source>Start Remote Files Download</source>
        <translation>Начать удаленное скачивание файлов</translation>
    </message>
    <message>
        <source>Stop Remote Files Download</source>
        <translation>Остановить удаленное скачивание файлов</translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation>Остановлено вручную</translation>
    </message>
    <message>
        <source>Download Completed.</source>
        <translation>Скачивание завершено.</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>Сбой скачивания</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Скачивание</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>Скачивание завершено</translation>
    </message>
</context>
<context>
    <name>CEventSearchDownLoadClass</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Скачать</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>CEventSearchThread</name>
    <message>
        <source>Motion Detection</source>
        <translation>Детекция движения</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Тревожный вход</translation>
    </message>
</context>
<context>
    <name>CFilterLineEdit</name>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Clear Text</source>
        <translation>Очистить текст</translation>
    </message>
</context>
<context>
    <name>CGroupComboBox</name>
    <message>
        <source>All Expand</source>
        <translation>Развернуть все</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Свернуть все</translation>
    </message>
</context>
<context>
    <name>CGroupModel</name>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
</context>
<context>
    <name>CInputInfoDlg</name>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Имя не может быть пустым.</translation>
    </message>
</context>
<context>
    <name>CKBMsgProcThread</name>
    <message>
        <source>The joystick is currently switch window mode.</source>
        <translation>Джойстик в режиме переключения окон.</translation>
    </message>
    <message>
        <source>The joystick is currently PTZ control mode.</source>
        <translation>Джойстик в режиме управления PTZ.</translation>
    </message>
    <message>
        <source>The keyboard is currently switch window mode.</source>
        <translation>Клавиатура в режиме переключения окон.</translation>
    </message>
    <message>
        <source>The keyboard is currently PTZ control mode.</source>
        <translation>Клавиатура в режиме управления PTZ.</translation>
    </message>
</context>
<context>
    <name>CLoadLogFileUi</name>
    <message>
        <source>Log Type:</source>
        <translation>Тип журнала:</translation>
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
        <translation>Время операции</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Содержание</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>Имя сервера</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Имя канала</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Действие</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>Примечание к тревоге</translation>
    </message>
    <message>
        <source>The start time should be earlier than  end time.</source>
        <translation>Время начала должно быть раньше времени окончания.</translation>
    </message>
    <message>
        <source>Only support the log query within one month period.</source>
        <translation>Поиск журнала возможен только в пределах одного месяца.</translation>
    </message>
    <message>
        <source>Local Log Search</source>
        <translation>Поиск в локальном журнале</translation>
    </message>
    <message>
        <source> is not exist.</source>
        <translation> не существует.</translation>
    </message>
    <message>
        <source>No log to backup.</source>
        <translation>Нет журналов для резервного копирования.</translation>
    </message>
    <message>
        <source>Please search the log again before backing it up.</source>
        <translation>Выполните поиск в журнале ещё раз перед резервным копированием.</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Запись...</translation>
    </message>
    <message>
        <source>Local Log Backup</source>
        <translation>Резервное копирование журнала</translation>
    </message>
    <message>
        <source>Backup successful.</source>
        <translation>Резервная копия создана.</translation>
    </message>
    <message>
        <source>Open file failed!</source>
        <translation>Не удалось открыть файл!</translation>
    </message>
    <message>
        <source>Write file failed!</source>
        <translation>Не удалось записать файл!</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Неизвестная ошибка.</translation>
    </message>
</context>
<context>
    <name>CLocalLogWidgetClass</name>
    <message>
        <source>Log Type:</source>
        <translation>Тип журнала:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Пользователь:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Время начала:</translation>
    </message>
    <message>
        <source>Sub Type:</source>
        <translation>Подтип:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Группа:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Время окончания:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Камера:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Резерв. копия</translation>
    </message>
</context>
<context>
    <name>CLocationViewWidget</name>
    <message>
        <source>Use space to separate the keywords.</source>
        <translation>Разделяйте ключевые слова пробелом.</translation>
    </message>
</context>
<context>
    <name>CLogBackup</name>
    <message>
        <source>File Path:</source>
        <translation>Путь к файлу:</translation>
    </message>
    <message>
        <source>Backup Log</source>
        <translation>Резервная копия журнала</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Резервная копия</translation>
    </message>
    <message>
        <source>Select Log Backup File</source>
        <translation>Выберите файл для резервной копии журнала</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>Путь к файлу не может быть пустым.</translation>
    </message>
</context>
<context>
    <name>CLogSubTypeModel</name>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Sensor Alarm</source>
        <translation>Тревога датчика</translation>
    </message>
    <message>
        <source>HDD Full Alarm</source>
        <translation>Тревога: HDD заполнен</translation>
    </message>
    <message>
        <source>Video lost Alarm</source>
        <translation>Тревога: потеря видео</translation>
    </message>
    <message>
        <source>Motion Detection Alarm</source>
        <translation>Тревога: детекция движения</translation>
    </message>
    <message>
        <source>HDD unFormatted Alarm</source>
        <translation>Тревога: HDD не отформатирован</translation>
    </message>
    <message>
        <source>HDD R/W error Alarm</source>
        <translation>Тревога: ошибка чтения/записи HDD</translation>
    </message>
    <message>
        <source>Video tampering Alarm</source>
        <translation>Тревога: саботаж видео</translation>
    </message>
    <message>
        <source>Video Standard Mismatch Alarm</source>
        <translation>Тревога: несовпадение видеостандарта</translation>
    </message>
    <message>
        <source>Illegal Access Alarm</source>
        <translation>Тревога: несанкционированный доступ</translation>
    </message>
    <message>
        <source>Video Signal error Alarm</source>
        <translation>Тревога: ошибка видеосигнала</translation>
    </message>
    <message>
        <source>Alarm for record error Alarm</source>
        <translation>Тревога: ошибка записи</translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch Alarm</source>
        <translation>Тревога: несовпадение разрешения входа и записи</translation>
    </message>
    <message>
        <source>Unknow Alarm</source>
        <translation>Неизвестная тревога</translation>
    </message>
    <message>
        <source>Pir Alarm</source>
        <translation>Тревога PIR</translation>
    </message>
    <message>
        <source>Wireless Alarm</source>
        <translation>Беспроводная тревога</translation>
    </message>
    <message>
        <source>Emergency Alarm</source>
        <translation>Экстренная тревога</translation>
    </message>
    <message>
        <source>Cross armed surface Alarm</source>
        <translation>Тревога: пересечение охраняемой плоскости</translation>
    </message>
    <message>
        <source>Enter Alarm</source>
        <translation>Тревога: вход в зону</translation>
    </message>
    <message>
        <source>Leave Alarm</source>
        <translation>Тревога: выход из зоны</translation>
    </message>
    <message>
        <source>Intrusion Alarm</source>
        <translation>Тревога: вторжение</translation>
    </message>
    <message>
        <source>Loitering Alarm</source>
        <translation>Тревога: праздношатание</translation>
    </message>
    <message>
        <source>Things take place Alarm</source>
        <translation>Тревога: происшествие</translation>
    </message>
    <message>
        <source>Parking Alarm</source>
        <translation>Тревога: парковка</translation>
    </message>
    <message>
        <source>Rapid motion Alarm</source>
        <translation>Тревога: быстрое движение</translation>
    </message>
    <message>
        <source>People Gathering Alarm</source>
        <translation>Тревога: скопление людей</translation>
    </message>
    <message>
        <source>Device Manage</source>
        <translation>Управление устройствами</translation>
    </message>
    <message>
        <source>Group Manage</source>
        <translation>Управление группами</translation>
    </message>
    <message>
        <source>Network Preview</source>
        <translation>Сетевой просмотр</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Voice Talk</source>
        <translation>Голосовая связь</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Синхронизация</translation>
    </message>
    <message>
        <source>Channel Parameters Settings</source>
        <translation>Настройка параметров канала</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Воспроизведение</translation>
    </message>
    <message>
        <source>Preview Snapshot File</source>
        <translation>Файл снимка просмотра</translation>
    </message>
    <message>
        <source>Local Playback</source>
        <translation>Локальное воспроизведение</translation>
    </message>
    <message>
        <source>Local File Backup</source>
        <translation>Резервная копия локальных файлов</translation>
    </message>
    <message>
        <source>Device Parameters Settings</source>
        <translation>Настройка параметров устройства</translation>
    </message>
    <message>
        <source>Log Search</source>
        <translation>Поиск в журнале</translation>
    </message>
    <message>
        <source>Log Backup</source>
        <translation>Резервная копия журнала</translation>
    </message>
    <message>
        <source>EMap Manage</source>
        <translation>Управление электронными картами</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Отправить e-mail</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>Локальные настройки</translation>
    </message>
    <message>
        <source>User Manage</source>
        <translation>Управление пользователями</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Трансляция</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>Постановка устройств на охрану</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>Вход пользователя</translation>
    </message>
    <message>
        <source>User Logout</source>
        <translation>Выход пользователя</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Блокировка</translation>
    </message>
    <message>
        <source>UnLock</source>
        <translation>Разблокировка</translation>
    </message>
</context>
<context>
    <name>CLogTypeModel</name>
    <message>
        <source>Alarm Log</source>
        <translation>Журнал тревог</translation>
    </message>
    <message>
        <source>Operation Log</source>
        <translation>Журнал операций</translation>
    </message>
    <message>
        <source>System Log</source>
        <translation>Системный журнал</translation>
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
        <translation>Нет прав на закрытие программы.</translation>
    </message>
</context>
<context>
    <name>CMainviewGroupModel</name>
    <message>
        <source>Local Clips</source>
        <translation>Локальные фрагменты</translation>
    </message>
    <message>
        <source>SnapShots</source>
        <translation>Снимки</translation>
    </message>
</context>
<context>
    <name>CMainviewGroupView</name>
    <message>
        <source>Snapshot</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Начать запись</translation>
    </message>
    <message>
        <source>Start Talking</source>
        <translation>Начать разговор</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>Состояние камеры</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>Настройка камеры</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Синхронизировать время</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>Основной поток</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>Дополнительный поток</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>Развернуть все</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Свернуть все</translation>
    </message>
    <message>
        <source>All Main Stream</source>
        <translation>Все — основной поток</translation>
    </message>
    <message>
        <source>All Sub Stream</source>
        <translation>Все — дополнительный поток</translation>
    </message>
    <message>
        <source>Stop Talking</source>
        <translation>Завершить разговор</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Остановить запись</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>Сохранено. Изменения вступят в силу после переподключения.</translation>
    </message>
    <message>
        <source>Setting succeed, it will take effect after reconnecting.</source>
        <translation>Настройка применена, она вступит в силу после переподключения.</translation>
    </message>
</context>
<context>
    <name>CNVRChannel</name>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
</context>
<context>
    <name>CNVRConfig</name>
    <message>
        <source>Login failed!</source>
        <translation>Ошибка входа!</translation>
    </message>
    <message>
        <source>NVR Parameters</source>
        <translation>Параметры NVR</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Подождите...</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Чтение...</translation>
    </message>
    <message>
        <source>Save failed, Reason:User ID is error.</source>
        <translation>Не удалось сохранить: неверный ID пользователя.</translation>
    </message>
    <message>
        <source>Save failed! Reason:No privilege.</source>
        <translation>Не удалось сохранить! Причина: нет прав.</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Сохранение...</translation>
    </message>
    <message>
        <source>Save failed! Error item:</source>
        <translation>Не удалось сохранить! Ошибочный пункт:</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
        <translation>Сохранено. Параметры вступят в силу после перезагрузки устройства. Перезагрузить сейчас?</translation>
    </message>
    <message>
        <source>Rebooting...</source>
        <translation>Перезагрузка...</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Ошибка перезагрузки!</translation>
    </message>
    <message>
        <source>Do you want to save the modified settings?</source>
        <translation>Сохранить измененные настройки?</translation>
    </message>
    <message>
        <source>No privilege to reboot NVR.</source>
        <translation>Нет прав на перезагрузку NVR.</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Перезагрузить</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot NVR?</source>
        <translation>Перезагрузить NVR?</translation>
    </message>
    <message>
        <source>Reset NVR</source>
        <translation>Сброс NVR</translation>
    </message>
    <message>
        <source>Are you sure you want to resume factory settings?</source>
        <translation>Восстановить заводские настройки?</translation>
    </message>
    <message>
        <source>No privilege to resume factory settings!</source>
        <translation>Нет прав на восстановление заводских настроек!</translation>
    </message>
    <message>
        <source>Resume factory default failed!</source>
        <translation>Не удалось восстановить заводские настройки!</translation>
    </message>
    <message>
        <source>Resume factory default successful, reboot to make all changes take effect, reboot now?</source>
        <translation>Заводские настройки восстановлены. Изменения вступят в силу после перезагрузки. Перезагрузить сейчас?</translation>
    </message>
    <message>
        <source>Please select one disk at least.</source>
        <translation>Выберите хотя бы один диск.</translation>
    </message>
    <message>
        <source>Format HDD</source>
        <translation>Форматировать HDD</translation>
    </message>
    <message>
        <source>Formatting erases all data on the selected disk. Continue?</source>
        <translation>Форматирование удалит все данные на выбранном диске. Продолжить?</translation>
    </message>
    <message>
        <source>Format Completed</source>
        <translation>Форматирование завершено</translation>
    </message>
    <message>
        <source>Format HDD successful, you need to reboot the NVR. Do you want to reboot it now?</source>
        <translation>HDD отформатирован, требуется перезагрузка NVR. Перезагрузить сейчас?</translation>
    </message>
    <message>
        <source>Formatting HDD </source>
        <translation>Форматирование диска </translation>
    </message>
    <message>
        <source>Display device information, </source>
        <translation>Сведения об устройстве, </translation>
    </message>
    <message>
        <source>including device type, channel number, etc.</source>
        <translation>включая тип устройства, число каналов и т. д.</translation>
    </message>
    <message>
        <source>Configure general parameters of device </source>
        <translation>Настройка общих параметров устройства </translation>
    </message>
    <message>
        <source>(e.g., device name, device number, etc.).</source>
        <translation>(имя устройства, номер устройства и т. д.).</translation>
    </message>
    <message>
        <source>Configure channel parameters of a device </source>
        <translation>Настройка параметров каналов устройства </translation>
    </message>
    <message>
        <source>(e.g., add/delete IP camera, etc.).</source>
        <translation>(добавление и удаление IP-камер и т. д.).</translation>
    </message>
    <message>
        <source>Configure record schedule.</source>
        <translation>Настройка расписания записи.</translation>
    </message>
    <message>
        <source>Configure network parameters </source>
        <translation>Настройка параметров сети </translation>
    </message>
    <message>
        <source>(e.g., IP address, port, etc.).</source>
        <translation>(IP-адрес, порт и т. д.).</translation>
    </message>
    <message>
        <source>Add, modify and delete the user.</source>
        <translation>Добавление, изменение и удаление пользователей.</translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation>Назначение прав каждому пользователю.</translation>
    </message>
    <message>
        <source>Configure HDD parameters.</source>
        <translation>Настройка параметров HDD.</translation>
    </message>
    <message>
        <source>Configure the device exception triggered actions for each exception type.</source>
        <translation>Настройка действий для каждого типа сбоя устройства.</translation>
    </message>
    <message>
        <source>Search the record files of a device.</source>
        <translation>Поиск файлов записи устройства.</translation>
    </message>
    <message>
        <source>Search and view logs.</source>
        <translation>Поиск и просмотр журналов.</translation>
    </message>
    <message>
        <source>Device No. ranges from 1 to 255.</source>
        <translation>Номер устройства: от 1 до 255.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>10M Half-Dup</source>
        <translation>10M полудуплекс</translation>
    </message>
    <message>
        <source>10M Full-Dup</source>
        <translation>10M полный дуплекс</translation>
    </message>
    <message>
        <source>100M Half-Dup</source>
        <translation>100M полудуплекс</translation>
    </message>
    <message>
        <source>100M Full-Dup</source>
        <translation>100M полный дуплекс</translation>
    </message>
    <message>
        <source>10M/100M/1000M Auto</source>
        <translation>10M/100M/1000M авто</translation>
    </message>
    <message>
        <source>1000M Full-Dup</source>
        <translation>1000M полный дуплекс</translation>
    </message>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>Порт устройства: от 2000 до 65535.</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Приоритет</translation>
    </message>
    <message>
        <source> IP Address</source>
        <translation> IP-адрес</translation>
    </message>
    <message>
        <source> Physical Address</source>
        <translation> Физический адрес</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Пользовательский</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>Обрыв сети</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>Несанкционированный доступ</translation>
    </message>
    <message>
        <source>HDD No.</source>
        <translation>№ HDD</translation>
    </message>
    <message>
        <source>Disk Driver</source>
        <translation>Дисковый накопитель</translation>
    </message>
    <message>
        <source>Capacity(MB)</source>
        <translation>Емкость (МБ)</translation>
    </message>
    <message>
        <source>Free Space(MB)</source>
        <translation>Свободно (МБ)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>NTP Settings</source>
        <translation>Настройки NTP</translation>
    </message>
    <message>
        <source>DDNS Settings</source>
        <translation>Настройки DDNS</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Дополнительные настройки</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>IP Camera</source>
        <translation>IP-камера</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Копировать в</translation>
    </message>
    <message>
        <source>User Parameters</source>
        <translation>Параметры пользователя</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Удалить пользователя</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this user?</source>
        <translation>Удалить этого пользователя?</translation>
    </message>
    <message>
        <source>Normal Status</source>
        <translation>Норма</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Неразмеченный</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>SMART State</source>
        <translation>Состояние SMART</translation>
    </message>
    <message>
        <source>Unmatched</source>
        <translation>Несовместимый</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Спящий режим</translation>
    </message>
    <message>
        <source>Off Line</source>
        <translation>Не в сети</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Локальный</translation>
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
        <translation>Гость</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Оператор</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Администратор</translation>
    </message>
    <message>
        <source>General </source>
        <translation>Общие </translation>
    </message>
    <message>
        <source>Channels </source>
        <translation>Каналы </translation>
    </message>
    <message>
        <source>Network </source>
        <translation>Сеть </translation>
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
        <translation>Пользователи </translation>
    </message>
    <message>
        <source>Exception </source>
        <translation>Сбои </translation>
    </message>
    <message>
        <source>Schedule </source>
        <translation>Расписание </translation>
    </message>
    <message>
        <source>Device NO. range is 1-255.</source>
        <translation>Номер устройства: 1–255.</translation>
    </message>
    <message>
        <source>IP Address cannot be empty.</source>
        <translation>IP-адрес не может быть пустым.</translation>
    </message>
    <message>
        <source>IP Address is not correct.</source>
        <translation>Неверный IP-адрес.</translation>
    </message>
    <message>
        <source>Device Port range is 2000-65535.</source>
        <translation>Порт устройства: 2000–65535.</translation>
    </message>
    <message>
        <source>Subnet mask address cannot be empty.</source>
        <translation>Адрес маски подсети не может быть пустым.</translation>
    </message>
    <message>
        <source>Subnet mask address is not correct.</source>
        <translation>Неверный адрес маски подсети.</translation>
    </message>
    <message>
        <source>Default gateway cannot be empty.</source>
        <translation>Шлюз по умолчанию не может быть пустым.</translation>
    </message>
    <message>
        <source>Default Gateway is not correct.</source>
        <translation>Неверный шлюз по умолчанию.</translation>
    </message>
    <message>
        <source>IPC </source>
        <translation>IPC </translation>
    </message>
    <message>
        <source>Group Name:</source>
        <translation>Имя группы:</translation>
    </message>
    <message>
        <source> Camera Name:</source>
        <translation> Имя камеры:</translation>
    </message>
    <message>
        <source>No groups containing this camera are found.</source>
        <translation>Группы с этой камерой не найдены.</translation>
    </message>
    <message>
        <source>The groups containing this camera are:</source>
        <translation>Группы с этой камерой:</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Удалить канал</translation>
    </message>
    <message>
        <source>Are you sure you want to delete channel?</source>
        <translation>Удалить канал?</translation>
    </message>
    <message>
        <source>Add Channels</source>
        <translation>Добавить каналы</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Поиск...</translation>
    </message>
    <message>
        <source>No privilege to query files.</source>
        <translation>Нет прав на поиск файлов.</translation>
    </message>
    <message>
        <source>File search failed!</source>
        <translation>Ошибка поиска файлов!</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Разблокирован</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Заблокирован</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Время начала</translation>
    </message>
    <message>
        <source>Stop Time</source>
        <translation>Время окончания</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Тревога</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Сбой</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Операция</translation>
    </message>
    <message>
        <source>No query log privilege.</source>
        <translation>Нет прав на поиск в журнале.</translation>
    </message>
    <message>
        <source>Log search failed!</source>
        <translation>Ошибка поиска в журнале!</translation>
    </message>
    <message>
        <source>No log found!</source>
        <translation>Записи журнала не найдены!</translation>
    </message>
    <message>
        <source>By Type</source>
        <translation>По типу</translation>
    </message>
    <message>
        <source>By Time</source>
        <translation>По времени</translation>
    </message>
    <message>
        <source>By Type and Time</source>
        <translation>По типу и времени</translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation>Время операции</translation>
    </message>
    <message>
        <source>Major Type</source>
        <translation>Основной тип</translation>
    </message>
    <message>
        <source>Minor Type</source>
        <translation>Подтип</translation>
    </message>
    <message>
        <source>Remote Operator</source>
        <translation>Удаленный оператор</translation>
    </message>
    <message>
        <source>Local Operator</source>
        <translation>Локальный оператор</translation>
    </message>
    <message>
        <source>Remote Host Address</source>
        <translation>Адрес удаленного узла</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Имя канала</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Тревожный вход</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Тревожный выход</translation>
    </message>
    <message>
        <source>Motion Detection Starts</source>
        <translation>Начало движения</translation>
    </message>
    <message>
        <source>Motion Detection Stops</source>
        <translation>Конец движения</translation>
    </message>
    <message>
        <source>Video Tampering Starts</source>
        <translation>Начало саботажа видео</translation>
    </message>
    <message>
        <source>Video Tampering Stops</source>
        <translation>Конец саботажа видео</translation>
    </message>
    <message>
        <source>Signal Lost</source>
        <translation>Потеря сигнала</translation>
    </message>
    <message>
        <source>HDD Full</source>
        <translation>HDD заполнен</translation>
    </message>
    <message>
        <source>HDD Fault</source>
        <translation>Неисправность HDD</translation>
    </message>
    <message>
        <source>DCD Lost</source>
        <translation>Потеря DCD</translation>
    </message>
    <message>
        <source>IP Address Conflict</source>
        <translation>Конфликт IP-адресов</translation>
    </message>
    <message>
        <source>Record Fault</source>
        <translation>Ошибка записи</translation>
    </message>
    <message>
        <source>IPC Link Disconnect</source>
        <translation>Обрыв связи с IPC</translation>
    </message>
    <message>
        <source>Video Input Exception</source>
        <translation>Сбой видеовхода</translation>
    </message>
    <message>
        <source>IP camera has duplicated IP address</source>
        <translation>Дублирующийся IP-адрес IP-камеры</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Включение</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Выключение</translation>
    </message>
    <message>
        <source>Illegal Shutdown</source>
        <translation>Некорректное выключение</translation>
    </message>
    <message>
        <source>Local Reboot Device</source>
        <translation>Локальная перезагрузка устройства</translation>
    </message>
    <message>
        <source>Local Login</source>
        <translation>Локальный вход</translation>
    </message>
    <message>
        <source>Local Logout</source>
        <translation>Локальный выход</translation>
    </message>
    <message>
        <source>Local Settings</source>
        <translation>Локальная настройка</translation>
    </message>
    <message>
        <source>Local Playback by File</source>
        <translation>Локальное воспроизведение по файлу</translation>
    </message>
    <message>
        <source>Local Playback by Time</source>
        <translation>Локальное воспроизведение по времени</translation>
    </message>
    <message>
        <source>Local Start Recording</source>
        <translation>Локальный запуск записи</translation>
    </message>
    <message>
        <source>Local Stop Recording</source>
        <translation>Локальная остановка записи</translation>
    </message>
    <message>
        <source>Local PTZ Control</source>
        <translation>Локальное управление PTZ</translation>
    </message>
    <message>
        <source>Local Preview</source>
        <translation>Локальный просмотр</translation>
    </message>
    <message>
        <source>Local Time Configuration</source>
        <translation>Локальная настройка времени</translation>
    </message>
    <message>
        <source>Local Upgrade</source>
        <translation>Локальное обновление</translation>
    </message>
    <message>
        <source>Local Export Recording Files</source>
        <translation>Локальный экспорт файлов записи</translation>
    </message>
    <message>
        <source>Local Formating HDD</source>
        <translation>Локальное форматирование HDD</translation>
    </message>
    <message>
        <source>Local Export Config File</source>
        <translation>Локальный экспорт файла конфигурации</translation>
    </message>
    <message>
        <source>Local Import Config File</source>
        <translation>Локальный импорт файла конфигурации</translation>
    </message>
    <message>
        <source>Local Backup File</source>
        <translation>Локальное резервное копирование файла</translation>
    </message>
    <message>
        <source>Local Lock Recording Files</source>
        <translation>Локальная блокировка файлов записи</translation>
    </message>
    <message>
        <source>Local Unlock Recording Files</source>
        <translation>Локальная разблокировка файлов записи</translation>
    </message>
    <message>
        <source>Manually Clear and Trigger Alarm Locally</source>
        <translation>Локальный ручной сброс и запуск тревоги</translation>
    </message>
    <message>
        <source>Local Add IPC</source>
        <translation>Локальное добавление IPC</translation>
    </message>
    <message>
        <source>Local Delete IPC</source>
        <translation>Локальное удаление IPC</translation>
    </message>
    <message>
        <source>Local Configure IPC</source>
        <translation>Локальная настройка IPC</translation>
    </message>
    <message>
        <source>Local Start Backup</source>
        <translation>Локальный запуск резервного копирования</translation>
    </message>
    <message>
        <source>Local Stop Backup</source>
        <translation>Локальная остановка резервного копирования</translation>
    </message>
    <message>
        <source>Local Backup Start Time</source>
        <translation>Время начала локального резервного копирования</translation>
    </message>
    <message>
        <source>Local Backup End Time</source>
        <translation>Время окончания локального резервного копирования</translation>
    </message>
    <message>
        <source>Add Local Net Disk</source>
        <translation>Локальное добавление сетевого диска</translation>
    </message>
    <message>
        <source>Delete Local Net Disk</source>
        <translation>Локальное удаление сетевого диска</translation>
    </message>
    <message>
        <source>Configure Local Net Disk</source>
        <translation>Локальная настройка сетевого диска</translation>
    </message>
    <message>
        <source>Remote Login</source>
        <translation>Удаленный вход</translation>
    </message>
    <message>
        <source>Remote Logout</source>
        <translation>Удаленный выход</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>Удаленный запуск записи</translation>
    </message>
    <message>
        <source>Stop Start Recording</source>
        <translation>Остановка начатой записи</translation>
    </message>
    <message>
        <source>Establish Transparent Channel</source>
        <translation>Открытие прозрачного канала</translation>
    </message>
    <message>
        <source>Disconnect Transparent Channel</source>
        <translation>Закрытие прозрачного канала</translation>
    </message>
    <message>
        <source>Get Parameters Remotely</source>
        <translation>Удаленное получение параметров</translation>
    </message>
    <message>
        <source>Set Parameters Remotely</source>
        <translation>Удаленная установка параметров</translation>
    </message>
    <message>
        <source>Get Status Remotely</source>
        <translation>Удаленное получение состояния</translation>
    </message>
    <message>
        <source>Arm Software Remotely</source>
        <translation>Удаленная постановка на охрану</translation>
    </message>
    <message>
        <source>Disarm Software Remotely</source>
        <translation>Удаленное снятие с охраны</translation>
    </message>
    <message>
        <source>Remote Reboot</source>
        <translation>Удаленная перезагрузка</translation>
    </message>
    <message>
        <source>Voice Talking Starts</source>
        <translation>Начало голосовой связи</translation>
    </message>
    <message>
        <source>Voice Talking Ends</source>
        <translation>Конец голосовой связи</translation>
    </message>
    <message>
        <source>Remote Upgrade</source>
        <translation>Удаленное обновление</translation>
    </message>
    <message>
        <source>Playback by File Remotely</source>
        <translation>Удаленное воспроизведение по файлу</translation>
    </message>
    <message>
        <source>Playback by Time Remotely</source>
        <translation>Удаленное воспроизведение по времени</translation>
    </message>
    <message>
        <source>PTZ Control Remotely</source>
        <translation>Удаленное управление PTZ</translation>
    </message>
    <message>
        <source>Remote Format HDD</source>
        <translation>Удаленное форматирование HDD</translation>
    </message>
    <message>
        <source>Remote Shutdown</source>
        <translation>Удаленное выключение</translation>
    </message>
    <message>
        <source>Remote Lock File</source>
        <translation>Удаленная блокировка файла</translation>
    </message>
    <message>
        <source>Remote Unlock File</source>
        <translation>Удаленная разблокировка файла</translation>
    </message>
    <message>
        <source>Remote Export Config File</source>
        <translation>Удаленный экспорт файла конфигурации</translation>
    </message>
    <message>
        <source>Remote Import Config File</source>
        <translation>Удаленный импорт файла конфигурации</translation>
    </message>
    <message>
        <source>Export Recording Files Remotely</source>
        <translation>Удаленный экспорт файлов записи</translation>
    </message>
    <message>
        <source>Remote Manual Alarm</source>
        <translation>Удаленная ручная тревога</translation>
    </message>
    <message>
        <source>Remote Add IPC</source>
        <translation>Удаленное добавление IPC</translation>
    </message>
    <message>
        <source>Remote Delete IPC</source>
        <translation>Удаленное удаление IPC</translation>
    </message>
    <message>
        <source>Remote Configure IPC</source>
        <translation>Удаленная настройка IPC</translation>
    </message>
    <message>
        <source>Intelligent LIB Restart</source>
        <translation>Перезапуск интеллектуальной библиотеки</translation>
    </message>
    <message>
        <source>Add Net Disk Remotely</source>
        <translation>Удаленное добавление сетевого диска</translation>
    </message>
    <message>
        <source>Delete Net Disk Remotely</source>
        <translation>Удаленное удаление сетевого диска</translation>
    </message>
    <message>
        <source>Configure Net Disk Remotely</source>
        <translation>Удаленная настройка сетевого диска</translation>
    </message>
    <message>
        <source>HDD Information</source>
        <translation>Сведения о HDD</translation>
    </message>
    <message>
        <source>SMART Information</source>
        <translation>Сведения SMART</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Начать запись</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Остановить запись</translation>
    </message>
    <message>
        <source>Recording Timeout</source>
        <translation>Тайм-аут записи</translation>
    </message>
    <message>
        <source>Device Connect the front-end(IPC,etc.)</source>
        <translation>Устройство подключило периферию (IPC и т. д.)</translation>
    </message>
    <message>
        <source>Device Disconnect the front-end(IPC,etc.)</source>
        <translation>Устройство отключило периферию (IPC и т. д.)</translation>
    </message>
    <message>
        <source>Network HDD Information</source>
        <translation>Сведения о сетевом HDD</translation>
    </message>
    <message>
        <source>Raid Information</source>
        <translation>Сведения о RAID</translation>
    </message>
    <message>
        <source>The disks could not be read again.</source>
        <translation>Не удалось заново прочитать диски.</translation>
    </message>
    <message>
        <source>The settings of this page could not be read from the device.</source>
        <translation>Не удалось прочитать настройки этой страницы с устройства.</translation>
    </message>
    <message>
        <source>Read Again</source>
        <translation>Прочитать снова</translation>
    </message>
</context>
<context>
    <name>CPacketSet</name>
    <message>
        <source>Position range is 0 to 255.</source>
        <translation>Позиция: от 0 до 255.</translation>
    </message>
    <message>
        <source>Hex must be even number, please input again.</source>
        <translation>Число шестнадцатеричных цифр должно быть четным, введите снова.</translation>
    </message>
    <message>
        <source>Please input valid hex digit.</source>
        <translation>Введите допустимые шестнадцатеричные цифры.</translation>
    </message>
    <message>
        <source>Position cannot be empty.</source>
        <translation>Позиция не может быть пустой.</translation>
    </message>
</context>
<context>
    <name>CPacketSetClass</name>
    <message>
        <source>Packet Identification</source>
        <translation>Идентификация пакета</translation>
    </message>
    <message>
        <source>Start Identifier:</source>
        <translation>Начальный идентификатор:</translation>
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
        <translation>Конечный идентификатор:</translation>
    </message>
    <message>
        <source>Data Packet Filter</source>
        <translation>Фильтр пакетов данных</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Filter text:</source>
        <translation>Текст фильтра:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Позиция:</translation>
    </message>
</context>
<context>
    <name>CPageInfo</name>
    <message>
        <source>Previous</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
</context>
<context>
    <name>CPathComboBox</name>
    <message>
        <source>Select Directory</source>
        <translation>Выбор папки</translation>
    </message>
</context>
<context>
    <name>CPlayerForm</name>
    <message>
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Быстрее</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Медленнее</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Кадр</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Включить звук</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Выключить звук</translation>
    </message>
</context>
<context>
    <name>CProgress</name>
    <message>
        <source>Progress</source>
        <translation>Ход выполнения</translation>
    </message>
</context>
<context>
    <name>CQuitClass</name>
    <message>
        <source>CQuit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Выйти из программы?</translation>
    </message>
</context>
<context>
    <name>CRankButton</name>
    <message>
        <source>Low</source>
        <translation>Низ.</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Ср.</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Выс.</translation>
    </message>
</context>
<context>
    <name>CRecordFileTypeModel</name>
    <message>
        <source>Alarm | Motion</source>
        <translation>Тревога | Движение</translation>
    </message>
    <message>
        <source>Motion | Alarm Input | PIR | Wireless | Emergency Record</source>
        <translation>Движение | Тревожный вход | PIR | Беспроводная | Экстренная запись</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Расписание</translation>
    </message>
    <message>
        <source>Motion Detection</source>
        <translation>Детекция движения</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Тревога</translation>
    </message>
    <message>
        <source>Approach Alarm</source>
        <translation>Тревога приближения</translation>
    </message>
    <message>
        <source>CashOut Alarm</source>
        <translation>Тревога выдачи наличных</translation>
    </message>
    <message>
        <source>Alarm &amp; Motion</source>
        <translation>Тревога и движение</translation>
    </message>
    <message>
        <source>CashIn Alarm</source>
        <translation>Тревога приема наличных</translation>
    </message>
    <message>
        <source>Manual Record</source>
        <translation>Ручная запись</translation>
    </message>
    <message>
        <source>Intelligent Record</source>
        <translation>Интеллектуальная запись</translation>
    </message>
    <message>
        <source>Vibration Alarm</source>
        <translation>Тревога вибрации</translation>
    </message>
    <message>
        <source>Environment Alarm</source>
        <translation>Тревога окружающей среды</translation>
    </message>
    <message>
        <source>Intelligent Alarm</source>
        <translation>Интеллектуальная тревога</translation>
    </message>
    <message>
        <source>PIR Record</source>
        <translation>Запись PIR</translation>
    </message>
    <message>
        <source>Wireless Record</source>
        <translation>Беспроводная запись</translation>
    </message>
    <message>
        <source>Emergency Record</source>
        <translation>Экстренная запись</translation>
    </message>
</context>
<context>
    <name>CSearchLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Поиск...</translation>
    </message>
</context>
<context>
    <name>CSplashScreen</name>
    <message>
        <source>Init Client...</source>
        <translation>Запуск клиента...</translation>
    </message>
</context>
<context>
    <name>CStreamConfig</name>
    <message>
        <source>mic in</source>
        <translation>Микрофонный вход</translation>
    </message>
    <message>
        <source>line in</source>
        <translation>Линейный вход</translation>
    </message>
    <message>
        <source>Configure video parameters </source>
        <translation>Настройка параметров видео </translation>
    </message>
    <message>
        <source>(e.g., brightness, hue, contrast, saturation, etc.).</source>
        <translation>(яркость, оттенок, контраст, насыщенность и т. д.).</translation>
    </message>
    <message>
        <source>Configure image quality, resolution and other parameters for the video.</source>
        <translation>Настройка качества изображения, разрешения и других параметров видео.</translation>
    </message>
    <message>
        <source>Configure record schedule.</source>
        <translation>Настройка расписания записи.</translation>
    </message>
    <message>
        <source>Configure display parameters, including OSD, privacy mask, etc.</source>
        <translation>Настройка параметров отображения, включая OSD, маску приватности и т. д.</translation>
    </message>
    <message>
        <source>Configure motion detection parameters </source>
        <translation>Настройка параметров обнаружения движения </translation>
    </message>
    <message>
        <source>(e.g., arming schedule, alarm triggered actions, detecting area, etc.).</source>
        <translation>(расписание постановки на охрану, действия по тревоге, область обнаружения и т. д.).</translation>
    </message>
    <message>
        <source>Configure video tampering parameters </source>
        <translation>Настройка параметров саботажа видео </translation>
    </message>
    <message>
        <source>Configure video loss detection parameters </source>
        <translation>Настройка параметров обнаружения потери видео </translation>
    </message>
    <message>
        <source>(e.g., arming time, alarm triggered actions, etc.).</source>
        <translation>(время постановки на охрану, действия по тревоге и т. д.).</translation>
    </message>
    <message>
        <source>Configure PTZ parameters (e.g., baud rate, protocol, PTZ address, etc.).</source>
        <translation>Настройка параметров PTZ (скорость передачи, протокол, адрес PTZ и т. д.).</translation>
    </message>
    <message>
        <source>Configure connection parameters </source>
        <translation>Настройка параметров подключения </translation>
    </message>
    <message>
        <source>(e.g., protocol, stream type, enable/disable stream media server, etc.).</source>
        <translation>(протокол, тип потока, включение/выключение медиасервера и т. д.).</translation>
    </message>
    <message>
        <source>The settings could not be read from the device. They are read again once it answers.</source>
        <translation>Не удалось прочитать настройки с устройства. Они будут прочитаны снова, как только оно ответит.</translation>
    </message>
    <message>
        <source>Quality settings modified, do you want to save now?</source>
        <translation>Настройки качества изменены. Сохранить сейчас?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Picture Settings: Brightness</source>
        <translation>Настройки изображения: яркость</translation>
    </message>
    <message>
        <source>Picture Settings: Contrast</source>
        <translation>Настройки изображения: контрастность</translation>
    </message>
    <message>
        <source>Picture Settings: Saturation</source>
        <translation>Настройки изображения: насыщенность</translation>
    </message>
    <message>
        <source>Picture Settings: Hue</source>
        <translation>Настройки изображения: оттенок</translation>
    </message>
    <message>
        <source>Picture Settings: Sharpness</source>
        <translation>Настройки изображения: резкость</translation>
    </message>
    <message>
        <source>Picture Settings: Noise Reduction</source>
        <translation>Настройки изображения: шумоподавление</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Стандарт</translation>
    </message>
    <message>
        <source>Mode1</source>
        <translation>Режим 1</translation>
    </message>
    <message>
        <source>Mode2</source>
        <translation>Режим 2</translation>
    </message>
    <message>
        <source>Mode3</source>
        <translation>Режим 3</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Пользовательский</translation>
    </message>
    <message>
        <source>Set camera parameters failed. </source>
        <translation>Не удалось задать параметры камеры. </translation>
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
        <translation>Сохранено. Параметры вступят в силу после перезагрузки устройства.</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Сохранено.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Save failed! Failed Camera:</source>
        <translation>Не удалось сохранить! Камеры с ошибкой:</translation>
    </message>
    <message>
        <source>Set access camera info succeed.</source>
        <translation>Сведения о доступе к камере заданы.</translation>
    </message>
    <message>
        <source>Set access camera info failed.</source>
        <translation>Не удалось задать сведения о доступе к камере.</translation>
    </message>
    <message>
        <source>Setting access camera info...</source>
        <translation>Задание сведений о доступе к камере...</translation>
    </message>
    <message>
        <source>Record settings modified, do you want to save now?</source>
        <translation>Настройки записи изменены. Сохранить сейчас?</translation>
    </message>
    <message>
        <source>Display settings modified, do you want to save now?</source>
        <translation>Настройки отображения изменены. Сохранить сейчас?</translation>
    </message>
    <message>
        <source>Motion settings modified, do you want to save now?</source>
        <translation>Настройки движения изменены. Сохранить сейчас?</translation>
    </message>
    <message>
        <source>Tampering settings modified, do you want to save now?</source>
        <translation>Настройки саботажа изменены. Сохранить сейчас?</translation>
    </message>
    <message>
        <source>Video Loss settings modified, do you want to save now?</source>
        <translation>Настройки потери видео изменены. Сохранить сейчас?</translation>
    </message>
    <message>
        <source>Connection settings modified, do you want to save now?</source>
        <translation>Настройки подключения изменены. Сохранить сейчас?</translation>
    </message>
    <message>
        <source>PTZ settings modified, do you want to save now?</source>
        <translation>Настройки PTZ изменены. Сохранить сейчас?</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>Управление NVR</translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation>Управление медиасерверами</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>Основной поток</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>Дополнительный поток</translation>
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
        <translation>Сохранено. Изменения вступят в силу после переподключения.</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>IP Camera</source>
        <translation>IP-камера</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Не удалось сохранить!</translation>
    </message>
    <message>
        <source>Sensitivity(%1) </source>
        <translation>Чувствительность (%1) </translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Копировать в</translation>
    </message>
    <message>
        <source>No permission to configure, not copied to: %1</source>
        <translation>Нет прав на настройку, не скопировано в: %1</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Дополнительные настройки</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>ГГГГ-ММ-ДД</translation>
    </message>
    <message>
        <source>MM-DD-YYYY</source>
        <translation>ММ-ДД-ГГГГ</translation>
    </message>
    <message>
        <source>YYYY MM DD</source>
        <translation>ГГГГ ММ ДД</translation>
    </message>
    <message>
        <source>MM DD YYYY</source>
        <translation>ММ ДД ГГГГ</translation>
    </message>
    <message>
        <source>DD-MM-YYYY</source>
        <translation>ДД-ММ-ГГГГ</translation>
    </message>
    <message>
        <source>DD MM YYYY</source>
        <translation>ДД ММ ГГГГ</translation>
    </message>
    <message>
        <source>24 hour</source>
        <translation>24 часа</translation>
    </message>
    <message>
        <source>12 hour</source>
        <translation>12 часов</translation>
    </message>
    <message>
        <source>Transparent,Flash</source>
        <translation>Прозр., мигает</translation>
    </message>
    <message>
        <source>Transparent,not Flash</source>
        <translation>Прозр., не мигает</translation>
    </message>
    <message>
        <source>Flash,not Transparent</source>
        <translation>Мигает, непрозр.</translation>
    </message>
    <message>
        <source>not Transparent, not Flash</source>
        <translation>Непрозр., не мигает</translation>
    </message>
    <message>
        <source>small</source>
        <translation>мелкий</translation>
    </message>
    <message>
        <source>middle</source>
        <translation>средний</translation>
    </message>
    <message>
        <source>large</source>
        <translation>крупный</translation>
    </message>
    <message>
        <source>Draw Privacy Zone</source>
        <translation>Нарисовать зону приватности</translation>
    </message>
    <message>
        <source>Draw OSD/Name/Text</source>
        <translation>Разместить OSD/имя/текст</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Нечётная</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Чётная</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Программный</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Аппаратный</translation>
    </message>
    <message>
        <source>PTZ address ranges from 0 to 255.</source>
        <translation>Адрес PTZ: от 0 до 255.</translation>
    </message>
    <message>
        <source>PTZ configuration</source>
        <translation>Настройка PTZ</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
        <translation>Сохранено. Параметры вступят в силу после перезагрузки устройства. Перезагрузить сейчас?</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>Перезагрузка выполнена.</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Ошибка перезагрузки!</translation>
    </message>
    <message>
        <source>Camera is not added in NVR</source>
        <translation>Камера не добавлена в NVR</translation>
    </message>
    <message>
        <source>Unsupported record type.</source>
        <translation>Неподдерживаемый тип записи.</translation>
    </message>
    <message>
        <source>Record configuration</source>
        <translation>Настройка записи</translation>
    </message>
    <message>
        <source>Network anomalies, %1 fails to obtain capability set. Error code: %2.</source>
        <translation>Сбой сети: %1 не удалось получить набор возможностей. Код ошибки: %2.</translation>
    </message>
    <message>
        <source>Network anomalies, %1 fails to obtain capability values.</source>
        <translation>Сбой сети: %1 не удалось получить значения параметров.</translation>
    </message>
    <message>
        <source>CCD Parameters</source>
        <translation>Параметры CCD</translation>
    </message>
    <message>
        <source>Failed to initialize the intelligent configuration lib.</source>
        <translation>Не удалось инициализировать библиотеку интеллектуальной настройки.</translation>
    </message>
    <message>
        <source>Rebooting...</source>
        <translation>Перезагрузка...</translation>
    </message>
</context>
<context>
    <name>CStreamConfigClass</name>
    <message>
        <source>CStreamConfig</source>
        <translation>Настройка камеры</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Камера:</translation>
    </message>
    <message>
        <source>Sensitivity </source>
        <translation>Чувствительность </translation>
    </message>
    <message>
        <source>Whole Area</source>
        <translation>Вся область</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Удалить все</translation>
    </message>
    <message>
        <source>Picture
Settings</source>
        <translation>Настройки
изображения</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Качество</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Расписание</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Отображение</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Движение</translation>
    </message>
    <message>
        <source>Tampering</source>
        <translation>Саботаж</translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation>Потеря видео</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Подключение</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Приватность</translation>
    </message>
    <message>
        <source>Host Device</source>
        <translation>Устройство-хост</translation>
    </message>
    <message>
        <source>Smart Device Setting</source>
        <translation>Настройка интеллектуального устройства</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Режим:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Яркость:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Контрастность:</translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation>Насыщенность:</translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation>Оттенок:</translation>
    </message>
    <message>
        <source>Sharpness:</source>
        <translation>Резкость:</translation>
    </message>
    <message>
        <source>Noise Reduction:</source>
        <translation>Шумоподавление:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Дополнительно</translation>
    </message>
</context>
<context>
    <name>CStreamConfigConnectionPage</name>
    <message>
        <source>Copy to ...</source>
        <translation>Копировать в ...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>Протокол:</translation>
    </message>
    <message>
        <source>Camera Type:</source>
        <translation>Тип камеры:</translation>
    </message>
    <message>
        <source>Use Stream Media Server</source>
        <translation>Использовать медиасервер</translation>
    </message>
    <message>
        <source>Stream Media Server:</source>
        <translation>Медиасервер:</translation>
    </message>
    <message>
        <source>Stream Media Servers</source>
        <translation>Медиасерверы</translation>
    </message>
</context>
<context>
    <name>CStreamConfigCoverPage</name>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>Расписание охраны:</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Действия</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Звуковое оповещение</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>Уведомление по e-mail</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Отправить в центр</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>Оповещение на мониторе</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Включить тревожный выход</translation>
    </message>
    <message>
        <source>Enable Tampering Detection</source>
        <translation>Включить детекцию саботажа</translation>
    </message>
</context>
<context>
    <name>CStreamConfigDisplayPage</name>
    <message>
        <source>Copy to ...</source>
        <translation>Копировать в ...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Display Camera Name</source>
        <translation>Показывать имя камеры</translation>
    </message>
    <message>
        <source>Camera Name:</source>
        <translation>Имя камеры:</translation>
    </message>
    <message>
        <source>Display Date</source>
        <translation>Показывать дату</translation>
    </message>
    <message>
        <source>Date Format:</source>
        <translation>Формат даты:</translation>
    </message>
    <message>
        <source>Time Format:</source>
        <translation>Формат времени:</translation>
    </message>
    <message>
        <source>Display Week</source>
        <translation>Показывать день недели</translation>
    </message>
    <message>
        <source>OSD Attribute</source>
        <translation>Атрибуты OSD</translation>
    </message>
    <message>
        <source>OSD Font Size:</source>
        <translation>Размер шрифта OSD:</translation>
    </message>
    <message>
        <source>Enable Privacy Zones</source>
        <translation>Включить зоны приватности</translation>
    </message>
    <message>
        <source>Text display:</source>
        <translation>Отображение текста:</translation>
    </message>
</context>
<context>
    <name>CStreamConfigMotionPage</name>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Enable Motion Detection</source>
        <translation>Включить детекцию движения</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>Расписание охраны:</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Действия</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Звуковое оповещение</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>Уведомление по e-mail</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Отправить в центр</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>Оповещение на мониторе</translation>
    </message>
    <message>
        <source>Upload Picture To FTP</source>
        <translation>Отправить снимок на FTP</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Включить тревожный выход</translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation>Включить запись</translation>
    </message>
</context>
<context>
    <name>CStreamConfigPtzPage</name>
    <message>
        <source>Copy to ...</source>
        <translation>Копировать в ...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Bits per Second:</source>
        <translation>Скорость (бит/с):</translation>
    </message>
    <message>
        <source>Date Bits:</source>
        <translation>Биты данных:</translation>
    </message>
    <message>
        <source>Stop Bits:</source>
        <translation>Стоп-биты:</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>Четность:</translation>
    </message>
    <message>
        <source>Flow Control:</source>
        <translation>Управление потоком:</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>Протокол:</translation>
    </message>
    <message>
        <source>PTZ address:</source>
        <translation>Адрес PTZ:</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Тест</translation>
    </message>
</context>
<context>
    <name>CStreamConfigQualityPage</name>
    <message>
        <source>Advanced</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>Video elements:</source>
        <translation>Видео:</translation>
    </message>
    <message>
        <source>Camera Information:</source>
        <translation>Сведения о камере:</translation>
    </message>
    <message>
        <source>Interface Type:</source>
        <translation>Тип интерфейса:</translation>
    </message>
    <message>
        <source>Main Image Quality:</source>
        <translation>Качество осн. потока:</translation>
    </message>
    <message>
        <source>Main Stream(Normal):</source>
        <translation>Основной (обычный):</translation>
    </message>
    <message>
        <source>File Size Per Day:</source>
        <translation>Объем файлов в сутки:</translation>
    </message>
    <message>
        <source>Sub Image Quality:</source>
        <translation>Качество доп. потока:</translation>
    </message>
    <message>
        <source>Sub Stream:</source>
        <translation>Дополнительный поток:</translation>
    </message>
    <message>
        <source>Enable event param</source>
        <translation>Включить параметры событий</translation>
    </message>
    <message>
        <source>Event Image Quality:</source>
        <translation>Качество при событии:</translation>
    </message>
    <message>
        <source>Main Stream(Event):</source>
        <translation>Основной (событие):</translation>
    </message>
    <message>
        <source>Audio elements:</source>
        <translation>Аудио:</translation>
    </message>
    <message>
        <source>Audio Encode Type:</source>
        <translation>Тип кодирования аудио:</translation>
    </message>
    <message>
        <source>Audio Input Type:</source>
        <translation>Тип аудиовхода:</translation>
    </message>
    <message>
        <source>Copy to ...</source>
        <translation>Копировать в ...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>CStreamConfigSchedulePage</name>
    <message>
        <source>Advanced</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>Copy to ...</source>
        <translation>Копировать в ...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Use DVR</source>
        <translation>Запись на DVR</translation>
    </message>
    <message>
        <source>Record schedule:</source>
        <translation>Расписание записи:</translation>
    </message>
    <message>
        <source>Use NVR</source>
        <translation>Запись на NVR</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>Управление NVR</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>Snapshot schedule:</source>
        <translation>Расписание снимков:</translation>
    </message>
</context>
<context>
    <name>CStreamConfigVideoLossPage</name>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>Расписание охраны:</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Действия</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Звуковое оповещение</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>Уведомление по e-mail</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Отправить в центр</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>Оповещение на мониторе</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Включить тревожный выход</translation>
    </message>
    <message>
        <source>Enable Video Loss Detection</source>
        <translation>Включить детекцию потери видео</translation>
    </message>
</context>
<context>
    <name>CStreamConfigLogic</name>
    <message>
        <source>Quality configuration</source>
        <translation>Настройка качества</translation>
    </message>
    <message>
        <source>Network Connection configuration</source>
        <translation>Настройка сетевого подключения</translation>
    </message>
    <message>
        <source>Motion Detection configuration</source>
        <translation>Настройка детекции движения</translation>
    </message>
    <message>
        <source>Tampering Detection configuration</source>
        <translation>Настройка детекции саботажа</translation>
    </message>
    <message>
        <source>Video Loss Detection configuration</source>
        <translation>Настройка детекции потери видео</translation>
    </message>
    <message>
        <source>OSD configuration</source>
        <translation>Настройка OSD</translation>
    </message>
    <message>
        <source>Text Display configuration</source>
        <translation>Настройка отображения текста</translation>
    </message>
    <message>
        <source>Privacy Zone configuration</source>
        <translation>Настройка зон приватности</translation>
    </message>
    <message>
        <source>PTZ configuration</source>
        <translation>Настройка PTZ</translation>
    </message>
    <message>
        <source>Record configuration</source>
        <translation>Настройка записи</translation>
    </message>
</context>
<context>
    <name>CStreamPreviewWnd</name>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>Не удалось получить поток, переподключение.</translation>
    </message>
    <message>
        <source>Reconnect successful.</source>
        <translation>Переподключение выполнено.</translation>
    </message>
    <message>
        <source>logins failed.</source>
        <translation>не удалось войти.</translation>
    </message>
</context>
<context>
    <name>CSystemOptionWidget</name>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файлы</translation>
    </message>
    <message>
        <source>Alarm Sound</source>
        <translation>Звук тревоги</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>TV Wall Dwell Time:</source>
        <translation>Время показа на видеостене:</translation>
    </message>
    <message>
        <source>Log Expire After:</source>
        <translation>Хранить журнал:</translation>
    </message>
    <message>
        <source>Display Scale:</source>
        <translation>Масштаб отображения:</translation>
    </message>
    <message>
        <source>Instant Playback Time:</source>
        <translation>Время мгновенного воспроизведения:</translation>
    </message>
    <message>
        <source>COM Joystick:</source>
        <translation>COM-джойстик:</translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation>Качество изображения:</translation>
    </message>
    <message>
        <source>Network Performance:</source>
        <translation>Производительность сети:</translation>
    </message>
    <message>
        <source>CPU Performance:</source>
        <translation>Производительность ЦП:</translation>
    </message>
    <message>
        <source>Enable ToolBar</source>
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>Автоматический вход</translation>
    </message>
    <message>
        <source>NVR Playback Priority</source>
        <translation>Приоритет воспроизведения с NVR</translation>
    </message>
    <message>
        <source>Autostart</source>
        <translation>Автозапуск</translation>
    </message>
    <message>
        <source>Resume Preview</source>
        <translation>Восстанавливать просмотр</translation>
    </message>
    <message>
        <source>Automatic Synchronize Time:</source>
        <translation>Автосинхронизация времени:</translation>
    </message>
    <message>
        <source>Switch Stream Automatically</source>
        <translation>Автопереключение потока</translation>
    </message>
    <message>
        <source>Video Files Saved to:</source>
        <translation>Папка видеофайлов:</translation>
    </message>
    <message>
        <source>Images Saved to:</source>
        <translation>Папка изображений:</translation>
    </message>
    <message>
        <source>Remote Configuration File Saved to:</source>
        <translation>Папка файлов удаленной настройки:</translation>
    </message>
    <message>
        <source>Motion:</source>
        <translation>Движение:</translation>
    </message>
    <message>
        <source>Video Abnormal:</source>
        <translation>Сбой видео:</translation>
    </message>
    <message>
        <source>Alarm Input:</source>
        <translation>Тревожный вход:</translation>
    </message>
    <message>
        <source>Device Abnormal:</source>
        <translation>Сбой устройства:</translation>
    </message>
    <message>
        <source>SMTP Server:</source>
        <translation>SMTP-сервер:</translation>
    </message>
    <message>
        <source>SMTP Port:</source>
        <translation>Порт SMTP:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Имя пользователя:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Email From:</source>
        <translation>Отправитель:</translation>
    </message>
    <message>
        <source>Email To:</source>
        <translation>Получатель:</translation>
    </message>
    <message>
        <source>Enable SSL</source>
        <translation>Включить SSL</translation>
    </message>
    <message>
        <source>Test Email</source>
        <translation>Тест e-mail</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>System Option</source>
        <translation>Параметры системы</translation>
    </message>
    <message>
        <source>Configure Email sending/receiving parameters.</source>
        <translation>Параметры отправки и получения e-mail.</translation>
    </message>
    <message>
        <source>5s</source>
        <translation>5 с</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10 с</translation>
    </message>
    <message>
        <source>20s</source>
        <translation>20 с</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30 с</translation>
    </message>
    <message>
        <source>1m</source>
        <translation>1 мин</translation>
    </message>
    <message>
        <source>2m</source>
        <translation>2 мин</translation>
    </message>
    <message>
        <source>3m</source>
        <translation>3 мин</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5 мин</translation>
    </message>
    <message>
        <source>A Week</source>
        <translation>Неделя</translation>
    </message>
    <message>
        <source>Hafe A Month</source>
        <translation>Полмесяца</translation>
    </message>
    <message>
        <source>A Month</source>
        <translation>Месяц</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Во весь экран</translation>
    </message>
    <message>
        <source>10m</source>
        <translation>10 мин</translation>
    </message>
    <message>
        <source>Audio Files</source>
        <translation>Звуковые файлы</translation>
    </message>
    <message>
        <source>Open Audio File</source>
        <translation>Открыть звуковой файл</translation>
    </message>
    <message>
        <source>SMTP port No. ranges from 1 to 65535.</source>
        <translation>Порт SMTP: от 1 до 65535.</translation>
    </message>
    <message>
        <source>SMTP cannot contain the following symbol (&apos;).</source>
        <translation>SMTP не может содержать символ (&apos;).</translation>
    </message>
    <message>
        <source>Name cannot contain the following symbol (&apos;).</source>
        <translation>Имя не может содержать символ (&apos;).</translation>
    </message>
    <message>
        <source>Password contain the following symbol (&apos;).</source>
        <translation>Пароль содержит символ (&apos;).</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>Адрес не может содержать символ (&apos;).</translation>
    </message>
    <message>
        <source>Video files directory space is not enough.</source>
        <translation>Недостаточно места в папке видеофайлов.</translation>
    </message>
    <message>
        <source>Picture files directory space is not enough.</source>
        <translation>Недостаточно места в папке изображений.</translation>
    </message>
    <message>
        <source>Do you still want to save the path(s)?</source>
        <translation>Все равно сохранить пути?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Не удалось сохранить!</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Сохранено.</translation>
    </message>
    <message>
        <source>The video file path modified, please reboot the client.</source>
        <translation>Путь видеофайлов изменен, перезапустите клиент.</translation>
    </message>
    <message>
        <source>The CPU performance modified, please replay the videos.</source>
        <translation>Производительность ЦП изменена, перезапустите воспроизведение видео.</translation>
    </message>
    <message>
        <source>The network performance modified, please re-preview.</source>
        <translation>Производительность сети изменена, перезапустите просмотр.</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>Локальные настройки</translation>
    </message>
    <message>
        <source>System configuration restore the default configuration.</source>
        <translation>Системные настройки сброшены на значения по умолчанию.</translation>
    </message>
    <message>
        <source>Do you want to save the modified system settings?</source>
        <translation>Сохранить измененные системные настройки?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>You are required to use user name and password to log in next time</source>
        <translation>При следующем входе потребуется ввести имя пользователя и пароль</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>Файл не существует.</translation>
    </message>
    <message>
        <source>Email Test</source>
        <translation>Тест e-mail</translation>
    </message>
    <message>
        <source>Email test send successful.</source>
        <translation>Тестовое письмо отправлено.</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Отправка...</translation>
    </message>
    <message>
        <source>Configure general settings of Vantic (TV wall dwell time, log expired time, image quality, etc.).</source>
        <translation>Общие настройки Vantic (время показа на видеостене, срок хранения журнала, качество изображения и т. д.).</translation>
    </message>
    <message>
        <source>Configure the saving path for record files, captured images, remote configuration files, etc.</source>
        <translation>Пути сохранения файлов записи, снимков, файлов удаленной настройки и т. д.</translation>
    </message>
    <message>
        <source>Configure alarm sound for motion detection, video abnormal, alarm input and device abnormal.</source>
        <translation>Звук тревоги при детекции движения, сбое видео, срабатывании тревожного входа и сбое устройства.</translation>
    </message>
</context>
<context>
    <name>CTitleBar</name>
    <message>
        <source>Shrink</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Развернуть</translation>
    </message>
</context>
<context>
    <name>CTransactionSet</name>
    <message>
        <source>Card NO.</source>
        <translation>№ карты</translation>
    </message>
    <message>
        <source>Trade Action</source>
        <translation>Операция</translation>
    </message>
    <message>
        <source>Trade amount</source>
        <translation>Сумма операции</translation>
    </message>
    <message>
        <source>Serial NO.</source>
        <translation>Серийный №</translation>
    </message>
    <message>
        <source>InCard</source>
        <translation>Ввод карты</translation>
    </message>
    <message>
        <source>OutCard</source>
        <translation>Выдача карты</translation>
    </message>
    <message>
        <source>Trigger Channel</source>
        <translation>Канал срабатывания</translation>
    </message>
    <message>
        <source>SetTime</source>
        <translation>Установка времени</translation>
    </message>
    <message>
        <source>GetStatus</source>
        <translation>Запрос состояния</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Запрос</translation>
    </message>
    <message>
        <source>WithDraw</source>
        <translation>Снятие наличных</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Внесение наличных</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Смена пароля</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Перевод</translation>
    </message>
    <message>
        <source>Multiplier range is 0 to 255.</source>
        <translation>Множитель: от 0 до 255.</translation>
    </message>
    <message>
        <source>Extra length range is 0 to 255.</source>
        <translation>Доп. длина: от 0 до 255.</translation>
    </message>
    <message>
        <source>Fixed length range is 0 to 32.</source>
        <translation>Фиксированная длина: от 0 до 32.</translation>
    </message>
    <message>
        <source>Min value range is 0 to 32.</source>
        <translation>Минимум: от 0 до 32.</translation>
    </message>
    <message>
        <source>Max value range is 0 to 32.</source>
        <translation>Максимум: от 0 до 32.</translation>
    </message>
    <message>
        <source>X-axis range is 0 to 704.</source>
        <translation>Ось X: от 0 до 704.</translation>
    </message>
    <message>
        <source>Y-axis range is 0 to 544.</source>
        <translation>Ось Y: от 0 до 544.</translation>
    </message>
    <message>
        <source>Hex must be even number, please input again.</source>
        <translation>Число шестнадцатеричных цифр должно быть четным, введите снова.</translation>
    </message>
    <message>
        <source>Please input valid hex digit.</source>
        <translation>Введите допустимые шестнадцатеричные цифры.</translation>
    </message>
    <message>
        <source>Fixed offset cannot be empty.</source>
        <translation>Фиксированное смещение не может быть пустым.</translation>
    </message>
    <message>
        <source>Multiplier cannot be empty.</source>
        <translation>Множитель не может быть пустым.</translation>
    </message>
    <message>
        <source>Extra character len cannot be empty.</source>
        <translation>Доп. длина символов не может быть пустой.</translation>
    </message>
    <message>
        <source>Fixed cannot be empty.</source>
        <translation>Фиксированное значение не может быть пустым.</translation>
    </message>
    <message>
        <source>Min cannot be empty.</source>
        <translation>Минимум не может быть пустым.</translation>
    </message>
    <message>
        <source>Max cannot be empty.</source>
        <translation>Максимум не может быть пустым.</translation>
    </message>
    <message>
        <source>Length value cannot be empty.</source>
        <translation>Длина не может быть пустой.</translation>
    </message>
    <message>
        <source>Position cannot be empty.</source>
        <translation>Позиция не может быть пустой.</translation>
    </message>
    <message>
        <source>X-axis cannot be empty.</source>
        <translation>Ось X не может быть пустой.</translation>
    </message>
    <message>
        <source>Y-axis cannot be empty.</source>
        <translation>Ось Y не может быть пустой.</translation>
    </message>
    <message>
        <source>Variable max value should not be less than min value.</source>
        <translation>Максимум переменной не может быть меньше минимума.</translation>
    </message>
</context>
<context>
    <name>CTransactionSetClass</name>
    <message>
        <source>Main Type:</source>
        <translation>Основной тип:</translation>
    </message>
    <message>
        <source>Sub Type:</source>
        <translation>Подтип:</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Положение</translation>
    </message>
    <message>
        <source>Fixed Offset</source>
        <translation>Фиксированное смещение</translation>
    </message>
    <message>
        <source>Token Offset</source>
        <translation>Смещение по маркеру</translation>
    </message>
    <message>
        <source>Token Value:</source>
        <translation>Значение маркера:</translation>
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
        <translation>Множитель:</translation>
    </message>
    <message>
        <source>Extra Character Len:</source>
        <translation>Доп. длина символов:</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Длина</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Фиксированная</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Переменная</translation>
    </message>
    <message>
        <source>Min:</source>
        <translation>Мин.:</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>Макс.:</translation>
    </message>
    <message>
        <source>Termination Character:</source>
        <translation>Символ окончания:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Length Value:</source>
        <translation>Длина:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Позиция:</translation>
    </message>
    <message>
        <source>Overlay Position</source>
        <translation>Позиция наложения</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Пользовательский</translation>
    </message>
    <message>
        <source>X-axis:</source>
        <translation>Ось X:</translation>
    </message>
    <message>
        <source>Y-axis:</source>
        <translation>Ось Y:</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Прочее</translation>
    </message>
    <message>
        <source>Display Prefix:</source>
        <translation>Префикс отображения:</translation>
    </message>
    <message>
        <source>Action Code:</source>
        <translation>Код операции:</translation>
    </message>
</context>
<context>
    <name>CTriggerSet</name>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Time delay range is 0 to 3600.</source>
        <translation>Задержка: от 0 до 3600.</translation>
    </message>
    <message>
        <source>Analog </source>
        <translation>Аналоговый </translation>
    </message>
    <message>
        <source>Time delay cannot be empty.</source>
        <translation>Задержка не может быть пустой.</translation>
    </message>
</context>
<context>
    <name>CTriggerSetClass</name>
    <message>
        <source>Trigger Channel</source>
        <translation>Канал срабатывания</translation>
    </message>
    <message>
        <source>Enable Time Delay</source>
        <translation>Включить задержку</translation>
    </message>
    <message>
        <source>Time delay:</source>
        <translation>Задержка:</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Секунды</translation>
    </message>
</context>
<context>
    <name>CUserConfig</name>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Имя пользователя не может быть пустым.</translation>
    </message>
    <message>
        <source>This user name already exist.</source>
        <translation>Это имя пользователя уже существует.</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>Введенные пароли не совпадают.</translation>
    </message>
    <message>
        <source>Register failed!</source>
        <translation>Ошибка регистрации!</translation>
    </message>
    <message>
        <source>Modify user level failed!</source>
        <translation>Не удалось изменить уровень пользователя!</translation>
    </message>
    <message>
        <source>Modify user name failed!</source>
        <translation>Не удалось изменить имя пользователя!</translation>
    </message>
    <message>
        <source>Modify user password failed!</source>
        <translation>Не удалось изменить пароль пользователя!</translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation>Изменить пользователя</translation>
    </message>
    <message>
        <source>Save succeed!</source>
        <translation>Сохранено!</translation>
    </message>
</context>
<context>
    <name>CUserConfigWidget</name>
    <message>
        <source>Basic info</source>
        <translation>Основные сведения</translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation>Тип пользователя:</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Администратор</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Оператор</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Имя пользователя:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Verify:</source>
        <translation>Подтверждение:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Права</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
</context>
<context>
    <name>CUserLoginDialog</name>
    <message>
        <source>The user name &quot;%1&quot; is longer than the %2 bytes a user name may have (it comes from an older or imported database), so the login does not take it. A super user can give it a shorter name in User Management.</source>
        <translation>Имя пользователя «%1» длиннее допустимых для имени пользователя %2 байт (оно взято из более старой или импортированной базы данных), поэтому вход его не принимает. Суперпользователь может дать ему более короткое имя в разделе «Управление пользователями».</translation>
    </message>
    <message>
        <source>Please create a super user for login.</source>
        <translation>Создайте суперпользователя для входа.</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Пользователь:</translation>
    </message>
    <message>
        <source>Super User:</source>
        <translation>Пользователь:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Verification:</source>
        <translation>Подтверждение:</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>Автоматический вход</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Register Administrator</source>
        <translation>Регистрация администратора</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Разблокировать</translation>
    </message>
    <message>
        <source>User Lock</source>
        <translation>Блокировка пользователя</translation>
    </message>
    <message>
        <source>User Switch</source>
        <translation>Смена пользователя</translation>
    </message>
    <message>
        <source>Please register super user.</source>
        <translation>Зарегистрируйте суперпользователя.</translation>
    </message>
    <message>
        <source>Password you typed do not match.</source>
        <translation>Введенные пароли не совпадают.</translation>
    </message>
    <message>
        <source>Failed to register the super user.</source>
        <translation>Не удалось зарегистрировать суперпользователя.</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>Вход пользователя</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback, do you want to stop it.</source>
        <translation>Некоторые камеры в просмотре или воспроизведении. Остановить их?</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Имя пользователя не может быть пустым.</translation>
    </message>
    <message>
        <source>User does not exist.</source>
        <translation>Пользователь не существует.</translation>
    </message>
    <message>
        <source>Password is incorrect.</source>
        <translation>Неверный пароль.</translation>
    </message>
    <message>
        <source>Login failed.</source>
        <translation>Ошибка входа.</translation>
    </message>
    <message>
        <source>User Logout</source>
        <translation>Выход пользователя</translation>
    </message>
    <message>
        <source>User Unlock</source>
        <translation>Разблокировка пользователя</translation>
    </message>
</context>
<context>
    <name>CUserManagement</name>
    <message>
        <source>Add User</source>
        <translation>Добавить пользователя</translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation>Изменить пользователя</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Удалить пользователя</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected user?</source>
        <translation>Удалить выбранного пользователя?</translation>
    </message>
</context>
<context>
    <name>CUserManagementClass</name>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>CUserPerModel</name>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
</context>
<context>
    <name>CValidateLineEdit</name>
    <message>
        <source>Input cannot contain any of the following characters:</source>
        <translation>Ввод не может содержать следующие символы:</translation>
    </message>
</context>
<context>
    <name>CValidateLineEditEx</name>
    <message>
        <source>Input cannot contain any of the following characters:</source>
        <translation>Ввод не может содержать следующие символы:</translation>
    </message>
</context>
<context>
    <name>CVanticApplication</name>
    <message>
        <source>&quot;%1&quot; is missing from the application folder, where the client has run before.
%2</source>
        <translation>«%1» отсутствует в папке приложения, в которой клиент уже запускался ранее.
%2</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>IPCamera</source>
        <translation>IP-камера</translation>
    </message>
    <message>
        <source>ZeroCamera</source>
        <translation>Нулевая камера</translation>
    </message>
    <message>
        <source>Failed to setup alarm, device name: %s, error code: %d.</source>
        <translation>Не удалось включить прием тревог, устройство: %s, код ошибки: %d.</translation>
    </message>
    <message>
        <source>Failed to setup alarm, NVR name: %s, error code: %d.</source>
        <translation>Не удалось включить прием тревог, NVR: %s, код ошибки: %d.</translation>
    </message>
    <message>
        <source>Failed to setup alarm, decoder name: %s, error code: %d.</source>
        <translation>Не удалось включить прием тревог, декодер: %s, код ошибки: %d.</translation>
    </message>
    <message>
        <source>Vantic</source>
        <translation>Vantic</translation>
    </message>
    <message>
        <source>Database disk image is malformed, try to repair.</source>
        <translation>Образ диска базы данных поврежден, попытка восстановления.</translation>
    </message>
    <message>
        <source>Take effect after reboot.</source>
        <translation>Вступит в силу после перезапуска.</translation>
    </message>
    <message>
        <source>Database exception occurs, please reinstall the database. code:</source>
        <translation>Сбой базы данных, переустановите базу данных. Код:</translation>
    </message>
    <message>
        <source>Capture a database exception, please restart the program. Error code: %1.</source>
        <translation>Сбой базы данных, перезапустите программу. Код ошибки: %1.</translation>
    </message>
    <message>
        <source>Failed to allocate memory, please restart the program.</source>
        <translation>Не удалось выделить память, перезапустите программу.</translation>
    </message>
    <message>
        <source>Capture to an unknown error, please restart the program. The first level error code: %1. The second level error code: %2.</source>
        <translation>Неизвестная ошибка, перезапустите программу. Код ошибки первого уровня: %1. Код ошибки второго уровня: %2.</translation>
    </message>
    <message>
        <source>The copy waiting in &quot;maintain/&quot; took its place.</source>
        <translation>Его заменила копия, ожидавшая в &quot;maintain/&quot;.</translation>
    </message>
    <message>
        <source>The empty database that comes with the client took its place: what was stored in it must be restored from a backup or entered again.</source>
        <translation>Его заменила пустая база данных из комплекта клиента: то, что в нём хранилось, нужно восстановить из резервной копии или ввести заново.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; %2
It was kept as &quot;%3&quot;.
%4</source>
        <translation>Файл &quot;%1&quot; %2
Он сохранён как &quot;%3&quot;.
%4</translation>
    </message>
    <message>
        <source>is not a database of this client, or part of it is missing.</source>
        <translation>не является базой данных этого клиента, или его часть отсутствует.</translation>
    </message>
    <message>
        <source>is damaged.</source>
        <translation>повреждён.</translation>
    </message>
    <message>
        <source>Database is not existed or read only.</source>
        <translation>База данных не существует или доступна только для чтения.</translation>
    </message>
    <message>
        <source>Database is used by another program.</source>
        <translation>База данных используется другой программой.</translation>
    </message>
    <message>
        <source>Database cannot be read from the disk.</source>
        <translation>Не удаётся прочитать базу данных с диска.</translation>
    </message>
    <message>
        <source>Sensor Alarm</source>
        <translation>Тревога датчика</translation>
    </message>
    <message>
        <source>HDD Full Alarm</source>
        <translation>Тревога: HDD заполнен</translation>
    </message>
    <message>
        <source>Video Lost Alarm</source>
        <translation>Тревога: потеря видео</translation>
    </message>
    <message>
        <source>Motion Detection Alarm</source>
        <translation>Тревога: детекция движения</translation>
    </message>
    <message>
        <source>HDD Unformatted Alarm</source>
        <translation>Тревога: HDD не отформатирован</translation>
    </message>
    <message>
        <source>HDD Read/Write Error Alarm</source>
        <translation>Тревога: ошибка чтения/записи HDD</translation>
    </message>
    <message>
        <source>Video Tampering Alarm</source>
        <translation>Тревога: саботаж видео</translation>
    </message>
    <message>
        <source>Video Standard Mismatch Alarm</source>
        <translation>Тревога: несовпадение видеостандарта</translation>
    </message>
    <message>
        <source>Illegal Access Alarm</source>
        <translation>Тревога: несанкционированный доступ</translation>
    </message>
    <message>
        <source>Video Signal Exception</source>
        <translation>Сбой видеосигнала</translation>
    </message>
    <message>
        <source>Alarm For Record Error</source>
        <translation>Тревога: ошибка записи</translation>
    </message>
    <message>
        <source>Array Exception</source>
        <translation>Сбой массива</translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch</source>
        <translation>Несовпадение разрешения входа и записи</translation>
    </message>
    <message>
        <source>Unknow alarm</source>
        <translation>Неизвестная тревога</translation>
    </message>
    <message>
        <source>Pir alarm</source>
        <translation>Тревога PIR</translation>
    </message>
    <message>
        <source>Wireless alarm</source>
        <translation>Беспроводная тревога</translation>
    </message>
    <message>
        <source>Emergency alarm</source>
        <translation>Экстренная тревога</translation>
    </message>
    <message>
        <source>Cross armed surface alarm</source>
        <translation>Тревога: пересечение охраняемой плоскости</translation>
    </message>
    <message>
        <source>Enter alarm</source>
        <translation>Тревога: вход в зону</translation>
    </message>
    <message>
        <source>Leave alarm</source>
        <translation>Тревога: выход из зоны</translation>
    </message>
    <message>
        <source>Intrusion alarm</source>
        <translation>Тревога: вторжение</translation>
    </message>
    <message>
        <source>Loitering alarm</source>
        <translation>Тревога: праздношатание</translation>
    </message>
    <message>
        <source>Things take place alarm</source>
        <translation>Тревога: оставленный/унесённый предмет</translation>
    </message>
    <message>
        <source>Parking alarm</source>
        <translation>Тревога: парковка</translation>
    </message>
    <message>
        <source>Rapid motion alarm</source>
        <translation>Тревога: быстрое движение</translation>
    </message>
    <message>
        <source>People gathering alarm</source>
        <translation>Тревога: скопление людей</translation>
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
        <translation>Во весь экран</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>Open Snapshot File</source>
        <translation>Открыть файл снимка</translation>
    </message>
    <message>
        <source>Open Video File</source>
        <translation>Открыть видеофайл</translation>
    </message>
    <message>
        <source>Open Log File</source>
        <translation>Открыть файл журнала</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;Система</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Блокировка</translation>
    </message>
    <message>
        <source>Switch User</source>
        <translation>Сменить пользователя</translation>
    </message>
    <message>
        <source>System Option</source>
        <translation>Параметры системы</translation>
    </message>
    <message>
        <source>Import Client Config File</source>
        <translation>Импорт файла конфигурации клиента</translation>
    </message>
    <message>
        <source>Export Client Config File</source>
        <translation>Экспорт файла конфигурации клиента</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Панель управления</translation>
    </message>
    <message>
        <source>Main View</source>
        <translation>Главный вид</translation>
    </message>
    <message>
        <source>Emap View</source>
        <translation>Электронная карта</translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation>Поиск событий</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Воспроизведение</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Инструменты</translation>
    </message>
    <message>
        <source>Camera Import</source>
        <translation>Импорт камер</translation>
    </message>
    <message>
        <source>Camera Config</source>
        <translation>Настройка камер</translation>
    </message>
    <message>
        <source>User Management</source>
        <translation>Управление пользователями</translation>
    </message>
    <message>
        <source>DVR Management</source>
        <translation>Управление DVR</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Трансляция</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>Постановка устройств на охрану</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Сп&amp;равка</translation>
    </message>
    <message>
        <source>Open Guide</source>
        <translation>Открыть мастер</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>Руководство пользователя</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>Управление NVR</translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation>Управление медиасерверами</translation>
    </message>
    <message>
        <source>TV Wall</source>
        <translation>Видеостена</translation>
    </message>
    <message>
        <source>Please Select A Database File</source>
        <translation>Выберите файл базы данных</translation>
    </message>
    <message>
        <source>Database Files</source>
        <translation>Файлы базы данных</translation>
    </message>
    <message>
        <source>Being Imported Into The Database</source>
        <translation>Импорт в базу данных</translation>
    </message>
    <message>
        <source>Filed to Import the database, not allowed to import this file. </source>
        <translation>Не удалось импортировать базу данных: этот файл нельзя импортировать. </translation>
    </message>
    <message>
        <source>Being imported into the database.</source>
        <translation>Выполняется импорт в базу данных.</translation>
    </message>
    <message>
        <source>Import databases successful. Please restart the software.</source>
        <translation>Базы данных импортированы. Перезапустите программу.</translation>
    </message>
    <message>
        <source>No Export Configuration File privilege.</source>
        <translation>Нет прав на экспорт файла конфигурации.</translation>
    </message>
    <message>
        <source>Export Database File</source>
        <translation>Экспорт файла базы данных</translation>
    </message>
    <message>
        <source>Config Files</source>
        <translation>Файлы конфигурации</translation>
    </message>
    <message>
        <source>Being Exported Database</source>
        <translation>Экспорт базы данных</translation>
    </message>
    <message>
        <source>Export databases successful.</source>
        <translation>Базы данных экспортированы.</translation>
    </message>
</context>
<context>
    <name>DataBase</name>
    <message>
        <source>The copy of &quot;%1&quot; waiting in &quot;maintain/&quot; is damaged and was not used.
It was kept as &quot;%2&quot;.</source>
        <translation>Копия &quot;%1&quot;, ожидавшая в &quot;maintain/&quot;, повреждена и не использована.
Она сохранена как &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Failed to replace database, unable to copy database.</source>
        <translation>Не удалось заменить базу данных: не удаётся скопировать базу данных.</translation>
    </message>
    <message>
        <source>Failed to upgrade database, unable to copy database.</source>
        <translation>Не удалось обновить базу данных: не удаётся скопировать базу данных.</translation>
    </message>
    <message>
        <source>Failed to upgrade database, error code:</source>
        <translation>Не удалось обновить базу данных, код ошибки:</translation>
    </message>
    <message>
        <source>Failed to copy benchmark database, benchmark database is not existed.</source>
        <translation>Не удалось скопировать эталонную базу данных: эталонная база данных не существует.</translation>
    </message>
    <message>
        <source>Failed to copy benchmark database, benchmark database is damaged.</source>
        <translation>Не удалось скопировать эталонную базу данных: эталонная база данных повреждена.</translation>
    </message>
    <message>
        <source>Failed to copy benchmark database, unable to copy database.</source>
        <translation>Не удалось скопировать эталонную базу данных: не удаётся скопировать базу данных.</translation>
    </message>
    <message>
        <source>Requires the application to repair a database.</source>
        <translation>Требуется восстановление базы данных приложением.</translation>
    </message>
    <message>
        <source>The database could not be repaired, please restore it from a backup.</source>
        <translation>Не удалось восстановить базу данных, восстановите её из резервной копии.</translation>
    </message>
</context>
<context>
    <name>DecodeDevModel</name>
    <message>
        <source>Nick Name</source>
        <translation>Псевдоним</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Серийный №</translation>
    </message>
</context>
<context>
    <name>DecodeWndConfig</name>
    <message>
        <source>Alarm</source>
        <translation>Тревога</translation>
    </message>
    <message>
        <source>Alarm Input Number:</source>
        <translation>Тревожных входов:</translation>
    </message>
    <message>
        <source>Alarm Output Number:</source>
        <translation>Тревожных выходов:</translation>
    </message>
    <message>
        <source>Bits Per Second:</source>
        <translation>Скорость (бит/с):</translation>
    </message>
    <message>
        <source>Channel Number:</source>
        <translation>Число каналов:</translation>
    </message>
    <message>
        <source>Date Bits:</source>
        <translation>Биты данных:</translation>
    </message>
    <message>
        <source>DecodeConfig</source>
        <translation>Настройка декодера</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>Серийный номер устройства:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Тип устройства:</translation>
    </message>
    <message>
        <source>Encode Version:</source>
        <translation>Версия кодирования:</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Сбой</translation>
    </message>
    <message>
        <source>Flow Control:</source>
        <translation>Управление потоком:</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Hardware Version:</source>
        <translation>Версия оборудования:</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Журнал</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Сеть</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Прочее</translation>
    </message>
    <message>
        <source>Panel Version:</source>
        <translation>Версия панели:</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>Четность:</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>Ход:</translation>
    </message>
    <message>
        <source>RS232 Settings</source>
        <translation>Настройки RS232</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Перезапуск</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Stop Bits:</source>
        <translation>Стоп-биты:</translation>
    </message>
    <message>
        <source>Update Remotely</source>
        <translation>Удал. обновление</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Обновление</translation>
    </message>
    <message>
        <source>Upgrade File:</source>
        <translation>Файл обновления:</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Пользователь</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>Сведения о версии</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Версия:</translation>
    </message>
    <message>
        <source>Working Model:</source>
        <translation>Режим работы:</translation>
    </message>
</context>
<context>
    <name>DecoderConfigAlarmPage</name>
    <message>
        <source>Alarm Input Settings</source>
        <translation>Настройки тревожного входа</translation>
    </message>
    <message>
        <source>Alarm Input:</source>
        <translation>Тревожный вход:</translation>
    </message>
    <message>
        <source>IP Adress:</source>
        <translation>IP-адрес:</translation>
    </message>
    <message>
        <source>Alarm Name:</source>
        <translation>Имя тревоги:</translation>
    </message>
    <message>
        <source>Alarm Status:</source>
        <translation>Состояние тревоги:</translation>
    </message>
    <message>
        <source>Enable Alarm Actions</source>
        <translation>Включить действия по тревоге</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>Расписание охраны:</translation>
    </message>
    <message>
        <source>Alarm Schedule settings,maximum 8 time frames pre day</source>
        <translation>Расписание тревог, не более 8 интервалов в сутки</translation>
    </message>
    <message>
        <source>Alarm Actions</source>
        <translation>Действия по тревоге</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Alarm trigger Mode,Trigger Recording.PTZ Linkage.</source>
        <translation>Реагирование на тревогу: включение записи, PTZ.</translation>
    </message>
    <message>
        <source>Alarm Output Settings</source>
        <translation>Настройки тревожного выхода</translation>
    </message>
    <message>
        <source>Alarm Output:</source>
        <translation>Тревожный выход:</translation>
    </message>
    <message>
        <source>Delay:</source>
        <translation>Задержка:</translation>
    </message>
    <message>
        <source>There are 8time frames each day for arming,the alarm only valid during the time frames.</source>
        <translation>8 интервалов постановки на охрану в сутки; тревога действует в них.</translation>
    </message>
</context>
<context>
    <name>DecoderConfigExceptionPage</name>
    <message>
        <source>Exception Type:</source>
        <translation>Тип сбоя:</translation>
    </message>
    <message>
        <source>Alarm handle Method</source>
        <translation>Способ обработки тревоги</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Звуковое оповещение</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Включить тревожный выход</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Отправить в центр</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Тревожный выход</translation>
    </message>
</context>
<context>
    <name>DecoderConfigGeneralPage</name>
    <message>
        <source>Device Infomation</source>
        <translation>Сведения об устройстве</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Имя устройства:</translation>
    </message>
    <message>
        <source>Device No.</source>
        <translation>№ устройства</translation>
    </message>
</context>
<context>
    <name>DecoderConfigLogPage</name>
    <message>
        <source>Query Mode:</source>
        <translation>Режим поиска:</translation>
    </message>
    <message>
        <source>Main Type:</source>
        <translation>Основной тип:</translation>
    </message>
    <message>
        <source>Minor Type:</source>
        <translation>Подтип:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Время начала:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Время окончания:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
</context>
<context>
    <name>DecoderConfigNetworkPage</name>
    <message>
        <source>Network Settings</source>
        <translation>Настройки сети</translation>
    </message>
    <message>
        <source>NIC Type:</source>
        <translation>Тип сетевой карты:</translation>
    </message>
    <message>
        <source>Device IP Address:</source>
        <translation>IP-адрес устройства:</translation>
    </message>
    <message>
        <source>Device Port:</source>
        <translation>Порт устройства:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Маска подсети:</translation>
    </message>
    <message>
        <source>Default Gateway:</source>
        <translation>Шлюз по умолчанию:</translation>
    </message>
    <message>
        <source>MAC:</source>
        <translation>MAC:</translation>
    </message>
    <message>
        <source>Obtain Auto</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>NTP:</source>
        <translation>NTP:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>DDNS:</source>
        <translation>DDNS:</translation>
    </message>
    <message>
        <source>Advanced:</source>
        <translation>Дополнительно:</translation>
    </message>
</context>
<context>
    <name>DecoderConfigUserPage</name>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>DeviceConfigAlarmPage</name>
    <message>
        <source>Alarm Input Settings</source>
        <translation>Настройки тревожного входа</translation>
    </message>
    <message>
        <source>Alarm Input:</source>
        <translation>Тревожный вход:</translation>
    </message>
    <message>
        <source>IP Adress:</source>
        <translation>IP-адрес:</translation>
    </message>
    <message>
        <source>Alarm Name:</source>
        <translation>Имя тревоги:</translation>
    </message>
    <message>
        <source>Alarm Status:</source>
        <translation>Состояние тревоги:</translation>
    </message>
    <message>
        <source>Enable Alarm Actions</source>
        <translation>Включить действия по тревоге</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>Расписание охраны:</translation>
    </message>
    <message>
        <source>Alarm Schedule settings,maximum 8 time frames per day.</source>
        <translation>Расписание тревог, не более 8 интервалов в сутки.</translation>
    </message>
    <message>
        <source>Alarm Actions</source>
        <translation>Действия по тревоге</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Alarm trigger Mode,Trigger Recording.PTZ Linkage.</source>
        <translation>Реагирование на тревогу: запись, PTZ.</translation>
    </message>
    <message>
        <source>Other Alarm</source>
        <translation>Прочие тревоги</translation>
    </message>
    <message>
        <source>Alarm Type:</source>
        <translation>Тип тревоги:</translation>
    </message>
    <message>
        <source>Alarm trigger Mode.</source>
        <translation>Способ реагирования на тревогу.</translation>
    </message>
    <message>
        <source>Alarm Output Settings</source>
        <translation>Тревожный выход</translation>
    </message>
    <message>
        <source>Alarm Output:</source>
        <translation>Тревожный выход:</translation>
    </message>
    <message>
        <source>Delay:</source>
        <translation>Задержка:</translation>
    </message>
    <message>
        <source>There are 8time frames each day for arming,the alarm only valid during the time frames.</source>
        <translation>В сутки 8 интервалов постановки на охрану; тревога действует только в них.</translation>
    </message>
</context>
<context>
    <name>DeviceConfigAtmPage</name>
    <message>
        <source>ATM Settings</source>
        <translation>Настройки ATM</translation>
    </message>
    <message>
        <source>ATM:</source>
        <translation>ATM:</translation>
    </message>
    <message>
        <source>Input Mode:</source>
        <translation>Режим ввода:</translation>
    </message>
    <message>
        <source>Network Interception</source>
        <translation>Сетевой перехват</translation>
    </message>
    <message>
        <source>IP Network</source>
        <translation>IP-сеть</translation>
    </message>
    <message>
        <source>Serial Interception</source>
        <translation>Последовательный перехват</translation>
    </message>
    <message>
        <source>Serial Network</source>
        <translation>Последовательная сеть</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP-адрес:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>ATM Type:</source>
        <translation>Тип ATM:</translation>
    </message>
    <message>
        <source>Packet Analysis:</source>
        <translation>Анализ пакетов:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Transaction information:</source>
        <translation>Сведения о транзакциях:</translation>
    </message>
    <message>
        <source>Channel Trigger:</source>
        <translation>Срабатывание канала:</translation>
    </message>
    <message>
        <source>Enable ATM</source>
        <translation>Включить ATM</translation>
    </message>
</context>
<context>
    <name>DeviceConfigChannelsPage</name>
    <message>
        <source>Analog Channels:</source>
        <translation>Аналоговые каналы:</translation>
    </message>
    <message>
        <source>En/Disable</source>
        <translation>Вкл./выкл.</translation>
    </message>
    <message>
        <source>Digital Channels:  </source>
        <translation>Цифровые каналы:  </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Net Config</source>
        <translation>Сеть</translation>
    </message>
    <message>
        <source>Password Config</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Custom Protocol Manage</source>
        <translation>Свои протоколы</translation>
    </message>
</context>
<context>
    <name>DeviceConfigExceptionPage</name>
    <message>
        <source>Exception Type:</source>
        <translation>Тип сбоя:</translation>
    </message>
    <message>
        <source>Alarm handle Method</source>
        <translation>Способ обработки тревоги</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Звуковое оповещение</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Включить тревожный выход</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Отправить в центр</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>Уведомление по e-mail</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Тревожный выход</translation>
    </message>
</context>
<context>
    <name>DeviceConfigFilesPage</name>
    <message>
        <source>Record File</source>
        <translation>Файл записи</translation>
    </message>
    <message>
        <source>Snapshot File</source>
        <translation>Файл снимка</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Канал:</translation>
    </message>
    <message>
        <source>Attribute:</source>
        <translation>Атрибут:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Время начала:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Время окончания:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <source>Export Picture</source>
        <translation>Экспорт изображений</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Резерв. копия</translation>
    </message>
</context>
<context>
    <name>DeviceConfigGeneralPage</name>
    <message>
        <source>Device Infomation</source>
        <translation>Сведения об устройстве</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Имя устройства:</translation>
    </message>
    <message>
        <source>Device No.:</source>
        <translation>№ устройства:</translation>
    </message>
    <message>
        <source>Record Replace:</source>
        <translation>Перезапись:</translation>
    </message>
    <message>
        <source>Main BNC scale:</source>
        <translation>Масштаб осн. BNC:</translation>
    </message>
    <message>
        <source>Spot BNC scale:</source>
        <translation>Масштаб доп. BNC:</translation>
    </message>
    <message>
        <source>Menu Output Mode:</source>
        <translation>Режим вывода меню:</translation>
    </message>
    <message>
        <source>Synchronous IPC</source>
        <translation>Синхронизация IPC</translation>
    </message>
    <message>
        <source>IPC Plug and Play</source>
        <translation>Plug and Play для IPC</translation>
    </message>
</context>
<context>
    <name>DeviceConfigHddPage</name>
    <message>
        <source>Disk Raid</source>
        <translation>RAID дисков</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Ход:</translation>
    </message>
    <message>
        <source>%p%</source>
        <translation>%p%</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Форматир.</translation>
    </message>
    <message>
        <source>Storage Mode:</source>
        <translation>Режим хранения:</translation>
    </message>
    <message>
        <source>HDD Group Attribute</source>
        <translation>Группы HDD</translation>
    </message>
    <message>
        <source>Quota</source>
        <translation>Квота</translation>
    </message>
    <message>
        <source>Draw Frame</source>
        <translation>Прореживание</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>NFS Config</source>
        <translation>Настройка NFS</translation>
    </message>
    <message>
        <source>Raid Config</source>
        <translation>Настройка RAID</translation>
    </message>
    <message>
        <source>eSATA/miniSAS Config</source>
        <translation>Настройка eSATA/miniSAS</translation>
    </message>
    <message>
        <source>Delete Invalid Disk</source>
        <translation>Удалить неиспр. диск</translation>
    </message>
    <message>
        <source>Device Log Backup</source>
        <translation>Резерв. копия журнала устройства</translation>
    </message>
</context>
<context>
    <name>DeviceConfigLogPage</name>
    <message>
        <source>Query Mode:</source>
        <translation>Режим поиска:</translation>
    </message>
    <message>
        <source>Main Type:</source>
        <translation>Основной тип:</translation>
    </message>
    <message>
        <source>Minor Type:</source>
        <translation>Подтип:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Время начала:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Время окончания:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Резерв. копия</translation>
    </message>
</context>
<context>
    <name>DeviceConfigNetworkPage</name>
    <message>
        <source>Network Settings</source>
        <translation>Настройки сети</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Режим:</translation>
    </message>
    <message>
        <source>NetWork Fault Tolerant</source>
        <translation>Отказоустойчивость</translation>
    </message>
    <message>
        <source>Load Balancing</source>
        <translation>Балансировка нагрузки</translation>
    </message>
    <message>
        <source>Multiple Settings</source>
        <translation>Несколько адресов</translation>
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
        <translation>Тип сетевой карты:</translation>
    </message>
    <message>
        <source>Device IP Address:</source>
        <translation>IP-адрес устройства:</translation>
    </message>
    <message>
        <source>Obtain Auto</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Маска подсети:</translation>
    </message>
    <message>
        <source>Default Gateway:</source>
        <translation>Шлюз по умолчанию:</translation>
    </message>
    <message>
        <source>MAC:</source>
        <translation>MAC:</translation>
    </message>
    <message>
        <source>MTU(Byte):</source>
        <translation>MTU (байт):</translation>
    </message>
    <message>
        <source>Device Port:</source>
        <translation>Порт устройства:</translation>
    </message>
    <message>
        <source>Multicast:</source>
        <translation>Мультикаст:</translation>
    </message>
    <message>
        <source>Http Port:</source>
        <translation>Порт HTTP:</translation>
    </message>
    <message>
        <source>Default Route:</source>
        <translation>Маршрут по умолч.:</translation>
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
        <translation>Основная сетевая карта:</translation>
    </message>
    <message>
        <source>Rtsp Port:</source>
        <translation>Порт RTSP:</translation>
    </message>
    <message>
        <source>POE:</source>
        <translation>PoE:</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>NTP:</source>
        <translation>NTP:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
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
        <translation>Дополнительно:</translation>
    </message>
    <message>
        <source>DST:</source>
        <translation>Летнее время:</translation>
    </message>
</context>
<context>
    <name>DeviceConfigZeroChannelPage</name>
    <message>
        <source>Parameter Settings</source>
        <translation>Настройки параметров</translation>
    </message>
    <message>
        <source>Zero-channel Coding:</source>
        <translation>Нулевой канал:</translation>
    </message>
    <message>
        <source>Max Bitrate:</source>
        <translation>Макс. битрейт:</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Частота кадров:</translation>
    </message>
    <message>
        <source>Split Screen settings</source>
        <translation>Разбиение экрана</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Режим:</translation>
    </message>
    <message>
        <source>Dwell Time:</source>
        <translation>Время показа:</translation>
    </message>
    <message>
        <source>Camera Order:</source>
        <translation>Порядок камер:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
</context>
<context>
    <name>DeviceModel</name>
    <message>
        <source>Nick Name</source>
        <translation>Псевдоним</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Device Serial</source>
        <translation>Серийный № устройства</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Обновление</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>New firmware update is available!</source>
        <translation>Доступно обновление прошивки!</translation>
    </message>
    <message>
        <source>Firmware upgrade might take 1 to 5 mins, Please wait...</source>
        <translation>Обновление прошивки может занять от 1 до 5 мин, подождите...</translation>
    </message>
</context>
<context>
    <name>DlgAlarmOut</name>
    <message>
        <source>Alarm Output Control</source>
        <translation>Управление тревожными выходами</translation>
    </message>
</context>
<context>
    <name>GroupComboModel</name>
    <message>
        <source>All Group</source>
        <translation>Все группы</translation>
    </message>
</context>
<context>
    <name>LoadLogFile</name>
    <message>
        <source>Log File</source>
        <translation>Файл журнала</translation>
    </message>
    <message>
        <source>Open Log File</source>
        <translation>Открыть файл журнала</translation>
    </message>
    <message>
        <source>Log Files (*.xml)</source>
        <translation>Файлы журнала (*.xml)</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Operation Time</source>
        <translation>Время операции</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Содержание</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>Имя сервера</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Имя канала</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Действие</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>Примечание к тревоге</translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation>Время операции</translation>
    </message>
    <message>
        <source>Major Type</source>
        <translation>Основной тип</translation>
    </message>
    <message>
        <source>Minor Type</source>
        <translation>Подтип</translation>
    </message>
    <message>
        <source>Remote Operator</source>
        <translation>Удаленный оператор</translation>
    </message>
    <message>
        <source>Local Operator</source>
        <translation>Локальный оператор</translation>
    </message>
    <message>
        <source>Remote Host Address</source>
        <translation>Адрес удаленного узла</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Log File is not match!</source>
        <translation>Файл журнала не подходит!</translation>
    </message>
    <message>
        <source>Remote Log</source>
        <translation>Удаленный журнал</translation>
    </message>
    <message>
        <source>Local Log</source>
        <translation>Локальный журнал</translation>
    </message>
    <message>
        <source> is not exist.</source>
        <translation> не существует.</translation>
    </message>
    <message>
        <source>The log file could not be read.</source>
        <translation>Не удалось прочитать файл журнала.</translation>
    </message>
</context>
<context>
    <name>NVRChannel</name>
    <message>
        <source>Add Channels</source>
        <translation>Добавить каналы</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Группа:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Камера:</translation>
    </message>
</context>
<context>
    <name>NVRConfigChannelsPage</name>
    <message>
        <source>Digital Channels:  </source>
        <translation>Цифровые каналы:  </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>NVRConfigExceptionPage</name>
    <message>
        <source>Exception Type:</source>
        <translation>Тип сбоя:</translation>
    </message>
    <message>
        <source>Alarm handle Method</source>
        <translation>Способ обработки тревоги</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Звуковое оповещение</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Отправить в центр</translation>
    </message>
</context>
<context>
    <name>NVRConfigFilesPage</name>
    <message>
        <source>Channel:</source>
        <translation>Канал:</translation>
    </message>
    <message>
        <source>Attribute:</source>
        <translation>Атрибут:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Время начала:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Время окончания:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
</context>
<context>
    <name>NVRConfigGeneralPage</name>
    <message>
        <source>Device Infomation</source>
        <translation>Сведения об устройстве</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Имя устройства:</translation>
    </message>
    <message>
        <source>Device No.</source>
        <translation>№ устройства</translation>
    </message>
    <message>
        <source>Record Replace:</source>
        <translation>Перезапись:</translation>
    </message>
</context>
<context>
    <name>NVRConfigHddPage</name>
    <message>
        <source>Format</source>
        <translation>Форматир.</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Ход:</translation>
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
        <translation>Режим поиска:</translation>
    </message>
    <message>
        <source>Main Type:</source>
        <translation>Основной тип:</translation>
    </message>
    <message>
        <source>Minor Type:</source>
        <translation>Подтип:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Время начала:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Время окончания:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
</context>
<context>
    <name>NVRConfigNetworkPage</name>
    <message>
        <source>Network Settings</source>
        <translation>Настройки сети</translation>
    </message>
    <message>
        <source>NIC Type:</source>
        <translation>Тип сетевой карты:</translation>
    </message>
    <message>
        <source>Device IP Address:</source>
        <translation>IP-адрес устройства:</translation>
    </message>
    <message>
        <source>Obtain Auto</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>Device Port:</source>
        <translation>Порт устройства:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Маска подсети:</translation>
    </message>
    <message>
        <source>Default Gateway:</source>
        <translation>Шлюз по умолчанию:</translation>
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
        <translation>Настройки</translation>
    </message>
    <message>
        <source>DDNS:</source>
        <translation>DDNS:</translation>
    </message>
    <message>
        <source>Advanced:</source>
        <translation>Дополнительно:</translation>
    </message>
</context>
<context>
    <name>NVRConfigSchedulePage</name>
    <message>
        <source>Channel:</source>
        <translation>Канал:</translation>
    </message>
    <message>
        <source>Schedule:</source>
        <translation>Расписание:</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Копировать в</translation>
    </message>
</context>
<context>
    <name>NVRConfigUserPage</name>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>NVRModel</name>
    <message>
        <source>Nick Name</source>
        <translation>Псевдоним</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>NVR Serial</source>
        <translation>Серийный № NVR</translation>
    </message>
</context>
<context>
    <name>NVRScheCopy</name>
    <message>
        <source>NVRScheCopy</source>
        <translation>Копирование расписания</translation>
    </message>
    <message>
        <source>Copy to:</source>
        <translation>Копировать в:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
</context>
<context>
    <name>NVRWndConfig</name>
    <message>
        <source>NVRConfig</source>
        <translation>Настройка NVR</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Каналы</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Расписание</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Сеть</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Пользователь</translation>
    </message>
    <message>
        <source>HDD</source>
        <translation>HDD</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Сбой</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Файлы</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Журнал</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Тип устройства:</translation>
    </message>
    <message>
        <source>Channel Number:</source>
        <translation>Число каналов:</translation>
    </message>
    <message>
        <source>HDD Number:</source>
        <translation>Число HDD:</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>Серийный номер устройства:</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>Сведения о версии</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Версия:</translation>
    </message>
    <message>
        <source>Encode Version:</source>
        <translation>Версия кодирования:</translation>
    </message>
    <message>
        <source>Panel Version:</source>
        <translation>Версия панели:</translation>
    </message>
    <message>
        <source>Hardware Version:</source>
        <translation>Версия оборудования:</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Перезапуск</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>OperationLog</name>
    <message>
        <source>Start Preview</source>
        <translation>Начать просмотр</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>Остановить просмотр</translation>
    </message>
    <message>
        <source>Preview Snapshot</source>
        <translation>Снимок при просмотре</translation>
    </message>
    <message>
        <source>Start Preview Record</source>
        <translation>Начать запись при просмотре</translation>
    </message>
    <message>
        <source>Stop Preview Record</source>
        <translation>Остановить запись при просмотре</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>Управление PTZ</translation>
    </message>
    <message>
        <source>Start Voice Talk</source>
        <translation>Начать голосовую связь</translation>
    </message>
    <message>
        <source>Stop Voice Talk</source>
        <translation>Завершить голосовую связь</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Синхронизировать время</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>Начать удаленное воспроизведение</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>Остановить удаленное воспроизведение</translation>
    </message>
    <message>
        <source>Start Playback</source>
        <translation>Начать воспроизведение</translation>
    </message>
    <message>
        <source>Stop Playback</source>
        <translation>Остановить воспроизведение</translation>
    </message>
    <message>
        <source>Start Playback Download</source>
        <translation>Начать скачивание воспроизводимой записи</translation>
    </message>
    <message>
        <source>Stop Playback Download</source>
        <translation>Остановить скачивание воспроизводимой записи</translation>
    </message>
    <message>
        <source>Playback Snapshot</source>
        <translation>Снимок при воспроизведении</translation>
    </message>
    <message>
        <source>Add Map</source>
        <translation>Добавить карту</translation>
    </message>
    <message>
        <source>Modify Map</source>
        <translation>Изменить карту</translation>
    </message>
    <message>
        <source>Remove Map</source>
        <translation>Удалить карту</translation>
    </message>
    <message>
        <source>Add hotspot</source>
        <translation>Добавить горячую точку</translation>
    </message>
    <message>
        <source>Modify hotspot</source>
        <translation>Изменить горячую точку</translation>
    </message>
    <message>
        <source>Remove hotspot</source>
        <translation>Удалить горячую точку</translation>
    </message>
    <message>
        <source>Add HotZone</source>
        <translation>Добавить горячую область</translation>
    </message>
    <message>
        <source>Modify HotZone</source>
        <translation>Изменить горячую область</translation>
    </message>
    <message>
        <source>Remove HotZone</source>
        <translation>Удалить горячую область</translation>
    </message>
    <message>
        <source>Start auto turn</source>
        <translation>Начать автоповорот</translation>
    </message>
    <message>
        <source>Stop auto turn</source>
        <translation>Остановить автоповорот</translation>
    </message>
    <message>
        <source>PTZ Preset Operation</source>
        <translation>Операция с предустановкой PTZ</translation>
    </message>
    <message>
        <source>PTZ Track Operation</source>
        <translation>Операция с траекторией PTZ</translation>
    </message>
    <message>
        <source>PTZ Cruise Operation</source>
        <translation>Операция с патрулированием PTZ</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 уже существует.
Заменить?</translation>
    </message>
    <message>
        <source>Database logic exceptions!</source>
        <translation>Логическая ошибка базы данных!</translation>
    </message>
    <message>
        <source>Import the databse field!</source>
        <translation>Ошибка импорта поля базы данных!</translation>
    </message>
    <message>
        <source>Compare databses field!</source>
        <translation>Ошибка сравнения полей базы данных!</translation>
    </message>
    <message>
        <source>Query the database field!</source>
        <translation>Ошибка запроса поля базы данных!</translation>
    </message>
    <message>
        <source>Device not logged in.</source>
        <translation>Вход на устройство не выполнен.</translation>
    </message>
    <message>
        <source>DNS of Device failure.</source>
        <translation>Ошибка DNS устройства.</translation>
    </message>
    <message>
        <source>Login the Device failed.</source>
        <translation>Не удалось войти на устройство.</translation>
    </message>
    <message>
        <source>Invalid input parameters of Device.</source>
        <translation>Неверные входные параметры устройства.</translation>
    </message>
    <message>
        <source>Device name can not be repeated, or Device address and port number can not be repeated.</source>
        <translation>Имя устройства или адрес и порт устройства не должны повторяться.</translation>
    </message>
    <message>
        <source>Device name can not be repeated, or Device identifier can not be repeated.</source>
        <translation>Имя устройства или идентификатор устройства не должны повторяться.</translation>
    </message>
    <message>
        <source>Channel index out of range.</source>
        <translation>Индекс канала вне диапазона.</translation>
    </message>
    <message>
        <source>Device index out of range.</source>
        <translation>Индекс устройства вне диапазона.</translation>
    </message>
    <message>
        <source>The device is not encoding equipment.</source>
        <translation>Устройство не является кодирующим.</translation>
    </message>
    <message>
        <source>The device already exists.</source>
        <translation>Устройство уже существует.</translation>
    </message>
    <message>
        <source>Invalid input name of Channel.</source>
        <translation>Неверное имя канала.</translation>
    </message>
    <message>
        <source>Invalid PTZ Speed.</source>
        <translation>Неверная скорость PTZ.</translation>
    </message>
    <message>
        <source>Preset index out of range.</source>
        <translation>Индекс предустановки вне диапазона.</translation>
    </message>
    <message>
        <source>Channel is empty.</source>
        <translation>Канал пуст.</translation>
    </message>
    <message>
        <source>Snapshot failure.</source>
        <translation>Ошибка снимка.</translation>
    </message>
    <message>
        <source>Channel does not exist.</source>
        <translation>Канал не существует.</translation>
    </message>
    <message>
        <source>Camera exist.</source>
        <translation>Камера уже существует.</translation>
    </message>
    <message>
        <source>Invalid input parameters of Group.</source>
        <translation>Неверные входные параметры группы.</translation>
    </message>
    <message>
        <source>Group index can not same.</source>
        <translation>Индексы групп не должны совпадать.</translation>
    </message>
    <message>
        <source>Camera index out of range.</source>
        <translation>Индекс камеры вне диапазона.</translation>
    </message>
    <message>
        <source>Invalid input parameters of camera.</source>
        <translation>Неверные входные параметры камеры.</translation>
    </message>
    <message>
        <source>Decoder not logged in.</source>
        <translation>Вход на декодер не выполнен.</translation>
    </message>
    <message>
        <source>DNS of Decoder failure.</source>
        <translation>Ошибка DNS декодера.</translation>
    </message>
    <message>
        <source>Login the Decoder failed.</source>
        <translation>Не удалось войти на декодер.</translation>
    </message>
    <message>
        <source>Invalid input parameters of Decoder.</source>
        <translation>Неверные входные параметры декодера.</translation>
    </message>
    <message>
        <source>Decoder name can not be repeated, or Decoder address and port number can not be repeated.</source>
        <translation>Имя декодера или адрес и порт декодера не должны повторяться.</translation>
    </message>
    <message>
        <source>Decoder name can not be repeated, or Decoder identifier can not be repeated.</source>
        <translation>Имя декодера или идентификатор декодера не должны повторяться.</translation>
    </message>
    <message>
        <source>Decoder channel index out of range.</source>
        <translation>Индекс канала декодера вне диапазона.</translation>
    </message>
    <message>
        <source>Decoder output index out of range.</source>
        <translation>Индекс выхода декодера вне диапазона.</translation>
    </message>
    <message>
        <source>Decoder index out of range.</source>
        <translation>Индекс декодера вне диапазона.</translation>
    </message>
    <message>
        <source>The device is not decoder.</source>
        <translation>Устройство не является декодером.</translation>
    </message>
    <message>
        <source>The decoder already exists.</source>
        <translation>Декодер уже существует.</translation>
    </message>
    <message>
        <source>Invalid input parameters of decoder output.</source>
        <translation>Неверные входные параметры выхода декодера.</translation>
    </message>
    <message>
        <source>Obtain resolution failure.</source>
        <translation>Не удалось получить разрешение.</translation>
    </message>
    <message>
        <source>Invalid input parameters of emap.</source>
        <translation>Неверные входные параметры электронной карты.</translation>
    </message>
    <message>
        <source>Invalid input parameters of hot spot.</source>
        <translation>Неверные входные параметры горячей точки.</translation>
    </message>
    <message>
        <source>NVR not logged in.</source>
        <translation>Вход на NVR не выполнен.</translation>
    </message>
    <message>
        <source>DNS of NVR failure.</source>
        <translation>Ошибка DNS NVR.</translation>
    </message>
    <message>
        <source>Login the NVR failed.</source>
        <translation>Не удалось войти на NVR.</translation>
    </message>
    <message>
        <source>Invalid input parameters of NVR.</source>
        <translation>Неверные входные параметры NVR.</translation>
    </message>
    <message>
        <source>NVR name can not be repeated, or NVR address and port number can not be repeated.</source>
        <translation>Имя NVR или адрес и порт NVR не должны повторяться.</translation>
    </message>
    <message>
        <source>NVR name can not be repeated, or NVR identifier can not be repeated.</source>
        <translation>Имя NVR или идентификатор NVR не должны повторяться.</translation>
    </message>
    <message>
        <source>NVR index out of range.</source>
        <translation>Индекс NVR вне диапазона.</translation>
    </message>
    <message>
        <source>The device is not NVR.</source>
        <translation>Устройство не является NVR.</translation>
    </message>
    <message>
        <source>The NVR already exists.</source>
        <translation>NVR уже существует.</translation>
    </message>
    <message>
        <source>Invalid input parameters of stream media server.</source>
        <translation>Неверные входные параметры медиасервера.</translation>
    </message>
    <message>
        <source>Stream media server address and port number can not be repeated.</source>
        <translation>Адрес и порт медиасервера не должны повторяться.</translation>
    </message>
    <message>
        <source>Invalid setting in the SMTP server address.</source>
        <translation>Неверный адрес SMTP-сервера.</translation>
    </message>
    <message>
        <source>Invalid SMTP server login user name.</source>
        <translation>Неверное имя пользователя для входа на SMTP-сервер.</translation>
    </message>
    <message>
        <source>Invalid SMTP server password.</source>
        <translation>Неверный пароль SMTP-сервера.</translation>
    </message>
    <message>
        <source>Invalid email to address.</source>
        <translation>Неверный адрес получателя e-mail.</translation>
    </message>
    <message>
        <source>Invalid email from address.</source>
        <translation>Неверный адрес отправителя e-mail.</translation>
    </message>
    <message>
        <source>Invalid video file path.</source>
        <translation>Неверный путь видеофайлов.</translation>
    </message>
    <message>
        <source>Invalid snapshot file path.</source>
        <translation>Неверный путь файлов снимков.</translation>
    </message>
    <message>
        <source>Invalid remote configuration file path.</source>
        <translation>Неверный путь файлов удаленной настройки.</translation>
    </message>
    <message>
        <source>Invalid motion detection sound file path.</source>
        <translation>Неверный путь звукового файла детекции движения.</translation>
    </message>
    <message>
        <source>Invalid video abnormal alarm sound file path.</source>
        <translation>Неверный путь звукового файла тревоги «сбой видео».</translation>
    </message>
    <message>
        <source>Invalid alarm input alarm sound file path.</source>
        <translation>Неверный путь звукового файла тревоги тревожного входа.</translation>
    </message>
    <message>
        <source>Invalid device abnormal alarm sound file path.</source>
        <translation>Неверный путь звукового файла тревоги «сбой устройства».</translation>
    </message>
    <message>
        <source>Invalid user name.</source>
        <translation>Неверное имя пользователя.</translation>
    </message>
    <message>
        <source>Invalid password.</source>
        <translation>Неверный пароль.</translation>
    </message>
    <message>
        <source>Invalid input user permission.</source>
        <translation>Неверные права пользователя.</translation>
    </message>
    <message>
        <source>Input user-level error.</source>
        <translation>Неверный уровень пользователя.</translation>
    </message>
    <message>
        <source>Without the permission of the user-level.</source>
        <translation>Нет прав для этого уровня пользователя.</translation>
    </message>
    <message>
        <source>The camera does not exist.</source>
        <translation>Камера не существует.</translation>
    </message>
    <message>
        <source>The device does not exist.</source>
        <translation>Устройство не существует.</translation>
    </message>
    <message>
        <source>Delete the snapshot file failed!</source>
        <translation>Не удалось удалить файл снимка!</translation>
    </message>
    <message>
        <source>Delete the download/clip file failed!</source>
        <translation>Не удалось удалить скачанный файл или фрагмент!</translation>
    </message>
    <message>
        <source>Need to stop playing.</source>
        <translation>Необходимо остановить воспроизведение.</translation>
    </message>
    <message>
        <source>Camera not available.</source>
        <translation>Камера недоступна.</translation>
    </message>
    <message>
        <source>DVR files lookup failure.</source>
        <translation>Ошибка поиска файлов на DVR.</translation>
    </message>
    <message>
        <source>NVR files lookup failure.</source>
        <translation>Ошибка поиска файлов на NVR.</translation>
    </message>
    <message>
        <source>NAS files lookup failure.</source>
        <translation>Ошибка поиска файлов на NAS.</translation>
    </message>
    <message>
        <source>No play files.</source>
        <translation>Нет файлов для воспроизведения.</translation>
    </message>
    <message>
        <source>The player is not initialized.</source>
        <translation>Проигрыватель не инициализирован.</translation>
    </message>
    <message>
        <source>Invalid input parameters of play.</source>
        <translation>Неверные входные параметры воспроизведения.</translation>
    </message>
    <message>
        <source>Did not start playing.</source>
        <translation>Воспроизведение не начато.</translation>
    </message>
    <message>
        <source>Clip failure.</source>
        <translation>Ошибка вырезки фрагмента.</translation>
    </message>
    <message>
        <source>Get stream failure.</source>
        <translation>Не удалось получить поток.</translation>
    </message>
    <message>
        <source>Download failure.</source>
        <translation>Ошибка скачивания.</translation>
    </message>
    <message>
        <source>Cannot find the file at this time.</source>
        <translation>Сейчас не удается найти файл.</translation>
    </message>
    <message>
        <source>Open file failed.</source>
        <translation>Не удалось открыть файл.</translation>
    </message>
    <message>
        <source>Init player failure.</source>
        <translation>Ошибка инициализации проигрывателя.</translation>
    </message>
    <message>
        <source>Camera disable or not exists.</source>
        <translation>Камера отключена или не существует.</translation>
    </message>
    <message>
        <source>Demuxa no resource.</source>
        <translation>Нет ресурсов демультиплексора.</translation>
    </message>
    <message>
        <source>Alarm Input dose not existed.</source>
        <translation>Тревожный вход не существует.</translation>
    </message>
    <message>
        <source>The user to cancel the operation.</source>
        <translation>Операция отменена пользователем.</translation>
    </message>
    <message>
        <source>Do not find the record label.</source>
        <translation>Метка записи не найдена.</translation>
    </message>
    <message>
        <source>Insert the record label failed.</source>
        <translation>Не удалось вставить метку записи.</translation>
    </message>
    <message>
        <source>Get Framedeck resource failed.</source>
        <translation>Не удалось получить ресурс Framedeck.</translation>
    </message>
    <message>
        <source>Smart files lookup failed.</source>
        <translation>Ошибка интеллектуального поиска файлов.</translation>
    </message>
    <message>
        <source>DVR device is offline.</source>
        <translation>Устройство DVR не в сети.</translation>
    </message>
    <message>
        <source>NVR device is offline.</source>
        <translation>Устройство NVR не в сети.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Неизвестная ошибка.</translation>
    </message>
    <message>
        <source>Preview module is not inited.</source>
        <translation>Модуль просмотра не инициализирован.</translation>
    </message>
    <message>
        <source>Stream has not been setted to preview module.</source>
        <translation>Поток не передан модулю просмотра.</translation>
    </message>
    <message>
        <source>The handle of the window is null.</source>
        <translation>Дескриптор окна пуст.</translation>
    </message>
    <message>
        <source>This window has been previewing.</source>
        <translation>В этом окне уже идет просмотр.</translation>
    </message>
    <message>
        <source>Channel or device is not exist.</source>
        <translation>Канал или устройство не существует.</translation>
    </message>
    <message>
        <source>Device is not login or the logining operation is failed.</source>
        <translation>Вход на устройство не выполнен или завершился ошибкой.</translation>
    </message>
    <message>
        <source>The address of device is error.</source>
        <translation>Неверный адрес устройства.</translation>
    </message>
    <message>
        <source>The head of stream data is error.</source>
        <translation>Неверный заголовок данных потока.</translation>
    </message>
    <message>
        <source>Finding the parameterof stream media is failed.</source>
        <translation>Не удалось найти параметры медиапотока.</translation>
    </message>
    <message>
        <source>Preview is started by channel mode.</source>
        <translation>Просмотр запущен в режиме канала.</translation>
    </message>
    <message>
        <source>Preview is started by stream mode.</source>
        <translation>Просмотр запущен в режиме потока.</translation>
    </message>
    <message>
        <source>Getting data from media device is failed.</source>
        <translation>Не удалось получить данные от медиаустройства.</translation>
    </message>
    <message>
        <source>The preview has not been started.</source>
        <translation>Просмотр не запущен.</translation>
    </message>
    <message>
        <source>The handle is error.</source>
        <translation>Неверный дескриптор.</translation>
    </message>
    <message>
        <source>The sound is playing.</source>
        <translation>Звук уже воспроизводится.</translation>
    </message>
    <message>
        <source>Starting play sound is failed.</source>
        <translation>Не удалось начать воспроизведение звука.</translation>
    </message>
    <message>
        <source>This stream has not been playing sound.</source>
        <translation>Для этого потока звук не воспроизводится.</translation>
    </message>
    <message>
        <source>Stopping playing sound failed.</source>
        <translation>Не удалось остановить воспроизведение звука.</translation>
    </message>
    <message>
        <source>Record has been started.</source>
        <translation>Запись уже начата.</translation>
    </message>
    <message>
        <source>Record has not been started.</source>
        <translation>Запись не начата.</translation>
    </message>
    <message>
        <source>This operation is not supported by stream media.</source>
        <translation>Эта операция не поддерживается медиапотоком.</translation>
    </message>
    <message>
        <source>The channel is unavailable.</source>
        <translation>Канал недоступен.</translation>
    </message>
    <message>
        <source>Do not get to the stream.</source>
        <translation>Не удалось получить поток.</translation>
    </message>
    <message>
        <source>Device does not have picture capability set.</source>
        <translation>Устройство не поддерживает снимки изображения.</translation>
    </message>
    <message>
        <source>Construct mail failed.</source>
        <translation>Не удалось сформировать письмо.</translation>
    </message>
    <message>
        <source>Add accessories failed.</source>
        <translation>Не удалось добавить вложения.</translation>
    </message>
    <message>
        <source>Send email failed.</source>
        <translation>Не удалось отправить e-mail.</translation>
    </message>
    <message>
        <source>The mail could not be built.</source>
        <translation>Не удалось сформировать письмо.</translation>
    </message>
    <message>
        <source>The mail server could not be reached or broke the connection.</source>
        <translation>Почтовый сервер недоступен или разорвал соединение.</translation>
    </message>
    <message>
        <source>No encrypted connection to the mail server could be set up.</source>
        <translation>Не удалось установить зашифрованное соединение с почтовым сервером.</translation>
    </message>
    <message>
        <source>The mail server&apos;s certificate was not accepted.</source>
        <translation>Сертификат почтового сервера не принят.</translation>
    </message>
    <message>
        <source>The mail server offers no encryption, so the password was not sent.</source>
        <translation>Почтовый сервер не поддерживает шифрование, поэтому пароль не отправлен.</translation>
    </message>
    <message>
        <source>The mail server refused the login.</source>
        <translation>Почтовый сервер отклонил вход.</translation>
    </message>
    <message>
        <source>The mail server refused the mail.</source>
        <translation>Почтовый сервер отклонил письмо.</translation>
    </message>
    <message>
        <source>The mail server did not answer in time.</source>
        <translation>Почтовый сервер не ответил вовремя.</translation>
    </message>
    <message>
        <source>The sending was cancelled.</source>
        <translation>Отправка отменена.</translation>
    </message>
    <message>
        <source>The mail server answered: %1</source>
        <translation>Почтовый сервер ответил: %1</translation>
    </message>
    <message>
        <source>The mail could not be sent.</source>
        <translation>Не удалось отправить письмо.</translation>
    </message>
    <message>
        <source>Input parameter is invalid.</source>
        <translation>Неверный входной параметр.</translation>
    </message>
    <message>
        <source>Allocate memory failed.</source>
        <translation>Не удалось выделить память.</translation>
    </message>
    <message>
        <source>Open the file failed.</source>
        <translation>Не удалось открыть файл.</translation>
    </message>
    <message>
        <source>Create thread or event failed.</source>
        <translation>Не удалось создать поток выполнения или событие.</translation>
    </message>
    <message>
        <source>The file data is unknown.</source>
        <translation>Неизвестные данные файла.</translation>
    </message>
    <message>
        <source>The number of registration connections or the number of  preview connections exceeds the maximum number of SDK supports.</source>
        <translation>Число подключений регистрации или просмотра превышает максимум, поддерживаемый SDK.</translation>
    </message>
    <message>
        <source>Read file failed.</source>
        <translation>Не удалось прочитать файл.</translation>
    </message>
    <message>
        <source>Get file information failed.</source>
        <translation>Не удалось получить сведения о файле.</translation>
    </message>
    <message>
        <source>No matching file found.</source>
        <translation>Подходящий файл не найден.</translation>
    </message>
    <message>
        <source>Can&apos;t move to the specified position.</source>
        <translation>Невозможно перейти в указанную позицию.</translation>
    </message>
    <message>
        <source>Get stream size failed.</source>
        <translation>Не удалось получить размер потока.</translation>
    </message>
    <message>
        <source>Get stream header failed.</source>
        <translation>Не удалось получить заголовок потока.</translation>
    </message>
    <message>
        <source>File dir error.</source>
        <translation>Ошибка папки файла.</translation>
    </message>
    <message>
        <source>No support version.</source>
        <translation>Версия не поддерживается.</translation>
    </message>
    <message>
        <source>Stream media server init loading error.</source>
        <translation>Ошибка загрузки при инициализации медиасервера.</translation>
    </message>
    <message>
        <source>Stream media server error.</source>
        <translation>Ошибка медиасервера.</translation>
    </message>
    <message>
        <source>The session is ended.</source>
        <translation>Сеанс завершен.</translation>
    </message>
    <message>
        <source>The query sql is error.</source>
        <translation>Ошибка SQL-запроса.</translation>
    </message>
    <message>
        <source>The database is locked.</source>
        <translation>База данных заблокирована.</translation>
    </message>
    <message>
        <source>Database error.</source>
        <translation>Ошибка базы данных.</translation>
    </message>
    <message>
        <source>Reboot stream media server failed.</source>
        <translation>Не удалось перезагрузить медиасервер.</translation>
    </message>
    <message>
        <source>Get steam media server status failed.</source>
        <translation>Не удалось получить состояние медиасервера.</translation>
    </message>
    <message>
        <source>Network error.</source>
        <translation>Ошибка сети.</translation>
    </message>
    <message>
        <source>Create an index management object error.</source>
        <translation>Ошибка создания объекта управления индексом.</translation>
    </message>
    <message>
        <source>The index management object initialization error.</source>
        <translation>Ошибка инициализации объекта управления индексом.</translation>
    </message>
    <message>
        <source>Need to repair the index.</source>
        <translation>Требуется восстановление индекса.</translation>
    </message>
    <message>
        <source>Disk detection of thread creation error.</source>
        <translation>Ошибка создания потока проверки диска.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Диск заполнен.</translation>
    </message>
    <message>
        <source>Not initialized.</source>
        <translation>Не инициализировано.</translation>
    </message>
    <message>
        <source>Frame analysis library error.</source>
        <translation>Ошибка библиотеки анализа кадров.</translation>
    </message>
    <message>
        <source>Video channel in the video.</source>
        <translation>Видеоканал в видео.</translation>
    </message>
    <message>
        <source>Video file operation error.</source>
        <translation>Ошибка операции с видеофайлом.</translation>
    </message>
    <message>
        <source>Parameters are incorrect.</source>
        <translation>Неверные параметры.</translation>
    </message>
    <message>
        <source>This name already exist.</source>
        <translation>Это имя уже существует.</translation>
    </message>
    <message>
        <source>The space of hard drive is not enough.</source>
        <translation>Недостаточно места на жестком диске.</translation>
    </message>
    <message>
        <source>Get hard device information failed.</source>
        <translation>Не удалось получить сведения о жестком диске устройства.</translation>
    </message>
    <message>
        <source>Can not get enable decode channel!</source>
        <translation>Не удалось получить доступный канал декодирования!</translation>
    </message>
    <message>
        <source>Some errors occur in Database module</source>
        <translation>Ошибки в модуле базы данных</translation>
    </message>
    <message>
        <source>Some errors occur in Information Manager module</source>
        <translation>Ошибки в модуле управления сведениями</translation>
    </message>
    <message>
        <source>Some errors occur in Playback module</source>
        <translation>Ошибки в модуле воспроизведения</translation>
    </message>
    <message>
        <source>Some errors occur in Preview module</source>
        <translation>Ошибки в модуле просмотра</translation>
    </message>
    <message>
        <source>Some errors occur in Tvwall module</source>
        <translation>Ошибки в модуле видеостены</translation>
    </message>
    <message>
        <source>Some errors occur in Email module</source>
        <translation>Ошибки в модуле e-mail</translation>
    </message>
    <message>
        <source>Some errors occur in record module</source>
        <translation>Ошибки в модуле записи</translation>
    </message>
    <message>
        <source>Error code is %1.</source>
        <translation>Код ошибки: %1.</translation>
    </message>
    <message>
        <source>Username and password error. Please check the username or password.</source>
        <translation>Неверное имя пользователя или пароль. Проверьте имя пользователя и пароль.</translation>
    </message>
    <message>
        <source>No privilege. The registered user has no permission to perform the current operation of the device.</source>
        <translation>Нет прав. У зарегистрированного пользователя нет прав на выполнение этой операции на устройстве.</translation>
    </message>
    <message>
        <source>SDK is uninitialized. Please call the DLK_Init() interface before calling other interfaces.</source>
        <translation>SDK не инициализирован. Вызовите DLK_Init() перед другими функциями.</translation>
    </message>
    <message>
        <source>Channel number error. The device doesn&apos;t have corresponded channel, or this channel has been disabled.</source>
        <translation>Неверный номер канала. У устройства нет такого канала, или канал отключен.</translation>
    </message>
    <message>
        <source>The number of users connected to the device exceeds the maximum.</source>
        <translation>Число пользователей, подключенных к устройству, превышает максимум.</translation>
    </message>
    <message>
        <source>Version not match between SDK and device.</source>
        <translation>Версии SDK и устройства не совпадают.</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>Не удалось подключиться к устройству.</translation>
    </message>
    <message>
        <source>Failed to send data to the device.</source>
        <translation>Не удалось отправить данные на устройство.</translation>
    </message>
    <message>
        <source>Failed to receive the data from the device.</source>
        <translation>Не удалось получить данные от устройства.</translation>
    </message>
    <message>
        <source>Due to a busy device or network, response to the request timeout.</source>
        <translation>Устройство или сеть заняты, истекло время ожидания ответа.</translation>
    </message>
    <message>
        <source>The data transmitted is incorrect. The data send to equipment or received from the device error.</source>
        <translation>Переданы неверные данные. Ошибка данных, отправленных на устройство или полученных от него.</translation>
    </message>
    <message>
        <source>The called order error.</source>
        <translation>Неверный порядок вызовов.</translation>
    </message>
    <message>
        <source>Device command time out.</source>
        <translation>Истекло время выполнения команды устройством.</translation>
    </message>
    <message>
        <source>Serial port number error. When send data to the serial port, the specified serial port does not exist.</source>
        <translation>Неверный номер последовательного порта. Указанный последовательный порт не существует.</translation>
    </message>
    <message>
        <source>Alarm port number error.</source>
        <translation>Неверный номер порта тревоги.</translation>
    </message>
    <message>
        <source>Parameter error.</source>
        <translation>Ошибка параметра.</translation>
    </message>
    <message>
        <source>Channel is in error status.</source>
        <translation>Канал в состоянии ошибки.</translation>
    </message>
    <message>
        <source>There is no hard disk.</source>
        <translation>Нет жесткого диска.</translation>
    </message>
    <message>
        <source>HDD number error. The HDD number does not exist when format the HDD.</source>
        <translation>Неверный номер HDD. HDD с таким номером для форматирования не существует.</translation>
    </message>
    <message>
        <source>Device hark disk is full.</source>
        <translation>Жесткий диск устройства заполнен.</translation>
    </message>
    <message>
        <source>Device HDD error.</source>
        <translation>Ошибка HDD устройства.</translation>
    </message>
    <message>
        <source>Device doesn&apos;t support this function.</source>
        <translation>Устройство не поддерживает эту функцию.</translation>
    </message>
    <message>
        <source>Device is busy. Multi-decoder-dedicated.</source>
        <translation>Устройство занято (используется как многоканальный декодер).</translation>
    </message>
    <message>
        <source>Failed to modify in the device.</source>
        <translation>Не удалось изменить на устройстве.</translation>
    </message>
    <message>
        <source>The password inputting format is not correct.</source>
        <translation>Неверный формат пароля.</translation>
    </message>
    <message>
        <source>Hard disk is formatting, operation cannot be done.</source>
        <translation>Идет форматирование жесткого диска, операция невозможна.</translation>
    </message>
    <message>
        <source>Resources allocation error. Device&apos;s memory may be not enough.</source>
        <translation>Ошибка выделения ресурсов. Возможно, на устройстве недостаточно памяти.</translation>
    </message>
    <message>
        <source>Device operation failed.</source>
        <translation>Ошибка операции устройства.</translation>
    </message>
    <message>
        <source>The software failed to capture voice or open audio output while doing voice talk or voice broadcasting.</source>
        <translation>Программе не удалось захватить звук или открыть аудиовыход при голосовой связи или голосовой трансляции.</translation>
    </message>
    <message>
        <source>Device is doing voice talk  with other client software.</source>
        <translation>Устройство ведет голосовую связь с другим клиентом.</translation>
    </message>
    <message>
        <source>Time input is not correct.</source>
        <translation>Неверно введено время.</translation>
    </message>
    <message>
        <source>There is no appointed file when playback.</source>
        <translation>Нет указанного файла для воспроизведения.</translation>
    </message>
    <message>
        <source>Failed to create a file.</source>
        <translation>Не удалось создать файл.</translation>
    </message>
    <message>
        <source>Failed to open a file.</source>
        <translation>Не удалось открыть файл.</translation>
    </message>
    <message>
        <source>The last operation is not finished.</source>
        <translation>Предыдущая операция не завершена.</translation>
    </message>
    <message>
        <source>Failed to get the current play time.</source>
        <translation>Не удалось получить текущее время воспроизведения.</translation>
    </message>
    <message>
        <source>Failed to play.</source>
        <translation>Ошибка воспроизведения.</translation>
    </message>
    <message>
        <source>The file input format is not correct.</source>
        <translation>Неверный формат входного файла.</translation>
    </message>
    <message>
        <source>The path is error.</source>
        <translation>Неверный путь.</translation>
    </message>
    <message>
        <source>Resources allocation error. PC&apos;s memory may be not enough.</source>
        <translation>Ошибка выделения ресурсов. Возможно, на ПК недостаточно памяти.</translation>
    </message>
    <message>
        <source>Sound card mode error. The audio play mode in use does not match the one in configuration.</source>
        <translation>Ошибка режима звуковой карты. Текущий режим воспроизведения звука не совпадает с настроенным.</translation>
    </message>
    <message>
        <source>Buffer is not enough.</source>
        <translation>Недостаточно буфера.</translation>
    </message>
    <message>
        <source>Failed to establish socket.</source>
        <translation>Не удалось создать сокет.</translation>
    </message>
    <message>
        <source>Failed to set socket.</source>
        <translation>Не удалось настроить сокет.</translation>
    </message>
    <message>
        <source>The user does not exist. Registered User ID has written off or not available.</source>
        <translation>Пользователь не существует. ID зарегистрированного пользователя удален или недоступен.</translation>
    </message>
    <message>
        <source>Failed to write on the device&apos;s flash during upgrade.</source>
        <translation>Не удалось записать во флеш-память устройства при обновлении.</translation>
    </message>
    <message>
        <source>Failed to upgrade device.</source>
        <translation>Не удалось обновить устройство.</translation>
    </message>
    <message>
        <source>The decode card is initialed.</source>
        <translation>Плата декодирования инициализирована.</translation>
    </message>
    <message>
        <source>The number of login users has reached the maximum number.</source>
        <translation>Число пользователей, выполнивших вход, достигло максимума.</translation>
    </message>
    <message>
        <source>Failed to get the local PC&apos;s IP or MAC.</source>
        <translation>Не удалось получить IP или MAC локального ПК.</translation>
    </message>
    <message>
        <source>The channel of the device did not start coding.</source>
        <translation>Канал устройства не начал кодирование.</translation>
    </message>
    <message>
        <source>IP address does not match.</source>
        <translation>IP-адрес не совпадает.</translation>
    </message>
    <message>
        <source>MAC address does not match.</source>
        <translation>MAC-адрес не совпадает.</translation>
    </message>
    <message>
        <source>Language mismatch. Language of the firmware does not match the language of the device.</source>
        <translation>Несовпадение языка. Язык прошивки не совпадает с языком устройства.</translation>
    </message>
    <message>
        <source>The number of play channel has reached the maximum number.</source>
        <translation>Число каналов воспроизведения достигло максимума.</translation>
    </message>
    <message>
        <source>There is no enough space to backup file.</source>
        <translation>Недостаточно места для резервной копии файла.</translation>
    </message>
    <message>
        <source>There is no backup device.</source>
        <translation>Нет устройства резервного копирования.</translation>
    </message>
    <message>
        <source>The bits of picture does not match.</source>
        <translation>Разрядность изображения не совпадает.</translation>
    </message>
    <message>
        <source>The dimension is over 128*256.</source>
        <translation>Размеры превышают 128*256.</translation>
    </message>
    <message>
        <source>The size of picture is over 100K.</source>
        <translation>Размер изображения превышает 100 КБ.</translation>
    </message>
    <message>
        <source>Failed to load to the current directory Player SDK.</source>
        <translation>Не удалось загрузить Player SDK из текущей папки.</translation>
    </message>
    <message>
        <source>Failed to load Cardkit.</source>
        <translation>Не удалось загрузить Cardkit.</translation>
    </message>
    <message>
        <source>Sound card is used exclusively by other application.</source>
        <translation>Звуковая карта занята другим приложением.</translation>
    </message>
    <message>
        <source>Failed to join the multicast group.</source>
        <translation>Не удалось присоединиться к группе многоадресной рассылки.</translation>
    </message>
    <message>
        <source>Failed to create log file.</source>
        <translation>Не удалось создать файл журнала.</translation>
    </message>
    <message>
        <source>Failed to bind socket.</source>
        <translation>Не удалось привязать сокет.</translation>
    </message>
    <message>
        <source>Socket is closed.</source>
        <translation>Сокет закрыт.</translation>
    </message>
    <message>
        <source>The user ID is operating.</source>
        <translation>ID пользователя уже выполняет операцию.</translation>
    </message>
    <message>
        <source>Failed to listen.</source>
        <translation>Не удалось начать прослушивание.</translation>
    </message>
    <message>
        <source>SDK program exception.</source>
        <translation>Сбой программы SDK.</translation>
    </message>
    <message>
        <source>Write file failed.</source>
        <translation>Не удалось записать файл.</translation>
    </message>
    <message>
        <source>Formating read-only HDD is forbidden.</source>
        <translation>Форматирование HDD только для чтения запрещено.</translation>
    </message>
    <message>
        <source>There exist a user with the same name as in the remote user configuration structures.</source>
        <translation>В конфигурации удаленных пользователей есть пользователь с таким же именем.</translation>
    </message>
    <message>
        <source>Device model does not match when importing parameters.</source>
        <translation>Модель устройства не совпадает при импорте параметров.</translation>
    </message>
    <message>
        <source>The language does not match when importing parameters.</source>
        <translation>Язык не совпадает при импорте параметров.</translation>
    </message>
    <message>
        <source>The software version does not match when importing parameter.</source>
        <translation>Версия ПО не совпадает при импорте параметров.</translation>
    </message>
    <message>
        <source>IP channel isn&apos;t online when previewing.</source>
        <translation>IP-канал не в сети во время просмотра.</translation>
    </message>
    <message>
        <source>This record file insert the record label to limit.</source>
        <translation>Для этого файла записи достигнут предел меток записи.</translation>
    </message>
    <message>
        <source>Existing name.</source>
        <translation>Имя уже существует.</translation>
    </message>
    <message>
        <source>Number of arrays has reached its limit.</source>
        <translation>Число массивов достигло предела.</translation>
    </message>
    <message>
        <source>Number of virtual disks has reached its limit.</source>
        <translation>Число виртуальных дисков достигло предела.</translation>
    </message>
    <message>
        <source>Virtual disk slot is full.</source>
        <translation>Слоты виртуальных дисков заполнены.</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is with error status.</source>
        <translation>Физический диск для перестроения массива в состоянии ошибки.</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is specified as spare drive.</source>
        <translation>Физический диск для перестроения массива назначен резервным.</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is not idle.</source>
        <translation>Физический диск для перестроения массива занят.</translation>
    </message>
    <message>
        <source>Unable to migrate from the current array type to the new array type.</source>
        <translation>Невозможна миграция с текущего типа массива на новый тип массива.</translation>
    </message>
    <message>
        <source>The migration operation has been paused.</source>
        <translation>Миграция приостановлена.</translation>
    </message>
    <message>
        <source>The migration operation has been canceled.</source>
        <translation>Миграция отменена.</translation>
    </message>
    <message>
        <source>Operation failed! Please delete the virtual disk existed in the array first.</source>
        <translation>Операция не выполнена! Сначала удалите виртуальный диск в массиве.</translation>
    </message>
    <message>
        <source>Target physical disk is part of the virtual disk and is functional.</source>
        <translation>Целевой физический диск входит в работающий виртуальный диск.</translation>
    </message>
    <message>
        <source>Specified physical disk is assigned to a virtual disk.</source>
        <translation>Указанный физический диск назначен виртуальному диску.</translation>
    </message>
    <message>
        <source>Number of physical disks doesn&apos;t fit the specified RAID level.</source>
        <translation>Число физических дисков не соответствует указанному уровню RAID.</translation>
    </message>
    <message>
        <source>Specified virtual disk is functional.</source>
        <translation>Указанный виртуальный диск работает.</translation>
    </message>
    <message>
        <source>BGA is running.</source>
        <translation>Выполняется фоновая инициализация (BGA).</translation>
    </message>
    <message>
        <source>Can not create virtual disk with ATAPI drive.</source>
        <translation>Нельзя создать виртуальный диск на приводе ATAPI.</translation>
    </message>
    <message>
        <source>Migration is not necessary.</source>
        <translation>Миграция не требуется.</translation>
    </message>
    <message>
        <source>Physical disks are not of the same type.</source>
        <translation>Физические диски разного типа.</translation>
    </message>
    <message>
        <source>No virtual disk exist on the specified array.</source>
        <translation>В указанном массиве нет виртуальных дисков.</translation>
    </message>
    <message>
        <source>Disk space is too small to be assigned as spare drive.</source>
        <translation>Диск слишком мал для назначения резервным.</translation>
    </message>
    <message>
        <source>Disk is already assigned as a spare drive for an array.</source>
        <translation>Диск уже назначен резервным для массива.</translation>
    </message>
    <message>
        <source>Disk is missing from an array.</source>
        <translation>Диск отсутствует в массиве.</translation>
    </message>
    <message>
        <source>The name is empty.</source>
        <translation>Имя пустое.</translation>
    </message>
    <message>
        <source>Parameters Error.</source>
        <translation>Ошибка параметров.</translation>
    </message>
    <message>
        <source>The physical disk is not available.</source>
        <translation>Физический диск недоступен.</translation>
    </message>
    <message>
        <source>The array is not available.</source>
        <translation>Массив недоступен.</translation>
    </message>
    <message>
        <source>The physical disk number is wrong.</source>
        <translation>Неверный номер физического диска.</translation>
    </message>
    <message>
        <source>The size of virtual disk is too small.</source>
        <translation>Размер виртуального диска слишком мал.</translation>
    </message>
    <message>
        <source>Not existed.</source>
        <translation>Не существует.</translation>
    </message>
    <message>
        <source>The operation is not valid.</source>
        <translation>Недопустимая операция.</translation>
    </message>
    <message>
        <source>The array doesn&apos;t work in normal status.</source>
        <translation>Массив работает не в нормальном состоянии.</translation>
    </message>
    <message>
        <source>The device node of the virtual disk doesn&apos;t exist.</source>
        <translation>Узел устройства виртуального диска не существует.</translation>
    </message>
    <message>
        <source>No more slot can be added.</source>
        <translation>Больше нельзя добавить слоты.</translation>
    </message>
    <message>
        <source>No virtual disk for the array.</source>
        <translation>Для массива нет виртуального диска.</translation>
    </message>
    <message>
        <source>Invalid slot for the virtual disk.</source>
        <translation>Неверный слот виртуального диска.</translation>
    </message>
    <message>
        <source>No enough space.</source>
        <translation>Недостаточно места.</translation>
    </message>
    <message>
        <source>Only the array in the normal status can be moved.</source>
        <translation>Перемещать можно только массив в нормальном состоянии.</translation>
    </message>
    <message>
        <source>Disk re-scanning or safe removing.</source>
        <translation>Идет повторное сканирование или безопасное извлечение диска.</translation>
    </message>
    <message>
        <source>The array with size bigger than 16T is not supported.</source>
        <translation>Массивы больше 16 ТБ не поддерживаются.</translation>
    </message>
    <message>
        <source>Not enough permissions.</source>
        <translation>Недостаточно прав.</translation>
    </message>
    <message>
        <source>Super User</source>
        <translation>Суперпользователь</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Администратор</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Оператор</translation>
    </message>
    <message>
        <source>Cannot find the user manual.</source>
        <translation>Руководство пользователя не найдено.</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>Вход пользователя</translation>
    </message>
    <message>
        <source>Database is being upgraded.</source>
        <translation>Идет обновление базы данных.</translation>
    </message>
    <message>
        <source>Vantic</source>
        <translation>Vantic</translation>
    </message>
    <message>
        <source>Client is already running.</source>
        <translation>Клиент уже запущен.</translation>
    </message>
    <message>
        <source>Display resolution less than 1024*768,are you sure to start the program?</source>
        <translation>Разрешение экрана меньше 1024*768. Все равно запустить программу?</translation>
    </message>
    <message>
        <source>User Logout</source>
        <translation>Выход пользователя</translation>
    </message>
    <message>
        <source>Initializing parameters,Please wait...</source>
        <translation>Инициализация параметров, подождите...</translation>
    </message>
    <message>
        <source>Restore State...</source>
        <translation>Восстановление состояния...</translation>
    </message>
    <message>
        <source>Database disk image is malformed, try to repair.</source>
        <translation>Образ диска базы данных поврежден, попытка восстановления.</translation>
    </message>
    <message>
        <source>Take effect after reboot.</source>
        <translation>Вступит в силу после перезапуска.</translation>
    </message>
    <message>
        <source>No email privilege.</source>
        <translation>Нет прав на e-mail.</translation>
    </message>
    <message>
        <source>Remote Capture</source>
        <translation>Удаленный снимок</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>Удаленный запуск записи</translation>
    </message>
    <message>
        <source>Remote Stop Recording</source>
        <translation>Удаленная остановка записи</translation>
    </message>
    <message>
        <source>Only support the Remote Recording Files query within one day period.</source>
        <translation>Поиск файлов записи на устройстве возможен только в пределах одних суток.</translation>
    </message>
    <message>
        <source>Device not support NTP config.</source>
        <translation>Устройство не поддерживает настройку NTP.</translation>
    </message>
    <message>
        <source>Device not support Email config.</source>
        <translation>Устройство не поддерживает настройку e-mail.</translation>
    </message>
    <message>
        <source>Device not support DDNS config.</source>
        <translation>Устройство не поддерживает настройку DDNS.</translation>
    </message>
    <message>
        <source>Device not support Wifi config.</source>
        <translation>Устройство не поддерживает настройку Wi-Fi.</translation>
    </message>
    <message>
        <source>Device not support Ftp config.</source>
        <translation>Устройство не поддерживает настройку FTP.</translation>
    </message>
    <message>
        <source>Device not support SNMP config.</source>
        <translation>Устройство не поддерживает настройку SNMP.</translation>
    </message>
    <message>
        <source>General Param Configuration</source>
        <translation>Настройка общих параметров</translation>
    </message>
    <message>
        <source>Scale Param Configuration</source>
        <translation>Настройка параметров масштаба</translation>
    </message>
    <message>
        <source>Synchronous Param Configuration</source>
        <translation>Настройка параметров синхронизации</translation>
    </message>
    <message>
        <source>Menu Output Mode Param Configuration</source>
        <translation>Настройка режима вывода меню</translation>
    </message>
    <message>
        <source>Channel Param Configuration</source>
        <translation>Настройка параметров каналов</translation>
    </message>
    <message>
        <source>Net Param Configuration</source>
        <translation>Настройка параметров сети</translation>
    </message>
    <message>
        <source>NTP Param Configuration</source>
        <translation>Настройка параметров NTP</translation>
    </message>
    <message>
        <source>Email Param Configuration</source>
        <translation>Настройка параметров e-mail</translation>
    </message>
    <message>
        <source>DDNS Param Configuration</source>
        <translation>Настройка параметров DDNS</translation>
    </message>
    <message>
        <source>WIFI Param Configuration</source>
        <translation>Настройка параметров Wi-Fi</translation>
    </message>
    <message>
        <source>RTSP Param Configuration</source>
        <translation>Настройка параметров RTSP</translation>
    </message>
    <message>
        <source>Alarm Out Param Configuration</source>
        <translation>Настройка тревожных выходов</translation>
    </message>
    <message>
        <source>Alarm Out Holiday Param Configuration</source>
        <translation>Настройка праздников тревожных выходов</translation>
    </message>
    <message>
        <source>Alarm In Param Configuration</source>
        <translation>Настройка тревожных входов</translation>
    </message>
    <message>
        <source>Alarm In Holiday Param Configuration</source>
        <translation>Настройка праздников тревожных входов</translation>
    </message>
    <message>
        <source>User Param Configuration</source>
        <translation>Настройка параметров пользователей</translation>
    </message>
    <message>
        <source>HDD Param Configuration</source>
        <translation>Настройка параметров HDD</translation>
    </message>
    <message>
        <source>NFS Param Configuration</source>
        <translation>Настройка параметров NFS</translation>
    </message>
    <message>
        <source>HDD Group Param Configuration</source>
        <translation>Настройка групп HDD</translation>
    </message>
    <message>
        <source>HDD Quota Configuration</source>
        <translation>Настройка квот HDD</translation>
    </message>
    <message>
        <source>Exception Param Configuration</source>
        <translation>Настройка параметров сбоев</translation>
    </message>
    <message>
        <source>Holiday Param Configuration</source>
        <translation>Настройка праздников</translation>
    </message>
    <message>
        <source>Other Param Configuration</source>
        <translation>Настройка прочих параметров</translation>
    </message>
    <message>
        <source>Zero Channel Param Configuration</source>
        <translation>Настройка нулевого канала</translation>
    </message>
    <message>
        <source>Remote File Query</source>
        <translation>Поиск файлов на устройстве</translation>
    </message>
    <message>
        <source>Remote SnapshotFile Query</source>
        <translation>Поиск файлов снимков на устройстве</translation>
    </message>
    <message>
        <source>No Import Configuration File privilege.</source>
        <translation>Нет прав на импорт файла конфигурации.</translation>
    </message>
    <message>
        <source>No Export Configuration File privilege.</source>
        <translation>Нет прав на экспорт файла конфигурации.</translation>
    </message>
    <message>
        <source>User number already achieved maximum.</source>
        <translation>Достигнуто максимальное число пользователей.</translation>
    </message>
    <message>
        <source>Can not delete administrator.</source>
        <translation>Нельзя удалить администратора.</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Заблокирован</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Разблокирован</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Тревожный вход</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Тревожный выход</translation>
    </message>
    <message>
        <source>Motion Detection Starts</source>
        <translation>Начало движения</translation>
    </message>
    <message>
        <source>Motion Detection Stops</source>
        <translation>Конец движения</translation>
    </message>
    <message>
        <source>Video Tampering Starts</source>
        <translation>Начало саботажа видео</translation>
    </message>
    <message>
        <source>Video Tampering Stops</source>
        <translation>Конец саботажа видео</translation>
    </message>
    <message>
        <source>VCA Alarm Starts</source>
        <translation>Начало тревоги видеоаналитики</translation>
    </message>
    <message>
        <source>VCA Alarm Stops</source>
        <translation>Конец тревоги видеоаналитики</translation>
    </message>
    <message>
        <source>ITS Alarm Starts</source>
        <translation>Начало тревоги ITS</translation>
    </message>
    <message>
        <source>ITS Alarm Stops</source>
        <translation>Конец тревоги ITS</translation>
    </message>
    <message>
        <source>Wireless Alarm Starts</source>
        <translation>Начало беспроводной тревоги</translation>
    </message>
    <message>
        <source>Wireless Alarm Stops</source>
        <translation>Конец беспроводной тревоги</translation>
    </message>
    <message>
        <source>Pir Alarm Starts</source>
        <translation>Начало тревоги PIR</translation>
    </message>
    <message>
        <source>Pir Alarm Stops</source>
        <translation>Конец тревоги PIR</translation>
    </message>
    <message>
        <source>Emergency Alarm Starts</source>
        <translation>Начало экстренной тревоги</translation>
    </message>
    <message>
        <source>Emergency Alarm Stops</source>
        <translation>Конец экстренной тревоги</translation>
    </message>
    <message>
        <source>IP Channel Alarm Starts</source>
        <translation>Начало тревоги IP-канала</translation>
    </message>
    <message>
        <source>IP Channel Alarm Stops</source>
        <translation>Конец тревоги IP-канала</translation>
    </message>
    <message>
        <source>Intelligent Device Exception</source>
        <translation>Сбой интеллектуального устройства</translation>
    </message>
    <message>
        <source>Custom Device Operation</source>
        <translation>Пользовательская операция устройства</translation>
    </message>
    <message>
        <source>Video Lost</source>
        <translation>Потеря видео</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>Несанкционированный доступ</translation>
    </message>
    <message>
        <source>HDD Full</source>
        <translation>HDD заполнен</translation>
    </message>
    <message>
        <source>HDD Fault</source>
        <translation>Неисправность HDD</translation>
    </message>
    <message>
        <source>DCD Lost</source>
        <translation>Потеря DCD</translation>
    </message>
    <message>
        <source>IP Address Conflict</source>
        <translation>Конфликт IP-адресов</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>Обрыв сети</translation>
    </message>
    <message>
        <source>Record Fault</source>
        <translation>Ошибка записи</translation>
    </message>
    <message>
        <source>IPC Link Disconnect</source>
        <translation>Обрыв связи с IPC</translation>
    </message>
    <message>
        <source>Video Input Exception</source>
        <translation>Сбой видеовхода</translation>
    </message>
    <message>
        <source>IPC Address Conflict</source>
        <translation>Конфликт адресов IPC</translation>
    </message>
    <message>
        <source>Capture Error</source>
        <translation>Ошибка захвата</translation>
    </message>
    <message>
        <source>Video Out Standard Mismatch</source>
        <translation>Несовпадение стандарта видеовыхода</translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch</source>
        <translation>Несовпадение разрешения входа и записи</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Включение</translation>
    </message>
    <message>
        <source>Trun Off</source>
        <translation>Выключение</translation>
    </message>
    <message>
        <source>Illegal Shutdown</source>
        <translation>Некорректное выключение</translation>
    </message>
    <message>
        <source>Local Reboot Device</source>
        <translation>Локальная перезагрузка устройства</translation>
    </message>
    <message>
        <source>Local Login</source>
        <translation>Локальный вход</translation>
    </message>
    <message>
        <source>Local Logout</source>
        <translation>Локальный выход</translation>
    </message>
    <message>
        <source>Local Settings</source>
        <translation>Локальная настройка</translation>
    </message>
    <message>
        <source>Local Playback by File</source>
        <translation>Локальное воспроизведение по файлу</translation>
    </message>
    <message>
        <source>Local Playback by Time</source>
        <translation>Локальное воспроизведение по времени</translation>
    </message>
    <message>
        <source>Local Start Recording</source>
        <translation>Локальный запуск записи</translation>
    </message>
    <message>
        <source>Local Stop Recording</source>
        <translation>Локальная остановка записи</translation>
    </message>
    <message>
        <source>Local PTZ Control</source>
        <translation>Локальное управление PTZ</translation>
    </message>
    <message>
        <source>Local Preview</source>
        <translation>Локальный просмотр</translation>
    </message>
    <message>
        <source>Local Configuration Time</source>
        <translation>Локальная настройка времени</translation>
    </message>
    <message>
        <source>Local Upgrade</source>
        <translation>Локальное обновление</translation>
    </message>
    <message>
        <source>Local Export Recording Files</source>
        <translation>Локальный экспорт файлов записи</translation>
    </message>
    <message>
        <source>Local Formating HDD</source>
        <translation>Локальное форматирование HDD</translation>
    </message>
    <message>
        <source>Local Export Config File</source>
        <translation>Локальный экспорт файла конфигурации</translation>
    </message>
    <message>
        <source>Local Import Config File</source>
        <translation>Локальный импорт файла конфигурации</translation>
    </message>
    <message>
        <source>Local Backup File</source>
        <translation>Локальное резервное копирование файла</translation>
    </message>
    <message>
        <source>Local Lock Recording Files</source>
        <translation>Локальная блокировка файлов записи</translation>
    </message>
    <message>
        <source>Local Unlock Recording Files</source>
        <translation>Локальная разблокировка файлов записи</translation>
    </message>
    <message>
        <source>Manually Clear and Trigger Alarm Locally</source>
        <translation>Локальный ручной сброс и запуск тревоги</translation>
    </message>
    <message>
        <source>Local Add IPC</source>
        <translation>Локальное добавление IPC</translation>
    </message>
    <message>
        <source>Local Delete IPC</source>
        <translation>Локальное удаление IPC</translation>
    </message>
    <message>
        <source>Local Configure IPC</source>
        <translation>Локальная настройка IPC</translation>
    </message>
    <message>
        <source>Local Start Backup</source>
        <translation>Локальный запуск резервного копирования</translation>
    </message>
    <message>
        <source>Local Stop Backup</source>
        <translation>Локальная остановка резервного копирования</translation>
    </message>
    <message>
        <source>Local Backup Start Time</source>
        <translation>Время начала локального резервного копирования</translation>
    </message>
    <message>
        <source>Local Backup End Time</source>
        <translation>Время окончания локального резервного копирования</translation>
    </message>
    <message>
        <source>Add Local Net Disk</source>
        <translation>Локальное добавление сетевого диска</translation>
    </message>
    <message>
        <source>Delete Local Net Disk</source>
        <translation>Локальное удаление сетевого диска</translation>
    </message>
    <message>
        <source>Configure Local Net Disk</source>
        <translation>Локальная настройка сетевого диска</translation>
    </message>
    <message>
        <source>Local Operation: Restore Password</source>
        <translation>Локальная операция: восстановление пароля</translation>
    </message>
    <message>
        <source>Remote Login</source>
        <translation>Удаленный вход</translation>
    </message>
    <message>
        <source>Remote Logout</source>
        <translation>Удаленный выход</translation>
    </message>
    <message>
        <source>Stop Start Recording</source>
        <translation>Остановка начатой записи</translation>
    </message>
    <message>
        <source>Establish Transparent Channel</source>
        <translation>Открытие прозрачного канала</translation>
    </message>
    <message>
        <source>Disconnect Transparent Channel</source>
        <translation>Закрытие прозрачного канала</translation>
    </message>
    <message>
        <source>Get Parameters Remotely</source>
        <translation>Удаленное получение параметров</translation>
    </message>
    <message>
        <source>Set Parameters Remotely</source>
        <translation>Удаленная установка параметров</translation>
    </message>
    <message>
        <source>Get Status Remotely</source>
        <translation>Удаленное получение состояния</translation>
    </message>
    <message>
        <source>Arm Software Remotely</source>
        <translation>Удаленная постановка на охрану</translation>
    </message>
    <message>
        <source>Disarm Software Remotely</source>
        <translation>Удаленное снятие с охраны</translation>
    </message>
    <message>
        <source>Remote Reboot</source>
        <translation>Удаленная перезагрузка</translation>
    </message>
    <message>
        <source>Voice Talking Starts</source>
        <translation>Начало голосовой связи</translation>
    </message>
    <message>
        <source>Voice Talking Ends</source>
        <translation>Конец голосовой связи</translation>
    </message>
    <message>
        <source>Remote Upgrade</source>
        <translation>Удаленное обновление</translation>
    </message>
    <message>
        <source>Playback by File Remotely</source>
        <translation>Удаленное воспроизведение по файлу</translation>
    </message>
    <message>
        <source>Playback by Time Remotely</source>
        <translation>Удаленное воспроизведение по времени</translation>
    </message>
    <message>
        <source>PTZ Control Remotely</source>
        <translation>Удаленное управление PTZ</translation>
    </message>
    <message>
        <source>Remote Format HDD</source>
        <translation>Удаленное форматирование HDD</translation>
    </message>
    <message>
        <source>Remote Shutdown</source>
        <translation>Удаленное выключение</translation>
    </message>
    <message>
        <source>Remote Lock File</source>
        <translation>Удаленная блокировка файла</translation>
    </message>
    <message>
        <source>Remote Unlock File</source>
        <translation>Удаленная разблокировка файла</translation>
    </message>
    <message>
        <source>Remote Export Config File</source>
        <translation>Удаленный экспорт файла конфигурации</translation>
    </message>
    <message>
        <source>Remote Import Config File</source>
        <translation>Удаленный импорт файла конфигурации</translation>
    </message>
    <message>
        <source>Export Recording Files Remotely</source>
        <translation>Удаленный экспорт файлов записи</translation>
    </message>
    <message>
        <source>Remote Manual Alarm</source>
        <translation>Удаленная ручная тревога</translation>
    </message>
    <message>
        <source>Remote Add IPC</source>
        <translation>Удаленное добавление IPC</translation>
    </message>
    <message>
        <source>Remote Delete IPC</source>
        <translation>Удаленное удаление IPC</translation>
    </message>
    <message>
        <source>Remote Configure IPC</source>
        <translation>Удаленная настройка IPC</translation>
    </message>
    <message>
        <source>Intelligent LIB Restart</source>
        <translation>Перезапуск интеллектуальной библиотеки</translation>
    </message>
    <message>
        <source>Add Net Disk Remotely</source>
        <translation>Удаленное добавление сетевого диска</translation>
    </message>
    <message>
        <source>Delete Net Disk Remotely</source>
        <translation>Удаленное удаление сетевого диска</translation>
    </message>
    <message>
        <source>Configure Net Disk Remotely</source>
        <translation>Удаленная настройка сетевого диска</translation>
    </message>
    <message>
        <source>Local Operation: Export Picture File</source>
        <translation>Локальная операция: экспорт файлов изображений</translation>
    </message>
    <message>
        <source>Remote Operation: Export Picture File</source>
        <translation>Удаленная операция: экспорт файлов изображений</translation>
    </message>
    <message>
        <source>Local Set Auto-Rebuild</source>
        <translation>Локальная настройка автоперестроения</translation>
    </message>
    <message>
        <source>Local Config Hot-Spare Disk</source>
        <translation>Локальная настройка резервного диска</translation>
    </message>
    <message>
        <source>Local Create Array</source>
        <translation>Локальное создание массива</translation>
    </message>
    <message>
        <source>Local Delete Array</source>
        <translation>Локальное удаление массива</translation>
    </message>
    <message>
        <source>Local Migrate Array</source>
        <translation>Локальная миграция массива</translation>
    </message>
    <message>
        <source>Local Rebuild Array</source>
        <translation>Локальное перестроение массива</translation>
    </message>
    <message>
        <source>Local Quick Config</source>
        <translation>Локальная быстрая настройка</translation>
    </message>
    <message>
        <source>Local Create Virtual Disk</source>
        <translation>Локальное создание виртуального диска</translation>
    </message>
    <message>
        <source>Local Delete Virtual Disk</source>
        <translation>Локальное удаление виртуального диска</translation>
    </message>
    <message>
        <source>Local Repair Virtual Disk</source>
        <translation>Локальное восстановление виртуального диска</translation>
    </message>
    <message>
        <source>Local Expand Virtual Disk</source>
        <translation>Локальное расширение виртуального диска</translation>
    </message>
    <message>
        <source>Local RAID Adapter Upgrade</source>
        <translation>Локальное обновление RAID-адаптера</translation>
    </message>
    <message>
        <source>Remote Set Auto-Rebuild</source>
        <translation>Удаленная настройка автоперестроения</translation>
    </message>
    <message>
        <source>Remote Config Hot-Spare Disk</source>
        <translation>Удаленная настройка резервного диска</translation>
    </message>
    <message>
        <source>Remote Create Array</source>
        <translation>Удаленное создание массива</translation>
    </message>
    <message>
        <source>Remote Delete Array</source>
        <translation>Удаленное удаление массива</translation>
    </message>
    <message>
        <source>Remote Migrate Array</source>
        <translation>Удаленная миграция массива</translation>
    </message>
    <message>
        <source>Remote Rebuild Array</source>
        <translation>Удаленное перестроение массива</translation>
    </message>
    <message>
        <source>Remote Quick Config</source>
        <translation>Удаленная быстрая настройка</translation>
    </message>
    <message>
        <source>Remote Create Virtual Disk</source>
        <translation>Удаленное создание виртуального диска</translation>
    </message>
    <message>
        <source>Remote Delete Virtual Disk</source>
        <translation>Удаленное удаление виртуального диска</translation>
    </message>
    <message>
        <source>Remote Repair Virtual Disk</source>
        <translation>Удаленное восстановление виртуального диска</translation>
    </message>
    <message>
        <source>Remote Expand Virtual Disk</source>
        <translation>Удаленное расширение виртуального диска</translation>
    </message>
    <message>
        <source>Remote RAID Adapter Upgrade</source>
        <translation>Удаленное обновление RAID-адаптера</translation>
    </message>
    <message>
        <source>Local Operation: Start Capture</source>
        <translation>Локальная операция: начать захват</translation>
    </message>
    <message>
        <source>Local Operation: Stop Capture</source>
        <translation>Локальная операция: остановить захват</translation>
    </message>
    <message>
        <source>Local Operation: Operate Label</source>
        <translation>Локальная операция: метка</translation>
    </message>
    <message>
        <source>Remote Operation: Start Capture</source>
        <translation>Удаленная операция: начать захват</translation>
    </message>
    <message>
        <source>Remote Operation: Stop Capture</source>
        <translation>Удаленная операция: остановить захват</translation>
    </message>
    <message>
        <source>Remote Operation: Operate Tag</source>
        <translation>Удаленная операция: метка</translation>
    </message>
    <message>
        <source>HDD Information</source>
        <translation>Сведения о HDD</translation>
    </message>
    <message>
        <source>SMART Information</source>
        <translation>Сведения SMART</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Начать запись</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Остановить запись</translation>
    </message>
    <message>
        <source>Recording Timeout</source>
        <translation>Тайм-аут записи</translation>
    </message>
    <message>
        <source>Device Connect the front-end(IPC,etc.)</source>
        <translation>Устройство подключило периферию (IPC и т. д.)</translation>
    </message>
    <message>
        <source>Device Disconnect the front-end(IPC,etc.)</source>
        <translation>Устройство отключило периферию (IPC и т. д.)</translation>
    </message>
    <message>
        <source>Network HDD Information</source>
        <translation>Сведения о сетевом HDD</translation>
    </message>
    <message>
        <source>Raid Information</source>
        <translation>Сведения о RAID</translation>
    </message>
    <message>
        <source>Start Capture</source>
        <translation>Начать захват</translation>
    </message>
    <message>
        <source>Stop Capture</source>
        <translation>Остановить захват</translation>
    </message>
    <message>
        <source>Delete Expired Picture Files</source>
        <translation>Удаление устаревших файлов изображений</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Тревога</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Сбой</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Операция</translation>
    </message>
    <message>
        <source>Holiday date error!</source>
        <translation>Ошибка даты праздника!</translation>
    </message>
    <message>
        <source>The start time should be earlier than  end time.</source>
        <translation>Время начала должно быть раньше времени окончания.</translation>
    </message>
    <message>
        <source>The time cross.</source>
        <translation>Интервалы времени пересекаются.</translation>
    </message>
    <message>
        <source>Test Email successful.</source>
        <translation>Тестовое письмо отправлено.</translation>
    </message>
    <message>
        <source>Please select backup device.</source>
        <translation>Выберите устройство резервного копирования.</translation>
    </message>
    <message>
        <source>Backup is complete.</source>
        <translation>Резервное копирование завершено.</translation>
    </message>
    <message>
        <source>Remote SnapshotFile Backup</source>
        <translation>Резервная копия файлов снимков с устройства</translation>
    </message>
    <message>
        <source>Remote File Backup</source>
        <translation>Резервная копия файлов с устройства</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Сохранено.</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>Перезагрузка выполнена.</translation>
    </message>
    <message>
        <source>Digital Channels number already achieved maximum.</source>
        <translation>Достигнуто максимальное число цифровых каналов.</translation>
    </message>
    <message>
        <source>The start time should be earlier than end time.</source>
        <translation>Время начала должно быть раньше времени окончания.</translation>
    </message>
    <message>
        <source>No file found!</source>
        <translation>Файлы не найдены!</translation>
    </message>
    <message>
        <source>Start 3D position failed.</source>
        <translation>Не удалось запустить 3D-позиционирование.</translation>
    </message>
    <message>
        <source>Start recording failed.</source>
        <translation>Не удалось начать запись.</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>Не удалось включить звук.</translation>
    </message>
    <message>
        <source>The disk free space is not enough for recording.</source>
        <translation>Недостаточно свободного места на диске для записи.</translation>
    </message>
    <message>
        <source>Please select the physical disk.</source>
        <translation>Выберите физический диск.</translation>
    </message>
    <message>
        <source>Array start to migrate, during the migrate process please do not pull out the physical disks.After migration completes, please reboot the device.</source>
        <translation>Началась миграция массива. Не извлекайте физические диски во время миграции. После завершения миграции перезагрузите устройство.</translation>
    </message>
    <message>
        <source>Global Spare Disk</source>
        <translation>Глобальный резервный диск</translation>
    </message>
    <message>
        <source>Array Spare Disk</source>
        <translation>Резервный диск массива</translation>
    </message>
    <message>
        <source>Raid Disk</source>
        <translation>Диск RAID</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Обычный диск</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Норма</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>В сети</translation>
    </message>
    <message>
        <source>Disk Lost</source>
        <translation>Диск потерян</translation>
    </message>
    <message>
        <source>Out of Line</source>
        <translation>Не в сети</translation>
    </message>
    <message>
        <source>Demotion</source>
        <translation>Деградация</translation>
    </message>
    <message>
        <source>Sub Normal</source>
        <translation>Почти норма</translation>
    </message>
    <message>
        <source>Foreign</source>
        <translation>Чужой</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Удален</translation>
    </message>
    <message>
        <source>Out off Line</source>
        <translation>Не в сети</translation>
    </message>
    <message>
        <source>No Task</source>
        <translation>Нет задачи</translation>
    </message>
    <message>
        <source>Task Abort</source>
        <translation>Задача прервана</translation>
    </message>
    <message>
        <source>Task Pause</source>
        <translation>Задача приостановлена</translation>
    </message>
    <message>
        <source>Rebuild</source>
        <translation>Перестроить</translation>
    </message>
    <message>
        <source>Check Consistency and Fix</source>
        <translation>Проверка целостности и исправление</translation>
    </message>
    <message>
        <source>Check Consistency</source>
        <translation>Проверка целостности</translation>
    </message>
    <message>
        <source>Quick Init</source>
        <translation>Быстрая инициализация</translation>
    </message>
    <message>
        <source>Background Init</source>
        <translation>Фоновая инициализация</translation>
    </message>
    <message>
        <source>Migrate</source>
        <translation>Миграция</translation>
    </message>
    <message>
        <source>Foreground Init</source>
        <translation>Приоритетная инициализация</translation>
    </message>
    <message>
        <source>Copy Back</source>
        <translation>Обратное копирование</translation>
    </message>
    <message>
        <source>Dynamic Decode configuration</source>
        <translation>Настройка динамического декодирования</translation>
    </message>
    <message>
        <source>Start Cycle Decode</source>
        <translation>Начать циклическое декодирование</translation>
    </message>
    <message>
        <source>Start Dynamic Decode</source>
        <translation>Начать динамическое декодирование</translation>
    </message>
    <message>
        <source>Stop Dynamic Decode</source>
        <translation>Остановить динамическое декодирование</translation>
    </message>
    <message>
        <source>Stop Cycle Decode</source>
        <translation>Остановить циклическое декодирование</translation>
    </message>
    <message>
        <source>Open Decoding Sound</source>
        <translation>Включить звук декодирования</translation>
    </message>
    <message>
        <source>Stop Decoding Sound</source>
        <translation>Остановить звук декодирования</translation>
    </message>
    <message>
        <source>The disk holding the application folder &quot;%1&quot; is full: %2 MB free, at least %3 MB are needed.
Free space on it. The client keeps running; the alarms and logs it cannot write are held
and written when there is room.</source>
        <translation>Диск с папкой программы «%1» заполнен: свободно %2 МБ, требуется не менее %3 МБ.
Освободите место на нем. Клиент продолжает работу; тревоги и журналы, которые не удалось записать, сохраняются
и будут записаны, когда появится место.</translation>
    </message>
    <message>
        <source>The disk holding the application folder has room again; what was held is written now.</source>
        <translation>На диске с папкой программы снова есть место; отложенные данные записываются.</translation>
    </message>
    <message>
        <source>The device reported an error unknown to the client.</source>
        <translation>Устройство сообщило об ошибке, неизвестной клиенту.</translation>
    </message>
    <message>
        <source>The device did not finish the search in time.</source>
        <translation>Устройство не завершило поиск вовремя.</translation>
    </message>
    <message>
        <source>The search stopped at the most entries the client takes.</source>
        <translation>Поиск остановлен: достигнуто максимальное число записей, принимаемых клиентом.</translation>
    </message>
    <message>
        <source>Please stop download tag first.</source>
        <translation>Сначала остановите скачивание по метке.</translation>
    </message>
    <message>
        <source>Start Remote Playback Record</source>
        <translation>Начать запись при удаленном воспроизведении</translation>
    </message>
    <message>
        <source>Stop Remote Playback Record</source>
        <translation>Остановить запись при удаленном воспроизведении</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Камера:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Время начала:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Время окончания:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Some device is proceeding voice talk broadcast or voice talk, please stop first.</source>
        <translation>Некоторое устройство ведет голосовую трансляцию или голосовую связь, сначала остановите ее.</translation>
    </message>
    <message>
        <source>No import Configuration File privilege.</source>
        <translation>Нет прав на импорт файла конфигурации.</translation>
    </message>
    <message>
        <source>Remote setting</source>
        <translation>Удаленная настройка</translation>
    </message>
    <message numerus="yes">
        <source>%n stored password(s) of devices and servers were sealed under another user account and cannot be read by this one. Enter them again in the device settings; until then those devices cannot log in. The stored passwords stay as they are until then.</source>
        <translation>
            <numerusform>%n сохранённый пароль устройства или сервера зашифрован под другой учётной записью пользователя, и эта учётная запись не может его прочитать. Введите его заново в настройках устройства; до тех пор это устройство не сможет войти в систему. Сохранённый пароль до тех пор остаётся без изменений.</numerusform>
            <numerusform>%n сохранённых пароля устройств и серверов зашифрованы под другой учётной записью пользователя, и эта учётная запись не может их прочитать. Введите их заново в настройках устройств; до тех пор эти устройства не смогут войти в систему. Сохранённые пароли до тех пор остаются без изменений.</numerusform>
            <numerusform>%n сохранённых паролей устройств и серверов зашифрованы под другой учётной записью пользователя, и эта учётная запись не может их прочитать. Введите их заново в настройках устройств; до тех пор эти устройства не смогут войти в систему. Сохранённые пароли до тех пор остаются без изменений.</numerusform>
        </translation>
    </message>
    <message>
        <source>Email send success</source>
        <translation>Письмо отправлено</translation>
    </message>
    <message>
        <source>Email send failed</source>
        <translation>Не удалось отправить письмо</translation>
    </message>
    <message>
        <source>The e-mail address or account is longer than 63 bytes.</source>
        <translation>Адрес или учётная запись почты длиннее 63 байт.</translation>
    </message>
    <message>
        <source>Email send successful.</source>
        <translation>Письмо отправлено.</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Отправка...</translation>
    </message>
    <message>
        <source>These files of the application folder were missing and were put back from the installation:
%1</source>
        <translation>Эти файлы папки приложения отсутствовали и восстановлены из установки:
%1</translation>
    </message>
    <message>
        <source>These files of the application folder are missing or damaged and could not be put back:
%1
Free space on its disk and start the client again.</source>
        <translation>Эти файлы папки приложения отсутствуют или повреждены, и восстановить их не удалось:
%1
Освободите место на этом диске и запустите клиент снова.</translation>
    </message>
    <message>
        <source>%1 (the file found is kept as %2)</source>
        <translation>%1 (найденный файл сохранён как %2)</translation>
    </message>
    <message>
        <source>These files of the application folder differed from the installation&apos;s and were replaced by its copies:
%1</source>
        <translation>Эти файлы папки приложения отличались от файлов установки и заменены её копиями:
%1</translation>
    </message>
    <message>
        <source>These files of the application folder were cut short (shorter than the installation&apos;s, or ending in zeros:
a copy stopped by a full disk, or a power loss) and were put back from the installation:
%1</source>
        <translation>Эти файлы папки приложения были обрезаны (короче, чем в установке, или заканчиваются нулями:
копирование прервано переполнением диска или отключением питания) и восстановлены из установки:
%1</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; of the application folder is a link to &quot;%2&quot;.
The client writes nothing through it, so these of its files, missing or other than the installation&apos;s, were left as they are:
%3</source>
        <translation>Папка «%1» папки приложения является ссылкой на «%2».
Клиент ничего не записывает через неё, поэтому эти её файлы, отсутствующие или отличающиеся от файлов установки, оставлены как есть:
%3</translation>
    </message>
    <message>
        <source>The installation&apos;s own copies of these files are damaged (they do not match its list of shipped files),
so the application folder&apos;s could not be put back from them:
%1
Install the client again.</source>
        <translation>Собственные копии этих файлов в установке повреждены (не совпадают с её списком поставляемых файлов),
поэтому восстановить из них файлы папки приложения не удалось:
%1
Установите клиент заново.</translation>
    </message>
</context>
<context>
    <name>RightCheck</name>
    <message>
        <source>No preview privilege.</source>
        <translation>Нет прав на просмотр.</translation>
    </message>
    <message>
        <source>No PTZ control privilege.</source>
        <translation>Нет прав на управление PTZ.</translation>
    </message>
    <message>
        <source>No snapshot privilege.</source>
        <translation>Нет прав на снимок.</translation>
    </message>
    <message>
        <source>No record privilege.</source>
        <translation>Нет прав на запись.</translation>
    </message>
    <message>
        <source>No camera configure privilege.</source>
        <translation>Нет прав на настройку камер.</translation>
    </message>
    <message>
        <source>No remote playback privilege.</source>
        <translation>Нет прав на удаленное воспроизведение.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Нет прав на удаленное скачивание.</translation>
    </message>
    <message>
        <source>No playback video file privilege.</source>
        <translation>Нет прав на воспроизведение видеофайлов.</translation>
    </message>
    <message>
        <source>No voice talk privilege.</source>
        <translation>Нет прав на голосовую связь.</translation>
    </message>
    <message>
        <source>No synchronize time privilege.</source>
        <translation>Нет прав на синхронизацию времени.</translation>
    </message>
    <message>
        <source>No local snapshot file backup privilege.</source>
        <translation>Нет прав на резервное копирование локальных снимков.</translation>
    </message>
    <message>
        <source>No local record file backup privilege.</source>
        <translation>Нет прав на резервное копирование локальных файлов записи.</translation>
    </message>
    <message>
        <source>No audio broadcast privilege.</source>
        <translation>Нет прав на голосовую трансляцию.</translation>
    </message>
    <message>
        <source>No Emap config privilege.</source>
        <translation>Нет прав на настройку электронной карты.</translation>
    </message>
    <message>
        <source>Some camera don&apos;t have preview privilege.</source>
        <translation>У некоторых камер нет прав на просмотр.</translation>
    </message>
    <message>
        <source>Camera don&apos;t have preview privilege.</source>
        <translation>У камеры нет прав на просмотр.</translation>
    </message>
</context>
<context>
    <name>SMSConfigUi</name>
    <message>
        <source>Stream Media Server Config</source>
        <translation>Настройка медиасервера</translation>
    </message>
    <message>
        <source>Port Config</source>
        <translation>Настройка портов</translation>
    </message>
    <message>
        <source>RTSP listen Port:</source>
        <translation>Порт прослушивания RTSP:</translation>
    </message>
    <message>
        <source>Private Port:</source>
        <translation>Частный порт:</translation>
    </message>
    <message>
        <source>Port pool upper limit:</source>
        <translation>Верхняя граница пула портов:</translation>
    </message>
    <message>
        <source>Port pool lower limit:</source>
        <translation>Нижняя граница пула портов:</translation>
    </message>
    <message>
        <source>Channel Config</source>
        <translation>Настройка каналов</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Группа:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Камера:</translation>
    </message>
</context>
<context>
    <name>SMSModel</name>
    <message>
        <source>Nick Name</source>
        <translation>Псевдоним</translation>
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
        <translation>Все</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Понедельник</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Пятница</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Вторник</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Суббота</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Среда</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Воскресенье</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Четверг</translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation>Праздник</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>ScheduleFrame</name>
    <message>
        <source>Holiday</source>
        <translation>Праздник</translation>
    </message>
</context>
<context>
    <name>ScheduleWidget</name>
    <message>
        <source>Template %1</source>
        <translation>Шаблон %1</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Непрерывно</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Событие</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Команда</translation>
    </message>
    <message>
        <source>EventCommand</source>
        <translation>Событие и команда</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Прочее</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Движение</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Тревога</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Templates Select</source>
        <translation>Выбор шаблона</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Schedule Capture</source>
        <translation>Снимки по расписанию</translation>
    </message>
    <message>
        <source>Event Capture</source>
        <translation>Снимки по событию</translation>
    </message>
    <message>
        <source>Day Template</source>
        <translation>Шаблон дня</translation>
    </message>
    <message>
        <source>Business Day</source>
        <translation>Рабочий день</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Свой</translation>
    </message>
    <message>
        <source>Alarm Template</source>
        <translation>Шаблон тревог</translation>
    </message>
    <message>
        <source>Template%1</source>
        <translation>Шаблон%1</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Удалить все</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Копировать в</translation>
    </message>
    <message>
        <source>Templates Edit</source>
        <translation>Правка шаблонов</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Template name cannot be empty.</source>
        <translation>Имя шаблона не может быть пустым.</translation>
    </message>
    <message>
        <source>Template name already exist.</source>
        <translation>Шаблон с таким именем уже существует.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Schedule template was modified, do you want to save now?</source>
        <translation>Шаблон расписания изменен. Сохранить сейчас?</translation>
    </message>
    <message>
        <source>Do you want to change template?</source>
        <translation>Сменить шаблон?</translation>
    </message>
</context>
<context>
    <name>Starters</name>
    <message>
        <source>starts preview failed.</source>
        <translation>не удалось начать просмотр.</translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 playback, stop playback!</source>
        <translation>Сбой при воспроизведении камеры %1, воспроизведение остановлено!</translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 download, stop download!</source>
        <translation>Сбой при скачивании с камеры %1, скачивание остановлено!</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>Не удалось начать удаленное воспроизведение!</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>Не удалось сделать снимок.</translation>
    </message>
</context>
<context>
    <name>StatusMoreWidget</name>
    <message>
        <source>User:</source>
        <translation>Пользователь:</translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation>Тип пользователя:</translation>
    </message>
    <message>
        <source>Login Time:</source>
        <translation>Время входа:</translation>
    </message>
</context>
<context>
    <name>StatusWidget</name>
    <message>
        <source>CPU</source>
        <translation>ЦП</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Сеть</translation>
    </message>
    <message>
        <source>System resource not enough, all preview will stopped.</source>
        <translation>Недостаточно системных ресурсов, весь просмотр будет остановлен.</translation>
    </message>
</context>
<context>
    <name>StreamComboModel</name>
    <message>
        <source>All Camera</source>
        <translation>Все камеры</translation>
    </message>
</context>
<context>
    <name>UserModel</name>
    <message>
        <source>Super User</source>
        <translation>Суперпользователь</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Администратор</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Оператор</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>All User</source>
        <translation>Все пользователи</translation>
    </message>
</context>
<context>
    <name>Vantic</name>
    <message>
        <source>Control
Panel</source>
        <translation>Панель
управления</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Панель управления</translation>
    </message>
    <message>
        <source>Main
View</source>
        <translation>Главный
вид</translation>
    </message>
    <message>
        <source>Main View</source>
        <translation>Главный вид</translation>
    </message>
    <message>
        <source>Main View(2)</source>
        <translation>Главный вид (2)</translation>
    </message>
    <message>
        <source>Main View(3)</source>
        <translation>Главный вид (3)</translation>
    </message>
    <message>
        <source>Main View(4)</source>
        <translation>Главный вид (4)</translation>
    </message>
    <message>
        <source>Emap
View</source>
        <translation>Электронная
карта</translation>
    </message>
    <message>
        <source>Emap View</source>
        <translation>Электронная карта</translation>
    </message>
    <message>
        <source>Event
Search</source>
        <translation>Поиск
событий</translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation>Поиск событий</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Воспроизведение</translation>
    </message>
    <message>
        <source>Camera
Import</source>
        <translation>Импорт
камер</translation>
    </message>
    <message>
        <source>Camera Import</source>
        <translation>Импорт камер</translation>
    </message>
    <message>
        <source>Local
Log Search</source>
        <translation>Поиск в
локальном журнале</translation>
    </message>
    <message>
        <source>Local Log Search</source>
        <translation>Поиск в локальном журнале</translation>
    </message>
    <message>
        <source>User
Management</source>
        <translation>Управление
пользователями</translation>
    </message>
    <message>
        <source>User Management</source>
        <translation>Управление пользователями</translation>
    </message>
    <message>
        <source>Device
Management</source>
        <translation>Управление
устройствами</translation>
    </message>
    <message>
        <source>Device Management</source>
        <translation>Управление устройствами</translation>
    </message>
    <message>
        <source>Camera
Configuration</source>
        <translation>Настройка
камер</translation>
    </message>
    <message>
        <source>Camera Configuration</source>
        <translation>Настройка камер</translation>
    </message>
    <message>
        <source>System
Option</source>
        <translation>Параметры
системы</translation>
    </message>
    <message>
        <source>System Option</source>
        <translation>Параметры системы</translation>
    </message>
    <message>
        <source>Alarm
Event</source>
        <translation>Тревоги и
события</translation>
    </message>
    <message>
        <source>Alarm Event</source>
        <translation>Тревоги и события</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>Остановить просмотр</translation>
    </message>
    <message>
        <source>Start Preview</source>
        <translation>Начать просмотр</translation>
    </message>
    <message>
        <source>Set Armed</source>
        <translation>Поставить на охрану</translation>
    </message>
    <message>
        <source>Set Unarmed</source>
        <translation>Снять с охраны</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>Управление PTZ</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Playback Remote File</source>
        <translation>Воспроизведение файлов с устройства</translation>
    </message>
    <message>
        <source>Download Remote File</source>
        <translation>Скачивание файлов с устройства</translation>
    </message>
    <message>
        <source>Remote Record</source>
        <translation>Удаленная запись</translation>
    </message>
    <message>
        <source>Voice Talk</source>
        <translation>Голосовая связь</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Синхронизировать время</translation>
    </message>
    <message>
        <source>Backup Local Snapshot File</source>
        <translation>Копии локальных снимков</translation>
    </message>
    <message>
        <source>Backup Local Record File</source>
        <translation>Копии лок. файлов записи</translation>
    </message>
    <message>
        <source>Device Parameter Configuration</source>
        <translation>Настройка параметров устройств</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Трансляция</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Отправить e-mail</translation>
    </message>
    <message>
        <source>Set Record Schedule</source>
        <translation>Настройка расписания записи</translation>
    </message>
    <message>
        <source>Group Management</source>
        <translation>Управление группами</translation>
    </message>
    <message>
        <source>Close Software</source>
        <translation>Закрытие программы</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>Локальные настройки</translation>
    </message>
    <message>
        <source>Emap Parameter Configuration</source>
        <translation>Настройка параметров электронной карты</translation>
    </message>
    <message>
        <source>Import | Export Configuration File</source>
        <translation>Импорт | экспорт файла конфигурации</translation>
    </message>
    <message>
        <source>Operator All Logs</source>
        <translation>Доступ оператора ко всем журналам</translation>
    </message>
    <message>
        <source>Operator All Users</source>
        <translation>Доступ оператора ко всем пользователям</translation>
    </message>
    <message>
        <source>Operate TVwall</source>
        <translation>Работа с видеостеной</translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation>Управление медиасерверами</translation>
    </message>
    <message>
        <source>Stream Media Server</source>
        <translation>Медиасервер</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>Управление NVR</translation>
    </message>
    <message>
        <source>Decoder Management</source>
        <translation>Управление декодерами</translation>
    </message>
    <message>
        <source>TVwall Parameter Configuration</source>
        <translation>Настройка параметров видеостены</translation>
    </message>
    <message>
        <source>NVR number already achieved maximum.</source>
        <translation>Достигнуто максимальное число NVR.</translation>
    </message>
    <message>
        <source>NVR
Management</source>
        <translation>Управление
NVR</translation>
    </message>
    <message>
        <source>Stream Media
Server</source>
        <translation>Медиасервер
потоков</translation>
    </message>
    <message>
        <source>TV
Wall</source>
        <translation>Видео-
стена</translation>
    </message>
    <message>
        <source>TV Wall</source>
        <translation>Видеостена</translation>
    </message>
</context>
<context>
    <name>Vantic::CDBExportThread</name>
    <message>
        <source>Failed to export the database, can not operate file. </source>
        <translation>Не удалось экспортировать базу данных: ошибка работы с файлом. </translation>
    </message>
    <message>
        <source>Failed to export the database, can not operate dir. </source>
        <translation>Не удалось экспортировать базу данных: ошибка работы с папкой. </translation>
    </message>
    <message>
        <source>Failed to export the database, database file does not exist. </source>
        <translation>Не удалось экспортировать базу данных: файл базы данных не существует. </translation>
    </message>
    <message>
        <source>Failed to export the database, database file are not operated. </source>
        <translation>Не удалось экспортировать базу данных: файлы базы данных недоступны. </translation>
    </message>
    <message>
        <source>Failed to export the database, failed to compress database files. Error code: </source>
        <translation>Не удалось экспортировать базу данных: ошибка сжатия файлов базы данных. Код ошибки: </translation>
    </message>
</context>
<context>
    <name>pControlPanelClass</name>
    <message>
        <source>ControlPanelFrame</source>
        <translation>Панель управления</translation>
    </message>
</context>
<context>
    <name>CDeviceCallQueue</name>
    <message>
        <source>The device did not answer.</source>
        <translation>Устройство не ответило.</translation>
    </message>
    <message>
        <source>The device is still busy with the cancelled request. Please try again later.</source>
        <translation>Устройство ещё обрабатывает отменённый запрос. Повторите попытку позже.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Отменено.</translation>
    </message>
    <message>
        <source>The device did not answer. The change may still take effect.</source>
        <translation>Устройство не ответило. Изменение ещё может вступить в силу.</translation>
    </message>
    <message>
        <source>Cancelled before the device answered. The change may still take effect.</source>
        <translation>Отменено до ответа устройства. Изменение ещё может вступить в силу.</translation>
    </message>
    <message>
        <source>The device is still busy with an earlier request. Nothing was sent.</source>
        <translation>Устройство ещё обрабатывает предыдущий запрос. Ничего не отправлено.</translation>
    </message>
    <message>
        <source>Cancelled. Nothing was sent to the device.</source>
        <translation>Отменено. На устройство ничего не отправлено.</translation>
    </message>
</context>
<context>
    <name>CDeviceConfig</name>
    <message>
        <source>Login failed!</source>
        <translation>Ошибка входа!</translation>
    </message>
    <message>
        <source>Device Parameters</source>
        <translation>Параметры устройства</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Подождите...</translation>
    </message>
    <message>
        <source>PTZ Mode</source>
        <translation>Режим PTZ</translation>
    </message>
    <message>
        <source>Alarm Box Mode</source>
        <translation>Режим тревожного блока</translation>
    </message>
    <message>
        <source>HDD Fault</source>
        <translation>Неисправность HDD</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>Обрыв сети</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>Несанкционированный доступ</translation>
    </message>
    <message>
        <source>Pir Alarm</source>
        <translation>Тревога PIR</translation>
    </message>
    <message>
        <source>Wireless Alarm</source>
        <translation>Беспроводная тревога</translation>
    </message>
    <message>
        <source>Emergency Alarm</source>
        <translation>Экстренная тревога</translation>
    </message>
    <message>
        <source>Display device information, </source>
        <translation>Сведения об устройстве, </translation>
    </message>
    <message>
        <source>Configure general parameters of device </source>
        <translation>Настройка общих параметров устройства </translation>
    </message>
    <message>
        <source>Configure channel parameters of a device </source>
        <translation>Настройка параметров каналов устройства </translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Чтение...</translation>
    </message>
    <message>
        <source>Send:%1kbps</source>
        <translation>Отпр.:%1 кбит/с</translation>
    </message>
    <message>
        <source>Rev:%1kbps</source>
        <translation>Прием:%1 кбит/с</translation>
    </message>
    <message>
        <source>Save failed, Reason:User ID is error.</source>
        <translation>Не удалось сохранить: неверный ID пользователя.</translation>
    </message>
    <message>
        <source>Save failed, Reason:No privilege.</source>
        <translation>Не удалось сохранить: нет прав.</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Сохранение...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Save failed! Error item:</source>
        <translation>Не удалось сохранить! Ошибочный пункт:</translation>
    </message>
    <message>
        <source>IPC Password </source>
        <translation>Пароль IPC </translation>
    </message>
    <message>
        <source>IPC NetConfig </source>
        <translation>Сеть IPC </translation>
    </message>
    <message>
        <source>Channels </source>
        <translation>Каналы </translation>
    </message>
    <message>
        <source>General </source>
        <translation>Общие </translation>
    </message>
    <message>
        <source>Scaling parameters,device does not support</source>
        <translation>Параметры масштаба: устройство не поддерживает</translation>
    </message>
    <message>
        <source>Scaling parameters</source>
        <translation>Параметры масштаба</translation>
    </message>
    <message>
        <source>Synronous </source>
        <translation>Синхронизация </translation>
    </message>
    <message>
        <source>Custom Protocol Manage</source>
        <translation>Управление пользовательскими протоколами</translation>
    </message>
    <message>
        <source>Poe IP</source>
        <translation>PoE IP</translation>
    </message>
    <message>
        <source>Network </source>
        <translation>Сеть </translation>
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
        <translation>Летнее время </translation>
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
        <translation>Прореживание кадров HDD</translation>
    </message>
    <message>
        <source>DDNS </source>
        <translation>DDNS </translation>
    </message>
    <message>
        <source>Alarm In </source>
        <translation>Тревожные входы </translation>
    </message>
    <message>
        <source>Alarm Out </source>
        <translation>Тревожные выходы </translation>
    </message>
    <message>
        <source>Other Alarm</source>
        <translation>Прочие тревоги</translation>
    </message>
    <message>
        <source>User </source>
        <translation>Пользователи </translation>
    </message>
    <message>
        <source>HDD </source>
        <translation>HDD </translation>
    </message>
    <message>
        <source>eSATA/miniSAS Config </source>
        <translation>Настройка eSATA/miniSAS </translation>
    </message>
    <message>
        <source>Storage Mode </source>
        <translation>Режим хранения </translation>
    </message>
    <message>
        <source>NFS </source>
        <translation>NFS </translation>
    </message>
    <message>
        <source>HDD Group </source>
        <translation>Группа HDD </translation>
    </message>
    <message>
        <source>HDD Quota </source>
        <translation>Квота HDD </translation>
    </message>
    <message>
        <source>Exception </source>
        <translation>Сбои </translation>
    </message>
    <message>
        <source>Other </source>
        <translation>Прочее </translation>
    </message>
    <message>
        <source>Holiday </source>
        <translation>Праздники </translation>
    </message>
    <message>
        <source>ZeroCamera</source>
        <translation>Нулевая камера</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
        <translation>Сохранено. Параметры вступят в силу после перезагрузки устройства. Перезагрузить сейчас?</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Сохранено.</translation>
    </message>
    <message>
        <source>The parameters will take effect after rebooting device, reboot now?</source>
        <translation>Параметры вступят в силу после перезагрузки устройства. Перезагрузить сейчас?</translation>
    </message>
    <message>
        <source>Save settings successful. Device is rebooting now...</source>
        <translation>Настройки сохранены. Устройство перезагружается...</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Ошибка перезагрузки!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Rebooting...</source>
        <translation>Перезагрузка...</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>Перезагрузка выполнена.</translation>
    </message>
    <message>
        <source>Device No. range is 1-255.</source>
        <translation>Номер устройства: 1–255.</translation>
    </message>
    <message>
        <source>Device name cannot be empty.</source>
        <translation>Имя устройства не может быть пустым.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>Неверный IP-адрес.</translation>
    </message>
    <message>
        <source>Device port range is 2000-65535.</source>
        <translation>Порт устройства: 2000–65535.</translation>
    </message>
    <message>
        <source>Subnet mask address cannot be empty.</source>
        <translation>Адрес маски подсети не может быть пустым.</translation>
    </message>
    <message>
        <source>Subnet mask address is not correct.</source>
        <translation>Неверный адрес маски подсети.</translation>
    </message>
    <message>
        <source>Default gateway cannot be empty.</source>
        <translation>Шлюз по умолчанию не может быть пустым.</translation>
    </message>
    <message>
        <source>Default gateway is not correct.</source>
        <translation>Неверный шлюз по умолчанию.</translation>
    </message>
    <message>
        <source>Multicast address is not correct.</source>
        <translation>Неверный адрес многоадресной рассылки.</translation>
    </message>
    <message>
        <source>Http port range is 1-65535.</source>
        <translation>Порт HTTP: 1–65535.</translation>
    </message>
    <message>
        <source>Rtsp port range should be 554 or 1024-65535.</source>
        <translation>Порт RTSP: 554 или 1024–65535.</translation>
    </message>
    <message>
        <source>MTU ranges from 500 to 9676.</source>
        <translation>MTU: от 500 до 9676.</translation>
    </message>
    <message>
        <source>The month of DST start time and end time are the same. Operation failed.</source>
        <translation>Месяцы начала и окончания летнего времени совпадают. Операция не выполнена.</translation>
    </message>
    <message>
        <source>Do you want to exit the modified settings?</source>
        <translation>Выйти без сохранения изменений?</translation>
    </message>
    <message>
        <source>Do you want to save the modified settings?</source>
        <translation>Сохранить измененные настройки?</translation>
    </message>
    <message>
        <source>Off Line</source>
        <translation>Не в сети</translation>
    </message>
    <message>
        <source>Wireless Alarm %1</source>
        <translation>Беспроводная тревога %1</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Локальный</translation>
    </message>
    <message>
        <source>Device No. ranges from 1 to 255.</source>
        <translation>Номер устройства: от 1 до 255.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>Порт устройства: от 2000 до 65535.</translation>
    </message>
    <message>
        <source>Http port ranges from 1 to 65535.</source>
        <translation>Порт HTTP: от 1 до 65535.</translation>
    </message>
    <message>
        <source>Rtsp port ranges from 1024 to 65535 or 554.</source>
        <translation>Порт RTSP: от 1024 до 65535 или 554.</translation>
    </message>
    <message>
        <source>10M Half-Dup</source>
        <translation>10M полудуплекс</translation>
    </message>
    <message>
        <source>10M Full-Dup</source>
        <translation>10M полный дуплекс</translation>
    </message>
    <message>
        <source>100M Half-Dup</source>
        <translation>100M полудуплекс</translation>
    </message>
    <message>
        <source>100M Full-Dup</source>
        <translation>100M полный дуплекс</translation>
    </message>
    <message>
        <source>10M/100M/1000M Auto</source>
        <translation>10M/100M/1000M авто</translation>
    </message>
    <message>
        <source>1000M Full-Dup</source>
        <translation>1000M полный дуплекс</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Пользовательский</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>НО</translation>
    </message>
    <message>
        <source>NC</source>
        <translation>НЗ</translation>
    </message>
    <message>
        <source>5s</source>
        <translation>5 с</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10 с</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30 с</translation>
    </message>
    <message>
        <source>1m</source>
        <translation>1 мин</translation>
    </message>
    <message>
        <source>2m</source>
        <translation>2 мин</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5 мин</translation>
    </message>
    <message>
        <source>10m</source>
        <translation>10 мин</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>HDD Full</source>
        <translation>HDD заполнен</translation>
    </message>
    <message>
        <source>IP Address Conflict</source>
        <translation>Конфликт IP-адресов</translation>
    </message>
    <message>
        <source>Video Out Standard Mismatch</source>
        <translation>Несовпадение стандарта видеовыхода</translation>
    </message>
    <message>
        <source>Video Signal Exception</source>
        <translation>Сбой видеосигнала</translation>
    </message>
    <message>
        <source>Record | Capture Exception</source>
        <translation>Сбой записи | захвата</translation>
    </message>
    <message>
        <source>Array Exception</source>
        <translation>Сбой массива</translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch</source>
        <translation>Разные разрешения входа и записи</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Разблокирован</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Заблокирован</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Норма</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Движение</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Тревога</translation>
    </message>
    <message>
        <source>Alarm | Motion</source>
        <translation>Тревога | Движение</translation>
    </message>
    <message>
        <source>Alarm &amp; Motion</source>
        <translation>Тревога и движение</translation>
    </message>
    <message>
        <source>Continuous Capture</source>
        <translation>Непрерывный захват</translation>
    </message>
    <message>
        <source>PIR Alarm</source>
        <translation>Тревога PIR</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Объем</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Время начала</translation>
    </message>
    <message>
        <source>Stop Time</source>
        <translation>Время окончания</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>By Type</source>
        <translation>По типу</translation>
    </message>
    <message>
        <source>By Time</source>
        <translation>По времени</translation>
    </message>
    <message>
        <source>By Type and Time</source>
        <translation>По типу и времени</translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation>Время операции</translation>
    </message>
    <message>
        <source>Major Type</source>
        <translation>Осн. тип</translation>
    </message>
    <message>
        <source>Minor Type</source>
        <translation>Подтип</translation>
    </message>
    <message>
        <source>Remote Operator</source>
        <translation>Удал. оператор</translation>
    </message>
    <message>
        <source>Local Operator</source>
        <translation>Лок. оператор</translation>
    </message>
    <message>
        <source>Remote Host Address</source>
        <translation>Адрес узла</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Имя канала</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>30m</source>
        <translation>30 мин</translation>
    </message>
    <message>
        <source>60m</source>
        <translation>60 мин</translation>
    </message>
    <message>
        <source>90m</source>
        <translation>90 мин</translation>
    </message>
    <message>
        <source>120m</source>
        <translation>120 мин</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Нечётная</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Чётная</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Программный</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Аппаратный</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Панель управления</translation>
    </message>
    <message>
        <source>Transparent Channel</source>
        <translation>Прозрачный канал</translation>
    </message>
    <message>
        <source>Open Upgrade File</source>
        <translation>Открыть файл обновления</translation>
    </message>
    <message>
        <source>Upgrade Files</source>
        <translation>Файлы обновления</translation>
    </message>
    <message>
        <source>HDD No.</source>
        <translation>№ HDD</translation>
    </message>
    <message>
        <source>Disk Driver</source>
        <translation>Дисковый накопитель</translation>
    </message>
    <message>
        <source>Capacity(MB)</source>
        <translation>Объем (МБ)</translation>
    </message>
    <message>
        <source>Free Space(MB)</source>
        <translation>Своб. (МБ)</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>HDD Array No.</source>
        <translation>№ группы</translation>
    </message>
    <message>
        <source>Attribute</source>
        <translation>Атрибут</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Пользователь</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Приоритет</translation>
    </message>
    <message>
        <source> IP Address</source>
        <translation> IP-адрес</translation>
    </message>
    <message>
        <source> Physical Address</source>
        <translation> Физический адрес</translation>
    </message>
    <message>
        <source>%1Kbps</source>
        <translation>%1 кбит/с</translation>
    </message>
    <message>
        <source>Full Frame</source>
        <translation>Полный кадр</translation>
    </message>
    <message>
        <source>No Switch</source>
        <translation>Без переключения</translation>
    </message>
    <message>
        <source>20s</source>
        <translation>20 с</translation>
    </message>
    <message>
        <source>60s</source>
        <translation>60 с</translation>
    </message>
    <message>
        <source>120s</source>
        <translation>120 с</translation>
    </message>
    <message>
        <source>300s</source>
        <translation>300 с</translation>
    </message>
    <message>
        <source>Device port ranges from 0 to 65535.</source>
        <translation>Порт устройства: от 0 до 65535.</translation>
    </message>
    <message>
        <source>including device type, channel number, HDD number, etc.</source>
        <translation>включая тип устройства, число каналов, число HDD и т. д.</translation>
    </message>
    <message>
        <source>(e.g., device name, device number, etc.).</source>
        <translation>(имя устройства, номер устройства и т. д.).</translation>
    </message>
    <message>
        <source>(e.g., enable/disable analog camera, add/modify/delete IP camera, etc.).</source>
        <translation>(включение и отключение аналоговых камер, добавление, изменение и удаление IP-камер и т. д.).</translation>
    </message>
    <message>
        <source>Configure network parameters </source>
        <translation>Настройка параметров сети </translation>
    </message>
    <message>
        <source>(e.g., IP address, port, etc.).</source>
        <translation>(IP-адрес, порт и т. д.).</translation>
    </message>
    <message>
        <source>Configure alarm input/output parameters </source>
        <translation>Настройка параметров тревожных входов и выходов </translation>
    </message>
    <message>
        <source>(e.g., alarm triggered actions, arming schedule of alarm input/output, etc.).</source>
        <translation>(действия по тревоге, расписание охраны тревожных входов и выходов и т. д.).</translation>
    </message>
    <message>
        <source>Add, modify and delete the user.</source>
        <translation>Добавление, изменение и удаление пользователей.</translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation>Назначение прав каждому пользователю.</translation>
    </message>
    <message>
        <source>Configure HDD parameters.</source>
        <translation>Настройка параметров HDD.</translation>
    </message>
    <message>
        <source>Configure the device exception triggered actions for each exception type.</source>
        <translation>Настройка действий для каждого типа сбоя устройства.</translation>
    </message>
    <message>
        <source>Search and view the record files of a device.</source>
        <translation>Поиск и просмотр файлов записи устройства.</translation>
    </message>
    <message>
        <source>Search and view logs.</source>
        <translation>Поиск и просмотр журналов.</translation>
    </message>
    <message>
        <source>Configure other parameters. </source>
        <translation>Настройка прочих параметров. </translation>
    </message>
    <message>
        <source>Zero channel settings.</source>
        <translation>Настройки нулевого канала.</translation>
    </message>
    <message>
        <source>Holiday settings.</source>
        <translation>Настройки праздников.</translation>
    </message>
    <message>
        <source>Network Resource Usage.</source>
        <translation>Использование сетевых ресурсов.</translation>
    </message>
    <message>
        <source>Configure ATM parameters.</source>
        <translation>Настройка параметров ATM.</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Сбой</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Операция</translation>
    </message>
    <message>
        <source>Normal Status</source>
        <translation>Норма</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Неразмеченный</translation>
    </message>
    <message>
        <source>SMART State</source>
        <translation>Состояние SMART</translation>
    </message>
    <message>
        <source>Unmatched</source>
        <translation>Несовместимый</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Спящий режим</translation>
    </message>
    <message>
        <source>Normal and Scalable</source>
        <translation>Норма, расшир.</translation>
    </message>
    <message>
        <source>No HDD Found </source>
        <translation>HDD не найден </translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Активен</translation>
    </message>
    <message>
        <source>Hibernation</source>
        <translation>Спящий режим</translation>
    </message>
    <message>
        <source>Hibernation Error</source>
        <translation>Ошибка спящего режима</translation>
    </message>
    <message>
        <source>Formatting HDD </source>
        <translation>Форматирование диска </translation>
    </message>
    <message>
        <source>Read-Write</source>
        <translation>Чтение и запись</translation>
    </message>
    <message>
        <source>Redundant Disk</source>
        <translation>Избыточный диск</translation>
    </message>
    <message>
        <source>Read-only Disk</source>
        <translation>Диск: только чтение</translation>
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
        <translation>Виртуальный</translation>
    </message>
    <message>
        <source>HDD Group Attribute</source>
        <translation>Группы HDD</translation>
    </message>
    <message>
        <source>Quota</source>
        <translation>Квота</translation>
    </message>
    <message>
        <source>Draw Frame</source>
        <translation>Прореживание кадров</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>Raid Switch</source>
        <translation>Переключение RAID</translation>
    </message>
    <message>
        <source>Switch of the raid will take effect after rebooting device and it will close the config window, are you sure you want to continue?</source>
        <translation>Переключение RAID вступит в силу после перезагрузки устройства, окно настройки будет закрыто. Продолжить?</translation>
    </message>
    <message>
        <source>Failed to save RAID information!</source>
        <translation>Не удалось сохранить сведения о RAID!</translation>
    </message>
    <message>
        <source>Delete invalid disks failed.</source>
        <translation>Не удалось удалить недействительные диски.</translation>
    </message>
    <message>
        <source>Delete invalid disks successful.</source>
        <translation>Недействительные диски удалены.</translation>
    </message>
    <message>
        <source>Please select one disk at least.</source>
        <translation>Выберите хотя бы один диск.</translation>
    </message>
    <message>
        <source>Format HDD</source>
        <translation>Форматировать HDD</translation>
    </message>
    <message>
        <source>Are you sure you want to format selected HDD?</source>
        <translation>Форматировать выбранный HDD?</translation>
    </message>
    <message>
        <source>Format Completed</source>
        <translation>Форматирование завершено</translation>
    </message>
    <message>
        <source>HDD formatting succeed. This will take effect after rebooting device, reboot now?</source>
        <translation>HDD отформатирован. Изменения вступят в силу после перезагрузки устройства. Перезагрузить сейчас?</translation>
    </message>
    <message>
        <source>HDD formatting succeed.</source>
        <translation>HDD отформатирован.</translation>
    </message>
    <message>
        <source>Device not support UPnP config.</source>
        <translation>Устройство не поддерживает настройку UPnP.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Main CVBS</source>
        <translation>Основной CVBS</translation>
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
        <translation>Камера </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>IP-камера </translation>
    </message>
    <message>
        <source>Channel number already achieved maximum.</source>
        <translation>Достигнуто максимальное число каналов.</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Удалить канал</translation>
    </message>
    <message>
        <source>Are you sure you want to delete channel?</source>
        <translation>Удалить канал?</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Тревожный вход</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Тревожный выход</translation>
    </message>
    <message>
        <source>Motion Detection Starts</source>
        <translation>Начало движения</translation>
    </message>
    <message>
        <source>Motion Detection Stops</source>
        <translation>Конец движения</translation>
    </message>
    <message>
        <source>Video Tampering Starts</source>
        <translation>Начало саботажа видео</translation>
    </message>
    <message>
        <source>Video Tampering Stops</source>
        <translation>Конец саботажа видео</translation>
    </message>
    <message>
        <source>Wireless Alarm Starts</source>
        <translation>Начало беспроводной тревоги</translation>
    </message>
    <message>
        <source>Wireless Alarm Stops</source>
        <translation>Конец беспроводной тревоги</translation>
    </message>
    <message>
        <source>Pir Alarm Starts</source>
        <translation>Начало тревоги PIR</translation>
    </message>
    <message>
        <source>Pir Alarm Stops</source>
        <translation>Конец тревоги PIR</translation>
    </message>
    <message>
        <source>Emergency Alarm Starts</source>
        <translation>Начало экстренной тревоги</translation>
    </message>
    <message>
        <source>Emergency Alarm Stops</source>
        <translation>Конец экстренной тревоги</translation>
    </message>
    <message>
        <source>Intelligent Alarm Starts</source>
        <translation>Начало интеллектуальной тревоги</translation>
    </message>
    <message>
        <source>Intelligent Alarm Stops</source>
        <translation>Конец интеллектуальной тревоги</translation>
    </message>
    <message>
        <source>IP Channel Alarm Starts</source>
        <translation>Начало тревоги IP-канала</translation>
    </message>
    <message>
        <source>IP Channel Alarm Stops</source>
        <translation>Конец тревоги IP-канала</translation>
    </message>
    <message>
        <source>Signal Lost</source>
        <translation>Потеря сигнала</translation>
    </message>
    <message>
        <source>DCD Lost</source>
        <translation>Потеря DCD</translation>
    </message>
    <message>
        <source>Record Fault</source>
        <translation>Ошибка записи</translation>
    </message>
    <message>
        <source>IPC Link Disconnect</source>
        <translation>Обрыв связи с IPC</translation>
    </message>
    <message>
        <source>Video Input Exception</source>
        <translation>Сбой видеовхода</translation>
    </message>
    <message>
        <source>IP camera has duplicated IP address</source>
        <translation>Дублирующийся IP-адрес IP-камеры</translation>
    </message>
    <message>
        <source>Capture Error</source>
        <translation>Ошибка захвата</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Включение</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Выключение</translation>
    </message>
    <message>
        <source>Illegal Shutdown</source>
        <translation>Некорректное выключение</translation>
    </message>
    <message>
        <source>Local Reboot Device</source>
        <translation>Локальная перезагрузка устройства</translation>
    </message>
    <message>
        <source>Local Login</source>
        <translation>Локальный вход</translation>
    </message>
    <message>
        <source>Local Logout</source>
        <translation>Локальный выход</translation>
    </message>
    <message>
        <source>Local Settings</source>
        <translation>Локальная настройка</translation>
    </message>
    <message>
        <source>Local Playback by File</source>
        <translation>Локальное воспроизведение по файлу</translation>
    </message>
    <message>
        <source>Local Playback by Time</source>
        <translation>Локальное воспроизведение по времени</translation>
    </message>
    <message>
        <source>Local Start Recording</source>
        <translation>Локальный запуск записи</translation>
    </message>
    <message>
        <source>Local Stop Recording</source>
        <translation>Локальная остановка записи</translation>
    </message>
    <message>
        <source>Local PTZ Control</source>
        <translation>Локальное управление PTZ</translation>
    </message>
    <message>
        <source>Local Preview</source>
        <translation>Локальный просмотр</translation>
    </message>
    <message>
        <source>Local Time Configuration</source>
        <translation>Локальная настройка времени</translation>
    </message>
    <message>
        <source>Local Upgrade</source>
        <translation>Локальное обновление</translation>
    </message>
    <message>
        <source>Local Export Recording Files</source>
        <translation>Локальный экспорт файлов записи</translation>
    </message>
    <message>
        <source>Local Formating HDD</source>
        <translation>Локальное форматирование HDD</translation>
    </message>
    <message>
        <source>Local Export Config File</source>
        <translation>Локальный экспорт файла конфигурации</translation>
    </message>
    <message>
        <source>Local Import Config File</source>
        <translation>Локальный импорт файла конфигурации</translation>
    </message>
    <message>
        <source>Local Backup File</source>
        <translation>Локальное резервное копирование файла</translation>
    </message>
    <message>
        <source>Local Lock Recording Files</source>
        <translation>Локальная блокировка файлов записи</translation>
    </message>
    <message>
        <source>Local Unlock Recording Files</source>
        <translation>Локальная разблокировка файлов записи</translation>
    </message>
    <message>
        <source>Manually Clear and Trigger Alarm Locally</source>
        <translation>Локальный ручной сброс и запуск тревоги</translation>
    </message>
    <message>
        <source>Local Add IPC</source>
        <translation>Локальное добавление IPC</translation>
    </message>
    <message>
        <source>Local Delete IPC</source>
        <translation>Локальное удаление IPC</translation>
    </message>
    <message>
        <source>Local Configure IPC</source>
        <translation>Локальная настройка IPC</translation>
    </message>
    <message>
        <source>Local Start Backup</source>
        <translation>Локальный запуск резервного копирования</translation>
    </message>
    <message>
        <source>Local Stop Backup</source>
        <translation>Локальная остановка резервного копирования</translation>
    </message>
    <message>
        <source>Local Backup Start Time</source>
        <translation>Время начала локального резервного копирования</translation>
    </message>
    <message>
        <source>Local Backup End Time</source>
        <translation>Время окончания локального резервного копирования</translation>
    </message>
    <message>
        <source>Add Local Net Disk</source>
        <translation>Локальное добавление сетевого диска</translation>
    </message>
    <message>
        <source>Delete Local Net Disk</source>
        <translation>Локальное удаление сетевого диска</translation>
    </message>
    <message>
        <source>Configure Local Net Disk</source>
        <translation>Локальная настройка сетевого диска</translation>
    </message>
    <message>
        <source>Local Set Auto-Rebuild</source>
        <translation>Локальная настройка автоперестроения</translation>
    </message>
    <message>
        <source>Local Config Hot-Spare Disk</source>
        <translation>Локальная настройка резервного диска</translation>
    </message>
    <message>
        <source>Local Create Array</source>
        <translation>Локальное создание массива</translation>
    </message>
    <message>
        <source>Local Delete Array</source>
        <translation>Локальное удаление массива</translation>
    </message>
    <message>
        <source>Local Migrate Array</source>
        <translation>Локальная миграция массива</translation>
    </message>
    <message>
        <source>Local Rebuild Array</source>
        <translation>Локальное перестроение массива</translation>
    </message>
    <message>
        <source>Local Quick Config</source>
        <translation>Локальная быстрая настройка</translation>
    </message>
    <message>
        <source>Local Create Virtual Disk</source>
        <translation>Локальное создание виртуального диска</translation>
    </message>
    <message>
        <source>Local Delete Virtual Disk</source>
        <translation>Локальное удаление виртуального диска</translation>
    </message>
    <message>
        <source>Local Repair Virtual Disk</source>
        <translation>Локальное восстановление виртуального диска</translation>
    </message>
    <message>
        <source>Local Expand Virtual Disk</source>
        <translation>Локальное расширение виртуального диска</translation>
    </message>
    <message>
        <source>Local RAID Adapter Upgrade</source>
        <translation>Локальное обновление RAID-адаптера</translation>
    </message>
    <message>
        <source>Local Operation: Restore Password</source>
        <translation>Локальная операция: восстановление пароля</translation>
    </message>
    <message>
        <source>Local Operation: Export Picture File</source>
        <translation>Локальная операция: экспорт файлов изображений</translation>
    </message>
    <message>
        <source>Local Operation: Start Capture</source>
        <translation>Локальная операция: начать захват</translation>
    </message>
    <message>
        <source>Local Operation: Stop Capture</source>
        <translation>Локальная операция: остановить захват</translation>
    </message>
    <message>
        <source>Local Operation: Operate Label</source>
        <translation>Локальная операция: метка</translation>
    </message>
    <message>
        <source>Remote Login</source>
        <translation>Удаленный вход</translation>
    </message>
    <message>
        <source>Remote Logout</source>
        <translation>Удаленный выход</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>Удаленный запуск записи</translation>
    </message>
    <message>
        <source>Stop Start Recording</source>
        <translation>Остановка начатой записи</translation>
    </message>
    <message>
        <source>Establish Transparent Channel</source>
        <translation>Открытие прозрачного канала</translation>
    </message>
    <message>
        <source>Disconnect Transparent Channel</source>
        <translation>Закрытие прозрачного канала</translation>
    </message>
    <message>
        <source>Get Parameters Remotely</source>
        <translation>Удаленное получение параметров</translation>
    </message>
    <message>
        <source>Set Parameters Remotely</source>
        <translation>Удаленная установка параметров</translation>
    </message>
    <message>
        <source>Get Status Remotely</source>
        <translation>Удаленное получение состояния</translation>
    </message>
    <message>
        <source>Arm Software Remotely</source>
        <translation>Удаленная постановка на охрану</translation>
    </message>
    <message>
        <source>Disarm Software Remotely</source>
        <translation>Удаленное снятие с охраны</translation>
    </message>
    <message>
        <source>Remote Reboot</source>
        <translation>Удаленная перезагрузка</translation>
    </message>
    <message>
        <source>Voice Talking Starts</source>
        <translation>Начало голосовой связи</translation>
    </message>
    <message>
        <source>Voice Talking Ends</source>
        <translation>Конец голосовой связи</translation>
    </message>
    <message>
        <source>Remote Upgrade</source>
        <translation>Удаленное обновление</translation>
    </message>
    <message>
        <source>Playback by File Remotely</source>
        <translation>Удаленное воспроизведение по файлу</translation>
    </message>
    <message>
        <source>Playback by Time Remotely</source>
        <translation>Удаленное воспроизведение по времени</translation>
    </message>
    <message>
        <source>PTZ Control Remotely</source>
        <translation>Удаленное управление PTZ</translation>
    </message>
    <message>
        <source>Remote Format HDD</source>
        <translation>Удаленное форматирование HDD</translation>
    </message>
    <message>
        <source>Remote Shutdown</source>
        <translation>Удаленное выключение</translation>
    </message>
    <message>
        <source>Remote Lock File</source>
        <translation>Удаленная блокировка файла</translation>
    </message>
    <message>
        <source>Remote Unlock File</source>
        <translation>Удаленная разблокировка файла</translation>
    </message>
    <message>
        <source>Remote Export Config File</source>
        <translation>Удаленный экспорт файла конфигурации</translation>
    </message>
    <message>
        <source>Remote Import Config File</source>
        <translation>Удаленный импорт файла конфигурации</translation>
    </message>
    <message>
        <source>Export Recording Files Remotely</source>
        <translation>Удаленный экспорт файлов записи</translation>
    </message>
    <message>
        <source>Remote Manual Alarm</source>
        <translation>Удаленная ручная тревога</translation>
    </message>
    <message>
        <source>Remote Add IPC</source>
        <translation>Удаленное добавление IPC</translation>
    </message>
    <message>
        <source>Remote Delete IPC</source>
        <translation>Удаленное удаление IPC</translation>
    </message>
    <message>
        <source>Remote Configure IPC</source>
        <translation>Удаленная настройка IPC</translation>
    </message>
    <message>
        <source>Intelligent LIB Restart</source>
        <translation>Перезапуск интеллектуальной библиотеки</translation>
    </message>
    <message>
        <source>Add Net Disk Remotely</source>
        <translation>Удаленное добавление сетевого диска</translation>
    </message>
    <message>
        <source>Delete Net Disk Remotely</source>
        <translation>Удаленное удаление сетевого диска</translation>
    </message>
    <message>
        <source>Configure Net Disk Remotely</source>
        <translation>Удаленная настройка сетевого диска</translation>
    </message>
    <message>
        <source>Remote Set Auto-Rebuild</source>
        <translation>Удаленная настройка автоперестроения</translation>
    </message>
    <message>
        <source>Remote Config Hot-Spare Disk</source>
        <translation>Удаленная настройка резервного диска</translation>
    </message>
    <message>
        <source>Remote Create Array</source>
        <translation>Удаленное создание массива</translation>
    </message>
    <message>
        <source>Remote Delete Array</source>
        <translation>Удаленное удаление массива</translation>
    </message>
    <message>
        <source>Remote Migrate Array</source>
        <translation>Удаленная миграция массива</translation>
    </message>
    <message>
        <source>Remote Rebuild Array</source>
        <translation>Удаленное перестроение массива</translation>
    </message>
    <message>
        <source>Remote Quick Config</source>
        <translation>Удаленная быстрая настройка</translation>
    </message>
    <message>
        <source>Remote Create Virtual Disk</source>
        <translation>Удаленное создание виртуального диска</translation>
    </message>
    <message>
        <source>Remote Delete Virtual Disk</source>
        <translation>Удаленное удаление виртуального диска</translation>
    </message>
    <message>
        <source>Remote Repair Virtual Disk</source>
        <translation>Удаленное восстановление виртуального диска</translation>
    </message>
    <message>
        <source>Remote Expand Virtual Disk</source>
        <translation>Удаленное расширение виртуального диска</translation>
    </message>
    <message>
        <source>Remote RAID Adapter Upgrade</source>
        <translation>Удаленное обновление RAID-адаптера</translation>
    </message>
    <message>
        <source>Remote Operation: Export Picture File</source>
        <translation>Удаленная операция: экспорт файлов изображений</translation>
    </message>
    <message>
        <source>Remote Operation: Start Capture</source>
        <translation>Удаленная операция: начать захват</translation>
    </message>
    <message>
        <source>Remote Operation: Stop Capture</source>
        <translation>Удаленная операция: остановить захват</translation>
    </message>
    <message>
        <source>Remote Operation: Operate Tag</source>
        <translation>Удаленная операция: метка</translation>
    </message>
    <message>
        <source>HDD Information</source>
        <translation>Сведения о HDD</translation>
    </message>
    <message>
        <source>SMART Information</source>
        <translation>Сведения SMART</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Начать запись</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Остановить запись</translation>
    </message>
    <message>
        <source>Recording Timeout</source>
        <translation>Тайм-аут записи</translation>
    </message>
    <message>
        <source>Device Connect the front-end(IPC,etc.)</source>
        <translation>Устройство подключило периферию (IPC и т. д.)</translation>
    </message>
    <message>
        <source>Device Disconnect the front-end(IPC,etc.)</source>
        <translation>Устройство отключило периферию (IPC и т. д.)</translation>
    </message>
    <message>
        <source>Network HDD Information</source>
        <translation>Сведения о сетевом HDD</translation>
    </message>
    <message>
        <source>Raid Information</source>
        <translation>Сведения о RAID</translation>
    </message>
    <message>
        <source>Start Capture</source>
        <translation>Начать захват</translation>
    </message>
    <message>
        <source>Stop Capture</source>
        <translation>Остановить захват</translation>
    </message>
    <message>
        <source>Delete Expired Picture Files</source>
        <translation>Удаление устаревших файлов изображений</translation>
    </message>
    <message>
        <source>The start time should be earlier than end time.</source>
        <translation>Время начала должно быть раньше времени окончания.</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Поиск...</translation>
    </message>
    <message>
        <source>No query file privilege.</source>
        <translation>Нет прав на поиск файлов.</translation>
    </message>
    <message>
        <source>No file found!</source>
        <translation>Файлы не найдены!</translation>
    </message>
    <message>
        <source>No file found.</source>
        <translation>Файлы не найдены.</translation>
    </message>
    <message>
        <source>Query remote snapshot file failed!</source>
        <translation>Не удалось найти файлы снимков на устройстве!</translation>
    </message>
    <message>
        <source>No query log privilege.</source>
        <translation>Нет прав на поиск в журнале.</translation>
    </message>
    <message>
        <source>No log found!</source>
        <translation>Записи журнала не найдены!</translation>
    </message>
    <message>
        <source>Log search failed!</source>
        <translation>Ошибка поиска в журнале!</translation>
    </message>
    <message>
        <source>No log files can be backed up.</source>
        <translation>Нет файлов журнала для резервного копирования.</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Запись...</translation>
    </message>
    <message>
        <source>Backup successful.</source>
        <translation>Резервная копия создана.</translation>
    </message>
    <message>
        <source>Open file failed!</source>
        <translation>Не удалось открыть файл!</translation>
    </message>
    <message>
        <source>Writing the file failed!</source>
        <translation>Не удалось записать файл!</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Неизвестная ошибка.</translation>
    </message>
    <message>
        <source>bonding:</source>
        <translation>Объединение:</translation>
    </message>
    <message>
        <source>LAN1:</source>
        <translation>LAN1:</translation>
    </message>
    <message>
        <source> Mbps</source>
        <translation> Мбит/с</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Перезагрузить</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot device?</source>
        <translation>Перезагрузить устройство?</translation>
    </message>
    <message>
        <source>No device reboot privilege.</source>
        <translation>Нет прав на перезагрузку устройства.</translation>
    </message>
    <message>
        <source>Reboot failed.</source>
        <translation>Ошибка перезагрузки.</translation>
    </message>
    <message>
        <source>Reset Device</source>
        <translation>Сброс устройства</translation>
    </message>
    <message>
        <source>Are you sure you want to resume factory settings?</source>
        <translation>Восстановить заводские настройки?</translation>
    </message>
    <message>
        <source>No privilege to resume factory settings.</source>
        <translation>Нет прав на восстановление заводских настроек.</translation>
    </message>
    <message>
        <source>Resume factory default failed!</source>
        <translation>Не удалось восстановить заводские настройки!</translation>
    </message>
    <message>
        <source>Resume factory default successful, reboot to make all changes take effect, reboot now?</source>
        <translation>Заводские настройки восстановлены. Изменения вступят в силу после перезагрузки. Перезагрузить сейчас?</translation>
    </message>
    <message>
        <source>Config Files</source>
        <translation>Файлы конфигурации</translation>
    </message>
    <message>
        <source>Import Remote Config File</source>
        <translation>Импорт файла конфигурации устройства</translation>
    </message>
    <message>
        <source>Import Remote config file failed!</source>
        <translation>Не удалось импортировать файл конфигурации устройства!</translation>
    </message>
    <message>
        <source>The file path is too long.</source>
        <translation>Слишком длинный путь к файлу.</translation>
    </message>
    <message>
        <source>Import Remote config file successful!The device is rebooting now!</source>
        <translation>Файл конфигурации устройства импортирован! Устройство перезагружается!</translation>
    </message>
    <message>
        <source>Import Remote config file successful!Take effect after reboot</source>
        <translation>Файл конфигурации устройства импортирован! Вступит в силу после перезагрузки</translation>
    </message>
    <message>
        <source>Export Remote Config File</source>
        <translation>Экспорт файла конфигурации устройства</translation>
    </message>
    <message>
        <source>Export Remote config file failed!</source>
        <translation>Не удалось экспортировать файл конфигурации устройства!</translation>
    </message>
    <message>
        <source>Remove Remote config file failed!</source>
        <translation>Не удалось удалить файл конфигурации устройства!</translation>
    </message>
    <message>
        <source>Export Remote config file successful!</source>
        <translation>Файл конфигурации устройства экспортирован!</translation>
    </message>
    <message>
        <source>Update file path cannot be empty.</source>
        <translation>Путь к файлу обновления не может быть пустым.</translation>
    </message>
    <message>
        <source>Upgrade failed!</source>
        <translation>Ошибка обновления!</translation>
    </message>
    <message>
        <source>Upgrade is successful. This will take effect after rebooting device, reboot now?</source>
        <translation>Обновление выполнено. Изменения вступят в силу после перезагрузки устройства. Перезагрузить сейчас?</translation>
    </message>
    <message>
        <source>Receive data from the device failure or other unknown errors.</source>
        <translation>Ошибка получения данных от устройства или иная неизвестная ошибка.</translation>
    </message>
    <message>
        <source>Document language upgrade version does not match.</source>
        <translation>Язык файла обновления не совпадает с версией.</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Гость</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Оператор</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Администратор</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Удалить пользователя</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this user ?</source>
        <translation>Удалить этого пользователя?</translation>
    </message>
    <message>
        <source>Quota Settings</source>
        <translation>Настройки квот</translation>
    </message>
    <message>
        <source>Alarm In Action Settings</source>
        <translation>Действия по тревожному входу</translation>
    </message>
    <message>
        <source>PIR Alarm Action Settings</source>
        <translation>Действия по тревоге PIR</translation>
    </message>
    <message>
        <source>Wireless Alarm Action Settings</source>
        <translation>Действия по беспроводной тревоге</translation>
    </message>
    <message>
        <source>Emergency Alarm Action Settings</source>
        <translation>Действия по экстренной тревоге</translation>
    </message>
    <message>
        <source>eSATA And miniSAS Usage</source>
        <translation>Использование eSATA и miniSAS</translation>
    </message>
    <message>
        <source>NTP Settings</source>
        <translation>Настройки NTP</translation>
    </message>
    <message>
        <source>DDNS Settings</source>
        <translation>Настройки DDNS</translation>
    </message>
    <message>
        <source>IPC Parameters</source>
        <translation>Параметры IPC</translation>
    </message>
    <message>
        <source>Custom Protocol Management</source>
        <translation>Управление пользовательскими протоколами</translation>
    </message>
    <message>
        <source>The channel is offline.</source>
        <translation>Канал не в сети.</translation>
    </message>
    <message>
        <source>IPC Net Parameter Config</source>
        <translation>Настройка сетевых параметров IPC</translation>
    </message>
    <message>
        <source>IPC Password Config</source>
        <translation>Настройка пароля IPC</translation>
    </message>
    <message>
        <source>User Privilege</source>
        <translation>Права пользователя</translation>
    </message>
    <message>
        <source>Channel sequence Settings</source>
        <translation>Настройка порядка каналов</translation>
    </message>
    <message>
        <source>The NTP settings could not be read from the device.</source>
        <translation>Не удалось прочитать настройки NTP с устройства.</translation>
    </message>
    <message>
        <source>The e-mail settings could not be read from the device.</source>
        <translation>Не удалось прочитать настройки e-mail с устройства.</translation>
    </message>
    <message>
        <source>The FTP settings could not be read from the device.</source>
        <translation>Не удалось прочитать настройки FTP с устройства.</translation>
    </message>
    <message>
        <source>The UPnP settings could not be read from the device.</source>
        <translation>Не удалось прочитать настройки UPnP с устройства.</translation>
    </message>
    <message>
        <source>The network settings could not be read from the device.</source>
        <translation>Не удалось прочитать сетевые настройки с устройства.</translation>
    </message>
    <message>
        <source>The SNMP settings could not be read from the device.</source>
        <translation>Не удалось прочитать настройки SNMP с устройства.</translation>
    </message>
    <message>
        <source>The Wi-Fi settings could not be read from the device.</source>
        <translation>Не удалось прочитать настройки Wi-Fi с устройства.</translation>
    </message>
    <message>
        <source>The DST settings could not be read from the device.</source>
        <translation>Не удалось прочитать настройки DST с устройства.</translation>
    </message>
    <message>
        <source>The DDNS settings could not be read from the device.</source>
        <translation>Не удалось прочитать настройки DDNS с устройства.</translation>
    </message>
    <message>
        <source>The settings of this page could not be read from the device.</source>
        <translation>Не удалось прочитать настройки этой страницы с устройства.</translation>
    </message>
    <message>
        <source>Read Again</source>
        <translation>Прочитать снова</translation>
    </message>
    <message>
        <source>File search failed!</source>
        <translation>Ошибка поиска файлов!</translation>
    </message>
    <message>
        <source>Email Settings</source>
        <translation>Настройки e-mail</translation>
    </message>
    <message>
        <source>Ftp Settings</source>
        <translation>Настройки FTP</translation>
    </message>
    <message>
        <source>UPnP Settings</source>
        <translation>Настройки UPnP</translation>
    </message>
    <message>
        <source>PPPOE Settings</source>
        <translation>Настройки PPPoE</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Дополнительные настройки</translation>
    </message>
    <message>
        <source>HTTPS Settings</source>
        <translation>Настройки HTTPS</translation>
    </message>
    <message>
        <source>Bonjour Settings</source>
        <translation>Настройки Bonjour</translation>
    </message>
    <message>
        <source>Wi-Fi Settings</source>
        <translation>Настройки Wi-Fi</translation>
    </message>
    <message>
        <source>SNMP Settings</source>
        <translation>Настройки SNMP</translation>
    </message>
    <message>
        <source>SOCKS Settings</source>
        <translation>Настройки SOCKS</translation>
    </message>
    <message>
        <source>Qos Settings</source>
        <translation>Настройки QoS</translation>
    </message>
    <message>
        <source>DST Settings</source>
        <translation>Настройки летнего времени</translation>
    </message>
    <message>
        <source>HDD Attribute Settings</source>
        <translation>Настройки атрибутов HDD</translation>
    </message>
    <message>
        <source>HDD Group Settings</source>
        <translation>Настройки групп HDD</translation>
    </message>
    <message>
        <source>Draw Frame Settings</source>
        <translation>Настройки прореживания кадров</translation>
    </message>
    <message>
        <source>Net Disk Settings</source>
        <translation>Настройки сетевого диска</translation>
    </message>
    <message>
        <source>Backup Log</source>
        <translation>Резервная копия журнала</translation>
    </message>
    <message>
        <source>Only support select 50 files.</source>
        <translation>Можно выбрать не более 50 файлов.</translation>
    </message>
    <message>
        <source>Only support select 20 files.</source>
        <translation>Можно выбрать не более 20 файлов.</translation>
    </message>
    <message>
        <source>Please select one file at least.</source>
        <translation>Выберите хотя бы один файл.</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Резервная копия</translation>
    </message>
    <message>
        <source>Remote Control Config</source>
        <translation>Настройка дистанционного управления</translation>
    </message>
    <message>
        <source>Failed to get the information of RAID adapter!</source>
        <translation>Не удалось получить сведения о RAID-адаптере!</translation>
    </message>
    <message>
        <source>Array Settings</source>
        <translation>Настройки массива</translation>
    </message>
    <message>
        <source>Entrance array setting will reset HDD parameters, are you sure you want to continue?</source>
        <translation>Переход к настройке массива сбросит параметры HDD. Продолжить?</translation>
    </message>
    <message>
        <source>Packet Analysis</source>
        <translation>Анализ пакетов</translation>
    </message>
    <message>
        <source>Trading information Analysis</source>
        <translation>Анализ сведений о транзакциях</translation>
    </message>
    <message>
        <source>Trigger Channel</source>
        <translation>Канал срабатывания</translation>
    </message>
    <message>
        <source>The disks could not be read again.</source>
        <translation>Не удалось заново прочитать диски.</translation>
    </message>
    <message>
        <source>The device gives only its older channel settings: its cameras are shown, but cannot be changed here.</source>
        <translation>Устройство передаёт только старые настройки каналов: его камеры показаны, но изменить их здесь нельзя.</translation>
    </message>
</context>
<context>
    <name>CHolidayTempModel</name>
    <message>
        <source>month</source>
        <translation>месяц</translation>
    </message>
    <message>
        <source>Day2</source>
        <translation>День 2</translation>
    </message>
    <message>
        <source> First Week </source>
        <translation> 1-я неделя </translation>
    </message>
    <message>
        <source> Second Week </source>
        <translation> 2-я неделя </translation>
    </message>
    <message>
        <source> Third Week </source>
        <translation> 3-я неделя </translation>
    </message>
    <message>
        <source> Fourth Week </source>
        <translation> 4-я неделя </translation>
    </message>
    <message>
        <source> The Last Week </source>
        <translation> последняя неделя </translation>
    </message>
    <message>
        <source>Index</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Holiday Name</source>
        <translation>Праздник</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Дата начала</translation>
    </message>
    <message>
        <source>End Date</source>
        <translation>Дата окончания</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Выкл.</translation>
    </message>
</context>
<context>
    <name>DeviceWndConfig</name>
    <message>
        <source>DeviceConfig</source>
        <translation>Удаленная настройка</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Каналы</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Сеть</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Тревога</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Пользователь</translation>
    </message>
    <message>
        <source>HDD</source>
        <translation>HDD</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Сбой</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Файлы</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Журнал</translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation>Праздник</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Прочее</translation>
    </message>
    <message>
        <source>ZeroChannel</source>
        <translation>Нулевой канал</translation>
    </message>
    <message>
        <source>Resource User</source>
        <translation>Загрузка ресурсов</translation>
    </message>
    <message>
        <source>ATM</source>
        <translation>ATM</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Тип устройства:</translation>
    </message>
    <message>
        <source>Channel Number:</source>
        <translation>Число каналов:</translation>
    </message>
    <message>
        <source>HDD Number:</source>
        <translation>Число HDD:</translation>
    </message>
    <message>
        <source>Alarm Input Number:</source>
        <translation>Тревожных входов:</translation>
    </message>
    <message>
        <source>Alarm Output Number:</source>
        <translation>Тревожных выходов:</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>Серийный номер устройства:</translation>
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
        <translation>Сведения о версии</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Версия:</translation>
    </message>
    <message>
        <source>Encode/Decode Version:</source>
        <translation>Версия кодека:</translation>
    </message>
    <message>
        <source>Panel Version:</source>
        <translation>Версия панели:</translation>
    </message>
    <message>
        <source>Hardware Version:</source>
        <translation>Версия оборудования:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>%p%</source>
        <translation>%p%</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Время начала:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Время окончания:</translation>
    </message>
    <message>
        <source>RS232 Settings</source>
        <translation>Настройки RS232</translation>
    </message>
    <message>
        <source>Serial Port:</source>
        <translation>Последовательный порт:</translation>
    </message>
    <message>
        <source>Bits Per Second:</source>
        <translation>Скорость (бит/с):</translation>
    </message>
    <message>
        <source>Date Bits:</source>
        <translation>Биты данных:</translation>
    </message>
    <message>
        <source>Stop Bits:</source>
        <translation>Стоп-биты:</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>Четность:</translation>
    </message>
    <message>
        <source>Flow Control:</source>
        <translation>Управление потоком:</translation>
    </message>
    <message>
        <source>Working Model:</source>
        <translation>Режим работы:</translation>
    </message>
    <message>
        <source>Update and Control</source>
        <translation>Обновление и управление</translation>
    </message>
    <message>
        <source>Update Remotely</source>
        <translation>Удаленное обновление</translation>
    </message>
    <message>
        <source>Upgrade File:</source>
        <translation>Файл обновления:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Обновление</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>Ход:</translation>
    </message>
    <message>
        <source>Remote control Settings</source>
        <translation>Настройки пульта ДУ</translation>
    </message>
    <message>
        <source>Remote control Settings:</source>
        <translation>Настройки пульта ДУ:</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Настройка</translation>
    </message>
    <message>
        <source>DST Settings</source>
        <translation>Настройки летнего времени</translation>
    </message>
    <message>
        <source>Enable DST</source>
        <translation>Включить летнее время</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Январь</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Февраль</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Март</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Апрель</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Май</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Июнь</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Июль</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Август</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Сентябрь</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Октябрь</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Ноябрь</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Декабрь</translation>
    </message>
    <message>
        <source>The first</source>
        <translation>Первый</translation>
    </message>
    <message>
        <source>The second</source>
        <translation>Второй</translation>
    </message>
    <message>
        <source>The third</source>
        <translation>Третий</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Четвертый</translation>
    </message>
    <message>
        <source>The last</source>
        <translation>Последний</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Воскресенье</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Понедельник</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Вторник</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Среда</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Четверг</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Пятница</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Суббота</translation>
    </message>
    <message>
        <source>: 00</source>
        <translation>: 00</translation>
    </message>
    <message>
        <source>DST Bias:</source>
        <translation>Сдвиг летнего времени:</translation>
    </message>
    <message>
        <source>Resource Usage Status</source>
        <translation>Использование ресурсов</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Просмотр:</translation>
    </message>
    <message>
        <source>Playback:</source>
        <translation>Воспроизведение:</translation>
    </message>
    <message>
        <source>IPC Module:</source>
        <translation>Модуль IPC:</translation>
    </message>
    <message>
        <source>Network Disk R/W:</source>
        <translation>Чтение/запись сетевого диска:</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Перезапуск</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Import Device Config</source>
        <translation>Импорт в устройство</translation>
    </message>
    <message>
        <source>Export Device Config</source>
        <translation>Экспорт из устройства</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>RemoteLogSearchThread</name>
    <message>
        <source>Camera </source>
        <translation>Камера </translation>
    </message>
</context>
<context>
    <name>UiHolidayConfig</name>
    <message>
        <source>Enable Holiday</source>
        <translation>Включить праздник</translation>
    </message>
    <message>
        <source>Holiday Name:</source>
        <translation>Название праздника:</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Режим:</translation>
    </message>
    <message>
        <source>By Month</source>
        <translation>По месяцу</translation>
    </message>
    <message>
        <source>By Week</source>
        <translation>По неделе</translation>
    </message>
    <message>
        <source>By Day</source>
        <translation>По дню</translation>
    </message>
    <message>
        <source>Start Date:</source>
        <translation>Дата начала:</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Январь</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Февраль</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Март</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Апрель</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Май</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Июнь</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Июль</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Август</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Сентябрь</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Октябрь</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Ноябрь</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Декабрь</translation>
    </message>
    <message>
        <source>The first</source>
        <translation>Первый</translation>
    </message>
    <message>
        <source>The second</source>
        <translation>Второй</translation>
    </message>
    <message>
        <source>The third</source>
        <translation>Третий</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Четвертый</translation>
    </message>
    <message>
        <source>The last</source>
        <translation>Последний</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Понедельник</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Вторник</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Среда</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Четверг</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Пятница</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Суббота</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Воскресенье</translation>
    </message>
    <message>
        <source>End Date:</source>
        <translation>Дата окончания:</translation>
    </message>
</context>
<context>
    <name>CHolidayConfig</name>
    <message>
        <source>Holiday name cannot be empty.</source>
        <translation>Название праздника не может быть пустым.</translation>
    </message>
    <message>
        <source>Holiday name cannot contain the following symbol (&apos;).</source>
        <translation>Название праздника не может содержать символ (&apos;).</translation>
    </message>
    <message>
        <source>Holiday name is too long.</source>
        <translation>Слишком длинное название праздника.</translation>
    </message>
    <message>
        <source>Edit Holiday</source>
        <translation>Изменить праздник</translation>
    </message>
</context>
<context>
    <name>CDiskQuotaCfgClass</name>
    <message>
        <source>Channel:</source>
        <translation>Канал:</translation>
    </message>
    <message>
        <source>Total Space:</source>
        <translation>Общий объем:</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>ГБ</translation>
    </message>
    <message>
        <source>Quota For Record:</source>
        <translation>Квота для записи:</translation>
    </message>
    <message>
        <source>Quota For Picture:</source>
        <translation>Квота для изображений:</translation>
    </message>
</context>
<context>
    <name>CDiskQuotaCfg</name>
    <message>
        <source>Camera </source>
        <translation>Камера </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>IP-камера </translation>
    </message>
    <message>
        <source>Max record &amp; image capacity of all channels exceeds the total HDD capacity.</source>
        <translation>Максимальный объем записей и изображений всех каналов превышает общую емкость HDD.</translation>
    </message>
</context>
<context>
    <name>DlgAlarmAction</name>
    <message>
        <source>PTZ Linkage</source>
        <translation>Реагирование PTZ</translation>
    </message>
    <message>
        <source>Channel No.:</source>
        <translation>№ канала:</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Предустановка</translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation>Патрулирование</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Шаблон</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Действия</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Звуковое оповещение</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>Уведомление по e-mail</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Отправить в центр</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>Оповещение на мониторе</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Включить тревожный выход</translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation>Включить запись</translation>
    </message>
    <message>
        <source>Upload Picture To FTP</source>
        <translation>Отправить снимок на FTP</translation>
    </message>
</context>
<context>
    <name>CAddNvrDialog</name>
    <message>
        <source>Online Devices</source>
        <translation>Устройства в сети</translation>
    </message>
    <message>
        <source>Port No. ranges from 1 to 65535.</source>
        <translation>Номер порта: от 1 до 65535.</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>Добавление...</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Имя пользователя не может быть пустым.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Имя пользователя не может содержать символ (&apos;).</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Пароль не может быть пустым.</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Пароль не может содержать символ (&apos;).</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>Псевдоним не может быть пустым.</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>Этот псевдоним уже существует.</translation>
    </message>
    <message>
        <source>Address cannot be empty.</source>
        <translation>Адрес не может быть пустым.</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>Адрес не может содержать символ (&apos;).</translation>
    </message>
    <message>
        <source>This NVR already exist.</source>
        <translation>Этот NVR уже существует.</translation>
    </message>
    <message>
        <source>Device identification cannot be empty.</source>
        <translation>Идентификатор устройства не может быть пустым.</translation>
    </message>
</context>
<context>
    <name>CAddSMSDlg</name>
    <message>
        <source>Port No. ranges from 554 to 65535.</source>
        <translation>Номер порта: от 554 до 65535.</translation>
    </message>
    <message>
        <source>Modify stream media server failed!</source>
        <translation>Не удалось изменить медиасервер!</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Имя не может быть пустым.</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>Псевдоним не может быть пустым.</translation>
    </message>
    <message>
        <source>This name already exist.</source>
        <translation>Это имя уже существует.</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>Этот псевдоним уже существует.</translation>
    </message>
    <message>
        <source>IP cannot be empty.</source>
        <translation>IP не может быть пустым.</translation>
    </message>
    <message>
        <source>IP Address is not correct.</source>
        <translation>Неверный IP-адрес.</translation>
    </message>
    <message>
        <source>This IP already exist.</source>
        <translation>Этот IP уже существует.</translation>
    </message>
</context>
<context>
    <name>CAlarmAction</name>
    <message>
        <source>Camera </source>
        <translation>Камера </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>IP-камера </translation>
    </message>
</context>
<context>
    <name>CAuxAlarmAction</name>
    <message>
        <source>Actions</source>
        <translation>Действия</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Звуковое оповещение</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>Уведомление по e-mail</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Отправить в центр</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>Оповещение на мониторе</translation>
    </message>
    <message>
        <source>Upload Picture To FTP</source>
        <translation>Отправить снимок на FTP</translation>
    </message>
    <message>
        <source>Wireless Audible and Visual Alarm</source>
        <translation>Беспроводная свето-звуковая тревога</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Включить тревожный выход</translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation>Включить запись</translation>
    </message>
    <message>
        <source>Analog AlarmOut </source>
        <translation>Аналоговый тревожный выход </translation>
    </message>
    <message>
        <source>Camera </source>
        <translation>Камера </translation>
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
        <translation>Запись / снимки</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Резервная копия</translation>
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
        <translation>Не удалось прочитать состояние DDNS.</translation>
    </message>
    <message>
        <source>Update Success!</source>
        <translation>Обновлено!</translation>
    </message>
    <message>
        <source>DDNS is updating!</source>
        <translation>DDNS обновляется!</translation>
    </message>
    <message>
        <source>Reading the DDNS status...</source>
        <translation>Чтение состояния DDNS...</translation>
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
        <translation>Адрес сервера не может быть пустым.</translation>
    </message>
    <message>
        <source>Server address cannot contain the following symbol (&apos;).</source>
        <translation>Адрес сервера не может содержать символ (&apos;).</translation>
    </message>
</context>
<context>
    <name>CNTPSettings</name>
    <message>
        <source>NTP port ranges from 1 to 65535.</source>
        <translation>Порт NTP: от 1 до 65535.</translation>
    </message>
    <message>
        <source>NTP synchronization interval ranges from 1 to 10080.</source>
        <translation>Интервал синхронизации NTP: от 1 до 10080.</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>(GMT-12:00)Eniwetok, Kwajalein</source>
        <translation>(GMT-12:00) Эниветок, Кваджалейн</translation>
    </message>
    <message>
        <source>(GMT-11:00) Midway Island, Samoa</source>
        <translation>(GMT-11:00) о. Мидуэй, Самоа</translation>
    </message>
    <message>
        <source>(GMT-10:00) Hawaii</source>
        <translation>(GMT-10:00) Гавайи</translation>
    </message>
    <message>
        <source>(GMT-09:00) Alaska</source>
        <translation>(GMT-09:00) Аляска</translation>
    </message>
    <message>
        <source>(GMT-08:00) Pacific Time (US &amp; Canada), Tijuana</source>
        <translation>(GMT-08:00) Тихоокеанское время (США и Канада), Тихуана</translation>
    </message>
    <message>
        <source>(GMT-07:00) Mountain Time (US &amp; Canada), Arizona</source>
        <translation>(GMT-07:00) Горное время (США и Канада), Аризона</translation>
    </message>
    <message>
        <source>(GMT-06:00) Central Time (US &amp; Canada), Mexico City</source>
        <translation>(GMT-06:00) Центральное время (США и Канада), Мехико</translation>
    </message>
    <message>
        <source>(GMT-05:00) Eastern Time (US &amp; Canada), Bogota, Lima, Qto</source>
        <translation>(GMT-05:00) Восточное время (США и Канада), Богота, Лима, Кито</translation>
    </message>
    <message>
        <source>(GMT-04:30) Caracas</source>
        <translation>(GMT-04:30) Каракас</translation>
    </message>
    <message>
        <source>(GMT-04:00) Atlantic Time (Canada), Caracas, La Paz</source>
        <translation>(GMT-04:00) Атлантическое время (Канада), Каракас, Ла-Пас</translation>
    </message>
    <message>
        <source>(GMT-03:30) Newfoundland</source>
        <translation>(GMT-03:30) Ньюфаундленд</translation>
    </message>
    <message>
        <source>(GMT-03:00) Brassila, Buenos Aires, Georgetown, Falkland Is</source>
        <translation>(GMT-03:00) Бразилиа, Буэнос-Айрес, Джорджтаун, Фолклендские о-ва</translation>
    </message>
    <message>
        <source>(GMT-02:00) Mid-Atlantic, Ascension Is., St. Helena</source>
        <translation>(GMT-02:00) Среднеатлантическое время, о. Вознесения, о. Святой Елены</translation>
    </message>
    <message>
        <source>(GMT-01:00) Azores, Cape Verde Islands</source>
        <translation>(GMT-01:00) Азорские о-ва, о-ва Зеленого Мыса</translation>
    </message>
    <message>
        <source>(GMT) Dublin, Edinburgh, London</source>
        <translation>(GMT) Дублин, Эдинбург, Лондон</translation>
    </message>
    <message>
        <source>(GMT) Casablanca, Monrovia, Lisbon</source>
        <translation>(GMT) Касабланка, Монровия, Лиссабон</translation>
    </message>
    <message>
        <source>(GMT+01:00) Amsterdam, Berlin, Brussels, Madrid, Paris, Rome</source>
        <translation>(GMT+01:00) Амстердам, Берлин, Брюссель, Мадрид, Париж, Рим</translation>
    </message>
    <message>
        <source>(GMT+02:00) Cairo, Helsinki, Kaliningrad, South Africa</source>
        <translation>(GMT+02:00) Каир, Хельсинки, Калининград, Южная Африка</translation>
    </message>
    <message>
        <source>(GMT+03:00) Baghdad, Riyadh, Moscow, Nairobi</source>
        <translation>(GMT+03:00) Багдад, Эр-Рияд, Москва, Найроби</translation>
    </message>
    <message>
        <source>(GMT+03:30) Teheran</source>
        <translation>(GMT+03:30) Тегеран</translation>
    </message>
    <message>
        <source>(GMT+04:00) Abu Dhabi, Baku, Muscat, Tbilisi</source>
        <translation>(GMT+04:00) Абу-Даби, Баку, Маскат, Тбилиси</translation>
    </message>
    <message>
        <source>(GMT+04:30) Kabul</source>
        <translation>(GMT+04:30) Кабул</translation>
    </message>
    <message>
        <source>(GMT+05:00) Ekaterinburg, Islamabad, Karachi, Tashkent</source>
        <translation>(GMT+05:00) Екатеринбург, Исламабад, Карачи, Ташкент</translation>
    </message>
    <message>
        <source>(GMT+05:30) Madras, Bombay, New Delhi</source>
        <translation>(GMT+05:30) Мадрас, Бомбей, Нью-Дели</translation>
    </message>
    <message>
        <source>(GMT+05:45) Kathmandu</source>
        <translation>(GMT+05:45) Катманду</translation>
    </message>
    <message>
        <source>(GMT+06:00) Almaty, Colombo, Dhaka, Novosibirsk</source>
        <translation>(GMT+06:00) Алматы, Коломбо, Дакка, Новосибирск</translation>
    </message>
    <message>
        <source>(GMT+06:30) Rangoon</source>
        <translation>(GMT+06:30) Рангун</translation>
    </message>
    <message>
        <source>(GMT+07:00) Bangkok, Hanoi, Jakarta</source>
        <translation>(GMT+07:00) Бангкок, Ханой, Джакарта</translation>
    </message>
    <message>
        <source>(GMT+08:00) Beijing, Hong Kong, Perth, Singapore, Taipei</source>
        <translation>(GMT+08:00) Пекин, Гонконг, Перт, Сингапур, Тайбэй</translation>
    </message>
    <message>
        <source>(GMT+09:00) Osaka, Sapporo, Seoul, Tokyo, Yakutsk</source>
        <translation>(GMT+09:00) Осака, Саппоро, Сеул, Токио, Якутск</translation>
    </message>
    <message>
        <source>(GMT+09:30) Darwin, Arteleku</source>
        <translation>(GMT+09:30) Дарвин, Аделаида</translation>
    </message>
    <message>
        <source>(GMT+10:00) Canberra, Guam, Melbourne, Sydney, Vladivostok</source>
        <translation>(GMT+10:00) Канберра, Гуам, Мельбурн, Сидней, Владивосток</translation>
    </message>
    <message>
        <source>(GMT+11:00) Magadan, New Caledonia, Solomon Islands</source>
        <translation>(GMT+11:00) Магадан, Новая Каледония, Соломоновы о-ва</translation>
    </message>
    <message>
        <source>(GMT+12:00) Auckland, Wellington, Fiji, Marshall Island</source>
        <translation>(GMT+12:00) Окленд, Веллингтон, Фиджи, Маршалловы о-ва</translation>
    </message>
    <message>
        <source>(GMT+13:00) Nuku&apos;alofa</source>
        <translation>(GMT+13:00) Нукуалофа</translation>
    </message>
    <message>
        <source>Server name cannot be empty.</source>
        <translation>Имя сервера не может быть пустым.</translation>
    </message>
    <message>
        <source>Server name cannot contain the following symbol (&apos;).</source>
        <translation>Имя сервера не может содержать символ (&apos;).</translation>
    </message>
    <message>
        <source>Port cannot be empty.</source>
        <translation>Порт не может быть пустым.</translation>
    </message>
    <message>
        <source>Port range is 1 to 65535.</source>
        <translation>Порт: от 1 до 65535.</translation>
    </message>
    <message>
        <source>Interval cannot be empty.</source>
        <translation>Интервал не может быть пустым.</translation>
    </message>
    <message>
        <source>Synchronization interval ranges from 1 to 10080.</source>
        <translation>Интервал синхронизации: от 1 до 10080.</translation>
    </message>
</context>
<context>
    <name>DlgDDNSSettings</name>
    <message>
        <source>Enable DDNS</source>
        <translation>Включить DDNS</translation>
    </message>
    <message>
        <source>Protocol Type:</source>
        <translation>Тип протокола:</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>Адрес сервера:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Имя пользователя:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Domain:</source>
        <translation>Домен:</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
</context>
<context>
    <name>DlgNTPSettings</name>
    <message>
        <source>Enable NTP</source>
        <translation>Включить NTP</translation>
    </message>
    <message>
        <source>Server Adress:</source>
        <translation>Адрес сервера:</translation>
    </message>
    <message>
        <source>NTP Port:</source>
        <translation>Порт NTP:</translation>
    </message>
    <message>
        <source>Synchronize Every:</source>
        <translation>Синхронизировать каждые:</translation>
    </message>
    <message>
        <source>Minute(s)</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>Select Time Zone:</source>
        <translation>Часовой пояс:</translation>
    </message>
    <message>
        <source>GMT:</source>
        <translation>GMT:</translation>
    </message>
    <message>
        <source>Hour(s)</source>
        <translation>ч</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Коррекция</translation>
    </message>
</context>
<context>
    <name>CIPCConfig</name>
    <message>
        <source>IP cannot be empty.</source>
        <translation>IP не может быть пустым.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>Неверный IP-адрес.</translation>
    </message>
    <message>
        <source>Port cannot be empty.</source>
        <translation>Порт не может быть пустым.</translation>
    </message>
    <message>
        <source>Port numbers range from 2000 to 65535.</source>
        <translation>Номер порта: от 2000 до 65535.</translation>
    </message>
</context>
<context>
    <name>CIPCCustomProtocol</name>
    <message>
        <source>Custom Protocol:</source>
        <translation>Пользовательский протокол:</translation>
    </message>
    <message>
        <source>Protocol name:</source>
        <translation>Имя протокола:</translation>
    </message>
    <message>
        <source>Main Stream Parameters:</source>
        <translation>Параметры основного потока:</translation>
    </message>
    <message>
        <source>Protocol type:</source>
        <translation>Тип протокола:</translation>
    </message>
    <message>
        <source>Transfer type:</source>
        <translation>Тип передачи:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>Resource Path:</source>
        <translation>Путь к ресурсу:</translation>
    </message>
    <message>
        <source>Sub Stream Parameters:</source>
        <translation>Параметры дополнительного потока:</translation>
    </message>
    <message>
        <source>Enable Sub Stream</source>
        <translation>Включить дополнительный поток</translation>
    </message>
    <message>
        <source>Custom </source>
        <translation>Пользовательский </translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>RTP over RTSP</source>
        <translation>RTP over RTSP</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Custom Protocol </source>
        <translation>Пользовательский протокол </translation>
    </message>
    <message>
        <source>Protocol name cannot be empty.</source>
        <translation>Имя протокола не может быть пустым.</translation>
    </message>
    <message>
        <source>Main stream port ranges from 1 to 65535.</source>
        <translation>Порт основного потока: от 1 до 65535.</translation>
    </message>
    <message>
        <source>Sub stream port ranges from 1 to 65535.</source>
        <translation>Порт дополнительного потока: от 1 до 65535.</translation>
    </message>
    <message>
        <source>Protocol name already exist.</source>
        <translation>Протокол с таким именем уже существует.</translation>
    </message>
</context>
<context>
    <name>CIPCParameter</name>
    <message>
        <source>IP Camera </source>
        <translation>IP-камера </translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>Domain Name</source>
        <translation>Доменное имя</translation>
    </message>
    <message>
        <source>IP Server</source>
        <translation>IP-сервер</translation>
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
        <translation>Вручную</translation>
    </message>
    <message>
        <source>Address cannot be empty.</source>
        <translation>Адрес не может быть пустым.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>Неверный IP-адрес.</translation>
    </message>
    <message>
        <source>Domain name cannot contain the following symbol (&apos;).</source>
        <translation>Доменное имя не может содержать символ (&apos;).</translation>
    </message>
    <message>
        <source>Port cannot be empty.</source>
        <translation>Порт не может быть пустым.</translation>
    </message>
    <message>
        <source>Port range is 1 to 65535.</source>
        <translation>Порт: от 1 до 65535.</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Имя пользователя не может быть пустым.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Имя пользователя не может содержать символ (&apos;).</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Пароль не может быть пустым.</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Пароль не может содержать символ (&apos;).</translation>
    </message>
    <message>
        <source>Channel No. cannot be empty.</source>
        <translation>Номер канала не может быть пустым.</translation>
    </message>
    <message>
        <source>Channel No. ranges from 1 to 64.</source>
        <translation>Номер канала: от 1 до 64.</translation>
    </message>
    <message>
        <source>Device name and serial cannot be both empty.</source>
        <translation>Имя и серийный номер устройства не могут быть оба пустыми.</translation>
    </message>
    <message>
        <source>Device name cannot be empty.</source>
        <translation>Имя устройства не может быть пустым.</translation>
    </message>
    <message>
        <source>Channel number already achieved maximum.</source>
        <translation>Достигнуто максимальное число каналов.</translation>
    </message>
    <message>
        <source>This IP channel already exist.</source>
        <translation>Этот IP-канал уже существует.</translation>
    </message>
    <message>
        <source>No free IP device entry is left.</source>
        <translation>Не осталось свободных записей IP-устройств.</translation>
    </message>
    <message>
        <source>The adding method could not be read from the device.</source>
        <translation>Не удалось прочитать способ добавления с устройства.</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Чтение...</translation>
    </message>
</context>
<context>
    <name>CIPCPawwsord</name>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Пароль не может содержать символ (&apos;).</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Пароль не может быть пустым.</translation>
    </message>
    <message>
        <source>The old password you typed do not match.</source>
        <translation>Старый пароль введен неверно.</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>Введенные пароли не совпадают.</translation>
    </message>
</context>
<context>
    <name>CIPC_Config</name>
    <message>
        <source>Net Parameter</source>
        <translation>Сетевые параметры</translation>
    </message>
    <message>
        <source>IP Channel Name:</source>
        <translation>Имя IP-канала:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP-адрес:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Порт:</translation>
    </message>
</context>
<context>
    <name>CIPC_Pawwsord</name>
    <message>
        <source>User Password</source>
        <translation>Пароль пользователя</translation>
    </message>
    <message>
        <source>IP Channel Name:</source>
        <translation>Имя IP-канала:</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>Старый пароль:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Новый пароль:</translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation>Подтверждение пароля:</translation>
    </message>
</context>
<context>
    <name>CRemoteUser</name>
    <message>
        <source>Administrator</source>
        <translation>Администратор</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Гость</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Оператор</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Local PTZ Control</source>
        <translation>Локальное управление PTZ</translation>
    </message>
    <message>
        <source>Local Manual Recording</source>
        <translation>Локальная ручная запись</translation>
    </message>
    <message>
        <source>Local Playback</source>
        <translation>Локальное воспроизведение</translation>
    </message>
    <message>
        <source>Local Parameter Settings</source>
        <translation>Локальная настройка параметров</translation>
    </message>
    <message>
        <source>Local Log Query</source>
        <translation>Локальный поиск в журнале</translation>
    </message>
    <message>
        <source>Local Advanced Management</source>
        <translation>Локальное расширенное управление</translation>
    </message>
    <message>
        <source>Local Parameters View</source>
        <translation>Локальный просмотр параметров</translation>
    </message>
    <message>
        <source>Local Channel Management</source>
        <translation>Локальное управление каналами</translation>
    </message>
    <message>
        <source>Local Backup</source>
        <translation>Локальное резервное копирование</translation>
    </message>
    <message>
        <source>Local Shutdown/Reboot</source>
        <translation>Локальное выключение/перезагрузка</translation>
    </message>
    <message>
        <source>Remote PTZ Control</source>
        <translation>Удаленное управление PTZ</translation>
    </message>
    <message>
        <source>Remote Manual Recording</source>
        <translation>Удаленная ручная запись</translation>
    </message>
    <message>
        <source>Remote Playback</source>
        <translation>Удаленное воспроизведение</translation>
    </message>
    <message>
        <source>Remote Parameter Settings</source>
        <translation>Удаленная настройка параметров</translation>
    </message>
    <message>
        <source>Remote Log Query</source>
        <translation>Удаленный поиск в журнале</translation>
    </message>
    <message>
        <source>Remote Advanced Management</source>
        <translation>Удаленное расширенное управление</translation>
    </message>
    <message>
        <source>Remote Voice Talking</source>
        <translation>Удаленная голосовая связь</translation>
    </message>
    <message>
        <source>Remote Preview</source>
        <translation>Удаленный просмотр</translation>
    </message>
    <message>
        <source>Remote Alarm Upload</source>
        <translation>Удаленная отправка тревог</translation>
    </message>
    <message>
        <source>Remote Control Local Output</source>
        <translation>Удаленное управление локальным выходом</translation>
    </message>
    <message>
        <source>Remote Control Serial Port</source>
        <translation>Удаленное управление последовательным портом</translation>
    </message>
    <message>
        <source>Remote Reservation</source>
        <translation>Удаленное резервирование</translation>
    </message>
    <message>
        <source>Remote Channel Management</source>
        <translation>Удаленное управление каналами</translation>
    </message>
    <message>
        <source>Remote Shutdown/Reboot</source>
        <translation>Удаленное выключение/перезагрузка</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Camera </source>
        <translation>Камера </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>IP-камера </translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Имя пользователя не может быть пустым.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Имя пользователя не может содержать символ (&apos;).</translation>
    </message>
    <message>
        <source>This user name already exist.</source>
        <translation>Это имя пользователя уже существует.</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Пароль не может содержать символ (&apos;).</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>Введенные пароли не совпадают.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>Неверный IP-адрес.</translation>
    </message>
    <message>
        <source>MAC address is not correct.</source>
        <translation>Неверный MAC-адрес.</translation>
    </message>
</context>
<context>
    <name>CZeroOrder</name>
    <message>
        <source>Camera </source>
        <translation>Камера </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>IP-камера </translation>
    </message>
</context>
<context>
    <name>DlgZeroOrder</name>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Privious</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
</context>
<context>
    <name>IPCParameter</name>
    <message>
        <source>IPChannel No.:</source>
        <translation>№ IP-канала:</translation>
    </message>
    <message>
        <source>Login Mode:</source>
        <translation>Режим входа:</translation>
    </message>
    <message>
        <source>IP/Domain Name:</source>
        <translation>IP/доменное имя:</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>Адрес сервера:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>8000</source>
        <translation>8000</translation>
    </message>
    <message>
        <source>Port range is 1 to 65535.</source>
        <translation>Порт: от 1 до 65535.</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Имя устройства:</translation>
    </message>
    <message>
        <source>Device Serial:</source>
        <translation>Серийный № устройства:</translation>
    </message>
    <message>
        <source>Device Domain Name:</source>
        <translation>Доменное имя устройства:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Имя пользователя:</translation>
    </message>
    <message>
        <source>admin</source>
        <translation>admin</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Channel No.:</source>
        <translation>№ канала:</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Channel No. ranges from 1 to 64.</source>
        <translation>Номер канала: от 1 до 64.</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>Производитель:</translation>
    </message>
    <message>
        <source>Adding Method:</source>
        <translation>Способ добавления:</translation>
    </message>
</context>
<context>
    <name>RemoteUser</name>
    <message>
        <source>Basic info</source>
        <translation>Основные сведения</translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation>Тип пользователя:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Имя пользователя:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Verify:</source>
        <translation>Подтверждение:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP-адрес:</translation>
    </message>
    <message>
        <source>MAC:</source>
        <translation>MAC:</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Права</translation>
    </message>
</context>
<context>
    <name>CEmailSettings</name>
    <message>
        <source>Email test failed! Please check the settings and network status.</source>
        <translation>Тест e-mail не пройден! Проверьте настройки и состояние сети.</translation>
    </message>
    <message>
        <source>The e-mail settings the device held could not be put back.</source>
        <translation>Не удалось вернуть прежние настройки e-mail устройства.</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>%1min</source>
        <translation>%1 мин</translation>
    </message>
    <message>
        <source>SMTP port ranges from 1 to 65535.</source>
        <translation>Порт SMTP: от 1 до 65535.</translation>
    </message>
    <message>
        <source>User Type</source>
        <translation>Тип пользователя</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Отправитель</translation>
    </message>
    <message>
        <source>Receiver01</source>
        <translation>Получатель01</translation>
    </message>
    <message>
        <source>Receiver02</source>
        <translation>Получатель02</translation>
    </message>
    <message>
        <source>Receiver03</source>
        <translation>Получатель03</translation>
    </message>
    <message>
        <source>Email Settings</source>
        <translation>Настройки e-mail</translation>
    </message>
    <message>
        <source>Email test timed out! Please check the settings and network status.</source>
        <translation>Истекло время теста e-mail! Проверьте настройки и состояние сети.</translation>
    </message>
    <message>
        <source>Network exception.</source>
        <translation>Сбой сети.</translation>
    </message>
    <message>
        <source>Stopping the e-mail test...</source>
        <translation>Остановка теста e-mail...</translation>
    </message>
    <message>
        <source>Range cannot be empty.</source>
        <translation>Диапазон не может быть пустым.</translation>
    </message>
    <message>
        <source>Port range is 1-65535.</source>
        <translation>Порт: 1–65535.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Имя пользователя не может содержать символ (&apos;).</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Пароль не может содержать символ (&apos;).</translation>
    </message>
    <message>
        <source>SMTP cannot contain the following symbol (&apos;).</source>
        <translation>SMTP не может содержать символ (&apos;).</translation>
    </message>
</context>
<context>
    <name>CEmailUserSettings</name>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Имя пользователя не может содержать символ (&apos;).</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>Адрес не может содержать символ (&apos;).</translation>
    </message>
    <message>
        <source>Address is illegal.</source>
        <translation>Недопустимый адрес.</translation>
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
        <translation>E-mail отправителя:</translation>
    </message>
    <message>
        <source>Sender Password:</source>
        <translation>Пароль отправителя:</translation>
    </message>
    <message>
        <source>Receiver Email:</source>
        <translation>E-mail получателя:</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Send Interval:</source>
        <translation>Интервал отправки:</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Вложение</translation>
    </message>
    <message>
        <source>SMTP:</source>
        <translation>SMTP:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>Enable SSL</source>
        <translation>Включить SSL</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Тест</translation>
    </message>
</context>
<context>
    <name>DlgEmailUserSettings</name>
    <message>
        <source>User Name:</source>
        <translation>Имя пользователя:</translation>
    </message>
    <message>
        <source>Email Address:</source>
        <translation>Адрес e-mail:</translation>
    </message>
</context>
<context>
    <name>CFTPSettings</name>
    <message>
        <source>FTP port ranges from 0 to 65535.</source>
        <translation>Порт FTP: от 0 до 65535.</translation>
    </message>
    <message>
        <source>Save In Root Directory</source>
        <translation>Сохранять в корневую папку</translation>
    </message>
    <message>
        <source>Enable Top Directory</source>
        <translation>Включить основную папку</translation>
    </message>
    <message>
        <source>Enable Sub Two Directory</source>
        <translation>Включить вложенную папку второго уровня</translation>
    </message>
    <message>
        <source>Enable Device Name</source>
        <translation>Имя устройства</translation>
    </message>
    <message>
        <source>Enable Device Number</source>
        <translation>Номер устройства</translation>
    </message>
    <message>
        <source>Enable Device Ip</source>
        <translation>IP устройства</translation>
    </message>
    <message>
        <source>Enable Channel Name</source>
        <translation>Имя канала</translation>
    </message>
    <message>
        <source>Enable Channel Number</source>
        <translation>Номер канала</translation>
    </message>
    <message>
        <source>FTP Server cannot be empty.</source>
        <translation>FTP-сервер не может быть пустым.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>Неверный IP-адрес.</translation>
    </message>
    <message>
        <source>User Name cannot be empty.</source>
        <translation>Имя пользователя не может быть пустым.</translation>
    </message>
    <message>
        <source>User Name contain the following symbol (&apos;)!</source>
        <translation>Имя пользователя содержит символ (&apos;)!</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Пароль не может быть пустым.</translation>
    </message>
    <message>
        <source>Password contain the following symbol (&apos;).</source>
        <translation>Пароль содержит символ (&apos;).</translation>
    </message>
    <message>
        <source>FTP Port ranges from 0 to 65535.</source>
        <translation>Порт FTP: от 0 до 65535.</translation>
    </message>
</context>
<context>
    <name>DlgFTPSettings</name>
    <message>
        <source>Main FTP</source>
        <translation>Основной FTP</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>FTP Server:</source>
        <translation>FTP-сервер:</translation>
    </message>
    <message>
        <source>FTP Port:</source>
        <translation>Порт FTP:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Имя пользователя:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Папка:</translation>
    </message>
    <message>
        <source>Top Directory:</source>
        <translation>Основная папка:</translation>
    </message>
    <message>
        <source>Sub Directory:</source>
        <translation>Вложенная папка:</translation>
    </message>
    <message>
        <source>Second FTP</source>
        <translation>Второй FTP</translation>
    </message>
</context>
<context>
    <name>CNVRManage</name>
    <message>
        <source>Search...</source>
        <translation>Поиск...</translation>
    </message>
    <message>
        <source>Add NVR</source>
        <translation>Добавить NVR</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Настройки подключения</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected NVR?</source>
        <translation>Удалить выбранный NVR?</translation>
    </message>
</context>
<context>
    <name>CNetAdvanceSettings</name>
    <message>
        <source>Alarm host port ranges from 0 to 65535.</source>
        <translation>Порт хоста тревог: от 0 до 65535.</translation>
    </message>
    <message>
        <source>DNS server1 address is not correct.</source>
        <translation>Неверный адрес DNS-сервера 1.</translation>
    </message>
    <message>
        <source>DDNS1 contain the following symbol (&apos;)!</source>
        <translation>DDNS1 содержит символ (&apos;)!</translation>
    </message>
    <message>
        <source>DNS Server2 address is not correct.</source>
        <translation>Неверный адрес DNS-сервера 2.</translation>
    </message>
    <message>
        <source>DDNS2 contain the following symbol (&apos;)!</source>
        <translation>DDNS2 содержит символ (&apos;)!</translation>
    </message>
    <message>
        <source>Alarm host IP address is not correct.</source>
        <translation>Неверный IP-адрес хоста тревог.</translation>
    </message>
    <message>
        <source>Alarm host IP address contain the following symbol (&apos;).</source>
        <translation>IP-адрес хоста тревог содержит символ (&apos;).</translation>
    </message>
</context>
<context>
    <name>DlgAdvanceSettings</name>
    <message>
        <source>DNS Server Address1:</source>
        <translation>Адрес DNS-сервера 1:</translation>
    </message>
    <message>
        <source>DNS Server Address2:</source>
        <translation>Адрес DNS-сервера 2:</translation>
    </message>
    <message>
        <source>Alarm Host IP:</source>
        <translation>IP хоста тревог:</translation>
    </message>
    <message>
        <source>Alarm Host Port:</source>
        <translation>Порт хоста тревог:</translation>
    </message>
</context>
<context>
    <name>CPPPOESettings</name>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Имя пользователя не может быть пустым.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Имя пользователя не может содержать символ (&apos;).</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Пароль не может быть пустым.</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Пароль не может содержать символ (&apos;).</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>Введенные пароли не совпадают.</translation>
    </message>
</context>
<context>
    <name>DlgPPPOESettings</name>
    <message>
        <source>Enable PPPOE</source>
        <translation>Включить PPPoE</translation>
    </message>
    <message>
        <source>PPPOE IP:</source>
        <translation>IP PPPoE:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Имя пользователя:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation>Подтверждение пароля:</translation>
    </message>
</context>
<context>
    <name>UPnPSettings</name>
    <message>
        <source>Enable UPnP</source>
        <translation>Включить UPnP</translation>
    </message>
    <message>
        <source>Port Type:</source>
        <translation>Тип порта:</translation>
    </message>
    <message>
        <source>HTTP Port:</source>
        <translation>Порт HTTP:</translation>
    </message>
    <message>
        <source>Server Port:</source>
        <translation>Порт сервера:</translation>
    </message>
    <message>
        <source>RTSP Port:</source>
        <translation>Порт RTSP:</translation>
    </message>
    <message>
        <source>Port Status:</source>
        <translation>Состояние порта:</translation>
    </message>
    <message>
        <source>HTTP port ranges from 1 to 65535.</source>
        <translation>Порт HTTP: от 1 до 65535.</translation>
    </message>
    <message>
        <source>Server port ranges from 1 to 65535.</source>
        <translation>Порт сервера: от 1 до 65535.</translation>
    </message>
    <message>
        <source>RTSP port ranges from 1 to 65535.</source>
        <translation>Порт RTSP: от 1 до 65535.</translation>
    </message>
    <message>
        <source>Port Type</source>
        <translation>Тип порта</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>External IP</source>
        <translation>Внешний IP</translation>
    </message>
    <message>
        <source>External Port</source>
        <translation>Внешний порт</translation>
    </message>
    <message>
        <source>Port Status</source>
        <translation>Состояние порта</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>HTTP Port</source>
        <translation>Порт HTTP</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>Порт сервера</translation>
    </message>
    <message>
        <source>RTSP Port</source>
        <translation>Порт RTSP</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Not Valid</source>
        <translation>Недействителен</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>Действителен</translation>
    </message>
    <message>
        <source>HTTP port range is 1-65535.</source>
        <translation>Порт HTTP: 1–65535.</translation>
    </message>
    <message>
        <source>Server port range is 1-65535.</source>
        <translation>Порт сервера: 1–65535.</translation>
    </message>
    <message>
        <source>RTSP port range is 1-65535.</source>
        <translation>Порт RTSP: 1–65535.</translation>
    </message>
</context>
<context>
    <name>CHTTPSCfg</name>
    <message>
        <source>Enable HTTPS</source>
        <translation>Включить HTTPS</translation>
    </message>
    <message>
        <source>HTTPS Port:</source>
        <translation>Порт HTTPS:</translation>
    </message>
    <message>
        <source>Self-signed Certificate</source>
        <translation>Самозаверенный сертификат</translation>
    </message>
    <message>
        <source>Self-signed Certificate:</source>
        <translation>Самозаверенный сертификат:</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Subject Name:</source>
        <translation>Имя субъекта:</translation>
    </message>
    <message>
        <source>Certificate Request</source>
        <translation>Запрос сертификата</translation>
    </message>
    <message>
        <source>Certificate Request:</source>
        <translation>Запрос сертификата:</translation>
    </message>
    <message>
        <source>Install Signed Certificate:</source>
        <translation>Установить подписанный сертификат:</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Скачать</translation>
    </message>
    <message>
        <source>Port ranges from 0 to 65535.</source>
        <translation>Порт: от 0 до 65535.</translation>
    </message>
</context>
<context>
    <name>CCreateCertificateDlg</name>
    <message>
        <source>Encryption Type:</source>
        <translation>Тип шифрования:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Страна:</translation>
    </message>
    <message>
        <source>State or Province:</source>
        <translation>Область или край:</translation>
    </message>
    <message>
        <source>Locality:</source>
        <translation>Населенный пункт:</translation>
    </message>
    <message>
        <source>Organization:</source>
        <translation>Организация:</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Подразделение:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Common Name:</source>
        <translation>Общее имя:</translation>
    </message>
    <message>
        <source>Validity:</source>
        <translation>Срок действия:</translation>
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
        <translation>Срок действия: от 1 до 10000.</translation>
    </message>
</context>
<context>
    <name>CBonjourCfg</name>
    <message>
        <source>Enable Bonjour</source>
        <translation>Включить Bonjour</translation>
    </message>
    <message>
        <source>Friendly Name:</source>
        <translation>Понятное имя:</translation>
    </message>
    <message>
        <source>A friendly name begins with a letter and holds only letters, digits, &apos;-&apos; and &apos;_&apos;.</source>
        <translation>Понятное имя начинается с буквы и содержит только буквы, цифры, &apos;-&apos; и &apos;_&apos;.</translation>
    </message>
</context>
<context>
    <name>AddNvrWidgetClass</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Private Domain</source>
        <translation>Частный домен</translation>
    </message>
    <message>
        <source>Nick Name:</source>
        <translation>Псевдоним:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Адрес:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Имя устройства:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Имя пользователя:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>Серийный номер устройства:</translation>
    </message>
    <message>
        <source>DNS Address:</source>
        <translation>Адрес DNS:</translation>
    </message>
</context>
<context>
    <name>AddSMSDlgUi</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Nick Name:</source>
        <translation>Псевдоним:</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Порт:</translation>
    </message>
</context>
<context>
    <name>CAddDvrDialog</name>
    <message>
        <source>The device is proceeding voice talk broadcast, please stop first.</source>
        <translation>Устройство ведет голосовую трансляцию, сначала остановите ее.</translation>
    </message>
    <message>
        <source>Online Devices</source>
        <translation>Устройства в сети</translation>
    </message>
    <message>
        <source>Port No. ranges from 1 to 65535.</source>
        <translation>Номер порта: от 1 до 65535.</translation>
    </message>
    <message>
        <source>Channel No. ranges from 1 to 64.</source>
        <translation>Число каналов: от 1 до 64.</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>Псевдоним не может быть пустым.</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>Этот псевдоним уже существует.</translation>
    </message>
    <message>
        <source>Address cannot be empty.</source>
        <translation>Адрес не может быть пустым.</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>Адрес не может содержать символ (&apos;).</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Имя пользователя не может быть пустым.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Имя пользователя не может содержать символ (&apos;).</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Пароль не может содержать символ (&apos;).</translation>
    </message>
    <message>
        <source>There is some channel at preview or recording in this device, please stop it before proceeding!</source>
        <translation>Часть каналов этого устройства в просмотре или записи, сначала остановите их!</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Пароль не может быть пустым.</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>Добавление...</translation>
    </message>
    <message>
        <source>Add succeed!</source>
        <translation>Добавлено успешно!</translation>
    </message>
    <message>
        <source>Add failed!</source>
        <translation>Не удалось добавить!</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>Достигнуто максимальное число устройств.</translation>
    </message>
    <message>
        <source>The failed device(s) are:</source>
        <translation>Не удалось добавить устройства:</translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation>Импорт выполнен!</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Ошибка импорта!</translation>
    </message>
    <message>
        <source>The import failed device(s) are:</source>
        <translation>Не удалось импортировать устройства:</translation>
    </message>
</context>
<context>
    <name>CBusinessInterfaceMgr</name>
    <message>
        <source>Current connection is connected via relay, the connection will be disconnected in 10min.</source>
        <translation>Текущее подключение идет через ретранслятор и будет разорвано через 10 мин.</translation>
    </message>
</context>
<context>
    <name>CDSTSettings</name>
    <message>
        <source>30m</source>
        <translation>30 мин</translation>
    </message>
    <message>
        <source>60m</source>
        <translation>60 мин</translation>
    </message>
    <message>
        <source>90m</source>
        <translation>90 мин</translation>
    </message>
    <message>
        <source>120m</source>
        <translation>120 мин</translation>
    </message>
</context>
<context>
    <name>CQosCfg</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Enable Qos</source>
        <translation>Включить QoS</translation>
    </message>
    <message>
        <source>Manage DSCP:</source>
        <translation>DSCP управления:</translation>
    </message>
    <message>
        <source>Alarm DSCP:</source>
        <translation>DSCP тревог:</translation>
    </message>
    <message>
        <source>Video DSCP:</source>
        <translation>DSCP видео:</translation>
    </message>
    <message>
        <source>Audio DSCP:</source>
        <translation>DSCP аудио:</translation>
    </message>
    <message>
        <source>DSCP ranges from 0 to 63.</source>
        <translation>DSCP: от 0 до 63.</translation>
    </message>
</context>
<context>
    <name>CSMSConfigDlg</name>
    <message>
        <source>Stream Media Server Config</source>
        <translation>Настройка медиасервера</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Save port pool parameters failed!</source>
        <translation>Не удалось сохранить параметры пула портов!</translation>
    </message>
    <message>
        <source>PortPool interval can not be less than 200.</source>
        <translation>Интервал пула портов не может быть меньше 200.</translation>
    </message>
    <message>
        <source>Port No. ranges from 554 to 65535.</source>
        <translation>Номер порта: от 554 до 65535.</translation>
    </message>
    <message>
        <source>Port No. ranges from 0 to 65535.</source>
        <translation>Номер порта: от 0 до 65535.</translation>
    </message>
    <message>
        <source>Listen port cannot be same as private port.</source>
        <translation>Порт прослушивания не может совпадать с частным портом.</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>Сохранено. Изменения вступят в силу после переподключения.</translation>
    </message>
    <message>
        <source>Remote config failed!</source>
        <translation>Ошибка удаленной настройки!</translation>
    </message>
    <message>
        <source>The cameras&apos; stream media server settings were saved.</source>
        <translation>Настройки медиасервера для камер сохранены.</translation>
    </message>
</context>
<context>
    <name>CSMSManage</name>
    <message>
        <source>Search...</source>
        <translation>Поиск...</translation>
    </message>
    <message>
        <source>Stream Media Servers number already achieved maximum.</source>
        <translation>Достигнуто максимальное число медиасерверов.</translation>
    </message>
    <message>
        <source>Add Stream Media Server</source>
        <translation>Добавить медиасервер</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>There is some camera at preview by this stream media server.</source>
        <translation>Некоторые камеры просматриваются через этот медиасервер.</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Настройки подключения</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Modify Stream Media Server</source>
        <translation>Изменить медиасервер</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>There are some cameras at preview by Stream Media Server. Are you sure to delete?</source>
        <translation>Некоторые камеры просматриваются через медиасервер. Удалить?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected Stream Media Server?</source>
        <translation>Удалить выбранный медиасервер?</translation>
    </message>
    <message>
        <source>Remove Stream Media Server</source>
        <translation>Удалить медиасервер</translation>
    </message>
    <message>
        <source>Delete successful. It will take effect after reconnecting.</source>
        <translation>Удалено. Изменения вступят в силу после переподключения.</translation>
    </message>
</context>
<context>
    <name>CSMSManageClass</name>
    <message>
        <source>CSMSManage</source>
        <translation>Медиасерверы</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Настройка</translation>
    </message>
</context>
<context>
    <name>CSNMPSettings</name>
    <message>
        <source>SNMP port ranges from 1 to 65535.</source>
        <translation>Порт SNMP: от 1 до 65535.</translation>
    </message>
    <message>
        <source>Trap port ranges from 1 to 65535.</source>
        <translation>Порт ловушек: от 1 до 65535.</translation>
    </message>
    <message>
        <source>No check</source>
        <translation>Без проверки</translation>
    </message>
    <message>
        <source>No authorization check</source>
        <translation>Без проверки авторизации</translation>
    </message>
    <message>
        <source>Authorization check</source>
        <translation>Проверка авторизации</translation>
    </message>
    <message>
        <source>Read and write user name cannot be empty.</source>
        <translation>Имя пользователя (чтение и запись) не может быть пустым.</translation>
    </message>
    <message>
        <source>Read and write user name contain the following symbol (&apos;)!</source>
        <translation>Имя пользователя (чтение и запись) содержит символ (&apos;)!</translation>
    </message>
    <message>
        <source>Read and write license password contain the following symbol (&apos;)!</source>
        <translation>Пароль аутентификации (чтение и запись) содержит символ (&apos;)!</translation>
    </message>
    <message>
        <source>Read and write license password Confirm contain the following symbol (&apos;)!</source>
        <translation>Подтверждение пароля аутентификации (чтение и запись) содержит символ (&apos;)!</translation>
    </message>
    <message>
        <source>Read and write private password contain the following symbol (&apos;)!</source>
        <translation>Пароль шифрования (чтение и запись) содержит символ (&apos;)!</translation>
    </message>
    <message>
        <source>Read and write private password confirm contain the following symbol (&apos;)!</source>
        <translation>Подтверждение пароля шифрования (чтение и запись) содержит символ (&apos;)!</translation>
    </message>
    <message>
        <source>Read only user name cannot be empty.</source>
        <translation>Имя пользователя (только чтение) не может быть пустым.</translation>
    </message>
    <message>
        <source>Read only user name contain the following symbol (&apos;)!</source>
        <translation>Имя пользователя (только чтение) содержит символ (&apos;)!</translation>
    </message>
    <message>
        <source>Read only license password contain the following symbol (&apos;)!</source>
        <translation>Пароль аутентификации (только чтение) содержит символ (&apos;)!</translation>
    </message>
    <message>
        <source>Read only license password confirm contain the following symbol (&apos;)!</source>
        <translation>Подтверждение пароля аутентификации (только чтение) содержит символ (&apos;)!</translation>
    </message>
    <message>
        <source>Read only private password contain the following symbol (&apos;)!</source>
        <translation>Пароль шифрования (только чтение) содержит символ (&apos;)!</translation>
    </message>
    <message>
        <source>Read only private password confirm contain the following symbol (&apos;)!</source>
        <translation>Подтверждение пароля шифрования (только чтение) содержит символ (&apos;)!</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>Введенные пароли не совпадают.</translation>
    </message>
    <message>
        <source>Read community name cannot be empty.</source>
        <translation>Сообщество чтения не может быть пустым.</translation>
    </message>
    <message>
        <source>Read community name contain the following symbol (&apos;)!</source>
        <translation>Сообщество чтения содержит символ (&apos;)!</translation>
    </message>
    <message>
        <source>Write community name cannot be empty.</source>
        <translation>Сообщество записи не может быть пустым.</translation>
    </message>
    <message>
        <source>Write community name contain the following symbol (&apos;)!</source>
        <translation>Сообщество записи содержит символ (&apos;)!</translation>
    </message>
    <message>
        <source>Trap IP address contain the following symbol (&apos;).</source>
        <translation>IP-адрес ловушек содержит символ (&apos;).</translation>
    </message>
</context>
<context>
    <name>CSocksCfg</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Enable SOCKS</source>
        <translation>Включить SOCKS</translation>
    </message>
    <message>
        <source>SOCKS Version:</source>
        <translation>Версия SOCKS:</translation>
    </message>
    <message>
        <source>Proxy Address:</source>
        <translation>Адрес прокси:</translation>
    </message>
    <message>
        <source>Proxy Port:</source>
        <translation>Порт прокси:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Имя пользователя:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Local Address:</source>
        <translation>Локальный адрес:</translation>
    </message>
    <message>
        <source>(use ; to separate local address)</source>
        <translation>(разделяйте локальные адреса символом ;)</translation>
    </message>
    <message>
        <source>SOCKS Version 4</source>
        <translation>SOCKS версии 4</translation>
    </message>
    <message>
        <source>SOCKS Version 5</source>
        <translation>SOCKS версии 5</translation>
    </message>
    <message>
        <source>Port ranges from 1 to 65535.</source>
        <translation>Порт: от 1 до 65535.</translation>
    </message>
</context>
<context>
    <name>CWifiSelect</name>
    <message>
        <source>No.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Working Mode</source>
        <translation>Режим работы</translation>
    </message>
    <message>
        <source>Encryption type</source>
        <translation>Тип шифрования</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>Signal intensity</source>
        <translation>Уровень сигнала</translation>
    </message>
    <message>
        <source>Rate(Mbps)</source>
        <translation>Скорость (Мбит/с)</translation>
    </message>
    <message>
        <source>Searching for wireless networks...</source>
        <translation>Поиск беспроводных сетей...</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Инфраструктура</translation>
    </message>
    <message>
        <source>Ad-Hoc</source>
        <translation>Ad-Hoc</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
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
        <translation>Открыть файл сертификата</translation>
    </message>
    <message>
        <source>Certificate Files</source>
        <translation>Файлы сертификатов</translation>
    </message>
    <message>
        <source>Automatic Switch</source>
        <translation>Автопереключение</translation>
    </message>
    <message>
        <source>Wired Mode</source>
        <translation>Проводной режим</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Private Key Password:</source>
        <translation>Пароль закрытого ключа:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Wifi Select</source>
        <translation>Выбор Wi-Fi</translation>
    </message>
    <message>
        <source>Update device Pin code succeed.</source>
        <translation>PIN-код устройства обновлен.</translation>
    </message>
    <message>
        <source>Update device Pin code failed.</source>
        <translation>Не удалось обновить PIN-код устройства.</translation>
    </message>
    <message>
        <source>Updating the device PIN...</source>
        <translation>Обновление PIN-кода устройства...</translation>
    </message>
    <message>
        <source>Correct successful.</source>
        <translation>Коррекция выполнена.</translation>
    </message>
    <message>
        <source>Correct failed.</source>
        <translation>Ошибка коррекции.</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Подключение...</translation>
    </message>
    <message>
        <source>Certificate file path cannot be empty.</source>
        <translation>Путь к файлу сертификата не может быть пустым.</translation>
    </message>
    <message>
        <source>Certificate uploading failed.</source>
        <translation>Не удалось отправить сертификат.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Stopping certificate uploading failed.</source>
        <translation>Не удалось остановить отправку сертификата.</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Stopping certificate uploading completed.</source>
        <translation>Отправка сертификата остановлена.</translation>
    </message>
    <message>
        <source>Certificate uploading completed.</source>
        <translation>Сертификат отправлен.</translation>
    </message>
    <message>
        <source>Network disconnected. Unknown status.</source>
        <translation>Сеть отключена. Состояние неизвестно.</translation>
    </message>
    <message>
        <source>Key 1 cannot be empty.</source>
        <translation>Ключ 1 не может быть пустым.</translation>
    </message>
    <message>
        <source>Key 2 cannot be empty.</source>
        <translation>Ключ 2 не может быть пустым.</translation>
    </message>
    <message>
        <source>Key 3 cannot be empty.</source>
        <translation>Ключ 3 не может быть пустым.</translation>
    </message>
    <message>
        <source>Key 4 cannot be empty.</source>
        <translation>Ключ 4 не может быть пустым.</translation>
    </message>
    <message>
        <source>Key 1 cannot contain the following symbols(like &apos;.).</source>
        <translation>Ключ 1 не может содержать символы (например, &apos;.).</translation>
    </message>
    <message>
        <source>Key 2 cannot contain the following symbols(like &apos;.).</source>
        <translation>Ключ 2 не может содержать символы (например, &apos;.).</translation>
    </message>
    <message>
        <source>Key 3 cannot contain the following symbols(like &apos;.).</source>
        <translation>Ключ 3 не может содержать символы (например, &apos;.).</translation>
    </message>
    <message>
        <source>Key 4 cannot contain the following symbols(like &apos;.).</source>
        <translation>Ключ 4 не может содержать символы (например, &apos;.).</translation>
    </message>
    <message>
        <source>SSID cannot be empty.</source>
        <translation>SSID не может быть пустым.</translation>
    </message>
    <message>
        <source>SSID cannot contain the following symbols(like &apos;.).</source>
        <translation>SSID не может содержать символы (например, &apos;.).</translation>
    </message>
    <message>
        <source>Please input valid hex characters.</source>
        <translation>Введите допустимые шестнадцатеричные символы.</translation>
    </message>
    <message>
        <source>Please input 10 Hex characters.</source>
        <translation>Введите 10 шестнадцатеричных символов.</translation>
    </message>
    <message>
        <source>Please input 26 Hex characters.</source>
        <translation>Введите 26 шестнадцатеричных символов.</translation>
    </message>
    <message>
        <source>Please input 5 ASCII characters.</source>
        <translation>Введите 5 символов ASCII.</translation>
    </message>
    <message>
        <source>Please input 13 ASCII characters.</source>
        <translation>Введите 13 символов ASCII.</translation>
    </message>
    <message>
        <source>Key length ranges from 0 to 63.</source>
        <translation>Длина ключа: от 0 до 63.</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Имя пользователя не может быть пустым.</translation>
    </message>
    <message>
        <source>Identity cannot be empty.</source>
        <translation>Удостоверение не может быть пустым.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Пароль не может быть пустым.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>Неверный IP-адрес.</translation>
    </message>
    <message>
        <source>Subnet mask is not correct.</source>
        <translation>Неверная маска подсети.</translation>
    </message>
    <message>
        <source>Default gateway is not correct.</source>
        <translation>Неверный шлюз по умолчанию.</translation>
    </message>
    <message>
        <source>DNS 1 is not correct.</source>
        <translation>Неверный DNS 1.</translation>
    </message>
    <message>
        <source>DNS 2  is not correct.</source>
        <translation>Неверный DNS 2.</translation>
    </message>
    <message>
        <source>Pin code is not correct.</source>
        <translation>Неверный PIN-код.</translation>
    </message>
    <message>
        <source>Old</source>
        <translation>Старая</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Новая</translation>
    </message>
</context>
<context>
    <name>DlgDSTSettings</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Enable DST</source>
        <translation>Включить летнее время</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Время начала:</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Январь</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Февраль</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Март</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Апрель</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Май</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Июнь</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Июль</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Август</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Сентябрь</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Октябрь</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Ноябрь</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Декабрь</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Первый</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Второй</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>Третий</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Четвертый</translation>
    </message>
    <message>
        <source>The last</source>
        <translation>Последний</translation>
    </message>
    <message>
        <source>Sun.</source>
        <translation>Вс</translation>
    </message>
    <message>
        <source>Mon.</source>
        <translation>Пн</translation>
    </message>
    <message>
        <source>Tue.</source>
        <translation>Вт</translation>
    </message>
    <message>
        <source>Wed.</source>
        <translation>Ср</translation>
    </message>
    <message>
        <source>Thu.</source>
        <translation>Чт</translation>
    </message>
    <message>
        <source>Fri.</source>
        <translation>Пт</translation>
    </message>
    <message>
        <source>Sat.</source>
        <translation>Сб</translation>
    </message>
    <message>
        <source>: 00</source>
        <translation>: 00</translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation>Время окончания:</translation>
    </message>
    <message>
        <source>DST Bias:</source>
        <translation>Сдвиг летнего времени:</translation>
    </message>
</context>
<context>
    <name>DlgSNMPSettings</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>SNMP Port:</source>
        <translation>Порт SNMP:</translation>
    </message>
    <message>
        <source>SNMP v1/v2c</source>
        <translation>SNMP v1/v2c</translation>
    </message>
    <message>
        <source>Enable SNMP v1</source>
        <translation>Включить SNMP v1</translation>
    </message>
    <message>
        <source>Enable SNMP v2c</source>
        <translation>Включить SNMP v2c</translation>
    </message>
    <message>
        <source>Read Community Name:</source>
        <translation>Сообщество чтения:</translation>
    </message>
    <message>
        <source>Write Community Name:</source>
        <translation>Сообщество записи:</translation>
    </message>
    <message>
        <source>Trap IP:</source>
        <translation>IP ловушек:</translation>
    </message>
    <message>
        <source>Trap Port:</source>
        <translation>Порт ловушек:</translation>
    </message>
    <message>
        <source>SNMP v3</source>
        <translation>SNMP v3</translation>
    </message>
    <message>
        <source>Enable SNMP v3</source>
        <translation>Включить SNMP v3</translation>
    </message>
    <message>
        <source>Read And Write</source>
        <translation>Чтение и запись</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Имя пользователя:</translation>
    </message>
    <message>
        <source>Password Rank:</source>
        <translation>Уровень пароля:</translation>
    </message>
    <message>
        <source>License Type:</source>
        <translation>Тип аутентификации:</translation>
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
        <translation>Пароль аутентификации:</translation>
    </message>
    <message>
        <source>License Password Confirm:</source>
        <translation>Подтверждение пароля аутентификации:</translation>
    </message>
    <message>
        <source>Private Type:</source>
        <translation>Тип шифрования:</translation>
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
        <translation>Пароль шифрования:</translation>
    </message>
    <message>
        <source>Private Password Confirm:</source>
        <translation>Подтверждение пароля шифрования:</translation>
    </message>
    <message>
        <source>Read Only</source>
        <translation>Только чтение</translation>
    </message>
</context>
<context>
    <name>DlgWifiSelect</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Wireless networkresource</source>
        <translation>Беспроводные сети</translation>
    </message>
</context>
<context>
    <name>DlgWifiSettings</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Wi-Fi Settings</source>
        <translation>Настройки Wi-Fi</translation>
    </message>
    <message>
        <source>Wifi Settings</source>
        <translation>Настройки Wi-Fi</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>SSID:</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Выбрать...</translation>
    </message>
    <message>
        <source>Working Mode:</source>
        <translation>Режим работы:</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Инфраструктура</translation>
    </message>
    <message>
        <source>Ad-Hoc</source>
        <translation>Ad-Hoc</translation>
    </message>
    <message>
        <source>Security Mode:</source>
        <translation>Режим безопасности:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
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
        <translation>Тип шифрования:</translation>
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
        <translation>Режим проверки:</translation>
    </message>
    <message>
        <source>Open Mode</source>
        <translation>Открытый режим</translation>
    </message>
    <message>
        <source>Shared Mode</source>
        <translation>Общий режим</translation>
    </message>
    <message>
        <source>Key Length:</source>
        <translation>Длина ключа:</translation>
    </message>
    <message>
        <source>64bit</source>
        <translation>64 бит</translation>
    </message>
    <message>
        <source>128bit</source>
        <translation>128 бит</translation>
    </message>
    <message>
        <source>152bit</source>
        <translation>152 бит</translation>
    </message>
    <message>
        <source>Key Type:</source>
        <translation>Тип ключа:</translation>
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
        <translation>Ключ 1</translation>
    </message>
    <message>
        <source>Key 2</source>
        <translation>Ключ 2</translation>
    </message>
    <message>
        <source>Key 3</source>
        <translation>Ключ 3</translation>
    </message>
    <message>
        <source>Key 4</source>
        <translation>Ключ 4</translation>
    </message>
    <message>
        <source>Authentication Type:</source>
        <translation>Тип аутентификации:</translation>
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
        <translation>Анонимное удостоверение:</translation>
    </message>
    <message>
        <source>Identity:</source>
        <translation>Удостоверение:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Имя пользователя:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>EAPOL Version:</source>
        <translation>Версия EAPOL:</translation>
    </message>
    <message>
        <source>Inner Authentication Type:</source>
        <translation>Тип внутренней аутентификации:</translation>
    </message>
    <message>
        <source>PEAP Version:</source>
        <translation>Версия PEAP:</translation>
    </message>
    <message>
        <source>PEAP Label:</source>
        <translation>Метка PEAP:</translation>
    </message>
    <message>
        <source>CA Certificate:</source>
        <translation>Сертификат ЦС:</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>User Certificate:</source>
        <translation>Сертификат пользователя:</translation>
    </message>
    <message>
        <source>Private key Certificate:</source>
        <translation>Сертификат закрытого ключа:</translation>
    </message>
    <message>
        <source>WPS</source>
        <translation>WPS</translation>
    </message>
    <message>
        <source>Device PIN:</source>
        <translation>PIN устройства:</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Connect Type:</source>
        <translation>Тип подключения:</translation>
    </message>
    <message>
        <source>PBC</source>
        <translation>PBC</translation>
    </message>
    <message>
        <source>AP PIN</source>
        <translation>PIN точки доступа</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <source>Router PIN Code:</source>
        <translation>PIN-код маршрутизатора:</translation>
    </message>
    <message>
        <source>Wlan Settings</source>
        <translation>Настройки WLAN</translation>
    </message>
    <message>
        <source>NIC Mode:</source>
        <translation>Режим сетевой карты:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP-адрес:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Маска подсети:</translation>
    </message>
    <message>
        <source>Default Gateway:</source>
        <translation>Шлюз по умолчанию:</translation>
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
        <translation>Включить DHCP:</translation>
    </message>
    <message>
        <source>Obtain DNS Auto</source>
        <translation>Получать DNS автоматически</translation>
    </message>
</context>
<context>
    <name>CBackupDialogBase</name>
    <message>
        <source>Select backup device</source>
        <translation>Выберите устройство резервного копирования</translation>
    </message>
</context>
<context>
    <name>CDeviceLogBackup</name>
    <message>
        <source>Disk List:</source>
        <translation>Список дисков:</translation>
    </message>
    <message>
        <source>Free Space:1000M</source>
        <translation>Свободно: 1000 МБ</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>Ход:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>No enough space, operation cannot continue.</source>
        <translation>Недостаточно места, операцию нельзя продолжить.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Backup device not exist</source>
        <translation>Устройство резервного копирования не существует</translation>
    </message>
    <message>
        <source>Device do not have log</source>
        <translation>На устройстве нет журнала</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Failed to backup files!</source>
        <translation>Не удалось создать резервную копию файлов!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Free Space(MB):</source>
        <translation>Свободно (МБ):</translation>
    </message>
    <message>
        <source>Failed to get available backup disk information!</source>
        <translation>Не удалось получить сведения о доступных дисках резервного копирования!</translation>
    </message>
    <message>
        <source>Please select backup device.</source>
        <translation>Выберите устройство резервного копирования.</translation>
    </message>
    <message>
        <source>Backup is complete.</source>
        <translation>Резервное копирование завершено.</translation>
    </message>
    <message>
        <source>File backup abnormal!</source>
        <translation>Сбой резервного копирования файлов!</translation>
    </message>
</context>
<context>
    <name>CExportPicture</name>
    <message>
        <source>File Path:</source>
        <translation>Путь к файлу:</translation>
    </message>
    <message>
        <source>All selected files size:</source>
        <translation>Размер всех выбранных файлов:</translation>
    </message>
    <message>
        <source>Export File:</source>
        <translation>Файл экспорта:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>Ход:</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>Путь к файлу не может быть пустым.</translation>
    </message>
    <message>
        <source>Process(%1%):</source>
        <translation>Ход (%1%):</translation>
    </message>
    <message>
        <source>Export pictures successful:(%1), failed:(%2)</source>
        <translation>Экспорт изображений: успешно (%1), с ошибкой (%2)</translation>
    </message>
</context>
<context>
    <name>CHDDDrawFrame</name>
    <message>
        <source>Ordinary Record:</source>
        <translation>Обычная запись:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Draw Frame Record:</source>
        <translation>Запись с прореживанием кадров:</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Изображение:</translation>
    </message>
</context>
<context>
    <name>CHDDGroupAttribute</name>
    <message>
        <source>Camera </source>
        <translation>Камера </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>IP-камера </translation>
    </message>
    <message>
        <source>HDD Group </source>
        <translation>Группа HDD </translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
</context>
<context>
    <name>CNFSSettings</name>
    <message>
        <source>IP Address is not correct.</source>
        <translation>Неверный IP-адрес.</translation>
    </message>
    <message>
        <source>Please input file path.</source>
        <translation>Введите путь к файлу.</translation>
    </message>
    <message>
        <source>NFS already exists.</source>
        <translation>NFS уже существует.</translation>
    </message>
    <message>
        <source>Please input the IP address</source>
        <translation>Введите IP-адрес</translation>
    </message>
    <message>
        <source>File Path cannot contain the following symbol (&apos;).</source>
        <translation>Путь к файлу не может содержать символ (&apos;).</translation>
    </message>
    <message>
        <source>Only support 1 IP SAN.</source>
        <translation>Поддерживается только 1 IP SAN.</translation>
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
        <translation>Требуется места для резервной копии:</translation>
    </message>
    <message>
        <source>Device doesn&apos;t support this function.</source>
        <translation>Устройство не поддерживает эту функцию.</translation>
    </message>
    <message>
        <source>No enough space, operation cannot continue.</source>
        <translation>Недостаточно места, операцию нельзя продолжить.</translation>
    </message>
    <message>
        <source>Cannot find the disk.</source>
        <translation>Диск не найден.</translation>
    </message>
    <message>
        <source>File backup in progress.</source>
        <translation>Выполняется резервное копирование файлов.</translation>
    </message>
    <message>
        <source>Failed to backup files!</source>
        <translation>Не удалось создать резервную копию файлов!</translation>
    </message>
    <message>
        <source>Free Space(MB):</source>
        <translation>Свободно (МБ):</translation>
    </message>
    <message>
        <source>Failed to get available backup disk information!</source>
        <translation>Не удалось получить сведения о доступных дисках резервного копирования!</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Резервная копия</translation>
    </message>
    <message>
        <source>The files size is bigger then free space, are you sure you want to continue?</source>
        <translation>Размер файлов превышает свободное место. Продолжить?</translation>
    </message>
    <message>
        <source>File backup abnormal!</source>
        <translation>Сбой резервного копирования файлов!</translation>
    </message>
</context>
<context>
    <name>CRemoteControlSet</name>
    <message>
        <source>Remote Control Arm/Disarm:</source>
        <translation>Пульт ДУ: постановка/снятие с охраны:</translation>
    </message>
    <message>
        <source>Delay Time:</source>
        <translation>Время задержки:</translation>
    </message>
    <message>
        <source>s</source>
        <translation>с</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Настройка</translation>
    </message>
    <message>
        <source>Remote Control Study:</source>
        <translation>Обучение пульта ДУ:</translation>
    </message>
    <message>
        <source>Remote control arm successful.</source>
        <translation>Постановка на охрану с пульта ДУ выполнена.</translation>
    </message>
    <message>
        <source>Remote control disarm successful.</source>
        <translation>Снятие с охраны с пульта ДУ выполнено.</translation>
    </message>
    <message>
        <source>Remote control study successful.</source>
        <translation>Обучение пульта ДУ выполнено.</translation>
    </message>
    <message>
        <source>Wireless magnetic door detector study successful.</source>
        <translation>Обучение беспроводного магнитного датчика двери выполнено.</translation>
    </message>
    <message>
        <source>Remote control arm failed!</source>
        <translation>Не удалось поставить на охрану с пульта ДУ!</translation>
    </message>
    <message>
        <source>Remote control disarm failed!</source>
        <translation>Не удалось снять с охраны с пульта ДУ!</translation>
    </message>
    <message>
        <source>Remote control study failed!</source>
        <translation>Ошибка обучения пульта ДУ!</translation>
    </message>
    <message>
        <source>Wireless magnetic door detector study failed!</source>
        <translation>Ошибка обучения беспроводного магнитного датчика двери!</translation>
    </message>
    <message>
        <source>Remote Control Arm</source>
        <translation>Постановка на охрану с пульта ДУ</translation>
    </message>
    <message>
        <source>Remote Control Disarm</source>
        <translation>Снятие с охраны с пульта ДУ</translation>
    </message>
    <message>
        <source>0s</source>
        <translation>0 с</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10 с</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30 с</translation>
    </message>
    <message>
        <source>60s</source>
        <translation>60 с</translation>
    </message>
    <message>
        <source>180s</source>
        <translation>180 с</translation>
    </message>
    <message>
        <source>300s</source>
        <translation>300 с</translation>
    </message>
    <message>
        <source>self-define</source>
        <translation>пользовательский</translation>
    </message>
    <message>
        <source>Remote Control Study</source>
        <translation>Обучение пульта ДУ</translation>
    </message>
    <message>
        <source>Wireless Magnetic Door Detector Study</source>
        <translation>Обучение беспроводного магнитного датчика двери</translation>
    </message>
    <message>
        <source>Delay time ranges from 0 to 300.</source>
        <translation>Время задержки: от 0 до 300.</translation>
    </message>
    <message>
        <source>Delay time is empty.</source>
        <translation>Время задержки не задано.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
</context>
<context>
    <name>DlgNFSSettings</name>
    <message>
        <source>No.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Server IP</source>
        <translation>IP сервера</translation>
    </message>
    <message>
        <source>File Path</source>
        <translation>Путь к файлу</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
</context>
<context>
    <name>HDDAttribute</name>
    <message>
        <source>HDD No.:</source>
        <translation>№ HDD:</translation>
    </message>
    <message>
        <source>HDD Array No.:</source>
        <translation>№ группы HDD:</translation>
    </message>
    <message>
        <source>Attribute:</source>
        <translation>Атрибут:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Redundant</source>
        <translation>Избыточный</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Только чтение</translation>
    </message>
</context>
<context>
    <name>HDDGroupAttribute</name>
    <message>
        <source>HDD Array No.</source>
        <translation>№ группы HDD</translation>
    </message>
</context>
<context>
    <name>RemoteBackup</name>
    <message>
        <source>Backup Device:</source>
        <translation>Устройство резервного копирования:</translation>
    </message>
    <message>
        <source>Free Space:1000M</source>
        <translation>Свободно: 1000 МБ</translation>
    </message>
    <message>
        <source>Space required for backup:1000.00MB</source>
        <translation>Требуется места для резервной копии: 1000.00 МБ</translation>
    </message>
    <message>
        <source>Backup Player</source>
        <translation>Проигрыватель для резервной копии</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>Ход:</translation>
    </message>
    <message>
        <source>Get Disk Info</source>
        <translation>Получить сведения о диске</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
</context>
<context>
    <name>CPlaybackWnd</name>
    <message>
        <source>No remote record privilege.</source>
        <translation>Нет прав на удаленную запись.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Медленнее</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Быстрее</translation>
    </message>
    <message>
        <source>Single Frame</source>
        <translation>Покадрово</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Цифровое увеличение</translation>
    </message>
    <message>
        <source>Tag Control</source>
        <translation>Управление метками</translation>
    </message>
    <message>
        <source>Smart Search</source>
        <translation>Интеллектуальный поиск</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Начать запись</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Скачать</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Включить звук</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Скачать</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Во весь экран</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Окно</translation>
    </message>
    <message>
        <source>No remote playback privilege.</source>
        <translation>Нет прав на удаленное воспроизведение.</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Выключить звук</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Остановить запись</translation>
    </message>
    <message>
        <source>Playback complete.</source>
        <translation>Воспроизведение завершено.</translation>
    </message>
    <message>
        <source>Network exception occurs during VOD, VOD is terminated.</source>
        <translation>Сбой сети при воспроизведении, воспроизведение прервано.</translation>
    </message>
    <message>
        <source>Synchronizing</source>
        <translation>Синхронизация</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Выйти из полноэкранного режима</translation>
    </message>
    <message>
        <source>Please stop download first.</source>
        <translation>Сначала остановите скачивание.</translation>
    </message>
    <message>
        <source>Add Custom Tag</source>
        <translation>Добавить пользовательскую метку</translation>
    </message>
    <message>
        <source>Tag files edit</source>
        <translation>Правка файлов меток</translation>
    </message>
    <message>
        <source>Draw the search area first.</source>
        <translation>Сначала нарисуйте область поиска.</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Поиск...</translation>
    </message>
</context>
<context>
    <name>CCameraNode</name>
    <message>
        <source>Camera01</source>
        <translation>Камера01</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Show Alarm History</source>
        <translation>Показать историю тревог</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>Сбросить тревогу</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Изменить</translation>
    </message>
</context>
<context>
    <name>CEMapAddHotspot</name>
    <message>
        <source>Associated Camera</source>
        <translation>Связанная камера</translation>
    </message>
    <message>
        <source>Hotspot Name</source>
        <translation>Имя горячей точки</translation>
    </message>
    <message>
        <source>Hotspot Color</source>
        <translation>Цвет горячей точки</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зеленый</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Белый</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Желтый</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Серый</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Черный</translation>
    </message>
    <message>
        <source>Please select a camera.</source>
        <translation>Выберите камеру.</translation>
    </message>
</context>
<context>
    <name>CEMapAddHotspotClass</name>
    <message>
        <source>Hotspot Name:</source>
        <translation>Имя горячей точки:</translation>
    </message>
    <message>
        <source>Associated Camera:</source>
        <translation>Связанная камера:</translation>
    </message>
    <message>
        <source>Hotspot Color:</source>
        <translation>Цвет горячей точки:</translation>
    </message>
</context>
<context>
    <name>CEMapAddRegion</name>
    <message>
        <source>Associated Map</source>
        <translation>Связанная карта</translation>
    </message>
    <message>
        <source>HotRegion Name</source>
        <translation>Имя горячей области</translation>
    </message>
    <message>
        <source>HotRegion Color</source>
        <translation>Цвет горячей области</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зеленый</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Белый</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Желтый</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Серый</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Черный</translation>
    </message>
    <message>
        <source>Please select a map.</source>
        <translation>Выберите карту.</translation>
    </message>
</context>
<context>
    <name>CEMapAddRegionClass</name>
    <message>
        <source>HotRegion Name:</source>
        <translation>Имя горячей области:</translation>
    </message>
    <message>
        <source>Associated Map:</source>
        <translation>Связанная карта:</translation>
    </message>
    <message>
        <source>HotRegion Color:</source>
        <translation>Цвет горячей области:</translation>
    </message>
</context>
<context>
    <name>CEMapItemDialog</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Имя не может быть пустым.</translation>
    </message>
</context>
<context>
    <name>CEMapAddMap</name>
    <message>
        <source>Map Information</source>
        <translation>Сведения о карте</translation>
    </message>
    <message>
        <source>Open Image File</source>
        <translation>Открыть файл изображения</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.bmp)</source>
        <translation>Файлы изображений (*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Имя не может быть пустым.</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>Путь к файлу не может быть пустым.</translation>
    </message>
    <message>
        <source>This file is not exist.</source>
        <translation>Этот файл не существует.</translation>
    </message>
    <message>
        <source>Load map file failed.</source>
        <translation>Не удалось загрузить файл карты.</translation>
    </message>
    <message>
        <source>The map picture is too large.</source>
        <translation>Изображение карты слишком большое.</translation>
    </message>
</context>
<context>
    <name>CEMapInputInfo</name>
    <message>
        <source>Map Name:</source>
        <translation>Имя карты:</translation>
    </message>
    <message>
        <source>Map Path:</source>
        <translation>Путь к карте:</translation>
    </message>
</context>
<context>
    <name>CEMapPreviewBottom</name>
    <message>
        <source>Snapshot</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Voice Talk</source>
        <translation>Голосовая связь</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Цифровое увеличение</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>Настройка камеры</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Голос</translation>
    </message>
</context>
<context>
    <name>CEMapPreviewPlayDlg</name>
    <message>
        <source>Reconnect successful.</source>
        <translation>Переподключение выполнено.</translation>
    </message>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>Не удалось получить поток, переподключение.</translation>
    </message>
    <message>
        <source>Voice talk exception.</source>
        <translation>Сбой голосовой связи.</translation>
    </message>
</context>
<context>
    <name>CElectronicMap</name>
    <message>
        <source>Use multiple keywords separated by spaces.</source>
        <translation>Разделяйте ключевые слова пробелами.</translation>
    </message>
    <message>
        <source>Search hotspot...</source>
        <translation>Поиск горячей точки...</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>Развернуть все</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Свернуть все</translation>
    </message>
    <message>
        <source>There is not the map file.</source>
        <translation>Файл карты отсутствует.</translation>
    </message>
    <message>
        <source>The map picture is too large.</source>
        <translation>Изображение карты слишком большое.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>It will delete the hotspots and hotregions on this map.Are you sure you want to delete this map?</source>
        <translation>Будут удалены горячие точки и горячие области этой карты. Удалить эту карту?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this hotspot?</source>
        <translation>Удалить эту горячую точку?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the hotregions?</source>
        <translation>Удалить горячие области?</translation>
    </message>
    <message>
        <source>There is no camera.</source>
        <translation>Нет камер.</translation>
    </message>
    <message>
        <source>Add Hotspot</source>
        <translation>Добавить горячую точку</translation>
    </message>
    <message>
        <source>There is no camera, or all cameras connected with the hotspots.</source>
        <translation>Нет камер, или все камеры уже связаны с горячими точками.</translation>
    </message>
    <message>
        <source>Modify Hotspot</source>
        <translation>Изменить горячую точку</translation>
    </message>
    <message>
        <source>There is no map.</source>
        <translation>Нет карт.</translation>
    </message>
    <message>
        <source>Add HotRegion</source>
        <translation>Добавить горячую область</translation>
    </message>
    <message>
        <source>There is no map, or all maps connected with the hotregions.</source>
        <translation>Нет карт, или все карты уже связаны с горячими областями.</translation>
    </message>
    <message>
        <source>Modify HotRegion</source>
        <translation>Изменить горячую область</translation>
    </message>
    <message>
        <source>Only the cameras of this map&apos;s group can be placed on it.</source>
        <translation>На эту карту можно поместить только камеры группы этой карты.</translation>
    </message>
</context>
<context>
    <name>CElectronicMapClass</name>
    <message>
        <source>CElectronicMap</source>
        <translation>Электронная карта</translation>
    </message>
    <message>
        <source>Most Appropriate</source>
        <translation>По размеру окна</translation>
    </message>
    <message>
        <source>Add a map</source>
        <translation>Добавить карту</translation>
    </message>
    <message>
        <source>There is not the map file.</source>
        <translation>Файл карты отсутствует.</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>Сбросить тревогу</translation>
    </message>
    <message>
        <source>Return to Parent Map</source>
        <translation>К родительской карте</translation>
    </message>
    <message>
        <source>Map View</source>
        <translation>Просмотр карты</translation>
    </message>
    <message>
        <source>Edit Map</source>
        <translation>Правка карты</translation>
    </message>
    <message>
        <source>Modify Emap</source>
        <translation>Изменить электронную карту</translation>
    </message>
    <message>
        <source>Remove Emap</source>
        <translation>Удалить электронную карту</translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation>Добавить камеру</translation>
    </message>
    <message>
        <source>Modify Camera</source>
        <translation>Изменить камеру</translation>
    </message>
    <message>
        <source>Remove Camera</source>
        <translation>Удалить камеру</translation>
    </message>
    <message>
        <source>Add HotRegion</source>
        <translation>Добавить горячую область</translation>
    </message>
    <message>
        <source>Modify HotRegion</source>
        <translation>Изменить горячую область</translation>
    </message>
    <message>
        <source>Remove HotRegion</source>
        <translation>Удалить горячую область</translation>
    </message>
</context>
<context>
    <name>CHotRegionNode</name>
    <message>
        <source>HotRegion</source>
        <translation>Горячая область</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Тревога</translation>
    </message>
    <message>
        <source>Go to map</source>
        <translation>Перейти к карте</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>Сбросить тревогу</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Изменить</translation>
    </message>
</context>
<context>
    <name>CArrayQuickConfigDlg</name>
    <message>
        <source>Failed to quick create array.</source>
        <translation>Не удалось быстро создать массив.</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Имя не может быть пустым.</translation>
    </message>
    <message>
        <source>Device is quick-creating array now...</source>
        <translation>Устройство выполняет быстрое создание массива...</translation>
    </message>
    <message>
        <source>Quick create array successfully.</source>
        <translation>Быстрое создание массива выполнено.</translation>
    </message>
    <message>
        <source>Quick create array abnormally.</source>
        <translation>Быстрое создание массива завершилось с ошибкой.</translation>
    </message>
</context>
<context>
    <name>CArrayQuickConfigDlgClass</name>
    <message>
        <source>Array Name:</source>
        <translation>Имя массива:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Состояние:</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Ход:</translation>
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
        <translation>Имя не может быть пустым.</translation>
    </message>
    <message>
        <source>Failed to create array!</source>
        <translation>Не удалось создать массив!</translation>
    </message>
    <message>
        <source>Create array succeed.</source>
        <translation>Массив создан.</translation>
    </message>
    <message>
        <source>Failed to get the information of physical disk!</source>
        <translation>Не удалось получить сведения о физическом диске!</translation>
    </message>
    <message>
        <source>Quickly Initialize</source>
        <translation>Быстрая инициализация</translation>
    </message>
    <message>
        <source>Foreground Initialize</source>
        <translation>Приоритетная инициализация</translation>
    </message>
    <message>
        <source>Background Initialize</source>
        <translation>Фоновая инициализация</translation>
    </message>
    <message>
        <source>Not Initialized</source>
        <translation>Не инициализирован</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Диск %1</translation>
    </message>
</context>
<context>
    <name>CCreateArrayDlgClass</name>
    <message>
        <source>Array Name:</source>
        <translation>Имя массива:</translation>
    </message>
    <message>
        <source>Array Type:</source>
        <translation>Тип массива:</translation>
    </message>
    <message>
        <source>Initialize Type:</source>
        <translation>Тип инициализации:</translation>
    </message>
    <message>
        <source>Physical Disk:</source>
        <translation>Физический диск:</translation>
    </message>
    <message>
        <source>Array Capacity(GB):</source>
        <translation>Емкость массива (ГБ):</translation>
    </message>
</context>
<context>
    <name>CCreateVirtualDiskDlg</name>
    <message>
        <source>Quickly Initialize</source>
        <translation>Быстрая инициализация</translation>
    </message>
    <message>
        <source>Foreground Initialize</source>
        <translation>Приоритетная инициализация</translation>
    </message>
    <message>
        <source>Background Initialize</source>
        <translation>Фоновая инициализация</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Индекс</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Capacity(GB)</source>
        <translation>Емкость (ГБ)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Allocated</source>
        <translation>Выделено</translation>
    </message>
    <message>
        <source>Unallocated</source>
        <translation>Не выделено</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Имя не может быть пустым.</translation>
    </message>
    <message>
        <source>Capacity cannot be empty.</source>
        <translation>Емкость не может быть пустой.</translation>
    </message>
    <message>
        <source>Failed to create virtual disk!</source>
        <translation>Не удалось создать виртуальный диск!</translation>
    </message>
    <message>
        <source>Create virtual disk succeed.</source>
        <translation>Виртуальный диск создан.</translation>
    </message>
    <message>
        <source>Delete Virtual Disk</source>
        <translation>Удалить виртуальный диск</translation>
    </message>
    <message>
        <source>Delete virtual disk will make all the data of the virtual disk lost,are you sure you want to continue?</source>
        <translation>Удаление виртуального диска уничтожит все его данные. Продолжить?</translation>
    </message>
    <message>
        <source>Failed to delete virtual disk!</source>
        <translation>Не удалось удалить виртуальный диск!</translation>
    </message>
    <message>
        <source>Delete virtual disk succeed.</source>
        <translation>Виртуальный диск удален.</translation>
    </message>
    <message>
        <source>Failed to get array capacity allocation information!</source>
        <translation>Не удалось получить сведения о распределении емкости массива!</translation>
    </message>
    <message>
        <source>Failed to get the information of virtual disk!</source>
        <translation>Не удалось получить сведения о виртуальном диске!</translation>
    </message>
</context>
<context>
    <name>CCreateVirtualDiskDlgClass</name>
    <message>
        <source>Array Name:</source>
        <translation>Имя массива:</translation>
    </message>
    <message>
        <source>Virtual Disk Name:</source>
        <translation>Имя виртуального диска:</translation>
    </message>
    <message>
        <source>Capacity(GB):</source>
        <translation>Емкость (ГБ):</translation>
    </message>
    <message>
        <source>Initialize Type:</source>
        <translation>Тип инициализации:</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Создать</translation>
    </message>
</context>
<context>
    <name>CMigrateArrayDlg</name>
    <message>
        <source>Disk %1</source>
        <translation>Диск %1</translation>
    </message>
    <message>
        <source>Failed to migrate array!</source>
        <translation>Не удалось выполнить миграцию массива!</translation>
    </message>
    <message>
        <source>This array cannot migrate to another RAID level.</source>
        <translation>Этот массив нельзя перенести на другой уровень RAID.</translation>
    </message>
</context>
<context>
    <name>CMigrateArrayDlgClass</name>
    <message>
        <source>Array Name:</source>
        <translation>Имя массива:</translation>
    </message>
    <message>
        <source>Array Type:</source>
        <translation>Тип массива:</translation>
    </message>
    <message>
        <source>Array Disk:</source>
        <translation>Диски массива:</translation>
    </message>
    <message>
        <source>Physical Disk:</source>
        <translation>Физический диск:</translation>
    </message>
</context>
<context>
    <name>CRaidConfigDlg</name>
    <message>
        <source>HDD No.</source>
        <translation>№ HDD</translation>
    </message>
    <message>
        <source>Capacity(GB)</source>
        <translation>Емкость (ГБ)</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>Массив</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>Серийный №</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Индекс</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Free Space(GB)/Capacity(GB)</source>
        <translation>Свободно (ГБ)/Емкость (ГБ)</translation>
    </message>
    <message>
        <source>Physical Disk</source>
        <translation>Физический диск</translation>
    </message>
    <message>
        <source>Spare Disk</source>
        <translation>Резервный диск</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Задача</translation>
    </message>
    <message>
        <source>Open Upgrade File</source>
        <translation>Открыть файл обновления</translation>
    </message>
    <message>
        <source>Upgrade Files</source>
        <translation>Файлы обновления</translation>
    </message>
    <message>
        <source>Failure to obtain raid capability set! Error code:</source>
        <translation>Не удалось получить возможности RAID! Код ошибки:</translation>
    </message>
    <message>
        <source>Failed to get the information of physical disk!</source>
        <translation>Не удалось получить сведения о физическом диске!</translation>
    </message>
    <message>
        <source>Failed to get the information of array!</source>
        <translation>Не удалось получить сведения о массиве!</translation>
    </message>
    <message>
        <source>Failed to get the information of virtual disk!</source>
        <translation>Не удалось получить сведения о виртуальном диске!</translation>
    </message>
    <message>
        <source>Non-Spare</source>
        <translation>Не резервный</translation>
    </message>
    <message>
        <source>Set Spare</source>
        <translation>Назначить резервным</translation>
    </message>
    <message>
        <source>Quick Config</source>
        <translation>Быстрая настройка</translation>
    </message>
    <message>
        <source>Create Array</source>
        <translation>Создать массив</translation>
    </message>
    <message>
        <source>Failed to set the disk as Non-spare disk!</source>
        <translation>Не удалось снять с диска назначение резервного!</translation>
    </message>
    <message>
        <source>Delete Array</source>
        <translation>Удалить массив</translation>
    </message>
    <message>
        <source>Delete array will make all the data of the array lost,are you sure you want to continue?</source>
        <translation>Удаление массива уничтожит все его данные. Продолжить?</translation>
    </message>
    <message>
        <source>Failed to delete array!</source>
        <translation>Не удалось удалить массив!</translation>
    </message>
    <message>
        <source>Delete array succeed.</source>
        <translation>Массив удален.</translation>
    </message>
    <message>
        <source>Rebuild Array</source>
        <translation>Перестроить массив</translation>
    </message>
    <message>
        <source>Migrate Array</source>
        <translation>Миграция массива</translation>
    </message>
    <message>
        <source>Failed to get array capacity allocation information!</source>
        <translation>Не удалось получить сведения о распределении емкости массива!</translation>
    </message>
    <message>
        <source>Create Virtual Disk</source>
        <translation>Создать виртуальный диск</translation>
    </message>
    <message>
        <source>Failed to fix virtual disk!</source>
        <translation>Не удалось восстановить виртуальный диск!</translation>
    </message>
    <message>
        <source>Fix virtual disk succeed.</source>
        <translation>Виртуальный диск восстановлен.</translation>
    </message>
    <message>
        <source>Delete Virtual Disk</source>
        <translation>Удалить виртуальный диск</translation>
    </message>
    <message>
        <source>Delete virtual disk will make all the data of the virtual disk lost,are you sure you want to continue?</source>
        <translation>Удаление виртуального диска уничтожит все его данные. Продолжить?</translation>
    </message>
    <message>
        <source>Failed to delete virtual disk!</source>
        <translation>Не удалось удалить виртуальный диск!</translation>
    </message>
    <message>
        <source>Delete virtual disk succeed.</source>
        <translation>Виртуальный диск удален.</translation>
    </message>
    <message>
        <source>Failed to get the information of RAID adapter!</source>
        <translation>Не удалось получить сведения о RAID-адаптере!</translation>
    </message>
    <message>
        <source>Save RAID adapter information succeed.</source>
        <translation>Сведения о RAID-адаптере сохранены.</translation>
    </message>
    <message>
        <source>Failed to save RAID adapter information!</source>
        <translation>Не удалось сохранить сведения о RAID-адаптере!</translation>
    </message>
    <message>
        <source>Upgrade failed!</source>
        <translation>Ошибка обновления!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Upgrade is successful, please reboot remote device.</source>
        <translation>Обновление выполнено, перезагрузите удаленное устройство.</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Ошибка перезагрузки!</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>Перезагрузка выполнена.</translation>
    </message>
    <message>
        <source>Rescan raid succeed.</source>
        <translation>Пересканирование RAID выполнено.</translation>
    </message>
    <message>
        <source>Rescan raid failed.</source>
        <translation>Не удалось пересканировать RAID.</translation>
    </message>
    <message>
        <source>Rescan raid, please don&apos;t close the window...</source>
        <translation>Пересканирование RAID, не закрывайте окно...</translation>
    </message>
    <message>
        <source>The device is not support.</source>
        <translation>Устройство это не поддерживает.</translation>
    </message>
    <message>
        <source>Unplug disk succeed.</source>
        <translation>Диск безопасно извлечен.</translation>
    </message>
    <message>
        <source>Unplug disk failed.</source>
        <translation>Не удалось безопасно извлечь диск.</translation>
    </message>
    <message>
        <source>Unplug disk, please don&apos;t close the window...</source>
        <translation>Извлечение диска, не закрывайте окно...</translation>
    </message>
    <message>
        <source>The array is not exist.</source>
        <translation>Массив не существует.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Network is broken, unknown status.</source>
        <translation>Сеть прервана, состояние неизвестно.</translation>
    </message>
    <message>
        <source>Document language upgrade version does not match.</source>
        <translation>Язык файла обновления не совпадает с версией.</translation>
    </message>
</context>
<context>
    <name>CRaidConfigDlgClass</name>
    <message>
        <source>Physical Disk</source>
        <translation>Физический диск</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Пересканировать</translation>
    </message>
    <message>
        <source>Quick Config</source>
        <translation>Быстрая настройка</translation>
    </message>
    <message>
        <source>Create Array</source>
        <translation>Создать массив</translation>
    </message>
    <message>
        <source>Set Spare</source>
        <translation>Назначить резервным</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>Массив</translation>
    </message>
    <message>
        <source>Unplug savely</source>
        <translation>Безопасно извлечь</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Rebuild</source>
        <translation>Перестроить</translation>
    </message>
    <message>
        <source>Migrate</source>
        <translation>Миграция</translation>
    </message>
    <message>
        <source>Create VD</source>
        <translation>Создать том</translation>
    </message>
    <message>
        <source>Virtual Disk</source>
        <translation>Виртуальный диск</translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Исправить</translation>
    </message>
    <message>
        <source>RAID Adapter</source>
        <translation>RAID-адаптер</translation>
    </message>
    <message>
        <source>Adapter Information</source>
        <translation>Сведения об адаптере</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Версия:</translation>
    </message>
    <message>
        <source>Interface Number:</source>
        <translation>Число интерфейсов:</translation>
    </message>
    <message>
        <source>Interface Type:</source>
        <translation>Тип интерфейса:</translation>
    </message>
    <message>
        <source>Array Number:</source>
        <translation>Число массивов:</translation>
    </message>
    <message>
        <source>Virtual Disk Number:</source>
        <translation>Число виртуальных дисков:</translation>
    </message>
    <message>
        <source>RAID Type:</source>
        <translation>Тип RAID:</translation>
    </message>
    <message>
        <source>Migrate Supported:</source>
        <translation>Поддержка миграции:</translation>
    </message>
    <message>
        <source>Expand Supported:</source>
        <translation>Поддержка расширения:</translation>
    </message>
    <message>
        <source>Auto Rebuild</source>
        <translation>Автоперестроение</translation>
    </message>
    <message>
        <source>Adapter Upgrade</source>
        <translation>Обновление адаптера</translation>
    </message>
    <message>
        <source>Upgrade File:</source>
        <translation>Файл обновления:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Обновление</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Ход:</translation>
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
        <translation>Диск %1</translation>
    </message>
    <message>
        <source>Failed to rebuild array!</source>
        <translation>Не удалось перестроить массив!</translation>
    </message>
    <message>
        <source>Rebuild array succeed.</source>
        <translation>Массив перестроен.</translation>
    </message>
</context>
<context>
    <name>CRebuildArrayDlgClass</name>
    <message>
        <source>Array Name:</source>
        <translation>Имя массива:</translation>
    </message>
    <message>
        <source>Array Type:</source>
        <translation>Тип массива:</translation>
    </message>
    <message>
        <source>Array Disk:</source>
        <translation>Диски массива:</translation>
    </message>
    <message>
        <source>Physical Disk:</source>
        <translation>Физический диск:</translation>
    </message>
</context>
<context>
    <name>CSetSpareDlg</name>
    <message>
        <source>Disk %1</source>
        <translation>Диск %1</translation>
    </message>
    <message>
        <source>Failed to set spare disk!</source>
        <translation>Не удалось назначить резервный диск!</translation>
    </message>
    <message>
        <source>Set spare disk succeed.</source>
        <translation>Резервный диск назначен.</translation>
    </message>
</context>
<context>
    <name>CSetSpareDlgClass</name>
    <message>
        <source>Physical Disk:</source>
        <translation>Физический диск:</translation>
    </message>
    <message>
        <source>Spare Disk Type:</source>
        <translation>Тип резервного диска:</translation>
    </message>
    <message>
        <source>Global Spare Disk</source>
        <translation>Глобальный резервный диск</translation>
    </message>
</context>
<context>
    <name>CDecoderOutputDialog</name>
    <message>
        <source>Modify Decoder Output</source>
        <translation>Изменить выход декодера</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>The output name cannot be empty.</source>
        <translation>Имя выхода не может быть пустым.</translation>
    </message>
</context>
<context>
    <name>DlgTVWallDecOut</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Output Name:</source>
        <translation>Имя выхода:</translation>
    </message>
    <message>
        <source>Video Format:</source>
        <translation>Видеоформат:</translation>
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
        <translation>Формат отображения:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Разрешение:</translation>
    </message>
</context>
<context>
    <name>Monitor</name>
    <message>
        <source>Start Decode</source>
        <translation>Начать декодирование</translation>
    </message>
    <message>
        <source>Stop Decode</source>
        <translation>Остановить декодирование</translation>
    </message>
    <message>
        <source>Start Cycle Decode</source>
        <translation>Начать циклическое декодирование</translation>
    </message>
    <message>
        <source>Stop Cycle Decode</source>
        <translation>Остановить циклическое декодирование</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Включить звук</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Выключить звук</translation>
    </message>
</context>
<context>
    <name>TvwallModeConfig</name>
    <message>
        <source>BNC Mode</source>
        <translation>Режим BNC</translation>
    </message>
    <message>
        <source>VGA &amp;&amp; HDMI &amp;&amp; DVI Mode</source>
        <translation>Режим VGA &amp;&amp; HDMI &amp;&amp; DVI</translation>
    </message>
    <message>
        <source>Mixed Mode</source>
        <translation>Смешанный режим</translation>
    </message>
    <message>
        <source>Select Mode</source>
        <translation>Выбор режима</translation>
    </message>
</context>
<context>
    <name>TvwallModeConfigDlg</name>
    <message>
        <source>TvwallModeConfig</source>
        <translation>Режим видеостены</translation>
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
        <translation>1 окно</translation>
    </message>
    <message>
        <source>Four Division</source>
        <translation>4 окна</translation>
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
        <translation>Выровнять по левому краю</translation>
    </message>
    <message>
        <source>Align Rights</source>
        <translation>Выровнять по правому краю</translation>
    </message>
    <message>
        <source>Align Tops</source>
        <translation>Выровнять по верхнему краю</translation>
    </message>
    <message>
        <source>Align Bottoms</source>
        <translation>Выровнять по нижнему краю</translation>
    </message>
    <message>
        <source>Make Same Horizontal Space</source>
        <translation>Равные интервалы по горизонтали</translation>
    </message>
    <message>
        <source>Make Same Vertical Space</source>
        <translation>Равные интервалы по вертикали</translation>
    </message>
    <message>
        <source>Make Same Width</source>
        <translation>Одинаковая ширина</translation>
    </message>
    <message>
        <source>Make Same Height</source>
        <translation>Одинаковая высота</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>Развернуть все</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Свернуть все</translation>
    </message>
    <message>
        <source>The monitor existing.</source>
        <translation>Монитор уже существует.</translation>
    </message>
    <message>
        <source>No Available Decode Channels.</source>
        <translation>Нет доступных каналов декодирования.</translation>
    </message>
    <message>
        <source>VQ7100RT only support output at the same time.</source>
        <translation>VQ7100RT поддерживает только одновременный вывод.</translation>
    </message>
    <message>
        <source>Dynamic decode configuration save failed!</source>
        <translation>Не удалось сохранить настройку динамического декодирования!</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Сохранение...</translation>
    </message>
    <message>
        <source>The layout is still being saved. The wall can be edited again once the decoders answer.</source>
        <translation>Раскладка ещё сохраняется. Видеостену можно будет снова изменить, как только декодеры ответят.</translation>
    </message>
    <message>
        <source>Start Dynamic Decode</source>
        <translation>Начать динамическое декодирование</translation>
    </message>
    <message>
        <source>Camera is not online.</source>
        <translation>Камера не в сети.</translation>
    </message>
    <message>
        <source>Zero channel is not support.</source>
        <translation>Нулевой канал не поддерживается.</translation>
    </message>
    <message>
        <source>Start Cycle Decode</source>
        <translation>Начать циклическое декодирование</translation>
    </message>
    <message>
        <source>Unknow error!</source>
        <translation>Неизвестная ошибка!</translation>
    </message>
    <message>
        <source>Can not get enable decode channel!</source>
        <translation>Не удалось получить доступный канал декодирования!</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Ошибка входа!</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Layout saved on %1; not sent to %2.</source>
        <translation>Раскладка сохранена на %1; на %2 не отправлена.</translation>
    </message>
</context>
<context>
    <name>TvwallViewClass</name>
    <message>
        <source>TvwallView</source>
        <translation>Видеостена</translation>
    </message>
    <message>
        <source>Decoder Management</source>
        <translation>Управление декодерами</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Оператор</translation>
    </message>
    <message>
        <source>Preview Mode</source>
        <translation>Режим просмотра</translation>
    </message>
    <message>
        <source>Alarm Mode</source>
        <translation>Режим тревог</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>Управление PTZ</translation>
    </message>
    <message>
        <source>Start Decode</source>
        <translation>Начать декодирование</translation>
    </message>
    <message>
        <source>Stop Decode</source>
        <translation>Остановить декодирование</translation>
    </message>
    <message>
        <source>Start Cycle Decode</source>
        <translation>Начать циклическое декодирование</translation>
    </message>
    <message>
        <source>Stop Cycle Decode</source>
        <translation>Остановить циклическое декодирование</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>AddDVRWidgetClass</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Private Domain</source>
        <translation>Частный домен</translation>
    </message>
    <message>
        <source>Add Thrid-Party IPC</source>
        <translation>Добавить стороннюю IPC</translation>
    </message>
    <message>
        <source>Nick Name:</source>
        <translation>Псевдоним:</translation>
    </message>
    <message>
        <source>Protocol Type:</source>
        <translation>Тип протокола:</translation>
    </message>
    <message>
        <source>IP Server</source>
        <translation>IP-сервер</translation>
    </message>
    <message>
        <source>OmDDNS</source>
        <translation>OmDDNS</translation>
    </message>
    <message>
        <source>Login Type:</source>
        <translation>Тип входа:</translation>
    </message>
    <message>
        <source>IP/DDNS</source>
        <translation>IP/DDNS</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID устройства</translation>
    </message>
    <message>
        <source>IP/DDNS:</source>
        <translation>IP/DDNS:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Имя устройства:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Имя пользователя:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Factroy Type:</source>
        <translation>Производитель:</translation>
    </message>
    <message>
        <source>Channel Number:</source>
        <translation>Число каналов:</translation>
    </message>
    <message>
        <source>Import to Group</source>
        <translation>Импорт в группу</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>Серийный номер устройства:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>ID устройства:</translation>
    </message>
    <message>
        <source>Device Name / Serial No.</source>
        <translation>Имя устройства / серийный №</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>Адрес сервера:</translation>
    </message>
    <message>
        <source>Server Port:</source>
        <translation>Порт сервера:</translation>
    </message>
    <message>
        <source>Device Domain Name:</source>
        <translation>Доменное имя устройства:</translation>
    </message>
</context>
<context>
    <name>CAddDeviceThread</name>
    <message>
        <source>Add Device</source>
        <translation>Добавить устройство</translation>
    </message>
    <message>
        <source>Add Decoder</source>
        <translation>Добавить декодер</translation>
    </message>
    <message>
        <source>Add NVR</source>
        <translation>Добавить NVR</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>Не удалось подключиться к устройству.</translation>
    </message>
    <message>
        <source>Import Camera</source>
        <translation>Импорт камер</translation>
    </message>
</context>
<context>
    <name>CAddDvrLoginThread</name>
    <message>
        <source>Please wait...</source>
        <translation>Подождите...</translation>
    </message>
</context>
<context>
    <name>CBasePlayWnd</name>
    <message>
        <source>Player</source>
        <translation>Проигрыватель</translation>
    </message>
    <message>
        <source>Start Local Playback</source>
        <translation>Начать локальное воспроизведение</translation>
    </message>
    <message>
        <source>Stop Local Playback</source>
        <translation>Остановить локальное воспроизведение</translation>
    </message>
    <message>
        <source>Start playback failed!</source>
        <translation>Не удалось начать воспроизведение!</translation>
    </message>
    <message>
        <source>Select Video File</source>
        <translation>Выберите видеофайл</translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation>Видеофайлы</translation>
    </message>
    <message>
        <source>The video file does not support voice.</source>
        <translation>Видеофайл не содержит звука.</translation>
    </message>
    <message>
        <source>Snapshot failed!</source>
        <translation>Не удалось сделать снимок!</translation>
    </message>
</context>
<context>
    <name>CBasePreviewPlayFrame</name>
    <message>
        <source>Start Preview Record</source>
        <translation>Начать запись при просмотре</translation>
    </message>
    <message>
        <source>Stop Preview Record</source>
        <translation>Остановить запись при просмотре</translation>
    </message>
</context>
<context>
    <name>CBroadCastThread</name>
    <message>
        <source>Stop Broadcast</source>
        <translation>Остановить трансляцию</translation>
    </message>
    <message>
        <source>No broadcast privilege.</source>
        <translation>Нет прав на трансляцию.</translation>
    </message>
    <message>
        <source>Start broadcast failed!</source>
        <translation>Не удалось начать трансляцию!</translation>
    </message>
    <message>
        <source>Start Broadcast</source>
        <translation>Начать трансляцию</translation>
    </message>
</context>
<context>
    <name>CBroadCastWidget</name>
    <message>
        <source>Broadcast</source>
        <translation>Трансляция</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Обработка...</translation>
    </message>
    <message>
        <source>Start broadcast succeed.</source>
        <translation>Трансляция начата.</translation>
    </message>
    <message>
        <source>Stop broadcast succeed.</source>
        <translation>Трансляция остановлена.</translation>
    </message>
</context>
<context>
    <name>CConfirmUpgradeDialog</name>
    <message>
        <source>Upgrade now?</source>
        <translation>Обновить сейчас?</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Password mismatch!</source>
        <translation>Пароль не совпадает!</translation>
    </message>
</context>
<context>
    <name>CDeviceManageClass</name>
    <message>
        <source>CDeviceManage</source>
        <translation>Управление устройствами</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Настройка</translation>
    </message>
    <message>
        <source>Show online devices</source>
        <translation>Устройства в сети</translation>
    </message>
</context>
<context>
    <name>CDevinfoMoreWidget</name>
    <message>
        <source>Get Device information failed.</source>
        <translation>Не удалось получить сведения об устройстве.</translation>
    </message>
    <message>
        <source>Get Disk Capacity information failed.</source>
        <translation>Не удалось получить сведения о емкости дисков.</translation>
    </message>
    <message>
        <source>Total Disk Capacity(GB):</source>
        <translation>Общая емкость дисков (ГБ):</translation>
    </message>
    <message>
        <source>Total Free Space(GB):</source>
        <translation>Всего свободно (ГБ):</translation>
    </message>
</context>
<context>
    <name>CDisplayPicture</name>
    <message>
        <source>Local Snapshots</source>
        <translation>Локальные снимки</translation>
    </message>
    <message>
        <source>The start time should be earlier than  end time.</source>
        <translation>Время начала должно быть раньше времени окончания.</translation>
    </message>
    <message>
        <source>Only support the snapshot query within one month period.</source>
        <translation>Поиск снимков возможен только в пределах одного месяца.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Путь:</translation>
    </message>
    <message>
        <source>Create Time:</source>
        <translation>Время создания:</translation>
    </message>
    <message>
        <source>Size(KB):</source>
        <translation>Размер (КБ):</translation>
    </message>
    <message>
        <source>The size of file(s) should be less than 5M.</source>
        <translation>Размер файлов должен быть меньше 5 МБ.</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>Удалить файл</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected files?</source>
        <translation>Удалить выбранные файлы?</translation>
    </message>
    <message>
        <source>Remove file failed!</source>
        <translation>Не удалось удалить файл!</translation>
    </message>
    <message>
        <source>No backup capture file privilege.</source>
        <translation>Нет прав на резервное копирование снимков.</translation>
    </message>
    <message>
        <source>Please choose a picture.</source>
        <translation>Выберите изображение.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Some files are already exist, do you want overwrite them?</source>
        <translation>Некоторые файлы уже существуют. Перезаписать их?</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Запись...</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>Файлы изображений</translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation>Видеофайлы</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Save as successed.</source>
        <translation>Сохранено.</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>Файлы:</translation>
    </message>
    <message>
        <source>Save as failed!</source>
        <translation>Не удалось сохранить!</translation>
    </message>
</context>
<context>
    <name>CDisplayPlayBackVideo</name>
    <message>
        <source>Size(MB):</source>
        <translation>Размер (МБ):</translation>
    </message>
    <message>
        <source>Local Clips</source>
        <translation>Локальные фрагменты</translation>
    </message>
    <message>
        <source>No backup record file privilege.</source>
        <translation>Нет прав на резервное копирование файлов записи.</translation>
    </message>
    <message>
        <source>Please choose a clip.</source>
        <translation>Выберите фрагмент.</translation>
    </message>
    <message>
        <source>The size of file(s) should be less then 5M.</source>
        <translation>Размер файлов должен быть меньше 5 МБ.</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>clip</source>
        <translation>фрагмент</translation>
    </message>
</context>
<context>
    <name>CGroupInfoWnd</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Имя не может быть пустым.</translation>
    </message>
    <message>
        <source>This group name already exist.</source>
        <translation>Группа с таким именем уже существует.</translation>
    </message>
</context>
<context>
    <name>CGuideDialog</name>
    <message>
        <source>Guide</source>
        <translation>Мастер</translation>
    </message>
    <message>
        <source>Entering Guide</source>
        <translation>Запуск мастера</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Готово</translation>
    </message>
</context>
<context>
    <name>CGuideDialogClass</name>
    <message>
        <source>Welcome to the Vantic monitoring camera add Wizard</source>
        <translation>Добро пожаловать в мастер добавления камер Vantic</translation>
    </message>
    <message>
        <source>This wizard helps you configure Vantic needed to run the monitoring camera are added,to ensure the normal operation of.</source>
        <translation>Мастер поможет добавить камеры наблюдения, необходимые для работы Vantic, и обеспечить нормальную работу.</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Добавить устройство</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Добавить группу</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Add Success</source>
        <translation>Добавлено</translation>
    </message>
    <message>
        <source>Device management or import camera all can add device</source>
        <translation>Добавить устройство можно в управлении устройствами или при импорте камер</translation>
    </message>
    <message>
        <source>This software is a packet based on control camera management</source>
        <translation>Программа управляет камерами по группам</translation>
    </message>
    <message>
        <source>Please choose to import into group of monitoring camera are introduced</source>
        <translation>Выберите группу, в которую импортировать камеры наблюдения</translation>
    </message>
    <message>
        <source>Add camera success!</source>
        <translation>Камера добавлена!</translation>
    </message>
</context>
<context>
    <name>CImportComboBoxModel</name>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
</context>
<context>
    <name>CImportDevTree</name>
    <message>
        <source>Login failed!</source>
        <translation>Ошибка входа!</translation>
    </message>
</context>
<context>
    <name>CImportGroupWidget</name>
    <message>
        <source>No add group privilege.</source>
        <translation>Нет прав на добавление групп.</translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation>Достигнуто максимальное число групп.</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Добавить группу</translation>
    </message>
    <message>
        <source>No modify group privilege.</source>
        <translation>Нет прав на изменение групп.</translation>
    </message>
    <message>
        <source>Modify Group</source>
        <translation>Изменить группу</translation>
    </message>
    <message>
        <source>No modify stream privilege.</source>
        <translation>Нет прав на изменение потоков.</translation>
    </message>
    <message>
        <source>Modify Camera</source>
        <translation>Изменить камеру</translation>
    </message>
    <message>
        <source>No remove stream privilege.</source>
        <translation>Нет прав на удаление потоков.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>This camera is at preview or playback. Are you sure want to delete?</source>
        <translation>Камера в просмотре или воспроизведении. Удалить?</translation>
    </message>
    <message>
        <source>Remove Camera</source>
        <translation>Удалить камеру</translation>
    </message>
    <message>
        <source>No remove group privilege.</source>
        <translation>Нет прав на удаление групп.</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback in this group. Are you sure want to delete?</source>
        <translation>Некоторые камеры этой группы в просмотре или воспроизведении. Удалить?</translation>
    </message>
    <message>
        <source>Are you sure want to delete?</source>
        <translation>Удалить?</translation>
    </message>
    <message>
        <source>Remove Group</source>
        <translation>Удалить группу</translation>
    </message>
    <message>
        <source>No operate stream privilege.</source>
        <translation>Нет прав на работу с потоками.</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback in this group.</source>
        <translation>Некоторые камеры этой группы в просмотре или воспроизведении.</translation>
    </message>
    <message>
        <source>Move cameras failed!</source>
        <translation>Не удалось переместить камеры!</translation>
    </message>
    <message>
        <source>This group has maximum cameras.</source>
        <translation>В этой группе максимальное число камер.</translation>
    </message>
    <message>
        <source>The failed cameras(s) are:</source>
        <translation>Камеры с ошибкой:</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Update Camera Name</source>
        <translation>Обновить имя камеры</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>Развернуть все</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Свернуть все</translation>
    </message>
    <message>
        <source>Update camera name failed!</source>
        <translation>Не удалось обновить имя камеры!</translation>
    </message>
</context>
<context>
    <name>CImportGroupWidgetClass</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>CImportStream</name>
    <message>
        <source>Please select a group.</source>
        <translation>Выберите группу.</translation>
    </message>
    <message>
        <source>Please select a single group.</source>
        <translation>Выберите одну группу.</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Ошибка импорта!</translation>
    </message>
    <message>
        <source>Already has maximum cameras.</source>
        <translation>Уже достигнуто максимальное число камер.</translation>
    </message>
    <message>
        <source>This group has maximum cameras.</source>
        <translation>В этой группе максимальное число камер.</translation>
    </message>
    <message>
        <source>The failed channel(s) are:</source>
        <translation>Не удалось импортировать каналы:</translation>
    </message>
    <message>
        <source>The selected channel(s) are already existed in the group.</source>
        <translation>Выбранные каналы уже есть в группе.</translation>
    </message>
    <message>
        <source>All channel(s) of this device are already existed in the group.</source>
        <translation>Все каналы этого устройства уже есть в группе.</translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation>Импорт выполнен!</translation>
    </message>
    <message>
        <source>Please select camera.</source>
        <translation>Выберите камеру.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Some camera under this group is being previewed. Are you sure to stop?</source>
        <translation>Некоторые камеры этой группы в просмотре. Остановить?</translation>
    </message>
    <message>
        <source>Import Camera</source>
        <translation>Импорт камер</translation>
    </message>
    <message>
        <source>This Group is cycle previewing. Are you sure to stop?</source>
        <translation>Для этой группы идет циклический просмотр. Остановить?</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>Не удалось подключиться к устройству.</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>Достигнуто максимальное число устройств.</translation>
    </message>
    <message>
        <source>Add DVR</source>
        <translation>Добавить DVR</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Добавить устройство</translation>
    </message>
    <message>
        <source>No modify device privilege.</source>
        <translation>Нет прав на изменение устройств.</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Настройки подключения</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Modify Device</source>
        <translation>Изменить устройство</translation>
    </message>
    <message>
        <source>No remove device privilege.</source>
        <translation>Нет прав на удаление устройств.</translation>
    </message>
    <message>
        <source>There is some channel at preview or playback in this device. Are you sure to delete?</source>
        <translation>Часть каналов этого устройства в просмотре или воспроизведении. Удалить устройство?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected device?</source>
        <translation>Удалить выбранное устройство?</translation>
    </message>
    <message>
        <source>Remove Device</source>
        <translation>Удалить устройство</translation>
    </message>
    <message>
        <source>No add group privilege.</source>
        <translation>Нет прав на добавление групп.</translation>
    </message>
    <message>
        <source>No remote config privilege.</source>
        <translation>Нет прав на удаленную настройку.</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Ошибка входа!</translation>
    </message>
</context>
<context>
    <name>CImportStreamClass</name>
    <message>
        <source>CImportStream</source>
        <translation>Импорт камер</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>Выбор устройства</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Добавить устройство</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>Развернуть все</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Свернуть все</translation>
    </message>
    <message>
        <source>Import Select</source>
        <translation>Импорт выбранных</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>Импорт всех</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Группа</translation>
    </message>
</context>
<context>
    <name>CLineEditDialog</name>
    <message>
        <source>Edit Tag</source>
        <translation>Изменить метку</translation>
    </message>
    <message>
        <source>Tag Time:</source>
        <translation>Время метки:</translation>
    </message>
    <message>
        <source>Tag Name:</source>
        <translation>Имя метки:</translation>
    </message>
    <message>
        <source>Tag name cannot be empty.</source>
        <translation>Имя метки не может быть пустым.</translation>
    </message>
</context>
<context>
    <name>CMainViewMulit</name>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>This operation will stop current group cycle, do you want continue?</source>
        <translation>Эта операция остановит текущий цикл группы. Продолжить?</translation>
    </message>
    <message>
        <source>This group is cycle preivewing. Are you sure to stop?</source>
        <translation>Для этой группы идет циклический просмотр. Остановить?</translation>
    </message>
    <message>
        <source>This operation will stop preview, do you want continue?</source>
        <translation>Эта операция остановит просмотр. Продолжить?</translation>
    </message>
    <message>
        <source>Search failed!</source>
        <translation>Ошибка поиска!</translation>
    </message>
    <message>
        <source>Stop Cycling</source>
        <translation>Остановить цикл</translation>
    </message>
    <message>
        <source>Start Cycling</source>
        <translation>Начать цикл</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Остановить запись</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Начать запись</translation>
    </message>
    <message>
        <source>No email privilege.</source>
        <translation>Нет прав на e-mail.</translation>
    </message>
    <message>
        <source>Do you want to configure email?</source>
        <translation>Настроить электронную почту?</translation>
    </message>
    <message>
        <source>Synchronize time successful.</source>
        <translation>Время синхронизировано.</translation>
    </message>
    <message>
        <source>Get stream state failed.</source>
        <translation>Не удалось получить состояние потока.</translation>
    </message>
    <message>
        <source>Relay</source>
        <translation>Через ретранслятор</translation>
    </message>
</context>
<context>
    <name>CMainViewMulitWndClass</name>
    <message>
        <source>Start Viewing</source>
        <translation>Начать просмотр</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Громкость</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Email(less 5M)</source>
        <translation>E-mail (до 5 МБ)</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Во весь экран</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Экран</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Начать запись</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Start Cycling</source>
        <translation>Начать цикл</translation>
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
        <translation>Начать воспроизведение</translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <translation>Остановить воспроизведение</translation>
    </message>
</context>
<context>
    <name>CModifyPasswordDialog</name>
    <message>
        <source>Current password is insecure, please change the password.</source>
        <translation>Текущий пароль небезопасен, смените пароль.</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Новый пароль:</translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation>Подтверждение пароля:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Пароль не может быть пустым.</translation>
    </message>
    <message>
        <source>Password can contain only letters, digits and ASCII symbols.</source>
        <translation>Пароль может содержать только буквы, цифры и символы ASCII.</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>Введенные пароли не совпадают.</translation>
    </message>
    <message>
        <source>Please do not use original password!</source>
        <translation>Не используйте прежний пароль!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Password changed successfully!</source>
        <translation>Пароль изменен!</translation>
    </message>
    <message>
        <source>Password changed failed!</source>
        <translation>Не удалось изменить пароль!</translation>
    </message>
</context>
<context>
    <name>CPTZAddPatrolPath</name>
    <message>
        <source>Patrol time ranges from 1 to 30.</source>
        <translation>Время патрулирования: от 1 до 30.</translation>
    </message>
    <message>
        <source>Patrol speed ranges from 1 to 40.</source>
        <translation>Скорость патрулирования: от 1 до 40.</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Предустановка:</translation>
    </message>
    <message>
        <source>Patrol Time:</source>
        <translation>Время патрулирования:</translation>
    </message>
    <message>
        <source>Patrol Speed:</source>
        <translation>Скорость патрулирования:</translation>
    </message>
</context>
<context>
    <name>CPTZControlClass</name>
    <message>
        <source>One-Touch Focus</source>
        <translation>Фокусировка одним нажатием</translation>
    </message>
    <message>
        <source>3D Positioning</source>
        <translation>3D-позиционирование</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Подсветка</translation>
    </message>
    <message>
        <source>Wiper</source>
        <translation>Стеклоочиститель</translation>
    </message>
    <message>
        <source>Lens Initialization</source>
        <translation>Инициализация объектива</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Предустановка</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Шаблон</translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation>Патрулирование</translation>
    </message>
</context>
<context>
    <name>CPTZControlWnd</name>
    <message>
        <source>controls PTZ failed.</source>
        <translation>не удалось управление PTZ.</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Onekey focus failed.</source>
        <translation>Ошибка фокусировки одним нажатием.</translation>
    </message>
    <message>
        <source>Reset length failed.</source>
        <translation>Не удалось сбросить объектив.</translation>
    </message>
    <message>
        <source>Preset </source>
        <translation>Предустановка </translation>
    </message>
    <message>
        <source>Call Preset</source>
        <translation>Вызвать предустановку</translation>
    </message>
    <message>
        <source>Add/Modify Preset</source>
        <translation>Добавить/изменить предустановку</translation>
    </message>
    <message>
        <source>Remove Preset</source>
        <translation>Удалить предустановку</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Call Pattern</source>
        <translation>Вызвать шаблон</translation>
    </message>
    <message>
        <source>Stop Pattern</source>
        <translation>Остановить шаблон</translation>
    </message>
    <message>
        <source>Start Recording Pattern</source>
        <translation>Начать запись шаблона</translation>
    </message>
    <message>
        <source>Stop Recording Pattern</source>
        <translation>Остановить запись шаблона</translation>
    </message>
    <message>
        <source>Call Patrol</source>
        <translation>Вызвать патрулирование</translation>
    </message>
    <message>
        <source>Stop Patrol</source>
        <translation>Остановить патрулирование</translation>
    </message>
    <message>
        <source>Modify patrol point</source>
        <translation>Изменить точку патрулирования</translation>
    </message>
    <message>
        <source>Add Preset</source>
        <translation>Добавить предустановку</translation>
    </message>
    <message>
        <source>Modify Preset</source>
        <translation>Изменить предустановку</translation>
    </message>
    <message>
        <source>This preset name already exist.</source>
        <translation>Предустановка с таким именем уже существует.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Are you sure want to delete?</source>
        <translation>Удалить?</translation>
    </message>
    <message>
        <source>Delete preset failed: </source>
        <translation>Не удалось удалить предустановку: </translation>
    </message>
    <message>
        <source>Delete preset success.</source>
        <translation>Предустановка удалена.</translation>
    </message>
    <message>
        <source>Please stop recording pattern!</source>
        <translation>Остановите запись шаблона!</translation>
    </message>
    <message>
        <source>Time can&apos;t be empty.</source>
        <translation>Время не может быть пустым.</translation>
    </message>
    <message>
        <source>Speed can&apos;t be empty.</source>
        <translation>Скорость не может быть пустой.</translation>
    </message>
    <message>
        <source>The total patrol path number has already achieved maximum.</source>
        <translation>Достигнуто максимальное число маршрутов патрулирования.</translation>
    </message>
    <message>
        <source>Add patrol point</source>
        <translation>Добавить точку патрулирования</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>Траектория %1</translation>
    </message>
</context>
<context>
    <name>CPageMgr</name>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>This operation will stop all cycle preview, do you want continue?</source>
        <translation>Эта операция остановит весь циклический просмотр. Продолжить?</translation>
    </message>
</context>
<context>
    <name>CPicturePlayWnd</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Picture Player</source>
        <translation>Просмотр изображений</translation>
    </message>
    <message>
        <source>The picture could not be downloaded.</source>
        <translation>Не удалось скачать изображение.</translation>
    </message>
</context>
<context>
    <name>CPlayBackWidget</name>
    <message>
        <source>Window</source>
        <translation>Окно</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>Развернуть все</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Свернуть все</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Do you want to stop playback?</source>
        <translation>Остановить воспроизведение?</translation>
    </message>
    <message>
        <source>Card cannot be empty.</source>
        <translation>Номер карты не может быть пустым.</translation>
    </message>
    <message>
        <source>Remote Recording Files Query</source>
        <translation>Поиск файлов записи на устройстве</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Метка</translation>
    </message>
    <message>
        <source>Smart Search</source>
        <translation>Интеллектуальный поиск</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Поиск...</translation>
    </message>
    <message>
        <source>Please select a camera to search.</source>
        <translation>Выберите камеру для поиска.</translation>
    </message>
    <message>
        <source>Set Synchronizing playback failed!</source>
        <translation>Не удалось включить синхронное воспроизведение!</translation>
    </message>
    <message>
        <source>Set volume failed!</source>
        <translation>Не удалось задать громкость!</translation>
    </message>
    <message>
        <source>Draw Area</source>
        <translation>Нарисовать область</translation>
    </message>
    <message>
        <source>All Area</source>
        <translation>Вся область</translation>
    </message>
    <message>
        <source>Clear Area</source>
        <translation>Очистить область</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Previous Event</source>
        <translation>Предыдущее событие</translation>
    </message>
    <message>
        <source>Next Event</source>
        <translation>Следующее событие</translation>
    </message>
    <message>
        <source>Close Analysis</source>
        <translation>Закрыть анализ</translation>
    </message>
    <message>
        <source>P2P</source>
        <translation>P2P</translation>
    </message>
    <message>
        <source>Relay</source>
        <translation>Через ретранслятор</translation>
    </message>
</context>
<context>
    <name>CPlayWndFrame</name>
    <message>
        <source>Digital Zoom</source>
        <translation>Цифровое увеличение</translation>
    </message>
</context>
<context>
    <name>CPlaybackDownLoad</name>
    <message>
        <source>Wait</source>
        <translation>Ожидание</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Время начала</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Время окончания</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Индекс</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation>Имя метки</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>Время метки</translation>
    </message>
    <message>
        <source>Files download</source>
        <translation>Скачивание файлов</translation>
    </message>
    <message>
        <source>The segment</source>
        <translation>Отрезок</translation>
    </message>
    <message>
        <source>the start time should be earlier than end time.</source>
        <translation>время начала должно быть раньше времени окончания.</translation>
    </message>
    <message>
        <source>The time cross.</source>
        <translation>Интервалы времени пересекаются.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>Не удалось начать удаленное скачивание!</translation>
    </message>
    <message>
        <source>Flow control set when downloading.</source>
        <translation>Ограничение скорости задано при скачивании.</translation>
    </message>
    <message>
        <source>Flow control set successful.</source>
        <translation>Ограничение скорости задано.</translation>
    </message>
    <message>
        <source>Flow control set failed.</source>
        <translation>Не удалось задать ограничение скорости.</translation>
    </message>
    <message>
        <source>Start Remote Files Download</source>
        <translation>Начать удаленное скачивание файлов</translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation>Остановлено вручную</translation>
    </message>
    <message>
        <source>Stop Remote Files Download</source>
        <translation>Остановить удаленное скачивание файлов</translation>
    </message>
    <message>
        <source>Download Completed.</source>
        <translation>Скачивание завершено.</translation>
    </message>
    <message>
        <source>Download Exception.</source>
        <translation>Сбой скачивания.</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>Сбой скачивания</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Скачивание</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>Скачивание завершено</translation>
    </message>
</context>
<context>
    <name>CPlaybackDownloadClass</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Download By File</source>
        <translation>Скачивание по файлам</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Время начала</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Время окончания</translation>
    </message>
    <message>
        <source>Time Period 1</source>
        <translation>Период 1</translation>
    </message>
    <message>
        <source>Time Period 2</source>
        <translation>Период 2</translation>
    </message>
    <message>
        <source>Time Period 3</source>
        <translation>Период 3</translation>
    </message>
    <message>
        <source>Time Period 4</source>
        <translation>Период 4</translation>
    </message>
    <message>
        <source>Download By Time</source>
        <translation>Скачивание по времени</translation>
    </message>
    <message>
        <source>Download Tags</source>
        <translation>Скачивание по меткам</translation>
    </message>
    <message>
        <source>All selected files size:</source>
        <translation>Размер всех выбранных файлов:</translation>
    </message>
    <message>
        <source>The remaining disk space size:</source>
        <translation>Свободно на диске:</translation>
    </message>
    <message>
        <source>Flow Control(kbps):</source>
        <translation>Ограничение скорости (кбит/с):</translation>
    </message>
    <message>
        <source>ranges from 0 to 49152</source>
        <translation>от 0 до 49152</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Задать</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Скачать</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>CPlaybackEditTag</name>
    <message>
        <source>Index</source>
        <translation>Индекс</translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation>Имя метки</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>Время метки</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Положение</translation>
    </message>
    <message>
        <source>Please stop download tag first.</source>
        <translation>Сначала остановите скачивание по метке.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the tag?</source>
        <translation>Удалить метку?</translation>
    </message>
</context>
<context>
    <name>CPlaybackSearchThread</name>
    <message>
        <source>Search for label files failed.</source>
        <translation>Ошибка поиска файлов меток.</translation>
    </message>
    <message>
        <source>Searching completed.</source>
        <translation>Поиск завершен.</translation>
    </message>
    <message>
        <source>no smart file.</source>
        <translation>нет интеллектуальных файлов.</translation>
    </message>
    <message>
        <source>Failed to find file camera(s) are:</source>
        <translation>Камеры, для которых не удалось найти файлы:</translation>
    </message>
</context>
<context>
    <name>CPlaybackTagToolBar</name>
    <message>
        <source>Quick Add Tag</source>
        <translation>Быстро добавить метку</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>Добавить свою метку</translation>
    </message>
    <message>
        <source>Edit Tag</source>
        <translation>Изменить метку</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>CPlaybackWidgetClass</name>
    <message>
        <source>CPlayBackWidget</source>
        <translation>Воспроизведение</translation>
    </message>
    <message>
        <source>File Type:</source>
        <translation>Тип файла:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Synchronous Playback</source>
        <translation>Синхронное воспроизведение</translation>
    </message>
    <message>
        <source>Synchronous</source>
        <translation>Синхронно</translation>
    </message>
    <message>
        <source>Query By Card No.</source>
        <translation>Поиск по номеру карты</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>StopAll</source>
        <translation>Остановить все</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Во весь экран</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Громкость</translation>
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
        <translation>Быстро добавить метку</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>Добавить свою метку</translation>
    </message>
    <message>
        <source>DownLoad Tag</source>
        <translation>Скачать по метке</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Начать запись</translation>
    </message>
    <message>
        <source>Start Talking</source>
        <translation>Начать разговор</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>Состояние камеры</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>Настройка камеры</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>Остановить просмотр</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Переключить</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Включить звук</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Цифровое увеличение</translation>
    </message>
    <message>
        <source>Open Voice</source>
        <translation>Включить звук</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Быстрее</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Медленнее</translation>
    </message>
    <message>
        <source>Single Frame</source>
        <translation>Покадрово</translation>
    </message>
    <message>
        <source>tracking zoom ratio</source>
        <translation>коэффициент масштаба слежения</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Назад</translation>
    </message>
</context>
<context>
    <name>CPreviewPlayDlg</name>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Preview failed!</source>
        <translation>Ошибка просмотра!</translation>
    </message>
</context>
<context>
    <name>CPreviewPlayWnd</name>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>Не удалось получить поток, переподключение.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>No preview privilege.</source>
        <translation>Нет прав на просмотр.</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Остановить запись</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Начать запись</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Выключить звук</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Включить звук</translation>
    </message>
    <message>
        <source>The disk free space is not enough for recording.</source>
        <translation>Недостаточно свободного места на диске для записи.</translation>
    </message>
    <message>
        <source>Reconnect successful.</source>
        <translation>Переподключение выполнено.</translation>
    </message>
    <message>
        <source>start 3D position failed.</source>
        <translation>не удалось запустить 3D-позиционирование.</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Normal Play</source>
        <translation>Обычное воспроизведение</translation>
    </message>
    <message>
        <source> No remote record privilege.</source>
        <translation> Нет прав на удаленную запись.</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>не удалось начать запись.</translation>
    </message>
    <message>
        <source>Add tag failed!</source>
        <translation>Не удалось добавить метку!</translation>
    </message>
    <message>
        <source>Please stop download first.</source>
        <translation>Сначала остановите скачивание.</translation>
    </message>
    <message>
        <source>Add Custom Tag</source>
        <translation>Добавить пользовательскую метку</translation>
    </message>
    <message>
        <source>Files download</source>
        <translation>Скачивание файлов</translation>
    </message>
    <message>
        <source>Playback finished.</source>
        <translation>Воспроизведение завершено.</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Остановить запись</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Начать запись</translation>
    </message>
    <message>
        <source>Close Voice</source>
        <translation>Выключить звук</translation>
    </message>
    <message>
        <source>Open Voice</source>
        <translation>Включить звук</translation>
    </message>
    <message>
        <source>Download complete!</source>
        <translation>Скачивание завершено!</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>Start Talking</source>
        <translation>Начать разговор</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>Управление PTZ</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>Состояние камеры</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>Настройка камеры</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Синхронизировать время</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>Остановить просмотр</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Воспроизведение</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Выйти из полноэкранного режима</translation>
    </message>
    <message>
        <source>Start intelligent analysis</source>
        <translation>Начать интеллектуальный анализ</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Быстрее</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Медленнее</translation>
    </message>
    <message>
        <source>Play Single Frame</source>
        <translation>Покадровое воспроизведение</translation>
    </message>
    <message>
        <source>Quick Add Tag</source>
        <translation>Быстро добавить метку</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>Добавить свою метку</translation>
    </message>
    <message>
        <source>Download Tag</source>
        <translation>Скачать по метке</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Stop Talking</source>
        <translation>Завершить разговор</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Во весь экран</translation>
    </message>
    <message>
        <source>Get Intelligent State failed.</source>
        <translation>Не удалось получить состояние интеллектуального анализа.</translation>
    </message>
    <message>
        <source>Start Record</source>
        <translation>Начать запись</translation>
    </message>
    <message>
        <source>This camera is recording, continue will stop recording first. Are you sure you want to continue?</source>
        <translation>Камера ведет запись; чтобы продолжить, запись будет остановлена. Продолжить?</translation>
    </message>
    <message>
        <source>Voice talk exception.</source>
        <translation>Сбой голосовой связи.</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>Не удалось включить звук.</translation>
    </message>
    <message>
        <source>Synchronize time successful.</source>
        <translation>Время синхронизировано.</translation>
    </message>
    <message>
        <source>Stop intelligent analysis</source>
        <translation>Остановить интеллектуальный анализ</translation>
    </message>
    <message>
        <source>Failed to start intelligent analysis.</source>
        <translation>Не удалось начать интеллектуальный анализ.</translation>
    </message>
    <message>
        <source>Failed to stop intelligent analysis</source>
        <translation>Не удалось остановить интеллектуальный анализ</translation>
    </message>
    <message>
        <source>Failed to get the tracking zoom ratio value.</source>
        <translation>Не удалось получить коэффициент масштаба слежения.</translation>
    </message>
    <message>
        <source>Failed to get the tracking zoom ratio value </source>
        <translation>Не удалось получить коэффициент масштаба слежения </translation>
    </message>
    <message>
        <source>Failed to set the tracking zoom ratio value</source>
        <translation>Не удалось задать коэффициент масштаба слежения</translation>
    </message>
</context>
<context>
    <name>CRemotePlayWnd</name>
    <message>
        <source>Player</source>
        <translation>Проигрыватель</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>Начать удаленное воспроизведение</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>Остановить удаленное воспроизведение</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>Не удалось начать удаленное воспроизведение!</translation>
    </message>
    <message>
        <source>The video file does not support voice.</source>
        <translation>Видеофайл не содержит звука.</translation>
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
        <translation>Имя метки</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>Время метки</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Flow Control(kbps):</source>
        <translation>Ограничение скорости (кбит/с):</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Задать</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Скачать</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Ожидание</translation>
    </message>
    <message>
        <source>Please select download file.</source>
        <translation>Выберите файл для скачивания.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Нет прав на удаленное скачивание.</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>Не удалось начать удаленное скачивание!</translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation>Остановлено вручную</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>Сбой скачивания</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Скачивание</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>Скачивание завершено</translation>
    </message>
    <message>
        <source>Download Completed.</source>
        <translation>Скачивание завершено.</translation>
    </message>
    <message>
        <source>Flow control set successful.</source>
        <translation>Ограничение скорости задано.</translation>
    </message>
    <message>
        <source>Flow control set failed.</source>
        <translation>Не удалось задать ограничение скорости.</translation>
    </message>
</context>
<context>
    <name>CSCEServerCfgDlg</name>
    <message>
        <source>Resolution:</source>
        <translation>Разрешение:</translation>
    </message>
    <message>
        <source>Max BitRate:</source>
        <translation>Макс. битрейт:</translation>
    </message>
    <message>
        <source>Kbps</source>
        <translation>кбит/с</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Частота кадров:</translation>
    </message>
    <message>
        <source>Max bitrate ranges from 32 to 16384.</source>
        <translation>Макс. битрейт: от 32 до 16384.</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation>Не удалось сохранить.</translation>
    </message>
    <message>
        <source>Max bit rate ranges from 32 to 16384.</source>
        <translation>Макс. битрейт: от 32 до 16384.</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Сохранено.</translation>
    </message>
</context>
<context>
    <name>CSoundTalkMgr</name>
    <message>
        <source>Start voice talking failed.</source>
        <translation>Не удалось начать голосовую связь.</translation>
    </message>
</context>
<context>
    <name>CStreamStateClass</name>
    <message>
        <source>Group Name:</source>
        <translation>Имя группы:</translation>
    </message>
    <message>
        <source>Camera Name:</source>
        <translation>Имя камеры:</translation>
    </message>
</context>
<context>
    <name>CStreamStateWnd</name>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Record Status</source>
        <translation>Состояние записи</translation>
    </message>
    <message>
        <source>Signal Status</source>
        <translation>Состояние сигнала</translation>
    </message>
    <message>
        <source>Hardware Status</source>
        <translation>Состояние оборудования</translation>
    </message>
    <message>
        <source>Bitrate(Kbps)</source>
        <translation>Битрейт (кбит/с)</translation>
    </message>
    <message>
        <source>Connect Number</source>
        <translation>Число подключений</translation>
    </message>
    <message>
        <source>Connected IP Camera</source>
        <translation>Подключенная IP-камера</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>Состояние камеры</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>No Record</source>
        <translation>Нет записи</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Потеря</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Норма</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Сбой</translation>
    </message>
</context>
<context>
    <name>CTagTimeSlider</name>
    <message>
        <source>Edit tag</source>
        <translation>Изменить метку</translation>
    </message>
    <message>
        <source>Delete tag</source>
        <translation>Удалить метку</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the tag?</source>
        <translation>Удалить метку?</translation>
    </message>
</context>
<context>
    <name>CTimeSliderFilterPopup</name>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>CUiPlayerWndBottom</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
</context>
<context>
    <name>CyclePreviewCtrl</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Single Window Cycle</source>
        <translation>Цикл в одном окне</translation>
    </message>
    <message>
        <source>More Windows Cycle</source>
        <translation>Цикл в нескольких окнах</translation>
    </message>
    <message>
        <source>Dwell Time</source>
        <translation>Время показа</translation>
    </message>
    <message>
        <source>20s</source>
        <translation>20 с</translation>
    </message>
    <message>
        <source>40s</source>
        <translation>40 с</translation>
    </message>
    <message>
        <source>1m</source>
        <translation>1 мин</translation>
    </message>
    <message>
        <source>3m</source>
        <translation>3 мин</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5 мин</translation>
    </message>
    <message>
        <source>Cannot config when previewing.</source>
        <translation>Настройка невозможна во время просмотра.</translation>
    </message>
</context>
<context>
    <name>DeviceBroadCastModel</name>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Start Broadcast</source>
        <translation>Начать трансляцию</translation>
    </message>
    <message>
        <source>Stop Broadcast</source>
        <translation>Остановить трансляцию</translation>
    </message>
    <message>
        <source>No broadcast privilege.</source>
        <translation>Нет прав на трансляцию.</translation>
    </message>
    <message>
        <source>Start broadcast failed!</source>
        <translation>Не удалось начать трансляцию!</translation>
    </message>
</context>
<context>
    <name>MainViewBusiness</name>
    <message>
        <source>logins failed.</source>
        <translation>не удалось войти.</translation>
    </message>
    <message>
        <source>Synchronize time failed.</source>
        <translation>Не удалось синхронизировать время.</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>Не удалось сделать снимок.</translation>
    </message>
</context>
<context>
    <name>ModifyPasswordClass</name>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Пароль не может содержать символ (&apos;).</translation>
    </message>
</context>
<context>
    <name>QtDscv</name>
    <message>
        <source>return</source>
        <translation>назад</translation>
    </message>
    <message>
        <source>Online Device Monitor</source>
        <translation>Монитор устройств в сети</translation>
    </message>
    <message>
        <source>Basic Info</source>
        <translation>Основные сведения</translation>
    </message>
    <message>
        <source>Mac Address:</source>
        <translation>MAC-адрес:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Версия ПО:</translation>
    </message>
    <message>
        <source>Device Serial:</source>
        <translation>Серийный № устройства:</translation>
    </message>
    <message>
        <source>Network Info</source>
        <translation>Сетевые сведения</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP-адрес:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Маска подсети:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>Порт устройства: от 2000 до 65535.</translation>
    </message>
    <message>
        <source>Input Password to Modify Network Info:</source>
        <translation>Введите пароль для изменения сетевых сведений:</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Comeback Default Password</source>
        <translation>Восстановить пароль по умолчанию</translation>
    </message>
    <message>
        <source>Comeback</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Refresh(Dscv updates every 15 seconds)</source>
        <translation>Обновить (обнаружение каждые 15 секунд)</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>Выбор устройства</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Please select a device.</source>
        <translation>Выберите устройство.</translation>
    </message>
    <message>
        <source>IP address cannot be empty.</source>
        <translation>IP-адрес не может быть пустым.</translation>
    </message>
    <message>
        <source>IP Address not correct.</source>
        <translation>Неверный IP-адрес.</translation>
    </message>
    <message>
        <source>Subnet mask cannot be empty.</source>
        <translation>Маска подсети не может быть пустой.</translation>
    </message>
    <message>
        <source>Subnet Mask not correct.</source>
        <translation>Неверная маска подсети.</translation>
    </message>
    <message>
        <source>Modify network parameter failed!</source>
        <translation>Не удалось изменить сетевые параметры!</translation>
    </message>
    <message>
        <source>Modify network parameter succeed.</source>
        <translation>Сетевые параметры изменены.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Пароль не может быть пустым.</translation>
    </message>
    <message>
        <source>Restore default password succeed.</source>
        <translation>Пароль по умолчанию восстановлен.</translation>
    </message>
    <message>
        <source>Restore default password failed!</source>
        <translation>Не удалось восстановить пароль по умолчанию!</translation>
    </message>
    <message>
        <source>These devices already exist.</source>
        <translation>Эти устройства уже существуют.</translation>
    </message>
    <message>
        <source>This device already exist.</source>
        <translation>Это устройство уже существует.</translation>
    </message>
    <message>
        <source>Are you sure you want to add these devices?</source>
        <translation>Добавить эти устройства?</translation>
    </message>
    <message>
        <source>Are you sure you want to add this device?</source>
        <translation>Добавить это устройство?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Online Device</source>
        <translation>Устройства в сети</translation>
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
        <translation>Добавлено</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Тип устройства</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Время начала</translation>
    </message>
</context>
<context>
    <name>SnapShotDialog</name>
    <message>
        <source>Snapshot</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Выберите файл</translation>
    </message>
    <message>
        <source>Image Files(*.png *.jpg *jpeg *.bmp)</source>
        <translation>Файлы изображений(*.png *.jpg *jpeg *.bmp)</translation>
    </message>
    <message>
        <source>Preview Snapshot File</source>
        <translation>Файл снимка просмотра</translation>
    </message>
</context>
<context>
    <name>pAboutWnd</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Copyright (C) Vantic. All rights reserved.</source>
        <translation>© Vantic. Все права защищены.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Vantic</source>
        <translation>Vantic</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Версия:</translation>
    </message>
    <message>
        <source>v1.01.00.07</source>
        <translation>v1.01.00.07</translation>
    </message>
    <message>
        <source>Camera number for management:</source>
        <translation>Число управляемых камер:</translation>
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
        <translation>Адрес тревоги:</translation>
    </message>
    <message>
        <source>Alarm Type:</source>
        <translation>Тип тревоги:</translation>
    </message>
    <message>
        <source>previous</source>
        <translation>назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
</context>
<context>
    <name>CBasePlayWndClass</name>
    <message>
        <source>CBasePlayWnd</source>
        <translation>Проигрыватель</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>скорость</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>time/time</source>
        <translation>время/время</translation>
    </message>
</context>
<context>
    <name>CRemotePlayWndClass</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>скорость</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>time/time</source>
        <translation>время/время</translation>
    </message>
</context>
<context>
    <name>AdvancedRecordCfg</name>
    <message>
        <source>No PreRecord</source>
        <translation>Без предзаписи</translation>
    </message>
    <message>
        <source>5s</source>
        <translation>5 с</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10 с</translation>
    </message>
    <message>
        <source>15s</source>
        <translation>15 с</translation>
    </message>
    <message>
        <source>20s</source>
        <translation>20 с</translation>
    </message>
    <message>
        <source>25s</source>
        <translation>25 с</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30 с</translation>
    </message>
    <message>
        <source>No Limit</source>
        <translation>Без ограничений</translation>
    </message>
    <message>
        <source>1m</source>
        <translation>1 мин</translation>
    </message>
    <message>
        <source>2m</source>
        <translation>2 мин</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5 мин</translation>
    </message>
    <message>
        <source>10m</source>
        <translation>10 мин</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Duration ranges from 0 to 60.</source>
        <translation>Длительность: от 0 до 60.</translation>
    </message>
</context>
<context>
    <name>AdvancedRecordCfgClass</name>
    <message>
        <source>AdvancedRecordCfg</source>
        <translation>Дополнительные настройки записи</translation>
    </message>
    <message>
        <source>Pre Record:</source>
        <translation>Предзапись:</translation>
    </message>
    <message>
        <source>Post Record:</source>
        <translation>Постзапись:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Длительность:</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>День</translation>
    </message>
    <message>
        <source>Redundant:</source>
        <translation>Избыточная запись:</translation>
    </message>
    <message>
        <source>Audio Record:</source>
        <translation>Запись звука:</translation>
    </message>
    <message>
        <source>Enable CABAC:</source>
        <translation>Включить CABAC:</translation>
    </message>
</context>
<context>
    <name>AdvancedResolutionCfg</name>
    <message>
        <source>Full Frame</source>
        <translation>Полный кадр</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Video &amp; Audio</source>
        <translation>Видео и аудио</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Переменный</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>Постоянный</translation>
    </message>
    <message>
        <source>I frame interval ranges from 1 to 400.</source>
        <translation>Интервал I-кадров: от 1 до 400.</translation>
    </message>
    <message>
        <source>Max bitrate ranges from 32 to 16384.</source>
        <translation>Макс. битрейт: от 32 до 16384.</translation>
    </message>
    <message>
        <source>%1Kbps</source>
        <translation>%1 кбит/с</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкий</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Средний</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокий</translation>
    </message>
    <message>
        <source>self-define</source>
        <translation>пользовательский</translation>
    </message>
    <message>
        <source>Max bitrate ranges from %1 to %2.</source>
        <translation>Макс. битрейт: от %1 до %2.</translation>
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
        <translation>Битрейт:</translation>
    </message>
    <message>
        <source>Max Bitrate:</source>
        <translation>Макс. битрейт:</translation>
    </message>
    <message>
        <source>I frame interval cannot be empty.</source>
        <translation>Интервал I-кадров не может быть пустым.</translation>
    </message>
    <message>
        <source>Max bit rate cannot be empty.</source>
        <translation>Макс. битрейт не может быть пустым.</translation>
    </message>
    <message>
        <source>Max bit rate ranges from 32 to 16384.</source>
        <translation>Макс. битрейт: от 32 до 16384.</translation>
    </message>
</context>
<context>
    <name>AdvancedResolutionCfgClass</name>
    <message>
        <source>AdvancedResolutionCfg</source>
        <translation>Дополнительные настройки потока</translation>
    </message>
    <message>
        <source>Stream Type:</source>
        <translation>Тип потока:</translation>
    </message>
    <message>
        <source>Bitrate Type:</source>
        <translation>Тип битрейта:</translation>
    </message>
    <message>
        <source>Max Bitrate:</source>
        <translation>Макс. битрейт:</translation>
    </message>
    <message>
        <source>Kbps</source>
        <translation>кбит/с</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Частота кадров:</translation>
    </message>
    <message>
        <source>Frame Type:</source>
        <translation>Тип кадров:</translation>
    </message>
    <message>
        <source>I Frame Interval:</source>
        <translation>Интервал I-кадров:</translation>
    </message>
    <message>
        <source>Video Encode Type:</source>
        <translation>Тип кодирования видео:</translation>
    </message>
    <message>
        <source>Video Encode Complexity:</source>
        <translation>Сложность кодирования видео:</translation>
    </message>
    <message>
        <source>Enable Drawn Frame</source>
        <translation>Включить прореживание кадров</translation>
    </message>
</context>
<context>
    <name>AdvancedSnapshotCfg</name>
    <message>
        <source>%1s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>Interval ranges from %1 to %2.</source>
        <translation>Интервал: от %1 до %2.</translation>
    </message>
    <message>
        <source>Count ranges from %1 to %2.</source>
        <translation>Количество: от %1 до %2.</translation>
    </message>
</context>
<context>
    <name>AdvancedSnapshotCfgClass</name>
    <message>
        <source>AdvancedSnapshotCfg</source>
        <translation>Дополнительные настройки снимков</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Непрерывно</translation>
    </message>
    <message>
        <source>Continuous:</source>
        <translation>Непрерывно:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Разрешение:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Качество:</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>Интервал:</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Событие</translation>
    </message>
    <message>
        <source>Event:</source>
        <translation>Событие:</translation>
    </message>
    <message>
        <source>Count:</source>
        <translation>Количество:</translation>
    </message>
</context>
<context>
    <name>CCDParam</name>
    <message>
        <source>Default.</source>
        <translation>По умолчанию.</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Сохранено.</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Не удалось сохранить!</translation>
    </message>
    <message>
        <source>Input exposure time is not correct.</source>
        <translation>Неверно введено время экспозиции.</translation>
    </message>
    <message>
        <source>Save successful!</source>
        <translation>Сохранено!</translation>
    </message>
    <message>
        <source> Network anomalies, %1 fails to obtain capability set. Error code: %2.</source>
        <translation> Сбой сети: %1 не удалось получить набор возможностей. Код ошибки: %2.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Settings modified, do you want to save?</source>
        <translation>Настройки изменены. Сохранить?</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкий</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Средний</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокий</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Auto * 8(320000us)</source>
        <translation>Авто * 8 (320000 мкс)</translation>
    </message>
    <message>
        <source>Auto * 5(200000us)</source>
        <translation>Авто * 5 (200000 мкс)</translation>
    </message>
    <message>
        <source>Auto * 4(160000us)</source>
        <translation>Авто * 4 (160000 мкс)</translation>
    </message>
    <message>
        <source>Auto * 2(80000us)</source>
        <translation>Авто * 2 (80000 мкс)</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Вручную</translation>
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
        <translation>Автоуправление</translation>
    </message>
    <message>
        <source>Auto Trace</source>
        <translation>Автослежение</translation>
    </message>
    <message>
        <source>One Push</source>
        <translation>Одно нажатие</translation>
    </message>
    <message>
        <source>Indoor</source>
        <translation>В помещении</translation>
    </message>
    <message>
        <source>Outdoor</source>
        <translation>На улице</translation>
    </message>
    <message>
        <source>Outdoor Auto</source>
        <translation>Улица, авто</translation>
    </message>
    <message>
        <source>SodiumLight Auto</source>
        <translation>Натриевые лампы, авто</translation>
    </message>
    <message>
        <source>Autotrace</source>
        <translation>Автослежение</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>Auto Iris</source>
        <translation>Автодиафрагма</translation>
    </message>
    <message>
        <source>Manual Iris</source>
        <translation>Ручная диафрагма</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>День</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Ночь</translation>
    </message>
    <message>
        <source>2s</source>
        <translation>2 с</translation>
    </message>
    <message>
        <source>3s</source>
        <translation>3 с</translation>
    </message>
    <message>
        <source>5s</source>
        <translation>5 с</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10 с</translation>
    </message>
    <message>
        <source>15s</source>
        <translation>15 с</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30 с</translation>
    </message>
    <message>
        <source>45s</source>
        <translation>45 с</translation>
    </message>
    <message>
        <source>60s</source>
        <translation>60 с</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>Обычный режим</translation>
    </message>
    <message>
        <source>Expert Mode</source>
        <translation>Экспертный режим</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Влево</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Вправо</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Пользовательский</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Left-Right</source>
        <translation>Влево-вправо</translation>
    </message>
    <message>
        <source>Up-Down</source>
        <translation>Вверх-вниз</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>BNC Output</source>
        <translation>Выход BNC</translation>
    </message>
    <message>
        <source>HDMI Disable</source>
        <translation>HDMI отключен</translation>
    </message>
</context>
<context>
    <name>CCDParamClass</name>
    <message>
        <source>CCDParam</source>
        <translation>Параметры изображения</translation>
    </message>
    <message>
        <source>Video Parameters</source>
        <translation>Параметры видео</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>Баланс белого</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Экспозиция</translation>
    </message>
    <message>
        <source>WDR</source>
        <translation>WDR</translation>
    </message>
    <message>
        <source>Day Night Filter</source>
        <translation>Фильтр день/ночь</translation>
    </message>
    <message>
        <source>Gamma Correction</source>
        <translation>Гамма-коррекция</translation>
    </message>
    <message>
        <source>Digital Noise Reduction</source>
        <translation>Цифровое шумоподавление</translation>
    </message>
    <message>
        <source>Back Light</source>
        <translation>Компенсация засветки</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Прочее</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Яркость:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Контрастность:</translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation>Насыщенность:</translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation>Оттенок:</translation>
    </message>
    <message>
        <source>Sharpness:</source>
        <translation>Резкость:</translation>
    </message>
    <message>
        <source>Gain:</source>
        <translation>Усиление:</translation>
    </message>
    <message>
        <source>White Balance Mode:</source>
        <translation>Режим баланса белого:</translation>
    </message>
    <message>
        <source>White Balance R Gain:</source>
        <translation>Усиление R баланса белого:</translation>
    </message>
    <message>
        <source>White Balance B Gain:</source>
        <translation>Усиление B баланса белого:</translation>
    </message>
    <message>
        <source>Exposure Mode:</source>
        <translation>Режим экспозиции:</translation>
    </message>
    <message>
        <source>Exposure Time:</source>
        <translation>Время экспозиции:</translation>
    </message>
    <message>
        <source>us</source>
        <translation>мкс</translation>
    </message>
    <message>
        <source>Iris Mode:</source>
        <translation>Режим диафрагмы:</translation>
    </message>
    <message>
        <source>Auto Aperture Level:</source>
        <translation>Уровень автодиафрагмы:</translation>
    </message>
    <message>
        <source>WDR Mode:</source>
        <translation>Режим WDR:</translation>
    </message>
    <message>
        <source>WDR Level 1:</source>
        <translation>Уровень WDR 1:</translation>
    </message>
    <message>
        <source>WDR Level 2:</source>
        <translation>Уровень WDR 2:</translation>
    </message>
    <message>
        <source>WDR Contrast:</source>
        <translation>Контраст WDR:</translation>
    </message>
    <message>
        <source>Filter Mode:</source>
        <translation>Режим фильтра:</translation>
    </message>
    <message>
        <source>Day -&gt; Night:</source>
        <translation>День -&gt; ночь:</translation>
    </message>
    <message>
        <source>Night -&gt; Day:</source>
        <translation>Ночь -&gt; день:</translation>
    </message>
    <message>
        <source>Filter Time:</source>
        <translation>Время фильтра:</translation>
    </message>
    <message>
        <source>Gamma Correction:</source>
        <translation>Гамма-коррекция:</translation>
    </message>
    <message>
        <source>Correction level:</source>
        <translation>Уровень коррекции:</translation>
    </message>
    <message>
        <source>Digital Noise Reduction:</source>
        <translation>Цифровое шумоподавление:</translation>
    </message>
    <message>
        <source>DNR Level:</source>
        <translation>Уровень DNR:</translation>
    </message>
    <message>
        <source>DNR Spectral Level:</source>
        <translation>Пространственный уровень DNR:</translation>
    </message>
    <message>
        <source>DNR Temporal Level:</source>
        <translation>Временной уровень DNR:</translation>
    </message>
    <message>
        <source>Back Light Mode:</source>
        <translation>Режим компенсации засветки:</translation>
    </message>
    <message>
        <source>Back Light Level:</source>
        <translation>Уровень компенсации засветки:</translation>
    </message>
    <message>
        <source>Power Line Frequency:</source>
        <translation>Частота сети питания:</translation>
    </message>
    <message>
        <source>Mirror:</source>
        <translation>Зеркало:</translation>
    </message>
    <message>
        <source>Digital Zoom:</source>
        <translation>Цифровое увеличение:</translation>
    </message>
    <message>
        <source>Dead Pixel Detect:</source>
        <translation>Поиск битых пикселей:</translation>
    </message>
    <message>
        <source>EPTZ:</source>
        <translation>EPTZ:</translation>
    </message>
    <message>
        <source>Local Output:</source>
        <translation>Локальный выход:</translation>
    </message>
    <message>
        <source>Line Encode:</source>
        <translation>Построчное кодирование:</translation>
    </message>
    <message>
        <source>Mode Trans:</source>
        <translation>Преобразование режима:</translation>
    </message>
    <message>
        <source>Scene Mode:</source>
        <translation>Режим сцены:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>CDecoderLogSearch</name>
    <message>
        <source>Alarm Input</source>
        <translation>Тревожный вход</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Тревожный выход</translation>
    </message>
    <message>
        <source>Motion Detection Starts</source>
        <translation>Начало движения</translation>
    </message>
    <message>
        <source>Motion Detection Stops</source>
        <translation>Конец движения</translation>
    </message>
    <message>
        <source>Video Tampering Starts</source>
        <translation>Начало саботажа видео</translation>
    </message>
    <message>
        <source>Video Tampering Stops</source>
        <translation>Конец саботажа видео</translation>
    </message>
    <message>
        <source>Signal Lost</source>
        <translation>Потеря сигнала</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>Несанкционированный доступ</translation>
    </message>
    <message>
        <source>HDD Full</source>
        <translation>HDD заполнен</translation>
    </message>
    <message>
        <source>HDD Fault</source>
        <translation>Неисправность HDD</translation>
    </message>
    <message>
        <source>DCD Lost</source>
        <translation>Потеря DCD</translation>
    </message>
    <message>
        <source>IP Address Conflict</source>
        <translation>Конфликт IP-адресов</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>Обрыв сети</translation>
    </message>
    <message>
        <source>Record Fault</source>
        <translation>Ошибка записи</translation>
    </message>
    <message>
        <source>IPC Link Disconnect</source>
        <translation>Обрыв связи с IPC</translation>
    </message>
    <message>
        <source>Video Input Exception</source>
        <translation>Сбой видеовхода</translation>
    </message>
    <message>
        <source>IP camera has duplicated IP address</source>
        <translation>Дублирующийся IP-адрес IP-камеры</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Включение</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Выключение</translation>
    </message>
    <message>
        <source>Illegal Shutdown</source>
        <translation>Некорректное выключение</translation>
    </message>
    <message>
        <source>Local Reboot Device</source>
        <translation>Локальная перезагрузка устройства</translation>
    </message>
    <message>
        <source>Local Login</source>
        <translation>Локальный вход</translation>
    </message>
    <message>
        <source>Local Logout</source>
        <translation>Локальный выход</translation>
    </message>
    <message>
        <source>Local Settings</source>
        <translation>Локальная настройка</translation>
    </message>
    <message>
        <source>Local Playback by File</source>
        <translation>Локальное воспроизведение по файлу</translation>
    </message>
    <message>
        <source>Local Playback by Time</source>
        <translation>Локальное воспроизведение по времени</translation>
    </message>
    <message>
        <source>Local Start Recording</source>
        <translation>Локальный запуск записи</translation>
    </message>
    <message>
        <source>Local Stop Recording</source>
        <translation>Локальная остановка записи</translation>
    </message>
    <message>
        <source>Local PTZ Control</source>
        <translation>Локальное управление PTZ</translation>
    </message>
    <message>
        <source>Local Preview</source>
        <translation>Локальный просмотр</translation>
    </message>
    <message>
        <source>Local Time Configuration</source>
        <translation>Локальная настройка времени</translation>
    </message>
    <message>
        <source>Local Upgrade</source>
        <translation>Локальное обновление</translation>
    </message>
    <message>
        <source>Local Export Recording Files</source>
        <translation>Локальный экспорт файлов записи</translation>
    </message>
    <message>
        <source>Local Formating HDD</source>
        <translation>Локальное форматирование HDD</translation>
    </message>
    <message>
        <source>Local Export Config File</source>
        <translation>Локальный экспорт файла конфигурации</translation>
    </message>
    <message>
        <source>Local Import Config File</source>
        <translation>Локальный импорт файла конфигурации</translation>
    </message>
    <message>
        <source>Local Backup File</source>
        <translation>Локальное резервное копирование файла</translation>
    </message>
    <message>
        <source>Local Lock Recording Files</source>
        <translation>Локальная блокировка файлов записи</translation>
    </message>
    <message>
        <source>Local Unlock Recording Files</source>
        <translation>Локальная разблокировка файлов записи</translation>
    </message>
    <message>
        <source>Manually Clear and Trigger Alarm Locally</source>
        <translation>Локальный ручной сброс и запуск тревоги</translation>
    </message>
    <message>
        <source>Local Add IPC</source>
        <translation>Локальное добавление IPC</translation>
    </message>
    <message>
        <source>Local Delete IPC</source>
        <translation>Локальное удаление IPC</translation>
    </message>
    <message>
        <source>Local Configure IPC</source>
        <translation>Локальная настройка IPC</translation>
    </message>
    <message>
        <source>Local Start Backup</source>
        <translation>Локальный запуск резервного копирования</translation>
    </message>
    <message>
        <source>Local Stop Backup</source>
        <translation>Локальная остановка резервного копирования</translation>
    </message>
    <message>
        <source>Local Backup Start Time</source>
        <translation>Время начала локального резервного копирования</translation>
    </message>
    <message>
        <source>Local Backup End Time</source>
        <translation>Время окончания локального резервного копирования</translation>
    </message>
    <message>
        <source>Add Local Net Disk</source>
        <translation>Локальное добавление сетевого диска</translation>
    </message>
    <message>
        <source>Delete Local Net Disk</source>
        <translation>Локальное удаление сетевого диска</translation>
    </message>
    <message>
        <source>Configure Local Net Disk</source>
        <translation>Локальная настройка сетевого диска</translation>
    </message>
    <message>
        <source>Remote Login</source>
        <translation>Удаленный вход</translation>
    </message>
    <message>
        <source>Remote Logout</source>
        <translation>Удаленный выход</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>Удаленный запуск записи</translation>
    </message>
    <message>
        <source>Stop Start Recording</source>
        <translation>Остановка начатой записи</translation>
    </message>
    <message>
        <source>Establish Transparent Channel</source>
        <translation>Открытие прозрачного канала</translation>
    </message>
    <message>
        <source>Disconnect Transparent Channel</source>
        <translation>Закрытие прозрачного канала</translation>
    </message>
    <message>
        <source>Get Parameters Remotely</source>
        <translation>Удаленное получение параметров</translation>
    </message>
    <message>
        <source>Set Parameters Remotely</source>
        <translation>Удаленная установка параметров</translation>
    </message>
    <message>
        <source>Get Status Remotely</source>
        <translation>Удаленное получение состояния</translation>
    </message>
    <message>
        <source>Arm Software Remotely</source>
        <translation>Удаленная постановка на охрану</translation>
    </message>
    <message>
        <source>Disarm Software Remotely</source>
        <translation>Удаленное снятие с охраны</translation>
    </message>
    <message>
        <source>Remote Reboot</source>
        <translation>Удаленная перезагрузка</translation>
    </message>
    <message>
        <source>Voice Talking Starts</source>
        <translation>Начало голосовой связи</translation>
    </message>
    <message>
        <source>Voice Talking Ends</source>
        <translation>Конец голосовой связи</translation>
    </message>
    <message>
        <source>Remote Upgrade</source>
        <translation>Удаленное обновление</translation>
    </message>
    <message>
        <source>Playback by File Remotely</source>
        <translation>Удаленное воспроизведение по файлу</translation>
    </message>
    <message>
        <source>Playback by Time Remotely</source>
        <translation>Удаленное воспроизведение по времени</translation>
    </message>
    <message>
        <source>PTZ Control Remotely</source>
        <translation>Удаленное управление PTZ</translation>
    </message>
    <message>
        <source>Remote Format HDD</source>
        <translation>Удаленное форматирование HDD</translation>
    </message>
    <message>
        <source>Remote Shutdown</source>
        <translation>Удаленное выключение</translation>
    </message>
    <message>
        <source>Remote Lock File</source>
        <translation>Удаленная блокировка файла</translation>
    </message>
    <message>
        <source>Remote Unlock File</source>
        <translation>Удаленная разблокировка файла</translation>
    </message>
    <message>
        <source>Remote Export Config File</source>
        <translation>Удаленный экспорт файла конфигурации</translation>
    </message>
    <message>
        <source>Remote Import Config File</source>
        <translation>Удаленный импорт файла конфигурации</translation>
    </message>
    <message>
        <source>Export Recording Files Remotely</source>
        <translation>Удаленный экспорт файлов записи</translation>
    </message>
    <message>
        <source>Remote Manual Alarm</source>
        <translation>Удаленная ручная тревога</translation>
    </message>
    <message>
        <source>Remote Add IPC</source>
        <translation>Удаленное добавление IPC</translation>
    </message>
    <message>
        <source>Remote Delete IPC</source>
        <translation>Удаленное удаление IPC</translation>
    </message>
    <message>
        <source>Remote Configure IPC</source>
        <translation>Удаленная настройка IPC</translation>
    </message>
    <message>
        <source>Intelligent LIB Restart</source>
        <translation>Перезапуск интеллектуальной библиотеки</translation>
    </message>
    <message>
        <source>Add Net Disk Remotely</source>
        <translation>Удаленное добавление сетевого диска</translation>
    </message>
    <message>
        <source>Delete Net Disk Remotely</source>
        <translation>Удаленное удаление сетевого диска</translation>
    </message>
    <message>
        <source>Configure Net Disk Remotely</source>
        <translation>Удаленная настройка сетевого диска</translation>
    </message>
    <message>
        <source>HDD Information</source>
        <translation>Сведения о HDD</translation>
    </message>
    <message>
        <source>SMART Information</source>
        <translation>Сведения SMART</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Начать запись</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Остановить запись</translation>
    </message>
    <message>
        <source>Recording Timeout</source>
        <translation>Тайм-аут записи</translation>
    </message>
    <message>
        <source>Device Connect the front-end(IPC,etc.)</source>
        <translation>Устройство подключило периферию (IPC и т. д.)</translation>
    </message>
    <message>
        <source>Device Disconnect the front-end(IPC,etc.)</source>
        <translation>Устройство отключило периферию (IPC и т. д.)</translation>
    </message>
    <message>
        <source>Network HDD Information</source>
        <translation>Сведения о сетевом HDD</translation>
    </message>
    <message>
        <source>Raid Information</source>
        <translation>Сведения о RAID</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Тревога</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Сбой</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Операция</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>No query log privilege.</source>
        <translation>Нет прав на поиск в журнале.</translation>
    </message>
    <message>
        <source>Log search failed!</source>
        <translation>Ошибка поиска в журнале!</translation>
    </message>
    <message>
        <source>No log found!</source>
        <translation>Записи журнала не найдены!</translation>
    </message>
</context>
<context>
    <name>CSmartDevCfg</name>
    <message>
        <source>CSmartDevCfg</source>
        <translation>Интеллектуальное устройство</translation>
    </message>
    <message>
        <source>Smart Device Config</source>
        <translation>Настройка интеллектуального устройства</translation>
    </message>
</context>
<context>
    <name>StreamCfgCopy</name>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
</context>
<context>
    <name>StreamCfgCopyDlg</name>
    <message>
        <source>Copy to</source>
        <translation>Копировать в</translation>
    </message>
    <message>
        <source>Copy to:</source>
        <translation>Копировать в:</translation>
    </message>
</context>
<context>
    <name>rulecfg::CRuleEditor</name>
    <message>
        <source>Save failed</source>
        <translation>Не удалось сохранить</translation>
    </message>
    <message>
        <source>Line Crossing</source>
        <translation>Пересечение линии</translation>
    </message>
    <message>
        <source>Intrusion</source>
        <translation>Вторжение</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Не сохранено</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Сохранено</translation>
    </message>
    <message>
        <source>The device did not answer. The change may still take effect.</source>
        <translation>Устройство не ответило. Изменение ещё может вступить в силу.</translation>
    </message>
</context>
<context>
    <name>CDecoderUpkeep</name>
    <message>
        <source>Upgrade failed!</source>
        <translation>Ошибка обновления!</translation>
    </message>
    <message>
        <source>Receive data from the device failure or other unknown errors.</source>
        <translation>Ошибка получения данных от устройства или иная неизвестная ошибка.</translation>
    </message>
    <message>
        <source>Document language upgrade version does not match.</source>
        <translation>Язык файла обновления не совпадает с версией.</translation>
    </message>
    <message>
        <source>Decoder upgrade failed!</source>
        <translation>Ошибка обновления декодера!</translation>
    </message>
    <message>
        <source>The file path is too long.</source>
        <translation>Слишком длинный путь к файлу.</translation>
    </message>
    <message>
        <source>No privilege to upgrade decoder.</source>
        <translation>Нет прав на обновление декодера.</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Подождите...</translation>
    </message>
    <message>
        <source>Upgrade is successful. This will take effect after rebooting device, reboot now?</source>
        <translation>Обновление выполнено. Изменения вступят в силу после перезагрузки устройства. Перезагрузить сейчас?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Ошибка перезагрузки!</translation>
    </message>
    <message>
        <source>Reboot Decoder</source>
        <translation>Перезагрузить декодер</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot decoder?</source>
        <translation>Перезагрузить декодер?</translation>
    </message>
    <message>
        <source>No reboot decoder privilege.</source>
        <translation>Нет прав на перезагрузку декодера.</translation>
    </message>
    <message>
        <source>Reset Decoder</source>
        <translation>Сброс декодера</translation>
    </message>
    <message>
        <source>Are you sure you want to resume factory settings?</source>
        <translation>Восстановить заводские настройки?</translation>
    </message>
    <message>
        <source>No privilege to resume factory settings.</source>
        <translation>Нет прав на восстановление заводских настроек.</translation>
    </message>
    <message>
        <source>Resume factory default failed!</source>
        <translation>Не удалось восстановить заводские настройки!</translation>
    </message>
    <message>
        <source>Resume factory default successful, reboot to make all changes take effect, reboot now?</source>
        <translation>Заводские настройки восстановлены. Изменения вступят в силу после перезагрузки. Перезагрузить сейчас?</translation>
    </message>
    <message>
        <source>No privilege to reboot decoder.</source>
        <translation>Нет прав на перезагрузку декодера.</translation>
    </message>
</context>
<context>
    <name>CBaseDialogClass</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>Online Devices</source>
        <translation>Устройства в сети</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>CDiskFormatRun</name>
    <message>
        <source>HDD formatting cancelled.</source>
        <translation>Форматирование HDD отменено.</translation>
    </message>
    <message>
        <source>HDD formatting stopped: the device did not answer.</source>
        <translation>Форматирование HDD остановлено: устройство не ответило.</translation>
    </message>
    <message>
        <source>Hard disk %1 may still be formatted.</source>
        <translation>Жесткий диск %1 ещё может быть отформатирован.</translation>
    </message>
    <message>
        <source>Hard disk %1</source>
        <translation>Жесткий диск %1</translation>
    </message>
    <message>
        <source>Not formatted: %1.</source>
        <translation>Не отформатированы: %1.</translation>
    </message>
    <message>
        <source>No privilege to format HDD.</source>
        <translation>Нет прав на форматирование HDD.</translation>
    </message>
    <message>
        <source>Hard disk </source>
        <translation>Жесткий диск </translation>
    </message>
    <message>
        <source> HDD formatting failed!</source>
        <translation> — не удалось отформатировать диск!</translation>
    </message>
</context>
</TS>
