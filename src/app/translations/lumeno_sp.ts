<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>HomePage</source>
        <translation>Página web</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Asistencia</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versión: %1</translation>
    </message>
</context>
<context>
    <name>BookmarksItem</name>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Synchronous mode</source>
        <translation>Modo sincronizado</translation>
    </message>
    <message>
        <source>Fit In</source>
        <translation>Ajustar a la ventana</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Synchronous mode only supports two images of the same size.</source>
        <translation>El modo sincronizado solo admite dos imágenes del mismo tamaño.</translation>
    </message>
</context>
<context>
    <name>ContextMenu</name>
    <message>
        <source>Rotate Left</source>
        <translation>Girar a la izquierda</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Girar a la derecha</translation>
    </message>
    <message>
        <source>Flip H</source>
        <translation>Voltear horizontalmente</translation>
    </message>
    <message>
        <source>Flip V</source>
        <translation>Voltear verticalmente</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Cambiar tamaño</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mover a la papelera</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Folder View</source>
        <translation>Vista de carpeta</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Mostrar en la carpeta</translation>
    </message>
    <message>
        <source>Preference</source>
        <translation>Preferencias</translation>
    </message>
</context>
<context>
    <name>ControlsOverlay</name>
    <message>
        <source>Leave Fullscreen</source>
        <translation>Salir de pantalla completa</translation>
    </message>
