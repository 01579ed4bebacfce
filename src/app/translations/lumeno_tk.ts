<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>HomePage</source>
        <translation>Ana sayfa</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Destek</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Sürüm: %1</translation>
    </message>
</context>
<context>
    <name>BookmarksItem</name>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Synchronous mode</source>
        <translation>Eşzamanlı mod</translation>
    </message>
    <message>
        <source>Fit In</source>
        <translation>Pencereye Sığdır</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Synchronous mode only supports two images of the same size.</source>
        <translation>Eşzamanlı mod yalnızca aynı boyuttaki iki resmi destekler.</translation>
    </message>
</context>
<context>
    <name>ContextMenu</name>
    <message>
        <source>Rotate Left</source>
        <translation>Sola Döndür</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Sağa Döndür</translation>
    </message>
    <message>
        <source>Flip H</source>
        <translation>Yatay Çevir</translation>
    </message>
    <message>
        <source>Flip V</source>
        <translation>Dikey Çevir</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Kırp</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Yeniden Boyutlandır</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Çöp Kutusuna Taşı</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Folder View</source>
        <translation>Klasör Görünümü</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Klasörde göster</translation>
    </message>
    <message>
        <source>Preference</source>
        <translation>Tercihler</translation>
    </message>
</context>
<context>
    <name>ControlsOverlay</name>
    <message>
        <source>Leave Fullscreen</source>
        <translation>Tam Ekrandan Çık</translation>
    </message>
