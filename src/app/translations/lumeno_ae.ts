<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>HomePage</source>
        <translation>الصفحة الرئيسية</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>الدعم</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>الإصدار: %1</translation>
    </message>
</context>
<context>
    <name>BookmarksItem</name>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Synchronous mode</source>
        <translation>الوضع المتزامن</translation>
    </message>
    <message>
        <source>Fit In</source>
        <translation>ملاءمة للنافذة</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Synchronous mode only supports two images of the same size.</source>
        <translation>يدعم الوضع المتزامن صورتين بالحجم نفسه فقط.</translation>
    </message>
</context>
<context>
    <name>ContextMenu</name>
    <message>
        <source>Rotate Left</source>
        <translation>تدوير لليسار</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>تدوير لليمين</translation>
    </message>
    <message>
        <source>Flip H</source>
        <translation>قلب أفقي</translation>
    </message>
    <message>
        <source>Flip V</source>
        <translation>قلب عمودي</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>اقتصاص</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>تغيير الحجم</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>نقل إلى سلة المهملات</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Folder View</source>
        <translation>عرض المجلد</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>إظهار في المجلد</translation>
    </message>
    <message>
        <source>Preference</source>
        <translation>التفضيلات</translation>
    </message>
</context>
<context>
    <name>ControlsOverlay</name>
    <message>
        <source>Leave Fullscreen</source>
        <translation>الخروج من ملء الشاشة</translation>
    </message>