</context>
<context>
    <name>Core</name>
    <message>
        <source>Comparison mode only supports two static images.</source>
        <translation>El modo de comparación solo admite dos imágenes estáticas.</translation>
    </message>
    <message>
        <source>Failed to load images.</source>
        <translation>No se pudieron cargar las imágenes.</translation>
    </message>
    <message>
        <source>Could not open image</source>
        <translation>No se pudo abrir la imagen.</translation>
    </message>
    <message>
        <source>the folder&apos;s listing does not take it</source>
        <translation>la lista de la carpeta no lo incluye</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>No se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>Could not load folder: </source>
        <translation>No se pudo cargar la carpeta: </translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>No se pudo cargar el archivo.</translation>
    </message>
    <message>
        <source>Last Photo</source>
        <translation>Última foto</translation>
    </message>
    <message>
        <source>Could not save file.</source>
        <translation>No se pudo guardar el archivo.</translation>
    </message>
    <message numerus="yes">
        <source>%n pictures have unsaved edits: save or discard some of them first.</source>
        <translation>
            <numerusform>%n imagen tiene cambios sin guardar: guárdela o descarte sus cambios primero.</numerusform>
            <numerusform>%n imágenes tienen cambios sin guardar: guarde o descarte primero algunas de ellas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Can only crop static images</source>
        <translation>Solo se pueden recortar imágenes estáticas.</translation>
    </message>
    <message>
        <source>File saved.</source>
        <translation>Archivo guardado.</translation>
    </message>
    <message>
        <source>File changed</source>
        <translation>Archivo modificado</translation>
    </message>
    <message>
        <source>%1 was changed by another program after it was opened. Overwrite it with the edited picture?</source>
        <translation>Otro programa modificó %1 después de abrirlo. ¿Sobrescribirlo con la imagen editada?</translation>
    </message>
    <message>
        <source>File removed.</source>
        <translation>Archivo eliminado.</translation>
    </message>
    <message>
        <source>Move to trash</source>
        <translation>Mover a la papelera</translation>
    </message>
    <message>
        <source>Move item(s) to trash?</source>
        <translation>¿Mover los elementos a la papelera?</translation>
    </message>
    <message>
        <source>Moved to trash.</source>
        <translation>Movido a la papelera.</translation>
    </message>
    <message>
        <source>File copied.</source>
        <translation>Archivo copiado.</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>El archivo ya existe.</translation>
    </message>
    <message>
        <source>Destination file exists. Overwrite?</source>
        <translation>El archivo de destino ya existe. ¿Sobrescribirlo?</translation>
    </message>
    <message>
        <source>File moved.</source>
        <translation>Archivo movido.</translation>
    </message>
    <message>
        <source>File Copied</source>
        <translation>Archivo copiado.</translation>
    </message>
    <message>
        <source>Could not show %1 in its folder.</source>
        <translation>No se pudo mostrar %1 en su carpeta.</translation>
    </message>
    <message>
        <source>Could not open the folder %1.</source>
        <translation>No se pudo abrir la carpeta %1.</translation>
    </message>
    <message>
        <source>Can only print static images</source>
        <translation>Solo se pueden imprimir imágenes estáticas.</translation>
    </message>
    <message>
        <source>its type is unknown, and it is not a picture, a video or a PDF document</source>
        <translation>su tipo es desconocido y no es una imagen, un vídeo ni un documento PDF</translation>
    </message>
    <message>
        <source>files of this type (%1) are not supported</source>
        <translation>los archivos de este tipo (%1) no son compatibles</translation>
    </message>
    <message>
        <source>left in place, as its file system has no safe trash</source>
        <translation>no se ha movido, ya que su sistema de archivos no tiene una papelera segura</translation>
    </message>
    <message>
        <source>No trash folder that only you can reach exists on the file system of these items:</source>
        <translation>En el sistema de archivos de estos elementos no existe ninguna carpeta de papelera a la que solo usted pueda acceder:</translation>
    </message>
    <message>
        <source>Delete permanently instead? This cannot be undone.</source>
        <translation>¿Eliminar definitivamente en su lugar? Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <source>No safe trash</source>
        <translation>No hay papelera segura</translation>
    </message>
    <message>
        <source>Shuffle mode: OFF</source>
        <translation>Orden aleatorio: DESACTIVADO</translation>
    </message>
    <message>
        <source>Shuffle mode: ON</source>
        <translation>Orden aleatorio: ACTIVADO</translation>
    </message>
    <message>
        <source>Slideshow: OFF</source>
        <translation>Presentación de diapositivas: DESACTIVADA</translation>
    </message>
    <message>
        <source>Slideshow: ON</source>
        <translation>Presentación de diapositivas: ACTIVADA</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>y %n más</numerusform>
            <numerusform>y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete item permanently?</source>
        <translation>¿Eliminar el elemento definitivamente?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items permanently?</source>
        <translation>
            <numerusform>¿Eliminar %n elemento definitivamente?</numerusform>
            <numerusform>¿Eliminar %n elementos definitivamente?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete permanently</source>
        <translation>Eliminar definitivamente</translation>
    </message>
    <message numerus="yes">
        <source>Removed: %n files</source>
        <translation>
            <numerusform>Eliminado: %n archivo</numerusform>
            <numerusform>Eliminados: %n archivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved to trash: %n files</source>
        <translation>
            <numerusform>Movido a la papelera: %n archivo</numerusform>
            <numerusform>Movidos a la papelera: %n archivos</numerusform>
        </translation>
    </message>
    <message>
        <source>Overwrite file?</source>
        <translation>¿Sobrescribir el archivo?</translation>
    </message>
    <message numerus="yes">
        <source>Moved: %n items</source>
        <translation>
            <numerusform>Movido: %n elemento</numerusform>
            <numerusform>Movidos: %n elementos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copied: %n items</source>
        <translation>
            <numerusform>Copiado: %n elemento</numerusform>
            <numerusform>Copiados: %n elementos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (cancelled)</source>
        <translation>%1 (cancelado)</translation>
    </message>
    <message>
        <source>Cannot open %1: its name is not valid UTF-8</source>
        <translation>No se puede abrir %1: su nombre no es UTF-8 válido</translation>
    </message>
    <message>
        <source>Cannot edit %1: the file could not be read as a picture.</source>
        <translation>No se puede editar %1: el archivo no se pudo leer como imagen.</translation>
    </message>
    <message>
        <source>Can only rotate static images</source>
        <translation>Solo se pueden girar imágenes estáticas.</translation>
    </message>
    <message>
        <source>Can only flip static images</source>
        <translation>Solo se pueden voltear imágenes estáticas.</translation>
    </message>
    <message>
        <source>Can only resize static images</source>
        <translation>Solo se puede cambiar el tamaño de imágenes estáticas.</translation>
    </message>
    <message>
        <source>the file no longer exists</source>
        <translation>el archivo ya no existe</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>el archivo no se puede leer</translation>
    </message>
    <message>
        <source>the picture is too large to open</source>
        <translation>la imagen es demasiado grande para abrirla</translation>
    </message>
    <message>
        <source>its contents could not be decoded</source>
        <translation>no se pudo descodificar su contenido</translation>
    </message>
    <message>
        <source>%1 is damaged: only part of the picture could be read.</source>
        <translation>%1 está dañado: solo se pudo leer parte de la imagen.</translation>
    </message>
    <message>
        <source>Cannot edit %1: the file is damaged.</source>
        <translation>No se puede editar %1: el archivo está dañado.</translation>
    </message>
    <message>
        <source>Nothing to save: the file could not be read whole.</source>
        <translation>Nada que guardar: el archivo no se pudo leer completo.</translation>
    </message>
    <message>
        <source>Cannot resize to %1 x %2: the picture would be larger than %3.</source>
        <translation>No se puede cambiar el tamaño a %1 x %2: la imagen ocuparía más de %3.</translation>
    </message>
    <message>
        <source>The picture was encoded again.</source>
        <translation>La imagen se codificó de nuevo.</translation>
    </message>
    <message>
        <source>Metadata not carried over.</source>
        <translation>Metadatos no transferidos.</translation>
    </message>
    <message>
        <source>Metadata not carried over: %1.</source>
        <translation>Metadatos no transferidos: %1.</translation>
    </message>
    <message>
        <source>Metadata copied unchanged, as it could not be read: %1.</source>
        <translation>Metadatos copiados sin cambios, porque no se pudieron leer: %1.</translation>
    </message>
    <message>
        <source>comment</source>
        <translation>comentario</translation>
    </message>
    <message>
        <source>colour profile</source>
        <translation>perfil de color</translation>
    </message>
    <message>
        <source>Cannot save %1: the orientation in its EXIF data cannot be brought up to date.</source>
        <translation>No se puede guardar %1: la orientación de sus datos EXIF no se puede actualizar.</translation>
    </message>
    <message>
        <source>Could not open %1.</source>
        <translation>No se pudo abrir %1.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 no existe.</translation>
    </message>
    <message>
        <source>Kept unchanged: %1.</source>
        <translation>Conservado sin cambios: %1.</translation>
    </message>
    <message>
        <source>Left out: %1.</source>
        <translation>Omitido: %1.</translation>
    </message>
    <message>
        <source>data made for the picture before the edit</source>
        <translation>datos hechos para la imagen antes de la edición</translation>
    </message>
    <message>
        <source>the motion video</source>
        <translation>el vídeo en movimiento</translation>
    </message>
    <message>
        <source>the preview</source>
        <translation>la vista previa</translation>
    </message>
    <message>
        <source>the gain map</source>
        <translation>el mapa de ganancia</translation>
    </message>
    <message>
        <source>the other views</source>
        <translation>las otras vistas</translation>
    </message>
    <message>
        <source>the other pictures</source>
        <translation>las otras imágenes</translation>
    </message>
    <message>
        <source>the picture index</source>
        <translation>el índice de imágenes</translation>
    </message>
    <message>
        <source>data after the picture</source>
        <translation>datos después de la imagen</translation>
    </message>
    <message>
        <source>Cannot save %1: the orientation in its EXIF and XMP data cannot be brought up to date.</source>
        <translation>No se puede guardar %1: la orientación de sus datos EXIF y XMP no se puede actualizar.</translation>
    </message>
    <message>
        <source>Cannot save %1: the orientation in its XMP data cannot be brought up to date.</source>
        <translation>No se puede guardar %1: la orientación de sus datos XMP no se puede actualizar.</translation>
    </message>
    <message>
        <source>A save that was interrupted left a copy of the file it was saving: %1</source>
        <translation>Un guardado interrumpido dejó una copia del archivo que se estaba guardando: %1</translation>
    </message>
    <message>
        <source>Saves that were interrupted left copies of the files they were saving: %1</source>
        <translation>Algunos guardados interrumpidos dejaron copias de los archivos que se estaban guardando: %1</translation>
    </message>
    <message>
        <source>Cannot save %1: files in the %2 format cannot be written. Choose another format, such as JPEG or PNG.</source>
        <translation>No se puede guardar %1: los archivos en formato %2 no se pueden escribir. Elija otro formato, como JPEG o PNG.</translation>
    </message>
    <message>
        <source>Not kept in the new format: %1.</source>
        <translation>No se conserva en el nuevo formato: %1.</translation>
    </message>
    <message>
        <source>thumbnail</source>
        <translation>miniatura</translation>
    </message>
    <message>
        <source>georeferencing</source>
        <translation>georreferenciación</translation>
    </message>
    <message>
        <source>significant bits</source>
        <translation>bits significativos</translation>
    </message>
    <message>
        <source>background colour</source>
        <translation>color de fondo</translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <translation>
            <numerusform>%n página</numerusform>
            <numerusform>%n páginas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n icon sizes</source>
        <translation>
            <numerusform>%n tamaño de icono</numerusform>
            <numerusform>%n tamaños de icono</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n images</source>
        <translation>
            <numerusform>%n imagen</numerusform>
            <numerusform>%n imágenes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bits per sample</source>
        <translation>
            <numerusform>%n bit por muestra</numerusform>
            <numerusform>%n bits por muestra</numerusform>
        </translation>
    </message>
    <message>
        <source>CMYK colours</source>
        <translation>colores CMYK</translation>
    </message>
    <message>
        <source>transparency</source>
        <translation>transparencia</translation>
    </message>
    <message>
        <source>its own compression</source>
        <translation>su propia compresión</translation>
    </message>
    <message>
        <source>Cannot save %1: it holds %2, which cannot be written back in its format. Save As can write a copy in another format.</source>
        <translation>No se puede guardar %1: contiene %2, que no se puede volver a escribir en su formato. Guardar como puede escribir una copia en otro formato.</translation>
    </message>
    <message>
        <source>Cannot save %1: the file is too large to be read back whole, and what it holds beside its picture could not be kept. Save As can write a copy in another format.</source>
        <translation>No se puede guardar %1: el archivo es demasiado grande para volver a leerlo entero, y lo que contiene además de su imagen no se pudo conservar. Guardar como puede escribir una copia en otro formato.</translation>
    </message>
    <message>
        <source>Cannot save %1: the XMP data that points at what follows the picture would grow past the 64 KB a JPEG segment holds.</source>
        <translation>No se puede guardar %1: los datos XMP que apuntan a lo que sigue a la imagen superarían los 64 KB que admite un segmento JPEG.</translation>
    </message>
    <message>
        <source>Could not save %1: the disk is full.</source>
        <translation>No se pudo guardar %1: el disco está lleno.</translation>
    </message>
    <message>
        <source>Could not save %1: the file would be larger than its disk or the system allows.</source>
        <translation>No se pudo guardar %1: el archivo superaría el tamaño que permiten su disco o el sistema.</translation>
    </message>
    <message>
        <source>Could not save %1: its folder is read-only.</source>
        <translation>No se pudo guardar %1: su carpeta es de solo lectura.</translation>
    </message>
    <message>
        <source>Could not save %1: you are not permitted to change it.</source>
        <translation>No se pudo guardar %1: no tiene permiso para modificarlo.</translation>
    </message>
    <message>
        <source>Could not save %1: it is not a regular file.</source>
        <translation>No se pudo guardar %1: no es un archivo normal.</translation>
    </message>
    <message>
        <source>Could not save %1: its name has no suffix to say which format to write.</source>
        <translation>No se pudo guardar %1: su nombre no tiene una extensión que indique en qué formato escribir.</translation>
    </message>
    <message>
        <source>Could not save %1: pictures cannot be written as %2.</source>
        <translation>No se pudo guardar %1: las imágenes no se pueden escribir como %2.</translation>
    </message>
    <message>
        <source>What %1 held could not be put back; it is kept in %2.</source>
        <translation>No se pudo restaurar lo que contenía %1; se conserva en %2.</translation>
    </message>
    <message>
        <source>a palette of colours</source>
        <translation>una paleta de colores</translation>
    </message>
    <message numerus="yes">
        <source>%n frames</source>
        <translation>
            <numerusform>%n fotograma</numerusform>
            <numerusform>%n fotogramas</numerusform>
        </translation>
    </message>
    <message>
        <source>the chunk %1</source>
        <translation>el bloque %1</translation>
    </message>
    <message>
        <source>the box %1</source>
        <translation>la caja %1</translation>
    </message>
    <message>
        <source>the item %1</source>
        <translation>el elemento %1</translation>
    </message>
    <message>
        <source>the tag %1</source>
        <translation>la etiqueta %1</translation>
    </message>
    <message>
        <source>Cannot save %1: the written file did not read back as the picture. The file is left as it was.</source>
        <translation>No se puede guardar %1: el archivo escrito no se vuelve a leer como la imagen. El archivo queda como estaba.</translation>
    </message>
    <message>
        <source>Cannot save %1: page %2 cannot be read.</source>
        <translation>No se puede guardar %1: la página %2 no se puede leer.</translation>
    </message>
    <message>
        <source>Cannot save %1: image %2 cannot be read.</source>
        <translation>No se puede guardar %1: la imagen %2 no se puede leer.</translation>
    </message>
    <message>
        <source>Cannot save %1: the cursor&apos;s hotspot cannot be placed after a rescale.</source>
        <translation>No se puede guardar %1: el punto activo del cursor no se puede colocar tras un cambio de tamaño.</translation>
    </message>
    <message>
        <source>Cannot save %1: the picture cannot be turned without loss.</source>
        <translation>No se puede guardar %1: la imagen no se puede girar sin pérdida.</translation>
    </message>
    <message>
        <source>Cannot save %1: the picture cannot be turned without loss (%2).</source>
        <translation>No se puede guardar %1: la imagen no se puede girar sin pérdida (%2).</translation>
    </message>
    <message>
        <source>Cannot save %1: the picture could not be encoded as %2.</source>
        <translation>No se puede guardar %1: la imagen no se pudo codificar como %2.</translation>
    </message>
    <message>
        <source>Cannot save %1: page %2 cannot be copied.</source>
        <translation>No se puede guardar %1: la página %2 no se puede copiar.</translation>
    </message>
    <message>
        <source>A save or copy that was interrupted left an unfinished file beside the one it was writing: %1</source>
        <translation>Un guardado o una copia interrumpidos dejaron un archivo incompleto junto al que estaban escribiendo: %1</translation>
    </message>
    <message>
        <source>Saves or copies that were interrupted left unfinished files beside the ones they were writing: %1</source>
        <translation>Guardados o copias interrumpidos dejaron archivos incompletos junto a los que estaban escribiendo: %1</translation>
    </message>
    <message>
        <source>Could not save %1: every name for the copy a save keeps beside it is taken.</source>
        <translation>No se pudo guardar %1: todos los nombres para la copia que un guardado deja a su lado están ocupados.</translation>
    </message>
    <message>
        <source>%1 was replaced by a link to %2 after it was opened. Overwrite %2 with the edited picture?</source>
        <translation>%1 se sustituyó por un enlace a %2 después de abrirlo. ¿Sobrescribir %2 con la imagen editada?</translation>
    </message>
    <message>
        <source>Could not save %1: another program changed what stands there while it was being saved.</source>
        <translation>No se pudo guardar %1: otro programa cambió lo que hay ahí mientras se guardaba.</translation>
    </message>
    <message>
        <source>Cannot save %1: its icon entry %2 cannot be written back.</source>
        <translation>No se puede guardar %1: la entrada de icono %2 no se puede volver a escribir.</translation>
    </message>
    <message>
        <source>Cannot save %1: the sizes of an Apple icon are fixed by their types, and a crop or a rescale changes them.</source>
        <translation>No se puede guardar %1: los tamaños de un icono de Apple los fijan sus tipos, y un recorte o un cambio de tamaño los modifica.</translation>
    </message>
    <message>
        <source>Cannot save %1: the pointers to what follows the picture cannot be written anew.</source>
        <translation>No se puede guardar %1: los punteros a lo que sigue a la imagen no se pueden volver a escribir.</translation>
    </message>
