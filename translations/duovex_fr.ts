<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Duovex</name>
    <message>
        <source>&amp;View Files</source>
        <translation>&amp;Afficher les fichiers</translation>
    </message>
    <message>
        <source>Type or paste a folder; Enter shows it in the tree</source>
        <translation>Saisissez ou collez un dossier ; Entrée l&apos;affiche dans l&apos;arborescence</translation>
    </message>
    <message>
        <source>Path Not Found</source>
        <translation>Chemin introuvable</translation>
    </message>
    <message>
        <source>Folder not available.</source>
        <translation>Dossier non disponible.</translation>
    </message>
    <message>
        <source>Instead, use:</source>
        <translation>Utiliser à la place :</translation>
    </message>
    <message>
        <source>Session Settings</source>
        <translation>Paramètres de session</translation>
    </message>
    <message>
        <source>Session:</source>
        <translation>Session :</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouvelle</translation>
    </message>
    <message>
        <source>Start new, untitled session</source>
        <translation>Commencer une nouvelle session sans nom</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Filters:</source>
        <translation>Filtres :</translation>
    </message>
    <message>
        <source>E&amp;xclude</source>
        <translation>E&amp;xclure</translation>
    </message>
    <message>
        <source>Leave out folders that source trees often hold</source>
        <translation>Omettre les dossiers que les arborescences de sources contiennent souvent</translation>
    </message>
    <message>
        <source>All of these</source>
        <translation>Tous ceux-ci</translation>
    </message>
    <message>
        <source>File compare rules</source>
        <translation>Règles de comparaison des fichiers</translation>
    </message>
    <message>
        <source>&amp;Rules:</source>
        <translation>&amp;Règles :</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save these settings</source>
        <translation>Enregistrer ces paramètres</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>&amp;Use Untitled</source>
        <translation>&amp;Utiliser sans nom</translation>
    </message>
    <message>
        <source>Use these settings without saving</source>
        <translation>Utiliser ces paramètres sans les enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cancel changes to session</source>
        <translation>Annuler les modifications de la session</translation>
    </message>
    <message>
        <source>Show this dialog on startup</source>
        <translation>Afficher cette boîte de dialogue au démarrage</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save Session</source>
        <translation>Enregistrer la session</translation>
    </message>
    <message>
        <source>Save current settings as:</source>
        <translation>Enregistrer les paramètres actuels sous :</translation>
    </message>
    <message>
        <source>on &amp;LEFT side</source>
        <translation>du côté &amp;GAUCHE</translation>
    </message>
    <message>
        <source>on &amp;RIGHT side</source>
        <translation>du côté &amp;DROIT</translation>
    </message>
    <message>
        <source>Old name:</source>
        <translation>Ancien nom :</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nouveau nom :</translation>
    </message>
    <message>
        <source>Doing...</source>
        <translation>En cours...</translation>
    </message>
    <message>
        <source>Differences Report</source>
        <translation>Rapport des différences</translation>
    </message>
    <message>
        <source>&amp;Details</source>
        <translation>&amp;Détails</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Duovex Help</source>
        <translation>Aide de Duovex</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Rechercher :</translation>
    </message>
    <message>
        <source>Words to look for</source>
        <translation>Mots à chercher</translation>
    </message>
    <message>
        <source>Compares two folder trees and two text files side by side.</source>
        <translation>Compare côte à côte deux arborescences de dossiers et deux fichiers texte.</translation>
    </message>
    <message>
        <source>Comparison Info</source>
        <translation>Informations sur la comparaison</translation>
    </message>
    <message>
        <source>Set Cutoff Date, Time</source>
        <translation>Définir la date et l&apos;heure limites</translation>
    </message>
    <message>
        <source>Files older than this will appear in &quot;older than cutoff&quot; color, and may be excluded in the display.</source>
        <translation>Les fichiers plus anciens apparaîtront dans la couleur « plus ancien que la limite » et pourront être exclus de l&apos;affichage.</translation>
    </message>
    <message>
        <source>Cutoff:</source>
        <translation>Limite :</translation>
    </message>
    <message>
        <source>&amp;Disable cutoff feature</source>
        <translation>&amp;Désactiver la date limite</translation>
    </message>
    <message>
        <source>Find Filename</source>
        <translation>Rechercher un nom de fichier</translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation>Nom de fichier :</translation>
    </message>
    <message>
        <source>Part of a file name, or a mask such as *.cpp</source>
        <translation>Partie d&apos;un nom de fichier, ou un masque tel que *.cpp</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>Search every folder, closed ones too, from the focused row on (F3)</source>
        <translation>Chercher dans chaque dossier, même fermé, à partir de la ligne active (F3)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Compared files</source>
        <translation>Fichiers comparés</translation>
    </message>
    <message>
        <source>Legend:</source>
        <translation>Légende :</translation>
    </message>
    <message>
        <source>Newer or differing: the newer file of a pair, or both files of a pair that differs with equal times (in size, say)
Older: the older file of a pair
Orphaned: a file on one side only
Folders differing: a listed folder holding, at any depth, files that differ or are on one side only</source>
        <translation>Plus récent ou différent : le fichier le plus récent d&apos;une paire, ou les deux fichiers d&apos;une paire qui diffère à dates égales (par la taille, par exemple)
