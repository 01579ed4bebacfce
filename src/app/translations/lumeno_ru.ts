<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>HomePage</source>
        <translation>Домашняя страница</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Поддержка</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Версия: %1</translation>
    </message>
</context>
<context>
    <name>BookmarksItem</name>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Synchronous mode</source>
        <translation>Синхронный режим</translation>
    </message>
    <message>
        <source>Fit In</source>
        <translation>Вписать в окно</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Synchronous mode only supports two images of the same size.</source>
        <translation>Синхронный режим поддерживает только два изображения одинакового размера.</translation>
    </message>
</context>
<context>
    <name>ContextMenu</name>
    <message>
        <source>Rotate Left</source>
        <translation>Повернуть влево</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Повернуть вправо</translation>
    </message>
    <message>
        <source>Flip H</source>
        <translation>Отразить по горизонтали</translation>
    </message>
    <message>
        <source>Flip V</source>
        <translation>Отразить по вертикали</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Обрезать</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Изменить размер</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Переместить в корзину</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Folder View</source>
        <translation>Просмотр папки</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Показать в папке</translation>
    </message>
    <message>
        <source>Preference</source>
        <translation>Параметры</translation>
    </message>
</context>
<context>
    <name>ControlsOverlay</name>
    <message>
        <source>Leave Fullscreen</source>
        <translation>Выйти из полноэкранного режима</translation>
    </message>