</context>
<context>
    <name>CropPanel</name>
    <message>
        <source>Crop</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selección</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>Relación de aspecto</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Current Image</source>
        <translation>Imagen actual</translation>
    </message>
    <message>
        <source>This Screen</source>
        <translation>Esta pantalla</translation>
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
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DownloadWindow</name>
    <message>
        <source>Updater</source>
        <translation>Actualizador</translation>
    </message>
    <message>
        <source>Downloading updates</source>
        <translation>Descargando actualizaciones</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Update downloaded</source>
        <translation>Actualización descargada</translation>
    </message>
    <message>
        <source>The package of version %1 has been downloaded to
%2</source>
        <translation>El paquete de la versión %1 se ha descargado en
%2</translation>
    </message>
    <message>
        <source>It has not been opened or run. Install it the way your system installs packages, once you have checked where it came from.</source>
        <translation>No se ha abierto ni ejecutado. Instálelo de la forma en que su sistema instala los paquetes, después de comprobar su procedencia.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Time remaining</source>
        <translation>Tiempo restante</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>about one hour</source>
        <translation>aproximadamente una hora</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuto</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 segundo</translation>
    </message>
    <message>
        <source>Time Remaining</source>
        <translation>Tiempo restante</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the download?</source>
        <translation>¿Seguro que desea cancelar la descarga?</translation>
    </message>
    <message numerus="yes">
        <source>about %n hours</source>
        <translation>
            <numerusform>alrededor de %n hora</numerusform>
            <numerusform>alrededor de %n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileActions</name>
    <message>
        <source>Operation completed successfully.</source>
        <translation>La operación se completó correctamente.</translation>
    </message>
    <message>
        <source>Destination file exists.</source>
        <translation>El archivo de destino ya existe.</translation>
    </message>
    <message>
        <source>Source file is not writable.</source>
        <translation>No se puede escribir en el archivo de origen.</translation>
    </message>
    <message>
        <source>Destination is not writable.</source>
        <translation>No se puede escribir en el destino.</translation>
    </message>
    <message>
        <source>Source file does not exist.</source>
        <translation>El archivo de origen no existe.</translation>
    </message>
    <message>
        <source>Destination does not exist.</source>
        <translation>El destino no existe.</translation>
    </message>
    <message>
        <source>Directory is not empty.</source>
        <translation>La carpeta no está vacía.</translation>
    </message>
    <message>
        <source>Nothing to do.</source>
        <translation>No hay nada que hacer.</translation>
    </message>
    <message>
        <source>Other error.</source>
        <translation>Otro error.</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>JPEG Image</source>
        <translation>Imagen JPEG</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>Imagen PNG</translation>
    </message>
    <message>
        <source>Windows BMP image</source>
        <translation>Imagen BMP de Windows</translation>
    </message>
    <message>
        <source>GIF Image</source>
        <translation>Imagen GIF</translation>
    </message>
    <message>
        <source>All Images</source>
        <translation>Todas las imágenes</translation>
    </message>
    <message>
        <source>%1 image</source>
        <translation>Imagen %1</translation>
    </message>
