<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>HomePage</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Assistance</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version : %1</translation>
    </message>
</context>
<context>
    <name>BookmarksItem</name>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Synchronous mode</source>
        <translation>Mode synchronisé</translation>
    </message>
    <message>
        <source>Fit In</source>
        <translation>Ajuster à la fenêtre</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Synchronous mode only supports two images of the same size.</source>
        <translation>Le mode synchronisé ne prend en charge que deux images de même taille.</translation>
    </message>
</context>
<context>
    <name>ContextMenu</name>
    <message>
        <source>Rotate Left</source>
        <translation>Pivoter à gauche</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Pivoter à droite</translation>
    </message>
    <message>
        <source>Flip H</source>
        <translation>Retourner horizontalement</translation>
    </message>
    <message>
        <source>Flip V</source>
        <translation>Retourner verticalement</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Recadrer</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Redimensionner</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mettre à la corbeille</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Folder View</source>
        <translation>Vue dossier</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>Preference</source>
        <translation>Préférences</translation>
    </message>
</context>
<context>
    <name>ControlsOverlay</name>
    <message>
        <source>Leave Fullscreen</source>
        <translation>Quitter le plein écran</translation>
    </message>
</context>
<context>
    <name>Core</name>
    <message>
        <source>Comparison mode only supports two static images.</source>
        <translation>Le mode comparaison ne prend en charge que deux images statiques.</translation>
    </message>
    <message>
        <source>Failed to load images.</source>
        <translation>Impossible de charger les images.</translation>
    </message>
    <message>
        <source>Could not open image</source>
        <translation>Impossible d&apos;ouvrir l&apos;image.</translation>
    </message>
    <message>
        <source>the folder&apos;s listing does not take it</source>
        <translation>la liste du dossier ne l&apos;inclut pas</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Impossible d&apos;ouvrir %1 : %2</translation>
    </message>
    <message>
        <source>Could not load folder: </source>
        <translation>Impossible de charger le dossier : </translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>Impossible de charger le fichier.</translation>
    </message>
    <message>
        <source>Last Photo</source>
        <translation>Dernière photo</translation>
    </message>
    <message>
        <source>Could not save file.</source>
        <translation>Impossible d&apos;enregistrer le fichier.</translation>
    </message>
    <message numerus="yes">
        <source>%n pictures have unsaved edits: save or discard some of them first.</source>
        <translation>
            <numerusform>%n image a des modifications non enregistrées : enregistrez-la ou abandonnez ses modifications d&apos;abord.</numerusform>
            <numerusform>%n images ont des modifications non enregistrées : enregistrez ou abandonnez d&apos;abord certaines d&apos;entre elles.</numerusform>
        </translation>
    </message>
    <message>
        <source>Can only crop static images</source>
        <translation>Seules les images statiques peuvent être recadrées.</translation>
    </message>
    <message>
        <source>File saved.</source>
        <translation>Fichier enregistré.</translation>
    </message>
    <message>
        <source>File changed</source>
        <translation>Fichier modifié</translation>
    </message>
    <message>
        <source>%1 was changed by another program after it was opened. Overwrite it with the edited picture?</source>
        <translation>%1 a été modifié par un autre programme après son ouverture. L&apos;écraser avec l&apos;image modifiée ?</translation>
    </message>
    <message>
        <source>File removed.</source>
        <translation>Fichier supprimé.</translation>
    </message>
    <message>
        <source>Move to trash</source>
        <translation>Mettre à la corbeille</translation>
    </message>
    <message>
        <source>Move item(s) to trash?</source>
        <translation>Mettre le ou les éléments à la corbeille ?</translation>
    </message>
    <message>
        <source>Moved to trash.</source>
        <translation>Mis à la corbeille.</translation>
    </message>
    <message>
        <source>File copied.</source>
        <translation>Fichier copié.</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Le fichier existe déjà.</translation>
    </message>
    <message>
        <source>Destination file exists. Overwrite?</source>
        <translation>Le fichier de destination existe déjà. L&apos;écraser ?</translation>
    </message>
    <message>
        <source>File moved.</source>
        <translation>Fichier déplacé.</translation>
    </message>
    <message>
        <source>File Copied</source>
        <translation>Fichier copié.</translation>
    </message>
    <message>
        <source>Could not show %1 in its folder.</source>
        <translation>Impossible d&apos;afficher %1 dans son dossier.</translation>
    </message>
    <message>
        <source>Could not open the folder %1.</source>
        <translation>Impossible d&apos;ouvrir le dossier %1.</translation>
    </message>
    <message>
        <source>Can only print static images</source>
        <translation>Seules les images statiques peuvent être imprimées.</translation>
    </message>
    <message>
        <source>its type is unknown, and it is not a picture, a video or a PDF document</source>
        <translation>son type est inconnu, et ce n&apos;est ni une image, ni une vidéo, ni un document PDF</translation>
    </message>
    <message>
        <source>files of this type (%1) are not supported</source>
        <translation>les fichiers de ce type (%1) ne sont pas pris en charge</translation>
    </message>
    <message>
        <source>left in place, as its file system has no safe trash</source>
        <translation>laissé en place, car son système de fichiers n&apos;a pas de corbeille sûre</translation>
    </message>
    <message>
        <source>No trash folder that only you can reach exists on the file system of these items:</source>
        <translation>Le système de fichiers de ces éléments n&apos;a aucun dossier de corbeille accessible à vous seul :</translation>
    </message>
    <message>
        <source>Delete permanently instead? This cannot be undone.</source>
        <translation>Supprimer définitivement à la place ? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>No safe trash</source>
        <translation>Pas de corbeille sûre</translation>
    </message>
    <message>
        <source>Shuffle mode: OFF</source>
        <translation>Ordre aléatoire : DÉSACTIVÉ</translation>
    </message>
    <message>
        <source>Shuffle mode: ON</source>
        <translation>Ordre aléatoire : ACTIVÉ</translation>
    </message>
    <message>
        <source>Slideshow: OFF</source>
        <translation>Diaporama : DÉSACTIVÉ</translation>
    </message>
    <message>
        <source>Slideshow: ON</source>
        <translation>Diaporama : ACTIVÉ</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>et %n autre</numerusform>
            <numerusform>et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete item permanently?</source>
        <translation>Supprimer définitivement l&apos;élément ?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items permanently?</source>
        <translation>
            <numerusform>Supprimer définitivement %n élément ?</numerusform>
            <numerusform>Supprimer définitivement %n éléments ?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete permanently</source>
        <translation>Supprimer définitivement</translation>
    </message>
    <message numerus="yes">
        <source>Removed: %n files</source>
        <translation>
            <numerusform>Supprimé : %n fichier</numerusform>
            <numerusform>Supprimés : %n fichiers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved to trash: %n files</source>
        <translation>
            <numerusform>Mis à la corbeille : %n fichier</numerusform>
            <numerusform>Mis à la corbeille : %n fichiers</numerusform>
        </translation>
    </message>
    <message>
        <source>Overwrite file?</source>
        <translation>Écraser le fichier ?</translation>
    </message>
    <message numerus="yes">
        <source>Moved: %n items</source>
        <translation>
            <numerusform>Déplacé : %n élément</numerusform>
            <numerusform>Déplacés : %n éléments</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copied: %n items</source>
        <translation>
            <numerusform>Copié : %n élément</numerusform>
            <numerusform>Copiés : %n éléments</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (cancelled)</source>
        <translation>%1 (annulé)</translation>
    </message>
    <message>
        <source>Cannot open %1: its name is not valid UTF-8</source>
        <translation>Impossible d’ouvrir %1 : son nom n’est pas de l’UTF-8 valide</translation>
    </message>
    <message>
        <source>Cannot edit %1: the file could not be read as a picture.</source>
        <translation>Impossible de modifier %1 : le fichier n&apos;a pas pu être lu comme une image.</translation>
    </message>
    <message>
        <source>Can only rotate static images</source>
        <translation>Seules les images statiques peuvent être pivotées.</translation>
    </message>
    <message>
        <source>Can only flip static images</source>
        <translation>Seules les images statiques peuvent être retournées.</translation>
    </message>
    <message>
        <source>Can only resize static images</source>
        <translation>Seules les images statiques peuvent être redimensionnées.</translation>
    </message>
    <message>
        <source>the file no longer exists</source>
        <translation>le fichier n&apos;existe plus</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>le fichier ne peut pas être lu</translation>
    </message>
    <message>
        <source>the picture is too large to open</source>
        <translation>l&apos;image est trop grande pour être ouverte</translation>
    </message>
    <message>
        <source>its contents could not be decoded</source>
        <translation>son contenu n&apos;a pas pu être décodé</translation>
    </message>
    <message>
        <source>%1 is damaged: only part of the picture could be read.</source>
        <translation>%1 est endommagé : seule une partie de l&apos;image a pu être lue.</translation>
    </message>
    <message>
        <source>Cannot edit %1: the file is damaged.</source>
        <translation>Impossible de modifier %1 : le fichier est endommagé.</translation>
    </message>
    <message>
        <source>Nothing to save: the file could not be read whole.</source>
        <translation>Rien à enregistrer : le fichier n&apos;a pas pu être lu en entier.</translation>
    </message>
    <message>
        <source>Cannot resize to %1 x %2: the picture would be larger than %3.</source>
        <translation>Impossible de redimensionner à %1 x %2 : l&apos;image dépasserait %3.</translation>
    </message>
    <message>
        <source>The picture was encoded again.</source>
        <translation>L’image a été réencodée.</translation>
    </message>
    <message>
        <source>Metadata not carried over.</source>
        <translation>Métadonnées non reprises.</translation>
    </message>
    <message>
        <source>Metadata not carried over: %1.</source>
        <translation>Métadonnées non reprises : %1.</translation>
    </message>
    <message>
        <source>Metadata copied unchanged, as it could not be read: %1.</source>
        <translation>Métadonnées copiées telles quelles, car illisibles : %1.</translation>
    </message>
    <message>
        <source>comment</source>
        <translation>commentaire</translation>
    </message>
    <message>
        <source>colour profile</source>
        <translation>profil de couleur</translation>
    </message>
    <message>
        <source>Cannot save %1: the orientation in its EXIF data cannot be brought up to date.</source>
        <translation>Impossible d&apos;enregistrer %1 : l&apos;orientation de ses données EXIF ne peut pas être mise à jour.</translation>
    </message>
    <message>
        <source>Could not open %1.</source>
        <translation>Impossible d&apos;ouvrir %1.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Kept unchanged: %1.</source>
        <translation>Conservé tel quel : %1.</translation>
    </message>
    <message>
        <source>Left out: %1.</source>
        <translation>Omis : %1.</translation>
    </message>
    <message>
        <source>data made for the picture before the edit</source>
        <translation>données faites pour l’image avant la modification</translation>
    </message>
    <message>
        <source>the motion video</source>
        <translation>la vidéo animée</translation>
    </message>
    <message>
        <source>the preview</source>
        <translation>l’aperçu</translation>
    </message>
    <message>
        <source>the gain map</source>
        <translation>la carte de gain</translation>
    </message>
    <message>
        <source>the other views</source>
        <translation>les autres vues</translation>
    </message>
    <message>
        <source>the other pictures</source>
        <translation>les autres images</translation>
    </message>
    <message>
        <source>the picture index</source>
        <translation>l’index des images</translation>
    </message>
    <message>
        <source>data after the picture</source>
        <translation>données après l’image</translation>
    </message>
    <message>
        <source>Cannot save %1: the orientation in its EXIF and XMP data cannot be brought up to date.</source>
        <translation>Impossible d&apos;enregistrer %1 : l&apos;orientation de ses données EXIF et XMP ne peut pas être mise à jour.</translation>
    </message>
    <message>
        <source>Cannot save %1: the orientation in its XMP data cannot be brought up to date.</source>
        <translation>Impossible d&apos;enregistrer %1 : l&apos;orientation de ses données XMP ne peut pas être mise à jour.</translation>
    </message>
    <message>
        <source>A save that was interrupted left a copy of the file it was saving: %1</source>
        <translation>Un enregistrement interrompu a laissé une copie du fichier qu&apos;il enregistrait : %1</translation>
    </message>
    <message>
        <source>Saves that were interrupted left copies of the files they were saving: %1</source>
        <translation>Des enregistrements interrompus ont laissé des copies des fichiers qu&apos;ils enregistraient : %1</translation>
    </message>
    <message>
        <source>Cannot save %1: files in the %2 format cannot be written. Choose another format, such as JPEG or PNG.</source>
        <translation>Impossible d&apos;enregistrer %1 : les fichiers au format %2 ne peuvent pas être écrits. Choisissez un autre format, comme JPEG ou PNG.</translation>
    </message>
    <message>
        <source>Not kept in the new format: %1.</source>
        <translation>Non conservé dans le nouveau format : %1.</translation>
    </message>
    <message>
        <source>thumbnail</source>
        <translation>vignette</translation>
    </message>
    <message>
        <source>georeferencing</source>
        <translation>géoréférencement</translation>
    </message>
    <message>
        <source>significant bits</source>
        <translation>bits significatifs</translation>
    </message>
    <message>
        <source>background colour</source>
        <translation>couleur d&apos;arrière-plan</translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <translation>
            <numerusform>%n page</numerusform>
            <numerusform>%n pages</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n icon sizes</source>
        <translation>
            <numerusform>%n taille d&apos;icône</numerusform>
            <numerusform>%n tailles d&apos;icône</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n images</source>
        <translation>
            <numerusform>%n image</numerusform>
            <numerusform>%n images</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bits per sample</source>
        <translation>
            <numerusform>%n bit par échantillon</numerusform>
            <numerusform>%n bits par échantillon</numerusform>
        </translation>
    </message>
    <message>
        <source>CMYK colours</source>
        <translation>couleurs CMJN</translation>
    </message>
    <message>
        <source>transparency</source>
        <translation>transparence</translation>
    </message>
    <message>
        <source>its own compression</source>
        <translation>sa propre compression</translation>
    </message>
    <message>
        <source>Cannot save %1: it holds %2, which cannot be written back in its format. Save As can write a copy in another format.</source>
        <translation>Impossible d&apos;enregistrer %1 : il contient %2, qui ne peut pas être réécrit dans son format. Enregistrer sous peut écrire une copie dans un autre format.</translation>
    </message>
    <message>
        <source>Cannot save %1: the file is too large to be read back whole, and what it holds beside its picture could not be kept. Save As can write a copy in another format.</source>
        <translation>Impossible d&apos;enregistrer %1 : le fichier est trop volumineux pour être relu en entier, et ce qu&apos;il contient en plus de son image n&apos;a pas pu être conservé. Enregistrer sous peut écrire une copie dans un autre format.</translation>
    </message>
    <message>
        <source>Cannot save %1: the XMP data that points at what follows the picture would grow past the 64 KB a JPEG segment holds.</source>
        <translation>Impossible d&apos;enregistrer %1 : les données XMP qui désignent ce qui suit l&apos;image dépasseraient les 64 Ko que peut contenir un segment JPEG.</translation>
    </message>
    <message>
        <source>Could not save %1: the disk is full.</source>
        <translation>Impossible d&apos;enregistrer %1 : le disque est plein.</translation>
    </message>
    <message>
        <source>Could not save %1: the file would be larger than its disk or the system allows.</source>
        <translation>Impossible d&apos;enregistrer %1 : le fichier dépasserait la taille permise par son disque ou par le système.</translation>
    </message>
    <message>
        <source>Could not save %1: its folder is read-only.</source>
        <translation>Impossible d&apos;enregistrer %1 : son dossier est en lecture seule.</translation>
    </message>
    <message>
        <source>Could not save %1: you are not permitted to change it.</source>
        <translation>Impossible d&apos;enregistrer %1 : vous n&apos;êtes pas autorisé à le modifier.</translation>
    </message>
    <message>
        <source>Could not save %1: it is not a regular file.</source>
        <translation>Impossible d&apos;enregistrer %1 : ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>Could not save %1: its name has no suffix to say which format to write.</source>
        <translation>Impossible d&apos;enregistrer %1 : son nom n&apos;a pas d&apos;extension indiquant le format à écrire.</translation>
    </message>
    <message>
        <source>Could not save %1: pictures cannot be written as %2.</source>
        <translation>Impossible d&apos;enregistrer %1 : les images ne peuvent pas être écrites au format %2.</translation>
    </message>
    <message>
        <source>What %1 held could not be put back; it is kept in %2.</source>
        <translation>Le contenu de %1 n&apos;a pas pu être rétabli ; il est conservé dans %2.</translation>
    </message>
    <message>
        <source>a palette of colours</source>
        <translation>une palette de couleurs</translation>
    </message>
    <message numerus="yes">
        <source>%n frames</source>
        <translation>
            <numerusform>%n trame</numerusform>
            <numerusform>%n trames</numerusform>
        </translation>
    </message>
    <message>
        <source>the chunk %1</source>
        <translation>le bloc %1</translation>
    </message>
    <message>
        <source>the box %1</source>
        <translation>la boîte %1</translation>
    </message>
    <message>
        <source>the item %1</source>
        <translation>l&apos;élément %1</translation>
    </message>
    <message>
        <source>the tag %1</source>
        <translation>la balise %1</translation>
    </message>
    <message>
        <source>Cannot save %1: the written file did not read back as the picture. The file is left as it was.</source>
        <translation>Impossible d&apos;enregistrer %1 : le fichier écrit ne se relit pas comme l&apos;image. Le fichier est laissé tel quel.</translation>
    </message>
    <message>
        <source>Cannot save %1: page %2 cannot be read.</source>
        <translation>Impossible d&apos;enregistrer %1 : la page %2 ne peut pas être lue.</translation>
    </message>
    <message>
        <source>Cannot save %1: image %2 cannot be read.</source>
        <translation>Impossible d&apos;enregistrer %1 : l&apos;image %2 ne peut pas être lue.</translation>
    </message>
    <message>
        <source>Cannot save %1: the cursor&apos;s hotspot cannot be placed after a rescale.</source>
        <translation>Impossible d&apos;enregistrer %1 : le point actif du curseur ne peut pas être placé après un redimensionnement.</translation>
    </message>
    <message>
        <source>Cannot save %1: the picture cannot be turned without loss.</source>
        <translation>Impossible d&apos;enregistrer %1 : l&apos;image ne peut pas être tournée sans perte.</translation>
    </message>
    <message>
        <source>Cannot save %1: the picture cannot be turned without loss (%2).</source>
        <translation>Impossible d&apos;enregistrer %1 : l&apos;image ne peut pas être tournée sans perte (%2).</translation>
    </message>
    <message>
        <source>Cannot save %1: the picture could not be encoded as %2.</source>
        <translation>Impossible d&apos;enregistrer %1 : l&apos;image n&apos;a pas pu être encodée en %2.</translation>
    </message>
    <message>
        <source>Cannot save %1: page %2 cannot be copied.</source>
        <translation>Impossible d&apos;enregistrer %1 : la page %2 ne peut pas être copiée.</translation>
    </message>
    <message>
        <source>A save or copy that was interrupted left an unfinished file beside the one it was writing: %1</source>
        <translation>Un enregistrement ou une copie interrompu a laissé un fichier inachevé à côté de celui qu&apos;il écrivait : %1</translation>
    </message>
    <message>
        <source>Saves or copies that were interrupted left unfinished files beside the ones they were writing: %1</source>
        <translation>Des enregistrements ou des copies interrompus ont laissé des fichiers inachevés à côté de ceux qu&apos;ils écrivaient : %1</translation>
    </message>
    <message>
        <source>Could not save %1: every name for the copy a save keeps beside it is taken.</source>
        <translation>Impossible d&apos;enregistrer %1 : tous les noms que pourrait prendre la copie qu&apos;un enregistrement garde à côté sont déjà pris.</translation>
    </message>
    <message>
        <source>%1 was replaced by a link to %2 after it was opened. Overwrite %2 with the edited picture?</source>
        <translation>%1 a été remplacé par un lien vers %2 après son ouverture. Écraser %2 avec l&apos;image modifiée ?</translation>
    </message>
    <message>
        <source>Could not save %1: another program changed what stands there while it was being saved.</source>
        <translation>Impossible d&apos;enregistrer %1 : un autre programme a modifié ce qui s&apos;y trouve pendant l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Cannot save %1: its icon entry %2 cannot be written back.</source>
        <translation>Impossible d&apos;enregistrer %1 : l&apos;entrée d&apos;icône %2 ne peut pas être réécrite.</translation>
    </message>
    <message>
        <source>Cannot save %1: the sizes of an Apple icon are fixed by their types, and a crop or a rescale changes them.</source>
        <translation>Impossible d&apos;enregistrer %1 : les tailles d&apos;une icône Apple sont fixées par leurs types, et un recadrage ou un redimensionnement les change.</translation>
    </message>
    <message>
        <source>Cannot save %1: the pointers to what follows the picture cannot be written anew.</source>
        <translation>Impossible d'enregistrer %1 : les pointeurs vers ce qui suit l'image ne peuvent pas être réécrits.</translation>
    </message>