</context>
<context>
    <name>Core</name>
    <message>
        <source>Comparison mode only supports two static images.</source>
        <translation>Режим сравнения поддерживает только два статических изображения.</translation>
    </message>
    <message>
        <source>Failed to load images.</source>
        <translation>Не удалось загрузить изображения.</translation>
    </message>
    <message>
        <source>Could not open image</source>
        <translation>Не удалось открыть изображение.</translation>
    </message>
    <message>
        <source>the folder&apos;s listing does not take it</source>
        <translation>он не входит в список файлов папки</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Не удаётся открыть %1: %2</translation>
    </message>
    <message>
        <source>Could not load folder: </source>
        <translation>Не удалось загрузить папку: </translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>Не удалось загрузить файл.</translation>
    </message>
    <message>
        <source>Last Photo</source>
        <translation>Последнее фото</translation>
    </message>
    <message>
        <source>Could not save file.</source>
        <translation>Не удалось сохранить файл.</translation>
    </message>
    <message numerus="yes">
        <source>%n pictures have unsaved edits: save or discard some of them first.</source>
        <translation>
            <numerusform>%n изображение содержит несохранённые изменения: сначала сохраните или отмените часть из них.</numerusform>
            <numerusform>%n изображения содержат несохранённые изменения: сначала сохраните или отмените часть из них.</numerusform>
            <numerusform>%n изображений содержат несохранённые изменения: сначала сохраните или отмените часть из них.</numerusform>
        </translation>
    </message>
    <message>
        <source>Can only crop static images</source>
        <translation>Обрезать можно только статические изображения.</translation>
    </message>
    <message>
        <source>File saved.</source>
        <translation>Файл сохранён.</translation>
    </message>
    <message>
        <source>File changed</source>
        <translation>Файл изменён</translation>
    </message>
    <message>
        <source>%1 was changed by another program after it was opened. Overwrite it with the edited picture?</source>
        <translation>Файл %1 был изменён другой программой после открытия. Перезаписать его отредактированным изображением?</translation>
    </message>
    <message>
        <source>File removed.</source>
        <translation>Файл удалён.</translation>
    </message>
    <message>
        <source>Move to trash</source>
        <translation>Перемещение в корзину</translation>
    </message>
    <message>
        <source>Move item(s) to trash?</source>
        <translation>Переместить выбранные объекты в корзину?</translation>
    </message>
    <message>
        <source>Moved to trash.</source>
        <translation>Перемещено в корзину.</translation>
    </message>
    <message>
        <source>File copied.</source>
        <translation>Файл скопирован.</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Файл уже существует.</translation>
    </message>
    <message>
        <source>Destination file exists. Overwrite?</source>
        <translation>Файл назначения уже существует. Перезаписать?</translation>
    </message>
    <message>
        <source>File moved.</source>
        <translation>Файл перемещён.</translation>
    </message>
    <message>
        <source>File Copied</source>
        <translation>Файл скопирован.</translation>
    </message>
    <message>
        <source>Could not show %1 in its folder.</source>
        <translation>Не удалось показать %1 в папке.</translation>
    </message>
    <message>
        <source>Could not open the folder %1.</source>
        <translation>Не удалось открыть папку %1.</translation>
    </message>
    <message>
        <source>Can only print static images</source>
        <translation>Печатать можно только статические изображения.</translation>
    </message>
    <message>
        <source>its type is unknown, and it is not a picture, a video or a PDF document</source>
        <translation>его тип неизвестен, и это не изображение, не видео и не документ PDF</translation>
    </message>
    <message>
        <source>files of this type (%1) are not supported</source>
        <translation>файлы этого типа (%1) не поддерживаются</translation>
    </message>
    <message>
        <source>left in place, as its file system has no safe trash</source>
        <translation>оставлен на месте: в его файловой системе нет безопасной корзины</translation>
    </message>
    <message>
        <source>No trash folder that only you can reach exists on the file system of these items:</source>
        <translation>В файловой системе этих элементов нет папки корзины, доступной только вам:</translation>
    </message>
    <message>
        <source>Delete permanently instead? This cannot be undone.</source>
        <translation>Удалить навсегда вместо этого? Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>No safe trash</source>
        <translation>Нет безопасной корзины</translation>
    </message>
    <message>
        <source>Shuffle mode: OFF</source>
        <translation>Случайный порядок: ВЫКЛ</translation>
    </message>
    <message>
        <source>Shuffle mode: ON</source>
        <translation>Случайный порядок: ВКЛ</translation>
    </message>
    <message>
        <source>Slideshow: OFF</source>
        <translation>Слайд-шоу: ВЫКЛ</translation>
    </message>
    <message>
        <source>Slideshow: ON</source>
        <translation>Слайд-шоу: ВКЛ</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>и ещё %n</numerusform>
            <numerusform>и ещё %n</numerusform>
            <numerusform>и ещё %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete item permanently?</source>
        <translation>Удалить элемент безвозвратно?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items permanently?</source>
        <translation>
            <numerusform>Удалить %n элемент безвозвратно?</numerusform>
            <numerusform>Удалить %n элемента безвозвратно?</numerusform>
            <numerusform>Удалить %n элементов безвозвратно?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete permanently</source>
        <translation>Удалить безвозвратно</translation>
    </message>
    <message numerus="yes">
        <source>Removed: %n files</source>
        <translation>
            <numerusform>Удалено: %n файл</numerusform>
            <numerusform>Удалено: %n файла</numerusform>
            <numerusform>Удалено: %n файлов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved to trash: %n files</source>
        <translation>
            <numerusform>Перемещено в корзину: %n файл</numerusform>
            <numerusform>Перемещено в корзину: %n файла</numerusform>
            <numerusform>Перемещено в корзину: %n файлов</numerusform>
        </translation>
    </message>
    <message>
        <source>Overwrite file?</source>
        <translation>Перезаписать файл?</translation>
    </message>
    <message numerus="yes">
        <source>Moved: %n items</source>
        <translation>
            <numerusform>Перемещено: %n элемент</numerusform>
            <numerusform>Перемещено: %n элемента</numerusform>
            <numerusform>Перемещено: %n элементов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copied: %n items</source>
        <translation>
            <numerusform>Скопировано: %n элемент</numerusform>
            <numerusform>Скопировано: %n элемента</numerusform>
            <numerusform>Скопировано: %n элементов</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (cancelled)</source>
        <translation>%1 (отменено)</translation>
    </message>
    <message>
        <source>Cannot open %1: its name is not valid UTF-8</source>
        <translation>Не удаётся открыть %1: имя не является допустимым UTF-8</translation>
    </message>
    <message>
        <source>Cannot edit %1: the file could not be read as a picture.</source>
        <translation>Не удаётся изменить %1: файл не удалось прочитать как изображение.</translation>
    </message>
    <message>
        <source>Can only rotate static images</source>
        <translation>Поворачивать можно только статические изображения.</translation>
    </message>
    <message>
        <source>Can only flip static images</source>
        <translation>Отражать можно только статические изображения.</translation>
    </message>
    <message>
        <source>Can only resize static images</source>
        <translation>Изменять размер можно только у статических изображений.</translation>
    </message>
    <message>
        <source>the file no longer exists</source>
        <translation>файл больше не существует</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>файл не удаётся прочитать</translation>
    </message>
    <message>
        <source>the picture is too large to open</source>
        <translation>изображение слишком велико, чтобы его открыть</translation>
    </message>
    <message>
        <source>its contents could not be decoded</source>
        <translation>не удалось декодировать его содержимое</translation>
    </message>
    <message>
        <source>%1 is damaged: only part of the picture could be read.</source>
        <translation>Файл %1 повреждён: удалось прочитать только часть изображения.</translation>
    </message>
    <message>
        <source>Cannot edit %1: the file is damaged.</source>
        <translation>Не удаётся изменить %1: файл повреждён.</translation>
    </message>
    <message>
        <source>Nothing to save: the file could not be read whole.</source>
        <translation>Нечего сохранять: файл не удалось прочитать полностью.</translation>
    </message>
    <message>
        <source>Cannot resize to %1 x %2: the picture would be larger than %3.</source>
        <translation>Не удаётся изменить размер до %1 x %2: изображение заняло бы больше %3.</translation>
    </message>
    <message>
        <source>The picture was encoded again.</source>
        <translation>Изображение было закодировано заново.</translation>
    </message>
    <message>
        <source>Metadata not carried over.</source>
        <translation>Метаданные не перенесены.</translation>
    </message>
    <message>
        <source>Metadata not carried over: %1.</source>
        <translation>Не перенесены метаданные: %1.</translation>
    </message>
    <message>
        <source>Metadata copied unchanged, as it could not be read: %1.</source>
        <translation>Метаданные скопированы без изменений, так как их не удалось прочитать: %1.</translation>
    </message>
    <message>
        <source>comment</source>
        <translation>комментарий</translation>
    </message>
    <message>
        <source>colour profile</source>
        <translation>цветовой профиль</translation>
    </message>
    <message>
        <source>Cannot save %1: the orientation in its EXIF data cannot be brought up to date.</source>
        <translation>Не удаётся сохранить %1: ориентацию в его данных EXIF невозможно обновить.</translation>
    </message>
    <message>
        <source>Could not open %1.</source>
        <translation>Не удалось открыть %1.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 не существует.</translation>
    </message>
    <message>
        <source>Kept unchanged: %1.</source>
        <translation>Сохранено без изменений: %1.</translation>
    </message>
    <message>
        <source>Left out: %1.</source>
        <translation>Опущено: %1.</translation>
    </message>
    <message>
        <source>data made for the picture before the edit</source>
        <translation>данные, созданные для изображения до правки</translation>
    </message>
    <message>
        <source>the motion video</source>
        <translation>видео движения</translation>
    </message>
    <message>
        <source>the preview</source>
        <translation>эскиз</translation>
    </message>
    <message>
        <source>the gain map</source>
        <translation>карта усиления</translation>
    </message>
    <message>
        <source>the other views</source>
        <translation>другие ракурсы</translation>
    </message>
    <message>
        <source>the other pictures</source>
        <translation>другие изображения</translation>
    </message>
    <message>
        <source>the picture index</source>
        <translation>индекс изображений</translation>
    </message>
    <message>
        <source>data after the picture</source>
        <translation>данные после изображения</translation>
    </message>
    <message>
        <source>Cannot save %1: the orientation in its EXIF and XMP data cannot be brought up to date.</source>
        <translation>Не удаётся сохранить %1: ориентацию в его данных EXIF и XMP невозможно обновить.</translation>
    </message>
    <message>
        <source>Cannot save %1: the orientation in its XMP data cannot be brought up to date.</source>
        <translation>Не удаётся сохранить %1: ориентацию в его данных XMP невозможно обновить.</translation>
    </message>
    <message>
        <source>A save that was interrupted left a copy of the file it was saving: %1</source>
        <translation>Прерванное сохранение оставило копию сохранявшегося файла: %1</translation>
    </message>
    <message>
        <source>Saves that were interrupted left copies of the files they were saving: %1</source>
        <translation>Прерванные сохранения оставили копии сохранявшихся файлов: %1</translation>
    </message>
    <message>
        <source>Cannot save %1: files in the %2 format cannot be written. Choose another format, such as JPEG or PNG.</source>
        <translation>Не удаётся сохранить %1: файлы в формате %2 невозможно записать. Выберите другой формат, например JPEG или PNG.</translation>
    </message>
    <message>
        <source>Not kept in the new format: %1.</source>
        <translation>Не сохранено в новом формате: %1.</translation>
    </message>
    <message>
        <source>thumbnail</source>
        <translation>миниатюра</translation>
    </message>
    <message>
        <source>georeferencing</source>
        <translation>геопривязка</translation>
    </message>
    <message>
        <source>significant bits</source>
        <translation>значащие биты</translation>
    </message>
    <message>
        <source>background colour</source>
        <translation>цвет фона</translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <translation>
            <numerusform>%n страница</numerusform>
            <numerusform>%n страницы</numerusform>
            <numerusform>%n страниц</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n icon sizes</source>
        <translation>
            <numerusform>%n размер значка</numerusform>
            <numerusform>%n размера значка</numerusform>
            <numerusform>%n размеров значка</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n images</source>
        <translation>
            <numerusform>%n изображение</numerusform>
            <numerusform>%n изображения</numerusform>
            <numerusform>%n изображений</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bits per sample</source>
        <translation>
            <numerusform>%n бит на отсчёт</numerusform>
            <numerusform>%n бита на отсчёт</numerusform>
            <numerusform>%n бит на отсчёт</numerusform>
        </translation>
    </message>
    <message>
        <source>CMYK colours</source>
        <translation>цвета CMYK</translation>
    </message>
    <message>
        <source>transparency</source>
        <translation>прозрачность</translation>
    </message>
    <message>
        <source>its own compression</source>
        <translation>собственное сжатие</translation>
    </message>
    <message>
        <source>Cannot save %1: it holds %2, which cannot be written back in its format. Save As can write a copy in another format.</source>
        <translation>Не удаётся сохранить %1: файл содержит %2, что нельзя записать обратно в его формате. «Сохранить как» может записать копию в другом формате.</translation>
    </message>
    <message>
        <source>Cannot save %1: the file is too large to be read back whole, and what it holds beside its picture could not be kept. Save As can write a copy in another format.</source>
        <translation>Не удаётся сохранить %1: файл слишком велик, чтобы прочитать его целиком, и то, что он содержит помимо изображения, не удалось сохранить. «Сохранить как» может записать копию в другом формате.</translation>
    </message>
    <message>
        <source>Cannot save %1: the XMP data that points at what follows the picture would grow past the 64 KB a JPEG segment holds.</source>
        <translation>Не удаётся сохранить %1: данные XMP, указывающие на то, что следует за изображением, превысили бы 64 КБ, которые вмещает сегмент JPEG.</translation>
    </message>
    <message>
        <source>Could not save %1: the disk is full.</source>
        <translation>Не удалось сохранить %1: диск заполнен.</translation>
    </message>
    <message>
        <source>Could not save %1: the file would be larger than its disk or the system allows.</source>
        <translation>Не удалось сохранить %1: файл оказался бы больше, чем допускает его диск или система.</translation>
    </message>
    <message>
        <source>Could not save %1: its folder is read-only.</source>
        <translation>Не удалось сохранить %1: папка доступна только для чтения.</translation>
    </message>
    <message>
        <source>Could not save %1: you are not permitted to change it.</source>
        <translation>Не удалось сохранить %1: у вас нет прав на его изменение.</translation>
    </message>
    <message>
        <source>Could not save %1: it is not a regular file.</source>
        <translation>Не удалось сохранить %1: это не обычный файл.</translation>
    </message>
    <message>
        <source>Could not save %1: its name has no suffix to say which format to write.</source>
        <translation>Не удалось сохранить %1: в имени нет расширения, указывающего, в каком формате записывать.</translation>
    </message>
    <message>
        <source>Could not save %1: pictures cannot be written as %2.</source>
        <translation>Не удалось сохранить %1: изображения невозможно записать в формате %2.</translation>
    </message>
    <message>
        <source>What %1 held could not be put back; it is kept in %2.</source>
        <translation>Прежнее содержимое %1 не удалось вернуть; оно сохранено в %2.</translation>
    </message>
    <message>
        <source>a palette of colours</source>
        <translation>палитра цветов</translation>
    </message>
    <message numerus="yes">
        <source>%n frames</source>
        <translation>
            <numerusform>%n кадр</numerusform>
            <numerusform>%n кадра</numerusform>
            <numerusform>%n кадров</numerusform>
        </translation>
    </message>
    <message>
        <source>the chunk %1</source>
        <translation>блок %1</translation>
    </message>
    <message>
        <source>the box %1</source>
        <translation>бокс %1</translation>
    </message>
    <message>
        <source>the item %1</source>
        <translation>элемент %1</translation>
    </message>
    <message>
        <source>the tag %1</source>
        <translation>тег %1</translation>
    </message>
    <message>
        <source>Cannot save %1: the written file did not read back as the picture. The file is left as it was.</source>
        <translation>Не удаётся сохранить %1: записанный файл не читается обратно как это изображение. Файл оставлен без изменений.</translation>
    </message>
    <message>
        <source>Cannot save %1: page %2 cannot be read.</source>
        <translation>Не удаётся сохранить %1: страницу %2 невозможно прочитать.</translation>
    </message>
    <message>
        <source>Cannot save %1: image %2 cannot be read.</source>
        <translation>Не удаётся сохранить %1: изображение %2 невозможно прочитать.</translation>
    </message>
    <message>
        <source>Cannot save %1: the cursor&apos;s hotspot cannot be placed after a rescale.</source>
        <translation>Не удаётся сохранить %1: активную точку курсора невозможно разместить после изменения размера.</translation>
    </message>
    <message>
        <source>Cannot save %1: the picture cannot be turned without loss.</source>
        <translation>Не удаётся сохранить %1: изображение невозможно повернуть без потерь.</translation>
    </message>
    <message>
        <source>Cannot save %1: the picture cannot be turned without loss (%2).</source>
        <translation>Не удаётся сохранить %1: изображение невозможно повернуть без потерь (%2).</translation>
    </message>
    <message>
        <source>Cannot save %1: the picture could not be encoded as %2.</source>
        <translation>Не удаётся сохранить %1: изображение не удалось закодировать в %2.</translation>
    </message>
    <message>
        <source>Cannot save %1: page %2 cannot be copied.</source>
        <translation>Не удаётся сохранить %1: страницу %2 невозможно скопировать.</translation>
    </message>
    <message>
        <source>A save or copy that was interrupted left an unfinished file beside the one it was writing: %1</source>
        <translation>Прерванное сохранение или копирование оставило незавершённый файл рядом с записываемым: %1</translation>
    </message>
    <message>
        <source>Saves or copies that were interrupted left unfinished files beside the ones they were writing: %1</source>
        <translation>Прерванные сохранения или копирования оставили незавершённые файлы рядом с записываемыми: %1</translation>
    </message>
    <message>
        <source>Could not save %1: every name for the copy a save keeps beside it is taken.</source>
        <translation>Не удалось сохранить %1: все имена для копии, которую сохранение оставляет рядом с файлом, заняты.</translation>
    </message>
    <message>
        <source>%1 was replaced by a link to %2 after it was opened. Overwrite %2 with the edited picture?</source>
        <translation>После открытия файл %1 был заменён ссылкой на %2. Перезаписать %2 отредактированным изображением?</translation>
    </message>
    <message>
        <source>Could not save %1: another program changed what stands there while it was being saved.</source>
        <translation>Не удалось сохранить %1: во время сохранения другая программа изменила то, что там находится.</translation>
    </message>
    <message>
        <source>Cannot save %1: its icon entry %2 cannot be written back.</source>
        <translation>Не удаётся сохранить %1: элемент значка %2 невозможно записать обратно.</translation>
    </message>
    <message>
        <source>Cannot save %1: the sizes of an Apple icon are fixed by their types, and a crop or a rescale changes them.</source>
        <translation>Не удаётся сохранить %1: размеры значка Apple заданы их типами, а обрезка или изменение размера меняет их.</translation>
    </message>
    <message>
        <source>Cannot save %1: the pointers to what follows the picture cannot be written anew.</source>
        <translation>Не удаётся сохранить %1: указатели на то, что следует за изображением, невозможно записать заново.</translation>
    </message>