Plus ancien : le fichier le plus ancien d&apos;une paire
Orphelin : un fichier présent d&apos;un seul côté
Dossiers différents : un dossier listé contenant, à n&apos;importe quelle profondeur, des fichiers différents ou présents d&apos;un seul côté</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Session Settings...</source>
        <translation>Paramètres de s&amp;ession...</translation>
    </message>
    <message>
        <source>Session settings</source>
        <translation>Paramètres de session</translation>
    </message>
    <message>
        <source>Synchronize Right --&gt;</source>
        <translation>Synchroniser à droite --&gt;</translation>
    </message>
    <message>
        <source>Synchronize to right</source>
        <translation>Synchroniser vers la droite</translation>
    </message>
    <message>
        <source>&lt;-- Synchronize Left</source>
        <translation>&lt;-- Synchroniser à gauche</translation>
    </message>
    <message>
        <source>Synchronize to left</source>
        <translation>Synchroniser vers la gauche</translation>
    </message>
    <message>
        <source>&amp;Open in Viewer</source>
        <translation>&amp;Ouvrir dans la visionneuse</translation>
    </message>
    <message>
        <source>Open &amp;With</source>
        <translation>Ouvrir &amp;avec</translation>
    </message>
    <message>
        <source>Lin&amp;k</source>
        <translation>&amp;Lier</translation>
    </message>
    <message>
        <source>&amp;Quick Compare</source>
        <translation>Comparaison ra&amp;pide</translation>
    </message>
    <message>
        <source>Quick compare</source>
        <translation>Comparaison rapide</translation>
    </message>
    <message>
        <source>Copy &amp;Right --&gt;</source>
        <translation>Copier à &amp;droite --&gt;</translation>
    </message>
    <message>
        <source>Copy to right</source>
        <translation>Copier vers la droite</translation>
    </message>
    <message>
        <source>&lt;-- Copy &amp;Left</source>
        <translation>&lt;-- Copier à &amp;gauche</translation>
    </message>
    <message>
        <source>Copy to left</source>
        <translation>Copier vers la gauche</translation>
    </message>
    <message>
        <source>&amp;Delete...</source>
        <translation>&amp;Supprimer...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Rena&amp;me...</source>
        <translation>Reno&amp;mmer...</translation>
    </message>
    <message>
        <source>&amp;Backup Files Before Copy</source>
        <translation>Sauvegarder les fichiers avant &amp;copie</translation>
    </message>
    <message>
        <source>Backup files before copy</source>
        <translation>Sauvegarder les fichiers avant copie</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Comparison &amp;Info...</source>
        <translation>I&amp;nformations sur la comparaison...</translation>
    </message>
    <message>
        <source>Save Snapshot...</source>
        <translation>Enregistrer un instantané...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Exit program</source>
        <translation>Quitter le programme</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>Tout &amp;sélectionner</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Select &amp;Newer</source>
        <translation>Sélectionner les plus &amp;récents</translation>
    </message>
    <message>
        <source>Select newer</source>
        <translation>Sélectionner les plus récents</translation>
    </message>
    <message>
        <source>Adjust &amp;Left Time Zone</source>
        <translation>Ajuster le fuseau horaire &amp;gauche</translation>
    </message>
    <message>
        <source>Adjust &amp;Right Time Zone</source>
        <translation>Ajuster le fuseau horaire &amp;droit</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Rechercher</translation>
    </message>
    <message>
        <source>&amp;Find Filename</source>
        <translation>Rechercher un &amp;nom de fichier</translation>
    </message>
    <message>
        <source>Find a file in every folder</source>
        <translation>Chercher un fichier dans tous les dossiers</translation>
    </message>
    <message>
        <source>Find &amp;Again</source>
        <translation>Rechercher le &amp;suivant</translation>
    </message>
    <message>
        <source>Find the next file of that name</source>
        <translation>Chercher le fichier suivant de ce nom</translation>
    </message>
    <message>
        <source>&amp;Display Filter</source>
        <translation>Fi&amp;ltre d&apos;affichage</translation>
    </message>
    <message>
        <source>Set &amp;Cutoff</source>
        <translation>Définir la date &amp;limite</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Affic&amp;hage</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Barre d&apos;outils</translation>
    </message>
    <message>
        <source>&amp;Statusbar</source>
        <translation>Barre d&apos;ét&amp;at</translation>
    </message>
    <message>
        <source>&amp;Legend</source>
        <translation>&amp;Légende</translation>
    </message>
    <message>
        <source>&amp;Expand All</source>
        <translation>Tout &amp;développer</translation>
    </message>
    <message>
        <source>Open all folders</source>
        <translation>Ouvrir tous les dossiers</translation>
    </message>
    <message>
        <source>&amp;Collapse All</source>
        <translation>Tout &amp;réduire</translation>
    </message>
    <message>
        <source>Close all folders</source>
        <translation>Fermer tous les dossiers</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>File Comparison &amp;Rules...</source>
        <translation>Règles de &amp;comparaison des fichiers...</translation>
    </message>
    <message>
        <source>File comparison rules</source>
        <translation>Règles de comparaison des fichiers</translation>
    </message>
    <message>
        <source>&amp;Main Window Options...</source>
        <translation>&amp;Options de la fenêtre principale...</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Configure T&amp;oolbar...</source>
        <translation>Confi&amp;gurer la barre d&apos;outils...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Rubriques d&apos;aide</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Lier</translation>
    </message>
    <message>
        <source>Copy &amp;Right--&gt;</source>
        <translation>Copier à &amp;droite--&gt;</translation>
    </message>
    <message>
        <source>&amp;Acquire Cutoff</source>
        <translation>P&amp;rendre comme date limite</translation>
    </message>
    <message>
        <source>&amp;Expand Subfolders</source>
        <translation>Dé&amp;velopper les sous-dossiers</translation>
    </message>
    <message>
        <source>Set as &amp;Base Folder</source>
        <translation>Définir comme dossier de &amp;base</translation>
    </message>
    <message>
        <source>Link - Open in Viewer</source>
        <translation>Lien - Ouvrir dans la visionneuse</translation>
    </message>
    <message>
        <source>Cancel Link</source>
        <translation>Annuler le lien</translation>
    </message>
    <message>
        <source>&amp;Modify</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <source>Configure Toolbar...</source>
        <translation>Configurer la barre d&apos;outils...</translation>
    </message>
    <message>
        <source>Main Window Options</source>
        <translation>Options de la fenêtre principale</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Règles</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Plugins</source>
        <translation>Modules</translation>
    </message>
    <message>
        <source>Open With</source>
        <translation>Ouvrir avec</translation>
    </message>
    <message>
        <source>&quot;Session Settings&quot; &amp;Dialog on Startup</source>
        <translation>Boîte « Paramètres de session » au &amp;démarrage</translation>
    </message>
    <message>
        <source>Show Hidden/&amp;System Files</source>
        <translation>Afficher les fichiers cachés/&amp;système</translation>
    </message>
    <message>
        <source>Show &amp;Folders</source>
        <translation>Afficher les &amp;dossiers</translation>
    </message>
    <message>
        <source>Show A&amp;rchive Attribute</source>
        <translation>Afficher l&apos;attribut a&amp;rchive</translation>
    </message>
    <message>
        <source>Disable &quot;&amp;Older Than&quot; Cutoff Feature</source>
        <translation>Désactiver la date limite « plus &amp;ancien que »</translation>
    </message>
    <message>
        <source>Confirmations</source>
        <translation>Confirmations</translation>
    </message>
    <message>
        <source>Confirm File &amp;Copy</source>
        <translation>Confirmer la &amp;copie de fichiers</translation>
    </message>
    <message>
        <source>Confirm Creating Folders</source>
        <translation>Confirmer la création de dossiers</translation>
    </message>
    <message>
        <source>Confirm Copy Over Readonly Files</source>
        <translation>Confirmer la copie sur des fichiers en lecture seule</translation>
    </message>
    <message>
        <source>Confirm File &amp;Viewing  (command line operation)</source>
        <translation>Confirmer l&apos;&amp;affichage des fichiers  (depuis la ligne de commande)</translation>
    </message>
    <message>
        <source>File Comparison Rules:</source>
        <translation>Règles de comparaison des fichiers :</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nouvelles...</translation>
    </message>
    <message>
        <source>&amp;Modify...</source>
        <translation>&amp;Modifier...</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>&amp;Police...</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Exemple</translation>
    </message>
    <message>
        <source>Color Spots</source>
        <translation>Pastilles de couleur</translation>
    </message>
    <message>
        <source>Flat &amp;Toolbar Buttons</source>
        <translation>Boutons de barre d&apos;outils &amp;plats</translation>
    </message>
    <message>
        <source>&amp;Report Font...</source>
        <translation>Police du &amp;rapport...</translation>
    </message>
    <message>
        <source>&amp;File Extensions:</source>
        <translation>&amp;Extensions de fichier :</translation>
    </message>
    <message>
        <source>Install &amp;New Plugin</source>
        <translation>Installer un &amp;nouveau module</translation>
    </message>
    <message>
        <source>&amp;Remove Plugin</source>
        <translation>&amp;Retirer le module</translation>
    </message>
    <message>
        <source>(use a forward slash to represent a null extension)</source>
        <translation>(une barre oblique représente une extension vide)</translation>
    </message>
    <message>
        <source>&amp;External Applications</source>
        <translation>Applications &amp;externes</translation>
    </message>
    <message>
        <source>Parameters:</source>
        <translation>Paramètres :</translation>
    </message>
    <message>
        <source>%f</source>
        <translation>%f</translation>
    </message>
    <message>
        <source>filename (clicked over)</source>
        <translation>nom du fichier (sous le pointeur)</translation>
    </message>
    <message>
        <source>%l</source>
        <translation>%l</translation>
    </message>
    <message>
        <source>current line number (when in viewer)</source>
        <translation>numéro de la ligne courante (dans la visionneuse)</translation>
    </message>
    <message>
        <source>(To pass both left and right filenames to application, specify %f twice)</source>
        <translation>(Pour passer à l&apos;application les noms des fichiers gauche et droit, indiquez %f deux fois)</translation>
    </message>
    <message>
        <source>Install New Plugin</source>
        <translation>Installer un nouveau module</translation>
    </message>
    <message>
        <source>Name of &amp;library:</source>
        <translation>Nom de la &amp;bibliothèque :</translation>
    </message>
    <message>
        <source>Note:  The plugin&apos;s library file  should be placed in the Duovex program folder.</source>
        <translation>Remarque :  le fichier bibliothèque du module doit être placé dans le dossier du programme Duovex.</translation>
    </message>
    <message>
        <source>Name for Rules</source>
        <translation>Nom des règles</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom :</translation>
    </message>
    <message>
        <source>&amp;Copy from:</source>
        <translation>&amp;Copier depuis :</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Appliquer</translation>
    </message>
    <message>
        <source>Criteria</source>
        <translation>Critères</translation>
    </message>
    <message>
        <source>Text Sync</source>
        <translation>Synchronisation du texte</translation>
    </message>
    <message>
        <source>Define Minor</source>
        <translation>Différences mineures</translation>
    </message>
    <message>
        <source>Line Weights</source>
        <translation>Poids des lignes</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Divers</translation>
    </message>
    <message>
        <source>Mark Files As Different If Following Differ:</source>
        <translation>Marquer les fichiers comme différents si ceci diffère :</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Horodatage</translation>
    </message>
    <message>
        <source>At Least 2 Seconds Apart</source>
        <translation>Au moins 2 secondes d&apos;écart</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>File Type (extension)</source>
        <translation>Type de fichier (extension)</translation>
    </message>
    <message>
        <source>Archive Attribute</source>
        <translation>Attribut archive</translation>
    </message>
    <message>
        <source>System Attribute</source>
        <translation>Attribut système</translation>
    </message>
    <message>
        <source>Hidden Attribute</source>
        <translation>Attribut caché</translation>
    </message>
    <message>
        <source>Readonly Attribute</source>
        <translation>Attribut lecture seule</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenu</translation>
    </message>
    <message>
        <source>Compare Entire Contents</source>
        <translation>Comparer tout le contenu</translation>
    </message>
    <message>
        <source>Compare CRC Values</source>
        <translation>Comparer les valeurs CRC</translation>
    </message>
    <message>
        <source>Use &amp;Text-Based Content Comparison</source>
        <translation>Utiliser la comparaison de contenu par &amp;texte</translation>
    </message>
    <message>
        <source>Tab Stops</source>
        <translation>Tabulations</translation>
    </message>
    <message>
        <source>&amp;Every</source>
        <translation>&amp;Toutes les</translation>
    </message>
    <message>
        <source>character positions</source>
        <translation>positions de caractère</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>&amp;Initial Match Requirement</source>
        <translation>Correspondance &amp;initiale requise</translation>
    </message>
    <message>
        <source>&amp;Skew Tolerance (how far to look for match)</source>
        <translation>&amp;Tolérance de décalage (jusqu&apos;où chercher une correspondance)</translation>
    </message>
    <message>
        <source>Suppress &amp;Recursion</source>
        <translation>Supprimer la &amp;récursion</translation>
    </message>
    <message>
        <source>Ignore Minor &amp;Differences</source>
        <translation>Ignorer les &amp;différences mineures</translation>
    </message>
    <message>
        <source>Minor Differences</source>
        <translation>Différences mineures</translation>
    </message>
    <message>
        <source>&amp;Case</source>
        <translation>&amp;Casse</translation>
    </message>
    <message>
        <source>&amp;Leading Whitespace</source>
        <translation>Espaces en &amp;début</translation>
    </message>
    <message>
        <source>&amp;Trailing Whitespace</source>
        <translation>Espaces en &amp;fin</translation>
    </message>
    <message>
        <source>&amp;Embedded Whitespace</source>
        <translation>Espaces &amp;intérieurs</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>/* Text Within Slash-Asterisk */</source>
        <translation>/* Texte entre barre oblique et astérisque */</translation>
    </message>
    <message>
        <source>(* Text Within Paren-Asterisk *)</source>
        <translation>(* Texte entre parenthèse et astérisque *)</translation>
    </message>
    <message>
        <source>{ Text Within Curly Braces }</source>
        <translation>{ Texte entre accolades }</translation>
    </message>
    <message>
        <source>Text Beginning With:</source>
        <translation>Texte commençant par :</translation>
    </message>
    <message>
        <source>Fortran Comments</source>
        <translation>Commentaires Fortran</translation>
    </message>
    <message>
        <source>Literals (differences are major)</source>
        <translation>Littéraux (les différences sont majeures)</translation>
    </message>
    <message>
        <source>&apos;Enclosed in Single Quotes&apos;</source>
        <translation>&apos;Entre apostrophes&apos;</translation>
    </message>
    <message>
        <source>&quot;Enclosed in Double Quotes&quot;</source>
        <translation>&quot;Entre guillemets&quot;</translation>
    </message>
    <message>
        <source>Weight/Match String (one per line):</source>
        <translation>Poids/chaîne à chercher (une par ligne) :</translation>
    </message>
    <message>
        <source>Line Termination</source>
        <translation>Fin de ligne</translation>
    </message>
    <message>
        <source>C&amp;onsistent</source>
        <translation>C&amp;ohérente</translation>
    </message>
    <message>
        <source>&amp;Flexible</source>
        <translation>&amp;Souple</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>&amp;Starting Column</source>
        <translation>Colonne de &amp;début</translation>
    </message>
    <message>
        <source>&amp;Ending Column (use zero for end of line)</source>
        <translation>Colonne de &amp;fin (zéro pour la fin de ligne)</translation>
    </message>
    <message>
        <source>Toolbar Properties</source>
        <translation>Propriétés de la barre d&apos;outils</translation>
    </message>
    <message>
        <source>Currently On Toolbar:</source>
        <translation>Actuellement sur la barre d&apos;outils :</translation>
    </message>
    <message>
        <source>Not Visible, Available:</source>
        <translation>Non visibles, disponibles :</translation>
    </message>
    <message>
        <source>Drag a button away or press Delete to take it off the toolbar; Ctrl+Up and Ctrl+Down move it</source>
        <translation>Faites glisser un bouton hors de la barre ou appuyez sur Suppr pour l&apos;en retirer ; Ctrl+Haut et Ctrl+Bas le déplacent</translation>
    </message>
    <message>
        <source>Drag a button onto the toolbar, or press Insert to add it after the toolbar&apos;s current entry</source>
        <translation>Faites glisser un bouton sur la barre ou appuyez sur Inser pour l&apos;ajouter après l&apos;élément courant de la barre</translation>
    </message>
    <message>
        <source>Toolbar &amp;Position:</source>
        <translation>&amp;Position de la barre d&apos;outils :</translation>
    </message>
    <message>
        <source>&amp;Reset Defaults</source>
        <translation>&amp;Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>Viewer Options</source>
        <translation>Options de la visionneuse</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Find Next Difference</source>
        <translation>Chercher la différence suivante</translation>
    </message>
    <message>
        <source>&amp;Position Only</source>
        <translation>&amp;Position seulement</translation>
    </message>
    <message>
        <source>S&amp;elect Lines</source>
        <translation>S&amp;électionner les lignes</translation>
    </message>
    <message>
        <source>Missing Text</source>
        <translation>Texte manquant</translation>
    </message>
    <message>
        <source>&amp;Blank</source>
        <translation>&amp;Vide</translation>
    </message>
    <message>
        <source>C&amp;rosshatch</source>
        <translation>&amp;Hachuré</translation>
    </message>
    <message>
        <source>C&amp;olor</source>
        <translation>C&amp;ouleur</translation>
    </message>
    <message>
        <source>Select &amp;Color...</source>
        <translation>Choisir la &amp;couleur...</translation>
    </message>
    <message>
        <source>Horizontal &amp;Lines Between Mismatches</source>
        <translation>&amp;Lignes horizontales entre les différences</translation>
    </message>
    <message>
        <source>&amp;Header Font...</source>
        <translation>Police de l&apos;&amp;en-tête...</translation>
    </message>
    <message>
        <source>&amp;Body Font...</source>
        <translation>Police du &amp;texte...</translation>
    </message>
    <message>
        <source>Side-By-Side Layout</source>
        <translation>Côte à côte</translation>
    </message>
    <message>
        <source>Include Line Numbers</source>
        <translation>Inclure les numéros de ligne</translation>
    </message>
    <message>
        <source>Synchronizing Text...</source>
        <translation>Synchronisation du texte...</translation>
    </message>
    <message>
        <source>&amp;Next Difference</source>
        <translation>Différence suiva&amp;nte</translation>
    </message>
    <message>
        <source>&amp;Previous Difference</source>
        <translation>Différence &amp;précédente</translation>
    </message>
    <message>
        <source>&amp;Go To Line...</source>
        <translation>&amp;Aller à la ligne...</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Rechercher...</translation>
    </message>
    <message>
        <source>Delete Left</source>
        <translation>Supprimer à gauche</translation>
    </message>
    <message>
        <source>Delete Right</source>
        <translation>Supprimer à droite</translation>
    </message>
    <message>
        <source>&amp;Undo Edit</source>
        <translation>Annu&amp;ler la modification</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Enregistrer...</translation>
    </message>
    <message>
        <source>&amp;Backup Before Save</source>
        <translation>Sauvegarde a&amp;vant l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Reopen with &amp;Encoding...</source>
        <translation>Rouvrir avec un en&amp;codage...</translation>
    </message>
    <message>
        <source>&amp;Viewer Options...</source>
        <translation>&amp;Options de la visionneuse...</translation>
    </message>
    <message>
        <source>Differences &amp;Report</source>
        <translation>&amp;Rapport des différences</translation>
    </message>
    <message>
        <source>Show &amp;All</source>
        <translation>&amp;Tout afficher</translation>
    </message>
    <message>
        <source>Just &amp;Differences</source>
        <translation>&amp;Différences seulement</translation>
    </message>
    <message>
        <source>Just &amp;Major Differences</source>
        <translation>Différences &amp;majeures seulement</translation>
    </message>
    <message>
        <source>Show &amp;Whitespace</source>
        <translation>Afficher les &amp;espaces</translation>
    </message>
    <message>
        <source>Scroll &amp;Left</source>
        <translation>Dé&amp;filer à gauche</translation>
    </message>
    <message>
        <source>Scroll &amp;Right</source>
        <translation>Défiler à d&amp;roite</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Go to a line by its number</source>
        <translation>Aller à une ligne par son numéro</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Chercher</translation>
    </message>
    <message>
        <source>Find text in either file</source>
        <translation>Chercher du texte dans l&apos;un des fichiers</translation>
    </message>
    <message>
        <source>Again</source>
        <translation>Encore</translation>
    </message>
    <message>
        <source>Find the next line with the text</source>
        <translation>Chercher la ligne suivante contenant le texte</translation>
    </message>
    <message>
        <source>Del L</source>
        <translation>Suppr G</translation>
    </message>
    <message>
        <source>Delete the selected lines of the left file</source>
        <translation>Supprimer les lignes sélectionnées du fichier de gauche</translation>
    </message>
    <message>
        <source>Del R</source>
        <translation>Suppr D</translation>
    </message>
    <message>
        <source>Delete the selected lines of the right file</source>
        <translation>Supprimer les lignes sélectionnées du fichier de droite</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Show all lines</source>
        <translation>Afficher toutes les lignes</translation>
    </message>
    <message>
        <source>Diffs</source>
        <translation>Diffs</translation>
    </message>
    <message>
        <source>Show just the differences</source>
        <translation>N&apos;afficher que les différences</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>Majeures</translation>
    </message>
    <message>
        <source>Show just the major differences</source>
        <translation>N&apos;afficher que les différences majeures</translation>
    </message>
    <message>
        <source>Show spaces and tabs</source>
        <translation>Afficher les espaces et les tabulations</translation>
    </message>
    <message>
        <source>Edit the file comparison rules</source>
        <translation>Modifier les règles de comparaison des fichiers</translation>
    </message>
    <message>
        <source>Edit the viewer options</source>
        <translation>Modifier les options de la visionneuse</translation>
    </message>
    <message>
        <source>Produce a differences report</source>
        <translation>Produire un rapport des différences</translation>
    </message>
    <message>
        <source>Go To Line</source>
        <translation>Aller à la ligne</translation>
    </message>
    <message>
        <source>Line #:</source>
        <translation>Ligne n° :</translation>
    </message>
    <message>
        <source>At &amp;Left</source>
        <translation>À &amp;gauche</translation>
    </message>
    <message>
        <source>At &amp;Right</source>
        <translation>À &amp;droite</translation>
    </message>
    <message>
        <source>Just &amp;Left Side</source>
        <translation>Côté &amp;gauche seulement</translation>
    </message>
    <message>
        <source>Just &amp;Right Side</source>
        <translation>Côté &amp;droit seulement</translation>
    </message>
    <message>
        <source>&amp;Both Sides (w/Tab)</source>
        <translation>Les &amp;deux côtés (avec tabulation)</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Rechercher :</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>Respecter la &amp;casse</translation>
    </message>
    <message>
        <source>Comparison incomplete</source>
        <translation>Comparaison incomplète</translation>
    </message>
    <message>
        <source>Files match</source>
        <translation>Fichiers identiques</translation>
    </message>
    <message>
        <source>Readonly</source>
        <translation>Lecture seule</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modifié</translation>
    </message>
    <message>
        <source>Compared lines</source>
        <translation>Lignes comparées</translation>
    </message>
    <message>
        <source>Left folder</source>
        <translation>Dossier de gauche</translation>
    </message>
    <message>
        <source>Right folder</source>
        <translation>Dossier de droite</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Oui pour &amp;tous</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Non p&amp;our tous</translation>
    </message>
    <message>
        <source>Are you sure you want to replace:</source>
        <translation>Voulez-vous vraiment remplacer :</translation>
    </message>
    <message>
        <source>with the OLDER version:</source>
        <translation>par la version PLUS ANCIENNE :</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>No files selected</source>
        <translation>Aucun fichier sélectionné</translation>
    </message>
    <message>
        <source>No files to sync</source>
        <translation>Aucun fichier à synchroniser</translation>
    </message>
    <message>
        <source>No files to sync