</context>
<context>
    <name>CropPanel</name>
    <message>
        <source>Crop</source>
        <translation>Recadrer</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>Proportions</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Current Image</source>
        <translation>Image actuelle</translation>
    </message>
    <message>
        <source>This Screen</source>
        <translation>Cet écran</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DownloadWindow</name>
    <message>
        <source>Updater</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Downloading updates</source>
        <translation>Téléchargement des mises à jour</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Update downloaded</source>
        <translation>Mise à jour téléchargée</translation>
    </message>
    <message>
        <source>The package of version %1 has been downloaded to
%2</source>
        <translation>Le paquet de la version %1 a été téléchargé dans
%2</translation>
    </message>
    <message>
        <source>It has not been opened or run. Install it the way your system installs packages, once you have checked where it came from.</source>
        <translation>Il n&apos;a été ni ouvert ni exécuté. Installez-le comme votre système installe les paquets, après avoir vérifié sa provenance.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Time remaining</source>
        <translation>Temps restant</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>about one hour</source>
        <translation>environ une heure</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minute</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 seconde</translation>
    </message>
    <message>
        <source>Time Remaining</source>
        <translation>Temps restant</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the download?</source>
        <translation>Voulez-vous vraiment annuler le téléchargement ?</translation>
    </message>
    <message numerus="yes">
        <source>about %n hours</source>
        <translation>
            <numerusform>environ %n heure</numerusform>
            <numerusform>environ %n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileActions</name>
    <message>
        <source>Operation completed successfully.</source>
        <translation>L&apos;opération a réussi.</translation>
    </message>
    <message>
        <source>Destination file exists.</source>
        <translation>Le fichier de destination existe déjà.</translation>
    </message>
    <message>
        <source>Source file is not writable.</source>
        <translation>Le fichier source n&apos;est pas accessible en écriture.</translation>
    </message>
    <message>
        <source>Destination is not writable.</source>
        <translation>La destination n&apos;est pas accessible en écriture.</translation>
    </message>
    <message>
        <source>Source file does not exist.</source>
        <translation>Le fichier source n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Destination does not exist.</source>
        <translation>La destination n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Directory is not empty.</source>
        <translation>Le dossier n&apos;est pas vide.</translation>
    </message>
    <message>
        <source>Nothing to do.</source>
        <translation>Rien à faire.</translation>
    </message>
    <message>
        <source>Other error.</source>
        <translation>Autre erreur.</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>JPEG Image</source>
        <translation>Image JPEG</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>Image PNG</translation>
    </message>
    <message>
        <source>Windows BMP image</source>
        <translation>Image BMP Windows</translation>
    </message>
    <message>
        <source>GIF Image</source>
        <translation>Image GIF</translation>
    </message>
    <message>
        <source>All Images</source>
        <translation>Toutes les images</translation>
    </message>
    <message>
        <source>%1 image</source>
        <translation>Image %1</translation>
    </message>