</context>
<context>
    <name>CropPanel</name>
    <message>
        <source>Crop</source>
        <translation>Обрезать</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Выделение</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>Соотношение сторон</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Произвольное</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Пользовательское</translation>
    </message>
    <message>
        <source>Current Image</source>
        <translation>Как у изображения</translation>
    </message>
    <message>
        <source>This Screen</source>
        <translation>Как у экрана</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>4:3</source>
        <translation>4:3</translation>
    </message>
    <message>
        <source>16:9</source>
        <translation>16:9</translation>
    </message>
    <message>
        <source>16:10</source>
        <translation>16:10</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>DownloadWindow</name>
    <message>
        <source>Updater</source>
        <translation>Обновление программы</translation>
    </message>
    <message>
        <source>Downloading updates</source>
        <translation>Загрузка обновлений</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>Update downloaded</source>
        <translation>Обновление загружено</translation>
    </message>
    <message>
        <source>The package of version %1 has been downloaded to
%2</source>
        <translation>Пакет версии %1 загружен в
%2</translation>
    </message>
    <message>
        <source>It has not been opened or run. Install it the way your system installs packages, once you have checked where it came from.</source>
        <translation>Он не был открыт или запущен. Установите его так, как в вашей системе устанавливаются пакеты, предварительно проверив его происхождение.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Time remaining</source>
        <translation>Осталось</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>неизвестно</translation>
    </message>
    <message>
        <source>about one hour</source>
        <translation>около часа</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 минута</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 секунда</translation>
    </message>
    <message>
        <source>Time Remaining</source>
        <translation>Осталось</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the download?</source>
        <translation>Отменить загрузку?</translation>
    </message>
    <message numerus="yes">
        <source>about %n hours</source>
        <translation>
            <numerusform>около %n часа</numerusform>
            <numerusform>около %n часов</numerusform>
            <numerusform>около %n часов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n минута</numerusform>
            <numerusform>%n минуты</numerusform>
            <numerusform>%n минут</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n секунда</numerusform>
            <numerusform>%n секунды</numerusform>
            <numerusform>%n секунд</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileActions</name>
    <message>
        <source>Operation completed successfully.</source>
        <translation>Операция успешно завершена.</translation>
    </message>
    <message>
        <source>Destination file exists.</source>
        <translation>Файл назначения уже существует.</translation>
    </message>
    <message>
        <source>Source file is not writable.</source>
        <translation>Исходный файл недоступен для записи.</translation>
    </message>
    <message>
        <source>Destination is not writable.</source>
        <translation>Место назначения недоступно для записи.</translation>
    </message>
    <message>
        <source>Source file does not exist.</source>
        <translation>Исходный файл не существует.</translation>
    </message>
    <message>
        <source>Destination does not exist.</source>
        <translation>Место назначения не существует.</translation>
    </message>
    <message>
        <source>Directory is not empty.</source>
        <translation>Папка не пуста.</translation>
    </message>
    <message>
        <source>Nothing to do.</source>
        <translation>Нечего делать.</translation>
    </message>
    <message>
        <source>Other error.</source>
        <translation>Другая ошибка.</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>JPEG Image</source>
        <translation>Изображение JPEG</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>Изображение PNG</translation>
    </message>
    <message>
        <source>Windows BMP image</source>
        <translation>Изображение Windows BMP</translation>
    </message>
    <message>
        <source>GIF Image</source>
        <translation>Изображение GIF</translation>
    </message>
    <message>
        <source>All Images</source>
        <translation>Все изображения</translation>
    </message>
    <message>
        <source>%1 image</source>
        <translation>Изображение %1</translation>
    </message>