</context>
<context>
    <name>Core</name>
    <message>
        <source>Comparison mode only supports two static images.</source>
        <translation>Karşılaştırma modu yalnızca iki durağan resmi destekler.</translation>
    </message>
    <message>
        <source>Failed to load images.</source>
        <translation>Resimler yüklenemedi.</translation>
    </message>
    <message>
        <source>Could not open image</source>
        <translation>Resim açılamadı.</translation>
    </message>
    <message>
        <source>the folder&apos;s listing does not take it</source>
        <translation>klasörün listesi onu içermiyor</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 açılamıyor: %2</translation>
    </message>
    <message>
        <source>Could not load folder: </source>
        <translation>Klasör yüklenemedi: </translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>Dosya yüklenemedi.</translation>
    </message>
    <message>
        <source>Last Photo</source>
        <translation>Son Fotoğraf</translation>
    </message>
    <message>
        <source>Could not save file.</source>
        <translation>Dosya kaydedilemedi.</translation>
    </message>
    <message numerus="yes">
        <source>%n pictures have unsaved edits: save or discard some of them first.</source>
        <translation>
            <numerusform>%n resimde kaydedilmemiş düzenlemeler var: önce bazılarını kaydedin veya atın.</numerusform>
        </translation>
    </message>
    <message>
        <source>Can only crop static images</source>
        <translation>Yalnızca durağan resimler kırpılabilir.</translation>
    </message>
    <message>
        <source>File saved.</source>
        <translation>Dosya kaydedildi.</translation>
    </message>
    <message>
        <source>File changed</source>
        <translation>Dosya değişti</translation>
    </message>
    <message>
        <source>%1 was changed by another program after it was opened. Overwrite it with the edited picture?</source>
        <translation>%1, açıldıktan sonra başka bir program tarafından değiştirildi. Düzenlenen resim dosyanın üzerine yazılsın mı?</translation>
    </message>
    <message>
        <source>File removed.</source>
        <translation>Dosya kaldırıldı.</translation>
    </message>
    <message>
        <source>Move to trash</source>
        <translation>Çöp kutusuna taşı</translation>
    </message>
    <message>
        <source>Move item(s) to trash?</source>
        <translation>Öge(ler) çöp kutusuna taşınsın mı?</translation>
    </message>
    <message>
        <source>Moved to trash.</source>
        <translation>Çöp kutusuna taşındı.</translation>
    </message>
    <message>
        <source>File copied.</source>
        <translation>Dosya kopyalandı.</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Dosya zaten var.</translation>
    </message>
    <message>
        <source>Destination file exists. Overwrite?</source>
        <translation>Hedef dosya zaten var. Üzerine yazılsın mı?</translation>
    </message>
    <message>
        <source>File moved.</source>
        <translation>Dosya taşındı.</translation>
    </message>
    <message>
        <source>File Copied</source>
        <translation>Dosya kopyalandı.</translation>
    </message>
    <message>
        <source>Could not show %1 in its folder.</source>
        <translation>%1, bulunduğu klasörde gösterilemedi.</translation>
    </message>
    <message>
        <source>Could not open the folder %1.</source>
        <translation>%1 klasörü açılamadı.</translation>
    </message>
    <message>
        <source>Can only print static images</source>
        <translation>Yalnızca durağan resimler yazdırılabilir.</translation>
    </message>
    <message>
        <source>its type is unknown, and it is not a picture, a video or a PDF document</source>
        <translation>türü bilinmiyor ve bir resim, video ya da PDF belgesi değil</translation>
    </message>
    <message>
        <source>files of this type (%1) are not supported</source>
        <translation>bu türdeki dosyalar (%1) desteklenmiyor</translation>
    </message>
    <message>
        <source>left in place, as its file system has no safe trash</source>
        <translation>yerinde bırakıldı, çünkü dosya sisteminde güvenli bir çöp kutusu yok</translation>
    </message>
    <message>
        <source>No trash folder that only you can reach exists on the file system of these items:</source>
        <translation>Bu öğelerin dosya sisteminde yalnızca sizin erişebileceğiniz bir çöp kutusu klasörü yok:</translation>
    </message>
    <message>
        <source>Delete permanently instead? This cannot be undone.</source>
        <translation>Bunun yerine kalıcı olarak silinsin mi? Bu işlem geri alınamaz.</translation>
    </message>
    <message>
        <source>No safe trash</source>
        <translation>Güvenli çöp kutusu yok</translation>
    </message>
    <message>
        <source>Shuffle mode: OFF</source>
        <translation>Karışık sıra: KAPALI</translation>
    </message>
    <message>
        <source>Shuffle mode: ON</source>
        <translation>Karışık sıra: AÇIK</translation>
    </message>
    <message>
        <source>Slideshow: OFF</source>
        <translation>Slayt gösterisi: KAPALI</translation>
    </message>
    <message>
        <source>Slideshow: ON</source>
        <translation>Slayt gösterisi: AÇIK</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>ve %n tane daha</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete item permanently?</source>
        <translation>Öğe kalıcı olarak silinsin mi?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items permanently?</source>
        <translation>
            <numerusform>%n öğe kalıcı olarak silinsin mi?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete permanently</source>
        <translation>Kalıcı olarak sil</translation>
    </message>
    <message numerus="yes">
        <source>Removed: %n files</source>
        <translation>
            <numerusform>Kaldırılan: %n dosya</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved to trash: %n files</source>
        <translation>
            <numerusform>Çöp kutusuna taşınan: %n dosya</numerusform>
        </translation>
    </message>
    <message>
        <source>Overwrite file?</source>
        <translation>Dosyanın üzerine yazılsın mı?</translation>
    </message>
    <message numerus="yes">
        <source>Moved: %n items</source>
        <translation>
            <numerusform>Taşınan: %n öğe</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copied: %n items</source>
        <translation>
            <numerusform>Kopyalanan: %n öğe</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (cancelled)</source>
        <translation>%1 (iptal edildi)</translation>
    </message>
    <message>
        <source>Cannot open %1: its name is not valid UTF-8</source>
        <translation>%1 açılamıyor: adı geçerli bir UTF-8 değil</translation>
    </message>
    <message>
        <source>Cannot edit %1: the file could not be read as a picture.</source>
        <translation>%1 düzenlenemiyor: dosya bir resim olarak okunamadı.</translation>
    </message>
    <message>
        <source>Can only rotate static images</source>
        <translation>Yalnızca durağan resimler döndürülebilir.</translation>
    </message>
    <message>
        <source>Can only flip static images</source>
        <translation>Yalnızca durağan resimler çevrilebilir.</translation>
    </message>
    <message>
        <source>Can only resize static images</source>
        <translation>Yalnızca durağan resimler yeniden boyutlandırılabilir.</translation>
    </message>
    <message>
        <source>the file no longer exists</source>
        <translation>dosya artık yok</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>dosya okunamıyor</translation>
    </message>
    <message>
        <source>the picture is too large to open</source>
        <translation>resim açılamayacak kadar büyük</translation>
    </message>
    <message>
        <source>its contents could not be decoded</source>
        <translation>içeriği çözülemedi</translation>
    </message>
    <message>
        <source>%1 is damaged: only part of the picture could be read.</source>
        <translation>%1 hasarlı: resmin yalnızca bir kısmı okunabildi.</translation>
    </message>
    <message>
        <source>Cannot edit %1: the file is damaged.</source>
        <translation>%1 düzenlenemiyor: dosya hasarlı.</translation>
    </message>
    <message>
        <source>Nothing to save: the file could not be read whole.</source>
        <translation>Kaydedilecek bir şey yok: dosyanın tamamı okunamadı.</translation>
    </message>
    <message>
        <source>Cannot resize to %1 x %2: the picture would be larger than %3.</source>
        <translation>%1 x %2 boyutuna getirilemiyor: resim %3 sınırını aşar.</translation>
    </message>
    <message>
        <source>The picture was encoded again.</source>
        <translation>Resim yeniden kodlandı.</translation>
    </message>
    <message>
        <source>Metadata not carried over.</source>
        <translation>Meta veriler aktarılmadı.</translation>
    </message>
    <message>
        <source>Metadata not carried over: %1.</source>
        <translation>Aktarılmayan meta veriler: %1.</translation>
    </message>
    <message>
        <source>Metadata copied unchanged, as it could not be read: %1.</source>
        <translation>Okunamadığı için değiştirilmeden kopyalanan meta veriler: %1.</translation>
    </message>
    <message>
        <source>comment</source>
        <translation>yorum</translation>
    </message>
    <message>
        <source>colour profile</source>
        <translation>renk profili</translation>
    </message>
    <message>
        <source>Cannot save %1: the orientation in its EXIF data cannot be brought up to date.</source>
        <translation>%1 kaydedilemiyor: EXIF verilerindeki yön güncellenemiyor.</translation>
    </message>
    <message>
        <source>Could not open %1.</source>
        <translation>%1 açılamadı.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 mevcut değil.</translation>
    </message>
    <message>
        <source>Kept unchanged: %1.</source>
        <translation>Değiştirilmeden korundu: %1.</translation>
    </message>
    <message>
        <source>Left out: %1.</source>
        <translation>Dışarıda bırakıldı: %1.</translation>
    </message>
    <message>
        <source>data made for the picture before the edit</source>
        <translation>düzenlemeden önceki resim için oluşturulan veriler</translation>
    </message>
    <message>
        <source>the motion video</source>
        <translation>hareketli video</translation>
    </message>
    <message>
        <source>the preview</source>
        <translation>önizleme</translation>
    </message>
    <message>
        <source>the gain map</source>
        <translation>kazanç haritası</translation>
    </message>
    <message>
        <source>the other views</source>
        <translation>diğer görünümler</translation>
    </message>
    <message>
        <source>the other pictures</source>
        <translation>diğer resimler</translation>
    </message>
    <message>
        <source>the picture index</source>
        <translation>resim dizini</translation>
    </message>
    <message>
        <source>data after the picture</source>
        <translation>resimden sonraki veriler</translation>
    </message>
    <message>
        <source>Cannot save %1: the orientation in its EXIF and XMP data cannot be brought up to date.</source>
        <translation>%1 kaydedilemiyor: EXIF ve XMP verilerindeki yön güncellenemiyor.</translation>
    </message>
    <message>
        <source>Cannot save %1: the orientation in its XMP data cannot be brought up to date.</source>
        <translation>%1 kaydedilemiyor: XMP verilerindeki yön güncellenemiyor.</translation>
    </message>
    <message>
        <source>A save that was interrupted left a copy of the file it was saving: %1</source>
        <translation>Yarıda kesilen bir kaydetme işlemi, kaydedilmekte olan dosyanın bir kopyasını bıraktı: %1</translation>
    </message>
    <message>
        <source>Saves that were interrupted left copies of the files they were saving: %1</source>
        <translation>Yarıda kesilen kaydetme işlemleri, kaydedilmekte olan dosyaların kopyalarını bıraktı: %1</translation>
    </message>
    <message>
        <source>Cannot save %1: files in the %2 format cannot be written. Choose another format, such as JPEG or PNG.</source>
        <translation>%1 kaydedilemiyor: %2 biçimindeki dosyalar yazılamıyor. JPEG veya PNG gibi başka bir biçim seçin.</translation>
    </message>
    <message>
        <source>Not kept in the new format: %1.</source>
        <translation>Yeni biçimde korunmadı: %1.</translation>
    </message>
    <message>
        <source>thumbnail</source>
        <translation>küçük resim</translation>
    </message>
    <message>
        <source>georeferencing</source>
        <translation>coğrafi referans</translation>
    </message>
    <message>
        <source>significant bits</source>
        <translation>anlamlı bitler</translation>
    </message>
    <message>
        <source>background colour</source>
        <translation>arka plan rengi</translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <translation>
            <numerusform>%n sayfa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n icon sizes</source>
        <translation>
            <numerusform>%n simge boyutu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n images</source>
        <translation>
            <numerusform>%n görüntü</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bits per sample</source>
        <translation>
            <numerusform>örnek başına %n bit</numerusform>
        </translation>
    </message>
    <message>
        <source>CMYK colours</source>
        <translation>CMYK renkleri</translation>
    </message>
    <message>
        <source>transparency</source>
        <translation>saydamlık</translation>
    </message>
    <message>
        <source>its own compression</source>
        <translation>kendi sıkıştırması</translation>
    </message>
    <message>
        <source>Cannot save %1: it holds %2, which cannot be written back in its format. Save As can write a copy in another format.</source>
        <translation>%1 kaydedilemiyor: %2 içeriyor ve bu, kendi biçiminde geri yazılamıyor. Farklı Kaydet, başka bir biçimde kopya yazabilir.</translation>
    </message>
    <message>
        <source>Cannot save %1: the file is too large to be read back whole, and what it holds beside its picture could not be kept. Save As can write a copy in another format.</source>
        <translation>%1 kaydedilemiyor: dosya bütünüyle geri okunamayacak kadar büyük ve resminin yanında içerdikleri korunamadı. Farklı Kaydet, başka bir biçimde kopya yazabilir.</translation>
    </message>
    <message>
        <source>Cannot save %1: the XMP data that points at what follows the picture would grow past the 64 KB a JPEG segment holds.</source>
        <translation>%1 kaydedilemiyor: resmin ardından gelenleri gösteren XMP verileri, bir JPEG segmentinin alabildiği 64 KB&apos;ı aşacak.</translation>
    </message>
    <message>
        <source>Could not save %1: the disk is full.</source>
        <translation>%1 kaydedilemedi: disk dolu.</translation>
    </message>
    <message>
        <source>Could not save %1: the file would be larger than its disk or the system allows.</source>
        <translation>%1 kaydedilemedi: dosya, diskinin veya sistemin izin verdiğinden büyük olurdu.</translation>
    </message>
    <message>
        <source>Could not save %1: its folder is read-only.</source>
        <translation>%1 kaydedilemedi: klasörü salt okunur.</translation>
    </message>
    <message>
        <source>Could not save %1: you are not permitted to change it.</source>
        <translation>%1 kaydedilemedi: dosyayı değiştirme izniniz yok.</translation>
    </message>
    <message>
        <source>Could not save %1: it is not a regular file.</source>
        <translation>%1 kaydedilemedi: normal bir dosya değil.</translation>
    </message>
    <message>
        <source>Could not save %1: its name has no suffix to say which format to write.</source>
        <translation>%1 kaydedilemedi: adında hangi biçimde yazılacağını belirten bir uzantı yok.</translation>
    </message>
    <message>
        <source>Could not save %1: pictures cannot be written as %2.</source>
        <translation>%1 kaydedilemedi: resimler %2 olarak yazılamaz.</translation>
    </message>
    <message>
        <source>What %1 held could not be put back; it is kept in %2.</source>
        <translation>%1 dosyasının içeriği geri yüklenemedi; %2 içinde saklanıyor.</translation>
    </message>
    <message>
        <source>a palette of colours</source>
        <translation>bir renk paleti</translation>
    </message>
    <message numerus="yes">
        <source>%n frames</source>
        <translation>
            <numerusform>%n kare</numerusform>
        </translation>
    </message>
    <message>
        <source>the chunk %1</source>
        <translation>%1 öbeği</translation>
    </message>
    <message>
        <source>the box %1</source>
        <translation>%1 kutusu</translation>
    </message>
    <message>
        <source>the item %1</source>
        <translation>%1 öğesi</translation>
    </message>
    <message>
        <source>the tag %1</source>
        <translation>%1 etiketi</translation>
    </message>
    <message>
        <source>Cannot save %1: the written file did not read back as the picture. The file is left as it was.</source>
        <translation>%1 kaydedilemiyor: yazılan dosya geri okunduğunda resimle aynı çıkmadı. Dosya olduğu gibi bırakıldı.</translation>
    </message>
    <message>
        <source>Cannot save %1: page %2 cannot be read.</source>
        <translation>%1 kaydedilemiyor: %2. sayfa okunamıyor.</translation>
    </message>
    <message>
        <source>Cannot save %1: image %2 cannot be read.</source>
        <translation>%1 kaydedilemiyor: %2. görüntü okunamıyor.</translation>
    </message>
    <message>
        <source>Cannot save %1: the cursor&apos;s hotspot cannot be placed after a rescale.</source>
        <translation>%1 kaydedilemiyor: yeniden boyutlandırmadan sonra imlecin etkin noktası yerleştirilemez.</translation>
    </message>
    <message>
        <source>Cannot save %1: the picture cannot be turned without loss.</source>
        <translation>%1 kaydedilemiyor: resim kayıpsız döndürülemiyor.</translation>
    </message>
    <message>
        <source>Cannot save %1: the picture cannot be turned without loss (%2).</source>
        <translation>%1 kaydedilemiyor: resim kayıpsız döndürülemiyor (%2).</translation>
    </message>
    <message>
        <source>Cannot save %1: the picture could not be encoded as %2.</source>
        <translation>%1 kaydedilemiyor: resim %2 olarak kodlanamadı.</translation>
    </message>
    <message>
        <source>Cannot save %1: page %2 cannot be copied.</source>
        <translation>%1 kaydedilemiyor: %2. sayfa kopyalanamıyor.</translation>
    </message>
    <message>
        <source>A save or copy that was interrupted left an unfinished file beside the one it was writing: %1</source>
        <translation>Yarıda kesilen bir kaydetme veya kopyalama işlemi, yazmakta olduğu dosyanın yanında tamamlanmamış bir dosya bıraktı: %1</translation>
    </message>
    <message>
        <source>Saves or copies that were interrupted left unfinished files beside the ones they were writing: %1</source>
        <translation>Yarıda kesilen kaydetme veya kopyalama işlemleri, yazmakta oldukları dosyaların yanında tamamlanmamış dosyalar bıraktı: %1</translation>
    </message>
    <message>
        <source>Could not save %1: every name for the copy a save keeps beside it is taken.</source>
        <translation>%1 kaydedilemedi: Kaydetmenin yanında tuttuğu kopya için kullanılabilecek tüm adlar dolu.</translation>
    </message>
    <message>
        <source>%1 was replaced by a link to %2 after it was opened. Overwrite %2 with the edited picture?</source>
        <translation>%1, açıldıktan sonra %2 dosyasına giden bir bağlantıyla değiştirildi. %2 düzenlenen resimle üzerine yazılsın mı?</translation>
    </message>
    <message>
        <source>Could not save %1: another program changed what stands there while it was being saved.</source>
        <translation>%1 kaydedilemedi: Kaydedilirken başka bir program orada bulunanı değiştirdi.</translation>
    </message>
    <message>
        <source>Cannot save %1: its icon entry %2 cannot be written back.</source>
        <translation>%1 kaydedilemiyor: %2 simge girdisi geri yazılamaz.</translation>
    </message>
    <message>
        <source>Cannot save %1: the sizes of an Apple icon are fixed by their types, and a crop or a rescale changes them.</source>
        <translation>%1 kaydedilemiyor: bir Apple simgesinin boyutları türlerine göre sabittir ve kırpma ya da yeniden boyutlandırma bunları değiştirir.</translation>
    </message>
    <message>
        <source>Cannot save %1: the pointers to what follows the picture cannot be written anew.</source>
        <translation>%1 kaydedilemiyor: resmin ardından gelenleri gösteren işaretçiler yeniden yazılamıyor.</translation>
    </message>