</context>
<context>
    <name>FileReplaceDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Origen:</translation>
    </message>
    <message>
        <source>&gt;&gt;&gt;</source>
        <translation>&gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Destino:</translation>
    </message>
    <message>
        <source>Apply to all</source>
        <translation>Aplicar a todos</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>File already exists</source>
        <translation>El archivo ya existe</translation>
    </message>
    <message>
        <source>Directory already exists</source>
        <translation>La carpeta ya existe</translation>
    </message>
    <message>
        <source>Destination already exists</source>
        <translation>El destino ya existe</translation>
    </message>
    <message>
        <source>Replace destination file?</source>
        <translation>¿Reemplazar el archivo de destino?</translation>
    </message>
    <message>
        <source>Merge directories?</source>
        <translation>¿Combinar las carpetas?</translation>
    </message>
    <message>
        <source>There is a file with that name. Replace?</source>
        <translation>Hay un archivo con ese nombre. ¿Reemplazarlo?</translation>
    </message>
    <message>
        <source>There is a folder with that name. Replace?</source>
        <translation>Hay una carpeta con ese nombre. ¿Reemplazarla?</translation>
    </message>
</context>
<context>
    <name>FolderView</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>FAVORITES</source>
        <translation>FAVORITOS</translation>
    </message>
    <message>
        <source>COMPUTER</source>
        <translation>EQUIPO</translation>
    </message>
    <message>
        <source>[path]</source>
        <translation>[ruta]</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Ir a</translation>
    </message>
    <message>
        <source>Please input directory path</source>
        <translation>Introduzca la ruta de una carpeta</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>Slideshow</source>
        <translation>Presentación de diapositivas</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Carpeta personal</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder.</source>
        <translation>«%1» no es una carpeta.</translation>
    </message>
    <message>
        <source>There is no folder &quot;%1&quot;.</source>
        <translation>No existe la carpeta «%1».</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Seleccionar carpeta</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Subir</translation>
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
        <translation>No hay ningún archivo abierto.</translation>
    </message>