</context>
<context>
    <name>FileReplaceDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Источник:</translation>
    </message>
    <message>
        <source>&gt;&gt;&gt;</source>
        <translation>&gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Назначение:</translation>
    </message>
    <message>
        <source>Apply to all</source>
        <translation>Применить ко всем</translation>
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
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>File already exists</source>
        <translation>Файл уже существует</translation>
    </message>
    <message>
        <source>Directory already exists</source>
        <translation>Папка уже существует</translation>
    </message>
    <message>
        <source>Destination already exists</source>
        <translation>Место назначения уже существует</translation>
    </message>
    <message>
        <source>Replace destination file?</source>
        <translation>Заменить файл назначения?</translation>
    </message>
    <message>
        <source>Merge directories?</source>
        <translation>Объединить папки?</translation>
    </message>
    <message>
        <source>There is a file with that name. Replace?</source>
        <translation>Файл с таким именем уже есть. Заменить?</translation>
    </message>
    <message>
        <source>There is a folder with that name. Replace?</source>
        <translation>Папка с таким именем уже есть. Заменить?</translation>
    </message>
</context>
<context>
    <name>FolderView</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>FAVORITES</source>
        <translation>ИЗБРАННОЕ</translation>
    </message>
    <message>
        <source>COMPUTER</source>
        <translation>КОМПЬЮТЕР</translation>
    </message>
    <message>
        <source>[path]</source>
        <translation>путь</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Перейти</translation>
    </message>
    <message>
        <source>Please input directory path</source>
        <translation>Введите путь к папке</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Сравнить</translation>
    </message>
    <message>
        <source>Slideshow</source>
        <translation>Слайд-шоу</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Домашняя папка</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder.</source>
        <translation>«%1» не является папкой.</translation>
    </message>
    <message>
        <source>There is no folder &quot;%1&quot;.</source>
        <translation>Папка «%1» не существует.</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Выбор папки</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