</context>
<context>
    <name>CropPanel</name>
    <message>
        <source>Crop</source>
        <translation>Kırp</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Seçim</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Genişlik</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Yükseklik</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>En Boy Oranı</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Serbest</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Özel</translation>
    </message>
    <message>
        <source>Current Image</source>
        <translation>Geçerli Resim</translation>
    </message>
    <message>
        <source>This Screen</source>
        <translation>Bu Ekran</translation>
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
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>DownloadWindow</name>
    <message>
        <source>Updater</source>
        <translation>Güncelleyici</translation>
    </message>
    <message>
        <source>Downloading updates</source>
        <translation>Güncellemeler indiriliyor</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Update downloaded</source>
        <translation>Güncelleme indirildi</translation>
    </message>
    <message>
        <source>The package of version %1 has been downloaded to
%2</source>
        <translation>%1 sürümünün paketi şuraya indirildi:
%2</translation>
    </message>
    <message>
        <source>It has not been opened or run. Install it the way your system installs packages, once you have checked where it came from.</source>
        <translation>Paket açılmadı ve çalıştırılmadı. Nereden geldiğini kontrol ettikten sonra, sisteminizin paketleri kurduğu şekilde kurun.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Time remaining</source>
        <translation>Kalan süre</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>bilinmiyor</translation>
    </message>
    <message>
        <source>about one hour</source>
        <translation>yaklaşık bir saat</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 dakika</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 saniye</translation>
    </message>
    <message>
        <source>Time Remaining</source>
        <translation>Kalan süre</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the download?</source>
        <translation>İndirmeyi iptal etmek istediğinizden emin misiniz?</translation>
    </message>
    <message numerus="yes">
        <source>about %n hours</source>
        <translation>
            <numerusform>yaklaşık %n saat</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n dakika</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n saniye</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileActions</name>
    <message>
        <source>Operation completed successfully.</source>
        <translation>İşlem başarıyla tamamlandı.</translation>
    </message>
    <message>
        <source>Destination file exists.</source>
        <translation>Hedef dosya zaten var.</translation>
    </message>
    <message>
        <source>Source file is not writable.</source>
        <translation>Kaynak dosyaya yazılamıyor.</translation>
    </message>
    <message>
        <source>Destination is not writable.</source>
        <translation>Hedefe yazılamıyor.</translation>
    </message>
    <message>
        <source>Source file does not exist.</source>
        <translation>Kaynak dosya yok.</translation>
    </message>
    <message>
        <source>Destination does not exist.</source>
        <translation>Hedef yok.</translation>
    </message>
    <message>
        <source>Directory is not empty.</source>
        <translation>Klasör boş değil.</translation>
    </message>
    <message>
        <source>Nothing to do.</source>
        <translation>Yapılacak bir şey yok.</translation>
    </message>
    <message>
        <source>Other error.</source>
        <translation>Başka bir hata.</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>JPEG Image</source>
        <translation>JPEG resmi</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>PNG resmi</translation>
    </message>
    <message>
        <source>Windows BMP image</source>
        <translation>Windows BMP resmi</translation>
    </message>
    <message>
        <source>GIF Image</source>
        <translation>GIF resmi</translation>
    </message>
    <message>
        <source>All Images</source>
        <translation>Tüm resimler</translation>
    </message>
    <message>
        <source>%1 image</source>
        <translation>%1 resmi</translation>
    </message>