</context>
<context>
    <name>FileReplaceDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Source :</translation>
    </message>
    <message>
        <source>&gt;&gt;&gt;</source>
        <translation>&gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Destination :</translation>
    </message>
    <message>
        <source>Apply to all</source>
        <translation>Appliquer à tous</translation>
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
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>File already exists</source>
        <translation>Le fichier existe déjà</translation>
    </message>
    <message>
        <source>Directory already exists</source>
        <translation>Le dossier existe déjà</translation>
    </message>
    <message>
        <source>Destination already exists</source>
        <translation>La destination existe déjà</translation>
    </message>
    <message>
        <source>Replace destination file?</source>
        <translation>Remplacer le fichier de destination ?</translation>
    </message>
    <message>
        <source>Merge directories?</source>
        <translation>Fusionner les dossiers ?</translation>
    </message>
    <message>
        <source>There is a file with that name. Replace?</source>
        <translation>Un fichier porte ce nom. Le remplacer ?</translation>
    </message>
    <message>
        <source>There is a folder with that name. Replace?</source>
        <translation>Un dossier porte ce nom. Le remplacer ?</translation>
    </message>
</context>
<context>
    <name>FolderView</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>FAVORITES</source>
        <translation>FAVORIS</translation>
    </message>
    <message>
        <source>COMPUTER</source>
        <translation>ORDINATEUR</translation>
    </message>
    <message>
        <source>[path]</source>
        <translation>[chemin]</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Aller à</translation>
    </message>
    <message>
        <source>Please input directory path</source>
        <translation>Veuillez saisir le chemin d&apos;un dossier</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <source>Slideshow</source>
        <translation>Diaporama</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Dossier personnel</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder.</source>
        <translation>« %1 » n&apos;est pas un dossier.</translation>
    </message>
    <message>
        <source>There is no folder &quot;%1&quot;.</source>
        <translation>Le dossier « %1 » n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Sélectionner un dossier</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Dossier parent</translation>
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
        <translation>Aucun fichier ouvert.</translation>
    </message>