</context>
<context>
    <name>FullscreenInfoOverlay</name>
    <message>
        <source>FullscreenInfoOverlay</source>
        <translation>FullscreenInfoOverlay</translation>
    </message>
    <message>
        <source>No file opened</source>
        <translation>Нет открытого файла.</translation>
    </message>
</context>
<context>
    <name>IQGuideDialog</name>
    <message>
        <source>IDS_AC_CLOSE</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>IDS_AC_DONTSHOWAGAIN</source>
        <translation>Больше не показывать</translation>
    </message>
</context>
<context>
    <name>ImageInfoOverlay</name>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
</context>
<context>
    <name>MW</name>
    <message>
        <source>IDS_FILE</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>IDS_SAVEAS</source>
        <translation>Сохранить как...</translation>
    </message>
    <message>
        <source>IDS_EDIT</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>IDS_VIEW</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>IDS_MENU_FITIN</source>
        <translation>Вписать в окно</translation>
    </message>
    <message>
        <source>IDS_MENU_ACTUALSIZE</source>
        <translation>Реальный размер</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMIN</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Справка в интернете</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Часто задаваемые вопросы</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Связаться со службой поддержки</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Повернуть влево</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Повернуть вправо</translation>
    </message>
    <message>
        <source>Filp H</source>
        <translation>Отразить по горизонтали</translation>
    </message>
    <message>
        <source>Filp V</source>
        <translation>Отразить по вертикали</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Обрезать</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Сортировка</translation>
    </message>
    <message>
        <source>By Name</source>
        <translation>По имени</translation>
    </message>
    <message>
        <source>By Name (DESC)</source>
        <translation>По имени (по убыванию)</translation>
    </message>
    <message>
        <source>By Size</source>
        <translation>По размеру</translation>
    </message>
    <message>
        <source>By Size (DESC)</source>
        <translation>По размеру (по убыванию)</translation>
    </message>
    <message>
        <source>By Time</source>
        <translation>По времени</translation>
    </message>
    <message>
        <source>By Time (DESC)</source>
        <translation>По времени (по убыванию)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Полноэкранный режим</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation>Язык успешно изменён. Перезапустите приложение.</translation>
    </message>
    <message>
        <source>Zoom lock: ON</source>
        <translation>Фиксация масштаба: ВКЛ</translation>
    </message>
    <message>
        <source>Zoom lock: OFF</source>
        <translation>Фиксация масштаба: ВЫКЛ</translation>
    </message>
    <message>
        <source>First Photo</source>
        <translation>Первое фото</translation>
    </message>
    <message>
        <source>Last Photo</source>
        <translation>Последнее фото</translation>
    </message>
    <message>
        <source>Open image</source>
        <translation>Открыть изображение</translation>
    </message>
    <message>
        <source>No file opened</source>
        <translation>Нет открытого файла.</translation>
    </message>
    <message>
        <source>View lock: ON</source>
        <translation>Фиксация вида: ВКЛ</translation>
    </message>
    <message>
        <source>View lock: OFF</source>
        <translation>Фиксация вида: ВЫКЛ</translation>
    </message>
    <message>
        <source>Filter: nearest</source>
        <translation>Фильтр: ближайший сосед</translation>
    </message>
    <message>
        <source>Filter: bilinear</source>
        <translation>Фильтр: билинейный</translation>
    </message>
    <message>
        <source>slideshow</source>
        <translation>слайд-шоу</translation>
    </message>
    <message>
        <source>shuffle</source>
        <translation>случайный порядок</translation>
    </message>
    <message>
        <source>zoom lock</source>
        <translation>масштаб зафиксирован</translation>
    </message>
    <message>
        <source>view lock</source>
        <translation>вид зафиксирован</translation>
    </message>