</context>
<context>
    <name>FileReplaceDialog</name>
    <message>
        <source>Dialog</source>
        <translation>İletişim Kutusu</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Kaynak:</translation>
    </message>
    <message>
        <source>&gt;&gt;&gt;</source>
        <translation>&gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Hedef:</translation>
    </message>
    <message>
        <source>Apply to all</source>
        <translation>Tümüne uygula</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>File already exists</source>
        <translation>Dosya zaten var</translation>
    </message>
    <message>
        <source>Directory already exists</source>
        <translation>Klasör zaten var</translation>
    </message>
    <message>
        <source>Destination already exists</source>
        <translation>Hedef zaten var</translation>
    </message>
    <message>
        <source>Replace destination file?</source>
        <translation>Hedef dosya değiştirilsin mi?</translation>
    </message>
    <message>
        <source>Merge directories?</source>
        <translation>Klasörler birleştirilsin mi?</translation>
    </message>
    <message>
        <source>There is a file with that name. Replace?</source>
        <translation>Bu adda bir dosya var. Değiştirilsin mi?</translation>
    </message>
    <message>
        <source>There is a folder with that name. Replace?</source>
        <translation>Bu adda bir klasör var. Değiştirilsin mi?</translation>
    </message>
</context>
<context>
    <name>FolderView</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>FAVORITES</source>
        <translation>SIK KULLANILANLAR</translation>
    </message>
    <message>
        <source>COMPUTER</source>
        <translation>BİLGİSAYAR</translation>
    </message>
    <message>
        <source>[path]</source>
        <translation>yol</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Git</translation>
    </message>
    <message>
        <source>Please input directory path</source>
        <translation>Lütfen klasör yolunu girin</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Yenile</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Karşılaştır</translation>
    </message>
    <message>
        <source>Slideshow</source>
        <translation>Slayt Gösterisi</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Ev Klasörü</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder.</source>
        <translation>&quot;%1&quot; bir klasör değil.</translation>
    </message>
    <message>
        <source>There is no folder &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; adında bir klasör yok.</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Klasör Seç</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Yukarı</translation>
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
        <translation>Açık dosya yok.</translation>
    </message>