</context>
<context>
    <name>Core</name>
    <message>
        <source>Comparison mode only supports two static images.</source>
        <translation>يدعم وضع المقارنة صورتين ثابتتين فقط.</translation>
    </message>
    <message>
        <source>Failed to load images.</source>
        <translation>فشل تحميل الصور.</translation>
    </message>
    <message>
        <source>Could not open image</source>
        <translation>تعذّر فتح الصورة.</translation>
    </message>
    <message>
        <source>the folder&apos;s listing does not take it</source>
        <translation>قائمة ملفات المجلد لا تتضمنه</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>لا يمكن فتح %1: %2</translation>
    </message>
    <message>
        <source>Could not load folder: </source>
        <translation>تعذّر تحميل المجلد: </translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>فشل تحميل الملف.</translation>
    </message>
    <message>
        <source>Last Photo</source>
        <translation>آخر صورة</translation>
    </message>
    <message>
        <source>Could not save file.</source>
        <translation>تعذّر حفظ الملف.</translation>
    </message>
    <message numerus="yes">
        <source>%n pictures have unsaved edits: save or discard some of them first.</source>
        <translation>
            <numerusform>توجد تعديلات غير محفوظة في %n صورة: احفظ تعديلات بعضها أو تجاهلها أولًا.</numerusform>
            <numerusform>توجد تعديلات غير محفوظة في %n صورة: احفظ تعديلات بعضها أو تجاهلها أولًا.</numerusform>
            <numerusform>توجد تعديلات غير محفوظة في %n صورتين: احفظ تعديلات بعضها أو تجاهلها أولًا.</numerusform>
            <numerusform>توجد تعديلات غير محفوظة في %n صور: احفظ تعديلات بعضها أو تجاهلها أولًا.</numerusform>
            <numerusform>توجد تعديلات غير محفوظة في %n صورة: احفظ تعديلات بعضها أو تجاهلها أولًا.</numerusform>
            <numerusform>توجد تعديلات غير محفوظة في %n صورة: احفظ تعديلات بعضها أو تجاهلها أولًا.</numerusform>
        </translation>
    </message>
    <message>
        <source>Can only crop static images</source>
        <translation>يمكن اقتصاص الصور الثابتة فقط.</translation>
    </message>
    <message>
        <source>File saved.</source>
        <translation>تم حفظ الملف.</translation>
    </message>
    <message>
        <source>File changed</source>
        <translation>تغيّر الملف</translation>
    </message>
    <message>
        <source>%1 was changed by another program after it was opened. Overwrite it with the edited picture?</source>
        <translation>غيّر برنامج آخر الملف %1 بعد فتحه. هل تريد الكتابة فوقه بالصورة المعدّلة؟</translation>
    </message>
    <message>
        <source>File removed.</source>
        <translation>تم حذف الملف.</translation>
    </message>
    <message>
        <source>Move to trash</source>
        <translation>نقل إلى سلة المهملات</translation>
    </message>
    <message>
        <source>Move item(s) to trash?</source>
        <translation>هل تريد نقل العناصر المحددة إلى سلة المهملات؟</translation>
    </message>
    <message>
        <source>Moved to trash.</source>
        <translation>تم النقل إلى سلة المهملات.</translation>
    </message>
    <message>
        <source>File copied.</source>
        <translation>تم نسخ الملف.</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>الملف موجود بالفعل.</translation>
    </message>
    <message>
        <source>Destination file exists. Overwrite?</source>
        <translation>ملف الوجهة موجود بالفعل. هل تريد الكتابة فوقه؟</translation>
    </message>
    <message>
        <source>File moved.</source>
        <translation>تم نقل الملف.</translation>
    </message>
    <message>
        <source>File Copied</source>
        <translation>تم نسخ الملف.</translation>
    </message>
    <message>
        <source>Could not show %1 in its folder.</source>
        <translation>تعذّر إظهار %1 في مجلده.</translation>
    </message>
    <message>
        <source>Could not open the folder %1.</source>
        <translation>تعذّر فتح المجلد %1.</translation>
    </message>
    <message>
        <source>Can only print static images</source>
        <translation>يمكن طباعة الصور الثابتة فقط.</translation>
    </message>
    <message>
        <source>its type is unknown, and it is not a picture, a video or a PDF document</source>
        <translation>نوعه غير معروف، وليس صورة ولا فيديو ولا مستند PDF</translation>
    </message>
    <message>
        <source>files of this type (%1) are not supported</source>
        <translation>الملفات من هذا النوع (%1) غير مدعومة</translation>
    </message>
    <message>
        <source>left in place, as its file system has no safe trash</source>
        <translation>تُرك في مكانه، إذ لا توجد سلة مهملات آمنة في نظام ملفاته</translation>
    </message>
    <message>
        <source>No trash folder that only you can reach exists on the file system of these items:</source>
        <translation>لا يوجد في نظام ملفات هذه العناصر مجلد سلة مهملات لا يصل إليه أحد سواك:</translation>
    </message>
    <message>
        <source>Delete permanently instead? This cannot be undone.</source>
        <translation>الحذف نهائيًا بدلًا من ذلك؟ لا يمكن التراجع عن هذا الإجراء.</translation>
    </message>
    <message>
        <source>No safe trash</source>
        <translation>لا توجد سلة مهملات آمنة</translation>
    </message>
    <message>
        <source>Shuffle mode: OFF</source>
        <translation>الترتيب العشوائي: معطّل</translation>
    </message>
    <message>
        <source>Shuffle mode: ON</source>
        <translation>الترتيب العشوائي: مفعّل</translation>
    </message>
    <message>
        <source>Slideshow: OFF</source>
        <translation>عرض الشرائح: معطّل</translation>
    </message>
    <message>
        <source>Slideshow: ON</source>
        <translation>عرض الشرائح: مفعّل</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>و%n غيرها</numerusform>
            <numerusform>و%n غيره</numerusform>
            <numerusform>و%n غيرهما</numerusform>
            <numerusform>و%n غيرها</numerusform>
            <numerusform>و%n غيرها</numerusform>
            <numerusform>و%n غيرها</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete item permanently?</source>
        <translation>هل تريد حذف العنصر نهائيًا؟</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items permanently?</source>
        <translation>
            <numerusform>هل تريد حذف %n عنصر نهائيًا؟</numerusform>
            <numerusform>هل تريد حذف %n عنصر نهائيًا؟</numerusform>
            <numerusform>هل تريد حذف %n عنصرين نهائيًا؟</numerusform>
            <numerusform>هل تريد حذف %n عناصر نهائيًا؟</numerusform>
            <numerusform>هل تريد حذف %n عنصرًا نهائيًا؟</numerusform>
            <numerusform>هل تريد حذف %n عنصر نهائيًا؟</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete permanently</source>
        <translation>حذف نهائي</translation>
    </message>
    <message numerus="yes">
        <source>Removed: %n files</source>
        <translation>
            <numerusform>المحذوفة: %n ملف</numerusform>
            <numerusform>المحذوفة: %n ملف</numerusform>
            <numerusform>المحذوفة: %n ملفان</numerusform>
            <numerusform>المحذوفة: %n ملفات</numerusform>
            <numerusform>المحذوفة: %n ملفًا</numerusform>
            <numerusform>المحذوفة: %n ملف</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved to trash: %n files</source>
        <translation>
            <numerusform>المنقولة إلى سلة المهملات: %n ملف</numerusform>
            <numerusform>المنقولة إلى سلة المهملات: %n ملف</numerusform>
            <numerusform>المنقولة إلى سلة المهملات: %n ملفان</numerusform>
            <numerusform>المنقولة إلى سلة المهملات: %n ملفات</numerusform>
            <numerusform>المنقولة إلى سلة المهملات: %n ملفًا</numerusform>
            <numerusform>المنقولة إلى سلة المهملات: %n ملف</numerusform>
        </translation>
    </message>
    <message>
        <source>Overwrite file?</source>
        <translation>هل تريد الكتابة فوق الملف؟</translation>
    </message>
    <message numerus="yes">
        <source>Moved: %n items</source>
        <translation>
            <numerusform>المنقولة: %n عنصر</numerusform>
            <numerusform>المنقولة: %n عنصر</numerusform>
            <numerusform>المنقولة: %n عنصران</numerusform>
            <numerusform>المنقولة: %n عناصر</numerusform>
            <numerusform>المنقولة: %n عنصرًا</numerusform>
            <numerusform>المنقولة: %n عنصر</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copied: %n items</source>
        <translation>
            <numerusform>المنسوخة: %n عنصر</numerusform>
            <numerusform>المنسوخة: %n عنصر</numerusform>
            <numerusform>المنسوخة: %n عنصران</numerusform>
            <numerusform>المنسوخة: %n عناصر</numerusform>
            <numerusform>المنسوخة: %n عنصرًا</numerusform>
            <numerusform>المنسوخة: %n عنصر</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (cancelled)</source>
        <translation>%1 (أُلغي)</translation>
    </message>
    <message>
        <source>Cannot open %1: its name is not valid UTF-8</source>
        <translation>تعذّر فتح %1: اسمه ليس نصًّا صالحًا بترميز UTF-8</translation>
    </message>
    <message>
        <source>Cannot edit %1: the file could not be read as a picture.</source>
        <translation>لا يمكن تحرير %1: تعذرت قراءة الملف كصورة.</translation>
    </message>
    <message>
        <source>Can only rotate static images</source>
        <translation>يمكن تدوير الصور الثابتة فقط.</translation>
    </message>
    <message>
        <source>Can only flip static images</source>
        <translation>يمكن قلب الصور الثابتة فقط.</translation>
    </message>
    <message>
        <source>Can only resize static images</source>
        <translation>يمكن تغيير حجم الصور الثابتة فقط.</translation>
    </message>
    <message>
        <source>the file no longer exists</source>
        <translation>الملف لم يعد موجودًا</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>لا يمكن قراءة الملف</translation>
    </message>
    <message>
        <source>the picture is too large to open</source>
        <translation>الصورة أكبر من أن تُفتح</translation>
    </message>
    <message>
        <source>its contents could not be decoded</source>
        <translation>تعذر فك ترميز محتواه</translation>
    </message>
    <message>
        <source>%1 is damaged: only part of the picture could be read.</source>
        <translation>%1 تالف: أمكن قراءة جزء من الصورة فقط.</translation>
    </message>
    <message>
        <source>Cannot edit %1: the file is damaged.</source>
        <translation>لا يمكن تحرير %1: الملف تالف.</translation>
    </message>
    <message>
        <source>Nothing to save: the file could not be read whole.</source>
        <translation>لا شيء للحفظ: تعذرت قراءة الملف كاملاً.</translation>
    </message>
    <message>
        <source>Cannot resize to %1 x %2: the picture would be larger than %3.</source>
        <translation>لا يمكن تغيير الحجم إلى %1 x %2: ستصبح الصورة أكبر من %3.</translation>
    </message>
    <message>
        <source>The picture was encoded again.</source>
        <translation>أُعيد ترميز الصورة.</translation>
    </message>
    <message>
        <source>Metadata not carried over.</source>
        <translation>لم تُنقل البيانات الوصفية.</translation>
    </message>
    <message>
        <source>Metadata not carried over: %1.</source>
        <translation>بيانات وصفية لم تُنقل: %1.</translation>
    </message>
    <message>
        <source>Metadata copied unchanged, as it could not be read: %1.</source>
        <translation>بيانات وصفية نُسخت دون تغيير لتعذّر قراءتها: %1.</translation>
    </message>
    <message>
        <source>comment</source>
        <translation>التعليق</translation>
    </message>
    <message>
        <source>colour profile</source>
        <translation>ملف تعريف الألوان</translation>
    </message>
    <message>
        <source>Cannot save %1: the orientation in its EXIF data cannot be brought up to date.</source>
        <translation>لا يمكن حفظ %1: تعذّر تحديث الاتجاه في بيانات EXIF الخاصة به.</translation>
    </message>
    <message>
        <source>Could not open %1.</source>
        <translation>تعذّر فتح %1.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 غير موجود.</translation>
    </message>
    <message>
        <source>Kept unchanged: %1.</source>
        <translation>أُبقي دون تغيير: %1.</translation>
    </message>
    <message>
        <source>Left out: %1.</source>
        <translation>أُسقط: %1.</translation>
    </message>
    <message>
        <source>data made for the picture before the edit</source>
        <translation>بيانات صُنعت للصورة قبل التعديل</translation>
    </message>
    <message>
        <source>the motion video</source>
        <translation>الفيديو المتحرك</translation>
    </message>
    <message>
        <source>the preview</source>
        <translation>المعاينة</translation>
    </message>
    <message>
        <source>the gain map</source>
        <translation>خريطة الكسب</translation>
    </message>
    <message>
        <source>the other views</source>
        <translation>المشاهد الأخرى</translation>
    </message>
    <message>
        <source>the other pictures</source>
        <translation>الصور الأخرى</translation>
    </message>
    <message>
        <source>the picture index</source>
        <translation>فهرس الصور</translation>
    </message>
    <message>
        <source>data after the picture</source>
        <translation>بيانات بعد الصورة</translation>
    </message>
    <message>
        <source>Cannot save %1: the orientation in its EXIF and XMP data cannot be brought up to date.</source>
        <translation>لا يمكن حفظ %1: تعذّر تحديث الاتجاه في بيانات EXIF وXMP الخاصة به.</translation>
    </message>
    <message>
        <source>Cannot save %1: the orientation in its XMP data cannot be brought up to date.</source>
        <translation>لا يمكن حفظ %1: تعذّر تحديث الاتجاه في بيانات XMP الخاصة به.</translation>
    </message>
    <message>
        <source>A save that was interrupted left a copy of the file it was saving: %1</source>
        <translation>تركت عملية حفظ انقطعت نسخةً من الملف الذي كانت تحفظه: %1</translation>
    </message>
    <message>
        <source>Saves that were interrupted left copies of the files they were saving: %1</source>
        <translation>تركت عمليات حفظ انقطعت نسخًا من الملفات التي كانت تحفظها: %1</translation>
    </message>
    <message>
        <source>Cannot save %1: files in the %2 format cannot be written. Choose another format, such as JPEG or PNG.</source>
        <translation>لا يمكن حفظ %1: لا يمكن كتابة الملفات بصيغة %2. اختر صيغة أخرى، مثل JPEG أو PNG.</translation>
    </message>
    <message>
        <source>Not kept in the new format: %1.</source>
        <translation>لم يُحتفظ به في الصيغة الجديدة: %1.</translation>
    </message>
    <message>
        <source>thumbnail</source>
        <translation>الصورة المصغرة</translation>
    </message>
    <message>
        <source>georeferencing</source>
        <translation>الإسناد الجغرافي</translation>
    </message>
    <message>
        <source>significant bits</source>
        <translation>البتات المعنوية</translation>
    </message>
    <message>
        <source>background colour</source>
        <translation>لون الخلفية</translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <translation>
            <numerusform>%n صفحة</numerusform>
            <numerusform>%n صفحة</numerusform>
            <numerusform>%n صفحتان</numerusform>
            <numerusform>%n صفحات</numerusform>
            <numerusform>%n صفحة</numerusform>
            <numerusform>%n صفحة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n icon sizes</source>
        <translation>
            <numerusform>%n حجم أيقونة</numerusform>
            <numerusform>%n حجم أيقونة</numerusform>
            <numerusform>%n حجما أيقونة</numerusform>
            <numerusform>%n أحجام أيقونة</numerusform>
            <numerusform>%n حجم أيقونة</numerusform>
            <numerusform>%n حجم أيقونة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n images</source>
        <translation>
            <numerusform>%n صورة</numerusform>
            <numerusform>%n صورة</numerusform>
            <numerusform>%n صورتان</numerusform>
            <numerusform>%n صور</numerusform>
            <numerusform>%n صورة</numerusform>
            <numerusform>%n صورة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bits per sample</source>
        <translation>
            <numerusform>%n بت لكل عينة</numerusform>
            <numerusform>%n بت لكل عينة</numerusform>
            <numerusform>%n بتان لكل عينة</numerusform>
            <numerusform>%n بتات لكل عينة</numerusform>
            <numerusform>%n بتًا لكل عينة</numerusform>
            <numerusform>%n بت لكل عينة</numerusform>
        </translation>
    </message>
    <message>
        <source>CMYK colours</source>
        <translation>ألوان CMYK</translation>
    </message>
    <message>
        <source>transparency</source>
        <translation>الشفافية</translation>
    </message>
    <message>
        <source>its own compression</source>
        <translation>ضغطه الخاص</translation>
    </message>
    <message>
        <source>Cannot save %1: it holds %2, which cannot be written back in its format. Save As can write a copy in another format.</source>
        <translation>لا يمكن حفظ %1: يحتوي على %2، ولا يمكن كتابته مجددًا بصيغته. يمكن لـ«حفظ باسم» كتابة نسخة بصيغة أخرى.</translation>
    </message>
    <message>
        <source>Cannot save %1: the file is too large to be read back whole, and what it holds beside its picture could not be kept. Save As can write a copy in another format.</source>
        <translation>لا يمكن حفظ %1: الملف أكبر من أن يُقرأ مجددًا بالكامل، ولم يمكن الاحتفاظ بما يحتويه إلى جانب صورته. يمكن لـ«حفظ باسم» كتابة نسخة بصيغة أخرى.</translation>
    </message>
    <message>
        <source>Cannot save %1: the XMP data that points at what follows the picture would grow past the 64 KB a JPEG segment holds.</source>
        <translation>لا يمكن حفظ %1: بيانات XMP التي تشير إلى ما يلي الصورة ستتجاوز 64 KB التي يتسع لها مقطع JPEG.</translation>
    </message>
    <message>
        <source>Could not save %1: the disk is full.</source>
        <translation>تعذّر حفظ %1: القرص ممتلئ.</translation>
    </message>
    <message>
        <source>Could not save %1: the file would be larger than its disk or the system allows.</source>
        <translation>تعذّر حفظ %1: سيكون الملف أكبر مما يسمح به قرصه أو النظام.</translation>
    </message>
    <message>
        <source>Could not save %1: its folder is read-only.</source>
        <translation>تعذّر حفظ %1: مجلده للقراءة فقط.</translation>
    </message>
    <message>
        <source>Could not save %1: you are not permitted to change it.</source>
        <translation>تعذّر حفظ %1: ليس لديك إذن بتغييره.</translation>
    </message>
    <message>
        <source>Could not save %1: it is not a regular file.</source>
        <translation>تعذّر حفظ %1: ليس ملفًا عاديًا.</translation>
    </message>
    <message>
        <source>Could not save %1: its name has no suffix to say which format to write.</source>
        <translation>تعذّر حفظ %1: لا يحتوي اسمه على لاحقة تحدد الصيغة التي يُكتب بها.</translation>
    </message>
    <message>
        <source>Could not save %1: pictures cannot be written as %2.</source>
        <translation>تعذّر حفظ %1: لا يمكن كتابة الصور بصيغة %2.</translation>
    </message>
    <message>
        <source>What %1 held could not be put back; it is kept in %2.</source>
        <translation>تعذّرت إعادة ما كان يحتويه %1؛ وهو محفوظ في %2.</translation>
    </message>
    <message>
        <source>a palette of colours</source>
        <translation>لوحة ألوان</translation>
    </message>
    <message numerus="yes">
        <source>%n frames</source>
        <translation>
            <numerusform>%n إطار</numerusform>
            <numerusform>%n إطار</numerusform>
            <numerusform>%n إطاران</numerusform>
            <numerusform>%n إطارات</numerusform>
            <numerusform>%n إطارًا</numerusform>
            <numerusform>%n إطار</numerusform>
        </translation>
    </message>
    <message>
        <source>the chunk %1</source>
        <translation>المقطع %1</translation>
    </message>
    <message>
        <source>the box %1</source>
        <translation>الصندوق %1</translation>
    </message>
    <message>
        <source>the item %1</source>
        <translation>العنصر %1</translation>
    </message>
    <message>
        <source>the tag %1</source>
        <translation>الوسم %1</translation>
    </message>
    <message>
        <source>Cannot save %1: the written file did not read back as the picture. The file is left as it was.</source>
        <translation>لا يمكن حفظ %1: الملف المكتوب لم يُقرأ مجددًا على أنه الصورة. تُرك الملف كما كان.</translation>
    </message>
    <message>
        <source>Cannot save %1: page %2 cannot be read.</source>
        <translation>لا يمكن حفظ %1: تتعذر قراءة الصفحة %2.</translation>
    </message>
    <message>
        <source>Cannot save %1: image %2 cannot be read.</source>
        <translation>لا يمكن حفظ %1: تتعذر قراءة الصورة %2.</translation>
    </message>
    <message>
        <source>Cannot save %1: the cursor&apos;s hotspot cannot be placed after a rescale.</source>
        <translation>لا يمكن حفظ %1: لا يمكن تحديد موضع النقطة النشطة للمؤشر بعد تغيير الحجم.</translation>
    </message>
    <message>
        <source>Cannot save %1: the picture cannot be turned without loss.</source>
        <translation>لا يمكن حفظ %1: لا يمكن تدوير الصورة دون فقدان.</translation>
    </message>
    <message>
        <source>Cannot save %1: the picture cannot be turned without loss (%2).</source>
        <translation>لا يمكن حفظ %1: لا يمكن تدوير الصورة دون فقدان (%2).</translation>
    </message>
    <message>
        <source>Cannot save %1: the picture could not be encoded as %2.</source>
        <translation>لا يمكن حفظ %1: تعذّر ترميز الصورة بتنسيق %2.</translation>
    </message>
    <message>
        <source>Cannot save %1: page %2 cannot be copied.</source>
        <translation>لا يمكن حفظ %1: يتعذر نسخ الصفحة %2.</translation>
    </message>
    <message>
        <source>A save or copy that was interrupted left an unfinished file beside the one it was writing: %1</source>
        <translation>تركت عملية حفظ أو نسخ انقطعت ملفًا غير مكتمل بجانب الملف الذي كانت تكتبه: %1</translation>
    </message>
    <message>
        <source>Saves or copies that were interrupted left unfinished files beside the ones they were writing: %1</source>
        <translation>تركت عمليات حفظ أو نسخ انقطعت ملفات غير مكتملة بجانب الملفات التي كانت تكتبها: %1</translation>
    </message>
    <message>
        <source>Could not save %1: every name for the copy a save keeps beside it is taken.</source>
        <translation>تعذّر حفظ %1: كل الأسماء التي يمكن أن تأخذها النسخة التي يحتفظ بها الحفظ بجانبه مستخدمة.</translation>
    </message>
    <message>
        <source>%1 was replaced by a link to %2 after it was opened. Overwrite %2 with the edited picture?</source>
        <translation>استُبدل %1 برابط إلى %2 بعد فتحه. هل تريد الكتابة فوق %2 بالصورة المعدّلة؟</translation>
    </message>
    <message>
        <source>Could not save %1: another program changed what stands there while it was being saved.</source>
        <translation>تعذّر حفظ %1: غيّر برنامج آخر ما يوجد في ذلك المكان أثناء حفظه.</translation>
    </message>
    <message>
        <source>Cannot save %1: its icon entry %2 cannot be written back.</source>
        <translation>لا يمكن حفظ %1: لا يمكن إعادة كتابة مدخل الأيقونة %2.</translation>
    </message>
    <message>
        <source>Cannot save %1: the sizes of an Apple icon are fixed by their types, and a crop or a rescale changes them.</source>
        <translation>لا يمكن حفظ %1: أحجام أيقونة Apple ثابتة بحسب أنواعها، والقص أو تغيير الحجم يغيّرها.</translation>
    </message>
    <message>
        <source>Cannot save %1: the pointers to what follows the picture cannot be written anew.</source>
        <translation>لا يمكن حفظ %1: لا يمكن كتابة المؤشرات إلى ما يلي الصورة من جديد.</translation>
    </message>