</context>
<context>
    <name>MainPanel</name>
    <message>
        <source>Move to Trash</source>
        <translation>Переместить в корзину</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Обрезать</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Folder View</source>
        <translation>Просмотр папки</translation>
    </message>
    <message>
        <source>Fit In</source>
        <translation>Вписать в окно</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
</context>
<context>
    <name>PackageDownloader</name>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Не удаётся создать папку %1.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created: %2</source>
        <translation>Не удаётся создать папку %1: %2</translation>
    </message>
    <message>
        <source>The folder %1 cannot be used: %2</source>
        <translation>Не удаётся использовать папку %1: %2</translation>
    </message>
    <message>
        <source>The folder %1 does not belong to you.</source>
        <translation>Папка %1 вам не принадлежит.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made private: %2</source>
        <translation>Не удаётся закрыть доступ к папке %1 для других: %2</translation>
    </message>
    <message>
        <source>The package address %1 is not a secure web address.</source>
        <translation>Адрес пакета %1 не является защищённым веб-адресом.</translation>
    </message>
    <message>
        <source>The version of the package cannot be read.</source>
        <translation>Не удаётся прочитать версию пакета.</translation>
    </message>
    <message>
        <source>%1 cannot be replaced: %2</source>
        <translation>Не удаётся заменить %1: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>Не удаётся записать %1: %2</translation>
    </message>
    <message>
        <source>The package cannot be written: %1</source>
        <translation>Не удаётся записать пакет: %1</translation>
    </message>
    <message>
        <source>The download failed: %1</source>
        <translation>Ошибка загрузки: %1</translation>
    </message>
    <message>
        <source>The download was redirected to %1.</source>
        <translation>Загрузка была перенаправлена на %1.</translation>
    </message>
    <message>
        <source>The download ended after %1 of %2 bytes.</source>
        <translation>Загрузка прервалась после %1 из %2 байт.</translation>
    </message>
    <message>
        <source>The package cannot be named %1: %2</source>
        <translation>Не удаётся назвать пакет %1: %2</translation>
    </message>
    <message>
        <source>The package is larger than %1.</source>
        <translation>Размер пакета превышает %1.</translation>
    </message>
</context>
<context>
    <name>PathSelectorMenuItem</name>
    <message>
        <source>Select directory</source>
        <translation>Выбрать папку</translation>
    </message>
</context>
<context>
    <name>PdfViewer</name>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Please input your password:</source>
        <translation>Введите пароль:</translation>
    </message>
    <message>
        <source>The password is incorrect.</source>
        <translation>Неверный пароль.</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print image</source>
        <translation>Печать изображения</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Предварительный просмотр</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>Принтер:</translation>
    </message>
    <message>
        <source>&lt;No printers found&gt;</source>
        <translation>&lt;Принтеры не найдены&gt;</translation>
    </message>
    <message>
        <source>Page orientation:</source>
        <translation>Ориентация страницы:</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Книжная</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Альбомная</translation>
    </message>
    <message>
        <source>Color mode:</source>
        <translation>Цветовой режим:</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Оттенки серого</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цветной</translation>
    </message>
    <message>
        <source>Fit to page</source>
        <translation>Вписать в страницу</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Экспорт в PDF</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>не удаётся записать %1</translation>
    </message>
    <message>
        <source>the printer %1 is not available</source>
        <translation>принтер %1 недоступен</translation>
    </message>
    <message>
        <source>the job did not finish</source>
        <translation>задание не было завершено</translation>
    </message>
    <message>
        <source>no temporary folder: %1</source>
        <translation>нет временной папки: %1</translation>
    </message>
    <message>
        <source>Could not print: %1</source>
        <translation>Не удалось напечатать: %1</translation>
    </message>
    <message>
        <source>Choose pdf location</source>
        <translation>Выберите, куда сохранить PDF</translation>
    </message>
    <message>
        <source>what it held could not be put back and is kept in %1</source>
        <translation>его прежнее содержимое не удалось вернуть, оно сохранено в %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>File name</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Размер файла</translation>
    </message>
    <message>
        <source>File creation</source>
        <translation>Дата создания</translation>
    </message>
    <message>
        <source>File modification</source>
        <translation>Дата изменения</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>Производитель</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>Выдержка</translation>
    </message>
    <message>
        <source>F Number</source>
        <translation>Диафрагменное число</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Вспышка</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Фокусное расстояние</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Сохранение файла</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Открытие файла</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <extracomment>An exposure time in seconds, such as 1/250.</extracomment>
        <translation>%1 с</translation>
    </message>
    <message numerus="yes">
        <source>%n Page(s)</source>
        <translation>
            <numerusform>%n страница</numerusform>
            <numerusform>%n страницы</numerusform>
            <numerusform>%n страниц</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RenameOverlay</name>
    <message>
        <source>OverlayHeaderWidget</source>
        <translation>OverlayHeaderWidget</translation>
    </message>
    <message>
        <source>OverlayHeaderLabel</source>
        <translation>OverlayHeaderLabel</translation>
    </message>
    <message>
        <source>Rename file</source>
        <translation>Переименование файла</translation>
    </message>
    <message>
        <source>OverlayCloseButton</source>
        <translation>OverlayCloseButton</translation>
    </message>
    <message>
        <source>ButtonSetLeft</source>
        <translation>ButtonSetLeft</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>ButtonSetRight</source>
        <translation>ButtonSetRight</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>A file name cannot contain &quot;/&quot;.</source>
        <translation>Имя файла не может содержать «/».</translation>
    </message>
    <message>
        <source>A file name cannot contain a null character.</source>
        <translation>Имя файла не может содержать нулевой символ.</translation>
    </message>
    <message>
        <source>&quot;.&quot; and &quot;..&quot; name folders, not files.</source>
        <translation>«.» и «..» обозначают папки, а не файлы.</translation>
    </message>
    <message>
        <source>The name is too long.</source>
        <translation>Слишком длинное имя.</translation>
    </message>
