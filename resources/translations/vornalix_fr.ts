<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name></name>
    <message id="App.ltClose">
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message id="App.ltAbout">
        <source>About</source>
        <translation>À propos de</translation>
    </message>
    <message id="App.ltDragFiles">
        <source>Drag files onto this window...</source>
        <translation>Faites glisser des fichiers sur cette fenêtre...</translation>
    </message>
    <message id="App.ltNumFiles">
        <source>Number of files read</source>
        <translation>Nombre de fichiers lus</translation>
    </message>
    <message id="App.ltProcessing">
        <source>Processing...</source>
        <translation>Traitement en cours...</translation>
    </message>
    <message id="App.ltFileExists">
        <source>A file with this name already exists</source>
        <translation>Un fichier portant ce nom existe déjà</translation>
    </message>
    <message id="App.ltNotChanged">
        <source>Not changed</source>
        <translation>Non modifié</translation>
    </message>
    <message id="App.ltNotFound">
        <source>Not found</source>
        <translation>Introuvable</translation>
    </message>
    <message id="App.ltRenamed">
        <source>renamed</source>
        <translation>renommé(s)</translation>
    </message>
    <message id="App.ltRenameFin">
        <source>Renaming has finished</source>
        <translation>Renommage terminé</translation>
    </message>
    <message id="App.ltRenameTo">
        <source>to</source>
        <translation>en</translation>
    </message>
    <message id="App.ltFile">
        <source>file</source>
        <translation>fichier</translation>
    </message>
    <message id="App.ltFiles">
        <source>files</source>
        <translation>fichiers</translation>
    </message>
    <message id="App.ltNothingToDo">
        <source>Nothing to process</source>
        <translation>Rien à traiter</translation>
    </message>
    <message id="App.ltCancel">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="App.ltNewVersion">
        <source>A new version (v%v) is available. Would like to go to the download page?</source>
        <translation>Une nouvelle version (v%v) est disponible. Voulez-vous ouvrir la page de téléchargement ?</translation>
    </message>
    <message id="App.ltNameEmpty">
        <source>The name is empty</source>
        <translation>Le nom est vide</translation>
    </message>
    <message id="App.ltNotAName">
        <source>"%1" is not a file name</source>
        <translation>« %1 » n'est pas un nom de fichier</translation>
    </message>
    <message id="App.ltNameSlash">
        <source>A file name cannot hold "/"</source>
        <translation>Un nom de fichier ne peut pas contenir « / »</translation>
    </message>
    <message id="App.ltNameNul">
        <source>A file name cannot hold the NUL character</source>
        <translation>Un nom de fichier ne peut pas contenir le caractère NUL</translation>
    </message>
    <message id="App.ltNameEncoding">
        <source>The name cannot be written in the file system's encoding</source>
        <translation>Le nom ne peut pas être écrit dans l'encodage du système de fichiers</translation>
    </message>
    <message id="App.ltNotRenamed">
        <source>Not renamed</source>
        <translation>Non renommé</translation>
    </message>
    <message id="App.ltLeftAs">
        <source>the file is left as %1</source>
        <translation>le fichier porte désormais le nom %1</translation>
    </message>
    <message id="Window1.ltCurrentName">
        <source>Current name</source>
        <translation>Nom actuel</translation>
    </message>
    <message id="Window1.ltNewName">
        <source>New name preview</source>
        <translation>Aperçu du nouveau nom</translation>
    </message>
    <message id="Window1.ltRemoveFrom">
        <source>Remove from</source>
        <translation>Supprimer de</translation>
    </message>
    <message id="Window1.ltRemoveTo">
        <source>to</source>
        <translation>à</translation>
    </message>
    <message id="Window1.ltReplace">
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message id="Window1.ltReplaceWith">
        <source>with</source>
        <translation>par</translation>
    </message>
    <message id="Window1.ltReplaceAll">
        <source>Replace all</source>
        <translation>Tout remplacer</translation>
    </message>
    <message id="Window1.ltRexeg">
        <source>Use Regex</source>
        <translation>Expression régulière</translation>
    </message>
    <message id="Window1.ltPrependWith">
        <source>Prepend with</source>
        <translation>Ajouter au début</translation>
    </message>
    <message id="Window1.ltAppendWith">
        <source>Append with</source>
        <translation>Ajouter à la fin</translation>
    </message>
    <message id="Window1.ltIgnoreExt">
        <source>Ignore extension</source>
        <translation>Ignorer l'extension</translation>
    </message>
    <message id="Window1.ltSeqNum">
        <source>Sequence numbers</source>
        <translation>Numérotation</translation>
    </message>
    <message id="Window1.ltSeqStart">
        <source>Start at</source>
        <translation>Début</translation>
    </message>
    <message id="Window1.ltSeqIncr">
        <source>Increment with</source>
        <translation>Incrément</translation>
    </message>
    <message id="Window1.ltSeqMask">
        <source>Mask</source>
        <translation>Masque</translation>
    </message>
    <message id="Window1.ltSeqPos">
        <source>At position</source>
        <translation>À la position</translation>
    </message>
    <message id="Window1.ltProcess">
        <source>Process</source>
        <translation>Traiter</translation>
    </message>
    <message id="Window1.ltStartOver">
        <source>Start over</source>
        <translation>Recommencer</translation>
    </message>
</context>
</TS>