</context>
<context>
    <name>CropPanel</name>
    <message>
        <source>Crop</source>
        <translation>اقتصاص</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>التحديد</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>العرض</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>الارتفاع</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>نسبة الأبعاد</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>حرة</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>مخصصة</translation>
    </message>
    <message>
        <source>Current Image</source>
        <translation>الصورة الحالية</translation>
    </message>
    <message>
        <source>This Screen</source>
        <translation>هذه الشاشة</translation>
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
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>DownloadWindow</name>
    <message>
        <source>Updater</source>
        <translation>أداة التحديث</translation>
    </message>
    <message>
        <source>Downloading updates</source>
        <translation>جارٍ تنزيل التحديثات</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 من %2</translation>
    </message>
    <message>
        <source>Update downloaded</source>
        <translation>تم تنزيل التحديث</translation>
    </message>
    <message>
        <source>The package of version %1 has been downloaded to
%2</source>
        <translation>تم تنزيل حزمة الإصدار %1 إلى
%2</translation>
    </message>
    <message>
        <source>It has not been opened or run. Install it the way your system installs packages, once you have checked where it came from.</source>
        <translation>لم تُفتح الحزمة ولم تُشغَّل. ثبّتها بالطريقة التي يثبّت بها نظامك الحزم، بعد أن تتحقق من مصدرها.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Time remaining</source>
        <translation>الوقت المتبقي</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>غير معروف</translation>
    </message>
    <message>
        <source>about one hour</source>
        <translation>حوالي ساعة واحدة</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>دقيقة واحدة</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>ثانية واحدة</translation>
    </message>
    <message>
        <source>Time Remaining</source>
        <translation>الوقت المتبقي</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>غير معروف</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the download?</source>
        <translation>هل تريد حقًا إلغاء التنزيل؟</translation>
    </message>
    <message numerus="yes">
        <source>about %n hours</source>
        <translation>
            <numerusform>حوالي %n ساعة</numerusform>
            <numerusform>حوالي %n ساعة</numerusform>
            <numerusform>حوالي %n ساعتين</numerusform>
            <numerusform>حوالي %n ساعات</numerusform>
            <numerusform>حوالي %n ساعة</numerusform>
            <numerusform>حوالي %n ساعة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>%n دقيقتان</numerusform>
            <numerusform>%n دقائق</numerusform>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>%n دقيقة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n ثانية</numerusform>
            <numerusform>%n ثانية</numerusform>
            <numerusform>%n ثانيتان</numerusform>
            <numerusform>%n ثوانٍ</numerusform>
            <numerusform>%n ثانية</numerusform>
            <numerusform>%n ثانية</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileActions</name>
    <message>
        <source>Operation completed successfully.</source>
        <translation>اكتملت العملية بنجاح.</translation>
    </message>
    <message>
        <source>Destination file exists.</source>
        <translation>ملف الوجهة موجود بالفعل.</translation>
    </message>
    <message>
        <source>Source file is not writable.</source>
        <translation>لا يمكن الكتابة في الملف المصدر.</translation>
    </message>
    <message>
        <source>Destination is not writable.</source>
        <translation>لا يمكن الكتابة في الوجهة.</translation>
    </message>
    <message>
        <source>Source file does not exist.</source>
        <translation>الملف المصدر غير موجود.</translation>
    </message>
    <message>
        <source>Destination does not exist.</source>
        <translation>الوجهة غير موجودة.</translation>
    </message>
    <message>
        <source>Directory is not empty.</source>
        <translation>المجلد ليس فارغًا.</translation>
    </message>
    <message>
        <source>Nothing to do.</source>
        <translation>لا يوجد ما يلزم فعله.</translation>
    </message>
    <message>
        <source>Other error.</source>
        <translation>خطأ آخر.</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>JPEG Image</source>
        <translation>صورة JPEG</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>صورة PNG</translation>
    </message>
    <message>
        <source>Windows BMP image</source>
        <translation>صورة Windows BMP</translation>
    </message>
    <message>
        <source>GIF Image</source>
        <translation>صورة GIF</translation>
    </message>
    <message>
        <source>All Images</source>
        <translation>كل الصور</translation>
    </message>
    <message>
        <source>%1 image</source>
        <translation>صورة %1</translation>
    </message>