</context>
<context>
    <name>IQGuideDialog</name>
    <message>
        <source>IDS_AC_CLOSE</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>IDS_AC_DONTSHOWAGAIN</source>
        <translation>No volver a mostrar</translation>
    </message>
</context>
<context>
    <name>ImageInfoOverlay</name>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
</context>
<context>
    <name>MW</name>
    <message>
        <source>IDS_FILE</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>IDS_SAVEAS</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>IDS_EDIT</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>IDS_VIEW</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>IDS_MENU_FITIN</source>
        <translation>Ajustar a la ventana</translation>
    </message>
    <message>
        <source>IDS_MENU_ACTUALSIZE</source>
        <translation>Tamaño real</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMIN</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Ayuda en línea</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Preguntas frecuentes del producto</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Contactar con el servicio de atención al cliente</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Girar a la izquierda</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Girar a la derecha</translation>
    </message>
    <message>
        <source>Filp H</source>
        <translation>Voltear horizontalmente</translation>
    </message>
    <message>
        <source>Filp V</source>
        <translation>Voltear verticalmente</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>By Name</source>
        <translation>Por nombre</translation>
    </message>
    <message>
        <source>By Name (DESC)</source>
        <translation>Por nombre (descendente)</translation>
    </message>
    <message>
        <source>By Size</source>
        <translation>Por tamaño</translation>
    </message>
    <message>
        <source>By Size (DESC)</source>
        <translation>Por tamaño (descendente)</translation>
    </message>
    <message>
        <source>By Time</source>
        <translation>Por fecha</translation>
    </message>
    <message>
        <source>By Time (DESC)</source>
        <translation>Por fecha (descendente)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation>El idioma se ha cambiado correctamente. Reinicie la aplicación.</translation>
    </message>
    <message>
        <source>Zoom lock: ON</source>
        <translation>Bloqueo de zoom: ACTIVADO</translation>
    </message>
    <message>
        <source>Zoom lock: OFF</source>
        <translation>Bloqueo de zoom: DESACTIVADO</translation>
    </message>
    <message>
        <source>First Photo</source>
        <translation>Primera foto</translation>
    </message>
    <message>
        <source>Last Photo</source>
        <translation>Última foto</translation>
    </message>
    <message>
        <source>Open image</source>
        <translation>Abrir imagen</translation>
    </message>
    <message>
        <source>No file opened</source>
        <translation>No hay ningún archivo abierto.</translation>
    </message>
    <message>
        <source>View lock: ON</source>
        <translation>Bloqueo de vista: ACTIVADO</translation>
    </message>
    <message>
        <source>View lock: OFF</source>
        <translation>Bloqueo de vista: DESACTIVADO</translation>
    </message>
    <message>
        <source>Filter: nearest</source>
        <translation>Filtro: vecino más cercano</translation>
    </message>
    <message>
        <source>Filter: bilinear</source>
        <translation>Filtro: bilineal</translation>
    </message>
    <message>
        <source>slideshow</source>
        <translation>presentación</translation>
    </message>
    <message>
        <source>shuffle</source>
        <translation>aleatorio</translation>
    </message>
    <message>
        <source>zoom lock</source>
        <translation>zoom bloqueado</translation>
    </message>
    <message>
        <source>view lock</source>
        <translation>vista bloqueada</translation>
    </message>