</context>
<context>
    <name>IQGuideDialog</name>
    <message>
        <source>IDS_AC_CLOSE</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>IDS_AC_DONTSHOWAGAIN</source>
        <translation>Bir daha gösterme</translation>
    </message>
</context>
<context>
    <name>ImageInfoOverlay</name>
    <message>
        <source>Information</source>
        <translation>Bilgi</translation>
    </message>
</context>
<context>
    <name>MW</name>
    <message>
        <source>IDS_FILE</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>IDS_SAVEAS</source>
        <translation>Farklı Kaydet...</translation>
    </message>
    <message>
        <source>IDS_EDIT</source>
        <translation>Düzen</translation>
    </message>
    <message>
        <source>IDS_VIEW</source>
        <translation>Görünüm</translation>
    </message>
    <message>
        <source>IDS_MENU_FITIN</source>
        <translation>Pencereye Sığdır</translation>
    </message>
    <message>
        <source>IDS_MENU_ACTUALSIZE</source>
        <translation>Gerçek Boyut</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMIN</source>
        <translation>Yakınlaştır</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>Uzaklaştır</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Çevrimiçi Yardım</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Sıkça Sorulan Sorular</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Müşteri Hizmetleriyle İletişime Geç</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Yazdır</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Tercihler</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Çık</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Sola Döndür</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Sağa Döndür</translation>
    </message>
    <message>
        <source>Filp H</source>
        <translation>Yatay Çevir</translation>
    </message>
    <message>
        <source>Filp V</source>
        <translation>Dikey Çevir</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Kırp</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sırala</translation>
    </message>
    <message>
        <source>By Name</source>
        <translation>Ada Göre</translation>
    </message>
    <message>
        <source>By Name (DESC)</source>
        <translation>Ada Göre (Azalan)</translation>
    </message>
    <message>
        <source>By Size</source>
        <translation>Boyuta Göre</translation>
    </message>
    <message>
        <source>By Size (DESC)</source>
        <translation>Boyuta Göre (Azalan)</translation>
    </message>
    <message>
        <source>By Time</source>
        <translation>Zamana Göre</translation>
    </message>
    <message>
        <source>By Time (DESC)</source>
        <translation>Zamana Göre (Azalan)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Tam Ekran</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation>Dil başarıyla değiştirildi, lütfen uygulamayı yeniden başlatın.</translation>
    </message>
    <message>
        <source>Zoom lock: ON</source>
        <translation>Yakınlaştırma kilidi: AÇIK</translation>
    </message>
    <message>
        <source>Zoom lock: OFF</source>
        <translation>Yakınlaştırma kilidi: KAPALI</translation>
    </message>
    <message>
        <source>First Photo</source>
        <translation>İlk Fotoğraf</translation>
    </message>
    <message>
        <source>Last Photo</source>
        <translation>Son Fotoğraf</translation>
    </message>
    <message>
        <source>Open image</source>
        <translation>Resim aç</translation>
    </message>
    <message>
        <source>No file opened</source>
        <translation>Açık dosya yok.</translation>
    </message>
    <message>
        <source>View lock: ON</source>
        <translation>Görünüm kilidi: AÇIK</translation>
    </message>
    <message>
        <source>View lock: OFF</source>
        <translation>Görünüm kilidi: KAPALI</translation>
    </message>
    <message>
        <source>Filter: nearest</source>
        <translation>Filtre: en yakın komşu</translation>
    </message>
    <message>
        <source>Filter: bilinear</source>
        <translation>Filtre: çift doğrusal</translation>
    </message>
    <message>
        <source>slideshow</source>
        <translation>slayt gösterisi</translation>
    </message>
    <message>
        <source>shuffle</source>
        <translation>karışık</translation>
    </message>
    <message>
        <source>zoom lock</source>
        <translation>yakınlaştırma kilidi</translation>
    </message>
    <message>
        <source>view lock</source>
        <translation>görünüm kilidi</translation>
    </message>