</context>
<context>
    <name>FileReplaceDialog</name>
    <message>
        <source>Dialog</source>
        <translation>مربع حوار</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>المصدر:</translation>
    </message>
    <message>
        <source>&gt;&gt;&gt;</source>
        <translation>&lt;&lt;&lt;</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>الوجهة:</translation>
    </message>
    <message>
        <source>Apply to all</source>
        <translation>تطبيق على الكل</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>File already exists</source>
        <translation>الملف موجود بالفعل</translation>
    </message>
    <message>
        <source>Directory already exists</source>
        <translation>المجلد موجود بالفعل</translation>
    </message>
    <message>
        <source>Destination already exists</source>
        <translation>الوجهة موجودة بالفعل</translation>
    </message>
    <message>
        <source>Replace destination file?</source>
        <translation>هل تريد استبدال ملف الوجهة؟</translation>
    </message>
    <message>
        <source>Merge directories?</source>
        <translation>هل تريد دمج المجلدين؟</translation>
    </message>
    <message>
        <source>There is a file with that name. Replace?</source>
        <translation>يوجد ملف بهذا الاسم. هل تريد استبداله؟</translation>
    </message>
    <message>
        <source>There is a folder with that name. Replace?</source>
        <translation>يوجد مجلد بهذا الاسم. هل تريد استبداله؟</translation>
    </message>
