<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="App.ltClose">
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message id="App.ltAbout">
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message id="App.ltDragFiles">
        <source>Drag files onto this window...</source>
        <translation>Dateien auf dieses Fenster ziehen...</translation>
    </message>
    <message id="App.ltNumFiles">
        <source>Number of files read</source>
        <translation>Anzahl gelesener Dateien</translation>
    </message>
    <message id="App.ltProcessing">
        <source>Processing...</source>
        <translation>Verarbeitung läuft...</translation>
    </message>
    <message id="App.ltFileExists">
        <source>A file with this name already exists</source>
        <translation>Eine Datei mit diesem Namen existiert bereits</translation>
    </message>
    <message id="App.ltNotChanged">
        <source>Not changed</source>
        <translation>Nicht geändert</translation>
    </message>
    <message id="App.ltNotFound">
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
    <message id="App.ltRenamed">
        <source>renamed</source>
        <translation>umbenannt</translation>
    </message>
    <message id="App.ltRenameFin">
        <source>Renaming has finished</source>
        <translation>Umbenennen abgeschlossen</translation>
    </message>
    <message id="App.ltRenameTo">
        <source>to</source>
        <translation>in</translation>
    </message>
    <message id="App.ltFile">
        <source>file</source>
        <translation>Datei</translation>
    </message>
    <message id="App.ltFiles">
        <source>files</source>
        <translation>Dateien</translation>
    </message>
    <message id="App.ltNothingToDo">
        <source>Nothing to process</source>
        <translation>Nichts zu verarbeiten</translation>
    </message>
    <message id="App.ltCancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="App.ltNewVersion">
        <source>A new version (v%v) is available. Would like to go to the download page?</source>
        <translation>Eine neue Version (v%v) ist verfügbar. Möchten Sie die Download-Seite öffnen?</translation>
    </message>
    <message id="App.ltNameEmpty">
        <source>The name is empty</source>
        <translation>Der Name ist leer</translation>
    </message>
    <message id="App.ltNotAName">
        <source>"%1" is not a file name</source>
        <translation>„%1“ ist kein Dateiname</translation>
    </message>
    <message id="App.ltNameSlash">
        <source>A file name cannot hold "/"</source>
        <translation>Ein Dateiname darf kein „/“ enthalten</translation>
    </message>
    <message id="App.ltNameNul">
        <source>A file name cannot hold the NUL character</source>
        <translation>Ein Dateiname darf kein NUL-Zeichen enthalten</translation>
    </message>
    <message id="App.ltNameEncoding">
        <source>The name cannot be written in the file system's encoding</source>
        <translation>Der Name ist in der Zeichenkodierung des Dateisystems nicht darstellbar</translation>
    </message>
    <message id="App.ltNotRenamed">
        <source>Not renamed</source>
        <translation>Nicht umbenannt</translation>
    </message>
    <message id="App.ltLeftAs">
        <source>the file is left as %1</source>
        <translation>die Datei heißt jetzt %1</translation>
    </message>
    <message id="Window1.ltCurrentName">
        <source>Current name</source>
        <translation>Aktueller Name</translation>
    </message>
    <message id="Window1.ltNewName">
        <source>New name preview</source>
        <translation>Vorschau des neuen Namens</translation>
    </message>
    <message id="Window1.ltRemoveFrom">
        <source>Remove from</source>
        <translation>Entfernen von</translation>
    </message>
    <message id="Window1.ltRemoveTo">
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message id="Window1.ltReplace">
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message id="Window1.ltReplaceWith">
        <source>with</source>
        <translation>mit</translation>
    </message>
    <message id="Window1.ltReplaceAll">
        <source>Replace all</source>
        <translation>Alle ersetzen</translation>
    </message>
    <message id="Window1.ltRexeg">
        <source>Use Regex</source>
        <translation>Regulärer Ausdruck</translation>
    </message>
    <message id="Window1.ltPrependWith">
        <source>Prepend with</source>
        <translation>Voranstellen</translation>
    </message>
    <message id="Window1.ltAppendWith">
        <source>Append with</source>
        <translation>Anhängen</translation>
    </message>
    <message id="Window1.ltIgnoreExt">
        <source>Ignore extension</source>
        <translation>Dateiendung ignorieren</translation>
    </message>
    <message id="Window1.ltSeqNum">
        <source>Sequence numbers</source>
        <translation>Nummerierung</translation>
    </message>
    <message id="Window1.ltSeqStart">
        <source>Start at</source>
        <translation>Startwert</translation>
    </message>
    <message id="Window1.ltSeqIncr">
        <source>Increment with</source>
        <translation>Schrittweite</translation>
    </message>
    <message id="Window1.ltSeqMask">
        <source>Mask</source>
        <translation>Maske</translation>
    </message>
    <message id="Window1.ltSeqPos">
        <source>At position</source>
        <translation>An Position</translation>
    </message>
    <message id="Window1.ltProcess">
        <source>Process</source>
        <translation>Ausführen</translation>
    </message>
    <message id="Window1.ltStartOver">
        <source>Start over</source>
        <translation>Neu beginnen</translation>
    </message>
</context>
</TS>