</context>
<context>
    <name>ResizeDialog</name>
    <message>
        <source>Resize</source>
        <translation>Изменить размер</translation>
    </message>
    <message>
        <source>By Percent:</source>
        <translation>В процентах:</translation>
    </message>
    <message>
        <source>By Absolute Size:</source>
        <translation>Абсолютный размер:</translation>
    </message>
    <message>
        <source>Percent:</source>
        <translation>Проценты:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Ширина:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Высота:</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>Сохранять пропорции</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>Фильтр:</translation>
    </message>
    <message>
        <source>Nearest</source>
        <translation>Ближайший сосед</translation>
    </message>
    <message>
        <source>Bilinear</source>
        <translation>Билинейный</translation>
    </message>
    <message>
        <source>Bicubic</source>
        <translation>Бикубический</translation>
    </message>
    <message>
        <source>Common sizes:</source>
        <translation>Стандартные размеры:</translation>
    </message>
    <message>
        <source>Select:</source>
        <translation>Выберите:</translation>
    </message>
    <message>
        <source>1366 x 768</source>
        <translation>1366 x 768</translation>
    </message>
    <message>
        <source>1440 x 900</source>
        <translation>1440 x 900</translation>
    </message>
    <message>
        <source>1440 x 1050</source>
        <translation>1440 x 1050</translation>
    </message>
    <message>
        <source>1600 x 1200</source>
        <translation>1600 x 1200</translation>
    </message>
    <message>
        <source>1920 x 1080 (FullHD)</source>
        <translation>1920 x 1080 (FullHD)</translation>
    </message>
    <message>
        <source>1920 x 1200 (FullHD)</source>
        <translation>1920 x 1200 (FullHD)</translation>
    </message>
    <message>
        <source>2560 x 1080</source>
        <translation>2560 x 1080</translation>
    </message>
    <message>
        <source>2560 x 1440</source>
        <translation>2560 x 1440</translation>
    </message>
    <message>
        <source>2560 x 1600</source>
        <translation>2560 x 1600</translation>
    </message>
    <message>
        <source>3840 x 1600 (UW 4K)</source>
        <translation>3840 x 1600 (UW 4K)</translation>
    </message>
    <message>
        <source>3840 x 2160 (UHD-1)</source>
        <translation>3840 x 2160 (UHD-1)</translation>
    </message>
    <message>
        <source>Fit to desktop</source>
        <translation>Вписать в рабочий стол</translation>
    </message>
    <message>
        <source>Fill desktop (expanding)</source>
        <translation>Заполнить рабочий стол (с увеличением)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Reset:</source>
        <translation>Сбросить:</translation>
    </message>
</context>
<context>
    <name>SaveConfirmOverlay</name>
    <message>
        <source>OverlayHeaderWidget</source>
        <translation>OverlayHeaderWidget</translation>
    </message>
    <message>
        <source>OverlayHeaderLabel</source>
        <translation>OverlayHeaderLabel</translation>
    </message>
    <message>
        <source>Unsaved edits</source>
        <translation>Несохранённые изменения</translation>
    </message>
    <message>
        <source>OverlayCloseButton</source>
        <translation>OverlayCloseButton</translation>
    </message>
    <message>
        <source>ButtonSetLeft</source>
        <translation>ButtonSetLeft</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>ButtonSetRight</source>
        <translation>ButtonSetRight</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Button</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Не сохранять</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Supported files</source>
        <translation>Поддерживаемые файлы</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>SettingsDialog</source>
        <translation>SettingsDialog</translation>
    </message>
    <message>
        <source>StyledOptionsGroup</source>
        <translation>StyledOptionsGroup</translation>
    </message>
    <message>
        <source>Image view</source>
        <translation>Просмотр изображений</translation>
    </message>
    <message>
        <source>Mouse wheel setting</source>
        <translation>Колесо мыши</translation>
    </message>
    <message>
        <source>Page turn</source>
        <translation>Листание</translation>
    </message>
    <message>
        <source>Zoom in/out</source>
        <translation>Масштабирование</translation>
    </message>
    <message>
        <source>Zoom step</source>
        <translation>Шаг масштабирования</translation>
    </message>
    <message>
        <source>Reaching the last/first image:</source>
        <translation>При достижении последнего/первого изображения:</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Остановиться</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Начать сначала</translation>
    </message>
    <message>
        <source>Folder view</source>
        <translation>Просмотр папки</translation>
    </message>
    <message>
        <source>View option</source>
        <translation>Что показывать</translation>
    </message>
    <message>
        <source>Folder + Photos</source>
        <translation>Папки + фото</translation>
    </message>
    <message>
        <source>Only Photos</source>
        <translation>Только фото</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>Кэш</translation>
    </message>
    <message>
        <source>Clear Cache</source>
        <translation>Очистить кэш</translation>
    </message>
    <message>
        <source>SettingsBottomWidget</source>
        <translation>SettingsBottomWidget</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Preferences — %1</source>
        <translation>Параметры — %1</translation>
    </message>