</context>
<context>
    <name>FolderView</name>
    <message>
        <source>Form</source>
        <translation>نموذج</translation>
    </message>
    <message>
        <source>FAVORITES</source>
        <translation>المفضلة</translation>
    </message>
    <message>
        <source>COMPUTER</source>
        <translation>الحاسوب</translation>
    </message>
    <message>
        <source>[path]</source>
        <translation>المسار</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>انتقال إلى</translation>
    </message>
    <message>
        <source>Please input directory path</source>
        <translation>الرجاء إدخال مسار المجلد</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>مقارنة</translation>
    </message>
    <message>
        <source>Slideshow</source>
        <translation>عرض شرائح</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>المجلد الشخصي</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder.</source>
        <translation>«%1» ليس مجلدًا.</translation>
    </message>
    <message>
        <source>There is no folder &quot;%1&quot;.</source>
        <translation>لا يوجد مجلد باسم «%1».</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>اختيار مجلد</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>المجلد الأعلى</translation>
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
        <translation>لم يُفتح أي ملف.</translation>
    </message>
</context>
<context>
    <name>IQGuideDialog</name>
    <message>
        <source>IDS_AC_CLOSE</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>IDS_AC_DONTSHOWAGAIN</source>
        <translation>عدم الإظهار مرة أخرى</translation>
    </message>
</context>
<context>
    <name>ImageInfoOverlay</name>
    <message>
        <source>Information</source>
        <translation>معلومات</translation>
    </message>