</context>
<context>
    <name>IQGuideDialog</name>
    <message>
        <source>IDS_AC_CLOSE</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>IDS_AC_DONTSHOWAGAIN</source>
        <translation>Ne plus afficher</translation>
    </message>
</context>
<context>
    <name>ImageInfoOverlay</name>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
</context>
<context>
    <name>MW</name>
    <message>
        <source>IDS_FILE</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>IDS_SAVEAS</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>IDS_EDIT</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>IDS_VIEW</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>IDS_MENU_FITIN</source>
        <translation>Ajuster à la fenêtre</translation>
    </message>
    <message>
        <source>IDS_MENU_ACTUALSIZE</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMIN</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Aide en ligne</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>FAQ du produit</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Contacter le service client</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Pivoter à gauche</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Pivoter à droite</translation>
    </message>
    <message>
        <source>Filp H</source>
        <translation>Retourner horizontalement</translation>
    </message>
    <message>
        <source>Filp V</source>
        <translation>Retourner verticalement</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Recadrer</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Trier</translation>
    </message>
    <message>
        <source>By Name</source>
        <translation>Par nom</translation>
    </message>
    <message>
        <source>By Name (DESC)</source>
        <translation>Par nom (décroissant)</translation>
    </message>
    <message>
        <source>By Size</source>
        <translation>Par taille</translation>
    </message>
    <message>
        <source>By Size (DESC)</source>
        <translation>Par taille (décroissant)</translation>
    </message>
    <message>
        <source>By Time</source>
        <translation>Par date</translation>
    </message>
    <message>
        <source>By Time (DESC)</source>
        <translation>Par date (décroissant)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation>La langue a bien été changée. Veuillez redémarrer l&apos;application.</translation>
    </message>
    <message>
        <source>Zoom lock: ON</source>
        <translation>Verrouillage du zoom : ACTIVÉ</translation>
    </message>
    <message>
        <source>Zoom lock: OFF</source>
        <translation>Verrouillage du zoom : DÉSACTIVÉ</translation>
    </message>
    <message>
        <source>First Photo</source>
        <translation>Première photo</translation>
    </message>
    <message>
        <source>Last Photo</source>
        <translation>Dernière photo</translation>
    </message>
    <message>
        <source>Open image</source>
        <translation>Ouvrir une image</translation>
    </message>
    <message>
        <source>No file opened</source>
        <translation>Aucun fichier ouvert.</translation>
    </message>
    <message>
        <source>View lock: ON</source>
        <translation>Verrouillage de la vue : ACTIVÉ</translation>
    </message>
    <message>
        <source>View lock: OFF</source>
        <translation>Verrouillage de la vue : DÉSACTIVÉ</translation>
    </message>
    <message>
        <source>Filter: nearest</source>
        <translation>Filtre : plus proche voisin</translation>
    </message>
    <message>
        <source>Filter: bilinear</source>
        <translation>Filtre : bilinéaire</translation>
    </message>
    <message>
        <source>slideshow</source>
        <translation>diaporama</translation>
    </message>
    <message>
        <source>shuffle</source>
        <translation>aléatoire</translation>
    </message>
    <message>
        <source>zoom lock</source>
        <translation>zoom verrouillé</translation>
    </message>
    <message>
        <source>view lock</source>
        <translation>vue verrouillée</translation>
    </message>