</context>
<context>
    <name>MainPanel</name>
    <message>
        <source>Move to Trash</source>
        <translation>Çöp Kutusuna Taşı</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Kırp</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Folder View</source>
        <translation>Klasör Görünümü</translation>
    </message>
    <message>
        <source>Fit In</source>
        <translation>Pencereye Sığdır</translation>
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
        <translation>%1 klasörü oluşturulamıyor.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created: %2</source>
        <translation>%1 klasörü oluşturulamıyor: %2</translation>
    </message>
    <message>
        <source>The folder %1 cannot be used: %2</source>
        <translation>%1 klasörü kullanılamıyor: %2</translation>
    </message>
    <message>
        <source>The folder %1 does not belong to you.</source>
        <translation>%1 klasörü size ait değil.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made private: %2</source>
        <translation>%1 klasörü özel yapılamıyor: %2</translation>
    </message>
    <message>
        <source>The package address %1 is not a secure web address.</source>
        <translation>Paket adresi %1 güvenli bir web adresi değil.</translation>
    </message>
    <message>
        <source>The version of the package cannot be read.</source>
        <translation>Paketin sürümü okunamıyor.</translation>
    </message>
    <message>
        <source>%1 cannot be replaced: %2</source>
        <translation>%1 yenisiyle değiştirilemiyor: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 yazılamıyor: %2</translation>
    </message>
    <message>
        <source>The package cannot be written: %1</source>
        <translation>Paket yazılamıyor: %1</translation>
    </message>
    <message>
        <source>The download failed: %1</source>
        <translation>İndirme başarısız oldu: %1</translation>
    </message>
    <message>
        <source>The download was redirected to %1.</source>
        <translation>İndirme şu adrese yönlendirildi: %1.</translation>
    </message>
    <message>
        <source>The download ended after %1 of %2 bytes.</source>
        <translation>İndirme, %2 baytın %1 baytı alındıktan sonra sona erdi.</translation>
    </message>
    <message>
        <source>The package cannot be named %1: %2</source>
        <translation>Paket %1 olarak adlandırılamıyor: %2</translation>
    </message>
    <message>
        <source>The package is larger than %1.</source>
        <translation>Paketin boyutu %1 sınırını aşıyor.</translation>
    </message>
</context>
<context>
    <name>PathSelectorMenuItem</name>
    <message>
        <source>Select directory</source>
        <translation>Klasör seç</translation>
    </message>
