<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name></name>
    <message id="App.ltClose">
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message id="App.ltAbout">
        <source>About</source>
        <translation>Informazioni su</translation>
    </message>
    <message id="App.ltDragFiles">
        <source>Drag files onto this window...</source>
        <translation>Trascina i file in questa finestra...</translation>
    </message>
    <message id="App.ltNumFiles">
        <source>Number of files read</source>
        <translation>Numero di file letti</translation>
    </message>
    <message id="App.ltProcessing">
        <source>Processing...</source>
        <translation>Elaborazione in corso...</translation>
    </message>
    <message id="App.ltFileExists">
        <source>A file with this name already exists</source>
        <translation>Esiste già un file con questo nome</translation>
    </message>
    <message id="App.ltNotChanged">
        <source>Not changed</source>
        <translation>Non modificato</translation>
    </message>
    <message id="App.ltNotFound">
        <source>Not found</source>
        <translation>Non trovato</translation>
    </message>
    <message id="App.ltRenamed">
        <source>renamed</source>
        <translation>rinominato/i</translation>
    </message>
    <message id="App.ltRenameFin">
        <source>Renaming has finished</source>
        <translation>Rinomina completata</translation>
    </message>
    <message id="App.ltRenameTo">
        <source>to</source>
        <translation>in</translation>
    </message>
    <message id="App.ltFile">
        <source>file</source>
        <translation>file</translation>
    </message>
    <message id="App.ltFiles">
        <source>files</source>
        <translation>file</translation>
    </message>
    <message id="App.ltNothingToDo">
        <source>Nothing to process</source>
        <translation>Niente da elaborare</translation>
    </message>
    <message id="App.ltCancel">
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message id="App.ltNewVersion">
        <source>A new version (v%v) is available. Would like to go to the download page?</source>
        <translation>È disponibile una nuova versione (v%v). Vuoi andare alla pagina di download?</translation>
    </message>
    <message id="App.ltNameEmpty">
        <source>The name is empty</source>
        <translation>Il nome è vuoto</translation>
    </message>
    <message id="App.ltNotAName">
        <source>"%1" is not a file name</source>
        <translation>«%1» non è un nome di file</translation>
    </message>
    <message id="App.ltNameSlash">
        <source>A file name cannot hold "/"</source>
        <translation>Un nome di file non può contenere «/»</translation>
    </message>
    <message id="App.ltNameNul">
        <source>A file name cannot hold the NUL character</source>
        <translation>Un nome di file non può contenere il carattere NUL</translation>
    </message>
    <message id="App.ltNameEncoding">
        <source>The name cannot be written in the file system's encoding</source>
        <translation>Il nome non può essere scritto nella codifica del file system</translation>
    </message>
    <message id="App.ltNotRenamed">
        <source>Not renamed</source>
        <translation>Non rinominato</translation>
    </message>
    <message id="App.ltLeftAs">
        <source>the file is left as %1</source>
        <translation>il file ora si chiama %1</translation>
    </message>
    <message id="Window1.ltCurrentName">
        <source>Current name</source>
        <translation>Nome attuale</translation>
    </message>
    <message id="Window1.ltNewName">
        <source>New name preview</source>
        <translation>Anteprima del nuovo nome</translation>
    </message>
    <message id="Window1.ltRemoveFrom">
        <source>Remove from</source>
        <translation>Rimuovi da</translation>
    </message>
    <message id="Window1.ltRemoveTo">
        <source>to</source>
        <translation>a</translation>
    </message>
    <message id="Window1.ltReplace">
        <source>Replace</source>
        <translation>Sostituisci</translation>
    </message>
    <message id="Window1.ltReplaceWith">
        <source>with</source>
        <translation>con</translation>
    </message>
    <message id="Window1.ltReplaceAll">
        <source>Replace all</source>
        <translation>Sostituisci tutto</translation>
    </message>
    <message id="Window1.ltRexeg">
        <source>Use Regex</source>
        <translation>Espressione regolare</translation>
    </message>
    <message id="Window1.ltPrependWith">
        <source>Prepend with</source>
        <translation>Anteponi</translation>
    </message>
    <message id="Window1.ltAppendWith">
        <source>Append with</source>
        <translation>Accoda</translation>
    </message>
    <message id="Window1.ltIgnoreExt">
        <source>Ignore extension</source>
        <translation>Ignora estensione</translation>
    </message>
    <message id="Window1.ltSeqNum">
        <source>Sequence numbers</source>
        <translation>Numerazione</translation>
    </message>
    <message id="Window1.ltSeqStart">
        <source>Start at</source>
        <translation>Inizia da</translation>
    </message>
    <message id="Window1.ltSeqIncr">
        <source>Increment with</source>
        <translation>Incremento</translation>
    </message>
    <message id="Window1.ltSeqMask">
        <source>Mask</source>
        <translation>Schema</translation>
    </message>
    <message id="Window1.ltSeqPos">
        <source>At position</source>
        <translation>In posizione</translation>
    </message>
    <message id="Window1.ltProcess">
        <source>Process</source>
        <translation>Elabora</translation>
    </message>
    <message id="Window1.ltStartOver">
        <source>Start over</source>
        <translation>Ricomincia</translation>
    </message>
</context>
</TS>