</context>
<context>
    <name>MW</name>
    <message>
        <source>IDS_FILE</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>IDS_SAVEAS</source>
        <translation>حفظ باسم...</translation>
    </message>
    <message>
        <source>IDS_EDIT</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>IDS_VIEW</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>IDS_MENU_FITIN</source>
        <translation>ملاءمة للنافذة</translation>
    </message>
    <message>
        <source>IDS_MENU_ACTUALSIZE</source>
        <translation>الحجم الفعلي</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMIN</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>المساعدة عبر الإنترنت</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>الأسئلة الشائعة عن المنتج</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>الاتصال بخدمة العملاء</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>التفضيلات</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>تدوير لليسار</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>تدوير لليمين</translation>
    </message>
    <message>
        <source>Filp H</source>
        <translation>قلب أفقي</translation>
    </message>
    <message>
        <source>Filp V</source>
        <translation>قلب عمودي</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>اقتصاص</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>فرز</translation>
    </message>
    <message>
        <source>By Name</source>
        <translation>حسب الاسم</translation>
    </message>
    <message>
        <source>By Name (DESC)</source>
        <translation>حسب الاسم (تنازليًا)</translation>
    </message>
    <message>
        <source>By Size</source>
        <translation>حسب الحجم</translation>
    </message>
    <message>
        <source>By Size (DESC)</source>
        <translation>حسب الحجم (تنازليًا)</translation>
    </message>
    <message>
        <source>By Time</source>
        <translation>حسب الوقت</translation>
    </message>
    <message>
        <source>By Time (DESC)</source>
        <translation>حسب الوقت (تنازليًا)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>ملء الشاشة</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation>تم تغيير اللغة بنجاح، يُرجى إعادة تشغيل التطبيق.</translation>
    </message>
    <message>
        <source>Zoom lock: ON</source>
        <translation>قفل التكبير: مفعّل</translation>
    </message>
    <message>
        <source>Zoom lock: OFF</source>
        <translation>قفل التكبير: معطّل</translation>
    </message>
    <message>
        <source>First Photo</source>
        <translation>أول صورة</translation>
    </message>
    <message>
        <source>Last Photo</source>
        <translation>آخر صورة</translation>
    </message>
    <message>
        <source>Open image</source>
        <translation>فتح صورة</translation>
    </message>
    <message>
        <source>No file opened</source>
        <translation>لم يُفتح أي ملف.</translation>
    </message>
    <message>
        <source>View lock: ON</source>
        <translation>قفل العرض: مفعّل</translation>
    </message>
    <message>
        <source>View lock: OFF</source>
        <translation>قفل العرض: معطّل</translation>
    </message>
    <message>
        <source>Filter: nearest</source>
        <translation>المرشّح: أقرب جار</translation>
    </message>
    <message>
        <source>Filter: bilinear</source>
        <translation>المرشّح: ثنائي الخطية</translation>
    </message>
    <message>
        <source>slideshow</source>
        <translation>عرض الشرائح</translation>
    </message>
    <message>
        <source>shuffle</source>
        <translation>ترتيب عشوائي</translation>
    </message>
    <message>
        <source>zoom lock</source>
        <translation>قفل التكبير</translation>
    </message>
    <message>
        <source>view lock</source>
        <translation>قفل العرض</translation>
    </message>
</context>
<context>
    <name>MainPanel</name>
    <message>
        <source>Move to Trash</source>
        <translation>نقل إلى سلة المهملات</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>اقتصاص</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Folder View</source>
        <translation>عرض المجلد</translation>
    </message>
    <message>
        <source>Fit In</source>
        <translation>ملاءمة للنافذة</translation>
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
        <translation>لا يمكن إنشاء المجلد %1.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created: %2</source>
        <translation>لا يمكن إنشاء المجلد %1: %2</translation>
    </message>
    <message>
        <source>The folder %1 cannot be used: %2</source>
        <translation>لا يمكن استخدام المجلد %1: %2</translation>
    </message>
    <message>
        <source>The folder %1 does not belong to you.</source>
        <translation>المجلد %1 ليس ملكًا لك.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made private: %2</source>
        <translation>لا يمكن جعل المجلد %1 خاصًا: %2</translation>
    </message>
    <message>
        <source>The package address %1 is not a secure web address.</source>
        <translation>عنوان الحزمة %1 ليس عنوان ويب آمنًا.</translation>
    </message>
    <message>
        <source>The version of the package cannot be read.</source>
        <translation>لا يمكن قراءة إصدار الحزمة.</translation>
    </message>
    <message>
        <source>%1 cannot be replaced: %2</source>
        <translation>لا يمكن استبدال %1: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>لا يمكن الكتابة إلى %1: %2</translation>
    </message>
    <message>
        <source>The package cannot be written: %1</source>
        <translation>لا يمكن كتابة الحزمة: %1</translation>
    </message>
    <message>
        <source>The download failed: %1</source>
        <translation>فشل التنزيل: %1</translation>
    </message>
    <message>
        <source>The download was redirected to %1.</source>
        <translation>أُعيد توجيه التنزيل إلى %1.</translation>
    </message>
    <message>
        <source>The download ended after %1 of %2 bytes.</source>
        <translation>انتهى التنزيل بعد %1 من أصل %2 بايت.</translation>
    </message>
    <message>
        <source>The package cannot be named %1: %2</source>
        <translation>لا يمكن تسمية الحزمة %1: %2</translation>
    </message>
    <message>
        <source>The package is larger than %1.</source>
        <translation>حجم الحزمة أكبر من %1.</translation>
    </message>
</context>
<context>
    <name>PathSelectorMenuItem</name>
    <message>
        <source>Select directory</source>
        <translation>اختيار مجلد</translation>
    </message>