</context>
<context>
    <name>PdfViewer</name>
    <message>
        <source>Password</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Please input your password:</source>
        <translation>Lütfen parolanızı girin:</translation>
    </message>
    <message>
        <source>The password is incorrect.</source>
        <translation>Parola yanlış.</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print image</source>
        <translation>Resmi yazdır</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Önizleme</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>Yazıcı:</translation>
    </message>
    <message>
        <source>&lt;No printers found&gt;</source>
        <translation>&lt;Yazıcı bulunamadı&gt;</translation>
    </message>
    <message>
        <source>Page orientation:</source>
        <translation>Sayfa yönü:</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Dikey</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Yatay</translation>
    </message>
    <message>
        <source>Color mode:</source>
        <translation>Renk modu:</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Gri tonlamalı</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Renkli</translation>
    </message>
    <message>
        <source>Fit to page</source>
        <translation>Sayfaya sığdır</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>PDF Olarak Dışa Aktar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Yazdır</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>%1 yazılamıyor</translation>
    </message>
    <message>
        <source>the printer %1 is not available</source>
        <translation>%1 yazıcısı kullanılamıyor</translation>
    </message>
    <message>
        <source>the job did not finish</source>
        <translation>yazdırma işi tamamlanmadı</translation>
    </message>
    <message>
        <source>no temporary folder: %1</source>
        <translation>geçici klasör yok: %1</translation>
    </message>
    <message>
        <source>Could not print: %1</source>
        <translation>Yazdırılamadı: %1</translation>
    </message>
    <message>
        <source>Choose pdf location</source>
        <translation>PDF konumunu seçin</translation>
    </message>
    <message>
        <source>what it held could not be put back and is kept in %1</source>
        <translation>içeriği geri yüklenemedi ve %1 içinde saklanıyor</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>File name</source>
        <translation>Dosya adı</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Dosya boyutu</translation>
    </message>
    <message>
        <source>File creation</source>
        <translation>Dosya oluşturma</translation>
    </message>
    <message>
        <source>File modification</source>
        <translation>Dosya değiştirme</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>Üretici</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>Pozlama Süresi</translation>
    </message>
    <message>
        <source>F Number</source>
        <translation>F Sayısı</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Flaş</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Odak Uzaklığı</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Dosyayı Kaydet</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Dosya Aç</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <extracomment>An exposure time in seconds, such as 1/250.</extracomment>
        <translation>%1 sn</translation>
    </message>
    <message numerus="yes">
        <source>%n Page(s)</source>
        <translation>
            <numerusform>%n sayfa</numerusform>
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
        <translation>Dosyayı yeniden adlandır</translation>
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
        <translation>Yeniden adlandır</translation>
    </message>
    <message>
        <source>ButtonSetRight</source>
        <translation>ButtonSetRight</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>A file name cannot contain &quot;/&quot;.</source>
        <translation>Dosya adı &quot;/&quot; içeremez.</translation>
    </message>
    <message>
        <source>A file name cannot contain a null character.</source>
        <translation>Dosya adı boş (null) karakter içeremez.</translation>
    </message>
    <message>
        <source>&quot;.&quot; and &quot;..&quot; name folders, not files.</source>
        <translation>&quot;.&quot; ve &quot;..&quot; dosyaların değil, klasörlerin adlarıdır.</translation>
    </message>
    <message>
        <source>The name is too long.</source>
        <translation>Ad çok uzun.</translation>
    </message>
</context>
<context>
    <name>ResizeDialog</name>
    <message>
        <source>Resize</source>
        <translation>Yeniden Boyutlandır</translation>
    </message>
    <message>
        <source>By Percent:</source>
        <translation>Yüzdeye Göre:</translation>
    </message>
    <message>
        <source>By Absolute Size:</source>
        <translation>Mutlak Boyuta Göre:</translation>
    </message>
    <message>
        <source>Percent:</source>
        <translation>Yüzde:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Genişlik:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Yükseklik:</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>En boy oranını koru</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>Filtre:</translation>
    </message>
    <message>
        <source>Nearest</source>
        <translation>En Yakın</translation>
    </message>
    <message>
        <source>Bilinear</source>
        <translation>Çift Doğrusal</translation>
    </message>
    <message>
        <source>Bicubic</source>
        <translation>Çift Kübik</translation>
    </message>
    <message>
        <source>Common sizes:</source>
        <translation>Yaygın boyutlar:</translation>
    </message>
    <message>
        <source>Select:</source>
        <translation>Seç:</translation>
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
        <translation>Masaüstüne sığdır</translation>
    </message>
    <message>
        <source>Fill desktop (expanding)</source>
        <translation>Masaüstünü doldur (büyüterek)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Reset:</source>
        <translation>Sıfırla:</translation>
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
        <translation>Kaydedilmemiş düzenlemeler</translation>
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
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>ButtonSetRight</source>
        <translation>ButtonSetRight</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Farklı kaydet</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Button</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>At</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Supported files</source>
        <translation>Desteklenen dosyalar</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Tercihler</translation>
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
        <translation>Resim görünümü</translation>
    </message>
    <message>
        <source>Mouse wheel setting</source>
        <translation>Fare tekerleği ayarı</translation>
    </message>
    <message>
        <source>Page turn</source>
        <translation>Sayfa çevirme</translation>
    </message>
    <message>
        <source>Zoom in/out</source>
        <translation>Yakınlaştır/uzaklaştır</translation>
    </message>
    <message>
        <source>Zoom step</source>
        <translation>Yakınlaştırma adımı</translation>
    </message>
    <message>
        <source>Reaching the last/first image:</source>
        <translation>Son/ilk resme ulaşıldığında:</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Dur</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Başa dön</translation>
    </message>
    <message>
        <source>Folder view</source>
        <translation>Klasör görünümü</translation>
    </message>
    <message>
        <source>View option</source>
        <translation>Görünüm seçeneği</translation>
    </message>
    <message>
        <source>Folder + Photos</source>
        <translation>Klasör + Fotoğraflar</translation>
    </message>
    <message>
        <source>Only Photos</source>
        <translation>Yalnızca Fotoğraflar</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>Önbellek</translation>
    </message>
    <message>
        <source>Clear Cache</source>
        <translation>Önbelleği Temizle</translation>
    </message>
    <message>
        <source>SettingsBottomWidget</source>
        <translation>SettingsBottomWidget</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Preferences — %1</source>
        <translation>Tercihler — %1</translation>
    </message>