</context>
<context>
    <name>MainPanel</name>
    <message>
        <source>Move to Trash</source>
        <translation>Mover a la papelera</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Folder View</source>
        <translation>Vista de carpeta</translation>
    </message>
    <message>
        <source>Fit In</source>
        <translation>Ajustar a la ventana</translation>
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
        <translation>No se puede crear la carpeta %1.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created: %2</source>
        <translation>No se puede crear la carpeta %1: %2</translation>
    </message>
    <message>
        <source>The folder %1 cannot be used: %2</source>
        <translation>No se puede usar la carpeta %1: %2</translation>
    </message>
    <message>
        <source>The folder %1 does not belong to you.</source>
        <translation>La carpeta %1 no le pertenece.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made private: %2</source>
        <translation>No se puede hacer privada la carpeta %1: %2</translation>
    </message>
    <message>
        <source>The package address %1 is not a secure web address.</source>
        <translation>La dirección del paquete %1 no es una dirección web segura.</translation>
    </message>
    <message>
        <source>The version of the package cannot be read.</source>
        <translation>No se puede leer la versión del paquete.</translation>
    </message>
    <message>
        <source>%1 cannot be replaced: %2</source>
        <translation>No se puede reemplazar %1: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>The package cannot be written: %1</source>
        <translation>No se puede escribir el paquete: %1</translation>
    </message>
    <message>
        <source>The download failed: %1</source>
        <translation>La descarga ha fallado: %1</translation>
    </message>
    <message>
        <source>The download was redirected to %1.</source>
        <translation>La descarga se ha redirigido a %1.</translation>
    </message>
    <message>
        <source>The download ended after %1 of %2 bytes.</source>
        <translation>La descarga terminó tras %1 de %2 bytes.</translation>
    </message>
    <message>
        <source>The package cannot be named %1: %2</source>
        <translation>No se puede dar al paquete el nombre %1: %2</translation>
    </message>
    <message>
        <source>The package is larger than %1.</source>
        <translation>El paquete ocupa más de %1.</translation>
    </message>
</context>
<context>
    <name>PathSelectorMenuItem</name>
    <message>
        <source>Select directory</source>
        <translation>Seleccionar carpeta</translation>
    </message>