%1</source>
        <translation>Aucun fichier à synchroniser

%1</translation>
    </message>
    <message>
        <source>%1 older than the cutoff</source>
        <translation>%1 plus anciens que la date limite</translation>
    </message>
    <message>
        <source>%1 not shown by the display filter</source>
        <translation>%1 masqués par le filtre d&apos;affichage</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Copy 1 item

from %1
to %2</source>
        <translation>Copier 1 élément

de %1
vers %2</translation>
    </message>
    <message>
        <source>Copy %1 items

from %2
to %3</source>
        <translation>Copier %1 éléments

de %2
vers %3</translation>
    </message>
    <message>
        <source>Can&apos;t copy to same folder</source>
        <translation>Impossible de copier dans le même dossier</translation>
    </message>
    <message>
        <source>Can&apos;t copy %1 onto itself</source>
        <translation>Impossible de copier %1 sur lui-même</translation>
    </message>
    <message>
        <source>Can&apos;t copy folder %1 into itself
%2</source>
        <translation>Impossible de copier le dossier %1 dans lui-même
%2</translation>
    </message>
    <message>
        <source>Can&apos;t %1 %2
%3 is a link: nothing is written into a folder reached through a link</source>
        <translation>Impossible (%1) : %2
%3 est un lien : rien n&apos;est écrit dans un dossier atteint par un lien</translation>
    </message>
    <message>
        <source>Are you sure you want to replace:
%1
with the OLDER version:
%2</source>
        <translation>Voulez-vous vraiment remplacer :
%1
par la version PLUS ANCIENNE :
%2</translation>
    </message>
    <message>
        <source>Are you sure you want to delete these %1 items?</source>
        <translation>Voulez-vous vraiment supprimer ces %1 éléments ?</translation>
    </message>
    <message>
        <source>Select side to delete items from</source>
        <translation>Choisissez le côté où supprimer</translation>
    </message>
    <message>
        <source>Confirm Copy Operation</source>
        <translation>Confirmer la copie</translation>
    </message>
    <message>
        <source>Confirm File Deletion</source>
        <translation>Confirmer la suppression de fichiers</translation>
    </message>
    <message>
        <source>Rename File</source>
        <translation>Renommer le fichier</translation>
    </message>
    <message>
        <source>Confirm Delete Folder</source>
        <translation>Confirmer la suppression du dossier</translation>
    </message>
    <message>
        <source>Confirm Delete Readonly</source>
        <translation>Confirmer la suppression en lecture seule</translation>
    </message>
    <message>
        <source>and ALL ITS CONTENTS will be removed.

Are you sure?</source>
        <translation>et TOUT SON CONTENU seront supprimés.

Êtes-vous sûr ?</translation>
    </message>
    <message>
        <source>is READONLY.