</context>
<context>
    <name>PdfViewer</name>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>Please input your password:</source>
        <translation>الرجاء إدخال كلمة المرور:</translation>
    </message>
    <message>
        <source>The password is incorrect.</source>
        <translation>كلمة المرور غير صحيحة.</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print image</source>
        <translation>طباعة الصورة</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>معاينة</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>الطابعة:</translation>
    </message>
    <message>
        <source>&lt;No printers found&gt;</source>
        <translation>&lt;لم يُعثر على طابعات&gt;</translation>
    </message>
    <message>
        <source>Page orientation:</source>
        <translation>اتجاه الصفحة:</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>عمودي</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>أفقي</translation>
    </message>
    <message>
        <source>Color mode:</source>
        <translation>وضع الألوان:</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>تدرج رمادي</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>ملوّن</translation>
    </message>
    <message>
        <source>Fit to page</source>
        <translation>ملاءمة للصفحة</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>تصدير PDF</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>لا يمكن الكتابة إلى %1</translation>
    </message>
    <message>
        <source>the printer %1 is not available</source>
        <translation>الطابعة %1 غير متاحة</translation>
    </message>
    <message>
        <source>the job did not finish</source>
        <translation>لم تكتمل مهمة الطباعة</translation>
    </message>
    <message>
        <source>no temporary folder: %1</source>
        <translation>لا يوجد مجلد مؤقت: %1</translation>
    </message>
    <message>
        <source>Could not print: %1</source>
        <translation>تعذّرت الطباعة: %1</translation>
    </message>
    <message>
        <source>Choose pdf location</source>
        <translation>اختيار مكان حفظ ملف PDF</translation>
    </message>
    <message>
        <source>what it held could not be put back and is kept in %1</source>
        <translation>تعذّرت إعادة ما كان يحتويه، وهو محفوظ في %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>File name</source>
        <translation>اسم الملف</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>حجم الملف</translation>
    </message>
    <message>
        <source>File creation</source>
        <translation>تاريخ إنشاء الملف</translation>
    </message>
    <message>
        <source>File modification</source>
        <translation>تاريخ تعديل الملف</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>الشركة المصنّعة</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>الطراز</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>زمن التعريض</translation>
    </message>
    <message>
        <source>F Number</source>
        <translation>رقم F</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>الفلاش</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>البعد البؤري</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>حفظ الملف</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>فتح ملف</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <extracomment>An exposure time in seconds, such as 1/250.</extracomment>
        <translation>%1 ث</translation>
    </message>
    <message numerus="yes">
        <source>%n Page(s)</source>
        <translation>
            <numerusform>%n صفحة</numerusform>
            <numerusform>%n صفحة</numerusform>
            <numerusform>%n صفحتان</numerusform>
            <numerusform>%n صفحات</numerusform>
            <numerusform>%n صفحة</numerusform>
            <numerusform>%n صفحة</numerusform>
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
        <translation>إعادة تسمية الملف</translation>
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
        <translation>إعادة تسمية</translation>
    </message>
    <message>
        <source>ButtonSetRight</source>
        <translation>ButtonSetRight</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>A file name cannot contain &quot;/&quot;.</source>
        <translation>لا يمكن أن يحتوي اسم الملف على «/».</translation>
    </message>
    <message>
        <source>A file name cannot contain a null character.</source>
        <translation>لا يمكن أن يحتوي اسم الملف على محرف فارغ (null).</translation>
    </message>
    <message>
        <source>&quot;.&quot; and &quot;..&quot; name folders, not files.</source>
        <translation>الاسمان «.» و«..» يدلان على مجلدات وليس على ملفات.</translation>
    </message>
    <message>
        <source>The name is too long.</source>
        <translation>الاسم طويل جدًا.</translation>
    </message>
</context>
<context>
    <name>ResizeDialog</name>
    <message>
        <source>Resize</source>
        <translation>تغيير الحجم</translation>
    </message>
    <message>
        <source>By Percent:</source>
        <translation>بالنسبة المئوية:</translation>
    </message>
    <message>
        <source>By Absolute Size:</source>
        <translation>بالحجم المطلق:</translation>
    </message>
    <message>
        <source>Percent:</source>
        <translation>النسبة المئوية:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>العرض:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>الارتفاع:</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>الحفاظ على نسبة الأبعاد</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>المرشِّح:</translation>
    </message>
    <message>
        <source>Nearest</source>
        <translation>الجار الأقرب</translation>
    </message>
    <message>
        <source>Bilinear</source>
        <translation>ثنائي الخطية</translation>
    </message>
    <message>
        <source>Bicubic</source>
        <translation>ثنائي التكعيب</translation>
    </message>
    <message>
        <source>Common sizes:</source>
        <translation>الأحجام الشائعة:</translation>
    </message>
    <message>
        <source>Select:</source>
        <translation>اختر:</translation>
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
        <translation>ملاءمة لسطح المكتب</translation>
    </message>
    <message>
        <source>Fill desktop (expanding)</source>
        <translation>ملء سطح المكتب (مع التوسيع)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إعادة تعيين</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Reset:</source>
        <translation>إعادة تعيين:</translation>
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
        <translation>تعديلات غير محفوظة</translation>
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
        <translation>حفظ</translation>
    </message>
    <message>
        <source>ButtonSetRight</source>
        <translation>ButtonSetRight</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>حفظ باسم</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Button</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>تجاهل</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Supported files</source>
        <translation>الملفات المدعومة</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Preferences</source>
        <translation>التفضيلات</translation>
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
        <translation>عرض الصور</translation>
    </message>
    <message>
        <source>Mouse wheel setting</source>
        <translation>إعداد عجلة الفأرة</translation>
    </message>
    <message>
        <source>Page turn</source>
        <translation>تقليب الصفحات</translation>
    </message>
    <message>
        <source>Zoom in/out</source>
        <translation>التكبير/التصغير</translation>
    </message>
    <message>
        <source>Zoom step</source>
        <translation>خطوة التكبير</translation>
    </message>
    <message>
        <source>Reaching the last/first image:</source>
        <translation>عند الوصول إلى الصورة الأخيرة/الأولى:</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>التوقف</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>التكرار من البداية</translation>
    </message>
    <message>
        <source>Folder view</source>
        <translation>عرض المجلد</translation>
    </message>
    <message>
        <source>View option</source>
        <translation>خيار العرض</translation>
    </message>
    <message>
        <source>Folder + Photos</source>
        <translation>المجلدات + الصور</translation>
    </message>
    <message>
        <source>Only Photos</source>
        <translation>الصور فقط</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>ذاكرة التخزين المؤقت</translation>
    </message>
    <message>
        <source>Clear Cache</source>
        <translation>مسح ذاكرة التخزين المؤقت</translation>
    </message>
    <message>
        <source>SettingsBottomWidget</source>
        <translation>SettingsBottomWidget</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Preferences — %1</source>
        <translation>التفضيلات — %1</translation>
    </message>