</context>
<context>
    <name>TransferProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Copying</source>
        <translation>Kopyalanıyor</translation>
    </message>
    <message>
        <source>Moving</source>
        <translation>Taşınıyor</translation>
    </message>
    <message numerus="yes">
        <source>%n items done (%1)</source>
        <translation>
            <numerusform>%n öğe tamamlandı (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>Copying %1</source>
        <translation>%1 kopyalanıyor</translation>
    </message>
    <message>
        <source>Moving %1</source>
        <translation>%1 taşınıyor</translation>
    </message>
    <message>
        <source>Stopping once the file in hand is complete…</source>
        <translation>Geçerli dosya tamamlanınca durdurulacak…</translation>
    </message>
</context>
<context>
    <name>TreeTransfer</name>
    <message>
        <source>a FIFO (named pipe)</source>
        <translation>bir FIFO (adlandırılmış kanal)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>bir soket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>bir aygıt</translation>
    </message>
    <message>
        <source>not a file, folder or link</source>
        <translation>dosya, klasör ya da bağlantı değil</translation>
    </message>
    <message>
        <source>The destination folder %1 does not exist.</source>
        <translation>Hedef klasör %1 mevcut değil.</translation>
    </message>
    <message>
        <source>%1 is already in the folder %2.</source>
        <translation>%1 zaten %2 klasöründe.</translation>
    </message>
    <message>
        <source>Cannot copy the folder %1 into itself (%2).</source>
        <translation>%1 klasörü kendi içine kopyalanamaz (%2).</translation>
    </message>
    <message>
        <source>Cannot move the folder %1 into itself (%2).</source>
        <translation>%1 klasörü kendi içine taşınamaz (%2).</translation>
    </message>
    <message>
        <source>Cannot copy the folder %1 into %2, which is one of its own subfolders.</source>
        <translation>%1 klasörü, kendi alt klasörlerinden biri olan %2 içine kopyalanamaz.</translation>
    </message>
    <message>
        <source>Cannot move the folder %1 into %2, which is one of its own subfolders.</source>
        <translation>%1 klasörü, kendi alt klasörlerinden biri olan %2 içine taşınamaz.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 okunamıyor: %2</translation>
    </message>
    <message>
        <source>%1 is %2, which is never copied; it is left out.</source>
        <translation>%1 öğesi %2; bu tür öğeler hiçbir zaman kopyalanmaz, atlanıyor.</translation>
    </message>
    <message>
        <source>A folder named %1 is already in %2.</source>
        <translation>%2 içinde %1 adında bir klasör zaten var.</translation>
    </message>
    <message>
        <source>Not replaced: %1 is already there.</source>
        <translation>Değiştirilmedi: %1 zaten orada.</translation>
    </message>
    <message>
        <source>Not copied: the file %1 stands where the folder is to be created.</source>
        <translation>Kopyalanmadı: %1 dosyası, klasörün oluşturulacağı yerde duruyor.</translation>
    </message>
    <message>
        <source>Cannot read the folder %1: %2</source>
        <translation>%1 klasörü okunamıyor: %2</translation>
    </message>
    <message>
        <source>Cannot set aside the file %1, which stands where the folder is to be created.</source>
        <translation>Klasörün oluşturulacağı yerde duran %1 dosyası kenara alınamıyor.</translation>
    </message>
    <message>
        <source>Could not create the folder %1: %2</source>
        <translation>%1 klasörü oluşturulamadı: %2</translation>
    </message>
    <message>
        <source>Could not write the folder %1 to the disk.</source>
        <translation>%1 klasörü diske yazılamadı.</translation>
    </message>
    <message>
        <source>The name of %1 is not valid UTF-8; it is left out.</source>
        <translation>%1 adı geçerli bir UTF-8 değil; atlanıyor.</translation>
    </message>
    <message>
        <source>The folder %1 could not be given the mode and times of %2: %3</source>
        <translation>%1 klasörüne %2 öğesinin izinleri ve zamanları verilemedi: %3</translation>
    </message>
    <message>
        <source>The file that stood where the folder %1 was created is kept as %2.</source>
        <translation>%1 klasörünün oluşturulduğu yerde duran dosya %2 olarak saklandı.</translation>
    </message>
    <message>
        <source>The folder %1 could not be removed after its content was moved: %2</source>
        <translation>%1 klasörü, içeriği taşındıktan sonra kaldırılamadı: %2</translation>
    </message>
</context>
<context>
    <name>UnsavedEditsQuestion</name>
    <message>
        <source>Unsaved edits</source>
        <translation>Kaydedilmemiş düzenlemeler</translation>
    </message>
    <message>
        <source>%1 has unsaved edits. Save them before going on?</source>
        <translation>%1 öğesinde kaydedilmemiş düzenlemeler var. Devam etmeden önce kaydedilsin mi?</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>ve %n tane daha</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pictures have unsaved edits: %1. Save them before going on?</source>
        <translation>
            <numerusform>%n resimde kaydedilmemiş düzenlemeler var: %1. Devam etmeden önce kaydedilsin mi?</numerusform>
        </translation>
    </message>
    <message>
        <source>Discarded edits are lost.</source>
        <translation>Atılan düzenlemeler kaybolur.</translation>
    </message>
</context>
<context>
    <name>UpdateManager</name>
    <message>
        <source>The update&apos;s page %1 is not a web address and is not opened.</source>
        <translation>Güncelleme sayfası %1 bir web adresi değil, bu yüzden açılmıyor.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Güncelleme</translation>
    </message>
</context>
<context>
    <name>UpdatePrompt</name>
    <message>
        <source>Update</source>
        <translation>Güncelleme</translation>
    </message>
    <message>
        <source>Version %1 of %2 has been released.</source>
        <translation>%2 için %1 sürümü yayımlandı.</translation>
    </message>
    <message>
        <source>Would you like to download the update now?</source>
        <translation>Güncellemeyi şimdi indirmek ister misiniz?</translation>
    </message>
    <message>
        <source>Would you like to open the update&apos;s web page now?</source>
        <translation>Güncellemenin web sayfasını şimdi açmak ister misiniz?</translation>
    </message>
    <message>
        <source>The maker marks this update as required.</source>
        <translation>Yayıncı bu güncellemeyi zorunlu olarak işaretledi.</translation>
    </message>
</context>
<context>
    <name>VideoPlayerInitProxy</name>
    <message>
        <source>Failed to open</source>
        <translation>Açılamadı</translation>
    </message>
</context>
</TS>