</context>
<context>
    <name>MainPanel</name>
    <message>
        <source>Move to Trash</source>
        <translation>Mettre à la corbeille</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Recadrer</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Folder View</source>
        <translation>Vue dossier</translation>
    </message>
    <message>
        <source>Fit In</source>
        <translation>Ajuster à la fenêtre</translation>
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
        <translation>Impossible de créer le dossier %1.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created: %2</source>
        <translation>Impossible de créer le dossier %1 : %2</translation>
    </message>
    <message>
        <source>The folder %1 cannot be used: %2</source>
        <translation>Impossible d&apos;utiliser le dossier %1 : %2</translation>
    </message>
    <message>
        <source>The folder %1 does not belong to you.</source>
        <translation>Le dossier %1 ne vous appartient pas.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made private: %2</source>
        <translation>Impossible de rendre le dossier %1 privé : %2</translation>
    </message>
    <message>
        <source>The package address %1 is not a secure web address.</source>
        <translation>L&apos;adresse du paquet %1 n&apos;est pas une adresse web sécurisée.</translation>
    </message>
    <message>
        <source>The version of the package cannot be read.</source>
        <translation>Impossible de lire la version du paquet.</translation>
    </message>
    <message>
        <source>%1 cannot be replaced: %2</source>
        <translation>Impossible de remplacer %1 : %2</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>The package cannot be written: %1</source>
        <translation>Impossible d&apos;écrire le paquet : %1</translation>
    </message>
    <message>
        <source>The download failed: %1</source>
        <translation>Le téléchargement a échoué : %1</translation>
    </message>
    <message>
        <source>The download was redirected to %1.</source>
        <translation>Le téléchargement a été redirigé vers %1.</translation>
    </message>
    <message>
        <source>The download ended after %1 of %2 bytes.</source>
        <translation>Le téléchargement s&apos;est arrêté après %1 octets sur %2.</translation>
    </message>
    <message>
        <source>The package cannot be named %1: %2</source>
        <translation>Impossible de nommer le paquet %1 : %2</translation>
    </message>
    <message>
        <source>The package is larger than %1.</source>
        <translation>Le paquet dépasse %1.</translation>
    </message>
