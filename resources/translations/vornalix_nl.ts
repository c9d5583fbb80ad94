<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name></name>
    <message id="App.ltClose">
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message id="App.ltAbout">
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message id="App.ltDragFiles">
        <source>Drag files onto this window...</source>
        <translation>Sleep bestanden naar dit venster...</translation>
    </message>
    <message id="App.ltNumFiles">
        <source>Number of files read</source>
        <translation>Aantal gelezen bestanden</translation>
    </message>
    <message id="App.ltProcessing">
        <source>Processing...</source>
        <translation>Bezig met verwerken...</translation>
    </message>
    <message id="App.ltFileExists">
        <source>A file with this name already exists</source>
        <translation>Er bestaat al een bestand met deze naam</translation>
    </message>
    <message id="App.ltNotChanged">
        <source>Not changed</source>
        <translation>Niet gewijzigd</translation>
    </message>
    <message id="App.ltNotFound">
        <source>Not found</source>
        <translation>Niet gevonden</translation>
    </message>
    <message id="App.ltRenamed">
        <source>renamed</source>
        <translation>hernoemd</translation>
    </message>
    <message id="App.ltRenameFin">
        <source>Renaming has finished</source>
        <translation>Hernoemen voltooid</translation>
    </message>
    <message id="App.ltRenameTo">
        <source>to</source>
        <translation>naar</translation>
    </message>
    <message id="App.ltFile">
        <source>file</source>
        <translation>bestand</translation>
    </message>
    <message id="App.ltFiles">
        <source>files</source>
        <translation>bestanden</translation>
    </message>
    <message id="App.ltNothingToDo">
        <source>Nothing to process</source>
        <translation>Niets te verwerken</translation>
    </message>
    <message id="App.ltCancel">
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message id="App.ltNewVersion">
        <source>A new version (v%v) is available. Would like to go to the download page?</source>
        <translation>Er is een nieuwe versie (v%v) beschikbaar. Wilt u naar de downloadpagina gaan?</translation>
    </message>
    <message id="App.ltNameEmpty">
        <source>The name is empty</source>
        <translation>De naam is leeg</translation>
    </message>
    <message id="App.ltNotAName">
        <source>"%1" is not a file name</source>
        <translation>“%1” is geen bestandsnaam</translation>
    </message>
    <message id="App.ltNameSlash">
        <source>A file name cannot hold "/"</source>
        <translation>Een bestandsnaam mag geen “/” bevatten</translation>
    </message>
    <message id="App.ltNameNul">
        <source>A file name cannot hold the NUL character</source>
        <translation>Een bestandsnaam mag geen NUL-teken bevatten</translation>
    </message>
    <message id="App.ltNameEncoding">
        <source>The name cannot be written in the file system's encoding</source>
        <translation>De naam kan niet in de codering van het bestandssysteem worden geschreven</translation>
    </message>
    <message id="App.ltNotRenamed">
        <source>Not renamed</source>
        <translation>Niet hernoemd</translation>
    </message>
    <message id="App.ltLeftAs">
        <source>the file is left as %1</source>
        <translation>het bestand heet nu %1</translation>
    </message>
    <message id="Window1.ltCurrentName">
        <source>Current name</source>
        <translation>Huidige naam</translation>
    </message>
    <message id="Window1.ltNewName">
        <source>New name preview</source>
        <translation>Voorbeeld nieuwe naam</translation>
    </message>
    <message id="Window1.ltRemoveFrom">
        <source>Remove from</source>
        <translation>Verwijderen van</translation>
    </message>
    <message id="Window1.ltRemoveTo">
        <source>to</source>
        <translation>t/m</translation>
    </message>
    <message id="Window1.ltReplace">
        <source>Replace</source>
        <translation>Vervangen</translation>
    </message>
    <message id="Window1.ltReplaceWith">
        <source>with</source>
        <translation>door</translation>
    </message>
    <message id="Window1.ltReplaceAll">
        <source>Replace all</source>
        <translation>Alles vervangen</translation>
    </message>
    <message id="Window1.ltRexeg">
        <source>Use Regex</source>
        <translation>Reguliere expressie</translation>
    </message>
    <message id="Window1.ltPrependWith">
        <source>Prepend with</source>
        <translation>Voorvoegsel</translation>
    </message>
    <message id="Window1.ltAppendWith">
        <source>Append with</source>
        <translation>Achtervoegsel</translation>
    </message>
    <message id="Window1.ltIgnoreExt">
        <source>Ignore extension</source>
        <translation>Extensie negeren</translation>
    </message>
    <message id="Window1.ltSeqNum">
        <source>Sequence numbers</source>
        <translation>Nummering</translation>
    </message>
    <message id="Window1.ltSeqStart">
        <source>Start at</source>
        <translation>Begin bij</translation>
    </message>
    <message id="Window1.ltSeqIncr">
        <source>Increment with</source>
        <translation>Ophogen met</translation>
    </message>
    <message id="Window1.ltSeqMask">
        <source>Mask</source>
        <translation>Masker</translation>
    </message>
    <message id="Window1.ltSeqPos">
        <source>At position</source>
        <translation>Op positie</translation>
    </message>
    <message id="Window1.ltProcess">
        <source>Process</source>
        <translation>Verwerken</translation>
    </message>
    <message id="Window1.ltStartOver">
        <source>Start over</source>
        <translation>Opnieuw beginnen</translation>
    </message>
</context>
</TS>