</context>
<context>
    <name>TransferProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Copying</source>
        <translation>Копирование</translation>
    </message>
    <message>
        <source>Moving</source>
        <translation>Перемещение</translation>
    </message>
    <message numerus="yes">
        <source>%n items done (%1)</source>
        <translation>
            <numerusform>Готово: %n элемент (%1)</numerusform>
            <numerusform>Готово: %n элемента (%1)</numerusform>
            <numerusform>Готово: %n элементов (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>Copying %1</source>
        <translation>Копирование %1</translation>
    </message>
    <message>
        <source>Moving %1</source>
        <translation>Перемещение %1</translation>
    </message>
    <message>
        <source>Stopping once the file in hand is complete…</source>
        <translation>Остановка после завершения текущего файла…</translation>
    </message>
</context>
<context>
    <name>TreeTransfer</name>
    <message>
        <source>a FIFO (named pipe)</source>
        <translation>FIFO (именованный канал)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>сокет</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>устройство</translation>
    </message>
    <message>
        <source>not a file, folder or link</source>
        <translation>не файл, не папка и не ссылка</translation>
    </message>
    <message>
        <source>The destination folder %1 does not exist.</source>
        <translation>Папка назначения %1 не существует.</translation>
    </message>
    <message>
        <source>%1 is already in the folder %2.</source>
        <translation>%1 уже находится в папке %2.</translation>
    </message>
    <message>
        <source>Cannot copy the folder %1 into itself (%2).</source>
        <translation>Нельзя скопировать папку %1 в саму себя (%2).</translation>
    </message>
    <message>
        <source>Cannot move the folder %1 into itself (%2).</source>
        <translation>Нельзя переместить папку %1 в саму себя (%2).</translation>
    </message>
    <message>
        <source>Cannot copy the folder %1 into %2, which is one of its own subfolders.</source>
        <translation>Нельзя скопировать папку %1 в %2, которая является одной из её вложенных папок.</translation>
    </message>
    <message>
        <source>Cannot move the folder %1 into %2, which is one of its own subfolders.</source>
        <translation>Нельзя переместить папку %1 в %2, которая является одной из её вложенных папок.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Не удаётся прочитать %1: %2</translation>
    </message>
    <message>
        <source>%1 is %2, which is never copied; it is left out.</source>
        <translation>%1 — это %2; такие объекты не копируются, он пропущен.</translation>
    </message>
    <message>
        <source>A folder named %1 is already in %2.</source>
        <translation>В %2 уже есть папка с именем %1.</translation>
    </message>
    <message>
        <source>Not replaced: %1 is already there.</source>
        <translation>Не заменено: %1 уже существует.</translation>
    </message>
    <message>
        <source>Not copied: the file %1 stands where the folder is to be created.</source>
        <translation>Не скопировано: на месте создаваемой папки находится файл %1.</translation>
    </message>
    <message>
        <source>Cannot read the folder %1: %2</source>
        <translation>Не удаётся прочитать папку %1: %2</translation>
    </message>
    <message>
        <source>Cannot set aside the file %1, which stands where the folder is to be created.</source>
        <translation>Не удаётся убрать в сторону файл %1, находящийся на месте создаваемой папки.</translation>
    </message>
    <message>
        <source>Could not create the folder %1: %2</source>
        <translation>Не удалось создать папку %1: %2</translation>
    </message>
    <message>
        <source>Could not write the folder %1 to the disk.</source>
        <translation>Не удалось записать папку %1 на диск.</translation>
    </message>
    <message>
        <source>The name of %1 is not valid UTF-8; it is left out.</source>
        <translation>Имя %1 не является допустимым UTF-8; объект пропущен.</translation>
    </message>
    <message>
        <source>The folder %1 could not be given the mode and times of %2: %3</source>
        <translation>Не удалось установить для папки %1 права доступа и время, как у %2: %3</translation>
    </message>
    <message>
        <source>The file that stood where the folder %1 was created is kept as %2.</source>
        <translation>Файл, находившийся на месте созданной папки %1, сохранён как %2.</translation>
    </message>
    <message>
        <source>The folder %1 could not be removed after its content was moved: %2</source>
        <translation>Не удалось удалить папку %1 после перемещения её содержимого: %2</translation>
    </message>
</context>
<context>
    <name>UnsavedEditsQuestion</name>
    <message>
        <source>Unsaved edits</source>
        <translation>Несохранённые изменения</translation>
    </message>
    <message>
        <source>%1 has unsaved edits. Save them before going on?</source>
        <translation>В %1 есть несохранённые изменения. Сохранить их, прежде чем продолжить?</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>и ещё %n изображение</numerusform>
            <numerusform>и ещё %n изображения</numerusform>
            <numerusform>и ещё %n изображений</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pictures have unsaved edits: %1. Save them before going on?</source>
        <translation>
            <numerusform>%n изображение содержит несохранённые изменения: %1. Сохранить их, прежде чем продолжить?</numerusform>
            <numerusform>%n изображения содержат несохранённые изменения: %1. Сохранить их, прежде чем продолжить?</numerusform>
            <numerusform>%n изображений содержат несохранённые изменения: %1. Сохранить их, прежде чем продолжить?</numerusform>
        </translation>
    </message>
    <message>
        <source>Discarded edits are lost.</source>
        <translation>Если не сохранить изменения, они будут потеряны.</translation>
    </message>
</context>
<context>
    <name>UpdateManager</name>
    <message>
        <source>The update&apos;s page %1 is not a web address and is not opened.</source>
        <translation>Страница обновления %1 не является веб-адресом и не будет открыта.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновление</translation>
    </message>
</context>
<context>
    <name>UpdatePrompt</name>
    <message>
        <source>Update</source>
        <translation>Обновление</translation>
    </message>
    <message>
        <source>Version %1 of %2 has been released.</source>
        <translation>Вышла версия %1 программы %2.</translation>
    </message>
    <message>
        <source>Would you like to download the update now?</source>
        <translation>Загрузить обновление сейчас?</translation>
    </message>
    <message>
        <source>Would you like to open the update&apos;s web page now?</source>
        <translation>Открыть веб-страницу обновления сейчас?</translation>
    </message>
    <message>
        <source>The maker marks this update as required.</source>
        <translation>Разработчик отметил это обновление как обязательное.</translation>
    </message>
</context>
<context>
    <name>VideoPlayerInitProxy</name>
    <message>
        <source>Failed to open</source>
        <translation>Не удалось открыть</translation>
    </message>
</context>
</TS>