</context>
<context>
    <name>PathSelectorMenuItem</name>
    <message>
        <source>Select directory</source>
        <translation>Sélectionner un dossier</translation>
    </message>
</context>
<context>
    <name>PdfViewer</name>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Please input your password:</source>
        <translation>Veuillez saisir votre mot de passe :</translation>
    </message>
    <message>
        <source>The password is incorrect.</source>
        <translation>Le mot de passe est incorrect.</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print image</source>
        <translation>Imprimer l&apos;image</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>Imprimante :</translation>
    </message>
    <message>
        <source>&lt;No printers found&gt;</source>
        <translation>&lt;Aucune imprimante trouvée&gt;</translation>
    </message>
    <message>
        <source>Page orientation:</source>
        <translation>Orientation de la page :</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Color mode:</source>
        <translation>Mode couleur :</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Niveaux de gris</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Fit to page</source>
        <translation>Ajuster à la page</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>Impossible d&apos;écrire %1</translation>
    </message>
    <message>
        <source>the printer %1 is not available</source>
        <translation>l&apos;imprimante %1 n&apos;est pas disponible</translation>
    </message>
    <message>
        <source>the job did not finish</source>
        <translation>la tâche d&apos;impression ne s&apos;est pas terminée</translation>
    </message>
    <message>
        <source>no temporary folder: %1</source>
        <translation>aucun dossier temporaire : %1</translation>
    </message>
    <message>
        <source>Could not print: %1</source>
        <translation>Impossible d&apos;imprimer : %1</translation>
    </message>
    <message>
        <source>Choose pdf location</source>
        <translation>Choisir l&apos;emplacement du PDF</translation>
    </message>
    <message>
        <source>what it held could not be put back and is kept in %1</source>
        <translation>son contenu n&apos;a pas pu être rétabli et est conservé dans %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>File name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Taille du fichier</translation>
    </message>
    <message>
        <source>File creation</source>
        <translation>Date de création</translation>
    </message>
    <message>
        <source>File modification</source>
        <translation>Date de modification</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>Fabricant</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>Temps d&apos;exposition</translation>
    </message>
    <message>
        <source>F Number</source>
        <translation>Nombre f</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Flash</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Distance focale</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <extracomment>An exposure time in seconds, such as 1/250.</extracomment>
        <translation>%1 s</translation>
    </message>
    <message numerus="yes">
        <source>%n Page(s)</source>
        <translation>
            <numerusform>%n page</numerusform>
            <numerusform>%n pages</numerusform>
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
        <translation>Renommer le fichier</translation>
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
        <translation>Renommer</translation>
    </message>
    <message>
        <source>ButtonSetRight</source>
        <translation>ButtonSetRight</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>A file name cannot contain &quot;/&quot;.</source>
        <translation>Un nom de fichier ne peut pas contenir « / ».</translation>
    </message>
    <message>
        <source>A file name cannot contain a null character.</source>
        <translation>Un nom de fichier ne peut pas contenir de caractère nul.</translation>
    </message>
    <message>
        <source>&quot;.&quot; and &quot;..&quot; name folders, not files.</source>
        <translation>« . » et « .. » désignent des dossiers, pas des fichiers.</translation>
    </message>
    <message>
        <source>The name is too long.</source>
        <translation>Le nom est trop long.</translation>
    </message>