</context>
<context>
    <name>PdfViewer</name>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Please input your password:</source>
        <translation>Introduzca su contraseña:</translation>
    </message>
    <message>
        <source>The password is incorrect.</source>
        <translation>La contraseña es incorrecta.</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print image</source>
        <translation>Imprimir imagen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>Impresora:</translation>
    </message>
    <message>
        <source>&lt;No printers found&gt;</source>
        <translation>&lt;No se encontraron impresoras&gt;</translation>
    </message>
    <message>
        <source>Page orientation:</source>
        <translation>Orientación de la página:</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Color mode:</source>
        <translation>Modo de color:</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Escala de grises</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Fit to page</source>
        <translation>Ajustar a la página</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exportar a PDF</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>No se puede escribir %1</translation>
    </message>
    <message>
        <source>the printer %1 is not available</source>
        <translation>la impresora %1 no está disponible</translation>
    </message>
    <message>
        <source>the job did not finish</source>
        <translation>el trabajo de impresión no terminó</translation>
    </message>
    <message>
        <source>no temporary folder: %1</source>
        <translation>no hay carpeta temporal: %1</translation>
    </message>
    <message>
        <source>Could not print: %1</source>
        <translation>No se pudo imprimir: %1</translation>
    </message>
    <message>
        <source>Choose pdf location</source>
        <translation>Elegir la ubicación del PDF</translation>
    </message>
    <message>
        <source>what it held could not be put back and is kept in %1</source>
        <translation>no se pudo restaurar lo que contenía y se conserva en %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>File name</source>
        <translation>Nombre del archivo</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Tamaño del archivo</translation>
    </message>
    <message>
        <source>File creation</source>
        <translation>Fecha de creación</translation>
    </message>
    <message>
        <source>File modification</source>
        <translation>Fecha de modificación</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>Fabricante</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>Tiempo de exposición</translation>
    </message>
    <message>
        <source>F Number</source>
        <translation>Número f</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Flash</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Distancia focal</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <extracomment>An exposure time in seconds, such as 1/250.</extracomment>
        <translation>%1 s</translation>
    </message>
    <message numerus="yes">
        <source>%n Page(s)</source>
        <translation>
            <numerusform>%n página</numerusform>
            <numerusform>%n páginas</numerusform>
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
        <translation>Cambiar nombre del archivo</translation>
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
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>ButtonSetRight</source>
        <translation>ButtonSetRight</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>A file name cannot contain &quot;/&quot;.</source>
        <translation>Un nombre de archivo no puede contener «/».</translation>
    </message>
    <message>
        <source>A file name cannot contain a null character.</source>
        <translation>Un nombre de archivo no puede contener un carácter nulo.</translation>
    </message>
    <message>
        <source>&quot;.&quot; and &quot;..&quot; name folders, not files.</source>
        <translation>«.» y «..» designan carpetas, no archivos.</translation>
    </message>
    <message>
        <source>The name is too long.</source>
        <translation>El nombre es demasiado largo.</translation>
    </message>
</context>
<context>
    <name>ResizeDialog</name>
    <message>
        <source>Resize</source>
        <translation>Cambiar tamaño</translation>
    </message>
    <message>
        <source>By Percent:</source>
        <translation>Por porcentaje:</translation>
    </message>
    <message>
        <source>By Absolute Size:</source>
        <translation>Por tamaño absoluto:</translation>
    </message>
    <message>
        <source>Percent:</source>
        <translation>Porcentaje:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Ancho:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Alto:</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>Mantener la relación de aspecto</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>Filtro:</translation>
    </message>
    <message>
        <source>Nearest</source>
        <translation>Vecino más próximo</translation>
    </message>
    <message>
        <source>Bilinear</source>
        <translation>Bilineal</translation>
    </message>
    <message>
        <source>Bicubic</source>
        <translation>Bicúbico</translation>
    </message>
    <message>
        <source>Common sizes:</source>
        <translation>Tamaños habituales:</translation>
    </message>
    <message>
        <source>Select:</source>
        <translation>Seleccionar:</translation>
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
        <translation>Ajustar al escritorio</translation>
    </message>
    <message>
        <source>Fill desktop (expanding)</source>
        <translation>Rellenar el escritorio (ampliando)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Reset:</source>
        <translation>Restablecer:</translation>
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
        <translation>Cambios sin guardar</translation>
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
        <translation>Guardar</translation>
    </message>
    <message>
        <source>ButtonSetRight</source>
        <translation>ButtonSetRight</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Button</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Supported files</source>
        <translation>Archivos compatibles</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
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
        <translation>Vista de imagen</translation>
    </message>
    <message>
        <source>Mouse wheel setting</source>
        <translation>Rueda del ratón</translation>
    </message>
    <message>
        <source>Page turn</source>
        <translation>Pasar página</translation>
    </message>
    <message>
        <source>Zoom in/out</source>
        <translation>Acercar/alejar</translation>
    </message>
    <message>
        <source>Zoom step</source>
        <translation>Paso del zoom</translation>
    </message>
    <message>
        <source>Reaching the last/first image:</source>
        <translation>Al llegar a la última/primera imagen:</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detenerse</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Volver a empezar</translation>
    </message>
    <message>
        <source>Folder view</source>
        <translation>Vista de carpeta</translation>
    </message>
    <message>
        <source>View option</source>
        <translation>Opción de vista</translation>
    </message>
    <message>
        <source>Folder + Photos</source>
        <translation>Carpetas + fotos</translation>
    </message>
    <message>
        <source>Only Photos</source>
        <translation>Solo fotos</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>Caché</translation>
    </message>
    <message>
        <source>Clear Cache</source>
        <translation>Vaciar caché</translation>
    </message>
    <message>
        <source>SettingsBottomWidget</source>
        <translation>SettingsBottomWidget</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Preferences — %1</source>
        <translation>Preferencias — %1</translation>
    </message>