Delete anyway?</source>
        <translation>est en LECTURE SEULE.

Supprimer quand même ?</translation>
    </message>
    <message>
        <source>Extended attributes were not kept: %1</source>
        <translation>Les attributs étendus n&apos;ont pas été conservés : %1</translation>
    </message>
    <message>
        <source>Could not open source file %1</source>
        <translation>Impossible d&apos;ouvrir le fichier source %1</translation>
    </message>
    <message>
        <source>Could not open destination file %1</source>
        <translation>Impossible d&apos;ouvrir le fichier de destination %1</translation>
    </message>
    <message>
        <source>Could not set file attributes of %1</source>
        <translation>Impossible de définir les attributs de %1</translation>
    </message>
    <message>
        <source>Could not create folder %1</source>
        <translation>Impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>Could not delete %1</source>
        <translation>Impossible de supprimer %1</translation>
    </message>
    <message>
        <source>Could not copy %1</source>
        <translation>Impossible de copier %1</translation>
    </message>
    <message>
        <source> to %1</source>
        <translation> vers %1</translation>
    </message>
    <message>
        <source>Cannot read folder %1</source>
        <translation>Impossible de lire le dossier %1</translation>
    </message>
    <message>
        <source>Cannot create backup file - %1</source>
        <translation>Impossible de créer le fichier de sauvegarde - %1</translation>
    </message>
    <message>
        <source>%1 changed since it was listed</source>
        <translation>%1 a changé depuis son affichage</translation>
    </message>
    <message>
        <source>Error Code = %1 (%2)</source>
        <translation>Code d&apos;erreur = %1 (%2)</translation>
    </message>
    <message>
        <source>Can&apos;t open %1</source>
        <translation>Impossible d&apos;ouvrir %1</translation>
    </message>
    <message>
        <source>Cannot open %1. %2</source>
        <translation>Impossible d&apos;ouvrir %1. %2</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossible d&apos;écrire dans %1</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>Impossible d&apos;écrire dans %1 : %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date and time</source>
        <translation>&apos;%1&apos; n&apos;est pas une date et une heure valides</translation>
    </message>
    <message>
        <source>Unable to run application %1</source>
        <translation>Impossible de lancer l&apos;application %1</translation>
    </message>
    <message>
        <source>Plugin %1 not found</source>
        <translation>Module %1 introuvable</translation>
    </message>
    <message>
        <source>File name too long for plugin %1: %2</source>
        <translation>Nom de fichier trop long pour le module %1 : %2</translation>
    </message>
    <message>
        <source>The file viewer is not available.</source>
        <translation>La visionneuse de fichiers n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>Unable to open the help file %1
It should lie in the program&apos;s folder.</source>
        <translation>Impossible d&apos;ouvrir le fichier d&apos;aide %1
Il doit se trouver dans le dossier du programme.</translation>
    </message>
    <message>
        <source>%1 needs two files: %2</source>
        <translation>%1 demande deux fichiers : %2</translation>
    </message>
    <message>
        <source>Existing backup file is readonly.  Replace anyway?</source>
        <translation>Le fichier de sauvegarde existant est en lecture seule.  Le remplacer quand même ?</translation>
    </message>
    <message>
        <source>Cannot delete old backup file.  Save anyway?%1</source>
        <translation>Impossible de supprimer l&apos;ancien fichier de sauvegarde.  Enregistrer quand même ?%1</translation>
    </message>
    <message>
        <source>Cannot create backup file.  Save anyway?
%1</source>
        <translation>Impossible de créer le fichier de sauvegarde.  Enregistrer quand même ?
%1</translation>
    </message>
    <message>
        <source>%1 is not in %2: %3</source>
        <translation>%1 n&apos;est pas en %2 : %3</translation>
    </message>
    <message>
        <source>Error loading %1: %2</source>
        <translation>Erreur au chargement de %1 : %2</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>File(s) changed on disk.  Reload?</source>
        <translation>Fichier(s) modifié(s) sur le disque.  Recharger ?</translation>
    </message>
    <message>
        <source>Lose modifications?</source>
        <translation>Abandonner les modifications ?</translation>
    </message>
    <message>
        <source>Unknown encoding: %1</source>
        <translation>Encodage inconnu : %1</translation>
    </message>
    <message>
        <source>Apply new rules and lose modifications?</source>
        <translation>Appliquer les nouvelles règles et abandonner les modifications ?</translation>
    </message>
    <message>
        <source>Error saving file

%1</source>
        <translation>Erreur à l&apos;enregistrement du fichier

%1</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds a character that %3 cannot hold; nothing was written.</source>
        <translation>La ligne %1 de %2 contient un caractère que %3 ne peut pas représenter ; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Enregistrer les modifications de %1 ?</translation>
    </message>
    <message>
        <source>Write the left side to %1?</source>
        <translation>Écrire le côté gauche dans %1 ?</translation>
    </message>
    <message>
        <source>Write the right side to %1?</source>
        <translation>Écrire le côté droit dans %1 ?</translation>
    </message>
    <message>
        <source>Both sides have edits; only one becomes the merge result, and the right side&apos;s edits are lost.

Write the left side (the current one) to %1?</source>
        <translation>Les deux côtés ont été modifiés ; un seul devient le résultat de la fusion, et les modifications du côté droit sont perdues.

Écrire le côté gauche (le côté courant) dans %1 ?</translation>
    </message>
    <message>
        <source>Both sides have edits; only one becomes the merge result, and the left side&apos;s edits are lost.

Write the right side (the current one) to %1?</source>
        <translation>Les deux côtés ont été modifiés ; un seul devient le résultat de la fusion, et les modifications du côté gauche sont perdues.

Écrire le côté droit (le côté courant) dans %1 ?</translation>
    </message>
    <message>
        <source>%1

Exit viewer anyway?</source>
        <translation>%1