</context>
<context>
    <name>ResizeDialog</name>
    <message>
        <source>Resize</source>
        <translation>Redimensionner</translation>
    </message>
    <message>
        <source>By Percent:</source>
        <translation>En pourcentage :</translation>
    </message>
    <message>
        <source>By Absolute Size:</source>
        <translation>En taille absolue :</translation>
    </message>
    <message>
        <source>Percent:</source>
        <translation>Pourcentage :</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largeur :</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Hauteur :</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>Conserver les proportions</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>Filtre :</translation>
    </message>
    <message>
        <source>Nearest</source>
        <translation>Plus proche voisin</translation>
    </message>
    <message>
        <source>Bilinear</source>
        <translation>Bilinéaire</translation>
    </message>
    <message>
        <source>Bicubic</source>
        <translation>Bicubique</translation>
    </message>
    <message>
        <source>Common sizes:</source>
        <translation>Tailles courantes :</translation>
    </message>
    <message>
        <source>Select:</source>
        <translation>Sélectionner :</translation>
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
        <translation>Ajuster au bureau</translation>
    </message>
    <message>
        <source>Fill desktop (expanding)</source>
        <translation>Remplir le bureau (agrandir)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Reset:</source>
        <translation>Réinitialiser :</translation>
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
        <translation>Modifications non enregistrées</translation>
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
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>ButtonSetRight</source>
        <translation>ButtonSetRight</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Button</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Abandonner</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Supported files</source>
        <translation>Fichiers pris en charge</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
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
        <translation>Affichage des images</translation>
    </message>
    <message>
        <source>Mouse wheel setting</source>
        <translation>Molette de la souris</translation>
    </message>
    <message>
        <source>Page turn</source>
        <translation>Changer de page</translation>
    </message>
    <message>
        <source>Zoom in/out</source>
        <translation>Zoom avant/arrière</translation>
    </message>
    <message>
        <source>Zoom step</source>
        <translation>Pas du zoom</translation>
    </message>
    <message>
        <source>Reaching the last/first image:</source>
        <translation>En atteignant la dernière/première image :</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Boucler</translation>
    </message>
    <message>
        <source>Folder view</source>
        <translation>Vue dossier</translation>
    </message>
    <message>
        <source>View option</source>
        <translation>Option d&apos;affichage</translation>
    </message>
    <message>
        <source>Folder + Photos</source>
        <translation>Dossiers + photos</translation>
    </message>
    <message>
        <source>Only Photos</source>
        <translation>Photos uniquement</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>Cache</translation>
    </message>
    <message>
        <source>Clear Cache</source>
        <translation>Vider le cache</translation>
    </message>
    <message>
        <source>SettingsBottomWidget</source>
        <translation>SettingsBottomWidget</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Preferences — %1</source>
        <translation>Préférences — %1</translation>
    </message>
