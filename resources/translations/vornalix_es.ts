<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name></name>
    <message id="App.ltClose">
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message id="App.ltAbout">
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message id="App.ltDragFiles">
        <source>Drag files onto this window...</source>
        <translation>Arrastre archivos a esta ventana...</translation>
    </message>
    <message id="App.ltNumFiles">
        <source>Number of files read</source>
        <translation>Número de archivos leídos</translation>
    </message>
    <message id="App.ltProcessing">
        <source>Processing...</source>
        <translation>Procesando...</translation>
    </message>
    <message id="App.ltFileExists">
        <source>A file with this name already exists</source>
        <translation>Ya existe un archivo con este nombre</translation>
    </message>
    <message id="App.ltNotChanged">
        <source>Not changed</source>
        <translation>Sin cambios</translation>
    </message>
    <message id="App.ltNotFound">
        <source>Not found</source>
        <translation>No encontrado</translation>
    </message>
    <message id="App.ltRenamed">
        <source>renamed</source>
        <translation>renombrado(s)</translation>
    </message>
    <message id="App.ltRenameFin">
        <source>Renaming has finished</source>
        <translation>Cambio de nombre finalizado</translation>
    </message>
    <message id="App.ltRenameTo">
        <source>to</source>
        <translation>como</translation>
    </message>
    <message id="App.ltFile">
        <source>file</source>
        <translation>archivo</translation>
    </message>
    <message id="App.ltFiles">
        <source>files</source>
        <translation>archivos</translation>
    </message>
    <message id="App.ltNothingToDo">
        <source>Nothing to process</source>
        <translation>No hay nada que procesar</translation>
    </message>
    <message id="App.ltCancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="App.ltNewVersion">
        <source>A new version (v%v) is available. Would like to go to the download page?</source>
        <translation>Hay una nueva versión (v%v) disponible. ¿Desea ir a la página de descarga?</translation>
    </message>
    <message id="App.ltNameEmpty">
        <source>The name is empty</source>
        <translation>El nombre está vacío</translation>
    </message>
    <message id="App.ltNotAName">
        <source>"%1" is not a file name</source>
        <translation>«%1» no es un nombre de archivo</translation>
    </message>
    <message id="App.ltNameSlash">
        <source>A file name cannot hold "/"</source>
        <translation>Un nombre de archivo no puede contener «/»</translation>
    </message>
    <message id="App.ltNameNul">
        <source>A file name cannot hold the NUL character</source>
        <translation>Un nombre de archivo no puede contener el carácter NUL</translation>
    </message>
    <message id="App.ltNameEncoding">
        <source>The name cannot be written in the file system's encoding</source>
        <translation>El nombre no se puede escribir en la codificación del sistema de archivos</translation>
    </message>
    <message id="App.ltNotRenamed">
        <source>Not renamed</source>
        <translation>No renombrado</translation>
    </message>
    <message id="App.ltLeftAs">
        <source>the file is left as %1</source>
        <translation>el archivo queda con el nombre %1</translation>
    </message>
    <message id="Window1.ltCurrentName">
        <source>Current name</source>
        <translation>Nombre actual</translation>
    </message>
    <message id="Window1.ltNewName">
        <source>New name preview</source>
        <translation>Vista previa del nuevo nombre</translation>
    </message>
    <message id="Window1.ltRemoveFrom">
        <source>Remove from</source>
        <translation>Eliminar de</translation>
    </message>
    <message id="Window1.ltRemoveTo">
        <source>to</source>
        <translation>a</translation>
    </message>
    <message id="Window1.ltReplace">
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message id="Window1.ltReplaceWith">
        <source>with</source>
        <translation>por</translation>
    </message>
    <message id="Window1.ltReplaceAll">
        <source>Replace all</source>
        <translation>Reemplazar todo</translation>
    </message>
    <message id="Window1.ltRexeg">
        <source>Use Regex</source>
        <translation>Expresión regular</translation>
    </message>
    <message id="Window1.ltPrependWith">
        <source>Prepend with</source>
        <translation>Añadir al inicio</translation>
    </message>
    <message id="Window1.ltAppendWith">
        <source>Append with</source>
        <translation>Añadir al final</translation>
    </message>
    <message id="Window1.ltIgnoreExt">
        <source>Ignore extension</source>
        <translation>Ignorar extensión</translation>
    </message>
    <message id="Window1.ltSeqNum">
        <source>Sequence numbers</source>
        <translation>Numeración</translation>
    </message>
    <message id="Window1.ltSeqStart">
        <source>Start at</source>
        <translation>Inicio</translation>
    </message>
    <message id="Window1.ltSeqIncr">
        <source>Increment with</source>
        <translation>Incremento</translation>
    </message>
    <message id="Window1.ltSeqMask">
        <source>Mask</source>
        <translation>Máscara</translation>
    </message>
    <message id="Window1.ltSeqPos">
        <source>At position</source>
        <translation>En posición</translation>
    </message>
    <message id="Window1.ltProcess">
        <source>Process</source>
        <translation>Procesar</translation>
    </message>
    <message id="Window1.ltStartOver">
        <source>Start over</source>
        <translation>Empezar de nuevo</translation>
    </message>
</context>
</TS>