Quitter quand même la visionneuse ?</translation>
    </message>
    <message>
        <source>Next difference not found</source>
        <translation>Différence suivante introuvable</translation>
    </message>
    <message>
        <source>Previous difference not found</source>
        <translation>Différence précédente introuvable</translation>
    </message>
    <message>
        <source>Line number not found</source>
        <translation>Numéro de ligne introuvable</translation>
    </message>
    <message>
        <source>Match not found</source>
        <translation>Aucune correspondance trouvée</translation>
    </message>
    <message>
        <source>Matching</source>
        <translation>Identiques</translation>
    </message>
    <message>
        <source>Newer or differing</source>
        <translation>Plus récent ou différent</translation>
    </message>
    <message>
        <source>Older</source>
        <translation>Plus ancien</translation>
    </message>
    <message>
        <source>Older than %1</source>
        <translation>Plus ancien que %1</translation>
    </message>
    <message>
        <source>Orphaned</source>
        <translation>Orphelin</translation>
    </message>
    <message>
        <source>Folders differing</source>
        <translation>Dossiers différents</translation>
    </message>
    <message>
        <source>Open in Viewer with &quot;%1&quot;</source>
        <translation>Ouvrir dans la visionneuse avec « %1 »</translation>
    </message>
    <message>
        <source>Open &amp;With %1</source>
        <translation>Ouvrir &amp;avec %1</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Aucun</translation>
    </message>
    <message>
        <source>Set &amp;Cutoff (%1)</source>
        <translation>Définir la date &amp;limite (%1)</translation>
    </message>
    <message>
        <source>Change actual timestamps on selected files to match display?</source>
        <translation>Modifier l&apos;horodatage réel des fichiers sélectionnés pour qu&apos;il corresponde à l&apos;affichage ?</translation>
    </message>
    <message>
        <source>Unable to change the time of:</source>
        <translation>Impossible de modifier l&apos;heure de :</translation>
    </message>
    <message>
        <source>Insertion point out of range</source>
        <translation>Point d&apos;insertion hors limites</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot; rules?</source>
        <translation>Supprimer les règles « %1 » ?</translation>
    </message>
    <message>
        <source>Delete the &quot;%1&quot; session?</source>
        <translation>Supprimer la session « %1 » ?</translation>
    </message>
    <message>
        <source>The Open With entry &quot;%1&quot; has no command. Write each entry as name=command line.</source>
        <translation>L&apos;entrée « %1 » d&apos;Ouvrir avec n&apos;a pas de commande. Écrivez chaque entrée sous la forme nom=ligne de commande.</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>&amp;Abandonner</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Réessayer</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorer</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Tous</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Duovex</source>
        <translation>Duovex</translation>
    </message>
    <message>
        <source>Save Report As</source>
        <translation>Enregistrer le rapport sous</translation>
    </message>
    <message>
        <source>Folder Compare Report</source>
        <translation>Rapport de comparaison des dossiers</translation>
    </message>
    <message>
        <source>Save Snapshot</source>
        <translation>Enregistrer un instantané</translation>
    </message>
    <message>
        <source>Send to &amp;Printer...</source>
        <translation>Envoyer à l&apos;&amp;imprimante...</translation>
    </message>
    <message>
        <source>Save As &amp;File...</source>
        <translation>Enregistrer dans un &amp;fichier...</translation>
    </message>
    <message>
        <source>&amp;Copy to Clipboard</source>
        <translation>&amp;Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>Identiques :</translation>
    </message>
    <message>
        <source>Mismatches:</source>
        <translation>Différents :</translation>
    </message>
    <message>
        <source>Left side only:</source>
        <translation>Seulement à gauche :</translation>
    </message>
    <message>
        <source>Right side only:</source>
        <translation>Seulement à droite :</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Introuvable</translation>
    </message>
    <message>
        <source>Select left base folder</source>
        <translation>Choisir le dossier de base de gauche</translation>
    </message>
    <message>
        <source>Select right base folder</source>
        <translation>Choisir le dossier de base de droite</translation>
    </message>
    <message>
        <source>Show &amp;Any Files</source>
        <translation>Afficher &amp;tous les fichiers</translation>
    </message>
    <message>
        <source>Show Mismatched &amp;Files</source>
        <translation>Afficher les fichiers &amp;différents</translation>
    </message>
    <message>
        <source>Show &amp;Matching Files</source>
        <translation>Afficher les fichiers &amp;identiques</translation>
    </message>
    <message>
        <source>Show &amp;Double Sides</source>
        <translation>Afficher les fichiers des deux &amp;côtés</translation>
    </message>
    <message>
        <source>Show Mismatched Do&amp;uble Sides</source>
        <translation>Afficher les différents des de&amp;ux côtés</translation>
    </message>
    <message>
        <source>Show &amp;Single Sides</source>
        <translation>Afficher un &amp;seul côté</translation>
    </message>
    <message>
        <source>Show Left Side &amp;Older Files</source>
        <translation>Afficher les plus &amp;anciens à gauche</translation>
    </message>
    <message>
        <source>Show Left Side &amp;Newer Files</source>
        <translation>Afficher les plus &amp;récents à gauche</translation>
    </message>
    <message>
        <source>Show any files</source>
        <translation>Afficher tous les fichiers</translation>
    </message>
    <message>
        <source>Only show mismatched files</source>
        <translation>N&apos;afficher que les fichiers différents</translation>
    </message>
    <message>
        <source>Only show matching files</source>
        <translation>N&apos;afficher que les fichiers identiques</translation>
    </message>
    <message>
        <source>Only show files on both sides</source>
        <translation>N&apos;afficher que les fichiers présents des deux côtés</translation>
    </message>
    <message>
        <source>Only show mismatched files on both sides</source>
        <translation>N&apos;afficher que les fichiers différents présents des deux côtés</translation>
    </message>
    <message>
        <source>Only show files on one side and not the other</source>
        <translation>N&apos;afficher que les fichiers présents d&apos;un côté et pas de l&apos;autre</translation>
    </message>
    <message>
        <source>Only show left side older files</source>
        <translation>N&apos;afficher que les fichiers plus anciens à gauche</translation>
    </message>
    <message>
        <source>Only show left side newer files</source>
        <translation>N&apos;afficher que les fichiers plus récents à gauche</translation>
    </message>
    <message>
        <source>Sort by &amp;Name</source>
        <translation>Trier par &amp;nom</translation>
    </message>
    <message>
        <source>Sort by T&amp;ype</source>
        <translation>Trier par &amp;type</translation>
    </message>
    <message>
        <source>Sort by &amp;Date</source>
        <translation>Trier par dat&amp;e</translation>
    </message>
    <message>
        <source>Sort by Si&amp;ze</source>
        <translation>Trier par ta&amp;ille</translation>
    </message>
    <message>
        <source>Sort by name</source>
        <translation>Trier par nom</translation>
    </message>
    <message>
        <source>Sort by type</source>
        <translation>Trier par type</translation>
    </message>
    <message>
        <source>Sort by date</source>
        <translation>Trier par date</translation>
    </message>
    <message>
        <source>Sort by size</source>
        <translation>Trier par taille</translation>
    </message>
    <message>
        <source>Left name</source>
        <translation>Nom à gauche</translation>
    </message>
    <message>
        <source>Left size</source>
        <translation>Taille à gauche</translation>
    </message>
    <message>
        <source>Left date</source>
        <translation>Date à gauche</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Right name</source>
        <translation>Nom à droite</translation>
    </message>
    <message>
        <source>Right size</source>
        <translation>Taille à droite</translation>
    </message>
    <message>
        <source>Right date</source>
        <translation>Date à droite</translation>
    </message>
    <message>
        <source>left linked</source>
        <translation>lié à gauche</translation>
    </message>
    <message>
        <source>right linked</source>
        <translation>lié à droite</translation>
    </message>
    <message>
        <source>left folder only</source>
        <translation>dossier seulement à gauche</translation>
    </message>
    <message>
        <source>left only</source>
        <translation>seulement à gauche</translation>
    </message>
    <message>
        <source>right folder only</source>
        <translation>dossier seulement à droite</translation>
    </message>
    <message>
        <source>right only</source>
        <translation>seulement à droite</translation>
    </message>
    <message>
        <source>folders</source>
        <translation>dossiers</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>illisible</translation>
    </message>
    <message>
        <source>left newer</source>
        <translation>plus récent à gauche</translation>
    </message>
    <message>
        <source>right newer</source>
        <translation>plus récent à droite</translation>
    </message>
    <message>
        <source>same</source>
        <translation>identiques</translation>
    </message>
    <message>
        <source>differs</source>
        <translation>différents</translation>
    </message>
    <message>
        <source>older than cutoff</source>
        <translation>plus ancien que la limite</translation>
    </message>
    <message>
        <source>The contents could not be read: the pair is shown as mismatched.</source>
        <translation>Le contenu n&apos;a pas pu être lu : la paire est affichée comme différente.</translation>
    </message>
    <message>
        <source>&amp;Matching Files:</source>
        <translation>Fichiers &amp;identiques :</translation>
    </message>
    <message>
        <source>&amp;Newer Files:</source>
        <translation>Fichiers plus &amp;récents :</translation>
    </message>
    <message>
        <source>&amp;Older Files:</source>
        <translation>Fichiers plus &amp;anciens :</translation>
    </message>
    <message>
        <source>Files Older Than &amp;Cutoff:</source>
        <translation>Fichiers plus anciens que la &amp;limite :</translation>
    </message>
    <message>
        <source>&amp;Single Side (Orphaned) Files:</source>
        <translation>Fichiers d&apos;un &amp;seul côté (orphelins) :</translation>
    </message>
    <message>
        <source>File Comparison Rules - %1</source>
        <translation>Règles de comparaison des fichiers - %1</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>En haut</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>En bas</translation>
    </message>
    <message>
        <source>spacer</source>
        <translation>espace</translation>
    </message>
    <message>
        <source>&amp;Matching Text:</source>
        <translation>Texte &amp;identique :</translation>
    </message>
    <message>
        <source>&amp;Similar Text:</source>
        <translation>Texte &amp;semblable :</translation>
    </message>
    <message>
        <source>&amp;Different Text:</source>
        <translation>Texte &amp;différent :</translation>
    </message>
    <message>
        <source>minor difference</source>
        <translation>différence mineure</translation>
    </message>
    <message>
        <source>Left line</source>
        <translation>Ligne à gauche</translation>
    </message>
    <message>
        <source>Left text</source>
        <translation>Texte à gauche</translation>
    </message>
    <message>
        <source>Right line</source>
        <translation>Ligne à droite</translation>
    </message>
    <message>
        <source>Right text</source>
        <translation>Texte à droite</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Enregistrer les modifications</translation>
    </message>
    <message>
        <source>Reload both files</source>
        <translation>Recharger les deux fichiers</translation>
    </message>
    <message>
        <source>Previous difference</source>
        <translation>Différence précédente</translation>
    </message>
    <message>
        <source>Next difference</source>
        <translation>Différence suivante</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>Défiler à gauche</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Défiler à droite</translation>
    </message>
    <message>
        <source>Close the viewer</source>
        <translation>Fermer la visionneuse</translation>
    </message>
    <message>
        <source>Undo edit</source>
        <translation>Annuler la modification</translation>
    </message>
    <message>
        <source>Open File - Left Side</source>
        <translation>Ouvrir un fichier - côté gauche</translation>
    </message>
    <message>
        <source>Open File - Right Side</source>
        <translation>Ouvrir un fichier - côté droit</translation>
    </message>
    <message>
        <source>Reopen with Encoding - Left Side</source>
        <translation>Rouvrir avec un encodage - côté gauche</translation>
    </message>
    <message>
        <source>Reopen with Encoding - Right Side</source>
        <translation>Rouvrir avec un encodage - côté droit</translation>
    </message>
    <message>
        <source>%1 section(s) different</source>
        <translation>%1 section(s) différente(s)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Encoding (any iconv name):</source>
        <translation>Encodage (tout nom iconv) :</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>%1 item(s)</source>
        <translation>%1 élément(s)</translation>
    </message>
    <message>
        <source>%1 file(s), %2</source>
        <translation>%1 fichier(s), %2</translation>
    </message>
    <message>
        <source>%1 file(s), %2  (%3 free on %4)</source>
        <translation>%1 fichier(s), %2  (%3 libres sur %4)</translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>Sélection : %1</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>Copying...</source>
        <translation>Copie...</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <translation>Suppression...</translation>
    </message>
    <message>
        <source>Expanding...</source>
        <translation>Développement...</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>Actualisation...</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Recherche...</translation>
    </message>
    <message>
        <source>Formatting Text for Display...</source>
        <translation>Mise en forme du texte pour l&apos;affichage...</translation>
    </message>
    <message>
        <source>Files are identical</source>
        <translation>Les fichiers sont identiques</translation>
    </message>
    <message>
        <source>Files DO NOT match</source>
        <translation>Les fichiers NE correspondent PAS</translation>
    </message>
    <message>
        <source>Quick compare failed</source>
        <translation>La comparaison rapide a échoué</translation>
    </message>
    <message>
        <source>Text-Based Compare</source>
        <translation>Comparaison par texte</translation>
    </message>
    <message>
        <source>Binary Compare</source>
        <translation>Comparaison binaire</translation>
    </message>
    <message>
        <source>All %1 file(s) match</source>
        <translation>Les %1 fichier(s) correspondent tous</translation>
    </message>
    <message>
        <source>File mismatch(es)</source>
        <translation>Fichier(s) différent(s)</translation>
    </message>
    <message>
        <source>%1 takes no other arguments</source>
        <translation>%1 ne prend pas d&apos;autres arguments</translation>
    </message>
    <message>
        <source>only one of --compare, --diff, --report and --snapshot may be given</source>
        <translation>une seule des options --compare, --diff, --report et --snapshot est permise</translation>
    </message>
    <message>
        <source>--snapshot needs a side and a file</source>
        <translation>--snapshot demande un côté et un fichier</translation>
    </message>
    <message>
        <source>--snapshot takes the side left or right, not %1</source>
        <translation>--snapshot prend le côté left ou right, pas %1</translation>
    </message>
    <message>
        <source>--snapshot needs a file name</source>
        <translation>--snapshot demande un nom de fichier</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 demande une valeur</translation>
    </message>
    <message>
        <source>--session needs a session name</source>
        <translation>--session demande un nom de session</translation>
    </message>
    <message>
        <source>unknown display mode: %1</source>
        <translation>mode d&apos;affichage inconnu : %1</translation>
    </message>
    <message>
        <source>unknown encoding: %1</source>
        <translation>codage inconnu : %1</translation>
    </message>
    <message>
        <source>unknown option: %1</source>
        <translation>option inconnue : %1</translation>
    </message>
    <message>
        <source>no mode given: --compare, --diff, --report or --snapshot</source>
        <translation>aucun mode indiqué : --compare, --diff, --report ou --snapshot</translation>
    </message>
    <message>
        <source>%1 does not go with %2</source>
        <translation>%1 ne va pas avec %2</translation>
    </message>
    <message>
        <source>--session takes its folders from the session, not operands</source>
        <translation>--session prend ses dossiers dans la session, pas dans des opérandes</translation>
    </message>
    <message>
        <source>%1 needs two operands</source>
        <translation>%1 demande deux opérandes</translation>
    </message>
    <message>
        <source>Unknown session: %1</source>
        <translation>Session inconnue : %1</translation>
    </message>
    <message>
        <source>Unknown rules set: %1</source>
        <translation>Jeu de règles inconnu : %1</translation>
    </message>
    <message>
        <source>Cannot read folder: %1: %2</source>
        <translation>Impossible de lire le dossier : %1 : %2</translation>
    </message>
    <message>
        <source>Error: Unable to write the report: %1</source>
        <translation>Erreur : impossible d&apos;écrire le rapport : %1</translation>
    </message>
    <message>
        <source>Cannot name folder: %1: %2</source>
        <translation>Impossible de nommer le dossier : %1 : %2</translation>
    </message>
    <message>
        <source>read error</source>
        <translation>erreur de lecture</translation>
    </message>
    <message>
        <source>Cannot read file: %1: %2</source>
        <translation>Impossible de lire le fichier : %1 : %2</translation>
    </message>
    <message>
        <source>Unable to write to standard output: %1</source>
        <translation>Impossible d&apos;écrire sur la sortie standard : %1</translation>
    </message>
    <message>
        <source>Usage:
</source>
        <translation>Utilisation :
</translation>
    </message>
    <message>
        <source>  duovex                        the folder window on the most recent session
</source>
        <translation>  duovex                        la fenêtre des dossiers sur la dernière session
</translation>
    </message>
    <message>
        <source>  duovex SESSION                the folder window on a saved session
</source>
        <translation>  duovex SESSION                la fenêtre des dossiers sur une session enregistrée
</translation>
    </message>
    <message>
        <source>  duovex LEFT RIGHT             two folders: the folder window;
                                two files: the two-file window
</source>
        <translation>  duovex LEFT RIGHT             deux dossiers : la fenêtre des dossiers ;
                                deux fichiers : la fenêtre des deux fichiers
</translation>
    </message>
    <message>
        <source>  duovex --view FILE1 FILE2     the two files straight in the viewer
                                (two folders: the folder window)
</source>
        <translation>  duovex --view FILE1 FILE2     les deux fichiers directement dans la visionneuse
                                (deux dossiers : la fenêtre des dossiers)
</translation>
    </message>
    <message>
        <source>  duovex --output FILE FILE1 FILE2
      the two files in the viewer, Save writing the edited side to FILE;
      exit 0 when FILE was written, 1 when not
</source>
        <translation>  duovex --output FILE FILE1 FILE2
      les deux fichiers dans la visionneuse, Enregistrer écrivant le côté
      modifié dans FILE ; sortie 0 si FILE a été écrit, 1 sinon