</context>
<context>
    <name>TransferProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Copying</source>
        <translation>جارٍ النسخ</translation>
    </message>
    <message>
        <source>Moving</source>
        <translation>جارٍ النقل</translation>
    </message>
    <message numerus="yes">
        <source>%n items done (%1)</source>
        <translation>
            <numerusform>اكتمل %n عنصر (%1)</numerusform>
            <numerusform>اكتمل %n عنصر (%1)</numerusform>
            <numerusform>اكتمل %n عنصران (%1)</numerusform>
            <numerusform>اكتملت %n عناصر (%1)</numerusform>
            <numerusform>اكتمل %n عنصرًا (%1)</numerusform>
            <numerusform>اكتمل %n عنصر (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>Copying %1</source>
        <translation>جارٍ نسخ %1</translation>
    </message>
    <message>
        <source>Moving %1</source>
        <translation>جارٍ نقل %1</translation>
    </message>
    <message>
        <source>Stopping once the file in hand is complete…</source>
        <translation>سيتوقف بمجرد اكتمال الملف الحالي…</translation>
    </message>
</context>
<context>
    <name>TreeTransfer</name>
    <message>
        <source>a FIFO (named pipe)</source>
        <translation>أنبوب FIFO (أنبوب مسمّى)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>مقبس</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>جهاز</translation>
    </message>
    <message>
        <source>not a file, folder or link</source>
        <translation>ليس ملفًا ولا مجلدًا ولا رابطًا</translation>
    </message>
    <message>
        <source>The destination folder %1 does not exist.</source>
        <translation>مجلد الوجهة %1 غير موجود.</translation>
    </message>
    <message>
        <source>%1 is already in the folder %2.</source>
        <translation>%1 موجود بالفعل في المجلد %2.</translation>
    </message>
    <message>
        <source>Cannot copy the folder %1 into itself (%2).</source>
        <translation>لا يمكن نسخ المجلد %1 إلى داخل نفسه (%2).</translation>
    </message>
    <message>
        <source>Cannot move the folder %1 into itself (%2).</source>
        <translation>لا يمكن نقل المجلد %1 إلى داخل نفسه (%2).</translation>
    </message>
    <message>
        <source>Cannot copy the folder %1 into %2, which is one of its own subfolders.</source>
        <translation>لا يمكن نسخ المجلد %1 إلى %2، وهو أحد مجلداته الفرعية.</translation>
    </message>
    <message>
        <source>Cannot move the folder %1 into %2, which is one of its own subfolders.</source>
        <translation>لا يمكن نقل المجلد %1 إلى %2، وهو أحد مجلداته الفرعية.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>لا يمكن قراءة %1: %2</translation>
    </message>
    <message>
        <source>%1 is %2, which is never copied; it is left out.</source>
        <translation>%1 هو %2، وهذا النوع لا يُنسخ أبدًا؛ لذا تم تخطيه.</translation>
    </message>
    <message>
        <source>A folder named %1 is already in %2.</source>
        <translation>يوجد بالفعل مجلد باسم %1 في %2.</translation>
    </message>
    <message>
        <source>Not replaced: %1 is already there.</source>
        <translation>لم يُستبدل: %1 موجود هناك بالفعل.</translation>
    </message>
    <message>
        <source>Not copied: the file %1 stands where the folder is to be created.</source>
        <translation>لم يُنسخ: الملف %1 موجود في المكان الذي سيُنشأ فيه المجلد.</translation>
    </message>
    <message>
        <source>Cannot read the folder %1: %2</source>
        <translation>لا يمكن قراءة المجلد %1: %2</translation>
    </message>
    <message>
        <source>Cannot set aside the file %1, which stands where the folder is to be created.</source>
        <translation>لا يمكن إزاحة الملف %1 الموجود في المكان الذي سيُنشأ فيه المجلد.</translation>
    </message>
    <message>
        <source>Could not create the folder %1: %2</source>
        <translation>تعذّر إنشاء المجلد %1: %2</translation>
    </message>
    <message>
        <source>Could not write the folder %1 to the disk.</source>
        <translation>تعذّرت كتابة المجلد %1 على القرص.</translation>
    </message>
    <message>
        <source>The name of %1 is not valid UTF-8; it is left out.</source>
        <translation>اسم %1 ليس ترميز UTF-8 صالحًا؛ لذا تم تخطيه.</translation>
    </message>
    <message>
        <source>The folder %1 could not be given the mode and times of %2: %3</source>
        <translation>تعذّر منح المجلد %1 صلاحيات وأوقات %2: %3</translation>
    </message>
    <message>
        <source>The file that stood where the folder %1 was created is kept as %2.</source>
        <translation>الملف الذي كان في مكان إنشاء المجلد %1 محفوظ باسم %2.</translation>
    </message>
    <message>
        <source>The folder %1 could not be removed after its content was moved: %2</source>
        <translation>تعذّرت إزالة المجلد %1 بعد نقل محتواه: %2</translation>
    </message>
</context>
<context>
    <name>UnsavedEditsQuestion</name>
    <message>
        <source>Unsaved edits</source>
        <translation>تعديلات غير محفوظة</translation>
    </message>
    <message>
        <source>%1 has unsaved edits. Save them before going on?</source>
        <translation>في %1 تعديلات غير محفوظة. هل تريد حفظها قبل المتابعة؟</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>و%n صور أخرى</numerusform>
            <numerusform>و%n صورة أخرى</numerusform>
            <numerusform>و%n صورتان أخريان</numerusform>
            <numerusform>و%n صور أخرى</numerusform>
            <numerusform>و%n صورة أخرى</numerusform>
            <numerusform>و%n صورة أخرى</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pictures have unsaved edits: %1. Save them before going on?</source>
        <translation>
            <numerusform>توجد تعديلات غير محفوظة في %n صورة: %1. هل تريد حفظها قبل المتابعة؟</numerusform>
            <numerusform>توجد تعديلات غير محفوظة في %n صورة: %1. هل تريد حفظها قبل المتابعة؟</numerusform>
            <numerusform>توجد تعديلات غير محفوظة في %n صورتين: %1. هل تريد حفظها قبل المتابعة؟</numerusform>
            <numerusform>توجد تعديلات غير محفوظة في %n صور: %1. هل تريد حفظها قبل المتابعة؟</numerusform>
            <numerusform>توجد تعديلات غير محفوظة في %n صورة: %1. هل تريد حفظها قبل المتابعة؟</numerusform>
            <numerusform>توجد تعديلات غير محفوظة في %n صورة: %1. هل تريد حفظها قبل المتابعة؟</numerusform>
        </translation>
    </message>
    <message>
        <source>Discarded edits are lost.</source>
        <translation>التعديلات التي يتم تجاهلها تُفقد.</translation>
    </message>
</context>
<context>
    <name>UpdateManager</name>
    <message>
        <source>The update&apos;s page %1 is not a web address and is not opened.</source>
        <translation>صفحة التحديث %1 ليست عنوان ويب، ولن تُفتح.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>تحديث</translation>
    </message>
</context>
<context>
    <name>UpdatePrompt</name>
    <message>
        <source>Update</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Version %1 of %2 has been released.</source>
        <translation>صدر الإصدار %1 من %2.</translation>
    </message>
    <message>
        <source>Would you like to download the update now?</source>
        <translation>هل تريد تنزيل التحديث الآن؟</translation>
    </message>
    <message>
        <source>Would you like to open the update&apos;s web page now?</source>
        <translation>هل تريد فتح صفحة ويب التحديث الآن؟</translation>
    </message>
    <message>
        <source>The maker marks this update as required.</source>
        <translation>حدّد المطوّر هذا التحديث على أنه إلزامي.</translation>
    </message>
</context>
<context>
    <name>VideoPlayerInitProxy</name>
    <message>
        <source>Failed to open</source>
        <translation>فشل الفتح</translation>
    </message>
</context>
</TS>