</context>
<context>
    <name>TransferProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Copying</source>
        <translation>Copiando</translation>
    </message>
    <message>
        <source>Moving</source>
        <translation>Moviendo</translation>
    </message>
    <message numerus="yes">
        <source>%n items done (%1)</source>
        <translation>
            <numerusform>%n elemento completado (%1)</numerusform>
            <numerusform>%n elementos completados (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>Copying %1</source>
        <translation>Copiando %1</translation>
    </message>
    <message>
        <source>Moving %1</source>
        <translation>Moviendo %1</translation>
    </message>
    <message>
        <source>Stopping once the file in hand is complete…</source>
        <translation>Se detendrá en cuanto el archivo en curso esté completo…</translation>
    </message>
</context>
<context>
    <name>TreeTransfer</name>
    <message>
        <source>a FIFO (named pipe)</source>
        <translation>una FIFO (tubería con nombre)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un dispositivo</translation>
    </message>
    <message>
        <source>not a file, folder or link</source>
        <translation>ni un archivo, ni una carpeta, ni un enlace</translation>
    </message>
    <message>
        <source>The destination folder %1 does not exist.</source>
        <translation>La carpeta de destino %1 no existe.</translation>
    </message>
    <message>
        <source>%1 is already in the folder %2.</source>
        <translation>%1 ya está en la carpeta %2.</translation>
    </message>
    <message>
        <source>Cannot copy the folder %1 into itself (%2).</source>
        <translation>No se puede copiar la carpeta %1 dentro de sí misma (%2).</translation>
    </message>
    <message>
        <source>Cannot move the folder %1 into itself (%2).</source>
        <translation>No se puede mover la carpeta %1 dentro de sí misma (%2).</translation>
    </message>
    <message>
        <source>Cannot copy the folder %1 into %2, which is one of its own subfolders.</source>
        <translation>No se puede copiar la carpeta %1 en %2, que es una de sus propias subcarpetas.</translation>
    </message>
    <message>
        <source>Cannot move the folder %1 into %2, which is one of its own subfolders.</source>
        <translation>No se puede mover la carpeta %1 a %2, que es una de sus propias subcarpetas.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>%1 is %2, which is never copied; it is left out.</source>
        <translation>%1 es %2, que nunca se copia; se omite.</translation>
    </message>
    <message>
        <source>A folder named %1 is already in %2.</source>
        <translation>Ya hay una carpeta llamada %1 en %2.</translation>
    </message>
    <message>
        <source>Not replaced: %1 is already there.</source>
        <translation>No se ha reemplazado: %1 ya existe.</translation>
    </message>
    <message>
        <source>Not copied: the file %1 stands where the folder is to be created.</source>
        <translation>No se ha copiado: el archivo %1 ocupa el lugar donde se debe crear la carpeta.</translation>
    </message>
    <message>
        <source>Cannot read the folder %1: %2</source>
        <translation>No se puede leer la carpeta %1: %2</translation>
    </message>
    <message>
        <source>Cannot set aside the file %1, which stands where the folder is to be created.</source>
        <translation>No se puede apartar el archivo %1, que ocupa el lugar donde se debe crear la carpeta.</translation>
    </message>
    <message>
        <source>Could not create the folder %1: %2</source>
        <translation>No se pudo crear la carpeta %1: %2</translation>
    </message>
    <message>
        <source>Could not write the folder %1 to the disk.</source>
        <translation>No se pudo escribir la carpeta %1 en el disco.</translation>
    </message>
    <message>
        <source>The name of %1 is not valid UTF-8; it is left out.</source>
        <translation>El nombre de %1 no es UTF-8 válido; se omite.</translation>
    </message>
    <message>
        <source>The folder %1 could not be given the mode and times of %2: %3</source>
        <translation>No se pudieron asignar a la carpeta %1 los permisos y las fechas de %2: %3</translation>
    </message>
    <message>
        <source>The file that stood where the folder %1 was created is kept as %2.</source>
        <translation>El archivo que ocupaba el lugar donde se creó la carpeta %1 se conserva como %2.</translation>
    </message>
    <message>
        <source>The folder %1 could not be removed after its content was moved: %2</source>
        <translation>No se pudo eliminar la carpeta %1 después de mover su contenido: %2</translation>
    </message>
</context>
<context>
    <name>UnsavedEditsQuestion</name>
    <message>
        <source>Unsaved edits</source>
        <translation>Cambios sin guardar</translation>
    </message>
    <message>
        <source>%1 has unsaved edits. Save them before going on?</source>
        <translation>%1 tiene cambios sin guardar. ¿Guardarlos antes de continuar?</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>y %n más</numerusform>
            <numerusform>y %n más</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pictures have unsaved edits: %1. Save them before going on?</source>
        <translation>
            <numerusform>%n imagen tiene cambios sin guardar: %1. ¿Guardarlos antes de continuar?</numerusform>
            <numerusform>%n imágenes tienen cambios sin guardar: %1. ¿Guardarlos antes de continuar?</numerusform>
        </translation>
    </message>
    <message>
        <source>Discarded edits are lost.</source>
        <translation>Los cambios descartados se pierden.</translation>
    </message>
</context>
<context>
    <name>UpdateManager</name>
    <message>
        <source>The update&apos;s page %1 is not a web address and is not opened.</source>
        <translation>La página de la actualización %1 no es una dirección web y no se abre.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualización</translation>
    </message>
</context>
<context>
    <name>UpdatePrompt</name>
    <message>
        <source>Update</source>
        <translation>Actualización</translation>
    </message>
    <message>
        <source>Version %1 of %2 has been released.</source>
        <translation>Se ha publicado la versión %1 de %2.</translation>
    </message>
    <message>
        <source>Would you like to download the update now?</source>
        <translation>¿Desea descargar la actualización ahora?</translation>
    </message>
    <message>
        <source>Would you like to open the update&apos;s web page now?</source>
        <translation>¿Desea abrir ahora la página web de la actualización?</translation>
    </message>
    <message>
        <source>The maker marks this update as required.</source>
        <translation>El desarrollador marca esta actualización como obligatoria.</translation>
    </message>
</context>
<context>
    <name>VideoPlayerInitProxy</name>
    <message>
        <source>Failed to open</source>
        <translation>No se pudo abrir</translation>
    </message>
</context>
</TS>