</translation>
    </message>
    <message>
        <source>  duovex [--rules NAME] --compare FILE1 FILE2
      compare the contents; exit 0 identical, 1 different, 2 failed
</source>
        <translation>  duovex [--rules NAME] --compare FILE1 FILE2
      comparer les contenus ; sortie 0 identiques, 1 différents, 2 échec
</translation>
    </message>
    <message>
        <source>  duovex [--rules NAME] [--side-by-side] [--no-line-numbers] --diff FILE1 FILE2
      write the differences report; exit 0 match, 1 differ, 2 failed
      --encoding NAME (both sides), --left-encoding NAME, --right-encoding NAME:
      read the files in NAME (any iconv name) instead of detecting it
</source>
        <translation>  duovex [--rules NAME] [--side-by-side] [--no-line-numbers] --diff FILE1 FILE2
      écrire le rapport des différences ; sortie 0 identiques, 1 différents,
      2 échec
      --encoding NAME (les deux côtés), --left-encoding NAME,
      --right-encoding NAME : lire les fichiers dans le codage NAME (tout nom
      d&apos;iconv) au lieu de le détecter
</translation>
    </message>
    <message>
        <source>  duovex [--rules NAME] [--filter MASK]... [--show MODE] [--hidden] --report LEFT RIGHT
      write the folder comparison report (--hidden: hidden files too;
      a MASK ending with &quot;/&quot; names folders: --filter &apos;-node_modules/&apos;);
      exit 0 match, 1 differ, 2 failed
      MODE: any, mismatched, matching, both, mismatched-both, single,
            left-older, left-newer
</source>
        <translation>  duovex [--rules NAME] [--filter MASK]... [--show MODE] [--hidden] --report LEFT RIGHT
      écrire le rapport de comparaison des dossiers (--hidden : fichiers
      cachés aussi ; un MASK finissant par « / » désigne des dossiers :
      --filter &apos;-node_modules/&apos;) ; sortie 0 identiques, 1 différents, 2 échec
      MODE : any, mismatched, matching, both, mismatched-both, single,
             left-older, left-newer
</translation>
    </message>
    <message>
        <source>  duovex [--rules NAME] [--filter MASK]... [--hidden] --snapshot SIDE FILE LEFT RIGHT
      write the snapshot of SIDE (left or right) to FILE (- for standard output)
      with every folder listed; exit 0 written whole, 2 when a file or folder
      could not be read or FILE not written
</source>
        <translation>  duovex [--rules NAME] [--filter MASK]... [--hidden] --snapshot SIDE FILE LEFT RIGHT
      écrire l&apos;instantané de SIDE (left ou right) dans FILE (- pour la sortie
      standard), chaque dossier listé ; sortie 0 écrit en entier, 2 si un
      fichier ou un dossier n&apos;a pu être lu ou si FILE n&apos;a pas été écrit
</translation>
    </message>
    <message>
        <source>  --session NAME in place of LEFT RIGHT (--report, --snapshot): the saved
      session&apos;s folders, filters, rules, time-zone offsets and display filter,
      with hidden files, folders and the cutoff as the folder window has them
</source>
        <translation>  --session NAME à la place de LEFT RIGHT (--report, --snapshot) : dossiers,
      filtres, règles, décalages de fuseau horaire et filtre d&apos;affichage de la
      session enregistrée, fichiers cachés, dossiers et date limite comme la
      fenêtre des dossiers les a
</translation>
    </message>
    <message>
        <source>  duovex --help | -h | --version
</source>
        <translation>  duovex --help | -h | --version
</translation>
    </message>
    <message>
        <source>Options come before the operands; &quot;--&quot; ends them. /dev/null reads as an empty file.
</source>
        <translation>Les options précèdent les opérandes ; « -- » les termine.
/dev/null se lit comme un fichier vide.
</translation>
    </message>
    <message>
        <source>duovex: no display to show a window on (DISPLAY is not set)</source>
        <translation>duovex : aucun écran où afficher une fenêtre (DISPLAY n&apos;est pas défini)</translation>
    </message>
    <message>
        <source>duovex: cannot load the window library: %1</source>
        <translation>duovex : impossible de charger la bibliothèque des fenêtres : %1</translation>
    </message>
    <message>
        <source>duovex: the window library has no entry point</source>
        <translation>duovex : la bibliothèque des fenêtres n&apos;a pas de point d&apos;entrée</translation>
    </message>
    <message>
        <source>%1 (the defaults are used)</source>
        <translation>%1 (les valeurs par défaut sont utilisées)</translation>
    </message>
    <message>
        <source>Error: Out of memory comparing %1 and %2</source>
        <translation>Erreur : mémoire épuisée en comparant %1 et %2</translation>
    </message>
    <message>
        <source>Error: Out of memory</source>
        <translation>Erreur : mémoire épuisée</translation>
    </message>
    <message>
        <source>duovex: %1</source>
        <translation>duovex : %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erreur : %1</translation>
    </message>
    <message>
        <source>Can&apos;t open %1 (%2).

File skipped.</source>
        <translation>Impossible d&apos;ouvrir %1 (%2).

Fichier ignoré.</translation>
    </message>
    <message>
        <source>Error processing %1
%2

Comparison skipped.</source>
        <translation>Erreur lors du traitement de %1
%2

Comparaison ignorée.</translation>
    </message>
    <message>
        <source>the file has no byte order mark</source>
        <translation>le fichier n&apos;a pas de marque d&apos;ordre des octets</translation>
    </message>
    <message>
        <source>the text is not valid UTF-8</source>
        <translation>le texte n&apos;est pas de l&apos;UTF-8 valide</translation>
    </message>
    <message>
        <source>byte %1 is not %2</source>
        <translation>l&apos;octet %1 n&apos;est pas en %2</translation>
    </message>
    <message>
        <source>the text does not convert back to the same bytes</source>
        <translation>le texte ne se reconvertit pas en les mêmes octets</translation>
    </message>
    <message>
        <source>Unable to read %1: %2</source>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Avertissement : %1</translation>
    </message>
    <message>
        <source>Information: %1</source>
        <translation>Information : %1</translation>
    </message>
    <message>
        <source>Confirmation: %1</source>
        <translation>Confirmation : %1</translation>
    </message>
    <message>
        <source>Message: %1</source>
        <translation>Message : %1</translation>
    </message>
</context>
</TS>