</context>
<context>
    <name>TransferProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Copying</source>
        <translation>Copie en cours</translation>
    </message>
    <message>
        <source>Moving</source>
        <translation>Déplacement en cours</translation>
    </message>
    <message numerus="yes">
        <source>%n items done (%1)</source>
        <translation>
            <numerusform>%n élément traité (%1)</numerusform>
            <numerusform>%n éléments traités (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>Copying %1</source>
        <translation>Copie de %1</translation>
    </message>
    <message>
        <source>Moving %1</source>
        <translation>Déplacement de %1</translation>
    </message>
    <message>
        <source>Stopping once the file in hand is complete…</source>
        <translation>Arrêt dès que le fichier en cours sera complet…</translation>
    </message>
</context>
<context>
    <name>TreeTransfer</name>
    <message>
        <source>a FIFO (named pipe)</source>
        <translation>une FIFO (tube nommé)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un périphérique</translation>
    </message>
    <message>
        <source>not a file, folder or link</source>
        <translation>ni un fichier, ni un dossier, ni un lien</translation>
    </message>
    <message>
        <source>The destination folder %1 does not exist.</source>
        <translation>Le dossier de destination %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>%1 is already in the folder %2.</source>
        <translation>%1 se trouve déjà dans le dossier %2.</translation>
    </message>
    <message>
        <source>Cannot copy the folder %1 into itself (%2).</source>
        <translation>Impossible de copier le dossier %1 dans lui-même (%2).</translation>
    </message>
    <message>
        <source>Cannot move the folder %1 into itself (%2).</source>
        <translation>Impossible de déplacer le dossier %1 dans lui-même (%2).</translation>
    </message>
    <message>
        <source>Cannot copy the folder %1 into %2, which is one of its own subfolders.</source>
        <translation>Impossible de copier le dossier %1 dans %2, qui est l&apos;un de ses propres sous-dossiers.</translation>
    </message>
    <message>
        <source>Cannot move the folder %1 into %2, which is one of its own subfolders.</source>
        <translation>Impossible de déplacer le dossier %1 dans %2, qui est l&apos;un de ses propres sous-dossiers.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>%1 is %2, which is never copied; it is left out.</source>
        <translation>%1 est %2, ce qui n&apos;est jamais copié ; il est ignoré.</translation>
    </message>
    <message>
        <source>A folder named %1 is already in %2.</source>
        <translation>Un dossier nommé %1 se trouve déjà dans %2.</translation>
    </message>
    <message>
        <source>Not replaced: %1 is already there.</source>
        <translation>Non remplacé : %1 existe déjà.</translation>
    </message>
    <message>
        <source>Not copied: the file %1 stands where the folder is to be created.</source>
        <translation>Non copié : le fichier %1 se trouve à l&apos;endroit où le dossier doit être créé.</translation>
    </message>
    <message>
        <source>Cannot read the folder %1: %2</source>
        <translation>Impossible de lire le dossier %1 : %2</translation>
    </message>
    <message>
        <source>Cannot set aside the file %1, which stands where the folder is to be created.</source>
        <translation>Impossible de mettre de côté le fichier %1, qui se trouve à l&apos;endroit où le dossier doit être créé.</translation>
    </message>
    <message>
        <source>Could not create the folder %1: %2</source>
        <translation>Impossible de créer le dossier %1 : %2</translation>
    </message>
    <message>
        <source>Could not write the folder %1 to the disk.</source>
        <translation>Impossible d&apos;écrire le dossier %1 sur le disque.</translation>
    </message>
    <message>
        <source>The name of %1 is not valid UTF-8; it is left out.</source>
        <translation>Le nom de %1 n&apos;est pas en UTF-8 valide ; il est ignoré.</translation>
    </message>
    <message>
        <source>The folder %1 could not be given the mode and times of %2: %3</source>
        <translation>Impossible d&apos;attribuer au dossier %1 les permissions et les dates de %2 : %3</translation>
    </message>
    <message>
        <source>The file that stood where the folder %1 was created is kept as %2.</source>
        <translation>Le fichier qui se trouvait à l&apos;endroit où le dossier %1 a été créé est conservé sous le nom %2.</translation>
    </message>
    <message>
        <source>The folder %1 could not be removed after its content was moved: %2</source>
        <translation>Impossible de supprimer le dossier %1 après le déplacement de son contenu : %2</translation>
    </message>
</context>
<context>
    <name>UnsavedEditsQuestion</name>
    <message>
        <source>Unsaved edits</source>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message>
        <source>%1 has unsaved edits. Save them before going on?</source>
        <translation>%1 a des modifications non enregistrées. Les enregistrer avant de continuer ?</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>et %n autre</numerusform>
            <numerusform>et %n autres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pictures have unsaved edits: %1. Save them before going on?</source>
        <translation>
            <numerusform>%n image a des modifications non enregistrées : %1. Les enregistrer avant de continuer ?</numerusform>
            <numerusform>%n images ont des modifications non enregistrées : %1. Les enregistrer avant de continuer ?</numerusform>
        </translation>
    </message>
    <message>
        <source>Discarded edits are lost.</source>
        <translation>Les modifications abandonnées seront perdues.</translation>
    </message>
</context>
<context>
    <name>UpdateManager</name>
    <message>
        <source>The update&apos;s page %1 is not a web address and is not opened.</source>
        <translation>La page de la mise à jour %1 n&apos;est pas une adresse web et n&apos;est pas ouverte.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mise à jour</translation>
    </message>
</context>
<context>
    <name>UpdatePrompt</name>
    <message>
        <source>Update</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Version %1 of %2 has been released.</source>
        <translation>La version %1 de %2 est disponible.</translation>
    </message>
    <message>
        <source>Would you like to download the update now?</source>
        <translation>Voulez-vous télécharger la mise à jour maintenant ?</translation>
    </message>
    <message>
        <source>Would you like to open the update&apos;s web page now?</source>
        <translation>Voulez-vous ouvrir la page web de la mise à jour maintenant ?</translation>
    </message>
    <message>
        <source>The maker marks this update as required.</source>
        <translation>L&apos;éditeur indique que cette mise à jour est obligatoire.</translation>
    </message>
</context>
<context>
    <name>VideoPlayerInitProxy</name>
    <message>
        <source>Failed to open</source>
        <translation>Échec de l&apos;ouverture</translation>
    </message>
</context>
</TS>
